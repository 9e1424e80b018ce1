// Reads a written CVC model back and computes the next context from it, in 32-bit arithmetic.
// It shares no code with the programs.
#pragma once

#include <array>
#include <string>

// The sample's context: 13 words.
using Context = std::array<int, 13>;

// Works for either program's model. Every other variable starts as 0. Throws if the model cannot
// be read, leaves a member without a next value, or holds a side assertion that is false.
Context evaluateModel(const std::string& a_model, const Context& a_context);
