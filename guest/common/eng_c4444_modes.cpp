// Character kind 060C4444: its motion modes 17 (the burst into thirteen pieces at the animation's end),
// 26 (standing with a flash on the frames 2, 10 and 18), 27 (the braked leap) and 28 (fifteen particles
// around the body, a flash on frame 1 and the projectile on frame 14). Only mode 27 moves the object.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// s = 2 x facing - 1 (the facing read signed).
uint32_t side(uint32_t a) {
    return ((uint32_t)(int32_t)rds8(a + act::FACING) << 1) - 1u;
}
// MACL = x * y, both signed 16-bit values or 32-bit products taken modulo 2^32.
uint32_t mul(sh2_ctx *c, uint32_t x, uint32_t y) {
    c->macl = x * y;
    return c->macl;
}
uint32_t w16(uint32_t a, uint32_t off) {
    return (uint32_t)(int32_t)rds16(a + off);
}

// Mode 17's pieces: action, x offset (times s x W), height offset (times H), the call's return point.
struct piece {
    uint8_t action;
    int32_t kx, ky;
    uint32_t ret;
};
constexpr piece PIECES[13] = {
    {243, -0x0800, 0x4800, 0x060C4728u}, {244, -0x1400, 0x4200, 0x060C4768u},
    {245, 0x1000, 0x4200, 0x060C47A8u},  {246, 0, 0x3C00, 0x060C47E4u},
    {247, -0x1600, 0x3000, 0x060C4824u}, {248, 0x1400, 0x3000, 0x060C4864u},
    {249, -0x1400, 0x2000, 0x060C48A4u}, {250, 0x1400, 0x1C00, 0x060C48E4u},
    {251, -0x0400, 0x2000, 0x060C4938u}, {252, -0x2000, 0x1000, 0x060C495Cu},
    {253, 0x0A00, 0x1000, 0x060C499Eu},  {255, -0x1400, 0x0400, 0x060C49DCu},
    {254, 0x1C00, 0x0400, 0x060C4A04u},
};

// Mode 28's particle path by animation frame: x (times s x W), height (times H) and depth (times S).
struct point {
    int32_t kx, ky, kz;
};
constexpr point PATH[15] = {
    {0, -0x3000, -0x2000}, {0x4000, -0x3000, 0},       {0x3000, -0x3000, 0x1000}, {0x1800, -0x3000, 0x1800},
    {0, -0x3000, 0x2000},  {-0x3000, -0x3000, 0x1000}, {-0x4000, -0x3000, 0},     {-0x2000, -0x3000, -0x1000},
    {0, -0x3000, -0x2000}, {0x3000, -0x5000, 0},       {0x1800, -0x5800, 0},      {0, -0x6000, 0},
    {-0x5000, -0x4000, 0}, {-0x7000, -0x2000, 0},      {-0x7800, 0, 0},
};

// The flash request of modes 26 and 28 at the object `a`: its position, no speed or acceleration (the
// longs from +36 down), twice its scale, action 65, the other facing.
void flash_request(uint32_t a, uint32_t q) {
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t f = 36; f >= 16; f -= 4) wr32(q + f, 0);
    wr16(q + 42, rd16(a + act::SCALE) << 1);
    wr8(q + 52, 65);
    wr8(q + 54, 0);
    wr16(q + 50, 128);
    wr8(q + 55, 1u - rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
}

// Standing (0606BAF8) by a tail jump once the animation has ended, else the return; the frame popped.
void end_or_stand(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &s) {
    const bool ended = rds8(c->r[14] + act::ANIM_END) == 1;
    c->r[4] = c->r[14];
    pop_saves(c, s);
    if (ended) {
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    RTS(c);
}

}  // namespace

// 060C4684: motion mode 17: nothing until the animation has ended; then the request's common fields
// once (depth, no speed, gravity 0.25, scale, byte 28, colour, facing, depth bias, owner), thirteen
// pieces of the owner's sprite around the body (only +4, +8 and the action between two calls), the
// restart, the speed clear, action 0 and mode 1. R14 = the object, R13 = the request; `S` the frame the
// copy builds (TVS.BIN's also saves R12 and R11).
void eng_c4444_mode17(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &S) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) != 1) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    {
        const uint32_t a = c->r[14], q = c->r[13];
        wr32(q + 12, rd32(a + act::DEPTH));
        wr32(q + 24, 0);
        wr32(q + 20, 0);
        wr32(q + 16, 0);
        wr32(q + 28, 0);
        wr32(q + 32, 0x4000u);
        wr32(q + 36, 0);
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 54, 28);
        wr16(q + 50, rd16(a + act::COLOUR));
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        wr32(q + 0, a);
    }
    for (const piece &p : PIECES) {
        const uint32_t a = c->r[14], q = c->r[13];
        mul(c, side(a), w16(a, act::SCALE_X));
        wr32(q + 4, rd32(a + act::X) + mul(c, c->macl, (uint32_t)p.kx));
        wr32(q + 8, rd32(a + act::HEIGHT) - mul(c, w16(a, act::SCALE_Y), (uint32_t)p.ky));
        wr8(q + 52, p.action);
        c->r[4] = q;
        GCALL(c, img(m, vs::F_060792C8), img(m, p.ret));
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060C4A10u));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x060C4A18u));
    wr8(c->r[14] + act::ACTION, 0);
    wr8(c->r[14] + act::MOTION, 1);
    pop_saves(c, S);
    RTS(c);
}

