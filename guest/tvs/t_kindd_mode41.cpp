// Fighter kind D's motion mode 41 (action 220), the three-phase gauge attack, with TVS.BIN's points
// inside it. R4 = the fighter, kept in R14. The routine pushes R14 to R8, PR and MACL and keeps R12 = 0,
// R11 = 0x1840 (the code word), R10 = 0x3800 (the height of the centre per unit of scale), R9 = the
// random routine and R8 = the absolute value; R13 is the effect request in phase 0 and the new object
// in phase 1. The phase byte +282 and the counter +180 run phase 0 (144 frames: a particle around the
// centre on even counts, the glow every frame, the charge +156 up by 4, down by 32 from count 128),
// phase 1 (256 frames: an object at the fighter every frame, the display-effect ramp, two camera points
// beside the fighter, the charge up by 32 below 0x1800) and phase 2 (64 frames: the ramp back, then
// standing).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S41 = vs::SAVES_06097414;  // R14 .. R8, PR, MACL
constexpr uint32_t REQ = tvs::EFFECT_REQUEST;
constexpr uint32_t CAMERA_POINTS = 32;  // entries of each camera point list

void end41(sh2_ctx *c) {
    pop_saves(c, S41);
    RTS(c);
}
uint32_t timer(sh2_ctx *c) {
    return (uint32_t)(int32_t)rds16(c->r[14] + act::MODE_TIMER);
}
// The centre's height: y - s16 scale * R10 (the product in MACL).
uint32_t centre_y(sh2_ctx *c) {
    c->macl = (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE) * c->r[10];
    return rd32(c->r[14] + act::HEIGHT) - c->macl;
}
// The particle's offset from R0 = |random % 12.0|: -6.0 to +6.0 around the centre.
uint32_t offset(sh2_ctx *c) {
    return c->r[0] - 0x600000u;
}

// One camera point at x and the fighter's height and depth, appended at the count byte of the camera
// record R4 while the lists have room (a full list takes no more points).
void camera_point(sh2_ctx *c, uint32_t x) {
    const uint32_t n = rd8(c->r[4] + cam::COUNT);
    if (n >= CAMERA_POINTS) return;
    wr32(c->r[4] + cam::POINT_X + 4u * n, x);
    wr32(c->r[4] + cam::POINT_H + 4u * n, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + cam::POINT_Z + 4u * n, rd32(c->r[14] + act::DEPTH));
    wr8(c->r[4] + cam::COUNT, n + 1u);
}

// The two points beside the fighter while it is inside the view, at the new object's half width in
// from the edges' 16.0 margin. With no object the width is the one the object would have had (the
// fighter's scale plus the charge's low half).
void camera_points(sh2_ctx *c) {
    c->r[4] = tvs::CAMERA;
    c->r[5] = rd32(c->r[14] + act::X);
    if ((int32_t)rd32(c->r[4] + cam::EDGE_L) >= (int32_t)c->r[5] ||
        (int32_t)c->r[5] >= (int32_t)rd32(c->r[4] + cam::EDGE_R))
        return;
    const uint32_t s = c->r[13] != 0 ? (uint32_t)(int32_t)rds16(c->r[13] + obj::SCALE)
                                     : (uint32_t)(int32_t)(int16_t)(rd16(c->r[14] + act::SCALE) +
                                                                    rd16(c->r[14] + act::MOTION_WORD + 2));
    uint32_t x = c->r[5] + (s << 13);
    const uint32_t right = rd32(c->r[4] + cam::EDGE_R) - 0x100000u;
    if ((int32_t)x >= (int32_t)right) x = right;
    camera_point(c, x);
    x = c->r[5] - (s << 13);
    const uint32_t left = rd32(c->r[4] + cam::EDGE_L) + 0x100000u;
    if ((int32_t)left >= (int32_t)x) x = left;
    camera_point(c, x);
}

