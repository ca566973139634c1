// The stage director, GAME.BIN's event hook: the record's states (the set-up frame, the watch over the
// actor of slot 7 until its points fall to an eighth, the wait for slot 7 to empty with the colour fade
// back from red), then the scene blocks the scene byte selects: the closing scene (3), the second scene
// (2) and the opening scene (1), each stepping the cast's commands and its own script. One guest routine
// with many entries: one body, entered at a label.
//
// Registers throughout: R14 = the event record, R13 = 0, R12 = 1, R10 = the scene byte's address, R9 = 3,
// R8 = the camera record; R11 = the second colour table up to the scene dispatch, GAME.BIN's idle test
// from there on (the opening scene's steps keep the zfx2 register copy in it, R4 = 0xFF00). Below the
// saves: a scratch word at @R15 (the CD-DA level, slot 7's command) and the colour-shift block at
// @(4,R15).
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event record.
constexpr uint32_t STATE = 10;       // s8: 0 set-up, 1 watch, 2 wait and fade, else closing
constexpr uint32_t STEP = 11;        // s8: the running scene's step
constexpr uint32_t COMMAND = 12;     // s8 x 24: the slots' commands
constexpr uint32_t TIMER = 52;       // s32: the step timer
constexpr uint32_t CENTRE = 56;      // s32: the camera window's centre, the formation's reference X
constexpr uint32_t CAMERA_60 = 60;   // s32: a camera value of the framing
constexpr uint32_t HALF_WIDTH = 76;  // s32: the camera window's half-width
constexpr uint32_t PARAM = 80;       // s32 x 24: the slots' command parameters

constexpr uint32_t LOCALS = 20;  // the scratch word, then the colour-shift block
constexpr uint32_t SHIFT = 4;    // the block: s16 red, green, blue, count; u32 source, destination
constexpr uint32_t ACTOR_7 = k0::STORY_ACTORS + 4 * 7;
constexpr uint32_t SAVED_TOP = k0::COLOURS_THIRD + 2 * 1792;  // entry 1792 of the saved colours
constexpr uint32_t WORK_TOP = k0::COLOURS + 2 * 1792;         // entry 1792 of the work table
constexpr uint32_t ZFX2_EC = 0xEC, ZFX2_100 = 0x100;          // the two register copies the opening changes

// The command calls' return points: slot 0, the five main characters' slots, slot 7.
constexpr uint32_t CLOSE_RETS[6] = {0x06099654u, 0x0609965Eu, 0x06099668u,
                                    0x06099672u, 0x0609967Cu, 0x06099686u};
constexpr uint32_t MIDDLE_RETS[7] = {0x06099814u, 0x0609981Eu, 0x06099828u, 0x06099832u,
                                     0x0609983Cu, 0x06099846u, 0x0609984Eu};
constexpr uint32_t OPEN_RETS[7] = {0x06099A02u, 0x06099A0Cu, 0x06099A16u, 0x06099A20u,
                                   0x06099A2Au, 0x06099A34u, 0x06099A3Cu};

enum entry_point : uint32_t {
    E_HEAD = 0x06099454u,
    E_SCENES = 0x06099482u,       // the scene dispatch
    E_RESET_BACK = 0x0609948Eu,   // state 0 past the record's reset
    E_COPY = 0x060994C4u,         // state 0's copy of the colours, R4 = R7 the offset, R5 the count
    E_POINTS = 0x060994FEu,       // state 1 at its division of the maximum, R4 = the actor
    E_WAIT_BACK = 0x0609956Cu,    // state 2 past its suppression test's call, R0 its result
    E_FADE = 0x06099594u,         // the fade, R0 = the timer, R2 = the work table
    E_CLOSE_CAST = 0x06099670u,   // the closing scene's command call of cast 3, at its delay slot
    E_CLOSE_MSG = 0x06099770u,    // the closing scene's step 2 past message 8
    E_CLOSE_MARKS = 0x060997F2u,  // the closing scene's step 5 at its second mark, R4 = its address
    E_MIDDLE_5 = 0x06099866u,     // the second scene's switch past steps 0 to 4, R0 = the step
    E_MIDDLE_FADE = 0x0609996Cu,  // the second scene's step 4 with the timer running, R11 = the timer
    E_OPEN_STEPS = 0x06099A48u,   // the opening's switch past step 0, R0 = the step, T = (step 1)
    E_OPEN_1 = 0x06099AF0u,
    E_OPEN_2_COUNT = 0x06099B48u,  // the opening's step 2 at its count-down
    E_OPEN_4 = 0x06099BCAu,        // the opening's step 4, R2 = 128
};

