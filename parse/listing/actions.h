// ListingActions is the state of one parse, handed to the listing grammar. Each instruction is
// translated as soon as its last operand is read.
#pragma once

#include "src_ppc/raw_transition.h"
#include "transition/basicblock.h"

#include <istream>

class ListingActions {
public:
    explicit ListingActions(TargetMachine& a_machine)
        : m_machine(a_machine), raw_transition(a_machine) {}

    // Gives the whole function as one block. Every failure throws an InputError.
    BasicBlock parse(std::istream& a_listing);

    void addLabel(std::string_view a_function, long a_offset);
    void addOperation(TOP a_operation) { raw_transition.addOperation(a_operation); }
    void addName(std::string_view a_name);
    void addNumber(long a_number);
    void endInstruction();

private:
    TargetMachine& m_machine;
    RawTransition raw_transition;
    // The functions that the labels of the current line name, its own label first.
    std::vector<std::string_view> m_functions;
    std::optional<long> m_last_offset;
};
