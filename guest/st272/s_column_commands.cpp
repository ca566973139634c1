// The column fighter's command checks: a completed input sequence of its recogniser slots, with a button
// changed in the same frame (slot 1 needs none), starts its special move through the stage's action
// setters, the facing the sequence implies written first; the slot's flag cleared, R0 = 1. R0 = 0 when
// nothing applies.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PAD = 422;  // u16 changed pad bits of the frame
// A recogniser slot's completed flag.
constexpr uint32_t done_at(uint32_t slot) {
    return 290 + 4 * slot;
}

// The paired slots in the order they are tried, with the facing each sets and the setter per button
// (0x0001, then 0x0004).
struct pair_slot {
    uint32_t slot, facing, on_1, on_4;
};
constexpr pair_slot PAIRS[] = {
    {8, 0, st272::F_0609A394, st272::F_0609A3D2},  {9, 1, st272::F_0609A394, st272::F_0609A3D2},
    {12, 0, st272::F_0609A40C, st272::F_0609A43E}, {13, 1, st272::F_0609A40C, st272::F_0609A43E},
    {10, 0, st272::F_0609A32C, st272::F_0609A368}, {11, 1, st272::F_0609A32C, st272::F_0609A368},
};

bool done(uint32_t a, uint32_t slot) {
    return rds8(a + done_at(slot)) == 1;
}

// The setter `fn` on the actor (R14), then the flag cleared and R0 = 1. False: the setter returned
// elsewhere, and the routine must return at once.
bool start(sh2_ctx *c, uint32_t fn, uint32_t ret, uint32_t slot) {
    c->r[4] = c->r[14];
    GCALL_BOOL(c, fn, ret);
    wr8(c->r[14] + done_at(slot), 0);
    c->r[0] = 1;
    return true;
}

}  // namespace

// 0609C656: R4 = the actor (R14 and PR pushed): slot 1's action 46; slot 14 by button 0x0004, 0x0001 or
// 0x0002; the pairs by button 0x0001, else 0x0004; slot 14's move with points by button 0x1000.
SH2_ENTRY void st272_0609C656(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609C656);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], pad = rd16(a + PAD);
    const bool slot14 = done(a, 14);
    uint32_t fn = 0;
    c->r[0] = 0;
    if (done(a, 1)) {
        if (!start(c, game::F_0606C55E, 0x0609C670u, 1)) return;
        goto out;
    }
    if (slot14) {
        fn = (pad & 0x0004)   ? st272::F_0609A506
             : (pad & 0x0001) ? st272::F_0609A4D4
             : (pad & 0x0002) ? st272::F_0609A4A4
                              : 0;
        if (fn) {
            if (!start(c, fn, 0x0609C6A0u, 14)) return;
            goto out;
        }
    }
    if (pad & 0x0005) {
        bool flags[6];
        for (int i = 0; i < 6; ++i) flags[i] = done(a, PAIRS[i].slot);
        for (int i = 0; i < 6; ++i) {
            if (!flags[i]) continue;
            const pair_slot &p = PAIRS[i];
            wr8(a + act::FACING, p.facing);
            const bool on_1 = (pad & 0x0001) != 0;
            if (!start(c, on_1 ? p.on_1 : p.on_4, (on_1 ? 0x0609C720u : 0x0609C7C0u) + 8 * i, p.slot)) return;
            goto out;
        }
    }
    if ((pad & 0x1000) && slot14 && !start(c, st272::F_0609A538, 0x0609C8D0u, 14)) return;
out:
    pop_saves(c, st272::SAVES_0609C656);
    RTS(c);
}

// 0609C8F0: R4 = the actor (R14 and PR pushed): slots 12 and 13 by button 0x0001, else 0x0004.
SH2_ENTRY void st272_0609C8F0(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609C656);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], pad = rd16(a + PAD);
    c->r[0] = 0;
    for (uint32_t button : {0x0001u, 0x0004u}) {
        if (!(pad & button)) continue;
        for (int i = 2; i < 4; ++i) {
            const pair_slot &p = PAIRS[i];
            if (!done(a, p.slot)) continue;
            wr8(a + act::FACING, p.facing);
            if (!start(c, button == 1 ? p.on_1 : p.on_4,
                       0x0609C900u + 0x18 * (button == 1 ? 0 : 2) + 0xC * (i - 2), p.slot))
                return;
            goto out;
        }
    }
out:
    pop_saves(c, st272::SAVES_0609C656);
    RTS(c);
}
