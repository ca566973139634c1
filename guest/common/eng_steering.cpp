// Scripted actor commands held by GAME.BIN and VS.BIN at their own addresses: turn an actor toward a
// point, walk or run it toward a point until it arrives (a jump when the point is near on another depth
// line), and throw a burst of jagged lines over it. The actor's own motion step then moves it.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The run of the walk: started unless the actor already runs; the facing only at the start.
#define START_RUN(c, m, ret1, ret2)                                                                          \
    do {                                                                                                     \
        if (rd8((c)->r[14] + act::MOTION) == 0 && rd8((c)->r[14] + act::ACTION) == 23) break;                \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), img((m), vs::F_0606D6E8), (ret1));                                                        \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), img((m), vs::F_06062064), (ret2));                                                        \
        wr8((c)->r[14] + act::MOTION, 0);                                                                    \
        wr8((c)->r[14] + act::ACTION, 23);                                                                   \
        wr32((c)->r[14] + act::VX, 0x40000);                                                                 \
        wr8((c)->r[14] + act::FACING, (int32_t)rd32((c)->r[14] + act::X) > (int32_t)(c)->r[13] ? 1 : 0);     \
    } while (0)
#define DISTANCE(c, ret) GCALL_ARGS((c), (c)->r[10], (ret), rd32((c)->r[14] + act::X) - (c)->r[13])

}  // namespace

// 06062084 (canonical): turns actor R4 toward X R5 (the turn action, then the new facing) when it faces
// away; the target at the actor's own X counts as to its right.
SH2_BODY(eng_06062084, vs::F_06062084)
void eng_06062084(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06062084);
    c->r[14] = c->r[4];
    c->r[13] = (int32_t)rd32(c->r[14] + act::X) > (int32_t)c->r[5] ? 1 : 0;
    if ((int32_t)rds8(c->r[14] + act::FACING) != (int32_t)c->r[13]) {
        GCALL(c, img(m, vs::F_0606BBA4), img(m, 0x060620A4u));
        wr8(c->r[14] + act::FACING, c->r[13]);
    }
    pop_saves(c, vs::SAVES_06062084);
    RTS(c);
}

// 060621E4: walk or run actor R4 toward X R5 on depth R6; R0 = the distance class 0-3, or 0 when it was
// made to stand at the point or a jump to the other depth line was started. A push chain, each entry
// saving one register (only GAME.BIN's code enters it past its head); R14 = the actor, R13 = the X,
// R11 = the class, R10 = the absolute-value routine, the depth on the stack.
SH2_BODY(eng_060621E4, vs::F_060621E4, vs::F_060621E8, vs::F_060621EC, vs::F_060621F0, vs::F_060621F4,
         vs::F_060621F8, vs::F_060621FE)
