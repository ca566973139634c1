// The charged attacks of character kinds C and D, motion modes 32 (the beam) and 33 (the projectile).
// Animation frame 0 charges: a sound at its start, a particle around the hand on even timer values,
// one gauge point spent and the charge grown each sub-step, until a button or a negative gauge
// releases it. A glow object sits at a frame-dependent point in the first frames. Mode 32's frame 2
// is the beam (three effects a sub-step, the beam object kept at the hand, a camera focus point at its
// tip, a countdown from the charge that ends the frame); mode 33 launches its projectile on the first
// sub-step of frame 5. The animation's end stands the actor again, or action 9 with a negative gauge.
//
// One frame serves every entry of a routine: R14 to R8, PR and MACL pushed, then the charge rate L
// as a local at [R15]. R14 = the actor; R13 = the spawn description, the effect request or the object.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CAMERA_POINTS = 32;  // the entries of each camera point list
constexpr uint32_t DESC = game::SPAWN_REQUEST, EFF = game::EFFECT_REQUEST, CAM = game::CAMERA;
constexpr uint32_t HELD_OBJECT = 12;  // u32 of the actor: the beam object, 0 = none
constexpr uint32_t RATE_STAT = 268;   // u8 stat byte that sets the charge rate
constexpr uint32_t CHARGE = act::MOTION_WORD, DECREMENT = act::AHEIGHT, LENGTH = act::AX;
constexpr uint32_t COUNTDOWN = act::MODE_TIMER;
const sh2_saves &S = st061::SAVES_0609C818;

// A glow point: X - s x w166 x kx, height - w168 x kh, display word w174 + d46.
struct glow_row {
    uint32_t kx, kh, d46;
};
struct charged {
    uint32_t base;    // the routine's entry: its return points count from it
    bool beam;        // mode 32; otherwise mode 33's projectile
    uint32_t px, ph;  // the particle's anchor: X - s x w166 x px, height - w164 x ph
    uint32_t glows;   // frames below this show the glow
    glow_row glow[5];
    bool end_by_pops;  // the standing exit through the shared pop-and-jump tail
};

constexpr charged BEAM_C{
    0x0609C818u, true, 0xFFFFF800u,
    0x2C00u,     3,    {{0xFFFFF800u, 0x2C00u, 0}, {0xC00u, 0x3800u, 0}, {0x3C00u, 0x3E00u, 0xFFFFFFFFu}},
    false};
constexpr charged SHOT_C{0x0609CED6u,
                         false,
                         0x4400u,
                         0x4200u,
                         5,
                         {{0x4400u, 0x4200u, 0},
                          {0xC00u, 0x2200u, 0},
                          {0xFFFFDE00u, 0x2200u, 0},
                          {0xFFFFD800u, 0x3000u, 0},
                          {0xFFFFE600u, 0x4A00u, 0}},
                         false};
// Kind D's routines: kind C's rows at its own entries; its projectile stands through the pop chain.
constexpr charged at(charged k, uint32_t base, bool end_by_pops) {
    k.base = base;
    k.end_by_pops = end_by_pops;
    return k;
}
const charged BEAM_D = at(BEAM_C, 0x0609EC6Cu, false);
const charged SHOT_D = at(SHOT_C, 0x0609F32Au, true);

// s x w166 (MACL's product), s = 2 x facing - 1.
uint32_t s_w166(uint32_t a) {
    return (2u * (uint32_t)rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
}
// The charge's whole part times the scale, / 256 toward zero.
uint32_t charge_size(uint32_t a) {
    int32_t p = (int32_t)rds16(a + CHARGE) * (int32_t)rds16(a + act::SCALE);
    if (p < 0) p += 255;
    return (uint32_t)(p >> 8);
}
uint32_t hand_x(uint32_t a, uint32_t k) {
    return rd32(a + act::X) - s_w166(a) * k;
}
uint32_t hand_h(uint32_t a, uint32_t k) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * k;
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// The countdown of the beam frame: the charge shrinks in its last 8 sub-steps; below zero the frame
// moves on.
void countdown(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if ((int32_t)rds16(a + COUNTDOWN) < 8) wr32(a + CHARGE, rd32(a + CHARGE) - rd32(a + DECREMENT));
    wr16(a + COUNTDOWN, rd16(a + COUNTDOWN) - 1u);
    if ((int32_t)rds16(a + COUNTDOWN) < 0) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
    }
    leave(c);
}

