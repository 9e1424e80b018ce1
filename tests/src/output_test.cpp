// The dialects and the output file.
#include "tests/support/fixtures.h"

#include <sys/stat.h>

namespace {

using Output = InRun;

TEST_F(Output, FilesAreNumberedTruncatedAndWritableByTheGroup) {
    // A zero mask lets the permissions requested by the program reach the file unreduced. The mask
    // belongs to the whole process, so it is put back before the checks.
    const mode_t mask = umask(0);
    // The old text is longer than the new one, so any failure to truncate would leave a tail
    // behind.
    writeFile("model0", "the text of an earlier run");
    setOutFile("model");
    getOutFile() << "new";
    resetOutFile();
    closeOutFile();
    umask(mask);
    EXPECT_EQ(readFile("model0"), "new");
    EXPECT_EQ(std::filesystem::status("stdout.ia64.1").permissions(), std::filesystem::perms{0664});
}

TEST_F(Output, AFailureKeepsWhatWasWritten) {
    // `checkLimit` ends the run with status 1 and a message, and the text written before it must
    // still reach the file.
    const Outcome failed = during([] {
        getOutFile() << "so far";
        checkLimit(false, "a < b");
    });
    EXPECT_EQ(failed.status, 1);
    EXPECT_THAT(failed.err,
                testing::MatchesRegex("output_test.cpp:[0-9]+: failed assertion `a < b'\n"));
    EXPECT_EQ(failed.model, "so far");

    EXPECT_DEATH(during([] {
                     getOutFile() << "up to the assertion";
                     assertThat(false, "false");
                 }),
                 "");
    // The process that wrote this has died, so its text can only be read back from the file.
    EXPECT_EQ(readFile("written/1"), "up to the assertion");
    EXPECT_DEATH(getOutFile(), "failed assertion `m_out_file.is_open\\(\\)'");
}

TEST_F(Output, ConjoiningChangesOnlyCvc) {
    // From here CVC assertions open with `AND` and end with nothing, until `putAssertStr` restores
    // the usual form. ICS keeps its own words meanwhile.
    putAndStr();
    EXPECT_EQ(concat(assertStr(), endStr()), "AND  ");
    setOutFormat(ICS);
    EXPECT_EQ(concat(assertStr(), endStr()), "assert().");
    setOutFormat(CVC);
    putAssertStr();
    EXPECT_EQ(concat(assertStr(), endStr()), "ASSERT ;");
}

TEST_F(Output, PairsAndBanners) {
    // Kind `I` relates the plain names and `O` the primed ones, with the alternative that the
    // source value has not changed.
    EXPECT_EQ(written([] { printPair("a", "b", 'I'); }), "( sa= tb)\n");
    EXPECT_EQ(written([] { printPair("a", "b", 'O'); }), "(( Psa= Ptb)\n| ( Psa=sa))\n");
    EXPECT_EQ(written([] { printPairofArrays("a", "b", "i", "j", 'P'); }),
              "(( Psa[ Psi]= Ptb[ Ptj])\n)");
    // The line break in the text becomes a question mark, so the rest cannot leave the comment and
    // be read as an assertion.
    EXPECT_EQ(written([] { printBanner(2, "x\nASSERT FALSE;"); }), "%**\n%x?ASSERT FALSE;\n%**\n");
}

} // namespace
