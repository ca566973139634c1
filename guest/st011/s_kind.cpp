// The area's stage character, a kind of its own: the hooks the actor routine calls (the reaction step
// and the command recognisers, then the input checks and the motion step), its motion modes 27 and 28
// (26 and 29 and the set-up hook are shared with other stages: guest/common/stage_st011.cpp); the three
// idle actions drawn at random and the action of reaction code 184 are held bodies
// (guest/common/stage_held_st011_setters.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st011_0609ACF4(sh2_ctx *c);
void st011_0609AF40(sh2_ctx *c);
void st011_0609AFD8(sh2_ctx *c);
void st011_0609B04C(sh2_ctx *c);
void m_0krnl_06016810(sh2_ctx *c);

SH2_SAME(0x0609ACF4, st011_0609ACF4)
SH2_SAME(0x0609AF40, st011_0609AF40)
SH2_SAME(0x0609AFD8, st011_0609AFD8)
SH2_SAME(0x0609B04C, st011_0609B04C)
// 0609B47C: R0 = 0 (no routine of the kind reaches it).
SH2_SAME(0x0609B47C, m_0krnl_06016810)

namespace {

constexpr uint32_t OTHER_STAT = 254;    // s16 of the actor +204 points to, lowered by the reaction step
constexpr uint32_t CHECKS_AGAIN = 274;  // s8: 1 = run the input checks once more after the motion step
constexpr uint32_t SLOT8_TABLE = 0x06092E1Eu;  // GAME.BIN data: the command table of slot 8
constexpr uint32_t SLOT9_TABLE = 0x06092E42u;  // and of slot 9

void x_step(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    const uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

}  // namespace

// 0609AFB4: motion mode 27: X moves on animation frame 1 only; the end test at 0609AFD8.
SH2_ENTRY void st011_0609AFB4(sh2_ctx *c) {
    if (rd8(c->r[4] + act::FRAME) == 1) x_step(c->r[4]);
    GJUMP(c, st011::F_0609AFD8);
}

// 0609AFEA: motion mode 28: the stance flag is 0 up to frame 3, then 1, and past frame 3 the X speed
// runs on by the X acceleration while it is positive (else it is 0); X moves every frame. 0609B03E:
// its end test on R0 = the signed end byte.
SH2_ENTRY void st011_0609AFEA(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr8(a + act::CROUCH, 0);
    if (rd8(a + act::FRAME) > 3) {
        wr8(a + act::CROUCH, 1);
        const uint32_t v = rd32(a + act::VX);
        wr32(a + act::VX, (int32_t)v > 0 ? v + rd32(a + act::AX) : 0u);
    }
    x_step(a);
    c->r[0] = (uint32_t)(int32_t)rds8(a + act::ANIM_END);
    GJUMP(c, st011::F_0609B03E);
}
SH2_ENTRY void st011_0609B03E(sh2_ctx *c) {
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// The reaction step from its two entries: the start (R14 = the actor) and the continuation at
// 0609B604 (R0 = 86, the action's offset, PR and R14 pushed).
SH2_INNER(st011_reaction_step, st011::F_0609B5C6, st011::F_0609B604)
void st011_reaction_step(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st011::SAVES_0609B5C6;
    if (entry == st011::F_0609B604) goto rest;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        const uint32_t other = rd32(c->r[14] + act::HITTER);
        if (action >= 64 && action <= 66 && other != 0)
            wr16(other + OTHER_STAT, rd16(other + OTHER_STAT) - 4u);
    }
    c->r[0] = act::ACTION;
rest : {
    const uint32_t action = rd8(c->r[14] + c->r[0]);
    if (action >= 0x60 && action < 0x63 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609B62Cu);
    }
}
    c->r[4] = c->r[14];
    const uint32_t target = rd8(c->r[14] + act::REACTION) == 0xB8 ? st011::F_0609ADFC : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, target);
}

