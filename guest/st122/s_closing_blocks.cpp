// The closing blocks of the scene director, run in every frame after event block 8 and before the opening
// block's test: the blocks of the event modes 13 to 17, each run only in its mode. Each steps the roles'
// slots and slot 8 (block 14 also the slots 12, 11 and 10), keeps their results in the frame, then runs its
// scene step (record byte +11): a step waits or does its work and stores the next step, and the chain
// goes on with the next block's test in the same frame either way.
//   13: the music faded and track 6, the roles around the slot-8 actor, messages 26 and 27, slot 8's
//       leave, the two brightening ramps, the working colours filled, result 0xFE.
//   14: the music faded, the roles around slot 8, slot 8's leave while a file streams in, track 9, the
//       file registered, two colour sets, three actors of kind 19 spawned past the right edge and driven
//       off, message 30, result 0xFF.
//   15: the roles around slot 8, message 33 with the camera on its target, slot 8's leave, result 0xFF.
//   16: slot 8's burst held for 96 frames, then released; 64 frames after it ends, result 0xFF.
//   17: slot 8's burst and object, the music faded, message 39, the ramps, the colours filled, 0xFE.
// The chain ends with R0 = the event mode, T = (mode 1) at the opening block's test.
//
// Frame (the director's): +152 the scene record, +148 the slot-8 actor, +120 down to +100 the roles' step
// results, +96 the colour fill's counter, +92 slot 8's result, +84, +80, +76 those of the slots 12, 11
// and 10, +68 the fade's CD-DA level, +62 (s16) the colour cursor.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/scene_frame.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace st122_scene;

constexpr uint32_t W_ACTOR = 148, W_FILL = 96, W_SLOT8 = 92, W_SLOT11 = 80, W_LEVEL = 68, W_CURSOR = 62;
// The scene record's fields.
constexpr uint32_t TARGET = 56, CENTRE = 68, HALF_TARGET = 76, HANDLE = 176, LOAD_AT = 208;
constexpr uint32_t ROLE1 = game::FIXED_SLOTS;  // u32 x 5: the slots of roles 1 to 5
constexpr uint32_t SLOT8 = k0::STORY_ACTORS + 4 * 8;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t MARK_DA = 0x0601D7DAu;   // kernel u8: a closing scene seen above difficulty 0
constexpr uint32_t FLAG_BIT = 0x00030000u;  // word 3, bit 0 of the story flags
constexpr uint32_t RAMP_LEFT = 12;          // u16 of the display-effect task: frames left in its ramp
constexpr uint32_t FILL = 0x5210u;          // the colour the working table is filled with
constexpr uint32_t N_COLOURS = 2048;
// Block 14's file: its name (GAME.BIN's u32), where it is loaded, its directory entries (GAME.BIN's s16
// x 3, 4 apart), the directory entries 38 and 39 whose word 3 is a colour set.
constexpr uint32_t FILE_NAME = 0x06092B10u, FILE_AT = 0x002CD000u, FILE_ENTRIES = 0x06094438u;
constexpr uint32_t SET_1 = game::RES_DIR + 16 * 38 + 12, SET_2_ENTRY = game::RES_DIR + 16 * 39;
constexpr uint32_t SPAWN_FLAGS = game::SPAWN + 1, SPAWN_LEVEL = game::SPAWN + 6,
                   SPAWN_SUBTASK = game::SPAWN + 8;
constexpr uint32_t KIND_19 = 19, PAST_EDGE = 0x01800000u;  // 384.0 past the right edge

enum block_entry : uint32_t {
    E_13 = 0x0609AE40u,
    E_13_PLACES = 0x0609AFD8u,
    E_13_SECOND_RAMP = 0x0609B0E4u,
    E_13_FILL = 0x0609B138u,
    E_14_READ = 0x0609B48Eu,
    E_14_REGISTER = 0x0609B4C0u,
    E_14_SECOND_SET = 0x0609B4F2u,
    E_14_SPAWNS = 0x0609B526u,
    E_14_THIRD = 0x0609B552u,
    E_14_QUEUE = 0x0609B63Au,
    E_14_RESULT = 0x0609B6A8u,
    E_15_ROLE2 = 0x0609B704u,
    E_15_SLOT8 = 0x0609B744u,
    E_15_FRAME = 0x0609B7B2u,
    E_15_PLACES = 0x0609B7E2u,
    E_15_IDLE = 0x0609B80Eu,
    E_15_RECORD = 0x0609B854u,
    E_15_STEP3 = 0x0609B858u,
    E_15_LEAVE = 0x0609B884u,
    E_15_RESULT = 0x0609B898u,
    E_16 = 0x0609B8B6u,
    E_16_ROLE0 = 0x0609B8CAu,
    E_16_ROLE2 = 0x0609B8E8u,
    E_16_ROLE3 = 0x0609B8FEu,
    E_16_ROLE5 = 0x0609B91Au,
    E_16_SLOT8 = 0x0609B92Au,
    E_16_HOLD = 0x0609B94Cu,
    E_16_RELEASED = 0x0609B998u,
    E_16_RESULT = 0x0609B9DCu,
    E_17_ROLE1 = 0x0609BA12u,
    E_17_LATER = 0x0609BA80u,
    E_17_RELEASE = 0x0609BADCu,
    E_17_FADE = 0x0609BB1Cu,
    E_17_WAIT = 0x0609BB5Au,
    E_17_RAMPS = 0x0609BB8Au,
    E_17_STORE = 0x0609BBBAu,
    E_17_STEP5 = 0x0609BBE6u,
    E_17_FILL = 0x0609BC5Cu,
    E_17_FILL_REST = 0x0609BC8Eu,
};

