// The frame hook's closing scenes of events 15, 16 and 17, after event 15's first command step. Event 15
// frames the camera on slot 8's actor, waits for it to arrive and shows message 33; events 16 and 17 hand
// slot 8's actor command 17 with parameter 0 and then 1; event 17 then fades the music out, shows message
// 39, flashes the screen twice and fills the colour table. Events 15 and 16 end in the exit request 0xFF,
// event 17 in 0xFE. Then the event-2 test (0609BD24). The frame: scene.h.
#include "guest/common/stage_script_calls.h"
#include "guest/st082/scene.h"
#include "runtime/sh2_inner.h"

namespace {

using namespace st082_scene;

enum entry_point : uint32_t {
    E_PASS15 = 0x0609B744u,
    E_ROLE4_15 = 0x0609B782u,
    E_SWITCH15 = 0x0609B7B2u,
    E_FRAME15 = 0x0609B80Eu,
    E_SLOT2_15 = 0x0609B854u,
    E_SLOT1_15 = 0x0609B858u,
    E_STEP1_15 = 0x0609B866u,
    E_ARRIVED15 = 0x0609B884u,
    E_STEP2_15 = 0x0609B898u,
    E_TIMER15 = 0x0609B8B6u,
    E_STEP3_15 = 0x0609B8E8u,
    E_END15 = 0x0609B8FEu,
    E_EVENT16 = 0x0609B91Au,
    E_SLOT0_16 = 0x0609B92Au,
    E_ROLE2_16 = 0x0609B94Cu,
    E_SLOT8_16 = 0x0609B998u,
    E_SWITCH16 = 0x0609B9A4u,
    E_STEP1_16 = 0x0609B9DCu,
    E_ROLE2_17 = 0x0609BA80u,
    E_SWITCH17 = 0x0609BADCu,
    E_STEP0END17 = 0x0609BB1Cu,
    E_FADE17 = 0x0609BB8Au,
    E_STEP2END17 = 0x0609BBBAu,
    E_HAND_OVER = 0x0609BBE6u,
    E_STEP4_17 = 0x0609BC2Cu,
    E_STEP5_17 = 0x0609BC5Cu,
    E_FILL_A17 = 0x0609BCC0u,
    E_FILL_B17 = 0x0609BCF2u,
};

}  // namespace

// 0609B744: event 15's command steps after slot 0's (R0 = its result).
// 0609B782: R0 (role 3's result) stored at [R1], then role 4 (slot [R3], role R6), role 5 and slot 8.
// 0609B7B2: slot 8's result R0 stored at [R1], event 15's step.
// 0609B80E: event 15's step 0 once the cast is idle: the framing and the walk.
// 0609B854: command R8 (5) to [R9] (slot 2), then slot 1 (R1 = the record), [R0] and slot 0 (R2).
// 0609B858: command R8 to R1 + R3 (slot 1), to [R0] (the cast-1 slot) and to slot 0 of the record R2.
// 0609B866: step 1 into the record R3, then the event-16 test.
// 0609B884: event 15's step 1 with R1 = the camera centre, R2 = its target.
// 0609B898: event 15's step 2.
// 0609B8B6: the timer R3 (64) into the record R2, step 3.
// 0609B8E8: event 15's step 3, R2 = slot 8's result.
// 0609B8FE: event 15's end, R0 = the difficulty (sign-extended).
// 0609B91A: the event-16 test of R0 = the event number.
// 0609B92A: the delay slot of event 16's slot-0 step (R4 = R6), then what follows its return (R0 = its
// result).
// 0609B94C: event 16's step of role R6 (2) in slot [R3], record R5, then the rest of its steps.
// 0609B998: slot 8's result R0 stored at R1 + 88, T = (step == 0), event 16's step.
// 0609B9A4: event 16's step R0 (T = R0 is 0).
// 0609B9DC: event 16's step 1, R0 = 148.
// 0609BA80: event 17's role-1 result R0 stored at [R1], then role R6 (2) in slot [R3] and the rest.
// 0609BADC: event 17's step R0.
// 0609BB1C: event 17's step 1 set, then the event-2 test.
// 0609BB8A: event 17's fade, R0 = 68, R2 = the timer, R3 = the level routine.
// 0609BBBA: event 17's timer 64 and step 3, R0 = 148.
// 0609BBE6: the event-2 test's registers, then the jump to it.
// 0609BC2C: event 17's step 4, T = the ramp has run out.
// 0609BC5C: event 17's step 5.
// 0609BCC0: a pass of event 17's colour fill, R0 = 92 (the counter's frame word), R9 = the table.
// 0609BCF2: the rest of a fill pass (R2, R3, R1 = the byte offsets of entries i, i + 1, i + 2, R0 = the
// counter + 4, R8 = its frame word), then the loop test.
SH2_INNER(st082_closings_15, 0x0609B744u, 0x0609B782u, 0x0609B7B2u, 0x0609B80Eu, 0x0609B854u, 0x0609B858u,
          0x0609B866u, 0x0609B884u, 0x0609B898u, 0x0609B8B6u, 0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au,
          0x0609B92Au, 0x0609B94Cu, 0x0609B998u, 0x0609B9A4u, 0x0609B9DCu, 0x0609BA80u, 0x0609BADCu,
          0x0609BB1Cu, 0x0609BB8Au, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC2Cu, 0x0609BC5Cu, 0x0609BCC0u,
          0x0609BCF2u)
