// The motion step of the stage's own kind: the burst of action 3 with the four part objects of kind 57,
// the ground dust every fourth sub-step, the move selected by the motion mode through the move table,
// and the choice of actions run again when the move asks for it. One guest routine with two inner
// entries (inside the fourth part object's set-up and inside the dust's set-up): one body, entered at a
// label.
//
// Registers: R8 = the sine routine, R9 = the cosine routine, R10 = 256, R12 = 0, R13 = the spawn
// description, R14 = the actor; R11 = the part object being set up, then the dust's radius quotient.
// Two halfword locals at +0 and +4 of the frame: the angle (then the cosine) and the sine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;
constexpr uint32_t MOVE_MODES = 37;  // the move table's entries: motion modes 5 to 41

// The four part objects: their angle, parameter block and action.
struct part {
    uint32_t angle, params, action;
};
constexpr part PARTS[] = {
    {128, 0x06093D4Cu, 252}, {384, 0x06093D8Cu, 253}, {640, 0x06093DCCu, 254}, {896, 0x06093E0Cu, 255}};
// Where each part object's set-up code lies: the return points of its calls are counted from it.
constexpr uint32_t PART_AT = 0x0609C6F4u, PART_STEP = 0x170u;

// The move table's call blocks by their offset: the move each calls.
struct move_block {
    int16_t v;
    uint32_t routine;
};
constexpr move_block MOVES[] = {
    {124, st301::F_0609A4FC}, {134, st301::F_0609A1FA}, {144, st301::F_0609A7C4}, {154, st301::F_0609A8A6},
    {164, st301::F_0609A99C}, {174, st301::F_0609AC2E}, {184, st301::F_0609AD6E}, {194, st301::F_0609AE70},
    {204, st301::F_0609AF7A}, {214, st301::F_0609B0DE}, {224, st301::F_0609B1E0}, {234, st301::F_0609B34C},
    {244, st301::F_0609B480}, {254, st301::F_0609B568}, {264, st301::F_0609B66C}, {274, st301::F_0609B7BC},
    {284, st301::F_0609B94A}, {294, st301::F_0609BAF0}, {304, game::F_0606943C},
};

uint32_t local16(const sh2_ctx *c, uint32_t off) {
    return rds16(c->r[15] + off);
}

enum entry_point : uint32_t {
    E_START = 0x0609C69Au,
    E_PART_BYTES = 0x0609CCB0u,
    E_DUST_DEPTH = 0x0609CDD6u,
};

}  // namespace

