// Formulas, operands and side assertions.
#include "formula/assertion.h"
#include "formula/bit_array_expression.h"
#include "formula/builders.h"
#include "tests/support/fixtures.h"

#include <climits>

namespace {

// Supplies small builders and four variables to the formula tests. A formula is a counted handle
// on a node, so using `x` twice shares one node and does not copy it. The tests on changes in
// place, on deep formulas and on holder counts rely on that sharing. Each test gets a new fixture,
// so the variables start with one holder each.
class Formulas : public InRun {
protected:
    static Formula n(int a_value) { return constant(a_value); }
    static Formula update(const Formula& a_array, const Formula& a_index, const Formula& a_value) {
        return makeFormula<TrinaryExp>(UPDATE, a_array, a_index, a_value);
    }
    // 31 zeros and the given value make 32 elements, the full register that `BitArrayExp` insists
    // on.
    static Formula bits(const Formula& a_last) {
        std::vector<Formula> all(31, n(0));
        all.push_back(a_last);
        return makeFormula<BitArrayExp>(all);
    }

    const Formula p = variable("p"), x = variable("x"), y = variable("y"), z = variable("z");
};

TEST_F(Formulas, PrintInEachDialect) {
    // Nested updates differ most between the dialects. CVC nests one `WITH` in the other, while
    // ICS and QMV write two equations and call the intermediate array `tz`.
    const struct {
        Formula formula;
        std::string ics, cvc, qmv;
    } cases[] = {{neq(x, n(-3)), "(~x=-3)", "( NOT x=-3)", "(x=-3)"},
                 {either(both(p, negation(x)), lt(y, z)), "((p&~x)|(y<z))",
                  "((p AND  NOT x) OR (y<z))", "((px)(y<z))"},
                 {ifThenElse(p, x, y), " if p then \nx else \ny end ",
                  " (IF (p) THEN \nx ELSE \ny ENDIF) ", "p\nx\ny"},
                 {binary(MUL, x, y), "(x*y)", "(MUL(x,y))", "(x*y)"},
                 {unary(ELSE, p), " else p)", " ELSE p)", "p)"},
                 {update(update(z, x, n(1)), y, n(2)), "z[x]=1&tz[y]=2",
                  "((z WITH [x] := 1\n) WITH [y] := 2\n)", "z[x]=1tz[y]=2"}};
    for (const auto& [formula, ics, cvc, qmv] : cases) {
        for (const auto& [dialect, expected] : {std::pair{ICS, ics}, {CVC, cvc}, {QMV, qmv}}) {
            // The dialect is global state and not part of a formula, so the same nodes are printed
            // again under each setting and must not keep text from the one before.
            setOutFormat(dialect);
            EXPECT_EQ(text(formula), expected);
        }
    }
}

TEST_F(Formulas, PrintAndSimplify) {
    const Formula q = variable("q");
    // A branch is simplified with what its condition tells: inside the first branch of `p`, a
    // nested test of `p` takes its first branch, and inside the second branch the other. Under
    // `~p` this is reversed, so `IF(~p,x,IF(p,y,z))` keeps `y`. A condition without a known
    // integer value, such as `0.5>0`, stays and so do both branches.
    const std::pair<Formula, std::string> cases[] = {
        {binary(MUL, x, label("1.5")), "(x*1.5)"},
        {binary(DIV, unary(NEG, x), unary(CNTLZW, y)), "((-x)/CNTLZW(y))"},
        {binary(SELECT_BIT, binary(ANDC, x, y), n(3)), "(SELECT_BIT((ANDC(x,y)),3))"},
        {binary(LOOKUP, unary(ADDR, x), y), "(y[x])"},
        {unary(ADDRESS, unary(ADDR, x)), "ADDRESS((ADDR(x)))"},
        {unary(LD, unary(ADDR, unary(NEG, x))), "(-x)"},
        {bits(x), "BitArray(" + repeated("0,", 31) + "x)"},
        {both(x, x), "(x&x)"},
        {both(gt(x, y), gt(x, y)), "(x>y)"},
        {either(negation(p), p), "(1|1)"},
        {ifThenElse(n(5), x, y), "x"},
        {ifThenElse(both(p, n(0)), x, y), "y"},
        {ifThenElse(gt(label("0.5"), n(0)), x, y), "IF((0.5>0),x,y)"},
        {ifThenElse(p, ifThenElse(p, x, y), z), "IF(p,x,z)"},
        {ifThenElse(p, ifThenElse(negation(p), x, y), z), "IF(p,y,z)"},
        {ifThenElse(negation(p), x, ifThenElse(p, y, z)), "IF(~p,x,y)"},
        {ifThenElse(p, x, ifThenElse(p, y, z)), "IF(p,x,z)"},
        {ifThenElse(p, ifThenElse(q, x, y), z), "IF(p,IF(q,x,y),z)"}};
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(compact(text(formula)), expected);

    // `ADD` is no unary operator. The inner node writes only its complaint, to the error output,
    // and the sum around it is still printed, with its left operand missing.
    const Outcome unprintable = during([&] { add(unary(ADD, x), y)->print(false, TARGET); });
    EXPECT_EQ(unprintable.model, "(+y)");
    EXPECT_EQ(unprintable.err,
              "ERROR" + repeated("!", 37) + "\nIn UnaryExp!\nWe forgot to print operator 1\n");
}

TEST_F(Formulas, FoldOnlyWhatIsKnown) {
    const Formula half = label("0.5");
    // `constant` and `value` are separate answers. A formula can be constant without a known
    // integer, as `0.5`, the label `.L5` and a bit array are, but each known value here belongs to
    // a constant formula.
    const struct {
        Formula formula;
        bool constant;
        // Arithmetic wraps at 32 bits, so 65536*65536 is 0 and `INT_MAX`+1 is `INT_MIN`, and
        // division truncates, so -7/2 is -3. Division by zero and `INT_MIN`/-1 have no result and
        // stay unfolded. `either` is decided by a 1 on its left but not on its right, while `both`
        // is decided by a 0 on its right. A choice with a variable in the branch not taken is not
        // constant.
        std::optional<int> value;
    } cases[] = {{add(n(INT_MAX), n(1)), true, INT_MIN},
                 {unary(NEG, n(INT_MIN)), true, INT_MIN},
                 {binary(MUL, n(65536), n(65536)), true, 0},
                 {binary(DIV, n(-7), n(2)), true, -3},
                 {binary(DIV, n(1), n(0)), false, {}},
                 {binary(DIV, n(INT_MIN), n(-1)), false, {}},
                 {gt(n(-1), n(0)), true, 0},
                 {ge(n(2), n(2)), true, 1},
                 {negation(n(5)), true, 0},
                 {unary(CNTLZW, n(1)), true, 31},
                 {binary(ANDC, n(7), n(2)), true, 5},
                 {binary(SELECT_BIT, n(1), n(31)), false, {}},
                 {either(n(1), x), true, 1},
                 {either(n(2), x), false, {}},
                 {either(x, n(1)), false, {}},
                 {both(x, n(0)), true, 0},
                 {both(x, half), false, {}},
                 {negation(half), true, {}},
                 {ifThenElse(n(0), n(2), n(3)), true, 3},
                 {ifThenElse(half, n(2), n(3)), true, {}},
                 {ifThenElse(n(1), n(2), x), false, {}},
                 {variable(parse_symbol_table->addTN(-4)), true, -4},
                 {variable(parse_symbol_table->addTN(TN_SYM_REG, ".L5")), true, {}},
                 {bits(n(1)), true, {}}};
    for (const auto& [formula, constant, value] : cases) {
        EXPECT_EQ(formula->isConst(), constant) << text(formula);
        EXPECT_EQ(formula->knownValue(), value) << text(formula);
    }
}

TEST_F(Formulas, EqualityIsStructural) {
    // Makes a new operand object at each call, so two calls give equal values in different
    // objects.
    const auto immediate = [] { return variable(parse_symbol_table->addTN(1)); };
    // Variables are equal by name and constants by value, even when the operand objects and the
    // nodes differ.
    EXPECT_TRUE(add(x, n(1)) == add(variable(parse_symbol_table->addTN(TN_SYM_REG, "x")), n(1)));
    // Operand order and operator count. Labels, immediates and bit arrays equal only themselves,
    // so two built alike still differ.
    const std::pair<Formula, Formula> different[] = {
        {add(x, n(1)), add(n(1), x)}, {negation(x), unary(NEG, x)}, {label("1.5"), label("1.5")},
        {n(1), immediate()},          {immediate(), immediate()},   {bits(x), bits(x)}};
    for (const auto& [left, right] : different) {
        EXPECT_FALSE(left == right) << text(left);
        // Here both sides hold the very same `left` node, which makes even a label or a bit array
        // equal.
        EXPECT_TRUE(negation(left) == negation(left)) << text(left);
    }
}

TEST_F(Formulas, AChangeInPlaceShowsInEveryFormulaAbove) {
    // The pointer is kept because the formula is to refer to this operand, which a later `addTN`
    // changes.
    TN* const operand = parse_symbol_table->addTN(TN_SYM_REG, "r4");
    const Formula inner = add(x, n(1));
    const Formula outer = sub(inner, variable(operand));
    // The copy gets nodes of its own but keeps referring to the same operands. That is why it
    // misses the change to `inner` below, yet shows 3 for `r4` at the end.
    const Formula copy = outer->copyExp(outer);
    EXPECT_TRUE(outer == copy);
    // Operands count from 1, so this replaces `x` by 9. `outer` holds `inner` itself and changes
    // with it.
    inner->setOperand(1, n(9));
    EXPECT_TRUE(outer == sub(add(n(9), n(1)), variable("r4")));
    EXPECT_FALSE(outer->isConst());
    // Adding a known name again updates the registered operand in place, so `outer` becomes
    // (9+1)-3=7 without being touched.
    parse_symbol_table->addTN(TN(TN_CONST, "r4", 3L));
    EXPECT_EQ(outer->knownValue(), 7);
    EXPECT_EQ(text(copy), "((x+1)-3)");
}

TEST_F(Formulas, DeepAndSharedOnesNeedNeitherStackNorTime) {
    // Builds a chain 200000 levels deep, then doubles it by using one node as both operands.
    // Recursion over the chain could exhaust the stack, and walking the doublings as a tree would
    // double the time at each level.
    const auto grown = [&](int a_doublings) {
        Formula formula = x;
        for (int i = 0; i < 200000; ++i)
            formula = i % 2 ? add(formula, n(1)) : unary(NEG, formula);
        for (int i = 0; i < a_doublings; ++i)
            formula = add(formula, formula);
        return formula;
    };
    // Sixty doublings make a tree of 2^60 chains out of some 200000 distinct nodes, so each
    // operation below can finish only if it handles a shared node once.
    const Formula huge = grown(60);
    EXPECT_TRUE(huge == huge->copyExp(huge));
    EXPECT_FALSE(huge->dependsOnVar("y"));
    // From x=0 the chain runs 0, 0, 1, -1, 0 and repeats every four steps. 200000 is a multiple of
    // four, so it ends at 0, and doubling 0 leaves it 0.
    EXPECT_EQ(huge->substituteExp("x", n(0), huge)->knownValue(), 0);

    // Two steps of the chain, a negation and an addition, print as one pair of brackets around the
    // rest, hence half of 200000 repetitions.
    const std::string chain = repeated("((- ", 100000) + "x" + repeated(")+1)", 100000);
    EXPECT_TRUE(text(grown(1)) == "(" + chain + "+" + chain + ")");
}

TEST_F(Formulas, SharedTextIsRepeatedExactly) {
    Formula older = x, newer = y;
    std::string older_text = "x", newer_text = "y";
    // Each formula is used by the next two, so its text grows like the Fibonacci numbers: after 27
    // steps it names 514229 variables. The expected text is built beside it by the same rule.
    for (int i = 0; i < 27; ++i) {
        // The new difference is built from both formulas before `exchange` replaces `newer` and
        // hands its former value to `older`.
        older = std::exchange(newer, sub(newer, older));
        older_text = std::exchange(newer_text, concat('(', newer_text, '-', older_text, ')'));
    }
    EXPECT_TRUE(text(newer) == newer_text);

    // One node stands in four places but prints in two ways: primed as the array and as the last
    // operand, unprimed as the index and the value. Text kept for a shared node must therefore
    // depend on the prime too.
    const Formula r4 = variable(parse_symbol_table->addTN(TN_SYM_REG, "r4"));
    EXPECT_EQ(text(add(update(r4, r4, r4), r4), true, SOURCE), "((Psr4 WITH [sr4] := sr4\n)+Psr4)");
}

TEST_F(Formulas, Substitution) {
    // With x=2 the condition holds and 2+1 folds to 3. With x=0 the other branch is left, as 0+y.
    // For 0.5 the condition cannot be decided, so both branches stay with the value put in.
    const Formula formula = ifThenElse(gt(x, n(0)), add(x, n(1)), add(x, y));
    const auto with = [&](const Formula& a_value) {
        return compact(text(formula->substituteExp("x", a_value, formula)));
    };
    EXPECT_EQ(with(n(2)), "3");
    EXPECT_EQ(with(n(0)), "(0+y)");
    EXPECT_EQ(with(label("0.5")), "IF((0.5>0),(0.5+1),(0.5+y))");
    // A compound value with variables is not put in, and the formula stays as it was.
    EXPECT_EQ(with(add(x, z)), compact(text(formula)));
    // `ifSimplify` uses the value only to choose the branch, so the `x` inside that branch
    // remains.
    EXPECT_EQ(text(formula->ifSimplify("x", n(2), formula)), "(x+1)");

    // A bit array cannot be substituted in, so it shows whether its branch is entered.
    const Formula bits = makeFormula<BitArrayExp>(std::vector(REGISTER_SIZE_IN_BITS, x));
    // With x=1 the first condition holds and the second does not, so the array is the branch not
    // taken both times.
    for (const Formula& choice :
         {ifThenElse(eq(x, n(1)), y, bits), ifThenElse(eq(x, n(2)), bits, y)})
        EXPECT_EQ(text(choice->substituteExp("x", n(1), choice)), "y");
}

TEST_F(Formulas, PrintingAComparisonAddsItsSideAssertionOnce) {
    const Formula greater = gt(x, n(5));
    const Formula real = binary(LT, x, y, Domain::Reals);
    // While this switch is off, printing a comparison records nothing, so `greater` is still new
    // when it is printed further down.
    commonAssertions->resetMore();
    text(greater);
    commonAssertions->setMore();
    // None of these adds an assertion: two constants, two compound operands, comparisons over the
    // reals, also when copied or repeated, and an equality.
    for (const Formula& comparison : {gt(n(3), n(2)), gt(add(x, y), add(y, z)), real,
                                      real->copyExp(real), both(real, real), eq(x, y)})
        text(comparison);
    // `greater` occurs inside `nested` and again beside it, yet the three different comparisons
    // give three assertions.
    const Formula nested = lt(y, truthValue(both(greater, ge(z, x))));
    EXPECT_EQ(during([&] { either(nested, greater)->print(false, TARGET); }).err,
              "AddAssertion here 2\nAddAssertion here 1\nAddAssertion here 3\n");

    // An assertion ties a strict comparison to its non-strict form, such as x>5 to x>=5+1. That
    // holds for whole numbers but not for reals.
    const Outcome all = during([] { commonAssertions->printAll(); });
    EXPECT_EQ(all.out, "=*=*=*=*=*=*=*=*=*= print all 3\ninserts 0\ninserts 1\ninserts 2\n");
    EXPECT_THAT(all.model, EndsWith(">=(y+1)));\nASSERT ((x>5)=(x>=(5+1)));\n"
                                    "ASSERT ((z>=x)=(z>(x-1)));\n"));
}

// Each statement runs in a child process, so the failed assertion ends that process and the test
// goes on. The operands of a binary formula are numbered 1 and 2, and a bit array needs its full
// number of values.
TEST_F(Formulas, MisuseStopsTheProgram) {
    EXPECT_DEATH(add(x, y)->operand(3), "failed assertion `i<=2&& i>0'");
    EXPECT_DEATH(truthValue(p)->getName(), "m_operator == UPDATE");
    EXPECT_DEATH(bits(x)->operand(32), "REGISTER_SIZE_IN_BITS");
    EXPECT_DEATH(bits(x)->constValue(), "Someone is calling BitArrayExp::constValue");
    EXPECT_DEATH(makeFormula<BitArrayExp>(std::vector{x}), "a_values.size\\(\\) = 1 and");
}

TEST_F(Formulas, HandlesCountTheirHolders) {
    Formula holder = unary(NEG, add(x, y));
    // The new value comes from the node that `holder` itself keeps alive, so the assignment must
    // take hold of it before letting go of the old node.
    holder = holder->Value();
    EXPECT_EQ(holder.count(), 1);
    EXPECT_EQ(x.count(), 2);
    // Assigning a bare pointer hands the new node to the handle. The sum loses its last holder and
    // releases `x`, whose count falls from 2 to the fixture's own 1.
    holder = new ConstExp(1);
    EXPECT_EQ(x.count(), 1);
    EXPECT_EQ(Formula().count(), 0);
    // A handle made from a null pointer reports 1 however often it is copied, unlike the default
    // handle, which reports 0.
    const std::vector<Formula> nulls(2, Formula(static_cast<Expression*>(nullptr)));
    EXPECT_EQ(nulls.front().count(), 1);
}

TEST_F(Formulas, SymbolTablesNormaliseAndDeclare) {
    Symbols table(SOURCE);
    const TN* const first = table.addTN(TN_SYM_REG, "a.b_c");
    // Adding a register name again gives another operand object. The name is stored in normalised
    // form, so the original spelling is not found afterwards.
    EXPECT_NE(table.addTN(TN_SYM_REG, "a.b_c"), first);
    EXPECT_FALSE(table.isIn("a.b_c"));
    table.addTN(TN_SYM_REG, ".L5");
    table.addTN(TN_EXTERNAL, "array");
    table.addTN(TN_SYMBOL, "MEM[0+r3]");
    // The dialect has to change at this point: `a.b_c`, added before, lost only its dot and became
    // `aXb_c`, while `c_0`, added after, loses its underscore too and becomes `cX0`.
    setOutFormat(ICS);
    const TN* const held = table.addTN(TN_SYM_REG, "c_0");
    // This updates the operand already held under the name, so `held` stays valid and is declared
    // as `BOOLEAN`. The memory cell added above gets no declaration.
    table.addTN(TN(TN_LOG_REG, "c_0"));
    EXPECT_EQ(table.getTN("cX0"), held);
    EXPECT_EQ(written([&] { table.print(); }),
              "XL5 :  REAL;\n"
              "saXb_c :  REAL;\nPsaXb_c :  REAL;\n"
              "sarray : ARRAY REAL OF REAL;\nPsarray : ARRAY REAL OF REAL;\n"
              "scX0 : BOOLEAN;\nPscX0 : BOOLEAN;\n"
              "strue :  REAL;\nPstrue :  REAL;\n");
}

} // namespace
