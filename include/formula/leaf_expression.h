// The formulas without operands: integer constants, labels and variables.
#pragma once

#include "formula/expression.h"

class ConstExp : public Expression {
public:
    explicit ConstExp(int a_const) : Expression(CONST_EXP, NOOP), m_value(a_const) {}

    int constValue() const override { return m_value; }

private:
    void layOut(FormulaPrinter& a_printer) override;
    Folded fold() const override { return Folded::to(m_value); }
    Formula rebuild(std::span<const Formula> a_operands) const override;

    int m_value;
};

// A text printed as it stands, such as a floating constant: constant, but of no known value.
class LabelExp : public Expression {
public:
    explicit LabelExp(std::string_view a_string) : Expression(LABEL_EXP, NOOP), m_value(a_string) {}

    std::optional<std::string_view> getValue() const override { return m_value; }

private:
    void layOut(FormulaPrinter& a_printer) override;
    Folded fold() const override { return {true, std::nullopt}; }
    Formula rebuild(std::span<const Formula> a_operands) const override;

    std::string m_value;
};

// A variable, bound to an operand or known by name only. Only a bound one prints with prefixes.
class VarExp : public Expression {
public:
    explicit VarExp(TN* a_value) : Expression(VAR_EXP, NOOP), m_value(a_value) {}
    explicit VarExp(std::string_view a_name) : Expression(VAR_EXP, NOOP), m_name(a_name) {}

    TN* TNValue() const override { return m_value; }
    std::string_view getName() const override { return m_value ? m_value->TNName() : m_name; }

private:
    void layOut(FormulaPrinter& a_printer) override;
    Folded fold() const override;
    Formula rebuild(std::span<const Formula> a_operands) const override;

    TN* m_value = nullptr;
    std::string m_name;
};
