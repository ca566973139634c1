// Kind B's action setters (the GAME.BIN resets, then the action, the motion mode, the stance and the
// speeds; actions 216 and 217 with the carried speed first) with their inner entries, and its reaction
// step.
#include "guest/common/records.h"
#include "guest/common/stage_kind_a_reaction.h"
#include "guest/game/game.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B8FE: R4 stored at R14 + R0, then PR and R14 popped; 0609B94C: an idle action's end (the action
// R3 at R14 + R0, motion mode 2, upright, no carried speed).
SH2_SAME(0x0609B8FE, vs_0609B4B8)
SH2_SAME(0x0609B94C, st012_0609B704)

namespace {

constexpr sh2_saves S = st131::SAVES_0609B772;

enum entry_point : uint32_t {
    E_23 = 0x0609B772u,
    E_23_FIELDS = 0x0609B782u,
    E_24 = 0x0609B7A4u,
    E_24_FIELDS = 0x0609B7B2u,
    E_184 = 0x0609B7D6u,
    E_184_CALL = 0x0609B7E2u,
    E_216 = 0x0609B80Au,
    E_216_BODY = 0x0609B80Eu,
    E_217 = 0x0609B850u,
    E_217_BODY = 0x0609B854u,
    E_217_RESET = 0x0609B858u,
    E_217_FIELDS = 0x0609B866u,
    E_217_SPEEDS = 0x0609B884u,
    E_218 = 0x0609B8D4u,
    E_218_FIELDS = 0x0609B8E8u,
    E_219 = 0x0609B906u,
    E_219_FIELDS = 0x0609B91Au,
    E_219_END = 0x0609B92Au,
    E_220 = 0x0609B938u,
};

// The return point of a plain setter's reset (its clear's is 8 bytes on).
uint32_t reset_ret(entry_point p) {
    switch (p) {
    case E_23: return 0x0609B77Au;
    case E_24: return 0x0609B7ACu;
    case E_218: return 0x0609B8DEu;
    case E_219: return 0x0609B910u;
    default: return 0x0609B942u;
    }
}

}  // namespace

// 0609B772: action 23 in motion mode 19, X speed 4.0; 0609B782: its fields.
// 0609B7A4: action 24 in motion mode 19, X speed -2.0; 0609B7B2: R4 = R14, its fields.
// 0609B7D6: action 184 in motion mode 2 on the floor; 0609B7E2: the call of R2, then its fields.
// 0609B80A: action 216 in motion mode 26 after the carried speed; 0609B80E: past the pushes.
// 0609B850: action 217 the same; 0609B854: past the pushes; 0609B858: from the reset; 0609B866: its
// fields to the X speed, then R0 = 140, R2 = -8.0, R3 = -0.25; 0609B884: R2 at R14 + R0, R3 at +8,
// 0x3800 at +12.
// 0609B8D4, 0609B906, 0609B938: actions 218 (mode 27), 219 (mode 28), 220 (mode 2); 0609B8E8, 0609B91A:
// their fields from the action R3 stored at R14 + R0. 0609B92A: the action-219 setter's end: the X speed
// R3, the carried speed R4, PR and R14 popped.
SH2_INNER(st131_kind_b_setter, 0x0609B772u, 0x0609B782u, 0x0609B7A4u, 0x0609B7B2u, 0x0609B7D6u, 0x0609B7E2u,
          0x0609B80Au, 0x0609B80Eu, 0x0609B850u, 0x0609B854u, 0x0609B858u, 0x0609B866u, 0x0609B884u,
          0x0609B8D4u, 0x0609B8E8u, 0x0609B906u, 0x0609B91Au, 0x0609B92Au, 0x0609B938u)
