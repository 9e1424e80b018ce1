/*
 * Describes a step of the program as a map from each name to the formula it has afterwards, in
 * terms of the values before. A name without an entry is unchanged. The building methods enter
 * names and values, substitution and simplification rewrite the values, and the printing methods
 * turn the entries into assertions or queries. Begin and next walk the names with one cursor
 * stored in the object, so two walks over the same transition cannot overlap.
 */
#include "transition/transition.h"

#include "common.h"
#include "formula/builders.h"
#include "misc/failure.h"
#include "transition/c_symbol_table.h"

#include <iostream>

TN* operandOf(std::string_view a_name, const Symbols& a_symbol_table) {
    TN* const operand = a_symbol_table.getTN(a_name);
    // For names that have to be known; where a missing name is acceptable, getTN is called
    // directly and its result tested.
    assertThat(operand != nullptr, "a_symbol_table.isIn(a_name)");
    return operand;
}

void Transition::initTransition() {
    m_data.clear();
    m_machine_info.initMachineInfo();
}

void Transition::assign(std::string_view a_name, const Formula& a_value) {
    // Overwrites an earlier value, whereas addVar leaves it alone.
    m_data.insert_or_assign(std::string(a_name), a_value);
}

Formula Transition::getExp(TN* a_TN) const {
    const Formula* const value = lookUp(m_data, a_TN->TNName());
    if (!value)
        return variable(a_TN);
    return a_TN->isConst() ? constant(static_cast<int>(a_TN->TNValue())) : *value;
}

Formula Transition::getExp(std::string_view a_name) const {
    const Formula* const value = lookUp(m_data, a_name);
    // A name without an entry reads as itself, and the lookup does not enter it.
    return value ? *value : variable(a_name);
}

void Transition::addVar(std::string_view a_name) {
    // Enters the name as unchanged, but emplace does nothing if it already has a value, so a
    // computed one is not lost.
    m_data.emplace(a_name, variable(a_name));
}

void Transition::addVar(TN* a_TN) {
    m_data.emplace(a_TN->TNName(), variable(a_TN));
}

void Transition::addVars(const Formula& a_exp) {
    // Enters the name of the formula as a whole, not those of the variables inside it. A
    // conditional that is not constant must not come here, because TrinaryExp::getName asserts an
    // update.
    if (!a_exp->isConst() && !a_exp->getName().empty())
        addVar(a_exp->getName());
}

void Transition::addGlobals() {
    for (auto name = m_machine_info.getFirstGlobal(); name; name = m_machine_info.getNextGlobal())
        addVar(*name);
}

void Transition::resetValues() {
    std::cout << "RESETED!!!\n";
    // The names stay in the map and each stands for itself again, so they still show up in later
    // walks and printing.
    for (auto& [name, value] : m_data)
        value = variable(name);
}

bool Transition::isPrinted(std::string_view a_name, const Symbols& a_symbol_table,
                           bool a_all) const {
    // This filter holds even when a_all is set; a_all just lifts the demand for an external
    // operand.
    if (!m_machine_info.isPrintable(a_name))
        return false;
    const TN* const operand = a_symbol_table.getTN(a_name);
    return a_all || (operand && operand->isExternal()) || a_name == "arXlc";
}

void Transition::print(const Symbols& a_symbol_table, bool a_all) const {
    std::ostream& out = getOutFile();
    const system_t side = a_symbol_table.getSystem();
    // Ends one assertion and starts the next, so that the entries become separate assertions.
    Separator next_assertion(concat(endStr(), "\n\n", assertStr()));
    for (const auto& [name, value] : m_data) {
        if (!isPrinted(name, a_symbol_table, a_all))
            continue;
        next_assertion.print();
        // A special value prints its own left side, and one for which ifPrint holds is given the
        // operand to print. Otherwise the primed operand is set equal to the unprimed value, as in
        // Px=x+1.
        if (value->specialPrint()) {
            value->print(true, side);
        } else if (value->ifPrint()) {
            value->print(operandOf(name, a_symbol_table), true, side, false);
        } else {
            operandOf(name, a_symbol_table)->print(true, side == SOURCE);
            out << '=';
            value->print(false, side);
            out << '\n';
        }
    }
    // If the filter left nothing, a true formula fills the assertion.
    if (!next_assertion.used())
        out << "1=1";
    out << endStr() << '\n';
}

