// Steps 0 to 2, 4 to 7, 10, 19, 20, 22, 35, 51 and 52 of the large object: standing, free flight, a flight
// with a lifetime, the shots that burst into debris on the floor or on contact (with trail sparks,
// homing, aimed, falling, shrinking, without a floor test, turning), the delayed appearance and the
// rider.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// Free motion: velocities += accelerations, X against the velocity while the facing byte is non-zero.
void free_motion(uint32_t a) {
    for (uint32_t o = 136; o <= 144; o += 4) wr32(a + o, rd32(a + o) + rd32(a + o + 12));
    if (rd8(a + obj::FACING) != 0)
        wr32(a + obj::X, rd32(a + obj::X) - rd32(a + obj::VX));
    else
        wr32(a + obj::X, rd32(a + obj::X) + rd32(a + obj::VX));
    wr32(a + obj::HEIGHT, rd32(a + obj::HEIGHT) + rd32(a + obj::VHEIGHT));
    wr32(a + obj::DEPTH, rd32(a + obj::DEPTH) + rd32(a + obj::VDEPTH));
}

// The area test: the object ends more than 128 pixels outside the camera's edges, more than 768
// pixels above its floor, or at the end of its animation.
void area_test(const sh2_reloc *m, uint32_t a) {
    const int32_t x = (int32_t)rd32(a + obj::X);
    const int32_t left = (int32_t)rd32(bss(m, vs::CAMERA + cam::EDGE_L)),
                  right = (int32_t)rd32(bss(m, vs::CAMERA + cam::EDGE_R));
    if (x < (int32_t)((uint32_t)left - 0x800000u) || x > (int32_t)((uint32_t)right + 0x800000u) ||
        (int32_t)rd32(a + obj::HEIGHT) < (int32_t)(rd32(a + obj::FLOOR) - 0x3000000u) ||
        rd8(a + obj::ANIM_END) != 0)
        wr16(a + obj::STATE, 2);
}

// One and a half times the scale, the half truncated toward zero.
uint32_t scale_and_half(uint32_t a) {
    const int32_t s = (int16_t)rd16(a + obj::SCALE);
    return (uint32_t)(s + s / 2);
}

// Return points of the burst's calls: the contact distance, the sound and the three pieces.
// What a shot does after its motion: whether the floor counts, whether type 1 in animation 11 bursts
// six times as large, and what it does when nothing hit.
enum : uint8_t { AFTER_NONE, AFTER_TRAIL, AFTER_ANIMATION_END, AFTER_PUFF };
struct burst_pcs {
    uint32_t abs, sound, piece[3];
    bool floor, six;
    uint8_t after;
    uint32_t remainder;  // AFTER_PUFF: return point of the tick remainder
    bool four;           // the pieces at four times the scale instead of one and a half
    bool silent;         // a hit only ends the shot: no sound, no pieces
};
const burst_pcs BURST_06079CEA{0x06079DDCu, 0x06079DF4u, {0x06079E7Cu, 0x06079E82u, 0x06079E88u},
                               true,        true,        AFTER_TRAIL,
                               0,           false,       false};
const burst_pcs BURST_06079F3C{0x0607A158u, 0x0607A170u, {0x0607A1F6u, 0x0607A1FCu, 0x0607A202u},
                               true,        true,        AFTER_TRAIL,
                               0,           false,       false};
const burst_pcs BURST_0607AB18{0x0607ABC8u, 0x0607ABE0u, {0x0607AC6Au, 0x0607AC70u, 0x0607AC76u},
                               true,        true,        AFTER_ANIMATION_END,
                               0,           false,       false};
const burst_pcs BURST_0607ACBC{0x0607ADD6u, 0x0607ADEEu, {0x0607AE50u, 0x0607AE56u, 0x0607AE5Cu},
                               true,        false,       AFTER_PUFF,
                               0x0607AE6Cu, false,       false};
const burst_pcs BURST_0607B1F2{0x0607B2F2u, 0x0607B30Au, {0x0607B36Au, 0x0607B370u, 0x0607B376u},
                               false,       false,       AFTER_NONE,
                               0,           false,       false};
const burst_pcs BURST_0607A34C{0x0607A54Eu, 0x0607A566u, {0x0607A5BCu, 0x0607A5C2u, 0x0607A5C8u},
                               true,        false,       AFTER_NONE,
                               0,           true,        false};
const burst_pcs BURST_0607C0A4{0x0607C182u, 0, {0, 0, 0}, true, false, AFTER_NONE, 0, false, true};
const burst_pcs BURST_0607C19E{0x0607C3BAu, 0, {0, 0, 0}, true, false, AFTER_NONE, 0, false, true};
const burst_pcs BURST_0607B384{0x0607B4B6u, 0x0607B4CEu, {0x0607B52Eu, 0x0607B534u, 0x0607B53Au},
                               true,        false,       AFTER_NONE,
                               0,           false,       false};