// Phases 1 and 2, present twice in the routine: after the head (copy at 06097B00) and after phase 0's
// tail at 0609793C (copy at 06097960). `b` is the copy's first address; its return points follow it.
void phase1(sh2_ctx *c, uint32_t b) {
    if (timer(c) == 40) wr32(k0::FLAGS_DD80, rd32(k0::FLAGS_DD80) | 1u);
    if (timer(c) == 0) {
        GCALL_ARGS(c, k0::F_060082B4, b + 0x0Eu, 38);
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, tvs::F_0606445C, b + 0x1Cu, 200, 200, 200);
        GCALL_ARGS(c, tvs::F_06064492, b + 0x2Au, 0, 120, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    }
    GNEW_TASK(c, 320, 176, 528, tvs::F_0607CABA, b + 0x34u, b + 0x40u);
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
        GCALL_ARGS(c, tvs::F_0606E1CC, b + 0x4Au, c->r[13]);
        GCALL_ARGS(c, tvs::F_0606E1D4, b + 0x52u, c->r[13] + 76);
        GCALL_ARGS(c, tvs::F_0606E20A, b + 0x5Au, c->r[13] + 100);
        GCALL_ARGS(c, tvs::F_0606E22C, b + 0x62u, c->r[13] + 120);
        GCALL_ARGS(c, tvs::F_0606E288, b + 0x6Au, c->r[13] + 196);
        wr8(c->r[13] + obj::KIND, 1);
        wr8(c->r[13] + obj::ANIMATION, 12);
        wr8(c->r[13] + act::MOTION, 0);
        wr16(c->r[13] + obj::COLOUR, c->r[11]);
        wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X));
        wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
        for (uint32_t off = obj::VX; off <= obj::ADEPTH; off += 4) wr32(c->r[13] + off, c->r[12]);
        wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
        wr16(c->r[13] + obj::SCALE, rd16(c->r[14] + act::SCALE) + rd16(c->r[14] + act::MOTION_WORD + 2));
        wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
        wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
        wr32(c->r[13] + obj::PARENT, c->r[14]);
        GCALL_ARGS(c, tvs::F_06070904, b + 0xB2u, c->r[14], c->r[13]);
    }
    camera_points(c);
    if ((int32_t)rd32(c->r[14] + act::MOTION_WORD) < 0x1800)
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 32u);
    wr16(c->r[14] + act::MODE_TIMER, timer(c) + 1u);
    if ((int32_t)timer(c) >= 256) {
        wr16(c->r[14] + act::MODE_TIMER, c->r[12]);
        wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1u);
    }
    end41(c);
}
void phase2(sh2_ctx *c, uint32_t b) {
    if (timer(c) == 40) wr32(k0::FLAGS_DD80, rd32(k0::FLAGS_DD80) & 0xFFFFFFFEu);
    if (timer(c) == 0) {
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, tvs::F_0606445C, b + 0x12Cu, 0, 0, 0);
        GCALL_ARGS(c, tvs::F_06064492, b + 0x13Au, 0, 60, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    }
    wr16(c->r[14] + act::MODE_TIMER, timer(c) + 1u);
    if ((int32_t)timer(c) > 63) {
        c->r[4] = c->r[14];
        pop_saves(c, S41);
        GJUMP(c, tvs::F_0606BED0);
    }
    end41(c);
}
void phases(sh2_ctx *c, uint32_t b) {
    switch (rd8(c->r[14] + act::PHASE)) {
    case 1: return phase1(c, b);
    case 2: return phase2(c, b);
    default: return end41(c);
    }
}

