// The type tables, and member access, with the offsets of a compiled component.
#include "tests/support/fixtures.h"

namespace {

// The literals join into one source line, ended by the single newline after `context`. With a
// 4-byte `int` and 4-byte pointers, `record` has `raw` at 0, `first` at 4, `at` at 8, `aim` at 16
// and `c` at 20. The expected cells below are built from these numbers.
constexpr const char* TYPES =
    "typedef struct { int x, y; } point; typedef point place;"
    "typedef struct { int *raw, first; place at; point *aim; char c; } record;"
    "typedef record context;\n";

class Types : public InScratchDirectory {
protected:
    void SetUp() override {
        InScratchDirectory::SetUp();
        // The offsets come from this compiled component, so it has to declare the same types as
        // the source that the tests analyse. The base `SetUp` goes first because the build needs
        // the scratch directory.
        buildComponent(concat(TYPES, "int com_3(context *_C_) { return 0; }"));
    }

    Outcome body(const std::string& a_body) {
        return ombrin(concat(TYPES, "int com_3(context *_C_, int v) {\n", a_body, "\n}"));
    }
};

TEST_F(Types, EveryLeafMemberGetsAQueryAlsoThroughRenamings) {
    const Outcome run = body("");
    for (const char* line :
         {"   Struct field y of type int\n",
          "   Struct field raw of type int*\n   Struct field first of type int\n",
          "Get offset of record#aim: offset=16\n", "Set: type context renaming record\n\n"})
        EXPECT_THAT(run.out, HasSubstr(line));
    // The cells are sorted as text, which puts `MEM[12` before `MEM[4`. The embedded `at` gives no
    // cell of its own, only `x` at 8 and `y` at 8+4=12.
    EXPECT_THAT(run.out, EndsWith("MEM[0+C_]\nMEM[12+C_]\nMEM[16+C_]\nMEM[20+C_]\nMEM[4+C_]\n"
                                  "MEM[8+C_]\nv\n"));
    // Six cells and the parameter `v` make seven.
    EXPECT_EQ(occurrences(run.model, "QUERY "), 7);
}

TEST_F(Types, AMemberWithoutAnOffsetEndsOnlyItsOwnType) {
    std::string types = TYPES;
    // The component was compiled without `unknown`, so its offset cannot be found and `point` ends
    // after `x`. `MEM[12+C_]`, the cell of `y`, is therefore missing below, while `aim` and `c`,
    // which follow `at` in `record`, keep theirs.
    types.replace(types.find("x, y"), 4, "x, unknown, y");
    EXPECT_THAT(ombrin(types + "int com_3(context *_C_) { }").out,
                EndsWith("NOW\nMEM[0+C_]\nMEM[16+C_]\nMEM[20+C_]\nMEM[4+C_]\nMEM[8+C_]\n"));
}

TEST_F(Types, MembersAreCells) {
    // A dot adds offsets, so `at.y` is 8+4=12. An arrow reads the pointer's cell first, so
    // `aim->y` is 4 past the content of `MEM[16+C_]`. A value read earlier must survive a later
    // store, as in the case that clears `aim` afterwards. In the last case the second `p` has to
    // hide the type of the first, since `record` has no member `y`.
    const std::pair<const char*, const char*> cases[] = {
        {"v = _C_->at.y;", "MEM[12+C_]"},
        {"v = _C_->aim->y;", "MEM[4+MEM[16+C_]]"},
        {"int i; v = (*_C_).first + (*_C_->aim).y;", "(MEM[4+C_]+MEM[4+MEM[16+C_]])"},
        {"*_C_->raw = 3; v = *_C_->raw;", "3"},
        {"int **pp; v = **pp + *(int *)pp;", "(MEM[0+MEM[0+pp]]+MEM[0+pp])"},
        {"v = (v ? *_C_->raw : 0) + 1;", "(IF((~v=0),MEM[0+MEM[0+C_]],0)+1)"},
        {"v = &_C_->at.x;", "8+C_"},
        {"v = _C_->aim->x; _C_->aim = 0;", "MEM[0+MEM[16+C_]]"},
        {"{ record *p; } { point *p; v = p->y; }", "MEM[4+p]"}};
    // `Pv` is the value of `v` after the function, in terms of the values before it.
    for (const auto& [statements, value] : cases)
        EXPECT_EQ(body(statements).valueOf("Pv"), value) << statements;
}

TEST_F(Types, WhatNoCellHoldsIsRefusedAfterItsTrace) {
    // `trace` is text expected on the standard output before the refusal, and `construct` is what
    // the error must name. The arithmetic cases reach a pointer by different routes: a member, an
    // assignment, either branch of a conditional, a dereference, a typedef and a cast.
    const struct {
        const char *statements, *trace, *construct;
    } cases[] = {
        {"_C_->at = _C_->at;", "yyval here (1) is MEM[8+C_]\n", "whole structure"},
        {"v = *_C_->aim;", "The arg here now is * MEM[0+MEM[16+C_]]\n", "whole structure"},
        {"point a = {1, 2};", "NOT GOOD in members\nAdded var (1) a\n", "whole structure"},
        {"point a; v = a.x;", "THIS MESSAGE SHOULDN'T BE PRINTED!\nNOT GOOD\n", "operator ."},
        {"_C_->no = 1;", "The MEMBER is NOT FOUND !! no in type context\n", "member no"},
        {"v = q->x;", "The SYMBOL is NOT FOUND q\n", "member x"},
        {"v = _C_->c->x;", "The TYPE is NOT FOUND (I) char\n", "member x"},
        {"typedef struct { int z; } own; own *p; p->z = 1;", "NOT FOUND!! -own#z=\n", "offset"},
        {"point a; struct tag *p; v = p->x;", "The MEMBER is NOT FOUND", "member x"},
        {"_C_->aim = 0; v = _C_->aim->x;", "", "pointer MEM[16+C_]"},
        {"record *p = _C_; p->first = 1;", "", "pointer p"},
        {"int *p; p = &_C_->first; *p = 1;", "", "pointer p"},
        {"*&_C_->first = 1;", "", "operator *"},
        {"_C_->raw = _C_->raw + 1;", "", "arithmetic on a pointer"},
        {"int *p; v = (p = _C_->raw) + 1;", "", "arithmetic on a pointer"},
        {"_C_->raw = (v ? _C_->raw : 0) + 1;", "", "arithmetic on a pointer"},
        {"_C_->raw = (v ? &_C_->at.x : &_C_->first) + 1;", "", "arithmetic on a pointer"},
        {"int *p; _C_->raw = (p = 0) + 1;", "", "arithmetic on a pointer"},
        {"int **pp; _C_->raw = *pp + 1;", "", "arithmetic on a pointer"},
        {"typedef int *P; P *pp; _C_->raw = 1 + *pp;", "", "arithmetic on a pointer"},
        {"_C_->raw = (int *)v + 1;", "", "arithmetic on a pointer"},
        {"v = &_C_->first; v = 1 - v;", "", "arithmetic on a pointer"}};
    for (const auto& [statements, trace, construct] : cases) {
        const Outcome run = body(statements);
        EXPECT_EQ(run.status, 1) << statements;
        // A failed lookup must not show up as a cell with a negative offset such as `MEM[-1+C_]`.
        EXPECT_THAT(run.out, testing::AllOf(HasSubstr(trace), Not(HasSubstr("MEM[-1"))));
        EXPECT_THAT(run.err, testing::AllOf(HasSubstr(construct), EndsWith(" at line 3\n")));
    }
}

TEST_F(Types, ATypeOfBillionsOfMembersIsRefused) {
    // The executable knows each type's two offsets, but not that the types nest.
    std::string compiled, members, source = "typedef int S0;";
    // Each type holds two of the one before, so `S40` has 2^40 leaf members, about 10^12. The
    // compiled versions hold two `int` members instead, which keeps them small enough to compile.
    for (int i = 1; i <= 40; ++i) {
        compiled += concat("typedef struct { int a, b; } S", i, ';');
        // `T` has one member of each `S` type, so all forty can be reached from the parameter of
        // `com_3`.
        members += concat('S', i, " m", i, ';');
        source += concat("typedef struct { S", i - 1, " a, b; } S", i, ';');
    }
    // The component from `SetUp` knows none of the `S` types, so this test builds its own.
    buildComponent(
        concat(compiled, "typedef struct {", members, "} T; int com_3(T *p) { return 0; }"));
    EXPECT_EQ(ombrin(source + "S40 *p;").err, "The type S40 has too many members to model\n");
}

} // namespace
