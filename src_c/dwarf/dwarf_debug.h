// dwarf_debug reads an executable's DWARF version 1 information and maps the context structure:
// it gives each member a source cell and a target cell, which the mapping section ties together.
#pragma once

#include "dwarf/dwarf.h"
#include "dwarf/elf.h"
#include "misc/names.h"

#include <istream>
#include <optional>
#include <vector>

class Transition;

class dwarf_debug {
public:
    // An entry is its position in the ".debug" section.
    using Entry = std::size_t;

    // Loading the section.
    void readDwarf(std::istream& a_exe_file);
    static Entry getFirstEntry() { return 0; }
    std::size_t getDwarfSize() const { return m_debug_table.size(); }
    void setDwarfSize(std::size_t a_size) { m_debug_table.resize(a_size); }

    // Entries and their attributes.
    std::size_t getSize(Entry a_entry) const;
    dwarf_tag getTag(Entry a_entry) const;
    // Empty for an entry without a name.
    std::string_view getEntryName(Entry a_entry) const;
    bool checkIn(Entry a_entry, std::size_t a_position) const {
        return a_position >= a_entry + getSize(a_entry);
    }

    // The bytes of the attribute's value, if the entry has it.
    std::optional<std::string_view> checkAttribute(dwarf_attribute a_field, Entry a_entry) const;
    static std::size_t attributeSize(std::string_view a_attp, unsigned a_attr);
    std::string_view getAttributeValueS(dwarf_attribute a_field, Entry a_entry) const;
    Elf32_Word getAttributeValueI(dwarf_attribute a_field, Entry a_entry) const;
    // The type that a single pointer modifier points to.
    Entry getAttributeValueT(dwarf_attribute a_field, Entry a_entry) const;
    Elf32_Word getLoc(Entry a_entry) const;

    // The entry that follows directly, unless it is a null entry.
    std::optional<Entry> getKid(Entry a_entry) const;
    Entry getSibling(Entry a_entry) const;
    Entry getCompilationUnit(std::optional<Entry> a_entry, std::string_view a_name) const;
    Entry getGlobalSubroutine(std::optional<Entry> a_entry, std::string_view a_name) const;

    // Maps the structure behind the function's first parameter, and enters the cells' names into
    // parse_symbol_table.
    void outMembers(std::string_view a_function_name, std::string_view a_compilation_unit);

    static std::string offsetKey(std::string_view a_type, std::string_view a_member);
    // -1 for a member that the mapping did not meet.
    int getOffset(std::string_view a_type_field_pair) const;
    // The target cell that is paired with a source cell.
    std::optional<std::string> getSourceName(std::string_view a_name) const;
    static std::optional<std::string> getRegister(std::string_view) { return std::nullopt; }

    void print() const;
    void printStructAsserts() const;
    // Asserts that the mapped cells which the transition does not assign keep their values.
    void addVars(const Transition* a_transition) const;

private:
    struct CellPair {
        std::string source;
        std::string target;
    };
    struct Walk;

    std::string_view requireAttribute(dwarf_attribute a_field, Entry a_entry,
                                      const char* a_complaint) const;
    bool continuesChain(Entry a_entry) const;
    std::optional<Entry> getFirstChild(Entry a_entry) const;

    void recursive_outMembers(Walk& a_walk, Entry a_entry, std::string_view a_struct_name,
                              const CellPair& a_base, bool a_pointer);
    void outTypedef(Walk& a_walk, Entry a_entry, const CellPair& a_base, bool a_pointer);
    void outStructure(Walk& a_walk, Entry a_entry, std::string_view a_struct_name,
                      const CellPair& a_base, bool a_pointer);
    void outMember(Walk& a_walk, Entry a_entry, std::string_view a_struct_name,
                   const CellPair& a_base, bool a_pointer);

    std::string m_debug_table;
    std::vector<CellPair> m_members;
    NameMap<std::string> struct_assert_table;
    NameIndex<int> type_field_offset_table;
};
