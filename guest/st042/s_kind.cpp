// The stage's own fighter kind (row 4 of the kind tables): its reaction step, command recognisers,
// action choice and motion step, the action starters they and the checks use, and its motion modes
// 26 to 29 (27 to 29 are the code of other stages' kinds).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060997D4, st021_0609F184)
SH2_SAME(0x0609980A, st021_0609F1BA)
SH2_SAME(0x0609986C, st011_0609B04C)
SH2_SAME(0x060997F2, st042_060997F2)  // inside motion mode 27: the new X, then the end test

namespace {

// A starter's stores after its resets.
struct starter {
    uint8_t action, mode, crouch;
    bool facing;  // ends by the facing from the held pad
};

enum store : int {
    S_DASH,
    S_HOP,
    S_IDLE32,
    S_IDLE11,
    S_IDLE64,
    S_GROUND,
    S_LOW168,
    S_LOW171,
    S_SLIDE,
    S_SPECIAL
};

// The stores of starter s on the actor in R14 (R0 = the action's offset, R3 = the action for the
// back hop's store sequence); then the return or the facing's tail call.
void starter_stores(sh2_ctx *c, store s) {
    const uint32_t a = c->r[14];
    switch (s) {
    case S_DASH:
        wr8(a + act::ACTION, 23), wr8(a + act::MOTION, 19), wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0x40000u), wr32(a + act::VHEIGHT, 0), wr32(a + act::CARRY, 0);
        break;
    case S_HOP:
        wr8(a + c->r[0], c->r[3]), wr8(a + act::MOTION, 21), wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0xFFFC0000u), wr32(a + act::VHEIGHT, 0xFFFD0000u), wr32(a + act::AHEIGHT, 0x4000u);
        break;
    case S_IDLE32:
        wr8(a + act::ACTION, 32), wr8(a + act::MOTION, 26), wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0x28000u), wr32(a + act::CARRY, 0);
        break;
    case S_IDLE11:
    case S_IDLE64:
        wr8(a + act::ACTION, s == S_IDLE11 ? 11 : 64), wr8(a + act::MOTION, 2), wr8(a + act::CROUCH, 0);
        wr32(a + act::CARRY, 0);
        break;
    case S_GROUND:
        wr8(a + act::ACTION, 184), wr8(a + act::MOTION, 2), wr8(a + act::CROUCH, 0);
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR)), wr32(a + act::CARRY, 0);
        break;
    case S_LOW168:
    case S_LOW171:
        wr8(a + act::ACTION, s == S_LOW168 ? 168 : 171), wr8(a + act::MOTION, 27), wr8(a + act::CROUCH, 1);
        wr32(a + act::VX, s == S_LOW168 ? 0x38000u : 0x30000u);
        break;
    case S_SLIDE:
        wr8(a + act::ACTION, 169), wr8(a + act::MOTION, 28), wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0x40000u), wr32(a + act::AX, 0xFFFFC000u);
        break;
    case S_SPECIAL:
        wr8(a + act::ACTION, 216), wr8(a + act::MOTION, 29), wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0x80000u);
        break;
    }
    if (s == S_LOW168 || s == S_LOW171 || s == S_SLIDE) {
        c->r[4] = c->r[14];
        pop_saves(c, st042::SAVES_STARTER);
        GJUMP(c, game::F_0606C66E);
    }
    pop_saves(c, st042::SAVES_STARTER);
    RTS(c);
}

// A starter from its head (`pushed` of its saves already on the stack): the resets, then the stores.
// `ret` is the return point of the first reset.
void start(sh2_ctx *c, store s, uint32_t ret, int pushed = 0) {
    push_saves(c, st042::SAVES_STARTER, pushed);
    c->r[14] = c->r[4];
    if (s == S_SPECIAL) wr32(c->r[14] + act::CARRY, 0);
    if (s == S_LOW168 || s == S_LOW171 || s == S_SLIDE) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C62E, ret);
        ret += 6;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 6);
    c->r[0] = act::ACTION;
    c->r[3] = 24;
    starter_stores(c, s);
}

}  // namespace

// 06099522: dash: X speed 4.0, no height speed, no carried speed (action 23, mode 19).
SH2_ENTRY void st042_06099522(sh2_ctx *c) {
    start(c, S_DASH, 0x0609952Cu);
}
// 06099558: back hop: X speed -4.0, height speed -3.0, gravity 0.25 (action 24, mode 21).
SH2_ENTRY void st042_06099558(sh2_ctx *c) {
    start(c, S_HOP, 0x06099562u);
}
// 0609956C: the back hop's stores (R0 = the action's offset, R3 = the action), the frame pushed.
SH2_ENTRY void st042_0609956C(sh2_ctx *c) {
    starter_stores(c, S_HOP);
}
// 06099592: idle variation: X speed 2.5 (action 32, mode 26). Pushes R14, then 06099594 pushes PR.
SH2_ENTRY void st042_06099592(sh2_ctx *c) {
    start(c, S_IDLE32, 0x0609959Eu);
}
SH2_ENTRY void st042_06099594(sh2_ctx *c) {
    start(c, S_IDLE32, 0x0609959Eu, 1);
}
// 060995C4: idle variation, action 11 (mode 2).
SH2_ENTRY void st042_060995C4(sh2_ctx *c) {
    start(c, S_IDLE11, 0x060995CEu);
}
// 060995F0: idle variation, action 64 (mode 2).
SH2_ENTRY void st042_060995F0(sh2_ctx *c) {
    start(c, S_IDLE64, 0x060995FAu);
}
// 0609961C: reaction 184: back onto the ground height (action 184, mode 2).
SH2_ENTRY void st042_0609961C(sh2_ctx *c) {
    start(c, S_GROUND, 0x06099626u);
}
// 0609967C: low attack 168 with forward speed 3.5 (mode 27, low posture), facing from the pad.
SH2_ENTRY void st042_0609967C(sh2_ctx *c) {
    start(c, S_LOW168, 0x06099686u);
}
// 060996B4: low attack 171 with forward speed 3.0 (mode 27, low posture), facing from the pad.
SH2_ENTRY void st042_060996B4(sh2_ctx *c) {
    start(c, S_LOW171, 0x060996BEu);
}
// 060996EC: sliding low attack 169: speed 4.0 slowing by 0.25 (mode 28), facing from the pad.
SH2_ENTRY void st042_060996EC(sh2_ctx *c) {
    start(c, S_SLIDE, 0x060996F6u);
}
// 0609972A: special command: no carried speed, X speed 8.0 (action 216, mode 29).
SH2_ENTRY void st042_0609972A(sh2_ctx *c) {
    start(c, S_SPECIAL, 0x06099736u);
}

