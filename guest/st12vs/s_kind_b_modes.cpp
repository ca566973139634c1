// Fighter kind B's motion modes: 26 (the low throw: a 320-byte object ahead and four aimed objects), 27
// (the slide that slows down and leaves a trail while fast), 28 (the release of one object and one
// 320-byte object with the fighter's stats) and 29 (the 128-frame stream of 320-byte objects).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/new_task.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t COUNTER27 = 148, COUNTER29 = 180;

uint32_t dir_of(uint32_t a) {
    return 2 * (uint32_t)rd8(a + act::FACING) - 1;
}

// Mode 28's and 29's end: action 9 with points below zero, else standing (R13 the fighter).
void finish(sh2_ctx *c) {
    c->r[4] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_0609EC40);
    if ((int32_t)rds16(c->r[4] + act::GAUGE) < 0) GJUMP(c, game::F_0606C4EC);
    GJUMP(c, game::F_0606AA00);
}
void leave_28(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_0609EC40);
    RTS(c);
}

// Mode 27 from the counter's store (R0 = 148, R2 = the new count): the decay at a new animation frame,
// the move along the facing, the return.
void slide_rest(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    if (rd8(c->r[14] + act::FRAME) != 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[1] = rd32(c->r[14] + act::VX);
        c->r[0] = 3;
        GCALL(c, k0::F_0601B6A0, 0x0609EC0Cu);
        wr32(c->r[14] + act::VX, 2 * c->r[0]);
    }
    if (rd8(c->r[14] + act::FACING) != 0)
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
    else
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    pop_saves(c, st12vs::SAVES_0609EB48);
    RTS(c);
}

void slide(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609EB48);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st12vs::SAVES_0609EB48);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[1] = rd32(c->r[14] + COUNTER27);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x0609EB62u);
    if (c->r[0] == 0 && (int32_t)rd32(c->r[14] + act::VX) > 0x20000) {
        c->r[4] = REQ;
        wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
        wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
        wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        GCALL(c, game::F_06078568, 0x0609EBE6u);
    }
    c->r[2] = rd32(c->r[14] + COUNTER27) + 1;
    c->r[0] = COUNTER27;
    slide_rest(c);
}

// The power factor L = 0x100 + 16 x the stat byte +268 of the fighter R13, into the local word.
void power(sh2_ctx *c) {
    wr32(c->r[15], 0x100u + 16u * rd8(c->r[13] + 268));
}

void release(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609EC40);
    c->r[15] -= 4;
    c->r[13] = c->r[4];
    power(c);
    if (rd8(c->r[13] + act::ANIM_END) == 1) return finish(c);
    if (!(rd16(c->r[13] + act::FRAME_TIMER) == 0 && rd8(c->r[13] + act::FRAME) == 2)) return leave_28(c);
    c->r[12] = REQ;
    wr32(c->r[12] + 4, rd32(c->r[13] + act::X) + dir_of(c->r[13]) * rds16(c->r[13] + act::SCALE) * 1536u);
    wr32(c->r[12] + 8, rd32(c->r[13] + act::HEIGHT) - rds16(c->r[13] + act::SCALE) * 0x7800u);
    wr32(c->r[12] + 12, rd32(c->r[13] + act::DEPTH));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(c->r[12] + o, 0);
    wr16(c->r[12] + 42, rd16(c->r[13] + act::SCALE));
    wr8(c->r[12] + 52, 17);
    wr8(c->r[12] + 54, 0);
    wr16(c->r[12] + 50, 0x18A0);
    wr8(c->r[12] + 55, rd8(c->r[13] + act::FACING));
    wr16(c->r[12] + 46, rd16(c->r[13] + act::DEPTH_BIAS) - 1);
    c->r[4] = c->r[12];
    GCALL(c, game::F_06077FFC, 0x0609ECC2u);
    ST12VS_NEW_TASK(c, game::F_0607C074, 0x0609ECCAu, none);
    wr16(c->r[14] + 182, 0x0141);
    wr16(c->r[14] + 180, 0x0040);
    wr8(c->r[14] + 186, 0);
    wr8(c->r[14] + act::MOTION, 53);
    wr8(c->r[14] + act::BOX_PAT, 2);
    wr16(c->r[14] + act::COLOUR, 0x18A0);
    wr32(c->r[14] + act::X, rd32(c->r[13] + act::X));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    for (uint32_t o = 152; o >= 136; o -= 4) wr32(c->r[14] + o, 0);
    wr32(c->r[14] + act::MOTION_WORD, (uint32_t)((int32_t)rd32(c->r[15]) / 32));
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
    wr8(c->r[14] + 259, rd8(c->r[13] + 259));
    wr8(c->r[14] + 261, 0xFB);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_0609EC40);
    GJUMP(c, game::F_0606F434);
none:
    leave_28(c);
}

}  // namespace

