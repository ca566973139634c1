// Character B's two projectile fans: on the first tick of animation frame 2, 1 to 7 projectiles
// spread over a fan centred on angle 256 (the count from stat +268), each with a sound and a flash.
// The first fan flies at a fixed speed away from the facing, the second accelerates.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the shared spawn_description

struct fan_kind {
    const sh2_saves *saves;
    uint32_t locals;    // bytes of locals below the saves
    uint32_t count_at;  // long: the projectile count
    uint32_t cos_at;    // halfword: the cosine
    bool sine_in_r8;    // the sine kept in R8 (the angle then in R9), else at local +4 (angle in R8)
    uint32_t step;      // angle step
    uint8_t kind, action, mode;
    uint16_t colour, h182;  // +160, +182
    bool accelerates;       // +148..+156 from the stat, the X speed keeps its sign
    uint32_t ret;           // the first return point; the others follow it
};
constexpr fan_kind FAN_A = {
    &st032::SAVES_0609EA54, 16, 12, 8, false, 48, 0, 70, 19, 80, 0x400, false, 0x0609EA70u};
constexpr fan_kind FAN_B = {&st032::SAVES_0609ED58, 12, 8, 4, true, 64, 1, 7, 5, 64, 128, true, 0x0609ED74u};

enum fan_point { F_START, F_HEIGHT, F_RANK, F_EFFECT };

uint32_t &angle_reg(sh2_ctx *c, const fan_kind &k) {
    return k.sine_in_r8 ? c->r[9] : c->r[8];
}
int32_t sine(sh2_ctx *c, const fan_kind &k) {
    return k.sine_in_r8 ? (int16_t)c->r[8] : rds16(c->r[15] + 4);
}

