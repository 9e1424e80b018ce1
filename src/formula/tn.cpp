/*
 * Implements the operands that variables in formulas refer to: their names, their values and their
 * printed form. Names are made acceptable to the solver on the way in, so the stored name may
 * differ from the one given.
 */
#include "formula/tn.h"

#include "common.h"

#include <charconv>

namespace {

long registerNumber(std::string_view a_name) {
    constexpr long NO_REGISTER = 129;
    long number = NO_REGISTER;
    // The name r12 gives 12. Without digits right after the r, the number keeps its default.
    if (a_name.starts_with('r'))
        std::from_chars(a_name.data() + 1, a_name.data() + a_name.size(), number);
    return number;
}

} // namespace

TN::TN(TN_t a_type, std::string_view a_name)
    : TN(a_name.starts_with('.') ? TN_LABEL : a_type, a_name, 0L) {}

TN::TN(TN_t a_type, std::string_view a_name, long a_number)
    : m_value(a_number), m_type(a_type), m_name(correctNameForIcs(a_name)) {}

TN::TN(TN_t a_type, std::string_view a_name, std::string_view a_register_name)
    : TN(a_type, a_register_name, registerNumber(a_register_name)) {
    m_temporary_name = correctNameForIcs(a_name);
}

std::string TN::correctNameForIcs(std::string_view a_name) {
    std::string name(a_name);
    // In the CVC format a_b.c becomes a_bXc, in the others aXbXc.
    for (char& character : name)
        if (character == '.' || (character == '_' && getOutFormat() != CVC))
            character = 'X';
    return name;
}

void TN::update(const TN& a_TN) {
    // Cached summaries of expressions use the name and any constant value. An update that touches
    // neither leaves them valid, so the revision stays.
    if (isConst() || a_TN.isConst() || m_name != a_TN.m_name)
        ++s_revision;
    m_name = a_TN.m_name;
    m_value = a_TN.m_value;
    m_type = a_TN.m_type;
    m_temporary_name = a_TN.m_temporary_name;
}

std::string TN::text(bool a_prime, bool a_source) const {
    if (m_type == TN_LOGICAL)
        return m_name;
    if (m_type == TN_CONST)
        return std::to_string(m_value);
    return std::string(a_prime ? "P" : "").append(a_source ? "s" : "").append(m_name);
}

void TN::print(bool a_prime, bool a_source) const {
    getOutFile() << text(a_prime, a_source);
}
