// The warping fighter's attack check, R4 = the fighter; R0 = 1 when it started an action, else 0. Outside
// the run (23) a completed slot 2 or 3 starts the run facing 0 or 1; outside action 24 a completed slot 4
// stops it (each clears its slot after the setter); then a newly pressed 0x01 (before 0x04) by the
// directions held: none, exactly one side (0x04: the lunge and its attack box), exactly down, or any
// other group that holds down.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st161/st161.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st161_0609B92A(sh2_ctx *c);  // the exit with no action: R0 = 0, the word dropped, the frame popped

namespace {

// The completed flag of command-recogniser slot `slot`.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The lunge's box: X 8 ahead, height -32; extents 16, 16, 8 and 32, 0, 0.
constexpr uint16_t LUNGE_BOX[9] = {8, 0xFFE0u, 0, 16, 16, 8, 32, 0, 0};

}  // namespace

// Frame: R14, R13 and R12 pushed at 0609B7A4 (then R14 = the fighter, R0 = 418, R3 = 0xF0); 0609B7B2
// pushes R11 and PR and keeps one word, the held directions (held & R3), which R12 holds too; R13 = 0
// (the cleared flag), R11 = 1 (the result of a start). 0609B7E2 is the slot 3 test; 0609B866 the tests
// by direction, entered with R2 = 0x80, R4 = pressed & 0x04, R5 = pressed & 0x01, R6 = the held word;
// 0609B884 follows the lunge's setter (its box and the box service); 0609B8CA starts action 170 and
// 0609B91A is the 0x04 test of a group holding down (R4). The calls' other return points are chosen in
// the routine. 0609B854 and 0609B858 are the 0x04 test with no direction held (under the whole frame, R12
// = 0, R13 = 0, R11 = 1, R14 = the fighter), 0609B854 its start; where the pressed word is there is not
// stated, so both read it from the fighter, as the test does here (a read of the same word: the step has
// made no call yet). 0609B898 and 0609B8B6 lie in the lunge box's fill, which writes the same constants
// from its start at 0609B884 and calls nothing before the box service: each runs the fill from there.
SH2_INNER(st161_warping_attack, 0x0609B7A4u, 0x0609B7B2u, 0x0609B7E2u, 0x0609B854u, 0x0609B858u, 0x0609B866u,
          0x0609B884u, 0x0609B898u, 0x0609B8B6u, 0x0609B8CAu, 0x0609B91Au)
void st161_warping_attack(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st161::SAVES_0609B7A4;
    uint32_t p = 0;
    switch (entry) {
    case 0x0609B854u:
    case 0x0609B858u: p = rd16(c->r[14] + act::PRESSED); goto none_0x04;
    case 0x0609B7B2u: goto frame;
    case 0x0609B7E2u: goto slot_3;
    case 0x0609B866u: goto by_direction;
    case 0x0609B884u:
    case 0x0609B898u:
    case 0x0609B8B6u: goto lunge_box;
    case 0x0609B8CAu: goto action_170;
    case 0x0609B91Au: goto down_0x04;
    default: break;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    c->r[3] = 0xF0;
frame:
    push_saves(c, S, 3);
    c->r[15] -= 4;
    c->r[12] = rd16(c->r[14] + c->r[0]) & c->r[3];
    wr32(c->r[15], c->r[12]);
    c->r[13] = 0;
    c->r[11] = 1;
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st161::F_0609B006, 0x0609B7D6u, c->r[14]);
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto started;
        }
    slot_3:
        if (rd8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st161::F_0609B006, 0x0609B7FAu, c->r[14]);
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto started;
        }
        if (rd8(c->r[14] + act::ACTION) == 24) goto buttons;
    }
    if (rd8(c->r[14] + done_of(4)) == 1) {
        GCALL_ARGS(c, st161::F_0609B038, 0x0609B81Cu, c->r[14]);
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto started;
    }
buttons:
    p = rd16(c->r[14] + act::PRESSED);
    if (c->r[12] == 0) {
        if (p & 0x01u) {
            GCALL_ARGS(c, game::F_0606AF70, 0x0609B850u, c->r[14]);
            goto started;
        }
    none_0x04:
        if (p & 0x04u) {
            GCALL_ARGS(c, game::F_0606AF0C, 0x0609B864u, c->r[14]);
            goto started;
        }
    }
    c->r[2] = 0x80;
    c->r[4] = p & 0x04u;
    c->r[5] = p & 0x01u;
    c->r[6] = rd16(c->r[14] + act::HELD);
by_direction:
    if (c->r[12] == c->r[2] || c->r[12] == 0x40u) {
        if (c->r[5] != 0) {
            GCALL_ARGS(c, game::F_0606AFA2, 0x0609B878u, c->r[14]);
            goto started;
        }
        if (c->r[4] != 0) {
            GCALL_ARGS(c, st161::F_0609B098, 0x0609B884u, c->r[14]);
        lunge_box:
            stage_box_template(game::BOX_REQUEST, LUNGE_BOX);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609B8C4u, c->r[14], game::BOX_REQUEST);
            goto started;
        }
    }
    if (c->r[12] == 0x20u) {
        if (c->r[5] != 0) goto action_170;
        if (c->r[4] != 0) {
            GCALL_ARGS(c, game::F_0606AFD4, 0x0609B8F2u, c->r[14]);
            goto started;
        }
    }
    if ((c->r[6] & 0x20u) == 0) goto none;
    if (c->r[5] != 0) goto action_170;
down_0x04:
    if (c->r[4] == 0) goto none;
    GCALL_ARGS(c, game::F_0606AFD4, 0x0609B924u, c->r[14]);
    goto started;
action_170:
    GCALL_ARGS(c, game::F_0606B058, 0x0609B8D2u, c->r[14]);
started:
    c->r[0] = c->r[11];
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
    return;
none:
    st161_0609B92A(c);
}
