// Kind 060C64A0: motion mode 17. Through animation frame 0, every tick, up to two jagged lines from
// 80.0 above the object down to it (1 in 16 each, colour 81..86) and 1 in 8 a spark around it with sound
// 30; on the first tick of frame 1 a child of double scale at its position (320 bytes, handler 0607C6E2)
// and sound 24; at the end of the animation the object asks for its removal. The random numbers are
// drawn in the guest's order.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_0606D354;  // R14 .. R10, PR, MACL; then the spark's x offset as a stack word

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060C6794: R14 the object, R13 the line request (then the effect request), R12 the random number
// routine, R11 the absolute value, R10 = 0.
SH2_BODY(eng_060C6794, vs::F_060C6794)
void eng_060C6794(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        return leave(c);
    }
    c->r[10] = 0;
    if (rd8(c->r[14] + act::FRAME) == 0) {
        c->r[11] = k0::F_0601BBBC;
        c->r[12] = k0::F_06012336;
        c->r[13] = bss(m, vs::LINE_REQUEST);
        {
            const uint32_t a = c->r[14], L = c->r[13];
            wr32(L + 0, rd32(a + act::X));
            wr32(L + 4, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x5000u);
            wr32(L + 8, rd32(a + act::DEPTH));
            wr32(L + 12, rd32(a + act::X));
            wr32(L + 16, rd32(a + act::HEIGHT));
            wr32(L + 20, rd32(a + act::DEPTH));
            wr16(L + 26, 8);
        }
        // Two lines, 1 in 16 each.
        GCALL(c, c->r[12], img(m, 0x060C67DAu));
        GCALL_ARGS(c, c->r[11], img(m, 0x060C67E2u), c->r[0] & 0xFu);
        if (c->r[0] == 0) {
            GCALL(c, c->r[12], img(m, 0x060C67EAu));
            GBINARY(c, k0::F_0601B86C, c->r[0], 6u, img(m, 0x060C67F2u));
            GCALL_ARGS(c, c->r[11], img(m, 0x060C67F8u), c->r[0]);
            wr16(c->r[13] + 24, c->r[0] + 81u);
            GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060C6802u), c->r[13]);
        }
        GCALL(c, c->r[12], img(m, 0x060C680Au));
        GCALL_ARGS(c, c->r[11], img(m, 0x060C6812u), c->r[0] & 0xFu);
        if (c->r[0] == 0) {
            GCALL(c, c->r[12], img(m, 0x060C681Au));
            GBINARY(c, k0::F_0601B86C, c->r[0], 6u, img(m, 0x060C6822u));
            GCALL_ARGS(c, c->r[11], img(m, 0x060C6828u), c->r[0]);
            wr16(c->r[13] + 24, c->r[0] + 81u);
            GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060C6832u), c->r[13]);
        }
        // The spark, 1 in 8: sound 30, then an effect within -48..47 x the width scale ahead and 0..79 x
        // the height scale above, of action 9 or 4.
        GCALL(c, c->r[12], img(m, 0x060C6864u));
        GCALL_ARGS(c, c->r[11], img(m, 0x060C686Cu), c->r[0] & 7u);
        if (c->r[0] != 0) return leave(c);
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060C687Au), 30u);
        GCALL(c, c->r[12], img(m, 0x060C6880u));
        GBINARY(c, k0::F_0601B86C, c->r[0], 96u, img(m, 0x060C6888u));
        GCALL_ARGS(c, c->r[11], img(m, 0x060C688Eu), c->r[0]);
        wr16(c->r[15], c->r[0] - 48u);
        GCALL(c, c->r[12], img(m, 0x060C6894u));
        GBINARY(c, k0::F_0601B86C, c->r[0], 80u, img(m, 0x060C689Cu));
        GCALL_ARGS(c, c->r[11], img(m, 0x060C68A2u), c->r[0]);
        {
            const uint32_t a = c->r[14], R = c->r[13];
            const uint32_t d = (uint32_t)rds16(c->r[15]), e = c->r[0];
            const uint32_t s = 2u * (uint32_t)rds8(a + act::FACING) - 1u;
            c->macl = (uint32_t)rds16(a + act::SCALE_X) * d * s;
            wr32(R + 4, rd32(a + act::X) - (c->macl << 8));
            c->macl = (uint32_t)rds16(a + act::SCALE_Y) * e;
            wr32(R + 8, rd32(a + act::HEIGHT) - (c->macl << 8));
            wr32(R + 12, rd32(a + act::DEPTH));
            wr16(R + 42, rd16(a + act::SCALE));
        }
        GCALL(c, c->r[12], img(m, 0x060C68F8u));
        GCALL_ARGS(c, c->r[11], img(m, 0x060C6900u), c->r[0] & 1u);
        {
            const uint32_t a = c->r[14], R = c->r[13];
            wr8(R + 52, c->r[0] != 0 ? 9u : 4u);
            wr8(R + 54, c->r[10]);
            wr16(R + 50, 0x1850);
            wr8(R + 55, rd8(a + act::FACING));
            wr16(R + 46, rd16(a + act::DEPTH_BIAS) + 1u);
        }
        GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060C6936u), c->r[13]);
        return leave(c);
    }
    if (rd8(c->r[14] + act::FRAME) != 1) return leave(c);
    c->r[2] = rds16(c->r[14] + act::FRAME_TIMER);
    if (c->r[2] != 0) return leave(c);
    // The child: 320 bytes; none when the table is full (no sound either).
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607C6E2), img(m, 0x060C6956u), img(m, 0x060C6962u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave(c);
    ENG_RESET_BLOCKS(13, true, img(m, 0x060C696Cu));
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr8(o + act::KIND, 1);
        wr8(o + act::ACTION, 12);
        wr8(o + act::MOTION, 44);
        wr16(o + act::COLOUR, 0x1840);
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VDEPTH, c->r[10]);
        wr32(o + act::VHEIGHT, c->r[10]);
        wr32(o + act::VX, c->r[10]);
        wr32(o + act::AHEIGHT, c->r[10]);
        wr32(o + act::AX, c->r[10]);
        wr32(o + act::MOTION_WORD, (uint32_t)(((int32_t)rds16(a + act::SCALE) * 32) / 256));
        wr16(o + 182, 64);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + act::SCALE, (uint32_t)rds16(a + act::SCALE) * 2u);
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, 254);
        wr32(o + 8, a);
    }
    GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060C6A30u), c->r[14], c->r[13]);
    c->r[15] += 4;
    pop_saves(c, S);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
}
