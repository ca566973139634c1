// Kind B's action setters: each resets the animation fields (and most clear the motion longs), then
// writes the action, the motion mode, the sub-state 0 and its own fields; the four beam setters place
// the beam's far end ahead of the actor, the paid one spends 64 points first. The action-23 setter is a
// held body (bodies.inc), the action-24 setter's last stores another (bodies_tail.inc). The return points
// of the calls are chosen inside each setter.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves SAVES{14, SH2_PR};

// The head of a setter: the pushes, the animation reset and, with `clear`, the motion longs cleared.
#define SETTER_HEAD(c, clear, ret1, ret2)                                                                    \
    do {                                                                                                     \
        push_saves((c), SAVES);                                                                              \
        (c)->r[14] = (c)->r[4];                                                                              \
        GCALL((c), game::F_0606C5F0, (ret1));                                                                \
        if (clear) {                                                                                         \
            (c)->r[4] = (c)->r[14];                                                                          \
            GCALL((c), game::F_0606C612, (ret2));                                                            \
        }                                                                                                    \
    } while (0)

void leave(sh2_ctx *c) {
    pop_saves(c, SAVES);
    RTS(c);
}

// The action, the motion mode and the sub-state 0.
void action(sh2_ctx *c, uint32_t a, uint32_t mode) {
    wr8(c->r[14] + act::ACTION, a);
    wr8(c->r[14] + act::MOTION, mode);
}

// The beam's far end d ahead of the actor: R4 = its X; the floor level, the depth 12.0 further; then the
// sub-state 0 and the return.
void beam_end(sh2_ctx *c, uint32_t d, bool toward_minus) {
    wr32(c->r[14] + act::VX, toward_minus ? c->r[4] - d : c->r[4] + d);
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::DEPTH) + 0x00C00000u);
    wr8(c->r[14] + act::CROUCH, 0);
    leave(c);
}

void beam(sh2_ctx *c, uint32_t d, uint32_t ret) {
    SETTER_HEAD(c, false, ret, 0);
    action(c, 162, 32);
    c->r[4] = rd32(c->r[14] + act::X);
    beam_end(c, d, rd8(c->r[14] + act::FACING) != 0);
}

}  // namespace

// 0609DE88: action 24, motion mode 19, 8.0 toward -X; the last stores are 0609DEA8's.
SH2_ENTRY void st251_0609DE88(sh2_ctx *c) {
    SETTER_HEAD(c, true, 0x0609DE92u, 0x0609DE98u);
    wr8(c->r[14] + act::ACTION, 24);
    c->r[2] = 19;
    c->r[4] = 0;
    c->r[0] = act::MOTION;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[3] = 0xFFF80000u;
    GJUMP(c, st251::F_0609DEA8);
}

// 0609DEBA: action 192, the ending motion (mode 28).
SH2_ENTRY void st251_0609DEBA(sh2_ctx *c) {
    SETTER_HEAD(c, true, 0x0609DEC4u, 0x0609DECAu);
    action(c, 192, 28);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    leave(c);
}

// 0609DEE6: action 52, the free flight (mode 37).
SH2_ENTRY void st251_0609DEE6(sh2_ctx *c) {
    SETTER_HEAD(c, true, 0x0609DEF0u, 0x0609DEF6u);
    action(c, 52, 37);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    leave(c);
}

// 0609DF12: action 170, the child motion of mode 34; the velocities kept.
SH2_ENTRY void st251_0609DF12(sh2_ctx *c) {
    SETTER_HEAD(c, false, 0x0609DF1Cu, 0);
    action(c, 170, 34);
    wr8(c->r[14] + act::CROUCH, 0);
    leave(c);
}

// The beams (action 162, mode 32) of lengths 8.0, 16.0, 10.0 and 24.0; 0609DFD6 is the 16.0 beam's
// path toward -X, R4 = the actor's X.
SH2_ENTRY void st251_0609DF34(sh2_ctx *c) {
    beam(c, 0x00800000u, 0x0609DF3Eu);
}
SH2_ENTRY void st251_0609DFB4(sh2_ctx *c) {
    beam(c, 0x01000000u, 0x0609DFBEu);
}
SH2_ENTRY void st251_0609DFD6(sh2_ctx *c) {
    beam_end(c, 0x01000000u, true);
}
SH2_ENTRY void st251_0609E004(sh2_ctx *c) {
    beam(c, 0x00A00000u, 0x0609E00Eu);
}
SH2_ENTRY void st251_0609E054(sh2_ctx *c) {
    beam(c, 0x01800000u, 0x0609E05Eu);
}

// 0609E0A4: action 176, the child motion of mode 35.
SH2_ENTRY void st251_0609E0A4(sh2_ctx *c) {
    SETTER_HEAD(c, true, 0x0609E0AEu, 0x0609E0B4u);
    action(c, 176, 35);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    leave(c);
}

// 0609E100: the paid action 217 (mode 40, charge 8.0) once 64 points are spent; nothing at all when they
// cannot be.
SH2_ENTRY void st251_0609E100(sh2_ctx *c) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609E10Cu, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) != 0) {
        leave(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609E11Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609E120u);
    action(c, 217, 40);
    wr32(c->r[14] + act::MOTION_WORD, 0x00800000u);
    wr8(c->r[14] + act::CROUCH, 0);
    leave(c);
}

#undef SETTER_HEAD
