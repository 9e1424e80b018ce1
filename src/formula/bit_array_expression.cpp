/*
 * Implements an expression that holds one operand for each bit of a register. The constructor
 * insists on exactly REGISTER_SIZE_IN_BITS operands, and the index check in checkedBit relies on
 * that. The array can be printed, copied and tested for being constant, but it has no value as a
 * number.
 */
#include "formula/bit_array_expression.h"

#include "formula/printer.h"
#include "misc/failure.h"

#include <iostream>

namespace {

// Bits are counted from 0, unlike the operands of BinaryExp, which start at 1.
int checkedBit(int i) {
    assertThat(i >= 0 && i < REGISTER_SIZE_IN_BITS, "(i >= 0) && (i < REGISTER_SIZE_IN_BITS)");
    return i;
}

} // namespace

BitArrayExp::BitArrayExp(std::vector<Formula> a_values)
    : Expression(BIT_ARRAY_EXP, NOOP), operands(std::move(a_values)) {
    if (operands.size() != REGISTER_SIZE_IN_BITS) {
        std::cerr << "ERROR: BitArrayExp::BitArrayExp(std::vector<Handle<Expression> > a_values):"
                  << " a_values.size() = " << operands.size()
                  << " and REGISTER_SIZE_IN_BITS = " << REGISTER_SIZE_IN_BITS << '\n';
        failAssertion("false");
    }
}

Formula BitArrayExp::operand(int i) const {
    return operands[checkedBit(i)];
}

void BitArrayExp::setOperand(int i, const Formula& a_value2) {
    replaceChild(operands[checkedBit(i)], a_value2);
}

void BitArrayExp::failUndefined(std::string_view a_operation) {
    std::cerr << "Someone is calling BitArrayExp::" << a_operation << "()!\n";
    failAssertion("false");
}

void BitArrayExp::layOut(FormulaPrinter& a_printer) {
    a_printer.write("BitArray(");
    // What is scheduled last is written first.
    for (int i = REGISTER_SIZE_IN_BITS - 1; i >= 0; --i)
        a_printer.schedule({operands[i], i == REGISTER_SIZE_IN_BITS - 1 ? ")" : ","});
}

Expression::Folded BitArrayExp::fold() const {
    // Constant bits make the array constant, yet the number stays unset, so nothing folds it away.
    return {std::ranges::all_of(operands, &Expression::isConst, &Formula::data), std::nullopt};
}

Formula BitArrayExp::rebuild(std::span<const Formula> a_operands) const {
    return makeFormula<BitArrayExp>(std::vector<Formula>(a_operands.begin(), a_operands.end()));
}

// substituteExp calls this for nodes with operands, so a substitution that reaches a bit array
// fails here; copyExp uses rebuild and works.
Formula BitArrayExp::rebuildFolding(std::span<const Formula>) const {
    failAssertion("false");
}
