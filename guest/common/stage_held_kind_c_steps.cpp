// The per-frame steps of ST032.BIN's third kind that the stages holding the kind at a shift run with the
// same code (ST091.BIN's second fighter kind, 0x63C8 lower), written once against ST032.BIN's addresses:
// the command recognisers (GAME.BIN's standard slots, then slots 8 and 9), the command-special step
// (action 216 from slot 8 or 9) and the reaction step (the charge on the actor that hit it, the
// action-192 rule, then the pending reaction).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_8 = 322, DONE_9 = 326;  // the completed bytes of slots 8 and 9

// The reaction step from its pending reaction on: R0 = the action, R14 = the actor, the frame pushed.
// In actions 64 to 66 the actor at +204 loses 4 from its score (the second and third tests read the
// action afresh).
void reacting(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (c->r[0] == 64 || rd8(a + act::ACTION) == 65 || rd8(a + act::ACTION) == 66) {
        const uint32_t p = rd32(a + act::HITTER);
        if (p != 0) wr16(p + act::SCORE, rd16(p + act::SCORE) - 4u);
    }
}

// The reaction step past its pending reaction: action 192 for a slowing actor in 96 to 98 with button 4
// newly pressed, then the reaction-184 starter or GAME.BIN's reaction step as a tail.
void reaction_tail(sh2_ctx *c, const sh2_reloc *m) {
    c->r[3] = rd8(c->r[14] + act::ACTION);
    if (c->r[3] >= 96 && c->r[3] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, img(m, 0x060A26A6u));
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_060A264A);
    GJUMP(c, c->r[0] == 184 ? img(m, st032::F_060A1E80) : game::F_06069540);
}

}  // namespace

// 060A210E (canonical): the command recognisers, R4 = the actor: GAME.BIN's standard slots, then slots
// 8 and 9 (the last as a tail).
SH2_BODY(stg_060A210E, st032::F_060A210E)
void stg_060A210E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st032::SAVES_060A210E);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x060A2118u));
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT8;
    c->r[6] = 8;
    GCALL(c, game::F_0606925C, img(m, 0x060A2124u));
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st032::SAVES_060A210E);
    GJUMP(c, game::F_0606925C);
}

// 060A24BA (canonical): the command-special step, R4 = the actor: action 216 from slot 8 (facing 0) or
// slot 9 (facing 1), its completed byte cleared; R0 = 1 when it started, else 0.
SH2_BODY(stg_060A24BA, st032::F_060A24BA)
void stg_060A24BA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st032::SAVES_060A24BA);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[0] = 0;
    if (rds8(c->r[14] + DONE_8) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, img(m, st032::F_060A1F8E), img(m, 0x060A24D4u));
        wr8(c->r[14] + DONE_8, c->r[13]);
        c->r[0] = 1;
    } else if (rds8(c->r[14] + DONE_9) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, img(m, st032::F_060A1F8E), img(m, 0x060A24F0u));
        wr8(c->r[14] + DONE_9, c->r[13]);
        c->r[0] = 1;
    }
    pop_saves(c, st032::SAVES_060A24BA);
    RTS(c);
}

// 060A264A (canonical): the reaction step, R4 = the actor. 060A265E continues with a reaction pending
// (R0 = the action, R14 = the actor, the frame pushed).
SH2_BODY(stg_060A264A, st032::F_060A264A, st032::F_060A265E)
void stg_060A264A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st032::F_060A265E) {
        reacting(c);
        return reaction_tail(c, m);
    }
    push_saves(c, st032::SAVES_060A264A);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        c->r[0] = rd8(c->r[14] + act::ACTION);
        reacting(c);
    }
    reaction_tail(c, m);
}
