// Guarded attacks: the guard pass of the collision task (attack boxes against the clash boxes of
// guarding actors) and the guard reaction the hit pass hands a guarding victim to. The defender takes
// at most a quarter of the damage, turns towards the attacker, is knocked back and gets a guard
// reaction code; the attacker is pushed back when the defender is held at a stage limit.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t kind_of(uint32_t actor) {
    return rd32(rd32(actor + act::PARAMS));
}
bool in_set(uint32_t v, const uint8_t *set, int n) {
    for (int i = 0; i < n; ++i)
        if (set[i] == v) return true;
    return false;
}
const uint8_t GUARD_ACTIONS[] = {40, 41, 42, 43, 44, 45, 60, 108, 109, 110, 117};
struct guard_reaction {
    uint8_t code, actions[3];
};
const guard_reaction REACTIONS[] = {
    {64, {42, 43, 109}}, {65, {40, 41, 108}}, {66, {44, 45, 110}}, {67, {60, 117, 117}}};

// After the knock-back strength: its time and the limit push.
void knock_back(uint32_t a, uint32_t b, uint32_t strength) {
    wr8(b + 276, strength);
    wr8(b + 277, (rd8(b + 276) >> 3) + 2);
    if (rd8(b + 279) & 2u) wr32(a + act::CARRY2, (rd8(b + 276) >> 1) << 16);
    if (rd8(b + 279) & 1u) wr32(a + act::CARRY2, 0u - ((rd8(b + 276) >> 1) << 16));
}

// The guard steps on A = R12 and B = R11, with calls returning to the given points.
#define GUARD_STEPS(c, r1, r2, r3, r4)                                                                       \
    do {                                                                                                     \
        if (rd8((c)->r[12] + 112) != 0) {                                                                    \
            (c)->r[4] = (c)->r[12];                                                                          \
            (c)->r[5] = (c)->r[11];                                                                          \
            GCALL((c), game::F_06067CFC, (r1));                                                              \
            GDIVIDE((c), sx16((c)->r[0]), 4, (r2));                                                          \
            wr16((c)->r[11] + 242, rd16((c)->r[11] + 242) - (c)->r[0]);                                      \
            if ((int32_t)rds16((c)->r[11] + 242) < 0) wr16((c)->r[11] + 242, 0);                             \
        }                                                                                                    \
        wr8((c)->r[12] + 284, rd8((c)->r[12] + 284) | 2);                                                    \
        if (rd32((c)->r[12] + 228) == 0xFFFFFFFFu) {                                                         \
            wr16((c)->r[12] + 238, rd8((c)->r[12] + 111));                                                   \
            wr16((c)->r[12] + 240, rd8((c)->r[12] + 111));                                                   \
        }                                                                                                    \
        wr16((c)->r[11] + 238, rd16((c)->r[12] + 238));                                                      \
        GUNTOUCH((c), (c)->r[12], (c)->r[11], (r3));                                                         \
        wr8((c)->r[11] + 187, (int32_t)rd32((c)->r[12] + 124) < (int32_t)rd32((c)->r[11] + 124) ? 1 : 0);    \
        (c)->r[4] = (c)->r[12];                                                                              \
        (c)->r[5] = (c)->r[11];                                                                              \
        GCALL((c), game::F_06067F90, (r4));                                                                  \
        knock_back((c)->r[12], (c)->r[11], (c)->r[0]);                                                       \
    } while (0)

void contact_boxes(uint32_t first, uint32_t second) {
    for (uint32_t i = 0; i < 3; ++i) {
        wr16(game::CONTACT + 2 * i, rd16(first + 6 + 2 * i));
        wr16(game::CONTACT + 6 + 2 * i, rd16(second + 6 + 2 * i));
        wr16(game::CONTACT + 12 + 2 * i, rd16(first + 12 + 2 * i));
        wr16(game::CONTACT + 18 + 2 * i, rd16(second + 12 + 2 * i));
    }
}

}  // namespace

// 06066374: the guard reaction of the pair under test (contact_record filled by the hit pass): the
// guard steps, then the reaction by the attack's height or the air, and the hit effect as a tail call.
// R12 = the attacker A, R11 = the defender B.
SH2_ENTRY void game_06066374(sh2_ctx *c) {
    int32_t h = 0;
    push_saves(c, game::SAVES_06066374);
    c->r[12] = rd32(game::PAIR_FIRST);
    c->r[11] = rd32(game::PAIR_SECOND);
    wr32(c->r[11] + act::HITTER, kind_of(c->r[12]) == 85 ? 0 : c->r[12]);
    GUARD_STEPS(c, 0x06066392u, 0x0606639Eu, 0x060663D4u, 0x06066402u);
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

// 06066BDE: the guard pass: attack boxes (outer) against the clash boxes of guarding actors (inner).
// R10 = the attack entry index, R9 = the clash entry index, R14/R13 = the entries, R12 = A, R11 = B.
SH2_ENTRY void game_06066BDE(sh2_ctx *c) {
    push_saves(c, game::SAVES_06066BDE);
    for (c->r[10] = 0; c->r[10] < rd8(game::ATTACK_COUNT); ++c->r[10]) {
        c->r[14] = game::ATTACK_BOXES + 20 * c->r[10];
        c->r[12] = rd32(c->r[14]);
        wr32(game::PAIR_FIRST, c->r[12]);
        for (c->r[9] = 0; c->r[9] < rd8(game::CLASH_COUNT); ++c->r[9]) {
            c->r[13] = game::CLASH_BOXES + 20 * c->r[9];
            c->r[11] = rd32(c->r[13]);
            wr32(game::PAIR_SECOND, c->r[11]);
            if (rd8(c->r[11] + act::SAVED_SIDE) == 255 ||
                rd8(c->r[12] + act::SAVED_SIDE) == rd8(c->r[11] + act::SAVED_SIDE))
                continue;
            GMAY_TOUCH(c, c->r[12], c->r[11], 0x06066C3Cu, next_clash);
            if (!in_set(rd8(c->r[11] + act::ACTION), GUARD_ACTIONS, 11)) continue;
            GBOX_OVERLAP(c, 0x06066C6Cu, next_clash);
            contact_boxes(c->r[14], c->r[13]);
            wr32(c->r[11] + act::HITTER, kind_of(c->r[12]) == 85 ? 0 : c->r[12]);
            GUARD_STEPS(c, 0x06066D0Cu, 0x06066D18u, 0x06066D4Eu, 0x06066D7Cu);
            for (const guard_reaction &r : REACTIONS) {
                if (!in_set(rd8(c->r[11] + act::ACTION), r.actions, 3)) continue;
                wr16(c->r[12] + act::DEPTH_BIAS, 4);
                wr16(c->r[11] + act::DEPTH_BIAS, 0);
                wr8(c->r[11] + act::REACTION, r.code);
                break;
            }
            wr8(game::HIT_EFFECT_KIND, 20);
            c->r[4] = c->r[12];
            c->r[5] = c->r[11];
            GCALL(c, game::F_0606822C, 0x06066E3Au);
        next_clash:;
        }
    }
    pop_saves(c, game::SAVES_06066BDE);
    RTS(c);
}
