// The stage's frame hook, the event director: its phase step (event 1 at the first call; event 2 once no
// event runs, the wave byte is 2 or more and slots 8 to 31 are empty; event 3 once slot 7's actor is in
// action 114), then the script of the running event: the closing (3), the second (2) and the opening (1)
// event, tested in this order. Each frame of an event the slots' commands are stepped first, then the
// event's step (byte +11) waits for its condition or acts and moves on.
//
// Frame: R14 to R8 and PR pushed, two words of locals below them: local0 at [R15], local1 at [R15 + 4].
// R14 = the event record, R13 = 1, R12 = 0xFF (the speaker of actors that are not characters), R11 = 0,
// R8 = the event-mode byte's address; R9 = GAME.BIN's camera framer and R10 = slot 7's actor during the
// phase step, then R9 = the spawn request and R10 = the spawn service.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PHASE = 10, STEP = 11, CMD = 12, TIMER = 52, TARGET = 56, CAM_SPEED = 60, CENTRE = 68,
                   WIDTH_TARGET = 76, VALUE = 80;                 // fields of the event record
constexpr uint32_t SAVED_X = VALUE + 4 * 19;                      // slot 19's parameter, event 2's saved X
constexpr uint32_t LIMIT_L = 0x0609788Cu, LIMIT_R = 0x06097890u;  // camera_record +400, +404
constexpr uint32_t EDGE_L = 0x06097894u, EDGE_R = 0x06097898u;    // camera_record +408, +412
constexpr uint32_t SLOT7 = k0::STORY_ACTORS + 4 * 7, SLOT18 = k0::STORY_ACTORS + 4 * 18;
constexpr uint32_t MARK_D9 = 0x0601D7D9u, MARK_EA = 0x0601D7EAu, MARK_0E = 0x0601D80Eu;  // kernel bytes

enum entry_point : uint32_t {
    E_START = 0x060994B4u,
    E_FRAME = 0x060994C4u,
    E_PHASE0_END = 0x060994FEu,
    E_ACTION_114 = 0x0609956Cu,
    E_NEW_PHASE = 0x06099594u,
    E_PAUSE_3 = 0x06099670u,
    E_MODE2_REST = 0x06099866u,
    E_STEP1_END = 0x0609996Cu,
    E_STEP6_END = 0x06099AF0u,
    E_STEP9_END = 0x06099B48u,
    E_STEP11_END = 0x06099BCAu,
};

void cmd(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(c->r[14] + CMD + slot, v);
}
void value(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(c->r[14] + VALUE + 4 * slot, v);
}
uint32_t field(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[14] + off);
}
void set_field(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[14] + off, v);
}
void next_step(sh2_ctx *c, uint32_t step) {
    wr8(c->r[14] + STEP, step);
}
// The count-down of the frame counter: true in the frame in which it reaches 0.
bool count_down(sh2_ctx *c) {
    set_field(c, TIMER, field(c, TIMER) - 1);
    return field(c, TIMER) == 0;
}
// The spawn request's flags, level and control selection before a spawn.
void request(sh2_ctx *c, uint32_t level, uint32_t control) {
    wr8(c->r[9] + 1, c->r[11]);
    wr8(c->r[9] + 6, level);
    wr16(c->r[9] + 8, control);
}

}  // namespace

