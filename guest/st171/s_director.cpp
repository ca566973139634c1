// The stage director, the frame hook (called by GAME.BIN's system task with R4 = its record): the
// palette shimmer while the stage runs, the scene's set-up on the first call, then in scene mode the
// slot steps of the scene's actors and one step of the seventeen-state script (the two spawns, the
// ratio byte's fades, the messages, the question and the three endings).
//
// Frame: R14 to R8 and PR pushed, then one longword (slot 7's step after its call). R14 = the record;
// in the shimmer R13 = the table step n, R12 = the shimmer entry k; after the slot steps R13 = slot 8's
// step and R12 = the ramp count. The listing gives no return points of the calls: the ones below are
// chosen inside the routine, one per call site in the routine's order.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st171/st171.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the system task's record.
constexpr uint32_t READY = 10;   // u8 the scene's set-up done
constexpr uint32_t STATE = 11;   // s8 script state 0..16, 17 finished
constexpr uint32_t STEPS = 12;   // s8 x 24: the step byte of each actor slot
constexpr uint32_t COUNT = 52;   // s32 script countdown
constexpr uint32_t CENTRE = 56;  // s32 camera centre X, the placements' base X
constexpr uint32_t HALF = 76;    // s32 camera half width
constexpr uint32_t PARAMS = 80;  // s32 x 24: the parameter of each actor slot
constexpr uint32_t STATES = 17;

constexpr uint32_t RESULT = k0::STORY_END;   // u8: the stage result, non-zero ends the stage
constexpr uint32_t CHOICE = k0::STORY_NEXT;  // s8: the code of the option picked
constexpr uint32_t SCENE = k0::STORY_EVENT;  // s8: 1 while the scene runs
constexpr uint32_t START_X = 0x03000000u;
constexpr uint32_t SHADOW_EC = 0x060288F4u;     // zfx2 register 0x0EC's work-RAM shadow
constexpr uint32_t SHADOW_RATIO = 0x06028908u;  // register 0x100's: its low byte the ratio byte
constexpr uint32_t SHADOW_110 = 0x06028918u;    // register 0x110's
constexpr uint32_t COLOUR_TABLE = 0x06028C3Cu;  // u16 x 2048: a work-RAM colour table
constexpr uint32_t CAMERA_404 = 0x06097890u;    // the camera record's longword +404
constexpr uint32_t RAMP_NOW = 0x0601DE34u, RAMP_TO = 0x0601DE3Au, RAMP_BASE = 0x0601DE40u;

// The shimmer's table steps of entries 576..586.
constexpr uint32_t SHIMMER_OFF[11] = {0, 3, 11, 20, 24, 26, 31, 37, 38, 45, 52};

// Return points (chosen inside the routine).
constexpr uint32_t RET_ABS = 0x060994A0u;
constexpr uint32_t RET_MOD[11] = {0x060994ACu, 0x060994BCu, 0x060994CCu, 0x060994DCu,
                                  0x060994ECu, 0x06099504u, 0x06099514u, 0x06099524u,
                                  0x06099534u, 0x06099544u, 0x06099554u};
constexpr uint32_t RET_COPY[11] = {0x060994B4u, 0x060994C0u, 0x060994D0u, 0x060994E0u,
                                   0x060994F0u, 0x06099508u, 0x06099518u, 0x06099528u,
                                   0x06099538u, 0x06099548u, 0x06099558u};
constexpr uint32_t RET_COPY_B = 0x06099590u;
constexpr uint32_t RET_SETUP[4] = {0x060995A0u, 0x060995AAu, 0x060995B0u, 0x060995C4u};
constexpr uint32_t RET_SLOT[8] = {0x06099640u, 0x06099650u, 0x0609967Cu, 0x0609968Cu,
                                  0x0609969Cu, 0x060996ACu, 0x060996B8u, 0x060996C4u};

// The message queue empty (R0 = 0), else the frame ends.
#define QUEUE_EMPTY_ANY(c, ret)                                                                              \
    do {                                                                                                     \
        GCALL((c), game::F_06064C34, (ret));                                                                 \
        if ((c)->r[0] != 0) goto exit;                                                                       \
    } while (0)

void set_steps(uint32_t rec, std::initializer_list<uint32_t> slots, uint32_t v) {
    for (uint32_t s : slots) wr8(rec + STEPS + s, v);
}
void set_param(uint32_t rec, uint32_t s, uint32_t v) {
    wr32(rec + PARAMS + 4 * s, v);
}
void set_ratio(uint32_t v) {
    wr16(SHADOW_RATIO, (rd16(SHADOW_RATIO) & 0xFF00u) | (v & 0xFFu));
}

