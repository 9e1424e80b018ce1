/* The grammar of C89, with the constructs that a model cannot hold rejected by their actions. */

%define api.prefix {c_yy}
%define api.pure full
%define api.value.type {Phrase}
%param {CScanner& scanner}
%parse-param {Declarations& declarations} {Expressions& expressions} {ControlFlow& flow}
%parse-param {std::pmr::memory_resource& stacks}
%token-table

/* All are settled by shifting:
 *   - an else belongs to the nearest if;
 *   - '-' before an integer makes a negative constant;
 *   - at the start of a block, "a * b" begins a declaration;
 *   - at file level, "a b" begins a declaration, not an old-style function. */
%expect 4

%code requires {
#include "parse/c/phrase.h"

#include <memory_resource>

class ControlFlow;
class CScanner;
class Declarations;
class Expressions;
}

%code {
#include "parse/c/actions.h"
#include "parse/common/generated.h"
#include "src_c/refusal.h"

#include <iostream>

#define YYMAXDEPTH 10000
#define C_YYSTYPE_IS_TRIVIAL 1

static int yylex(Phrase* a_value, CScanner& a_scanner) {
    return a_scanner.nextToken(*a_value);
}

static void yyerror(CScanner& a_scanner, Declarations&, Expressions&, ControlFlow&,
                    std::pmr::memory_resource&, const char* a_message) {
    a_scanner.failParse(parserComplaint(a_message));
}

using Specifier = Declarations::Specifier;
using Storage = Declarations::Storage;
using enum Expressions::Operator;
}

%token DDD 258 CHARACTER_CONSTANT 259 FLOAT_CONSTANT 260 INTEGER_CONSTANT 261 STRING 262
%token IDENTIFIER 263 TYPENAME 264
%token Auto 266 Break 267 Case 268 Char 269 Const 270 Continue 271 Default 272 Do 273 Double 274
%token Else 275 Enum 276 Extern 277 Float 278 For 279 Goto 280 If 281 Int 282 Long 283 Register 284
%token Return 285 Short 286 Signed 287 Sizeof 288 Static 289 Struct 290 Switch 291 Typedef 292
%token Void 293 Volatile 294 Union 295 Unsigned 296 While 297 Boolean 298 True 299 False 300
%token OROR 307 ANDAND 308 EQU 309 NE 310 LEQ 311 GEQ 312 SHIFTL 313 SHIFTR 314 ADDADD 315
%token SUBSUB 316 PTR 317 ADDEQ 318 SUBEQ 319 MULEQ 320 DIVEQ 321 MODEQ 322
%token SHLEQ 323 SHREQ 324 ANDEQ 325 XOREQ 326 IOREQ 327

%%

translation_unit
  : external_declaration
  | translation_unit external_declaration
  ;

external_declaration
  : function_definition
  | declaration
  ;

function_definition
  : declaration_specifiers declarator function_start declaration_list function_body
  | declaration_specifiers declarator function_start function_body
  | declarator function_start declaration_list function_body
  | declarator function_start function_body
  ;

function_start
  : %empty { declarations.beginFunction(); }
  ;

function_body
  : '{' { declarations.beginBody(); flow.beginBody(); std::cout << "Statements, NOW\n"; }
    block_rest { flow.endBody(); declarations.endFunction(); }
  ;

/* Declarations */

declaration
  : declaration_specifiers init_declarator_list ';' { declarations.endDeclaration(); }
  | declaration_specifiers ';' { declarations.endWithoutDeclarator(); }
  | identifier identifier_list ';' { declarations.endOfUnknownType(); }
  | identifier identifier '[' identifier ']' ';'
    { declarations.addListedName($2); declarations.endOfUnknownType(); }
  | identifier '*' identifier ';' { declarations.pointerOfUnknownType($1, $3); }
  ;

declaration_list
  : declaration
  | declaration_list declaration
  ;

declaration_specifiers
  : storage_class_specifier
  | storage_class_specifier declaration_specifiers
  | type_specifier
  | type_specifier declaration_specifiers
  | type_qualifier
  | type_qualifier declaration_specifiers
  ;

storage_class_specifier
  : Auto
  | Register
  | Extern { declarations.setStorage(Storage::Extern); }
  | Static { declarations.setStorage(Storage::Static); }
  | Typedef { declarations.beginTypedef(); }
  ;

type_specifier
  : type_keyword { declarations.readTypeName($1); }
  | typedef_name { declarations.readTypeName($1); }
  | enum_specifier { declarations.endEnum(); }
  | struct_or_union_specifier
  ;

