// The shapeshifter's motion mode 26: the transformation in place, with its sparkles, the flash, the
// object at its feet and, at the animation's end, the change of the actor and its partner to types 60
// and 61 through a new set-up.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_unit.h"

namespace {

// The signed 16-bit product the guest forms with muls.w.
uint32_t mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}

// The colour offset toward the base colour plus `add` on each channel, ramped over 120 ticks.
bool colour_ramp(sh2_ctx *c, uint32_t add, uint32_t ret) {
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    c->r[4] = c->r[5] = c->r[6] = add;
    GCALL_BOOL(c, game::F_06063760, ret);
    c->r[5] = 120;
    c->r[6] = k0::COLOUR_OFFSET_A;
    c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL_BOOL(c, game::F_06063796, ret + 0x10u);
    return true;
}

// A sparkle draw (R14 the actor, R13 the effect request, R12 0, R11 the absolute value, R10 the
// random routine, R9 the emitter): 1 in 16, the request filled and emitted twice.
bool sparkle(sh2_ctx *c, uint32_t ret) {
    GCALL_BOOL(c, c->r[10], ret);
    c->r[4] = c->r[0] & 0xFu;
    GCALL_BOOL(c, c->r[11], ret + 0x06u);
    if (c->r[0] != 0) return true;
    const uint32_t a = c->r[14], q = c->r[13];
    wr32(q + 0, rd32(a + act::X));
    wr32(q + 4, rd32(a + act::HEIGHT) - mul16(rd16(a + act::SCALE_Y), 0x6000));
    wr32(q + 8, rd32(a + act::DEPTH));
    wr32(q + 12, rd32(a + act::X));
    wr32(q + 16, rd32(a + act::HEIGHT));
    wr32(q + 20, rd32(a + act::DEPTH));
    wr16(q + 26, 4);
    GCALL_BOOL(c, c->r[10], ret + 0x2Au);
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL_BOOL(c, k0::F_0601B86C, ret + 0x32u);
    c->r[4] = c->r[0];
    GCALL_BOOL(c, c->r[11], ret + 0x38u);
    wr16(q + 24, c->r[0] + 81u);
    c->r[4] = q;
    GCALL_BOOL(c, c->r[9], ret + 0x42u);
    c->r[4] = q;
    GCALL_BOOL(c, c->r[9], ret + 0x48u);
    return true;
}

}  // namespace

// 06099FC8: mode 26, R4 = the actor. At the animation's end: the colour back, a new control sub-task
// in place of the listed one (none when none is listed), the actor type 60 and its partner type 61
// with their graphics words and video memory released, both set up anew (+2 = 0), the actor standing
// in action 1 on the floor. Otherwise: the rise on frame 1, two sparkle draws before frame 3, and on
// frame 3's first tick the sound, the flash and a 212-byte object at the feet.
SH2_ENTRY void st281_06099FC8(sh2_ctx *c) {
    push_saves(c, st281::SAVES_06099FC8);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    const uint32_t a = c->r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        if (!colour_ramp(c, 0, 0x06099FE2u)) return;
        const uint32_t t = rd32(k0::STORY_SUBTASKS + 4u * rd8(a + act::SLOT));
        if (t != 0) {
            GCALL_ARGS(c, k0::F_060093FA, 0x0609A00Au, t);
            GCALL_ARGS(c, game::F_06061C5E, 0x0609A012u, a, 36u);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x0609A01Cu, a + act::DRAW);
        wr8(a + act::KIND, 60);
        const uint32_t h = rd16(st281::TRANSFORMED_COLOUR);
        wr16(a + act::COLOUR, h);
        wr16(a + act::BASE_COLOUR, h);
        wr16(a + act::GAUGE_MAX, 0xFFFF);
        wr16(a + act::POINTS_MAX, 0xFFFF);
        wr16(a + act::STATE, 0);
        // The partner is taken without a test in the guest; a missing one (0) is skipped here.
        const uint32_t p = rd32(a + act::PART2);
        if (p != 0) {
            GCALL_ARGS(c, k0::F_06005D28, 0x0609A048u, p + act::DRAW);
            wr8(p + act::KIND, 61);
            const uint32_t hp = rd16(st281::PARTNER_COLOUR);
            wr16(p + act::COLOUR, hp);
            wr16(p + act::BASE_COLOUR, hp);
            wr16(p + act::STATE, 0);
        }
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A06Cu, a);
        GCALL_ARGS(c, game::F_0606C612, 0x0609A072u, a);
        wr8(a + act::ACTION, 1);
        wr8(a + act::MOTION, 1);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    } else {
        if (rd8(a + act::FRAME) == 1) wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) - 0x4000u);
        if (rd8(a + act::FRAME) < 3) {
            c->r[9] = game::F_0606F9C2;
            c->r[10] = k0::F_06012336;
            c->r[11] = k0::F_0601BBBC;
            c->r[13] = game::EFFECT_REQUEST;
            if (!sparkle(c, 0x0609A0C0u) || !sparkle(c, 0x0609A140u)) return;
        }
        if (rd8(a + act::FRAME) == 3 && rd16(a + act::FRAME_TIMER) == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x0609A1CAu, 38u);
            if (!colour_ramp(c, 255, 0x0609A1D8u)) return;
            GNEW_TASK(c, 212u, 176u, 528u, game::F_06077D06, 0x0609A1FEu, 0x0609A20Cu);
            c->r[13] = c->r[0];
            const uint32_t b = c->r[13];
            if (b != 0) {
                GCALL_ARGS(c, game::F_0606CCFC, 0x0609A218u, b);
                GCALL_ARGS(c, game::F_0606CD04, 0x0609A220u, b + 76u);
                GCALL_ARGS(c, game::F_0606CD3A, 0x0609A228u, b + 100u);
                GCALL_ARGS(c, game::F_0606CD5C, 0x0609A230u, b + 120u);
                wr32(b + act::X, rd32(a + act::X));
                wr32(b + act::HEIGHT, rd32(a + act::FLOOR));
                wr32(b + act::DEPTH, rd32(a + act::DEPTH));
                wr16(b + act::COLOUR, 6224);
                wr16(b + act::SCALE, rd16(a + act::SCALE) * 6u);
                wr8(b + act::FACING, 0);
                wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
                wr16(b + act::MODE_TIMER, 272);
            }
        }
    }
    pop_saves(c, st281::SAVES_06099FC8);
    RTS(c);
}
