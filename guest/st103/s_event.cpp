// The stage's event routine 060994F4, which GAME.BIN's story task calls once per frame with R4 = its
// event record: the state heads (record byte +10) that watch the fight and start the scenes by writing
// the scene number into the event flag byte, then the common body: in scene 8 the twelve actors' script
// steps and one step of the scene (record byte +11) through the image's step table; any other scene goes
// down the scene chain. The steps, the frame's common end and the chain run as the image holds them
// until they are translated.
//
// Frame: R11, R10, R9, R8 and PR pushed, then 156 bytes: +152 the event record, +148 the actor or task
// at hand, +120 to +72 the script steps' results (+120, +92 and +96 also the temporaries of state 3).
//
// The actor-table entries the heads read (slot 8 in state 1; the first fixed actor, its companion task
// and slot 7 in states 4 to 6) are used only when they hold an actor: a condition on an empty entry
// waits, and the upkeep of an empty first fixed actor is left out.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/event_frame.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace st103_ev;

constexpr uint32_t F_SAVED_HALF = 120, F_SAVED_LIST0 = 92, F_SAVED_LIST1 = 96;  // state 3
constexpr uint32_t SCRIPT_STEPS = 12;
constexpr uint32_t TASK_FLAGS = 128;  // the companion display task's flag halfword
constexpr uint32_t STEPS = 31;        // the scene-8 step table's entries

enum entry_point : uint32_t {
    E_START = 0x060994F4u,
    E_DISPATCH = 0x060994FEu,
    E_OPENING_END = 0x0609956Cu,
    E_WEAKENED = 0x06099594u,
    E_REFRAME = 0x06099670u,
    E_W4_REVIVE = 0x06099770u,
    E_W4_SLOT7 = 0x060997F2u,
    E_W5_STORE = 0x06099866u,
    E_W5_TASK = 0x0609996Cu,
    E_W6_TASK = 0x06099AF0u,
    E_W6_FRAME = 0x06099B48u,
    E_STEP25_SLOT = 0x0609AC66u,
    E_STEP28_MESSAGE = 0x0609AD60u,
    E_ADVANCE = 0x0609AE32u,
    E_FRAME_END = 0x0609AEF2u,
};

// The watches of states 4 to 6: the return points of their calls and the scene each starts.
struct watch {
    uint32_t allowed, reset_a, spawn, reset_b, clear, frame;
    uint32_t scene;
};
constexpr watch WATCH[3] = {
    {0x060996E4u, 0x060997B4u, 0x060997D2u, 0x06099806u, 0x06099834u, 0x0609983Eu, 13},
    {0x06099854u, 0x06099940u, 0x0609995Eu, 0x06099992u, 0x060999C0u, 0x060999CAu, 14},
    {0x060999E0u, 0x06099ACCu, 0x06099AEAu, 0x06099B1Au, 0x06099B48u, 0x06099B52u, 15},
};

// The twelve script steps of scene 8.
constexpr script_step SCRIPT[SCRIPT_STEPS] = {
    {0, false, 0, 120, 0x06099B74u},   {0, true, 1, 116, 0x06099B88u},    {1, true, 2, 112, 0x06099B9Cu},
    {2, true, 3, 108, 0x06099BB0u},    {3, true, 4, 104, 0x06099C16u},    {4, true, 5, 100, 0x06099C2Au},
    {8, false, 255, 96, 0x06099C3Cu},  {7, false, 255, 92, 0x06099C4Eu},  {12, false, 255, 84, 0x06099C60u},
    {11, false, 255, 80, 0x06099C72u}, {10, false, 255, 76, 0x06099C84u}, {9, false, 255, 72, 0x06099C96u},
};

}  // namespace

// 060994F4: the routine, R4 = the event record: pushes R11 to R8 and PR, then the dispatch.
// 060994FE: the frame, the state heads and the common body.
// 0609956C: the opening's second half: the camera window applied, the counter cleared, state 1.
// 06099594: state 1 with the update allowed: slot 8's actor down to an eighth of its points starts
// scene 2.
// 06099670: state 3 once scene 8 runs: the camera window rebuilt around the kept list and half-width.
// 06099770: state 4's revival from the gauge's copy (R0 = 246, R1 = the maximum, R2 = the actor).
// 060997F2: state 4's test of slot 7's actor, R0 = its action byte.
// 06099866: state 5 past its update test, at the store of the first fixed actor (R0 = the actor table,
// R3 = the fixed slots' address): the actor is loaded again from them (a read, which changes nothing),
// then stored and the watch goes on.
// 0609996C: state 5's revival from the companion task's state word (R2 = the task).
// 06099AF0: state 6's revival from the companion task's load (R0 = the task table, R2 = the slot).
// 06099B48: state 6 after its reset of the script tables: the camera framed, state 7, the common body.
// 0609AC66: the delay slot of scene 8's step 25's last message call (R4 = 37), then step 26 stored.
// 0609AD60: scene 8's step 28 for the outcome 30: message 25 and the rest of the step.
SH2_INNER(st103_event, 0x060994F4u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x06099770u,
          0x060997F2u, 0x06099866u, 0x0609996Cu, 0x06099AF0u, 0x06099B48u, 0x0609AC66u, 0x0609AD60u)