// The focus point's height and depth at index i, the count raised.
void focus_store(sh2_ctx *c, uint32_t i) {
    // The point lists hold 32 points: a full list takes no more (the guest appends past the end).
    if (i >= CAMERA_POINTS) return countdown(c);
    const uint32_t a = c->r[14];
    wr32(CAM + cam::POINT_H + 4 * i, rd32(a + act::HEIGHT));
    wr32(CAM + cam::POINT_Z + 4 * i, rd32(a + act::DEPTH));
    wr8(CAM + cam::COUNT, i + 1u);
    countdown(c);
}
// The tip p kept clear of the left edge, then stored.
void focus_left(sh2_ctx *c, uint32_t p) {
    const uint32_t left = rd32(CAM + cam::EDGE_L) + 0x100000u;
    if ((int32_t)p <= (int32_t)left) p = left;
    const uint32_t i = rd8(CAM + cam::COUNT);
    if (i >= CAMERA_POINTS) return countdown(c);
    wr32(CAM + cam::POINT_X + 4 * i, p);
    focus_store(c, i);
}
// The focus point at the beam's tip, kept clear of the right edge.
void focus(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    const uint32_t x = rd32(a + act::X), len = rd32(a + LENGTH);
    uint32_t p = rd8(a + act::FACING) == 0 ? x + len : x - len;
    const uint32_t right = rd32(CAM + cam::EDGE_R) - 0x100000u;
    if ((int32_t)p >= (int32_t)right) p = right;
    focus_left(c, p);
}

// The beam object follows the hand while the actor holds it; the beam grows; the focus point.
void follow(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    const uint32_t o = rd32(a + HELD_OBJECT);
    if (o == 0) {
        countdown(c);
        return;
    }
    c->r[13] = o;
    if (rd16(o + obj::STATE) >= 2) wr32(a + HELD_OBJECT, 0);
    wr32(o + obj::X, hand_x(a, 0x3C00u));
    wr32(o + obj::HEIGHT, hand_h(a, 0x3E00u));
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    if (rds16(a + COUNTDOWN) == 8) wr16(o + obj::COUNTER, 8);
    wr32(a + LENGTH, rd32(a + LENGTH) + 0x100000u);
    const int32_t x = (int32_t)rd32(a + act::X);
    if (rd8(k0::STORY_EVENT) != 0 || x <= (int32_t)rd32(CAM + cam::EDGE_L) ||
        x >= (int32_t)rd32(CAM + cam::EDGE_R)) {
        countdown(c);
        return;
    }
    focus(c);
}

// The beam object's fields from its display word on (R2 = the word, R13 = the object).
void beam_object_rest(sh2_ctx *c, const charged &k) {
    const uint32_t a = c->r[14], o = c->r[13];
    wr16(o + obj::DEPTH_BIAS, c->r[2]);
    wr16(o + obj::SCALE, charge_size(a));
    wr16(o + obj::COUNTER, 0x100);
    wr16(o + obj::HEADING, 0xFF);
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, k.base + 0x4BEu, a, o);
    follow(c);
}

// The beam's first sub-step: the countdown and the decrement from the charge, the beam object.
void beam_start(sh2_ctx *c, const charged &k) {
    {
        const uint32_t a = c->r[14];
        uint32_t n = (uint32_t)(shar((uint32_t)((int32_t)rd32(a + CHARGE) / 4), 16));
        if ((int32_t)n > 0xFD) n = 0xFE;
        wr16(a + COUNTDOWN, n);
    }
    GDIVIDE(c, rd32(c->r[14] + CHARGE), 8u, k.base + 0x436u);
    wr32(c->r[14] + DECREMENT, c->r[0]);
    GNEW_TASK(c, 0x140, 0xB0, 0x210, game::F_0607E040, k.base + 0x440u, k.base + 0x44Eu);
    c->r[13] = c->r[0];
    wr32(c->r[14] + HELD_OBJECT, c->r[13]);
    if (c->r[13] == 0) {
        follow(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, k.base + 0x45Eu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, k.base + 0x466u, c->r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, k.base + 0x46Eu, c->r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, k.base + 0x476u, c->r[13] + obj::POS);
    GCALL_ARGS(c, game::F_0606CDB8, k.base + 0x47Eu, c->r[13] + obj::STATE_BLOCK);
    wr16(c->r[13] + obj::COLOUR, 0x1840);
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    c->r[0] = obj::DEPTH_BIAS;
    c->r[2] = rd16(c->r[14] + act::DEPTH_BIAS) + 4u;
    beam_object_rest(c, k);
}

// The beam frame: three effects from the hand toward the charge's reach, then the first sub-step's
// set-up or the follow.
void beam(sh2_ctx *c, const charged &k) {
    {
        const uint32_t a = c->r[14];
        c->r[13] = EFF;
        wr32(EFF + 0, hand_x(a, 0x3C00u));
        wr32(EFF + 4, hand_h(a, 0x3E00u));
        wr32(EFF + 8, rd32(a + act::DEPTH));
        c->macl = s_w166(a);
        wr32(EFF + 12, rd32(EFF + 0) + ((shar(rd32(a + CHARGE), 18) * c->macl) << 8));
        wr32(EFF + 16, rd32(EFF + 4));
        wr32(EFF + 20, rd32(a + act::DEPTH));
        wr16(EFF + 26, 6);
    }
    c->r[10] = game::F_0606F9C2;
    wr16(EFF + 24, 0x1842);
    GCALL_ARGS(c, c->r[10], k.base + 0x3F6u, EFF);
    wr16(EFF + 24, 0x1844);
    GCALL_ARGS(c, c->r[10], k.base + 0x402u, EFF);
    wr16(EFF + 24, 0x1846);
    GCALL_ARGS(c, c->r[10], k.base + 0x40Eu, EFF);
    c->r[10] = 8;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        beam_start(c, k);
        return;
    }
    follow(c);
}

