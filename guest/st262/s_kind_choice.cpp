// The stage kind's behaviour choice: the check sequence (the movement check, the two sequence-move
// checks, the pad check and the mid-air pad check by the bits of +273, the first move started ending
// it), the motion step by the motion mode with the checks run again when the motion asks, the reaction
// step, and the two pad checks themselves (the slots' dashes and hop, the ground buttons by the held
// direction, the box move; the mid-air buttons).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st262/st262.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The check sequence's end: pops PR and R14, returns.
SH2_SAME(0x0609BC2C, vs_0606BCC8)
// The mid-air check's ends: R0 = 1 and return (its frame popped before); R0 = 0, PR and the local
// dropped, return.
SH2_SAME(0x0609B884, m_0krnl_06016652)
SH2_SAME(0x0609B898, vs_060A509E)
// The reaction step's end: PR and R14 popped, GAME.BIN's common reaction through R3.
SH2_SAME(0x0609BD24, st092_0609B94C)

namespace {

constexpr uint32_t SLOT2_DONE = 298, SLOT3_DONE = 302, SLOT4_DONE = 306;  // completion bytes
constexpr uint32_t BOX = 0x0609793Cu;  // GAME.BIN's box descriptor, turned into a box by 0606E0E0

// --- The check sequence ---------------------------------------------------------------------------

struct check {
    uint8_t bit;
    uint32_t fn, ret;
};
constexpr check CHECKS[] = {
    {0x04, st262::F_0609B8A4, 0x0609BBF2u},
    {0x10, st262::F_0609BAB6, 0x0609BC04u},
    {0x02, st262::F_0609B676, 0x0609BC16u},
    {0x08, st262::F_0609B81E, 0x0609BC28u},
};

}  // namespace

// 0609BBCC: the check sequence of actor R4. 0609BBE6: past the movement check (R14 = the actor, the
// frame built).
SH2_INNER(st262_check_sequence, 0x0609BBCCu, 0x0609BBE6u)
void st262_check_sequence(sh2_ctx *c, uint32_t entry) {
    const bool inner = entry == 0x0609BBE6u;
    if (inner) goto checks;
    push_saves(c, st262::SAVES_0609BBCC);
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01) {
        c->r[4] = c->r[14];
        GCALL(c, st262::F_0609B4BA, 0x0609BBE6u);
    }
checks:
    for (const check &k : CHECKS) {
        c->r[0] = rds8(c->r[14] + act::CHECKS);
        if ((c->r[0] & k.bit) == 0) continue;
        c->r[4] = c->r[14];
        GCALL(c, k.fn, k.ret);
        c->r[0] = sx8(c->r[0]);
        if (c->r[0] != 0) break;
    }
done:
    vs_0606BCC8(c);
}

namespace {

// --- The motion step -------------------------------------------------------------------------------

struct motion {
    uint8_t mode;
    uint32_t fn, ret;
};
constexpr motion MOTIONS[] = {
    {26, st262::F_0609A160, 0x0609BC64u}, {27, st262::F_0609A45A, 0x0609BC6Eu},
    {28, st262::F_0609A560, 0x0609BC78u}, {30, st262::F_0609A63C, 0x0609BC82u},
    {31, st262::F_0609A73C, 0x0609BCA2u}, {32, st262::F_0609A7BE, 0x0609BCACu},
    {33, st262::F_0609AABC, 0x0609BCB6u},
};

enum motion_entry : uint32_t {
    // 0609BC32: the motion step of actor R4 by its motion mode. 0609BC5C: the mode-26 arm. 0609BCC0: the
    // checks run again when the motion asked (R14 = the actor, the frame built), then the return.
    M_START = 0x0609BC32u,
    M_MODE26 = 0x0609BC5Cu,
    M_AFTER = 0x0609BCC0u,
};

}  // namespace

SH2_INNER(st262_motion_step, 0x0609BC32u, 0x0609BC5Cu, 0x0609BCC0u)
void st262_motion_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case M_START: break;
    case M_MODE26:
        c->r[4] = c->r[14];
        GCALL(c, st262::F_0609A160, 0x0609BC64u);
        goto after;
    case M_AFTER: goto after;
    }
    push_saves(c, st262::SAVES_0609BBCC);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    {
        uint32_t fn = game::F_0606943C, ret = 0x0609BCC0u;
        for (const motion &m : MOTIONS)
            if (m.mode == c->r[0]) fn = m.fn, ret = m.ret;
        c->r[4] = c->r[14];
        GCALL(c, fn, ret);
    }
after:
    c->r[0] = rds8(c->r[14] + act::RERUN);
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st262::F_0609BBCC, 0x0609BCCCu);
        c->r[0] = act::RERUN;
        c->r[3] = 0;
        wr8(c->r[14] + c->r[0], c->r[3]);
    }
    pop_saves(c, st262::SAVES_0609BBCC);
    RTS(c);
}

namespace {

// --- The reaction step ------------------------------------------------------------------------------

}  // namespace

