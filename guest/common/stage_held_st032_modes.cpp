// ST032.BIN's first character's motion modes 28 and 29, written once against its addresses for the
// stages that hold them (ST153.BIN 0x1974 lower): the projectile pair of action 222, and the charge and
// release of action 221 (a point a frame spent while sparks and jagged lines gather in front of the
// actor, then a projectile sized by the charge and a slide back with a decaying speed).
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

// A projectile's fields (R13 = the projectile, R14 = the actor, R12 = 0), in the guest's order: the
// head to X with `ahead` per unit of scale before the facing's sign, the middle from the height to
// +176, then +174, then the tail from the scale to the owner.
void projectile_head(sh2_ctx *c, uint32_t ahead) {
    const uint32_t p = c->r[13], a = c->r[14];
    const uint32_t d = 2 * rds8(a + act::FACING) - 1;
    wr8(p + act::KIND, 1);
    wr8(p + act::ACTION, 10);
    wr8(p + act::MOTION, 35);
    wr16(p + act::COLOUR, 0x1880);
    c->macl = rds16(a + act::SCALE) * ahead;
    wr32(p + act::X, rd32(a + act::X) - d * c->macl);
}
void projectile_middle(sh2_ctx *c, uint32_t h176) {
    const uint32_t p = c->r[13], a = c->r[14];
    c->macl = rds16(a + act::SCALE) * 0x3800u;
    wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    wr32(p + act::VX, rd32(a + act::VX));
    for (uint32_t o : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
        wr32(p + o, c->r[12]);
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + 176, h176);
}
void projectile_174(sh2_ctx *c) {
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
}
void projectile_tail(sh2_ctx *c) {
    const uint32_t p = c->r[13], a = c->r[14];
    const uint32_t s = rds16(a + act::SCALE);
    wr16(p + act::SCALE, s + (uint32_t)((int32_t)s / 2));
    wr16(p + 182, 64);
    wr8(p + 259, rd8(a + 259));
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(p + 8, a);
}

constexpr uint32_t OBJ_BYTES = 320, FIRST_OBJ = 176, OBJ_END = 528;

// Motion mode 28: one projectile on the first tick of frame 4, one further ahead on that of frame 6;
// standing once the animation ends. Entered inside its frame at the first projectile's +174, at the
// second's allocation (R0), at its height and at its scale.
void mode28(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st032::SAVES_0609C494;
    if (entry == st032::F_0609C574) goto first_174;
    if (entry == st032::F_0609C5DA) goto second_allocated;
    if (entry == st032::F_0609C680) goto second_middle;
    if (entry == st032::F_0609C6D4) goto second_tail;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, img(m, 0x0609C4AEu), OBJ_BYTES);
        GCALL_ARGS(c, k0::F_06009478, img(m, 0x0609C4BCu), FIRST_OBJ, OBJ_END, c->r[0], game::F_0607B5EA);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609C4C4u), c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609C4CCu), c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609C4D4u), c->r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609C4DCu), c->r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609C4E4u), c->r[13] + 196);
            projectile_head(c, 0x3000);
            projectile_middle(c, 0x0080);
        first_174:
            projectile_174(c);
            projectile_tail(c);
            GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609C5A0u), c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609C5A8u), 34u);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 6 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, img(m, 0x0609C5CAu), OBJ_BYTES);
        GCALL_ARGS(c, k0::F_06009478, img(m, st032::F_0609C5DA), FIRST_OBJ, OBJ_END, c->r[0],
                   game::F_0607B5EA);
    second_allocated:
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609C5E4u), c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609C5ECu), c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609C5F4u), c->r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609C5FCu), c->r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609C604u), c->r[13] + 196);
            projectile_head(c, 0x4000);
        second_middle:
            projectile_middle(c, 0x0380);
            projectile_174(c);
        second_tail:
            projectile_tail(c);
            GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609C6F8u), c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609C700u), 34u);
        }
    }
    c->r[4] = c->r[14];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    pop_saves(c, S);
    RTS(c);
}

// The beam's fields (R13 = the beam, R14 = the actor, R8 = 0) from +160 to +152, then from +156 to +174.
void beam_front(sh2_ctx *c) {
    const uint32_t p = c->r[13], a = c->r[14];
    const uint32_t d = 2 * rds8(a + act::FACING) - 1;
    wr16(p + act::COLOUR, 0x1850);
    c->macl = rds16(a + act::SCALE) * 0x3C00u;
    wr32(p + act::X, rd32(a + act::X) - d * c->macl);
    c->macl = rds16(a + act::SCALE) * 0x2C00u;
    wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t o : {act::VX, act::VHEIGHT, act::VDEPTH, act::AHEIGHT}) wr32(p + o, c->r[8]);
}
void beam_back(sh2_ctx *c) {
    const uint32_t p = c->r[13], a = c->r[14];
    wr32(p + act::MOTION_WORD, c->r[8]);
    wr32(p + act::AX, 0x1000);
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
}

