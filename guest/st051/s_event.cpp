// The stage event routine 0609949C: GAME.BIN's event task calls it once per frame with R4 = its record.
// The event step (record byte +10) sets up the opening scene on the first call, waits in play until
// actor-table slots 8 to 12 are empty and then starts the closing scene, and after it sets the kernel's
// exit bytes once the camera has scrolled to X 4096.0. The kernel's event-mode byte holds the running
// scene (8 the opening, 1 the closing): each frame of a scene steps the actors' commands (06099938) and
// then one scene step (record byte +11).
//
// Registers for the whole routine: R14 the record, R13 0, R12 the actor table, R11 the event-mode byte,
// R10 2, R9 1, R8 the spawn request during the spawns. The routine pushes R8 to R14 and PR and has one
// exit.
//
// The opening's spawns and the actors of slots 0 and 7 are used only when they exist: a failed spawn
// leaves its set-up out, an empty slot 0 counts as off the mark at the exit, and a closing-scene step
// that needs the slot-7 actor waits for it.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event record.
constexpr uint32_t STEP = 10;         // s8 event step 0..3
constexpr uint32_t SCENE_STEP = 11;   // s8 step of the running scene
constexpr uint32_t COMMAND = 12;      // s8 x 24: command byte of each actor-table index
constexpr uint32_t TIMER = 52;        // s32 frame counter: scene timers, fades, the message timeout
constexpr uint32_t TARGET = 56;       // s32 16.16 target centre X of the event camera
constexpr uint32_t HALF_TARGET = 76;  // s32 16.16 target half-width of the event camera
constexpr uint32_t TURN_X = 80;       // s32 16.16 x 24: X that command 2 turns each index toward

constexpr uint32_t MODE = k0::STORY_EVENT;  // s8 event mode: 8 opening, 1 closing, 0 play
constexpr uint32_t OPENING = 8, CLOSING = 1;
constexpr uint32_t SUBTASK7 = k0::STORY_SUBTASKS + 4 * 7;
constexpr uint32_t CAMERA_X = game::CAMERA + cam::X;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L;
constexpr uint32_t LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t MARK_DEPTH = 0x00C00000u;  // 192.0: the depth of the better exit
constexpr uint32_t FADE_FRAMES = 112;
constexpr uint32_t TRACK = 10, TRACK_MODE = 15, TRACK_SECTORS = 2170;

enum entry_point : uint32_t {
    E_START = 0x0609949Cu,
    E_STEP2 = 0x060994C4u,
    E_COUNTED = 0x060994FEu,
    E_EXIT = 0x0609956Cu,
    E_MARKS = 0x06099594u,
    E_SPAWNED = 0x06099670u,
    E_CLEAR = 0x060997F2u,
    E_ENDING3 = 0x06099866u,
};

uint32_t field(const sh2_ctx *c, uint32_t off) {
    return rd32(c->r[14] + off);
}
void set_field(const sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[14] + off, v);
}
void set_scene_step(const sh2_ctx *c, uint32_t v) {
    wr8(c->r[14] + SCENE_STEP, v);
}
void set_command(const sh2_ctx *c, uint32_t index, uint32_t v) {
    wr8(c->r[14] + COMMAND + index, v);
}
uint32_t actor_in(const sh2_ctx *c, uint32_t slot) {
    return rd32(c->r[12] + 4 * slot);
}
// An actor on the better exit's mark: absent slots 1 and 2 count as on it.
bool on_mark(uint32_t a) {
    return rd32(a + act::DEPTH) == MARK_DEPTH;
}

// A call with R4 = the record.
#define EV_RECORD(c, fn, ret) GCALL_ARGS((c), (fn), (ret), (c)->r[14])
// The CD-DA level (R4 = R5 = level).
#define EV_LEVEL(c, level, ret) GCALL_ARGS((c), k0::F_060086D4, (ret), (level), (level))

// The party's six command steps of both scenes: index 0, then the five party slots.
#define EV_PARTY(c, r0, r1, r2, r3, r4, r5)                                                                  \
    do {                                                                                                     \
        GSLOT_STEP((c), st051::F_06099938, 0u, ((c))->r[14], 0u, (r0));                                      \
        GSLOT_STEP((c), st051::F_06099938, rd32(game::FIXED_SLOTS), ((c))->r[14], 1u, (r1));                 \
        GSLOT_STEP((c), st051::F_06099938, rd32(game::FIXED_SLOTS + 4), ((c))->r[14], 2u, (r2));             \
        GSLOT_STEP((c), st051::F_06099938, rd32(game::FIXED_SLOTS + 8), ((c))->r[14], 3u, (r3));             \
        GSLOT_STEP((c), st051::F_06099938, rd32(game::FIXED_SLOTS + 12), ((c))->r[14], 4u, (r4));            \
        GSLOT_STEP((c), st051::F_06099938, rd32(game::FIXED_SLOTS + 16), ((c))->r[14], 5u, (r5));            \
    } while (0)

