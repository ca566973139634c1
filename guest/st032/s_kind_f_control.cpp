// The sixth kind's computer control: the handler of its control record (the pads cleared each frame,
// the walk toward a random opponent) and its decision routine against the nearest opponent (pad bits
// by distance on the floor and in the air, then GAME.BIN's turn toward the opponent).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A53EE, st032_060A53EE)
SH2_SAME(0x060A5466, vs_0609AE5E)  // VS.BIN's entry of its controllers' freeing exit (the same code)

namespace {

// R14 = the control record, R13 = the actor, R12 = 0.
void control(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A5370);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[4] = 48;
    if (rd16(c->r[14] + ctl::STATE) < c->r[4]) {
        if (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0) {
            wr16(c->r[14] + ctl::STATE, c->r[4]);
            goto dispatch;
        }
    }
    if (rd8(k0::STORY_EVENT) != 0) goto leave;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A53D8u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        c->r[4] = 16;
        GJUMP(c, st032::F_060A53EE);
    case 16: break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        c->pr = rd32(c->r[15]);
        c->r[15] += 4;
        GJUMP(c, st032::F_060A5466);
    default: goto leave;
    }
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rds16(c->r[14] + ctl::RETARGET) - 1);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x060A540Cu, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x060A5414u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x060A5426u, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A542Eu, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto leave;
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_060A5370);
    GJUMP(c, st032::F_060A547A);
leave:
    pop_saves(c, st032::SAVES_060A5370);
    RTS(c);
}

// The decision routine: R14 = the actor, R13 = the nearest opponent, R12 = |dX|, R10 = |dH|, R11 = the
// turn toward the opponent, R9 = 0, R8 = 4, the local halfword = the direction bit toward it.
void decide_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_060A547A);
    RTS(c);
}

// Pressing: the held and newly pressed words, then the turn toward the opponent, then the exit.
void press(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[11], 0x060A563Cu, c->r[14], c->r[13]);
    decide_leave(c);
}

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// The last air test (R3 = 0x600000).
void last_air_test(sh2_ctx *c) {
    if ((int32_t)c->r[12] < (int32_t)c->r[3] && (int32_t)c->r[10] < 0x400000) {
        press(c, c->r[9], c->r[8]);
        return;
    }
    decide_leave(c);
}

// The air tests (T = the actor stands on its floor).
void air_tests(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12], dh = (int32_t)c->r[10];
    const int32_t ah = (int32_t)rd32(c->r[14] + act::HEIGHT), nh = (int32_t)rd32(c->r[13] + act::HEIGHT);
    if (c->t && in_air(c->r[13]) && dx < 0x400000 && dh < 0x300000) {
        press(c, c->r[9], c->r[8]);
        return;
    }
    if (ah < nh && dx < 0x500000 && dh < 0x500000) {
        press(c, c->r[9], 1);
        return;
    }
    if (in_air(c->r[14]) && in_air(c->r[13]) && ah > nh) {
        c->r[3] = 0x600000;
        last_air_test(c);
        return;
    }
    decide_leave(c);
}

void decide(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A547A);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A5490u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) {
        decide_leave(c);
        return;
    }
    GCALL_ARGS(c, k0::F_0601BBBC, 0x060A549Cu, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x060A54A8u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x060A54B4u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x100000) {
        decide_leave(c);
        return;
    }
    wr16(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x0080u : 0x0040u);
    c->r[11] = game::F_0606EEFE;
    c->r[9] = 0;
    c->r[8] = 4;
    if (on_floor(c->r[14]) && on_floor(c->r[13])) {
        const uint32_t dx = c->r[12], toward = rd16(c->r[15]);
        if ((int32_t)dx <= 0x600000) {
            if ((int32_t)dx < 0x200000) {
                press(c, c->r[9], 1);
                return;
            }
            if (dx < 0x300000u) {
                press(c, c->r[9], c->r[8]);
                return;
            }
            if (dx < 0x500000u) {
                press(c, toward, 1);
                return;
            }
            if (dx < 0x600000u) {
                press(c, toward, c->r[8]);
                return;
            }
        } else if (dx < 0x800000u) {
            GCALL(c, k0::F_06012336, 0x060A5596u);
            if ((c->r[0] & 0x0Fu) == 0) {
                wr16(c->r[14] + act::HELD,
                     (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x0050u
                                                                                          : 0x0090u);
                decide_leave(c);
                return;
            }
        }
    }
    c->t = on_floor(c->r[14]);
    air_tests(c);
}

}  // namespace

// 060A5370: the control record's handler, R4 = the record.
SH2_ENTRY void st032_060A5370(sh2_ctx *c) {
    control(c);
}
// 060A547A: the decision routine, R4 = the control record.
SH2_ENTRY void st032_060A547A(sh2_ctx *c) {
    decide(c);
}
// 060A55C0: the decision routine's air tests (T = the actor on its floor, the routine's registers).
SH2_ENTRY void st032_060A55C0(sh2_ctx *c) {
    air_tests(c);
}
// 060A5622: the last air test (the routine's registers, R3 = 0x600000).
SH2_ENTRY void st032_060A5622(sh2_ctx *c) {
    last_air_test(c);
}
