// The tail of the stage's scene routine (060994BC): the mode-14 event scene from the second half of its
// state 2 (the three kind-19 actors and their palettes, their formation, message 30, their exits), the
// mode-15 test and scene (the
// formation behind slot 8's actor, message 33, slot 8's exit), the mode-16 test and scene (its slot steps and
// states 0 to 2), the mode-17 test and scene (its last slot steps and states 0 to 5: the music fade, the
// colour ramps, the colour table painted), the mode-2 test and the mode-2 event scene: the rest of the
// slot-step run, the director's dispatch on the state byte and its states 0 to 7 (the formation, the first
// messages, the music fade and the reinforcements, the arrival of slot 8's actor). Every path goes on with
// the routine's mode-1 test and, in mode 1, the mode-1 scene (its spawns, the formation, the messages by the
// players' characters and the end of the event); the routine then returns through its epilogue.
//
// Frame (the scene routine's): R10, R9, R8 and PR pushed, then 156 bytes: +152 the scene record, +120
// down to +72 this frame's slot-step results, +148 slot 9's actor, +68 the fade's CD-DA level.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Not an entry: the later scenes' block (guest/st112/s_late_scenes.cpp) goes on at the mode-15 test.
constexpr uint32_t FROM_LATER_SCENES = 0;

constexpr uint32_t LOCALS = 156;
constexpr uint32_t W_RECORD = 152, W_SLOT9 = 148, W_TASK = 140, W_LEVEL = 68;
constexpr uint32_t STATE = 11, CMD = 12, COUNTDOWN = 52, FADE = 48, SCENE_X = 56, HALF = 72, HALF_TARGET = 76,
                   COUNTER = 80;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t SPAWN_FLAGS = game::SPAWN + 1, SPAWN_MOOD = game::SPAWN + 5, SPAWN_LEVEL = game::SPAWN + 6,
                   SPAWN_SUBTASK = game::SPAWN + 8;
constexpr uint32_t SHADOW_EC = k0::ZFX2_SHADOW + 0xEC, SHADOW_100 = k0::ZFX2_SHADOW + 0x100;
constexpr uint32_t PARTY1 = game::FIXED_SLOTS;  // u32: participant 1's actor-table slot
constexpr uint32_t PAN_BACK = 136, HANDLE_1 = 176, HANDLE_2 = 180, LOAD_AT = 208, SECOND_AT = 212;  // record
constexpr uint32_t W_FILE = 64;                 // frame: the first file's colours
constexpr uint32_t CENTRE = 68;                 // record: the event camera window's centre
constexpr uint32_t SECOND_NAME = 0x06092B8Cu;   // GAME.BIN's u32: the second file's name
constexpr uint32_t KIND_ENTRIES = 0x060945EAu;  // GAME.BIN's s16 x 3 (4 apart): the directory entries

// A slot step of a scene: R4 the slot (a participant's from its word), R6 its number, the result word,
// the step's return point.
struct slot_step {
    uint32_t slot_word, slot, who, word, ret;
};
// The mode-2 scene's first slot steps (slot 0, participants 1 and 2; the last result goes on in R0).
constexpr slot_step HEAD_STEPS[] = {
    {0, 0, 0, 120, 0x0609BB2Cu},
    {game::FIXED_SLOTS, 0, 1, 116, 0x0609BB3Cu},
};
constexpr uint32_t HEAD_P2_RET = 0x0609BB4Cu;
// The mode-15 scene's slot steps from participant 1 to 5.
constexpr slot_step M15_STEPS[] = {
    {game::FIXED_SLOTS, 0, 1, 116, 0x0609B756u},      {game::FIXED_SLOTS + 4, 0, 2, 112, 0x0609B76Au},
    {game::FIXED_SLOTS + 8, 0, 3, 108, 0x0609B77Eu},  {game::FIXED_SLOTS + 12, 0, 4, 104, 0x0609B792u},
    {game::FIXED_SLOTS + 16, 0, 5, 100, 0x0609B7A6u},
};
enum { M15_P4 = 3 };
constexpr uint32_t MARK_DA = 0x0601D7DAu;  // kernel u8: set at the mode-15 scene's end above difficulty 0
// The mode-16 scene's slot steps from participant 2 to 4 (then participant 5 and slot 8 on their own).
constexpr slot_step M16_STEPS[] = {
    {game::FIXED_SLOTS + 4, 0, 2, 112, 0x0609B962u},
    {game::FIXED_SLOTS + 8, 0, 3, 108, 0x0609B976u},
    {game::FIXED_SLOTS + 12, 0, 4, 104, 0x0609B98Au},
};
// The mode-17 scene's first slot steps, participants 1 to 4 (slot 0's is made through R2).
constexpr slot_step M17_STEPS[] = {
    {game::FIXED_SLOTS, 0, 1, 116, 0x0609BA98u},
    {game::FIXED_SLOTS + 4, 0, 2, 112, 0x0609BAAAu},
    {game::FIXED_SLOTS + 8, 0, 3, 108, 0x0609BABCu},
    {game::FIXED_SLOTS + 12, 0, 4, 104, 0x0609BACEu},
};
// The mode-17 scene's last slot steps: participant 5 (its slot word in R3), slot 8.
constexpr uint32_t M17_P5_RET = 0x0609BAE4u, M17_SLOT8_RET = 0x0609BAF2u;
constexpr uint32_t COLOUR_ENABLE = k0::ZFX2_SHADOW + 0x110;  // u16: the colour-offset enable bits
// The mode-2 scene's slot steps from the third on.
constexpr slot_step STEPS[] = {
    {game::FIXED_SLOTS + 8, 0, 3, 108, 0x0609BD9Eu},
    {game::FIXED_SLOTS + 12, 0, 4, 104, 0x0609BDAEu},
    {game::FIXED_SLOTS + 16, 0, 5, 100, 0x0609BDB2u},
    {0, 7, 255, 96, 0x0609BDC6u},
    {0, 8, 255, 92, 0x0609BDD6u},
    {0, 13, 255, 88, 0x0609BDE4u},
    {0, 12, 255, 84, 0x0609BDFAu},
    {0, 11, 255, 80, 0x0609BE0Au},
    {0, 10, 255, 76, 0x0609BE1Au},
    {0, 9, 255, 72, 0x0609BE2Au},
};
enum { STEP_P5 = 2, STEP_SLOT12 = 6 };