void st082_closings_15(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_PASS15: break;
    case E_ROLE4_15: goto role4_15;
    case E_SWITCH15: goto switch15;
    case E_FRAME15: goto frame15;
    case E_SLOT2_15: goto slot2_15;
    case E_SLOT1_15: goto slot1_15;
    case E_STEP1_15: goto step1_15;
    case E_ARRIVED15: goto arrived15;
    case E_STEP2_15: goto e15_step2;
    case E_TIMER15: goto timer15;
    case E_STEP3_15: goto e15_step3;
    case E_END15: goto end15;
    case E_EVENT16: goto event16_test;
    case E_SLOT0_16: goto slot0_16;
    case E_ROLE2_16: goto role2_16;
    case E_SLOT8_16: goto slot8_16;
    case E_SWITCH16: goto switch16;
    case E_STEP1_16: goto e16_step1;
    case E_ROLE2_17: goto role2_17;
    case E_SWITCH17: goto switch17;
    case E_STEP0END17: goto step0_end17;
    case E_FADE17: goto fade17;
    case E_STEP2END17: goto step2_end17;
    case E_HAND_OVER: goto hand_over;
    case E_STEP4_17: goto e17_step4;
    case E_STEP5_17: goto e17_step5;
    case E_FILL_A17: goto fill_a17;
    case E_FILL_B17: goto fill_b17;
    }

    // ---- Event 15: the camera on slot 8's actor, message 33 once it has arrived; the exit request 0xFF.
    // The rest of the command steps, slot 0's result in R0.
    set_frame(c, W_SLOT0, c->r[0]);
    STEP_ROLE(c, 1, 0x0609B756u);
    set_frame(c, W_ROLE1, c->r[0]);
    STEP_ROLE(c, 2, 0x0609B766u);
    set_frame(c, W_ROLE2, c->r[0]);
    STEP_ROLE(c, 3, 0x0609B776u);
    c->r[1] = c->r[15] + W_ROLE3;
    c->r[3] = game::FIXED_SLOTS + 12;
    c->r[6] = 4;
role4_15:
    wr32(c->r[1], c->r[0]);
    GCALL_ARGS(c, st082::F_0609C486, 0x0609B78Eu, rd32(c->r[3]), record(c), c->r[6]);
    set_frame(c, W_ROLE4, c->r[0]);
    STEP_ROLE(c, 5, 0x0609B79Cu);
    set_frame(c, W_ROLE5, c->r[0]);
    STEP_SLOT(c, 8u, 0xFFu, 0x0609B7AAu);
    c->r[1] = c->r[15] + W_SLOT8;
