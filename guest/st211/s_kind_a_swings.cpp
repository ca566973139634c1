// Kind A's motion modes 26 and 27, R4 = the actor, each placing effect objects at offsets in front of and
// above the actor on the first tick of its animation frames (the offsets in 1/256 pixel, scaled by the
// actor's X and height scales, ahead by its facing): mode 26, the swing, two or four per frame on frames
// 1 to 8 and standing once the animation ends; mode 27, the air attack, flies on by its speeds, one effect
// on frames 1 to 4, and lands once on its floor. R14 = the actor, R13 = the object description (mode 26,
// R12 = 0, R11 the angle). The return points of the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;
constexpr uint32_t KEEP = 0xFFFFFFFFu, AT_ACTOR = 0xFFFFFFFEu;

// The X and height of an effect kx and ky ahead of and above the actor (32-bit products, wrapping).
uint32_t ahead(sh2_ctx *c, uint32_t a, uint32_t kx) {
    const uint32_t s = 2u * (uint32_t)rds8(a + act::FACING) - 1u;
    c->macl = s * (uint32_t)rds16(a + act::SCALE_X) * kx;
    return rd32(a + act::X) - c->macl;
}
uint32_t above(sh2_ctx *c, uint32_t a, uint32_t ky) {
    c->macl = (uint32_t)rds16(a + act::SCALE_Y) * ky;
    return rd32(a + act::HEIGHT) - c->macl;
}

// The fields every effect of a call shares (+0 and +54 as earlier users left them).
void common_fields(uint32_t a, uint32_t shown) {
    wr32(D + 12, rd32(a + act::DEPTH));
    for (uint32_t f = 36; f >= 16; f -= 4) wr32(D + f, 0);
    wr16(D + 42, rd16(a + act::SCALE));
    wr8(D + 52, 0xFF);
    wr16(D + 50, rd16(a + shown) | 0x1800u);
    wr8(D + 55, rd8(a + act::FACING));
    wr16(D + 46, rd16(a + act::DEPTH_BIAS));
}

// ---- Mode 26

struct swing_row {
    uint32_t kx, ky, angle, ret;  // ky and angle KEEP: as the row before left them; ky AT_ACTOR: the height
};
struct swing_block {
    uint8_t lo, hi;  // the frames it runs on
    uint8_t rows;
    swing_row row[4];
};
constexpr swing_block SWINGS[] = {
    {1,
     1,
     4,
     {{0, 0x1400, 0x180, 0x0609CD6Au},
      {0x2800, 0x1400, 0x180, 0x0609CDA0u},
      {0x1400, AT_ACTOR, 0, 0x0609CDD6u},
      {0x4000, KEEP, KEEP, 0x0609CE0Au}}},
    {2,
     2,
     4,
     {{0, 0x1400, 0x180, 0x0609CE40u},
      {0x2800, 0x1400, 0x180, 0x0609CE7Au},
      {0x2000, AT_ACTOR, 0, 0x0609CEAEu},
      {0x5000, KEEP, KEEP, 0x0609CEE2u}}},
    {3,
     3,
     4,
     {{0x1000, 0x1800, 0x140, 0x0609CF18u},
      {0x3800, 0x1800, 0x140, 0x0609CF4Eu},
      {0x4800, AT_ACTOR, 0, 0x0609CF82u},
      {0x7000, KEEP, KEEP, 0x0609CFB6u}}},
    {4,
     4,
     4,
     {{0x1000, 0x1800, 0x140, 0x0609D052u},
      {0x3800, 0x1800, 0x140, 0x0609D088u},
      {0x6000, AT_ACTOR, 0, 0x0609D0BCu},
      {0x9000, KEEP, KEEP, 0x0609D0F0u}}},
    {5, 6, 2, {{0x1400, 0x2C00, 0x100, 0x0609D14Au}, {0x3C00, 0x2C00, 0x100, 0x0609D180u}}},
    {7, 8, 2, {{0x1400, 0x3C00, 0xC0, 0x0609D1EEu}, {0x3C00, 0x3C00, 0xC0, 0}}},
};
constexpr unsigned LAST = sizeof SWINGS / sizeof SWINGS[0] - 1;

void swing_leave(sh2_ctx *c) {
    pop_saves(c, st211::SAVES_0609CCB8);
    RTS(c);
}

// A row's fields but the spawn.
void swing_fields(sh2_ctx *c, const swing_row &w) {
    const uint32_t a = c->r[14];
    wr32(D + 4, ahead(c, a, w.kx));
    if (w.ky == AT_ACTOR)
        wr32(D + 8, rd32(a + act::HEIGHT));
    else if (w.ky != KEEP)
        wr32(D + 8, above(c, a, w.ky));
    if (w.angle != KEEP) {
        c->r[11] = w.angle;
        wr16(D + 44, c->r[11]);
    }
}