SH2_BODY(eng_060C4684, vs::F_060C4684)
void eng_060C4684(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_c4444_mode17(c, m, vs::SAVES_060C4684);
}

// 060C4A56: motion mode 26: a flash on the first sub-step (timer 0) of the frames 2, 10 and 18 (the
// owner field not written), standing at the animation's end.
SH2_BODY(eng_060C4A56, vs::F_060C4A56)
void eng_060C4A56(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06085142;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t f = rd8(c->r[14] + act::FRAME);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && (f == 2 || f == 10 || f == 18)) {
        flash_request(c->r[14], bss(m, vs::SPAWN_REQUEST));
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x060C4AC2u));
    }
    end_or_stand(c, m, S);
}

// 060C4AF0: motion mode 27, the braked leap: an x speed above 1 (raw) gains +148, else it is 1; x moves
// by it along the facing; the y speed gains +152 and moves y; landing (0606BDB8) by a tail jump once y
// is not above the ground.
SH2_BODY(eng_060C4AF0, vs::F_060C4AF0)
void eng_060C4AF0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::VX, (int32_t)v > 1 ? v + rd32(a + act::AX) : 1u);
    const uint32_t x = rd32(a + act::X), nv = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - nv : x + nv);
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        GJUMP(c, img(m, vs::F_0606BDB8));
        return;
    }
    RTS(c);
}

// 060C4B78: motion mode 28: on the second sub-step (timer 1) of the frames 0 to 14 a particle at the
// frame's point of the path, scattered at random; on the first sub-step of frame 1 the flash; on the
// first sub-step of frame 14 the 320-byte projectile (none when no records are free): 72.0 ahead at
// scale 1.0, 8.0 fast (+148 non-zero) or 4.0 slow, three quarters of the scale; standing at the
// animation's end. R14 = the object, R13 = the request, then the projectile, R12 = 0. `slow_len`: the
// slow projectile's frame length byte +92 (6 here, 4 in TVS.BIN's copy; the fast one's is 3 in both).
void eng_c4444_mode28(sh2_ctx *c, const sh2_reloc *m, uint8_t slow_len) {
    const sh2_saves &S = vs::SAVES_060C4B78;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[12] = 0;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 1 && rd8(c->r[14] + act::FRAME) < 15) {
        const uint32_t a = c->r[14], q = c->r[13];
        for (uint32_t f = 24; f >= 16; f -= 4) wr32(q + f, 0x10000u);
        for (uint32_t f = 36; f >= 28; f -= 4) wr32(q + f, c->r[12]);
        wr16(q + 42, rd16(a + act::SCALE) << 1);
        wr8(q + 52, 1);
        wr8(q + 54, 0);
        wr16(q + 50, 0x1840);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        const point &p = PATH[rd8(a + act::FRAME)];
        mul(c, side(a), w16(a, act::SCALE_X));
        wr32(q + 4, rd32(a + act::X) + mul(c, c->macl, (uint32_t)p.kx));
        wr32(q + 8, rd32(a + act::HEIGHT) + mul(c, w16(a, act::SCALE_Y), (uint32_t)p.ky));
        wr32(q + 12, rd32(a + act::DEPTH) + mul(c, w16(a, act::SCALE), (uint32_t)p.kz));
        c->r[4] = q;
        GCALL(c, img(m, vs::F_0607989C), img(m, 0x060C4E86u));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 1) {
        flash_request(c->r[14], c->r[13]);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x060C4EEAu));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 14) {
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, img(m, 0x060C50C2u));
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = img(m, vs::F_0607CB3A);
        GCALL(c, k0::F_06009478, img(m, 0x060C50D4u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060C50ECu));
            c->r[4] = c->r[13] + act::ANIM;
            GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060C50F6u));
            c->r[4] = c->r[13] + act::BOXES;
            GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060C5100u));
            c->r[4] = c->r[13] + act::POS;
            GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060C510Au));
            c->r[4] = c->r[13] + act::STATUS_OBJ;
            GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060C5114u));
            {
                const uint32_t a = c->r[14], o = c->r[13];
                wr8(o + act::KIND, 0);
                wr8(o + act::ACTION, 71);
                wr8(o + act::MOTION, 6);
                wr16(o + act::COLOUR, 0x1840);
                mul(c, side(a), w16(a, act::SCALE));
                wr32(o + act::X, rd32(a + act::X) - mul(c, c->macl, 0x4800u));
                wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
                wr32(o + act::DEPTH, rd32(a + act::DEPTH));
                const bool fast = rd32(a + act::AX) != 0;
                wr32(o + act::VX, fast ? 0x00080000u : 0x00040000u);
                wr8(o + act::FRAME_LEN, fast ? 3 : slow_len);
                wr16(o + 182, fast ? 0x80 : 0x100);
                c->r[1] = w16(a, act::SCALE);
                c->r[0] = 4;
            }
            GCALL(c, k0::F_0601B6A0, img(m, 0x060C51EEu));
            {
                const uint32_t a = c->r[14], o = c->r[13];
                wr16(o + act::SCALE, mul(c, 3, c->r[0]));
                for (uint32_t f = act::MOTION_WORD; f >= act::VHEIGHT; f -= 4) wr32(o + f, c->r[12]);
                wr8(o + act::FACING, rd8(a + act::FACING));
                wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
                wr8(o + act::BIT, rd8(a + act::BIT));
                wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            }
        }
    }
    end_or_stand(c, m, S);
}

SH2_BODY(eng_060C4B78, vs::F_060C4B78)
void eng_060C4B78(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_c4444_mode28(c, m, 6);
}
