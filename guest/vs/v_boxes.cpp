// The pair tests of the versus mode's collision pass (the pass itself: guest/common/eng_collision_pass.cpp):
// the clash test of list 1, the hit test of list 0 against list 2 and the guard branch of the hit test
// are the versus mode's own; the guard test, the push-apart, the grab test and the hit rules are engine
// bodies.
#include "guest/common/eng.h"
#include "guest/common/eng_contact.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COUNTS = vs::BOX_COUNTS;

bool in_set(uint32_t v, const uint8_t *set, int n) {
    for (int i = 0; i < n; ++i)
        if (set[i] == v) return true;
    return false;
}

}  // namespace

// 06066170: the guard branch of the hit test for the pair under test (contact record filled): the
// guarded-hit steps, then the reaction by the height of the striking box or the air, and the contact
// effect as a tail call. A height of exactly 2q ends the branch before the reaction. R12 = the striker,
// R11 = the guarding object.
SH2_ENTRY void vs_06066170(sh2_ctx *c) {
    int32_t h = 0, q = 0;
    push_saves(c, vs::SAVES_06066170);
    c->r[12] = rd32(vs::PAIR_FIRST);
    c->r[11] = rd32(vs::PAIR_SECOND);
    wr32(c->r[11] + act::HITTER, eng_kind_of(c->r[12]) == 85 ? 0 : c->r[12]);
    ENG_GUARD_STEPS(c, vs::F_06067AF8, vs::F_06067D8C, 0x0606618Eu, 0x0606619Au, 0x060661D0u, 0x060661FEu);
    if ((int32_t)rd32(c->r[11] + act::HEIGHT) < (int32_t)rd32(c->r[11] + act::FLOOR)) {
        c->r[0] = 67;
    } else {
        c->r[1] = rd32(rd32(c->r[11] + act::PARAMS) + 28);
        c->r[0] = 6;
        GCALL(c, k0::F_0601B6A0, 0x06066256u);
        h = (int32_t)(rd32(c->r[12] + act::HEIGHT) - (rds16(vs::CONTACT_RECORD + 2) << 16));
        q = (int32_t)c->r[0];
        if (h == 2 * q) {
            pop_saves(c, vs::SAVES_06066170);
            RTS(c);
        }
        c->r[0] = h > 5 * q ? 64 : h > 2 * q ? 65 : 66;
    }
    wr16(c->r[12] + act::DEPTH_BIAS, 4);
    wr16(c->r[11] + act::DEPTH_BIAS, 0);
    wr8(c->r[11] + act::REACTION, c->r[0]);
    wr8(vs::CONTACT_KIND, 20);
    c->r[4] = c->r[12];
    c->r[5] = c->r[11];
    pop_saves(c, vs::SAVES_06066170);
    GJUMP(c, vs::F_06068028);
}

