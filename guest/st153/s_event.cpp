// The stage hook, called by GAME.BIN's event task once a frame with R4 = its record, and the opening
// scene at its end: the record's reset and the camera framed on the first call; outside an event the
// stage's end (or the closing sequence after the choice 44) once slots 8 to 31 are empty; in the closing
// sequence the party's slot steps, the three colour-offset ramps, the regrouping, the last line and the
// end; in the opening scene the slot steps of thirteen slots and one step of the 28-step scene (the
// walk-in, the visitors, the question and its four routes with their messages, spawns, music and fades).
//
// Frame: R14 to R8 and PR pushed, then three longwords: the music level of the frame (+0), slot 7's step
// result (+4) and slot 8's (+8). R14 = the record, R13 = the queue's head reader, R12 = 1, R11 = the
// message queuer, R10 = the zfx2 register copies, R8 = 0; the scene adds R9 = the spawn request, R5 =
// the actor table, R6 = 40. The return points of the calls are chosen inside the routine, in its order.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/st153.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event task's record.
constexpr uint32_t PHASE = 10;     // u8 0 first frame, 1 watching for the cleared stage, 2 done
constexpr uint32_t STEP = 11;      // u8 the closing sequence's or the scene's step
constexpr uint32_t COMMANDS = 12;  // u8 x 24: the command of each slot
constexpr uint32_t COUNTER = 52;   // s32 the scene's frame counter
constexpr uint32_t TARGET_X = 56;  // s32 camera target X
constexpr uint32_t CENTRE_X = 68;  // s32 camera centre X
constexpr uint32_t HALF = 76;      // s32 camera target half-width
constexpr uint32_t PARAMS = 80;    // s32 x 24: the parameter of each slot
constexpr uint32_t L_LEVEL = 0;    // frame: the music level
constexpr uint32_t L_SLOT7 = 4;    // frame: slot 7's step result
constexpr uint32_t L_SLOT8 = 8;    // frame: slot 8's step result
constexpr uint32_t STEPS = 28;

constexpr uint32_t EVENT = k0::STORY_EVENT;     // u8: 0 none, 1 the opening scene, 2 the closing
constexpr uint32_t END = k0::STORY_END;         // u8: 0xFF ends the stage
constexpr uint32_t CHOICE = k0::STORY_NEXT;     // u8: the picked option's value
constexpr uint32_t CLEARED_HARD = 0x0601D7EBu;  // u8: 1 when cleared at a non-zero difficulty
constexpr uint32_t SHADOW_EC = 0x060288F4u;     // zfx2 register 0x0EC's work copy
constexpr uint32_t SHADOW_RATIO = 0x06028908u;  // register 0x100's: its low byte the ratio
constexpr uint32_t FLAG_4_5 = 0x00040005u;
constexpr uint32_t LIMIT_LEFT = game::CAMERA + 400;  // s32 camera limits
constexpr uint32_t LIMIT_RIGHT = game::CAMERA + 404;
constexpr uint32_t RIGHT_EDGE = game::CAMERA + 412;  // s32 the current right screen edge
constexpr uint32_t TABLE = 0x060997BCu;              // s16 per step: its code, from BASE
constexpr uint32_t BASE = 0x06099794u;

enum entry_point : uint32_t {
    E_HOOK = 0x06099498u,
    E_FIRST = 0x060994C4u,
    E_COUNTED = 0x060994FEu,
    E_CLOSING_4 = 0x0609956Cu,
    E_CLOSING_2 = 0x06099594u,
    E_FADE_3 = 0x06099670u,
    E_SCENE = 0x06099770u,
    E_S2_CAMERA = 0x06099866u,
    E_S6_QUEUED = 0x0609996Cu,
    E_S9_TAIL = 0x06099A48u,
    E_S13_TAIL = 0x06099AF0u,
    E_S15_COUNT = 0x06099B48u,
    E_S16_TAIL = 0x06099BCAu,
    E_S25_QUEUED = 0x06099EC8u,
};

