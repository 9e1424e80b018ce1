// What every printer shares: the selected dialect with its keywords, and the one output file.
#pragma once

#include <ostream>
#include <string_view>

enum output_format_t { ICS, CVC, QMV, MAX_FORMAT };

// Operand names are normalised when they are made, so select the dialect before the first one.
void setOutFormat(output_format_t a_out_format);
output_format_t getOutFormat();

char commentChar();
std::string_view assertStr();
std::string_view checkStr();
std::string_view andCheckStr();
std::string_view endStr();
std::string_view andStr();
std::string_view orStr();
std::string_view notStr();
std::string_view addressStr();
std::string_view ifStr();
std::string_view thenStr();
std::string_view elseStr();
std::string_view endIfStr();
std::string_view ptrSignStr();
std::string_view fieldSignStr();

// Turns the following CVC assertions into conjuncts of one formula, and back.
void putAndStr();
void putAssertStr();

void setSkipPrintIf();
bool skipPrintIf();

// Closes the output file and opens the next one, named by the prefix and a counter from 0.
void setOutFile(std::string_view a_filename = "stdout.ia64.");
void resetOutFile();

// The file is buffered. A write that fails throws an InputError, at the latest on closing.
std::ostream& getOutFile();
void closeOutFile();

// Puts the dialect, the flag and the file counter back to where a program starts.
void resetCommon();

// A comment line; section markers are written this way.
void printComment(std::string_view a_text);
void printBanner(int a_stars, std::string_view a_text);

// Writes a separator before every item of a list but the first.
class Separator {
public:
    explicit Separator(std::string_view a_text) : m_text(a_text) {}
    void print();
    bool used() const { return m_used; }

private:
    std::string m_text;
    bool m_used = false;
};

// The equation of a source name with a target name. The prefix 'P' equates the next values;
// 'O' also allows that the source value stays as it is.
void printPair(std::string_view a_source_var, std::string_view a_target_var, char a_prefix);
void printPairofArrays(std::string_view a_source_var, std::string_view a_target_var,
                       std::string_view a_source_index, std::string_view a_target_index,
                       char a_prefix);
