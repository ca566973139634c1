// The row-13 kind's charge (motion mode 28): while the button is held and the animation stays in its
// first frame, the charge grows and a glow, a particle and four streaks are drawn in front of the
// actor; on release the charge becomes the power and the actor goes on to the release of its variant.
//
// Registers in the tick: R14 = the actor, R13 = the object description, R11 = X1, R10 = Y1, R9 = the
// glow's size, R12 = 256; the sine in the stack long.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum charge_from : uint32_t {
    // 0609AF92: motion mode 28, the charge, R4 = the actor.
    C_TOP = 0x0609AF92u,
    // 0609B03E: the charge tick from the charge point (R11 = X, MACL = the offset ahead, R13 the request).
    C_POINT = 0x0609B03Eu,
    // 0609B0E4: the particle from its offsets (R1 = the sine, R5 = the cosine, R3 the divider, R4 = 512).
    C_PARTICLE = 0x0609B0E4u,
    // 0609B138: the particle's last field (R0 = its offset in the actor), its spawn, the streaks, the
    // charge counted.
    C_LAST_FIELD = 0x0609B138u,
};

// Pops the long and the frame down to R12..R14, which the release's last restores pop.
void release_pops(sh2_ctx *c) {
    c->r[15] += 4;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[9] = pop(c);
    c->r[10] = pop(c);
    c->r[11] = pop(c);
}

// One streak pair from (x0, y) to (x1, y1) at the actor's depth.
void streak_request(uint32_t q, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t z) {
    wr32(q + 0, x0);
    wr32(q + 4, y0);
    wr32(q + 8, z);
    wr32(q + 12, x1);
    wr32(q + 16, y1);
    wr32(q + 20, z);
    wr16(q + 26, 4);
}

}  // namespace

SH2_INNER(st042_charge_charge, 0x0609AF92u, 0x0609B03Eu, 0x0609B0E4u, 0x0609B138u)
void st042_charge_charge(sh2_ctx *c, uint32_t e) {
    uint32_t d = 0;
    switch (e) {
    case C_TOP: break;
    case C_POINT: goto point;
    case C_PARTICLE: goto particle;
    case C_LAST_FIELD: goto last_field;
    }
    push_saves(c, st042::SAVES_0609AF92);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (!(rd8(c->r[14] + act::ANIM_END) != 1 && (rd16(c->r[14] + act::HELD) & 0x0004u))) {
        wr32(c->r[14] + act::AX, rd32(c->r[14] + act::MOTION_WORD) + 64);
        c->r[0] = rd32(c->r[14] + act::AHEIGHT);
        if (c->r[0] == 0 || c->r[0] == 1) {
            c->r[4] = c->r[14];
            c->r[3] = c->r[0] == 0 ? st042::F_0609A840 : st042::F_0609A862;
            release_pops(c);
            pop_saves(c, st042::SAVES_0609AFD8);
            GJUMP(c, c->r[3]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 0) goto done;

    // The charge point: 38.0 ahead and 40.0 up at scale 1.0.
    d = 2 * (uint32_t)rd8(c->r[14] + act::FACING) - 1;
    c->r[13] = game::SPAWN_REQUEST;
    c->r[11] = rd32(c->r[14] + act::X);
    c->macl = (uint32_t)rds16(c->r[14] + act::SCALE) * d * 0x2600u;
    c->r[0] = act::X;
point:
    c->r[11] -= c->macl;
    c->r[10] = rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE) * 0x2800u;
    c->r[12] = 256;
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD) * (uint32_t)rds16(c->r[14] + act::SCALE), c->r[12],
            0x0609B066u);
    c->r[9] = c->r[0];
    wr32(c->r[13] + 4, c->r[11]);
    wr32(c->r[13] + 8, c->r[10]);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 42, c->r[9]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x18A0);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    c->r[4] = c->r[13];
    GCALL(c, game::F_060780CA, 0x0609B09Au);
    GRANDOM(c, 0x0609B0A2u);
    GABS(c, c->r[0] & 0x3FFu, 0x0609B0AAu);
    wr32(c->r[15], c->r[0]);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_06009764, 0x0609B0B4u);
    c->r[1] = sx16(c->r[0]);
    c->r[4] = rd32(c->r[15]);
    wr32(c->r[15], c->r[1]);
    GCALL(c, k0::F_06009772, 0x0609B0C2u);
    c->r[5] = sx16(c->r[0]);
    c->r[1] = rd32(c->r[15]);
    c->r[3] = k0::F_0601B6A0;
    c->r[4] = 512;
particle:
    // X1 + size * (sine / 512) * 256, Y1 - size * (cosine / 512) * 256.
    wr32(c->r[15], c->r[5]);
    c->r[0] = c->r[4];
    GCALL(c, c->r[3], 0x0609B0ECu);
    wr32(c->r[13] + 4, c->r[11] + c->r[9] * c->r[0] * c->r[12]);
    GDIVIDE(c, rd32(c->r[15]), 512u, 0x0609B0FAu);
    wr32(c->r[13] + 8, c->r[10] - c->r[9] * c->r[0] * c->r[12]);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 42, c->r[9]);
    wr8(c->r[13] + 52, 9);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x18A0);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    c->r[0] = act::DEPTH_BIAS;
last_field:
    wr16(c->r[13] + 46, rd16(c->r[14] + c->r[0]));
    c->r[4] = c->r[13];
    GCALL(c, game::F_060780CA, 0x0609B142u);

    // The streaks across the glow, each pair in two sprites.
    c->r[13] = game::EFFECT_REQUEST;
    c->r[12] = c->r[9] * 0x1000u;
    streak_request(c->r[13], c->r[11] + c->r[12], c->r[10], c->r[11] - c->r[12], c->r[10],
                   rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 24, 0x18A2);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606F9C2, 0x0609B178u);
    wr16(c->r[13] + 24, 0x18A4);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606F9C2, 0x0609B184u);
    c->r[12] = c->r[9] * 0x1000u;
    streak_request(c->r[13], c->r[11], c->r[10] - c->r[12], c->r[11], c->r[10] + c->r[12],
                   rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 24, 0x18A2);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606F9C2, 0x0609B1B8u);
    wr16(c->r[13] + 24, 0x18A4);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606F9C2, 0x0609B1C4u);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 2);
done:
    c->r[15] += 4;
    pop_saves(c, st042::SAVES_0609AF92);
    RTS(c);
}

// 0609AFD8: the release of variant 0: the last restores (R12 to R14), then the release starter.
SH2_ENTRY void st042_0609AFD8(sh2_ctx *c) {
    pop_saves(c, st042::SAVES_0609AFD8);
    GJUMP(c, st042::F_0609A840);
}