// The blocks from block b's row r on (a block after the first tested afresh), then the exit: the last
// row of the last block is a tail call.
void swings_from(sh2_ctx *c, unsigned b, unsigned r) {
    for (; b <= LAST; ++b, r = 0) {
        const swing_block &k = SWINGS[b];
        if (r == 0) {
            const uint32_t frame = rd8(c->r[14] + act::FRAME);
            if (frame < k.lo || frame > k.hi || rd16(c->r[14] + act::FRAME_TIMER) != 0) continue;
        }
        for (; r < k.rows; ++r) {
            swing_fields(c, k.row[r]);
            if (b == LAST && r + 1 == k.rows) {
                c->r[4] = D;
                pop_saves(c, st211::SAVES_0609CCB8);
                GJUMP(c, st211::F_0609E4E0);
            }
            GCALL_ARGS(c, st211::F_0609E4E0, k.row[r].ret, D);
        }
    }
    swing_leave(c);
}

}  // namespace

// 0609CCB8: motion mode 26. 0609CDD6: frame 1's block past its third spawn. 0609CE74: frame 2's second
// effect at its height's store (R1 the height, R0 = 44, R11 the angle). 0609D088: frame 4's block past
// its second spawn (R0 = 187). 0609D1E8: the first effect of frames 7 and 8 at its height's store (R2 the
// height, R0 = 44). Inside, R14 = the actor, R13 = the description, R12 = 0, the frame pushed.
SH2_INNER(st211_kind_a_swing, st211::F_0609CCB8, 0x0609CDD6u, 0x0609CE74u, 0x0609D088u, 0x0609D1E8u)
void st211_kind_a_swing(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609CDD6u: return swings_from(c, 0, 3);
    case 0x0609CE74u:
        wr32(D + 8, c->r[1]);
        wr16(D + c->r[0], c->r[11]);
        GCALL_ARGS(c, st211::F_0609E4E0, SWINGS[1].row[1].ret, D);
        return swings_from(c, 1, 2);
    case 0x0609D088u: return swings_from(c, 3, 2);
    case 0x0609D1E8u:
        wr32(D + 8, c->r[2]);
        c->r[11] = SWINGS[LAST].row[0].angle;
        wr16(D + c->r[0], c->r[11]);
        GCALL_ARGS(c, st211::F_0609E4E0, SWINGS[LAST].row[0].ret, D);
        return swings_from(c, LAST, 1);
    default: break;
    }
    push_saves(c, st211::SAVES_0609CCB8);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st211::SAVES_0609CCB8);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[13] = D;
    c->r[12] = 0;
    common_fields(c->r[14], act::BASE_COLOUR);
    swings_from(c, 0, 0);
}

// ---- Mode 27

namespace {

void air_leave(sh2_ctx *c) {
    pop_saves(c, st211::SAVES_0609D246);
    RTS(c);
}

// The landing test, after the effect.
void air_land(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        c->r[4] = c->r[14];
        pop_saves(c, st211::SAVES_0609D246);
        GJUMP(c, game::F_0606ACC0);
    }
    air_leave(c);
}

// The effect's height and angle (R4 = the description), its spawn, then the landing test.
void air_effect(sh2_ctx *c) {
    wr32(c->r[4] + 8, above(c, c->r[14], 0x2000));
    wr16(c->r[4] + 44, 0x140);
    GCALL(c, st211::F_0609E4E0, 0x0609D30Eu);
    air_land(c);
}

}  // namespace

// 0609D246: motion mode 27. 0609D24C: past R14's push (R14 = the actor, R0 = 124). 0609D2FA: the effect
// from its height on (R4 = the description, R0 = 168, the frame pushed).
SH2_INNER(st211_kind_a_air, st211::F_0609D246, 0x0609D24Cu, 0x0609D2FAu)
void st211_kind_a_air(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609D2FAu) return air_effect(c);
    if (e != 0x0609D24Cu) {
        push(c, c->r[14]);
        c->r[14] = c->r[4];
        c->r[0] = act::X;
    }
    push_saves(c, st211::SAVES_0609D246, 1);
    const uint32_t a = c->r[14];
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v);
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    common_fields(a, act::COLOUR);
    const int32_t frame = rds8(a + act::FRAME);
    if (frame < 1 || (uint32_t)frame >= 5 || rd16(a + act::FRAME_TIMER) != 0) return air_land(c);
    wr32(D + 4, ahead(c, a, 0x2000));
    c->r[4] = D;
    c->r[0] = act::SCALE_Y;
    air_effect(c);
}
