// The two ways in which a run fails. Bad input throws an InputError, which only the program's
// entry point reports. A broken invariant stops the program on the spot, in every build.
#pragma once

#include <stdexcept>
#include <string>

enum class Console { Output, Error };

class InputError : public std::runtime_error {
public:
    // The message is reported with a line end after it.
    explicit InputError(const std::string& a_message, Console a_console = Console::Error,
                        int a_status = 1)
        : std::runtime_error(a_message), m_console(a_console), m_status(a_status) {}

    Console console() const { return m_console; }
    int status() const { return m_status; }

private:
    Console m_console;
    int m_status;
};

// The text of a checked condition, with the place of the check.
struct Claim {
    Claim(const char* a_text, const char* a_file = __builtin_FILE(),
          unsigned a_line = __builtin_LINE())
        : text(a_text), file(a_file), line(a_line) {}

    std::string report() const;

    const char* text;
    const char* file;
    unsigned line;
};

// Reports the claim, saves what the output file has been given so far, and aborts.
[[noreturn]] void failAssertion(Claim a_claim);

inline void assertThat(bool a_holds, Claim a_claim) {
    if (!a_holds)
        failAssertion(a_claim);
}

// A limit that input can reach: worded like an assertion, but an input error.
inline void checkLimit(bool a_holds, Claim a_claim) {
    if (!a_holds)
        throw InputError(a_claim.report());
}