// Return points of calls the entries do not fix: the k-th call after a point of the block.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 8 + 6 * k;
}
constexpr uint32_t B14 = 0x0609B1A0u;  // block 14's test
constexpr uint32_t B16_ROLE0_RET = 0x0609B8C8u, B17_ROLE0_RET = 0x0609BA04u, B17_ROLE1_RET = 0x0609BA14u;

// A command step of a block: the slot (a role's from its word), its role, the result word.
struct slot_step {
    uint32_t slot_word, slot, role, word;
};
constexpr slot_step ROLES[] = {
    {0, 0, 0, 120},          {ROLE1, 0, 1, 116},      {ROLE1 + 4, 0, 2, 112}, {ROLE1 + 8, 0, 3, 108},
    {ROLE1 + 12, 0, 4, 104}, {ROLE1 + 16, 0, 5, 100}, {0, 8, 255, W_SLOT8},
};
constexpr slot_step MORE_SLOTS[] = {{0, 12, 255, 84}, {0, 11, 255, W_SLOT11}, {0, 10, 255, 76}};

int32_t result(const sh2_ctx *c, uint32_t word) {
    return (int32_t)rd32(c->r[15] + word);
}
bool ramp_done() {
    return rd16(rd32(game::DISPLAY_EFFECT_PTR) + RAMP_LEFT) == 0;
}
// The slot-8 actor framed: the camera limits opened, the target centre on it, the half-width 0.
void frame_slot8(const sh2_ctx *c) {
    wr32(c->r[15] + W_ACTOR, rd32(SLOT8));
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x70000000u);
    set_field(c, TARGET, rd32(rd32(c->r[15] + W_ACTOR) + act::X));
}
// The roles 2, 1, role 1's slot and 0 sent to their marks (command 5), then `next`.
void to_marks(const sh2_ctx *c, uint32_t next) {
    set_cmd(c, 2, 5);
    set_cmd(c, 1, 5);
    set_cmd(c, rd32(ROLE1), 5);
    set_cmd(c, 0, 5);
    set_step(c, next);
}
// The working colour table filled, four entries a pass, the counter in the frame.
void fill_colours(const sh2_ctx *c) {
    wr32(c->r[15] + W_FILL, 0);
    while ((int32_t)rd32(c->r[15] + W_FILL) < (int32_t)N_COLOURS) {
        const uint32_t n = rd32(c->r[15] + W_FILL);
        for (uint32_t k = 0; k < 4; ++k) wr16(k0::COLOURS + 2 * (n + k), FILL);
        wr32(c->r[15] + W_FILL, n + 4);
    }
}

}  // namespace

#define STEP_SLOT_AT(c, s, ret)                                                                              \
    do {                                                                                                     \
        (c)->r[4] = (s).slot_word ? rd32((s).slot_word) : (s).slot;                                          \
        (c)->r[5] = record(c);                                                                               \
        (c)->r[6] = (s).role;                                                                                \
        GCALL((c), st122::F_0609C3FC, (ret));                                                                \
        wr32((c)->r[15] + (s).word, (c)->r[0]);                                                              \
    } while (0)
// The music faded while the timer is positive (level = timer >> 4, kept in the frame), paused on the
// frame the timer reaches 0; a frame that leaves it above 0 goes on to `out`.
#define FADE_OUT_LEVEL(c, ret0, ret1, out)                                                                   \
    do {                                                                                                     \
        if ((int32_t)field((c), TIMER) > 0) {                                                                \
            wr32((c)->r[15] + W_LEVEL, shar(field((c), TIMER), 4));                                          \
            GCALL_ARGS((c), k0::F_060086D4, (ret0), rd32((c)->r[15] + W_LEVEL), rd32((c)->r[15] + W_LEVEL)); \
            if (!count_down(c)) goto out;                                                                    \
            GCALL((c), k0::F_060089BA, (ret1));                                                              \
        }                                                                                                    \
    } while (0)