constexpr uint16_t OFFSETS[STEPS] = {96,   148,  202,  228,  268,  312,  460,  494,  596,  662,
                                     708,  776,  812,  848,  876,  930,  984,  1128, 1266, 1380,
                                     1412, 1462, 1582, 1760, 1810, 1840, 1872, 1920};

uint32_t counter(const sh2_ctx *c) {
    return rd32(c->r[14] + COUNTER);
}
void set_counter(const sh2_ctx *c, uint32_t v) {
    wr32(c->r[14] + COUNTER, v);
}
void next(const sh2_ctx *c, uint32_t s) {
    wr8(c->r[14] + STEP, s);
}
void command(const sh2_ctx *c, std::initializer_list<uint32_t> slots, uint32_t v) {
    for (uint32_t s : slots) wr8(c->r[14] + COMMANDS + s, v);
}
uint32_t slot_actor(uint32_t s) {
    return rd32(k0::STORY_ACTORS + 4 * s);
}
// The spawn request's defaults, level and sub-task.
void spawn_request(const sh2_ctx *c, uint32_t level, uint32_t subtask) {
    wr8(c->r[9] + 1, c->r[8]);
    wr8(c->r[9] + 6, level);
    wr16(c->r[9] + 8, subtask);
}
// The counter counted down: true while it has not reached 0.
bool counting(const sh2_ctx *c) {
    set_counter(c, counter(c) - 1);
    return counter(c) != 0;
}
// The music fade while the frame's counter is positive: the level, the count, at 0 the pause; *ends
// when the step ends here. False when a callee did not come back (the routine returns at once).
bool music_fade(sh2_ctx *c, uint32_t ret, bool *ends) {
    *ends = false;
    if ((int32_t)c->r[4] <= 0) return true;
    c->r[4] = c->r[5] = rd32(c->r[15] + L_LEVEL);
    GCALL_BOOL(c, k0::F_060086D4, ret);
    if (counting(c)) {
        *ends = true;
        return true;
    }
    GCALL_BOOL(c, k0::F_060089BA, ret + 8);
    return true;
}
// The colour ratio fade by the counter; true while it runs.
bool ratio_fade(const sh2_ctx *c) {
    const int32_t n = (int32_t)counter(c);
    wr16(SHADOW_RATIO, (rd16(SHADOW_RATIO) & 0xFF00u) | ((uint32_t)(n / 2) & 0xFFu));
    return counting(c);
}
// A new opponent's display bits: facing toward smaller X, action 1, colour bit 0x1000 (none for a spawn
// that found no room).
void opponent_bits(uint32_t a) {
    if (a == 0) return;
    wr8(a + act::FACING, 1);
    wr8(a + act::ACTION, 1);
    wr16(a + act::COLOUR, rd16(a + act::COLOUR) | 0x1000u);
}

}  // namespace

// 06099498: the hook, R4 = the record. 060994C4: the first call's set-up (R12 = 1, R14 = the record).
// 060994FE: the cleared-stage test with R0 = the actors in slots 8 to 31 (R4 = 8 first). 0609956C: the
// closing sequence's slot steps from party character 4 (R6 = 4), then its states. 06099594: its states
// 2 to 5 (R0 = the state, T = state 2, R4 = the ramp's frames left). 06099670: the third ramp (R1 = the
// base offsets, R3 = the publisher, R5 and R6 the second and third base, R9 = the ramp starter).
// 06099770: the scene step (R4 = the counter, R5 = the actor table, R6 = 40, R9 = the spawn request).
// 06099866: step 2 with T = the camera at its target. 0609996C: step 6 past its queue test. 06099A48:
// step 9's tail (R0 = 18, R1 = 64, R3 = 96.0, R4 = the command bytes). 06099AF0: step 13's tail.
// 06099B48: step 15's count with R2 = the counter less 1. 06099BCA: step 16's tail (R0 = 86, R3 =
// 0x1000, R4 = the second opponent, R5 = 15). 06099EC8: step 25 with R0 = the queue's head.
SH2_INNER(st153_event, 0x06099498u, 0x060994C4u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u,
          0x06099770u, 0x06099866u, 0x0609996Cu, 0x06099A48u, 0x06099AF0u, 0x06099B48u, 0x06099BCAu,
          0x06099EC8u)
