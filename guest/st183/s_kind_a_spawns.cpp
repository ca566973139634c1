// Fighter kind A's motion mode 32: on the first tick of animation frame 1 a placed object behind the
// actor (sound 32) and a linked object kept at the actor's +196, on the first tick of frame 4 a placed
// object ahead of it; the placed ones grow by the stat byte +268 x 16. At the animation's end action 9
// when the points went negative, else standing.
//
// Frame: R14 to R8, PR and MACL pushed, then a longword (the growth as its halfword). R14 = the actor,
// R8 = the first work-block slot, R9 = the record count routine, R10 = the object size, R11 = the
// allocator, R12 = the slot limit, R13 = the new object.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_0609CAEE);
}

// A placed object's fields: at the actor moved `dx` x s x (+166) along X and (+168) x `up` up, heading
// `turn`, timer `word`.
void placed(sh2_ctx *c, uint32_t o, int32_t dx, uint32_t up, uint32_t turn, uint32_t word) {
    const uint32_t a = c->r[14];
    const int32_t s = 2 * rds8(a + act::FACING) - 1;
    c->macl = (uint32_t)(s * (int32_t)rds16(a + act::SCALE_X));
    wr32(o + obj::X, rd32(a + act::X) + (uint32_t)dx * c->macl);
    c->macl = (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * (int32_t)up);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr16(o + obj::COLOUR, 0x1850);
    wr16(o + obj::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::HEADING, turn);
    wr16(o + act::MODE_TIMER, word);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
}

}  // namespace

// The clears of a new object R13, their five return points from `r`.
#define CLEARS(c, r0, r1, r2, r3, r4)                                                                        \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (r0), (c)->r[13]);                                                 \
        GCALL_ARGS((c), game::F_0606CD04, (r1), (c)->r[13] + obj::ANIM);                                     \
        GCALL_ARGS((c), game::F_0606CD3A, (r2), (c)->r[13] + obj::BOXES);                                    \
        GCALL_ARGS((c), game::F_0606CD5C, (r3), (c)->r[13] + obj::POS);                                      \
        GCALL_ARGS((c), game::F_0606CDB8, (r4), (c)->r[13] + 196);                                           \
    } while (0)
// A 320-byte object of handler `h` into R13 (0 when no run is free).
#define NEW_OBJECT(c, h, r0, r1)                                                                             \
    do {                                                                                                     \
        GCALL_ARGS((c), (c)->r[9], (r0), (c)->r[10]);                                                        \
        GCALL_ARGS((c), (c)->r[11], (r1), (c)->r[8], (c)->r[12], (c)->r[0], (h));                            \
        (c)->r[13] = (c)->r[0];                                                                              \
    } while (0)

// 0609CAEE: motion mode 32 of actor R4. 0609CCB0: the frame-4 test, the frame pushed and the registers
// set. 0609CDD6: the common exit (the longword, MACL, PR, R8 to R14 popped).
SH2_INNER(st183_kind_a_spawns, 0x0609CAEEu, 0x0609CCB0u, 0x0609CDD6u)
void st183_kind_a_spawns(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609CCB0u: goto frame4;
    case 0x0609CDD6u: goto out;
    default: break;
    }
    push_saves(c, st183::SAVES_0609CAEE);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd8(c->r[14] + act::STATS + 2) * 16u);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        const uint32_t to = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        leave(c);
        GJUMP(c, to);
    }
    c->r[8] = 0xB0;
    c->r[9] = k0::F_060094F4;
    c->r[10] = 0x140;
    c->r[11] = k0::F_06009478;
    c->r[12] = 0x210;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 1) {
        NEW_OBJECT(c, game::F_0607D306, 0x0609CB94u, 0x0609CB9Eu);
        if (c->r[13] != 0) {
            CLEARS(c, 0x0609CBAAu, 0x0609CBB2u, 0x0609CBBAu, 0x0609CBC2u, 0x0609CBCAu);
            placed(c, c->r[13], 0x800, 0x6A00u, 0, 16);
            GCALL_ARGS(c, game::F_0606F434, 0x0609CC40u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609CC46u, 32u);
        }
        NEW_OBJECT(c, game::F_0607CBDA, 0x0609CC4Au, 0x0609CC54u);
        if (c->r[13] != 0) {
            CLEARS(c, 0x0609CC60u, 0x0609CC68u, 0x0609CC70u, 0x0609CC78u, 0x0609CC80u);
            const uint32_t a = c->r[14], o = c->r[13];
            wr32(o + obj::PARENT, a);
            wr16(o + act::FRAME_TIMER, 54);
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + act::STATUS_OBJ, o);
            GCALL_ARGS(c, game::F_0606F434, 0x0609CCB2u, c->r[14], c->r[13]);
        }
    }
frame4:
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 4) {
        NEW_OBJECT(c, game::F_0607D306, 0x0609CCD0u, 0x0609CD1Eu);
        if (c->r[13] != 0) {
            CLEARS(c, 0x0609CD2Au, 0x0609CD32u, 0x0609CD3Au, 0x0609CD42u, 0x0609CD4Au);
            placed(c, c->r[13], -0x2000, 0x4C00u, 256, 32);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            leave(c);
            GJUMP(c, game::F_0606F434);
        }
    }
out:
    leave(c);
    RTS(c);
}
