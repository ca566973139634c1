// The transforming kind's motion step and its two modes: mode 26 (action 71: sparkles about the actor, at
// frame 34 the sound, the colour-offset flash and an effect object, at the end the change to type 64)
// and mode 27 (action 163: after-images on frames 0 to 2, on frame 3 a projectile thrown ahead, standing
// at the end). The projectile's last fields are the other stage's routine, aliased.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609A860, st052_0609CCB0)

namespace {

constexpr uint32_t ZFX2_VALUE = 0x0063;  // what the ramps write to the kernel's zfx2 shadow word

}  // namespace

// Mode 26 from its start and from 0609A488 (R14 to R9 pushed, R14 = the actor, R0 = 88).
SH2_INNER(st062_transformation, st062::F_0609A478, st062::F_0609A488)
void st062_transformation(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st062::SAVES_0609A478;
    if (entry == st062::F_0609A488) {
        push_saves(c, S, 6);
        goto pushed;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
pushed:
    c->r[12] = 0;
    if (rds8(c->r[14] + c->r[0]) == 1) {
        wr16(k0::ZFX2_OFFSET_ENABLE, ZFX2_VALUE);
        GCALL_ARGS(c, game::F_06063760, 0x0609A4A6u, 0, 0, 0);
        GCALL_ARGS(c, game::F_06063796, 0x0609A4B4u, 0, 120, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        c->r[13] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_060093FA, 0x0609A4CEu, c->r[13]);
            GCALL_ARGS(c, game::F_06061C5E, 0x0609A4D8u, c->r[14], 38);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x0609A4E2u, c->r[14] + act::DRAW);
        wr8(c->r[14] + act::KIND, 64);
        c->r[1] = rd16(game::KIND_B_COLOUR);
        wr16(c->r[14] + act::COLOUR, c->r[1]);
        wr16(c->r[14] + act::BASE_COLOUR, c->r[1]);
        wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
        wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
        wr16(c->r[14] + act::STATE, c->r[12]);
        c->r[13] = rd32(c->r[14] + act::PART2);
        if (c->r[13] != 0) {  // no linked part: nothing is released through the zero pointer
            GCALL_ARGS(c, k0::F_06005D28, 0x0609A50Eu, c->r[13] + act::DRAW);
            GCALL_ARGS(c, k0::F_060093FA, 0x0609A516u, c->r[13]);
        }
        wr32(c->r[14] + act::PART2, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A522u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609A52Au, c->r[14]);
        wr8(c->r[14] + act::ACTION, 71);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        goto leave;
    }
    if (rd8(c->r[14] + act::FRAME) >= 1 && rd8(c->r[14] + act::FRAME) <= 33) {
        // Two sparkle rolls, R11 counting them.
        for (c->r[11] = 0; c->r[11] < 2; c->r[11] += 1) {
            GRANDOM(c, c->r[11] == 0 ? 0x0609A55Au : 0x0609A5D2u);
            if ((c->r[0] & 0x0Fu) != 0) continue;
            const uint32_t a = c->r[14], e = game::EFFECT_REQUEST;
            wr32(e + 0, rd32(a + act::X));
            wr32(e + 4, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x3000));
            wr32(e + 8, rd32(a + act::DEPTH));
            wr32(e + 12, rd32(a + act::X));
            wr32(e + 16, rd32(a + act::HEIGHT));
            wr32(e + 20, rd32(a + act::DEPTH));
            wr16(e + 26, 4);
            if (c->r[11] == 0) {
                GRANDOM_MOD(c, 6, 0x0609A58Eu, 0x0609A596u);
            } else {
                GRANDOM_MOD(c, 6, 0x0609A606u, 0x0609A60Eu);
            }
            wr16(game::EFFECT_REQUEST + 24, 81 + c->r[0]);
            GCALL_ARGS(c, game::F_0606F9C2, c->r[11] == 0 ? 0x0609A5A2u : 0x0609A61Au, game::EFFECT_REQUEST);
            GCALL_ARGS(c, game::F_0606F9C2, c->r[11] == 0 ? 0x0609A5AAu : 0x0609A622u, game::EFFECT_REQUEST);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 34 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto leave;
    GCALL_ARGS(c, k0::F_060082B4, 0x0609A646u, 38);
    wr16(k0::ZFX2_OFFSET_ENABLE, ZFX2_VALUE);
    GCALL_ARGS(c, game::F_06063760, 0x0609A65Au, 255, 255, 255);
    GCALL_ARGS(c, game::F_06063796, 0x0609A668u, 0, 120, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    GNEW_TASK(c, 212, 176, 528, game::F_06077D06, 0x0609A672u, 0x0609A67Cu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto leave;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609A686u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609A68Eu, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609A696u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609A69Eu, c->r[13] + act::POS);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::FLOOR));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr16(o + act::COLOUR, 0x1850);
        wr16(o + act::SCALE, rd16(a + act::SCALE) << 2);
        wr8(o + act::FACING, c->r[12]);
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
        wr16(o + act::MODE_TIMER, 0x0100);
    }
leave:
    pop_saves(c, S);
    RTS(c);
}

// 0609A742: motion mode 27 is ST052.BIN's, held (its map, reloc.inc).

// 0609AC76: the motion step: the kind's modes 26 and 27, GAME.BIN's motion step for the others; then the
// asked-for second run of the check routine.
SH2_ENTRY void st062_0609AC76(sh2_ctx *c) {
    const sh2_saves &S = st062::SAVES_0609ABC0;
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st062::F_0609A478, 0x0609AC92u); break;
    case 27: GCALL(c, st062::F_0609A742, 0x0609AC9Au); break;
    default: GCALL(c, game::F_0606943C, 0x0609ACA2u); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609AC18, 0x0609ACB0u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}
