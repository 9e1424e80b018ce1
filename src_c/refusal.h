// How the C front end turns down what it does not translate.
#pragma once

#include "misc/failure.h"

#include <optional>

[[noreturn]] inline void fatal(const std::string& a_str) {
    throw InputError(a_str);
}

inline std::string refusal(std::string_view a_construct, int a_line) {
    return std::string("Cannot model ").append(a_construct) + " at line " + std::to_string(a_line);
}

// What would be modelled wrongly matters only in the last function, and only the end of the file
// tells which that is. So the first refusal in the latest function is kept, and the parse goes on.
class Refusals {
public:
    void beginFunction() {
        m_in_function = true;
        m_first.reset();
    }
    void endFunction() { m_in_function = false; }

    void add(std::string_view a_message) {
        if (m_in_function && !m_first)
            m_first = a_message;
    }
    void add(std::string_view a_construct, int a_line) { add(refusal(a_construct, a_line)); }

    const std::optional<std::string>& first() const { return m_first; }

private:
    bool m_in_function = false;
    std::optional<std::string> m_first;
};