// The opening's kind-15 spawns after the slot-7 one: slot, depth and the two return points.
struct spawn {
    uint32_t slot, z, ret, panel;
};
constexpr spawn GUARDS[] = {
    {8, 0, 0x060996A2u, 0x060996AAu},
    {9, 0, 0x060996B6u, 0x060996BEu},
    {10, 0x00600000u, 0x060996CAu, 0x060996D2u},
};

}  // namespace

// 0609949C: the event routine, R4 = the event record.
// 060994C4: the event step tested against 2, T = (step == 2).
// 060994FE: play's count of the occupied slots 8 to 12 in R0.
// 0609956C: the exit check, R3 = the kernel's wave byte.
// 06099594: the exit bytes set, R6 = slot 0's actor, R4 = 192.0, R5 = the kernel's next-stage byte: the
// better exit's depth test.
// 06099670: the opening's first spawn made, R0 = the slot-7 actor, R8 = the spawn request.
// 060997F2: the closing scene's shared tail: the record longword at R0 cleared, scene step 1.
// 06099866: the ending with message 3, R6 = the CD-DA sector offset: slot 7 reset, track 10 fading in.
SH2_INNER(st051_event, 0x0609949Cu, 0x060994C4u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u,
          0x060997F2u, 0x06099866u)
void st051_event(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_STEP2: goto step2_test;
    case E_COUNTED: goto counted;
    case E_EXIT: goto exit_test;
    case E_MARKS: goto marks;
    case E_SPAWNED: goto spawned;
    case E_CLEAR: goto clear_tail;
    case E_ENDING3: goto ending3_tail;
    }
    push_saves(c, st051::SAVES_0609949C);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = k0::STORY_ACTORS;
    c->r[11] = MODE;
    c->r[10] = 2;
    c->r[9] = 1;
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + STEP);
    if (c->r[0] == 0) {
        // Set-up: the opening at once, the camera placed at X 512.0 with a zero half-width.
        wr8(c->r[11], OPENING);
        EV_RECORD(c, game::F_060621BC, 0x060994DAu);
        EV_RECORD(c, game::F_0606261A, 0x060994E2u);
        set_field(c, TARGET, 0x02000000u);
        set_field(c, HALF_TARGET, c->r[13]);
        EV_RECORD(c, game::F_060626F0, 0x060994EEu);
        wr8(c->r[14] + STEP, c->r[9]);
        goto scenes;
    }
    if (c->r[0] == 1) {
        // Play: once no scene runs and slots 8 to 12 are empty, the closing scene.
        GCALL(c, game::F_06062568, 0x060994F4u);
        if (c->r[0] != 0) goto scenes;
        GCALL_ARGS(c, game::F_0606352A, 0x060994FEu, 8u, 12u);
    counted:
        if (c->r[0] != 0) goto scenes;
        wr8(c->r[11], CLOSING);
        EV_RECORD(c, game::F_060621BC, 0x0609950Cu);
        EV_RECORD(c, game::F_0606261A, 0x06099514u);
        wr8(k0::STORY_FIRST_ENEMY, 8);
        set_field(c, TIMER, FADE_FRAMES);
        wr8(c->r[14] + STEP, c->r[10]);
        goto scenes;
    }
    c->t = c->r[0] == 2 ? 1u : 0u;
step2_test:
    if (c->t == 0) goto scenes;  // step 3 and any other value: nothing
    // After the closing scene: the message timeout, then the exit check.
    GCALL(c, game::F_06062568, 0x060994CAu);
    if (c->r[0] != 0) goto scenes;
    GCALL(c, game::F_06064C34, 0x06099538u);
    if ((c->r[0] & 0xFFFFu) != 0) {
        set_field(c, TIMER, field(c, TIMER) - 1);
        if (field(c, TIMER) == 0) GCALL_ARGS(c, game::F_06064BAA, 0x0609955Cu, c->r[13]);
    }
    c->r[3] = k0::STORY_WAVES;
