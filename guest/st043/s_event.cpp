// The stage event hook, run by GAME.BIN's event task once a frame with R4 = its record: the fourteen
// animated colours, the scene's phases (the start, the boss fight down to an eighth of the boss's
// strength, the second half with the kept or revived first party member, the red shift and the enemies
// dropping in), the effect spawner, then the running event's scripted commands and one step of its
// script: event 3 (the closing), event 2 (the boss at an eighth) and event 1 (the opening).
//
// Frame: R14 to R8 and PR pushed, 24 bytes of locals below them (+0 the revived member, the drop loop's
// slot or a script step's result; +4 the dropped enemy or slot 8's result; +8 the red shift's record).
// Registers from the head on: R14 = the event record, R13 = 0, R12 = the spawn request, R11 = the
// camera, R10 = 1, R9 = the party slot variables, R8 = the base colour table.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event record.
constexpr uint32_t PHASE = 10, STEP = 11, CMD = 12, DROPS = 24, INTERVAL = 44, SPAWNER = 48, COUNT = 52,
                   TARGET = 56, TARGET_SPEED = 60, CENTRE = 68, WIDTH_TARGET = 76, ARG = 80;
constexpr uint32_t CAM = game::CAMERA;
constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the effect objects' description
constexpr uint32_t BOSS = k0::STORY_ACTORS + 4 * 7;

#define EXEC(c, slot, sel, ret) GCALL_ARGS(c, st043::F_0609A1DC, ret, slot, (c)->r[14], sel)
#define NEW_EVENT(c, n, ret1, ret2)                                                                          \
    do {                                                                                                     \
        wr8(k0::STORY_EVENT, n);                                                                             \
        GCALL_ARGS(c, game::F_060621BC, ret1, (c)->r[14]);                                                   \
        GCALL_ARGS(c, game::F_0606261A, ret2, (c)->r[14]);                                                   \
    } while (0)

uint32_t party(uint32_t k) {
    return rd32(game::FIXED_SLOTS + 4 * (k - 1));
}
uint32_t actor_in(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}
void cmd(sh2_ctx *c, uint32_t slot, uint32_t n) {
    wr8(c->r[14] + CMD + slot, n);
}
void arg(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(c->r[14] + ARG + 4 * slot, v);
}
void step(sh2_ctx *c, uint32_t n) {
    wr8(c->r[14] + STEP, n);
}
uint32_t count(sh2_ctx *c) {
    return rd32(c->r[14] + COUNT);
}
void set_count(sh2_ctx *c, uint32_t v) {
    wr32(c->r[14] + COUNT, v);
}
bool arrived(sh2_ctx *c) {
    return rd32(c->r[14] + TARGET) == rd32(c->r[14] + CENTRE);
}
// The spawn request's fields the scripts set before their spawns.
void request(sh2_ctx *c, uint32_t b6, uint32_t h8) {
    wr8(c->r[12] + 1, 0);
    wr8(c->r[12] + 6, b6);
    wr16(c->r[12] + 8, h8);
}
// A scene ending: the mark above the lowest difficulty, then the exit code.
void stage_over() {
    if (rd8(k0::DIFFICULTY) != 0) wr8(k0::SCENE_MARK, 1);
    wr8(k0::STORY_END, 0xFF);
}
// Colours [from, from + n) of the current table copied into the base table.
void copy_colours(uint32_t from, uint32_t n) {
    for (uint32_t k = from; k < from + n; k += 2) wr32(k0::COLOURS_BASE + 2 * k, rd32(k0::COLOURS + 2 * k));
}
// The red shift's record at R15 + 8 for n colours from colour `from`.
void shift_record(sh2_ctx *c, uint32_t h, uint32_t from, uint32_t n) {
    const uint32_t r = c->r[15] + 8;
    wr16(r + 0, h);
    wr16(r + 2, 0);
    wr16(r + 4, 0);
    wr16(r + 6, n);
    wr32(r + 8, k0::COLOURS_THIRD + 2 * from);
    wr32(r + 12, k0::COLOURS + 2 * from);
    c->r[4] = r;
}

