#include "condition/dnf.h"

#include "common.h"
#include "formula/builders.h"
#include "misc/failure.h"

#include <iostream>

bool DNF::isIn(const Clause& a_clause) const {
    for (const Clause& clause : m_clauses) {
        std::cout << " From isIn DNF \n";
        if (clause == a_clause)
            return true;
    }
    return false;
}

bool DNF::add(const Clause& a_clause) {
    if (a_clause.isTrue())
        return true;
    m_clauses.insert(m_clauses.begin(), a_clause);
    m_true = false;
    return false;
}

bool DNF::remove(Position a_i) {
    m_clauses.erase(a_i);
    return !m_clauses.empty();
}

void DNF::print() const {
    if (isConst())
        return printComment(m_true ? "c0true" : "c0false");
    for (std::size_t n = 0; n < m_clauses.size(); ++n) {
        getOutFile() << commentChar() << 'c' << n << "= ";
        m_clauses[n].print();
        getOutFile() << '\n';
    }
}

Formula DNF::getExp() const {
    if (isConst())
        return eq(constant(1), constant(m_true ? 1 : 0));
    Formula disjunction;
    for (const Clause& clause : m_clauses)
        disjunction = disjunction ? either(clause.getCond(), disjunction) : clause.getCond();
    return disjunction;
}

DNF andDNF(DNF a_formula, int a_p, bool a_positive) {
    if (a_formula.isTrue()) {
        a_formula.add(Clause(a_p, a_positive));
        return a_formula;
    }
    std::vector<Clause>& clauses = a_formula.m_clauses;
    for (auto clause = clauses.begin(); clause != clauses.end();) {
        if (clause->andClause(a_p, a_positive)) {
            ++clause;
        } else {
            a_formula.print();
            clause = clauses.erase(clause);
        }
    }
    return a_formula;
}

bool DNF::mergeFirstComplements() {
    for (auto first = m_clauses.begin(); first != m_clauses.end(); ++first) {
        for (auto second = first + 1; second != m_clauses.end(); ++second) {
            const int proposition = isComplement(*first, *second);
            if (proposition == 0)
                continue;
            if (first->remove(proposition))
                *this = DNF(true);
            else
                remove(second);
            return true;
        }
    }
    return false;
}

DNF simplify(DNF a_f1, const DNF& a_f2) {
    if (a_f1.isTrue() || a_f2.isTrue())
        return DNF(true);
    if (a_f1.isFalse())
        a_f1 = a_f2;
    else
        a_f1.m_clauses.insert(a_f1.begin(), a_f2.m_clauses.rbegin(), a_f2.m_clauses.rend());
    // Branches that cross multiply the clauses: forty of them would never finish.
    constexpr std::size_t MAX_CLAUSES = 10000;
    if (a_f1.m_clauses.size() > MAX_CLAUSES)
        throw InputError(concat("A path condition has more than ", MAX_CLAUSES, " clauses"));
    while (a_f1.mergeFirstComplements()) {
    }
    return a_f1;
}
