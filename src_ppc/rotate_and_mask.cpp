#include "src_ppc/rotate_and_mask.h"

#include "common.h"
#include "formula/bit_array_expression.h"
#include "formula/builders.h"
#include "misc/failure.h"

#include <cstdint>
#include <iostream>

namespace {

constexpr long LOWEST_BIT = REGISTER_SIZE_IN_BITS - 1;
constexpr const char* COPY_NOTE = " %copy expression\n";

// A shared IF is rewritten anew at each of its places, and forty conditional moves give it
// billions.
void charge(long& a_work, int a_nodes) {
    constexpr long MAX_WORK = 200000;
    a_work += a_nodes;
    if (a_work > MAX_WORK)
        throw InputError("The operand of a rotate-and-mask has too many cases to model");
}

// Applies a rule, which gives null for an IF that it wants applied to both branches instead.
// A formula that anyone else holds is left as it is.
template <class Rule>
Formula applyThroughIfs(const Formula& a_exp, long& a_work, Rule a_rule) {
    if (Formula result = a_rule(a_exp))
        return result;
    const bool shared = a_exp.count() > 1;
    Formula rewritten = a_exp;
    if (shared) {
        getOutFile() << COPY_NOTE;
        // Copying all of a value that grows with each instruction would take quadratic time. The
        // result means the same either way.
        const bool small = a_exp->isSmall();
        charge(a_work, small ? a_exp->treeSize() : 1);
        rewritten = small ? a_exp->copyExp(a_exp) : unprunedCopy(a_exp);
    }

    std::vector<std::pair<Formula, int>> pending{{rewritten, ELSE_VALUE}, {rewritten, THEN_VALUE}};
    while (!pending.empty()) {
        const auto [parent, side] = pending.back();
        pending.pop_back();
        charge(a_work, 1);
        const Formula branch = parent->operand(side);
        Formula result = a_rule(branch);
        if (!result) {
            // Only this level is about to change, so only it has to be new.
            getOutFile() << COPY_NOTE;
            result = unprunedCopy(branch);
            pending.insert(pending.end(), {{result, ELSE_VALUE}, {result, THEN_VALUE}});
        }
        parent->setOperand(side, result);
    }
    return rewritten;
}

Formula selectBit(const Formula& a_exp, long a_bit) {
    return binary(SELECT_BIT, a_exp, constant(static_cast<int>(a_bit)));
}

bool isSimple(const Formula& a_exp) {
    return a_exp->isConst() || a_exp->isVar();
}

Formula lowestBit(const Formula& a_exp) {
    const auto value = a_exp->knownValue();
    if (!value)
        return selectBit(a_exp, LOWEST_BIT);
    return *value == 0 || *value == 1 ? a_exp : constant(*value & 1);
}

// The kept bit as 0 or 1.
Formula keepOneBit(long a_position, long a_rotation, const Formula& a_exp, long& a_work) {
    const long bit = (a_position + a_rotation) % REGISTER_SIZE_IN_BITS;
    if (a_exp->getType() == BIT_ARRAY_EXP) {
        std::cerr << "Special case : bit array \n";
        return a_exp->operand(static_cast<int>(bit));
    }
    if (a_exp->getOperator() == ANDC && bit == 0) {
        std::cerr << "Special case : bit ANDC \n";
        return get_sign_bit_andc(a_exp->rightValue(), a_exp->leftValue(), a_work);
    }
    if (!a_exp->isIf())
        return selectBit(a_exp, bit);
    // A compiler masks the lowest bit of a truth value, whose 0 and 1 have to come through.
    const Formula then_value = a_exp->operand(THEN_VALUE);
    const Formula else_value = a_exp->operand(ELSE_VALUE);
    if (a_position == LOWEST_BIT && a_rotation == 0 && isSimple(then_value) && isSimple(else_value))
        return ifThenElse(a_exp->operand(CONDITION), lowestBit(then_value), lowestBit(else_value));
    return {};
}

// Only a count of 32 survives a shift right by 5, and only the word 0 has 32 leading zeros.
Formula shiftRightByFive(const Formula& a_exp) {
    if (a_exp->getOperator() == CNTLZW) {
        std::cerr << "Special case : CNTLZW \n";
        return truthValue(eq(a_exp->Value(), constant(0)));
    }
    if (!a_exp->isIf())
        return selectBit(a_exp, 5);
    std::cerr << "IF special case : CNTLZW \n";
    return {};
}

} // namespace

Formula rotateAndMask(long a_from, long a_to, long a_rotation_amount, const Formula& a_exp) {
    long work = 0;
    Formula kept = applyThroughIfs(a_exp, work, [&](const Formula& a_value) {
        getOutFile() << "%in rotateAndMask\n%rotation amount = " << a_rotation_amount
                     << "\n%from_idx = " << a_from << "\n%to_idx = " << a_to << '\n';
        if (a_from == a_to)
            return keepOneBit(a_from, a_rotation_amount, a_value, work);
        if (a_from == 5 && a_to == LOWEST_BIT && a_rotation_amount == 27)
            return shiftRightByFive(a_value);
        return selectBit(a_value, a_from);
    });
    if (a_from != a_to || a_from == LOWEST_BIT)
        return kept;
    // Words are signed, so the weight of bit 0 is negative.
    return binary(MUL, kept, constant(static_cast<std::int32_t>(1U << (LOWEST_BIT - a_from))));
}

Formula get_sign_bit_andc(const Formula& a_negated, const Formula& a_exp, long& a_work) {
    return applyThroughIfs(a_exp, a_work, [&](const Formula& a_value) {
        if (a_value->getOperator() == NEG && a_value->Value() == a_negated)
            return CreateSignBit(a_negated);
        return a_value->isIf() ? Formula() : selectBit(binary(ANDC, a_value, a_negated), 0);
    });
}

// -x is negative and x is not exactly when x is above 0.
Formula CreateSignBit(const Formula& a_exp) {
    return truthValue(gt(a_exp, constant(0)));
}
