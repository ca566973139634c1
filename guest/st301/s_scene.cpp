// The per-frame stage routine: the set-up step (the opening scene on the first frame, the closing scene
// once the opponent in slot 7 is gone), the periodic screen effect of the battle, then the running
// scene's frame: the scene commands of its slots and one step of its flow. One guest routine with several
// entries: one body, entered at a label.
//
// Registers: R14 = the scene record, R13 = 0, R12 = 1, R8 = the actor table, R9 = the scene byte's
// address. One word of locals below the saves (the closing scene's slot-8 result).
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the scene record.
constexpr uint32_t SETUP_STEP = 10, SCENE_STEP = 11, CMD = 12, PERIOD = 44, COUNTER = 48, COUNTDOWN = 52,
                   CENTRE = 56, WINDOW = 76;
constexpr uint32_t SLOTS = game::FIXED_SLOTS;  // u32 x 5: the party members' slots
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;

uint32_t actor_in(const sh2_ctx *c, uint32_t slot) {
    return rd32(c->r[8] + 4 * slot);
}
void cmd(sh2_ctx *c, uint32_t s, uint32_t v) {
    wr8(c->r[14] + CMD + s, v);
}
void next_step(sh2_ctx *c, uint32_t s) {
    wr8(c->r[14] + SCENE_STEP, s);
}
// The countdown less one; true when it has come to 0.
bool count_down(sh2_ctx *c) {
    const uint32_t n = rd32(c->r[14] + COUNTDOWN) - 1;
    wr32(c->r[14] + COUNTDOWN, n);
    return n == 0;
}
// The spawn request's flags, the new actor's level and its sub-task selector.
void request(uint32_t level, uint32_t subtask) {
    wr8(game::SPAWN + 1, 0);
    wr8(game::SPAWN + 6, level);
    wr16(game::SPAWN + 8, subtask);
}
// The signed halfword +254 of the actor in a slot, 0 for an empty slot.
int32_t third_max(const sh2_ctx *c, uint32_t slot) {
    const uint32_t a = actor_in(c, slot);
    return a != 0 ? (int32_t)rds16(a + 254) : 0;
}

enum entry_point : uint32_t {
    E_START = 0x06099482u,
    E_HEAD = 0x0609948Eu,
    E_FIRST = 0x060994C4u,
    E_CLOSE = 0x060994FEu,
    E_EFFECT = 0x0609956Cu,
    E_SCENES = 0x06099594u,
    E_FADE = 0x06099670u,
    E_MESSAGES = 0x06099770u,
    E_OPENING = 0x060997F2u,
};

}  // namespace

// 06099482: R4 = the scene record (R14 already pushed): R14 = the record, the next saves, R12 = 1.
// 0609948E: the rest of the saves and the local, the routine's registers, then the set-up step.
// 060994C4: the first frame's set-up from the store of the effect period on (past the window's call).
// 060994FE: the closing scene's set-up from its reset (the routine in R3), then the effect.
// 0609956C: the effect past its depth draw (R0), then the scenes.
// 06099594: the scenes: the closing scene's frame, then the opening scene's.
// 06099670: the closing fade past the level call.
// 06099770: closing step 4, the closing messages.
// 060997F2: the opening scene past slot 0's command.
SH2_INNER(st301_scene, 0x06099482u, 0x0609948Eu, 0x060994C4u, 0x060994FEu, 0x0609956Cu, 0x06099594u,
          0x06099670u, 0x06099770u, 0x060997F2u)
void st301_scene(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_HEAD: goto head;
    case E_FIRST: goto first;
    case E_CLOSE: goto close;
    case E_EFFECT: goto effect_depth;
    case E_SCENES: goto scenes;
    case E_FADE: goto fade_level;
    case E_MESSAGES: goto messages;
    case E_OPENING: goto opening_rest;
    }
    c->r[14] = c->r[4];
    push(c, c->r[13]);
    push(c, c->r[12]);
    push(c, c->r[11]);
    c->r[12] = 1;
    push(c, c->r[10]);
