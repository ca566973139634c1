// The scene routine's block of the later scenes from its start (0609AEA0): the scene-13 script (the
// music faded and track 6, the party and actor 8 commanded, messages 26 and 27, the colour offset raised
// in two ramps, the colour table filled, the end byte) and the scene-14 script's first steps (the music
// faded, the commands, the data file read while actor 8 carries out its command, track 9), each after
// its command list; then the tests of the scenes after them.
//
// Frame (the scene routine's): R10, R9, R8 and PR pushed, then 156 bytes: +152 the scene record, +148
// actor 8, +120 down to +76 this frame's command-list results, +96 the colour fill's index, +68 the
// music level.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The rest of the block, from the scene-15 test on (guest/st112/s_event_scenes.cpp).
void st112_scene_from_m15_test(sh2_ctx *c);

namespace {

constexpr uint32_t W_RECORD = 152, W_ACTOR8 = 148, W_FILL = 96, W_LEVEL = 68;
constexpr uint32_t STEP = 11, CMD = 12, TIMER = 52, TARGET_X = 56, HALF_TARGET = 76, HANDLE = 176,
                   LOAD_AT = 208;  // scene record
constexpr uint32_t ACTOR8 = k0::STORY_ACTORS + 4 * 8;
constexpr uint32_t C1 = game::FIXED_SLOTS;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t OFFSET_ENABLE = 0x06028918u;  // the shadow of the colour-offset enable bits
constexpr uint32_t OFFSET_NOW = 0x0601DE34u, OFFSET_TARGET = 0x0601DE3Au, OFFSET_BASE = 0x0601DE40u;
constexpr uint32_t COLOURS = 0x06028C3Cu;         // the working colour table, 2048 entries
constexpr uint32_t MARK_DA = 0x0601D7DAu;         // set at scene 13's end above difficulty 0
constexpr uint32_t FILE_NAME = 0x06092B10u;       // GAME.BIN's u32: the data file's name
constexpr uint32_t FILE_AT = 0x002CD000u;         // where it is loaded
constexpr uint32_t KIND19_SLOTS = 0x06094438u;    // GAME.BIN's s16 at +0, +4, +8: kind 19's resource slots
constexpr uint32_t SCENE14_LOADED = 0x0609B526u;  // scene 14 step 2 past the read: the file registered
constexpr uint32_t SCENE14_STEP3 = 0x0609B604u, SCENE14_STEP5 = 0x0609B6A8u, SCENE14_STEP6 = 0x0609B704u;

// A command-list call: the slot (or the variable holding it), the role, the local kept, the return point.
struct list_call {
    uint32_t slot, var, role, keep;
};
constexpr list_call LIST[] = {
    {0, 0, 0, 120},       {0, C1, 1, 116}, {0, C1 + 4, 2, 112}, {0, C1 + 8, 3, 108}, {0, C1 + 12, 4, 104},
    {0, C1 + 16, 5, 100}, {8, 0, 255, 92}, {12, 0, 255, 84},    {11, 0, 255, 80},    {10, 0, 255, 76},
};
constexpr unsigned LIST13 = 7, LIST14 = 10;

uint32_t record(const sh2_ctx *c) {
    return rd32(c->r[15] + W_RECORD);
}
// The party's commands n: slots 2 and 1, party actor C1, and slot 0 where asked.
void party(const sh2_ctx *c, uint32_t n, bool slot0) {
    const uint32_t r = record(c);
    wr8(r + CMD + 2, n);
    wr8(r + CMD + 1, n);
    wr8(r + CMD + rd32(C1), n);
    if (slot0) wr8(r + CMD + 0, n);
}

enum entry_point : uint32_t {
    E_START = 0x0609AEA0u,
    E_S13_LEVEL = 0x0609AFD8u,
    E_S13_PLACED = 0x0609B03Eu,
    E_S13_STEP3 = 0x0609B0E4u,
    E_S13_RAMP = 0x0609B138u,
    E_S14_LOAD_AT = 0x0609B480u,
    E_S14_OPEN = 0x0609B48Eu,
    E_S14_POLL = 0x0609B4F2u,
};

}  // namespace

