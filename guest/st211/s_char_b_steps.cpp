// The second stage character's per-frame steps, R4 = the actor: the reaction step (the crouch-guard
// counter, the landing reaction, else GAME.BIN's reaction), the command recognisers (GAME.BIN's standard
// slots and slots 8 and 10 to 13), the control step's choices by check flag, the motion step (the
// wobble of the air drop, the kind's modes 26 to 28, the deferred control step) and the rising leap of
// motion mode 27. R14 and PR pushed (the recognisers R13 too); R14 = the actor. The return points of
// the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves S = st211::SAVES_0609AC0E;

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609A396: the reaction step.
SH2_ENTRY void st211_0609A396(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 4))
        GCALL_ARGS(c, game::F_0606B144, 0x0609A3C4u, c->r[14]);
    c->r[4] = c->r[14];
    const bool landing = rd8(c->r[14] + act::REACTION) == 184;
    pop_saves(c, S);
    if (landing) GJUMP(c, st211::F_0609972C);
    GJUMP(c, game::F_06069540);
}

// 06099CAA: the command recognisers (R13 = GAME.BIN's recogniser).
SH2_ENTRY void st211_06099CAA(sh2_ctx *c) {
    static constexpr uint32_t SLOTS[][2] = {
        {0x06092CECu, 8}, {0x06092CBCu, 10}, {0x06092CD4u, 11}, {0x06092E96u, 12}, {0x06092EAEu, 13}};
    push_saves(c, st211::SAVES_0609B450);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x06099CB6u, c->r[14]);
    c->r[13] = game::F_0606925C;
    for (unsigned n = 0; n < 5; ++n)
        GCALL_ARGS(c, c->r[13], 0x06099CC6u + 10 * n, c->r[14], SLOTS[n][0], SLOTS[n][1]);
    pop_saves(c, st211::SAVES_0609B450);
    RTS(c);
}

// 0609A29E: the control step: the choices by check flag, in order; a started special command or ground
// button ends it (the movement choice reports none).
SH2_ENTRY void st211_0609A29E(sh2_ctx *c) {
    struct choice {
        uint8_t bit;
        uint32_t fn, ret;
        bool ends;
    };
    static constexpr choice CHOICES[] = {{0x01, st211::F_06099D24, 0x0609A2B6u, false},
                                         {0x04, st211::F_0609A058, 0x0609A2C4u, true},
                                         {0x10, st211::F_0609A1F4, 0x0609A2D4u, true},
                                         {0x02, st211::F_06099E6C, 0x0609A2E4u, true},
                                         {0x08, st211::F_0609A002, 0x0609A2F4u, false}};
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
        for (const choice &w : CHOICES) {
            if ((rd8(c->r[14] + act::CHECKS) & w.bit) == 0) continue;
            GCALL_ARGS(c, w.fn, w.ret, c->r[14]);
            if (w.ends && (c->r[0] & 0xFFu) != 0) break;
        }
    }
    done(c);
}

// 0609A304: the motion step.
SH2_ENTRY void st211_0609A304(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) == 178 && rd8(c->r[14] + act::FRAME) == 1) {
        GCALL_ARGS(c, game::F_0606EFDA, 0x0609A322u, c->r[14] + act::FLOOR, 16u, 64u);
    } else {
        wr16(c->r[14] + act::STRETCH_X, 256);
        wr16(c->r[14] + act::STRETCH_Y, 256);
    }
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    uint32_t fn = game::F_0606943C, ret = 0x0609A366u;
    if (mode == 26) fn = st211::F_06099AB8, ret = 0x0609A34Au;
    if (mode == 27) fn = st211::F_06099B38, ret = 0x0609A354u;
    if (mode == 28) fn = st211::F_06099BEC, ret = 0x0609A35Eu;
    GCALL_ARGS(c, fn, ret, c->r[14]);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st211::F_0609A29E, 0x0609A378u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    done(c);
}

// 06099B38: motion mode 27, the rising leap: still before frame 3; while rising the X speed braked
// (never past 0), the move by the facing, the height speed accelerated before the height moves; at the
// apex the fall of GAME.BIN's mode 5. 06099B48: T = (frame >= 3). 06099BCA: the longword R1 at R14 + R0,
// PR and R14 popped.
SH2_INNER(st211_char_b_rise, st211::F_06099B38, 0x06099B48u, 0x06099BCAu)
void st211_char_b_rise(sh2_ctx *c, uint32_t e) {
    if (e == 0x06099BCAu) goto store;
    if (e != 0x06099B48u) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        c->t = rd8(c->r[14] + act::FRAME) >= 3;
    }
    if (!c->t) return done(c);
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) < 0) {
        const uint32_t a = c->r[14];
        wr32(a + act::VX, (int32_t)rd32(a + act::VX) > 0 ? rd32(a + act::VX) + rd32(a + act::AX) : 0);
        if (rd8(a + act::FACING) != 0)
            wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
        else
            wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        c->r[0] = act::HEIGHT;
        c->r[1] = rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT);
    } else {
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099BA8u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x06099BB0u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 178);
        wr8(c->r[14] + act::MOTION, 5);
        wr8(c->r[14] + act::CROUCH, 0);
        c->r[0] = act::AHEIGHT;
        c->r[1] = 0x400;
    }
store:
    wr32(c->r[14] + c->r[0], c->r[1]);
    done(c);
}
