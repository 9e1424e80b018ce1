/*
 * Generates a C program that calls compiled functions on given contexts, and decodes what it
 * prints so that a model can be held against it. runNatively writes driver.c into the current
 * directory, links it with the file under test and runs the result. expectSameResults evaluates
 * the model on the same contexts, which must come in the order used for the native run.
 */
#include "tests/support/native.h"

#include "src_c/dwarf/byte_order.h"
#include "tests/support/fixtures.h"

namespace {

// Each member is printed as four bytes, highest first, whatever the machine's own order: byte 5 is
// context[1] >> 16. On the PowerPC, call ends in bctr without touching the link register, so the
// function returns straight to main.
constexpr const char* DRIVER = R"(
int write(int, const void *, unsigned);
#ifdef __powerpc__
void call(int *, void (*)(int *));
asm(".text\n"
    "call: mtctr 4; li 4,0; li 5,0; li 6,0; li 7,0; li 8,0; li 9,0; li 10,0; mtcr 4; bctr\n"
    "write: li 0,4; sc; blr");
#else
#define call(context, function) function(context)
#endif

int main(void) {
    for (unsigned f = 0; f < sizeof functions / sizeof *functions; ++f)
        for (unsigned c = 0; c < sizeof contexts / sizeof *contexts; ++c) {
            int context[13];
            unsigned char bytes[52];
            for (int i = 0; i < 13; ++i)
                context[i] = contexts[c][i];
            call(context, functions[f]);
            for (int i = 0; i < 52; ++i)
                bytes[i] = context[i / 4] >> (24 - i % 4 * 8);
            write(1, bytes, 52);
        }
    return 0;
}
)";

std::string driverFor(const std::vector<std::string>& a_functions,
                      const std::vector<Context>& a_contexts) {
    std::ostringstream source;
    for (const std::string& function : a_functions)
        source << "void " << function << "(int *);\n";
    source << "void (*functions[])(int *) = {";
    for (const std::string& function : a_functions)
        source << function << ',';
    // The values are one flat list; C fills the rows 13 at a time, so the order here must be that
    // of the members.
    source << "};\nint contexts[][13] = {";
    for (const Context& context : a_contexts)
        for (const int member : context)
            source << member << ',';
    source << "};\n" << DRIVER;
    return source.str();
}

} // namespace

std::vector<std::vector<Context>> runNatively(Platform a_platform, const std::string& a_file,
                                              const std::vector<std::string>& a_functions,
                                              const std::vector<Context>& a_contexts) {
    writeFile("driver.c", driverFor(a_functions, a_contexts));
    // -fwrapv makes signed overflow wrap instead of being undefined. The PowerPC command needs at
    // least one function name, for front().
    const Outcome run = shell(
        a_platform == Platform::Host
            ? concat("cc -w -fwrapv driver.c \"", a_file, "\" -o native && ./native")
            : concat('"', SAMPLE_DIR, "/build-component\" native ", a_functions.front(),
                     " -Wa,-mregnames driver.c \"", a_file, "\" && qemu-ppc -cpu mpc860 native"));
    // Two functions on three contexts must give 2 * 3 * 52 = 312 bytes; with fewer, the reads
    // below would run past the end.
    if (run.status != 0 ||
        run.out.size() != a_functions.size() * a_contexts.size() * sizeof(Context))
        throw std::runtime_error("the native run failed: " + run.err);

    // The copies of a_contexts only give the shape; each member is overwritten, in the order of
    // the driver's loops.
    std::vector results(a_functions.size(), a_contexts);
    std::size_t word = 0;
    for (std::vector<Context>& of_function : results)
        for (Context& context : of_function)
            for (int& member : context)
                member = static_cast<int>(readWord(run.out, sizeof(int) * word++));
    return results;
}

// The first mismatch ends the comparison, as ASSERT_EQ returns from here.
void expectSameResults(const std::string& a_model, const std::vector<Context>& a_contexts,
                       const std::vector<Context>& a_results, const std::string& a_origin) {
    SCOPED_TRACE(a_origin);
    for (std::size_t i = 0; i < a_contexts.size(); ++i) {
        Context next{};
        ASSERT_NO_THROW(next = evaluateModel(a_model, a_contexts[i]));
        ASSERT_EQ(next, a_results[i]) << "from " << testing::PrintToString(a_contexts[i]);
    }
}

std::vector<Context> Dice::contexts(int a_count) {
    std::vector<Context> all(a_count);
    // Zero comes up in about 5 of 12 members: 1/3 from the first draw, and 2/3 * 1/8 from the
    // second.
    for (Context& context : all)
        for (int& member : context)
            member = between(0, 2) == 0 ? 0 : between(-3, 4);
    return all;
}

std::string joined(std::initializer_list<std::string> a_pieces) {
    std::string text;
    for (const std::string& piece : a_pieces)
        text += piece;
    return text;
}
