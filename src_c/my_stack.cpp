/*
 * Removes, finds and reads stack items while m_index holds the same formulas as the lowest
 * m_index.size() entries of m_items.
 */
#include "src_c/my_stack.h"

#include "misc/failure.h"

Formula myStack::pop() {
    if (isEmpty())
        throw InputError("Stack Error! The stack is empty!", Console::Output);
    // Only a fully caught-up index contains the top item. Erasing by iterator drops one copy;
    // erasing by value would also lose equal items further down.
    if (m_index.size() == m_items.size())
        m_index.erase(m_index.find(m_items.back()));
    Formula top = std::move(m_items.back());
    m_items.pop_back();
    return top;
}

bool myStack::found(const Formula& a_exp) const {
    while (m_index.size() < m_items.size())
        m_index.insert(m_items[m_index.size()]);
    return m_index.contains(a_exp);
}

Formula myStack::read(std::size_t a_next) {
    if (isReadEndReached())
        throw InputError("Stack Error! The top of stack is reached!", Console::Output);
    // Reading down from 0 wraps a_next to the largest value, which ends the reading as NOWHERE.
    return m_items[std::exchange(current, a_next < m_items.size() ? a_next : NOWHERE)];
}
