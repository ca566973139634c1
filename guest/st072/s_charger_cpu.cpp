// The charger kind's computer control: a control task that clears its actor's pad words every frame,
// starts the actor once it is in play, keeps a random target for GAME.BIN's pad input, and hands the
// nearest opponent to the attack input, which writes one frame of pad words and command flags from the
// distances between the two. The task frees itself once its actor ends.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed byte of command slot n.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// ---- The control handler: R14 = the record, R13 = its actor, R12 = 0; the frame R14, R13, R12, PR.

constexpr uint32_t END_STATE = 48;

void handler_done(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609EF6A);
    RTS(c);
}

// The ending states: T = the state is 48, R0 = the state.
void ending(sh2_ctx *c) {
    if (c->t) {
        c->r[0] = END_STATE + 1;
        wr16(c->r[14] + ctl::STATE, c->r[0]);
    }
    if (c->r[0] != END_STATE + 1) return handler_done(c);
    c->r[4] = c->r[14];
    pop_saves(c, st072::SAVES_0609EF6A);
    GJUMP(c, k0::F_060093FA);
}

void handler(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609EF6A);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < END_STATE &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, END_STATE);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return handler_done(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    if (c->r[0] == 0) {
        if (rd16(c->r[13] + act::STATE) == 0) return handler_done(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x0609EFE8u);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return handler_done(c);
    }
    if (c->r[0] != 16) {
        c->t = c->r[0] == END_STATE;
        return ending(c);
    }
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) < 1) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606ECF2, 0x0609F012u);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x0609F01Au);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C8B4, 0x0609F036u);
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, 0x0609F040u);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return handler_done(c);
    c->r[4] = c->r[14];
    pop_saves(c, st072::SAVES_0609EF6A);
    GJUMP(c, st072::F_0609F06A);
}

// ---- The attack input: R14 = A (the actor), R13 = O (its nearest opponent), R12 = |dX|, R9 = |dH|,
// R8 = 0x600000, R10 = 1, R11 = GAME.BIN's turn toward the opponent; the frame R14 to R8, PR, then the
// toward bit at SP and the toward bit with the lowering bit at SP + 4.

constexpr uint32_t RET_ROLL = 0x0609F07Eu, RET_DX = 0x0609F092u, RET_DY = 0x0609F0A0u, RET_DZ = 0x0609F0AEu,
                   RET_JUMP = 0x0609F0F2u, RET_PARITY = 0x0609F10Au, RET_TURN = 0x0609F35Cu;

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

enum input_entry : uint32_t {
    // 0609F06A: the attack input for control record R4 (+16 its actor's nearest opponent, non-zero).
    I_START = 0x0609F06Au,
    // 0609F224: the slot-9 outcome with changed word 1 (R10 = 1, R11 = the turn, R13 = O, R14 = A, the
    // frame and the two locals in place).
    I_SLOT9_1 = 0x0609F224u,
    // 0609F282: height rule 1 from its second band on: R4 = 0x20, R8 = 0x600000, R9 = |dH|, R12 = |dX|.
    I_AIR1_BAND2 = 0x0609F282u,
    // 0609F328: height rule 3 with |dX| below 0x300000: R8 = 0x600000, R9 = |dH|, R12 = |dX|.
    I_AIR3_NEAR = 0x0609F328u,
};

void input_done(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st072::SAVES_0609F06A);
    RTS(c);
}

}  // namespace

