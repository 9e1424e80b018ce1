// The C function is executed without choosing paths: the conditions in force stand on a stack,
// outermost at the bottom, and guard each assignment. An entry c says that c holds, an entry
// ELSE(c) that it does not.
#pragma once

#include "src_c/my_stack.h"
#include "transition/transition.h"

// Turns the top entry c into ELSE(c).
void negate_last_condition(myStack& a_if_stack);

// The value without those of its outer IFs that the entries decide.
Formula smart_if_else(const myStack& a_if_stack, Formula a_exp);

// Gives the variable the new value where all entries hold, and leaves it its old one elsewhere.
// No existing formula is changed.
void smart_assign(Transition& a_transition, myStack& a_if_stack, std::string_view a_name,
                  const Formula& a_new_exp);
