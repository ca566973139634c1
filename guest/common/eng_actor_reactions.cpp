// Hit reactions of the actor engine: the light reactions (a flinch with a push braked by the X
// acceleration, or the push taken while guarding) and the knock-back reactions, whose launch speeds come
// from the hit strength +276 and the accelerations of the actor's weight.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

enum push : uint8_t { P_NONE, P_BACK, P_FORWARD };
struct light {
    uint32_t entry;
    uint8_t action, mode, crouch;
    push dir;
    bool guarded;  // contact word +228 = -1
};
const light L_0606C264{vs::F_0606C264, 96, 7, 0, P_BACK, false};
const light L_0606C38E{vs::F_0606C38E, 97, 7, 0, P_FORWARD, false};
const light L_0606C346{vs::F_0606C346, 97, 7, 0, P_BACK, false};
const light L_0606C2D4{vs::F_0606C2D4, 96, 7, 0, P_FORWARD, false};
const light L_0606C418{vs::F_0606C418, 98, 7, 1, P_BACK, false};
const light L_0606C462{vs::F_0606C462, 98, 7, 1, P_FORWARD, false};
const light L_0606C31A{vs::F_0606C31A, 96, 7, 0, P_NONE, false};
const light L_0606C3D4{vs::F_0606C3D4, 97, 7, 0, P_NONE, false};
const light L_0606C4AA{vs::F_0606C4AA, 109, 8, 0, P_BACK, true};
const light L_0606C4F8{vs::F_0606C4F8, 108, 8, 0, P_BACK, true};
const light L_0606C55C{vs::F_0606C55C, 110, 8, 1, P_BACK, true};

// The light reaction of row r on actor R4: reset, clear, carried speed 0, the action, then a push of
// strength / 2 whole units per frame braked by 0xA000. `pushed`: the saves already on the stack.
void light_reaction(sh2_ctx *c, const sh2_reloc *m, const light &r, int pushed = 0) {
    push_saves(c, vs::SAVES_0606C264, pushed);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, r.entry + 8));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, r.entry + 14));
    c->r[2] = 0;
    wr32(c->r[14] + act::CARRY, c->r[2]);
    if (r.guarded) {
        c->r[2] = 0xFFFFFFFFu;
        wr32(c->r[14] + act::CONTACT, c->r[2]);
    }
    wr8(c->r[14] + act::ACTION, r.action);
    c->r[0] = 263;
    wr8(c->r[14] + c->r[0], r.mode);
    wr8(c->r[14] + c->r[0] + 9, r.crouch);
    if (r.dir != P_NONE) {
        c->r[3] = (rd8(c->r[14] + act::STRENGTH) >> 1) << 16;
        c->r[2] = 0xA000;
        if (r.dir == P_BACK)
            c->r[3] = 0u - c->r[3];
        else
            c->r[2] = 0u - c->r[2];
        wr32(c->r[14] + act::VX, c->r[3]);
        wr32(c->r[14] + act::AX, c->r[2]);
    }
    pop_saves(c, vs::SAVES_0606C264);
    RTS(c);
}

}  // namespace

