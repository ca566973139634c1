// Kind 060C64A0: the set-up and the eleven action starters. Every starter saves R14 and PR, restarts
// the animation (0606D6E8), clears the speeds where its row says (0606D70A), then writes the action,
// the motion mode and its own fields. The four action-162 starters keep the speeds and leave the beam's
// target point in +136/+140/+144 instead; action 217 first pays 64 gauge points and changes nothing when
// they are refused.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace eng {
// The gauge starter past its first two instructions (R14 pushed, R14 the object), where a stage's copy is
// entered as well.
constexpr uint32_t F_060C675C = 0x060C675Cu;
// The held-child starter past its first push (R14 pushed, R4 the object).
constexpr uint32_t F_060C656C = 0x060C656Cu;
// The gauge starter inside its stores, after the last call (R14 the object, the frame pushed).
constexpr uint32_t F_060C6780 = 0x060C6780u;
}  // namespace eng

namespace {

const sh2_saves &S = vs::SAVES_0606BAF8;  // R14, PR

constexpr uint32_t NONE = 0xFFFFFFFFu;

// One starter: its action and mode, the speed clear, and the stores after +272 (NONE: not written).
struct c64_row {
    uint8_t action, mode;
    bool clear;      // 0606D70A after the restart
    uint32_t vx;     // +136 (the dashes)
    bool carry;      // +212 = 0 last
    uint32_t reach;  // NONE, or the distance of the beam's target point ahead
};

constexpr c64_row R_23{23, 19, true, 0x00080000u, true, NONE};
constexpr c64_row R_24{24, 19, true, 0xFFF80000u, true, NONE};
constexpr c64_row R_192{192, 28, true, NONE, true, NONE};
constexpr c64_row R_52{52, 37, true, NONE, true, NONE};
constexpr c64_row R_170{170, 34, false, NONE, false, NONE};
constexpr c64_row R_162_128{162, 32, false, NONE, false, 0x00800000u};
constexpr c64_row R_162_256{162, 32, false, NONE, false, 0x01000000u};
constexpr c64_row R_162_160{162, 32, false, NONE, false, 0x00A00000u};
constexpr c64_row R_162_384{162, 32, false, NONE, false, 0x01800000u};
constexpr c64_row R_176{176, 35, true, NONE, true, NONE};

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The stores after the calls (R14 = the object); R0 ends as the offset of the last one.
void stores(sh2_ctx *c, const c64_row &k) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.mode);
    if (k.reach != NONE) {
        // The target point: reach ahead on the floor, 192.0 further in depth.
        c->r[0] = act::X;
        c->r[3] = rd32(a + c->r[0]);
        c->r[3] = rd8(a + act::FACING) == 0 ? c->r[3] + k.reach : c->r[3] - k.reach;
        wr32(a + act::VX, c->r[3]);
        wr32(a + act::VHEIGHT, rd32(a + act::FLOOR));
        wr32(a + act::VDEPTH, rd32(a + act::DEPTH) + 0x00C00000u);
    }
    c->r[0] = act::CROUCH;
    c->r[4] = 0;
    wr8(a + c->r[0], c->r[4]);
    // The indexed stores leave R0 at the offset of the last field written (the callers' stop rule reads
    // its low byte).
    if (k.vx != NONE) {
        c->r[0] = act::VX;
        wr32(a + c->r[0], k.vx);
    }
    if (k.carry) {
        c->r[0] = act::CARRY;
        wr32(a + c->r[0], c->r[4]);
    }
}

// The starter at `entry` (canonical): restart at entry + 0x0A, speed clear at entry + 0x12; `pushed`: R14
// is on the stack already.
void c64_start(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const c64_row &k, bool pushed = false) {
    push_saves(c, S, pushed ? 1 : 0);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, entry + 0x0Au));
    if (k.clear) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, entry + 0x12u));
    }
    stores(c, k);
    leave(c);
}

}  // namespace

