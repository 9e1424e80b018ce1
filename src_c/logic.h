// C has only numbers, the checker has conditions too. These functions turn one into the other:
// the value of a comparison is IF(condition, 1, 0).
#pragma once

#include "formula/expression.h"

// What an IF with constant branches says when it is read as a truth value.
enum logic_if_t { NOT_LOGIC, MEANS_CONDITION, MEANS_NEGATION, MEANS_TRUE };
logic_if_t check_logic_if(const Formula& a_exp);

// The condition under which the value is not 0.
Formula smart_logic_if_get(const Formula& a_exp);

Formula logic_or(const Formula& a_exp1, const Formula& a_exp2);
Formula logic_and(const Formula& a_exp1, const Formula& a_exp2);
Formula logic_eq(const Formula& a_exp1, const Formula& a_exp2);
Formula logic_neq(const Formula& a_exp1, const Formula& a_exp2);
Formula logic_lt(const Formula& a_exp1, const Formula& a_exp2);
Formula logic_gt(const Formula& a_exp1, const Formula& a_exp2);
Formula logic_le(const Formula& a_exp1, const Formula& a_exp2);
Formula logic_ge(const Formula& a_exp1, const Formula& a_exp2);
Formula logic_not(const Formula& a_exp1);