// 060994B4: the frame hook, R4 = the event record: pushes R14 to R10, R14 = the record, R11 = 0,
// R12 = 0xFF, then the rest of the frame.
// 060994C4: the rest of the prologue (R9, R8, PR and two locals; R8, R9, R13 set), the phase step, the
// scripts. Entered with R14 to R10 pushed, R14 = the record, R11 = 0, R12 = 0xFF.
// 060994FE: the end of phase 0: R0 = R13 (phase 1) stored, then the scripts.
// 0609956C: phase 2's test of R0 = slot 7's action (R10 = that actor) against 114, the closing event's
// start, then the scripts.
// 06099594: the new phase R0 stored, then the scripts.
// 06099670: the closing event's step 0 at its pause call (the routine in R1), then its idle test and
// the rest of the frame.
// 06099866: the second event's frame after the steps of slot 0 and characters 1 to 3 (R3 = character
// 4's variable): the other steps, the event's step, the opening event's test and the epilogue.
// 0609996C: the end of the second event's step 1, R0 = 12, R4 = the command bytes (frame in place).
// 06099AF0: the end of the second event's step 6 at the return of its spawn, R0 = the new actor.
// 06099B48: the second event's step 9 count, R3 = the counter less one.
// 06099BCA: the end of the second event's step 11, R0 = the left camera limit's address, R2 = the left
// screen edge, R3 = -0x02000000.
SH2_INNER(st081_hook, 0x060994B4u, 0x060994C4u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u,
          0x06099866u, 0x0609996Cu, 0x06099AF0u, 0x06099B48u, 0x06099BCAu)
void st081_hook(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_FRAME: goto frame;
    case E_PHASE0_END: goto phase0_end;
    case E_ACTION_114: goto action_114;
    case E_NEW_PHASE: goto new_phase;
    case E_PAUSE_3: goto pause_3;
    case E_MODE2_REST: goto mode2_rest;
    case E_STEP1_END: goto m2_step1_end;
    case E_STEP6_END: goto m2_step6_end;
    case E_STEP9_END: goto m2_step9_end;
    case E_STEP11_END: goto m2_step11_end;
    }
    push_saves(c, st081::SAVES_060994B4);
    c->r[14] = c->r[4];
    c->r[11] = 0;
    c->r[12] = 0xFF;
frame:
    push_saves(c, st081::SAVES_060994C4, 5);
    c->r[15] -= 8;
    c->r[8] = k0::STORY_EVENT;
    c->r[9] = game::F_0606261A;
    c->r[13] = 1;
    c->r[0] = rds8(c->r[14] + PHASE);
    if (c->r[0] == 0) goto phase0;
    if (c->r[0] == 1) goto phase1;
    if (c->r[0] == 2) goto phase2;
    goto scripts;

    // Phase 0: the opening event at once, the camera framed on the party.
phase0:
    wr8(c->r[8], c->r[13]);
    GCALL_ARGS(c, game::F_060621BC, 0x060994E6u, c->r[14]);
    GCALL_ARGS(c, c->r[9], 0x060994ECu, c->r[14]);
    set_field(c, TARGET, 0x05000000u);
    set_field(c, WIDTH_TARGET, c->r[11]);
    GCALL_ARGS(c, game::F_060626F0, 0x060994FAu, c->r[14]);
phase0_end:
    c->r[0] = c->r[13];
    goto new_phase;

    // Phase 1: the second event once no event runs, the wave byte is 2 or more and slots 8 to 31 are
    // empty.
phase1:
    GCALL(c, game::F_06062568, 0x06099508u);
    if (c->r[0] != 0) goto scripts;
    if ((int32_t)rds8(k0::STORY_WAVES) < 2) goto scripts;
    GCALL_ARGS(c, game::F_0606352A, 0x0609951Eu, 8u, 31u);
    if (c->r[0] != 0) goto scripts;
    wr8(c->r[8], 2);
    GCALL_ARGS(c, game::F_060621BC, 0x0609952Au, c->r[14]);
    GCALL_ARGS(c, c->r[9], 0x06099530u, c->r[14]);
    c->r[0] = 2;
    goto new_phase;

    // Phase 2: the closing event once no event runs and slot 7's actor is in action 114 (an empty slot
    // waits).
phase2:
    GCALL(c, game::F_06062568, 0x06099542u);
    if (c->r[0] != 0) goto scripts;
    c->r[10] = rd32(SLOT7);
    if (c->r[10] == 0) goto scripts;
    c->r[0] = rds8(c->r[10] + act::ACTION);
