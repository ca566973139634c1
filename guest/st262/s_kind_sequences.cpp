// The stage kind's two sequence-move checks: completed command sequences (a completion byte of 1) turned
// into moves, most of them with a bit of the changed pad word on the same step; the paired slots set
// the facing first (the first slot of a pair 0, the second 1). Each arm that acts clears its completion
// byte after its setter and returns 1; a check that finds nothing returns 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st262/st262.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The short check's slot-14 end: R0 = 1, its local dropped, PR and R12 to R14 popped. And the entry
// before the return point of its second slot-14 call: R4 = R14, byte +346 = R13, R0 = R12, the same pops.
SH2_SAME(0x0609BB5A, st232_0609B866)
SH2_SAME(0x0609BB8A, tvs_0609430C)

namespace {

// The completion bytes of the command slots.
constexpr uint32_t DONE_1 = 294, DONE_8 = 322, DONE_9 = 326, DONE_10 = 330, DONE_11 = 334, DONE_12 = 338,
                   DONE_13 = 342, DONE_14 = 346, DONE_15 = 350, DONE_20 = 370, DONE_21 = 374;

enum seq_entry : uint32_t {
    // 0609B8A4: the sequence-move check of actor R4. 0609B8B6: slot 1 by T. 0609B8CA: slot 10 (R0 its
    // offset), then slot 11. 0609B91A: slot 11's move (R0 the facing's offset, R3 the setter). 0609B92A: the
    // changed word at R14 + R0, slots 14 and 15. 0609B94C: slot 8 from R3 = the slots' base. 0609B998: slot
    // 8's leap done. 0609B9A4: the bit-0x0004 arms by T. 0609B9DC: their rest (R0 slot 14's byte). 0609BA80:
    // the bit-0x1000 arms (R0 slot 9's offset).
    F_START = 0x0609B8A4u,
    F_SLOT1 = 0x0609B8B6u,
    F_SLOT10 = 0x0609B8CAu,
    F_SLOT11 = 0x0609B91Au,
    F_WORDS = 0x0609B92Au,
    F_SLOT8 = 0x0609B94Cu,
    F_SLOT8_DONE = 0x0609B998u,
    F_BIT4 = 0x0609B9A4u,
    F_BIT4_REST = 0x0609B9DCu,
    F_BIT1000 = 0x0609BA80u,
};

}  // namespace

// The sequence-move check. Frame: R14, R13, R12, PR, then three longwords (slots 15, 8 and 14's
// addresses, written and never read). R13 = 0, R12 = 1 from slot 11's test on.
SH2_INNER(st262_sequences, 0x0609B8A4u, 0x0609B8B6u, 0x0609B8CAu, 0x0609B91Au, 0x0609B92Au, 0x0609B94Cu,
          0x0609B998u, 0x0609B9A4u, 0x0609B9DCu, 0x0609BA80u)
void st262_sequences(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case F_START: break;
    case F_SLOT1: goto slot1;
    case F_SLOT10: goto slot10;
    case F_SLOT11: goto slot11;
    case F_WORDS: goto words;
    case F_SLOT8: goto slot8;
    case F_SLOT8_DONE: goto slot8_done;
    case F_BIT4: goto bit4;
    case F_BIT4_REST: goto bit4_rest;
    case F_BIT1000: goto bit1000;
    }
    push_saves(c, st262::SAVES_0609B8A4);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + DONE_1);
    c->t = c->r[0] == 1;
slot1:
    c->r[13] = 0;
    if (c->t) {
        c->r[2] = game::F_0606C55E;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], 0x0609B8C0u);
        wr8(c->r[14] + DONE_1, c->r[13]);
        c->r[0] = 1;
        goto leave;
    }
    c->r[0] = DONE_10;
slot10:
    if (rds8(c->r[14] + c->r[0]) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[3] = st262::F_0609A040;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609B8DAu);
        wr8(c->r[14] + DONE_10, c->r[13]);
        c->r[0] = 1;
        goto leave;
    }
    c->r[0] = DONE_11;
    c->r[12] = 1;
    if (rds8(c->r[14] + c->r[0]) != 1) {
        c->r[0] = act::CHANGED;
        goto words;
    }
    c->r[0] = act::FACING;
    c->r[3] = st262::F_0609A040;
