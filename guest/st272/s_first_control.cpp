// The stage's first computer-control task: the per-frame handler of a control record that drives one
// actor by simulated pad words. It retires once its actor has gone; otherwise it clears the pad words
// and, while running, keeps a random target (renewed at random intervals) for GAME.BIN's movement input,
// lets the move chooser act against the nearest opponent and ends with GAME.BIN's guard reaction.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t START = 0, RUNNING = 16, GONE = 48, FREEING = 49;
const sh2_saves &S = st272::SAVES_0609D3BA;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609D3BA: the task of control record R4 (R14 = the record, R13 = its actor, R12 = 0, the value the pad
// words take).
SH2_ENTRY void st272_0609D3BA(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < GONE &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, GONE);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case START:
        if (rd16(c->r[13] + act::STATE) == 0) return leave(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609D3F2u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        return leave(c);
    case RUNNING: break;
    case GONE: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave(c);
    }
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609D436u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609D440u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609D452u, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609D45Au, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, st272::F_0609D4CC, 0x0609D466u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}