void st103_event(sh2_ctx *c, uint32_t e) {
    uint32_t rec = 0, a = 0, s = 0, n = 0;
    const watch *w = nullptr;
    int16_t d = 0;
    switch (e) {
    case E_START: break;
    case E_DISPATCH: goto dispatch;
    case E_OPENING_END: goto opening_end;
    case E_WEAKENED: goto weakened;
    case E_REFRAME: goto reframe;
    case E_W4_REVIVE: w = &WATCH[0]; goto revive_gauge;
    case E_W4_SLOT7: w = &WATCH[0]; goto slot7_action;
    case E_W5_STORE: w = &WATCH[1]; goto watch_store;
    case E_W5_TASK: w = &WATCH[1]; goto task_state;
    case E_W6_TASK: w = &WATCH[2]; goto task_load;
    case E_W6_FRAME: w = &WATCH[2]; goto watch_frame;
    case E_STEP25_SLOT: goto step_25_slot;
    case E_STEP28_MESSAGE: goto step_28_message_25;
    default: break;
    }
    push_saves(c, st103::SAVES_060994F4);

dispatch:
    c->r[0] = c->r[4];
    c->r[15] -= LOCALS;
    c->r[3] = c->r[15] + F_RECORD;
    wr32(c->r[3], c->r[4]);
    c->r[0] = rds8(c->r[4] + STATE);
    switch ((int32_t)c->r[0]) {
    case 0: goto opening;
    case 1: goto state_1;
    case 2: goto state_2;
    case 3: goto state_3;
    case 4: w = &WATCH[0]; goto watch_head;
    case 5: w = &WATCH[1]; goto watch_head;
    case 6: w = &WATCH[2]; goto watch_head;
    default: goto common;
    }

    // State 0: scene 1 and a fixed camera window, then state 1.
opening:
    c->r[2] = EVENT, c->r[3] = 1;
    wr8(EVENT, 1);
    c->r[4] = record(c);
    GCALL(c, game::F_060621BC, 0x06099550u);
    c->r[4] = record(c);
    GCALL(c, game::F_0606261A, 0x0609955Au);
    c->r[3] = 0x02800000u;
    wr32(record(c) + TARGET_X, c->r[3]);
    c->r[3] = 0;
    rec = record(c);
    c->r[0] = HALF;
    wr32(rec + HALF, 0);
opening_end:
    c->r[4] = record(c);
    GCALL(c, game::F_060626F0, 0x06099576u);
    c->r[3] = 0;
    wr32(record(c) + COUNTER, 0);
    rec = record(c);
    c->r[0] = 1;
    wr8(rec + STATE, 1);
    goto common;

    // State 1: once slot 8's actor is down to an eighth of its maximum (rounded toward zero), its points
    // are set to that eighth and scene 2 starts.
state_1:
    GCALL(c, game::F_06062568, 0x0609958Cu);
    if (c->r[0] != 0) goto common;
weakened:
    c->r[2] = SLOT8;
    c->r[3] = rd32(SLOT8);
    wr32(c->r[15] + F_ACTOR, c->r[3]);
    if (c->r[3] == 0) goto common;
    c->r[3] = rds16(c->r[3] + act::POINTS);
    c->r[1] = rds16(frame_actor(c) + act::POINTS_MAX);
    if ((int32_t)c->r[1] < 0) c->r[1] += 7;
    c->r[1] = shar(c->r[1], 3);
    if ((int32_t)c->r[3] > (int32_t)c->r[1]) goto common;
    wr16(frame_actor(c) + act::POINTS, c->r[1]);
    c->r[2] = EVENT, c->r[3] = 2;
    wr8(EVENT, 2);
    c->r[4] = record(c);
    GCALL(c, game::F_060621BC, 0x060995E4u);
    c->r[4] = record(c);
    GCALL(c, game::F_0606261A, 0x060995EEu);
    c->r[3] = 112;
    wr32(record(c) + COUNTER, 112);
    rec = record(c);
    c->r[0] = 2;
    wr8(rec + STATE, 2);
    goto common;

    // State 2: once slots 8 to 31 are empty, scene 3.
state_2:
    GCALL(c, game::F_06062568, 0x0609962Au);
    if (c->r[0] != 0) goto common;
    c->r[4] = 8, c->r[5] = 31;
    GCALL(c, game::F_0606352A, 0x0609963Au);
    if (c->r[0] != 0) goto common;
    c->r[2] = 3, c->r[3] = EVENT;
    wr8(EVENT, 3);
    c->r[4] = record(c);
    GCALL(c, game::F_060621BC, 0x06099652u);
    c->r[4] = record(c);
    GCALL(c, game::F_0606261A, 0x0609965Cu);
    rec = record(c);
    c->r[0] = 3;
    wr8(rec + STATE, 3);
    goto common;

    // State 3: once scene 8 runs, the script tables cleared and the camera framed anew, keeping the actor
    // list and the target half-width; state 7.
state_3:
    c->r[3] = EVENT;
    c->r[0] = rds8(EVENT);
    if (c->r[0] != 8) goto common;
reframe:
    wr32(c->r[15] + F_SAVED_HALF, rd32(record(c) + HALF));
    wr32(c->r[15] + F_SAVED_LIST0, rd32(record(c) + LIST));
    wr32(c->r[15] + F_SAVED_LIST1, rd32(record(c) + LIST + 4));
    c->r[4] = record(c);
    GCALL(c, game::F_060621BC, 0x0609969Au);
    c->r[4] = record(c);
    GCALL(c, game::F_0606261A, 0x060996A4u);
    wr32(record(c) + LIST, rd32(c->r[15] + F_SAVED_LIST0));
    wr32(record(c) + LIST + 4, rd32(c->r[15] + F_SAVED_LIST1));
    wr32(record(c) + PICTURE, 0);
    wr32(record(c) + HALF, rd32(c->r[15] + F_SAVED_HALF));
    c->r[4] = record(c);
    GCALL(c, game::F_060626F0, 0x060996D6u);
    rec = record(c);
    c->r[0] = 7;
    wr8(rec + STATE, 7);
    goto common;

    // States 4 to 6: the first fixed actor kept in play (its points refilled while it has a sub-task,
    // revived on the spot when it is down without one), then slot 7's actor in action 114 starts the
    // state's scene.
watch_head:
    GCALL(c, game::F_06062568, w->allowed);
    if (c->r[0] != 0) goto common;
    c->r[3] = game::FIXED_SLOTS;
watch_store:
    a = rd32(k0::STORY_ACTORS + 4 * rd32(game::FIXED_SLOTS));
    wr32(c->r[15] + F_ACTOR, a);
    if (a == 0) goto slot7;
    c->r[1] = rd32(k0::STORY_SUBTASKS + 4 * rd32(game::FIXED_SLOTS));
    if (c->r[1] != 0) {
        wr16(frame_actor(c) + act::POINTS, rd16(frame_actor(c) + act::POINTS_MAX));
        goto slot7;
    }
    c->r[1] = rds8(k0::STORY_PARTY + rd32(game::FIXED_SLOTS));
    if ((int32_t)c->r[1] >= 0) goto slot7;
    wr16(frame_actor(c) + act::COLOUR, rd16(frame_actor(c) + act::BASE_COLOUR));
    wr16(frame_actor(c) + act::POINTS, rd16(frame_actor(c) + act::POINTS_MAX));
    c->r[2] = frame_actor(c);
    c->r[1] = rds16(c->r[2] + act::GAUGE_MAX);
    c->r[0] = act::GAUGE;
revive_gauge:
    wr16(c->r[2] + c->r[0], c->r[1]);
    wr16(frame_actor(c) + act::STUN, rd16(frame_actor(c) + act::STUN_MAX));
    wr8(frame_actor(c) + act::CAMERA_MARK, 0);
    wr8(frame_actor(c) + act::BOUNDS_OFF, 1);
    wr8(frame_actor(c) + act::BOX_MASK, 0xFF);
    c->r[1] = 255;
    wr8(frame_actor(c) + c->r[1] + 9, c->r[1]);
    c->r[4] = frame_actor(c);
    GCALL(c, game::F_0606C5F0, w->reset_a);
    wr8(frame_actor(c) + act::ACTION, 105);
    wr8(frame_actor(c) + act::MOTION, 9);
    c->r[4] = frame_actor(c), c->r[5] = 2;
    GCALL(c, game::F_06061C5E, w->spawn);
    c->r[3] = game::FIXED_SLOTS;
    c->r[0] = k0::STORY_PANEL_TABLE;
    c->r[2] = rd32(game::FIXED_SLOTS);
task_load:
    c->r[2] = rd32(c->r[0] + (c->r[2] << 2));
    wr32(c->r[15] + F_ACTOR, c->r[2]);
    if (c->r[2] == 0) goto slot7;
task_state:
    c->r[0] = 2;
    wr16(c->r[2] + 2, c->r[0]);
slot7:
    c->r[3] = SLOT7;
    c->r[0] = F_ACTOR;
    c->r[1] = act::ACTION;
    wr32(c->r[15] + F_ACTOR, rd32(SLOT7));
    if (frame_actor(c) == 0) goto common;
    c->r[0] = rds8(frame_actor(c) + act::ACTION);
slot7_action:
    c->r[0] &= 0xFFu;
    if (c->r[0] != 114) goto common;
    c->r[4] = frame_actor(c);
    GCALL(c, game::F_0606C5F0, w->reset_b);
    c->r[3] = 101, c->r[1] = EVENT;
    wr8(frame_actor(c) + act::ACTION, 101);
    c->r[3] = 0xFFFFFFFFu;
    wr16(frame_actor(c) + act::POINTS, 0xFFFF);
    c->r[3] = 1;
    wr8(frame_actor(c) + act::MOTION, 1);
    c->r[2] = w->scene;
    wr8(EVENT, w->scene);
    c->r[4] = record(c);
    GCALL(c, game::F_060621BC, w->clear);
    // 06099B48, where state 6's call returns: the camera framed and state 7; states 4 and 5 load the
    // counter too.
watch_frame:
    c->r[4] = record(c);
    if (w == &WATCH[2]) c->r[3] = game::F_0606261A;
    GCALL(c, game::F_0606261A, w->frame);
    if (w != &WATCH[2]) {
        c->r[3] = 112;
        wr32(record(c) + COUNTER, 112);
        rec = record(c);
    } else {
        c->r[2] = rec = record(c);
    }
    c->r[0] = 7;
    wr8(rec + STATE, 7);

    // The common body: scene 8 here, any other scene down the chain.
common:
    c->r[3] = EVENT;
    c->r[0] = rds8(EVENT);
    if (c->r[0] != 8) {
        c->r[2] = st103::F_0609AF38;
        GJUMP(c, st103::F_0609AF38);
    }
    for (s = 0; s < SCRIPT_STEPS; ++s) {
        const script_step &k = SCRIPT[s];
        script_args(c, k);
        GCALL(c, st103::F_0609CD60, k.ret);
        c->r[1] = c->r[15] + k.result;
        wr32(c->r[1], c->r[0]);
    }

    // One step of the scene by the step byte through the image's table; a byte of 31 or more ends the
    // frame at once.
    c->r[0] = rds8(record(c) + STEP);
    c->r[1] = STEPS;
    if (c->r[0] >= STEPS) {
        c->r[0] = st103::F_0609AEF2;
        GJUMP(c, st103::F_0609AEF2);
    }
    c->r[1] = 2 * c->r[0];
    c->r[0] = st103::SCENE8_STEPS;
    d = (int16_t)rds16(st103::SCENE8_STEPS + c->r[1]);
    c->r[0] = (uint32_t)(int32_t)d;
    switch (d) {
    case 80: goto step_0;
    case 144: goto step_1;
    case 236: goto step_2;
    case 326: goto step_3;
    case 466: goto step_4;
    case 610: goto step_5;
    case 684: goto step_6;
    case 802: goto step_7;
    case 952: goto step_8;
    case 1386: goto step_9;
    case 1686: goto step_10;
    case 1774: goto step_11;
    case 1986: goto step_12;
    case 2134: goto step_13;
    case 2266: goto step_14;
    case 2526: goto step_15;
    case 2688: goto step_16;
    case 2778: goto step_17;
    case 2898: goto step_18;
    case 2944: goto step_19;
    case 3278: goto step_20;
    case 3518: goto step_21;
    case 3650: goto step_22;
    case 3744: goto step_23;
    case 3812: goto step_24;
    case 3926: goto step_25;
    case 4026: goto step_26;
    case 4094: goto step_27;
    case 4182: goto step_28;
    case 4360: goto step_29;
    case 4574: goto step_30;
    default: GJUMP(c, st103::SCENE8_BASE + c->r[0]);
    }

    // Step 0: slots 2 and 1 cued, slot 7 sent to the first fixed actor's X.
step_0:
    command(c, 2, 20);
    command(c, 1, 20);
    wr32(c->r[15] + F_ACTOR, rd32(k0::STORY_ACTORS + 4 * fixed_0()));
    param(c, 7, rd32(frame_actor(c) + act::X));
    command(c, 7, 2);
    n = 1;
    goto advance;

    // Step 1, once the queue is empty: the camera target kept and moved to the middle of actors 0 and 7.
step_1:
    GCALL(c, game::F_06064C34, 0x06099D50u);
    if (sext16(c->r[0]) != 0) goto end_frame;
    wr32(record(c) + KEPT_TARGET, rd32(record(c) + TARGET_X));
    wr32(c->r[15] + F_ACTOR, rd32(ACTOR0));
    wr32(c->r[15] + F_ACTOR2, rd32(SLOT7));
    wr32(record(c) + TARGET_X,
         (uint32_t)((int32_t)(rd32(frame_actor(c) + act::X) + rd32(rd32(c->r[15] + F_ACTOR2) + act::X)) / 2));
    n = 2;
    goto advance;

    // Step 2, once the camera is there: slot 0 cued, slots 2, 1 and the first fixed actor's too.
step_2:
    if (rd32(record(c) + TARGET_X) != rd32(record(c) + CAMERA_X)) goto end_frame;
    param(c, 0, 0);
    command(c, 0, 21);
    command(c, 2, 24);
    command(c, 1, 24);
    command(c, fixed_0(), 24);
    n = 3;
    goto advance;

    // Step 3, once actors 0 and 7 are at most 128.0 apart: slots 7 and 0 cued.
step_3:
    wr32(c->r[15] + F_ACTOR, rd32(ACTOR0));
    wr32(c->r[15] + F_ACTOR2, rd32(SLOT7));
    c->r[4] = rd32(rd32(c->r[15] + F_ACTOR2) + act::X) - rd32(frame_actor(c) + act::X);
    GCALL(c, k0::F_0601BBBC, 0x06099E24u);
    if ((int32_t)c->r[0] > 0x800000) goto end_frame;
    param(c, 7, 48);
    command(c, 7, 22);
    param(c, 0, 0xFFFFFFB0u);
    command(c, 0, 23);
    wr8(record(c) + STEP, 4);
    goto end_frame;

    // Step 4, once slot 0's command reads 19: message 9, then the rest of the step in 06099EC8.
step_4:
    if (rd32(c->r[15] + F_RESULT_0) != 19) goto end_frame;
    c->r[4] = 9;
    GCALL(c, game::F_06064B84, 0x06099EA0u);
    wr32(c->r[15] + F_ACTOR, rd32(SLOT7));
    c->r[2] = record(c);
    c->r[1] = frame_actor(c);
    c->r[3] = c->r[2] + PARAMS + 4 * fixed_0();
    c->r[8] = c->r[1] + act::X;
    GJUMP(c, st103::F_06099EC8);

    // Step 5, once the queue is empty and the camera there: slot 0 released, messages 10 to 12.
step_5:
    GCALL(c, game::F_06064C34, 0x06099F22u);
    if (sext16(c->r[0]) != 0) goto end_frame;
    if (rd32(record(c) + TARGET_X) != rd32(record(c) + CAMERA_X)) goto end_frame;
    command(c, 0, 1);
    c->r[4] = 10;
    GCALL(c, game::F_06064B84, 0x06099F52u);
    c->r[4] = 11;
    GCALL(c, game::F_06064B84, 0x06099F58u);
    c->r[4] = 12;
    GCALL(c, game::F_06064B84, 0x06099F5Eu);
    n = 6;
    goto advance;

    // Step 6, once the queue is empty: the first fixed actor and slot 7 cued, 128 frames of music fade.
step_6:
    GCALL(c, game::F_06064C34, 0x06099F6Cu);
    if (sext16(c->r[0]) != 0) goto end_frame;
    param(c, fixed_0(), 0);
    command(c, fixed_0(), 25);
    param(c, 7, 0);
    command(c, 7, 26);
    wr32(record(c) + COUNTER, 128);
    wr8(record(c) + STEP, 7);
    goto end_frame;

    // Step 7, once slot 7's command reads 1: the music faded with the counter, paused at 0; slots 8, 2, 1
    // and the first fixed actor cued, the window's half-width target 0 at 1.0 a frame.
step_7:
    if (rd32(c->r[15] + F_RESULT_7) != 1) goto end_frame;
    c->r[4] = shar(rd32(record(c) + COUNTER), 4);
    wr32(c->r[15] + F_LEVEL, c->r[4]);
    c->r[5] = c->r[4];
    GCALL(c, k0::F_060086D4, 0x0609A002u);
    if (count_down(c) != 0) goto end_frame;
    GCALL(c, k0::F_060089BA, 0x0609A01Au);
    command(c, 8, 5);
    command(c, 2, 5);
    command(c, 1, 5);
    command(c, fixed_0(), 5);
    wr32(record(c) + HALF, 0);
    wr32(record(c) + HALF_STEP, 0x10000);
    wr32(record(c) + COUNTER, 0);
    n = 8;
    goto advance;

    // Step 8: colours 0 to 1023 and 1792 to 2047 darkened by the counter; at 256 slots 8, 2, 1 and the
    // first fixed actor cued, a stretch of zfx1 VRAM filled, the first picture decoded, four kind-50
    // actors spawned into slots 12 to 9 and cued, track 6 started.
step_8:
    wr32(record(c) + COUNTER, rd32(record(c) + COUNTER) + 1);
    colour_shift(c, 1024, k0::COLOURS_BASE, k0::COLOURS);
    GCALL(c, k0::F_0600D692, 0x0609A0ACu);
    wr16(c->r[15] + F_SHIFT + 6, 256);
    wr32(c->r[15] + F_SHIFT + 8, k0::COLOURS_BASE + 2 * 1792);
    wr32(c->r[15] + F_SHIFT + 12, k0::COLOURS + 2 * 1792);
    c->r[4] = c->r[15] + F_SHIFT;
    GCALL(c, k0::F_0600D692, 0x0609A0C8u);
    if ((int32_t)rd32(record(c) + COUNTER) < 256) goto end_frame;
    command(c, 8, 28);
    command(c, 2, 28);
    command(c, 1, 28);
    command(c, fixed_0(), 28);
    for (wr32(c->r[15] + F_LOOP, 0); (int32_t)rd32(c->r[15] + F_LOOP) < 32;
         wr32(c->r[15] + F_LOOP, rd32(c->r[15] + F_LOOP) + 1))
        wr32(st103::VRAM_FILL + 4 * rd32(c->r[15] + F_LOOP), 0xFFFFFFFFu);
    wr32(c->r[15] + F_PICTURE, st103::PICTURES);
    c->r[5] = st103::PICTURES + rd32(st103::PICTURES + 4);
    wr32(c->r[15] + F_PICTURE, c->r[5]);
    c->r[4] = st103::VRAM_PICTURE;
    GCALL(c, k0::F_06009976, 0x0609A174u);
    wr8(game::SPAWN + 1, 0);
    wr8(game::SPAWN + 6, 1);
    wr16(game::SPAWN + 8, 0);
    c->r[4] = 50, c->r[5] = 12, c->r[6] = rd32(record(c) + TARGET_X), c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609A194u);
    c->r[4] = 50, c->r[5] = 11, c->r[6] = rd32(record(c) + TARGET_X), c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609A1A4u);
    c->r[4] = 50, c->r[5] = 10, c->r[6] = rd32(record(c) + TARGET_X), c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609A1B4u);
    c->r[4] = 50, c->r[5] = 9, c->r[6] = rd32(record(c) + TARGET_X), c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609A1C4u);
    for (uint32_t k = 9; k <= 12; ++k) command(c, k, 30);
    c->r[4] = 6, c->r[5] = 15;
    GCALL(c, k0::F_06008714, 0x0609A1EAu);
    wr32(record(c) + COUNTER, 256);
    n = 9;
    goto advance;

    // Step 9, once actors 1 and 2 (where present) stand: the picture shown, colours 1792 to 2047 brought
    // up from the second set; at 0 the base colours take the second set's, message 13, slots 11 and 12
    // cued.