head:
    push(c, c->r[9]);
    push(c, c->r[8]);
    push(c, c->pr);
    c->r[8] = k0::STORY_ACTORS;
    c->r[9] = k0::STORY_EVENT;
    c->r[15] -= 4;
    c->r[13] = 0;

    // The set-up step.
    c->r[0] = rds8(c->r[14] + SETUP_STEP);
    if (c->r[0] == 0) {
        // The opening scene at once, the camera forced to X 768 with no width.
        wr8(c->r[9], c->r[12]);
        GCALL_ARGS(c, game::F_060621BC, 0x060994A8u, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x060994AEu, c->r[14]);
        wr32(c->r[14] + CENTRE, 0x03000000u);
        wr32(c->r[14] + WINDOW, c->r[13]);
        c->r[4] = c->r[14];
        wr32(c->r[14] + PERIOD, 47);
        GCALL(c, game::F_060626F0, 0x060994C6u);
        goto first_rest;
    first:
        wr32(c->r[14] + PERIOD, 47);
    first_rest:
        wr32(c->r[14] + COUNTER, c->r[13]);
        wr8(c->r[14] + SETUP_STEP, c->r[12]);
    } else if (c->r[0] == 1) {
        // The closing scene once the battle runs and slot 7 is empty.
        GCALL(c, game::F_06062568, 0x060994E6u);
        if (c->r[0] != 0) goto effect;
        if (actor_in(c, 7) != 0) goto effect;
        wr8(c->r[9], 2);
        c->r[3] = game::F_060621BC;
    close:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x06099502u);
        GCALL_ARGS(c, game::F_0606261A, 0x06099508u, c->r[14]);
        wr32(c->r[14] + COUNTDOWN, 112);
        wr8(c->r[14] + SETUP_STEP, 4);
    }

    // The periodic effect while the actors run and the counter is on; its period shrinks to 7.
effect:
    if (rds8(k0::STORY_PAUSE) != 0) goto scenes;
    if (rd32(c->r[14] + COUNTER) == 0) goto scenes;
    c->r[1] = rd32(c->r[14] + COUNTER);
    c->r[0] = rd32(c->r[14] + PERIOD);
    GCALL(c, k0::F_0601B7A4, 0x06099528u);
    if (c->r[0] != 0) goto count;
    GCALL_ARGS(c, game::F_06063504, 0x06099532u, 0x01C00000u);
    wr32(game::SPAWN_REQUEST + 4, rd32(EDGE_L) + c->r[0]);
    wr32(game::SPAWN_REQUEST + 8, c->r[13]);
    GCALL_ARGS(c, game::F_06063504, 0x0609956Cu, 0x01200000u);
effect_depth:
    wr32(game::SPAWN_REQUEST + 12, c->r[0]);
    for (uint32_t o = 16; o <= 36; o += 4) wr32(game::SPAWN_REQUEST + o, c->r[13]);
    wr16(game::SPAWN_REQUEST + 42, 0x200);
    wr8(game::SPAWN_REQUEST + 52, 6);
    wr8(game::SPAWN_REQUEST + 54, c->r[12]);
    wr16(game::SPAWN_REQUEST + 50, 0x1850);
    GCALL_ARGS(c, game::F_06063504, 0x06099582u, c->r[13]);
    wr8(game::SPAWN_REQUEST + 55, c->r[13]);
    wr16(game::SPAWN_REQUEST + 46, c->r[13]);
    GCALL_ARGS(c, game::F_060780CA, 0x0609958Cu, game::SPAWN_REQUEST);
    if ((int32_t)rd32(c->r[14] + PERIOD) >= 8) wr32(c->r[14] + PERIOD, rd32(c->r[14] + PERIOD) - 1);
count:
    wr32(c->r[14] + COUNTER, rd32(c->r[14] + COUNTER) + 1);

