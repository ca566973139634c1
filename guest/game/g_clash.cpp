// The clash pass: clash boxes of two actors of different sides, neither guarding: both moves recoil.
#include "guest/common/eng_contact.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 060665F4: the clash pass over the clash list with itself. R10/R9 = the outer and inner index,
// R14/R13 = the entries, R12 = A (outer owner), R11 = B (inner owner).
SH2_ENTRY void game_060665F4(sh2_ctx *c) {
    push_saves(c, game::SAVES_060665F4);
    // The list is walked against itself over the full square, so two entries i and j meet twice,
    // as (i, j) and as (j, i). The count is read again from memory at each turn of either loop.
    for (c->r[10] = 0; c->r[10] < rd8(game::CLASH_COUNT); ++c->r[10]) {
        c->r[14] = game::CLASH_BOXES + 20 * c->r[10];
        c->r[12] = rd32(c->r[14]);
        wr32(game::PAIR_FIRST, c->r[12]);
        for (c->r[9] = 0; c->r[9] < rd8(game::CLASH_COUNT); ++c->r[9]) {
            c->r[13] = game::CLASH_BOXES + 20 * c->r[9];
            c->r[11] = rd32(c->r[13]);
            wr32(game::PAIR_SECOND, c->r[11]);
            // Equal sides also drop an entry paired with itself and two boxes of one actor. A side
            // of 255 on B drops the pair whatever A's side is.
            if (rd8(c->r[11] + act::SAVED_SIDE) == 255 ||
                rd8(c->r[12] + act::SAVED_SIDE) == rd8(c->r[11] + act::SAVED_SIDE))
                continue;
            GMAY_TOUCH(c, c->r[12], c->r[11], 0x06066644u, next_clash);
            GMAY_TOUCH(c, c->r[11], c->r[12], 0x0606665Au, next_clash);
            if (eng_guarding(c->r[12]) || eng_guarding(c->r[11])) continue;
            GBOX_OVERLAP(c, 0x06066688u, next_clash);
            eng_contact_boxes(game::CONTACT, c->r[14], c->r[13]);
            eng_clash_marks(c->r[12], c->r[11]);
            GUNTOUCH(c, c->r[12], c->r[11], 0x06066786u);
            GUNTOUCH(c, c->r[11], c->r[12], 0x0606679Cu);
            // The routine runs once for each actor with the roles swapped. The result for (B, A)
            // becomes A's strength and the result for (A, B) becomes B's, each cut to its low
            // byte.
            c->r[4] = c->r[11];
            c->r[5] = c->r[12];
            GCALL(c, game::F_06067F90, 0x060667A8u);
            wr8(c->r[12] + act::STRENGTH, c->r[0]);
            c->r[4] = c->r[12];
            c->r[5] = c->r[11];
            GCALL(c, game::F_06067F90, 0x060667B4u);
            wr8(c->r[11] + act::STRENGTH, c->r[0]);
            // The time grows by one for every 8 points of strength, from a floor of 2: strength 40
            // gives 5 + 2 = 7, and the largest byte, 255, gives 33.
            wr8(c->r[12] + act::KNOCK_TIME, (rd8(c->r[12] + act::STRENGTH) >> 3) + 2);
            wr8(c->r[11] + act::KNOCK_TIME, (rd8(c->r[11] + act::STRENGTH) >> 3) + 2);
            // Recoil, B first: each away from the other; at equal X both get the negative speed.
            c->r[1] = rd8(c->r[11] + act::STRENGTH);
            c->r[0] = 3;
            GCALL(c, k0::F_0601B6A0, 0x060667E0u);
            // A third of the strength goes into the upper half of the word as a whole number:
            // strength 40 gives 13, stored as 0x000D0000. Strengths below 3 give no recoil.
            c->r[0] <<= 16;
            wr32(c->r[11] + act::CARRY2, (int32_t)rd32(c->r[12] + act::X) < (int32_t)rd32(c->r[11] + act::X)
                                             ? c->r[0]
                                             : 0u - c->r[0]);
            c->r[1] = rd8(c->r[12] + act::STRENGTH);
            c->r[0] = 3;
            GCALL(c, k0::F_0601B6A0, 0x06066806u);
            c->r[0] <<= 16;
            wr32(c->r[12] + act::CARRY2, (int32_t)rd32(c->r[11] + act::X) < (int32_t)rd32(c->r[12] + act::X)
                                             ? c->r[0]
                                             : 0u - c->r[0]);
            wr8(game::HIT_EFFECT_KIND, eng_clash_kind(c->r[12], c->r[11]));
            // The weaker actor goes in R4 and the stronger in R5. With equal strengths the else
            // branch runs, so B takes the weaker one's place.
            if (rd8(c->r[12] + act::STRENGTH) < rd8(c->r[11] + act::STRENGTH)) {
                c->r[4] = c->r[12];
                c->r[5] = c->r[11];
            } else {
                c->r[4] = c->r[11];
                c->r[5] = c->r[12];
            }
            GCALL(c, game::F_0606822C, 0x0606688Au);
        next_clash:;
        }
    }
    pop_saves(c, game::SAVES_060665F4);
    RTS(c);
}
