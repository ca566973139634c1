// The stage's frame routine, called by GAME.BIN's event task every frame with R4 = the event record:
// the three colour sets, the phases that start the three scenes (the opening that brings in the
// opponent of slot 7, the middle scene once the opponent is down to an eighth of its points, the
// closing scene once it has gone), then the step of the scene that plays: first the closing scene
// (the music fade and the characters' data beside its twelve steps, read through the stage's step
// table), then the middle scene, then the opening. One guest routine with many entries: one body,
// entered at a label. The return points of its calls are chosen inside the routine.
//
// Registers from the prologue on: R14 = the record, R8 = the scene byte, R9 = the camera record, R10 =
// the actor table, R13 = 1; R12 = the colour copy during the colours; R11 = gather the flagged actors
// and R12 = reset the record's tables during the phases; from the scenes on R11 = the zfx2 shadow and
// R12 = 0. The frame: three locals under PR and R8-R14 (word 0 the opponent's command result in the
// middle scene, also scratch for a fade level, the load mask and the load counter; word 1 slot 0's
// command result in the closing scene; word 2 set while a load still runs).
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event record.
constexpr uint32_t LOAD = 8;       // s8 the closing scene's load state: 0 fade, 1 loading, -1 loaded
constexpr uint32_t FILES = 9;      // s8 the fade counter, then the files being loaded
constexpr uint32_t PHASE = 10;     // u8 the stage's phase 0..2
constexpr uint32_t STEP = 11;      // u8 the running scene's step
constexpr uint32_t CMD = 12;       // s8 per slot: its scene command
constexpr uint32_t MASK = 44;      // u32 the characters' load mask
constexpr uint32_t TIMER = 52;     // s32 the scenes' countdown
constexpr uint32_t CENTRE = 56;    // s32 the camera window's target centre
constexpr uint32_t HALF = 76;      // s32 its target half-width
constexpr uint32_t PARAM = 80;     // s32 per slot: its command's parameter
constexpr uint32_t HANDLES = 176;  // u32 per file of the characters' load

// zfx2 registers, as offsets from the shadow in R11.
constexpr uint32_t REG_0EC = 0x0EC, REG_100 = 0x100, REG_110 = 0x110;

constexpr uint32_t SPAWN_FLAGS = game::SPAWN + 1, SPAWN_LEVEL = game::SPAWN + 6, SPAWN_TASK = game::SPAWN + 8;
constexpr uint32_t DISPLAY_TASK_7 = k0::STORY_PANEL_TABLE + 4 * 7;  // the opponent's display task
constexpr uint32_t MARK_52 = k0::AVAILABLE + 52, MARK_53 = k0::AVAILABLE + 53, MARK_65 = k0::AVAILABLE + 65;

enum entry_point : uint32_t {
    E_FRAME = 0x0609948Eu,
    E_COLOUR_A3 = 0x060994C4u,
    E_GATHER = 0x060994FEu,
    E_LOADS = 0x06099670u,
    E_REGISTER = 0x06099770u,
    E_MIDDLE = 0x060997F2u,
    E_FADE_TOP = 0x06099866u,
    E_VERDICT = 0x0609996Cu,
    E_PAINT = 0x06099AF0u,
    E_LAST_STORES = 0x06099B48u,
    E_OPEN_COUNT = 0x06099EC8u,
};

}  // namespace

// One frame of the scene command of `slot` in the role `role`.
#define SCENE_SLOT(c, slot, role, ret)                                                                       \
    do {                                                                                                     \
        (c)->r[4] = (slot);                                                                                  \
        (c)->r[5] = (c)->r[14];                                                                              \
        (c)->r[6] = (role);                                                                                  \
        GCALL((c), st242::F_06099FD4, (ret));                                                                \
    } while (0)
// The five fixed characters' slots in the roles 1 to 5, returning at ret, ret + 10, ...
#define SCENE_PARTY(c, ret)                                                                                  \
    do {                                                                                                     \
        SCENE_SLOT(c, rd32(game::FIXED_SLOTS + 0), 1, (ret));                                                \
        SCENE_SLOT(c, rd32(game::FIXED_SLOTS + 4), 2, (ret) + 10);                                           \
        SCENE_SLOT(c, rd32(game::FIXED_SLOTS + 8), 3, (ret) + 20);                                           \
        SCENE_SLOT(c, rd32(game::FIXED_SLOTS + 12), 4, (ret) + 30);                                          \
        SCENE_SLOT(c, rd32(game::FIXED_SLOTS + 16), 5, (ret) + 40);                                          \
    } while (0)
