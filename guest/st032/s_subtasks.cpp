// The stage's two computer-control sub-task handlers, each run once a frame on a control record: while
// the actor fights they let GAME.BIN's control steps and an input routine of the stage write its pad
// words; once its hit points are down to a quarter, the first runs the escape (a shrinking flight, the
// actor replaced by one of kind 34, a walk toward X 1792.0, then hops after the actor of slot 8) and
// the second the yield (held in action 5, then action 9, or action 101 when caught in action 114).
//
// Registers: R13 = the record, R14 = the actor, R12 = 0, R10 = 1; the escape's handler also keeps
// R11 = the absolute-value routine and, in its last state, R9 = the slot-8 actor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STATE = 2, TARGET = 12, NEAREST = 16, TIMER = 24;  // control_record fields
constexpr uint32_t MARK = act::BOX_MASK;
constexpr uint32_t SLOT8 = k0::STORY_ACTORS + 4 * 8;

enum escape_point : uint32_t {
    X_START = 0x0609BA6Au,
    X_END_TESTS = 0x0609BA80u,
    X_DISPATCH = 0x0609BADCu,
    X_STATE1 = 0x0609BB1Cu,
    X_WEAK = 0x0609BB5Au,
    X_AFTER_RESET = 0x0609BB8Au,
    X_ESCAPE_END = 0x0609BBBAu,
    X_FAST_DEPTH = 0x0609BC2Cu,
    X_TIMER = 0x0609BC5Cu,
    X_SPAWN = 0x0609BC8Eu,
    X_STATE3 = 0x0609BCF2u,
    X_JUMP = 0x0609BD24u,
    X_NO_SLOT8 = 0x0609BD7Cu,
    X_OWN_FLOOR = 0x0609BDB4u,
};

}  // namespace

// 0609BA6A: the escape's handler, R4 = the control record.
// 0609BA80: its end tests, the pause test and the pad words' clear.
// 0609BADC: its state dispatch.
// 0609BB1C: state 1, fighting.
// 0609BB5A: after the stage's input routine: the weakness test and the escape's start.
// 0609BB8A: the delay slot of the escape start's reset: the rest without the call.
// 0609BBBA: the escape start's timer and state.
// 0609BC2C: the flight with a depth speed of 5.0 or more.
// 0609BC5C: the flight's timer and the replacement up to the spawn.
// 0609BC8E: the replacement's spawn with R4..R7 set.
// 0609BCF2: state 3, the walk-off.
// 0609BD24: the walk-off's jump from the motion mode on, and its timer.
// 0609BD7C: state 4 with slot 8 empty.
// 0609BDB4: state 4 with the actor's own height as its floor, then the hop.
SH2_INNER(st032_escape, 0x0609BA6Au, 0x0609BA80u, 0x0609BADCu, 0x0609BB1Cu, 0x0609BB5Au, 0x0609BB8Au,
          0x0609BBBAu, 0x0609BC2Cu, 0x0609BC5Cu, 0x0609BC8Eu, 0x0609BCF2u, 0x0609BD24u, 0x0609BD7Cu,
          0x0609BDB4u)
void st032_escape(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case X_START: break;
    case X_END_TESTS: goto end_tests;
    case X_DISPATCH: goto dispatch;
    case X_STATE1: goto state1;
    case X_WEAK: goto weak;
    case X_AFTER_RESET: c->r[4] = c->r[14]; goto after_reset;
    case X_ESCAPE_END: goto escape_end;
    case X_FAST_DEPTH: goto fast_depth;
    case X_TIMER: goto flight_timer;
    case X_SPAWN: goto spawn;
    case X_STATE3: goto state3;
    case X_JUMP: goto jump;
    case X_NO_SLOT8: goto no_slot8;
    case X_OWN_FLOOR: goto own_floor;
    }
    push_saves(c, st032::SAVES_0609BA6A);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + 8);
    c->r[12] = 0;
    c->r[10] = 1;
    c->r[11] = k0::F_0601BBBC;
    if (rds16(c->r[14] + 0) == 0) goto free_record;
