// What the generated scanners and parsers of both front ends need from us. Include it only from a
// scanner's or a grammar's own file: it sets the generators' macros.
#pragma once

#include "misc/failure.h"

#include <algorithm>
#include <istream>
#include <memory_resource>
#include <string_view>

inline int readInput(std::istream& a_input, char* a_buffer, int a_size) {
    if (a_input.read(a_buffer, a_size).bad())
        throw InputError("Cannot read the concrete system file");
    // flex scans a token again at each NUL in it. To both languages 1 is just as meaningless.
    std::replace(a_buffer, a_buffer + a_input.gcount(), '\0', '\1');
    return static_cast<int>(a_input.gcount());
}

// flex scans a token again after each refill, so a refill takes all that the buffer has room for.
#define YY_READ_BUF_SIZE (1 << 30)
#define YY_INPUT(buffer, result, size) (result) = readInput(yyextra->input(), buffer, size)
#define YY_FATAL_ERROR(message) throw InputError(message, Console::Error, 2)

// The parser's stacks grow in a std::pmr resource named `stacks`, so that an action may throw.
#define YYMALLOC stacks.allocate
#define YYFREE(block) static_cast<void>(block)

// Our words for the two complaints that bison has.
inline const char* parserComplaint(std::string_view a_message) {
    return a_message == "memory exhausted" ? "parser stack overflow" : "parse error";
}
