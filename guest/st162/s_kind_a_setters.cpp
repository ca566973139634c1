// Kind A's action setters: each restarts the actor's action (the carrying ones first keep the X speed in
// +212) and gives the action byte, the motion mode, a stance of 0 and the first speeds; some end by
// taking the facing from the held pad. The charged lightning first spends 64 gauge points. The record
// work is the fighter's as the other stages that hold it state it (guest/common/stage_leaper.h).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_unit.h"

namespace {

// The fighter's starters: row n at this module's entry.
void start(sh2_ctx *c, int n, uint32_t entry) {
    stage_leaper_start(c, stage_leaper_starter(n, entry), st162::SAVES_06099BDE);
}

}  // namespace

SH2_ENTRY void st162_06099BDE(sh2_ctx *c) {
    start(c, 0, 0x06099BDEu);
}
SH2_ENTRY void st162_06099C10(sh2_ctx *c) {
    start(c, 1, 0x06099C10u);
}
SH2_ENTRY void st162_06099C4A(sh2_ctx *c) {
    start(c, 2, 0x06099C4Au);
}
SH2_ENTRY void st162_06099C92(sh2_ctx *c) {
    start(c, 3, 0x06099C92u);
}
SH2_ENTRY void st162_06099CC6(sh2_ctx *c) {
    start(c, 4, 0x06099CC6u);
}
SH2_ENTRY void st162_06099D58(sh2_ctx *c) {
    start(c, 5, 0x06099D58u);
}
SH2_ENTRY void st162_06099DA2(sh2_ctx *c) {
    start(c, 6, 0x06099DA2u);
}
SH2_ENTRY void st162_06099DD6(sh2_ctx *c) {
    start(c, 7, 0x06099DD6u);
}
SH2_ENTRY void st162_06099E0A(sh2_ctx *c) {
    start(c, 8, 0x06099E0Au);
}
SH2_ENTRY void st162_06099E38(sh2_ctx *c) {
    start(c, 9, 0x06099E38u);
}
// 06099E9C: the charged lightning: 64 points spent, or nothing changes.
SH2_ENTRY void st162_06099E9C(sh2_ctx *c) {
    stage_leaper_charged_start(c, 0x06099E9Cu, st162::SAVES_06099BDE);
}
// 06099EC8: the charged lightning's last stores (R0 = the motion mode's offset, R3 = 64): the charge = R3,
// the stance 0; R14 and PR popped.
SH2_ENTRY void st162_06099EC8(sh2_ctx *c) {
    c->r[0] = act::MOTION_WORD;
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[2] = 0;
    c->r[0] = act::CROUCH;
    wr8(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, st162::SAVES_06099BDE);
    RTS(c);
}
