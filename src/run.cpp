#include "run.h"

#include "common.h"
#include "formula/assertion.h"
#include "misc/failure.h"
#include "transition/c_symbol_table.h"

#include <csignal>
#include <filesystem>
#include <iostream>

std::unique_ptr<Assertion> commonAssertions;
std::unique_ptr<propositionHandler> proposition_handler;
std::unique_ptr<Symbols> parse_symbol_table;
std::unique_ptr<symbolTable> symbol_table;

namespace {

int attempt(const std::function<int()>& a_step) {
    try {
        return a_step();
    } catch (const InputError& error) {
        (error.console() == Console::Output ? std::cout : std::cerr) << error.what() << std::endl;
        return error.status();
    } catch (const std::bad_alloc&) {
        std::cerr << "Out of memory\n";
        return 1;
    }
}

} // namespace

void beginRun(std::unique_ptr<propositionHandler> a_proposition_handler) {
    resetCommon();
    commonAssertions = std::make_unique<Assertion>();
    proposition_handler = std::move(a_proposition_handler);
    // Its one name so far, "true", is the same in every dialect.
    parse_symbol_table = std::make_unique<Symbols>(TARGET);
    symbol_table = std::make_unique<symbolTable>();
}

int reportingFailures(const std::function<int()>& a_pipeline) {
    const int status = attempt(a_pipeline);
    const int closing = attempt([] {
        closeOutFile();
        return 0;
    });
    return status != 0 ? status : closing;
}

int runProgram(int a_argc, char** a_argv, int (*a_pipeline)(const CommandLine&)) {
    std::ios::sync_with_stdio(false);
    // A reader that tires of the trace must not cost us the model, and a file that outgrows its
    // limit is a failed write like any other.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    CommandLine words(a_argv, a_argv + a_argc);
    if (words.empty())
        words.emplace_back();
    return reportingFailures([&] { return a_pipeline(words); });
}

std::ifstream openInput(std::string_view a_role, const std::string& a_name) {
    std::ifstream input(a_name, std::ios::binary);
    std::error_code ignored;
    if (!input || std::filesystem::is_directory(a_name, ignored))
        throw InputError(concat("Cannot open ", a_role, " file ", a_name));
    return input;
}
