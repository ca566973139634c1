// The stage's frame hook, the event director, and the parts of its one routine that run natively: the
// start (scene 1, the camera put on X 3840.0), the wait for scene 8 (the camera list and target spread
// kept across the reset), the three steps after scene 8's choice (character 1 kept in the fight and
// brought back when its player is out; the slot-8 actor's action 114 starts the closing scene of the
// step), the scene dispatch, the last scene test and the opening scene 1, and the return.
//
// Frame: R10, R9, R8 and PR pushed, 152 bytes below them: +148 the event record (every piece reloads it
// from there), +144 the actor or task being worked on, +116 .. +72 this frame's script results (slot 0,
// characters 1 to 5, then slots 7, 8 and the rest), +116, +88 and +92 also the copies of the target
// spread and the camera list across step 1's reset. Scene 8's frame (s_scene8.cpp) and the closing
// scenes 13 to 17 with their tests (s_closings.cpp) are the routine's other units.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 152;
constexpr uint32_t F_RECORD = 148, F_WORK = 144;
// Frame slots of the script results.
constexpr uint32_t R_SLOT0 = 116, R_CHAR1 = 112, R_CHAR2 = 108, R_CHAR3 = 104, R_CHAR4 = 100, R_CHAR5 = 96;
constexpr uint32_t R_SLOT7 = 92, R_SLOT8 = 88;
constexpr uint32_t F_SPREAD_COPY = 116, F_LIST_COPY = 88;

// The event record.
constexpr uint32_t STEP = 10, PHASE = 11, COMMAND = 12, CAMERA_LIST = 36, OVERLAY = 44, SECOND = 48;
constexpr uint32_t COUNTDOWN = 52, TARGET = 56, HALF_SPREAD = 72, TARGET_SPREAD = 76, COUNTER = 80;

constexpr uint32_t FIXED = game::FIXED_SLOTS;  // u32 x 5: the actor-table slots of characters 1 to 5
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t SPAWN = game::SPAWN;                           // the actor spawn request
constexpr uint32_t REG_0EC = 0x060288F4u, REG_100 = 0x06028908u;  // kernel copies of two display registers

enum entry_point : uint32_t {
    E_HEAD = 0x060994E4u,
    E_SWITCH = 0x060994FEu,
    E_STEP1 = 0x0609956Cu,
    E_STEP1_FRAME = 0x06099594u,
    E_STEP2_REVIVE = 0x06099670u,
    E_STEP3_KEEP = 0x06099770u,
    E_STEP3_REVIVE = 0x060997F2u,
    E_STEP3_COMPANION = 0x06099866u,
    E_STEP4_REVIVE = 0x0609996Cu,
    E_STEP4_END = 0x06099A48u,
    E_LAST_TEST = 0x0609B998u,
    E_OPENING_CHAR2 = 0x0609BC8Eu,
    E_OPENING_CHAR5 = 0x0609BCC0u,
    E_OPENING_PHASES = 0x0609BCF2u,
    E_RETURN = 0x0609BD24u,
    E_OPENING_CHAR1 = 0x0609BD7Cu,
    E_OPENING_PLACE = 0x0609BDB4u,
    E_OPENING_FADE = 0x0609BDEAu,
    E_OPENING_LEVEL = 0x0609BFF4u,
    E_OPENING_TRACK = 0x0609C058u,
    SCENE1_TEST = 0x0609B99Au,  // the last test's second read (scene 17's block joins it)
};

// What differs between the three steps after scene 8: the closing scene each starts and whether it
// sets the countdown; the return points of their calls.
struct after_scene8 {
    uint8_t scene;
    bool countdown;
    uint32_t base;  // the step's first call returns at base, the others after it
};
constexpr after_scene8 STEPS[3] = {
    {13, true, 0x06099606u},
    {14, true, 0x06099726u},
    {15, false, 0x060998F6u},
};

uint32_t record(sh2_ctx *c) {
    return rd32(c->r[15] + F_RECORD);
}
uint32_t actor(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}
void copy16(uint32_t a, uint32_t to, uint32_t from) {
    wr16(a + to, rd16(a + from));
}
void command(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(record(c) + COMMAND + slot, v);
}

}  // namespace

void st093_scene8(sh2_ctx *c, uint32_t e);
void st093_closings(sh2_ctx *c, uint32_t e);

