// The dasher kind: its set-up, the starters of its eight own actions, its motion modes 26 to 29, and its
// four per-frame hooks (reaction step, command recognisers, control checks, motion step). The checks the
// control sequence runs are in s_dasher_checks.cpp.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C3CC, vs_060A142C)     // the set-up's tail: the halfword R2 at R4 + R0 - 44
SH2_SAME(0x0609C430, st011_0609AD60)  // action 24's last speeds, then the return
SH2_SAME(0x0609C5C4, st011_0609AF40)  // motion mode 26: X moves on the animation frames 4 to 7
SH2_SAME(0x0609C624, st042_060997F2)  // motion mode 27's tail: X = R5, then action 18 at the end
SH2_SAME(0x0609C66C, st021_0609F1BA)  // motion mode 28: the slowing step, the stance byte from frame 4
SH2_SAME(0x0609C6CE, st011_0609B04C)  // motion mode 29: X moves on the animation frames 1 and 2

namespace {

constexpr uint32_t PARAMS = 0x0609394Cu;       // GAME.BIN data: the kind's parameter block
constexpr uint32_t SLOT8_TABLE = 0x06092E1Eu;  // GAME.BIN data: the command table of slot 8
constexpr uint32_t SLOT9_TABLE = 0x06092E42u;  // and of slot 9
constexpr uint32_t RANDOM_ACTION = 0x7FFu;     // one draw in 2,048 with these bits 0

// ---- Starters. Frame R14, PR; R14 = the actor. The resets return to ret and ret + 6 (ret + 6 and
// ret + 12 after the carry of the X speed into +212).

struct starter {
    uint32_t ret = 0;
    bool carry = false;  // game_0606C62E first, and the facing from the pad at the end
    uint8_t action = 0, motion = 0, stance = 0;
    bool carry_first = false;  // +212 = 0 before the resets
    bool floor = false;        // +128 = +120, written before the stance byte
    bool vx_set = false;
    uint32_t vx = 0;
    bool vh_zero = false;     // +140 = 0 after the X speed
    uint32_t ax = 0;          // +148 when non-zero
    bool carry_zero = false;  // +212 = 0 last
};

void start(sh2_ctx *c, const starter &s) {
    push_saves(c, st072::SAVES_0609C3D2);
    c->r[14] = c->r[4];
    uint32_t ret = s.ret;
    if (s.carry_first) wr32(c->r[14] + act::CARRY, 0);
    if (s.carry) {
        GCALL(c, game::F_0606C62E, ret);
        ret += 6;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 6);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, s.action);
    wr8(a + act::MOTION, s.motion);
    if (s.floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, s.stance);
    if (s.vx_set) wr32(a + act::VX, s.vx);
    if (s.vh_zero) wr32(a + act::VHEIGHT, 0);
    if (s.ax != 0) wr32(a + act::AX, s.ax);
    if (s.carry_zero) wr32(a + act::CARRY, 0);
    c->r[4] = a;
    pop_saves(c, st072::SAVES_0609C3D2);
    if (s.carry) {
        GJUMP(c, game::F_0606C66E);
        return;
    }
    RTS(c);
}

// ---- Hooks. Frame R14, PR; R14 = the actor.

void hook_exit(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609C3D2);
    RTS(c);
}

// The control checks: nothing while a reaction is pending; one walking call in 2,048 (outside a scripted
// event) starts the random action instead; otherwise the checks of the bits 0, 2, 1 and 3 of +273, the
// bits 2 and 1 ending the sequence when their check started an action.
void checks(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609C3D2);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::REACTION) != 0) return hook_exit(c);
    c->r[0] = rd8(a + act::ACTION);
    if ((c->r[0] == 22 || c->r[0] == 23) && rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, 0x0609CB2Cu);
        if ((c->r[0] & RANDOM_ACTION) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, st072::SAVES_0609C3D2);
            GJUMP(c, st072::F_0609C442);
            return;
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609C72E, 0x0609CB56u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609CABA, 0x0609CB62u);
        if ((c->r[0] & 0xFFu) != 0) return hook_exit(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609C8C4, 0x0609CB76u);
        if ((c->r[0] & 0xFFu) != 0) return hook_exit(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609CA48, 0x0609CB88u);
    }
    hook_exit(c);
}

// The motion step: the kind's own modes 26 to 29, GAME.BIN's common step for the others; then the
// control checks again when the re-run flag is exactly 1, and the flag cleared.
void motion(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609C3D2);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    switch (c->r[0]) {
    case 26: GCALL(c, st072::F_0609C5C4, 0x0609CBD8u); break;
    case 27: GCALL(c, st072::F_0609C602, 0x0609CBE0u); break;
    case 28: GCALL(c, st072::F_0609C66C, 0x0609CBE8u); break;
    case 29: GCALL(c, st072::F_0609C6CE, 0x0609CBF0u); break;
    default: GCALL(c, game::F_0606943C, 0x0609CBFAu); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609CB04, 0x0609CC06u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    hook_exit(c);
}

}  // namespace

// 0609C3C4: the set-up of actor R4: the parameter block 0609394C, then (the tail at 0609C3CC) the scale
// 1.0 at +164.
SH2_ENTRY void st072_0609C3C4(sh2_ctx *c) {
    c->r[0] = act::PARAMS;
    c->r[3] = PARAMS;
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[2] = 0x100u;
    vs_060A142C(c);
}