enum entry_point : uint32_t {
    E_START = 0x06099470u,
    E_FRAME = 0x06099482u,
    E_CHARACTER_2 = 0x06099670u,
    E_STATE_1 = 0x06099770u,
    E_STATE_15 = 0x06099A48u,
};

// The ramp count the script reads (the display effect's +12).
uint32_t ramp_count() {
    return (uint32_t)(int32_t)rds16(rd32(game::DISPLAY_EFFECT_PTR) + 12);
}

}  // namespace

// 06099470: the hook, R4 = the system task's record. 06099482: the frame's longword, then the rest (R14
// to R8 and PR pushed, R2 = the stage result's address). Inside the frame and its longword, R14 the
// record: 06099670, the slot steps past character 1's call (from character 2's on; character 2's call
// and the later ones return past the point); 06099770 and 06099A48, inside states 1 and 15 of the script
// (the table's continuation points listed in the states' order): each state only tests what it reads
// and stores fixed values, so each runs its state from the start (the ramp count read again).
SH2_INNER(st171_director, 0x06099470u, 0x06099482u, 0x06099670u, 0x06099770u, 0x06099A48u)
void st171_director(sh2_ctx *c, uint32_t e) {
    uint32_t s = 0;
    if (e == E_FRAME) goto frame;
    if (e == E_CHARACTER_2) {
        c->r[12] = 2;
        goto characters;
    }
    if (e == E_STATE_1 || e == E_STATE_15) {
        c->r[12] = ramp_count();
        if (e == E_STATE_1) goto state1;
        goto state15;
    }
    push_saves(c, st171::SAVES_06099470);
    c->r[2] = RESULT;
frame:
    c->r[15] -= 4;
    c->r[14] = c->r[4];

    // The shimmer: entries 576..586 from table A by n = |frames / 8|, entries 587..591 from table B by
    // the frame counter's parity.
    if (rd8(c->r[2]) == 0) {
        c->r[4] = rd32(k0::STORY_FRAMES);
        if ((int32_t)c->r[4] < 0) c->r[4] += 7;
        GABS(c, shar(c->r[4], 3), RET_ABS);
        c->r[13] = c->r[0];
        for (c->r[12] = 0; c->r[12] < 11; c->r[12] += 1) {
            c->r[1] = c->r[13] + SHIMMER_OFF[c->r[12]];
            c->r[0] = 23;
            GCALL(c, k0::F_0601B7A4, RET_MOD[c->r[12]]);
            GCALL_ARGS(c, game::F_06063B00, RET_COPY[c->r[12]], st171::SHIMMER_A + 2 * c->r[0],
                       576 + c->r[12], 0u);
        }
        c->r[4] = (rd32(k0::STORY_FRAMES) & 1) ? st171::SHIMMER_B : st171::SHIMMER_B + 2;
        GCALL_ARGS(c, game::F_06063B00, RET_COPY_B, c->r[4], 587u, 4u);
    }

    // The set-up, once: flag word 4 bit 6, scene mode, the record reset, the camera fixed on X 768.0.
    if (rd8(c->r[14] + READY) == 0) {
        GCALL_ARGS(c, game::F_06062452, RET_SETUP[0], 0x00040006u);
        wr8(SCENE, 1);
        GCALL_ARGS(c, game::F_060621BC, RET_SETUP[1], c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, RET_SETUP[2], c->r[14]);
        wr32(c->r[14] + CENTRE, START_X);
        wr32(c->r[14] + HALF, 0);
        GCALL_ARGS(c, game::F_060626F0, RET_SETUP[3], c->r[14]);
        wr8(c->r[14] + READY, 1);
    }
    if (rds8(SCENE) != 1) goto exit;

    // The slot steps: slot 0, the five characters' slots, slot 7 (its step kept on the stack) and slot 8.
    GCALL_ARGS(c, st171::F_06099AE4, RET_SLOT[0], 0u, c->r[14], 0u);
    c->r[12] = 1;
characters:
    for (; c->r[12] <= 5; c->r[12] += 1)
        GCALL_ARGS(c, st171::F_06099AE4, RET_SLOT[c->r[12]], rd32(game::FIXED_SLOTS + 4 * (c->r[12] - 1)),
                   c->r[14], c->r[12]);
    GCALL_ARGS(c, st171::F_06099AE4, RET_SLOT[6], 7u, c->r[14], 0xFFu);
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, st171::F_06099AE4, RET_SLOT[7], 8u, c->r[14], 0xFFu);
    c->r[13] = c->r[0];
    c->r[12] = ramp_count();

    // The script state through the image's table: the states' code follows the table; an offset outside
    // it goes on at the computed address.
    s = (uint32_t)(int32_t)rds8(c->r[14] + STATE);
    if (s >= STATES) goto exit;
    {
        const uint32_t to = st171::SCRIPT_BASE + (uint32_t)(int32_t)rds16(st171::SCRIPT_STEPS + 2 * s);
        if (to < st171::SCRIPT_STEPS + 2 * STATES || to >= st171::F_06099AE4) GJUMP(c, to);
    }
    switch (s) {
    case 0: goto state0;
    case 1: goto state1;
    case 2: goto state2;
    case 3: goto state3;
    case 4: goto state4;
    case 5: goto state5;
    case 6: goto state6;
    case 7: goto state7;
    case 8: goto state8;
    case 9: goto state9;
    case 10: goto state10;
    case 11: goto state11;
    case 12: goto state12;
    case 13: goto state13;
    case 14: goto state14;
    case 15: goto state15;
    default: goto state16;
    }

    // 0: kind 8 into slot 8, to walk in from the left.
