// The action setters of the stage's character kinds A and B: each restarts the animation (most clear
// the motion longs too), stores its action, motion mode and landing flag and the move's starting speeds;
// some keep the carried speed first, some turn the actor to its held pad direction by a tail jump. Kind
// A's two gauge moves pay for themselves without a test.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t KEEP = STAGE_KEEP;

// A setter: the common fields, whether it clears the motion longs, its landing flag, its gauge cost,
// and whether it clears the carried speed before its calls.
struct setter {
    stage_leaper_setter k;
    bool clears;
    uint8_t landing;
    int16_t cost;
    bool carry_first;
};

// clang-format off
constexpr setter S_A8E8{{0x0609A8E8u, false, 23, 19, 0x00040000u, 0, KEEP, KEEP, true, false, false, false}, false, 0, 0, false};
constexpr setter S_A918{{0x0609A918u, false, 24, 21, 0xFFFC8000u, 0xFFFC0000u, KEEP, 0x4000u, false, false, false, false}, false, 0, 0, false};
constexpr setter S_A94C{{0x0609A94Cu, true, 163, 26, 0x00030000u, 0xFFFD0000u, KEEP, 0x4000u, false, false, false, true}, false, 0, 0, false};
constexpr setter S_A98A{{0x0609A98Au, true, 161, 26, 0x00040000u, 0xFFFC0000u, KEEP, 0x4000u, false, false, false, true}, false, 0, 0, false};
constexpr setter S_A9C8{{0x0609A9C8u, false, 217, 5, KEEP, KEEP, KEEP, KEEP, false, false, true, false}, false, 0, 20, false};
constexpr setter S_A9F6{{0x0609A9F6u, false, 216, 5, KEEP, KEEP, KEEP, KEEP, false, false, true, false}, false, 0, 16, false};
constexpr setter S_AD9A{{0x0609AD9Au, false, 23, 19, 0x00040000u, 0, KEEP, KEEP, true, false, false, false}, true, 0, 0, false};
constexpr setter S_ADD0{{0x0609ADD0u, false, 24, 21, 0xFFFC0000u, 0xFFFD0000u, KEEP, 0x4000u, false, false, false, false}, true, 0, 0, false};
constexpr setter S_AE0A{{0x0609AE0Au, false, 32, 26, 0x00028000u, KEEP, KEEP, KEEP, true, false, false, false}, true, 0, 0, false};
constexpr setter S_AE3C{{0x0609AE3Cu, false, 11, 2, KEEP, KEEP, KEEP, KEEP, true, false, false, false}, true, 0, 0, false};
constexpr setter S_AE68{{0x0609AE68u, false, 64, 2, KEEP, KEEP, KEEP, KEEP, true, false, false, false}, true, 0, 0, false};
constexpr setter S_AE94{{0x0609AE94u, false, 184, 2, KEEP, KEEP, KEEP, KEEP, true, true, false, false}, true, 0, 0, false};
constexpr setter S_AEF4{{0x0609AEF4u, true, 168, 27, 0x00038000u, KEEP, KEEP, KEEP, false, false, false, true}, true, 1, 0, false};
constexpr setter S_AF2C{{0x0609AF2Cu, true, 171, 27, 0x00030000u, KEEP, KEEP, KEEP, false, false, false, true}, true, 1, 0, false};
constexpr setter S_AF64{{0x0609AF64u, true, 169, 28, 0x00040000u, KEEP, 0xFFFFC000u, KEEP, false, false, false, true}, true, 0, 0, false};
constexpr setter S_AFA2{{0x0609AFA2u, false, 216, 29, 0x00080000u, KEEP, KEEP, KEEP, false, false, false, false}, true, 0, 0, true};
// clang-format on