// 0609C69A: R4 = the actor: the saves, the routine's registers and the two locals, then the burst, the
// dust, the move and the re-choice.
// 0609CCB0: the fourth part object's set-up from its copied bytes on (R11 = the object, R0 = 259).
// 0609CDD6: the dust's depth (R0 = the cosine quotient, R2 = the scale, R3 = 132) and the rest.
SH2_INNER(st301_motion, 0x0609C69Au, 0x0609CCB0u, 0x0609CDD6u)
void st301_motion(sh2_ctx *c, uint32_t e) {
    unsigned k = 0;
    int16_t v = 0;
    switch (e) {
    case E_START: break;
    case E_PART_BYTES: k = 3; goto part_bytes;
    case E_DUST_DEPTH: goto dust_depth;
    }
    push_saves(c, st301::SAVES_0609C69A);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[8] = k0::F_06009764;
    c->r[9] = k0::F_06009772;
    c->r[10] = 256;
    c->r[12] = 0;
    c->r[13] = SPAWN;

    // The burst on the first tick of frame 3 of action 3.
    if (rd8(c->r[14] + act::ACTION) != 3 || rd8(c->r[14] + act::FRAME) != 3 ||
        rd16(c->r[14] + act::FRAME_TIMER) != 0)
        goto dust;
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 16, 0xFFFE0000u);
    wr32(c->r[13] + 20, 0xFFFF0000u);
    for (uint32_t o = 24; o <= 36; o += 4) wr32(c->r[13] + o, c->r[12]);
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
    wr16(c->r[13] + 44, c->r[12]);
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    wr16(c->r[13] + 50, rd16(c->r[14] + act::COLOUR));
    wr8(c->r[13] + 52, 0xFF);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr32(c->r[13] + 0, c->r[14]);
    GCALL_ARGS(c, st301::F_0609D7CA, 0x0609C6F0u, c->r[13]);
    if (rd8(c->r[14] + act::KIND) != 57) goto dust;
    for (k = 0; k < 4; ++k) {
        {
            const uint32_t at = PART_AT + PART_STEP * k;
            GNEW_TASK(c, 320u, 176u, 528u, st301::F_0609EBD4, at + 0x0A, at + 0x1A);
            if (c->r[0] == 0) continue;
            c->r[11] = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, at + 0x28, c->r[11]);
            GCALL_ARGS(c, game::F_0606CD04, at + 0x32, c->r[11] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, at + 0x3C, c->r[11] + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, at + 0x46, c->r[11] + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, at + 0x50, c->r[11] + act::STATUS_OBJ);
            wr32(c->r[11] + act::PARAMS, PARTS[k].params);
            wr8(c->r[11] + act::ACTION, PARTS[k].action);
            wr8(c->r[11] + act::MOTION, c->r[12]);
            wr16(c->r[11] + act::COLOUR, rd16(c->r[14] + act::COLOUR) + 16);
            wr16(c->r[15] + 0, PARTS[k].angle);
            GCALL_ARGS(c, c->r[8], at + 0x6C, local16(c, 0));
            wr16(c->r[15] + 4, c->r[0]);
            GCALL_ARGS(c, c->r[9], at + 0x74, local16(c, 0));
            c->r[4] = sx16(c->r[0]);
            // X: the sine of the width's 256ths; R2 = the actor's X kept across the division.
            c->r[2] = rd32(c->r[14] + act::X);
            c->r[1] = (uint32_t)((int32_t)local16(c, 4) * (int32_t)rds16(c->r[14] + act::SCALE_X));
            c->r[0] = c->r[10];
            GCALL(c, k0::F_0601B6A0, at + 0x86);
            wr32(c->r[11] + act::X, c->r[2] + (c->r[0] << 6));
            // Height: above the actor by the height, less the cosine of its 256ths; R3 kept across.
            c->r[3] = rd32(c->r[14] + act::HEIGHT) - (rds16(c->r[14] + act::SCALE_Y) << 14);
            c->r[1] = (uint32_t)((int32_t)sx16(c->r[4]) * (int32_t)rds16(c->r[14] + act::SCALE_Y));
            c->r[0] = c->r[10];
            GCALL(c, k0::F_0601B6A0, at + 0x9E);
            wr32(c->r[11] + act::HEIGHT, c->r[3] - (c->r[0] << 6));
            wr32(c->r[11] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
            wr32(c->r[11] + act::VX, local16(c, 4) << 3);
            wr32(c->r[11] + act::VHEIGHT, 0u - (c->r[4] << 3));
            wr32(c->r[11] + act::VDEPTH, c->r[12]);
            wr32(c->r[11] + 156, 0x2000);
            wr32(c->r[11] + 152, 0x2000);
            wr32(c->r[11] + 148, 0x2000);
            wr8(c->r[11] + act::FACING, c->r[12]);
            wr16(c->r[11] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
            wr16(c->r[11] + act::SCALE, rd16(c->r[14] + act::SCALE));
            c->r[0] = act::BIT;
        }
    part_bytes:
        wr8(c->r[11] + c->r[0], rd8(c->r[14] + c->r[0]));
        wr8(c->r[11] + act::SLOT, rd8(c->r[14] + act::SLOT));
        wr8(c->r[11] + 261, rd8(c->r[14] + 261));
        wr8(c->r[11] + 265, (rd8(c->r[14] + 265) >> 2) + 1);
        wr32(c->r[11] + obj::PARENT, c->r[14]);
    }

    // The ground dust every fourth sub-step under an actor near its floor, standing or further on, not
    // defeated.
dust:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) <= (int32_t)(rd32(c->r[14] + act::FLOOR) - 0x00400000u))
        goto move;
    if (rd8(c->r[14] + act::ACTION) < 16) goto move;
    if ((int32_t)rds16(c->r[14] + act::POINTS) < 0) goto move;
    GREMAINDER(c, rds16(c->r[14] + act::TICKS), 4u, 0x0609CD3Au);
    if (c->r[0] != 0) goto move;
    GRANDOM_MASK_ABS(c, 0x3FFu, 0x0609CD44u, 0x0609CD4Au);
    wr16(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, c->r[8], 0x0609CD54u, local16(c, 0));
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, c->r[9], 0x0609CD5Eu, local16(c, 0));
    wr16(c->r[15] + 0, c->r[0]);
    GRANDOM_MOD_ABS(c, 80u, 0x0609CD68u, 0x0609CD70u, 0x0609CD76u);
    GDIVIDE(c, 0x4000u, c->r[0], 0x0609CD80u);
    c->r[11] = sx16(c->r[0]);
    wr16(c->r[13] + 42, c->r[10]);
    GDIVIDE(c, local16(c, 4), c->r[11], 0x0609CD9Au);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) +
                           ((uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)c->r[0]) << 8));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT));
    GDIVIDE(c, local16(c, 0), c->r[11], 0x0609CDD0u);
    c->r[2] = rds16(c->r[14] + act::SCALE);
    c->r[3] = act::DEPTH;
dust_depth:
    wr32(c->r[13] + 12, rd32(c->r[14] + c->r[3]) - ((uint32_t)((int32_t)c->r[2] * (int32_t)c->r[0]) << 8));
    for (uint32_t o = 16; o <= 28; o += 4) wr32(c->r[13] + o, c->r[12]);
    wr32(c->r[13] + 32, 0xFFFFF000u);
    wr32(c->r[13] + 36, c->r[12]);
    wr16(c->r[13] + 40, 64);
    wr8(c->r[13] + 52, 75);
    wr8(c->r[13] + 54, 2);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, c->r[12]);
    GCALL_ARGS(c, game::F_06077FFC, 0x0609CE1Eu, c->r[13]);

    // The move of the motion mode: a call block of the move table, or the common motion step.
move:
    c->r[0] = rd8(c->r[14] + act::MOTION) - 5;
    if (c->r[0] >= MOVE_MODES) {
        GCALL_ARGS(c, game::F_0606943C, 0x0609CE30u, c->r[14]);
        goto rechoice;
    }
    v = (int16_t)rds16(st301::MOVE_TABLE + 2 * c->r[0]);
    for (const move_block &b : MOVES)
        if (b.v == v) {
            GCALL_ARGS(c, b.routine, st301::MOVE_BASE + (uint32_t)(int32_t)v + 6, c->r[14]);
            goto rechoice;
        }
    GJUMP(c, st301::MOVE_BASE + (uint32_t)(int32_t)v);

    // The choice of actions again at once when the move set the flag.
rechoice:
    if ((int32_t)rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st301::F_0609C630, 0x0609CF7Au, c->r[14]);
        wr8(c->r[14] + act::RERUN, c->r[12]);
    }
    c->r[15] += 8;
    pop_saves(c, st301::SAVES_0609C69A);
    RTS(c);
}
