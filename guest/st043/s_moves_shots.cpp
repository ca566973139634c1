// Two moves of the stage's characters: the five-way shot (a fan of shots over the even ticks of frame
// 2, each with a flash at the muzzle) and the straight shot (one shot at the start of frame 4); and the
// end of the twin-shot step's motion for a character facing toward smaller X.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B866: R13 and R14 popped, on to the routine at R2.
SH2_SAME(0x0609B866, vs_0609C27E)

namespace {

// The five clearing services on the shot in R14 (the first return point given, the others 10 apart).
#define SHOT_CLEAR(c, p, ret)                                                                                \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (p));                                                       \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + 10, (p) + 76);                                             \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 20, (p) + 100);                                            \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 30, (p) + 120);                                            \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 40, (p) + 196);                                            \
    } while (0)

// The signed halfword at `addr` halved, truncated toward zero.
uint32_t half(uint32_t addr) {
    return (uint32_t)((int32_t)rds16(addr) / 2);
}

// Inner entries, by step, each loading what it uses (R13 the actor, R14 the shot, R11 and R12 the sine and
// cosine held): 0609B604 the frame test, 0609B63A the angle from its start, 0609B6A8 the shot's colour,
// 0609B704 its height, 0609B744 its zeroed accelerations, 0609B7B2 its drawing order, 0609B7E2 the flash
// from its start (the sound call not made), 0609B80E the flash from its scale on; 0609B854 and 0609B858
// the end test.
enum fan_from : uint32_t {
    // 0609B5E8: the five-way shot, R4 = the actor.
    F_HEAD = 0x0609B5E8u,
    // 0609B604: its firing tick's tests and shot, the frame pushed and the actor in R13.
    F_FIRE = 0x0609B604u,
    // 0609B63A: its angle and shot (the frame pushed, the actor in R13).
    F_ANGLE = 0x0609B63Au,
    // 0609B6A8: the shot's colour and what follows (the actor in R13, the shot in R14, its sine and cosine in
    // R11 and R12).
    F_COLOUR = 0x0609B6A8u,
    // 0609B704: the shot's height and what follows (as 0609B6A8).
    F_HEIGHT = 0x0609B704u,
    // 0609B744: the shot's zeroed accelerations and what follows (as 0609B6A8).
    F_ZEROS = 0x0609B744u,
    // 0609B7B2: the shot's drawing order, stats and sound, and what follows (as 0609B6A8).
    F_ORDER = 0x0609B7B2u,
    // 0609B7E2: the flash from its start, without the sound, and what follows (as 0609B6A8).
    F_FLASH = 0x0609B7E2u,
    // 0609B80E: the flash from its scale on, and what follows (as 0609B6A8).
    F_FLASH_SCALE = 0x0609B80Eu,
    // 0609B854: its end test (actor in R13).
    F_END = 0x0609B854u,
    // 0609B858: the same end test.
    F_END_2 = 0x0609B858u,
};

}  // namespace

// Five-way shot: R13 the actor, R14 the shot, R11 and R12 the sine and cosine of its angle.
SH2_INNER(st043_fan_body, 0x0609B5E8u, 0x0609B604u, 0x0609B63Au, 0x0609B6A8u, 0x0609B704u, 0x0609B744u,
          0x0609B7B2u, 0x0609B7E2u, 0x0609B80Eu, 0x0609B854u, 0x0609B858u)