enum hook_entry : uint32_t {
    H_START = 0x060994F0u,
    H_CYCLE = 0x060994FEu,
    H_BLINKS = 0x0609956Cu,
    H_PHASES = 0x06099594u,
    H_STRENGTH = 0x06099670u,
    H_REVIVED = 0x06099770u,
    H_SHIFTED = 0x06099866u,
    H_EFFECT_X = 0x0609996Cu,
    H_EVENT2_4 = 0x06099B48u,
};

}  // namespace

// 060994F0: the hook, R4 = the event record: pushes R14 to R10, R14 = the record, R5 = 627; on at
// 060994FE.
// 060994FE: pushes R9, R8, PR and the locals, the colour cycle and the blinks up to colour 625.
// 0609956C: colour 625 = R5, colour 626, the registers of the rest, then the phases.
// 06099594: the phases, the effect spawner and the running event.
// 06099670: the boss fight's strength test (after the shake of frame 900).
// 06099770: the revived first party member's motion mode and what follows (R15 + 0 the member).
// 06099866: the red shift's second block copied from its start, and what follows.
// 0609996C: the effect spawner's object with R0 = its random X.
// 06099B48: event 2's command of the fourth party member (R4 = its slot, R6 = 4), then the rest.
SH2_INNER(st043_hook, 0x060994F0u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x06099770u,
          0x06099866u, 0x0609996Cu, 0x06099B48u)
