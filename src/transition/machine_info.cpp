/*
 * Collects the loads, stores and global arrays of one side, source or target, and writes the
 * formulas that relate the two sides. The add and set methods fill the lists of one object; the
 * map functions then take an object for each side and print the pairs to the output file.
 */
#include "transition/machine_info.h"

#include "common.h"
#include "formula/builders.h"
#include "formula/cell_name.h"

namespace {

void mapAccesses(const machineInfo::Accesses& a_target, const machineInfo::Accesses& a_source,
                 char a_prefix) {
    printComment(" MAPPING Source Stores to Target Stores");
    Separator conjunction(andStr());
    // Accesses are not matched by symbol or position: two source and three target accesses give
    // six pairs.
    for (const auto& source : a_source) {
        conjunction.print();
        for (const auto& target : a_target)
            printPair(source.first, target.first, a_prefix);
    }
}

} // namespace

machineInfo::machineInfo(system_t a_side)
    : m_side(a_side), m_initial_LC(constant(0)), m_initial_EC(constant(0)) {}

void machineInfo::initMachineInfo() {
    *this = machineInfo(m_side);
}

bool machineInfo::isPrintable(std::string_view a_name) const {
    // This is a prefix test, so longer names that begin with the memory name pass as well.
    return a_name.starts_with(m_side == TARGET ? MEMORY_ARRAY : "MEMORY");
}

bb_type_t machineInfo::setBlockType(int a_flag) {
    // The order decides when several bits are set: 0x401 contains both 0x400 and 0x1 and gives
    // SWP, as that comes first. Flags with none of these bits give NORMAL.
    static constexpr std::pair<int, bb_type_t> BY_PRIORITY[] = {
        {0x400, SWP},       {0x40000, SWP_PROLOGUE}, {0x20000, SWP_EPILOGUE},
        {0x1, ENTRY_BLOCK}, {0x200, LOOP_BODY},      {0x4000, LOOP_PRO_EPI},
        {0x4, EXIT}};
    for (const auto& [bit, type] : BY_PRIORITY)
        if (a_flag & bit)
            return type;
    return NORMAL;
}

bool machineInfo::isRotating(const TN* a_TN) const {
    constexpr int FIRST_ROTATING = 32;
    // Both ends belong to the range, so 31 does not rotate and 32 does.
    return a_TN->isReg() && a_TN->TNRegNum() >= FIRST_ROTATING && a_TN->TNRegNum() <= MAX_REGISTER;
}

void machineInfo::addLoaded(std::string_view a_symbol_name, std::string_view a_global_name) {
    m_loaded_array.emplace_back(a_symbol_name, a_global_name);
}

void machineInfo::addStored(std::string_view a_symbol_name, std::string_view a_global_name) {
    m_stored_array.emplace_back(a_symbol_name, a_global_name);
}

void machineInfo::setGlobal(std::string_view a_symbol_name, std::string_view a_register_name) {
    // Appends without looking for an earlier entry of the same symbol, so mapGlobals prints a pair
    // for every combination of such entries.
    m_global_arrays.push_back({std::string(a_symbol_name), std::string(a_register_name)});
}

void machineInfo::print() const {
    getOutFile() << " Machine info: \n m_global_number = " << globalNumber() << "\n LC = ";
    m_initial_LC->print(false, TARGET);
    getOutFile() << " EC = ";
    m_initial_EC->print(false, TARGET);
    getOutFile() << '\n';
}

void mapLoaded(const machineInfo& a_target, const machineInfo& a_source, char a_prefix) {
    mapAccesses(a_target.m_loaded_array, a_source.m_loaded_array, a_prefix);
}

void mapStored(const machineInfo& a_target, const machineInfo& a_source, char a_prefix) {
    mapAccesses(a_target.m_stored_array, a_source.m_stored_array, a_prefix);
}

void mapGlobals(const machineInfo& a_target, const machineInfo& a_source, char a_prefix) {
    printComment(" Begin of Globals Mapping");
    Separator conjunction(andStr());
    for (const global_array_t& source : a_source.globalArrays()) {
        for (const global_array_t& target : a_target.globalArrays()) {
            // A global is related only to those with the same symbol on the other side; one
            // without a counterpart adds nothing.
            if (source.symbol == target.symbol) {
                conjunction.print();
                printPair(source.register_name, target.register_name, a_prefix);
            }
        }
    }
    printComment("End of Globals Mapping");
}

void mapRegisters(const machineInfo& a_target, const machineInfo& /*a_source*/, char /*a_prefix*/,
                  int a_stage_number) {
    const long stages = a_target.Sc();
    // With 4 stages and stage number 1 the two lines subtract "4+1" and "4+2". There are no
    // brackets, so the text reads as minus 4 plus 1, which is minus 3, and then minus 2. From
    // stage number 3 on, both lines subtract 1, because the test looks at a_stage_number and not
    // at the argument.
    const auto remaining = [&](long a_stage) {
        return a_stage_number >= stages - 1 ? std::string("1") : concat(stages, '+', a_stage);
    };
    getOutFile() << "% Map lc register of source \n"
                 << "tarXlc+tarXec-" << remaining(a_stage_number) << "=sarXlc" << andStr()
                 << "PtarXlc+PtarXec-" << remaining(a_stage_number + 1L) << "=PsarXlc";
}
