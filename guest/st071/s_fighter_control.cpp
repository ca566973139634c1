// The fighter's computer control: the task that plays its pad (waiting for it to come into play, then
// fighting under GAME.BIN's input step with the kind's own attack choice and GAME.BIN's guard
// reaction, or held passive until it has left the screen on the left), and the attack choice by the
// distances to the nearest opponent.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum control_entry : uint32_t {
    // 0609F598: the control task of record R4 (+8 the fighter).
    T_START = 0x0609F598u,
    // 0609F5FC: the task's tests of the states past 0, 1 and 16 (R0 = the state, T = state 17).
    T_LATER_STATES = 0x0609F5FCu,
    // 0609F65A: the store of state R0, then the fighting step.
    T_STORE_STATE = 0x0609F65Au,
};

}  // namespace

// The task: R13 = the record, R14 = the fighter, R11 = 48; past the event test R12 = 0, R8 = 16, R9 =
// the animation reset, R10 = 2.
SH2_INNER(st071_control, 0x0609F598u, 0x0609F5FCu, 0x0609F65Au)
void st071_control(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st071::SAVES_0609F598;
    if (e == T_LATER_STATES) goto later_states;
    if (e == T_STORE_STATE) goto store_state;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[11] = 48;
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    if (rd16(c->r[13] + ctl::STATE) < 48 &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0))
        wr16(c->r[13] + ctl::STATE, c->r[11]);
    if (rd8(k0::STORY_EVENT) != 0) goto leave;
    c->r[12] = 0;
    c->r[8] = 16;
    c->r[9] = game::F_0606C5F0;
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
    c->r[10] = 2;
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    if (c->r[0] == 0 || c->r[0] == 1) {
        if (rd16(c->r[14] + act::STATE) == 0) goto leave;
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, c->r[9], c->r[0] == 0 ? 0x0609F624u : 0x0609F646u, c->r[14]);
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, c->r[8]);
        wr8(a + act::MOTION, c->r[10]);
        wr32(a + act::VX, c->r[12]);
        wr32(a + act::VHEIGHT, c->r[12]);
        wr16(c->r[13] + ctl::STATE, rd16(c->r[13] + ctl::STATE) == 0 ? 16u : 17u);
        goto leave;
    }
    if (c->r[0] == 16) goto store_state;
    c->t = c->r[0] == 17;
later_states:
    if (c->t) {
        if (rd8(c->r[14] + act::ACTION) == 107) {
            GCALL_ARGS(c, c->r[9], 0x0609F6C8u, c->r[14]);
            GCALL_ARGS(c, game::F_0606C612, 0x0609F6CEu, c->r[14]);
            wr8(c->r[14] + act::ACTION, 101);
            wr8(c->r[14] + act::MOTION, 1);
        }
        if (rd8(c->r[14] + act::ACTION) == 101) wr8(c->r[14] + act::MOTION, 1);
        if (rd8(c->r[14] + act::ACTION) == 16) wr16(c->r[14] + act::FRAME_TIMER, 0);
        if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x800000u)) {
            wr16(c->r[13] + ctl::STATE, c->r[11]);
            wr16(c->r[14] + act::STATE, c->r[10]);
        }
        goto leave;
    }
    if (c->r[0] == 48) {
        wr16(c->r[13] + ctl::STATE, 49);
        c->r[0] = 49;
    }
    if (c->r[0] != 49) goto leave;
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
store_state:
    wr16(c->r[13] + ctl::STATE, c->r[0]);
    if ((int32_t)rds16(c->r[13] + ctl::RETARGET) > 0) {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609F67Au, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609F680u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609F692u, c->r[13]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609F698u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto leave;
    GCALL_ARGS(c, st071::F_0609F768, 0x0609F6A4u, c->r[13]);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
leave:
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The pad of the choice: held word h and pressed word p, then the turn toward the opponent.
#define CHOOSE(c, h, p)                                                                                      \
    do {                                                                                                     \
        GPAD_PRESS((c), (h), (p));                                                                           \
        goto turn;                                                                                           \
    } while (0)

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

}  // namespace

// 0609F768: the fighter's attack choice for control record R4 (+8 the fighter, +16 its nearest
// opponent). R14 = the fighter, R13 = the opponent, R12 = |dX|; locals: |dH|, the direction word toward
// the opponent and that word with 0x20.
SH2_ENTRY void st071_0609F768(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609F598;
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609F784u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x0609F79Au, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609F7A6u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, c->r[11], 0x0609F7B2u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    {
        const bool toward_x = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
        wr32(c->r[15] + 4, toward_x ? 0x80u : 0x40u);
        wr32(c->r[15] + 8, toward_x ? 0xA0u : 0x60u);
    }
    c->r[8] = 0;
    c->r[9] = 0x600000;
    c->r[11] = game::F_0606EEFE;
    c->r[10] = 1;
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto air;
    if (c->r[12] > 0x800000u && c->r[12] < 0xA00000u) {
        GRANDOM(c, 0x0609F816u);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) == 0x80u ? 0x90u : 0x50u);
            goto leave;
        }
    }
    GRANDOM(c, 0x0609F83Cu);
    if ((c->r[0] & 1u) != 0) {
        if ((int32_t)c->r[12] < 0x280000) CHOOSE(c, rd32(c->r[15] + 4), 4);
        if ((int32_t)c->r[12] < (int32_t)c->r[9]) CHOOSE(c, c->r[8], c->r[10]);
        if (c->r[12] >= 0x2000000u || (int32_t)rds16(c->r[14] + act::GAUGE) <= 64) goto air;
        GRANDOM(c, 0x0609F8AAu);
        GABS(c, c->r[0] & 0xFu, 0x0609F8B2u);
        if (c->r[0] != 0) goto air;
        wr8(c->r[14] + act::COMMANDS + 4 * (rd8(c->r[14] + act::FACING) == 0 ? 16 : 17) + 2, c->r[10]);
        wr16(c->r[14] + act::CHANGED, 0x1000);
        goto leave;
    }
    if ((int32_t)c->r[12] < 0x280000) CHOOSE(c, c->r[8], 4);
    if (c->r[12] < 0x400000u) CHOOSE(c, rd32(c->r[15] + 8), c->r[10]);
    if (c->r[12] < 0xC00000u) CHOOSE(c, rd32(c->r[15] + 4), 4);
air : {
    const uint32_t self = c->r[14], opp = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dh = (int32_t)rd32(c->r[15]);
    const int32_t hs = (int32_t)rd32(self + act::HEIGHT), ho = (int32_t)rd32(opp + act::HEIGHT);
    if (on_floor(self) && airborne(opp)) {
        if (dx < 0x600000 && dh < 0x600000) CHOOSE(c, c->r[8], c->r[10]);
        if (dx < 0xC00000 && dh < 0x800000) CHOOSE(c, c->r[8], 4);
    }
    if (hs < ho && dx < 0x600000 && dh < 0x600000) CHOOSE(c, c->r[8], c->r[10]);
    if (!(airborne(self) && airborne(opp) && hs > ho)) goto leave;
    if (dx < 0x600000 && dh < 0x600000) CHOOSE(c, c->r[8], c->r[10]);
    if (dx < 0xC00000 && dh < 0x800000) CHOOSE(c, c->r[8], 4);
    goto leave;
}
turn:
    GCALL_ARGS(c, c->r[11], 0x0609F9F0u, c->r[14], c->r[13]);
leave:
    c->r[15] += 12;
    pop_saves(c, S);
    RTS(c);
}

#undef CHOOSE
