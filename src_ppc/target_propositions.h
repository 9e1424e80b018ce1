// TargetPropositions is ombrix's proposition store. Its propositions p1, p2, ... are operands of
// the target side, and so are declared with the registers.
#pragma once

#include "condition/proposition_handler.h"

class TargetPropositions : public propositionHandler {
public:
    int setNextProposition(const Formula& a_exp) override;
    void printAll() const override;

private:
    Formula makeProposition(int a_index) const override;
};
