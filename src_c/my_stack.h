// myStack is a stack of formulas that can also be read from end to end without being disturbed.
#pragma once

#include "formula/expression.h"

#include <unordered_set>
#include <vector>

class myStack {
public:
    void push(const Formula& a_exp) { m_items.push_back(a_exp); }
    Formula pop();
    bool isEmpty() const { return m_items.empty(); }

    // Whether an item is structurally equal to the formula.
    bool found(const Formula& a_exp) const;

    void goToBottom() { current = 0; }
    void goToTop() { current = m_items.size() - 1; }
    bool isReadEndReached() const { return current >= m_items.size(); }
    Formula readUp() { return read(current + 1); }
    Formula readDown() { return read(current - 1); }

private:
    static constexpr std::size_t NOWHERE = -1;

    Formula read(std::size_t a_next);

    struct Hash {
        std::size_t operator()(const Formula& a_exp) const { return a_exp->hash(); }
    };

    std::vector<Formula> m_items;
    // The lowest items once more, as far as found has had to look at them.
    mutable std::unordered_multiset<Formula, Hash> m_index;
    std::size_t current = NOWHERE;
};
