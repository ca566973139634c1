// The last event block of the scene director, the opening scene (event mode 1), and the director's
// epilogue. In event mode 1 the block steps the roles and the slots 7, 8 and 13, then runs its scene step:
// the camera window sent past the right edge, the two opponents spawned and placed, the roles walking to
// their marks, the third actor spawned, the music faded and paused over messages 40 to 50, the run and
// leap with the third actor carried along, the companions, the two files of the next scene streamed in,
// and, once both are in, the music, the new colours, the camera limits and event mode 8. Every path ends
// in the director's epilogue.
//
// Frame (the director's): R10, R9, R8 and PR pushed, then 156 bytes: +152 the scene record, +148 an actor,
// +120 down to +100 the roles' step results, +96, +92 and +88 those of the slots 7, 8 and 13, +68 the
// fade's CD-DA level, +64 the first file's colours.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 156;
constexpr uint32_t W_RECORD = 152, W_ACTOR = 148, W_SLOT7 = 96, W_SLOT8 = 92, W_SLOT13 = 88, W_LEVEL = 68,
                   W_COLOURS = 64;
// The scene record's fields.
constexpr uint32_t STEP = 11, CMD = 12, PARAM = 80, TIMER = 52, SCENE_X = 56, PAN_STEP = 60, CENTRE = 68,
                   HALF = 72, HALF_TARGET = 76, PAN_BACK = 136, HANDLE_1 = 176, HANDLE_2 = 180, LOAD_AT = 208,
                   SECOND_AT = 212;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t SPAWN_FLAGS = game::SPAWN + 1, SPAWN_MOOD = game::SPAWN + 5, SPAWN_LEVEL = game::SPAWN + 6,
                   SPAWN_SUBTASK = game::SPAWN + 8;
constexpr uint32_t ROLE1 = game::FIXED_SLOTS;  // u32: role 1's actor-table slot
constexpr uint32_t SLOT8 = k0::STORY_ACTORS + 4 * 8, SLOT13 = k0::STORY_ACTORS + 4 * 13;
constexpr uint32_t FIRST_NAME = 0x060A9D48u;    // the first file's name, in the image
constexpr uint32_t SECOND_NAME = 0x06092B8Cu;   // GAME.BIN's u32: the second file's name
constexpr uint32_t KIND_ENTRIES = 0x060945EAu;  // GAME.BIN's s16 x 3 (4 apart): the directory entries
constexpr uint32_t FIRST_FILE = 0x002CD000u;    // where the first file is loaded (low work RAM)
constexpr uint32_t COLOURS_3 = 0x0602B83Cu;     // the third colour table's entries 1536-1791
constexpr uint32_t COLOURS_3_HIGH = 0x0602BA3Cu, COLOURS_2_HIGH = 0x0602AA3Cu;  // entries 1792-2047

// A command step of the block: the slot (a role's from its word), its role, the result word, the
// step's return point.
struct slot_step {
    uint32_t slot_word, slot, role, word, ret;
};
constexpr slot_step HEAD_STEPS[] = {
    {0, 0, 0, 120, 0x0609BCD0u},
    {ROLE1, 0, 1, 116, 0x0609BCE2u},
};
constexpr uint32_t ROLE2_RET = 0x0609BCF4u;
constexpr slot_step MID_STEPS[] = {
    {ROLE1 + 8, 0, 3, 108, 0x0609BD06u},
    {ROLE1 + 12, 0, 4, 104, 0x0609BD18u},
};
constexpr uint32_t ROLE5_RET = 0x0609BD2Eu;
constexpr slot_step SLOT_STEPS[] = {
    {0, 7, 255, W_SLOT7, 0x0609BD3Cu},
    {0, 8, 255, W_SLOT8, 0x0609BD4Au},
    {0, 13, 255, W_SLOT13, 0x0609BD58u},
};

