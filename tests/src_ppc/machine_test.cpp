// The exact formulas that instructions make. Whether they are right is judged by the emulator, in
// the test of random listings.
#include "formula/builders.h"
#include "src_ppc/older_machine.h"
#include "src_ppc/raw_transition.h"
#include "src_ppc/rotate_and_mask.h"
#include "tests/support/fixtures.h"

namespace {

class Instructions : public InRun {
protected:
    // Instructions are separated by semicolons and lie 4 bytes apart from offset 0, which is how
    // the branch targets in the cases are counted.
    Outcome run(const std::string& a_instructions) { return ombrix(listingOf(a_instructions)); }

    // Each case leaves its result in r4.
    void expectResults(std::initializer_list<std::pair<const char*, std::string>> a_cases) {
        for (const auto& [instructions, value] : a_cases) {
            // The added store makes r4 the next value of the first context word. Where a case
            // returns before reaching it, the word keeps its old value, so "bclr 20,lt" yields
            // MEM[0+r3].
            const Outcome outcome = run(concat(instructions, "; stw r4,0(r3)"));
            EXPECT_EQ(outcome.status, 0) << instructions << outcome.err;
            EXPECT_EQ(outcome.valueOf("PMEM[0+r3]"), value) << instructions;
        }
    }
};

TEST_F(Instructions, Arithmetic) {
    // As a base, r0 reads as zero, so "addi r5,r0,7" is plain 7. For addis, 65535 is the 16-bit -1
    // and shifted left by 16 gives -65536, while 65536 and 4294901760 are taken as already
    // shifted. The last case shows instructions that must leave r4 alone.
    expectResults(
        {{"addi r5,r0,7; addi r5,r5,0; addi r4,r5,-1", "(7+-1)"},
         {"addis r4,r0,65535", "-65536"},
         {"addis r4,r5,-32768", "(r5+-2147483648)"},
         {"addis r4,r5,65536", "(r5+65536)"},
         {"addis r4,r0,4294901760", "-65536"},
         {"subf r4,r5,r6; divw r4,r4,r7", "((r6-r5)/r7)"},
         {"mulli r4,r5,3; mullw r4,r4,r6", "(MUL((r5*3),r6))"},
         {"fsubs f1,f2,f3; fmuls f1,f1,f2; fadds r4,f1,f4", "((MUL((f2-f3),f2))+f4)"},
         {"neg r4,5; andc r4,r4,r5; cntlzw r4,r4", "CNTLZW((ANDC((-5),r5)))"},
         {"or r6,r5,r5; ori r4,r6,0; ori r0,r0,0", "r5"},
         {"mfspr r4,8; mtspr 8,r4; stmw r4,8(r1); lmw r4,8(r1); bl <g>; bl <g+8>; bl <f>", "r4"}});
}

TEST_F(Instructions, Compares) {
    // Compare field 1 covers condition bits 4 to 7 and field 5 starts at bit 20. Each bclr tests
    // one bit, so the propositions p1 to p5 expose the bits one at a time.
    const Outcome outcome = run("cmpli 1,r4,9; bclr 12,4; bclr 12,5; bclr 12,6; bclr 12,7;"
                                "fcmpu 5,f1,f2; bclr 12,20");
    // The compare is unsigned but the model's numbers are signed, so a negative r4 counts as
    // large: -1 is 4294967295, which fails p1 and satisfies p2.
    EXPECT_EQ(outcome.valueOf("p1"), "((r4>=0)&(r4<9))");
    EXPECT_EQ(outcome.valueOf("p2"), "((-1>=r4)|(r4>9))");
    EXPECT_EQ(outcome.valueOf("p3"), "(r4=9)");
    EXPECT_EQ(outcome.valueOf("p4"), "cr07");
    // The second compare runs only if none of the four returns was taken; otherwise bit 20 keeps
    // its earlier value cr20.
    EXPECT_EQ(outcome.valueOf("p5"), "IF((((~p1&~p2)&~p3)&~p4),(f1<f2),cr20)");
    EXPECT_THAT(outcome.model, HasSubstr("\n% EXpression of cmpi 5Pf1PPPP"));
    EXPECT_EQ(occurrences(outcome.section("UNEQUALITIES"), "ASSERT"), 4);
    EXPECT_THAT(outcome.section("UNEQUALITIES"), Not(HasSubstr("f1")));
}

TEST_F(Instructions, RotateAndMask) {
    // These are idioms for turning a condition into 0 or 1. Field 5's equal bit is 4*5+2 = 22, and
    // rotating left by 23 brings it to bit 31. A leading-zero count shifted right by 5 is 1 only
    // for the count 32, that is for zero. The sign bit of -r5 & ~r5 is set only for a positive r5.
    // A bit kept elsewhere is multiplied by its weight, 2 for bit 30 and -2147483648 for bit 0.
    expectResults(
        {{"cmpi 5,r7,1; mfcr r4; rlwinm r4,r4,23,31,31", "IF((r7=1),1,0)"},
         {"cntlzw r4,r7; rlwinm r4,r4,27,5,31; rlwinm r4,r4,0,31,31", "IF((r7=0),1,0)"},
         {"cntlzw r4,r7; rlwinm r4,r4,27,5,31; rlwinm r4,r4,1,31,31",
          "IF((r7=0),(SELECT_BIT(1,0)),(SELECT_BIT(0,0)))"},
         {"neg r0,r5; andc r0,r0,r5; rlwinm r4,r0,1,31,31", "IF((r5>0),1,0)"},
         {"andc r0,r6,r5; rlwinm r4,r0,1,31,31", "(SELECT_BIT((ANDC(r6,r5)),0))"},
         {"bc 12,2,<f+8>; addi r4,r0,1; rlwinm r4,r4,0,31,31", "IF(~p1,1,(SELECT_BIT(r4,31)))"},
         {"addi r4,r0,-3; bc 12,2,<f+12>; addi r4,r0,2; rlwinm r4,r4,0,31,31", "IF(~p1,0,1)"},
         {"mfcr r4; rlwinm r4,r4,31,30,30", "(IF(cr29,1,0)*2)"},
         {"rlwinm r4,r5,3,0,0", "((SELECT_BIT(r5,3))*-2147483648)"},
         {"rlwinm r4,r5,0,16,31", "(SELECT_BIT(r5,16))"},
         {"bc 12,2,<f+8>; cntlzw r5,r7; rlwinm r4,r5,27,5,31; add r4,r4,r5",
          "(IF(~p1,IF((r7=0),1,0),(SELECT_BIT(r5,5)))+IF(~p1,CNTLZW(r7),r5))"}});
    EXPECT_THAT(run("mfcr r4; stw r4,0(r3)").valueOf("PMEM[0+r3]"),
                StartsWith("BitArray(IF(cr00,1,0),IF(cr01,1,0),"));
}

TEST_F(Instructions, RewritingAConditionalTracesEachLevel) {
    const std::string call =
        "%in rotateAndMask\n%rotation amount = 2\n%from_idx = 31\n%to_idx = 31\n";
    const std::string copy = " %copy expression\n";
    const Formula x = variable("x");
    const Formula held = ifThenElse(variable("p"), ifThenElse(variable("q"), x, x), x);
    // There are five calls: the outer conditional, the inner one and the three leaves x. Each of
    // the two conditionals is copied before its branches are visited.
    EXPECT_EQ(written([&] { rotateAndMask(31, 31, 2, Formula(held)); }),
              call + copy + call + copy + call + call + call);
    // The caller still holds this formula, so the rewriting must leave it unchanged.
    EXPECT_EQ(compact(text(held)), "IF(p,IF(q,x,x),x)");
    // A temporary has no other holder, so the conditional is visited with its two branches and no
    // copy is reported.
    EXPECT_EQ(written([&] { rotateAndMask(31, 31, 2, truthValue(x)); }), call + call + call);

    // Each copy of a comparison has a side assertion of its own.
    const Outcome copied = run("neg r6,r5; andc r6,r6,r5; rlwinm r6,r6,1,31,31; bc 4,21,<f+20>;"
                               "add r6,r6,r4; rlwinm r6,r6,27,5,31; fcmpu 5,r6,r4");
    // The branch to f+20 skips the addition, so where the paths meet r6 contains r5>0 twice, once
    // alone and once inside the sum with r4.
    EXPECT_EQ(copied.section("UNEQUALITIES"), repeated("ASSERT ((r5>0)=(r5>=(0+1)));\n", 2));
}

TEST_F(Instructions, LoadsAndStores) {
    // An address through a copied register must match the one through r3: r9 equal to r3 on one
    // path only makes a store conditional, and equal on both paths makes it plain. The update
    // forms also leave the new address in the base, hence r4+8.
    expectResults(
        {{"stw r5,8(r1); stw r6,-8(r1); stwu r1,-8(r1); lwz r4,8(r1)", "r5"},
         {"stwu r1,-8(r1); stw r5,-4(r1); lwz r4,-8(r1)", "STACKminus8"},
         {"stw r5,-4(r13); lwz r4,-8(r13)", "MEM[-8+r13]"},
         {"lwz r9,48(r3); lfs r4,4(r9)", "MEM[4+MEM[48+r3]]"},
         {"addi r9,r0,100; lwz r4,4(r9)", "MEM[4+100]"},
         {"addis r9,r0,1; lwz r4,-8(r9)", "MEM[-8+65536]"},
         {"or r0,r3,r3; lwz r4,4(r0)", "MEM[4+0]"},
         {"lwzu r5,8(r4)", "(r4+8)"},
         {"stwu r5,8(r4)", "(8+r4)"},
         {"bc 4,2,<f+8>; or r9,r3,r3; lwz r4,4(r9)", "IF(p1,MEM[4+r3],MEM[4+r9])"},
         {"bc 4,2,<f+8>; or r9,r3,r3; stfs f1,4(r9); lwz r4,4(r3)", "IF(p1,f1,MEM[4+r3])"},
         {"or r9,r3,r3; bc 4,2,<f+16>; or r9,r8,r8; or r9,r3,r3; stw r5,4(r9);"
          "lwz r4,4(r3)",
          "r5"}});
    // The debugging output is compared literally, so a change to the trace breaks this test. The
    // two loads show both routes: r3 is an ordinary base, while r1 leads to the stack variable
    // STACK8.
    EXPECT_THAT(run("lfs f1,4(r3); lwz r4,8(r1)").out,
                HasSubstr("Operand1=f1\nOperand2=4\nOperand3=r3\n"
                          "Operand111=f1\nOperand2=4\nOperand3=r3\n"
                          "DEBUG From isSp : r3\nType of expression is 2\n"
                          "\n\nTranslating Opcode lwz\nOperand111=r4\nOperand2=8\nOperand3=r1\n"
                          "DEBUG From isSp : r1\nFrom StackVar \nstack variable name isSTACK8\n"));
}

TEST_F(Instructions, Branches) {
    // A result under ~p1 belongs to the path that falls through a branch taken on p1. The low bit
    // of 13 and 5 is only a prediction hint, so they act as 12 and 4. A target between two
    // instructions, f+6, joins at the next one, f+8, and a target past the end, f+400, acts as a
    // return.
    expectResults({{"bc 12,2,<f+8>; addi r4,r0,1", "IF(~p1,1,r4)"},
                   {"bc 4,2,<f+12>; bc 12,0,<f+12>; addi r4,r0,1", "IF((p1&~p2),1,r4)"},
                   {"bc 20,0,<f+8>; addi r4,r0,1", "r4"},
                   {"bclr 4,2", "IF(p1,r4,MEM[0+r3])"},
                   {"bc 13,2,<f+8>; addi r4,r0,1", "IF(~p1,1,r4)"},
                   {"bclr 5,2", "IF(p1,r4,MEM[0+r3])"},
                   {"bclr 20,lt", "MEM[0+r3]"},
                   {"bc 12,2,<f+8>; bclr; bl <g>; addi r4,r0,1", "IF(p1,1,MEM[0+r3])"},
                   {"bc 12,2,<f+6>; addi r4,r0,1; addi r4,r4,2", "(IF(~p1,1,r4)+2)"},
                   {"bc 12,2,<f+400>", "IF(~p1,r4,MEM[0+r3])"}});
}

TEST_F(Instructions, AnEffectThatTheModelLacksFailsTheRunIfItCanBeReached) {
    // r9 holds a sum, and r8 holds one where p1 holds.
    const std::string before = "addi r9,r3,8; bc 4,2,<f+12>; or r8,r9,r9; ";
    const std::string last_line = "%INCOMPLETE MODEL: it lacks the effect of an instruction\n";
    // An empty message matches any output, so those cases rest on the status and the reported
    // offset.
    const std::pair<const char*, const char*> cases[] = {
        {"bc 12,2,<f+4>", "CRASH - back branch 16\n"},
        {"bc 16,0,<f+40>", ""},
        {"bclr 18,0", ""},
        {"bl <f+24>", "the middle of the function"},
        {"ori r4,r4,1", " Unsupported Opcode ori\n"},
        {"or r4,r5,r6", ""},
        {"stw r4,4(r9)", "ERROR:  Currently is not supported!!\n"},
        {"lwz r4,4(r9)", "ERROR : Currently is not supported!!\n"},
        {"lwz r4,4(r8)", "Type of expression is 5\n"},
        {"stmw r30,0(r3)", ""}};
    for (const auto& [instruction, message] : cases) {
        // The call to g fills offset 12 here and the return fills it below, so both runs test the
        // same instruction at the same offset, and only its reachability differs.
        const Outcome reached = run(concat(before, "bl <g>; ", instruction));
        EXPECT_EQ(reached.status, 1) << instruction;
        EXPECT_THAT(reached.out + reached.err, HasSubstr(message));
        EXPECT_EQ(occurrences(reached.err, "at offset 16 "), 1) << instruction;
        // The model is still written to its end, with the warning as its last line.
        EXPECT_THAT(reached.model, EndsWith("ALL DONE! *\n%*************\n" + last_line));
        const Outcome unreached = run(concat(before, "bclr; ", instruction));
        EXPECT_EQ(unreached.status, 0) << instruction;
        EXPECT_THAT(unreached.model, Not(HasSubstr(last_line)));
    }
    // The code after the return at offset 4 is reached by the jump to f+8, so its back branch
    // counts.
    EXPECT_EQ(run("b <f+8>; bclr; bc 12,2,<f+4>").status, 1);
}

TEST_F(Instructions, TheOlderTranslatorKnowsLess) {
    OlderMachine machine;
    RawTransition collector(machine);
    long offset = 0;
    // The collector expects the offset first, then the operation, then its operands, and
    // endOperation completes the instruction.
    const auto translate = [&](TOP a_operation, const char* a_register, long a_displacement) {
        collector.addOperand(parse_symbol_table->addTN(offset += 4));
        collector.addOperation(a_operation);
        collector.addOperand(parse_symbol_table->addTN(TN_SYM_REG, a_register));
        collector.addOperand(parse_symbol_table->addTN(a_displacement));
        collector.addOperand(parse_symbol_table->addTN(TN_SYM_REG, "r3"));
        collector.endOperation();
    };
    const Outcome outcome = during([&] {
        machine.init(parse_symbol_table.get());
        translate(TOP::lwz, "r4", -4);
        translate(TOP::neg, "r4", 0);
        translate(TOP::stw, "r4", 8);
    });
    // The load puts oldSP in r4, the unsupported neg is reported but leaves r4 as it was, and the
    // store then carries oldSP to MEMORY8.
    EXPECT_EQ(text(collector.getTransition().getExp("MEMORY8")), "oldSP");
    EXPECT_EQ(outcome.err, " Unsupported Opcode neg\n");
    EXPECT_THAT(outcome.model, Not(HasSubstr("Annotation id")));
}

} // namespace
