// A libFuzzer target that runs a whole program with one of its inputs replaced. The current
// directory's name says which: c, listing or executable. tools/fuzz puts the other inputs there.
#include "parse/c/driver.h"
#include "parse/listing/driver.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <sys/resource.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cout.rdbuf(nullptr);
    std::cerr.rdbuf(nullptr);
    // A model may grow exponentially by design; a failed write ends such a run early.
    constexpr rlim_t LARGEST_FILE = 4 << 20;
    const rlimit limit{LARGEST_FILE, LARGEST_FILE};
    return setrlimit(RLIMIT_FSIZE, &limit);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    std::signal(SIGXFSZ, SIG_IGN);
    std::ofstream("input", std::ios::binary)
        .write(reinterpret_cast<const char*>(a_data), static_cast<std::streamsize>(a_size));
    static const std::string reader = std::filesystem::current_path().filename();
    const auto file = [](std::string_view a_reader, const char* a_usual) {
        return a_reader == reader ? "input" : a_usual;
    };
    reportingFailures([&] {
        if (reader == "listing")
            return runOmbrix(
                {"ombrix", "input", "-d", "sample", "-u", "com_3.c", "-n", "com_3", "-cvc"});
        return runOmbrin({"ombrin", file("c", "com_3.c"), "-dump", file("executable", "sample"),
                          "-u", "com_3.c", "-n", "com_3"});
    });
    return 0;
}