step_9:
    wr32(c->r[15] + F_ACTOR, rd32(k0::STORY_ACTORS + 4));
    if (frame_actor(c) != 0 && rd8(frame_actor(c) + act::ACTION) != 16) goto end_frame;
    wr32(c->r[15] + F_ACTOR, rd32(k0::STORY_ACTORS + 8));
    if (frame_actor(c) != 0 && rd8(frame_actor(c) + act::ACTION) != 16) goto end_frame;
    wr32(record(c) + COUNTER, rd32(record(c) + COUNTER) - 1);
    wr32(record(c) + PICTURE, 1);
    colour_shift(c, 256, k0::COLOURS_THIRD + 2 * 1536, k0::COLOURS + 2 * 1792);
    GCALL(c, k0::F_0600D692, 0x0609A2A6u);
    if (rd32(record(c) + COUNTER) != 0) goto end_frame;
    for (wr32(c->r[15] + F_LOOP, 0); (int32_t)rd32(c->r[15] + F_LOOP) < 256;
         wr32(c->r[15] + F_LOOP, rd32(c->r[15] + F_LOOP) + 1)) {
        const uint32_t i = rd32(c->r[15] + F_LOOP);
        wr16(k0::COLOURS_BASE + 2 * (1792 + i), rd16(k0::COLOURS_THIRD + 2 * (1536 + i)));
    }
    c->r[4] = 13;
    GCALL(c, game::F_06064B84, 0x0609A2EAu);
    param(c, 12, 1);
    param(c, 11, 2);
    command(c, 11, 32);
    command(c, 12, 32);
    wr8(record(c) + STEP, 10);
    goto end_frame;

    // Step 10, once slots 12 and 11 read 1 and the queue is empty: message 14, slots 12 and 11 cued.