// The step table: s16 x 10 from STEP_BASE.
constexpr uint32_t STEPS = 0x0609BDA4u, STEP_BASE = 0x0609BD7Cu, N_STEPS = 10;
enum step_handler : uint32_t {
    H_SPAWNS = 0x0609BDB8u,
    H_MARKS = 0x0609BE56u,
    H_APPROACH = 0x0609BF48u,
    H_FADE = 0x0609BFC0u,
    H_LEAP = 0x0609C06Cu,
    H_LANDED = 0x0609C130u,
    H_PAN = 0x0609C14Au,
    H_BACK_OFF = 0x0609C1CCu,
    H_STREAM = 0x0609C232u,
    H_HAND_OVER = 0x0609C314u,
};
enum block_entry : uint32_t {
    E_TEST = 0x0609BCC0u,
    E_ROLE2_SLOT = 0x0609BCF2u,
    E_ROLE5 = 0x0609BD24u,
    E_SPAWNS = 0x0609BDEAu,
    E_PAUSE = 0x0609BFF4u,
    E_OPEN = 0x0609C24Cu,
    E_LIMITS = 0x0609C3CCu,
};

// A return point of the k-th call after a step's start or an entry inside it.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 8 + 6 * k;
}

uint32_t record(const sh2_ctx *c) {
    return rd32(c->r[15] + W_RECORD);
}
int32_t result(const sh2_ctx *c, uint32_t word) {
    return (int32_t)rd32(c->r[15] + word);
}
void set_cmd(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(record(c) + CMD + slot, v);
}
void set_param(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(record(c) + PARAM + 4 * slot, v);
}
void set_step(const sh2_ctx *c, uint32_t s) {
    wr8(record(c) + STEP, s);
}
uint32_t field(const sh2_ctx *c, uint32_t off) {
    return rd32(record(c) + off);
}
// The spawn request's preset bytes and its sub-task halfword.
void spawn_request(uint32_t flags, uint32_t level, uint32_t subtask) {
    wr8(SPAWN_FLAGS, flags);
    wr8(SPAWN_LEVEL, level);
    wr16(SPAWN_SUBTASK, subtask);
}

}  // namespace

#define STEP_SLOT_RECORD(c, s)                                                                               \
    do {                                                                                                     \
        (c)->r[4] = (s).slot_word ? rd32((s).slot_word) : (s).slot;                                          \
        (c)->r[5] = record(c);                                                                               \
        (c)->r[6] = (s).role;                                                                                \
        GCALL((c), st122::F_0609C3FC, (s).ret);                                                              \
        wr32((c)->r[15] + (s).word, (c)->r[0]);                                                              \
    } while (0)

// 0609BCC0: T = (event mode 1); T clear: the director's epilogue; else the block's step calls and its step.
// 0609BCF2: the role-2 step's delay slot (R4 = M32[R3]), its result R0 stored, then the steps from role 3.
// 0609BD24: the role-5 step (R0 = 152, R3 = role 5's slot word, R6 = 5), the slot steps and the scene step.
// 0609BDEA: step 0 from the half-width's store (R0 = 152, R1 = 40): the spawns and the placements.
// 0609BFF4: step 3 from the CD-DA pause: the messages 42 to 46.
// 0609C24C: step 8 from the first file's opening (R3 = the scene record).
// 0609C3CC: step 9's camera limits (R1 = the window's centre, R2 = -768.0, R3 = the record), event mode 8.
SH2_INNER(st122_block1, 0x0609BCC0u, 0x0609BCF2u, 0x0609BD24u, 0x0609BDEAu, 0x0609BFF4u, 0x0609C24Cu,
          0x0609C3CCu)
void st122_block1(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_TEST: break;
    case E_ROLE2_SLOT: goto role2_slot;
    case E_ROLE5: goto role5;
    case E_SPAWNS: goto spawns;
    case E_PAUSE: goto pause;
    case E_OPEN: goto open;
    case E_LIMITS: goto limits;
    default: break;
    }
    if (!c->t) goto epilogue;
    for (const slot_step &s : HEAD_STEPS) STEP_SLOT_RECORD(c, s);
    c->r[3] = ROLE1 + 4;
    c->r[4] = rd32(c->r[3]);
    c->r[5] = record(c);
    c->r[6] = 2;
    GCALL(c, st122::F_0609C3FC, ROLE2_RET);
    goto role2_result;
role2_slot:
    c->r[4] = rd32(c->r[3]);
