/*
 * Implements expressions with two operands: arithmetic, comparisons, logic and memory lookups. The
 * constructor simplifies some shapes at once, fold works out a value where the operands allow it,
 * and rebuild makes a new node through the constructor, so that the simplifications apply again.
 * Printing a comparison also records, through addOrderAssertion, a fact about integers for the
 * solver in commonAssertions.
 */
#include "formula/binary_expression.h"

#include "common.h"
#include "formula/assertion.h"
#include "formula/builders.h"
#include "formula/printer.h"
#include "misc/failure.h"

#include <cstdint>
#include <iostream>
#include <limits>

namespace {

std::string_view symbolOf(operator_t a_operator) {
    // clang-format off
    switch (a_operator) {
    case ADD: return "+";
    case SUB: return "-";
    case MUL: return "*";
    case DIV: return "/";
    case AND: return andStr();
    case OR:  return orStr();
    case EQ:  return "=";
    // layOut has already written the negation in front, so a NEQ comes out as a negated equality.
    case NEQ: return "=";
    case GT:  return ">";
    case LT:  return "<";
    case GE:  return ">=";
    default:  return "";
    }
    // clang-format on
}

// In 64 bits nothing overflows; the caller keeps the low 32.
std::optional<std::int64_t> compute(operator_t a_operator, std::int64_t l, std::int64_t r) {
    // clang-format off
    switch (a_operator) {
    case ADD:  return l + r;
    case SUB:  return l - r;
    case MUL:  return l * r;
    // The division cannot trap, since fold turns away a zero divisor beforehand.
    case DIV:  return l / r;
    case AND:  return l != 0 && r != 0;
    case OR:   return l != 0 || r != 0;
    case EQ:   return l == r;
    case NEQ:  return l != r;
    case GT:   return l > r;
    case LT:   return l < r;
    case GE:   return l >= r;
    // Clears in l the bits that are set in r: 12 and 4 give 8.
    case ANDC: return l & ~r;
    default:   return std::nullopt;
    }
    // clang-format on
}

} // namespace

BinaryExp::BinaryExp(operator_t a_operator, Formula a_value1, Formula a_value2, Domain a_domain)
    : Expression(BINARY_EXP, a_operator), m_operands{std::move(a_value1), std::move(a_value2)},
      m_domain(a_domain) {
    // These are copies on purpose: left keeps the node behind twin alive while m_operands is
    // overwritten below.
    const auto [left, right] = m_operands;
    if ((a_operator == AND || a_operator == OR) && left->getType() == BINARY_EXP && left == right) {
        const auto& twin = static_cast<const BinaryExp&>(*left.data());
        // A constructor cannot return another node, so this one takes over the content of its
        // operand: (a>b) OR (a>b) becomes a>b.
        setOperator(twin.getOperator());
        m_operands = twin.m_operands;
        m_domain = twin.m_domain;
    } else if (a_operator == OR && areOpposite(left, right)) {
        // The operator stays OR, and fold finds the value 1 from the left operand.
        m_operands = {constant(1), constant(1)};
    } else if (a_operator == LOOKUP && left->getOperator() == ADDR) {
        m_operands[0] = left->Value();
    }
}

Formula BinaryExp::operand(int i) const {
    // Operands are counted from 1 here, while m_operands starts at 0.
    assertThat(i <= 2 && i > 0, "i<=2&& i>0");
    return m_operands[i - 1];
}

void BinaryExp::setOperand(int i, const Formula& a_value2) {
    if (i == 1 || i == 2)
        replaceChild(m_operands[i - 1], a_value2);
}

std::string_view BinaryExp::getName() const {
    for (const Formula& side : m_operands)
        if (side->isVar())
            return side->getName();
    return "";
}

// Reads an equality as a definition and gives the side opposite the variable. If both sides are
// variables, the left one counts as defined; without such a side the result is null.
Formula BinaryExp::getExp() const {
    if (getOperator() == EQ && l_operand()->isVar())
        return r_operand();
    if (getOperator() == EQ && r_operand()->isVar())
        return l_operand();
    return {};
}