// 0609AE40: block 13's test (R15 = the director's frame), then the chain.
// 0609AFD8: block 13's step 0 from the half-width's store (R1 = 76, R3 = the record): the marks, step 1.
// 0609B0E4: block 13's step 4 from the second ramp (R6 = the base colour offset), the flag bit, step 5.
// 0609B138: block 13's step 6 past its ramp test: the roles finished, the colours filled, result 0xFE.
// 0609B48E: block 14's step 2 from the read's test (R0 = 152).
// 0609B4C0: step 2 from the file's registration (R5 = the entries' word, R6, R7 = the second and third).
// 0609B4F2: step 2 from the second colour set (R0 = 62, R3 = 1040, R4 = directory entry 39).
// 0609B526: step 2 from the first spawn (R3 = 384.0, R5 = 12, R7 = 0).
// 0609B552: step 2 from the third spawn (R1 = the spawn routine, R5 = 10, R6 = its X, R7 = 0).
// 0609B63A: block 14's step 5 after the queue read (R0 = the head).
// 0609B6A8: block 14's step 6 from the timer's store as it reaches 0 (R2 = the record, R3 = the timer).
// 0609B704: block 15 from role 2's result (R0); 0609B744: its slot-8 step (R0 = 152, R6 = 255).
// 0609B7B2: block 15's step 0 from the frame store (R0 = 148, R1 = 0, R3 = the slot-8 actor).
// 0609B7E2: its marks (R0 = R2 = the record, R1 = role 1's slot); 0609B80E: step 1 after the idle test.
// 0609B854: step 2's end (the record into R2); 0609B858: step 3 stored (R2 = the record).
// 0609B884: step 3 (R2 = slot 8's result); 0609B898: its result (R3 = the difficulty's address).
// 0609B8B6: block 16's test (R0 = the event mode); 0609B8CA: role 0's result (R0, R3 = role 1's word).
// 0609B8E8: role 2's step (R3 = its word, R5 = the record, R6 = 2); 0609B8FE: role 3's result (R0).
// 0609B91A: role 5's step (R3 = its word, R6 = 5); 0609B92A: slot 8's step (R6 = 255), the steps.
// 0609B94C: block 16's step 0; 0609B998: step 1's store of step 2 (R0 = 152); 0609B9DC: step 2 from
// the timer's store as it reaches 0 (R2 = the timer, R3 = the record).
// 0609BA12: block 17's role-1 step's delay slot (R0 = its result, R3 = role 1's word), the rest.
// 0609BA80: its steps 2 to 5 (R0 = the step); 0609BADC: step 1's end (R1 = the record, R3 = 1).
// 0609BB1C: step 2; 0609BB5A: its end (R2 = the record, R3 = 64); 0609BB8A: step 3's ramps (R1 = 99, R2 =
// the shadow halfword); 0609BBBA: a step stored (R0, R3 = the record); 0609BBE6: step 5 stored (R3).
// 0609BC5C, 0609BC8E: the two halves of a pass of step 5's colour fill (below).
SH2_INNER(st122_closing, 0x0609AE40u, 0x0609AFD8u, 0x0609B0E4u, 0x0609B138u, 0x0609B48Eu, 0x0609B4C0u,
          0x0609B4F2u, 0x0609B526u, 0x0609B552u, 0x0609B63Au, 0x0609B6A8u, 0x0609B704u, 0x0609B744u,
          0x0609B7B2u, 0x0609B7E2u, 0x0609B80Eu, 0x0609B854u, 0x0609B858u, 0x0609B884u, 0x0609B898u,
          0x0609B8B6u, 0x0609B8CAu, 0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au, 0x0609B92Au, 0x0609B94Cu,
          0x0609B998u, 0x0609B9DCu, 0x0609BA12u, 0x0609BA80u, 0x0609BADCu, 0x0609BB1Cu, 0x0609BB5Au,
          0x0609BB8Au, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC5Cu, 0x0609BC8Eu)
