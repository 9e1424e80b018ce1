// The executable is big-endian and not to be trusted: every field of it is read here, in bounds.
#pragma once

#include "dwarf/elf.h"
#include "misc/failure.h"

#include <bit>
#include <cstring>
#include <string_view>

template <class Integer>
constexpr Integer fromBigEndian(Integer i) {
    std::uint32_t value = 0;
    // The bytes are taken in memory order, the first as the most significant, so the host's own
    // byte order plays no part: 00 00 01 2C gives 300 everywhere. The cast at the end brings the
    // sign back for Elf32_Sword.
    for (const unsigned char byte : std::bit_cast<std::array<unsigned char, sizeof i>>(i))
        value = value << 8 | byte;
    return static_cast<Integer>(value);
}

// clang-format off
constexpr Elf32_Half swapH(Elf32_Half i)    { return fromBigEndian(i); }
constexpr Elf32_Word swapW(Elf32_Word i)    { return fromBigEndian(i); }
constexpr Elf32_Addr swapA(Elf32_Addr i)    { return fromBigEndian(i); }
constexpr Elf32_Off swapO(Elf32_Off i)      { return fromBigEndian(i); }
constexpr Elf32_Sword swapSw(Elf32_Sword i) { return fromBigEndian(i); }
// clang-format on

inline void checkExecutable(bool a_sound, const char* a_fault) {
    if (!a_sound)
        throw InputError(std::string("Malformed executable: ") + a_fault);
}

// The record at a position, as it lies there.
template <class Record>
Record readRecord(std::string_view a_bytes, std::size_t a_position) {
    // The first comparison has to come before the subtraction, which would wrap for a position
    // past the end. With 10 bytes, a word at position 8 is refused because 4 exceeds the 2 that
    // remain.
    checkExecutable(a_position <= a_bytes.size() && sizeof(Record) <= a_bytes.size() - a_position,
                    "a field lies outside its entry or section");
    Record record{};
    // Copied rather than read through a cast pointer, since a field may lie at an unaligned
    // position.
    std::memcpy(&record, a_bytes.data() + a_position, sizeof record);
    return record;
}

inline Elf32_Half readHalf(std::string_view a_bytes, std::size_t a_position = 0) {
    return swapH(readRecord<Elf32_Half>(a_bytes, a_position));
}

inline Elf32_Word readWord(std::string_view a_bytes, std::size_t a_position = 0) {
    return swapW(readRecord<Elf32_Word>(a_bytes, a_position));
}