// Phase 0 and the routine's head. The inner entries resume the particle at the z offset (06097880 with
// R0 = the third random number; 06097884 with R1 = it; 06097888 at the remainder call's delay slot,
// R0 = R2 = the bound; 0609788C at the absolute value's delay slot, R4 = R0; 06097890 with R0 = the
// absolute remainder; 06097894 with R0 = the offset; 06097898 with R0 = z + the offset), at the
// request's fields (0609789C .. 060978E4), at its owner and call (060978E8; 060978EC the delay slot, the
// owner only); the glow at its fields (060978F0 x, 060978F4 y, 060978FA z, then its scale: 060978FE,
// 06097902 with R3 = the charge, 06097904 with R2 = the scale, 06097906 with MACL = the product,
// 06097908 with R1 = it; 06097928 the byte +52 on); 0609793C the charge and the count, then phases 1
// and 2.
void mode41(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x06097880u: goto z_random;
    case 0x06097884u: goto z_bound;
    case 0x06097888u: c->r[0] = c->r[2]; goto z_abs;
    case 0x0609788Cu: c->r[4] = c->r[0]; goto z_offset;
    case 0x06097890u: goto z_offset;
    case 0x06097894u: goto z_add;
    case 0x06097898u: goto z_store;
    case 0x0609789Cu: goto speeds;
    case 0x0609789Eu: goto speed_y;
    case 0x060978B0u: goto centre;
    case 0x060978D0u: goto scale42;
    case 0x060978D4u: goto action52;
    case 0x060978D8u: goto byte54;
    case 0x060978DCu: goto code50;
    case 0x060978E0u: goto facing55;
    case 0x060978E4u: goto bias46;
    case 0x060978E8u: goto owner;
    case 0x060978ECu: wr32(c->r[13] + 0, c->r[14]); goto glow_x;
    case 0x060978F0u: goto glow_x;
    case 0x060978F4u: goto glow_y;
    case 0x060978FAu: goto glow_z;
    case 0x060978FEu: goto glow_charge;
    case 0x06097902u: goto glow_scale;
    case 0x06097904u: goto glow_mul;
    case 0x06097906u: goto glow_product;
    case 0x06097908u: goto glow_divide;
    case 0x06097928u: goto glow_bytes;
    case 0x0609793Cu: goto charge;
    default: break;
    }
    push_saves(c, S41);
    c->r[14] = c->r[4];
    c->r[13] = REQ;
    c->r[12] = 0;
    c->r[11] = 0x1840;
    c->r[10] = 0x3800;
    c->r[9] = k0::F_06012336;
    c->r[8] = k0::F_0601BBBC;
    if (rd8(c->r[14] + act::PHASE) != 0) return phases(c, 0x06097B00u);
    if (timer(c) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609780Eu, 46);
    c->r[1] = timer(c);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x0609781Au);
    if (c->r[0] != 0) goto glow_x;
    GCALL(c, c->r[9], 0x06097824u);
    c->r[1] = c->r[0];
    c->r[0] = 0xC00000;
    GCALL(c, k0::F_0601B86C, 0x0609782Eu);
    c->r[4] = c->r[0];
    GCALL(c, c->r[8], 0x06097832u);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + offset(c));
    GCALL(c, c->r[9], 0x0609784Au);
    c->r[1] = c->r[0];
    c->r[0] = 0xC00000;
    GCALL(c, k0::F_0601B86C, 0x06097854u);
    c->r[4] = c->r[0];
    GCALL(c, c->r[8], 0x06097858u);
    wr32(c->r[13] + 8, centre_y(c) + offset(c));
    GCALL(c, c->r[9], 0x06097880u);
z_random:
    c->r[1] = c->r[0];
z_bound:
    c->r[2] = 0xC00000;
    c->r[0] = c->r[2];
    GCALL(c, k0::F_0601B86C, 0x0609788Au);
z_abs:
    c->r[4] = c->r[0];
    GCALL(c, c->r[8], 0x0609788Eu);
z_offset:
    c->r[0] = offset(c);
z_add:
    c->r[0] += rd32(c->r[14] + act::DEPTH);
z_store:
    wr32(c->r[13] + 12, c->r[0]);
speeds:
    wr32(c->r[13] + 24, c->r[12]);
speed_y:
    wr32(c->r[13] + 20, c->r[12]);
    wr32(c->r[13] + 16, c->r[12]);
    wr32(c->r[13] + 28, rd32(c->r[14] + act::X));
centre:
    wr32(c->r[13] + 32, centre_y(c));
    wr32(c->r[13] + 36, rd32(c->r[14] + act::DEPTH));
scale42:
    wr16(c->r[13] + 42, 64);
action52:
    wr8(c->r[13] + 52, 17);
byte54:
    wr8(c->r[13] + 54, 19);
code50:
    wr16(c->r[13] + 50, c->r[11]);
facing55:
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
bias46:
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
owner:
    c->r[4] = c->r[13];
    wr32(c->r[13] + 0, c->r[14]);
    GCALL(c, tvs::F_060794CC, 0x060978EEu);
glow_x:
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X));
glow_y:
    wr32(c->r[13] + 8, centre_y(c));
glow_z:
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
glow_charge:
    c->r[3] = rd32(c->r[14] + act::MOTION_WORD);
glow_scale:
    c->r[2] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE);
glow_mul:
    c->macl = c->r[2] * c->r[3];
glow_product:
    c->r[1] = c->macl;
glow_divide:
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x0609790Eu);
    wr16(c->r[13] + 42, c->r[0]);
