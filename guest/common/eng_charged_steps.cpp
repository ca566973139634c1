// Steps 8, 43 and 44 of the large object, the charged objects: the bomb and the energy ball fly and
// crackle (a spark on a ring around them, three electric arcs across their depth, a camera focus
// point every frame); the energy ball ends in a six-piece burst, the bomb in a fountain (a new large
// object on step 44) that grows while it keeps crackling, then shrinks and ends.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FOCUS_POINTS = 32;  // the camera's focus lists: a full list takes no more

// Return points of the ring spark.
struct spark_pcs {
    uint32_t random, abs, sine, cosine, div_x, div_y, spawn;
};
// Return points and frame slots of the arc burst; the angle is kept in R11.
struct arc_pcs {
    uint32_t random, abs, sine, cosine, cosine2, div[3], random2, urem, abs2, line;
    uint32_t counter_at, sin_at, cos_at, a512_at;  // the routine's stack slots
    uint32_t mask, base;                           // the angle: (random AND mask) + base
    bool scaled_modulus;                           // +26 = scale / 64, else `modulus`
    uint16_t modulus;
    bool colour_in_r0;  // the colour + 1 stored from R0, the line drawn through R3
};

const spark_pcs SPARK_8{0x0607A6C8u, 0x0607A6CEu, 0x0607A6D6u, 0x0607A6DEu,
                        0x0607A6F4u, 0x0607A712u, 0x0607A75Eu};
const arc_pcs ARCS_8{
    0x0607A76Au, 0x0607A770u, 0x0607A778u, 0x0607A780u, 0x0607A796u, {0x0607A7A2u, 0x0607A7CAu, 0x0607A800u},
    0x0607A81Cu, 0x0607A824u, 0x0607A860u, 0x0607A872u, 4,           12,
    16,          8,           0x3FF,       0,           false,       6,
    false};
const spark_pcs SPARK_43{0x0607B6F0u, 0x0607B6F6u, 0x0607B6FEu, 0x0607B706u,
                         0x0607B71Au, 0x0607B738u, 0x0607B786u};
const arc_pcs ARCS_43{
    0x0607B790u, 0x0607B796u, 0x0607B79Eu, 0x0607B7A6u, 0x0607B7BCu, {0x0607B7C8u, 0x0607B7F0u, 0x0607B826u},
    0x0607B842u, 0x0607B84Au, 0x0607B84Eu, 0x0607B860u, 4,           16,
    12,          8,           0x3FF,       0,           false,       4,
    false};
const arc_pcs ARCS_44{
    0x0607BA08u, 0x0607BA10u, 0x0607BA18u, 0x0607BA1Eu, 0x0607BA32u, {0x0607BA3Eu, 0x0607BA66u, 0x0607BA9Cu},
    0x0607BAD4u, 0x0607BADCu, 0x0607BAE2u, 0x0607BAF4u, 0,           4,
    8,           12,          0x1FF,       768,         true,        0,
    true};
const uint32_t PIECES_43[6] = {0x0607B698u, 0x0607B69Eu, 0x0607B6A4u, 0x0607B6AAu, 0x0607B6B0u, 0x0607B6B6u};

// Lifetime and fade: false when the object ended (state 2) or a call did not come back.
bool lifetime(sh2_ctx *c, uint32_t shrink_pc, bool *ended) {
    *ended = false;
    wr16(c->r[14] + obj::LIFE, rd16(c->r[14] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 0) {
        wr16(c->r[14] + obj::STATE, 2);
        *ended = true;
        return true;
    }
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[14] + obj::SCALE);
        c->r[0] = 16;
        GCALL_BOOL(c, k0::F_0601B6A0, shrink_pc);
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) - c->r[0]);
    }
    return true;
}

// Free motion: velocities += accelerations, X against the velocity while the facing byte is non-zero.
void free_position(uint32_t a);
void free_motion(uint32_t a) {
    for (uint32_t o = 136; o <= 144; o += 4) wr32(a + o, rd32(a + o) + rd32(a + o + 12));
    free_position(a);
}
void free_position(uint32_t a) {
    if (rd8(a + obj::FACING) != 0)
        wr32(a + obj::X, rd32(a + obj::X) - rd32(a + obj::VX));
    else
        wr32(a + obj::X, rd32(a + obj::X) + rd32(a + obj::VX));
    wr32(a + obj::HEIGHT, rd32(a + obj::HEIGHT) + rd32(a + obj::VHEIGHT));
    wr32(a + obj::DEPTH, rd32(a + obj::DEPTH) + rd32(a + obj::VDEPTH));
}

