// What the pair tests of the collision passes share: the kind of an actor, the guard actions, the copy
// of a touching pair's boxes into the contact record, and the guarded-hit steps (the quarter damage,
// the contact pause, the turn towards the striker, the reaction strength and the push-back at a stage
// limit). The steps are a macro because they call the damage and strength routines: each user names
// them and the return points in its own module.
#pragma once
#include "guest/common/idioms.h"
#include "guest/common/records.h"

// The kind number: the first longword of the actor's actor_params.
static inline uint32_t eng_kind_of(uint32_t actor) {
    return rd32(rd32(actor + act::PARAMS));
}
// Actions 40-45, 60, 108-110 and 117 guard.
static inline bool eng_guarding(uint32_t actor) {
    static const uint8_t GUARD_ACTIONS[] = {40, 41, 42, 43, 44, 45, 60, 108, 109, 110, 117};
    for (uint8_t g : GUARD_ACTIONS)
        if (rd8(actor + act::ACTION) == g) return true;
    return false;
}
// The contact record at `rec`: the centres of the outer and the inner box, then their half sizes.
static inline void eng_contact_boxes(uint32_t rec, uint32_t outer, uint32_t inner) {
    for (uint32_t i = 0; i < 3; ++i) {
        wr16(rec + 2 * i, rd16(outer + 6 + 2 * i));
        wr16(rec + 6 + 2 * i, rd16(inner + 6 + 2 * i));
        wr16(rec + 12 + 2 * i, rd16(outer + 12 + 2 * i));
        wr16(rec + 18 + 2 * i, rd16(inner + 12 + 2 * i));
    }
}
// Target b's strength and knock-back time, then attacker a pushed back when b is held at a limit
// (bit 1: towards larger X, bit 0: towards smaller X; with both the second stands).
static inline void eng_knock_back(uint32_t a, uint32_t b, uint32_t strength) {
    wr8(b + act::STRENGTH, strength);
    wr8(b + act::KNOCK_TIME, (rd8(b + act::STRENGTH) >> 3) + 2);
    if (rd8(b + act::LIMITS) & 2u) wr32(a + act::CARRY2, (rd8(b + act::STRENGTH) >> 1) << 16);
    if (rd8(b + act::LIMITS) & 1u) wr32(a + act::CARRY2, 0u - ((rd8(b + act::STRENGTH) >> 1) << 16));
}

// The guarded-hit steps on the striker R12 and the guarding actor R11: `damage` and `strength` are the
// module's damage and reaction-strength routines, r1-r4 the return points of the four calls.
#define ENG_GUARD_STEPS(c, damage, strength, r1, r2, r3, r4)                                                 \
    do {                                                                                                     \
        if (rd8((c)->r[12] + act::ATK_CHIP) != 0) {                                                          \
            (c)->r[4] = (c)->r[12];                                                                          \
            (c)->r[5] = (c)->r[11];                                                                          \
            GCALL((c), (damage), (r1));                                                                      \
            GDIVIDE((c), sx16((c)->r[0]), 4, (r2));                                                          \
            wr16((c)->r[11] + act::POINTS, rd16((c)->r[11] + act::POINTS) - (c)->r[0]);                      \
            if ((int32_t)rds16((c)->r[11] + act::POINTS) < 0) wr16((c)->r[11] + act::POINTS, 0);             \
        }                                                                                                    \
        wr8((c)->r[12] + act::CONTACTS, rd8((c)->r[12] + act::CONTACTS) | 2);                                \
        if (rd32((c)->r[12] + act::CONTACT) == 0xFFFFFFFFu) {                                                \
            wr16((c)->r[12] + act::PAUSE, rd8((c)->r[12] + act::ATK_PAUSE));                                 \
            wr16((c)->r[12] + act::INPUT_DELAY, rd8((c)->r[12] + act::ATK_PAUSE));                           \
        }                                                                                                    \
        wr16((c)->r[11] + act::PAUSE, rd16((c)->r[12] + act::PAUSE));                                        \
        GUNTOUCH((c), (c)->r[12], (c)->r[11], (r3));                                                         \
        wr8((c)->r[11] + act::FACING,                                                                        \
            (int32_t)rd32((c)->r[12] + act::X) < (int32_t)rd32((c)->r[11] + act::X) ? 1 : 0);                \
        (c)->r[4] = (c)->r[12];                                                                              \
        (c)->r[5] = (c)->r[11];                                                                              \
        GCALL((c), (strength), (r4));                                                                        \
        eng_knock_back((c)->r[12], (c)->r[11], (c)->r[0]);                                                   \
    } while (0)