// The scene's countdown: the value less 1 is stored; on to `out` unless the value was 1.
#define COUNTDOWN_R3(c, out)                                                                                 \
    do {                                                                                                     \
        (c)->r[3] = rd32((c)->r[14] + TIMER) - 1;                                                            \
        wr32((c)->r[14] + TIMER, (c)->r[3]);                                                                 \
        if ((c)->r[3] != 0) goto out;                                                                        \
    } while (0)
// Register 0x100's low bits = the countdown / 4 (toward zero) while the countdown is below 128.
#define FADE_REG_100(c)                                                                                      \
    do {                                                                                                     \
        (c)->r[2] = rd32((c)->r[14] + TIMER);                                                                \
        if ((int32_t)(c)->r[2] < 128) {                                                                      \
            (c)->r[3] = (c)->r[2];                                                                           \
            if ((int32_t)(c)->r[3] < 0) (c)->r[3] += 3;                                                      \
            (c)->r[3] = shar((c)->r[3], 2);                                                                  \
            wr16((c)->r[11] + REG_100, (rd16((c)->r[11] + REG_100) & 0xFF00u) | (c)->r[3]);                  \
        }                                                                                                    \
    } while (0)
// The signed +254 words of the actors of slots 1 and 2, an empty slot adding 0; T = the sum >= 0.
#define SCORE_SUM(c)                                                                                         \
    do {                                                                                                     \
        (c)->r[3] = 0;                                                                                       \
        (c)->r[2] = rd32((c)->r[10] + 4);                                                                    \
        if ((c)->r[2] != 0) (c)->r[3] += rds16((c)->r[2] + act::SCORE);                                      \
        (c)->r[2] = rd32((c)->r[10] + 8);                                                                    \
        if ((c)->r[2] != 0) (c)->r[3] += rds16((c)->r[2] + act::SCORE);                                      \
        (c)->t = (int32_t)(c)->r[3] >= 0;                                                                    \
    } while (0)
// The first colour ramp of GAME.BIN's display effect has finished.
#define RAMP_DONE() (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) == 0)

// 06099480 is the first push of R14 alone, a plain body the stages share (s_actor.cpp); the routine
// goes on here.
SH2_INNER(st242_scenes, 0x06099482u, 0x0609948Eu, 0x060994C4u, 0x060994FEu, 0x06099670u, 0x06099770u,
          0x060997F2u, 0x06099866u, 0x0609996Cu, 0x06099AF0u, 0x06099B48u, 0x06099EC8u)
