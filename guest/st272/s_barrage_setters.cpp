// The barrage fighter's action starters, the same family as the leaping fighter's of other stages
// (guest/common/stage_leaper.h): each restarts the animation, clears the motion longwords and stores its
// action, motion mode, stance 0 and starting speeds; some keep the carried speed first, some turn the
// actor to its held pad direction by a tail jump; action 221 is paid with 64 points or refused.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_unit.h"

SH2_ENTRY void st272_0609F52E(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(0, 0x0609F52Eu), st272::SAVES_0609F52E);
}
SH2_ENTRY void st272_0609F560(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(1, 0x0609F560u), st272::SAVES_0609F52E);
}
SH2_ENTRY void st272_0609F59A(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(2, 0x0609F59Au), st272::SAVES_0609F52E);
}
SH2_ENTRY void st272_0609F5E2(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(3, 0x0609F5E2u), st272::SAVES_0609F52E);
}
// 0609F5FC: action 184's tail, R14 = the actor, its frame pushed: mode R2, the height on the floor,
// stance and carried speed R4, the frame popped.
SH2_ENTRY void st272_0609F5FC(sh2_ctx *c) {
    wr8(c->r[14] + act::MOTION, c->r[2]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    pop_saves(c, st272::SAVES_0609F52E);
    RTS(c);
}
SH2_ENTRY void st272_0609F616(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(4, 0x0609F616u), st272::SAVES_0609F52E);
}
SH2_ENTRY void st272_0609F6A8(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(5, 0x0609F6A8u), st272::SAVES_0609F52E);
}
SH2_ENTRY void st272_0609F6F2(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(6, 0x0609F6F2u), st272::SAVES_0609F52E);
}
SH2_ENTRY void st272_0609F726(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(7, 0x0609F726u), st272::SAVES_0609F52E);
}
SH2_ENTRY void st272_0609F75A(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(8, 0x0609F75Au), st272::SAVES_0609F52E);
}
SH2_ENTRY void st272_0609F788(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(9, 0x0609F788u), st272::SAVES_0609F52E);
}
// 0609F7EC: action 221 (mode 29, charge 64) when 64 points can be spent; else nothing changes.
SH2_ENTRY void st272_0609F7EC(sh2_ctx *c) {
    stage_leaper_charged_start(c, 0x0609F7ECu, st272::SAVES_0609F52E);
}

// 060A0418: the airborne check of actor R4 (pushes PR, a word for the held word): the guard bit held is
// action 60; else a newly pressed 0x0001 is action 178 and 0x0004 action 177 (down held) or 176. R0 = 1
// when one was started.
SH2_ENTRY void st272_060A0418(sh2_ctx *c) {
    stage_leaper_guard_check(c, st272::SAVES_060A0418, 0x060A04B0u);
}

// 060A0104: the ground-movement rules past the depth-plane test, R4 = the actor, R5 = the held word: one
// word popped into R14 first, the caller's R14 popped before every exit; the setter by a tail jump, or
// R0 = the action.
SH2_ENTRY void st272_060A0104(sh2_ctx *c) {
    c->r[14] = pop(c);
    const uint32_t a = c->r[4], action = rd8(a + act::ACTION);
    const uint32_t to = stage_leaper_movement(a, action, c->r[5] & ~0xA800u, (int32_t)rds8(a + act::FACING));
    c->r[14] = pop(c);
    if (to != 0) GJUMP(c, to);
    c->r[0] = action;
    RTS(c);
}
