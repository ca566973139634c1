// The frame hook's closing scenes of events 13 and 14, tested in this order after the event-8 script.
// Each block runs only while the event number is its own: the cast's command steps first (their results
// kept in the frame), then one step of the event's script (record byte +11), which waits for its
// condition or acts and moves on. Both fade the music out, frame the camera on slot 8's actor and end in
// the two screen flashes, the colour fill and the stage-exit request; event 14 also loads the extra
// palette file and spawns three actors of kind 19. Then the event-15 test: on 15 slot 0's command step
// and event 15's block (0609B744), else the event-16 test (0609B91A). The frame: scene.h.
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/st082/scene.h"
#include "runtime/sh2_inner.h"

namespace {

using namespace st082_scene;

enum entry_point : uint32_t {
    // 0609AEA2: the event-13 test and its block, then the later events' blocks and the event-2 test.
    E_EVENT13 = 0x0609AEA2u,
    // 0609AFD8: event 13's fade, R0 = 68 (the level's frame word), R2 = the level routine, R3 = R5 = the
    // level: the level stored and set, the timer's count, the pause at its end.
    E_FADE13 = 0x0609AFD8u,
    // 0609B03E: event 13's walk commands after the framing, R0 = 148 (the record's frame word), R2 = the
    // cast-1 slot's variable; step 1.
    E_CMDS13 = 0x0609B03Eu,
    // 0609B138: the rest of event 13's first flash, after its colour offset was published; step 5.
    E_FLASH13 = 0x0609B138u,
    // 0609B480: event 14's step 1 after slot 8's command, R4 = the file name's pointer, R8 = 176: the load
    // address, the open, the read.
    E_LOAD14 = 0x0609B480u,
    // 0609B48E: the open of the file named [R4] through R3, its handle to the record at R8, the read; step 2.
    E_OPEN14 = 0x0609B48Eu,
    // 0609B4F2: event 14's read poll, R0 = 148.
    E_POLL14 = 0x0609B4F2u,
    // 0609B526: the file registered with the directory slots at [R5], R6, R7 (R0 = 148); the colour sets,
    // the spawns, step 3.
    E_REGISTER14 = 0x0609B526u,
    // 0609B552: the second colour set at the frame's colour base + R3, the kind's colours, the spawns.
    E_SET_B14 = 0x0609B552u,
    // 0609B5C0: the three actors' command 4 from R3 (the record) + R8 (22) on; step 3.
    E_CMDS4_14 = 0x0609B5C0u,
    // 0609B604: command R0 (5) to [R1] (slot 11) and to R3 + R2 (slot 12), the timer 32, step 4.
    E_CMDS5_14 = 0x0609B604u,
    // 0609B6A8: event 14's step 5.
    E_STEP5_14 = 0x0609B6A8u,
    // 0609B704: event 14's step 6, R2 = the record.
    E_STEP6_14 = 0x0609B704u,
};

}  // namespace

SH2_INNER(st082_closings_13, 0x0609AEA2u, 0x0609AFD8u, 0x0609B03Eu, 0x0609B138u, 0x0609B480u, 0x0609B48Eu,
          0x0609B4F2u, 0x0609B526u, 0x0609B552u, 0x0609B5C0u, 0x0609B604u, 0x0609B6A8u, 0x0609B704u)
void st082_closings_13(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_EVENT13: break;
    case E_FADE13: goto fade13;
    case E_CMDS13: goto cmds13;
    case E_FLASH13: goto flash13;
    case E_LOAD14: goto load14;
    case E_OPEN14: goto open14;
    case E_POLL14: goto poll14;
    case E_REGISTER14: goto register14;
    case E_SET_B14: goto set_b14;
    case E_CMDS4_14: goto cmds4_14;
    case E_CMDS5_14: goto cmds5_14;
    case E_STEP5_14: goto e14_step5;
    case E_STEP6_14: goto e14_step6;
    }

    // ---- Event 13: the closing with track 6 and message 27; the exit request 0xFE.
    if (rds8(k0::STORY_EVENT) != 13) goto event14_test;
    STEP_SLOT(c, 0u, 0u, 0x0609AEB6u);
    set_frame(c, W_SLOT0, c->r[0]);
    STEP_ROLE(c, 1, 0x0609AEC2u);
    set_frame(c, W_ROLE1, c->r[0]);
    STEP_ROLE(c, 2, 0x0609AECEu);
    set_frame(c, W_ROLE2, c->r[0]);
    STEP_ROLE(c, 3, 0x0609AEDAu);
    set_frame(c, W_ROLE3, c->r[0]);
    STEP_ROLE(c, 4, 0x0609AEE6u);
    set_frame(c, W_ROLE4, c->r[0]);
    STEP_ROLE(c, 5, 0x0609AEF2u);
    set_frame(c, W_ROLE5, c->r[0]);
    STEP_SLOT(c, 8u, 0xFFu, 0x0609AEFEu);
    set_frame(c, W_SLOT8, c->r[0]);
    switch (rds8(record(c) + STEP)) {
    case 0: goto e13_step0;
    case 1: goto e13_step1;
    case 2: goto e13_step2;
    case 3: goto e13_step3;
    case 4: goto e13_step4;
    case 5: goto e13_step5;
    case 6: goto e13_step6;
    default: goto event14_test;
    }

    // Step 0: the music's level falls with the timer (level = timer / 16) and the music pauses when the
    // timer runs out; then, once the cast stands idle, track 6 and the camera on slot 8's actor; the
    // party and the cast-1 slot walk (5).