void st043_fan_body(sh2_ctx *c, uint32_t from) {
    uint32_t a, p;
    switch (from) {
    case F_HEAD: break;
    case F_FIRE: goto fire;
    case F_ANGLE: goto angle;
    case F_COLOUR: goto colour;
    case F_HEIGHT: goto height;
    case F_ZEROS: goto zeros;
    case F_ORDER: goto order;
    case F_FLASH: goto flash;
    case F_FLASH_SCALE: goto flash_scale;
    case F_END_2:
    case F_END: goto end;
    }
    push_saves(c, st043::SAVES_0609B5E8);
    c->r[13] = c->r[4];
    if ((int32_t)rds16(c->r[13] + act::FRAME_TIMER) >= 20) goto end;
fire:
    a = c->r[13];
    if (rd8(a + act::FRAME) != 2) goto end;
    GREMAINDER(c, (uint32_t)rds16(a + act::FRAME_TIMER), 2u, 0x0609B616u);
    if (c->r[0] != 0) goto end;
angle:
    a = c->r[13];
    c->r[4] = 416u - 64u * (uint32_t)rds16(a + act::MODE_TIMER);
    if (rd8(a + act::FACING) != 0) c->r[4] = 1024u - c->r[4];
    c->r[12] = c->r[4];
    GCALL(c, k0::F_06009764, 0x0609B64Cu);
    c->r[11] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009772, 0x0609B656u);
    c->r[12] = (uint32_t)(int32_t)(int16_t)c->r[0];
    GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607B5EA, 0x0609B662u, 0x0609B670u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto counter;
    SHOT_CLEAR(c, c->r[14], 0x0609B67Au);
    p = c->r[14];
    wr8(p + act::KIND, 1);
    wr8(p + act::ACTION, 11);
    wr8(p + act::MOTION, 4);
colour:
    wr16(c->r[14] + act::COLOUR, 0x1840);
    a = c->r[13];
    GDIVIDE(c, (uint32_t)rds16(a + act::SCALE_X) * c->r[11], 256u, 0x0609B6EEu);
    {
        const uint32_t dir = 2u * rd8(c->r[13] + act::FACING) - 1u,
                       h = (uint32_t)rds16(c->r[13] + act::SCALE_X);
        wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) - dir * h * 0x2800u + c->r[0] * 64u);
    }
height:
    GDIVIDE(c, c->r[12] * (uint32_t)rds16(c->r[13] + act::SCALE_Y), 256u, 0x0609B72Cu);
    p = c->r[14];
    a = c->r[13];
    wr32(p + act::HEIGHT,
         rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x4400u - c->r[0] * 64u);
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    GABS(c, c->r[11] * 32u, 0x0609B73Au);
    p = c->r[14];
    wr32(p + act::VX, c->r[0]);
    wr32(p + act::VHEIGHT, 0u - c->r[12] * 32u);
zeros:
    p = c->r[14];
    a = c->r[13];
    for (uint32_t off : {act::VDEPTH, act::MOTION_WORD, act::AHEIGHT, act::AX}) wr32(p + off, 0);
    wr8(p + act::FACING, rd8(a + act::FACING));
order:
    p = c->r[14];
    a = c->r[13];
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(p + act::SCALE, half(a + act::SCALE));
    wr16(p + 182, 16);
    wr8(p + act::BIT, rd8(a + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(p + 8, a);
    c->r[4] = a;
    c->r[5] = p;
    GCALL(c, game::F_0606F434, 0x0609B7D8u);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609B7E4u, 22u);
flash:
    p = c->r[14];
    wr32(game::SPAWN_REQUEST + 4, rd32(p + act::X));
    wr32(game::SPAWN_REQUEST + 8, rd32(p + act::HEIGHT));
    wr32(game::SPAWN_REQUEST + 12, rd32(p + act::DEPTH));
    for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(game::SPAWN_REQUEST + off, 0);
flash_scale:
    p = c->r[14];
    a = c->r[13];
    wr16(game::SPAWN_REQUEST + 42, half(a + act::SCALE));
    wr8(game::SPAWN_REQUEST + 52, 16);
    wr8(game::SPAWN_REQUEST + 54, 0);
    wr16(game::SPAWN_REQUEST + 50, rd16(p + act::COLOUR) | 0x1800u);
    wr8(game::SPAWN_REQUEST + 55, rd8(p + act::FACING));
    wr16(game::SPAWN_REQUEST + 46, rd16(p + act::DEPTH_BIAS));
    c->r[4] = game::SPAWN_REQUEST;
    GCALL(c, game::F_06077FFC, 0x0609B836u);
counter:
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::MODE_TIMER) + 1u, 5u, 0x0609B84Cu);
    wr16(c->r[13] + act::MODE_TIMER, c->r[0]);
end:
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        c->r[2] = game::F_0606AA00;
        c->macl = pop(c);
        c->pr = pop(c);
        c->r[11] = pop(c);
        c->r[12] = pop(c);
        GJUMP(c, st043::F_0609B866);
    }
    pop_saves(c, st043::SAVES_0609B5E8);
    RTS(c);
}

