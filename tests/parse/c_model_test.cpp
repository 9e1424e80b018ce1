// What ombrin makes of the C that it accepts: the exact formulas, propositions and trace.
#include "tests/support/fixtures.h"

namespace {

// Runs the source program on small C texts and compares formulas by name: a P before a variable or
// cell gives its value at exit, and the bare name inside a formula stands for its value at entry.
class CModel : public InScratchDirectory {
protected:
    // The newline after the brace lets a case open with a # directive on a line of its own. The
    // four int parameters are the only names declared for the statements, so a case that needs
    // another must declare it or rely on undeclared names being accepted.
    Outcome body(const std::string& a_body) {
        return ombrin("int f(int a, int b, int x, int y) {\n" + a_body + "\n}\n");
    }
};

TEST_F(CModel, Expressions) {
    // Values are captured when assigned: in y = a; a = 5; x = b = y; the result is a, not 5. A
    // comparison used as a number becomes IF(...,1,0), and <= is turned round, so a <= b gives
    // (b>=a). The leading ~ negates the whole equation, so ~a=0 means that a is not zero. In the
    // CLEAR case the continued line belongs to the directive, so x = 0 is skipped and x keeps its
    // entry value.
    const std::pair<const char*, const char*> cases[] = {
        {"x = a + b * 2 - y / -5;", "((a+(b*2))-(y/-5))"},
        {"x = - a * +b;", "(MUL((-a),b))"},
        {"x = 010 + 12uL + true + -2147483648;", "(((8+12)+1)+-2147483648)"},
        {"x = (float)a * 1.5E-3;", "(a*1.5E-3)"},
        {"x = a <= b;", "IF((b>=a),1,0)"},
        {"x = a >= b != y;", "IF((~IF((a>=b),1,0)=y),1,0)"},
        {"x = a && !b || y < 1;", "IF((((~a=0)&~(~b=0))|(y<1)),1,0)"},
        {"x = a ? b : y;", "IF((~a=0),b,y)"},
        {"y = a < b; x = y ? 2 : 3;", "IF((~IF((a<b),1,0)=0),2,3)"},
        {"x = 0.5 > 0 ? a : b;", "IF((0.5>0),a,b)"},
        {"x = 2 > 1 ? a : b;", "a"},
        {"y = a; a = 5; x = b = y;", "a"},
        {"x = (a % b, g(\"text\", 'c', &y), y);", "y"},
        {"a ? (x = 1) : (x = x + 2);", "IF((~a=0),1,(x+2))"},
        {"#define CLEAR \\\n x = 0;\n", "x"},
        {"y = 1; /* x = 2;\n*/\n#define x y\n extern int x;\nexternal = 3; x = external;", "3"}};
    for (const auto& [statements, value] : cases)
        EXPECT_EQ(body(statements).valueOf("Px"), value) << statements;
}

TEST_F(CModel, Statements) {
    // Each if and each case label adds a proposition, numbered from pc1 in source order, and the
    // paths are merged with IF. A path that returned keeps what it had: if (a) { if (b) return; }
    // x = 1; gives IF((pc1&pc2),x,1). Case 2 is reached by a match or by falling out of case 1,
    // hence pc1|(a=2), where a is still the value that the switch tested, although case 1 assigned
    // 2. A static local reads as its own name, not its initialiser, since it survives between
    // calls.
    const struct {
        const char *statements, *value, *propositions;
    } cases[] = {
        {"if (a == 1) x = 1; else x = 2;", "IF(pc1,1,2)", "pc1=(a=1);"},
        {"if (a) if (b) x = 1; else x = 2;", "IF(pc1,IF(pc2,1,2),x)", "pc1=(~a=0);pc2=(~b=0);"},
        {"if (a) {} else { x = 1; if (b) x = 2; }", "IF(pc1,x,IF(pc2,2,1))",
         "pc1=(~a=0);pc2=(~b=0);"},
        {"if (a) { y = 1; x = y + 1; }", "IF(pc1,(1+1),x)", "pc1=(~a=0);"},
        {"if (a) { y = 1; x = y; y = 2; }", "IF(pc1,1,x)", "pc1=(~a=0);"},
        {"if (a ? b : y) g(a); x = 1;", "1", "pc1=(~IF((~a=0),b,y)=0);"},
        {"y = a < b; if (y) x = 1;", "IF(pc1,1,x)", "pc1=(~IF((a<b),1,0)=0);"},
        {"if (y = a < b) x = 1;", "IF(pc1,1,x)", "pc1=(a<b);"},
        {"if (a) y = 1; else y = 2; if (y) x = 1;", "IF(pc2,1,x)",
         "pc1=(~a=0);pc2=(~IF(pc1,1,2)=0);"},
        {"if (x = a, b) x = 1;", "IF(pc1,1,a)", "pc1=(~b=0);"},
        {"if (a) return b % 2; x = 1;", "IF(pc1,x,1)", "pc1=(~a=0);"},
        {"if (a) { x = 1; return 0; } else x = 2;", "IF(pc1,1,2)", "pc1=(~a=0);"},
        {"if (a) return 0; else return 1; x = 1;", "x", "pc1=(~a=0);"},
        {"if (a) { if (b) return; } x = 1;", "IF((pc1&pc2),x,1)", "pc1=(~a=0);pc2=(~b=0);"},
        {"switch (a) { x = 9; case 1: a = 2; case 2: x = 1; }", "IF(pc2,1,x)",
         "pc1=(a=1);pc2=(pc1|(a=2));"},
        {"switch (a) { case 1: return; default: x = 1; }", "IF(pc1,x,1)", "pc1=(a=1);"},
        {"if (a) { int t = b + 1; x = t; }", "IF(pc1,(b+1),x)", "pc1=(~a=0);"},
        {"if (a) return; x = !x; x = !x;", "IF(pc1,x,IF((~IF((~x=0),0,1)=0),0,1))", "pc1=(~a=0);"},
        {"{ extern int y; x = y; }", "y", ""},
        {"static int t = 5; x = t;", "t", ""},
        {"static int t = sizeof(int) > 2 ? 5 % 2 : 0; x = t;", "t", ""},
        {"{ int t = 1; } { int t = 2; done: x = t; }", "2", ""}};
    for (const auto& [statements, value, propositions] : cases) {
        const Outcome run = body(statements);
        EXPECT_EQ(run.valueOf("Px"), value) << statements;
        std::string found;
        // Collects pc1, pc2 and so on until valueOf answers "none", so that a surplus proposition
        // fails the comparison just as a missing one does.
        for (int n = 1; run.valueOf(concat("pc", n)) != "none"; ++n)
            found += concat("pc", n, '=', run.valueOf(concat("pc", n)), ';');
        EXPECT_EQ(found, propositions) << statements;
    }
}

// Only the last function body is modelled, and it starts with every variable at its own name.
// Neither x = 5 nor the y = 1 inside h reaches f, so x ends as (x+y).
TEST_F(CModel, TheLastBodyStartsFromTheIdentity) {
    // Both prototype-style and old-style parameter lists, with and without a return type, must
    // open the body in the same way.
    for (const char* header : {"int f(int a)", "f(int a)", "int f(a) int a;", "f(a) int a;"}) {
        const Outcome run = ombrin(concat("int x = 5; int y; int g(int x); int h(int a) { y = 1; }",
                                          header, "{ x = x + y; } int z = 3;"));
        EXPECT_EQ(run.valueOf("Px"), "(x+y)") << header << run.err;
        // An initialiser at file scope is no assignment in f, even when it follows the body.
        EXPECT_EQ(run.valueOf("Pz"), "z") << header;
    }
}

// Puts constructs that would be refused, or would disturb the result, in front of the last
// function and checks that the model still describes step alone. The default before case 1 in
// pick, for instance, is an error only in the body that is modelled.
TEST_F(CModel, WhatNeverReachesTheModelIsNotRefused) {
    const std::string types = sampleTypedef() + "typedef _C_comunication_3 ctx;";
    const std::string step = "int f(ctx *_C_, int a) { _C_->_I1_N_IN = a + n; }";
    for (const char* other :
         {"typedef struct { int i, o; } _C_sub; void sub(_C_sub *self) { self->o = self->i; }",
          "void copy(ctx *to, ctx *from) { *to = *from; }",
          "static ctx one; void set(int v) { one._I0_U_IN = v; }",
          "int n; void other(int n) { int _n; n = 1; }",
          "void go(ctx *_C_, int a) { _C_ = 0; a && (_C_->_I0_U_IN = 1); }",
          "void pick(int a) { switch (a) { default: case 1: ; } }",
          "ctx one; int size = sizeof(ctx); ctx *current = &one;"}) {
        // The % in late comes after the last body and must not cause a refusal either.
        const Outcome run = ombrin(concat(types, other, step, "int late = 5 % 2;"));
        EXPECT_EQ(run.status, 0) << other << run.err;
        EXPECT_EQ(run.valueOf("PMEM[4+C_]"), "(a+n)") << other;
        // Some of the earlier texts write the cell at offset 0; step does not, so it must keep its
        // entry value.
        EXPECT_EQ(run.valueOf("PMEM[0+C_]"), "MEM[0+C_]") << other;
        EXPECT_THAT(run.model, Not(testing::ContainsRegex("Cannot|QUERY P[0-9]"))) << other;
    }
    // In an earlier body, a value without a formula counts as 0 instead of being refused. So a & 1
    // gives the condition ~0=0, and a % 8 compared with 'c' gives 0=0.
    const Outcome run =
        ombrin(types + "int wrap(int a) { if (a & 1) ; switch (a % 8) case 'c': ; }" + step);
    EXPECT_EQ(run.valueOf("pc1") + run.valueOf("pc2"), "(~0=0)(0=0)");
}

TEST_F(CModel, APointersInitialiserIsItsOwnValue) {
    // The = 0 in the declaration sets p itself and not the cell that it points to, so Pp is 0
    // while the memory at 48+p is untouched. The register declaration has no type and is taken as
    // int.
    const Outcome run =
        ombrin(sampleTypedef() + "int f(void) { _C_comunication_3 *p = 0; register i = 1; }");
    EXPECT_EQ(run.valueOf("Pi"), "1");
    EXPECT_EQ(run.valueOf("Pp"), "0");
    EXPECT_EQ(run.valueOf("PMEM[48+p]"), "MEM[48+p]");
}

TEST_F(CModel, Trace) {
    // Packs the cases that only the trace shows into one source: a type defined twice, where long
    // replaces int, a parameter whose leading underscore is dropped in the log, a variable called
    // false, an unknown type U, and an assignment to a number.
    const Outcome run = ombrin("typedef int T; typedef long T; int g(T *_p);\n"
                               "int f(T *_p) { T false = -1; U * u;\n"
                               "if (!_p || 1 == 2) 5 = 1 ? 2 : 3; }");
    // Compares from the first "Set type" to the end, so the order of the messages counts too. If
    // that text is missing, find returns npos and substr throws, which also fails the test.
    EXPECT_EQ(run.out.substr(run.out.find("Set type")),
              "Set type name to T, and add it\n\nSet: type T renaming int\n\n"
              "Set type name to T, and add it\n\nRedeclaration of type T\n"
              "Set: type T renaming long\n\n"
              "Added var (2) p\n****Redeclaration of variable _p\n\n"
              "RESETED!!!\nStatements, NOW\n"
              "Var declaration : FALSE of type T\n\nInside func 1\nAdded var (2) FALSE\n"
              "declarator FALSE of type T =initializer false\n\n"
              "Declaration U * u\nThe arg here is ! _p\n"
              "Create a new BinaryExp\nSetting the second arg for current_exp\n"
              "********\nTrying to assign a value to the number!!!!\nExpression\n"
              "Should already be done here\n5\nFALSE\np\n");
}

} // namespace
