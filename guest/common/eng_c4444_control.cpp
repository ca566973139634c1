// Character kind 060C4444: its set-up, its eight action starters, the move-input check (the shared
// sequences and the kind's slots 8 and 10 to 15), the reaction checks and the three checks they run,
// the motion step (the kind's modes 17 and 26 to 29, the shared modes otherwise) and the reaction step.
// R14 = the object in every routine that calls.
#include "guest/common/eng.h"
#include "guest/common/eng_kinds_c4444_start.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085142;  // R14, PR

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}
void leave_r0(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    leave(c);
}

using W = kinds_c4444_write;
constexpr kinds_c4444_start S_23{.spend = kinds_c4444_start::NO_COST,
                                 .cost = 0,
                                 .keep = false,
                                 .action = 23,
                                 .motion = 19,
                                 .writes = {W{act::VX, 4, 0x00040000u}, W{act::CARRY, 4, 0}}};
constexpr kinds_c4444_start S_24{
    .spend = kinds_c4444_start::NO_COST,
    .cost = 0,
    .keep = false,
    .action = 24,
    .motion = 21,
    .writes = {W{act::VX, 4, 0xFFFD0000u}, W{act::VHEIGHT, 4, 0xFFFD0000u}, W{act::AHEIGHT, 4, 0x3000u}}};
constexpr kinds_c4444_start S_216{.spend = kinds_c4444_start::NO_COST,
                                  .cost = 0,
                                  .keep = true,
                                  .action = 216,
                                  .motion = 26,
                                  .writes = {W{act::VX, 4, 0}, W{act::VHEIGHT, 4, 0}}};
constexpr kinds_c4444_start S_217{.spend = kinds_c4444_start::NO_COST,
                                  .cost = 0,
                                  .keep = true,
                                  .action = 217,
                                  .motion = 26,
                                  .writes = {W{act::VX, 4, 0}, W{act::VHEIGHT, 4, 0}}};
constexpr kinds_c4444_start S_218{.spend = kinds_c4444_start::NO_COST,
                                  .cost = 0,
                                  .keep = false,
                                  .action = 218,
                                  .motion = 27,
                                  .writes = {W{act::VX, 4, 0x00060000u}, W{act::VHEIGHT, 4, 0xFFFA0000u},
                                             W{act::AX, 4, 0xFFFFE000u}, W{act::AHEIGHT, 4, 0x3000u}}};
constexpr kinds_c4444_start S_219_0{.spend = kinds_c4444_start::COST,
                                    .cost = 32,
                                    .keep = true,
                                    .action = 219,
                                    .motion = 28,
                                    .writes = {W{act::VX, 4, 0}, W{act::VHEIGHT, 4, 0}, W{act::AX, 4, 0}}};
constexpr kinds_c4444_start S_219_1{.spend = kinds_c4444_start::COST,
                                    .cost = 32,
                                    .keep = true,
                                    .action = 219,
                                    .motion = 28,
                                    .writes = {W{act::VX, 4, 0}, W{act::VHEIGHT, 4, 0}, W{act::AX, 4, 1}}};
constexpr kinds_c4444_start S_220{.spend = kinds_c4444_start::COST_WORD,
                                  .cost = act::GAUGE_MAX,
                                  .keep = false,
                                  .action = 220,
                                  .motion = 29,
                                  .writes = {W{act::MODE_TIMER, 2, 0}}};

// The kind's button sequences: slot, step table, the call's return point.
struct sequence {
    uint32_t slot, table, ret;
};
constexpr sequence SEQUENCES[7] = {
    {8, vs::COMMANDS_8, 0x060C57AAu},   {10, vs::COMMANDS_10, 0x060C57B4u},
    {11, vs::COMMANDS_11, 0x060C57BEu}, {12, vs::COMMANDS_12, 0x060C57C8u},
    {13, vs::COMMANDS_13, 0x060C57D2u}, {14, vs::COMMANDS_14, 0x060C57D8u},
    {15, vs::COMMANDS_15, 0x060C57E0u},
};

