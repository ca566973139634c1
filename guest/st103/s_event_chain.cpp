// The event routine's scene chain from its test for scene 13 (where every scene-8 frame and every other
// scene goes on) to its link for scene 3: scene 13 (the music faded and changed, messages 26 and 27, two
// colour ramps, the colour table filled and the kernel bytes of the ending set), scene 14 (the music
// faded, a data file read and its colours installed, three kind-19 actors brought in, message 30, the
// kernel bytes), and the links for scenes 15 to 17, which start each scene's first script step and hand
// it to the scene's body; scene 15 (the camera on slot 7's actor, message 33, slot 7's cue, the ending
// bytes), scene 16 (slot 7's cues, the ending byte) and scene 17 (the music faded, message 39, two colour
// ramps, the colour fill, the ending byte) and scene 3 (three actors and a fourth brought in, messages 48
// to 50, the fades, two stage-data files read, their colours and resources, the hand-over to scene 8);
// scene 2 (its cast of twelve, fifteen steps through the image's table: spawns, messages, track 7, the
// camera walked left and back, the limits at its end); then the link for scene 1, whose block goes on
// with event 1. Each link reads the event flag byte afresh.
//
// The routine's frame throughout: R15 = its 156 bytes, the event record at +152.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/event_frame.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace st103_ev;

constexpr uint32_t F_FILL = 96;      // scene 13's loop counter of the colour fill
constexpr uint32_t F_COLOUR = 62;    // s16 scene 14's colour index offset
constexpr uint32_t HANDLE = 176;     // the data file's handle in the record
constexpr uint32_t LOADED_AT = 208;  // the data file's load address in the record (scene 3's file B's at +4)
constexpr uint32_t HALF_NOW = 72;    // the camera window's current half-width
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;

constexpr script_step SCENE13[7] = {
    {0, false, 0, 120, 0x0609AF50u},  {0, true, 1, 116, 0x0609AF64u}, {1, true, 2, 112, 0x0609AF78u},
    {2, true, 3, 108, 0x0609AF8Cu},   {3, true, 4, 104, 0x0609AFA0u}, {4, true, 5, 100, 0x0609AFB4u},
    {7, false, 255, 92, 0x0609AFC6u},
};
constexpr script_step SCENE3[10] = {
    {0, false, 0, 120, 0x0609BDFCu},   {0, true, 1, 116, 0x0609BE0Eu},   {1, true, 2, 112, 0x0609BE20u},
    {2, true, 3, 108, 0x0609BE32u},    {3, true, 4, 104, 0x0609BE44u},   {4, true, 5, 100, 0x0609BE56u},
    {7, false, 255, 92, 0x0609BE66u},  {8, false, 255, 96, 0x0609BE76u}, {13, false, 255, 88, 0x0609BE86u},
    {12, false, 255, 84, 0x0609BE96u},
};
constexpr script_step SCENE2[11] = {
    {0, true, 1, 116, 0x0609C4D4u},    {1, true, 2, 112, 0x0609C4E6u},    {2, true, 3, 108, 0x0609C4F8u},
    {3, true, 4, 104, 0x0609C50Au},    {4, true, 5, 100, 0x0609C51Cu},    {8, false, 255, 96, 0x0609C52Cu},
    {13, false, 255, 88, 0x0609C53Cu}, {12, false, 255, 84, 0x0609C54Cu}, {11, false, 255, 80, 0x0609C55Cu},
    {10, false, 255, 76, 0x0609C56Cu}, {9, false, 255, 72, 0x0609C57Cu},
};
constexpr script_step SCENE14[10] = {
    {0, false, 0, 120, 0x0609B324u},   {0, true, 1, 116, 0x0609B338u},    {1, true, 2, 112, 0x0609B34Cu},
    {2, true, 3, 108, 0x0609B360u},    {3, true, 4, 104, 0x0609B374u},    {4, true, 5, 100, 0x0609B388u},
    {7, false, 255, 92, 0x0609B39Au},  {12, false, 255, 84, 0x0609B3ACu}, {11, false, 255, 80, 0x0609B3BEu},
    {10, false, 255, 76, 0x0609B3D0u},
};

enum entry_point : uint32_t {
    E_SCENE13 = 0x0609AF38u,
    E_S13_RAMPS = 0x0609B03Eu,
    E_S13_CUES = 0x0609B0E4u,
    E_S14_FADING = 0x0609B480u,
    E_S14_IDLE = 0x0609B48Eu,
    E_S14_HALF = 0x0609B4C0u,
    E_S14_STEP1 = 0x0609B4F2u,
    E_S14_OPEN = 0x0609B526u,
    E_S14_REGISTER = 0x0609B5C0u,
    E_S14_KIND19 = 0x0609B604u,
    E_S14_THIRD = 0x0609B63Au,
    E_S14_STEP4 = 0x0609B6A8u,
    E_S14_SLOT11 = 0x0609B704u,
    E_S14_SLOTS = 0x0609B744u,
    E_S14_STORE = 0x0609B782u,
    E_S14_BYTES = 0x0609B7B2u,
    E_S15 = 0x0609B7E2u,
    E_S15_FIXED3 = 0x0609B80Eu,
    E_S15_STORE7 = 0x0609B854u,
    E_S15_SWITCH = 0x0609B858u,
    E_S15_SWITCH2 = 0x0609B866u,
    E_S15_ACTOR = 0x0609B8B6u,
    E_S15_TARGET = 0x0609B8CAu,
    E_S15_CUES = 0x0609B8E8u,
    E_S15_CUES2 = 0x0609B8FEu,
    E_S15_IDLE = 0x0609B91Au,
    E_S15_CAMERA = 0x0609B92Au,
    E_S15_SLOT7 = 0x0609B94Cu,
    E_S15_COUNT = 0x0609B998u,
    E_S15_BYTES = 0x0609B9A4u,
    E_S16 = 0x0609B9DCu,
    E_S16_STORE4 = 0x0609BA12u,
    E_S16_STEP1 = 0x0609BA80u,
    E_S17 = 0x0609BB1Cu,
    E_S17_STORE4 = 0x0609BB5Au,
    E_S17_SLOT7 = 0x0609BB8Au,
    E_S17_STEP5 = 0x0609BBBAu,
    E_S17_END = 0x0609BBE6u,
    E_S17_LEVEL = 0x0609BC5Cu,
    E_S17_STEP3 = 0x0609BC8Eu,
    E_S17_RAMP = 0x0609BCC0u,
    E_S17_RAMP_DONE = 0x0609BCF2u,
    E_S17_CUES = 0x0609BD24u,
    E_S17_FILL = 0x0609BDB4u,
    E_S3_LINK = 0x0609BDEAu,
    E_S3_SLOT0 = 0x0609BFF4u,
    E_S3_MESSAGES = 0x0609C058u,
    E_S3_READ = 0x0609C24Cu,
    E_S3_FIRST_FIXED = 0x0609C3CCu,
};

}  // namespace

// 0609AF38: the test for scene 13, its script steps and steps, then scene 14 and the links.
// 0609B03E: scene 13's step 4: once the queue is empty, the two ramps and the story flag.
// 0609B0E4: the end of scene 13's step 0, R0 = the first fixed actor's command byte, R3 = the record.
// 0609B480: scene 14's step 0 still fading: the link for scene 15 on.
// 0609B48E: scene 14's step 0 at its test of the idle check's R0.
// 0609B4C0: scene 14's step 0 from the half-width, R1 = the record, R2 = 76.
// 0609B4F2: scene 14's step 1 stored, R0 = 1, R3 = the record.
// 0609B526: scene 14's step 1 from the open, R3 = the open routine, R4 = the name's pointer, R8 = the
// handle's place.
// 0609B5C0: scene 14's step 2 from the file's registration, R4 = the record, R0 = 208, R5 to R7 the
// directory entries.
// 0609B604: scene 14's step 2 from the kind-19 colours, R3 = their routine, R5 to R7 its arguments.
// 0609B63A: the delay slot of the second kind-19 spawn (R4 = 19), then the third.
// 0609B6A8: scene 14's step 4 stored, R0 = 152.
// 0609B704: scene 14's step 4.
// 0609B744: scene 14's step 5's slots, R0 = 128, R2 = the record, R3 = 1, R8 = 22.
// 0609B782: scene 14's step R0 stored at R2.
// 0609B7B2: scene 14's step 6's kernel bytes, R0 and R1 their addresses, R2 = -1, R3 = 1.
// 0609B7E2: scene 15's first script step stored (R0 its result, R1 = R15), then the next two (R2 = the
// step, R3 = the fixed actors' slots, R6 = 1).
// 0609B80E: scene 15's script steps from the third fixed actor (R2 = the step, R3 its slot, R6 = 3).
// 0609B854: scene 15's slot-7 step stored (R0 its result at R1), then the step switch.
// 0609B858: scene 15's step switch, R0 = 152.
// 0609B866: scene 15's switch past steps 0 and 1, R0 = the step, T = it is 2.
// 0609B8B6: scene 15's step 0 from slot 7's actor (R2 its entry, R1 = 0 the left limit).
// 0609B8CA: scene 15's step 0 from the camera target (R0 = 152, R3 = the X's offset).
// 0609B8E8: scene 15's step 0's cues, R1 = the first fixed actor's slot, R2 = the record.
// 0609B8FE: scene 15's step 0's cues from slot 1 (R3 its byte, R0 the fixed actor's, R8 = 5).
// 0609B91A: scene 15's step 1 at the idle test, T = idle.
// 0609B92A: scene 15's step 1 at the camera test, T = the camera there.
// 0609B94C: scene 15's step 2's cue, R3 = 52.
// 0609B998: scene 15's step 3's count stored, R2 = the count, R3 = the record.
// 0609B9A4: scene 15's ending bytes, T = the difficulty is 0.
// 0609B9DC: scene 16's first result stored at R1, then the next three steps (R2 = the step, R3 = the
// fixed actors' slots, R6 = 1).
// 0609BA12: scene 16's fourth result stored at R1 + 108 (R1 = R15), then the rest (R3 the next slot).
// 0609BA80: scene 16's step 1 stored.
// 0609BB1C: scene 17's first result stored (R0), then the other six steps.
// 0609BB5A: scene 17's fourth result stored (R0), then the rest (R3 the next slot).
// 0609BB8A: scene 17's slot-7 step through R3 (R6 = 255), then the step switch.
// 0609BBBA: scene 17's step 5.
// 0609BBE6: scene 17's end: the link for scene 3.
// 0609BC5C: scene 17's step 2 from the level's store (R0 = 68, R2 = R5 = the level, R3 = the call).
// 0609BC8E: scene 17's step 3 with R0 = 3.
// 0609BCC0: the delay slot of scene 17's step 3's first ramp call (R4 = 110), then the ramps.
// 0609BCF2: scene 17's step 4 at its test, R0 = the ramp's frames left.
// 0609BD24: scene 17's step 5 from its cues.
// 0609BDB4: scene 17's colour fill from a pass's fourth count (R8 the counter's place, R1 to R3 the
// pass's other offsets).
// 0609BDEA: the link for scene 3, R0 = the event flag byte, R3 its address.
// 0609BFF4: scene 3's step 2 from slot 0's cue, R0 = 5, R3 = the record.
// 0609C058: scene 3's step 3's messages.
// 0609C24C: scene 3's step 5 from file A's read, R0 = 208, R3 = R4 = the record, R6 = 0, R8 = 212.
// 0609C3CC: scene 3's step 6's spawn of the first fixed actor, R3 = its slot's place, R6 and R7 the place.
SH2_INNER(st103_chain, 0x0609AF38u, 0x0609B03Eu, 0x0609B0E4u, 0x0609B480u, 0x0609B48Eu, 0x0609B4C0u,
          0x0609B4F2u, 0x0609B526u, 0x0609B5C0u, 0x0609B604u, 0x0609B63Au, 0x0609B6A8u, 0x0609B704u,
          0x0609B744u, 0x0609B782u, 0x0609B7B2u, 0x0609B7E2u, 0x0609B80Eu, 0x0609B854u, 0x0609B858u,
          0x0609B866u, 0x0609B8B6u, 0x0609B8CAu, 0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au, 0x0609B92Au,
          0x0609B94Cu, 0x0609B998u, 0x0609B9A4u, 0x0609B9DCu, 0x0609BA12u, 0x0609BA80u, 0x0609BB1Cu,
          0x0609BB5Au, 0x0609BB8Au, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC5Cu, 0x0609BC8Eu, 0x0609BCC0u,
          0x0609BCF2u, 0x0609BD24u, 0x0609BDB4u, 0x0609BDEAu, 0x0609BFF4u, 0x0609C058u, 0x0609C24Cu,
          0x0609C3CCu)
