// Fighter kind 060AFD50's 23 action starters, each on the fighter in R4 kept in R14 (R14 and PR saved).
// They do what VS.BIN's type AF978 starters do, at TVS.BIN's own call sites: every call returns to the
// instruction after its delay slot in this copy, so the return points follow the starter's prefix (none,
// the momentum kept by 0606DAFE, +212 cleared, or the gauge paid through 0606E8F8, which changes nothing
// when refused). Then the action reset, the speed clear (two starters keep the speeds), the action (R3),
// the motion mode (R2), +272 and the starter's own fields in that order, each through R0 = the offset.
// A starter returns, or pops its frame and jumps to the facing from the held pad (0606DB3E).
#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_reloc *const M = &tvs_reloc;

enum pre_kind : uint8_t { P_NONE, P_CARRY0, P_KEEP, P_GAUGE };
enum val_src : uint8_t { V_LIT, V_FLOOR, V_HEIGHT };

struct field {
    uint16_t off = 0;
    uint8_t width = 4;
    val_src src = V_LIT;
    uint32_t value = 0;
};

struct starter {
    pre_kind pre;
    uint16_t cost;  // P_GAUGE: the gauge points
    bool keep_speeds;
    uint8_t action, motion, stance;
    bool to_facing;
    field f[5];
};

// The return points of the prefix call, the action reset and the speed clear, from the entry.
struct returns {
    uint32_t pre, reset, speeds;
};
constexpr returns rets(pre_kind p) {
    switch (p) {
    case P_KEEP: return {0x0A, 0x10, 0x16};
    case P_CARRY0: return {0, 0x12, 0x18};
    case P_GAUGE: return {0x0C, 0x18, 0x1E};
    default: return {0, 0x0A, 0x10};
    }
}

void start(sh2_ctx *c, uint32_t entry, const starter &s) {
    const returns r = rets(s.pre);
    push_saves(c, vs::SAVES_06085142);
    c->r[14] = c->r[4];
    if (s.pre == P_CARRY0) {
        c->r[2] = 0;
        l32(c, act::CARRY, c->r[2]);
    } else if (s.pre == P_KEEP) {
        c->r[3] = img(M, vs::F_0606D726);
        GCALL(c, c->r[3], entry + r.pre);
    } else if (s.pre == P_GAUGE) {
        c->r[3] = img(M, vs::F_0606E520);
        c->r[5] = s.cost;
        GCALL(c, c->r[3], entry + r.pre);
        c->r[0] &= 0xFFu;
        if (c->r[0] != 0) return leave(c);  // refused: R0 = its result
    }
    c->r[3] = img(M, vs::F_0606D6E8);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], entry + r.reset);
    if (!s.keep_speeds) {
        c->r[3] = img(M, vs::F_0606D70A);
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], entry + r.speeds);
    }
    c->r[3] = s.action;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = s.motion;
    b8(c, act::MOTION, c->r[2]);
    c->r[4] = s.stance;
    b8(c, act::CROUCH, c->r[4]);
    for (const field &w : s.f) {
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
    c->r[3] = img(M, vs::F_0606D766);
    c->pr = pop(c);
    c->r[4] = c->r[14];
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

constexpr field CARRY0{act::CARRY, 4, V_LIT, 0};
constexpr field lit(uint16_t off, uint32_t v) {
    return {off, 4, V_LIT, v};
}

}  // namespace

