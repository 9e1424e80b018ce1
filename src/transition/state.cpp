/*
 * Keeps what is known about the values of names: m_data maps a name to its formula, and m_logical
 * holds further facts. convertToState and produceInvarients draw values from a transition,
 * substituteInTransition puts them back into one, and addMeToState passes them to another state.
 * The printing methods write the same entries as a conjunction, as checks or as separate
 * assertions.
 */
#include "transition/state.h"

#include "common.h"
#include "formula/builders.h"

State::State(std::string_view a_name, const Formula& a_exp, Symbols* a_parse_symbol_table)
    : State(a_parse_symbol_table) {
    m_data.emplace(a_name, a_exp);
}

Formula State::getExp(TN* a_TN) const {
    if (a_TN->isConst())
        return constant(static_cast<int>(a_TN->TNValue()));
    const Formula* const value = lookUp(m_data, a_TN->TNName());
    // An operand about which nothing is known stands for itself, so the result is a usable
    // formula. The overload that takes a name gives an empty one instead, which its callers must
    // test for.
    return value ? *value : variable(a_TN);
}

Formula State::getExp(std::string_view a_name) const {
    // Facts take precedence over m_data and are read in both directions: x = y gives y for x, and
    // x for y. The left side must be a variable, so a fact written 5 = x is passed over.
    for (const Formula& fact : m_logical) {
        if (fact->getOperator() != EQ || !fact->leftValue()->isVar())
            continue;
        if (fact->leftValue()->getName() == a_name)
            return fact->rightValue();
        if (fact->rightValue()->isVar() && fact->rightValue()->getName() == a_name)
            return fact->leftValue();
    }
    const Formula* const value = lookUp(m_data, a_name);
    return value ? *value : Formula();
}

void State::addMeToState(State& a_state) const {
    // Names are resolved in the symbol table of this state, not of the receiving one, and each
    // must be present there or the assertion in operandOf fails.
    for (const auto& [name, value] : m_data)
        a_state.addVar(operandOf(name, *m_parse_symbol_table), value);
}

void State::convertToState(Transition& a_transition) {
    for (auto name = a_transition.Begin(); name != Transition::End(); name = a_transition.next()) {
        TN* const operand = operandOf(*name, *m_parse_symbol_table);
        const Formula value = a_transition.getExp(operand);
        // Keeps values that depend on arXlc or arXec, and constants; the rest is left out.
        if (value->dependsOnVar("arXlc") || value->dependsOnVar("arXec") || value->isConst())
            addVar(operand, value);
    }
}

State State::produceInvarients(Transition& a_transition) const {
    // The result starts empty and takes nothing from this state but the symbol table. Of x = 5 and
    // y = x + 1 it keeps just x.
    State invariants(m_parse_symbol_table);
    for (auto name = a_transition.Begin(); name != Transition::End(); name = a_transition.next())
        if (const auto value = a_transition.getExp(*name)->knownValue())
            invariants.m_data[*name] = constant(*value);
    return invariants;
}

State State::deleteInductive() const {
    State remaining = *this;
    // An entry defined in terms of itself is dropped: x = x + 1 goes, while y = x + 1 stays. The
    // work is done on a copy, so this state keeps its entries.
    std::erase_if(remaining.m_data,
                  [](const Entry& a_entry) { return a_entry.second->dependsOnVar(a_entry.first); });
    return remaining;
}

void State::substitute(std::string_view a_name, const Formula& a_exp) {
    // Changes the values alone; the names and the facts in m_logical stay as they are.
    for (auto& [name, value] : m_data)
        value = value->substituteExp(a_name, a_exp, value);
}

void State::substituteInTransition(Transition& a_transition) const {
    // The substitutions run one after another, so a later one also acts on what an earlier one put
    // in. With a = b and b = 2, a value a first becomes b and then 2.
    for (const auto& [name, value] : m_data)
        a_transition.substitute(name, value);
}

void State::printOne(const Entry& a_entry, const Symbols& a_symbol_table, prime_t a_prime) {
    const auto& [name, value] = a_entry;
    const system_t side = a_symbol_table.getSystem();
    getOutFile() << "%From printOne \n";
    if (!value)
        return;
    // A value with special printing writes its own left side, and the entry "true" has none, so
    // neither gets a name and an equals sign here.
    if (!value->specialPrint() && name != "true")
        getOutFile() << operandOf(name, a_symbol_table)->text(a_prime == PRIME, side == SOURCE)
                     << '=';
    value->print(a_prime == PRIME, side);
    getOutFile() << '\n';
}

void State::print(const Symbols& a_symbol_table, prime_t a_prime) const {
    printComment(m_data.empty() ? "Empty State " : "Print State ");
    // With no entries the conjunction still needs a term, and 1=1 is true.
    if (m_data.empty())
        getOutFile() << "1=1";
    Separator next_entry(andStr());
    for (const Entry& entry : m_data) {
        next_entry.print();
        printOne(entry, a_symbol_table, a_prime);
    }
    if (!m_logical.empty())
        printComment("Print Logical ");
    Separator next_fact(andStr());
    for (const Formula& fact : m_logical) {
        next_fact.print();
        fact->print(a_prime == PRIME, a_symbol_table.getSystem());
    }
}

void State::printCheck(const Symbols& a_symbol_table, prime_t a_prime) const {
    if (!m_data.empty())
        printComment("Print State ");
    for (const Entry& entry : m_data) {
        // Each entry gets a check prefix of its own, and the comment names it so that it can be
        // found in the output.
        getOutFile() << andCheckStr() << commentChar() << "can LEFT" << entry.first << ".\n";
        printOne(entry, a_symbol_table, a_prime);
    }
}

void State::printAssert(const Symbols& a_symbol_table, prime_t a_prime) const {
    std::ostream& out = getOutFile();
    if (!m_data.empty())
        printComment("Print State ");
    for (const Entry& entry : m_data) {
        // Every entry is an assertion of its own, opened and ended here, whereas print joins them
        // into one formula.
        out << "%can LEFT" << entry.first << ".\n" << assertStr() << '\n';
        printOne(entry, a_symbol_table, a_prime);
        out << endStr() << '\n';
    }
    if (!m_logical.empty())
        printComment("Print Logical ");
    for (const Formula& fact : m_logical) {
        out << assertStr() << '\n';
        fact->print(a_prime == PRIME, a_symbol_table.getSystem());
        out << endStr() << '\n';
    }
}