// 060663F0: the clash test of list 1 with itself. R10/R9 = the outer and inner index, R14/R13 = the
// entries, R12 = the first object (outer owner), R11 = the second (inner owner).
SH2_ENTRY void vs_060663F0(sh2_ctx *c) {
    push_saves(c, vs::SAVES_060663F0);
    for (c->r[10] = 0; c->r[10] < rd8(COUNTS + 1); ++c->r[10]) {
        c->r[14] = vs::BOXES_2 + 20 * c->r[10];
        c->r[12] = rd32(c->r[14]);
        wr32(vs::PAIR_FIRST, c->r[12]);
        for (c->r[9] = 0; c->r[9] < rd8(COUNTS + 1); ++c->r[9]) {
            c->r[13] = vs::BOXES_2 + 20 * c->r[9];
            c->r[11] = rd32(c->r[13]);
            wr32(vs::PAIR_SECOND, c->r[11]);
            if (rd8(c->r[11] + act::SAVED_SIDE) == 255 ||
                rd8(c->r[12] + act::SAVED_SIDE) == rd8(c->r[11] + act::SAVED_SIDE))
                continue;
            GMAY_TOUCH(c, c->r[12], c->r[11], 0x06066440u, next_box);
            GMAY_TOUCH(c, c->r[11], c->r[12], 0x06066456u, next_box);
            if (eng_guarding(c->r[12]) || eng_guarding(c->r[11])) continue;
            GBOX_OVERLAP(c, 0x06066484u, next_box);
            eng_contact_boxes(vs::CONTACT_RECORD, c->r[14], c->r[13]);
            eng_clash_marks(c->r[12], c->r[11]);
            GUNTOUCH(c, c->r[12], c->r[11], 0x06066582u);
            GUNTOUCH(c, c->r[11], c->r[12], 0x06066598u);
            GCALL_ARGS(c, vs::F_06067D8C, 0x060665A4u, c->r[11], c->r[12]);
            wr8(c->r[12] + act::STRENGTH, c->r[0]);
            GCALL_ARGS(c, vs::F_06067D8C, 0x060665B0u, c->r[12], c->r[11]);
            wr8(c->r[11] + act::STRENGTH, c->r[0]);
            wr8(c->r[12] + act::KNOCK_TIME, (rd8(c->r[12] + act::STRENGTH) >> 3) + 2);
            wr8(c->r[11] + act::KNOCK_TIME, (rd8(c->r[11] + act::STRENGTH) >> 3) + 2);
            // Each pushed away from the other, the second first; with equal x both get the negative speed.
            GDIVIDE(c, rd8(c->r[11] + act::STRENGTH), 3, 0x060665DCu);
            c->r[0] <<= 16;
            wr32(c->r[11] + act::CARRY2, (int32_t)rd32(c->r[12] + act::X) < (int32_t)rd32(c->r[11] + act::X)
                                             ? c->r[0]
                                             : 0u - c->r[0]);
            GDIVIDE(c, rd8(c->r[12] + act::STRENGTH), 3, 0x06066602u);
            c->r[0] <<= 16;
            wr32(c->r[12] + act::CARRY2, (int32_t)rd32(c->r[11] + act::X) < (int32_t)rd32(c->r[12] + act::X)
                                             ? c->r[0]
                                             : 0u - c->r[0]);
            wr8(vs::CONTACT_KIND, eng_clash_kind(c->r[12], c->r[11]));
            GCALL_ARGS(c, vs::F_06068028, 0x06066686u, c->r[11], c->r[12]);
        next_box:;
        }
    }
    pop_saves(c, vs::SAVES_060663F0);
    RTS(c);
}

