// The dasher's own actions and motion modes. The setters push R14 and PR, keep the actor in R14, reset
// the action fields and the speeds through GAME.BIN (the carried X speed kept first where a row says
// so), write the action, the motion mode, the stance and the speeds in that order, and return (PR, then
// R14 popped) or end in GAME.BIN's facing routine. The motion modes 26 to 29 move X along the facing on
// some animation frames and end the action once its animation has ended.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st012_0609B998(sh2_ctx *c);
void m_0krnl_0600440E(sh2_ctx *c);
void vs_06092A9C(sh2_ctx *c);

namespace {

// A return point of the k-th call after a setter's start or an entry inside it.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 6 + 4 * k;
}

// The setter's return: PR popped, then R14 and the return.
void leave(sh2_ctx *c) {
    c->pr = pop(c);
    vs_06092A9C(c);
}
// The facing from the held pad bits as the tail call: PR and R14 popped, R4 = the actor.
void leave_facing(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, st121::SAVES_0609B61A);
    GJUMP(c, game::F_0606C66E);
}
// X moved along the facing by `v` from `x`, stored at R4 + R0.
void move_x(sh2_ctx *c, uint32_t x, uint32_t v) {
    wr32(c->r[4] + c->r[0], rd8(c->r[4] + act::FACING) != 0 ? x - v : x + v);
}

}  // namespace

#define RESETS(c, from)                                                                                      \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606C5F0, at((from), 0), (c)->r[14]);                                        \
        GCALL_ARGS((c), game::F_0606C612, at((from), 1), (c)->r[14]);                                        \
    } while (0)

// 0609B60C: the dasher's parameter block and a scale of 1.0 (the set-up hook of ST011.BIN's character).
SH2_SAME(0x0609B60C, st011_0609ACF4)

// 0609B61A: action 23 (motion mode 19) at 4.0, nothing carried.
// 0609B63A: from the motion mode's store (R0 = 263, R3 = the X speed, R4 = 0, R14 = the actor).
SH2_INNER(st121_dasher_run, 0x0609B61Au, 0x0609B63Au)
void st121_dasher_run(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B63Au) goto modes;
    push_saves(c, st121::SAVES_0609B61A);
    c->r[14] = c->r[4];
    RESETS(c, 0x0609B61Au);
    wr8(c->r[14] + act::ACTION, 23);
    c->r[0] = act::MOTION, c->r[3] = 0x00040000u, c->r[4] = 0;
modes:
    wr8(c->r[14] + c->r[0], 19);
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    wr32(c->r[14] + act::VX, c->r[3]);
    wr32(c->r[14] + act::VHEIGHT, c->r[4]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    leave(c);
}

// 0609B650: action 24 (motion mode 21), the back jump: -4.0 along, 3.0 up, gravity 0x4000.
SH2_ENTRY void st121_0609B650(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609B61A);
    c->r[14] = c->r[4];
    RESETS(c, 0x0609B650u);
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0xFFFC0000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFD0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00004000u);
    leave(c);
}

// 0609B68A: action 32 (motion mode 26) at 2.5, nothing carried.
// 0609B6A8: from the motion mode's store (R0 = 263, R4 = 0, R14 = the actor).
SH2_INNER(st121_dasher_step, 0x0609B68Au, 0x0609B6A8u)
void st121_dasher_step(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B6A8u) goto modes;
    push_saves(c, st121::SAVES_0609B61A);
    c->r[14] = c->r[4];
    RESETS(c, 0x0609B68Au);
    wr8(c->r[14] + act::ACTION, 32);
    c->r[0] = act::MOTION, c->r[4] = 0;
modes:
    wr8(c->r[14] + c->r[0], 26);
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    wr32(c->r[14] + act::VX, 0x00028000u);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    leave(c);
}

// 0609B6BC: action 11 (motion mode 2), nothing carried.
SH2_ENTRY void st121_0609B6BC(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609B61A);
    c->r[14] = c->r[4];
    RESETS(c, 0x0609B6BCu);
    wr8(c->r[14] + act::ACTION, 11);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    leave(c);
}

