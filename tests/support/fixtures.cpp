/*
 * Gives the tests a scratch directory, runs the two translators inside the test process and
 * gathers status, console output and the written model in an Outcome. The scratch directory
 * becomes the current one for the whole process, and the relative file names used here depend on
 * that. Builds run through a shell instead, with their output sent to files. The string helpers
 * make listings from short instruction lists and cut written models down to comparable pieces.
 */
#include "tests/support/fixtures.h"

#include "parse/c/driver.h"
#include "parse/listing/driver.h"

#include <iostream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// The search resumes behind the replacement, so inserted text is not replaced again. An empty
// a_old would match forever.
void replaceAll(std::string& a_text, std::string_view a_old, std::string_view a_new) {
    for (std::size_t at = 0; (at = a_text.find(a_old, at)) != std::string::npos; at += a_new.size())
        a_text.replace(at, a_old.size(), a_new);
}

class Redirection {
public:
    explicit Redirection(std::ostream& a_stream)
        : m_stream(a_stream), m_original(a_stream.rdbuf(&m_text)) {}
    ~Redirection() { m_stream.rdbuf(m_original); }
    std::string text() const { return m_text.str(); }

private:
    // The buffer is declared before m_original because the initializer of m_original already hands
    // it to the stream. The destructor restores the stream before the buffer is destroyed.
    std::stringbuf m_text;
    std::ostream& m_stream;
    std::streambuf* m_original;
};

} // namespace

std::string readFile(const std::string& a_name) {
    std::ifstream file(a_name, std::ios::binary);
    // A missing file reads as empty text, so a run that wrote no model shows an empty one.
    return file ? concat(file.rdbuf()) : "";
}

void writeFile(const std::string& a_name, std::string_view a_contents) {
    std::ofstream(a_name, std::ios::binary) << a_contents;
}

std::string repeated(std::string_view a_text, int a_times) {
    std::string all;
    for (int i = 0; i < a_times; ++i)
        all += a_text;
    return all;
}

int occurrences(std::string_view a_text, std::string_view a_part) {
    int count = 0;
    // Advancing by one character counts overlapping matches too: "aa" occurs twice in "aaa".
    for (std::size_t at = 0; (at = a_text.find(a_part, at)) != std::string::npos; ++at)
        ++count;
    return count;
}

std::string sampleTypedef() {
    std::string source = readFile(SAMPLE_DIR + "/com_3.c");
    source = source.substr(0, source.find("int com_3")).substr(source.find("typedef"));
    replaceAll(source, "\n", " ");
    return source;
}

std::string listingOf(const std::string& a_instructions) {
    std::istringstream instructions(a_instructions);
    std::string listing;
    int offset = 0;
    // Skipping blanks before each read also ends the loop after a trailing semicolon, so no empty
    // instruction is added. "neg r4,r5; bclr" gives <f+0> and <f+4>.
    for (std::string instruction; std::getline(instructions >> std::ws, instruction, ';');
         offset += 4)
        listing += "0: <f+" + std::to_string(offset) + ">: " + instruction + '\n';
    return listing;
}

// The patterns contain blanks and line ends, so the blanks may be erased only at the end. " (IF
// (c) THEN \n1 ELSE \n0 ENDIF) " becomes "IF(c,1,0)".
std::string compact(std::string a_formula) {
    replaceAll(a_formula, " (IF (", "IF(");
    replaceAll(a_formula, ") THEN \n", ",");
    replaceAll(a_formula, " ELSE \n", ",");
    replaceAll(a_formula, " ENDIF) ", ")");
    replaceAll(a_formula, " AND ", "&");
    replaceAll(a_formula, " OR ", "|");
    replaceAll(a_formula, " NOT ", "~");
    std::erase_if(a_formula, [](char a_character) { return std::isspace(a_character); });
    return a_formula;
}

std::string Outcome::section(const std::string& a_name) const {
    const std::size_t begin = model.find("BEGIN-" + a_name + '\n');
    const std::size_t end = model.find("END-" + a_name + '\n');
    if (begin == std::string::npos || end == std::string::npos)
        return "no section " + a_name;
    // The text starts after the line of the BEGIN marker and stops one character before END, which
    // drops the percent sign of that marker.
    return model.substr(0, end - 1).substr(model.find('\n', begin) + 1);
}

