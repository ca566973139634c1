// The scene director's head: the frame, the scene state (record byte +10) that watches the battle and
// starts the stage's events, and the event test that hands the frame to the running event's script.
//
// Scene states: 0 starts the opening (event 1) with the camera at X 1280.0; 1 waits until slot 7's
// actor is down to an eighth of its points and starts event 2; 2 waits for event 8 and frames the cast
// again; 3, 4 and 5 (one code each, set by the end of event 8) keep cast member 1 alive (points
// refilled while its sub-task runs, revived when no player is behind it) and start event 13, 14 or 15
// once slot 8's actor is in action 114; 6 and any other value only run the event test.
//
// Event test: event 8 runs its actor pass here up to the step of cast member 3 and goes on in the
// event-8 script (06099B48); any other event goes on at the event-13 test (0609AEA2). Both end in the
// routine's common return, past the other event blocks.
//
// Slots 7, 8 and cast member 1's are read without a test in the states; an empty one leaves the state
// waiting and writes nothing through it.
#include "guest/st082/dir_frame.h"
#include "runtime/sh2_inner.h"

namespace {

using namespace st082_dir;

enum entry_point : uint32_t {
    E_START = 0x060994E4u,
    E_DISPATCH = 0x060994FEu,
    E_S1_ACTOR = 0x0609956Cu,
    E_S1_ACT = 0x06099594u,
    E_SET6 = 0x06099670u,
    E_S3_REVIVED = 0x06099770u,
    E_S4_WATCH = 0x060997F2u,
    E_S4_STATUS = 0x06099866u,
    E_SET6_RECORD = 0x0609996Cu,
    E_S5_REVIVE = 0x06099A48u,
    E_STORE = 0x06099AF0u,
};

// The return points of one watch state's calls.
struct watch_rets {
    uint32_t suppress, reset, subtask, reset8, clear, framer;
};
constexpr watch_rets WATCH[3] = {
    {0x06099686u, 0x06099740u, 0x06099766u, 0x060997A0u, 0x060997C4u, 0x060997CEu},  // state 3
    {0x060997EEu, 0x060998B8u, 0x060998E0u, 0x0609991Cu, 0x06099940u, 0x0609994Au},  // state 4
    {0x06099980u, 0x06099A5Cu, 0x06099A80u, 0x06099AA4u, 0x06099AC8u, 0x06099AD2u},  // state 5
};

// An eighth of a signed halfword, rounded toward zero.
uint32_t eighth(uint32_t v) {
    return (uint32_t)((int32_t)sx16(v) / 8);
}

// The cast framed for the next event: the record's commands and list cleared, the camera on the
// flagged actors.
#define FRAME_CAST(c, ret1, ret2)                                                                            \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_060621BC, (ret1), record(c));                                                \
        GCALL_ARGS((c), game::F_0606261A, (ret2), record(c));                                                \
    } while (0)

}  // namespace

// 060994E4: the scene director, R4 = the event_script_record: pushes R10, R9, R8 and PR, 152 bytes of
// locals, the record at R15 + 148; scene state 0 here, any other state through 060994FE.
// 060994FE: the dispatch on the scene state R0 (1 to 5; anything else only the event test).
// 0609956C: state 1 past its suppression test: slot 7's points test.
// 06099594: state 1's start of event 2, the slot-7 actor at R15 + 144.
// 06099670: the new scene state 6 stored, then the event test.
// 06099770: state 3's revival end, R0 = the display task table, R2 = cast member 1's slot: its display
// task's state 2, then slot 8's test.
// 060997F2: state 4 past its suppression test.
// 06099866: state 4's revival test, R1 = the player status bytes, R3 = cast member 1's slot word, the
// member's actor at R15 + 144.
// 0609996C: the new scene state 6, R0 = 148 (the record's frame offset).
// 06099A48: the rest of state 5's revival, R0 = 144 (the actor's frame offset), R1 = -1.
// 06099AF0: R0 = the new scene state, R2 = the record: stored, then the event test.
SH2_INNER(st082_director, 0x060994E4u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x06099770u,
          0x060997F2u, 0x06099866u, 0x0609996Cu, 0x06099A48u, 0x06099AF0u)