type_keyword
  : Char | Double | Float | Int | Long | Short | Signed | Unsigned | Void | Boolean
  ;

typedef_name
  : TYPENAME
  ;

type_qualifier
  : Const
  | Volatile
  ;

struct_or_union_specifier
  : struct_or_union identifier struct_body
  | struct_or_union struct_body
  | struct_or_union identifier
  ;

struct_or_union
  : Struct { declarations.readTagKeyword(Specifier::Struct); }
  | Union { declarations.readTagKeyword(Specifier::Union); }
  ;

struct_body
  : struct_start struct_declaration_list '}' { declarations.endMembers(); }
  ;

struct_start
  : '{' { declarations.beginMembers(); }
  ;

struct_declaration_list
  : struct_declaration
  | struct_declaration_list struct_declaration
  ;

struct_declaration
  : specifier_qualifier_list struct_declarator_list ';'
  ;

specifier_qualifier_list
  : type_specifier
  | type_specifier specifier_qualifier_list
  | type_qualifier
  | type_qualifier specifier_qualifier_list
  ;

struct_declarator_list
  : struct_declarator
  | struct_declarator_list ',' struct_declarator
  ;

struct_declarator
  : declarator { declarations.addMember($1); }
  | declarator ':' constant_expression { declarations.addMember($1); }
  | ':' constant_expression
  ;

enum_specifier
  : Enum identifier '{' enumerator_list '}'
  | Enum '{' enumerator_list '}'
  | Enum identifier
  ;

enumerator_list
  : enumerator
  | enumerator_list ',' enumerator
  ;

enumerator
  : identifier { declarations.addEnumerator($1); }
  | identifier '=' constant_expression { declarations.addEnumerator($1); }
  ;

init_declarator_list
  : init_declarator
  | init_declarator_list ',' init_declarator
    { fatal("init_declarator_list , init_declarator not supported"); }
  ;

init_declarator
  : declarator { declarations.addTypeOrVariable($1); }
  | declarator '=' { declarations.beginInitializer($1); }
    initializer { expressions.initialize($1, $4); }
  ;

initializer
  : assignment_expression
  | '{' initializer_list '}'
  | '{' initializer_list ',' '}'
  ;

initializer_list
  : initializer
  | initializer_list ',' initializer { expressions.listInitializer($2); }
  ;

declarator
  : pointer direct_declarator { $$ = declarations.pointerDeclarator($2.withPointers($1.pointer)); }
  | direct_declarator { declarations.plainDeclarator($1); }
  ;

direct_declarator
  : identifier
  | False { $$ = $1; $$.str = $$.name = "FALSE"; }
  | '(' declarator ')' { $$ = $2; }
  | direct_declarator '[' constant_expression ']'
    { fatal("direct_declarator [constant_expression ] not supported"); }
  | direct_declarator '[' ']' { fatal("direct_declarator [ ] not supported"); }
  | direct_declarator '(' parameter_type_list ')' { $$ = declarations.functionDeclarator($1, true); }
  | direct_declarator '(' identifier_list ')' { $$ = declarations.functionDeclarator($1, false); }
  | direct_declarator '(' ')' { $$ = declarations.functionDeclarator($1, false); }
  ;

pointer
  : '*' { $$ = $1.withPointers(1); }
  | '*' type_qualifier_list { $$ = $1.withPointers(1); }
  | '*' pointer { $$ = $2.withPointers(1); }
  | '*' type_qualifier_list pointer { $$ = $3.withPointers(1); }
  ;

type_qualifier_list
  : type_qualifier
  | type_qualifier_list type_qualifier
  ;

parameter_type_list
  : parameter_list
  | parameter_list ',' DDD
  ;

parameter_list
  : parameter_declaration
  | parameter_list ',' parameter_declaration
  ;

parameter_declaration
  : declaration_specifiers declarator { declarations.addParameter($2); }
  | declaration_specifiers abstract_declarator
  | declaration_specifiers
  ;

identifier_list
  : identifier { declarations.addListedName($1); }
  | identifier_list ',' identifier { declarations.addListedName($3); }
  ;

type_name
  : specifier_qualifier_list { $$ = $1.withPointers(declarations.pointerLevels($1)); }
  | specifier_qualifier_list abstract_declarator
    { $$ = $1.withPointers(declarations.pointerLevels($2)); }
  ;

