// Character D's action setters: the runs 23 and 24, its own reaction 184 on the floor, the lunge 168,
// the rises 216 and 217, the dashes 218 to 221 and the paid move 222. Each pushes R14 and PR, carries the
// X speed first where it turns, resets the action fields and the speeds, writes its fields, and returns
// or takes the facing from the held word by a tail call.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr stage_setter SET_23{0x0609CD72u, false, false,          23,   19, 0, 0x00040000u, 0,
                              0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter SET_24{0x0609CDA4u, false, false, 24, 19, 0, 0xFFFE0000u, 0, 0, 0, S_VX, false};
constexpr stage_setter SET_168{0x0609CE06u, true, false, 168, 26, 0, 0x00040000u, 0, 0, 0, S_VX, true};
constexpr stage_setter SET_217{0x0609CE3Eu, true, false, 217, 27, 0, 0, 0, 0, 0, 0, true};
constexpr stage_setter SET_219{0x0609CED0u, true, false, 219, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};
constexpr stage_setter SET_218{0x0609CF08u, true, false, 218, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};
constexpr stage_setter SET_221{0x0609CF40u, true, false, 221, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};
constexpr stage_setter SET_220{0x0609CF78u, true, false, 220, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};

enum entry : uint32_t {
    E_184 = 0x0609CDD2u,
    E_184_PUSHED = 0x0609CDD6u,
    E_216 = 0x0609CE70u,
    E_216_PUSHED = 0x0609CE74u,
};

}  // namespace

// 0609CD72: the run 23 of actor R4: mode 19 at 4.0, +212 cleared.
SH2_ENTRY void st231_0609CD72(sh2_ctx *c) {
    stage_set(c, SET_23, false);
}
// 0609CDA4: the run 24 of actor R4: mode 19 at -2.0, +212 kept.
SH2_ENTRY void st231_0609CDA4(sh2_ctx *c) {
    stage_set(c, SET_24, false);
}

// 0609CDD2: the own reaction 184 of actor R4: mode 2, on its floor, +212 cleared.
// 0609CDD6: past the pushes of R14 and PR.
SH2_INNER(st231_char_d_184, 0x0609CDD2u, 0x0609CDD6u)
void st231_char_d_184(sh2_ctx *c, uint32_t e) {
    if (e != E_184_PUSHED) push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609CDDCu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609CDE4u);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

// 0609CE06: the lunge 168 of actor R4: mode 26 at 4.0, then the facing from the held word.
SH2_ENTRY void st231_0609CE06(sh2_ctx *c) {
    stage_set(c, SET_168, false);
}
// 0609CE3E: the rise 217 of actor R4: mode 27, then the facing.
SH2_ENTRY void st231_0609CE3E(sh2_ctx *c) {
    stage_set(c, SET_217, false);
}

// 0609CE70: the rise 216 of actor R4: the X speed carried, mode 28, then the facing.
// 0609CE74: past the pushes of R14 and PR.
SH2_INNER(st231_char_d_216, 0x0609CE70u, 0x0609CE74u)
void st231_char_d_216(sh2_ctx *c, uint32_t e) {
    if (e != E_216_PUSHED) push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609CE7Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609CE82u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609CE8Au);
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 28);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, game::F_0606C66E);
}

// 0609CED0, 0609CF08, 0609CF40, 0609CF78: the dashes 219, 218, 221 and 220 of actor R4: mode 29 at 8.0,
// then the facing.
SH2_ENTRY void st231_0609CED0(sh2_ctx *c) {
    stage_set(c, SET_219, false);
}
SH2_ENTRY void st231_0609CF08(sh2_ctx *c) {
    stage_set(c, SET_218, false);
}
SH2_ENTRY void st231_0609CF40(sh2_ctx *c) {
    stage_set(c, SET_221, false);
}
SH2_ENTRY void st231_0609CF78(sh2_ctx *c) {
    stage_set(c, SET_220, false);
}

// 0609CFB0: the move 222 of actor R4 for 64 points: nothing when they cannot be spent, else mode 30 and
// +212 cleared.
SH2_ENTRY void st231_0609CFB0(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609CFBCu, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609CFC6u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609CFCEu);
        wr8(c->r[14] + act::ACTION, 222);
        wr8(c->r[14] + act::MOTION, 30);
        wr8(c->r[14] + act::CROUCH, 0);
        wr32(c->r[14] + act::CARRY, 0);
    }
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}