void st122_closing(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_13: break;
    case E_13_PLACES: goto b13_places;
    case E_13_SECOND_RAMP: goto b13_second_ramp;
    case E_13_FILL: goto b13_fill;
    case E_14_READ: goto b14_read;
    case E_14_REGISTER: goto b14_register;
    case E_14_SECOND_SET: goto b14_second_set;
    case E_14_SPAWNS: goto b14_spawns;
    case E_14_THIRD: goto b14_third;
    case E_14_QUEUE: goto b14_queue;
    case E_14_RESULT: goto b14_result;
    case E_15_ROLE2: goto b15_role2;
    case E_15_SLOT8: goto b15_slot8;
    case E_15_FRAME: goto b15_frame;
    case E_15_PLACES: goto b15_places;
    case E_15_IDLE: goto b15_idle;
    case E_15_RECORD: goto b15_record;
    case E_15_STEP3: goto b15_step3;
    case E_15_LEAVE: goto b15_leave;
    case E_15_RESULT: goto b15_result;
    case E_16: goto b16;
    case E_16_ROLE0: goto b16_role0;
    case E_16_ROLE2: goto b16_role2;
    case E_16_ROLE3: goto b16_role3;
    case E_16_ROLE5: goto b16_role5;
    case E_16_SLOT8: goto b16_slot8;
    case E_16_HOLD: goto b16_hold;
    case E_16_RELEASED: goto b16_released;
    case E_16_RESULT: goto b16_result;
    case E_17_ROLE1: goto b17_role1_slot;
    case E_17_LATER: goto b17_later;
    case E_17_RELEASE: goto b17_release;
    case E_17_FADE: goto b17_fade;
    case E_17_WAIT: goto b17_wait;
    case E_17_RAMPS: goto b17_ramps;
    case E_17_STORE: goto b17_store;
    case E_17_STEP5: goto b17_step5;
    case E_17_FILL: goto b17_fill;
    case E_17_FILL_REST: goto b17_fill_rest;
    default: break;
    }

    // Block 13.
    if (rds8(k0::STORY_EVENT) != 13) goto b14;
    for (uint32_t k = 0; k < 7; ++k) STEP_SLOT_AT(c, ROLES[k], at(E_13, k));
    switch (rds8(record(c) + STEP)) {
    case 0: goto b13_0;
    case 1: goto b13_1;
    case 2: goto b13_2;
    case 3: goto b13_3;
    case 4: goto b13_4;
    case 5: goto b13_5;
    case 6: goto b13_6;
    default: goto b14;
    }
b13_0:  // the music faded out and paused, then with the fixed actors idle: track 6, slot 8 framed, marks
    FADE_OUT_LEVEL(c, at(E_13, 7), at(E_13, 8), b14);
    GACTORS_IDLE_WAIT(c, at(E_13, 9), b14);
    GCALL_ARGS(c, k0::F_06008714, at(E_13, 10), 6u, 15u);
    frame_slot8(c);
    c->r[1] = HALF_TARGET;
    c->r[3] = record(c);
b13_places:
    wr32(c->r[3] + c->r[1], 0);
    to_marks(c, 1);
    goto b14;
b13_1:  // message 26 with the fixed actors idle
    GACTORS_IDLE_WAIT(c, at(E_13_PLACES, 0), b14);
    GMESSAGE(c, 26, at(E_13_PLACES, 1));
    set_step(c, 2);
    goto b14;
b13_2:  // the queue empty: slot 8 leaves (command 47)
    GQUEUE_WAIT(c, at(E_13_PLACES, 2), b14);
    set_cmd(c, 8, 47);
    set_field(c, TIMER, 128);
    set_step(c, 3);
    goto b14;
b13_3:  // the 128th frame with slot 8 empty: message 27
    if (result(c, W_SLOT8) >= 0) goto b14;
    if (!count_down(c)) goto b14;
    GMESSAGE(c, 27, at(E_13_PLACES, 3));
    set_step(c, 4);
    goto b14;
