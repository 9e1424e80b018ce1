#include "parse/c/declarations.h"

#include "formula/cell_name.h"
#include "misc/failure.h"

#include <iostream>

namespace {

// Tags are not followed, so whatever is declared with one has this type, which has no members.
// The blanks keep any identifier from meaning it.
constexpr const char* TAGGED_TYPE = "struct or union";

} // namespace

Declarations::Declarations(CScanner& a_scanner, typeTable& a_type_table, const dwarf_debug& a_debug,
                           Transition& a_transition_system, Refusals& a_refusals)
    : m_scanner(a_scanner), type_table(a_type_table), m_debug(a_debug),
      transition_system(a_transition_system), m_refusals(a_refusals), m_scopes(a_refusals) {
    type_table.addType(type_table.makeType(structure_type, TAGGED_TYPE));
}

void Declarations::beginTypedef() {
    type_symbol = type_table.makeType(simple_type);
}

void Declarations::readTypeName(const Phrase& a_name) {
    m_earlier_type_name = std::exchange(type_name, a_name.str);
    m_specifier = Specifier::TypeName;
    ++m_type_specifiers;
}

void Declarations::readTagKeyword(Specifier a_keyword) {
    m_specifier = a_keyword;
    if (a_keyword != Specifier::Struct)
        return;
    std::cout << "Struct found\n";
    if (type_symbol)
        type_symbol->setType(structure_type);
}

void Declarations::endMembers() {
    m_specifier = m_open_bodies.back();
    m_open_bodies.pop_back();
}

bool Declarations::declaresAggregate() const {
    return m_specifier == Specifier::Struct || m_specifier == Specifier::Union;
}

std::string Declarations::declaredType() const {
    if (declaresAggregate())
        return TAGGED_TYPE;
    return m_specifier == Specifier::Enum ? "int" : type_name;
}

int Declarations::pointerLevels(const Phrase& a_declarator) const {
    const int* const of_type = lookUp(m_pointer_types, declaredType());
    return a_declarator.pointer + (of_type ? *of_type : 0);
}

Variable Declarations::variableOf(const Phrase& a_declarator) const {
    // In "register i;" the type is int, not the name read last.
    if (m_type_specifiers == 0 && m_specifier == Specifier::TypeName && !a_declarator.pointer)
        return {a_declarator.name, "int", 0, a_declarator.line};
    return {a_declarator.name, declaredType(), pointerLevels(a_declarator), a_declarator.line};
}

bool Declarations::isStructure(std::string_view a_type) const {
    const typeSymbol* const type = type_table.getType(a_type);
    return type && type->resolved() && type->resolved()->isStructure();
}

bool Declarations::isRedeclared(const Phrase& a_declarator) const {
    if (!symbol_table->getSymbol(remove_starting_bars(a_declarator.name)))
        return false;
    std::cout << "****Redeclaration of variable " << a_declarator.name << "\n\n";
    return true;
}

// Enters the variable and its members' cells into the symbol table, and gives the cells' offsets.
std::vector<long> Declarations::declareSymbol(const Variable& a_variable) {
    typeSymbol* const type = type_table.getType(a_variable.type);
    if (!type)
        throw InputError("The type is not found!! " + a_variable.type, Console::Output);
    const std::string name(remove_starting_bars(a_variable.name));
    symbol_table->addSymbol(CTn(local_flag, a_variable.type, name, a_variable.pointer > 0));
    type->declareAllMembers(local_flag, name, a_variable.pointer > 0, *symbol_table);

    std::vector<long> offsets;
    type->initMembersIter();
    for (long offset = 0; (offset = type->getNextMemberOffset()) != NO_OFFSET;)
        offsets.push_back(offset);
    return offsets;
}

void Declarations::addStateVariable(std::string_view a_name, std::string_view a_trace_code) {
    transition_system.addVar(a_name);
    std::cout << "Added var (" << a_trace_code << ") " << a_name << '\n';
}

Phrase Declarations::pointerDeclarator(Phrase a_declarator) {
    if (type_symbol || isRedeclared(a_declarator))
        return a_declarator;
    const std::string_view name = remove_starting_bars(a_declarator.name);
    const std::vector<long> offsets = declareSymbol(variableOf(a_declarator));
    if (offsets.empty())
        addStateVariable(name, "2");
    for (const long offset : offsets) {
        a_declarator.str = m_scanner.keep(cellName(offset, name));
        addStateVariable(a_declarator.str, "11");
    }
    return a_declarator;
}

void Declarations::plainDeclarator(const Phrase& a_declarator) {
    // One that is a pointer already stands in parentheses, and has been declared inside them.
    if (type_symbol || func_defined || declaresAggregate() || !m_open_bodies.empty() ||
        a_declarator.pointer)
        return;
    std::cout << "Var declaration : " << a_declarator.name << " of type " << type_name << "\n\n";
    if (isRedeclared(a_declarator))
        return;
    std::cout << "Inside func " << local_flag << '\n';
    const std::string_view name = remove_starting_bars(a_declarator.name);
    const std::size_t members = declareSymbol({a_declarator.name, declaredType()}).size();
    if (members == 0)
        addStateVariable(name, "2");
    // A structure that no pointer leads to is one state variable, without cells.
    for (std::size_t i = 0; i < members; ++i) {
        std::cout << "NOT GOOD in members\n";
        addStateVariable(name, "1");
    }
}