// The director's table: s16 x 13 from DISPATCH_BASE, states 0 to 12.
constexpr uint32_t DISPATCH = 0x0609BE6Cu, DISPATCH_BASE = 0x0609BE44u;
enum state_value : uint32_t {
    V_SETUP = 0x0609BE86u - DISPATCH_BASE,
    V_FORMATION = 0x0609BF9Cu - DISPATCH_BASE,
    V_SLOT9_TURN = 0x0609C014u - DISPATCH_BASE,
    V_LEAVE = 0x0609C048u - DISPATCH_BASE,
    V_FADE = 0x0609C0A0u - DISPATCH_BASE,
    V_SLOT7_THERE = 0x0609C154u - DISPATCH_BASE,
    V_SLOT7_TURN = 0x0609C17Au - DISPATCH_BASE,
    V_ARRIVAL = 0x0609C204u - DISPATCH_BASE,
    V_PAUSE = 0x0609C360u - DISPATCH_BASE,
    V_PAN = 0x0609C43Au - DISPATCH_BASE,
    V_STREAM = 0x0609C4C8u - DISPATCH_BASE,
    V_PAN_BACK = 0x0609C56Au - DISPATCH_BASE,
    V_AREA = 0x0609C5B4u - DISPATCH_BASE,
};
// The mode-1 scene's slot steps (slots 7 and 8 are not stepped there).
constexpr slot_step MODE1_STEPS[] = {
    {0, 0, 0, 120, 0x0609C696u},
    {game::FIXED_SLOTS, 0, 1, 116, 0x0609C6A8u},
    {game::FIXED_SLOTS + 4, 0, 2, 112, 0x0609C6BAu},
    {game::FIXED_SLOTS + 8, 0, 3, 108, 0x0609C6CCu},
    {game::FIXED_SLOTS + 12, 0, 4, 104, 0x0609C6DEu},
    {game::FIXED_SLOTS + 16, 0, 5, 100, 0x0609C6F0u},
    {0, 13, 255, 88, 0x0609C6FEu},
    {0, 12, 255, 84, 0x0609C70Cu},
    {0, 11, 255, 80, 0x0609C71Au},
    {0, 10, 255, 76, 0x0609C728u},
    {0, 9, 255, 72, 0x0609C736u},
};

enum scene_entry : uint32_t {
    E_M14_LOADED = 0x0609B526u,
    E_M14_PALETTE2 = 0x0609B552u,
    E_M14_CMDS = 0x0609B5C0u,
    E_M14_FORM = 0x0609B604u,
    E_M14_EXITS = 0x0609B6A8u,
    E_M14_TIMER = 0x0609B704u,
    E_M15_RUN = 0x0609B744u,
    E_M15_P4 = 0x0609B782u,
    E_M15_SLOT8 = 0x0609B7B2u,
    E_M15_IDLE = 0x0609B80Eu,
    E_M15_FORM_A = 0x0609B854u,
    E_M15_FORM_B = 0x0609B858u,
    E_M15_FORM_C = 0x0609B866u,
    E_M15_CENTRED = 0x0609B884u,
    E_M15_NO_MSG = 0x0609B898u,
    E_M15_CMD54 = 0x0609B8B6u,
    E_M15_COUNT = 0x0609B8FEu,
    E_M15_MARK = 0x0609B91Au,
    E_M16_NOT = 0x0609B92Au,
    E_M16_P1_SLOT = 0x0609B94Cu,
    E_M16_P5 = 0x0609B998u,
    E_M16_SLOT8 = 0x0609B9A4u,
    E_M16_CMD = 0x0609B9DCu,
    E_M16_TIMER = 0x0609BA12u,
    E_M17_HEAD = 0x0609BA80u,
    E_M17_P5 = 0x0609BADCu,
    E_M17_WAITED = 0x0609BB5Au,
    E_M17_LEVEL = 0x0609BBBAu,
    E_M17_FADED = 0x0609BBE6u,
    E_M17_RAMP2 = 0x0609BC2Cu,
    E_M17_FLASH = 0x0609BC5Cu,
    E_M17_FINAL = 0x0609BC8Eu,
    E_M17_FILL = 0x0609BCF2u,
    E_M17_FILL_STORES = 0x0609BD24u,
    E_MODE2_TEST = 0x0609BB1Cu,
    E_RUN = 0x0609BD7Cu,
    E_SLOT7 = 0x0609BDB4u,
    E_SLOT12 = 0x0609BDEAu,
    E_GREETING = 0x0609BFF4u,
    E_LEAVE = 0x0609C058u,
    E_SPAWN8 = 0x0609C24Cu,
    E_COMPANION = 0x0609C9FEu,
    E_PAUSE_CMD = 0x0609C3CCu,
    E_TO_NINE = 0x0609C430u,
    E_KIND50 = 0x0609C624u,
};

uint32_t record(sh2_ctx *c) {
    return rd32(c->r[15] + W_RECORD);
}
int32_t result(sh2_ctx *c, uint32_t word) {
    return (int32_t)rd32(c->r[15] + word);
}
bool finished(sh2_ctx *c, uint32_t word) {
    return result(c, word) == 1;
}
bool gone_or_finished(sh2_ctx *c, uint32_t word) {
    return result(c, word) < 0 || result(c, word) == 1;
}
void set_cmd(sh2_ctx *c, uint32_t slot, uint32_t cmd) {
    wr8(record(c) + CMD + slot, cmd);
}
void set_counter(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(record(c) + COUNTER + 4 * slot, v);
}
void set_state(sh2_ctx *c, uint32_t s) {
    wr8(record(c) + STATE, s);
}
void spawn_request(uint32_t flags, uint32_t level, uint32_t subtask) {
    wr8(SPAWN_FLAGS, flags);
    wr8(SPAWN_LEVEL, level);
    wr16(SPAWN_SUBTASK, subtask);
}

}  // namespace

