// The stage character's motion dispatcher: an aura spark every eighth frame while it has points, the
// routine of its motion mode through the mode table, the action choice again on request; and the
// landing slam of motion mode 42, which lands the flying character with a shock wave and a shake.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;
constexpr uint32_t L_SINE = 0, L_RISE = 2, L_COSINE = 4, LOCALS = 8;

struct mode_case {
    int16_t d;
    uint32_t routine;
};
const mode_case MODES[] = {
    {106, st291::F_0609C5D2}, {116, st291::F_0609CBB4}, {126, st291::F_0609CC18}, {136, st291::F_0609CE0C},
    {146, st291::F_0609D0A4}, {156, st291::F_0609D3B0}, {166, st291::F_0609D6E8}, {176, st291::F_0609DA5C},
    {186, st291::F_0609DB6E}, {196, st291::F_0609DD3C}, {206, st291::F_0609DF8C}, {216, st291::F_0609E340},
    {226, st291::F_0609E580}, {236, st291::F_0609E806}, {246, st291::F_0609E846}, {256, st291::F_0609EAF8},
    {266, st291::F_0609EC7C}, {276, st291::F_0609F198}, {284, game::F_0606943C},
};

}  // namespace

// 0609FADE: the motion dispatcher of the stage character R4 (R14): the spark 32 to 95 units above the
// actor at a random angle and radius, then the motion mode's routine, then the action choice when the
// routine asked for it. The sine, the height and the cosine in halfword locals.
// 0609FAF8: the frame counter's test.
SH2_INNER(st291_motion, 0x0609FADEu, 0x0609FAF8u)
void st291_motion(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, t = 0;
    int32_t sc = 0;
    int16_t d = 0;
    if (entry == 0x0609FAF8u) goto counter_test;
    push_saves(c, st291::SAVES_0609FADE);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    if ((int32_t)rds16(c->r[14] + act::POINTS) < 0) goto motion;
counter_test:
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::TICKS), 8u, 0x0609FB00u);
    if (c->r[0] != 0) goto motion;
    GRANDOM_MASK_ABS(c, 0x3FFu, 0x0609FB08u, 0x0609FB10u);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, 0x0609FB18u, c->r[13]);
    wr16(c->r[15] + L_SINE, c->r[0]);
    GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609FB20u, 0x0609FB28u);
    wr16(c->r[15] + L_RISE, c->r[0] + 32);
    GCALL_ARGS(c, k0::F_06009772, 0x0609FB32u, c->r[13]);
    wr16(c->r[15] + L_COSINE, c->r[0]);
    GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609FB3Au, 0x0609FB42u);
    GDIVIDE(c, 0x4000u, c->r[0], 0x0609FB4Au);
    c->r[12] = (uint32_t)(int32_t)(int16_t)c->r[0];
    wr16(DESC + 42, 32);
    GDIVIDE(c, (uint32_t)rds16(c->r[15] + L_SINE), c->r[12], 0x0609FB5Cu);
    a = c->r[14], sc = (int32_t)rds16(a + act::SCALE);
    wr32(DESC + 4, rd32(a + act::X) + ((uint32_t)(sc * (int32_t)c->r[0]) << 8));
    wr32(DESC + 8, rd32(a + act::HEIGHT) - ((uint32_t)(sc * (int32_t)rds16(c->r[15] + L_RISE)) << 8));
    GDIVIDE(c, (uint32_t)rds16(c->r[15] + L_COSINE), c->r[12], 0x0609FB86u);
    a = c->r[14], sc = (int32_t)rds16(a + act::SCALE);
    wr32(DESC + 12, rd32(a + act::DEPTH) - ((uint32_t)(sc * (int32_t)c->r[0]) << 8));
    for (uint32_t o = 16; o <= 28; o += 4) wr32(DESC + o, 0);
    wr32(DESC + 32, 2048);
    wr32(DESC + 36, 0);
    wr16(DESC + 40, 64);
    wr8(DESC + 52, 17);
    wr8(DESC + 54, 2);
    wr16(DESC + 50, 6288);
    wr8(DESC + 55, rd8(a + act::FACING));
    wr16(DESC + 46, 0);
    GCALL_ARGS(c, game::F_06077FFC, 0x0609FBCCu, DESC);

    // The motion mode's routine: modes 17 to 42 through the table, the others GAME.BIN's step.
motion:
    t = rd8(c->r[14] + act::MOTION) - 17;
    if (t < 26) {
        d = (int16_t)rds16(st291::MODE_CASES + 2 * t);
        uint32_t r = 0;
        for (const mode_case &m : MODES)
            if (m.d == d) r = m.routine;
        if (r == 0) GJUMP(c, st291::MODE_BASE + (uint32_t)(int32_t)d);
        GCALL_ARGS(c, r, st291::MODE_BASE + (uint32_t)(int32_t)d + 6, c->r[14]);
    } else {
        GCALL_ARGS(c, game::F_0606943C, 0x0609FBEAu, c->r[14]);
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st291::F_0609FA74, 0x0609FC12u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    c->r[15] += LOCALS;
    pop_saves(c, st291::SAVES_0609FADE);
    RTS(c);
}

// 0609F198: the landing slam of actor R4 (R14): on frame 3 or a held frame it flies along its speeds; at
// the floor it lands (the next frame), with a shock wave in front of it and a shake; standing once the
// animation ends.
// 0609F224: the shock wave's allocation past the landing. 0609F282: its fields (R13 = the object) and
// the shake.
SH2_INNER(st291_slam, 0x0609F198u, 0x0609F224u, 0x0609F282u)
void st291_slam(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, o = 0;
    switch (entry) {
    case 0x0609F224u: goto allocate;
    case 0x0609F282u: goto fields;
    default: break;
    }
    push_saves(c, st291::SAVES_0609F198);
    c->r[14] = c->r[4];
    a = c->r[14];
    if (rd8(a + act::FRAME) != 3 && rd8(a + act::FRAME_LEN) != 255) goto end_test;
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + rd32(a + act::VX)
                                               : rd32(a + act::X) - rd32(a + act::VX));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) goto end_test;
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
    wr16(a + act::FRAME_TIMER, 0);
allocate:
    GCALL_ARGS(c, k0::F_060094F4, 0x0609F22Cu, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609F23Cu, 0xB0u, 0x210u, c->r[0], game::F_0607C074);
    if (c->r[0] == 0) goto shake;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609F248u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609F252u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609F25Cu, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609F266u, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609F270u, c->r[13] + 196);
fields:
    a = c->r[14], o = c->r[13];
    wr16(o + 182, 32);
    wr8(o + act::KIND, 0);
    wr8(o + act::MOTION, 27);
    wr8(o + act::BOX_PAT, 1);
    wr16(o + act::COLOUR, 6256);
    wr32(o + act::X,
         rd32(a + act::X) -
             ((uint32_t)((2 * (int32_t)rds8(a + act::FACING) - 1) * (int32_t)rds16(a + act::SCALE_X)) << 12));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::AHEIGHT, 0);
    wr32(o + act::AX, 0);
    wr32(o + act::VDEPTH, 0);
    wr32(o + act::VHEIGHT, 0);
    wr32(o + act::VX, 0);
    wr32(o + act::MOTION_WORD, 64);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::SCALE, rd16(a + act::SCALE));
shake:
    GCALL_ARGS(c, game::F_0606F06C, 0x0609F2E4u, game::SHAKE, 16u, 64u);
end_test:
    c->r[4] = c->r[14];
    pop_saves(c, st291::SAVES_0609F198);
    if (rd8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
