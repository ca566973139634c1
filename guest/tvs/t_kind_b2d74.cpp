// Fighter kind 060B2D74 (VS.BIN's type B299C block, 0x3D8 higher): the routines whose TVS.BIN form keeps
// other return points, frames or registers than the shared bodies of the block: the gauge-paid starter
// of action 226, the command routine, the second to fifth input checks, the input-check sequence, the
// motion-step runner and the reaction step. Each takes the fighter in R4; the checks start at most one
// move by a call and return R0 = 1 after a start (the follow-up of action 162 returns 314), else 0.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085142;    // R14, PR
const sh2_saves &SM = vs::SAVES_060A4C6E;   // R14, R13, PR
const sh2_saves &SQ = tvs::SAVES_060B53E2;  // R14, R13, R12, R11, PR; then a scratch word
const sh2_saves &SF = vs::SAVES_0606E06C;   // PR; then the held word
const sh2_saves &SS = tvs::SAVES_060B5600;  // R14, R13, R12, PR; then three scratch longs

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool done(const sh2_ctx *c, uint32_t slot) {
    return rds8(c->r[14] + done_of(slot)) == 1;
}

void pop_return(sh2_ctx *c, const sh2_saves &saves) {
    pop_saves(c, saves);
    RTS(c);
}
// The exit of a check: R0, the scratch space released, the frame popped.
void finish(sh2_ctx *c, const sh2_saves &saves, uint32_t locals, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += locals;
    pop_return(c, saves);
}
// A start: the routine with R4 = the fighter (R14), then the consumed done flag (if any) cleared with
// R13 = 0, R0 = 1.
void start(sh2_ctx *c, const sh2_saves &saves, uint32_t locals, uint32_t fn, uint32_t ret,
           uint32_t flag = 0) {
    c->r[4] = c->r[14];
    GCALL(c, fn, ret);
    if (flag) wr8(c->r[14] + flag, c->r[13]);
    finish(c, saves, locals, 1);
}
// A start through R3 (the target's address).
void start_r3(sh2_ctx *c, const sh2_saves &saves, uint32_t locals, uint32_t fn, uint32_t ret,
              uint32_t flag = 0) {
    c->r[3] = fn;
    start(c, saves, locals, fn, ret, flag);
}

// A start of the fourth check: the routine through R3 with R4 = the fighter as passed, R0 = 1.
void guard_start(sh2_ctx *c, uint32_t fn, uint32_t ret) {
    c->r[3] = fn;
    GCALL(c, c->r[3], ret);
    finish(c, SF, 4, 1);
}

// The kind's own button sequences in the order stepped: slot, step table, return point.
struct sequence {
    uint32_t slot, table, ret;
};
constexpr sequence SEQUENCES[] = {
    {8, tvs::SEQ_060D7BBC, 0x060B3AD6u},  {10, tvs::SEQ_060D7C58, 0x060B3ADEu},
    {11, tvs::SEQ_060D7C6A, 0x060B3AE6u}, {12, tvs::SEQ_060D7D06, 0x060B3AEEu},
    {14, tvs::SEQ_060D7E02, 0x060B3AF6u}, {15, tvs::SEQ_060D7E1A, 0x060B3AFEu},
};

// The motion modes of the kind: mode, action routine, return point, called through R3.
struct mode_call {
    uint32_t mode, routine, ret;
    bool r3;
};
constexpr mode_call MODES[] = {
    {26, tvs::F_060B3168, 0x060B4186u, true},  {27, tvs::F_060B3252, 0x060B41A0u, false},
    {29, tvs::F_060B33A4, 0x060B41A8u, false}, {30, tvs::F_060B3480, 0x060B41B0u, false},
    {33, tvs::F_060B37C4, 0x060B41B8u, false}, {39, tvs::F_060B30D2, 0x060B41C2u, true},
    {40, tvs::F_060B311C, 0x060B41CCu, true},
};

// The reaction values of the kind and their starters.
struct reaction {
    uint32_t value, starter;
};
constexpr reaction REACTIONS[] = {{54, tvs::F_060B2E56}, {184, tvs::F_060B2DEE}, {220, tvs::F_060B2F44}};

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