void eng_060621E4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const int from = entry == vs::F_060621E4   ? 0
                     : entry == vs::F_060621E8 ? 1
                     : entry == vs::F_060621EC ? 2
                     : entry == vs::F_060621F0 ? 3
                     : entry == vs::F_060621F4 ? 4
                     : entry == vs::F_060621F8 ? 5
                                               : 6;
    push_saves(c, vs::SAVES_060621E4, from);
    if (from <= 1) c->r[14] = c->r[4];
    if (from <= 2) c->r[13] = c->r[5];
    if (from <= 3) c->r[11] = 0;
    if (from <= 4) c->r[12] = 0;
    if (from <= 5) {
        c->r[9] = 1;
        c->r[10] = k0::F_0601BBBC;
    }
    push(c, c->r[6]);
    DISTANCE(c, img(m, 0x06062208u));
    if ((int32_t)c->r[0] >= 0x40000) c->r[11] = 1;
    DISTANCE(c, img(m, 0x0606221Au));
    if ((int32_t)c->r[0] >= 0x200000) c->r[11] = 2;
    DISTANCE(c, img(m, 0x0606222Cu));
    if ((int32_t)c->r[0] >= 0x700000) c->r[11] = 3;
    DISTANCE(c, img(m, 0x0606223Eu));
    if ((int32_t)c->r[0] >= 0x3000000) {
        if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)c->r[13])
            wr32(c->r[14] + act::X, c->r[13] - 0x3000000u);
        else
            wr32(c->r[14] + act::X, c->r[13] + 0x3000000u);
    }
    if (rd32(c->r[14] + act::DEPTH) == rd32(c->r[15])) {
        if (c->r[11] == 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x06062278u));
        } else if (c->r[11] == 1) {
            wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)c->r[13] ? 1 : 0);
            wr16(c->r[14] + act::HELD, rd8(c->r[14] + act::FACING) ? 0x0040 : 0x0080);
            if (!(rd8(c->r[14] + act::MOTION) == 0 && rd8(c->r[14] + act::ACTION) == 22)) {
                c->r[4] = c->r[14];
                GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060622B2u));
                c->r[4] = c->r[14];
                GCALL(c, img(m, vs::F_06062064), img(m, 0x060622BAu));
                wr8(c->r[14] + act::MOTION, 0);
                wr8(c->r[14] + act::ACTION, 22);
                wr32(c->r[14] + act::VX, 0x18000);
            }
        } else {
            START_RUN(c, m, img(m, 0x060622E4u), img(m, 0x060622ECu));
        }
    } else if (c->r[11] < 3) {
        c->r[4] = c->r[14];
        c->r[5] = c->r[13];
        c->r[6] = rd32(c->r[15]);
        c->r[7] = 0;
        GCALL(c, img(m, vs::F_060620EA), img(m, 0x06062326u));
        c->r[11] = 0;
    } else {
        START_RUN(c, m, img(m, 0x06062332u), img(m, 0x0606233Au));
    }
    c->r[0] = c->r[11];
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_060621E4);
    RTS(c);
}

// 0606235C: R6 + 1 jagged lines of colour (R5 & 0xFFFF) + R6 + 65 from the top of actor R4 down to its
// floor, each at a random X within the actor's width, when the actor is within 64.0 of the screen.
// R14 = the actor, R13 = its actor_params, R12 = the lines left, R11 = the line record, R10 = the colour.
SH2_BODY(eng_0606235C, vs::F_0606235C)
void eng_0606235C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0606235C);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + act::PARAMS);
    c->r[12] = c->r[6];
    const uint32_t cam = bss(m, vs::CAMERA);
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(cam + cam::EDGE_L) - 0x400000u) ||
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(cam + cam::EDGE_R) + 0x400000u)) {
        pop_saves(c, vs::SAVES_0606235C);
        RTS(c);
    }
    c->r[11] = bss(m, vs::LINE_REQUEST);
    wr32(c->r[11] + 4, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + 28));
    wr32(c->r[11] + 16, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[11] + 20, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[11] + 8, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[11] + 26, 6);
    c->r[10] = ((c->r[5] & 0xFFFFu) + c->r[6] + 65) & 0xFFFFu;
    for (; (int32_t)c->r[12] >= 0; --c->r[12]) {
        c->r[4] = rd32(c->r[13] + 24);
        GCALL(c, img(m, vs::F_06063E28), img(m, 0x060623CAu));
        c->r[9] = rd32(c->r[14] + act::X) - (uint32_t)((int32_t)rd32(c->r[13] + 24) / 2) + c->r[0];
        wr32(c->r[11] + 12, c->r[9]);
        wr32(c->r[11] + 0, c->r[9]);
        wr16(c->r[11] + 24, c->r[10]);
        c->r[4] = c->r[11];
        GCALL(c, img(m, vs::F_06070ABA), img(m, 0x060623EEu));
    }
    pop_saves(c, vs::SAVES_0606235C);
    RTS(c);
}

#undef START_RUN
#undef DISTANCE
