// Expressions carries out the grammar's actions for expressions. The formula of the phrase reduced
// last is new_exp; left operands wait on my_stack.
//
// A variable or cell first stands for itself, since it may be a target. Its current value is read
// once, when something uses it. A phrase that has no formula, such as a % b, gets a placeholder,
// and is refused only if that would reach an assignment or a condition.
#pragma once

#include "parse/c/declarations.h"
#include "src_c/control_flow.h"

class Expressions {
public:
    Expressions(CScanner& a_scanner, Declarations& a_declarations, ControlFlow& a_flow,
                Refusals& a_refusals)
        : m_scanner(a_scanner), m_declarations(a_declarations), m_flow(a_flow),
          m_refusals(a_refusals) {}

    void identifier(const Phrase& a_name);
    void integer(const Phrase& a_digits, bool a_negative);
    void truth(bool a_value);
    void floating(const Phrase& a_text);
    void withoutFormula(std::string_view a_construct, const Phrase& a_where);
    Phrase parenthesised(Phrase a_opening);

    Phrase memberThroughPointer(const Phrase& a_base, const Phrase& a_member);
    Phrase memberOfStructure(const Phrase& a_base, const Phrase& a_member);
    void applyUnary(const Phrase& a_operator, const Phrase& a_operand);
    void cast(const Phrase& a_type);
    void beginSizeof();
    void endSizeof(const Phrase& a_keyword);

    // A binary operator parks its left operand before the right one is read, then combines them.
    enum Operator {
        Or,
        And,
        Equal,
        Unequal,
        Less,
        Greater,
        AtMost,
        AtLeast,
        Plus,
        Minus,
        Times,
        Over,
        Remainder
    };
    void park(Operator a_operator, const Phrase& a_token);
    void combine(Operator a_operator, const Phrase& a_token);

    void beginThenValue();
    void beginElseValue();
    void endConditional();

    void parkTarget(const Phrase& a_target);
    void beginAssignment(const Phrase& a_operator) const;
    void endAssignment();
    void listInitializer(const Phrase& a_comma);
    void initialize(const Phrase& a_declarator, const Phrase& a_initializer);

    // These refuse a phrase that has no formula.
    Formula value();
    Formula condition();

private:
    // What is known of a variable or cell that has not been read yet.
    struct Place {
        std::string type;
        int line;
    };

    void set(Formula a_value);
    void setPlace(std::string_view a_name, Place a_place, int a_pointer);
    Formula read();
    Formula readArithmeticOperand(int a_line);
    bool isWholeStructure() const;
    bool refuses(const Formula& a_value);
    void parkTyped(const Formula& a_operand);
    Formula unparkTyped();

    const memberSymbol* findMember(const Phrase& a_base, const Phrase& a_member);
    Phrase enterCell(const std::string& a_cell, const memberSymbol& a_member, Phrase a_phrase);
    void checkNotReassigned(std::string_view a_pointer, int a_line) const;
    void dereference(int a_line);
    void takeAddress(int a_line);

    CScanner& m_scanner;
    Declarations& m_declarations;
    ControlFlow& m_flow;
    Refusals& m_refusals;

    Formula new_exp;
    std::optional<Place> m_place;
    int m_pointer = 0; // the levels of pointer in the type of new_exp, read or not
    myStack my_stack;
    // The same for each waiting target and then-value, whose type the result will have.
    std::vector<int> m_parked_pointers;
    // The enclosing operands that C may not evaluate, and in which nothing may be assigned.
    std::vector<const char*> m_unevaluated;
};
