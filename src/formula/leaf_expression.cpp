/*
 * Implements the leaves of a formula: constants, labels and variables, which write their text
 * straight to the printer. A variable refers to an operand in m_value or, without one, has just a
 * name.
 */
#include "formula/leaf_expression.h"

#include "formula/printer.h"

void ConstExp::layOut(FormulaPrinter& a_printer) {
    a_printer.write(std::to_string(m_value));
}

Formula ConstExp::rebuild(std::span<const Formula>) const {
    return makeFormula<ConstExp>(m_value);
}

void LabelExp::layOut(FormulaPrinter& a_printer) {
    a_printer.write(m_value);
}

Formula LabelExp::rebuild(std::span<const Formula>) const {
    return makeFormula<LabelExp>(m_value);
}

void VarExp::layOut(FormulaPrinter& a_printer) {
    if (m_value)
        a_printer.write(m_value->text(a_printer.prime(), a_printer.source() == SOURCE));
    else
        a_printer.write(m_name);
}

// A variable whose operand is constant folds to that number. A label is constant too, but has no
// number to offer.
Expression::Folded VarExp::fold() const {
    if (!m_value || !m_value->isConst())
        return {};
    return m_value->isLabel() ? Folded{true, std::nullopt} : Folded::to(m_value->TNValue());
}

Formula VarExp::rebuild(std::span<const Formula>) const {
    return m_value ? makeFormula<VarExp>(m_value) : makeFormula<VarExp>(m_name);
}
