// Tables keyed by a name, and the joining of names and numbers into a text.
#pragma once

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>

struct eqstr {
    using is_transparent = void;
    bool operator()(std::string_view a_left, std::string_view a_right) const {
        return a_left == a_right;
    }
};

struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

// For tables that are only looked up.
template <class T>
using NameIndex = std::unordered_map<std::string, T, NameHash, eqstr>;

// For tables that are printed: sorted, so that equal inputs give equal files.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

// The value stored under the name, or null.
template <class Table>
auto* lookUp(Table& a_table, std::string_view a_name) {
    const auto entry = a_table.find(a_name);
    return entry == a_table.end() ? nullptr : &entry->second;
}

template <class... Pieces>
std::string concat(const Pieces&... a_pieces) {
    std::ostringstream text;
    // A stream would hide that memory has run out, and give the text cut short.
    text.exceptions(std::ios::badbit);
    (text << ... << a_pieces);
    return text.str();
}