action_114:
    if (c->r[0] != 114) goto scripts;
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099574u, c->r[10]);
    wr8(c->r[10] + act::ACTION, 101);
    wr8(c->r[10] + act::MOTION, c->r[13]);
    wr8(c->r[8], 3);
    GCALL_ARGS(c, game::F_060621BC, 0x06099584u, c->r[14]);
    GCALL_ARGS(c, c->r[9], 0x0609958Au, c->r[14]);
    set_field(c, TIMER, 112);
    c->r[0] = 3;
new_phase:
    wr8(c->r[14] + PHASE, c->r[0]);

    // The scripts: the closing, the second and the opening event, the mode byte read for each test.
scripts:
    c->r[0] = rds8(c->r[8]);
    c->r[9] = game::SPAWN;
    c->r[10] = game::F_060620F6;
    if (c->r[0] != 3) goto mode2_test;

    // Event 3, the closing: the steps of the party, character 2 (kept in local0) and slot 7 (in R4).
    GSLOT_STEP(c, st081::F_06099E9C, 0u, (c)->r[14], 0u, 0x060995B0u);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 1, 0x060995B8u);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 2, 0x060995C0u);
    wr32(c->r[15], c->r[0]);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 3, 0x060995C8u);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 4, 0x060995D0u);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 5, 0x060995D8u);
    GSLOT_STEP(c, st081::F_06099E9C, 7u, (c)->r[14], c->r[12], 0x060995E0u);
    c->r[4] = c->r[0];
    switch (rd8(c->r[14] + STEP)) {
    case 0: goto m3_step0;
    case 1: goto m3_step1;
    case 2: goto m3_step2;
    case 3: goto m3_step3;
    case 4: goto m3_step4;
    case 5: goto m3_step5;
    case 6: goto m3_step6;
    case 7: goto m3_step7;
    default: goto mode2_test;
    }

    // Step 0: the music faded out over the counter's frames and paused, then the camera opened to the
    // slot-7 actor once the party stands idle; the party's closing walk.
m3_step0:
    if ((int32_t)field(c, TIMER) > 0) {
        c->r[4] = shar(field(c, TIMER), 4);
        c->r[5] = c->r[4];
        GCALL(c, k0::F_060086D4, 0x06099650u);
        if (!count_down(c)) goto mode2_test;
        c->r[1] = k0::F_060089BA;
    pause_3:
        GCALL(c, c->r[1], 0x06099674u);
    }
    GCALL(c, game::F_060624B0, 0x0609967Au);
    if (c->r[0] != 0) goto mode2_test;
    wr32(LIMIT_L, c->r[11]);
    wr32(LIMIT_R, 0x70000000u);
    set_field(c, TARGET, rd32(rd32(SLOT7) + act::X));
    set_field(c, WIDTH_TARGET, c->r[11]);
    cmd(c, 2, 7);
    cmd(c, 1, 7);
    cmd(c, 0, 7);
    set_field(c, TIMER, 8);
    next_step(c, 1);
    goto mode2_test;

    // Step 1: 8 idle frames, then slot 7's and the companions' commands.
m3_step1:
    GCALL(c, game::F_060624B0, 0x060996B0u);
    if (c->r[0] != 0) goto mode2_test;
    if (!count_down(c)) goto mode2_test;
    value(c, 7, c->r[11]);
    cmd(c, 7, 23);
    cmd(c, 2, 4);
    cmd(c, 1, 4);
    next_step(c, 2);
    goto mode2_test;

    // Step 2: once slot 7's command is done, track 14; the talk when a player plays character 2,
    // else straight to the last wait.
