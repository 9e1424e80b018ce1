/*
 * Builds the formula of an expression piece by piece as the grammar reduces it. A variable or cell
 * sits unread in new_exp, described by m_place, until read() swaps it for its current value.
 * Constructs with several parts are split into calls that must pair up and nest, such as park()
 * with combine() and parkTarget() with endAssignment(), because their operands wait on shared
 * stacks. A construct without a formula travels on as a placeholder, and value() or
 * endAssignment() turns it into a refusal.
 */
#include "parse/c/expressions.h"

#include "formula/builders.h"
#include "formula/cell_name.h"
#include "src_c/logic.h"

#include <charconv>
#include <iostream>

namespace {

// The placeholder for a value that has no formula; its text is the message that refuses it.
class NoFormula : public LabelExp {
public:
    // The message is made here, with its line, so that refuses() can report it much later without
    // knowing where the construct stood.
    NoFormula(std::string_view a_construct, int a_line) : LabelExp(refusal(a_construct, a_line)) {}
};

// A cell's address, such as 16+C_. It prints without brackets, so it is no operand for arithmetic.
class Address : public VarExp {
public:
    using VarExp::VarExp;
};

Formula noFormula(std::string_view a_construct, int a_line) {
    return makeFormula<NoFormula>(a_construct, a_line);
}

// Tests the class and not the text, so a label made by floating() is not mistaken for a
// placeholder.
bool lacksFormula(const Formula& a_value) {
    return dynamic_cast<const NoFormula*>(a_value.data()) != nullptr;
}

// Whether the model would read the name as a number or a proposition, or not see it at all.
bool isMisread(std::string_view a_name) {
    const auto isDigit = [](char a_character) { return a_character >= '0' && a_character <= '9'; };
    // So 3x and pc12 are misread, while pc and pcx are not. The empty test comes first because
    // front() needs a character; a name made only of underscores arrives here empty.
    return a_name.empty() || isDigit(a_name.front()) ||
           (a_name.size() > 2 && a_name.starts_with("pc") &&
            std::ranges::all_of(a_name.substr(2), isDigit));
}

// Fixes the operator at compile time, which gives a plain function that RULES can point to.
template <operator_t OPERATOR>
Formula arithmetic(const Formula& a_left, const Formula& a_right) {
    return binary(OPERATOR, a_left, a_right);
}

// How park() and combine() treat one operator. If arithmetic is set, both operands go through
// readArithmeticOperand(). skippable_operand names a right operand that C may leave unevaluated,
// and is null where there is none.
struct OperatorRule {
    Formula (*build)(const Formula&, const Formula&);
    bool traced;
    bool arithmetic;
    const char* skippable_operand;
};

// In the order of Expressions::Operator.
constexpr OperatorRule RULES[] = {{logic_or, true, false, "the right operand of ||"},
                                  {logic_and, false, false, "the right operand of &&"},
                                  {logic_eq, false, false, nullptr},
                                  {logic_neq, true, false, nullptr},
                                  {logic_lt, true, false, nullptr},
                                  {logic_gt, true, false, nullptr},
                                  {logic_le, false, false, nullptr},
                                  {logic_ge, false, false, nullptr},
                                  {arithmetic<ADD>, true, true, nullptr},
                                  {arithmetic<SUB>, true, true, nullptr},
                                  {arithmetic<MUL>, true, true, nullptr},
                                  {arithmetic<DIV>, true, true, nullptr},
                                  {nullptr, true, true, nullptr}};
// Catches a missing or extra row, but not two rows that have changed places.
static_assert(std::size(RULES) == Expressions::Remainder + 1);

} // namespace

// Makes new_exp a finished value, no longer a place and with no pointer level. A caller that wants
// a level must set it afterwards, as takeAddress() does.
void Expressions::set(Formula a_value) {
    new_exp = std::move(a_value);
    m_place.reset();
    m_pointer = 0;
}

