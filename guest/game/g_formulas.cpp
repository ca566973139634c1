// The hit formulas: damage, experience, stun damage and knock-back of an attacker R4 on a target R5.
// The first three scale by a roll factor of two random rolls (the attacker's first); divisions are the
// kernel's run-time routine, divisions of products by 256 shifts that round toward zero.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t s16(uint32_t v) {
    return sx16(v);
}
// x / 256 rounded toward zero.
uint32_t div256(uint32_t x) {
    return shar((int32_t)x < 0 ? x + 255 : x, 8);
}
bool second_stats(uint32_t a) {
    return rd32(rd32(a + 208)) == 85;
}

enum formula { DAMAGE, EXPERIENCE, STUN, KNOCK_BACK };

// R14 = the attacker, R13 = the target, R12 = the roll factor, R11 = the first roll.
void hit_formula(sh2_ctx *c, formula which) {
    uint32_t a = 0, b = 0, p = 0;
    push_saves(c, game::SAVES_06067CFC);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = 256;
    if (which != KNOCK_BACK) {
        GRANDOM_MOD_ABS(c, rd8(c->r[14] + 271), 0x06067D10u, 0x06067D1Au, 0x06067D22u);
        c->r[11] = c->r[0];
        GRANDOM_MOD_ABS(c, rd8(c->r[13] + 271), 0x06067D2Cu, 0x06067D36u, 0x06067D3Eu);
        GDIVIDE(c, (s16(c->r[11]) << 8) + 4096, s16(c->r[0]) + 16, 0x06067D54u);
        c->r[12] = c->r[0];
    }
    switch (which) {
    case DAMAGE:
    case KNOCK_BACK:
        if (second_stats(c->r[14]))
            a = rd8(c->r[14] + 268), b = rd8(c->r[13] + 269);
        else
            a = rd8(c->r[14] + 266), b = rd8(c->r[13] + 267);
        break;
    case EXPERIENCE: a = rd8(c->r[13] + 265), b = rd8(c->r[14] + 265); break;
    case STUN: a = rd8(c->r[14] + 266), b = rd8(c->r[13] + 269); break;
    }
    GDIVIDE(c, (a << 8) + 8192, b + 32, 0x06067D8Au);  // the stat ratio
    if (which == KNOCK_BACK) {
        c->r[0] = div256(c->r[0] * rd8(c->r[14] + 113));
        if ((c->r[0] & 0xFFu) > 32) c->r[0] = 32;
        pop_saves(c, game::SAVES_06067CFC);
        RTS(c);
    }
    p = which == STUN ? rds16(c->r[14] + 106) : rds16(c->r[14] + 104);
    c->r[0] = div256(s16(div256(p * c->r[0])) * c->r[12]);
    if (which != DAMAGE) {
        pop_saves(c, game::SAVES_06067CFC);
        RTS(c);
    }
    c->r[6] = c->r[0] + 1;
    c->r[4] = rds8(c->r[14] + 114);
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606FEE2, 0x06067DEEu);
    pop_saves(c, game::SAVES_06067CFC);
    RTS(c);
}

}  // namespace

// 06067CFC: R0 = the damage of the hit, adjusted by the target's affinity for the attack class.
SH2_ENTRY void game_06067CFC(sh2_ctx *c) {
    hit_formula(c, DAMAGE);
}
// 06067E0C: R0 = the experience the attacker earns for the hit.
SH2_ENTRY void game_06067E0C(sh2_ctx *c) {
    hit_formula(c, EXPERIENCE);
}
// 06067ED8: R0 = the stun damage of the hit.
SH2_ENTRY void game_06067ED8(sh2_ctx *c) {
    hit_formula(c, STUN);
}
// 06067F90: R0 = the knock-back strength of a contact: a low byte above 32 gives 32.
SH2_ENTRY void game_06067F90(sh2_ctx *c) {
    hit_formula(c, KNOCK_BACK);
}
