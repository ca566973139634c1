// The fan shot move of the stage's own kind: on frame 2, every second tick up to tick 18, a projectile
// with a muzzle flash and sound 22 at the next of five angles (the fan step at +180), and the standing
// action when the animation has run out.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;
constexpr uint32_t FAN = act::MODE_TIMER;  // s16 the fan step, 0 to 4

}  // namespace

// 0609A99C: R4 = the actor; R13 = the actor, R14 = the projectile, R12 = the fan step, R11 = the sine,
// R10 = the cosine, R9 = the angle. 0609AC00: the fan step's store from R0 and the end (R13 = the actor).
SH2_INNER(st301_fan_shot, st301::F_0609A99C, st301::F_0609AC00)
void st301_fan_shot(sh2_ctx *c, uint32_t entry) {
    if (entry == st301::F_0609AC00) goto store;
    push_saves(c, st301::SAVES_0609A99C);
    c->r[13] = c->r[4];
    if ((int32_t)rds16(c->r[13] + act::FRAME_TIMER) >= 20 || rd8(c->r[13] + act::FRAME) != 2) goto end;
    GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 2u, 0x0609A9BAu);
    if (c->r[0] != 0) goto end;
    c->r[12] = (uint32_t)rds16(c->r[13] + FAN);
    c->r[9] = 416u - 64u * c->r[12];
    if (rd8(c->r[13] + act::FACING) != 0) c->r[9] = 1024u - c->r[9];
    GCALL_ARGS(c, k0::F_06009764, 0x0609A9DAu, c->r[9]);
    c->r[11] = (uint32_t)(int32_t)(int16_t)c->r[0];
    GCALL_ARGS(c, k0::F_06009772, 0x0609A9E4u, c->r[9]);
    c->r[10] = (uint32_t)(int32_t)(int16_t)c->r[0];
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607B5EA, 0x0609A9F0u, 0x0609A9FEu);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto step;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609AA0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609AA14u, c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609AA1Eu, c->r[14] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609AA28u, c->r[14] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609AA32u, c->r[14] + act::STATUS_OBJ);
    wr8(c->r[14] + act::KIND, 1);
    wr8(c->r[14] + act::ACTION, 11);
    wr8(c->r[14] + act::MOTION, 4);
    wr16(c->r[14] + act::COLOUR, 0x1840);
    // X: in front by 10 widths, and the sine's share of the width; the first part kept in R0's place.
    c->r[1] = (uint32_t)((int32_t)c->r[11] * (int32_t)rds16(c->r[13] + act::SCALE_X));
    GDIVIDE(c, c->r[1], 256u, 0x0609AA6Au);
    wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) -
                                ((uint32_t)((2 * (int32_t)rd8(c->r[13] + act::FACING) - 1) *
                                            (int32_t)rds16(c->r[13] + act::SCALE_X)) *
                                     5u
                                 << 11) +
                                (c->r[0] << 6));
    c->r[1] = (uint32_t)((int32_t)c->r[10] * (int32_t)rds16(c->r[13] + act::SCALE_Y));
    GDIVIDE(c, c->r[1], 256u, 0x0609AA9Cu);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT) -
                                     (uint32_t)((int32_t)rds16(c->r[13] + act::SCALE_Y) * 0x4400) -
                                     (c->r[0] << 6));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    GABS(c, c->r[11] << 5, 0x0609AABEu);
    wr32(c->r[14] + act::VX, c->r[0]);
    wr32(c->r[14] + act::VHEIGHT, 0u - (c->r[10] << 5));
    wr32(c->r[14] + act::VDEPTH, 0);
    wr32(c->r[14] + 156, 0);
    wr32(c->r[14] + act::AHEIGHT, 0);
    wr32(c->r[14] + act::AX, 0);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1);
    wr16(c->r[14] + act::SCALE, (uint32_t)((int32_t)rds16(c->r[13] + act::SCALE) / 2));
    wr16(c->r[14] + 182, 16);
    wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT));
    wr8(c->r[14] + 261, rd8(c->r[13] + 261));
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609AB2Cu, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609AB34u, 22u);
    wr32(SPAWN + 4, rd32(c->r[14] + act::X));
    wr32(SPAWN + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(SPAWN + o, 0);
    wr16(SPAWN + 42, (uint32_t)((int32_t)rds16(c->r[13] + act::SCALE) / 2));
    wr8(SPAWN + 52, 16);
    wr8(SPAWN + 54, 0);
    wr16(SPAWN + 50, rd16(c->r[14] + act::COLOUR) | 0x1800u);
    wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
    wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_06077FFC, 0x0609ABE6u, SPAWN);
step:
    GREMAINDER(c, c->r[12] + 1, 5u, 0x0609ABFEu);
store:
    wr16(c->r[13] + FAN, c->r[0]);
end:
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st301::SAVES_0609A99C);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    pop_saves(c, st301::SAVES_0609A99C);
    RTS(c);
}
