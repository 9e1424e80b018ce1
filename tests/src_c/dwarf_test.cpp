// The debug-information reader, on executables laid out byte by byte and on compiled ones.
#include "src_c/dwarf/dwarf_debug.h"
#include "tests/support/fixtures.h"

#include <random>

namespace {

using namespace std::string_literals;

// Writes the low 16 bits with the high byte first, and the cast drops whatever lies above.
std::string half(std::size_t a_value) {
    return {static_cast<char>(a_value >> 8), static_cast<char>(a_value)};
}

// Each `half` keeps 16 bits, so the value must fit in 32.
std::string word(std::size_t a_value) {
    return half(a_value >> 16) + half(a_value);
}

// clang-format off
// The unit u, with  int g(void);  int f(T *p);  typedef struct { int a; T *next; } T;
const std::string DEBUG =
    // position  length     tag        sibling                name
    /*   0 */    word(16) + half(17) + half(0x12) + word(187) + "\x00\x38u\0"s +
    /*  16 */    word(16) + half(6)  + half(0x12) + word(32)  + "\x00\x38g\0"s +
    /*  32 */    word(16) + half(6)  + half(0x12) + word(77)  + "\x00\x38""f\0"s +
    /*  48 */    word(25) + half(5)  + half(0x12) + word(73)  + "\x00\x38p\0"s +
    /*  64 */        half(0x83) + half(5) + '\x01' + word(77) +
    /*  73 */    word(4) +
    /*  77 */    word(22) + half(22) + half(0x12) + word(99)  + "\x00\x38T\0"s +
    /*  93 */        half(0x72) + word(99) +
    /*  99 */    word(12) + half(19) + half(0x12) + word(183) +
    /* 111 */    word(30) + half(13) + half(0x12) + word(141) + "\x00\x38""a\0"s +
    /* 127 */        half(0x55) + half(7) +
    /* 131 */        half(0x23) + half(6) + '\x04' + word(0) + '\x07' +
    /* 141 */    word(38) + half(13) + half(0x12) + word(179) + "\x00\x38next\0"s +
    /* 160 */        half(0x83) + half(5) + '\x01' + word(77) +
    /* 169 */        half(0x23) + half(6) + '\x04' + word(4) + '\x07' +
    /* 179 */    word(4) + word(4);
// clang-format on

// The file header, the three section headers, the names, and the section.
std::string executable(const std::string& a_debug) {
    // A section header is 40 bytes: the name's position, 12 bytes left zero, the offset, the size,
    // and 16 more zeros.
    const auto section = [](std::size_t a_name, std::size_t a_offset, std::size_t a_size) {
        return word(a_name) + std::string(12, '\0') + word(a_offset) + word(a_size) +
               std::string(16, '\0');
    };
    // The file header takes 52 bytes and the three section headers 3*40, so the names start at
    // 172. They are 17 bytes long, which puts the debug section at 189. The third header is called
    // `.debug_x` and must not be mistaken for `.debug`.
    return "\177ELF\1\2\1" + std::string(25, '\0') + word(52) + std::string(12, '\0') + half(3) +
           half(0) + section(0, 172, 17) + section(1, 189, a_debug.size()) + section(8, 0, 9) +
           "\0.debug\0.debug_x\0"s + a_debug;
}

// Overwrites bytes without moving the others, so the positions and lengths elsewhere stay valid as
// long as the patch ends within the text.
std::string patched(std::string a_bytes, std::size_t a_position, const std::string& a_patch) {
    return a_bytes.replace(a_position, a_patch.size(), a_patch);
}

// Runs the reader on bytes held in memory and reduces its output to the list of source cells, so a
// test can state the cells it expects as one line. `map` reads the file, emits the members of one
// function's parameters and prints the trace, in that order. `mapCompiled` does the same for a
// structure that the compiler laid out.
class Dwarf : public InRun {
protected:
    // The model holds the source cells, after a check that each is paired with its target cell.
    static Outcome map(const std::string& a_file, const char* a_function = "f",
                       const char* a_unit = "u") {
        Outcome outcome = during([&] {
            std::istringstream file(a_file);
            dwarf_debug debug;
            debug.readDwarf(file);
            debug.outMembers(a_function, a_unit);
            debug.print();
        });
        // Takes the raw model out and leaves it empty, to be filled again with the bare cell
        // names.
        std::istringstream lines(std::exchange(outcome.model, ""));
        // The assertions come in pairs, the plain one and then the primed one, so two lines are
        // read per round.
        for (std::string now, next; std::getline(lines, now) && std::getline(lines, next);) {
            // 7 is the length of `ASSERT ` with its blank, so this keeps the text up to the equals
            // sign.
            const std::string source = now.substr(7, now.find('=') - 7);
            // The two sides differ only in the base: `MEM[0+MEM[4+C_]]` must be paired with
            // `MEM[0+MEM[4+r3]]`.
            const std::string target = std::string(source).replace(source.find("C_"), 2, "r3");
            EXPECT_EQ(now + next, concat("ASSERT ", source, '=', target, ";ASSERT P", source, "=P",
                                         target, ';'));
            outcome.model += source + ' ';
        }
        return outcome;
    }

