// Pieces of ST071.BIN's routines that other stages hold at the same or other addresses (position-free:
// they reach only GAME.BIN), each under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

// 0609B0E4: the standing turn of a movement check: the facing byte [R4 + R0] = R3, the check's R14
// popped, the turn (action 17) by a tail call with R4 = the actor.
void st071_0609B0E4(sh2_ctx *c) {
    wr8(c->r[4] + c->r[0], c->r[3]);
    pop_saves(c, st071::SAVES_0609B0E4);
    GJUMP(c, game::F_0606AAAC);
}

namespace {

// A kind's set-up of actor R4: the parameter block and the scale 1.0 (R3 = the block, R0 = 164, R2 =
// 0x100 as the guest leaves them).
void kind_setup(sh2_ctx *c, uint32_t params) {
    c->r[3] = params;
    c->r[0] = act::SCALE;
    c->r[2] = 0x100;
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// The second half of a walker's jump (actor R4): the height under its acceleration, and standing once
// the floor is reached (R3 = the acceleration, then the speed, then the floor; R2 = the height).
void walker_jump_height(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    c->r[3] = rd32(a + act::AHEIGHT);
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + c->r[3]);
    c->r[3] = rd32(a + act::VHEIGHT);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + c->r[3]);
    c->r[3] = rd32(a + act::FLOOR);
    c->r[2] = rd32(a + act::HEIGHT);
    if ((int32_t)c->r[2] >= (int32_t)c->r[3]) {
        wr32(a + act::HEIGHT, c->r[3]);
        c->r[3] = game::F_0606AA00;
        GJUMP(c, game::F_0606AA00);
    }
    RTS(c);
}

// A walker's own motion mode 26 (the jump) of actor R4: X by the speed along the facing, then the
// height; the second form waits out frame 0.
void walker_jump(sh2_ctx *c, bool waits_frame0) {
    const uint32_t a = c->r[4];
    if (waits_frame0 && rd8(a + act::FRAME) == 0) RTS(c);
    c->r[5] = rd32(a + act::X);
    c->r[6] = rd32(a + act::VX);
    c->r[3] = (uint32_t)(int32_t)rds8(a + act::FACING);
    wr32(a + act::X, c->r[3] == 0 ? c->r[5] + c->r[6] : c->r[5] - c->r[6]);
    walker_jump_height(c);
}

constexpr uint32_t WALK_FLAG = 280;  // u8 the control task's walk flag on the actor

}  // namespace

// 0609CD68: the set-up of kind C: its parameter block and the scale 1.0.
void st071_0609CD68(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_06093E4C);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}

// 0609FCD4, 060A03F4, 060A0C1C, 060A133C, 060A1B10: the set-ups of the five walkers.
void st071_0609FCD4(sh2_ctx *c) {
    kind_setup(c, game::PARAMS_06093A8C);
}
void st071_060A03F4(sh2_ctx *c) {
    kind_setup(c, game::PARAMS_06093ACC);
}
void st071_060A0C1C(sh2_ctx *c) {
    kind_setup(c, game::PARAMS_06093B0C);
}
void st071_060A133C(sh2_ctx *c) {
    kind_setup(c, game::PARAMS_06093B4C);
}
void st071_060A1B10(sh2_ctx *c) {
    kind_setup(c, game::PARAMS_06093B8C);
}

// 060A04BC, 060A13C0: the second and fourth walkers' jumps (the fourth waits out frame 0).
void st071_060A04BC(sh2_ctx *c) {
    walker_jump(c, false);
}
void st071_060A13C0(sh2_ctx *c) {
    walker_jump(c, true);
}
// 060A04CE: the second walker's jump toward +X past its loads (R5 = X, R6 = the speed), then the height.
void st071_060A04CE(sh2_ctx *c) {
    wr32(c->r[4] + act::X, c->r[5] + c->r[6]);
    walker_jump_height(c);
}
// 060A04D0: the second walker's jump at its X store (R0 = 124, R5 = the new X), then the height.
void st071_060A04D0(sh2_ctx *c) {
    wr32(c->r[4] + c->r[0], c->r[5]);
    walker_jump_height(c);
}
// 060A13E4: the fourth walker's jump from the height on.
void st071_060A13E4(sh2_ctx *c) {
    walker_jump_height(c);
}

// 060A1796: the control task's exit: its local word dropped, its frame popped (R13 = the record).
void st071_060A1796(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st071::SAVES_0609F598);
    RTS(c);
}

// 060A0104: state 1's choice of the side: state 18 when R2 >= R3 (signed), else 17; then the exit.
void st071_060A0104(sh2_ctx *c) {
    c->t = (int32_t)c->r[2] >= (int32_t)c->r[3];
    c->r[0] = 17 + c->t;
    wr16(c->r[13] + ctl::STATE, c->r[0]);
    st071_060A1796(c);
}

// 060A103E: the end of state 1 past the standing action (R0 = 263): the motion mode and the walk flag
// R12 (1), then the side by the actor's X against the camera's.
void st071_060A103E(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[12]);
    wr8(c->r[14] + WALK_FLAG, c->r[12]);
    c->r[3] = rd32(c->r[11] + cam::X);
    c->r[2] = rd32(c->r[14] + act::X);
    st071_060A0104(c);
}

// 060A180A: state 1 once active (R11 = the camera, R12 = 1): the actor standing with its walk flag,
// then the side by its X against the camera's.
void st071_060A180A(sh2_ctx *c) {
    wr8(c->r[14] + act::ACTION, 16);
    c->r[0] = act::MOTION;
    st071_060A103E(c);
}
