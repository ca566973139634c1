// The command step: one frame of the command the scene controller gave an actor-table slot. The
// controller's record holds, per slot, a command byte and its operand (a countdown, a target X or a
// frame count); commands 2 to 50 go through the stage's jump table to bodies that turn, walk, jump,
// place and remove the slot's actor, set its action, hold its animation or queue message lines. A
// body that is finished writes 1 (done) or the next command into the byte; the step returns the byte.
//
// Registers while a body runs: R14 = the actor, R13 = the record, R12 = the slot, R11 = 1, R10 = the
// message-queue routine, R9 = the reset of the action fields, R8 = 2, R7 = the actor table; at a body's
// start R6 = the actor's depth, R5 = the operand, R4 = the action, R3 = 0x01000000, R2 = the address of
// the right screen edge. Frame words: [R15] slot x 4, [+4] the command byte's address, [+8] the cast
// code, [+12] the operand's address, [+16] the actor's X and [+20] its animation frame at the start of
// the call, [+24] the far-right point (right edge + 256.0).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t CAM_X = game::CAMERA + cam::X;
constexpr uint32_t A7 = k0::STORY_ACTORS + 4 * 7, A8 = k0::STORY_ACTORS + 4 * 8;
constexpr uint32_t A9 = k0::STORY_ACTORS + 4 * 9, A10 = k0::STORY_ACTORS + 4 * 10;
constexpr uint32_t CENTRE = 56;  // s32 the record's camera centre X
constexpr uint32_t STATE = 285;  // u8 a state byte of the scripted actor
constexpr uint32_t REMOVE = 2;   // the task state that removes the actor
constexpr uint32_t GONE = 51;    // the command left behind by a removal

enum entry_point : uint32_t {
    // 0609ADBA: the command step, R4 = slot (0..23), R5 = the scene controller record, R6 = the cast code;
    // R0 = the slot's command byte after the step, -1 for an empty slot.
    E_START = 0x0609ADBAu,
    // 0609AFD8: the delay slot of the reset in the action-4 body: the stop, action 4.
    E_AFD8 = 0x0609AFD8u,
    // 0609B03E: R0 = 86: action 1, or 16 for cast code 0 or slot 8; motion mode 1; done.
    E_B03E = 0x0609B03Eu,
    // 0609B0E4: task state = R0; done.
    E_B0E4 = 0x0609B0E4u,
    // 0609B4C0: the long at R2 + R3 = R1 (slot 10's operand); the exit.
    E_B4C0 = 0x0609B4C0u,
    // 0609B4F2: slot 12's jump through R2 by R3 beside the actor in R11, R7 frames; command 25.
    E_B4F2 = 0x0609B4F2u,
    // 0609B526 and 0609B744: copies of the exit.
    E_EXIT_B526 = 0x0609B526u,
    E_EXIT_B744 = 0x0609B744u,
    // 0609B552: the wait has run out: turn to the right edge, then the standing test.
    E_B552 = 0x0609B552u,
    // 0609B5C0: R0 = the action: from 1 or 16, walk off at 1.5; done.
    E_B5C0 = 0x0609B5C0u,
    // 0609B604: the delay slot of the reset: action 64, motion mode 3; done.
    E_B604 = 0x0609B604u,
    // 0609B63A: after the turn to the camera: from standing to action 1; the exit.
    E_B63A = 0x0609B63Au,
    // 0609B704: the walk has arrived: R2 + R3 = the long at R4 + R0 (slot 7's X); command 2.
    E_B704 = 0x0609B704u,
    // 0609B782: R0 = 132, R7 = 0, R11 = slot 7's actor: the jump beside it; command 38.
    E_B782 = 0x0609B782u,
    // 0609B7E2: standing: the countdown, then action 4 and command 39.
    E_B7E2 = 0x0609B7E2u,
    // 0609B80E: the delay slot of the animation test, R0 = its result.
    E_B80E = 0x0609B80Eu,
    // 0609B854: put on slot 9's actor; command 43.
    E_B854 = 0x0609B854u,
    // 0609B858: R0 = 124, R4 = slot 9's actor: the position copy.
    E_B858 = 0x0609B858u,
    // 0609B866: the reset, action 100, depth-key bias 2, the stop, motion mode 0.
    E_B866 = 0x0609B866u,
    // 0609B884: R3 = record + 12: command 43.
    E_B884 = 0x0609B884u,
    // 0609B898: the halfword at the actor + R0 = R3; the exit.
    E_B898 = 0x0609B898u,
    // 0609B8B6: the byte at R3 = R2; the exit.
    E_B8B6 = 0x0609B8B6u,
    // 0609B8CA: the jump to the far right; command 46.
    E_B8CA = 0x0609B8CAu,
    // 0609B8E8: R0 = 84, R1 = 0, R3 = 0xC00000: the frame's timer, then the right-edge test.
    E_B8E8 = 0x0609B8E8u,
    // 0609B8FE: task state = R0; command 51.
    E_B8FE = 0x0609B8FEu,
    // 0609B94C: slot 0: the jump by R3 from R5, R7 frames; operand = slot 8's X; command 2.
    E_B94C = 0x0609B94Cu,
    // 0609B998: T = 1 when the queue is empty: message lines 27, the speaker's, 33.
    E_B998 = 0x0609B998u,
    // 0609B9A4: R0 = the cast code (not 1): line 29..32 for 2..5, then 33.
    E_B9A4 = 0x0609B9A4u,
    // 0609B9DC: R0 = the queue's head: message lines 34, the speaker's, 40.
    E_B9DC = 0x0609B9DCu,
    // 0609BA12: R4 = the speaker's line 35..39: queue it, then 40.
    E_BA12 = 0x0609BA12u,
};

