/*
 * Lets a fixed set of opcodes through to TargetMachine's translation, skips a few others and
 * reports the rest. Set-up and annotations go straight to Machine, past TargetMachine, while
 * locate gives loads and stores their cells.
 */
#include "src_ppc/older_machine.h"

#include <algorithm>

// It is set up, and keeps its annotations, as the source side does: without any trace.
// NOLINTBEGIN(bugprone-parent-virtual-call)
void OlderMachine::init(Symbols* a_parse_symbol_table) {
    Machine::init(a_parse_symbol_table);
}

void OlderMachine::setAnnotation(const Annotation& a_annotation) {
    Machine::setAnnotation(a_annotation);
}
// NOLINTEND(bugprone-parent-virtual-call)

void OlderMachine::annotate(int a_id, const DNF& a_condition) {
    setAnnotation(Annotation(a_id, a_condition));
}

Formula OlderMachine::mayBeIf(bool a_isTrue, bool a_isFalse, const Formula& a_cond,
                              const Formula& a_then_part, const Formula& a_else_part) const {
    // A condition already known gives its branch alone, with no IF built; a_isTrue wins should
    // both flags be set.
    if (a_isTrue || a_isFalse)
        return a_isTrue ? a_then_part : a_else_part;
    return TargetMachine::mayBeIf(a_isTrue, a_isFalse, a_cond, a_then_part, a_else_part);
}

bool OlderMachine::isBranch(TOP a_operation) const {
    return a_operation != TOP::bclr && TargetMachine::isBranch(a_operation);
}

void OlderMachine::dispatch(const Instruction& a_op) {
    using enum TOP;
    constexpr TOP TRANSLATED[] = {addi, addis, add, andc, divw, mulli, subf, orx,
                                  stw,  stwu,  lwz, lwzu, cmpi, cmpli, bc,   b};
    // These are accepted and change nothing in the model. An opcode in neither list ends in
    // unsupported_op.
    constexpr TOP WITHOUT_EFFECT[] = {bclr, mfspr, stmw, lmw, bl};
    if (std::ranges::count(TRANSLATED, a_op.operation()) != 0)
        TargetMachine::dispatch(a_op);
    else if (std::ranges::count(WITHOUT_EFFECT, a_op.operation()) == 0)
        unsupported_op(a_op.operation());
}

TargetMachine::Access OlderMachine::locate(const Instruction& a_op, bool /*a_load*/) {
    const bool on_stack = isSp(a_op[3]);
    if (a_op.number(2) < 0)
        return {enterCell(OLD_STACK_POINTER)};
    // Away from the stack the base register is dropped, so 8(r3) and 8(r9) are both MEMORY8.
    return {on_stack ? stackVar(a_op[2]) : enterCell(concat("MEMORY", a_op.number(2)))};
}