void st103_chain(sh2_ctx *c, uint32_t e) {
    uint32_t s = 0, n = 0;
    switch (e) {
    case E_SCENE13: break;
    case E_S13_RAMPS: goto s13_ramps;
    case E_S13_CUES: goto s13_cues;
    case E_S14_FADING: goto link15;
    case E_S14_IDLE: goto s14_idle;
    case E_S14_HALF: goto s14_half;
    case E_S14_STEP1: goto s14_step1_store;
    case E_S14_OPEN: goto s14_open;
    case E_S14_REGISTER: goto s14_register;
    case E_S14_KIND19: goto s14_kind19;
    case E_S14_THIRD: goto s14_third;
    case E_S14_STEP4: goto s14_step4_store;
    case E_S14_SLOT11: goto s14_slot11;
    case E_S14_SLOTS: goto s14_slots;
    case E_S14_STORE: goto s14_store;
    case E_S14_BYTES: goto s14_bytes;
    case E_S15: goto s15;
    case E_S15_FIXED3: goto s15_fixed3;
    case E_S15_STORE7: goto s15_store7;
    case E_S15_SWITCH: goto s15_switch;
    case E_S15_SWITCH2: goto s15_switch2;
    case E_S15_ACTOR: goto s15_actor;
    case E_S15_TARGET: goto s15_target;
    case E_S15_CUES: goto s15_cues;
    case E_S15_CUES2: goto s15_cues2;
    case E_S15_IDLE: goto s15_idle;
    case E_S15_CAMERA: goto s15_camera;
    case E_S15_SLOT7: goto s15_slot7;
    case E_S15_COUNT: goto s15_count;
    case E_S15_BYTES: goto s15_bytes;
    case E_S16: goto s16;
    case E_S16_STORE4: goto s16_store4;
    case E_S16_STEP1: goto s16_step1_store;
    case E_S17: goto s17;
    case E_S17_STORE4: goto s17_store4;
    case E_S17_SLOT7: goto s17_slot7;
    case E_S17_STEP5: goto s17_step5;
    case E_S17_END: goto s17_end;
    case E_S17_LEVEL: goto s17_level;
    case E_S17_STEP3: goto s17_step3_entry;
    case E_S17_RAMP: goto s17_ramp_slot;
    case E_S17_RAMP_DONE: goto s17_ramp_done;
    case E_S17_CUES: goto s17_cues;
    case E_S17_FILL: goto s17_fill;
    case E_S3_LINK: goto s3_link;
    case E_S3_SLOT0: goto s3_slot0;
    case E_S3_MESSAGES: goto s3_messages;
    case E_S3_READ: goto s3_read;
    case E_S3_FIRST_FIXED: goto s3_first_fixed;
    default: break;
    }

    // Scene 13.
    c->r[3] = EVENT;
    c->r[0] = rds8(EVENT);
    if (c->r[0] != 13) goto scene14;
    for (s = 0; s < 7; ++s) {
        script_args(c, SCENE13[s]);
        GCALL(c, st103::F_0609CD60, SCENE13[s].ret);
        c->r[1] = c->r[15] + SCENE13[s].result;
        wr32(c->r[1], c->r[0]);
    }
    c->r[0] = rds8(record(c) + STEP);
    switch ((int32_t)c->r[0]) {
    case 0: goto s13_step0;
    case 1: goto s13_step1;
    case 2: goto s13_step2;
    case 3: goto s13_step3;
    case 4: goto s13_ramps;
    case 5: goto s13_step5;
    case 6: goto s13_step6;
    default: goto scene14;
    }

    // Step 0: the music faded with the counter and paused at 0; once the fixed actors stand idle, track 6,
    // the camera's limits opened, its target at slot 7's actor with no half-width, four slots cued.
s13_step0:
    c->r[3] = record(c);
    c->r[2] = rd32(c->r[3] + COUNTER);
    if ((int32_t)c->r[2] > 0) {
        c->r[1] = record(c);
        c->r[2] = k0::F_060086D4;
        c->r[0] = F_LEVEL;
        c->r[3] = shar(rd32(c->r[1] + COUNTER), 4);
        c->r[5] = c->r[3];
        wr32(c->r[15] + F_LEVEL, c->r[3]);
        c->r[4] = c->r[3];
        GCALL(c, k0::F_060086D4, 0x0609B07Au);
        c->r[3] = record(c);
        c->r[2] = rd32(c->r[3] + COUNTER) - 1;
        wr32(c->r[3] + COUNTER, c->r[2]);
        if (c->r[2] != 0) goto scene14;
        c->r[1] = k0::F_060089BA;
        GCALL(c, k0::F_060089BA, 0x0609B092u);
    }
    c->r[3] = game::F_060624B0;
    GCALL(c, game::F_060624B0, 0x0609B098u);
    if (c->r[0] != 0) goto scene14;
    c->r[2] = k0::F_06008714;
    c->r[4] = 6, c->r[5] = 15;
    GCALL(c, k0::F_06008714, 0x0609B0A8u);
    c->r[3] = SLOT7;
    c->r[0] = F_ACTOR;
    c->r[1] = 0;
    c->r[2] = rd32(SLOT7);
    wr32(c->r[15] + F_ACTOR, c->r[2]);
    c->r[0] = 0x70000000u;
    wr32(LIMIT_L, 0);
    c->r[2] = act::X;
    wr32(LIMIT_R, 0x70000000u);
    c->r[3] = record(c);
    c->r[1] = HALF;
    c->r[0] = rd32(rd32(c->r[15] + F_ACTOR) + act::X);
    wr32(c->r[3] + TARGET_X, c->r[0]);
    c->r[3] = record(c);
    c->r[2] = game::FIXED_SLOTS;
    c->r[0] = 0;
    c->r[1] = c->r[3] + HALF;
    wr32(c->r[1], 0);
    c->r[3] = record(c);
    c->r[1] = rd32(game::FIXED_SLOTS);
    c->r[0] = c->r[1] + c->r[3] + COMMANDS;
s13_cues:
    c->r[1] = c->r[3];
    c->r[8] = 5;
    c->r[9] = c->r[1] + COMMANDS + 2;
    c->r[2] = 13;
    wr8(c->r[9], c->r[8]);
    c->r[2] = c->r[1] + COMMANDS + 1;
    wr8(c->r[2], c->r[8]);
    wr8(c->r[0], c->r[8]);
    c->r[0] = 5;
    wr8(c->r[3] + COMMANDS, c->r[0]);
    c->r[3] = record(c);
    c->r[0] = 1;
    wr8(c->r[3] + STEP, c->r[0]);
    goto scene14;

    // Step 1, once the fixed actors stand idle: message 26.
s13_step1:
    c->r[2] = game::F_060624B0;
    GCALL(c, game::F_060624B0, 0x0609B10Eu);
    if (c->r[0] != 0) goto scene14;
    c->r[2] = game::F_06064B84;
    c->r[4] = 26;
    GCALL(c, game::F_06064B84, 0x0609B11Cu);
    c->r[3] = record(c);
    c->r[0] = 2;
    wr8(c->r[3] + STEP, c->r[0]);
    goto scene14;

    // Step 2, once the queue is empty: slot 7 cued, 128 frames.
s13_step2:
    c->r[2] = game::F_06064C34;
    GCALL(c, game::F_06064C34, 0x0609B15Au);
    c->r[0] = sext16(c->r[0]);
    if (c->r[0] != 0) goto scene14;
    c->r[3] = 52;
    c->r[2] = record(c);
    c->r[0] = COMMANDS + 7;
    wr8(c->r[2] + c->r[0], c->r[3]);
    c->r[3] = 128;
    c->r[2] = record(c);
    wr32(c->r[2] + COUNTER, c->r[3]);
    c->r[2] = record(c);
    c->r[0] = 3;
    wr8(c->r[2] + STEP, c->r[0]);
    goto scene14;

    // Step 3, 128 frames in which slot 7 answers negative: message 27.
s13_step3:
    c->r[0] = F_RESULT_7;
    c->r[2] = rd32(c->r[15] + F_RESULT_7);
    if ((int32_t)c->r[2] >= 0) goto scene14;
    c->r[3] = record(c);
    c->r[2] = rd32(c->r[3] + COUNTER) - 1;
    wr32(c->r[3] + COUNTER, c->r[2]);
    if (c->r[2] != 0) goto scene14;
    c->r[2] = game::F_06064B84;
    c->r[4] = 27;
    GCALL(c, game::F_06064B84, 0x0609B1A2u);
    c->r[3] = record(c);
    c->r[0] = 4;
    wr8(c->r[3] + STEP, c->r[0]);
    goto scene14;

    // Step 4, once the queue is empty: the zfx2 copy set, a 60-frame ramp to the published values plus
    // (110, 110, 130), the second ramp at once, story flag word 3 bit 0.
s13_ramps:
    c->r[2] = game::F_06064C34;
    GCALL(c, game::F_06064C34, 0x0609B1B4u);
    c->r[0] = sext16(c->r[0]);
    if (c->r[0] != 0) goto scene14;
    c->r[3] = k0::ZFX2_OFFSET_ENABLE;
    c->r[5] = 110, c->r[6] = 130;
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    c->r[4] = 110;
    c->r[2] = game::F_06063760;
    GCALL(c, game::F_06063760, 0x0609B1CEu);
    c->r[3] = game::F_06063796;
    c->r[4] = 0, c->r[5] = 60, c->r[6] = k0::COLOUR_OFFSET_A, c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL(c, game::F_06063796, 0x0609B1DAu);
    c->r[2] = game::F_060635E0;
    c->r[4] = 0, c->r[5] = k0::COLOUR_OFFSET_BASE, c->r[6] = k0::COLOUR_OFFSET_BASE;
    GCALL(c, game::F_060635E0, 0x0609B1E4u);
    c->r[3] = game::F_06062452;
    c->r[4] = 0x00030000u;
    GCALL(c, game::F_06062452, 0x0609B1ECu);
    c->r[2] = record(c);
    c->r[0] = 5;
    wr8(c->r[2] + STEP, c->r[0]);
    goto scene14;

    // Step 5, once the first ramp is done: a 15-frame ramp to the values plus (240, 240, 255).
s13_step5:
    c->r[3] = game::DISPLAY_EFFECT_PTR;
    c->r[2] = rd32(game::DISPLAY_EFFECT_PTR);
    c->r[0] = rds16(c->r[2] + 12);
    if (c->r[0] != 0) goto scene14;
    c->r[3] = game::F_06063760;
    c->r[4] = 240, c->r[5] = 240, c->r[6] = 255;
    GCALL(c, game::F_06063760, 0x0609B20Eu);
    c->r[2] = game::F_06063796;
    c->r[4] = 0, c->r[5] = 15, c->r[6] = k0::COLOUR_OFFSET_A, c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL(c, game::F_06063796, 0x0609B21Au);
    c->r[3] = record(c);
    c->r[0] = 6;
    wr8(c->r[3] + STEP, c->r[0]);
    goto scene14;

    // Step 6, once that ramp is done: slots 2, 1 and the first fixed actor cued, the output colours all
    // 0x5210, the kernel's two ending bytes.
s13_step6:
    c->r[3] = game::DISPLAY_EFFECT_PTR;
    c->r[2] = rd32(game::DISPLAY_EFFECT_PTR);
    c->r[0] = rds16(c->r[2] + 12);
    if (c->r[0] != 0) goto scene14;
    c->r[1] = 17;
    c->r[8] = record(c) + COMMANDS + 2;
    wr8(c->r[8], c->r[1]);
    c->r[3] = record(c) + COMMANDS + 1;
    wr8(c->r[3], c->r[1]);
    c->r[2] = record(c) + COMMANDS + fixed_0();
    wr8(c->r[2], c->r[1]);
    c->r[0] = F_FILL;
    c->r[2] = 0;
    wr32(c->r[15] + F_FILL, 0);
    c->r[3] = 2048;
    c->r[8] = 0x5210;
    while ((int32_t)rd32(c->r[15] + F_FILL) < (int32_t)c->r[3]) {
        for (int k = 0; k < 4; ++k) wr32(c->r[15] + F_FILL, rd32(c->r[15] + F_FILL) + 1);
        c->r[0] = k0::COLOURS;
        c->r[9] = k0::COLOURS + 2 * (rd32(c->r[15] + F_FILL) - 1);
        for (uint32_t k = 0; k < 4; ++k) wr16(c->r[9] - 2 * k, c->r[8]);
    }
    c->r[1] = k0::DIFFICULTY;
    if (rd8(k0::DIFFICULTY) != 0) {
        c->r[2] = 1;
        wr8(k0::ENDING_A, 1);
    }
    c->r[3] = 0xFFFFFFFEu;
    c->r[1] = k0::STORY_END;
    wr8(k0::STORY_END, c->r[3]);
    c->r[2] = record(c);
    c->r[0] = 7;
    wr8(c->r[2] + STEP, c->r[0]);

    // Scene 14.
scene14:
    c->r[3] = EVENT;
    c->r[0] = rds8(EVENT);
    if (c->r[0] != 14) goto link15;
    for (s = 0; s < 10; ++s) {
        script_args(c, SCENE14[s]);
        GCALL(c, st103::F_0609CD60, SCENE14[s].ret);
        c->r[1] = c->r[15] + SCENE14[s].result;
        wr32(c->r[1], c->r[0]);
    }
    c->r[0] = rds8(record(c) + STEP);
    switch ((int32_t)c->r[0]) {
    case 0: goto s14_step0;
    case 1: goto s14_step1;
    case 2: goto s14_step2;
    case 3: goto s14_step3;
    case 4: goto s14_slot11;
    case 5: goto s14_step5;
    case 6: goto s14_step6;
    default: goto link15;
    }

    // Step 0: the music faded with the counter and paused at 0; once the fixed actors stand idle the
    // camera's limits opened, its target at slot 7's actor with no half-width, four slots cued.
s14_step0:
    c->r[3] = record(c);
    c->r[2] = rd32(c->r[3] + COUNTER);
    if ((int32_t)c->r[2] > 0) {
        c->r[1] = record(c);
        c->r[2] = k0::F_060086D4;
        c->r[0] = F_LEVEL;
        c->r[3] = shar(rd32(c->r[1] + COUNTER), 4);
        c->r[5] = c->r[3];
        wr32(c->r[15] + F_LEVEL, c->r[3]);
        c->r[4] = c->r[3];
        GCALL(c, k0::F_060086D4, 0x0609B472u);
        c->r[3] = record(c);
        c->r[2] = rd32(c->r[3] + COUNTER) - 1;
        wr32(c->r[3] + COUNTER, c->r[2]);
        if (c->r[2] != 0) goto link15;
        c->r[1] = k0::F_060089BA;
        GCALL(c, k0::F_060089BA, 0x0609B48Au);
    }
    c->r[3] = game::F_060624B0;
    GCALL(c, game::F_060624B0, 0x0609B490u);
s14_idle:
    if (c->r[0] != 0) goto link15;
    c->r[2] = 0;
    c->r[0] = F_ACTOR;
    c->r[1] = SLOT7;
    c->r[3] = rd32(SLOT7);
    wr32(c->r[15] + F_ACTOR, c->r[3]);
    c->r[0] = 0x70000000u;
    wr32(LIMIT_L, 0);
    c->r[3] = act::X;
    wr32(LIMIT_R, 0x70000000u);
    c->r[2] = HALF;
    c->r[1] = record(c);
    c->r[0] = rd32(rd32(c->r[15] + F_ACTOR) + act::X);
    wr32(c->r[1] + TARGET_X, c->r[0]);
    c->r[1] = record(c);
s14_half:
    c->r[3] = game::FIXED_SLOTS;
    c->r[0] = 0;
    c->r[2] += c->r[1];
    wr32(c->r[2], 0);
    c->r[1] = record(c);
    c->r[0] = rd32(game::FIXED_SLOTS) + c->r[1] + COMMANDS;
    c->r[2] = c->r[1];
    c->r[8] = 5;
    c->r[9] = c->r[1] + COMMANDS + 2;
    c->r[3] = 13;
    wr8(c->r[9], c->r[8]);
    c->r[3] = c->r[1] + COMMANDS + 1;
    wr8(c->r[3], c->r[8]);
    wr8(c->r[0], c->r[8]);
    c->r[0] = 5;
    wr8(c->r[2] + COMMANDS, c->r[0]);
    c->r[3] = record(c);
    c->r[0] = 1;
s14_step1_store:
    wr8(c->r[3] + STEP, c->r[0]);
    goto link15;

    // Step 1, once the fixed actors stand idle: slot 7 cued, the data file opened and its read started
    // into the load buffer.
s14_step1:
    c->r[2] = game::F_060624B0;
    GCALL(c, game::F_060624B0, 0x0609B4FEu);
    if (c->r[0] != 0) goto link15;
    c->r[3] = 52;
    c->r[4] = game::EXTRA_NAME_PTR;
    c->r[8] = HANDLE;
    c->r[2] = record(c);
    c->r[0] = COMMANDS + 7;
    wr8(c->r[2] + c->r[0], c->r[3]);
    c->r[2] = record(c);
    c->r[3] = st103::PICTURES;
    c->r[0] = LOADED_AT;
    wr32(c->r[2] + LOADED_AT, c->r[3]);
    c->r[3] = k0::F_0600920C;
    c->r[2] = record(c);
    c->r[8] = c->r[2] + HANDLE;
s14_open:
    c->r[4] = rd32(c->r[4]);
    GCALL(c, c->r[3], 0x0609B52Au);
    c->r[6] = 0;
    c->r[3] = k0::F_06009262;
    wr32(c->r[8], c->r[0]);
    c->r[5] = rd32(record(c) + LOADED_AT);
    c->r[0] = LOADED_AT;
    c->r[4] = record(c);
    c->r[0] = HANDLE;
    c->r[4] = rd32(c->r[4] + HANDLE);
    GCALL(c, k0::F_06009262, 0x0609B542u);
    c->r[2] = record(c);
    c->r[0] = 2;
    goto s14_store;

    // Step 2, once the read is done: the file closed, track 9, the file registered in the directory,
    // two blocks of 16 colours installed, then the kind-19 actors.
s14_step2:
    c->r[5] = 0;
    c->r[3] = k0::F_060092C2;
    c->r[4] = record(c);
    c->r[0] = HANDLE;
    c->r[4] = rd32(c->r[4] + HANDLE);
    GCALL(c, k0::F_060092C2, 0x0609B592u);
    if (c->r[0] == 0) goto link15;
    c->r[3] = k0::F_06009362;
    c->r[4] = record(c);
    c->r[0] = HANDLE;
    c->r[4] = rd32(c->r[4] + HANDLE);
    GCALL(c, k0::F_06009362, 0x0609B5A6u);
    c->r[2] = k0::F_06008714;
    c->r[4] = 9, c->r[5] = 15;
    GCALL(c, k0::F_06008714, 0x0609B5AEu);
    c->r[7] = rds16(game::KIND19_SLOTS + 8);
    c->r[6] = rds16(game::KIND19_SLOTS + 4);
    c->r[5] = rds16(game::KIND19_SLOTS);
    c->r[4] = record(c);
    c->r[0] = LOADED_AT;
s14_register:
    c->r[3] = game::F_06060CFE;
    c->r[4] = rd32(c->r[4] + c->r[0]);
    GCALL(c, game::F_06060CFE, 0x0609B5C6u);
    c->r[0] = F_COLOUR;
    c->r[6] = 15;
    c->r[4] = game::DIR_ENTRY_38;
    c->r[5] = 0x0400;
    c->r[2] = 0x0220;
    wr16(c->r[15] + F_COLOUR, c->r[2]);
    c->r[3] = rds16(c->r[15] + F_COLOUR) + 64;
    c->r[5] += c->r[3];
    wr16(c->r[15] + F_COLOUR, c->r[3]);
    c->r[3] = game::F_06063B00;
    c->r[4] = rd32(c->r[4] + 12);
    GCALL(c, game::F_06063B00, 0x0609B5E4u);
    c->r[0] = F_COLOUR;
    c->r[4] = game::DIR_ENTRY_38 + 16;
    c->r[6] = 15;
    c->r[2] = game::F_06063B00;
    c->r[3] = 0x0410;
    c->r[5] = rds16(c->r[15] + F_COLOUR) + c->r[3];
    c->r[4] = rd32(c->r[4] + 12);
    GCALL(c, game::F_06063B00, 0x0609B5F6u);
    c->r[7] = 0;
    c->r[3] = game::F_060620D0;
    c->r[0] = F_COLOUR;
    c->r[6] = rds16(c->r[15] + F_COLOUR);
    c->r[5] = rds16(c->r[15] + F_COLOUR);
    c->r[6] += 16;
s14_kind19:
    c->r[4] = 19;
    GCALL(c, c->r[3], 0x0609B608u);
    wr8(game::SPAWN + 1, 0);
    wr8(game::SPAWN + 6, 20);
    wr16(game::SPAWN + 8, 0);
    c->r[4] = 19, c->r[5] = 12, c->r[6] = rd32(EDGE_R) + 0x01800000u, c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609B62Au);
    c->r[5] = 11, c->r[6] = rd32(EDGE_R) + 0x01800000u, c->r[7] = 0;
    c->r[4] = 19;
    GCALL(c, game::F_060620F6, 0x0609B63Cu);
    goto s14_spawn3;
