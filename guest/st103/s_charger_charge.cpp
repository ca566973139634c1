// The charge-attack kind's charge, motion mode 28: while the charge button (0x0004 of the held word) stays
// held and the animation runs, every frame on animation frame 0 shows the charge in front of the actor
// (two effect objects, one on a random point of a circle, and a cross of two jagged lines, the radius
// growing with the charge +156) and raises the charge by 2. At the release (the button let go or the
// animation ended) the charge plus 64 goes to +148 and +152 picks the release: 0 mode 29, 1 mode 30, any
// other value none (the charge goes on).
//
// Frame: R14 to R9, PR, MACL, then one local (its first halfword the sine between two calls). Across the
// calls R14 = the actor, R13 = the spawn request, R12 = 256 (from the second spawn on the line request),
// R11 = the base X, R10 = the base height (from the vertical line's end points on, the base height plus
// the radius), R9 = the angle (from the second spawn on the line emitter).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t Q = game::SPAWN_REQUEST, L = game::EFFECT_REQUEST;
constexpr uint32_t RELEASE = act::AX, CHOICE = act::AHEIGHT, CHARGE = act::MOTION_WORD;
constexpr uint32_t BUTTON = 0x0004u;
constexpr uint32_t LOCAL = 4;

enum : uint32_t {
    E_TESTS = 0x060A6414u,
    E_POPS = 0x060A6446u,
    E_BASE = 0x060A64AAu,
    E_RADIUS = 0x060A64DCu,
    E_FIRST_SPAWN = 0x060A650Eu,
    E_ORBIT = 0x060A6550u,
    E_SECOND = 0x060A658Cu,
    E_ACROSS = 0x060A65B8u,
    E_UPRIGHT_ENDS = 0x060A65F6u,
    E_UPRIGHT = 0x060A6662u,
};

uint32_t s16(uint32_t v) {
    return (uint32_t)(int32_t)(int16_t)v;
}
// The radius as the request holds it (its low 16 bits), sign-extended.
uint32_t radius() {
    return s16(rd16(Q + 42));
}
void leave(sh2_ctx *c) {
    c->r[15] += LOCAL;
    pop_saves(c, st103::SAVES_060A63FE);
    RTS(c);
}
// One line of the cross: from (x0, y0) to (x1, y1) at the actor's depth, modulus 4.
void line_ends(uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t z) {
    wr32(L + 0, x0);
    wr32(L + 4, y0);
    wr32(L + 8, z);
    wr32(L + 12, x1);
    wr32(L + 16, y1);
    wr32(L + 20, z);
    wr16(L + 26, 4);
}

}  // namespace

SH2_INNER(st103_charge, st103::F_060A63FE, 0x060A6414u, 0x060A6446u, 0x060A64AAu, 0x060A64DCu, 0x060A650Eu,
          0x060A6550u, 0x060A658Cu, 0x060A65B8u, 0x060A65F6u, 0x060A6662u)
void st103_charge(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case E_TESTS: goto tests;
    case E_POPS: goto pops;
    case E_BASE: goto base;
    case E_RADIUS: goto radius_call;
    case E_FIRST_SPAWN: goto first_spawn;
    case E_ORBIT: goto orbit;
    case E_SECOND: goto second;
    case E_ACROSS: goto across;
    case E_UPRIGHT_ENDS: goto upright_ends;
    case E_UPRIGHT: goto upright;
    default: break;
    }
    c->r[0] = act::ANIM_END;
    push_saves(c, st103::SAVES_060A63FE);
    c->r[15] -= LOCAL;
    c->r[14] = c->r[4];
