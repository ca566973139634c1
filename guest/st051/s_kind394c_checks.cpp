// The input checks of the fighter kind of parameter block 0609394C: the move-input check (the same code
// as other stages'), the ground-attack check (the run and back-jump commands, then the pressed buttons by
// the directions held) and the air-attack check, which return R0 = 1 when they started an action, else
// 0. The command check (slots 8 and 9) is a held body (guest/common/stage_held_kind394c.cpp).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

void st051_0609A036(sh2_ctx *c);

// The move-input check from the held word, the same code as other stages' (guest/common/stage_st051.cpp).
SH2_SAME(0x0609A036, st051_0609A036)

namespace {

constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u, DOWN = 0x0020u;

// The completed flag of command-recogniser slot `slot`.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// 0609A1CC: the ground-attack check of actor R4 (R13 = 0, R11 = 1). Outside action 23 a completed slot 2
// or 3 starts the run (facing 0 or 1); outside action 24 a completed slot 4 starts the back jump; the
// slot's flag is consumed. Then the newly pressed 0x0001 (before 0x0004) by the directions held: none,
// exactly one side, exactly down, or any other group that holds down.
SH2_ENTRY void st051_0609A1CC(sh2_ctx *c) {
    const sh2_saves &S = st051::SAVES_0609A1CC;
    uint32_t setter = 0;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (c->r[12] != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, st051::F_06099CDA, 0x0609A1F0u);
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto yes;
        }
        if (rd8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, st051::F_06099CDA, 0x0609A208u);
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto yes;
        }
        if (c->r[12] == 24) goto buttons;
    }
    if (rd8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st051::F_06099D10, 0x0609A224u);
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto yes;
    }
buttons : {
    const uint32_t h = (uint32_t)(int32_t)(int16_t)rd16(c->r[14] + act::HELD);
    const uint32_t m = h & DIRS;
    const uint32_t p = rd16(c->r[14] + act::PRESSED);
    uint32_t one = 0, four = 0;
    if (m == 0) {
        one = game::F_0606AF70;
        four = game::F_0606AF0C;
    } else if (m == DIR_0 || m == DIR_1) {
        one = game::F_0606AFA2;
        four = game::F_0606AF3E;
    } else if (m == DOWN) {
        one = game::F_0606B058;
        four = st051::F_06099DB0;
    }
    if (p & 0x0001u)
        setter = one;
    else if (p & 0x0004u)
        setter = four;
    if (setter == 0 && (h & DOWN) != 0) {
        // No row applied: a group that holds down takes the kind's crouching attacks.
        if (p & 0x0001u)
            setter = st051::F_06099E20;
        else if (p & 0x0004u)
            setter = st051::F_06099E58;
    }
}
    if (setter == 0) goto no;
    c->r[4] = c->r[14];
    if (setter != game::F_0606AF3E) {
        GCALL(c, setter, 0x0609A30Cu);
        goto yes;
    }
    GCALL(c, game::F_0606AF3E, 0x0609A314u);
    stage_box_template(game::BOX_REQUEST, STAGE_BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, 0x0609A33Cu);
yes:
    c->r[0] = c->r[11];
    leave(c, S);
    return;
no:
    c->r[0] = c->r[13];
    leave(c, S);
}

// 0609A350: the air-attack check of actor R4: with 0x0020 held a newly pressed 0x0001 is action 179 and
// 0x0004 action 177, else 178 and 176. R0 = 1 when one was started, else 0.
SH2_ENTRY void st051_0609A350(sh2_ctx *c) {
    const sh2_saves &S = st051::SAVES_0609A350;
    push_saves(c, S);
    const uint32_t h = rd16(c->r[4] + act::HELD), p = rd16(c->r[4] + act::PRESSED);
    uint32_t setter = 0;
    if (p & 0x0001u)
        setter = (h & DOWN) ? game::F_0606B122 : game::F_0606B100;
    else if (p & 0x0004u)
        setter = (h & DOWN) ? game::F_0606B0DE : game::F_0606B0BC;
    if (setter == 0) {
        c->r[0] = 0;
        return leave(c, S);
    }
    GCALL(c, setter, 0x0609A3A4u);
    c->r[0] = 1;
    leave(c, S);
}
