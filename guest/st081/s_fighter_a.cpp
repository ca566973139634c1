// Fighter A (the kind of case 20): its set-up, its per-frame reaction and recogniser steps, its check and
// motion dispatches and the setters of its own actions. The checks are in s_fighter_a_checks.cpp, the
// motion modes in s_fighter_a_modes.cpp, s_fighter_a_shot.cpp and s_fighter_a_burst.cpp.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PARAMS = 0x06093A0Cu;  // GAME.BIN data: the kind's parameter block

// The kind's own command slots 8 and 10 to 15 and their tables (GAME.BIN data), in update order.
struct recogniser {
    uint32_t table, slot, ret;
};
constexpr recogniser RECOGNISERS[7] = {
    {0x06092CECu, 8, 0x0609BAAEu},  {0x06092DE2u, 10, 0x0609BAB8u}, {0x06092E00u, 11, 0x0609BAC2u},
    {0x06092E96u, 12, 0x0609BACCu}, {0x06092EAEu, 13, 0x0609BAD6u}, {0x06092F86u, 14, 0x0609BADCu},
    {0x06092FA4u, 15, 0x0609BAE4u},
};

// ---- Setters. Frame R14, PR; R14 = the actor.

struct setter {
    uint32_t entry;
    bool carry;     // game_0606C62E before the reset
    uint32_t cost;  // 0: nothing spent; 0xFFFF: the points maximum +248; else that many points
    uint8_t action, motion;
};

void setter_exit(sh2_ctx *c) {
    pop_saves(c, st081::SAVES_0609A756);
    RTS(c);
}

// The common part: the points (when the setter costs some), the carry, the reset and the clearing, then
// action, motion mode and stance 0. Returns false when the points were refused (the frame is popped).
bool setter_head(sh2_ctx *c, const setter &s) {
    push_saves(c, st081::SAVES_0609A756);
    c->r[14] = c->r[4];
    uint32_t ret = s.entry + 0x0Au;
    if (s.cost != 0) {
        c->r[4] = c->r[14];
        c->r[5] = s.cost == 0xFFFFu ? (uint32_t)(int32_t)rds16(c->r[14] + act::GAUGE_MAX) : s.cost;
        GCALL_BOOL(c, game::F_0606D428, s.entry + 0x0Cu);
        if ((c->r[0] & 0xFFu) != 0) {
            setter_exit(c);
            return false;
        }
        ret = s.entry + 0x16u;
    }
    if (s.carry) {
        c->r[4] = c->r[14];
        GCALL_BOOL(c, game::F_0606C62E, ret);
        ret += 6;
    }
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C612, ret + 6);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, s.action);
    wr8(a + act::MOTION, s.motion);
    wr8(a + act::CROUCH, 0);
    return true;
}

// The rest of setter 0609A82C (R0 = the field, R2 and R3 its two longwords).
void setter_tail(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + c->r[0] + 4, c->r[3]);
    setter_exit(c);
}

// The motion dispatch; `tested`: from 0609BFF4 on (R0 = the motion mode, modes 17 and 26 handled).
void motion(sh2_ctx *c, bool tested) {
    if (!tested) {
        push_saves(c, st081::SAVES_0609A756);
        c->r[14] = c->r[4];
        c->r[0] = rd8(c->r[14] + act::MOTION);
        if (c->r[0] == 17) {
            c->r[4] = c->r[14];
            GCALL(c, st081::F_0609A988, 0x0609C024u);
            goto rerun;
        }
        if (c->r[0] == 26) {
            c->r[4] = c->r[14];
            GCALL(c, st081::F_0609AD5A, 0x0609C024u);
            goto rerun;
        }
    }
    c->r[4] = c->r[14];
    switch (c->r[0]) {
    case 27: GCALL(c, st081::F_0609ADF4, 0x0609C024u); break;
    case 28: GCALL(c, st081::F_0609AE7C, 0x0609C024u); break;
    case 29: GCALL(c, st081::F_0609B55C, 0x0609C024u); break;
    default: GCALL(c, game::F_0606943C, 0x0609C024u); break;
    }
rerun:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st081::F_0609BF74, 0x0609C030u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st081::SAVES_0609A756);
    RTS(c);
}