switch15:
    wr32(c->r[1], c->r[0]);
    switch (rds8(record(c) + STEP)) {
    case 0: goto e15_step0;
    case 1: goto e15_step1;
    case 2: goto e15_step2;
    case 3: goto e15_step3_load;
    default: goto event15_done;
    }

    // Step 0: once the cast stands idle, the camera on slot 8's actor; the party and the cast-1 slot
    // walk (5).
e15_step0:
    GACTORS_IDLE_WAIT(c, 0x0609B808u, event15_done);
frame15:
    frame_slot8(c);
    c->r[1] = c->r[2] = c->r[3] = record(c);
    c->r[0] = c->r[1] + CMD + cast1();
    c->r[8] = 5;
    c->r[9] = c->r[1] + CMD + 2;
slot2_15:
    wr8(c->r[9], c->r[8]);
    c->r[3] = CMD + 1;
slot1_15:
    wr8(c->r[1] + c->r[3], c->r[8]);
    wr8(c->r[0], c->r[8]);
    wr8(c->r[2] + CMD, c->r[8]);
    c->r[3] = c->r[2];
step1_15:
    wr8(c->r[3] + STEP, 1);
    goto event15_done;

    // Step 1: once the cast stands idle and the camera has reached its target, message 33.
e15_step1:
    GACTORS_IDLE_WAIT(c, 0x0609B878u, event15_done);
    c->r[1] = field(c, CENTRE);
    c->r[2] = field(c, TARGET);
arrived15:
    if (c->r[1] != c->r[2]) goto event15_done;
    GCALL_ARGS(c, game::F_06064B84, 0x0609B890u, 33u);
    next_step(c, 2);
    goto event15_done;

    // Step 2: once the queue is empty, slot 8's command 43; 64 frames.
e15_step2:
    GQUEUE_WAIT(c, 0x0609B8A0u, event15_done);
    cmd(c, 8, 43);
    c->r[2] = record(c);
    c->r[3] = 64;
timer15:
    wr32(c->r[2] + TIMER, c->r[3]);
    wr8(c->r[2] + STEP, 3);
    goto event15_done;

    // Step 3: a count in the frames in which slot 8 holds no actor; at its end the mark above
    // difficulty 0 and the exit request 0xFF.
e15_step3_load:
    c->r[2] = frame(c, W_SLOT8);
e15_step3:
    if ((int32_t)c->r[2] >= 0) goto event15_done;
    if (!count_down(c)) goto event15_done;
    c->r[0] = rds8(k0::DIFFICULTY);
end15:
    if (c->r[0] != 0) wr8(MARK_DA, 1);
    wr8(k0::STORY_END, 0xFF);
    next_step(c, 4);

event15_done:
    c->r[3] = k0::STORY_EVENT;
    c->r[0] = rds8(c->r[3]);

    // ---- Event 16: slot 8's actor under command 17, its parameter 0 and then 1; the exit request 0xFF.
event16_test:
    if (c->r[0] != 16) goto event17_test;
    c->r[5] = record(c);
    c->r[6] = 0;
    c->r[4] = c->r[6];
    GCALL(c, st082::F_0609C486, 0x0609B92Cu);
    goto slot0_16_back;
slot0_16:
    c->r[4] = c->r[6];
slot0_16_back:
    set_frame(c, W_SLOT0, c->r[0]);
    STEP_ROLE(c, 1, 0x0609B93Au);
    set_frame(c, W_ROLE1, c->r[0]);
    c->r[3] = game::FIXED_SLOTS + 4;
    c->r[5] = record(c);
    c->r[6] = 2;
