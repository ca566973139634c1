// Kind B's motion modes 17 (the ending: jagged lines and sparks around the actor in frame 0, a child at
// frame 1's first step, the ending states when the animation ends) and 28 (action 192: two children
// 48.0 ahead of and behind the actor at frame 1's first step, standing at the end). The return points of
// their calls are chosen inside each routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/s_children.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::EFFECT_REQUEST, DESC = game::SPAWN_REQUEST;
constexpr uint32_t E_CHILD_152 = 0x0609E36Eu;  // the child's set-up after +136: R0 = 136, R10 = 0, R13 = it
constexpr uint32_t E_CHILD_174 = 0x0609E3AEu;  // at its +174: R0 = 174, R2 = the value

// A 320-byte object run with `handler` (R0 = it, or 0), then its five blocks cleared when it exists.
// One jagged line with a 1-in-16 chance, of kind 81 + (random % 6).
#define LINE(c, ret)                                                                                         \
    do {                                                                                                     \
        GRANDOM_MASK_ABS(c, 15u, (ret), (ret) + 6);                                                          \
        if ((c)->r[0] == 0) {                                                                                \
            GRANDOM_MOD_ABS(c, 6u, (ret) + 12, (ret) + 18, (ret) + 24);                                      \
            wr16(REQ + 24, 81 + (c)->r[0]);                                                                  \
            GCALL_ARGS(c, game::F_0606F9C2, (ret) + 30, REQ);                                                \
        }                                                                                                    \
    } while (0)

}  // namespace

SH2_INNER(st251_kind_b_ending, st251::F_0609E13C, 0x0609E36Eu, 0x0609E3AEu)
void st251_kind_b_ending(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    uint32_t a = 0;
    if (entry == E_CHILD_152) goto child_152;
    if (entry == E_CHILD_174) goto child_174;
    push_saves(c, st251::SAVES_0609E13C);
    r[15] -= 4;
    r[14] = r[4];
    if (rd8(r[14] + act::ANIM_END) == 1) {
        wr16(r[14] + act::STATE, 2);
        goto out;
    }
    r[10] = 0;
    if (rd8(r[14] + act::FRAME) == 0) {
        a = r[14];
        wr32(REQ + 0, rd32(a + act::X));
        wr32(REQ + 4, rd32(a + act::HEIGHT) - (uint32_t)(kind_b_s16(a, act::SCALE_Y) * 0x5000));
        wr32(REQ + 8, rd32(a + act::DEPTH));
        wr32(REQ + 12, rd32(a + act::X));
        wr32(REQ + 16, rd32(a + act::HEIGHT));
        wr32(REQ + 20, rd32(a + act::DEPTH));
        wr16(REQ + 26, 8);
        LINE(c, 0x0609E1A0u);
        LINE(c, 0x0609E1E0u);
        GRANDOM_MASK_ABS(c, 7u, 0x0609E220u, 0x0609E226u);
        if (r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x0609E22Cu, 30u);
            GRANDOM_MOD(c, 96u, 0x0609E232u, 0x0609E238u);
            wr16(r[15], r[0] - 48);
            GRANDOM_MOD(c, 80u, 0x0609E23Eu, 0x0609E244u);
            r[11] = r[0];
            a = r[14];
            wr32(DESC + 4, rd32(a + act::X) - (uint32_t)(kind_b_sign(a) * (int32_t)rds16(r[15]) *
                                                         kind_b_s16(a, act::SCALE_X) * 256));
            wr32(DESC + 8,
                 rd32(a + act::HEIGHT) - (uint32_t)(kind_b_s16(a, act::SCALE_Y) * (int32_t)r[11] * 256));
            wr32(DESC + 12, rd32(a + act::DEPTH));
            wr16(DESC + 42, rd16(a + act::SCALE));
            GRANDOM(c, 0x0609E28Cu);
            a = r[14];
            wr8(DESC + 52, (r[0] & 1) ? 9 : 4);
            wr8(DESC + 54, 0);
            wr16(DESC + 50, 0x1850);
            wr8(DESC + 55, rd8(a + act::FACING));
            wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) + 1);
            GCALL_ARGS(c, game::F_060780CA, 0x0609E2B6u, DESC);
        }
    }
    if (rd8(r[14] + act::FRAME) != 1 || rd16(r[14] + act::FRAME_TIMER) != 0) goto out;

    // Frame 1's first step: the child at the actor's place, then sound 24 by a tail jump.
    GCALL_ARGS(c, k0::F_060094F4, 0x0609E2CEu, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609E2DEu, 0xB0u, 0x210u, r[0], game::F_0607B5EA);
    if (r[0] == 0) goto out;
    r[13] = r[0];
    GOBJECT_CLEAR(c, r[13], 8u, 0x0609E2E8u);
    a = r[14];
    wr8(r[13] + obj::KIND, 1);
    wr8(r[13] + obj::ANIMATION, 12);
    wr8(r[13] + obj::STEP, 44);
    wr16(r[13] + obj::COLOUR, 0x1840);
    wr32(r[13] + obj::X, rd32(a + act::X));
    wr32(r[13] + obj::HEIGHT, rd32(a + act::HEIGHT));
    wr32(r[13] + obj::DEPTH, rd32(a + act::DEPTH));
    wr32(r[13] + obj::VDEPTH, r[10]);
    wr32(r[13] + obj::VHEIGHT, r[10]);
    r[0] = obj::VX;
    wr32(r[13] + r[0], r[10]);
