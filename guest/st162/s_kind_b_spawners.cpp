// Kind B's attacks that throw something: mode 28 (action 192: two growing objects, one ahead moving
// forward and one behind moving back, on frame 2's first tick) and mode 33 (action 162: a homing shot
// ahead and a flash at it, on frame 1's first tick). At the end of the animation standing. Mode 35 is
// the shared type B body (guest/common/stage_held_st043_type_b_launch.cpp); its two-pop tail is here.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609C3CC: R13 and R14 popped, then a jump to R2.
SH2_SAME(0x0609C3CC, vs_0609C27E)

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

uint32_t side(uint32_t a) {
    return 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
}

enum growing_entry : uint32_t {
    E_GROW = 0x0609BA44u,
    E_GROW_TIMER = 0x0609BA80u,
    E_FRONT_MODE = 0x0609BADCu,
    E_FRONT_HEIGHT = 0x0609BB1Cu,
    E_REAR_ALLOC = 0x0609BB5Au,
    E_REAR_LAST_BLOCK = 0x0609BB8Au,
    E_REAR_X = 0x0609BBBAu,
    E_REAR_SPEED = 0x0609BBE6u,
    E_REAR_TAIL = 0x0609BC2Cu,
};
enum shot_entry : uint32_t {
    E_SHOT = 0x0609C08Au,
    E_FLASH_TAIL = 0x0609C24Cu,
};

}  // namespace

// 0609BA44: mode 28, R4 = the actor. 0609BA80: the frame timer's test (R0 = its offset, R13 = the
// actor). 0609BADC: the front object's mode R3 at R14 + R0 and on (R2 = 4, R11 = 32, R12 = 0).
// 0609BB1C: its height R1 - R2 at R14 + R0 and on. 0609BB5A: the rear object's allocation (R0 = the
// record count, R4, R5 the slots, R7 the handler). 0609BB8A: the last block clear's delay slot (R4 +=
// R14), then on past the call. 0609BBBA: the rear object's X (R2 = the scaled width x the side, R3 = the
// actor's X). 0609BBE6: its X speed R2 and on. 0609BC2C: from its +144 on.
SH2_INNER(st162_kind_b_growing, 0x0609BA44u, 0x0609BA80u, 0x0609BADCu, 0x0609BB1Cu, 0x0609BB5Au, 0x0609BB8Au,
          0x0609BBBAu, 0x0609BBE6u, 0x0609BC2Cu)
void st162_kind_b_growing(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_GROW: break;
    case E_GROW_TIMER: goto timer;
    case E_FRONT_MODE: goto front_mode;
    case E_FRONT_HEIGHT: goto front_height;
    case E_REAR_ALLOC: goto rear_alloc;
    case E_REAR_LAST_BLOCK: goto rear_last_block;
    case E_REAR_X: goto rear_x;
    case E_REAR_SPEED: goto rear_speed;
    case E_REAR_TAIL: goto rear_tail;
    }
    push_saves(c, st162::SAVES_0609BA44);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st162::SAVES_0609BA44);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 2) goto exit;
    c->r[0] = act::FRAME_TIMER;
timer:
    if (rd16(c->r[13] + c->r[0]) != 0) goto exit;
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607C074, 0x0609BA8Eu, 0x0609BA9Cu);
    c->r[14] = c->r[0];
    c->r[11] = 32;
    c->r[12] = 0;
    if (c->r[14] != 0) {
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609BAAAu, c->r[14]);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609BAB2u, c->r[14] + act::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609BABAu, c->r[14] + act::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609BAC2u, c->r[14] + act::POS);
        GCALL_ARGS(c, game::F_0606CDB8, 0x0609BACAu, c->r[14] + act::STATUS_OBJ);
        wr16(c->r[14] + 182, c->r[11]);
        wr8(c->r[14] + act::KIND, c->r[12]);
        c->r[0] = act::MOTION;
        c->r[2] = 4;
        c->r[3] = 28;
    front_mode:
        wr8(c->r[14] + c->r[0], c->r[3]);
        wr8(c->r[14] + 108, c->r[2]);
        wr16(c->r[14] + act::COLOUR, 0x1850);
        wr32(c->r[14] + act::X,
             rd32(c->r[13] + act::X) - (((uint32_t)rds16(c->r[13] + act::SCALE_X) * side(c->r[13])) << 13));
        c->r[0] = act::HEIGHT;
        c->r[1] = rd32(c->r[13] + act::HEIGHT);
        c->r[2] = (uint32_t)rds16(c->r[13] + act::SCALE_Y) * 0x3000u;
    front_height:
        wr32(c->r[14] + c->r[0], c->r[1] - c->r[2]);
        wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
        wr32(c->r[14] + act::VX, 0x00040000u);
        wr32(c->r[14] + act::AHEIGHT, c->r[12]);
        wr32(c->r[14] + act::AX, c->r[12]);
        wr32(c->r[14] + act::VDEPTH, c->r[12]);
        wr32(c->r[14] + act::VHEIGHT, c->r[12]);
        wr32(c->r[14] + act::MOTION_WORD, c->r[11]);
        wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
        wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
    }

    // The rear object, tried whether or not the front one was made.
    GCALL_ARGS(c, k0::F_060094F4, 0x0609BB52u, 320u);
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_0607C074;
rear_alloc:
    c->r[6] = c->r[0];
    GCALL(c, k0::F_06009478, 0x0609BB60u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto exit;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609BB6Eu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609BB76u, c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609BB7Eu, c->r[14] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609BB86u, c->r[14] + act::POS);
    c->r[4] = act::STATUS_OBJ + c->r[14];
    GCALL(c, game::F_0606CDB8, 0x0609BB8Cu);
    goto rear_fields;