// 0609AEA0: the block's start: the scene-13 test.
// 0609AFD8: scene 13 step 0 at the music level's last shift: R3 = the timer >> 3, R2 = the level
// service, R0 = 68 (the level's local).
// 0609B03E: scene 13 step 0's end: R0 = 0 stored at R1 (the target width), R2 = C1's variable.
// 0609B0E4: scene 13 step 3.
// 0609B138: scene 13 step 4 from the first ramp's start, R5 = its 60 frames.
// 0609B480: scene 14 step 1 at the load address: R2 = the record, R4 = the file name's variable, R8 =
// the handle's offset.
// 0609B48E: scene 14 step 1 at the open: R3 = the open service, R4 = the name's variable, R8 = the
// handle's address.
// 0609B4F2: scene 14 step 2: R0 = 152 (the record's local), R3 = the poll service, R5 = 0.
SH2_INNER(st112_late_scenes, 0x0609AEA0u, 0x0609AFD8u, 0x0609B03Eu, 0x0609B0E4u, 0x0609B138u, 0x0609B480u,
          0x0609B48Eu, 0x0609B4F2u)
void st112_late_scenes(sh2_ctx *c, uint32_t e) {
    unsigned n = 0;
    switch (e) {
    case E_START: break;
    case E_S13_LEVEL: goto s13_level;
    case E_S13_PLACED: goto s13_placed;
    case E_S13_STEP3: goto s13_step3;
    case E_S13_RAMP: goto s13_ramp;
    case E_S14_LOAD_AT: goto s14_load_at;
    case E_S14_OPEN: goto s14_open;
    case E_S14_POLL: goto s14_poll;
    }

    // Scene 13.
    if ((int32_t)rds8(k0::STORY_EVENT) != 13) goto scene14;
    for (n = 0; n < LIST13; ++n) {
        c->r[4] = LIST[n].var ? rd32(LIST[n].var) : LIST[n].slot;
        c->r[5] = record(c);
        c->r[6] = LIST[n].role;
        GCALL(c, st112::F_0609CA50, 0x0609AEB0u + 8 * n);
        wr32(c->r[15] + LIST[n].keep, c->r[0]);
    }
    switch ((int32_t)rds8(record(c) + STEP)) {
    case 0: goto s13_step0;
    case 1: goto s13_step1;
    case 2: goto s13_step2;
    case 3: goto s13_step3;
    case 4: goto s13_step4;
    case 5: goto s13_step5;
    case 6: goto s13_step6;
    default: goto scene14;
    }

    // Step 0: the music faded out and paused, then once nothing keeps the party busy: track 6, actor 8
    // framed with the camera's limits opened, the party's commands 7.
s13_step0:
    if ((int32_t)rd32(record(c) + TIMER) <= 0) goto s13_busy;
    c->r[3] = shar(rd32(record(c) + TIMER), 3);
    c->r[2] = k0::F_060086D4;
    c->r[0] = W_LEVEL;
s13_level:
    c->r[3] = shar(c->r[3], 1);
    wr32(c->r[15] + c->r[0], c->r[3]);
    c->r[4] = c->r[5] = c->r[3];
    GCALL(c, c->r[2], 0x0609AFE2u);
    wr32(record(c) + TIMER, rd32(record(c) + TIMER) - 1);
    if (rd32(record(c) + TIMER) != 0) goto scene14;
    GCALL(c, k0::F_060089BA, 0x0609AFF4u);
s13_busy:
    GCALL(c, game::F_060624B0, 0x0609B004u);
    if (c->r[0] != 0) goto scene14;
    GCALL_ARGS(c, k0::F_06008714, 0x0609B012u, 6u, 15u);
    wr32(c->r[15] + W_ACTOR8, rd32(ACTOR8));
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x70000000u);
    wr32(record(c) + TARGET_X, rd32(rd32(c->r[15] + W_ACTOR8) + act::X));
    c->r[0] = 0;
    c->r[1] = record(c) + HALF_TARGET;
    c->r[2] = C1;
s13_placed:
    wr32(c->r[1], c->r[0]);
    wr8(record(c) + CMD + 2, 7);
    wr8(record(c) + CMD + 1, 7);
    wr8(record(c) + CMD + rd32(c->r[2]), 7);
    wr8(record(c) + CMD + 0, 7);
    wr8(record(c) + STEP, 1);
    goto scene14;

    // Step 1: nothing keeps the party busy: message 26.
