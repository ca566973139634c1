// What kinds 060CC7E4 and 060CD080 build the same way, each copy at its own addresses.
// - The action starters: R14 and PR saved (a starter entered past its push of R14 pushes only PR), R14 =
//   the object; the carried speed captured first where the move keeps the momentum (0606D726), the
//   action reset (0606D6E8), the speed clear (0606D70A) where the move asks (return points 8 bytes
//   apart); then the action, the motion mode, the stance byte, the move's own fields in a fixed order
//   (+278, the height onto the ground, the x and y speeds, the y acceleration, +212 = 0, the gauge
//   word lowered). Every field not listed keeps its value. A starter ends by returning, or with its
//   frame popped by a jump to the facing from the held pad (0606D766, R4 = the object).
// - The controller task of the computer player (R14 = the record, R13 = its object, R12 = 0): the end
//   test of the object (which skips the pause test and the pad clearing), the pause test, the pads
//   cleared; state 0 waits for the object and stands it (action 16, mode 2, no speed); state 16 picks
//   a random target when the countdown has run out (a new countdown of random AND 0x4FF), steers
//   toward it, finds the nearest opponent and hands the record to the kind's decision; 48 and 49 free
//   the record in the same call.
// Internal to each unit that includes it.
#pragma once
#include <stdint.h>

#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t K24_NONE = 0xA5A5A5A5u;  // a field the starter does not write

struct kinds_c4444_start {
    uint32_t ret;  // the first call's return point (canonical); each later call 8 bytes on
    uint8_t action, motion, crouch;
    bool keep;            // the carried speed captured before the reset
    bool clear;           // the speed clear after the reset
    bool jumps;           // +278 = 0
    bool floor;           // the height onto the ground (+128 = +120)
    uint32_t vx, vy, ay;  // K24_NONE: not written
    bool carry;           // +212 = 0
    uint16_t cost;        // lowered from the gauge word +246 without a test (0: not touched)
    bool facing;          // ends at the facing from the held pad
};

// The starter `k` with `pushed` of its saves already on the stack, R4 = the object.
inline void kinds_c4444_starter(sh2_ctx *c, const sh2_reloc *m, const kinds_c4444_start &k, int pushed = 0) {
    push_saves(c, vs::SAVES_06085142, pushed);
    uint32_t ret = k.ret;
    c->r[14] = c->r[4];
    if (k.keep) {
        GCALL(c, img(m, vs::F_0606D726), img(m, ret));
        c->r[4] = c->r[14];
        ret += 8;
    }
    GCALL(c, img(m, vs::F_0606D6E8), img(m, ret));
    if (k.clear) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, ret + 8));
    }
    b8(c, act::ACTION, k.action);
    c->r[2] = k.motion;
    b8(c, act::MOTION, c->r[2]);
    c->r[2] = k.crouch;
    b8(c, act::CROUCH, c->r[2]);
    if (k.jumps) b8(c, act::AIR_JUMPS, 0);
    if (k.floor) {
        c->r[3] = rd32(c->r[14] + act::FLOOR);
        l32(c, act::HEIGHT, c->r[3]);
    }
    if (k.vx != K24_NONE) l32(c, act::VX, k.vx);
    if (k.vy != K24_NONE) l32(c, act::VHEIGHT, k.vy);
    if (k.ay != K24_NONE) {
        c->r[2] = k.ay;
        l32(c, act::AHEIGHT, c->r[2]);
    }
    if (k.carry) l32(c, act::CARRY, 0);
    if (k.cost) {
        c->r[0] = act::GAUGE;
        c->r[1] = rd16(c->r[14] + c->r[0]) - k.cost;
        wr16(c->r[14] + c->r[0], c->r[1]);
    }
    if (!k.facing) return leave(c);
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_06085142);
    GJUMP(c, img(m, vs::F_0606D766));
}

struct kinds_c4444_cpu {
    uint32_t reset, pick, random, steer, nearest;  // return points (canonical)
    uint32_t decide;                               // the kind's decision (canonical)
    uint32_t decide_ret;  // 0: the decision is a jump; else its return point, then the guard input by a jump
};

inline void kinds_c4444_cpu_leave(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_060CCD3A);
    RTS(c);
}

inline void kinds_c4444_controller(sh2_ctx *c, const sh2_reloc *m, const kinds_c4444_cpu &k) {
    push_saves(c, vs::SAVES_060CCD3A);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return kinds_c4444_cpu_leave(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return kinds_c4444_cpu_leave(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, k.reset));
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return kinds_c4444_cpu_leave(c);
    case 16:
        c->r[0] = (uint32_t)rds16(c->r[14] + ctl::RETARGET);
        if ((int32_t)c->r[0] > 0) {
            wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
        } else {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606FDEA), img(m, k.pick));
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, k.random));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D806), img(m, k.steer));
        }
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FB20), img(m, k.nearest));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return kinds_c4444_cpu_leave(c);
        c->r[4] = c->r[14];
        if (k.decide_ret == 0) {
            pop_saves(c, vs::SAVES_060CCD3A);
            GJUMP(c, img(m, k.decide));
        }
        GCALL(c, img(m, k.decide), img(m, k.decide_ret));
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_060CCD3A);
        GJUMP(c, img(m, vs::F_0606DCF0));
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_060CCD3A);
        GJUMP(c, k0::F_060093FA);
    default: return kinds_c4444_cpu_leave(c);
    }
}

// The distance tests of the decisions.
inline bool kinds_c4444_grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool kinds_c4444_airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

}  // namespace
