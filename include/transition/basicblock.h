// BasicBlock is a block of the target program with its transition, its state and its neighbours.
// Branches are folded into path conditions, so a whole listing makes a single block.
#pragma once

#include "transition/state.h"

#include <vector>

inline constexpr std::size_t MAX_BB_PREDS = 100;

class BasicBlock {
public:
    BasicBlock(int a_id, int a_length, int a_flag, Symbols* a_parse_symbol_table);

    // The block keeps a copy.
    void setTransition(const Transition& a_transition);
    Transition& getTransition() { return m_transition; }
    void print(const Symbols& a_symbol_table, bool a_all) const {
        m_transition.print(a_symbol_table, a_all);
    }

    int Id() const { return m_id; }
    bb_type_t Type() const { return m_type; }
    bool isLast() const { return m_last; }
    void setLastTrue() { m_last = true; }
    void setLabel(std::string_view a_label) { m_label = a_label; }

    // The id 0 empties the list.
    void addPred(unsigned a_pred);
    void addSucc(unsigned a_succ);

    const unsigned* BeginPreds() const { return m_preds.data(); }
    const unsigned* BeginSuccs() const { return m_succs.data(); }
    // The lists offer no walk beyond their first element.
    const unsigned* NextPreds() const { return nullptr; }
    const unsigned* NextSuccs() const { return nullptr; }
    const unsigned* EndPreds() const { return nullptr; }
    const unsigned* EndSuccs() const { return nullptr; }

    State& getState() { return m_state; }
    void setState(const State& a_state) { m_state = a_state; }
    void produceInvarients(Symbols* a_parse_symbol_table);
    // Adds this block's state to that of each successor; a_blocks is indexed by id.
    void pushInvarients(std::vector<BasicBlock>& a_blocks) const;

private:
    Transition m_transition;
    State m_state;
    std::vector<unsigned> m_preds;
    std::vector<unsigned> m_succs;
    int m_id;
    bb_type_t m_type;
    bool m_last = false;
    std::string m_label;
};