// A sequence move: its done flag, the changed buttons it asks for, the facing written first (-1: kept),
// the starter and the call's return point.
enum buttons : uint8_t { B_NONE, B_BOTH, B_1, B_4_NOT_1 };
struct sequence_move {
    uint32_t done;
    buttons need;
    int facing;
    uint32_t starter, ret;
};
constexpr sequence_move MOVES[10] = {
    {done_of(14), B_BOTH, 0, vs::F_060C462E, 0x060C5B36u},
    {done_of(15), B_BOTH, 1, vs::F_060C462E, 0x060C5B5Au},
    {done_of(8), B_1, -1, vs::F_060C44BC, 0x060C5B76u},
    {done_of(8), B_4_NOT_1, -1, vs::F_060C44F2, 0x060C5B8Eu},
    {done_of(10), B_NONE, 0, vs::F_060C4528, 0x060C5BA6u},
    {done_of(11), B_NONE, 1, vs::F_060C4528, 0x060C5BBEu},
    {done_of(12), B_1, 0, vs::F_060C459C, 0x060C5BDAu},
    {done_of(12), B_4_NOT_1, 0, vs::F_060C45E4, 0x060C5BF2u},
    {done_of(13), B_1, 1, vs::F_060C459C, 0x060C5C0Eu},
    {done_of(13), B_4_NOT_1, 1, vs::F_060C45E4, 0x060C5C26u},
};

bool wanted(buttons need, uint32_t w) {
    switch (need) {
    case B_NONE: return true;
    case B_BOTH: return (w & 0x05u) == 0x05u;
    case B_1: return (w & 0x01u) != 0;
    case B_4_NOT_1: return (w & 0x01u) == 0 && (w & 0x04u) != 0;
    }
    return false;
}

}  // namespace

// 060C4444: the set-up: the kind's actor_params block at +208, scale 1.0 (R0 = 164, R2 = 0x100 and R3 =
// the block's address are left).
SH2_BODY(eng_060C4444, vs::F_060C4444)
void eng_060C4444(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[3] = img(m, vs::KIND_C4444_PARAMS);
    c->r[0] = act::PARAMS;
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[2] = 0x100;
    c->r[0] = act::SCALE;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 060C4452: 23/19, the dash at 4.0 with the momentum +212 cleared.
SH2_BODY(eng_060C4452, vs::F_060C4452)
void eng_060C4452(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kinds_c4444_starter(c, m, entry, S_23);
}
// 060C4484: 24/21, the back hop: -3.0 in x and y, gravity 0.1875.
SH2_BODY(eng_060C4484, vs::F_060C4484)
void eng_060C4484(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kinds_c4444_starter(c, m, entry, S_24);
}
// 060C44BC: 216/26 standing, the momentum captured first.
SH2_BODY(eng_060C44BC, vs::F_060C44BC)
void eng_060C44BC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kinds_c4444_starter(c, m, entry, S_216);
}
// 060C44F2: 217/26 standing, the momentum captured first.
SH2_BODY(eng_060C44F2, vs::F_060C44F2)
void eng_060C44F2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kinds_c4444_starter(c, m, entry, S_217);
}
// 060C4528: 218/27, the leap: 6.0 forward, 6.0 up, braked by 0.125, gravity 0.1875.
SH2_BODY(eng_060C4528, vs::F_060C4528)
void eng_060C4528(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kinds_c4444_starter(c, m, entry, S_218);
}
// 060C459C: 32 gauge points, then 219/28 with the variant +148 = 0 (the slow projectile).
SH2_BODY(eng_060C459C, vs::F_060C459C)
void eng_060C459C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kinds_c4444_starter(c, m, entry, S_219_0);
}
// 060C45E4: 32 gauge points, then 219/28 with the variant +148 = 1 (the fast projectile).
SH2_BODY(eng_060C45E4, vs::F_060C45E4)
void eng_060C45E4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kinds_c4444_starter(c, m, entry, S_219_1);
}
// 060C462E: the cost word +248 in gauge points, then 220/29 with its phase counter +180 = 0.
SH2_BODY(eng_060C462E, vs::F_060C462E)
void eng_060C462E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kinds_c4444_starter(c, m, entry, S_220);
}

// 060C5798: the move-input check: the five shared sequences, then the kind's slots 8 and 10 to 15 in
// this order (R13 = the sequence step routine).
SH2_BODY(eng_060C5798, vs::F_060C5798)
void eng_060C5798(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S3 = vs::SAVES_060C5798;
    push_saves(c, S3);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606DF66), img(m, 0x060C57A0u));
    c->r[13] = img(m, vs::F_06069058);
    for (const sequence &q : SEQUENCES) {
        c->r[4] = c->r[14];
        c->r[5] = img(m, q.table);
        c->r[6] = q.slot;
        GCALL(c, c->r[13], img(m, q.ret));
    }
    pop_saves(c, S3);
    RTS(c);
}