namespace {

// X moved by the X speed along the facing.
void move_along(uint32_t a) {
    const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

// Motion mode 26 from its move test (T = the frame is 8 or more... tested against 4 first).
void mode26(sh2_ctx *c) {
    if (!c->t) move_along(c->r[4]);
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

// 06099760: motion mode 26: X moves on the animation frames 4 to 7; standing once the animation ends.
SH2_ENTRY void st042_06099760(sh2_ctx *c) {
    const uint32_t frame = rd8(c->r[4] + act::FRAME);
    if (frame < 4) {
        if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
        RTS(c);
        return;
    }
    c->t = frame >= 8;
    mode26(c);
}
// 06099770: mode 26's move, T = 1 when the frame is 8 or more.
SH2_ENTRY void st042_06099770(sh2_ctx *c) {
    mode26(c);
}

// 06099DE6: reaction step: the hitter's score lowered while hit in actions 64 to 66, the escape from
// actions 96 to 98, then reaction 184 (back on the ground) or GAME.BIN's reaction service.
SH2_ENTRY void st042_06099DE6(sh2_ctx *c) {
    push_saves(c, st042::SAVES_STARTER);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    uint32_t action = rd8(a + act::ACTION);
    if (rd8(a + act::REACTION) != 0 && action >= 64 && action <= 66) {
        const uint32_t p = rd32(a + act::HITTER);
        if (p != 0) wr16(p + act::SCORE, rd16(p + act::SCORE) - 4);
    }
    action = rd8(a + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 0x04)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x06099E3Cu);
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, st042::SAVES_STARTER);
    if (c->r[0] == 184) GJUMP(c, st042::F_0609961C);
    GJUMP(c, game::F_06069540);
}

// 060998AA: command recognisers: the standard slots, then slots 8 and 9 from GAME.BIN's tables.
SH2_ENTRY void st042_060998AA(sh2_ctx *c) {
    push_saves(c, st042::SAVES_STARTER);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060998B4u);
    GCALL_ARGS(c, game::F_0606925C, 0x060998BEu, c->r[14], game::ST061_B_SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st042::SAVES_STARTER);
    GJUMP(c, game::F_0606925C);
}

namespace {

enum choice_from : int { CH_TOP, CH_CHECKS };

// The action choice: the idle variation, then the checks the flags +273 select.
void choice(sh2_ctx *c) {
    push_saves(c, st042::SAVES_STARTER);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if ((c->r[0] == 22 || c->r[0] == 23) && rds8(k0::STORY_EVENT) == 0) {
        GRANDOM(c, 0x06099CE2u);
        if ((c->r[0] & 0x1FFu) == 0) {
            GRANDOM_MOD(c, 3u, 0x06099CEAu, 0x06099CF2u);
            c->r[4] = c->r[14];
            if (c->r[0] == 0) {
                GCALL(c, st042::F_06099592, 0x06099CFCu);
            } else if (c->r[0] == 1) {
                GCALL(c, st042::F_060995C4, 0x06099D06u);
            } else {
                pop_saves(c, st042::SAVES_STARTER);
                GJUMP(c, st042::F_060995F0);
            }
            goto done;
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_060998CC, 0x06099D20u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_06099C56, 0x06099D30u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_06099A58, 0x06099D42u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_06099BE4, 0x06099D54u);
    }
done:
    pop_saves(c, st042::SAVES_STARTER);
    RTS(c);
}

}  // namespace

// 06099CBC: action choice: nothing while a reaction is pending; walking or dashing outside scenes one
// sub-step in 512 starts an idle variation; else the checks selected by the check flags.
SH2_ENTRY void st042_06099CBC(sh2_ctx *c) {
    choice(c);
}

// 06099D88: motion step: the kind's modes 26 to 29, GAME.BIN's common step for the others; then the
// action choice again when the re-run flag is 1.
SH2_ENTRY void st042_06099D88(sh2_ctx *c) {
    push_saves(c, st042::SAVES_STARTER);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    c->r[3] = c->r[0] == 26   ? st042::F_06099760
              : c->r[0] == 27 ? st042::F_060997D4
              : c->r[0] == 28 ? st042::F_0609980A
              : c->r[0] == 29 ? st042::F_0609986C
                              : game::F_0606943C;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06099DBAu);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_06099CBC, 0x06099DC8u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st042::SAVES_STARTER);
    RTS(c);
}