// The command call of cast i's arguments: slot 0 (cast 0), the slot of main character i (the variable's
// address in R3), slot 7 (cast 255); R5 = the event record.
void cast_args(sh2_ctx *c, uint32_t i) {
    if (i == 0) {
        c->r[4] = 0;
    } else if (i < 6) {
        c->r[3] = game::FIXED_SLOTS + 4 * (i - 1);
        c->r[4] = rd32(c->r[3]);
    } else {
        c->r[4] = 7;
    }
    c->r[5] = c->r[14];
    c->r[6] = i < 6 ? i : 255;
}
// The timer counted down and stored; true once it reaches 0.
bool timer_out(uint32_t rec) {
    const uint32_t n = rd32(rec + TIMER) - 1;
    wr32(rec + TIMER, n);
    return n == 0;
}
void set_commands(uint32_t rec, std::initializer_list<uint32_t> slots, uint32_t v) {
    for (uint32_t s : slots) wr8(rec + COMMAND + s, v);
}
// The shift's result copied into the second table: the block's count of entries from `first`.
void shifted_copy(const sh2_ctx *c, uint32_t to, uint32_t first) {
    for (uint32_t i = 0; (int32_t)i < (int32_t)rds16(c->r[15] + SHIFT + 6); ++i)
        wr16(to + 2 * (first + i), rd16(k0::COLOURS + 2 * (first + i)));
}
// The zfx2 copy's register 0x100 run down with the timer (R2 = 128, R4 = 0xFF00).
void shadow_fade(const sh2_ctx *c, uint32_t rec) {
    const uint32_t t = rd32(rec + TIMER);
    if ((int32_t)t >= (int32_t)c->r[2]) return;
    wr16(c->r[11] + ZFX2_100, rd16(c->r[11] + ZFX2_100) & c->r[4]);
    wr16(c->r[11] + ZFX2_100, rd16(c->r[11] + ZFX2_100) | (uint32_t)((int32_t)t / 4));
}
void shadow_full(const sh2_ctx *c) {
    wr16(c->r[11] + ZFX2_100, rd16(c->r[11] + ZFX2_100) & c->r[4]);
    wr16(c->r[11] + ZFX2_100, rd16(c->r[11] + ZFX2_100) | 31u);
}

}  // namespace

// 06099454: R4 = the event record. The other entries lie inside the frame (see entry_point).
SH2_INNER(st291_director, st291::F_06099454, 0x06099482u, 0x0609948Eu, 0x060994C4u, 0x060994FEu, 0x0609956Cu,
          0x06099594u, 0x06099670u, 0x06099770u, 0x060997F2u, 0x06099866u, 0x0609996Cu, 0x06099A48u,
          0x06099AF0u, 0x06099B48u, 0x06099BCAu)
