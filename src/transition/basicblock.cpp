/*
 * Links basic blocks and passes known values along the links. A block derives its state from its
 * transition in produceInvarients, which has to run before pushInvarients hands that state to the
 * successors.
 */
#include "transition/basicblock.h"

#include "misc/failure.h"

namespace {

void addNeighbour(std::vector<unsigned>& a_list, unsigned a_id, Claim a_has_room) {
    // Id 0 is no neighbour but empties the list: adding 3, 0, 5 leaves just 5.
    if (a_id == 0)
        return a_list.clear();
    assertThat(a_list.size() < MAX_BB_PREDS, a_has_room);
    a_list.push_back(a_id);
}

} // namespace

BasicBlock::BasicBlock(int a_id, int /*a_length*/, int a_flag, Symbols* a_parse_symbol_table)
    : m_state(a_parse_symbol_table), m_id(a_id), m_type(machineInfo::setBlockType(a_flag)) {}

void BasicBlock::setTransition(const Transition& a_transition) {
    m_transition = a_transition;
    // The copied transition may lack some globals, so they are entered after the assignment.
    m_transition.addGlobals();
}

void BasicBlock::addPred(unsigned a_pred) {
    addNeighbour(m_preds, a_pred, "m_num_preds <= MAX_BB_PREDS");
}

void BasicBlock::addSucc(unsigned a_succ) {
    addNeighbour(m_succs, a_succ, "m_num_succs <= MAX_BB_PREDS");
}

void BasicBlock::produceInvarients(Symbols* a_parse_symbol_table) {
    m_state = State(a_parse_symbol_table).produceInvarients(m_transition);
}

void BasicBlock::pushInvarients(std::vector<BasicBlock>& a_blocks) const {
    // Successor ids are indices into a_blocks; one out of range throws.
    for (const unsigned successor : m_succs)
        m_state.addMeToState(a_blocks.at(successor).m_state);
}
