// Phrase is what the C grammar carries for each token and phrase. Formulas do not travel with it:
// the latest one is held by Expressions.
#pragma once

#include <string_view>

// The texts belong to the scanner.
struct Phrase {
    // What the trace calls the phrase. A token without a text of its own has that of the last
    // word or number, and a phrase has that of its first symbol unless its action gives it another.
    const char* str;
    int line;

    // For declarators:
    const char* name;
    int pointer; // its levels: 2 for **p
    bool function;

    Phrase withPointers(int a_levels) const {
        return {str, line, name, pointer + a_levels, function};
    }
};

// A name without its leading underscores, as the model has it.
inline std::string_view remove_starting_bars(std::string_view a_str) {
    while (a_str.starts_with('_'))
        a_str.remove_prefix(1);
    return a_str;
}
