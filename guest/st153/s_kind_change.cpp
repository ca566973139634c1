// The kind-change kind's parameter setter, its motion step and the two action starters of the kind-change and
// the destruction sequences, and the destructible kind's reaction step: its points held full, its side kept,
// its place kept while it stands, and its destruction once a blow finds it used up.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st153/st153.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t KEPT_X = 216;       // s32 the X the set-up placed it at
constexpr uint32_t KEPT_HEIGHT = 224;  // s32 its height there

// clang-format off
constexpr stage_setter CHANGE{0x0609BDB8u, false, false, 68, 26, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter BREAK{0x0609C0FEu, false, false, 114, 17, 0, 0, 0, 0, 0, S_CARRY, false};
// clang-format on

}  // namespace

// 0609BDAA: R4 = the actor: the parameter block, then scale 1.0 through the halfword store 0609BDB4
// (R0 = the scale's offset, R2 = 0x0100).
SH2_ENTRY void st153_0609BDAA(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_060941CC);
    c->r[0] = act::SCALE;
    c->r[2] = 0x0100;
    GJUMP(c, st153::F_0609BDB4);
}
// 0609C0D4: the kind-change kind's motion step, R4 = the actor, no frame: mode 26 in the kind-change
// sequence, every other mode in GAME.BIN's common step.
SH2_ENTRY void st153_0609C0D4(sh2_ctx *c) {
    c->r[0] = rd8(c->r[4] + act::MOTION);
    if (c->r[0] == 26) GJUMP(c, st153::F_0609BDE4);
    GJUMP(c, game::F_0606943C);
}
// 0609BDB8: action 68 in motion mode 26, the kind-change sequence.
SH2_ENTRY void st153_0609BDB8(sh2_ctx *c) {
    stage_set(c, CHANGE, false);
}
// 0609C0FE: action 114 in motion mode 17, the destruction sequence.
SH2_ENTRY void st153_0609C0FE(sh2_ctx *c) {
    stage_set(c, BREAK, false);
}

// 0609C600: the destructible kind's reaction step, R4 = the actor, a leaf until its tail jump: points C
// and their maximum 9999, the side kept; while its points A are not below 0 its place kept; a pending
// reaction with points A below 0 starts its destruction. 0609C624: the height kept and the test (R0 =
// the X's offset, R4 = the actor).
SH2_ENTRY void st153_0609C624(sh2_ctx *c) {
    wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + KEPT_HEIGHT));
    if (rd8(c->r[4] + act::REACTION) != 0 && (int32_t)rds16(c->r[4] + act::POINTS) < 0)
        GJUMP(c, st153::F_0609C0FE);
    RTS(c);
}
SH2_ENTRY void st153_0609C600(sh2_ctx *c) {
    c->r[2] = 9999;
    wr16(c->r[4] + act::STUN_MAX, c->r[2]);
    wr16(c->r[4] + act::STUN, c->r[2]);
    wr8(c->r[4] + act::SAVED_SIDE, rd8(c->r[4] + act::SIDE));
    if ((int32_t)rds16(c->r[4] + act::POINTS) < 0) goto test;
    c->r[0] = act::X;
    wr32(c->r[4] + c->r[0], rd32(c->r[4] + KEPT_X));
    st153_0609C624(c);
    return;
test:
    if (rd8(c->r[4] + act::REACTION) != 0 && (int32_t)rds16(c->r[4] + act::POINTS) < 0)
        GJUMP(c, st153::F_0609C0FE);
    RTS(c);
}
