// Fighter type 8BE0: its own motion modes. Mode 26 moves in frame 2 (action 163); mode 27 sets the x
// speed by the frame (action 161); mode 28 starts a shake on the first tick of frame 2 (action 218);
// mode 29 scatters debris on every second call within frames 0 to 15 (action 219); mode 30 is the dive
// of action 220 (on frame 1 or a waiting frame: the hop back off a contact, else the fall and the
// landing with its dust); mode 34 launches one object on the first tick of frames 3 and 5 (action 222).
// Each ends with standing once the animation ends (modes 29 and 34: action 9 when the gauge has gone
// negative). Spawned objects are 320-byte records in the object slots 176 to 527.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

void along_facing(uint32_t a) {
    const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

// The end of modes 29 and 34 (`a` = the fighter): the frame and its `locals` popped, then action 9
// when the gauge has gone negative, else standing.
void gauge_end(sh2_ctx *c, const sh2_reloc *m, uint32_t a, const sh2_saves &s, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, s);
    c->r[4] = a;
    GJUMP(c, (int32_t)rds16(a + act::GAUGE) < 0 ? img(m, vs::F_0606D5E4) : img(m, vs::F_0606BAF8));
}

// The blocks of the new object R`dst` reset (the two longwords, the animation, box, motion and state
// blocks), the return points following `ret` 6 apart.
#define RESET_BLOCKS6(dst, ret)                                                                              \
    do {                                                                                                     \
        GCALL_ARGS(c, img(m, vs::F_0606DDF4), (ret), c->r[dst]);                                             \
        GCALL_ARGS(c, img(m, vs::F_0606DDFC), (ret) + 6u, c->r[dst] + obj::ANIM);                            \
        GCALL_ARGS(c, img(m, vs::F_0606DE32), (ret) + 12u, c->r[dst] + obj::BOXES);                          \
        GCALL_ARGS(c, img(m, vs::F_0606DE54), (ret) + 18u, c->r[dst] + obj::POS);                            \
        GCALL_ARGS(c, img(m, vs::F_0606DEB0), (ret) + 24u, c->r[dst] + obj::STATE_BLOCK);                    \
    } while (0)

const sh2_saves &S29 = vs::SAVES_060C31EA;
const sh2_saves &S30 = vs::SAVES_060C33FC;
const sh2_saves &S34 = vs::SAVES_060C34E4;

void scatter_leave(sh2_ctx *c) {
    const uint32_t a = c->r[13];
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1u);
    c->r[15] += 4;
    pop_saves(c, S29);
    RTS(c);
}

}  // namespace

// 060C3120: mode 26 (R4 = the fighter, no saves).
SH2_BODY(eng_060C3120, vs::F_060C3120)
void eng_060C3120(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    if (rd8(a + act::FRAME) == 2) along_facing(a);
    RTS(c);
}

// 060C3156: mode 27 (R4 = the fighter, no saves): 4.0 in frames 0 and 1, 2.0 in frame 2, 0 in frame 3,
// kept later.
SH2_BODY(eng_060C3156, vs::F_060C3156)
void eng_060C3156(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    switch (rd8(a + act::FRAME)) {
    case 0:
    case 1: wr32(a + act::VX, 0x40000u); break;
    case 2: wr32(a + act::VX, 0x20000u); break;
    case 3: wr32(a + act::VX, 0); break;
    default: break;
    }
    along_facing(a);
    RTS(c);
}

// 060C31BC: mode 28 (R4 = the fighter, no saves): a shake of strength 8 for 64 frames.
SH2_BODY(eng_060C31BC, vs::F_060C31BC)
void eng_060C31BC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    if (rd8(a + act::FRAME) == 2 && rd16(a + act::FRAME_TIMER) == 0) {
        c->r[4] = bss(m, vs::SHAKE);
        c->r[5] = 8;
        c->r[6] = 64;
        GJUMP(c, img(m, vs::F_06070164));
    }
    RTS(c);
}

// 060C31EA: mode 29 (R4 = the fighter). R13 = the fighter, R14 = the debris, R10 = the absolute value,
// R12 = r2, R11 = the x speed, the stack word r1. The draws: r1, r2, the x speed, the height speed.
SH2_BODY(eng_060C31EA, vs::F_060C31EA)
void eng_060C31EA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S29);
    c->r[15] -= 4;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) return gauge_end(c, m, c->r[13], S29, 4);
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[13] + act::MODE_TIMER);
    GBINARY(c, k0::F_0601B7A4, c->r[1], 2u, img(m, 0x060C3260u));
    if (c->r[0] != 0 || rd8(c->r[13] + act::FRAME) >= 16) return scatter_leave(c);
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607C6E2), img(m, 0x060C3276u), img(m, 0x060C3282u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return scatter_leave(c);
    RESET_BLOCKS6(14, img(m, 0x060C328Cu));
    {
        const uint32_t o = c->r[14];
        wr8(o + obj::KIND, 0);
        wr8(o + obj::ANIMATION, 75);
        wr8(o + obj::STEP, 51);
        wr16(o + obj::COLOUR, 0x1850);
    }
    c->r[10] = k0::F_0601BBBC;
    GRANDOM(c, img(m, 0x060C32BAu));
    GCALL_ARGS(c, c->r[10], img(m, 0x060C32C2u), c->r[0] & 31u);
    wr16(c->r[15], c->r[0] - 16u);
    GRANDOM(c, img(m, 0x060C32CCu));
    GCALL_ARGS(c, c->r[10], img(m, 0x060C32D4u), c->r[0] & 63u);
    c->r[12] = c->r[0] + 16u;
    GRANDOM(c, img(m, 0x060C32DEu));
    GCALL_ARGS(c, c->r[10], img(m, 0x060C32E8u), c->r[0] & 0x7FFFFu);
    c->r[11] = c->r[0] - 0x40000u;
    {
        const uint32_t a = c->r[13], o = c->r[14];
        const uint32_t s = 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
        const uint32_t r1 = (uint32_t)(int32_t)rds16(c->r[15]);
        c->macl = (uint32_t)(int32_t)rds16(a + act::SCALE_X) * (uint32_t)(int16_t)(s * r1);
        wr32(o + obj::X, rd32(a + act::X) - (c->macl << 8));
        c->macl = c->r[12] * (uint32_t)(int32_t)rds16(a + act::SCALE_Y);
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - (c->macl << 8));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(o + obj::VX, c->r[11]);
    }
    GRANDOM(c, img(m, 0x060C3334u));
    c->r[4] = c->r[0];
    c->r[12] = 0x3FFFFu;
    c->r[4] &= c->r[12];
    GCALL(c, c->r[10], img(m, 0x060C333Eu));
    {
        const uint32_t a = c->r[13], o = c->r[14];
        wr32(o + obj::VHEIGHT, 0u - c->r[0]);
        wr32(o + obj::VDEPTH, 0);
        wr32(o + obj::AX, 0);
        wr32(o + obj::AHEIGHT, 0x4000u);
        wr32(o + obj::ADEPTH, 0);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + obj::SCALE, rd16(a + act::SCALE) * 2u);
        wr16(o + obj::LIFE, 64);
        wr8(o + obj::BIT, rd8(a + act::BIT));
        wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + obj::PARENT, a);
        GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060C3376u), a, o);
    }
    scatter_leave(c);
}

