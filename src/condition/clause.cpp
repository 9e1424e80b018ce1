/*
 * Keeps a conjunction of signed propositions in ascending order of number. andClause inserts each
 * literal at the place that keeps this order, and isComplement compares two clauses position by
 * position, which works because of it. A contradiction empties the clause and is reported by a
 * false result, so the caller has to drop the clause then, as andDNF does.
 */
#include "condition/clause.h"

#include "common.h"
#include "condition/proposition_handler.h"
#include "formula/builders.h"

#include <algorithm>
#include <iostream>

bool Clause::andClause(int a_p, bool a_positive) {
    const intBool literal{a_p, a_positive};
    const auto place = std::lower_bound(begin(), end(), a_p);
    if (place == end() || *place > a_p) {
        m_proposition.insert(place, literal);
    } else if (isNegate(*place, literal)) {
        std::cout << " Clear\n";
        m_proposition.clear();
        return false;
    }
    return true;
}

bool Clause::remove(int a_p) {
    std::erase(m_proposition, a_p);
    return isTrue();
}

bool Clause::contains(intBool a_literal) const {
    return std::find(begin(), end(), a_literal) != end();
}

Formula Clause::getCond() const {
    Formula conjunction;
    for (const intBool literal : m_proposition) {
        const Formula proposition = proposition_handler->getProposition(literal.p_id);
        const Formula term = literal.m_bool ? proposition : negation(proposition);
        conjunction = conjunction ? both(conjunction, term) : term;
    }
    return conjunction;
}

void Clause::print() const {
    std::string text;
    for (const intBool literal : m_proposition)
        text.append(literal.m_bool ? " p" : "~p").append(std::to_string(literal.p_id));
    getOutFile() << text;
}

// Gives the number of the single proposition in which the clauses differ by sign, or 0 if they are
// no such pair: p1 ~p3 and p1 p3 give 3.
int isComplement(const Clause& a_c1, const Clause& a_c2) {
    if (a_c1.size() != a_c2.size())
        return 0;
    const auto [first, second] = std::mismatch(a_c1.begin(), a_c1.end(), a_c2.begin());
    if (first == a_c1.end() || *first != negate(*second))
        return 0;
    return std::equal(first + 1, a_c1.end(), second + 1) ? first->p_id : 0;
}