step_10:
    if (rd32(c->r[15] + F_RESULT_12) != 1 || rd32(c->r[15] + F_RESULT_11) != 1) goto end_frame;
    GCALL(c, game::F_06064C34, 0x0609A36Eu);
    if (sext16(c->r[0]) != 0) goto end_frame;
    c->r[4] = 14;
    GCALL(c, game::F_06064B84, 0x0609A37Eu);
    param(c, 11, 4);
    command(c, 12, 34);
    command(c, 11, 31);
    wr8(record(c) + STEP, 11);
    goto end_frame;

    // Step 11, likewise: colours 1792 to 2047 darkened by the counter; at 256 the second picture, slots
    // 11 and 12 cued.
step_11:
    if (rd32(c->r[15] + F_RESULT_12) != 1 || rd32(c->r[15] + F_RESULT_11) != 1) goto end_frame;
    GCALL(c, game::F_06064C34, 0x0609A3C6u);
    if (sext16(c->r[0]) != 0) goto end_frame;
    wr32(record(c) + COUNTER, rd32(record(c) + COUNTER) + 1);
    colour_shift(c, 256, k0::COLOURS_THIRD + 2 * 1536, k0::COLOURS + 2 * 1792);
    GCALL(c, k0::F_0600D692, 0x0609A40Au);
    if ((int32_t)rd32(record(c) + COUNTER) < 256) goto end_frame;
    wr32(c->r[15] + F_PICTURE, st103::PICTURES);
    c->r[5] = st103::PICTURES + rd32(st103::PICTURES + 8);
    wr32(c->r[15] + F_PICTURE, c->r[5]);
    c->r[4] = st103::VRAM_PICTURE;
    GCALL(c, k0::F_06009976, 0x0609A432u);
    command(c, 11, 30);
    command(c, 12, 30);
    wr8(record(c) + STEP, 12);
    goto end_frame;

    // Step 12: the counter lowered, then the fade back in at 0609A488.