// 0606C296 (inside the frame, R14 = the actor, R0 = 136): the backward push -(((R2 + R3 + T) >> 1)
// << 16) and its brake.
SH2_BODY(eng_0606C264, vs::F_0606C264, vs::F_0606C296)
void eng_0606C264(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606C296) {
        c->r[3] = shar(c->r[2] + c->r[3] + c->t, 1) << 16;
        wr32(c->r[14] + c->r[0], 0u - c->r[3]);
        c->r[2] = 0xA000;
        wr32(c->r[14] + c->r[0] + 12, c->r[2]);
        pop_saves(c, vs::SAVES_0606C264);
        RTS(c);
    }
    light_reaction(c, m, L_0606C264);
}
SH2_BODY(eng_0606C38E, vs::F_0606C38E)
void eng_0606C38E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C38E);
}
SH2_BODY(eng_0606C346, vs::F_0606C346)
void eng_0606C346(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C346);
}
SH2_BODY(eng_0606C2D4, vs::F_0606C2D4)
void eng_0606C2D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C2D4);
}
SH2_BODY(eng_0606C418, vs::F_0606C418)
void eng_0606C418(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C418);
}
SH2_BODY(eng_0606C462, vs::F_0606C462)
void eng_0606C462(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C462);
}
// 0606C336 (inside the frame, R14 = the actor, R0 = 86): the action R3, the mode R2, the stance R4.
SH2_BODY(eng_0606C31A, vs::F_0606C31A, vs::F_0606C336)
void eng_0606C31A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606C336) {
        wr8(c->r[14] + c->r[0], c->r[3]);
        wr8(c->r[14] + act::MOTION, c->r[2]);
        wr8(c->r[14] + act::CROUCH, c->r[4]);
        pop_saves(c, vs::SAVES_0606C264);
        RTS(c);
    }
    light_reaction(c, m, L_0606C31A);
}
SH2_BODY(eng_0606C3D4, vs::F_0606C3D4)
void eng_0606C3D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C3D4);
}
// Kinds 64 to 66 inside their frames (R14 = the actor, PR and R14 saved): 0606C4EC (the leaf vs_0606C4EC)
// stores the X speed R3 at R14 + R0 (R0 = 136) and the brake R2 12 bytes on; 0606C528 halves the strength at
// R14 + R0 (R0 = 276) into the backward push; 0606C55E is kind 66 with R14 pushed; 0606C582 stores the mode
// R2 at R14 + R0 (R0 = 263), the posture flag 1 and the backward push. 0606C4DC: the backward push of the
// strength in R3's low byte with R2 = 0, and its brake.
SH2_BODY(eng_0606C4AA, vs::F_0606C4AA, vs::F_0606C4DC)
void eng_0606C4AA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606C4DC) {
        c->r[3] &= 0xFFu;
        c->r[3] = shar(c->r[2] + c->r[3] + (c->r[2] > c->r[3] ? 1u : 0u), 1) << 16;
        wr32(c->r[14] + act::VX, 0u - c->r[3]);
        c->r[2] = 0xA000;
        wr32(c->r[14] + act::AX, c->r[2]);
        pop_saves(c, vs::SAVES_0606C264);
        RTS(c);
    }
    light_reaction(c, m, L_0606C4AA);
}
SH2_BODY(eng_0606C4F8, vs::F_0606C4F8, vs::F_0606C528)
void eng_0606C4F8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606C528) {
        c->r[3] = rd8(c->r[14] + c->r[0]) >> 1;
        c->r[0] = act::VX;
        c->r[2] = 0xA000;
        c->r[3] = 0u - (c->r[3] << 16);
        wr32(c->r[14] + c->r[0], c->r[3]);
        c->r[0] = act::AX;
        wr32(c->r[14] + c->r[0], c->r[2]);
        pop_saves(c, vs::SAVES_0606C264);
        RTS(c);
    }
    light_reaction(c, m, L_0606C4F8);
}
SH2_BODY(eng_0606C55C, vs::F_0606C55C, vs::F_0606C55E, vs::F_0606C582)
void eng_0606C55C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606C582) {
        c->r[3] = 1;
        wr8(c->r[14] + c->r[0], c->r[2]);
        c->r[0] = act::CROUCH;
        wr8(c->r[14] + c->r[0], c->r[3]);
        c->r[0] = act::STRENGTH;
        c->r[2] = 0u - ((rd8(c->r[14] + c->r[0]) >> 1) << 16);
        c->r[0] = act::VX;
        c->r[3] = 0xA000;
        wr32(c->r[14] + c->r[0], c->r[2]);
        c->r[0] = act::AX;
        wr32(c->r[14] + c->r[0], c->r[3]);
        pop_saves(c, vs::SAVES_0606C264);
        RTS(c);
    }
    light_reaction(c, m, L_0606C55C, entry == vs::F_0606C55E ? 1 : 0);
}

// 0606C5AC (canonical): the knock-back accelerations of actor R4 from the weight w of its parameter
// block: +148 = 0x300000 / (w + 128), +152 = 0x480000 / (w + 128) (kernel divide, toward zero). Saves
// PR only; leaves R0 = the value at +152, R1 = R4 + 152, R3 = the divide, R5 = 128.
SH2_BODY(eng_0606C5AC, vs::F_0606C5AC)
void eng_0606C5AC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0606C5AC);
    c->r[5] = 128;
    c->r[3] = k0::F_0601B6A0;
    c->r[1] = 0x300000;
    c->r[0] = rd32(rd32(c->r[4] + act::PARAMS) + 32) + c->r[5];
    GCALL(c, c->r[3], img(m, 0x0606C5C2u));
    c->r[1] = c->r[4] + act::AX;
    wr32(c->r[1], c->r[0]);
    c->r[1] = 0x480000;
    c->r[0] = rd32(rd32(c->r[4] + act::PARAMS) + 32) + c->r[5];
    GCALL(c, c->r[3], img(m, 0x0606C5D4u));
    c->r[1] = c->r[4] + act::AHEIGHT;
    wr32(c->r[1], c->r[0]);
    pop_saves(c, vs::SAVES_0606C5AC);
    RTS(c);
}