s14_third:
    c->r[4] = 19;
s14_spawn3:
    c->r[5] = 10, c->r[6] = rd32(EDGE_R) + 0x01800000u, c->r[7] = 0;
    c->r[4] = 19;
    GCALL(c, game::F_060620F6, 0x0609B64Eu);
    command(c, 10, 4);
    command(c, 11, 4);
    command(c, 12, 4);
    wr8(record(c) + STEP, 3);
    goto link15;

    // Step 3, once slot 7 answers negative: slots 10 to 12 cued, 32 frames.
s14_step3:
    c->r[0] = F_RESULT_7;
    c->r[2] = rd32(c->r[15] + F_RESULT_7);
    if ((int32_t)c->r[2] >= 0) goto link15;
    c->r[3] = c->r[2] = c->r[1] = record(c);
    c->r[0] = 5;
    c->r[8] = c->r[3] + COMMANDS + 10;
    wr8(c->r[8], c->r[0]);
    c->r[1] = c->r[3] + COMMANDS + 11;
    c->r[2] = 24;
    wr8(c->r[1], c->r[0]);
    c->r[2] = c->r[3] + COMMANDS + 12;
    wr8(c->r[2], c->r[0]);
    c->r[2] = 32;
    c->r[3] = record(c);
    wr32(c->r[3] + COUNTER, c->r[2]);
    c->r[0] = F_RECORD;
