// The fighter kind's action starters: each restarts the animation, clears the motion longwords and
// stores its action, motion mode, stance 0 and starting speeds; some keep the carried speed first, some
// turn the actor to its held pad direction by a tail jump. The charged shot refuses when the points do
// not pay. Frame of every starter: R14 and PR; R14 = the actor.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

// The register-restoring return of the fast throw's starter is VS.BIN's code.
SH2_SAME(0x0609D718, vs_0606BCC8)  // R14 and PR popped, the return
// 0609D488, before the first starter: another stage's kind set-up, +208 = 0x0609370C and +164 = 0x0100.
SH2_SAME(0x0609D488, st013_0609AA4C)

SH2_ENTRY void st082_0609D496(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(0, 0x0609D496u), st082::SAVES_0609D496);
}
SH2_ENTRY void st082_0609D4C8(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(1, 0x0609D4C8u), st082::SAVES_0609D496);
}
SH2_ENTRY void st082_0609D502(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(2, 0x0609D502u), st082::SAVES_0609D496);
}
// 0609D54A: reaction 184: action 184 in mode 2 with the height put onto the floor, nothing carried.
SH2_ENTRY void st082_0609D54A(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(3, 0x0609D54Au), st082::SAVES_0609D496);
}
SH2_ENTRY void st082_0609D57E(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(4, 0x0609D57Eu), st082::SAVES_0609D496);
}
// 0609D5C0: the jump attack's last store (gravity 0.25) and the facing from the held direction by a tail
// jump (the frame pushed, R14 = the actor).
SH2_ENTRY void st082_0609D5C0(sh2_ctx *c) {
    wr32(c->r[14] + act::AHEIGHT, 0x4000u);
    c->r[4] = c->r[14];
    pop_saves(c, st082::SAVES_0609D496);
    GJUMP(c, game::F_0606C66E);
}
SH2_ENTRY void st082_0609D610(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(5, 0x0609D610u), st082::SAVES_0609D496);
}
SH2_ENTRY void st082_0609D65A(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(6, 0x0609D65Au), st082::SAVES_0609D496);
}
SH2_ENTRY void st082_0609D68E(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(7, 0x0609D68Eu), st082::SAVES_0609D496);
}
SH2_ENTRY void st082_0609D6C2(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(8, 0x0609D6C2u), st082::SAVES_0609D496);
}
// 0609D6D2: the slow throw's starter from the clearing call's delay slot: R4 = the actor, then its
// stores (action 222, mode 28, stance 0, the shot speed 3.0) without the call, and the return.
SH2_ENTRY void st082_0609D6D2(sh2_ctx *c) {
    c->r[4] = c->r[14];
    const stage_leaper_setter k = stage_leaper_starter(8, 0x0609D6C2u);
    stage_setter_fields(c->r[14], k, k.action, k.vx);
    pop_saves(c, st082::SAVES_0609D496);
    RTS(c);
}
SH2_ENTRY void st082_0609D6F0(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(9, 0x0609D6F0u), st082::SAVES_0609D496);
}
// 0609D754: action 221 (mode 29, charge 64) when 64 points can be spent; else nothing changes.
SH2_ENTRY void st082_0609D754(sh2_ctx *c) {
    stage_leaper_charged_start(c, 0x0609D754u, st082::SAVES_0609D496);
}