void st043_hook(sh2_ctx *c, uint32_t e) {
    int16_t d = 0;
    uint32_t t = 0;
    switch (e) {
    case H_START: break;
    case H_CYCLE: goto cycle;
    case H_BLINKS: goto blink_625;
    case H_PHASES: goto phases;
    case H_STRENGTH: goto strength;
    case H_REVIVED: goto revived;
    case H_SHIFTED: goto shifted;
    case H_EFFECT_X: goto effect_x;
    case H_EVENT2_4: goto event2_c4;
    }
    for (int r : {14, 13, 12, 11, 10}) push(c, c->r[r]);
    c->r[14] = c->r[4];
    c->r[5] = 627;
cycle:
    push_saves(c, st043::SAVES_060994F0, 5);
    c->r[15] -= 24;
    c->r[12] = k0::STORY_FRAMES;

    // The eleven cycling colours, one table step every 4 frames.
    t = rd32(c->r[12]);
    if ((int32_t)t < 0) t += 3;
    c->r[1] = shar(t, 2);
    c->r[0] = 11;
    GCALL(c, k0::F_0601B7A4, 0x0609951Cu);
    GCALL_ARGS(c, game::F_06063B00, 0x06099528u, st043::CYCLE_COLOURS + 2 * c->r[0], 627u, 10u);

    // Colour 624 blinks every 8 frames, 625 every 5, 626 every 13.
    c->r[4] = st043::BLINK_A;
    c->r[10] = 1;
    c->r[13] = 0;
    t = rd32(c->r[12]);
    if ((int32_t)t < 0) t += 7;
    c->r[5] = (shar(t, 3) & 1) ? rds16(c->r[4]) : c->r[13];
    c->r[6] = 1248;
    c->r[8] = k0::COLOURS_BASE;
    wr16(c->r[8] + c->r[6], c->r[5]);
    wr16(k0::COLOURS + c->r[6], c->r[5]);
    c->r[1] = rd32(c->r[12]);
    c->r[0] = 5;
    GCALL(c, k0::F_0601B6A0, 0x0609955Au);
    c->r[5] = (c->r[0] & c->r[10]) ? rds16(st043::BLINK_B) : c->r[13];
blink_625:
    wr16(k0::COLOURS_BASE + 1250, c->r[5]);
    wr16(k0::COLOURS + 1250, c->r[5]);
    c->r[1] = rd32(k0::STORY_FRAMES);
    c->r[0] = 13;
    GCALL(c, k0::F_0601B6A0, 0x06099578u);
    c->r[5] = (c->r[0] & 1) ? rds16(st043::BLINK_B) : 0;
    wr16(k0::COLOURS_BASE + 1252, c->r[5]);
    wr16(k0::COLOURS + 1252, c->r[5]);
    c->r[4] = c->r[0] = 1252;
    c->r[3] = k0::F_0601B6A0;
    c->r[13] = 0;
    c->r[10] = 1;
    c->r[8] = k0::COLOURS_BASE;
    c->r[9] = game::FIXED_SLOTS;
    c->r[11] = CAM;
    c->r[12] = game::SPAWN;

    // The scene's phases.
phases:
    switch (rd8(c->r[14] + PHASE)) {
    case 0: goto phase_0;
    case 1: goto phase_1;
    case 2: goto phase_2;
    default: goto spawner;
    }

    // The start: event 1, the event camera at 768.0 with no width, the base colours saved.
phase_0:
    wr32(k0::STORY_FLAGS, 0);
    wr8(k0::STORY_EVENT, 1);
    GCALL_ARGS(c, game::F_060621BC, 0x060995B4u, c->r[14]);
    GCALL_ARGS(c, game::F_0606261A, 0x060995BCu, c->r[14]);
    wr32(c->r[14] + TARGET, 0x03000000u);
    wr32(c->r[14] + WIDTH_TARGET, 0);
    GCALL_ARGS(c, game::F_060626F0, 0x060995CCu, c->r[14]);
    for (uint32_t k = 0; k < 2048; k += 2) wr32(k0::COLOURS_THIRD + 2 * k, rd32(k0::COLOURS_BASE + 2 * k));
    wr32(c->r[14] + INTERVAL, 47);
    wr32(c->r[14] + SPAWNER, 0);
    set_count(c, 4);
    wr8(c->r[14] + PHASE, 1);
    goto spawner;

    // The boss fight: the shake at frame 900, event 2 once the boss is down to an eighth.
phase_1:
    GCALL(c, game::F_06062568, 0x06099604u);
    if (c->r[0] != 0) goto spawner;
    set_count(c, count(c) + 1);
    if (count(c) == 900) GCALL_ARGS(c, game::F_0606F06C, 0x06099670u, game::SHAKE, 6u, 0xFFFFFFFFu);
strength:
    c->r[4] = rd32(BOSS);
    t = rds16(c->r[4] + act::POINTS_MAX);
    if ((int32_t)t < 0) t += 7;
    c->r[3] = shar(t, 3);
    if ((int32_t)rds16(c->r[4] + act::POINTS) > (int32_t)c->r[3]) goto spawner;
    wr16(c->r[4] + act::POINTS, c->r[3]);
    NEW_EVENT(c, 2, 0x06099696u, 0x0609969Eu);
    wr8(c->r[14] + PHASE, 2);
    goto spawner;

    // The second half: the first party member kept at full strength, or revived when its player is out.
phase_2:
    GCALL(c, game::F_06062568, 0x060996B0u);
    if (c->r[0] != 0) goto spawner;
    t = party(1);
    wr32(c->r[15], actor_in(t));
    if (rd32(k0::STORY_SUBTASKS + 4 * t) != 0) {
        c->r[4] = rd32(c->r[15]);
        wr16(c->r[4] + act::POINTS, rd16(c->r[4] + act::POINTS_MAX));
        goto counts;
    }
    if ((int32_t)rds8(k0::STORY_PARTY + t) >= 0) goto counts;
    c->r[4] = rd32(c->r[15]);
    wr16(c->r[4] + act::COLOUR, rd16(c->r[4] + act::BASE_COLOUR));
    wr16(c->r[4] + act::POINTS, rd16(c->r[4] + act::POINTS_MAX));
    wr16(c->r[4] + act::GAUGE, rd16(c->r[4] + act::GAUGE_MAX));
    wr16(c->r[4] + act::STUN, rd16(c->r[4] + act::STUN_MAX));
    wr8(c->r[4] + act::CAMERA_MARK, 0);
    wr8(c->r[4] + act::BOUNDS_OFF, 1);
    wr8(c->r[4] + act::BOX_MASK, 0xFF);
    wr8(c->r[4] + act::PAD, 0xFF);
    GCALL(c, game::F_0606C5F0, 0x0609975Au);
    c->r[4] = rd32(c->r[15]);
    wr8(c->r[4] + act::ACTION, 105);
revived:
    c->r[4] = rd32(c->r[15]);
    wr8(c->r[4] + act::MOTION, 9);
    c->r[5] = 2;
    GCALL(c, game::F_06061C5E, 0x0609976Cu);
    t = 4 * party(1);
    wr16(rd32(k0::STORY_PANEL_TABLE + t) + 2, 2);
    wr32(k0::STORY_PANEL_TABLE + t, 0);
counts:
    set_count(c, count(c) + 1);
    if ((int32_t)rd32(k0::STORY_FLAGS) >= 8) {
        NEW_EVENT(c, 3, 0x060997A0u, 0x060997A8u);
        wr8(c->r[14] + PHASE, 4);
        goto spawner;
    }
    // The red shift every 64 frames, up to step 48; colours 1024 to 1087 keep theirs.
    if ((count(c) & 63) == 0) {
        t = shar(sx16(count(c)), 6);
        if ((int32_t)t <= 48) {
            shift_record(c, t, 0, 1024);
            GCALL(c, k0::F_0600D692, 0x06099830u);
            copy_colours(0, 1024);
            shift_record(c, rd16(c->r[15] + 8), 1088, 960);
            GCALL(c, k0::F_0600D692, 0x06099850u);
        shifted:
            copy_colours(1088, 960);
        }
    }
    // Three enemies dropped: event 3 once slots 9 to 11 are empty; else a drop per empty slot while the
    // rolls say so.
    if ((int32_t)rds8(c->r[14] + DROPS) > 2) {
        GCALL_ARGS(c, game::F_0606352A, 0x060998A0u, 9u, 11u);
        if (c->r[0] != 0) goto spawner;
        NEW_EVENT(c, 3, 0x060998B0u, 0x060998B8u);
        wr8(c->r[14] + PHASE, 4);
        goto spawner;
    }
    wr32(c->r[15], 9);
drops:
    if (actor_in(rd32(c->r[15])) != 0) goto next_drop;
    GCALL_ARGS(c, game::F_06063504, 0x060998D4u, 64u);
    if (c->r[0] != 0) goto spawner;
    request(c, 10, 30);
    GSPAWN(c, 44u, rd32(c->r[15]), 0u, 0x00600000u, 0x060998F0u);
    wr32(c->r[15] + 4, c->r[0]);
    wr8(c->r[0] + act::BOX_MASK, 0xFF);
    GCALL_ARGS(c, game::F_06061B94, 0x06099900u, c->r[0]);
    c->r[4] = rd32(c->r[15] + 4);
    wr32(c->r[4] + act::X, rd32(c->r[11] + cam::EDGE_R) + 0x00800000u);
    wr32(c->r[4] + act::HEIGHT, 0xFE000000u);
    wr8(c->r[14] + DROPS, rd8(c->r[14] + DROPS) + 1);
next_drop:
    wr32(c->r[15], rd32(c->r[15]) + 1);
    if ((int32_t)rd32(c->r[15]) <= 11) goto drops;

    // The effect spawner: an object at a random place every INTERVAL frames, the interval shrinking to 7.
spawner:
    if (rds8(k0::STORY_PAUSE) != 0 || rd32(c->r[14] + SPAWNER) == 0) goto events;
    c->r[1] = rd32(c->r[14] + SPAWNER);
    c->r[0] = rd32(c->r[14] + INTERVAL);
    GCALL(c, k0::F_0601B7A4, 0x06099958u);
    if (c->r[0] != 0) goto spawner_count;
    GCALL_ARGS(c, game::F_06063504, 0x0609996Cu, 0x01C00000u);
effect_x:
    wr32(DESC + 4, rd32(CAM + cam::EDGE_L) + c->r[0]);
    wr32(DESC + 8, 0);
    GCALL_ARGS(c, game::F_06063504, 0x0609997Eu, 0x01200000u);
    wr32(DESC + 12, c->r[0]);
    for (uint32_t o : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(DESC + o, 0);
    wr16(DESC + 42, 0x0200);
    wr8(DESC + 52, 6);
    wr8(DESC + 54, 1);
    wr16(DESC + 50, 0x1850);
    wr8(DESC + 55, 0);
    wr16(DESC + 46, 0);
    GCALL_ARGS(c, game::F_060780CA, 0x060999B6u, DESC);
    if ((int32_t)rd32(c->r[14] + INTERVAL) >= 8) wr32(c->r[14] + INTERVAL, rd32(c->r[14] + INTERVAL) - 1);
spawner_count:
    wr32(c->r[14] + SPAWNER, rd32(c->r[14] + SPAWNER) + 1);

    // Event 3, the closing: the camera on to the right, the party's last commands, the exit code.
events:
    if (rd8(k0::STORY_EVENT) != 3) goto event_2;
    EXEC(c, 0u, 0u, 0x060999DAu);
    EXEC(c, party(1), 1u, 0x060999E4u);
    EXEC(c, party(2), 2u, 0x060999EEu);
    EXEC(c, party(3), 3u, 0x060999F8u);
    EXEC(c, party(4), 4u, 0x06099A02u);
    EXEC(c, party(5), 5u, 0x06099A0Cu);
    c->r[8] = game::F_06064C34;
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x06099A1Au);
        if (c->r[0] != 0) break;
        wr32(CAM + cam::LIMIT_R, 0x70000000u);
        for (uint32_t s : {3u, 2u, 1u, 0u}) cmd(c, s, 21);
        wr32(c->r[14] + TARGET, rd32(c->r[14] + TARGET) + 0x01800000u);
        step(c, 1);
        break;
    case 1:
        GCALL(c, game::F_060624B0, 0x06099A4Au);
        if (c->r[0] != 0 || !arrived(c)) break;
        for (uint32_t s : {2u, 1u}) cmd(c, s, 22);
        step(c, 2);
        break;
    case 2:
        GCALL(c, c->r[8], 0x06099A6Au);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        for (uint32_t s : {3u, 2u, 1u, 0u}) cmd(c, s, 18);
        set_count(c, 32);
        step(c, 3);
        break;
    case 3:
        set_count(c, count(c) - 1);
        if (count(c) != 0) break;
        stage_over();
        step(c, 4);
        break;
    default: break;
    }

    // Event 2, the boss at an eighth.
