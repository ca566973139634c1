// The stage director, the frame hook (called by GAME.BIN's system task with R4 = its record): the
// scene's set-up on the first call, then in event mode the slot command steps of eleven actor slots
// and one step of the eighteen-state script (the spawns, the messages, the choice and both endings).
//
// Frame: R14 to R8 and PR pushed, then four longwords: the results of slots 8, 10, 9 and 7 (R15+0,
// +4, +8, +12); slot 11's stays in R8. R14 = the record, R13 = 0, R12 = 255 for the later slot steps.
// The script's registers: R4 = the camera centre, R5 = the camera target, R6 = the stage-end byte's
// address, R7 = -1, R9 = the spawn, R10 = the spawn request, R11 = the message queue's append, R12 =
// the queue's head. Return points the code does not give are chosen inside the routine, one per call.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the system task's record.
constexpr uint32_t READY = 10;   // u8 the scene's set-up done (2)
constexpr uint32_t STATE = 11;   // s8 script state 0..17, 18 finished
constexpr uint32_t CMDS = 12;    // s8 x 24: the command byte of each actor slot
constexpr uint32_t TIMER = 52;   // s32 script timer
constexpr uint32_t TARGET = 56;  // s32 camera target centre X
constexpr uint32_t STEP = 60;    // s32 largest step of the centre per frame
constexpr uint32_t CENTRE = 68;  // s32 current camera centre X
constexpr uint32_t HALF = 76;    // s32 target half-width of the camera window
constexpr uint32_t PARAMS = 80;  // s32 x 24: the parameter of each actor slot
constexpr uint32_t STATES = 18;

constexpr uint32_t ANSWER = k0::STORY_NEXT;  // u8: the code of the answer picked in the choice

// Results kept on the frame.
constexpr uint32_t AT_SLOT8 = 0, AT_SLOT10 = 4, AT_SLOT9 = 8, AT_SLOT7 = 12;

// Return points: the sixth and tenth slot steps' are the guest's (past their delay slots).
constexpr uint32_t RET_SETUP[3] = {0x0609950Au, 0x06099512u, 0x06099522u};
constexpr uint32_t RET_SLOT[11] = {0x06099538u, 0x06099542u, 0x0609954Cu, 0x06099556u,
                                   0x06099560u, 0x0609956Eu, 0x06099578u, 0x06099582u,
                                   0x0609958Cu, 0x06099596u, 0x060995A2u};

void set_cmds(uint32_t rec, std::initializer_list<uint32_t> slots, uint32_t v) {
    for (uint32_t s : slots) wr8(rec + CMDS + s, v);
}
void set_param(uint32_t rec, uint32_t s, uint32_t v) {
    wr32(rec + PARAMS + 4 * s, v);
}
bool arrived(uint32_t rec) {
    return rd32(rec + TARGET) == rd32(rec + CENTRE);
}

// The timer: on only when it read 1 before its decrement.
#define TIMER_EXPIRES(c)                                                                                     \
    do {                                                                                                     \
        const uint32_t t_ = rd32((c)->r[14] + TIMER);                                                        \
        wr32((c)->r[14] + TIMER, t_ - 1u);                                                                   \
        if (t_ != 1) goto exit;                                                                              \
    } while (0)
// The message queue empty (R0's low 16 bits 0), else the frame ends.
#define QUEUE_EMPTY_VIA(c, ret)                                                                              \
    do {                                                                                                     \
        GCALL((c), (c)->r[12], (ret));                                                                       \
        if (((c)->r[0] & 0xFFFFu) != 0) goto exit;                                                           \
    } while (0)

enum entry_point : uint32_t {
    E_HOOK = 0x060994E4u,
    E_NO_SETUP = 0x060994FEu,  // the set-up test's delay slot: R13 = 0, no set-up
    E_SLOT6 = 0x0609956Cu,     // the sixth slot step's delay slot: R4 = @R3, the call not made
    E_SLOT10 = 0x06099594u,    // the tenth slot step's delay slot: R4 = 10, the call not made
    E_FOLLOW = 0x06099670u,    // state 1 past its store: R0 = R2 = the target, R1 = 1152.0
    E_STATE11 = 0x060997F2u,   // state 11 from the table: R12 = the queue's head, R13 = 0
    E_SPAWNED = 0x06099866u,   // state 13 past its first spawn: R9, R11, R12 = 256.0
};

}  // namespace

SH2_INNER(st183_director, 0x060994E4u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x060997F2u,
          0x06099866u)