s14_step4_store:
    c->r[3] = rd32(c->r[15] + c->r[0]);
    wr8(c->r[3] + STEP, 4);
    goto link15;

    // Step 4, the 32 frames in which slot 11 reads 1: message 30.
s14_slot11:
    c->r[0] = rd32(c->r[15] + F_RESULT_11);
    if (c->r[0] != 1) goto link15;
    c->r[2] = count_down(c);
    if (c->r[2] != 0) goto link15;
    c->r[2] = game::F_06064B84;
    c->r[4] = 30;
    GCALL(c, game::F_06064B84, 0x0609B720u);
    wr8(record(c) + STEP, 5);
    goto link15;

    // Step 5, once the queue is empty: slots 10 to 12 given their words and cued, 128 frames.
s14_step5:
    c->r[2] = game::F_06064C34;
    GCALL(c, game::F_06064C34, 0x0609B732u);
    c->r[0] = sext16(c->r[0]);
    if (c->r[0] != 0) goto link15;
    c->r[3] = 1;
    c->r[2] = record(c);
    c->r[8] = 22;
    c->r[0] = c->r[3] + 127;
s14_slots:
    wr32(c->r[2] + c->r[0], c->r[3]);
    param(c, 11, 32);
    param(c, 10, 16);
    c->r[8] += record(c);
    wr8(c->r[8], 53);
    command(c, 11, 53);
    command(c, 12, 53);
    wr32(record(c) + COUNTER, 128);
    c->r[2] = record(c);
    c->r[0] = 6;
s14_store:
    wr8(c->r[2] + STEP, c->r[0]);
    goto link15;

    // Step 6, after the 128 frames: the kernel's ending bytes (the first two unless the difficulty is
    // 0), step 7.
s14_step6:
    c->r[2] = record(c);
    c->r[3] = rd32(c->r[2] + COUNTER) - 1;
    wr32(c->r[2] + COUNTER, c->r[3]);
    if (c->r[3] != 0) goto link15;
    c->r[2] = k0::DIFFICULTY;
    c->r[0] = rds8(k0::DIFFICULTY);
    c->r[2] = 0xFFFFFFFFu;
    if (c->r[0] == 0) {
        c->r[1] = k0::STORY_END;
        wr8(c->r[1], c->r[2]);
        c->r[3] = record(c);
        c->r[0] = 7;
        wr8(c->r[3] + STEP, c->r[0]);
        goto link15;
    }
    c->r[3] = 1;
    c->r[0] = k0::ENDING_A;
    c->r[1] = k0::STORY_MARK_E5;
s14_bytes:
    wr8(c->r[1], c->r[3]);
    wr8(c->r[0], c->r[3]);
    wr8(k0::STORY_END, c->r[2]);
    wr8(record(c) + STEP, 7);

    // The links for scenes 15 to 17: each scene's first script step (slot 0), then its body; otherwise
    // the link for scene 3 with R0 = the byte and R3 its address.
link15:
    c->r[3] = EVENT;
    c->r[0] = rds8(EVENT);
    if (c->r[0] == 15) {
        c->r[6] = 0;
        c->r[5] = record(c);
        c->r[2] = st103::F_0609CD60;
        c->r[4] = 0;
        GCALL(c, st103::F_0609CD60, 0x0609B7DAu);
        c->r[1] = c->r[15];
        c->r[6] = 1;
        c->r[2] = st103::F_0609CD60;
        c->r[3] = game::FIXED_SLOTS;
        goto s15;
    }
    goto link16;

    // Scene 15: the other six script steps, then one step.
s15:
    c->r[1] += F_RESULT_0;
    wr32(c->r[1], c->r[0]);
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609B7EEu);
    c->r[1] = c->r[15] + 116;
    wr32(c->r[1], c->r[0]);
    c->r[2] = st103::F_0609CD60;
    c->r[3] = game::FIXED_SLOTS + 4;
    c->r[6] = 2;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609B802u);
    c->r[1] = c->r[15] + 112;
    wr32(c->r[1], c->r[0]);
    c->r[2] = st103::F_0609CD60;
    c->r[3] = game::FIXED_SLOTS + 8;
    c->r[6] = 3;
s15_fixed3:
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609B816u);
    c->r[1] = c->r[15] + 108;
    wr32(c->r[1], c->r[0]);
    c->r[2] = st103::F_0609CD60;
    c->r[3] = game::FIXED_SLOTS + 12;
    c->r[6] = 4;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609B82Au);
    c->r[1] = c->r[15] + 104;
    wr32(c->r[1], c->r[0]);
    c->r[2] = st103::F_0609CD60;
    c->r[3] = game::FIXED_SLOTS + 16;
    c->r[6] = 5;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609B83Eu);
    c->r[1] = c->r[15] + 100;
    wr32(c->r[1], c->r[0]);
    c->r[3] = st103::F_0609CD60;
    c->r[4] = 7, c->r[6] = 255;
    c->r[5] = record(c);
    GCALL(c, c->r[3], 0x0609B850u);
    c->r[1] = c->r[15] + F_RESULT_7;