// The end of the shots after their motion: the burst (sound 23, three debris pieces in random
// directions, the end) below the floor (where it counts) or on contact; else what `p.after` says:
// steps 4 and 5 drop a trail spark on the first tick of each frame of animation 7 of a type-1 shot,
// step 10 ends silently with its animation, step 19 leaves a puff every 8 ticks (tail calls).
// R14 = the object, R13 = the request; the step's frame (`saves` and `frame` bytes of locals) is
// released on every way out.
// `floor_in_r1`: the floor is the value in R1 (an entry that has it there) rather than the field.
void burst_or_trail(sh2_ctx *c, const sh2_reloc *m, const burst_pcs &p, const sh2_saves &saves,
                    uint32_t frame, bool floor_in_r1 = false) {
    const int32_t floor = floor_in_r1 ? (int32_t)c->r[1] : (int32_t)rd32(c->r[14] + obj::FLOOR);
    bool burst =
        (p.floor && (int32_t)rd32(c->r[14] + obj::HEIGHT) > floor) || (rd8(c->r[14] + obj::CONTACTS) & 6u);
    if (!burst && (rd8(c->r[14] + obj::CONTACTS) & 1u)) {
        c->r[4] = rd8(c->r[14] + obj::STRENGTH) - rd8(c->r[14] + obj::ATK_KNOCK);
        GCALL(c, k0::F_0601BBBC, img(m, p.abs));
        burst = rd8(c->r[14] + obj::STRENGTH) > rd8(c->r[14] + obj::ATK_KNOCK) || (int32_t)c->r[0] <= 3;
    }
    if (!burst && rd8(c->r[14] + obj::REACTION) == 255) burst = true;
    if (p.silent) {  // the silent shots fill no request
        if (burst) wr16(c->r[14] + obj::STATE, 2);
        c->r[15] += frame;
        pop_saves(c, saves);
        RTS(c);
    }
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    if (burst) {
        c->r[4] = 23;
        GCALL(c, k0::F_060082B4, img(m, p.sound));
        const uint32_t a = c->r[14], q = c->r[13];
        wr32(q + 4, rd32(a + obj::X));
        wr32(q + 8, rd32(a + obj::HEIGHT));
        wr32(q + 12, rd32(a + obj::DEPTH));
        wr32(q + 24, 0xC000);
        wr32(q + 20, 0xC000);
        wr32(q + 16, 0xC000);
        wr16(q + 42, p.four ? rds16(a + obj::SCALE) << 2 : scale_and_half(a));
        if (p.six && rd8(a + obj::KIND) == 1 && rd8(a + obj::ANIMATION) == 11) {
            const uint32_t s = rds16(a + obj::SCALE);
            wr16(q + 42, (s << 2) + (s << 1));
        }
        wr8(q + 52, 66);
        wr8(q + 54, 0);
        wr16(q + 50, (rd16(a + obj::COLOUR) & 0x3FFu) | 0x1800u);
        wr8(q + 55, rd8(a + obj::FACING));
        wr16(q + 46, rd16(a + obj::DEPTH_BIAS));
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0607989C), img(m, p.piece[0]));
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0607989C), img(m, p.piece[1]));
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0607989C), img(m, p.piece[2]));
        wr16(c->r[14] + obj::STATE, 2);
        c->r[15] += frame;
        pop_saves(c, saves);
        RTS(c);
    }
    if (p.after == AFTER_ANIMATION_END && (int8_t)rd8(c->r[14] + obj::ANIM_END) != 0)
        wr16(c->r[14] + obj::STATE, 2);
    if (p.after == AFTER_PUFF) {
        c->r[1] = rds16(c->r[14] + obj::FRAME_TIMER);
        c->r[0] = 8;
        GCALL(c, k0::F_0601B7A4, img(m, p.remainder));
        if (c->r[0] == 0) {
            const uint32_t a = c->r[14], q = c->r[13];
            wr32(q + 4, rd32(a + obj::X));
            wr32(q + 8, rd32(a + obj::HEIGHT));
            wr32(q + 12, rd32(a + obj::DEPTH));
            wr16(q + 42, scale_and_half(a));
            wr8(q + 52, 67);
            wr8(q + 54, 0);
            wr16(q + 50, rd16(a + obj::COLOUR));
            wr8(q + 55, rd8(a + obj::FACING));
            wr16(q + 46, rd16(a + obj::DEPTH_BIAS));
            c->r[4] = q;
            c->r[15] += frame;
            pop_saves(c, saves);
            GJUMP(c, img(m, vs::F_060790F4));
        }
    }
    const uint32_t a = c->r[14], q = c->r[13];
    if (p.after == AFTER_TRAIL && rd16(a + obj::FRAME_TIMER) == 0 && rd8(a + obj::KIND) == 1 &&
        rd8(a + obj::ANIMATION) == 7) {
        wr32(q + 4, rd32(a + obj::X));
        wr32(q + 8, rd32(a + obj::HEIGHT));
        wr32(q + 12, rd32(a + obj::DEPTH));
        wr16(q + 42, scale_and_half(a));
        wr8(q + 52, 8);
        wr8(q + 54, 0);
        wr16(q + 50, (rd16(a + obj::COLOUR) & 0x3FFu) | 0x1800u);
        wr8(q + 55, rd8(a + obj::FACING));
        wr16(q + 46, rd16(a + obj::DEPTH_BIAS) - 1);
        c->r[4] = q;
        c->r[15] += frame;
        pop_saves(c, saves);
        GJUMP(c, img(m, vs::F_060791C2));
    }
    c->r[15] += frame;
    pop_saves(c, saves);
    RTS(c);
}

}  // namespace

