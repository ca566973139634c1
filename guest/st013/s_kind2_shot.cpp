// The second stage kind's motion step that picks the kind's own modes (motion mode 27, the airborne
// shot, is a held body: guest/common/stage_held_st013_kind2_air_shot.cpp), and the reaction step.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;
constexpr uint32_t REGEN = 250, REGEN_MAX = 252;  // s16 regenerating gauge and its maximum

}  // namespace

// 0609D634: the kind's motion step: its own modes 17 and 26 to 28, GAME.BIN's common step for the rest,
// then the move-input check again when the actor asks for it.
SH2_ENTRY void st013_0609D634(sh2_ctx *c) {
    push_saves(c, st013::SAVES_0609D634);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 17: GCALL(c, st013::F_0609C224, 0x0609D654u); break;
    case 26: GCALL(c, st013::F_0609C540, 0x0609D65Cu); break;
    case 27: GCALL(c, st013::F_0609CACE, 0x0609D664u); break;
    case 28: GCALL(c, st013::F_0609CBD8, 0x0609D66Cu); break;
    default: GCALL(c, game::F_0606943C, 0x0609D674u); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st013::F_0609D5BC, 0x0609D686u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st013::SAVES_0609D634);
    RTS(c);
}

namespace {

// The reaction itself (R0 = 275 for the pending reaction), as a tail call.
void reaction_tail(sh2_ctx *c) {
    const uint32_t reaction = rd8(c->r[14] + c->r[0]);
    c->r[4] = c->r[14];
    pop_saves(c, st013::SAVES_0609D634);
    GJUMP(c, reaction == 184 ? st013::F_0609C15A : game::F_06069540);
}

}  // namespace

// 0609D696: the kind's reaction step: the regenerating gauge kept full, a held-back action cancelled
// into action 192 by a new 0x0004, then the pending reaction (184 the kind's own). 0609D6D2: from the
// reaction on (R0 = 275).
SH2_ENTRY void st013_0609D696(sh2_ctx *c) {
    push_saves(c, st013::SAVES_0609D634);
    c->r[14] = c->r[4];
    wr16(c->r[14] + REGEN_MAX, 9999);
    wr16(c->r[14] + REGEN, 9999);
    {
        const uint32_t a = c->r[14], action = rd8(a + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(a + act::AX) < 0 &&
            (rd16(a + act::PRESSED) & 0x0004u)) {
            c->r[4] = a;
            GCALL(c, game::F_0606B144, 0x0609D6D0u);
        }
    }
    c->r[0] = act::REACTION;
    reaction_tail(c);
}
SH2_ENTRY void st013_0609D6D2(sh2_ctx *c) {
    reaction_tail(c);
}