s15_store7:
    wr32(c->r[1], c->r[0]);
    c->r[0] = F_RECORD;
s15_switch:
    c->r[0] = rd32(c->r[15] + c->r[0]);
    c->r[0] = rds8(c->r[0] + STEP);
    if (c->r[0] == 0) goto s15_step0;
    if (c->r[0] == 1) goto s15_step1;
    c->t = c->r[0] == 2;
s15_switch2:
    if (c->t) goto s15_step2;
    if (c->r[0] == 3) goto s15_step3;
    goto link16;

    // Step 0, once the fixed actors stand idle: the camera's limits opened, its target at slot 7's actor
    // with no half-width, four slots cued.
s15_step0:
    c->r[3] = game::F_060624B0;
    GCALL(c, game::F_060624B0, 0x0609B8AAu);
    if (c->r[0] != 0) goto link16;
    c->r[1] = 0;
    c->r[2] = SLOT7;
s15_actor:
    c->r[3] = rd32(c->r[2]);
    wr32(c->r[15] + F_ACTOR, c->r[3]);
    wr32(LIMIT_L, c->r[1]);
    c->r[3] = act::X;
    c->r[1] = LIMIT_R;
    wr32(LIMIT_R, 0x70000000u);
    c->r[0] = F_RECORD;
s15_target:
    c->r[1] = HALF;
    wr32(rd32(c->r[15] + c->r[0]) + TARGET_X, rd32(rd32(c->r[15] + F_ACTOR) + c->r[3]));
    c->r[3] = game::FIXED_SLOTS;
    c->r[1] = record(c) + HALF;
    wr32(c->r[1], 0);
    c->r[1] = rd32(game::FIXED_SLOTS);
    c->r[2] = record(c);
s15_cues:
    c->r[0] = c->r[2] + COMMANDS + c->r[1];
    c->r[8] = 5;
    c->r[9] = c->r[2] + COMMANDS + 2;
    wr8(c->r[9], c->r[8]);
    c->r[3] = c->r[2] + COMMANDS + 1;
s15_cues2:
    wr8(c->r[3], c->r[8]);
    wr8(c->r[0], c->r[8]);
    c->r[0] = 5;
    wr8(c->r[2] + COMMANDS, c->r[0]);
    wr8(record(c) + STEP, 1);
    goto link16;

    // Step 1, once the fixed actors stand idle and the camera is there: message 33.
s15_step1:
    c->r[2] = game::F_060624B0;
    GCALL(c, game::F_060624B0, 0x0609B918u);
    c->t = c->r[0] == 0;
s15_idle:
    if (!c->t) goto link16;
    c->r[2] = rd32(record(c) + TARGET_X);
    c->r[1] = rd32(record(c) + CAMERA_X);
    c->t = c->r[2] == c->r[1];
s15_camera:
    if (!c->t) goto link16;
    c->r[2] = game::F_06064B84;
    c->r[4] = 33;
    GCALL(c, game::F_06064B84, 0x0609B932u);
    wr8(record(c) + STEP, 2);
    goto link16;

    // Step 2, once the queue is empty: slot 7 cued, 64 frames.
s15_step2:
    c->r[2] = game::F_06064C34;
    GCALL(c, game::F_06064C34, 0x0609B944u);
    c->r[0] = sext16(c->r[0]);
    if (c->r[0] != 0) goto link16;
    c->r[3] = 52;
s15_slot7:
    wr8(record(c) + COMMANDS + 7, c->r[3]);
    wr32(record(c) + COUNTER, 64);
    wr8(record(c) + STEP, 3);
    goto link16;

    // Step 3, the 64 frames in which slot 7 answers negative: the kernel's ending bytes.
s15_step3:
    c->r[2] = rd32(c->r[15] + F_RESULT_7);
    if ((int32_t)c->r[2] >= 0) goto link16;
    c->r[3] = record(c);
    c->r[2] = rd32(c->r[3] + COUNTER) - 1;
s15_count:
    wr32(c->r[3] + COUNTER, c->r[2]);
    if (c->r[2] != 0) goto link16;
    c->r[3] = k0::DIFFICULTY;
    c->r[0] = rds8(k0::DIFFICULTY);
    c->t = c->r[0] == 0;
s15_bytes:
    c->r[3] = 0xFFFFFFFFu;
    if (!c->t) {
        c->r[2] = 1;
        wr8(k0::ENDING_A, 1);
    }
    c->r[0] = F_RECORD;
    c->r[1] = k0::STORY_END;
    wr8(c->r[1], c->r[3]);
    wr8(record(c) + STEP, 4);

link16:
    c->r[3] = EVENT;
    c->r[0] = rds8(EVENT);
    if (c->r[0] == 16) {
        c->r[6] = 0;
        c->r[5] = record(c);
        c->r[2] = st103::F_0609CD60;
        c->r[4] = 0;
        GCALL(c, st103::F_0609CD60, 0x0609B9D2u);
        c->r[1] = c->r[15] + F_RESULT_0;
        c->r[6] = 1;
        c->r[2] = st103::F_0609CD60;
        c->r[3] = game::FIXED_SLOTS;
        goto s16;
    }
    goto link17;

    // Scene 16: the other six script steps, then one step.
s16:
    wr32(c->r[1], c->r[0]);
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609B9E6u);
    c->r[1] = c->r[15] + 116;
    wr32(c->r[1], c->r[0]);
    c->r[2] = st103::F_0609CD60;
    c->r[3] = game::FIXED_SLOTS + 4;
    c->r[6] = 2;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609B9FAu);
    c->r[1] = c->r[15] + 112;
    wr32(c->r[1], c->r[0]);
    c->r[2] = st103::F_0609CD60;
    c->r[3] = game::FIXED_SLOTS + 8;
    c->r[6] = 3;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609BA0Eu);
    c->r[1] = c->r[15];
    c->r[3] = game::FIXED_SLOTS + 12;
s16_store4:
    wr32(c->r[1] + 108, c->r[0]);
    c->r[2] = st103::F_0609CD60;
    c->r[6] = 4;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609BA22u);
    c->r[1] = c->r[15] + 104;
    wr32(c->r[1], c->r[0]);
    c->r[2] = st103::F_0609CD60;
    c->r[3] = game::FIXED_SLOTS + 16;
    c->r[6] = 5;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609BA36u);
    c->r[1] = c->r[15] + 100;
    wr32(c->r[1], c->r[0]);
    c->r[3] = st103::F_0609CD60;
    c->r[4] = 7, c->r[6] = 255;
    c->r[5] = record(c);
    GCALL(c, c->r[3], 0x0609BA48u);
    c->r[1] = c->r[15] + F_RESULT_7;
    wr32(c->r[1], c->r[0]);
    c->r[0] = rds8(record(c) + STEP);
    if (c->r[0] == 0) goto s16_step0;
    if (c->r[0] == 1) goto s16_step1;
    if (c->r[0] == 2) goto s16_step2;
    goto link17;

    // Steps 0 and 1 (as scene 17's): slot 7 cued, 96 frames, then its word 1 and 64 frames.
s16_step0:
    param(c, 7, 0);
    command(c, 7, 26);
    wr32(record(c) + COUNTER, 96);
s16_step1_store:
    wr8(record(c) + STEP, 1);
    goto link17;
s16_step1:
    c->r[3] = count_down(c);
    if (c->r[3] != 0) goto link17;
    param(c, 7, 1);
    wr32(record(c) + COUNTER, 64);
    wr8(record(c) + STEP, 2);
    goto link17;

    // Step 2, the 64 frames in which slot 7 reads 1: the kernel's ending byte.
s16_step2:
    if (rd32(c->r[15] + F_RESULT_7) != 1) goto link17;
    c->r[2] = count_down(c);
    if (c->r[2] != 0) goto link17;
    c->r[1] = 0xFFFFFFFFu;
    c->r[3] = k0::STORY_END;
    wr8(c->r[3], c->r[1]);
    wr8(record(c) + STEP, 3);

link17:
    c->r[3] = EVENT;
    c->r[0] = rds8(EVENT);
    if (c->r[0] == 17) {
        c->r[6] = 0;
        c->r[2] = st103::F_0609CD60;
        c->r[5] = record(c);
        c->r[4] = 0;
        GCALL(c, st103::F_0609CD60, 0x0609BB1Cu);
        goto s17;
    }
    goto s17_end;

    // Scene 17: the first result stored, the other six script steps, then one step; every path ends at
    // the link for scene 3.
s17:
    wr32(c->r[15] + F_RESULT_0, c->r[0]);
    c->r[2] = st103::F_0609CD60;
    c->r[3] = game::FIXED_SLOTS;
    c->r[6] = 1;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609BB30u);
    c->r[1] = c->r[15] + 116;
    wr32(c->r[1], c->r[0]);
    c->r[2] = st103::F_0609CD60;
    c->r[3] = game::FIXED_SLOTS + 4;
    c->r[6] = 2;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609BB44u);
    c->r[1] = c->r[15] + 112;
    wr32(c->r[1], c->r[0]);
    c->r[2] = st103::F_0609CD60;
    c->r[3] = game::FIXED_SLOTS + 8;
    c->r[6] = 3;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609BB58u);
    c->r[3] = game::FIXED_SLOTS + 12;
s17_store4:
    wr32(c->r[15] + 108, c->r[0]);
    c->r[2] = st103::F_0609CD60;
    c->r[6] = 4;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609BB6Cu);
    c->r[1] = c->r[15] + 104;
    wr32(c->r[1], c->r[0]);
    c->r[2] = st103::F_0609CD60;
    c->r[3] = game::FIXED_SLOTS + 16;
    c->r[6] = 5;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, c->r[2], 0x0609BB80u);
    c->r[1] = c->r[15] + 100;
    wr32(c->r[1], c->r[0]);
    c->r[3] = st103::F_0609CD60;
    c->r[6] = 255;
