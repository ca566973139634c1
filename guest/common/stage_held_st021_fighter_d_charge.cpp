// ST021.BIN's fighter kind D's charging stance, motion mode 28 (action 216): while the button 0x0004 stays
// held, every frame of animation step 0 spawns two objects and four effects about a point in front of
// and above the fighter, spread by a radius that grows with the charge counter +156; the first frame
// without the button (or at the animation's end) stores the release strength and starts the release.
// Written once against ST021.BIN's addresses for the stages that hold the kind at a shift (ST152.BIN's
// character C, 0x68D8 lower).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t Q = game::SPAWN_REQUEST, E = game::EFFECT_REQUEST;
constexpr uint32_t STRENGTH = act::AX, VARIANT = act::AHEIGHT, COUNTER = act::MOTION_WORD;

// The spread radius of the charge: R0 = counter * scale / 256, stored in the spawn request's scale.
#define CHARGE_RADIUS(c, ret)                                                                                \
    do {                                                                                                     \
        c->macl = (uint32_t)((int32_t)rd32(c->r[14] + COUNTER) * (int32_t)rds16(c->r[14] + act::SCALE));     \
        GDIVIDE(c, c->macl, c->r[12], ret);                                                                  \
        wr16(Q + 42, c->r[0]);                                                                               \
    } while (0)

void leave_28(sh2_ctx *c, const sh2_reloc *) {
    c->r[15] += 4;
    pop_saves(c, st021::SAVES_060A2AC2);
    RTS(c);
}

// One pair of effects through R9 (the line routine) on the request R12: +0 and +12, +4 and +16 the ends,
// the depth of actor R14 at both. False when a call did not come back (the routine goes on elsewhere).
// The ends up to +16 first, then from the second depth on.
void line_ends(uint32_t e, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t depth) {
    wr32(e + 0, x0);
    wr32(e + 4, y0);
    wr32(e + 8, depth);
    wr32(e + 12, x1);
    wr32(e + 16, y1);
}
bool line_rest(sh2_ctx *c, const sh2_reloc *m, uint32_t depth, uint32_t ret) {
    const uint32_t e = c->r[12];
    wr32(e + 20, depth);
    wr16(e + 26, 4);
    wr16(e + 24, 0x18A2);
    c->r[4] = e;
    GCALL_BOOL(c, c->r[9], img(m, ret));
    wr16(c->r[12] + 24, 0x18A4);
    c->r[4] = c->r[12];
    GCALL_BOOL(c, c->r[9], img(m, ret + 0x0Au));
    return true;
}
bool line_pair(sh2_ctx *c, const sh2_reloc *m, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1,
               uint32_t ret) {
    const uint32_t depth = rd32(c->r[14] + act::DEPTH);
    line_ends(c->r[12], x0, y0, x1, y1, depth);
    return line_rest(c, m, depth, ret);
}

// From 060A2CA4: the first pair past its ends (R2 = the actor's depth, R9 the line routine, R10 and R11 the
// charge point, R12 the request, R13 the spawn request), then the vertical pair. ST152.BIN's copy states
// the point; the first pair's calls return at points chosen past it.
void first_pair_rest(sh2_ctx *c, const sh2_reloc *m);

// From 060A2CC2: the vertical pair, R3 = the size read back (sign-extended), R2 = R10 = the point's
// height, R11 its X; then the charge grows and the routine returns.
void vertical_pair(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t d = c->r[3] << 12;
    if (!line_pair(c, m, c->r[11], c->r[2] - d, c->r[11], c->r[10] + d, 0x060A2CF2u)) return;
    wr32(c->r[14] + COUNTER, rd32(c->r[14] + COUNTER) + 2u);
    leave_28(c, m);
}

