// The stage's frame hook, the event director, and the parts of its one routine that run natively: the
// start (scene 1, the camera put on X 3840.0), the wait for scene 8 (the camera list and target spread
// kept across the reset), the three steps after scene 8's choice (character 1 kept in the fight and
// brought back when its player is out; the slot-8 actor's action 114 starts the closing scene of the
// step), the scene dispatch, the last scene test and the opening scene 1, and the return.
//
// Frame: R10, R9, R8 and PR pushed, 152 bytes below them: +148 the event record (every piece reloads it
// from there), +144 the actor or task being worked on, +116 .. +72 this frame's script results (slot 0,
// characters 1 to 5, then slots 7, 8 and the rest), +116, +88 and +92 also the copies of the target
// spread and the camera list across step 1's reset. Scene 8's frame and the closing scenes 13 to
// 17 with their tests, the routine's other parts, follow.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {
namespace director_names {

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

}  // namespace director_names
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
    using namespace director_names;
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

    // The last scene test: scene 17's block (the closing scenes, below), scene 1 here, else the return.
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

// The director's scene 8, the area's middle scene, in the director's frame: the rest of the script
// pass (slots 8, 12, 11, 10 and 9), the phase picked through the image's offset table (31 phases: the
// meeting with slot 8's actor, the fade to black and the four actors of kind 50 under their pictures,
// their talk while a range of the palette and the music change, the choice and its outcome), and the
// frame end with the overlay picture, then the scene tests that follow.
//
// Frame (see the director): +148 the event record, +144 and +140 actors, +136 a task, +120 the colour
// shift block (s16 red, green, blue, count, u32 source, destination), +116 .. +72 the script results,
// +68 the last CD-DA level, +64 the picture's source, +60 the copy loops' counter, +0 the overlay's draw
// record (60 bytes).
namespace {
namespace scene8_names {

constexpr uint32_t F_RECORD = 148, F_ACTOR = 144, F_ACTOR2 = 140, F_TASK = 136, F_SHIFT = 120;
constexpr uint32_t F_LEVEL = 68, F_SOURCE = 64, F_LOOP = 60;
constexpr uint32_t R_SLOT0 = 116, R_SLOT7 = 92, R_SLOT8 = 88, R_SLOT12 = 84, R_SLOT11 = 80, R_SLOT10 = 76;
constexpr uint32_t R_SLOT9 = 72;

// The event record.
constexpr uint32_t STEP = 10, PHASE = 11, COMMAND = 12, OVERLAY = 44, SECOND = 48, COUNTDOWN = 52;
constexpr uint32_t TARGET = 56, CENTRE_SPEED = 60, SPREAD_SPEED = 64, CENTRE = 68, TARGET_SPREAD = 76;
constexpr uint32_t COUNTER = 80, SAVED_TARGET = 132;

// Colour tables: the current one T0, its base copy T1 and the third table T2 (2048 colours each).
constexpr uint32_t T0 = k0::COLOURS, T1 = k0::COLOURS_BASE;
constexpr uint32_t T0_HIGH = T0 + 2 * 1792, T1_HIGH = T1 + 2 * 1792;  // colours 1792..2047
constexpr uint32_t T2_PICTURED = k0::COLOURS_THIRD + 2 * 1536;        // the pictured actors' colours
constexpr uint32_t T2_HIGH = k0::COLOURS_THIRD + 2 * 1792;
static_assert(T0_HIGH == 0x06029A3Cu && T1_HIGH == 0x0602AA3Cu && T2_PICTURED == 0x0602B83Cu);
constexpr uint32_t PICTURES = 0x002CD000u;      // the pictures: longword offsets, then the packed data
constexpr uint32_t PICTURE_VRAM = 0x25C1B800u;  // zfx1 VRAM
constexpr uint32_t BLANK_VRAM = 0x25C1A780u;    // 32 longwords set by the fade to black
constexpr uint32_t PHASES = 0x06099BC4u;        // s16 x 31: the phase bodies' offsets from PHASE_BASE
constexpr uint32_t PHASE_BASE = 0x06099BB2u;
constexpr uint32_t CHOICE = k0::STORY_NEXT;  // s8 the answer of the choice
constexpr uint32_t SPAWN = game::SPAWN;

enum entry_point : uint32_t {
    E_PASS = 0x06099B48u,
    E_BARE_END = 0x0609A488u,
    E_FADE = 0x0609A860u,
    E_CHOICE_COMMANDS = 0x0609AC00u,
    E_CHOICE_CAMERA = 0x0609AC66u,
    E_NEXT = 0x0609ACFAu,
    E_NEXT30 = 0x0609AD0Cu,
    E_BACK_TO_PLAY = 0x0609AD60u,
    E_END = 0x0609ADBAu,
};

// The phase bodies.
constexpr uint32_t BODIES[31] = {
    0x06099C02, 0x06099C42, 0x06099C9E, 0x06099CF8, 0x06099D84, 0x06099E14, 0x06099E5C, 0x06099ED0,
    0x06099F66, 0x0609A114, 0x0609A23C, 0x0609A292, 0x0609A360, 0x0609A3F4, 0x0609A474, 0x0609A574,
    0x0609A60C, 0x0609A666, 0x0609A6DC, 0x0609A70A, 0x0609A854, 0x0609A944, 0x0609A9C4, 0x0609AA22,
    0x0609AA66, 0x0609AAD8, 0x0609AB3C, 0x0609AB80, 0x0609ABD8, 0x0609AC8A, 0x0609AD60,
};
// A return point n bytes into phase k's body.
constexpr uint32_t at(int k, uint32_t n) {
    return BODIES[k] + n;
}

uint32_t record(sh2_ctx *c) {
    return rd32(c->r[15] + F_RECORD);
}
uint32_t field(sh2_ctx *c, uint32_t off) {
    return rd32(record(c) + off);
}
void set_field(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(record(c) + off, v);
}
void cmd(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(record(c) + COMMAND + slot, v);
}
void cnt(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(record(c) + COUNTER + 4 * slot, v);
}
void next(sh2_ctx *c, uint32_t k) {
    wr8(record(c) + PHASE, k);
}
uint32_t c1() {
    return rd32(game::FIXED_SLOTS);
}
uint32_t actor(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}
uint32_t x_of(uint32_t a) {
    return rd32(a + act::X);
}
int32_t n_of(sh2_ctx *c) {
    return (int32_t)field(c, COUNTDOWN);
}
// The countdown changed by d; its new value.
int32_t step_n(sh2_ctx *c, int32_t d) {
    set_field(c, COUNTDOWN, (uint32_t)(n_of(c) + d));
    return n_of(c);
}
bool result_is(sh2_ctx *c, uint32_t off, uint32_t v) {
    return rd32(c->r[15] + off) == v;
}
bool pair_done(sh2_ctx *c) {
    return result_is(c, R_SLOT12, 1) && result_is(c, R_SLOT11, 1);
}
bool camera_there(sh2_ctx *c) {
    return field(c, TARGET) == field(c, CENTRE);
}
// The colour-shift block filled for the countdown n (the deltas only the first time in a frame).
void shift_block(sh2_ctx *c, bool deltas, uint32_t count, uint32_t src, uint32_t dst) {
    const uint32_t b = c->r[15] + F_SHIFT;
    if (deltas)
        for (uint32_t k = 0; k < 3; ++k) wr16(b + 2 * k, (uint32_t)-n_of(c));
    wr16(b + 6, count);
    wr32(b + 8, src);
    wr32(b + 12, dst);
    c->r[4] = b;
}
// Copies 256 colours one at a time, the counter in its frame word.
void copy_colours(sh2_ctx *c, uint32_t src, uint32_t dst) {
    for (wr32(c->r[15] + F_LOOP, 0); (int32_t)rd32(c->r[15] + F_LOOP) < 256;
         wr32(c->r[15] + F_LOOP, rd32(c->r[15] + F_LOOP) + 1)) {
        const uint32_t k = rd32(c->r[15] + F_LOOP);
        wr16(dst + 2 * k, rd16(src + 2 * k));
    }
}

#define MSG(c, m, ret) GCALL_ARGS((c), game::F_06064B84, (ret), (uint32_t)(m))
#define MSG_WAIT(c, ret)                                                                                     \
    do {                                                                                                     \
        GCALL((c), game::F_06064C34, (ret));                                                                 \
        if (((c)->r[0] & 0xFFFFu) != 0) goto end;                                                            \
    } while (0)
#define SHIFT(c, deltas, count, src, dst, ret)                                                               \
    do {                                                                                                     \
        shift_block((c), (deltas), (count), (src), (dst));                                                   \
        GCALL((c), k0::F_0600D692, (ret));                                                                   \
    } while (0)
#define PICTURE(c, i, ret)                                                                                   \
    do {                                                                                                     \
        wr32((c)->r[15] + F_SOURCE, PICTURES + rd32(PICTURES + 4 * (i)));                                    \
        GCALL_ARGS((c), k0::F_06009976, (ret), PICTURE_VRAM, rd32((c)->r[15] + F_SOURCE));                   \
    } while (0)

}  // namespace scene8_names
}  // namespace

