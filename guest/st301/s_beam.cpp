// The beam move of the stage's own kind: on frame 1 a vertical beam of 16 line segments behind the actor
// whose half-length (+152) grows on ticks 0 to 7 and shrinks from tick 17 on, an object 512.0 above the
// point in front on tick 16, and at the end action 9 (points below 0) or the standing action.
//
// Registers of the lines: R8 = the line drawer, R9 = the colour word, R10 = the beam's height factor,
// R11 = the rows' step, R12 = the row offset, R13 = the line request, R14 = the actor; the halfword local
// at +0 of the frame counts the lines drawn.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LINE = game::EFFECT_REQUEST;
constexpr uint32_t HALF = act::AHEIGHT;  // s32 the segments' half-length

// One segment's points (R12 the row offset), before its colour word.
void segment_points(sh2_ctx *c) {
    const uint32_t a = c->r[14], q = c->r[13];
    const uint32_t x = rd32(a + act::X) + (uint32_t)(1536 * (2 * (int32_t)rd8(a + act::FACING) - 1) *
                                                     (int32_t)rds16(a + act::SCALE_X));
    const uint32_t y =
        rd32(a + act::HEIGHT) - (uint32_t)((int32_t)c->r[10] * (int32_t)rds16(a + act::SCALE_Y)) - c->r[12];
    const uint32_t h = rd32(a + HALF);
    wr32(q + 0, x);
    wr32(q + 4, y + h);
    wr32(q + 8, rd32(a + act::DEPTH));
    wr32(q + 12, x);
    wr32(q + 16, y - h);
    wr32(q + 20, rd32(a + act::DEPTH));
}
// The segment's end: the next row and the count.
void segment_next(sh2_ctx *c) {
    c->r[12] += c->r[11];
    wr16(c->r[15], rd16(c->r[15]) + 1);
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st301::SAVES_0609BAF0);
    RTS(c);
}

// The return point of each segment's call.
constexpr uint32_t SEGMENT_RETS[4] = {0x0609BBE2u, 0x0609BC30u, 0x0609BC92u, 0x0609BCEEu};

}  // namespace

// 0609BB1C: the beam's exit: MACL, PR and R8 to R14 popped from the nine words at R15, on into the
// routine at R2 (R4 to R7 as found).
SH2_ENTRY void st301_0609BB1C(sh2_ctx *c) {
    c->macl = pop(c);
    c->pr = pop(c);
    for (int r = 8; r <= 14; ++r) c->r[r] = pop(c);
    GJUMP(c, c->r[2]);
}

// 0609BAF0: R4 = the actor; the frame and a 4-byte local. 0609BB5A: after the end test (R0 = the frame).
// 0609BB8A: a pass of four segments; 0609BBBA, 0609BBE6, 0609BC5C, 0609BCC0 its segments and 0609BC2C,
// 0609BC8E the second and third after their colour word; 0609BCF2 the pass's end; 0609BD24 after the 16th
// segment (T = the timer at 8 or more); 0609BD7C, 0609BDB4, 0609BDEA the object's set-up (R13 = it).
SH2_INNER(st301_beam, st301::F_0609BAF0, st301::F_0609BB5A, st301::F_0609BB8A, st301::F_0609BBBA,
          st301::F_0609BBE6, st301::F_0609BC2C, st301::F_0609BC5C, st301::F_0609BC8E, st301::F_0609BCC0,
          st301::F_0609BCF2, st301::F_0609BD24, st301::F_0609BD7C, st301::F_0609BDB4, st301::F_0609BDEA)
void st301_beam(sh2_ctx *c, uint32_t entry) {
    unsigned k = 0;
    switch (entry) {
    case st301::F_0609BB5A: goto framed;
    case st301::F_0609BB8A: goto pass;
    case st301::F_0609BBBA: k = 0; goto segment;
    case st301::F_0609BBE6: k = 1; goto segment;
    case st301::F_0609BC2C: k = 1; goto coloured;
    case st301::F_0609BC5C: k = 2; goto segment;
    case st301::F_0609BC8E: k = 2; goto coloured;
    case st301::F_0609BCC0: k = 3; goto segment;
    case st301::F_0609BCF2: goto pass_end;
    case st301::F_0609BD24: goto lengths;
    case st301::F_0609BD7C: goto setup_x;
    case st301::F_0609BDB4: goto setup_y;
    case st301::F_0609BDEA: goto setup_rest;
    default: break;
    }
    push_saves(c, st301::SAVES_0609BAF0);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[2] = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[4] = c->r[14];
        c->r[15] += 4;
        GJUMP(c, st301::F_0609BB1C);
        return;
    }
    c->r[0] = rd8(c->r[14] + act::FRAME);
framed:
    if (c->r[0] != 1) return leave(c);
    c->r[8] = game::F_0606FDA0;
    c->r[9] = 0x1854;
    c->r[10] = 0x5600;
    c->r[11] = 0x00200000u;
    c->r[12] = 0;
    c->r[13] = LINE;
    wr16(c->r[15], 0);
pass:
    for (k = 0; k < 4; ++k) {
    segment:
        segment_points(c);
        wr16(c->r[13] + 24, c->r[9]);
    coloured:
        GCALL_ARGS(c, c->r[8], SEGMENT_RETS[k], c->r[13]);
        segment_next(c);
    }
pass_end:
    if ((int32_t)rds16(c->r[15]) < 16) goto pass;
    c->t = (int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 8;
lengths:
    if (!c->t) wr32(c->r[14] + HALF, rd32(c->r[14] + HALF) + 0x00020000u);
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 16)
        wr32(c->r[14] + HALF, rd32(c->r[14] + HALF) - 0x00010000u);
    if (rds16(c->r[14] + act::FRAME_TIMER) != 16) return leave(c);
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607BEC6, 0x0609BD4Au, 0x0609BD58u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609BD62u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609BD6Au, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609BD72u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609BD7Au, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609BD7Cu, c->r[13] + act::STATUS_OBJ);
setup_x:
    wr16(c->r[13] + act::COLOUR, 0x1870);
    wr32(c->r[13] + act::X,
         rd32(c->r[14] + act::X) - (uint32_t)((2 * (int32_t)rd8(c->r[14] + act::FACING) - 1) *
                                              (int32_t)rds16(c->r[14] + act::SCALE_X) * 0x4000));
setup_y:
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x02000000u);
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    for (uint32_t o = 156; o >= 136; o -= 4) wr32(c->r[13] + o, 0);
setup_rest:
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
    wr16(c->r[13] + act::SCALE, 0x200);
    wr16(c->r[13] + act::MODE_TIMER, 192);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + 261, rd8(c->r[14] + 261));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, st301::SAVES_0609BAF0);
    GJUMP(c, game::F_0606F434);
}