void st153_event(sh2_ctx *c, uint32_t e) {
    uint32_t h = 0, a = 0;
    bool ends = false;
    switch (e) {
    case E_HOOK: break;
    case E_FIRST: goto first;
    case E_COUNTED: c->r[4] = 8; goto counted;
    case E_CLOSING_4: goto closing_4;
    case E_CLOSING_2:
        if (c->t) goto closing_s2;
        goto closing_s3;
    case E_FADE_3: goto fade_3;
    case E_SCENE: goto scene;
    case E_S2_CAMERA: goto s2_camera;
    case E_S6_QUEUED: goto s6_queued;
    case E_S9_TAIL: goto s9_tail;
    case E_S13_TAIL: goto s13_tail;
    case E_S15_COUNT: goto s15_count;
    case E_S16_TAIL: goto s16_tail;
    case E_S25_QUEUED: goto s25_queued;
    }
    push_saves(c, st153::SAVES_06099498);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[8] = 0;
    c->r[10] = k0::ZFX2_SHADOW;
    c->r[11] = game::F_06064B84;
    c->r[12] = 1;
    c->r[13] = game::F_06064C34;
    c->r[0] = rd8(c->r[14] + PHASE);
    if (c->r[0] == 1) goto watch;
    if (c->r[0] != 0) goto blocks;

    // The first call: the flag, the opening event, the record's reset, the camera framed at 128.0.
first:
    c->r[4] = FLAG_4_5;
    GCALL(c, game::F_06062452, 0x060994CCu);
    wr8(EVENT, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060621BC, 0x060994D6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606261A, 0x060994DCu);
    wr32(c->r[14] + TARGET_X, 0x00800000u);
    wr32(c->r[14] + HALF, c->r[8]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060626F0, 0x060994E8u);
    wr8(c->r[14] + PHASE, c->r[12]);
    goto blocks;

    // Watching: with no event running and slots 8 to 31 empty, the stage ends or closes.
watch:
    GCALL(c, game::F_06062568, 0x060994F2u);
    if (c->r[0] != 0) goto blocks;
    c->r[4] = 8;
    c->r[5] = 31;
    GCALL(c, game::F_0606352A, 0x060994FEu);
    c->r[4] = 8;
counted:
    if (c->r[0] != 0) goto blocks;
    if (rd8(k0::DIFFICULTY) != 0) wr8(CLEARED_HARD, c->r[12]);
    if (rd8(CHOICE) == 44) {
        wr8(EVENT, 2);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060621BC, 0x06099522u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606261A, 0x06099528u);
    } else {
        wr8(END, 0xFF);
    }
    wr8(c->r[14] + PHASE, 2);

    // The closing sequence's slot steps: slot 0, then the party's five.
blocks:
    if (rd8(EVENT) != 2) goto opening;
    c->r[4] = 0, c->r[5] = c->r[14], c->r[6] = 0;
    GCALL(c, st153::F_06099F38, 0x06099546u);
    for (uint32_t k = 1; k <= 3; ++k) {
        c->r[4] = rd32(game::FIXED_SLOTS + 4 * (k - 1)), c->r[5] = c->r[14], c->r[6] = k;
        GCALL(c, st153::F_06099F38, 0x06099546u + 8 * k);
    }
    c->r[6] = 4;
