// TrinaryExp is the formula with three operands: IF(condition, then-value, else-value), or
// UPDATE(array, index, element).
#pragma once

#include "formula/expression.h"

#include <array>

// The operand numbers of an IF.
inline constexpr int CONDITION = 1;
inline constexpr int THEN_VALUE = 2;
inline constexpr int ELSE_VALUE = 3;

class TrinaryExp : public Expression {
public:
    // An IF drops the test of a branch that repeats or negates its own.
    TrinaryExp(operator_t a_operator, Formula a_value1, Formula a_value2, Formula a_value3);
    ~TrinaryExp() override { release(m_operands); }

    Formula operand(int i) const override;
    void setOperand(int i, const Formula& a_value2) override;

    // The name of the array that an UPDATE changes.
    std::string_view getName() const override;

    using Expression::print;
    void print(TN* a_tn, bool a_prime, system_t a_source, bool a_pres) override;
    bool specialPrint() const override;

    Formula ifSimplify(std::string_view a_name, const Formula& a_exp,
                       const Formula& self) const override;

private:
    std::span<const Formula> children() const override { return m_operands; }
    void layOut(FormulaPrinter& a_printer) override;
    void layOutUpdate(FormulaPrinter& a_printer) const;
    Folded fold() const override;
    Formula rebuild(std::span<const Formula> a_operands) const override;
    Formula rebuildFolding(std::span<const Formula> a_operands) const override;

    std::array<Formula, 3> m_operands;
};

// A new IF over the very same operands, for a caller that is about to replace a branch.
Formula unprunedCopy(const Formula& a_conditional);