exit_test:
    if ((int32_t)rds8(c->r[3]) < 2) goto scenes;
    if ((int32_t)rd32(CAMERA_X) < 0x10000000) goto scenes;
    wr8(k0::EXIT_SET, c->r[9]);
    wr8(k0::STORY_END, 0xFF);
    wr8(k0::STORY_NEXT, 12);
    wr8(c->r[14] + STEP, 3);
    c->r[6] = actor_in(c, 0);
    c->r[4] = MARK_DEPTH;
    c->r[5] = k0::STORY_NEXT;
marks:
    // The better exit when slot 0's actor and those of slots 1 and 2 that exist stand at depth 192.0.
    if (c->r[6] == 0 || rd32(c->r[6] + act::DEPTH) != c->r[4]) goto scenes;
    if (actor_in(c, 1) != 0 && !on_mark(actor_in(c, 1))) goto scenes;
    if (actor_in(c, 2) != 0 && !on_mark(actor_in(c, 2))) goto scenes;
    wr8(c->r[5], 11);

scenes:
    // ---- The opening scene ---------------------------------------------------------------------------
    if (rds8(c->r[11]) != (int8_t)OPENING) goto closing;
    EV_PARTY(c, 0x06099604u, 0x0609960Eu, 0x06099618u, 0x06099622u, 0x0609962Cu, 0x06099636u);
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + SCENE_STEP);
    if (c->r[0] == 0) {
        // Slot 7's actor of kind 19 (side 0, level 15, sub-task 49) not kept inside the camera's bounds,
        // then three of kind 15 (their kind's side, level 20, sub-task 8); the party to its marks.
        c->r[8] = game::SPAWN;
        wr8(c->r[8] + 1, c->r[10]);
        wr8(c->r[8] + 5, c->r[13]);
        wr8(c->r[8] + 6, 15);
        wr16(c->r[8] + 8, 49);
        GCALL_ARGS(c, game::F_060620F6, 0x06099672u, 19u, 7u, field(c, TARGET) + 0x01800000u, c->r[13]);
        if (c->r[0] == 0) goto guards;
    spawned:
        wr8(c->r[0] + act::BOUNDS_OFF, c->r[9]);
        GCALL_ARGS(c, game::F_06061B94, 0x0609967Cu, c->r[0]);
    guards:
        wr8(c->r[8] + 1, c->r[13]);
        wr8(c->r[8] + 6, 20);
        wr16(c->r[8] + 8, 8);
        for (const spawn &g : GUARDS) {
            GCALL_ARGS(c, game::F_060620F6, g.ret, 15u, g.slot, field(c, TARGET) + 0x01600000u, g.z);
            if (c->r[0] != 0) GCALL_ARGS(c, game::F_06061B94, g.panel, c->r[0]);
        }
        for (uint32_t i : {2u, 1u, 0u}) set_command(c, i, 3);
        set_field(c, TIMER, 16);
        set_scene_step(c, c->r[9]);
    } else if (c->r[0] == 1) {
        // 16 frames later play begins.
        set_field(c, TIMER, field(c, TIMER) - 1);
        if (field(c, TIMER) == 0) {
            wr8(c->r[11], c->r[13]);
            EV_RECORD(c, game::F_060625CC, 0x06099712u);
            set_scene_step(c, c->r[10]);
        }
    }

