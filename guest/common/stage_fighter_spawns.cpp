// A fighter kind's motion mode 32, which several stages hold at their own addresses (`at` = the
// routine's start; its return points lie at fixed offsets past it): on the first tick of animation frame
// 1 a placed object behind the actor (sound 32) and a linked object kept at the actor's +196, on the
// first tick of frame 4 a placed object ahead of it; the placed ones grow by the stat byte +268 x 16. At
// the animation's end action 9 when the points went negative, else standing.
//
// Frame: R14 to R8, PR and MACL pushed, then a longword (the growth as its halfword). R14 = the actor,
// R8 = the first work-block slot, R9 = the record count routine, R10 = the object size, R11 = the
// allocator, R12 = the slot limit, R13 = the new object.
#include "guest/common/stage_fighter_spawns.h"

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SAVES = SAVES_FIGHTER_SPAWNS;

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, SAVES);
}

// A placed object's fields: at the actor moved `dx` x s x (+166) along X and (+168) x `up` up, heading
// `turn`, timer `word`. Every store takes the actor's fields and the growth only, so the fields are the
// same whether the guest had stored some of them before.
void placed(sh2_ctx *c, uint32_t o, int32_t dx, uint32_t up, uint32_t turn, uint32_t word) {
    const uint32_t a = c->r[14];
    const int32_t s = 2 * rds8(a + act::FACING) - 1;
    c->macl = (uint32_t)(s * (int32_t)rds16(a + act::SCALE_X));
    wr32(o + obj::X, rd32(a + act::X) + (uint32_t)dx * c->macl);
    c->macl = (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * (int32_t)up);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr16(o + obj::COLOUR, 0x1850);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(o + act::MODE_TIMER, word);
    wr16(o + obj::HEADING, turn);
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
}

}  // namespace

// The clears of a new object R13, their five return points from `r` (R3 holds the first routine).
#define CLEARS_REST(c, r1)                                                                                   \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CD04, (r1), (c)->r[13] + obj::ANIM);                                     \
        GCALL_ARGS((c), game::F_0606CD3A, (r1) + 8u, (c)->r[13] + obj::BOXES);                               \
        GCALL_ARGS((c), game::F_0606CD5C, (r1) + 16u, (c)->r[13] + obj::POS);                                \
        GCALL_ARGS((c), game::F_0606CDB8, (r1) + 24u, (c)->r[13] + 196);                                     \
    } while (0)
#define CLEARS(c, r0)                                                                                        \
    do {                                                                                                     \
        (c)->r[3] = game::F_0606CCFC;                                                                        \
        GCALL_ARGS((c), game::F_0606CCFC, (r0), (c)->r[13]);                                                 \
        CLEARS_REST(c, (r0) + 8u);                                                                           \
    } while (0)
// A 320-byte object of handler `h` into R13 (0 when no run is free).
#define NEW_OBJECT(c, h, r0, r1)                                                                             \
    do {                                                                                                     \
        GCALL_ARGS((c), (c)->r[9], (r0), (c)->r[10]);                                                        \
        GCALL_ARGS((c), (c)->r[11], (r1), (c)->r[8], (c)->r[12], (c)->r[0], (h));                            \
        (c)->r[13] = (c)->r[0];                                                                              \
    } while (0)

void stage_fighter_spawns(sh2_ctx *c, uint32_t at, uint32_t from) {
    switch (from) {
    case SPAWNS_TESTS: goto tests;
    case SPAWNS_FIRST_CLEARS: goto first_clears;
    case SPAWNS_FRAME4: goto frame4;
    case SPAWNS_LAST_FIELDS: goto last_fields;
    case SPAWNS_EXIT: goto out;
    default: break;
    }
    push_saves(c, SAVES);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd8(c->r[14] + act::STATS + 2) * 16u);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        if ((int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            c->r[2] = game::F_0606C4EC;  // through the tail that pops R13 and R14 and jumps to R2
            leave(c);
            GJUMP(c, game::F_0606C4EC);
        }
        leave(c);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[8] = 0xB0;
    c->r[9] = k0::F_060094F4;
    c->r[10] = 0x140;
    c->r[0] = act::FRAME_TIMER;
tests:
    c->r[11] = k0::F_06009478;
    c->r[12] = 0x210;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 1) {
        NEW_OBJECT(c, game::F_0607D306, at + 0xA6u, at + 0xB0u);
        if (c->r[13] != 0) {
            c->r[3] = game::F_0606CCFC;
        first_clears:
            GCALL_ARGS(c, c->r[3], at + 0xBCu, c->r[13]);
            CLEARS_REST(c, at + 0xC4u);
            placed(c, c->r[13], 0x800, 0x6A00u, 0, 16);
            GCALL_ARGS(c, game::F_0606F434, at + 0x152u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, at + 0x158u, 32u);
        }
        NEW_OBJECT(c, game::F_0607CBDA, at + 0x15Cu, at + 0x166u);
        if (c->r[13] != 0) {
            CLEARS(c, at + 0x172u);
            const uint32_t a = c->r[14], o = c->r[13];
            wr32(o + obj::PARENT, a);
            wr16(o + act::FRAME_TIMER, 54);
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + act::STATUS_OBJ, o);
            GCALL_ARGS(c, game::F_0606F434, at + 0x1C4u, c->r[14], c->r[13]);
        }
    }
frame4:
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 4) {
        NEW_OBJECT(c, game::F_0607D306, at + 0x1E2u, at + 0x230u);
        if (c->r[13] != 0) {
            CLEARS(c, at + 0x23Cu);
            c->r[0] = obj::SCALE;
            c->r[2] = 256;
            c->r[3] = 32;
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
        last_fields:
            placed(c, c->r[13], -0x2000, 0x4C00u, 256, 32);
            leave(c);
            GJUMP(c, game::F_0606F434);
        }
    }
out:
    leave(c);
    RTS(c);
}

#undef CLEARS_REST
#undef CLEARS
#undef NEW_OBJECT
