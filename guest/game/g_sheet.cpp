// The pause status sheet of a player: the character's picture and the numbers of its level, points,
// second gauge, six attributes, experience and the experience still needed, each with a fixed count
// of digits drawn right to left (leading zeros in colour bank 0x10).
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DIGITS = 0x1AA80u;  // zfx1 VRAM: digit d at + 32 d
constexpr uint32_t RECORD = 60;        // the sheet's number record on the stack

enum field : uint8_t { LEVEL, POINTS, POINTS_MAX, GAUGE, GAUGE_MAX, ATTRIBUTE, EXPERIENCE, NEEDED };
struct sheet_row {
    int16_t dx;
    uint16_t y;
    field what;
    uint8_t attribute, digits;
};
const sheet_row ROWS[13] = {
    {-16, 72, LEVEL, 0, 3},      {0, 96, POINTS, 0, 4},       {40, 96, POINTS_MAX, 0, 4},
    {0, 104, GAUGE, 0, 4},       {40, 104, GAUGE_MAX, 0, 4},  {-16, 120, ATTRIBUTE, 0, 2},
    {48, 120, ATTRIBUTE, 1, 2},  {-16, 128, ATTRIBUTE, 2, 2}, {48, 128, ATTRIBUTE, 3, 2},
    {-16, 136, ATTRIBUTE, 4, 2}, {48, 136, ATTRIBUTE, 5, 2},  {32, 152, EXPERIENCE, 0, 6},
    {32, 160, NEEDED, 0, 6},
};

uint32_t value_of(uint32_t a, const sheet_row &r) {
    int32_t v = 0;
    switch (r.what) {
    case LEVEL: return rd8(a + 265);
    case POINTS: v = (int16_t)rd16(a + 242); return v < 0 ? 0 : (uint32_t)v;
    case POINTS_MAX: return rds16(a + 244);
    case GAUGE: v = (int16_t)rd16(a + 246); return v < 0 ? 0 : (uint32_t)v;
    case GAUGE_MAX: return rds16(a + 248);
    case ATTRIBUTE: return rd8(a + 266 + r.attribute);
    case EXPERIENCE: return rd32(a + 232);
    case NEEDED: return 16 * rd8(a + 265) * rd8(a + 265) - rd32(a + 232);
    }
    return 0;
}

}  // namespace

// 06065F90: the status sheet of player R4 (1 or 2) at X R5: the picture object of the player's panel
// at (X + 32, 88), then the numbers through a kind-3 record on the stack. R14 = the player, R13 = X,
// R12 = the actor, R11 = the row.
SH2_ENTRY void game_06065F90(sh2_ctx *c) {
    push_saves(c, game::SAVES_06065F90);
    c->r[15] -= RECORD;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = rd32(k0::STORY_ACTORS + 4 * c->r[14]);
    c->r[4] = rd32(k0::STORY_PANEL_TABLE + 4 * c->r[14]) + 8;
    wr16(c->r[4] + 16, 0x100);
    wr16(c->r[4] + 18, 0x100);
    wr16(c->r[4] + 12, c->r[13] + 32);
    wr16(c->r[4] + 14, 88);
    wr16(c->r[4] + 28, 511);
    GCALL(c, k0::F_0600F0A8, 0x06065FC4u);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06005CB2, 0x06065FCCu);
    wr16(c->r[15] + 2, 1);
    wr16(c->r[15] + 28, 511);
    wr16(c->r[15] + 20, 0);
    wr16(c->r[15] + 6, 0);
    wr16(c->r[15] + 26, 0x108);
    wr16(c->r[15] + 16, 0x100);
    wr16(c->r[15] + 18, 0x100);
    for (c->r[11] = 0; c->r[11] < 13; ++c->r[11]) {
        const sheet_row &r = ROWS[c->r[11]];
        wr16(c->r[15] + 12, c->r[13] + (uint32_t)r.dx);
        wr16(c->r[15] + 14, r.y);
        c->r[4] = c->r[15];
        c->r[5] = value_of(c->r[12], r);
        c->r[6] = r.digits;
        GCALL(c, game::F_0606616C, 0x06066010u);
    }
    c->r[15] += RECORD;
    pop_saves(c, game::SAVES_06065F90);
    RTS(c);
}

// 0606616C: the value R5 (unsigned) in R6 digits right to left from the X of record R4, every digit
// drawn; once the value is used up the remaining (leading) zeros are in colour bank 0x10.
SH2_ENTRY void game_0606616C(sh2_ctx *c) {
    push_saves(c, game::SAVES_0606616C);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    wr16(c->r[14] + 34, 0);
    for (; (int32_t)c->r[12] > 0; --c->r[12]) {
        wr32(c->r[14] + 36, DIGITS + 32 * (c->r[13] % 10));
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06010E68, 0x0606618Cu);
        wr16(c->r[14] + 12, rd16(c->r[14] + 12) - 8);
        c->r[13] /= 10;
        if (c->r[13] == 0) wr16(c->r[14] + 34, 0x10);
    }
    pop_saves(c, game::SAVES_0606616C);
    RTS(c);
}