namespace {

enum knock_flags : uint16_t {
    K_CAPTURE = 1,     // the forward speed carried first (before the resets)
    K_POINTS = 2,      // only while points A +242 is not negative
    K_RESET_ONLY = 4,  // the action reset alone: the flight goes on
    K_TIMER = 8,       // mode timer +180 = 0 with the plain writes
    K_CARRY0 = 16,     // carried speed +212 = 0 with the plain writes
};
// The fixed reactions: their action, mode and plain writes, the fixed launch (0: not written).
struct knock {
    uint32_t entry;
    uint8_t action, mode;
    uint16_t flags;
    uint32_t vx, vy, set152;
};
const knock K_0606C87E{vs::F_0606C87E, 99, 9, K_TIMER | K_CARRY0, 0xFFFE0000u, 0xFFFC0000u, 0x6000};
const knock K_0606C8E0{vs::F_0606C8E0, 99, 9, K_TIMER | K_CARRY0, 0x00020000u, 0xFFFC0000u, 0x6000};
const knock K_0606CD7A{vs::F_0606CD7A, 115, 12, K_CAPTURE, 0, 0, 0x3800};
const knock K_0606D020{vs::F_0606D020, 115, 2, K_POINTS | K_CARRY0, 0, 0, 0};
const knock K_0606D052{vs::F_0606D052, 116, 13, K_POINTS | K_CARRY0, 0, 0, 0};
const knock K_0606C85E{vs::F_0606C85E, 105, 9, K_RESET_ONLY, 0, 0, 0};

// The fixed reaction of row k on actor R4.
void knock_back(sh2_ctx *c, const sh2_reloc *m, const knock &k) {
    uint32_t ret = k.entry + 8;
    push_saves(c, vs::SAVES_0606C264);
    c->r[14] = c->r[4];
    if (k.flags & K_CAPTURE) {
        GCALL(c, img(m, vs::F_0606D726), img(m, ret));
        ret += 6;
    }
    if ((k.flags & K_POINTS) && (int32_t)rds16(c->r[14] + act::POINTS) < 0) {
        pop_saves(c, vs::SAVES_0606C264);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, ret));
    ret += 6;
    if (!(k.flags & K_RESET_ONLY)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, ret));
        ret += 6;
    }
    c->r[2] = 0;
    if (k.flags & K_TIMER) wr16(c->r[14] + act::MODE_TIMER, c->r[2]);
    if (k.flags & K_CARRY0) wr32(c->r[14] + act::CARRY, c->r[2]);
    if (k.vx) wr32(c->r[14] + act::VX, k.vx);
    if (k.vy) wr32(c->r[14] + act::VHEIGHT, k.vy);
    if (k.set152) wr32(c->r[14] + act::AHEIGHT, k.set152);
    wr8(c->r[14] + act::ACTION, k.action);
    c->r[0] = 263;
    wr8(c->r[14] + c->r[0], k.mode);
    wr8(c->r[14] + c->r[0] + 9, 0);
    pop_saves(c, vs::SAVES_0606C264);
    RTS(c);
}

}  // namespace

// 0606C8B4, its last store inside the frame, is the leaf vs_0606C8B4.
SH2_BODY(eng_0606C87E, vs::F_0606C87E)
void eng_0606C87E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606C87E);
}
SH2_BODY(eng_0606C8E0, vs::F_0606C8E0)
void eng_0606C8E0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606C8E0);
}
SH2_BODY(eng_0606CD7A, vs::F_0606CD7A)
void eng_0606CD7A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606CD7A);
}
// 0606D044, the shared tail inside the frame (byte +272 = R4 and long +212 = R4), is the leaf vs_0606D044.
SH2_BODY(eng_0606D020, vs::F_0606D020)
void eng_0606D020(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606D020);
}
SH2_BODY(eng_0606D052, vs::F_0606D052)
void eng_0606D052(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606D052);
}
SH2_BODY(eng_0606C85E, vs::F_0606C85E)
void eng_0606C85E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606C85E);
}

