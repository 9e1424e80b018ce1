// Instruction is one line of the listing: its opcode, its offset in the function as operand 0,
// and the written operands from 1 on. A displacement form such as 8(r3) counts as two.
#pragma once

#include "formula/tn.h"
#include "machine/top.h"

#include <span>

class Instruction {
public:
    Instruction(TOP a_operation, std::span<TN* const> a_operands)
        : m_operation(a_operation), m_operands(a_operands) {}

    // Throws unless the operands that the opcode reads are there, of their kind and in range.
    void checkOperands() const;

    TOP operation() const { return m_operation; }
    int id() const { return number(0); }
    TN* operator[](std::size_t i) const { return m_operands[i]; }
    TN* destination() const { return m_operands[1]; }
    int number(std::size_t i) const { return static_cast<int>(m_operands[i]->TNValue()); }
    bool isNamed(std::size_t i, std::string_view a_name) const {
        return m_operands[i]->TNName() == a_name;
    }

    // What the BO operand of a bc or bclr says.
    bool branchesAlways() const;
    bool branchesOnCounter() const;
    bool branchesIfSet() const;

    // The remark, headed by the instruction's offset and mnemonic.
    std::string describe(std::string_view a_remark) const;

private:
    TOP m_operation;
    std::span<TN* const> m_operands;
};