step_12:
    c->r[2] = record(c);
    c->r[3] = rd32(c->r[2] + COUNTER) - 1;
    wr32(c->r[2] + COUNTER, c->r[3]);
    GJUMP(c, st103::F_0609A488);

    // Step 13, once slots 12 and 11 read 1 and the queue is empty: both cued, 112 frames of music fade.
step_13:
    if (rd32(c->r[15] + F_RESULT_12) != 1 || rd32(c->r[15] + F_RESULT_11) != 1) goto end_frame;
    GCALL(c, game::F_06064C34, 0x0609A52Eu);
    if (sext16(c->r[0]) != 0) goto end_frame;
    param(c, 12, 6);
    param(c, 11, 8);
    command(c, 12, 31);
    command(c, 11, 32);
    wr32(record(c) + FADE, 112);
    n = 14;
    goto advance;

    // Step 14, while slots 12 and 11 read 1: the music faded out and paused, the last colours darkened;
    // at 256 the third picture, slot 12 cued, track 24.
step_14:
    if (rd32(c->r[15] + F_RESULT_12) != 1 || rd32(c->r[15] + F_RESULT_11) != 1) goto end_frame;
    if (rd32(record(c) + FADE) != 0) {
        wr32(record(c) + FADE, rd32(record(c) + FADE) - 1);
        c->r[4] = shar(rd32(record(c) + FADE), 4);
        wr32(c->r[15] + F_LEVEL, c->r[4]);
        c->r[5] = c->r[4];
        GCALL(c, k0::F_060086D4, 0x0609A5DAu);
        if (rd32(record(c) + FADE) == 0) GCALL(c, k0::F_060089BA, 0x0609A5EAu);
    }
    wr32(record(c) + COUNTER, rd32(record(c) + COUNTER) + 1);
    colour_shift(c, 256, k0::COLOURS_THIRD + 2 * 1536, k0::COLOURS + 2 * 1792);
    GCALL(c, k0::F_0600D692, 0x0609A624u);
    if ((int32_t)rd32(record(c) + COUNTER) < 256) goto end_frame;
    wr32(c->r[15] + F_PICTURE, st103::PICTURES);
    c->r[5] = st103::PICTURES + rd32(st103::PICTURES + 12);
    wr32(c->r[15] + F_PICTURE, c->r[5]);
    c->r[4] = st103::VRAM_PICTURE;
    GCALL(c, k0::F_06009976, 0x0609A64Cu);
    command(c, 12, 30);
    c->r[4] = 24, c->r[5] = 15;
    GCALL(c, k0::F_06008714, 0x0609A65Eu);
    n = 15;
    goto advance;

    // Step 15: the last colours brought up; at 0 message 17 and slots 11, 12 and 10 cued.
