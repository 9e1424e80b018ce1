// intBool is a literal, a numbered proposition or its negation. Clause is a conjunction of
// literals in ascending order of their numbers; the empty clause is true.
#pragma once

#include "formula/expression.h"

#include <compare>
#include <vector>

struct intBool {
    int p_id = 0;
    bool m_bool = true;

    // Literals are ordered by number alone, but equal only if the signs agree as well.
    bool operator==(const intBool&) const = default;
    std::weak_ordering operator<=>(const intBool& a_other) const { return p_id <=> a_other.p_id; }
    bool operator==(int a_p) const { return p_id == a_p; }
    std::strong_ordering operator<=>(int a_p) const { return p_id <=> a_p; }
};

inline bool isNegate(intBool a_p1, intBool a_p2) {
    return a_p1.m_bool != a_p2.m_bool;
}

inline intBool negate(intBool a_intBool) {
    return {a_intBool.p_id, !a_intBool.m_bool};
}

class Clause {
public:
    Clause() = default;
    explicit Clause(intBool a_literal) : m_proposition{a_literal} {}
    Clause(int a_int, bool a_bool) : Clause(intBool{a_int, a_bool}) {}

    // Conjoins a literal. A contradiction empties the clause and gives false.
    bool andClause(int a_p, bool a_positive = true);
    bool AndNegate(int a_p) { return andClause(a_p, false); }
    // Removes the proposition, whatever its sign; true if the clause is empty afterwards.
    bool remove(int a_p);

    bool isTrue() const { return m_proposition.empty(); }
    bool isIn(int a_p) const { return contains({a_p, true}); }
    bool isNegationIn(int a_p) const { return contains({a_p, false}); }

    Formula getCond() const;
    void print() const;

    auto begin() const { return m_proposition.begin(); }
    auto end() const { return m_proposition.end(); }
    std::size_t size() const { return m_proposition.size(); }

    // An empty clause equals no clause.
    bool operator==(const Clause& a_other) const {
        return !isTrue() && m_proposition == a_other.m_proposition;
    }

private:
    bool contains(intBool a_literal) const;

    std::vector<intBool> m_proposition;
};

// The proposition in whose sign alone the two clauses differ, or 0.
int isComplement(const Clause& a_c1, const Clause& a_c2);