// new_exp becomes the variable itself and not its value. A filled m_place is what marks it as
// still unread.
void Expressions::setPlace(std::string_view a_name, Place a_place, int a_pointer) {
    new_exp = variable(a_name);
    m_place = std::move(a_place);
    m_pointer = a_pointer;
}

bool Expressions::isWholeStructure() const {
    return m_place && !m_pointer && m_declarations.isStructure(m_place->type);
}

Formula Expressions::read() {
    // The structure test needs m_place, so the reset must follow it. After the reset a second
    // read() returns the same value, which lets endAssignment() read first and call value() later.
    // m_pointer is left alone, since reading does not change the type.
    if (m_place)
        new_exp = isWholeStructure() ? noFormula("a whole structure as a value", m_place->line)
                                     : m_flow.currentValue(new_exp->getName());
    m_place.reset();
    return new_exp;
}

// C scales by the size of what a pointer points to, and sizes are not known here.
Formula Expressions::readArithmeticOperand(int a_line) {
    Formula operand = smart_if_else(m_flow.conditions(), read());
    // The level comes from the type and the Address from the value, so either one alone is enough
    // to refuse.
    if (m_pointer || dynamic_cast<const Address*>(operand.data()))
        return noFormula("arithmetic on a pointer", a_line);
    return operand;
}

void Expressions::parkTyped(const Formula& a_operand) {
    // Both stacks grow together here, whereas park() uses my_stack alone. Each call therefore
    // needs its own unparkTyped(), or later levels would go to the wrong operand.
    my_stack.push(a_operand);
    m_parked_pointers.push_back(m_pointer);
}

// The result is a pointer if the parked operand is one, or new_exp.
Formula Expressions::unparkTyped() {
    // In c ? 0 : p with a single pointer p, the parked level is 0 and the current one 1, so the
    // result has level 1.
    m_pointer = std::max(m_pointer, m_parked_pointers.back());
    m_parked_pointers.pop_back();
    return my_stack.pop();
}

// Gives whether the phrase is refused for having no formula.
bool Expressions::refuses(const Formula& a_value) {
    if (lacksFormula(a_value))
        m_refusals.add(a_value->getValue().value_or(""));
    return lacksFormula(a_value);
}

// The propositions of an earlier function are written too, so a 0 stands in for a refused value.
Formula Expressions::value() {
    return refuses(read()) ? constant(0) : new_exp;
}

Formula Expressions::condition() {
    // An unread x becomes x != 0, while a computed value is turned into a condition as it is.
    // m_place must be tested first, because value() clears it.
    return m_place ? neq(value(), constant(0)) : smart_logic_if_get(value());
}

void Expressions::identifier(const Phrase& a_name) {
    const std::string_view name = remove_starting_bars(a_name.str);
    // The scopes are asked with the full spelling, the model gets the name without its bars. A
    // null result means that another variable holds the bare name, or one whose scope has closed.
    const Variable* const declared = m_declarations.scopes().use(a_name.str);
    if (declared && !isMisread(name))
        setPlace(name, {declared->type, a_name.line}, declared->pointer);
    else
        withoutFormula(concat("the variable ", a_name.str, ", whose name is taken in the model,"),
                       a_name);
}

void Expressions::integer(const Phrase& a_digits, bool a_negative) {
    std::string_view digits = a_digits.str;
    // Drops the suffix, so 10UL is read as 10. Without a suffix the search gives npos and the
    // whole text stays.
    digits = digits.substr(0, digits.find_first_of("uUlL"));
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number,
                                              digits.starts_with('0') ? 8 : 10);
    // The sign goes on before the range test, so -2147483648 is accepted while 2147483648 is
    // refused.
    if (a_negative)
        number = -number;
    // In base 8, 017 gives 15, but 08 stops before the 8 and ends here. A number too large for 64
    // bits is still consumed to its end, so it passes this test and is caught by the error code
    // below.
    if (end != digits.data() + digits.size())
        withoutFormula(concat("the malformed octal constant ", a_digits.str), a_digits);
    else if (error != std::errc() || !std::in_range<int>(number))
        withoutFormula(
            concat("the integer constant ", a_digits.str, ", beyond the 32 bits of an int,"),
            a_digits);
    else
        set(constant(static_cast<int>(number)));
}

