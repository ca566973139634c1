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

// The clash marks on the first object a and the second b: each the other's last opposing object, both
// frames restarted, both marked, the check flags of a frame that deals no damage, and the flash timers
// (a fresh attack takes the sum of the two flash lengths, else the other's timer).
static inline void eng_clash_marks(uint32_t a, uint32_t b) {
    wr32(b + act::HITTER, eng_kind_of(a) == 85 ? 0 : a);
    wr32(a + act::HITTER, eng_kind_of(b) == 85 ? 0 : b);
    const uint32_t pair[2] = {a, b};
    for (uint32_t x : pair) wr16(x + 84, rd8(x + 92));
    for (uint32_t x : pair) wr8(x + act::CONTACTS, rd8(x + act::CONTACTS) | 1);
    for (uint32_t x : pair)
        if (rd8(x + act::ATK_CHIP) == 0)
            wr8(x + act::CHECKS, rd32(x + act::HEIGHT) == rd32(x + act::FLOOR) ? 6 : 24);
    const bool a_fresh = rd32(a + act::CONTACT) == 0xFFFFFFFFu,
               b_fresh = rd32(b + act::CONTACT) == 0xFFFFFFFFu;
    const uint32_t sum = rd8(a + act::ATK_PAUSE) + rd8(b + act::ATK_PAUSE);
    if (a_fresh) {
        wr16(a + act::PAUSE, b_fresh ? sum : rd16(b + act::PAUSE));
        wr16(a + act::INPUT_DELAY, rd16(a + act::PAUSE));
    }
    if (b_fresh) {
        wr16(b + act::PAUSE, a_fresh ? sum : rd16(a + act::PAUSE));
        wr16(b + act::INPUT_DELAY, rd16(b + act::PAUSE));
    }
}
// The contact kind of a clash by the two attack elements: 16 both 0, 18 both 1, 19 both above 7, else 17.
static inline uint32_t eng_clash_kind(uint32_t a, uint32_t b) {
    const uint32_t ea = rd8(a + act::ATK_CLASS), eb = rd8(b + act::ATK_CLASS);
    uint32_t kind = 17;
    if (ea == 0 && eb == 0) kind = 16;
    if (ea == 1 && eb == 1) kind = 18;
    if (ea > 7 && eb > 7) kind = 19;
    return kind;
}

// The reaction kind of a hit on d by striker s through the hurt box `box`: the striker's kind, the
// box attribute, the air and the forced actions, exhaustion (kinds 12-23 stay), one more from behind.
static inline uint32_t eng_reaction_kind(uint32_t s, uint32_t d, uint32_t box) {
    const uint32_t given = rd8(s + act::ATK_REACT), attr = rd8(box + 4), action = rd8(d + act::ACTION);
    const bool in_air = (int32_t)rd32(d + act::HEIGHT) < (int32_t)rd32(d + act::FLOOR);
    uint32_t kind = given;
    if (given == 1 || given == 32) {
        if (attr == 0) kind = given == 1 ? 2 : 34;
        if (attr == 1) kind = given == 1 ? 4 : 36;
        if (given == 1 && rd8(d + 272) == 1) kind = 6;
        if (in_air || action == 101 || action == 112) kind = 8;
    }
    if (given == 26 && in_air) kind = 8;
    if ((int32_t)rds16(d + act::POINTS) < 0 || (int32_t)rds16(d + act::STUN) < 0)
        if (kind < 12 || kind > 23) kind = 12;
    const int32_t sx = (int32_t)rd32(s + act::X), dx = (int32_t)rd32(d + act::X);
    if ((sx < dx && rd8(d + act::FACING) == 0) || (dx < sx && rd8(d + act::FACING) == 1)) kind += 1;
    return kind & 0xFFu;
}
// After the second damage: the gauge +250 refilled in actions 5, 115 and 116, after a knock-out, or
// when it ran out while reeling (motion modes 9-11 with +180 at 17 or more).
static inline void eng_refill_gauge(uint32_t d) {
    const uint32_t mode = rd8(d + act::MOTION), action = rd8(d + act::ACTION);
    if (action == 5 || action == 115 || action == 116 || (int32_t)rds16(d + act::POINTS) < 0 ||
        ((mode == 9 || mode == 10 || mode == 11) && (int32_t)rds16(d + act::MODE_TIMER) >= 17 &&
         (int32_t)rds16(d + act::STUN) < 0))
        wr16(d + act::STUN, rd16(d + act::STUN_MAX));
}
// The marks of a hit: d's reaction kind (kinds 14-19 take s's side), the cleared bytes, the depth
// biases, s's hit flag and the flash timers (a fresh attack starts s's from its flash length).
static inline void eng_hit_marks(uint32_t s, uint32_t d, uint32_t kind) {
    wr8(d + act::REACTION, kind);
    if (kind >= 14 && kind <= 19) wr8(d + act::SAVED_SIDE, rd8(s + act::SAVED_SIDE));
    wr8(d + 98, 0);
    wr8(d + act::CHECKS, 0);
    wr16(s + act::DEPTH_BIAS, 4);
    wr16(d + act::DEPTH_BIAS, 0);
    wr8(s + act::CONTACTS, rd8(s + act::CONTACTS) | 4);
    if (rd32(s + act::CONTACT) == 0xFFFFFFFFu) {
        wr16(s + act::PAUSE, rd8(s + act::ATK_PAUSE));
        wr16(s + act::INPUT_DELAY, rd16(s + act::PAUSE));
    }
    wr16(d + act::PAUSE, rd16(s + act::PAUSE));
}
// The request of the combo display over the contact record `rec` for d: the count after this hit,
// the midpoint of the two boxes, rising at 1.0 per frame; w48 and w46 are its words +48 and +46.
static inline void eng_combo_request(uint32_t q, uint32_t rec, uint32_t d, uint32_t w48, uint32_t w46) {
    wr16(q + 48, w48);
    wr16(q + 40, rd8(d + act::HITS) + 1);
    for (uint32_t k = 0; k < 3; ++k)
        wr32(q + 4 + 4 * k, (uint32_t)(((int32_t)rds16(rec + 2 * k) + (int32_t)rds16(rec + 6 + 2 * k)) / 2)
                                << 16);
    wr32(q + 16, 0);
    wr32(q + 20, 0xFFFF0000u);
    for (uint32_t o = 24; o <= 36; o += 4) wr32(q + o, 0);
    wr16(q + 42, 0x100);
    wr16(q + 50, 80);
    wr16(q + 46, w46);
    wr32(q + 0, d);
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