step_15:
    if ((int32_t)count_down(c) > 256) goto end_frame;
    colour_shift(c, 256, k0::COLOURS_THIRD + 2 * 1536, k0::COLOURS + 2 * 1792);
    GCALL(c, k0::F_0600D692, 0x0609A6E2u);
    if (rd32(record(c) + COUNTER) != 0) goto end_frame;
    c->r[4] = 17;
    GCALL(c, game::F_06064B84, 0x0609A6F6u);
    param(c, 12, 0);
    param(c, 11, 1);
    param(c, 10, 0);
    command(c, 11, 38);
    command(c, 12, 38);
    command(c, 10, 39);
    wr8(record(c) + STEP, 16);
    goto end_frame;

    // Step 16, once slot 10 reads 1 and the queue is empty: slots 11, 12 and 10 cued, 64 frames.
step_16:
    if (rd32(c->r[15] + F_RESULT_10) != 1) goto end_frame;
    GCALL(c, game::F_06064C34, 0x0609A74Cu);
    if (sext16(c->r[0]) != 0) goto end_frame;
    param(c, 11, 10);
    param(c, 12, 10);
    command(c, 11, 31);
    command(c, 12, 31);
    command(c, 10, 40);
    wr32(record(c) + COUNTER, 64);
    wr8(record(c) + STEP, 17);
    goto end_frame;

    // Step 17, while slot 10 reads 1, the 64 frames: message 18, slots 9 and 7 cued.
step_17:
    if (rd32(c->r[15] + F_RESULT_10) != 1) goto end_frame;
    if (count_down(c) != 0) goto end_frame;
    c->r[4] = 18;
    GCALL(c, game::F_06064B84, 0x0609A7B8u);
    param(c, 9, 128);
    command(c, 9, 41);
    param(c, 7, 0);
    command(c, 7, 44);
    wr8(record(c) + STEP, 18);
    goto end_frame;

    // Step 18, once slot 7 reads 1 and the queue is empty: slot 7 cued.
step_18:
    if (rd32(c->r[15] + F_RESULT_7) != 1) goto end_frame;
    GCALL(c, game::F_06064C34, 0x0609A81Eu);
    if (sext16(c->r[0]) != 0) goto end_frame;
    command(c, 7, 45);
    n = 19;
    goto advance;

    // Step 19, while slot 7 reads 1: the counter raised, then the fade and the rest in 0609A860.
step_19:
    if (rd32(c->r[15] + F_RESULT_7) != 1) goto end_frame;
    wr32(record(c) + COUNTER, rd32(record(c) + COUNTER) + 1);
    c->r[2] = 0u - rd32(record(c) + COUNTER);
    c->r[0] = F_SHIFT + 4;
    c->r[3] = 256;
    c->r[4] = c->r[15] + F_SHIFT;
    GJUMP(c, st103::F_0609A860);

    // Step 20: the music counter run down; once slot 7's actor stands, track 4 started muted at 255, then
    // its level raised and the colours brought up with the counter; at 0 64 frames.
step_20:
    if (rd32(record(c) + FADE) != 0) {
        wr32(record(c) + FADE, rd32(record(c) + FADE) - 1);
        c->r[4] = shar(rd32(record(c) + FADE), 4);
        wr32(c->r[15] + F_LEVEL, c->r[4]);
        c->r[5] = c->r[4];
        GCALL(c, k0::F_060086D4, 0x0609A9B6u);
    }
    wr32(c->r[15] + F_ACTOR, rd32(SLOT7));
    if (frame_actor(c) == 0 || rd8(frame_actor(c) + act::ACTION) != 16) goto end_frame;
    if (rd32(record(c) + COUNTER) == 255) {
        c->r[4] = 4, c->r[5] = 15, c->r[6] = 1350;
        GCALL(c, k0::F_060087F4, 0x0609A9E4u);
    } else {
        c->r[4] = shar(256 - rd32(record(c) + COUNTER), 4);
        wr32(c->r[15] + F_LEVEL, c->r[4]);
        c->r[5] = c->r[4];
        GCALL(c, k0::F_060086D4, 0x0609AA0Au);
    }
    colour_shift(c, 1024, k0::COLOURS_BASE, k0::COLOURS);
    GCALL(c, k0::F_0600D692, 0x0609AA3Au);
    wr16(c->r[15] + F_SHIFT + 6, 256);
    wr32(c->r[15] + F_SHIFT + 8, k0::COLOURS_BASE + 2 * 1792);
    wr32(c->r[15] + F_SHIFT + 12, k0::COLOURS + 2 * 1792);
    c->r[4] = c->r[15] + F_SHIFT;
    GCALL(c, k0::F_0600D692, 0x0609AA56u);
    if (count_down(c) != 0) goto end_frame;
    wr32(record(c) + COUNTER, 64);
    n = 21;
    goto advance;

    // Step 21, after the 64 frames: messages 19 to 22, slot 7's parameter at slot 8's actor's X.
step_21:
    if (count_down(c) != 0) goto end_frame;
    c->r[4] = 19;
    GCALL(c, game::F_06064B84, 0x0609AA90u);
    c->r[4] = 20;
    GCALL(c, game::F_06064B84, 0x0609AA96u);
    c->r[4] = 21;
    GCALL(c, game::F_06064B84, 0x0609AA9Cu);
    c->r[4] = 22;
    GCALL(c, game::F_06064B84, 0x0609AAA2u);
    wr32(c->r[15] + F_ACTOR, rd32(SLOT8));
    param(c, 7, rd32(frame_actor(c) + act::X));
    wr8(record(c) + STEP, 22);
    goto end_frame;

    // Step 22: slot 7 cued while message 21 heads the queue; once it is empty slots 7 and 8 cued.
step_22:
    GCALL(c, game::F_06064C34, 0x0609AB02u);
    if (sext16(c->r[0]) == 21) command(c, 7, 2);
    GCALL(c, game::F_06064C34, 0x0609AB18u);
    if (sext16(c->r[0]) != 0) goto end_frame;
    param(c, 7, 16);
    command(c, 7, 47);
    param(c, 8, 0);
    command(c, 8, 48);
    wr32(record(c) + COUNTER, 64);
    n = 23;
    goto advance;

    // Step 23, 64 frames in which slot 8 answers negative and slot 7 reads 1: message 23, 112 frames.
