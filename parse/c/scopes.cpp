/*
 * Keeps track of which variable a name means while scopes open and close. Names are compared
 * without leading underscores, as the model has them, so _x and x collide. A closed scope's names
 * move from m_visible to m_expired, so that use() does not take them for new variables later in
 * the same function.
 */
#include "parse/c/scopes.h"

#include "parse/c/phrase.h"

void Scopes::close() {
    for (const std::string& name : m_scopes.back()) {
        m_visible.erase(name);
        m_expired.insert(name);
    }
    m_scopes.pop_back();
    // This size means that the function's own scope has just gone, so the next function may use
    // the names again.
    if (m_scopes.size() == FUNCTION_SCOPE)
        m_expired.clear();
}

const Variable* Scopes::enter(const Variable& a_variable, std::size_t a_scope) {
    const std::string& name = m_scopes[a_scope].emplace_back(remove_starting_bars(a_variable.name));
    return &m_visible.emplace(name, Visible{a_variable, a_scope}).first->second.variable;
}

bool Scopes::declare(const Variable& a_variable) {
    const std::size_t scope = m_scopes.size() - 1;
    Visible* const other = lookUp(m_visible, remove_starting_bars(a_variable.name));
    if (!other) {
        enter(a_variable, scope);
        return true;
    }
    // Both names have the same bare form but are spelt differently, as with _x and x.
    if (other->variable.name != a_variable.name) {
        m_refusals.add(concat("the variable ", a_variable.name, " beside ", other->variable.name),
                       a_variable.line);
        return false;
    }
    if (other->scope != scope) {
        m_refusals.add(concat("a declaration that hides the outer ", a_variable.name),
                       a_variable.line);
        return false;
    }
    // An old-style parameter is named first and gets its type later.
    if (!other->variable.type.empty())
        return false;
    other->variable = a_variable;
    return true;
}

const Variable* Scopes::use(std::string_view a_name) {
    const std::string_view bare = remove_starting_bars(a_name);
    if (const Visible* const visible = lookUp(m_visible, bare))
        return visible->variable.name == a_name ? &visible->variable : nullptr;
    if (m_expired.contains(bare))
        return nullptr;
    // An undeclared name is entered with an empty type, which declare() may fill in later. It goes
    // into the function's scope and not the current block, so it outlives the block; outside a
    // function it goes into the innermost open scope.
    return enter({std::string(a_name), ""}, std::min(FUNCTION_SCOPE, m_scopes.size() - 1));
}

bool Scopes::isTaken(std::string_view a_name) const {
    const std::string_view bare = remove_starting_bars(a_name);
    return m_visible.contains(bare) || m_expired.contains(bare);
}
