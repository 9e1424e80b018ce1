// Assertion stores the side assertions: facts about integers that the checker needs beside the
// transition. Comparisons add theirs while they are printed and collection is on.
#pragma once

#include "formula/expression.h"

#include <vector>

class Assertion {
public:
    Assertion();

    bool addMore() const { return !no_more; }
    void setMore() { no_more = false; }
    void resetMore() { no_more = true; }

    void addAssertion(const Formula& a_exp);
    void deleteAssertion(int /*i*/) {}

    // Turns collection off and writes every stored assertion.
    void printAll();

private:
    std::vector<Formula> assertions;
    bool no_more = false;
};

extern std::unique_ptr<Assertion> commonAssertions;
