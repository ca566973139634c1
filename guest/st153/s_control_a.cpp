// Control task A: every frame it clears its actor's pad words and, by its state, starts the actor
// fighting on the ground (0 -> 16) or dropping in from above in action 52 (1 -> 17), fights with the
// attack choice and the guard reaction (16: to 17 while the actor is in actions 52 to 55) or keeps away
// (17: back to 16 once the actor's action is below 40 or in 96..159). States 48 and 49 free the record;
// an actor gone by itself sends any state below 48 to 48 at once.
//
// Registers: R13 = the control record, R14 = its actor, R12 = 0; the frame R14, R13, R12, PR.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/st153.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st153::SAVES_0609D8BE;
constexpr uint32_t FIGHT = 16, KEEP_AWAY = 17, ENDING = 48, FREEING = 49;

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

void control(sh2_ctx *c) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[13] + ctl::STATE) < ENDING &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, ENDING);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return done(c);
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) return done(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609D904u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::VX, c->r[12]);
        wr32(c->r[14] + act::VHEIGHT, c->r[12]);
        wr16(c->r[13] + ctl::STATE, FIGHT);
        return done(c);
    case 1:
        if (rd16(c->r[14] + act::STATE) == 0) return done(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609D93Au, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609D942u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 52);
        wr8(c->r[14] + act::MOTION, 28);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        wr32(c->r[14] + act::CARRY, c->r[12]);
        wr32(c->r[14] + act::HEIGHT, 0xFF800000u);
        wr16(c->r[13] + ctl::STATE, KEEP_AWAY);
        return done(c);
    case FIGHT:
        if ((int32_t)rds16(c->r[13] + ctl::RETARGET) > 0) {
            wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609D98Au, c->r[14]);
            wr32(c->r[13] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609D994u);
            wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x04FFu);
        }
        if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609D9AAu, c->r[13]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609D9B2u, c->r[14]);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) {
            GCALL_ARGS(c, st153::F_0609DA8C, 0x0609D9C0u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CBF8, 0x0609D9C8u, c->r[13]);
        }
        if (rd8(c->r[14] + act::ACTION) - 52u < 4u) wr16(c->r[13] + ctl::STATE, KEEP_AWAY);
        return done(c);
    case KEEP_AWAY: {
        GCALL_ARGS(c, game::F_0606EA28, 0x0609D9E2u, c->r[14]);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, st153::F_0609DD8A, 0x0609D9F0u, c->r[13]);
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action < 40 || action - 96u < 64u) wr16(c->r[13] + ctl::STATE, FIGHT);
        return done(c);
    }
    case ENDING: wr16(c->r[13] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return done(c);
    }
}

}  // namespace

// 0609D8BE: control task A of record R4.
SH2_ENTRY void st153_0609D8BE(sh2_ctx *c) {
    control(c);
}
