// Kind 060C64A0: motion mode 35, the two strikes of action 176. Frame 2 cycles 16 colours of the palette
// every tick and, on even timer values, requests two effects 128.0 up, the far point (88.0 behind) first
// and then the near point (64.0 ahead). The first tick of frame 3 plays sound 32 and spawns two strike
// children (handler 0607E3FE) at height 0, near point first, each tried on its own. At the end of the
// animation the object flies on (action 52, mode 37).
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_0607045C;  // R14 .. R11, PR, MACL

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The x of the far point (88.0 behind the facing) or the near point (64.0 ahead) of object a.
uint32_t point_x(sh2_ctx *c, uint32_t a, bool far) {
    c->macl = (2u * (uint32_t)rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
    return far ? rd32(a + act::X) + c->macl * 0x5800u : rd32(a + act::X) - c->macl * 0x4000u;
}

// A strike child's fields (R13 = the child, R14 = the object, R12 = 0, R11 = 0x1850): the drawing word and
// the x; the height through R0 = 128; the depth and the facing (R0 = 187 after it); the rest.
void strike_x(sh2_ctx *c, bool far) {
    wr16(c->r[13] + act::COLOUR, c->r[11]);
    wr32(c->r[13] + act::X, point_x(c, c->r[14], far));
    c->r[0] = act::HEIGHT;
}
void strike_height(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    wr32(o + c->r[0], c->r[12]);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    c->r[0] = act::FACING;
    wr8(o + c->r[0], rd8(a + c->r[0]));
}
void strike_rest(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr16(o + act::MODE_TIMER, 32);
    wr16(o + 176, c->r[12]);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
}

}  // namespace

namespace eng {
// Mode 35 inside the far strike's fields (R13 the child, R14 the object, R12 = 0, R11 = 0x1850).
constexpr uint32_t F_060C768E = 0x060C768Eu;
}  // namespace eng

// 060C73C8: R14 the object, R13 the request or a child, R12 = 0, R11 = 0x1850. Inside the frame:
// 060C74E4 the second effect's x (R13 the request, R2 = s, R3 = the x scale, R0 = 124); 060C754A the
// near strike from its position block on, 060C75D2 from its height on (R0 = 128) and 060C75E2 from its
// word +174 on (R0 = 187), R13 the child, then the far strike. 060C768E: inside the far strike's fields
// (stores of the object's values after its last block clear, before the stat copy's jump): which of
// them it starts at is not known, so it stores them all from the first again. The calls of the near
// strike's position block and stat copy and the far strike's allocation and clears return past those
// entries.
SH2_BODY(eng_060C73C8, vs::F_060C73C8, vs::F_060C74E4, vs::F_060C754A, vs::F_060C75D2, vs::F_060C75E2,
         eng::F_060C768E)
void eng_060C73C8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == eng::F_060C768E) goto far_fields;
    if (entry == vs::F_060C74E4) goto second_effect;
    if (entry == vs::F_060C754A) goto near_position;
    if (entry == vs::F_060C75D2) goto near_height;
    if (entry == vs::F_060C75E2) goto near_rest;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_060C653E));
    }
    c->r[11] = 0x1850;
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 2) {
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 15u, img(m, 0x060C73ECu));
        c->r[4] = rd32(bss(m, vs::KIND_C64A0_GRAPHICS) + 12) + (c->r[0] << 5);
        c->r[5] = ((uint32_t)rds16(c->r[14] + act::COLOUR) & 0x3FFu) + 0x410u;
        c->r[6] = 15;
        GCALL(c, img(m, vs::F_06064424), img(m, 0x060C7402u));
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, img(m, 0x060C740Cu));
        if (c->r[0] == 0) {
            c->r[13] = bss(m, vs::SPAWN_REQUEST);
            {
                const uint32_t a = c->r[14], R = c->r[13];
                wr32(R + 4, point_x(c, a, true));
                c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x8000u;
                wr32(R + 8, rd32(a + act::HEIGHT) - c->macl);
                wr32(R + 12, rd32(a + act::DEPTH));
                wr16(R + 42, rd16(a + act::SCALE));
                wr8(R + 52, 11);
                wr8(R + 54, c->r[12]);
                wr16(R + 50, c->r[11]);
                wr8(R + 55, rd8(a + act::FACING));
                wr16(R + 46, rd16(a + act::DEPTH_BIAS) + 1u);
            }
            GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060C7474u), c->r[13]);
            c->r[2] = 2u * (uint32_t)rds8(c->r[14] + act::FACING) - 1u;
            c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
            c->r[0] = act::X;
        second_effect:
            c->macl = c->r[2] * c->r[3];
            wr32(c->r[13] + 4, rd32(c->r[14] + c->r[0]) - c->macl * 0x4000u);
            GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060C7492u), c->r[13]);
        }
        return leave(c);
    }
    if (rd8(c->r[14] + act::FRAME) != 3 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return leave(c);
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060C74A8u), 32u);
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607E3FE), img(m, 0x060C74B2u), img(m, 0x060C74BEu));
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
        GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060C74C8u), c->r[13]);
        GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060C74D0u), c->r[13] + obj::ANIM);
        GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060C74D8u), c->r[13] + obj::BOXES);
    near_position:
        GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060C7552u), c->r[13] + obj::POS);
        GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060C755Au), c->r[13] + obj::STATE_BLOCK);
        strike_x(c, false);
    near_height:
        strike_height(c);
    near_rest:
        strike_rest(c);
        GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060C760Au), c->r[14], c->r[13]);
    }
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607E3FE), img(m, 0x060C7614u), img(m, 0x060C7620u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave(c);
    ENG_RESET_BLOCKS(13, true, img(m, 0x060C762Au));
far_fields:
    strike_x(c, true);
    strike_height(c);
    strike_rest(c);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0607052C));
}