// 0609BCD8: the reaction step of actor R4. 0609BCF2: the cut of actions 96 to 98 (R0 = the
// acceleration's offset).
SH2_INNER(st262_reaction_step, 0x0609BCD8u, 0x0609BCF2u)
void st262_reaction_step(sh2_ctx *c, uint32_t entry) {
    const bool inner = entry == 0x0609BCF2u;
    if (inner) goto cut;
    push_saves(c, st262::SAVES_0609BBCC);
    c->r[14] = c->r[4];
    c->r[4] = rd8(c->r[14] + act::ACTION);
    c->r[3] = 96;
    if (c->r[4] < c->r[3]) goto hand_on;
    c->r[1] = 98;
    if (c->r[4] > c->r[1]) goto hand_on;
    c->r[0] = act::AX;
cut:
    c->r[2] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] < 0) {
        c->r[0] = rd16(c->r[14] + act::PRESSED);
        if (c->r[0] & 0x0004) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B144, 0x0609BD08u);
        }
    }
hand_on:
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[1] = 184;
    c->r[4] = c->r[14];
    if (c->r[0] == c->r[1]) {
        pop_saves(c, st262::SAVES_0609BBCC);
        c->r[3] = st262::F_06099E2A;
        GJUMP(c, c->r[3]);
    }
    st092_0609B94C(c);
}

namespace {

// --- The pad check ----------------------------------------------------------------------------------

enum pad_entry : uint32_t {
    // 0609B676: the pad check of actor R4. 0609B6A8: slot 2's dash from its facing store at R14 + R0.
    // 0609B704: slot 4's hop done (its completion byte cleared, 1). 0609B744: the rows past direction 0 and
    // 0x80 (R12 the direction bits, R5 and R4 the two buttons, R6 the held word). 0609B782: the box's second
    // half (R4 the descriptor, R5 = 8, R0 = 16, R3 the box routine). 0609B7B2: direction 0x20's second button
    // (R4). 0609B80E: R0 = 0 and the return.
    P_START = 0x0609B676u,
    P_SLOT2 = 0x0609B6A8u,
    P_SLOT4_DONE = 0x0609B704u,
    P_ROWS = 0x0609B744u,
    P_BOX_REST = 0x0609B782u,
    P_DOWN_SECOND = 0x0609B7B2u,
    P_NONE = 0x0609B80Eu,
};

}  // namespace

SH2_INNER(st262_pad_check, 0x0609B676u, 0x0609B6A8u, 0x0609B704u, 0x0609B744u, 0x0609B782u, 0x0609B7B2u,
          0x0609B80Eu)
void st262_pad_check(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case P_START: break;
    case P_SLOT2: goto slot2;
    case P_SLOT4_DONE: goto slot4_done;
    case P_ROWS: goto rows;
    case P_BOX_REST: goto box_rest;
    case P_DOWN_SECOND: goto down_second;
    case P_NONE: goto none;
    }
    push_saves(c, st262::SAVES_0609B676);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[3] = 0xF0;
    c->r[0] = act::HELD;
    c->r[6] = rds16(c->r[14] + c->r[0]);
    c->r[3] &= c->r[6];
    wr16(c->r[15], c->r[3]);
    c->r[0] = c->r[4] = rd8(c->r[14] + act::ACTION);

    // The slots: the dash (slot 2 facing 0, slot 3 facing 1) outside action 23, the hop outside 24.
    if (c->r[0] != 23) {
        if (rd8(c->r[14] + SLOT2_DONE) == 1) {
            c->r[0] = act::FACING;
        slot2:
            c->r[3] = st262::F_06099DBE;
            wr8(c->r[14] + c->r[0], c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], 0x0609B6B0u);
            wr8(c->r[14] + SLOT2_DONE, c->r[13]);
            c->r[0] = 1;
            goto leave;
        }
        if (rd8(c->r[14] + SLOT3_DONE) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, st262::F_06099DBE, 0x0609B6CAu);
            wr8(c->r[14] + SLOT3_DONE, c->r[13]);
            c->r[0] = c->r[11];
            goto leave;
        }
        if (c->r[0] == 24) goto buttons;
    }
    if (rd8(c->r[14] + SLOT4_DONE) == 1) {
        c->r[2] = st262::F_06099DF0;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], 0x0609B704u);
    slot4_done:
        wr8(c->r[14] + SLOT4_DONE, c->r[13]);
        c->r[0] = 1;
        goto leave;
    }

    // The ground buttons by the held direction bits: button 0x0001 first, then 0x0004.
buttons:
    c->r[12] = rd16(c->r[15]);
    c->r[4] = 4;
    c->r[0] = act::PRESSED;
    c->r[7] = rd16(c->r[14] + c->r[0]);
    c->r[5] = c->r[11] & c->r[7];
    c->r[4] &= c->r[7];
    if (c->r[12] == 0 && (c->r[5] != 0 || c->r[4] != 0)) {
        c->r[4] = c->r[14];
        if (c->r[5] != 0) {
            GCALL(c, game::F_0606AF70, 0x0609B72Cu);
        } else {
            GCALL(c, game::F_0606AF0C, 0x0609B73Au);
        }
        c->r[0] = 1;
        goto leave;
    }
    if (c->r[12] == 0x80) goto side;
    c->r[2] = 0x80;
    c->t = 0;
