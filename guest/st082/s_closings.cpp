// The frame hook's closing scenes, events 13 to 17, tested in this order after the event-8 script.
// Each block runs only while the event number is its own: the cast's command steps first (their results
// kept in the frame), then one step of the event's script (record byte +11), which waits for its
// condition or acts and moves on. Events 13 and 14 fade the music out, frame the camera on slot 8's actor
// and end in the screen flash and the stage-exit request; event 14 also loads the extra palette file and
// spawns three actors of kind 19. Event 15 frames the camera, waits for it and shows a message; events 16
// and 17 hand slot 8's actor its commands, event 17 then fades the music, flashes and fills the colour
// table. After event 17 the frame goes on with the event-2 test (0609BD24).
//
// Frame (built by the hook's head, released after event 1): R10, R9, R8 and PR pushed, 152 bytes of
// locals below them. [R15 + 148] = the event record. The command steps' results: +116 slot 0, +112 to
// +96 the cast's roles 1 to 5, +88 slot 8, +84, +80, +76 slots 12, 11, 10. Scratch: +144 the framed
// actor, +92 the colour-fill counter, +68 the music level, halfword +62 the colour base.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEP = 11, CMD = 12, TIMER = 52, TARGET = 56, CENTRE = 68, WIDTH_TARGET = 76, VALUE = 80,
                   HANDLE = 176, LOADED = 208;  // fields of the event record
// Frame words.
constexpr uint32_t F_RECORD = 148, F_ACTOR = 144, F_FILL = 92, F_LEVEL = 68, F_BASE = 62;
constexpr uint32_t F_SLOT0 = 116, F_ROLE1 = 112, F_ROLE2 = 108, F_ROLE3 = 104, F_ROLE4 = 100, F_ROLE5 = 96,
                   F_SLOT8 = 88, F_SLOT12 = 84, F_SLOT11 = 80, F_SLOT10 = 76;

constexpr uint32_t SLOT8 = k0::STORY_ACTORS + 4 * 8;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t MARK_DA = 0x0601D7DAu, MARK_E5 = 0x0601D7E5u;  // kernel bytes: the scenes seen
constexpr uint32_t EXTRA_NAME_PTR = 0x06092B10u;                  // GAME.BIN: the name of resource 19's file
constexpr uint32_t KIND19_SLOTS = 0x06094438u;  // GAME.BIN: s16 at +0, +4, +8: kind 19's directory slots
constexpr uint32_t SET_A = 0x060955D0u, SET_B = 0x060955E0u;  // GAME.BIN: directory entries 38, 39 (+12)
constexpr uint32_t FILL = 0x5210u;                            // the colour the closing fills the table with
constexpr uint32_t RAMP = 0x0601DE34u, RAMP_TARGET = 0x0601DE3Au, RAMP_BASE = 0x0601DE40u;

enum entry_point {
    E_EVENT13,     // 0609AEA2
    E_FADE13,      // 0609AFD8
    E_CMDS13,      // 0609B03E
    E_FLASH13,     // 0609B138
    E_LOAD14,      // 0609B480
    E_OPEN14,      // 0609B48E
    E_POLL14,      // 0609B4F2
    E_REGISTER14,  // 0609B526
    E_SET_B14,     // 0609B552
    E_CMDS4_14,    // 0609B5C0
    E_CMDS5_14,    // 0609B604
    E_STEP5_14,    // 0609B6A8
    E_STEP6_14,    // 0609B704
    E_PASS15,      // 0609B744
    E_ROLE4_15,    // 0609B782
    E_SWITCH15,    // 0609B7B2
    E_FRAME15,     // 0609B80E
    E_SLOT2_15,    // 0609B854
    E_SLOT1_15,    // 0609B858
    E_STEP1_15,    // 0609B866
    E_ARRIVED15,   // 0609B884
    E_STEP2_15,    // 0609B898
    E_TIMER15,     // 0609B8B6
    E_STEP3_15,    // 0609B8E8
    E_END15,       // 0609B8FE
    E_EVENT16,     // 0609B91A
    E_SLOT0_16,    // 0609B92A
    E_ROLE2_16,    // 0609B94C
    E_SLOT8_16,    // 0609B998
    E_SWITCH16,    // 0609B9A4
    E_STEP1_16,    // 0609B9DC
    E_ROLE2_17,    // 0609BA80
    E_SWITCH17,    // 0609BADC
    E_STEP0END17,  // 0609BB1C
    E_FADE17,      // 0609BB8A
    E_STEP2END17,  // 0609BBBA
    E_HAND_OVER,   // 0609BBE6
    E_STEP4_17,    // 0609BC2C
    E_STEP5_17,    // 0609BC5C
    E_FILL_A17,    // 0609BCC0
    E_FILL_B17,    // 0609BCF2
};

