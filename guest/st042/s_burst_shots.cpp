// The burst kind's projectile moves, motion modes 31, 32 and 33: each ends in standing when the
// animation ends and, on its trigger tick, allocates a 320-byte projectile and places it relative to
// the actor; mode 32 repeats every fourth tick with a random height and an effect at each projectile.
//
// Registers: R13 = the actor, R14 = the projectile once allocated.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st042_0609BB5A(sh2_ctx *c);  // mode 32's spark request tail (guest/common/stage_st042.cpp)

namespace {

constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t OBJ_TIME = 92;   // u8 of the projectile
constexpr uint32_t OBJ_LIFE = 182;  // u16 of the projectile

uint32_t side(uint32_t a) {
    return (uint32_t)(2 * (int32_t)rds8(a + act::FACING) - 1);
}
uint32_t s16(uint32_t a) {
    return (uint32_t)(int32_t)rds16(a);
}

// ---- Mode 31

const sh2_saves &S31 = st042::SAVES_0609B81C;

void leave31(sh2_ctx *c) {
    pop_saves(c, S31);
    RTS(c);
}

enum from31 : uint32_t {
    // 0609B81C: motion mode 31, the low shot, R4 = the actor.
    A_TOP = 0x0609B81Cu,
    // 0609B884: from the timer test on (frame 2).
    A_TIMER = 0x0609B884u,
    // 0609B898: the allocation (R0 = the record count) and the first block.
    A_ALLOC = 0x0609B898u,
    // 0609B8B6: the blocks from the second on (R4 = the projectile, R2 = the block routine).
    A_BLOCKS = 0x0609B8B6u,
    // 0609B8CA: the last block, kind, action and motion mode.
    A_KIND = 0x0609B8CAu,
    // 0609B8E8: the look word (R0 = its offset, R3 = the value) and the X offset.
    A_LOOK = 0x0609B8E8u,
    // 0609B8FE: the place (R0 = 124, R2 = side times scale, R3 = the actor's X) and the variant test.
    A_PLACE = 0x0609B8FEu,
    // 0609B91A: the choice by the variant (R1).
    A_CHOICE = 0x0609B91Au,
    // 0609B92A: the fast shot (R0 = 92, R2 = 3, R5 = 4) and the rest.
    A_FAST = 0x0609B92Au,
    // 0609B94C: the slow shot (R0 = 136, R2 = its speed, R3 = 32, R5 = 4) and the rest.
    A_SLOW = 0x0609B94Cu,
};

}  // namespace

SH2_INNER(st042_mode31, 0x0609B81Cu, 0x0609B884u, 0x0609B898u, 0x0609B8B6u, 0x0609B8CAu, 0x0609B8E8u,
          0x0609B8FEu, 0x0609B91Au, 0x0609B92Au, 0x0609B94Cu)
void st042_mode31(sh2_ctx *c, uint32_t e) {
    uint32_t a = c->r[13];
    switch (e) {
    case A_TOP: break;
    case A_TIMER: goto timer;
    case A_ALLOC: goto alloc;
    case A_BLOCKS: goto blocks;
    case A_KIND: goto kind;
    case A_LOOK: goto look;
    case A_PLACE: goto place;
    case A_CHOICE: goto choice;
    case A_FAST: goto fast;
    case A_SLOW: goto slow;
    }
    push_saves(c, S31);
    c->r[13] = a = c->r[4];
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, S31);
        GJUMP(c, game::F_0606AA36);
    }
    if (rd8(a + act::FRAME) != 2) return leave31(c);
timer:
    if (rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave31(c);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609B896u);
alloc:
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_0607BA42;
    GCALL(c, k0::F_06009478, 0x0609B8A8u);
    if (c->r[0] == 0) return leave31(c);
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B8B2u, c->r[14]);
    c->r[4] = c->r[14];
    c->r[2] = game::F_0606CD04;