// 060994E4: the hook, R4 = the event record. 060994FE: the step switch, R0 = the step (not 0).
// 0609956C: step 1 with scene 8 running, R2 = the target spread. 06099594: step 1 after the reset, the
// camera framing R3 with R4 = the record. 06099670, 060997F2, 0609996C: the revival of character 1 in
// steps 2, 3 and 4 from the copy of the stun points, the gauge and the points on (R1 = R2 = the actor;
// in step 3 R1 = the gauge's maximum and R0 = 248). 06099770: step 3 with the sub-task present, R0 = 144.
// 06099866: step 3's companion task state, R0 = 2, R2 = the task. 06099A48: the delay slot of step 4's
// last call (R0 = 148), then the step and the dispatch. 0609B998: the last scene test, R0 = the scene.
// 0609BC8E, 0609BCC0, 0609BCF2: the opening's script pass, R0 = the result of character 1, character 4
// and slot 7 (R1 = R15, R3 = character 2's fixed slot at the first). 0609BD24: the return. 0609BD7C:
// the opening's phase 0 after the slot-7 spawn, T = character 1's slot empty. 0609BDB4: phase 0's end,
// the placing commands, the countdown and phase 1; the registers 0609BD7C prepares for it are not taken:
// the body reads the record from the frame and character 1's slot from its longword, as it does on its
// own way there (only 0609BD7C's code leads to the point, and that entry runs here). 0609BDEA: phase 1's
// music step, R0 = the record. 0609BFF4: the delay slot of phase 4's level call (R4 = R2), then the
// rest of phase 4. 0609C058: phase 4's end, R0 = 148, R2 = 6.
SH2_INNER(st093_director, 0x060994E4u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x06099770u,
          0x060997F2u, 0x06099866u, 0x0609996Cu, 0x06099A48u, 0x0609B998u, 0x0609BC8Eu, 0x0609BCC0u,
          0x0609BCF2u, 0x0609BD24u, 0x0609BD7Cu, 0x0609BDB4u, 0x0609BDEAu, 0x0609BFF4u, 0x0609C058u)