role2_result:
    wr32(c->r[15] + 112, c->r[0]);
    for (const slot_step &s : MID_STEPS) STEP_SLOT_RECORD(c, s);
    c->r[0] = W_RECORD;
    c->r[3] = ROLE1 + 16;
    c->r[6] = 5;
role5:
    c->r[4] = rd32(c->r[3]);
    c->r[5] = rd32(c->r[15] + c->r[0]);
    GCALL(c, st122::F_0609C3FC, ROLE5_RET);
    wr32(c->r[15] + 100, c->r[0]);
    for (const slot_step &s : SLOT_STEPS) STEP_SLOT_RECORD(c, s);
    c->r[0] = rd8(record(c) + STEP);
    if (c->r[0] >= N_STEPS) goto epilogue;
    c->r[0] = STEP_BASE + (uint32_t)rds16(STEPS + 2 * c->r[0]);
    switch (c->r[0]) {
    case H_SPAWNS: goto step_spawns;
    case H_MARKS: goto step_marks;
    case H_APPROACH: goto step_approach;
    case H_FADE: goto step_fade;
    case H_LEAP: goto step_leap;
    case H_LANDED: goto step_landed;
    case H_PAN: goto step_pan;
    case H_BACK_OFF: goto step_back_off;
    case H_STREAM: goto step_stream;
    case H_HAND_OVER: goto step_hand_over;
    default: GJUMP(c, c->r[0]);
    }

step_spawns:  // 0: the fixed actors idle: the window 384.0 past the right edge, slots 7 and 8 spawned
    GCALL(c, game::F_060624B0, at(H_SPAWNS, 0));
    if (c->r[0] != 0) goto epilogue;
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x70000000u);
    wr32(record(c) + SCENE_X, rd32(EDGE_R) + 0x01800000u);
    wr32(record(c) + PAN_STEP, 0x00020000u);
    c->r[0] = W_RECORD;
    c->r[1] = 40;
spawns:
    wr32(rd32(c->r[15] + c->r[0]) + HALF_TARGET, 0);
    spawn_request(0, c->r[1], 0);
    GCALL_ARGS(c, game::F_060620F6, at(E_SPAWNS, 0), 10u, 7u, field(c, SCENE_X), 0u);
    spawn_request(2, 80, 24);
    wr8(SPAWN_MOOD, 24);
    GCALL_ARGS(c, game::F_060620F6, at(E_SPAWNS, 1), 8u, 8u, field(c, SCENE_X), 0u);
    set_cmd(c, 8, 4);
    set_cmd(c, 7, 4);
    set_step(c, 1);
    goto epilogue;

step_marks
    :  // 1: the window there: the roles to their marks, slot 13 spawned (and role 1 when its slot is empty)
    if (field(c, CENTRE) != field(c, SCENE_X)) goto epilogue;
    set_cmd(c, 2, 5);
    set_cmd(c, 1, 5);
    set_cmd(c, rd32(ROLE1), 5);
    set_cmd(c, 0, 5);
    spawn_request(0, 1, 0);
    GCALL_ARGS(c, game::F_060620F6, at(H_MARKS, 0), 12u, 13u, field(c, SCENE_X) + 0x00E00000u, 0u);
    set_cmd(c, 13, 4);
    if (rd32(k0::STORY_ACTORS + 4 * rd32(ROLE1)) == 0) {
        wr8(SPAWN_LEVEL, 35);
        wr16(SPAWN_SUBTASK, 2);
        GCALL_ARGS(c, game::F_060620F6, at(H_MARKS, 1), 1u, rd32(ROLE1), field(c, SCENE_X) + 0xFE000000u,
                   0x00600000u);
    }
    GMESSAGE(c, 40, at(H_MARKS, 2));
    set_step(c, 2);
    goto epilogue;

step_approach:  // 2: the queue empty and the fixed actors idle: slots 7 and 8 face slot 13, message 41
    GQUEUE_WAIT(c, at(H_APPROACH, 0), epilogue);
    GCALL(c, game::F_060624B0, at(H_APPROACH, 1));
    if (c->r[0] != 0) goto epilogue;
    wr32(c->r[15] + W_ACTOR, rd32(SLOT13));
    set_param(c, 8, rd32(rd32(c->r[15] + W_ACTOR) + act::X));
    set_param(c, 7, rd32(rd32(c->r[15] + W_ACTOR) + act::X));
    set_cmd(c, 7, 3);
    set_cmd(c, 8, 2);
    set_cmd(c, 13, 5);
    wr32(record(c) + TIMER, 112);
    GMESSAGE(c, 41, at(H_APPROACH, 2));
    set_step(c, 3);
    goto epilogue;

