// The programmed computer control task R4: the states choose a behaviour program (stand and fight, hold
// action 64 until an opponent comes close and then fight, fight until half the points are gone and then
// run away); the fight uses GAME.BIN's input steps, the close-range input choice by difficulty and the
// guard reaction. An actor far beyond a screen edge ends its task and raises the +254 of the actors in
// the actor table's entries 1 and 2; the end of the waiting spawns a display task above the actor.
//
// Frame: R14 to R8 and PR. R13 = the task, R14 = the actor, R12 = 0, R8 = 48; from the dispatch R9 = the
// nearest-opponent routine, R10 = the actor table (in state 18 the opponent), R11 = 1, R4 = the actor's
// task state, R5 = the countdown. Return points the task's code does not give are chosen inside it.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

// What is left of the task's frame once PR is back: R8 to R14 (R8 at the lowest address).
constexpr sh2_saves FIGHT_TAIL{14, 13, 12, 11, 10, 9, 8};
constexpr uint32_t FREE_BOUNDS = 280;  // u8 1: the actor may leave the horizontal bounds
constexpr uint32_t BYTE_285 = 285;     // u8 set while it waits in action 64
constexpr uint32_t RAISED = 254;       // s16 raised by 8 for the actors of entries 1 and 2

void leave(sh2_ctx *c) {
    pop_saves(c, st183::SAVES_0609FF62);
    RTS(c);
}
void tail_to(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[13];
    pop_saves(c, st183::SAVES_0609FF62);
    GJUMP(c, to);
}
int32_t sx(uint32_t v) {
    return (int32_t)v;
}

// The end: state 48, the actor ending, +254 of the actors of entries 1 and 2 raised by 8.
void end_task(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    for (uint32_t k : {1u, 2u}) {
        const uint32_t a = rd32(c->r[10] + 4 * k);
        if (a != 0) wr16(a + RAISED, rd16(a + RAISED) + 8u);
    }
}

}  // namespace

