// Branches. They assign nothing: they decide the path conditions of the instructions after them.
// The condition of falling through is stored under the branch's own offset, and that of being
// taken is joined to the target's.
#include "condition/proposition_handler.h"
#include "misc/failure.h"
#include "src_ppc/machine.h"

#include <iostream>

DNF TargetMachine::takeCondition(int a_id) {
    const DNF branches = getAnnotation(a_id);
    return simplify(branches, takeFallThrough(a_id));
}

void TargetMachine::joinInto(int a_target, const DNF& a_taken) {
    annotate(a_target, simplify(getAnnotation(a_target), a_taken));
}

// Makes a proposition of the tested bit, stores the fall-through, and gives the taken condition.
DNF TargetMachine::split(const Instruction& a_op) {
    if (a_op.branchesOnCounter())
        reportUnmodelled(a_op, "a branch on the count register");
    std::cout << " tn name =" << a_op[2]->TNName() << '\n';
    TN* const bit = symbols().addTN(TN(TN_LOG_REG, CR_register(a_op.number(2))));
    const int proposition = proposition_handler->setNextProposition(value(bit));
    const DNF reached = takeCondition(a_op.id());
    annotate(a_op.id(), andDNF(reached, proposition, !a_op.branchesIfSet()));
    return andDNF(reached, proposition, a_op.branchesIfSet());
}

void TargetMachine::branchConditional(const Instruction& a_op) {
    const int target = a_op.number(3);
    if (target <= a_op.id()) {
        std::cout << "CRASH - back branch " << a_op.id() << '\n';
        reportUnmodelled(a_op, "a backward branch");
    } else if (a_op.branchesAlways()) {
        branch(a_op.id(), target);
    } else {
        joinInto(target, split(a_op));
    }
}

void TargetMachine::branch(int a_id, int a_target) {
    checkLimit(a_target > a_id, "target_id > id");
    joinInto(a_target, takeCondition(a_id));
    annotate(a_id, DNF(false));
}

void TargetMachine::returnConditional(const Instruction& a_op) {
    std::cerr << "AAAAAA!!!!\n";
    if (a_op.branchesAlways()) {
        takeFallThrough(a_op.id());
        annotate(a_op.id(), DNF(false));
    } else {
        split(a_op);
    }
}
