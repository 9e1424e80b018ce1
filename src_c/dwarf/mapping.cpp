// The walk over the context structure, and the sections of the model that are made from it.
#include "common.h"
#include "formula/cell_name.h"
#include "src_c/dwarf/byte_order.h"
#include "src_c/dwarf/dwarf_debug.h"
#include "transition/transition.h"

#include <iostream>
#include <limits>
#include <map>

namespace {

// Anything shorter is a null entry.
constexpr std::size_t SMALLEST_ENTRY = 8;

std::string embeddedCell(const std::string& a_enclosing, int a_offset) {
    const auto cell = cellWithin(a_enclosing, a_offset);
    if (!cell)
        std::cout << "NOT GOOD in dwarf\n";
    return cell.value_or(a_enclosing);
}

} // namespace

// A few dozen types that each point twice to the next would map to billions of cells, so the
// depth and the work are bounded, far above what any real context needs.
struct dwarf_debug::Walk {
    static constexpr std::size_t MAX_DEPTH = 1000;
    static constexpr std::size_t MAX_BYTES = std::size_t{32} << 20;
    // A fixed price per step makes small entries count as well: 32 MiB at 256 bytes allow at most
    // 131072 steps.
    static constexpr std::size_t BYTES_PER_STEP = 256;

    void charge(std::size_t a_bytes) {
        // The sum is not reduced when a type is left, so it measures the whole walk, while
        // open.size() measures the present depth and with it the recursion.
        bytes += BYTES_PER_STEP + a_bytes;
        if (bytes > MAX_BYTES || open.size() > MAX_DEPTH)
            throw InputError("The context structure is too large or too deeply nested to map");
    }

    // The types being walked, each with the number of pointers that were followed to reach it.
    std::map<Entry, int> open;
    int pointers = 0;
    std::size_t bytes = 0;
};

void dwarf_debug::outMembers(std::string_view a_function_name,
                             std::string_view a_compilation_unit) {
    // readDwarf must have filled the table before this. Parameters are the first children of a
    // function, so the first child leads to the context type; a function without children maps
    // nothing.
    const Entry unit = getCompilationUnit(std::nullopt, a_compilation_unit);
    const Entry function = getGlobalSubroutine(getFirstChild(unit), a_function_name);
    if (const auto child = getFirstChild(function)) {
        Entry type = *child;
        if (getTag(*child) == TAG_formal_parameter)
            type = getAttributeValueT(AT_mod_u_d_type, *child);
        else
            std::cerr << "ERROR - NO FORMAL PARAMETRS\n";
        if (getTag(type) != TAG_typedef)
            throw InputError(" ERROR - expects user define type");
        Walk walk;
        // The parameter is a pointer, so the members of the first structure are cells reached
        // through the two base names.
        recursive_outMembers(walk, type, getEntryName(type),
                             {std::string(SOURCE_BASE), std::string(TARGET_BASE)}, true);
    }
    for (const auto& [source, target] : m_members) {
        parse_symbol_table->addTN(TN_SYM_REG, source);
        parse_symbol_table->addTN(TN_SYM_REG, target);
    }
}

void dwarf_debug::recursive_outMembers(Walk& a_walk, Entry a_entry, std::string_view a_struct_name,
                                       const CellPair& a_base, bool a_pointer) {
    // Charged before the type is opened; getSize also refuses a reference that points outside the
    // section.
    a_walk.charge(getSize(a_entry));
    // emplace leaves an existing entry as it is, so opened->second is the pointer count from when
    // the type was first opened. A list node opened at 0 and met again through its next pointer
    // compares 0 < 1 and is not expanded again. A structure that directly holds itself compares 0
    // < 0 and is refused.
    const auto [opened, is_new] = a_walk.open.emplace(a_entry, a_walk.pointers);
    if (!is_new) {
        // A list node leads back to itself through a pointer; nothing may do so without one.
        checkExecutable(opened->second < a_walk.pointers, "a type contains itself");
        return;
    }
    if (getTag(a_entry) == TAG_typedef)
        outTypedef(a_walk, a_entry, a_base, a_pointer);
    else if (getTag(a_entry) == TAG_structure_type)
        outStructure(a_walk, a_entry, a_struct_name, a_base, a_pointer);
    // Only types on the current path stay open. Two members of the same type are thus both
    // expanded, each with its own cells.
    a_walk.open.erase(opened);
}

void dwarf_debug::outTypedef(Walk& a_walk, Entry a_entry, const CellPair& a_base, bool a_pointer) {
    const std::string_view name = getEntryName(a_entry);
    // The typedef's name is handed on as the structure's name and becomes the type part of the
    // keys in type_field_offset_table. Base and pointer flag pass unchanged, since a typedef adds
    // no level of storage.
    if (checkAttribute(AT_user_def_type, a_entry))
        recursive_outMembers(a_walk, getAttributeValueI(AT_user_def_type, a_entry), name, a_base,
                             a_pointer);
    else if (checkAttribute(AT_fund_type, a_entry))
        m_members.push_back(a_base);
    else
        throw InputError(concat("No AT_user_Def_Type attribute in ", name));
}

