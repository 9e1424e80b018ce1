// Finding the ".debug" section in an ELF file.
#include "src_c/dwarf/byte_order.h"
#include "src_c/dwarf/dwarf_debug.h"

#include <iostream>

namespace {

// The size is checked against the file before anything is allocated for it.
std::string readRange(std::istream& a_file, std::streamoff a_offset, std::streamoff a_size) {
    // A stream that cannot be positioned gives -1 here, and the check below then fails. The sum is
    // formed in streamoff, which is wider than the 32-bit fields the numbers come from.
    const std::streamoff file_size = a_file.seekg(0, std::ios::end).tellg();
    checkExecutable(a_offset + a_size <= file_size,
                    "a header or section reaches beyond the end of the file");
    std::string bytes(a_size, '\0');
    checkExecutable(!a_file.seekg(a_offset).read(bytes.data(), a_size).fail(),
                    "the file cannot be read");
    return bytes;
}

std::string readSection(std::istream& a_file, const Elf32_Shdr& a_section) {
    return readRange(a_file, swapO(a_section.sh_offset), swapW(a_section.sh_size));
}

} // namespace

void dwarf_debug::readDwarf(std::istream& a_exe_file) {
    const auto header = readRecord<Elf32_Ehdr>(readRange(a_exe_file, 0, sizeof(Elf32_Ehdr)), 0);
    // A 16-bit count bounds the table of headers: at most 65535 entries of 40 bytes.
    const std::size_t count = swapH(header.e_shnum);
    const std::string section_header = readRange(
        a_exe_file, swapO(header.e_shoff), static_cast<std::streamoff>(count * sizeof(Elf32_Shdr)));
    const auto section = [&](std::size_t a_index) {
        return readRecord<Elf32_Shdr>(section_header, a_index * sizeof(Elf32_Shdr));
    };

    // A file without sections is refused here too, as no index is below 0.
    checkExecutable(swapH(header.e_shstrndx) < count, "there is no table of section names");
    const Elf32_Shdr names = section(swapH(header.e_shstrndx));
    std::cout << "---strtable malloc of " << swapW(names.sh_size) << '\n';
    const std::string strtable = readSection(a_exe_file, names);
    // A name that starts at or before the last NUL ends inside the table, which strcmp below
    // relies on. In ".text", NUL, "ab" the last NUL is at 5, so a name at 6 is refused.
    const std::size_t last_end = strtable.rfind('\0');

    std::optional<std::size_t> debug_section_index;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t name = swapW(section(i).sh_name);
        checkExecutable(last_end != std::string::npos && name <= last_end,
                        "a section's name does not end inside the table of names");
        if (std::strcmp(&strtable[name], ".debug") == 0)
            debug_section_index = i;
    }
    // Without a ".debug" section the table is empty; loading succeeds, and getCompilationUnit
    // later throws because it finds no unit.
    m_debug_table = debug_section_index ? readSection(a_exe_file, section(*debug_section_index))
                                        : std::string();
}
