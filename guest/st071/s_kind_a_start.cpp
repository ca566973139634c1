// Kind A's action starters: each restarts the animation, clears the motion longwords and stores its
// action, motion mode, stance 0 and starting speeds; some keep the carried speed first, some turn the
// actor to its held pad direction by a tail jump. The charged shot refuses when the points do not pay.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

// The kind's set-up (parameter block 0x0609370C, scale 1.0) is ST013.BIN's code.
SH2_SAME(0x0609A4A0, st013_0609AA4C)

SH2_ENTRY void st071_0609A4AE(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(0, 0x0609A4AEu), st071::SAVES_0609A4AE);
}
SH2_ENTRY void st071_0609A4E0(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(1, 0x0609A4E0u), st071::SAVES_0609A4AE);
}
SH2_ENTRY void st071_0609A51A(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(2, 0x0609A51Au), st071::SAVES_0609A4AE);
}
SH2_ENTRY void st071_0609A562(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(3, 0x0609A562u), st071::SAVES_0609A4AE);
}
SH2_ENTRY void st071_0609A596(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(4, 0x0609A596u), st071::SAVES_0609A4AE);
}
SH2_ENTRY void st071_0609A628(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(5, 0x0609A628u), st071::SAVES_0609A4AE);
}
SH2_ENTRY void st071_0609A672(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(6, 0x0609A672u), st071::SAVES_0609A4AE);
}
SH2_ENTRY void st071_0609A6A6(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(7, 0x0609A6A6u), st071::SAVES_0609A4AE);
}
SH2_ENTRY void st071_0609A6DA(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(8, 0x0609A6DAu), st071::SAVES_0609A4AE);
}
SH2_ENTRY void st071_0609A708(sh2_ctx *c) {
    stage_leaper_start(c, stage_leaper_starter(9, 0x0609A708u), st071::SAVES_0609A4AE);
}
// 0609A76C: action 221 (mode 29, charge 64) when 64 points can be spent; else nothing changes.
SH2_ENTRY void st071_0609A76C(sh2_ctx *c) {
    stage_leaper_charged_start(c, 0x0609A76Cu, st071::SAVES_0609A4AE);
}
