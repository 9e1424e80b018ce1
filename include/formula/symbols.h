// Symbols makes and owns the operands of one side, holds the named ones under their normalised
// names, and writes their declarations.
#pragma once

#include "formula/tn.h"
#include "misc/names.h"

#include <deque>
#include <memory>

enum system_t { TARGET, SOURCE };
enum prime_t { NOPRIME, PRIME };

class Symbols {
public:
    explicit Symbols(system_t a_system = TARGET);
    Symbols(const Symbols&) = delete;
    Symbols& operator=(const Symbols&) = delete;

    // Constants are not entered under any name.
    TN* addTN(long a_const) { return keep(TN(a_const)); }
    TN* addTN(TN_t a_type, long a_const) { return keep(TN(a_type, a_const)); }

    // A new operand replaces the entry of its name; the old one lives on for its formulas.
    TN* addTN(TN_t a_type, std::string_view a_name) { return enter(TN(a_type, a_name)); }
    TN* addTN(TN_t a_type, std::string_view a_name, long a_number) {
        return enter(TN(a_type, a_name, a_number));
    }
    TN* addTN(TN_t a_type, std::string_view a_name, std::string_view a_register_name) {
        return enter(TN(a_type, a_name, a_register_name));
    }

    // Enters the operand, or only refreshes the one already held under its name.
    TN* addTN(TN a_operand);

    // Lookups take the name as it is given.
    bool isIn(std::string_view a_name) const { return m_table.contains(a_name); }
    TN* getTN(std::string_view a_name) const;

    static std::string correctNameForIcs(std::string_view a_name) {
        return TN::correctNameForIcs(a_name);
    }

    system_t getSystem() const { return m_system; }
    void print() const;

private:
    TN* keep(TN a_operand) { return &m_operands.emplace_back(std::move(a_operand)); }
    TN* enter(TN a_operand);

    system_t m_system;
    NameMap<TN*> m_table;
    std::deque<TN> m_operands;
};

extern std::unique_ptr<Symbols> parse_symbol_table;