// 06079B08 (canonical): step 0 of large object R4, a leaf: the area test alone.
SH2_BODY(eng_06079B08, vs::F_06079B08)
void eng_06079B08(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    area_test(m, c->r[4]);
    RTS(c);
}

// 06079B46 (canonical): step 1, a leaf: free motion, then the area test.
SH2_BODY(eng_06079B46, vs::F_06079B46)
void eng_06079B46(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    free_motion(c->r[4]);
    area_test(m, c->r[4]);
    RTS(c);
}

// 06079BEA (canonical): step 2: the lifetime +182 (ending once negative) with the shrink of its last
// 16 frames, then free motion.
SH2_BODY(eng_06079BEA, vs::F_06079BEA)
void eng_06079BEA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06079BEA);
    wr16(c->r[4] + obj::LIFE, rd16(c->r[4] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[4] + obj::LIFE) < 0) {
        wr16(c->r[4] + obj::STATE, 2);
        pop_saves(c, vs::SAVES_06079BEA);
        RTS(c);
    }
    if ((int16_t)rd16(c->r[4] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[4] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06079C3Au));  // the divider leaves R4 alone
        wr16(c->r[4] + obj::SCALE, rd16(c->r[4] + obj::SCALE) - c->r[0]);
    }
    free_motion(c->r[4]);
    pop_saves(c, vs::SAVES_06079BEA);
    RTS(c);
}

// 06079CEA (canonical): step 4, the shot: lifetime with the shrink, free motion, then the burst or
// the trail spark. R14 = the object.
SH2_BODY(eng_06079CEA, vs::F_06079CEA)
void eng_06079CEA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06079CEA);
    c->r[14] = c->r[4];
    wr16(c->r[14] + obj::LIFE, rd16(c->r[14] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 0) {
        wr16(c->r[14] + obj::STATE, 2);
        pop_saves(c, vs::SAVES_06079CEA);
        RTS(c);
    }
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[14] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06079D1Cu));
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) - c->r[0]);
    }
    free_motion(c->r[14]);
    burst_or_trail(c, m, BURST_06079CEA, vs::SAVES_06079CEA, 0);
}

namespace {

// Return points of the homing shots' calls before the steering.
struct homing_pcs {
    uint32_t shrink, nearest, abs[5], length[2];
};
const homing_pcs HOMING_06079F3C{0x06079F86u,
                                 0x06079F94u,
                                 {0x06079FA8u, 0x06079FB4u, 0x06079FC0u, 0x06079FD0u, 0x06079FE0u},
                                 {0x06079FCCu, 0x06079FDCu}};
const homing_pcs HOMING_0607C19E{0x0607C1F2u,
                                 0x0607C200u,
                                 {0x0607C214u, 0x0607C220u, 0x0607C22Cu, 0x0607C23Cu, 0x0607C24Cu},
                                 {0x0607C238u, 0x0607C248u}};

// The homing shot (steps 5 and 52, which differ in their return points and in what a hit does).
void homing_shot(sh2_ctx *c, const sh2_reloc *m, const homing_pcs &h, const burst_pcs &b) {
    push_saves(c, vs::SAVES_06079F3C);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    wr16(c->r[14] + obj::LIFE, rd16(c->r[14] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 0) {
        wr16(c->r[14] + obj::STATE, 2);
        c->r[15] += 12;
        pop_saves(c, vs::SAVES_06079F3C);
        RTS(c);
    }
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[14] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, h.shrink));
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) - c->r[0]);
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606FB20), img(m, h.nearest));
    c->r[13] = c->r[0] ? c->r[0] : rd32(c->r[14] + obj::PARENT);
    c->r[12] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[13] + 124) - rd32(c->r[14] + obj::X);
    GCALL(c, c->r[12], img(m, h.abs[0]));
    wr32(c->r[15] + 8, c->r[0]);
    c->r[4] = rd32(c->r[13] + 128) - rd32(c->r[14] + obj::HEIGHT);
    GCALL(c, c->r[12], img(m, h.abs[1]));
    wr32(c->r[15], c->r[0]);
    c->r[4] = rd32(c->r[13] + 132) - rd32(c->r[14] + obj::DEPTH);
    GCALL(c, c->r[12], img(m, h.abs[2]));
    wr32(c->r[15] + 4, c->r[0]);
    c->r[4] = rd32(c->r[15] + 8);
    c->r[5] = rd32(c->r[15]);
    GCALL(c, k0::F_060115A6, img(m, h.length[0]));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, h.abs[3]));
    wr32(c->r[15], c->r[0]);
    c->r[4] = c->r[0];
    c->r[5] = rd32(c->r[15] + 4);
    GCALL(c, k0::F_060115A6, img(m, h.length[1]));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, h.abs[4]));
    c->r[12] = 0;
    {
        const uint32_t a = c->r[14], t = c->r[13];
        const int32_t d = (int32_t)c->r[0];
        const int32_t h = (int32_t)rd32(rd32(t + 208) + 28);
        const uint32_t ax = rd32(t + 124), az = rd32(t + 132);
        uint32_t ay = rd32(t + 128) - (uint32_t)(h / 2) - (uint32_t)(d / 8);
        wr32(c->r[15] + 4, ax);
        if (rd8(k0::STORY_EVENT) != 0) {
            ay = 0;
            wr8(a + obj::BOX_MASK, 0);
        }
        wr32(a + obj::X, rd32(a + obj::X) + rd32(a + obj::VX));
        wr32(a + obj::HEIGHT, rd32(a + obj::HEIGHT) + rd32(a + obj::VHEIGHT));
        wr32(a + obj::DEPTH, rd32(a + obj::DEPTH) + rd32(a + obj::VDEPTH));
        const uint32_t aim[3] = {ax, ay, az};
        for (uint32_t i = 0; i < 3; ++i) {
            const int32_t pos = (int32_t)rd32(a + obj::X + 4 * i), v = (int32_t)rd32(a + obj::VX + 4 * i);
            const uint32_t k = rd32(a + obj::AX + 4 * i);
            if (pos < (int32_t)aim[i]) {
                if (v < 0x60000) wr32(a + obj::VX + 4 * i, (uint32_t)v + k);
            } else if (v > -0x60000) {
                wr32(a + obj::VX + 4 * i, (uint32_t)v - k);
            }
        }
        wr8(a + obj::FACING, (int32_t)rd32(a + obj::VX) <= 0 ? 1 : 0);
    }
    burst_or_trail(c, m, b, vs::SAVES_06079F3C, 12);
}

}  // namespace