std::string Outcome::valueOf(const std::string& a_name) const {
    const std::string_view equations = std::string_view(model).substr(0, model.find("END-ASSERTS"));
    // The leading line end and the sign behind the name keep p1 from matching p11. A QUERY is
    // preferred to an ASSERT.
    for (const char* keyword : {"\nQUERY ", "\nASSERT "}) {
        for (const char* sign : {"=", " ="}) {
            const std::string start = keyword + a_name + sign;
            if (const std::size_t at = equations.find(start); at != std::string::npos)
                return compact(model.substr(0, model.find(';', at)).substr(at + start.size()));
        }
    }
    return "none";
}

Outcome capture(const std::function<int()>& a_pipeline) {
    const Redirection out(std::cout);
    const Redirection err(std::cerr);
    const int status = reportingFailures(a_pipeline);
    // The texts are copied out before the destructors give the streams back.
    return {status, out.text(), err.text(), ""};
}

Outcome shell(const std::string& a_command) {
    // A sanitizer's finding must not pass for the status 1 of an input error.
    writeFile("command.sh",
              "export ASAN_OPTIONS=exitcode=125 UBSAN_OPTIONS=exitcode=125\n" + a_command);
    // Empty input keeps a command from waiting for the terminal, and timeout reports 124 when the
    // limit is reached.
    const int result = std::system("timeout 240 bash command.sh </dev/null >out.txt 2>err.txt");
    Outcome outcome{WIFEXITED(result) ? WEXITSTATUS(result) : 255, readFile("out.txt"),
                    readFile("err.txt"), ""};
    // This bound rejects a timeout (124), a sanitizer's finding (125), a command that cannot be
    // run (126 or 127) and a death by signal (255).
    EXPECT_LT(outcome.status, 124) << a_command << '\n' << outcome.err.substr(0, 4000);
    return outcome;
}

void InScratchDirectory::SetUp() {
    std::string name = (fs::temp_directory_path() / "ombri-XXXXXX").string();
    // mkdtemp overwrites the six X in place, so it needs the string's own buffer.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    m_directory = name;
    fs::current_path(m_directory);
}

void InScratchDirectory::TearDown() {
    // The process leaves the directory before it is removed.
    fs::current_path(m_directory.parent_path());
    fs::remove_all(m_directory);
}

Outcome InScratchDirectory::ombrin(const std::string& a_source, const std::string& a_dialect) {
    writeFile("in.c", a_source);
    Outcome outcome = capture([&] {
        return runOmbrin({"ombrin", "in.c", "-d", "in.c", a_dialect, "-dump", m_executable, "-u",
                          "com_3.c", "-n", "com_3"});
    });
    // The model is in a file of its own, so it is read after the run and added to the captured
    // output.
    outcome.model = readFile("c_stdout0");
    return outcome;
}

Outcome InScratchDirectory::ombrix(const std::string& a_listing, const std::string& a_dialect) {
    writeFile("in.lst", a_listing);
    Outcome outcome = capture([&] {
        return runOmbrix(
            {"ombrix", "in.lst", "-d", m_executable, "-u", "com_3.c", "-n", "com_3", a_dialect});
    });
    outcome.model = readFile("a_stdout0");
    return outcome;
}

void InScratchDirectory::buildComponent(const std::string& a_source, const std::string& a_options) {
    writeFile("com_3.c", a_source);
    writeFile("main.c", "void main(void) {}\n");
    // The command runs in the scratch directory, where a relative SAMPLE_DIR would not be found.
    const Outcome build =
        shell('"' + SAMPLE_DIR + "/build-component\" component com_3 com_3.c main.c " + a_options);
    // A failed build returns here and leaves m_executable as it was.
    ASSERT_EQ(build.status, 0) << build.err;
    m_executable = "component";
}

void InRun::SetUp() {
    InScratchDirectory::SetUp();
    // Capturing keeps whatever beginRun prints out of the test's own output.
    capture([] {
        beginRun(std::make_unique<propositionHandler>());
        return 0;
    });
    setOutFormat(CVC);
}

Outcome InRun::during(const std::function<void()>& a_action) {
    fs::create_directory("written");
    Outcome outcome = capture([&] {
        setOutFile("written/");
        a_action();
        return 0;
    });
    // The name of the output file is not known here, so the first entry of the fresh directory is
    // taken. The action's output must therefore go to a single file, and the directory is removed
    // so that the next call finds only its own.
    outcome.model = readFile(fs::directory_iterator("written")->path());
    fs::remove_all("written");
    return outcome;
}

std::string InRun::written(const std::function<void()>& a_action) {
    const Outcome outcome = during(a_action);
    // This is for actions that must succeed; those expected to fail go through during.
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return outcome.model;
}

std::string InRun::text(const Formula& a_formula, bool a_prime, system_t a_side) {
    return written([&] { a_formula->print(a_prime, a_side); });
}