// The reaction step from 0609C058: R3 = 96, R14 pushed and = the actor.
void reaction(sh2_ctx *c) {
    push_saves(c, st081::SAVES_0609A756, 1);
    const uint32_t a = c->r[14];
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    c->r[0] = rd8(a + act::ACTION);
    if (c->r[0] >= c->r[3] && c->r[0] <= 98 && (int32_t)rd32(a + act::AX) < 0 &&
        (rd16(a + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = a;
        GCALL(c, game::F_0606B144, 0x0609C08Au);
    }
    c->r[4] = c->r[14];
    pop_saves(c, st081::SAVES_0609A756);
    GJUMP(c, game::F_06069540);
}

// The input step from the recogniser k on (the frame pushed, R14 = the actor).
void recognisers(sh2_ctx *c, int k) {
    for (; k < 7; ++k) {
        c->r[4] = c->r[14];
        c->r[5] = RECOGNISERS[k].table;
        c->r[6] = RECOGNISERS[k].slot;
        GCALL(c, game::F_0606925C, RECOGNISERS[k].ret);
    }
    pop_saves(c, st081::SAVES_0609A756);
    RTS(c);
}

}  // namespace

// 0609A748: the set-up of actor R4: the parameter block 06093A0C, scale 1.0.
SH2_ENTRY void st081_0609A748(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, PARAMS);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}

// 0609A756: action 23 (run), motion mode 19 at 4.0, the carried speed cleared.
SH2_ENTRY void st081_0609A756(sh2_ctx *c) {
    if (!setter_head(c, {0x0609A756u, false, 0, 23, 19})) return;
    wr32(c->r[14] + act::VX, 0x00040000u);
    wr32(c->r[14] + act::CARRY, 0);
    setter_exit(c);
}
// 0609A788: action 24 (back hop), motion mode 21: 3.0 back and 3.0 up, falling back at 0.1875.
SH2_ENTRY void st081_0609A788(sh2_ctx *c) {
    if (!setter_head(c, {0x0609A788u, false, 0, 24, 21})) return;
    wr32(c->r[14] + act::VX, 0xFFFD0000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFD0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x3000u);
    setter_exit(c);
}
// 0609A7C0: action 216, motion mode 26, standing still (the speed carried first).
SH2_ENTRY void st081_0609A7C0(sh2_ctx *c) {
    if (!setter_head(c, {0x0609A7C0u, true, 0, 216, 26})) return;
    wr32(c->r[14] + act::VX, 0);
    wr32(c->r[14] + act::VHEIGHT, 0);
    setter_exit(c);
}
// 0609A7F6: action 217, motion mode 26, standing still (the speed carried first).
SH2_ENTRY void st081_0609A7F6(sh2_ctx *c) {
    if (!setter_head(c, {0x0609A7F6u, true, 0, 217, 26})) return;
    wr32(c->r[14] + act::VX, 0);
    wr32(c->r[14] + act::VHEIGHT, 0);
    setter_exit(c);
}
// 0609A82C: action 218 (the leap), motion mode 27: 6.0 forward and 6.0 up, braked by 0.125, falling
// back at 0.1875 (the accelerations through the tail 0609A860).
SH2_ENTRY void st081_0609A82C(sh2_ctx *c) {
    if (!setter_head(c, {0x0609A82Cu, false, 0, 218, 27})) return;
    wr32(c->r[14] + act::VX, 0x00060000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFA0000u);
    c->r[0] = act::AX;
    c->r[2] = 0xFFFFE000u;
    c->r[3] = 0x3000u;
    setter_tail(c);
}
// 0609A860: the setter tail: the longwords R2 and R3 at actor R14 + R0 and + R0 + 4, the frame popped
// (R14, PR pushed).
SH2_ENTRY void st081_0609A860(sh2_ctx *c) {
    setter_tail(c);
}
// 0609A8A0: 32 points, then action 219 (the slow projectile: +148 = 0), motion mode 28; nothing when the
// points are refused.
SH2_ENTRY void st081_0609A8A0(sh2_ctx *c) {
    if (!setter_head(c, {0x0609A8A0u, true, 32, 219, 28})) return;
    wr32(c->r[14] + act::VX, 0);
    wr32(c->r[14] + act::VHEIGHT, 0);
    wr32(c->r[14] + act::AX, 0);
    setter_exit(c);
}
// 0609A8E8: 32 points, then action 219 (the fast projectile: +148 = 1), motion mode 28.
SH2_ENTRY void st081_0609A8E8(sh2_ctx *c) {
    if (!setter_head(c, {0x0609A8E8u, true, 32, 219, 28})) return;
    wr32(c->r[14] + act::VX, 0);
    wr32(c->r[14] + act::VHEIGHT, 0);
    wr32(c->r[14] + act::AX, 1);
    setter_exit(c);
}
// 0609A932: the points maximum +248 (read now), then action 220 (the burst), motion mode 29, its counter
// +180 = 0.
SH2_ENTRY void st081_0609A932(sh2_ctx *c) {
    if (!setter_head(c, {0x0609A932u, false, 0xFFFFu, 220, 29})) return;
    wr16(c->r[14] + act::MODE_TIMER, 0);
    setter_exit(c);
}

