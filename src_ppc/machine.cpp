/*
 * Drives the symbolic execution of one instruction at a time. translate_opcode checks the
 * operands, enterPath works out the condition under which the instruction is reached, and dispatch
 * hands it to the method for its family. Results come back through assignGuarded, which merges the
 * new value with the old one under that condition. The instructions must therefore arrive in
 * listing order, since each path condition builds on those stored before it.
 */
#include "src_ppc/machine.h"

#include "common.h"
#include "formula/bit_array_expression.h"
#include "formula/builders.h"

#include <iostream>

void TargetMachine::init(Symbols* a_parse_symbol_table) {
    bindSymbols(a_parse_symbol_table, REGISTER_SIZE_IN_BITS);
    // The function's entry is reached unconditionally, and no earlier branch could supply that
    // condition.
    annotate(0, DNF(true));
}

void TargetMachine::annotate(int a_id, const DNF& a_condition) {
    const Annotation annotation(a_id, a_condition);
    annotation.print();
    setAnnotation(annotation);
}

void TargetMachine::setAnnotation(const Annotation& a_annotation) {
    Machine::setAnnotation(a_annotation);
    a_annotation.formula().print();
}

bool TargetMachine::isBranch(TOP a_operation) const {
    using enum TOP;
    return a_operation == bclr || a_operation == bc || a_operation == b || a_operation == bl;
}

// The operand check comes first because the handlers index operands freely. The handlers of bc, b
// and bclr collect their incoming paths themselves and store the fall-through under their own
// offset, so branches skip enterPath.
void TargetMachine::translate_opcode(Transition& a_transition, const Instruction& a_op) {
    std::cout << "\n\nTranslating Opcode " << mnemonic(a_op.operation()) << '\n';
    a_op.checkOperands();
    m_transition = &a_transition;
    if (!isBranch(a_op.operation()))
        enterPath(a_op.id());
    dispatch(a_op);
}

// Joins the branches into the instruction with the path from the instruction before it.
void TargetMachine::enterPath(int a_id) {
    const DNF branches = getAnnotation(a_id);
    const DNF fall_through = takeFallThrough(a_id);
    getOutFile() << "% Annotations  id" << a_id << "1,2 \n";
    branches.print();
    fall_through.print();

    const DNF condition = simplify(branches, fall_through);
    annotate(a_id, condition);
    // A run of instructions under one condition shares one formula for it.
    if (!m_cond || condition != m_annotation.formula())
        m_cond = condition.getExp();
    // Replaced only after the comparison above, which needs the condition of the previously
    // entered instruction. guarded() reads this and m_cond, so both must be current before
    // dispatch.
    m_annotation = Annotation(a_id, condition);
}

void TargetMachine::dispatch(const Instruction& a_op) {
    switch (a_op.operation()) {
    case TOP::addi:
    case TOP::fadds:
        // For fadds operand 3 is a register, and value() reads its formula just as it reads an
        // immediate.
        return addImmediate(a_op, a_op[3]);
    case TOP::addis:
        return addImmediate(a_op, upperHalf(a_op[3]));
    case TOP::add:
        return computeBinary(a_op, ADD);
    case TOP::fsubs:
        return computeBinary(a_op, SUB);
    case TOP::subf:
        // subf subtracts its first source from its second, so the operands are swapped: with 3 in
        // operand 2 and 10 in operand 3 the result is 7.
        return assignGuarded(a_op.destination(), sub(value(a_op[3]), value(a_op[2])));
    case TOP::mulli:
    case TOP::mullw:
    case TOP::fmuls:
        return computeBinary(a_op, MUL);
    case TOP::divw:
        return computeBinary(a_op, DIV);
    case TOP::andc:
        std::cerr << "in translate_opcode with opcode andc\n";
        return assignGuarded(a_op.destination()->TNName(),
                             binary(ANDC, valueByName(a_op[2]), valueByName(a_op[3])));
    case TOP::neg:
        std::cerr << "in translate_opcode with opcode = neg\n";
        return assignGuarded(a_op.destination()->TNName(), unary(NEG, valueByName(a_op[2])));
    case TOP::cntlzw:
        std::cerr << "in translate_opcode with opcode cntlzw\n";
        return assignGuarded(a_op.destination(), unary(CNTLZW, value(a_op[2])));
    case TOP::orx:
        return moveRegister(a_op);
    case TOP::ori:
        return orImmediate(a_op);
    case TOP::cmpi:
        return compareSigned(a_op, Domain::Integers);
    case TOP::fcmpu:
        return compareSigned(a_op, Domain::Reals);
    case TOP::cmpli:
        return compareUnsigned(a_op);
    case TOP::rlwinm:
    case TOP::rlwinm_:
        return rotate(a_op);
    case TOP::mfcr:
        return readConditionRegister(a_op);
    case TOP::stw:
    case TOP::stwu:
    case TOP::stfs:
        return store(a_op);
    case TOP::lwz:
    case TOP::lwzu:
    case TOP::lfs:
        return load(a_op);
    case TOP::stmw:
    case TOP::lmw:
        return transferMultiple(a_op);
    case TOP::bc:
        return branchConditional(a_op);
    case TOP::b:
        return branch(a_op.id(), a_op.number(1));
    case TOP::bclr:
        return returnConditional(a_op);
    case TOP::mtspr:
        return unsupported_op(TOP::mtspr);
    case TOP::mfspr:
    case TOP::bl:
    case TOP::TOP_UNDEFINED:
        return;
    }
}

// Differs from value() only in that an unassigned register then prints without prefixes.
Formula TargetMachine::valueByName(TN* a_operand) const {
    return a_operand->isConst() ? value(a_operand) : m_transition->getExp(a_operand->TNName());
}

// Builds an IF only where it is needed. Equal parts make the condition irrelevant, and a condition
// of known value selects its part at once. The two flags are not read here; the condition itself
// decides.
Formula TargetMachine::mayBeIf(bool /*a_isTrue*/, bool /*a_isFalse*/, const Formula& a_cond,
                               const Formula& a_then_part, const Formula& a_else_part) const {
    if (a_then_part == a_else_part)
        return a_then_part;
    if (const auto outcome = a_cond->knownValue())
        return *outcome != 0 ? a_then_part : a_else_part;
    return ifThenElse(a_cond, a_then_part, a_else_part);
}

// On paths that do not reach the instruction the old value must survive. Under condition c, adding
// 1 to r3 gives IF(c, r3 + 1, r3).
Formula TargetMachine::guarded(const Formula& a_value, const Formula& a_old) const {
    return mayBeIf(m_annotation.isTrue(), m_annotation.isFalse(), m_cond, a_value, a_old);
}

void TargetMachine::assignGuarded(TN* a_destination, const Formula& a_value) {
    m_transition->assign(a_destination->TNName(), guarded(a_value, value(a_destination)));
}

// The old value is looked up by name, matching the operands that valueByName reads.
void TargetMachine::assignGuarded(std::string_view a_name, const Formula& a_value) {
    m_transition->assign(a_name, guarded(a_value, m_transition->getExp(a_name)));
}

void TargetMachine::reportUnmodelled(const Instruction& a_op, std::string_view a_reason) {
    // An instruction that no path reaches cannot make the result wrong, so it leaves m_complete
    // alone. Once false, the flag is not set back.
    if (!isReached(a_op.id()))
        return;
    std::cerr << a_op.describe(concat("not modelled: ", a_reason)) + '\n';
    m_complete = false;
}
