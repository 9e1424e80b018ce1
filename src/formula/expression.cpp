/*
 * Holds what all formula nodes share: walks, cached summaries, comparison, copying and
 * substitution. Formulas are graphs in which a node may have several parents, and they may be very
 * deep, so the work runs over explicit stacks and lists and handles a shared node once where it
 * can. The hash, folded value and size of a node are cached in its summary, which is valid for one
 * revision; replaceChild and TN::update raise the revision when a cached result may have changed.
 */
#include "formula/expression.h"

#include "common.h"
#include "formula/printer.h"
#include "misc/failure.h"

#include <iostream>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

std::size_t mix(std::size_t a_hash, std::size_t a_value) {
    const std::uint64_t mixed = (a_hash ^ a_value) * 0x9E3779B97F4A7C15U;
    return mixed ^ (mixed >> 29);
}

void complainOfNamedPrint() {
    getOutFile() << "Char - This print should not be called\n";
}

} // namespace

// Visits every node that is not done, after the operands that it needs. A visit makes its node
// done. A node is asked again once those operands are done, and may then need others.
template <class Done, class Visit, class Needs>
void Expression::visitBottomUp(Done a_done, Visit a_visit, Needs a_needs) const {
    std::vector<const Expression*> pending{this};
    while (!pending.empty()) {
        const Expression* const node = pending.back();
        // A shared operand can be pushed by several parents before its turn comes; the later
        // entries are dropped here.
        if (a_done(*node)) {
            pending.pop_back();
            continue;
        }
        for (const Formula& child : a_needs(*node))
            if (!a_done(*child.data()))
                pending.push_back(child.data());
        // If nothing was pushed, every operand that the node needs is done.
        if (pending.back() == node)
            a_visit(*node);
    }
}

// Builds a formula by making each node anew from the results for its operands. With a_select, an
// IF whose new condition is known gets the selected branch as its only operand.
template <class Make>
Formula Expression::transform(Make a_make, bool a_select) const {
    // Results are kept by node, so an operand with several parents is made once and stays shared
    // in the new formula.
    std::unordered_map<const Expression*, Formula> results;
    const auto needs = [&](const Expression& a_node) {
        const std::span<const Formula> all = a_node.children();
        if (!a_select || !a_node.isIf())
            return all;
        const auto condition = results.find(all[0].data());
        // Until the condition has its result, the IF asks for nothing else. Once the condition is
        // known, the other branch is not even visited.
        if (condition == results.end())
            return all.first(1);
        const auto outcome = condition->second->knownValue();
        return outcome ? all.subspan(*outcome != 0 ? 1 : 2, 1) : all;
    };
    std::vector<Formula> operands;
    visitBottomUp([&](const Expression& a_node) { return results.contains(&a_node); },
                  [&](const Expression& a_node) {
                      operands.clear();
                      for (const Formula& child : needs(a_node))
                          operands.push_back(results[child.data()]);
                      results[&a_node] = a_make(a_node, operands);
                  },
                  needs);
    return results[this];
}

bool Expression::isSummarised() const {
    // A rise in either counter makes every cached summary stale at once.
    return m_summary.revision == s_revision + TN::revision();
}

const Expression::Summary& Expression::summary() const {
    if (!isSummarised())
        visitBottomUp(std::mem_fn(&Expression::isSummarised), [](const Expression& a_node) {
            // The operands have their summaries by now, so the hash, fold and size of this node
            // read them without descending further.
            a_node.m_summary = {s_revision + TN::revision(), a_node.computeHash(), a_node.fold(),
                                a_node.computeSize()};
        });
    return m_summary;
}

void Expression::replaceChild(Formula& a_child, const Formula& a_value) {
    // A node gets its summary after its operands do. If this node has no valid one, then no node
    // above it has one either, and the revision can stay as it is.
    if (isSummarised())
        ++s_revision;
    a_child = a_value;
}

// Takes the operands away from a dying node without letting destructors nest, since a long chain
// of them would exhaust the stack. The outermost call owns the list and empties it; the calls made
// while it does so merely add to it.
void Expression::release(std::span<Formula> a_children) {
    // Set while a destructor further out is at work; it destroys what the inner ones hand it.
    // The list runs through the nodes themselves, since memory may just have run out.
    static Formula* orphans = nullptr;

    Formula own;
    const bool outermost = orphans == nullptr;
    if (outermost)
        orphans = &own;
    for (Formula& child : a_children) {
        // A count of 1 means this was the last handle, so the node would die here. Other nodes
        // just lose one handle.
        if (Formula held = std::move(child); held.count() == 1) {
            held->m_next_orphan = std::move(*orphans);
            *orphans = std::move(held);
        }
    }
    if (!outermost)
        return;
    while (own) {
        const Formula orphan = std::move(own);
        // The rest of the list must be unhooked before orphan dies at the end of this round, as
        // its destruction may add its own operands to the list.
        own = std::move(orphan->m_next_orphan);
    }
    // The pointer refers to a local variable of this call and must not outlive it.
    orphans = nullptr;
}

// Nothing in such a node proves it equal to another, so its address serves as its identity, both
// here and in the hash.
bool Expression::isEqualOnlyToItself() const {
    return m_type == LABEL_EXP || m_type == BIT_ARRAY_EXP || (isVar() && getName().empty());
}

std::size_t Expression::computeHash() const {
    std::size_t hash = mix(m_type, std::size_t{m_operator} << 8);
    if (isEqualOnlyToItself())
        return mix(hash, std::hash<const void*>()(this));
    if (m_type == CONST_EXP)
        return mix(hash, static_cast<unsigned>(constValue()));
    if (isVar())
        return mix(hash, NameHash()(getName()));
    for (const Formula& child : children())
        hash = mix(hash, child->hash());
    return hash;
}

