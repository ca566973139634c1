// Kind 060C64A0: motion modes 28 and 34, both following the animation (nothing in frame 0, the spawn on
// the first tick of frame 1, standing at the end). Mode 28 throws two projectiles (handler 0607D16C), one
// 48.0 ahead flying at 4.0 and one 48.0 behind at -4.0, each tried on its own. Mode 34 spawns one child
// (handler 0607F138), links it in +12, and holds it 28.0 ahead and 98.0 up through frame 1, dropping the
// link once the child is ending.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S28 = vs::SAVES_0607045C;  // R14 .. R11, PR, MACL
const sh2_saves &S34 = vs::SAVES_0606E520;  // R14, R13, PR, MACL

constexpr uint32_t LINK = 12;  // u32 the held child of mode 34; 0 = none

// s = 2 x facing - 1, the facing byte taken as signed.
uint32_t side(uint32_t a) {
    return 2u * (uint32_t)rds8(a + act::FACING) - 1u;
}

// A projectile's fields (R14 = the child, R13 = the object, R11 = 32, R12 = 0): `dir` = -1 ahead of
// the facing, +1 behind it.
void projectile(sh2_ctx *c, uint32_t dir, uint32_t vx) {
    const uint32_t o = c->r[14], a = c->r[13];
    wr16(o + 182, c->r[11]);
    wr8(o + act::KIND, c->r[12]);
    wr8(o + act::MOTION, 28);
    wr8(o + act::BOX_PAT, 4);
    wr16(o + act::COLOUR, 0x1850);
    c->macl = side(a) * (uint32_t)rds16(a + act::SCALE_X);
    wr32(o + act::X, rd32(a + act::X) + dir * c->macl * 0x3000u);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - ((uint32_t)rds16(a + act::SCALE_Y) << 14));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VX, vx);
    wr32(o + act::AHEIGHT, c->r[12]);
    wr32(o + act::AX, c->r[12]);
    wr32(o + act::VDEPTH, c->r[12]);
    wr32(o + act::VHEIGHT, c->r[12]);
    wr32(o + act::MOTION_WORD, c->r[11]);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::SCALE, rd16(a + act::SCALE));
}

void leave28(sh2_ctx *c) {
    pop_saves(c, S28);
    RTS(c);
}
void leave34(sh2_ctx *c) {
    pop_saves(c, S34);
    RTS(c);
}

}  // namespace

namespace eng {
// Mode 28 after the second projectile's first block clear (R14 the projectile, R13 the object, R11 = 32,
// R12 = 0, the frame pushed), the clear's return point.
constexpr uint32_t F_060C6BC0 = 0x060C6BC0u;
}  // namespace eng

// 060C6A98: mode 28, R13 the object, R14 each projectile. 060C6BC0: the second projectile's set-up
// after its first block clear, which returns there: its other blocks, its fields and the return.
SH2_BODY(eng_060C6A98, vs::F_060C6A98, eng::F_060C6BC0)
void eng_060C6A98(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == eng::F_060C6BC0) goto second_blocks;
    push_saves(c, S28);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S28);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(c->r[13] + act::FRAME) != 1 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave28(c);
    c->r[11] = 32;
    c->r[12] = 0;
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607D16C), img(m, 0x060C6AE2u), img(m, 0x060C6AEEu));
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        ENG_RESET_BLOCKS(14, true, img(m, 0x060C6AF8u));
        projectile(c, 0u - 1u, 0x00040000u);
    }
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607D16C), img(m, 0x060C6BA8u), img(m, 0x060C6BB4u));
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, eng::F_060C6BC0), c->r[14]);
    second_blocks:
        GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060C6BC8u), c->r[14] + obj::ANIM);
        GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060C6BD0u), c->r[14] + obj::BOXES);
        GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060C6BD8u), c->r[14] + obj::POS);
        GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060C6BE0u), c->r[14] + obj::STATE_BLOCK);
        projectile(c, 1u, 0xFFFC0000u);
    }
    leave28(c);
}

// 060C725A: mode 34, R14 the object, R13 the child.
SH2_BODY(eng_060C725A, vs::F_060C725A)
void eng_060C725A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S34);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S34);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        // The link is written at once: a full table leaves it 0.
        GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607F138), img(m, 0x060C7280u), img(m, 0x060C728Cu));
        c->r[13] = c->r[0];
        wr32(c->r[14] + LINK, c->r[13]);
        if (c->r[13] != 0) {
            ENG_RESET_BLOCKS(13, true, img(m, 0x060C7296u));
            const uint32_t a = c->r[14], o = c->r[13];
            wr16(o + act::COLOUR, 0x1870);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 4u);
            wr16(o + act::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 4));
            wr16(o + act::MODE_TIMER, 16);
            wr16(o + 176, 416);
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(o + 8, a);
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060C7322u), c->r[14], c->r[13]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd32(c->r[14] + LINK) == 0) return leave34(c);
    // The child held 28.0 ahead and 98.0 up; an ending child is unlinked and still placed this once.
    c->r[4] = rd32(c->r[14] + LINK);
    if (rd16(c->r[4] + tsk::STATE) >= 2) wr32(c->r[14] + LINK, 0);
    {
        const uint32_t a = c->r[14], o = c->r[4];
        c->macl = side(a) * (uint32_t)rds16(a + act::SCALE_X);
        wr32(o + act::X, rd32(a + act::X) - c->macl * 0x1C00u);
        c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x6200u;
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    }
    leave34(c);
}