state0:
    wr8(game::SPAWN + 1, 0);
    wr16(game::SPAWN + 8, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x06099740u, 8u, 8u, START_X, 0u);
    set_steps(c->r[14], {8}, 3);
    set_param(c->r[14], 8, 0x00300000u);
    s = 1;
    goto next;
    // 1: once no ramp runs and slot 8's actor is 32.0 past the centre, the first three appear.
state1:
    if (c->r[12] != 0) goto exit;
    c->r[3] = rd32(k0::STORY_ACTORS + 4 * 8);
    if (c->r[3] == 0) goto exit;  // slot 8 holds no actor
    if ((int32_t)rd32(c->r[3] + act::X) < (int32_t)(rd32(c->r[14] + CENTRE) + 0x00200000u)) goto exit;
    wr16(SHADOW_EC, rd16(SHADOW_EC) & 0xFEFFu);
    set_ratio(31);
    set_steps(c->r[14], {0, 1, 2}, 3);
    wr32(c->r[14] + COUNT, 256);
    for (uint32_t k : {2u, 1u, 0u}) set_param(c->r[14], k, 256);
    s = 2;
    goto next;
    // 2: the ratio fades out over the last 128 frames; then the three take their normal look.
state2:
    c->r[3] = rd32(c->r[14] + COUNT);
    if ((int32_t)c->r[3] < 128) {
        if ((int32_t)c->r[3] < 0) c->r[3] += 3;
        set_ratio(shar(c->r[3], 2));
    }
    GCOUNT_DOWN(c, COUNT, exit);
    set_steps(c->r[14], {2, 1, 0}, 6);
    GCALL_ARGS(c, game::F_06064B84, 0x06099790u, 1u);
    GCALL_ARGS(c, game::F_06064B84, 0x06099798u, 2u);
    s = 3;
    goto next;
    // 3: kind 11 into slot 7; slot 8 turns toward the camera's edge.
state3:
    QUEUE_EMPTY_ANY(c, 0x060997A4u);
    set_ratio(31);
    GCALL_ARGS(c, game::F_060620F6, 0x060997C0u, 11u, 7u, START_X, 0u);
    set_steps(c->r[14], {7}, 3);
    set_param(c->r[14], 8, rd32(CAMERA_404));
    set_steps(c->r[14], {8}, 2);
    wr32(c->r[14] + COUNT, 63);
    s = 4;
    goto next;
    // 4: the ratio fades out over 63 frames; then slot 7 takes its normal look.
state4:
    c->r[3] = rd32(c->r[14] + COUNT);
    if ((int32_t)c->r[3] < 0) c->r[3] += 1;
    set_ratio(shar(c->r[3], 1));
    GCOUNT_DOWN(c, COUNT, exit);
    set_steps(c->r[14], {7}, 6);
    GCALL_ARGS(c, game::F_06064B84, 0x06099810u, 3u);
    GCALL_ARGS(c, game::F_06064B84, 0x06099818u, 4u);
    s = 5;
    goto next;
    // 5: slot 7 plays its action, slot 8 waits to be taken.
state5:
    QUEUE_EMPTY_ANY(c, 0x06099824u);
    wr16(SHADOW_EC, rd16(SHADOW_EC) | 0x0100u);
    set_steps(c->r[14], {7}, 8);
    set_param(c->r[14], 8, 0);
    set_steps(c->r[14], {8}, 9);
    s = 6;
    goto next;
    // 6: slot 8 gone.
