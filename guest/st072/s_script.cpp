// The stage's event script, the stage's frame hook: the opening (the party walks in), the trigger of the
// entrance (slots 12 to 15 empty, or the screen's right edge at the camera's right limit), the entrance
// (the boss and its guards spawned, the talk, the music changed, the framing moved back to the party),
// the trigger of the ending (the boss's slot empty) and the ending (music, the talk, the departure, the
// stage-end byte). Each frame of an event the slots' commands are stepped first.
//
// Frame: R14 to R8 and PR pushed, two words of locals below them: the key slot's step result (+0; the
// music level during the ending's fades) and slot 8's step result in the ending (+4). R14 = the event
// task, R13 = 1, R12 = 0, R9 = the event phase byte's address, R8 = the camera; from the state tests on
// also R10 = the spawn request and R11 = 0xFF.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STATE = 10, STEP = 11, CMD = 12, TIMER = 52, TARGET = 56, CENTRE = 68, WIDTH_TARGET = 76,
                   VALUE = 80;  // fields of the event task
constexpr uint32_t CAM_X = 388, CAM_Z = 396, LIMIT_L = 400, LIMIT_R = 404, EDGE_L = 408,
                   EDGE_R = 412;  // fields of the camera
constexpr uint32_t PHASE = k0::STORY_EVENT;

enum entry_point : uint32_t {
    E_START = 0x06099524u,
    E_STATE0_END = 0x0609956Cu,
    E_EDGE_TEST = 0x06099594u,
    E_END_STEPS = 0x06099670u,
    E_END_LINE = 0x06099770u,
    E_END_STEP6 = 0x06099866u,
    E_IN_SLOT15 = 0x0609996Cu,
    E_IN_GUARDS = 0x06099A48u,
    E_IN_TALK = 0x06099AF0u,
    E_IN_FADE = 0x06099B48u,
    E_IN_WAIT = 0x06099BCAu,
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
// The music level of the fades: the timer / 16.
uint32_t level(sh2_ctx *c) {
    return shar(field(c, TIMER), 4);
}

}  // namespace

// 06099524: the event script, R4 = the event task.
// 0609956C: the end of state 0: the step byte = R0, the state = R13 (1), then the phase blocks.
// 06099594: state 1's edge test, R0 = the camera's right limit, R2 = the right screen edge + 1.0.
// 06099670: the ending's steps from 2 on, R0 = the step.
// 06099770: the ending's line-up, R4 = the command bytes, R0 = 4, R2 = character 1's slot.
// 06099866: the ending's step 6.
// 0609996C: the entrance's slot steps from slot 15 on, then its step.
// 06099A48: the entrance's spawns past the boss's: R4 = the boss, R0 = 86, R5 = 8, R2 = the spawner, R3 =
// the guard's X offset, R7 = 0.
// 06099AF0: the entrance's step 2 past its idle test, R0 = the test's result.
// 06099B48: the entrance's fade, R11 = the timer / 2.
// 06099BCA: the entrance's step 4, T = (the boss reported 1).
SH2_INNER(st072_script, 0x06099524u, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x06099770u, 0x06099866u,
          0x0609996Cu, 0x06099A48u, 0x06099AF0u, 0x06099B48u, 0x06099BCAu)
void st072_script(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_STATE0_END: goto state0_end;
    case E_EDGE_TEST: goto edge_test;
    case E_END_STEPS: goto end_steps;
    case E_END_LINE: goto end_line;
    case E_END_STEP6: goto end_step6;
    case E_IN_SLOT15: goto in_slot15;
    case E_IN_GUARDS: goto in_guards;
    case E_IN_TALK: goto in_talk;
    case E_IN_FADE: goto in_fade;
    case E_IN_WAIT: goto in_wait;
    }
    push_saves(c, st072::SAVES_06099524);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[8] = game::CAMERA;
    c->r[9] = PHASE;
    c->r[13] = 1;
    c->r[0] = rds8(c->r[14] + STATE);
    if (c->r[0] == 0) goto state0;
    if (c->r[0] == 1) goto state1;
    if (c->r[0] == 2) goto state2;
    goto blocks;

    // State 0: the opening: the camera placed, slots 2, 1 and 0 walk in.
state0:
    wr8(c->r[9], 1);
    wr32(c->r[8] + CAM_X, 0x03000000u);
    wr32(c->r[8] + CAM_Z, c->r[12]);
    cmd(c, 2, 3);
    cmd(c, 1, 3);
    cmd(c, 0, 3);
    c->r[0] = 0;
