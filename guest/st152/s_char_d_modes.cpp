// Character D's own code beside the special fighter it shares with the other stages: its command
// recognisers, which keep GAME.BIN's recogniser in R13, and its motion mode 29, the point-costing attack,
// which keeps the allocator's arguments in R9 to R12 and the added scale in a stack word.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st152/st152.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The recogniser slots after the standard ones, with their return points.
struct slot {
    uint32_t table, n, ret;
};
constexpr slot SLOTS[] = {
    {game::KIND_A_SLOT10, 8, 0x0609E0C8u},        {game::KIND_A_SLOT11, 9, 0x0609E0D0u},
    {game::KIND_A_SLOT8, 10, 0x0609E0D8u},        {game::KIND_A_SLOT12, 12, 0x0609E0E0u},
    {game::KIND_A_SLOT13, 13, st152::F_0609E0E8},
};

// False when the recogniser did not come back.
bool recogniser(sh2_ctx *c, uint32_t table, uint32_t n, uint32_t ret) {
    c->r[4] = c->r[14];
    c->r[5] = table;
    c->r[6] = n;
    GCALL_BOOL(c, c->r[13], ret);
    return true;
}

}  // namespace

// 0609E0B4: the command recognisers of actor R4: GAME.BIN's standard slots, then slots 8, 9, 10, 12, 13,
// 14 and 15 through GAME.BIN's recogniser (R13), the last as the tail call. 0609E0E8: slots 14 and 15
// (R14 = the actor, R13 = the recogniser, the frame pushed).
SH2_INNER(st152_char_d_recognisers, st152::F_0609E0B4, st152::F_0609E0E8)
void st152_char_d_recognisers(sh2_ctx *c, uint32_t entry) {
    if (entry == st152::F_0609E0E8) goto slot_14;
    push_saves(c, st152::SAVES_0609E0B4);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606925C;
    GCALL(c, game::F_0606CE6E, 0x0609E0BEu);
    for (const slot &s : SLOTS)
        if (!recogniser(c, s.table, s.n, s.ret)) return;
slot_14:
    if (!recogniser(c, game::CMD_SLOT14_2D3A, 14, 0x0609E0F2u)) return;
    c->r[4] = c->r[14];
    c->r[5] = game::CMD_SLOT15_2D2E;
    c->r[6] = 15;
    pop_saves(c, st152::SAVES_0609E0B4);
    GJUMP(c, game::F_0606925C);
}

namespace {

constexpr uint32_t OBJ_BYTES = 320;  // 3 task records
constexpr uint32_t FIRST_OBJ = 176;  // objects' task records 176..527
constexpr uint32_t OBJ_END = 528;
constexpr uint32_t EFFECT_COLOUR = 0x1850;

void attack_pop(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st152::SAVES_0609DDC4);
}
void attack_leave(sh2_ctx *c) {
    attack_pop(c);
    RTS(c);
}

// The record count for an object (R8 = its size, R11 = the kernel's count) returning at ret; R6 = the
// count, R7 = handler h.
bool object_count(sh2_ctx *c, uint32_t h, uint32_t ret) {
    c->r[4] = c->r[8];
    GCALL_BOOL(c, c->r[11], ret);
    c->r[6] = c->r[0];
    c->r[7] = h;
    return true;
}
// The allocation among the records [R9, R12) by the kernel's allocator (R10), returning at ret: R13 = the
// object or 0.
bool object_alloc(sh2_ctx *c, uint32_t ret) {
    c->r[4] = c->r[9];
    c->r[5] = c->r[12];
    GCALL_BOOL(c, c->r[10], ret);
    c->r[13] = c->r[0];
    return true;
}
// The object's blocks prepared in GAME.BIN's order (R13 = the object), returning at at, at + 8, ...
bool object_clear(sh2_ctx *c, uint32_t at) {
    constexpr uint32_t PREPARE[][2] = {{game::F_0606CCFC, 0},
                                       {game::F_0606CD04, 76},
                                       {game::F_0606CD3A, 100},
                                       {game::F_0606CD5C, 120},
                                       {game::F_0606CDB8, 196}};
    for (const auto &p : PREPARE) {
        c->r[4] = c->r[13] + p[1];
        GCALL_BOOL(c, p[0], at);
        at += 8u;
    }
    return true;
}

