// OlderMachine is the translator that goes with the source side's machine: TargetMachine with
// fewer opcodes, and with memory cells that are named by their displacement alone. Neither program
// uses it.
#pragma once

#include "src_ppc/machine.h"

class OlderMachine : public TargetMachine {
public:
    void init(Symbols* a_parse_symbol_table) override;
    void setAnnotation(const Annotation& a_annotation) override;

    Formula mayBeIf(bool a_isTrue, bool a_isFalse, const Formula& a_cond,
                    const Formula& a_then_part, const Formula& a_else_part) const override;
    bool isBranch(TOP a_operation) const override;

private:
    void dispatch(const Instruction& a_op) override;
    void annotate(int a_id, const DNF& a_condition) override;
    Access locate(const Instruction& a_op, bool a_load) override;
};
