// Three pair tests of the collision pass: the guard test (striking boxes against the clash and guard
// boxes of actors in a guard action), the push-apart of the body boxes (half the X overlap for each
// owner) and the grab test (grab boxes against the boxes that take hits).
#include "guest/common/eng.h"
#include "guest/common/eng_contact.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// One row ties a reaction code to the guard actions that receive it. Between them the four rows
// cover the same eleven actions that eng_guarding accepts, so an action added there needs a place
// here too, or its owner keeps its old reaction code.
struct guard_reaction {
    uint8_t code, actions[3];
};
// The last row repeats 117 only to fill its third place; no action stands in two rows, so the
// order of the rows does not matter.
const guard_reaction REACTIONS[] = {
    {64, {42, 43, 109}}, {65, {40, 41, 108}}, {66, {44, 45, 110}}, {67, {60, 117, 117}}};

bool reeling_or_down(uint32_t actor) {
    return rd8(actor + act::ACTION) >= 96 && rd8(actor + act::ACTION) <= 159;
}

}  // namespace

// 060669DA: the guard test: striking boxes (list 0, outer) against the boxes of list 1 (inner) whose
// owner guards. R10 = the outer index, R9 = the inner index, R14/R13 = the entries, R12 = the striker,
// R11 = the guarding actor.
SH2_BODY(eng_060669DA, vs::F_060669DA)
void eng_060669DA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t counts = bss(m, vs::BOX_COUNTS);
    push_saves(c, vs::SAVES_060669DA);
    for (c->r[10] = 0; c->r[10] < rd8(counts + 0); ++c->r[10]) {
        c->r[14] = bss(m, vs::BOXES_1) + 20 * c->r[10];
        c->r[12] = rd32(c->r[14]);
        // The pair words are written before the skip tests, so they also name pairs that are then
        // rejected.
        wr32(bss(m, vs::PAIR_FIRST), c->r[12]);
        for (c->r[9] = 0; c->r[9] < rd8(counts + 1); ++c->r[9]) {
            c->r[13] = bss(m, vs::BOXES_2) + 20 * c->r[9];
            c->r[11] = rd32(c->r[13]);
            wr32(bss(m, vs::PAIR_SECOND), c->r[11]);
            if (rd8(c->r[11] + act::SAVED_SIDE) == 255 ||
                rd8(c->r[12] + act::SAVED_SIDE) == rd8(c->r[11] + act::SAVED_SIDE))
                continue;
            GMAY_TOUCH(c, c->r[12], c->r[11], img(m, 0x06066A38u), next_box);
            // Box owners outside the guard actions are dropped before the contact record or either
            // actor is changed.
            if (!eng_guarding(c->r[11])) continue;
            GBOX_OVERLAP(c, img(m, 0x06066A68u), next_box);
            eng_contact_boxes(bss(m, vs::CONTACT_RECORD), c->r[14], c->r[13]);
            wr32(c->r[11] + act::HITTER, eng_kind_of(c->r[12]) == 85 ? 0 : c->r[12]);
            // Chip damage is skipped when the striker's chip byte is 0, and points that would fall
            // below 0 stop at 0. A strength of 40 gives a knock-back time of 40 / 8 + 2 = 7, and
            // at a stage limit pushes the striker by 20.0. R11 and R12 must still hold the pair
            // afterwards.
            ENG_GUARD_STEPS(c, img(m, vs::F_06067AF8), img(m, vs::F_06067D8C), img(m, 0x06066B08u),
                            img(m, 0x06066B14u), img(m, 0x06066B4Au), img(m, 0x06066B78u));
            // The first matching row ends the search. The depth biases are set only together with
            // a reaction code.
            for (const guard_reaction &r : REACTIONS) {
                const uint32_t action = rd8(c->r[11] + act::ACTION);
                if (action != r.actions[0] && action != r.actions[1] && action != r.actions[2]) continue;
                wr16(c->r[12] + act::DEPTH_BIAS, 4);
                wr16(c->r[11] + act::DEPTH_BIAS, 0);
                wr8(c->r[11] + act::REACTION, r.code);
                break;
            }
            wr8(bss(m, vs::CONTACT_KIND), 20);
            c->r[4] = c->r[12];
            c->r[5] = c->r[11];
            GCALL(c, img(m, vs::F_06068028), img(m, 0x06066C36u));
        next_box:;
        }
    }
    pop_saves(c, vs::SAVES_060669DA);
    RTS(c);
}

