// Kind C's hub: its set-up, its action step (a button that interrupts actions 96 to 98, then the pending
// reaction), its command recognisers, its flag-bit dispatcher (with three idle actions drawn at random
// while walking) and its motion step over its own modes 26 to 29. The set-up and modes 26, 27 and 29 are
// routines other stages hold with the same code.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609ECC0, st011_0609ACF4)
SH2_SAME(0x0609EF0C, st011_0609AF40)
SH2_SAME(0x0609EF80, st021_0609F184)
SH2_SAME(0x0609F018, st011_0609B04C)

namespace {

constexpr uint32_t OTHER_SCORE = act::SCORE;  // s16 of the record +204 points to

// Motion mode 28 from the posture store on: R0 = the posture's offset, R5 = its value.
void slide(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr8(a + c->r[0], (uint8_t)c->r[5]);
    if (rd8(a + act::FRAME) > 3) {
        wr8(a + act::CROUCH, 1);
        const uint32_t v = rd32(a + act::VX);
        wr32(a + act::VX, (int32_t)v > 0 ? v + rd32(a + act::AX) : 0u);
    }
    const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// The action step from its pending reaction on: R0 = the signed reaction byte, R14 = the actor.
void reaction_tail(sh2_ctx *c) {
    const uint32_t to = (c->r[0] & 0xFFu) == 184 ? st052::F_0609EDC8 : game::F_06069540;
    c->r[4] = c->r[14];
    pop_saves(c, st052::SAVES_0609F592);
    GJUMP(c, to);
}

}  // namespace

// 0609EFB6: motion mode 28, the slide: posture 0 up to frame 3, then 1 and the speed running down by the
// acceleration while it is positive; X moves every call; the low stand once the animation ends.
SH2_ENTRY void st052_0609EFB6(sh2_ctx *c) {
    c->r[5] = 0;
    c->r[0] = act::CROUCH;
    slide(c);
}
SH2_ENTRY void st052_0609EFBA(sh2_ctx *c) {
    slide(c);
}

// 0609F592: the action step, R4 = the actor.
SH2_ENTRY void st052_0609F592(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609F592);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::REACTION) != 0) {
        const uint32_t action = rd8(a + act::ACTION);
        if (action >= 64 && action <= 66) {
            const uint32_t other = rd32(a + act::HITTER);
            if (other != 0) wr16(other + OTHER_SCORE, rd16(other + OTHER_SCORE) - 4u);
        }
    }
    const uint32_t action = rd8(a + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 4u))
        GCALL_ARGS(c, game::F_0606B144, 0x0609F5FAu, c->r[14]);
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    reaction_tail(c);
}
SH2_ENTRY void st052_0609F5FC(sh2_ctx *c) {
    reaction_tail(c);
}

// 0609F056: the command recognisers: GAME.BIN's standard ones, then the kind's slots 8 and 9.
SH2_ENTRY void st052_0609F056(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609F056);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609F060u, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609F06Au, c->r[14], game::ST061_B_SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st052::SAVES_0609F056);
    GJUMP(c, game::F_0606925C);
}

// 0609F468: the flag-bit dispatcher, R4 = the actor: nothing while a reaction is pending; one walking
// frame in 512 an idle action drawn from three; else the reactions of the set check flags, in the order
// movement, special move, attack, air attack, stopping after a special move or attack that started.
SH2_ENTRY void st052_0609F468(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609F468);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if ((rd8(c->r[14] + act::ACTION) == 22 || rd8(c->r[14] + act::ACTION) == 23) &&
        rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, 0x0609F492u);
        if ((c->r[0] & 0x1FFu) == 0) {
            GCALL(c, k0::F_06012336, 0x0609F49Cu);
            c->r[1] = c->r[0];
            c->r[0] = 3;
            GCALL(c, k0::F_0601B86C, 0x0609F4A4u);
            c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
            c->r[4] = c->r[14];
            if (c->r[13] == 0) {
                GCALL(c, st052::F_0609ED3E, 0x0609F4B4u);
            } else if (c->r[13] == 1) {
                GCALL(c, st052::F_0609ED70, 0x0609F4C0u);
            } else if (c->r[13] == 2) {
                pop_saves(c, st052::SAVES_0609F468);
                GJUMP(c, st052::F_0609ED9C);
            }
            goto done;
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st052::F_0609F078, 0x0609F4E0u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st052::F_0609F402, 0x0609F4F0u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st052::F_0609F204, 0x0609F504u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st052::F_0609F390, 0x0609F516u, c->r[14]);
done:
    pop_saves(c, st052::SAVES_0609F468);
    RTS(c);
}

// 0609F534: the motion step: the kind's modes 26 to 29, GAME.BIN's motion step for the others; then the
// flag-bit dispatcher once more when it was asked for.
SH2_ENTRY void st052_0609F534(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609F534);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st052::F_0609EF0C, 0x0609F54Eu, c->r[14]); break;
    case 27: GCALL_ARGS(c, st052::F_0609EF80, 0x0609F556u, c->r[14]); break;
    case 28: GCALL_ARGS(c, st052::F_0609EFB6, 0x0609F55Eu, c->r[14]); break;
    case 29: GCALL_ARGS(c, st052::F_0609F018, 0x0609F566u, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x0609F56Eu, c->r[14]); break;
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st052::F_0609F468, 0x0609F57Au, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st052::SAVES_0609F534);
    RTS(c);
}
