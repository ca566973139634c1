// Character C's recognisers (GAME.BIN's standard slots, then its own slots 8 to 11) and its check
// routine, which runs the input routines the check flags allow.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

namespace {

// GAME.BIN's command tables of character C's own recogniser slots.
constexpr uint32_t TABLE_8 = 0x06092C38u, TABLE_9 = 0x06092C50u, TABLE_10 = 0x06092E96u,
                   TABLE_11 = 0x06092EAEu;

}  // namespace

// 0609C09C: character C's command recognisers, actor R4 (R14, R13 and PR pushed; R13 = the recogniser):
// GAME.BIN's standard slots, then slots 8, 9, 10 and 11 on their tables.
SH2_ENTRY void st231_0609C09C(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609A4A2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609C0A8u);
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], 0x0609C0B6u, c->r[14], TABLE_8, 8u);
    GCALL_ARGS(c, c->r[13], 0x0609C0C0u, c->r[14], TABLE_9, 9u);
    GCALL_ARGS(c, c->r[13], 0x0609C0CAu, c->r[14], TABLE_10, 10u);
    GCALL_ARGS(c, c->r[13], 0x0609C0D0u, c->r[14], TABLE_11, 11u);
    pop_saves(c, st231::SAVES_0609A4A2);
    RTS(c);
}

// 0609C558: the check routine of actor R4: nothing while a reaction is pending, else the movement input
// (bit 0x01 of the check flags), the ground special input (0x04), the slot 8/9 special input (0x10), the
// ground attack input (0x02), each of these three ending the routine when it started an action, and the
// air attack input (0x08).
SH2_ENTRY void st231_0609C558(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609A664);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609C0D2, 0x0609C56Au);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609C448, 0x0609C578u);
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x10u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609C4FC, 0x0609C588u);
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609C2B8, 0x0609C598u);
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609C3A0, 0x0609C5A8u);
    }
leave:
    pop_saves(c, st231::SAVES_0609A664);
    RTS(c);
}
