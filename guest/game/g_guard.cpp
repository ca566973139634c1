// The guard reaction the hit pass hands a guarding victim to: the guarded-hit steps (at most a quarter
// of the damage, the turn towards the attacker, the knock-back, the attacker pushed back when the
// defender is held at a stage limit), then a guard reaction code by the height of the attack or the air.
#include "guest/common/eng_contact.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06066374: the guard reaction of the pair under test (contact_record filled by the hit pass): the
// guard steps, then the reaction by the attack's height or the air, and the hit effect as a tail call.
// R12 = the attacker A, R11 = the defender B.
SH2_ENTRY void game_06066374(sh2_ctx *c) {
    int32_t h = 0;
    push_saves(c, game::SAVES_06066374);
    c->r[12] = rd32(game::PAIR_FIRST);
    c->r[11] = rd32(game::PAIR_SECOND);
    wr32(c->r[11] + act::HITTER, eng_kind_of(c->r[12]) == 85 ? 0 : c->r[12]);
    ENG_GUARD_STEPS(c, game::F_06067CFC, game::F_06067F90, 0x06066392u, 0x0606639Eu, 0x060663D4u,
                    0x06066402u);
    if ((int32_t)rd32(c->r[11] + act::HEIGHT) < (int32_t)rd32(c->r[11] + act::FLOOR)) {
        c->r[0] = 67;
    } else {
        c->r[1] = rd32(rd32(c->r[11] + act::PARAMS) + 28);
        c->r[0] = 6;
        GCALL(c, k0::F_0601B6A0, 0x0606645Au);
        h = (int32_t)(rd32(c->r[12] + act::HEIGHT) - (rds16(game::CONTACT + 2) << 16));
        // h exactly 2q is taken as the low guard.
        c->r[0] = h > 5 * (int32_t)c->r[0] ? 64 : h > 2 * (int32_t)c->r[0] ? 65 : 66;
    }
    wr16(c->r[12] + act::DEPTH_BIAS, 4);
    wr16(c->r[11] + act::DEPTH_BIAS, 0);
    wr8(c->r[11] + act::REACTION, c->r[0]);
    wr8(game::HIT_EFFECT_KIND, 20);
    c->r[4] = c->r[12];
    c->r[5] = c->r[11];
    pop_saves(c, game::SAVES_06066374);
    GJUMP(c, game::F_0606822C);
}
