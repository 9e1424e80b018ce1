/*
 * Runs one job from the command line to the printed model. The options come first, because they
 * set the output format and the mapping that the context is built from. Parsing then fills the
 * type table and the transition system through the grammar's actions. The model is printed only
 * after the parse has returned: first the declarations and propositions, then the transition
 * system.
 */
#include "parse/c/driver.h"

#include "machine/machine.h"
#include "parse/c/actions.h"
#include "parse/common/context.h"
#include "src_c/dump.h"

#include <iostream>

namespace {

constexpr std::string_view usage = ": Usage: ombrix <concrete_system_file> -d <disasm_dump_file> "
                                   "-<output file format>: cvc | qmv | ics";

// The dialect counts only here, which is where it stands after "-d" and its file.
constexpr std::size_t DIALECT_WORD = 4;

// Gives whether "-debug" is among the options.
bool readOptions(const CommandLine& a_words, Options& a_options) {
    // The default must be set before the dialect word is looked at. With four words or fewer it
    // simply stays.
    setOutFormat(CVC);
    if (a_words.size() > DIALECT_WORD)
        Options::readOutputOption(a_words[DIALECT_WORD]);

    bool debug = false;
    // Words 0 and 1 are the program and its source file. In "-d f -cvc", i is 2 at "-d", the extra
    // step skips f at 3, and the dialect at 4 goes through the last branch as well.
    for (std::size_t i = 2; i < a_words.size(); ++i) {
        // "-d" and "-debug" each swallow one more word, whatever it is.
        if (a_words[i] == "-d") {
            const std::string& dump_name = a_options.valueOf(i);
            std::cout << "Dump file = " << dump_name << '\n';
            const Dump dump(dump_name);
            ++i;
        } else if (a_words[i] == "-debug") {
            debug = true;
            ++i;
        } else if (a_words[i] == "-noif") {
            setSkipPrintIf();
        } else {
            a_options.readMappingOption(i, "-dump");
        }
    }
    if (!a_options.isComplete())
        a_options.failUsage();
    return debug;
}

} // namespace

int runOmbrin(const CommandLine& a_words) {
    beginRun(std::make_unique<propositionHandler>());
    Options options(a_words, usage);
    if (a_words.size() < 2)
        options.failUsage();
    std::ifstream source = openInput("concrete system", a_words[1]);
    const bool debug = readOptions(a_words, options);

    setOutFile("c_stdout");
    printBanner(36, "* PARSING FIRST FILE" + a_words[1]);
    const dwarf_debug dwarf_debug_o = mapContext(options);
    Machine machine;
    machine.init(parse_symbol_table.get());

    typeTable type_table;
    type_table.addBuiltInTypes();
    Transition transition_system(SOURCE);
    CActions(source, type_table, dwarf_debug_o, transition_system).parse();

    proposition_handler->printDeclarationsAll();
    proposition_handler->printAll();
    transition_system.printAll(true, debug);
    printBanner(35, "* DONE PARSING. NOW PROCESSING... *");
    printBanner(32, "* DONE PROCESSING. CLEANING... *");
    printBanner(13, "* ALL DONE! *");
    return 0;
}
