/* The grammar of a listing, whose lines look like this:
 *
 *     00000114: <com_3+20>: stwu r1,-32(r1)
 */

%define api.prefix {listing_yy}
%define api.pure full
%define api.value.type {ListingValue}
%param {ListingScanner& scanner}
%parse-param {ListingActions& actions} {std::pmr::memory_resource& stacks}
%expect 0

%code requires {
#include "parse/listing/scanner.h"

#include <memory_resource>

class ListingActions;
}

%code {
#include "parse/common/generated.h"
#include "parse/listing/actions.h"

#define YYMAXDEPTH 100000
#define LISTING_YYSTYPE_IS_TRIVIAL 1

static int yylex(ListingValue* a_value, ListingScanner& a_scanner) {
    return a_scanner.nextToken(*a_value);
}

static void yyerror(ListingScanner&, ListingActions&, std::pmr::memory_resource&,
                    const char* a_message) {
    throw InputError(concat(parserComplaint(a_message), ' '), Console::Output);
}
}

%token <val> NUM 258 HEXNUM 259
%token <var_name> SYMBOL 260
%token LT_SIGN 261 GT_SIGN 262 PLUS 263
%token <Top> OPCODE 264
%token SEMICOLON 265 REG 266 RIGHTP 267 LEFTP 268 COMMA 269

%%

start
  : Lines
  ;

/* Each line keeps two entries on the stack, which limits a listing to just under 50000 lines. */
Lines
  : Line
  | Line {} Lines
  ;

Line
  : HEXNUM SEMICOLON Pc_address SEMICOLON Instruction
  | HEXNUM Pc_address SEMICOLON Instruction
  ;

Instruction
  : OPCODE { actions.addOperation($1); actions.endInstruction(); }
  | OPCODE { actions.addOperation($1); } Operands
  ;

Operands
  : Operand { actions.endInstruction(); }
  | Operand COMMA Operands
  ;

Operand
  : SYMBOL { actions.addName($1); }
  | NUM { actions.addNumber($1); }
  | NUM LEFTP SYMBOL RIGHTP { actions.addNumber($1); actions.addName($3); }
  | Label
  ;

/* A bare name is a label only at the head of a line; as an operand it is a register. */
Pc_address
  : Label
  | SYMBOL { actions.addLabel($1, 0); }
  ;

Label
  : LT_SIGN SYMBOL PLUS NUM GT_SIGN { actions.addLabel($2, $4); }
  | LT_SIGN SYMBOL GT_SIGN { actions.addLabel($2, 0); }
  | SYMBOL PLUS NUM { actions.addLabel($1, $3); }
  ;

%%

BasicBlock ListingActions::parse(std::istream& a_listing) {
    BasicBlock basic_block(0, 1, 0, parse_symbol_table.get());
    raw_transition.initRawTransition();
    ListingScanner scanner(a_listing);
    std::pmr::monotonic_buffer_resource stacks;
    yyparse(scanner, *this, stacks);
    basic_block.setTransition(raw_transition.getTransition());
    return basic_block;
}