uint32_t record(const sh2_ctx *c) {
    return rd32(c->r[15] + F_RECORD);
}
uint32_t frame(const sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}
void set_frame(const sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[15] + off, v);
}
void cmd(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(record(c) + CMD + slot, v);
}
void value(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(record(c) + VALUE + 4 * slot, v);
}
uint32_t field(const sh2_ctx *c, uint32_t off) {
    return rd32(record(c) + off);
}
void set_field(const sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(record(c) + off, v);
}
void next_step(const sh2_ctx *c, uint32_t step) {
    wr8(record(c) + STEP, step);
}
uint32_t cast1() {
    return rd32(game::FIXED_SLOTS);
}
// The script timer's count-down: true in the frame in which it reaches 0.
bool count_down(const sh2_ctx *c) {
    set_field(c, TIMER, field(c, TIMER) - 1);
    return field(c, TIMER) == 0;
}
bool ramp_done() {
    return rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) == 0;
}
// The camera on slot 8's actor, the whole stage open to the right, the view at its narrowest.
void frame_slot8(const sh2_ctx *c) {
    set_frame(c, F_ACTOR, rd32(SLOT8));
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x70000000u);
    set_field(c, TARGET, rd32(frame(c, F_ACTOR) + act::X));
    set_field(c, WIDTH_TARGET, 0);
}
// The stage-exit request, after the scenes-seen mark above difficulty 0.
void closing_marks(uint32_t exit_code) {
    if (rds8(k0::DIFFICULTY) != 0) wr8(MARK_DA, 1);
    wr8(k0::STORY_END, exit_code);
}

// The command step of slot `slot` with role `role`, returning to `ret`; R0 = its command or -1.
#define STEP_SLOT(c, slot, role, ret) GCALL_ARGS(c, st082::F_0609C486, ret, slot, record(c), role)
#define STEP_ROLE(c, n, ret)          STEP_SLOT(c, rd32(game::FIXED_SLOTS + 4 * ((n)-1)), (uint32_t)(n), ret)
#define QUEUE_EMPTY(c, ret, miss)                                                                            \
    do {                                                                                                     \
        GCALL(c, game::F_06064C34, ret);                                                                     \
        if (((c)->r[0] & 0xFFFFu) != 0) goto miss;                                                           \
    } while (0)
#define IDLE(c, ret, miss)                                                                                   \
    do {                                                                                                     \
        GCALL(c, game::F_060624B0, ret);                                                                     \
        if ((c)->r[0] != 0) goto miss;                                                                       \
    } while (0)
// The first flash: the colour offset to base + (0x6E, 0x6E, 0x82) over 60 frames, the second ramp at
// its base at once, story flag 3 bit 0. The second: to base + (0xF0, 0xF0, 0xFF) over 15 frames.
#define FLASH1_HEAD(c, ret)                                                                                  \
    do {                                                                                                     \
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063u);                                                               \
        GCALL_ARGS(c, game::F_06063760, ret, 0x6Eu, 0x6Eu, 0x82u);                                           \
    } while (0)
#define FLASH1_TAIL(c, r1, r2, r3)                                                                           \
    do {                                                                                                     \
        GCALL_ARGS(c, game::F_06063796, r1, 0u, 60u, RAMP, RAMP_TARGET);                                     \
        GCALL_ARGS(c, game::F_060635E0, r2, 0u, RAMP_BASE, RAMP_BASE);                                       \
        GCALL_ARGS(c, game::F_06062452, r3, 0x00030000u);                                                    \
    } while (0)