closing_4:
    for (uint32_t k = c->r[6]; k <= 5; ++k) {
        c->r[4] = rd32(game::FIXED_SLOTS + 4 * (k - 1)), c->r[5] = c->r[14], c->r[6] = k;
        GCALL(c, st153::F_06099F38, 0x06099556u + 8 * k);
    }

    // The closing sequence by its state: the ramps toward 100 and 200 and back to the base, then the
    // regrouping, the last line and the end.
    c->r[4] = rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12);
    c->r[9] = game::F_06063796;
    c->r[0] = rd8(c->r[14] + STEP);
    if (c->r[0] == 0) {
        GCALL(c, game::F_060624B0, 0x0609959Au);
        if (c->r[0] != 0) goto epilogue;
        wr16(k0::ZFX2_OFFSET_ENABLE, 99);
        GCALL_ARGS(c, game::F_06063760, 0x060995AAu, 100u, 100u, 130u);
        c->r[5] = 60, c->r[6] = k0::COLOUR_OFFSET_A, c->r[7] = k0::COLOUR_OFFSET_TARGET;
        GCALL(c, c->r[9], 0x060995B4u);
        GCALL_ARGS(c, game::F_060635E0, 0x060995BEu, 0u, k0::COLOUR_OFFSET_BASE, k0::COLOUR_OFFSET_BASE);
        next(c, 1);
        goto epilogue;
    }
    if (c->r[0] == 1) {
        if (c->r[4] != 0) goto epilogue;
        GCALL_ARGS(c, game::F_06063760, 0x060995D0u, 200u, 200u, 230u);
        c->r[5] = 15, c->r[6] = k0::COLOUR_OFFSET_A, c->r[7] = k0::COLOUR_OFFSET_TARGET;
        GCALL(c, c->r[9], 0x060995DAu);
        next(c, 2);
        goto epilogue;
    }
    c->t = c->r[0] == 2;
    if (c->t) {
    closing_s2:
        if (c->r[4] != 0) goto epilogue;
        c->r[1] = k0::COLOUR_OFFSET_BASE;
        c->r[3] = game::F_06063760;
        c->r[5] = (uint32_t)(int32_t)rds16(c->r[1] + 2);
        c->r[6] = (uint32_t)(int32_t)rds16(c->r[1] + 4);
    fade_3:
        c->r[4] = (uint32_t)(int32_t)rds16(c->r[1]);
        GCALL(c, c->r[3], 0x06099676u);
        c->r[5] = 60, c->r[6] = k0::COLOUR_OFFSET_A, c->r[7] = k0::COLOUR_OFFSET_TARGET;
        GCALL(c, c->r[9], 0x06099680u);
        next(c, 3);
        goto epilogue;
    }
closing_s3:
    if (c->r[0] == 3) {
        if (c->r[4] != 0) goto epilogue;
        wr8(c->r[14] + COMMANDS + 2, 7);
        wr8(c->r[14] + COMMANDS + 1, 7);
        wr8(c->r[14] + COMMANDS + 0, 7);
        next(c, 4);
    } else if (c->r[0] == 4) {
        GCALL(c, game::F_060624B0, 0x060996ACu);
        if (c->r[0] != 0) goto epilogue;
        c->r[4] = 39;
        GCALL(c, c->r[11], 0x060996B6u);
        next(c, 5);
    } else if (c->r[0] == 5) {
        GCALL(c, c->r[13], 0x060996C2u);
        if (c->r[0] != 0) goto epilogue;
        wr8(END, 0xFF);
        next(c, 6);
    }
    goto epilogue;

    // The opening scene's slot steps: slot 0, the party, the visitors (their results kept), then the
    // three who join in and the two opponents.