event_2:
    if (rd8(k0::STORY_EVENT) != 2) goto event_1;
    EXEC(c, 0u, 0u, 0x06099B28u);
    EXEC(c, party(1), 1u, 0x06099B30u);
    EXEC(c, party(2), 2u, 0x06099B38u);
    EXEC(c, party(3), 3u, 0x06099B40u);
    c->r[4] = party(4);
    c->r[6] = 4;
event2_c4:
    c->r[5] = c->r[14];
    GCALL(c, st043::F_0609A1DC, 0x06099B4Cu);
    EXEC(c, party(5), 5u, 0x06099B54u);
    EXEC(c, 7u, 255u, 0x06099B5Cu);
    wr32(c->r[15], c->r[0]);
    EXEC(c, 8u, 255u, 0x06099B66u);
    wr32(c->r[15] + 4, c->r[0]);
    EXEC(c, 9u, 255u, 0x06099B70u);
    EXEC(c, 10u, 255u, 0x06099B78u);
    EXEC(c, 11u, 255u, 0x06099B80u);
    c->r[0] = rd8(c->r[14] + STEP);
    if (c->r[0] >= 11) goto event_1;
    d = (int16_t)rds16(st043::EVENT2_STEPS + 2 * c->r[0]);
    switch (d) {
    case 58: goto e2_step0;
    case 122: goto e2_step1;
    case 162: goto e2_step2;
    case 234: goto e2_step3;
    case 376: goto e2_step4;
    case 412: goto e2_step5;
    case 502: goto e2_step6;
    case 608: goto e2_step7;
    case 708: goto e2_step8;
    case 754: goto e2_step9;
    case 824: goto e2_step10;
    default: GJUMP(c, st043::EVENT2_BASE + (uint32_t)(int32_t)d);
    }

    // The camera limits opened, kind 8 into slot 8 facing left, the boss's command 12.