namespace {

// The knock-back reactions with the kernel divide (kinds 8, 9, 12, 13, 20 to 23 and 67): R14 = the
// actor, R13 = 0 (kind 67 keeps no R13 and takes its zeros from R4 = 0), R3 = the divide, R4 to R6 =
// the divisors (the x divisor Dx an immediate; Ex, the 64 and Dy from the registers named below; Ey
// from Ex's register). Every launch speed is ((S / D) / E) x (acceleration / 64), S = strength << 16.
enum divide_group : uint8_t { G_PLAIN, G_TUMBLE, G_67 };  // kinds 8-13, 20-23, 67
struct divide_knock {
    uint32_t entry;
    uint8_t group, action, mode;
    bool forward;                     // +136 positive, +148 negated
    uint8_t dx;                       // the x step's first divisor
    uint32_t r4, r5, r6;              // the divisors loaded after the accelerations (kind 67: no R6)
    uint8_t ex_reg, x64_reg, dy_reg;  // dy_reg 0: the immediate 6
    const uint8_t *ret;  // return points past the entry: the two resets, the accelerations, six divides
};
// The return points of each routine's calls, past its entry.
const uint8_t RETS_PLAIN[9] = {0x0E, 0x16, 0x2C, 0x3A, 0x46, 0x56, 0x68, 0x74, 0x84};
const uint8_t RETS_0606CA00[9] = {0x0E, 0x16, 0x2C, 0x3A, 0x46, 0x50, 0x5C, 0x64, 0x70};
const uint8_t RETS_0606CB84[9] = {0x0E, 0x16, 0x2C, 0x3A, 0x46, 0x50, 0x5C, 0x6A, 0x7C};
const uint8_t RETS_0606CCD8[9] = {0x0E, 0x16, 0x2A, 0x3A, 0x46, 0x56, 0x6A, 0x74, 0x7E};
const uint8_t RETS_0606C5DE[9] = {0x0C, 0x12, 0x34, 0x46, 0x52, 0x5E, 0x6A, 0x76, 0x84};
const divide_knock D_0606C6AC{vs::F_0606C6AC, G_PLAIN, 100, 9, false, 6, 6, 256, 64, 5, 6, 4, RETS_PLAIN};
const divide_knock D_0606C794{vs::F_0606C794, G_PLAIN, 100, 9, true, 6, 64, 256, 6, 5, 4, 6, RETS_PLAIN};
const divide_knock D_0606C91E{vs::F_0606C91E, G_PLAIN, 111, 9, false, 3, 3, 256, 64, 5, 6, 4, RETS_PLAIN};
const divide_knock D_0606CA00{vs::F_0606CA00, G_PLAIN, 111, 9, true, 3, 64, 256, 3, 5, 4, 6, RETS_0606CA00};
const divide_knock D_0606CAE8{vs::F_0606CAE8, G_TUMBLE, 111, 10, false, 4, 256, 4, 64, 4, 6, 5, RETS_PLAIN};
const divide_knock D_0606CB84{vs::F_0606CB84, G_TUMBLE, 111, 10, true, 4, 256, 4, 64, 4, 6, 5, RETS_0606CB84};
const divide_knock D_0606CC3C{vs::F_0606CC3C, G_TUMBLE, 111, 11, false, 6, 256, 6, 64, 4, 6, 5, RETS_PLAIN};
const divide_knock D_0606CCD8{vs::F_0606CCD8, G_TUMBLE, 111, 11, true, 6, 256, 6, 64, 4, 6, 5, RETS_0606CCD8};
const divide_knock D_0606C5DE{vs::F_0606C5DE, G_67, 117, 9, false, 3, 256, 64, 0, 4, 5, 0, RETS_0606C5DE};

// Where an entry starts in the routine.
enum divide_from : uint8_t {
    F_HEAD,
    F_AFTER_RESETS,   // step 3 (kind 67)
    F_FLAG_272,       // the posture flag store with R0 = 272, then the accelerations (kind 23)
    F_DIVISORS,       // the divisors, without the accelerations (kind 67)
    F_DIVISORS_REST,  // R5, R3, R4 (kind 23, R6 already 64)
    F_SPEEDS,         // both speeds, the divisors R4 to R6 loaded (kind 22)
    F_KX,             // R2 = R0 as kx (kind 67)
    F_Y_S,            // the y step from R1 = byte [R14 + R0] << 16 (kind 23, R0 = 276)
    F_Y_DY,           // the y step with R1 = S (kind 8)
    F_KY,             // R2 = R0 as ky (kinds 13, 21)
    F_Y_STORE,        // +140 = -MACL (kinds 23, 67)
    F_PREV_R4,        // the previous action's test with R4 = that action (kind 9)
    F_PREV_NOT_101,   // the previous action R0 past its test for 101 (kind 13)
    F_TUMBLE_STORES,  // R13 at R14 + R0 (R0 = 212), action R3, mode R2, stance R13, then on (kind 21)
    F_PUSHED_3,       // the whole routine with R14, R13 and PR already pushed (kind 12)
};

void divide_knock_back(sh2_ctx *c, const sh2_reloc *m, const divide_knock &k, int from) {
    const sh2_saves &saves = k.group == G_67 ? vs::SAVES_0606C5DE : vs::SAVES_0606C6AC;
    auto ret = [&](int i) { return img(m, k.entry + k.ret[i]); };
    switch (from) {
    case F_AFTER_RESETS: goto after_resets;
    case F_FLAG_272: goto flag_272;
    case F_DIVISORS: goto divisors;
    case F_DIVISORS_REST: goto divisors_rest;
    case F_SPEEDS:
        // R3 is the kernel divide there: 0606C5AC leaves it so and the divisors' step loads it.
        c->r[3] = k0::F_0601B6A0;
        goto speeds;
    case F_KX: goto kx;
    case F_Y_S: goto y_s;
    case F_Y_DY: goto y_dy;
    case F_KY: goto ky;
    case F_Y_STORE: goto y_store;
    case F_PREV_R4: c->r[0] = c->r[4] & 0xFFu; goto previous;
    case F_PREV_NOT_101: c->r[0] &= 0xFFu; goto previous_112;
    case F_TUMBLE_STORES:
        wr32(c->r[14] + c->r[0], c->r[13]);
        wr8(c->r[14] + act::ACTION, c->r[3]);
        wr8(c->r[14] + act::MOTION, c->r[2]);
        wr8(c->r[14] + act::CROUCH, c->r[13]);
        goto accelerations;
    case F_PUSHED_3: push_saves(c, saves, 3); goto pushed;
    default: break;
    }
    push_saves(c, saves);
pushed:
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606D6E8), ret(0));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), ret(1));
after_resets:
    if (k.group == G_67) {
        c->r[4] = 0;
        wr16(c->r[14] + act::MODE_TIMER, c->r[4]);
        wr32(c->r[14] + act::CARRY, c->r[4]);
        wr32(c->r[14] + act::CONTACT, 0xFFFFFFFFu);
        wr8(c->r[14] + act::ACTION, k.action);
        wr8(c->r[14] + act::MOTION, k.mode);
        wr8(c->r[14] + act::CROUCH, c->r[4]);
    } else if (k.group == G_PLAIN) {
        c->r[13] = 0;
        wr16(c->r[14] + act::MODE_TIMER, c->r[13]);
        wr32(c->r[14] + act::CARRY, c->r[13]);
    } else {
        c->r[13] = 0;
        wr32(c->r[14] + act::CARRY, c->r[13]);
        wr8(c->r[14] + act::ACTION, k.action);
        wr8(c->r[14] + act::MOTION, k.mode);
        c->r[0] = act::CROUCH;
    flag_272:
        wr8(c->r[14] + c->r[0], c->r[13]);
    }
