// Fighter type AE278: the motion modes 26 to 29. Mode 26 is the flight and landing of the jumping attacks,
// mode 27 the slide, mode 28 the double throw (two projectiles run by the large objects' handler) and
// mode 29 the charged throw: a glow and a cross of jagged lines in front of the fighter while the gauge
// drains, then the projectile sized by the charge and the recoil.
#include <initializer_list>

#include "guest/common/eng.h"
#include "guest/common/eng_ae278.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

void move_x(uint32_t a, uint32_t v) {
    const uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}
// s = 2 x facing - 1 with the facing read as a signed byte.
uint32_t side(uint32_t a) {
    return 2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u;
}

}  // namespace

// 060AE580: mode 26 (actions 216 and 217). From frame 2 on and until the landing: rising, the forward
// speed is run down by +148 (0 once it is not positive) and moves the fighter; falling or level, the
// gravity turns to 0x3000 and the fighter keeps its x. The landing needs the floor and a held frame
// (+92 = 255): the next frame, the landing count +282 and the dust pair end the routine. Otherwise the
// end flag stands the fighter.
SH2_BODY(eng_060AE580, vs::F_060AE580)
void eng_060AE580(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::PHASE) == 0 && rd8(a + act::FRAME) >= 2) {
        if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
            c->r[2] = rd32(a + act::VX);
            c->r[2] = (int32_t)c->r[2] > 0 ? c->r[2] + rd32(a + act::AX) : 0;
            wr32(a + act::VX, c->r[2]);
            move_x(a, c->r[2]);
        } else {
            wr32(a + act::AHEIGHT, 0x3000);
        }
        c->r[3] = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
        wr32(a + act::VHEIGHT, c->r[3]);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + c->r[3]);
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) &&
            rd8(a + act::FRAME_LEN) == 0xFF) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::PHASE, rd8(a + act::PHASE) + 1u);
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            gspawn_request_from(c->r[4], a);
            c->r[5] = c->r[4];
            c->r[3] = img(m, vs::F_06079724);
            GJUMP(c, c->r[3]);
            return;
        }
    }
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[3] = img(m, vs::F_0606BAF8);
        GJUMP(c, c->r[3]);
        return;
    }
    RTS(c);
}

// 060AE698: mode 27 (actions 218 and 219). Past frame 2 the fighter moves by the speed it had on entry;
// past frame 10 the speed runs down by +148 and stops at 0. The end flag sets the low stance (0606BB2E).
SH2_BODY(eng_060AE698, vs::F_060AE698)
void eng_060AE698(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    c->r[2] = rd32(a + act::VX);
    if (rd8(a + act::FRAME) > 2) move_x(a, c->r[2]);
    if (rd8(a + act::FRAME) > 10) {
        c->r[3] = c->r[2] + rd32(a + act::AX);
        if ((int32_t)c->r[3] < 0) c->r[3] = 0;
        wr32(a + act::VX, c->r[3]);
    }
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[3] = img(m, vs::F_0606BB2E);
        GJUMP(c, c->r[3]);
        return;
    }
    RTS(c);
}

namespace {

// The two projectiles of mode 28: the frame, the distance in front (x scale), the heading and the
// return points of the throw's calls.
struct shot {
    uint32_t frame, ahead, heading;
    uint32_t ret[9];  // the count, the allocation, the five resets, the attributes, the sound
};
const shot SHOTS[] = {{4,
                       0x3000,
                       0x80,
                       {0x060AE728u, 0x060AE734u, 0x060AE740u, 0x060AE748u, 0x060AE750u, 0x060AE758u,
                        0x060AE760u, 0x060AE80Eu, 0x060AE814u}},
                      {6,
                       0x4000,
                       0x380,
                       {0x060AE836u, 0x060AE842u, 0x060AE852u, 0x060AE85Au, 0x060AE862u, 0x060AE86Au,
                        0x060AE8B0u, 0x060AE95Au, 0x060AE960u}}};

}  // namespace

