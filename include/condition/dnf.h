// DNF is a path condition: true, false, or a disjunction of clauses. The order of the clauses
// shows in the model, so every operation keeps it.
#pragma once

#include "condition/clause.h"

#include <vector>

class DNF {
public:
    using Position = std::vector<Clause>::const_iterator;

    explicit DNF(bool a_value = true) : m_true(a_value) {}

    bool isTrue() const { return m_true; }
    bool isFalse() const { return isConst() && !m_true; }
    bool isConst() const { return m_clauses.empty(); }
    bool isIn(const Clause& a_clause) const;

    // Puts the clause in front. The empty clause is not added, and gives true.
    bool add(const Clause& a_clause);
    // Gives false if that was the last clause, which leaves the constant false.
    bool remove(Position a_i);

    Position begin() const { return m_clauses.begin(); }
    Position end() const { return m_clauses.end(); }

    void print() const;
    Formula getExp() const;

    bool operator==(const DNF&) const = default;

    friend DNF andDNF(DNF a_formula, int a_p, bool a_positive);
    friend DNF simplify(DNF a_f1, const DNF& a_f2);

private:
    void mergeComplements();

    std::vector<Clause> m_clauses;
    bool m_true;
};

// The conjunction with one literal.
DNF andDNF(DNF a_formula, int a_p, bool a_positive);

// The disjunction, with complementary clauses merged until none are left.
DNF simplify(DNF a_f1, const DNF& a_f2);
