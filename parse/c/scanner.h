// CScanner turns C source into the grammar's tokens. It asks the type table which identifiers are
// type names, and keeps the position for the parse-error message.
#pragma once

#include "parse/c/phrase.h"
#include "parse/c/type_table.h"
#include "parse/common/texts.h"

#include <istream>

class CScanner {
public:
    CScanner(std::istream& a_input, const typeTable& a_type_table);

    // The next token's code, or 0 at the end of the input.
    int nextToken(Phrase& a_value);
    // Reads on to the opening brace of a function body; false if none is left.
    bool skipToBody();
    [[noreturn]] void failParse(std::string_view a_s) const;

    // A copy of the text that lives as long as the scanner.
    const char* keep(std::string_view a_text) { return m_texts.keep(a_text); }

    // For the generated rules.
    std::istream& input() { return m_input; }
    void FlexPosition(std::string_view a_text);
    int word();
    int number(int a_token);
    int character() const;

private:
    int screen() const;

    std::istream& m_input;
    const typeTable& m_type_table;
    std::unique_ptr<void, int (*)(void*)> m_flex;
    Texts m_texts;
    std::string_view m_token;
    const char* m_last_text = "";
    int m_last_code = 0;
    long m_open_braces = 0;
    bool m_at_body = false;
    int line = 1;
    long column = 1;
};

// The name, changed if it is a reserved word of the DRX logic.
std::string reserved(std::string_view a_st, bool a_warning = false);

// The name of a token code.
const char* yydisplay(int a_ch);
