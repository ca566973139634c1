// The per-slot step: one frame of the small script the scene routine gives an actor-table slot. The
// scene record holds the slot's step byte (the script's state) and its per-slot word (the value, mostly
// a target X); states 2 to 19 turn, walk, jump, place, attach objects, grow an effect and queue
// messages, then the step returns the step byte.
//
// Registers while a state runs: R11 = slot, R10 = 4 x slot, R13 = the record, R14 = the actor, R5 = the
// value as read at entry, R7 = 0x00C00000, R8 = 0, R9 = 1, R12 = the message-queue routine. Frame words:
// [R15] the caller's index, [R15+4] the camera X, [R15+8] the actor table.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A12 = k0::STORY_ACTORS + 4 * 12;  // the actor of slot 12
constexpr uint32_t DESC = game::SPAWN_REQUEST;       // the object description record
constexpr uint32_t FAR = 0x02800000u;                // state 15's longest walk per frame

// The bodies the dispatch table selects, by state.
constexpr uint32_t BODIES[18] = {0x0609AD98, 0x0609ADC6, 0x0609ADDE, 0x0609ADF4, 0x0609AE1A, 0x0609AE56,
                                 0x0609AE8C, 0x0609AEF2, 0x0609AF74, 0x0609AFB8, 0x0609B070, 0x0609B124,
                                 0x0609B368, 0x0609B38E, 0x0609B3FC, 0x0609B458, 0x0609B4BE, 0x0609B546};

enum entry_point : uint32_t {
    E_START = 0x0609ACCCu,
    E_DISPATCH = 0x0609AD60u,
    E_FORMATION_B = 0x0609AFD8u,   // 0609AFD8: state 11's targets of slots 17 to 20
    E_FORMATION_AT = 0x0609B03Eu,  // 0609B03E: state 11's arrival
    E_BESIDE_TEST = 0x0609B0E4u,   // 0609B0E4: state 12's test of the walk's class
    E_GROW = 0x0609B138u,          // 0609B138: state 13 from its clamp, R12 = value / 32, R1 = 4
    E_AFTER_1 = 0x0609B480u,       // 0609B480: state 17's path of index 1
    E_AFTER_4 = 0x0609B48Eu,       // 0609B48E: state 17's path of index 4
    E_PLAYER = 0x0609B4C0u,        // 0609B4C0: state 18 at its queue query
    E_PLAYER_TAIL = 0x0609B4F2u,   // 0609B4F2: state 18's second queue test
    E_PLAYER_4 = 0x0609B526u,      // 0609B526: state 18's path of index 4
    E_THREE = 0x0609B552u,         // 0609B552: state 19's choice by index
};

uint32_t step_byte(sh2_ctx *c) {
    return c->r[13] + 12 + c->r[11];
}
uint32_t value_at(sh2_ctx *c) {
    return c->r[13] + 80 + c->r[10];
}

}  // namespace

// 0609ACCC: the per-slot step, R4 = slot, R5 = the scene record, R6 = the caller's index; R0 = the
// slot's step byte after the step, -1 for an empty slot.
// 0609AD60: the dispatch on the displacement at R0 + R1.
// 0609AFD8: state 11's walk targets of slots 17 to 20.
// 0609B03E: state 11's arrival: the value = slot 12's X, state 3.
// 0609B0E4: state 12 from its walk's delay slot: R4 = the actor, then the test of R0.
// 0609B138: state 13 from its clamp of R12 = value / 32 against R1.
// 0609B480: state 17's index-1 messages from message 6.
// 0609B48E: state 17's index-4 messages from message 20.
// 0609B4C0: state 18 from its queue query (state 1 set in its delay slot).
// 0609B4F2: state 18's second queue test.
// 0609B526: state 18's index-4 message 23, then its second queue test.
// 0609B552: state 19's three messages by the caller's index.
SH2_INNER(st052_slot_step, 0x0609ACCCu, 0x0609AD60u, 0x0609AFD8u, 0x0609B03Eu, 0x0609B0E4u, 0x0609B138u,
          0x0609B480u, 0x0609B48Eu, 0x0609B4C0u, 0x0609B4F2u, 0x0609B526u, 0x0609B552u)