uint32_t cmd_at(sh2_ctx *c) {
    return rd32(c->r[15] + 4);
}
uint32_t operand_at(sh2_ctx *c) {
    return rd32(c->r[15] + 12);
}
uint32_t cast_code(sh2_ctx *c) {
    return rd32(c->r[15] + 8);
}
uint32_t action(sh2_ctx *c) {
    return rd8(c->r[14] + act::ACTION);
}

}  // namespace

SH2_INNER(st032_command_step, 0x0609ADBAu, 0x0609AFD8u, 0x0609B03Eu, 0x0609B0E4u, 0x0609B4C0u, 0x0609B4F2u,
          0x0609B526u, 0x0609B552u, 0x0609B5C0u, 0x0609B604u, 0x0609B63Au, 0x0609B704u, 0x0609B744u,
          0x0609B782u, 0x0609B7E2u, 0x0609B80Eu, 0x0609B854u, 0x0609B858u, 0x0609B866u, 0x0609B884u,
          0x0609B898u, 0x0609B8B6u, 0x0609B8CAu, 0x0609B8E8u, 0x0609B8FEu, 0x0609B94Cu, 0x0609B998u,
          0x0609B9A4u, 0x0609B9DCu, 0x0609BA12u)
void st032_command_step(sh2_ctx *c, uint32_t e) {
    uint32_t target = 0;
    switch (e) {
    case E_START: break;
    case E_AFD8: goto b346_stop;
    case E_B03E: goto b444_action;
    case E_B0E4: goto remove_done;
    case E_B4C0: goto b1514_operand;
    case E_B4F2: goto b1514_jump;
    case E_EXIT_B526:
    case E_EXIT_B744: goto finish;
    case E_B552: goto b1736_turn;
    case E_B5C0: goto b1842_test;
    case E_B604: c->r[4] = c->r[14]; goto b1906_set;
    case E_B63A: goto b1958_after;
    case E_B704: goto walk_arrived_s7;
    case E_B782: goto b2310_jump;
    case E_B7E2: goto b2402_count;
    case E_B80E: c->r[4] = c->r[14]; goto b2452_test;
    case E_B854: goto b2526;
    case E_B858: goto b2526_copy;
    case E_B866: goto b2526_reset;
    case E_B884: goto b2526_command;
    case E_B898: goto half_tail;
    case E_B8B6: goto byte_tail;
    case E_B8CA: goto b2644;
    case E_B8E8: goto b2668_hold;
    case E_B8FE: goto b2668_remove;
    case E_B94C: goto b2746_jump;
    case E_B998: goto b2836_test;
    case E_B9A4: goto b2836_speaker;
    case E_B9DC: goto b2908_test;
    case E_BA12: goto b2908_queue;
    }
    push_saves(c, st032::SAVES_0609ADBA);
    c->r[15] -= st032::COMMAND_FRAME;
    c->r[12] = c->r[4];
    c->r[7] = k0::STORY_ACTORS;
    wr32(c->r[15] + 0, 4 * c->r[12]);
    wr32(c->r[15] + 8, c->r[6]);
    c->r[14] = rd32(c->r[7] + 4 * c->r[12]);
    c->r[13] = c->r[5];
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto leave;
    }
    c->r[8] = 2;
    c->r[9] = game::F_0606C5F0;
    c->r[10] = game::F_06064B84;
    c->r[11] = 1;
    wr32(c->r[15] + 4, c->r[13] + 12 + c->r[12]);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    wr32(c->r[15] + 12, c->r[13] + 80 + 4 * c->r[12]);
    c->r[5] = rd32(operand_at(c));
    wr32(c->r[15] + 16, rd32(c->r[14] + act::X));
    c->r[6] = rd32(c->r[14] + act::DEPTH);
    wr32(c->r[15] + 20, rd8(c->r[14] + act::FRAME));
    c->r[2] = EDGE_R;
    c->r[3] = 0x01000000u;
    wr32(c->r[15] + 24, rd32(c->r[2]) + c->r[3]);
    c->r[0] = rds8(cmd_at(c));
    if (c->r[0] - 2 >= 49) goto finish;
    c->r[1] = 2 * (c->r[0] - 2);
    c->r[0] = rds16(st032::COMMAND_CASES + c->r[1]);
    target = st032::COMMAND_BASE + c->r[0];
    switch (target) {
    case 0x0609AEEA: goto b116;
    case 0x0609AEFE: goto b136;
    case 0x0609AF10: goto b154;
    case 0x0609AF52: goto b220;
    case 0x0609AFA2: goto b300;
    case 0x0609AFD0: goto b346;
    case 0x0609B032: goto b444;
    case 0x0609B058: goto b482;
    case 0x0609B084: goto b526;
    case 0x0609B0A8: goto b562;
    case 0x0609B0C6: goto b592;
    case 0x0609B0E8: goto b626;
    case 0x0609B19E: goto b808;
    case 0x0609B240: goto b970;
    case 0x0609B26A: goto b1012;
    case 0x0609B360: goto b1258;
    case 0x0609B386: goto b1296;
    case 0x0609B3A0: goto b1322;
    case 0x0609B3A6: goto b1328;
    case 0x0609B3E6: goto b1392;
    case 0x0609B436: goto b1472;
    case 0x0609B460: goto b1514;
    case 0x0609B50C: goto b1686;
    case 0x0609B52A: goto b1716;
    case 0x0609B53E: goto b1736;
    case 0x0609B5A8: goto b1842;
    case 0x0609B5E8: goto b1906;
    case 0x0609B61C: goto b1958;
    case 0x0609B676: goto b2048;
    case 0x0609B698: goto b2082;
    case 0x0609B6C4: goto b2126;
    case 0x0609B70E: goto b2200;
    case 0x0609B75A: goto b2276;
    case 0x0609B76E: goto b2296;
    case 0x0609B77C: goto b2310;
    case 0x0609B7D8: goto b2402;
    case 0x0609B80A: goto b2452;
    case 0x0609B83C: goto b2502;
    case 0x0609B844: goto b2510;
    case 0x0609B854: goto b2526;
    case 0x0609B88E: goto b2584;
    case 0x0609B89C: goto b2598;
    case 0x0609B8CA: goto b2644;
    case 0x0609B8E2: goto b2668;
    case 0x0609B930: goto b2746;
    case 0x0609B98A: goto b2836;
    case 0x0609B9D2: goto b2908;
    case 0x0609BA20: goto b2986;
    case 0x0609BA50: goto finish;
    default: GJUMP(c, target);
    }

    // --- Turning.