// 060C33FC: mode 30 (R4 = the fighter). R14 = the fighter, R13 = 0.
SH2_BODY(eng_060C33FC, vs::F_060C33FC)
void eng_060C33FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S30);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    {
        const uint32_t a = c->r[14];
        if (rd8(a + act::FRAME) == 1 || rd8(a + act::FRAME_LEN) == 255) {
            if ((rd8(a + act::CONTACTS) & 7u) != 0) {
                // The hop back off the contact: action 221 in the engine's mode 5.
                GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, 0x060C342Au), a);
                const uint32_t b = c->r[14];
                c->r[0] = act::MOTION;
                c->r[2] = 0xFFFE0000u;
                c->r[3] = 0xFFFC0000u;
                wr8(b + act::ACTION, 221);
                wr8(b + c->r[0], 5);
                wr8(b + act::CROUCH, c->r[13]);
                wr8(b + act::AIR_JUMPS, c->r[13]);
                wr32(b + act::VX, c->r[2]);
                wr32(b + act::VHEIGHT, c->r[3]);
                wr32(b + act::AHEIGHT, 0x4000u);
                pop_saves(c, S30);
                RTS(c);
                return;
            }
            along_facing(a);
            wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
            if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
                wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
                wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
                wr16(a + act::FRAME_TIMER, 0);
                const uint32_t q = bss(m, vs::SPAWN_REQUEST);
                wr32(q + 4, rd32(a + act::X));
                wr32(q + 8, rd32(a + act::HEIGHT));
                wr32(q + 12, rd32(a + act::DEPTH));
                wr16(q + 42, rd16(a + act::SCALE));
                wr8(q + 55, rd8(a + act::FACING));
                wr16(q + 46, rd16(a + act::DEPTH_BIAS));
                GCALL_ARGS(c, img(m, vs::F_06079724), img(m, 0x060C34CAu), q);
            }
        }
    }
    const uint32_t a = c->r[14];
    pop_saves(c, S30);
    c->r[4] = a;
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}

// 060C34E4: mode 34 (R4 = the fighter). R14 = the fighter, R13 = the object: 36.0 ahead and above at
// scale 1.0, 16.0 a tick, half the fighter's scale; no owner and no action written.
SH2_BODY(eng_060C34E4, vs::F_060C34E4)
void eng_060C34E4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S34);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return gauge_end(c, m, c->r[14], S34, 0);
    const uint32_t f = rd8(c->r[14] + act::FRAME);
    if ((f == 3 || f == 5) && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607D16C), img(m, 0x060C3516u), img(m, 0x060C3522u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            RESET_BLOCKS6(13, img(m, 0x060C352Cu));
            const uint32_t b = c->r[14], o = c->r[13];
            wr16(o + obj::LIFE, 16);
            wr8(o + obj::KIND, 0);
            wr8(o + obj::STEP, 28);
            wr8(o + obj::BOX_PATTERN, 4);
            wr16(o + obj::COLOUR, 0x1870);
            const uint32_t s = 2u * (uint32_t)(int32_t)rds8(b + act::FACING) - 1u;
            c->macl = s * (uint32_t)(int32_t)rds16(b + act::SCALE_X);
            wr32(o + obj::X, rd32(b + act::X) - ((c->macl * 9u) << 10));
            const uint32_t sy = (uint32_t)(int32_t)rds16(b + act::SCALE_Y);
            wr32(o + obj::HEIGHT, rd32(b + act::HEIGHT) - ((sy * 8u + sy) << 10));
            wr32(o + obj::DEPTH, rd32(b + act::DEPTH));
            wr32(o + obj::VX, 0x100000u);
            wr32(o + obj::AHEIGHT, 0);
            wr32(o + obj::AX, 0);
            wr32(o + obj::VDEPTH, 0);
            wr32(o + obj::VHEIGHT, 0);
            wr32(o + obj::ADEPTH, 0x20u);
            wr8(o + obj::FACING, rd8(b + act::FACING));
            wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(b + act::SCALE) / 2));
        }
    }
    pop_saves(c, S34);
    RTS(c);
}

#undef RESET_BLOCKS6