blocks:
    GCALL_ARGS(c, c->r[2], 0x0609B8BCu, c->r[4] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B8C2u, c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B8C8u, c->r[14] + 120);
kind:
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B8D0u, c->r[14] + 196);
    c->r[4] = 0;
    c->r[6] = 6;
    wr8(c->r[14] + act::KIND, c->r[4]);
    wr8(c->r[14] + act::ACTION, 66);
    wr8(c->r[14] + act::MOTION, c->r[6]);
    c->r[0] = 160;
    c->r[3] = 0x1840;
look:
    a = c->r[13];
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::X;
    c->r[2] = side(a) * s16(a + act::SCALE);
    c->r[3] = rd32(a + act::X);
place:
    a = c->r[13];
    wr32(c->r[14] + c->r[0], c->r[3] - (c->r[2] << 13));
    wr32(c->r[14] + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(c->r[14] + act::DEPTH, rd32(a + act::DEPTH));
    c->r[0] = act::AX;
    c->r[1] = rd32(a + act::AX);
choice:
    c->r[5] = 4;
    if (c->r[1] == 0) {
        c->r[0] = act::VX;
        c->r[2] = 0x00020000u;
        c->r[3] = 32;
        goto slow;
    }
    c->r[0] = OBJ_TIME;
    c->r[2] = 3;
fast:
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::VX, 0x00060000u);
    wr16(c->r[14] + OBJ_LIFE, 8);
    goto rest;
slow:
    wr32(c->r[14] + c->r[0], c->r[2]);
    wr8(c->r[14] + OBJ_TIME, 6);
    wr16(c->r[14] + OBJ_LIFE, c->r[3]);
rest:
    GDIVIDE(c, s16(c->r[13] + act::SCALE), c->r[5], 0x0609B96Cu);
    wr16(c->r[14] + act::SCALE, c->r[0] * 3);
    for (uint32_t off = 156; off >= 140; off -= 4) wr32(c->r[14] + off, 0);
    a = c->r[13];
    wr8(c->r[14] + act::FACING, rd8(a + act::FACING));
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr8(c->r[14] + act::BIT, rd8(a + act::BIT));
    wr8(c->r[14] + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    leave31(c);
}

namespace {

// ---- Mode 32

const sh2_saves &S32 = st042::SAVES_0609B9A4;

void leave32(sh2_ctx *c) {
    pop_saves(c, S32);
    RTS(c);
}

enum from32 : uint32_t {
    B_TOP = 0x0609B9A4u,
    // 0609BA12: the trigger test (R0 = the frame), allocation and blocks.
    B_TRIGGER = 0x0609BA12u,
    // 0609BA80: kind (R2 = 1), action, mode, look, X and the random height.
    B_KIND = 0x0609BA80u,
    // 0609BADC: depth (R0 = 132), speeds and copies.
    B_DEPTH = 0x0609BADCu,
    // 0609BB1C: the identity bytes (R0 = 259, R5 = the projectile), owner, stats, sound 29 and the effect's
    // place.
    B_OWNER = 0x0609BB1Cu,
};

}  // namespace

SH2_INNER(st042_mode32, 0x0609B9A4u, 0x0609BA12u, 0x0609BA80u, 0x0609BADCu, 0x0609BB1Cu)
void st042_mode32(sh2_ctx *c, uint32_t e) {
    uint32_t a = c->r[13];
    switch (e) {
    case B_TOP: break;
    case B_TRIGGER: goto trigger;
    case B_KIND: goto kind;
    case B_DEPTH: goto depth;
    case B_OWNER: goto owner;
    }
    push_saves(c, S32);
    c->r[13] = a = c->r[4];
    if (rds8(a + c->r[0]) == 1) {
        c->r[4] = a;
        pop_saves(c, S32);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[0] = rd8(a + act::FRAME);
trigger:
    if (c->r[0] != 4 || (int32_t)rds16(c->r[13] + act::FRAME_TIMER) >= 32) return leave32(c);
    GREMAINDER(c, s16(c->r[13] + act::FRAME_TIMER), 4u, 0x0609BA2Au);
    if (c->r[0] != 0) return leave32(c);
    GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607B5EA, 0x0609BA36u, 0x0609BA44u);
    if (c->r[0] == 0) return leave32(c);
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609BA4Eu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609BA58u, c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609BA62u, c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609BA6Cu, c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609BA76u, c->r[14] + 196);
    c->r[2] = 1;
