// Fighter type 89E0: its own motion modes. Mode 26 is the stamp of action 168 (on the first tick of
// frame 2 a quake child 64.0 ahead, four debris pieces and a sound); mode 27 the dash of actions 216 and
// 217 (a third of the speed lost on the first tick of every frame but the first, a trail effect every
// fourth call while faster than 2.0); mode 28 the rising move of action 220 (on the first tick of frame
// 2 an effect behind and above the fighter and a child carrying the fighter's stats); mode 29 the stream
// of action 219 (129 calls counted in +180, a child on every even call from 8 to 110, scaled by the power
// stat). Children are 320-byte records in the object slots 176 to 527; none is kept linked.
//
// d = 2 x facing - 1; p = 256 + 16 x the power byte +268 (modes 28 and 29, kept in a stack word).
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t POWER = 268;  // u8 the power stat (one of STATS)

uint32_t side(uint32_t a) {
    return 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
}
uint32_t power_factor(uint32_t a) {
    return 256u + 16u * rd8(a + POWER);
}

// The end of modes 28 and 29 (R14 = the fighter): action 9 when the gauge has gone negative, else
// standing; the frame (and its stack word) popped first.
void gauge_end(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &s) {
    const uint32_t a = c->r[14];
    c->r[15] += 4;
    pop_saves(c, s);
    c->r[4] = a;
    GJUMP(c, (int32_t)rds16(a + act::GAUGE) < 0 ? img(m, vs::F_0606D5E4) : img(m, vs::F_0606BAF8));
}

}  // namespace

// 060B9992: mode 26 (R4 = the fighter). R14 = the fighter, R13 = the child, R12 = the debris count.
SH2_BODY(eng_060B9992, vs::F_060B9992)
void eng_060B9992(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B9992;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BB2E));
        return;
    }
    if (rd8(c->r[14] + act::FRAME) != 2 || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    ENG_CREATE_RECORD(13, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607D16C),
                      img(m, 0x060B99C4u));
    if (c->r[13] != 0) {
        const uint32_t a = c->r[14], o = c->r[13];
        wr16(o + obj::LIFE, 16);
        wr8(o + obj::KIND, 0);
        wr8(o + obj::STEP, 27);
        wr8(o + obj::BOX_PATTERN, 1);
        wr16(o + obj::COLOUR, 0x1870);
        c->macl = side(a) * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
        wr32(o + obj::X, rd32(a + act::X) - (c->macl << 14));
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(o + obj::AHEIGHT, 0);
        wr32(o + obj::AX, 0);
        wr32(o + obj::VDEPTH, 0);
        wr32(o + obj::VHEIGHT, 0);
        wr32(o + obj::VX, 0);
        wr32(o + obj::ADEPTH, 32);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
    }
    {
        const uint32_t a = c->r[14], q = bss(m, vs::SPAWN_REQUEST);
        c->macl = side(a) * (uint32_t)(int32_t)rds16(a + act::SCALE);
        wr32(q + 4, rd32(a + act::X) - (c->macl << 14));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 50, 0x1840);
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    }
    // The four debris pieces (R12 counts them).
    for (c->r[12] = 0; (int32_t)c->r[12] < 4; c->r[12] += 1) {
        GCALL_ARGS(c, img(m, vs::F_060794E4), img(m, 0x060B9ADAu), bss(m, vs::SPAWN_REQUEST));
    }
    c->r[4] = 21;
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
}

// 060B9B10: mode 27 (R4 = the fighter). R14 = the fighter; the call counter in +148.
SH2_BODY(eng_060B9B10, vs::F_060B9B10)
void eng_060B9B10(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B9B10;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    GREMAINDER(c, rd32(c->r[14] + act::AX), 4u, img(m, 0x060B9B2Eu));
    if (c->r[0] == 0 && (int32_t)rd32(c->r[14] + act::VX) > 0x20000) {
        const uint32_t a = c->r[14], q = bss(m, vs::SPAWN_REQUEST);
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        GCALL_ARGS(c, img(m, vs::F_06079660), img(m, 0x060B9B6Cu), q);
    }
    wr32(c->r[14] + act::AX, rd32(c->r[14] + act::AX) + 1u);
    if (rd8(c->r[14] + act::FRAME) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GDIVIDE(c, rd32(c->r[14] + act::VX), 3u, img(m, 0x060B9B8Eu));
        wr32(c->r[14] + act::VX, c->r[0] << 1);
    }
    {
        const uint32_t a = c->r[14], x = rd32(a + act::X), v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - v : x + v);
    }
    pop_saves(c, S);
    RTS(c);
}