// 06079F3C (canonical): step 5, the homing shot: lifetime with the shrink; the nearest opponent (or
// the owner) as the target, aimed at half its height above its feet and higher by an eighth of the
// distance (height 0 and no boxes while the updates are held); the move, the steering of each axis
// by its acceleration up to 0x60000, the facing from the X velocity; then the burst or the trail
// spark. R14 = the object, R13 = the target, R12 = the absolute-value routine during the distance;
// the frame holds |dy| (later the plane distance), |dz| and |dx|.
SH2_BODY(eng_06079F3C, vs::F_06079F3C)
void eng_06079F3C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    homing_shot(c, m, HOMING_06079F3C, BURST_06079F3C);
}

// 0607AB18 (canonical): step 10, the falling shot: free motion, the burst (six times as large for a
// type-1 shot in animation 11), else the silent end with its animation. R14 = the object.
SH2_BODY(eng_0607AB18, vs::F_0607AB18)
void eng_0607AB18(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607AB18);
    c->r[14] = c->r[4];
    free_motion(c->r[14]);
    burst_or_trail(c, m, BURST_0607AB18, vs::SAVES_0607AB18, 0);
}

// 0607ACBC (canonical): step 19, the shrinking shot: free motion, +170 and +172 less 2, the silent end
// more than 256 pixels outside the camera's edges, 768 above the floor or below a quarter of the width,
// then the burst or the puff every 8 ticks. R14 = the object.
SH2_BODY(eng_0607ACBC, vs::F_0607ACBC)
void eng_0607ACBC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607AB18);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    free_motion(a);
    wr16(a + obj::STRETCH_X, rd16(a + obj::STRETCH_X) - 2);
    wr16(a + obj::STRETCH_Y, rd16(a + obj::STRETCH_Y) - 2);
    const int32_t x = (int32_t)rd32(a + obj::X);
    const int32_t left = (int32_t)rd32(bss(m, vs::CAMERA + cam::EDGE_L)),
                  right = (int32_t)rd32(bss(m, vs::CAMERA + cam::EDGE_R));
    if (x < (int32_t)((uint32_t)left - 0x1000000u) || x > (int32_t)((uint32_t)right + 0x1000000u) ||
        (int32_t)rd32(a + obj::HEIGHT) < (int32_t)(rd32(a + obj::FLOOR) - 0x3000000u) ||
        (int16_t)rd16(a + obj::STRETCH_X) < 64) {
        wr16(a + obj::STATE, 2);
        pop_saves(c, vs::SAVES_0607AB18);
        RTS(c);
    }
    burst_or_trail(c, m, BURST_0607ACBC, vs::SAVES_0607AB18, 0);
}