bool below_floor(uint32_t a) {
    return (int32_t)rd32(a + obj::HEIGHT) > (int32_t)rd32(a + obj::FLOOR);
}

// The ring spark: a random angle, the spark on the circle of the scale's radius in the screen plane
// (angle 0 straight up). The sine at stack +0, the cosine in R13.
bool ring_spark(sh2_ctx *c, const sh2_reloc *m, const spark_pcs &p) {
    GCALL_BOOL(c, k0::F_06012336, img(m, p.random));
    c->r[4] = c->r[0] & 0x3FFu;
    GCALL_BOOL(c, k0::F_0601BBBC, img(m, p.abs));
    c->r[4] = c->r[0];
    GCALL_BOOL(c, k0::F_06009764, img(m, p.sine));
    wr16(c->r[15], c->r[0]);
    GCALL_BOOL(c, k0::F_06009772, img(m, p.cosine));
    c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
    const uint32_t q = bss(m, vs::SPAWN_REQUEST);
    wr16(q + 42, rd16(c->r[14] + obj::SCALE));
    c->r[1] = rds16(c->r[15]);
    c->r[0] = 512;
    GCALL_BOOL(c, k0::F_0601B6A0, img(m, p.div_x));
    c->macl = (uint32_t)rds16(c->r[14] + obj::SCALE) * c->r[0];
    wr32(q + 4, rd32(c->r[14] + obj::X) + (c->macl << 8));
    c->r[1] = c->r[13];
    c->r[0] = 512;
    GCALL_BOOL(c, k0::F_0601B6A0, img(m, p.div_y));
    c->macl = (uint32_t)rds16(c->r[14] + obj::SCALE) * c->r[0];
    wr32(q + 8, rd32(c->r[14] + obj::HEIGHT) - (c->macl << 8));
    wr32(q + 12, rd32(c->r[14] + obj::DEPTH));
    wr8(q + 52, 9);
    wr8(q + 54, 0);
    wr16(q + 50, (rd16(c->r[14] + obj::COLOUR) & 0x3FFu) | 0x1800u);
    wr8(q + 55, rd8(c->r[14] + obj::FACING));
    wr16(q + 46, rd16(c->r[14] + obj::DEPTH_BIAS));
    c->r[4] = q;
    GCALL_BOOL(c, img(m, vs::F_060791C2), img(m, p.spawn));
    return true;
}