child_152:
    a = r[14];
    wr32(r[13] + 152, r[10]);
    wr32(r[13] + obj::AX, r[10]);
    wr32(r[13] + obj::ADEPTH, (uint32_t)((kind_b_s16(a, act::SCALE) * 32) / 256));
    wr16(r[13] + obj::LIFE, 64);
    wr8(r[13] + obj::FACING, rd8(a + act::FACING));
    r[0] = obj::DEPTH_BIAS;
    r[2] = rd16(a + act::DEPTH_BIAS) + 1;
child_174:
    a = r[14];
    wr16(r[13] + r[0], r[2]);
    wr16(r[13] + obj::SCALE, 2 * rd16(a + act::SCALE));
    wr8(r[13] + obj::BIT, rd8(a + act::BIT));
    wr8(r[13] + 261, 0xFE);
    wr32(r[13] + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609E3D8u, r[14], r[13]);
    r[15] += 4;
    pop_saves(c, st251::SAVES_0609E13C);
    r[4] = 24;
    GJUMP(c, k0::F_060082B4);
out:
    r[15] += 4;
    pop_saves(c, st251::SAVES_0609E13C);
    RTS(c);
}

// 0609E440: mode 28: standing once the animation ends; at frame 1's first step two children 48.0 ahead
// of and behind the actor, 64.0 up, moving apart at 4.0 (the second is made also when the first is not).
SH2_ENTRY void st251_0609E440(sh2_ctx *c) {
    uint32_t *r = c->r;
    uint32_t a = 0;
    push_saves(c, st251::SAVES_0609E440);
    r[13] = r[4];
    if (rd8(r[13] + act::ANIM_END) == 1) {
        r[4] = r[13];
        pop_saves(c, st251::SAVES_0609E440);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(r[13] + act::FRAME) != 1 || rd16(r[13] + act::FRAME_TIMER) != 0) goto out;
    r[11] = 32;
    r[12] = 0;
    for (int k = 0; k < 2; ++k) {
        if (k == 0) {
            GCALL_ARGS(c, k0::F_060094F4, 0x0609E472u, 320u);
            GCALL_ARGS(c, k0::F_06009478, 0x0609E482u, 0xB0u, 0x210u, r[0], game::F_0607C074);
        } else {
            GCALL_ARGS(c, k0::F_060094F4, 0x0609E55Au, 320u);
            GCALL_ARGS(c, k0::F_06009478, 0x0609E56Au, 0xB0u, 0x210u, r[0], game::F_0607C074);
        }
        if (r[0] == 0) continue;
        r[14] = r[0];
        if (k == 0)
            GOBJECT_CLEAR(c, r[14], 8u, 0x0609E48Cu);
        else
            GOBJECT_CLEAR(c, r[14], 8u, 0x0609E574u);
        a = r[13];
        const int32_t d = kind_b_sign(a) * kind_b_s16(a, act::SCALE_X) * 0x3000;
        wr16(r[14] + obj::LIFE, r[11]);
        wr8(r[14] + obj::KIND, r[12]);
        wr8(r[14] + obj::STEP, 28);
        wr8(r[14] + obj::BOX_PATTERN, 4);
        wr16(r[14] + obj::COLOUR, 0x1850);
        wr32(r[14] + obj::X, rd32(a + act::X) + (uint32_t)(k == 0 ? -d : d));
        wr32(r[14] + obj::HEIGHT, rd32(a + act::HEIGHT) - ((uint32_t)kind_b_s16(a, act::SCALE_Y) << 14));
        wr32(r[14] + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(r[14] + obj::VX, k == 0 ? 0x00040000u : 0xFFFC0000u);
        wr32(r[14] + 152, r[12]);
        wr32(r[14] + obj::AX, r[12]);
        wr32(r[14] + obj::VDEPTH, r[12]);
        wr32(r[14] + obj::VHEIGHT, r[12]);
        wr32(r[14] + obj::ADEPTH, r[11]);
        wr8(r[14] + obj::FACING, rd8(a + act::FACING));
        wr16(r[14] + obj::SCALE, rd16(a + act::SCALE));
    }
out:
    pop_saves(c, st251::SAVES_0609E440);
    RTS(c);
}

#undef LINE