accelerations:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606C5AC), ret(2));
divisors:
    if (k.group != G_67) c->r[6] = k.r6;
divisors_rest:
    c->r[5] = k.r5;
    c->r[3] = k0::F_0601B6A0;
    c->r[4] = k.r4;
speeds:
    // x: kx = (S / Dx) / Ex, a = +148 / 64
    c->r[1] = rd8(c->r[14] + act::STRENGTH) << 16;
    c->r[0] = k.dx;
    GCALL(c, c->r[3], ret(3));
    c->r[1] = c->r[0];
    c->r[0] = c->r[k.ex_reg];
    GCALL(c, c->r[3], ret(4));
kx:
    c->r[2] = c->r[0];
    c->r[1] = rd32(c->r[14] + act::AX);
    c->r[0] = c->r[k.x64_reg];
    GCALL(c, c->r[3], ret(5));
    c->macl = c->r[0] * c->r[2];
    wr32(c->r[14] + act::VX, k.forward ? c->macl : 0u - c->macl);
    c->r[0] = act::STRENGTH;
y_s:
    c->r[1] = rd8(c->r[14] + c->r[0]) << 16;
y_dy:
    // y: ky = (S / Dy) / Ey, c = +152 / 64
    c->r[0] = k.dy_reg ? c->r[k.dy_reg] : 6;
    GCALL(c, c->r[3], ret(6));
    c->r[1] = c->r[0];
    c->r[0] = c->r[k.ex_reg];
    GCALL(c, c->r[3], ret(7));
