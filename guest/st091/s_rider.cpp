// The rider kind: an actor that flies under the pad (motion mode 26), homes in on a downed actor of
// another side (mode 27), takes it over as its host and rides it (mode 28) until the host's points run
// out. Its set-up, its three action starters, the check routine and the motion-mode dispatch, the
// flight, the target search, the homing with its capture and the riding with its release.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// Three routine slots of the stage data that answer R0 = 0 at once.
SH2_SAME(0x0609D292, m_0krnl_06016810)
SH2_SAME(0x0609D296, m_0krnl_06016810)
SH2_SAME(0x0609D29A, m_0krnl_06016810)
// The reaction step: the stun words at 9999, then GAME.BIN's knock-back for the pending reaction.
SH2_SAME(0x0609D36C, st031_0609CAE0)

namespace {

constexpr uint32_t HOST = 12;     // u32 the actor being ridden
constexpr uint32_t RIDING = 286;  // u8 0 while riding, 1 once the ride has ended
constexpr uint32_t FLAG_BITS = 0x1800u;
constexpr uint32_t HOMING_STEP = 0x00008000u;  // 0.5 per frame on each axis

constexpr uint32_t STEP_DOWN = 0xFFFFC000u;  // -0.25 per frame
constexpr uint32_t STEP_UP = 0x00004000u;
constexpr int32_t FLY_LIMIT = 0x00040000;     // 4.0 either way
constexpr uint32_t WHOLE = 0xFFFF0000u;       // a speed's whole part
constexpr uint32_t CEILING = 0xFE800000u;     // the highest height (-24.0)
constexpr uint32_t NEAR_DEPTH = 0xFF000000u;  // depth bounds: -16.0 ..
constexpr uint32_t FAR_DEPTH = 0x04000000u;   // .. 64.0
constexpr int32_t SLOW = 0x00010000;          // |X speed| above 1.0: moving
constexpr int32_t FAST = 0x00030000;          // |X speed| above 3.0: fast

constexpr int32_t FAR_OFF = 0x02800000;     // 640.0: the search's first best distance per axis
constexpr int32_t HOME_LIMIT = 0x00060000;  // 6.0 either way
constexpr int32_t REACH = 0x00100000;       // 16.0: captured when nearer on every axis
constexpr uint8_t DOWNED = 114;             // the action of a capturable actor
constexpr uint8_t NO_SIDE = 255;
constexpr uint8_t RIDDEN_KIND = 36, RIDDEN_PART = 37;  // the host and its part while ridden
constexpr uint8_t FREED_KIND = 17, FREED_PART = 18;    // and after the ride
constexpr uint32_t CAPTURE_TASK = 19, RELEASE_TASK = 8;

}  // namespace

// 0609CB78: set-up of the rider R4: its parameter block, scale 1.0, and bits 0x1800 in both flag words.
SH2_ENTRY void st091_0609CB78(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::PARAMS, game::RIDER_PARAMS);
    wr16(a + act::SCALE, 0x0100);
    wr16(a + act::COLOUR, rd16(a + act::COLOUR) | FLAG_BITS);
    wr16(a + act::BASE_COLOUR, rd16(a + act::BASE_COLOUR) | FLAG_BITS);
    RTS(c);
}

// 0609CB98: flight of the rider R4: action 16 in mode 26, the X and height speeds and the height step
// cleared. The speeds are not cleared as a whole, so the depth speed carries into the flight.
SH2_ENTRY void st091_0609CB98(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609CB98);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609CBA2u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 16);
    wr8(a + act::MOTION, 26);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0);
    wr32(a + act::VHEIGHT, 0);
    wr32(a + act::AHEIGHT, 0);
    pop_saves(c, st091::SAVES_0609CB98);
    RTS(c);
}

// 0609CBC8: homing of the rider R4: action 160 in mode 27 from rest, steering steps of 0.5 per axis.
SH2_ENTRY void st091_0609CBC8(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609CB98);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609CBD2u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609CBD8u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 160);
    wr8(a + act::MOTION, 27);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::MOTION_WORD, HOMING_STEP);
    wr32(a + act::AHEIGHT, HOMING_STEP);
    wr32(a + act::AX, HOMING_STEP);
    pop_saves(c, st091::SAVES_0609CB98);
    RTS(c);
}

