// The character's held-button attack: motion mode 28 while button 0x0004 stays held places, on every
// frame of animation step 0, two objects and two rows of effects in front of the actor and grows the
// accumulator +156 by 2; on release (or at the animation's end) +148 = +156 + 64 and, by the choice
// +152, action 160 in mode 29 or 30. Modes 29 and 30 play the release out: at step 1's first tick a large
// object and six particles thrown up and sideways (sound 40), at its tick 16 a child task in front at a
// distance set by +148 (sound 32); at the animation's end standing.
//
// Frames: mode 28 R14, R13, R12, R11, R10, R9, PR, MACL and a word (the sine in its upper half); modes 29
// and 30 R14 to R8, PR, MACL and a word (the particle counter). R14 = the actor, R13 = the object
// request (the child in the child's steps); mode 28 keeps the first point in R11 (X) and R10 (height).
// The return points of the calls are chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609AFD8: R14 popped, return (mode 29's ordinary end).
SH2_SAME(0x0609AFD8, vs_06092A9C)

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST, ROW = game::EFFECT_REQUEST;

int32_t scale_of(uint32_t a) {
    return (int32_t)rds16(a + act::SCALE);
}
int32_t sign_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}

const sh2_saves &S28 = st251::SAVES_0609AA72;
void leave_28(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S28);
    RTS(c);
}
void jump_28(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    c->r[15] += 4;
    pop_saves(c, S28);
    GJUMP(c, to);
}

// The row of effects from (x0, h0) to (x1, h1) at the actor's depth, kind 0x18A2.
void row_points(sh2_ctx *c, uint32_t x0, uint32_t h0, uint32_t x1, uint32_t h1) {
    const uint32_t z = rd32(c->r[14] + act::DEPTH);
    wr32(c->r[12] + 0, x0);
    wr32(c->r[12] + 4, h0);
    wr32(c->r[12] + 8, z);
    wr32(c->r[12] + 12, x1);
    wr32(c->r[12] + 16, h1);
    wr32(c->r[12] + 20, z);
    wr16(c->r[12] + 26, 4);
    wr16(c->r[12] + 24, 0x18A2);
}
uint32_t spread(uint32_t q) {
    return (uint32_t)((int32_t)rds16(q + 42)) << 12;
}

}  // namespace

// 0609AA72: mode 28 of actor R4. 0609AC00: the second object, R0 = 52, R3 = 9, R10 = the first point's
// height, R11 = its X, R13 = the object request, R14 = the actor; 0609AC66: the first row's second pass,
// R9 = the row routine, R12 = the row request (kind 0x18A4), the frame pushed.
SH2_INNER(st251_held_attack, st251::F_0609AA72, 0x0609AC00u, 0x0609AC66u)
void st251_held_attack(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == 0x0609AC00u) goto second;
    if (entry == 0x0609AC66u) goto row_again;
    push_saves(c, S28);
    r[15] -= 4;
    r[14] = r[4];
    if (rd8(r[14] + act::ANIM_END) == 1 || !(rd16(r[14] + act::HELD) & 0x0004u)) {
        // The release.
        wr32(r[14] + act::AX, rd32(r[14] + act::MOTION_WORD) + 64u);
        if (rd32(r[14] + act::AHEIGHT) == 0) return jump_28(c, st251::F_0609A320);
        if (rd32(r[14] + act::AHEIGHT) == 1) return jump_28(c, st251::F_0609A342);
    }
    if (rd8(r[14] + act::FRAME) != 0) return leave_28(c);
    r[13] = REQ;
    r[11] = rd32(r[14] + act::X) - (uint32_t)(scale_of(r[14]) * sign_of(r[14]) * 0x2600);
    wr32(r[13] + 4, r[11]);
    r[10] = rd32(r[14] + act::HEIGHT) - (uint32_t)(scale_of(r[14]) * 0x2800);
    wr32(r[13] + 8, r[10]);
    wr32(r[13] + 12, rd32(r[14] + act::DEPTH));
    r[12] = 256;
    GDIVIDE(c, rd32(r[14] + act::MOTION_WORD) * (uint32_t)scale_of(r[14]), r[12], 0x0609AAFAu);
    wr16(r[13] + 42, r[0]);
    wr8(r[13] + 52, 11);
    wr8(r[13] + 54, 0);
    wr16(r[13] + 50, 0x18A0);
    wr8(r[13] + 55, rd8(r[14] + act::FACING));
    wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS) - 1u);
    GCALL_ARGS(c, game::F_060780CA, 0x0609AB24u, r[13]);
    // The second object at a random angle from the first point.
    GRANDOM(c, 0x0609AB2Au);
    GABS(c, r[0] & 0x3FFu, 0x0609AB34u);
    r[9] = r[0];
    GCALL_ARGS(c, k0::F_06009764, 0x0609AB3Cu, r[9]);
    wr16(r[15], r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609AB46u, r[9]);
    r[5] = r[0];
    GDIVIDE(c, rd32(r[14] + act::MOTION_WORD) * (uint32_t)scale_of(r[14]), 256u, 0x0609AB5Au);
    wr16(r[13] + 42, r[0]);
    GDIVIDE(c, (uint32_t)(int32_t)rds16(r[15]), 512u, 0x0609AB6Au);
    wr32(r[13] + 4, r[11] + (uint32_t)((int32_t)rds16(r[13] + 42) * (int32_t)r[0] * 256));
    GDIVIDE(c, (uint32_t)(int32_t)(int16_t)r[5], 512u, 0x0609AB8Cu);
    wr32(r[13] + 8, r[10] - (uint32_t)((int32_t)rds16(r[13] + 42) * (int32_t)r[0] * 256));
    wr32(r[13] + 12, rd32(r[14] + act::DEPTH));
    r[3] = 9, r[0] = 52;
