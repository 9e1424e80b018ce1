// What the tests share: a scratch directory, and ways to run the programs and read their models.
#pragma once

#include "common.h"
#include "misc/failure.h"
#include "run.h"

#include <filesystem>
#include <gmock/gmock.h>

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

inline const std::string SAMPLE_DIR = SOURCE_DIR "/sample";
inline const std::string SAMPLE = BUILD_DIR "/sample/sample";
inline const std::string OMBRIN = BUILD_DIR "/ombrin";
inline const std::string OMBRIX = BUILD_DIR "/ombrix";

std::string readFile(const std::string& a_name);
void writeFile(const std::string& a_name, std::string_view a_contents);
std::string repeated(std::string_view a_text, int a_times);
int occurrences(std::string_view a_text, std::string_view a_part);

// The sample's typedef, on one line.
std::string sampleTypedef();
// Instructions separated by "; " as the listing of a function f, 4 bytes apart.
std::string listingOf(const std::string& a_instructions);

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
    std::string model;

    // The text between two marker lines.
    std::string section(const std::string& a_name) const;
    // What a CVC model equates with the name, in compact form; "none" if nothing.
    std::string valueOf(const std::string& a_name) const;
};

// A CVC formula without blanks, with IF(c,x,y) for its conditionals and & | ~ for its logic.
std::string compact(std::string a_formula);

// Runs code in this process as a program's main function would.
Outcome capture(const std::function<int()>& a_pipeline);
// Runs a shell command. One that hangs or dies of a signal fails the test.
Outcome shell(const std::string& a_command);

// Each test runs in an empty directory of its own.
class InScratchDirectory : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The two programs, in this process, on the function com_3 of the executable.
    Outcome ombrin(const std::string& a_source, const std::string& a_dialect = "-cvc");
    Outcome ombrix(const std::string& a_listing, const std::string& a_dialect = "-cvc");

    // Builds the source, which defines com_3, and makes that the executable.
    void buildComponent(const std::string& a_source, const std::string& a_options = "");

    std::string m_executable = SAMPLE;

private:
    std::filesystem::path m_directory;
};

// For tests of the core: a run has begun, in the CVC dialect.
class InRun : public InScratchDirectory {
protected:
    void SetUp() override;

    // Runs the action with an output file of its own.
    static Outcome during(const std::function<void()>& a_action);
    static std::string written(const std::function<void()>& a_action);
    static std::string text(const Formula& a_formula, bool a_prime = false,
                            system_t a_side = TARGET);
};
