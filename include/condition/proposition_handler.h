// propositionHandler numbers the branch conditions. A model states once what each proposition
// stands for, and uses the proposition everywhere else.
//
// This is the source side's store, with the propositions pc1, pc2, ...; the target side derives
// its own from it.
#pragma once

#include "formula/expression.h"

#include <vector>

class propositionHandler {
public:
    static constexpr int CAPACITY = 1000;

    // Number 0 is the constant true, so there is room for a_size - 1 propositions.
    explicit propositionHandler(int a_size = CAPACITY);
    virtual ~propositionHandler() = default;

    virtual int setNextProposition(const Formula& a_exp);

    Formula getProposition(int a_index) const { return m_propositions.at(a_index); }
    Formula getExp(int a_index) const { return m_expressions.at(a_index); }

    void printDeclarationsAll() const;
    virtual void printAll() const;

protected:
    int count() const { return m_next_index; }
    virtual Formula makeProposition(int a_index) const;
    void printValues(bool a_prime) const;

private:
    std::vector<Formula> m_propositions;
    std::vector<Formula> m_expressions;
    int m_next_index = 0;
    int m_size;
};

extern std::unique_ptr<propositionHandler> proposition_handler;
