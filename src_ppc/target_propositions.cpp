/*
 * Traces each target proposition to the output file before the base class stores it, and gives
 * propositions their names as logical registers.
 */
#include "src_ppc/target_propositions.h"

#include "common.h"
#include "formula/builders.h"

int TargetPropositions::setNextProposition(const Formula& a_exp) {
    getOutFile() << "PPPPPPPPPPPPPP proposition index = " << count();
    a_exp->print(true, TARGET);
    getOutFile() << "PPPPPPPPPPPPPP \n";
    return propositionHandler::setNextProposition(a_exp);
}

Formula TargetPropositions::makeProposition(int a_index) const {
    // Index 12 becomes p12, declared in the symbol table.
    return variable(parse_symbol_table->addTN(TN(TN_LOG_REG, 'p' + std::to_string(a_index))));
}

void TargetPropositions::printAll() const {
    printComment("----------------Proposition Values ");
    printValues(false);
}
