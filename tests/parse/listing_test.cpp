// The form of a listing, and its errors.
#include "listing_grammar.h"
#include "tests/support/fixtures.h"

namespace {

using Listing = InScratchDirectory;

TEST_F(Listing, AcceptsEveryFormOfLine) {
    // The address, the brackets and the colon after the label vary from line to line, as do
    // blanks, a carriage return and surplus operands. The branch at f+8 skips the return at f+12,
    // so the store is reached.
    const Outcome run = ombrix("% a comment\n\n"
                               "00000100: <f>: addi r4,r0,010\n"
                               "10c f+4:\taddi r4, r4, -32 \r\n"
                               "ab: <f+8>: b f+16\n"
                               "ac: <f+12>: bclr\n"
                               "b0: <f+16>: stw r4,0(r3),1,2,3,4,5,6\n"
                               "b4: <f+20>: bl elsewhere\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // 010 is octal, and r0 as the base of addi reads as zero, so r4 becomes 8 and then 8+-32.
    EXPECT_EQ(run.valueOf("PMEM[0+r3]"), "(8+-32)");
}

TEST_F(Listing, ASyntaxErrorEndsTheRunBeforeAnySection) {
    // Each differs from an accepted listing in one detail, such as a leading blank, a missing
    // colon, a hexadecimal offset, capital hex digits in the address or a comma with no operand
    // after it. A listing without any instruction is an error too.
    for (const char* listing :
         {"", "% only this\n", " 0: <f>: bclr\n", "0: <f> bclr\n", "0: <f>: blr\n",
          "0: <f+0x14>: bclr\n", "0000011C: <f>: bclr\n", "0: <f>: add r3,r4,\n"}) {
        const Outcome run = ombrix(listing);
        EXPECT_EQ(run.status, 1) << listing;
        EXPECT_THAT(run.out, EndsWith("\nparse error \n")) << listing;
        EXPECT_THAT(run.model, EndsWith("\n"));
        EXPECT_THAT(run.model, Not(HasSubstr("BEGIN-")));
    }
}

TEST_F(Listing, AFaultyInstructionIsNamedByItsOffset) {
    const std::pair<const char*, const char*> cases[] = {
        {"add r3,r4", "too few"},
        {"stw", "too few"},
        {"bclr 12", "too few"},
        {"cmpi cr7,r3,0", "operand 1 must be a number"},
        {"cmpi 7,0,r3,0", "operand 3 must be a number"},
        {"b f", "operand 1 must be a number"},
        {"addi 3,r4,1", "operand 1 is a destination"},
        {"lwzu r4,4,5", "operand 3 is a destination"},
        {"cmpi 8,r3,0", "from 0 to 7"},
        {"cmpli 0,r3,-1", "operand 3 is out of range"},
        {"bc 12,32,<f+8>", "from 0 to 31"},
        {"rlwinm r3,r3,0,-1,31", "operand 4 is out of range"},
        {"addi r3,r3,2147483648", "out of range"},
        {"addis r3,r3,99999999999999999999", "out of range"},
        {"b <g+8>", "another function"},
        {"bc 12,2,g+8", "another function"},
        {"bclr\n0: <g+4>: bclr", "do not ascend"}};
    for (const auto& [instruction, fault] : cases) {
        // The mfspr in front takes offset 0, so the faulty instruction is at offset 4 and a
        // message that always named the first one would fail.
        const Outcome run = ombrix(listingOf(concat("mfspr r0,8; ", instruction)));
        EXPECT_EQ(run.status, 1) << instruction;
        EXPECT_THAT(run.err, testing::AllOf(HasSubstr("at offset 4 "), HasSubstr(fault)));
        EXPECT_THAT(run.model, Not(HasSubstr("BEGIN-")));
    }
    // A branch must lead forward. This one targets its own offset 0, and 0 > 0 is false, so the
    // run ends in the assertion; loops are excluded by the same rule.
    EXPECT_THAT(ombrix(listingOf("b <f>")).err, EndsWith("assertion `target_id > id'\n"));
    // Ten operands exceed the fixed limit, and this is checked even for a bl, whose operands may
    // otherwise be anything.
    EXPECT_THAT(ombrix(listingOf("bl 1,2,3,4,5,6,7,8,9,10")).err,
                EndsWith("assertion `m_operands_count < MAX_OPERANDS'\n"));
}

TEST(ListingScanning, InputCanBeSkipped) {
    std::istringstream input("up to; 12");
    ListingScanner scanner(input);
    // After the three skips the scanner must still return 12 as one number, so the last skip may
    // stop at the 2 but must not swallow the 1 before it.
    scanner.ReadUntil(';');
    scanner.ReadWUntil(' ');
    scanner.ReadWUntil('2');
    ListingValue value{};
    EXPECT_EQ(scanner.nextToken(value), NUM);
    EXPECT_EQ(value.val, 12);
}

} // namespace
