// Clauses, path conditions and their list.
#include "formula/builders.h"
#include "machine/machine.h"
#include "tests/support/fixtures.h"

namespace {

// Lets the tests write conditions as lists of signed numbers and compare them as printed text.
// `dnf` builds a disjunction of clauses, each a conjunction of propositions, and `lines` gives one
// `%c` line per clause in the order the condition keeps them, so the expected texts check order as
// well as content.
class Conditions : public InRun {
protected:
    // A negative number is a negated proposition.
    static DNF dnf(const std::vector<std::vector<int>>& a_clauses) {
        DNF condition(false);
        // `add` puts a clause ahead of those already there, so going backwards makes the condition
        // print in the order of the list.
        for (auto literals = a_clauses.rbegin(); literals != a_clauses.rend(); ++literals) {
            Clause clause;
            for (const int literal : *literals)
                clause.andClause(std::abs(literal), literal > 0);
            condition.add(clause);
        }
        return condition;
    }

    static std::string lines(const DNF& a_condition) {
        return written([&] { a_condition.print(); });
    }
};

TEST_F(Conditions, DisjunctionMergesComplementsAndKeepsTheOrder) {
    // Two clauses merge when they differ in the sign of exactly one proposition. The result can
    // merge again: `p1 p2 p3` and `p1 p2 ~p3` give `p1 p2`, which with `p1 ~p2` gives `p1`.
    // Clauses that differ in two signs stay apart, and equal clauses are both kept. Unmerged
    // clauses of the second condition go ahead of the first's, the last one foremost.
    const struct {
        DNF first, second;
        const char* expected;
    } cases[] = {
        {dnf({{3, 1}}), dnf({{1, -3}}), "%c0=  p1\n"},
        {dnf({{2}}), dnf({{-2}}), "%c0true\n"},
        {dnf({{1}}), dnf({{1}}), "%c0=  p1\n%c1=  p1\n"},
        {dnf({{1, 2}}), dnf({{-1, -2}}), "%c0= ~p1~p2\n%c1=  p1 p2\n"},
        {dnf({{1}, {2}}), dnf({{3}, {-1, 4}}), "%c0= ~p1 p4\n%c1=  p3\n%c2=  p1\n%c3=  p2\n"},
        {dnf({{1, 2, 3}, {1, -2}}), dnf({{5}, {1, 2, -3}}), "%c0=  p1\n%c1=  p5\n"},
        // The merged clause pairs with an earlier one and a later one, and the earlier comes first.
        {DNF(false), dnf({{1, -2}, {5}, {1, 2, 3}, {-1, 2}, {1, 2, -3}, {6, 7}, {6, -7}}),
         "%c0=  p1\n%c1=  p5\n%c2= ~p1 p2\n%c3=  p6\n"},
        {DNF(false), dnf({{1}, {-1}}), "%c0true\n"},
        {dnf({{1}}), DNF(true), "%c0true\n"},
        {DNF(false), DNF(false), "%c0false\n"}};
    for (const auto& [first, second, expected] : cases)
        EXPECT_EQ(lines(simplify(first, second)), expected);
}

TEST_F(Conditions, AConditionThatKeepsDoublingIsAnInputError) {
    // Equal clauses do not merge, so joining the list to itself gives 10002 clauses, just over the
    // limit.
    const DNF many = dnf(std::vector(5001, std::vector{1}));
    EXPECT_EQ(during([&] { simplify(many, many); }).err,
              "A path condition has more than 10000 clauses\n");
}

TEST_F(Conditions, ConjunctionDropsContradictedClauses) {
    EXPECT_EQ(lines(andDNF(DNF(true), 4, false)), "%c0= ~p4\n");
    EXPECT_TRUE(andDNF(DNF(false), 4, true).isFalse());
    DNF result;
    // Adding `p2` extends the first clause, contradicts the second and leaves the third as it is.
    // The trace is written before the contradicted clause is dropped, hence its empty `%c1`, which
    // `result` no longer has.
    const Outcome trace = during([&] { result = andDNF(dnf({{1, 3}, {-2}, {2}}), 2, true); });
    EXPECT_EQ(trace.out, " Clear\n");
    EXPECT_EQ(trace.model, "%c0=  p1 p2 p3\n%c1= \n%c2=  p2\n");
    EXPECT_EQ(lines(result), "%c0=  p1 p2 p3\n%c1=  p2\n");
    // When the only clause is contradicted, nothing is left and the condition is false.
    during([&] { result = andDNF(dnf({{1}}), 1, false); });
    EXPECT_TRUE(result.isFalse());
}

TEST_F(Conditions, BecomeFormulasOverThePropositions) {
    // The propositions need registering before `getExp` can name them, and their numbers start at
    // 1.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(proposition_handler->setNextProposition(variable("x")), i);
    // The formula nests the clauses with the last one outermost, while the literals within a
    // clause nest to the left.
    EXPECT_EQ(compact(text(dnf({{1, -2, 3}, {2}, {-3}}).getExp())),
              "(~pc3|(pc2|((pc1&~pc2)&pc3)))");
    EXPECT_EQ(text(DNF(true).getExp()) + text(DNF(false).getExp()), "(1=1)(1=0)");
}

TEST_F(Conditions, AnnotationsStayInOrder) {
    Machine machine;
    machine.init(parse_symbol_table.get());
    EXPECT_TRUE(parse_symbol_table->isIn("cr23") && parse_symbol_table->isIn("p109"));
    EXPECT_FALSE(parse_symbol_table->isIn("cr24") || parse_symbol_table->isIn("p110"));
    // The ids are set out of order and 4 is set twice, so `p3` must replace `p2`, and 4 must come
    // out before 8.
    for (const auto& [id, literal] : {std::pair{8, 1}, {4, 2}, {4, 3}})
        machine.setAnnotation(Annotation(id, dnf({{literal}})));
    EXPECT_EQ(written([&] { machine.print(4); }),
              "% ANNOTATIONS: \n%------------------Annotation id 4\n%c0=  p3\n"
              "%------------------end print annotation \n");
    // The first annotation, true, is one that the test did not set. Then come ids 4 and 8, and
    // once the list is used up the answer is false.
    for (const char* expected : {"%c0true\n", "%c0=  p3\n", "%c0=  p1\n", "%c0false\n"})
        EXPECT_EQ(lines(machine.getAndDeleteFirstAnnotation()), expected);
    // Even with the list empty, id 0 still counts as true, whereas the removed id 4 counts as
    // false.
    EXPECT_TRUE(machine.getAnnotation(0).isTrue());
    EXPECT_TRUE(machine.getAnnotation(4).isFalse());
}

} // namespace
