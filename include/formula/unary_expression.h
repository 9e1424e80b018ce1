// UnaryExp is the formula with one operand.
#pragma once

#include "formula/expression.h"

class UnaryExp : public Expression {
public:
    UnaryExp(operator_t a_operator, Formula a_value);
    ~UnaryExp() override { release({&m_operand, 1}); }

    Formula Value() const override { return m_operand; }
    Formula operand() const { return m_operand; }
    Formula operand(int /*i*/) const override { return m_operand; }

private:
    std::span<const Formula> children() const override { return {&m_operand, 1}; }
    void layOut(FormulaPrinter& a_printer) override;
    Folded fold() const override;
    Formula rebuild(std::span<const Formula> a_operands) const override;

    Formula m_operand;
};