namespace {

// Inner entries, by step, each loading what it uses (R13 the actor, R14 the shot): 0609BADC the
// allocation, 0609BB1C the shot's fields from their start, 0609BB5A from its speed on, 0609BB8A from its
// facing on.
enum line_from : uint32_t {
    // 0609BABC: the straight shot, R4 = the actor.
    L_HEAD = 0x0609BABCu,
    // 0609BADC: its shot (the frame pushed, the actor in R13), then the end test.
    L_ALLOC = 0x0609BADCu,
    // 0609BB1C: the shot's fields from their start, then the end test (the frame pushed, the actor in R13,
    // the shot in R14).
    L_FIELDS = 0x0609BB1Cu,
    // 0609BB5A: the shot's fields from its speed on, then the end test (as 0609BB1C).
    L_SPEED = 0x0609BB5Au,
    // 0609BB8A: the shot's fields from its facing on, then the end test (as 0609BB1C).
    L_FACING = 0x0609BB8Au,
};

}  // namespace

// Straight shot: R13 the actor.
SH2_INNER(st043_line_body, 0x0609BABCu, 0x0609BADCu, 0x0609BB1Cu, 0x0609BB5Au, 0x0609BB8Au)
void st043_line_body(sh2_ctx *c, uint32_t from) {
    uint32_t a, p;
    switch (from) {
    case L_HEAD: break;
    case L_ALLOC: goto alloc;
    case L_FIELDS: goto fields;
    case L_SPEED: goto speed;
    case L_FACING: goto facing;
    }
    push_saves(c, st043::SAVES_0609BABC);
    c->r[13] = c->r[4];
    if (rds16(c->r[13] + act::FRAME_TIMER) != 0 || rd8(c->r[13] + act::FRAME) != 4) goto end;
alloc:
    GNEW_TASK(c, 320, 0xB0, 0x210, game::LINE_SHOT_HANDLER, 0x0609BAE6u, 0x0609BAF2u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto end;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609BAFAu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609BB02u, c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609BB0Au, c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609BB12u, c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609BB1Au, c->r[14] + 196);
fields:
    p = c->r[14];
    a = c->r[13];
    wr8(p + act::KIND, 0);
    wr8(p + act::ACTION, 66);
    wr8(p + act::MOTION, 0);
    wr16(p + act::COLOUR, 0x1850);
    wr32(p + act::X,
         rd32(a + act::X) - (2u * rd8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE) * 0x3800u);
    wr32(p + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
speed:
    p = c->r[14];
    a = c->r[13];
    wr32(p + act::VX, 0x00080000u);
    wr8(p + act::FRAME_LEN, 3);
    wr16(p + 182, 64);
    wr16(p + act::SCALE, rd16(a + act::SCALE) * 2u);
    for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
        wr32(p + off, 0);
facing:
    p = c->r[14];
    a = c->r[13];
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr8(p + act::BIT, rd8(a + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    c->r[4] = a;
    c->r[5] = p;
    GCALL(c, game::F_0606F434, 0x0609BB9Eu);
end:
    c->r[4] = c->r[13];
    pop_saves(c, st043::SAVES_0609BABC);
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

namespace {

#undef SHOT_CLEAR

}  // namespace

// 0609B4C0: the twin-shot step's new X for a character facing toward smaller X (R0 = the X offset, R2
// = the X, R14 = the actor), the speed's acceleration, the standing action once the animation has
// ended; the twin-shot step's frame popped.
SH2_ENTRY void st043_0609B4C0(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr32(a + c->r[0], c->r[2]);
    wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        GCALL(c, game::F_0606AA00, 0x0609B4D6u);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
    }
    pop_saves(c, st043::SAVES_0609B410);
    RTS(c);
}

// 0609BBBA: a word, then MACL, PR, R13 and R14 popped (the second R14 wins), return.
SH2_ENTRY void st043_0609BBBA(sh2_ctx *c) {
    c->r[14] = pop(c);
    pop_saves(c, st043::SAVES_0609BABC);
    RTS(c);
}