m3_step2:
    if (c->r[4] != 1) goto mode2_test;
    GCALL_ARGS(c, k0::F_06008714, 0x060996E0u, 14u, 15u);
    GCALL_ARGS(c, game::F_06062588, 0x060996EAu, 2u);
    if (c->r[0] != 0) {
        GCALL_ARGS(c, game::F_06064B84, 0x060996F4u, 19u);
        next_step(c, 3);
    } else {
        cmd(c, 2, 15);
        cmd(c, 1, 15);
        set_field(c, TIMER, 48);
        next_step(c, 7);
    }
    goto mode2_test;

    // Step 3: once the queue is empty, character 2's command 25.
m3_step3:
    GCALL(c, game::F_06064C34, 0x0609971Au);
    if ((c->r[0] & 0xFFFFu) != 0) goto mode2_test;
    wr8(c->r[14] + CMD + rd32(game::FIXED_SLOTS + 4), 25);
    next_step(c, 4);
    goto mode2_test;

    // Step 4: once character 2's command is done, message 20.
m3_step4:
    if (rd32(c->r[15]) != 1) goto mode2_test;
    GCALL_ARGS(c, game::F_06064B84, 0x06099734u, 20u);
    next_step(c, 5);
    goto mode2_test;

    // Step 5: once the queue is empty, the last commands of slot 7 and character 2.
m3_step5:
    GCALL(c, game::F_06064C34, 0x06099746u);
    if ((c->r[0] & 0xFFFFu) != 0) goto mode2_test;
    cmd(c, 7, 27);
    wr8(c->r[14] + CMD + rd32(game::FIXED_SLOTS + 4), 26);
    set_field(c, TIMER, 128);
    next_step(c, 6);
    goto mode2_test;

    // Step 6: after 128 frames, message 21, the mark above difficulty 0, the two story flags.
m3_step6:
    if (!count_down(c)) goto mode2_test;
    GCALL_ARGS(c, game::F_06064B84, 0x06099772u, 21u);
    if (rds8(k0::DIFFICULTY) != 0) wr8(MARK_D9, c->r[13]);
    GCALL_ARGS(c, game::F_06062452, 0x0609978Au, 0x00030001u);
    GCALL_ARGS(c, game::F_06062452, 0x06099792u, 0x00030002u);
    set_field(c, TIMER, 48);
    next_step(c, 7);
    goto mode2_test;

    // Step 7: once the queue is empty, 48 frames, then the stage's end bytes.
m3_step7:
    GCALL(c, game::F_06064C34, 0x060997B0u);
    if ((c->r[0] & 0xFFFFu) != 0) goto mode2_test;
    if (!count_down(c)) goto mode2_test;
    if (rds8(k0::DIFFICULTY) != 0) wr8(MARK_EA, c->r[13]);
    wr8(MARK_0E, c->r[13]);
    wr8(k0::STORY_END, c->r[12]);
    next_step(c, 8);
    goto mode2_test;

    // Event 2, the second: the steps of the party, slot 7 (kept in local1), slot 18 (in local0), 13
    // and 14, then the step through the module's step table.
mode2_test:
    if (rds8(c->r[8]) != 2) goto mode1_test;
    GSLOT_STEP(c, st081::F_06099E9C, 0u, (c)->r[14], 0u, 0x06099830u);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 1, 0x06099840u);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 2, 0x06099850u);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 3, 0x06099860u);
    c->r[3] = game::FIXED_SLOTS + 12;