scenes:
    if (rds8(c->r[9]) != 2) goto opening;

    // The closing scene: the commands of slot 0, the party and slot 8, then its step.
    GSLOT_STEP(c, st301::F_0609995C, 0u, (c)->r[14], 0u, 0x060995A2u);
    for (uint32_t m = 0; m < 5; ++m)
        GSLOT_STEP(c, st301::F_0609995C, rd32(SLOTS + 4 * m), (c)->r[14], m + 1, 0x060995AEu + 10 * m);
    GSLOT_STEP(c, st301::F_0609995C, 8u, (c)->r[14], 0xFFu, 0x060995E2u);
    wr32(c->r[15], c->r[0]);
    switch (rds8(c->r[14] + SCENE_STEP)) {
    case 0: goto close_0;
    case 1: goto close_1;
    case 2: goto close_2;
    case 3: goto close_3;
    case 4: goto messages;
    case 5: goto close_5;
    default: goto opening;
    }

    // Step 0: the fade of the battle music over the countdown, then track 14 once the party stands.
close_0:
    if ((int32_t)rd32(c->r[14] + COUNTDOWN) <= 0) goto close_0_done;
    c->r[4] = c->r[5] = shar(rd32(c->r[14] + COUNTDOWN), 4);
    GCALL(c, k0::F_060086D4, 0x06099670u);
fade_level:
    if (!count_down(c)) goto opening;
    GCALL(c, k0::F_060089BA, 0x06099682u);
close_0_done:
    GCALL(c, game::F_060624B0, 0x0609968Au);
    if (c->r[0] != 0) goto opening;
    GCALL_ARGS(c, k0::F_06008714, 0x06099696u, 14u, 15u);
    for (uint32_t s = 0; s <= 5; ++s) cmd(c, s, 8);
    wr32(c->r[14] + WINDOW, c->r[13]);
    wr32(c->r[14] + COUNTDOWN, 32);
    next_step(c, 1);
    goto opening;

    // Step 1: the missing members spawned beyond the right edge once the party has stood 32 frames.
close_1:
    GCALL(c, game::F_060624B0, 0x060996C2u);
    if (c->r[0] != 0) goto opening;
    if (!count_down(c)) goto opening;
    GCALL_ARGS(c, game::F_06062BC4, 0x060996D8u, rd32(EDGE_R) + 0x01000000u, 0x00C00000u);
    next_step(c, 2);
    goto opening;

    // Step 2: kind 12 in slot 8 beyond the right edge; commands 11 and 5.
close_2:
    GCALL(c, game::F_060624B0, 0x060996E8u);
    if (c->r[0] != 0) goto opening;
    request(1, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x0609970Au, 12u, 8u, rd32(EDGE_R) + 0x00800000u, 0u);
    cmd(c, 8, 11);
    for (uint32_t s = 1; s <= 5; ++s) cmd(c, s, 5);
    wr32(c->r[14] + COUNTDOWN, 64);
    next_step(c, 3);
    goto opening;

    // Step 3: 64 frames of slot 8 done, then commands 10 for slots 1 and 2.
close_3:
    if (rd32(c->r[15]) != 1) goto opening;
    if (!count_down(c)) goto opening;
    cmd(c, 1, 10);
    cmd(c, 2, 10);
    next_step(c, 4);
    goto opening;

    // Step 4: once the queue is empty, messages 14 and 15, or 16 and 17 when slots 1 and 2 sum below 0.
messages:
    GCALL(c, game::F_06064C34, 0x06099774u);
    if ((c->r[0] & 0xFFFFu) != 0) goto opening;
    if (third_max(c, 1) + third_max(c, 2) >= 0) {
        GCALL_ARGS(c, game::F_06064B84, 0x060997A2u, 14u);
        GCALL_ARGS(c, game::F_06064B84, 0x060997A8u, 15u);
    } else {
        GCALL_ARGS(c, game::F_06064B84, 0x060997B2u, 16u);
        GCALL_ARGS(c, game::F_06064B84, 0x060997B8u, 17u);
    }
    next_step(c, 5);
    goto opening;

    // Step 5: once the queue is empty, the stage's exit.