ky:
    c->r[2] = c->r[0];
    c->r[1] = rd32(c->r[14] + act::AHEIGHT);
    c->r[0] = c->r[k.x64_reg];
    GCALL(c, c->r[3], ret(8));
    c->macl = c->r[0] * c->r[2];
y_store:
    wr32(c->r[14] + act::VHEIGHT, 0u - c->macl);
    if (k.forward) wr32(c->r[14] + act::AX, 0u - rd32(c->r[14] + act::AX));
    if (k.group == G_PLAIN) {
        c->r[0] = rd8(c->r[14] + act::ACTION);  // the action before the reaction
    previous:
        if (c->r[0] == 101) goto previous_override;
    previous_112:
        if (c->r[0] == 112) {
        previous_override:
            wr32(c->r[14] + act::VX, k.forward ? 0x00040000u : 0xFFFC0000u);
            wr32(c->r[14] + act::VHEIGHT, 0xFFFC0000u);
            wr32(c->r[14] + act::AX, c->r[13]);
            wr32(c->r[14] + act::AHEIGHT, 0x4000);
        }
        wr8(c->r[14] + act::ACTION, k.action);
        wr8(c->r[14] + act::MOTION, k.mode);
        wr8(c->r[14] + act::CROUCH, c->r[13]);
    } else if (k.group == G_TUMBLE) {
        wr16(c->r[14] + act::MODE_TIMER, c->r[13]);
    }
    pop_saves(c, saves);
    RTS(c);
}

// The knock-back reactions with shifts (kinds 14, 15, 16/17, 18/19): the powers of two divided with
// the negative-dividend adjustment. Kinds 14 and 15 keep no R13 and take their zeros from R4 = 0.
struct shift_knock {
    uint32_t entry;
    uint8_t action;
    bool across;   // kinds 14, 15: an x speed; kinds 16 to 19: only the y speed
    bool forward;  // kind 15: +136 positive, +148 negated; kinds 18/19: +140 positive
};
const shift_knock S_0606CDC0{vs::F_0606CDC0, 102, true, false};
const shift_knock S_0606CE58{vs::F_0606CE58, 113, true, true};
const shift_knock S_0606CF02{vs::F_0606CF02, 103, false, false};
const shift_knock S_0606CF88{vs::F_0606CF88, 104, false, true};

uint32_t shift_down(uint32_t v, unsigned n) {
    if ((int32_t)v < 0) v += (1u << n) - 1;
    return shar(v, n);
}

enum shift_from : uint8_t { S_HEAD, S_PLAIN_WRITES, S_PRODUCT, S_Y_STORE, S_HALVE };