b116:  // once standing: turn to the operand
    if (c->r[4] != 16) goto finish;
    GCALL_ARGS(c, game::F_06062810, 0x0609AEF8u, c->r[14], c->r[5]);
    goto done;
b136:  // turn to the operand, input slot 4 completed
    GCALL_ARGS(c, game::F_06062810, 0x0609AF04u, c->r[14], c->r[5]);
    GCALL_ARGS(c, game::F_0606285C, 0x0609AF0Cu, c->r[14], 4u);
    goto done;
b1686:  // once standing: turn to the operand, then command 25
    if (c->r[4] != 16) goto finish;
    GCALL_ARGS(c, game::F_06062810, 0x0609B51Eu, c->r[14], c->r[5]);
    wr8(cmd_at(c), 25);
    goto finish;

    // --- Walking.
b220:  // walk right by the pad; with cast code 0 the camera centre follows and the operand counts
    if (cast_code(c) == 0) {
        wr32(c->r[13] + CENTRE, rd32(c->r[15] + 16));
        wr32(c->r[13] + CENTRE, rd32(c->r[13] + CENTRE) + 0x00800000u);
        if (c->r[5] != 0) {
            wr32(operand_at(c), c->r[5] - 1);
            goto finish;
        }
    }
    if (action(c) == 22) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609AF84u);
        wr32(c->r[14] + act::VX, 0x00018000u);
        wr8(c->r[14] + act::ACTION, 2);
    }
    c->r[0] = act::HELD;
    c->r[3] = 0x80;
    goto half_tail;