void st052_slot_step(sh2_ctx *c, uint32_t e) {
    uint32_t target = 0;
    int32_t v = 0;
    switch (e) {
    case E_START: break;
    case E_DISPATCH: goto dispatch;
    case E_FORMATION_B: goto formation_b;
    case E_FORMATION_AT: goto formation_at;
    case E_BESIDE_TEST: c->r[4] = c->r[14]; goto beside_test;
    case E_GROW: goto grow;
    case E_AFTER_1: c->r[4] = 6; goto after_1;
    case E_AFTER_4: c->r[4] = 20; goto after_4;
    case E_PLAYER: goto player;
    case E_PLAYER_TAIL: goto player_tail;
    case E_PLAYER_4: goto player_4;
    case E_THREE: goto three;
    }
    push_saves(c, st052::SAVES_0609ACCC);
    c->r[11] = c->r[4];
    c->r[10] = 4 * c->r[4];
    c->r[15] -= st052::SLOT_FRAME;
    wr32(c->r[15] + 0, c->r[6]);
    c->r[6] = k0::STORY_ACTORS;
    wr32(c->r[15] + 8, c->r[6]);
    c->r[14] = rd32(c->r[6] + c->r[10]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto leave;
    }
    c->r[13] = c->r[5];
    c->r[7] = 0x00C00000u;
    c->r[8] = 0;
    c->r[9] = 1;
    c->r[12] = game::F_06064B84;
    wr32(c->r[15] + 4, rd32(game::CAMERA + cam::X));
    c->r[4] = step_byte(c);
    c->r[5] = rd32(value_at(c));
    c->r[0] = rds8(c->r[4]);
    c->r[1] = c->r[0] - 2;
    if (c->r[1] >= 18) goto finish;
    c->r[1] *= 2;
    c->r[0] = st052::SLOT_CASES;
dispatch:
    target = st052::SLOT_BASE + (uint32_t)rds16(c->r[0] + c->r[1]);
    {
        int s = -1;
        for (int i = 0; i < 18; ++i)
            if (BODIES[i] == target) s = i + 2;
        switch (s) {
        case 2: goto s2;
        case 3: goto s3;
        case 4: goto s4;
        case 5: goto s5;
        case 6: goto s6;
        case 7: goto s7;
        case 8: goto s8;
        case 9: goto s9;
        case 10: goto s10;
        case 11: goto s11;
        case 12: goto s12;
        case 13: goto s13;
        case 14: goto s14;
        case 15: goto s15;
        case 16: goto s16;
        case 17: goto s17;
        case 18: goto s18;
        case 19: goto s19;
        default: GJUMP(c, target);
        }
    }

    // State 2: the actor out of its lying action.
s2:
    wr8(step_byte(c), 1);
    if (rd8(c->r[14] + act::ACTION) != 1) goto finish;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609ADAEu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060627F0, 0x0609ADB4u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + 285, 0);
    wr8(c->r[14] + act::MOTION, 2);
    goto finish;

    // State 3: turn toward the value once standing.
s3:
    if (rd8(c->r[14] + act::ACTION) != 16) goto finish;
    GCALL_ARGS(c, game::F_06062810, 0x0609ADDAu, c->r[14], c->r[5]);
    wr8(step_byte(c), 1);
    goto finish;

    // State 4: turn toward the value (if any), input-command slot 4 completed.
s4:
    if (c->r[5] != 0) GCALL_ARGS(c, game::F_06062810, 0x0609ADE8u, c->r[14], c->r[5]);
    GCALL_ARGS(c, game::F_0606285C, 0x0609ADF0u, c->r[14], 4u);
    wr8(step_byte(c), 1);
    goto finish;

    // State 5: placed left of the camera; for index 3 the actor of slot 6 too.
s5:
    c->r[2] = rd32(c->r[15] + 4) - 0x02000000u;
    wr32(c->r[14] + act::X, c->r[2]);
    wr8(step_byte(c), 1);
    if (rd32(c->r[15] + 0) == 3 && rd32(k0::STORY_ACTORS + 4 * 6) != 0)
        wr32(rd32(k0::STORY_ACTORS + 4 * 6) + act::X, c->r[2]);
    goto finish;

    // State 6: a jump in, for slots 0 to 2.
s6:
    c->r[0] = rd32(c->r[15] + 4);
    c->r[7] = 0;
    if (c->r[11] == 0) {
        c->r[5] = c->r[0] - 0x00A00000u, c->r[6] = 0;
    } else if (c->r[11] == 1) {
        c->r[5] = c->r[0] - 0x00300000u, c->r[6] = 0;
    } else if (c->r[11] == 2) {
        c->r[5] = c->r[0] - 0x00500000u, c->r[6] = 0x00600000u;
    } else {
        goto s6_done;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062876, 0x0609AE4Cu);
s6_done:
    wr8(step_byte(c), 1);
    goto finish;

    // State 7: hold the pad word, every frame.
s7:
    wr16(c->r[14] + act::HELD, 2);
    goto finish;

    // State 8: an object attached from the description record.