// 0607B1F2 (canonical): step 22, the shot without a floor test: the lifetime cut to 16 while the
// updates are held, the lifetime with the shrink, free motion, the burst on contact. R14 = the
// object; the contact flags in the local word. 0607B212 is the cut's store (s16 [R14 + R0] = R4, then
// the rest), entered with the frame and its local built.
SH2_BODY(eng_0607B1F2, vs::F_0607B1F2, vs::F_0607B212)
void eng_0607B1F2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607B212) {
        wr16(c->r[14] + c->r[0], c->r[4]);
        goto life;
    }
    push_saves(c, vs::SAVES_0607AB18);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(k0::STORY_EVENT) != 0 && (int16_t)rd16(c->r[14] + obj::LIFE) > 16) wr16(c->r[14] + obj::LIFE, 16);
life:
    wr16(c->r[14] + obj::LIFE, rd16(c->r[14] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 0) {
        wr16(c->r[14] + obj::STATE, 2);
        c->r[15] += 4;
        pop_saves(c, vs::SAVES_0607AB18);
        RTS(c);
    }
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[14] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607B23Cu));
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) - c->r[0]);
    }
    free_motion(c->r[14]);
    wr32(c->r[15], (uint32_t)(int32_t)(int8_t)rd8(c->r[14] + obj::CONTACTS));
    burst_or_trail(c, m, BURST_0607B1F2, vs::SAVES_0607AB18, 4);
}

// 0607B384 (canonical): step 35, the turning shot: the lifetime with the shrink, the sprite turned
// (draw job 1) to +176, mirrored while the facing byte is non-zero, free motion, the burst. R14 = the
// object.
SH2_BODY(eng_0607B384, vs::F_0607B384)
void eng_0607B384(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607AB18);
    c->r[14] = c->r[4];
    wr16(c->r[14] + obj::LIFE, rd16(c->r[14] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 0) {
        wr16(c->r[14] + obj::STATE, 2);
        pop_saves(c, vs::SAVES_0607AB18);
        RTS(c);
    }
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[14] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607B3E2u));
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) - c->r[0]);
    }
    wr16(c->r[14] + 18, 1);
    const uint32_t angle = rd16(c->r[14] + obj::HEADING);
    wr16(c->r[14] + 38, rd8(c->r[14] + obj::FACING) != 0 ? 0x400u - angle : angle);
    free_motion(c->r[14]);
    burst_or_trail(c, m, BURST_0607B384, vs::SAVES_0607AB18, 0);
}

// 0607A34C (canonical): step 7, the aimed shot: while +180 is below 16 it charges in place, turned
// (draw job 1) toward the nearest opponent (angles 512 without one), its velocity set along the aim
// and its sprite stretched; then it flies with a lifetime and bursts at four times its scale.
// R14 = the object, R13/R12 = the two angles, R11 = the height difference; the frame holds the depth
// difference (later the sine of the first angle) and the cosine.
SH2_BODY(eng_0607A34C, vs::F_0607A34C)
void eng_0607A34C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607A34C);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if ((int16_t)rd16(c->r[14] + obj::COUNTER) < 16) {
        wr16(c->r[14] + 18, 1);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606FB20), img(m, 0x0607A376u));
        c->r[13] = 512;
        c->r[12] = 512;
        if (c->r[0] != 0) {
            const uint32_t t = c->r[0], a = c->r[14];
            c->r[11] = sh2_shar_n(rd32(t + 128) - rd32(a + obj::HEIGHT), 16);
            wr32(c->r[15], sh2_shar_n(rd32(t + 132) - rd32(a + obj::DEPTH), 16));
            c->r[4] = sh2_shar_n(rd32(t + 124) - rd32(a + obj::X), 16);
            c->r[5] = c->r[11];
            GCALL(c, k0::F_06009784, img(m, 0x0607A3A8u));
            c->r[13] = c->r[0];
            c->r[4] = rd32(c->r[15]);
            c->r[5] = c->r[11];
            GCALL(c, k0::F_06009784, img(m, 0x0607A3B2u));
            c->r[12] = c->r[0];
        }
        wr16(c->r[14] + 38, c->r[13]);
        c->r[4] = c->r[13];
        GCALL(c, k0::F_06009764, img(m, 0x0607A3BEu));
        wr32(c->r[15], (uint32_t)(int32_t)(int16_t)c->r[0]);
        c->r[4] = c->r[13];
        GCALL(c, k0::F_06009772, img(m, 0x0607A3C6u));
        wr32(c->r[15] + 4, (uint32_t)(int32_t)(int16_t)c->r[0]);
        c->r[4] = c->r[12];
        GCALL(c, k0::F_06009764, img(m, 0x0607A3CEu));
        {
            const uint32_t a = c->r[14];
            const int32_t sc = (int16_t)rd16(a + obj::SCALE);
            auto q = [](uint32_t p) { return (uint32_t)((int32_t)(p << 4) / 16); };
            wr32(a + obj::VX, q((uint32_t)((int32_t)rd32(c->r[15]) * sc)));
            wr32(a + obj::VHEIGHT, 0u - q((uint32_t)((int32_t)rd32(c->r[15] + 4) * sc)));
            wr32(a + obj::VDEPTH, q((uint32_t)((int32_t)(int16_t)c->r[0] * sc)));
            c->macl = (uint32_t)((int32_t)(int16_t)c->r[0] * sc);
            wr16(a + obj::STRETCH_X, rd16(a + obj::STRETCH_X) - 12);
            wr16(a + obj::STRETCH_Y, rd16(a + obj::STRETCH_Y) + 48);
            wr16(a + obj::COUNTER, rd16(a + obj::COUNTER) + 1);
        }
        c->r[15] += 8;
        pop_saves(c, vs::SAVES_0607A34C);
        RTS(c);
    }
    wr16(c->r[14] + obj::LIFE, rd16(c->r[14] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 0) {
        wr16(c->r[14] + obj::STATE, 2);
        c->r[15] += 8;
        pop_saves(c, vs::SAVES_0607A34C);
        RTS(c);
    }
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[14] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607A494u));
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) - c->r[0]);
    }
    free_motion(c->r[14]);
    burst_or_trail(c, m, BURST_0607A34C, vs::SAVES_0607A34C, 8);
}