end_tests:
    if (rd16(c->r[14] + act::STATE) >= 2) goto free_record;
    if (rd8(k0::STORY_PAUSE) != 0) goto leave;
    wr16(c->r[14] + act::CHANGED, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::HELD, c->r[12]);
dispatch:
    switch (rd16(c->r[13] + STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) goto leave;
        wr16(c->r[13] + STATE, c->r[10]);
        goto state1;
    case 1: goto state1;
    case 2: goto state2;
    case 3: goto state3;
    case 4: goto state4;
    default: goto leave;
    }

state1:  // fighting: the target, the approach and the stage's input routine, then the weakness test
    if (rds8(k0::STORY_EVENT) != 0) goto leave;
    if ((int32_t)rds16(c->r[13] + TIMER) <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609BB2Cu, c->r[14]);
        wr32(c->r[13] + TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x0609BB34u);
        wr16(c->r[13] + TIMER, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + TIMER, rds16(c->r[13] + TIMER) - 1);
    }
    if (rd32(c->r[13] + TARGET) != 0) GCALL_ARGS(c, game::F_0606C8B4, 0x0609BB46u, c->r[13]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609BB4Eu, c->r[14]);
    wr32(c->r[13] + NEAREST, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, st032::F_060A4398, 0x0609BB5Au, c->r[13]);
weak:
    if ((int32_t)rds16(c->r[14] + act::POINTS) > (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 4) goto leave;
    wr8(c->r[14] + MARK, c->r[12]);
    wr8(c->r[14] + 260, c->r[12]);
    wr8(c->r[14] + 279, c->r[12]);
    GCALL_ARGS(c, game::F_060627F0, 0x0609BB84u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BB8Cu, c->r[14]);
after_reset:
    wr8(c->r[14] + act::ACTION, 27);
    wr8(c->r[14] + act::MOTION, c->r[12]);
    wr8(c->r[14] + act::REACTION, c->r[12]);
    wr32(c->r[14] + act::VX, c->r[12]);
    wr32(c->r[14] + act::VDEPTH, c->r[12]);
    wr32(c->r[14] + act::VHEIGHT, 0xFFF80000u);
    wr32(c->r[14] + act::AHEIGHT, 0x3000);
    wr32(c->r[14] + act::AX, 0x4000);
    wr32(c->r[14] + act::MOTION_WORD, 0x2000);
escape_end:
    wr16(c->r[13] + TIMER, 192);
    wr16(c->r[13] + STATE, 2);
    goto leave;

state2:  // the flight: the speeds swing, the actor shrinks; after 192 frames its replacement
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) + rd32(c->r[14] + act::MOTION_WORD));
    GCALL_ARGS(c, c->r[11], 0x0609BBECu, rd32(c->r[14] + act::VX));
    if ((int32_t)c->r[0] >= 0x80000) wr32(c->r[14] + act::AX, 0u - rd32(c->r[14] + act::AX));
    GCALL_ARGS(c, c->r[11], 0x0609BC02u, rd32(c->r[14] + act::VDEPTH));
    if ((int32_t)c->r[0] < 0x50000) goto flight_rest;
fast_depth:
    wr32(c->r[14] + act::MOTION_WORD, 0u - rd32(c->r[14] + act::MOTION_WORD));
flight_rest:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[14] + act::FLOOR)) {
        GCALL_ARGS(c, c->r[11], 0x0609BC40u, rd32(c->r[14] + act::VHEIGHT));
        wr32(c->r[14] + act::VHEIGHT, 0u - c->r[0]);
    }
    wr16(c->r[14] + act::SCALE, rd16(c->r[14] + act::SCALE) - 2);
