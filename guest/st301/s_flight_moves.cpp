// The stage kind's particle move and steered flight: scattered particles with sound 54 on the even ticks
// of frame 0 and then the flight to the floor; in frame 3 an effect and sound 54 every tick, the height
// speed steered by the held 0x10 and 0x20 and a contact moving the animation on, and at the end the
// landing or the fall.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

}  // namespace

SH2_SAME(0x0609B782, vs_0609D480)  // R13 and R14 popped, on into the routine at R3

// 0609B92A: the steered flight's landing tail: PR, R13 and R14 popped, on into the routine at R3.
SH2_ENTRY void st301_0609B92A(sh2_ctx *c) {
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// 0609B66C: the particle move, R4 = the actor; R14 = the actor, R13 = the spawn request, R12 = 0.
// 0609B6A8: the particle's height on (R2 = the scaled height, R3 twice it, R0 = 168). 0609B704: its
// action byte from R3 at R0 (52) and the rest. 0609B744: the flight's X on the facing-0 side (R4 = X, R5
// = the speed) and the rest of the flight.
SH2_INNER(st301_particles, st301::F_0609B66C, st301::F_0609B6A8, st301::F_0609B704, st301::F_0609B744)
void st301_particles(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case st301::F_0609B6A8: goto height;
    case st301::F_0609B704: goto action;
    case st301::F_0609B744: goto ahead;
    default: break;
    }
    push_saves(c, st301::SAVES_0609B66C);
    c->r[14] = c->r[4];
    c->r[13] = SPAWN;
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) != 0) goto flight;
    GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609B684u);
    if (c->r[0] != 0) goto out;
    GCALL_ARGS(c, k0::F_060082B4, 0x0609B68Eu, 54u);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X));
    c->r[0] = act::SCALE_Y;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[3] = c->r[2] << 1;
height:
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - (uint32_t)((int32_t)c->r[2] * 0x3000));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    GRANDOM(c, 0x0609B6BEu);
    wr32(c->r[13] + 16,
         0u - (uint32_t)((int32_t)(c->r[0] & 0x3FFu) * (int32_t)rds16(c->r[14] + act::SCALE_X)));
    GRANDOM(c, 0x0609B6D2u);
    wr32(c->r[13] + 20,
         (uint32_t)(((int32_t)(c->r[0] & 0x7FFu) - 0x400) * (int32_t)rds16(c->r[14] + act::SCALE_Y)));
    wr32(c->r[13] + 24, c->r[12]);
    wr32(c->r[13] + 36, c->r[12]);
    wr32(c->r[13] + 32, c->r[12]);
    wr32(c->r[13] + 28, c->r[12]);
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE) << 1);
    c->r[0] = 52;
    c->r[3] = 66;
action:
    wr8(c->r[13] + c->r[0], c->r[3]);
    wr8(c->r[13] + 54, 1);
    wr16(c->r[13] + 50, 0x1840);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    c->r[4] = c->r[13];
    pop_saves(c, st301::SAVES_0609B66C);
    GJUMP(c, game::F_06077FFC);
    return;
flight:
    c->r[4] = rd32(c->r[14] + act::X);
    c->r[5] = rd32(c->r[14] + act::VX);
    if (rd8(c->r[14] + act::FACING) == 0) goto ahead;
    wr32(c->r[14] + act::X, c->r[4] - c->r[5]);
    goto fall;
ahead:
    wr32(c->r[14] + act::X, c->r[4] + c->r[5]);
fall:
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR)) goto out;
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    c->r[3] = game::F_0606ACC0;
    c->r[4] = c->r[14];
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[12] = pop(c);
    GJUMP(c, st301::F_0609B782);
    return;
out:
    pop_saves(c, st301::SAVES_0609B66C);
    RTS(c);
}

// 0609B7BC: the steered flight, R4 = the actor; R14 = the actor, R13 = 0. Inside frame 3's step:
// 0609B7E2 after the sound (R4 = the request), 0609B80E the height (R2 = the scaled height x 3072, R0 =
// 168), 0609B854 the call through R3, 0609B858 the pad tests, 0609B866 and 0609B884 the held 0x10 and 0x20
// (R0 = 140, R3 = the speed's bound), 0609B898 the move (R0 = 124, R4 = X), 0609B8E8 the contact (R0 =
// its byte); 0609B8FE the floor clamp (R0 = 128, R4 = the floor) and 0609B91A the end (T = on the floor).
SH2_INNER(st301_steered, st301::F_0609B7BC, st301::F_0609B7E2, st301::F_0609B80E, st301::F_0609B854,
          st301::F_0609B858, st301::F_0609B866, st301::F_0609B884, st301::F_0609B898, st301::F_0609B8E8,
          st301::F_0609B8FE, st301::F_0609B91A)
