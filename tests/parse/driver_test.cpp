// The two command lines, and the whole of the files that the programs write.
#include "parse/c/driver.h"
#include "parse/listing/driver.h"
#include "tests/support/fixtures.h"

namespace {

// Frames a_text with two equal lines of a_stars stars. The text is not padded or cut to that
// width, so the stars and spaces at its ends must be given by the caller.
std::string banner(int a_stars, const std::string& a_text, char a_comment = '%') {
    const std::string frame = a_comment + repeated("*", a_stars) + '\n';
    return frame + a_comment + a_text + '\n' + frame;
}

std::string mappingBanners(char a_comment = '%') {
    return banner(35, "* READING DWARF INFO...           *", a_comment) +
           banner(35, "* MAPPING DONE.                   *", a_comment);
}

// Gives both programs real files under the short names c, lst and exe, so that a test can state a
// command line as one string and get back the status, both output streams and the model.
class Drivers : public InScratchDirectory {
protected:
    // The base SetUp has to run first, because the files below are created by relative names in
    // the directory that it prepares.
    void SetUp() override {
        InScratchDirectory::SetUp();
        writeFile("c", "int f(int x) { int y; }");
        writeFile("lst", listingOf("bclr"));
        std::filesystem::copy(SAMPLE, "exe");
    }

