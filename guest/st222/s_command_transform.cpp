// The command fighter's transformation (motion mode 26): sparkles around the actor while the animation
// runs (step 1 also lifts it), at step 3 the flash, a sound and a ground effect object, and at the
// animation's end the change to kind 72 (its part to 73) with a new sub-task, back on the floor in
// action 1. Frame R14, R13, R12, R11, R10, R9, PR; R14 = the actor, R12 = 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st222::SAVES_060A3678;
constexpr uint32_t KIND_COLOUR = 0x06094616u, PART_COLOUR = 0x0609461Au;  // GAME data, s16 each

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The ramp of the display effect's offsets toward R4..R6 over 120 frames (R4 = 0 in the delay slot).
// False when the callee returned elsewhere.
bool ramp(sh2_ctx *c, uint32_t ret) {
    c->r[5] = 120;
    c->r[6] = k0::COLOUR_OFFSET_A;
    c->r[7] = k0::COLOUR_OFFSET_TARGET;
    c->r[4] = 0;
    GCALL_BOOL(c, game::F_06063796, ret);
    return true;
}

// From past the end's ramp: the sub-task replaced, both records turned into the new kinds, the
// actor's action reset and the actor on its floor.
void end_after_ramp(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    const uint32_t t = rd32(k0::STORY_SUBTASKS + 4u * rd8(a + act::SLOT));
    if (t != 0) {
        c->r[4] = t;
        GCALL(c, k0::F_060093FA, 0x060A36C2u);
        c->r[4] = c->r[14];
        c->r[5] = 44;
        GCALL(c, game::F_06061C5E, 0x060A36CAu);
    }
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005D28, 0x060A36D4u);
    wr8(c->r[14] + act::KIND, 72);
    const uint32_t colour = rd16(KIND_COLOUR);
    wr16(c->r[14] + act::COLOUR, colour);
    wr16(c->r[14] + act::BASE_COLOUR, colour);
    wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
    wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
    wr16(c->r[14] + act::STATE, c->r[12]);
    const uint32_t part = rd32(c->r[14] + act::PART2);
    c->r[4] = part + act::DRAW;
    GCALL(c, k0::F_06005D28, 0x060A36F0u);
    wr8(part + act::KIND, 73);
    const uint32_t pc = rd16(PART_COLOUR);
    wr16(part + act::COLOUR, pc);
    wr16(part + act::BASE_COLOUR, pc);
    wr16(part + act::STATE, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A3700u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A3706u);
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::CROUCH, c->r[12]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    done(c);
}

// The end, R2 = the value and R3 = the enable word of the display effect.
void end(sh2_ctx *c) {
    wr16(c->r[3], c->r[2]);
    c->r[4] = 0, c->r[5] = 0, c->r[6] = 0;
    GCALL(c, game::F_06063760, 0x060A36A4u);
    if (!ramp(c, 0x060A36B0u)) return;
    end_after_ramp(c);
}

// One sparkle draw from its random value in R0: one in 16 emits two effects at the same point.
bool sparkle(sh2_ctx *c, uint32_t ret) {
    c->r[4] = c->r[0] & 15u;
    GCALL_BOOL(c, c->r[11], ret);
    if (c->r[0] != 0) return true;
    const uint32_t a = c->r[14], q = c->r[13];
    wr32(q + 0, rd32(a + act::X));
    wr32(q + 4, rd32(a + act::HEIGHT) - 0x6000u * (uint32_t)rds16(a + act::SCALE_Y));
    wr32(q + 8, rd32(a + act::DEPTH));
    wr32(q + 12, rd32(a + act::X));
    wr32(q + 16, rd32(a + act::HEIGHT));
    wr32(q + 20, rd32(a + act::DEPTH));
    wr16(q + 26, 4);
    GCALL_BOOL(c, c->r[10], ret + 0x30u);
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL_BOOL(c, k0::F_0601B86C, ret + 0x3Au);
    c->r[4] = c->r[0];
    GCALL_BOOL(c, c->r[11], ret + 0x42u);
    wr16(c->r[13] + 24, c->r[0] + 81u);
    c->r[4] = c->r[13];
    GCALL_BOOL(c, c->r[9], ret + 0x4Cu);
    c->r[4] = c->r[13];
    GCALL_BOOL(c, c->r[9], ret + 0x52u);
    return true;
}

// The child's set-up (R13 = the child or 0), then the return.
void child(sh2_ctx *c) {
    if (c->r[13] != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606CCFC, 0x060A390Eu);
        c->r[4] = c->r[13] + 76;
        GCALL(c, game::F_0606CD04, 0x060A3916u);
        c->r[4] = c->r[13] + 100;
        GCALL(c, game::F_0606CD3A, 0x060A391Eu);
        c->r[4] = c->r[13] + 120;
        GCALL(c, game::F_0606CD5C, 0x060A3926u);
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::FLOOR));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr16(o + act::COLOUR, 0x1850);
        wr16(o + act::SCALE, 6u * (uint32_t)rds16(a + act::SCALE));
        wr8(o + act::FACING, 0);
        wr16(o + act::DEPTH_BIAS, (uint32_t)rds16(a + act::DEPTH_BIAS) - 1u);
        wr16(o + act::MODE_TIMER, 272);
    }
    done(c);
}

// The two sparkle draws from the second on, then the flash of step 3.
bool after_first_draw(sh2_ctx *c) {
    if (!sparkle(c, 0x060A37A6u)) return false;
    GCALL_BOOL(c, c->r[10], 0x060A3806u);
    return sparkle(c, 0x060A3866u);
}

}  // namespace

// 060A3678: motion mode 26 of the command fighter, R4 = the actor.
// 060A3696: the end, R2 = 99, R3 = the display effect's enable word.
// 060A36AC: the end's ramp call (R5..R7 set, R4 = 0 in the delay slot), then on.
// 060A37A6: past the first sparkle draw, R0 = the random value, R9..R11 and R13 held.
// 060A3904: the child's set-up, R13 = the child or 0.
SH2_INNER(st222_command_transform, 0x060A3678u, 0x060A3696u, 0x060A36ACu, 0x060A37A6u, 0x060A3904u)
void st222_command_transform(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x060A3696u: return end(c);
    case 0x060A36ACu:
        c->r[4] = 0;
        GCALL(c, game::F_06063796, 0x060A36B0u);
        return end_after_ramp(c);
    case 0x060A37A6u: goto draws;
    case 0x060A3904u: return child(c);
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[2] = 99;
        c->r[3] = k0::ZFX2_OFFSET_ENABLE;
        return end(c);
    }
    if (rd8(c->r[14] + act::FRAME) == 1) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x4000u);
    if (rd8(c->r[14] + act::FRAME) < 3) {
        c->r[9] = game::F_0606F9C2;
        c->r[10] = k0::F_06012336;
        c->r[11] = k0::F_0601BBBC;
        c->r[13] = game::EFFECT_REQUEST;
        GCALL(c, c->r[10], 0x060A37A6u);
    draws:
        if (!after_first_draw(c)) return;
    }
    if (rd8(c->r[14] + act::FRAME) != 3 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return done(c);
    c->r[4] = 38;
    GCALL(c, k0::F_060082B4, 0x060A3850u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 99);
    c->r[4] = 255, c->r[5] = 255, c->r[6] = 255;
    GCALL(c, game::F_06063760, 0x060A385Eu);
    if (!ramp(c, 0x060A386Cu)) return;
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x060A3874u);
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[6] = c->r[0];
    c->r[7] = game::F_06077D06;
    GCALL(c, k0::F_06009478, 0x060A3880u);
    c->r[13] = c->r[0];
    child(c);
}
