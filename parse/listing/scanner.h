// ListingScanner turns a disassembly listing into tokens. Line ends make none: a line is known by
// the address at its very start.
#pragma once

#include "machine/top.h"
#include "parse/common/texts.h"

#include <istream>
#include <memory>

union ListingValue {
    TOP Top;
    const char* var_name; // belongs to the scanner
    long val;
};

class ListingScanner {
public:
    explicit ListingScanner(std::istream& a_input);

    // The next token's code, or 0 at the end of the input.
    int nextToken(ListingValue& a_value);

    // Skips the input up to and including the character.
    void ReadUntil(char a_last);
    // Skips the next character if it is this one.
    void ReadWUntil(char a_wanted);

    // For the generated rules.
    std::istream& input() { return m_input; }
    int number(int a_token, long a_value);
    int identifier(std::string_view a_text);

private:
    std::istream& m_input;
    std::unique_ptr<void, int (*)(void*)> m_flex;
    Texts m_names;
    ListingValue m_value{};
};