void fan(sh2_ctx *c, const fan_kind &k, fan_point p) {
    const uint32_t r = k.ret;
    switch (p) {
    case F_HEIGHT: goto height;
    case F_RANK: goto rank;
    case F_EFFECT: goto effect;
    case F_START: break;
    }
    push_saves(c, *k.saves);
    c->r[15] -= k.locals;
    c->r[12] = c->r[4];
    c->r[13] = DESC;
    c->r[10] = 256, c->r[11] = 0;
    if (!k.sine_in_r8) c->r[9] = 0x400;
    if (rd16(c->r[12] + act::FRAME_TIMER) != 0 || rd8(c->r[12] + act::FRAME) != 2) goto end;
    {
        uint32_t n = rd8(c->r[12] + act::STATS + 2) >> 2;
        if (n > 6) n = 6;
        wr32(c->r[15] + k.count_at, n + 1);
        angle_reg(c, k) = 256 - (n * k.step) / 2;
        wr16(c->r[15], 0);
    }
    while ((int32_t)rds16(c->r[15]) < (int32_t)rd32(c->r[15] + k.count_at)) {
        {
            const uint32_t ua = angle_reg(c, k);
            c->r[4] = rds8(c->r[12] + act::FACING) != 0 ? 0x400 - ua : ua;
        }
        GCALL(c, k0::F_06009764, r + 0x10);
        if (k.sine_in_r8)
            c->r[8] = (uint32_t)(int16_t)c->r[0];
        else
            wr16(c->r[15] + 4, c->r[0]);
        c->r[4] = rds8(c->r[12] + act::FACING) != 0 ? 0x400 - angle_reg(c, k) : angle_reg(c, k);
        GCALL(c, k0::F_06009772, r + 0x18);
        wr16(c->r[15] + k.cos_at, c->r[0]);
        GCALL_ARGS(c, k0::F_060094F4, r + 0x20, 320u);
        GCALL_ARGS(c, k0::F_06009478, r + 0x2E, 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
        c->r[14] = c->r[0];
        if (c->r[14] == 0) goto next;
        GCALL_ARGS(c, game::F_0606CCFC, r + 0x36, c->r[14]);
        GCALL_ARGS(c, game::F_0606CD04, r + 0x3E, c->r[14] + 76);
        GCALL_ARGS(c, game::F_0606CD3A, r + 0x46, c->r[14] + 100);
        GCALL_ARGS(c, game::F_0606CD5C, r + 0x4E, c->r[14] + 120);
        GCALL_ARGS(c, game::F_0606CDB8, r + 0x56, c->r[14] + 196);
        wr8(c->r[14] + act::KIND, k.kind);
        wr8(c->r[14] + act::ACTION, k.action);
        wr8(c->r[14] + act::MOTION, k.mode);
        wr16(c->r[14] + act::COLOUR, k.colour);
        GDIVIDE(c, (uint32_t)(sine(c, k) * rds16(c->r[12] + act::SCALE_X)), 256u, r + 0x70);
        {
            const uint32_t a = c->r[12];
            const uint32_t dir = 2 * rds8(a + act::FACING) - 1;
            c->macl = rds16(a + act::SCALE_X) * dir;
            wr32(c->r[14] + act::X, rd32(a + act::X) - c->macl * 0x2000u + 64u * c->r[0]);
        }
        GDIVIDE(c, (uint32_t)(rds16(c->r[15] + k.cos_at) * rds16(c->r[12] + act::SCALE_Y)), 256u, r + 0x90);
        c->r[4] = rds16(c->r[12] + act::SCALE_Y);
        c->macl = c->r[4] * 0x4400u;
        c->r[2] = rd32(c->r[12] + act::HEIGHT) - c->macl;
    height:
        wr32(c->r[14] + act::HEIGHT, c->r[2] - 64u * c->r[0]);
        wr32(c->r[14] + act::DEPTH, rd32(c->r[12] + act::DEPTH));
        if (!k.accelerates) {
            GABS(c, (uint32_t)(sine(c, k) * 16), r + 0xA8);
            wr32(c->r[14] + act::VX, c->r[0]);
        } else {
            wr32(c->r[14] + act::VX, (uint32_t)(sine(c, k) * 16));
        }
        wr32(c->r[14] + act::VHEIGHT, (uint32_t)(-(rds16(c->r[15] + k.cos_at) * 16)));
        wr32(c->r[14] + act::VDEPTH, 0);
        {
            const uint32_t acc = k.accelerates ? rd8(c->r[12] + act::STATS + 2) * 512u + 0x4000u : 0;
            for (uint32_t o : {act::MOTION_WORD, act::AHEIGHT, act::AX}) wr32(c->r[14] + o, acc);
        }
        wr8(c->r[14] + act::FACING, rd8(c->r[12] + act::FACING));
        wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[12] + act::DEPTH_BIAS) + 1);
        wr16(c->r[14] + act::SCALE, rd16(c->r[12] + act::SCALE));
        c->r[0] = 182, c->r[3] = k.h182, c->r[5] = c->r[14];
    rank:
        wr16(c->r[5] + c->r[0], c->r[3]);
        wr8(c->r[14] + act::BIT, rd8(c->r[12] + act::BIT));
        wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[12] + act::SAVED_SIDE));
        wr32(c->r[14] + 8, c->r[12]);
        GCALL_ARGS(c, game::F_0606F434, r + 0xE0, c->r[12], c->r[14]);
        GCALL_ARGS(c, k0::F_060082B4, r + 0xE8, 29u);
        {
            const uint32_t q = c->r[14];
            wr32(DESC + 4, rd32(q + act::X));
            wr32(DESC + 8, rd32(q + act::HEIGHT));
            wr32(DESC + 12, rd32(q + act::DEPTH));
            for (uint32_t o : {16u, 20u, 24u, 28u, 32u, 36u}) wr32(DESC + o, 0);
            wr16(DESC + 42, rd16(q + act::SCALE));
            wr16(DESC + 46, rd16(q + act::DEPTH_BIAS));
            wr16(DESC + 50, rd16(q + act::COLOUR) | 0x1800u);
            wr8(DESC + 52, 16);
            wr8(DESC + 54, 0);
            wr8(DESC + 55, rd8(q + act::FACING));
        }
        c->r[4] = DESC;
    effect:
        GCALL(c, game::F_06077FFC, r + 0x120);
    next:
        wr16(c->r[15], rd16(c->r[15]) + 1);
        angle_reg(c, k) += k.step;
    }
end:
    c->r[4] = c->r[12];
    if (rds8(c->r[12] + act::ANIM_END) == 1) {
        const bool spent = (int32_t)rds16(c->r[12] + act::GAUGE) < 0;
        c->r[15] += k.locals;
        pop_saves(c, *k.saves);
        GJUMP(c, spent ? game::F_0606C4EC : game::F_0606AA00);
    }
    c->r[15] += k.locals;
    pop_saves(c, *k.saves);
    RTS(c);
}

}  // namespace

// 0609EA54: the fixed-speed fan, R4 = the actor.
SH2_ENTRY void st032_0609EA54(sh2_ctx *c) {
    fan(c, FAN_A, F_START);
}
// 0609EBF0: its projectile's height after the second division: R0 = the quotient, R2 = the hand
// height, R14 = the projectile, R12 = the actor, R8 = the angle before the mirror.
SH2_ENTRY void st032_0609EBF0(sh2_ctx *c) {
    fan(c, FAN_A, F_HEIGHT);
}
// 0609ED58: the accelerating fan, R4 = the actor.
SH2_ENTRY void st032_0609ED58(sh2_ctx *c) {
    fan(c, FAN_B, F_START);
}
// 0609EF50: its projectile's +182 from R3 at R5 + R0, then the rest of the set-up and the flash.
SH2_ENTRY void st032_0609EF50(sh2_ctx *c) {
    fan(c, FAN_B, F_RANK);
}
// 0609EFBA: its flash from the filled description R4, then the next projectile.
SH2_ENTRY void st032_0609EFBA(sh2_ctx *c) {
    fan(c, FAN_B, F_EFFECT);
}