void st242_scenes(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    switch (entry) {
    case E_FRAME: goto frame;
    case E_COLOUR_A3: goto colour_a3;
    case E_GATHER: goto gather;
    case E_LOADS: goto loads;
    case E_REGISTER: goto registered;
    case E_MIDDLE: goto middle;
    case E_FADE_TOP: goto fade_top;
    case E_VERDICT: goto verdict;
    case E_PAINT: goto paint;
    case E_LAST_STORES: goto last_stores;
    case E_OPEN_COUNT: goto open_count;
    default: break;
    }
    push(c, r[13]);
    push(c, r[12]);
    r[13] = 1;
    r[2] = k0::STORY_END;
    push(c, r[11]);
    push(c, r[10]);
frame:
    push(c, r[9]);
    push(c, r[8]);
    push(c, c->pr);
    r[15] -= 12;
    r[14] = r[4];
    r[8] = k0::STORY_EVENT;
    r[9] = game::CAMERA;
    r[10] = k0::STORY_ACTORS;

    // The colours: three runs of five from set A or B by bit 0 of the frame counter, while the stage's
    // end byte is 0.
    if (rd8(r[2]) != 0) goto phases;
    r[12] = game::F_06063B00;
    if ((rd32(k0::STORY_FRAMES) & 1) == 0) {
        GCALL_ARGS(c, r[12], 0x060994D4u, st242::COLOURS_B1, 0xD0u, 4u);
        GCALL_ARGS(c, r[12], 0x060994DEu, st242::COLOURS_B2, 0x2CAu, 4u);
        GCALL_ARGS(c, r[12], 0x060994E8u, st242::COLOURS_B3, 0x3CAu, 4u);
        goto phases;
    }
    GCALL_ARGS(c, r[12], 0x060994B4u, st242::COLOURS_A1, 0xD0u, 4u);
    GCALL_ARGS(c, r[12], 0x060994BEu, st242::COLOURS_A2, 0x2CAu, 4u);
    r[4] = st242::COLOURS_A3;
    r[5] = 0x3CA;
colour_a3:
    r[6] = 4;
    GCALL(c, r[12], 0x060994C8u);

    // The phases: each scene's start writes the scene byte, resets the record's tables and gathers the
    // flagged actors.
phases:
    r[11] = game::F_0606261A;
    r[12] = game::F_060621BC;
    r[0] = rd8(r[14] + PHASE);
    if (r[0] == 1) goto phase_1;
    if (r[0] == 2) goto phase_2;
    if (r[0] != 0) goto scenes;
    wr8(r[8], r[13]);
    r[4] = r[14];
    GCALL(c, r[12], 0x060994FEu);
gather:
    r[4] = r[14];
    GCALL(c, r[11], 0x06099504u);
    wr32(r[14] + CENTRE, 0x030C0000u);
    wr32(r[14] + HALF, 0x01400000u);
    r[4] = r[14];
    GCALL(c, game::F_060626F0, 0x06099512u);
    wr32(r[9] + cam::HEIGHT, 0xFF600000u);
    wr32(r[9] + cam::DEPTH, (uint32_t)rd16(game::CAMERA_418) << 16);
    wr32(r[14] + TIMER, 16);
    wr8(r[14] + PHASE, r[13]);
    goto scenes;
phase_1:
    GCALL(c, game::F_06062568, 0x0609953Au);
    if (r[0] != 0) goto scenes;
    r[4] = rd32(r[10] + 4 * 7);
    r[3] = rds16(r[4] + act::POINTS_MAX);
    if ((int32_t)r[3] < 0) r[3] += 7;
    r[3] = shar(r[3], 3);
    if ((int32_t)rds16(r[4] + act::POINTS) > (int32_t)r[3]) goto scenes;
    wr16(r[4] + act::POINTS, r[3]);
    wr8(r[8], 2);
    r[4] = r[14];
    GCALL(c, r[12], 0x06099564u);
    r[4] = r[14];
    GCALL(c, r[11], 0x0609956Au);
    wr32(r[14] + TIMER, 112);
    wr8(r[14] + PHASE, 2);
    goto scenes;
phase_2:
    GCALL(c, game::F_06062568, 0x0609957Eu);
    if (r[0] != 0) goto scenes;
    if (rd32(r[10] + 4 * 7) != 0) goto scenes;
    wr8(r[8], 3);
    r[4] = r[14];
    GCALL(c, r[12], 0x0609958Eu);
    r[4] = r[14];
    GCALL(c, r[11], 0x06099594u);
    wr8(r[14] + FILES, 112);

scenes:
    r[11] = k0::ZFX2_SHADOW;
    r[12] = 0;
    if (rd8(r[8]) != 3) goto middle;

    // The closing scene: the commands of slot 0, the party and slot 8; the music fade, then the
    // characters' data (every character but the players'), loaded and registered; then its step.
    SCENE_SLOT(c, 0, 0, 0x060995B0u);
    wr32(r[15] + 4, r[0]);
    SCENE_PARTY(c, 0x060995BCu);
    SCENE_SLOT(c, 8, 255, 0x060995F4u);
    r[0] = rds8(r[14] + LOAD);
    if (r[0] == 1) goto poll;
    if (r[0] != 0) goto closing_step;
    r[3] = 0xFFFFFFFFu;
    if ((int32_t)rds8(r[14] + FILES) <= 0) goto loads;
    r[4] = shar(rds8(r[14] + FILES), 4);
    wr32(r[15], r[4]);
    r[5] = r[4];
    GCALL(c, k0::F_060086D4, 0x06099654u);
    r[0] = rd8(r[14] + FILES) - 1;
    wr8(r[14] + FILES, r[0]);
    if ((r[0] & 0xFF) != 0) goto closing_step;
    GCALL(c, k0::F_060089BA, 0x0609966Au);
    r[3] = 0xFFFFFFFFu;
loads:
    wr32(r[15], r[3]);
    if ((int32_t)rds8(k0::STORY_PARTY + 1) >= 0) {
        r[0] = 15;
        r[1] = 4 * rds8(k0::STORY_PARTY + 1);
        GCALL(c, k0::F_0601B944, 0x06099688u);
        wr32(r[15], rd32(r[15]) & ~shar(r[0], 4));
    }
    if ((int32_t)rds8(k0::STORY_PARTY + 2) >= 0) {
        r[0] = 15;
        r[1] = 4 * rds8(k0::STORY_PARTY + 2);
        GCALL(c, k0::F_0601B944, 0x060996A8u);
        wr32(r[15], rd32(r[15]) & ~shar(r[0], 4));
    }
    wr32(r[15], rd32(r[15]) & 0x00088888u);
    GCALL_ARGS(c, game::F_06062F68, 0x060996CEu, r[14], st242::CHAR_DATA, rd32(r[15]));
    wr8(r[14] + FILES, r[0]);
    wr32(r[14] + MASK, rd32(r[15]));
    wr8(r[14] + LOAD, r[13]);
    goto closing_step;

    // Loading: every file polled (a result of 0: still reading); when none is, all closed and the data
    // registered.
poll:
    wr32(r[15] + 8, r[12]);
    wr32(r[15], r[12]);
    while ((int32_t)rd32(r[15]) < (int32_t)rds8(r[14] + FILES)) {
        GCALL_ARGS(c, k0::F_060092C2, 0x06099712u, rd32(r[14] + HANDLES + 4 * rd32(r[15])), 0u);
        if (r[0] == 0) wr32(r[15] + 8, r[13]);
        wr32(r[15], rd32(r[15]) + 1);
    }
    if (rd32(r[15] + 8) != 0) goto closing_step;
    wr32(r[15], r[12]);
    while ((int32_t)rd32(r[15]) < (int32_t)rds8(r[14] + FILES)) {
        r[4] = rd32(r[14] + HANDLES + 4 * rd32(r[15]));
        GCALL(c, k0::F_06009362, 0x06099754u);
        wr32(r[15], rd32(r[15]) + 1);
    }
    r[5] = rd32(r[14] + MASK);
registered:
    r[4] = r[14];
    GCALL(c, game::F_0606327A, 0x06099776u);
    wr8(r[14] + LOAD, 0xFF);

    // The closing scene's step, through the stage's table of step offsets.
closing_step:
    r[0] = rd8(r[14] + STEP);
    if (r[0] >= 12) goto middle;
    r[0] = rds16(st242::CLOSING_STEPS + 2 * r[0]);
    switch ((int16_t)r[0]) {
    case 34:
        GCALL(c, game::F_060624B0, 0x060997BAu);
        if (r[0] != 0) goto middle;
        wr8(r[14] + CMD + 2, 7);
        wr8(r[14] + CMD + 1, 7);
        wr8(r[14] + CMD + 0, 7);
        wr32(r[14] + HALF, r[12]);
        wr32(r[14] + TIMER, 96);
        wr8(r[14] + STEP, 1);
        goto middle;
    case 72:
        GCALL(c, game::F_060624B0, 0x060997E0u);
        if (r[0] != 0) goto middle;
        COUNTDOWN_R3(c, middle);
        GMESSAGE(c, 2u, 0x060997F8u);
        wr32(r[14] + TIMER, 32);
        wr8(r[14] + STEP, 2);
        goto middle;
    case 114:
        GCALL(c, game::F_06064C34, 0x0609980Au);
        if (r[0] != 0) goto middle;
        COUNTDOWN_R3(c, middle);
        wr8(SPAWN_FLAGS, r[12]);
        wr8(SPAWN_LEVEL, r[13]);
        wr16(SPAWN_TASK, r[12]);
        GCALL_ARGS(c, game::F_060620F6, 0x0609983Cu, 51u, 8u, rd32(r[9] + cam::EDGE_R) + 0x02000000u, 0u);
        wr8(r[14] + CMD + 8, 6);
        wr8(r[14] + CMD + 2, 4);
        wr8(r[14] + CMD + 1, 4);
        wr16(r[11] + REG_0EC, rd16(r[11] + REG_0EC) & 0xFEFFu);
        r[0] = REG_100;
        r[3] = rd16(r[11] + r[0]) & 0xFF00u;
        goto fade_top;
    case 226:
        COUNTDOWN_R3(c, middle);
        wr8(r[14] + CMD + 8, 10);
        wr32(r[14] + TIMER, 256);
        wr32(r[14] + PARAM + 4 * 8, 256);
        wr8(r[14] + STEP, 4);
        goto middle;
    case 258:
        FADE_REG_100(c);
        COUNTDOWN_R3(c, middle);
        wr8(r[14] + CMD + 8, 11);
        for (uint32_t s = 5; s >= 1; --s) wr8(r[14] + CMD + s, 7);
        wr8(r[14] + STEP, 5);
        goto middle;
    case 382:
        if ((int32_t)rds8(r[14] + LOAD) >= 0) goto middle;
        wr8(SPAWN_LEVEL, r[13]);
        GCALL_ARGS(c, game::F_06062BC4, 0x06099928u, rd32(r[9] + cam::EDGE_L) + 0xFE000000u, 0x00600000u);
        wr32(r[14] + TIMER, 64);
        wr8(r[14] + STEP, 6);
        goto middle;
    case 418:
        GCALL(c, game::F_060624B0, 0x0609993Au);
        if (r[0] != 0) goto middle;
        COUNTDOWN_R3(c, middle);
        SCORE_SUM(c);
        goto verdict;
    case 492:
        GCALL(c, game::F_06064C34, 0x06099984u);
        if (r[0] != 0) goto middle;
        wr32(r[14] + PARAM, r[12]);
        wr8(r[14] + CMD, 13);
        GCALL_ARGS(c, k0::F_06008714, 0x06099998u, 14u, 15u);
        for (uint32_t s = 5; s >= 1; --s) wr8(r[14] + CMD + s, 14);
        wr32(r[14] + TIMER, 64);
        wr8(r[14] + STEP, 8);
        goto middle;
    case 550:
        if ((int32_t)rd32(r[15] + 4) >= 0) goto middle;
        COUNTDOWN_R3(c, middle);
        r[2] = rd32(r[10] + 4 * 8);
        if (r[2] != 0) {
            r[2] = rd32(r[2] + act::X);
            for (uint32_t s = 5; s >= 1; --s) wr32(r[14] + PARAM + 4 * s, r[2]);
        }
        for (uint32_t s = 5; s >= 1; --s) wr8(r[14] + CMD + s, 2);
        SCORE_SUM(c);
        GMESSAGE(c, c->t ? 4u : 6u, 0x06099A38u);
        wr32(r[14] + TIMER, 64);
        wr8(r[14] + STEP, 9);
        goto middle;
    case 698:
        GCALL(c, game::F_06064C34, 0x06099A52u);
        if (r[0] != 0) goto middle;
        COUNTDOWN_R3(c, middle);
        wr16(r[11] + REG_110, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x06099A6Au, 110u, 110u, 130u);
        GCALL_ARGS(c, game::F_06063796, 0x06099A76u, 0u, 60u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        GCALL_ARGS(c, game::F_060635E0, 0x06099A82u, 0u, k0::COLOUR_OFFSET_BASE, k0::COLOUR_OFFSET_BASE);
        GCALL_ARGS(c, game::F_06062452, 0x06099A8Cu, 0x00030000u);
        wr8(r[14] + STEP, 10);
        goto middle;
    case 770:
        if (!RAMP_DONE()) goto middle;
        GCALL_ARGS(c, game::F_06063760, 0x06099AB2u, 255u, 255u, 230u);
        GCALL_ARGS(c, game::F_06063796, 0x06099ABEu, 0u, 15u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        wr8(r[14] + STEP, 11);
        goto middle;
    case 854: c->t = RAMP_DONE(); goto paint;
    default: GJUMP(c, st242::CLOSING_BASE + (uint32_t)(int32_t)(int16_t)r[0]);
    }
fade_top:
    wr16(r[11] + r[0], r[3] | 31);
    wr32(r[14] + TIMER, 48);
    wr8(r[14] + STEP, 3);
    goto middle;
verdict:
    GMESSAGE(c, c->t ? 3u : 5u, 0x06099976u);
    wr8(r[14] + STEP, 7);
    goto middle;
paint:
    if (!c->t) goto middle;
    wr8(r[14] + CMD + 2, 12);
    wr8(r[14] + CMD + 1, 12);
    for (uint32_t i = 0; i < 2048; ++i) wr16(k0::COLOURS + 2 * i, 0x5210);
    if (rd8(k0::DIFFICULTY) != 0) {
        wr8(MARK_52, r[13]);
        wr8(MARK_53, r[13]);
    }
    r[0] = 12;
    r[1] = k0::STORY_END;
    r[2] = MARK_65;
    r[3] = 0xFFFFFFFEu;
last_stores:
    wr8(r[2], r[13]);
    wr8(r[1], r[3]);
    wr8(r[14] + STEP, r[0]);

    // The middle scene: the commands of slot 0, the party and the opponent (its result kept), then the
    // step: the fade, the opponent's commands, message 7 and track 13.
middle:
    if (rd8(r[8]) != 2) goto opening;
    SCENE_SLOT(c, 0, 0, 0x06099B6Au);
    SCENE_PARTY(c, 0x06099B74u);
    SCENE_SLOT(c, 7, 255, 0x06099BACu);
    wr32(r[15], r[0]);
    r[0] = rd8(r[14] + STEP);
    if (r[0] == 0) {
        r[2] = rd32(r[14] + TIMER);
        if ((int32_t)r[2] > 0) {
            r[4] = shar(r[2], 4);
            r[5] = r[4];
            GCALL(c, k0::F_060086D4, 0x06099BC8u);
            COUNTDOWN_R3(c, opening);
            GCALL(c, k0::F_060089BA, 0x06099BD6u);
        }
        GCALL(c, game::F_060624B0, 0x06099BDCu);
        if (r[0] != 0) goto opening;
        r[2] = rd32(r[10] + 4 * 7);
        if (r[2] == 0 || rd8(r[2] + act::ACTION) != 16) goto opening;
        wr8(r[14] + CMD + 7, 7);
        wr8(r[14] + CMD + 2, 7);
        wr8(r[14] + CMD + 1, 7);
        wr8(r[14] + CMD + 0, 7);
        wr32(r[14] + HALF, r[12]);
        wr32(r[14] + TIMER, 48);
        wr8(r[14] + STEP, 1);
        goto opening;
    }
    if (r[0] == 1) {
        GCALL(c, game::F_060624B0, 0x06099C0Eu);
        if (r[0] != 0 || rd32(r[15]) != 1) goto opening;
        COUNTDOWN_R3(c, opening);
        wr8(r[14] + CMD + 7, 4);
        GMESSAGE(c, 7u, 0x06099C2Cu);
        wr8(r[14] + STEP, 2);
        goto opening;
    }
    if (r[0] == 2) {
        GCALL(c, game::F_06064C34, 0x06099C3Au);
        if (r[0] != 0 || rd32(r[15]) != 1) goto opening;
        wr32(r[14] + PARAM + 4 * 7, r[12]);
        wr8(r[14] + CMD + 7, 9);
        wr8(r[14] + STEP, 3);
        goto opening;
    }
    if (r[0] == 3) {
        if (rd32(r[15]) != 1 || !RAMP_DONE()) goto opening;
        GCALL_ARGS(c, k0::F_06008714, 0x06099C6Cu, 13u, 15u);
        wr8(r[14] + CMD + 7, 3);
        r[2] = rd32(DISPLAY_TASK_7);
        wr16(r[2] + 128, rd16(r[2] + 128) & 0xFFFCu);
        wr32(r[14] + TIMER, 48);
        wr8(r[14] + STEP, 4);
        goto opening;
    }
    if (r[0] == 4) {
        r[2] = rd32(r[10] + 4 * 7);
        if (r[2] == 0 || rd8(r[2] + act::ACTION) != 16) goto opening;
        COUNTDOWN_R3(c, opening);
        r[4] = r[14];
        GCALL(c, game::F_060625CC, 0x06099CA6u);
        wr8(r[8], r[12]);
        wr8(r[14] + STEP, 5);
    }

    // The opening: the commands of slot 0, the party and the opponent, then the step: the opponent
    // spawned, the party walked in, the opponent's bursts, message 1, the fade and track 21.
opening:
    if (rd8(r[8]) != 1) goto done;
    SCENE_SLOT(c, 0, 0, 0x06099CC0u);
    SCENE_PARTY(c, 0x06099CCAu);
    SCENE_SLOT(c, 7, 255, 0x06099D02u);
    r[0] = rd8(r[14] + STEP);
    switch (r[0]) {
    case 0:
        if (!RAMP_DONE()) goto done;
        COUNTDOWN_R3(c, done);
        wr8(SPAWN_FLAGS, r[12]);
        wr8(SPAWN_LEVEL, 80);
        wr16(SPAWN_TASK, 43);
        GCALL_ARGS(c, game::F_060620F6, 0x06099D4Au, 52u, 7u, 0x030C0000u, 0u);
        wr8(r[14] + CMD + 7, 6);
        wr8(r[14] + CMD + 2, 6);
        wr8(r[14] + CMD + 1, 6);
        wr8(r[14] + CMD + 0, 6);
        wr16(r[11] + REG_0EC, rd16(r[11] + REG_0EC) & 0xFEFFu);
        wr16(r[11] + REG_100, (rd16(r[11] + REG_100) & 0xFF00u) | 31);
        wr8(r[14] + STEP, 1);
        goto done;
    case 1:
        r[2] = rd32(r[10]);
        if (r[2] == 0) goto done;
        r[3] = rd32(r[14] + CENTRE) - rd32(r[2] + act::X);
        if ((int32_t)r[3] > 0x01400000) goto done;
        wr32(r[14] + HALF, r[3]);
        if ((int32_t)r[3] > 0x00800000) goto done;
        wr32(r[14] + HALF, r[12]);
        wr8(r[14] + CMD + 2, 5);
        wr8(r[14] + CMD + 1, 5);
        wr8(r[14] + CMD + 0, 5);
        wr32(r[14] + PARAM + 4 * 7, 256);
        wr32(r[14] + TIMER, 64);
        wr8(r[14] + STEP, 2);
        goto done;
    case 2:
        wr8(r[14] + CMD + 7, 10);
        COUNTDOWN_R3(c, done);
        wr8(r[14] + CMD + 2, 3);
        wr8(r[14] + CMD + 1, 3);
        wr32(r[14] + TIMER, 256);
        wr32(r[14] + PARAM + 4 * 7, 256);
        wr8(r[14] + STEP, 3);
        goto done;
    case 3: FADE_REG_100(c); goto open_count;
    case 4:
        COUNTDOWN_R3(c, done);
        wr16(r[11] + REG_0EC, rd16(r[11] + REG_0EC) | 0x0100u);
        GMESSAGE(c, 1u, 0x06099E12u);
        wr32(r[14] + TIMER, 112);
        wr8(r[14] + STEP, 5);
        goto done;
    case 5:
        GCALL(c, game::F_06064C34, 0x06099E20u);
        if (r[0] != 0) goto done;
        r[4] = shar(rd32(r[14] + TIMER), 4);
        r[5] = r[4];
        GCALL(c, k0::F_060086D4, 0x06099E2Eu);
        COUNTDOWN_R3(c, done);
        GCALL(c, k0::F_060089BA, 0x06099E3Cu);
        wr8(r[14] + CMD + 7, 3);
        wr32(r[14] + TIMER, 16);
        wr8(r[14] + STEP, 6);
        goto done;
    case 6:
        r[2] = rd32(r[10] + 4 * 7);
        if (r[2] == 0 || rd8(r[2] + act::ACTION) != 16) goto done;
        COUNTDOWN_R3(c, done);
        wr8(r[8], r[12]);
        r[4] = r[14];
        GCALL(c, game::F_060625CC, 0x06099E66u);
        r[4] = rd32(r[10] + 4 * 7);
        wr8(r[4] + act::CAMERA_MARK, r[13]);
        wr8(r[4] + act::LIMITS, r[12]);
        GCALL(c, game::F_06061B94, 0x06099E76u);
        wr16(r[0] + 128, rd16(r[0] + 128) & 0xFFFDu);
        wr32(r[9] + cam::LIMIT_L, rd32(r[9] + cam::X) - 0x01400000u);
        wr32(r[9] + cam::LIMIT_R, rd32(r[9] + cam::X) + 0x01400000u);
        GCALL_ARGS(c, k0::F_06008714, 0x06099E96u, 21u, 15u);
        wr8(r[14] + STEP, 7);
        goto done;
    default: goto done;
    }
open_count:
    COUNTDOWN_R3(c, done);
    wr8(r[14] + CMD + 7, 11);
    wr32(r[14] + TIMER, 128);
    wr8(r[14] + STEP, 4);

done:
    r[15] += 12;
    pop_saves(c, st242::SAVES_06099480);
    RTS(c);
}

#undef SCENE_SLOT
#undef SCENE_PARTY
#undef COUNTDOWN_R3
#undef FADE_REG_100
#undef SCORE_SUM
#undef RAMP_DONE