// 0609B526: the mode-14 scene's state 2 with its data file read (R4 = the record, R5 to R7 = kind 19's
// directory entries). 0609B552: at its second palette (R0 = 62, R3 = 1040, R4 = directory entry 39).
// 0609B5C0: at the commands of slots 10 to 12 (R8 = 22, R1 = R2 = R3 = the record). 0609B604: state 3
// at its last command store (R0 = 7, R2 = the record + 24). 0609B6A8: state 5 past its queue test (R3 =
// 1, R2 = the record, R8 = 22). 0609B704: state 6 at its timer's store (R2 = the record, R3 = the
// timer - 1).
// 0609B744: the mode-15 scene past slot 0's step (R0 = its result, R1 = R15). 0609B782: before participant
// 4's step (R0 = participant 3's result, R1 = R15, R3 = participant 4's slot word). 0609B7B2: slot 8's
// step (R0 = 152, R3 = the step, R6 = 255). 0609B80E: state 0 at its call through R3. 0609B854,
// 0609B858 and 0609B866: state 0 inside its four command stores of 7 (R0 to R3 as the stores leave
// them; the frame holds the record). 0609B884: state 1
// past the idle test. 0609B898: state 1 at its message call's delay slot (the call not made).
// 0609B8B6: state 2 past the queue test (R0 = 152, R3 = 54). 0609B8FE: state 3's count (R2 = the timer,
// R3 = the record). 0609B91A: state 3's end (R0 = 152, R1 = the end mark's address, R3 = -1).
// 0609B92A: the mode-16 test's jump to the mode-17 test (R3 = the event mode's address in its slot).
// 0609B94C: participant 1's step call at its delay slot (R4 from R3, the call not made, R0 = the result
// to store). 0609B998: participant 5's step (R3 = its slot word). 0609B9A4: past it (R0 = its result,
// R1 = R15 + 100): slot 8's step and the states. 0609B9DC: state 0 at slot 8's command (R2 = 28, R3 =
// the record). 0609BA12: state 1 at the timer's store (R2 = the record, R3 = 64).
// 0609BA80: the mode-17 scene's slot step of slot 0 through R2 (R6 = 0, R5 = the record), then
// participants 1 to 4. 0609BADC: the mode-17 scene's slot step of participant 5 (R3 = its slot word, R5 = the
// record, R6 = 5). 0609BB5A: its state 1 at the timer's end. 0609BBBA: state 2's level call (R3 = the
// routine, R2 = R5 = the level). 0609BBE6: state 2's end (state 3). 0609BC2C: state 3 past its first ramp (R6
// = the base offsets). 0609BC5C: state 4's ramp. 0609BC8E: state 5 past its ramp test (R0 = R3 = the record,
// R1 = 14, R2 = 19). 0609BCF2 and 0609BD24: the colour-table fill's two halves (registers as the fill has
// them). 0609BB1C: the mode-2 test, where the scenes before it end (the frame only). 0609BD7C: the run after
// participant 2's step (R0 = its result). 0609BDB4: before slot 7's step (R0 =
// participant 5's result, R1 = R15). 0609BDEA: before slot 12's step (slot 13's result stored, R6 =
// 255). 0609BFF4: state 1 at its call through R3 (the character test). 0609C058: state 3 past the
// message queue's test. 0609C24C: state 7 at its spawn call through R1 (R5 = 8, R6 = the X, R7 = 0).
// 0609C3CC: state 8 past its fades (slot 8's command). 0609C430: state 8 at its last message (state 9
// without it). 0609C624: state 12 at kind 50's parameters (R5 = 768, R7 = 0).
// 0609C9FE: the mode-1 scene's last state at its call through R3 (the companion task, R0 = 148).
SH2_INNER(st112_scene_tail, 0x0609B526u, 0x0609B552u, 0x0609B5C0u, 0x0609B604u, 0x0609B6A8u, 0x0609B704u,
          0x0609B744u, 0x0609B782u, 0x0609B7B2u, 0x0609B80Eu, 0x0609B854u, 0x0609B858u, 0x0609B866u,
          0x0609B884u, 0x0609B898u, 0x0609B8B6u, 0x0609B8FEu, 0x0609B91Au, 0x0609B92Au, 0x0609B94Cu,
          0x0609B998u, 0x0609B9A4u, 0x0609B9DCu, 0x0609BA12u, 0x0609BA80u, 0x0609BADCu, 0x0609BB1Cu,
          0x0609BB5Au, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC2Cu, 0x0609BC5Cu, 0x0609BC8Eu, 0x0609BCF2u,
          0x0609BD24u, 0x0609BD7Cu, 0x0609BDB4u, 0x0609BDEAu, 0x0609BFF4u, 0x0609C058u, 0x0609C24Cu,
          0x0609C3CCu, 0x0609C430u, 0x0609C624u, 0x0609C9FEu)
void st112_scene_tail(sh2_ctx *c, uint32_t e) {
    int step = 0;
    switch (e) {
    case FROM_LATER_SCENES: goto m15_test;
    case E_M14_LOADED: goto m14_loaded;
    case E_M14_PALETTE2: goto m14_palette2;
    case E_M14_CMDS: goto m14_cmds;
    case E_M14_FORM: goto m14_form;
    case E_M14_EXITS: goto m14_exits;
    case E_M14_TIMER: goto m14_timer;
    case E_M15_RUN: goto m15_run;
    case E_M15_P4: goto m15_p4;
    case E_M15_SLOT8: goto m15_slot8;
    case E_M15_IDLE: goto m15_idle;
    case E_M15_FORM_A:
    case E_M15_FORM_B:
    case E_M15_FORM_C: goto m15_form;
    case E_M15_CENTRED: goto m15_centred;
    case E_M15_NO_MSG: goto m15_no_msg;
    case E_M15_CMD54: goto m15_cmd54;
    case E_M15_COUNT: goto m15_count;
    case E_M15_MARK: goto m15_mark;
    case E_M16_NOT: goto m17_test;
    case E_M16_P1_SLOT: goto m16_p1_slot;
    case E_M16_P5: goto m16_p5;
    case E_M16_SLOT8: goto m16_slot8;
    case E_M16_CMD: goto m16_cmd;
    case E_M16_TIMER: goto m16_timer;
    case E_M17_HEAD: goto m17_head;
    case E_M17_P5: goto m17_p5;
    case E_M17_WAITED: goto m17_waited;
    case E_M17_LEVEL: goto m17_level;
    case E_M17_FADED: goto m17_faded;
    case E_M17_RAMP2: goto m17_ramp2;
    case E_M17_FLASH: goto m17_flash;
    case E_M17_FINAL: goto m17_final;
    case E_M17_FILL: goto m17_fill;
    case E_M17_FILL_STORES: goto m17_fill_stores;
    case E_MODE2_TEST:
    mode2_test:
        c->r[0] = rds8(k0::STORY_EVENT);
        if (c->r[0] != 2) goto next_mode;
        for (const slot_step &s : HEAD_STEPS) {
            c->r[4] = s.slot_word ? rd32(s.slot_word) : s.slot;
            c->r[5] = record(c);
            c->r[6] = s.who;
            GCALL(c, st112::F_0609CA50, s.ret);
            wr32(c->r[15] + s.word, c->r[0]);
        }
        GCALL_ARGS(c, st112::F_0609CA50, HEAD_P2_RET, rd32(game::FIXED_SLOTS + 4), record(c), 2u);
        wr32(c->r[15] + 112, c->r[0]);
        break;
    case E_RUN: wr32(c->r[15] + 112, c->r[0]); break;
    case E_SLOT7:
        wr32(c->r[1] + 100, c->r[0]);
        step = STEP_P5 + 1;
        break;
    case E_SLOT12: step = STEP_SLOT12; break;
    case E_GREETING: goto greeting;
    case E_LEAVE: goto leave;
    case E_SPAWN8: goto spawn8;
    case E_COMPANION: goto companion;
    case E_PAUSE_CMD: goto pause_cmd;
    case E_TO_NINE: goto to_nine;
    case E_KIND50: goto kind50;
    }
    for (; step < (int)(sizeof STEPS / sizeof STEPS[0]); ++step) {
        const slot_step &s = STEPS[step];
        c->r[4] = s.slot_word ? rd32(s.slot_word) : s.slot;
        c->r[5] = record(c);
        c->r[6] = s.who;
        GCALL(c, st112::F_0609CA50, s.ret);
        wr32(c->r[15] + s.word, c->r[0]);
    }

    c->r[0] = rds8(record(c) + STATE);
    if (c->r[0] >= 13) goto next_mode;
    c->r[0] = (uint32_t)rds16(DISPATCH + 2 * c->r[0]);
    switch (c->r[0]) {
    case V_SETUP: goto setup;
    case V_FORMATION: goto formation;
    case V_SLOT9_TURN: goto slot9_turn;
    case V_LEAVE: goto leave_wait;
    case V_FADE: goto fade;
    case V_SLOT7_THERE: goto slot7_there;
    case V_SLOT7_TURN: goto slot7_turn;
    case V_ARRIVAL: goto arrival;
    case V_PAUSE: goto pause;
    case V_PAN: goto pan;
    case V_STREAM: goto stream;
    case V_PAN_BACK: goto pan_back;
    case V_AREA: goto area;
    default: GJUMP(c, DISPATCH_BASE + c->r[0]); return;
    }

setup:  // 0: the fixed slots idle and slot 9 standing: limits, slot 13's spawn, the formation commands
    GCALL(c, game::F_060624B0, 0x0609BE8Eu);
    if (c->r[0] != 0) goto next_mode;
    wr32(c->r[15] + W_SLOT9, rd32(k0::STORY_ACTORS + 4 * 9));
    // Slot 9's action is read as the guest reads it, an empty slot included.
    if (rd8(rd32(c->r[15] + W_SLOT9) + act::ACTION) != 16) goto next_mode;
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x70000000u);
    spawn_request(0, 0, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x0609BEC6u, 12u, 13u, 0x04800000u, 0u);
    set_cmd(c, 2, 7);
    set_cmd(c, 1, 7);
    set_cmd(c, rd32(PARTY1), 7);
    set_cmd(c, 0, 7);
    set_cmd(c, 13, 12);
    set_cmd(c, 9, 11);
    for (uint32_t s = 10; s <= 12; ++s) set_counter(c, s, 0);
    for (uint32_t s = 10; s <= 12; ++s) set_cmd(c, s, 6);
    wr32(record(c) + SCENE_X, rd32(EDGE_R) + 0x00800000u);
    set_state(c, 1);
    goto next_mode;

