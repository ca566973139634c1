// Fighter kind 060AFD50 (VS.BIN's type AF978 block, 0x3D8 higher): the per-frame routines, at TVS.BIN's
// own call sites: the command routine, the input-check sequence (with the kind's fifth check on bit 4),
// the motion-step runner through its offset table and the reaction step. Each takes the fighter in R4 and
// keeps it in R14.
#include "guest/common/eng.h"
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
    {8, tvs::SEQ_060D7BBC, 0x060B1C0Eu},  {10, tvs::SEQ_060D7C58, 0x060B1C16u},
    {11, tvs::SEQ_060D7C6A, 0x060B1C1Eu}, {12, tvs::SEQ_060D7CBE, 0x060B1C26u},
    {13, tvs::SEQ_060D7CEE, 0x060B1C2Eu}, {14, tvs::SEQ_060D7E02, 0x060B1C36u},
    {15, tvs::SEQ_060D7E1A, 0x060B1C3Eu}, {16, tvs::SEQ_060D7EB6, 0x060B1C46u},
    {17, tvs::SEQ_060D7ED4, 0x060B1C4Eu}, {18, tvs::SEQ_060D7F2E, 0x060B1C56u},
    {19, tvs::SEQ_060D7F4C, 0x060B1C5Eu}, {20, tvs::SEQ_060D7CA6, 0x060B1C66u},
    {21, tvs::SEQ_060D7C9A, 0x060B1C6Eu},
};

// The runner's call blocks: offset from 060B24F8, the routine, the return point.
struct block {
    uint32_t offset, routine, ret;
};
constexpr block BLOCKS[] = {
    {30, tvs::F_060B03B0, 0x060B251Cu},  {40, tvs::F_060B05AC, 0x060B2526u},
    {50, tvs::F_060B05F8, 0x060B2530u},  {60, tvs::F_060B0704, 0x060B253Au},
    {70, tvs::F_060B089C, 0x060B2544u},  {80, tvs::F_060B0A0C, 0x060B254Eu},
    {90, tvs::F_060B0A8E, 0x060B2558u},  {100, tvs::F_060B1094, 0x060B2562u},
    {110, tvs::F_060B1398, 0x060B256Cu}, {120, tvs::F_060B1698, 0x060B2574u},
    {128, tvs::F_060B1996, 0x060B257Cu}, {136, tvs::F_060B032A, 0x060B2586u},
    {146, tvs::F_0606A90C, 0x060B2590u},
};
constexpr uint32_t COMMON_STEP_RET = 0x060B2590u;  // the block of the common motion step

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

// 060B1BF8: the common sequences, then the kind's slots 8 and 10 to 21 through the matcher held in R13
// (R4 = the fighter, R5 = the step table, R6 = the slot).
SH2_ENTRY void tvs_060B1BF8(sh2_ctx *c) {
    push_saves(c, SM);
    c->r[3] = tvs::F_0606E33E;
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], 0x060B1C04u);
    c->r[13] = tvs::F_06069430;
    for (const sequence &q : SEQUENCES) {
        c->r[5] = q.table;
        c->r[6] = q.slot;
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], q.ret);
    }
    pop_return(c, SM);
}

// 060B2462: nothing while a reaction is pending (R0 = its byte). Else by +273, read afresh before each
// test: bit 0 the movement check (its result unused), bit 2 the second check, bit 4 the fifth, bit 1 the
// third, bit 3 the fourth; a non-zero low byte of the second, fifth or third check ends the sequence.
SH2_ENTRY void tvs_060B2462(sh2_ctx *c) {
    bool stop;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return pop_return(c, S);
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060B1C76, 0x060B247Cu);
    }
    if (!check(c, 0x04u, tvs::F_060B2066, 0x060B2488u, &stop)) {
        if (stop) pop_return(c, S);
        return;
    }
    if (!check(c, 0x10u, tvs::F_060B238C, 0x060B249Au, &stop)) {
        if (stop) pop_return(c, S);
        return;
    }
    if (!check(c, 0x02u, tvs::F_060B1E36, 0x060B24ACu, &stop)) {
        if (stop) pop_return(c, S);
        return;
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060B1FE0, 0x060B24BEu);
    }
    pop_return(c, S);
}

// 060B24D8: i = mode - 26 (the unsigned +263); from 13 on the common motion step. Otherwise the table
// word v of 060B24FC (read from the image) takes the runner to the call block at 060B24F8 + v: each known
// block calls its routine with R4 = the fighter, any other word goes on at the computed address with the
// frame still pushed. Then, when +274 is exactly 1, the input-check sequence once more and +274 = 0 (R3 =
// 0).
SH2_ENTRY void tvs_060B24D8(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION) - 26u;
    uint32_t fn = tvs::F_0606A90C, ret = COMMON_STEP_RET;
    if (c->r[0] < 13) {
        c->r[1] = c->r[0] + c->r[0];
        c->r[0] = (uint32_t)rds16(tvs::MODES_060B24FC + c->r[1]);
        const block *hit = nullptr;
        for (const block &b : BLOCKS)
            if (c->r[0] == b.offset) hit = &b;
        if (hit == nullptr) {
            GJUMP(c, tvs::BLOCKS_060B24F8 + c->r[0]);
            return;
        }
        fn = hit->routine;
        ret = hit->ret;
    }
    c->r[4] = c->r[14];
    GCALL(c, fn, ret);
    c->r[0] = (uint32_t)rds8(c->r[14] + act::RERUN);
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060B2462, 0x060B259Cu);
        c->r[3] = 0;
        wr8(c->r[14] + act::RERUN, c->r[3]);
    }
    pop_return(c, S);
}

// 060B25A8: in actions 96 to 98 with the x acceleration negative and a new press of 0x0004, action 192
// (a call). Then, the frame popped and R4 = the fighter, reaction 54 goes on in the kind's starter of
// action 54, 184 in its starter of action 184, any other in the shared reaction dispatch.
SH2_ENTRY void tvs_060B25A8(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0606C614, 0x060B25D8u);
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[3] = c->r[0] == 54 ? tvs::F_060B02FE : c->r[0] == 184 ? tvs::F_060AFE4A : tvs::F_0606AA10;
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, c->r[3]);
}