void shift_knock_back(sh2_ctx *c, const sh2_reloc *m, const shift_knock &k, int from) {
    const sh2_saves &saves = k.across ? vs::SAVES_0606C5DE : vs::SAVES_0606C6AC;
    switch (from) {
    case S_PLAIN_WRITES: goto plain_writes;
    case S_PRODUCT: goto product;
    case S_Y_STORE: goto y_store;
    case S_HALVE:  // the last step: the long at R14 + R0 halved toward zero with R2 = 0
        c->r[3] = rd32(c->r[14] + c->r[0]);
        wr32(c->r[14] + c->r[0],
             shar(c->r[2] + c->r[3] + ((int32_t)c->r[2] > (int32_t)c->r[3] ? 1u : 0u), 1));
        pop_saves(c, saves);
        RTS(c);
    default: break;
    }
    push_saves(c, saves);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, k.entry + 0x0Cu));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, k.entry + 0x14u));
    if (k.across) {
        c->r[4] = 0;
        c->r[0] = act::MODE_TIMER;
        wr16(c->r[14] + c->r[0], c->r[4]);
        c->r[3] = k.action;
    plain_writes:
        c->r[2] = 9;
        wr32(c->r[14] + act::CARRY, c->r[4]);
        wr8(c->r[14] + act::ACTION, c->r[3]);
        wr8(c->r[14] + act::MOTION, c->r[2]);
        wr8(c->r[14] + act::CROUCH, c->r[4]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C5AC), img(m, k.entry + 0x2Au));
        // kx = (S / 2) / 256 in two shifts; a = +148 / 64
        c->r[2] = shift_down(rd8(c->r[14] + act::STRENGTH) << 16, 1);
        if ((int32_t)c->r[2] < 0) c->r[2] += 255;
        c->r[2] = shar(c->r[2], 3);
        c->r[1] = rd32(c->r[14] + act::AX);
    product:
        c->macl = shift_down(c->r[1], 6) * shar(c->r[2], 5);
        wr32(c->r[14] + act::VX, k.forward ? c->macl : 0u - c->macl);
        wr32(c->r[14] + act::VHEIGHT, 0u - 8u * rd32(c->r[14] + act::AHEIGHT));
        if (k.forward) wr32(c->r[14] + act::AX, 0u - rd32(c->r[14] + act::AX));
        wr32(c->r[14] + act::AHEIGHT, shift_down(rd32(c->r[14] + act::AHEIGHT), 1));
        pop_saves(c, saves);
        RTS(c);
    }
    c->r[13] = 0;
    wr16(c->r[14] + act::MODE_TIMER, c->r[13]);
    wr32(c->r[14] + act::CARRY, c->r[13]);
    wr8(c->r[14] + act::ACTION, k.action);
    wr8(c->r[14] + act::MOTION, 9);
    wr8(c->r[14] + act::CROUCH, c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606C5AC), img(m, k.entry + 0x2Au));
    // ky = (S / 3) / 256, c = +152 / 64
    c->r[1] = rd8(c->r[14] + act::STRENGTH) << 16;
    c->r[0] = 3;
    GCALL(c, k0::F_0601B6A0, img(m, k.entry + 0x38u));
    c->macl = shift_down(rd32(c->r[14] + act::AHEIGHT), 6) * shift_down(c->r[0], 8);
    c->r[1] = c->r[14] + act::VHEIGHT;
y_store:
    wr32(c->r[1], k.forward ? c->macl : 0u - c->macl);
    wr32(c->r[14] + act::AX, c->r[13]);
    pop_saves(c, saves);
    RTS(c);
}

}  // namespace

