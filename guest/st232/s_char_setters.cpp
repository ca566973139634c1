// The stage character's action setters: each pushes R14 and PR, spends its points or carries the X speed
// first where its row says, resets the action fields and the speeds, writes its action, motion mode,
// landing variant and further fields, and returns (one takes the facing from the held word by a tail
// call; two end in a tail entry of their own).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};

struct store {
    uint16_t off;
    uint8_t width;  // 1, 2 or 4 bytes
    uint32_t value;
};
struct setter {
    uint32_t entry, cost;     // cost: points spent first (0: none)
    bool clear_first, carry;  // +212 = 0 before the calls; the X speed carried into +212
    uint8_t action, motion;
    uint8_t n;
    store stores[6];
    bool face;  // tail call of the facing from the held word
};

constexpr uint32_t C212 = act::CARRY;
// clang-format off
constexpr setter SET_64{0x06099A9Eu, 0, false, false, 64, 26, 1, {{C212, 4, 0}}, false};
constexpr setter SET_24{0x06099AFCu, 0, false, false, 24, 21, 3, {{act::VX, 4, 0xFFFB0000u}, {act::VHEIGHT, 4, 0xFFFD0000u}, {act::AHEIGHT, 4, 0x4000u}}, false};
constexpr setter SET_161{0x06099B6Au, 0, false, true, 161, 21, 4, {{act::VX, 4, 0x28000u}, {act::VHEIGHT, 4, 0xFFFE0000u}, {act::AHEIGHT, 4, 0x1400u}, {278, 1, 0}}, true};
constexpr setter SET_216{0x06099BECu, 0, false, true, 216, 27, 5, {{act::MODE_TIMER, 2, 0}, {act::VX, 4, 0x50000u}, {act::AX, 4, 0xFFFFC000u}, {act::VHEIGHT, 4, 0xFFFA0000u}, {act::AHEIGHT, 4, 0x4000u}}, false};
constexpr setter SET_217{0x06099C36u, 0, false, true, 217, 27, 5, {{act::MODE_TIMER, 2, 0}, {act::VX, 4, 0x80000u}, {act::AX, 4, 0xFFFFC000u}, {act::VHEIGHT, 4, 0xFFF60000u}, {act::AHEIGHT, 4, 0x3800u}}, false};
constexpr setter SET_218{0x06099C80u, 0, false, false, 218, 28, 3, {{act::VX, 4, 0x80000u}, {act::MOTION_WORD, 4, 10}, {C212, 4, 0}}, false};
constexpr setter SET_219{0x06099CB8u, 0, false, false, 219, 28, 3, {{act::VX, 4, 0x80000u}, {act::MOTION_WORD, 4, 18}, {C212, 4, 0}}, false};
constexpr setter SET_220{0x06099CF0u, 0, false, false, 220, 2, 1, {{C212, 4, 0}}, false};
constexpr setter SET_221{0x06099D4Cu, 0, false, false, 221, 30, 3, {{act::VX, 4, 0x80000u}, {C212, 4, 0}, {act::MODE_TIMER, 2, 0}}, false};
constexpr setter SET_225{0x06099D82u, 0, true, false, 225, 31, 3, {{act::VX, 4, 0x10000u}, {act::VHEIGHT, 4, 0xFFFA0000u}, {act::AHEIGHT, 4, 0x4000u}}, false};
constexpr setter SET_222{0x06099DC4u, 32, false, false, 222, 32, 1, {{C212, 4, 0}}, false};
constexpr setter SET_223{0x06099DFEu, 64, false, false, 223, 33, 2, {{act::MOTION_WORD, 4, 0x00900000u}, {C212, 4, 0}}, false};
// clang-format on