void BinaryExp::layOut(FormulaPrinter& a_printer) {
    const auto& [left, right] = m_operands;
    const std::string_view symbol = symbolOf(getOperator());
    const auto application = [&](std::string_view a_function) {
        // The second parenthesis closes the one that layOut writes before the switch, as in
        // (MUL(a,b)).
        a_printer.schedule({a_function, "(", l_operand(), ",", r_operand(), "))"});
    };

    a_printer.write("(");
    switch (getOperator()) {
    case NEQ:
        a_printer.write(notStr());
        break;
    case MUL:
        // CVC decides linear arithmetic only; any other product is an uninterpreted function.
        if (getOutFormat() == CVC && !right->isConst() && !left->isConst())
            return application("MUL");
        break;
    case ANDC:
        return application("ANDC");
    case SELECT_BIT:
        return application("SELECT_BIT");
    case LOOKUP:
        if (left->getOperator() == ADDR)
            return a_printer.schedule({left->Value(), ")"});
        return a_printer.schedule({right, "[", left, "])"});
    case GT:
    case LT:
    case GE:
        // The assertion piece writes no text. Its place in the list makes this comparison record
        // its assertion after those inside left and before those inside right.
        return a_printer.schedule(
            {left, symbol, FormulaPrinter::Piece::orderAssertion(*this), right, ")"});
    default:
        break;
    }
    a_printer.schedule({left, symbol, right, ")"});
}

// States the comparison a second time in a form that is equal for integers only: x>4 is tied to
// x>=5, x<4 to 4>=x+1, and x>=4 to x>3. The mark keeps a node that is printed again from adding
// its assertion twice.
void BinaryExp::addOrderAssertion() {
    const auto& [left, right] = m_operands;
    const bool one_constant = (left->getType() == CONST_EXP) != (right->getType() == CONST_EXP);
    if (getMark() || m_domain != Domain::Integers || !commonAssertions->addMore() ||
        !(one_constant || left->isVar() || right->isVar()))
        return;

    Formula integer_form;
    if (getOperator() == GT) {
        std::cerr << "AddAssertion here 1\n";
        integer_form = ge(left, add(right, constant(1)));
    } else if (getOperator() == LT) {
        std::cerr << "AddAssertion here 2\n";
        integer_form = ge(right, add(left, constant(1)));
    } else {
        std::cerr << "AddAssertion here 3\n";
        integer_form = gt(left, sub(right, constant(1)));
    }
    commonAssertions->addAssertion(eq(Formula(shared_from_this()), integer_form));
    setMark();
}

Expression::Folded BinaryExp::fold() const {
    const operator_t op = getOperator();
    const auto left = l_operand()->knownValue();
    const auto right = r_operand()->knownValue();
    // One known operand can settle the result: 1 OR x is 1, and 0 AND x is 0, whatever x is.
    if (op == OR && left == 1)
        return Folded::to(1);
    if (op == AND && (left == 0 || right == 0))
        return Folded::to(0);
    // SELECT_BIT also stands in for masks that it only approximates, so it has no value to trust.
    if (op == SELECT_BIT)
        return {};
    // The smallest int divided by -1 is 2147483648, one more than an int can hold, so it gets no
    // value, just like a division by zero.
    if (op == DIV && (right == 0 || (left == std::numeric_limits<int>::min() && right == -1)))
        return {};
    if (left && right)
        if (const auto value = compute(op, *left, *right))
            return Folded::to(*value);
    // The node can still count as constant without a known number, for instance when compute does
    // not handle its operator.
    return {l_operand()->isConst() && r_operand()->isConst(), std::nullopt};
}

Formula BinaryExp::rebuild(std::span<const Formula> a_operands) const {
    return makeFormula<BinaryExp>(getOperator(), a_operands[0], a_operands[1], m_domain);
}

Formula BinaryExp::rebuildFolding(std::span<const Formula> a_operands) const {
    const Formula rebuilt = rebuild(a_operands);
    const auto value = rebuilt->knownValue();
    return value ? constant(*value) : rebuilt;
}
