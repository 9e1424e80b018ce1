// RawTransition collects one instruction, operand by operand, and has the machine translate it.
// All instructions go into the same transition, which in the end is that of the whole function.
#pragma once

#include "src_ppc/machine.h"

class RawTransition {
public:
    static constexpr std::size_t MAX_OPERANDS = 10;

    explicit RawTransition(TargetMachine& a_machine) : m_machine(a_machine) {}

    void initRawTransition();
    void startTransition() { m_transition.initTransition(); }

    // The instruction's offset comes first, and counts towards the limit.
    void addOperand(TN* a_operand);
    void addOperation(TOP a_operation) { m_operation = a_operation; }
    void endOperation();
    void addPredicatedAssignment(unsigned, std::string_view, const Formula&) {}

    Instruction collected() const { return {m_operation, m_operands}; }
    Transition& getTransition() { return m_transition; }

private:
    void clear();

    TargetMachine& m_machine;
    std::vector<TN*> m_operands;
    TOP m_operation = TOP::TOP_UNDEFINED;
    Transition m_transition;
};
