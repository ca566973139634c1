// Fighter kind 060AB744's per-frame routines, each on the fighter in R4: the command routine (slots 8 to
// 11 and 14 to 17), the input-check sequence, the motion-step runner with its after-image and the
// reaction step. They do what VS.BIN's type AB36C routines do, at TVS.BIN's own call sites. The stub at
// 060AD038 only returns R0 = 0.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085142;  // R14, PR

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The input-check sequence's test of bit `mask` of +273 (read afresh): the check with R4 = the fighter.
// False when the sequence ends: `*stop` when the check started a move (low byte of R0 not 0), else the
// check did not come back.
bool seq_check(sh2_ctx *c, uint32_t mask, uint32_t check, uint32_t ret, bool stops, bool *stop) {
    *stop = false;
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & mask) == 0;
    if (c->t) return true;
    c->r[4] = c->r[14];
    GCALL_BOOL(c, check, ret);
    if (!stops) return true;
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    c->t = c->r[0] == 0;
    if (c->t) return true;
    *stop = true;
    return false;
}

struct mode_call {
    uint32_t mode, routine, ret;
};
constexpr mode_call MODES[] = {{17, tvs::F_060ABBAE, 0x060AD192u}, {26, tvs::F_060ABF48, 0x060AD19Cu},
                               {27, tvs::F_060AC11C, 0x060AD1A6u}, {28, tvs::F_060ABEAC, 0x060AD1B0u},
                               {29, tvs::F_060AC176, 0x060AD1E2u}, {30, tvs::F_060AC26C, 0x060AD1EAu},
                               {31, tvs::F_060AC304, 0x060AD1F2u}, {32, tvs::F_060AC3A8, 0x060AD1FAu}};

}  // namespace

SH2_SAME(0x060AD038, m_0krnl_06016810)

// 060AC9D4: the common command check, then the matcher (R13) on slots 8 to 11 and 14 to 17 (R5 = the
// step table, R6 = the slot, R4 = the fighter).
SH2_ENTRY void tvs_060AC9D4(sh2_ctx *c) {
    struct slot_table {
        uint32_t slot, table, ret;
    };
    static constexpr slot_table SLOTS[] = {
        {8, tvs::SEQ_060D7C28, 0x060AC9EAu},  {9, tvs::SEQ_060D7C40, 0x060AC9F2u},
        {10, tvs::SEQ_060D7C58, 0x060AC9FAu}, {11, tvs::SEQ_060D7C6A, 0x060ACA02u},
        {14, tvs::SEQ_060D7E02, 0x060ACA0Au}, {15, tvs::SEQ_060D7E1A, 0x060ACA12u},
        {16, tvs::SEQ_060D7EB6, 0x060ACA1Au}, {17, tvs::SEQ_060D7ED4, 0x060ACA22u}};
    push_saves(c, vs::SAVES_060A4C6E);
    c->r[14] = c->r[4];
    GCALL(c, tvs::F_0606E33E, 0x060AC9E0u);
    c->r[13] = tvs::F_06069430;
    for (const slot_table &s : SLOTS) {
        c->r[5] = s.table;
        c->r[6] = s.slot;
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], s.ret);
    }
    pop_saves(c, vs::SAVES_060A4C6E);
    RTS(c);
}

// 060AD05C: the input-check sequence: nothing while a reaction is pending; then by +273 the movement
// check (bit 0), the second (bit 2), the third (bit 1) and the fourth (bit 3), the first of the second
// and third that starts a move ending it. Bit 4 has no check in this kind: R4 is loaded all the same.
SH2_ENTRY void tvs_060AD05C(sh2_ctx *c) {
    bool stop;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::REACTION;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 0;
    if (!c->t) return leave(c);
    if (!seq_check(c, 0x01u, tvs::F_060ACA68, 0x060AD076u, false, &stop)) return;
    if (!seq_check(c, 0x04u, tvs::F_060ACE12, 0x060AD082u, true, &stop)) {
        if (stop) leave(c);
        return;
    }
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x10u) == 0;
    if (!c->t) c->r[4] = c->r[14];
    if (!seq_check(c, 0x02u, tvs::F_060ACBDE, 0x060AD09Eu, true, &stop)) {
        if (stop) leave(c);
        return;
    }
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x08u) == 0;
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060ACD8C, 0x060AD0B0u);
    }
    leave(c);
}

