// Action setters of the stage's moves that charge no points and clear the speeds: each resets the
// action fields and clears the speeds of actor R4, then writes its action, motion mode, stance 0 and
// the fields of its row; the depth-plane step picks the next of the three planes by the held pad word.
// Each saves R14 and PR and returns from its two calls 0x0A and 0x12 past its start.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st171/st171.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
constexpr stage_setter SET_A0A6{0x0609A0A6u, false, false, 23, 19, 0, 0x00060000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter SET_A0D8{0x0609A0D8u, false, false, 24, 19, 0, 0xFFFA0000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter SET_A10A{0x0609A10Au, false, false, 184, 27, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter SET_A13E{0x0609A13Eu, false, false, 192, 28, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter SET_A16A{0x0609A16Au, false, false, 52, 30, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter SET_A4E8{0x0609A4E8u, false, false, 53, 41, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter SET_A514{0x0609A514u, false, false, 216, 42, 0, 0, 0, 0, 0, 0, false};
// clang-format on

constexpr uint32_t PLANE_1 = 0x00600000u, PLANE_2 = 0x00C00000u;  // the depth planes past 0
constexpr uint32_t BACK_BITS = 0x8020u;                           // held: step toward the lower planes

}  // namespace

// 0609A0A6, 0609A0D8: the dashes, action 23 or 24 in motion mode 19 at 6.0 or -6.0.
SH2_ENTRY void st171_0609A0A6(sh2_ctx *c) {
    stage_set(c, SET_A0A6, false);
}
SH2_ENTRY void st171_0609A0D8(sh2_ctx *c) {
    stage_set(c, SET_A0D8, false);
}
// 0609A10A: action 184 in motion mode 27, the height onto the floor.
SH2_ENTRY void st171_0609A10A(sh2_ctx *c) {
    stage_set(c, SET_A10A, false);
}
// 0609A13E: action 192 in motion mode 28.
SH2_ENTRY void st171_0609A13E(sh2_ctx *c) {
    stage_set(c, SET_A13E, false);
}
// 0609A16A: action 52 in motion mode 30.
SH2_ENTRY void st171_0609A16A(sh2_ctx *c) {
    stage_set(c, SET_A16A, false);
}

// 0609A1E4: action 50 in motion mode 26 toward the next depth plane (+156): 0, 0x00600000, 0x00C00000
// and round, the other way while a bit of 0x8020 is held; another depth stays at 0.
SH2_ENTRY void st171_0609A1E4(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, stg::F_0606C5F0, 0x0609A1EEu);
    c->r[4] = c->r[14];
    GCALL(c, stg::F_0606C612, 0x0609A1F6u);
    wr8(c->r[14] + act::ACTION, 50);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    {
        const bool back = (rd16(c->r[14] + act::HELD) & BACK_BITS) != 0;
        const uint32_t d = rd32(c->r[14] + act::DEPTH);
        if (back) {
            if (d == PLANE_2)
                wr32(c->r[14] + act::MOTION_WORD, PLANE_1);
            else if (d == PLANE_1)
                wr32(c->r[14] + act::MOTION_WORD, 0);
            else if (d == 0)
                wr32(c->r[14] + act::MOTION_WORD, PLANE_2);
        } else {
            if (d == PLANE_2)
                wr32(c->r[14] + act::MOTION_WORD, 0);
            else if (d == PLANE_1)
                wr32(c->r[14] + act::MOTION_WORD, PLANE_2);
            else if (d == 0)
                wr32(c->r[14] + act::MOTION_WORD, PLANE_1);
        }
    }
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

// 0609A4E8: action 53 in motion mode 41, the pad-steered flight.
SH2_ENTRY void st171_0609A4E8(sh2_ctx *c) {
    stage_set(c, SET_A4E8, false);
}
// 0609A514: action 216 in motion mode 42.
SH2_ENTRY void st171_0609A514(sh2_ctx *c) {
    stage_set(c, SET_A514, false);
}