// The second check's groups by the third pad word: its bit, the dash starter of slots 14 and 15 and the
// starter of slot 8 (0: slot 8 not tried), with their return points.
struct group {
    uint32_t bit, dash, ret14, ret15, slot8, ret8;
};
constexpr group GROUPS[] = {
    {0x0001, tvs::F_060B2F72, 0x060B3F76u, 0x060B3F8Eu, tvs::F_060B2ED0, 0x060B3FA2u},
    {0x0004, tvs::F_060B2FA4, 0x060B3FEEu, 0x060B4006u, tvs::F_060B2F0A, 0x060B401Au},
    {0x1000, tvs::F_060B309C, 0x060B4036u, 0x060B404Cu, 0, 0},
};

}  // namespace

// 060B309C: action 226, mode 33, paid with 16 gauge points: refused (R0 low byte not 0), the fighter is
// left as it was. Else the animation restart, the speed clear, +86 = 226, +263 = 33, +272 = 0.
SH2_ENTRY void tvs_060B309C(sh2_ctx *c) {
    push_saves(c, S);
    c->r[3] = tvs::F_0606E8F8;
    c->r[5] = 16;
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], 0x060B30A8u);
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) return pop_return(c, S);
    c->r[3] = tvs::F_0606DAC0;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060B30B4u);
    c->r[3] = tvs::F_0606DAE2;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060B30BAu);
    c->r[3] = 226;
    c->r[0] = act::ACTION;
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[2] = 33;
    c->r[0] = act::MOTION;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[4] = 0;
    c->r[0] = act::CROUCH;
    wr8(c->r[14] + c->r[0], c->r[4]);
    pop_return(c, S);
}

// 060B3AC0: the common sequences, then the kind's slots 8, 10, 11, 12, 14 and 15 through the matcher
// held in R13 (R4 = the fighter, R5 = the step table, R6 = the slot).
SH2_ENTRY void tvs_060B3AC0(sh2_ctx *c) {
    push_saves(c, SM);
    c->r[3] = tvs::F_0606E33E;
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], 0x060B3ACCu);
    c->r[13] = tvs::F_06069430;
    for (const sequence &q : SEQUENCES) {
        c->r[5] = q.table;
        c->r[6] = q.slot;
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], q.ret);
    }
    pop_return(c, SM);
}

// 060B3CB4: the dashes of slots 2 (facing 0) and 3 (facing 1) outside action 23, the back hop of slot 4
// outside action 24; then the attack buttons by the held directions D (the scratch word): none, one
// horizontal (action 161 with its attack box on 0x0004) or 0x0020; at last held 0x0020 with a button.
SH2_ENTRY void tvs_060B3CB4(sh2_ctx *c) {
    push_saves(c, SQ);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = (uint32_t)rds16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & 0x00F0u);
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] != 23) {
        if (done(c, 2)) {
            wr8(c->r[14] + act::FACING, 0);
            return start(c, SQ, 4, tvs::F_060B2D82, 0x060B3CECu, done_of(2));
        }
        if (done(c, 3)) {
            wr8(c->r[14] + act::FACING, 1);
            return start(c, SQ, 4, tvs::F_060B2D82, 0x060B3D04u, done_of(3));
        }
    }
    if (c->r[0] != 24 && done(c, 4)) return start(c, SQ, 4, tvs::F_060B2DB4, 0x060B3D1Eu, done_of(4));
    c->r[12] = rd16(c->r[15]);
    c->r[7] = rd16(c->r[14] + act::PRESSED);
    c->r[5] = c->r[7] & 0x0001u;
    c->r[4] = c->r[7] & 0x0004u;
    if (c->r[12] == 0) {
        if (c->r[5]) return start_r3(c, SQ, 4, tvs::F_0606C440, 0x060B3D46u);
        if (c->r[4]) return start_r3(c, SQ, 4, tvs::F_0606C3DC, 0x060B3D54u);
    } else if (c->r[12] == 0x0080u || c->r[12] == 0x0040u) {
        if (c->r[5]) return start_r3(c, SQ, 4, tvs::F_0606C472, 0x060B3D6Eu);
        if (c->r[4]) {
            c->r[3] = tvs::F_0606C40E;
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], 0x060B3D9Au);
            // The forward attack's box: kind 184, class 26, 8 ahead and 56 up, 36 x 8 x 8, then 48.
            static const uint16_t WORDS[] = {8, 0xFFC8u, 0, 36, 8, 8, 48, 0, 0};
            c->r[5] = tvs::BOX_REQUEST;
            wr8(c->r[5] + 4, 184);
            wr8(c->r[5] + 5, 26);
            for (unsigned i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * i, WORDS[i]);
            return start_r3(c, SQ, 4, tvs::F_0606F5B0, 0x060B3DCEu);
        }
    } else if (c->r[12] == 0x0020u) {
        if (c->r[5]) return start_r3(c, SQ, 4, tvs::F_0606C528, 0x060B3DE2u);
        if (c->r[4]) return start_r3(c, SQ, 4, tvs::F_0606C4A4, 0x060B3DF0u);
    }
    if ((c->r[6] & 0x0020u) != 0) {
        if (c->r[5]) return start_r3(c, SQ, 4, tvs::F_0606C528, 0x060B3E04u);
        if (c->r[4]) return start_r3(c, SQ, 4, tvs::F_0606C4D6, 0x060B3E12u);
    }
    finish(c, SQ, 4, 0);
}

