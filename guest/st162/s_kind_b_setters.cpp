// Kind B's action setters: each (after spending its points, when it costs any, or nothing changes)
// resets the action fields, clears the speeds where its row says, and writes the action, the motion
// mode, a stance of 0 and the row's fields; the lane change picks the next depth lane, the two repeats of
// action 225 hand on to the air setters during it.
//
// Frame: R14 and PR pushed (R14 alone first for 0609B856); R14 = the actor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LANE_1 = 0x00600000u, LANE_2 = 0x00C00000u;

// One setter: its points (0 = none), the speeds' clearing, the action and the mode, the X speed (VX_NONE:
// not written) and whether the carried speed is cleared.
constexpr uint32_t VX_NONE = 1;
struct setter {
    uint32_t entry;
    uint32_t cost;
    bool clears;
    uint8_t action, mode;
    uint32_t vx;
    bool carry;
};
constexpr setter DASH = {0x0609B2DEu, 0, true, 23, 19, 0x00060000u, true};
constexpr setter BACK_DASH = {0x0609B310u, 0, true, 24, 19, 0xFFFA0000u, true};
constexpr setter ACTION_192 = {0x0609B376u, 0, true, 192, 28, VX_NONE, true};
constexpr setter ACTION_52 = {0x0609B3A2u, 0, true, 52, 30, VX_NONE, true};
constexpr setter ACTION_64 = {0x0609B3CEu, 0, true, 64, 29, VX_NONE, true};
constexpr setter ACTION_160 = {0x0609B4C2u, 16, false, 160, 31, VX_NONE, false};
constexpr setter ACTION_161 = {0x0609B4F2u, 16, false, 161, 32, VX_NONE, false};
constexpr setter ACTION_162 = {0x0609B548u, 4, false, 162, 33, VX_NONE, false};
constexpr setter ACTION_163 = {0x0609B578u, 8, false, 163, 34, VX_NONE, false};
constexpr setter ACTION_168 = {0x0609B5A8u, 16, false, 168, 35, VX_NONE, false};
constexpr setter ACTION_169 = {0x0609B5D8u, 16, false, 169, 36, VX_NONE, false};
constexpr setter ACTION_224 = {0x0609B608u, 16, true, 224, 39, VX_NONE, true};
constexpr setter ACTION_225 = {0x0609B642u, 4, true, 225, 40, VX_NONE, true};
constexpr setter ACTION_53 = {0x0609B720u, 0, true, 53, 41, VX_NONE, true};
constexpr setter ACTION_216 = {0x0609B74Cu, 0, true, 216, 42, VX_NONE, false};
constexpr setter ACTION_220 = {0x0609B7B4u, 32, true, 220, 44, VX_NONE, false};
constexpr setter ACTION_221_46 = {0x0609B820u, 32, true, 221, 46, VX_NONE, false};

// Where a setter's calls return: the point call, then the reset, then the clearing.
uint32_t ret_points(const setter &k) {
    return k.entry + 0x0Cu;
}
uint32_t ret_reset(const setter &k) {
    return k.entry + (k.cost ? 0x18u : 0x0Au);
}
uint32_t ret_clear(const setter &k) {
    return ret_reset(k) + 8u;
}

// A setter's stores after its calls, then its return.
void stores(sh2_ctx *c, const setter &k) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.mode);
    wr8(a + act::CROUCH, 0);
    if (k.vx != VX_NONE) wr32(a + act::VX, k.vx);
    if (k.carry) wr32(a + act::CARRY, 0);
    pop_saves(c, st162::SAVES_06099BDE);
    RTS(c);
}

// A whole setter from its start, R4 = the actor. Only as the last statement of an entry.
void set(sh2_ctx *c, const setter &k) {
    push_saves(c, st162::SAVES_06099BDE);
    c->r[14] = c->r[4];
    if (k.cost) {
        GCALL_ARGS(c, game::F_0606D428, ret_points(k), c->r[14], k.cost);
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, st162::SAVES_06099BDE);
            RTS(c);
            return;
        }
    }
    GCALL_ARGS(c, game::F_0606C5F0, ret_reset(k), c->r[14]);
    if (k.clears) GCALL_ARGS(c, game::F_0606C612, ret_clear(k), c->r[14]);
    stores(c, k);
}

enum lane_entry : uint32_t {
    E_LANE = 0x0609B41Cu,
    E_LANE_CYCLE = 0x0609B480u,
    E_LANE_SET = 0x0609B48Eu,
};
enum repeat_entry : uint32_t {
    E_176 = 0x0609B698u,
    E_176_TEST = 0x0609B6A8u,
    E_178 = 0x0609B6DCu,
    E_178_RESET = 0x0609B704u,
};
enum flight_entry : uint32_t {
    E_226 = 0x0609B856u,
    E_226_FRAME = 0x0609B858u,
    E_226_TEST = 0x0609B866u,
    E_226_REST = 0x0609B884u,
};

}  // namespace