// 06099B48: the script pass from slot 8's result on (R0 = it, R1 = R15), then the phase. 0609A488 and
// 0609ADBA: the frame end. 0609A860: phase 20's music step, R0 = 148. 0609AC00: phase 28's commands
// (R1 = 39, R2 = character 1's command byte, R8 = 14, R0 = R3 = the record), its message and the camera.
// 0609AC66: phase 28's camera target (R3 = the record, R0 = 132, R2 = the old target) and next phase.
// 0609ACFA: the phase := R0 (R2 = the record). 0609AD0C: the phase := 30 (R2 = the record).
// 0609AD60: phase 30.
SH2_INNER(st093_scene8, 0x06099B48u, 0x0609A488u, 0x0609A860u, 0x0609AC00u, 0x0609AC66u, 0x0609ACFAu,
          0x0609AD0Cu, 0x0609AD60u, 0x0609ADBAu)
void st093_scene8(sh2_ctx *c, uint32_t e) {
    using namespace scene8_names;
    uint32_t a = 0, body = 0;
    int32_t n = 0, k = 0;
    switch (e) {
    case E_PASS: break;
    case E_BARE_END:
    case E_END: goto end;
    case E_FADE: goto p20_fade;
    case E_CHOICE_COMMANDS: goto p28_commands;
    case E_CHOICE_CAMERA: goto p28_camera;
    case E_NEXT: goto store_next;
    case E_NEXT30: c->r[0] = 30; goto store_next;
    case E_BACK_TO_PLAY: goto p30;
    }
    wr32(c->r[1] + R_SLOT8, c->r[0]);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 12, record(c), 255, R_SLOT12, 0x06099B5Cu);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 11, record(c), 255, R_SLOT11, 0x06099B6Cu);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 10, record(c), 255, R_SLOT10, 0x06099B7Cu);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 9, record(c), 255, R_SLOT9, 0x06099B8Cu);
    k = rds8(record(c) + PHASE);
    if ((uint32_t)k > 30) goto end;
    body = PHASE_BASE + (uint32_t)(int32_t)rds16(PHASES + 2 * (uint32_t)k);
    for (k = 0; k < 31 && BODIES[k] != body; ++k) {}
    switch (k) {
    case 0: goto p0;
    case 1: goto p1;
    case 2: goto p2;
    case 3: goto p3;
    case 4: goto p4;
    case 5: goto p5;
    case 6: goto p6;
    case 7: goto p7;
    case 8: goto p8;
    case 9: goto p9;
    case 10: goto p10;
    case 11: goto p11;
    case 12: goto p12;
    case 13: goto p13;
    case 14: goto p14;
    case 15: goto p15;
    case 16: goto p16;
    case 17: goto p17;
    case 18: goto p18;
    case 19: goto p19;
    case 20: goto p20;
    case 21: goto p21;
    case 22: goto p22;
    case 23: goto p23;
    case 24: goto p24;
    case 25: goto p25;
    case 26: goto p26;
    case 27: goto p27;
    case 28: goto p28;
    case 29: goto p29;
    case 30: goto p30;
    default: GJUMP(c, body);  // an image whose table names other code: it runs in the guest
    }

p0:
    cmd(c, 2, 10), cmd(c, 1, 10);
    wr32(c->r[15] + F_ACTOR, actor(c1()));
    cnt(c, 8, x_of(rd32(c->r[15] + F_ACTOR)));
    cmd(c, 8, 2);
    next(c, 1);
    goto end;

p1:
    MSG_WAIT(c, at(1, 6));
    set_field(c, SAVED_TARGET, field(c, TARGET));
    wr32(c->r[15] + F_ACTOR, actor(0));
    wr32(c->r[15] + F_ACTOR2, actor(8));
    set_field(c, TARGET,
              (uint32_t)((int32_t)(x_of(rd32(c->r[15] + F_ACTOR)) + x_of(rd32(c->r[15] + F_ACTOR2))) / 2));
    next(c, 2);
    goto end;

p2:
    if (!camera_there(c)) goto end;
    cnt(c, 0, 0), cmd(c, 0, 11);
    cmd(c, 2, 14), cmd(c, 1, 14), cmd(c, c1(), 14);
    next(c, 3);
    goto end;

p3:
    wr32(c->r[15] + F_ACTOR, actor(0));
    wr32(c->r[15] + F_ACTOR2, actor(8));
    GCALL_ARGS(c, k0::F_0601BBBC, at(3, 20),
               x_of(rd32(c->r[15] + F_ACTOR2)) - x_of(rd32(c->r[15] + F_ACTOR)));
    if ((int32_t)c->r[0] > 0x00800000) goto end;
    cnt(c, 8, 48), cmd(c, 8, 12);
    cnt(c, 0, (uint32_t)-80), cmd(c, 0, 13);
    next(c, 4);
    goto end;

p4:
    if (!result_is(c, R_SLOT0, 9)) goto end;
    MSG(c, 9, at(4, 10));
    wr32(c->r[15] + F_ACTOR, actor(8));
    a = x_of(rd32(c->r[15] + F_ACTOR));
    cnt(c, 2, a), cnt(c, 1, a), cnt(c, c1(), a);
    cmd(c, 2, 2), cmd(c, 1, 2), cmd(c, c1(), 2);
    set_field(c, TARGET, field(c, SAVED_TARGET));
    next(c, 5);
    goto end;

p5:
    MSG_WAIT(c, at(5, 6));
    if (!camera_there(c)) goto end;
    cmd(c, 0, 1);
    MSG(c, 10, at(5, 30));
    MSG(c, 11, at(5, 36));
    MSG(c, 12, at(5, 42));
    next(c, 6);
    goto end;

p6:
    MSG_WAIT(c, at(6, 6));
    cnt(c, c1(), 0), cmd(c, c1(), 15);
    cnt(c, 8, 0), cmd(c, 8, 16);
    set_field(c, COUNTDOWN, 128);
    next(c, 7);
    goto end;

    // The music faded out over 128 frames and paused.
p7:
    if (!result_is(c, R_SLOT8, 1)) goto end;
    GLEVEL_KEPT(c, F_LEVEL, (uint32_t)(n_of(c) >> 4), at(7, 20));
    if (step_n(c, -1) != 0) goto end;
    GCALL(c, k0::F_060089BA, at(7, 40));
    for (uint32_t s : {7u, 2u, 1u, c1()}) cmd(c, s, 4);
    set_field(c, TARGET_SPREAD, 0);
    set_field(c, SPREAD_SPEED, 0x00010000u);
    set_field(c, COUNTDOWN, 0);
    next(c, 8);
    goto end;

    // The fade to black; then the blank words, the first picture and the four actors of kind 50.
p8:
    step_n(c, 1);
    SHIFT(c, true, 1024, T1, T0, at(8, 30));
    SHIFT(c, false, 256, T1_HIGH, T0_HIGH, at(8, 50));
    if (n_of(c) < 256) goto end;
    for (uint32_t s : {7u, 2u, 1u, c1()}) cmd(c, s, 18);
    for (wr32(c->r[15] + F_LOOP, 0); (int32_t)rd32(c->r[15] + F_LOOP) < 32;
         wr32(c->r[15] + F_LOOP, rd32(c->r[15] + F_LOOP) + 1))
        wr32(BLANK_VRAM + 4 * rd32(c->r[15] + F_LOOP), 0xFFFFFFFFu);
    PICTURE(c, 1, at(8, 140));
    wr8(SPAWN + 1, 0);
    wr8(SPAWN + 6, 1);
    wr16(SPAWN + 8, 0);
    GCALL_ARGS(c, game::F_060620F6, at(8, 170), 50u, 12u, field(c, TARGET), 0u);
    GCALL_ARGS(c, game::F_060620F6, at(8, 184), 50u, 11u, field(c, TARGET), 0u);
    GCALL_ARGS(c, game::F_060620F6, at(8, 198), 50u, 10u, field(c, TARGET), 0u);
    GCALL_ARGS(c, game::F_060620F6, at(8, 212), 50u, 9u, field(c, TARGET), 0u);
    for (uint32_t s : {9u, 10u, 11u, 12u}) cmd(c, s, 20);
    GCALL_ARGS(c, k0::F_06008714, at(8, 250), 6u, 15u);
    set_field(c, COUNTDOWN, 256);
    next(c, 9);
    goto end;

    // The pictured palette range fades in under the overlay once slots 1 and 2 stand.