void st183_director(sh2_ctx *c, uint32_t e) {
    uint32_t s = 0;
    switch (e) {
    case E_NO_SETUP: goto no_setup;
    case E_SLOT6: goto slot6;
    case E_SLOT10: goto slot10;
    case E_FOLLOW: goto follow;
    case E_STATE11: goto state11;
    case E_SPAWNED: goto spawned;
    default: break;
    }
    push_saves(c, st183::SAVES_060994E4);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + READY) != 0) goto event_test;

    // The set-up, once: event mode, the record reset, the camera framed, then fixed on X 128.0.
    wr8(k0::STORY_EVENT, 1);
    GCALL_ARGS(c, game::F_060621BC, RET_SETUP[0], c->r[14]);
    GCALL_ARGS(c, game::F_0606261A, RET_SETUP[1], c->r[14]);
    wr32(c->r[14] + TARGET, 0x00800000u);
    wr32(c->r[14] + HALF, 0);
    GCALL_ARGS(c, game::F_060626F0, RET_SETUP[2], c->r[14]);
    wr8(c->r[14] + READY, 2);
    goto event_test;
no_setup:
    c->r[13] = 0;
event_test:
    if (rd8(k0::STORY_EVENT) != 1) goto exit;

    // The slot steps: slot 0, the five characters' slots, then slots 7 to 11.
    GCALL_ARGS(c, st183::F_06099946, RET_SLOT[0], 0u, c->r[14], 0u);
    GCALL_ARGS(c, st183::F_06099946, RET_SLOT[1], rd32(game::FIXED_SLOTS + 0), c->r[14], 1u);
    GCALL_ARGS(c, st183::F_06099946, RET_SLOT[2], rd32(game::FIXED_SLOTS + 4), c->r[14], 2u);
    GCALL_ARGS(c, st183::F_06099946, RET_SLOT[3], rd32(game::FIXED_SLOTS + 8), c->r[14], 3u);
    GCALL_ARGS(c, st183::F_06099946, RET_SLOT[4], rd32(game::FIXED_SLOTS + 12), c->r[14], 4u);
    c->r[3] = game::FIXED_SLOTS + 16;
    c->r[4] = rd32(c->r[3]);
    GCALL_ARGS(c, st183::F_06099946, RET_SLOT[5], c->r[4], c->r[14], 5u);
    goto slot7;
slot6:
    c->r[4] = rd32(c->r[3]);
slot7:
    c->r[12] = 255;
    GCALL_ARGS(c, st183::F_06099946, RET_SLOT[6], 7u, c->r[14], c->r[12]);
    wr32(c->r[15] + AT_SLOT7, c->r[0]);
    GCALL_ARGS(c, st183::F_06099946, RET_SLOT[7], 8u, c->r[14], c->r[12]);
    wr32(c->r[15] + AT_SLOT8, c->r[0]);
    GCALL_ARGS(c, st183::F_06099946, RET_SLOT[8], 9u, c->r[14], c->r[12]);
    wr32(c->r[15] + AT_SLOT9, c->r[0]);
    GCALL_ARGS(c, st183::F_06099946, RET_SLOT[9], 10u, c->r[14], c->r[12]);
    goto slot10_done;
slot10:
    c->r[4] = 10;
slot10_done:
    wr32(c->r[15] + AT_SLOT10, c->r[0]);
    GCALL_ARGS(c, st183::F_06099946, RET_SLOT[10], 11u, c->r[14], c->r[12]);
    c->r[8] = c->r[0];

    // The script's registers, then its state through the image's table.
    c->r[4] = rd32(c->r[14] + CENTRE);
    c->r[5] = rd32(c->r[14] + TARGET);
    c->r[6] = k0::STORY_END;
    c->r[7] = 0xFFFFFFFFu;
    c->r[9] = game::F_060620F6;
    c->r[10] = game::SPAWN;
    c->r[11] = game::F_06064B84;
    c->r[12] = game::F_06064C34;
    s = (uint32_t)(int32_t)rds8(c->r[14] + STATE);
    if (s >= STATES) goto exit;
    switch (st183::SCRIPT_BASE + (uint32_t)(int32_t)rds16(st183::SCRIPT_STEPS + 2 * s)) {
    case 0x06099630u: goto state0;
    case 0x06099660u: goto state1;
    case 0x0609969Cu: goto state2;
    case 0x060996BEu: goto state3;
    case 0x060996ECu: goto state4;
    case 0x06099708u: goto state5;
    case 0x0609972Eu: goto state6;
    case 0x0609974Cu: goto state7;
    case 0x06099778u: goto state8;
    case 0x06099798u: goto state9;
    case 0x060997BCu: goto state10;
    case 0x060997F2u: goto state11;
    case 0x06099834u: goto state12;
    case 0x06099848u: goto state13;
    case 0x060998A0u: goto state14;
    case 0x060998DAu: goto state15;
    case 0x06099904u: goto state16;
    case 0x06099926u: goto state17;
    default: GJUMP(c, st183::SCRIPT_BASE + (uint32_t)(int32_t)rds16(st183::SCRIPT_STEPS + 2 * s));
    }

    // 0: kinds 11 and 10 into slots 8 and 7 at X 1408.0; the party walks in.