second:
    wr8(r[13] + r[0], r[3]);
    wr8(r[13] + 54, 0);
    wr16(r[13] + 50, 0x18A0);
    wr8(r[13] + 55, rd8(r[14] + act::FACING));
    wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060780CA, 0x0609AC2Cu, r[13]);
    // The two rows through the first point, each twice.
    r[12] = ROW, r[9] = game::F_0606F9C2;
    row_points(c, r[11] + spread(r[13]), r[10], r[11] - spread(r[13]), r[10]);
    GCALL_ARGS(c, r[9], 0x0609AC5Eu, r[12]);
    wr16(r[12] + 24, 0x18A4);
row_again:
    GCALL_ARGS(c, r[9], 0x0609AC6Au, r[12]);
    row_points(c, r[11], r[10] - spread(r[13]), r[11], r[10] + spread(r[13]));
    GCALL_ARGS(c, r[9], 0x0609ACA6u, r[12]);
    wr16(r[12] + 24, 0x18A4);
    GCALL_ARGS(c, r[9], 0x0609ACB2u, r[12]);
    wr32(r[14] + act::MOTION_WORD, rd32(r[14] + act::MOTION_WORD) + 2u);
    leave_28(c);
}

namespace {

const sh2_saves &S29 = st251::SAVES_0609AD06;
constexpr sh2_saves S29_BELOW_R14{13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // all but the first push

// What modes 29 and 30 state differently, and the base of the return points chosen in each.
struct release_mode {
    bool thirty;
    uint32_t look, handler;
    uint16_t angle;
    uint32_t base;
};
constexpr release_mode MODE_29{false, 0x1850, game::F_0607D306, 64, 0x0609AD06u};
constexpr release_mode MODE_30{true, 0x1840, game::F_0607DBEE, 32, 0x0609AFDCu};

enum release_from { R_HEAD, R_PUSHED_R14, R_LARGE, R_PARTICLES, R_LOOP };

// The frame popped for an end: mode 29 pops R14 last through its common end.
void release_end(sh2_ctx *c, const release_mode &m) {
    c->r[15] += 4;
    if (m.thirty) {
        pop_saves(c, S29);
        RTS(c);
        return;
    }
    pop_saves(c, S29_BELOW_R14);
    vs_06092A9C(c);
}
void release_jump(sh2_ctx *c, uint32_t to) {
    c->r[15] += 4;
    pop_saves(c, S29);
    GJUMP(c, to);
}

// The burst and the child (see above), from `at`. Only as the last statement of an entry.
void release(sh2_ctx *c, const release_mode &m, release_from at) {
    uint32_t *r = c->r;
    int k = 0;  // the particle of the pass
    switch (at) {
    case R_LARGE: goto large;
    case R_PARTICLES: goto particles;
    case R_LOOP: goto store_32;
    default: break;
    }
    if (at == R_HEAD) {
        push_saves(c, S29);
        r[14] = r[4];
        r[0] = act::ANIM_END;
    } else {
        push_saves(c, S29, 1);  // R14 pushed by mode 29's first step
    }
    r[15] -= 4;
    if (rd8(r[14] + r[0]) == 1) {
        r[4] = r[14];
        return release_jump(c, game::F_0606AA00);
    }
    if (rd8(r[14] + act::FRAME) != 1 || rd16(r[14] + act::FRAME_TIMER) != 0) goto child_test;
large:
    r[13] = REQ;
    {
        const uint32_t a = r[14];
        const int32_t s = scale_of(a);
        wr32(r[13] + 4, rd32(a + act::X) - (uint32_t)(s * sign_of(a) * 0x3E00));
        wr32(r[13] + 8, rd32(a + act::HEIGHT) - (uint32_t)(s * 0x4600));
        wr32(r[13] + 12, rd32(a + act::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(r[13] + off, 0);
        wr16(r[13] + 42, (uint32_t)s);
        wr8(r[13] + 52, 17);
        wr8(r[13] + 54, 0);
        wr16(r[13] + 50, m.look);
        wr8(r[13] + 55, rd8(a + act::FACING));
        wr16(r[13] + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    }
    r[8] = game::F_06077FFC;
    GCALL_ARGS(c, r[8], m.base + 0xA6u, r[13]);
    r[0] = 52, r[3] = 22, r[9] = 255;
particles:
    r[10] = 384, r[11] = 0xFFFFFF40u, r[12] = k0::F_06012336;
    wr8(r[13] + r[0], r[3]);
    wr8(r[13] + 54, 1);
    wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS) + 1u);
    wr32(r[15], 6);
pass:
    k = 0;
particle:
    GCALL(c, r[12], m.base + 0x120u + 0x30u * (uint32_t)k);
    GBINARY(c, k0::F_0601B86C, r[0], r[10], m.base + 0x128u + 0x30u * (uint32_t)k);
    wr32(r[13] + 16, (r[0] + r[11]) * (uint32_t)scale_of(r[14]));
    GCALL(c, r[12], m.base + 0x134u + 0x30u * (uint32_t)k);
    wr32(r[13] + 20, 0u - (r[0] & r[9]) * (uint32_t)scale_of(r[14]));
    r[2] = (uint32_t)scale_of(r[14]) * 16u, r[4] = r[13];
store_32:
    wr32(r[13] + 32, r[2]);
    GCALL_ARGS(c, r[8], m.base + 0x148u + 0x30u * (uint32_t)k, r[13]);
    wr32(r[15], rd32(r[15]) - 1u);
    if (++k < 3) goto particle;
    if (rd32(r[15]) != 0) goto pass;
    GCALL_ARGS(c, k0::F_060082B4, m.base + 0x1E0u, 40u);
child_test:
    if (rd8(r[14] + act::FRAME) != 1 || rd16(r[14] + act::FRAME_TIMER) != 16) return release_end(c, m);
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, m.handler, m.base + 0x200u, m.base + 0x20Cu);
    r[13] = r[0];
    if (r[13] == 0) return release_end(c, m);
    GCALL_ARGS(c, game::F_0606CCFC, m.base + 0x218u, r[13]);
    GCALL_ARGS(c, game::F_0606CD04, m.base + 0x220u, r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, m.base + 0x228u, r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, m.base + 0x230u, r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, m.base + 0x238u, r[13] + 196);
    {
        const uint32_t a = r[14], o = r[13];
        wr16(o + obj::COLOUR, m.look);
        wr32(
            o + obj::X,
            rd32(a + act::X) -
                ((uint32_t)sign_of(a) * rd32(a + act::AX) * (uint32_t)(int32_t)rds16(a + act::SCALE_X) << 8));
        wr32(o + obj::HEIGHT, 0);
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        if (m.thirty) {
            wr32(o + obj::VX, 0x40000);
            wr32(o + obj::ADEPTH, 0);
            wr32(o + obj::AHEIGHT, 0);
            wr32(o + obj::AX, 0);
            wr32(o + obj::VDEPTH, 0);
            wr32(o + obj::VHEIGHT, 0);
        }
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
        wr16(o + 180, m.angle);
        wr16(o + 176, 0);
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + 8, a);
    }
    GCALL_ARGS(c, game::F_0606F434, m.base + 0x2A0u, r[14], r[13]);
    r[4] = 32;
    release_jump(c, k0::F_060082B4);
}

}  // namespace