kind:
    c->r[12] = 0;
    a = c->r[13];
    wr8(c->r[14] + act::KIND, c->r[2]);
    wr8(c->r[14] + act::ACTION, 7);
    wr8(c->r[14] + act::MOTION, 4);
    wr16(c->r[14] + 160, 0x40);
    wr32(c->r[14] + act::X, rd32(a + act::X) - ((side(a) * s16(a + act::SCALE_X)) << 13));
    GRANDOM_MOD(c, 48u, 0x0609BAC0u, 0x0609BAC8u);
    a = c->r[13];
    wr32(c->r[14] + act::HEIGHT, rd32(a + act::HEIGHT) - (((c->r[0] + 8) * s16(a + act::SCALE_Y)) << 8));
    c->r[0] = act::DEPTH;
depth:
    a = c->r[13];
    wr32(c->r[14] + c->r[0], rd32(a + c->r[0]));
    wr32(c->r[14] + act::VX, 0x00040000u);
    for (uint32_t off = 156; off >= 140; off -= 4) wr32(c->r[14] + off, c->r[12]);
    wr8(c->r[14] + act::FACING, rd8(a + act::FACING));
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(c->r[14] + act::SCALE, rd16(a + act::SCALE));
    wr16(c->r[14] + OBJ_LIFE, 48);
    c->r[0] = act::BIT;
    c->r[5] = c->r[14];
owner:
    a = c->r[13];
    wr8(c->r[5] + c->r[0], rd8(a + c->r[0]));
    wr8(c->r[14] + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(c->r[14] + 8, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609BB3Cu, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609BB44u, 29u);
    wr32(Q + 4, rd32(c->r[14] + act::X));
    wr32(Q + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(Q + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t off = 16; off <= 36; off += 4) wr32(Q + off, 0);
    wr16(Q + 42, rd16(c->r[14] + act::SCALE));
    c->r[4] = Q;
    c->r[2] = 16;
    st042_0609BB5A(c);
}

namespace {

// ---- Mode 33

const sh2_saves &S33 = st042::SAVES_0609BBEC;

void leave33(sh2_ctx *c) {
    pop_saves(c, S33);
    RTS(c);
}

enum from33 : uint32_t {
    // 0609BBEC: motion mode 33, the far blast, R4 = the actor.
    C_TOP = 0x0609BBECu,
    // 0609BC2C: allocation (R4 = 320) and set-up.
    C_ALLOC = 0x0609BC2Cu,
    // 0609BC5C: the set-up from the fourth block on.
    C_BLOCKS = 0x0609BC5Cu,
    // 0609BC8E: depth (R0 = 132), the timer byte and the place by the variant.
    C_DEPTH = 0x0609BC8Eu,
    // 0609BCC0: variant 1, 160.0 ahead.
    C_V1 = 0x0609BCC0u,
    // 0609BCF2: variant 2, 320.0 ahead (R0 = 124, R1 = the actor's X, R2 = the side).
    C_V2 = 0x0609BCF2u,
    // 0609BD24: the copies (R0 = 187, R4 = 31) and the tail call of sound 31.
    C_COPIES = 0x0609BD24u,
};

}  // namespace

SH2_INNER(st042_mode33, 0x0609BBECu, 0x0609BC2Cu, 0x0609BC5Cu, 0x0609BC8Eu, 0x0609BCC0u, 0x0609BCF2u,
          0x0609BD24u)
void st042_mode33(sh2_ctx *c, uint32_t e) {
    uint32_t a = c->r[13];
    switch (e) {
    case C_TOP: break;
    case C_ALLOC: goto alloc;
    case C_BLOCKS: goto blocks;
    case C_DEPTH: goto depth;
    case C_V1: goto v1;
    case C_V2: goto v2;
    case C_COPIES: goto copies;
    }
    push_saves(c, S33);
    c->r[13] = a = c->r[4];
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, S33);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) != 2 || rd16(a + act::FRAME_TIMER) != 0) return leave33(c);
    c->r[4] = 320;