s8:
    if (c->r[5] != 0) {
        wr8(step_byte(c), 1);
        goto finish;
    }
    wr32(DESC + 4, rd32(c->r[14] + act::X));
    wr32(DESC + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(DESC + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t o : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(DESC + o, c->r[8]);
    wr16(DESC + 46, (uint32_t)-100);
    wr8(DESC + 52, 65);
    wr16(DESC + 50, 64);
    wr8(DESC + 54, 33);
    wr8(DESC + 55, 0);
    wr16(DESC + 42, 2 * rd16(c->r[14] + act::SCALE));
    wr32(DESC + 0, c->r[14]);
    wr32(value_at(c), c->r[11] + 16);
    c->r[4] = DESC;
    GCALL(c, game::F_06077FFC, 0x0609AEEEu);
    wr32(c->r[14] + 12, c->r[0]);
    wr8(step_byte(c), 1);
    goto finish;

    // State 9: the attached object replaced by a large object, tried every frame until there is room.
s9:
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609AEFAu);
    GCALL_ARGS(c, k0::F_06009478, 0x0609AF06u, 0xB0u, 0x210u, c->r[0], game::F_0607E040);
    c->r[12] = c->r[0];
    if (c->r[12] == 0) goto finish;
    c->r[4] = rd32(c->r[14] + 12);
    GCALL(c, k0::F_060093FA, 0x0609AF16u);
    wr32(c->r[14] + 12, c->r[12]);
    wr32(c->r[12] + act::X, rd32(c->r[14] + act::X));
    wr32(c->r[12] + act::HEIGHT, 0xFE800000u);
    wr32(c->r[12] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[12] + act::COLOUR, 6256);
    wr8(c->r[12] + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[12] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4);
    wr16(c->r[12] + act::SCALE, rd16(c->r[14] + act::SCALE));
    wr16(c->r[12] + 176, 512);
    wr8(c->r[12] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[12] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr16(c->r[12] + act::MODE_TIMER, 30);
    wr32(c->r[12] + 8, c->r[14]);
    c->r[12] = game::F_06064B84;
    wr32(value_at(c), 0);
    wr8(step_byte(c), 4);
    goto finish;

    // State 10: action 65, facing +X.
s10:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609AF7Au);
    wr8(c->r[14] + act::ACTION, 65);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::FACING, 0);
    wr8(step_byte(c), 1);
    goto finish;

    // State 11: a walk into formation around the actor of slot 12.
s11:
    c->r[3] = rd32(rd32(A12) + act::X);
    switch (c->r[11]) {
    case 13: c->r[5] = c->r[3] + 0x00500000u, c->r[6] = 0x00600000u; break;
    case 14: c->r[5] = c->r[3] - 0x00500000u, c->r[6] = 0x00600000u; break;
    case 15: c->r[5] = c->r[3] + 0x00300000u, c->r[6] = 0; break;
    case 16: c->r[5] = c->r[3] + 0x00300000u, c->r[6] = c->r[7]; break;
    default: goto formation_b;
    }
    goto formation_walk;
formation_b:
    c->r[3] = rd32(rd32(A12) + act::X);
    switch (c->r[11]) {
    case 17: c->r[5] = c->r[3] - 0x00300000u, c->r[6] = 0; break;
    case 18: c->r[5] = c->r[3] - 0x00300000u, c->r[6] = 0x00C00000u; break;
    case 19: c->r[5] = c->r[3] + 0x00A00000u, c->r[6] = 0x00600000u; break;
    case 20: c->r[5] = c->r[3] - 0x00A00000u, c->r[6] = 0x00600000u; break;
    default: break;  // the value as X, the actor table's address as the depth
    }
formation_walk:
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, 0x0609B02Cu);
    if (c->r[0] != 0) goto finish;
formation_at:
    wr32(value_at(c), rd32(rd32(A12) + act::X));
    wr8(step_byte(c), 3);
    goto finish;

    // State 12: a walk beside the actor of slot 12, once standing.
s12:
    if (c->r[5] == 0) {
        if (rd8(c->r[14] + act::ACTION) != 16) goto finish;
        wr32(value_at(c), 1);
    }
    c->r[2] = rd32(A12);
    c->r[3] = rd32(c->r[2] + act::X);
    c->r[6] = rd32(c->r[2] + act::DEPTH);
    switch (c->r[11]) {
    case 0: c->r[5] = c->r[3] - 0x00A00000u; break;
    case 1: c->r[5] = c->r[3] - 0x00600000u; break;
    case 2:
        c->r[5] = c->r[3] - 0x00600000u;
        c->r[6] = c->r[6] == 0x00600000u ? 0 : 0x00600000u;
        break;
    case 3: c->r[5] = c->r[3] + 0x00800000u; break;
    default:
        c->r[5] = c->r[3] + 0x00300000u;
        c->r[6] = c->r[6] == 0x00C00000u ? 0 : 0x00C00000u;
        break;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, 0x0609B0E6u);