p9:
    for (uint32_t s : {1u, 2u}) {
        wr32(c->r[15] + F_ACTOR, actor(s));
        a = rd32(c->r[15] + F_ACTOR);
        if (a != 0 && rd8(a + act::ACTION) != 16) goto end;
    }
    step_n(c, -1);
    set_field(c, OVERLAY, 1);
    SHIFT(c, true, 256, T2_PICTURED, T0_HIGH, at(9, 70));
    if (n_of(c) != 0) goto end;
    copy_colours(c, T2_PICTURED, T1_HIGH);
    MSG(c, 13, at(9, 120));
    cnt(c, 12, 1), cnt(c, 11, 2);
    cmd(c, 11, 22), cmd(c, 12, 22);
    next(c, 10);
    goto end;

p10:
    if (!result_is(c, R_SLOT12, 1) || !result_is(c, R_SLOT11, 1)) goto end;
    MSG_WAIT(c, at(10, 20));
    MSG(c, 14, at(10, 30));
    cnt(c, 11, 4);
    cmd(c, 12, 24), cmd(c, 11, 21);
    next(c, 11);
    goto end;

p11:
    if (!pair_done(c)) goto end;
    MSG_WAIT(c, at(11, 20));
    step_n(c, 1);
    SHIFT(c, true, 256, T2_PICTURED, T0_HIGH, at(11, 60));
    if (n_of(c) < 256) goto end;
    PICTURE(c, 2, at(11, 90));
    cmd(c, 11, 20), cmd(c, 12, 20);
    next(c, 12);
    goto end;

p12:
    if (step_n(c, -1) > 256) goto end;
    SHIFT(c, true, 256, T2_PICTURED, T0_HIGH, at(12, 50));
    if (n_of(c) != 0) goto end;
    MSG(c, 15, at(12, 70));
    MSG(c, 16, at(12, 76));
    cnt(c, 12, 0), cnt(c, 11, 128);
    cmd(c, 12, 26), cmd(c, 11, 27);
    next(c, 13);
    goto end;

p13:
    if (!pair_done(c)) goto end;
    MSG_WAIT(c, at(13, 20));
    cnt(c, 12, 6), cnt(c, 11, 8);
    cmd(c, 12, 21), cmd(c, 11, 22);
    set_field(c, SECOND, 112);
    next(c, 14);
    goto end;

    // The music faded out (paused at 0) while the range fades out; the third picture and track 24.
p14:
    if (!pair_done(c)) goto end;
    if (field(c, SECOND) != 0) {
        set_field(c, SECOND, field(c, SECOND) - 1);
        GLEVEL_KEPT(c, F_LEVEL, (uint32_t)((int32_t)field(c, SECOND) >> 4), at(14, 40));
        if (field(c, SECOND) == 0) GCALL(c, k0::F_060089BA, at(14, 56));
    }
    step_n(c, 1);
    SHIFT(c, true, 256, T2_PICTURED, T0_HIGH, at(14, 110));
    if (n_of(c) < 256) goto end;
    PICTURE(c, 3, at(14, 140));
    cmd(c, 12, 20);
    GCALL_ARGS(c, k0::F_06008714, at(14, 160), 24u, 15u);
    next(c, 15);
    goto end;

p15:
    if (step_n(c, -1) > 256) goto end;
    SHIFT(c, true, 256, T2_PICTURED, T0_HIGH, at(15, 50));
    if (n_of(c) != 0) goto end;
    MSG(c, 17, at(15, 70));
    cnt(c, 12, 0), cnt(c, 11, 1);
    cmd(c, 11, 28), cmd(c, 12, 28), cmd(c, 10, 29);
    next(c, 16);
    goto end;

p16:
    if (!result_is(c, R_SLOT10, 1)) goto end;
    MSG_WAIT(c, at(16, 20));
    cnt(c, 11, 10), cnt(c, 12, 10);
    cmd(c, 11, 21), cmd(c, 12, 21), cmd(c, 10, 30);
    set_field(c, COUNTDOWN, 64);
    next(c, 17);
    goto end;

p17:
    if (!result_is(c, R_SLOT10, 1)) goto end;
    if (step_n(c, -1) != 0) goto end;
    MSG(c, 18, at(17, 30));
    cnt(c, 9, 128), cmd(c, 9, 31);
    cnt(c, 8, 0), cmd(c, 8, 33);
    next(c, 18);
    goto end;

p18:
    if (!result_is(c, R_SLOT8, 1)) goto end;
    MSG_WAIT(c, at(18, 20));
    cmd(c, 8, 34);
    next(c, 19);
    goto end;

    // The range fades out; the actors of kind 50 leave and the party hops down.
p19:
    if (!result_is(c, R_SLOT8, 1)) goto end;
    step_n(c, 1);
    SHIFT(c, true, 256, T2_PICTURED, T0_HIGH, at(19, 50));
    if (n_of(c) < 256) goto end;
    copy_colours(c, T2_HIGH, T1_HIGH);
    for (uint32_t s : {8u, 7u, 2u, 1u, c1()}) cmd(c, s, 35);
    for (uint32_t s : {9u, 10u, 11u, 12u}) cnt(c, s, 4);
    for (uint32_t s : {9u, 10u, 11u, 12u}) cmd(c, s, 43);
    set_field(c, SECOND, 112);
    set_field(c, OVERLAY, 0);
    set_field(c, COUNTDOWN, 255);
    next(c, 20);
    goto end;

    // The fade back in with track 4 raised from muted, once slot 8's actor stands.
p20:
    if (field(c, SECOND) == 0) goto p20_actor;
    c->r[0] = F_RECORD;
p20_fade:
    a = rd32(c->r[15] + c->r[0]);
    wr32(a + SECOND, rd32(a + SECOND) - 1);
    GLEVEL_KEPT(c, F_LEVEL, (uint32_t)((int32_t)field(c, SECOND) >> 4), at(20, 30));
p20_actor:
    wr32(c->r[15] + F_ACTOR, actor(8));
    if (rd8(rd32(c->r[15] + F_ACTOR) + act::ACTION) != 16) goto end;
    if (n_of(c) == 255)
        GCALL_ARGS(c, k0::F_060087F4, at(20, 70), 4u, 15u, 1350u);
    else
        GLEVEL_KEPT(c, F_LEVEL, (uint32_t)((256 - n_of(c)) >> 4), at(20, 90));
    SHIFT(c, true, 1024, T1, T0, at(20, 120));
    SHIFT(c, false, 256, T1_HIGH, T0_HIGH, at(20, 140));
    if (step_n(c, -1) != 0) goto end;
    set_field(c, COUNTDOWN, 64);
    next(c, 21);
    goto end;

p21:
    if (step_n(c, -1) != 0) goto end;
    MSG(c, 19, at(21, 20));
    MSG(c, 20, at(21, 26));
    MSG(c, 21, at(21, 32));
    MSG(c, 22, at(21, 38));
    wr32(c->r[15] + F_ACTOR, actor(7));
    cnt(c, 8, x_of(rd32(c->r[15] + F_ACTOR)));
    next(c, 22);
    goto end;

p22:
    GCALL(c, game::F_06064C34, at(22, 6));
    if ((int16_t)(c->r[0] & 0xFFFFu) == 21) cmd(c, 8, 2);
    MSG_WAIT(c, at(22, 24));
    cnt(c, 8, 16), cmd(c, 8, 36);
    cnt(c, 7, 0), cmd(c, 7, 37);
    set_field(c, COUNTDOWN, 64);
    next(c, 23);
    goto end;

p23:
    if ((int32_t)rd32(c->r[15] + R_SLOT7) >= 0) goto end;
    if (!result_is(c, R_SLOT8, 1)) goto end;
    if (step_n(c, -1) != 0) goto end;
    MSG(c, 23, at(23, 40));
    set_field(c, COUNTDOWN, 112);
    next(c, 24);
    goto end;

    // The music faded out, then the choice put.