void Expressions::truth(bool a_value) {
    set(constant(a_value ? 1 : 0));
}

void Expressions::floating(const Phrase& a_text) {
    set(label(a_text.str));
}

void Expressions::withoutFormula(std::string_view a_construct, const Phrase& a_where) {
    set(noFormula(a_construct, a_where.line));
}

Phrase Expressions::parenthesised(Phrase a_opening) {
    // Without this the phrase for (p) would carry the text of its bracket instead of p.
    if (new_exp->isVar())
        a_opening.str = m_scanner.keep(new_exp->getName());
    return a_opening;
}

// Looks the member up in the type of new_exp. If it has no cell, new_exp loses its formula.
const memberSymbol* Expressions::findMember(const Phrase& a_base, const Phrase& a_member) {
    const auto unknown = [&](std::string_view a_what) {
        withoutFormula(concat("the member ", a_member.str, ", whose ", a_what, " is unknown,"),
                       a_member);
        return nullptr;
    };
    // Keeps the placeholder that is already there, so the refusal names the first construct that
    // failed.
    if (lacksFormula(new_exp))
        return nullptr;
    if (!m_place || m_place->type.empty()) {
        std::cout << "The SYMBOL is NOT FOUND " << remove_starting_bars(a_base.str) << '\n';
        return unknown("symbol");
    }
    const typeSymbol* const type = m_declarations.types().getType(m_place->type);
    if (!type) {
        std::cout << "The TYPE is NOT FOUND (" << (isCellName(new_exp->getName()) ? "I" : "II")
                  << ") " << m_place->type << '\n';
        return unknown("type");
    }
    const memberSymbol* const member = type->getMember(a_member.str);
    if (member)
        m_declarations.noteMemberType(member->getType());
    else
        std::cout << "The MEMBER is NOT FOUND !! " << a_member.str << " in type " << type->getName()
                  << '\n';
    // A member that is known but has no offset is turned down too, since a cell's name is built
    // from the offset.
    return member && member->getOffset() != NO_OFFSET ? member : unknown("offset");
}

Phrase Expressions::enterCell(const std::string& a_cell, const memberSymbol& a_member,
                              Phrase a_phrase) {
    // The cell becomes the new place with the member's own type, so in a->b->c the second arrow
    // looks c up in the type of b.
    setPlace(a_cell, {a_member.getType(), a_phrase.line}, a_member.pointerLevels());
    a_phrase.str = m_scanner.keep(a_cell);
    return a_phrase;
}

// A cell is named after its pointer, which must therefore still point where it did at the start.
void Expressions::checkNotReassigned(std::string_view a_pointer, int a_line) const {
    if (m_flow.wasAssigned(a_pointer))
        m_refusals.add(
            concat("an access through the pointer ", a_pointer, ", which has been assigned,"),
            a_line);
}

Phrase Expressions::memberThroughPointer(const Phrase& a_base, const Phrase& a_member) {
    const memberSymbol* const member = findMember(a_base, a_member);
    if (!member)
        return a_base;
    // Uses the pointer's name and not its current value, so new_exp must still be unread.
    // enterCell() replaces new_exp, which is why the check on the pointer comes before it.
    const std::string cell = cellName(member->getOffset(), new_exp->getName());
    std::cout << "yyval here (1) is " << cell << '\n';
    checkNotReassigned(new_exp->getName(), a_member.line);
    return enterCell(cell, *member, a_base);
}

