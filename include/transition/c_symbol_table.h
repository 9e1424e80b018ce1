// symbolTable holds a CTn for every variable that the C source declares and for every member
// cell that such a declaration implies.
#pragma once

#include "misc/names.h"

#include <memory>

class CTn {
public:
    CTn(bool a_local, std::string_view a_type_name, std::string_view a_variable_name,
        bool a_pointer)
        : m_type_name(a_type_name), m_variable_name(a_variable_name), m_local(a_local),
          m_pointer(a_pointer) {}

    const std::string& getTypeName() const { return m_type_name; }
    const std::string& getVariableName() const { return m_variable_name; }
    bool getLocal() const { return m_local; }
    bool isPointerTo(std::string_view a_type_name) const {
        return m_pointer && m_type_name == a_type_name;
    }

private:
    std::string m_type_name;
    std::string m_variable_name;
    bool m_local;
    bool m_pointer;
};

class symbolTable {
public:
    // Replaces the symbol of the same name, if there is one.
    void addSymbol(const CTn& a_ctn) {
        m_symbol_table.insert_or_assign(a_ctn.getVariableName(), a_ctn);
    }
    const CTn* getSymbol(std::string_view a_name) const { return lookUp(m_symbol_table, a_name); }

    void print() const;

private:
    NameMap<CTn> m_symbol_table;
};

extern std::unique_ptr<symbolTable> symbol_table;
