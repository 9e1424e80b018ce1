// The two models before a real checker.
#include "tests/support/fixtures.h"

#include <regex>

namespace {

// prove writes both models into the scratch directory, and check runs the prover on whatever
// models lie there. By the tests below, its status is 0 when everything is proved, 1 when
// something is not, and 2 when there is no verdict.
class Proof : public InScratchDirectory {
protected:
    static Outcome check(const std::string& a_options = "") {
        return shell('"' + SAMPLE_DIR + "/prove.py\" c_stdout0 a_stdout0 " + a_options);
    }

    Outcome prove(const std::string& a_source, const std::string& a_listing) {
        EXPECT_EQ(ombrin(a_source).status, 0);
        EXPECT_EQ(ombrix(a_listing).status, 0);
        return check("--names \"" + m_executable + "\" com_3");
    }

    static std::string changed(std::string a_text, const std::string& a_old,
                               const std::string& a_new) {
        // Only the first occurrence is replaced. If a_old is not there, find gives npos and
        // replace throws, so a pattern that no longer fits the sample fails the test instead of
        // leaving the text unchanged.
        return a_text.replace(a_text.find(a_old), a_old.size(), a_new);
    }

    const std::string m_source = readFile(SAMPLE_DIR + "/com_3.c");
    const std::string m_listing = readFile(SAMPLE + ".lst");
};

TEST_F(Proof, AllMembersOfTheSampleAreProved) {
    const Outcome proof = prove(m_source, m_listing);
    EXPECT_EQ(proof.status, 0) << proof.err;
    EXPECT_EQ(occurrences(proof.out, "proved  "), 13) << proof.out;
    EXPECT_THAT(proof.out, HasSubstr("proved     MEM[16+C_]   _O0_status\n"));
}

// Each row swaps one instruction for another, which keeps the offsets of the rest and so the
// branch targets. The ori of r0 with 0 does nothing and stands for a lost store; the last row adds
// a store that the source does not make.
TEST_F(Proof, MiscompiledListingsAreNotProved) {
    const struct {
        const char* right;
        const char* wrong;
        const char* cell;
    } cases[] = {{"addi r31,r0,2", "addi r31,r0,1", "MEM[16+C_]"},
                 {"bc 12,2", "bc 4,2", "MEM[44+C_]"},
                 {",24(r9)", ",8(r9)", "MEM[8+C_]"},
                 {"stw r10,48(r9)", "ori r0,r0,0", "MEM[48+C_]"},
                 {"addi r9,r0,1", "stw r10,52(r9)", "MEM[52+C_]"}};
    for (const auto& [right, wrong, cell] : cases) {
        const Outcome proof = prove(m_source, changed(m_listing, right, wrong));
        EXPECT_EQ(proof.status, 1) << wrong << proof.err;
        EXPECT_THAT(proof.out, HasSubstr(concat("NOT PROVED ", cell))) << wrong;
        // The error must stay with the cell it touches, so an unrelated one is still proved.
        EXPECT_THAT(proof.out, HasSubstr("proved     MEM[0+C_]")) << wrong;
        EXPECT_THAT(proof.out, EndsWith("/docs/assumptions.md\n")) << wrong;
    }
}

TEST_F(Proof, AComparedQuotientHidesNoInput) {
    // The listing differs only for an input of 1, of which a third is no integer.
    const Outcome proof =
        prove(sampleTypedef() +
                  "int f(_C_comunication_3 *_C_) { if (_C_->_I0_U_IN == 1) _C_->_I1_N_IN = 5; }",
              listingOf("lwz r4,0(r3); addi r5,r0,3; divw r5,r4,r5; cmpi 0,r5,0; bc 12,1,<f+20>;"
                        "cmpi 0,r4,1; bclr 4,2; addi r5,r0,6; stw r5,4(r3)"));
    // The branch at offset 16 goes to 20, the next instruction, so it only brings the quotient
    // into a condition. For an input of 1 the quotient is 0, the compare with 1 holds, and 6 is
    // stored where the source stores 5. A model that took the quotient times 3 to be the input
    // would rule this case out and prove the cell.
    EXPECT_THAT(proof.out, HasSubstr("NOT PROVED MEM[4+C_]"));
}

TEST_F(Proof, CompiledCodeIsProvedAndThatOfATwinIsNot) {
    // In these, $ stands for _C_->. The right code cannot be had for a row without options.
    const struct {
        // The twin is a near miss of the body, and cell is the member where they differ. With $a =
        // 1, for instance, $a / 2 > 0 is false but $a > 0 is true. Null options mark a row of
        // which only the twin is compiled.
        const char *body, *options, *twin, *cell;
    } cases[] = {
        {"if ($a / 2 > 0) $c = 1;", nullptr, "if ($a > 0) $c = 1;", "c"},
        {"$b = $a / 3 * 3;", nullptr, "$b = $a;", "b"},
        {"if ($a / $b >= 5) $c = 1;", "", "if ($a / $b > 5) $c = 1;", "c"},
        {"$c = $a / ($b / $c);", "", "$c = $a / $b / $c;", "c"},
        {"ctx *q; $c = $a;", "", "$c = $a; $mode = ON;", "mode"},
        {"register int s; s = $a ? 1 : 2; if ($b && s) $c = 1;", "", "$c = 1;", "c"},
        {"if ($a ? 1 : 2) $b = 1; if (($a ? 1 : 2) ? 0 : 1) $c = 1;", "", "$b = $c = 1;", "c"},
        {"if (($a ? 0 : 1) || ($a ? 1 : 0)) $c = 1;", "", "if ($a) $c = 1;", "c"},
        {"", "-O2", "$a = 0;", "a"},
        {"$x = $x + $y;", "", "$x = $x - $y;", "x"},
        {"if ($a == 7) $b = 1; $c = 1;", "-O2", "if ($a != 7) $b = 1; $c = 1;", "b"}};
    const auto source = [](const char* a_body) {
        return "typedef struct { int a, b, c; float x, y; enum { ON, OFF } mode; } ctx;"
               "void init(ctx *c); void com_3(register ctx *_C_) {" +
               std::regex_replace(a_body, std::regex("\\$"), "_C_->") + '}';
    };
    for (const auto& [body, options, twin, cell] : cases) {
        if (options) {
            // A failed build ends the test here; otherwise the proof could go on with the listing
            // of an earlier row.
            ASSERT_NO_FATAL_FAILURE(buildComponent(source(body), options));
            const Outcome proof = prove(source(body), readFile("component.lst"));
            EXPECT_EQ(proof.status, 0) << body << proof.out << proof.err;
            // There is one line for each of the members a, b, c, x, y and mode.
            EXPECT_EQ(occurrences(proof.out, "\n"), 6) << body << proof.out;
        }
        // This replaces the component's listing, while the source model below is still made from
        // the body.
        ASSERT_NO_FATAL_FAILURE(buildComponent(source(twin), options ? options : ""));
        const Outcome proof = prove(source(body), readFile("component.lst"));
        EXPECT_EQ(proof.status, 1) << twin << proof.err;
        // The member's name has to end the line, whichever cell it belongs to.
        EXPECT_THAT(proof.out, testing::ContainsRegex(concat("NOT PROVED [^ ]+ +", cell, '\n')))
            << twin;
    }
}

TEST_F(Proof, WithoutAVerdictNothingIsProved) {
    const auto expectNoVerdict = [](const Outcome& a_proof, const char* a_reason) {
        EXPECT_EQ(a_proof.status, 2);
        // Without a verdict not even a partial result may be printed, as it could be read as a
        // proof.
        EXPECT_EQ(a_proof.out, "");
        EXPECT_THAT(a_proof.err, HasSubstr(a_reason));
    };
    // The first checks use the two models that these runs leave behind. The later ones overwrite
    // one file at a time, so their order matters.
    ombrin(m_source);
    const std::string model = ombrix(m_listing).model;
    expectNoVerdict(check("--timeout 0"), "timed out");
    expectNoVerdict(check("--names missing f"), "missing");
    expectNoVerdict(shell("PATH=/nowhere \"" + SAMPLE_DIR + "/prove.py\" c_stdout0 a_stdout0"),
                    "cvc4 gave no answer");

    // Anything follows from contradictory assertions, so without this check each cell would count
    // as proved.
    writeFile("a_stdout0", changed(model, "%END-ASSERTS", "ASSERT r3=C_+4;\n%END-ASSERTS"));
    expectNoVerdict(check(), "contradict");
    writeFile("a_stdout0", changed(model, "%END-ASSERTS", "ASSERT undeclared;\n%END-ASSERTS"));
    expectNoVerdict(check(), "cvc4 failed");
    // The model is cut off just before the end mark of a section, as by a run that stopped
    // halfway.
    writeFile("a_stdout0", model.substr(0, model.find("%END-MAPPING")));
    expectNoVerdict(check(), "no complete section");
    ombrix(changed(m_listing, "addi r9,r0,1", "ori r9,r9,8"));
    expectNoVerdict(check(), "incomplete");
    ombrix(m_listing, "-ics");
    expectNoVerdict(check(), "target model is in the ICS dialect");
    // The target model is still in the ICS dialect from the run before, but the message has to
    // name the source model.
    ombrin(m_source, "-qmv");
    expectNoVerdict(check(), "source model is in the qmv dialect");
}

TEST_F(Proof, AComponentWithAnEmbeddedStructureAndAPointerIsProved) {
    // The local is named like one of the target's propositions, and must not be taken for it.
    const std::string source = R"(
        typedef struct { int low, high; } range;
        typedef struct { int count; int last; } history;
        typedef struct { int input; range limits; history *log; int output; } context;

        int com_3(register context *_C_) {
            register int p1 = _C_->input;
            if (p1 <= -1)
                p1 = -p1;
            if (p1 >= 100) {
                _C_->limits.high = p1;
                p1 = 100;
            }
            _C_->output = p1 - _C_->limits.low;
            _C_->log->count = _C_->log->count + 1;
            return 1;
        })";
    ASSERT_NO_FATAL_FAILURE(buildComponent(source));
    const std::string listing = readFile("component.lst");
    // The embedded structure lies within the context, at 4 and 8, and the pointer follows at 12.
    // The members behind it are reached through the loaded pointer, so their cells have a cell in
    // their address.
    EXPECT_EQ(prove(source, listing).out, "proved     MEM[0+C_]    input\n"
                                          "proved     MEM[4+C_]    limits.low\n"
                                          "proved     MEM[8+C_]    limits.high\n"
                                          "proved     MEM[12+C_]   log\n"
                                          "proved     MEM[0+MEM[12+C_]] log->count\n"
                                          "proved     MEM[4+MEM[12+C_]] log->last\n"
                                          "proved     MEM[16+C_]   output\n");
    EXPECT_THAT(prove(changed(source, "count + 1", "count + 2"), listing).out,
                HasSubstr("NOT PROVED MEM[0+MEM[12+C_]]"));
    // The two conditions differ only when p1 is 100. The output is then the same, as p1 is set to
    // 100 anyway, but only the listing writes limits.high.
    EXPECT_THAT(prove(changed(source, ">= 100", "> 100"), listing).out,
                HasSubstr("NOT PROVED MEM[8+C_]"));
}

} // namespace
