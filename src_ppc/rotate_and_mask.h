// Formulas have no bit-level arithmetic, so rlwinm is modelled by recognising a compiler's idioms:
// a bit of the condition register, the sign of an andc, and a count of leading zeros as a test for
// zero. Any other use becomes the uninterpreted SELECT_BIT. Bit 0 is the most significant.
#pragma once

#include "formula/expression.h"

// Rotates left, and keeps the bits a_from to a_to.
Formula rotateAndMask(long a_from, long a_to, long a_rotation_amount, const Formula& a_exp);

// The sign bit of ANDC(a_exp, a_negated). a_work counts the nodes made for one instruction.
Formula get_sign_bit_andc(const Formula& a_negated, const Formula& a_exp, long& a_work);

// The sign bit of ANDC(NEG(a_exp), a_exp).
Formula CreateSignBit(const Formula& a_exp);
