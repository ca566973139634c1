// Hit reactions of the actor engine: the light reactions (a flinch with a push braked by the X
// acceleration, or the push taken while guarding) and the knock-back reactions, whose launch speeds come
// from the hit strength +276 and the accelerations of the actor's weight.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

enum push : uint8_t { P_NONE, P_BACK, P_FORWARD };
struct light {
    uint32_t entry;
    uint8_t action, mode, crouch;
    push dir;
    bool guarded;  // contact word +228 = -1
};
const light L_0606C264{eng::F_0606C264, 96, 7, 0, P_BACK, false};
const light L_0606C38E{eng::F_0606C38E, 97, 7, 0, P_FORWARD, false};
const light L_0606C346{eng::F_0606C346, 97, 7, 0, P_BACK, false};
const light L_0606C2D4{eng::F_0606C2D4, 96, 7, 0, P_FORWARD, false};
const light L_0606C418{eng::F_0606C418, 98, 7, 1, P_BACK, false};
const light L_0606C462{eng::F_0606C462, 98, 7, 1, P_FORWARD, false};
const light L_0606C31A{eng::F_0606C31A, 96, 7, 0, P_NONE, false};
const light L_0606C3D4{eng::F_0606C3D4, 97, 7, 0, P_NONE, false};
const light L_0606C4AA{eng::F_0606C4AA, 109, 8, 0, P_BACK, true};
const light L_0606C4F8{eng::F_0606C4F8, 108, 8, 0, P_BACK, true};
const light L_0606C55C{eng::F_0606C55C, 110, 8, 1, P_BACK, true};

// The light reaction of row r on actor R4: reset, clear, carried speed 0, the action, then a push of
// strength / 2 whole units per frame braked by 0xA000.
void light_reaction(sh2_ctx *c, const sh2_reloc *m, const light &r) {
    push_saves(c, eng::SAVES_0606C264);
    c->r[14] = c->r[4];
    GCALL(c, img(m, eng::F_0606D6E8), img(m, r.entry + 8));
    c->r[4] = c->r[14];
    GCALL(c, img(m, eng::F_0606D70A), img(m, r.entry + 14));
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
    pop_saves(c, eng::SAVES_0606C264);
    RTS(c);
}

}  // namespace

SH2_BODY(eng_0606C264, eng::F_0606C264)
void eng_0606C264(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C264);
}
SH2_BODY(eng_0606C38E, eng::F_0606C38E)
void eng_0606C38E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C38E);
}
SH2_BODY(eng_0606C346, eng::F_0606C346)
void eng_0606C346(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C346);
}
SH2_BODY(eng_0606C2D4, eng::F_0606C2D4)
void eng_0606C2D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C2D4);
}
SH2_BODY(eng_0606C418, eng::F_0606C418)
void eng_0606C418(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C418);
}
SH2_BODY(eng_0606C462, eng::F_0606C462)
void eng_0606C462(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C462);
}
SH2_BODY(eng_0606C31A, eng::F_0606C31A)
void eng_0606C31A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C31A);
}
SH2_BODY(eng_0606C3D4, eng::F_0606C3D4)
void eng_0606C3D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C3D4);
}
SH2_BODY(eng_0606C4AA, eng::F_0606C4AA)
void eng_0606C4AA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C4AA);
}
SH2_BODY(eng_0606C4F8, eng::F_0606C4F8)
void eng_0606C4F8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C4F8);
}
SH2_BODY(eng_0606C55C, eng::F_0606C55C)
void eng_0606C55C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    light_reaction(c, m, L_0606C55C);
}

// 0606C5AC (canonical): the knock-back accelerations of actor R4 from the weight w of its parameter
// block: +148 = 0x300000 / (w + 128), +152 = 0x480000 / (w + 128) (kernel divide, toward zero).
SH2_BODY(eng_0606C5AC, eng::F_0606C5AC)
void eng_0606C5AC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, eng::SAVES_0606C5AC);
    c->r[14] = c->r[4];
    c->r[1] = 0x300000;
    c->r[0] = rd32(rd32(c->r[14] + act::PARAMS) + 32) + 128;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0606C5C2u));
    wr32(c->r[14] + act::AX, c->r[0]);
    c->r[1] = 0x480000;
    c->r[0] = rd32(rd32(c->r[14] + act::PARAMS) + 32) + 128;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0606C5D4u));
    wr32(c->r[14] + act::AHEIGHT, c->r[0]);
    pop_saves(c, eng::SAVES_0606C5AC);
    RTS(c);
}

