// Character A's motion mode 29, the charge and release of action 221: on animation frame 1 the actor
// spends a point a frame, the charge grows and sparks and jagged lines gather in front of it (a pressed
// button can release early); on frame 2 a projectile sized by the charge leaves and the actor slides
// back with a decaying speed; when the animation ends the actor stands, or takes action 9 in debt.
//
// Registers: R14 = the actor, R9 = 256, R8 = 0; in the charge R12 = the point F ahead of the actor,
// R11 = the height H above it, R10 = d (+1 facing left, -1 facing right), R13 the angle or the cosine;
// in the release R13 = the projectile. [R15] holds the sine as a halfword.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;   // the spawn_description of the effect objects
constexpr uint32_t LINE = game::EFFECT_REQUEST;  // the line_request of the jagged lines
constexpr uint32_t CHARGE = act::MOTION_WORD;    // s32 the charge, 64 at the start, +4 a frame

void mode29(sh2_ctx *c, bool release) {
    if (release) goto release_phase;
    push_saves(c, st032::SAVES_0609C71C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[9] = 256;
    c->r[8] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        const bool debt = (int32_t)rds16(c->r[14] + act::GAUGE) < 0;
        c->r[15] += 4;
        pop_saves(c, st032::SAVES_0609C71C);
        GJUMP(c, debt ? game::F_0606C4EC : game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) != 1) goto phase_test;

    // The charge frame: the first effect object at F, H.
    c->r[10] = 2 * rds8(c->r[14] + act::FACING) - 1;
    c->macl = rds16(c->r[14] + act::SCALE) * 0x3C00u;
    c->r[12] = rd32(c->r[14] + act::X) - c->r[10] * c->macl;
    c->macl = rds16(c->r[14] + act::SCALE) * 0x2C00u;
    c->r[11] = rd32(c->r[14] + act::HEIGHT) - c->macl;
    wr32(DESC + 4, c->r[12]);
    wr32(DESC + 8, c->r[11]);
    wr32(DESC + 12, rd32(c->r[14] + act::DEPTH));
    c->r[1] = rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + CHARGE);
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, 0x0609C7A2u);
    wr16(DESC + 42, c->r[0]);
    wr8(DESC + 52, 11);
    wr8(DESC + 54, c->r[8]);
    wr16(DESC + 50, 0x1850);
    wr8(DESC + 55, rd8(c->r[14] + act::FACING));
    wr16(DESC + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060780CA, 0x0609C7CEu, DESC);

    // The second on a random point of a circle around F, H.
    GCALL(c, k0::F_06012336, 0x0609C7D4u);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609C7DEu, c->r[0] & 0x3FFu);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, 0x0609C7E6u, c->r[13]);
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609C7F0u, c->r[13]);
    c->r[13] = c->r[0];
    c->r[1] = rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + CHARGE);
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, 0x0609C80Au);
    wr16(DESC + 42, c->r[0]);
    c->r[1] = rds16(c->r[15]);
    c->r[0] = 512;
    GCALL(c, k0::F_0601B6A0, 0x0609C81Eu);
    wr32(DESC + 4, c->r[12] + rds16(DESC + 42) * c->r[0] * 256);
    c->r[1] = c->r[13];
    c->r[0] = 512;
    GCALL(c, k0::F_0601B6A0, 0x0609C83Au);
    wr32(DESC + 8, c->r[11] - rds16(DESC + 42) * c->r[0] * 256);
    wr32(DESC + 12, rd32(c->r[14] + act::DEPTH));
    wr8(DESC + 52, 9);
    wr8(DESC + 54, c->r[8]);
    wr16(DESC + 50, 0x1850);
    wr8(DESC + 55, rd8(c->r[14] + act::FACING));
    wr16(DESC + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060780CA, 0x0609C872u, DESC);

    // Two pairs of jagged lines through F, H, each in two colours.
    for (int vertical = 0; vertical < 2; ++vertical) {
        const uint32_t w = rds16(DESC + 42) << 12;
        const uint32_t z = rd32(c->r[14] + act::DEPTH);
        wr32(LINE + 0, vertical ? c->r[12] : c->r[12] + w);
        wr32(LINE + 4, vertical ? c->r[11] - w : c->r[11]);
        wr32(LINE + 8, z);
        wr32(LINE + 12, vertical ? c->r[12] : c->r[12] - w);
        wr32(LINE + 16, vertical ? c->r[11] + w : c->r[11]);
        wr32(LINE + 20, z);
        wr16(LINE + 26, 4);
        wr16(LINE + 24, 0x1852);
        GCALL_ARGS(c, game::F_0606F9C2, vertical ? 0x0609C8F4u : 0x0609C8A6u, LINE);
        wr16(LINE + 24, 0x1854);
        GCALL_ARGS(c, game::F_0606F9C2, vertical ? 0x0609C900u : 0x0609C8B2u, LINE);
    }

    // A point spent, the charge up by 4, the backward speed from it; a pressed button releases early.
    GCALL_ARGS(c, game::F_0606D428, 0x0609C90Cu, c->r[14], 1u);
    wr32(c->r[14] + CHARGE, rd32(c->r[14] + CHARGE) + 4);
    wr32(c->r[14] + act::VX, 0u - ((uint32_t)((int32_t)rd32(c->r[14] + CHARGE) / 32) << 16));
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 && (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) {
        wr8(c->r[14] + act::FRAME, 2);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        goto leave;
    }
