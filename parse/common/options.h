// The options that both programs have: the executable, the unit and function in it, the dialect.
#pragma once

#include "run.h"

class Options {
public:
    // a_usage is the text that follows the program's name after a command-line error.
    Options(const CommandLine& a_words, std::string_view a_usage)
        : m_words(a_words), m_usage(a_usage) {}

    [[noreturn]] void failUsage() const;
    // The word after the option at a_index, to which a_index is moved.
    const std::string& valueOf(std::size_t& a_index) const;

    // These give false for a word that is not theirs.
    static bool readOutputOption(std::string_view a_word);
    bool readMappingOption(std::size_t& a_index, std::string_view a_executable_option);

    bool isComplete() const { return exe_file.is_open() && m_has_unit && m_has_node; }

    std::ifstream exe_file;
    std::string unit_name;
    std::string node_name;

private:
    const CommandLine& m_words;
    std::string_view m_usage;
    bool m_has_unit = false;
    bool m_has_node = false;
};