step_23:
    if ((int32_t)rd32(c->r[15] + F_RESULT_8) >= 0) goto end_frame;
    if (rd32(c->r[15] + F_RESULT_7) != 1) goto end_frame;
    if (count_down(c) != 0) goto end_frame;
    c->r[4] = 23;
    GCALL(c, game::F_06064B84, 0x0609AB8Au);
    wr32(record(c) + COUNTER, 112);
    wr8(record(c) + STEP, 24);
    goto end_frame;

    // Step 24, while the queue is empty: the music faded with the counter; at 0 paused, slot 0 cued and
    // message 7 made the current one.
step_24:
    GCALL(c, game::F_06064C34, 0x0609ABA4u);
    if (sext16(c->r[0]) != 0) goto end_frame;
    c->r[4] = shar(rd32(record(c) + COUNTER), 4);
    wr32(c->r[15] + F_LEVEL, c->r[4]);
    c->r[5] = c->r[4];
    GCALL(c, k0::F_060086D4, 0x0609ABC8u);
    if (count_down(c) != 0) goto end_frame;
    GCALL(c, k0::F_060089BA, 0x0609ABE0u);
    c->r[5] = 0;
    command(c, 0, 19);
    c->r[4] = 7, c->r[5] = 0;
    GCALL(c, game::F_06064BD6, 0x0609ABF0u);
    n = 25;
    goto advance;

    // Step 25, once the current message is gone: track 12 and the messages of the outcome byte.
step_25:
    GCALL(c, game::F_06064C3E, 0x0609AC16u);
    if (sext16(c->r[0]) != 0) goto end_frame;
    c->r[4] = 12, c->r[5] = 15;
    GCALL(c, k0::F_06008714, 0x0609AC28u);
    c->r[3] = k0::STORY_NEXT;
    c->r[0] = rds8(k0::STORY_NEXT);
    switch ((int32_t)c->r[0]) {
    case 30: c->r[4] = 24; break;
    case 31: c->r[4] = 28; break;
    case 32: c->r[4] = 31; break;
    case 35: c->r[4] = 34; break;
    case 37:
        c->r[4] = 36;
        GCALL(c, game::F_06064B84, 0x0609AC62u);
        c->r[4] = 37;
        GCALL(c, game::F_06064B84, 0x0609AC68u);
        goto step_25_end;
    default: goto step_25_end;
    }
    GCALL(c, game::F_06064B84, 0x0609AC58u);
    goto step_25_end;
step_25_slot:
    c->r[4] = 37;
step_25_end:
    wr8(record(c) + STEP, 26);
    goto end_frame;

    // Step 26, once the queue is empty: the camera target kept and moved to actor 0, 48 frames.
step_26:
    GCALL(c, game::F_06064C34, 0x0609AC7Au);
    if (sext16(c->r[0]) != 0) goto end_frame;
    wr32(c->r[15] + F_ACTOR, rd32(ACTOR0));
    wr32(record(c) + KEPT_TARGET, rd32(record(c) + TARGET_X));
    wr32(record(c) + TARGET_X, rd32(frame_actor(c) + act::X));
    wr32(record(c) + COUNTER, 48);
    wr8(record(c) + STEP, 27);
    goto end_frame;

    // Step 27, the 48 frames with the camera there: slot 0 cued.
step_27:
    if (rd32(record(c) + TARGET_X) != rd32(record(c) + CAMERA_X)) goto end_frame;
    if (count_down(c) != 0) goto end_frame;
    command(c, 0, 49);
    wr8(record(c) + STEP, 28);
    goto end_frame;

    // Step 28, once slot 0 reads 1: slots 2, 1 and the first fixed actor cued, the outcome's message, the
    // camera target halfway back.
step_28:
    if (rd32(c->r[15] + F_RESULT_0) != 1) goto end_frame;
    command(c, 2, 50);
    command(c, 1, 50);
    command(c, fixed_0(), 50);
    c->r[0] = rds8(k0::STORY_NEXT);
    switch ((int32_t)c->r[0]) {
    case 30: goto step_28_message_25;
    case 31: c->r[4] = 29; break;
    case 32: c->r[4] = 32; break;
    case 35: c->r[4] = 35; break;
    case 37: c->r[4] = 38; break;
    default: goto step_28_camera;
    }
    goto step_28_message;
step_28_message_25:
    c->r[4] = 25;
step_28_message:
    GCALL(c, game::F_06064B84, 0x0609AD78u);
step_28_camera : {
    const uint32_t kept = rd32(record(c) + KEPT_TARGET), target = rd32(record(c) + TARGET_X);
    wr32(record(c) + HALF, (uint32_t)((int32_t)(kept - target) / 2));
    wr32(record(c) + TARGET_X, (uint32_t)((int32_t)(target + kept) / 2));
}
    wr32(record(c) + CENTRE_STEP, 0x20000);
    wr8(record(c) + STEP, 29);
    goto end_frame;

    // Step 29, once the queue is empty and the camera there: 32 frames, then by the outcome state 4, 5
    // or 6 (step 30), or scene 16 or 17.
step_29:
    GCALL(c, game::F_06064C34, 0x0609ADC8u);
    if (sext16(c->r[0]) != 0) goto end_frame;
    if (rd32(record(c) + TARGET_X) != rd32(record(c) + CAMERA_X)) goto end_frame;
    wr32(record(c) + COUNTER, 32);
    c->r[3] = k0::STORY_NEXT;
    c->r[0] = rds8(k0::STORY_NEXT);
    switch ((int32_t)c->r[0]) {
    case 30:
        wr8(record(c) + STATE, 4);
        n = 30;
        goto advance;
    case 31:
        wr8(record(c) + STATE, 5);
        wr8(record(c) + STEP, 30);
        goto end_frame;
    case 32:
        wr8(record(c) + STATE, 6);
        wr8(record(c) + STEP, 30);
        goto end_frame;
    case 35: wr8(EVENT, 16); break;
    case 37: wr8(EVENT, 17); break;
    default: goto end_frame;
    }
    c->r[4] = record(c);
    GCALL(c, game::F_060621BC, 0x0609AE7Au);
    c->r[4] = record(c);
    GCALL(c, game::F_0606261A, 0x0609AE84u);
    goto end_frame;

    // Step 30, the 32 frames: the scene over, the listed actors marked, slot 7's actor given its
    // companion display task (its bits 0 and 1 cleared) and put under the camera and the bounds.
