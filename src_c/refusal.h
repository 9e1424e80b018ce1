// How the C front end turns down what it does not translate.
#pragma once

#include "misc/failure.h"

[[noreturn]] inline void fatal(const std::string& a_str) {
    throw InputError(a_str);
}

inline std::string refusal(std::string_view a_construct, int a_line) {
    return std::string("Cannot model ").append(a_construct) + " at line " + std::to_string(a_line);
}

[[noreturn]] inline void refuse(std::string_view a_construct, int a_line) {
    fatal(refusal(a_construct, a_line));
}