// 0609CBFE: riding of the rider R4: action 0 in mode 28 from rest.
SH2_ENTRY void st091_0609CBFE(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609CB98);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609CC08u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609CC0Eu);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 0);
    wr8(a + act::MOTION, 28);
    wr8(a + act::CROUCH, 0);
    pop_saves(c, st091::SAVES_0609CB98);
    RTS(c);
}

namespace {

enum flight_entry : uint32_t {
    // 0609CC40: motion mode 26 of the rider R4, the pad-steered flight.
    FL_TOP = 0x0609CC40u,
    // 0609CCB0: the flight with the down bit found held (R0 = 140, R3 = 4.0, R4 / R5 the steps).
    FL_DOWN_HELD = 0x0609CCB0u,
    // 0609CDD6: the flight from the facing on: facing, integration and the box.
    FL_FACING = 0x0609CDD6u,
};

// One held direction `bit` of R14's speed at `off`: a step of `step` while the speed has not reached
// the limit that way (strict).
inline void steer(sh2_ctx *c, uint32_t bit, uint32_t off, bool down, uint32_t step) {
    const uint32_t a = c->r[14];
    if ((rd16(a + act::HELD) & bit) == 0) return;
    const int32_t v = (int32_t)rd32(a + off);
    if (down ? v > -FLY_LIMIT : v < FLY_LIMIT) wr32(a + off, (uint32_t)v + step);
}

// The damping of R14's speed at `off` when none of the axis' bits `bits` is held: a step toward 0 (up
// from 0 and below), then 0 (R13) once its whole part (R6) is 0.
inline void damp(sh2_ctx *c, uint32_t bits, uint32_t off) {
    const uint32_t a = c->r[14];
    if ((rd16(a + act::HELD) & bits) != 0) return;
    uint32_t v = rd32(a + off);
    v += (int32_t)v > 0 ? c->r[4] : c->r[5];
    if ((v & c->r[6]) == 0) v = c->r[13];
    wr32(a + off, v);
}

}  // namespace

// Motion mode 26 of the rider R14: the held pad word steers the three speeds by R4 / R5 (-0.25 / 0.25)
// up to 4.0 either way, released axes are damped to rest, the action follows the X speed, and the
// rider moves inside its box: no higher than -24.0, depth -16.0 to 64.0, never below its floor.
SH2_INNER(st091_flight, 0x0609CC40u, 0x0609CCB0u, 0x0609CDD6u)
void st091_flight(sh2_ctx *c, uint32_t from) {
    uint32_t a;
    if (from == FL_FACING) goto facing;
    if (from == FL_DOWN_HELD) goto down_held;
    push_saves(c, st091::SAVES_0609CC40);
    c->r[14] = c->r[4];
    c->r[4] = STEP_DOWN;
    c->r[5] = STEP_UP;
    steer(c, 0x0040u, act::VX, true, c->r[4]);
    steer(c, 0x0080u, act::VX, false, c->r[5]);
    steer(c, 0x0010u, act::VHEIGHT, true, c->r[4]);
    if ((rd16(c->r[14] + act::HELD) & 0x0020u) == 0) goto depth;
    c->r[0] = act::VHEIGHT;
    c->r[3] = (uint32_t)FLY_LIMIT;
down_held:
    a = c->r[14];
    if ((int32_t)rd32(a + c->r[0]) < (int32_t)c->r[3]) wr32(a + c->r[0], rd32(a + c->r[0]) + c->r[5]);
depth:
    steer(c, 0x0002u, act::VDEPTH, true, c->r[4]);
    steer(c, 0x2000u, act::VDEPTH, false, c->r[5]);
    c->r[13] = 0;
    c->r[6] = WHOLE;
    damp(c, 0x00C0u, act::VX);
    damp(c, 0x0030u, act::VHEIGHT);
    damp(c, 0x2002u, act::VDEPTH);
    wr8(c->r[14] + act::ACTION, 16);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609CDA6u, rd32(c->r[14] + act::VX));
    if ((int32_t)c->r[0] > SLOW) wr8(c->r[14] + act::ACTION, 22);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609CDBEu, rd32(c->r[14] + act::VX));
    if ((int32_t)c->r[0] > FAST) wr8(c->r[14] + act::ACTION, 23);