void st131_kind_b_setter(sh2_ctx *c, uint32_t e) {
    const entry_point p = (entry_point)e;
    const bool starts = p == E_23 || p == E_24 || p == E_184 || p == E_216 || p == E_217 || p == E_218 ||
                        p == E_219 || p == E_220;
    if (starts) {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    switch (p) {
    case E_23:
    case E_24:
    case E_218:
    case E_219:
    case E_220:
        GCALL_ARGS(c, game::F_0606C5F0, reset_ret(p), c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, reset_ret(p) + 8, c->r[14]);
        break;
    case E_184:
        GCALL_ARGS(c, game::F_0606C5F0, e + 0x0Au, c->r[14]);
        c->r[2] = game::F_0606C612;
        [[fallthrough]];
    case E_184_CALL:
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], 0x0609B7E6u);
        break;
    case E_24_FIELDS: c->r[4] = c->r[14]; break;
    case E_216:
    case E_216_BODY:
    case E_217:
    case E_217_BODY:
        GCALL_ARGS(c, game::F_0606C62E, (p == E_216 || p == E_216_BODY ? 0x0609B818u : 0x0609B85Cu) - 4,
                   c->r[14]);
        if (p == E_217 || p == E_217_BODY) goto reset_217;
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609B81Cu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609B824u, c->r[14]);
        break;
    case E_217_RESET:
    reset_217:
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609B860u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609B866u, c->r[14]);
        break;
    default: break;
    }
    const uint32_t a = c->r[14];
    switch (p) {
    case E_23:
    case E_23_FIELDS:
    case E_24:
    case E_24_FIELDS:
        wr8(a + act::ACTION, p == E_23 || p == E_23_FIELDS ? 23 : 24);
        wr8(a + act::MOTION, 19);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, p == E_23 || p == E_23_FIELDS ? 0x00040000u : 0xFFFE0000u);
        wr32(a + act::CARRY, 0);
        break;
    case E_184:
    case E_184_CALL:
        wr8(a + act::ACTION, 184);
        wr8(a + act::MOTION, 2);
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::CROUCH, 0);
        wr32(a + act::CARRY, 0);
        break;
    case E_216:
    case E_216_BODY:
        wr8(a + act::ACTION, 216);
        wr8(a + act::MOTION, 26);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0x00050000u);
        wr32(a + act::VHEIGHT, 0xFFFB0000u);
        wr32(a + act::AX, 0xFFFFC000u);
        wr32(a + act::AHEIGHT, 0x00004000u);
        break;
    case E_217:
    case E_217_BODY:
    case E_217_RESET:
    case E_217_FIELDS:
        wr8(a + act::ACTION, 217);
        wr8(a + act::MOTION, 26);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0x00080000u);
        c->r[0] = act::VHEIGHT;
        c->r[2] = 0xFFF80000u;
        c->r[3] = 0xFFFFC000u;
        [[fallthrough]];
    case E_217_SPEEDS:
        wr32(a + c->r[0], c->r[2]);
        wr32(a + c->r[0] + 8, c->r[3]);
        wr32(a + c->r[0] + 12, 0x3800);
        break;
    case E_218:
    case E_219:
    case E_220:
        c->r[0] = act::ACTION;
        c->r[3] = p == E_218 ? 218 : p == E_219 ? 219 : 220;
        if (p == E_220) {
            st012_0609B704(c);
            return;
        }
        [[fallthrough]];
    case E_218_FIELDS:
    case E_219_FIELDS:
        wr8(a + c->r[0], c->r[3]);
        wr8(a + act::MOTION, p == E_218 || p == E_218_FIELDS ? 27 : 28);
        wr8(a + act::CROUCH, 0);
        if (p == E_218 || p == E_218_FIELDS) {
            wr32(a + act::VX, 0x00040000u);
            c->r[0] = act::CARRY;
            c->r[4] = 0;
            vs_0609B4B8(c);
            return;
        }
        c->r[3] = 0x00040000u;
        c->r[4] = 0;
        [[fallthrough]];
    case E_219_END:
        wr32(a + act::VX, c->r[3]);
        wr32(a + act::CARRY, c->r[4]);
        break;
    default: break;
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609B964: 64 gauge points spent, or nothing (R0 = the spend's non-zero result); then action 221 in
// motion mode 29.
SH2_ENTRY void st131_0609B964(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609B970u, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609B97Cu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609B984u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 221);
        wr8(c->r[14] + act::MOTION, 29);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609C60C: the reaction step: action 192 from the knock-back on a newly pressed 0x04 while slowing, then
// reaction 184 to the kind's own setter, the others to GAME.BIN's.
// 0609C624: from the acceleration test (R14 = the actor, R14 and PR pushed).
SH2_INNER(st131_kind_b_reaction, 0x0609C60Cu, 0x0609C624u)
void st131_kind_b_reaction(sh2_ctx *c, uint32_t e) {
    const bool from_accel = e == 0x0609C624u;
    if (!from_accel) {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    stage_kind_a_reaction(c, S, 0x0609C632u, st131::F_0609B7D6, from_accel);
}