// 060C64A0: the set-up, a leaf: the kind's actor_params block and the plain scale.
SH2_BODY(eng_060C64A0, vs::F_060C64A0)
void eng_060C64A0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::PARAMS;
    c->r[2] = img(m, vs::KIND_C64A0_PARAMS);
    wr32(c->r[4] + c->r[0], c->r[2]);
    c->r[0] = act::SCALE;
    c->r[3] = 0x0100;
    wr16(c->r[4] + c->r[0], c->r[3]);
    RTS(c);
}

// 060C64AE: the forward dash, action 23 in mode 19 at 8.0.
SH2_BODY(eng_060C64AE, vs::F_060C64AE)
void eng_060C64AE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c64_start(c, m, entry, R_23);
}
// 060C64E0: the back dash, action 24 in mode 19 at -8.0.
SH2_BODY(eng_060C64E0, vs::F_060C64E0)
void eng_060C64E0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c64_start(c, m, entry, R_24);
}
// 060C6512: action 192, mode 28 (the two projectiles).
SH2_BODY(eng_060C6512, vs::F_060C6512)
void eng_060C6512(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c64_start(c, m, entry, R_192);
}
// 060C653E: action 52, mode 37 (the free flight).
SH2_BODY(eng_060C653E, vs::F_060C653E)
void eng_060C653E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c64_start(c, m, entry, R_52);
}
// 060C656A: action 170, mode 34 (the held child), the speeds kept. 060C656C: past the push of R14.
SH2_BODY(eng_060C656A, vs::F_060C656A, eng::F_060C656C)
void eng_060C656A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c64_start(c, m, vs::F_060C656A, R_170, entry == eng::F_060C656C);
}
// 060C658C, 060C660C, 060C665C, 060C66AC: action 162, mode 32, the target 128.0, 256.0, 160.0 or 384.0
// ahead.
SH2_BODY(eng_060C658C, vs::F_060C658C)
void eng_060C658C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c64_start(c, m, entry, R_162_128);
}
SH2_BODY(eng_060C660C, vs::F_060C660C)
void eng_060C660C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c64_start(c, m, entry, R_162_256);
}
SH2_BODY(eng_060C665C, vs::F_060C665C)
void eng_060C665C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c64_start(c, m, entry, R_162_160);
}
SH2_BODY(eng_060C66AC, vs::F_060C66AC)
void eng_060C66AC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c64_start(c, m, entry, R_162_384);
}
// 060C66FC: action 176, mode 35 (the two strikes).
SH2_BODY(eng_060C66FC, vs::F_060C66FC)
void eng_060C66FC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c64_start(c, m, entry, R_176);
}

// 060C6758: action 217, mode 40, for 64 gauge points (0606E520 spends them when 32 is below the gauge).
// A refusal returns at once with R0 = its low byte, nothing changed. 060C675C: with R14 pushed and R14
// the object already (the entry's first two instructions done), PR pushed next. 060C6780: among the
// stores after the clear (the last three, a stage's table says): which of them it starts at is not
// known, and the stores before it write the same constants, so it writes them all from the first.
SH2_BODY(eng_060C6758, vs::F_060C6758, eng::F_060C675C, eng::F_060C6780)
void eng_060C6758(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == eng::F_060C6780) goto stores;
    if (entry == eng::F_060C675C) {
        push_saves(c, S, 1);
    } else {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    c->r[5] = 64;
    GCALL(c, img(m, vs::F_0606E520), img(m, 0x060C6764u));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) return leave(c);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060C6774u));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x060C677Cu));
stores:
    wr8(c->r[14] + act::ACTION, 217);
    wr8(c->r[14] + act::MOTION, 40);
    wr32(c->r[14] + act::MOTION_WORD, 0x00800000u);
    c->r[0] = act::CROUCH;
    wr8(c->r[14] + c->r[0], 0);
    leave(c);
}
