/*
 * One dense parser input that packs nested structs, a union, a bit-field, old-style parameters, a
 * variadic prototype, fall-through cases and a label into a few lines. Names such as unknown_type
 * have no declaration, so it is for parsing, not building.
 */
#include <stdio.h>
extern int outside;
typedef int T;
typedef struct { int x, *y; struct tag { int z : 3; } inner; union { T u; } v; } S;
typedef struct { int _I0_U_IN; S _I1_N_IN; S *_O0_status; } _C_comunication_3;
typedef S *P;
enum colour { RED, GREEN = 2 };
static const long limit = { 010 };
unknown_type a, b;
int g(int (*f)(int), ...);
old(k) int k; { return k; }
int com_3(_C_comunication_3 *_C_, bool flag) {
    int i = -1;
    static float f = 1.5e+3;
    S s;
    switch (_C_->_I0_U_IN) {
    case 1: if (i <= 2 && !flag || i >= 3) return 0; else i = -i * 2 / (T)f;
    case RED: { int j = i ? true : false; (*_C_)._I0_U_IN = j, i = &_C_->_O0_status != 0; }
    default: g("text\n", 'c', sizeof(S), ~i % 2 << 1, *_C_->_O0_status->y, s.x, _C_->_I1_N_IN.x);
    }
done: return 1;
}
