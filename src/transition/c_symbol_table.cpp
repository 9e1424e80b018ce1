/*
 * Lists the symbols on standard output, one key and variable name per line.
 */
#include "transition/c_symbol_table.h"

#include <iostream>

void symbolTable::print() const {
    for (const auto& [key, symbol] : m_symbol_table)
        std::cout << key << ' ' << symbol.getVariableName() << '\n';
}