void st291_director(sh2_ctx *c, uint32_t e) {
    uint32_t rec = 0, i = 0, t = 0;
    switch ((entry_point)e) {
    case E_HEAD: break;
    case E_SCENES: goto scenes;
    case E_RESET_BACK: goto reset_back;
    case E_COPY: goto copy;
    case E_POINTS: goto points;
    case E_WAIT_BACK: goto wait_back;
    case E_FADE: goto fade;
    case E_CLOSE_CAST:
        // At the delay slot of cast 3's call: its argument loaded, the calls go on past it.
        c->r[4] = rd32(c->r[3]);
        i = 4;
        goto close_from;
    case E_CLOSE_MSG: goto close_msg;
    case E_CLOSE_MARKS: goto close_marks;
    case E_MIDDLE_5: goto middle_5;
    case E_MIDDLE_FADE: goto middle_fade;
    case E_OPEN_STEPS: goto open_steps;
    case E_OPEN_1: goto open_1;
    case E_OPEN_2_COUNT: goto open_2_count;
    case E_OPEN_4: goto open_4;
    }
    push_saves(c, st291::SAVES_06099454);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[9] = 3;
    c->r[10] = k0::STORY_EVENT;
    c->r[8] = game::CAMERA;
    c->r[11] = k0::COLOURS_BASE;
    c->r[13] = 0;
    switch ((int8_t)rd8(c->r[14] + STATE)) {
    case 0: break;
    case 1: goto watch;
    case 2: goto wait;
    default: goto scenes;
    }

    // State 0: the opening scene, the camera at 1280.0 with a half-width of 320.0, the colours saved.
    wr8(c->r[10], c->r[12]);
    GCALL_ARGS(c, game::F_060621BC, 0x0609948Eu, c->r[14]);
reset_back:
    GCALL_ARGS(c, game::F_0606261A, 0x06099494u, c->r[14]);
    wr32(c->r[14] + CENTRE, 0x05000000u);
    wr32(c->r[14] + HALF_WIDTH, 0x01400000u);
    GCALL_ARGS(c, game::F_060626F0, 0x060994A4u, c->r[14]);
    wr32(c->r[8] + cam::HEIGHT, 0xFF600000u);
    wr32(c->r[8] + cam::DEPTH, rd16(game::CAMERA_418) << 16);
    wr32(c->r[14] + TIMER, 16);
    c->r[0] = c->r[11];
    c->r[4] = c->r[7] = 0;
    c->r[5] = 2;
    c->r[6] = 2048;
copy:
    // Two colours a pass into the save area after the table, until the pass with R5 >= R6.
    for (;;) {
        wr16(c->r[0] + 0x1000u + c->r[7], rd16(c->r[0] + c->r[4]));
        wr16(c->r[0] + 0x1000u + c->r[7] + 2, rd16(c->r[0] + c->r[4] + 2));
        c->r[4] += 4;
        c->r[7] = c->r[4];
        if ((int32_t)c->r[5] >= (int32_t)c->r[6]) break;
        c->r[5] += 2;
    }
    wr8(c->r[14] + STATE, c->r[12]);
    goto scenes;

watch:
    // State 1: slot 7's points held at an eighth of its maximum start the second scene.
    GCALL(c, game::F_06062568, 0x060994EEu);
    if (c->r[0] != 0) goto scenes;
    c->r[4] = rd32(ACTOR_7);
    c->r[5] = rds16(c->r[4] + act::POINTS_MAX);
    if ((int32_t)c->r[5] < 0) c->r[5] += 7;
points:
    c->r[5] = shar(c->r[5], 3);
    if ((int32_t)rds16(c->r[4] + act::POINTS) > (int32_t)c->r[5]) goto scenes;
    wr16(c->r[4] + act::POINTS, c->r[5]);
    wr8(c->r[10], 2);
    GCALL_ARGS(c, game::F_060621BC, 0x06099522u, c->r[14]);
    GCALL_ARGS(c, game::F_0606261A, 0x0609952Au, c->r[14]);
    wr32(c->r[14] + TIMER, 128);
    wr8(c->r[14] + STATE, 2);
    goto scenes;

wait:
    // State 2: once slot 7 is empty, the timer counted down to 0 and the fade.
    GCALL(c, game::F_06062568, 0x0609956Cu);
wait_back:
    if (c->r[0] != 0) goto scenes;
    if (rd32(ACTOR_7) != 0) goto scenes;
    t = rd32(c->r[14] + TIMER) - 1;
    wr32(c->r[14] + TIMER, t);
    if ((int32_t)t < 0) wr32(c->r[14] + TIMER, t = 0);
    c->r[0] = t;
    c->t = 0;
    c->r[2] = k0::COLOURS;
    c->r[3] = 0;
    c->r[4] = c->r[15];
fade:
    // The saved colours shifted by +T/2 red, -T green and blue into the work table (entries 0 to 1023
    // and 1792 to 2047), then into the second table; at T = 0 the closing scene.
    c->r[3] = k0::COLOURS_THIRD;
    c->r[4] = c->r[15] + SHIFT;
    wr16(c->r[4] + 0, shar(c->r[0], 1));
    t = 0u - rd32(c->r[14] + TIMER);
    wr16(c->r[4] + 2, t);
    wr16(c->r[4] + 4, t);
    wr16(c->r[4] + 6, 1024);
    wr32(c->r[4] + 8, c->r[3]);
    wr32(c->r[4] + 12, c->r[2]);
    GCALL(c, k0::F_0600D692, 0x060995B2u);
    shifted_copy(c, c->r[11], 0);
    c->r[4] = c->r[15] + SHIFT;
    wr16(c->r[4] + 6, 256);
    wr32(c->r[4] + 8, SAVED_TOP);
    wr32(c->r[4] + 12, WORK_TOP);
    GCALL(c, k0::F_0600D692, 0x060995E8u);
    shifted_copy(c, k0::COLOURS_BASE, 1792);
    if (rd32(c->r[14] + TIMER) == 0) {
        wr8(c->r[10], c->r[9]);
        GCALL_ARGS(c, game::F_060621BC, 0x06099632u, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x06099638u, c->r[14]);
        wr32(c->r[14] + TIMER, 112);
        wr8(c->r[14] + STATE, c->r[9]);
    }

scenes:
    c->r[11] = game::F_060624B0;
    if ((int8_t)rd8(c->r[10]) != 3) goto middle_test;

    // The closing scene: the music out, the cast to its places and off to the right, messages 8 and 9.
    i = 0;
close_from:
    for (; i < 6; ++i) {
        cast_args(c, i);
        GCALL(c, st291::F_06099C96, CLOSE_RETS[i]);
    }
    rec = c->r[14];
    switch ((int8_t)rd8(rec + STEP)) {
    case 0:
        t = rd32(rec + TIMER);
        if ((int32_t)t > 0) {
            wr32(c->r[15], shar(t, 4));
            c->r[4] = c->r[5] = shar(t, 4);
            GCALL(c, k0::F_060086D4, 0x060996C6u);
            if (!timer_out(c->r[14])) break;
            GCALL(c, k0::F_060089BA, 0x060996DAu);
        }
        GCALL(c, c->r[11], 0x060996DEu);
        if (c->r[0] != 0) break;
        rec = c->r[14];
        wr32(c->r[8] + cam::LIMIT_L, 0);
        wr32(c->r[8] + cam::LIMIT_R, 0x70000000u);
        set_commands(rec, {2, 1, 0}, 8);
        wr32(rec + HALF_WIDTH, 0);
        wr32(rec + TIMER, 8);
        wr8(rec + STEP, 1);
        break;
    case 1:
        GCALL(c, c->r[11], 0x06099740u);
        rec = c->r[14];
        if (c->r[0] != 0 || !timer_out(rec)) break;
        set_commands(rec, {2, 1}, 4);
        wr32(rec + TIMER, 96);
        wr8(rec + STEP, 2);
        break;
    case 2:
        if (!timer_out(rec)) break;
        GCALL_ARGS(c, game::F_06064B84, 0x06099770u, 8u);
    close_msg:
        wr32(c->r[14] + TIMER, 64);
        wr8(c->r[14] + STEP, 3);
        break;
    case 3:
        GCALL(c, game::F_06064C34, 0x0609977Eu);
        if ((c->r[0] & 0xFFFFu) != 0 || !timer_out(c->r[14])) break;
        GCALL_ARGS(c, game::F_06064B84, 0x06099794u, 9u);
        wr8(c->r[14] + STEP, 4);
        break;
    case 4:
        GCALL(c, game::F_06064C34, 0x0609979Eu);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        rec = c->r[14];
        set_commands(rec, {2, 1, 0}, 11);
        wr32(rec + CENTRE, rd32(rec + CENTRE) + 0x01000000u);
        wr32(rec + CAMERA_60, 2);
        wr32(rec + TIMER, 192);
        wr8(rec + STEP, 5);
        break;
    case 5:
        if (!timer_out(rec)) break;
        if (rds8(k0::DIFFICULTY) != 0) {
            c->r[0] = 51;
            c->r[4] = k0::AVAILABLE;
            wr8(c->r[4] + c->r[0], c->r[12]);
            c->r[4] += 47;
        close_marks:
            wr8(c->r[4], c->r[12]);
        }
        wr8(k0::STORY_MARK_810, c->r[12]);
        wr8(k0::STORY_END, 0xFFu);
        wr8(c->r[14] + STEP, 6);
        break;
    default: break;
    }

middle_test:
    if ((int8_t)rd8(c->r[10]) != 2) goto open_test;

    // The second scene: the music out, track 24, the cast and slot 7 to their places, message 10, slot
    // 7's commands 4, 10 and 3 with the music out again and track 13; at its end the scene byte cleared.
    for (i = 0; i < 7; ++i) {
        cast_args(c, i);
        GCALL(c, st291::F_06099C96, MIDDLE_RETS[i]);
    }
    wr32(c->r[15], c->r[0]);
    rec = c->r[14];
    c->r[0] = rds8(rec + STEP);
    switch ((int32_t)c->r[0]) {
    case 0:
        t = rd32(rec + TIMER);
        if ((int32_t)t > 0) {
            wr32(c->r[15], shar(t, 4));
            c->r[4] = c->r[5] = shar(t, 4);
            GCALL(c, k0::F_060086D4, 0x0609988Cu);
            if (!timer_out(c->r[14])) break;
            GCALL(c, k0::F_060089BA, 0x060998A0u);
        }
        GCALL(c, c->r[11], 0x060998A4u);
        if (c->r[0] != 0) break;
        GCALL_ARGS(c, k0::F_06008714, 0x060998B4u, 24u, 15u);
        if (rd8(rd32(ACTOR_7) + act::ACTION) != 16) break;
        rec = c->r[14];
        set_commands(rec, {7, 2, 1, 0}, 8);
        wr32(rec + HALF_WIDTH, 0);
        wr32(rec + TIMER, 32);
        wr8(rec + STEP, 1);
        break;
    case 1:
        GCALL(c, c->r[11], 0x0609991Cu);
        if (c->r[0] != 0 || rd32(c->r[15]) != 1 || !timer_out(c->r[14])) break;
        set_commands(c->r[14], {7}, 4);
        GCALL_ARGS(c, game::F_06064B84, 0x0609993Cu, 10u);
        wr8(c->r[14] + STEP, 3);
        break;
    case 3:
        GCALL(c, game::F_06064C34, 0x06099946u);
        if ((c->r[0] & 0xFFFFu) != 0 || rd32(c->r[15]) != 1) break;
        rec = c->r[14];
        wr32(rec + PARAM + 4 * 7, 0);
        set_commands(rec, {7}, 10);
        wr32(rec + TIMER, 112);
        wr8(rec + STEP, 4);
        break;
    case 4:
        c->r[11] = rd32(rec + TIMER);
        if ((int32_t)c->r[11] > 0) {
        middle_fade:
            c->r[11] = shar(c->r[11], 4);
            c->r[4] = c->r[5] = c->r[11];
            GCALL(c, k0::F_060086D4, 0x0609997Cu);
            if (!timer_out(c->r[14])) break;
            GCALL(c, k0::F_060089BA, 0x0609998Cu);
        }
        if (rd32(c->r[15]) != 1 || rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) break;
        GCALL_ARGS(c, k0::F_06008714, 0x060999A4u, 13u, 15u);
        rec = c->r[14];
        set_commands(rec, {7}, 3);
        wr32(rec + TIMER, 48);
        wr8(rec + STEP, 5);
        break;
    default:
    middle_5:
        if ((int32_t)c->r[0] != 5) break;
        if (rd8(rd32(ACTOR_7) + act::ACTION) != 16 || !timer_out(c->r[14])) break;
        wr8(c->r[10], c->r[13]);
        wr32(c->r[14] + TIMER, 160);
        GCALL_ARGS(c, game::F_060625CC, 0x060999ECu, c->r[14]);
        wr8(c->r[14] + STEP, 6);
        break;
    }

open_test:
    if ((int8_t)rd8(c->r[10]) != 1) goto out;

    // The opening scene: the cast's entrance with the zfx2 register 0x100 run down twice, the actor of
    // kind 51 spawned into slot 7 past the right edge, a wait for the messages; at its end slot 7's
    // display task and the scene byte cleared.
    for (i = 0; i < 7; ++i) {
        cast_args(c, i);
        GCALL(c, st291::F_06099C96, OPEN_RETS[i]);
    }
    c->r[4] = 0xFF00u;
    c->r[11] = k0::ZFX2_SHADOW;
    c->r[0] = rds8(c->r[14] + STEP);
    if (c->r[0] == 0) {
        rec = c->r[14];
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0 || !timer_out(rec)) goto out;
        set_commands(rec, {2, 1, 0}, 5);
        wr16(c->r[11] + ZFX2_EC, rd16(c->r[11] + ZFX2_EC) & 0xFEFFu);
        shadow_full(c);
        wr32(rec + TIMER, 16);
        wr8(rec + STEP, 1);
        goto out;
    }
    c->t = c->r[0] == 1;