// 060B9C08: mode 28 (R4 = the fighter). R14 = the fighter, R13 = the child, the stack word p.
SH2_BODY(eng_060B9C08, vs::F_060B9C08)
void eng_060B9C08(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B9C08;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], power_factor(c->r[14]));
    if (rd8(c->r[14] + act::ANIM_END) == 1) return gauge_end(c, m, S);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 2) {
        c->r[15] += 4;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    {
        const uint32_t a = c->r[14], q = bss(m, vs::SPAWN_REQUEST);
        const uint32_t w = (uint32_t)(int32_t)rds16(a + act::SCALE);
        c->macl = side(a) * w;
        wr32(q + 4, rd32(a + act::X) + c->macl * 1536u);
        c->macl = w * 30720u;
        wr32(q + 8, rd32(a + act::HEIGHT) - c->macl);
        wr32(q + 12, rd32(a + act::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(q + off, 0);
        wr16(q + 42, w);
        wr8(q + 52, 17);
        wr8(q + 54, 0);
        wr16(q + 50, 0x18A0);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x060B9CC4u), q);
    }
    ENG_CREATE_RECORD(13, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607D16C),
                      img(m, 0x060B9CD0u));
    if (c->r[13] == 0) {
        c->r[15] += 4;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr16(o + obj::LIFE, 321);
        wr16(o + obj::COUNTER, 64);
        wr8(o + obj::KIND, 0);
        wr8(o + obj::STEP, 53);
        wr8(o + obj::BOX_PATTERN, 2);
        wr16(o + obj::COLOUR, 0x18A0);
        wr32(o + obj::X, rd32(a + act::X));
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(o + obj::AHEIGHT, 0);
        wr32(o + obj::AX, 0);
        wr32(o + obj::VDEPTH, 0);
        wr32(o + obj::VHEIGHT, 0);
        wr32(o + obj::VX, 0);
        wr32(o + obj::ADEPTH, shar(rd32(c->r[15]), 5));
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
        wr8(o + obj::BIT, rd8(a + act::BIT));
        wr8(o + obj::SAVED_SIDE, 251);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0607052C));
}

// 060B9E56: mode 29 (R4 = the fighter). R14 = the fighter, R13 = the child, R12 = n (+180), the stack
// word p. No end-of-animation test: the mode ends by its counter.
SH2_BODY(eng_060B9E56, vs::F_060B9E56)
void eng_060B9E56(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B9E56;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], power_factor(c->r[14]));
    c->r[12] = (uint32_t)(int32_t)rds16(c->r[14] + act::MODE_TIMER);
    if ((int32_t)c->r[12] > 128) return gauge_end(c, m, S);
    GREMAINDER(c, c->r[12], 2u, img(m, 0x060B9E7Eu));
    if (c->r[0] == 0 && (int32_t)c->r[12] >= 8 && (int32_t)c->r[12] < 112) {
        ENG_CREATE_RECORD(13, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607C6E2),
                          img(m, 0x060B9E9Cu));
        if (c->r[13] != 0) {
            const uint32_t a = c->r[14], o = c->r[13];
            wr8(o + obj::KIND, 1);
            wr8(o + obj::ANIMATION, 20);
            wr8(o + obj::STEP, 0);
            wr16(o + obj::COLOUR, 0x1870);
            wr32(o + obj::X, rd32(a + act::X));
            wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            wr32(o + obj::VDEPTH, 0);
            wr32(o + obj::VHEIGHT, 0);
            wr32(o + obj::VX, 0);
            wr32(o + obj::ADEPTH, 0);
            wr32(o + obj::AHEIGHT, 0);
            wr32(o + obj::AX, 0);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
            // (2 p w164) / 256, truncated toward zero.
            c->macl = 2u * rd32(c->r[15]) * (uint32_t)(int32_t)rds16(a + act::SCALE);
            c->r[2] = c->macl;
            if ((int32_t)c->r[2] < 0) c->r[2] += 255u;
            wr16(o + obj::SCALE, shar(c->r[2], 8));
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(o + obj::PARENT, a);
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060BA01Cu), a, o);
        }
    }
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