b626:  // walk beside slot 8's actor, at most 640.0 at a time; R10 = x, R9 = the depth
    c->r[1] = rd32(rd32(A8) + act::X);
    if (c->r[12] == 0) {
        c->r[10] = c->r[1] - 0x00600000u, c->r[9] = 0;
    } else if (c->r[12] == 1) {
        c->r[10] = c->r[1] - 0x00800000u, c->r[9] = 0x00600000u;
    } else if (c->r[12] == 2) {
        c->r[10] = c->r[1] - 0x00400000u, c->r[9] = 0x00C00000u;
    }  // any other slot walks toward what R10 and R9 hold
    c->r[4] = c->r[10] - rd32(c->r[15] + 16);
    GCALL(c, k0::F_0601BBBC, 0x0609B12Cu);
    if ((int32_t)c->r[0] > 0x02800000) {
        c->r[1] = rd32(c->r[14] + act::X);
        if ((int32_t)c->r[10] >= (int32_t)c->r[1])
            c->r[10] = c->r[1] + 0x02800000u;
        else
            c->r[10] = c->r[1] - 0x02800000u;
    }
    GCALL_ARGS(c, game::F_06062970, 0x0609B16Au, c->r[14], c->r[10], c->r[9]);
    if (c->r[0] != 0) goto finish;
    wr32(operand_at(c), rd32(rd32(A8) + act::X));
    wr8(cmd_at(c), 2);
    goto finish;

b2126:  // walk to the operand, by slot
    if (c->r[12] == 0) {
        c->r[5] -= 0x00A00000u, c->r[6] = 0;
    } else if (c->r[12] == 1) {
        c->r[5] -= 0x00600000u, c->r[6] = 0;
    } else if (c->r[12] == 2) {
        c->r[5] -= 0x00400000u, c->r[6] = 0x00600000u;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, 0x0609B6F8u);
    if (c->r[0] != 0) goto finish;
    c->r[0] = act::X;
    c->r[2] = c->r[13] + 80;
    c->r[3] = rd32(c->r[15] + 0);
    c->r[4] = rd32(A7);
walk_arrived_s7:
    wr32(c->r[2] + c->r[3], rd32(c->r[4] + c->r[0]));
    wr8(cmd_at(c), 2);
    goto finish;

b2200:  // walk beside slot 7's actor
    c->r[1] = rd32(A7);
    c->r[6] = rd32(c->r[1] + act::DEPTH);
    c->r[1] = rd32(c->r[1] + act::X);
    if (c->r[12] == 0)
        c->r[5] = c->r[1] - 0x00A00000u;
    else if (c->r[12] == 1)
        c->r[5] = c->r[1] + 0x00600000u;
    else if (c->r[12] == 2)
        c->r[5] = c->r[1] - 0x00600000u;
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, 0x0609B73Cu);
    if (c->r[0] != 0) goto finish;
    c->r[0] = act::X;
    c->r[2] = c->r[13] + 80;
    c->r[3] = rd32(c->r[15] + 0);
    c->r[4] = rd32(A7);
    goto walk_arrived_s7;

b970:  // start walking toward the operand at 1.25; never finishes by itself
    if (c->r[4] == 2) goto finish;
    GCALL_ARGS(c, game::F_06062810, 0x0609B24Au, c->r[14], c->r[5]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B250u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060627F0, 0x0609B256u);
    wr8(c->r[14] + act::ACTION, 2);
    wr8(c->r[14] + act::MOTION, 1);
    wr32(c->r[14] + act::VX, 0x00014000u);
    goto finish;

b1012:  // keep up with slot 8's actor; never finishes by itself
    if (c->r[4] == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609B276u);
        wr8(c->r[14] + act::ACTION, 1);
    }
    if (c->r[12] == 0)
        wr32(c->r[15] + 8, 0x01000000u);
    else if (c->r[12] == 1)
        wr32(c->r[15] + 8, 0x00C00000u);
    else if (c->r[12] == 2)
        wr32(c->r[15] + 8, 0x00F00000u);
    if ((int32_t)(rd32(rd32(A8) + act::X) - rd32(c->r[14] + act::X)) > (int32_t)rd32(c->r[15] + 8))
        wr32(operand_at(c), 16);
    if (rd32(operand_at(c)) == 0 && action(c) == 2) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_060627F0, 0x0609B2E2u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609B2E8u);
        wr8(c->r[14] + act::ACTION, 1);
    }
    if (rd32(operand_at(c)) != 0) {
        wr32(c->r[14] + act::VX, 0x00014000u);
        if (action(c) == 1) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C5F0, 0x0609B30Au);
            wr8(c->r[14] + act::ACTION, 2);
        }
        wr32(operand_at(c), rd32(operand_at(c)) - 1);
        goto finish;
    }
    GCALL_ARGS(c, game::F_06062810, 0x0609B330u, c->r[14], rd32(rd32(A8) + act::X));
    if (action(c) == 17 && c->r[12] != 0) wr8(c->r[14] + STATE, 1);
    goto finish;

    // --- Jumping.