opening:
    if (rd8(EVENT) != 1) goto epilogue;
    c->r[4] = 0, c->r[5] = c->r[14], c->r[6] = 0;
    GCALL(c, st153::F_06099F38, 0x060996E6u);
    for (uint32_t k = 1; k <= 5; ++k) {
        c->r[4] = rd32(game::FIXED_SLOTS + 4 * (k - 1)), c->r[5] = c->r[14], c->r[6] = k;
        GCALL(c, st153::F_06099F38, 0x060996E6u + 8 * k);
    }
    c->r[4] = 7, c->r[5] = c->r[14], c->r[6] = 255;
    GCALL(c, st153::F_06099F38, 0x06099718u);
    wr32(c->r[15] + L_SLOT7, c->r[0]);
    c->r[4] = 8, c->r[5] = c->r[14], c->r[6] = 255;
    GCALL(c, st153::F_06099F38, 0x06099722u);
    wr32(c->r[15] + L_SLOT8, c->r[0]);
    {
        uint32_t ret = 0x0609972Cu;
        for (uint32_t s : {11u, 12u, 13u, 9u, 10u}) {
            c->r[4] = s, c->r[5] = c->r[14], c->r[6] = 255;
            GCALL(c, st153::F_06099F38, ret);
            ret += 8;
        }
    }
    c->r[4] = counter(c);
    c->r[5] = k0::STORY_ACTORS;
    c->r[6] = 0x28;
    c->r[9] = game::SPAWN;

    // The scene step: the music level of the frame, then the step by the table.
scene:
    wr32(c->r[15] + L_LEVEL, (uint32_t)((int32_t)c->r[4] >> 4));
    c->r[0] = rd8(c->r[14] + STEP);
    if (c->r[0] >= STEPS) goto epilogue;
    h = BASE + (uint32_t)(int32_t)rds16(TABLE + 2 * c->r[0]);
    for (uint32_t s = 0; s < STEPS; ++s) {
        if (h != BASE + OFFSETS[s]) continue;
        switch (s) {
        case 0: goto s0;
        case 1: goto s1;
        case 2: goto s2;
        case 3: goto s3;
        case 4: goto s4;
        case 5: goto s5;
        case 6: goto s6;
        case 7: goto s7;
        case 8: goto s8;
        case 9: goto s9;
        case 10: goto s10;
        case 11: goto s11;
        case 12: goto s12;
        case 13: goto s13;
        case 14: goto s14;
        case 15: goto s15;
        case 16: goto s16;
        case 17: goto s17;
        case 18: goto s18;
        case 19: goto s19;
        case 20: goto s20;
        case 21: goto s21;
        case 22: goto s22;
        case 23: goto s23;
        case 24: goto s24;
        case 25: goto s25;
        case 26: goto s26;
        case 27: goto s27;
        }
    }
    GJUMP(c, h);

    // 0: the visitors spawned far right, the party walks in.
s0:
    spawn_request(c, 10, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x06099808u, 11u, 8u, 0x05800000u, c->r[8]);
    GCALL_ARGS(c, game::F_060620F6, 0x06099814u, 10u, 7u, 0x05800000u, c->r[8]);
    command(c, {2, 1, 0}, 6);
    next(c, 1);
    goto epilogue;

    // 1: the camera ahead of slot 0 every frame; from 1152.0 the party stands and the visitors are placed.
s1:
    wr32(c->r[14] + TARGET_X, rd32(slot_actor(0) + act::X) + 0x00600000u);
    if ((int32_t)rd32(c->r[14] + TARGET_X) < 0x04800000) goto epilogue;
    command(c, {2, 1, 0}, 4);
    command(c, {8, 7}, 8);
    wr32(c->r[14] + TARGET_X, 0x05800000u);
    next(c, 2);
    goto epilogue;

    // 2: at the camera's target, the first two lines.
s2:
    c->t = rd32(c->r[14] + CENTRE_X) == rd32(c->r[14] + TARGET_X);
s2_camera:
    if (!c->t) goto epilogue;
    c->r[4] = 1;
    GCALL(c, c->r[11], 0x0609986Eu);
    c->r[4] = 2;
    GCALL(c, c->r[11], 0x06099874u);
    next(c, 3);
    goto epilogue;

    // 3: the party jumps into place, slot 7 acts, the third line.