state0_end:
    wr8(c->r[14] + STEP, c->r[0]);
    wr8(c->r[14] + STATE, c->r[13]);
    goto blocks;

    // State 1: the entrance once slots 12 to 15 are empty or the screen's right edge reaches the limit.
state1:
    GCALL(c, game::F_06062568, 0x06099578u);
    if (c->r[0] != 0) goto blocks;
    GCALL_ARGS(c, game::F_0606352A, 0x06099584u, 12u, 15u);
    if (c->r[0] == 0) goto entrance;
    c->r[0] = rd32(c->r[8] + LIMIT_R);
    c->r[2] = rd32(c->r[8] + EDGE_R) + 0x100000u;
edge_test:
    if ((int32_t)c->r[2] < (int32_t)c->r[0]) goto blocks;
entrance:
    wr8(c->r[9], 2);
    GCALL_ARGS(c, game::F_060621BC, 0x060995A2u, c->r[14]);
    GCALL_ARGS(c, game::F_0606261A, 0x060995A8u, c->r[14]);
    wr8(c->r[14] + STATE, 2);
    goto blocks;

    // State 2: the ending once the boss's slot is empty.
state2:
    GCALL(c, game::F_06062568, 0x060995DAu);
    if (c->r[0] != 0) goto blocks;
    GCALL_ARGS(c, game::F_0606352A, 0x060995E6u, 7u, 7u);
    if (c->r[0] != 0) goto blocks;
    wr8(c->r[9], 3);
    GCALL_ARGS(c, game::F_060621BC, 0x060995F4u, c->r[14]);
    GCALL_ARGS(c, game::F_0606261A, 0x060995FAu, c->r[14]);
    set_field(c, TIMER, 112);
    wr8(c->r[14] + STATE, 4);

blocks:
    c->r[10] = game::SPAWN;
    c->r[11] = 0xFF;
    if (rds8(c->r[9]) != 3) goto phase2;

    // The ending: the slots' steps, then its step.
    GSLOT_STEP(c, st072::F_06099CC4, 0u, (c)->r[14], 0u, 0x06099618u);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 1, 0x06099622u);
    wr32(c->r[15], c->r[0]);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 2, 0x0609962Eu);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 3, 0x06099638u);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 4, 0x06099642u);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 5, 0x0609964Cu);
    GSLOT_STEP(c, st072::F_06099CC4, 8u, (c)->r[14], c->r[11], 0x06099654u);
    wr32(c->r[15] + 4, c->r[0]);
    GSLOT_STEP(c, st072::F_06099CC4, 9u, (c)->r[14], c->r[11], 0x0609965Eu);
    GSLOT_STEP(c, st072::F_06099CC4, 10u, (c)->r[14], c->r[11], 0x06099666u);
    c->r[0] = rd8(c->r[14] + STEP);
    if (c->r[0] == 0) goto end_step0;
    if (c->r[0] == 1) {
        if (field(c, CENTRE) != field(c, TARGET)) goto phase2;
        c->r[4] = c->r[14] + CMD;
        c->r[0] = 4;
        c->r[2] = rd32(game::FIXED_SLOTS);
        goto end_line;
    }
end_steps:
    switch (c->r[0]) {
    case 2: goto end_step2;
    case 3: goto end_step3;
    case 4: goto end_step4;
    case 5: goto end_step5;
    case 6: goto end_step6;
    case 7: goto end_step7;
    case 8: goto end_step8;
    default: goto phase2;
    }

    // Step 0: the fade over 112 frames, the pause, then the ending's track until the slots stand idle;
    // then the framing moves on and the boss's guard comes back.
end_step0:
    if ((int32_t)field(c, TIMER) > 0) {
        wr32(c->r[15], level(c));
        GCALL_ARGS(c, k0::F_060086D4, 0x060996F2u, rd32(c->r[15]), rd32(c->r[15]));
        set_field(c, TIMER, field(c, TIMER) - 1);
        if (field(c, TIMER) != 0) goto phase2;
        GCALL(c, k0::F_060089BA, 0x06099706u);
    }
    GCALL_ARGS(c, k0::F_06008714, 0x0609970Eu, 23u, 15u);
    GCALL(c, game::F_060624B0, 0x06099714u);
    if (c->r[0] != 0) goto phase2;
    wr32(c->r[8] + LIMIT_R, rd32(c->r[8] + LIMIT_R) + 0x04000000u);
    set_field(c, TARGET, field(c, TARGET) + 0x01000000u);
    set_field(c, WIDTH_TARGET, c->r[12]);
    wr8(c->r[10] + 1, c->r[12]);
    wr16(c->r[10] + 8, c->r[12]);
    wr8(c->r[10] + 6, c->r[13]);
    GSPAWN(c, 14u, 8u, field(c, TARGET) + 0x00100000u, 0u, 0x0609974Eu);
    wr8(c->r[0] + act::FACING, c->r[13]);
    wr8(c->r[14] + STEP, 1);
    goto phase2;

    // Step 1: the party and character 1 line up once the framing has arrived.
