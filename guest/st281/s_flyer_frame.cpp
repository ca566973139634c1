// The flyer's frame: the input dispatcher over the check flags (its three checks without effect run in
// line) and the motion step over the flyer's motion modes, then the dispatcher again when the re-run
// flag asks. Ground control, the commands and buttons and the reaction step are held bodies.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_unit.h"

namespace {

// The re-run check: the dispatcher once more when +274 is 1, then +274 = 0; the frame popped.
void rerun_check(sh2_ctx *c) {
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st281::F_0609FDF4, 0x0609FEDCu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st281::SAVES_0609FDF4);
    RTS(c);
}

// The common motion modes in GAME.BIN, then the re-run check.
void other_mode(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606943C, 0x0609FE96u);
    rerun_check(c);
}

}  // namespace

// 0609FDF4: R4 = the actor. Nothing while a reaction is pending; else by the check flags +273: bit 0
// ground control, bit 2 a test of the changed bit 0x1000 that starts nothing, bit 4 nothing, bit 1 the
// commands and buttons (an action started ends the checks), bit 3 nothing. The checks without effect
// leave R0 = 0.
SH2_ENTRY void st281_0609FDF4(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609FDF4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
        if (rd8(c->r[14] + act::CHECKS) & 1) GCALL_ARGS(c, st281::F_0609FB86, 0x0609FE0Au, c->r[14]);
        if (rd8(c->r[14] + act::CHECKS) & 4) {
            c->t = (rd16(c->r[14] + act::CHANGED) & 0x1000u) == 0;
            c->r[0] = 0;
        }
        if (rd8(c->r[14] + act::CHECKS) & 16) c->r[0] = 0;
        bool started = false;
        if (rd8(c->r[14] + act::CHECKS) & 2) {
            GCALL_ARGS(c, st281::F_0609FC94, 0x0609FE3Cu, c->r[14]);
            started = (c->r[0] & 0xFFu) != 0;
        }
        if (!started && (rd8(c->r[14] + act::CHECKS) & 8)) c->r[0] = 0;
    }
    pop_saves(c, st281::SAVES_0609FDF4);
    RTS(c);
}

// 0609FE68: R4 = the actor: the flyer's own motion modes (17, 28, 32, 34, 35, 37, 40, compared in that
// order), any other in GAME.BIN (0609FE90, R14 = the actor, R14 and PR pushed); then the re-run check
// (0609FED0, the same frame).
SH2_ENTRY void st281_0609FE68(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609FDF4);
    c->r[14] = c->r[4];
    uint32_t to = 0, ret = 0;
    switch (rd8(c->r[14] + act::MOTION)) {
    case 17: to = st281::F_0609E6F4, ret = 0x0609FE9Eu; break;
    case 28: to = st281::F_0609E9F8, ret = 0x0609FEA6u; break;
    case 32: to = st281::F_0609EEA8, ret = 0x0609FEAEu; break;
    case 34: to = st281::F_0609F1BA, ret = 0x0609FEB6u; break;
    case 35: to = st281::F_0609F328, ret = 0x0609FEBEu; break;
    case 37: to = st281::F_0609EC04, ret = 0x0609FEC6u; break;
    case 40: to = st281::F_0609F628, ret = 0x0609FECEu; break;
    default: return other_mode(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    rerun_check(c);
}
SH2_ENTRY void st281_0609FE90(sh2_ctx *c) {
    other_mode(c);
}
SH2_ENTRY void st281_0609FED0(sh2_ctx *c) {
    rerun_check(c);
}