s3:
    GCALL(c, c->r[13], 0x0609987Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    command(c, {2, 1, 0}, 7);
    command(c, {7}, 5);
    c->r[4] = 3;
    GCALL(c, c->r[11], 0x06099898u);
    next(c, 4);
    goto epilogue;

    // 4: the camera limits, the question.
s4:
    GCALL(c, c->r[13], 0x060998A4u);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    wr32(LIMIT_LEFT, 0x01000000u);
    wr32(LIMIT_RIGHT, rd32(RIGHT_EDGE) + 0x00800000u);
    GCALL_ARGS(c, game::F_06064BD6, 0x060998C4u, 10u, 16u);
    next(c, 5);
    goto epilogue;

    // 5: once answered, the route by the picked value.
s5:
    GCALL(c, game::F_06064C3E, 0x060998D0u);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    switch (rd8(CHOICE)) {
    case 42:
        command(c, {2, 1}, 9);
        next(c, 6);
        break;
    case 44:
        command(c, {2, 1}, 10);
        set_counter(c, 96);
        next(c, 12);
        break;
    case 45:
        command(c, {2, 1}, 11);
        next(c, 19);
        break;
    case 47:
        command(c, {2, 1}, 12);
        next(c, 25);
        break;
    default: break;
    }
    goto epilogue;

    // 6: slot 7 turns toward the anchor, line 9.
s6:
    GCALL(c, c->r[13], 0x06099964u);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
s6_queued:
    wr32(c->r[14] + PARAMS + 4 * 7, rd32(c->r[14] + TARGET_X));
    command(c, {7}, 2);
    c->r[4] = 9;
    GCALL(c, c->r[11], 0x0609997Cu);
    next(c, 7);
    goto epilogue;

    // 7: three who join in spawned past the right edge, slot 8 waits for a blow, they jump in.
s7:
    GCALL(c, c->r[13], 0x06099986u);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    spawn_request(c, 15, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x060999A0u, 19u, 11u, rd32(RIGHT_EDGE) + 0x01000000u, 0x00600000u);
    GCALL_ARGS(c, game::F_060620F6, 0x060999B0u, 19u, 12u, rd32(RIGHT_EDGE) + 0x00800000u, c->r[8]);
    GCALL_ARGS(c, game::F_060620F6, 0x060999C0u, 19u, 13u, rd32(RIGHT_EDGE) + 0x01800000u, 0x00C00000u);
    command(c, {8}, 19);
    command(c, {13, 12, 11}, 7);
    next(c, 8);
    goto epilogue;

    // 8: slot 11's actor, once falling, pressed down until it lands; then line 29 and slot 7 turns to it.
s8:
    a = slot_actor(11);
    if ((int32_t)rd32(a + act::VHEIGHT) < 0) goto epilogue;
    wr16(a + act::PRESSED, 4);
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) goto epilogue;
    c->r[4] = 29;
    GCALL(c, c->r[11], 0x06099A0Cu);
    wr32(c->r[14] + PARAMS + 4 * 7, rd32(slot_actor(11) + act::X));
    command(c, {7}, 2);
    wr32(c->r[14] + TARGET_X, rd32(c->r[14] + TARGET_X) + 0x00400000u);
    next(c, 9);
    goto epilogue;

    // 9: slot 7 jumps away, the party faces it, the anchor back by 96.0.
s9:
    GCALL(c, c->r[13], 0x06099A2Eu);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    command(c, {7}, 13);
    c->r[0] = 18, c->r[1] = 64, c->r[3] = 0x00600000u, c->r[4] = c->r[14] + COMMANDS;
s9_tail:
    wr8(c->r[4] + 2, c->r[0]);
    wr8(c->r[4] + 1, c->r[0]);
    wr32(c->r[14] + TARGET_X, rd32(c->r[14] + TARGET_X) - c->r[3]);
    set_counter(c, c->r[1]);
    next(c, 10);
    goto epilogue;

    // 10: slot 7 gone and the count out: line 30.
