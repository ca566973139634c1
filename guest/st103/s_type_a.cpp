// The type A character's own routines around its held frame (ST071.BIN's kind A, 0x4680 higher; the
// action step, the sequence step, the check dispatcher, the command and sequence moves and motion modes
// 28 and 29 are held bodies, guest/common/stage_held_st071_kind_a_*.cpp): its action setters, the
// button moves of check bit 3, and the routines it shares with other stages by an alias row (the ground
// control, the jump arc of mode 26, the rush of mode 27 and the tails its held bodies jump to).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609EE28, st081_0609CAAC)    // motion mode 26: the jump arc with its landing effect
SH2_SAME(0x0609EF40, st013_0609AE6C)    // motion mode 27: the rush
SH2_SAME(0x0609F224, demo_0606285C)     // mode 28's last pops: R12, R13, R14, the return
SH2_SAME(0x0609F282, vs_0608562A)       // mode 29's tail: R14 popped, on to R2
SH2_SAME(0x0609F6F2, st021_0609D522)    // the ground control (check bit 0)
SH2_SAME(0x0609FAB8, vs_060A509E)       // the button moves' exit without a move: R0 = 0, the word, PR
SH2_SAME(0x0609FC16, m_0krnl_06016810)  // R0 = 0 and return; no routine reaches it

// ---- Setters: frame R14, PR; R14 = the actor.

SH2_ENTRY void st103_0609EB2E(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(0, st103::F_0609EB2E), st103::SAVES_0609EB2E);
}
SH2_ENTRY void st103_0609EB60(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(1, st103::F_0609EB60), st103::SAVES_0609EB2E);
}
SH2_ENTRY void st103_0609EB9A(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(2, st103::F_0609EB9A), st103::SAVES_0609EB2E);
}
// 0609EBE2: reaction 184: action 184 in mode 2 with the height put onto the floor, nothing carried.
SH2_ENTRY void st103_0609EBE2(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(3, st103::F_0609EBE2), st103::SAVES_0609EB2E);
}
// 0609EBF0: reaction 184 from the second reset call's delay slot: R4 = the actor (R14, the frame
// pushed), then the setter's writes without the call, and the return.
SH2_ENTRY void st103_0609EBF0(sh2_ctx *c) {
    c->r[4] = c->r[14];
    const stage_leaper_setter k = stage_leaper_starter(3, st103::F_0609EBE2);
    stage_setter_fields(c->r[14], k, k.action, k.vx);
    pop_saves(c, st103::SAVES_0609EB2E);
    RTS(c);
}
SH2_ENTRY void st103_0609EC16(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(4, st103::F_0609EC16), st103::SAVES_0609EB2E);
}
SH2_ENTRY void st103_0609ECA8(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(5, st103::F_0609ECA8), st103::SAVES_0609EB2E);
}
SH2_ENTRY void st103_0609ECF2(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(6, st103::F_0609ECF2), st103::SAVES_0609EB2E);
}
SH2_ENTRY void st103_0609ED26(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(7, st103::F_0609ED26), st103::SAVES_0609EB2E);
}
SH2_ENTRY void st103_0609ED5A(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(8, st103::F_0609ED5A), st103::SAVES_0609EB2E);
}
SH2_ENTRY void st103_0609ED88(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(9, st103::F_0609ED88), st103::SAVES_0609EB2E);
}
// 0609EDEC: action 221 (mode 29, charge 64) when 64 points can be spent; else nothing changes.
SH2_ENTRY void st103_0609EDEC(sh2_ctx *c) {
    stage_leaper_charged_start(c, st103::F_0609EDEC, st103::SAVES_0609EB2E);
}

// 0609EF50: motion mode 27 past its step test (R4 = the actor, R6 = the speed read at entry): X moved by
// R6 along the facing, then the routine's tail: from animation step 11 on the speed run down by the X
// acceleration (0 once it would go negative), standing (action 18) once the animation ends.
SH2_ENTRY void st103_0609EF50(sh2_ctx *c) {
    const uint32_t a = c->r[4], x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + c->r[6] : x - c->r[6]);
    if (rd8(a + act::FRAME) > 10) {
        const uint32_t nv = rd32(a + act::VX) + rd32(a + act::AX);
        wr32(a + act::VX, (int32_t)nv < 0 ? 0u : nv);
    }
    if (rds8(a + act::ANIM_END) == 1) {
        GJUMP(c, game::F_0606AA36);
        return;
    }
    RTS(c);
}

// 0609FA18: the button moves: the guard bit held is action 60; else a newly pressed 0x0001 is action
// 178 and 0x0004 action 177 (down held) or 176. R0 = 1 when one was started.
SH2_ENTRY void st103_0609FA18(sh2_ctx *c) {
    stage_leaper_guard_check(c, st103::SAVES_0609FA18, st103::F_0609FAB0);
}