// 06066E4C: the hit test, list 0 (outer) against list 2 (inner). R10/R9 = the indexes, R14/R13 = the
// entries, R12 = the striker S, R11 = the struck object D, R8 = D's vitality before the hit; stack
// words: +4 the pass task, +0 D's action when struck.
SH2_ENTRY void vs_06066E4C(sh2_ctx *c) {
    constexpr uint32_t TASK = 4, ACTION = 0;
    static const uint8_t GUARDING[] = {40, 42, 44, 60, 108, 109, 110, 117};
    static const uint8_t COUNTED[] = {96, 97, 98, 99, 100, 102, 103, 104, 111, 113};
    push_saves(c, vs::SAVES_06066E4C);
    c->r[15] -= 8;
    wr32(c->r[15] + TASK, c->r[4]);
    for (c->r[10] = 0; c->r[10] < rd8(COUNTS + 0); ++c->r[10]) {
        c->r[14] = vs::BOXES_1 + 20 * c->r[10];
        c->r[12] = rd32(c->r[14]);
        wr32(vs::PAIR_FIRST, c->r[12]);
        for (c->r[9] = 0; c->r[9] < rd8(COUNTS + 2); ++c->r[9]) {
            c->r[13] = vs::BOXES_3 + sx16(20 * c->r[9]);
            c->r[11] = rd32(c->r[13]);
            wr32(vs::PAIR_SECOND, c->r[11]);
            if (rd8(c->r[11] + act::SAVED_SIDE) == 255 ||
                rd8(c->r[12] + act::SAVED_SIDE) == rd8(c->r[11] + act::SAVED_SIDE))
                continue;
            GMAY_TOUCH(c, c->r[12], c->r[11], 0x06066EB0u, next_box);
            GBOX_OVERLAP(c, 0x06066EC8u, next_box);
            eng_contact_boxes(vs::CONTACT_RECORD, c->r[14], c->r[13]);
            if (in_set(rd8(c->r[11] + act::ACTION), GUARDING, 8)) {
                GCALL_ARGS(c, vs::F_06066170, 0x06066F3Cu, rd32(c->r[15] + TASK));
                continue;
            }
            wr32(c->r[15] + ACTION, rd8(c->r[11] + act::ACTION));
            wr32(c->r[11] + act::HITTER, eng_kind_of(c->r[12]) == 85 ? 0 : c->r[12]);
            // Vitality, down to -1024, and the knock-out bonus when it first goes below 0.
            GCALL_ARGS(c, vs::F_06067AF8, 0x06066F62u, c->r[12], c->r[11]);
            c->r[8] = rds16(c->r[11] + act::POINTS);
            wr16(c->r[11] + act::POINTS, c->r[8] - c->r[0]);
            if ((int32_t)rds16(c->r[11] + act::POINTS) < -1024) wr16(c->r[11] + act::POINTS, (uint32_t)-1024);
            if ((int32_t)c->r[8] >= 0 && (int32_t)rds16(c->r[11] + act::POINTS) < 0)
                GCALL_ARGS(c, vs::F_0606E5E0, 0x06066F9Eu, c->r[12],
                           4 * rd8(c->r[11] + act::LEVEL) - rds16(c->r[11] + act::POINTS));
            // The regenerating gauge, refilled by some actions, a knock-out or an exhausted reel.
            if (eng_kind_of(c->r[11]) != 85 && eng_kind_of(c->r[11]) != 88) {
                GCALL_ARGS(c, vs::F_06067CD4, 0x06066FC2u, c->r[12], c->r[11]);
                wr16(c->r[11] + act::STUN, rd16(c->r[11] + act::STUN) - c->r[0]);
                eng_refill_gauge(c->r[11]);
            }
            c->r[0] = eng_reaction_kind(c->r[12], c->r[11], c->r[13]);
            eng_hit_marks(c->r[12], c->r[11], c->r[0]);
            GCALL_ARGS(c, vs::F_06067D8C, 0x060670FEu, c->r[12], c->r[11]);
            wr8(c->r[11] + act::STRENGTH, c->r[0]);
            wr8(c->r[11] + act::KNOCK_TIME, rd8(c->r[11] + act::STRENGTH) / 8 + 2);
            GUNTOUCH(c, c->r[12], c->r[11], 0x06067114u);
            if (rd8(c->r[11] + act::LIMITS) & 2u)
                wr32(c->r[12] + act::CARRY2, ((rd8(c->r[11] + act::STRENGTH) >> 1) & 0x7Fu) << 16);
            if (rd8(c->r[11] + act::LIMITS) & 1u)
                wr32(c->r[12] + act::CARRY2, 0u - (((rd8(c->r[11] + act::STRENGTH) >> 1) & 0x7Fu) << 16));
            // Status objects, the contact effect, the points of the hit.
            if (eng_kind_of(c->r[11]) != 85 && eng_kind_of(c->r[11]) != 88)
                GCALL_ARGS(c, vs::F_06067E24, 0x06067164u, c->r[12], c->r[11]);
            wr8(vs::CONTACT_KIND, rd8(c->r[12] + act::ATK_EFFECT));
            GCALL_ARGS(c, vs::F_06068028, 0x06067178u, c->r[12], c->r[11]);
            if (eng_kind_of(c->r[12]) != 85 && eng_kind_of(c->r[11]) != 88) {
                GCALL_ARGS(c, vs::F_06067C08, 0x06067198u, c->r[12], c->r[11]);
                GCALL_ARGS(c, vs::F_0606E5E0, 0x060671A2u, c->r[12], c->r[0]);
            }
            // The combo counter of counted actions, the special gauge, the combo display.
            if (!in_set(rd32(c->r[15] + ACTION), COUNTED, 10) || (int32_t)rds16(c->r[11] + act::POINTS) < 0) {
                wr8(c->r[11] + act::HITS, 0);
                continue;
            }
            wr8(c->r[11] + act::HITS, rd8(c->r[11] + act::HITS) + 1);
            if (eng_kind_of(c->r[12]) != 85 && eng_kind_of(c->r[11]) != 88) {
                GDIVIDE(c, 256, ((rd8(c->r[11] + act::HITS) >> 1) & 0x7Fu) + 4, 0x060671ECu);
                GDIVIDE(c, rds16(c->r[12] + act::GAUGE_MAX), c->r[0], 0x060671F4u);
                wr16(c->r[12] + act::GAUGE, rd16(c->r[12] + act::GAUGE) + c->r[0]);
                if ((int32_t)rds16(c->r[12] + act::GAUGE) > (int32_t)rds16(c->r[12] + act::GAUGE_MAX))
                    wr16(c->r[12] + act::GAUGE, rd16(c->r[12] + act::GAUGE_MAX));
            }
            if (rd8(k0::OPT_HIT_COUNT) != 0) {
                eng_combo_request(vs::SPAWN_REQUEST, vs::CONTACT_RECORD, c->r[11], 0x2000,
                                  rd16(c->r[11] + act::STRETCH_X) + 8);
                GCALL_ARGS(c, vs::F_060799FC, 0x0606727Eu, vs::SPAWN_REQUEST);
            }
        next_box:;
        }
    }
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_06066E4C);
    RTS(c);
}