// 0606763E: the push-apart over the body boxes (list 3) with themselves. R10/R9 = the outer and inner
// index, R14/R13 = the entries E and F, R12 = the outer owner, R11 = the inner owner, R8 = the X overlap.
SH2_BODY(eng_0606763E, vs::F_0606763E)
void eng_0606763E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    // The count bytes are numbered from 0 and the box lists from 1, so count byte 3 belongs to
    // BOXES_4.
    const uint32_t count = bss(m, vs::BOX_COUNTS) + 3;
    push_saves(c, vs::SAVES_0606763E);
    for (c->r[10] = 0; c->r[10] < rd8(count); ++c->r[10]) {
        c->r[14] = bss(m, vs::BOXES_4) + 20 * c->r[10];
        c->r[12] = rd32(c->r[14]);
        wr32(bss(m, vs::PAIR_FIRST), c->r[12]);
        // The inner loop starts at 0 again, so a pair is met twice with the roles swapped. Only
        // the outer owner is moved, which is how both take their half.
        for (c->r[9] = 0; c->r[9] < rd8(count); ++c->r[9]) {
            c->r[13] = bss(m, vs::BOXES_4) + 20 * c->r[9];
            c->r[11] = rd32(c->r[13]);
            wr32(bss(m, vs::PAIR_SECOND), c->r[11]);
            if (rd8(c->r[12] + act::SAVED_SIDE) == 255 || rd8(c->r[11] + act::SAVED_SIDE) == 255) continue;
            // This also rejects a box paired with itself or with another box of its owner.
            if (rd8(c->r[11] + act::SAVED_SIDE) == rd8(c->r[12] + act::SAVED_SIDE)) continue;
            // A paused outer owner stays put, while the other one can still move its own half when
            // the roles are swapped.
            if ((int32_t)rds16(c->r[12] + act::PAUSE) > 0) continue;
            c->r[4] = rds16(c->r[14] + 10) - rds16(c->r[13] + 10);
            GCALL(c, k0::F_0601BBBC, img(m, 0x060676B0u));
            // Half sizes 10 and 12 with centres 15 apart overlap by 22 - 15 = 7. Boxes that merely
            // touch give 0 and do not count.
            if ((int32_t)sx16(rd16(c->r[13] + 16) + rd16(c->r[14] + 16) - c->r[0]) <= 0) continue;
            c->r[4] = rds16(c->r[14] + 6) - rds16(c->r[13] + 6);
            GCALL(c, k0::F_0601BBBC, img(m, 0x060676D2u));
            // The X overlap is kept in R8 because the height test below replaces R0.
            c->r[8] = sx16(rd16(c->r[13] + 12) + rd16(c->r[14] + 12) - c->r[0]);
            if ((int32_t)c->r[8] <= 0) continue;
            c->r[4] = rds16(c->r[14] + 8) - rds16(c->r[13] + 8);
            GCALL(c, k0::F_0601BBBC, img(m, 0x060676F6u));
            if ((int32_t)sx16(rd16(c->r[13] + 14) + rd16(c->r[14] + 14) - c->r[0]) <= 0) continue;
            wr8(c->r[12] + act::CONTACTS, rd8(c->r[12] + act::CONTACTS) | 8);
            // With equal centres both visits would take the else branch and move both owners the
            // same way. Raising the inner centre by 1 breaks the tie: the outer owner goes left
            // now, and the other goes right when the roles are swapped.
            if (rd16(c->r[13] + 6) == rd16(c->r[14] + 6)) wr16(c->r[13] + 6, rd16(c->r[13] + 6) + 1);
            // Shifting by 15 instead of 16 halves the overlap in 16.16 units: 7 becomes 3.5. The
            // push changes the owner's X but not its box entry, so later pairs still measure the
            // old centres.
            if ((int32_t)rds16(c->r[13] + 6) < (int32_t)rds16(c->r[14] + 6))
                wr32(c->r[12] + act::X, rd32(c->r[12] + act::X) + (c->r[8] << 15));
            else
                wr32(c->r[12] + act::X, rd32(c->r[12] + act::X) - (c->r[8] << 15));
        }
    }
    pop_saves(c, vs::SAVES_0606763E);
    RTS(c);
}

