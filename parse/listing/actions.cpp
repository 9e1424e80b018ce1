/*
 * Collects the operands of one listing line in raw_transition and the functions that its labels
 * name in m_functions. endInstruction checks both, ends the operation and clears the names for the
 * next line.
 */
#include "parse/listing/actions.h"

#include "misc/failure.h"

void ListingActions::addLabel(std::string_view a_function, long a_offset) {
    m_functions.push_back(a_function);
    addNumber(a_offset);
}

void ListingActions::addName(std::string_view a_name) {
    raw_transition.addOperand(parse_symbol_table->addTN(TN_SYM_REG, a_name));
}

void ListingActions::addNumber(long a_number) {
    raw_transition.addOperand(parse_symbol_table->addTN(a_number));
}

void ListingActions::endInstruction() {
    const Instruction op = raw_transition.collected();
    const long offset = op[0]->TNValue();
    // An empty optional compares as less than a number, so the first offset passes. Equal offsets
    // fail too: 8 after 8 is refused.
    if (m_last_offset >= offset)
        throw InputError(op.describe("the offsets do not ascend; a listing holds one function"));
    m_last_offset = offset;

    // The front is the line's own function, so a further label with another name is the branch's
    // target.
    if (op.operation() == TOP::b || op.operation() == TOP::bc)
        for (const std::string_view function : m_functions)
            if (function != m_functions.front())
                throw InputError(op.describe(concat("a branch into another function, ", function)));
    // Only the labels tell a call from a jump that also sets the link register.
    if (op.operation() == TOP::bl && m_functions.size() > 1 &&
        m_functions[1] == m_functions.front() && op[1]->TNValue() != 0)
        m_machine.reportUnmodelled(op, "a call into the middle of the function");
    m_functions.clear();
    raw_transition.endOperation();
}