p24:
    MSG_WAIT(c, at(24, 6));
    GLEVEL_KEPT(c, F_LEVEL, (uint32_t)(n_of(c) >> 4), at(24, 30));
    if (step_n(c, -1) != 0) goto end;
    GCALL(c, k0::F_060089BA, at(24, 56));
    cmd(c, 0, 9);
    GCALL_ARGS(c, game::F_06064BD6, at(24, 70), 7u, 0u);
    next(c, 25);
    goto end;

p25:
    GCALL(c, game::F_06064C3E, at(25, 6));
    if ((c->r[0] & 0xFFFFu) != 0) goto end;
    GCALL_ARGS(c, k0::F_06008714, at(25, 20), 12u, 15u);
    switch (rds8(CHOICE)) {
    case 30:
    case 31:
    case 32:
    case 35: MSG(c, 34, at(25, 60)); break;
    case 37:
        MSG(c, 36, at(25, 80));
        MSG(c, 37, at(25, 86));
        break;
    default: break;
    }
    next(c, 26);
    goto end;

p26:
    MSG_WAIT(c, at(26, 6));
    wr32(c->r[15] + F_ACTOR, actor(0));
    set_field(c, SAVED_TARGET, field(c, TARGET));
    set_field(c, TARGET, x_of(rd32(c->r[15] + F_ACTOR)));
    set_field(c, COUNTDOWN, 48);
    next(c, 27);
    goto end;

p27:
    if (!camera_there(c)) goto end;
    if (step_n(c, -1) != 0) goto end;
    cmd(c, 0, 38);
    next(c, 28);
    goto end;

    // The party's answer and the camera framing the saved target and slot 0's actor.
p28:
    if (!result_is(c, R_SLOT0, 1)) goto end;
    c->r[1] = 39;
    c->r[2] = record(c) + COMMAND + c1();
    c->r[8] = COMMAND + 2;
    c->r[0] = c->r[3] = record(c);
p28_commands:
    wr8(c->r[0] + c->r[8], c->r[1]);
    wr8(c->r[3] + COMMAND + 1, c->r[1]);
    wr8(c->r[2], c->r[1]);
    switch (rds8(CHOICE)) {
    case 30: MSG(c, 25, at(28, 100)); break;
    case 31: MSG(c, 29, at(28, 110)); break;
    case 32: MSG(c, 32, at(28, 120)); break;
    case 35: MSG(c, 35, at(28, 130)); break;
    case 37: MSG(c, 38, at(28, 140)); break;
    default: break;
    }
    c->r[2] = field(c, TARGET);
    set_field(c, TARGET_SPREAD, (uint32_t)((int32_t)(field(c, SAVED_TARGET) - c->r[2]) / 2));
    c->r[3] = record(c);
    c->r[0] = SAVED_TARGET;
p28_camera:
    wr32(c->r[3] + TARGET, (uint32_t)((int32_t)(rd32(c->r[3] + c->r[0]) + c->r[2]) / 2));
    set_field(c, CENTRE_SPEED, 0x00020000u);
    next(c, 29);
    goto end;

    // The outcome: back to play in director step 2, 3 or 4, or on into scene 16 or 17.
p29:
    MSG_WAIT(c, at(29, 6));
    if (!camera_there(c)) goto end;
    set_field(c, COUNTDOWN, 32);
    n = rds8(CHOICE);
    if (n >= 30 && n <= 32) {
        wr8(record(c) + STEP, (uint32_t)(n - 28));
        c->r[2] = record(c);
        c->r[0] = 30;
        goto store_next;
    }
    if (n != 35 && n != 37) goto end;
    wr8(k0::STORY_EVENT, n == 35 ? 16u : 17u);
    GCALL_ARGS(c, game::F_060621BC, at(29, 150), record(c));
    GCALL_ARGS(c, game::F_0606261A, at(29, 160), record(c));
    goto end;

    // Back to play: slot 8's actor framed again with a status panel.
p30:
    if (step_n(c, -1) != 0) goto end;
    wr8(k0::STORY_EVENT, 0);
    GCALL_ARGS(c, game::F_060625CC, at(30, 30), record(c));
    wr32(c->r[15] + F_ACTOR, actor(8));
    GCALL_ARGS(c, game::F_06061B94, at(30, 50), rd32(c->r[15] + F_ACTOR));
    wr32(c->r[15] + F_TASK, c->r[0]);
    a = rd32(c->r[15] + F_TASK);
    wr16(a + 128, rd16(a + 128) & 0xFFFCu);
    a = rd32(c->r[15] + F_ACTOR);
    wr8(a + act::CAMERA_MARK, 1);
    wr8(a + act::LIMITS, 0);
    next(c, 31);
    goto end;

store_next:
    wr8(c->r[2] + PHASE, c->r[0]);

    // The frame end: the overlay picture while its flag is set, then the scene tests after scene 8's
    // (the closing scenes' from scene 13's on, then the last test).
end:
    if (field(c, OVERLAY) != 0) {
        GCALL_ARGS(c, k0::F_06005CB2, 0x0609ADC6u, c->r[15]);
        const uint32_t d = c->r[15];
        wr16(d + 28, 500);
        wr16(d + 32, 160);
        wr16(d + 22, 0);
        wr16(d + 20, 0);
        wr16(d + 6, 0);
        wr16(d + 26, 0x28E0);
        wr16(d + 12, 0);
        wr16(d + 14, 0);
        wr32(d + 36, 0x0001B800u);
        wr16(d + 34, 768);
        wr16(d + 18, 256);
        wr16(d + 16, 256);
        GCALL_ARGS(c, k0::F_06010E68, 0x0609ADF8u, c->r[15]);
    }
    c->r[0] = (uint32_t)(int32_t)rds8(k0::STORY_EVENT);
    return st093_closings(c, st093::F_0609AE00);  // the scene tests from scene 13's, in the same frame
}

#undef MSG
#undef MSG_WAIT
#undef SHIFT
#undef PICTURE
#undef MSG
#undef MSG_WAIT
#undef SHIFT
#undef PICTURE