Phrase Declarations::functionDeclarator(Phrase a_declarator, bool a_has_parameter_types) {
    func_defined = func_defined || a_has_parameter_types;
    a_declarator.function = a_declarator.function || !a_declarator.pointer;
    return a_declarator;
}

void Declarations::addMember(const Phrase& a_declarator) {
    if (!type_symbol)
        return;
    std::cout << "   Struct field " << a_declarator.name << " of type " << type_name
              << (a_declarator.pointer ? "*\n" : "\n");
    // The members of a structure that is written out inside the type are not the type's own.
    if (m_open_bodies.size() == 1)
        type_symbol->addMember(a_declarator.name, declaredType(), pointerLevels(a_declarator));
}

void Declarations::addParameter(const Phrase& a_declarator) {
    m_listed.push_back(variableOf(a_declarator));
}

void Declarations::addEnumerator(const Phrase& a_name) {
    m_scopes.declare({a_name.str, "int", 0, a_name.line});
}

void Declarations::addListedName(const Phrase& a_name) {
    m_listed.push_back({a_name.str, "", 0, a_name.line});
}

void Declarations::addTypeOrVariable(const Phrase& a_declarator) {
    if (!type_symbol)
        return addVariable(a_declarator);
    if (const int levels = pointerLevels(a_declarator))
        m_pointer_types.emplace(a_declarator.name, levels);
    registerType(a_declarator.name);
}

void Declarations::registerType(std::string_view a_name) {
    std::cout << "Set type name to " << a_name << ", and add it\n\n";
    type_symbol->setName(a_name);
    type_symbol->updateOffsets(m_debug);
    if (type_table.getType(a_name))
        std::cout << "Redeclaration of type " << a_name << std::endl;
    else
        type_table.addType(type_symbol);
}

void Declarations::addVariable(const Phrase& a_declarator) {
    // An extern declaration of a name that is in use already introduces no further variable.
    const bool repeated = m_storage == Storage::Extern && m_scopes.isTaken(a_declarator.name);
    if (!a_declarator.function && !repeated)
        bringIntoScope(variableOf(a_declarator));
}

void Declarations::bringIntoScope(const Variable& a_variable) {
    if (!m_scopes.declare(a_variable) || !a_variable.pointer ||
        m_pointer_types.contains(a_variable.type))
        return;
    // The name may have meant something else in a scope that has ended. It then passed as a mere
    // redeclaration, but the cells of the new type need their queries.
    const std::string_view name = remove_starting_bars(a_variable.name);
    const CTn* const symbol = symbol_table->getSymbol(name);
    if (symbol && !symbol->isPointerTo(a_variable.type) && isStructure(a_variable.type))
        for (const long offset : declareSymbol(a_variable))
            transition_system.addVar(cellName(offset, name));
}

void Declarations::beginInitializer(const Phrase& a_declarator) {
    addVariable(a_declarator);
    m_traces_initializer = !func_defined && m_specifier != Specifier::Struct;
}

void Declarations::traceInitializer(const Phrase& a_declarator, const Phrase& a_initializer) const {
    if (m_traces_initializer)
        std::cout << "declarator " << a_declarator.str << " of type " << type_name
                  << " =initializer " << a_initializer.str << "\n\n";
}

void Declarations::endDeclaration() {
    if (type_symbol && m_specifier != Specifier::Struct) {
        std::cout << "Set: type " << type_symbol->getName() << " renaming " << type_name << "\n\n";
        type_symbol->setType(renaming_type);
        type_symbol->setRenamedType(declaredType());
    }
    forgetSpecifiers();
}

// In a second "typedef int T;" the T is a type name already, and so is read as a specifier.
void Declarations::endWithoutDeclarator() {
    if (!type_symbol || m_specifier != Specifier::TypeName || !type_table.getType(type_name) ||
        (m_type_specifiers < 2 && !type_symbol->isStructure()))
        return forgetSpecifiers();
    registerType(std::exchange(type_name, m_earlier_type_name));
    if (type_symbol->isStructure())
        m_specifier = Specifier::Struct;
    endDeclaration();
}

void Declarations::forgetSpecifiers() {
    type_symbol = nullptr;
    func_defined = false;
    m_storage = Storage::Automatic;
    m_specifier = Specifier::TypeName;
    m_type_specifiers = 0;
    m_listed.clear();
}

void Declarations::endOfUnknownType() {
    for (const Variable& variable : std::exchange(m_listed, {}))
        m_scopes.declare(variable);
}

void Declarations::pointerOfUnknownType(const Phrase& a_type, const Phrase& a_name) {
    std::cout << "Declaration " << a_type.str << " * " << a_name.str << '\n';
    // If the first name is a variable, this was a product that nothing uses.
    if (!m_scopes.isTaken(a_type.str))
        m_scopes.declare({a_name.str, "", 1, a_name.line});
}

void Declarations::beginFunction() {
    m_refusals.beginFunction();
    m_scopes.open();
    for (const Variable& parameter : m_listed)
        bringIntoScope(parameter);
    forgetSpecifiers();
}

void Declarations::beginBody() {
    local_flag = m_body_seen = true;
    beginBlock();
}

// A cast among the statements before the block may have left specifiers behind.
void Declarations::beginBlock() {
    m_scopes.open();
    forgetSpecifiers();
}

void Declarations::endFunction() {
    local_flag = false;
    m_scopes.close();
    m_refusals.endFunction();
}
