// BitArrayExp is a register given bit by bit, most significant first: what mfcr makes of the
// condition register, for a rotate-and-mask to pick a bit from.
#pragma once

#include "formula/expression.h"

#include <vector>

inline constexpr int REGISTER_SIZE_IN_BITS = 32;

class BitArrayExp : public Expression {
public:
    explicit BitArrayExp(std::vector<Formula> a_values);
    ~BitArrayExp() override { release(operands); }

    Formula operand(int i) const override;
    void setOperand(int i, const Formula& a_value2) override;

    // None of these has a meaning for a bit array; a call stops the program.
    Formula Value() const override { failUndefined("Value"); }
    TN* TNValue() const override { failUndefined("TNValue"); }
    std::string_view getName() const override { failUndefined("getName"); }
    int constValue() const override { failUndefined("constValue"); }

private:
    [[noreturn]] static void failUndefined(std::string_view a_operation);

    std::span<const Formula> children() const override { return operands; }
    void layOut(FormulaPrinter& a_printer) override;
    Folded fold() const override;
    Formula rebuild(std::span<const Formula> a_operands) const override;
    Formula rebuildFolding(std::span<const Formula> a_operands) const override;

    std::vector<Formula> operands;
};
