// The command-sequence checks of fighter kind A (check flag bits 2 and 4) and kind C (bit 2): the first
// pending recogniser slot of the check's list whose changed-pad condition holds starts its action (the
// facing written first where the row says), its slot cleared; R0 = 1, or 0 when none was served.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint8_t KEEP = 0xFF;  // no facing written

struct row {
    uint16_t changed;  // the changed-pad bit the row needs, 0 for none
    uint8_t slot, facing;
    uint32_t fn, ret;
};

uint32_t done_byte(uint32_t a, uint32_t n) {
    return a + act::COMMANDS + 4 * n + 2;
}

// The rows in order (R14 = the actor, R13 = 0); the frame `S` with `locals` longwords.
template <size_t N> void serve(sh2_ctx *c, const sh2_saves &S, uint32_t locals, const row (&rows)[N]) {
    const uint32_t changed = rd16(c->r[14] + act::CHANGED);
    for (const row &w : rows) {
        if (w.changed && !(changed & w.changed)) continue;
        if (rd8(done_byte(c->r[14], w.slot)) != 1) continue;
        if (w.facing != KEEP) wr8(c->r[14] + act::FACING, w.facing);
        GCALL_ARGS(c, w.fn, w.ret, c->r[14]);
        wr8(done_byte(c->r[14], w.slot), c->r[13]);
        c->r[0] = 1;
        c->r[15] += 4 * locals;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[0] = 0;
    c->r[15] += 4 * locals;
    pop_saves(c, S);
    RTS(c);
}

constexpr row KIND_A_BIT2[] = {
    {0, 1, KEEP, game::F_0606C55E, 0x0609DBF0u},       {0, 10, 0, st183::F_0609C370, 0x0609DC0Au},
    {0, 11, 1, st183::F_0609C370, 0x0609DC50u},        {0x0001, 14, 0, st183::F_0609C2A4, 0x0609DC9Cu},
    {0x0001, 15, 1, st183::F_0609C2A4, 0x0609DCB4u},   {0x0001, 8, KEEP, st183::F_0609C210, 0x0609DCC8u},
    {0x0004, 20, 0, st183::F_0609C3A6, 0x0609DCE8u},   {0x0004, 21, 1, st183::F_0609C3A6, 0x0609DD02u},
    {0x0004, 14, 0, st183::F_0609C2DC, 0x0609DD1Au},   {0x0004, 15, 1, st183::F_0609C2DC, 0x0609DD58u},
    {0x0004, 12, 0, st183::F_0609C314, 0x0609DD72u},   {0x0004, 13, 1, st183::F_0609C314, 0x0609DD8Cu},
    {0x0004, 8, KEEP, st183::F_0609C25A, 0x0609DDA0u}, {0x1000, 9, KEEP, st183::F_0609C3E8, 0x0609DDBCu},
    {0x1000, 8, KEEP, st183::F_0609C422, 0x0609DDD0u},
};
constexpr row KIND_A_BIT4[] = {
    {0, 10, 0, st183::F_0609C370, 0x0609DE06u},      {0, 11, 1, st183::F_0609C370, 0x0609DE22u},
    {0x0001, 14, 0, st183::F_0609C2A4, 0x0609DE86u}, {0x0001, 15, 1, st183::F_0609C2A4, 0x0609DE9Eu},
    {0x0004, 14, 0, st183::F_0609C2DC, 0x0609DEBCu}, {0x0004, 15, 1, st183::F_0609C2DC, 0x0609DED4u},
};
constexpr row KIND_C_BIT2[] = {
    {0, 8, 0, st183::F_0609F806, 0x0609FD4Cu},
    {0, 9, 1, st183::F_0609F806, 0x0609FD66u},
};

}  // namespace

// 0609DBD4: kind A's first sequence check for actor R4 (three longwords: the addresses of slots 15, 8
// and 14).
SH2_ENTRY void st183_0609DBD4(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609DBD4);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr32(c->r[15] + 0, c->r[14] + act::COMMANDS + 4 * 15);
    wr32(c->r[15] + 4, c->r[14] + act::COMMANDS + 4 * 8);
    wr32(c->r[15] + 8, c->r[14] + act::COMMANDS + 4 * 14);
    serve(c, st183::SAVES_0609DBD4, 3, KIND_A_BIT2);
}
// 0609DDE6: kind A's second sequence check for actor R4 (one longword: the address of slot 15).
SH2_ENTRY void st183_0609DDE6(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609DBD4);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr32(c->r[15], c->r[14] + act::COMMANDS + 4 * 15);
    serve(c, st183::SAVES_0609DBD4, 1, KIND_A_BIT4);
}
// 0609FD32: kind C's sequence check for actor R4.
SH2_ENTRY void st183_0609FD32(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609FD32);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    serve(c, st183::SAVES_0609FD32, 0, KIND_C_BIT2);
}
