// Declarations carries out the grammar's actions for types and variables. A typedef enters the
// type table. A variable becomes a state variable of the transition; a pointer to a structure
// becomes one for each member's cell.
#pragma once

#include "parse/c/scanner.h"
#include "parse/c/scopes.h"
#include "transition/transition.h"

class Declarations {
public:
    enum class Specifier { TypeName, Enum, Struct, Union };
    enum class Storage { Automatic, Static, Extern };

    Declarations(CScanner& a_scanner, typeTable& a_type_table, const dwarf_debug& a_debug,
                 Transition& a_transition_system, Refusals& a_refusals);

    // Specifiers.
    void beginTypedef();
    void setStorage(Storage a_storage) { m_storage = a_storage; }
    void readTypeName(const Phrase& a_name);
    void readTagKeyword(Specifier a_keyword);
    void beginMembers() { m_open_bodies.push_back(m_specifier); }
    void endMembers();
    void endEnum() { m_specifier = Specifier::Enum; }

    // Declarators.
    Phrase pointerDeclarator(Phrase a_declarator);
    void plainDeclarator(const Phrase& a_declarator);
    Phrase functionDeclarator(Phrase a_declarator, bool a_has_parameter_types);

    // What a whole declarator turns out to declare.
    void addMember(const Phrase& a_declarator);
    void addParameter(const Phrase& a_declarator);
    void addEnumerator(const Phrase& a_name);
    void addListedName(const Phrase& a_name);
    void addTypeOrVariable(const Phrase& a_declarator);
    void beginInitializer(const Phrase& a_declarator);
    void traceInitializer(const Phrase& a_declarator, const Phrase& a_initializer) const;

    void endDeclaration();
    void endWithoutDeclarator();

    // Declarations whose type is an identifier that we do not know, such as one from a header.
    void endOfUnknownType();
    void pointerOfUnknownType(const Phrase& a_type, const Phrase& a_name);

    void beginFunction();
    void beginBody();
    void endFunction();
    void beginBlock();
    void endBlock() { m_scopes.close(); }

    Scopes& scopes() { return m_scopes; }
    bool isBeforeFirstBody() const { return !m_body_seen; }
    // Other variables get their initial value once, and a step starts from any state.
    bool isInitializedInEachStep() const { return local_flag && m_storage == Storage::Automatic; }
    bool isStructure(std::string_view a_type) const;
    // Those of the declarator and of the type just read, together.
    int pointerLevels(const Phrase& a_declarator) const;
    const typeTable& types() const { return type_table; }
    void noteMemberType(std::string_view a_type) { type_name = a_type; }

private:
    std::string declaredType() const;
    bool declaresAggregate() const;
    Variable variableOf(const Phrase& a_declarator) const;

    bool isRedeclared(const Phrase& a_declarator) const;
    std::vector<long> declareSymbol(const Variable& a_variable);
    void addStateVariable(std::string_view a_name, std::string_view a_trace_code);
    void addVariable(const Phrase& a_declarator);
    void bringIntoScope(const Variable& a_variable);
    void registerType(std::string_view a_name);
    void forgetSpecifiers();

    CScanner& m_scanner;
    typeTable& type_table;
    const dwarf_debug& m_debug;
    Transition& transition_system;
    Refusals& m_refusals;
    Scopes m_scopes;

    // The type name read last, and the one before it.
    std::string type_name;
    std::string m_earlier_type_name;
    int m_type_specifiers = 0;
    Specifier m_specifier = Specifier::TypeName;
    Storage m_storage = Storage::Automatic;
    std::vector<Specifier> m_open_bodies;
    typeSymbol* type_symbol = nullptr; // the type being defined, while in a typedef
    bool func_defined = false;
    bool local_flag = false;
    bool m_body_seen = false;
    bool m_traces_initializer = false;

    // Parameters come into scope only if a body follows.
    std::vector<Variable> m_listed;
    NameIndex<int> m_pointer_types; // with their levels
};
