// The fighter kind's parameter block and its action setters: each resets the action fields and clears
// the speeds (216 and 217 carry the X speed first), then writes the action, the motion mode, the
// sub-state 0 and the mode's own fields. Three setters leave through tails that VS.BIN has too
// (guest/common/leaf.cpp). The return points of the calls are chosen inside each setter.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

// 060A1248: the kind's parameter block and scale 1.0 (the code other stages hold too).
SH2_SAME(0x060A1248, st242_060A1248)
// 060A1424: the longword R3 at R14 + R0, then PR and R14 popped; 060A1496: PR and R14 popped;
// 060A1570: R14 popped (PR already popped).
SH2_SAME(0x060A1424, vs_0606C8B4)
SH2_SAME(0x060A1496, vs_0606BCC8)
// 0609CCB0: the same epilogue (PR and R14 popped, return), where the kind's action 184 setter leaves.
SH2_SAME(0x0609CCB0, vs_0606BCC8)
SH2_SAME(0x060A1570, vs_06092A9C)

namespace {

// The head of a setter at address a: R14 and PR pushed, R14 = the actor, with `carry` the X speed
// carried, then the action fields reset and the speeds cleared.
#define FIGHTER_SETTER_HEAD(c, a, carry)                                                                     \
    do {                                                                                                     \
        push_saves((c), st242::SAVES_060A1256);                                                              \
        (c)->r[14] = (c)->r[4];                                                                              \
        if (carry) {                                                                                         \
            GCALL((c), game::F_0606C62E, (a) + 0x04u);                                                       \
        }                                                                                                    \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_0606C5F0, (a) + 0x0Au);                                                           \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_0606C612, (a) + 0x10u);                                                           \
    } while (0)

// The action, the motion mode and the sub-state 0.
void action(sh2_ctx *c, uint32_t a, uint32_t mode) {
    wr8(c->r[14] + act::ACTION, a);
    wr8(c->r[14] + act::MOTION, mode);
    wr8(c->r[14] + act::CROUCH, 0);
}

void leave(sh2_ctx *c) {
    pop_saves(c, st242::SAVES_060A1256);
    RTS(c);
}

// The carried speed cleared, then the return.
void clear_carry_and_leave(sh2_ctx *c) {
    wr32(c->r[14] + act::CARRY, 0);
    leave(c);
}

// A setter of action a, mode `mode` and X speed vx.
void walk_setter(sh2_ctx *c, uint32_t at, uint32_t a, uint32_t mode, uint32_t vx) {
    FIGHTER_SETTER_HEAD(c, at, false);
    action(c, a, mode);
    wr32(c->r[14] + act::VX, vx);
    clear_carry_and_leave(c);
}

// The rise of actions 216 and 217: the angle 0, the rise speed and its deceleration, the mode's count.
void rise_fields(sh2_ctx *c, uint32_t a, uint32_t vy, uint32_t ay) {
    action(c, a, 29);
    wr16(c->r[14] + act::MODE_TIMER, 0);
    wr32(c->r[14] + act::VHEIGHT, vy);
    wr32(c->r[14] + act::AHEIGHT, ay);
}

// The dash of actions 218 and 219: 8.0 along the facing and the mode's count n.
void dash_fields(sh2_ctx *c, uint32_t a, uint32_t n) {
    action(c, a, 30);
    wr32(c->r[14] + act::VX, 0x00080000u);
    wr32(c->r[14] + act::MOTION_WORD, n);
    wr32(c->r[14] + act::CARRY, 0);
}

// The circling move's end (060A14CA, R0 = 156, R4 = 0): the sub-state and the carried speed cleared,
// then the centre 80.0 ahead of the fighter, the turn's direction and step.
void circle_centre(sh2_ctx *c) {
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    c->r[4] = rd32(c->r[14] + act::X);
    if (rd8(c->r[14] + act::FACING) != 0) {
        wr32(c->r[14] + act::VX, c->r[4] - 0x00500000u);
        wr16(c->r[14] + act::MODE_TIMER, 0x0100);
        wr32(c->r[14] + act::AHEIGHT, 0xFFFFFFF0u);
    } else {
        wr32(c->r[14] + act::VX, c->r[4] + 0x00500000u);
        wr16(c->r[14] + act::MODE_TIMER, 0xFF00);
        wr32(c->r[14] + act::AHEIGHT, 16);
    }
    leave(c);
}

}  // namespace

// 060A1256: action 64, motion mode 26.
SH2_ENTRY void st242_060A1256(sh2_ctx *c) {
    FIGHTER_SETTER_HEAD(c, 0x060A1256u, false);
    action(c, 64, 26);
    clear_carry_and_leave(c);
}

// 060A1282: action 23, mode 19, 6.0; 060A12B4: action 52, mode 27, 6.0; 060A12E6: action 24, mode 19,
// -6.0.
SH2_ENTRY void st242_060A1282(sh2_ctx *c) {
    walk_setter(c, 0x060A1282u, 23, 19, 0x00060000u);
}
SH2_ENTRY void st242_060A12B4(sh2_ctx *c) {
    walk_setter(c, 0x060A12B4u, 52, 27, 0x00060000u);
}
SH2_ENTRY void st242_060A12E6(sh2_ctx *c) {
    walk_setter(c, 0x060A12E6u, 24, 19, 0xFFFA0000u);
}