state0:
    wr8(c->r[10] + 1, 0);
    wr8(c->r[10] + 6, 30);
    wr16(c->r[10] + 8, 0);
    GCALL_ARGS(c, c->r[9], 0x06099646u, 11u, 8u, 0x05800000u, 0u);
    GCALL_ARGS(c, c->r[9], 0x06099654u, 10u, 7u, 0x05800000u, 0u);
    set_cmds(c->r[14], {2, 1, 0}, 6);
    s = 1;
    goto next;

    // 1: the target follows slot 0's actor at +96.0; from 1152.0 the party jumps to its places, the
    // two stage actors take theirs and the camera glides to 1408.0.
state1:
    c->r[2] = rd32(rd32(k0::STORY_ACTORS) + act::X) + 0x00600000u;
    c->r[0] = c->r[2];
    c->r[1] = 0x04800000u;
follow:
    wr32(c->r[14] + TARGET, c->r[2]);
    if ((int32_t)c->r[0] < (int32_t)c->r[1]) goto exit;
    set_cmds(c->r[14], {2, 1, 0}, 7);
    set_cmds(c->r[14], {8, 7}, 8);
    wr32(c->r[14] + TARGET, 0x05800000u);
    wr32(c->r[14] + TIMER, 64);
    s = 2;
    goto next;

    // 2: the camera there and the timer out: message 1.
state2:
    if (!arrived(c->r[14])) goto exit;
    TIMER_EXPIRES(c);
    GCALL_ARGS(c, c->r[11], 0x060996B2u, 1u);
    wr32(c->r[14] + TIMER, 32);
    s = 3;
    goto next;

    // 3: slot 7 turns and hops back; message 2.
state3:
    QUEUE_EMPTY_VIA(c, 0x060996C2u);
    TIMER_EXPIRES(c);
    set_param(c->r[14], 7, 0);
    set_cmds(c->r[14], {7}, 15);
    GCALL_ARGS(c, c->r[11], 0x060996E0u, 2u);
    s = 4;
    goto next;

    // 4: slot 8's special action.
state4:
    QUEUE_EMPTY_VIA(c, 0x060996F0u);
    set_param(c->r[14], 8, 0);
    set_cmds(c->r[14], {8}, 14);
    s = 5;
    goto next;

    // 5: slot 8 done and no colour ramp running: message 3 alone, then message 4.
state5:
    if (rd32(c->r[15] + AT_SLOT8) != 1) goto exit;
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto exit;
    GCALL_ARGS(c, game::F_06064BAA, 0x0609971Cu, 3u);
    GCALL_ARGS(c, c->r[11], 0x06099722u, 4u);
    s = 6;
    goto next;

    // 6: the linked object on slot 7, and slot 7 waits for action 114.
state6:
    QUEUE_EMPTY_VIA(c, 0x06099732u);
    set_cmds(c->r[14], {8}, 9);
    set_cmds(c->r[14], {7}, 10);
    s = 7;
    goto next;

    // 7: slot 7 done: message 5.
state7:
    if (rd32(c->r[15] + AT_SLOT7) != 1) goto exit;
    GCALL_ARGS(c, c->r[11], 0x0609976Au, 5u);
    s = 8;
    goto next;

    // 8: slot 8's ending with effects.
state8:
    QUEUE_EMPTY_VIA(c, 0x0609977Cu);
    set_param(c->r[14], 8, 0);
    set_cmds(c->r[14], {8}, 16);
    wr32(c->r[14] + TIMER, 32);
    s = 9;
    goto next;

    // 9: slot 8 gone and the timer out: the choice, message 13.
state9:
    if ((int32_t)rd32(c->r[15] + AT_SLOT8) >= 0) goto exit;
    TIMER_EXPIRES(c);
    GCALL_ARGS(c, game::F_06064BD6, 0x060997B0u, 13u, 28u);
    s = 10;
    goto next;

    // 10: the choice closed: answer 0x33 to the walk off, 0x35 to the second encounter.
