// Entries and attributes. An entry is its length, its tag, and attributes up to that length.
#include "src_c/dwarf/dwarf_debug.h"

#include "src_c/dwarf/byte_order.h"

#include <iostream>

namespace {

constexpr std::size_t LENGTH_SIZE = 4;
// The length word and the two-byte tag; the first attribute starts here.
constexpr std::size_t PREFIX_SIZE = 6;
constexpr std::size_t CODE_SIZE = 2;
constexpr const char* NO_ATTRIBUTE = "ERROR - attribute does not exists";

dwarf_form formOf(unsigned a_attr) {
    // In DWARF version 1 the low four bits of an attribute's code are its form, so the code alone
    // settles how the value is stored.
    return static_cast<dwarf_form>(a_attr & 0xf);
}

// Drops the two-byte length, so the value has to be of FORM_BLOCK2.
std::string_view blockContents(std::string_view a_value) {
    return a_value.substr(sizeof(Elf32_Half));
}

// Without a NUL, find gives npos and the whole view is returned, so the result stays within the
// view.
std::string_view upToEnd(std::string_view a_string) {
    return a_string.substr(0, a_string.find('\0'));
}

} // namespace

std::size_t dwarf_debug::getSize(Entry a_entry) const {
    const std::size_t size = readWord(m_debug_table, a_entry);
    // readWord has already refused a position with fewer than 4 bytes after it, so the subtraction
    // cannot wrap. Small sizes pass, even 0; callers that need more have to test for it.
    checkExecutable(size <= getDwarfSize() - a_entry, "an entry reaches beyond its section");
    return size;
}

dwarf_tag dwarf_debug::getTag(Entry a_entry) const {
    checkExecutable(getSize(a_entry) >= PREFIX_SIZE, "an entry is too short to have a tag");
    return static_cast<dwarf_tag>(readHalf(m_debug_table, a_entry + LENGTH_SIZE));
}

std::string_view dwarf_debug::getEntryName(Entry a_entry) const {
    return upToEnd(checkAttribute(AT_name, a_entry).value_or(""));
}

// Steps from attribute to attribute, because the place of one follows only from the sizes of those
// before it. The result is a view into m_debug_table and becomes invalid when the table is
// reloaded or resized.
std::optional<std::string_view> dwarf_debug::checkAttribute(dwarf_attribute a_field,
                                                            Entry a_entry) const {
    const std::size_t size = getSize(a_entry);
    const std::string_view entry = std::string_view(m_debug_table).substr(a_entry, size);
    // An entry shorter than its prefix does not enter the loop and so has no attributes.
    for (std::size_t position = PREFIX_SIZE; position < size;) {
        const unsigned code = readHalf(entry, position);
        const std::string_view rest = entry.substr(position + CODE_SIZE);
        const std::size_t value_size = attributeSize(rest, code);
        // Needed before the substr below, which would silently shorten a value that is cut off. It
        // also keeps the next position within the entry.
        checkExecutable(value_size <= rest.size(), "an attribute reaches beyond its entry");
        // The whole code is compared, form included, so the value that is returned has the form
        // that a_field implies.
        if (code == a_field)
            return rest.substr(0, value_size);
        // From position 6, an attribute of FORM_DATA4 leads to 6 + 2 + 4 = 12.
        position += CODE_SIZE + value_size;
    }
    return std::nullopt;
}

std::size_t dwarf_debug::attributeSize(std::string_view a_attp, unsigned a_attr) {
    switch (formOf(a_attr)) {
    case FORM_DATA2:
        return 2;
    case FORM_ADDR:
    case FORM_REF:
    case FORM_DATA4:
        return 4;
    case FORM_DATA8:
        return 8;
    case FORM_BLOCK2:
        return sizeof(Elf32_Half) + readHalf(a_attp);
    case FORM_BLOCK4:
        return sizeof(Elf32_Word) + readWord(a_attp);
    case FORM_STRING:
        // The NUL is counted. For three last bytes without a NUL this gives 4, one more than
        // remain, and checkAttribute refuses the entry.
        return upToEnd(a_attp).size() + 1;
    }
    // Without a size the attributes behind this one cannot be found, so the walk has to stop.
    throw InputError(" wrong attribute size");
}

std::string_view dwarf_debug::requireAttribute(dwarf_attribute a_field, Entry a_entry,
                                               const char* a_complaint) const {
    const auto value = checkAttribute(a_field, a_entry);
    if (!value)
        throw InputError(a_complaint);
    return *value;
}

std::string_view dwarf_debug::getAttributeValueS(dwarf_attribute a_field, Entry a_entry) const {
    if (formOf(a_field) != FORM_STRING)
        std::cerr << " no string found\n";
    return upToEnd(requireAttribute(a_field, a_entry, " no such attribute"));
}

Elf32_Word dwarf_debug::getAttributeValueI(dwarf_attribute a_field, Entry a_entry) const {
    const std::string_view value = requireAttribute(a_field, a_entry, NO_ATTRIBUTE);
    switch (formOf(a_field)) {
    case FORM_ADDR:
    case FORM_REF:
    case FORM_DATA4:
        return readWord(value);
    case FORM_DATA2:
        return readHalf(value);
    case FORM_BLOCK2:
    case FORM_BLOCK4:
        throw InputError(" ERROR - should not be of block form");
    default:
        std::cerr << "ERROR : Wrong form of attribute\n";
        return 0;
    }
}

