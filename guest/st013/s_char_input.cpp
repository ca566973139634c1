// The first character kind's button-sequence checks and the input of check bit 3; the ground input is a
// plain body other stages share.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);

// 0609BB42: R0 = 0 (no routine of the kind reaches it).
SH2_SAME(0x0609BB42, m_0krnl_06016810)

namespace {

// The completed byte of button-sequence slot n.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The kind's own sequences after GAME.BIN's standard ones: table (GAME.BIN data) and slot.
struct table_slot {
    uint32_t table, slot;
};
constexpr table_slot SEQUENCES[] = {{0x06092C50u, 8},  {0x06092CECu, 10}, {0x06092CFEu, 11},
                                    {0x06092D52u, 12}, {0x06092D82u, 13}, {0x06092E96u, 14},
                                    {0x06092EAEu, 15}};

// The button-sequence checks; 0609B604 is the entry at the last two sequences (R13 = the advancing
// routine).
void sequences(sh2_ctx *c, bool at_last_two) {
    const sh2_saves &S = st013::SAVES_0609B5D0;
    uint32_t first = 5;
    if (!at_last_two) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606CE6E, 0x0609B5DAu);
        c->r[13] = game::F_0606925C;
        first = 0;
    }
    for (uint32_t i = first; i < 7; ++i)
        GCALL_ARGS(c, c->r[13], 0x0609B5E4u + 8u * i, c->r[14], SEQUENCES[i].table, SEQUENCES[i].slot);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st013_0609B5D0(sh2_ctx *c) {
    sequences(c, false);
}
SH2_ENTRY void st013_0609B604(sh2_ctx *c) {
    sequences(c, true);
}

// The ground input is shared with ST252.BIN (guest/common/stage_st013.cpp).
void st013_0609B61E(sh2_ctx *c);
void st013_0609B63A(sh2_ctx *c);
void st013_0609B704(sh2_ctx *c);
void st013_0609B744(sh2_ctx *c);
void st013_0609B782(sh2_ctx *c);

SH2_SAME(0x0609B61E, st013_0609B61E)
SH2_SAME(0x0609B63A, st013_0609B63A)
SH2_SAME(0x0609B704, st013_0609B704)
SH2_SAME(0x0609B744, st013_0609B744)
SH2_SAME(0x0609B782, st013_0609B782)

// 0609B944, 0609B94C: the input of check bit 3: action 60 on the held guard button, else 178, 177 or 176
// on a newly pressed attack button (the held word kept in the local word); R0 = 1 when one started.
// 0609B998 and 0609B9DC are its exits after 177 and 176.
namespace {

void bit3(sh2_ctx *c, bool at_store) {
    const sh2_saves &S = st013::SAVES_0609B944;
    if (!at_store) {
        push_saves(c, S);
        c->r[15] -= 4;
        c->r[0] = act::HELD;
        c->r[3] = rds16(c->r[4] + c->r[0]);
    }
    wr16(c->r[15], c->r[3]);
    {
        const uint32_t held = rd16(c->r[15]);
        const uint32_t n = rd16(c->r[4] + act::PRESSED);
        uint32_t fn = 0, ret = 0;
        if ((held & 0x0002u) != 0)
            fn = game::F_0606AED8, ret = 0x0609B964u;
        else if ((n & 0x0001u) != 0)
            fn = game::F_0606B100, ret = 0x0609B976u;
        else if ((n & 0x0004u) != 0 && (held & 0x0020u) != 0)
            fn = game::F_0606B0DE, ret = 0x0609B990u;
        else if ((n & 0x0004u) != 0)
            fn = game::F_0606B0BC, ret = 0x0609B9D4u;
        c->r[0] = 0;
        if (fn != 0) {
            GCALL(c, fn, ret);
            c->r[0] = 1;
        }
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st013_0609B944(sh2_ctx *c) {
    bit3(c, false);
}
SH2_ENTRY void st013_0609B94C(sh2_ctx *c) {
    bit3(c, true);
}
SH2_ENTRY void st013_0609B998(sh2_ctx *c) {
    c->r[0] = 1;
    RTS(c);
}
SH2_ENTRY void st013_0609B9DC(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st013::SAVES_0609B944);
    c->r[0] = 1;
    RTS(c);
}
