#include "src_c/my_stack.h"

#include "misc/failure.h"

Formula myStack::pop() {
    if (isEmpty())
        throw InputError("Stack Error! The stack is empty!", Console::Output);
    Formula top = std::move(m_items.back());
    m_items.pop_back();
    return top;
}

bool myStack::found(const Formula& a_exp) const {
    return std::find(m_items.begin(), m_items.end(), a_exp) != m_items.end();
}

Formula myStack::read(std::size_t a_next) {
    if (isReadEndReached())
        throw InputError("Stack Error! The top of stack is reached!", Console::Output);
    return m_items[std::exchange(current, a_next < size() ? a_next : NOWHERE)];
}
