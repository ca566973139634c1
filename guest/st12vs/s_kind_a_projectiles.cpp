// Fighter kind A's projectile motion modes: mode 31 (a single projectile, slow or fast), mode 32 (rapid
// shots at random heights, each with its sound and flash) and mode 33 (an object placed at one of three
// distances). Each launch takes a 320-byte task and clears its blocks first; no free task, no launch.
//
// Registers: R13 = the actor, R14 = the new task while it is set up (mode 32: R12 = 0).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/new_task.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t VARIANT = 148;  // s32 mode 31's version, mode 33's range (in the actor)

uint32_t dir_of(uint32_t a) {
    return 2 * (uint32_t)rd8(a + act::FACING) - 1;
}

}  // namespace

// Mode 31 from the scale word's store (R14 = the task, R13 = the actor, R0 = the scale, R1 = 164,
// R4 = 0), or from the copy of +174 (`from_174`, R0 = 174).
// 0609DAD0 and 0609DAF0: the projectile's last fields from its scale word and from its +174 on.
SH2_INNER(st12vs_single_rest, 0x0609DAD0u, 0x0609DAF0u)
void st12vs_single_rest(sh2_ctx *c, uint32_t entry) {
    const bool from_174 = entry == 0x0609DAF0u;
    if (!from_174) {
        wr16(c->r[14] + c->r[1], c->r[0]);
        for (uint32_t o = 156; o >= 140; o -= 4) wr32(c->r[14] + o, c->r[4]);
        wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
        c->r[0] = act::DEPTH_BIAS;
    }
    wr16(c->r[14] + c->r[0], rd16(c->r[13] + c->r[0]));
    wr8(c->r[14] + 259, rd8(c->r[13] + 259));
    wr8(c->r[14] + 261, rd8(c->r[13] + 261));
    pop_saves(c, st12vs::SAVES_0609D984);
    RTS(c);
}

namespace {

// Mode 33's last step: R14 popped, then the sound request R4 as the tail call.
void placed_sound(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, k0::F_060082B4);
}

void placed(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609DD54);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st12vs::SAVES_0609DD54);
        GJUMP(c, game::F_0606AA00);
    }
    if (!(rd8(c->r[13] + act::FRAME) == 2 && rd16(c->r[13] + act::FRAME_TIMER) == 0)) goto leave;
    ST12VS_NEW_TASK(c, game::F_0607C524, 0x0609DD80u, leave);
    wr8(c->r[14] + 186, 0);
    wr8(c->r[14] + act::ACTION, 70);
    wr8(c->r[14] + act::MOTION, 20);
    wr16(c->r[14] + act::COLOUR, 0x50);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    wr8(c->r[14] + act::FRAME_LEN, 2);
    // A range other than 0, 1 and 2 places nothing: the task's X stays as its record held it.
    if (rd32(c->r[13] + VARIANT) == 0)
        wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) - dir_of(c->r[13]) * 0x400000u);
    if (rd32(c->r[13] + VARIANT) == 1)
        wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) - dir_of(c->r[13]) * 0xA00000u);
    if (rd32(c->r[13] + VARIANT) == 2)
        wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) - dir_of(c->r[13]) * 0x1400000u);
    for (uint32_t o = 156; o >= 136; o -= 4) wr32(c->r[14] + o, 0);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS));
    wr8(c->r[14] + 259, rd8(c->r[13] + 259));
    wr8(c->r[14] + 261, rd8(c->r[13] + 261));
    c->r[4] = 31;
    c->pr = pop(c);
    c->r[13] = pop(c);
    placed_sound(c);
    return;
leave:
    pop_saves(c, st12vs::SAVES_0609DD54);
    RTS(c);
}

}  // namespace