mode2_rest:
    GSLOT_STEP(c, st081::F_06099E9C, rd32(c->r[3]), (c)->r[14], 4u, 0x0609986Eu);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 5, 0x0609987Au);
    GSLOT_STEP(c, st081::F_06099E9C, 7u, (c)->r[14], c->r[12], 0x06099884u);
    wr32(c->r[15] + 4, c->r[0]);
    GSLOT_STEP(c, st081::F_06099E9C, 18u, (c)->r[14], c->r[12], 0x06099890u);
    wr32(c->r[15], c->r[0]);
    GSLOT_STEP(c, st081::F_06099E9C, 13u, (c)->r[14], c->r[12], 0x0609989Au);
    GSLOT_STEP(c, st081::F_06099E9C, 14u, (c)->r[14], c->r[12], 0x060998A4u);
    c->r[0] = rd8(c->r[14] + STEP);
    if (c->r[0] >= 12) goto mode1_test;
    c->r[0] = rds16(st081::MODE2_STEPS + 2 * c->r[0]);
    switch (c->r[0]) {
    case 72: goto m2_step0;
    case 106: goto m2_step1;
    case 204: goto m2_step2;
    case 412: goto m2_step3;
    case 452: goto m2_step4;
    case 482: goto m2_step5;
    case 510: goto m2_step6;
    case 588: goto m2_step7;
    case 618: goto m2_step8;
    case 650: goto m2_step9;
    case 712: goto m2_step10;
    case 762: goto m2_step11;
    default: GJUMP(c, st081::MODE2_BASE + c->r[0]);
    }

    // Step 0: once the party stands idle, its command 6 and the fade's 112 frames.
m2_step0:
    GCALL(c, game::F_060624B0, 0x06099902u);
    if (c->r[0] != 0) goto mode1_test;
    cmd(c, 0, 6);
    cmd(c, 1, 6);
    cmd(c, 2, 6);
    set_field(c, TIMER, 112);
    next_step(c, 1);
    goto mode1_test;

    // Step 1: the fade and the pause, then once the party is idle the camera's limits; then (0609996C,
    // R0 = 12, R4 = the command bytes) the party's command 12, the saved X 512.0 past the mark, step 2.
m2_step1:
    if ((int32_t)field(c, TIMER) > 0) {
        c->r[4] = shar(field(c, TIMER), 4);
        c->r[5] = c->r[4];
        GCALL(c, k0::F_060086D4, 0x0609992Eu);
        if (!count_down(c)) goto mode1_test;
        GCALL(c, k0::F_060089BA, 0x06099946u);
    }
    GCALL(c, game::F_060624B0, 0x0609994Cu);
    if (c->r[0] != 0) goto mode1_test;
    wr32(LIMIT_L, 0x00800000u);
    wr32(LIMIT_R, 0x40000000u);
    c->r[0] = 12;
    c->r[4] = c->r[14] + CMD;
    GJUMP(c, st081::F_0609996C);
m2_step1_end:
    wr8(c->r[4] + 2, c->r[0]);
    wr8(c->r[4] + 1, c->r[0]);
    wr8(c->r[4], c->r[0]);
    set_field(c, SAVED_X, field(c, TARGET) + 0x02000000u);
    next_step(c, 2);
    goto mode1_test;

    // Step 2: the camera target follows slot 0's actor forward; past the saved X, the newcomers of
    // kinds 10 and 20 ahead of it.
m2_step2:
    c->r[2] = rd32(rd32(k0::STORY_ACTORS) + act::X) + 0x00800000u;
    if ((int32_t)c->r[2] < (int32_t)field(c, TARGET)) goto mode1_test;
    set_field(c, TARGET, c->r[2]);
    if ((int32_t)c->r[2] < (int32_t)field(c, SAVED_X)) goto mode1_test;
    GCALL_ARGS(c, game::F_06064BAA, 0x060999A0u, c->r[11]);
    cmd(c, 0, 1);
    cmd(c, 1, 1);
    cmd(c, 2, 1);
    request(c, 1, 0);
    GSPAWN_VIA(c, (c)->r[10], 10u, 18u, field(c, TARGET) + 0x01800000u, c->r[11], 0x060999D0u);
    if (c->r[0] != 0) {
        wr8(c->r[0] + 116, c->r[12]);
        wr8(c->r[0] + act::FACING, c->r[13]);
    }
    GSPAWN_VIA(c, (c)->r[10], 20u, 13u, field(c, TARGET) + 0x01000000u, c->r[11], 0x06099A00u);
    GSPAWN_VIA(c, (c)->r[10], 20u, 14u, field(c, TARGET) + 0x01000000u, 0x00300000u, 0x06099A18u);
    value(c, 13, 16);
    value(c, 14, 20);
    cmd(c, 14, 17);
    cmd(c, 13, 17);
    set_field(c, TIMER, 64);
    next_step(c, 3);
    goto mode1_test;

    // Step 3: after 64 frames, track 5 and the camera to slot 18's actor.
