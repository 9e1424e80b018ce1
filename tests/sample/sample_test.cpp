// The sample component and its build steps.
#include "tests/support/fixtures.h"
#include "tests/support/native.h"

namespace {

using Sample = InScratchDirectory;

// Each row pairs the thirteen fields of a context before a step with those after it. The four
// inputs come through unchanged. The first row starts with `init` 1 and status 7 and ends with
// `init` 0 and status 2. The last starts from status 5 with 9 in several fields: `out` becomes 5,
// `sN` and `sU` stay 1, and the other nines are cleared.
TEST_F(Sample, StepsAsDescribedOnTheEmulatorAndInBothModels) {
    // clang-format off
    const std::vector<std::pair<Context, Context>> steps = {
    //    U N eU eN  out sN sU st cN cU  st status init
        {{1,0,0,0,   0,0,0,0,0,0,  0,7,1},  {1,0,0,0,  2,0,1,0,0,1,  0,2,0}},
        {{0,1,0,0,   0,0,0,0,0,0,  0,0,0},  {0,1,0,0,  3,1,0,0,1,0,  0,3,0}},
        {{1,1,0,0,   0,0,0,0,0,0,  0,0,0},  {1,1,0,0,  2,0,1,0,0,1,  0,2,0}},
        {{0,0,0,1,   0,0,0,0,0,0,  0,3,0},  {0,0,0,1,  0,0,0,0,0,0,  0,0,0}},
        {{1,0,0,1,   0,0,0,0,0,0,  0,3,0},  {1,0,0,1,  0,0,0,0,0,0,  0,0,0}},
        {{1,0,0,0,   0,0,0,0,0,0,  0,3,0},  {1,0,0,0,  2,0,1,0,0,1,  0,2,0}},
        {{0,0,1,0,   0,0,0,0,0,0,  0,1,0},  {0,0,1,0,  0,0,0,0,0,0,  0,0,0}},
        {{1,1,1,1,   0,0,0,0,0,0,  0,2,0},  {1,1,1,1,  2,0,0,0,0,0,  0,2,0}},
        {{0,0,0,0,   9,1,1,9,9,9,  9,5,0},  {0,0,0,0,  5,1,1,0,0,0,  0,5,0}}};
    // clang-format on
    std::vector<Context> before;
    // The runners take the starting contexts together, so the pairs are split into two lists whose
    // equal positions belong together.
    std::vector<Context> after;
    for (const auto& [from, to] : steps) {
        before.push_back(from);
        after.push_back(to);
    }
    const std::string source = SAMPLE_DIR + "/com_3.c";
    // The emulated run comes first: it ties the table to what the compiled code does, before the
    // same table judges the two models. One function is named, so `front` holds its results.
    EXPECT_EQ(runNatively(Platform::PowerPC, source, {"com_3"}, before).front(), after);
    expectSameResults(ombrin(readFile(source)).model, before, after, "the source model");
    expectSameResults(ombrix(readFile(SAMPLE + ".lst")).model, before, after, "the target model");
    EXPECT_EQ(shell("qemu-ppc -cpu mpc860 \"" + SAMPLE + '"').status, 0);
}

TEST_F(Sample, TheListingStepConvertsEveryInstructionOrFails) {
    // Assembles the instructions as a function `f` and converts the object file, so the expected
    // addresses count from 0 in steps of 4.
    const auto listing = [](const std::string& a_instructions) {
        writeFile("f.s", "f: " + a_instructions + '\n');
        return shell("powerpc-linux-gnu-as f.s -o f.o && \"" + SAMPLE_DIR +
                     "/make_listing.py\" f.o f");
    };
    // Short mnemonics must come out as their basic forms. A condition becomes a bit number, four
    // per field: `bgt 7` tests bit 4*7+1=29, and `beqlr 1` tests bit 4*1+2=6.
    EXPECT_EQ(listing("lwz 3,8(0); cmplwi 7,3,5; mfcr 4; bgt 7,1f; li 3,-1; 1: beqlr 1").out,
              "00000000: <f+0>: lwz r3,8(r0)\n"
              "00000004: <f+4>: cmpli 7,r3,5\n"
              "00000008: <f+8>: mfcr r4\n"
              "0000000c: <f+12>: bc 12,29,<f+20>\n"
              "00000010: <f+16>: addi r3,r0,-1\n"
              "00000014: <f+20>: bclr 12,6\n");
    // The plus sign sets the lowest bit of the first operand, so 4 becomes 5 for `bne+` and 12
    // becomes 13 for `beqlr+`.
    EXPECT_EQ(listing("bne+ 1f; 1: beqlr+").out, "00000000: <f+0>: bc 5,2,<f+4>\n"
                                                 "00000004: <f+4>: bclr 13,2\n");
    // The unknown instruction stands second, after a valid one, so the error has to name `<f+4>`
    // and not merely the function.
    for (const char* unknown : {"xor 3,4,5", "add. 3,4,5", ".long 0,0,0,0", "cmpi 0,1,3,0"}) {
        const Outcome run = listing(concat("li 3,0; ", unknown, "; blr"));
        EXPECT_EQ(run.status, 1) << unknown;
        EXPECT_THAT(run.err, HasSubstr("<f+4>")) << unknown;
    }
}

} // namespace