closing:
    // ---- The closing scene ---------------------------------------------------------------------------
    if (rds8(c->r[11]) != (int8_t)CLOSING) goto done;
    EV_PARTY(c, 0x06099734u, 0x0609973Eu, 0x06099748u, 0x06099752u, 0x0609975Cu, 0x06099766u);
    GSLOT_STEP(c, st051::F_06099938, 7u, (c)->r[14], 255u, 0x0609976Eu);
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + SCENE_STEP);
    if (c->r[0] == 0) {
        // The music fades out and pauses; once every actor stands, the party walks up to slot 7's actor
        // and the event camera goes over to it.
        c->r[3] = field(c, TIMER);
        if ((int32_t)c->r[3] > 0) {
            EV_LEVEL(c, shar(c->r[3], 4), 0x0609978Cu);
            set_field(c, TIMER, field(c, TIMER) - 1);
            if (field(c, TIMER) != 0) goto done;
            GCALL(c, k0::F_060089BA, 0x0609979Au);
        }
        GCALL(c, game::F_060624B0, 0x060997A4u);
        if (c->r[0] != 0) goto done;
        c->r[2] = actor_in(c, 7);
        if (c->r[2] == 0) goto done;
        wr32(LIMIT_L, c->r[13]);
        wr32(LIMIT_R, 0x70000000u);
        for (uint32_t i : {2u, 1u, 0u}) set_command(c, i, 4);
        set_field(c, TARGET, rd32(c->r[2] + act::X));
        c->r[0] = HALF_TARGET;
    clear_tail:
        wr32(c->r[14] + c->r[0], c->r[13]);
        set_scene_step(c, c->r[9]);
        goto done;
    }
    if (c->r[0] == 1) {
        // Message 1, then by the state of slot 7's sub-task message 3, or message 2 with slot 7 turning
        // toward the actor of slot 1 (or 2) and track 10 fading in.
        GCALL(c, game::F_060624B0, 0x060997FEu);
        if (c->r[0] != 0) goto done;
        c->r[8] = actor_in(c, 1);
        if (c->r[8] == 0) c->r[8] = actor_in(c, 2);
        GMESSAGE(c, 1u, 0x06099810u);
        c->r[3] = rd32(SUBTASK7);
        if (c->r[3] != 0 && rd16(c->r[3] + tsk::STATE) == 3) {
            GMESSAGE(c, 3u, 0x06099822u);
            set_scene_step(c, c->r[10]);
            goto done;
        }
        set_command(c, 7, c->r[10]);
        if (c->r[8] != 0) set_field(c, TURN_X + 4 * 7, rd32(c->r[8] + act::X));
        if (c->r[3] != 0) {
            wr16(c->r[3] + tsk::STATE, c->r[10]);
            wr16(c->r[3] + 24, c->r[13]);
        }
        GMESSAGE(c, 2u, 0x06099840u);
        GCALL_ARGS(c, k0::F_060087F4, 0x0609984Cu, TRACK, TRACK_MODE, TRACK_SECTORS);
        set_field(c, TIMER, c->r[13]);
        set_scene_step(c, 4);
        goto done;
    }
    if (c->r[0] == 2) {
        // Once message 3 has ended: slot 7 back into action 114, track 10 fading in.
        GCALL(c, game::F_06064C34, 0x0609985Cu);
        if ((int16_t)c->r[0] != 0) goto done;
        c->r[6] = TRACK_SECTORS;
    ending3_tail:
        set_command(c, 7, 5);
        GCALL_ARGS(c, k0::F_060087F4, 0x06099874u, TRACK, TRACK_MODE, c->r[6]);
        set_field(c, TIMER, c->r[13]);
        set_scene_step(c, 3);
        goto done;
    }
    if (c->r[0] == 3) {
        // The fade-in, then the wait for slot 7 to empty.
        c->r[3] = field(c, TIMER);
        if ((int32_t)c->r[3] < (int32_t)FADE_FRAMES) {
            EV_LEVEL(c, shar(c->r[3], 4), 0x0609988Eu);
            set_field(c, TIMER, field(c, TIMER) + 1);
            goto done;
        }
        GCALL_ARGS(c, game::F_0606352A, 0x0609989Cu, 7u, 7u);
        if (c->r[0] != 0) goto done;
        wr8(c->r[11], c->r[13]);
        EV_RECORD(c, game::F_060625CC, 0x060998A8u);
        wr8(k0::STORY_WAVES, 0xFF);
        set_scene_step(c, 5);
        goto done;
    }
    if (c->r[0] == 4) {
        // Once message 2 has ended, the fade-in; the scene ends at its top.
        GCALL(c, game::F_06064C34, 0x060998BAu);
        if ((int16_t)c->r[0] != 0) goto done;
        set_field(c, TIMER, field(c, TIMER) + 1);
        EV_LEVEL(c, shar(field(c, TIMER), 4), 0x060998CEu);
        if ((int32_t)field(c, TIMER) < (int32_t)FADE_FRAMES) goto done;
        wr8(c->r[11], c->r[13]);
        EV_RECORD(c, game::F_060625CC, 0x060998DCu);
        wr8(k0::STORY_WAVES, 0xFF);
        set_field(c, TIMER, 256);
        set_scene_step(c, 5);
    }

done:
    pop_saves(c, st051::SAVES_0609949C);
    RTS(c);
}

#undef EV_RECORD
#undef EV_LEVEL
#undef EV_PARTY
