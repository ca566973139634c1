// Fighter kind B's framework: its set-up, motion mode 28, its special-command check, the dispatcher with
// the walking idle special, the motion step with the effect of action 12 and the reaction step. Modes 26,
// 27 and 29 are routines of other kinds; the action setters, the command recognisers and the air attack
// check are held bodies (guest/common/stage_held_kind_cd_setters.cpp, stage_held_kind_cd_checks.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/fighter.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);
void st011_0609AF40(sh2_ctx *c);
void st011_0609B04C(sh2_ctx *c);
void st021_0609F184(sh2_ctx *c);
void st021_0609F1BA(sh2_ctx *c);
void st021_060A008C(sh2_ctx *c);

SH2_SAME(0x060A028C, st011_0609AF40)
SH2_SAME(0x060A02CA, st021_0609F184)
// 060A0334: motion mode 28, written once with the overlays that hold the same code.
SH2_SAME(0x060A0334, st021_0609F1BA)
SH2_SAME(0x060A0396, st011_0609B04C)
// 060A079A: R0 = 0.
SH2_SAME(0x060A079A, m_0krnl_06016810)

namespace {

const fighter_hooks HOOKS_B{{st021::F_060A03F6, st021::F_060A0754, st021::F_060A0562, st021::F_060A06E2},
                            {0x060A07CCu, 0x060A07DCu, 0x060A07F0u, 0x060A0804u},
                            {st021::F_060A028C, st021::F_060A02CA, st021::F_060A0334, st021::F_060A0396},
                            0x060A092Cu,
                            st021::F_060A079E};

}  // namespace

// 060A008C: the set-up of a new actor: the kind's parameter block and scale 1.0 (written once with the
// overlays that hold the same code).
SH2_SAME(0x060A008C, st021_060A008C)

// 060A079E: nothing while a reaction is pending; a walking actor takes action 32 one time in 1024;
// otherwise the input checks the check flags select.
SH2_ENTRY void st021_060A079E(sh2_ctx *c) {
    const sh2_saves &S = st021::SAVES_0609F738;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if ((action == 22 || action == 23) && rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, 0x060A07C0u);
        if ((c->r[0] & 0x3FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, st021::F_060A010A);
        }
    }
    fighter_checks(c, S, HOOKS_B);
}

// 060A084C: in action 12, at animation frame 0 with the frame timer at 1, an effect object at the actor
// (none when the task table has no room); then the motion routine of the mode and the asked-for second
// dispatch.
SH2_ENTRY void st021_060A084C(sh2_ctx *c) {
    const sh2_saves &S = st021::SAVES_060A084C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) == 12 && rd8(c->r[14] + act::FRAME) == 0 &&
        rds16(c->r[14] + act::FRAME_TIMER) == 1) {
        c->r[4] = 212;
        GCALL(c, k0::F_060094F4, 0x060A0870u);
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = game::F_06077D06;
        GCALL(c, k0::F_06009478, 0x060A087Eu);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606CCFC, 0x060A088Au);
            c->r[4] = c->r[13] + 76;
            GCALL(c, game::F_0606CD04, 0x060A0894u);
            c->r[4] = c->r[13] + 100;
            GCALL(c, game::F_0606CD3A, 0x060A089Eu);
            c->r[4] = c->r[13] + 120;
            GCALL(c, game::F_0606CD5C, 0x060A08A8u);
            const uint32_t o = c->r[13], a = c->r[14];
            wr32(o + act::X, rd32(a + act::X));
            wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
            wr16(o + act::COLOUR, 0x1850);
            wr16(o + act::SCALE, 0x0200);
            wr8(o + act::FACING, 0);
            wr16(o + act::DEPTH_BIAS, (uint16_t)(rd16(a + act::DEPTH_BIAS) - 1));
            wr16(o + act::MODE_TIMER, 64);
        }
    }
    fighter_motion(c, S, HOOKS_B);
}

// 060A095C: both stun counts to 9999, then the pad-triggered action 192 and the pending reaction.
SH2_ENTRY void st021_060A095C(sh2_ctx *c) {
    const sh2_saves &S = st021::SAVES_0609F738;
    push_saves(c, S);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    fighter_reaction(c, S, st021::F_060A013C, 0x060A098Au);
}