// The setter k from its start, R4 = the actor; its calls return 8 bytes apart from its start + 0x0A.
// Only as the last statement of an entry.
void set(sh2_ctx *c, const setter &k) {
    uint32_t ret = k.entry + 0x0Au;
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    if (k.cost != 0) {
        GCALL_ARGS(c, game::F_0606D428, ret, c->r[14], k.cost);
        ret += 8;
        if (c->r[0] & 0xFFu) {
            pop_saves(c, FRAME);
            RTS(c);
            return;
        }
    }
    if (k.clear_first) wr32(c->r[14] + C212, 0);
    if (k.carry) {
        GCALL_ARGS(c, game::F_0606C62E, ret, c->r[14]);
        ret += 8;
    }
    GCALL_ARGS(c, game::F_0606C5F0, ret, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, ret + 8, c->r[14]);
    wr8(c->r[14] + act::ACTION, k.action);
    wr8(c->r[14] + act::MOTION, k.motion);
    wr8(c->r[14] + act::CROUCH, 0);
    for (uint8_t i = 0; i < k.n; ++i) {
        const store &s = k.stores[i];
        if (s.width == 1) wr8(c->r[14] + s.off, s.value);
        if (s.width == 2) wr16(c->r[14] + s.off, s.value);
        if (s.width == 4) wr32(c->r[14] + s.off, s.value);
    }
    c->r[4] = c->r[14];
    pop_saves(c, FRAME);
    if (k.face) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

enum entry : uint32_t {
    E_184 = 0x06099B36u,
    E_184_STORES = 0x06099B48u,
};

}  // namespace

// 06099A9E: action 64 of actor R4 in mode 26.
SH2_ENTRY void st232_06099A9E(sh2_ctx *c) {
    set(c, SET_64);
}

// 06099AF0: a setter's last stores, R14 = the actor: R3 at R14 + R0, R4 at 76 bytes on; PR and R14
// popped, return.
SH2_ENTRY void st232_06099AF0(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] += 76;
    wr32(c->r[14] + c->r[0], c->r[4]);
    pop_saves(c, FRAME);
    RTS(c);
}

// 06099ACA: the run 23 of actor R4 in mode 19: the tail 06099AF0 stores 5.0 at +136 (R0) and 0 at +212.
SH2_ENTRY void st232_06099ACA(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099AD4u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x06099ADCu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[0] = act::VX;
    c->r[3] = 0x00050000u;
    c->r[4] = 0;
    st232_06099AF0(c);
}

// 06099AFC: the back run 24 of actor R4 in mode 21.
SH2_ENTRY void st232_06099AFC(sh2_ctx *c) {
    set(c, SET_24);
}

// 06099B36: the own reaction 184 of actor R4 in mode 2, on its floor, +212 cleared.
// 06099B48: its stores from +86 on (R14 = the actor, R0 = 86).
SH2_INNER(st232_char_184, 0x06099B36u, 0x06099B48u)
void st232_char_184(sh2_ctx *c, uint32_t e) {
    if (e != E_184_STORES) {
        push_saves(c, FRAME);
        c->r[14] = c->r[4];
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099B3Eu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x06099B46u, c->r[14]);
        c->r[0] = act::ACTION;
    }
    wr8(c->r[14] + c->r[0], 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, FRAME);
    RTS(c);
}

// 06099B6A: action 161 of actor R4 in mode 21, the X speed carried; +278 cleared, then the facing.
SH2_ENTRY void st232_06099B6A(sh2_ctx *c) {
    set(c, SET_161);
}
// 06099BEC, 06099C36: the leaps 216 and 217 in mode 27, the X speed carried.
SH2_ENTRY void st232_06099BEC(sh2_ctx *c) {
    set(c, SET_216);
}
SH2_ENTRY void st232_06099C36(sh2_ctx *c) {
    set(c, SET_217);
}
// 06099C80, 06099CB8: the dashes 218 and 219 in mode 28 (+156 = 10 and 18).
SH2_ENTRY void st232_06099C80(sh2_ctx *c) {
    set(c, SET_218);
}
SH2_ENTRY void st232_06099CB8(sh2_ctx *c) {
    set(c, SET_219);
}
// 06099CF0: action 220 in mode 2.
SH2_ENTRY void st232_06099CF0(sh2_ctx *c) {
    set(c, SET_220);
}
// 06099D4C: the dash 221 in mode 30.
SH2_ENTRY void st232_06099D4C(sh2_ctx *c) {
    set(c, SET_221);
}
// 06099D82: the hop 225 in mode 31, +212 cleared before the calls.
SH2_ENTRY void st232_06099D82(sh2_ctx *c) {
    set(c, SET_225);
}
// 06099DC4, 06099DFE: the moves 222 (32 points, mode 32) and 223 (64 points, mode 33, the charge 144.0).
SH2_ENTRY void st232_06099DC4(sh2_ctx *c) {
    set(c, SET_222);
}
SH2_ENTRY void st232_06099DFE(sh2_ctx *c) {
    set(c, SET_223);
}