m2_step3:
    if (!count_down(c)) goto mode1_test;
    GCALL_ARGS(c, k0::F_06008714, 0x06099A60u, 5u, 15u);
    set_field(c, TARGET, rd32(rd32(SLOT18) + act::X) - 0x00400000u);
    next_step(c, 4);
    goto mode1_test;

    // Step 4: once the camera has arrived, the party's command 6.
m2_step4:
    if (field(c, TARGET) != field(c, CENTRE)) goto mode1_test;
    cmd(c, 0, 6);
    cmd(c, 1, 6);
    cmd(c, 2, 6);
    next_step(c, 5);
    goto mode1_test;

    // Step 5: once the party stands idle, the companions' command 13.
m2_step5:
    GCALL(c, game::F_060624B0, 0x06099A9Au);
    if (c->r[0] != 0) goto mode1_test;
    cmd(c, 1, 13);
    cmd(c, 2, 13);
    next_step(c, 6);
    goto mode1_test;

    // Step 6: once the queue is empty, slot 18's command, the slow camera to it and the kind-24 actor in
    // slot 7; then (06099AF0, R0 = the new actor) its box mask 0xFF and action 0, step 7.
m2_step6:
    GCALL(c, game::F_06064C34, 0x06099AB6u);
    if ((c->r[0] & 0xFFFFu) != 0) goto mode1_test;
    cmd(c, 18, 3);
    set_field(c, TARGET, rd32(rd32(SLOT18) + act::X));
    set_field(c, CAM_SPEED, 0x10000u);
    request(c, 30, 0x0016);
    GSPAWN_VIA(c, (c)->r[10], 24u, 7u, field(c, TARGET) + 0x00200000u, c->r[11], st081::F_06099AF0);
    GJUMP(c, st081::F_06099AF0);
m2_step6_end:
    wr8(c->r[0] + act::BOX_MASK, c->r[12]);
    wr8(c->r[0] + act::ACTION, c->r[11]);
    next_step(c, 7);
    goto mode1_test;

    // Step 7: once the camera has arrived, message 13 and slot 7's command 18.
m2_step7:
    if (field(c, TARGET) != field(c, CENTRE)) goto mode1_test;
    GCALL_ARGS(c, game::F_06064B84, 0x06099B12u, 13u);
    cmd(c, 7, 18);
    next_step(c, 8);
    goto mode1_test;

    // Step 8: once slot 7's command is done, the pair's commands and the saved X.
m2_step8:
    if (rd32(c->r[15] + 4) != 1) goto mode1_test;
    cmd(c, 7, 21);
    cmd(c, 18, 22);
    set_field(c, SAVED_X, field(c, TARGET));
    set_field(c, TIMER, 64);
    next_step(c, 9);
    goto mode1_test;

    // Step 9: a count in the frames in which slot 18's command is done (06099B48, R3 = the counter less
    // one, stored); when it runs out the mark goes back to the saved X, step 10.
m2_step9:
    if (rd32(c->r[15]) != 1) goto mode1_test;
    c->r[3] = field(c, TIMER) - 1;
    GJUMP(c, st081::F_06099B48);
m2_step9_end:
    set_field(c, TIMER, c->r[3]);
    if (c->r[3] != 0) goto mode1_test;
    set_field(c, TARGET, field(c, SAVED_X));
    next_step(c, 10);
    goto mode1_test;

    // Step 10: once the camera is back, the pair's and the companions' last commands.