alloc:
    GCALL(c, k0::F_060094F4, 0x0609BC34u);
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_0607C524;
    GCALL(c, k0::F_06009478, 0x0609BC42u);
    if (c->r[0] == 0) return leave33(c);
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609BC4Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609BC54u, c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609BC5Cu, c->r[14] + 100);
blocks:
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609BC64u, c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609BC6Cu, c->r[14] + 196);
    c->r[4] = 0;
    a = c->r[13];
    wr8(c->r[14] + act::KIND, c->r[4]);
    wr8(c->r[14] + act::ACTION, 70);
    wr8(c->r[14] + act::MOTION, 20);
    wr16(c->r[14] + 160, 0x50);
    wr32(c->r[14] + act::HEIGHT, rd32(a + act::HEIGHT));
    c->r[0] = act::DEPTH;
depth:
    a = c->r[13];
    c->r[4] = 0;
    wr32(c->r[14] + c->r[0], rd32(a + c->r[0]));
    wr8(c->r[14] + OBJ_TIME, 2);
    switch (rd32(a + act::AX)) {
    case 0: wr32(c->r[14] + act::X, rd32(a + act::X) - side(a) * 0x00400000u); break;
    case 1:
    v1:
        a = c->r[13];
        c->r[4] = 0;
        wr32(c->r[14] + act::X, rd32(a + act::X) - side(a) * 0x00A00000u);
        break;
    case 2:
        c->r[0] = act::X;
        c->r[1] = rd32(a + act::X);
        c->r[2] = side(a);
    v2:
        c->r[4] = 0;
        wr32(c->r[14] + c->r[0], c->r[1] - c->r[2] * 0x01400000u);
        break;
    default: break;
    }
    for (uint32_t off = 156; off >= 136; off -= 4) wr32(c->r[14] + off, c->r[4]);
    c->r[0] = act::FACING;
    c->r[4] = 31;
copies:
    a = c->r[13];
    wr8(c->r[14] + c->r[0], rd8(a + c->r[0]));
    wr16(c->r[14] + act::SCALE, rd16(a + act::SCALE));
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr8(c->r[14] + act::BIT, rd8(a + act::BIT));
    wr8(c->r[14] + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    pop_saves(c, S33);
    GJUMP(c, k0::F_060082B4);
}

// 0609B998: mode 31's exit: MACL, PR, R13 and R14 popped, return.
SH2_ENTRY void st042_0609B998(sh2_ctx *c) {
    leave31(c);
}
// 0609B9A2: motion mode 32, the volley: R0 = the end flag's offset, then 0609B9A4.
SH2_ENTRY void st042_0609B9A2(sh2_ctx *c) {
    c->r[0] = act::ANIM_END;
    st042_mode32(c, B_TOP);
}
// 0609BB5A: the rest of the effect's description (R4 = it, R2 = 16) and the spawner's tail call (the
// code other stages hold).
SH2_SAME(0x0609BB5A, st042_0609BB5A)
// 0609BBE6: mode 32's last restores: R13 and R14 popped, return.
SH2_ENTRY void st042_0609BBE6(sh2_ctx *c) {
    pop_saves(c, st042::SAVES_0609BBE6);
    RTS(c);
}
