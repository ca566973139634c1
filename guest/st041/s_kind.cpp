// The stage's row-4 fighter kind: the hooks the actor routine calls (the reaction step and the command
// recognisers, then the action choice and the motion step), its motion mode 28 (26, 27 and 29 are shared
// with other stages: guest/common/stage_st011.cpp, stage_st021.cpp) and its action starters.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x06099894, st011_0609AF40)
SH2_SAME(0x06099908, st021_0609F184)
SH2_SAME(0x060999A0, st011_0609B04C)

namespace {

constexpr uint32_t OTHER_STAT = 254;    // s16 of the actor +204 points to, lowered by the reaction step
constexpr uint32_t CHECKS_AGAIN = 274;  // u8: 1 = run the action choice once more after the motion step

void x_step(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    const uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

// A starter: the resets (the carried speed first where `carry`, the cleared carry first where
// `carry_zero`), then the action, the motion mode, the posture and the listed speeds; the facing from
// the pad where `facing`. `tail` enters past the resets (the stores, then the end).
struct starter {
    uint32_t entry;
    bool carry, carry_zero;
    uint8_t action, motion, posture;
    bool has_vx;
    uint32_t vx;
    bool has_vh;
    uint32_t vh;
    bool has_ax;
    uint32_t ax;
    bool has_ah;
    uint32_t ah;
    bool to_floor, clear_carry, facing;
};
// clang-format off
const starter DASH      {0x06099656u, false, false, 23, 19, 0, true, 0x40000u, true, 0, false, 0, false, 0, false, true, false};
const starter BACK_HOP  {0x0609968Cu, false, false, 24, 21, 0, true, 0xFFFC0000u, true, 0xFFFD0000u, false, 0, true, 0x4000u, false, false, false};
const starter IDLE_32   {0x060996C6u, false, false, 32, 26, 0, true, 0x28000u, false, 0, false, 0, false, 0, false, true, false};
const starter IDLE_11   {0x060996F8u, false, false, 11, 2, 0, false, 0, false, 0, false, 0, false, 0, false, true, false};
const starter IDLE_64   {0x06099724u, false, false, 64, 2, 0, false, 0, false, 0, false, 0, false, 0, false, true, false};
const starter GROUND    {0x06099750u, false, false, 184, 2, 0, false, 0, false, 0, false, 0, false, 0, true, true, false};
const starter LOW_168   {0x060997B0u, true, false, 168, 27, 1, true, 0x38000u, false, 0, false, 0, false, 0, false, false, true};
const starter LOW_171   {0x060997E8u, true, false, 171, 27, 1, true, 0x30000u, false, 0, false, 0, false, 0, false, false, true};
const starter SLIDE_169 {0x06099820u, true, false, 169, 28, 0, true, 0x40000u, false, 0, true, 0xFFFFC000u, false, 0, false, false, true};
const starter SPECIAL   {0x0609985Eu, false, true, 216, 29, 0, true, 0x80000u, false, 0, false, 0, false, 0, false, false, false};
// clang-format on

void start(sh2_ctx *c, const starter &k, bool tail) {
    const sh2_saves &S = st041::SAVES_06099656;
    if (tail) goto stores;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (k.carry_zero) wr32(c->r[14] + act::CARRY, 0);
    if (k.carry) {
        GCALL(c, game::F_0606C62E, k.entry + 0x0Au);
        c->r[4] = c->r[14];
    }
    GCALL(c, game::F_0606C5F0, k.entry + 0x12u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, k.entry + 0x1Au);
stores : {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, k.posture);
    if (k.to_floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (k.has_vx) wr32(a + act::VX, k.vx);
    if (k.has_vh) wr32(a + act::VHEIGHT, k.vh);
    if (k.has_ax) wr32(a + act::AX, k.ax);
    if (k.has_ah) wr32(a + act::AHEIGHT, k.ah);
    if (k.clear_carry) wr32(a + act::CARRY, 0);
}
    c->r[4] = c->r[14];
    pop_saves(c, S);
    if (k.facing) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st041_06099656(sh2_ctx *c) {
    start(c, DASH, false);
}
// 06099670: the dash's stores past its resets (R14 = the actor, R14 and PR pushed).
SH2_ENTRY void st041_06099670(sh2_ctx *c) {
    start(c, DASH, true);
}
SH2_ENTRY void st041_0609968C(sh2_ctx *c) {
    start(c, BACK_HOP, false);
}
SH2_ENTRY void st041_060996C6(sh2_ctx *c) {
    start(c, IDLE_32, false);
}
SH2_ENTRY void st041_060996F8(sh2_ctx *c) {
    start(c, IDLE_11, false);
}
SH2_ENTRY void st041_06099724(sh2_ctx *c) {
    start(c, IDLE_64, false);
}
SH2_ENTRY void st041_06099750(sh2_ctx *c) {
    start(c, GROUND, false);
}
// 06099770: action 184's last stores, the floor's offset in R0 and the value in R4 (the code other
// stages hold).
SH2_SAME(0x06099770, st041_06099770)
SH2_ENTRY void st041_060997B0(sh2_ctx *c) {
    start(c, LOW_168, false);
}
SH2_ENTRY void st041_060997E8(sh2_ctx *c) {
    start(c, LOW_171, false);
}
// 060997F2: low attack 171's stores past its resets, then the facing.
SH2_ENTRY void st041_060997F2(sh2_ctx *c) {
    start(c, LOW_171, true);
}
SH2_ENTRY void st041_06099820(sh2_ctx *c) {
    start(c, SLIDE_169, false);
}
SH2_ENTRY void st041_0609985E(sh2_ctx *c) {
    start(c, SPECIAL, false);
}
// 06099866: special action 216's stores past its resets.
SH2_ENTRY void st041_06099866(sh2_ctx *c) {
    start(c, SPECIAL, true);
}

// 0609993E: motion mode 28, the sliding stop: the posture flag 0 up to frame 3, then 1, and past frame 3
// the X speed runs on by the acceleration while it is positive (else it is 0); X moves every frame;
// action 18 once the animation ends. 0609996C: the new X speed in R5, stored, then the move.

SH2_INNER(st041_slide, 0x0609993Eu, 0x0609996Cu)
void st041_slide(sh2_ctx *c, uint32_t entry) {
    const bool at_store = entry == 0x0609996Cu;
    const uint32_t a = c->r[4];
    if (at_store) goto store;
    wr8(a + act::CROUCH, 0);
    if (rd8(a + act::FRAME) > 3) {
        wr8(a + act::CROUCH, 1);
        c->r[5] = rd32(a + act::VX);
        c->r[5] = (int32_t)c->r[5] <= 0 ? 0u : c->r[5] + rd32(a + act::AX);
    store:
        wr32(a + act::VX, c->r[5]);
    }
    x_step(a);
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// 06099F1A: the reaction step: the hitter's stat lowered in actions 64 to 66 while a reaction is
// pending, button 0x04 in actions 96 to 98 while the X acceleration is negative, then reaction 184 here
// or GAME.BIN's reactions.
SH2_ENTRY void st041_06099F1A(sh2_ctx *c) {
    const sh2_saves &S = st041::SAVES_06099656;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        const uint32_t other = rd32(c->r[14] + act::HITTER);
        if (action >= 64 && action <= 66 && other != 0)
            wr16(other + OTHER_STAT, rd16(other + OTHER_STAT) - 4u);
    }
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B144, 0x06099F5Eu);
        }
    }
    c->r[4] = c->r[14];
    const uint32_t target = rd8(c->r[14] + act::REACTION) == 184 ? st041::F_06099750 : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, target);
}