// The arc burst: three arcs on the ring of the scale's radius in the ground plane, each from the
// angle's point to the same X mirrored in depth, in the object's colour plus 1 to 6. R13 = the arc
// request, R12 = 512, R11 = the angle; the counter and the sine, cosine and opposite cosine on the
// stack.
// Where a burst is entered: at its head, in the current arc after its first division (R0 = the sine's
// part), at the arc's colour store (R0 = the colour + the arc's offset) or at the return of an arc.
enum arc_entry { ARC_HEAD, ARC_AFTER_SINE, ARC_COLOUR, ARC_AFTER_LINE };
bool arc_burst(sh2_ctx *c, const sh2_reloc *m, const arc_pcs &p, arc_entry at = ARC_HEAD) {
    c->r[13] = bss(m, vs::LINE_REQUEST);
    c->r[12] = 512;
    if (at == ARC_AFTER_SINE) goto sine_part;
    if (at == ARC_COLOUR) goto colour;
    if (at == ARC_AFTER_LINE) goto after_line;
    for (wr16(c->r[15] + p.counter_at, 0); (int16_t)rd16(c->r[15] + p.counter_at) < 3;
         wr16(c->r[15] + p.counter_at, rd16(c->r[15] + p.counter_at) + 1)) {
        GCALL_BOOL(c, k0::F_06012336, img(m, p.random));
        c->r[4] = c->r[0] & p.mask;
        GCALL_BOOL(c, k0::F_0601BBBC, img(m, p.abs));
        c->r[11] = c->r[0] + p.base;
        c->r[4] = c->r[11];
        GCALL_BOOL(c, k0::F_06009764, img(m, p.sine));
        wr16(c->r[15] + p.sin_at, c->r[0]);
        c->r[4] = c->r[11];
        GCALL_BOOL(c, k0::F_06009772, img(m, p.cosine));
        wr16(c->r[15] + p.cos_at, c->r[0]);
        c->r[4] = c->r[11] + 512;
        GCALL_BOOL(c, k0::F_06009772, img(m, p.cosine2));
        wr16(c->r[15] + p.a512_at, c->r[0]);
        c->r[1] = rds16(c->r[15] + p.sin_at);
        c->r[0] = c->r[12];
        GCALL_BOOL(c, k0::F_0601B6A0, img(m, p.div[0]));
    sine_part:
        c->macl = (uint32_t)rds16(c->r[14] + obj::SCALE) * c->r[0];
        wr32(c->r[13] + 0, rd32(c->r[14] + obj::X) + (c->macl << 8));
        wr32(c->r[13] + 4, rd32(c->r[14] + obj::HEIGHT));
        c->r[1] = rds16(c->r[15] + p.cos_at);
        c->r[0] = c->r[12];
        GCALL_BOOL(c, k0::F_0601B6A0, img(m, p.div[1]));
        c->macl = (uint32_t)rds16(c->r[14] + obj::SCALE) * c->r[0];
        wr32(c->r[13] + 8, rd32(c->r[14] + obj::DEPTH) - (c->macl << 8));
        wr32(c->r[13] + 12, rd32(c->r[13] + 0));
        wr32(c->r[13] + 16, rd32(c->r[14] + obj::HEIGHT));
        c->r[1] = rds16(c->r[15] + p.a512_at);
        c->r[0] = c->r[12];
        GCALL_BOOL(c, k0::F_0601B6A0, img(m, p.div[2]));
        c->macl = (uint32_t)rds16(c->r[14] + obj::SCALE) * c->r[0];
        wr32(c->r[13] + 20, rd32(c->r[14] + obj::DEPTH) - (c->macl << 8));
        wr16(c->r[13] + 26,
             p.scaled_modulus ? (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) / 64) : p.modulus);
        GCALL_BOOL(c, k0::F_06012336, img(m, p.random2));
        c->r[1] = c->r[0];
        c->r[0] = 6;
        GCALL_BOOL(c, k0::F_0601B86C, img(m, p.urem));
        c->r[4] = c->r[0];
        GCALL_BOOL(c, k0::F_0601BBBC, img(m, p.abs2));
        if (p.colour_in_r0) {
            c->r[0] += rd16(c->r[14] + 160);
        colour:
            c->r[0] += 1;
            wr16(c->r[13] + 24, c->r[0]);
            c->r[3] = img(m, vs::F_06070ABA);
            c->r[4] = c->r[13];
            GCALL_BOOL(c, c->r[3], img(m, p.line));
        } else {
            wr16(c->r[13] + 24, c->r[0] + rd16(c->r[14] + 160) + 1);
            c->r[4] = c->r[13];
            GCALL_BOOL(c, img(m, vs::F_06070ABA), img(m, p.line));
        }
    after_line:;
    }
    return true;
}

// The camera focus point: while updates are not held and X lies strictly between the camera's
// edges, X (kept 16 pixels inside both edges, the left one winning), height and depth are added to
// the focus lists.
void focus(const sh2_reloc *m, uint32_t a) {
    const uint32_t cam = bss(m, vs::CAMERA);
    const int32_t x = (int32_t)rd32(a + obj::X), left = (int32_t)rd32(cam + cam::EDGE_L),
                  right = (int32_t)rd32(cam + cam::EDGE_R);
    if (rd8(k0::STORY_EVENT) != 0 || !(left < x && x < right)) return;
    const uint32_t n = rd8(cam);
    if (n >= FOCUS_POINTS) return;
    int32_t v = x;
    if (v >= (int32_t)((uint32_t)right - 0x100000u)) v = (int32_t)((uint32_t)right - 0x100000u);
    if ((int32_t)((uint32_t)left + 0x100000u) >= v) v = (int32_t)((uint32_t)left + 0x100000u);
    wr32(cam + cam::POINT_X + 4 * n, (uint32_t)v);
    wr32(cam + cam::POINT_H + 4 * n, rd32(a + obj::HEIGHT));
    wr32(cam + cam::POINT_Z + 4 * n, rd32(a + obj::DEPTH));
    wr8(cam, n + 1);
}