facing:
    a = c->r[14];
    wr8(a + act::FACING, (int32_t)rd32(a + act::VX) < 0 ? 1 : 0);
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)CEILING) wr32(a + act::HEIGHT, CEILING);
    if ((int32_t)rd32(a + act::DEPTH) < (int32_t)NEAR_DEPTH) wr32(a + act::DEPTH, NEAR_DEPTH);
    if ((int32_t)rd32(a + act::DEPTH) > (int32_t)FAR_DEPTH) wr32(a + act::DEPTH, FAR_DEPTH);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR))
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    pop_saves(c, st091::SAVES_0609CC40);
    RTS(c);
}

namespace {

inline int32_t distance(uint32_t p, uint32_t q) {
    const int32_t d = (int32_t)(p - q);
    return d < 0 ? (int32_t)(0u - (uint32_t)d) : d;
}

// The search of R13 (the searcher) over the actor table from index R5: the nearest actor, by the sum
// of its distances on the three axes, that lies in action 114, whose parameter block starts with 17 or
// 36 and whose side is neither the searcher's nor 255. R0 = that actor or 0.
void search(sh2_ctx *c) {
    const uint32_t me = c->r[13];
    uint32_t best = 0;
    int32_t bx = FAR_OFF, by = FAR_OFF, bz = FAR_OFF;
    for (uint32_t i = c->r[5]; i < 32; i++) {
        const uint32_t e = rd32(k0::STORY_ACTORS + 4 * i);
        if (e == 0) continue;
        const uint8_t side = rd8(e + act::SAVED_SIDE);
        if (side == rd8(me + act::SAVED_SIDE) || side == NO_SIDE) continue;
        const uint32_t kind = rd32(rd32(e + act::PARAMS));
        if (kind != FREED_KIND && kind != RIDDEN_KIND) continue;
        if (rd8(e + act::ACTION) != DOWNED) continue;
        const int32_t dx = distance(rd32(me + act::X), rd32(e + act::X));
        const int32_t dy = distance(rd32(me + act::HEIGHT), rd32(e + act::HEIGHT));
        const int32_t dz = distance(rd32(me + act::DEPTH), rd32(e + act::DEPTH));
        const int32_t sum = (int32_t)((uint32_t)dx + (uint32_t)dy + (uint32_t)dz);
        const int32_t bsum = (int32_t)((uint32_t)bx + (uint32_t)by + (uint32_t)bz);
        if (sum < bsum) {
            best = e;
            bx = dx;
            by = dy;
            bz = dz;
        }
    }
    // The best distances live in the locals.
    wr32(c->r[15] + 0, (uint32_t)bx);
    wr32(c->r[15] + 4, (uint32_t)by);
    wr32(c->r[15] + 8, (uint32_t)bz);
    wr32(c->r[15] + 12, best);
    wr32(c->r[15] + 16, me);
    c->r[0] = best;
    c->r[15] += 20;
    pop_saves(c, st091::SAVES_0609CE6A);
    RTS(c);
}

}  // namespace

// 0609CE6A: R0 = the actor the rider R4 can capture nearest to it, or 0.
SH2_ENTRY void st091_0609CE6A(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609CE6A);
    c->r[15] -= 20;
    c->r[13] = c->r[4];
    c->r[5] = 0;
    search(c);
}
// 0609CE74: the search's loop from R5 (the frame and its locals in place, R13 the searcher).
SH2_ENTRY void st091_0609CE74(sh2_ctx *c) {
    search(c);
}