b13_4:  // the queue empty: the colour offset ramped to base + (110, 110, 130) over 60 frames
    GQUEUE_WAIT(c, at(E_13_PLACES, 4), b14);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, at(E_13_PLACES, 5), 110u, 110u, 130u);
    GCALL_ARGS(c, game::F_06063796, at(E_13_PLACES, 6), 0u, 60u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    c->r[6] = k0::COLOUR_OFFSET_BASE;
b13_second_ramp:
    c->r[4] = 0;
    c->r[5] = c->r[6];
    GCALL(c, game::F_060635E0, at(E_13_SECOND_RAMP, 0));
    GCALL_ARGS(c, game::F_06062452, at(E_13_SECOND_RAMP, 1), FLAG_BIT);
    set_step(c, 5);
    goto b14;
b13_5:  // the first ramp run out: on to base + (240, 240, 255) over 15 frames
    if (!ramp_done()) goto b14;
    GCALL_ARGS(c, game::F_06063760, at(E_13_SECOND_RAMP, 2), 240u, 240u, 255u);
    GCALL_ARGS(c, game::F_06063796, at(E_13_SECOND_RAMP, 3), 0u, 15u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    set_step(c, 6);
    goto b14;
b13_6:  // the second ramp run out: the roles finished (slot 0 keeps its command), the colours, 0xFE
    if (!ramp_done()) goto b14;
b13_fill:
    set_cmd(c, 2, 12);
    set_cmd(c, 1, 12);
    set_cmd(c, rd32(ROLE1), 12);
    fill_colours(c);
    if (rd8(k0::DIFFICULTY) != 0) wr8(MARK_DA, 1);
    wr8(k0::STORY_END, 0xFE);
    set_step(c, 7);

    // Block 14.
b14:
    if (rds8(k0::STORY_EVENT) != 14) goto b15;
    for (uint32_t k = 0; k < 7; ++k) STEP_SLOT_AT(c, ROLES[k], at(B14, k));
    for (uint32_t k = 0; k < 3; ++k) STEP_SLOT_AT(c, MORE_SLOTS[k], at(B14, 7 + k));
    switch (rds8(record(c) + STEP)) {
    case 0: goto b14_0;
    case 1: goto b14_1;
    case 2: goto b14_2;
    case 3: goto b14_3;
    case 4: goto b14_4;
    case 5: goto b14_5;
    case 6: goto b14_6;
    default: goto b15;
    }
b14_0:  // the music faded out and paused, then with the fixed actors idle: slot 8 framed, the marks
    FADE_OUT_LEVEL(c, at(B14, 10), at(B14, 11), b15);
    GACTORS_IDLE_WAIT(c, at(B14, 12), b15);
    frame_slot8(c);
    set_field(c, HALF_TARGET, 0);
    to_marks(c, 1);
    goto b15;
b14_1:  // the fixed actors idle: slot 8 leaves (command 47) while the file streams in
    GACTORS_IDLE_WAIT(c, at(B14, 13), b15);
    set_cmd(c, 8, 47);
    set_field(c, LOAD_AT, FILE_AT);
    GCALL_ARGS(c, k0::F_0600920C, at(B14, 14), rd32(FILE_NAME));
    set_field(c, HANDLE, c->r[0]);
    GCALL_ARGS(c, k0::F_06009262, at(B14, 15), field(c, HANDLE), field(c, LOAD_AT), 0u);
    set_step(c, 2);
    goto b15;
b14_2:  // the file in: closed, track 9, registered, two colour sets, three actors of kind 19
    c->r[0] = W_RECORD;
b14_read:
    c->r[4] = rd32(rd32(c->r[15] + c->r[0]) + HANDLE);
    c->r[5] = 0;
    GCALL(c, k0::F_060092C2, at(E_14_READ, 0));
    if (c->r[0] == 0) goto b15;
    GCALL_ARGS(c, k0::F_06009362, at(E_14_READ, 1), field(c, HANDLE));
    GCALL_ARGS(c, k0::F_06008714, at(E_14_READ, 2), 9u, 15u);
    c->r[5] = FILE_ENTRIES;
    c->r[6] = rds16(FILE_ENTRIES + 4);
    c->r[7] = rds16(FILE_ENTRIES + 8);
b14_register:
    c->r[4] = field(c, LOAD_AT);
    c->r[5] = rds16(c->r[5]);
    GCALL(c, game::F_06060CFE, at(E_14_REGISTER, 0));
    wr16(c->r[15] + W_CURSOR, 544);
    wr16(c->r[15] + W_CURSOR, rds16(c->r[15] + W_CURSOR) + 64u);
    GCALL_ARGS(c, game::F_06063B00, at(E_14_REGISTER, 1), rd32(SET_1), rds16(c->r[15] + W_CURSOR) + 1024u,
               15u);
    c->r[0] = W_CURSOR;
    c->r[3] = 1040;
    c->r[4] = SET_2_ENTRY;
b14_second_set:
    c->r[4] = rd32(c->r[4] + 12);
    c->r[5] = rds16(c->r[15] + c->r[0]) + c->r[3];
    c->r[6] = 15;
    GCALL(c, game::F_06063B00, at(E_14_SECOND_SET, 0));
    GCALL_ARGS(c, game::F_060620D0, at(E_14_SECOND_SET, 1), KIND_19, rds16(c->r[15] + W_CURSOR),
               rds16(c->r[15] + W_CURSOR) + 16u, 0u);
    wr8(SPAWN_FLAGS, 0);
    wr8(SPAWN_LEVEL, 20);
    wr16(SPAWN_SUBTASK, 0);
    c->r[3] = PAST_EDGE;
    c->r[5] = 12;
    c->r[7] = 0;
b14_spawns:
    c->r[4] = KIND_19;
    c->r[6] = rd32(EDGE_R) + c->r[3];
    GCALL(c, game::F_060620F6, at(E_14_SPAWNS, 0));
    GCALL_ARGS(c, game::F_060620F6, at(E_14_SPAWNS, 1), KIND_19, 11u, rd32(EDGE_R) + PAST_EDGE, 0u);
    c->r[1] = game::F_060620F6;
    c->r[5] = 10;
    c->r[6] = rd32(EDGE_R) + PAST_EDGE;
    c->r[7] = 0;
b14_third:
    c->r[4] = KIND_19;
    GCALL(c, c->r[1], at(E_14_THIRD, 0));
    set_cmd(c, 10, 4);
    set_cmd(c, 11, 4);
    set_cmd(c, 12, 4);
    set_step(c, 3);
    goto b15;
b14_3:  // slot 8 empty: the three walk to their marks
    if (result(c, W_SLOT8) >= 0) goto b15;
    set_cmd(c, 10, 5);
    set_cmd(c, 11, 5);
    set_cmd(c, 12, 5);
    set_field(c, TIMER, 32);
    set_step(c, 4);
    goto b15;
b14_4:  // the 32nd frame with slot 11 done: message 30
    if (result(c, W_SLOT11) != 1) goto b15;
    if (!count_down(c)) goto b15;
    GMESSAGE(c, 30, at(E_14_THIRD, 1));
    set_step(c, 5);
    goto b15;
b14_5:  // the queue empty: the three leave after 16, 32 and 1 frames (command 48)
    GCALL(c, game::F_06064C34, E_14_QUEUE);
b14_queue:
    if ((c->r[0] & 0xFFFFu) != 0) goto b15;
    set_field(c, PARAM + 4 * 12, 1);
    set_field(c, PARAM + 4 * 11, 32);
    set_field(c, PARAM + 4 * 10, 16);
    set_cmd(c, 10, 48);
    set_cmd(c, 11, 48);
    set_cmd(c, 12, 48);
    set_field(c, TIMER, 128);
    set_step(c, 6);
    goto b15;
b14_6:  // 128 frames on: the marks above difficulty 0, result 0xFF
    c->r[2] = record(c);
    c->r[3] = rd32(c->r[2] + TIMER) - 1u;
    if (c->r[3] != 0) {
        wr32(c->r[2] + TIMER, c->r[3]);
        goto b15;
    }
b14_result:
    wr32(c->r[2] + TIMER, c->r[3]);
    if (rd8(k0::DIFFICULTY) != 0) {
        wr8(k0::STORY_MARK_E5, 1);
        wr8(MARK_DA, 1);
    }
    wr8(k0::STORY_END, 0xFF);
    wr8(c->r[2] + STEP, 7);

    // Block 15.
b15:
    if (rds8(k0::STORY_EVENT) != 15) goto b15_end;
    for (uint32_t k = 0; k < 2; ++k) STEP_SLOT_AT(c, ROLES[k], at(E_14_RESULT, 2 + k));
    c->r[4] = rd32(ROLE1 + 4);
    c->r[5] = record(c);
    c->r[6] = 2;
    GCALL(c, st122::F_0609C3FC, E_15_ROLE2);
b15_role2:
    wr32(c->r[15] + 112, c->r[0]);
    for (uint32_t k = 3; k < 6; ++k) STEP_SLOT_AT(c, ROLES[k], at(E_15_ROLE2, k - 3));
    c->r[6] = 255;
    c->r[0] = W_RECORD;
b15_slot8:
    c->r[4] = 8;
    c->r[5] = rd32(c->r[15] + c->r[0]);
    GCALL(c, st122::F_0609C3FC, at(E_15_SLOT8, 0));
    wr32(c->r[15] + W_SLOT8, c->r[0]);
    switch (rds8(record(c) + STEP)) {
    case 0: goto b15_0;
    case 1: goto b15_1;
    case 2: goto b15_2;
    case 3: goto b15_3;
    default: goto b15_end;
    }
b15_0:  // the fixed actors idle: slot 8 framed, the marks
    GACTORS_IDLE_WAIT(c, at(E_15_SLOT8, 1), b15_end);
    c->r[0] = W_ACTOR;
    c->r[1] = 0;
    c->r[3] = rd32(SLOT8);
b15_frame:
    wr32(c->r[15] + c->r[0], c->r[3]);
    wr32(LIMIT_L, c->r[1]);
    wr32(LIMIT_R, 0x70000000u);
    set_field(c, TARGET, rd32(rd32(c->r[15] + W_ACTOR) + act::X));
    set_field(c, HALF_TARGET, 0);
    c->r[0] = c->r[2] = record(c);
    c->r[1] = rd32(ROLE1);
b15_places:
    wr8(c->r[2] + CMD + 2, 5);
    wr8(c->r[2] + CMD + 1, 5);
    wr8(c->r[0] + CMD + c->r[1], 5);
    wr8(c->r[2] + CMD, 5);
    wr8(c->r[2] + STEP, 1);
    goto b15_end;
b15_1:  // the fixed actors idle and the camera on its target: message 33
    GCALL(c, game::F_060624B0, E_15_IDLE);
b15_idle:
    if (c->r[0] != 0) goto b15_end;
    if (field(c, TARGET) != field(c, CENTRE)) goto b15_end;
    GMESSAGE(c, 33, at(E_15_IDLE, 0));
    set_step(c, 2);
    goto b15_end;
b15_2:  // the queue empty: slot 8 leaves (command 47)
    GQUEUE_WAIT(c, at(E_15_IDLE, 1), b15_end);
    set_cmd(c, 8, 47);
    set_field(c, TIMER, 64);
b15_record:
    c->r[2] = record(c);
b15_step3:
    wr8(c->r[2] + STEP, 3);
    goto b15_end;
b15_3:  // the 64th frame with slot 8 empty: the mark above difficulty 0, result 0xFF
    c->r[2] = rd32(c->r[15] + W_SLOT8);
b15_leave:
    if ((int32_t)c->r[2] >= 0) goto b15_end;
    if (!count_down(c)) goto b15_end;
    c->r[3] = k0::DIFFICULTY;
b15_result:
    if (rd8(c->r[3]) != 0) wr8(MARK_DA, 1);
    wr8(k0::STORY_END, 0xFF);
    set_step(c, 4);
b15_end:
    c->r[0] = rds8(k0::STORY_EVENT);

    // Block 16.
b16:
    if (c->r[0] != 16) goto b17;
    c->r[4] = 0;
    c->r[5] = record(c);
    c->r[6] = 0;
    GCALL(c, st122::F_0609C3FC, B16_ROLE0_RET);
    c->r[3] = ROLE1;
b16_role0:
    wr32(c->r[15] + 120, c->r[0]);
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    c->r[6] = 1;
    GCALL(c, st122::F_0609C3FC, at(E_16_ROLE0, 0));
    wr32(c->r[15] + 116, c->r[0]);
    c->r[3] = ROLE1 + 4;
    c->r[5] = record(c);
    c->r[6] = 2;
b16_role2:
    c->r[4] = rd32(c->r[3]);
    GCALL(c, st122::F_0609C3FC, at(E_16_ROLE2, 0));
    wr32(c->r[15] + 112, c->r[0]);
    c->r[4] = rd32(ROLE1 + 8);
    c->r[5] = record(c);
    c->r[6] = 3;
    GCALL(c, st122::F_0609C3FC, E_16_ROLE3);
b16_role3:
    wr32(c->r[15] + 108, c->r[0]);
    STEP_SLOT_AT(c, ROLES[4], at(E_16_ROLE3, 0));
    c->r[3] = ROLE1 + 16;
    c->r[6] = 5;
b16_role5:
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    GCALL(c, st122::F_0609C3FC, at(E_16_ROLE5, 0));
    wr32(c->r[15] + 100, c->r[0]);
    c->r[6] = 255;
b16_slot8:
    c->r[4] = 8;
    c->r[5] = record(c);
    GCALL(c, st122::F_0609C3FC, at(E_16_SLOT8, 0));
    wr32(c->r[15] + W_SLOT8, c->r[0]);
    switch (rds8(record(c) + STEP)) {
    case 0: goto b16_hold;
    case 1: goto b16_1;
    case 2: goto b16_2;
    default: goto b17;
    }
b16_hold:  // slot 8's burst with its parameter held at 0 for 96 frames
    set_field(c, PARAM + 4 * 8, 0);
    set_cmd(c, 8, 21);
    set_field(c, TIMER, 96);
    set_step(c, 1);
    goto b17;
b16_1:  // 96 frames on: the parameter released
    if (!count_down(c)) goto b17;
    set_field(c, PARAM + 4 * 8, 1);
    set_field(c, TIMER, 64);
    c->r[0] = W_RECORD;
b16_released:
    wr8(rd32(c->r[15] + c->r[0]) + STEP, 2);
    goto b17;
b16_2:  // the 64th frame with slot 8 done: result 0xFF
    if (result(c, W_SLOT8) != 1) goto b17;
    c->r[3] = record(c);
    c->r[2] = rd32(c->r[3] + TIMER) - 1u;
    if (c->r[2] != 0) {
        wr32(c->r[3] + TIMER, c->r[2]);
        goto b17;
    }
b16_result:
    wr32(c->r[3] + TIMER, c->r[2]);
    wr8(k0::STORY_END, 0xFF);
    wr8(c->r[3] + STEP, 3);

    // Block 17.
b17:
    if (rds8(k0::STORY_EVENT) != 17) goto opening;
    STEP_SLOT_AT(c, ROLES[0], B17_ROLE0_RET);
    c->r[3] = ROLE1;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    c->r[6] = 1;
    GCALL(c, st122::F_0609C3FC, B17_ROLE1_RET);
    goto b17_role1;
b17_role1_slot:
    c->r[4] = rd32(c->r[3]);
b17_role1:
    wr32(c->r[15] + 116, c->r[0]);
    for (uint32_t k = 2; k < 7; ++k) STEP_SLOT_AT(c, ROLES[k], at(B17_ROLE1_RET, k - 2));
    c->r[0] = rds8(record(c) + STEP);
    if (c->r[0] == 0) goto b17_0;
    if (c->r[0] == 1) goto b17_1;
b17_later:
    switch (c->r[0]) {
    case 2: goto b17_fade;
    case 3: goto b17_3;
    case 4: goto b17_4;
    case 5: goto b17_5;
    default: goto opening;
    }
b17_0:  // slot 8's burst with its parameter at 0 for 96 frames
    set_field(c, PARAM + 4 * 8, 0);
    set_cmd(c, 8, 21);
    set_field(c, TIMER, 96);
    set_step(c, 1);
    goto opening;
b17_1:  // 96 frames on: the parameter released, the fade's 112 frames
    if (!count_down(c)) goto opening;
    c->r[1] = record(c);
    c->r[3] = 1;
b17_release:
    wr32(c->r[1] + PARAM + 4 * 8, c->r[3]);
    wr32(c->r[1] + TIMER, 112);
    wr8(c->r[1] + STEP, 2);
    goto opening;
b17_fade:  // frames with slot 8 done: the music faded out; at 0 paused, message 39
    if (result(c, W_SLOT8) != 1) goto opening;
    wr32(c->r[15] + W_LEVEL, shar(field(c, TIMER), 4));
    GCALL_ARGS(c, k0::F_060086D4, at(E_17_FADE, 0), rd32(c->r[15] + W_LEVEL), rd32(c->r[15] + W_LEVEL));
    if (!count_down(c)) goto opening;
    GCALL(c, k0::F_060089BA, at(E_17_FADE, 1));
    GMESSAGE(c, 39, at(E_17_FADE, 2));
    c->r[2] = record(c);
    c->r[3] = 64;
b17_wait:
    wr32(c->r[2] + TIMER, c->r[3]);
    wr8(c->r[2] + STEP, 3);
    goto opening;
b17_3:  // the 64th frame with the queue empty: the colour offset ramped over 60 frames
    GQUEUE_WAIT(c, at(E_17_WAIT, 0), opening);
    if (!count_down(c)) goto opening;
    c->r[1] = 99;
    c->r[2] = k0::ZFX2_OFFSET_ENABLE;
b17_ramps:
    wr16(c->r[2], c->r[1]);
    GCALL_ARGS(c, game::F_06063760, at(E_17_RAMPS, 0), 110u, 110u, 130u);
    GCALL_ARGS(c, game::F_06063796, at(E_17_RAMPS, 1), 0u, 60u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    GCALL_ARGS(c, game::F_060635E0, at(E_17_RAMPS, 2), 0u, k0::COLOUR_OFFSET_BASE, k0::COLOUR_OFFSET_BASE);
    GCALL_ARGS(c, game::F_06062452, at(E_17_RAMPS, 3), FLAG_BIT);
    c->r[0] = 4;
    c->r[3] = record(c);
b17_store:
    wr8(c->r[3] + STEP, c->r[0]);
    goto opening;
b17_4:  // the first ramp run out: on to base + (240, 240, 255) over 15 frames
    if (!ramp_done()) goto opening;
    GCALL_ARGS(c, game::F_06063760, at(E_17_STORE, 0), 0xF0u, 0xF0u, 0xFFu);
    GCALL_ARGS(c, game::F_06063796, at(E_17_STORE, 1), 0u, 15u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    c->r[3] = record(c);
b17_step5:
    wr8(c->r[3] + STEP, 5);
    goto opening;
b17_5:  // the second ramp run out: the slots 2 and 1 finished, the colours filled, result 0xFE
    if (!ramp_done()) goto opening;
    set_cmd(c, 2, 12);
    set_cmd(c, 1, 12);
    wr32(c->r[15] + W_FILL, 0);
    c->r[9] = k0::COLOURS;
    c->r[0] = W_FILL;
    // A pass: the first half reads the counter n (R8 = its word) and stores n + 1, n + 2 and n + 3,
    // keeping the byte offsets of the entries n, n + 1 and n + 2 in R2, R3 and R1 and n + 4 in R0; the
    // second stores n + 4 and writes the entries n + 3 down to n.
b17_fill:
    c->r[8] = c->r[15] + c->r[0];
    c->r[2] = rd32(c->r[8]) << 1;
    wr32(c->r[8], rd32(c->r[8]) + 1u);
    c->r[3] = rd32(c->r[8]) << 1;
    wr32(c->r[8], rd32(c->r[8]) + 1u);
    c->r[1] = rd32(c->r[8]) << 1;
    wr32(c->r[8], rd32(c->r[8]) + 1u);
    c->r[0] = rd32(c->r[8]) + 1u;
b17_fill_rest:
    wr32(c->r[8], c->r[0]);
    wr16(c->r[9] + ((c->r[0] - 1u) << 1), FILL);
    wr16(c->r[9] + c->r[1], FILL);
    wr16(c->r[9] + c->r[3], FILL);
    wr16(c->r[9] + c->r[2], FILL);
    if ((int32_t)rd32(c->r[8]) < (int32_t)N_COLOURS) {
        c->r[0] = W_FILL;
        goto b17_fill;
    }
    wr8(k0::STORY_END, 0xFE);
    set_step(c, 6);

    // The opening block's test, which ends the routine.
opening:
    c->r[0] = rds8(k0::STORY_EVENT);
    c->t = c->r[0] == 1;
    GJUMP(c, st122::F_0609BCC0);
}

#undef STEP_SLOT_AT
#undef FADE_OUT_LEVEL