abstract_declarator
  : pointer
  | direct_abstract_declarator
  | pointer direct_abstract_declarator { $$ = $2.withPointers($1.pointer); }
  ;

direct_abstract_declarator
  : '(' abstract_declarator ')' { $$ = $2; }
  | abstract_suffix
  | direct_abstract_declarator abstract_suffix
  ;

abstract_suffix
  : '[' ']'
  | '[' constant_expression ']'
  | '(' ')'
  | '(' parameter_type_list ')'
  ;

/* Statements */

statement
  : labeled_statement
  | expression_statement
  | compound_statement
  | selection_statement
  | iteration_statement
  | jump_statement
  ;

labeled_statement
  : identifier ':' statement
  | Case constant_expression { flow.beginCase(expressions.value(), $1.line); } ':' statement
  | Default { flow.beginDefault($1.line); } ':' statement
  ;

expression_statement
  : ';'
  | expression ';' { std::cout << "Expression\n"; }
  ;

compound_statement
  : block_start block_rest
  ;

block_start
  : '{' { declarations.beginBlock(); }
  ;

block_rest
  : block_end
  | statement_list block_end
  | declaration_list block_end
  | declaration_list statement_list block_end
  ;

block_end
  : '}' { declarations.endBlock(); }
  ;

statement_list
  : statement
  | statement_list statement
  ;

selection_statement
  : If '(' if_condition ')' statement
    { flow.endIf(); std::cout << "Should already be done here\n"; }
  | If '(' if_condition ')' statement Else { flow.beginElse(); } statement { flow.endIf(); }
  | Switch '(' switch_value ')' statement { flow.endSwitch(); }
  ;

if_condition
  : expression { flow.beginIf(expressions.condition()); }
  ;

switch_value
  : expression { flow.beginSwitch(expressions.value()); }
  ;

iteration_statement
  : While '(' expression ')' statement { fatal("while ..."); }
  | Do statement While '(' expression ')' ';' { fatal("for ..."); }
  | For '(' optional_expression ';' optional_expression ';' optional_expression ')' statement
    { fatal("for ..."); }
  ;

optional_expression
  : %empty {}
  | expression
  ;

jump_statement
  : Goto identifier ';' { fatal("Goto "); }
  | Continue ';' { fatal("Continue "); }
  | Break ';' { fatal("Break "); }
  | Return optional_expression ';' { flow.leaveFunction(); }
  ;

/* Expressions */

expression
  : assignment_expression
  | expression ',' assignment_expression
  ;

assignment_expression
  : conditional_expression
  | unary_expression { expressions.parkTarget($1); }
    assignment_operator { expressions.beginAssignment($3); }
    assignment_expression { expressions.endAssignment(); }
  ;

assignment_operator
  : '='
  | MULEQ { fatal("*="); }
  | DIVEQ { fatal("\\="); }
  | MODEQ { fatal("%%="); }
  | ADDEQ { fatal("+="); }
  | SUBEQ { fatal("-="); }
  ;

conditional_expression
  : logical_or_expression
  | logical_or_expression '?' { expressions.beginThenValue(); }
    expression ':' { expressions.beginElseValue(); }
    conditional_expression { expressions.endConditional(); }
  ;

constant_expression
  : conditional_expression
  ;

logical_or_expression
  : logical_and_expression
  | logical_or_expression OROR { expressions.park(Or, $2); }
    logical_and_expression { expressions.combine(Or, $2); }
  ;

logical_and_expression
  : inclusive_or_expression
  | logical_and_expression ANDAND { expressions.park(And, $2); }
    inclusive_or_expression { expressions.combine(And, $2); }
  ;

inclusive_or_expression
  : exclusive_or_expression
  | inclusive_or_expression '|' exclusive_or_expression
    { expressions.withoutFormula("the operator |", $2); }
  ;

exclusive_or_expression
  : and_expression
  | exclusive_or_expression '^' and_expression { expressions.withoutFormula("the operator ^", $2); }
  ;

and_expression
  : equality_expression
  | and_expression '&' equality_expression { expressions.withoutFormula("the operator &", $2); }
  ;

equality_expression
  : relational_expression
  | equality_expression EQU { expressions.park(Equal, $2); }
    relational_expression { expressions.combine(Equal, $2); }
  | equality_expression NE { expressions.park(Unequal, $2); }
    relational_expression { expressions.combine(Unequal, $2); }
  ;