void Transition::printAll(bool a_prime, bool a_debug) const {
    std::ostream& out = getOutFile();
    const char prefix = a_prime ? 'P' : ' ';
    if (a_debug) {
        printComment("Print Declarations ");
        // Local symbols are left out, but a name that the symbol table does not know is declared.
        for (const auto& [name, value] : m_data)
            if (const CTn* const symbol = symbol_table->getSymbol(name);
                !symbol || !symbol->getLocal())
                out << name << ": REAL" << endStr() << '\n'
                    << prefix << name << ": REAL" << endStr() << '\n';
    }
    printComment("BEGIN-QUERIES ");
    if (m_data.empty())
        out << "1=1" << endStr() << '\n';
    for (const auto& [name, value] : m_data) {
        std::cout << name << std::endl;
        out << checkStr() << prefix << name << '=';
        value->print(false, SOURCE);
        out << "\n\n" << endStr() << '\n';
    }
}

Transition Transition::ifSimplify(std::string_view a_name, const Formula& a_value) const {
    Transition simplified = *this;
    for (auto& [name, value] : simplified.m_data) {
        // Only values that are conditionals at the top are simplified; one buried inside another
        // formula is left. The changes go into the copy, not into this transition.
        if (value->isIf()) {
            assertThat(value->getType() == TRINARY_EXP,
                       "(*i).second.data()->m_type == TRINARY_EXP");
            value = value->ifSimplify(a_name, a_value, value);
        }
    }
    return simplified;
}

void Transition::substitute(std::string_view a_name, const Formula& a_exp) {
    // Rewrites the values and not the names. Since the loop overwrites the entries, a_exp must not
    // refer to one of them, or it would change halfway.
    for (auto& [name, value] : m_data)
        value = value->substituteExp(a_name, a_exp, value);
}

void Transition::deleteInductive() {
    // Removes at most one entry, the first whose value depends on its own name. With x = x + 1 and
    // y = y + 2, one call removes x and leaves y.
    const auto inductive = std::ranges::find_if(
        m_data, [](const auto& a_entry) { return a_entry.second->dependsOnVar(a_entry.first); });
    if (inductive != m_data.end())
        m_data.erase(inductive);
}

void Transition::printMap(const Symbols& a_symbol_table, bool a_prime) const {
    const char* const prefix = a_prime ? "P" : "";
    Separator conjunction(andStr());
    for (const auto& [name, value] : m_data) {
        const TN* const operand = a_symbol_table.getTN(name);
        // Only registers with a temporary name different from their own are mapped; for the others
        // there is nothing to relate.
        if (!operand || !operand->isReg() || operand->TNTemporaryName().empty() ||
            operand->TNTemporaryName() == name)
            continue;
        conjunction.print();
        getOutFile() << prefix << name << " = " << prefix << 's' << operand->TNTemporaryName()
                     << '\n';
    }
}

void Transition::printPreserve(const Symbols& a_symbol_table, bool a_all) const {
    printComment("Print Transition and preserve ");
    const bool source = a_symbol_table.getSystem() == SOURCE;
    Separator conjunction(concat(andStr(), '\n'));
    // States that each selected name keeps its value, primed equal to unprimed. The formula stored
    // for it plays no part.
    for (const auto& [name, value] : m_data) {
        if (!isPrinted(name, a_symbol_table, a_all))
            continue;
        conjunction.print();
        const TN* const operand = operandOf(name, a_symbol_table);
        getOutFile() << operand->text(true, source) << '=' << operand->text(false, source) << '\n';
    }
}

Transition::Cursor Transition::Begin() {
    return moveTo(m_data.begin());
}

Transition::Cursor Transition::next() {
    // The cursor remembers a name and not a position, so entries may be added or erased during a
    // walk. If b is erased while the cursor stands on it, the search for the next greater name
    // still finds d. After the end, next stays at the end.
    return m_iterator ? moveTo(m_data.upper_bound(*m_iterator)) : End();
}

Transition::Cursor Transition::moveTo(NameMap<Formula>::const_iterator a_entry) {
    // An entry's name is copied into the cursor, so it outlives the entry.
    m_iterator = a_entry == m_data.end() ? End() : a_entry->first;
    return m_iterator;
}