// 060B3E26: held 0x0002 starts action 60 (R2 = its address); else by the held word (the scratch word)
// with 0x0020 a new 0x0001 starts 178 and 0x0004 177, without it 0x0001 starts 178 and 0x0004 176.
SH2_ENTRY void tvs_060B3E26(sh2_ctx *c) {
    push_saves(c, SF);
    c->r[15] -= 4;
    c->r[3] = (uint32_t)rds16(c->r[4] + act::HELD);
    wr16(c->r[15], c->r[3]);
    if (c->r[3] & 0x0002u) {
        c->r[2] = tvs::F_0606C3A8;
        GCALL(c, c->r[2], 0x060B3E3Cu);
        return finish(c, SF, 4, 1);
    }
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    if (rd16(c->r[15]) & 0x0020u) {
        if (c->r[5] & 0x0001u) return guard_start(c, tvs::F_0606C5D0, 0x060B3E64u);
        if (c->r[5] & 0x0004u) return guard_start(c, tvs::F_0606C5AE, 0x060B3E76u);
    } else {
        if (c->r[5] & 0x0001u) return guard_start(c, tvs::F_0606C5D0, 0x060B3EB2u);
        if (c->r[5] & 0x0004u) return guard_start(c, tvs::F_0606C58C, 0x060B3EC4u);
    }
    finish(c, SF, 4, 0);
}

// 060B3ED6: slot 1 (action 46); action 162 in contact with slot 6 and no direction held: the follow-up
// 164 (R0 = 314); then by the third pad word Q the groups 0x0001, 0x0004 and 0x1000, each trying slot 14
// (facing 0), slot 15 (facing 1) and, but for the gauge move, slot 8. The gauge move's done flag goes and
// R0 = 1 also when the payment is refused.
SH2_ENTRY void tvs_060B3ED6(sh2_ctx *c) {
    push_saves(c, SS);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[4] = rd16(c->r[14] + act::HELD) & 0x00F0u;
    c->r[13] = 0;
    if (done(c, 1)) {
        c->r[2] = tvs::F_0606DA2E;
        return start(c, SS, 12, c->r[2], 0x060B3EFAu, done_of(1));
    }
    if (rd8(c->r[14] + act::ACTION) == 162 && (rd8(c->r[14] + act::CONTACTS) & 7u) != 0 && done(c, 6) &&
        c->r[4] == 0) {
        c->r[3] = tvs::F_060B2E7E;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x060B3F2Au);
        c->r[0] = done_of(6);
        wr8(c->r[14] + c->r[0], c->r[13]);
        return finish(c, SS, 12, c->r[0]);
    }
    c->r[12] = 1;
    const uint32_t q = rd16(c->r[14] + act::CHANGED);
    for (const group &g : GROUPS) {
        if ((q & g.bit) == 0) continue;
        if (done(c, 14)) {
            wr8(c->r[14] + act::FACING, 0);
            return start(c, SS, 12, g.dash, g.ret14, done_of(14));
        }
        if (done(c, 15)) {
            wr8(c->r[14] + act::FACING, 1);
            return start(c, SS, 12, g.dash, g.ret15, done_of(15));
        }
        if (g.slot8 && done(c, 8)) return start(c, SS, 12, g.slot8, g.ret8, done_of(8));
    }
    finish(c, SS, 12, 0);
}

