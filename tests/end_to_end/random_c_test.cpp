// Random step functions: the model of each must compute what the host's compiler makes of it.
#include "tests/support/fixtures.h"
#include "tests/support/native.h"

namespace {

// Writes a function from a small grammar. The depth drops with each level of nesting, and at depth
// 0 only forms without nested statements or operands are drawn, so the text is finite. The parts
// of a joined list are evaluated from left to right, so the dice fall in a fixed order and a seed
// gives the same text under any compiler.
class FunctionWriter : Dice {
public:
    using Dice::Dice;

    std::string function(const std::string& a_name) {
        // The last two stores bring the locals into the context, where a wrong value can be seen.
        // A return drawn earlier skips them.
        return joined({"int ", a_name, "(_C_comunication_3 *_C_) {\nint a = ", member(),
                       ";\nint b = a - ", number(0, 2), ";\n", statements(3, 3),
                       "_C_->_O3_N_STATE = a;\n_C_->status_101 = b;\nreturn 1;\n}\n"});
    }

private:
    std::string member() {
        return "_C_->" + oneOf({"_I0_U_IN", "_I1_N_IN", "_O0_status", "N_STATE_107"});
    }
    std::string place() { return between(0, 2) ? member() : oneOf({"a", "b"}); }

    std::string value(int a_depth) {
        const auto operand = [&] { return value(a_depth - 1); };
        switch (a_depth == 0 ? between(0, 2) : between(0, 10)) {
        case 0:
            // The leading zero makes 010 octal, so its value is 8.
            return oneOf({"0", "1", "2", "3", "-1", "-2", "010"});
        case 1:
        case 2:
            return place();
        case 3:
            // The space after the sign keeps a minus before -1 from becoming a decrement.
            return joined({oneOf({"!", "- ", "+ "}), operand()});
        case 4:
            return joined({"(", operand(), " ? ", operand(), " : ", operand(), ")"});
        case 5:
            // The divisor is a constant other than 0 and -1, so the compiled function can neither
            // divide by zero nor overflow in a division.
            return joined({"(", operand(), " / ", oneOf({"2", "-3"}), ")"});
        case 6:
            return joined({"(", operand(), oneOf({" + ", " - ", " * "}), operand(), ")"});
        case 7:
            return joined({"(", operand(), oneOf({" && ", " || "}), operand(), ")"});
        default:
            return joined({"(", operand(), oneOf({" == ", " != ", " < ", " > ", " <= ", " >= "}),
                           operand(), ")"});
        }
    }

    std::string assignment() { return joined({place(), " = ", value(between(0, 2))}); }

    // Conditions may have side effects: an assignment can be the condition itself or come before a
    // comma.
    std::string condition() {
        switch (between(0, 7)) {
        case 0:
            return assignment();
        case 1:
            return joined({assignment(), ", ", value(1)});
        case 2:
            return joined({value(1), " ? ", value(0), " : ", value(0)});
        default:
            return value(between(0, 2));
        }
    }

    std::string statements(int a_depth, int a_most) {
        std::string text;
        for (int count = between(1, a_most); count > 0; --count)
            text += statement(a_depth);
        return text;
    }

    std::string switchStatement(int a_depth) {
        std::string text = joined({"switch (", value(1), ") {\n"});
        // No label leads to this statement, so it must have no effect.
        if (between(0, 5) == 0)
            text += statement(0);
        // Each label is left out one time in three, and no break follows, so control falls through
        // to the next label. The labels are distinct, as C demands.
        for (const char* label : {"case 1:\n", "case -1:\n", "case 0:\n", "default:\n"})
            if (between(0, 2) != 0)
                text += joined({label, statement(a_depth - 1)});
        return text + "}\n";
    }

    std::string statement(int a_depth) {
        const auto block = [&] { return "{\n" + statements(a_depth - 1, 2) + "}\n"; };
        // A plain return is drawn only at depth 0; higher up, returns come under an if.
        switch (a_depth == 0 ? between(0, 5) : between(1, 13)) {
        case 0:
            return joined({"return ", value(1), ";\n"});
        case 1:
            return joined({value(1), " ? (", assignment(), ") : (", assignment(), ");\n"});
        case 2:
            return joined({member(), " = ", oneOf({"a", "b"}), " = ", value(1), ";\n"});
        case 3:
            // t keeps the value from before the assignment, which may change what that value was
            // made from.
            return joined({"{ int t = ", value(1), "; ", assignment(), "; ", place(), " = t; }\n"});
        case 4:
        case 5:
            return assignment() + ";\n";
        case 6:
        case 7:
            return joined({"if (", condition(), ") ", block()});
        case 8:
        case 9:
            return joined({"if (", condition(), ") ", block(), "else ", statement(a_depth - 1)});
        case 10:
        case 11:
            return joined({"if (", condition(), ") return 0;\n"});
        default:
            return switchStatement(a_depth);
        }
    }
};

using RandomC = InScratchDirectory;

TEST_F(RandomC, ModelsComputeWhatTheCompiledFunctionsDo) {
    constexpr unsigned SEEDS = 400;
    const std::string context_type = sampleTypedef() + '\n';
    std::vector<std::string> names;
    std::vector<std::string> functions;
    std::string all = context_type;
    for (unsigned seed = 0; seed < SEEDS; ++seed) {
        names.push_back(concat("step", seed));
        // The functions are compiled together, in one run of the compiler, but each goes to ombrin
        // on its own, behind the same typedef.
        all += functions.emplace_back(FunctionWriter(seed).function(names.back()));
    }
    writeFile("all.c", all);
    const std::vector<Context> contexts = Dice(1).contexts(16);
    const auto results = runNatively(Platform::Host, "all.c", names, contexts);

    // The loop stops at the first seed that fails, and origin puts its source into the message.
    for (unsigned seed = 0; seed < SEEDS && !HasFailure(); ++seed) {
        const std::string origin = concat("seed ", seed, ":\n", functions[seed]);
        const Outcome run = ombrin(context_type + functions[seed]);
        ASSERT_EQ(run.status, 0) << origin << run.err;
        expectSameResults(run.model, contexts, results[seed], origin);
    }
}

} // namespace
