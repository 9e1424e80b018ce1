// Arithmetic, moves, compares and the condition register.
#include "common.h"
#include "formula/bit_array_expression.h"
#include "formula/builders.h"
#include "src_ppc/machine.h"
#include "src_ppc/rotate_and_mask.h"

#include <cstdint>
#include <iostream>

void TargetMachine::computeBinary(const Instruction& a_op, operator_t a_operator) {
    assignGuarded(a_op.destination(), binary(a_operator, value(a_op[2]), value(a_op[3])));
}

void TargetMachine::addImmediate(const Instruction& a_op, TN* a_addend) {
    // A sum counts as an address if either part is one. The mark is set on the destination itself,
    // without regard to the path condition.
    a_op.destination()->setIsAddress(a_op[2]->isAddress() || a_addend->isAddress());
    const Formula addend = value(a_addend);
    // As the first source of addi and addis, r0 reads as 0 and not as the register's content, so
    // only the addend is assigned.
    if (a_op.isNamed(2, "r0"))
        assignGuarded(a_op.destination(), addend);
    else if (addend->knownValue() == 0)
        assignGuarded(a_op.destination(), value(a_op[2]));
    else
        assignGuarded(a_op.destination(), add(value(a_op[2]), addend));
}

// Some disassemblers print the 16 bits of the instruction, others the amount that they add.
TN* TargetMachine::upperHalf(const TN* a_immediate) {
    // A nonzero shifted amount is a multiple of 65536, so it lies outside -32768 to 65535 and the
    // two notations cannot be confused. A written 1 becomes 65536, while a written 65536 stays.
    // Both -1 and 65535 end as -65536 after the cast to 32 bits.
    const long written = a_immediate->TNValue();
    const bool shifted = written < INT16_MIN || written > UINT16_MAX;
    return symbols().addTN(static_cast<std::int32_t>(shifted ? written : written * 0x10000));
}

// Or-ing a register with itself is the usual register move. The numbers are compared as well
// because either source may be a constant. In the other case the destination keeps its old
// formula.
void TargetMachine::moveRegister(const Instruction& a_op) {
    if (a_op.isNamed(2, a_op[3]->TNName()) && a_op.number(2) == a_op.number(3))
        assignGuarded(a_op.destination(), value(a_op[2]));
    else
        reportUnmodelled(a_op, "the bitwise or of two different registers");
}

void TargetMachine::orImmediate(const Instruction& a_op) {
    // Or with 0 changes nothing, so this is a copy, including the customary no-op on r0.
    if (a_op.number(3) == 0)
        return assignGuarded(a_op.destination(), value(a_op[2]));
    unsupported_op(TOP::ori);
    reportUnmodelled(a_op, "the bitwise or with an immediate other than 0");
}

// A field's fourth bit, the summary overflow, is never written.
void TargetMachine::setField(int a_field, const Formula& a_less, const Formula& a_greater,
                             const Formula& a_equal) {
    // Each field takes four consecutive bits: field 5 has its less, greater and equal results in
    // bits 20, 21 and 22.
    assignGuarded(CR_register(4 * a_field), a_less);
    assignGuarded(CR_register(4 * a_field + 1), a_greater);
    assignGuarded(CR_register(4 * a_field + 2), a_equal);
}

void TargetMachine::compareSigned(const Instruction& a_op, Domain a_domain) {
    const Formula a = value(a_op[2]);
    const Formula b = value(a_op[3]);
    if (a_op.number(1) == 5) {
        getOutFile() << "% EXpression of cmpi 5";
        a->print(true, TARGET);
    }
    // The domain tells the ordering tests whether to compare integers or reals, which lets cmpi
    // and fcmpu share this method.
    setField(a_op.number(1), binary(LT, a, b, a_domain), binary(GT, a, b, a_domain), eq(a, b));
}

// Read without its sign, a negative word is above every immediate.
void TargetMachine::compareUnsigned(const Instruction& a_op) {
    const Formula a = value(a_op[2]);
    const Formula b = value(a_op[3]);
    // Formulas hold signed values while the immediate is never negative, so the sign of a settles
    // the order first. For a = -1 and b = 5, less is false and greater is true; for a = 3 and b =
    // 5 it is the other way round.
    const Formula negative_operand_exp = ge(constant(-1), a);
    const Formula positive_operand_exp = ge(a, constant(0));
    setField(a_op.number(1), both(positive_operand_exp, lt(a, b)),
             either(negative_operand_exp, gt(a, b)), eq(a, b));
}

void TargetMachine::rotate(const Instruction& a_op) {
    // Operand 3 is the shift, 4 and 5 are the first and last bit of the mask, and rotateAndMask
    // takes the mask first.
    const Formula result =
        rotateAndMask(a_op.number(4), a_op.number(5), a_op.number(3), value(a_op[2]));
    assignGuarded(a_op.destination(), result);
    // The record form also compares the result with 0 into field 0. It uses the formula computed
    // above, because the destination may be the source register and would now read as already
    // rotated.
    if (a_op.operation() == TOP::rlwinm_)
        setField(0, lt(result, constant(0)), gt(result, constant(0)), eq(result, constant(0)));
}

void TargetMachine::readConditionRegister(const Instruction& a_op) {
    const std::string& destination = a_op.destination()->TNName();
    std::cerr << "In translate_opcode, opcode is mfcr.\nAssiging to " + destination +
                     "\nCreating bit array vector...\n";
    std::vector<Formula> bits;
    for (int i = 0; i < REGISTER_SIZE_IN_BITS; ++i) {
        const std::string name = CR_register(i);
        std::cout << " CR NAME " << name << '\n';
        // Bit 0 goes in first. The condition bits hold conditions, so truthValue turns each into a
        // number before they are combined into one word.
        bits.push_back(truthValue(m_transition->getExp(name)));
    }
    std::cout << "TNname = " << destination << '\n';
    assignGuarded(destination, makeFormula<BitArrayExp>(std::move(bits)));
}