// 0609CF64: motion mode 27 of the rider R4: toward the nearest capturable actor with speeds bounded at
// 6.0, flight again when there is none; within 16.0 on every axis it captures it: the rider takes its
// side and rides it, the host becomes type 36 (its part 37) with a quarter of its maximum points, its
// sub-task is replaced by stage sub-task 19, and both are set up anew.
SH2_ENTRY void st091_0609CF64(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609CF64);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    GCALL(c, st091::F_0609CE6A, 0x0609CF70u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        c->r[4] = c->r[14];
        c->r[15] += 8;
        pop_saves(c, st091::SAVES_0609CF64);
        GJUMP(c, st091::F_0609CB98);
    }
    {
        const uint32_t r = c->r[14], t = c->r[13];
        const int32_t dx = distance(rd32(r + act::X), rd32(t + act::X));
        const int32_t dy = distance(rd32(r + act::HEIGHT), rd32(t + act::HEIGHT));
        const int32_t dz = distance(rd32(r + act::DEPTH), rd32(t + act::DEPTH));
        wr32(c->r[15] + 0, (uint32_t)dx);
        wr32(c->r[15] + 4, (uint32_t)dy);
        c->r[12] = (uint32_t)dz;
        if (dx < REACH && dy < REACH && dz < REACH) goto capture;
        wr32(r + act::X, rd32(r + act::X) + rd32(r + act::VX));
        wr32(r + act::HEIGHT, rd32(r + act::HEIGHT) + rd32(r + act::VHEIGHT));
        wr32(r + act::DEPTH, rd32(r + act::DEPTH) + rd32(r + act::VDEPTH));
        static constexpr uint32_t axes[3][3] = {{act::X, act::VX, act::AX},
                                                {act::HEIGHT, act::VHEIGHT, act::AHEIGHT},
                                                {act::DEPTH, act::VDEPTH, act::MOTION_WORD}};
        for (const auto &ax : axes) {
            const int32_t v = (int32_t)rd32(r + ax[1]);
            const uint32_t step = rd32(r + ax[2]);
            if ((int32_t)rd32(r + ax[0]) < (int32_t)rd32(t + ax[0])) {
                if (v < HOME_LIMIT) wr32(r + ax[1], (uint32_t)v + step);
            } else if (v > -HOME_LIMIT) {
                wr32(r + ax[1], (uint32_t)v - step);
            }
        }
        wr8(r + act::FACING, (int32_t)rd32(r + act::VX) <= 0 ? 1 : 0);
        wr8(r + act::ACTION, 160);
    }
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D0A4u, rd32(c->r[14] + act::VX));
    if ((int32_t)c->r[0] > SLOW) wr8(c->r[14] + act::ACTION, 161);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D0BCu, rd32(c->r[14] + act::VX));
    if ((int32_t)c->r[0] > FAST) wr8(c->r[14] + act::ACTION, 162);
    c->r[15] += 8;
    pop_saves(c, st091::SAVES_0609CF64);
    RTS(c);

capture:
    wr8(c->r[14] + RIDING, 0);
    wr32(c->r[14] + HOST, c->r[13]);
    wr8(c->r[14] + act::SIDE, rd8(c->r[13] + act::SIDE));
    wr16(c->r[13] + act::COLOUR, rd16(c->r[13] + act::BASE_COLOUR));
    GCALL_ARGS(c, game::F_0606C078, 0x0609D0F2u, c->r[13]);
    c->r[11] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[13] + act::SLOT));
    if (c->r[11] != 0) {
        GCALL_ARGS(c, k0::F_060093FA, 0x0609D10Cu, c->r[11]);
        GCALL_ARGS(c, game::F_06061C5E, 0x0609D116u, c->r[13], CAPTURE_TASK);
    }
    GCALL_ARGS(c, k0::F_06005D28, 0x0609D12Au, c->r[13] + act::DRAW);
    wr8(c->r[13] + act::KIND, RIDDEN_KIND);
    wr16(c->r[13] + act::STATE, 0);
    wr16(c->r[13] + act::POINTS, (uint16_t)(int16_t)((int32_t)rds16(c->r[13] + act::POINTS_MAX) / 4));
    c->r[12] = rd32(c->r[13] + act::PART2);
    // Without a linked part (+432 = 0) its pattern slots are not released: the release would free the
    // slot chain that the bytes at the zero address name. The part's stores land there as the guest
    // makes them (in ROM).
    if (c->r[12] != 0) GCALL_ARGS(c, k0::F_06005D28, 0x0609D14Au, c->r[12] + act::DRAW);
    wr8(c->r[12] + act::KIND, RIDDEN_PART);
    wr16(c->r[12] + act::STATE, 0);
    c->r[4] = c->r[14];
    c->r[15] += 8;
    pop_saves(c, st091::SAVES_0609CF64);
    GJUMP(c, st091::F_0609CBFE);
}

namespace {

enum ride_entry : uint32_t {
    // 0609D1D0: motion mode 28 of the rider R4, the ride on its host.
    RD_TOP = 0x0609D1D0u,
    // 0609D1E8: the ride from the depth copy (R13 the rider, R14 the host, R0 = 132).
    RD_DEPTH = 0x0609D1E8u,
    // 0609D24C: the release's last writes on the host's part R14 (R0 = 186, R2 = 18, R4 the rider).
    RD_PART = 0x0609D24Cu,
};

}  // namespace

