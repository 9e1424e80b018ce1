/*
 * Keeps the operands of one system in a table by name, and prints their declarations for the
 * solver.
 */
#include "formula/symbols.h"

#include "common.h"
#include "formula/cell_name.h"

Symbols::Symbols(system_t a_system) : m_system(a_system) {
    addTN(TN_LOGICAL, "true");
}

TN* Symbols::enter(TN a_operand) {
    TN* const operand = keep(std::move(a_operand));
    m_table[operand->TNName()] = operand;
    return operand;
}

// A known name has its table entry updated in place, so pointers handed out earlier see the new
// content. The result is then a separate operand outside the table, as it is for one without a
// name.
TN* Symbols::addTN(TN a_operand) {
    if (TN* const held = getTN(a_operand.TNName()))
        held->update(a_operand);
    else if (!a_operand.TNName().empty())
        return enter(std::move(a_operand));
    return keep(std::move(a_operand));
}

TN* Symbols::getTN(std::string_view a_name) const {
    const auto* const entry = lookUp(m_table, a_name);
    return entry ? *entry : nullptr;
}

void Symbols::print() const {
    std::ostream& out = getOutFile();
    // Declares the unprimed and the primed name. For the source system x gives sx and Psx, in the
    // order of prefixes that TN::text uses.
    const auto declare = [&](std::string_view a_name, std::string_view a_type) {
        for (const char* state : {"", "P"})
            out << state << (m_system == SOURCE ? "s" : "") << a_name << a_type << '\n';
    };
    for (const auto& [name, operand] : m_table) {
        if (operand->isExternal())
            declare(name, " : ARRAY REAL OF REAL;");
        else if (operand->isLabel())
            out << name << " :  REAL;\n";
        else if (operand->isLogical())
            declare(name, " : BOOLEAN;");
        else if (!name.starts_with(MEMORY_ARRAY))
            declare(name, " :  REAL;");
    }
}