b1258:  // jump beside slot 8 in 40 frames, then command 25
    GCALL_ARGS(c, game::F_06062876, 0x0609B37Cu, c->r[14], rd32(rd32(A8) + act::X) + 0x00100000u, 0u, 40u);
    wr8(cmd_at(c), 25);
    goto finish;
b1296:  // jump behind slot 8 in 64 frames
    GCALL_ARGS(c, game::F_06062876, 0x0609B39Au, c->r[14], rd32(rd32(A8) + act::X) - 0x00280000u, c->r[6],
               64u);
    goto done;

b1514:  // jumps beside slot 9's actor by slot; command 24 first
    wr8(cmd_at(c), 24);
    c->r[11] = rd32(A9);
    if (c->r[12] == 10) {
        GCALL_ARGS(c, game::F_06062876, 0x0609B4B6u, c->r[14], rd32(c->r[11] + act::X) - 0x00600000u, c->r[6],
                   48u);
        c->r[1] = rd32(rd32(A9) + act::X);
        c->r[2] = c->r[13] + 80;
        c->r[3] = rd32(c->r[15] + 0);
    b1514_operand:
        wr32(c->r[2] + c->r[3], c->r[1]);
        goto finish;
    }
    if (c->r[12] == 11) {
        GCALL_ARGS(c, game::F_06062876, 0x0609B4E8u, c->r[14], rd32(c->r[11] + act::X) - 0x00080000u, c->r[6],
                   64u);
        wr8(cmd_at(c), 25);
        goto finish;
    }
    if (c->r[12] != 12) goto finish;
    c->r[0] = 72;
    c->r[2] = game::F_06062876;
    c->r[3] = 0xFFE00000u;
    c->r[7] = 72;
b1514_jump:
    c->r[4] = c->r[14];
    c->r[5] = rd32(c->r[11] + act::X) + c->r[3];
    GCALL(c, c->r[2], 0x0609B500u);
    wr8(cmd_at(c), 25);
    goto finish;

b2310:  // jump beside slot 7 (frames from the distance), then command 38
    c->r[0] = act::DEPTH;
    c->r[7] = 0;
    c->r[11] = rd32(A7);
b2310_jump:
    c->r[6] = rd32(c->r[11] + c->r[0]);
    c->r[5] = rd32(c->r[11] + act::X) + 0x00100000u;
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062876, 0x0609B79Au);
    wr16(c->r[14] + act::DEPTH_BIAS, 0);
    wr32(operand_at(c), 8);
    wr8(cmd_at(c), 38);
    goto finish;

b2644:  // jump to the far right, then command 46
    GCALL_ARGS(c, game::F_06062876, 0x0609B8D8u, c->r[14], rd32(c->r[15] + 24), c->r[6], 0u);
    wr8(cmd_at(c), 46);
    goto finish;

b2746:  // jumps beside slot 8's actor by slot, then command 2
    c->r[11] = rd32(A8);
    c->r[5] = rd32(c->r[11] + act::X);
    c->r[7] = 0;
    if (c->r[12] == 0) {
        c->r[3] = 0xFF000000u;
    b2746_jump:
        c->r[5] += c->r[3];
        c->r[6] = 0;
        c->r[4] = c->r[14];
        GCALL(c, game::F_06062876, 0x0609B956u);
    } else if (c->r[12] == 1) {
        GCALL_ARGS(c, game::F_06062876, 0x0609B966u, c->r[14], c->r[5] - 0x00C00000u, 0u, 0u);
    } else if (c->r[12] == 2) {
        GCALL_ARGS(c, game::F_06062876, 0x0609B976u, c->r[14], c->r[5] - 0x00800000u, 0x00600000u, 0u);
    }
    wr32(operand_at(c), rd32(rd32(A8) + act::X));
    wr8(cmd_at(c), 2);
    goto finish;

b2986:  // jump to the far right; the operand counts the jump's frames less 9, then command 31
    GCALL_ARGS(c, game::F_06062876, 0x0609BA32u, c->r[14], rd32(c->r[15] + 24), c->r[6], 0u);
    wr32(operand_at(c), c->r[0]);
    wr32(operand_at(c), rd32(operand_at(c)) - 8);
    wr8(cmd_at(c), 31);
    goto finish;