// 06067820: the grab test. R10/R9 = the grab and list-2 indexes, R14/R13 = the entries, R12 = the
// grabber, R11 = the owner of the list-2 box.
SH2_BODY(eng_06067820, vs::F_06067820)
void eng_06067820(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t counts = bss(m, vs::BOX_COUNTS), contact = bss(m, vs::CONTACT_RECORD);
    push_saves(c, vs::SAVES_06067820);
    for (c->r[10] = 0; (int32_t)c->r[10] < (int32_t)rd8(counts + 4); c->r[10] = sx16(c->r[10] + 1)) {
        // Grab entries take 24 bytes, not 20: three more words at +18 hold the offset at which the
        // victim is placed.
        c->r[14] = bss(m, vs::BOXES_5) + 24 * c->r[10];
        c->r[12] = rd32(c->r[14]);
        wr32(bss(m, vs::PAIR_FIRST), c->r[12]);
        for (c->r[9] = 0; c->r[9] < rd8(counts + 2); ++c->r[9]) {
            c->r[13] = bss(m, vs::BOXES_3) + 20 * c->r[9];
            c->r[11] = rd32(c->r[13]);
            wr32(bss(m, vs::PAIR_SECOND), c->r[11]);
            if (rd8(c->r[11] + act::SAVED_SIDE) == 255 || c->r[12] == c->r[11]) continue;
            if (rd8(c->r[12] + act::SAVED_SIDE) == rd8(c->r[11] + act::SAVED_SIDE)) continue;
            // The reaction is read afresh for each pair, so a code from 1 to 31 stored below also
            // stops this grabber's remaining pairs.
            if (rd8(c->r[12] + act::REACTION) >= 1 && rd8(c->r[12] + act::REACTION) <= 31) continue;
            if (reeling_or_down(c->r[12]) || reeling_or_down(c->r[11])) continue;
            if (eng_kind_of(c->r[11]) == 85) continue;
            GBOX_OVERLAP(c, img(m, 0x060678AEu), next_box);
            // The first 24 bytes follow the layout of eng_contact_boxes; the hold offset is added
            // behind them at +24.
            for (uint32_t k = 0; k < 3; ++k) {
                wr16(contact + 2 * k, rd16(c->r[14] + 6 + 2 * k));
                wr16(contact + 12 + 2 * k, rd16(c->r[14] + 12 + 2 * k));
                wr16(contact + 24 + 2 * k, rd16(c->r[14] + 18 + 2 * k));
            }
            for (uint32_t k = 0; k < 3; ++k) {
                wr16(contact + 6 + 2 * k, rd16(c->r[13] + 6 + 2 * k));
                wr16(contact + 18 + 2 * k, rd16(c->r[13] + 12 + 2 * k));
            }
            c->r[0] = 1;
            c->r[1] = rds8(c->r[11] + act::BIT);
            GCALL(c, k0::F_0601B944, img(m, 0x06067952u));
            // The XOR clears the returned bits where CONTACT has them set, as in the all-ones
            // value of a fresh attack, and sets them where they are clear.
            wr32(c->r[12] + act::CONTACT, rd32(c->r[12] + act::CONTACT) ^ c->r[0]);
            wr8(c->r[12] + act::REACTION, rd8(c->r[14] + 4));
            // For an owner of kind 88 the grabber's contact and reaction are already changed, but
            // the owner keeps its reaction, facing and position.
            if (eng_kind_of(c->r[11]) == 88) continue;
            wr8(c->r[11] + act::REACTION, rd8(c->r[14] + 5));
            // The victim is turned opposite to the grabber: facing 0 gives 1, and 1 gives 0.
            wr8(c->r[11] + act::FACING, 1 - rds8(c->r[12] + act::FACING));
            {
                const uint32_t hold_x = rds16(contact + 24) << 16, hold_y = rds16(contact + 26) << 16;
                // The offset is mirrored by the grabber's facing. With an offset of 40 and the
                // grabber at 200.0, the victim lands at 240.0 for facing 0 and at 160.0 otherwise;
                // the height offset is added either way.
                wr32(c->r[11] + act::X, rd8(c->r[12] + act::FACING) ? rd32(c->r[12] + act::X) - hold_x
                                                                    : rd32(c->r[12] + act::X) + hold_x);
                wr32(c->r[11] + act::HEIGHT, rd32(c->r[12] + act::HEIGHT) + hold_y);
            }
        next_box:;
        }
    }
    pop_saves(c, vs::SAVES_06067820);
    RTS(c);
}