// 060C5976: check bit 1: the back hop of a completed slot 4 outside action 24, else the ground attacks
// by the held direction bits and the new presses 0x0001 (first) and 0x0004. R0 = 1 when one started.
SH2_BODY(eng_060C5976, vs::F_060C5976)
void eng_060C5976(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) != 24 && rds8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C4484), img(m, 0x060C59A2u));
        wr8(c->r[14] + done_of(4), 0);
        return leave_r0(c, 1);
    }
    {
        const uint32_t held = rd16(c->r[14] + act::HELD), d = held & 0xF0u;
        const uint32_t p = rd16(c->r[14] + act::PRESSED);
        const bool a = (p & 0x01u) != 0, k = (p & 0x04u) != 0;
        c->r[3] = 0;
        if (d == 0)
            c->r[3] = a ? img(m, vs::F_0606C09A) : k ? img(m, vs::F_0606C004) : 0;
        else if (d == 0x80u || d == 0x40u)
            c->r[3] = a ? img(m, vs::F_0606C09A) : k ? img(m, vs::F_0606C036) : 0;
        else if (d == 0x20u)
            c->r[3] = a ? img(m, vs::F_0606C182) : k ? img(m, vs::F_0606C0CC) : 0;
        else if (held & 0x20u)
            c->r[3] = a ? img(m, vs::F_0606C182) : k ? img(m, vs::F_0606C0FE) : 0;
        if (c->r[3] == 0) return leave_r0(c, 0);
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060C5A28u));
    leave_r0(c, 1);
}

// 060C5A78: check bit 3, the air attacks: a new press 0x0001 starts 178; else 0x0004 starts 177 with
// down (0x0020) held, 176 without. R0 = 1 when one started.
SH2_BODY(eng_060C5A78, vs::F_060C5A78)
void eng_060C5A78(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t p = rd16(c->r[14] + act::PRESSED), down = rd16(c->r[14] + act::HELD) & 0x20u;
    if (p & 0x01u)
        c->r[3] = img(m, vs::F_0606C1F8);
    else if (p & 0x04u)
        c->r[3] = down ? img(m, vs::F_0606C1D6) : img(m, vs::F_0606C1B4);
    else
        return leave_r0(c, 0);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060C5AB6u));
    leave_r0(c, 1);
}

// 060C5B0C: check bit 2, the sequence moves: the first completed done flag whose changed buttons (+422)
// fit writes its facing, runs its starter and is cleared whatever the starter did; R0 = 1. R0 = 0 when
// none fits.
SH2_BODY(eng_060C5B0C, vs::F_060C5B0C)
void eng_060C5B0C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    for (const sequence_move &v : MOVES) {
        if (rds8(c->r[14] + v.done) != 1 || !wanted(v.need, rd16(c->r[14] + act::CHANGED))) continue;
        if (v.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)v.facing);
        c->r[4] = c->r[14];
        GCALL(c, img(m, v.starter), img(m, v.ret));
        wr8(c->r[14] + v.done, 0);
        return leave_r0(c, 1);
    }
    leave_r0(c, 0);
}

// 060C5C70: the reaction checks, only while no reaction is pending: by the flags +273 (read afresh
// before each test) the movement check (bit 0), the sequence moves (bit 2) and the ground attacks (bit
// 1), each of the last two ending the checks when it started a move (R0's low byte), then the air
// attacks (bit 3).
SH2_BODY(eng_060C5C70, vs::F_060C5C70)
void eng_060C5C70(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return leave(c);
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C57E6), img(m, 0x060C5C88u));
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C5B0C), img(m, 0x060C5C98u));
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C5976), img(m, 0x060C5CACu));
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C5A78), img(m, 0x060C5CC0u));
    }
    leave(c);
}

// 060C5CDC: the motion step: the kind's modes 17 and 26 to 29, the shared motion step for any other;
// then, when the re-run flag is 1, the reaction checks once more and the flag cleared.
SH2_BODY(eng_060C5CDC, vs::F_060C5CDC)
void eng_060C5CDC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    switch (c->r[0]) {
    case 17: c->r[3] = img(m, vs::F_060C4684); break;
    case 26: c->r[3] = img(m, vs::F_060C4A56); break;
    case 27: c->r[3] = img(m, vs::F_060C4AF0); break;
    case 28: c->r[3] = img(m, vs::F_060C4B78); break;
    case 29: c->r[3] = img(m, vs::F_060C5258); break;
    default: c->r[3] = img(m, vs::F_0606A534); break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060C5D20u));
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C5C70), img(m, 0x060C5D2Cu));
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}

// 060C5D4E: the reaction step: +252 and +250 = 9999; from actions 96 to 98 with a negative +148 and a
// new press 0x0004, action 192; then the shared reaction dispatch by a tail jump.
SH2_BODY(eng_060C5D4E, vs::F_060C5D4E)
void eng_060C5D4E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[2] = 9999;
    wr16(c->r[14] + act::STUN_MAX, c->r[2]);
    wr16(c->r[14] + act::STUN, c->r[2]);
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C23C), img(m, 0x060C5D86u));
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0606A638));
}
