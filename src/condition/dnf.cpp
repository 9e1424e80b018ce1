/*
 * Holds a path condition as a disjunction of clauses, with the constant true kept as a flag beside
 * the list. andDNF strengthens the clauses with a literal and drops those that become
 * contradictory; simplify joins two conditions and lets mergeComplements shorten the result.
 */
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
    // The constant true gives way to the one new clause, as add clears the flag. A condition
    // without clauses passes through the loop below unchanged.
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

// Always merges the first pair in the order of the list, into its earlier clause. Among the clauses
// that have been searched, only the one that a merge has just changed can be part of a pair.
void DNF::mergeComplements() {
    for (std::size_t searched = 0; searched < m_clauses.size();) {
        std::size_t current = searched++;
        for (std::size_t other = searched; other < m_clauses.size();) {
            // A clause compared with itself gives 0, so other may run over current.
            const int proposition = isComplement(m_clauses[current], m_clauses[other]);
            if (proposition == 0) {
                ++other;
                continue;
            }
            const std::size_t later = std::max(current, other);
            current = std::min(current, other);
            // The clauses p1 p2 and p1 ~p2 shrink to p1. If nothing is left, as with p2 and ~p2,
            // the whole disjunction holds.
            if (m_clauses[current].remove(proposition)) {
                *this = DNF(true);
                return;
            }
            remove(begin() + static_cast<std::ptrdiff_t>(later));
            // A clause gone from the searched part moves the rest of that part down by one;
            // current stands before it and keeps its index.
            if (later < searched)
                --searched;
            // The merged clause is shorter and may now pair with one that was searched before, so
            // its search starts over.
            other = 0;
        }
    }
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
    // The limit applies before merging, because the merge compares clauses pair by pair.
    if (a_f1.m_clauses.size() > MAX_CLAUSES)
        throw InputError(concat("A path condition has more than ", MAX_CLAUSES, " clauses"));
    a_f1.mergeComplements();
    return a_f1;
}
