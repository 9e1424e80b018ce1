// The names of memory cells, such as MEM[16+r3]. To the checker such a name is an element of the
// array MEM; to us it is a variable like any other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view MEMORY_ARRAY = "MEM";

// Where the context structure lies: the source's pointer and the first argument register.
inline constexpr std::string_view SOURCE_BASE = "C_";
inline constexpr std::string_view TARGET_BASE = "r3";

std::string cellName(long a_offset, std::string_view a_base);
std::string cellName(long a_offset);

bool isCellName(std::string_view a_name);

// What stands between the brackets of a cell's name.
std::string_view cellAddress(std::string_view a_cell);

// The cell that lies a_offset bytes further from the same base. None if the name is not that of
// a cell with a base.
std::optional<std::string> cellWithin(std::string_view a_cell, long a_offset);