s13_step1:
    GCALL(c, game::F_060624B0, 0x0609B05Cu);
    if (c->r[0] != 0) goto scene14;
    c->r[4] = 26;
    GCALL(c, game::F_06064B84, 0x0609B068u);
    wr8(record(c) + STEP, 2);
    goto scene14;

    // Step 2: the queue empty: actor 8's command 54, 128 frames.
s13_step2:
    GCALL(c, game::F_06064C34, 0x0609B080u);
    if ((c->r[0] & 0xFFFFu) != 0) goto scene14;
    wr8(record(c) + CMD + 8, 54);
    wr32(record(c) + TIMER, 128);
    wr8(record(c) + STEP, 3);
    goto scene14;

    // Step 3: once actor 8 is gone, 128 frames, then message 27.
s13_step3:
    if ((int32_t)rd32(c->r[15] + 92) >= 0) goto scene14;
    wr32(record(c) + TIMER, rd32(record(c) + TIMER) - 1);
    if (rd32(record(c) + TIMER) != 0) goto scene14;
    c->r[4] = 27;
    GCALL(c, game::F_06064B84, 0x0609B100u);
    wr8(record(c) + STEP, 4);
    goto scene14;

    // Step 4: the queue empty: the colour offset toward the base plus 110, 110, 130 over 60 frames, the
    // tint ramp at once to the base, the story flag.
s13_step4:
    GCALL(c, game::F_06064C34, 0x0609B110u);
    if ((c->r[0] & 0xFFFFu) != 0) goto scene14;
    wr16(OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x0609B130u, 110u, 110u, 130u);
    c->r[5] = 60;
s13_ramp:
    c->r[6] = OFFSET_NOW;
    c->r[7] = OFFSET_TARGET;
    GCALL(c, game::F_06063796, 0x0609B144u);
    GCALL_ARGS(c, game::F_060635E0, 0x0609B154u, 0u, OFFSET_BASE, OFFSET_BASE);
    c->r[4] = 0x00030000u;
    GCALL(c, game::F_06062452, 0x0609B160u);
    wr8(record(c) + STEP, 5);
    goto scene14;

    // Step 5: the ramp over: toward the base plus 240, 240, 255 over 15 frames.
s13_step5:
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto scene14;
    GCALL_ARGS(c, game::F_06063760, 0x0609B180u, 240u, 240u, 255u);
    GCALL_ARGS(c, game::F_06063796, 0x0609B190u, 0u, 15u, OFFSET_NOW, OFFSET_TARGET);
    wr8(record(c) + STEP, 6);
    goto scene14;

    // Step 6: the ramp over: the party's commands 19, the colour table filled with one colour, the end.
s13_step6:
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto scene14;
    party(c, 19, false);
    for (wr32(c->r[15] + W_FILL, 0); (int32_t)rd32(c->r[15] + W_FILL) < 2048;
         wr32(c->r[15] + W_FILL, rd32(c->r[15] + W_FILL) + 4))
        for (uint32_t k = 0; k < 4; ++k) wr16(COLOURS + 2 * (rd32(c->r[15] + W_FILL) + k), 0x5210);
    if (rd8(k0::DIFFICULTY) != 0) wr8(MARK_DA, 1);
    wr8(k0::STORY_END, 0xFE);
    wr8(record(c) + STEP, 7);

    // Scene 14.
scene14:
    if ((int32_t)rds8(k0::STORY_EVENT) != 14) goto later;
    for (n = 0; n < LIST14; ++n) {
        c->r[4] = LIST[n].var ? rd32(LIST[n].var) : LIST[n].slot;
        c->r[5] = record(c);
        c->r[6] = LIST[n].role;
        GCALL(c, st112::F_0609CA50, 0x0609B1F0u + 8 * n);
        wr32(c->r[15] + LIST[n].keep, c->r[0]);
    }
    switch ((int32_t)rds8(record(c) + STEP)) {
    case 0: goto s14_step0;
    case 1: goto s14_step1;
    case 2: goto s14_step2;
    case 3: goto s14_step3;
    case 4: goto s14_step4;
    case 5: goto s14_step5;
    case 6: goto s14_step6;
    default: goto later;
    }

    // Step 0: as scene 13's without the music started.
