// machineInfo is the machine record that a transition carries. The programs use it to tell which
// entries are printed and to classify a block; the rest describes globals and pipelined loops.
#pragma once

#include "formula/expression.h"

#include <utility>
#include <vector>

enum bb_type_t {
    SWP,
    SWP_PROLOGUE,
    SWP_EPILOGUE,
    LOOP_BODY,
    LOOP_PRO_EPI,
    NORMAL,
    LOOP,
    ENTRY_BLOCK,
    EXIT
};

struct global_array_t {
    std::string symbol;
    std::string register_name;
    int initial_value = 0;
};

// A machine has no globals to visit, so the walk ends at once.
inline std::optional<std::string> getFirstGlobal() {
    return std::nullopt;
}

inline std::optional<std::string> getNextGlobal() {
    return std::nullopt;
}

class machineInfo {
public:
    explicit machineInfo(system_t a_side = TARGET);
    void initMachineInfo();

    bool isPrintable(std::string_view a_name) const;
    static bb_type_t setBlockType(int a_flag);

    std::optional<std::string> getFirstGlobal() const { return ::getFirstGlobal(); }
    std::optional<std::string> getNextGlobal() const { return ::getNextGlobal(); }

    // The bound belongs to the machine and cannot be moved.
    void setMaxRegister(int /*a_max*/) {}
    int getMaxRegister() const { return MAX_REGISTER; }
    bool isRotating(const TN* a_TN) const;

    Formula initialLC() const { return m_initial_LC; }
    Formula initialEC() const { return m_initial_EC; }
    void setInitialLC(const Formula& a_exp) { m_initial_LC = a_exp; }
    void setInitialEC(const Formula& a_exp) { m_initial_EC = a_exp; }
    int Sc() const { return m_initial_EC->constValue(); }

    void addLoaded(std::string_view a_symbol_name, std::string_view a_global_name);
    void addStored(std::string_view a_symbol_name, std::string_view a_global_name);
    void setGlobal(std::string_view a_symbol_name, std::string_view a_register_name);
    int globalNumber() const { return static_cast<int>(m_global_arrays.size()); }
    const std::vector<global_array_t>& globalArrays() const { return m_global_arrays; }

    void print() const;

    friend void mapLoaded(const machineInfo& a_target, const machineInfo& a_source, char a_prefix);
    friend void mapStored(const machineInfo& a_target, const machineInfo& a_source, char a_prefix);

    // Pairs of a symbol's name and its global's name.
    using Accesses = std::vector<std::pair<std::string, std::string>>;

private:
    static constexpr int MAX_REGISTER = 37;

    system_t m_side;
    std::vector<global_array_t> m_global_arrays;
    Accesses m_loaded_array;
    Accesses m_stored_array;
    Formula m_initial_LC;
    Formula m_initial_EC;
};

void mapGlobals(const machineInfo& a_target, const machineInfo& a_source, char a_prefix);
void mapRegisters(const machineInfo& a_target, const machineInfo& a_source, char a_prefix,
                  int a_stage_number);