// Mode 29 past the object's allocation and clears (R14 = the object, R13 = the fighter, R0 = 186,
// R3 = 20), or from its scale's store (`at_scale`: R0 = 164, R3 = the scale before its last shift,
// R5 = the object): the fields, the stats, the counter.
// 0609EF50 and 0609EFBA: mode 29's new object from its first field and from its scale's store.
SH2_INNER(st12vs_stream_object, 0x0609EF50u, 0x0609EFBAu)
void st12vs_stream_object(sh2_ctx *c, uint32_t entry) {
    const bool at_scale = entry == 0x0609EFBAu;
    if (!at_scale) {
        wr8(c->r[14] + c->r[0], 1);
        wr8(c->r[14] + act::ACTION, c->r[3]);
        wr8(c->r[14] + act::MOTION, 0);
        wr16(c->r[14] + act::COLOUR, 0x1870);
        wr32(c->r[14] + act::X, rd32(c->r[13] + act::X));
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT));
        wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
        for (uint32_t o = 136; o <= 156; o += 4) wr32(c->r[14] + o, 0);
        wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
        wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) - 1);
        c->r[3] = rds16(c->r[13] + act::SCALE) * rd32(c->r[15]) * 2;
        if ((int32_t)c->r[3] < 0) c->r[3] += 255;
        c->r[0] = act::SCALE;
        c->r[5] = c->r[14];
    }
    wr16(c->r[5] + c->r[0], shar(c->r[3], 8));
    wr8(c->r[5] + 259, rd8(c->r[13] + 259));
    wr8(c->r[5] + 261, rd8(c->r[13] + 261));
    wr32(c->r[5] + 8, c->r[13]);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606F434, 0x0609EFD0u);
    wr16(c->r[13] + COUNTER29, rd16(c->r[13] + COUNTER29) + 1);
    leave_28(c);
}

// 0609E9CA: kind B's motion mode 26 for actor R4: action 18 at the end; at frame 2, timer 0, the
// 320-byte object 64.0 ahead (at its second scale), four aimed objects and sound 21.
SH2_ENTRY void st12vs_0609E9CA(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609E9CA);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st12vs::SAVES_0609E9CA);
        GJUMP(c, game::F_0606AA36);
    }
    if (!(rd8(c->r[13] + act::FRAME) == 2 && rd16(c->r[13] + act::FRAME_TIMER) == 0)) {
        pop_saves(c, st12vs::SAVES_0609E9CA);
        RTS(c);
    }
    ST12VS_NEW_TASK(c, game::F_0607C074, 0x0609EA02u, aimed);
    wr16(c->r[14] + 182, 0x0010);
    wr8(c->r[14] + 186, 0);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::BOX_PAT, 1);
    wr16(c->r[14] + act::COLOUR, 0x1870);
    wr32(c->r[14] + act::X,
         rd32(c->r[13] + act::X) - ((rds16(c->r[13] + act::SCALE_X) * dir_of(c->r[13])) << 14));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    for (uint32_t o = 136; o <= 152; o += 4) wr32(c->r[14] + o, 0);
    wr32(c->r[14] + act::MOTION_WORD, 0x20);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
aimed:
    c->r[14] = REQ;
    wr32(c->r[14] + 4, rd32(c->r[13] + act::X) - ((rds16(c->r[13] + act::SCALE) * dir_of(c->r[13])) << 14));
    wr32(c->r[14] + 8, rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[14] + 12, rd32(c->r[13] + act::DEPTH));
    wr16(c->r[14] + 50, 0x1840);
    wr16(c->r[14] + 42, rd16(c->r[13] + act::SCALE));
    wr8(c->r[14] + 55, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    c->r[4] = c->r[14];
    GCALL(c, game::F_060783EC, 0x0609EB14u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060783EC, 0x0609EB1Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060783EC, 0x0609EB20u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060783EC, 0x0609EB26u);
    c->r[4] = 21;
    pop_saves(c, st12vs::SAVES_0609E9CA);
    GJUMP(c, k0::F_060082B4);
}
// 0609EB48: motion mode 27: standing at the end; a trail object every fourth count while faster than
// 2.0, the count, a third of the speed off at each new animation frame, the move.
SH2_ENTRY void st12vs_0609EB48(sh2_ctx *c) {
    slide(c);
}
// 0609EBF0: mode 27 from the counter's store (R0 = 148, R2 = the new count).
SH2_ENTRY void st12vs_0609EBF0(sh2_ctx *c) {
    slide_rest(c);
}
// 0609EC40: motion mode 28: the end by the points; at frame 2, timer 0, the object ahead and the
// 320-byte object with the fighter's stats (their copy the tail call).
SH2_ENTRY void st12vs_0609EC40(sh2_ctx *c) {
    release(c);
}
// 0609EE8E: motion mode 29: the end at count 129; an object on every even count from 8 below 112.
SH2_ENTRY void st12vs_0609EE8E(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609EC40);
    c->r[15] -= 4;
    c->r[13] = c->r[4];
    power(c);
    c->r[14] = rds16(c->r[13] + COUNTER29);
    if ((int32_t)c->r[14] >= 129) return finish(c);
    c->r[1] = c->r[14];
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x0609EEC0u);
    c->r[14] = rds16(c->r[13] + COUNTER29);
    if (c->r[0] != 0 || (int32_t)c->r[14] < 8 || c->r[14] >= 0x70u) goto count;
    ST12VS_NEW_TASK(c, game::F_0607B5EA, 0x0609EED8u, count);
    c->r[0] = 186;
    c->r[3] = 20;
    st12vs_stream_object(c, 0x0609EF50u);
    return;
count:
    wr16(c->r[13] + COUNTER29, rd16(c->r[13] + COUNTER29) + 1);
    leave_28(c);
}
