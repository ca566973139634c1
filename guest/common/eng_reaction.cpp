// The reaction dispatcher: the pending reaction code +275 of an actor selects the reaction routine,
// entered by a jump with R4 = the actor (the routine returns to the dispatcher's caller). The code is
// left in +275.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

struct reaction {
    uint8_t lo, hi;
    uint32_t routine;
};
// In the order of the comparisons; pairs of codes share a routine.
const reaction REACTIONS[] = {
    {2, 2, vs::F_0606C264},   {3, 3, vs::F_0606C38E},   {4, 4, vs::F_0606C346},   {5, 5, vs::F_0606C2D4},
    {6, 6, vs::F_0606C418},   {7, 7, vs::F_0606C462},   {8, 8, vs::F_0606C6AC},   {9, 9, vs::F_0606C794},
    {10, 10, vs::F_0606C87E}, {11, 11, vs::F_0606C8E0}, {12, 12, vs::F_0606C91E}, {13, 13, vs::F_0606CA00},
    {14, 14, vs::F_0606CDC0}, {15, 15, vs::F_0606CE58}, {16, 17, vs::F_0606CF02}, {18, 19, vs::F_0606CF88},
    {20, 20, vs::F_0606CAE8}, {21, 21, vs::F_0606CB84}, {22, 22, vs::F_0606CC3C}, {23, 23, vs::F_0606CCD8},
    {24, 25, vs::F_0606CD7A}, {26, 27, vs::F_0606D020}, {28, 29, vs::F_0606D052}, {34, 35, vs::F_0606C31A},
    {36, 37, vs::F_0606C3D4}, {53, 53, vs::F_0606D6C4}, {64, 64, vs::F_0606C4AA}, {65, 65, vs::F_0606C4F8},
    {66, 66, vs::F_0606C55C}, {67, 67, vs::F_0606C5DE},
};

// The inner entries of the comparison chain (R0 = the code, R4 = the actor): the first code each one
// still tests; and the jump stubs of three routines (R4 passes through, R3 = the routine).
struct chain_entry {
    uint32_t entry;
    uint8_t from;
};
const chain_entry CHAIN[] = {
    {vs::F_0606A65E, 6},  {vs::F_0606A684, 11}, {vs::F_0606A6AC, 16},
    {vs::F_0606A6D4, 21}, {vs::F_0606A71C, 37},
};
struct jump_stub {
    uint32_t entry, routine;
};
const jump_stub STUBS[] = {
    {vs::F_0606A744, vs::F_0606C264},
    {vs::F_0606A776, vs::F_0606C87E},
    {vs::F_0606A7B2, vs::F_0606CC3C},
};

}  // namespace

// 0606A638 (canonical): the reaction of actor R4's code +275: a jump with R0 = the code, R3 = the
// routine, T = 1; a code without a routine returns with R1 = 255, T = 0.
SH2_BODY(eng_0606A638, vs::F_0606A638, vs::F_0606A65E, vs::F_0606A684, vs::F_0606A6AC, vs::F_0606A6D4,
         vs::F_0606A71C, vs::F_0606A744, vs::F_0606A776, vs::F_0606A7B2)
void eng_0606A638(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t from = 0;
    for (const jump_stub &j : STUBS) {
        if (entry == j.entry) {
            c->r[3] = img(m, j.routine);
            GJUMP(c, c->r[3]);
        }
    }
    for (const chain_entry &k : CHAIN)
        if (entry == k.entry) from = k.from;
    if (entry == vs::F_0606A638) c->r[0] = rd8(c->r[4] + act::REACTION);
    for (const reaction &r : REACTIONS) {
        if (r.hi < from) continue;
        if (c->r[0] >= r.lo && c->r[0] >= from && c->r[0] <= r.hi) {
            c->t = 1;
            c->r[3] = img(m, r.routine);
            GJUMP(c, c->r[3]);
        }
    }
    c->r[1] = 255;
    c->t = c->r[0] == c->r[1];
    if (c->t) {
        c->r[3] = img(m, vs::F_0606BAF8);
        GJUMP(c, c->r[3]);
    }
    RTS(c);
}