#define FLASH2(c, r1, r2)                                                                                    \
    do {                                                                                                     \
        GCALL_ARGS(c, game::F_06063760, r1, 0xF0u, 0xF0u, 0xFFu);                                            \
        GCALL_ARGS(c, game::F_06063796, r2, 0u, 15u, RAMP, RAMP_TARGET);                                     \
    } while (0)

// The colour fill of events 13 and 14 (event 17 has its own, with entries inside): all 2048 colours.
void fill_colours(sh2_ctx *c) {
    c->r[8] = c->r[15] + F_FILL;
    c->r[9] = k0::COLOURS;
    for (wr32(c->r[8], 0); (int32_t)rd32(c->r[8]) < 0x800; wr32(c->r[8], rd32(c->r[8]) + 4))
        for (uint32_t k = 0; k < 4; ++k) wr16(c->r[9] + 2 * (rd32(c->r[8]) + k), FILL);
}

void closings(sh2_ctx *c, entry_point e) {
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
    case E_PASS15: goto pass15;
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

    // ---- Event 13: the closing with track 6 and message 27; the exit request 0xFE.
    if (rds8(k0::STORY_EVENT) != 13) goto event14_test;
    STEP_SLOT(c, 0u, 0u, 0x0609AEB6u);
    set_frame(c, F_SLOT0, c->r[0]);
    STEP_ROLE(c, 1, 0x0609AEC2u);
    set_frame(c, F_ROLE1, c->r[0]);
    STEP_ROLE(c, 2, 0x0609AECEu);
    set_frame(c, F_ROLE2, c->r[0]);
    STEP_ROLE(c, 3, 0x0609AEDAu);
    set_frame(c, F_ROLE3, c->r[0]);
    STEP_ROLE(c, 4, 0x0609AEE6u);
    set_frame(c, F_ROLE4, c->r[0]);
    STEP_ROLE(c, 5, 0x0609AEF2u);
    set_frame(c, F_ROLE5, c->r[0]);
    STEP_SLOT(c, 8u, 0xFFu, 0x0609AEFEu);
    set_frame(c, F_SLOT8, c->r[0]);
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
        c->r[0] = F_LEVEL;
        c->r[2] = k0::F_060086D4;
    fade13:
        wr32(c->r[15] + c->r[0], c->r[3]);
        c->r[4] = c->r[3];
        GCALL(c, c->r[2], 0x0609AFDEu);
        if (!count_down(c)) goto event14_test;
        GCALL(c, k0::F_060089BA, 0x0609AFF4u);
    }
    IDLE(c, 0x0609AFFCu, event14_test);
    GCALL_ARGS(c, k0::F_06008714, 0x0609B008u, 6u, 15u);
    frame_slot8(c);
    c->r[0] = F_RECORD;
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
    IDLE(c, 0x0609B05Au, event14_test);
    GCALL_ARGS(c, game::F_06064B84, 0x0609B064u, 26u);
    next_step(c, 2);
    goto event14_test;

    // Step 2: once the queue is empty, slot 8's command 43 and 128 frames.
e13_step2:
    QUEUE_EMPTY(c, 0x0609B076u, event14_test);
    cmd(c, 8, 43);
    set_field(c, TIMER, 128);
    next_step(c, 3);
    goto event14_test;

    // Step 3: a count in the frames in which slot 8 holds no actor; at its end message 27.
e13_step3:
    if ((int32_t)frame(c, F_SLOT8) >= 0) goto event14_test;
    if (!count_down(c)) goto event14_test;
    GCALL_ARGS(c, game::F_06064B84, 0x0609B0B8u, 27u);
    next_step(c, 4);
    goto event14_test;

    // Step 4: once the queue is empty, the first flash.