SH2_ENTRY void st162_0609B2DE(sh2_ctx *c) {
    set(c, DASH);
}
SH2_ENTRY void st162_0609B310(sh2_ctx *c) {
    set(c, BACK_DASH);
}
// 0609B342: action 184, the actor put on its floor between the mode and the stance.
SH2_ENTRY void st162_0609B342(sh2_ctx *c) {
    push_saves(c, st162::SAVES_06099BDE);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609B34Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609B354u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 27);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st162::SAVES_06099BDE);
    RTS(c);
}
SH2_ENTRY void st162_0609B376(sh2_ctx *c) {
    set(c, ACTION_192);
}
SH2_ENTRY void st162_0609B3A2(sh2_ctx *c) {
    set(c, ACTION_52);
}
SH2_ENTRY void st162_0609B3CE(sh2_ctx *c) {
    set(c, ACTION_64);
}

// 0609B41C: the lane change (action 50, mode 26): the target lane by the depth and the reverse bits
// 0x8020 of the held word. 0609B480: the forward cycle (T = the depth is 0, R4 = the depth, R5 = 12.0,
// R6 = 6.0, R7 = 0), the reverse bits from 0 first. 0609B48E: the target R5 stored, the return.
SH2_INNER(st162_kind_b_lane, 0x0609B41Cu, 0x0609B480u, 0x0609B48Eu)
void st162_kind_b_lane(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_LANE: break;
    case E_LANE_CYCLE: goto cycle;
    case E_LANE_SET: goto set_target;
    }
    push_saves(c, st162::SAVES_06099BDE);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609B426u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609B42Eu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 50);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[5] = LANE_2;
    c->r[6] = LANE_1;
    c->r[7] = 0;
    {
        const uint32_t reverse = rd16(c->r[14] + act::HELD) & 0x8020u;
        if (rd32(c->r[14] + act::DEPTH) == c->r[5] && reverse) {
            c->r[5] = c->r[6];
            goto set_target;
        }
        if (rd32(c->r[14] + act::DEPTH) == c->r[6] && reverse) {
            c->r[5] = c->r[7];
            goto set_target;
        }
        c->r[4] = rd32(c->r[14] + act::DEPTH);
        c->t = c->r[4] == 0;
    }
cycle:
    if (c->t && (rd16(c->r[14] + act::HELD) & 0x8020u)) goto set_target;  // R5 = 12.0
    if (c->t)
        c->r[5] = c->r[6];
    else if (c->r[4] == c->r[6])
        ;  // R5 = 12.0
    else
        c->r[5] = c->r[7];  // from 12.0, or from between the lanes
set_target:
    wr32(c->r[14] + act::MOTION_WORD, c->r[5]);
    pop_saves(c, st162::SAVES_06099BDE);
    RTS(c);
}

// 0609B4C0: the word on the stack popped into R14, then action 160's setter that follows (the code
// ST152.BIN has at 0609B4C0, running on into this module's own 0609B4C2).
SH2_ENTRY void st162_0609B4C0(sh2_ctx *c) {
    c->r[14] = pop(c);
    set(c, ACTION_160);
}
SH2_ENTRY void st162_0609B4C2(sh2_ctx *c) {
    set(c, ACTION_160);
}
SH2_ENTRY void st162_0609B4F2(sh2_ctx *c) {
    set(c, ACTION_161);
}
SH2_ENTRY void st162_0609B548(sh2_ctx *c) {
    set(c, ACTION_162);
}
// 0609B552: the delay slot of action 162's point call (R0 = its result): R5 = 4, then the rest.
SH2_ENTRY void st162_0609B552(sh2_ctx *c) {
    c->r[5] = 4;
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, st162::SAVES_06099BDE);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606C5F0, ret_reset(ACTION_162), c->r[14]);
    stores(c, ACTION_162);
}
SH2_ENTRY void st162_0609B578(sh2_ctx *c) {
    set(c, ACTION_163);
}
SH2_ENTRY void st162_0609B5A8(sh2_ctx *c) {
    set(c, ACTION_168);
}
// 0609B5C0: action 168's stores after its reset call.
SH2_ENTRY void st162_0609B5C0(sh2_ctx *c) {
    stores(c, ACTION_168);
}
SH2_ENTRY void st162_0609B5D8(sh2_ctx *c) {
    set(c, ACTION_169);
}
SH2_ENTRY void st162_0609B608(sh2_ctx *c) {
    set(c, ACTION_224);
}
SH2_ENTRY void st162_0609B642(sh2_ctx *c) {
    set(c, ACTION_225);
}

// 0609B698: action 176 (16 points): during action 225 the points once more through 0609B608 (action
// 224), else the reset, action 176, mode 37. 0609B6A8: from the point call's test (T = spent).
// 0609B6DC: action 178 (4 points): during action 225 through 0609B642, else action 178, mode 38.
// 0609B704: its reset through R3, then its stores.
SH2_INNER(st162_kind_b_repeats, 0x0609B698u, 0x0609B6A8u, 0x0609B6DCu, 0x0609B704u)
void st162_kind_b_repeats(sh2_ctx *c, uint32_t e) {
    bool second = false;
    switch (e) {
    case E_176: break;
    case E_176_TEST: goto test;
    case E_178: second = true; break;
    case E_178_RESET: second = true; goto reset;
    }
    push_saves(c, st162::SAVES_06099BDE);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, second ? 0x0609B6E8u : 0x0609B6A4u, c->r[14], second ? 4u : 16u);
    c->t = (c->r[0] & 0xFFu) == 0;
    if (second) goto test_second;