slot11:
    wr8(c->r[14] + c->r[0], c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609B920u);
    wr8(c->r[14] + DONE_11, c->r[13]);
    c->r[0] = c->r[12];
    goto leave;

    // The changed pad word with slots 14, 15 and 8.
words:
    c->r[5] = rd16(c->r[14] + c->r[0]);
    c->r[3] = c->r[14] + 344;
    wr32(c->r[15] + 8, c->r[3]);
    c->r[6] = rds8(c->r[14] + DONE_14);
    c->r[3] = c->r[14] + 348;
    wr32(c->r[15] + 0, c->r[3]);
    c->r[7] = rds8(c->r[14] + DONE_15);
    c->r[3] = c->r[14] + act::COMMANDS;
slot8:
    c->r[3] += 32;
    c->r[4] = c->r[3];
    wr32(c->r[15] + 4, c->r[3]);
    c->r[3] = c->r[5];
    c->r[0] = c->r[4] = rds8(c->r[4] + 2);
    c->t = (c->r[12] & c->r[5]) == 0;
    if (!c->t) {
        if (c->r[6] == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[3] = st262::F_06099F74;
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], 0x0609B96Cu);
            wr8(c->r[14] + DONE_14, c->r[13]);
            c->r[0] = 1;
            goto leave;
        }
        if (c->r[7] == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[3] = st262::F_06099F74;
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], 0x0609B984u);
            wr8(c->r[14] + DONE_15, c->r[13]);
            c->r[0] = c->r[12];
            goto leave;
        }
        if (c->r[4] == 1) {
            c->r[2] = st262::F_06099EE0;
            c->r[4] = c->r[14];
            GCALL(c, c->r[2], 0x0609B998u);
        slot8_done:
            wr8(c->r[14] + DONE_8, c->r[13]);
            c->r[0] = 1;
            goto leave;
        }
    }
    c->r[3] = 4;
    c->t = (c->r[5] & c->r[3]) == 0;

    // Bit 0x0004: slots 20 and 21, then 14, 15, 12, 13 and 8.
bit4:
    if (c->t) {
        c->r[3] = 0x1000;
        goto bit1000_test;
    }
    if (rds8(c->r[14] + DONE_20) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[3] = st262::F_0609A076;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609B9B8u);
        wr8(c->r[14] + DONE_20, c->r[13]);
        c->r[0] = 1;
        goto leave;
    }
    if (rds8(c->r[14] + DONE_21) == 1) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        c->r[3] = st262::F_0609A076;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609B9D2u);
        wr8(c->r[14] + DONE_21, c->r[13]);
        c->r[0] = c->r[12];
        goto leave;
    }
    c->r[0] = c->r[6];
bit4_rest : {
    struct arm {
        uint32_t done;  // the completion byte, 0: R0 (slot 14), 1: R7 (slot 15), 2: R4 (slot 8)
        int facing;     // -1: not written, else R13 (0) or R12 (1)
        uint32_t fn, ret, clear;
    };
    static constexpr arm ARMS[] = {
        {0, 0, st262::F_06099FAC, 0x0609B9EAu, DONE_14},
        {1, 1, st262::F_06099FAC, 0x0609BA28u, DONE_15},
        {DONE_12, 0, st262::F_06099FE4, 0x0609BA42u, DONE_12},
        {DONE_13, 1, st262::F_06099FE4, 0x0609BA5Cu, DONE_13},
        {2, -1, st262::F_06099F2A, 0x0609BA70u, DONE_8},
    };
    for (const arm &a : ARMS) {
        const uint32_t v = a.done == 0   ? c->r[0]
                           : a.done == 1 ? c->r[7]
                           : a.done == 2 ? c->r[4]
                                         : (uint32_t)rds8(c->r[14] + a.done);
        if (v != 1) continue;
        if (a.facing >= 0) wr8(c->r[14] + act::FACING, a.facing ? c->r[12] : c->r[13]);
        if (a.done == 2)
            c->r[2] = a.fn;
        else
            c->r[3] = a.fn;
        c->r[4] = c->r[14];
        GCALL(c, a.fn, a.ret);
        wr8(c->r[14] + a.clear, c->r[13]);
        c->r[0] = a.facing == 1 ? c->r[12] : 1u;
        goto leave;
    }
}
    c->r[3] = 0x1000;

    // Bit 0x1000: slot 9's move, then slot 8's, each for its points.
