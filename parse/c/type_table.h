// The types that the C source declares. Member offsets are not computed: they come from the
// executable's debug information, so that both models give a member the same cell.
#pragma once

#include "transition/c_symbol_table.h"

#include <optional>
#include <vector>

class dwarf_debug;
class typeTable;

enum c_type { pointer_type, array_type, user_type, structure_type, simple_type, renaming_type };

inline constexpr int NO_OFFSET = -1;

class memberSymbol {
public:
    memberSymbol(std::string_view a_member_name, std::string_view a_member_type, int a_pointer)
        : m_member_name(a_member_name), m_member_type(a_member_type), m_pointer(a_pointer) {}

    const std::string& getName() const { return m_member_name; }
    const std::string& getType() const { return m_member_type; }
    bool isPointer() const { return m_pointer > 0; }
    int pointerLevels() const { return m_pointer; }
    int getOffset() const { return m_member_offset; }
    void setOffset(int a_offset) { m_member_offset = a_offset; }

private:
    std::string m_member_name;
    std::string m_member_type;
    int m_member_offset = NO_OFFSET;
    int m_pointer;
};

// A type that renames another answers every question about members through that other type.
class typeSymbol {
public:
    // The names of other types are looked up in the given table.
    typeSymbol(const typeTable& a_table, c_type a_c_type, std::string_view a_type_name = "")
        : m_table(a_table), m_c_type(a_c_type), m_type_name(a_type_name) {}

    void setName(std::string_view a_type_name) { m_type_name = a_type_name; }
    const std::string& getName() const { return m_type_name; }
    void setType(c_type a_c_type) { m_c_type = a_c_type; }
    void setRenamedType(std::string_view a_renamed_type);
    const std::optional<std::string>& getRenamedType() const { return m_renamed_type; }

    // The end of the chain of renamings; null if that is a name which the table lacks.
    const typeSymbol* resolved() const { return m_resolved; }

    bool isStructure() const { return m_c_type == structure_type; }
    bool isArrayOf() const { return m_c_type == array_type; }
    bool isPointerTo() const { return m_c_type == pointer_type; }
    static int getByteSize() { return 0; }

    void addMember(std::string_view a_member_name, std::string_view a_member_type, int a_pointer);
    bool hasMembers() const { return !m_members.empty(); }
    void updateOffsets(const dwarf_debug& a_debug);

    const memberSymbol* getMember(std::string_view a_member_name) const;
    int getMemberOffset(std::string_view a_member_name) const;
    std::optional<std::string> getMemberType(std::string_view a_member_name) const;

    // Walks the offsets of the scalar and pointer members, those of embedded structures included.
    // NO_OFFSET ends the walk. A member whose offset is unknown ends that of the type it is in.
    void initMembersIter();
    long getNextMemberOffset();

    // Adds a symbol for each member's cell. a_prev_name is the pointer to the structure, or, if
    // a_pointer is clear, the cell at which it starts.
    void declareAllMembers(bool a_local_flag, const std::string& a_prev_name, bool a_pointer,
                           symbolTable& a_symbol_table) const;

private:
    // Calls a_visit(member, offset from the start) depth first; false skips the rest of the
    // member's own type. A member of unknown offset is visited with NO_OFFSET, and not entered.
    template <class Visit>
    void walkMembers(Visit a_visit) const;
    const typeSymbol* embeddedType(const memberSymbol& a_member) const;

    const typeTable& m_table;
    c_type m_c_type;
    std::string m_type_name;
    std::optional<std::string> m_renamed_type;
    typeSymbol* m_resolved = this;
    std::vector<memberSymbol> m_members;
    std::vector<long> m_offsets_to_come;
};

class typeTable {
public:
    // A new type that no name leads to yet. It lives as long as the table.
    typeSymbol* makeType(c_type a_c_type, std::string_view a_type_name = "");

    void addType(std::string_view a_name, typeSymbol* a_type) {
        m_type_symbol_table[std::string(a_name)] = a_type;
    }
    void addType(typeSymbol* a_type) { addType(a_type->getName(), a_type); }
    void addBuiltInTypes();

    typeSymbol* getType(std::string_view a_name) const;

private:
    std::vector<std::unique_ptr<typeSymbol>> m_types;
    NameIndex<typeSymbol*> m_type_symbol_table;
};
