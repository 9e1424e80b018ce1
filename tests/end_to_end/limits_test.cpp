// The real programs at their limits: each run ends in status 0, or in a message and status 1.
#include "tests/support/fixtures.h"

namespace {

constexpr bool SANITIZED = SANITIZE;

// Each test feeds generated input to a program through run, then looks at the status, the messages
// and the model file it left in the scratch directory.
class Limits : public InScratchDirectory {
protected:
    // A small stack shows up any recursion over the depth of a formula.
    static Outcome run(const std::string& a_program, const std::string& a_input,
                       const std::string& a_before = "") {
        const bool source = a_program == OMBRIN;
        writeFile("input", a_input);
        // a_before runs in the same shell, between the stack limit and the program, so its limits
        // and redirections hold for the program too. It has to end in a semicolon.
        Outcome outcome =
            shell(concat("ulimit -s 512; ", a_before, " \"", a_program, "\" input ",
                         source ? "-dump" : "-d", " \"", SAMPLE, "\" -u com_3.c -n com_3 -cvc"));
        const char* const model = source ? "c_stdout0" : "a_stdout0";
        // The model stays empty when the run left no regular file, as when a test has put a
        // directory or a link to a device under that name.
        if (std::filesystem::is_regular_file(model))
            outcome.model = readFile(model);
        return outcome;
    }

    static Outcome runBody(const std::string& a_body) {
        return run(OMBRIN, "int f(int x, int y) {\n" + a_body + "}\n");
    }