step_fade:  // 3: the music faded out and paused, then, with the queue empty and slot 13 done, messages 42-46
    if ((int32_t)field(c, TIMER) > 0) {
        wr32(c->r[15] + W_LEVEL, shar(field(c, TIMER), 4));
        GCALL_ARGS(c, k0::F_060086D4, at(H_FADE, 0), rd32(c->r[15] + W_LEVEL), rd32(c->r[15] + W_LEVEL));
        wr32(record(c) + TIMER, field(c, TIMER) - 1u);
        if ((int32_t)field(c, TIMER) > 0) goto epilogue;
        goto pause;
    }
    goto messages;
pause:
    GCALL(c, k0::F_060089BA, at(E_PAUSE, 0));
messages:
    GQUEUE_WAIT(c, at(E_PAUSE, 1), epilogue);
    if (result(c, W_SLOT13) != 1) goto epilogue;
    GMESSAGE(c, 42, at(E_PAUSE, 2));
    GCALL_ARGS(c, game::F_06062588, at(E_PAUSE, 3), 2u);
    if (c->r[0] != 0) GMESSAGE(c, 43, at(E_PAUSE, 4));
    GMESSAGE(c, 44, at(E_PAUSE, 5));
    GMESSAGE(c, 45, at(E_PAUSE, 6));
    GMESSAGE(c, 46, at(E_PAUSE, 7));
    set_step(c, 4);
    goto epilogue;

step_leap
    :  // 4: the queue empty: slot 7's run and leap at slot 13, the roles' companions, the window on slot 8
    GQUEUE_WAIT(c, at(H_LEAP, 0), epilogue);
    set_cmd(c, 8, 6);
    set_param(c, 2, 32);
    set_param(c, 1, 32);
    set_param(c, rd32(ROLE1), 32);
    set_param(c, 0, 32);
    set_cmd(c, 2, 13);
    set_cmd(c, 1, 13);
    set_cmd(c, rd32(ROLE1), 13);
    set_cmd(c, 0, 13);
    set_param(c, 7, 0);
    set_param(c, 13, 0);
    set_cmd(c, 13, 7);
    set_cmd(c, 7, 8);
    wr32(c->r[15] + W_ACTOR, rd32(SLOT8));
    wr32(record(c) + SCENE_X, rd32(rd32(c->r[15] + W_ACTOR) + act::X));
    wr32(record(c) + HALF, 0x00400000u);
    wr32(record(c) + HALF_TARGET, 0x00A00000u);
    set_step(c, 5);
    goto epilogue;

step_landed:  // 5: slot 13's command done: message 47
    if (result(c, W_SLOT13) != 1) goto epilogue;
    GMESSAGE(c, 47, at(H_LANDED, 0));
    set_step(c, 6);
    goto epilogue;

step_pan:  // 6: the queue empty: the window 128.0 on, slot 7 faces the right limit, messages 48 to 50
    GQUEUE_WAIT(c, at(H_PAN, 0), epilogue);
    wr32(record(c) + PAN_BACK, field(c, SCENE_X));
    wr32(record(c) + SCENE_X, field(c, SCENE_X) + 0x00800000u);
    set_param(c, 7, rd32(LIMIT_R));
    set_cmd(c, 7, 2);
    GMESSAGE(c, 48, at(H_PAN, 1));
    GMESSAGE(c, 49, at(H_PAN, 2));
    GMESSAGE(c, 50, at(H_PAN, 3));
    set_step(c, 7);
    goto epilogue;