flight_timer:
    wr16(c->r[13] + TIMER, rd16(c->r[13] + TIMER) - 1);
    if (rd16(c->r[13] + TIMER) != 0) goto leave;
    wr16(c->r[14] + 24, c->r[12]);
    GCALL_ARGS(c, k0::F_0600F0A8, 0x0609BC70u, c->r[14] + 16);
    wr8(game::SPAWN + 1, c->r[12]);
    wr16(game::SPAWN + 8, c->r[12]);
    wr8(game::SPAWN + 6, c->r[10]);
    c->r[4] = 34;
    c->r[5] = rd8(c->r[14] + act::SLOT);
    c->r[6] = rd32(c->r[14] + act::X);
    c->r[7] = rd32(c->r[14] + act::DEPTH);
spawn:
    GCALL(c, game::F_060620F6, 0x0609BC92u);
    if (c->r[0] == 0) {
        // No room for the replacement: the control ends and the old actor stays.
        c->r[4] = c->r[13];
        pop_saves(c, st032::SAVES_0609BA6A);
        GJUMP(c, k0::F_060093FA);
    }
    wr32(c->r[13] + 8, c->r[0]);
    wr32(c->r[0] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr8(c->r[0] + MARK, 0xFF);
    GCALL_ARGS(c, k0::F_060093FA, 0x0609BCB4u, c->r[14]);
    wr16(c->r[13] + TIMER, 0x300);
    wr16(c->r[13] + STATE, 3);
    goto leave;

state3:  // the walk-off: hit points at least a sixteenth, a jump toward X 1792.0 from standing
    if ((int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 16)
        wr16(c->r[14] + act::POINTS, (uint32_t)((int32_t)rds16(c->r[14] + act::POINTS_MAX) / 16));
    if (rd8(c->r[14] + act::ACTION) != 16) goto walk_timer;
    GCALL_ARGS(c, game::F_06062810, 0x0609BD0Eu, c->r[14], 0x07000000u);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BD14u, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, 0x0609BD1Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 27);
jump:
    wr8(c->r[14] + act::MOTION, 18);
    wr8(c->r[14] + act::CROUCH, c->r[12]);
    wr32(c->r[14] + act::VX, 0x20000);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFA0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x4000);
    if (rd32(c->r[14] + act::DEPTH) != 0x00600000u) {
        c->r[1] = 0x00600000u - rd32(c->r[14] + act::DEPTH);
        c->r[0] = 40;
        GCALL(c, k0::F_0601B6A0, 0x0609BD58u);
        wr32(c->r[14] + act::VDEPTH, c->r[0]);
    }
    wr32(c->r[14] + act::MOTION_WORD, 0x00600000u);
walk_timer:
    wr16(c->r[13] + TIMER, rd16(c->r[13] + TIMER) - 1);
    if (rd16(c->r[13] + TIMER) == 0) {
        wr8(c->r[14] + MARK, c->r[12]);
        wr16(c->r[13] + STATE, 4);
    }
    goto leave;

state4:  // hopping after the actor of slot 8; once it has gone, the actor ends
    c->r[9] = rd32(SLOT8);
    if (c->r[9] == 0) {
    no_slot8:
        if (rd16(c->r[13] + TIMER) != 0) wr16(c->r[14] + act::STATE, 2);
        goto leave;
    }
    wr16(c->r[13] + TIMER, c->r[10]);
    GCALL_ARGS(c, c->r[11], 0x0609BD96u, rd32(c->r[14] + act::X) - rd32(c->r[9] + act::X));
    if ((int32_t)c->r[0] >= 0x80000) {
        wr32(c->r[14] + act::FLOOR, 0);
    } else {
        c->r[1] = (uint32_t)((int32_t)(0u - rd32(rd32(c->r[9] + act::PARAMS) + 28)) / 2);
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) <= (int32_t)c->r[1]) {
            wr32(c->r[14] + act::FLOOR, c->r[1]);
        } else {
        own_floor:
            wr32(c->r[14] + act::FLOOR, rd32(c->r[14] + act::HEIGHT));
        }
    }
    if (rd8(c->r[14] + act::ACTION) != 16) goto leave;
    GCALL_ARGS(c, game::F_06062810, 0x0609BDD6u, c->r[14], rd32(c->r[9] + act::X));
    GCALL_ARGS(c, game::F_0606AB8A, 0x0609BDDCu, c->r[14]);
    wr32(c->r[14] + act::VX, 0x1C000);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFA0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x6000);
    goto leave;