end_line:
    wr8(c->r[4] + 10, c->r[0]);
    wr8(c->r[4] + 9, c->r[0]);
    wr8(c->r[4] + 2, c->r[0]);
    wr8(c->r[4] + 1, c->r[0]);
    wr8(c->r[4] + c->r[2], c->r[0]);
    wr8(c->r[4] + 0, c->r[0]);
    wr8(c->r[14] + STEP, 2);
    goto phase2;

    // Step 2: message 2 once the slots stand idle.
end_step2:
    GCALL(c, game::F_060624B0, 0x06099788u);
    if (c->r[0] != 0) goto phase2;
    GCALL_ARGS(c, game::F_06064B84, 0x06099796u, 2u);
    wr8(c->r[14] + STEP, 3);
    goto phase2;

    // Step 3: after the talk, character 1 brought in when its slot is empty.
end_step3:
    GCALL(c, game::F_06064C34, 0x060997A0u);
    if (c->r[0] != 0) goto phase2;
    if (rd32(k0::STORY_ACTORS + 4 * rd32(game::FIXED_SLOTS)) == 0) {
        wr8(c->r[10] + 1, c->r[12]);
        wr8(c->r[10] + 6, c->r[13]);
        wr16(c->r[10] + 8, c->r[12]);
        GSPAWN(c, 1u, rd32(game::FIXED_SLOTS), rd32(c->r[8] + EDGE_L) + 0xFE800000u, 0x00600000u,
               0x060997D8u);
    }
    wr8(c->r[14] + STEP, 4);
    goto phase2;

    // Step 4: once character 1 stands in line, slots 1 and 2 turn and slot 8 walks to it.
end_step4:
    if (rd32(c->r[15]) != 1) goto phase2;
    cmd(c, 2, 8);
    cmd(c, 1, 8);
    value(c, 8, rd32(rd32(k0::STORY_ACTORS + 4 * rd32(game::FIXED_SLOTS)) + act::X));
    cmd(c, 8, 2);
    wr8(c->r[14] + STEP, 5);
    goto phase2;

    // Step 5: after the talk slot 8 leaves; the second fade's timer.
end_step5:
    GCALL(c, game::F_06064C34, 0x0609984Eu);
    if (c->r[0] != 0) goto phase2;
    value(c, 8, 0);
    cmd(c, 8, 10);
    set_field(c, TIMER, 112);
    wr8(c->r[14] + STEP, 6);
    goto phase2;

    // Step 6: once slot 8 is empty the fade, then track 6 and slots 1 and 2 leave.
end_step6:
    if ((int32_t)rd32(c->r[15] + 4) >= 0) goto phase2;
    wr32(c->r[15], level(c));
    GCALL_ARGS(c, k0::F_060086D4, 0x06099880u, rd32(c->r[15]), rd32(c->r[15]));
    set_field(c, TIMER, field(c, TIMER) - 1);
    if (field(c, TIMER) != 0) goto phase2;
    GCALL_ARGS(c, k0::F_06008714, 0x06099892u, 6u, 15u);
    cmd(c, 2, 9);
    cmd(c, 1, 9);
    wr8(c->r[14] + STEP, 7);
    goto phase2;

    // Step 7: the last message once the queue is empty.
end_step7:
    GCALL(c, game::F_06064C34, 0x060998A6u);
    if (c->r[0] != 0) goto phase2;
    GCALL_ARGS(c, game::F_06064BD6, 0x060998B4u, 6u, 24u);
    set_field(c, TIMER, 32);
    wr8(c->r[14] + STEP, 8);
    goto phase2;

    // Step 8: 32 frames after it has cleared, the stage ends; above the lowest difficulty two kinds
    // become available.
end_step8:
    GCALL(c, game::F_06064C3E, 0x060998C2u);
    if ((c->r[0] & 0xFFFFu) != 0) goto phase2;
    set_field(c, TIMER, field(c, TIMER) - 1);
    if (field(c, TIMER) != 0) goto phase2;
    if (rd8(k0::DIFFICULTY) != 0) {
        wr8(k0::AVAILABLE + 26, 1);
        wr8(k0::AVAILABLE + 14, 1);
    }
    wr8(k0::STORY_END, 0xFF);
    wr8(c->r[14] + STEP, 9);

    // The entrance: the slots' steps, then its step.
