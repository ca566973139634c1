// The fourth kind's pulsing shot attacks, motion modes 26 and 27: the actor pulses with the sine
// of its phase, fires shots (large objects) from a point ahead of and above it, moves by its own
// speeds, and stands again once the action timer reaches 64.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SHOT_BYTES = 320;

// The stretch factors (R14 = the actor): +170 = base1 + sine(angle + off1) / d, +172 = base2 +
// sine(angle + off2) / d, the angle read before each sine; `ret` and the next three return points.
#define PULSE(c, off1, base1, off2, base2, d, ret)                                                           \
    do {                                                                                                     \
        (c)->r[4] = (rds16((c)->r[14] + act::MOTION_WORD + 2) + (off1)) & 0x3FFu;                            \
        GCALL((c), k0::F_06009764, (ret));                                                                   \
        GDIVIDE((c), (c)->r[0], (d), (ret) + 8u);                                                            \
        wr16((c)->r[14] + act::STRETCH_X, (c)->r[0] + (base1));                                              \
        (c)->r[4] = (rds16((c)->r[14] + act::MOTION_WORD + 2) + (off2)) & 0x3FFu;                            \
        GCALL((c), k0::F_06009764, (ret) + 0x14u);                                                           \
        GDIVIDE((c), (c)->r[0], (d), (ret) + 0x1Cu);                                                         \
        wr16((c)->r[14] + act::STRETCH_Y, (c)->r[0] + (base2));                                              \
    } while (0)

void add_phase(sh2_ctx *c, uint32_t step) {
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + step);
}

// The actor moves by its X speed along its facing and by its height speed.
void move(sh2_ctx *c) {
    const uint32_t vx = rd32(c->r[14] + act::VX);
    const uint32_t x = rd32(c->r[14] + act::X);
    wr32(c->r[14] + act::X, rd8(c->r[14] + act::FACING) == 0 ? x + vx : x - vx);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
}

// The shot's fields from its facing on (R13 = the shot, R14 = the actor).
void shot_tail(sh2_ctx *c) {
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
}
// The rest after the depth-key bias: the scale three quarters of the actor's, the parent's bytes.
void shot_rest(sh2_ctx *c) {
    uint32_t s = (uint32_t)rds16(c->r[14] + act::SCALE);
    if ((int32_t)s < 0) s += 3;
    wr16(c->r[13] + obj::SCALE, shar(s, 2) * 3u);
    wr16(c->r[13] + obj::LIFE, 0x3FFF);
    wr8(c->r[13] + obj::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
}
// The first fields: kind, action 7, motion mode 4, colour, the start point ahead and above.
void shot_head(sh2_ctx *c, uint32_t ahead, uint32_t above) {
    const uint32_t f = (uint32_t)rds8(c->r[14] + act::FACING);
    wr8(c->r[13] + obj::KIND, 1);
    wr8(c->r[13] + obj::ANIMATION, 7);
    wr8(c->r[13] + obj::STEP, 4);
    wr16(c->r[13] + obj::COLOUR, 0x40);
    wr32(c->r[13] + obj::X,
         rd32(c->r[14] + act::X) - (2u * f - 1u) * (uint32_t)rds16(c->r[14] + act::SCALE_X) * ahead);
    wr32(c->r[13] + obj::HEIGHT,
         rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * above);
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
}

}  // namespace

// Mode 26: R14 = the actor; R9 = 0x80, R10 = 0x200, R11 = the sine, R12 = 0x3FF, R13 = 0x100 or the shot.
// 060A33B4: motion mode 26 of actor R4.
// 060A33CE: its frame's work (R14 = the actor, R9 = 0x80, R13 = 0x100, the frame pushed).
// 060A35FC: the end of a shot's fields (R13 = the shot, written up to its depth-key bias), the sound,
// the move and the end test.
SH2_INNER(st032_kind_d_shots_mode26, 0x060A33B4u, 0x060A33CEu, 0x060A35FCu)
void st032_kind_d_shots_mode26(sh2_ctx *c, uint32_t at) {
    if (at == 0x060A35FCu) goto shot_end;
    if (at != 0x060A33CEu) {
        push_saves(c, st032::SAVES_060A33B4);
        c->r[14] = c->r[4];
        c->r[9] = 0x80, c->r[13] = 0x100;
        c->r[0] = act::FRAME_TIMER, c->r[2] = 16;
    }
    c->r[10] = 0x200, c->r[11] = k0::F_06009764, c->r[12] = 0x3FF;
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) < 16) {
        PULSE(c, 0, 0x100, 0x200, 0x100, 128, 0x060A33E4u);
        add_phase(c, 0x10);
        goto moving;
    }
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) <= 23) {
        PULSE(c, 0, 0x100, 0x200, 0x100, 128, 0x060A3424u);
        add_phase(c, 0x26);
        goto moving;
    }
    if (rds16(c->r[14] + act::FRAME_TIMER) == 24) wr32(c->r[14] + act::MOTION_WORD, 0x300);
    PULSE(c, 0, 0x100, 0x200, 0x100, 512, 0x060A3464u);
    add_phase(c, 0x40);
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 4, 0x060A34A0u);
    if (c->r[0] != 0) goto moving;
    GNEW_TASK(c, SHOT_BYTES, 0xB0, 0x210, game::F_0607B5EA, 0x060A34B0u, 0x060A34BEu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto moving;
    GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x060A34CCu);
    shot_head(c, 0x400, 0x4800);
    GRANDOM_MOD(c, 0x30000u, 0x060A3530u, 0x060A3538u);
    wr32(c->r[13] + obj::VX, c->r[0]);
    GRANDOM(c, 0x060A3544u);
    wr32(c->r[13] + obj::VHEIGHT, 0u - 0x40000u - (c->r[0] & 0x1FFFFu));
    GRANDOM(c, 0x060A3556u);
    wr32(c->r[13] + obj::VDEPTH, (c->r[0] & 0x7FFFu) - 0x4000u);
    wr32(c->r[13] + obj::AX, 0);
    wr32(c->r[13] + obj::AHEIGHT, 0x1000);
    wr32(c->r[13] + obj::ADEPTH, 0);
    shot_tail(c);
    c->r[0] = act::SCALE;
