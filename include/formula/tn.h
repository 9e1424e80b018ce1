// TN is one operand of the machine model: a register, a cell, a condition bit, a proposition or
// a constant. Its name is normalised for the dialect once, so it can be printed as it stands.
#pragma once

#include <string>
#include <string_view>

enum TN_t {
    TN_SYM_REG,
    TN_SYM_PREG,
    TN_CONST,
    TN_LABEL,
    TN_SYMBOL,
    TN_DISP,
    TN_EXTERNAL,
    TN_LOGICAL,
    TN_LOG_REG,
    TN_LTOFF
};

class TN {
public:
    explicit TN(long a_const) : TN(TN_CONST, a_const) {}
    TN(TN_t a_type, long a_const) : m_value(a_const), m_type(a_type) {}
    // A name that begins with '.' makes a label, whatever kind is asked for.
    TN(TN_t a_type, std::string_view a_name);
    TN(TN_t a_type, std::string_view a_name, long a_number);
    TN(TN_t a_type, std::string_view a_name, std::string_view a_register_name);

    static std::string correctNameForIcs(std::string_view a_name);

    const std::string& TNName() const { return m_name; }
    const std::string& TNTemporaryName() const { return m_temporary_name; }
    long TNValue() const { return m_value; }
    int TNRegNum() const { return static_cast<int>(m_value); }

    bool isConst() const { return m_type == TN_CONST || m_type == TN_LABEL || m_type == TN_DISP; }
    bool isExternal() const { return m_type == TN_EXTERNAL; }
    bool isLogical() const { return m_type == TN_LOG_REG; }
    bool isLabel() const { return m_type == TN_LABEL; }
    bool isReg() const { return m_type == TN_SYM_REG; }
    bool isP0() const { return isReg() && m_name == "p0"; }
    bool isArray() const { return isExternal() || m_pointer_to_array; }
    bool isLTOFF() const { return m_type == TN_LTOFF; }
    bool isAddress() const { return m_isAddress; }

    void setIsAddress(bool a_isAddress) { m_isAddress = a_isAddress; }
    void setPointerToArray() { m_pointer_to_array = true; }

    // Takes over the other operand's names, value and kind.
    void update(const TN& a_TN);

    // Counts the updates that changed what a formula may have cached about an operand.
    static unsigned long revision() { return s_revision; }

    std::string text(bool a_prime, bool a_source) const;
    void print(bool a_prime, bool a_source) const;

private:
    static inline unsigned long s_revision = 0;

    std::string m_temporary_name;
    long m_value = 0;
    TN_t m_type;
    bool m_isAddress = false;
    bool m_pointer_to_array = false;
    std::string m_name;
};