void leave(sh2_ctx *c, uint32_t frame) {
    c->r[15] += frame;
    pop_saves(c, vs::SAVES_0607D16C);
    RTS(c);
}

}  // namespace

// 0607A5DC (canonical): step 8 of large object R4, the bomb: lifetime and fade, free motion, the
// spark, the arcs and the focus point; below the floor or on contact it detonates into a fountain
// (a large object on step 44 with the bomb's looks, an eighth of its scale as growth per frame and
// lifetime 64), announced by sound 24, and ends. R14 = the bomb, R13 = the fountain.
SH2_BODY(eng_0607A5DC, vs::F_0607A5DC)
void eng_0607A5DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607D16C);
    c->r[15] -= 20;
    c->r[14] = c->r[4];
    bool ended;
    if (!lifetime(c, img(m, 0x0607A646u), &ended)) return;
    if (ended) return leave(c, 20);
    free_motion(c->r[14]);
    if (!ring_spark(c, m, SPARK_8)) return;
    if (!arc_burst(c, m, ARCS_8)) return;
    focus(m, c->r[14]);
    {
        bool hit = below_floor(c->r[14]) || (rd8(c->r[14] + obj::CONTACTS) & 6u);
        if (!hit && (rd8(c->r[14] + obj::CONTACTS) & 1u)) {
            c->r[4] = rd8(c->r[14] + obj::STRENGTH) - rd8(c->r[14] + obj::ATK_KNOCK);
            GCALL(c, k0::F_0601BBBC, img(m, 0x0607A974u));
            hit = rd8(c->r[14] + obj::STRENGTH) > rd8(c->r[14] + obj::ATK_KNOCK) || (int32_t)c->r[0] <= 3;
        }
        if (!hit && rd8(c->r[14] + obj::REACTION) == 255) hit = true;
        if (!hit) return leave(c, 20);
    }
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0607A9CEu));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x0607A9DAu));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        wr16(c->r[14] + obj::STATE, 2);
        return leave(c, 20);
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0607A9E6u));
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0607A9EEu));
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0607A9F6u));
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0607A9FEu));
    c->r[4] = c->r[13] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0607AA06u));
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr8(o + obj::KIND, 1);
        if (below_floor(a)) {
            wr8(o + obj::ANIMATION, 12);
            wr32(a + obj::HEIGHT, rd32(a + obj::FLOOR));
        } else {
            wr8(o + obj::ANIMATION, 11);
        }
        wr8(o + obj::STEP, 44);
        wr16(o + obj::COLOUR, rd16(a + obj::COLOUR) | 0x1800u);
        wr32(o + obj::X, rd32(a + obj::X));
        wr32(o + obj::HEIGHT, rd32(a + obj::HEIGHT));
        wr32(o + obj::DEPTH, rd32(a + obj::DEPTH));
        wr32(o + obj::VDEPTH, 0);
        wr32(o + obj::VHEIGHT, 0);
        wr32(o + obj::VX, 0);
        wr32(o + obj::AHEIGHT, 0);
        wr32(o + obj::AX, 0);
        wr32(o + obj::ADEPTH, (uint32_t)((int32_t)rds16(a + obj::SCALE) * 32 / 256));
        wr16(o + obj::LIFE, 64);
        wr8(o + obj::FACING, rd8(a + obj::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + obj::DEPTH_BIAS));
        wr16(o + obj::SCALE, rd16(a + obj::SCALE));
        wr8(o + obj::BIT, rd8(a + obj::BIT));
        wr8(o + obj::SAVED_SIDE, rd8(a + obj::SAVED_SIDE));
        wr32(o + obj::PARENT, a);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0607AABCu));
    c->r[4] = 24;
    GCALL(c, k0::F_060082B4, img(m, 0x0607AAC2u));
    wr16(c->r[14] + obj::STATE, 2);
    leave(c, 20);
}

namespace {

// Step 43's burst from the piece code on: +52 = R2, the rest of the request, the six pieces, the end.
// R13 = the request, R14 = the ball.
void burst_43_pieces(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14], q = c->r[13];
    wr8(q + 52, c->r[2]);
    wr8(q + 54, 0);
    wr16(q + 50, (rd16(a + obj::COLOUR) & 0x3FFu) | 0x1800u);
    wr8(q + 55, rd8(a + obj::FACING));
    wr16(q + 46, rd16(a + obj::DEPTH_BIAS));
    for (uint32_t pc : PIECES_43) {
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0607989C), img(m, pc));
    }
    wr16(c->r[14] + obj::STATE, 2);
    leave(c, 20);
}

}  // namespace

