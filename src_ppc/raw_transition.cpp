/*
 * Buffers an opcode and its operands until endOperation passes them to the machine, then empties
 * the buffer but keeps the transition.
 */
#include "src_ppc/raw_transition.h"

#include "misc/failure.h"

void RawTransition::initRawTransition() {
    clear();
    startTransition();
}

void RawTransition::addOperand(TN* a_operand) {
    // Checked before the push, so the tenth operand still fits.
    checkLimit(m_operands.size() < MAX_OPERANDS, "m_operands_count < MAX_OPERANDS");
    m_operands.push_back(a_operand);
}

void RawTransition::endOperation() {
    m_machine.translate_opcode(m_transition, collected());
    clear();
}

void RawTransition::clear() {
    m_operands.clear();
    m_operation = TOP::TOP_UNDEFINED;
}