Phrase Expressions::memberOfStructure(const Phrase& a_base, const Phrase& a_member) {
    if (lacksFormula(new_exp))
        return a_base;
    // Only a structure that lies inside a cell can be entered. For others findMember() is called
    // just for its trace, and the placeholder set afterwards replaces whatever it left.
    if (!m_place || !isCellName(new_exp->getName())) {
        std::cout << "THIS MESSAGE SHOULDN'T BE PRINTED!\n";
        findMember(a_base, a_member);
        std::cout << "NOT GOOD\n";
        withoutFormula("the operator . on a structure variable", a_member);
        return a_base;
    }
    const memberSymbol* const member = findMember(a_base, a_member);
    if (!member)
        return a_base;
    const auto cell = cellWithin(new_exp->getName(), member->getOffset());
    if (!cell)
        fatal(concat("ERROR3: Cannot scan ", new_exp->getName()));
    return enterCell(*cell, *member, a_base);
}

void Expressions::applyUnary(const Phrase& a_operator, const Phrase& a_operand) {
    std::cout << "The arg here is " << a_operator.str << ' ' << a_operand.str << '\n';
    switch (a_operator.str[0]) {
    case '!':
        // For a placeholder nothing needs setting, because read() has already left it in new_exp.
        if (const Formula operand = read(); !lacksFormula(operand))
            set(logic_not(operand));
        break;
    case '-':
        set(readArithmeticOperand(a_operator.line));
        if (!lacksFormula(new_exp))
            set(unary(NEG, new_exp));
        break;
    case '~':
        return withoutFormula("the operator ~", a_operator);
    case '*':
        return dereference(a_operator.line);
    case '&':
        return takeAddress(a_operator.line);
    // The operand stays as it was, still unread if it was a place.
    default:
        break;
    }
}

void Expressions::dereference(int a_line) {
    if (!m_place) {
        std::cerr << "Something wrong - * on expression!\n";
        return set(noFormula("the operator * on something other than a variable", a_line));
    }
    const std::string cell = cellName(0, new_exp->getName());
    std::cout << "The arg here now is * " << cell << '\n';
    checkNotReassigned(new_exp->getName(), a_line);
    // One star takes off one level: for a p of level 2, *p has level 1. The type name stays the
    // same, and the level does not fall below 0.
    setPlace(cell, {m_place->type, a_line}, std::max(m_pointer - 1, 0));
}

void Expressions::takeAddress(int a_line) {
    if (m_place && isCellName(new_exp->getName())) {
        set(makeFormula<Address>(cellAddress(new_exp->getName())));
        // set() has just cleared the level, so this must follow it.
        m_pointer = 1;
        return;
    }
    if (new_exp->isVar())
        std::cout << "Not GOOD in &\n";
    set(noFormula("the operator & on something other than a cell", a_line));
}

// A cast changes no value, but it can make a pointer.
void Expressions::cast(const Phrase& a_type) {
    // A cast to a type without a pointer keeps the old level, so arithmetic on (int)p is still
    // refused.
    if (a_type.pointer)
        m_pointer = a_type.pointer;
}

void Expressions::beginSizeof() {
    // Assignments are refused while this entry is on the stack. endSizeof() must remove it, or
    // later ones would be refused as well.
    m_unevaluated.push_back("the operand of sizeof");
}

void Expressions::endSizeof(const Phrase& a_keyword) {
    m_unevaluated.pop_back();
    withoutFormula("sizeof", a_keyword);
}

void Expressions::park(Operator a_operator, const Phrase& a_token) {
    const OperatorRule& rule = RULES[a_operator];
    if (rule.traced)
        std::cout << "Create a new BinaryExp\n";
    // The left operand is read now, before the right one can assign to the same variable. The
    // marker is pushed afterwards, so it covers the right operand only.
    my_stack.push(rule.arithmetic ? readArithmeticOperand(a_token.line) : read());
    if (rule.skippable_operand)
        m_unevaluated.push_back(rule.skippable_operand);
}

