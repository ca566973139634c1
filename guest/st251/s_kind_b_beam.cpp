// Kind B's beam (motion mode 32): the colours cycling in frame 0; in frame 1 the line from the emitter in
// front of the actor to the sliding far end, the emitter's child at the first step, a child at the far
// end every second step and sound 33 every sixth; at the end action 52 in the air, else standing. The
// return points of its calls are chosen inside the routine.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/s_children.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::EFFECT_REQUEST;
constexpr uint32_t E_SLIDE = 0x0609EBF0u;  // the far end's slide: R0 = 144, R3 = the step

// The emitter: 28.0 ahead (by the X scale), 98.0 up (by the height scale), 4.0 less depth.
uint32_t emitter_x(uint32_t a) {
    return rd32(a + act::X) -
           (uint32_t)((2 * (int32_t)rds8(a + act::FACING) - 1) * kind_b_s16(a, act::SCALE_X) * 0x1C00);
}
uint32_t emitter_y(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)(kind_b_s16(a, act::SCALE_Y) * 0x6200);
}
uint32_t emitter_z(uint32_t a) {
    return rd32(a + act::DEPTH) - 0x00040000u;
}

}  // namespace

SH2_INNER(st251_kind_b_beam, st251::F_0609E8F0, 0x0609EBF0u)
void st251_kind_b_beam(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    uint32_t a = 0;
    if (entry == E_SLIDE) goto slide;
    push_saves(c, st251::SAVES_0609E8F0);
    r[14] = r[4];
    if (rd8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        const bool air = (int32_t)rd32(r[14] + act::HEIGHT) < (int32_t)rd32(r[14] + act::FLOOR);
        pop_saves(c, st251::SAVES_0609E8F0);
        GJUMP(c, air ? st251::F_0609DEE6 : game::F_0606AA00);
    }
    if (rd8(r[14] + act::FRAME) == 0) {
        r[5] = (rd16(r[14] + act::COLOUR) & 0x3FFu) + 0x410;
        r[1] = rds16(r[14] + act::FRAME_TIMER);
        r[0] = 15;
        GCALL(c, k0::F_0601B7A4, 0x0609E930u);
        r[4] = rd32(game::COLOUR_DATA + 12) + 32 * r[0];
        r[5] = (rd16(r[14] + act::COLOUR) & 0x3FFu) + 0x410;
        r[6] = 15;
        GCALL(c, game::F_06063B00, 0x0609E948u);
    }
    if (rd8(r[14] + act::FRAME) != 1) goto out;

    r[1] = rds16(r[14] + act::FRAME_TIMER);
    r[0] = 6;
    GCALL(c, k0::F_0601B7A4, 0x0609E95Cu);
    if (r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609E966u, 33u);
    r[12] = 0;
    if (rd16(r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, 0x0609E978u, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x0609E988u, 0xB0u, 0x210u, r[0], game::F_0607C074);
        if (r[0] != 0) {
            r[13] = r[0];
            GOBJECT_CLEAR(c, r[13], 8u, 0x0609E992u);
            a = r[14];
            wr16(r[13] + obj::LIFE, 16);
            wr8(r[13] + obj::KIND, r[12]);
            wr8(r[13] + obj::STEP, 28);
            wr8(r[13] + obj::BOX_PATTERN, 4);
            wr16(r[13] + obj::COLOUR, 0x1850);
            wr32(r[13] + obj::X, emitter_x(a));
            wr32(r[13] + obj::HEIGHT, emitter_y(a));
            wr32(r[13] + obj::DEPTH, emitter_z(a));
            for (uint32_t o = 152; o >= 136; o -= 4) wr32(r[13] + o, r[12]);
            wr32(r[13] + obj::ADEPTH, 16);
            wr8(r[13] + obj::FACING, rd8(a + act::FACING));
            wr16(r[13] + obj::SCALE, (uint32_t)(kind_b_s16(a, act::SCALE) / 8));
        }
    }

    // The line from the emitter to the far end.
    a = r[14];
    wr32(REQ + 0, emitter_x(a));
    wr32(REQ + 4, emitter_y(a));
    wr32(REQ + 8, emitter_z(a));
    wr32(REQ + 12, rd32(a + act::VX));
    wr32(REQ + 16, rd32(a + act::VHEIGHT));
    wr32(REQ + 20, rd32(a + act::VDEPTH));
    wr16(REQ + 24, 0x1858);
    GCALL_ARGS(c, game::F_0606FDA0, 0x0609EA8Eu, REQ);

    r[1] = rds16(r[14] + act::FRAME_TIMER);
    r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x0609EA9Cu);
    if (r[0] == 0) {
        GCALL_ARGS(c, k0::F_060094F4, 0x0609EAA8u, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x0609EAB8u, 0xB0u, 0x210u, r[0], game::F_0607B5EA);
        if (r[0] != 0) {
            r[13] = r[0];
            GOBJECT_CLEAR(c, r[13], 8u, 0x0609EAC2u);
            a = r[14];
            wr8(r[13] + obj::KIND, r[12]);
            wr8(r[13] + obj::ANIMATION, 71);
            wr8(r[13] + obj::STEP, 6);
            wr16(r[13] + obj::COUNTER, 32);
            wr16(r[13] + obj::COLOUR, 0x1840);
            wr32(r[13] + obj::X, rd32(a + act::VX));
            wr32(r[13] + obj::HEIGHT, rd32(a + act::VHEIGHT));
            wr32(r[13] + obj::DEPTH, rd32(a + act::VDEPTH));
            for (uint32_t o = 156; o >= 136; o -= 4) wr32(r[13] + o, r[12]);
            wr8(r[13] + obj::FACING, rd8(a + act::FACING));
            wr16(r[13] + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr16(r[13] + obj::SCALE, (uint32_t)((kind_b_s16(a, act::SCALE) / 4) * 3));
            wr8(r[13] + obj::BIT, rd8(a + act::BIT));
            wr8(r[13] + 261, rd8(a + 261));
            GCALL_ARGS(c, game::F_0606F434, 0x0609EBE2u, r[14], r[13]);
            wr32(r[13] + 152, 23);
        }
    }
    r[0] = act::VDEPTH;
    r[3] = 0xFFE80000u;
slide:
    wr32(r[14] + r[0], rd32(r[14] + r[0]) + r[3]);
out:
    pop_saves(c, st251::SAVES_0609E8F0);
    RTS(c);
}