state10:
    GCALL(c, game::F_06064C3E, 0x060997C0u);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    if (rd8(ANSWER) == 0x33) {
        GCALL_ARGS(c, c->r[11], 0x060997D4u, 6u);
        wr32(c->r[14] + TIMER, 48);
        s = 11;
        goto next;
    }
    if (rd8(ANSWER) != 0x35) goto exit;
    GCALL_ARGS(c, c->r[11], 0x060997E6u, 7u);
    s = 13;
    goto next;

    // 11: the party walks off to the right, staggered by 32, 0 and 8 frames.
state11:
    QUEUE_EMPTY_VIA(c, 0x060997F6u);
    TIMER_EXPIRES(c);
    set_param(c->r[14], 0, 32);
    set_param(c->r[14], 1, c->r[13]);
    set_param(c->r[14], 2, 8);
    set_cmds(c->r[14], {2, 1, 0}, 18);
    wr32(c->r[14] + TIMER, 96);
    s = 12;
    goto next;

    // 12: the timer out: the stage ends.
state12:
    TIMER_EXPIRES(c);
    wr8(c->r[6], (uint8_t)c->r[7]);
    s = 18;
    goto next;

    // 13: kinds 14, 15 and 15 into slots 9, 10 and 11 at the target + 256.0; they jump to their places,
    // message 8, and the camera pans to slot 7's actor at 2.0 a frame.
state13:
    QUEUE_EMPTY_VIA(c, 0x0609984Cu);
    wr8(c->r[10] + 1, 0);
    wr16(c->r[10] + 8, 0);
    c->r[12] = 0x01000000u;
    GCALL_ARGS(c, c->r[9], 0x06099866u, 14u, 9u, rd32(c->r[14] + TARGET) + c->r[12], 0x00C00000u);
spawned:
    GCALL_ARGS(c, c->r[9], 0x06099874u, 15u, 10u, rd32(c->r[14] + TARGET) + c->r[12], 0x00600000u);
    GCALL_ARGS(c, c->r[9], 0x06099882u, 15u, 11u, rd32(c->r[14] + TARGET) + c->r[12], 0x00600000u);
    set_cmds(c->r[14], {11, 10, 9}, 7);
    GCALL_ARGS(c, c->r[11], 0x06099890u, 8u);
    wr32(c->r[14] + TARGET, rd32(rd32(k0::STORY_ACTORS + 4 * 7) + act::X));
    wr32(c->r[14] + STEP, 0x00020000u);
    s = 14;
    goto next;

    // 14: the camera there, no message, slots 9 to 11 in place: the two kind-15 actors walk up to
    // slot 7's actor.
state14:
    if (!arrived(c->r[14])) goto exit;
    QUEUE_EMPTY_VIA(c, 0x060998AAu);
    if (rd32(c->r[15] + AT_SLOT9) != 1 || rd32(c->r[15] + AT_SLOT10) != 1 || c->r[8] != 1) goto exit;
    set_param(c->r[14], 10, 0x00200000u);
    set_param(c->r[14], 11, 0xFFE00000u);
    set_cmds(c->r[14], {11, 10}, 11);
    s = 15;
    goto next;

    // 15: both arrived: they walk out, slot 7 is held at slot 10's actor, slot 9 walks out.
state15:
    if (rd32(c->r[15] + AT_SLOT10) != 1 || c->r[8] != 1) goto exit;
    set_cmds(c->r[14], {11, 10}, 12);
    set_param(c->r[14], 7, 0);
    set_cmds(c->r[14], {7}, 13);
    set_cmds(c->r[14], {9}, 12);
    s = 16;
    goto next;

    // 16: slot 11 out: slots 7, 11 and 10 removed next frame.
state16:
    if (c->r[8] != 1) goto exit;
    for (uint32_t k : {7u, 11u, 10u}) set_param(c->r[14], k, 1);
    set_cmds(c->r[14], {7, 11, 10}, 17);
    s = 17;
    goto next;

    // 17: slot 9 gone: the stage ends.
state17:
    if ((int32_t)rd32(c->r[15] + AT_SLOT9) >= 0) goto exit;
    wr8(c->r[6], (uint8_t)c->r[7]);
    s = 18;

next:
    wr8(c->r[14] + STATE, s);
exit:
    c->r[15] += 16;
    pop_saves(c, st183::SAVES_060994E4);
    RTS(c);
}

#undef TIMER_EXPIRES
#undef QUEUE_EMPTY_VIA
