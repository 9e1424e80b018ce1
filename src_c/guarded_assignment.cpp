/*
 * Turns an assignment under conditions into one nested IF formula. The stack is read from its
 * outermost entry, and the old value is split at each condition. The new value, first reduced by
 * the same entries, is then inserted from the innermost level outwards. With entry c and old value
 * x, assigning 5 gives IF c THEN 5 ELSE x. The result depends on the stack at the time of the
 * call, so conditions must be pushed before it.
 */
#include "src_c/guarded_assignment.h"

#include "formula/builders.h"

void negate_last_condition(myStack& a_if_stack) {
    a_if_stack.push(unary(ELSE, a_if_stack.pop()));
}

Formula smart_if_else(const myStack& a_if_stack, Formula a_exp) {
    while (a_exp->isIf()) {
        const Formula condition = a_exp->operand(CONDITION);
        if (a_if_stack.found(condition))
            a_exp = a_exp->operand(THEN_VALUE);
        else if (a_if_stack.found(negation(condition)) || a_if_stack.found(unary(ELSE, condition)))
            a_exp = a_exp->operand(ELSE_VALUE);
        else
            break;
    }
    return a_exp;
}

void smart_assign(Transition& a_transition, myStack& a_if_stack, std::string_view a_name,
                  const Formula& a_new_exp) {
    // On the way down, each entry gets a new IF that keeps the old value in its other branch.
    std::vector<std::pair<Formula, int>> path;
    Formula old = a_transition.getExp(a_name);
    for (a_if_stack.goToBottom(); !a_if_stack.isReadEndReached();) {
        const Formula entry = a_if_stack.readUp();
        const bool holds = entry->getOperator() != ELSE;
        const Formula condition = holds ? entry : entry->Value();
        const int selected = holds ? THEN_VALUE : ELSE_VALUE;
        // An old value that already splits on this condition is reused instead of being nested in
        // a second IF. Under ELSE(c), assigning 3 to IF c THEN 1 ELSE 2 gives IF c THEN 1 ELSE 3.
        // It is copied because setOperand below changes the level in place.
        if (old->isIf() && old->operand(CONDITION) == condition) {
            path.emplace_back(unprunedCopy(old), selected);
            old = old->operand(selected);
        } else {
            path.emplace_back(ifThenElse(condition, old, old), selected);
        }
    }

    Formula value = smart_if_else(a_if_stack, a_new_exp);
    for (; !path.empty(); path.pop_back()) {
        const auto& [level, selected] = path.back();
        level->setOperand(selected, value);
        value = level;
    }
    a_transition.assign(a_name, value);
}