role2_16:
    c->r[4] = rd32(c->r[3]);
    GCALL(c, st082::F_0609C486, 0x0609B954u);
    set_frame(c, W_ROLE2, c->r[0]);
    STEP_ROLE(c, 3, 0x0609B964u);
    set_frame(c, W_ROLE3, c->r[0]);
    STEP_ROLE(c, 4, 0x0609B974u);
    set_frame(c, W_ROLE4, c->r[0]);
    STEP_ROLE(c, 5, 0x0609B984u);
    set_frame(c, W_ROLE5, c->r[0]);
    STEP_SLOT(c, 8u, 0xFFu, 0x0609B992u);
    c->r[1] = c->r[15];
slot8_16:
    wr32(c->r[1] + W_SLOT8, c->r[0]);
    c->r[0] = rds8(record(c) + STEP);
    c->t = c->r[0] == 0;
switch16:
    if (c->t) goto e16_step0;
    if (c->r[0] == 1) {
        c->r[0] = W_RECORD;
        goto e16_step1;
    }
    if (c->r[0] == 2) goto e16_step2;
    goto event16_done;

    // Step 0: slot 8's parameter 0 and command 17; 96 frames.
e16_step0:
    value(c, 8, 0);
    cmd(c, 8, 17);
    set_field(c, TIMER, 96);
    next_step(c, 1);
    goto event16_done;

    // Step 1: after 96 frames, slot 8's parameter 1; 64 frames.
e16_step1:
    c->r[1] = rd32(c->r[15] + c->r[0]);
    wr32(c->r[1] + TIMER, rd32(c->r[1] + TIMER) - 1);
    if (rd32(c->r[1] + TIMER) != 0) goto event16_done;
    wr32(c->r[1] + VALUE + 4 * 8, 1);
    wr32(c->r[1] + TIMER, 64);
    wr8(c->r[1] + STEP, 2);
    goto event16_done;

    // Step 2: a count in the frames in which slot 8's command is done; at its end the exit request.
e16_step2:
    if (frame(c, W_SLOT8) != 1) goto event16_done;
    if (!count_down(c)) goto event16_done;
    wr8(k0::STORY_END, 0xFF);
    next_step(c, 3);

    // ---- Event 17: slot 8's actor under command 17, then the music's fade, message 39, the two flashes,
    // the colour fill; the exit request 0xFE.
event16_done:
event17_test:
    if (rds8(k0::STORY_EVENT) != 17) goto hand_over;
    STEP_SLOT(c, 0u, 0u, 0x0609BA5Eu);
    set_frame(c, W_SLOT0, c->r[0]);
    STEP_ROLE(c, 1, 0x0609BA6Eu);
    c->r[1] = c->r[15] + W_ROLE1;
    c->r[3] = game::FIXED_SLOTS + 4;
    c->r[6] = 2;
role2_17:
    wr32(c->r[1], c->r[0]);
    GCALL_ARGS(c, st082::F_0609C486, 0x0609BA8Au, rd32(c->r[3]), record(c), c->r[6]);
    set_frame(c, W_ROLE2, c->r[0]);
    STEP_ROLE(c, 3, 0x0609BA9Au);
    set_frame(c, W_ROLE3, c->r[0]);
    STEP_ROLE(c, 4, 0x0609BAAAu);
    set_frame(c, W_ROLE4, c->r[0]);
    STEP_ROLE(c, 5, 0x0609BABAu);
    set_frame(c, W_ROLE5, c->r[0]);
    STEP_SLOT(c, 8u, 0xFFu, 0x0609BACAu);
    set_frame(c, W_SLOT8, c->r[0]);
    c->r[0] = rds8(record(c) + STEP);
switch17:
    switch (c->r[0]) {
    case 0: goto e17_step0;
    case 1: goto e17_step1;
    case 2: goto e17_step2;
    case 3: goto e17_step3;
    case 4: c->t = ramp_done(); goto e17_step4;
    case 5: goto e17_step5;
    default: goto hand_over;
    }

    // Step 0: slot 8's parameter 0 and command 17; 96 frames.