// 060999DE: the command recognisers: GAME.BIN's standard ones, then slots 8 and 9 from their tables.
SH2_ENTRY void st041_060999DE(sh2_ctx *c) {
    const sh2_saves &S = st041::SAVES_06099656;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060999E8u);
    GCALL_ARGS(c, game::F_0606925C, 0x060999F2u, c->r[14], game::ST061_B_SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, S);
    GJUMP(c, game::F_0606925C);
}

// 06099DF0: the action choice: nothing while a reaction is pending; in actions 22 and 23 outside scenes
// one draw in 512 starts an idle action chosen by a second draw; else the checks the flags select.
SH2_ENTRY void st041_06099DF0(sh2_ctx *c) {
    const sh2_saves &S = st041::SAVES_06099DF0;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if ((rd8(c->r[14] + act::ACTION) == 22 || rd8(c->r[14] + act::ACTION) == 23) &&
        rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, 0x06099E14u);
        if ((c->r[0] & 0x1FFu) != 0) goto flags;
        GCALL(c, k0::F_06012336, 0x06099E1Eu);
        c->r[1] = c->r[0];
        c->r[0] = 3;
        GCALL(c, k0::F_0601B86C, 0x06099E26u);
        c->r[13] = c->r[0];
        c->r[4] = c->r[14];
        if (c->r[13] == 0) {
            GCALL(c, st041::F_060996C6, 0x06099E34u);
        } else if (c->r[13] == 1) {
            GCALL(c, st041::F_060996F8, 0x06099E3Eu);
        } else if (c->r[13] == 2) {
            pop_saves(c, S);
            GJUMP(c, st041::F_06099724);
        }
        goto done;
    }
flags:
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st041::F_06099A00, 0x06099E56u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st041::F_06099D8A, 0x06099E66u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st041::F_06099B8C, 0x06099E7Au);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st041::F_06099D18, 0x06099E8Eu);
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 06099EBC: the motion step: the kind's modes 26 to 29, GAME.BIN's motion step for the others; then the
// extra run of the action choice when one was asked for. 06099EC8: past the mode load, R0 = the mode.

SH2_INNER(st041_motion_step, 0x06099EBCu, 0x06099EC8u)
void st041_motion_step(sh2_ctx *c, uint32_t entry) {
    const bool loaded = entry == 0x06099EC8u;
    const sh2_saves &S = st041::SAVES_06099656;
    if (loaded) goto dispatch;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
dispatch:
    c->r[4] = c->r[14];
    switch (c->r[0] & 0xFFu) {
    case 26: GCALL(c, st041::F_06099894, 0x06099ED8u); break;
    case 27: GCALL(c, st041::F_06099908, 0x06099EE0u); break;
    case 28: GCALL(c, st041::F_0609993E, 0x06099EE8u); break;
    case 29: GCALL(c, st041::F_060999A0, 0x06099EF0u); break;
    default: GCALL(c, game::F_0606943C, 0x06099EF8u); break;
    }
    if (rd8(c->r[14] + CHECKS_AGAIN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st041::F_06099DF0, 0x06099F08u);
        wr8(c->r[14] + CHECKS_AGAIN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}