tests : {
    const uint32_t a = c->r[14];
    if (rd8(a + c->r[0]) == 1 || (rd16(a + act::HELD) & BUTTON) == 0) {
        wr32(a + RELEASE, rd32(a + CHARGE) + 64u);
        const uint32_t v = rd32(a + CHOICE);
        if (v == 0 || v == 1) {
            c->r[4] = a;
            c->r[15] += LOCAL;
            if (v == 1) {
                pop_saves(c, st103::SAVES_060A63FE);
                GJUMP(c, st103::F_060A5CCE);
            }
            pop_saves(c, st103::SAVES_060A63FE_FIRST_POPS);
            goto pops;
        }
    }
    if (rd8(a + act::FRAME) != 0) return leave(c);
    const uint32_t s = s16(rd16(a + act::SCALE)), d = 2u * s16(rds8(a + act::FACING)) - 1u;
    c->r[13] = Q;
    c->r[12] = 256;
    c->r[11] = rd32(a + act::X) - d * s * 0x2600u;
    c->r[10] = rd32(a + act::HEIGHT) - s * 0x2800u;
    goto base;
}
pops:
    pop_saves(c, st103::SAVES_060A6446);
    GJUMP(c, st103::F_060A5CAC);
base:
    wr32(Q + 4, c->r[11]);
    wr32(Q + 8, c->r[10]);
    wr32(Q + 12, rd32(c->r[14] + act::DEPTH));
radius_call:
    c->macl = rd32(c->r[14] + CHARGE) * s16(rd16(c->r[14] + act::SCALE));
    GDIVIDE(c, c->macl, c->r[12], 0x060A64E2u);
    {
        const uint32_t a = c->r[14];
        wr16(Q + 42, c->r[0]);
        wr8(Q + 52, 11);
        wr8(Q + 54, 0);
        wr16(Q + 50, 0x18A0);
        wr8(Q + 55, rd8(a + act::FACING));
        wr16(Q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    }
first_spawn:
    c->r[4] = c->r[13];
    GCALL(c, game::F_060780CA, 0x060A6512u);
    GRANDOM(c, 0x060A6518u);
    GABS(c, c->r[0] & 0x3FFu, 0x060A6520u);
    c->r[9] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, 0x060A6528u, c->r[9]);
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x060A6530u, c->r[9]);
    c->r[5] = c->r[0];
    c->macl = rd32(c->r[14] + CHARGE) * s16(rd16(c->r[14] + act::SCALE));
    GDIVIDE(c, c->macl, c->r[12], 0x060A6544u);
    wr16(Q + 42, c->r[0]);
orbit:
    GDIVIDE(c, s16(rd16(c->r[15])), 512u, 0x060A6554u);
    wr32(Q + 4, c->r[11] + radius() * c->r[0] * 256u);
    GDIVIDE(c, s16(c->r[5]), 512u, 0x060A656Eu);
    wr32(Q + 8, c->r[10] - radius() * c->r[0] * 256u);
    wr32(Q + 12, rd32(c->r[14] + act::DEPTH));
second : {
    const uint32_t a = c->r[14];
    wr8(Q + 52, 9);
    wr8(Q + 54, 0);
    wr16(Q + 50, 0x18A0);
    wr8(Q + 55, rd8(a + act::FACING));
    wr16(Q + 46, rd16(a + act::DEPTH_BIAS));
    c->r[12] = L;
    c->r[9] = game::F_0606F9C2;
    c->r[4] = c->r[13];
    GCALL(c, game::F_060780CA, 0x060A65B0u);
}
across : {
    const uint32_t r = radius() << 12;
    line_ends(c->r[11] + r, c->r[10], c->r[11] - r, c->r[10], rd32(c->r[14] + act::DEPTH));
    wr16(L + 24, 0x18A2);
    c->r[4] = c->r[12];
    GCALL(c, c->r[9], 0x060A65EEu);
    wr16(L + 24, 0x18A4);
    c->r[4] = c->r[12];
    GCALL(c, c->r[9], 0x060A65F6u);
}
upright_ends : {
    const uint32_t r = radius() << 12, y = c->r[10];
    c->r[10] = y + r;
    line_ends(c->r[11], y - r, c->r[11], c->r[10], rd32(c->r[14] + act::DEPTH));
}
upright:
    wr16(L + 24, 0x18A2);
    c->r[4] = c->r[12];
    GCALL(c, c->r[9], 0x060A666Eu);
    wr16(L + 24, 0x18A4);
    c->r[4] = c->r[12];
    GCALL(c, c->r[9], 0x060A6676u);
    wr32(c->r[14] + CHARGE, rd32(c->r[14] + CHARGE) + 2u);
    leave(c);
}
