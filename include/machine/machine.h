// Machine is the part of the instruction model that both sides share: the path conditions of the
// instructions still to come, each an Annotation under the instruction's offset.
//
// As it stands it is the source side's machine, which is set up but translates nothing. The target
// side derives its own from it.
#pragma once

#include "condition/dnf.h"
#include "machine/top.h"

#include <map>

class Annotation {
public:
    Annotation() = default;
    Annotation(int a_id, DNF a_formula) : m_id(a_id), m_formula(std::move(a_formula)) {}

    int id() const { return m_id; }
    const DNF& formula() const { return m_formula; }
    bool isTrue() const { return m_formula.isTrue(); }
    bool isFalse() const { return m_formula.isFalse(); }
    Formula getCond() const { return m_formula.getExp(); }

    void print() const;

private:
    int m_id = 0;
    DNF m_formula;
};

// The name of a condition-register bit, "cr00" to "cr31".
std::string CR_register(int a_bit);

class Machine {
public:
    virtual ~Machine() = default;

    // Enters the side's fixed names into the table and makes offset 0 reachable.
    virtual void init(Symbols* a_parse_symbol_table);

    // Replaces the annotation of the same id, if there is one.
    virtual void setAnnotation(const Annotation& a_annotation);
    // True for id 0, and false for an id that no path has reached.
    DNF getAnnotation(int a_id) const;
    // False if nothing is pending.
    DNF getAndDeleteFirstAnnotation();

    void print(int a_id) const;
    void printAll() const;

    static void unsupported_op(TOP a_operation);
    static Formula notIf(bool a_isTrue, bool a_isFalse, const Formula& a_cond,
                         const Formula& a_then_part, const Formula& a_else_part);

protected:
    void bindSymbols(Symbols* a_parse_symbol_table, int a_condition_bits);
    Symbols& symbols() const { return *m_parse_symbol_table; }

    // Removes the annotations that flow into the instruction from before it, and joins them.
    DNF takeFallThrough(int a_id);
    // Whether any pending path leads to the instruction.
    bool isReached(int a_id) const;

private:
    Symbols* m_parse_symbol_table = nullptr;
    std::map<int, Annotation> m_annotations;
};
