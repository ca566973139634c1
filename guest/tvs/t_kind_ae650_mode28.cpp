// Fighter kind 060AE650's motion mode 28 (action 222, the double throw): TVS.BIN's form saves R12 and
// MACL besides R14, R13 and PR (R12 = 0) and keeps its own return points. On the first tick of frame 4
// child A, on the first tick of frame 6 child B: a 320-byte object run by handler 0607CABA, action 10,
// mode 35, 48.0 (A) or 64.0 (B) in front of and 56.0 above the fighter at scale 1.0, the fighter's x
// speed, 1.5 times its scale, its attribute bytes and sound 34. No free records: no child and no sound.
// The end flag stands the fighter.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

// A child: its frame, the distance in front (x scale), its word +176 and the return points of its calls
// (record count, allocation, the five resets, the attribute copy, the sound).
struct child {
    uint32_t frame, ahead, heading;
    uint32_t rets[9];
};
const child CHILDREN[] = {
    {4,
     0x3000,
     0x0080,
     {0x060AEB00u, 0x060AEB0Cu, 0x060AEB18u, 0x060AEB20u, 0x060AEB28u, 0x060AEB30u, 0x060AEB38u, 0x060AEBE6u,
      0x060AEBECu}},
    {6,
     0x4000,
     0x0380,
     {0x060AEC0Eu, 0x060AEC1Au, 0x060AEC2Au, 0x060AEC32u, 0x060AEC3Au, 0x060AEC42u, 0x060AEC88u, 0x060AED32u,
      0x060AED38u}},
};

}  // namespace

SH2_ENTRY void tvs_060AEAD4(sh2_ctx *c) {
    const sh2_saves &S = tvs::SAVES_060AEAD4;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    for (const child &k : CHILDREN) {
        if (rd8(c->r[14] + act::FRAME) != k.frame || rd16(c->r[14] + act::FRAME_TIMER) != 0) continue;
        GNEW_TASK(c, 320, 176, 528, tvs::F_0607CABA, k.rets[0], k.rets[1]);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) continue;
        GCALL_ARGS(c, tvs::F_0606E1CC, k.rets[2], c->r[13]);
        GCALL_ARGS(c, tvs::F_0606E1D4, k.rets[3], c->r[13] + 76);
        GCALL_ARGS(c, tvs::F_0606E20A, k.rets[4], c->r[13] + 100);
        GCALL_ARGS(c, tvs::F_0606E22C, k.rets[5], c->r[13] + 120);
        GCALL_ARGS(c, tvs::F_0606E288, k.rets[6], c->r[13] + 196);
        {
            const uint32_t a = c->r[14], o = c->r[13];
            const uint32_t sc = (uint32_t)rds16(a + act::SCALE);
            const uint32_t d = 2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u;
            wr8(o + obj::KIND, 1);
            wr8(o + obj::ANIMATION, 10);
            wr8(o + obj::STEP, 35);
            wr16(o + obj::COLOUR, 0x1880);
            wr32(o + obj::X, rd32(a + act::X) - sc * d * k.ahead);
            wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - sc * 0x3800u);
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            wr32(o + obj::VX, rd32(a + act::VX));
            for (uint32_t off : {obj::VDEPTH, obj::VHEIGHT, obj::ADEPTH, obj::AHEIGHT, obj::AX})
                wr32(o + off, c->r[12]);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::HEADING, k.heading);
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr16(o + obj::SCALE, sc + (uint32_t)((int32_t)sc / 2));
            wr16(o + obj::LIFE, 0x0040);
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(o + obj::PARENT, a);
        }
        GCALL_ARGS(c, tvs::F_06070904, k.rets[7], c->r[14], c->r[13]);
        GCALL_ARGS(c, k0::F_060082B4, k.rets[8], 34);
    }
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[2] = tvs::F_0606BED0;
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, c->r[2]);
        return;
    }
    pop_saves(c, S);
    RTS(c);
}