e17_step0:
    value(c, 8, 0);
    cmd(c, 8, 17);
    set_field(c, TIMER, 96);
step0_end17:
    next_step(c, 1);
    goto hand_over;

    // Step 1: after 96 frames, slot 8's parameter 1; 112 frames.
e17_step1:
    if (!count_down(c)) goto hand_over;
    value(c, 8, 1);
    set_field(c, TIMER, 112);
    next_step(c, 2);
    goto hand_over;

    // Step 2: in the frames in which slot 8's command is done, the music's level falls with the timer;
    // when it runs out the music pauses, message 39; 64 frames.
e17_step2:
    if (frame(c, W_SLOT8) != 1) goto hand_over;
    c->r[0] = W_LEVEL;
    c->r[2] = field(c, TIMER);
    c->r[3] = k0::F_060086D4;
fade17:
    c->r[4] = shar(c->r[2], 4);
    wr32(c->r[15] + c->r[0], c->r[4]);
    c->r[5] = c->r[4];
    GCALL(c, c->r[3], 0x0609BB90u);
    if (!count_down(c)) goto hand_over;
    GCALL(c, k0::F_060089BA, 0x0609BBA6u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609BBB0u, 39u);
    c->r[0] = W_RECORD;
step2_end17:
    c->r[1] = rd32(c->r[15] + c->r[0]);
    wr32(c->r[1] + TIMER, 64);
    wr8(c->r[1] + STEP, 3);
    goto hand_over;

    // Step 3: a count in the frames in which the queue is empty; at its end the first flash.
e17_step3:
    GQUEUE_WAIT(c, 0x0609BBF4u, hand_over);
    if (!count_down(c)) goto hand_over;
    FLASH1_HEAD(c, 0x0609BC06u);
    FLASH1_TAIL(c, 0x0609BC12u, 0x0609BC1Eu, 0x0609BC28u);
    next_step(c, 4);
    goto hand_over;

    // Step 4 (T = the ramp has run out): the second flash.
e17_step4:
    if (!c->t) goto hand_over;
    FLASH2(c, 0x0609BC3Eu, 0x0609BC50u);
    next_step(c, 5);
    goto hand_over;

    // Step 5: once the ramp has run out, the party leaves (8; not the cast-1 slot), the colour table is
    // filled four entries a pass, the exit request 0xFE.
e17_step5:
    if (!ramp_done()) goto hand_over;
    cmd(c, 2, 8);
    cmd(c, 1, 8);
    c->r[8] = c->r[15] + W_FILL;
    c->r[9] = k0::COLOURS;
    wr32(c->r[8], 0);
    c->r[0] = W_FILL;
    while ((int32_t)rd32(c->r[8]) < 0x800) {
    fill_a17:
        c->r[2] = 2 * rd32(c->r[15] + c->r[0]);
        c->r[3] = c->r[2] + 2;
        c->r[1] = c->r[2] + 4;
        c->r[0] = rd32(c->r[15] + c->r[0]) + 4;
        c->r[8] = c->r[15] + W_FILL;
        wr32(c->r[8], c->r[0]);
    fill_b17:
        wr16(c->r[9] + c->r[2], FILL);
        wr16(c->r[9] + c->r[3], FILL);
        wr16(c->r[9] + c->r[1], FILL);
        wr16(c->r[9] + c->r[1] + 2, FILL);
        wr32(c->r[8], c->r[0]);
        c->r[0] = W_FILL;
    }
    wr8(k0::STORY_END, 0xFE);
    next_step(c, 6);

    // The event-2 test comes next.
hand_over:
    c->r[3] = k0::STORY_EVENT;
    c->r[0] = rds8(c->r[3]);
    c->t = c->r[0] == 2;
    GJUMP(c, st082::F_0609BD24);
}