s10:
    if ((int32_t)rd32(c->r[15] + L_SLOT7) >= 0) goto epilogue;
    if (counting(c)) goto epilogue;
    c->r[4] = 30;
    GCALL(c, c->r[11], 0x06099A7Cu);
    next(c, 11);
    goto epilogue;

    // 11: the party jumps away, the stage ends.
s11:
    GCALL(c, c->r[13], 0x06099AA0u);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    command(c, {2, 1, 0}, 13);
    wr8(END, 0xFF);
    next(c, 28);
    goto epilogue;

    // 12: the count out after the line: line 15.
s12:
    GCALL(c, c->r[13], 0x06099AC4u);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    if (counting(c)) goto epilogue;
    c->r[4] = 15;
    GCALL(c, c->r[11], 0x06099AD8u);
    next(c, 13);
    goto epilogue;

    // 13: slot 8 vanishes; the fade's count.
s13:
    GCALL(c, c->r[13], 0x06099AE8u);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
s13_tail:
    command(c, {8}, 16);
    set_counter(c, 112);
    next(c, 14);
    goto epilogue;

    // 14: the music faded; slot 8 gone: line 31.
s14:
    if (!music_fade(c, 0x06099B0Cu, &ends)) return;
    if (ends) goto epilogue;
    if ((int32_t)rd32(c->r[15] + L_SLOT8) >= 0) goto epilogue;
    c->r[4] = 31;
    GCALL(c, c->r[11], 0x06099B2Cu);
    set_counter(c, 64);
    next(c, 15);
    goto epilogue;

    // 15: the count out: slot 7 transforms.
s15:
    GCALL(c, c->r[13], 0x06099B3Au);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    c->r[2] = counter(c) - 1;
s15_count:
    set_counter(c, c->r[2]);
    if (c->r[2] != 0) goto epilogue;
    command(c, {7}, 20);
    set_counter(c, 64);
    next(c, 16);
    goto epilogue;

    // 16 and 21: the two opponents at 1504.0, the colours, the new music.
s16:
    if ((int32_t)rd32(c->r[15] + L_SLOT7) >= 0) goto epilogue;
    if (counting(c)) goto epilogue;
s21:
    spawn_request(c, c->r[6], 23);
    GCALL_ARGS(c, game::F_060620F6, 0x06099B9Au, 25u, 9u, 0x05E00000u, c->r[8]);
    opponent_bits(c->r[0]);
    GCALL_ARGS(c, game::F_060620F6, 0x06099BBAu, 25u, 10u, 0x05E00000u, 0x00C00000u);
    c->r[4] = c->r[0], c->r[0] = 86, c->r[3] = 0x1000, c->r[5] = 15;
s16_tail:
    if (c->r[4] != 0) {
        wr8(c->r[4] + act::FACING, c->r[12]);
        wr8(c->r[4] + c->r[0], c->r[12]);
        wr16(c->r[4] + act::COLOUR, rd16(c->r[4] + act::COLOUR) | c->r[3]);
    }
    wr16(SHADOW_EC, rd16(SHADOW_EC) & 0xFEFFu);
    wr16(SHADOW_RATIO, (rd16(SHADOW_RATIO) & 0xFF00u) | 31u);
    c->r[4] = 5;
    GCALL(c, k0::F_06008714, 0x06099BEEu);
    set_counter(c, 64);
    next(c, rd8(c->r[14] + STEP) + 1);
    goto epilogue;

    // 17 and 22: the colour fade; then the two opponents wake.
