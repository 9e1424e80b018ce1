// ControlFlow keeps the conditions under which the statement being read is executed, and makes
// the assignments under them.
//
// An `if` and a `case` each put a proposition on the stack for the length of their branch. When a
// branch that may have returned ends, "did not return" stays on the stack in its place, for the
// rest of the enclosing branch.
#pragma once

#include "src_c/guarded_assignment.h"
#include "src_c/refusal.h"

#include <set>

class ControlFlow {
public:
    ControlFlow(Transition& a_transition_system, Refusals& a_refusals)
        : transition_system(a_transition_system), m_refusals(a_refusals), m_branches(1) {}

    // Starts from the identity.
    void beginBody();
    void endBody();

    void beginIf(const Formula& a_condition);
    void beginElse();
    void endIf();

    void beginSwitch(const Formula& a_value);
    void beginCase(const Formula& a_label, int a_line);
    void beginDefault(int a_line);
    void endSwitch();

    void leaveFunction();

    void assign(std::string_view a_name, const Formula& a_value);
    bool wasAssigned(std::string_view a_name) const { return m_assigned.contains(a_name); }
    // The value on the paths that have not returned.
    Formula currentValue(std::string_view a_name) const;

    // A conditional expression pushes and pops its own entry.
    myStack& conditions() { return if_stack; }

private:
    struct Switch {
        Formula value;
        Formula matched; // the proposition of the latest label
        bool defaulted = false;
    };

    // The conditions of returning are null for "never" and the constant 1 for "always".
    struct Branch {
        int early_returns = 0;    // each has an entry on the stacks
        Formula condition;        // of entering it; null if there is none
        Formula returned;         // of having returned, once it is entered
        Formula returned_in_then; // for an else part: that of the whole then part
        bool dead = false;
        std::optional<Switch> labels; // set for the branches that a switch's labels begin
    };

    Branch& openBranch(const Formula& a_condition);
    Formula closeBranch();
    void noteReturn(const Formula& a_returned);
    std::optional<Switch> closeAtLabel(int a_line);

    Transition& transition_system;
    Refusals& m_refusals;
    myStack if_stack;
    myStack m_not_returned; // those of its entries that say "did not return"
    std::vector<Branch> m_branches;
    std::set<std::string, std::less<>> m_assigned;
};
