// Character C's recognisers (GAME.BIN's standard slots, then its own slots 8 to 11), its check routine,
// which runs the input routines the check flags allow, and its motion routine by the motion mode.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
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

namespace {

enum motion_entry : uint32_t {
    D_START = 0x0609C5BEu,
    D_RERUN = 0x0609C624u,
};

}  // namespace

// 0609C5BE: the motion routine of actor R4 (R14 and PR pushed): the motion step of its mode (26 to 32
// its own, others GAME.BIN's), then the check routine again once when the re-run flag is 1.
// 0609C624: the re-run test.
SH2_INNER(st231_char_c_motion, 0x0609C5BEu, 0x0609C624u)
void st231_char_c_motion(sh2_ctx *c, uint32_t e) {
    if (e == D_RERUN) goto rerun;
    push_saves(c, st231::SAVES_0609A664);
    c->r[14] = c->r[4];
    {
        const uint32_t mode = rd8(c->r[14] + act::MOTION);
        const uint32_t to = mode == 26   ? st231::F_0609B6EC
                            : mode == 27 ? st231::F_0609B714
                            : mode == 28 ? st231::F_0609BD80
                            : mode == 29 ? st231::F_0609B736
                            : mode == 30 ? st231::F_0609B958
                            : mode == 31 ? st231::F_0609BB74
                            : mode == 32 ? st231::F_0609BCD4
                                         : game::F_0606943C;
        c->r[4] = c->r[14];
        GCALL(c, to, 0x0609C622u);
    }
rerun:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609C558, 0x0609C632u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st231::SAVES_0609A664);
    RTS(c);
}

namespace {

enum air_entry : uint32_t {
    A_START = 0x0609C3A0u,
    A_BUTTONS = 0x0609C3CCu,
};

}  // namespace

// 0609C3A0: the air attack input of actor R4 (PR pushed, the held word in a stack word): guard is action
// 60; button 1 action 178; button 2 action 177 with down held, else 176. R0 = 1 when an action started.
// 0609C3CC: from the buttons' test (R5 = the pressed word).
SH2_INNER(st231_char_c_air, 0x0609C3A0u, 0x0609C3CCu)
void st231_char_c_air(sh2_ctx *c, uint32_t e) {
    uint32_t to = 0;
    if (e == A_BUTTONS) goto buttons;
    push_saves(c, st231::SAVES_060999B2);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    if (rd16(c->r[15]) & 0x0002u) {
        GCALL(c, game::F_0606AED8, 0x0609C3C0u);
        c->r[0] = 1;
        goto leave;
    }
buttons : {
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED), held = rd16(c->r[15]);
    if (pressed & 0x0001u)
        to = game::F_0606B100;
    else if (pressed & 0x0004u)
        to = (held & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC;
}
    c->r[0] = 0;
    if (to != 0) {
        GCALL(c, to, 0x0609C3F6u);
        c->r[0] = 1;
    }
leave:
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_060999B2);
    RTS(c);
}

// 0609C4FC: the slot 8/9 special input of actor R4 (R14 and PR pushed): a completed slot 8 starts the
// rise 220, else slot 9 the descent 221 (the flag cleared); R0 = 1 when an action started.
SH2_ENTRY void st231_0609C4FC(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609A664);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + 322) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609B438, 0x0609C50Eu);
        wr8(c->r[14] + 322, 0);
        c->r[0] = 1;
    } else if (rds8(c->r[14] + 326) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609B46A, 0x0609C52Cu);
        wr8(c->r[14] + 326, 0);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st231::SAVES_0609A664);
    RTS(c);
}