void Expressions::combine(Operator a_operator, const Phrase& a_token) {
    const OperatorRule& rule = RULES[a_operator];
    if (rule.traced)
        std::cout << "Setting the second arg for current_exp\n";
    if (rule.skippable_operand)
        m_unevaluated.pop_back();
    const Formula left = my_stack.pop();
    const Formula right = rule.arithmetic ? readArithmeticOperand(a_token.line) : read();
    // Remainder has to be sorted out first, as its rule has no build function to call. If both
    // operands lack a formula, the left one's message is kept.
    if (a_operator == Remainder)
        withoutFormula("the operator %", a_token);
    else if (lacksFormula(left) || lacksFormula(right))
        set(lacksFormula(left) ? left : right);
    else
        set(rule.build(left, right));
}

void Expressions::beginThenValue() {
    std::cout << "********\n";
    // In an initialiser that is undone, it does not matter which value is chosen.
    if (lacksFormula(new_exp) && !m_declarations.isInitializedInEachStep())
        truth(false);
    m_flow.conditions().push(condition());
}

void Expressions::beginElseValue() {
    negate_last_condition(m_flow.conditions());
    // Parked with its pointer level before the else-value overwrites new_exp.
    parkTyped(read());
}

void Expressions::endConditional() {
    const Formula last_cond = m_flow.conditions().pop()->Value();
    const Formula else_value = read();
    const Formula then_value = unparkTyped();
    // A refused else-value is already in new_exp and needs no branch. The result is stored
    // directly, because set() would wipe the level that unparkTyped() has just merged.
    if (lacksFormula(then_value))
        set(then_value);
    else if (!lacksFormula(else_value))
        new_exp = ifThenElse(last_cond, then_value, else_value);
}

void Expressions::parkTarget(const Phrase& a_target) {
    if (isWholeStructure())
        withoutFormula("the assignment of a whole structure", a_target);
    else if (!m_place && new_exp->getType() != CONST_EXP && !lacksFormula(new_exp))
        withoutFormula("an assignment to something other than a variable or cell", a_target);
    // The target is parked unread, since endAssignment() needs its name and not its value.
    // Constants get this far too and are dealt with there.
    parkTyped(new_exp);
}

void Expressions::beginAssignment(const Phrase& a_operator) const {
    if (!m_unevaluated.empty())
        m_refusals.add(concat("an assignment inside ", m_unevaluated.back()), a_operator.line);
}

void Expressions::endAssignment() {
    read();
    const Formula target = unparkTyped();
    // Leaving before value() means that only the target is reported, not the right-hand side as
    // well.
    if (refuses(target))
        return;
    if (target->isVar())
        return m_flow.assign(target->getName(), value());
    std::cout << "Trying to assign a value to the number!!!!" << std::endl;
    // The number's text serves as the name, so a target of 5 is assigned under "5".
    m_flow.assign(std::to_string(target->constValue()), value());
}

void Expressions::listInitializer(const Phrase& a_comma) {
    if (m_declarations.isInitializedInEachStep())
        withoutFormula("a list of initialisers for a whole structure", a_comma);
}

void Expressions::initialize(const Phrase& a_declarator, const Phrase& a_initializer) {
    m_declarations.traceInitializer(a_declarator, a_initializer);
    // The value is taken before identifier() overwrites new_exp. Only an initialiser that runs in
    // each step goes through value(), so one that may have no effect is not refused for lacking a
    // formula.
    const Formula initial = m_declarations.isInitializedInEachStep() ? value() : read();
    Phrase name = a_declarator;
    name.str = a_declarator.name;
    identifier(name);
    // Before the first body a value does no harm, since the body starts from the identity.
    const bool until_first_body = m_declarations.isBeforeFirstBody() && m_place &&
                                  !isWholeStructure() && !lacksFormula(initial);
    if (!m_declarations.isInitializedInEachStep() && !until_first_body)
        return;
    // The target must be parked while new_exp still names it; only then may the initial value take
    // its place.
    parkTarget(name);
    set(initial);
    endAssignment();
}