s17_slot7:
    c->r[4] = 7;
    c->r[5] = record(c);
    GCALL(c, c->r[3], 0x0609BB92u);
    c->r[1] = c->r[15] + F_RESULT_7;
    wr32(c->r[1], c->r[0]);
    c->r[0] = rds8(record(c) + STEP);
    switch ((int32_t)c->r[0]) {
    case 0: goto s17_step0;
    case 1: goto s17_step1;
    case 2: goto s17_step2;
    case 3: goto s17_step3;
    case 4: goto s17_step4;
    case 5: goto s17_step5;
    default: goto s17_end;
    }

s17_step0:
    param(c, 7, 0);
    command(c, 7, 26);
    wr32(record(c) + COUNTER, 96);
    wr8(record(c) + STEP, 1);
    goto s17_end;

s17_step1:
    c->r[3] = count_down(c);
    if (c->r[3] != 0) goto s17_end;
    param(c, 7, 1);
    wr32(record(c) + COUNTER, 112);
    wr8(record(c) + STEP, 2);
    goto s17_end;

    // Step 2, while slot 7 reads 1: the music faded with the counter; at 0 paused, message 39, 64 frames.
s17_step2:
    if (rd32(c->r[15] + F_RESULT_7) != 1) goto s17_end;
    c->r[0] = F_LEVEL;
    c->r[3] = k0::F_060086D4;
    c->r[2] = c->r[5] = shar(rd32(record(c) + COUNTER), 4);
    c->r[0] = F_LEVEL;
s17_level:
    wr32(c->r[15] + c->r[0], c->r[2]);
    c->r[4] = c->r[2];
    GCALL(c, c->r[3], 0x0609BC62u);
    c->r[3] = count_down(c);
    if (c->r[3] != 0) goto s17_end;
    c->r[1] = k0::F_060089BA;
    GCALL(c, k0::F_060089BA, 0x0609BC7Au);
    c->r[3] = game::F_06064B84;
    c->r[4] = 39;
    GCALL(c, game::F_06064B84, 0x0609BC80u);
    wr32(record(c) + COUNTER, 64);
    wr8(record(c) + STEP, 3);
    goto s17_end;

    // Step 3, the 64 frames with the queue empty: the zfx2 copy set, a 60-frame ramp to the base plus
    // (110, 110, 130), the second ramp at the base at once, story flag word 3 bit 0.
s17_step3_entry:
    c->r[0] = 3;
s17_step3:
    c->r[2] = game::F_06064C34;
    GCALL(c, game::F_06064C34, 0x0609BC96u);
    c->r[0] = sext16(c->r[0]);
    if (c->r[0] != 0) goto s17_end;
    c->r[3] = count_down(c);
    if (c->r[3] != 0) goto s17_end;
    c->r[1] = 0x63;
    c->r[2] = k0::ZFX2_OFFSET_ENABLE;
    wr16(c->r[2], c->r[1]);
    c->r[5] = 110;
    c->r[3] = game::F_06063760;
    c->r[6] = 130;
    c->r[4] = 110;
    GCALL(c, game::F_06063760, 0x0609BCC2u);
    goto s17_ramp;
s17_ramp_slot:
    c->r[4] = 110;
s17_ramp:
    c->r[2] = game::F_06063796;
    c->r[4] = 0, c->r[5] = 60, c->r[6] = k0::COLOUR_OFFSET_A, c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL(c, game::F_06063796, 0x0609BCCEu);
    c->r[3] = game::F_060635E0;
    c->r[4] = 0, c->r[5] = k0::COLOUR_OFFSET_BASE, c->r[6] = k0::COLOUR_OFFSET_BASE;
    GCALL(c, game::F_060635E0, 0x0609BCD8u);
    c->r[2] = game::F_06062452;
    c->r[4] = 0x00030000u;
    GCALL(c, game::F_06062452, 0x0609BCE0u);
    wr8(record(c) + STEP, 4);
    goto s17_end;

    // Step 4, once the first ramp is done: a 15-frame ramp to the base plus (240, 240, 255).
s17_step4:
    c->r[3] = game::DISPLAY_EFFECT_PTR;
    c->r[2] = rd32(game::DISPLAY_EFFECT_PTR);
    c->r[0] = rds16(c->r[2] + 12);
s17_ramp_done:
    if (c->r[0] != 0) goto s17_end;
    c->r[3] = game::F_06063760;
    c->r[4] = 240, c->r[5] = 240, c->r[6] = 255;
    GCALL(c, game::F_06063760, 0x0609BD02u);
    c->r[2] = game::F_06063796;
    c->r[4] = 0, c->r[5] = 15, c->r[6] = k0::COLOUR_OFFSET_A, c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL(c, game::F_06063796, 0x0609BD0Eu);
    wr8(record(c) + STEP, 5);
    goto s17_end;

    // Step 5, once that ramp is done: slots 2 and 1 cued, the output colours all 0x5210, the ending byte.
s17_step5:
    c->r[3] = game::DISPLAY_EFFECT_PTR;
    c->r[2] = rd32(game::DISPLAY_EFFECT_PTR);
    c->r[0] = rds16(c->r[2] + 12);
    if (c->r[0] != 0) goto s17_end;
s17_cues:
    c->r[0] = c->r[1] = F_RECORD;
    c->r[2] = 17;
    wr8(record(c) + COMMANDS + 2, 17);
    wr8(record(c) + COMMANDS + 1, 17);
    c->r[1] = 0;
    wr32(c->r[15] + F_FILL, 0);
    for (;;) {
        c->r[3] = 0x800;
        if ((int32_t)rd32(c->r[15] + F_FILL) >= (int32_t)c->r[3]) break;
        c->r[9] = k0::COLOURS;
        c->r[8] = c->r[15] + F_FILL;
        wr32(c->r[8], rd32(c->r[8]) + 1);
        c->r[2] = 2 * (rd32(c->r[8]) - 1);
        wr32(c->r[8], rd32(c->r[8]) + 1);
        c->r[3] = 2 * (rd32(c->r[8]) - 1);
        wr32(c->r[8], rd32(c->r[8]) + 1);
        c->r[1] = 2 * (rd32(c->r[8]) - 1);
    s17_fill:
        wr32(c->r[8], rd32(c->r[8]) + 1);
        c->r[0] = 2 * (rd32(c->r[8]) - 1);
        c->r[8] = 0x5210;
        c->r[9] = k0::COLOURS + c->r[0];
        wr16(c->r[9], c->r[8]);
        c->r[0] = k0::COLOURS;
        wr16(c->r[0] + c->r[1], c->r[8]);
        wr16(c->r[0] + c->r[3], c->r[8]);
        wr16(c->r[0] + c->r[2], c->r[8]);
    }
    c->r[3] = 0xFFFFFFFEu;
    c->r[0] = F_RECORD;
    c->r[1] = k0::STORY_END;
    wr8(c->r[1], c->r[3]);
    wr8(record(c) + STEP, 6);

s17_end:
    c->r[3] = EVENT;
    c->r[0] = rds8(EVENT);
    goto s3_link;

    // The link for scene 3, R0 = the event flag byte, R3 its address.
s3_link:
    c->t = c->r[0] == 3;
    if (!c->t) goto s2_link;
    for (s = 0; s < 10; ++s) {
        script_args(c, SCENE3[s]);
        GCALL(c, st103::F_0609CD60, SCENE3[s].ret);
        c->r[1] = c->r[15] + SCENE3[s].result;
        wr32(c->r[1], c->r[0]);
    }
    c->r[0] = rds8(record(c) + STEP);
    switch ((int32_t)c->r[0]) {
    case 0: goto s3_step0;
    case 1: goto s3_step1;
    case 2: goto s3_step2;
    case 3: goto s3_step3;
    case 4: goto s3_step4;
    case 5: goto s3_step5;
    case 6: goto s3_step6;
    case 7: goto s3_step7;
    default: goto s2_link;
    }

    // Step 0, once the fixed actors stand idle: slots 2, 1 and 0 cued, the camera's limits opened.
s3_step0:
    GCALL(c, game::F_060624B0, 0x0609BF10u);
    if (c->r[0] != 0) goto s2_link;
    command(c, 2, 5);
    command(c, 1, 5);
    command(c, 0, 5);
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x70000000u);
    wr32(record(c) + HALF, 0);
    wr8(record(c) + STEP, 1);
    goto s2_link;

    // Step 1, likewise: three actors brought in at the right edge plus 512.0 and cued.
s3_step1:
    GCALL(c, game::F_060624B0, 0x0609BF5Au);
    if (c->r[0] != 0) goto s2_link;
    wr8(game::SPAWN + 1, 0);
    wr8(game::SPAWN + 6, 30);
    wr16(game::SPAWN + 8, 0);
    c->r[4] = 10, c->r[5] = 8, c->r[6] = rd32(EDGE_R) + 0x02000000u, c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609BF84u);
    c->r[4] = 14, c->r[5] = 13, c->r[6] = rd32(EDGE_R) + 0x02000000u, c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609BF96u);
    c->r[4] = 23, c->r[5] = 12, c->r[6] = rd32(EDGE_R) + 0x02000000u, c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609BFA8u);
    command(c, 12, 12);
    command(c, 13, 12);
    command(c, 8, 12);
    wr8(record(c) + STEP, 2);
    goto s2_link;

    // Step 2, once slot 12 answers negative: slots 2, 1 and 0 cued, the camera point at slot 8's actor.
s3_step2:
    if ((int32_t)rd32(c->r[15] + F_RESULT_12) >= 0) goto s2_link;
    command(c, 2, 5);
    command(c, 1, 5);
    c->r[0] = 5;
    c->r[3] = record(c);
    c->r[0] = 5;
s3_slot0:
    wr8(c->r[3] + COMMANDS, c->r[0]);
    wr32(c->r[15] + F_ACTOR, rd32(SLOT8));
    wr32(record(c) + TARGET_X, rd32(frame_actor(c) + act::X));
    wr8(record(c) + STEP, 3);
    goto s2_link;

    // Step 3, once the camera is there: messages 48 to 50.