rear_last_block:
    c->r[4] += c->r[14];
rear_fields:
    wr16(c->r[14] + 182, c->r[11]);
    wr8(c->r[14] + act::KIND, c->r[12]);
    wr8(c->r[14] + act::MOTION, 28);
    wr8(c->r[14] + 108, 4);
    wr16(c->r[14] + act::COLOUR, 0x1850);
    c->r[0] = act::X;
    c->r[2] = (uint32_t)rds16(c->r[13] + act::SCALE_X) * side(c->r[13]);
    c->r[3] = rd32(c->r[13] + act::X);
rear_x:
    wr32(c->r[14] + c->r[0], c->r[3] + (c->r[2] << 13));
    wr32(c->r[14] + act::HEIGHT,
         rd32(c->r[13] + act::HEIGHT) - (uint32_t)rds16(c->r[13] + act::SCALE_Y) * 0x3000u);
    c->r[0] = act::DEPTH;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]));
    c->r[2] = 0xFFFC0000u;
rear_speed:
    wr32(c->r[14] + act::VX, c->r[2]);
    wr32(c->r[14] + act::AHEIGHT, c->r[12]);
    wr32(c->r[14] + act::AX, c->r[12]);
    c->r[0] = act::VDEPTH;
rear_tail:
    wr32(c->r[14] + c->r[0], c->r[12]);
    wr32(c->r[14] + act::VHEIGHT, c->r[12]);
    wr32(c->r[14] + act::MOTION_WORD, c->r[11]);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
exit:
    pop_saves(c, st162::SAVES_0609BA44);
    RTS(c);
}

// 0609C08A: mode 33, R4 = the actor: on frame 1's first tick the homing shot, sound 29 and the flash at
// the shot (by a jump into GAME.BIN's spawner). 0609C24C: the flash's draw order (R0 = its offset, R4 =
// the description record, R14 = the shot), the pops and the jump.
SH2_INNER(st162_kind_b_shot, 0x0609C08Au, 0x0609C24Cu)
void st162_kind_b_shot(sh2_ctx *c, uint32_t e) {
    if (e == E_FLASH_TAIL) goto flash_tail;
    push_saves(c, st162::SAVES_0609C08A);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st162::SAVES_0609C08A);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 1 || rd16(c->r[13] + act::FRAME_TIMER) != 0) goto exit;
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609C0C6u, 0x0609C0D4u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto exit;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609C0E2u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609C0EAu, c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609C0F2u, c->r[14] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609C0FAu, c->r[14] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609C102u, c->r[14] + act::STATUS_OBJ);
    {
        const uint32_t a = c->r[13], o = c->r[14];
        wr8(o + act::KIND, 1);
        wr8(o + act::ACTION, 7);
        wr8(o + act::MOTION, 5);
        wr16(o + act::COLOUR, 64);
        wr32(o + act::X, rd32(a + act::X) - (uint32_t)rds16(a + act::SCALE_X) * side(a) * 0x2400u);
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x3200u);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VX, rd8(a + act::FACING) != 0 ? 0xFFFC0000u : 0x00040000u);
        wr32(o + act::VDEPTH, 0);
        wr32(o + act::VHEIGHT, 0);
        wr32(o + act::MOTION_WORD, 0x8000);
        wr32(o + act::AHEIGHT, 0x8000);
        wr32(o + act::AX, 0x8000);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
        wr16(o + 182, 64);
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + 8, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609C1BEu, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609C1C6u, 29u);
    {
        const uint32_t o = c->r[14];
        wr32(SPAWN + 4, rd32(o + act::X));
        wr32(SPAWN + 8, rd32(o + act::HEIGHT));
        wr32(SPAWN + 12, rd32(o + act::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(SPAWN + off, 0);
        wr16(SPAWN + 42, rd16(o + act::SCALE));
        wr8(SPAWN + 52, 16);
        wr8(SPAWN + 54, 0);
        wr16(SPAWN + 50, rd16(o + act::COLOUR) | 0x1800u);
        wr8(SPAWN + 55, rd8(o + act::FACING));
    }
    c->r[0] = act::DEPTH_BIAS;
    c->r[4] = SPAWN;
flash_tail:
    wr16(c->r[4] + 46, rd16(c->r[14] + c->r[0]));
    pop_saves(c, st162::SAVES_0609C08A);
    GJUMP(c, game::F_06077FFC);
exit:
    pop_saves(c, st162::SAVES_0609C08A);
    RTS(c);
}