// 060AE6FC: mode 28 (action 222). On the first tick of frame 4 projectile A (0x3000 in front, heading
// 0x80), on the first tick of frame 6 projectile B (0x4000, heading 0x380): a 320-byte large object of
// sprite set B, action 10, mode 35, 1.5 times the fighter's scale, 0x3800 x scale above it, the
// fighter's forward speed; its stats from the fighter and sound 34. No free records: no projectile and no
// sound. R14 = the fighter, R13 = the projectile. The end flag stands the fighter.
SH2_BODY(eng_060AE6FC, vs::F_060AE6FC)
void eng_060AE6FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060AE6FC;
    push_saves(c, S);
    c->r[14] = c->r[4];
    for (const shot &s : SHOTS) {
        if (rd8(c->r[14] + act::FRAME) != s.frame || rd16(c->r[14] + act::FRAME_TIMER) != 0) continue;
        GNEW_TASK(c, 320, 176, 528, img(m, vs::F_0607C6E2), img(m, s.ret[0]), img(m, s.ret[1]));
        if (c->r[0] == 0) continue;
        c->r[13] = c->r[0];
        GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, s.ret[2]), c->r[13]);
        GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, s.ret[3]), c->r[13] + 76);
        GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, s.ret[4]), c->r[13] + 100);
        GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, s.ret[5]), c->r[13] + 120);
        GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, s.ret[6]), c->r[13] + 196);
        {
            const uint32_t a = c->r[14], o = c->r[13];
            const uint32_t sc = (uint32_t)rds16(a + act::SCALE);
            wr8(o + obj::KIND, 1);
            wr8(o + obj::ANIMATION, 10);
            wr8(o + obj::STEP, 35);
            wr16(o + obj::COLOUR, 0x1880);
            wr32(o + obj::X, rd32(a + act::X) - side(a) * sc * s.ahead);
            wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - sc * 0x3800u);
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            wr32(o + obj::VX, rd32(a + act::VX));
            for (uint32_t off : {obj::VDEPTH, obj::VHEIGHT, obj::ADEPTH, obj::AHEIGHT, obj::AX})
                wr32(o + off, 0);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::HEADING, s.heading);
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr16(o + obj::SCALE, sc + (uint32_t)((int32_t)sc / 2));
            wr16(o + obj::LIFE, 64);
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(o + obj::PARENT, a);
        }
        GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, s.ret[7]), c->r[14], c->r[13]);
        GCALL_ARGS(c, k0::F_060082B4, img(m, s.ret[8]), 34);
    }
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The glow point (R11 = x, R10 = height) 60.0 in front of and 44.0 above fighter R14 at scale 1.0.
void glow_point(sh2_ctx *c) {
    const uint32_t a = c->r[14], sc = (uint32_t)rds16(a + act::SCALE);
    c->r[11] = rd32(a + act::X) - side(a) * sc * 0x3C00u;
    c->r[10] = rd32(a + act::HEIGHT) - sc * 0x2C00u;
}
// The spawn request R13's tail: action, colour 0x1850, the facing and the fighter's word +174 + bias.
void glow_piece(sh2_ctx *c, uint32_t action, uint32_t bias) {
    const uint32_t R = c->r[13], a = c->r[14];
    wr8(R + 52, action);
    wr8(R + 54, 0);
    wr16(R + 50, 0x1850);
    wr8(R + 55, rd8(a + act::FACING));
    wr16(R + 46, rd16(a + act::DEPTH_BIAS) + bias);
}
// A line of the line request R12 from (x0, y0) to (x1, y1) at the fighter's depth, in colour 0x1852.
void glow_line(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    const uint32_t L = c->r[12], z = rd32(c->r[14] + act::DEPTH);
    wr32(L + 0, x0);
    wr32(L + 4, y0);
    wr32(L + 8, z);
    wr32(L + 12, x1);
    wr32(L + 16, y1);
    wr32(L + 20, z);
    wr16(L + 26, 4);
    wr16(L + 24, 0x1852);
}
// The charge +156 times the scale of fighter R14 (divided by R9 = 0x100 for the glow size).
uint32_t charge_product(const sh2_ctx *c) {
    const uint32_t a = c->r[14];
    return (uint32_t)rds16(a + act::SCALE) * rd32(a + act::MOTION_WORD);
}

}  // namespace