void st093_director(sh2_ctx *c, uint32_t e) {
    const after_scene8 *s = nullptr;
    uint32_t a = 0, r = 0;
    switch (e) {
    case E_HEAD: break;
    case E_SWITCH: goto step_switch;
    case E_STEP1: goto step1;
    case E_STEP1_FRAME: goto step1_frame;
    case E_STEP2_REVIVE: s = &STEPS[0]; goto revive_stun;
    case E_STEP3_KEEP: s = &STEPS[1]; goto keep;
    case E_STEP3_REVIVE: s = &STEPS[1]; goto revive_gauge;
    case E_STEP3_COMPANION: s = &STEPS[1]; goto companion;
    case E_STEP4_REVIVE: s = &STEPS[2]; goto revive_points;
    case E_STEP4_END: goto step4_end;
    case E_LAST_TEST: goto last_test;
    case SCENE1_TEST: goto scene1_test;
    case E_OPENING_CHAR2: goto opening_char2;
    case E_OPENING_CHAR5: goto opening_char5;
    case E_OPENING_PHASES: goto opening_phases;
    case E_RETURN: goto done;
    case E_OPENING_CHAR1: goto opening_char1;
    case E_OPENING_PLACE: goto opening_place;
    case E_OPENING_FADE: goto opening_fade;
    case E_OPENING_LEVEL: goto opening_level;
    case E_OPENING_TRACK: goto opening_track;
    }
    push_saves(c, st093::SAVES_060994E4);
    c->r[15] -= LOCALS;
    wr32(c->r[15] + F_RECORD, c->r[4]);
    c->r[0] = rd8(c->r[4] + STEP);
    if (c->r[0] != 0) goto step_switch;

    // Step 0: scene 1, the record reset, the camera put at once on X 3840.0 with no spread.
    wr8(k0::STORY_EVENT, 1);
    GCALL_ARGS(c, game::F_060621BC, 0x060994F6u, record(c));
    GCALL_ARGS(c, game::F_0606261A, 0x06099534u, record(c));
    wr32(record(c) + TARGET, 0x0F000000u);
    wr32(record(c) + TARGET_SPREAD, 0);
    GCALL_ARGS(c, game::F_060626F0, 0x06099546u, record(c));
    wr8(record(c) + STEP, 1);
    goto dispatch;

step_switch:
    switch (c->r[0]) {
    case 1:
        if (rds8(k0::STORY_EVENT) != 8) goto dispatch;
        c->r[2] = rd32(record(c) + TARGET_SPREAD);
        goto step1;
    case 2: s = &STEPS[0]; goto after8;
    case 3: s = &STEPS[1]; goto after8;
    case 4: s = &STEPS[2]; goto after8;
    default: goto dispatch;
    }

    // Step 1, scene 1 over: the record reset, the camera framed anew but for its list and target spread.
step1:
    wr32(c->r[15] + F_SPREAD_COPY, c->r[2]);
    wr32(c->r[15] + F_LIST_COPY, rd32(record(c) + CAMERA_LIST));
    wr32(c->r[15] + F_LIST_COPY + 4, rd32(record(c) + CAMERA_LIST + 4));
    GCALL_ARGS(c, game::F_060621BC, 0x06099594u, record(c));
    c->r[3] = game::F_0606261A;
    c->r[4] = record(c);
step1_frame:
    GCALL(c, c->r[3], 0x0609959Au);
    wr32(record(c) + CAMERA_LIST, rd32(c->r[15] + F_LIST_COPY));
    wr32(record(c) + CAMERA_LIST + 4, rd32(c->r[15] + F_LIST_COPY + 4));
    wr32(record(c) + OVERLAY, 0);
    wr32(record(c) + TARGET_SPREAD, rd32(c->r[15] + F_SPREAD_COPY));
    GCALL_ARGS(c, game::F_060626F0, 0x060995C0u, record(c));
    wr8(record(c) + STEP, 5);
    goto dispatch;

    // Steps 2 to 4: while no scene runs, character 1's upkeep, then the closing trigger.
after8:
    GCALL(c, game::F_06062568, s->base);
    if (c->r[0] != 0) goto dispatch;
    wr32(c->r[15] + F_WORK, actor(rd32(FIXED)));
    if (rd32(k0::STORY_SUBTASKS + 4 * rd32(FIXED)) != 0) {
        c->r[0] = F_WORK;
        goto keep;
    }
    if ((rd8(k0::STORY_PARTY + rd32(FIXED)) & 0x80u) == 0) goto trigger;
    a = rd32(c->r[15] + F_WORK);
    copy16(a, act::COLOUR, act::BASE_COLOUR);
    c->r[1] = c->r[2] = a;
revive_points:
    wr16(c->r[2] + act::POINTS, rd16(c->r[1] + act::POINTS_MAX));
    c->r[0] = act::GAUGE_MAX;
    c->r[1] = rd16(c->r[2] + act::GAUGE_MAX);
revive_gauge:
    wr16(c->r[2] + act::GAUGE, c->r[1]);
    c->r[1] = c->r[2];
revive_stun:
    wr16(c->r[2] + act::STUN, rd16(c->r[1] + act::STUN_MAX));
    a = c->r[2];
    wr8(a + act::CAMERA_MARK, 0);
    wr8(a + act::BOUNDS_OFF, 1);
    wr8(a + act::BOX_MASK, 0xFF);
    wr8(a + act::PAD, 0xFF);
    // An empty actor-table entry: the stores above land in the ROM as the guest's do, but neither
    // call is made for a record that does not exist.
    if (a != 0) GCALL_ARGS(c, game::F_0606C5F0, s->base + 0x10u, a);
    a = rd32(c->r[15] + F_WORK);
    wr8(a + act::ACTION, 105);
    wr8(a + act::MOTION, 9);
    if (a != 0) GCALL_ARGS(c, game::F_06061C5E, s->base + 0x20u, a, 2u);
    wr32(c->r[15] + F_WORK, rd32(k0::STORY_PANEL_TABLE + 4 * rd32(FIXED)));
    c->r[2] = rd32(c->r[15] + F_WORK);
    c->r[0] = 2;
companion:
    wr16(c->r[2] + tsk::STATE, c->r[0]);
    goto trigger;
keep:
    a = rd32(c->r[15] + c->r[0]);
    copy16(a, act::POINTS, act::POINTS_MAX);

    // The closing trigger: the slot-8 actor in action 114 is taken over and the step's scene starts.
trigger:
    wr32(c->r[15] + F_WORK, actor(8));
    a = rd32(c->r[15] + F_WORK);
    if (rd8(a + act::ACTION) != 114) goto dispatch;
    if (a != 0) GCALL_ARGS(c, game::F_0606C5F0, s->base + 0x30u, a);  // as above: no call for no actor
    a = rd32(c->r[15] + F_WORK);
    wr8(a + act::ACTION, 101);
    wr16(a + act::POINTS, 0xFFFF);
    wr8(a + act::MOTION, 1);
    wr8(k0::STORY_EVENT, s->scene);
    GCALL_ARGS(c, game::F_060621BC, s->base + 0x40u, record(c));
    if (s->scene == 15) {
        c->r[4] = record(c);
        c->r[0] = F_RECORD;
        GCALL(c, game::F_0606261A, 0x06099A4Au);
        goto step4_end;
    }
    GCALL_ARGS(c, game::F_0606261A, s->base + 0x50u, record(c));
    wr32(record(c) + COUNTDOWN, 112);
    wr8(record(c) + STEP, 5);
    goto dispatch;
step4_end:
    c->r[0] = F_RECORD;
    wr8(rd32(c->r[15] + c->r[0]) + STEP, 5);

    // The scene dispatch: scene 8's script pass up to slot 8, then its frame; any other scene through the
    // chain of scene tests from scene 13's (the last test after scene 16's).
dispatch:
    c->r[0] = (uint32_t)(int32_t)rds8(k0::STORY_EVENT);
    if (c->r[0] == 8) {
        GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 0, record(c), 0, R_SLOT0, 0x06099A62u);
        GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 0), record(c), 1, R_CHAR1, 0x06099A74u);
        GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 4), record(c), 2, R_CHAR2, 0x06099A86u);
        GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 8), record(c), 3, R_CHAR3, 0x06099A98u);
        GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 12), record(c), 4, R_CHAR4, 0x06099AAAu);
        GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 16), record(c), 5, R_CHAR5, 0x06099ABCu);
        GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 7, record(c), 255, R_SLOT7, 0x06099ACCu);
        GSLOT_STEP(c, st093::F_0609C0A6, 8, record(c), 255, 0x06099B48u);
        c->r[1] = c->r[15];
        return st093_scene8(c, st093::F_06099B48);  // scene 8's frame, in the same frame
    }
    return st093_closings(c, st093::F_0609AE00);  // the closing scenes' tests, then the last test

    // The last scene test: scene 17's block (s_closings.cpp), scene 1 here, else the return.