// 0609B08A: the command recognisers: GAME.BIN's standard ones, then slots 8 and 9 from their tables.
SH2_ENTRY void st011_0609B08A(sh2_ctx *c) {
    const sh2_saves &S = st011::SAVES_0609B5C6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609B094u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609B09Eu, c->r[14], SLOT8_TABLE, 8);
    c->r[4] = c->r[14];
    c->r[5] = SLOT9_TABLE;
    c->r[6] = 9;
    pop_saves(c, S);
    GJUMP(c, game::F_0606925C);
}

// The input checks from their entries: the start, the random idle draw of actions 22 and 23 at
// 0609B4C0 (R2 = the scene byte's address), its case 1 at 0609B4F2 (R13 = the drawn case) and the
// flag bits 1 and 3 at 0609B526 (R0 = 273). R14 = the actor, R14, R13 and PR pushed.
SH2_INNER(st011_input_checks, st011::F_0609B49C, st011::F_0609B4C0, st011::F_0609B4F2, st011::F_0609B526)
void st011_input_checks(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st011::SAVES_0609B49C;
    if (entry == st011::F_0609B4C0) goto idle_draw;
    if (entry == st011::F_0609B4F2) goto idle_1;
    if (entry == st011::F_0609B526) goto bits_1_3;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::ACTION) != 22 && rd8(c->r[14] + act::ACTION) != 23) goto flags;
    c->r[2] = k0::STORY_EVENT;
idle_draw:
    if (rd8(c->r[2]) != 0) goto flags;
    GCALL(c, k0::F_06012336, 0x0609B4CAu);
    if ((c->r[0] & 0x1FFu) != 0) goto flags;
    GCALL(c, k0::F_06012336, 0x0609B4D4u);
    c->r[1] = c->r[0];
    c->r[0] = 3;
    GCALL(c, k0::F_0601B86C, 0x0609B4DCu);
    c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[4] = c->r[14];
    if (c->r[13] == 0) {
        GCALL(c, st011::F_0609AD72, 0x0609B4ECu);
        goto done;
    }
    if (c->r[13] == 2) {
        pop_saves(c, S);
        GJUMP(c, st011::F_0609ADD0);
    }
    if (c->r[13] != 1) goto done;
idle_1:
    c->r[4] = c->r[14];
    GCALL(c, st011::F_0609ADA4, 0x0609B4F8u);
    goto done;
flags:
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st011::F_0609B0AC, 0x0609B50Cu);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st011::F_0609B436, 0x0609B51Cu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    c->r[0] = act::CHECKS;
bits_1_3:
    if ((rd8(c->r[14] + c->r[0]) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st011::F_0609B238, 0x0609B530u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st011::F_0609B3C4, 0x0609B540u);
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609B568: the motion step: the kind's modes 26 to 29, GAME.BIN's motion step for the others; then the
// extra run of the input checks when one was asked for. Leaves through the shared tail 0609B5C0.
SH2_ENTRY void st011_0609B568(sh2_ctx *c) {
    const sh2_saves &S = st011::SAVES_0609B5C6;
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st011::F_0609AF40, 0x0609B586u); break;
    case 27: GCALL(c, st011::F_0609AFB4, 0x0609B58Eu); break;
    case 28: GCALL(c, st011::F_0609AFEA, 0x0609B596u); break;
    case 29: GCALL(c, st011::F_0609B04C, 0x0609B59Eu); break;
    default: GCALL(c, game::F_0606943C, 0x0609B5A6u); break;
    }
    if (rds8(c->r[14] + CHECKS_AGAIN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st011::F_0609B49C, 0x0609B5B6u);
        wr8(c->r[14] + CHECKS_AGAIN, 0);
    }
    GJUMP(c, st011::F_0609B5C0);
}

// 0609B5C0: the shared tail: pops PR and R14, returns.
SH2_ENTRY void st011_0609B5C0(sh2_ctx *c) {
    pop_saves(c, st011::SAVES_0609B5C6);
    RTS(c);
}
