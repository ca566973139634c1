// The charge-attack kind's projectile motion modes 31, 32 and 33: each waits for one moment of its
// animation, spawns its object there (a 320-byte block under a GAME.BIN handler), and ends in a resting
// action when the animation ends. Mode 32 spawns on every fourth tick of its frame, each time with a
// sound and an effect object; mode 33 ends its spawn with a sound.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t Q = game::SPAWN_REQUEST;

int32_t dir_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}

// The object's run and its cleared blocks (R13 = the actor): R14 = the object, or false with none.
#define SPAWN_SHOT(c, handler, r1, r2, r3, r4, r5, r6, r7, leave)                                            \
    do {                                                                                                     \
        GCALL_ARGS((c), k0::F_060094F4, (r1), 0x140u);                                                       \
        GCALL_ARGS((c), k0::F_06009478, (r2), 0xB0u, 0x210u, (c)->r[0], (handler));                          \
        if ((c)->r[0] == 0) return leave(c);                                                                 \
        (c)->r[14] = (c)->r[0];                                                                              \
        GCALL_ARGS((c), game::F_0606CCFC, (r3), (c)->r[14]);                                                 \
        GCALL_ARGS((c), game::F_0606CD04, (r4), (c)->r[14] + 76);                                            \
        GCALL_ARGS((c), game::F_0606CD3A, (r5), (c)->r[14] + 100);                                           \
        GCALL_ARGS((c), game::F_0606CD5C, (r6), (c)->r[14] + 120);                                           \
        GCALL_ARGS((c), game::F_0606CDB8, (r7), (c)->r[14] + 196);                                           \
    } while (0)

void zero_motion(uint32_t o, uint32_t from) {
    for (uint32_t f = act::MOTION_WORD; f >= from; f -= 4) wr32(o + f, 0);
}
void copy_marks(uint32_t o, uint32_t a) {
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
}

// Mode 31: frame R14, R13, PR, MACL.
void leave_31(sh2_ctx *c) {
    pop_saves(c, st103::SAVES_060A6C88);
    RTS(c);
}
void copies_31(sh2_ctx *c) {
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS));
    copy_marks(c->r[14], c->r[13]);
    leave_31(c);
}
// From 060A6D60: R2 = 2 x the facing, R3 = the actor's scale.
void place_31(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    c->r[2] -= 1;
    wr32(o + act::X, rd32(a + act::X) - c->r[2] * (uint32_t)(int32_t)(int16_t)c->r[3] * 0x2000u);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    const bool fast = rd32(a + act::AX) != 0;
    wr32(o + act::VX, fast ? 0x60000u : 0x20000u);
    wr8(o + act::FRAME_LEN, fast ? 3 : 6);
    wr16(o + obj::LIFE, fast ? 8 : 32);
    GDIVIDE(c, (uint32_t)(int32_t)rds16(a + act::SCALE), 4, fast ? 0x060A6DA8u : 0x060A6DCCu);
    wr16(c->r[14] + act::SCALE, 3 * c->r[0]);
    zero_motion(c->r[14], act::VHEIGHT);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    copies_31(c);
}

// Mode 32: frame R14, R13, R12, PR, MACL.
void leave_32(sh2_ctx *c) {
    pop_saves(c, st103::SAVES_060A6E0E);
    RTS(c);
}
// From 060A6F38: R2 = the actor's height scale, R4 = k (8 to 55), R12 = 0.
void rest_32(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(int32_t)(int16_t)c->r[2] * c->r[4] * 0x100u);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VX, 0x40000u);
    zero_motion(o, act::VHEIGHT);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr16(o + obj::LIFE, 48);
    copy_marks(o, a);
    wr32(o + 8, a);
    GCALL_ARGS(c, game::F_0606F434, 0x060A6F96u, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x060A6F9Cu, 29u);
    const uint32_t ob = c->r[14];
    wr32(Q + 4, rd32(ob + act::X));
    wr32(Q + 8, rd32(ob + act::HEIGHT));
    wr32(Q + 12, rd32(ob + act::DEPTH));
    for (uint32_t f = 16; f <= 36; f += 4) wr32(Q + f, 0);
    wr16(Q + 42, rd16(ob + act::SCALE));
    wr16(Q + 46, rd16(ob + act::DEPTH_BIAS));
    wr16(Q + 50, rd16(ob + act::COLOUR) | 0x1800u);
    wr8(Q + 52, 16);
    wr8(Q + 54, 0);
    wr8(Q + 55, rd8(ob + act::FACING));
    c->r[4] = Q;
    pop_saves(c, st103::SAVES_060A6E0E);
    GJUMP(c, game::F_06077FFC);
}
// From 060A6F32: R4 = random % 48.
void height_32(sh2_ctx *c) {
    c->r[12] = 0;
    c->r[2] = rds16(c->r[13] + act::SCALE_Y);
    c->r[4] += 8;
    rest_32(c);
}

// Mode 33: frame R14, R13, PR.
void leave_33(sh2_ctx *c) {
    pop_saves(c, st103::SAVES_060A7058);
    RTS(c);
}
void tail_33(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    zero_motion(o, act::VX);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    copy_marks(o, a);
    pop_saves(c, st103::SAVES_060A7058);
    c->r[4] = 31;
    GJUMP(c, k0::F_060082B4);
}
// From 060A713E: R2 = dir x 0x140000, X = the actor's X less eight times it.
void far_33(sh2_ctx *c) {
    c->r[2] <<= 3;
    wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) - c->r[2]);
    tail_33(c);
}

}  // namespace