last_test:
    if (c->r[0] == 17) {
        c->r[0] = F_RECORD;
        c->r[6] = 0;
        return st093_closings(c, st093::F_0609B9A4);
    }
scene1_test:
    if (rds8(k0::STORY_EVENT) != 1) goto done;

    // The opening scene: the script pass of slot 0, characters 1 to 5, slots 8 and 7.
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 0, record(c), 0, R_SLOT0, 0x0609BC7Au);
    GSLOT_STEP(c, st093::F_0609C0A6, rd32(FIXED), record(c), 1, 0x0609BC8Eu);
    c->r[1] = c->r[15];
    c->r[3] = FIXED + 4;
opening_char2:
    wr32(c->r[1] + R_CHAR1, c->r[0]);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 4), record(c), 2, R_CHAR2, 0x0609BCA0u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 8), record(c), 3, R_CHAR3, 0x0609BCB0u);
    GSLOT_STEP(c, st093::F_0609C0A6, rd32(FIXED + 12), record(c), 4, 0x0609BCC0u);
opening_char5:
    wr32(c->r[15] + R_CHAR4, c->r[0]);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 16), record(c), 5, R_CHAR5, 0x0609BCD2u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 8, record(c), 255, R_SLOT8, 0x0609BCE2u);
    GSLOT_STEP(c, st093::F_0609C0A6, 7, record(c), 255, 0x0609BCF2u);
opening_phases:
    wr32(c->r[15] + R_SLOT7, c->r[0]);
    switch ((int32_t)rds8(record(c) + PHASE)) {
    case 0: goto opening0;
    case 1: goto opening1;
    case 2: goto opening2;
    case 3: goto opening3;
    case 4: goto opening4;
    case 5: goto opening5;
    default: goto done;
    }

    // Phase 0: the stage actor of slot 7 (and character 1 when its slot is empty), all placed.
opening0:
    wr8(SPAWN + 1, 0);
    wr8(SPAWN + 6, 1);
    wr16(SPAWN + 8, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x0609BD6Cu, 10u, 7u, 0u, 0u);
    c->t = actor(rd32(FIXED)) == 0;
opening_char1:
    if (c->t) {
        wr8(SPAWN + 6, 35);
        wr16(SPAWN + 8, 2);
        GCALL_ARGS(c, game::F_060620F6, 0x0609BDA4u, 1u, rd32(FIXED), 0u, 0x00600000u);
    }
opening_place:
    for (uint32_t slot : {7u, 2u, 1u, rd32(FIXED), 0u}) command(c, slot, 3);
    wr32(record(c) + COUNTDOWN, 0);
    wr8(record(c) + PHASE, 1);
    goto done;

    // Phase 1: the music up over 112 frames, then (the display ramp over) the walk to the spots.
