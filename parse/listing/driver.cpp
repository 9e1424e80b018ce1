/*
 * Runs the program from the command line to the finished model. The options select the dialect and
 * the debug information, the listing is parsed into a single block, and then the symbols,
 * transition, propositions, unequalities and mapping are printed in that order. The parts share
 * the symbol table, the assertion collection and the output file, so their order matters.
 */
#include "parse/listing/driver.h"

#include "formula/assertion.h"
#include "formula/cell_name.h"
#include "misc/failure.h"
#include "parse/common/context.h"
#include "parse/listing/actions.h"
#include "src_ppc/target_propositions.h"

#include <iostream>

namespace {

constexpr std::string_view usage_str =
    ": Usage: ombrix <disasembler of concrete_system_file> -d <binary_file>\n"
    "          -u < compilation unit name> -n <node name>\n"
    "          -<output file format>: cvc | qmv | ics";

// The program, the listing, three options with a value each and one more word, meant for the
// format: 1 + 1 + 6 + 1 = 9.
constexpr std::size_t FEWEST_WORDS = 9;

void readOptions(const CommandLine& a_words, Options& a_options) {
    // Set before the loop so that a format option can override it.
    setOutFormat(CVC);
    // Words 0 and 1 are the program and the listing. readMappingOption moves i on to an option's
    // value, so the value is not taken for an option.
    for (std::size_t i = 2; i < a_words.size(); ++i) {
        if (a_words[i] == "-debug")
            std::cout << "Debug level full - printing all debug information\n";
        else if (!Options::readOutputOption(a_words[i]) && !a_options.readMappingOption(i, "-d"))
            throw InputError(concat("Error: Unsupported option: ", a_words[i], '\n', usage_str));
    }
    if (!a_options.isComplete())
        throw InputError(concat("Missing parameters \n", usage_str));
}

void print_uninterpreted_function_declarations() {
    std::ostream& out = getOutFile();
    out << "MUL:[[REAL,REAL]->REAL];\n"
           "ANDC:[[REAL,REAL]->REAL];\n"
           "CNTLZW:[REAL->REAL];\n"
           "SELECT_BIT:[[REAL,REAL]->REAL];\n"
           "BitArray:[[REAL,REAL,REAL,REAL";
    // Four arguments stand above and seven rounds add four each, which makes 32.
    for (int line = 1; line < 8; ++line)
        out << ",\n" << std::string(31, ' ') << "REAL,REAL,REAL,REAL";
    out << "]->REAL];\n"
           "MEM:ARRAY REAL OF REAL;\n"
           "PMEM:ARRAY REAL OF REAL;\n";
}

void printHeader() {
    printBanner(38, "* PARSING DONE. NOW PRINTING SYMBOLS *");
    printComment("BEGIN-COMMON-HEADER");
    print_uninterpreted_function_declarations();
    parse_symbol_table->print();
    getOutFile() << SOURCE_BASE << " : REAL;\n";
    printComment("END-COMMON-HEADER");
}

// Only the comparisons in conditions get side assertions, not those in the cells' values.
void printAsserts(BasicBlock& a_block, const dwarf_debug& a_debug) {
    printComment("BEGIN-ASSERTS");
    printComment("---Target Transition ");
    printBanner(35, "* NOW PRINTING TRANSITION ....... *");
    // The variables must join the transition before the block is printed, or they would be absent
    // from its text.
    a_debug.addVars(&a_block.getTransition());
    commonAssertions->resetMore();
    getOutFile() << assertStr();
    a_block.print(*parse_symbol_table, true);

    printBanner(35, "* NOW PRINTING PROPOSITIONS ..... *");
    commonAssertions->setMore();
    proposition_handler->printAll();
    printComment("END-ASSERTS");
}

// Has to run after printAsserts, which prints the propositions with the side assertions switched
// on.
void printUnequalities() {
    printBanner(35, "* NOW PRINTING UNEQUALITIES ..... *");
    printComment("BEGIN-UNEQUALITIES");
    commonAssertions->printAll();
    printComment("END-UNEQUALITIES");
}

void printMapping(const dwarf_debug& a_debug) {
    printBanner(35, "* NOW PRINTING MAPPING........... *");
    printComment("BEGIN-MAPPING");
    a_debug.print();
    a_debug.printStructAsserts();
    // The equation is left out if the symbol table lacks TARGET_BASE, since the header would then
    // not have declared that name. SOURCE_BASE is declared there in any case.
    if (parse_symbol_table->isIn(TARGET_BASE))
        getOutFile() << "ASSERT " << TARGET_BASE << '=' << SOURCE_BASE << ";\n";
    printComment("END-MAPPING");
}

} // namespace

int runOmbrix(const CommandLine& a_words) {
    beginRun(std::make_unique<TargetPropositions>());
    Options options(a_words, usage_str);
    // Must come before a_words[1] is read, which a shorter command line might not have.
    if (a_words.size() < FEWEST_WORDS)
        options.failUsage();
    std::ifstream listing = openInput("concrete system", a_words[1]);
    readOptions(a_words, options);

    // The dialect must be known and the file open by now, because mapContext prints banners: they
    // start with the dialect's comment character, and getOutFile insists on a file.
    setOutFile("a_stdout");
    TargetMachine machine;
    machine.init(parse_symbol_table.get());
    const dwarf_debug dwarf_debug_o = mapContext(options);

    printBanner(35, "* PARSING ASSEMBLY FILE " + a_words[1]);
    BasicBlock block = ListingActions(machine).parse(listing);

    printHeader();
    printAsserts(block, dwarf_debug_o);
    printUnequalities();
    printMapping(dwarf_debug_o);
    printBanner(32, "* DONE PROCESSING. CLEANING-should be done... *");
    printBanner(13, "* ALL DONE! *");
    // An incomplete model is still written in full. The comment at its end and the exit status 1
    // tell it from a complete one.
    if (machine.isModelComplete())
        return 0;
    printComment("INCOMPLETE MODEL: it lacks the effect of an instruction");
    return 1;
}