// The director's closing scenes 13, 15, 16 and 17, in the director's frame. Each frame runs the
// scene's script pass and one phase; every scene ends the area through the area exit byte: 13 and 17
// after two display-effect ramps and the colour table flooded with one colour (0xFE), 15 after the
// slot-8 actor has left (0xFF), 16 after slot 8's afterimage (0xFF). Scene 14 streams kind 19's file,
// installs its two palettes, brings three kind-19 actors in and ends the area 128 frames after their
// message (0xFF). After a block the routine goes on with the scene tests that follow it (all of them
// fail, no block changes the scene number).
//
// Frame (see the director): +148 the event record, +144 the slot-8 actor at the gathering, +116 .. +76
// the script results (slot 0, characters 1 to 5, slot 8, then scene 14's slots 12, 11, 10), +92 the
// colour fill's index, +68 the last CD-DA level, +62 scene 14's colour base.
namespace {
namespace closings_names {

constexpr uint32_t F_RECORD = 148, F_ACTOR = 144, F_FILL = 92, F_LEVEL = 68;
constexpr uint32_t R_SLOT0 = 116, R_CHAR1 = 112, R_CHAR2 = 108, R_CHAR3 = 104, R_CHAR4 = 100, R_CHAR5 = 96;
constexpr uint32_t R_SLOT8 = 88, R_SLOT12 = 84, R_SLOT11 = 80, R_SLOT10 = 76;
constexpr uint32_t F_BASE = 62;  // s16 scene 14's colour base
constexpr uint32_t PHASE = 11, COMMAND = 12, COUNTDOWN = 52, TARGET = 56, CENTRE = 68, TARGET_SPREAD = 76;
constexpr uint32_t COUNTER = 80, HANDLE = 176, BUFFER = 208;

constexpr uint32_t FIXED = game::FIXED_SLOTS;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t FX_CURRENT = 0x0601DE34u, FX_TARGET = 0x0601DE3Au, FX_BASE = 0x0601DE40u;
constexpr uint32_t REG_110 = 0x06028918u;  // the kernel's copy of a display register
constexpr uint32_t MARK_DA = 0x0601D7DAu;  // u8 progress mark of the closing scenes above difficulty 0
constexpr uint32_t MARK_E5 = 0x0601D7E5u;  // u8 the second progress mark (scene 14)
constexpr uint32_t FLOOD = 0x5210;         // the colour the closing scenes flood the table with
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t SPAWN = game::SPAWN;  // the actor spawn request

// Scene 14's data in GAME.BIN's tables: kind 19's file name, its three directory slots, the fourth
// addresses of directory entries 38 and 39 (its two palettes); the load buffer in low work RAM.
constexpr uint32_t KIND = 19;
constexpr uint32_t KIND_NAME = 0x06092B10u;
constexpr uint32_t KIND_SLOTS = 0x06094438u;  // s16 x 3, 4 bytes apart
constexpr uint32_t DIR_38 = 0x060955C4u;      // its +12: the first palette
constexpr uint32_t PALETTE_B = 0x060955E0u;   // directory entry 39's +12
constexpr uint32_t LOAD_BUFFER = 0x002CD000u;
constexpr uint32_t ARRIVAL_X = 0x01800000u;  // 384.0 past the right screen edge

enum entry_point : uint32_t {
    E_S13_TEST = 0x0609AE00u,
    E_S13_MESSAGE = 0x0609AFD8u,
    E_S13_COUNTDOWN = 0x0609B03Eu,
    E_S13_PHASE6 = 0x0609B0E4u,
    E_S14_BASE = 0x0609B480u,
    E_S14_PALETTE = 0x0609B48Eu,
    E_S14_SPAWNS = 0x0609B4C0u,
    E_S14_SLOT10 = 0x0609B4F2u,
    E_S14_PHASE3 = 0x0609B526u,
    E_S14_WALK = 0x0609B552u,
    E_S14_COUNT = 0x0609B5C0u,
    E_S14_LAST = 0x0609B604u,
    E_S15_PASS = 0x0609B6A8u,
    E_S15_SWITCH = 0x0609B704u,
    E_S15_PHASE0 = 0x0609B744u,
    E_S15_COMMANDS = 0x0609B782u,
    E_S15_PHASE1 = 0x0609B7B2u,
    E_S15_QUEUE = 0x0609B7E2u,
    E_S15_PHASE4 = 0x0609B854u,
    E_S15_NEXT = 0x0609B858u,
    E_S16 = 0x0609B866u,
    E_S16_CHAR2 = 0x0609B884u,
    E_S16_CHAR3 = 0x0609B898u,
    E_S16_CHAR4 = 0x0609B8B6u,
    E_S16_SLOT8 = 0x0609B8CAu,
    E_S16_SWITCH = 0x0609B8E8u,
    E_S16_PHASE0 = 0x0609B8FEu,
    E_S16_HAND_OVER = 0x0609B91Au,
    E_S16_COUNT = 0x0609B92Au,
    E_S17 = 0x0609B9A4u,
    E_S17_CHAR3 = 0x0609B9DCu,
    E_S17_SLOT8 = 0x0609BA12u,
    E_S17_GO = 0x0609BA80u,
    E_S17_LEVEL = 0x0609BADCu,
    E_S17_RAMPS = 0x0609BB1Cu,
    E_S17_FLAG = 0x0609BB5Au,
    E_S17_PHASE5 = 0x0609BB8Au,
    E_S17_FILL = 0x0609BBBAu,
    E_S17_FILL_LOOP = 0x0609BC2Cu,
    E_S17_PHASE6 = 0x0609BC5Cu,
};

uint32_t record(sh2_ctx *c) {
    return rd32(c->r[15] + F_RECORD);
}
uint32_t field(sh2_ctx *c, uint32_t off) {
    return rd32(record(c) + off);
}
void set_field(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(record(c) + off, v);
}
void cmd(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(record(c) + COMMAND + slot, v);
}
void next(sh2_ctx *c, uint32_t k) {
    wr8(record(c) + PHASE, k);
}
int32_t step_n(sh2_ctx *c) {
    set_field(c, COUNTDOWN, field(c, COUNTDOWN) - 1);
    return (int32_t)field(c, COUNTDOWN);
}
int32_t result(sh2_ctx *c, uint32_t off) {
    return (int32_t)rd32(c->r[15] + off);
}
// The gathering on the slot-8 actor: the camera's limits opened and its window on that actor, the party
// walking to their spots.
void gather(sh2_ctx *c) {
    wr32(c->r[15] + F_ACTOR, rd32(k0::STORY_ACTORS + 4 * 8));
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x70000000u);
    set_field(c, TARGET, rd32(rd32(c->r[15] + F_ACTOR) + act::X));
    set_field(c, TARGET_SPREAD, 0);
}
void gather_commands(sh2_ctx *c, uint32_t c1_word) {
    cmd(c, 2, 4), cmd(c, 1, 4), cmd(c, rd32(c1_word), 4), cmd(c, 0, 4);
}
// The colour table flooded, four entries a pass, the index in its frame word.
void flood(sh2_ctx *c) {
    for (; (int32_t)rd32(c->r[15] + F_FILL) < 2048; wr32(c->r[15] + F_FILL, rd32(c->r[15] + F_FILL) + 4))
        for (uint32_t k = 0; k < 4; ++k) wr16(k0::COLOURS + 2 * (rd32(c->r[15] + F_FILL) + k), FLOOD);
}

#define QUEUE_EMPTY_OR(c, ret, label)                                                                        \
    do {                                                                                                     \
        GCALL((c), game::F_06064C34, (ret));                                                                 \
        if (((c)->r[0] & 0xFFFFu) != 0) goto label;                                                          \
    } while (0)
// The first ramp of the display effect toward the base values plus (r, g, b) in n frames.
#define RAMP(c, r, g, b, n, ret1, ret2)                                                                      \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_06063760, (ret1), (uint32_t)(r), (uint32_t)(g), (uint32_t)(b));              \
        GCALL_ARGS((c), game::F_06063796, (ret2), 0u, (uint32_t)(n), FX_CURRENT, FX_TARGET);                 \
    } while (0)

}  // namespace closings_names
}  // namespace

// 0609AE00: the scene tests from scene 13's on (the frame only).
// Scene 13 (its phases 1, 2 and 5 joined): 0609AFD8 phase 1 after the actor scan (T = the scan gave 0);
// 0609B03E phase 2's countdown and phase (R2 = the record, R3 = 128, R0 = 148); 0609B0E4 phase 5's
// phase 6 (R0 = 148). Scene 14: 0609B480 phase 2's colour base (R0 = 62, R2 = 544, R4 = directory entry
// 38, R5 = 0x400, R6 = 15); 0609B48E the first palette (R4 = that entry, R5 = its first colour, R6 =
// 15); 0609B4C0 the spawn request and the spawns in slots 12 and 11 (R3 = the request's byte +1, R0 = its
// byte +6, R1 = 20, R5 = 12); 0609B4F2 the spawn in slot 10 (R1 = the spawn service, R3 = 384.0, R5 =
// 10), commands 3, phase 3; 0609B526 phase 3; 0609B552 its countdown and phase (R0 = 148, R2 = 32);
// 0609B5C0 phase 4's count (R3 = the record); 0609B604 phase 5's last stores (R0 = 148, R3 = slot 10's
// counter, R8 = the offset of slot 10's command). Scene 15: 0609B6A8 the pass from character 2 on (R3 = its
// slot word, R5 = the record, R6 = 2); 0609B704 the phase switch past phase 0 (R0 = the phase, T = phase 1);
// 0609B744 phase 0; 0609B782 its commands (R3 = character 1's slot word); 0609B7B2 phase 1; 0609B7E2 phase 2
// after the queue's head (R0); 0609B854 phase 3's next phase (R0 = 148); 0609B858 the phase := R0
// (R2 = the record). Scene 16: 0609B866 its pass; 0609B884, 0609B898, 0609B8CA the pass from storing
// character 1's, 2's and 5's result (R0; R1 = R15, R3 = the next slot word); 0609B8B6 the delay slot of
// character 4's call, R0 = its result; 0609B8E8 the phase switch (R0 = the phase, T = phase 0);
// 0609B8FE phase 0 (R3 = the record, R0 = 112, R2 = 0); 0609B91A the hand-over to the last test;
// 0609B92A phase 1's countdown store and its end (R2 = the record, R3 = the countdown). Scene 17:
// 0609B9A4 its pass (R0 = 148, R6 = 0); 0609B9DC from storing character 2's result (R0); 0609BA12 the
// delay slot of slot 8's call (R4 = 8), R0 = its result; 0609BA80 phase 1's end (R3 = 1); 0609BADC the
// delay slot of phase 2's level call (R4 = R2); 0609BB1C phase 3 past the queue test; 0609BB5A the delay
// slot of phase 3's flag call, then phase 4; 0609BB8A phase 4's phase 5; 0609BBBA and 0609BC2C the
// colour fill's head (R1 = 0) and loop; 0609BC5C phase 5's end (R0 = 148).
SH2_INNER(st093_closings, 0x0609AE00u, 0x0609AFD8u, 0x0609B03Eu, 0x0609B0E4u, 0x0609B480u, 0x0609B48Eu,
          0x0609B4C0u, 0x0609B4F2u, 0x0609B526u, 0x0609B552u, 0x0609B5C0u, 0x0609B604u, 0x0609B6A8u,
          0x0609B704u, 0x0609B744u, 0x0609B782u, 0x0609B7B2u, 0x0609B7E2u, 0x0609B854u, 0x0609B858u,
          0x0609B866u, 0x0609B884u, 0x0609B898u, 0x0609B8B6u, 0x0609B8CAu, 0x0609B8E8u, 0x0609B8FEu,
          0x0609B91Au, 0x0609B92Au, 0x0609B9A4u, 0x0609B9DCu, 0x0609BA12u, 0x0609BA80u, 0x0609BADCu,
          0x0609BB1Cu, 0x0609BB5Au, 0x0609BB8Au, 0x0609BBBAu, 0x0609BC2Cu, 0x0609BC5Cu)
