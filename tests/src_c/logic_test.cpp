// The parts of condition building and of the stacks that no C source reaches.
#include "formula/builders.h"
#include "src_c/logic.h"
#include "src_c/my_stack.h"
#include "tests/support/fixtures.h"

namespace {

using Logic = InRun;

TEST_F(Logic, AValueBecomesTheConditionThatItIsNotZero) {
    const Formula c = variable("c");
    // The branch values decide the form of the condition, so the cases differ in them alone.
    const auto choice = [&](int a_then, int a_else) {
        return ifThenElse(c, constant(a_then), constant(a_else));
    };
    // A choice between constants is folded by its branches: 1 and 0 give c, 0 and 5 give its
    // negation, and the positive pair 2 and 7 gives 1. The pair -1 and 0 is not folded, so the
    // whole IF is compared with 0.
    const std::pair<Formula, const char*> cases[] = {{c, "(~c=0)"},
                                                     {choice(1, 0), "c"},
                                                     {choice(0, 5), "~c"},
                                                     {choice(2, 7), "1"},
                                                     {choice(-1, 0), "(~IF(c,-1,0)=0)"},
                                                     {negation(choice(1, 0)), "~c"},
                                                     {negation(choice(0, 1)), "c"},
                                                     {negation(choice(1, 1)), "(IF(c,1,1)=0)"},
                                                     {negation(eq(c, constant(2))), "(~c=2)"},
                                                     {negation(neq(c, constant(2))), "(c=2)"},
                                                     {either(c, c), "(c|c)"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(compact(text(smart_logic_if_get(value))), expected);
}

TEST_F(Logic, AStackIsReadBothWaysAndNotBeyondItsEnds) {
    myStack stack;
    EXPECT_EQ(during([&] { stack.pop(); }).out, "Stack Error! The stack is empty!\n");
    for (const char* name : {"a", "b", "c"})
        stack.push(variable(name));
    stack.pop();
    std::string read;
    // After the pop only a and b are left, so the walk up reads "ab" and the walk down adds "ba".
    for (stack.goToBottom(); !stack.isReadEndReached();)
        read += stack.readUp()->getName();
    for (stack.goToTop(); !stack.isReadEndReached();)
        read += stack.readDown()->getName();
    EXPECT_EQ(read, "abba");
    // No goToBottom or goToTop comes before this read, so it starts where the walk down ended and
    // has to fail with status 1.
    const Outcome beyond = during([&] { stack.readUp(); });
    EXPECT_EQ(beyond.status, 1);
    EXPECT_EQ(beyond.out, "Stack Error! The top of stack is reached!\n");
}

} // namespace