e13_step0:
    if ((int32_t)field(c, TIMER) > 0) {
        c->r[3] = shar(field(c, TIMER), 4);
        c->r[5] = c->r[3];
        c->r[0] = W_LEVEL;
        c->r[2] = k0::F_060086D4;
    fade13:
        wr32(c->r[15] + c->r[0], c->r[3]);
        c->r[4] = c->r[3];
        GCALL(c, c->r[2], 0x0609AFDEu);
        if (!count_down(c)) goto event14_test;
        GCALL(c, k0::F_060089BA, 0x0609AFF4u);
    }
    GACTORS_IDLE_WAIT(c, 0x0609AFFCu, event14_test);
    GCALL_ARGS(c, k0::F_06008714, 0x0609B008u, 6u, 15u);
    frame_slot8(c);
    c->r[0] = W_RECORD;
    c->r[2] = game::FIXED_SLOTS;
cmds13:
    c->r[1] = rd32(c->r[15] + c->r[0]);
    wr8(c->r[1] + CMD + 2, 5);
    wr8(c->r[1] + CMD + 1, 5);
    wr8(c->r[1] + CMD + rd32(c->r[2]), 5);
    wr8(c->r[1] + CMD, 5);
    wr8(c->r[1] + STEP, 1);
    goto event14_test;

    // Step 1: once the cast stands idle, message 26.
e13_step1:
    GACTORS_IDLE_WAIT(c, 0x0609B05Au, event14_test);
    GCALL_ARGS(c, game::F_06064B84, 0x0609B064u, 26u);
    next_step(c, 2);
    goto event14_test;

    // Step 2: once the queue is empty, slot 8's command 43 and 128 frames.
e13_step2:
    GQUEUE_WAIT(c, 0x0609B076u, event14_test);
    cmd(c, 8, 43);
    set_field(c, TIMER, 128);
    next_step(c, 3);
    goto event14_test;

    // Step 3: a count in the frames in which slot 8 holds no actor; at its end message 27.
e13_step3:
    if ((int32_t)frame(c, W_SLOT8) >= 0) goto event14_test;
    if (!count_down(c)) goto event14_test;
    GCALL_ARGS(c, game::F_06064B84, 0x0609B0B8u, 27u);
    next_step(c, 4);
    goto event14_test;

    // Step 4: once the queue is empty, the first flash.
e13_step4:
    GQUEUE_WAIT(c, 0x0609B0CEu, event14_test);
    FLASH1_HEAD(c, 0x0609B138u);
flash13:
    FLASH1_TAIL(c, 0x0609B14Cu, 0x0609B15Au, 0x0609B164u);
    next_step(c, 5);
    goto event14_test;

    // Step 5: once the ramp has run out, the second flash.
e13_step5:
    if (!ramp_done()) goto event14_test;
    FLASH2(c, 0x0609B18Eu, 0x0609B1A0u);
    next_step(c, 6);
    goto event14_test;

    // Step 6: once the ramp has run out, the party and the cast-1 slot leave (8), the colour table is
    // filled, the mark and the exit request 0xFE.
e13_step6:
    if (!ramp_done()) goto event14_test;
    cmd(c, 2, 8);
    cmd(c, 1, 8);
    cmd(c, cast1(), 8);
    fill_colours(c);
    closing_marks(0xFE);
    next_step(c, 7);

    // ---- Event 14: the closing with the extra palette file, track 9, three kind-19 actors and message
    // 30; the exit request 0xFF.