state6:
    if ((int32_t)c->r[13] >= 0) goto exit;
    GCALL_ARGS(c, game::F_06064B84, 0x0609984Cu, 5u);
    s = 7;
    goto next;
    // 7: slot 7's second action.
state7:
    QUEUE_EMPTY_ANY(c, 0x06099858u);
    set_param(c->r[14], 7, 0);
    set_steps(c->r[14], {7}, 10);
    wr32(c->r[14] + COUNT, 32);
    s = 8;
    goto next;
    // 8: slot 7 done, no message, no ramp: 32 frames, then the two characters' messages.
state8:
    if (rd32(c->r[15]) != 1) goto exit;
    QUEUE_EMPTY_ANY(c, 0x06099880u);
    if (c->r[12] != 0) goto exit;
    GCOUNT_DOWN(c, COUNT, exit);
    set_steps(c->r[14], {2, 1}, 11);
    s = 9;
    goto next;
    // 9: the question.
state9:
    QUEUE_EMPTY_ANY(c, 0x060998A4u);
    GCALL_ARGS(c, game::F_06064BD6, 0x060998B0u, 12u, 24u);
    s = 10;
    goto next;
    // 10: the answer: 45, 47 or 49; any other keeps waiting.
state10:
    GCALL(c, game::F_06064C3E, 0x060998BCu);
    if (c->r[0] != 0) goto exit;
    c->r[0] = (uint32_t)(int32_t)rds8(CHOICE);
    if (c->r[0] == 45) {
        GCALL_ARGS(c, game::F_06064B84, 0x060998D4u, 7u);
        s = 11;
    } else if (c->r[0] == 47) {
        GCALL_ARGS(c, game::F_06064B84, 0x060998E4u, 8u);
        s = 13;
    } else if (c->r[0] == 49) {
        GCALL_ARGS(c, game::F_06064B84, 0x060998F4u, 9u);
        s = 16;
    } else {
        goto exit;
    }
    goto next;
    // 11: slot 7 dissolves.
state11:
    QUEUE_EMPTY_ANY(c, 0x06099904u);
    set_param(c->r[14], 7, 0);
    set_steps(c->r[14], {7}, 12);
    wr32(c->r[14] + COUNT, 48);
    s = 12;
    goto next;
    // 12: 48 frames after slot 7 is gone, the stage ends.
state12:
    if ((int32_t)rd32(c->r[15]) >= 0) goto exit;
    GCOUNT_DOWN(c, COUNT, exit);
    wr8(RESULT, 0xFF);
    s = 17;
    goto next;
    // 13: the colour offset rises toward base + (130, 130, 150) over 90 frames.
state13:
    QUEUE_EMPTY_ANY(c, 0x06099940u);
    wr16(SHADOW_110, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x06099958u, 130u, 130u, 150u);
    GCALL_ARGS(c, game::F_06063796, 0x06099966u, 0u, 90u, RAMP_NOW, RAMP_TO);
    GCALL_ARGS(c, game::F_060635E0, 0x06099984u, 0u, RAMP_BASE, RAMP_BASE);
    GCALL_ARGS(c, game::F_06062452, 0x0609998Cu, 0x00030000u);
    s = 14;
    goto next;
    // 14: then toward base + (240, 240, 250) over 60 frames.
state14:
    if (c->r[12] != 0) goto exit;
    GCALL_ARGS(c, game::F_06063760, 0x060999A4u, 240u, 240u, 250u);
    GCALL_ARGS(c, game::F_06063796, 0x060999B4u, 0u, 60u, RAMP_NOW, RAMP_TO);
    s = 15;
    goto next;
    // 15: the colour table filled, the stage ends with result 0xFE.
state15:
    if (c->r[12] != 0) goto exit;
    set_steps(c->r[14], {2, 1}, 7);
    for (uint32_t i = 0; i < 2048; ++i) wr16(COLOUR_TABLE + 2 * i, 0x5210);
    wr8(RESULT, 0xFE);
    s = 17;
    goto next;
    // 16: once the message queue is empty, the stage ends.
state16:
    QUEUE_EMPTY_ANY(c, 0x06099A70u);
    wr8(RESULT, 0xFF);
    s = 17;

next:
    wr8(c->r[14] + STATE, s);
exit:
    c->r[15] += 4;
    pop_saves(c, st171::SAVES_06099470);
    RTS(c);
}

#undef QUEUE_EMPTY_ANY