// Motion mode 29 (R14 = the actor, R9 = 256, R8 = 0, [R15] the sine as a halfword). Entered inside its
// frame at the recoil speed's store (R0 = 136, R2 = the speed), at the release phase, and at the beam's
// fields from +160 and from +156 (R13 = the beam).
void mode29(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st032::SAVES_0609C71C;
    if (entry == st032::F_0609C9B2) goto recoil_store;
    if (entry == st032::F_0609C9FE) goto release_phase;
    if (entry == st032::F_0609CA58) goto beam_from_160;
    if (entry == st032::F_0609CAAC) goto beam_from_156;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[9] = 256;
    c->r[8] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        const bool debt = (int32_t)rds16(c->r[14] + act::GAUGE) < 0;
        c->r[15] += 4;
        pop_saves(c, S);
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
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609C7A2u));
    wr16(DESC + 42, c->r[0]);
    wr8(DESC + 52, 11);
    wr8(DESC + 54, c->r[8]);
    wr16(DESC + 50, 0x1850);
    wr8(DESC + 55, rd8(c->r[14] + act::FACING));
    wr16(DESC + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609C7CEu), DESC);

    // The second on a random point of a circle around F, H.
    GCALL(c, k0::F_06012336, img(m, 0x0609C7D4u));
    GCALL_ARGS(c, k0::F_0601BBBC, img(m, 0x0609C7DEu), c->r[0] & 0x3FFu);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, img(m, 0x0609C7E6u), c->r[13]);
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, img(m, 0x0609C7F0u), c->r[13]);
    c->r[13] = c->r[0];
    c->r[1] = rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + CHARGE);
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609C80Au));
    wr16(DESC + 42, c->r[0]);
    c->r[1] = rds16(c->r[15]);
    c->r[0] = 512;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609C81Eu));
    wr32(DESC + 4, c->r[12] + rds16(DESC + 42) * c->r[0] * 256);
    c->r[1] = c->r[13];
    c->r[0] = 512;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609C83Au));
    wr32(DESC + 8, c->r[11] - rds16(DESC + 42) * c->r[0] * 256);
    wr32(DESC + 12, rd32(c->r[14] + act::DEPTH));
    wr8(DESC + 52, 9);
    wr8(DESC + 54, c->r[8]);
    wr16(DESC + 50, 0x1850);
    wr8(DESC + 55, rd8(c->r[14] + act::FACING));
    wr16(DESC + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609C872u), DESC);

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
        GCALL_ARGS(c, game::F_0606F9C2, vertical ? img(m, 0x0609C8F4u) : img(m, 0x0609C8A6u), LINE);
        wr16(LINE + 24, 0x1854);
        GCALL_ARGS(c, game::F_0606F9C2, vertical ? img(m, 0x0609C900u) : img(m, 0x0609C8B2u), LINE);
    }

    // A point spent, the charge up by 4, the backward speed from it; a pressed button releases early.
    GCALL_ARGS(c, game::F_0606D428, img(m, 0x0609C90Cu), c->r[14], 1u);
    wr32(c->r[14] + CHARGE, rd32(c->r[14] + CHARGE) + 4);
    c->r[2] = 0u - ((uint32_t)((int32_t)rd32(c->r[14] + CHARGE) / 32) << 16);
    c->r[0] = act::VX;
recoil_store:
    wr32(c->r[14] + c->r[0], c->r[2]);
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 && (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) {
        wr8(c->r[14] + act::FRAME, 2);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        goto leave;
    }
phase_test:
    if (rd8(c->r[14] + act::FRAME) != 2) goto leave;

release_phase:
    if (rds16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, img(m, 0x0609CA0Cu), OBJ_BYTES);
        GCALL_ARGS(c, k0::F_06009478, img(m, 0x0609CA1Cu), FIRST_OBJ, OBJ_END, c->r[0], game::F_0607B5EA);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609CA28u), c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609CA30u), c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609CA38u), c->r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609CA40u), c->r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609CA48u), c->r[13] + 196);
            wr8(c->r[13] + act::KIND, 1);
            wr8(c->r[13] + act::ACTION, 15);
            wr8(c->r[13] + act::MOTION, 43);
        beam_from_160:
            beam_front(c);
        beam_from_156:
            beam_back(c);
            c->r[1] = rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + CHARGE);
            c->r[0] = c->r[9];
            GCALL(c, k0::F_0601B6A0, img(m, 0x0609CAB6u));
            wr16(c->r[13] + act::SCALE, c->r[0]);
            wr16(c->r[13] + 182, 0x80);
            wr8(c->r[13] + 259, rd8(c->r[14] + 259));
            wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + 8, c->r[14]);
            GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609CADAu), c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609CAE2u), 29u);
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
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609C494: motion mode 28, R4 = the actor; its entries inside the frame (R14 = the actor, R12 = 0,
// R13 = the projectile or R0 = the allocation's result).
SH2_BODY(stg_0609C494, st032::F_0609C494, st032::F_0609C574, st032::F_0609C5DA, st032::F_0609C680,
         st032::F_0609C6D4)
void stg_0609C494(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    mode28(c, m, entry);
}
// 0609C71C: motion mode 29, R4 = the actor; its entries inside the frame.
SH2_BODY(stg_0609C71C, st032::F_0609C71C, st032::F_0609C9B2, st032::F_0609C9FE, st032::F_0609CA58,
         st032::F_0609CAAC)
void stg_0609C71C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    mode29(c, m, entry);
}