void st301_steered(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case st301::F_0609B7E2: goto sounded;
    case st301::F_0609B80E: goto height;
    case st301::F_0609B854: goto effect;
    case st301::F_0609B858: goto pad;
    case st301::F_0609B866: goto up;
    case st301::F_0609B884: goto down;
    case st301::F_0609B898: goto move;
    case st301::F_0609B8E8: goto contact;
    case st301::F_0609B8FE: goto clamp;
    case st301::F_0609B91A: goto end_test;
    default: break;
    }
    push_saves(c, st301::SAVES_0609B7BC);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + act::FRAME) != 3) goto floor;
    GCALL_ARGS(c, k0::F_060082B4, 0x0609B7DAu, 54u);
    c->r[4] = SPAWN;
sounded:
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X) - ((uint32_t)((2 * (int32_t)rd8(c->r[14] + act::FACING) - 1) *
                                                            (int32_t)rds16(c->r[14] + act::SCALE_X))
                                                 << 11));
    c->r[0] = act::SCALE_Y;
    c->r[2] = (uint32_t)((int32_t)rds16(c->r[14] + c->r[0]) * 3072);
height:
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT) - (c->r[2] << 2));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[4] + 24, 0x00010000u);
    wr32(c->r[4] + 20, 0x00010000u);
    wr32(c->r[4] + 16, 0x00010000u);
    wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE) << 1);
    wr8(c->r[4] + 52, 66);
    wr8(c->r[4] + 54, 0);
    wr16(c->r[4] + 50, 0x1840);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    c->r[3] = game::F_060787A4;
effect:
    GCALL(c, c->r[3], 0x0609B858u);
pad:
    if (rd16(c->r[14] + act::HELD) & 0x10u) {
        c->r[0] = act::VHEIGHT;
        c->r[3] = 0xFFFC0000u;
    up:
        if ((int32_t)rd32(c->r[14] + c->r[0]) > (int32_t)c->r[3])
            wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) - 0x8000u);
    }
    if (rd16(c->r[14] + act::HELD) & 0x20u) {
        c->r[0] = act::VHEIGHT;
        c->r[3] = 0x00040000u;
    down:
        if ((int32_t)rd32(c->r[14] + c->r[0]) < (int32_t)c->r[3])
            wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + 0x8000u);
    }
    c->r[0] = act::X;
    c->r[4] = rd32(c->r[14] + c->r[0]);
move:
    if (rd8(c->r[14] + act::FACING) == 0)
        wr32(c->r[14] + c->r[0], c->r[4] + rd32(c->r[14] + act::VX));
    else
        wr32(c->r[14] + c->r[0], c->r[4] - rd32(c->r[14] + act::VX));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    c->r[0] = rd8(c->r[14] + act::CONTACTS);
contact:
    if (c->r[0] & 0x07u) {
        wr16(c->r[14] + act::FRAME_TIMER, c->r[13]);
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
    }
floor:
    c->r[0] = act::HEIGHT;
    c->r[4] = rd32(c->r[14] + act::FLOOR);
clamp:
    if ((int32_t)rd32(c->r[14] + c->r[0]) >= (int32_t)c->r[4]) wr32(c->r[14] + c->r[0], c->r[4]);
    if (rd8(c->r[14] + act::ANIM_END) != 1) {
        pop_saves(c, st301::SAVES_0609B7BC);
        RTS(c);
        return;
    }
    c->t = (int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR);
end_test:
    if (c->t) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        c->r[3] = game::F_0606ACC0;
        c->r[4] = c->r[14];
        c->macl = pop(c);
        GJUMP(c, st301::F_0609B92A);
        return;
    }
    c->r[4] = c->r[14];
    pop_saves(c, st301::SAVES_0609B7BC);
    GJUMP(c, game::F_0606AD8C);
}