namespace {

enum knock_flags : uint16_t {
    K_CAPTURE = 1,      // the forward speed carried first (before the resets)
    K_POINTS = 2,       // only while points A +242 is not negative
    K_RESET_ONLY = 4,   // the action reset alone: the flight goes on
    K_TIMER = 8,        // mode timer +180 = 0 with the plain writes
    K_CARRY0 = 16,      // carried speed +212 = 0 with the plain writes
    K_TIMER_LAST = 32,  // mode timer +180 = 0 after the action
    K_CONTACT = 64,     // contact word +228 = -1
    K_WEIGHT = 128,     // the weight accelerations
    K_FORWARD = 256,    // +148 negated after the launch
    K_GROUND = 512,     // fixed launch for an actor lying on the floor (action 101 or 112)
    K_ZERO148 = 1024,   // +148 = 0 after the launch
    K_HALVE152 = 2048,  // +152 halved after the launch
};
enum launch : uint8_t {
    S_NONE,       // not written
    S_FIXED,      // the value
    S_UP,         // -K(d, acceleration)
    S_DOWN,       // +K(d, acceleration)
    S_BY_FACING,  // X: -K backward, +K forward
    S_POW2,       // X: (+148 / 64) x 128 x strength, signed by the direction
    S_8G,         // height: -(8 x +152)
};
struct knock {
    uint32_t entry;
    uint8_t action, mode;
    uint16_t flags;
    launch x;
    uint8_t dx;
    uint32_t vx;
    launch y;
    uint8_t dy;
    uint32_t vy;
    uint32_t set152;  // 0: not written
};
const knock K_0606C6AC{
    eng::F_0606C6AC, 100, 9, K_TIMER | K_CARRY0 | K_WEIGHT | K_GROUND, S_BY_FACING, 6, 0, S_UP, 6, 0, 0};
const knock K_0606C794{eng::F_0606C794,
                       100,
                       9,
                       K_TIMER | K_CARRY0 | K_WEIGHT | K_GROUND | K_FORWARD,
                       S_BY_FACING,
                       6,
                       0,
                       S_UP,
                       6,
                       0,
                       0};
const knock K_0606C87E{eng::F_0606C87E, 99,      9, K_TIMER | K_CARRY0, S_FIXED, 0,
                       0xFFFE0000u,     S_FIXED, 0, 0xFFFC0000u,        0x6000};
const knock K_0606C8E0{eng::F_0606C8E0, 99,      9, K_TIMER | K_CARRY0, S_FIXED, 0,
                       0x00020000u,     S_FIXED, 0, 0xFFFC0000u,        0x6000};
const knock K_0606C91E{
    eng::F_0606C91E, 111, 9, K_TIMER | K_CARRY0 | K_WEIGHT | K_GROUND, S_BY_FACING, 3, 0, S_UP, 3, 0, 0};
const knock K_0606CA00{eng::F_0606CA00,
                       111,
                       9,
                       K_TIMER | K_CARRY0 | K_WEIGHT | K_GROUND | K_FORWARD,
                       S_BY_FACING,
                       3,
                       0,
                       S_UP,
                       3,
                       0,
                       0};
const knock K_0606CDC0{
    eng::F_0606CDC0, 102, 9, K_TIMER | K_CARRY0 | K_WEIGHT | K_HALVE152, S_POW2, 2, 0, S_8G, 0, 0, 0};
const knock K_0606CE58{eng::F_0606CE58,
                       113,
                       9,
                       K_TIMER | K_CARRY0 | K_WEIGHT | K_HALVE152 | K_FORWARD,
                       S_POW2,
                       2,
                       0,
                       S_8G,
                       0,
                       0,
                       0};
const knock K_0606CF02{
    eng::F_0606CF02, 103, 9, K_TIMER | K_CARRY0 | K_WEIGHT | K_ZERO148, S_NONE, 0, 0, S_UP, 3, 0, 0};
const knock K_0606CF88{
    eng::F_0606CF88, 104, 9, K_TIMER | K_CARRY0 | K_WEIGHT | K_ZERO148, S_NONE, 0, 0, S_DOWN, 3, 0, 0};
const knock K_0606CAE8{
    eng::F_0606CAE8, 111, 10, K_CARRY0 | K_TIMER_LAST | K_WEIGHT, S_BY_FACING, 4, 0, S_UP, 4, 0, 0};
const knock K_0606CB84{eng::F_0606CB84,
                       111,
                       10,
                       K_CARRY0 | K_TIMER_LAST | K_WEIGHT | K_FORWARD,
                       S_BY_FACING,
                       4,
                       0,
                       S_UP,
                       4,
                       0,
                       0};
const knock K_0606CC3C{
    eng::F_0606CC3C, 111, 11, K_CARRY0 | K_TIMER_LAST | K_WEIGHT, S_BY_FACING, 6, 0, S_UP, 6, 0, 0};
const knock K_0606CCD8{eng::F_0606CCD8,
                       111,
                       11,
                       K_CARRY0 | K_TIMER_LAST | K_WEIGHT | K_FORWARD,
                       S_BY_FACING,
                       6,
                       0,
                       S_UP,
                       6,
                       0,
                       0};
const knock K_0606CD7A{eng::F_0606CD7A, 115, 12, K_CAPTURE, S_NONE, 0, 0, S_NONE, 0, 0, 0x3800};
const knock K_0606D020{eng::F_0606D020, 115, 2, K_POINTS | K_CARRY0, S_NONE, 0, 0, S_NONE, 0, 0, 0};
const knock K_0606D052{eng::F_0606D052, 116, 13, K_POINTS | K_CARRY0, S_NONE, 0, 0, S_NONE, 0, 0, 0};
const knock K_0606C5DE{
    eng::F_0606C5DE, 117, 9, K_TIMER | K_CARRY0 | K_CONTACT | K_WEIGHT, S_BY_FACING, 3, 0, S_UP, 6, 0, 0};
const knock K_0606C85E{eng::F_0606C85E, 105, 9, K_RESET_ONLY, S_NONE, 0, 0, S_NONE, 0, 0, 0};

// R0 = K(d, a) = ((strength x 65536 / d) / 256) x (a / 64), the first two divisions by the kernel, the
// last toward zero, the product's low 32 bits; a = the longword at actor R14 + a_at (read after the calls).
#define KNOCK_PRODUCT(c, m, d, a_at, ret)                                                                    \
    do {                                                                                                     \
        (c)->r[1] = rd8((c)->r[14] + 276) << 16;                                                             \
        (c)->r[0] = (d);                                                                                     \
        GCALL((c), k0::F_0601B6A0, img((m), (ret)));                                                         \
        (ret) += 6;                                                                                          \
        (c)->r[1] = (c)->r[0];                                                                               \
        (c)->r[0] = 256;                                                                                     \
        GCALL((c), k0::F_0601B6A0, img((m), (ret)));                                                         \
        (ret) += 6;                                                                                          \
        (c)->r[3] = (uint32_t)((int32_t)rd32((c)->r[14] + (a_at)) / 64);                                     \
        (c)->r[0] *= (c)->r[3];                                                                              \
    } while (0)

// The knock-back reaction of row k on actor R4.
void knock_back(sh2_ctx *c, const sh2_reloc *m, const knock &k) {
    uint32_t ret = k.entry + 8;
    push_saves(c, eng::SAVES_0606C264);
    c->r[14] = c->r[4];
    if (k.flags & K_CAPTURE) {
        GCALL(c, img(m, eng::F_0606D726), img(m, ret));
        ret += 6;
    }
    if ((k.flags & K_POINTS) && (int32_t)rds16(c->r[14] + act::POINTS) < 0) {
        pop_saves(c, eng::SAVES_0606C264);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, eng::F_0606D6E8), img(m, ret));
    ret += 6;
    if (!(k.flags & K_RESET_ONLY)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_0606D70A), img(m, ret));
        ret += 6;
    }
    c->r[2] = 0;
    if (k.flags & K_TIMER) wr16(c->r[14] + act::MODE_TIMER, c->r[2]);
    if (k.flags & K_CARRY0) wr32(c->r[14] + act::CARRY, c->r[2]);
    if (k.flags & K_CONTACT) wr32(c->r[14] + act::CONTACT, 0xFFFFFFFFu);
    if (k.flags & K_WEIGHT) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_0606C5AC), img(m, ret));
        ret += 6;
    }
    // The launch: X first, then the height.
    switch (k.x) {
    case S_FIXED: wr32(c->r[14] + act::VX, k.vx); break;
    case S_BY_FACING:
        KNOCK_PRODUCT(c, m, k.dx, 148, ret);
        if (!(k.flags & K_FORWARD)) c->r[0] = 0u - c->r[0];
        wr32(c->r[14] + act::VX, c->r[0]);
        break;
    case S_POW2:
        c->r[0] = (uint32_t)((int32_t)rd32(c->r[14] + act::AX) / 64) * (128u * rd8(c->r[14] + act::STRENGTH));
        if (!(k.flags & K_FORWARD)) c->r[0] = 0u - c->r[0];
        wr32(c->r[14] + act::VX, c->r[0]);
        break;
    default: break;
    }
    switch (k.y) {
    case S_FIXED: wr32(c->r[14] + act::VHEIGHT, k.vy); break;
    case S_UP:
    case S_DOWN:
        KNOCK_PRODUCT(c, m, k.dy, 152, ret);
        if (k.y == S_UP) c->r[0] = 0u - c->r[0];
        wr32(c->r[14] + act::VHEIGHT, c->r[0]);
        break;
    case S_8G: wr32(c->r[14] + act::VHEIGHT, 0u - 8u * rd32(c->r[14] + act::AHEIGHT)); break;
    default: break;
    }
    if (k.flags & K_FORWARD) wr32(c->r[14] + act::AX, 0u - rd32(c->r[14] + act::AX));
    if (k.flags & K_HALVE152)
        wr32(c->r[14] + act::AHEIGHT, (uint32_t)((int32_t)rd32(c->r[14] + act::AHEIGHT) / 2));
    if (k.flags & K_ZERO148) wr32(c->r[14] + act::AX, 0);
    if (k.set152) wr32(c->r[14] + act::AHEIGHT, k.set152);
    if (k.flags & K_GROUND) {
        c->r[0] = rd8(c->r[14] + act::ACTION);
        if (c->r[0] == 101 || c->r[0] == 112) {
            wr32(c->r[14] + act::VX, (k.flags & K_FORWARD) ? 0x00040000u : 0xFFFC0000u);
            wr32(c->r[14] + act::VHEIGHT, 0xFFFC0000u);
            wr32(c->r[14] + act::AX, 0);
            wr32(c->r[14] + act::AHEIGHT, 0x4000);
        }
    }
    wr8(c->r[14] + act::ACTION, k.action);
    c->r[0] = 263;
    wr8(c->r[14] + c->r[0], k.mode);
    wr8(c->r[14] + c->r[0] + 9, 0);
    if (k.flags & K_TIMER_LAST) wr16(c->r[14] + act::MODE_TIMER, 0);
    pop_saves(c, eng::SAVES_0606C264);
    RTS(c);
}

