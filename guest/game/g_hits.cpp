// The hit pass of the collision task: every attack box against every hurt box of the frame. A hit
// costs the victim hit and stun points, gives the attacker experience and gauge, hands the victim its
// reaction code, knock-back and contact pause, shows the hit effect and counts consecutive hits. A
// guarding victim is handed to the guard reaction instead.
#include "guest/common/eng_contact.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Stack words: the collision task record, the victim's action at the time of the hit.
constexpr uint32_t TASK = 4, ACTION = 0;

bool in_set(uint32_t v, const uint8_t *set, int n) {
    for (int i = 0; i < n; ++i)
        if (set[i] == v) return true;
    return false;
}
const uint8_t GUARDING[] = {40, 42, 44, 60, 108, 109, 110, 117};
const uint8_t REELING[] = {96, 97, 98, 99, 100, 102, 103, 104, 111, 113};
}  // namespace

// 06067050: the hit pass. R10 = the attack entry index, R9 = the hurt entry index, R14/R13 = the two
// entries, R12 = the attacker A, R11 = the victim B, R8 = B's hit points before the hit.
SH2_ENTRY void game_06067050(sh2_ctx *c) {
    push_saves(c, game::SAVES_06067050);
    c->r[15] -= 8;
    wr32(c->r[15] + TASK, c->r[4]);
    for (c->r[10] = 0; c->r[10] < rd8(game::ATTACK_COUNT); ++c->r[10]) {
        c->r[14] = game::ATTACK_BOXES + 20 * c->r[10];
        c->r[12] = rd32(c->r[14]);
        wr32(game::PAIR_FIRST, c->r[12]);
        for (c->r[9] = 0; c->r[9] < rd8(game::HURT_COUNT); ++c->r[9]) {
            c->r[13] = game::HURT_BOXES + 20 * c->r[9];
            c->r[11] = rd32(c->r[13]);
            wr32(game::PAIR_SECOND, c->r[11]);
            if (rd8(c->r[11] + act::SAVED_SIDE) == 255 ||
                rd8(c->r[12] + act::SAVED_SIDE) == rd8(c->r[11] + act::SAVED_SIDE))
                continue;
            GMAY_TOUCH(c, c->r[12], c->r[11], 0x060670B4u, next_hurt);
            GBOX_OVERLAP(c, 0x060670CCu, next_hurt);  // depth first, then X, then height
            eng_contact_boxes(game::CONTACT, c->r[14], c->r[13]);
            if (in_set(rd8(c->r[11] + act::ACTION), GUARDING, 8)) {
                c->r[4] = rd32(c->r[15] + TASK);
                GCALL(c, game::F_06066374, 0x06067140u);
                continue;
            }
            wr32(c->r[15] + ACTION, rd8(c->r[11] + act::ACTION));
            wr32(c->r[11] + act::HITTER, eng_kind_of(c->r[12]) == 85 ? 0 : c->r[12]);
            // Hit points, and the experience of a kill.
            c->r[4] = c->r[12];
            c->r[5] = c->r[11];
            GCALL(c, game::F_06067CFC, 0x06067166u);
            c->r[8] = rds16(c->r[11] + act::POINTS);
            wr16(c->r[11] + act::POINTS, c->r[8] - c->r[0]);
            if ((int32_t)rds16(c->r[11] + act::POINTS) < -1024) wr16(c->r[11] + act::POINTS, (uint32_t)-1024);
            if ((int32_t)c->r[8] >= 0 && (int32_t)rds16(c->r[11] + act::POINTS) < 0) {
                c->r[4] = c->r[12];
                c->r[5] = 4 * rd8(c->r[11] + act::LEVEL) - rds16(c->r[11] + act::POINTS);
                GCALL(c, game::F_0606D4E8, 0x060671A2u);
            }
            // Stun points.
            if (eng_kind_of(c->r[11]) != 85 && eng_kind_of(c->r[11]) != 88) {
                c->r[4] = c->r[12];
                c->r[5] = c->r[11];
                GCALL(c, game::F_06067ED8, 0x060671C6u);
                wr16(c->r[11] + act::STUN, rd16(c->r[11] + act::STUN) - c->r[0]);
                eng_refill_gauge(c->r[11]);
            }
            // Reaction code, side change.
            c->r[0] = eng_reaction_kind(c->r[12], c->r[11], c->r[13]);
            eng_hit_marks(c->r[12], c->r[11], c->r[0]);
            c->r[4] = c->r[12];
            c->r[5] = c->r[11];
            GCALL(c, game::F_06067F90, 0x06067302u);
            wr8(c->r[11] + act::STRENGTH, c->r[0]);
            wr8(c->r[11] + act::KNOCK_TIME, (rd8(c->r[11] + act::STRENGTH) >> 3) + 2);
            GUNTOUCH(c, c->r[12], c->r[11], 0x06067318u);
            if (rd8(c->r[11] + act::LIMITS) & 2u)
                wr32(c->r[12] + act::CARRY2, (rd8(c->r[11] + act::STRENGTH) >> 1) << 16);
            if (rd8(c->r[11] + act::LIMITS) & 1u)
                wr32(c->r[12] + act::CARRY2, 0u - ((rd8(c->r[11] + act::STRENGTH) >> 1) << 16));
            // Status effects, the hit effect, the experience of the hit.
            if (eng_kind_of(c->r[11]) != 85 && eng_kind_of(c->r[11]) != 88) {
                c->r[4] = c->r[12];
                c->r[5] = c->r[11];
                GCALL(c, game::F_06068028, 0x06067368u);
            }
            wr8(game::HIT_EFFECT_KIND, rd8(c->r[12] + act::ATK_EFFECT));
            c->r[4] = c->r[12];
            c->r[5] = c->r[11];
            GCALL(c, game::F_0606822C, 0x0606737Cu);
            if (eng_kind_of(c->r[12]) != 85 && eng_kind_of(c->r[11]) != 88) {
                c->r[4] = c->r[12];
                c->r[5] = c->r[11];
                GCALL(c, game::F_06067E0C, 0x0606739Cu);
                c->r[5] = c->r[0];
                c->r[4] = c->r[12];
                GCALL(c, game::F_0606D4E8, 0x060673A6u);
            }
            // Consecutive hits on a reeling victim.
            if (!in_set(rd32(c->r[15] + ACTION), REELING, 10) || (int32_t)rds16(c->r[11] + act::POINTS) < 0) {
                wr8(c->r[11] + act::HITS, 0);
                continue;
            }
            wr8(c->r[11] + act::HITS, rd8(c->r[11] + act::HITS) + 1);
            if (eng_kind_of(c->r[12]) != 85 && eng_kind_of(c->r[11]) != 88) {
                c->r[1] = 256;
                c->r[0] = (rd8(c->r[11] + act::HITS) >> 1) + 4;
                GCALL(c, k0::F_0601B6A0, 0x060673F0u);
                c->r[1] = rds16(c->r[12] + act::GAUGE_MAX);
                GCALL(c, k0::F_0601B6A0, 0x060673F8u);
                wr16(c->r[12] + act::GAUGE, rd16(c->r[12] + act::GAUGE) + c->r[0]);
                if ((int32_t)rds16(c->r[12] + act::GAUGE_MAX) < (int32_t)rds16(c->r[12] + act::GAUGE))
                    wr16(c->r[12] + act::GAUGE, rd16(c->r[12] + act::GAUGE_MAX));
            }
            if (rd8(k0::OPT_HIT_COUNT) != 0) {
                const uint32_t q = game::SPAWN_REQUEST;
                eng_combo_request(q, game::CONTACT, c->r[11], 32, rd16(c->r[11] + act::DEPTH_BIAS) + 8);
                c->r[4] = q;
                GCALL(c, game::F_06078904, 0x06067482u);
            }
        next_hurt:;
        }
    }
    c->r[15] += 8;
    pop_saves(c, game::SAVES_06067050);
    RTS(c);
}
