/*
 * Keeps the types of the C source and works out where their members lie. A typeTable owns the
 * types and finds them by name, and a renaming type answers through the type that m_resolved
 * points to. Members are added first, then updateOffsets takes their offsets from the debug
 * information. After that walkMembers can turn nested members into offsets from the start of the
 * outer type, for the offset iteration and for declaring cells.
 */
#include "parse/c/type_table.h"

#include "formula/cell_name.h"
#include "misc/failure.h"
#include "src_c/dwarf/dwarf_debug.h"

#include <algorithm>
#include <iostream>

// The chain of renamings is followed here, once, by copying the target's own m_resolved. The
// target must already be in the table, as one added later does not reach this type.
void typeSymbol::setRenamedType(std::string_view a_renamed_type) {
    m_renamed_type = a_renamed_type;
    const typeSymbol* const renamed = m_table.getType(a_renamed_type);
    m_resolved = renamed ? renamed->m_resolved : nullptr;
}

void typeSymbol::addMember(std::string_view a_member_name, std::string_view a_member_type,
                           int a_pointer) {
    m_members.emplace_back(a_member_name, a_member_type, a_pointer);
}

// For a renaming type this fills in the members of the type it stands for, and the key has that
// type's name.
void typeSymbol::updateOffsets(const dwarf_debug& a_debug) {
    if (!m_resolved)
        return;
    for (memberSymbol& member : m_resolved->m_members) {
        const std::string key = dwarf_debug::offsetKey(m_resolved->getName(), member.getName());
        member.setOffset(a_debug.getOffset(key));
        std::cout << "Get offset of " << key << ": offset=" << member.getOffset() << '\n';
    }
}

// The pointer leads into the member vector, so it holds until addMember next extends that type.
const memberSymbol* typeSymbol::getMember(std::string_view a_member_name) const {
    if (!m_resolved)
        return nullptr;
    const auto member =
        std::ranges::find(m_resolved->m_members, a_member_name, &memberSymbol::getName);
    return member == m_resolved->m_members.end() ? nullptr : &*member;
}

int typeSymbol::getMemberOffset(std::string_view a_member_name) const {
    const memberSymbol* const member = getMember(a_member_name);
    return member ? member->getOffset() : NO_OFFSET;
}

std::optional<std::string> typeSymbol::getMemberType(std::string_view a_member_name) const {
    const memberSymbol* const member = getMember(a_member_name);
    return member ? std::optional(member->getType()) : std::nullopt;
}

// A pointer counts as a leaf even if it points to a structure, so a list node that points to its
// own type does not make the walk endless.
const typeSymbol* typeSymbol::embeddedType(const memberSymbol& a_member) const {
    const typeSymbol* const type = m_table.getType(a_member.getType());
    if (a_member.isPointer() || !type || !type->m_resolved || !type->m_resolved->hasMembers())
        return nullptr;
    return type->m_resolved;
}

template <class Visit>
void typeSymbol::walkMembers(Visit a_visit) const {
    struct Level {
        const typeSymbol* type;
        long start;
        std::size_t next = 0;
    };
    std::vector<Level> levels;
    if (m_resolved)
        levels.push_back({m_resolved, 0});
    // Forty types that each embed the next twice would have a trillion members.
    constexpr std::size_t MAX_STEPS = 500000;
    for (std::size_t steps = 0; !levels.empty(); ++steps) {
        // A step adds at most one level, so the limit bounds the stack too.
        if (steps == MAX_STEPS)
            throw InputError("The type " + m_type_name + " has too many members to model");
        Level& level = levels.back();
        if (level.next == level.type->m_members.size()) {
            levels.pop_back();
            continue;
        }
        // next moves on before an embedded type is pushed, so the walk later resumes behind this
        // member.
        const memberSymbol& member = level.type->m_members[level.next++];
        const bool known = member.getOffset() != NO_OFFSET;
        // A member at 4 in a structure that starts at 8 is visited with 12.
        const long offset = known ? level.start + member.getOffset() : NO_OFFSET;
        if (!a_visit(member, offset))
            levels.pop_back();
        else if (const typeSymbol* const embedded = known ? embeddedType(member) : nullptr)
            levels.push_back({embedded, offset});
    }
}

void typeSymbol::initMembersIter() {
    m_offsets_to_come.clear();
    walkMembers([this](const memberSymbol& a_member, long a_offset) {
        if (a_offset != NO_OFFSET && !embeddedType(a_member))
            m_offsets_to_come.push_back(a_offset);
        return a_offset != NO_OFFSET;
    });
    // Reversed so that pop_back gives walk order: 0, 4, 8 is stored as 8, 4, 0.
    std::ranges::reverse(m_offsets_to_come);
}

long typeSymbol::getNextMemberOffset() {
    if (m_offsets_to_come.empty())
        return NO_OFFSET;
    const long offset = m_offsets_to_come.back();
    m_offsets_to_come.pop_back();
    return offset;
}

// Unlike initMembersIter, this goes on after an unknown offset and also adds a symbol for an
// embedded structure itself.
void typeSymbol::declareAllMembers(bool a_local_flag, const std::string& a_prev_name,
                                   bool a_pointer, symbolTable& a_symbol_table) const {
    walkMembers([&](const memberSymbol& a_member, long a_offset) {
        const auto cell =
            a_pointer ? cellName(a_offset, a_prev_name) : cellWithin(a_prev_name, a_offset);
        if (!cell && isCellName(a_prev_name))
            std::cerr << "ERROR2: Cannot scan " << a_prev_name << '\n';
        else if (!cell)
            std::cout << "NOT GOOD in type_table\n";
        else if (a_offset != NO_OFFSET)
            a_symbol_table.addSymbol(
                CTn(a_local_flag, a_member.getType(), *cell, a_member.isPointer()));
        return true;
    });
}

// Each type has its own allocation, so pointers to it stay valid when m_types grows.
typeSymbol* typeTable::makeType(c_type a_c_type, std::string_view a_type_name) {
    return m_types.emplace_back(std::make_unique<typeSymbol>(*this, a_c_type, a_type_name)).get();
}

void typeTable::addBuiltInTypes() {
    for (const char* name : {"int", "boolean", "float", "_int", "bool", "long"})
        addType(makeType(simple_type, name));
}

typeSymbol* typeTable::getType(std::string_view a_name) const {
    const auto* const type = lookUp(m_type_symbol_table, a_name);
    return type ? *type : nullptr;
}
