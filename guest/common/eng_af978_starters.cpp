// Fighter type AF978: the 23 action starters. Each takes the fighter in R4 and keeps it in R14 (R14 and
// PR saved): an optional prefix (the carried speed cleared, the carried speed captured by 0606D726, or a
// gauge spend through 0606E520 that leaves everything as it was when refused), the action reset, the
// speed clear (two starters keep the speeds), then the action (R3), the motion mode (R2), the stance byte
// +272 and the starter's own fields in that order, each through R0 = the field's offset. A starter ends
// by returning, or with its frame popped by the jump to the facing from the held pad (0606D766), which
// returns to its caller.
#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

enum af_prefix : uint8_t { P_NONE, P_CARRY0, P_KEEP, P_GAUGE };
enum af_src : uint8_t { V_LIT, V_FLOOR, V_HEIGHT };

struct af_field {
    uint16_t off = 0;
    uint8_t width = 4;
    af_src src = V_LIT;
    uint32_t value = 0;
};

struct af_starter {
    af_prefix pre;
    uint16_t cost;  // P_GAUGE: the gauge points
    bool keep_speeds;
    uint8_t action, motion, stance;
    bool to_facing;
    af_field f[5];
};

// The starter's calls and writes; `entry` (canonical) gives the return points.
void af_start(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const af_starter &s) {
    push_saves(c, vs::SAVES_06085142);
    c->r[14] = c->r[4];
    if (s.pre == P_CARRY0) {
        c->r[2] = 0;
        l32(c, act::CARRY, c->r[2]);
    } else if (s.pre == P_KEEP) {
        c->r[3] = img(m, vs::F_0606D726);
        GCALL(c, c->r[3], img(m, entry + 0x0Au));
    } else if (s.pre == P_GAUGE) {
        c->r[3] = img(m, vs::F_0606E520);
        c->r[5] = s.cost;
        GCALL(c, c->r[3], img(m, entry + 0x0Cu));
        c->r[0] &= 0xFFu;
        if (c->r[0] != 0) return leave(c);  // refused: R0 = its result
    }
    // The reset's return point follows the prefix: none, the captured speed, the cleared +212 or the
    // gauge spend.
    const uint32_t reset = entry + (s.pre == P_NONE     ? 0x0Au
                                    : s.pre == P_KEEP   ? 0x10u
                                    : s.pre == P_CARRY0 ? 0x12u
                                                        : 0x18u);
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, reset));
    if (!s.keep_speeds) {
        c->r[3] = img(m, vs::F_0606D70A);
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], img(m, reset + 6));
    }
    c->r[3] = s.action;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = s.motion;
    b8(c, act::MOTION, c->r[2]);
    c->r[4] = s.stance;
    b8(c, act::CROUCH, c->r[4]);
    for (const af_field &w : s.f) {
        if (w.off == 0) break;
        c->r[3] = w.src == V_FLOOR    ? rd32(c->r[14] + act::FLOOR)
                  : w.src == V_HEIGHT ? rd32(c->r[14] + act::HEIGHT)
                                      : w.value;
        c->r[0] = w.off;
        if (w.width == 1)
            wr8(c->r[14] + c->r[0], c->r[3]);
        else
            wr32(c->r[14] + c->r[0], c->r[3]);
    }
    if (!s.to_facing) return leave(c);
    c->r[3] = img(m, vs::F_0606D766);
    c->pr = pop(c);
    c->r[4] = c->r[14];
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

constexpr af_field CARRY0{act::CARRY, 4, V_LIT, 0};

}  // namespace

// 23/19 forward at 5.0, +212 = 0 (the common sequences of slots 2 and 3).
constexpr af_starter S_060AF986{P_NONE, 0, false, 23, 19, 0, false, {{act::VX, 4, V_LIT, 0x50000u}, CARRY0}};
SH2_BODY(eng_060AF986, vs::F_060AF986)
void eng_060AF986(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AF986);
}
// 24/21, the back hop at -4.0 / -3.0 with gravity 0.25.
constexpr af_starter S_060AF9B8{P_NONE,
                                0,
                                false,
                                24,
                                21,
                                0,
                                false,
                                {{act::VX, 4, V_LIT, 0xFFFC0000u},
                                 {act::VHEIGHT, 4, V_LIT, 0xFFFD0000u},
                                 {act::AHEIGHT, 4, V_LIT, 0x4000u}}};