free_record:
    c->r[4] = c->r[13];
    pop_saves(c, st032::SAVES_0609BA6A);
    GJUMP(c, k0::F_060093FA);
leave:
    pop_saves(c, st032::SAVES_0609BA6A);
    RTS(c);
}

// 0609BE40: the yield's handler, R4 = the control record.
SH2_ENTRY void st032_0609BE40(sh2_ctx *c) {
    push_saves(c, st032::SAVES_0609BE40);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + 8);
    c->r[12] = 0;
    c->r[10] = 1;
    if (rds16(c->r[14] + 0) == 0 || rd16(c->r[14] + act::STATE) >= 2) {
        c->r[4] = c->r[13];
        pop_saves(c, st032::SAVES_0609BE40);
        GJUMP(c, k0::F_060093FA);
    }
    if (rd8(k0::STORY_PAUSE) != 0) goto leave;
    wr16(c->r[14] + act::CHANGED, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::HELD, c->r[12]);
    switch (rd16(c->r[13] + STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) goto leave;
        wr16(c->r[13] + STATE, c->r[10]);
        goto state1;
    case 1: goto state1;
    case 2: goto state2;
    default: goto leave;
    }

state1:
    if (rds8(k0::STORY_EVENT) != 0) goto leave;
    if ((int32_t)rds16(c->r[13] + TIMER) <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609BEA2u, c->r[14]);
        wr32(c->r[13] + TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x0609BEAAu);
        wr16(c->r[13] + TIMER, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + TIMER, rds16(c->r[13] + TIMER) - 1);
    }
    if (rd32(c->r[13] + TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609BEBCu, c->r[13]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609BEC4u, c->r[14]);
    wr32(c->r[13] + NEAREST, c->r[0]);
    if (c->r[0] != 0) {
        GCALL_ARGS(c, st032::F_060A0124, 0x0609BED0u, c->r[13]);
        GCALL_ARGS(c, game::F_0606CBF8, 0x0609BED8u, c->r[13]);
    }
    c->r[1] = (uint32_t)((int32_t)rds16(c->r[14] + act::POINTS_MAX) / 4);
    if ((int32_t)rds16(c->r[14] + act::POINTS) > (int32_t)c->r[1]) goto leave;
    wr16(c->r[14] + act::POINTS, c->r[1]);
    wr8(c->r[14] + MARK, 0xFF);
    wr8(c->r[14] + 286, c->r[12]);
    wr16(c->r[13] + TIMER, 512);
    wr16(c->r[13] + STATE, 2);
    goto leave;

state2:
    if (rd8(c->r[14] + act::ACTION) == 16) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BF16u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 5);
    }
    if (rd8(c->r[14] + act::ACTION) == 114) {
        wr16(c->r[14] + act::POINTS, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BF30u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 101);
        wr8(c->r[14] + act::MOTION, c->r[10]);
        wr8(c->r[14] + MARK, c->r[12]);
        if (rd32(c->r[14] + act::HITTER) != 0) {
            c->r[1] = rd32(c->r[14] + act::HITTER);
            wr16(c->r[1] + act::SCORE, rds16(c->r[1] + act::SCORE) - 20);
        }
        wr16(c->r[13] + TIMER, c->r[10]);
        wr16(c->r[13] + STATE, 3);
    }
    wr16(c->r[13] + TIMER, rds16(c->r[13] + TIMER) - 1);
    if ((int32_t)rds16(c->r[13] + TIMER) <= 0) {
        wr8(c->r[14] + MARK, c->r[12]);
        if (rd8(c->r[14] + act::ACTION) == 5) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            GCALL_ARGS(c, game::F_0606C5F0, 0x0609BF8Au, c->r[14]);
            wr8(c->r[14] + act::ACTION, 9);
            wr16(c->r[13] + STATE, 3);
        }
    }
leave:
    pop_saves(c, st032::SAVES_0609BE40);
    RTS(c);
}