void st082_director(sh2_ctx *c, uint32_t e) {
    uint32_t n = 3;  // the watch state being run (3, 4 or 5)
    switch (e) {
    case E_START: break;
    case E_DISPATCH: goto dispatch;
    case E_S1_ACTOR: goto s1_actor;
    case E_S1_ACT: goto s1_act;
    case E_SET6: goto set6;
    case E_S3_REVIVED: goto revived;
    case E_S4_WATCH: n = 4; goto watch_on;
    case E_S4_STATUS: n = 4; goto status;
    case E_SET6_RECORD: goto set6_record;
    case E_S5_REVIVE: n = 5; goto revive_rest;
    case E_STORE: goto store;
    }
    push_saves(c, st082::SAVES_060994E4);
    c->r[15] -= LOCALS;
    set_frame(c, F_RECORD, c->r[4]);
    c->r[0] = rds8(c->r[4] + SCENE);
    if (c->r[0] != 0) goto dispatch;

    // State 0: the opening, the camera at once at X 1280.0 with half-width 0.
    wr8(EVENT, 1);
    FRAME_CAST(c, 0x06099526u, 0x06099530u);
    set_field(c, TARGET, 0x05000000u);
    set_field(c, HALF_TARGET, 0);
    GCALL_ARGS(c, game::F_060626F0, 0x06099548u, record(c));
    c->r[2] = record(c);
    c->r[0] = 1;
    goto store;

dispatch:
    switch ((int32_t)c->r[0]) {
    case 1: goto state1;
    case 2: goto state2;
    case 3: n = 3; goto watch;
    case 4: n = 4; goto watch;
    case 5: n = 5; goto watch;
    default: goto event_test;
    }

    // State 1: slot 7's actor at or below an eighth of its maximum points (signed halfwords): its
    // points set to that eighth, event 2 with the timer at 112.
state1:
    GCALL(c, game::F_06062568, 0x06099568u);
    if (c->r[0] != 0) goto event_test;
s1_actor:
    c->r[3] = rd32(SLOT7);
    set_frame(c, F_ACTOR, c->r[3]);
    if (c->r[3] == 0) goto event_test;
    c->r[2] = eighth(rd16(c->r[3] + act::POINTS_MAX));
    if ((int32_t)sx16(rd16(c->r[3] + act::POINTS)) > (int32_t)c->r[2]) goto event_test;
s1_act:
    c->r[3] = frame(c, F_ACTOR);
    wr16(c->r[3] + act::POINTS, eighth(rd16(c->r[3] + act::POINTS_MAX)));
    wr8(EVENT, 2);
    FRAME_CAST(c, 0x060995AEu, 0x060995B8u);
    set_field(c, TIMER, 112);
    c->r[2] = record(c);
    c->r[0] = 2;
    goto store;

    // State 2: once event 8 runs, the cast framed again with the actor list and the target half-width
    // kept, the overlay flag cleared and the window applied at once.
state2:
    if ((int32_t)rds8(EVENT) != 8) goto event_test;
    set_frame(c, F_SLOT0, field(c, HALF_TARGET));
    set_frame(c, F_SLOT8, field(c, LIST));
    set_frame(c, F_SLOT7, field(c, LIST + 4));
    FRAME_CAST(c, 0x0609961Eu, 0x06099628u);
    set_field(c, LIST, frame(c, F_SLOT8));
    set_field(c, LIST + 4, frame(c, F_SLOT7));
    set_field(c, OVERLAY, 0);
    set_field(c, HALF_TARGET, frame(c, F_SLOT0));
    GCALL_ARGS(c, game::F_060626F0, 0x06099660u, record(c));
set6:
    c->r[2] = record(c);
    c->r[0] = 6;
    goto store;

    // States 3, 4 and 5: cast member 1 kept alive, then slot 8's actor watched for action 114.
watch:
    GCALL(c, game::F_06062568, WATCH[n - 3].suppress);
    if (c->r[0] != 0) goto event_test;
watch_on:
    c->r[2] = rd32(CAST1);
    c->r[3] = actor_in(c->r[2]);
    set_frame(c, F_ACTOR, c->r[3]);
    if (rd32(k0::STORY_SUBTASKS + 4 * c->r[2]) != 0) {
        // Its sub-task runs: the points refilled.
        if (c->r[3] != 0) wr16(c->r[3] + act::POINTS, rd16(c->r[3] + act::POINTS_MAX));
        goto slot8;
    }
    c->r[1] = k0::STORY_PARTY;
    c->r[3] = CAST1;
status:
    // No player behind the slot: revived with every pair of points full, back in play through the
    // stage's sub-task 2, its display task restarted.
    if ((int32_t)rds8(c->r[1] + rd32(c->r[3])) >= 0) goto slot8;
    c->r[3] = frame(c, F_ACTOR);
    if (c->r[3] == 0) goto slot8;
    wr16(c->r[3] + act::COLOUR, rd16(c->r[3] + act::BASE_COLOUR));
    wr16(c->r[3] + act::POINTS, rd16(c->r[3] + act::POINTS_MAX));
    wr16(c->r[3] + act::GAUGE, rd16(c->r[3] + act::GAUGE_MAX));
    wr16(c->r[3] + act::STUN, rd16(c->r[3] + act::STUN_MAX));
    wr8(c->r[3] + act::CAMERA_MARK, 0);
    wr8(c->r[3] + act::BOUNDS_OFF, 1);
    c->r[0] = F_ACTOR;
    c->r[1] = 0xFFFFFFFFu;
revive_rest:
    c->r[3] = rd32(c->r[15] + c->r[0]);
    wr8(c->r[3] + act::BOX_MASK, c->r[1]);
    wr8(c->r[3] + act::PAD, c->r[1]);
    GCALL_ARGS(c, game::F_0606C5F0, WATCH[n - 3].reset, c->r[3]);
    c->r[3] = frame(c, F_ACTOR);
    wr8(c->r[3] + act::ACTION, 105);
    wr8(c->r[3] + act::MOTION, 9);
    GCALL_ARGS(c, game::F_06061C5E, WATCH[n - 3].subtask, c->r[3], 2u);
    c->r[0] = k0::STORY_PANEL_TABLE;
    c->r[2] = rd32(CAST1);
revived:
    c->r[3] = rd32(c->r[0] + 4 * c->r[2]);
    if (c->r[3] != 0) wr16(c->r[3] + tsk::STATE, 2);

    // Slot 8's actor in action 114: set back to action 101 with points -1, event 13, 14 or 15.
slot8:
    c->r[3] = rd32(SLOT8);
    set_frame(c, F_ACTOR, c->r[3]);
    if (c->r[3] == 0 || (int32_t)rds8(c->r[3] + act::ACTION) != 114) goto event_test;
    GCALL_ARGS(c, game::F_0606C5F0, WATCH[n - 3].reset8, c->r[3]);
    c->r[3] = frame(c, F_ACTOR);
    wr8(c->r[3] + act::ACTION, 101);
    wr16(c->r[3] + act::POINTS, 0xFFFFu);
    wr8(c->r[3] + act::MOTION, 1);
    wr8(EVENT, 10 + n);
    FRAME_CAST(c, WATCH[n - 3].clear, WATCH[n - 3].framer);
    if (n != 5) set_field(c, TIMER, 112);
    if (n != 4) goto set6;
    c->r[0] = F_RECORD;
set6_record:
    c->r[2] = rd32(c->r[15] + c->r[0]);
    c->r[0] = 6;

    // The new state R0 into the record R2.
store:
    wr8(c->r[2] + SCENE, c->r[0]);

    // The event test: event 8's actor pass up to cast member 3, or the other events' tests.
event_test:
    c->r[0] = rds8(EVENT);
    if (c->r[0] != 8) GJUMP(c, st082::F_0609AEA2);
    DIR_STEP(c, 0u, 0u, 0x06099B10u);
    set_frame(c, f_role(0), c->r[0]);
    DIR_STEP(c, cast_slot(1), 1u, 0x06099B22u);
    set_frame(c, f_role(1), c->r[0]);
    DIR_STEP(c, cast_slot(2), 2u, 0x06099B36u);
    set_frame(c, f_role(2), c->r[0]);
    DIR_STEP(c, cast_slot(3), 3u, st082::F_06099B48);
    GJUMP(c, st082::F_06099B48);
}

#undef FRAME_CAST