// From 060A2BE4: R0 = the angle; its sine and cosine place the second object, then the effects.
void mode_28_angle(sh2_ctx *c, const sh2_reloc *m) {
    c->r[9] = c->r[0];
    GCALL(c, k0::F_06009764, img(m, 0x060A2BEAu));
    wr16(c->r[15], c->r[0]);
    c->r[4] = c->r[9];
    GCALL(c, k0::F_06009772, img(m, 0x060A2BF2u));
    wr16(c->r[15] + 2, c->r[0]);
    CHARGE_RADIUS(c, img(m, 0x060A2BFEu));
    GDIVIDE(c, (uint32_t)(int32_t)rds16(c->r[15]), 512, img(m, 0x060A2C0Au));
    wr32(Q + 4, c->r[11] + (uint32_t)(int32_t)rds16(Q + 42) * c->r[0] * 256u);
    GDIVIDE(c, (uint32_t)(int32_t)rds16(c->r[15] + 2), 512, img(m, 0x060A2C1Cu));
    {
        const uint32_t a = c->r[14];
        wr32(Q + 8, c->r[10] - (uint32_t)(int32_t)rds16(Q + 42) * c->r[0] * 256u);
        wr32(Q + 12, rd32(a + act::DEPTH));
        wr8(Q + 52, 9);
        wr8(Q + 54, 0);
        wr16(Q + 50, 0x18A0);
        wr8(Q + 55, rd8(a + act::FACING));
        wr16(Q + 46, rd16(a + act::DEPTH_BIAS));
    }
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x060A2C4Cu), Q);
    // The first pair of effects spans the charge point horizontally, the second vertically.
    c->r[9] = game::F_0606F9C2;
    c->r[12] = E;
    const uint32_t d = (uint32_t)(int32_t)rds16(c->r[13] + 42) << 12;
    c->r[2] = rd32(c->r[14] + act::DEPTH);
    line_ends(c->r[12], c->r[11] + d, c->r[10], c->r[11] - d, c->r[10], c->r[2]);
    first_pair_rest(c, m);
}

// From 060A2B88: R10 = the actor's height less R3; the rest of the first object, the angle draw.
void mode_28_first(sh2_ctx *c, const sh2_reloc *m) {
    c->r[10] -= c->r[3];
    wr32(Q + 8, c->r[10]);
    wr32(Q + 12, rd32(c->r[14] + act::DEPTH));
    c->r[12] = 256;
    CHARGE_RADIUS(c, img(m, 0x060A2BA0u));
    {
        const uint32_t a = c->r[14];
        wr8(Q + 52, 11);
        wr8(Q + 54, 0);
        wr16(Q + 50, 0x18A0);
        wr8(Q + 55, rd8(a + act::FACING));
        wr16(Q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    }
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x060A2BD0u), Q);
    GRANDOM(c, img(m, 0x060A2BD8u));
    c->r[0] &= 0x3FFu;
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, 0x060A2BE4u));
    mode_28_angle(c, m);
}

void first_pair_rest(sh2_ctx *c, const sh2_reloc *m) {
    if (!line_rest(c, m, c->r[2], 0x060A2CB6u)) return;
    c->r[0] = 42;
    c->r[3] = (uint32_t)(int32_t)rds16(c->r[13] + c->r[0]);
    c->r[2] = c->r[10];
    vertical_pair(c, m);
}

}  // namespace

// 060A2AC2: motion mode 28 of actor R4.
static void entry_060A2AC2(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st021::SAVES_060A2AC2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1 || (rd16(a + act::HELD) & 0x0004u) == 0) {
        wr32(a + STRENGTH, rd32(a + COUNTER) + 64u);
        const uint32_t v = rd32(a + VARIANT);
        if (v == 0 || v == 1) {
            c->r[4] = a;
            c->r[15] += 4;
            pop_saves(c, st021::SAVES_060A2AC2);
            GJUMP(c, v == 0 ? img(m, st021::F_060A2370) : img(m, st021::F_060A2392));
        }
    }
    if (rd8(a + act::FRAME) != 0) return leave_28(c, m);
    c->r[13] = Q;
    const int32_t s = rds16(a + act::SCALE), d = 2 * rds8(a + act::FACING) - 1;
    c->r[11] = rd32(a + act::X) - (uint32_t)(d * s) * 0x2600u;
    wr32(Q + 4, c->r[11]);
    c->r[10] = rd32(a + act::HEIGHT);
    c->r[3] = (uint32_t)s * 0x2800u;
    c->r[0] = act::HEIGHT;
    mode_28_first(c, m);
}
static void entry_060A2B88(sh2_ctx *c, const sh2_reloc *m) {
    mode_28_first(c, m);
}
static void entry_060A2CA4(sh2_ctx *c, const sh2_reloc *m) {
    first_pair_rest(c, m);
}
static void entry_060A2BE2(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[0];
    mode_28_angle(c, m);
}

// The entries (canonical): 060A2AC2, 060A2B88, 060A2BE2, 060A2CA4, 060A2CC2.
SH2_BODY(stg_060A2AC2, st021::F_060A2AC2, st021::F_060A2B88, st021::F_060A2BE2, st021::F_060A2CA4,
         st021::F_060A2CC2)
void stg_060A2AC2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == st021::F_060A2CC2) return vertical_pair(c, m);
    if (entry == st021::F_060A2B88) return entry_060A2B88(c, m);
    if (entry == st021::F_060A2BE2) return entry_060A2BE2(c, m);
    if (entry == st021::F_060A2CA4) return entry_060A2CA4(c, m);
    entry_060A2AC2(c, m);
}

#undef CHARGE_RADIUS
