// CActions is the state of one parse, handed to the C grammar. The grammar builds no tree: its
// actions execute the source while it is read.
#pragma once

#include "parse/c/expressions.h"

struct CActions {
    CActions(std::istream& a_source, typeTable& a_type_table, const dwarf_debug& a_debug,
             Transition& a_transition_system)
        : scanner(a_source, a_type_table),
          declarations(scanner, a_type_table, a_debug, a_transition_system, refusals),
          flow(a_transition_system, refusals), expressions(scanner, declarations, flow, refusals) {}

    // Reads the whole source. Every failure throws an InputError.
    void parse();

    Refusals refusals;
    CScanner scanner;
    Declarations declarations;
    ControlFlow flow;
    Expressions expressions;
};