    Outcome mapCompiled(const std::string& a_types) {
        buildComponent(a_types + " int com_3(T *_C_) { return 0; }");
        return map(readFile(m_executable), "com_3", "com_3.c");
    }

    // Damage can leave a file that still reads well, so success is accepted. A failure must have
    // status 1 and say why.
    static void expectCleanEnd(const Outcome& a_outcome) {
        EXPECT_TRUE(a_outcome.status == 0 || (a_outcome.status == 1 && !a_outcome.err.empty()));
    }
};

TEST_F(Dwarf, MapsAHandMadeExecutable) {
    // The member `next` points back to `T`, so its own cell is listed but the structure is not
    // entered again.
    const Outcome outcome = map(executable(DEBUG));
    EXPECT_EQ(outcome.model, "MEM[0+C_] MEM[4+C_] ");
    EXPECT_EQ(outcome.out, "---strtable malloc of 17\nEntry=0\n"
                           "GetSize(entry)=16, while PREFIX SIZE is6\n"
                           "DWARFSize=187 m_debug_table size=0, together 187\n"
                           "We are here and this is good, TAG_compile_unit is 17, "
                           "getTag(entry)=17\nTAG_unit\nSTR=u, while name=u\n");
    EXPECT_TRUE(parse_symbol_table->isIn("MEM[4+C_]") && parse_symbol_table->isIn("MEM[4+r3]"));

    // Position 179 holds the entry that ends the member list. Length 7 must end it just as 4 does,
    // both being too short for a real entry.
    EXPECT_EQ(map(executable(patched(DEBUG, 179, word(7)))).model, outcome.model);

    // The function `g` has no parameters, which is no error: nothing is mapped and the status is
    // 0.
    const Outcome childless = map(executable(DEBUG), "g");
    EXPECT_EQ(childless.status, 0);
    EXPECT_EQ(childless.model + childless.err, "");
}

TEST_F(Dwarf, MapsCompiledStructures) {
    std::string sample_cells;
    // The sample's context has thirteen fields of 4 bytes, so the last cell is at 48.
    for (int offset = 0; offset < 52; offset += 4)
        sample_cells += concat("MEM[", offset, "+C_] ");
    EXPECT_EQ(map(readFile(SAMPLE), "com_3", "com_3.c").model, sample_cells);

    // A pointer to another structure gives its own cell and then those it points to, separately
    // for `p` and `q`. A pointer to the enclosing structure is not followed. Arrays, unions and
    // empty structures give no cells but take up their space, so `c` comes at 8+4+0=12.
    const std::pair<const char*, const char*> cases[] = {
        {"typedef int T;", "C_ "},
        {"typedef struct { int a; } S; typedef struct { char c; S *p; S *q; } T;",
         "MEM[0+C_] MEM[4+C_] MEM[0+MEM[4+C_]] MEM[8+C_] MEM[0+MEM[8+C_]] "},
        {"typedef struct node { int v; struct node *next; } T;", "MEM[0+C_] MEM[4+C_] "},
        {"typedef struct {} E; typedef struct { int a[2]; union { int u; } b; E e; int *c; } T;",
         "MEM[12+C_] "}};
    for (const auto& [types, cells] : cases)
        EXPECT_EQ(mapCompiled(types).model, cells) << types;

    // Members of an embedded structure add its offset to their own, so `y` is at 8+4=12.
    const Outcome embedded =
        mapCompiled("typedef struct { int x, y; } S; typedef struct { int a, b; S s; } T;");
    EXPECT_EQ(embedded.model, "MEM[0+C_] MEM[4+C_] MEM[8+C_] MEM[12+C_] ");
    EXPECT_THAT(embedded.out, EndsWith(" PREV C NAME=MEM[8+C_] +offset 4, we get MEM[12+C_]\n"));
}

TEST_F(Dwarf, GivesUpOnAStructureOfBillionsOfCells) {
    // Each structure holds two pointers to the one before, so the cells double at each level, to
    // 2^40 and more, although the compiled types stay tiny.
    std::string types = "typedef struct { int a; } S0;";
    for (int i = 0; i < 40; ++i)
        types += concat("typedef struct { S", i, " *l, *r; } S", i + 1, ';');
    const Outcome outcome = mapCompiled(types + "typedef S40 T;");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasSubstr("too large"));
}