void dwarf_debug::outStructure(Walk& a_walk, Entry a_entry, std::string_view a_struct_name,
                               const CellPair& a_base, bool a_pointer) {
    for (auto child = getFirstChild(a_entry); child && getSize(*child) >= SMALLEST_ENTRY;) {
        // The lengths of the names are charged because they are copied for each member, and cell
        // names can grow with the depth.
        a_walk.charge(getSize(*child) + a_struct_name.size() + 2 * a_base.source.size());
        if (getTag(*child) == TAG_member) {
            outMember(a_walk, *child, a_struct_name, a_base, a_pointer);
            // A member has no children, so the entry behind it is its sibling; a null entry or the
            // end of the section gives nullopt and ends the loop.
            child = getKid(*child);
        } else {
            // A type that is declared among the members is reached from the member that has it.
            const Entry sibling = getSibling(*child);
            child = continuesChain(sibling) ? std::optional(sibling) : std::nullopt;
        }
    }
}

void dwarf_debug::outMember(Walk& a_walk, Entry a_entry, std::string_view a_struct_name,
                            const CellPair& a_base, bool a_pointer) {
    const Elf32_Word location = getLoc(a_entry);
    // Offsets are kept as int, and getOffset uses -1 for an unknown member, so a value that would
    // turn negative must not get in.
    checkExecutable(location <= std::numeric_limits<int>::max(), "a member's offset is too large");
    const int offset = static_cast<int>(location);
    type_field_offset_table[offsetKey(a_struct_name, getEntryName(a_entry))] = offset;

    CellPair cells;
    // Behind a pointer, the base is the cell that the pointer is kept in, and the member is named
    // relative to it. In an embedded structure the base is the place of the structure itself, so
    // the offset is applied within that cell.
    if (a_pointer) {
        cells = {cellName(offset, a_base.source), cellName(offset, a_base.target)};
    } else {
        cells = {embeddedCell(a_base.source, offset), embeddedCell(a_base.target, offset)};
        std::cout << " PREV C NAME=" << a_base.source << " +offset " << offset << ", we get "
                  << cells.source << '\n';
    }

    if (checkAttribute(AT_mod_u_d_type, a_entry)) {
        // The pointer's own cell is recorded before it is followed, so it is mapped even when the
        // type behind it is already open and the walk turns back.
        m_members.push_back(cells);
        const Entry type = getAttributeValueT(AT_mod_u_d_type, a_entry);
        // Raised only for the walk behind this pointer; recursive_outMembers needs the count to
        // tell a list from a type that contains itself.
        ++a_walk.pointers;
        recursive_outMembers(a_walk, type, getEntryName(type), cells, true);
        --a_walk.pointers;
    } else if (checkAttribute(AT_user_def_type, a_entry)) {
        const Entry type = getAttributeValueI(AT_user_def_type, a_entry);
        // No cell is recorded for the embedded type as such; its members add theirs. The pointer
        // count stays as it is, which lets direct self-containment be noticed.
        recursive_outMembers(a_walk, type, getEntryName(type), cells, false);
    } else {
        m_members.push_back(cells);
    }
}

std::string dwarf_debug::offsetKey(std::string_view a_type, std::string_view a_member) {
    // '#' cannot occur in a C identifier, so the key splits in one way: type "ctx" and member "pc"
    // give "ctx#pc".
    return std::string(a_type).append("#").append(a_member);
}

int dwarf_debug::getOffset(std::string_view a_type_field_pair) const {
    // The test is on the pointer, not on the number, because 0 is the valid offset of a first
    // member.
    if (const int* const offset = lookUp(type_field_offset_table, a_type_field_pair))
        return *offset;
    std::cout << "NOT FOUND!! -" << a_type_field_pair << "=\n";
    return -1;
}

std::optional<std::string> dwarf_debug::getSourceName(std::string_view a_name) const {
    for (const auto& [source, target] : m_members)
        if (source == a_name)
            return target;
    return std::nullopt;
}

void dwarf_debug::print() const {
    for (const auto& [source, target] : m_members)
        for (const char* state : {"", "P"})
            getOutFile() << assertStr() << state << source << '=' << state << target << ";\n";
}

void dwarf_debug::printStructAsserts() const {
    for (const auto& [source, target] : struct_assert_table)
        for (const char* state : {"", "P"})
            getOutFile() << "ASSERT ADDRESS(" << state << source << ")=ADDRESS(" << state << target
                         << ");\n";
}

void dwarf_debug::addVars(const Transition* a_transition) const {
    for (const auto& [source, target] : m_members)
        if (a_transition && a_transition->isIn(target))
            getOutFile() << " %FORM addVARS\n"
                         << assertStr() << 'P' << target << '=' << target << endStr() << '\n';
}
