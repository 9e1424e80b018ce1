// Texts owns the texts of tokens, each once, so that a parser's values can be plain pointers.
#pragma once

#include "misc/names.h"

#include <unordered_set>

class Texts {
public:
    const char* keep(std::string_view a_text) {
        const auto kept = m_texts.find(a_text);
        return (kept != m_texts.end() ? kept : m_texts.emplace(a_text).first)->c_str();
    }

private:
    std::unordered_set<std::string, NameHash, eqstr> m_texts;
};
