// The stage character's command checks: the full set (slot 1's action 46, the mirrored dashes of slots 10
// and 11, then by the changed button the moves of slots 14, 15, 8, 20, 21, 12, 13 and the paid moves of
// slots 9 and 8) and the subset of slots 10, 11, 14 and 15. A used flag is cleared; the mirrored pairs
// write the facing first. R0 = 1 when a rule matched.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st161_0609BBBA(sh2_ctx *c);

void st111_0609B92A(sh2_ctx *c);

namespace {

constexpr sh2_saves FRAME{14, 13, 12, SH2_PR};  // then 12 bytes (full set) or 4 (subset)
constexpr uint32_t F1 = 294, F8 = 322, F9 = 326, F10 = 330, F11 = 334, F12 = 338, F13 = 342, F14 = 346,
                   F15 = 350, F20 = 370, F21 = 374;

enum full_entry : uint32_t {
    C_START = 0x0609B5B0u,
    C_SLOT1 = 0x0609B5C0u,
    C_BUTTONS = 0x0609B63Au,
    C_SLOT12 = 0x0609B744u,
    C_PAID = 0x0609B782u,
};
enum subset_entry : uint32_t {
    S_START = 0x0609B7C2u,
    S_SLOT10_END = 0x0609B7E2u,
    S_BUTTONS = 0x0609B854u,
    S_SLOT14_ON_1 = 0x0609B858u,
    S_ON_4 = 0x0609B884u,
    S_SLOT14_END = 0x0609B898u,
};

bool done(uint32_t a, uint32_t flag) {
    return rds8(a + flag) == 1;
}

}  // namespace

