// Scopes knows which variables are visible. The model has one flat set of names, without leading
// underscores, so two variables of one such name must never be visible together.
#pragma once

#include "misc/names.h"
#include "src_c/refusal.h"

#include <set>
#include <vector>

struct Variable {
    std::string name; // as written
    std::string type; // empty if no declaration gave it one
    int pointer = 0;  // its levels
    int line = 0;
};

class Scopes {
public:
    explicit Scopes(Refusals& a_refusals) : m_refusals(a_refusals), m_scopes(1) {}

    void open() { m_scopes.emplace_back(); }
    void close();

    // Refuses a variable that the model could not tell from a visible one. Gives false then, and
    // if its scope has it already; the first declaration then stays in force.
    bool declare(const Variable& a_variable);

    // The variable that a name in an expression means; one that is undeclared, as by a skipped
    // line, is taken to be global. Null if the model would mistake it for another.
    const Variable* use(std::string_view a_name);

    // Whether a variable of this name is visible, or was so earlier in the function.
    bool isTaken(std::string_view a_name) const;

private:
    static constexpr std::size_t FUNCTION_SCOPE = 1;

    struct Visible {
        Variable variable;
        std::size_t scope;
    };

    const Variable* enter(const Variable& a_variable, std::size_t a_scope);

    Refusals& m_refusals;
    NameIndex<Visible> m_visible;
    std::vector<std::vector<std::string>> m_scopes;
    // The locals of the current function whose blocks have ended.
    std::set<std::string, std::less<>> m_expired;
};
