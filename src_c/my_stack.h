// myStack is a stack of formulas that can also be read from end to end without being disturbed.
#pragma once

#include "formula/expression.h"

#include <vector>

class myStack {
public:
    void push(const Formula& a_exp) { m_items.push_back(a_exp); }
    Formula pop();
    bool isEmpty() const { return m_items.empty(); }
    std::size_t size() const { return m_items.size(); }

    // Whether an item is structurally equal to the formula.
    bool found(const Formula& a_exp) const;

    void goToBottom() { current = 0; }
    void goToTop() { current = size() - 1; }
    bool isReadEndReached() const { return current >= size(); }
    Formula readUp() { return read(current + 1); }
    Formula readDown() { return read(current - 1); }

private:
    static constexpr std::size_t NOWHERE = -1;

    Formula read(std::size_t a_next);

    std::vector<Formula> m_items;
    std::size_t current = NOWHERE;
};
