/*
 * Turns the nested control flow of a function into conditional values. Each body, if, else or
 * label opens a branch, and closing it gives the condition of having returned inside, which
 * noteReturn records in the enclosing branch. if_stack holds everything that must be true for the
 * current statement to run, and m_not_returned the part that stems from earlier returns. Begin and
 * end calls must nest properly, because both stacks are unwound by count.
 */
#include "src_c/control_flow.h"

#include "condition/proposition_handler.h"
#include "formula/builders.h"

namespace {

Formula always() {
    return constant(1);
}

bool isAlways(const Formula& a_returned) {
    // An empty formula means that no path returned, and a constant that every path did.
    return a_returned && a_returned->getType() == CONST_EXP;
}

Formula inEither(const Formula& a_first, const Formula& a_second) {
    // If one side is empty the other stands alone; if both are, so is the result.
    if (!a_first || !a_second)
        return a_first ? a_first : a_second;
    // Returning under p in one part and under not p in the other leaves no path open, so the
    // result is certain.
    if (isAlways(a_first) || isAlways(a_second) || areOpposite(a_first, a_second))
        return always();
    return either(a_first, a_second);
}

Formula newProposition(const Formula& a_condition) {
    return proposition_handler->getProposition(
        proposition_handler->setNextProposition(a_condition));
}

// The stack entries that say that a condition holds, and that it does not.
Formula entryFor(const Formula& a_condition, bool a_holds) {
    // The stack keeps the positive formula and marks the opposite with ELSE. For the condition not
    // p, holding gives ELSE p and failing gives p.
    const bool negated = a_condition->getOperator() == NOT;
    const Formula positive = negated ? a_condition->Value() : a_condition;
    return a_holds != negated ? positive : unary(ELSE, positive);
}

} // namespace

ControlFlow::Branch& ControlFlow::openBranch(const Formula& a_condition) {
    Branch branch;
    branch.condition = a_condition;
    // What stands inside unreachable code is unreachable too.
    branch.dead = m_branches.back().dead;
    // A branch without a condition pushes nothing, and closeBranch pops by the same test, which
    // keeps the stack level.
    if (a_condition)
        if_stack.push(entryFor(a_condition, true));
    return m_branches.emplace_back(std::move(branch));
}

// Gives the condition of having returned in the branch, as the enclosing branch sees it.
Formula ControlFlow::closeBranch() {
    const Branch branch = std::move(m_branches.back());
    m_branches.pop_back();
    // The entries for early returns lie above the branch's own condition, so they come off first,
    // from both stacks.
    for (int i = 0; i < branch.early_returns; ++i) {
        if_stack.pop();
        m_not_returned.pop();
    }
    if (branch.condition)
        if_stack.pop();
    if (!branch.returned || !branch.condition)
        return branch.returned;
    // A certain return inside branch p happens when p holds; a return under q happens when both p
    // and q hold.
    return isAlways(branch.returned) ? branch.condition : both(branch.condition, branch.returned);
}

void ControlFlow::noteReturn(const Formula& a_returned) {
    Branch& branch = m_branches.back();
    if (!a_returned || branch.dead)
        return;
    branch.returned = inEither(branch.returned, a_returned);
    branch.dead = isAlways(branch.returned);
    if (branch.dead)
        return;
    // What follows runs only where the function has not returned. After if (p) return; the entry
    // ELSE p guards the next assignments until this branch closes. A certain return needs no
    // entry, as the dead mark already stops them.
    const Formula entry = entryFor(a_returned, false);
    if_stack.push(entry);
    m_not_returned.push(entry);
    ++branch.early_returns;
}

void ControlFlow::beginBody() {
    transition_system.resetValues();
    m_assigned.clear();
    openBranch({});
}

void ControlFlow::endBody() {
    closeBranch();
}

void ControlFlow::beginIf(const Formula& a_condition) {
    openBranch(newProposition(a_condition));
}

void ControlFlow::beginElse() {
    // Copied first, since closeBranch removes the branch. The returns of the then part are kept
    // for endIf and not noted yet.
    const Formula proposition = m_branches.back().condition;
    const Formula returned = closeBranch();
    openBranch(negation(proposition)).returned_in_then = returned;
}

void ControlFlow::endIf() {
    // Taken before closeBranch removes the branch. Returns of both parts are noted together, so if
    // (p) return; else return; makes the rest dead.
    const Formula returned_in_then = m_branches.back().returned_in_then;
    noteReturn(inEither(returned_in_then, closeBranch()));
}

// No path reaches what stands before the first label.
void ControlFlow::beginSwitch(const Formula& a_value) {
    Branch& prelude = openBranch({});
    prelude.dead = true;
    prelude.labels = Switch{a_value, {}};
}

// Gives nothing for a label that is refused.
std::optional<ControlFlow::Switch> ControlFlow::closeAtLabel(int a_line) {
    // A copy, because the branch that holds the labels is closed below.
    std::optional<Switch> labels = m_branches.back().labels;
    if (!labels || labels->defaulted) {
        m_refusals.add(labels ? "a case or default label after default"
                              : "a case or default label that does not stand directly in a switch",
                       a_line);
        return std::nullopt;
    }
    noteReturn(closeBranch());
    return labels;
}

// There is no break, so control also falls in from the label before.
void ControlFlow::beginCase(const Formula& a_label, int a_line) {
    if (std::optional<Switch> labels = closeAtLabel(a_line)) {
        const Formula matches = eq(labels->value, a_label);
        // Collects the labels so far: after case 1 and case 2 the condition is that the value
        // equals 1 or 2, so the second part also runs for 1.
        labels->matched =
            newProposition(labels->matched ? either(labels->matched, matches) : matches);
        openBranch(labels->matched).labels = labels;
    }
}

// Being the last label, default is reached whether or not another one matched.
void ControlFlow::beginDefault(int a_line) {
    if (std::optional<Switch> labels = closeAtLabel(a_line)) {
        labels->defaulted = true;
        openBranch({}).labels = labels;
    }
}

void ControlFlow::endSwitch() {
    // Closes the part of the last label, or the dead prelude if the switch had none.
    noteReturn(closeBranch());
}

void ControlFlow::leaveFunction() {
    noteReturn(always());
}

// Keeping the other paths' values too would double the formula with each return.
Formula ControlFlow::currentValue(std::string_view a_name) const {
    const Formula value = transition_system.getExp(a_name);
    return m_not_returned.isEmpty() ? value : smart_if_else(m_not_returned, value);
}

void ControlFlow::assign(std::string_view a_name, const Formula& a_value) {
    // An assignment that cannot be reached changes no value and does not count as assigned.
    if (m_branches.back().dead)
        return;
    if (!wasAssigned(a_name))
        m_assigned.emplace(a_name);
    smart_assign(transition_system, if_stack, a_name, a_value);
}