// Counts the nodes as if the formula were a tree, so x+x has 3 even when x is shared. The cap at
// each level keeps the sum from overflowing where sharing doubles it again and again.
int Expression::computeSize() const {
    int size = 1;
    for (const Formula& child : children())
        size += child->summary().size;
    return std::min(size, MANY_NODES);
}

// For a node with operands this compares the hashes and no more; operator== goes on to compare the
// operands themselves.
bool Expression::matchesAtTop(const Expression& a_other) const {
    if (m_type != a_other.m_type || m_operator != a_other.m_operator || isEqualOnlyToItself())
        return false;
    if (m_type == CONST_EXP)
        return constValue() == a_other.constValue();
    if (isVar())
        return getName() == a_other.getName();
    return hash() == a_other.hash();
}

bool operator==(const Formula& a_exp1, const Formula& a_exp2) {
    if (a_exp1.data() == a_exp2.data())
        return true;
    if (!a_exp1 || !a_exp2 || !a_exp1->matchesAtTop(*a_exp2.data()))
        return false;

    // The hashes agree, which is all but proof. A model must not rest on "all but".
    using Pair = std::pair<const Expression*, const Expression*>;
    std::vector<Pair> pending{{a_exp1.data(), a_exp2.data()}};
    std::set<Pair> shared;
    while (!pending.empty()) {
        const auto left = pending.back().first->children();
        const auto right = pending.back().second->children();
        pending.pop_back();
        for (std::size_t i = 0; i < left.size(); ++i) {
            const Pair pair{left[i].data(), right[i].data()};
            if (pair.first == pair.second)
                continue;
            if (!pair.first->matchesAtTop(*pair.second))
                return false;
            // Two nodes with one handle each are reached by one path and need no record. Other
            // pairs are remembered, because thirty levels of x+x would otherwise be compared along
            // 2 to the 30th paths.
            if ((left[i].count() == 1 && right[i].count() == 1) || shared.insert(pair).second)
                pending.push_back(pair);
        }
    }
    return true;
}

void Expression::print(bool a_prime, system_t a_source, bool /*a_pres*/) {
    FormulaPrinter(a_prime, a_source).print(*this);
}

void Expression::print(TN*, bool, system_t, bool) {
    getOutFile() << "TN - This print should not be called\n";
}

void Expression::print(std::string_view, bool, system_t, bool) {
    complainOfNamedPrint();
}

void Expression::reportUnprintable(std::string_view a_kind) const {
    std::cerr << "ERROR!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
              << "In " << a_kind << "!\n"
              << "We forgot to print operator " << m_operator << '\n';
}

Formula Expression::copyExp(const Formula& a_exp) const {
    assertThat(a_exp.data() == this, "a_exp.data()==this");
    // A small formula is copied with a separate node for each use of a shared operand. For a large
    // one that could grow without bound, so transform keeps the sharing.
    return isSmall() ? copyAsTree() : transform(std::mem_fn(&Expression::rebuild), false);
}

Formula Expression::copyAsTree() const {
    // Level by level, so that the operands of each node stand together, after the node.
    std::vector<const Expression*> nodes{this};
    // The list grows during the walk, so it is indexed rather than iterated.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (const Formula& child : nodes[i]->children())
            nodes.push_back(child.data());

    std::vector<Formula> copies(nodes.size());
    std::size_t first_operand = nodes.size();
    // Walking backwards makes operands before their parents. For a*(b+c) the order is *, a, +, b,
    // c: the + takes entries 3 and 4, then the * takes 1 and 2.
    for (std::size_t i = nodes.size(); i-- > 0;) {
        const std::size_t count = nodes[i]->children().size();
        first_operand -= count;
        copies[i] = nodes[i]->rebuild(std::span(copies).subspan(first_operand, count));
    }
    return copies.front();
}

Formula copyExp(const Formula&) {
    complainOfNamedPrint();
    return {};
}

Formula Expression::substituteExp(std::string_view a_name, const Formula& a_exp,
                                  const Formula& self) const {
    assertThat(this == self.data(),
               m_type == BINARY_EXP ? "this==self.data()" : "this == self.data()");
    // If the replacement contains the variable itself, as in x+1 for x, the variable is left in
    // place, while known values are still folded.
    const bool circular = a_exp->dependsOnVar(a_name);
    const auto substituted = [&](const Expression& a_node, std::span<const Formula> a_operands) {
        if (!a_operands.empty())
            return a_node.rebuildFolding(a_operands);
        if (!circular && a_node.isVar() && a_node.getName() == a_name)
            return a_exp;
        // Other leaves are reused rather than copied.
        return Formula(std::const_pointer_cast<Expression>(a_node.shared_from_this()));
    };
    return transform(substituted, true);
}

Formula Expression::ifSimplify(std::string_view, const Formula&, const Formula& self) const {
    std::cerr << " should not get here - ifSimplify\n";
    return self;
}

bool Expression::dependsOnVar(std::string_view a_name) const {
    std::unordered_set<const Expression*> seen;
    bool found = false;
    // Once the name is found, every node counts as done, and the walk just empties its stack.
    visitBottomUp([&](const Expression& a_node) { return found || seen.contains(&a_node); },
                  [&](const Expression& a_node) {
                      seen.insert(&a_node);
                      found = a_node.isVar() && a_node.getName() == a_name;
                  });
    return found;
}

std::string Expression::getFresh() {
    // The counter rises before the check, so FRESH10000 is the last name that can be given.
    assertThat(++last <= 10000, "last <= 10000");
    return concat("FRESH", last);
}