// 0609B6E8: action 64 (motion mode 2), nothing carried.
// 0609B704: from the motion mode's store (R0 = 263, R2 = the mode, R4 = 0, R14 = the actor).
SH2_INNER(st121_dasher_pose, 0x0609B6E8u, 0x0609B704u)
void st121_dasher_pose(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B704u) goto modes;
    push_saves(c, st121::SAVES_0609B61A);
    c->r[14] = c->r[4];
    RESETS(c, 0x0609B6E8u);
    wr8(c->r[14] + act::ACTION, 64);
    c->r[0] = act::MOTION, c->r[2] = 2, c->r[4] = 0;
modes:
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    leave(c);
}

// 0609B714: reaction 184 (motion mode 2), on the floor at once, nothing carried.
SH2_ENTRY void st121_0609B714(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609B61A);
    c->r[14] = c->r[4];
    RESETS(c, 0x0609B714u);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    leave(c);
}

// 0609B744 and 0609B854: R14 popped, the return.
SH2_SAME(0x0609B744, vs_06092A9C)
SH2_SAME(0x0609B854, vs_06092A9C)

// 0609B774: action 168 (motion mode 27) at 3.5 in the stance, the X speed carried; the facing from the pad.
// 0609B782: after the carrying call and the reset of the action fields (R14 = the actor).
SH2_INNER(st121_dasher_lunge, 0x0609B774u, 0x0609B782u)
void st121_dasher_lunge(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B782u) goto speeds;
    push_saves(c, st121::SAVES_0609B61A);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, at(0x0609B774u, 0), c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, at(0x0609B774u, 1), c->r[14]);
speeds:
    GCALL_ARGS(c, game::F_0606C612, at(0x0609B782u, 0), c->r[14]);
    wr8(c->r[14] + act::ACTION, 168);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 1);
    wr32(c->r[14] + act::VX, 0x00038000u);
    leave_facing(c);
}

// 0609B7AC: action 171 (motion mode 27) at 3.0 in the stance, the X speed carried; the facing from the pad.
// 0609B7B2: the carrying call through R3 (R4 = the actor, R14 and PR pushed), the actor into R14.
SH2_INNER(st121_dasher_thrust, 0x0609B7ACu, 0x0609B7B2u)
void st121_dasher_thrust(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B7B2u) goto carry;
    push_saves(c, st121::SAVES_0609B61A);
    c->r[3] = game::F_0606C62E;
carry:
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], at(0x0609B7B2u, 0));
    GCALL_ARGS(c, game::F_0606C5F0, at(0x0609B7B2u, 1), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, at(0x0609B7B2u, 2), c->r[14]);
    wr8(c->r[14] + act::ACTION, 171);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 1);
    wr32(c->r[14] + act::VX, 0x00030000u);
    leave_facing(c);
}

// 0609B7E2: R14 popped, then the setter of action 169 from its start.
// 0609B7E4: action 169 (motion mode 28), the slide at 4.0 slowing by 0.25, the X speed carried; the
// facing from the pad.
// 0609B80E: from the stance's store (R0 = 272, R2 = the stance, R3 = the X speed, R14 = the actor).
SH2_INNER(st121_dasher_slide, 0x0609B7E2u, 0x0609B7E4u, 0x0609B80Eu)
void st121_dasher_slide(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B80Eu) goto stance;
    if (e == 0x0609B7E4u) goto head;
    c->r[14] = pop(c);
head:
    push_saves(c, st121::SAVES_0609B61A);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, at(0x0609B7E4u, 0), c->r[14]);
    RESETS(c, 0x0609B7E4u + 4);
    wr8(c->r[14] + act::ACTION, 169);
    wr8(c->r[14] + act::MOTION, 28);
    c->r[0] = act::CROUCH, c->r[2] = 0, c->r[3] = 0x00040000u;
stance:
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::VX, c->r[3]);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    leave_facing(c);
}

// 0609B822: action 216 (motion mode 29), the dash at 8.0; the carried speed cleared before the resets.
SH2_ENTRY void st121_0609B822(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609B61A);
    c->r[14] = c->r[4];
    wr32(c->r[14] + act::CARRY, 0);
    RESETS(c, 0x0609B822u + 6);
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 29);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00080000u);
    leave(c);
}