e13_step4:
    QUEUE_EMPTY(c, 0x0609B0CEu, event14_test);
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
    set_frame(c, F_SLOT0, c->r[0]);
    STEP_ROLE(c, 1, 0x0609B2FEu);
    set_frame(c, F_ROLE1, c->r[0]);
    STEP_ROLE(c, 2, 0x0609B30Au);
    set_frame(c, F_ROLE2, c->r[0]);
    STEP_ROLE(c, 3, 0x0609B316u);
    set_frame(c, F_ROLE3, c->r[0]);
    STEP_ROLE(c, 4, 0x0609B322u);
    set_frame(c, F_ROLE4, c->r[0]);
    STEP_ROLE(c, 5, 0x0609B32Eu);
    set_frame(c, F_ROLE5, c->r[0]);
    STEP_SLOT(c, 8u, 0xFFu, 0x0609B33Au);
    set_frame(c, F_SLOT8, c->r[0]);
    STEP_SLOT(c, 12u, 0xFFu, 0x0609B346u);
    set_frame(c, F_SLOT12, c->r[0]);
    STEP_SLOT(c, 11u, 0xFFu, 0x0609B352u);
    set_frame(c, F_SLOT11, c->r[0]);
    STEP_SLOT(c, 10u, 0xFFu, 0x0609B35Eu);
    set_frame(c, F_SLOT10, c->r[0]);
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
        set_frame(c, F_LEVEL, c->r[4]);
        GCALL(c, k0::F_060086D4, 0x0609B3A6u);
        if (!count_down(c)) goto event15_test;
        GCALL(c, k0::F_060089BA, 0x0609B3BCu);
    }
    IDLE(c, 0x0609B3C4u, event15_test);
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
    IDLE(c, 0x0609B460u, event15_test);
    cmd(c, 8, 43);
    c->r[4] = EXTRA_NAME_PTR;
    c->r[8] = HANDLE;
load14:
    set_field(c, LOADED, st082::EXTRA_FILE);
    c->r[0] = F_RECORD;
    c->r[3] = k0::F_0600920C;
open14:
    c->r[4] = rd32(c->r[4]);
    GCALL(c, c->r[3], 0x0609B494u);
    wr32(rd32(c->r[15] + F_RECORD) + c->r[8], c->r[0]);
    GCALL_ARGS(c, k0::F_06009262, 0x0609B4A8u, rd32(record(c) + c->r[8]), field(c, LOADED), 0u);
    next_step(c, 2);
    goto event15_test;

    // Step 2: once the read is complete, the file closed, track 9, the file registered as kind 19's
    // resources, its two colour sets at 0x660 and 0x670, kind 19's colour numbers and its three actors
    // in slots 12, 11, 10 past the right screen edge; they wait (4).
e14_step2:
    c->r[0] = F_RECORD;
poll14:
    GCALL_ARGS(c, k0::F_060092C2, 0x0609B4FEu, rd32(rd32(c->r[15] + c->r[0]) + HANDLE), 0u);
    if (c->r[0] == 0) goto event15_test;
    GCALL_ARGS(c, k0::F_06009362, 0x0609B50Cu, field(c, HANDLE));
    GCALL_ARGS(c, k0::F_06008714, 0x0609B51Au, 9u, 15u);
    c->r[0] = F_RECORD;
    c->r[5] = KIND19_SLOTS;
    c->r[6] = rds16(KIND19_SLOTS + 4);
    c->r[7] = rds16(KIND19_SLOTS + 8);
register14:
    c->r[4] = rd32(rd32(c->r[15] + c->r[0]) + LOADED);
    c->r[5] = rds16(c->r[5]);
    GCALL(c, game::F_06060CFE, 0x0609B530u);
    wr16(c->r[15] + F_BASE, 0x220);
    wr16(c->r[15] + F_BASE, rd16(c->r[15] + F_BASE) + 0x40);
    GCALL_ARGS(c, game::F_06063B00, 0x0609B54Au, rd32(SET_A), 0x400u + rds16(c->r[15] + F_BASE), 15u);
    c->r[3] = 0x410;