// The calls at return points past the entry, then the stores, then the return or the facing's tail.
void set(sh2_ctx *c, const setter &s, int pushed = 0) {
    const stage_leaper_setter &k = s.k;
    push_saves(c, st061::SAVES_0609A8E8, pushed);
    c->r[14] = c->r[4];
    if (s.carry_first) wr32(c->r[14] + act::CARRY, 0);
    uint32_t ret = k.entry + 0x0Au;
    if (k.carry) {
        GCALL_ARGS(c, game::F_0606C62E, ret, c->r[14]);
        ret += 8;
    }
    GCALL_ARGS(c, game::F_0606C5F0, ret, c->r[14]);
    if (s.clears) GCALL_ARGS(c, game::F_0606C612, ret + 8, c->r[14]);
    const uint32_t a = c->r[14];
    stage_setter_fields(a, k, k.action, k.vx);
    if (s.landing) wr8(a + act::CROUCH, s.landing);
    if (s.cost) wr16(a + act::GAUGE, rd16(a + act::GAUGE) - (uint32_t)s.cost);
    pop_saves(c, st061::SAVES_0609A8E8);
    if (k.faces) {
        c->r[4] = a;
        GJUMP(c, game::F_0606C66E);
    }
    RTS(c);
}

}  // namespace

// Kind A: running start (action 23, mode 19).
SH2_ENTRY void st061_0609A8E8(sh2_ctx *c) {
    set(c, S_A8E8);
}
// Kind A: hop back (action 24, mode 21).
SH2_ENTRY void st061_0609A918(sh2_ctx *c) {
    set(c, S_A918);
}
// Kind A: the short leap (action 163, mode 26), turned by the pad.
SH2_ENTRY void st061_0609A94C(sh2_ctx *c) {
    set(c, S_A94C);
}
// Kind A: the long leap (action 161, mode 26), turned by the pad.
SH2_ENTRY void st061_0609A98A(sh2_ctx *c) {
    set(c, S_A98A);
}
// Kind A: the gauge move of action 217 (mode 5), 20 points.
SH2_ENTRY void st061_0609A9C8(sh2_ctx *c) {
    set(c, S_A9C8);
}
// 0609A9CA: the same past its push of R14.
SH2_ENTRY void st061_0609A9CA(sh2_ctx *c) {
    set(c, S_A9C8, 1);
}
// Kind A: the gauge move of action 216 (mode 5), 16 points.
SH2_ENTRY void st061_0609A9F6(sh2_ctx *c) {
    set(c, S_A9F6);
}
// Kind B: running start (action 23, mode 19).
SH2_ENTRY void st061_0609AD9A(sh2_ctx *c) {
    set(c, S_AD9A);
}
// Kind B: hop back (action 24, mode 21).
SH2_ENTRY void st061_0609ADD0(sh2_ctx *c) {
    set(c, S_ADD0);
}
// Kind B: the dash of action 32 (mode 26).
SH2_ENTRY void st061_0609AE0A(sh2_ctx *c) {
    set(c, S_AE0A);
}
// Kind B: action 11 (mode 2).
SH2_ENTRY void st061_0609AE3C(sh2_ctx *c) {
    set(c, S_AE3C);
}
// Kind B: action 64 (mode 2).
SH2_ENTRY void st061_0609AE68(sh2_ctx *c) {
    set(c, S_AE68);
}
// Kind B: action 184 (mode 2), on the floor.
SH2_ENTRY void st061_0609AE94(sh2_ctx *c) {
    set(c, S_AE94);
}
// Kind B: action 168 (mode 27, landing flag), turned by the pad.
SH2_ENTRY void st061_0609AEF4(sh2_ctx *c) {
    set(c, S_AEF4);
}
// Kind B: action 171 (mode 27, landing flag), turned by the pad.
SH2_ENTRY void st061_0609AF2C(sh2_ctx *c) {
    set(c, S_AF2C);
}
// Kind B: action 169 (mode 28), slowing, turned by the pad.
SH2_ENTRY void st061_0609AF64(sh2_ctx *c) {
    set(c, S_AF64);
}
// Kind B: action 216 (mode 29), the fast rush.
SH2_ENTRY void st061_0609AFA2(sh2_ctx *c) {
    set(c, S_AFA2);
}
