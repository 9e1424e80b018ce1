// Loads and stores, and the names of the cells that they reach. Operand 1 is the register, 2 the
// displacement and 3 the base.
#include "formula/builders.h"
#include "formula/cell_name.h"
#include "misc/failure.h"
#include "src_ppc/machine.h"

#include <iostream>

namespace {

constexpr std::string_view STACK_POINTER = "r1";

bool isFramePush(const Instruction& a_op) {
    return a_op.operation() == TOP::stwu && a_op.isNamed(1, STACK_POINTER) && a_op.number(2) < 0;
}

void traceLoad(const char* a_first_label, const Instruction& a_op) {
    std::cout << a_first_label << a_op[1]->TNName() << "\nOperand2=" << a_op.number(2)
              << "\nOperand3=" << a_op[3]->TNName() << '\n';
}

} // namespace

bool TargetMachine::isSp(const TN* a_tn) {
    std::cout << "DEBUG From isSp : " << a_tn->TNName() << '\n';
    return a_tn->TNName() == STACK_POINTER;
}

TN* TargetMachine::enterCell(std::string_view a_name) {
    // Each pointer that is followed lengthens the name, so a long chase would fill the memory.
    constexpr std::size_t MAX_NAME_BYTES = std::size_t{256} << 20;
    m_name_bytes += a_name.size();
    if (m_name_bytes > MAX_NAME_BYTES)
        throw InputError("The names of the memory cells are too long to model");
    return symbols().addTN(TN(TN_SYMBOL, a_name));
}

TN* TargetMachine::stackVar(const TN* a_tn) {
    const long displacement = a_tn->TNValue();
    // A stack cell is declared under its name, which therefore cannot hold a minus sign.
    const std::string name =
        (displacement < 0 ? "STACKminus" : "STACK") + std::to_string(std::abs(displacement));
    std::cout << "stack variable name is" << name << '\n';
    TN* const cell = enterCell(name);
    cell->setIsAddress(true);
    return cell;
}

TN* TargetMachine::memoryVar(const TN* a_tn) {
    return enterCell(cellName(a_tn->TNValue()));
}

// The base is a variable formula, as that of an immediate is too.
TN* TargetMachine::memoryVar(const TN* a_tn, const Formula& a_base) {
    const auto address = a_base->knownValue();
    return enterCell(address ? cellName(a_tn->TNValue(), std::to_string(*address))
                             : cellName(a_tn->TNValue(), a_base->getName()));
}

TargetMachine::Access TargetMachine::locate(const Instruction& a_op, bool a_load) {
    const TN* const displacement = a_op[2];
    if (isSp(a_op[3])) {
        std::cout << "From StackVar " << displacement->TNName() << '\n';
        return {isFramePush(a_op) ? enterCell(OLD_STACK_POINTER) : stackVar(displacement)};
    }

    // As a base, r0 reads as 0.
    const Formula base = value(a_op.isNamed(3, "r0") ? symbols().addTN(0) : a_op[3]);
    if (a_load)
        std::cout << "Type of expression is " << base->getType() << '\n';
    if (base->isVar())
        return {memoryVar(displacement, base)};
    if (base->isIf() && base->operand(THEN_VALUE)->isVar() && base->operand(ELSE_VALUE)->isVar())
        return {memoryVar(displacement, base->operand(THEN_VALUE)),
                memoryVar(displacement, base->operand(ELSE_VALUE)), base->operand(CONDITION)};

    reportUnmodelled(a_op, "the base register holds an address of no supported form");
    if (a_load && base->isIf())
        return {};
    std::cout << (a_load ? "ERROR : " : "ERROR:  ") << "Currently is not supported!!\n";
    return {memoryVar(displacement)};
}

void TargetMachine::store(const Instruction& a_op) {
    const auto [cell, other, selector] = locate(a_op, false);
    const Formula stored = value(a_op[1]);
    if (!other || other->TNName() == cell->TNName()) {
        assignGuarded(cell, stored);
    } else {
        assignGuarded(cell, ifThenElse(selector, stored, value(cell)));
        assignGuarded(other, ifThenElse(selector, value(other), stored));
    }
    if (a_op.operation() == TOP::stwu)
        assignGuarded(a_op[3], add(value(a_op[2]), value(a_op[3])));
}

void TargetMachine::load(const Instruction& a_op) {
    if (a_op.operation() == TOP::lfs)
        traceLoad("Operand1=", a_op);
    traceLoad("Operand111=", a_op);

    const auto [cell, other, selector] = locate(a_op, true);
    if (other) {
        const Formula old = value(a_op.destination());
        m_transition->assign(
            a_op.destination()->TNName(),
            ifThenElse(selector, guarded(value(cell), old), guarded(value(other), old)));
    } else if (cell) {
        assignGuarded(a_op.destination(), value(cell));
    }
    if (a_op.operation() == TOP::lwzu)
        assignGuarded(a_op[3], add(value(a_op[3]), value(a_op[2])));
}

// On the stack these save and restore the caller's registers, which the model leaves out.
void TargetMachine::transferMultiple(const Instruction& a_op) {
    if (!a_op.isNamed(3, STACK_POINTER))
        reportUnmodelled(a_op, "a multiple load or store whose base is not r1");
}