step_30:
    if (count_down(c) != 0) goto end_frame;
    wr8(EVENT, 0);
    c->r[4] = record(c);
    GCALL(c, game::F_060625CC, 0x0609AEB6u);
    wr32(c->r[15] + F_ACTOR, rd32(SLOT7));
    c->r[4] = frame_actor(c);
    GCALL(c, game::F_06061B94, 0x0609AEC6u);
    wr32(c->r[15] + F_TASK, c->r[0]);
    wr16(c->r[0] + TASK_FLAGS, rd16(c->r[0] + TASK_FLAGS) & 0xFFFCu);
    wr8(frame_actor(c) + act::CAMERA_MARK, 1);
    wr8(frame_actor(c) + act::LIMITS, 0);
    wr8(record(c) + STEP, 31);
    goto end_frame;

advance:
    c->r[2] = rd32(c->r[15] + F_RECORD);
    c->r[0] = n;
    GJUMP(c, st103::F_0609AE32);
end_frame:
    GJUMP(c, st103::F_0609AEF2);
}

// 06099EC8: the rest of scene 8's step 4, R0 = 152, R2 = the record, R3 = the first fixed actor's
// parameter, R8 = slot 7's X: slots 2, 1 and the first fixed actor sent there, the camera target
// restored, step 5.
SH2_ENTRY void st103_06099EC8(sh2_ctx *c) {
    c->r[0] = rd32(c->r[15] + c->r[0]);
    c->r[1] = rd32(c->r[8]);
    wr32(c->r[2] + PARAMS + 4 * 2, c->r[1]);
    wr32(c->r[0] + PARAMS + 4 * 1, c->r[1]);
    wr32(c->r[3], c->r[1]);
    command(c, 2, 2);
    command(c, 1, 2);
    command(c, fixed_0(), 2);
    wr32(record(c) + TARGET_X, rd32(record(c) + KEPT_TARGET));
    wr8(record(c) + STEP, 5);
    GJUMP(c, st103::F_0609AEF2);
}

// 0609A488: the rest of scene 8's step 12, R0 = 152: while the counter is at most 256 the last colours
// brought up; at 0 messages 15 and 16, slots 12 and 11 cued, step 13.
SH2_ENTRY void st103_0609A488(sh2_ctx *c) {
    c->r[2] = rd32(c->r[15] + c->r[0]);
    c->r[3] = 256;
    c->r[1] = rd32(c->r[2] + COUNTER);
    if ((int32_t)c->r[1] > (int32_t)c->r[3]) GJUMP(c, st103::F_0609AEF2);
    colour_shift(c, 256, k0::COLOURS_THIRD + 2 * 1536, k0::COLOURS + 2 * 1792);
    GCALL(c, k0::F_0600D692, 0x0609A4C6u);
    if (rd32(record(c) + COUNTER) != 0) GJUMP(c, st103::F_0609AEF2);
    c->r[4] = 15;
    GCALL(c, game::F_06064B84, 0x0609A4DAu);
    c->r[4] = 16;
    GCALL(c, game::F_06064B84, 0x0609A4E0u);
    param(c, 12, 0);
    param(c, 11, 128);
    command(c, 12, 36);
    command(c, 11, 37);
    c->r[2] = rd32(c->r[15] + F_RECORD);
    c->r[0] = 13;
    GJUMP(c, st103::F_0609AE32);
}

// 0609A860: the rest of scene 8's step 19, R0 = 128, R2 = the delta, R3 = 256, R4 = the colour-shift
// block: the last colours darkened; at 256 the base colours 1792 to 2047 take the second set's, nine
// slots cued, the music counter at 112, the picture off, the counter at 255, step 20.
SH2_ENTRY void st103_0609A860(sh2_ctx *c) {
    wr16(c->r[15] + c->r[0], c->r[2]);
    wr16(c->r[15] + F_SHIFT + 2, c->r[2]);
    wr16(c->r[15] + F_SHIFT, c->r[2]);
    wr16(c->r[15] + F_SHIFT + 6, c->r[3]);
    wr32(c->r[15] + F_SHIFT + 8, k0::COLOURS_THIRD + 2 * 1536);
    wr32(c->r[15] + F_SHIFT + 12, k0::COLOURS + 2 * 1792);
    GCALL(c, k0::F_0600D692, 0x0609A880u);
    if ((int32_t)rd32(record(c) + COUNTER) < 256) GJUMP(c, st103::F_0609AEF2);
    for (wr32(c->r[15] + F_LOOP, 0); (int32_t)rd32(c->r[15] + F_LOOP) < 256;
         wr32(c->r[15] + F_LOOP, rd32(c->r[15] + F_LOOP) + 1)) {
        const uint32_t i = rd32(c->r[15] + F_LOOP);
        wr16(k0::COLOURS_BASE + 2 * (1792 + i), rd16(k0::COLOURS_THIRD + 2 * (1792 + i)));
    }
    command(c, 7, 46);
    command(c, 8, 46);
    command(c, 2, 46);
    command(c, 1, 46);
    command(c, fixed_0(), 46);
    for (uint32_t k = 9; k <= 12; ++k) param(c, k, 4);
    for (uint32_t k = 9; k <= 12; ++k) command(c, k, 54);
    wr32(record(c) + FADE, 112);
    wr32(record(c) + PICTURE, 0);
    wr32(record(c) + COUNTER, 255);
    wr8(record(c) + STEP, 20);
    GJUMP(c, st103::F_0609AEF2);
}

// 0609AE32: a scene-8 step's advance, R2 = the record, R0 = the next step; then the frame end.
// 0609AEF2: the frame end: the scene picture drawn while the record's picture flag is set, then the
// scene chain.
SH2_INNER(st103_event_end, 0x0609AE32u, 0x0609AEF2u)
void st103_event_end(sh2_ctx *c, uint32_t e) {
    if (e != E_FRAME_END) wr8(c->r[2] + STEP, c->r[0]);  // the advance
    c->r[3] = record(c);
    c->r[1] = rd32(c->r[3] + PICTURE);
    if (c->r[1] == 0) GJUMP(c, st103::F_0609AF38);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06005CB2, 0x0609AF04u);
    {
        const uint32_t o = c->r[15];
        wr16(o + 28, 500);
        wr16(o + 32, 160);
        wr16(o + 22, 0);
        wr16(o + 20, 0);
        wr16(o + 6, 0);
        wr16(o + 26, 0x28E0);
        wr16(o + 12, 0);
        wr16(o + 14, 0);
        wr32(o + 36, 0x0001B800u);
        wr16(o + 34, 768);
        wr16(o + 18, 256);
        wr16(o + 16, 256);
    }
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06010E68, 0x0609AF38u);
    GJUMP(c, st103::F_0609AF38);
}