close_5:
    GCALL(c, game::F_06064C34, 0x060997C2u);
    if ((c->r[0] & 0xFFFFu) != 0) goto opening;
    if (rds8(k0::DIFFICULTY) != 0) wr8(k0::CLOSING_MARK_0601D80A, c->r[12]);
    wr8(k0::STORY_END, 0xFF);
    next_step(c, 6);

    // The opening scene: the commands of slot 0, the party and slot 7, then its step.
opening:
    if (rds8(c->r[9]) != 1) goto done;
    GSLOT_STEP(c, st301::F_0609995C, 0u, (c)->r[14], 0u, 0x060997F2u);
opening_rest:
    for (uint32_t m = 0; m < 5; ++m)
        GSLOT_STEP(c, st301::F_0609995C, rd32(SLOTS + 4 * m), (c)->r[14], m + 1, 0x060997FEu + 10 * m);
    GSLOT_STEP(c, st301::F_0609995C, 7u, (c)->r[14], 0xFFu, 0x06099832u);
    switch (rds8(c->r[14] + SCENE_STEP)) {
    case 0: goto open_0;
    case 1: goto open_1;
    case 2: goto open_2;
    case 3: goto open_3;
    case 4: goto open_4;
    default: goto done;
    }

    // Step 0: the opponent, kind 56 at level 80 with sub-task 34, in slot 7 at X 768; commands 6.
open_0:
    request(80, 34);
    GCALL_ARGS(c, game::F_060620F6, 0x06099866u, 56u, 7u, 0x03000000u, 0u);
    for (uint32_t s : {7u, 2u, 1u, 0u}) cmd(c, s, 6);
    next_step(c, 1);
    goto done;

    // Step 1: once the screen ramp has ended, commands 7 and a 64-frame wait.
open_1:
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto done;
    for (uint32_t s : {2u, 1u, 0u}) cmd(c, s, 7);
    wr32(c->r[14] + COUNTDOWN, 64);
    next_step(c, 2);
    goto done;

    // Step 2: the dialogue once the party has stood 64 frames.
open_2:
    GCALL(c, game::F_060624B0, 0x060998A2u);
    if (c->r[0] != 0) goto done;
    if (!count_down(c)) goto done;
    cmd(c, 1, 9);
    cmd(c, 2, 9);
    next_step(c, 3);
    goto done;

    // Step 3: once the queue is empty, commands 4 and a 32-frame wait.
open_3:
    GCALL(c, game::F_06064C34, 0x060998C2u);
    if ((c->r[0] & 0xFFFFu) != 0) goto done;
    for (uint32_t s : {7u, 2u, 1u, 0u}) cmd(c, s, 4);
    wr32(c->r[14] + COUNTDOWN, 32);
    next_step(c, 4);
    goto done;

    // Step 4: after 32 frames the battle: the opponent's companion task, the camera fenced at 512 either
    // side, the periodic effect on.
open_4:
    if (!count_down(c)) goto done;
    wr8(c->r[9], c->r[13]);
    GCALL_ARGS(c, game::F_060625CC, 0x060998F2u, c->r[14]);
    GCALL_ARGS(c, game::F_06061B94, 0x060998FAu, actor_in(c, 7));
    wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFCu);
    c->r[4] = actor_in(c, 7);
    wr8(c->r[4] + 260, c->r[12]);
    wr8(c->r[4] + 279, c->r[13]);
    wr32(game::CAMERA + cam::LIMIT_L, rd32(game::CAMERA + cam::X) - 0x02000000u);
    wr32(game::CAMERA + cam::LIMIT_R, rd32(game::CAMERA + cam::X) + 0x02000000u);
    wr32(c->r[14] + COUNTER, c->r[12]);
    next_step(c, 5);

done:
    c->r[15] += 4;
    pop_saves(c, st301::SAVES_06099480);
    RTS(c);
}
