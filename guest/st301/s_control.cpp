// The computer-control sub-task of an actor: each frame of the battle the actor's pad words cleared, a
// target opponent chosen anew when its timer runs out, GAME.BIN's input step toward it, then the stage's
// own input against the nearest opponent and GAME.BIN's guard reaction; the record freed once its actor
// is gone. R14 = the control record, R13 = the actor, R12 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STATE = 2, ACTOR = 8, TARGET = 12, NEAREST = 16, TIMER = 24;  // the control record

void leave(sh2_ctx *c) {
    pop_saves(c, st301::SAVES_0609D042);
    RTS(c);
}

}  // namespace

// 0609D042: the handler, R4 = the control record. 0609D088: its state switch (R0 = the state).
SH2_INNER(st301_control, st301::F_0609D042, st301::F_0609D088)
void st301_control(sh2_ctx *c, uint32_t entry) {
    if (entry == st301::F_0609D088) goto states;
    push_saves(c, st301::SAVES_0609D042);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[13] = rd32(c->r[14] + ACTOR);
    if (rd16(c->r[14] + STATE) < 48 && (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + tsk::RUN) == 0)) {
        wr16(c->r[14] + STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    c->r[0] = rd16(c->r[14] + STATE);
states:
    switch (c->r[0]) {
    case 0:
        if (rds16(c->r[13] + act::STATE) == 0) return leave(c);
        wr16(c->r[14] + TIMER, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609D0B2u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + STATE, 16);
        return leave(c);
    case 16: break;
    case 48: wr16(c->r[14] + STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, st301::SAVES_0609D042);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave(c);
    }
    if ((int32_t)rds16(c->r[14] + TIMER) > 0) {
        wr16(c->r[14] + TIMER, rd16(c->r[14] + TIMER) - 1);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609D0F2u, c->r[13]);
        wr32(c->r[14] + TARGET, c->r[0]);
        GRANDOM(c, 0x0609D0FAu);
        wr16(c->r[14] + TIMER, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609D10Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609D116u, c->r[13]);
    wr32(c->r[14] + NEAREST, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, st301::F_0609D154, 0x0609D124u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, st301::SAVES_0609D042);
    GJUMP(c, game::F_0606CBF8);
}