    // "-U -N" stands for the unit and function options of the sample.
    static Outcome command(const std::string& a_line) {
        // Words are split at white space, so an option's value cannot contain any. -U and -N each
        // become two words: "ombrix lst -U" yields ombrix, lst, -u and com_3.c. The line must not
        // be empty, since its first word selects the program.
        CommandLine words;
        std::istringstream line(a_line);
        for (std::string word; line >> word;) {
            if (word == "-U")
                words.insert(words.end(), {"-u", "com_3.c"});
            else if (word == "-N")
                words.insert(words.end(), {"-n", "com_3"});
            else
                words.push_back(word);
        }
        const bool source = words.front() == "ombrin";
        Outcome outcome = capture([&] { return source ? runOmbrin(words) : runOmbrix(words); });
        // Each program has its own output file, so the name follows from the program run. It is
        // read only after the run has ended; the next run of the same program replaces the file,
        // but this copy stays with the outcome.
        outcome.model = readFile(source ? "c_stdout0" : "a_stdout0");
        return outcome;
    }
};

TEST_F(Drivers, CommandLineErrorsLeaveNoFile) {
    const std::string source_usage = "ombrin: Usage: ombrix <concrete_system_file> -d "
                                     "<disasm_dump_file> -<output file format>: cvc | qmv | ics";
    const std::string usage =
        ": Usage: ombrix <disasembler of concrete_system_file> -d <binary_file>\n"
        "          -u < compilation unit name> -n <node name>\n"
        "          -<output file format>: cvc | qmv | ics";
    // The table also fixes which error comes first. With "lst -what -d none" the unsupported
    // option is reported before the missing file, while for "." as the listing the unreadable file
    // wins over -what. A directory is refused like a file that does not exist. When -d is repeated
    // the last one counts, so "-d exe -d none" fails on none. "-U -U -cvc" has enough words but no
    // node name, hence the separate message.
    const std::pair<const char*, std::string> cases[] = {
        {"ombrin", source_usage},
        {"ombrin c -U -N", source_usage},
        {"ombrin c -dump exe -U -n", source_usage},
        {"ombrin c -d c -U -N -dump exe", source_usage},
        {"ombrin c -dump exe -U -debug -N", source_usage},
        {"ombrin none -dump exe -U -N", "Cannot open concrete system file none"},
        {"ombrin . -dump exe -U -N", "Cannot open concrete system file ."},
        {"ombrin c -d none -cvc -dump none", "Cannot open dump file none"},
        {"ombrin c -dump . -U -N", "Cannot open executable file ."},
        {"ombrix lst -d exe -U -N", "ombrix" + usage},
        {"ombrix lst -d exe -U -N -d", "ombrix" + usage},
        {"ombrix . -d exe -U -N -what", "Cannot open concrete system file ."},
        {"ombrix lst -what -d none -U -N", "Error: Unsupported option: -what\n" + usage},
        {"ombrix lst -d exe -d none -U -N", "Cannot open executable file none"},
        {"ombrix lst -d exe -U -U -cvc", "Missing parameters \n" + usage}};
    for (const auto& [line, message] : cases) {
        const Outcome run = command(line);
        EXPECT_EQ(run.status, 1) << line;
        EXPECT_EQ(run.err, message + '\n') << line;
        // The arguments and inputs are checked before any output is opened. The cases share one
        // directory, so a file left behind by one would make the later ones fail as well.
        EXPECT_FALSE(std::filesystem::exists("c_stdout0") || std::filesystem::exists("a_stdout0"));
    }
}

TEST_F(Drivers, Options) {
    // Repeats options on purpose. Both unit names are echoed in the order given, and "Dump file"
    // and "executable file" show that -d and -dump are kept apart.
    const Outcome source = command("ombrin c -d c -ics -u x -U -N -qmv -dump exe -debug");
    EXPECT_THAT(source.out, StartsWith("LAST=0\nDump file = c\n Unit = x\n Unit = com_3.c\n"
                                       " Node = com_3\nexecutable file (dump) = exe\n---strtable"));
    // The lines ending in ")." and the % comments are the ics form, so for this program a -qmv
    // after -ics does not replace it.
    EXPECT_THAT(source.model, HasSubstr("%Print Declarations \nx: REAL).\nPx: REAL).\n%BEGIN-Q"));
    EXPECT_THAT(command("ombrin c -qmv -dump exe -U -N").model, HasSubstr("QUERY Px=x"));

    // Here the last of each repeated option wins: exe over c, and -cvc over -qmv.
    const Outcome target = command("ombrix lst -d c -d exe -qmv -U -N -debug -noif -cvc");
    EXPECT_EQ(target.status, 0);
    EXPECT_THAT(target.out, HasSubstr("\nDebug level full - printing all debug information\n"));
    // The second run names no dialect and must give the same text, so cvc is what this program
    // falls back to and -debug adds nothing to the model.
    EXPECT_EQ(target.model, command("ombrix lst -d exe -U -N -noif").model);
    // With -noif the mapping leaves out the line that equates r3 with C_, which the full model
    // contains.
    EXPECT_THAT(target.model, Not(HasSubstr("r3=C_")));
}

TEST_F(Drivers, TheSourceModelInEachDialect) {
    // One small program in each dialect. The same choice, pc1 ? 1 : x, is spelled
    // IF/THEN/ELSE/ENDIF for cvc, if/then/else/end inside check() for ics, and as three bare lines
    // for qmv, which also comments with # instead of %.
    const struct {
        const char* dialect;
        char comment;
        const char *condition, *query;
    } cases[] = {
        {"-cvc", '%', "( NOT x=0)", "QUERY Px= (IF (pc1) THEN \n1 ELSE \nx ENDIF) \n\n;\n"},
        {"-ics", '%', "(~x=0)", "check(Px= if pc1 then \n1 else \nx end \n\n).\n"},
        {"-qmv", '#', "(x=0)", "Px=pc1\n1\nx\n\n;\n"}};
    for (const auto& [dialect, c, condition, query] : cases)
        EXPECT_EQ(ombrin("int f(int x) { if (x) x = 1; }", dialect).model,
                  concat(banner(36, "* PARSING FIRST FILEin.c", c), mappingBanners(c), c,
                         "BEGIN-C-HEADER\npc1 : BOOLEAN;\nPpc1 : BOOLEAN;\n", c, "END-C-HEADER\n",
                         c, "BEGIN-OMBRIN-ASSERTS\nASSERT pc1=", condition, ";\n", c,
                         "END-OMBRIN-ASSERTS\n", c, "BEGIN-QUERIES \n", query,
                         banner(35, "* DONE PARSING. NOW PROCESSING... *", c),
                         banner(32, "* DONE PROCESSING. CLEANING... *", c),
                         banner(13, "* ALL DONE! *", c)));
}

TEST_F(Drivers, TheTargetModel) {
    // The program prints a condition twice, once inside the framed block and once after its end
    // line, so the text is repeated here too.
    const auto annotation = [](int a_id, const std::string& a_condition) {
        return concat("%------------------Annotation id ", a_id, '\n', a_condition,
                      "%------------------end print annotation \n", a_condition);
    };
    const std::string yes = "%c0true\n", no = "%c0false\n";
    std::string bits, frames, mapping;
    // Declares all 32 condition bits, each with its P twin. The two digits are made apart to keep
    // the leading zero: 7 gives cr07 and Pcr07.
    for (int i = 0; i < 32; ++i)
        bits += concat("cr", i / 10, i % 10, " : BOOLEAN;\nPcr", i / 10, i % 10, " : BOOLEAN;\n");
    for (int i = 0; i < 52; i += 4) {
        // The 13 words of the structure lie at offsets 0 to 48. A word that the listing does not
        // write gets a line saying that it is unchanged; offset 16 is the one it stores to, so its
        // value appears separately as a conditional. The mapping below still covers all 13.
        if (i != 16)
            frames += concat(" %FORM addVARS\nASSERT PMEM[", i, "+r3]=MEM[", i, "+r3];\n");
        mapping += concat("ASSERT MEM[", i, "+C_]=MEM[", i, "+r3];\nASSERT PMEM[", i, "+C_]=PMEM[",
                          i, "+r3];\n");
    }

    // The compare makes p1 stand for r3>5, and the branch jumps over the store when p1 holds. The
    // store at offset 8 therefore happens only under NOT p1, which gives PMEM[16+r3] the value r3
    // in that case and its old content otherwise.
    const Outcome run = ombrix(listingOf("cmpi 0,r3,5; bc 12,1,<f+12>; stw r3,16(r3); bclr 20,0"));
    // The registers are declared REAL, so a whole-number fact has to be spelled out for the
    // solver: the unequalities section states that r3>5 is the same as r3>=(5+1).
    EXPECT_EQ(
        run.model,
        annotation(0, yes) + mappingBanners() + banner(35, "* PARSING ASSEMBLY FILE in.lst") +
            "% Annotations  id01,2 \n" + yes + yes + annotation(0, yes) +
            "PPPPPPPPPPPPPP proposition index = 0(Pr3>5)PPPPPPPPPPPPPP \n" +
            annotation(4, "%c0= ~p1\n") + annotation(12, "%c0=  p1\n") +
            "% Annotations  id81,2 \n" + no + "%c0= ~p1\n" + annotation(8, "%c0= ~p1\n") +
            annotation(12, no) + banner(38, "* PARSING DONE. NOW PRINTING SYMBOLS *") +
            "%BEGIN-COMMON-HEADER\nMUL:[[REAL,REAL]->REAL];\nANDC:[[REAL,REAL]->REAL];\n"
            "CNTLZW:[REAL->REAL];\nSELECT_BIT:[[REAL,REAL]->REAL];\n"
            "BitArray:[[REAL,REAL,REAL,REAL,\n" +
            repeated(repeated(" ", 31) + "REAL,REAL,REAL,REAL,\n", 6) + repeated(" ", 31) +
            "REAL,REAL,REAL,REAL]->REAL];\nMEM:ARRAY REAL OF REAL;\nPMEM:ARRAY REAL OF REAL;\n" +
            bits +
            "p1 : BOOLEAN;\nPp1 : BOOLEAN;\nr3 :  REAL;\nPr3 :  REAL;\ntrue :  REAL;\n"
            "Ptrue :  REAL;\nC_ : REAL;\n%END-COMMON-HEADER\n"
            "%BEGIN-ASSERTS\n%---Target Transition \n" +
            banner(35, "* NOW PRINTING TRANSITION ....... *") + frames +
            "ASSERT PMEM[16+r3] = (IF ( NOT p1) THEN \nr3 ELSE \nMEM[16+r3] ENDIF) ;\n" +
            banner(35, "* NOW PRINTING PROPOSITIONS ..... *") +
            "%----------------Proposition Values \nASSERT p1=(r3>5);\n%END-ASSERTS\n" +
            banner(35, "* NOW PRINTING UNEQUALITIES ..... *") +
            "%BEGIN-UNEQUALITIES\nASSERT ((r3>5)=(r3>=(5+1)));\n%END-UNEQUALITIES\n" +
            banner(35, "* NOW PRINTING MAPPING........... *") + "%BEGIN-MAPPING\n" + mapping +
            "ASSERT r3=C_;\n%END-MAPPING\n" +
            banner(32, "* DONE PROCESSING. CLEANING-should be done... *") +
            banner(13, "* ALL DONE! *"));
    // Each of the four instructions is traced once, in listing order. The start of the output is
    // skipped by searching for the first such line, and substr throws if there is none.
    EXPECT_EQ(run.out.substr(run.out.find("\n\nTranslating")),
              "\n\nTranslating Opcode cmpi\n\n\nTranslating Opcode bc\n tn name =\n"
              "\n\nTranslating Opcode stw\nDEBUG From isSp : r3\n\n\nTranslating Opcode bclr\n"
              "=*=*=*=*=*=*=*=*=*= print all 1\ninserts 0\n");
    // A successful run of this program also writes to standard error, so an empty err is not a
    // sign of success; the status is.
    EXPECT_EQ(run.err, "AddAssertion here 1\nAAAAAA!!!!\n");
}

TEST_F(Drivers, TheTargetModelInTheOtherDialects) {
    // The return is conditional here and replaces the jump, yet the store is again reached only
    // under ~p1.
    const std::string listing = listingOf("cmpi 0,r3,5; bclr 12,1; stw r3,16(r3)");
    // Looks only for lines whose spelling depends on the dialect; the complete text is compared
    // for cvc above. Some lines, such as the MEM declaration and the proposition, keep the same
    // form under -ics.
    const Outcome ics = ombrix(listing, "-ics");
    for (const char* line :
         {"assert(PMEM[0+r3]=MEM[0+r3]).\n", "\nMEM:ARRAY", "\nASSERT p1=(r3>5);",
          "assert(PMEM[16+r3] = if ~p1 then \nr3 else \nMEM[16+r3] end ).\n",
          "assert(((r3>5)=(r3>=(5+1)))).\n", "assert(MEM[0+C_]=MEM[0+r3];\n"})
        EXPECT_THAT(ics.model, HasSubstr(line));
    const Outcome qmv = ombrix(listing, "-qmv");
    for (const char* line : {"\n% Annotations  id0", "\n#c0true\n", "\nPMEM[16+r3] =p1\nr3\n",
                             "#BEGIN-MAPPING\nMEM[0+C_]=MEM[0+r3];\n"})
        EXPECT_THAT(qmv.model, HasSubstr(line));
}

} // namespace
