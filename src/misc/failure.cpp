/*
 * Reports a failed assertion on the error stream, closes the output file and aborts.
 */
#include "misc/failure.h"

#include "common.h"
#include "misc/names.h"

#include <cstdlib>
#include <iostream>

std::string Claim::report() const {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, keeping the whole path.
    const std::string_view path = file;
    return concat(path.substr(path.rfind('/') + 1), ':', line, ": failed assertion `", text, '\'');
}

void failAssertion(Claim a_claim) {
    std::cout.flush();
    std::cerr << a_claim.report() << '\n';
    try {
        closeOutFile();
    } catch (const InputError& error) {
        std::cerr << error.what() << '\n';
    }
    std::abort();
}
