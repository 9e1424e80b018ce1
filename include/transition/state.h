// State is what is known at the start of a basic block: a value per variable, and further logical
// formulas. It serves work on invariants; in both programs it stays empty.
#pragma once

#include "transition/transition.h"

#include <vector>

class State {
public:
    using Entry = NameMap<Formula>::value_type;

    explicit State(Symbols* a_parse_symbol_table) : m_parse_symbol_table(a_parse_symbol_table) {}
    State(std::string_view a_name, const Formula& a_exp, Symbols* a_parse_symbol_table);
    void init(Symbols* a_parse_symbol_table) { m_parse_symbol_table = a_parse_symbol_table; }

    void addVar(const TN* a_TN, const Formula& a_exp) { m_data[a_TN->TNName()] = a_exp; }
    void addLogical(const Formula& a_exp) { m_logical.push_back(a_exp); }
    void deleteVar(std::string_view a_name) { m_data.erase(std::string(a_name)); }

    Formula getExp(TN* a_TN) const;
    // An equation among the logical formulas goes before the stored value. Null if neither exists.
    Formula getExp(std::string_view a_name) const;

    void addMeToState(State& a_state) const;
    // Takes over the values that are constant or depend on the loop counters.
    void convertToState(Transition& a_transition);
    State produceInvarients(Transition& a_transition) const;
    State deleteInductive() const;
    void substitute(std::string_view a_name, const Formula& a_exp);
    void substituteInTransition(Transition& a_transition) const;

    static void printOne(const Entry& a_entry, const Symbols& a_symbol_table, prime_t a_prime);
    void print(const Symbols& a_symbol_table, prime_t a_prime) const;
    void printCheck(const Symbols& a_symbol_table, prime_t a_prime) const;
    void printAssert(const Symbols& a_symbol_table, prime_t a_prime) const;

private:
    Symbols* m_parse_symbol_table;
    NameMap<Formula> m_data;
    std::vector<Formula> m_logical;
};