m2_step10:
    if (field(c, TARGET) != field(c, CENTRE)) goto mode1_test;
    value(c, 18, 8);
    cmd(c, 18, 28);
    value(c, 7, field(c, TARGET));
    cmd(c, 7, 2);
    cmd(c, 2, 14);
    cmd(c, 1, 14);
    next_step(c, 11);
    goto mode1_test;

    // Step 11: once the queue is empty, the event ends; then (06099BCA, R0 = the left limit's address,
    // R2 = the left screen edge, R3 = -0x02000000) the camera limits 512.0 beyond the screen edges, slot
    // 7's status panel (bit 0 of its +128 cleared; the actor kept in local0), the actor framed by the
    // camera with its bound flags clear, step 12.
m2_step11:
    GCALL(c, game::F_06064C34, 0x06099BB2u);
    if ((c->r[0] & 0xFFFFu) != 0) goto mode1_test;
    wr8(c->r[8], c->r[11]);
    GCALL_ARGS(c, game::F_060625CC, 0x06099BBEu, c->r[14]);
    c->r[0] = LIMIT_L;
    c->r[2] = rd32(EDGE_L);
    c->r[3] = 0xFE000000u;
    GJUMP(c, st081::F_06099BCA);
m2_step11_end:
    wr32(c->r[0], c->r[2] + c->r[3]);
    wr32(LIMIT_R, rd32(EDGE_R) + 0x02000000u);
    wr32(c->r[15], rd32(SLOT7));
    GCALL_ARGS(c, game::F_06061B94, 0x06099BE2u, rd32(c->r[15]));
    wr16(c->r[0] + 128, rd16(c->r[0] + 128) & ~1u);
    wr8(rd32(c->r[15]) + act::CAMERA_MARK, c->r[13]);
    wr8(rd32(c->r[15]) + act::LIMITS, c->r[11]);
    next_step(c, 12);

    // Event 1, the opening: the steps of the party and of slots 8 to 15, then the step.
mode1_test:
    if (rds8(c->r[8]) != 1) goto epilogue;
    GSLOT_STEP(c, st081::F_06099E9C, 0u, (c)->r[14], 0u, 0x06099C20u);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 1, 0x06099C28u);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 2, 0x06099C30u);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 3, 0x06099C38u);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 4, 0x06099C40u);
    GSLOT_STEP_CHAR(c, st081::F_06099E9C, 5, 0x06099C48u);
    GSLOT_STEP(c, st081::F_06099E9C, 8u, (c)->r[14], c->r[12], 0x06099C50u);
    GSLOT_STEP(c, st081::F_06099E9C, 9u, (c)->r[14], c->r[12], 0x06099C58u);
    GSLOT_STEP(c, st081::F_06099E9C, 10u, (c)->r[14], c->r[12], 0x06099C60u);
    GSLOT_STEP(c, st081::F_06099E9C, 11u, (c)->r[14], c->r[12], 0x06099C68u);
    GSLOT_STEP(c, st081::F_06099E9C, 12u, (c)->r[14], c->r[12], 0x06099C70u);
    GSLOT_STEP(c, st081::F_06099E9C, 13u, (c)->r[14], c->r[12], 0x06099C78u);
    GSLOT_STEP(c, st081::F_06099E9C, 14u, (c)->r[14], c->r[12], 0x06099C80u);
    GSLOT_STEP(c, st081::F_06099E9C, 15u, (c)->r[14], c->r[12], 0x06099C88u);
    switch (rd8(c->r[14] + STEP)) {
    case 0: goto m1_step0;
    case 1: goto m1_step1;
    case 2: goto m1_step2;
    case 3: goto m1_step3;
    case 4: goto m1_step4;
    case 5: goto m1_step5;
    case 6: goto m1_step6;
    default: goto epilogue;
    }

    // Step 0: five kind-15 actors in slots 8 to 12, three of kind 20 in slots 13 to 15; all wait (5).
