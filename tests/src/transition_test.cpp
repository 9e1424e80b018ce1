// Transitions, states and blocks.
#include "formula/builders.h"
#include "tests/support/fixtures.h"
#include "transition/basicblock.h"
#include "transition/c_symbol_table.h"

namespace {

// Drives one transition, a map from names to their new values, through the helpers `assign` and
// `asserted`. The tests print it as assertions and queries, hand it to blocks and let the
// resulting state flow back into it. Names are registered in the parse symbol table, because the
// printing works with that table and the type recorded there can decide whether a cell is
// asserted.
class Transitions : public InRun {
protected:
    void assign(const char* a_name, const Formula& a_value) {
        parse_symbol_table->addTN(TN_SYMBOL, a_name);
        m_transition.assign(a_name, a_value);
    }

    std::string asserted(bool a_all = true) {
        return written([&] { m_transition.print(*parse_symbol_table, a_all); });
    }

    Transition m_transition;
    const Formula x = variable("x");
};

TEST_F(Transitions, AssertOnlyTheMemoryCells) {
    EXPECT_EQ(asserted(), "1=1;\n");
    assign("r4", x);
    // A register adds no assertion, and a transition without any memory cell is written as the
    // trivially true `1=1`.
    EXPECT_EQ(asserted(), "1=1;\n");
    assign("MEM[0+r3]", truthValue(x));
    assign("MEM[4+r3]", x);
    EXPECT_EQ(asserted(),
              "PMEM[0+r3] = (IF (x) THEN \n1 ELSE \n0 ENDIF) ;\n\nASSERT PMEM[4+r3]=x\n;\n");
    // This changes the type of the second cell to external, which makes it the one cell asserted
    // when `a_all` is false.
    parse_symbol_table->addTN(TN_EXTERNAL, "MEM[4+r3]");
    EXPECT_EQ(asserted(false), "PMEM[4+r3]=x\n;\n");
    EXPECT_EQ(
        written([&] { m_transition.printPreserve(*parse_symbol_table, true); }),
        "%Print Transition and preserve \nPMEM[0+r3]=MEM[0+r3]\n AND \nPMEM[4+r3]=MEM[4+r3]\n");
}

TEST_F(Transitions, QueryEveryVariableAndDeclareThoseThatAreNotLocal) {
    EXPECT_EQ(written([&] { m_transition.printAll(true, false); }), "%BEGIN-QUERIES \n1=1;\n");
    assign("a", x);
    // A variable without an assignment is still queried, as unchanged: `Pb=b`.
    m_transition.addVar("a");
    m_transition.addVar("b");
    // Declared in the source as a local, `b` is left out of the declarations but not out of the
    // queries.
    symbol_table->addSymbol(CTn(true, "int", "b", false));
    setOutFormat(ICS);
    const Outcome all = during([&] { m_transition.printAll(true, true); });
    EXPECT_EQ(all.model, "%Print Declarations \na: REAL).\nPa: REAL).\n%BEGIN-QUERIES \n"
                         "check(Pa=x\n\n).\ncheck(Pb=b\n\n).\n");
    EXPECT_EQ(all.out, "a\nb\n");
}

TEST_F(Transitions, InvariantsFlowToTheSuccessors) {
    // `count` depends on itself and `half` has no known integer value, so neither can flow on.
    // `limit` folds to 2+3=5 and does.
    assign("count", add(variable("count"), constant(1)));
    assign("half", label("0.5"));
    assign("limit", add(constant(2), constant(3)));
    std::vector<BasicBlock> blocks(2, BasicBlock(0, 1, 0x401, parse_symbol_table.get()));
    EXPECT_EQ(blocks[0].Type(), SWP);
    blocks[0].setTransition(m_transition);
    // The block took a copy, so this later change must not reach it, and its invariant remains
    // `limit`=5.
    assign("limit", x);
    // The successor must be known and the invariants produced before they can be pushed.
    blocks[0].addSucc(1);
    blocks[0].produceInvarients(parse_symbol_table.get());
    blocks[0].pushInvarients(blocks);
    const State& state = blocks[1].getState();
    EXPECT_EQ(written([&] { state.print(*parse_symbol_table, PRIME); }),
              "%Print State \n%From printOne \nPlimit=5\n");

    // The state of the successor knows `limit` as 5, so substituting it turns `limit/x` into
    // `5/x`.
    assign("half", binary(DIV, variable("limit"), x));
    state.substituteInTransition(m_transition);
    EXPECT_EQ(text(m_transition.getExp("half")), "(5/x)");
    // Removes `count`, which is defined by itself. `Begin` and `next` share a position in the
    // transition, so the calls below must be made in this order.
    m_transition.deleteInductive();
    EXPECT_EQ(m_transition.Begin(), "half");
    EXPECT_EQ(m_transition.next(), "limit");
    EXPECT_EQ(m_transition.next(), Transition::End());
}

TEST_F(Transitions, RecordsGrowBeyondTheirFirstSlots) {
    State state(parse_symbol_table.get());
    // Twelve records show that the last one is still found after the storage has grown.
    for (int i = 0; i < 12; ++i)
        state.addLogical(eq(variable(concat('v', i)), constant(i)));
    EXPECT_EQ(text(state.getExp("v11")), "11");
    EXPECT_THAT(written([&] { state.printAssert(*parse_symbol_table, NOPRIME); }),
                StartsWith("%Print Logical \nASSERT \n(v0=0);\n"));

    // Both source loads are paired with the single target load `c`, whereas globals are paired by
    // name, so only `b`, known to both sides, gives a line.
    machineInfo source, target;
    for (const char* name : {"a", "b"}) {
        source.addLoaded(name, "global");
        source.setGlobal(name, "r1");
    }
    target.addLoaded("c", "global");
    target.setGlobal("b", "r2");
    EXPECT_EQ(written([&] { mapLoaded(target, source, 'I'); }),
              "% MAPPING Source Stores to Target Stores\n( sa= tc)\n AND ( sb= tc)\n");
    EXPECT_EQ(written([&] { mapGlobals(target, source, 'I'); }),
              "% Begin of Globals Mapping\n( sr1= tr2)\n%End of Globals Mapping\n");
    // The mapping subtracts the initial count 4 and adds the given 2. The primed half adds one
    // more, 3, for the step taken.
    target.setInitialEC(constant(4));
    EXPECT_EQ(written([&] { mapRegisters(target, source, 'I', 2); }),
              "% Map lc register of source \n"
              "tarXlc+tarXec-4+2=sarXlc AND PtarXlc+PtarXec-4+3=PsarXlc");

    BasicBlock block(0, 1, 0, parse_symbol_table.get());
    for (unsigned id = 1; id <= MAX_BB_PREDS; ++id)
        block.addPred(id);
    // The loop fills the block up to its limit. One more predecessor fails even though its id is
    // already there, so repeated ids are not merged.
    EXPECT_DEATH(block.addPred(1), "m_num_preds <= MAX_BB_PREDS");
}

} // namespace