// 0609C3D2: action 23, the forward dash: motion mode 19 at 4.0, no height speed, +212 cleared.
SH2_ENTRY void st072_0609C3D2(sh2_ctx *c) {
    start(c, {.ret = 0x0609C3DCu,
              .action = 23,
              .motion = 19,
              .vx_set = true,
              .vx = 0x40000u,
              .vh_zero = true,
              .carry_zero = true});
}
// 0609C408: action 24, the back hop: motion mode 21, 4.0 back; the tail at 0609C430 (R0 = 136) sets 3.0
// up falling back at 0.25 and returns.
SH2_ENTRY void st072_0609C408(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609C3D2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609C412u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609C418u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 24);
    wr8(a + act::MOTION, 21);
    wr8(a + act::CROUCH, 0);
    c->r[0] = act::VX;
    wr32(a + c->r[0], 0xFFFC0000u);
    st011_0609AD60(c);
}
// 0609C442: action 32, the random action: motion mode 26 at 2.5, +212 cleared.
SH2_ENTRY void st072_0609C442(sh2_ctx *c) {
    start(
        c,
        {.ret = 0x0609C44Cu, .action = 32, .motion = 26, .vx_set = true, .vx = 0x28000u, .carry_zero = true});
}
// 0609C474: action 184, motion mode 2: the actor put on its floor, +212 cleared.
SH2_ENTRY void st072_0609C474(sh2_ctx *c) {
    start(c, {.ret = 0x0609C47Eu, .action = 184, .motion = 2, .floor = true, .carry_zero = true});
}
// 0609C4A8: action 168, the lunge: motion mode 27 at 3.5, the stance byte 1; the facing from the pad.
SH2_ENTRY void st072_0609C4A8(sh2_ctx *c) {
    start(c, {.ret = 0x0609C4B2u,
              .carry = true,
              .action = 168,
              .motion = 27,
              .stance = 1,
              .vx_set = true,
              .vx = 0x38000u});
}
// 0609C518: action 171: motion mode 27 at 3.0, the stance byte 1; the facing from the pad.
SH2_ENTRY void st072_0609C518(sh2_ctx *c) {
    start(c, {.ret = 0x0609C522u,
              .carry = true,
              .action = 171,
              .motion = 27,
              .stance = 1,
              .vx_set = true,
              .vx = 0x30000u});
}
// 0609C550: action 169: motion mode 28 at 4.0 slowing by 0.25; the facing from the pad.
SH2_ENTRY void st072_0609C550(sh2_ctx *c) {
    start(c, {.ret = 0x0609C55Au,
              .carry = true,
              .action = 169,
              .motion = 28,
              .vx_set = true,
              .vx = 0x40000u,
              .ax = 0xFFFFC000u});
}
// 0609C58E: action 216, the long dash: +212 cleared first, then motion mode 29 at 8.0.
SH2_ENTRY void st072_0609C58E(sh2_ctx *c) {
    start(c, {.ret = 0x0609C5A0u,
              .action = 216,
              .motion = 29,
              .carry_first = true,
              .vx_set = true,
              .vx = 0x80000u});
}

// 0609C602: motion mode 27 of actor R4: on animation frame 1 X moves by the X speed along the facing (the
// store is the tail at 0609C624); action 18 once the animation ends, on any frame.
SH2_ENTRY void st072_0609C602(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) == 1) {
        const uint32_t v = rd32(a + act::VX);
        c->r[5] = rd8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v;
        c->r[0] = act::X;
        return st042_060997F2(c);
    }
    if (rds8(a + act::ANIM_END) == 1) {
        GJUMP(c, game::F_0606AA36);
        return;
    }
    RTS(c);
}

// 0609C70C: the command recognisers of actor R4: GAME.BIN's standard ones, then slots 8 and 9 from their
// tables.
SH2_ENTRY void st072_0609C70C(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609C3D2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609C716u);
    c->r[4] = c->r[14];
    c->r[5] = SLOT8_TABLE;
    c->r[6] = 8;
    GCALL(c, game::F_0606925C, 0x0609C720u);
    c->r[4] = c->r[14];
    c->r[5] = SLOT9_TABLE;
    c->r[6] = 9;
    pop_saves(c, st072::SAVES_0609C3D2);
    GJUMP(c, game::F_0606925C);
}

// 0609CB04: the control-check sequence of actor R4.
SH2_ENTRY void st072_0609CB04(sh2_ctx *c) {
    checks(c);
}
// 0609CBB4: the motion step of actor R4.
SH2_ENTRY void st072_0609CBB4(sh2_ctx *c) {
    motion(c);
}
// 0609CC1C: the reaction step of actor R4.
// The reaction step: action 192 from the actions 96 to 98 while falling back (+148 negative) on a new
// press of 0x0004; then the kind's own action 184 for reaction 184, GAME.BIN's dispatch (R0 = the
// reaction) for every other.
SH2_ENTRY void st072_0609CC1C(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609C3D2);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    c->r[0] = rd8(a + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(a + act::AX) < 0 &&
        (rd16(a + act::PRESSED) & 0x04u) != 0) {
        GCALL(c, game::F_0606B144, 0x0609CC4Eu);
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, st072::SAVES_0609C3D2);
    GJUMP(c, c->r[0] == 184 ? st072::F_0609C474 : game::F_06069540);
}
