/*
 * Gives each condition a number and a boolean variable, pc1 onwards, and prints the declarations
 * and the assertions that tie each variable to its condition. The two vectors grow together in
 * setNextProposition, so one index serves both.
 */
#include "condition/proposition_handler.h"

#include "common.h"
#include "formula/builders.h"
#include "misc/failure.h"

// Entry 0 is a placeholder: numbers start at 1, which leaves 0 free for isComplement to mean no
// proposition.
propositionHandler::propositionHandler(int a_size)
    : m_propositions{constant(1)}, m_expressions(1), m_size(a_size) {}

int propositionHandler::setNextProposition(const Formula& a_exp) {
    // With a size of 3, the numbers 1 and 2 can be given out and the next request fails.
    checkLimit(m_next_index + 1 < m_size, "m_next_index < m_size");
    m_propositions.push_back(makeProposition(++m_next_index));
    m_expressions.push_back(a_exp);
    return m_next_index;
}

Formula propositionHandler::makeProposition(int a_index) const {
    return variable("pc" + std::to_string(a_index));
}

void propositionHandler::printDeclarationsAll() const {
    printComment("BEGIN-C-HEADER");
    for (int n = 1; n <= m_next_index; ++n) {
        for (const char* state : {"", "P"}) {
            getOutFile() << state;
            m_propositions[n]->print(true, TARGET);
            getOutFile() << " : BOOLEAN;\n";
        }
    }
    printComment("END-C-HEADER");
}

void propositionHandler::printAll() const {
    printComment("BEGIN-OMBRIN-ASSERTS");
    printValues(true);
    printComment("END-OMBRIN-ASSERTS");
}

// These lines have CVC's keyword and terminator in every dialect.
void propositionHandler::printValues(bool a_prime) const {
    for (int n = 1; n <= m_next_index; ++n) {
        getOutFile() << "ASSERT ";
        m_propositions[n]->print(a_prime, TARGET);
        getOutFile() << '=';
        m_expressions[n]->print(a_prime, TARGET);
        getOutFile() << ";\n";
    }
}