open_steps:
    if (c->t) goto open_1;
    rec = c->r[14];
    switch ((int32_t)c->r[0]) {
    case 2:
        c->r[2] = 128;
        shadow_fade(c, rec);
        wr32(rec + HALF_WIDTH, rd32(rec + HALF_WIDTH) - 0x10000u);
    open_2_count:
        rec = c->r[14];
        if (!timer_out(rec)) break;
        wr32(rec + HALF_WIDTH, 0);
        set_commands(rec, {2, 1, 0}, 7);
        wr32(rec + TIMER, 64);
        wr8(rec + STEP, 3);
        break;
    case 3:
        if (!timer_out(rec)) break;
        shadow_full(c);
        set_commands(rec, {2, 1}, 3);
        wr8(game::SPAWN + 1, 0);
        wr8(game::SPAWN + 6, 80);
        wr16(game::SPAWN + 8, 41);
        c->r[3] = game::F_060620F6;
        GCALL_ARGS(c, c->r[3], 0x06099BB6u, 51u, 7u, rd32(c->r[8] + cam::EDGE_R) + 0x01000000u, 0u);
        rec = c->r[14];
        set_commands(rec, {7}, 5);
        wr32(rec + TIMER, 320);
        wr32(rec + PARAM + 4 * 7, 320);
        wr8(rec + STEP, 4);
        break;
    case 4:
        c->r[2] = 128;
    open_4:
        rec = c->r[14];
        shadow_fade(c, rec);
        if (!timer_out(rec)) break;
        set_commands(rec, {7}, 7);
        set_commands(rec, {2, 1}, 9);
        wr8(rec + STEP, 5);
        break;
    case 5:
        GCALL(c, game::F_06064C34, 0x06099C26u);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        rec = c->r[14];
        wr16(k0::ZFX2_SHADOW + ZFX2_EC, rd16(k0::ZFX2_SHADOW + ZFX2_EC) | 0x100u);
        set_commands(rec, {7}, 3);
        wr32(rec + TIMER, 32);
        wr8(rec + STEP, 6);
        break;
    case 6:
        c->r[11] = rd32(ACTOR_7);
        if (rd8(c->r[11] + act::ACTION) != 16 || !timer_out(rec)) break;
        GCALL_ARGS(c, game::F_060625CC, 0x06099C62u, c->r[14]);
        wr8(c->r[10], c->r[13]);
        GCALL_ARGS(c, game::F_06061B94, 0x06099C6Au, c->r[11]);
        wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFCu);
        wr8(c->r[11] + act::CAMERA_MARK, c->r[12]);
        wr8(c->r[11] + act::LIMITS, c->r[13]);
        wr8(c->r[14] + STEP, 7);
        break;
    default: break;
    }
    goto out;

open_1:
    rec = c->r[14];
    if (timer_out(rec)) {
        set_commands(rec, {2, 1, 0}, 6);
        wr32(rec + TIMER, 320);
        for (uint32_t s : {2u, 1u, 0u}) wr32(rec + PARAM + 4 * s, 320);
        wr8(rec + STEP, 2);
    }

out:
    c->r[15] += LOCALS;
    pop_saves(c, st291::SAVES_06099454);
    RTS(c);
}