// 0609B858: motion mode 26: X moves on the animation frames 4 to 7; standing once the animation ends.
// 0609B866: the test of the frame's upper bound (R1 = 8, R5 = the frame).
SH2_INNER(st121_dasher_mode26, 0x0609B858u, 0x0609B866u)
void st121_dasher_mode26(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B866u) goto below_8;
    c->r[5] = (uint32_t)rds8(c->r[4] + act::FRAME);
    if ((int32_t)c->r[5] <= 3) goto end;
    c->r[1] = 8;
below_8:
    if ((int32_t)c->r[5] < (int32_t)c->r[1]) {
        c->r[0] = act::X;
        move_x(c, rd32(c->r[4] + act::X), rd32(c->r[4] + act::VX));
    }
end:
    st012_0609B998(c);
}

// 0609B884: the end of a motion mode: standing once the animation ends.
SH2_SAME(0x0609B884, st012_0609B998)

// 0609B8CC: motion mode 27: X moves on the animation frame 1; action 18 once the animation ends.
// 0609B8E8: the move (R0 = 124, R5 = X, R6 = the speed).
SH2_INNER(st121_dasher_mode27, 0x0609B8CCu, 0x0609B8E8u)
void st121_dasher_mode27(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B8E8u) goto move;
    if (rds8(c->r[4] + act::FRAME) != 1) goto end;
    c->r[0] = act::X, c->r[5] = rd32(c->r[4] + act::X), c->r[6] = rd32(c->r[4] + act::VX);
move:
    move_x(c, c->r[5], c->r[6]);
end:
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    m_0krnl_0600440E(c);
}

// 0609B8FE: the plain return.
SH2_SAME(0x0609B8FE, m_0krnl_0600440E)

// 0609B902: motion mode 28, the slide: the stance 0, from frame 4 on 1 with the speed slowed by the X
// acceleration (0 once it is not positive); X moves by the speed; action 18 once the animation ends.
// 0609B91A: past the frame test, R5 = 0 (the stance 1 again, then the speed's test; R5 zeroes it).
// 0609B92A: the speed's update (R0 = 136, R1 = the speed, R3 = the acceleration).
// 0609B94C: the move (R2 = the speed, R5 = X).
SH2_INNER(st121_dasher_mode28, 0x0609B902u, 0x0609B91Au, 0x0609B92Au, 0x0609B94Cu)
void st121_dasher_mode28(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B91Au) goto late;
    if (e == 0x0609B92Au) goto slow;
    if (e == 0x0609B94Cu) goto move;
    c->r[5] = 0;
    wr8(c->r[4] + act::CROUCH, c->r[5]);
    if ((int32_t)rds8(c->r[4] + act::FRAME) > 3) {
    late:
        wr8(c->r[4] + act::CROUCH, 1);
        if ((int32_t)rd32(c->r[4] + act::VX) <= 0) {
            wr32(c->r[4] + act::VX, c->r[5]);
        } else {
            c->r[0] = act::VX, c->r[1] = rd32(c->r[4] + act::VX), c->r[3] = rd32(c->r[4] + act::AX);
        slow:
            wr32(c->r[4] + c->r[0], c->r[1] + c->r[3]);
        }
    }
    c->r[2] = rd32(c->r[4] + act::VX), c->r[5] = rd32(c->r[4] + act::X);
move:
    c->r[0] = act::X;
    move_x(c, c->r[5], c->r[2]);
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// 0609B964: motion mode 29, the dash: X moves on the animation frames 1 and 2; standing once the
// animation ends.
// 0609B998: the tail call of the standing setter.
SH2_INNER(st121_dasher_mode29, 0x0609B964u, 0x0609B998u)
void st121_dasher_mode29(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B998u) goto stand;
    {
        const int32_t f = rds8(c->r[4] + act::FRAME);
        if (f == 1 || f == 2) {
            c->r[0] = act::X;
            move_x(c, rd32(c->r[4] + act::X), rd32(c->r[4] + act::VX));
        }
    }
    if (rds8(c->r[4] + act::ANIM_END) != 1) {
        RTS(c);
        return;
    }
stand:
    GJUMP(c, game::F_0606AA00);
}

#undef RESETS