event14_test:
    if (rds8(k0::STORY_EVENT) != 14) goto event15_test;
    STEP_SLOT(c, 0u, 0u, 0x0609B2F2u);
    set_frame(c, W_SLOT0, c->r[0]);
    STEP_ROLE(c, 1, 0x0609B2FEu);
    set_frame(c, W_ROLE1, c->r[0]);
    STEP_ROLE(c, 2, 0x0609B30Au);
    set_frame(c, W_ROLE2, c->r[0]);
    STEP_ROLE(c, 3, 0x0609B316u);
    set_frame(c, W_ROLE3, c->r[0]);
    STEP_ROLE(c, 4, 0x0609B322u);
    set_frame(c, W_ROLE4, c->r[0]);
    STEP_ROLE(c, 5, 0x0609B32Eu);
    set_frame(c, W_ROLE5, c->r[0]);
    STEP_SLOT(c, 8u, 0xFFu, 0x0609B33Au);
    set_frame(c, W_SLOT8, c->r[0]);
    STEP_SLOT(c, 12u, 0xFFu, 0x0609B346u);
    set_frame(c, W_SLOT12, c->r[0]);
    STEP_SLOT(c, 11u, 0xFFu, 0x0609B352u);
    set_frame(c, W_SLOT11, c->r[0]);
    STEP_SLOT(c, 10u, 0xFFu, 0x0609B35Eu);
    set_frame(c, W_SLOT10, c->r[0]);
    switch (rds8(record(c) + STEP)) {
    case 0: goto e14_step0;
    case 1: goto e14_step1;
    case 2: goto e14_step2;
    case 3: goto e14_step3;
    case 4: goto e14_step4;
    case 5: goto e14_step5;
    case 6: goto e14_step6;
    default: goto event15_test;
    }

    // Step 0: the music's fade and pause as in event 13, then once the cast stands idle the camera on
    // slot 8's actor and the walk (5).
e14_step0:
    if ((int32_t)field(c, TIMER) > 0) {
        c->r[4] = shar(field(c, TIMER), 4);
        c->r[5] = c->r[4];
        set_frame(c, W_LEVEL, c->r[4]);
        GCALL(c, k0::F_060086D4, 0x0609B3A6u);
        if (!count_down(c)) goto event15_test;
        GCALL(c, k0::F_060089BA, 0x0609B3BCu);
    }
    GACTORS_IDLE_WAIT(c, 0x0609B3C4u, event15_test);
    frame_slot8(c);
    cmd(c, 2, 5);
    cmd(c, 1, 5);
    cmd(c, cast1(), 5);
    cmd(c, 0, 5);
    next_step(c, 1);
    goto event15_test;

    // Step 1: once the cast stands idle, slot 8's command 43, and the no-wait read of the extra palette
    // file to low work RAM starts (the handle kept in the record).
e14_step1:
    GACTORS_IDLE_WAIT(c, 0x0609B460u, event15_test);
    cmd(c, 8, 43);
    c->r[4] = game::EXTRA_NAME_PTR;
    c->r[8] = HANDLE;
load14:
    set_field(c, LOADED, st082::EXTRA_FILE);
    c->r[0] = W_RECORD;
    c->r[3] = k0::F_0600920C;
open14:
    c->r[4] = rd32(c->r[4]);
    GCALL(c, c->r[3], 0x0609B494u);
    wr32(rd32(c->r[15] + W_RECORD) + c->r[8], c->r[0]);
    GCALL_ARGS(c, k0::F_06009262, 0x0609B4A8u, rd32(record(c) + c->r[8]), field(c, LOADED), 0u);
    next_step(c, 2);
    goto event15_test;

    // Step 2: once the read is complete, the file closed, track 9, the file registered as kind 19's
    // resources, its two colour sets at 0x660 and 0x670, kind 19's colour numbers and its three actors
    // in slots 12, 11, 10 past the right screen edge; they wait (4).
e14_step2:
    c->r[0] = W_RECORD;
poll14:
    GCALL_ARGS(c, k0::F_060092C2, 0x0609B4FEu, rd32(rd32(c->r[15] + c->r[0]) + HANDLE), 0u);
    if (c->r[0] == 0) goto event15_test;
    GCALL_ARGS(c, k0::F_06009362, 0x0609B50Cu, field(c, HANDLE));
    GCALL_ARGS(c, k0::F_06008714, 0x0609B51Au, 9u, 15u);
    c->r[0] = W_RECORD;
    c->r[5] = game::KIND19_SLOTS;
    c->r[6] = rds16(game::KIND19_SLOTS + 4);
    c->r[7] = rds16(game::KIND19_SLOTS + 8);
