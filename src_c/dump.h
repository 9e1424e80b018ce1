// Dump holds the file that ombrin's "-d" names. It has to be readable, but nothing is read from it.
#pragma once

#include "run.h"

class Dump {
public:
    explicit Dump(const std::string& a_dump_name) : m_dump_file(openInput("dump", a_dump_name)) {}

    static std::optional<std::string> getName(std::string_view /*a_address*/) {
        return std::nullopt;
    }

private:
    std::ifstream m_dump_file;
};