// An effect object's fields from the facing on (R13 = the object, R14 = the actor, the added scale in the
// stack word), the angle a.
void effect_rest(sh2_ctx *c, uint32_t angle) {
    const uint32_t e = c->r[13], a = c->r[14];
    wr8(e + act::FACING, rd8(a + act::FACING));
    wr16(e + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(e + act::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(e + act::MODE_TIMER, 16);
    wr16(e + 176, angle);
    wr8(e + act::BIT, rd8(a + act::BIT));
    wr8(e + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(e + 8, a);
}

}  // namespace

// 0609DDC4: motion mode 29 of actor R4, the point-costing attack. Once the animation ends: action 9 when
// the gauge has gone below zero, else standing (both tail calls). On the first tick of frame 2: an effect
// object 106.0 above the actor (sound 32) and a companion object that the actor's +196 names; on the
// first tick of frame 5: an effect object 36.0 ahead and 64.0 above. The objects' scale grows by 8 per
// point of stat byte +268. 0609DF96: the frame-5 object's allocation (R6 = the record count, R7 = its
// handler, R9 = 176, R10 = the allocator, R12 = 528, R14 = the actor, the frame pushed). 0609DEA8: the
// frame-2 object's set-up from its colour word (R0 = 160, R2 = its word, R4 = 0, R13 = the object, R8 to
// R12 and R14 as the head sets them, the frame pushed).
SH2_INNER(st152_char_d_attack, st152::F_0609DDC4, 0x0609DEA8u, st152::F_0609DF96)
void st152_char_d_attack(sh2_ctx *c, uint32_t entry) {
    if (entry == st152::F_0609DF96) goto frame5_alloc;
    if (entry == 0x0609DEA8u) goto first_colour;
    push_saves(c, st152::SAVES_0609DDC4);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], (rd8(c->r[14] + act::STATS + 2) << 3) & 0xFFFFu);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        attack_pop(c);
        GJUMP(c, (int32_t)rds16(c->r[4] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00);
    }
    c->r[8] = OBJ_BYTES;
    c->r[9] = FIRST_OBJ;
    c->r[10] = k0::F_06009478;
    c->r[11] = k0::F_060094F4;
    c->r[12] = OBJ_END;
    if (rds16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 2) {
        if (!object_count(c, game::F_0607D306, 0x0609DE1Au)) return;
        if (!object_alloc(c, 0x0609DE26u)) return;
        if (c->r[13] != 0) {
            if (!object_clear(c, 0x0609DE32u)) return;
            c->r[0] = act::COLOUR, c->r[2] = EFFECT_COLOUR, c->r[4] = 0;
        first_colour:
            wr16(c->r[13] + c->r[0], c->r[2]);
            const uint32_t e = c->r[13], a = c->r[14];
            wr32(e + act::X, rd32(a + act::X));
            wr32(e + act::HEIGHT,
                 rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * 0x6A00u);
            wr32(e + act::DEPTH, rd32(a + act::DEPTH));
            effect_rest(c, 0);
            GCALL_ARGS(c, game::F_0606F434, 0x0609DEE0u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609DEE8u, 32u);
        }
        if (!object_count(c, game::F_0607CBDA, 0x0609DEF2u)) return;
        if (!object_alloc(c, 0x0609DEFCu)) return;
        if (c->r[13] != 0) {
            if (!object_clear(c, 0x0609DF06u)) return;
            const uint32_t o = c->r[13], a = c->r[14];
            wr32(o + 8, a);
            wr16(o + act::FRAME_TIMER, 56);
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr16(o + act::SCALE, rd16(a + act::SCALE));
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + act::STATUS_OBJ, o);
            GCALL_ARGS(c, game::F_0606F434, 0x0609DF5Cu, c->r[14], c->r[13]);
        }
    }
    if (rds16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 5) return attack_leave(c);
    if (!object_count(c, game::F_0607D306, 0x0609DF8Cu)) return;
frame5_alloc:
    if (!object_alloc(c, 0x0609DF9Cu)) return;
    if (c->r[13] == 0) return attack_leave(c);
    if (!object_clear(c, 0x0609DFA6u)) return;
    {
        const uint32_t f = c->r[13], a = c->r[14];
        const uint32_t side = 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
        wr16(f + act::COLOUR, EFFECT_COLOUR);
        wr32(f + act::X, rd32(a + act::X) - (uint32_t)(int32_t)rds16(a + act::SCALE_X) * side * 0x2400u);
        wr32(f + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * 0x4000u);
        wr32(f + act::DEPTH, rd32(a + act::DEPTH));
    }
    effect_rest(c, 256);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    attack_pop(c);
    GJUMP(c, game::F_0606F434);
}