phase2:
    if (rds8(c->r[9]) != 2) goto phase1;
    GSLOT_STEP(c, st072::F_06099CC4, 0u, (c)->r[14], 0u, 0x06099900u);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 1, 0x0609990Au);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 2, 0x06099914u);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 3, 0x0609991Eu);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 4, 0x06099928u);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 5, 0x06099932u);
    GSLOT_STEP(c, st072::F_06099CC4, 7u, (c)->r[14], c->r[11], 0x0609993Au);
    wr32(c->r[15], c->r[0]);
    GSLOT_STEP(c, st072::F_06099CC4, 8u, (c)->r[14], c->r[11], 0x06099944u);
    GSLOT_STEP(c, st072::F_06099CC4, 9u, (c)->r[14], c->r[11], 0x0609994Cu);
    GSLOT_STEP(c, st072::F_06099CC4, 10u, (c)->r[14], c->r[11], 0x06099954u);
    GSLOT_STEP(c, st072::F_06099CC4, 12u, (c)->r[14], c->r[11], 0x0609995Cu);
    GSLOT_STEP(c, st072::F_06099CC4, 13u, (c)->r[14], c->r[11], 0x06099964u);
    GSLOT_STEP(c, st072::F_06099CC4, 14u, (c)->r[14], c->r[11], 0x0609996Cu);
in_slot15:
    GSLOT_STEP(c, st072::F_06099CC4, 15u, (c)->r[14], c->r[11], 0x06099974u);
    GSLOT_STEP(c, st072::F_06099CC4, 16u, (c)->r[14], c->r[11], 0x0609997Cu);
    GSLOT_STEP(c, st072::F_06099CC4, 17u, (c)->r[14], c->r[11], 0x06099984u);
    GSLOT_STEP(c, st072::F_06099CC4, 18u, (c)->r[14], c->r[11], 0x0609998Cu);
    GSLOT_STEP(c, st072::F_06099CC4, 19u, (c)->r[14], c->r[11], 0x06099994u);
    switch (rd8(c->r[14] + STEP)) {
    case 0: goto in_step0;
    case 1: goto in_step1;
    case 2: goto in_step2;
    case 3: goto in_step3;
    case 4: c->t = rd32(c->r[15]) == 1; goto in_wait;
    case 5: goto in_step5;
    default: goto phase1;
    }

    // Step 0: once the slots stand idle, the boss, its guard and four soldiers around a new target.
in_step0:
    GCALL(c, game::F_060624B0, 0x06099A06u);
    if (c->r[0] != 0) goto phase1;
    wr32(c->r[8] + LIMIT_R, rd32(c->r[8] + LIMIT_R) + 0x05000000u);
    set_field(c, TARGET, 0x0B000000u);
    set_field(c, WIDTH_TARGET, c->r[12]);
    wr8(c->r[10] + 1, c->r[12]);
    wr16(c->r[10] + 8, c->r[12]);
    wr8(c->r[10] + 6, 35);
    GSPAWN(c, 26u, 7u, 0x0C000000u, 0x00600000u, 0x06099A3Cu);
    c->r[4] = c->r[0];
    c->r[0] = act::ACTION;
    c->r[5] = 8;
    c->r[2] = game::F_060620F6;
    c->r[3] = 0x00200000u;
    c->r[7] = 0;
in_guards:
    wr8(c->r[4] + c->r[0], c->r[13]);
    wr8(c->r[4] + act::FACING, c->r[13]);
    wr8(c->r[10] + 6, c->r[13]);
    c->r[6] = field(c, TARGET) + c->r[3];
    c->r[4] = 14;
    GCALL(c, c->r[2], 0x06099A5Au);
    wr8(c->r[0] + act::FACING, c->r[13]);
    GSPAWN(c, 23u, 16u, field(c, TARGET) + 0x00600000u, 0x00600000u, 0x06099A70u);
    GSPAWN(c, 23u, 17u, field(c, TARGET) + 0x00600000u, 0x00C00000u, 0x06099A80u);
    GSPAWN(c, 23u, 18u, field(c, TARGET) + 0x01A00000u, 0x00600000u, 0x06099A90u);
    wr8(c->r[0] + act::FACING, c->r[13]);
    GSPAWN(c, 23u, 19u, field(c, TARGET) + 0x01A00000u, 0x00C00000u, 0x06099AA6u);
    wr8(c->r[0] + act::FACING, c->r[13]);
    wr8(c->r[14] + STEP, 1);
    goto phase1;

    // Step 1: once the framing has arrived, the party lines up and slots 12 to 15 leave.
