/*
 * Represents formulas with three operands, of which conditionals and array updates can be printed.
 * The constructor strips from each branch of a conditional a nested test that the outer condition
 * already decides, so a node made by rebuild goes through the same step. Printing hands a list of
 * pieces to the printer, and both printing and folding use selectedBranch to see whether a
 * condition is already settled.
 */
#include "formula/trinary_expression.h"

#include "common.h"
#include "formula/builders.h"
#include "formula/printer.h"
#include "misc/failure.h"

namespace {

// What remains of a branch when the condition is known to have the given outcome.
Formula pruned(const Formula& a_branch, const Formula& a_condition, bool a_outcome) {
    // Looks one level deep. With condition c, the branch if(c, x, y) becomes x where c holds and y
    // where it does not. A nested condition opposite to c selects the other way round. Any other
    // branch comes back as it was.
    if (!a_branch->isIf())
        return a_branch;
    const Formula inner = a_branch->operand(CONDITION);
    if (inner == a_condition)
        return a_branch->operand(a_outcome ? THEN_VALUE : ELSE_VALUE);
    if (areOpposite(inner, a_condition))
        return a_branch->operand(a_outcome ? ELSE_VALUE : THEN_VALUE);
    return a_branch;
}

// The branch that the condition of an IF selects, or null if its value is not known.
const Formula* selectedBranch(std::span<const Formula> a_operands) {
    // The pointer leads into the caller's operands, so it must not outlive them. A nonzero value
    // selects index 1 and zero selects index 2.
    const auto outcome = a_operands[0]->knownValue();
    return outcome ? &a_operands[*outcome != 0 ? 1 : 2] : nullptr;
}

} // namespace

TrinaryExp::TrinaryExp(operator_t a_operator, Formula a_value1, Formula a_value2, Formula a_value3)
    : Expression(TRINARY_EXP, a_operator), m_operands{std::move(a_value1), std::move(a_value2),
                                                      std::move(a_value3)} {
    // The parameters have been moved from by now, so the pruning works on the members. The
    // bindings are references, which is why assigning to them changes m_operands.
    if (isIf()) {
        auto& [condition, then_value, else_value] = m_operands;
        then_value = pruned(then_value, condition, true);
        else_value = pruned(else_value, condition, false);
    }
}

Formula unprunedCopy(const Formula& a_conditional) {
    const Formula then_value = a_conditional->operand(THEN_VALUE);
    const Formula else_value = a_conditional->operand(ELSE_VALUE);
    // Building the conditional may prune its branches. Setting both again afterwards puts the full
    // ones back, which is why they are read from the original first.
    Formula copy = ifThenElse(a_conditional->operand(CONDITION), then_value, else_value);
    copy->setOperand(THEN_VALUE, then_value);
    copy->setOperand(ELSE_VALUE, else_value);
    return copy;
}

// Operands count from 1 here and from 0 in m_operands. An index outside 1 to 3 fails the
// assertion, while setOperand ignores it.
Formula TrinaryExp::operand(int i) const {
    assertThat(i >= 1 && i <= 3, "false");
    return m_operands[i - 1];
}

void TrinaryExp::setOperand(int i, const Formula& a_value2) {
    if (i >= 1 && i <= 3)
        replaceChild(m_operands[i - 1], a_value2);
}

std::string_view TrinaryExp::getName() const {
    assertThat(getOperator() == UPDATE, "m_operator == UPDATE");
    // Updates can be nested, each having the previous one as its first operand. The loop goes down
    // to the array beneath them, so two updates of A still give the name A.
    Formula array = m_operands[0];
    while (array->getOperator() == UPDATE)
        array = array->operand(1);
    return array->getName();
}

void TrinaryExp::print(TN* a_tn, bool /*a_prime*/, system_t a_source, bool a_pres) {
    a_tn->print(true, a_source == SOURCE);
    getOutFile() << " =";
    print(false, a_source, a_pres);
}

bool TrinaryExp::specialPrint() const {
    return getOperator() == UPDATE && getOutFormat() != CVC;
}

void TrinaryExp::layOut(FormulaPrinter& a_printer) {
    if (getOperator() == UPDATE)
        return layOutUpdate(a_printer);
    if (!isIf())
        return reportUnprintable("TrinaryExp");
    // A condition with a known value leaves no test in the output: the selected branch is printed
    // alone.
    if (const Formula* const branch = selectedBranch(m_operands))
        return a_printer.schedule({*branch});
    const auto& [condition, then_value, else_value] = m_operands;
    a_printer.schedule(
        {ifStr(), condition, thenStr(), "\n", then_value, elseStr(), "\n", else_value, endIfStr()});
}

void TrinaryExp::layOutUpdate(FormulaPrinter& a_printer) const {
    const Formula& array = m_operands[0];
    const auto index = FormulaPrinter::Piece::unprimed(m_operands[1]);
    const auto element = FormulaPrinter::Piece::unprimed(m_operands[2]);
    // CVC nests updates as one expression; the other formats write a conjunction. Setting A at i
    // to x and then at j to y prints the inner A[i]=x first, then the conjunction and A[j]=y.
    // There the name is written out by hand, so the prime and the side letter have to be added
    // here as well.
    if (getOutFormat() == CVC)
        a_printer.schedule({"(", array, " WITH [", index, "] := ", element, "\n)"});
    else if (array->getOperator() != UPDATE)
        a_printer.schedule({array, "[", index, "]=", element});
    else
        a_printer.schedule({array, andStr(), a_printer.prime() ? "P" : "",
                            a_printer.source() == SOURCE ? "s" : "t", getName(), "[", index,
                            "]=", element});
}

Expression::Folded TrinaryExp::fold() const {
    // One operand that is not constant stops the folding. An update of constants counts as
    // constant but has no known value, while if(1, 5, 7) folds to 5.
    if (!std::ranges::all_of(m_operands, &Expression::isConst, &Formula::data))
        return {};
    const Formula* const branch = isIf() ? selectedBranch(m_operands) : nullptr;
    return {true, branch ? (*branch)->knownValue() : std::nullopt};
}

Formula TrinaryExp::rebuild(std::span<const Formula> a_operands) const {
    return makeFormula<TrinaryExp>(getOperator(), a_operands[0], a_operands[1], a_operands[2]);
}

Formula TrinaryExp::rebuildFolding(std::span<const Formula> a_operands) const {
    // A single operand is taken as the finished result and returned unchanged. Otherwise the span
    // must hold all three operands.
    return a_operands.size() == 1 ? a_operands.front() : rebuild(a_operands);
}

Formula TrinaryExp::ifSimplify(std::string_view a_name, const Formula& a_exp,
                               const Formula&) const {
    // The substitution reaches the condition only; both branches are passed on untouched.
    const auto& [condition, then_value, else_value] = m_operands;
    return ifThenElse(condition->substituteExp(a_name, a_exp, condition), then_value, else_value);
}