// The knock-back reactions, by kind: 8, 9, 12, 13 (with the fixed launch of an actor lying on the
// floor), 20 to 23 (the tumbles), 67, and the shift kinds 14, 15, 16/17, 18/19. Their inner entries
// run the rest of the routine with its registers: 0606C70E the y step of kind 8 (R1 = S, R4 to R6 the
// divisors); 0606CA68 and 0606CBF8 (R0 = ky, the 64 in R4 or R6); 0606CCFC (the posture flag, R0 =
// 272), 0606CD04 (the divisors but R6), 0606CD3A (the y step, R0 = 276) and 0606CD5C (+140 = -MACL) of
// kind 23; 0606C5F0 (after the resets), 0606C612 (the divisors), 0606C62E (R0 = R4 taken as kx) and
// 0606C66E (+140 = -MACL) of kind 67; 0606CE6E (R0 = 180, R3 = the action, R4 = 0) and 0606CEA6 (R1 =
// +148, R2 = kx << 5) of kind 15; 0606CF74 (MACL = the product, R1 = R14 + 140) of kinds 16/17.
SH2_BODY(eng_0606C6AC, vs::F_0606C6AC, vs::F_0606C70E)
void eng_0606C6AC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    divide_knock_back(c, m, D_0606C6AC, entry == vs::F_0606C70E ? F_Y_DY : F_HEAD);
}
// 0606C820: from the previous action's test, R4 = that action.
SH2_BODY(eng_0606C794, vs::F_0606C794, vs::F_0606C820)
void eng_0606C794(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    divide_knock_back(c, m, D_0606C794, entry == vs::F_0606C820 ? F_PREV_R4 : F_HEAD);
}
// 0606C924: past the first three saves (R14, R13, PR), the whole routine.
SH2_BODY(eng_0606C91E, vs::F_0606C91E, vs::F_0606C924)
void eng_0606C91E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    divide_knock_back(c, m, D_0606C91E, entry == vs::F_0606C924 ? F_PUSHED_3 : F_HEAD);
}
// 0606CA96: the previous action R0 past its test for 101.
SH2_BODY(eng_0606CA00, vs::F_0606CA00, vs::F_0606CA68, vs::F_0606CA96)
void eng_0606CA00(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int from = F_HEAD;
    if (entry == vs::F_0606CA68) from = F_KY;
    if (entry == vs::F_0606CA96) from = F_PREV_NOT_101;
    divide_knock_back(c, m, D_0606CA00, from);
}
SH2_BODY(eng_0606CAE8, vs::F_0606CAE8)
void eng_0606CAE8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    divide_knock_back(c, m, D_0606CAE8, F_HEAD);
}
// 0606CB9C: the plain stores from R0 = 212, R2 = the mode, R3 = the action, then the accelerations.
SH2_BODY(eng_0606CB84, vs::F_0606CB84, vs::F_0606CBF8, vs::F_0606CB9C)
void eng_0606CB84(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int from = F_HEAD;
    if (entry == vs::F_0606CBF8) from = F_KY;
    if (entry == vs::F_0606CB9C) from = F_TUMBLE_STORES;
    divide_knock_back(c, m, D_0606CB84, from);
}
// 0606CC6C: both speeds from their start, the divisors R4 = 256, R5 = 6 and R6 = 64 loaded.
SH2_BODY(eng_0606CC3C, vs::F_0606CC3C, vs::F_0606CC6C)
void eng_0606CC3C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    divide_knock_back(c, m, D_0606CC3C, entry == vs::F_0606CC6C ? F_SPEEDS : F_HEAD);
}
SH2_BODY(eng_0606CCD8, vs::F_0606CCD8, vs::F_0606CCFC, vs::F_0606CD04, vs::F_0606CD3A, vs::F_0606CD5C)
void eng_0606CCD8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    divide_knock_back(c, m, D_0606CCD8,
                      entry == vs::F_0606CCFC   ? F_FLAG_272
                      : entry == vs::F_0606CD04 ? F_DIVISORS_REST
                      : entry == vs::F_0606CD3A ? F_Y_S
                      : entry == vs::F_0606CD5C ? F_Y_STORE
                                                : F_HEAD);
}
SH2_BODY(eng_0606C5DE, vs::F_0606C5DE, vs::F_0606C5F0, vs::F_0606C612, vs::F_0606C62E, vs::F_0606C66E)
void eng_0606C5DE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606C62E) c->r[0] = c->r[4];
    divide_knock_back(c, m, D_0606C5DE,
                      entry == vs::F_0606C5F0   ? F_AFTER_RESETS
                      : entry == vs::F_0606C612 ? F_DIVISORS
                      : entry == vs::F_0606C62E ? F_KX
                      : entry == vs::F_0606C66E ? F_Y_STORE
                                                : F_HEAD);
}
SH2_BODY(eng_0606CDC0, vs::F_0606CDC0)
void eng_0606CDC0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    shift_knock_back(c, m, S_0606CDC0, S_HEAD);
}
// 0606CEE4: the last step, the height acceleration at R14 + R0 (R0 = 152) halved with R2 = 0.
SH2_BODY(eng_0606CE58, vs::F_0606CE58, vs::F_0606CE6E, vs::F_0606CEA6, vs::F_0606CEE4)
void eng_0606CE58(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int from = S_HEAD;
    if (entry == vs::F_0606CE6E) from = S_PLAIN_WRITES;
    if (entry == vs::F_0606CEA6) from = S_PRODUCT;
    if (entry == vs::F_0606CEE4) from = S_HALVE;
    shift_knock_back(c, m, S_0606CE58, from);
}
SH2_BODY(eng_0606CF02, vs::F_0606CF02, vs::F_0606CF74)
void eng_0606CF02(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    shift_knock_back(c, m, S_0606CF02, entry == vs::F_0606CF74 ? S_Y_STORE : S_HEAD);
}
SH2_BODY(eng_0606CF88, vs::F_0606CF88)
void eng_0606CF88(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    shift_knock_back(c, m, S_0606CF88, S_HEAD);
}
