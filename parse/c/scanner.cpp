/*
 * Supplies the hand-written half of the scanner, which the generated rules call for each piece of
 * text they match. FlexPosition() must come first, because it stores the text in m_token, from
 * which word(), number() and character() work. The type table is asked anew for each word, so a
 * name can change from identifier to type name in the middle of a source.
 */
#include "parse/c/scanner.h"

#include "c_grammar.h"
#include "misc/failure.h"

#include <algorithm>
#include <iostream>

namespace {

struct keyword_entry {
    std::string_view name;
    int token;
};

// clang-format off
constexpr keyword_entry keywords[] = {
    {"_int", Int},          {"auto", Auto},         {"bool", Boolean},      {"boolean", Boolean},
    {"break", Break},       {"case", Case},         {"char", Char},         {"const", Const},
    {"continue", Continue}, {"default", Default},   {"do", Do},             {"double", Double},
    {"else", Else},         {"enum", Enum},         {"extern", Extern},     {"false", False},
    {"float", Float},       {"for", For},           {"goto", Goto},         {"if", If},
    {"int", Int},           {"long", Long},         {"register", Register}, {"return", Return},
    {"short", Short},       {"signed", Signed},     {"sizeof", Sizeof},     {"static", Static},
    {"struct", Struct},     {"switch", Switch},     {"true", True},         {"typedef", Typedef},
    {"union", Union},       {"unsigned", Unsigned}, {"void", Void},         {"volatile", Volatile},
    {"while", While}};
// clang-format on
static_assert(std::ranges::is_sorted(keywords, {}, &keyword_entry::name));

} // namespace

void CScanner::FlexPosition(std::string_view a_text) {
    m_token = a_text;
    for (const char character : a_text) {
        if (character == '\n') {
            column = 0;
            ++line;
        } else {
            ++column;
        }
    }
}

int CScanner::word() {
    m_last_text = keep(m_token);
    // The type table goes first, so a name found there is a TYPENAME whatever the keyword list
    // says.
    return m_type_table.getType(m_token) ? TYPENAME : screen();
}

int CScanner::screen() const {
    // The search gives the first keyword not below the word, so "in" lands on "int" and must still
    // be compared. A word after "while" gives the end, which may not be read.
    const auto* const entry = std::ranges::lower_bound(keywords, m_token, {}, &keyword_entry::name);
    return entry != std::end(keywords) && entry->name == m_token ? entry->token : IDENTIFIER;
}

int CScanner::number(int a_token) {
    m_last_text = keep(m_token);
    return a_token;
}

// The parser would take a negative code for the end of the input.
int CScanner::character() const {
    // Where char is signed, the byte 0xE9 would come out as -23; this gives 233.
    return static_cast<unsigned char>(m_token.front());
}

bool CScanner::skipToBody() {
    // The flag is tested before reading, so a scanner already at a body consumes nothing.
    for (Phrase ignored{}; !m_at_body && nextToken(ignored) != 0;) {
    }
    return m_at_body;
}

void CScanner::failParse(std::string_view a_s) const {
    // The position is that of the end of the token, which has been counted by now.
    throw InputError(concat("\nbrevlat: parse error at line ", line, ", position ", column, ' ',
                            a_s, " (", m_token, ")\n"),
                     Console::Output);
}

std::string reserved(std::string_view a_st, bool a_warning) {
    constexpr std::string_view WORDS[] = {"EX", "AX", "EF",  "AF",  "EG",  "AG",  "A",
                                          "U",  "BU", "EBF", "ABF", "EBG", "ABG", "rho"};
    // Only an exact match counts: EX becomes EX_DRX, while ex stays.
    if (std::ranges::count(WORDS, a_st) == 0)
        return std::string(a_st);
    std::string replacement = concat(a_st, "_DRX");
    if (a_warning)
        std::cerr << "brevlat Warning: '" << a_st << "' is replaced by '" << replacement << "' ('"
                  << a_st << "' is a reserved word in DRX)\n";
    return replacement;
}