formation:  // 1: the formation done (slots 12 to 10 gone or finished, slot 9 finished), the greetings
    GCALL(c, game::F_060624B0, 0x0609BFA4u);
    if (c->r[0] != 0) goto next_mode;
    if (!gone_or_finished(c, 84) || !gone_or_finished(c, 80) || !gone_or_finished(c, 76)) goto next_mode;
    if (!finished(c, 72)) goto next_mode;
    c->r[3] = game::F_06062588;
greeting:
    c->r[4] = 2;
    GCALL(c, c->r[3], 0x0609BFF8u);
    if (c->r[0] != 0) GCALL_ARGS(c, game::F_06064B84, 0x0609C002u, 44u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609C00Au, 45u);
    set_state(c, 2);
    goto next_mode;

slot9_turn:  // 2: the queue empty: slot 9 turns toward the right edge, message 46
    GCALL(c, game::F_06064C34, 0x0609C01Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto next_mode;
    set_counter(c, 9, rd32(EDGE_R));
    set_cmd(c, 9, 2);
    GCALL_ARGS(c, game::F_06064B84, 0x0609C03Eu, 46u);
    set_state(c, 3);
    goto next_mode;

leave_wait:  // 3: the queue empty: slots 9 to 12 leave to the left, the fade's countdown
    GCALL(c, game::F_06064C34, 0x0609C050u);
    if ((c->r[0] & 0xFFFFu) != 0) goto next_mode;
leave:
    for (uint32_t s = 9; s <= 12; ++s) set_cmd(c, s, 13);
    wr32(record(c) + COUNTDOWN, 112);
    set_state(c, 4);
    goto next_mode;

fade:  // 4: the music faded out and paused, slot 10 gone: slot 7's actor and participant 1's come in
    if ((int32_t)rd32(record(c) + COUNTDOWN) > 0) {
        wr32(c->r[15] + W_LEVEL, shar(rd32(record(c) + COUNTDOWN), 4));
        GCALL_ARGS(c, k0::F_060086D4, 0x0609C0B6u, rd32(c->r[15] + W_LEVEL), rd32(c->r[15] + W_LEVEL));
        wr32(record(c) + COUNTDOWN, rd32(record(c) + COUNTDOWN) - 1u);
        if (rd32(record(c) + COUNTDOWN) != 0) goto next_mode;
        GCALL(c, k0::F_060089BA, 0x0609C0C8u);
    }
    if (result(c, 76) >= 0) goto next_mode;
    spawn_request(0, 30, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x0609C0EEu, 10u, 7u, rd32(EDGE_R) + 0x01800000u, 0u);
    if (rd32(k0::STORY_ACTORS + 4 * rd32(PARTY1)) == 0) {
        wr8(SPAWN_LEVEL, 35);
        wr16(SPAWN_SUBTASK, 2);
        GCALL_ARGS(c, game::F_060620F6, 0x0609C120u, 1u, rd32(PARTY1),
                   rd32(record(c) + SCENE_X) - 0x02000000u, 0x00600000u);
    }
    set_cmd(c, 7, 7);
    GCALL_ARGS(c, k0::F_06008714, 0x0609C13Cu, 6u, 15u);
    set_state(c, 5);
    goto next_mode;

slot7_there:  // 5: slot 7 finished: messages 47 to 49
    if (!finished(c, 96)) goto next_mode;
    GCALL_ARGS(c, game::F_06064B84, 0x0609C162u, 47u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609C168u, 48u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609C16Eu, 49u);
    set_state(c, 6);
    goto next_mode;

slot7_turn:  // 6: the queue empty: slot 7 turns toward the right limit, messages 50 and 51, a pause
    GCALL(c, game::F_06064C34, 0x0609C182u);
    if ((c->r[0] & 0xFFFFu) != 0) goto next_mode;
    set_counter(c, 7, rd32(LIMIT_R));
    set_cmd(c, 7, 2);
    GCALL_ARGS(c, game::F_06064B84, 0x0609C1B0u, 50u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609C1B6u, 51u);
    wr32(record(c) + COUNTDOWN, 48);
    set_state(c, 7);
    goto next_mode;

arrival:  // 7: the queue empty and the pause over: slot 8's actor arrives, the others' commands
    GCALL(c, game::F_06064C34, 0x0609C20Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto next_mode;
    wr32(record(c) + COUNTDOWN, rd32(record(c) + COUNTDOWN) - 1u);
    if (rd32(record(c) + COUNTDOWN) != 0) goto next_mode;
    spawn_request(2, 80, 24);
    wr8(SPAWN_MOOD, 24);
    c->r[1] = game::F_060620F6;
    c->r[5] = 8, c->r[6] = rd32(EDGE_R) + 0x01000000u, c->r[7] = 0;
spawn8:
    c->r[4] = 8;
    GCALL(c, c->r[1], 0x0609C250u);
    set_cmd(c, 8, 4);
    wr16(SHADOW_EC, rd16(SHADOW_EC) & 0xFEFFu);
    wr16(SHADOW_100, (rd16(SHADOW_100) & 0xFF00u) | 31u);
    set_counter(c, 2, 16);
    set_counter(c, 1, 16);
    set_counter(c, rd32(PARTY1), 16);
    set_counter(c, 0, 16);
    set_cmd(c, 2, 20);
    set_cmd(c, 1, 20);
    set_cmd(c, rd32(PARTY1), 20);
    set_cmd(c, 0, 20);
    set_counter(c, 7, 0);
    set_counter(c, 13, 0);
    set_cmd(c, 13, 14);
    set_cmd(c, 7, 15);
    wr32(record(c) + COUNTDOWN, 256);
    set_counter(c, 8, 256);
    wr32(record(c) + HALF, 0x00400000u);
    wr32(record(c) + FADE, 112);
    wr32(record(c) + HALF_TARGET, 0x00A00000u);
    set_state(c, 8);
    goto next_mode;

m14_loaded:  // mode 14, state 2: kind 19's data, its two palettes and parameters, three actors off the edge
    c->r[4] = rd32(c->r[4] + LOAD_AT);
    GCALL(c, game::F_06060CFE, 0x0609B530u);
    wr16(c->r[15] + 62, 0x220);
    wr16(c->r[15] + 62, rd16(c->r[15] + 62) + 64u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609B54Eu, rd32(game::RES_DIR + 16 * 38 + 12),
               rds16(c->r[15] + 62) + 1024u, 15u);
    c->r[0] = 62, c->r[3] = 1040, c->r[4] = game::RES_DIR + 16 * 39;
m14_palette2:
    c->r[4] = rd32(c->r[4] + 12);
    c->r[5] = rds16(c->r[15] + c->r[0]) + c->r[3];
    c->r[6] = 15;
    GCALL(c, game::F_06063B00, 0x0609B55Cu);
    GCALL_ARGS(c, game::F_060620D0, 0x0609B56Au, 19u, 608u, 624u, 0u);
    spawn_request(0, 20, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x0609B586u, 19u, 12u, rd32(EDGE_R) + 0x01800000u, 0u);
    GCALL_ARGS(c, game::F_060620F6, 0x0609B59Au, 19u, 11u, rd32(EDGE_R) + 0x01800000u, 0u);
    GCALL_ARGS(c, game::F_060620F6, 0x0609B5AEu, 19u, 10u, rd32(EDGE_R) + 0x01800000u, 0u);
    c->r[8] = CMD + 10, c->r[1] = c->r[2] = c->r[3] = record(c);
m14_cmds:
    for (uint32_t i = 0; i < 3; ++i) wr8(c->r[3] + c->r[8] + i, 4);
    wr8(c->r[3] + STATE, 3);
    goto m15_test;
m14_form:  // mode 14, state 3 at its last store: the formation walk of slots 10 to 12, 32 frames
    wr8(c->r[2], c->r[0]);
    wr32(record(c) + COUNTDOWN, 32);
    set_state(c, 4);
    goto m15_test;
m14_exits:  // mode 14, state 5 with the queue empty: slots 12, 10 and 11 leave one after the other
    wr32(c->r[2] + c->r[3] + 127, 1);
    wr32(c->r[2] + COUNTER + 4 * 11, 32);
    wr32(c->r[2] + COUNTER + 4 * 10, 16);
    for (uint32_t i = 0; i < 3; ++i) wr8(c->r[2] + c->r[8] + i, 55);
    wr32(c->r[2] + COUNTDOWN, 128);
    wr8(c->r[2] + STATE, 6);
    goto m15_test;
m14_timer:  // mode 14, state 6: at the timer's end the marks, state 7
    wr32(c->r[2] + COUNTDOWN, c->r[3]);
    if (c->r[3] != 0) goto m15_test;
    if (rd8(k0::DIFFICULTY) != 0) {
        wr8(k0::STORY_MARK_E5, 1);
        wr8(MARK_DA, 1);
    }
    wr8(k0::STORY_END, 0xFF);
    set_state(c, 7);
    goto m15_test;

m15_test:  // the mode-15 test: its slot step of slot 0
    c->r[0] = rds8(k0::STORY_EVENT);
    if (c->r[0] != 15) goto m16_test;
    GCALL_ARGS(c, st112::F_0609CA50, 0x0609B742u, 0u, record(c), 0u);
    c->r[1] = c->r[15];
m15_run:  // the mode-15 scene's slot steps from slot 0's result on, then its director
    wr32(c->r[1] + 120, c->r[0]);
    step = 0;
    goto m15_steps;
m15_p4:
    wr32(c->r[1] + 108, c->r[0]);
    step = M15_P4;
m15_steps:
    for (; step < (int)(sizeof M15_STEPS / sizeof M15_STEPS[0]); ++step) {
        const slot_step &s = M15_STEPS[step];
        c->r[4] = rd32(s.slot_word);
        c->r[5] = record(c);
        c->r[6] = s.who;
        GCALL(c, st112::F_0609CA50, s.ret);
        wr32(c->r[15] + s.word, c->r[0]);
    }
    c->r[0] = W_RECORD, c->r[3] = st112::F_0609CA50, c->r[6] = 255;
m15_slot8:
    c->r[4] = 8, c->r[5] = rd32(c->r[15] + c->r[0]);
    GCALL(c, c->r[3], 0x0609B7B8u);
    wr32(c->r[15] + 92, c->r[0]);
    switch (rds8(record(c) + STATE)) {
    case 0:  // the fixed slots idle: the camera range, the reference X at slot 8's actor, the formation
        c->r[3] = game::F_060624B0;
    m15_idle:
        GCALL(c, c->r[3], 0x0609B812u);
        if (c->r[0] != 0) goto m16_test;
        // Slot 8's actor is read as the guest reads it, an empty slot included.
        wr32(c->r[15] + W_SLOT9, rd32(k0::STORY_ACTORS + 4 * 8));
        wr32(LIMIT_L, 0);
        wr32(LIMIT_R, 0x70000000u);
        wr32(record(c) + SCENE_X, rd32(rd32(c->r[15] + W_SLOT9) + act::X));
        wr32(record(c) + HALF_TARGET, 0);
    m15_form:
        // Entered inside them, the four stores are all made again: each writes 7 where it or the one
        // made before the entry already stored 7.
        set_cmd(c, 2, 7);
        set_cmd(c, 1, 7);
        set_cmd(c, rd32(PARTY1), 7);
        set_cmd(c, 0, 7);
        set_state(c, 1);
        goto m16_test;
    case 1:  // the window centred: message 33
        GCALL(c, game::F_060624B0, 0x0609B880u);
        if (c->r[0] != 0) goto m16_test;
    m15_centred:
        if (rd32(record(c) + SCENE_X) != rd32(record(c) + CENTRE)) goto m16_test;
        GCALL_ARGS(c, game::F_06064B84, 0x0609B89Au, 33u);
    m15_no_msg:
        set_state(c, 2);
        goto m16_test;
    case 2:  // the queue empty: slot 8 on command 54, 64 frames
        GCALL(c, game::F_06064C34, 0x0609B8ACu);
        if ((c->r[0] & 0xFFFFu) != 0) goto m16_test;
        c->r[0] = W_RECORD, c->r[3] = 54;
    m15_cmd54:
        wr8(rd32(c->r[15] + c->r[0]) + CMD + 8, c->r[3]);
        wr32(record(c) + COUNTDOWN, 64);
        set_state(c, 3);
        goto m16_test;
    case 3:  // 64 frames with slot 8 gone: the difficulty mark, the end mark
        if (result(c, 92) >= 0) goto m16_test;
        c->r[3] = record(c), c->r[2] = rd32(c->r[3] + COUNTDOWN);
    m15_count:
        wr32(c->r[3] + COUNTDOWN, c->r[2] - 1u);
        if (rd32(c->r[3] + COUNTDOWN) != 0) goto m16_test;
        if (rd8(k0::DIFFICULTY) != 0) wr8(MARK_DA, 1);
        c->r[0] = W_RECORD, c->r[1] = k0::STORY_END, c->r[3] = 0xFFFFFFFFu;
    m15_mark:
        wr8(c->r[1], c->r[3]);
        wr8(rd32(c->r[15] + c->r[0]) + STATE, 4);
        goto m16_test;
    default: goto m16_test;
    }

m16_test:  // the mode-16 test: its slot steps of slot 0 and participant 1
    c->r[0] = rds8(k0::STORY_EVENT);
    if (c->r[0] != 16) goto m17_test;
    GCALL_ARGS(c, st112::F_0609CA50, 0x0609B93Au, 0u, record(c), 0u);
    wr32(c->r[15] + 120, c->r[0]);
    c->r[3] = game::FIXED_SLOTS;
    c->r[4] = rd32(c->r[3]), c->r[5] = record(c), c->r[6] = 1;
    GCALL(c, st112::F_0609CA50, 0x0609B94Eu);
    goto m16_after_p1;

m16_p1_slot:  // the mode-16 scene past participant 1's call: its result, participants 2 to 4
    c->r[4] = rd32(c->r[3]);
m16_after_p1:
    wr32(c->r[15] + 116, c->r[0]);
    for (const slot_step &s : M16_STEPS) {
        c->r[4] = rd32(s.slot_word);
        c->r[5] = record(c);
        c->r[6] = s.who;
        GCALL(c, st112::F_0609CA50, s.ret);
        wr32(c->r[15] + s.word, c->r[0]);
    }
    c->r[0] = W_RECORD, c->r[2] = st112::F_0609CA50, c->r[3] = game::FIXED_SLOTS + 16, c->r[6] = 5;
m16_p5:
    c->r[4] = rd32(c->r[3]);
    c->r[5] = rd32(c->r[15] + c->r[0]);
    GCALL(c, c->r[2], 0x0609B99Eu);
    c->r[1] = c->r[15] + 100, c->r[6] = 255;
m16_slot8:
    wr32(c->r[1], c->r[0]);
    GCALL_ARGS(c, st112::F_0609CA50, 0x0609B9B0u, 8u, record(c), c->r[6]);
    wr32(c->r[15] + 92, c->r[0]);
    switch (rds8(record(c) + STATE)) {
    case 0:  // slot 8 on command 28, a 96-frame wait
        set_counter(c, 8, 0);
        c->r[2] = 28, c->r[3] = record(c);
    m16_cmd:
        wr8(c->r[3] + CMD + 8, c->r[2]);
        wr32(c->r[3] + COUNTDOWN, 96);
        wr8(c->r[3] + STATE, 1);
        goto m17_test;
    case 1:  // the wait over: slot 8's effect object, 64 frames
        wr32(record(c) + COUNTDOWN, rd32(record(c) + COUNTDOWN) - 1u);
        if (rd32(record(c) + COUNTDOWN) != 0) goto m17_test;
        set_counter(c, 8, 1);
        c->r[2] = record(c), c->r[3] = 64;
    m16_timer:
        wr32(c->r[2] + COUNTDOWN, c->r[3]);
        wr8(c->r[2] + STATE, 2);
        goto m17_test;
    case 2:  // 64 frames on which slot 8 is done: the end mark
        if (result(c, 92) != 1) goto m17_test;
        wr32(record(c) + COUNTDOWN, rd32(record(c) + COUNTDOWN) - 1u);
        if (rd32(record(c) + COUNTDOWN) != 0) goto m17_test;
        wr8(k0::STORY_END, 0xFF);
        set_state(c, 3);
        goto m17_test;
    default: goto m17_test;
    }

m17_test:  // the mode-17 test
    c->r[3] = k0::STORY_EVENT;
    c->r[0] = rds8(c->r[3]);
    if (c->r[0] != 17) goto mode2_test;
    c->r[0] = W_RECORD, c->r[6] = 0, c->r[2] = st112::F_0609CA50, c->r[5] = record(c);
m17_head:  // the mode-17 scene's slot steps of slot 0 and participants 1 to 4
    c->r[4] = c->r[6];
    GCALL(c, c->r[2], 0x0609BA84u);
    wr32(c->r[15] + 120, c->r[0]);
    for (const slot_step &s : M17_STEPS) {
        c->r[4] = rd32(s.slot_word);
        c->r[5] = record(c);
        c->r[6] = s.who;
        GCALL(c, st112::F_0609CA50, s.ret);
        wr32(c->r[15] + s.word, c->r[0]);
    }
    c->r[3] = game::FIXED_SLOTS + 16, c->r[6] = 5, c->r[1] = c->r[15] + 104;
    c->r[0] = W_RECORD, c->r[5] = record(c);
m17_p5:  // the mode-17 scene's last slot steps, then its director by the state byte
    c->r[4] = rd32(c->r[3]);
    GCALL(c, st112::F_0609CA50, M17_P5_RET);
    wr32(c->r[15] + 100, c->r[0]);
    GCALL_ARGS(c, st112::F_0609CA50, M17_SLOT8_RET, 8u, record(c), 255u);
    wr32(c->r[15] + 92, c->r[0]);
    switch (rds8(record(c) + STATE)) {
    case 0:  // slot 8 on command 28, a 96-frame wait
        set_counter(c, 8, 0);
        set_cmd(c, 8, 28);
        wr32(record(c) + COUNTDOWN, 96);
        set_state(c, 1);
        goto mode2_test;
    case 1:  // the wait over: slot 8's effect object, the fade's 112 frames
        wr32(record(c) + COUNTDOWN, rd32(record(c) + COUNTDOWN) - 1u);
        if (rd32(record(c) + COUNTDOWN) != 0) goto mode2_test;
    m17_waited:
        set_counter(c, 8, 1);
        wr32(record(c) + COUNTDOWN, 112);
        set_state(c, 2);
        goto mode2_test;
    case 2:  // slot 8 done: the music faded out and paused, message 39, 64 frames
        if (result(c, 92) != 1) goto mode2_test;
        c->r[2] = c->r[5] = shar(rd32(record(c) + COUNTDOWN), 4);
        wr32(c->r[15] + W_LEVEL, c->r[2]);
        c->r[3] = k0::F_060086D4;
    m17_level:
        c->r[4] = c->r[2];
        GCALL(c, c->r[3], 0x0609BBBEu);
        wr32(record(c) + COUNTDOWN, rd32(record(c) + COUNTDOWN) - 1u);
        if (rd32(record(c) + COUNTDOWN) != 0) goto mode2_test;
        GCALL(c, k0::F_060089BA, 0x0609BBD2u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609BBDAu, 39u);
        wr32(record(c) + COUNTDOWN, 64);
        c->r[0] = W_RECORD;
    m17_faded:
        wr8(rd32(c->r[15] + c->r[0]) + STATE, 3);
        goto mode2_test;
    case 3:  // the queue empty and 64 frames: the colour offsets brightened over 60 frames
        GCALL(c, game::F_06064C34, 0x0609BBF8u);
        if ((c->r[0] & 0xFFFFu) != 0) goto mode2_test;
        wr32(record(c) + COUNTDOWN, rd32(record(c) + COUNTDOWN) - 1u);
        if (rd32(record(c) + COUNTDOWN) != 0) goto mode2_test;
        wr16(COLOUR_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x0609BC1Au, 110u, 110u, 130u);
        GCALL_ARGS(c, game::F_06063796, 0x0609BC28u, 0u, 60u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        c->r[6] = k0::COLOUR_OFFSET_BASE;
    m17_ramp2:
        c->r[4] = 0, c->r[5] = c->r[6];
        GCALL(c, game::F_060635E0, 0x0609BC32u);
        GCALL_ARGS(c, game::F_06062452, 0x0609BC3Au, 0x00030000u);
        set_state(c, 4);
        goto mode2_test;
    case 4:  // the ramp over: a 15-frame flash
        if (rds16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto mode2_test;
        GCALL_ARGS(c, game::F_06063760, 0x0609BC58u, 240u, 240u, 255u);
    m17_flash:
        GCALL_ARGS(c, game::F_06063796, 0x0609BC6Au, 0u, 15u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        set_state(c, 5);
        goto mode2_test;
    case 5:  // the flash over: slots 1 and 2 on command 19, the colour table painted, the end mark
        if (rds16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto mode2_test;
        c->r[0] = c->r[3] = record(c), c->r[1] = CMD + 2, c->r[2] = 19;
    m17_final:
        wr8(c->r[0] + c->r[1], c->r[2]);
        wr8(c->r[3] + CMD + 1, 19);
        wr32(c->r[15] + 96, 0);
        for (;;) {
            if ((int32_t)rd32(c->r[15] + 96) >= 2048) break;
            c->r[9] = k0::COLOURS;
            c->r[8] = c->r[15] + 96;
            c->r[2] = rd32(c->r[15] + 96);
            wr32(c->r[15] + 96, c->r[2] + 1u);
        m17_fill:
            c->r[2] *= 2;
            wr32(c->r[8], rd32(c->r[8]) + 1u);
            c->r[3] = 2 * (rd32(c->r[8]) - 1u);
            wr32(c->r[8], rd32(c->r[8]) + 1u);
            c->r[1] = 2 * (rd32(c->r[8]) - 1u);
            wr32(c->r[8], rd32(c->r[8]) + 1u);
            c->r[0] = 2 * (rd32(c->r[8]) - 1u);
            c->r[8] = 0x5210;
            c->r[9] += c->r[0];
            wr16(c->r[9], 0x5210);
            c->r[0] = k0::COLOURS;
        m17_fill_stores:
            wr16(c->r[0] + c->r[1], c->r[8]);
            wr16(c->r[0] + c->r[3], c->r[8]);
            wr16(c->r[0] + c->r[2], c->r[8]);
        }
        wr8(k0::STORY_END, 0xFE);
        set_state(c, 6);
        goto mode2_test;
    default: goto mode2_test;
    }

pause:  // 8: the music and the ratio fade out over the long pause; the camera pans right, messages 52 to 54
    if (rd32(record(c) + FADE) != 0) {
        wr32(c->r[15] + W_LEVEL, shar(rd32(record(c) + FADE), 4));
        wr32(record(c) + FADE, rd32(record(c) + FADE) - 1u);
        GCALL_ARGS(c, k0::F_060086D4, 0x0609C382u, rd32(c->r[15] + W_LEVEL), rd32(c->r[15] + W_LEVEL));
        if (rd32(record(c) + FADE) == 0) GCALL(c, k0::F_060089BA, 0x0609C392u);
    }
    if ((int32_t)rd32(record(c) + COUNTDOWN) < 128)
        wr8(SHADOW_100 + 1, (uint32_t)((int32_t)rd32(record(c) + COUNTDOWN) / 4));
pause_cmd:
    set_cmd(c, 8, 17);
    wr32(record(c) + COUNTDOWN, rd32(record(c) + COUNTDOWN) - 1u);
    if (rd32(record(c) + COUNTDOWN) != 0) goto next_mode;
    set_cmd(c, 8, 18);
    wr32(record(c) + PAN_BACK, rd32(record(c) + SCENE_X));
    wr32(record(c) + SCENE_X, rd32(record(c) + SCENE_X) + 0x00C00000u);
    set_counter(c, 7, rd32(LIMIT_R));
    set_cmd(c, 7, 2);
    GCALL_ARGS(c, game::F_06064B84, 0x0609C41Eu, 52u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609C428u, 53u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609C432u, 54u);
to_nine:
    set_state(c, 9);
    goto next_mode;

pan:  // 9: the window there and the queue empty: slot 7 turns back, slot 13 backs off, a count
    if (rd32(record(c) + CENTRE) != rd32(record(c) + SCENE_X)) goto next_mode;
    GCALL(c, game::F_06064C34, 0x0609C44Eu);
    if ((c->r[0] & 0xFFFFu) != 0) goto next_mode;
    set_counter(c, 7, rd32(record(c) + PAN_BACK));
    set_cmd(c, 7, 2);
    set_counter(c, 13, 80);
    set_cmd(c, 13, 16);
    wr32(record(c) + COUNTDOWN, 128);
    set_state(c, 10);
    goto next_mode;

stream:  // 10: the two files of the next area streamed in, the second past the first
    wr16(SHADOW_EC, rd16(SHADOW_EC) | 0x0100u);
    wr32(record(c) + LOAD_AT, 0x002CD000u);
    GCALL_ARGS(c, k0::F_0600920C, 0x0609C4E4u, st112::AREA_FILE);
    wr32(record(c) + HANDLE_1, c->r[0]);
    GCALL_ARGS(c, k0::F_06009262, 0x0609C4F6u, rd32(record(c) + HANDLE_1), rd32(record(c) + LOAD_AT), 0u);
    wr32(record(c) + SECOND_AT, c->r[0]);
    wr32(record(c) + SECOND_AT,
         (rd32(record(c) + SECOND_AT) & 0xFFFFFFF0u) + 16u + rd32(record(c) + LOAD_AT));
    GCALL_ARGS(c, k0::F_0600920C, 0x0609C526u, rd32(SECOND_NAME));
    wr32(record(c) + HANDLE_2, c->r[0]);
    GCALL_ARGS(c, k0::F_06009262, 0x0609C53Au, rd32(record(c) + HANDLE_2), rd32(record(c) + SECOND_AT), 0u);
    set_state(c, 11);
    goto next_mode;

pan_back:  // 11: slot 13 gone: the window pans back
    if (result(c, 88) >= 0) goto next_mode;
    wr32(record(c) + SCENE_X, rd32(record(c) + PAN_BACK));
    set_state(c, 12);
    goto next_mode;

area:  // 12: the window back and both reads done: the files closed, the next area's music and data; mode 8
    if (rd32(record(c) + CENTRE) != rd32(record(c) + SCENE_X)) goto next_mode;
    GCALL_ARGS(c, k0::F_060092C2, 0x0609C5CEu, rd32(record(c) + HANDLE_1), 0u);
    if (c->r[0] == 0) goto next_mode;
    GCALL_ARGS(c, k0::F_060092C2, 0x0609C5DAu, rd32(record(c) + HANDLE_2), 0u);
    if (c->r[0] == 0) goto next_mode;
    GCALL_ARGS(c, k0::F_06009362, 0x0609C5E4u, rd32(record(c) + HANDLE_1));
    GCALL_ARGS(c, k0::F_06009362, 0x0609C5ECu, rd32(record(c) + HANDLE_2));
    GCALL_ARGS(c, k0::F_06008714, 0x0609C5F6u, 4u, 15u);
    GCALL_ARGS(c, game::F_06060CFE, 0x0609C616u, rd32(record(c) + SECOND_AT), rds16(KIND_ENTRIES),
               rds16(KIND_ENTRIES + 4), rds16(KIND_ENTRIES + 8));
    c->r[5] = 768, c->r[7] = 0;
kind50:
    c->r[4] = 50, c->r[6] = 0;
    GCALL(c, game::F_060620D0, 0x0609C628u);
    wr32(c->r[15] + W_FILE, rd32(record(c) + LOAD_AT) + rd32(rd32(record(c) + LOAD_AT)));
    GCALL_ARGS(c, k0::F_06009908, 0x0609C63Au, 0x0602B83Cu, rd32(c->r[15] + W_FILE), 256u);
    GCALL_ARGS(c, k0::F_06009908, 0x0609C646u, 0x0602BA3Cu, 0x0602AA3Cu, 256u);
    if (rd8(k0::DIFFICULTY) != 0) wr8(k0::STORY_MARK_EF, 1);
    wr32(LIMIT_L, 0x01000000u);
    wr32(LIMIT_R, 0x0A000000u);
    wr8(k0::STORY_EVENT, 8);
    set_state(c, 13);

next_mode:  // the mode-1 test: any other mode returns through the routine's epilogue
    c->r[0] = rds8(k0::STORY_EVENT);
    if (c->r[0] != 1) goto epilogue;
    for (const slot_step &s : MODE1_STEPS) {
        c->r[4] = s.slot_word ? rd32(s.slot_word) : s.slot;
        c->r[5] = record(c);
        c->r[6] = s.who;
        GCALL(c, st112::F_0609CA50, s.ret);
        wr32(c->r[15] + s.word, c->r[0]);
    }
    switch (rds8(record(c) + STATE)) {
    case 0: goto m1_spawns;
    case 1: goto m1_formation;
    case 2: goto m1_messages;
    case 3: goto m1_walk;
    case 4: goto m1_end;
    default: goto epilogue;
    }

m1_spawns:  // 0: five actors spawned, their commands; one frame
    spawn_request(0, 30, 42);
    GCALL_ARGS(c, game::F_060620F6, 0x0609C776u, 29u, 9u, 0x02800000u, 0u);
    wr8(SPAWN_LEVEL, 20);
    GCALL_ARGS(c, game::F_060620F6, 0x0609C788u, 29u, 12u, 0x04800000u, 0u);
    GCALL_ARGS(c, game::F_060620F6, 0x0609C796u, 29u, 11u, 0x04800000u, 0u);
    GCALL_ARGS(c, game::F_060620F6, 0x0609C7A4u, 29u, 10u, 0x04800000u, 0u);
    wr16(SPAWN_SUBTASK, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x0609C7B6u, 12u, 13u, 0x04800000u, 0u);
    set_cmd(c, 13, 5);
    set_cmd(c, 9, 5);
    for (uint32_t s = 10; s <= 12; ++s) set_cmd(c, s, 5);
    set_cmd(c, 2, 7);
    set_cmd(c, 1, 7);
    set_cmd(c, 0, 7);
    set_state(c, 1);
    goto epilogue;

m1_formation:  // 1: the display effect over and the fixed slots idle: the walks into formation
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto epilogue;
    GCALL(c, game::F_060624B0, 0x0609C816u);
    if (c->r[0] != 0) goto epilogue;
    set_counter(c, 9, 64);
    set_cmd(c, 9, 9);
    set_cmd(c, 13, 8);
    for (uint32_t s = 10; s <= 12; ++s) set_cmd(c, s, 10);
    set_cmd(c, 2, 7);
    set_cmd(c, 1, 7);
    set_cmd(c, 0, 7);
    wr32(record(c) + SCENE_X, 0x04800000u);
    set_state(c, 2);
    goto epilogue;

m1_messages:  // 2: slot 13 gone: message 40, and 41 or 42 by the players' characters
    if (result(c, 88) >= 0) goto epilogue;
    GCALL_ARGS(c, game::F_06064B84, 0x0609C87Au, 40u);
    GCALL_ARGS(c, game::F_06062588, 0x0609C882u, 1u);
    if (c->r[0] != 0) GCALL_ARGS(c, game::F_06064B84, 0x0609C88Eu, 41u);
    GCALL_ARGS(c, game::F_06062588, 0x0609C896u, 2u);
    if (c->r[0] != 0) GCALL_ARGS(c, game::F_06064BAA, 0x0609C8A2u, 42u);
    set_state(c, 3);
    goto epilogue;

m1_walk:  // 3: the queue empty: slots 10 to 12 walk into formation, message 43
    GCALL(c, game::F_06064C34, 0x0609C8BAu);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    for (uint32_t s = 10; s <= 12; ++s) set_counter(c, s, 0);
    for (uint32_t s = 10; s <= 12; ++s) set_cmd(c, s, 6);
    GCALL_ARGS(c, game::F_06064B84, 0x0609C8F2u, 43u);
    set_state(c, 4);
    goto epilogue;

m1_end:  // 4: the queue empty: slot 9's companion task, the camera range, the event over
    GCALL(c, game::F_06064C34, 0x0609C90Au);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    // Slot 9's actor is handed on and written as the guest does, an empty slot included.
    wr32(c->r[15] + W_SLOT9, rd32(k0::STORY_ACTORS + 4 * 9));
    GCALL_ARGS(c, game::F_060625CC, 0x0609C9F6u, record(c));
    c->r[0] = W_SLOT9;
    c->r[3] = game::F_06061B94;
companion:
    c->r[4] = rd32(c->r[15] + c->r[0]);
    GCALL(c, c->r[3], 0x0609CA02u);
    wr32(c->r[15] + W_TASK, c->r[0]);
    if (c->r[0] != 0) wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFEu);
    c->r[2] = rd32(c->r[15] + W_SLOT9);
    wr8(c->r[2] + act::LIMITS, 0);
    wr8(c->r[2] + act::CAMERA_MARK, 1);
    wr8(k0::STORY_EVENT, 0);
    wr32(LIMIT_L, 0x01000000u);
    wr32(LIMIT_R, 0x06000000u);
    set_state(c, 5);

epilogue:
    c->r[15] += LOCALS;
    pop_saves(c, st112::SAVES_060994BC);
    RTS(c);
}

// The block of the later scenes from the mode-15 test on, run by the scenes before it (a tail call).
void st112_scene_from_m15_test(sh2_ctx *c) {
    st112_scene_tail(c, FROM_LATER_SCENES);
}