bit1000_test:
    if ((c->r[5] & c->r[3]) == 0) {
        c->r[0] = 0;
        goto leave;
    }
    c->r[0] = DONE_9;
bit1000:
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[1] = st262::F_0609A0B8;
        c->r[4] = c->r[14];
        GCALL(c, c->r[1], 0x0609BA8Cu);
        wr8(c->r[14] + DONE_9, c->r[13]);
        c->r[0] = 1;
        goto leave;
    }
    if (c->r[4] == 1) {
        c->r[2] = st262::F_0609A0F2;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], 0x0609BAA0u);
        wr8(c->r[14] + DONE_8, c->r[13]);
        c->r[0] = 1;
        goto leave;
    }
    c->r[0] = 0;

leave:
    c->r[15] += 12;
    pop_saves(c, st262::SAVES_0609B8A4);
    RTS(c);
}

// The short sequence-move check. Frame: R14, R13, R12, PR, then one longword (slot 15's address, written
// and never read). R13 = 0, R12 = 1 from slot 11's test on.
// 0609BAB6: the short sequence-move check of actor R4. 0609BADC: past slot 10 (R13 = 0, the frame built).
SH2_INNER(st262_short_sequences, 0x0609BAB6u, 0x0609BADCu)
void st262_short_sequences(sh2_ctx *c, uint32_t entry) {
    const bool inner = entry == 0x0609BADCu;
    if (inner) goto slot11;
    push_saves(c, st262::SAVES_0609B8A4);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[0] = DONE_10;
    c->r[0] = rds8(c->r[14] + c->r[0]);
    c->r[13] = 0;
    if (c->r[0] == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[3] = st262::F_0609A040;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609BAD6u);
        wr8(c->r[14] + DONE_10, c->r[13]);
        c->r[0] = 1;
        goto leave;
    }
slot11:
    c->r[0] = DONE_11;
    c->r[0] = rds8(c->r[14] + c->r[0]);
    c->r[12] = 1;
    if (c->r[0] == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[3] = st262::F_0609A040;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609BAF2u);
        wr8(c->r[14] + DONE_11, c->r[13]);
        c->r[0] = c->r[12];
        goto leave;
    }
    c->r[0] = act::CHANGED;
    c->r[4] = rd16(c->r[14] + c->r[0]);
    c->r[7] = c->r[14] + 344;
    c->r[3] = c->r[14] + act::COMMANDS;
    c->r[0] = rds8(c->r[14] + DONE_14);
    c->r[3] += 60;
    wr32(c->r[15], c->r[3]);
    c->r[5] = c->r[0];
    c->r[0] = rds8(c->r[14] + DONE_15);
    c->r[3] = c->r[4];
    c->r[6] = c->r[0];
    c->t = (c->r[3] & c->r[12]) == 0;
    if (!c->t) {
        if (c->r[5] == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[3] = st262::F_06099F74;
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], 0x0609BB56u);
            wr8(c->r[14] + DONE_14, c->r[13]);
            st232_0609B866(c);
            return;
        }
        if (c->r[6] == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[3] = st262::F_06099F74;
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], 0x0609BB6Eu);
            wr8(c->r[14] + DONE_15, c->r[13]);
            c->r[0] = c->r[12];
            goto leave;
        }
    }
    c->r[3] = 4;
    if ((c->r[4] & c->r[3]) == 0) {
        c->r[0] = 0;
        goto leave;
    }
    if (c->r[5] == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[2] = st262::F_06099FAC;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], 0x0609BB8Cu);
        wr8(c->r[14] + DONE_14, c->r[13]);
        c->r[0] = 1;
        goto leave;
    }
    if (c->r[6] == 1) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        c->r[3] = st262::F_06099FAC;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x0609BBA4u);
        wr8(c->r[14] + DONE_15, c->r[13]);
        c->r[0] = c->r[12];
        goto leave;
    }
    c->r[0] = 0;

leave:
    c->r[15] += 4;
    pop_saves(c, st262::SAVES_0609B8A4);
    RTS(c);
}
