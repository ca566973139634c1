// The stage's second own kind (parameter block 0x060935CC): the check runner, the motion step (its own
// mode 26, the leap), the command recognisers, the input checks and the action setters. The set-up, the
// reaction step, the leap setters' tail and mode 26 are shared bodies (stage_st031.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C260, st031_0609C260)
SH2_SAME(0x0609C3CC, st031_0609C3CC)
SH2_SAME(0x0609C522, m_0krnl_06016810)
SH2_SAME(0x0609C526, m_0krnl_06016810)
SH2_SAME(0x0609C52A, st031_0609C52A)
SH2_SAME(0x0609C624, st031_0609C624)
SH2_SAME(0x0609C68C, st031_0609C68C)

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
constexpr uint32_t DIR_1 = 0x0040u;  // toward smaller X (facing 1)
constexpr uint32_t DIR_0 = 0x0080u;  // toward larger X (facing 0)
constexpr uint32_t DIRS = 0x00F0u;

// The action 23 and 24 setters: the reset, then the fields.
void run_setter(sh2_ctx *c, uint32_t ret, bool back) {
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, ret);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, back ? 24 : 23);
    wr8(a + act::MOTION, back ? 21 : 19);
    wr8(a + act::CROUCH, 0);
    if (back) {
        wr32(a + act::VX, 0xFFFC8000u);
        wr32(a + act::VHEIGHT, 0xFFFC0000u);
        wr32(a + act::AHEIGHT, 0x00004000u);
    } else {
        wr32(a + act::VX, 0x00040000u);
        wr32(a + act::VHEIGHT, 0);
        wr32(a + act::CARRY, 0);
    }
    pop_saves(c, st031::SAVES_0609B9D2);
    RTS(c);
}

// The leap attacks 163 and 161: the carried speed, the reset, the fields, then the shared tail (the
// height acceleration from R2, the facing by a tail jump).
void leap_setter(sh2_ctx *c, uint32_t entry, uint8_t action, uint32_t vx, uint32_t vh) {
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, entry + 0x0Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, entry + 0x12u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, 26);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, vx);
    wr32(a + act::VHEIGHT, vh);
    c->r[2] = 0x00004000u;
    st031_0609C624(c);
}

// The gauge moves 217 and 216 past the push of R14: PR pushed, the reset, the fields.
void gauge_setter(sh2_ctx *c, uint32_t ret, uint8_t action, uint16_t cost) {
    push_saves(c, st031::SAVES_0609B9D2, 1);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, ret);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, 5);
    wr8(a + act::CROUCH, 0);
    wr8(a + act::AIR_JUMPS, 0);
    wr16(a + act::GAUGE, rd16(a + act::GAUGE) - cost);
    pop_saves(c, st031::SAVES_0609B9D2);
    RTS(c);
}

}  // namespace

// The ground action check past its pushes: R14 = the actor, the held directions at R15. From 0609C430:
// T = (slot 2 completed), R13 = 0, R5 = the action.
// 0609C408: the ground action check of actor R4. In action 23 a completed slot 4 is action 24; else a
// completed slot 2 or 3 is the run 23 (facing 0 or 1) and, outside action 24, slot 4 action 24, the flag
// consumed (R0 = its offset); else the attacks: no direction or down alone gives 162 or 160, a
// horizontal direction the leaps 163 or 161 (R0 = 1). R0 = 0 when nothing started.
SH2_INNER(st031_ground, 0x0609C408u, 0x0609C430u)
void st031_ground(sh2_ctx *c, uint32_t entry) {
    const bool from_slots = entry == 0x0609C430u;
    uint32_t d, pressed, setter;
    if (from_slots) goto slots;
    push_saves(c, st031::SAVES_0609C408);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], rd16(c->r[14] + act::HELD) & DIRS);
    c->r[13] = 0;
    c->r[5] = rd8(c->r[14] + act::ACTION);
    if (c->r[5] == 23) {
        if (rd8(c->r[14] + done_of(4)) != 1) goto attacks;
        goto slot4;
    }
    c->r[4] = 1;
    c->t = rd8(c->r[14] + done_of(2)) == 1;
    slots:
    if (c->t) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609C550, 0x0609C440u);
        c->r[0] = done_of(2);
        wr8(c->r[14] + c->r[0], c->r[13]);
        goto leave;
    }
    if (rd8(c->r[14] + done_of(3)) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609C550, 0x0609C45Au);
        c->r[0] = done_of(3);
        wr8(c->r[14] + c->r[0], c->r[13]);
        goto leave;
    }
    if (c->r[5] == 24 || rd8(c->r[14] + done_of(4)) != 1) goto attacks;
slot4:
    c->r[4] = c->r[14];
    GCALL(c, st031::F_0609C580, 0x0609C476u);
    c->r[0] = done_of(4);
    wr8(c->r[14] + c->r[0], 0);
    goto leave;
attacks:
    d = rd32(c->r[15]);
    pressed = rd16(c->r[14] + act::PRESSED);
    if (d == 0 || d == 0x0020u) {
        setter = (pressed & 0x0001u) ? game::F_0606AF70 : (pressed & 0x0004u) ? game::F_0606AF0C : 0;
    } else if (d & (DIR_0 | DIR_1)) {
        setter = (pressed & 0x0001u) ? st031::F_0609C5B4 : (pressed & 0x0004u) ? st031::F_0609C5F2 : 0;
    } else {
        setter = 0;
    }
    if (setter == 0) {
        c->r[0] = 0;
        goto leave;
    }
    c->r[4] = c->r[14];
    GCALL(c, setter, 0x0609C4E0u);
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st031::SAVES_0609C408);
    RTS(c);
}