void st093_closings(sh2_ctx *c, uint32_t e) {
    using namespace closings_names;
    int32_t n = 0;
    switch (e) {
    case E_S13_TEST: goto s13_test;
    case E_S13_MESSAGE: goto s13_p1_scanned;
    case E_S13_COUNTDOWN: goto s13_p2_stores;
    case E_S13_PHASE6: goto s13_p5_next;
    case E_S14_BASE: goto s14_p2_base;
    case E_S14_PALETTE: goto s14_p2_palette;
    case E_S14_SPAWNS: goto s14_p2_spawns;
    case E_S14_SLOT10: goto s14_p2_slot10;
    case E_S14_PHASE3: goto s14_p3;
    case E_S14_WALK: goto s14_p3_stores;
    case E_S14_COUNT: goto s14_p4_count;
    case E_S14_LAST: goto s14_p5_stores;
    case E_S15_PASS: goto s15_pass;
    case E_S15_SWITCH: goto s15_switch;
    case E_S15_PHASE0: goto s15_p0;
    case E_S15_COMMANDS: goto s15_p0_commands;
    case E_S15_PHASE1: goto s15_p1;
    case E_S15_QUEUE: goto s15_p2_head;
    case E_S15_PHASE4: goto s15_p3_next;
    case E_S15_NEXT: goto s15_store;
    case E_S16: goto s16;
    case E_S16_CHAR2: goto s16_char2;
    case E_S16_CHAR3: goto s16_char3;
    case E_S16_CHAR4: c->r[4] = rd32(c->r[3]); goto s16_char5;
    case E_S16_SLOT8: goto s16_slot8;
    case E_S16_SWITCH: goto s16_switch;
    case E_S16_PHASE0: goto s16_p0;
    case E_S16_HAND_OVER: goto chain16;
    case E_S16_COUNT: goto s16_p1_store;
    case E_S17: goto s17;
    case E_S17_CHAR3: goto s17_char3;
    case E_S17_SLOT8: goto s17_slot8;
    case E_S17_GO: goto s17_p1_end;
    case E_S17_LEVEL: c->r[4] = c->r[2]; goto s17_p2_after_level;
    case E_S17_RAMPS: goto s17_p3;
    case E_S17_FLAG: c->r[3] = record(c); goto s17_p3_flagged;
    case E_S17_PHASE5: goto s17_p4_next;
    case E_S17_FILL: goto s17_fill;
    case E_S17_FILL_LOOP: goto s17_fill_loop;
    case E_S17_PHASE6: goto s17_p5_next;
    }

    // The scene tests of the closing scenes, from scene 13's.
s13_test:
    switch (rds8(k0::STORY_EVENT)) {
    case 13: goto s13;
    case 14: goto s14;
    case 15: goto s15;
    case 16: goto s16;
    default: goto chain16;
    }

    // ---- Scene 13: the music out, the gathering, message 26, slot 8 sent off, message 27, the ramps ----
s13:
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 0, record(c), 0, R_SLOT0, 0x0609AE14u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED), record(c), 1, R_CHAR1, 0x0609AE24u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 4), record(c), 2, R_CHAR2, 0x0609AE34u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 8), record(c), 3, R_CHAR3, 0x0609AE44u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 12), record(c), 4, R_CHAR4, 0x0609AE54u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 16), record(c), 5, R_CHAR5, 0x0609AE64u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 8, record(c), 255, R_SLOT8, 0x0609AE72u);
    switch ((int32_t)rds8(record(c) + PHASE)) {
    case 0: goto s13_p0;
    case 1:
        GCALL(c, game::F_060624B0, 0x0609AFD4u);
        c->t = c->r[0] == 0;
        goto s13_p1_scanned;
    case 2:
        GCALL(c, game::F_06064C34, 0x0609B02Au);
        if ((c->r[0] & 0xFFFFu) != 0) goto chain13;
        cmd(c, 8, 41);
        c->r[2] = record(c), c->r[3] = 128, c->r[0] = F_RECORD;
        goto s13_p2_stores;
    case 3:
        if (result(c, R_SLOT8) >= 0 || step_n(c) != 0) goto chain13;
        GCALL_ARGS(c, game::F_06064B84, 0x0609B070u, 27u);
        next(c, 4);
        goto chain13;
    case 4:
        GCALL(c, game::F_06064C34, 0x0609B082u);
        if ((c->r[0] & 0xFFFFu) != 0) goto chain13;
        wr16(REG_110, 0x0063);
        RAMP(c, 110, 110, 130, 60, 0x0609B098u, 0x0609B0A8u);
        GCALL_ARGS(c, game::F_060635E0, 0x0609B0B6u, 0u, FX_BASE, FX_BASE);
        GCALL_ARGS(c, game::F_06062452, 0x0609B0C2u, 0x00030000u);
        next(c, 5);
        goto chain13;
    case 5:
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto chain13;
        RAMP(c, 240, 240, 255, 15, 0x0609B0D2u, 0x0609B0E0u);
        c->r[0] = F_RECORD;
        goto s13_p5_next;
    case 6:
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto chain13;
        cmd(c, 2, 7), cmd(c, 1, 7), cmd(c, rd32(FIXED), 7);
        wr32(c->r[15] + F_FILL, 0);
        flood(c);
        if (rd8(k0::DIFFICULTY) != 0) wr8(MARK_DA, 1);
        wr8(k0::STORY_END, 0xFE);
        next(c, 7);
        goto chain13;
    default: goto chain13;
    }
    // Phase 0: the music fade step, then with the actors settled track 6 and the gathering.
s13_p0:
    n = (int32_t)field(c, COUNTDOWN);
    if (n > 0) {
        GLEVEL_KEPT(c, F_LEVEL, (uint32_t)(n >> 4), 0x0609AEA8u);
        if (step_n(c) != 0) goto chain13;
        GCALL(c, k0::F_060089BA, 0x0609AEC0u);
    }
    GCALL(c, game::F_060624B0, 0x0609AEC8u);
    if (c->r[0] != 0) goto chain13;
    GCALL_ARGS(c, k0::F_06008714, 0x0609AED8u, 6u, 15u);
    gather(c);
    gather_commands(c, FIXED);
    next(c, 1);
    goto chain13;
    // Phase 1: message 26 once the actors are settled again.
s13_p1_scanned:
    if (c->t) {
        GCALL_ARGS(c, game::F_06064B84, 0x0609AFE2u, 26u);
        next(c, 2);
    }
    goto chain13;
s13_p2_stores:
    wr32(c->r[2] + COUNTDOWN, c->r[3]);
    wr8(rd32(c->r[15] + c->r[0]) + PHASE, 3);
    goto chain13;
s13_p5_next:
    wr8(rd32(c->r[15] + c->r[0]) + PHASE, 6);
    goto chain13;

    // ---- Scene 14: kind 19's file streamed, its palettes, three arrivals, message 30, the area's end ----
s14:
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 0, record(c), 0, R_SLOT0, 0x0609B104u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED), record(c), 1, R_CHAR1, 0x0609B114u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 4), record(c), 2, R_CHAR2, 0x0609B124u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 8), record(c), 3, R_CHAR3, 0x0609B134u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 12), record(c), 4, R_CHAR4, 0x0609B144u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 16), record(c), 5, R_CHAR5, 0x0609B154u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 8, record(c), 255, R_SLOT8, 0x0609B162u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 12, record(c), 255, R_SLOT12, 0x0609B170u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 11, record(c), 255, R_SLOT11, 0x0609B17Eu);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 10, record(c), 255, R_SLOT10, 0x0609B18Cu);
    switch ((int32_t)rds8(record(c) + PHASE)) {
    case 0: goto s14_p0;
    case 1: goto s14_p1;
    case 2: goto s14_p2;
    case 3: goto s14_p3;
    case 4:
        if (result(c, R_SLOT11) != 1) goto chain14;
        c->r[3] = record(c);
        goto s14_p4_count;
    case 5: goto s14_p5;
    case 6: goto s14_p6;
    default: goto chain14;
    }
    // Phase 0: the music fade step, then with the actors settled the gathering (no track here).
