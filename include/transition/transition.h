// Transition is one step of a transition system: for each variable its next value, as a formula
// of the values before the step. While a function is executed, that is the value so far.
#pragma once

#include "formula/expression.h"
#include "transition/machine_info.h"

class Transition {
public:
    explicit Transition(system_t a_side = TARGET) : m_machine_info(a_side) {}
    void initTransition();

    void assign(std::string_view a_name, const Formula& a_value);

    // A variable without an entry still has its own value.
    Formula getExp(TN* a_TN) const;
    Formula getExp(std::string_view a_name) const;

    // Mind the sense: true when the name has NO entry.
    bool isIn(std::string_view a_name) const { return !m_data.contains(a_name); }

    // These enter a variable as unchanged, unless it has an entry.
    void addVar(std::string_view a_name);
    void addVar(TN* a_TN);
    void addVars(const Formula& a_exp);
    void addGlobals();

    void resetValues();

    // Writes the printable entries as assertions. The caller writes the first assert keyword.
    void print(const Symbols& a_symbol_table, bool a_all) const;
    // Writes a query for every entry, after the declarations if a_debug is set.
    void printAll(bool a_prime, bool a_debug) const;

    machineInfo& getMachineInfo() { return m_machine_info; }
    void setMaxRegister(int a_max) { m_machine_info.setMaxRegister(a_max); }
    int getMaxRegister() const { return m_machine_info.getMaxRegister(); }

    // For work on invariants, which neither program does.
    Transition ifSimplify(std::string_view a_name, const Formula& a_value) const;
    void substitute(std::string_view a_name, const Formula& a_exp);
    void deleteVar(std::string_view a_name) { m_data.erase(std::string(a_name)); }
    void deleteInductive();
    void printMap(const Symbols& a_symbol_table, bool a_prime) const;
    void printPreserve(const Symbols& a_symbol_table, bool a_all) const;

    // A walk over the names: Begin, then next until End.
    using Cursor = std::optional<std::string>;
    Cursor Begin();
    Cursor next();
    static Cursor End() { return std::nullopt; }

private:
    bool isPrinted(std::string_view a_name, const Symbols& a_symbol_table, bool a_all) const;
    Cursor moveTo(NameMap<Formula>::const_iterator a_entry);

    NameMap<Formula> m_data;
    Cursor m_iterator;
    machineInfo m_machine_info;
};

// The operand of a variable that a transition or a state holds: it must be in the table.
TN* operandOf(std::string_view a_name, const Symbols& a_symbol_table);