// Mode 33's projectile on the first sub-step of frame 5, with its sound by a tail jump.
void launch(sh2_ctx *c, const charged &k) {
    GNEW_TASK(c, 0x140, 0xB0, 0x210, game::F_0607B5EA, k.base + 0x436u, k.base + 0x444u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        leave(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, k.base + 0x454u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, k.base + 0x45Cu, c->r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, k.base + 0x464u, c->r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, k.base + 0x46Cu, c->r[13] + obj::POS);
    GCALL_ARGS(c, game::F_0606CDB8, k.base + 0x474u, c->r[13] + obj::STATE_BLOCK);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr8(o + obj::KIND, 1);
        wr8(o + obj::ANIMATION, 0x0B);
        wr8(o + obj::STEP, 8);
        wr16(o + obj::COLOUR, 0x1840);
        wr32(o + obj::X, hand_x(a, 0x3000u));
        wr32(o + obj::HEIGHT, hand_h(a, 0x5000u));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(o + obj::VX, 0x40000u);
        wr32(o + obj::VHEIGHT, 0xFFFC0000u);
        wr32(o + obj::VDEPTH, 0);
        wr32(o + obj::AX, 0);
        wr32(o + obj::AHEIGHT, 0x2000u);
        wr32(o + obj::ADEPTH, 0);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + obj::SCALE, charge_size(a));
        wr16(o + obj::LIFE, 0x3FFF);
        wr8(o + obj::BIT, rd8(a + act::BIT));
        wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + obj::PARENT, a);
    }
    GCALL_ARGS(c, game::F_0606F434, k.base + 0x4E0u, c->r[14], c->r[13]);
    c->r[15] += 4;
    pop_saves(c, S);
    c->r[4] = 0x1D;
    GJUMP(c, k0::F_060082B4);
}

// After the glow: mode 32's beam frame, mode 33's launch test.
void after_glow(sh2_ctx *c, const charged &k) {
    const uint32_t a = c->r[14];
    if (k.beam) {
        if (rd8(a + act::FRAME) == 2) {
            beam(c, k);
            return;
        }
    } else if (rd8(a + act::FRAME) == 5 && rd16(a + act::FRAME_TIMER) == 0) {
        launch(c, k);
        return;
    }
    leave(c);
}

enum glow_from { G_X, G_HEIGHT, G_FACING };

// The glow of row r from the store `from` on, its spawn, then the rest of the sub-step.
void glow_at(sh2_ctx *c, const charged &k, const glow_row &r, glow_from from) {
    {
        const uint32_t a = c->r[14];
        if (from <= G_X) wr32(DESC + 4, hand_x(a, r.kx));
        if (from <= G_HEIGHT) {
            wr32(DESC + 8, hand_h(a, r.kh));
            wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) + r.d46);
            wr32(DESC + 12, rd32(a + act::DEPTH));
            wr16(DESC + 42, charge_size(a));
            wr8(DESC + 52, 0x0B);
            wr8(DESC + 54, 0);
            wr16(DESC + 50, 0x1840);
        }
        wr8(DESC + 55, rd8(a + act::FACING));
    }
    GCALL_ARGS(c, game::F_060780CA, k.base + 0x3D0u, DESC);
    after_glow(c, k);
}
void glow(sh2_ctx *c, const charged &k) {
    c->r[8] = 0x3C00;
    c->r[9] = 0x3E00;
    const uint32_t frame = rd8(c->r[14] + act::FRAME);
    if (frame >= k.glows) {
        after_glow(c, k);
        return;
    }
    glow_at(c, k, k.glow[frame], G_X);
}

