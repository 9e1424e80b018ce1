/*
 * Checks the written operands of an instruction against a table of what its opcode reads, and
 * decodes the BO operand of conditional branches. checkOperands has to run before the operands are
 * used, because the accessors index them without a check. A mismatch is thrown as an InputError
 * whose text describe heads with the offset and mnemonic.
 */
#include "src_ppc/instruction.h"

#include "misc/failure.h"
#include "misc/names.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int BO_IGNORE_BIT = 16;
constexpr int BO_IF_SET = 8;
constexpr int BO_IGNORE_COUNTER = 4;

// What may stand in one place of an instruction.
struct Kind {
    bool name;
    bool number;
    // The default range is that of int, so number() can cast a checked operand without loss. WORD
    // goes beyond it, and its reader, upperHalf, takes TNValue() instead.
    long least = INT32_MIN;
    long most = INT32_MAX;
};

constexpr Kind RESULT{true, false};
constexpr Kind VALUE{true, true};
constexpr Kind NUMBER{false, true};
constexpr Kind UNSIGNED{false, true, 0};
constexpr Kind WORD{false, true, INT32_MIN, UINT32_MAX};
// Eight fields of four bits: field 7 starts at condition bit 28, so the bits set by a compare stay
// below 32.
constexpr Kind FIELD{false, true, 0, 7};
constexpr Kind BIT{false, true, 0, 31};

struct Form {
    std::vector<TOP> operations;
    std::vector<Kind> operands;
};

// The opcodes that are not listed read no operand.
std::span<const Kind> operandsOf(TOP a_operation) {
    using enum TOP;
    // The table is static because the returned span points into it. The base of lwzu and stwu is a
    // RESULT, not a VALUE, since the new address is written back to it.
    static const Form FORMS[] = {
        {{addi, mulli, ori}, {RESULT, VALUE, NUMBER}},
        {{addis}, {RESULT, VALUE, WORD}},
        {{add, andc, divw, mullw, subf, orx, fadds, fsubs, fmuls}, {RESULT, VALUE, VALUE}},
        {{cntlzw, neg}, {RESULT, VALUE}},
        {{cmpi}, {FIELD, VALUE, NUMBER}},
        {{cmpli}, {FIELD, VALUE, UNSIGNED}},
        {{fcmpu}, {FIELD, VALUE, VALUE}},
        {{rlwinm, rlwinm_}, {RESULT, VALUE, BIT, BIT, BIT}},
        {{mfcr}, {RESULT}},
        {{lwz, lfs, lmw}, {RESULT, NUMBER, VALUE}},
        {{lwzu}, {RESULT, NUMBER, RESULT}},
        {{stw, stfs, stmw}, {VALUE, NUMBER, VALUE}},
        {{stwu}, {VALUE, NUMBER, RESULT}},
        {{bc}, {BIT, BIT, NUMBER}},
        {{bclr}, {BIT, BIT}},
        {{b}, {NUMBER}}};
    for (const Form& form : FORMS)
        for (const TOP operation : form.operations)
            if (operation == a_operation)
                return form.operands;
    return {};
}

void checkOperand(const Instruction& a_op, std::size_t i, const Kind& a_kind) {
    const TN& operand = *a_op[i];
    const auto reject = [&](const auto&... a_fault) {
        throw InputError(a_op.describe(concat("operand ", i, a_fault...)));
    };
    if (!operand.isConst()) {
        if (!a_kind.name)
            reject(" must be a number, not ", operand.TNName());
    } else if (!a_kind.number) {
        reject(" is a destination and must be a register, not a number");
    } else if (operand.TNValue() < a_kind.least || operand.TNValue() > a_kind.most) {
        reject(" is out of range: it must be from ", a_kind.least, " to ", a_kind.most);
    }
}

} // namespace

void Instruction::checkOperands() const {
    // Operand 0 is the offset, so the written operands are checked from 1 on, and the count must
    // exceed kinds.size() by at least one.
    checkOperand(*this, 0, UNSIGNED);
    std::span<const Kind> kinds = operandsOf(m_operation);
    // A plain return needs no BI, and may leave out BO as well.
    if (m_operation == TOP::bclr && branchesAlways())
        kinds = kinds.first(m_operands.size() > 1 ? 1 : 0);
    if (m_operands.size() <= kinds.size())
        throw InputError(describe(concat("too few operands: it reads ", kinds.size())));
    for (std::size_t i = 0; i < kinds.size(); ++i)
        checkOperand(*this, i + 1, kinds[i]);
}

bool Instruction::branchesAlways() const {
    // A lone operand is the offset of a bare return. BO 20 (16 + 4) ignores both the condition and
    // the counter, so it branches always; BO 16 still depends on the counter.
    return m_operands.size() == 1 || ((number(1) & BO_IGNORE_BIT) && !branchesOnCounter());
}

bool Instruction::branchesOnCounter() const {
    return !(number(1) & BO_IGNORE_COUNTER);
}

// BO 12 branches if the tested bit is set, BO 4 if it is clear.
bool Instruction::branchesIfSet() const {
    return number(1) >= BO_IF_SET;
}

std::string Instruction::describe(std::string_view a_remark) const {
    return concat("Instruction at offset ", m_operands[0]->TNValue(), " (", mnemonic(m_operation),
                  "): ", a_remark);
}