b526:  // drop in from above the screen, then command 11
    wr32(c->r[14] + act::HEIGHT, 0xFE000000u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AD8C, 0x0609B092u);
    wr32(c->r[14] + act::VX, rd32(rd32(c->r[14] + act::PARAMS) + 8));
    wr8(cmd_at(c), 11);
    goto finish;
b562:  // landed: a shake of strength 8 over 64 frames
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR)) goto finish;
    GCALL_ARGS(c, game::F_0606F06C, 0x0609B0BEu, game::SHAKE, 8u, 64u);
    goto done;

    // --- Placement.
b154:  // count down, then stand at the left edge; operand 96, command 5
    c->r[5] -= 1;
    wr32(operand_at(c), c->r[5]);
    if (c->r[5] != 0) goto finish;
    c->r[1] = rd32(EDGE_L);
    if (c->r[12] == 2) c->r[1] -= 0x00400000u;
    wr32(c->r[14] + act::X, c->r[1]);
    wr32(operand_at(c), 96);
    wr8(cmd_at(c), 5);
    goto finish;

b2526:  // put on slot 9's actor, then command 43
    c->r[0] = act::X;
    c->r[4] = rd32(A9);
b2526_copy:
    wr32(c->r[14] + c->r[0], rd32(c->r[4] + c->r[0]));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[4] + act::HEIGHT) - 0x00100000u);
b2526_reset:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B86Cu);
    wr8(c->r[14] + act::ACTION, 100);
    wr16(c->r[14] + act::DEPTH_BIAS, 2);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060627F0, 0x0609B87Cu);
    wr8(c->r[14] + act::MOTION, 0);
    c->r[3] = c->r[13] + 12;
b2526_command:
    wr8(c->r[3] + c->r[12], 43);
    goto finish;

b2598:  // ride on slot 9's actor while it is there
    wr16(c->r[14] + act::FRAME_TIMER, 0);
    c->r[1] = rd32(A9);
    if (c->r[1] != 0) {
        wr32(c->r[14] + act::X, rd32(c->r[1] + act::X));
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[1] + act::HEIGHT) - 0x00100000u);
        goto finish;
    }
    wr16(c->r[14] + act::STATE, REMOVE);
    c->r[2] = GONE;
    c->r[3] = cmd_at(c);
byte_tail:
    wr8(c->r[3], c->r[2]);
    goto finish;

b482:  // once the shake runs: input slot 4 completed, the camera centre behind the actor
    if (c->r[6] != 0) wr8(cmd_at(c), 1);
    if (rd32(game::SHAKE) == 0) goto finish;
    GCALL_ARGS(c, game::F_0606285C, 0x0609B072u, c->r[14], 4u);
    wr32(c->r[13] + CENTRE, rd32(c->r[14] + act::X) - 0x00300000u);
    goto done;

    // --- Leaving the screen.
b592:  // off the left edge: input slot 3 completed, removal
    GCALL_ARGS(c, game::F_0606285C, 0x0609B0CEu, c->r[14], 3u);
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(EDGE_L) - 0x00400000u)) goto finish;
    c->r[0] = REMOVE;
remove_done:
    wr16(c->r[14] + act::STATE, c->r[0]);
    goto done;

b1328:  // walk off the right edge
    if (c->r[4] != 2) {
        wr8(c->r[14] + act::FACING, 0);
        wr8(c->r[14] + act::BOX_MASK, 0xFF);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609B3BAu);
        wr8(c->r[14] + act::ACTION, 2);
    }
    goto right_edge;
b1392:  // walk off the right edge by the pad
    wr8(c->r[14] + act::BOX_MASK, 0xFF);
    wr16(c->r[14] + act::HELD, 0x80);
    if (c->r[4] == 22) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609B3FEu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060627F0, 0x0609B404u);
        wr8(c->r[14] + act::ACTION, 2);
        wr32(c->r[14] + act::VX, 0x00014000u);
    }
right_edge:
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_R) + 0x00500000u)) goto finish;
    wr16(c->r[14] + act::STATE, REMOVE);
    wr8(cmd_at(c), GONE);
    goto finish;

b2668:  // hold the frame; past the right edge + 192.0: removal
    c->r[0] = act::FRAME_TIMER;
    c->r[1] = 0;
    c->r[3] = 0x00C00000u;
b2668_hold:
    wr16(c->r[14] + c->r[0], c->r[1]);
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_R) + c->r[3])) goto finish;
    c->r[0] = REMOVE;
b2668_remove:
    wr16(c->r[14] + act::STATE, c->r[0]);
    wr8(cmd_at(c), GONE);
    goto finish;

