// Short names for making formulas, so that the semantics read like the formulas they build.
#pragma once

#include "formula/binary_expression.h"
#include "formula/leaf_expression.h"
#include "formula/trinary_expression.h"
#include "formula/unary_expression.h"

// clang-format off
inline Formula constant(int a_value)             { return makeFormula<ConstExp>(a_value); }
inline Formula label(std::string_view a_text)    { return makeFormula<LabelExp>(a_text); }
inline Formula variable(std::string_view a_name) { return makeFormula<VarExp>(a_name); }
// The node keeps this pointer, not a copy, so the operand must outlive the formula, and a later
// update of the operand shows in its name.
inline Formula variable(TN* a_operand)           { return makeFormula<VarExp>(a_operand); }

inline Formula unary(operator_t a_operator, const Formula& x) {
    return makeFormula<UnaryExp>(a_operator, x);
}
// The comparison helpers below leave the domain at Integers, so a comparison of reals has to call
// this with Domain::Reals itself.
inline Formula binary(operator_t a_operator, const Formula& x, const Formula& y,
                      Domain a_domain = Domain::Integers) {
    return makeFormula<BinaryExp>(a_operator, x, y, a_domain);
}
// The constructor may prune a branch that tests the same condition again, so the node need not
// hold x and y exactly as they were passed.
inline Formula ifThenElse(const Formula& a_condition, const Formula& x, const Formula& y) {
    return makeFormula<TrinaryExp>(IF, a_condition, x, y);
}

inline Formula add(const Formula& x, const Formula& y)    { return binary(ADD, x, y); }
inline Formula sub(const Formula& x, const Formula& y)    { return binary(SUB, x, y); }
inline Formula eq(const Formula& x, const Formula& y)     { return binary(EQ, x, y); }
inline Formula neq(const Formula& x, const Formula& y)    { return binary(NEQ, x, y); }
inline Formula lt(const Formula& x, const Formula& y)     { return binary(LT, x, y); }
inline Formula gt(const Formula& x, const Formula& y)     { return binary(GT, x, y); }
// There is no operator for "at most": write x <= y as ge(y, x).
inline Formula ge(const Formula& x, const Formula& y)     { return binary(GE, x, y); }
inline Formula both(const Formula& x, const Formula& y)   { return binary(AND, x, y); }
inline Formula either(const Formula& x, const Formula& y) { return binary(OR, x, y); }
inline Formula negation(const Formula& x)                 { return unary(NOT, x); }
// clang-format on

// A condition as the number 1 or 0.
inline Formula truthValue(const Formula& a_condition) {
    return ifThenElse(a_condition, constant(1), constant(0));
}

// Whether one of the two conditions is NOT of the other.
inline bool areOpposite(const Formula& x, const Formula& y) {
    // Either side may carry the NOT, hence both tests. The comparison is of structure, not
    // meaning: lt(a, b) and ge(a, b) exclude each other but give false here, since neither is a
    // NOT.
    return (x->getOperator() == NOT && x->Value() == y) ||
           (y->getOperator() == NOT && y->Value() == x);
}
