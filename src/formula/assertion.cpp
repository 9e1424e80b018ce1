/*
 * Collects side assertions about the formulas being printed and writes them out as a block.
 */
#include "formula/assertion.h"

#include "common.h"

#include <iostream>

Assertion::Assertion() {
    std::cout << "LAST=" << assertions.size() << '\n';
}

void Assertion::addAssertion(const Formula& a_exp) {
    if (addMore() && a_exp)
        assertions.push_back(a_exp);
}

void Assertion::printAll() {
    resetMore();
    std::cout << "=*=*=*=*=*=*=*=*=*= print all " << assertions.size() << '\n';
    // The size is read anew in each round, because printing a comparison can itself reach
    // addAssertion.
    for (std::size_t i = 0; i < assertions.size(); ++i) {
        std::cout << "inserts " << i << '\n';
        getOutFile() << assertStr();
        assertions[i]->print(false, parse_symbol_table->getSystem());
        getOutFile() << endStr() << '\n';
    }
}