e2_step0:
    GCALL(c, game::F_060624B0, 0x06099BDAu);
    if (c->r[0] != 0) goto event_1;
    wr32(CAM + cam::LIMIT_L, 0);
    wr32(CAM + cam::LIMIT_R, 0x70000000u);
    wr8(c->r[12] + 1, 0);
    wr16(c->r[12] + 8, 0);
    GSPAWN(c, 8u, 8u, rd32(CAM + cam::X) + 0x01800000u, 0u, 0x06099C06u);
    wr8(c->r[0] + act::FACING, 1);
    cmd(c, 7, 12);
    step(c, 1);
    goto event_1;

    // The boss's command done: command 16 to the party, the music's fade from 112.
e2_step1:
    if (rd32(c->r[15]) != 1) goto event_1;
    for (uint32_t s : {2u, 1u, party(1), 0u}) cmd(c, s, 16);
    wr32(c->r[14] + WIDTH_TARGET, 0);
    set_count(c, 112);
    step(c, 2);
    goto event_1;

    // The fade, then the pause of the music and message 5 once the party is idle.
e2_step2:
    t = count(c);
    if ((int32_t)t > 0) {
        GCALL_ARGS(c, k0::F_060086D4, 0x06099C56u, shar(t, 4), shar(t, 4));
        set_count(c, count(c) - 1);
        if (count(c) != 0) goto event_1;
        GCALL(c, k0::F_060089BA, 0x06099C66u);
    }
    GCALL(c, game::F_060624B0, 0x06099C6Eu);
    if (c->r[0] != 0) goto event_1;
    GCALL_ARGS(c, game::F_06064BD6, 0x06099C7Cu, 5u, 28u);
    step(c, 3);
    goto event_1;

    // The branch: the fight goes on (character 1 brought in when missing) or the other ending.