s3_step3:
    if (rd32(record(c) + TARGET_X) != rd32(record(c) + CAMERA_X)) goto s2_link;
s3_messages:
    c->r[4] = 48;
    GCALL(c, game::F_06064B84, 0x0609C05Eu);
    c->r[4] = 49;
    GCALL(c, game::F_06064B84, 0x0609C064u);
    c->r[4] = 50;
    GCALL(c, game::F_06064B84, 0x0609C06Au);
    wr8(record(c) + STEP, 4);
    goto s2_link;

    // Step 4, once the queue is empty: a fourth actor, the screen bits, the cues, the counters and the
    // camera window's half-width.
s3_step4:
    GCALL(c, game::F_06064C34, 0x0609C07Cu);
    c->r[0] = sext16(c->r[0]);
    if (c->r[0] != 0) goto s2_link;
    wr8(game::SPAWN + 1, 2);
    wr8(game::SPAWN + 6, 80);
    wr16(game::SPAWN + 8, 24);
    wr8(game::SPAWN + 5, 24);
    c->r[4] = 8, c->r[5] = 7, c->r[6] = rd32(EDGE_R) + 0x01000000u, c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609C0B0u);
    command(c, 7, 4);
    wr16(k0::SCREEN_BITS, rd16(k0::SCREEN_BITS) & 0xFEFFu);
    wr16(k0::ZFX2_BLEND, rd16(k0::ZFX2_BLEND) & 0xFF00u);
    wr16(k0::ZFX2_BLEND, rd16(k0::ZFX2_BLEND) | 0x001Fu);
    command(c, 2, 18);
    command(c, 1, 18);
    command(c, 0, 18);
    command(c, 8, 14);
    command(c, 13, 13);
    wr32(record(c) + COUNTER, 0x100);
    param(c, 7, 0x100);
    wr32(record(c) + HALF_NOW, 0x00400000u);
    wr32(record(c) + HALF, 0x00A00000u);
    wr32(record(c) + FADE, 112);
    wr8(record(c) + STEP, 5);
    goto s2_link;

    // Step 5, every frame: the music faded out and paused, the screen level and the music brought down
    // with the counter; at 0 the two stage-data files opened and their reads started, B after A on the
    // next 16-byte boundary.
s3_step5:
    if (rd32(record(c) + FADE) != 0) {
        wr32(record(c) + FADE, rd32(record(c) + FADE) - 1);
        c->r[4] = shar(rd32(record(c) + FADE), 4);
        wr32(c->r[15] + F_LEVEL, c->r[4]);
        c->r[5] = c->r[4];
        GCALL(c, k0::F_060086D4, 0x0609C1A2u);
        if (rd32(record(c) + FADE) == 0) GCALL(c, k0::F_060089BA, 0x0609C1B2u);
    }
    if ((int32_t)rd32(record(c) + COUNTER) < 128) {
        wr16(k0::ZFX2_BLEND, rd16(k0::ZFX2_BLEND) & 0xFF00u);
        wr16(k0::ZFX2_BLEND, rd16(k0::ZFX2_BLEND) | (uint32_t)((int32_t)rd32(record(c) + COUNTER) / 4));
        c->r[4] = c->r[5] = shar(rd32(record(c) + COUNTER), 4);
        GCALL(c, k0::F_060086D4, 0x0609C200u);
    }
    command(c, 7, 15);
    if (count_down(c) != 0) goto s2_link;
    command(c, 7, 16);
    wr32(record(c) + LOADED_AT, st103::PICTURES);
    c->r[4] = st103::FILE_A_NAME;
    GCALL(c, k0::F_0600920C, 0x0609C23Eu);
    wr32(record(c) + HANDLE, c->r[0]);
    c->r[6] = 0;
    c->r[0] = LOADED_AT;
    c->r[3] = c->r[4] = record(c);
    c->r[0] = LOADED_AT;
    c->r[8] = LOADED_AT + 4;
s3_read:
    c->r[5] = rd32(c->r[3] + c->r[0]);
    c->r[4] = rd32(c->r[4] + HANDLE);
    GCALL(c, k0::F_06009262, 0x0609C25Au);
    wr32(record(c) + c->r[8], c->r[0]);
    wr32(record(c) + LOADED_AT + 4, (rd32(record(c) + LOADED_AT + 4) & 0xFFFFFFF0u) + 16);
    wr32(record(c) + LOADED_AT + 4, rd32(record(c) + LOADED_AT) + rd32(record(c) + LOADED_AT + 4));
    c->r[4] = rd32(game::FILE_B_NAME);
    GCALL(c, k0::F_0600920C, 0x0609C29Cu);
    wr32(record(c) + HANDLE + 4, c->r[0]);
    c->r[4] = rd32(record(c) + HANDLE + 4);
    c->r[5] = rd32(record(c) + LOADED_AT + 4);
    c->r[6] = 0;
    GCALL(c, k0::F_06009262, 0x0609C2B4u);
    wr8(record(c) + STEP, 6);
    goto s2_link;

    // Step 6, once both reads are done: the files closed, track 4, the screen bit back, file B
    // registered, kind 50's colours, the second colour set's last 512 entries from file A and the base
    // colours, and the first fixed actor brought in where it is missing.
s3_step6:
    c->r[4] = rd32(record(c) + HANDLE), c->r[5] = 0;
    GCALL(c, k0::F_060092C2, 0x0609C2FEu);
    if (c->r[0] == 0) goto s2_link;
    c->r[4] = rd32(record(c) + HANDLE + 4), c->r[5] = 0;
    GCALL(c, k0::F_060092C2, 0x0609C314u);
    if (c->r[0] == 0) goto s2_link;
    c->r[4] = rd32(record(c) + HANDLE);
    GCALL(c, k0::F_06009362, 0x0609C328u);
    c->r[4] = rd32(record(c) + HANDLE + 4);
    GCALL(c, k0::F_06009362, 0x0609C334u);
    c->r[4] = 4, c->r[5] = 15;
    GCALL(c, k0::F_06008714, 0x0609C33Cu);
    wr16(k0::SCREEN_BITS, rd16(k0::SCREEN_BITS) | 0x0100u);
    c->r[4] = rd32(record(c) + LOADED_AT + 4);
    c->r[5] = rds16(game::FILE_B_DIRS);
    c->r[6] = rds16(game::FILE_B_DIRS + 4);
    c->r[7] = rds16(game::FILE_B_DIRS + 8);
    GCALL(c, game::F_06060CFE, 0x0609C35Eu);
    c->r[4] = 50, c->r[5] = 0x300, c->r[6] = 0, c->r[7] = 0;
    GCALL(c, game::F_060620D0, 0x0609C36Au);
    wr32(c->r[15] + F_PICTURE, rd32(record(c) + LOADED_AT));
    wr32(c->r[15] + F_PICTURE, rd32(record(c) + LOADED_AT) + rd32(rd32(record(c) + LOADED_AT)));
    c->r[4] = k0::COLOURS_THIRD + 2 * 1536, c->r[5] = rd32(c->r[15] + F_PICTURE), c->r[6] = 256;
    GCALL(c, k0::F_06009908, 0x0609C38Au);
    c->r[4] = k0::COLOURS_THIRD + 2 * 1792, c->r[5] = k0::COLOURS_BASE + 2 * 1792, c->r[6] = 256;
    GCALL(c, k0::F_06009908, 0x0609C396u);
    wr32(record(c) + COUNTER, 64);
    if (rd32(k0::STORY_ACTORS + 4 * fixed_0()) != 0) {
        wr8(record(c) + STEP, 7);
        goto s2_link;
    }
    wr8(game::SPAWN + 1, 0);
    wr8(game::SPAWN + 6, 35);
    wr16(game::SPAWN + 8, 2);
    c->r[6] = rd32(record(c) + TARGET_X) + 0xFE800000u;
    c->r[7] = 0x00600000u;
    c->r[3] = game::FIXED_SLOTS;
s3_first_fixed:
    c->r[4] = 1;
    c->r[5] = rd32(c->r[3]);
    GCALL(c, game::F_060620F6, 0x0609C3D4u);
    command(c, fixed_0(), 5);
    wr32(record(c) + COUNTER, 16);
    wr8(record(c) + STEP, 7);
    goto s2_link;

    // Step 7, the counter's frames with the fixed actors idle: the camera's limits 384.0 either side of
    // the point, the kernel's byte unless the difficulty is 0, scene 8.
s3_step7:
    GCALL(c, game::F_060624B0, 0x0609C462u);
    if (c->r[0] != 0) goto s2_link;
    if (count_down(c) != 0) goto s2_link;
    wr32(LIMIT_L, rd32(record(c) + TARGET_X) + 0xFE800000u);
    wr32(LIMIT_R, rd32(record(c) + TARGET_X) + 0x01800000u);
    if (rd8(k0::DIFFICULTY) != 0) wr8(k0::STORY_MARK_E9, 1);
    wr8(EVENT, 8);
    wr8(record(c) + STEP, 8);

    // The link for scene 2: its first script step, then the scene as the image holds it; otherwise the
    // link for scene 1.
s2_link:
    c->r[3] = EVENT;
    c->r[0] = rds8(EVENT);
    c->t = c->r[0] == 2;
    if (!c->t) goto s1_link;
    c->r[4] = 0;
    c->r[5] = record(c);
    c->r[6] = 0;
    GCALL(c, st103::F_0609CD60, 0x0609C4C2u);
    goto s2;

    // Scene 2: the other eleven script steps, then one of its fifteen steps through the image's table.