// The frame-0 release, from 0609C9FE on.
void release(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
    wr16(a + act::FRAME_TIMER, 0xFFFF);
    leave(c);
}

// The charge after the particle: a point spent, the charge grown, the release test.
void charge_rest(sh2_ctx *c, const charged &k) {
    GCALL_ARGS(c, game::F_0606D428, k.base + 0x1C6u, c->r[14], 1u);
    const uint32_t a = c->r[14];
    wr32(a + CHARGE, rd32(a + CHARGE) + rd32(c->r[15]));
    if (((int32_t)rds16(a + act::FRAME_TIMER) >= 2 && (rd16(a + act::PRESSED) & 0x1005u) != 0) ||
        (int32_t)rds16(a + act::GAUGE) < 0) {
        c->r[0] = act::FRAME;
        release(c);
        return;
    }
    glow(c, k);
}

// The particle's last fields from +54 on, its spawn, then the rest of the charge.
void particle_tail(sh2_ctx *c, const charged &k) {
    {
        const uint32_t a = c->r[14];
        wr8(DESC + 54, 0x13);
        wr16(DESC + 50, 0x1840);
        wr8(DESC + 55, rd8(a + act::FACING));
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
        wr32(DESC + 0, a);
    }
    GCALL_ARGS(c, game::F_06077FFC, k.base + 0x1BAu, DESC);
    charge_rest(c, k);
}

// One particle: each axis its anchor plus |random % 0xC00000| - 0x600000, the anchor kept on the stack
// while drawing.
void particle(sh2_ctx *c, const charged &k) {
    c->r[8] = k0::F_0601BBBC;
    c->r[9] = 0xFFA00000u;
    push(c, hand_x(c->r[14], k.px));
    GRANDOM_MOD_ABS(c, 0xC00000u, k.base + 0x0E0u, k.base + 0x0EAu, k.base + 0x0F0u);
    wr32(DESC + 4, pop(c) + c->r[0] + c->r[9]);
    push(c, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE) * k.ph);
    GRANDOM_MOD_ABS(c, 0xC00000u, k.base + 0x112u, k.base + 0x11Cu, k.base + 0x122u);
    wr32(DESC + 8, pop(c) + c->r[0] + c->r[9]);
    GRANDOM_MOD_ABS(c, 0xC00000u, k.base + 0x12Eu, k.base + 0x138u, k.base + 0x13Eu);
    {
        const uint32_t a = c->r[14];
        wr32(DESC + 12, rd32(a + act::DEPTH) + c->r[0] + c->r[9]);
        wr32(DESC + 24, 0);
        wr32(DESC + 20, 0);
        wr32(DESC + 16, 0);
        wr32(DESC + 28, hand_x(a, k.px));
        wr32(DESC + 32, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE) * k.ph);
        wr32(DESC + 36, rd32(a + act::DEPTH));
        wr16(DESC + 42, 0x40);
        wr8(DESC + 52, 0x11);
    }
    particle_tail(c, k);
}

void charge(sh2_ctx *c, const charged &k) {
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, k.base + 0x0C2u, 0x2Eu);
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, k.base + 0x0D0u);
    if (c->r[0] != 0) {
        charge_rest(c, k);
        return;
    }
    particle(c, k);
}

// The animation's end: action 9 with a negative gauge, else standing.
void end(sh2_ctx *c, const charged &k) {
    c->r[4] = c->r[14];
    if ((int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, game::F_0606C4EC);
    }
    if (k.end_by_pops) {
        c->r[2] = game::F_0606AA00;
        c->r[15] += 4;
        c->macl = pop(c);
        c->pr = pop(c);
        for (int r = 8; r <= 11; ++r) c->r[r] = pop(c);
        GJUMP(c, st061::F_0609F392);
    }
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, game::F_0606AA00);
}