// 0609D984: motion mode 31 of actor R4: action 18 at the end; at the start of frame 2 the projectile,
// slow for a variant of 0, else fast, at three quarters of the actor's scale.
SH2_ENTRY void st12vs_0609D984(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609D984);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st12vs::SAVES_0609D984);
        GJUMP(c, game::F_0606AA36);
    }
    if (!(rd8(c->r[13] + act::FRAME) == 2 && rd16(c->r[13] + act::FRAME_TIMER) == 0)) goto leave;
    ST12VS_NEW_TASK(c, game::F_0607BA42, 0x0609D9B4u, leave);
    wr8(c->r[14] + 186, 0);
    wr8(c->r[14] + act::ACTION, 66);
    wr8(c->r[14] + act::MOTION, 6);
    wr16(c->r[14] + act::COLOUR, 0x1840);
    wr32(c->r[14] + act::X,
         rd32(c->r[13] + act::X) - dir_of(c->r[13]) * rds16(c->r[13] + act::SCALE) * 0x2000u);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    if (rd32(c->r[13] + VARIANT) == 0) {
        wr32(c->r[14] + act::VX, 0x00020000u);
        wr8(c->r[14] + act::FRAME_LEN, 6);
        wr16(c->r[14] + 182, 32);
    } else {
        wr32(c->r[14] + act::VX, 0x00060000u);
        wr8(c->r[14] + act::FRAME_LEN, 3);
        wr16(c->r[14] + 182, 8);
    }
    c->r[1] = rds16(c->r[13] + act::SCALE);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B6A0, 0x0609DAC6u);
    c->r[0] *= 3;
    c->r[1] = act::SCALE;
    c->r[4] = 0;
    st12vs_single_rest(c, 0x0609DAD0u);
    return;
leave:
    pop_saves(c, st12vs::SAVES_0609D984);
    RTS(c);
}
// 0609DB0A: motion mode 32 of actor R4: standing at the end; at frame 4 every fourth timer below 32 a
// shot at a random height, sound 29 and the flash (its spawn the tail call).
SH2_ENTRY void st12vs_0609DB0A(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609DB0A);
    c->r[13] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st12vs::SAVES_0609DB0A);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 4 || (int32_t)rds16(c->r[13] + act::FRAME_TIMER) >= 32) goto leave;
    c->r[1] = rds16(c->r[13] + act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x0609DB3Cu);
    if (c->r[0] != 0) goto leave;
    ST12VS_NEW_TASK(c, game::F_0607B5EA, 0x0609DB46u, leave);
    wr8(c->r[14] + 186, 1);
    wr8(c->r[14] + act::ACTION, 7);
    wr8(c->r[14] + act::MOTION, 4);
    wr16(c->r[14] + act::COLOUR, 0x40);
    wr32(c->r[14] + act::X,
         rd32(c->r[13] + act::X) - dir_of(c->r[13]) * rds16(c->r[13] + act::SCALE_X) * 0x2000u);
    GCALL(c, k0::F_06012336, 0x0609DBA8u);
    c->r[1] = c->r[0];
    c->r[0] = 48;
    GCALL(c, k0::F_0601B86C, 0x0609DBB0u);
    wr32(c->r[14] + act::HEIGHT,
         rd32(c->r[13] + act::HEIGHT) - rds16(c->r[13] + act::SCALE_Y) * (c->r[0] + 8) * 256u);
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    wr32(c->r[14] + act::VX, 0x00040000u);
    for (uint32_t o = 156; o >= 140; o -= 4) wr32(c->r[14] + o, c->r[12]);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1);
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
    wr16(c->r[14] + 182, 48);
    wr8(c->r[14] + 259, rd8(c->r[13] + 259));
    wr8(c->r[14] + 261, rd8(c->r[13] + 261));
    wr32(c->r[14] + 8, c->r[13]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, game::F_0606F434, 0x0609DC24u);
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, 0x0609DC2Cu);

    // The flash at the shot.
    c->r[4] = game::SPAWN_REQUEST;
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(c->r[4] + o, c->r[12]);
    wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
    wr8(c->r[4] + 52, 16);
    wr8(c->r[4] + 54, 0);
    wr16(c->r[4] + 50, rd16(c->r[14] + act::COLOUR) | 0x1800u);
    wr8(c->r[4] + 55, rd8(c->r[13] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    pop_saves(c, st12vs::SAVES_0609DB0A);
    GJUMP(c, game::F_06077FFC);
leave:
    pop_saves(c, st12vs::SAVES_0609DB0A);
    RTS(c);
}
// 0609DD54: motion mode 33 of actor R4: standing at the end; at the start of frame 2 the object placed
// 64.0, 160.0 or 320.0 ahead by the range, then sound 31.
SH2_ENTRY void st12vs_0609DD54(sh2_ctx *c) {
    placed(c);
}
// 0609DEA8: R14 popped, then the sound request R4 as the tail call.
SH2_ENTRY void st12vs_0609DEA8(sh2_ctx *c) {
    placed_sound(c);
}