in_step1:
    if (field(c, CENTRE) != field(c, TARGET)) goto phase1;
    for (uint32_t s : {10u, 9u, 2u, 1u, 0u}) cmd(c, s, 4);
    for (uint32_t s : {15u, 14u, 13u, 12u}) value(c, s, c->r[13]);
    for (uint32_t s : {15u, 14u, 13u, 12u}) cmd(c, s, 11);
    wr8(c->r[14] + STEP, 2);
    goto phase1;

    // Step 2: message 1 once the slots stand idle.
in_step2:
    GCALL(c, game::F_060624B0, 0x06099AF2u);
in_talk:
    if (c->r[0] != 0) goto phase1;
    GCALL_ARGS(c, game::F_06064B84, 0x06099B00u, 1u);
    set_field(c, TIMER, 112);
    wr8(c->r[14] + STEP, 3);
    goto phase1;

    // Step 3: after the talk the fade, then track 12 and the boss, its guard and the soldiers move.
in_step3:
    GCALL(c, game::F_06064C34, 0x06099B3Au);
    if ((c->r[0] & 0xFFFFu) != 0) goto phase1;
    c->r[11] = shar(field(c, TIMER), 1);
in_fade:
    c->r[4] = shar(c->r[11], 3);
    c->r[5] = c->r[4];
    GCALL(c, k0::F_060086D4, 0x06099B56u);
    set_field(c, TIMER, field(c, TIMER) - 1);
    if (field(c, TIMER) != 0) goto phase1;
    GCALL_ARGS(c, k0::F_06008714, 0x06099B68u, 12u, 15u);
    value(c, 7, 128);
    cmd(c, 7, 7);
    for (uint32_t s : {19u, 18u, 17u, 16u}) value(c, s, c->r[12]);
    cmd(c, 19, 6);
    cmd(c, 18, 6);
    cmd(c, 17, 6);
    push(c, c->r[14] + CMD + 16);
    wr8(pop(c), 6);
    cmd(c, 8, 5);
    set_field(c, TARGET, rd32(rd32(k0::STORY_ACTORS + 4 * 7) + act::X));
    set_field(c, TIMER, 64);
    wr8(c->r[14] + STEP, 4);
    goto phase1;

    // Step 4: once the boss reports, 64 frames, then the framing moves to slot 0's actor.
in_wait:
    if (!c->t) goto phase1;
    set_field(c, TIMER, field(c, TIMER) - 1);
    if (field(c, TIMER) != 0) goto phase1;
    set_field(c, TARGET, rd32(rd32(k0::STORY_ACTORS) + act::X) + 0x00600000u);
    wr8(c->r[14] + STEP, 5);
    goto phase1;

    // Step 5: on arrival free play again: the boss gets its control task and its panel, new limits.
in_step5:
    if (field(c, CENTRE) != field(c, TARGET)) goto phase1;
    wr8(c->r[9], c->r[12]);
    GCALL_ARGS(c, game::F_060625CC, 0x06099C16u, c->r[14]);
    GCALL_ARGS(c, game::F_06061C5E, 0x06099C22u, rd32(k0::STORY_ACTORS + 4 * 7), 31u);
    GCALL_ARGS(c, game::F_06061B94, 0x06099C28u, rd32(k0::STORY_ACTORS + 4 * 7));
    wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFCu);
    c->r[3] = rd32(k0::STORY_ACTORS + 4 * 7);
    wr8(c->r[3] + 260, c->r[13]);
    wr8(c->r[3] + 279, c->r[12]);
    wr32(c->r[8] + LIMIT_L, rd32(c->r[8] + EDGE_L) + 0xFB800000u);
    wr32(c->r[8] + LIMIT_R, rd32(c->r[8] + EDGE_R) + 0x01800000u);
    wr8(c->r[14] + STEP, 6);

    // The opening: the slots' steps; free play once slot 0 reports.
phase1:
    if (rds8(c->r[9]) != 1) goto end;
    GSLOT_STEP(c, st072::F_06099CC4, 0u, (c)->r[14], 0u, 0x06099C66u);
    wr32(c->r[15], c->r[0]);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 1, 0x06099C72u);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 2, 0x06099C7Cu);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 3, 0x06099C86u);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 4, 0x06099C90u);
    GSLOT_STEP_CHAR(c, st072::F_06099CC4, 5, 0x06099C9Au);
    if (rd8(c->r[14] + STEP) == 0 && rd32(c->r[15]) == 1) {
        wr8(c->r[9], c->r[12]);
        wr8(c->r[14] + STEP, c->r[13]);
    }

end:
    c->r[15] += 8;
    pop_saves(c, st072::SAVES_06099524);
    RTS(c);
}