b2048:  // count down to removal
    c->r[5] -= 1;
    wr32(operand_at(c), c->r[5]);
    if (c->r[5] != 0) goto finish;
    wr16(c->r[14] + act::STATE, REMOVE);
    wr8(cmd_at(c), GONE);
    goto finish;

b1736:  // wait, then leave to the right
    if (c->r[5] == 0) goto b1736_stand;
    c->r[5] -= 1;
    wr32(operand_at(c), c->r[5]);
    if (c->r[5] != 0) goto finish;
b1736_turn:
    GCALL_ARGS(c, game::F_06062810, 0x0609B55Au, c->r[14], rd32(EDGE_R));
    wr8(c->r[14] + STATE, 1);
b1736_stand:
    if (action(c) != 16) goto finish;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B570u);
    wr8(c->r[14] + act::ACTION, 64);
    wr8(c->r[14] + STATE, 0);
    wr32(c->r[14] + act::VX, 0x00018000u);
    goto done;

b1842:  // face right, then walk off from standing
    if (rd8(c->r[14] + act::FACING) != 0)
        GCALL_ARGS(c, game::F_06062810, 0x0609B5BAu, c->r[14], rd32(EDGE_R));
    c->r[0] = action(c);
b1842_test:
    if (c->r[0] != 1 && c->r[0] != 16) goto finish;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B5CAu);
    wr8(c->r[14] + act::ACTION, 2);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060627F0, 0x0609B5D4u);
    wr32(c->r[14] + act::VX, 0x00018000u);
    goto done;

b1906:  // left of slot 10's actor: action 64, motion mode 3
    if ((int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(rd32(A10) + act::X)) goto finish;
    if (c->r[4] == 64) goto finish;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B606u);
b1906_set:
    wr8(c->r[14] + act::ACTION, 64);
    wr8(c->r[14] + act::MOTION, 3);
    goto done;

    // --- Actions.
b300:  // action 3, motion mode 2 (done at once)
    wr8(cmd_at(c), 1);
    if (c->r[4] == 3) goto finish;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609AFB6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060627F0, 0x0609AFBCu);
    wr8(c->r[14] + STATE, 0);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    goto finish;

b346:  // action 4 played to its end, then action 1
    if (c->r[4] != 4) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609AFDAu);
    b346_stop:
        c->r[4] = c->r[14];
        GCALL(c, game::F_060627F0, 0x0609AFE0u);
        wr8(c->r[14] + act::ACTION, 4);
        goto finish;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EFB8, 0x0609AFF6u);
    if ((c->r[0] & 0xFFu) == 0) goto finish;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B004u);
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + act::MOTION, 1);
    goto done;

b444:  // standing (cast code 0 or slot 8) or idle, motion mode 1
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B036u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060627F0, 0x0609B03Cu);
    c->r[0] = act::ACTION;
b444_action:
    wr8(c->r[14] + c->r[0], 1);
    if (cast_code(c) == 0 || c->r[12] == 8) wr8(c->r[14] + c->r[0], 16);
    wr8(c->r[14] + act::MOTION, 1);
    goto done;

b1716:  // from standing to action 1
    if (c->r[4] != 16) goto finish;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B534u);
    wr8(c->r[14] + act::ACTION, 1);
    goto done;
b2082:  // standing, motion mode 1
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B69Cu);
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, 1);
    goto done;
b2276:  // action 65
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B75Eu);
    wr8(c->r[14] + act::ACTION, 65);
    goto done;
b2296:  // standing, the motion mode kept
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B772u);
    wr8(c->r[14] + act::ACTION, 16);
    goto done;

b2402:  // count down while standing, then action 4 and command 39
    if (c->r[4] != 16) goto finish;
b2402_count:
    c->r[5] = rd32(operand_at(c)) - 1;
    wr32(operand_at(c), c->r[5]);
    if (c->r[5] != 0) goto finish;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B7F8u);
    wr8(c->r[14] + act::ACTION, 4);
    wr8(cmd_at(c), 39);
    goto finish;

b2452:  // once the animation has ended: facing right, action 107 from frame 2, command 40
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EFB8, 0x0609B810u);
b2452_test:
    if ((c->r[0] & 0xFFu) == 0) goto finish;
    wr8(c->r[14] + act::FACING, 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B820u);
    wr8(c->r[14] + act::ACTION, 107);
    wr8(c->r[14] + act::FRAME, 2);
    wr8(cmd_at(c), 40);
    goto finish;

    // --- Animation holds and fields.
b1472:  // action 3 held on frame 2; never finishes by itself
    if (c->r[4] == 3) {
        if (rd32(c->r[15] + 20) == 2) wr16(c->r[14] + act::FRAME_TIMER, 0);
        goto finish;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B44Eu);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + STATE, 0);
    goto finish;