SH2_INNER(st072_attack_input, 0x0609F06Au, 0x0609F224u, 0x0609F282u, 0x0609F328u)
void st072_attack_input(sh2_ctx *c, uint32_t e) {
    int32_t dx = 0, dy = 0;
    uint32_t self = 0;
    switch (e) {
    case I_START: break;
    case I_SLOT9_1: goto slot9_1;
    case I_AIR1_BAND2: goto air1_band2;
    case I_AIR3_NEAR: goto air3_near;
    }
    push_saves(c, st072::SAVES_0609F06A);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, RET_ROLL);
    if ((c->r[0] & 0xFFu) == 0) return input_done(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, RET_DX);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, RET_DY);
    c->r[9] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, RET_DZ);
    if ((int32_t)c->r[0] > 0x00100000) return input_done(c);
    c->r[0] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15], c->r[0]);
    wr32(c->r[15] + 4, c->r[0] | 0x20u);
    c->r[8] = 0x00600000u;
    c->r[10] = 1;
    c->r[11] = game::F_0606EEFE;
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto height;

    // Both on their floors.
    dx = (int32_t)c->r[12];
    if (dx > 0x00800000 && dx < 0x00A00000) {
        GCALL(c, k0::F_06012336, RET_JUMP);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            return input_done(c);
        }
    }
    GCALL(c, k0::F_06012336, RET_PARITY);
    self = c->r[14];
    if (c->r[0] & 1u) {
        if (dx < 0x00400000) {
            wr16(self + act::HELD, 0);
            wr16(self + act::PRESSED, c->r[10]);
            goto turn;
        }
        if (dx < 0x00600000) {
            wr16(self + act::HELD, 4);
            goto turn;
        }
        if (dx < 0x00800000) {
            wr16(self + act::HELD, rd32(c->r[15]) | 4u);
            goto turn;
        }
        if (dx < 0x00C00000) {
            wr8(self + done_of(8), c->r[10]);
            wr16(self + act::HELD, 0);
            goto turn;
        }
        if (dx > 0x01200000 && dx < 0x01600000) {
            wr8(self + done_of(9), c->r[10]);
            wr16(self + act::CHANGED, 2);
            goto turn;
        }
        goto height;
    }
    if (dx < 0x00400000) {
        wr16(self + act::HELD, rd32(c->r[15] + 4));
        wr16(self + act::PRESSED, c->r[10]);
        goto turn;
    }
    if (dx < 0x00600000) {
        wr16(self + act::HELD, rd32(c->r[15] + 4));
        wr16(self + act::PRESSED, 4);
        goto turn;
    }
    if (dx >= 0x00C00000) goto height;
slot9_1:
    wr8(c->r[14] + done_of(9), c->r[10]);
    wr16(c->r[14] + act::CHANGED, c->r[10]);
    goto turn;

height:
    dx = (int32_t)c->r[12];
    dy = (int32_t)c->r[9];
    self = c->r[14];
    if (on_floor(self) && airborne(c->r[13])) {
        if (dx < 0x00200000 && dy < (int32_t)c->r[8]) {
            wr16(self + act::HELD, rd32(c->r[15] + 4));
            wr16(self + act::PRESSED, c->r[10]);
            goto turn;
        }
        c->r[4] = 0x20;
    air1_band2:
        dx = (int32_t)c->r[12];
        dy = (int32_t)c->r[9];
        self = c->r[14];
        if (dx < 0x00400000 && dy < 0x00800000) {
            wr16(self + act::HELD, 0);
            wr16(self + act::PRESSED, 4);
            goto turn;
        }
        if (dx < (int32_t)c->r[8] && dy > (int32_t)c->r[8]) {
            wr16(self + act::HELD, c->r[4]);
            wr16(self + act::PRESSED, 4);
            goto turn;
        }
    }
    if ((int32_t)rd32(self + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (dx < 0x00300000 && dy < 0x00500000) {
            wr16(self + act::HELD, 0x20);
            wr16(self + act::PRESSED, c->r[10]);
            goto turn;
        }
        if (dx < (int32_t)c->r[8] && dy < (int32_t)c->r[8]) {
            wr16(self + act::HELD, 0x20);
            wr16(self + act::PRESSED, 4);
            goto turn;
        }
        return input_done(c);
    }
    if (!airborne(self) || !airborne(c->r[13]) ||
        (int32_t)rd32(c->r[13] + act::HEIGHT) >= (int32_t)rd32(self + act::HEIGHT) || dx >= 0x00300000)
        goto air3_far;
air3_near:
    dx = (int32_t)c->r[12];
    dy = (int32_t)c->r[9];
    self = c->r[14];
    if (dy < 0x00500000) {
        wr16(self + act::HELD, 0);
        wr16(self + act::PRESSED, c->r[10]);
        goto turn;
    }
    goto air3_band2;
air3_far:
    if (!airborne(self) || !airborne(c->r[13]) ||
        (int32_t)rd32(c->r[13] + act::HEIGHT) >= (int32_t)rd32(self + act::HEIGHT))
        return input_done(c);
air3_band2:  // dx, dy and self loaded on both ways here
    if (dx < (int32_t)c->r[8] && dy < (int32_t)c->r[8]) {
        wr16(self + act::HELD, 0);
        wr16(self + act::PRESSED, 4);
        goto turn;
    }
    return input_done(c);

turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], RET_TURN);
    input_done(c);
}

// 0609EF6A: the control handler, R4 = its record (+8 the actor; state 0 waits, 16 controls, 48 and 49
// end).
SH2_ENTRY void st072_0609EF6A(sh2_ctx *c) {
    handler(c);
}
// 0609EFBA: the ending states: T = the state is 48, R0 = the state, R14 = the record, the frame pushed.
SH2_ENTRY void st072_0609EFBA(sh2_ctx *c) {
    ending(c);
}