// 060A6C88: motion mode 31, R4 = the actor: on frame 2's first tick one object along the facing, slow
// or fast by +148; action 18 once the animation ends.
SH2_ENTRY void st103_060A6C88(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A6C88);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st103::SAVES_060A6C88);
        GJUMP(c, game::F_0606AA36);
    }
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave_31(c);
    SPAWN_SHOT(c, game::F_0607BA42, 0x060A6D06u, 0x060A6D12u, 0x060A6D1Eu, 0x060A6D26u, 0x060A6D2Eu,
               0x060A6D36u, 0x060A6D3Eu, leave_31);
    wr8(c->r[14] + act::KIND, 0);
    wr8(c->r[14] + act::ACTION, 0x42);
    wr8(c->r[14] + act::MOTION, 6);
    wr16(c->r[14] + act::COLOUR, 0x1840);
    c->r[2] = 2 * rds8(c->r[13] + act::FACING);
    c->r[3] = rds16(c->r[13] + act::SCALE);
    c->r[4] = 0;
    c->r[6] = 6;
    place_31(c);
}
// 060A6D60: mode 31's placement (R2 = 2 x the facing, R3 = the actor's scale, R14 = the object).
SH2_ENTRY void st103_060A6D60(sh2_ctx *c) {
    place_31(c);
}
// 060A6DF2: mode 31's last copies, then the return.
SH2_ENTRY void st103_060A6DF2(sh2_ctx *c) {
    copies_31(c);
}

// 060A6E0E: motion mode 32, R4 = the actor: on every fourth tick of frame 4 below 32 an object, its
// sound and an effect object; standing once the animation ends.
SH2_ENTRY void st103_060A6E0E(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A6E0E);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st103::SAVES_060A6E0E);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 4 || (int32_t)rds16(c->r[13] + act::FRAME_TIMER) >= 32)
        return leave_32(c);
    GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 4, 0x060A6E9Eu);
    if (c->r[0] != 0) return leave_32(c);
    SPAWN_SHOT(c, game::F_0607B5EA, 0x060A6EAEu, 0x060A6EBAu, 0x060A6ECAu, 0x060A6ED2u, 0x060A6EDAu,
               0x060A6EE2u, 0x060A6EEAu, leave_32);
    wr8(c->r[14] + act::KIND, 1);
    wr8(c->r[14] + act::ACTION, 7);
    wr8(c->r[14] + act::MOTION, 4);
    wr16(c->r[14] + act::COLOUR, 0x40);
    wr32(c->r[14] + act::X,
         rd32(c->r[13] + act::X) - (uint32_t)(dir_of(c->r[13]) * rds16(c->r[13] + act::SCALE_X)) * 0x2000u);
    GRANDOM(c, 0x060A6F26u);
    GBINARY(c, k0::F_0601B86C, c->r[0], 48, 0x060A6F2Eu);
    c->r[4] = c->r[0];
    c->r[0] = act::SCALE_Y;
    height_32(c);
}
// 060A6F32: mode 32's height factor from R4 = random % 48.
SH2_ENTRY void st103_060A6F32(sh2_ctx *c) {
    height_32(c);
}
// 060A6F38: mode 32 from its height on (R2 = the height scale, R4 = k, R12 = 0).
SH2_ENTRY void st103_060A6F38(sh2_ctx *c) {
    rest_32(c);
}

// 060A7058: motion mode 33, R4 = the actor: on frame 2's first tick one still object 64.0, 160.0 or
// 320.0 ahead by +148, and sound 31; standing once the animation ends.
SH2_ENTRY void st103_060A7058(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A7058);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st103::SAVES_060A7058);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave_33(c);
    SPAWN_SHOT(c, game::F_0607C524, 0x060A709Eu, 0x060A70AAu, 0x060A70BAu, 0x060A70C2u, 0x060A70CAu,
               0x060A70D2u, 0x060A70DAu, leave_33);
    const uint32_t a = c->r[13], o = c->r[14];
    wr8(o + act::KIND, 0);
    wr8(o + act::ACTION, 0x46);
    wr8(o + act::MOTION, 20);
    wr16(o + act::COLOUR, 0x50);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr8(o + act::FRAME_LEN, 2);
    const uint32_t dir = (uint32_t)dir_of(a);
    switch (rd32(a + act::AX)) {
    case 0: wr32(o + act::X, rd32(a + act::X) - dir * 0x400000u); break;
    case 1:
        c->r[3] = dir;
        c->r[2] = dir * 0x140000u;
        return far_33(c);
    case 2: wr32(o + act::X, rd32(a + act::X) - dir * 0x1400000u); break;
    default: break;  // X as the block held it
    }
    tail_33(c);
}
// 060A713E: mode 33's variant 1 (R2 = dir x 0x140000), then the tail.
SH2_ENTRY void st103_060A713E(sh2_ctx *c) {
    far_33(c);
}

#undef SPAWN_SHOT