// 0609C26E: the check runner of actor R4: nothing while a reaction is pending, else the movement check
// (bit 0x01), the ground action check (0x02, which ends the run when it started an action) and the
// airborne attack check (0x08), the flags read afresh before each test.
// The check runner from its start.
SH2_ENTRY void st031_0609C26E(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609C318, 0x0609C282u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609C408, 0x0609C29Cu);
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609C4EE, 0x0609C2B0u);
    }
leave:
    pop_saves(c, st031::SAVES_0609B9D2);
    RTS(c);
}

// 0609C2BC: the motion step of actor R4: mode 26 is the kind's leap, the others GAME.BIN's; then the
// checks again once when the re-run flag is exactly 1 (and the flag cleared).
SH2_ENTRY void st031_0609C2BC(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::MOTION) == 26) {
        GCALL(c, st031::F_0609C68C, 0x0609C2CCu);
    } else {
        GCALL(c, game::F_0606943C, 0x0609C2D6u);
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609C26E, 0x0609C2E4u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st031::SAVES_0609B9D2);
    RTS(c);
}

// 0609C2F6: the command recognisers of actor R4: GAME.BIN's standard slots, then the kind's slots 8 and
// 9, the last by a tail jump.
SH2_ENTRY void st031_0609C2F6(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609B9D2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609C300u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609C30Au, c->r[14], game::ST061_A_SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_A_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st031::SAVES_0609B9D2);
    GJUMP(c, game::F_0606925C);
}

// 0609C318: the movement check of actor R4: the depth-plane change, the jump (outside action 25), then
// outside action 17 and the low stance the turn toward a held direction against the facing, the walk
// from actions 16 and 1 on the facing's direction alone, and the stop of a walk with no direction held.
SH2_ENTRY void st031_0609C318(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609C318);
    const uint32_t a = c->r[4];
    c->r[14] = rd8(a + act::ACTION);
    c->r[5] = rd16(a + act::HELD);
    uint32_t setter = 0;
    if (c->r[5] & 0xA800u) {
        setter = game::F_0606C25C;
    } else if (c->r[14] != 25 && (c->r[5] & 0x0010u)) {
        setter = game::F_0606AB4E;
    } else if (c->r[14] == 17) {
        pop_saves(c, st031::SAVES_0609C318);
        RTS(c);
        return;
    } else {
        c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
        const bool low = rd8(a + act::CROUCH) != 0;
        if (!low) {
            if ((int32_t)c->r[6] == 1 && (c->r[5] & DIR_0)) {
                wr8(a + act::FACING, 0);
                setter = game::F_0606AAAC;
            } else if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
                wr8(a + act::FACING, 1);
                setter = game::F_0606AAAC;
            }
        }
        if (setter == 0) {
            c->t = c->r[6] == 0;
            if ((c->r[14] == 16 || c->r[14] == 1) && low) c->r[14] = 0;  // no walk in the low stance
            st031_0609C3CC(c);
            return;
        }
    }
    pop_saves(c, st031::SAVES_0609C318);
    GJUMP(c, setter);
}

// 0609C4EE: the airborne attack check of actor R4: button 0x0001 is action 178, 0x0004 action 176.
// R0 = 1 when one was started.
SH2_ENTRY void st031_0609C4EE(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609C4EE);
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED);
    if (pressed & 0x0005u) {
        GCALL(c, (pressed & 0x0001u) ? game::F_0606B100 : game::F_0606B0BC, 0x0609C508u);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st031::SAVES_0609C4EE);
    RTS(c);
}

// 0609C550: action 23 of actor R4, the run: 4.0 ahead (mode 19), the carried speed cleared.
SH2_ENTRY void st031_0609C550(sh2_ctx *c) {
    run_setter(c, 0x0609C55Au, false);
}
// 0609C580: action 24 of actor R4: back at 3.5 and up at 4.0, gravity 0.25 (mode 21).
SH2_ENTRY void st031_0609C580(sh2_ctx *c) {
    run_setter(c, 0x0609C58Au, true);
}
// 0609C5B4: action 163 of actor R4, the short leap: 3.0 ahead, up at 3.0 (mode 26), then the facing.
SH2_ENTRY void st031_0609C5B4(sh2_ctx *c) {
    leap_setter(c, 0x0609C5B4u, 163, 0x00030000u, 0xFFFD0000u);
}
// 0609C5F2: action 161 of actor R4, the long leap: 4.0 ahead, up at 4.0 (mode 26), then the facing.
SH2_ENTRY void st031_0609C5F2(sh2_ctx *c) {
    leap_setter(c, 0x0609C5F2u, 161, 0x00040000u, 0xFFFC0000u);
}
// 0609C630: action 217 of actor R4 (mode 5) for 20 gauge points, no lower bound.
SH2_ENTRY void st031_0609C630(sh2_ctx *c) {
    push(c, c->r[14]);
    gauge_setter(c, 0x0609C63Cu, 217, 20);
}
SH2_ENTRY void st031_0609C632(sh2_ctx *c) {
    gauge_setter(c, 0x0609C63Cu, 217, 20);
}
// 0609C65E: action 216 of actor R4 (mode 5) for 16 gauge points.
SH2_ENTRY void st031_0609C65E(sh2_ctx *c) {
    push(c, c->r[14]);
    gauge_setter(c, 0x0609C66Au, 216, 16);
}