SH2_BODY(eng_060AF9B8, vs::F_060AF9B8)
void eng_060AF9B8(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AF9B8);
}
// 161/21 with the momentum: 2.5 / -2.0 with gravity 0.078125, no air jump left, then the facing.
constexpr af_starter S_060AF9F2{P_KEEP,
                                0,
                                false,
                                161,
                                21,
                                0,
                                true,
                                {{act::VX, 4, V_LIT, 0x28000u},
                                 {act::VHEIGHT, 4, V_LIT, 0xFFFE0000u},
                                 {act::AHEIGHT, 4, V_LIT, 0x1400u},
                                 {act::AIR_JUMPS, 1, V_LIT, 0}}};
SH2_BODY(eng_060AF9F2, vs::F_060AF9F2)
void eng_060AF9F2(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AF9F2);
}
// 169/20 crouching, with the momentum, at 4.0, then the facing.
constexpr af_starter S_060AFA3A{P_KEEP, 0, false, 169, 20, 1, true, {{act::VX, 4, V_LIT, 0x40000u}}};
SH2_BODY(eng_060AFA3A, vs::F_060AFA3A)
void eng_060AFA3A(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFA3A);
}
// 184/2 onto the ground, +212 = 0.
constexpr af_starter S_060AFA72{P_NONE, 0, false, 184, 2, 0, false, {{act::HEIGHT, 4, V_FLOOR, 0}, CARRY0}};
SH2_BODY(eng_060AFA72, vs::F_060AFA72)
void eng_060AFA72(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFA72);
}
// 216/2 and 217/26 with the momentum, then the facing; 218/27 with the momentum.
constexpr af_starter S_060AFAE8{P_KEEP, 0, false, 216, 2, 0, true, {}};
SH2_BODY(eng_060AFAE8, vs::F_060AFAE8)
void eng_060AFAE8(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFAE8);
}
constexpr af_starter S_060AFB1A{P_KEEP, 0, false, 217, 26, 0, true, {}};
SH2_BODY(eng_060AFB1A, vs::F_060AFB1A)
void eng_060AFB1A(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFB1A);
}
constexpr af_starter S_060AFB4C{P_KEEP, 0, false, 218, 27, 0, false, {}};
SH2_BODY(eng_060AFB4C, vs::F_060AFB4C)
void eng_060AFB4C(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFB4C);
}
// The two 28 leaps with the momentum: 5.0 / -5.0 braked by 0.25 with gravity 0.25, 8.0 / -8.0 with
// gravity 0.21875.
constexpr af_starter S_060AFB7A{P_KEEP,
                                0,
                                false,
                                226,
                                28,
                                0,
                                false,
                                {{act::VX, 4, V_LIT, 0x50000u},
                                 {act::VHEIGHT, 4, V_LIT, 0xFFFB0000u},
                                 {act::AX, 4, V_LIT, 0xFFFFC000u},
                                 {act::AHEIGHT, 4, V_LIT, 0x4000u}}};
SH2_BODY(eng_060AFB7A, vs::F_060AFB7A)
void eng_060AFB7A(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFB7A);
}
constexpr af_starter S_060AFBC0{P_KEEP,
                                0,
                                false,
                                227,
                                28,
                                0,
                                false,
                                {{act::VX, 4, V_LIT, 0x80000u},
                                 {act::VHEIGHT, 4, V_LIT, 0xFFF80000u},
                                 {act::AX, 4, V_LIT, 0xFFFFC000u},
                                 {act::AHEIGHT, 4, V_LIT, 0x3800u}}};
SH2_BODY(eng_060AFBC0, vs::F_060AFBC0)
void eng_060AFBC0(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFBC0);
}
// The dives of mode 29: 220 at 3.0 / 6.0; 222 at 6.0 / 6.0 with the rebound marker (+148 = 1) and the
// start height in +152. Both end with the carried speed +212 = 0.
constexpr af_starter S_060AFC3C{
    P_NONE, 0, false, 220,
    29,     0, false, {{act::VX, 4, V_LIT, 0x30000u}, {act::VHEIGHT, 4, V_LIT, 0x60000u}, CARRY0}};
