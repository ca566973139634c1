// The clash pass: clash boxes of two actors of different sides, neither guarding: both moves recoil.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t kind_of(uint32_t actor) {
    return rd32(rd32(actor + act::PARAMS));
}
const uint8_t GUARD_ACTIONS[] = {40, 41, 42, 43, 44, 45, 60, 108, 109, 110, 117};
bool guarding(uint32_t actor) {
    for (uint8_t g : GUARD_ACTIONS)
        if (rd8(actor + act::ACTION) == g) return true;
    return false;
}
void contact_boxes(uint32_t first, uint32_t second) {
    for (uint32_t i = 0; i < 3; ++i) {
        wr16(game::CONTACT + 2 * i, rd16(first + 6 + 2 * i));
        wr16(game::CONTACT + 6 + 2 * i, rd16(second + 6 + 2 * i));
        wr16(game::CONTACT + 12 + 2 * i, rd16(first + 12 + 2 * i));
        wr16(game::CONTACT + 18 + 2 * i, rd16(second + 12 + 2 * i));
    }
}

void end_frame_and_checks(uint32_t x) {
    wr16(x + 84, rd8(x + 92));
    wr8(x + 284, rd8(x + 284) | 1);
}
void checks(uint32_t x) {
    if (rd8(x + 112) == 0) wr8(x + 273, rd32(x + 128) == rd32(x + 120) ? 6 : 24);
}

}  // namespace

// 060665F4: the clash pass over the clash list with itself. R10/R9 = the outer and inner index,
// R14/R13 = the entries, R12 = A (outer owner), R11 = B (inner owner).
SH2_ENTRY void game_060665F4(sh2_ctx *c) {
    push_saves(c, game::SAVES_060665F4);
    for (c->r[10] = 0; c->r[10] < rd8(game::CLASH_COUNT); ++c->r[10]) {
        c->r[14] = game::CLASH_BOXES + 20 * c->r[10];
        c->r[12] = rd32(c->r[14]);
        wr32(game::PAIR_FIRST, c->r[12]);
        for (c->r[9] = 0; c->r[9] < rd8(game::CLASH_COUNT); ++c->r[9]) {
            c->r[13] = game::CLASH_BOXES + 20 * c->r[9];
            c->r[11] = rd32(c->r[13]);
            wr32(game::PAIR_SECOND, c->r[11]);
            if (rd8(c->r[11] + act::SAVED_SIDE) == 255 ||
                rd8(c->r[12] + act::SAVED_SIDE) == rd8(c->r[11] + act::SAVED_SIDE))
                continue;
            GMAY_TOUCH(c, c->r[12], c->r[11], 0x06066644u, next_clash);
            GMAY_TOUCH(c, c->r[11], c->r[12], 0x0606665Au, next_clash);
            if (guarding(c->r[12]) || guarding(c->r[11])) continue;
            GBOX_OVERLAP(c, 0x06066688u, next_clash);
            contact_boxes(c->r[14], c->r[13]);
            wr32(c->r[11] + act::HITTER, kind_of(c->r[12]) == 85 ? 0 : c->r[12]);
            wr32(c->r[12] + act::HITTER, kind_of(c->r[11]) == 85 ? 0 : c->r[11]);
            end_frame_and_checks(c->r[12]);
            end_frame_and_checks(c->r[11]);
            checks(c->r[12]);
            checks(c->r[11]);
            {
                const uint32_t a = c->r[12], b = c->r[11];
                const bool a_fresh = rd32(a + act::CONTACT) == 0xFFFFFFFFu,
                           b_fresh = rd32(b + 228) == 0xFFFFFFFFu;
                const uint32_t sum = rd8(a + act::ATK_PAUSE) + rd8(b + 111);
                if (a_fresh) {
                    wr16(a + act::PAUSE, b_fresh ? sum : rd16(b + 238));
                    wr16(a + act::INPUT_DELAY, rd16(a + act::PAUSE));
                }
                if (b_fresh) {
                    wr16(b + 238, a_fresh ? sum : rd16(a + act::PAUSE));
                    wr16(b + 240, rd16(b + 238));
                }
            }
            GUNTOUCH(c, c->r[12], c->r[11], 0x06066786u);
            GUNTOUCH(c, c->r[11], c->r[12], 0x0606679Cu);
            c->r[4] = c->r[11];
            c->r[5] = c->r[12];
            GCALL(c, game::F_06067F90, 0x060667A8u);
            wr8(c->r[12] + act::STRENGTH, c->r[0]);
            c->r[4] = c->r[12];
            c->r[5] = c->r[11];
            GCALL(c, game::F_06067F90, 0x060667B4u);
            wr8(c->r[11] + act::STRENGTH, c->r[0]);
            wr8(c->r[12] + act::KNOCK_TIME, (rd8(c->r[12] + act::STRENGTH) >> 3) + 2);
            wr8(c->r[11] + act::KNOCK_TIME, (rd8(c->r[11] + act::STRENGTH) >> 3) + 2);
            // Recoil, B first: each away from the other; at equal X both get the negative speed.
            c->r[1] = rd8(c->r[11] + act::STRENGTH);
            c->r[0] = 3;
            GCALL(c, k0::F_0601B6A0, 0x060667E0u);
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
            {
                const uint32_t ca = rd8(c->r[12] + act::ATK_CLASS), cb = rd8(c->r[11] + act::ATK_CLASS);
                uint32_t kind = 17;
                if (ca == 0 && cb == 0) kind = 16;
                if (ca == 1 && cb == 1) kind = 18;
                if (ca > 7 && cb > 7) kind = 19;
                wr8(game::HIT_EFFECT_KIND, kind);
            }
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