rows:
    if (c->r[12] == 0x40) goto side;
    if (c->r[12] == 0x20) {
        if (c->r[5] == 0) goto down_second;
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B058, 0x0609B7AEu);
        c->r[0] = 1;
        goto leave;
    }
    if ((c->r[6] & 0x20) == 0) goto none;
    if (c->r[5] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B058, 0x0609B7FCu);
        c->r[0] = 1;
        goto leave;
    }
    if (c->r[4] == 0) goto none;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AFD4, 0x0609B80Au);
    c->r[0] = 1;
    goto leave;

down_second:
    if (c->r[4] == 0) goto none;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AFD4, 0x0609B7BCu);
    c->r[0] = 1;
    goto leave;

    // A side held: button 0x0001 the side attack; button 0x0004 the box move.
side:
    if (c->r[5] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AFA2, 0x0609B754u);
        c->r[0] = 1;
        goto leave;
    }
    if (c->r[4] == 0) goto none;
    c->r[3] = st262::F_06099E5E;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609B762u);
    c->r[5] = 8;
    c->r[3] = game::F_0606E0E0;
    c->r[4] = BOX;
    wr8(c->r[4] + 4, 184);
    c->r[0] = 28;
    wr8(c->r[4] + 5, c->r[0]);
    wr16(c->r[4] + 6, c->r[5]);
    wr16(c->r[4] + 8, 0xFFD0u);
    wr16(c->r[4] + 10, c->r[13]);
    wr16(c->r[4] + 12, 32);
    c->r[0] = 16;
box_rest:
    wr16(c->r[4] + 14, c->r[0]);
    c->r[0] = c->r[5];
    c->r[5] = c->r[4];
    wr16(c->r[5] + 16, 8);
    wr16(c->r[5] + 18, 2);
    wr16(c->r[5] + 20, 0xFFC0u);
    wr16(c->r[5] + 22, c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609B79Au);
    c->r[0] = 1;
    goto leave;

none:
    c->r[0] = 0;
leave:
    c->r[15] += 4;
    pop_saves(c, st262::SAVES_0609B676);
    RTS(c);
}

namespace {

// --- The mid-air pad check --------------------------------------------------------------------------

enum air_entry : uint32_t {
    // 0609B81E: the mid-air pad check of actor R4. 0609B854: down held (T = button 0x0001 not pressed, R6
    // the second button). 0609B858: the call of R3, then 1. 0609B866: the second button by T.
    A_START = 0x0609B81Eu,
    A_DOWN = 0x0609B854u,
    A_DOWN_FIRST = 0x0609B858u,
    A_DOWN_SECOND = 0x0609B866u,
};

// Pops the check's frame: PR from R15 + 4, R15 += 8.
void air_pop(sh2_ctx *c) {
    c->pr = rd32(c->r[15] + 4);
    c->r[15] += 8;
}

}  // namespace

SH2_INNER(st262_air_check, 0x0609B81Eu, 0x0609B854u, 0x0609B858u, 0x0609B866u)
void st262_air_check(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case A_START: break;
    case A_DOWN: goto down;
    case A_DOWN_FIRST: goto down_first;
    case A_DOWN_SECOND: goto down_second;
    }
    push(c, c->pr);
    c->r[15] -= 4;
    c->r[0] = act::HELD;
    c->r[3] = rds16(c->r[4] + c->r[0]);
    wr16(c->r[15], c->r[3]);
    c->r[0] = c->r[3] & 0xFFFFu;
    if (c->r[0] & 0x0002) {
        c->r[2] = game::F_0606AED8;
        GCALL(c, c->r[2], 0x0609B834u);
        air_pop(c);
        c->r[0] = 1;
        RTS(c);
        return;
    }
    c->r[0] = act::PRESSED;
    c->r[7] = 1;
    c->r[5] = rd16(c->r[4] + c->r[0]);
    c->r[6] = 4;
    c->r[0] = rd16(c->r[15]);
    c->r[7] &= c->r[5];
    c->r[6] &= c->r[5];
    c->t = c->r[7] == 0;
    if ((c->r[0] & 0x20) == 0) {
        if (c->r[7] != 0) {
            GCALL(c, game::F_0606B100, 0x0609B880u);
            air_pop(c);
            m_0krnl_06016652(c);
            return;
        }
        if (c->r[6] != 0) {
            GCALL(c, game::F_0606B0BC, 0x0609B892u);
            air_pop(c);
            c->r[0] = 1;
            RTS(c);
            return;
        }
        vs_060A509E(c);
        return;
    }
down:
    if (!c->t) {
        c->r[3] = game::F_0606B100;
    down_first:
        GCALL(c, c->r[3], 0x0609B85Cu);
        air_pop(c);
        c->r[0] = 1;
        RTS(c);
        return;
    }
    c->t = c->r[6] == 0;
down_second:
    if (!c->t) {
        GCALL(c, game::F_0606B0DE, 0x0609B86Eu);
        air_pop(c);
        c->r[0] = 1;
        RTS(c);
        return;
    }
    c->r[0] = 0;
    air_pop(c);
    RTS(c);
}
