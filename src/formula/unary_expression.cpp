/*
 * Represents formulas with one operand. The constructor collapses a load from a taken address,
 * layOut picks the notation by operator, and fold computes the value when that of the operand is
 * known.
 */
#include "formula/unary_expression.h"

#include "common.h"
#include "formula/printer.h"
#include "misc/failure.h"

#include <bit>
#include <cstdint>

UnaryExp::UnaryExp(operator_t a_operator, Formula a_value)
    : Expression(UNARY_EXP, a_operator), m_operand(std::move(a_value)) {
    // A load from an address is the formula whose address was taken.
    if (a_operator == LD && m_operand->getOperator() == ADDR) {
        // This node takes over both the operator and the operand of the addressed formula: LD of
        // ADDR of NEG x becomes NEG x. That works only if the addressed formula is itself unary,
        // hence the assertion.
        const Formula addressed = m_operand->Value();
        assertThat(addressed->getType() == UNARY_EXP,
                   "( a_value.data()->Value().data()->m_type) == UNARY_EXP");
        setOperator(addressed->getOperator());
        m_operand = addressed->Value();
    }
}

void UnaryExp::layOut(FormulaPrinter& a_printer) {
    switch (getOperator()) {
    case NOT:
        return a_printer.schedule({notStr(), m_operand});
    case ADDRESS:
        return a_printer.schedule({addressStr(), "(", m_operand, ")"});
    case NEG:
        return a_printer.schedule({"(- ", m_operand, ")"});
    case ADDR:
        return a_printer.schedule({"(ADDR( ", m_operand, "))"});
    case ELSE:
        return a_printer.schedule({elseStr(), m_operand, ")"});
    case CNTLZW:
        return a_printer.schedule({"CNTLZW(", m_operand, ")"});
    default:
        return reportUnprintable("UnaryExp");
    }
}

Expression::Folded UnaryExp::fold() const {
    if (const auto value = m_operand->knownValue()) {
        switch (getOperator()) {
        case NEG:
            // Widening comes before the negation, so that -2147483648 gives 2147483648 without
            // overflowing 32 bits.
            return Folded::to(-std::int64_t{*value});
        case NOT:
            return Folded::to(*value == 0);
        case ELSE:
            return Folded::to(*value);
        case CNTLZW:
            // Counts within 32 bits: 1 gives 31 and 0 gives 32.
            return Folded::to(std::countl_zero(static_cast<std::uint32_t>(*value)));
        default:
            break;
        }
    }
    // An operand can be constant without a known value, and some operators are not computed; the
    // result then keeps the constness alone.
    return {m_operand->isConst(), std::nullopt};
}

Formula UnaryExp::rebuild(std::span<const Formula> a_operands) const {
    return makeFormula<UnaryExp>(getOperator(), a_operands[0]);
}