// 0607A2BA (canonical): step 6, the delayed appearance: while the wait +180 is positive the animation
// is parked in +156 (animation 0 shown, held at its first frame and tick); the frame the wait ends the
// parked animation returns with the sound +155; afterwards the sprite widens to 1.5 and grows taller
// by 8/256 per frame until its animation ends. R14 = the object, R13 = the wait.
SH2_BODY(eng_0607A2BA, vs::F_0607A2BA)
void eng_0607A2BA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607A2BA);
    c->r[14] = c->r[4];
    c->r[13] = rds16(c->r[14] + obj::COUNTER);
    if ((int32_t)c->r[13] > 0) {
        if (rd8(c->r[14] + obj::ANIMATION) != 0) {
            wr32(c->r[14] + obj::ADEPTH, rd8(c->r[14] + obj::ANIMATION));
            wr8(c->r[14] + obj::ANIMATION, 0);
        }
        wr16(c->r[14] + obj::COUNTER, c->r[13] - 1);
        if (rd16(c->r[14] + obj::COUNTER) == 0) {
            wr8(c->r[14] + obj::ANIMATION, rd8(c->r[14] + 159));
            c->r[4] = rd8(c->r[14] + 155);
            GCALL(c, k0::F_060082B4, img(m, 0x0607A2FEu));
        }
        wr8(c->r[14] + obj::FRAME, 0);
        wr16(c->r[14] + obj::FRAME_TIMER, 0);
    } else if ((int8_t)rd8(c->r[14] + obj::ANIM_END) != 0) {
        wr16(c->r[14] + obj::STATE, 2);
    } else {
        wr16(c->r[14] + obj::STRETCH_X, 0x180);
        wr16(c->r[14] + obj::STRETCH_Y, rd16(c->r[14] + obj::STRETCH_Y) + 8);
    }
    pop_saves(c, vs::SAVES_0607A2BA);
    RTS(c);
}

// 0607AEF8 (canonical): step 20, the rider: while its owner +8 is set up or running (state below 2,
// unsigned) it sits at the owner's position plus the offset +136..+144 and takes the owner's side;
// otherwise it leaves one effect (animation 70, selector 12, falling from rest) at its place and
// ends. R14 = the object.
SH2_BODY(eng_0607AEF8, vs::F_0607AEF8)
void eng_0607AEF8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607AEF8);
    c->r[14] = c->r[4];
    c->r[4] = rd32(c->r[14] + 8);
    const uint32_t a = c->r[14], o = c->r[4];
    if (rd16(o + obj::STATE) < 2) {
        wr8(a + obj::SAVED_SIDE, rd8(o + obj::SAVED_SIDE));
        wr32(a + obj::X, rd32(o + obj::X) + rd32(a + obj::VX));
        wr32(a + obj::HEIGHT, rd32(o + obj::HEIGHT) + rd32(a + obj::VHEIGHT));
        wr32(a + obj::DEPTH, rd32(o + obj::DEPTH) + rd32(a + obj::VDEPTH));
        pop_saves(c, vs::SAVES_0607AEF8);
        RTS(c);
    }
    const uint32_t q = bss(m, vs::SPAWN_REQUEST);
    wr32(q + 4, rd32(a + obj::X));
    wr32(q + 8, rd32(a + obj::HEIGHT));
    wr32(q + 12, rd32(a + obj::DEPTH));
    wr32(q + 16, 0);
    wr32(q + 20, 0);
    wr32(q + 24, 0);
    wr32(q + 32, 0x3800);
    wr16(q + 42, rd16(a + obj::SCALE));
    wr8(q + 52, 70);
    wr8(q + 54, 12);
    wr16(q + 50, rd16(a + obj::COLOUR));
    wr8(q + 55, rd8(a + obj::FACING));
    wr16(q + 46, rd16(a + obj::DEPTH_BIAS));
    c->r[4] = q;
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x0607AF5Cu));
    wr16(c->r[14] + 2, 2);
    pop_saves(c, vs::SAVES_0607AEF8);
    RTS(c);
}