s17:
s22:
    if (ratio_fade(c)) goto epilogue;
    for (uint32_t s : {9u, 10u}) {
        a = slot_actor(s);
        wr16(a + act::COLOUR, rd16(a + act::BASE_COLOUR));
        c->r[4] = a;
        GCALL(c, game::F_0606C5F0, s == 9 ? 0x06099C1Eu : 0x06099C3Eu);
        wr8(a + act::ACTION, 3);
        wr8(a + act::MOTION, 2);
        c->r[4] = a;
        GCALL(c, game::F_06061B94, s == 9 ? 0x06099C2Cu : 0x06099C4Cu);
    }
    if (rd8(c->r[14] + STEP) == 22) {
        c->r[4] = 37;
        GCALL(c, c->r[11], 0x06099E64u);
        next(c, 23);
        goto epilogue;
    }
    command(c, {0}, 3);
    wr32(c->r[14] + PARAMS + 4 * 2, c->r[12]);
    wr32(c->r[14] + PARAMS + 4 * 1, c->r[12]);
    command(c, {2, 1}, 17);
    next(c, 18);
    goto epilogue;

    // 18: at the camera's target the event ends.
s18:
    GCALL(c, c->r[13], 0x06099C8Au);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    if (rd32(c->r[14] + CENTRE_X) != rd32(c->r[14] + TARGET_X)) goto epilogue;
    wr16(SHADOW_EC, rd16(SHADOW_EC) | 0x0100u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060625CC, 0x06099CB2u);
    wr8(EVENT, c->r[8]);
    next(c, 28);
    goto epilogue;

    // 19: slot 8 vanishes, line 31, the fade's count.
s19:
    GCALL(c, c->r[13], 0x06099CFCu);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    command(c, {8}, 16);
    c->r[4] = 31;
    GCALL(c, c->r[11], 0x06099D0Cu);
    set_counter(c, 112);
    next(c, 20);
    goto epilogue;

    // 20: the music faded, the queue empty.
s20:
    if (!music_fade(c, 0x06099D24u, &ends)) return;
    if (ends) goto epilogue;
    GCALL(c, c->r[13], 0x06099D40u);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    next(c, 21);
    goto epilogue;

    // 23: the colours back, slot 7 jumps away, the party's lines without the command after.
s23:
    GCALL(c, c->r[13], 0x06099E78u);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    wr16(SHADOW_EC, rd16(SHADOW_EC) | 0x0100u);
    command(c, {7}, 13);
    wr32(c->r[14] + PARAMS + 4 * 2, c->r[8]);
    wr32(c->r[14] + PARAMS + 4 * 1, c->r[8]);
    command(c, {2, 1}, 17);
    next(c, 24);
    goto epilogue;

    // 24: slot 7 gone: the event ends.
s24:
    GCALL(c, c->r[13], 0x06099EAAu);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    if ((int32_t)rd32(c->r[15] + L_SLOT7) >= 0) goto epilogue;
    c->r[4] = c->r[14];
    GCALL(c, game::F_060625CC, 0x06099EBCu);
    wr8(EVENT, c->r[8]);
    next(c, 28);
    goto epilogue;

    // 25: slot 8 vanishes, lines 31 and 38, the fade's count.
s25:
    GCALL(c, c->r[13], 0x06099EC8u);
s25_queued:
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    command(c, {8}, 16);
    c->r[4] = 31;
    GCALL(c, c->r[11], 0x06099ED6u);
    c->r[4] = 38;
    GCALL(c, c->r[11], 0x06099EDCu);
    set_counter(c, 112);
    next(c, 26);
    goto epilogue;

    // 26: the music faded, the queue empty: slot 7 jumps away.
s26:
    if (!music_fade(c, 0x06099EF0u, &ends)) return;
    if (ends) goto epilogue;
    GCALL(c, c->r[13], 0x06099F0Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
    command(c, {7}, 14);
    next(c, 27);
    goto epilogue;

    // 27: slot 7 gone: the stage ends.
s27:
    if ((int32_t)rd32(c->r[15] + L_SLOT7) >= 0) goto epilogue;
    wr8(END, 0xFF);
    next(c, 28);

epilogue:
    c->r[15] += 12;
    pop_saves(c, st153::SAVES_06099498);
    RTS(c);
}
