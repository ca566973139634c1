// The stage's action setters: each resets the action fields and clears the speeds of actor R4 (some
// carry the X speed first, two first spend points and do nothing without them), then writes its action,
// its motion mode, stance 0 and the fields of its row in order; one ends in the facing routine as a tail
// call. Each saves R14 and PR; the return points of its calls are chosen 8 bytes apart past its start.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st262/st262.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves SAVES{14, SH2_PR};

// A field the setter writes after the stance: its offset, its width (0: the floor level copied into the
// height) and its value.
struct store {
    uint16_t off;
    uint8_t width;
    uint32_t v;
};

struct setter {
    uint32_t entry;
    uint32_t cost;     // points spent first (0: none)
    bool carry_first;  // game_0606C62E before the reset
    uint8_t action, motion;
    store then[5];  // in order, up to the first of offset 0
    bool face;      // tail call of game_0606C66E
};

constexpr store VX(uint32_t v) {
    return {act::VX, 4, v};
}
constexpr store VH(uint32_t v) {
    return {act::VHEIGHT, 4, v};
}
constexpr store AX(uint32_t v) {
    return {act::AX, 4, v};
}
constexpr store AH(uint32_t v) {
    return {act::AHEIGHT, 4, v};
}
constexpr store WORD(uint32_t v) {
    return {act::MOTION_WORD, 4, v};
}
constexpr store CARRY0{act::CARRY, 4, 0};
constexpr store TIMER0{act::MODE_TIMER, 2, 0};
constexpr store FLOOR{act::HEIGHT, 0, 0};

void set(sh2_ctx *c, const setter &k) {
    uint32_t ret = k.entry + 0x0Au;
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    if (k.cost != 0) {
        c->r[4] = c->r[14];
        c->r[5] = k.cost;
        GCALL(c, game::F_0606D428, ret);
        ret += 8;
        if ((c->r[0] & 0xFFu) != 0) {
            c->r[0] &= 0xFFu;
            pop_saves(c, SAVES);
            RTS(c);
            return;
        }
    }
    if (k.carry_first) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C62E, ret);
        ret += 8;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    ret += 8;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret);
    wr8(c->r[14] + act::ACTION, k.action);
    wr8(c->r[14] + act::MOTION, k.motion);
    wr8(c->r[14] + act::CROUCH, 0);
    for (const store &s : k.then) {
        if (s.off == 0) break;
        if (s.width == 0)
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        else if (s.width == 1)
            wr8(c->r[14] + s.off, s.v);
        else if (s.width == 2)
            wr16(c->r[14] + s.off, s.v);
        else
            wr32(c->r[14] + s.off, s.v);
    }
    c->r[4] = c->r[14];
    pop_saves(c, SAVES);
    if (k.face) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

// clang-format off
const setter SET_D92{0x06099D92u, 0, false, 64, 26, {CARRY0}, false};
const setter SET_DBE{0x06099DBEu, 0, false, 23, 19, {VX(0x00050000u), CARRY0}, false};
const setter SET_DF0{0x06099DF0u, 0, false, 24, 21, {VX(0xFFFB0000u), VH(0xFFFD0000u), AH(0x00004000u)}, false};
const setter SET_E2A{0x06099E2Au, 0, false, 184, 2, {FLOOR, CARRY0}, false};
const setter SET_E5E{0x06099E5Eu, 0, true, 161, 21,
                     {VX(0x00028000u), VH(0xFFFE0000u), AH(0x00001400u), {act::AIR_JUMPS, 1, 0}}, true};
const setter SET_EE0{0x06099EE0u, 0, true, 216, 27,
                     {TIMER0, VX(0x00050000u), AX(0xFFFFC000u), VH(0xFFFA0000u), AH(0x00004000u)}, false};
const setter SET_F2A{0x06099F2Au, 0, true, 217, 27,
                     {TIMER0, VX(0x00080000u), AX(0xFFFFC000u), VH(0xFFF60000u), AH(0x00003800u)}, false};
const setter SET_F74{0x06099F74u, 0, false, 218, 28, {VX(0x00080000u), WORD(10), CARRY0}, false};
const setter SET_FAC{0x06099FACu, 0, false, 219, 28, {VX(0x00080000u), WORD(18), CARRY0}, false};
const setter SET_FE4{0x06099FE4u, 0, false, 220, 2, {CARRY0}, false};
const setter SET_A040{0x0609A040u, 0, false, 221, 30, {VX(0x00080000u), CARRY0, TIMER0}, false};
const setter SET_A076{0x0609A076u, 0, false, 225, 31, {VX(0x00010000u), VH(0xFFFA0000u), AH(0x00004000u)}, false};
const setter SET_A0B8{0x0609A0B8u, 32, false, 222, 32, {CARRY0}, false};
const setter SET_A0F2{0x0609A0F2u, 64, false, 223, 33, {WORD(0x00900000u), CARRY0}, false};
// clang-format on

}  // namespace

// 06099D92: action 64 in motion mode 26.
SH2_ENTRY void st262_06099D92(sh2_ctx *c) {
    set(c, SET_D92);
}
// 06099DBE: the forward dash, action 23 in motion mode 19 at 5.0.
SH2_ENTRY void st262_06099DBE(sh2_ctx *c) {
    set(c, SET_DBE);
}
// 06099DF0: the back hop, action 24 in motion mode 21.
SH2_ENTRY void st262_06099DF0(sh2_ctx *c) {
    set(c, SET_DF0);
}
// 06099E2A: back on the floor, action 184 in motion mode 2.
SH2_ENTRY void st262_06099E2A(sh2_ctx *c) {
    set(c, SET_E2A);
}
// 06099E5E: the jump, action 161 in motion mode 21, then the facing from the pad (a tail call).
SH2_ENTRY void st262_06099E5E(sh2_ctx *c) {
    set(c, SET_E5E);
}
// 06099EE0, 06099F2A: the two leaps, actions 216 and 217 in motion mode 27.
SH2_ENTRY void st262_06099EE0(sh2_ctx *c) {
    set(c, SET_EE0);
}
SH2_ENTRY void st262_06099F2A(sh2_ctx *c) {
    set(c, SET_F2A);
}
// 06099F74, 06099FAC: the charges, actions 218 and 219 in motion mode 28 for 10 or 18 steps.
SH2_ENTRY void st262_06099F74(sh2_ctx *c) {
    set(c, SET_F74);
}
SH2_ENTRY void st262_06099FAC(sh2_ctx *c) {
    set(c, SET_FAC);
}
// 06099FE4: action 220 in motion mode 2.
SH2_ENTRY void st262_06099FE4(sh2_ctx *c) {
    set(c, SET_FE4);
}
// 0609A040: action 221 in motion mode 30 at 8.0.
SH2_ENTRY void st262_0609A040(sh2_ctx *c) {
    set(c, SET_A040);
}
// 0609A076: action 225 in motion mode 31.
SH2_ENTRY void st262_0609A076(sh2_ctx *c) {
    set(c, SET_A076);
}
// 0609A0B8, 0609A0F2: for 32 or 64 points, action 222 in motion mode 32 or 223 in motion mode 33; R0 =
// 1 and nothing else without the points.
SH2_ENTRY void st262_0609A0B8(sh2_ctx *c) {
    set(c, SET_A0B8);
}
SH2_ENTRY void st262_0609A0F2(sh2_ctx *c) {
    set(c, SET_A0F2);
}