// 060AD0BE: the motion-step runner. While the hit points +242 are not negative: every 64th frame of the
// counter +236 they rise by 1 up to +244, and every second frame an after-image of the fighter's action
// and frame (type 59, word +48 = 4) is spawned from the effect request. Then modes 17 and 26 to 32 (the
// unsigned mode byte) their actions, any other mode the common motion step; then, when the re-run flag
// +274 is 1, the input-check sequence once more and the flag cleared (R3 = 0).
SH2_ENTRY void tvs_060AD0BE(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::POINTS;
    c->r[5] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if ((int32_t)c->r[5] >= 0) {
        c->r[0] = act::TICKS;
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + c->r[0]), 64, 0x060AD0D6u);
        if (c->r[0] == 0) {
            c->r[5] = (uint32_t)rds16(c->r[14] + act::POINTS);
            c->r[2] = (uint32_t)rds16(c->r[14] + act::POINTS_MAX);
            if ((int32_t)c->r[5] < (int32_t)c->r[2]) wr16(c->r[14] + act::POINTS, c->r[5] + 1u);
        }
        c->r[0] = act::TICKS;
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + c->r[0]), 2, 0x060AD0F4u);
        if (c->r[0] == 0) {
            c->r[4] = tvs::EFFECT_REQUEST;
            c->r[3] = 0;
            wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
            wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
            wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
            for (uint32_t off = 36; off >= 16; off -= 4) wr32(c->r[4] + off, c->r[3]);
            wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
            wr16(c->r[4] + 48, 4);
            wr8(c->r[4] + 52, rd8(c->r[14] + act::ACTION));
            wr8(c->r[4] + 53, rd8(c->r[14] + act::FRAME));
            wr8(c->r[4] + 54, 59);
            wr16(c->r[4] + 50, rd16(c->r[14] + act::COLOUR) | 0x1800u);
            wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[4] + 46, (uint32_t)rds16(c->r[14] + act::DEPTH_BIAS) - 1u);
            wr32(c->r[4] + 0, c->r[14]);
            GCALL(c, tvs::F_0607979C, 0x060AD162u);
        }
    }
    c->r[0] = act::MOTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->r[4] = c->r[14];
    {
        uint32_t to = tvs::F_0606A90C, ret = 0x060AD204u;
        for (const mode_call &k : MODES)
            if (c->r[0] == k.mode) {
                to = k.routine;
                ret = k.ret;
                break;
            }
        GCALL(c, to, ret);
    }
    c->r[0] = act::RERUN;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 1;
    if (c->t) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060AD05C, 0x060AD210u);
        c->r[3] = 0;
        c->r[0] = act::RERUN;
        wr8(c->r[14] + c->r[0], c->r[3]);
    }
    leave(c);
}

// 060AD21C: the reaction step. In actions 96 to 98 with the x acceleration negative and a new 0x0004,
// the recovery (action 192, a plain call). Then reaction 184 goes on in the kind's starter 184/2, any
// other value in the common reaction dispatch, each a jump with the frame popped and R4 = the fighter.
SH2_ENTRY void tvs_060AD21C(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::ACTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] >= 96 && c->r[0] <= 98) {
        c->r[0] = act::AX;
        c->r[2] = rd32(c->r[14] + c->r[0]);
        if ((int32_t)c->r[2] < 0) {
            c->r[0] = act::PRESSED;
            c->r[0] = (uint32_t)rds16(c->r[14] + c->r[0]);
            if ((c->r[0] & 0x04u) != 0) {
                c->r[4] = c->r[14];
                GCALL(c, tvs::F_0606C614, 0x060AD24Cu);
            }
        }
    }
    c->r[0] = act::REACTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->r[3] = c->r[0] == 184 ? tvs::F_060AB7B6 : tvs::F_0606AA10;
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, c->r[3]);
}
