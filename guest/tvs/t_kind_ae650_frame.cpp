// Fighter kind 060AE650 (VS.BIN's type AE278 block, 0x3D8 higher): the routines whose TVS.BIN form keeps
// other return points than the shared bodies of the block: the gauge-paid starter of action 221, the
// command routine, the input-check sequence, the motion-step runner and the reaction step. Each takes the
// fighter in R4 and keeps it in R14.
#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085142;   // R14, PR
const sh2_saves &SM = vs::SAVES_060A4C6E;  // R14, R13, PR

void pop_return(sh2_ctx *c, const sh2_saves &saves) {
    pop_saves(c, saves);
    RTS(c);
}

// The kind's own button sequences in the order stepped: slot, step table, return point.
struct sequence {
    uint32_t slot, table, ret;
};
constexpr sequence SEQUENCES[] = {
    {8, tvs::SEQ_060D7BBC, 0x060AF1EAu},  {10, tvs::SEQ_060D7C58, 0x060AF1F2u},
    {11, tvs::SEQ_060D7C6A, 0x060AF1FAu}, {12, tvs::SEQ_060D7CBE, 0x060AF202u},
    {13, tvs::SEQ_060D7CEE, 0x060AF20Au}, {14, tvs::SEQ_060D7E02, 0x060AF212u},
    {15, tvs::SEQ_060D7E1A, 0x060AF21Au},
};

// The motion modes of the kind: mode, action routine, return point.
struct mode_call {
    uint32_t mode, routine, ret;
};
constexpr mode_call MODES[] = {
    {26, tvs::F_060AE958, 0x060AF7D2u},
    {27, tvs::F_060AEA70, 0x060AF7DAu},
    {28, tvs::F_060AEAD4, 0x060AF7E2u},
    {29, tvs::F_060AED5C, 0x060AF7EAu},
};

// Bit `mask` of +273 (read afresh) set: the check with R4 = the fighter; R0 its low byte sign-extended.
// True when the sequence goes on, false when it ended here (`*stop`: a move started) or the callee ended
// elsewhere.
bool check(sh2_ctx *c, uint32_t mask, uint32_t fn, uint32_t ret, bool *stop) {
    *stop = false;
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if ((c->r[0] & mask) == 0) return true;
    c->r[4] = c->r[14];
    GCALL_BOOL(c, fn, ret);
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    *stop = c->r[0] != 0;
    return !*stop;
}

}  // namespace

// 060AE91C: action 221, mode 29, paid with 64 gauge points: refused (R0 low byte not 0), the fighter is
// left as it was. Else the animation restart, the speed clear, +86 = 221, +263 = 29, the charge +156 = 64
// and then +272 = 0.
SH2_ENTRY void tvs_060AE91C(sh2_ctx *c) {
    const sh2_reloc *m = &tvs_reloc;
    push_saves(c, S);
    c->r[3] = tvs::F_0606E8F8;
    c->r[5] = 64;
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], 0x060AE928u);
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) return leave(c);
    c->r[3] = tvs::F_0606DAC0;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060AE934u);
    ENG_STARTER_SPEEDS(c, m, 0x060AE93Au);
    c->r[3] = 221;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 29;
    b8(c, act::MOTION, c->r[2]);
    l32(c, act::MOTION_WORD, 0x40u);
    c->r[4] = 0;
    b8(c, act::CROUCH, c->r[4]);
    leave(c);
}

// 060AF1D4: the common sequences, then the kind's slots 8 and 10 to 15 through the matcher held in R13
// (R4 = the fighter, R5 = the step table, R6 = the slot).
SH2_ENTRY void tvs_060AF1D4(sh2_ctx *c) {
    push_saves(c, SM);
    c->r[3] = tvs::F_0606E33E;
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], 0x060AF1E0u);
    c->r[13] = tvs::F_06069430;
    for (const sequence &q : SEQUENCES) {
        c->r[5] = q.table;
        c->r[6] = q.slot;
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], q.ret);
    }
    pop_return(c, SM);
}

// 060AF754: nothing while a reaction is pending (R0 = its byte). Else by +273, read afresh before each
// test: bit 0 the movement check (its result unused), bit 2 the second check, bit 4 only R4 loaded, bit
// 1 the third check, bit 3 the fourth; a non-zero low byte of the second or third check ends the sequence.
SH2_ENTRY void tvs_060AF754(sh2_ctx *c) {
    bool stop;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return pop_return(c, S);
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060AF222, 0x060AF76Eu);
    }
    if (!check(c, 0x04u, tvs::F_060AF5F2, 0x060AF77Au, &stop)) {
        if (stop) pop_return(c, S);
        return;
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x10u) c->r[4] = c->r[14];
    if (!check(c, 0x02u, tvs::F_060AF3D2, 0x060AF792u, &stop)) {
        if (stop) pop_return(c, S);
        return;
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060AF548, 0x060AF7A4u);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    }
    pop_return(c, S);
}

// 060AF7AE: the action routine of the kind's modes 26 to 29 (equality tests on the unsigned +263), any
// other mode the common motion step (R3 = its address); then, when +274 is exactly 1, the input-check
// sequence once more and +274 = 0 (R3 = 0).
SH2_ENTRY void tvs_060AF7AE(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    uint32_t fn = tvs::F_0606A90C, ret = 0x060AF7F4u;
    for (const mode_call &k : MODES)
        if (c->r[0] == k.mode) {
            fn = k.routine;
            ret = k.ret;
            break;
        }
    c->r[4] = c->r[14];
    if (fn == tvs::F_0606A90C) c->r[3] = fn;
    GCALL(c, fn, ret);
    c->r[0] = (uint32_t)rds8(c->r[14] + act::RERUN);
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060AF754, 0x060AF800u);
        c->r[3] = 0;
        wr8(c->r[14] + act::RERUN, c->r[3]);
    }
    pop_return(c, S);
}

// 060AF818: in actions 96 to 98 (R3 = 96, R1 = 98) with the x acceleration negative and a new press of
// 0x0004, action 192 (a call). Then, the frame popped and R4 = the fighter, reaction 184 (R1 = 184) goes
// on in the kind's starter of action 184, any other in the shared reaction dispatch (R3 = the target).
SH2_ENTRY void tvs_060AF818(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    c->r[3] = 96;
    c->r[1] = 98;
    if (c->r[0] >= c->r[3] && c->r[0] <= c->r[1] && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0606C614, 0x060AF848u);
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[1] = 184;
    c->r[3] = c->r[0] == c->r[1] ? tvs::F_060AE712 : tvs::F_0606AA10;
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, c->r[3]);
}

// 060AF746: the leaf that returns R0 = 0, which no code of the kind calls.
SH2_SAME(0x060AF746, m_0krnl_06016810)