// 0609FF62: the task's handler, R4 = the task.
SH2_ENTRY void st183_0609FF62(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609FF62);
    c->r[13] = c->r[4];
    c->r[12] = 0;
    c->r[8] = 48;
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    if (rd16(c->r[13] + ctl::STATE) < 48 &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    c->r[4] = rd16(c->r[14] + act::STATE);
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET);
    const uint32_t state = rd16(c->r[13] + ctl::STATE);
    switch (state) {
    case 0:
    case 1:
        if (c->r[4] == 0) return leave(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609FFDCu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609FFE2u, c->r[14]);
        if (rd16(c->r[13] + ctl::STATE) == 0) {
            wr8(c->r[14] + act::ACTION, 16);
            wr8(c->r[14] + act::MOTION, c->r[11]);
            wr16(c->r[13] + ctl::STATE, 16);
        } else {
            wr8(c->r[14] + act::ACTION, 64);
            wr8(c->r[14] + act::MOTION, c->r[11]);
            wr8(c->r[14] + BYTE_285, c->r[11]);
            wr8(c->r[14] + FREE_BOUNDS, c->r[11]);
            wr16(c->r[13] + ctl::STATE, 18);
        }
        return leave(c);
    case 16:
    case 17:
    case 19:
        if (state == 19 && c->r[4] == 1) {
            const int32_t full = rds16(c->r[14] + act::POINTS_MAX);
            if ((int32_t)rds16(c->r[14] + act::POINTS) < ((full < 0 ? full + 1 : full) >> 1)) {
                wr16(c->r[13] + ctl::STATE, 32);
                return leave(c);
            }
        }
        if (sx(c->r[5]) <= 0) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x060A0036u, c->r[14]);
            wr32(c->r[13] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x060A003Cu);
            wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1u);
        }
        if (rd32(c->r[13] + ctl::TARGET) != 0) {
            if (rd16(c->r[13] + ctl::STATE) == 17) {
                GCALL_ARGS(c, game::F_0606C8B4, 0x060A00CAu, c->r[13]);
            } else {
                GCALL_ARGS(c, game::F_0606C70E, 0x060A00D4u, c->r[13]);
            }
        }
        GCALL_ARGS(c, c->r[9], 0x060A00E2u, c->r[14]);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave(c);
        GCALL_ARGS(c, st183::F_060A0480, 0x060A0100u, c->r[13]);
        c->pr = pop(c);
        c->r[4] = c->r[13];
        pop_saves(c, FIGHT_TAIL);
        GJUMP(c, game::F_0606CBF8);
    case 18: {
        const uint32_t edge_l = rd32(game::CAMERA + cam::EDGE_L);
        if (sx(rd32(c->r[14] + act::X)) < sx(edge_l + 0xFF800000u)) {
            end_task(c);
            return leave(c);
        }
        GCALL_ARGS(c, c->r[9], 0x060A0146u, c->r[14]);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave(c);
        c->r[10] = c->r[0];
        GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X), 0x060A0158u);
        bool close = false;
        if (sx(c->r[0]) < 0xA00000) {
            GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH), 0x060A016Au);
            close = sx(c->r[0]) < 0x300000;
        }
        if (!close && rd8(c->r[14] + act::ACTION) == 64) return leave(c);
        wr8(c->r[14] + act::FACING, sx(rd32(c->r[14] + act::X)) > sx(rd32(c->r[10] + act::X)) ? 1 : 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A0196u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x060A019Cu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 3);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(c->r[14] + BYTE_285, c->r[12]);
        wr16(c->r[13] + ctl::STATE, 17);
        wr8(c->r[14] + FREE_BOUNDS, c->r[12]);
        GCALL_ARGS(c, c->r[9], 0x060A01BEu, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        wr16(c->r[13] + ctl::RETARGET, 256);
        GNEW_TASK(c, 212, 176, 528, game::F_060776F8, 0x060A01D2u, 0x060A01E0u);
        if (c->r[0] == 0) return leave(c);
        c->r[10] = c->r[0];
        GCALL_ARGS(c, game::F_0606CCFC, 0x060A01ECu, c->r[10]);
        GCALL_ARGS(c, game::F_0606CD04, 0x060A01F4u, c->r[10] + act::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, 0x060A01FCu, c->r[10] + act::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, 0x060A0204u, c->r[10] + act::POS);
        const uint32_t o = c->r[10], a = c->r[14];
        wr8(o + act::KIND, 0);
        wr8(o + 91, 60);
        wr16(o + act::MODE_TIMER, 16);
        wr16(o + act::COLOUR, 144);
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) + 0xFFB80000u);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t f : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX})
            wr32(o + f, c->r[12]);
        wr16(o + act::SCALE, 256);
        wr8(o + act::FACING, 0);
        wr16(o + act::DEPTH_BIAS, 4);
        return leave(c);
    }
    case 32: {
        if (rd8(c->r[14] + act::ACTION) == 16) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x060A0272u, c->r[14]);
            GCALL_ARGS(c, game::F_0606C612, 0x060A0278u, c->r[14]);
            wr8(c->r[14] + act::ACTION, 65);
            wr8(c->r[14] + act::MOTION, c->r[11]);
            wr8(c->r[14] + FREE_BOUNDS, c->r[11]);
            wr32(c->r[14] + act::VX, 0x30000);
        }
        const int32_t x = sx(rd32(c->r[14] + act::X));
        if (x > sx(rd32(game::CAMERA + cam::EDGE_R) + 0x800000u) ||
            x < sx(rd32(game::CAMERA + cam::EDGE_L) + 0xFF800000u)) {
            end_task(c);
            return leave(c);
        }
        GCALL_ARGS(c, c->r[9], 0x060A02C6u, c->r[14]);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave(c);
        if (rd8(c->r[14] + act::ACTION) != 65) return leave(c);
        c->r[10] = c->r[0];
        GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH), 0x060A02DEu);
        if (sx(c->r[0]) >= 0x300000) return leave(c);
        GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X), 0x060A02EEu);
        if (sx(c->r[0]) >= 0x800000) return leave(c);
        wr8(c->r[14] + act::FACING, sx(rd32(c->r[14] + act::X)) > sx(rd32(c->r[10] + act::X)) ? 0 : 1);
        return leave(c);
    }
    case 48: wr16(c->r[13] + ctl::STATE, 49); return tail_to(c, k0::F_060093FA);
    case 49: return tail_to(c, k0::F_060093FA);
    default: return leave(c);
    }
}

// 060A0104: R4 = the control record; R8 to R14 popped, then on to GAME.BIN's 0606CBF8 with R4.
SH2_ENTRY void st183_060A0104(sh2_ctx *c) {
    pop_saves(c, FIGHT_TAIL);
    GJUMP(c, game::F_0606CBF8);
}