register14:
    c->r[4] = rd32(rd32(c->r[15] + c->r[0]) + LOADED);
    c->r[5] = rds16(c->r[5]);
    GCALL(c, game::F_06060CFE, 0x0609B530u);
    wr16(c->r[15] + W_BASE, 0x220);
    wr16(c->r[15] + W_BASE, rd16(c->r[15] + W_BASE) + 0x40);
    GCALL_ARGS(c, game::F_06063B00, 0x0609B54Au, rd32(SET_A), 0x400u + rds16(c->r[15] + W_BASE), 15u);
    c->r[3] = 0x410;
set_b14:
    GCALL_ARGS(c, game::F_06063B00, 0x0609B55Eu, rd32(SET_B), rds16(c->r[15] + W_BASE) + c->r[3], 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609B56Eu, 19u, rds16(c->r[15] + W_BASE),
               rds16(c->r[15] + W_BASE) + 0x10u, 0u);
    wr8(game::SPAWN + 1, 0);
    wr8(game::SPAWN + 6, 20);
    wr16(game::SPAWN + 8, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x0609B590u, 19u, 12u, rd32(EDGE_R) + 0x01800000u, 0u);
    GCALL_ARGS(c, game::F_060620F6, 0x0609B5A4u, 19u, 11u, rd32(EDGE_R) + 0x01800000u, 0u);
    GCALL_ARGS(c, game::F_060620F6, 0x0609B5B8u, 19u, 10u, rd32(EDGE_R) + 0x01800000u, 0u);
    c->r[3] = record(c);
    c->r[8] = CMD + 10;
cmds4_14:
    wr8(c->r[3] + c->r[8], 4);
    wr8(c->r[3] + c->r[8] + 1, 4);
    wr8(c->r[3] + c->r[8] + 2, 4);
    wr8(c->r[3] + STEP, 3);
    goto event15_test;

    // Step 3: once slot 8 holds no actor, slots 10, 11, 12 come in (5); 32 frames.
e14_step3:
    if ((int32_t)frame(c, W_SLOT8) >= 0) goto event15_test;
    c->r[3] = record(c);
    c->r[0] = 5;
    wr8(c->r[3] + CMD + 10, c->r[0]);
    c->r[1] = c->r[3] + CMD + 11;
    c->r[2] = CMD + 12;
cmds5_14:
    wr8(c->r[1], c->r[0]);
    wr8(c->r[3] + c->r[2], c->r[0]);
    wr32(c->r[3] + TIMER, 32);
    wr8(c->r[3] + STEP, 4);
    goto event15_test;

    // Step 4: a count in the frames in which slot 11's command is done; at its end message 30.
e14_step4:
    if (frame(c, W_SLOT11) != 1) goto event15_test;
    if (!count_down(c)) goto event15_test;
    GCALL_ARGS(c, game::F_06064B84, 0x0609B692u, 30u);
    next_step(c, 5);
    goto event15_test;

    // Step 5: once the queue is empty, the three actors' last commands (44) with their parameters;
    // 128 frames.
e14_step5:
    GQUEUE_WAIT(c, 0x0609B6B0u, event15_test);
    value(c, 12, 1);
    value(c, 11, 32);
    value(c, 10, 16);
    cmd(c, 10, 44);
    cmd(c, 11, 44);
    cmd(c, 12, 44);
    set_field(c, TIMER, 128);
    next_step(c, 6);
    goto event15_test;

    // Step 6: after 128 frames, the two marks above difficulty 0 and the exit request 0xFF.
e14_step6:
    c->r[2] = record(c);
    wr32(c->r[2] + TIMER, rd32(c->r[2] + TIMER) - 1);
    if (rd32(c->r[2] + TIMER) != 0) goto event15_test;
    if (rds8(k0::DIFFICULTY) != 0) {
        wr8(MARK_E5, 1);
        wr8(MARK_DA, 1);
    }
    wr8(k0::STORY_END, 0xFF);
    wr8(c->r[2] + STEP, 7);

    // The event-15 test: on 15 slot 0's command step, then event 15's block; else the event-16 test.
event15_test:
    if (rds8(k0::STORY_EVENT) != 15) {
        c->r[3] = k0::STORY_EVENT;
        c->r[0] = rds8(c->r[3]);
        GJUMP(c, st082::F_0609B91A);
    }
    GCALL_ARGS(c, st082::F_0609C486, 0x0609B744u, 0u, record(c), 0u);
    GJUMP(c, st082::F_0609B744);
}