// 060AE984: mode 29 (action 221, the charged throw). R14 = the fighter, R9 = 0x100, R8 = 0; frame 1: R13
// the spawn request, R11 / R10 the glow point P, R12 the angle and then the line request, the stack long
// the sine. The end flag: the exhausted state when the gauge is negative, else standing (R2 = the target).
// Frame 1, each sub-step: the glow at P (size charge x scale / 256, divided once per piece) and a second
// piece on a ring around it (one angle through the absolute value), the two lines of the cross each drawn
// twice, one gauge point, the charge +4 and the recoil -(charge / 32) x 1.0; a press of 1, 4 or 0x1000
// once the timer has passed 1 moves the frame on. Frame 2: on its first tick the projectile (action 15,
// mode 43, sprite set B) in R13 with sound 29; every sub-step the recoil moves the fighter and runs down
// by 0.25 until its whole part is 0, which moves the frame on.
SH2_BODY(eng_060AE984, vs::F_060AE984)
void eng_060AE984(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = ae278::SAVES_060AE984;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[2] = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? img(m, vs::F_0606D5E4) : img(m, vs::F_0606BAF8);
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[9] = 0x100;
    c->r[8] = 0;
    if (rd8(c->r[14] + act::FRAME) == 1) {
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        glow_point(c);
        wr32(c->r[13] + 4, c->r[11]);
        wr32(c->r[13] + 8, c->r[10]);
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        GDIVIDE(c, charge_product(c), c->r[9], img(m, 0x060AEA5Cu));
        wr16(c->r[13] + 42, c->r[0]);
        glow_piece(c, 11, 0xFFFFu);
        GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060AEA8Au), c->r[13]);
        // The ring piece: one angle 0..1023, its sine (the local long) and cosine (R5).
        GRANDOM(c, img(m, 0x060AEA90u));
        GABS(c, c->r[0] & 0x3FFu, img(m, 0x060AEA98u));
        c->r[12] = c->r[0];
        GCALL_ARGS(c, k0::F_06009764, img(m, 0x060AEAA0u), c->r[12]);
        wr32(c->r[15], c->r[0]);
        GCALL_ARGS(c, k0::F_06009772, img(m, 0x060AEAA8u), c->r[12]);
        c->r[5] = c->r[0];
        GDIVIDE(c, charge_product(c), c->r[9], img(m, 0x060AEABCu));
        wr16(c->r[13] + 42, c->r[0]);
        GDIVIDE(c, rd32(c->r[15]), 0x200u, img(m, 0x060AEACCu));
        wr32(c->r[13] + 4, c->r[11] + (uint32_t)rds16(c->r[13] + 42) * c->r[0] * 256u);
        GDIVIDE(c, c->r[5], 0x200u, img(m, 0x060AEAE6u));
        wr32(c->r[13] + 8, c->r[10] - (uint32_t)rds16(c->r[13] + 42) * c->r[0] * 256u);
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        glow_piece(c, 9, 0);
        GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060AEB26u), c->r[13]);
        // The cross through P: half length d = size << 12, the horizontal pair, then the vertical.
        c->r[12] = bss(m, vs::LINE_REQUEST);
        {
            const uint32_t d = (uint32_t)rds16(c->r[13] + 42) << 12;
            glow_line(c, c->r[11] + d, c->r[10], c->r[11] - d, c->r[10]);
            GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060AEB64u), c->r[12]);
            wr16(c->r[12] + 24, 0x1854);
            GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060AEB6Eu), c->r[12]);
            glow_line(c, c->r[11], c->r[10] - d, c->r[11], c->r[10] + d);
            GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060AEBE8u), c->r[12]);
            wr16(c->r[12] + 24, 0x1854);
            GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060AEBF2u), c->r[12]);
        }
        c->r[5] = 1;
        GCALL_ARGS(c, img(m, vs::F_0606E520), img(m, 0x060AEBFAu), c->r[14]);
        {
            const uint32_t a = c->r[14];
            const uint32_t g = rd32(a + act::MOTION_WORD) + 4u;
            wr32(a + act::MOTION_WORD, g);
            const uint32_t t = (int32_t)g < 0 ? g + 31u : g;
            wr32(a + act::VX, 0u - ((t & ~31u) << 11));
            if ((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & 0x1005u) != 0) {
                wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
                wr16(a + act::FRAME_TIMER, 0xFFFF);
            }
        }
    } else if (rd8(c->r[14] + act::FRAME) == 2) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
            GNEW_TASK(c, 320, 176, 528, img(m, vs::F_0607C6E2), img(m, 0x060AEC76u), img(m, 0x060AEC82u));
            c->r[13] = c->r[0];
            if (c->r[13] != 0) {
                GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060AEC8Eu), c->r[13]);
                GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060AEC96u), c->r[13] + 76);
                GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060AEC9Eu), c->r[13] + 100);
                GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060AECA6u), c->r[13] + 120);
                GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060AECAEu), c->r[13] + 196);
                glow_point(c);
                {
                    const uint32_t a = c->r[14], o = c->r[13];
                    wr8(o + obj::KIND, 1);
                    wr8(o + obj::ANIMATION, 15);
                    wr8(o + obj::STEP, 43);
                    wr16(o + obj::COLOUR, 0x1850);
                    wr32(o + obj::X, c->r[11]);
                    wr32(o + obj::HEIGHT, c->r[10]);
                    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
                    for (uint32_t off : {obj::VDEPTH, obj::VHEIGHT, obj::VX}) wr32(o + off, c->r[8]);
                    wr32(o + obj::AX, 0x1000);
                    wr32(o + obj::ADEPTH, c->r[8]);
                    wr32(o + obj::AHEIGHT, c->r[8]);
                    wr8(o + obj::FACING, rd8(a + act::FACING));
                    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
                }
                GDIVIDE(c, charge_product(c), c->r[9], img(m, 0x060AED36u));
                {
                    const uint32_t a = c->r[14], o = c->r[13];
                    wr16(o + obj::SCALE, c->r[0]);
                    wr16(o + obj::LIFE, 0x0080);
                    wr8(o + obj::BIT, rd8(a + act::BIT));
                    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
                    wr32(o + obj::PARENT, a);
                }
                GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060AED5Au), c->r[14], c->r[13]);
                GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060AED60u), 29);
            }
        }
        {
            const uint32_t a = c->r[14];
            const uint32_t v = rd32(a + act::VX);
            move_x(a, v);
            const uint32_t nv = v + 0x4000u;
            wr32(a + act::VX, nv);
            if (((int32_t)nv >> 16) == 0) {
                wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
                wr16(a + act::FRAME_TIMER, 0xFFFF);
            }
        }
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