// 0607C0A4 (canonical): step 51, the plain shot: step 4's lifetime, shrink and motion, and every hit
// (the floor or a contact) only ends it. R14 = the object. 0607C14C (TVS.BIN's) is the hit test after
// the motion, the floor taken from R1.
SH2_BODY(eng_0607C0A4, vs::F_0607C0A4, vs::F_0607C14C)
void eng_0607C0A4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607C14C) return burst_or_trail(c, m, BURST_0607C0A4, vs::SAVES_0607C0A4, 0, true);
    push_saves(c, vs::SAVES_0607C0A4);
    c->r[14] = c->r[4];
    wr16(c->r[14] + obj::LIFE, rd16(c->r[14] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 0) {
        wr16(c->r[14] + obj::STATE, 2);
        pop_saves(c, vs::SAVES_0607C0A4);
        RTS(c);
    }
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[14] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607C0D8u));
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) - c->r[0]);
    }
    free_motion(c->r[14]);
    burst_or_trail(c, m, BURST_0607C0A4, vs::SAVES_0607C0A4, 0);
}

// 0607C19E (canonical): step 52, the homing shot of step 5 whose hits only end it.
SH2_BODY(eng_0607C19E, vs::F_0607C19E)
void eng_0607C19E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    homing_shot(c, m, HOMING_0607C19E, BURST_0607C19E);
}

namespace {

// The three catch sparks of the returning weapon: the two draws and the spawn.
const uint32_t CATCH_PCS[3][3] = {
    {0x0607BE96u, 0x0607BEA8u, 0x0607BEBEu},
    {0x0607BEC2u, 0x0607BED4u, 0x0607BEEAu},
    {0x0607BEEEu, 0x0607BF00u, 0x0607BF16u},
};
const uint32_t CATCH_ABS[3] = {0x0607BE0Cu, 0x0607BE24u, 0x0607BE38u};

// The catch's sparks from spark i on (its first random number already drawn when `drawn`), then the
// owner's count and the end. R8 = the random routine, R9 = 1023, R11 = -512, R13 = the request.
void orb_sparks(sh2_ctx *c, const sh2_reloc *m, uint32_t i, bool drawn) {
    for (; i < 3; ++i) {
        if (!drawn) GCALL(c, c->r[8], img(m, CATCH_PCS[i][0]));
        drawn = false;
        wr32(c->r[13] + 16,
             (uint32_t)((int32_t)rds16(c->r[14] + 164) * (int32_t)((c->r[0] & c->r[9]) + c->r[11])));
        GCALL(c, c->r[8], img(m, CATCH_PCS[i][1]));
        c->macl = (uint32_t)((int32_t)rds16(c->r[14] + 164) * (int32_t)((c->r[0] & c->r[9]) + c->r[11]));
        wr32(c->r[13] + 20, c->macl);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_060791C2), img(m, CATCH_PCS[i][2]));
    }
    wr16(c->r[12] + act::MODE_TIMER, rd16(c->r[12] + act::MODE_TIMER) - 1);
    wr16(c->r[14] + 2, c->r[10]);
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_0607BC12);
    RTS(c);
}

}  // namespace

// 0607BC12 (canonical): step 45, the returning weapon: it ends when its owner +8 ends or is freed;
// its lifetime (ending it counts it off the owner's +180) with the shrink; it steers toward half the
// owner's height above the owner's feet (no boxes while updates are held) up to 0x60000 per axis and
// faces its X velocity; caught within 32 pixels of the point 64 pixels above the owner it bursts into
// three sparks with random velocities and counts itself off; else it drops a trail spark on the first
// tick of frame 0. R14 = the weapon, R12 = the owner, R10 = 2; on the catch R13 = the request,
// R8 = the random routine, R9 = 1023, R11 = -512; the frame holds the aim X and height.
// VS.BIN enters it inside its frame too: 0607BC38 at the owner-gone test, 0607BEC6 in the catch with
// the second spark's first random number drawn (R0 = it masked); TVS.BIN's 0607BC9C, the delay slot
// of a call, takes R3 off R4 and runs on from the aim.
SH2_BODY(eng_0607BC12, vs::F_0607BC12, vs::F_0607BC38, vs::F_0607BEC6, vs::F_0607BC9C)
void eng_0607BC12(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607BEC6) return orb_sparks(c, m, 1, true);
    if (entry == vs::F_0607BC38) goto gone;
    if (entry == vs::F_0607BC9C) {
        c->r[4] -= c->r[3];
        goto aim;
    }
    push_saves(c, vs::SAVES_0607BC12);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[12] = rd32(c->r[14] + 8);
    c->r[10] = 2;
    if (rd16(c->r[12] + act::STATE) > 1) {
        wr16(c->r[14] + 2, c->r[10]);
        goto done;
    }