glow_bytes:
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, c->r[12]);
    wr16(c->r[13] + 50, c->r[11]);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[13];
    GCALL(c, tvs::F_0607959A, 0x0609793Cu);
charge:
    wr32(c->r[14] + act::MOTION_WORD,
         rd32(c->r[14] + act::MOTION_WORD) + ((int32_t)timer(c) < 128 ? 4u : (uint32_t)-32));
    wr16(c->r[14] + act::MODE_TIMER, timer(c) + 1u);
    if ((int32_t)timer(c) >= 144) {
        wr16(c->r[14] + act::MODE_TIMER, c->r[12]);
        wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1u);
        return end41(c);
    }
    phases(c, 0x06097960u);
}

}  // namespace

SH2_ENTRY void tvs_060977EC(sh2_ctx *c) {
    mode41(c, 0x060977ECu);
}
SH2_ENTRY void tvs_06097880(sh2_ctx *c) {
    mode41(c, 0x06097880u);
}
SH2_ENTRY void tvs_06097884(sh2_ctx *c) {
    mode41(c, 0x06097884u);
}
SH2_ENTRY void tvs_06097888(sh2_ctx *c) {
    mode41(c, 0x06097888u);
}
SH2_ENTRY void tvs_0609788C(sh2_ctx *c) {
    mode41(c, 0x0609788Cu);
}
SH2_ENTRY void tvs_06097890(sh2_ctx *c) {
    mode41(c, 0x06097890u);
}
SH2_ENTRY void tvs_06097894(sh2_ctx *c) {
    mode41(c, 0x06097894u);
}
SH2_ENTRY void tvs_06097898(sh2_ctx *c) {
    mode41(c, 0x06097898u);
}
SH2_ENTRY void tvs_0609789C(sh2_ctx *c) {
    mode41(c, 0x0609789Cu);
}
SH2_ENTRY void tvs_0609789E(sh2_ctx *c) {
    mode41(c, 0x0609789Eu);
}
SH2_ENTRY void tvs_060978B0(sh2_ctx *c) {
    mode41(c, 0x060978B0u);
}
SH2_ENTRY void tvs_060978D0(sh2_ctx *c) {
    mode41(c, 0x060978D0u);
}
SH2_ENTRY void tvs_060978D4(sh2_ctx *c) {
    mode41(c, 0x060978D4u);
}
SH2_ENTRY void tvs_060978D8(sh2_ctx *c) {
    mode41(c, 0x060978D8u);
}
SH2_ENTRY void tvs_060978DC(sh2_ctx *c) {
    mode41(c, 0x060978DCu);
}
SH2_ENTRY void tvs_060978E0(sh2_ctx *c) {
    mode41(c, 0x060978E0u);
}
SH2_ENTRY void tvs_060978E4(sh2_ctx *c) {
    mode41(c, 0x060978E4u);
}
SH2_ENTRY void tvs_060978E8(sh2_ctx *c) {
    mode41(c, 0x060978E8u);
}
SH2_ENTRY void tvs_060978EC(sh2_ctx *c) {
    mode41(c, 0x060978ECu);
}
SH2_ENTRY void tvs_060978F0(sh2_ctx *c) {
    mode41(c, 0x060978F0u);
}
SH2_ENTRY void tvs_060978F4(sh2_ctx *c) {
    mode41(c, 0x060978F4u);
}
SH2_ENTRY void tvs_060978FA(sh2_ctx *c) {
    mode41(c, 0x060978FAu);
}
SH2_ENTRY void tvs_060978FE(sh2_ctx *c) {
    mode41(c, 0x060978FEu);
}
SH2_ENTRY void tvs_06097902(sh2_ctx *c) {
    mode41(c, 0x06097902u);
}
SH2_ENTRY void tvs_06097904(sh2_ctx *c) {
    mode41(c, 0x06097904u);
}
SH2_ENTRY void tvs_06097906(sh2_ctx *c) {
    mode41(c, 0x06097906u);
}
SH2_ENTRY void tvs_06097908(sh2_ctx *c) {
    mode41(c, 0x06097908u);
}
SH2_ENTRY void tvs_06097928(sh2_ctx *c) {
    mode41(c, 0x06097928u);
}
SH2_ENTRY void tvs_0609793C(sh2_ctx *c) {
    mode41(c, 0x0609793Cu);
}
