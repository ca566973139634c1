// The hit-effect spawner: an effect object half-way between the two boxes of a contact, its look from
// the hit-effect kind, sometimes a second effect or aimed sparks, and a sound by the attack's power.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Fills one spawn request at Q from the contact and the attacker, then lets the hit-effect kind
// decide what is done with it. The kind indexes a table of offsets, and the switch maps an offset
// to a look, a spawn and a sound number raised by the strength class. One case builds its object
// directly, copying position, facing and scale out of the request. Q stays in use to the end,
// because the closing step can spawn from it again with a new look.
constexpr uint32_t Q = game::SPAWN_REQUEST;

// The halfwords are signed and the division drops the fraction towards zero: 3 and -6 give -1.
int32_t half(uint32_t a, uint32_t b) {
    return ((int32_t)rds16(a) + (int32_t)rds16(b)) / 2;
}
void look(uint32_t action, uint32_t graphic) {
    wr8(Q + 52, action);
    wr16(Q + 50, graphic);
}

}  // namespace

// 0606822C: the hit effect of attacker R4 on target R5. R14 = the attacker, R13 = the target, R12 =
// the hit-effect kind, R11 = the object of its own, R10 = the strength class (0, 1, 2).
SH2_ENTRY void game_0606822C(sh2_ctx *c) {
    uint32_t power = 0;
    push_saves(c, game::SAVES_0606822C);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    power = rds16(c->r[14] + act::ATK_POWER);
    // Power 10 gives class 0, 11 to 20 class 1 and 21 upwards class 2.
    c->r[10] = (int32_t)power <= 10 ? 0 : (int32_t)power <= 20 ? 1 : 2;
    wr32(Q + 4, (uint32_t)half(game::CONTACT + 0, game::CONTACT + 6) << 16);
    wr32(Q + 8, (uint32_t)half(game::CONTACT + 2, game::CONTACT + 8) << 16);
    wr32(Q + 12, (uint32_t)half(game::CONTACT + 4, game::CONTACT + 10) << 16);
    for (uint32_t o = 16; o <= 36; o += 4) wr32(Q + o, 0);
    // The scale grows with power: 8 gives 256 and 40 gives 768.
    wr16(Q + 42, power * 16 + 128);
    wr8(Q + 55, rd8(c->r[14] + act::FACING));
    // The guard reaction sets the attacker's bias to 4 before it jumps here, so a guarded hit gets
    // 8.
    wr16(Q + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 4);
    wr8(Q + 54, 1);
    c->r[12] = rd8(game::HIT_EFFECT_KIND);
    // The subtraction is unsigned, so kind 0 wraps to the largest value and is rejected too; kinds
    // 1 to 23 pass.
    if (c->r[12] - 1 < 23) {
        c->r[0] = rds16(game::HIT_EFFECT_TABLE + 2 * (c->r[12] - 1));
        switch (c->r[0]) {
        case 94:
            look(1, 0x1840);
            GCALL_ARGS(c, game::F_06077FFC, 0x0606837Eu, Q);
            GCALL_ARGS(c, k0::F_060082B4, 0x06068392u,
                       (int32_t)rds16(c->r[14] + act::ATK_POWER) > 40 ? 61 : 7 + c->r[10]);
            break;
        case 138:
        case 142:
        case 148:
        case 156:
        case 164:
        case 172: {
            static const uint16_t OFFSETS[] = {138, 142, 148, 156, 164, 172};
            uint32_t action = 2;
            // The place in the list gives the action: 138 gives 2, 164 gives 6 and 172 gives 7.
            for (uint32_t i = 0; i < 6; ++i)
                if (OFFSETS[i] == c->r[0]) action = 2 + i;
            look(action, 0x1840);
            GCALL_ARGS(c, game::F_06077FFC, 0x060683CAu, Q);
            GCALL_ARGS(c, k0::F_060082B4, 0x060683D2u, 10 + c->r[10]);
            break;
        }
        case 192:
        case 214:
            look(16, 0x1870);
            GCALL_ARGS(c, game::F_06077FFC, 0x060683E2u, Q);
            GCALL_ARGS(c, k0::F_060082B4, 0x060683EAu, 16 + c->r[10]);
            break;
        case 236:
            look(16, 0x1840);
            GCALL_ARGS(c, game::F_06077FFC, 0x0606840Cu, Q);
            for (c->r[11] = 0; c->r[11] < 4; ++c->r[11]) {
                // R4 is loaded again for each call because a callee need not preserve it, whereas
                // R11 is kept across calls and can count.
                c->r[4] = Q;
                GCALL(c, game::F_060783EC, 0x0606841Au);
            }
            GCALL_ARGS(c, k0::F_060082B4, 0x0606842Cu, 19 + c->r[10]);
            break;
        case 284:
            look(16, 0x1860);
            GCALL_ARGS(c, game::F_06077FFC, 0x0606843Cu, Q);
            GCALL_ARGS(c, k0::F_060082B4, 0x06068444u, 16 + c->r[10]);
            break;
        case 316:
            c->r[4] = 320;
            GCALL(c, k0::F_060094F4, 0x0606845Cu);
            c->r[6] = c->r[0];
            c->r[4] = 176;
            c->r[5] = 528;
            c->r[7] = game::F_0607C074;
            GCALL(c, k0::F_06009478, 0x0606846Cu);
            c->r[11] = c->r[0];
            // Without an object the set-up is skipped, but the sound below still plays.
            if (c->r[11] != 0) {
                GCALL_ARGS(c, game::F_0606CCFC, 0x06068476u, c->r[11] + 0);
                GCALL_ARGS(c, game::F_0606CD04, 0x06068480u, c->r[11] + 76);
                GCALL_ARGS(c, game::F_0606CD3A, 0x0606848Au, c->r[11] + 100);
                GCALL_ARGS(c, game::F_0606CD5C, 0x06068494u, c->r[11] + 120);
                GCALL_ARGS(c, game::F_0606CDB8, 0x0606849Eu, c->r[11] + 196);
                const uint32_t o = c->r[11];
                // These fields are written after the five calls on parts of the object, so those
                // calls can't overwrite them.
                wr16(o + obj::LIFE, 16);
                wr8(o + obj::KIND, 0);
                wr8(o + obj::STEP, 28);
                wr8(o + obj::BOX_PATTERN, 6);
                wr16(o + obj::COLOUR, 0x1850);
                wr32(o + obj::X, rd32(Q + 4));
                wr32(o + obj::HEIGHT, rd32(Q + 8));
                wr32(o + obj::DEPTH, rd32(Q + 12));
                for (uint32_t f = 152; f >= 136; f -= 4) wr32(o + f, 0);
                wr32(o + obj::ADEPTH, 16);
                wr8(o + obj::FACING, rd8(Q + 55));
                // Half the request's scale: power 8 gives 128 here instead of 256.
                wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(Q + 42) / 2));
            }
            GCALL_ARGS(c, k0::F_060082B4, 0x060684F4u, 13 + c->r[10]);
            break;
        case 484:
            look(17, 0x1860);
            // Scales by one and a half, so 256 becomes 384. The new value has to be in the request
            // before the spawn call.
            wr16(Q + 42, rds16(Q + 42) + (uint32_t)((int32_t)rds16(Q + 42) / 2));
            GCALL_ARGS(c, game::F_06077FFC, 0x06068518u, Q);
            GCALL_ARGS(c, k0::F_060082B4, 0x06068520u, 13 + c->r[10]);
            break;
        case 528:
            // Targets with low response bits of 2, or a first parameter word of 88, get sounds 7
            // to 9; the others get 10 to 12. Both branches must set the look first, since the
            // spawn after them is shared.
            if ((rd16(c->r[13] + act::RESPONSE) & 3u) == 2 || rd32(rd32(c->r[13] + act::PARAMS)) == 88) {
                look(1, 0x1840);
                GCALL_ARGS(c, k0::F_060082B4, 0x0606855Au, 7 + c->r[10]);
            } else {
                look(23, 0x0040);
                GCALL_ARGS(c, k0::F_060082B4, 0x0606857Cu, 10 + c->r[10]);
            }
            GCALL_ARGS(c, game::F_06077FFC, 0x06068588u, Q);
            break;
        // Spawns and plays nothing, but the second-effect test below still runs.
        case 644: break;
        // An offset without a case is used as a code address relative to HIT_EFFECT_BASE.
        default: GJUMP(c, game::HIT_EFFECT_BASE + c->r[0]);
        }
    }
    // A second effect for kinds 2..7 on targets that are not resistant.
    if (c->r[12] >= 2 && c->r[12] <= 7 && (rd16(c->r[13] + act::RESPONSE) & 3u) < 2) {
        // Targets whose first parameter word is 88 or 85 get no second effect. For the rest only
        // the look is set anew, so whatever else was changed in Q above carries over into this
        // spawn.
        c->r[0] = rd32(rd32(c->r[13] + act::PARAMS));
        if (c->r[0] != 88 && c->r[0] != 85) {
            look(23, 0x0040);
            GCALL_ARGS(c, game::F_06077FFC, 0x060685C0u, Q);
        }
    }
    pop_saves(c, game::SAVES_0606822C);
    RTS(c);
}
