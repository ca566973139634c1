// The fighter kind's choosers: the command moves and ground attacks (the dashes and the backward hop of
// the completed commands, then the pressed buttons by the held direction, with the attack box of action
// 161), the air attacks and the special command of slots 8 and 9. Each returns R0 = 1 when it started an
// action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st062_0609B9A4(sh2_ctx *c);  // the used command's end (guest/common/stage_st062.cpp)

SH2_SAME(0x0609B92A, m_0krnl_06016652)
SH2_SAME(0x0609B94C, vs_0609A86A)

namespace {

// Completed flags of the command slots (+288 + 4n + 2).
constexpr uint32_t SLOT2_DONE = 298, SLOT3_DONE = 302, SLOT4_DONE = 306, SLOT8_DONE = 322, SLOT9_DONE = 326;
constexpr uint32_t BOX = 0x0609793Cu;  // GAME.BIN's attack box template

}  // namespace

// The command-move chooser from its entries (R14 = the actor, R13 = 0, R14, R13, R12, R11 and PR
// pushed): 0609B782 (R0 = 418, R6 = 0xF0), 0609B7B2 (the slot-3 test: T = its flag is 1, R4 = the
// action, R6 = the held direction, R7 = the held word, R11 = 1), 0609B80E (the button choice: T = no
// direction, R12 = the direction, R2 = the pressed word, R4 = 4, R5 = its bit 0x01, R7 = the held word),
// 0609B854 / 0609B858 / 0609B866 (the box of action 161: R5 = 8, then R3 = the box service and R4 = the
// template, then R0 = -30); the return-1 tail 0609B884 is written once in guest/common.
SH2_INNER(st062_moves, st062::F_0609B770, st062::F_0609B782, st062::F_0609B7B2, st062::F_0609B80E,
          st062::F_0609B854, st062::F_0609B858, st062::F_0609B866)
void st062_moves(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st062::SAVES_0609B770;
    switch (entry) {
    case st062::F_0609B782: goto pushed;
    case st062::F_0609B7B2: goto slot3;
    case st062::F_0609B80E: goto buttons;
    case st062::F_0609B854: goto box;
    case st062::F_0609B858: goto box_template;
    case st062::F_0609B866: goto box_8;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[0] = act::HELD;
    c->r[6] = 0xF0;
pushed:
    c->r[7] = (uint32_t)(int32_t)rds16(c->r[14] + c->r[0]);
    c->r[6] &= c->r[7];
    c->r[11] = 1;
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) {
        if (rd8(c->r[14] + SLOT4_DONE) != 1) goto choice;
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609B270, 0x0609B79Cu);
        wr8(c->r[14] + SLOT4_DONE, c->r[13]);
        goto started;
    }
    if (rd8(c->r[14] + SLOT2_DONE) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609B23A, 0x0609B7ACu);
        wr8(c->r[14] + SLOT2_DONE, c->r[13]);
        goto started;
    }
    c->t = rd8(c->r[14] + SLOT3_DONE) == 1;
slot3:
    if (c->t) {
        wr8(c->r[14] + act::FACING, c->r[11]);
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609B23A, 0x0609B7BEu);
        wr8(c->r[14] + SLOT3_DONE, c->r[13]);
        goto started;
    }
    if (c->r[4] != 24 && rd8(c->r[14] + SLOT4_DONE) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609B270, 0x0609B7D6u);
        wr8(c->r[14] + SLOT4_DONE, c->r[13]);
        goto started;
    }
choice:
    c->r[12] = c->r[7] & 0xF0u;
    c->r[2] = rd16(c->r[14] + act::PRESSED);
    c->r[4] = 4;
    c->r[5] = c->r[2] & 0x01u;
    c->t = c->r[12] == 0;
buttons : {
    uint32_t fn = 0;
    if (c->t) {
        fn = c->r[5] ? game::F_0606AF70 : (c->r[2] & c->r[4]) ? game::F_0606AF0C : 0;
    } else if (c->r[12] == 0x80 || c->r[12] == 0x40) {
        if (c->r[5] != 0) {
            fn = game::F_0606AFA2;
        } else if ((c->r[2] & c->r[4]) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF3E, 0x0609B852u);
            c->r[5] = 8;
            goto box;
        }
    } else if (c->r[12] == 0x20) {
        fn = c->r[5] ? game::F_0606B058 : (c->r[2] & c->r[4]) ? st062::F_0609B394 : 0;
    }
    if (fn == 0 && (c->r[7] & 0x20u) != 0)
        fn = c->r[5] ? st062::F_0609B3CC : (c->r[2] & c->r[4]) ? st062::F_0609B404 : 0;
    if (fn == 0) {
        c->r[0] = 0;
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, fn, st062::F_0609B884);
    goto started;
}
box:
    c->r[3] = game::F_0606E0E0;
    c->r[4] = BOX;