// 0609AD06: mode 29 (R14 pushed, R14 = R4, R0 = 88); 0609AD0C: on from there (R0 = 88, R14 = the actor,
// R14 pushed); 0609AD60: the burst's large object with the whole frame pushed (R14 = the actor).
SH2_ENTRY void st251_0609AD06(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
    release(c, MODE_29, R_PUSHED_R14);
}
SH2_ENTRY void st251_0609AD0C(sh2_ctx *c) {
    release(c, MODE_29, R_PUSHED_R14);
}
SH2_ENTRY void st251_0609AD60(sh2_ctx *c) {
    release(c, MODE_29, R_LARGE);
}
// 0609AFDC: mode 30; 0609B0E4: its particles (R0 = 52, R3 = 22, R9 = 255, R8 = the spawner, R13 = the
// request, R14 = the actor, the frame pushed); 0609B138: the first particle of a pass at its +32 store
// (R2 = the scale x 16, R4 = R13 = the request, R8 to R12 and the counter as the loop keeps them).
SH2_ENTRY void st251_0609AFDC(sh2_ctx *c) {
    release(c, MODE_30, R_HEAD);
}
SH2_ENTRY void st251_0609B0E4(sh2_ctx *c) {
    release(c, MODE_30, R_PARTICLES);
}
SH2_ENTRY void st251_0609B138(sh2_ctx *c) {
    release(c, MODE_30, R_LOOP);
}
