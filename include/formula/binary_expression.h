// BinaryExp is the formula with two operands: arithmetic, comparisons, AND and OR, and the
// uninterpreted bit functions.
#pragma once

#include "formula/expression.h"

#include <array>

// What a comparison ranges over. The checker knows only reals, so it is told by a side assertion
// that nothing lies between two neighbouring integers.
enum class Domain { Integers, Reals };

class BinaryExp : public Expression {
public:
    BinaryExp(operator_t a_operator, Formula a_value1, Formula a_value2,
              Domain a_domain = Domain::Integers);
    ~BinaryExp() override { release(m_operands); }

    Formula leftValue() const override { return l_operand(); }
    Formula rightValue() const override { return r_operand(); }
    Formula operand(int i) const override;
    void setOperand(int i, const Formula& a_value2) override;

    // The name of the first operand that is a variable, or "".
    std::string_view getName() const override;
    // For an equation with a variable on one side, the other side.
    Formula getExp() const override;

    // Called while a comparison is printed: hands its side assertion to commonAssertions, once.
    void addOrderAssertion();

private:
    const Formula& l_operand() const { return m_operands[0]; }
    const Formula& r_operand() const { return m_operands[1]; }

    std::span<const Formula> children() const override { return m_operands; }
    void layOut(FormulaPrinter& a_printer) override;
    Folded fold() const override;
    Formula rebuild(std::span<const Formula> a_operands) const override;
    Formula rebuildFolding(std::span<const Formula> a_operands) const override;

    std::array<Formula, 2> m_operands;
    Domain m_domain;
};
