/*
 * Builds and takes apart the names of memory cells, which hold an offset and perhaps a base, such
 * as MEM[8] and MEM[8+r1].
 */
#include "formula/cell_name.h"

#include <charconv>

namespace {

constexpr std::string_view OPENING = "MEM[";

} // namespace

std::string cellName(long a_offset, std::string_view a_base) {
    return std::string(OPENING).append(std::to_string(a_offset)).append("+").append(a_base) + ']';
}

std::string cellName(long a_offset) {
    return std::string(OPENING).append(std::to_string(a_offset)) + ']';
}

bool isCellName(std::string_view a_name) {
    return a_name.starts_with(OPENING) && a_name.ends_with(']');
}

// Expects a name that passes isCellName, and gives what stands between the brackets. The view
// points into the caller's text.
std::string_view cellAddress(std::string_view a_cell) {
    return a_cell.substr(OPENING.size(), a_cell.size() - OPENING.size() - 1);
}

// Moves a cell by an offset: MEM[8+r1] and 4 give MEM[12+r1]. A cell without a number and a base,
// such as MEM[8], gives no result.
std::optional<std::string> cellWithin(std::string_view a_cell, long a_offset) {
    if (!isCellName(a_cell))
        return std::nullopt;
    const std::string_view address = cellAddress(a_cell);
    long offset = 0;
    const auto [end, error] =
        std::from_chars(address.data(), address.data() + address.size(), offset);
    const std::string_view rest = address.substr(end - address.data());
    if (error != std::errc() || !rest.starts_with('+'))
        return std::nullopt;
    return cellName(offset + a_offset, rest.substr(1));
}