// 23/19 forward at 5.0; 24/21 the back hop; 161/21 and 169/20 with the momentum, then the facing.
SH2_ENTRY void tvs_060AFD5E(sh2_ctx *c) {
    static constexpr starter S{P_NONE, 0, false, 23, 19, 0, false, {lit(act::VX, 0x50000u), CARRY0}};
    start(c, 0x060AFD5Eu, S);
}
SH2_ENTRY void tvs_060AFD90(sh2_ctx *c) {
    static constexpr starter S{
        P_NONE, 0,
        false,  24,
        21,     0,
        false,  {lit(act::VX, 0xFFFC0000u), lit(act::VHEIGHT, 0xFFFD0000u), lit(act::AHEIGHT, 0x4000u)}};
    start(c, 0x060AFD90u, S);
}
SH2_ENTRY void tvs_060AFDCA(sh2_ctx *c) {
    static constexpr starter S{P_KEEP,
                               0,
                               false,
                               161,
                               21,
                               0,
                               true,
                               {lit(act::VX, 0x28000u),
                                lit(act::VHEIGHT, 0xFFFE0000u),
                                lit(act::AHEIGHT, 0x1400u),
                                {act::AIR_JUMPS, 1, V_LIT, 0}}};
    start(c, 0x060AFDCAu, S);
}
SH2_ENTRY void tvs_060AFE12(sh2_ctx *c) {
    static constexpr starter S{P_KEEP, 0, false, 169, 20, 1, true, {lit(act::VX, 0x40000u)}};
    start(c, 0x060AFE12u, S);
}
// 184/2 onto the ground.
SH2_ENTRY void tvs_060AFE4A(sh2_ctx *c) {
    static constexpr starter S{P_NONE, 0, false, 184, 2, 0, false, {{act::HEIGHT, 4, V_FLOOR, 0}, CARRY0}};
    start(c, 0x060AFE4Au, S);
}
// 216/2, 217/26 (then the facing), 218/27, with the momentum.
SH2_ENTRY void tvs_060AFEC0(sh2_ctx *c) {
    static constexpr starter S{P_KEEP, 0, false, 216, 2, 0, true, {}};
    start(c, 0x060AFEC0u, S);
}
SH2_ENTRY void tvs_060AFEF2(sh2_ctx *c) {
    static constexpr starter S{P_KEEP, 0, false, 217, 26, 0, true, {}};
    start(c, 0x060AFEF2u, S);
}
SH2_ENTRY void tvs_060AFF24(sh2_ctx *c) {
    static constexpr starter S{P_KEEP, 0, false, 218, 27, 0, false, {}};
    start(c, 0x060AFF24u, S);
}
// The two leaps of mode 28.
SH2_ENTRY void tvs_060AFF52(sh2_ctx *c) {
    static constexpr starter S{P_KEEP,
                               0,
                               false,
                               226,
                               28,
                               0,
                               false,
                               {lit(act::VX, 0x50000u), lit(act::VHEIGHT, 0xFFFB0000u),
                                lit(act::AX, 0xFFFFC000u), lit(act::AHEIGHT, 0x4000u)}};
    start(c, 0x060AFF52u, S);
}
SH2_ENTRY void tvs_060AFF98(sh2_ctx *c) {
    static constexpr starter S{P_KEEP,
                               0,
                               false,
                               227,
                               28,
                               0,
                               false,
                               {lit(act::VX, 0x80000u), lit(act::VHEIGHT, 0xFFF80000u),
                                lit(act::AX, 0xFFFFC000u), lit(act::AHEIGHT, 0x3800u)}};
    start(c, 0x060AFF98u, S);
}
// The dives of mode 29: 222 with the rebound marker (+148 = 1) and the start height in +152.
SH2_ENTRY void tvs_060B0014(sh2_ctx *c) {
    static constexpr starter S{
        P_NONE, 0, false, 220, 29, 0, false, {lit(act::VX, 0x30000u), lit(act::VHEIGHT, 0x60000u), CARRY0}};
    start(c, 0x060B0014u, S);
}
SH2_ENTRY void tvs_060B004C(sh2_ctx *c) {
    static constexpr starter S{P_NONE,
                               0,
                               false,
                               222,
                               29,
                               0,
                               false,
                               {lit(act::VX, 0x60000u),
                                lit(act::VHEIGHT, 0x60000u),
                                lit(act::AX, 1),
                                {act::AHEIGHT, 4, V_HEIGHT, 0},
                                CARRY0}};
    start(c, 0x060B004Cu, S);
}
// 224/5 and 225/5 with the speeds kept.
SH2_ENTRY void tvs_060B0090(sh2_ctx *c) {
    static constexpr starter S{P_NONE, 0, true, 224, 5, 0, false, {}};
    start(c, 0x060B0090u, S);
}
SH2_ENTRY void tvs_060B00B2(sh2_ctx *c) {
    static constexpr starter S{P_NONE, 0, true, 225, 5, 0, false, {}};
    start(c, 0x060B00B2u, S);
}
// The throws of mode 30 and the hop of mode 31, +212 = 0 first.
SH2_ENTRY void tvs_060B00D4(sh2_ctx *c) {
    static constexpr starter S{P_CARRY0, 0, false, 234, 30, 0, false, {lit(act::VX, 0x28000u)}};
    start(c, 0x060B00D4u, S);
}
SH2_ENTRY void tvs_060B010A(sh2_ctx *c) {
    static constexpr starter S{P_CARRY0, 0, false, 234, 30, 0, false, {lit(act::VX, 0x48000u)}};
    start(c, 0x060B010Au, S);
}
SH2_ENTRY void tvs_060B0168(sh2_ctx *c) {
    static constexpr starter S{
        P_CARRY0, 0,
        false,    237,
        31,       0,
        false,    {lit(act::VX, 0x10000u), lit(act::VHEIGHT, 0xFFFA0000u), lit(act::AHEIGHT, 0x4000u)}};
    start(c, 0x060B0168u, S);
}
// The gauge moves: the charged release (256, the charge 128.0 in +156), 96, 32, 64 and 192.
SH2_ENTRY void tvs_060B01AA(sh2_ctx *c) {
    static constexpr starter S{P_GAUGE, 256, false, 232,
                               32,      0,   false, {lit(act::MOTION_WORD, 0x800000u), CARRY0}};
    start(c, 0x060B01AAu, S);
}
SH2_ENTRY void tvs_060B01EA(sh2_ctx *c) {
    static constexpr starter S{P_GAUGE, 96, false, 228, 33, 0, false, {CARRY0}};
    start(c, 0x060B01EAu, S);
}
SH2_ENTRY void tvs_060B0224(sh2_ctx *c) {
    static constexpr starter S{P_GAUGE, 32, false, 228, 34, 0, false, {CARRY0}};
    start(c, 0x060B0224u, S);
}
SH2_ENTRY void tvs_060B025E(sh2_ctx *c) {
    static constexpr starter S{P_GAUGE, 64, false, 229, 35, 0, false, {CARRY0}};
    start(c, 0x060B025Eu, S);
}
SH2_ENTRY void tvs_060B02C4(sh2_ctx *c) {
    static constexpr starter S{P_GAUGE, 192, false, 230, 36, 0, false, {CARRY0}};
    start(c, 0x060B02C4u, S);
}
// 54/38: the delayed gauge move.
SH2_ENTRY void tvs_060B02FE(sh2_ctx *c) {
    static constexpr starter S{P_NONE, 0, false, 54, 38, 0, false, {CARRY0}};
    start(c, 0x060B02FEu, S);
}
