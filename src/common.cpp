/*
 * Holds the output settings of the run and writes the small pieces of text that the rest of the
 * model is built from. One object, common, keeps the dialect, the open file and the switches, and
 * the string functions look up the current dialect in tables at each call. A change of format
 * therefore affects just the text written after it. setOutFile must come before anything is
 * printed, and resetCommon returns everything to its defaults.
 */
#include "common.h"

#include "misc/failure.h"
#include "misc/names.h"
#include "output_file.h"

#include <array>
#include <memory>
#include <utility>

namespace {

using DialectTable = std::array<std::string_view, MAX_FORMAT>;

// clang-format off
//                                      ICS          CVC          QMV
constexpr DialectTable assertStrs    = {"assert(",   "ASSERT ",   ""};
// The tables are indexed by output_format_t, so the columns must keep the order of its values.
constexpr DialectTable checkStrs     = {"check(",    "QUERY ",    ""};
// In ICS this closes one check and opens the next: with checkStr and endStr around them, a and b
// give "check(a); check(b).". The CVC text has no leading space, so what precedes it must end in
// white space.
constexpr DialectTable andCheckStrs  = {"); check(", "AND ",      ""};
constexpr DialectTable endStrs       = {").",        ";",         ";"};
constexpr DialectTable andStrs       = {"&",         " AND ",     ""};
constexpr DialectTable orStrs        = {"|",         " OR ",      ""};
constexpr DialectTable notStrs       = {"~",         " NOT ",     ""};
constexpr DialectTable addressStrs   = {"ADDRESS",   "ADDRESS",   "ADDRESS"};
constexpr DialectTable ifStrs        = {" if ",      " (IF (",    ""};
constexpr DialectTable thenStrs      = {" then ",    ") THEN ",   ""};
constexpr DialectTable elseStrs      = {" else ",    " ELSE ",    ""};
// Also closes the parenthesis that the CVC text in ifStrs opens, as in " (IF (c) THEN a ELSE b
// ENDIF) ".
constexpr DialectTable endIfStrs     = {" end ",     " ENDIF) ",  ""};
constexpr DialectTable ptrSignStrs   = {"X",         "X",         "X"};
constexpr DialectTable fieldSignStrs = {"Y",         "Y",         "Y"};
constexpr std::array   comment       = {'%',         '%',         '#'};
// clang-format on

struct Common {
    output_format_t output_format = ICS;
    std::unique_ptr<OutputFile> m_out_file;
    // The number for the next file's name, not for the open file's.
    int outFileIndex = 0;
    bool m_noIf = false;
    bool m_conjoin = false;
} common;

// While this holds, assertStr gives "AND " and endStr a space, so that successive assertions
// continue one CVC formula instead of each forming its own statement.
bool conjoining() {
    return common.m_conjoin && common.output_format == CVC;
}

// An index, if any, belongs to the same side and state as its array.
std::string sideName(std::string_view a_side, std::string_view a_var, std::string_view a_index) {
    // Side " s" with variable a and index i gives " sa[ si]".
    return a_index.empty() ? concat(a_side, a_var)
                           : concat(a_side, a_var, '[', a_side, a_index, ']');
}

} // namespace

void setOutFormat(output_format_t a_out_format) {
    common.output_format = a_out_format;
}

output_format_t getOutFormat() {
    return common.output_format;
}