e2_step3:
    GCALL(c, game::F_06064C3E, 0x06099C8Au);
    if ((c->r[0] & 0xFFFFu) != 0) goto event_1;
    if (rds8(k0::STORY_NEXT) == 27) {
        if (actor_in(party(1)) == 0) {
            request(c, 30, 2);
            GSPAWN(c, 1u, party(1), rd32(CAM + cam::EDGE_L) + 0xFE800000u, 0x00600000u, 0x06099CE0u);
        }
        step(c, 4);
    } else {
        for (uint32_t s : {2u, 1u}) cmd(c, s, 23);
        step(c, 9);
    }
    goto event_1;

    // New music, command 20 to slots 1 and 2.
e2_step4:
    GCALL(c, game::F_060624B0, 0x06099D18u);
    if (c->r[0] != 0) goto event_1;
    GCALL_ARGS(c, k0::F_06008714, 0x06099D26u, 3u, 15u);
    for (uint32_t s : {2u, 1u}) cmd(c, s, 20);
    step(c, 5);
    goto event_1;

    // Three enemies of kind 44, the camera target 256.0 back, slot 9 on ahead of it.
e2_step5:
    GCALL(c, game::F_06064C34, 0x06099D3Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto event_1;
    request(c, 10, 30);
    GSPAWN(c, 44u, 9u, 0u, 0x00600000u, 0x06099D56u);
    GSPAWN(c, 44u, 10u, 0u, 0u, 0x06099D60u);
    GSPAWN(c, 44u, 11u, 0u, 0x00C00000u, 0x06099D6Au);
    wr32(c->r[14] + TARGET, rd32(c->r[14] + TARGET) - 0x01000000u);
    arg(c, 9, rd32(c->r[14] + TARGET) + 0xFFE00000u);
    cmd(c, 9, 19);
    step(c, 6);
    goto event_1;

    // Slot 9's enemy landed and standing: the party to the target, the target 224.0 on, slots 10, 11.
e2_step6:
    c->r[4] = actor_in(9);
    if ((int32_t)rd32(c->r[4] + act::HEIGHT) < (int32_t)rd32(c->r[4] + act::FLOOR) ||
        rd8(c->r[4] + act::ACTION) != 16)
        goto event_1;
    for (uint32_t s : {2u, 1u, party(1), 0u}) arg(c, s, rd32(c->r[14] + TARGET));
    for (uint32_t s : {2u, 1u, party(1), 0u}) cmd(c, s, 5);
    wr32(c->r[14] + TARGET, rd32(c->r[14] + TARGET) + 0x00E00000u);
    for (uint32_t s : {11u, 10u}) {
        arg(c, s, rd32(c->r[14] + TARGET) + 0x00A00000u);
        cmd(c, s, 19);
    }
    step(c, 7);
    goto event_1;

    // The camera arrived: the party to the target again, command 18 to slots 7 and 8.
e2_step7:
    if (!arrived(c)) goto event_1;
    for (uint32_t s : {2u, 1u, party(1), 0u}) arg(c, s, rd32(c->r[14] + TARGET));
    for (uint32_t s : {2u, 1u, party(1), 0u}) cmd(c, s, 5);
    for (uint32_t s : {7u, 8u}) cmd(c, s, 18);
    step(c, 8);
    goto event_1;

    // Slots 7 and 8 empty: free play again, the camera limits from 512.0 to the right edge + 768.0.
e2_step8:
    if ((int32_t)rd32(c->r[15] + 4) >= 0 || (int32_t)rd32(c->r[15]) >= 0) goto event_1;
    wr8(k0::STORY_EVENT, 0);
    GCALL_ARGS(c, game::F_060625CC, 0x06099E76u, c->r[14]);
    wr32(CAM + cam::LIMIT_L, 0x02000000u);
    wr32(CAM + cam::LIMIT_R, rd32(CAM + cam::EDGE_R) + 0x03000000u);
    set_count(c, 0);
    step(c, 11);
    goto event_1;

    // The other ending: command 17 to the party, then the exit code after 96 frames.
e2_step9:
    GCALL(c, game::F_06064C34, 0x06099E92u);
    if ((c->r[0] & 0xFFFFu) != 0) goto event_1;
    arg(c, 0, 64);
    arg(c, 1, 16);
    arg(c, 2, 0);
    for (uint32_t s : {2u, 1u, 0u}) cmd(c, s, 17);
    set_count(c, 96);
    step(c, 10);
    goto event_1;
e2_step10:
    set_count(c, count(c) - 1);
    if (count(c) != 0) goto event_1;
    stage_over();
    step(c, 11);

    // Event 1, the opening.
event_1:
    if (rd8(k0::STORY_EVENT) != 1) goto end;
    EXEC(c, 0u, 0u, 0x06099F08u);
    EXEC(c, party(1), 1u, 0x06099F12u);
    EXEC(c, party(2), 2u, 0x06099F1Cu);
    EXEC(c, party(3), 3u, 0x06099F26u);
    EXEC(c, party(4), 4u, 0x06099F30u);
    EXEC(c, party(5), 5u, 0x06099F3Au);
    EXEC(c, 8u, 255u, 0x06099F42u);
    EXEC(c, 9u, 255u, 0x06099F4Au);
    EXEC(c, 10u, 255u, 0x06099F52u);
    EXEC(c, 11u, 255u, 0x06099F5Au);
    wr32(c->r[15], c->r[0]);
    c->r[9] = game::F_06064B84;
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        // Three actors of kind 15 beside the party, command 7 to them and the party.
        set_count(c, count(c) - 1);
        if (count(c) != 0) break;
        request(c, 1, 0);
        GSPAWN(c, 15u, 9u, 0u, 0u, 0x06099F80u);
        GSPAWN(c, 15u, 10u, 0u, 0x00600000u, 0x06099F8Au);
        GSPAWN(c, 15u, 11u, 0u, 0x00C00000u, 0x06099F94u);
        for (uint32_t s : {11u, 10u, 9u, 2u, 1u, 0u}) cmd(c, s, 7);
        step(c, 1);
        break;
    case 1:
        // The display effect's ramp done: commands 8 and 9, message 1.
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) break;
        for (uint32_t s : {2u, 1u, 0u}) {
            arg(c, s, 160);
            cmd(c, s, 8);
        }
        for (uint32_t s : {11u, 10u, 9u}) cmd(c, s, 9);
        GMESSAGE(c, 1u, 0x06099FDAu);
        step(c, 2);
        break;
    case 2:
        // Slot 11 idle and no message queued: kind 8 into slot 8, the boss into slot 7, the camera pans.
        if (rd32(c->r[15]) != 1) break;
        GCALL(c, game::F_06064C34, 0x06099FEAu);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        request(c, 1, 0);
        GSPAWN(c, 8u, 8u, rd32(CAM + cam::X) + 0x02800000u, 0x00300000u, 0x0609A004u);
        wr8(c->r[0] + act::FACING, 1);
        wr8(c->r[12] + 6, 30);
        wr16(c->r[12] + 8, 34);
        GSPAWN(c, 9u, 7u, rd32(CAM + cam::X) + 0x02400000u, 0x00600000u, 0x0609A01Cu);
        wr8(c->r[0] + act::FACING, 1);
        wr32(c->r[14] + TARGET, rd32(CAM + cam::X) + 0x02000000u);
        wr32(c->r[14] + TARGET_SPEED, 0x00020000u);
        step(c, 3);
        break;
    case 3:
        // The camera within 256.0 of its target: command 10 to the three of kind 15.
        if ((int32_t)rd32(CAM + cam::X) < (int32_t)(rd32(c->r[14] + TARGET) + 0xFF000000u)) break;
        arg(c, 11, 24);
        arg(c, 10, 32);
        arg(c, 9, 20);
        for (uint32_t s : {11u, 10u, 9u}) cmd(c, s, 10);
        step(c, 4);
        break;
    case 4:
        // The camera arrived: messages 7, (8, 9, 10 when character 1 is a player's), 11.
        if (!arrived(c)) break;
        GMESSAGE(c, 7u, 0x0609A06Au);
        GCALL_ARGS(c, game::F_06062588, 0x0609A072u, 1u);
        if (c->r[0] != 0) {
            GMESSAGE(c, 8u, 0x0609A07Cu);
            GMESSAGE(c, 9u, 0x0609A084u);
            GMESSAGE(c, 10u, 0x0609A08Cu);
        }
        GMESSAGE(c, 11u, 0x0609A094u);
        step(c, 5);
        break;
    case 5:
        // No message queued: slot 8's command 11, the camera to the first player at 12.0.
        GCALL(c, game::F_06064C34, 0x0609A0A0u);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        t = actor_in(1);
        if (t == 0) t = actor_in(2);
        cmd(c, 8, 11);
        wr32(c->r[14] + TARGET, rd32(t + act::X));
        wr32(c->r[14] + TARGET_SPEED, 0x000C0000u);
        step(c, 6);
        break;
    case 6:
        // The camera arrived: free play, the camera limits, the boss's panel shown, the spawner on.
        if (!arrived(c)) break;
        wr8(k0::STORY_EVENT, 0);
        GCALL_ARGS(c, game::F_060625CC, 0x0609A0E0u, c->r[14]);
        wr32(CAM + cam::LIMIT_L, rd32(CAM + cam::EDGE_L) + 0xFF800000u);
        wr32(CAM + cam::LIMIT_R, rd32(CAM + cam::EDGE_R) + 0x04000000u);
        c->r[4] = rd32(BOSS);
        wr8(c->r[4] + act::LIMITS, 0);
        wr8(c->r[4] + act::CAMERA_MARK, 1);
        GCALL(c, game::F_06061B94, 0x0609A0FCu);
        wr16(c->r[0] + 128, rd16(c->r[0] + 128) & ~3u);
        step(c, 7);
        wr32(c->r[14] + SPAWNER, 1);
        set_count(c, 0);
        break;
    default: break;
    }

end:
    c->r[15] += 24;
    pop_saves(c, st043::SAVES_060994F0);
    RTS(c);
}

#undef EXEC
#undef NEW_EVENT