relational_expression
  : shift_expression
  | relational_expression '<' { expressions.park(Less, $2); }
    shift_expression { expressions.combine(Less, $2); }
  | relational_expression '>' { expressions.park(Greater, $2); }
    shift_expression { expressions.combine(Greater, $2); }
  | relational_expression LEQ { expressions.park(AtMost, $2); }
    shift_expression { expressions.combine(AtMost, $2); }
  | relational_expression GEQ { expressions.park(AtLeast, $2); }
    shift_expression { expressions.combine(AtLeast, $2); }
  ;

shift_expression
  : additive_expression
  | shift_expression SHIFTL additive_expression
    { expressions.withoutFormula("the operator <<", $2); }
  | shift_expression SHIFTR additive_expression
    { expressions.withoutFormula("the operator >>", $2); }
  ;

additive_expression
  : multiplicative_expression
  | additive_expression '+' { expressions.park(Plus, $2); }
    multiplicative_expression { expressions.combine(Plus, $2); }
  | additive_expression '-' { expressions.park(Minus, $2); }
    multiplicative_expression { expressions.combine(Minus, $2); }
  ;

multiplicative_expression
  : cast_expression
  | multiplicative_expression '*' { expressions.park(Times, $2); }
    cast_expression { expressions.combine(Times, $2); }
  | multiplicative_expression '/' { expressions.park(Over, $2); }
    cast_expression { expressions.combine(Over, $2); }
  | multiplicative_expression '%' { expressions.park(Remainder, $2); }
    cast_expression { expressions.combine(Remainder, $2); }
  ;

cast_expression
  : unary_expression
  | '(' type_name ')' cast_expression { expressions.cast($2); }
  ;

unary_expression
  : postfix_expression
  | ADDADD unary_expression { fatal("addadd"); }
  | SUBSUB unary_expression { fatal("subsub"); }
  | unary_operator cast_expression { expressions.applyUnary($1, $2); }
  | sizeof_keyword unary_expression { expressions.endSizeof($1); }
  | sizeof_keyword '(' type_name ')' { expressions.endSizeof($1); }
  ;

sizeof_keyword
  : Sizeof { expressions.beginSizeof(); }
  ;

unary_operator
  : '&' { $$ = $1; $$.str = "&"; }
  | '*' { $$ = $1; $$.str = "*"; }
  | '+' { $$ = $1; $$.str = "+"; }
  | '-' { $$ = $1; $$.str = "-"; }
  | '~' { $$ = $1; $$.str = "~"; }
  | '!' { $$ = $1; $$.str = "!"; }
  ;

postfix_expression
  : primary_expression
  | postfix_expression '[' expression ']' { fatal("[ ]..."); }
  | postfix_expression '(' argument_expression_list ')'
    { expressions.withoutFormula("the result of a call", $2); }
  | postfix_expression '(' ')' { fatal("function()..."); }
  | postfix_expression '.' identifier { $$ = expressions.memberOfStructure($1, $3); }
  | postfix_expression PTR identifier { $$ = expressions.memberThroughPointer($1, $3); }
  | postfix_expression ADDADD { fatal("addadd"); }
  | postfix_expression SUBSUB { fatal("subsub"); }
  ;

/* With the empty action a parenthesis takes two stack entries, so they nest up to 5000 deep. */
primary_expression
  : identifier { expressions.identifier($1); }
  | constant
  | string { expressions.withoutFormula("a string constant", $1); }
  | '(' {} expression ')' { $$ = expressions.parenthesised($1); }
  ;

argument_expression_list
  : assignment_expression
  | argument_expression_list ',' assignment_expression
  ;

constant
  : INTEGER_CONSTANT { expressions.integer($1, false); }
  | '-' INTEGER_CONSTANT { expressions.integer($2, true); }
  | True { expressions.truth(true); }
  | False { expressions.truth(false); }
  | CHARACTER_CONSTANT { expressions.withoutFormula("a character constant", $1); }
  | FLOAT_CONSTANT { expressions.floating($1); }
  ;

identifier
  : IDENTIFIER
  ;

string
  : STRING
  ;

%%

void CActions::parse() {
    std::pmr::monotonic_buffer_resource stacks;
    try {
        yyparse(scanner, declarations, expressions, flow, stacks);
    } catch (const InputError&) {
        // A refusal in the last function came before this failure.
        if (!refusals.first() || scanner.skipToBody())
            throw;
    }
    if (refusals.first())
        fatal(*refusals.first());
}

const char* yydisplay(int a_ch) {
    return yysymbol_name(YYTRANSLATE(a_ch));
}
