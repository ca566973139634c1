// The special kind's motion case 16, the flight on the pad: the held pad word steers the three speeds
// in steps of 0.375 up to 6.0 either way, the speeds of the axes without input are braked to rest, the
// actor moves inside its height and depth bounds and lands on its floor; in the air it hovers still or
// on the move, and two commands and two new buttons start its air moves.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEP_DOWN = 0xFFFFA000u;  // -0.375 per frame
constexpr uint32_t STEP_UP = 0x00006000u;
constexpr int32_t LIMIT = 0x00060000;                         // 6.0 either way
constexpr uint32_t WHOLE = 0xFFFF0000u;                       // a speed's whole part
constexpr uint32_t CEILING = 0xFE800000u;                     // the highest height (-384.0)
constexpr uint32_t NEAR_DEPTH = 0xFF000000u;                  // depth bounds: -256.0 ..
constexpr uint32_t FAR_DEPTH = 0x04000000u;                   // .. 1024.0
constexpr uint32_t SLOT12_DONE = act::COMMANDS + 4 * 12 + 2;  // completed bytes of command slots 12, 13
constexpr uint32_t SLOT13_DONE = act::COMMANDS + 4 * 13 + 2;

void flight_return(sh2_ctx *c) {
    pop_saves(c, st082::SAVES_060A06A4);
    RTS(c);
}

// One step of the held direction `bit` of R14's speed at `off`: toward `down` (R4) or up (R5) while the
// speed has not passed the limit that way.
inline bool steer(sh2_ctx *c, uint32_t bit, uint32_t off, bool down) {
    const uint32_t a = c->r[14];
    if ((rd16(a + act::HELD) & bit) == 0) return false;
    const int32_t v = (int32_t)rd32(a + off);
    if (down ? v <= -LIMIT : v >= LIMIT) return false;
    wr32(a + off, (uint32_t)v + (down ? c->r[4] : c->r[5]));
    return true;
}

// The brake of R14's speed at `off` when neither of the axis' bits `bits` of the held word (R14 + R0)
// is held: a step toward 0 (up from 0 and below), then 0 once its whole part is 0 (R6 = the mask).
inline void brake(sh2_ctx *c, uint32_t bits, uint32_t off) {
    const uint32_t a = c->r[14];
    if ((rd16(a + c->r[0]) & bits) != 0) return;
    uint32_t v = rd32(a + off);
    v += (int32_t)v <= 0 ? c->r[5] : c->r[4];
    if ((v & c->r[6]) == 0) v = c->r[13];
    wr32(a + off, v);
}

// From the brakes on (R14 the actor, R0 = 418, R4/R5 the steps, R12 = 1, R13 = 0; the frame pushed).
void flight_rest(sh2_ctx *c) {
    uint32_t a;
    c->r[6] = WHOLE;
    brake(c, 0x00C0u, act::VX);
    brake(c, 0x0030u, act::VHEIGHT);
    brake(c, 0x8800u, act::VDEPTH);
    a = c->r[14];
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)CEILING) wr32(a + act::HEIGHT, CEILING);
    if ((int32_t)rd32(a + act::DEPTH) < (int32_t)NEAR_DEPTH) wr32(a + act::DEPTH, NEAR_DEPTH);
    if ((int32_t)rd32(a + act::DEPTH) > (int32_t)FAR_DEPTH) wr32(a + act::DEPTH, FAR_DEPTH);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        c->r[4] = a;
        pop_saves(c, st082::SAVES_060A06A4);
        GJUMP(c, game::F_0606ACC0);
    }
    GCALL_ARGS(c, k0::F_0601BBBC, 0x060A08C8u, rd32(c->r[14] + act::VX));
    if (c->r[0] != 0) {
        if (rd8(c->r[14] + act::ACTION) == 53) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x060A08D8u, c->r[14]);
            wr8(c->r[14] + act::ACTION, 54);
        }
    } else if (rd8(c->r[14] + act::ACTION) == 54) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A08EEu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 53);
    }
    if ((rd16(c->r[14] + act::CHANGED) & 0x1000u) != 0) {
        if (rd8(c->r[14] + SLOT12_DONE) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, st082::F_0609F10E, 0x060A0920u, c->r[14]);
            wr8(c->r[14] + SLOT12_DONE, c->r[13]);
            return flight_return(c);
        }
        if (rd8(c->r[14] + SLOT13_DONE) == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            GCALL_ARGS(c, st082::F_0609F10E, 0x060A0936u, c->r[14]);
            wr8(c->r[14] + SLOT13_DONE, c->r[13]);
            return flight_return(c);
        }
    }
    const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
    c->r[4] = c->r[14];
    if ((pressed & c->r[12]) != 0) {
        pop_saves(c, st082::SAVES_060A06A4);
        GJUMP(c, st082::F_0609EEFA);
    }
    if ((pressed & 0x0004u) != 0) {
        pop_saves(c, st082::SAVES_060A06A4);
        GJUMP(c, st082::F_0609EEC0);
    }
    flight_return(c);
}

}  // namespace

// 060A06A4: case 16, the flight of actor R4 (held 0x0020 only while a scripted event runs): the held
// directions steer the speeds (the facing follows the horizontal keys), then on in 060A075C.
SH2_ENTRY void st082_060A06A4(sh2_ctx *c) {
    push_saves(c, st082::SAVES_060A06A4);
    c->r[14] = c->r[4];
    if (rd8(k0::STORY_EVENT) != 0) wr16(c->r[14] + act::HELD, 0x0020);
    c->r[12] = 1;
    c->r[13] = 0;
    c->r[4] = STEP_DOWN;
    c->r[5] = STEP_UP;
    c->r[6] = 0x0020;
    if (steer(c, 0x0040u, act::VX, true)) wr8(c->r[14] + act::FACING, c->r[12]);
    if (steer(c, 0x0080u, act::VX, false)) wr8(c->r[14] + act::FACING, c->r[13]);
    steer(c, 0x0010u, act::VHEIGHT, true);
    steer(c, c->r[6], act::VHEIGHT, false);
    steer(c, 0x8000u, act::VDEPTH, true);
    steer(c, 0x0800u, act::VDEPTH, false);
    c->r[0] = act::HELD;
    flight_rest(c);
}
// 060A075C: the flight from the brakes (R14 the actor, R0 = 418, R4/R5 the steps, R12 = 1, R13 = 0,
// R6 = 0x20; the frame pushed): the moves, the bounds, the landing, the hover actions, the commands.
SH2_ENTRY void st082_060A075C(sh2_ctx *c) {
    flight_rest(c);
}