beside_test:
    if (c->r[0] != 0) goto finish;
    wr32(value_at(c), rd32(rd32(A12) + act::X));
    wr8(step_byte(c), 3);
    goto finish;

    // State 13: the growing effect around the actor, which ends the actor at 1024.
s13:
    c->r[12] = (uint32_t)((int32_t)c->r[5] / 32);
    c->r[1] = 4;
grow:
    if ((int32_t)c->r[12] >= (int32_t)c->r[1]) c->r[12] = 3;
    if (c->r[5] == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609B148u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060627F0, 0x0609B14Eu);
        wr8(c->r[14] + act::ACTION, 70);
    }
    if ((int32_t)rd32(value_at(c)) >= 768 && rd8(c->r[14] + act::ACTION) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609B170u);
        wr8(c->r[14] + act::ACTION, 0);
    }
    v = (int32_t)rd32(value_at(c));
    if (v < 128) {
        v += 4;
    } else if (v < 384) {
        v += 2;
    } else {
        v += (v - 368) / 8;
        c->r[12] = 0;
    }
    wr32(value_at(c), (uint32_t)v);
    if (v >= 1024) {
        wr16(c->r[14] + act::STATE, 2);
        wr8(step_byte(c), 20);
    }
    GCALL_ARGS(c, game::F_06062AE8, 0x0609B202u, c->r[14], 32u, c->r[12]);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609B20Au);
    GCALL_ARGS(c, k0::F_06009478, 0x0609B216u, 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
    c->r[12] = c->r[0];
    if (c->r[12] == 0) goto finish;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B226u, c->r[12]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B22Eu, c->r[12] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B236u, c->r[12] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B23Eu, c->r[12] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B246u, c->r[12] + 196);
    wr8(c->r[12] + act::KIND, 1);
    wr8(c->r[12] + act::ACTION, 20);
    wr8(c->r[12] + act::MOTION, 0);
    wr16(c->r[12] + act::COLOUR, 5232);
    wr32(c->r[12] + act::X, rd32(c->r[14] + act::X));
    wr32(c->r[12] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[12] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    GCALL_ARGS(c, game::F_0606C612, 0x0609B272u, c->r[12]);
    wr8(c->r[12] + act::FACING, rd8(c->r[14] + act::FACING));
    wr8(c->r[12] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[12] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[12] + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609B28Eu, c->r[14], c->r[12]);
    wr16(c->r[12] + act::SCALE, 384);
    c->r[3] = rd16(c->r[14] + act::DEPTH_BIAS);
    wr16(c->r[12] + act::DEPTH_BIAS, (rd32(0x0601DD68u) & 1) ? c->r[3] - 2 : c->r[3] + 2);
    v = (int32_t)rd32(value_at(c));
    if (v <= 128) {
        wr16(c->r[12] + act::STRETCH_Y, (uint32_t)v);
        wr16(c->r[12] + act::STRETCH_X, (uint32_t)v);
    } else if (v <= 384) {
        wr16(c->r[12] + act::STRETCH_X, (uint32_t)v);
        wr16(c->r[12] + act::STRETCH_Y, 128);
    } else {
        wr16(c->r[12] + act::STRETCH_X, (uint32_t)(768 - v));
        wr16(c->r[12] + act::STRETCH_Y, (uint32_t)(2 * v - 640));
    }
    c->r[12] = game::F_06064B84;
    goto finish;

    // State 14: a pad word once standing.
s14:
    if (rd8(c->r[14] + act::ACTION) != 16) goto finish;
    if (c->r[5] != 0) wr16(c->r[14] + act::HELD, 64);
    wr16(c->r[14] + act::PRESSED, 1);
    wr8(step_byte(c), 1);
    goto finish;

    // State 15: a walk left that the camera follows, at most 0x2800000 ahead per frame.
s15:
    if (c->r[5] == 0) {
        c->r[5] = rd32(game::CAMERA + cam::EDGE_L) - 0x00C00000u;
        wr32(value_at(c), c->r[5]);
    }
    c->r[4] = c->r[5] - rd32(c->r[14] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609B3B8u);
    c->r[5] = rd32(value_at(c));
    c->r[3] = rd32(c->r[14] + act::X);
    if ((int32_t)c->r[0] > (int32_t)FAR)
        c->r[5] = (int32_t)c->r[5] < (int32_t)c->r[3] ? c->r[3] - FAR : c->r[3] + FAR;
    wr32(c->r[13] + 56, c->r[3]);
    c->r[6] = 0;
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, 0x0609B3E6u);
    if (c->r[0] == 0) wr8(step_byte(c), 16);
    goto finish;

    // State 16: the camera on the actor; once standing, turn back toward it.