set_b14:
    GCALL_ARGS(c, game::F_06063B00, 0x0609B55Eu, rd32(SET_B), rds16(c->r[15] + F_BASE) + c->r[3], 15u);
    GCALL_ARGS(c, game::F_060620D0, 0x0609B56Eu, 19u, rds16(c->r[15] + F_BASE),
               rds16(c->r[15] + F_BASE) + 0x10u, 0u);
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
    if ((int32_t)frame(c, F_SLOT8) >= 0) goto event15_test;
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
    if (frame(c, F_SLOT11) != 1) goto event15_test;
    if (!count_down(c)) goto event15_test;
    GCALL_ARGS(c, game::F_06064B84, 0x0609B692u, 30u);
    next_step(c, 5);
    goto event15_test;

    // Step 5: once the queue is empty, the three actors' last commands (44) with their parameters;
    // 128 frames.
e14_step5:
    QUEUE_EMPTY(c, 0x0609B6B0u, event15_test);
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

    // ---- Event 15: the camera on slot 8's actor, message 33 once it has arrived; the exit request 0xFF.
event15_test:
    if (rds8(k0::STORY_EVENT) != 15) goto event15_done;
    GCALL_ARGS(c, st082::F_0609C486, 0x0609B744u, 0u, record(c), 0u);
pass15:
    set_frame(c, F_SLOT0, c->r[0]);
    STEP_ROLE(c, 1, 0x0609B756u);
    set_frame(c, F_ROLE1, c->r[0]);
    STEP_ROLE(c, 2, 0x0609B766u);
    set_frame(c, F_ROLE2, c->r[0]);
    STEP_ROLE(c, 3, 0x0609B776u);
    c->r[1] = c->r[15] + F_ROLE3;
    c->r[3] = game::FIXED_SLOTS + 12;
    c->r[6] = 4;
role4_15:
    wr32(c->r[1], c->r[0]);
    GCALL_ARGS(c, st082::F_0609C486, 0x0609B78Eu, rd32(c->r[3]), record(c), c->r[6]);
    set_frame(c, F_ROLE4, c->r[0]);
    STEP_ROLE(c, 5, 0x0609B79Cu);
    set_frame(c, F_ROLE5, c->r[0]);
    STEP_SLOT(c, 8u, 0xFFu, 0x0609B7AAu);
    c->r[1] = c->r[15] + F_SLOT8;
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
    IDLE(c, 0x0609B808u, event15_done);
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
    IDLE(c, 0x0609B878u, event15_done);
    c->r[1] = field(c, CENTRE);
    c->r[2] = field(c, TARGET);
arrived15:
    if (c->r[1] != c->r[2]) goto event15_done;
    GCALL_ARGS(c, game::F_06064B84, 0x0609B890u, 33u);
    next_step(c, 2);
    goto event15_done;

    // Step 2: once the queue is empty, slot 8's command 43; 64 frames.
e15_step2:
    QUEUE_EMPTY(c, 0x0609B8A0u, event15_done);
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
    c->r[2] = frame(c, F_SLOT8);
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
    set_frame(c, F_SLOT0, c->r[0]);
    STEP_ROLE(c, 1, 0x0609B93Au);
    set_frame(c, F_ROLE1, c->r[0]);
    c->r[3] = game::FIXED_SLOTS + 4;
    c->r[5] = record(c);
    c->r[6] = 2;
role2_16:
    c->r[4] = rd32(c->r[3]);
    GCALL(c, st082::F_0609C486, 0x0609B954u);
    set_frame(c, F_ROLE2, c->r[0]);
    STEP_ROLE(c, 3, 0x0609B964u);
    set_frame(c, F_ROLE3, c->r[0]);
    STEP_ROLE(c, 4, 0x0609B974u);
    set_frame(c, F_ROLE4, c->r[0]);
    STEP_ROLE(c, 5, 0x0609B984u);
    set_frame(c, F_ROLE5, c->r[0]);
    STEP_SLOT(c, 8u, 0xFFu, 0x0609B992u);
    c->r[1] = c->r[15];
slot8_16:
    wr32(c->r[1] + F_SLOT8, c->r[0]);
    c->r[0] = rds8(record(c) + STEP);
    c->t = c->r[0] == 0;
