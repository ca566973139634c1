// Fighter kind D: its set-up (another stage's routine), motion modes 26 to 29, its attack and special
// checks, the check dispatch with the walking idle action, the motion step with the effect of action 12
// and the reaction step. The pieces it runs as kind C does are in guest/st081/s_kind_c.cpp; its action
// setters, command recognisers and air attack check are another stage's kind's, held through the
// module's map (guest/common/stage_held_kind_cd_setters.cpp, stage_held_kind_cd_checks.cpp), and so is
// its ground control at 0609F3D6, GAME.BIN's movement check (guest/st081/reloc.inc).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/kind_cd.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);
void st011_0609AF40(sh2_ctx *c);
void st011_0609B04C(sh2_ctx *c);
void st021_0609F184(sh2_ctx *c);
void st021_0609F1BA(sh2_ctx *c);
void st021_060A008C(sh2_ctx *c);
void st081_0609F392(sh2_ctx *c);

SH2_SAME(0x0609F06C, st021_060A008C)    // set-up: parameter block 0609374C, scale 1.0
SH2_SAME(0x0609F26C, st011_0609AF40)    // mode 26: X moves on the animation frames 4 to 7
SH2_SAME(0x0609F2AA, st021_0609F184)    // mode 27: X moves on animation frame 1 only
SH2_SAME(0x0609F314, st021_0609F1BA)    // mode 28: the braked low slide
SH2_SAME(0x0609F376, st011_0609B04C)    // mode 29: X moves on the animation frames 1 and 2
SH2_SAME(0x0609F392, st081_0609F392)    // mode 29: the move (R0 = 187, R5, R6) and its end
SH2_SAME(0x0609F77A, m_0krnl_06016810)  // the special check's R0 = 0 tail

namespace {

// X moved by the speed R5 from R6 along the facing (the byte at actor + R0).
void x_from(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::X, rds8(a + c->r[0]) != 0 ? c->r[6] - c->r[5] : c->r[6] + c->r[5]);
}

}  // namespace

// 0609F282: mode 26's move and end: X = R6 +- the X speed (R0 = 124), standing once the animation ends.
SH2_ENTRY void st081_0609F282(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t v = rd32(a + act::VX);
    wr32(a + c->r[0], rd8(a + act::FACING) == 0 ? c->r[6] + v : c->r[6] - v);
    if (rds8(a + act::ANIM_END) == 1) {
        GJUMP(c, game::F_0606AA00);
        return;
    }
    RTS(c);
}
// 0609F328: mode 28's move and end: R0 = 187, R5 = the X speed, R6 = X; action 18 once the animation ends.
SH2_ENTRY void st081_0609F328(sh2_ctx *c) {
    x_from(c);
    if (rds8(c->r[4] + act::ANIM_END) == 1) {
        GJUMP(c, game::F_0606AA36);
        return;
    }
    RTS(c);
}

namespace {

const kind_cd_attacks ATTACKS_D{
    st081::F_0609F07A, st081::F_0609F0B0,
    st081::F_0609F150, st081::F_0609F1C0,
    st081::F_0609F1F8, {0x0609F562u, 0x0609F57Au, 0x0609F596u, 0x0609F630u, 0x0609F63Eu, 0x0609F684u}};

const kind_cd_hooks HOOKS_D{{st081::F_0609F3D6, st081::F_0609F734, st081::F_0609F542, st081::F_0609F6C2},
                            {0x0609F7ACu, 0x0609F7BCu, 0x0609F7D0u, 0x0609F7E4u},
                            {st081::F_0609F26C, st081::F_0609F2AA, st081::F_0609F314, st081::F_0609F376},
                            0x0609F90Cu,
                            st081::F_0609F77E};

}  // namespace

// 0609F542: the ground attack check of actor R4; 0609F5FC and 0609F65A: its rows of a non-zero direction
// nibble and of nibble 0x20 (the frame pushed, R14 = the actor, R13 = 0, R12 = 1).
SH2_ENTRY void st081_0609F542(sh2_ctx *c) {
    kind_cd_ground_attacks(c, ATTACKS_D, 0);
}
SH2_ENTRY void st081_0609F5FC(sh2_ctx *c) {
    kind_cd_ground_attacks(c, ATTACKS_D, 1);
}
SH2_ENTRY void st081_0609F65A(sh2_ctx *c) {
    kind_cd_ground_attacks(c, ATTACKS_D, 2);
}

// 0609F77E: nothing while a reaction is pending; a walking or dashing actor takes action 32 one time in
// 1024; otherwise the checks the check flags select.
SH2_ENTRY void st081_0609F77E(sh2_ctx *c) {
    const sh2_saves &S = st081::SAVES_0609DEB2;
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
        GCALL(c, k0::F_06012336, 0x0609F7A0u);
        if ((c->r[0] & 0x3FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, st081::F_0609F0EA);
            return;
        }
    }
    kind_cd_checks(c, S, HOOKS_D);
}

// 0609F82C: in action 12, at animation frame 0 with the frame timer at 1, an effect object at the actor
// (none when the task table has no room); then the motion routine of the mode and the asked-for second
// dispatch.
SH2_ENTRY void st081_0609F82C(sh2_ctx *c) {
    const sh2_saves &S = st081::SAVES_0609F82C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) == 12 && rd8(c->r[14] + act::FRAME) == 0 &&
        rds16(c->r[14] + act::FRAME_TIMER) == 1) {
        c->r[4] = 212;
        GCALL(c, k0::F_060094F4, 0x0609F850u);
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = game::F_06077D06;
        GCALL(c, k0::F_06009478, 0x0609F85Eu);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606CCFC, 0x0609F86Au);
            c->r[4] = c->r[13] + 76;
            GCALL(c, game::F_0606CD04, 0x0609F874u);
            c->r[4] = c->r[13] + 100;
            GCALL(c, game::F_0606CD3A, 0x0609F87Eu);
            c->r[4] = c->r[13] + 120;
            GCALL(c, game::F_0606CD5C, 0x0609F888u);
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
    kind_cd_motion(c, S, HOOKS_D);
}

// 0609F93C: both stun halfwords to 9999, then action 192 from actions 96 to 98 and the pending reaction
// (184: the kind's own setter).
SH2_ENTRY void st081_0609F93C(sh2_ctx *c) {
    push_saves(c, st081::SAVES_0609DEB2);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    kind_cd_reaction(c, st081::SAVES_0609DEB2, st081::F_0609F11C, 0x0609F96Au);
}