// 0607B546 (canonical): step 43 of large object R4, the energy ball: lifetime and fade, free motion;
// below the floor or on reaction 255 a burst of six pieces at twice its scale with sound 23 ends it;
// otherwise the spark, the arcs and the focus point. R14 = the ball, R13 = the request in the burst.
// 0607B5EA (VS.BIN's) enters it inside its frame after the speed step; TVS.BIN's entries are the
// burst's request from +52 on (0607B66A, R2 = the piece code, R13 = the request) and the return point
// of each arc (0607B860, the counter in the frame).
SH2_BODY(eng_0607B546, vs::F_0607B546, vs::F_0607B5EA, vs::F_0607B66A, vs::F_0607B860)
void eng_0607B546(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607B66A) return burst_43_pieces(c, m);
    if (entry == vs::F_0607B860) {
        if (!arc_burst(c, m, ARCS_43, ARC_AFTER_LINE)) return;
        focus(m, c->r[14]);
        return leave(c, 20);
    }
    if (entry == vs::F_0607B5EA) goto position;
    push_saves(c, vs::SAVES_0607D16C);
    c->r[15] -= 20;
    c->r[14] = c->r[4];
    {
        bool ended;
        if (!lifetime(c, img(m, 0x0607B5B2u), &ended)) return;
        if (ended) return leave(c, 20);
    }
    for (uint32_t o = 136; o <= 144; o += 4) wr32(c->r[14] + o, rd32(c->r[14] + o) + rd32(c->r[14] + o + 12));
position:
    free_position(c->r[14]);
    if (below_floor(c->r[14]) || rd8(c->r[14] + obj::REACTION) == 255) {
        c->r[4] = 23;
        GCALL(c, k0::F_060082B4, img(m, 0x0607B642u));
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        const uint32_t a = c->r[14], q = c->r[13];
        wr32(q + 4, rd32(a + obj::X));
        wr32(q + 8, rd32(a + obj::HEIGHT));
        wr32(q + 12, rd32(a + obj::DEPTH));
        wr32(q + 24, 0xC000);
        wr32(q + 20, 0xC000);
        wr32(q + 16, 0xC000);
        wr16(q + 42, rds16(a + obj::SCALE) * 2);
        c->r[2] = 66;
        return burst_43_pieces(c, m);
    }
    if (!ring_spark(c, m, SPARK_43)) return;
    if (!arc_burst(c, m, ARCS_43)) return;
    focus(m, c->r[14]);
    leave(c, 20);
}

// 0607B976 (canonical): step 44 of large object R4, the fountain: lifetime; in its last 16 frames it
// only shrinks, before that it grows by +158 and draws three arcs from the half ring of angles 768 to
// 1279 (their segment modulus a 64th of the grown scale), then the focus point. It never moves.
// 0607BA42 (VS.BIN's) enters it inside the first arc after the sine's division; 0607BAEE (TVS.BIN's)
// at an arc's colour store, R0 = the colour + the arc's offset.
SH2_BODY(eng_0607B976, vs::F_0607B976, vs::F_0607BA42, vs::F_0607BAEE)
void eng_0607B976(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607BAEE) {
        if (!arc_burst(c, m, ARCS_44, ARC_COLOUR)) return;
        focus(m, c->r[14]);
        return leave(c, 16);
    }
    if (entry == vs::F_0607BA42) {
        if (!arc_burst(c, m, ARCS_44, ARC_AFTER_SINE)) return;
        focus(m, c->r[14]);
        return leave(c, 16);
    }
    push_saves(c, vs::SAVES_0607D16C);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    wr16(c->r[14] + obj::LIFE, rd16(c->r[14] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 0) {
        wr16(c->r[14] + obj::STATE, 2);
        return leave(c, 16);
    }
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[14] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607B9B6u));
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) - c->r[0]);
        return leave(c, 16);
    }
    wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) + rd16(c->r[14] + 158));
    c->r[8] = k0::F_06012336;
    c->r[9] = k0::F_06009764;
    c->r[10] = k0::F_06009772;
    if (!arc_burst(c, m, ARCS_44)) return;
    focus(m, c->r[14]);
    leave(c, 16);
}