test:
    if (!c->t) goto exit;
    if (rd8(c->r[14] + act::ACTION) == 225) {
        c->r[4] = c->r[14];
        pop_saves(c, st162::SAVES_06099BDE);
        GJUMP(c, st162::F_0609B608);
    }
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609B6C4u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 176);
    wr8(c->r[14] + act::MOTION, 37);
    wr8(c->r[14] + act::CROUCH, 0);
    goto exit;
test_second:
    if (!c->t) goto exit;
    if (rd8(c->r[14] + act::ACTION) == 225) {
        c->r[4] = c->r[14];
        pop_saves(c, st162::SAVES_06099BDE);
        GJUMP(c, st162::F_0609B642);
    }
    c->r[3] = game::F_0606C5F0;
reset:
    GCALL_ARGS(c, c->r[3], 0x0609B708u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 178);
    wr8(c->r[14] + act::MOTION, 38);
    wr8(c->r[14] + act::CROUCH, 0);
exit:
    pop_saves(c, st162::SAVES_06099BDE);
    RTS(c);
}

SH2_ENTRY void st162_0609B720(sh2_ctx *c) {
    set(c, ACTION_53);
}
SH2_ENTRY void st162_0609B74C(sh2_ctx *c) {
    set(c, ACTION_216);
}
// 0609B774: action 219, mode 43 (the reset and the clearing); 0609B782: the clearing call's delay slot
// (R4 = R14), then the stores without the clearing.
SH2_ENTRY void st162_0609B774(sh2_ctx *c) {
    push_saves(c, st162::SAVES_06099BDE);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609B77Eu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609B786u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 219);
    wr8(c->r[14] + act::MOTION, 43);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, st162::SAVES_06099BDE);
    RTS(c);
}
SH2_ENTRY void st162_0609B782(sh2_ctx *c) {
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::ACTION, 219);
    wr8(c->r[14] + act::MOTION, 43);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, st162::SAVES_06099BDE);
    RTS(c);
}
SH2_ENTRY void st162_0609B7B4(sh2_ctx *c) {
    set(c, ACTION_220);
}
// 0609B7EA: action 221, mode 45 (32 points); 0609B80E: its mode and stance (R2 = 45, R3 = 0).
SH2_ENTRY void st162_0609B7EA(sh2_ctx *c) {
    push_saves(c, st162::SAVES_06099BDE);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609B7F6u, c->r[14], 32u);
    if ((c->r[0] & 0xFFu) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609B802u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609B80Au, c->r[14]);
        wr8(c->r[14] + act::ACTION, 221);
        c->r[2] = 45;
        c->r[3] = 0;
        wr8(c->r[14] + act::MOTION, c->r[2]);
        wr8(c->r[14] + act::CROUCH, c->r[3]);
    }
    pop_saves(c, st162::SAVES_06099BDE);
    RTS(c);
}
SH2_ENTRY void st162_0609B80E(sh2_ctx *c) {
    c->r[2] = 45;
    c->r[3] = 0;
    wr8(c->r[14] + act::MOTION, c->r[2]);
    wr8(c->r[14] + act::CROUCH, c->r[3]);
    pop_saves(c, st162::SAVES_06099BDE);
    RTS(c);
}
SH2_ENTRY void st162_0609B820(sh2_ctx *c) {
    set(c, ACTION_221_46);
}

// 0609B856: action 226, mode 47 (64 points): R14 pushed, then PR (0609B858), the point call, the test
// (0609B866, T = spent), the reset and the clearing, the action and mode, the parameter 3.0 and the
// stance (0609B884: R0 = the parameter's offset, R3 = 3.0).
SH2_INNER(st162_kind_b_226, 0x0609B856u, 0x0609B858u, 0x0609B866u, 0x0609B884u)
void st162_kind_b_226(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_226: push_saves(c, st162::SAVES_06099BDE, 0); goto points;
    case E_226_FRAME: push_saves(c, st162::SAVES_06099BDE, 1); goto points;
    case E_226_TEST: goto test;
    case E_226_REST: goto rest;
    }
points:
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609B864u, c->r[14], 64u);
    c->t = (c->r[0] & 0xFFu) == 0;
test:
    if (!c->t) goto exit;
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609B872u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609B87Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 226);
    wr8(c->r[14] + act::MOTION, 47);
    c->r[0] = act::MOTION_WORD;
    c->r[3] = 0x00300000u;
rest:
    wr32(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::CROUCH, 0);
exit:
    pop_saves(c, st162::SAVES_06099BDE);
    RTS(c);
}

// 0609B854: the word on the stack popped into R14, then action 226's setter from its start (the code
// ST052.BIN has at 0609B854, running on into this module's own 0609B856).
SH2_ENTRY void st162_0609B854(sh2_ctx *c) {
    c->r[14] = pop(c);
    st162_kind_b_226(c, E_226);
}