switch16:
    if (c->t) goto e16_step0;
    if (c->r[0] == 1) {
        c->r[0] = F_RECORD;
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
    if (frame(c, F_SLOT8) != 1) goto event16_done;
    if (!count_down(c)) goto event16_done;
    wr8(k0::STORY_END, 0xFF);
    next_step(c, 3);

    // ---- Event 17: slot 8's actor under command 17, then the music's fade, message 39, the two flashes,
    // the colour fill; the exit request 0xFE.
event16_done:
event17_test:
    if (rds8(k0::STORY_EVENT) != 17) goto hand_over;
    STEP_SLOT(c, 0u, 0u, 0x0609BA5Eu);
    set_frame(c, F_SLOT0, c->r[0]);
    STEP_ROLE(c, 1, 0x0609BA6Eu);
    c->r[1] = c->r[15] + F_ROLE1;
    c->r[3] = game::FIXED_SLOTS + 4;
    c->r[6] = 2;
role2_17:
    wr32(c->r[1], c->r[0]);
    GCALL_ARGS(c, st082::F_0609C486, 0x0609BA8Au, rd32(c->r[3]), record(c), c->r[6]);
    set_frame(c, F_ROLE2, c->r[0]);
    STEP_ROLE(c, 3, 0x0609BA9Au);
    set_frame(c, F_ROLE3, c->r[0]);
    STEP_ROLE(c, 4, 0x0609BAAAu);
    set_frame(c, F_ROLE4, c->r[0]);
    STEP_ROLE(c, 5, 0x0609BABAu);
    set_frame(c, F_ROLE5, c->r[0]);
    STEP_SLOT(c, 8u, 0xFFu, 0x0609BACAu);
    set_frame(c, F_SLOT8, c->r[0]);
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
    if (frame(c, F_SLOT8) != 1) goto hand_over;
    c->r[0] = F_LEVEL;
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
    c->r[0] = F_RECORD;
step2_end17:
    c->r[1] = rd32(c->r[15] + c->r[0]);
    wr32(c->r[1] + TIMER, 64);
    wr8(c->r[1] + STEP, 3);
    goto hand_over;

    // Step 3: a count in the frames in which the queue is empty; at its end the first flash.
e17_step3:
    QUEUE_EMPTY(c, 0x0609BBF4u, hand_over);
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
    c->r[8] = c->r[15] + F_FILL;
    c->r[9] = k0::COLOURS;
    wr32(c->r[8], 0);
    c->r[0] = F_FILL;
    while ((int32_t)rd32(c->r[8]) < 0x800) {
    fill_a17:
        c->r[2] = 2 * rd32(c->r[15] + c->r[0]);
        c->r[3] = c->r[2] + 2;
        c->r[1] = c->r[2] + 4;
        c->r[0] = rd32(c->r[15] + c->r[0]) + 4;
        c->r[8] = c->r[15] + F_FILL;
        wr32(c->r[8], c->r[0]);
    fill_b17:
        wr16(c->r[9] + c->r[2], FILL);
        wr16(c->r[9] + c->r[3], FILL);
        wr16(c->r[9] + c->r[1], FILL);
        wr16(c->r[9] + c->r[1] + 2, FILL);
        wr32(c->r[8], c->r[0]);
        c->r[0] = F_FILL;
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

}  // namespace

// 0609AEA2: the event-13 test and its block, then the later events' blocks and the event-2 test.
SH2_ENTRY void st082_0609AEA2(sh2_ctx *c) {
    closings(c, E_EVENT13);
}
// 0609AFD8: event 13's fade, R0 = 68 (the level's frame word), R2 = the level routine, R3 = R5 = the
// level: the level stored and set, the timer's count, the pause at its end.
SH2_ENTRY void st082_0609AFD8(sh2_ctx *c) {
    closings(c, E_FADE13);
}
// 0609B03E: event 13's walk commands after the framing, R0 = 148 (the record's frame word), R2 = the
// cast-1 slot's variable; step 1.
SH2_ENTRY void st082_0609B03E(sh2_ctx *c) {
    closings(c, E_CMDS13);
}
// 0609B138: the rest of event 13's first flash, after its colour offset was published; step 5.
SH2_ENTRY void st082_0609B138(sh2_ctx *c) {
    closings(c, E_FLASH13);
}
// 0609B480: event 14's step 1 after slot 8's command, R4 = the file name's pointer, R8 = 176: the load
// address, the open, the read.
SH2_ENTRY void st082_0609B480(sh2_ctx *c) {
    closings(c, E_LOAD14);
}
// 0609B48E: the open of the file named [R4] through R3, its handle to the record at R8, the read; step 2.
SH2_ENTRY void st082_0609B48E(sh2_ctx *c) {
    closings(c, E_OPEN14);
}
// 0609B4F2: event 14's read poll, R0 = 148.
SH2_ENTRY void st082_0609B4F2(sh2_ctx *c) {
    closings(c, E_POLL14);
}
// 0609B526: the file registered with the directory slots at [R5], R6, R7 (R0 = 148); the colour sets,
// the spawns, step 3.
SH2_ENTRY void st082_0609B526(sh2_ctx *c) {
    closings(c, E_REGISTER14);
}
// 0609B552: the second colour set at the frame's colour base + R3, the kind's colours, the spawns.
SH2_ENTRY void st082_0609B552(sh2_ctx *c) {
    closings(c, E_SET_B14);
}
// 0609B5C0: the three actors' command 4 from R3 (the record) + R8 (22) on; step 3.
SH2_ENTRY void st082_0609B5C0(sh2_ctx *c) {
    closings(c, E_CMDS4_14);
}
// 0609B604: command R0 (5) to [R1] (slot 11) and to R3 + R2 (slot 12), the timer 32, step 4.
SH2_ENTRY void st082_0609B604(sh2_ctx *c) {
    closings(c, E_CMDS5_14);
}
// 0609B6A8: event 14's step 5.
SH2_ENTRY void st082_0609B6A8(sh2_ctx *c) {
    closings(c, E_STEP5_14);
}
// 0609B704: event 14's step 6, R2 = the record.
SH2_ENTRY void st082_0609B704(sh2_ctx *c) {
    closings(c, E_STEP6_14);
}
// 0609B744: event 15's command steps after slot 0's (R0 = its result).
SH2_ENTRY void st082_0609B744(sh2_ctx *c) {
    closings(c, E_PASS15);
}
// 0609B782: R0 (role 3's result) stored at [R1], then role 4 (slot [R3], role R6), role 5 and slot 8.
SH2_ENTRY void st082_0609B782(sh2_ctx *c) {
    closings(c, E_ROLE4_15);
}
// 0609B7B2: slot 8's result R0 stored at [R1], event 15's step.
SH2_ENTRY void st082_0609B7B2(sh2_ctx *c) {
    closings(c, E_SWITCH15);
}
// 0609B80E: event 15's step 0 once the cast is idle: the framing and the walk.
SH2_ENTRY void st082_0609B80E(sh2_ctx *c) {
    closings(c, E_FRAME15);
}
// 0609B854: command R8 (5) to [R9] (slot 2), then slot 1 (R1 = the record), [R0] and slot 0 (R2).
SH2_ENTRY void st082_0609B854(sh2_ctx *c) {
    closings(c, E_SLOT2_15);
}
// 0609B858: command R8 to R1 + R3 (slot 1), to [R0] (the cast-1 slot) and to slot 0 of the record R2.
SH2_ENTRY void st082_0609B858(sh2_ctx *c) {
    closings(c, E_SLOT1_15);
}
// 0609B866: step 1 into the record R3, then the event-16 test.
SH2_ENTRY void st082_0609B866(sh2_ctx *c) {
    closings(c, E_STEP1_15);
}
// 0609B884: event 15's step 1 with R1 = the camera centre, R2 = its target.
SH2_ENTRY void st082_0609B884(sh2_ctx *c) {
    closings(c, E_ARRIVED15);
}
// 0609B898: event 15's step 2.
SH2_ENTRY void st082_0609B898(sh2_ctx *c) {
    closings(c, E_STEP2_15);
}
// 0609B8B6: the timer R3 (64) into the record R2, step 3.
SH2_ENTRY void st082_0609B8B6(sh2_ctx *c) {
    closings(c, E_TIMER15);
}
// 0609B8E8: event 15's step 3, R2 = slot 8's result.
SH2_ENTRY void st082_0609B8E8(sh2_ctx *c) {
    closings(c, E_STEP3_15);
}
// 0609B8FE: event 15's end, R0 = the difficulty (sign-extended).
SH2_ENTRY void st082_0609B8FE(sh2_ctx *c) {
    closings(c, E_END15);
}
// 0609B91A: the event-16 test of R0 = the event number.
SH2_ENTRY void st082_0609B91A(sh2_ctx *c) {
    closings(c, E_EVENT16);
}
// 0609B92A: the delay slot of event 16's slot-0 step (R4 = R6), then what follows its return (R0 = its
// result).
SH2_ENTRY void st082_0609B92A(sh2_ctx *c) {
    closings(c, E_SLOT0_16);
}
// 0609B94C: event 16's step of role R6 (2) in slot [R3], record R5, then the rest of its steps.
SH2_ENTRY void st082_0609B94C(sh2_ctx *c) {
    closings(c, E_ROLE2_16);
}
// 0609B998: slot 8's result R0 stored at R1 + 88, T = (step == 0), event 16's step.
SH2_ENTRY void st082_0609B998(sh2_ctx *c) {
    closings(c, E_SLOT8_16);
}
// 0609B9A4: event 16's step R0 (T = R0 is 0).
SH2_ENTRY void st082_0609B9A4(sh2_ctx *c) {
    closings(c, E_SWITCH16);
}
// 0609B9DC: event 16's step 1, R0 = 148.
SH2_ENTRY void st082_0609B9DC(sh2_ctx *c) {
    closings(c, E_STEP1_16);
}
// 0609BA80: event 17's role-1 result R0 stored at [R1], then role R6 (2) in slot [R3] and the rest.
SH2_ENTRY void st082_0609BA80(sh2_ctx *c) {
    closings(c, E_ROLE2_17);
}
// 0609BADC: event 17's step R0.
SH2_ENTRY void st082_0609BADC(sh2_ctx *c) {
    closings(c, E_SWITCH17);
}
// 0609BB1C: event 17's step 1 set, then the event-2 test.
SH2_ENTRY void st082_0609BB1C(sh2_ctx *c) {
    closings(c, E_STEP0END17);
}
// 0609BB8A: event 17's fade, R0 = 68, R2 = the timer, R3 = the level routine.
SH2_ENTRY void st082_0609BB8A(sh2_ctx *c) {
    closings(c, E_FADE17);
}
// 0609BBBA: event 17's timer 64 and step 3, R0 = 148.
SH2_ENTRY void st082_0609BBBA(sh2_ctx *c) {
    closings(c, E_STEP2END17);
}
// 0609BBE6: the event-2 test's registers, then the jump to it.
SH2_ENTRY void st082_0609BBE6(sh2_ctx *c) {
    closings(c, E_HAND_OVER);
}
// 0609BC2C: event 17's step 4, T = the ramp has run out.
SH2_ENTRY void st082_0609BC2C(sh2_ctx *c) {
    closings(c, E_STEP4_17);
}
// 0609BC5C: event 17's step 5.
SH2_ENTRY void st082_0609BC5C(sh2_ctx *c) {
    closings(c, E_STEP5_17);
}
// 0609BCC0: a pass of event 17's colour fill, R0 = 92 (the counter's frame word), R9 = the table.
SH2_ENTRY void st082_0609BCC0(sh2_ctx *c) {
    closings(c, E_FILL_A17);
}
// 0609BCF2: the rest of a fill pass (R2, R3, R1 = the byte offsets of entries i, i + 1, i + 2, R0 = the
// counter + 4, R8 = its frame word), then the loop test.
SH2_ENTRY void st082_0609BCF2(sh2_ctx *c) {
    closings(c, E_FILL_B17);
}