s16:
    wr32(c->r[13] + 56, rd32(c->r[14] + act::X));
    if (rd8(c->r[14] + act::ACTION) != 16) goto finish;
    wr32(value_at(c), rd32(c->r[13] + 56) - 0x00100000u);
    wr8(step_byte(c), 3);
    goto finish;

    // State 17: the messages after a scene, by the caller's index.
s17:
    wr8(step_byte(c), 1);
    GCALL(c, game::F_06064C34, 0x0609B45Eu);
    if ((c->r[0] & 0xFFFFu) != 0) goto finish;
    switch (rd32(c->r[15] + 0)) {
    case 1: c->r[4] = 6; goto after_1;
    case 2: c->r[4] = 7; break;
    case 3: c->r[4] = 19; break;
    case 4: c->r[4] = 20; goto after_4;
    case 5: c->r[4] = 21; break;
    default: goto after_8;
    }
after_4:
    GCALL(c, c->r[12], 0x0609B498u);
after_8:
    c->r[4] = 8;
    GCALL(c, c->r[12], 0x0609B49Cu);
    c->r[4] = 1;
    GCALL(c, game::F_06062588, 0x0609B4ACu);
    if (c->r[0] != 0) GCALL_ARGS(c, game::F_06064BAA, 0x0609B4BAu, 0u);
    goto finish;
after_1:
    GCALL(c, c->r[12], 0x0609B498u);
    c->r[4] = 8;
    GCALL(c, c->r[12], 0x0609B49Cu);
    c->r[4] = 9;
    GCALL(c, c->r[12], 0x0609B542u);
    goto finish;

    // State 18: the messages of a slot in play, by the caller's index.
s18:
player:
    wr8(step_byte(c), 1);
    GCALL(c, game::F_06064C34, 0x0609B4C4u);
    if ((c->r[0] & 0xFFFFu) != 0) goto finish;
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[11]) < 0) goto finish;
    c->r[4] = 13;
    GCALL(c, c->r[12], 0x0609B4DCu);
    switch (rd32(c->r[15] + 0)) {
    case 1:
        if (c->r[11] == 1) {
            if ((int32_t)rds8(k0::STORY_PARTY + 2) >= 0) GCALL_ARGS(c, game::F_06064BAA, 0x0609B508u, 0u);
        } else if (c->r[11] == 2) {
            if ((int32_t)rds8(k0::STORY_PARTY + 1) >= 0) GCALL_ARGS(c, game::F_06064BAA, 0x0609B51Au, 0u);
        }
        goto player_tail;
    case 2: c->r[4] = 14; break;
    case 3: c->r[4] = 22; break;
    case 4: goto player_4;
    case 5: c->r[4] = 24; break;
    default: goto player_tail;
    }
    goto player_queue;
player_4:
    c->r[4] = 23;
player_queue:
    GCALL(c, c->r[12], 0x0609B530u);
player_tail:
    GCALL(c, game::F_06064C34, 0x0609B536u);
    if ((c->r[0] & 0xFFFFu) != 0) {
        c->r[4] = 15;
        GCALL(c, c->r[12], 0x0609B542u);
    }
    goto finish;

    // State 19: three messages by the caller's index.
s19:
    wr8(step_byte(c), 1);
    GCALL(c, game::F_06064C34, 0x0609B54Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto finish;
three : {
    static const uint32_t MSG[4][4] = {
        {16, 18, 0x0609B570u}, {25, 28, 0x0609B57Cu}, {26, 29, 0x0609B588u}, {27, 30, 0x0609B594u}};
    const uint32_t i = rd32(c->r[15] + 0);
    if (i < 2 || i > 5) goto finish;
    c->r[4] = MSG[i - 2][0];
    GCALL(c, c->r[12], MSG[i - 2][2]);
    c->r[4] = 17;
    GCALL(c, c->r[12], MSG[rd32(c->r[15] + 0) - 2][2] + 4);
    c->r[4] = MSG[rd32(c->r[15] + 0) - 2][1];
    GCALL(c, c->r[12], 0x0609B59Eu);
}
    goto finish;

finish:
    c->r[0] = rds8(step_byte(c));
leave:
    c->r[15] += st052::SLOT_FRAME;
    pop_saves(c, st052::SAVES_0609ACCC);
    RTS(c);
}