void head(sh2_ctx *c, const charged &k) {
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    GDIVIDE(c, (rd8(c->r[14] + RATE_STAT) << 19) + 0x80000u, 24u, k.base + 0x01Eu);
    wr32(c->r[15], c->r[0]);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        end(c, k);
        return;
    }
    c->r[13] = DESC;
    if (k.beam) {
        c->r[10] = 0x2C00;
        c->r[12] = 0x1840;
        c->r[11] = 0;
    } else {
        c->r[11] = 0x1840;
        c->r[12] = 0;
    }
    if (rds8(c->r[14] + act::FRAME) == 0) {
        charge(c, k);
        return;
    }
    glow(c, k);
}

}  // namespace

// Kind C, mode 32: the charged beam.
SH2_ENTRY void st061_0609C818(sh2_ctx *c) {
    head(c, BEAM_C);
}
// 0609C9FE: the release (R0 = 87).
SH2_ENTRY void st061_0609C9FE(sh2_ctx *c) {
    release(c);
}
// 0609CCB0: the beam object's fields from its display word (R2) on, then the follow.
SH2_ENTRY void st061_0609CCB0(sh2_ctx *c) {
    beam_object_rest(c, BEAM_C);
}
// 0609CDD6: the focus point at the beam's tip.
SH2_ENTRY void st061_0609CDD6(sh2_ctx *c) {
    focus(c);
}
// 0609CE74: the focus point's height and depth (R2 = 4 x its index), then the countdown.
SH2_ENTRY void st061_0609CE74(sh2_ctx *c) {
    focus_store(c, c->r[2] >> 2);
}

// Kind C, mode 33: the charged projectile.
SH2_ENTRY void st061_0609CED6(sh2_ctx *c) {
    head(c, SHOT_C);
}
// 0609D088: the particle from its +54 on.
SH2_ENTRY void st061_0609D088(sh2_ctx *c) {
    particle_tail(c, SHOT_C);
}
// 0609D1E8: the glow of frame 2 from its X.
SH2_ENTRY void st061_0609D1E8(sh2_ctx *c) {
    glow_at(c, SHOT_C, SHOT_C.glow[2], G_X);
}
// 0609D24C: the glow of frame 3 from its height.
SH2_ENTRY void st061_0609D24C(sh2_ctx *c) {
    glow_at(c, SHOT_C, SHOT_C.glow[3], G_HEIGHT);
}
// 0609D2FA: the glow's facing and spawn, then the launch test.
SH2_ENTRY void st061_0609D2FA(sh2_ctx *c) {
    glow_at(c, SHOT_C, SHOT_C.glow[0], G_FACING);
}

// Kind D, mode 32: the charged beam.
SH2_ENTRY void st061_0609EC6C(sh2_ctx *c) {
    head(c, BEAM_D);
}
// 0609EF50: the glow of frame 2 from its X.
SH2_ENTRY void st061_0609EF50(sh2_ctx *c) {
    glow_at(c, BEAM_D, BEAM_D.glow[2], G_X);
}
// 0609EFBA: the glow's facing and spawn, then the beam frame.
SH2_ENTRY void st061_0609EFBA(sh2_ctx *c) {
    glow_at(c, BEAM_D, BEAM_D.glow[0], G_FACING);
}
// 0609F224: the focus point at the beam's tip.
SH2_ENTRY void st061_0609F224(sh2_ctx *c) {
    focus(c);
}
// 0609F282: the tip (R0) kept clear of the left edge, stored, then the countdown.
SH2_ENTRY void st061_0609F282(sh2_ctx *c) {
    focus_left(c, c->r[0]);
}

// Kind D, mode 33: the charged projectile; 0609F328 first takes R14 back from the stack.
SH2_ENTRY void st061_0609F328(sh2_ctx *c) {
    c->r[14] = pop(c);
    head(c, SHOT_D);
}
SH2_ENTRY void st061_0609F32A(sh2_ctx *c) {
    head(c, SHOT_D);
}
// 0609F392: pops R12, R13 and R14 and jumps to R2.
SH2_ENTRY void st061_0609F392(sh2_ctx *c) {
    pop_saves(c, st061::SAVES_0609F392);
    GJUMP(c, c->r[2]);
}
// 0609F5FC: the glow of frame 1 from its X.
SH2_ENTRY void st061_0609F5FC(sh2_ctx *c) {
    glow_at(c, SHOT_D, SHOT_D.glow[1], G_X);
}
// 0609F65A: the glow of frame 2 from its height.
SH2_ENTRY void st061_0609F65A(sh2_ctx *c) {
    glow_at(c, SHOT_D, SHOT_D.glow[2], G_HEIGHT);
}