s2:
    wr32(c->r[15] + F_RESULT_0, c->r[0]);
    for (s = 0; s < 11; ++s) {
        script_args(c, SCENE2[s]);
        GCALL(c, st103::F_0609CD60, SCENE2[s].ret);
        c->r[1] = c->r[15] + SCENE2[s].result;
        wr32(c->r[1], c->r[0]);
    }
    c->r[0] = rds8(record(c) + STEP);
    c->r[1] = 15;
    if (c->r[0] >= c->r[1]) goto s1_link;
    c->r[1] = c->r[0] + c->r[0];
    c->r[0] = (uint32_t)(int32_t)rds16(st103::SCENE2_STEPS + c->r[1]);
    switch ((int16_t)c->r[0]) {
    case 88: goto s2_step0;
    case 252: goto s2_step1;
    case 314: goto s2_step2;
    case 574: goto s2_step3;
    case 686: goto s2_step4;
    case 766: goto s2_step5;
    case 822: goto s2_step6;
    case 858: goto s2_step7;
    case 884: goto s2_step8;
    case 934: goto s2_step9;
    case 1022: goto s2_step10;
    case 1150: goto s2_step11;
    case 1228: goto s2_step12;
    case 1258: goto s2_step13;
    case 1310: goto s2_step14;
    default: GJUMP(c, st103::SCENE2_BASE + c->r[0]);
    }

    // Step 0: the music faded with the counter (the rest in 0609C624), then once the fixed actors stand
    // idle and slot 8's actor stands, the cues and the camera's limits.
s2_step0:
    if ((int32_t)rd32(record(c) + COUNTER) > 0) {
        c->r[4] = shar(rd32(record(c) + COUNTER), 4);
        wr32(c->r[15] + F_LEVEL, c->r[4]);
        c->r[5] = c->r[4];
        GCALL(c, k0::F_060086D4, 0x0609C61Au);
        c->r[2] = rd32(record(c) + COUNTER) - 1;
        c->t = c->r[2] == 0;
        c->r[3] = record(c);
        GJUMP(c, st103::F_0609C624);
    }
    return st103_scene_two_scan(c);

    // Step 1, once slot 8 reads 1: message 41.
s2_step1:
    if (rd32(c->r[15] + F_RESULT_8) != 1) goto s1_link;
    c->r[4] = 41;
    GCALL(c, game::F_06064B84, 0x0609C6ACu);
    n = 2;
    goto s2_next;

    // Step 2, once the queue is empty: five actors brought in (three with their display tasks), track 7,
    // the cues, the camera target kept and moved left, 96 frames.
s2_step2:
    GCALL(c, game::F_06064C34, 0x0609C6DEu);
    if (sext16(c->r[0]) != 0) goto s1_link;
    wr8(game::SPAWN + 1, 0);
    wr8(game::SPAWN + 6, 30);
    wr16(game::SPAWN + 8, 0);
    c->r[4] = 14, c->r[5] = 13, c->r[6] = rd32(EDGE_R) + 0x02000000u, c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609C70Au);
    wr16(game::SPAWN + 8, 0x1000);
    c->r[4] = 23, c->r[5] = 12, c->r[6] = rd32(EDGE_R) + 0x02000000u, c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609C722u);
    wr32(c->r[15] + F_ACTOR, c->r[0]);
    c->r[4] = c->r[0];
    GCALL(c, game::F_06061B94, 0x0609C72Eu);
    c->r[4] = 23, c->r[5] = 11, c->r[6] = rd32(EDGE_R) + 0x02000000u, c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609C740u);
    wr32(c->r[15] + F_ACTOR, c->r[0]);
    c->r[4] = c->r[0];
    GCALL(c, game::F_06061B94, 0x0609C74Cu);
    c->r[4] = 23, c->r[5] = 10, c->r[6] = rd32(EDGE_R) + 0x02000000u, c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609C75Eu);
    wr32(c->r[15] + F_ACTOR, c->r[0]);
    c->r[4] = c->r[0];
    GCALL(c, game::F_06061B94, 0x0609C76Au);
    c->r[4] = 23, c->r[5] = 9, c->r[6] = rd32(EDGE_R) + 0x02000000u, c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609C77Cu);
    wr32(c->r[15] + F_ACTOR, c->r[0]);
    c->r[4] = 7, c->r[5] = 15;
    GCALL(c, k0::F_06008714, 0x0609C78Au);
    command(c, 13, 6);
    command(c, 10, 7);
    command(c, 11, 7);
    command(c, 12, 7);
    wr32(record(c) + KEPT_TARGET, rd32(record(c) + TARGET_X));
    wr32(record(c) + TARGET_X, rd32(record(c) + TARGET_X) - 0x00800000u);
    wr32(record(c) + COUNTER, 96);
    n = 3;
    goto s2_next;

    // Step 3, after the 96 frames: slots 2, 1 and 0 cued, 64 frames.
s2_step3:
    if (count_down(c) != 0) goto s1_link;
    command(c, 2, 19);
    command(c, 1, 19);
    command(c, 0, 19);
    wr32(record(c) + COUNTER, 64);
    n = 4;
    goto s2_next;

    // Step 4, after the 64 frames with slot 13 at 1: slot 8's word and the camera target at slot 13's
    // actor, the target 96.0 left of it.
s2_step4:
    if (count_down(c) != 0) goto s1_link;
    if (rd32(c->r[15] + 88) != 1) goto s1_link;
    wr32(c->r[15] + F_ACTOR, rd32(k0::STORY_ACTORS + 4 * 13));
    param(c, 8, rd32(frame_actor(c) + act::X));
    wr32(record(c) + TARGET_X, rd32(frame_actor(c) + act::X) + 0xFFA00000u);
    n = 5;
    goto s2_next;

    // Step 5, once the camera is there: slot 8 cued, messages 42 to 44.
s2_step5:
    if (rd32(record(c) + TARGET_X) != rd32(record(c) + CAMERA_X)) goto s1_link;
    command(c, 8, 2);
    c->r[4] = 42;
    GCALL(c, game::F_06064B84, 0x0609C8C0u);
    c->r[4] = 43;
    GCALL(c, game::F_06064B84, 0x0609C8C6u);
    c->r[4] = 44;
    GCALL(c, game::F_06064B84, 0x0609C8CCu);
    n = 6;
    goto s2_next;

    // Step 6, once the queue is empty: slot 9 cued.
s2_step6:
    GCALL(c, game::F_06064C34, 0x0609C8DAu);
    if (sext16(c->r[0]) != 0) goto s1_link;
    command(c, 9, 7);
    n = 7;
    goto s2_next;

    // Step 7, once slot 9 reads 8: message 45.
s2_step7:
    if (rd32(c->r[15] + 72) != 8) goto s1_link;
    c->r[4] = 45;
    GCALL(c, game::F_06064B84, 0x0609C90Au);
    n = 8;
    goto s2_next;

    // Step 8: slot 9's word 4 every frame; once the queue is empty slot 8 cued, message 46.
s2_step8:
    param(c, 9, 4);
    GCALL(c, game::F_06064C34, 0x0609C922u);
    if (sext16(c->r[0]) != 0) goto s1_link;
    command(c, 8, 19);
    c->r[4] = 46;
    GCALL(c, game::F_06064B84, 0x0609C93Cu);
    n = 9;
    goto s2_next;

    // Step 9, once the queue is empty: slots 13 and 8 given their words and cued.
s2_step9:
    GCALL(c, game::F_06064C34, 0x0609C94Au);
    if (sext16(c->r[0]) != 0) goto s1_link;
    param(c, 13, 32);
    command(c, 13, 10);
    param(c, 8, 16);
    command(c, 8, 9);
    n = 10;
    goto s2_next;

    // Step 10, once slot 9 answers negative: the camera target back, six slots cued, the target as the
    // words of slots 8 and 10; the rest in 0609C9FE.
s2_step10:
    if ((int32_t)rd32(c->r[15] + 72) >= 0) goto s1_link;
    wr32(record(c) + TARGET_X, rd32(record(c) + KEPT_TARGET));
    command(c, 10, 3);
    command(c, 11, 3);
    command(c, 12, 3);
    command(c, 2, 3);
    command(c, 1, 3);
    command(c, 0, 3);
    c->r[8] = rd32(record(c) + TARGET_X);
    param(c, 8, c->r[8]);
    param(c, 10, c->r[8]);
    c->r[2] = c->r[3] = record(c);
    GJUMP(c, st103::F_0609C9FE);

    // Step 11, once the camera is there: slots 10 to 12 cued, message 47, slot 13's word and cue.
s2_step11:
    if (rd32(record(c) + TARGET_X) != rd32(record(c) + CAMERA_X)) goto s1_link;
    command(c, 10, 2);
    command(c, 11, 2);
    command(c, 12, 2);
    c->r[4] = 47;
    GCALL(c, game::F_06064B84, 0x0609CA4Eu);
    param(c, 13, 4);
    command(c, 13, 54);
    n = 12;
    goto s2_next;

    // Step 12, once the queue is empty: slot 8 cued.
s2_step12:
    GCALL(c, game::F_06064C34, 0x0609CA70u);
    if (sext16(c->r[0]) != 0) goto s1_link;
    command(c, 8, 11);
    n = 13;
    goto s2_next;

    // Step 13, once slot 8 answers negative: the camera target 96.0 further left.
s2_step13:
    if ((int32_t)rd32(c->r[15] + F_RESULT_8) >= 0) goto s1_link;
    wr32(record(c) + TARGET_X, rd32(record(c) + TARGET_X) - 0x00600000u);
    n = 14;
    goto s2_next;

    // Step 14, once the camera is there: the limits 384.0 either side (kept from 128.0 on), the scene
    // over, the listed actors marked.
s2_step14:
    if (rd32(record(c) + TARGET_X) != rd32(record(c) + CAMERA_X)) goto s1_link;
    wr32(LIMIT_L, rd32(record(c) + TARGET_X) + 0xFE800000u);
    wr32(LIMIT_R, rd32(record(c) + TARGET_X) + 0x01800000u);
    if ((int32_t)rd32(LIMIT_L) < 0x00800000) {
        wr32(LIMIT_L, 0x00800000u);
        wr32(LIMIT_R, 0x03800000u);
    }
    wr8(EVENT, 0);
    c->r[4] = record(c);
    GCALL(c, game::F_060625CC, 0x0609CB0Cu);
    n = 15;

s2_next:
    c->r[2] = record(c);
    c->r[0] = n;
    wr8(c->r[2] + STEP, c->r[0]);
s1_link:
    return st103_scene_one_link(c);
}
