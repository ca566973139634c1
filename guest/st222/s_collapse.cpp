// The collapsing body's collapse (motion mode 26): effects around the body in frames 0 to 3, in frame 4
// the sound, the display ramp up and a ground object, at the animation's end the ramp back, sub-task 43
// and the change to kind 70 (its partner to 71), in action 1. Frame R14..R9, PR; R14 = the body, R12 = 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st222::SAVES_060A59AC;
constexpr uint32_t KIND_COLOUR = 0x06094608u, PART_COLOUR = 0x0609460Cu;  // GAME data, s16 each

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The display effect's ramp toward R4..R6 (set by the first call) over 120 frames.
bool ramp(sh2_ctx *c, uint32_t r456, uint32_t ret) {
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x63);
    c->r[4] = c->r[5] = c->r[6] = r456;
    GCALL_BOOL(c, game::F_06063760, ret);
    c->r[4] = 0, c->r[5] = 120, c->r[6] = k0::COLOUR_OFFSET_A, c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL_BOOL(c, game::F_06063796, ret + 0x10u);
    return true;
}

// One effect draw: one in 16 emits two effects of one kind 81..86 above the body.
bool effect(sh2_ctx *c, uint32_t ret) {
    GCALL_BOOL(c, c->r[10], ret);
    c->r[4] = c->r[0] & 15u;
    GCALL_BOOL(c, c->r[11], ret + 6u);
    if (c->r[0] != 0) return true;
    const uint32_t a = c->r[14], q = c->r[13];
    wr32(q + 0, rd32(a + act::X));
    wr32(q + 4, rd32(a + act::HEIGHT) - 0x5000u * (uint32_t)rds16(a + act::SCALE_Y));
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

// The ground object's set-up (R13 = the object, R3 = its first clearing routine), then the return.
void ground(sh2_ctx *c) {
    c->r[4] = c->r[13];
    GCALL(c, c->r[3], 0x060A5BE8u);
    c->r[4] = c->r[13] + 76;
    GCALL(c, game::F_0606CD04, 0x060A5BF0u);
    c->r[4] = c->r[13] + 100;
    GCALL(c, game::F_0606CD3A, 0x060A5BF8u);
    c->r[4] = c->r[13] + 120;
    GCALL(c, game::F_0606CD5C, 0x060A5C00u);
    const uint32_t a = c->r[14], o = c->r[13];
    wr32(o + act::X, rd32(a + act::X));
    wr32(o + act::HEIGHT, rd32(a + act::FLOOR));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr16(o + act::COLOUR, 0x1850);
    wr16(o + act::SCALE, 4u * (uint32_t)rds16(a + act::SCALE));
    wr8(o + act::FACING, 0);
    wr16(o + act::DEPTH_BIAS, (uint32_t)rds16(a + act::DEPTH_BIAS) - 1u);
    wr16(o + act::MODE_TIMER, 0x100);
    done(c);
}

// The end: the ramp back, sub-task 43 in place of the controller, both records turned into their new
// kinds, action 1.
void end(sh2_ctx *c) {
    if (!ramp(c, 0, 0x060A59CAu)) return;
    const uint32_t t = rd32(k0::STORY_SUBTASKS + 4u * rd8(c->r[14] + act::SLOT));
    if (t != 0) {
        c->r[4] = t;
        GCALL(c, k0::F_060093FA, 0x060A59F2u);
        c->r[4] = c->r[14];
        c->r[5] = 43;
        GCALL(c, game::F_06061C5E, 0x060A59FAu);
    }
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005D28, 0x060A5A04u);
    wr8(c->r[14] + act::KIND, 70);
    const uint32_t colour = rd16(KIND_COLOUR);
    wr16(c->r[14] + act::COLOUR, colour);
    wr16(c->r[14] + act::BASE_COLOUR, colour);
    wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
    wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
    wr16(c->r[14] + act::STATE, c->r[12]);
    c->r[13] = rd32(c->r[14] + act::PART2);
    c->r[4] = c->r[13] + act::DRAW;
    GCALL(c, k0::F_06005D28, 0x060A5A22u);
    wr8(c->r[13] + act::KIND, 71);
    const uint32_t pc = rd16(PART_COLOUR);
    wr16(c->r[13] + act::COLOUR, pc);
    wr16(c->r[13] + act::BASE_COLOUR, pc);
    wr16(c->r[13] + act::STATE, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A5A32u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A5A38u);
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::CROUCH, c->r[12]);
    done(c);
}

}  // namespace

// 060A59AC: motion mode 26 of the collapsing body, R4 = the body.
// 060A5BE2: the ground object's set-up, R13 = the object, R3 = the first clearing routine.
SH2_INNER(st222_collapse, st222::F_060A59AC, 0x060A5BE2u)
void st222_collapse(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A5BE2u) return ground(c);
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) return end(c);
    if (rd8(c->r[14] + act::FRAME) <= 3) {
        c->r[9] = game::F_0606F9C2;
        c->r[10] = k0::F_06012336;
        c->r[11] = k0::F_0601BBBC;
        c->r[13] = game::EFFECT_REQUEST;
        if (!effect(c, 0x060A5A60u)) return;
        if (!effect(c, 0x060A5AC0u)) return;
    }
    if (rd8(c->r[14] + act::FRAME) != 4 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return done(c);
    GCALL_ARGS(c, k0::F_060082B4, 0x060A5B3Au, 0x26u);
    if (!ramp(c, 255, 0x060A5B48u)) return;
    GCALL_ARGS(c, k0::F_060094F4, 0x060A5B70u, 212u);
    GCALL_ARGS(c, k0::F_06009478, 0x060A5B80u, 0xB0u, 0x210u, c->r[0], game::F_06077D06);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return done(c);
    c->r[3] = game::F_0606CCFC;
    ground(c);
}