// Motion mode 28 of the rider R13 on its host R14: the rider sits on the host's position; once the
// host's points are below 0 the ride ends: the host gets stage sub-task 8 for its own, goes back to
// type 17 (its part 18), both set up anew, and the rider has its own side back and flies.
SH2_INNER(st091_ride, 0x0609D1D0u, 0x0609D1E8u, 0x0609D24Cu)
void st091_ride(sh2_ctx *c, uint32_t from) {
    if (from == RD_PART) goto part;
    if (from == RD_DEPTH) goto depth;
    push_saves(c, st091::SAVES_0609D1D0);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + HOST);
    wr32(c->r[13] + act::X, rd32(c->r[14] + act::X));
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    c->r[0] = act::DEPTH;
depth:
    wr32(c->r[13] + c->r[0], rd32(c->r[14] + c->r[0]));
    if ((int32_t)rds16(c->r[14] + act::POINTS) >= 0) {
        pop_saves(c, st091::SAVES_0609D1D0);
        RTS(c);
        return;
    }
    wr8(c->r[13] + RIDING, 1);
    c->r[4] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
    if (c->r[4] != 0) {
        GCALL(c, k0::F_060093FA, 0x0609D20Au);
        GCALL_ARGS(c, game::F_06061C5E, 0x0609D214u, c->r[14], RELEASE_TASK);
    }
    GCALL_ARGS(c, k0::F_06005D28, 0x0609D222u, c->r[14] + act::DRAW);
    wr8(c->r[13] + act::SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::BASE_COLOUR));
    wr8(c->r[14] + act::KIND, FREED_KIND);
    wr16(c->r[14] + act::STATE, 0);
    c->r[14] = rd32(c->r[14] + act::PART2);
    // Without a linked part nothing is released through the zero link (as at the capture).
    if (c->r[14] != 0) GCALL_ARGS(c, k0::F_06005D28, 0x0609D244u, c->r[14] + act::DRAW);
    c->r[0] = act::KIND;
    c->r[2] = FREED_PART;
    c->r[4] = c->r[13];
part:
    wr8(c->r[14] + c->r[0], (uint8_t)c->r[2]);
    wr16(c->r[14] + act::STATE, 0);
    pop_saves(c, st091::SAVES_0609D1D0);
    GJUMP(c, st091::F_0609CB98);
}

// 0609D262: back to flight unless the rider R4 already flies.
SH2_ENTRY void st091_0609D262(sh2_ctx *c) {
    if (rd8(c->r[4] + act::MOTION) != 26) GJUMP(c, st091::F_0609CB98);
    RTS(c);
}

// 0609D274: R0 = 1 when the newly pressed homing button of the rider R4 has started its homing, else 0.
SH2_ENTRY void st091_0609D274(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609D274);
    if ((rd16(c->r[4] + act::PRESSED) & 0x0004u) != 0) {
        GCALL(c, st091::F_0609CBC8, 0x0609D282u);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st091::SAVES_0609D274);
    RTS(c);
}

// 0609D29E: the check routine of the rider R4: nothing while a reaction is pending; flight again by
// check bit 0x01, the homing button by bit 0x02.
SH2_ENTRY void st091_0609D29E(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609CB98);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0 && rd8(c->r[14] + act::MOTION) != 26)
        GCALL_ARGS(c, st091::F_0609CB98, 0x0609D2E2u, c->r[14]);
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) GCALL_ARGS(c, st091::F_0609D274, 0x0609D2F8u, c->r[14]);
done:
    pop_saves(c, st091::SAVES_0609CB98);
    RTS(c);
}

// 0609D310: the motion routine of the rider R4: its own modes 26 to 28, GAME.BIN's step for the others,
// then the checks once more when the re-run flag is 1.
SH2_ENTRY void st091_0609D310(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609CB98);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st091::F_0609CC40, 0x0609D32Eu); break;
    case 27: GCALL(c, st091::F_0609CF64, 0x0609D336u); break;
    case 28: GCALL(c, st091::F_0609D1D0, 0x0609D33Eu); break;
    default: GCALL(c, game::F_0606943C, 0x0609D346u); break;
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st091::F_0609D29E, 0x0609D354u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st091::SAVES_0609CB98);
    RTS(c);
}
