// The C that ombrin does not accept, and what it says about it.
#include "c_grammar.h"
#include "parse/c/scanner.h"
#include "tests/support/fixtures.h"

namespace {

using namespace std::string_literals;

// Wraps each case in a function f that has a global g and the parameters a and x in scope. The
// cases about hidden or undeclared names depend on exactly these declarations.
class CRejection : public InScratchDirectory {
protected:
    Outcome rejected(const std::string& a_body) {
        Outcome run = ombrin("int g; int f(int a, int x) {\n" + a_body + "\n}\n");
        EXPECT_EQ(run.status, 1) << a_body;
        // The model stops right after the mapping banner: a rejected source leaves no header,
        // assertion or query that a later step could take for a result. These checks do not end
        // the test, so the caller still gets the outcome to compare its message.
        EXPECT_THAT(run.model,
                    EndsWith("MAPPING DONE.                   *\n%" + repeated("*", 35) + '\n'));
        return run;
    }
};

TEST_F(CRejection, ConstructsOutsideTheSubset) {
    // These messages are the whole of standard error and carry no line number, unlike the refusals
    // that begin with "Cannot model". As break is not accepted, every case of an accepted switch
    // falls through unless it returns.
    const std::pair<const char*, const char*> cases[] = {
        {"int i, j;", "init_declarator_list , init_declarator not supported"},
        {"int i[2];", "direct_declarator [constant_expression ] not supported"},
        {"int i[];", "direct_declarator [ ] not supported"},
        {"while (a) ;", "while ..."},
        {"do ; while (a);", "for ..."},
        {"for (;a;) ;", "for ..."},
        {"goto end;", "Goto "},
        {"continue;", "Continue "},
        {"switch (a) { case 1: break; }", "Break "},
        {"x *= 2;", "*="},
        {"x /= 2;", "\\="},
        {"x %= 2;", "%%="},
        {"x += 2;", "+="},
        {"x -= 2;", "-="},
        {"x++;", "addadd"},
        {"--x;", "subsub"},
        {"a[1] = 0;", "[ ]..."},
        {"h();", "function()..."}};
    for (const auto& [statements, message] : cases)
        EXPECT_EQ(rejected(statements).err, concat(message, '\n'));
}

TEST_F(CRejection, ValuesWithoutAFormulaWhereverTheyWouldCount) {
    // 2147483648 is one more than a 32-bit int holds, though -2147483648 is accepted as a unit.
    // The leading 0 makes 09 octal, where 9 is no digit. A variable called pc1 would be confused
    // with the first proposition, which has that name in the model.
    const std::pair<const char*, const char*> values[] = {{"a % 2", "operator %"},
                                                          {"a | 1", "operator |"},
                                                          {"a ^ 1", "operator ^"},
                                                          {"a & 1", "operator &"},
                                                          {"a << 1", "operator <<"},
                                                          {"a >> 1", "operator >>"},
                                                          {"~a", "operator ~"},
                                                          {"sizeof(int)", "sizeof"},
                                                          {"'c'", "character constant"},
                                                          {"\"s\"", "string constant"},
                                                          {"h(a)", "call"},
                                                          {"2147483648", "2147483648"},
                                                          {"99999999999999999999", "32 bits"},
                                                          {"09", "octal"},
                                                          {"*(a + 1)", "operator *"},
                                                          {"&a", "operator &"},
                                                          {"_a", "variable _a"},
                                                          {"_1", "variable _1"},
                                                          {"pc1", "variable pc1"}};
    for (const auto& [value, construct] : values)
        EXPECT_THAT(rejected(concat("x = ", value, ';')).err,
                    testing::AllOf(HasSubstr(construct), EndsWith(" at line 2\n")));

    // The same operator in each place where its value counts: an initialiser, a condition, either
    // arm of a choice, a switch and a case label. In a % 2 ? 1 : 2; the result is dropped but the
    // condition still counts. The last case spreads over three lines and must report the line of
    // the operator, 2, not that of its right operand, 4.
    for (const char* use : {"int t = -(a % 2);", "if (!(a % 2) && x) ;", "x = a ? a % 2 : 0;",
                            "x = a ? 0 : 1 + a % 2;", "a % 2 ? 1 : 2;", "switch (a % 2) ;",
                            "switch (a) case 3 % 2: ;", "x = a %\n\n2;"})
        EXPECT_EQ(rejected(use).err, "Cannot model the operator % at line 2\n") << use;
}

TEST_F(CRejection, WhatWouldBeModelledWrongly) {
    // Each of these parses, but a formula for it would be false. The right side of && or || runs
    // on some paths only, and that of sizeof never does. Formulas refer to variables by bare name,
    // so an inner g could not be told from the outer one, nor _x from x once the underscore is
    // dropped. A default means that no label matches, including those after it, so a later case is
    // refused.
    const std::pair<const char*, const char*> cases[] = {
        {"(a + 1) = 2;", "other than a variable or cell"},
        {"(a = x) = 2;", "other than a variable or cell"},
        {"a && (x = 1);", "right operand of &&"},
        {"a || a + (x = 1);", "right operand of ||"},
        {"sizeof(x = 1);", "operand of sizeof"},
        {"int g;", "hides the outer g"},
        {"{ int x; }", "hides the outer x"},
        {"enum { g = 7 };", "hides the outer g"},
        {"unknown_type g;", "hides the outer g"},
        {"e = 1; { int e; }", "hides the outer e"},
        {"} int h(int g) {", "hides the outer g"},
        {"{ int e = 1; } x = e;", "variable e"},
        {"int _x;", "_x beside x"},
        {"struct s p; struct s q; p = q;", "whole structure"},
        {"switch (a) { default: case 1: ; }", "after default"},
        {"switch (a) { case 1: if (x) { case 2: ; } }", "directly in a switch"},
        {"case 1: ;", "directly in a switch"}};
    for (const auto& [statements, construct] : cases)
        EXPECT_THAT(rejected(statements).err,
                    testing::AllOf(HasSubstr(construct), EndsWith(" at line 2\n")));
}

// A refusal is held back until it is known whether its function is the last one with a body. A
// later body discards it; a prototype, a variable or a struct does not.
TEST_F(CRejection, ARefusalCountsOnlyIfNoFunctionFollows) {
    const char* const refusal = "Cannot model the operator % at line 2\n";
    // With a while and no later function, the refusal is the message reported. Once int h(int b) {
    // follows, the refusal is dropped but the unsupported while still ends the run with its own
    // message. With } void h() { nothing reaches standard error, though the run still fails.
    const std::pair<const char*, const char*> cases[] = {
        {"x = a & 1;", refusal},
        {"} int h(int b); int z = 1; struct s { int m;", refusal},
        {"while (a) { }", refusal},
        {"} int z[2]; struct s { int m;", refusal},
        {"while (a) { } } int h(int b) {", "while ...\n"},
        {"} int z[2]; int h(b) int b; {",
         "direct_declarator [constant_expression ] not supported\n"},
        {"} void h() {", ""},
        {"} int h(int b) { b = ~b;", "Cannot model the operator ~ at line 3\n"}};
    for (const auto& [rest, message] : cases)
        EXPECT_EQ(rejected(concat("x = a % 2;\n", rest)).err, message) << rest;
}

TEST_F(CRejection, ParseErrorsGiveThePlace) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "line 1, position 1 parse error ()"},
        {"int x;;", "line 1, position 8 parse error (;)"},
        {"int x;\nint y = 0x1F;", "line 2, position 12 parse error (x1F)"},
        {"int x;\n// note", "line 2, position 1 parse error (/)"},
        {"int x;\r\n", "line 1, position 8 parse error (\r)"},
        {"int x;\n#endif", "line 2, position 1 parse error (#)"},
        {"int f(int x) { x |= 1; }", "line 1, position 20 parse error (|=)"},
        {"int x;\n\0int y;"s, "line 2, position 1 parse error (\1)"},
        {"int x; /* \xe9\0 */\n\xe9"s, "line 2, position 1 parse error (\xe9)"}};
    for (const auto& [source, place] : cases) {
        const Outcome run = ombrin(source);
        EXPECT_EQ(run.status, 1) << source;
        EXPECT_THAT(run.out, EndsWith(concat("\nbrevlat: parse error at ", place, "\n\n")));
    }
    // An unknown type name for a variable is reported on standard output, so the check looks at
    // out and not at err.
    EXPECT_THAT(rejected("char c;").out, EndsWith("The type is not found!! char\n"));
}

TEST(CScannerNames, ReservedWordsAndTokenCodes) {
    // Only a whole word is reserved: rho gets the suffix _DRX, while rhombus, which merely begins
    // with the same letters, stays as it is.
    EXPECT_EQ(reserved("rho") + reserved("rhombus"), "rho_DRXrhombus");
    // Token codes with a name print as that name, and single characters print in quotes.
    EXPECT_EQ(concat(yydisplay(OROR), yydisplay('+')), "OROR'+'");
}

} // namespace
