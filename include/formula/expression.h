// Expression is the base of all formula nodes.
//
// Formulas get tens of thousands of levels deep and share their parts heavily. So no kind of node
// calls itself on its operands: a kind says what to do at its own level (layOut, fold, rebuild),
// and the walks here do that for a whole formula, on a stack of their own and once per node.
#pragma once

#include "formula/symbols.h"
#include "misc/handle.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

enum operator_t {
    NOOP,
    ADD,
    SUB,
    NEG,
    NOT,
    ADDRESS,
    SHL,
    CASE,
    AND,
    OR,
    EQ,
    NEQ,
    GT,
    GE,
    LT,
    UPDATE,
    LOOKUP,
    FUNC,
    IF,
    MUL,
    DIV,
    ADDR,
    LD,
    ELSE,
    SELECT_BIT,
    ANDC,
    CNTLZW
};

enum expression_type_t {
    CONST_EXP,
    LABEL_EXP,
    VAR_EXP,
    UNARY_EXP,
    BINARY_EXP,
    TRINARY_EXP,
    BIT_ARRAY_EXP
};

class Expression;
class FormulaPrinter;
using Formula = Handle<Expression>;

class Expression : public std::enable_shared_from_this<Expression> {
public:
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;
    virtual ~Expression() = default;

    expression_type_t getType() const { return m_type; }
    operator_t getOperator() const { return m_operator; }
    bool isVar() const { return m_type == VAR_EXP; }
    bool isIf() const { return m_operator == IF; }
    bool ifPrint() const { return isIf(); }

    // Set on a comparison once it has contributed its side assertion.
    void setMark() { mark = true; }
    void resetMark() { mark = false; }
    bool getMark() const { return mark; }

    virtual Formula Value() const { return {}; }
    virtual TN* TNValue() const { return nullptr; }
    virtual std::string_view getName() const { return "XXX"; }
    virtual std::optional<std::string_view> getValue() const { return std::nullopt; }
    virtual Formula getExp() const { return {}; }
    virtual Formula leftValue() const { return {}; }
    virtual Formula rightValue() const { return {}; }
    virtual Formula operand(int /*i*/) const { return {}; }

    // Changes the node in place, for every holder.
    virtual void setOperand(int /*i*/, const Formula& /*a_value2*/) {}

    // Whether the formula depends on no variable. Its value may still be unknown, as that of the
    // label 1.5 is: decide on knownValue, never on constValue, which is then 0.
    bool isConst() const { return summary().folded.constant; }
    std::optional<int> knownValue() const { return summary().folded.value; }
    virtual int constValue() const { return knownValue().value_or(0); }

    // Writes the formula into the output file, with the next-state names if a_prime is set.
    void print(bool a_prime, system_t a_source, bool a_pres = false);
    // Writes the formula as the next value of an operand; only a conditional has this form.
    virtual void print(TN* a_tn, bool a_prime, system_t a_source, bool a_pres);
    void print(std::string_view a_name, bool a_prime, system_t a_source, bool a_pres);
    // Whether the printed formula names the variable that it is assigned to by itself.
    virtual bool specialPrint() const { return false; }

    // The number of nodes, a shared one counted at each of its places; exact only if they are few.
    int treeSize() const { return summary().size; }
    bool isSmall() const { return treeSize() < MANY_NODES; }

    // A copy of new nodes throughout. A small formula is copied as a tree, a node for each place.
    // In any other, what is shared stays shared, or the copy could be exponentially larger.
    Formula copyExp(const Formula& a_exp) const;

    Formula substituteExp(std::string_view a_name, const Formula& a_exp, const Formula& self) const;
    virtual Formula ifSimplify(std::string_view a_name, const Formula& a_exp,
                               const Formula& self) const;
    bool dependsOnVar(std::string_view a_name) const;

    static std::string getFresh();

    // Equal formulas have equal hashes.
    std::size_t hash() const { return summary().hash; }

    // Equality of structure, not of meaning: a+b differs from b+a.
    friend bool operator==(const Formula& a_exp1, const Formula& a_exp2);

protected:
    struct Folded {
        bool constant = false;
        std::optional<int> value;

        static Folded to(long a_value) { return {true, static_cast<int>(a_value)}; }
    };

    Expression(expression_type_t a_type, operator_t a_operator)
        : m_type(a_type), m_operator(a_operator) {}

    // For the constructors that simplify.
    void setOperator(operator_t a_operator) { m_operator = a_operator; }

    virtual std::span<const Formula> children() const { return {}; }
    virtual void layOut(FormulaPrinter& a_printer) = 0;
    virtual Folded fold() const = 0;
    // A new node like this one over other operands, simplified as its constructor does.
    virtual Formula rebuild(std::span<const Formula> a_operands) const = 0;
    // The same for substitution, which also folds what has become constant. An IF whose condition
    // has done so is given only the selected branch.
    virtual Formula rebuildFolding(std::span<const Formula> a_operands) const {
        return rebuild(a_operands);
    }

    void replaceChild(Formula& a_child, const Formula& a_value);
    // For the destructors: lets go of the operands without nesting their destruction.
    static void release(std::span<Formula> a_children);
    void reportUnprintable(std::string_view a_kind) const;

private:
    friend class FormulaPrinter;

    static constexpr int MANY_NODES = 2000;

    // What is known of the whole formula below a node; worked out when first asked for.
    struct Summary {
        unsigned long revision = 0;
        std::size_t hash = 0;
        Folded folded;
        int size = 0; // as a tree, counted up to MANY_NODES
    };

    const Summary& summary() const;
    bool isSummarised() const;
    std::size_t computeHash() const;
    int computeSize() const;
    Formula copyAsTree() const;
    bool isEqualOnlyToItself() const;
    bool matchesAtTop(const Expression& a_other) const;

    static std::span<const Formula> childrenOf(const Expression& a_node) {
        return a_node.children();
    }
    template <class Done, class Visit, class Needs = decltype(&childrenOf)>
    void visitBottomUp(Done a_done, Visit a_visit, Needs a_needs = childrenOf) const;
    template <class Make>
    Formula transform(Make a_make, bool a_select) const;

    static inline int last = 0;
    // Nodes do not know their parents, so a change to a summarised node outdates all summaries.
    static inline unsigned long s_revision = 1;

    expression_type_t m_type;
    operator_t m_operator;
    bool mark = false;
    mutable Summary m_summary;
    Formula m_next_orphan; // null until the node waits to be destroyed
};

// Copying needs the node's own operation: this one writes a complaint and gives no formula.
Formula copyExp(const Formula& a_exp);

template <class Node, class... Arguments>
Formula makeFormula(Arguments&&... a_arguments) {
    return Formula(std::make_shared<Node>(std::forward<Arguments>(a_arguments)...));
}