#undef KNOCK_PRODUCT

}  // namespace

SH2_BODY(eng_0606C6AC, eng::F_0606C6AC)
void eng_0606C6AC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606C6AC);
}
SH2_BODY(eng_0606C794, eng::F_0606C794)
void eng_0606C794(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606C794);
}
// 0606C8B4: its last store, long [R14 + R0] = R3, inside the frame.
SH2_BODY(eng_0606C87E, eng::F_0606C87E, eng::F_0606C8B4)
void eng_0606C87E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == eng::F_0606C8B4) {
        wr32(c->r[14] + c->r[0], c->r[3]);
        pop_saves(c, eng::SAVES_0606C264);
        RTS(c);
    }
    knock_back(c, m, K_0606C87E);
}
SH2_BODY(eng_0606C8E0, eng::F_0606C8E0)
void eng_0606C8E0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606C8E0);
}
SH2_BODY(eng_0606C91E, eng::F_0606C91E)
void eng_0606C91E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606C91E);
}
SH2_BODY(eng_0606CA00, eng::F_0606CA00)
void eng_0606CA00(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606CA00);
}
SH2_BODY(eng_0606CDC0, eng::F_0606CDC0)
void eng_0606CDC0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606CDC0);
}
SH2_BODY(eng_0606CE58, eng::F_0606CE58)
void eng_0606CE58(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606CE58);
}
SH2_BODY(eng_0606CF02, eng::F_0606CF02)
void eng_0606CF02(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606CF02);
}
SH2_BODY(eng_0606CF88, eng::F_0606CF88)
void eng_0606CF88(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606CF88);
}
SH2_BODY(eng_0606CAE8, eng::F_0606CAE8)
void eng_0606CAE8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606CAE8);
}
SH2_BODY(eng_0606CB84, eng::F_0606CB84)
void eng_0606CB84(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606CB84);
}
SH2_BODY(eng_0606CC3C, eng::F_0606CC3C)
void eng_0606CC3C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606CC3C);
}
SH2_BODY(eng_0606CCD8, eng::F_0606CCD8)
void eng_0606CCD8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606CCD8);
}
SH2_BODY(eng_0606CD7A, eng::F_0606CD7A)
void eng_0606CD7A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606CD7A);
}
SH2_BODY(eng_0606D020, eng::F_0606D020)
void eng_0606D020(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606D020);
}
SH2_BODY(eng_0606D052, eng::F_0606D052)
void eng_0606D052(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606D052);
}
SH2_BODY(eng_0606C5DE, eng::F_0606C5DE)
void eng_0606C5DE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606C5DE);
}
SH2_BODY(eng_0606C85E, eng::F_0606C85E)
void eng_0606C85E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    knock_back(c, m, K_0606C85E);
}
