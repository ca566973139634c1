// The hit pass of the collision task: every attack box against every hurt box of the frame. A hit
// costs the victim hit and stun points, gives the attacker experience and gauge, hands the victim its
// reaction code, knock-back and contact pause, shows the hit effect and counts consecutive hits. A
// guarding victim is handed to the guard reaction instead.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Stack words: the collision task record, the victim's action at the time of the hit.
constexpr uint32_t TASK = 4, ACTION = 0;

uint32_t kind_of(uint32_t actor) {
    return rd32(rd32(actor + act::PARAMS));
}
bool in_set(uint32_t v, const uint8_t *set, int n) {
    for (int i = 0; i < n; ++i)
        if (set[i] == v) return true;
    return false;
}
const uint8_t GUARDING[] = {40, 42, 44, 60, 108, 109, 110, 117};
const uint8_t STUN_REFILL[] = {5, 115, 116};
const uint8_t FORCED_AIR[] = {101, 112};
const uint8_t REELING[] = {96, 97, 98, 99, 100, 102, 103, 104, 111, 113};
bool in_air(uint32_t b) {
    return (int32_t)rd32(b + 128) < (int32_t)rd32(b + 120);
}

// The reaction code of the hit on victim B by attack A through hurt box `box`.
uint32_t reaction_code(uint32_t a, uint32_t b, uint32_t box) {
    uint32_t code = rd8(a + act::ATK_REACT), kind = rd8(box + 4), action = rd8(b + 86);
    if (rd8(a + act::ATK_REACT) == 1) {
        if (kind == 0)
            code = 2;
        else if (kind == 1)
            code = 4;
        if (rd8(b + 272) == 1) code = 6;
        if (in_air(b)) code = 8;
        if (in_set(action, FORCED_AIR, 2)) code = 8;
    }
    if (rd8(a + act::ATK_REACT) == 26 && in_air(b)) code = 8;
    if (rd8(a + act::ATK_REACT) == 32) {
        if (kind == 0)
            code = 34;
        else if (kind == 1)
            code = 36;
        if (in_air(b)) code = 8;
        if (in_set(action, FORCED_AIR, 2)) code = 8;
    }
    if ((int32_t)rds16(b + 242) < 0 || (int32_t)rds16(b + 250) < 0)
        if (code < 12 || code > 23) code = 12;
    int32_t ax = (int32_t)rd32(a + act::X), bx = (int32_t)rd32(b + 124);
    if ((ax < bx && rd8(b + 187) == 0) || (bx < ax && rd8(b + 187) == 1)) code += 1;
    return code & 0xFFu;
}

void contact_boxes(uint32_t first, uint32_t second) {
    for (uint32_t i = 0; i < 3; ++i) {
        wr16(game::CONTACT + 2 * i, rd16(first + 6 + 2 * i));
        wr16(game::CONTACT + 6 + 2 * i, rd16(second + 6 + 2 * i));
        wr16(game::CONTACT + 12 + 2 * i, rd16(first + 12 + 2 * i));
        wr16(game::CONTACT + 18 + 2 * i, rd16(second + 12 + 2 * i));
    }
}
int32_t mid(uint32_t a, uint32_t b) {
    return ((int32_t)rds16(a) + (int32_t)rds16(b)) / 2;
}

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
            contact_boxes(c->r[14], c->r[13]);
            if (in_set(rd8(c->r[11] + act::ACTION), GUARDING, 8)) {
                c->r[4] = rd32(c->r[15] + TASK);
                GCALL(c, game::F_06066374, 0x06067140u);
                continue;
            }
            wr32(c->r[15] + ACTION, rd8(c->r[11] + act::ACTION));
            wr32(c->r[11] + act::HITTER, kind_of(c->r[12]) == 85 ? 0 : c->r[12]);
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
            if (kind_of(c->r[11]) != 85 && kind_of(c->r[11]) != 88) {
                c->r[4] = c->r[12];
                c->r[5] = c->r[11];
                GCALL(c, game::F_06067ED8, 0x060671C6u);
                wr16(c->r[11] + act::STUN, rd16(c->r[11] + act::STUN) - c->r[0]);
                uint32_t mode = rd8(c->r[11] + act::MOTION);
                if (in_set(rd8(c->r[11] + act::ACTION), STUN_REFILL, 3) ||
                    (int32_t)rds16(c->r[11] + act::POINTS) < 0 ||
                    ((mode == 9 || mode == 10 || mode == 11) &&
                     (int32_t)rds16(c->r[11] + act::MODE_TIMER) > 16 &&
                     (int32_t)rds16(c->r[11] + act::STUN) < 0))
                    wr16(c->r[11] + act::STUN, rd16(c->r[11] + act::STUN_MAX));
            }
            // Reaction code, side change.
            c->r[0] = reaction_code(c->r[12], c->r[11], c->r[13]);
            wr8(c->r[11] + act::REACTION, c->r[0]);
            if (c->r[0] >= 14 && c->r[0] <= 19)
                wr8(c->r[11] + act::SAVED_SIDE, rd8(c->r[12] + act::SAVED_SIDE));
            wr8(c->r[11] + 98, 0);
            wr8(c->r[11] + act::CHECKS, 0);
            wr16(c->r[12] + act::DEPTH_BIAS, 4);
            wr16(c->r[11] + act::DEPTH_BIAS, 0);
            wr8(c->r[12] + act::CONTACTS, rd8(c->r[12] + act::CONTACTS) | 4);
            // Contact pause and knock-back.
            if (rd32(c->r[12] + act::CONTACT) == 0xFFFFFFFFu) {
                wr16(c->r[12] + act::PAUSE, rd8(c->r[12] + act::ATK_PAUSE));
                wr16(c->r[12] + act::INPUT_DELAY, rd16(c->r[12] + act::PAUSE));
            }
            wr16(c->r[11] + act::PAUSE, rd16(c->r[12] + act::PAUSE));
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
            if (kind_of(c->r[11]) != 85 && kind_of(c->r[11]) != 88) {
                c->r[4] = c->r[12];
                c->r[5] = c->r[11];
                GCALL(c, game::F_06068028, 0x06067368u);
            }
            wr8(game::HIT_EFFECT_KIND, rd8(c->r[12] + act::ATK_EFFECT));
            c->r[4] = c->r[12];
            c->r[5] = c->r[11];
            GCALL(c, game::F_0606822C, 0x0606737Cu);
            if (kind_of(c->r[12]) != 85 && kind_of(c->r[11]) != 88) {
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
            if (kind_of(c->r[12]) != 85 && kind_of(c->r[11]) != 88) {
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
                wr16(q + 48, 32);
                wr16(q + 40, rd8(c->r[11] + act::HITS) + 1);
                wr32(q + 4, (uint32_t)mid(game::CONTACT + 0, game::CONTACT + 6) << 16);
                wr32(q + 8, (uint32_t)mid(game::CONTACT + 2, game::CONTACT + 8) << 16);
                wr32(q + 12, (uint32_t)mid(game::CONTACT + 4, game::CONTACT + 10) << 16);
                wr32(q + 16, 0);
                wr32(q + 20, 0xFFFF0000u);
                for (uint32_t o = 24; o <= 36; o += 4) wr32(q + o, 0);
                wr16(q + 42, 256);
                wr16(q + 50, 80);
                wr16(q + 46, rd16(c->r[11] + act::DEPTH_BIAS) + 8);
                wr32(q + 0, c->r[11]);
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