b1958:  // face the camera while the operand counts, then action 53 held on frame 2
    if (c->r[5] != 0) {
        wr32(operand_at(c), c->r[5] - 1);
        if (rd8(c->r[14] + act::FACING) == 0)
            GCALL_ARGS(c, game::F_06062810, 0x0609B63Au, c->r[14], rd32(CAM_X));
    b1958_after:
        if (action(c) != 16) goto finish;
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609B644u);
        wr8(c->r[14] + act::ACTION, 1);
        goto finish;
    }
    if (c->r[4] == 53) {
        if (rd32(c->r[15] + 20) == 2) wr16(c->r[14] + act::FRAME_TIMER, 0);
        goto finish;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B66Cu);
    wr8(c->r[14] + act::ACTION, 53);
    goto finish;

b2502:  // the frame's timer held at 0
    wr16(c->r[14] + act::FRAME_TIMER, 0);
    goto finish;
b1322:  // facing left
    wr8(c->r[14] + act::FACING, 1);
    goto done;
b2584:  // facing right, the frame's timer held at 0
    wr8(c->r[14] + act::FACING, 0);
    c->r[0] = act::FRAME_TIMER;
    c->r[3] = 0;
half_tail:
    wr16(c->r[14] + c->r[0], c->r[3]);
    goto finish;
b2510:  // depth-key bias -2
    wr16(c->r[14] + act::DEPTH_BIAS, 0xFFFEu);
    goto done;

    // --- Message lines, by the speaker's cast code.
b808:
    wr8(cmd_at(c), 1);
    if (cast_code(c) == 3) {
        GCALL_ARGS(c, game::F_06064BAA, 0x0609B1B0u, 3u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B1B8u, 7u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B1BEu, 11u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B1C4u, 14u);
    }
    GCALL(c, game::F_06064C34, 0x0609B1CAu);
    if ((c->r[0] & 0xFFFFu) != 0) goto finish;
    switch (cast_code(c)) {
    case 1:
        GCALL_ARGS(c, game::F_06064B84, 0x0609B1DCu, 1u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B1E2u, 6u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B1E8u, 9u);
        break;
    case 2:
        GCALL_ARGS(c, game::F_06064B84, 0x0609B1F0u, 2u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B1F6u, 6u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B1FCu, 10u);
        break;
    case 4:
        GCALL_ARGS(c, game::F_06064B84, 0x0609B204u, 4u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B20Au, 6u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B210u, 12u);
        break;
    case 5:
        GCALL_ARGS(c, game::F_06064B84, 0x0609B218u, 5u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B21Eu, 8u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609B224u, 13u);
        break;
    default: break;
    }
    GCALL_ARGS(c, game::F_06064B84, 0x0609B22Cu, 14u);
    goto finish;

b2836:
    wr8(cmd_at(c), 1);
    GCALL(c, game::F_06064C34, 0x0609B994u);
    c->t = (c->r[0] & 0xFFFFu) == 0;
b2836_test:
    if (!c->t) goto finish;
    GCALL_ARGS(c, game::F_06064B84, 0x0609B99Eu, 27u);
    c->r[0] = cast_code(c);
    if (c->r[0] == 1) {
        GCALL_ARGS(c, game::F_06064B84, 0x0609B9B4u, 28u);
        goto b2836_last;
    }
b2836_speaker:
    if (c->r[0] >= 2 && c->r[0] <= 5) GCALL_ARGS(c, game::F_06064B84, 0x0609B9C2u, 27u + c->r[0]);
b2836_last:
    GCALL_ARGS(c, game::F_06064B84, 0x0609B9CCu, 33u);
    goto finish;

b2908:
    wr8(cmd_at(c), 1);
    GCALL(c, game::F_06064C34, 0x0609B9DCu);
b2908_test:
    if ((c->r[0] & 0xFFFFu) != 0) goto finish;
    GCALL_ARGS(c, game::F_06064B84, 0x0609B9E6u, 34u);
    c->r[0] = cast_code(c);
    if (c->r[0] < 1 || c->r[0] > 5) goto b2908_last;
    c->r[4] = 34 + c->r[0];
b2908_queue:
    GCALL(c, game::F_06064B84, 0x0609BA16u);
b2908_last:
    GCALL_ARGS(c, game::F_06064B84, 0x0609BA1Eu, 40u);
    goto finish;

done:
    wr8(cmd_at(c), c->r[11]);
finish:
    c->r[0] = rds8(cmd_at(c));
leave:
    c->r[15] += st032::COMMAND_FRAME;
    pop_saves(c, st032::SAVES_0609ADBA);
    RTS(c);
}