SH2_BODY(eng_060AFC3C, vs::F_060AFC3C)
void eng_060AFC3C(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFC3C);
}
constexpr af_starter S_060AFC74{P_NONE,
                                0,
                                false,
                                222,
                                29,
                                0,
                                false,
                                {{act::VX, 4, V_LIT, 0x60000u},
                                 {act::VHEIGHT, 4, V_LIT, 0x60000u},
                                 {act::AX, 4, V_LIT, 1},
                                 {act::AHEIGHT, 4, V_HEIGHT, 0},
                                 CARRY0}};
SH2_BODY(eng_060AFC74, vs::F_060AFC74)
void eng_060AFC74(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFC74);
}
// 224/5 and 225/5 with the speeds kept (a move started in the air keeps falling).
constexpr af_starter S_060AFCB8{P_NONE, 0, true, 224, 5, 0, false, {}};
SH2_BODY(eng_060AFCB8, vs::F_060AFCB8)
void eng_060AFCB8(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFCB8);
}
constexpr af_starter S_060AFCDA{P_NONE, 0, true, 225, 5, 0, false, {}};
SH2_BODY(eng_060AFCDA, vs::F_060AFCDA)
void eng_060AFCDA(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFCDA);
}
// The throws of mode 30 (+212 = 0 first): the projectile takes over 2.5 or 4.5.
constexpr af_starter S_060AFCFC{P_CARRY0, 0, false, 234, 30, 0, false, {{act::VX, 4, V_LIT, 0x28000u}}};
SH2_BODY(eng_060AFCFC, vs::F_060AFCFC)
void eng_060AFCFC(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFCFC);
}
constexpr af_starter S_060AFD32{P_CARRY0, 0, false, 234, 30, 0, false, {{act::VX, 4, V_LIT, 0x48000u}}};
SH2_BODY(eng_060AFD32, vs::F_060AFD32)
void eng_060AFD32(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFD32);
}
// 237/31, the hop at 1.0 / -6.0 with gravity 0.25 (+212 = 0 first).
constexpr af_starter S_060AFD90{P_CARRY0,
                                0,
                                false,
                                237,
                                31,
                                0,
                                false,
                                {{act::VX, 4, V_LIT, 0x10000u},
                                 {act::VHEIGHT, 4, V_LIT, 0xFFFA0000u},
                                 {act::AHEIGHT, 4, V_LIT, 0x4000u}}};
SH2_BODY(eng_060AFD90, vs::F_060AFD90)
void eng_060AFD90(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFD90);
}
// The gauge moves: the charged beam (256, the charge 128.0 in +156), the fan (96), the gauge fan (32),
// the rays (64) and the circle (192); +212 = 0.
constexpr af_starter S_060AFDD2{P_GAUGE, 256, false, 232,
                                32,      0,   false, {{act::MOTION_WORD, 4, V_LIT, 0x800000u}, CARRY0}};
SH2_BODY(eng_060AFDD2, vs::F_060AFDD2)
void eng_060AFDD2(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFDD2);
}
constexpr af_starter S_060AFE12{P_GAUGE, 96, false, 228, 33, 0, false, {CARRY0}};
SH2_BODY(eng_060AFE12, vs::F_060AFE12)
void eng_060AFE12(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFE12);
}
constexpr af_starter S_060AFE4C{P_GAUGE, 32, false, 228, 34, 0, false, {CARRY0}};
SH2_BODY(eng_060AFE4C, vs::F_060AFE4C)
void eng_060AFE4C(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFE4C);
}
constexpr af_starter S_060AFE86{P_GAUGE, 64, false, 229, 35, 0, false, {CARRY0}};
SH2_BODY(eng_060AFE86, vs::F_060AFE86)
void eng_060AFE86(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFE86);
}
constexpr af_starter S_060AFEEC{P_GAUGE, 192, false, 230, 36, 0, false, {CARRY0}};
SH2_BODY(eng_060AFEEC, vs::F_060AFEEC)
void eng_060AFEEC(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFEEC);
}
// 54/38: the delayed gauge move (mode 38 chooses it by +180), +212 = 0.
constexpr af_starter S_060AFF26{P_NONE, 0, false, 54, 38, 0, false, {CARRY0}};
SH2_BODY(eng_060AFF26, vs::F_060AFF26)
void eng_060AFF26(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    af_start(c, m, e, S_060AFF26);
}
