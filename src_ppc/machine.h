// TargetMachine executes PowerPC instructions symbolically, once each and front to back. Every
// result is assigned under the instruction's path condition.
//
// The families of instructions are in machine_arithmetic.cpp, machine_memory.cpp and
// machine_branches.cpp.
#pragma once

#include "formula/binary_expression.h"
#include "machine/machine.h"
#include "src_ppc/instruction.h"
#include "transition/transition.h"

class TargetMachine : public Machine {
public:
    void init(Symbols* a_parse_symbol_table) override;

    void translate_opcode(Transition& a_transition, const Instruction& a_op);

    // False once an instruction that can be reached has had an effect that the model lacks.
    bool isModelComplete() const { return m_complete; }
    void reportUnmodelled(const Instruction& a_op, std::string_view a_reason);

    virtual Formula mayBeIf(bool a_isTrue, bool a_isFalse, const Formula& a_cond,
                            const Formula& a_then_part, const Formula& a_else_part) const;
    virtual bool isBranch(TOP a_operation) const;

    // Also writes the condition into the output file.
    void setAnnotation(const Annotation& a_annotation) override;

    long getUnknownMemory() { return ++m_unknownMemory; }

protected:
    // The cell that a load or store means. If the base is IF(c, x, y), that is `cell` where
    // `selector` holds and `other` elsewhere. No cell at all means that a load does nothing.
    struct Access {
        TN* cell = nullptr;
        TN* other = nullptr;
        Formula selector = {};
    };

    virtual void dispatch(const Instruction& a_op);
    virtual void annotate(int a_id, const DNF& a_condition);
    virtual Access locate(const Instruction& a_op, bool a_load);

    static bool isSp(const TN* a_tn);
    TN* stackVar(const TN* a_tn);
    TN* memoryVar(const TN* a_tn);
    TN* memoryVar(const TN* a_tn, const Formula& a_base);
    TN* enterCell(std::string_view a_name);

    static constexpr std::string_view OLD_STACK_POINTER = "oldSP";

private:
    void enterPath(int a_id);
    Formula value(TN* a_operand) const { return m_transition->getExp(a_operand); }
    Formula valueByName(TN* a_operand) const;
    Formula guarded(const Formula& a_value, const Formula& a_old) const;
    void assignGuarded(TN* a_destination, const Formula& a_value);
    void assignGuarded(std::string_view a_name, const Formula& a_value);

    void computeBinary(const Instruction& a_op, operator_t a_operator);
    void addImmediate(const Instruction& a_op, TN* a_addend);
    TN* upperHalf(const TN* a_immediate);
    void moveRegister(const Instruction& a_op);
    void orImmediate(const Instruction& a_op);
    void compareSigned(const Instruction& a_op, Domain a_domain);
    void compareUnsigned(const Instruction& a_op);
    void setField(int a_field, const Formula& a_less, const Formula& a_greater,
                  const Formula& a_equal);
    void rotate(const Instruction& a_op);
    void readConditionRegister(const Instruction& a_op);

    void store(const Instruction& a_op);
    void load(const Instruction& a_op);
    void transferMultiple(const Instruction& a_op);

    void branchConditional(const Instruction& a_op);
    void branch(int a_id, int a_target);
    void returnConditional(const Instruction& a_op);
    DNF split(const Instruction& a_op);
    DNF takeCondition(int a_id);
    void joinInto(int a_target, const DNF& a_taken);

    // Of the instruction being translated.
    Transition* m_transition = nullptr;
    Annotation m_annotation;
    Formula m_cond;

    std::size_t m_name_bytes = 0;
    long m_unknownMemory = 0;
    bool m_complete = true;
};