s14_step0:
    if ((int32_t)rd32(record(c) + TIMER) > 0) {
        c->r[3] = shar(rd32(record(c) + TIMER), 4);
        wr32(c->r[15] + W_LEVEL, c->r[3]);
        c->r[4] = c->r[5] = c->r[3];
        GCALL(c, k0::F_060086D4, 0x0609B260u);
        wr32(record(c) + TIMER, rd32(record(c) + TIMER) - 1);
        if (rd32(record(c) + TIMER) != 0) goto later;
        GCALL(c, k0::F_060089BA, 0x0609B270u);
    }
    GCALL(c, game::F_060624B0, 0x0609B280u);
    if (c->r[0] != 0) goto later;
    wr32(c->r[15] + W_ACTOR8, rd32(ACTOR8));
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x70000000u);
    wr32(record(c) + TARGET_X, rd32(rd32(c->r[15] + W_ACTOR8) + act::X));
    wr32(record(c) + HALF_TARGET, 0);
    party(c, 7, true);
    wr8(record(c) + STEP, 1);
    goto later;

    // Step 1: nothing keeps the party busy: actor 8's command 54, the data file's read started.
s14_step1:
    GCALL(c, game::F_060624B0, 0x0609B470u);
    if (c->r[0] != 0) goto later;
    wr8(record(c) + CMD + 8, 54);
    c->r[2] = record(c);
    c->r[4] = FILE_NAME;
    c->r[8] = HANDLE;
s14_load_at:
    wr32(c->r[2] + LOAD_AT, FILE_AT);
    c->r[3] = k0::F_0600920C;
    c->r[8] += c->r[2];
s14_open:
    c->r[4] = rd32(c->r[4]);
    GCALL(c, c->r[3], 0x0609B496u);
    wr32(c->r[8], c->r[0]);
    GCALL_ARGS(c, k0::F_06009262, 0x0609B4A8u, rd32(record(c) + HANDLE), rd32(record(c) + LOAD_AT), 0u);
    wr8(record(c) + STEP, 2);
    goto later;

    // Step 2: the read done: the file closed, track 9, then the file registered with kind 19's slots.
s14_step2:
    c->r[0] = W_RECORD;
    c->r[3] = k0::F_060092C2;
    c->r[5] = 0;
s14_poll:
    c->r[4] = rd32(rd32(c->r[15] + c->r[0]) + HANDLE);
    GCALL(c, c->r[3], 0x0609B4FAu);
    if (c->r[0] == 0) goto later;
    c->r[4] = rd32(record(c) + HANDLE);
    GCALL(c, k0::F_06009362, 0x0609B506u);
    GCALL_ARGS(c, k0::F_06008714, 0x0609B514u, 9u, 15u);
    c->r[4] = record(c);
    c->r[5] = rds16(KIND19_SLOTS);
    c->r[6] = rds16(KIND19_SLOTS + 4);
    c->r[7] = rds16(KIND19_SLOTS + 8);
    GJUMP(c, SCENE14_LOADED);

    // Step 3: once actor 8 is gone, slots 10 and 11 given command 7; the rest in the formation step.
s14_step3:
    if ((int32_t)rd32(c->r[15] + 92) >= 0) goto later;
    c->r[3] = record(c);
    c->r[0] = 7;
    wr8(c->r[3] + CMD + 10, c->r[0]);
    wr8(c->r[3] + CMD + 11, c->r[0]);
    c->r[2] = c->r[3] + 24;
    GJUMP(c, SCENE14_STEP3);

    // Step 4: the frames on which slot 11 is done count 52 down, then message 30.
s14_step4:
    if (rd32(c->r[15] + 80) != 1) goto later;
    wr32(record(c) + TIMER, rd32(record(c) + TIMER) - 1);
    if (rd32(record(c) + TIMER) != 0) goto later;
    c->r[4] = 30;
    GCALL(c, game::F_06064B84, 0x0609B4E8u);
    wr8(record(c) + STEP, 5);
    goto later;

    // Step 5: the queue empty: the exits.
s14_step5:
    GCALL(c, game::F_06064C34, 0x0609B4EEu);
    if ((c->r[0] & 0xFFFFu) != 0) goto later;
    c->r[2] = record(c);
    c->r[3] = 1;
    c->r[8] = 22;
    GJUMP(c, SCENE14_STEP5);

    // Step 6: the timer.
s14_step6:
    c->r[2] = record(c);
    c->r[3] = rd32(c->r[2] + TIMER) - 1;
    GJUMP(c, SCENE14_STEP6);

later:
    st112_scene_from_m15_test(c);
}