    static Outcome runListing(const std::string& a_instructions) {
        return run(OMBRIX, listingOf(a_instructions));
    }
};

TEST_F(Limits, ThereIsRoomFor999Propositions) {
    const auto branches = [](int a_count) {
        std::string instructions = "cmpi 0,r4,0; ";
        // The compare is at offset 0, so branch i is at 8i+4 and its store at 8i+8. The target
        // 8i+12 skips just that store: the first branch, at 4, goes to 12.
        for (int i = 0; i < a_count; ++i)
            instructions += concat("bc 12,2,<f+", 8 * i + 12, ">; stw r5,0(r3); ");
        return runListing(instructions + "bclr");
    };
    const auto ifs = [](int a_count) { return runBody(repeated("if (x) y = 1;", a_count)); };
    EXPECT_EQ(branches(999).valueOf("p999"), "(r4=0)");
    EXPECT_EQ(ifs(999).valueOf("pc999"), "(~x=0)");
    // One more than 999 has to stop both programs at the same assertion.
    for (const Outcome& over : {branches(1000), ifs(1000)}) {
        EXPECT_EQ(over.status, 1);
        EXPECT_THAT(over.err, EndsWith(": failed assertion `m_next_index < m_size'\n"));
    }
    // Nested conditions and early returns use up propositions as well, and have to fit in the
    // small stack.
    EXPECT_EQ(runBody(repeated("if (x) ", 999) + "y = 1;").status, 0);
    EXPECT_EQ(runBody(repeated("if (x) return 0;", 999) + "y = 1;").status, 0);
}

TEST_F(Limits, AListingMayChain49000Instructions) {
    // With the store this makes 49000 instructions. Each addi wraps the value once more, so two of
    // them would give ((r4+1)+1).
    const Outcome chain = runListing(repeated("addi r4,r4,1; ", 48999) + "stw r4,0(r3)");
    EXPECT_EQ(chain.status, 0);
    // A plain comparison keeps a failure from printing two strings of almost 200000 characters.
    EXPECT_TRUE(chain.valueOf("PMEM[0+r3]") ==
                repeated("(", 48999) + "r4" + repeated("+1)", 48999));

    // Each rlwinm takes bit (31+1) % 32 = 0, the sign, of the result before it, so the operand
    // deepens with every step.
    EXPECT_EQ(runListing("bclr 12,2;" + repeated("rlwinm r4,r4,1,31,31;", 48999)).status, 0);
    // Each load's address holds the name of the cell loaded before, as in MEM[0+MEM[0+r9]], so the
    // names themselves grow.
    EXPECT_EQ(runListing(repeated("lwz r9,0(r9);", 49000)).err,
              "The names of the memory cells are too long to model\n");

    const Outcome over = runListing(repeated("addi r4,r4,1; ", 50000));
    EXPECT_EQ(over.status, 1);
    EXPECT_TRUE(over.out.ends_with("parser stack overflow \n"));
    // A listing that overflows the parser must not leave the beginning of any section in the
    // model.
    EXPECT_EQ(occurrences(over.model, "BEGIN-"), 0);
}

TEST_F(Limits, ASourceMayChain100000Assignments) {
    const Outcome chain = runBody(repeated("x = x + 1;\n", 100000));
    EXPECT_EQ(chain.status, 0);
    EXPECT_TRUE(chain.valueOf("Px") == repeated("(", 100000) + "x" + repeated("+1)", 100000));
}

TEST_F(Limits, NestingEndsAtTheParsersStack) {
    const auto nested = [](int a_depth) {
        return runBody("x = " + repeated("(", a_depth) + "y" + repeated(")", a_depth) + ";");
    };
    // Redundant parentheses leave no trace in the value; only their depth counts, as the parser
    // has to stack them.
    EXPECT_EQ(nested(4900).valueOf("Px"), "y");
    for (const Outcome& over : {nested(5000), runBody(repeated("{", 10000))}) {
        EXPECT_EQ(over.status, 1);
        EXPECT_THAT(over.out, HasSubstr(" parser stack overflow ("));
    }
}

TEST_F(Limits, AValueThatIsNeverWrittenMayDoubleSixtyTimes) {
    // Written out as a tree, either register would have 2 to the power of 60 leaves. The run can
    // end only if the equal halves stay shared and nothing walks them one by one.
    const std::string twins = repeated("add r4,r4,r4; add r5,r5,r5; ", 60);
    EXPECT_EQ(runListing("or r5,r4,r4; bclr 12,2; " + twins +
                         "or r4,r5,r5; rlwinm r6,r4,1,31,31; mullw r4,r4,r4; bclr")
                  .status,
              0);
    // The condition uses both doubled values, but the last assignments replace them, so the model
    // has only 0 to print.
    EXPECT_EQ(runBody("y = x;" + repeated("x = x + x; y = y + y;", 60) + "x && y; x = y = 0;")
                  .valueOf("Px"),
              "0");
}

TEST_F(Limits, ARotationOfTooManyCasesEndsEarly) {
    std::string moves;
    // Move i branches from 8i over the instruction at 8i+4. The moves alternate between r5 and r4,
    // and each adds the cases of one register to those of the other: 2, 3, 5, 8 and so on.
    for (int i = 0; i < 44; ++i)
        moves += concat("bc 12,2,<f+", 8 * i + 8, i % 2 ? ">; or r4,r5,r5;" : ">; or r5,r4,r4;");
    // The second row puts an andc before the rotation, so the walk for the sign of an andc has to
    // keep to the limit too.
    for (const char* operand : {"", "andc r4,r4,r7;"}) {
        // The cap on memory shows that the run gives up before it has built the cases.
        const Outcome over = run(OMBRIX, listingOf(moves + operand + "rlwinm r6,r4,1,31,31"),
                                 SANITIZED ? "" : "ulimit -v 100000;");
        EXPECT_EQ(over.status, 1);
        EXPECT_THAT(over.err, EndsWith(" has too many cases to model\n"));
    }
}

TEST_F(Limits, RunningOutOfMemoryIsReportedWhereverItHappens) {
    if (SANITIZED)
        GTEST_SKIP() << "the address sanitizer cannot start under a limit on the address space";
    const std::string listing = listingOf(repeated("mfcr r5; add r4,r4,r5; ", 2000));
    // Eighty runs, each with 50 kilobytes more than the last, move the failing allocation through
    // different stages of the program. Each must end in the same message.
    for (int kilobytes = 8000; kilobytes < 12000; kilobytes += 50) {
        const Outcome over = run(OMBRIX, listing, concat("ulimit -v ", kilobytes, ';'));
        EXPECT_EQ(over.status, 1) << kilobytes;
        EXPECT_TRUE(over.err.ends_with("Out of memory\n")) << kilobytes;
    }
}

TEST_F(Limits, NamesAndCommentsMayBeVeryLong) {
    const std::string name(1000000, 'n');
    const Outcome source = run(OMBRIN, concat("typedef int T", name, "; T", name, ' ', name,
                                              "; int f(int x) { x = ", name, "; }"));
    EXPECT_TRUE(source.valueOf("Px") == name);
    const Outcome target = runListing("stw r4,0(" + name + ")");
    // The target side complains about the length on its error output, yet the model has to hold
    // the whole name.
    EXPECT_EQ(target.valueOf("PMEM[0+" + name + ']'), "r4");
    EXPECT_EQ(target.err, "Identifier too long");
    // The comment is a million null characters, which must not be taken for the end of the input.
    EXPECT_EQ(run(OMBRIX, '%' + std::string(1000000, '\0') + '\n' + listingOf("bclr")).status, 0);
}

TEST_F(Limits, AnOutputFileThatCannotBeCreatedOrWrittenFailsTheRun) {
    // A directory cannot be opened as a file, while /dev/full opens and then refuses every write.
    // In the last row the trace goes to /dev/null, so that the limit of one block is met by the
    // model file.
    const std::pair<std::string, std::string> obstacles[] = {
        {"mkdir c_stdout0 a_stdout0;", "Cannot create output file "},
        {"ln -s /dev/full c_stdout0; ln -s /dev/full a_stdout0;", "Cannot write output file "},
        {"exec >/dev/null; ulimit -f 1;", "Cannot write output file "}};
    for (const auto& [obstacle, message] : obstacles) {
        // The obstacle of the row before has to go first, or mkdir and ln would fail on the
        // existing names.
        const std::string before = "rm -rf ?_stdout0; " + obstacle;
        const Outcome source = run(OMBRIN, readFile(SAMPLE_DIR + "/com_3.c"), before);
        EXPECT_EQ(source.status, 1) << obstacle;
        EXPECT_THAT(source.err, StartsWith(message + "c_stdout0"));
        // This one fills the buffer, and so fails in the middle of the parse.
        const Outcome target = run(OMBRIX, listingOf(repeated("add r4,r4,r5; ", 1000)), before);
        EXPECT_EQ(target.status, 1) << obstacle;
        EXPECT_THAT(target.err, StartsWith(message + "a_stdout0"));
        // A single line shows that the failure is reported once, though output was still being
        // written when it came.
        EXPECT_EQ(occurrences(target.err, "\n"), 1);
    }
}

TEST_F(Limits, TheModelDoesNotDependOnWhereTheTraceGoes) {
    const std::string listing = listingOf(repeated("lwz r4,0(r3); ", 2000));
    const std::string model = run(OMBRIX, listing).model;
    // The first console is a pipe whose reader exits without reading. The second closes the three
    // standard descriptors, so a file opened later may be given one of their numbers, and the
    // trace could end up in the model.
    for (const char* console : {"exec > >(true);", "exec <&- >&- 2>&-;"}) {
        const Outcome outcome = run(OMBRIX, listing, console);
        EXPECT_EQ(outcome.status, 0) << console;
        EXPECT_TRUE(outcome.model == model) << console;
    }
}

} // namespace