// clang-format off
char commentChar()              { return comment[getOutFormat()]; }
std::string_view assertStr()    { return conjoining() ? "AND " : assertStrs[getOutFormat()]; }
std::string_view checkStr()     { return checkStrs[getOutFormat()]; }
std::string_view andCheckStr()  { return andCheckStrs[getOutFormat()]; }
std::string_view endStr()       { return conjoining() ? " " : endStrs[getOutFormat()]; }
std::string_view andStr()       { return andStrs[getOutFormat()]; }
std::string_view orStr()        { return orStrs[getOutFormat()]; }
std::string_view notStr()       { return notStrs[getOutFormat()]; }
std::string_view addressStr()   { return addressStrs[getOutFormat()]; }
std::string_view ifStr()        { return ifStrs[getOutFormat()]; }
std::string_view thenStr()      { return thenStrs[getOutFormat()]; }
std::string_view elseStr()      { return elseStrs[getOutFormat()]; }
std::string_view endIfStr()     { return endIfStrs[getOutFormat()]; }
std::string_view ptrSignStr()   { return ptrSignStrs[getOutFormat()]; }
std::string_view fieldSignStr() { return fieldSignStrs[getOutFormat()]; }

// Neither this nor putAssertStr prints anything. They switch what assertStr and endStr give from
// then on, and the switch shows in CVC alone.
void putAndStr()      { common.m_conjoin = true; }
void putAssertStr()   { common.m_conjoin = false; }
void setSkipPrintIf() { common.m_noIf = true; }
bool skipPrintIf()    { return common.m_noIf; }
// clang-format on

void setOutFile(std::string_view a_filename) {
    closeOutFile();
    // The number is appended to the name, so a_stdout first becomes a_stdout0. It is raised after
    // the file has been made, so a failure here does not use it up.
    common.m_out_file = std::make_unique<OutputFile>(concat(a_filename, common.outFileIndex));
    ++common.outFileIndex;
}

// Needs an open file, as getOutFile checks for one.
void resetOutFile() {
    getOutFile().flush();
    setOutFile();
}

std::ostream& getOutFile() {
    assertThat(common.m_out_file != nullptr, "m_out_file.is_open()");
    return common.m_out_file->stream();
}

void closeOutFile() {
    // The member is emptied before the file is closed, so a second call does nothing, even if
    // close throws.
    if (const auto file = std::exchange(common.m_out_file, nullptr))
        file->close();
}

void resetCommon() {
    closeOutFile();
    // This also sets the file number back to 0, so names start again from the first.
    common = Common();
}

// The comment character covers one line, so the text must not contain a line end; printBanner
// replaces those in its own text.
void printComment(std::string_view a_text) {
    getOutFile() << commentChar() << a_text << '\n';
}

void printBanner(int a_stars, std::string_view a_text) {
    const std::string frame(a_stars, '*');
    // A line end in a file's name would let the rest of the name stand in the model uncommented.
    std::string text(a_text);
    for (char& character : text)
        if (character == '\n' || character == '\r')
            character = '?';
    printComment(frame);
    printComment(text);
    printComment(frame);
}

// The first call prints nothing and just sets the flag, so calling this before each of three items
// puts the text between them twice.
void Separator::print() {
    if (std::exchange(m_used, true))
        getOutFile() << m_text;
}

void printPair(std::string_view a_source_var, std::string_view a_target_var, char a_prefix) {
    printPairofArrays(a_source_var, a_target_var, "", "", a_prefix);
}

void printPairofArrays(std::string_view a_source_var, std::string_view a_target_var,
                       std::string_view a_source_index, std::string_view a_target_index,
                       char a_prefix) {
    // Both prefixes compare the P names and open a second parenthesis, which the branches below
    // must close.
    const bool next = a_prefix == 'O' || a_prefix == 'P';
    const std::string source = sideName(next ? " Ps" : " s", a_source_var, a_source_index);
    const std::string target = sideName(next ? " Pt" : " t", a_target_var, a_target_index);
    std::ostream& out = getOutFile();
    out << (next ? "((" : "(") << source << '=' << target << ")\n";
    // For source x and target y this gives "(( Psx= Pty)" and on the next line "| ( Psx=sx))": the
    // two new values agree, or the source kept its old one.
    if (a_prefix == 'O')
        out << "| (" << source << '=' << sideName("s", a_source_var, a_source_index) << "))\n";
    else if (a_prefix == 'P')
        out << ')';
}
