/*
 * Keeps the conditions that are pending for instructions, ordered by instruction id, and fills the
 * symbol table with condition bits and propositions. setAnnotation stores a condition under its
 * id, isReached looks at the pending ones without removing them, and takeFallThrough consumes them
 * from the lowest id upwards.
 */
#include "machine/machine.h"

#include "common.h"

#include <iostream>

void Annotation::print() const {
    printComment("------------------Annotation id " + std::to_string(m_id));
    m_formula.print();
    printComment("------------------end print annotation ");
}

std::string CR_register(int a_bit) {
    // Pads to two digits: bit 7 is cr07 and bit 12 is cr12.
    return (a_bit < 10 ? "cr0" : "cr") + std::to_string(a_bit);
}

void Machine::init(Symbols* a_parse_symbol_table) {
    constexpr int CONDITION_BITS = 24;
    constexpr int PROPOSITIONS = 110;
    bindSymbols(a_parse_symbol_table, CONDITION_BITS);
    // Registers the names p0 to p109.
    for (int i = 0; i < PROPOSITIONS; ++i)
        symbols().addTN(TN(TN_LOG_REG, 'p' + std::to_string(i)));
    setAnnotation(Annotation(0, DNF(true)));
}

void Machine::bindSymbols(Symbols* a_parse_symbol_table, int a_condition_bits) {
    m_parse_symbol_table = a_parse_symbol_table;
    for (int bit = 0; bit < a_condition_bits; ++bit)
        symbols().addTN(TN(TN_LOG_REG, CR_register(bit)));
}

void Machine::setAnnotation(const Annotation& a_annotation) {
    // A second annotation for the same id replaces the first; the two are not merged.
    m_annotations.insert_or_assign(a_annotation.id(), a_annotation);
}

DNF Machine::getAnnotation(int a_id) const {
    // Id 0 is true even after its stored entry has been consumed. Any other id without an entry is
    // false, meaning that nothing leads there.
    if (a_id == 0)
        return DNF(true);
    const auto stored = m_annotations.find(a_id);
    return stored == m_annotations.end() ? DNF(false) : stored->second.formula();
}

DNF Machine::getAndDeleteFirstAnnotation() {
    if (m_annotations.empty())
        return DNF(false);
    // Extracting takes the entry out of the map, so each condition is handed out once.
    return m_annotations.extract(m_annotations.begin()).mapped().formula();
}

// The first annotation is that of the instruction before. Any further one below the id belongs to
// a branch whose target took no condition over: a call, or an offset that the listing lacks.
DNF Machine::takeFallThrough(int a_id) {
    // The first entry is taken whatever its id; the bound applies to the further ones. With 3, 5
    // and 9 pending and id 7, the conditions of 3 and 5 are combined and 9 stays.
    DNF condition = getAndDeleteFirstAnnotation();
    while (!m_annotations.empty() && m_annotations.begin()->first < a_id)
        condition = simplify(getAndDeleteFirstAnnotation(), condition);
    return condition;
}

bool Machine::isReached(int a_id) const {
    // The upper bound lies past a_id, so an entry for a_id itself counts too.
    return std::any_of(m_annotations.begin(), m_annotations.upper_bound(a_id),
                       [](const auto& a_pending) { return !a_pending.second.isFalse(); });
}

void Machine::print(int a_id) const {
    printComment(" ANNOTATIONS: ");
    if (const auto stored = m_annotations.find(a_id); stored != m_annotations.end())
        stored->second.print();
}

void Machine::printAll() const {
    printComment(" ANNOTATIONS: ");
    for (const auto& [id, annotation] : m_annotations)
        annotation.print();
}

void Machine::unsupported_op(TOP a_operation) {
    std::cerr << " Unsupported Opcode " << mnemonic(a_operation) << '\n';
}

Formula Machine::notIf(bool, bool, const Formula&, const Formula& a_then_part, const Formula&) {
    return a_then_part;
}