m1_step0:
    request(c, 18, 0x0008);
    GSPAWN_VIA(c, (c)->r[10], 15u, 8u, c->r[11], c->r[11], 0x06099CA0u);
    GSPAWN_VIA(c, (c)->r[10], 15u, 9u, c->r[11], c->r[11], 0x06099CA6u);
    GSPAWN_VIA(c, (c)->r[10], 15u, 10u, c->r[11], c->r[11], 0x06099CACu);
    GSPAWN_VIA(c, (c)->r[10], 15u, 11u, c->r[11], c->r[11], 0x06099CB2u);
    GSPAWN_VIA(c, (c)->r[10], 15u, 12u, c->r[11], c->r[11], 0x06099CB8u);
    wr8(c->r[9] + 6, 20);
    wr16(c->r[9] + 8, 0x0109);
    GSPAWN_VIA(c, (c)->r[10], 20u, 13u, c->r[11], c->r[11], 0x06099CC8u);
    GSPAWN_VIA(c, (c)->r[10], 20u, 14u, c->r[11], c->r[11], 0x06099CCEu);
    GSPAWN_VIA(c, (c)->r[10], 20u, 15u, c->r[11], c->r[11], 0x06099CD4u);
    for (uint32_t s = 8; s <= 15; ++s) cmd(c, s, 5);
    next_step(c, 1);
    goto epilogue;

    // Step 1: once the display effect's ramp has run out, slots 8 to 12 come in (8) for 128 frames.
m1_step1:
    if (rds16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto epilogue;
    for (uint32_t s = 8; s <= 12; ++s) cmd(c, s, 8);
    set_field(c, TIMER, 128);
    next_step(c, 2);
    goto epilogue;

    // Step 2: after 128 frames, the newcomers' places and commands.
m1_step2:
    if (!count_down(c)) goto epilogue;
    value(c, 8, 64);
    value(c, 9, 40);
    value(c, 10, 48);
    value(c, 11, 72);
    value(c, 12, 56);
    for (uint32_t s = 8; s <= 12; ++s) cmd(c, s, 9);
    value(c, 13, 1);
    value(c, 14, 64);
    value(c, 15, 24);
    cmd(c, 13, 11);
    cmd(c, 14, 11);
    cmd(c, 15, 11);
    set_field(c, TIMER, 128);
    next_step(c, 3);
    goto epilogue;

    // Step 3: after 128 frames, the party walks in (5) and the camera target moves back.
m1_step3:
    if (!count_down(c)) goto epilogue;
    cmd(c, 0, 5);
    cmd(c, 1, 5);
    cmd(c, 2, 5);
    set_field(c, TARGET, field(c, TARGET) - 0x02400000u);
    next_step(c, 4);
    goto epilogue;

    // Step 4: once the camera has arrived, the party's command 6.
m1_step4:
    if (field(c, TARGET) != field(c, CENTRE)) goto epilogue;
    cmd(c, 0, 6);
    cmd(c, 1, 6);
    cmd(c, 2, 6);
    next_step(c, 5);
    goto epilogue;

    // Step 5: once the party stands idle, slots 8 to 12 again (9) for 40 frames.
m1_step5:
    GCALL(c, game::F_060624B0, 0x06099DC0u);
    if (c->r[0] != 0) goto epilogue;
    for (uint32_t s = 8; s <= 12; ++s) cmd(c, s, 9);
    set_field(c, TIMER, 40);
    next_step(c, 6);
    goto epilogue;

    // Step 6: after 40 frames the event ends, the wave byte set to 0xFF and the actors marked.
m1_step6:
    if (!count_down(c)) goto epilogue;
    wr8(c->r[8], c->r[11]);
    wr8(k0::STORY_WAVES, c->r[12]);
    GCALL_ARGS(c, game::F_060625CC, 0x06099E00u, c->r[14]);
    next_step(c, 7);

epilogue:
    c->r[15] += 8;
    pop_saves(c, st081::SAVES_060994C4);
    RTS(c);
}