dwarf_debug::Entry dwarf_debug::getAttributeValueT(dwarf_attribute a_field, Entry a_entry) const {
    assertThat(a_field == AT_mod_u_d_type, "att_field==AT_mod_u_d_type");
    const std::string_view block = blockContents(requireAttribute(a_field, a_entry, NO_ATTRIBUTE));
    // One modifier byte and a four-byte position. A pointer to a pointer has two modifiers, hence
    // six bytes, and does not meet this. The size is tested before block[0] is read.
    checkLimit(block.size() == 5, "length2==5");
    checkLimit(block[0] == MOD_pointer_to, "*attp==MOD_pointer_to");
    return readWord(block, 1);
}

// A member's location is OP_CONST with the offset, then OP_ADD.
Elf32_Word dwarf_debug::getLoc(Entry a_entry) const {
    return readWord(
        blockContents(requireAttribute(AT_location, a_entry, "ERROR - no location attribute")), 1);
}

// DWARF version 1 stores a tree in preorder, so the entry directly behind this one is its first
// child if it has children, and otherwise its sibling. getFirstChild tells the two apart.
std::optional<dwarf_debug::Entry> dwarf_debug::getKid(Entry a_entry) const {
    const Entry next = a_entry + getSize(a_entry);
    // The end of the section is tested first, since getSize throws there.
    if (next == getDwarfSize() || getSize(next) <= LENGTH_SIZE)
        return std::nullopt;
    return next;
}

// What follows an entry without children is its sibling.
std::optional<dwarf_debug::Entry> dwarf_debug::getFirstChild(Entry a_entry) const {
    // For an entry at 100 of size 40, next is 140. If AT_sibling says 140 as well, there are no
    // children; if it says 300, the entry at 140 is the first child. Without AT_sibling, next
    // counts as a child.
    const auto next = getKid(a_entry);
    if (checkAttribute(AT_sibling, a_entry) && getSibling(a_entry) == next)
        return std::nullopt;
    return next;
}

dwarf_debug::Entry dwarf_debug::getSibling(Entry a_entry) const {
    const Entry sibling =
        readWord(requireAttribute(AT_sibling, a_entry, " No sibiling entry exits"));
    // The sibling must lie at or behind the end of this entry. An entry with the attribute is
    // longer than its prefix, so each step moves forward and the loops over siblings end.
    checkExecutable(checkIn(a_entry, sibling), "a chain of siblings does not advance");
    // The end of the section itself is allowed: it is where the last chain stops, and
    // continuesChain recognises it.
    checkExecutable(sibling <= getDwarfSize(), "a sibling lies beyond the section");
    return sibling;
}

// The position is compared first because getSize throws at the end of the section. An entry too
// short for a tag is a null entry and closes the chain.
bool dwarf_debug::continuesChain(Entry a_entry) const {
    return a_entry < getDwarfSize() && getSize(a_entry) >= PREFIX_SIZE;
}

dwarf_debug::Entry dwarf_debug::getCompilationUnit(std::optional<Entry> a_entry,
                                                   std::string_view a_name) const {
    Entry entry = a_entry.value_or(getFirstEntry());
    const std::size_t first_size = entry < getDwarfSize() ? getSize(entry) : 0;
    std::cout << "Entry=" << entry << '\n'
              << "GetSize(entry)=" << first_size << ", while PREFIX SIZE is" << PREFIX_SIZE << '\n'
              << "DWARFSize=" << getDwarfSize() << " m_debug_table size=" << getFirstEntry()
              << ", together " << getFirstEntry() + getDwarfSize() << '\n';
    // Siblings are followed rather than neighbours, which skips the contents of each unit. An
    // entry that is passed over therefore needs an AT_sibling; without one getSibling throws.
    for (; continuesChain(entry); entry = getSibling(entry)) {
        std::cout << "We are here and this is good, TAG_compile_unit is " << TAG_compile_unit
                  << ", getTag(entry)=" << getTag(entry) << '\n';
        if (getTag(entry) != TAG_compile_unit)
            continue;
        std::cout << "TAG_unit\n";
        const std::string_view name = getAttributeValueS(AT_name, entry);
        std::cout << "STR=" << name << ", while name=" << a_name << '\n';
        if (name == a_name)
            return entry;
    }
    throw InputError(concat(" compilation entry ", a_name, " does not exits"));
}

dwarf_debug::Entry dwarf_debug::getGlobalSubroutine(std::optional<Entry> a_entry,
                                                    std::string_view a_name) const {
    // Only the tag for global subroutines is accepted, so an entry with another tag is passed over
    // even if its name matches.
    for (Entry entry = a_entry.value_or(getFirstEntry()); continuesChain(entry);
         entry = getSibling(entry))
        if (getTag(entry) == TAG_global_subroutine && getAttributeValueS(AT_name, entry) == a_name)
            return entry;
    throw InputError(concat("ERROR - no subroutine ", a_name, " in compilation unit"));
}
