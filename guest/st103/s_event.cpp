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
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 156;
constexpr uint32_t F_RECORD = 152, F_ACTOR = 148;
constexpr uint32_t F_SAVED_HALF = 120, F_SAVED_LIST0 = 92, F_SAVED_LIST1 = 96;  // state 3
constexpr uint32_t F_ACTOR2 = 144, F_RESULT_0 = 120;
constexpr uint32_t STATE = 10, STEP = 11, COMMANDS = 12, LIST = 36, PICTURE = 44, COUNTER = 52, TARGET_X = 56;
constexpr uint32_t CAMERA_X = 68, HALF = 76, PARAMS = 80, KEPT_TARGET = 136;

constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t ACTOR0 = k0::STORY_ACTORS, SLOT7 = k0::STORY_ACTORS + 4 * 7,
                   SLOT8 = k0::STORY_ACTORS + 4 * 8;
constexpr uint32_t SCRIPT_STEPS = 12;
constexpr uint32_t STEPS = 31;  // the scene-8 step table's entries

enum entry_point : uint32_t {
    E_START = 0x060994F4u,
    E_DISPATCH = 0x060994FEu,
    E_OPENING_END = 0x0609956Cu,
    E_WEAKENED = 0x06099594u,
    E_REFRAME = 0x06099670u,
    E_W4_REVIVE = 0x06099770u,
    E_W4_SLOT7 = 0x060997F2u,
    E_W5_TASK = 0x0609996Cu,
    E_W6_TASK = 0x06099AF0u,
    E_W6_FRAME = 0x06099B48u,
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

// The twelve script steps of scene 8: the actor-table slot (a fixed actor's by its number k + 1 when
// `fixed`), the participant number, the result's frame slot and the return point.
struct script_step {
    uint32_t slot;
    bool fixed;
    uint32_t lane, result, ret;
};
constexpr script_step SCRIPT[SCRIPT_STEPS] = {
    {0, false, 0, 120, 0x06099B74u},   {0, true, 1, 116, 0x06099B88u},    {1, true, 2, 112, 0x06099B9Cu},
    {2, true, 3, 108, 0x06099BB0u},    {3, true, 4, 104, 0x06099C16u},    {4, true, 5, 100, 0x06099C2Au},
    {8, false, 255, 96, 0x06099C3Cu},  {7, false, 255, 92, 0x06099C4Eu},  {12, false, 255, 84, 0x06099C60u},
    {11, false, 255, 80, 0x06099C72u}, {10, false, 255, 76, 0x06099C84u}, {9, false, 255, 72, 0x06099C96u},
};

// The event record from the frame, as every piece of the routine reloads it (R0 = 152).
uint32_t record(sh2_ctx *c) {
    c->r[0] = F_RECORD;
    return rd32(c->r[15] + F_RECORD);
}
uint32_t frame_actor(const sh2_ctx *c) {
    return rd32(c->r[15] + F_ACTOR);
}
uint32_t fixed_0() {
    return rd32(game::FIXED_SLOTS);
}
// The script command byte and the parameter longword of actor-table slot n.
void command(sh2_ctx *c, uint32_t n, uint32_t v) {
    wr8(record(c) + COMMANDS + n, v);
}
void param(sh2_ctx *c, uint32_t n, uint32_t v) {
    wr32(record(c) + PARAMS + 4 * n, v);
}
uint32_t sext16(uint32_t v) {
    return (uint32_t)(int32_t)(int16_t)v;
}

}  // namespace

// 060994F4: the routine, R4 = the event record: pushes R11 to R8 and PR, then the dispatch.
// 060994FE: the frame, the state heads and the common body.
// 0609956C: the opening's second half: the camera window applied, the counter cleared, state 1.
// 06099594: state 1 with the update allowed: slot 8's actor down to an eighth of its points starts
// scene 2.
// 06099670: state 3 once scene 8 runs: the camera window rebuilt around the kept list and half-width.
// 06099770: state 4's revival from the gauge's copy (R0 = 246, R1 = the maximum, R2 = the actor).
// 060997F2: state 4's test of slot 7's actor, R0 = its action byte.
// 0609996C: state 5's revival from the companion task's state word (R2 = the task).
// 06099AF0: state 6's revival from the companion task's load (R0 = the task table, R2 = the slot).
// 06099B48: state 6 after its reset of the script tables: the camera framed, state 7, the common body.
SH2_INNER(st103_event, 0x060994F4u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x06099770u,
          0x060997F2u, 0x0609996Cu, 0x06099AF0u, 0x06099B48u)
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
    case E_W5_TASK: w = &WATCH[1]; goto task_state;
    case E_W6_TASK: w = &WATCH[2]; goto task_load;
    case E_W6_FRAME: w = &WATCH[2]; goto watch_frame;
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
        c->r[5] = record(c);
        c->r[4] = k.fixed ? rd32(game::FIXED_SLOTS + 4 * k.slot) : k.slot;
        c->r[6] = k.lane;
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
