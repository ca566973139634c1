// Kind D's computer control, the control task's head: the actor-gone test, the pause test and the pad
// clear, then the states (0 and 1 start the actor standing or waiting, 16, 17 and 19 fight through
// GAME.BIN's input steps, 18 waits for an opponent near and approaches it, 32 flees off the screen, 48 and
// 49 free the record). The stretches that finish some states lie in s_control_task.cpp.
//
// Registers: R8 = 48, R9 = the nearest-opponent service, R10 = the actor table, R11 = 1, R12 = 0, R13 =
// the control record, R14 = the actor.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_unit.h"

void st122_060A55C0(sh2_ctx *c);
void st122_control_approach(sh2_ctx *c);
void st122_control_flee(sh2_ctx *c);

// 060A53EE: the award of table entry 2 on a removal (unless T), then the frame popped.
SH2_SAME(0x060A53EE, st062_0609BFF4)

namespace {

constexpr uint32_t FOLLOW_OFF = 280, CPU_FLAG = 285;

const sh2_saves &S = st122::SAVES_060A520E;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The fight step's end: +16 the nearest opponent; with one, the close-range input and the guard reaction
// as the tail jump.
void fight_end(sh2_ctx *c, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], ret);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, st122::F_060A572C, ret + 0x0Cu, c->r[13]);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

// The fight step with the input routine `input` (the retarget at timer 0 first).
void fight(sh2_ctx *c, uint32_t input, uint32_t ret) {
    if ((int32_t)c->r[5] > 0) {
        wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, ret, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, ret + 0x08u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, input, ret + 0x14u, c->r[13]);
    fight_end(c, ret + 0x1Cu);
}

// The actor's removal: state 48, its task ended, +254 of table entry 1 raised by 8 (when there is one).
void remove_actor(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + tsk::STATE, 2);
    const uint32_t p = rd32(c->r[10] + 4);
    if (p != 0) wr16(p + 254, rd16(p + 254) + 8u);
}

// The states, the pad words already handled.
void states(sh2_ctx *c) {
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[4] = rd16(c->r[14] + tsk::STATE);
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET);
    c->r[11] = 1;
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
    case 1: {
        if (c->r[4] == 0) return leave(c);
        const bool w = rd16(c->r[13] + ctl::STATE) == 1;
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, w ? 0x060A52C2u : 0x060A5290u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, w ? 0x060A52CAu : 0x060A5298u);
        wr8(c->r[14] + act::ACTION, w ? 64 : 16);
        wr8(c->r[14] + act::MOTION, c->r[11]);
        if (w) {
            wr8(c->r[14] + CPU_FLAG, c->r[11]);
            wr8(c->r[14] + FOLLOW_OFF, c->r[11]);
        }
        wr16(c->r[13] + ctl::STATE, w ? 18 : 16);
        return leave(c);
    }
    case 16: return fight(c, game::F_0606C70E, 0x060A52F8u);
    case 17: return fight(c, game::F_0606C8B4, 0x060A532Eu);
    case 18: {
        const uint32_t cam = game::CAMERA;
        if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(cam + cam::EDGE_L) + 0xFF800000u)) {
            remove_actor(c);
            c->t = rd32(c->r[10] + 8) == 0;
            GJUMP(c, st122::F_060A53EE);
            return;
        }
        c->r[4] = c->r[14];
        GCALL(c, c->r[9], 0x060A5396u);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave(c);
        c->r[10] = c->r[0];
        GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X), 0x060A53AAu);
        if ((int32_t)c->r[0] < 0x00A00000) {
            GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH), 0x060A53BCu);
            if ((int32_t)c->r[0] < 0x00300000) return st122_control_approach(c);
        }
        GJUMP(c, st122::F_060A5466);
        return;
    }
    case 19: {
        const int32_t half = (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2;
        if (c->r[4] == 1 && (int32_t)rds16(c->r[14] + act::POINTS) < half) {
            wr16(c->r[13] + ctl::STATE, 32);
            return leave(c);
        }
        if ((int32_t)c->r[5] > 0) {
            wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1u);
            if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x060A5446u, c->r[13]);
            return fight_end(c, 0x060A5450u);
        }
        GCALL_ARGS(c, game::F_0606ECF2, st122::F_060A55C0, c->r[14]);
        return st122_060A55C0(c);
    }
    case 32: {
        if (rd8(c->r[14] + act::ACTION) == 16) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C5F0, 0x060A5606u);
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C612, 0x060A560Eu);
            wr8(c->r[14] + act::ACTION, 65);
            c->r[0] = act::MOTION;
            c->r[3] = 0x00030000u;
            GJUMP(c, st122::F_060A5622);
            return;
        }
        return st122_control_flee(c);
    }
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave(c);
    }
}

// From the pause test on (T = the kernel's event byte is 0).
void from_pause(sh2_ctx *c) {
    if (!c->t) return leave(c);
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
    states(c);
}

}  // namespace

// 060A520E: the control task of record R4.
SH2_ENTRY void st122_060A520E(sh2_ctx *c) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[8] = 48;
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[13] + ctl::STATE) < c->r[8] &&
        (rd16(c->r[14] + tsk::STATE) >= 2 || rd16(c->r[14] + tsk::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        return states(c);
    }
    c->t = rd8(k0::STORY_EVENT) == 0;
    from_pause(c);
}
// 060A524A: the task from its pause test on, T = the kernel's event byte is 0.
SH2_ENTRY void st122_060A524A(sh2_ctx *c) {
    from_pause(c);
}