// 0609B5B0: the full command set of actor R4 (R14, R13, R12 and PR pushed and 12 bytes; R13 = 0, R12 =
// 1): the rules in order, the changed word and the flags of slots 8, 14 and 15 read once after slot 11.
// 0609B5C0: the slot 1 test, R0 = its flag.
// 0609B63A: the button tests (R3 = 288, R5 = the changed word, R12 = 1, R13 = 0). Where it lies among the
// reads of the changed word and of the three flags kept in the locals is not known, so it runs from
// those reads: they and the local stores give the same values again, and no call comes before them.
// 0609B744: the slot 12 action: facing 0, action 220, the flag cleared, R0 = 1.
// 0609B782: the 0x1000 tests: R5 = the changed word, R4 = the flag of slot 8.
SH2_INNER(st232_char_commands, 0x0609B5B0u, 0x0609B5C0u, 0x0609B63Au, 0x0609B744u, 0x0609B782u)
void st232_char_commands(sh2_ctx *c, uint32_t e) {
    struct rule {
        uint32_t bit, flag;
        int facing;  // -1: unchanged
        uint32_t to;
    };
    static constexpr rule ON_1[] = {{0x0001u, F14, 0, st232::F_06099C80},
                                    {0x0001u, F15, 1, st232::F_06099C80},
                                    {0x0001u, F8, -1, st232::F_06099BEC}};
    static constexpr rule ON_4[] = {
        {0x0004u, F20, 0, st232::F_06099D82}, {0x0004u, F21, 1, st232::F_06099D82},
        {0x0004u, F14, 0, st232::F_06099CB8}, {0x0004u, F15, 1, st232::F_06099CB8},
        {0x0004u, F12, 0, st232::F_06099CF0}, {0x0004u, F13, 1, st232::F_06099CF0},
        {0x0004u, F8, -1, st232::F_06099C36}};
    uint32_t changed = 0, flag = 0, to = 0;
    int facing = -1;
    switch (e) {
    case C_SLOT1: goto slot1;
    case C_BUTTONS: goto buttons;
    case C_SLOT12: flag = F12, facing = 0, to = st232::F_06099CF0; goto act_on;
    case C_PAID: goto paid;
    default: break;
    }
    push_saves(c, FRAME);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[0] = (uint32_t)rds8(c->r[14] + F1);
slot1:
    if (c->r[0] == 1) {
        flag = F1, to = game::F_0606C55E;
        goto act_on;
    }
    if (done(c->r[14], F10)) {
        flag = F10, facing = 0, to = st232::F_06099D4C;
        goto act_on;
    }
    if (done(c->r[14], F11)) {
        flag = F11, facing = 1, to = st232::F_06099D4C;
        goto act_on;
    }
buttons:
    changed = rd16(c->r[14] + act::CHANGED);
    wr32(c->r[15], (uint32_t)rds8(c->r[14] + F8));
    wr32(c->r[15] + 4, (uint32_t)rds8(c->r[14] + F14));
    wr32(c->r[15] + 8, (uint32_t)rds8(c->r[14] + F15));
    for (const rule &r : ON_1) {
        const uint32_t f = r.flag == F8    ? rd32(c->r[15])
                           : r.flag == F14 ? rd32(c->r[15] + 4)
                                           : rd32(c->r[15] + 8);
        if ((changed & r.bit) && f == 1) {
            flag = r.flag, facing = r.facing, to = r.to;
            goto act_on;
        }
    }
    for (const rule &r : ON_4) {
        const uint32_t f = r.flag == F8    ? rd32(c->r[15])
                           : r.flag == F14 ? rd32(c->r[15] + 4)
                           : r.flag == F15 ? rd32(c->r[15] + 8)
                                           : (uint32_t)rds8(c->r[14] + r.flag);
        if ((changed & r.bit) && f == 1) {
            flag = r.flag, facing = r.facing, to = r.to;
            goto act_on;
        }
    }
    c->r[5] = changed;
    c->r[4] = rd32(c->r[15]);
paid:
    if (c->r[5] & 0x1000u) {
        if (done(c->r[14], F9)) {
            flag = F9, to = st232::F_06099DC4;
            goto act_on;
        }
        if (c->r[4] == 1) {
            flag = F8, to = st232::F_06099DFE;
            goto act_on;
        }
    }
    st111_0609B92A(c);
    return;
act_on:
    if (facing >= 0) wr8(c->r[14] + act::FACING, facing == 0 ? c->r[13] : c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, to, 0x0609B6A0u);
    wr8(c->r[14] + flag, c->r[13]);
    c->r[0] = 1;
    c->r[15] += 12;
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609B7C2: the command subset of actor R4 (R14, R13, R12 and PR pushed and a word; R13 = 0, R12 = 1):
// slots 10 and 11, then by the changed button 0x0001 or 0x0004 slots 14 and 15.
// 0609B7E2: slot 10's end: its flag cleared, R0 = 1.
// 0609B854: the 0x0001 tests (R0 and R6 = the flags of slots 14 and 15): it runs from the reads of the
// changed word and the two flags, which with the local's store give the same values again (no call
// before them).
// 0609B858: slot 14's action on 0x0001: facing 0, action 218, its flag cleared, R0 = 1.
// (0609B866, the result 1 with its word dropped, is the shared tail st232_0609B866.)
// 0609B884: the 0x0004 tests: R3 = 4, R4 = the changed word, R5 and R6 = the flags of slots 14 and 15.
// 0609B898: slot 14's end on 0x0004: its flag cleared, R0 = 1.
SH2_INNER(st232_char_command_subset, 0x0609B7C2u, 0x0609B7E2u, 0x0609B854u, 0x0609B858u, 0x0609B884u,
          0x0609B898u)
void st232_char_command_subset(sh2_ctx *c, uint32_t e) {
    uint32_t changed = 0;
    switch (e) {
    case S_SLOT10_END: goto slot10_end;
    case S_BUTTONS: goto buttons;
    case S_SLOT14_ON_1: goto slot14_on_1;
    case S_ON_4: goto on_4;
    case S_SLOT14_END: goto slot14_end;
    default: break;
    }
    push_saves(c, FRAME);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (done(c->r[14], F10)) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st232::F_06099D4C, 0x0609B7E2u);
    slot10_end:
        wr8(c->r[14] + F10, c->r[13]);
        goto yes;
    }
    if (done(c->r[14], F11)) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, st232::F_06099D4C, 0x0609B7FCu);
        wr8(c->r[14] + F11, c->r[13]);
        goto yes;
    }
buttons:
    changed = rd16(c->r[14] + act::CHANGED);
    wr32(c->r[15], changed);
    c->r[0] = (uint32_t)rds8(c->r[14] + F14);
    c->r[6] = (uint32_t)rds8(c->r[14] + F15);
    if (changed & 0x0001u) {
        if (c->r[0] == 1) {
        slot14_on_1:
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st232::F_06099C80, 0x0609B862u);
            wr8(c->r[14] + F14, c->r[13]);
            goto yes;
        }
        if (c->r[6] == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, st232::F_06099C80, 0x0609B87Cu);
            wr8(c->r[14] + F15, c->r[13]);
            goto yes;
        }
    }
    c->r[3] = 4;
    c->r[4] = rd32(c->r[15]);
    c->r[5] = c->r[0];
on_4:
    if (c->r[4] & c->r[3]) {
        if (c->r[5] == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st232::F_06099CB8, 0x0609B898u);
        slot14_end:
            wr8(c->r[14] + F14, c->r[13]);
            goto yes;
        }
        if (c->r[6] == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, st232::F_06099CB8, 0x0609B8B0u);
            wr8(c->r[14] + F15, c->r[13]);
            goto yes;
        }
    }
    st161_0609BBBA(c);
    return;
yes:
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, FRAME);
    RTS(c);
}