opening1:
    if ((int32_t)rd32(record(c) + COUNTDOWN) < 112) {
        c->r[0] = record(c);
        goto opening_fade;
    }
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto done;
    for (uint32_t slot : {2u, 1u, rd32(FIXED), 0u}) command(c, slot, 4);
    wr32(record(c) + COUNTDOWN, 48);
    wr8(record(c) + PHASE, 2);
    goto done;
opening_fade:
    r = rd32(c->r[0] + COUNTDOWN) + 1;
    wr32(c->r[0] + COUNTDOWN, r);
    GLEVEL(c, (uint32_t)((int32_t)r >> 4), 0x0609BDFCu);
    goto done;

    // Phase 2: with the party idle, 48 frames, then messages 40 and 41.
opening2:
    GCALL(c, game::F_060624B0, 0x0609BE0Cu);
    if (c->r[0] != 0) goto done;
    r = rd32(record(c) + COUNTDOWN) - 1;
    wr32(record(c) + COUNTDOWN, r);
    if (r != 0) goto done;
    GCALL_ARGS(c, game::F_06064B84, 0x0609BE2Au, 40u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609BE32u, 41u);
    wr8(record(c) + PHASE, 3);
    goto done;

    // Phase 3: the queue empty, the actor of slot 8 brought in beyond the right edge, the companions.
opening3:
    GCALL(c, game::F_06064C34, 0x0609BE4Au);
    if ((c->r[0] & 0xFFFFu) != 0) goto done;
    wr8(SPAWN + 1, 2);
    wr8(SPAWN + 6, 80);
    wr16(SPAWN + 8, 24);
    wr8(SPAWN + 5, 24);
    GCALL_ARGS(c, game::F_060620F6, 0x0609BE80u, 8u, 8u, rd32(EDGE_R) + 0x01000000u, 0u);
    command(c, 8, 3);
    wr16(REG_0EC, rd16(REG_0EC) & 0xFEFFu);
    wr16(REG_100, (rd16(REG_100) & 0xFF00u) | 0x001Fu);
    for (uint32_t slot : {7u, 2u, 1u, rd32(FIXED), 0u}) command(c, slot, 8);
    wr32(record(c) + COUNTDOWN, 256);
    wr32(record(c) + COUNTER + 4 * 8, 256);
    wr32(record(c) + HALF_SPREAD, 0x00400000u);
    wr32(record(c) + SECOND, 112);
    wr32(record(c) + TARGET_SPREAD, 0x00A00000u);
    wr8(record(c) + PHASE, 4);
    goto done;

    // Phase 4: the music faded out and paused, the register value run down, slot 8's bursts; at the
    // end track 4 for good.
opening4:
    r = rd32(record(c) + SECOND);
    if (r == 0) goto opening4_value;
    r -= 1;
    wr32(record(c) + SECOND, r);
    c->r[2] = (uint32_t)((int32_t)r >> 4);
    c->r[5] = c->r[2];
    c->r[4] = c->r[2];
    GCALL(c, k0::F_060086D4, 0x0609BFF6u);
    goto opening_level_after;
opening_level:
    c->r[4] = c->r[2];
opening_level_after:
    if (rd32(record(c) + SECOND) == 0) GCALL(c, k0::F_060089BA, 0x0609C004u);
opening4_value:
    r = rd32(record(c) + COUNTDOWN);
    if ((int32_t)r < 128) {
        int32_t q = (int32_t)r / 4;
        wr8(REG_100 + 1, (uint32_t)q);
    }
    command(c, 8, 5);
    r = rd32(record(c) + COUNTDOWN) - 1;
    wr32(record(c) + COUNTDOWN, r);
    if (r != 0) goto done;
    GCALL_ARGS(c, k0::F_06008714, 0x0609C04Eu, 4u, 15u);
    c->r[0] = F_RECORD;
    c->r[2] = 6;
opening_track:
    wr8(rd32(c->r[15] + c->r[0]) + COMMAND + 8, c->r[2]);
    wr32(record(c) + COUNTDOWN, 128);
    wr8(record(c) + PHASE, 5);
    goto done;

    // Phase 5: 128 frames, then the register bit back and scene 8.
opening5:
    r = rd32(record(c) + COUNTDOWN) - 1;
    wr32(record(c) + COUNTDOWN, r);
    if (r != 0) goto done;
    wr16(REG_0EC, rd16(REG_0EC) | 0x0100u);
    wr8(k0::STORY_EVENT, 8);
    wr8(record(c) + PHASE, 6);

done:
    c->r[15] += LOCALS;
    pop_saves(c, st093::SAVES_060994E4);
    RTS(c);
}