step_back_off:  // 7: the window there and the queue empty: slot 7 faces back, slot 13 backs off and leaves
    if (field(c, CENTRE) != field(c, SCENE_X)) goto epilogue;
    GQUEUE_WAIT(c, at(H_BACK_OFF, 0), epilogue);
    set_param(c, 7, field(c, PAN_BACK));
    set_cmd(c, 7, 2);
    set_param(c, 13, 80);
    set_cmd(c, 13, 9);
    wr32(record(c) + TIMER, 128);
    set_step(c, 8);
    goto epilogue;

step_stream:  // 8: slot 13 gone: the two files of the next scene streamed in, the second past the first
    if (result(c, W_SLOT13) >= 0) goto epilogue;
    wr32(record(c) + LOAD_AT, FIRST_FILE);
    c->r[3] = record(c);
open:
    GCALL_ARGS(c, k0::F_0600920C, at(E_OPEN, 0), FIRST_NAME);
    wr32(record(c) + HANDLE_1, c->r[0]);
    GCALL_ARGS(c, k0::F_06009262, at(E_OPEN, 1), field(c, HANDLE_1), field(c, LOAD_AT), 0u);
    wr32(record(c) + SECOND_AT, field(c, LOAD_AT) + (c->r[0] & 0xFFFFFFF0u) + 16u);
    GCALL_ARGS(c, k0::F_0600920C, at(E_OPEN, 2), rd32(SECOND_NAME));
    wr32(record(c) + HANDLE_2, c->r[0]);
    GCALL_ARGS(c, k0::F_06009262, at(E_OPEN, 3), field(c, HANDLE_2), field(c, SECOND_AT), 0u);
    set_cmd(c, 8, 10);
    wr32(record(c) + SCENE_X, field(c, PAN_BACK));
    set_step(c, 9);
    goto epilogue;

step_hand_over:  // 9: slot 8 done and standing, both reads in: the music, the files' data; event mode 8
    if (result(c, W_SLOT8) != 1) goto epilogue;
    wr32(c->r[15] + W_ACTOR, rd32(SLOT8));
    if (rd8(rd32(c->r[15] + W_ACTOR) + act::ACTION) != 16) goto epilogue;
    GCALL_ARGS(c, k0::F_060092C2, at(H_HAND_OVER, 0), field(c, HANDLE_1), 0u);
    if (c->r[0] == 0) goto epilogue;
    GCALL_ARGS(c, k0::F_060092C2, at(H_HAND_OVER, 1), field(c, HANDLE_2), 0u);
    if (c->r[0] == 0) goto epilogue;
    GCALL_ARGS(c, k0::F_06009362, at(H_HAND_OVER, 2), field(c, HANDLE_1));
    GCALL_ARGS(c, k0::F_06009362, at(H_HAND_OVER, 3), field(c, HANDLE_2));
    GCALL_ARGS(c, k0::F_06008714, at(H_HAND_OVER, 4), 4u, 15u);
    GCALL_ARGS(c, game::F_06060CFE, at(H_HAND_OVER, 5), field(c, SECOND_AT), rds16(KIND_ENTRIES),
               rds16(KIND_ENTRIES + 4), rds16(KIND_ENTRIES + 8));
    GCALL_ARGS(c, game::F_060620D0, at(H_HAND_OVER, 6), 50u, 3u, 0u, 0u);
    wr32(c->r[15] + W_COLOURS, field(c, LOAD_AT) + rd32(field(c, LOAD_AT)));
    GCALL_ARGS(c, k0::F_06009908, at(H_HAND_OVER, 7), COLOURS_3, rd32(c->r[15] + W_COLOURS), 256u);
    GCALL_ARGS(c, k0::F_06009908, at(H_HAND_OVER, 8), COLOURS_3_HIGH, COLOURS_2_HIGH, 256u);
    c->r[3] = record(c);
    c->r[1] = rd32(c->r[3] + SCENE_X);
    c->r[2] = 0xFD000000u;
limits:
    wr32(LIMIT_L, c->r[1] + c->r[2]);
    wr32(LIMIT_R, rd32(c->r[3] + SCENE_X) + 0x02000000u);
    wr8(k0::STORY_EVENT, 8);
    wr8(c->r[3] + STEP, 10);

epilogue:
    c->r[15] += LOCALS;
    pop_saves(c, st122::SAVES_060994F0);
    RTS(c);
}

#undef STEP_SLOT_RECORD