gone:
    if (rd16(c->r[12] + act::RUN) == 0) {
        wr16(c->r[14] + 2, c->r[10]);
        goto done;
    }
    wr16(c->r[14] + 182, rd16(c->r[14] + 182) - 1);
    if ((int16_t)rd16(c->r[14] + 182) < 0) {
        wr16(c->r[12] + act::MODE_TIMER, rd16(c->r[12] + act::MODE_TIMER) - 1);
        wr16(c->r[14] + 2, c->r[10]);
        goto done;
    }
    if ((int16_t)rd16(c->r[14] + 182) < 16) {
        c->r[1] = rds16(c->r[14] + 164);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607BC8Au));
        wr16(c->r[14] + 164, rd16(c->r[14] + 164) - c->r[0]);
    }
aim:;
    {
        const uint32_t a = c->r[14], o = c->r[12];
        const int32_t h = (int32_t)rd32(rd32(o + obj::PARAMS) + 28);
        const uint32_t aim[3] = {rd32(o + obj::X), rd32(o + obj::HEIGHT) - (uint32_t)(h / 2),
                                 rd32(o + obj::DEPTH)};
        wr32(c->r[15], aim[0]);
        wr32(c->r[15] + 4, aim[1]);
        if (rd8(k0::STORY_EVENT) != 0) wr8(a + obj::BOX_MASK, 0);
        wr32(a + obj::X, rd32(a + obj::X) + rd32(a + obj::VX));
        wr32(a + obj::HEIGHT, rd32(a + obj::HEIGHT) + rd32(a + obj::VHEIGHT));
        wr32(a + obj::DEPTH, rd32(a + obj::DEPTH) + rd32(a + obj::VDEPTH));
        for (uint32_t i = 0; i < 3; ++i) {
            const int32_t pos = (int32_t)rd32(a + obj::X + 4 * i), v = (int32_t)rd32(a + obj::VX + 4 * i);
            const uint32_t k = rd32(a + obj::AX + 4 * i);
            if (pos < (int32_t)aim[i]) {
                if (v < 0x60000) wr32(a + obj::VX + 4 * i, (uint32_t)v + k);
            } else if (v > -0x60000) {
                wr32(a + obj::VX + 4 * i, (uint32_t)v - k);
            }
        }
        wr8(a + obj::FACING, (int32_t)rd32(a + obj::VX) <= 0 ? 1 : 0);
    }
    c->r[4] = rd32(c->r[14] + 124) - rd32(c->r[12] + act::X);
    GCALL(c, k0::F_0601BBBC, img(m, CATCH_ABS[0]));
    if ((int32_t)c->r[0] >= 0x200000) goto trail;
    c->r[4] = rd32(c->r[14] + 128) + 0x400000u - rd32(c->r[12] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, img(m, CATCH_ABS[1]));
    if ((int32_t)c->r[0] >= 0x200000) goto trail;
    c->r[4] = rd32(c->r[14] + 132) - rd32(c->r[12] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, CATCH_ABS[2]));
    if ((int32_t)c->r[0] >= 0x200000) goto trail;
    {
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        c->r[8] = k0::F_06012336;
        c->r[9] = 1023;
        c->r[11] = 0u - 512u;
        const uint32_t a = c->r[14], q = c->r[13];
        wr32(q + 4, rd32(a + obj::X));
        wr32(q + 8, rd32(a + obj::HEIGHT));
        wr32(q + 12, rd32(a + obj::DEPTH));
        for (uint32_t o = 36; o >= 24; o -= 4) wr32(q + o, 0);
        wr16(q + 42, rd16(a + obj::SCALE));
        wr8(q + 52, 5);
        wr8(q + 54, 1);
        wr16(q + 50, (rd16(a + obj::COLOUR) & 0x3FFu) | 0x1800u);
        wr8(q + 55, rd8(a + obj::FACING));
        wr16(q + 46, rd16(a + obj::DEPTH_BIAS) - 1);
    }
    return orb_sparks(c, m, 0, false);
trail:
    if (rd16(c->r[14] + 84) == 0 && rd8(c->r[14] + 87) == 0) {
        const uint32_t a = c->r[14], q = bss(m, vs::SPAWN_REQUEST);
        wr32(q + 4, rd32(a + obj::X));
        wr32(q + 8, rd32(a + obj::HEIGHT));
        wr32(q + 12, rd32(a + obj::DEPTH));
        wr16(q + 42, rd16(a + obj::SCALE));
        wr8(q + 52, 5);
        wr8(q + 54, 0);
        wr16(q + 50, (rd16(a + obj::COLOUR) & 0x3FFu) | 0x1800u);
        wr8(q + 55, rd8(a + obj::FACING));
        wr16(q + 46, rd16(a + obj::DEPTH_BIAS) - 1);
        c->r[4] = q;
        c->r[15] += 12;
        pop_saves(c, vs::SAVES_0607BC12);
        GJUMP(c, img(m, vs::F_060791C2));
    }
done:
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_0607BC12);
    RTS(c);
}