s14_p0:
    n = (int32_t)field(c, COUNTDOWN);
    if (n > 0) {
        GLEVEL_KEPT(c, F_LEVEL, (uint32_t)(n >> 4), 0x0609B1D0u);
        if (step_n(c) != 0) goto chain14;
        GCALL(c, k0::F_060089BA, 0x0609B1E8u);
    }
    GCALL(c, game::F_060624B0, 0x0609B1F0u);
    if (c->r[0] != 0) goto chain14;
    gather(c);
    gather_commands(c, FIXED);
    next(c, 1);
    goto chain14;
    // Phase 1: slot 8 sent off, the whole file read into low work RAM without waiting.
s14_p1:
    GCALL(c, game::F_060624B0, 0x0609B3F0u);
    if (c->r[0] != 0) goto chain14;
    cmd(c, 8, 41);
    set_field(c, BUFFER, LOAD_BUFFER);
    GCALL_ARGS(c, k0::F_0600920C, 0x0609B40Cu, rd32(KIND_NAME));
    set_field(c, HANDLE, c->r[0]);
    GCALL_ARGS(c, k0::F_06009262, 0x0609B41Eu, field(c, HANDLE), field(c, BUFFER), 0u);
    next(c, 2);
    goto chain14;
    // Phase 2: the read done: the file closed, track 9, the file under kind 19's directory slots, its
    // two palettes at the colour base 608 + 0x400, kind 19's colour numbers, three actors past the right
    // edge in slots 12, 11, 10, each placed by its slot (3).
s14_p2:
    GCALL_ARGS(c, k0::F_060092C2, 0x0609B43Au, field(c, HANDLE), 0u);
    if (c->r[0] == 0) goto chain14;
    GCALL_ARGS(c, k0::F_06009362, 0x0609B448u, field(c, HANDLE));
    GCALL_ARGS(c, k0::F_06008714, 0x0609B456u, 9u, 15u);
    GCALL_ARGS(c, game::F_06060CFE, 0x0609B470u, field(c, BUFFER), (uint32_t)(int32_t)rds16(KIND_SLOTS),
               (uint32_t)(int32_t)rds16(KIND_SLOTS + 4), (uint32_t)(int32_t)rds16(KIND_SLOTS + 8));
    c->r[0] = F_BASE, c->r[2] = 544, c->r[4] = DIR_38, c->r[5] = 0x400, c->r[6] = 15;
s14_p2_base:
    wr16(c->r[15] + c->r[0], c->r[2]);
    wr16(c->r[15] + F_BASE, rd16(c->r[15] + F_BASE) + 64);
    c->r[5] += (uint32_t)(int32_t)rds16(c->r[15] + F_BASE);
s14_p2_palette:
    c->r[4] = rd32(c->r[4] + 12);
    GCALL(c, game::F_06063B00, 0x0609B494u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609B4A2u, rd32(PALETTE_B),
               0x410u + (uint32_t)(int32_t)rds16(c->r[15] + F_BASE), 15u);
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[15] + F_BASE);
    GCALL_ARGS(c, game::F_060620D0, 0x0609B4B6u, KIND, c->r[5], c->r[5] + 16u, 0u);
    c->r[3] = SPAWN + 1, c->r[0] = SPAWN + 6, c->r[1] = 20, c->r[5] = 12;
s14_p2_spawns:
    wr8(c->r[3], 0);
    wr8(c->r[0], c->r[1]);
    wr16(SPAWN + 8, 0);
    c->r[4] = KIND, c->r[6] = rd32(EDGE_R) + ARRIVAL_X, c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609B4D6u);
    GCALL_ARGS(c, game::F_060620F6, 0x0609B4E8u, KIND, 11u, rd32(EDGE_R) + ARRIVAL_X, 0u);
    c->r[1] = game::F_060620F6, c->r[3] = ARRIVAL_X, c->r[5] = 10;
s14_p2_slot10:
    c->r[4] = KIND, c->r[6] = rd32(EDGE_R) + c->r[3], c->r[7] = 0;
    GCALL(c, c->r[1], 0x0609B500u);
    cmd(c, 10, 3), cmd(c, 11, 3), cmd(c, 12, 3);
    next(c, 3);
    goto chain14;
    // Phase 3: once slot 8 is empty the three walk to their spots (4); 32 frames.
s14_p3:
    if (result(c, R_SLOT8) >= 0) goto chain14;
    cmd(c, 10, 4), cmd(c, 11, 4), cmd(c, 12, 4);
    c->r[0] = F_RECORD, c->r[2] = 32;
s14_p3_stores:
    wr32(rd32(c->r[15] + c->r[0]) + COUNTDOWN, c->r[2]);
    wr8(rd32(c->r[15] + c->r[0]) + PHASE, 4);
    goto chain14;
    // Phase 4: a count in the frames in which slot 11's command is done; at its end message 30.
s14_p4_count:
    c->r[2] = rd32(c->r[3] + COUNTDOWN) - 1;
    wr32(c->r[3] + COUNTDOWN, c->r[2]);
    if (c->r[2] != 0) goto chain14;
    GCALL_ARGS(c, game::F_06064B84, 0x0609B5D2u, 30u);
    next(c, 5);
    goto chain14;
    // Phase 5: the queue empty, each of the three counts down its own delay and takes action 88 (42);
    // 128 frames.
s14_p5:
    GCALL(c, game::F_06064C34, 0x0609B5E2u);
    if ((c->r[0] & 0xFFFFu) != 0) goto chain14;
    set_field(c, COUNTER + 4 * 12, 1);
    set_field(c, COUNTER + 4 * 11, 32);
    c->r[0] = F_RECORD, c->r[3] = 16, c->r[8] = COMMAND + 10;
s14_p5_stores:
    c->r[2] = rd32(c->r[15] + c->r[0]);
    wr32(c->r[2] + COUNTER + 4 * 10, c->r[3]);
    wr8(c->r[2] + c->r[8], 42);
    wr8(c->r[2] + c->r[8] + 1, 42);
    wr8(c->r[2] + c->r[8] + 2, 42);
    wr32(c->r[2] + COUNTDOWN, 128);
    wr8(c->r[2] + PHASE, 6);
    goto chain14;
    // Phase 6: 128 frames, then the closing marks and the exit byte 0xFF.
s14_p6:
    if (step_n(c) != 0) goto chain14;
    if (rd8(k0::DIFFICULTY) != 0) {
        wr8(MARK_E5, 1);
        wr8(MARK_DA, 1);
    }
    wr8(k0::STORY_END, 0xFF);
    next(c, 7);
    // Scene 14 ends in the scene-15 test, which fails; on at scene 16's.
chain14:
    goto chain15;

    // ---- Scene 15: the gathering, message 33, slot 8 sent off, the area's end 64 frames later ----
s15:
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 0, record(c), 0, R_SLOT0, 0x0609B69Au);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED), record(c), 1, R_CHAR1, 0x0609B6A4u);
    c->r[3] = FIXED + 4, c->r[5] = record(c), c->r[6] = 2;
s15_pass:
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(c->r[3]), record(c), c->r[6], R_CHAR2, 0x0609B6B6u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 8), record(c), 3, R_CHAR3, 0x0609B6C6u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 12), record(c), 4, R_CHAR4, 0x0609B6D6u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 16), record(c), 5, R_CHAR5, 0x0609B6E6u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 8, record(c), 255, R_SLOT8, 0x0609B6F4u);
    c->r[0] = (uint32_t)(int32_t)rds8(record(c) + PHASE);
    if (c->r[0] == 0) goto s15_p0;
    c->t = c->r[0] == 1;
s15_switch:
    if (c->t) goto s15_p1;
    if (c->r[0] == 2) goto s15_p2;
    if (c->r[0] == 3) goto s15_p3;
    goto chain15;
s15_p0:
    GCALL(c, game::F_060624B0, 0x0609B74Au);
    if (c->r[0] != 0) goto chain15;
    gather(c);
    c->r[3] = FIXED;