// 0609BA9C: the input step of actor R4: the standard recognisers, then the kind's slots 8 and 10 to 15.
SH2_ENTRY void st081_0609BA9C(sh2_ctx *c) {
    push_saves(c, st081::SAVES_0609A756);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609BAA4u);
    recognisers(c, 0);
}
// 0609BADC: the input step's last recogniser (slot 15) and its return (the frame pushed, R14 = the
// actor; it loads the table and slot itself).
SH2_ENTRY void st081_0609BADC(sh2_ctx *c) {
    recognisers(c, 6);
}

// 0609BF74: the check dispatch of actor R4: nothing while a reaction is pending; else by the check flags
// +273 (read afresh each time) the movement check (bit 0), the special moves (bit 2) and the ground
// attacks (bit 1), each of the last two ending the sequence when it started something, and the air
// attacks (bit 3).
// ---- The check and motion dispatches. Frame R14, PR; R14 = the actor.
SH2_ENTRY void st081_0609BF74(sh2_ctx *c) {
    push_saves(c, st081::SAVES_0609A756);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
        if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, st081::F_0609BAEA, 0x0609BF8Cu);
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
            c->r[4] = c->r[14];
            GCALL(c, st081::F_0609BE10, 0x0609BF9Cu);
            if ((c->r[0] & 0xFFu) != 0) goto out;
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
            c->r[4] = c->r[14];
            GCALL(c, st081::F_0609BC7A, 0x0609BFB0u);
            if ((c->r[0] & 0xFFu) != 0) goto out;
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
            c->r[4] = c->r[14];
            GCALL(c, st081::F_0609BD7C, 0x0609BFC4u);
        }
    }
out:
    pop_saves(c, st081::SAVES_0609A756);
    RTS(c);
}

// 0609BFE0: the motion dispatch of actor R4: its own modes 17 and 26 to 29, GAME.BIN's common motion
// step for the others; then the checks again when the re-run flag is exactly 1, and the flag cleared.
SH2_ENTRY void st081_0609BFE0(sh2_ctx *c) {
    motion(c, false);
}
// 0609BFF4: the dispatch past the modes 17 and 26 (R0 = the motion mode, R14 = the actor, the frame).
SH2_ENTRY void st081_0609BFF4(sh2_ctx *c) {
    motion(c, true);
}

// 0609C052: the reaction step of actor R4: the points pair +250/+252 = 9999, action 192 from actions 96
// to 98 with a negative +148 and the button 0x0004 newly pressed, then GAME.BIN's pending reaction by a
// tail jump.
SH2_ENTRY void st081_0609C052(sh2_ctx *c) {
    c->r[3] = 96;
    push(c, c->r[14]);  // the frame's first word; 0609C058 pushes PR
    c->r[14] = c->r[4];
    reaction(c);
}
// 0609C058: the rest of the reaction step (R3 = the lowest action of the test, R14 pushed and = the
// actor).
SH2_ENTRY void st081_0609C058(sh2_ctx *c) {
    reaction(c);
}
