// Stage kind A's action setters: each restarts the animation, clears the motion longs and stores its
// action, motion mode, stance 0 and starting speeds; some keep the carried speed first, some turn the
// actor to its held pad direction by a tail jump. The charged move refuses when the points do not pay.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

// 0609C9CA's stores from the vertical speed on (R2, R3 and R4's low byte), then the facing by a tail jump.
void air_tail(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::AHEIGHT, c->r[3]);
    wr8(c->r[14] + act::AIR_JUMPS, c->r[4]);
    c->r[4] = c->r[14];
    pop_saves(c, st021::SAVES_0609C95E);
    GJUMP(c, game::F_0606C66E);
}

}  // namespace

SH2_ENTRY void st021_0609C95E(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(0, 0x0609C95Eu), st021::SAVES_0609C95E);
}
SH2_ENTRY void st021_0609C990(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(1, 0x0609C990u), st021::SAVES_0609C95E);
}
// 0609C9CA: action 161 (mode 21) with the carried speed kept and the air jumps cleared; the facing.
SH2_ENTRY void st021_0609C9CA(sh2_ctx *c) {
    push_saves(c, st021::SAVES_0609C95E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, 0x0609C9D4u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C9DCu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609C9E4u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 161);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00030000u);
    c->r[0] = act::VHEIGHT;
    c->r[2] = 0xFFFE0000u;
    c->r[3] = 0x00001400u;
    c->r[4] = 0;
    air_tail(c);
}
SH2_ENTRY void st021_0609C9FE(sh2_ctx *c) {
    air_tail(c);
}
SH2_ENTRY void st021_0609CA12(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(3, 0x0609CA12u), st021::SAVES_0609C95E);
}
SH2_ENTRY void st021_0609CA46(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(4, 0x0609CA46u), st021::SAVES_0609C95E);
}
SH2_ENTRY void st021_0609CAD8(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(5, 0x0609CAD8u), st021::SAVES_0609C95E);
}
SH2_ENTRY void st021_0609CB22(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(6, 0x0609CB22u), st021::SAVES_0609C95E);
}
SH2_ENTRY void st021_0609CB56(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(7, 0x0609CB56u), st021::SAVES_0609C95E);
}
SH2_ENTRY void st021_0609CB8A(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(8, 0x0609CB8Au), st021::SAVES_0609C95E);
}
SH2_ENTRY void st021_0609CBB8(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(9, 0x0609CBB8u), st021::SAVES_0609C95E);
}
// 0609CC1C: action 221 (mode 29, charge 64) when 64 points can be spent; else nothing changes.
SH2_ENTRY void st021_0609CC1C(sh2_ctx *c) {
    stage_leaper_charged_start(c, 0x0609CC1Cu, st021::SAVES_0609C95E);
}