box_template:
    wr8(c->r[4] + 4, 184);
    wr8(c->r[4] + 5, 26);
    wr16(c->r[4] + 6, c->r[5]);
    c->r[0] = 0xFFFFFFE2u;
box_8:
    wr16(c->r[4] + 8, c->r[0]);
    wr16(c->r[4] + 10, c->r[13]);
    wr16(c->r[4] + 12, 32);
    wr16(c->r[4] + 14, 4);
    wr16(c->r[4] + 16, c->r[5]);
    wr16(c->r[4] + 18, c->r[13]);
    wr16(c->r[4] + 20, c->r[13]);
    wr16(c->r[4] + 22, c->r[13]);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], st062::F_0609B884);
started:
    c->r[4] = c->r[14];
    c->r[0] = 1;
    pop_saves(c, S);
    RTS(c);
}

// The air-attack chooser, PR and a stack word (the held word) pushed: by the held bit 0x20 and the
// pressed buttons. 0609B91A: the bit set, R4 = the actor, R5 = the pressed word, R6 = 4, R7 = its bit
// 0x01.
SH2_INNER(st062_air, st062::F_0609B8FC, st062::F_0609B8FE, st062::F_0609B91A)
void st062_air(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st062::SAVES_0609B8FC;
    switch (entry) {
    case st062::F_0609B8FE: goto pushed;
    case st062::F_0609B91A: goto low;
    default: break;
    }
    push_saves(c, S);
pushed:
    c->r[15] -= 4;
    wr32(c->r[15], (uint32_t)(int32_t)rds16(c->r[4] + act::HELD));
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[6] = 4;
    c->r[7] = c->r[5] & 0x01u;
    if ((rd32(c->r[15]) & 0x20u) == 0) goto high;
low:
    if (c->r[7] != 0) {
        GCALL(c, game::F_0606B122, 0x0609B924u);
    } else if ((c->r[5] & c->r[6]) != 0) {
        GCALL(c, game::F_0606B0DE, 0x0609B93Cu);
    } else {
        goto none;
    }
    c->r[15] += 4;
    GJUMP(c, st062::F_0609B94C);
high:
    if (c->r[7] != 0) {
        GCALL(c, game::F_0606B100, 0x0609B946u);
    } else if ((c->r[5] & c->r[6]) != 0) {
        GCALL(c, game::F_0606B0BC, 0x0609B95Cu);
    } else {
        goto none;
    }
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, st062::F_0609B92A);
none:
    c->r[0] = 0;
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// The special-command chooser: action 216 toward facing 0 (slot 8) or 1 (slot 9), the slot's flag
// consumed. 0609B998: the slot-9 branch; 0609B9A4: R0 = the flag's offset, consumed, R0 = 1. R14 = the
// actor, R13 = 0, R14, R13 and PR pushed.
SH2_INNER(st062_special, st062::F_0609B96E, st062::F_0609B998)
void st062_special(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st062::SAVES_0609B9D4;
    switch (entry) {
    case st062::F_0609B998: goto slot9;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + SLOT8_DONE) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st062::F_0609B442, 0x0609B988u);
        c->r[0] = SLOT8_DONE;
        goto consume;
    }
    if (rd8(c->r[14] + SLOT9_DONE) != 1) {
        c->r[0] = 0;
        pop_saves(c, S);
        RTS(c);
        return;
    }
slot9:
    wr8(c->r[14] + act::FACING, 1);
    c->r[4] = c->r[14];
    GCALL(c, st062::F_0609B442, 0x0609B9A2u);
    c->r[0] = SLOT9_DONE;
consume:
    st062_0609B9A4(c);
}

// The return-1 tail, written once for the stages that hold it.
SH2_SAME(0x0609B884, st062_0609B884)
SH2_SAME(0x0609B898, st062_0609B884)
SH2_SAME(0x0609B8E8, st062_0609B884)

SH2_SAME(0x0609B9A4, st062_0609B9A4)  // the code other stages hold
