// The outside judge of a model: the function itself, compiled and run.
#pragma once

#include "tests/support/evaluator.h"

#include <random>
#include <vector>

enum class Platform { Host, PowerPC };

// Builds the file, C or assembly, and calls each function on a copy of each context. The results
// are indexed by function, then by context. On the PowerPC, r4 to r10 and the condition register
// start as 0.
std::vector<std::vector<Context>> runNatively(Platform a_platform, const std::string& a_file,
                                              const std::vector<std::string>& a_functions,
                                              const std::vector<Context>& a_contexts);

// Expects the model to give these results; a_origin says where it came from if it does not.
void expectSameResults(const std::string& a_model, const std::vector<Context>& a_contexts,
                       const std::vector<Context>& a_results, const std::string& a_origin);

// Choices that are the same for a seed on every platform.
class Dice {
public:
    explicit Dice(unsigned a_seed) : m_engine(a_seed) {}

    int between(int a_least, int a_most) {
        return a_least + static_cast<int>(m_engine() % (a_most - a_least + 1));
    }
    std::string number(int a_least, int a_most) { return std::to_string(between(a_least, a_most)); }
    std::string oneOf(const std::vector<std::string>& a_choices) {
        return a_choices[m_engine() % a_choices.size()];
    }

    // Of small values, so that comparisons come out both ways.
    std::vector<Context> contexts(int a_count);

private:
    std::mt19937 m_engine;
};

// The pieces as one text. Being in braces, they are drawn from left to right.
std::string joined(std::initializer_list<std::string> a_pieces);
