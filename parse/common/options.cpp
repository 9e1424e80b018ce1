/*
 * Reads the options that the programs share, one word at a time. A reader that gives false has
 * changed nothing, so the caller can try the word elsewhere. Output options change the settings of
 * the whole run, while mapping options fill the fields that isComplete checks.
 */
#include "parse/common/options.h"

#include "common.h"
#include "misc/failure.h"

#include <iostream>

void Options::failUsage() const {
    throw InputError(concat(m_words.front(), m_usage));
}

// Leaves the index on the value, so the caller's own increment then passes over both words. An
// option that ends the line is a usage error.
const std::string& Options::valueOf(std::size_t& a_index) const {
    if (++a_index == m_words.size())
        failUsage();
    return m_words[a_index];
}

bool Options::readOutputOption(std::string_view a_word) {
    if (a_word == "-noif")
        setSkipPrintIf();
    else if (a_word == "-cvc")
        setOutFormat(CVC);
    else if (a_word == "-ics")
        setOutFormat(ICS);
    else if (a_word == "-qmv")
        setOutFormat(QMV);
    else
        return false;
    return true;
}

bool Options::readMappingOption(std::size_t& a_index, std::string_view a_executable_option) {
    const std::string& word = m_words[a_index];
    if (word == a_executable_option) {
        const std::string& name = valueOf(a_index);
        std::cout << "executable file (dump) = " << name << '\n';
        exe_file = openInput("executable", name);
    } else if (word == "-u") {
        unit_name = valueOf(a_index);
        // A flag of its own lets an empty word count as given.
        m_has_unit = true;
        std::cout << " Unit = " << unit_name << '\n';
    } else if (word == "-n") {
        node_name = valueOf(a_index);
        m_has_node = true;
        std::cout << " Node = " << node_name << '\n';
    } else {
        return false;
    }
    return true;
}