phase_test:
    if (rd8(c->r[14] + act::FRAME) != 2) goto leave;

release_phase:
    if (rds16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, 0x0609CA0Cu, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x0609CA1Cu, 176u, 528u, c->r[0], game::F_0607B5EA);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609CA28u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609CA30u, c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609CA38u, c->r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609CA40u, c->r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609CA48u, c->r[13] + 196);
            {
                const uint32_t p = c->r[13], a = c->r[14];
                const uint32_t d = 2 * rds8(a + act::FACING) - 1;
                wr8(p + act::KIND, 1);
                wr8(p + act::ACTION, 15);
                wr8(p + act::MOTION, 43);
                wr16(p + act::COLOUR, 0x1850);
                c->macl = rds16(a + act::SCALE) * 0x3C00u;
                wr32(p + act::X, rd32(a + act::X) - d * c->macl);
                c->macl = rds16(a + act::SCALE) * 0x2C00u;
                wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
                wr32(p + act::DEPTH, rd32(a + act::DEPTH));
                for (uint32_t o : {act::VX, act::VHEIGHT, act::VDEPTH, act::AHEIGHT, act::MOTION_WORD})
                    wr32(p + o, c->r[8]);
                wr32(p + act::AX, 0x1000);
                wr8(p + act::FACING, rd8(a + act::FACING));
                wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
            }
            c->r[1] = rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + CHARGE);
            c->r[0] = c->r[9];
            GCALL(c, k0::F_0601B6A0, 0x0609CAB6u);
            wr16(c->r[13] + act::SCALE, c->r[0]);
            wr16(c->r[13] + 182, 0x80);
            wr8(c->r[13] + 259, rd8(c->r[14] + 259));
            wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + 8, c->r[14]);
            GCALL_ARGS(c, game::F_0606F434, 0x0609CADAu, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609CAE2u, 29u);
        }
    }
    if (rd8(c->r[14] + act::FACING) == 0)
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    else
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + 0x4000);
    if ((rd32(c->r[14] + act::VX) >> 16) == 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
    }
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_0609C71C);
    RTS(c);
}

}  // namespace

// 0609C71C: motion mode 29, R4 = the actor.
SH2_ENTRY void st032_0609C71C(sh2_ctx *c) {
    mode29(c, false);
}
// 0609C9FE: the release phase, inside the routine's frame (R14 = the actor, R9 = 256, R8 = 0).
SH2_ENTRY void st032_0609C9FE(sh2_ctx *c) {
    mode29(c, true);
}