s15_p0_commands:
    gather_commands(c, c->r[3]);
    next(c, 1);
    goto chain15;
s15_p1:
    GCALL(c, game::F_060624B0, 0x0609B7B8u);
    if (c->r[0] != 0 || field(c, CENTRE) != field(c, TARGET)) goto chain15;
    GCALL_ARGS(c, game::F_06064B84, 0x0609B7CEu, 33u);
    next(c, 2);
    goto chain15;
s15_p2:
    GCALL(c, game::F_06064C34, 0x0609B7E4u);
s15_p2_head:
    if ((c->r[0] & 0xFFFFu) != 0) goto chain15;
    cmd(c, 8, 41);
    set_field(c, COUNTDOWN, 64);
    c->r[2] = record(c);
    c->r[0] = 3;
    goto s15_store;
s15_p3:
    if (result(c, R_SLOT8) >= 0) goto chain15;
    if (step_n(c) != 0) goto chain15;
    if (rd8(k0::DIFFICULTY) != 0) wr8(MARK_DA, 1);
    wr8(k0::STORY_END, 0xFF);
    c->r[0] = F_RECORD;
s15_p3_next:
    c->r[2] = rd32(c->r[15] + c->r[0]);
    c->r[0] = 4;
s15_store:
    wr8(c->r[2] + PHASE, c->r[0]);
chain15:
    if (rds8(k0::STORY_EVENT) != 16) goto chain16;

    // ---- Scene 16: slot 8's bursts and afterimage, the area's end 64 frames after ----
s16:
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 0, record(c), 0, R_SLOT0, 0x0609B874u);
    GSLOT_STEP(c, st093::F_0609C0A6, rd32(FIXED), record(c), 1, 0x0609B884u);
    c->r[1] = c->r[15];
s16_char2:
    wr32(c->r[1] + R_CHAR1, c->r[0]);
    GSLOT_STEP(c, st093::F_0609C0A6, rd32(FIXED + 4), record(c), 2, 0x0609B898u);
    c->r[1] = c->r[15];
    c->r[3] = FIXED + 8;
s16_char3:
    wr32(c->r[1] + R_CHAR2, c->r[0]);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(c->r[3]), record(c), 3, R_CHAR3, 0x0609B8A8u);
    c->r[3] = FIXED + 12;
    GSLOT_STEP(c, st093::F_0609C0A6, rd32(c->r[3]), record(c), 4, 0x0609B8B8u);
s16_char5:
    wr32(c->r[15] + R_CHAR4, c->r[0]);
    GSLOT_STEP(c, st093::F_0609C0A6, rd32(FIXED + 16), record(c), 5, 0x0609B8CAu);
s16_slot8:
    wr32(c->r[15] + R_CHAR5, c->r[0]);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 8, record(c), 255, R_SLOT8, 0x0609B8DCu);
    c->r[0] = (uint32_t)(int32_t)rds8(record(c) + PHASE);
    c->t = c->r[0] == 0;
s16_switch:
    if (c->t) {
        c->r[3] = record(c);
        c->r[0] = COUNTER + 4 * 8;
        c->r[2] = 0;
        goto s16_p0;
    }
    if (c->r[0] == 1) {
        c->r[2] = record(c);
        c->r[3] = rd32(c->r[2] + COUNTDOWN) - 1;
        wr32(c->r[2] + COUNTDOWN, c->r[3]);
        if (c->r[3] != 0) goto chain16;
        goto s16_p1_zero;
    }
    if (c->r[0] == 2 && result(c, R_SLOT8) == 1 && step_n(c) == 0) {
        wr8(k0::STORY_END, 0xFF);
        next(c, 3);
    }
    goto chain16;
s16_p0:
    wr32(c->r[3] + c->r[0], c->r[2]);
    cmd(c, 8, 16);
    set_field(c, COUNTDOWN, 96);
    next(c, 1);
    goto chain16;
s16_p1_store:
    wr32(c->r[2] + COUNTDOWN, c->r[3]);
s16_p1_zero:
    wr32(record(c) + COUNTER + 4 * 8, 1);
    set_field(c, COUNTDOWN, 64);
    next(c, 2);
    // The scene tests after scene 16's: on at the last test.
chain16:
    c->r[0] = (uint32_t)(int32_t)rds8(k0::STORY_EVENT);
    return st093_director(c, st093::F_0609B998);

    // ---- Scene 17: slot 8's afterimage, the music out, message 39, two ramps, the flood ----
s17:
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 0, record(c), c->r[6], R_SLOT0, 0x0609B9B2u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED), record(c), 1, R_CHAR1, 0x0609B9C4u);
    GSLOT_STEP(c, st093::F_0609C0A6, rd32(FIXED + 4), record(c), 2, 0x0609B9DCu);
s17_char3:
    wr32(c->r[15] + R_CHAR2, c->r[0]);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 8), record(c), 3, R_CHAR3, 0x0609B9ECu);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 12), record(c), 4, R_CHAR4, 0x0609B9FCu);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 16), record(c), 5, R_CHAR5, 0x0609BA0Cu);
    GSLOT_STEP(c, st093::F_0609C0A6, 8, record(c), 255, 0x0609BA14u);
s17_slot8:
    wr32(c->r[15] + R_SLOT8, c->r[0]);
    switch ((int32_t)rds8(record(c) + PHASE)) {
    case 0:
        wr32(record(c) + COUNTER + 4 * 8, 0);
        cmd(c, 8, 16);
        set_field(c, COUNTDOWN, 96);
        next(c, 1);
        goto scene1_test;
    case 1:
        if (step_n(c) != 0) goto scene1_test;
        c->r[3] = 1;
        goto s17_p1_end;
    case 2: goto s17_p2;
    case 3: goto s17_p3_queue;
    case 4: goto s17_p4;
    case 5: goto s17_p5;
    default: goto scene1_test;
    }
s17_p1_end:
    wr32(record(c) + COUNTER + 4 * 8, c->r[3]);
    set_field(c, COUNTDOWN, 112);
    next(c, 2);
    goto scene1_test;
s17_p2:
    if (result(c, R_SLOT8) != 1) goto scene1_test;
    c->r[2] = (uint32_t)((int32_t)field(c, COUNTDOWN) >> 4);
    wr32(c->r[15] + F_LEVEL, c->r[2]);
    c->r[5] = c->r[2];
    c->r[4] = c->r[2];
    GCALL(c, k0::F_060086D4, 0x0609BADEu);
s17_p2_after_level:
    if (step_n(c) != 0) goto scene1_test;
    GCALL(c, k0::F_060089BA, 0x0609BAF0u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609BAFAu, 39u);
    set_field(c, COUNTDOWN, 64);
    next(c, 3);
    goto scene1_test;
s17_p3_queue:
    QUEUE_EMPTY_OR(c, 0x0609BB0Eu, scene1_test);
s17_p3:
    if (step_n(c) != 0) goto scene1_test;
    wr16(REG_110, 0x0063);
    RAMP(c, 110, 110, 130, 60, 0x0609BB2Eu, 0x0609BB3Eu);
    GCALL_ARGS(c, game::F_060635E0, 0x0609BB4Cu, 0u, FX_BASE, FX_BASE);
    GCALL_ARGS(c, game::F_06062452, 0x0609BB5Cu, 0x00030000u);
    c->r[3] = record(c);
s17_p3_flagged:
    wr8(c->r[3] + PHASE, 4);
    goto scene1_test;
s17_p4:
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto scene1_test;
    RAMP(c, 240, 240, 255, 15, 0x0609BB76u, 0x0609BB86u);
s17_p4_next:
    next(c, 5);
    goto scene1_test;
s17_p5:
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto scene1_test;
    cmd(c, 2, 7), cmd(c, 1, 7);
    c->r[1] = 0;
s17_fill:
    wr32(c->r[15] + F_FILL, c->r[1]);
s17_fill_loop:
    flood(c);
    wr8(k0::STORY_END, 0xFE);
    c->r[0] = F_RECORD;
s17_p5_next:
    wr8(rd32(c->r[15] + c->r[0]) + PHASE, 6);
scene1_test:
    return st093_director(c, 0x0609B99Au);

    // Scene 13 ends in the tests of scenes 14, 15 and 16, which fail.
chain13:
    c->r[0] = (uint32_t)(int32_t)rds8(k0::STORY_EVENT);
    return st093_director(c, st093::F_0609B998);
}

#undef QUEUE_EMPTY_OR
#undef RAMP
#undef QUEUE_EMPTY_OR
#undef RAMP
