/*
 * Converts between numeric formulas and conditions. Comparison builders make a condition and wrap
 * it with truthValue. logic_and and logic_or first pass both operands through smart_logic_if_get,
 * which takes such a wrapper off again, so that nested tests do not pile up IF inside IF.
 * check_logic_if decides whether an IF can be unwrapped, and zeroCondition serves the operand of a
 * NOT.
 */
#include "src_c/logic.h"

#include "formula/builders.h"

namespace {

// The condition under which the value is 0, if there is a simpler one than the general rule's.
Formula zeroCondition(const Formula& a_exp) {
    switch (a_exp->getOperator()) {
    case IF:
        // IF(c, 5, 0) is 0 exactly when c fails, hence the negation here and the plain condition
        // in the opposite case.
        if (check_logic_if(a_exp) == MEANS_CONDITION)
            return negation(a_exp->operand(CONDITION));
        if (check_logic_if(a_exp) == MEANS_NEGATION)
            return a_exp->operand(CONDITION);
        return eq(a_exp, constant(0));
    case EQ:
        return neq(a_exp->leftValue(), a_exp->rightValue());
    case NEQ:
        return eq(a_exp->leftValue(), a_exp->rightValue());
    default:
        // The empty formula makes smart_logic_if_get fall back on comparing the whole NOT with 0.
        return {};
    }
}

} // namespace

// The formula must be an IF, because its branches are read without a check. IF(c, 5, 0) means c
// and IF(c, 0, 5) its negation. A negative branch or two zeros give NOT_LOGIC, and the callers
// then compare the whole value with 0.
logic_if_t check_logic_if(const Formula& a_exp) {
    const Formula then_value = a_exp->operand(THEN_VALUE);
    const Formula else_value = a_exp->operand(ELSE_VALUE);
    if (then_value->getType() != CONST_EXP || else_value->getType() != CONST_EXP)
        return NOT_LOGIC;
    const int t = then_value->constValue();
    const int e = else_value->constValue();
    if (t > 0 && e == 0)
        return MEANS_CONDITION;
    if (t == 0 && e > 0)
        return MEANS_NEGATION;
    return t > 0 && e > 0 ? MEANS_TRUE : NOT_LOGIC;
}

Formula smart_logic_if_get(const Formula& a_exp) {
    switch (a_exp->getOperator()) {
    case IF:
        switch (check_logic_if(a_exp)) {
        case MEANS_CONDITION:
            return a_exp->operand(CONDITION);
        case MEANS_NEGATION:
            return negation(a_exp->operand(CONDITION));
        case MEANS_TRUE:
            return constant(1);
        case NOT_LOGIC:
            break;
        }
        break;
    case AND:
    case OR:
    case EQ:
    case NEQ:
        return a_exp;
    case NOT:
        if (Formula condition = zeroCondition(a_exp->Value()))
            return condition;
        break;
    default:
        break;
    }
    return neq(a_exp, constant(0));
}

Formula logic_or(const Formula& a_exp1, const Formula& a_exp2) {
    return truthValue(either(smart_logic_if_get(a_exp1), smart_logic_if_get(a_exp2)));
}

Formula logic_and(const Formula& a_exp1, const Formula& a_exp2) {
    return truthValue(both(smart_logic_if_get(a_exp1), smart_logic_if_get(a_exp2)));
}

// Compares the values as they stand, not their truth: 2 == 1 has to give 0 although both are
// nonzero.
Formula logic_eq(const Formula& a_exp1, const Formula& a_exp2) {
    return truthValue(eq(a_exp1, a_exp2));
}

Formula logic_neq(const Formula& a_exp1, const Formula& a_exp2) {
    return truthValue(neq(a_exp1, a_exp2));
}

Formula logic_lt(const Formula& a_exp1, const Formula& a_exp2) {
    return truthValue(lt(a_exp1, a_exp2));
}

Formula logic_gt(const Formula& a_exp1, const Formula& a_exp2) {
    return truthValue(gt(a_exp1, a_exp2));
}

Formula logic_le(const Formula& a_exp1, const Formula& a_exp2) {
    return logic_ge(a_exp2, a_exp1);
}

Formula logic_ge(const Formula& a_exp1, const Formula& a_exp2) {
    return truthValue(ge(a_exp1, a_exp2));
}

Formula logic_not(const Formula& a_exp1) {
    return ifThenElse(neq(a_exp1, constant(0)), constant(0), constant(1));
}