shot_end:
    shot_rest(c);
    GCALL_ARGS(c, game::F_0606F434, 0x060A3620u, c->r[14], c->r[13]);
    GCALL_ARGS(c, k0::F_060082B4, 0x060A362Au, 29);
moving:
    move(c);
    c->r[0] = act::FRAME_TIMER;
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_060A33B4);
    if ((int32_t)rds16(c->r[4] + act::FRAME_TIMER) >= 64) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// Mode 27: R14 = the actor; R10 = 0, R11 = the sine, R12 = 0x3FF, R13 = the shot.
// 060A36C8: motion mode 27 of actor R4.
// 060A37A6: a new shot R13 filled (R10 = 0), the sound, the move and the end test.
// 060A3904: the end test, R0 = the timer's offset.
SH2_INNER(st032_kind_d_shots_mode27, 0x060A36C8u, 0x060A37A6u, 0x060A3904u)
void st032_kind_d_shots_mode27(sh2_ctx *c, uint32_t at) {
    if (at == 0x060A37A6u) goto shot_fill;
    if (at == 0x060A3904u) goto end_test;
    push_saves(c, st032::SAVES_060A36C8);
    c->r[14] = c->r[4];
    c->r[10] = 0, c->r[11] = k0::F_06009764, c->r[12] = 0x3FF;
    if (rd8(c->r[14] + act::FRAME) == 0) {
        PULSE(c, 0x200, 0x100, 0, 0xE0, 256, 0x060A36E0u);
        add_phase(c, 0x20);
    }
    if (rd8(c->r[14] + act::FRAME) != 1) goto moving;
    if (rds16(c->r[14] + act::FRAME_TIMER) == 0) wr32(c->r[14] + act::MOTION_WORD, 0);
    PULSE(c, 0, 0x100, 0x200, 0x100, 256, 0x060A3732u);
    wr32(c->r[14] + act::MOTION_WORD, (rd32(c->r[14] + act::MOTION_WORD) + 0x40u) & 0x3FFu);
    if (rd32(c->r[14] + act::MOTION_WORD) != 0x100) goto moving;
    GNEW_TASK(c, SHOT_BYTES, 0xB0, 0x210, game::F_0607B5EA, 0x060A3790u, 0x060A379Eu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto moving;
shot_fill:
    GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x060A37B0u);
    shot_head(c, 0x1C00, 0x3200);
    wr32(c->r[13] + obj::VX, 0x00080000u);
    GRANDOM(c, 0x060A3818u);
    wr32(c->r[13] + obj::VHEIGHT, 0u - (c->r[0] & 0xFFFFu));
    wr32(c->r[13] + obj::VDEPTH, c->r[10]);
    wr32(c->r[13] + obj::AX, c->r[10]);
    wr32(c->r[13] + obj::AHEIGHT, 0x1000);
    wr32(c->r[13] + obj::ADEPTH, c->r[10]);
    shot_tail(c);
    shot_rest(c);
    GCALL_ARGS(c, game::F_0606F434, 0x060A38D8u, c->r[14], c->r[13]);
    GCALL_ARGS(c, k0::F_060082B4, 0x060A38E2u, 29);
moving:
    move(c);
    c->r[0] = act::FRAME_TIMER;
end_test:
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_060A36C8);
    if ((int32_t)rds16(c->r[4] + c->r[0]) >= 64) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

#undef PULSE
