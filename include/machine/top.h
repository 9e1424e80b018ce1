// TOP enumerates the PowerPC opcodes that a listing may use; top_names spells them.
#pragma once

#include <array>
#include <string_view>

// clang-format off
enum class TOP {
    addi, addis, add, andc, divw, mulli, mullw, stw, bclr,
    stwu, mfspr, stmw, lwz, lwzu, lmw, cmpi, cmpli, bc,
    b, subf, bl, cntlzw, rlwinm, rlwinm_, mfcr, mtspr, orx,
    ori, neg, lfs, fsubs, stfs, fadds, fmuls, fcmpu, TOP_UNDEFINED,
};

inline constexpr std::array<std::string_view, 36> top_names = {
    "addi", "addis", "add", "andc", "divw", "mulli", "mullw", "stw", "bclr",
    "stwu", "mfspr", "stmw", "lwz", "lwzu", "lmw", "cmpi", "cmpli", "bc",
    "b", "subf", "bl", "cntlzw", "rlwinm", "rlwinm.", "mfcr", "mtspr", "or",
    "ori", "neg", "lfs", "fsubs", "stfs", "fadds", "fmuls", "fcmpu", "UNDEFINED",
};
// clang-format on

constexpr std::string_view mnemonic(TOP a_operation) {
    return top_names[static_cast<std::size_t>(a_operation)];
}

constexpr TOP get_topcode(std::string_view a_name) {
    std::size_t code = 0;
    while (static_cast<TOP>(code) != TOP::TOP_UNDEFINED && top_names[code] != a_name)
        ++code;
    return static_cast<TOP>(code);
}
