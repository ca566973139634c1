// Kind 060C64A0: motion mode 32, the beam of action 162 to the target point its starter left in
// +136/+140/+144. Frame 0 cycles 16 colours of the palette by the frame timer (signed remainder by 15).
// Frame 1, per tick in this order: sound 33 every sixth tick; on the first tick the start child at the
// beam's start (handler 0607D16C); the straight beam from 28.0 ahead, 98.0 up and 4.0 nearer to the
// target; every second tick a burst child at the target (handler 0607C6E2); the target 24.0 nearer in
// depth. At the end of the animation the object stands, or flies on (action 52) while above the floor.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_0606E5E0;  // R14, R13, R12, PR, MACL

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The beam's start point beside the object a into the three longwords at p.
void beam_start(sh2_ctx *c, uint32_t a, uint32_t p) {
    c->macl = (2u * (uint32_t)rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
    wr32(p + 0, rd32(a + act::X) - c->macl * 0x1C00u);
    c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x6200u;
    wr32(p + 4, rd32(a + act::HEIGHT) - c->macl);
    wr32(p + 8, rd32(a + act::DEPTH) - 0x00040000u);
}

}  // namespace

namespace eng {
// Mode 32 past its animation-end test: frames 0 and 1 (R14 the object, the frame pushed).
constexpr uint32_t F_060C6F98 = 0x060C6F98u;
// Mode 32 inside the fields of a target object (R13 the child, R14 the object, R12 = 0, the frame
// pushed), at two points of them.
constexpr uint32_t F_060C71C8 = 0x060C71C8u;
constexpr uint32_t F_060C71E8 = 0x060C71E8u;
}  // namespace eng

// 060C6F48: R14 the object, R13 each child, R12 = 0 in frame 1. 060C7028 is the start child's set-up
// from its position block on (the first part jumps there): R4 = R13 = the child, R2 = that block's
// setter, R12 = 0, R14 the object, the frame pushed. 060C6F98: frames 0 and 1, past the animation-end
// test (so the frame-0 calls return past it). 060C71C8 and 060C71E8: inside a target object's fields
// (its kind, action, mode, life, colour word, position, speeds, facing, words +174 and +164 and the two
// side bytes), which are all stores of the object's values after the last of the child's block
// clears: which of them each point starts at is not known, so both store them all from the first one
// again. Their stat copy's return point lies past both.
SH2_BODY(eng_060C6F48, vs::F_060C6F48, vs::F_060C7028, eng::F_060C6F98, eng::F_060C71C8, eng::F_060C71E8)
void eng_060C6F48(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060C7028) goto start_child_rest;
    if (entry == eng::F_060C6F98) goto frames;
    if (entry == eng::F_060C71C8 || entry == eng::F_060C71E8) goto target_fields;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        const bool airborne = (int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, airborne ? img(m, vs::F_060C653E) : img(m, vs::F_0606BAF8));
    }
frames:
    if (rd8(c->r[14] + act::FRAME) == 0) {
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 15u, img(m, 0x060C6FA6u));
        c->r[4] = rd32(bss(m, vs::KIND_C64A0_GRAPHICS) + 12) + (c->r[0] << 5);
        c->r[5] = ((uint32_t)rds16(c->r[14] + act::COLOUR) & 0x3FFu) + 0x410u;
        c->r[6] = 15;
        GCALL(c, img(m, vs::F_06064424), img(m, 0x060C6FBCu));
    }
    if (rd8(c->r[14] + act::FRAME) != 1) return leave(c);
    c->r[12] = 0;
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 6u, img(m, 0x060C6FC8u));
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060C6FD2u), 33u);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607D16C), img(m, 0x060C6FDCu), img(m, 0x060C6FE8u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060C6FF2u), c->r[13]);
            GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060C6FFAu), c->r[13] + obj::ANIM);
            GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060C7002u), c->r[13] + obj::BOXES);
            c->r[4] = c->r[13];
            c->r[2] = img(m, vs::F_0606DE54);
        start_child_rest:
            GCALL_ARGS(c, c->r[2], img(m, 0x060C702Cu), c->r[4] + obj::POS);
            GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060C7036u), c->r[13] + obj::STATE_BLOCK);
            const uint32_t a = c->r[14], o = c->r[13];
            wr16(o + 182, 16);
            wr8(o + act::KIND, c->r[12]);
            wr8(o + act::MOTION, 28);
            wr8(o + act::BOX_PAT, 4);
            wr16(o + act::COLOUR, 0x1850);
            beam_start(c, a, o + act::X);
            wr32(o + act::AHEIGHT, c->r[12]);
            wr32(o + act::AX, c->r[12]);
            wr32(o + act::VDEPTH, c->r[12]);
            wr32(o + act::VHEIGHT, c->r[12]);
            wr32(o + act::VX, c->r[12]);
            wr32(o + act::MOTION_WORD, 16);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 8));
        }
    }
    {
        const uint32_t a = c->r[14], L = bss(m, vs::LINE_REQUEST);
        beam_start(c, a, L);
        wr32(L + 12, rd32(a + act::VX));
        wr32(L + 16, rd32(a + act::VHEIGHT));
        wr32(L + 20, rd32(a + act::VDEPTH));
        wr16(L + 24, 0x1858);
        c->r[4] = L;
    }
    GCALL(c, img(m, vs::F_06070E98), img(m, 0x060C70B4u));
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, img(m, 0x060C70BEu));
    if (c->r[0] == 0) {
        GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607C6E2), img(m, 0x060C70CAu), img(m, 0x060C70D6u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            ENG_RESET_BLOCKS(13, true, img(m, 0x060C70E0u));
        target_fields:;
            const uint32_t a = c->r[14], o = c->r[13];
            wr8(o + act::KIND, c->r[12]);
            wr8(o + act::ACTION, 71);
            wr8(o + act::MOTION, 6);
            wr16(o + act::MODE_TIMER, 32);
            wr16(o + act::COLOUR, 0x1840);
            wr32(o + act::X, rd32(a + act::VX));
            wr32(o + act::HEIGHT, rd32(a + act::VHEIGHT));
            wr32(o + act::DEPTH, rd32(a + act::VDEPTH));
            wr32(o + act::MOTION_WORD, c->r[12]);
            wr32(o + act::AHEIGHT, c->r[12]);
            wr32(o + act::AX, c->r[12]);
            wr32(o + act::VDEPTH, c->r[12]);
            wr32(o + act::VHEIGHT, c->r[12]);
            wr32(o + act::VX, c->r[12]);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr16(o + act::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 4) * 3u);
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060C721Cu), c->r[14], c->r[13]);
            wr32(c->r[13] + act::AHEIGHT, 23);
        }
    }
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) - 0x00180000u);
    leave(c);
}
