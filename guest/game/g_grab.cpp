// The grab pass of the collision task: every grab box against every hurt box; a grab gives both actors
// their reaction codes from the grab box and puts the grabbed actor at the hold point.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

bool reeling_or_down(uint32_t actor) {
    return rd8(actor + act::ACTION) >= 96 && rd8(actor + act::ACTION) <= 159;
}

}  // namespace

// 06067A24: the grab pass. R10/R9 = the grab and hurt indexes, R14/R13 = the entries, R12 = the
// grabber A, R11 = the owner B of the hurt box.
SH2_ENTRY void game_06067A24(sh2_ctx *c) {
    push_saves(c, game::SAVES_06067A24);
    for (c->r[10] = 0; (int32_t)c->r[10] < (int32_t)rd8(game::GRAB_COUNT); c->r[10] = sx16(c->r[10] + 1)) {
        c->r[14] = game::GRAB_BOXES + 24 * c->r[10];
        c->r[12] = rd32(c->r[14]);
        wr32(game::PAIR_FIRST, c->r[12]);
        for (c->r[9] = 0; c->r[9] < rd8(game::HURT_COUNT); ++c->r[9]) {
            c->r[13] = game::HURT_BOXES + 20 * c->r[9];
            c->r[11] = rd32(c->r[13]);
            wr32(game::PAIR_SECOND, c->r[11]);
            if (rd8(c->r[11] + act::SAVED_SIDE) == 255 || c->r[12] == c->r[11]) continue;
            if (rd8(c->r[12] + act::SAVED_SIDE) == rd8(c->r[11] + act::SAVED_SIDE)) continue;
            if (rd8(c->r[12] + act::REACTION) >= 1 && rd8(c->r[12] + act::REACTION) <= 31) continue;
            if (reeling_or_down(c->r[12]) || reeling_or_down(c->r[11])) continue;
            if (rd32(rd32(c->r[11] + act::PARAMS)) == 85) continue;
            GBOX_OVERLAP(c, 0x06067AB2u, next_hurt);
            for (uint32_t k = 0; k < 3; ++k) {
                wr16(game::CONTACT + 2 * k, rd16(c->r[14] + 6 + 2 * k));
                wr16(game::CONTACT + 12 + 2 * k, rd16(c->r[14] + 12 + 2 * k));
                wr16(game::CONTACT + 24 + 2 * k, rd16(c->r[14] + 18 + 2 * k));
            }
            for (uint32_t k = 0; k < 3; ++k) {
                wr16(game::CONTACT + 6 + 2 * k, rd16(c->r[13] + 6 + 2 * k));
                wr16(game::CONTACT + 18 + 2 * k, rd16(c->r[13] + 12 + 2 * k));
            }
            c->r[0] = 1;
            c->r[1] = rds8(c->r[11] + act::BIT);
            GCALL(c, k0::F_0601B944, 0x06067B56u);
            wr32(c->r[12] + act::CONTACT, rd32(c->r[12] + act::CONTACT) ^ c->r[0]);
            wr8(c->r[12] + act::REACTION, rd8(c->r[14] + 4));
            if (rd32(rd32(c->r[11] + act::PARAMS)) == 88) continue;
            wr8(c->r[11] + act::REACTION, rd8(c->r[14] + 5));
            wr8(c->r[11] + act::FACING, 1 - rds8(c->r[12] + act::FACING));
            {
                const uint32_t hold_x = rds16(game::CONTACT + 24) << 16, hold_y = rds16(game::CONTACT + 26)
                                                                                  << 16;
                wr32(c->r[11] + act::X, rd8(c->r[12] + act::FACING) ? rd32(c->r[12] + act::X) - hold_x
                                                                    : rd32(c->r[12] + act::X) + hold_x);
                wr32(c->r[11] + act::HEIGHT, rd32(c->r[12] + act::HEIGHT) + hold_y);
            }
        next_hurt:;
        }
    }
    pop_saves(c, game::SAVES_06067A24);
    RTS(c);
}