TEST_F(Dwarf, ReportsEachFaultInOneLine) {
    // Patches by position within the debug section, as marked in `DEBUG`. The cases that patch
    // `file` count from the start of the whole file instead.
    const auto with = [](std::size_t a_position, const std::string& a_patch) {
        return map(executable(patched(DEBUG, a_position, a_patch)));
    };
    const std::string file = executable(DEBUG);
    // In the file, 50 is the index of the names section, 112 the size of `.debug`, 174 the `d` of
    // its name and 188 the last name's closing zero. In the section, 24 makes the sibling of `g`
    // be `g` itself, 69 redirects the type of `p`, 95 makes `T` its own type, and 136 is the
    // offset of member `a`.
    const std::pair<Outcome, const char*> cases[] = {
        {map(file, "f", "v"), " compilation entry v does not exits"},
        {map(file, "h"), "ERROR - no subroutine h in compilation unit"},
        {map(patched(file, 174, "D")), " compilation entry u does not exits"},
        {map(patched(file, 50, half(3))), "no table of section names"},
        {map(patched(file, 112, word(0xffffffff))), "beyond the end of the file"},
        {map(patched(file, 188, "y")), "name does not end"},
        {with(0, word(188)), "an entry reaches beyond"},
        {with(12, half(0x48)), " no such attribute"},
        {with(15, "v"), "an attribute reaches beyond"},
        {with(22, half(0x1f)), " wrong attribute size"},
        {with(22, half(0x16)), " No sibiling entry exits"},
        {with(24, word(16)), "does not advance"},
        {with(64, half(0x63)), "ERROR - attribute does not exists"},
        {with(66, half(4)), "failed assertion `length2==5'"},
        {with(68, "\x02"), "failed assertion `*attp==MOD_pointer_to'"},
        {with(69, word(99)), " ERROR - expects user define type"},
        {with(69, word(5000)), "outside its entry or section"},
        {with(93, half(0xb6)), "No AT_user_Def_Type attribute in T"},
        {with(95, word(77)), "a type contains itself"},
        {with(131, half(0xa3)), "ERROR - no location attribute"},
        {with(136, word(0xffffffff)), "offset is too large"}};
    for (const auto& [outcome, message] : cases) {
        EXPECT_EQ(outcome.status, 1) << message;
        EXPECT_THAT(outcome.err, HasSubstr(message));
        // One line break means one message: the reader has to stop at the first fault.
        EXPECT_EQ(occurrences(outcome.err, "\n"), 1) << outcome.err;
    }
}

TEST_F(Dwarf, SurvivesEveryTruncationAndRandomDamage) {
    const std::string file = executable(DEBUG);
    // The debug section ends the file, so any cut leaves its recorded size reaching past the end
    // and must fail.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_EQ(map(file.substr(0, size)).status, 1) << size;
    // Here the headers are built for the shortened section, so the sizes agree and the reader gets
    // as far as the incomplete entries.
    for (std::size_t size = 0; size < DEBUG.size(); ++size)
        expectCleanEnd(map(executable(DEBUG.substr(0, size))));

    // The fixed seed makes each run try the same damage, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string damaged = file;
        // Changes one to three bytes. A new byte may equal the old one, so a round can leave the
        // file intact and succeed.
        for (int change = 0; change <= round % 3; ++change) {
            const std::size_t position = random() % damaged.size();
            damaged[position] = static_cast<char>(random());
        }
        expectCleanEnd(map(damaged));
    }
}

} // namespace