// 060A1318: the reaction 184: action 184, mode 2, on the floor.
SH2_ENTRY void st242_060A1318(sh2_ctx *c) {
    FIGHTER_SETTER_HEAD(c, 0x060A1318u, false);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    clear_carry_and_leave(c);
}

// 060A134C: action 161, mode 28, then the facing from the held direction bits by a tail jump.
SH2_ENTRY void st242_060A134C(sh2_ctx *c) {
    FIGHTER_SETTER_HEAD(c, 0x060A134Cu, false);
    action(c, 161, 28);
    wr32(c->r[14] + act::CARRY, 0);
    c->r[4] = c->r[14];
    pop_saves(c, st242::SAVES_060A1256);
    GJUMP(c, game::F_0606C66E);
}

// 060A13A4: action 216, mode 29: the rise at -6.0, 0.25 slower a frame, count 0x180 (the carried speed
// kept).
SH2_ENTRY void st242_060A13A4(sh2_ctx *c) {
    FIGHTER_SETTER_HEAD(c, 0x060A13A4u, true);
    rise_fields(c, 216, 0xFFFA0000u, 0x4000u);
    wr32(c->r[14] + act::MOTION_WORD, 0x180);
    leave(c);
}

// 060A13E8: action 217, mode 29: the rise at -10.0, 0.21875 slower a frame, count 0x200 stored by the
// shared tail.
SH2_ENTRY void st242_060A13E8(sh2_ctx *c) {
    FIGHTER_SETTER_HEAD(c, 0x060A13E8u, true);
    rise_fields(c, 217, 0xFFF60000u, 0x3800u);
    c->r[0] = act::MOTION_WORD;
    c->r[3] = 0x200;
    vs_0606C8B4(c);
}

// 060A142C: action 218, mode 30, 8.0, count 9: R14 and PR pushed, the reset through R3.
// 060A1432: the reset through R3 (R14 = the actor set in the call's delay slot), then the rest.
namespace {
void dash_218(sh2_ctx *c) {
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], 0x060A1436u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A143Cu);
    dash_fields(c, 218, 9);
    leave(c);
}
}  // namespace
SH2_ENTRY void st242_060A142C(sh2_ctx *c) {
    push_saves(c, st242::SAVES_060A1256);
    c->r[3] = game::F_0606C5F0;
    dash_218(c);
}
SH2_ENTRY void st242_060A1432(sh2_ctx *c) {
    dash_218(c);
}

// 060A1464: action 219, mode 30, 8.0, count 17; the pops are the shared tail's.
SH2_ENTRY void st242_060A1464(sh2_ctx *c) {
    FIGHTER_SETTER_HEAD(c, 0x060A1464u, false);
    dash_fields(c, 219, 17);
    vs_0606BCC8(c);
}

// 060A149C: action 220, mode 31: the circling move's depth kept, then its centre.
SH2_ENTRY void st242_060A149C(sh2_ctx *c) {
    FIGHTER_SETTER_HEAD(c, 0x060A149Cu, false);
    wr8(c->r[14] + act::ACTION, 220);
    wr8(c->r[14] + act::MOTION, 31);
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::DEPTH));
    c->r[0] = act::MOTION_WORD;
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + act::DEPTH));
    c->r[4] = 0;
    circle_centre(c);
}
// 060A14CA: the circling move's end, R0 = 156, R4 = 0.
SH2_ENTRY void st242_060A14CA(sh2_ctx *c) {
    circle_centre(c);
}

// 060A1542: action 221, mode 32, 1.0; PR popped here, R14 by the shared tail.
SH2_ENTRY void st242_060A1542(sh2_ctx *c) {
    FIGHTER_SETTER_HEAD(c, 0x060A1542u, false);
    action(c, 221, 32);
    wr32(c->r[14] + act::VX, 0x00010000u);
    wr32(c->r[14] + act::CARRY, 0);
    c->pr = pop(c);
    vs_06092A9C(c);
}

// 060A1574: action 224, mode 33: the jump at -8.0 with 0.1875 of gravity, no X speed.
SH2_ENTRY void st242_060A1574(sh2_ctx *c) {
    FIGHTER_SETTER_HEAD(c, 0x060A1574u, false);
    action(c, 224, 33);
    wr32(c->r[14] + act::VX, 0);
    wr32(c->r[14] + act::VHEIGHT, 0xFFF80000u);
    wr32(c->r[14] + act::AHEIGHT, 0x3000u);
    clear_carry_and_leave(c);
}

// 060A15B0: action 225, mode 34: 4.0 along the facing and 8.0 down.
SH2_ENTRY void st242_060A15B0(sh2_ctx *c) {
    FIGHTER_SETTER_HEAD(c, 0x060A15B0u, false);
    action(c, 225, 34);
    wr32(c->r[14] + act::VX, 0x00040000u);
    wr32(c->r[14] + act::VHEIGHT, 0x00080000u);
    clear_carry_and_leave(c);
}

#undef FIGHTER_SETTER_HEAD