// 060B4062: slot 8 by the third pad word (0x0001 the dive 222, 0x0004 the diving strike 223; neither: the
// flag stays); then slot 12 with no direction held, action 225 (R3 = its address).
SH2_ENTRY void tvs_060B4062(sh2_ctx *c) {
    push_saves(c, SM);
    c->r[14] = c->r[4];
    c->r[5] = rd16(c->r[14] + act::HELD) & 0x00F0u;
    c->r[13] = 0;
    if (done(c, 8)) {
        const uint32_t q = rd16(c->r[14] + act::CHANGED);
        if (q & 0x0001u) return start(c, SM, 0, tvs::F_060B2FD6, 0x060B408Eu, done_of(8));
        if (q & 0x0004u) return start(c, SM, 0, tvs::F_060B3044, 0x060B40A2u, done_of(8));
    }
    if (done(c, 12) && c->r[5] == 0) return start_r3(c, SM, 0, tvs::F_060827D2, 0x060B40DCu, done_of(12));
    finish(c, SM, 0, 0);
}

// 060B40EE: nothing while a reaction is pending (R0 = its byte). Else by +273, read afresh before each
// test: bit 0 the movement check (its result unused), bit 2 the second check, bit 4 the fifth, bit 1 the
// third, bit 3 the fourth; a non-zero low byte of the second, fifth or third check ends the sequence.
SH2_ENTRY void tvs_060B40EE(sh2_ctx *c) {
    bool stop;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return pop_return(c, S);
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060B3B06, 0x060B4108u);
    }
    if (!check(c, 0x04u, tvs::F_060B3ED6, 0x060B4114u, &stop) ||
        !check(c, 0x10u, tvs::F_060B4062, 0x060B4126u, &stop) ||
        !check(c, 0x02u, tvs::F_060B3CB4, 0x060B4138u, &stop)) {
        if (stop) pop_return(c, S);
        return;
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060B3E26, 0x060B414Au);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    }
    pop_return(c, S);
}

// 060B4154: the action routine of the kind's modes 26, 27, 29, 30, 33, 39 and 40 (equality tests on the
// unsigned +263), any other mode the common motion step (R3 = its address); then, when +274 is exactly 1,
// the input-check sequence once more and +274 = 0 (R3 = 0).
SH2_ENTRY void tvs_060B4154(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    uint32_t fn = tvs::F_0606A90C, ret = 0x060B41D6u;
    bool r3 = true;
    for (const mode_call &k : MODES)
        if (c->r[0] == k.mode) {
            fn = k.routine;
            ret = k.ret;
            r3 = k.r3;
            break;
        }
    c->r[4] = c->r[14];
    if (r3) c->r[3] = fn;
    GCALL(c, fn, ret);
    c->r[0] = (uint32_t)rds8(c->r[14] + act::RERUN);
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060B40EE, 0x060B41E2u);
        c->r[3] = 0;
        wr8(c->r[14] + act::RERUN, c->r[3]);
    }
    pop_return(c, S);
}

// 060B41EE: in actions 96 to 98 with the x acceleration negative and a new press of 0x0004, action 192 (a
// call through R3). Then, the frame popped and R4 = the fighter, reactions 54, 184 and 220 go on in the
// kind's starters, any other in the shared reaction dispatch (R3 = the target).
SH2_ENTRY void tvs_060B41EE(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[3] = tvs::F_0606C614;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x060B421Eu);
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[3] = tvs::F_0606AA10;
    for (const reaction &r : REACTIONS)
        if (c->r[0] == r.value) c->r[3] = r.starter;
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, c->r[3]);
}

// 060B3B06: the movement check, the engine's 0608629E.
SH2_SAME(0x060B3B06, tvs_0608629E)
