// The per-frame stage hook of the second area (called by GAME.BIN's system task with R4 = its
// stage_hook_record): the two blinking colours, the area phase, the playing checks (role 1 kept alive
// or handed to computer control, the end of the area) and the opening scene; and the cast cue step the
// scene runs for every cast slot.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st012/st012.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// stage_hook_record fields of this area.
constexpr uint32_t PHASE = 10;       // u8 area phase: 0 first frame, 1 playing, else finished
constexpr uint32_t STEP = 11;        // u8 opening-scene step 0..8
constexpr uint32_t CUES = 12;        // u8 per slot: the cue byte
constexpr uint32_t COUNT = 48;       // s32 scratch count of the cue step
constexpr uint32_t FRAMES = 52;      // s32 scene frame counter / countdown
constexpr uint32_t TARGET_X = 56;    // s32 camera target X
constexpr uint32_t CAMERA_X = 68;    // s32 current camera X
constexpr uint32_t HALF_WIDTH = 76;  // s32 target half width of the camera window
constexpr uint32_t PARAMS = 80;      // s32 per slot: the cue parameter

constexpr uint32_t ROLES = game::FIXED_SLOTS;  // u32 x 5: the slots of roles 1..5
constexpr uint32_t PLAYER1 = k0::STORY_PARTY + 1, PLAYER2 = k0::STORY_PARTY + 2;
constexpr uint32_t SPAWN_FLAGS = game::SPAWN + 1;
constexpr uint32_t START_X = 0x04000000u;  // X 1024.0: the camera's start and the drop-in X

uint32_t actor_of(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}
// The cue byte of role r (1..5) in record h.
uint32_t role_cue(uint32_t h, int r) {
    return h + CUES + rd32(ROLES + 4 * (uint32_t)(r - 1));
}
uint32_t role_param(uint32_t h, int r) {
    return h + PARAMS + 4 * rd32(ROLES + 4 * (uint32_t)(r - 1));
}
void role_cues(uint32_t h, uint32_t cue, int first) {
    for (int r = first; r <= 5; ++r) wr8(role_cue(h, r), cue);
}

// Frame of the hook: the results of this frame's cue steps of roles 1..5.
constexpr uint32_t RESULT_OF[6] = {0, 4, 8, 12, 16, 0};

enum hook_entry : uint32_t {
    // 060994E8: the hook, R4 = the stage_hook_record: pushes R14 to R10 and sets up the colour blink.
    H_START = 0x060994E8u,
    // 060994FE: pushes R9, R8, PR and the five result words; the colour blink and the phase dispatch.
    H_FRAME = 0x060994FEu,
    // 0609956C: the playing checks, then the scene part.
    H_PLAYING = 0x0609956Cu,
    // 06099670: player 1's end test (R2 = its status byte, R4 = the area-end byte, R5 = the end X).
    H_PLAYER1 = 0x06099670u,
    // 06099770: scene step 5 (R4 = the camera X, R5 = its target): the opening messages once it arrives.
    H_STEP5 = 0x06099770u,
    // 060997F2: the end of scene step 1 (R1 = role 1's cue byte).
    H_STEP1_END = 0x060997F2u,
    // 0609996C: the end of scene step 2 (R1 = role 1's cue parameter, R3 its value).
    H_STEP2_END = 0x0609996Cu,
};

}  // namespace

SH2_INNER(st012_hook, 0x060994E8u, 0x060994FEu, 0x0609956Cu, 0x06099670u, 0x06099770u, 0x060997F2u,
          0x0609996Cu)
void st012_hook(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case H_START: break;
    case H_FRAME: goto frame;
    case H_PLAYING: goto playing;
    case H_PLAYER1: goto player1;
    case H_STEP5: goto step5;
    case H_STEP1_END: goto step1_end;
    case H_STEP2_END: goto step2_end;
    }
    for (int r = 14; r >= 10; --r) push(c, c->r[r]);  // the first five saves; 060994FE pushes the rest
    c->r[14] = c->r[4];
    c->r[5] = 0xEF;
    c->r[6] = 0;
    c->r[3] = k0::STORY_FRAMES;
    c->r[11] = 1;
    c->r[2] = st012::BLINK_A;
frame:
    push_saves(c, st012::SAVES_060994E8, 5);
    c->r[15] -= 20;
    c->r[10] = 0;
    c->r[12] = ROLES;
    c->r[4] = c->r[2] + 2 * (rd32(c->r[3]) & 1u);
    GCALL(c, game::F_06063B00, 0x0609950Eu);
    c->r[4] = st012::BLINK_B + 2 * (rd32(k0::STORY_FRAMES) & 1u);
    c->r[5] = 0x2F9;
    c->r[6] = c->r[10];
    GCALL(c, game::F_06063B00, 0x06099520u);
    switch (rd8(c->r[14] + PHASE)) {
    case 0:
        wr8(k0::STORY_EVENT, c->r[11]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060621BC, 0x06099536u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606261A, 0x0609953Eu);
        wr32(c->r[14] + TARGET_X, START_X);
        wr32(c->r[14] + HALF_WIDTH, c->r[10]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060626F0, 0x0609954Eu);
        wr8(c->r[14] + PHASE, c->r[11]);
        goto scene;
    case 1:
        GCALL(c, game::F_06062568, 0x0609955Eu);
        if (c->r[0] == 0) goto playing;
        goto scene;
    default: goto scene;
    }

    // Playing: role 1 kept alive or handed to computer control, then the end of the area.
playing:
    c->r[2] = rd32(c->r[12]);
    c->r[13] = actor_of(c->r[2]);
    if (rd32(k0::STORY_SUBTASKS + 4 * c->r[2]) != 0) {
        wr16(c->r[13] + act::POINTS, rd16(c->r[13] + act::POINTS_MAX));
    } else if ((int32_t)rds8(k0::STORY_PARTY + c->r[2]) < 0) {
        wr16(c->r[13] + act::COLOUR, rd16(c->r[13] + act::BASE_COLOUR));
        wr16(c->r[13] + act::POINTS, rd16(c->r[13] + act::POINTS_MAX));
        wr16(c->r[13] + act::GAUGE, rd16(c->r[13] + act::GAUGE_MAX));
        wr16(c->r[13] + act::STUN, rd16(c->r[13] + act::STUN_MAX));
        wr8(c->r[13] + act::CAMERA_MARK, c->r[10]);
        wr8(c->r[13] + act::BOUNDS_OFF, c->r[11]);
        wr8(c->r[13] + act::BOX_MASK, 0xFF);
        wr8(c->r[13] + act::PAD, 0xFF);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x060995BAu);
        c->r[13] = actor_of(rd32(c->r[12]));
        wr8(c->r[13] + act::ACTION, 0x69);
        wr8(c->r[13] + act::MOTION, 9);
        c->r[4] = c->r[13];
        c->r[5] = 2;
        GCALL(c, game::F_06061C5E, 0x060995D2u);
        c->r[3] = k0::STORY_PANEL_TABLE + 4 * rd32(c->r[12]);
        wr16(rd32(c->r[3]) + tsk::STATE, 2);
        wr32(c->r[3], c->r[10]);
    }
    if ((int32_t)rds8(k0::STORY_WAVES) < 3) goto scene;
    c->r[4] = 8;
    c->r[5] = 0x1F;
    GCALL(c, game::F_0606352A, 0x0609960Au);
    if (c->r[0] != 0) goto scene;
    if (rds8(k0::DIFFICULTY) != 0) wr8(k0::HARD_SEEN, c->r[11]);
    c->r[4] = k0::STORY_END;
    c->r[5] = st012::AREA_END_X;
    if ((int32_t)rds8(PLAYER2) >= 0) {
        if ((int32_t)rd32(actor_of(2) + act::X) < (int32_t)c->r[5]) goto scene;
        wr8(c->r[4], 0xFF);
        wr8(c->r[14] + PHASE, 2);
    }
    c->r[2] = rds8(PLAYER1);
player1:
    if ((int32_t)c->r[2] >= 0 && (int32_t)rd32(actor_of(1) + act::X) >= (int32_t)c->r[5]) {
        wr8(c->r[4], 0xFF);
        wr8(c->r[14] + PHASE, 2);
    }

    // The opening scene: the cast's cue steps, then the scene step.
scene:
    if (rds8(k0::STORY_EVENT) != 1) goto done;
    c->r[8] = ROLES + 8;
    c->r[13] = ROLES + 12;
    c->r[9] = ROLES + 16;
    GCALL_ARGS(c, st012::F_06099AD4, 0x06099692u, rd32(c->r[12]), c->r[14], 1u);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, st012::F_06099AD4, 0x060996A0u, rd32(c->r[12] + 4), c->r[14], 2u);
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, st012::F_06099AD4, 0x060996AEu, rd32(c->r[8]), c->r[14], 3u);
    wr32(c->r[15] + 12, c->r[0]);
    GCALL_ARGS(c, st012::F_06099AD4, 0x060996BCu, rd32(c->r[13]), c->r[14], 4u);
    wr32(c->r[15] + 16, c->r[0]);
    GCALL_ARGS(c, st012::F_06099AD4, 0x060996CAu, rd32(c->r[9]), c->r[14], 5u);
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, st012::F_06099AD4, 0x060996D6u, 8u, c->r[14], 0xFFu);
    GCALL_ARGS(c, st012::F_06099AD4, 0x060996E2u, 9u, c->r[14], 0xFFu);
    GCALL_ARGS(c, st012::F_06099AD4, 0x060996EEu, 10u, c->r[14], 0xFFu);
    GCALL_ARGS(c, st012::F_06099AD4, 0x060996FAu, 11u, c->r[14], 0xFFu);
    c->r[4] = rd32(c->r[14] + CAMERA_X);
    c->r[5] = rd32(c->r[14] + TARGET_X);
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        wr8(game::SPAWN_LEVEL, 10);
        c->r[4] = 0xFF000000u;
        c->r[5] = 0x00C00000u;
        GCALL(c, game::F_06062BC4, 0x06099730u);
        role_cues(c->r[14], 4, 1);
        wr8(c->r[14] + STEP, 1);
        goto done;
    case 1:
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto done;
        wr8(role_cue(c->r[14], 2), 5);
        wr8(role_cue(c->r[14], 3), 5);
        c->r[1] = role_cue(c->r[14], 1);
        goto step1_end;
    case 2:
        wr32(c->r[14] + FRAMES, rd32(c->r[14] + FRAMES) + 1);
        for (int r = 1; r <= 5; ++r)
            if (rd32(c->r[15] + RESULT_OF[r]) != 1) goto done;
        GCALL(c, game::F_060624B0, 0x0609980Cu);
        if (c->r[0] != 0) goto done;
        wr8(SPAWN_FLAGS, c->r[10]);
        wr8(game::SPAWN_LEVEL, 5);
        wr16(game::SPAWN_TASK, 0x0027);
        GCALL_ARGS(c, game::F_060620F6, 0x06099830u, 0x31u, 8u, c->r[10], 0x00600000u);
        GCALL_ARGS(c, game::F_06061B94, 0x06099836u, c->r[0]);
        wr8(game::SPAWN_LEVEL, 2);
        wr16(game::SPAWN_TASK, 0x0008);
        GCALL_ARGS(c, game::F_060620F6, 0x06099852u, 0x0Fu, 9u, c->r[10], 0x00600000u);
        GCALL_ARGS(c, game::F_06061B94, 0x06099858u, c->r[0]);
        GCALL_ARGS(c, game::F_060620F6, 0x06099868u, 0x0Fu, 10u, c->r[10], 0x00600000u);
        GCALL_ARGS(c, game::F_06061B94, 0x0609986Eu, c->r[0]);
        GCALL_ARGS(c, game::F_060620F6, 0x0609987Eu, 0x0Fu, 11u, c->r[10], 0x00600000u);
        GCALL_ARGS(c, game::F_06061B94, 0x06099884u, c->r[0]);
        for (uint32_t s = 8; s <= 11; ++s) wr8(c->r[14] + CUES + s, 4);
        for (int r = 2; r <= 5; ++r) wr32(role_param(c->r[14], r), rd32(game::CAMERA_LIMIT));
        c->r[1] = role_param(c->r[14], 1);
        c->r[3] = rd32(game::CAMERA_LIMIT);
        goto step2_end;
    case 3:
        if (c->r[5] != c->r[4]) goto done;
        wr32(c->r[14] + PARAMS + 4 * 8, 1);
        wr32(c->r[14] + PARAMS + 4 * 9, 0x38);
        wr32(c->r[14] + PARAMS + 4 * 10, 0x30);
        wr32(c->r[14] + PARAMS + 4 * 11, 0x34);
        for (uint32_t s = 11; s >= 8; --s) wr8(c->r[14] + CUES + s, 7);
        wr32(c->r[14] + FRAMES, 0x68);
        wr8(c->r[14] + STEP, 4);
        goto done;
    case 4:
        wr32(c->r[14] + FRAMES, rd32(c->r[14] + FRAMES) - 1);
        if (rd32(c->r[14] + FRAMES) != 0) goto done;
        wr32(c->r[14] + TARGET_X, START_X);
        wr8(c->r[14] + STEP, 5);
        goto done;
    case 5: goto step5;
    case 6:
        GCALL(c, game::F_06064C34, 0x06099990u);
        if (c->r[0] != 0) goto done;
        role_cues(c->r[14], 8, 2);
        wr8(c->r[14] + STEP, 7);
        goto done;
    case 7:
        GCALL(c, game::F_060624B0, 0x060999BCu);
        if (c->r[0] != 0) goto done;
        if ((int32_t)rds8(k0::STORY_PARTY + rd32(c->r[12])) < 0) {
            c->r[4] = actor_of(rd32(c->r[12]));
            c->r[5] = 2;
            GCALL(c, game::F_06061C5E, 0x060999D8u);
            wr8(actor_of(rd32(c->r[12])) + act::BOUNDS_OFF, c->r[11]);
        }
        wr8(k0::STORY_EVENT, c->r[10]);
        wr8(k0::STORY_WAVES, 0xFF);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060625CC, 0x060999F4u);
        wr8(c->r[14] + STEP, 8);
        wr16(game::CAMERA_418, 0x012C);
        goto done;
    default: goto done;
    }

step5:
    if (c->r[5] != c->r[4]) goto done;
    GCALL_ARGS(c, game::F_06064B84, 0x0609977Eu, 1u);
    GCALL_ARGS(c, game::F_06064B84, 0x06099786u, 2u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609978Eu, 3u);
    GCALL_ARGS(c, game::F_06064B84, 0x06099796u, 4u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609979Eu, 5u);
    wr8(c->r[14] + STEP, 6);
    goto done;

    // Step 1's end (R1 = role 1's cue byte): the cues of roles 1, 4 and 5, the counter, step 2, and the
    // first player's flag when neither is set yet.
step1_end:
    wr8(c->r[1], 5);
    role_cues(c->r[14], 5, 4);
    wr32(c->r[14] + FRAMES, c->r[10]);
    wr8(c->r[14] + STEP, 2);
    GCALL_ARGS(c, game::F_06062428, 0x06099802u, st012::FLAG_ROLE1_P1);
    if (c->r[0] != 0) goto done;
    GCALL_ARGS(c, game::F_06062428, 0x0609980Au, st012::FLAG_ROLE1_P2);
    if (c->r[0] != 0) goto done;
    c->r[4] = (int32_t)rds8(PLAYER1) >= 0 ? st012::FLAG_ROLE1_P1 : st012::FLAG_ROLE1_P2;
    c->r[15] += 20;
    pop_saves(c, st012::SAVES_060994E8);
    GJUMP(c, game::F_06062452);

    // Step 2's end (R1 = role 1's cue parameter, R3 its value): the five cues, the camera pan, step 3.
step2_end:
    wr32(c->r[1], c->r[3]);
    role_cues(c->r[14], 2, 1);
    wr32(c->r[14] + TARGET_X, rd32(c->r[14] + TARGET_X) - 0x02000000u);
    wr8(c->r[14] + STEP, 3);

done:
    c->r[15] += 20;
    pop_saves(c, st012::SAVES_060994E8);
    RTS(c);
}

namespace {

// The start place of each slot the placement knows: X from the camera target B, and the depth.
struct place {
    uint32_t slot;
    uint32_t dx, depth;
};
const place PLACES[] = {
    {1, 0u - 0x00700000u, 0x00600000u},
    {2, 0u - 0x00700000u, 0x00600000u},
    {3, 0x00700000u, 0x00600000u},
    {4, 0u - 0x00500000u, 0},
    {5, 0x00500000u, 0},
    {8, 0u - 0x00100000u, 0x00600000u},
    {9, 0u - 0x00500000u, 0},
    {10, 0u - 0x00500000u, 0x00C00000u},
    {11, 0u - 0x00800000u, 0x00600000u},
};
constexpr uint32_t COMPANION = k0::STORY_ACTORS + 4 * 6;  // role 3 brings the actor of slot 6 along
constexpr uint32_t DROP_HEIGHT = 0xFE800000u;             // -384.0: high above the floor
constexpr uint32_t DROP_DEPTH = 0x00C00000u;

void companion_follows(uint32_t a) {
    const uint32_t f = rd32(COMPANION);
    wr32(f + act::X, rd32(a + act::X));
    wr32(f + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(f + act::DEPTH, rd32(a + act::DEPTH));
}

// R12 = the slot s, R13 = the record, R8 = the role (0xFF outside the cast), R9 = 4s, R14 = the actor,
// R10 = 0, R11 = 1; [R15] = the address of the slot's cue parameter, [R15+4] = the actor's action.
enum cue_entry : uint32_t {
    // 06099AD4: the cast cue step of slot R4 (record R5, role R6): R0 = the slot's cue after it, -1 when
    // the slot holds no actor.
    Q_START = 0x06099AD4u,
    // 06099AF0: the body (R0 = the actor table): the actor, then the cue switch.
    Q_BODY = 0x06099AF0u,
    // 06099B48: cue 9: the member is removed once it is past the right edge.
    Q_LEAVE_TEST = 0x06099B48u,
    // 06099BCA: cue 4's placement (R0 = the slot, R5 = the camera target).
    Q_PLACE = 0x06099BCAu,
    // 06099EC8: the shared tail: cue 1 into the cue byte at R3, R0 = the cue, the epilogue.
    Q_DONE = 0x06099EC8u,
};

}  // namespace

SH2_INNER(st012_cue_step, 0x06099AD4u, 0x06099AF0u, 0x06099B48u, 0x06099BCAu, 0x06099EC8u)
void st012_cue_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case Q_START: break;
    case Q_BODY: goto body;
    case Q_LEAVE_TEST: goto leave_test;
    case Q_PLACE: goto place_actor;
    case Q_DONE: goto cue_store;
    }
    push_saves(c, st012::SAVES_06099AD4);
    c->r[15] -= 8;
    c->r[12] = c->r[4];
    c->r[13] = c->r[5];
    c->r[8] = c->r[6];
    c->r[9] = c->r[4] << 2;
    c->r[0] = k0::STORY_ACTORS;
body:
    c->r[14] = rd32(c->r[0] + c->r[9]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto epilogue;
    }
    wr32(c->r[15], c->r[13] + PARAMS + c->r[9]);
    wr32(c->r[15] + 4, rd8(c->r[14] + act::ACTION));
    c->r[10] = 0;
    c->r[11] = 1;
    c->r[6] = 2;
    c->r[7] = game::CAMERA;
    c->r[5] = c->r[13] + CUES + c->r[12];
    c->r[0] = rds8(c->r[5]);
    switch ((int32_t)c->r[0]) {
    case 2:
        if (rd32(c->r[15] + 4) != 16) goto result;
        GCALL_ARGS(c, game::F_06062810, 0x06099B2Au, c->r[14], rd32(rd32(c->r[15])));
        goto cue_one;
    case 3:
        if (rd32(c->r[15] + 4) != 16) goto result;
        GCALL_ARGS(c, game::F_0606285C, 0x06099B40u, c->r[14], 4u);
        goto cue_one;
    case 4:
        c->r[0] = c->r[12];
        c->r[5] = rd32(c->r[13] + TARGET_X);
        c->r[7] = 0x00600000u;
        c->r[11] = 0xFFB00000u;
        wr32(c->r[15], c->r[5] - 0x00700000u);
        goto place_actor;
    case 5: goto drop_timing;
    case 6:
        wr8(c->r[5], c->r[11]);
        if (rd32(rd32(c->r[15])) != 0) wr8(c->r[5], 3);
        goto result;
    case 7:
        wr32(rd32(c->r[15]), rd32(rd32(c->r[15])) - 1);
        if (rd32(rd32(c->r[15])) != 0) goto result;
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099C8Eu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 0x58);
        goto cue_one;
    case 8: goto leave;
    case 9: goto leave_test;
    default: goto result;
    }

leave_test:
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::RIGHT_EDGE) + 0x00800000u)) goto result;
    wr16(c->r[14] + act::STATE, 2);
    wr8(c->r[13] + CUES + c->r[12], 10);
    goto result;

    // Cue 4: the start place (R0 = the slot, R5 = the camera target B), then cue 2 toward B.
place_actor:
    wr8(c->r[14] + act::LIMITS, 0);
    for (const place &p : PLACES)
        if (p.slot == c->r[0]) {
            wr32(c->r[14] + act::X, c->r[5] + p.dx);
            wr32(c->r[14] + act::DEPTH, p.depth);
        }
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[12]) >= 0) wr32(c->r[14] + act::X, c->r[5] - 0x02000000u);
    if (c->r[8] == 1) wr32(c->r[14] + act::X, c->r[5] - 0x02000000u);
    if (c->r[8] == 3) companion_follows(c->r[14]);
    wr32(c->r[13] + PARAMS + 4 * c->r[12], c->r[5]);
    wr8(c->r[13] + CUES + c->r[12], 2);
    goto result;

    // Cue 5: when the member drops in, by the players present and the story flags.
drop_timing:
    if (c->r[8] != 1 && (int32_t)rds8(k0::STORY_PARTY + c->r[12]) < 0) goto cue_one;
    c->r[3] = 1;
    if ((int32_t)rds8(PLAYER1) >= 0 && rds8(PLAYER1) != 1) c->r[3] += 1;
    if ((int32_t)rds8(PLAYER2) >= 0 && rds8(PLAYER2) != 1) c->r[3] += 1;
    wr32(c->r[13] + COUNT, c->r[3]);
    wr8(c->r[14] + act::FACING, 0);
    wr32(rd32(c->r[15]), 0);
    if (rd32(c->r[13] + COUNT) == 1) {
        wr8(c->r[13] + CUES + c->r[12], 6);
        goto drop_in;
    }
    if (rd32(c->r[13] + COUNT) != 2 && rd32(c->r[13] + COUNT) != 3) goto drop_in;
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[12]) < 0) goto role1_late;
    GCALL_ARGS(c, game::F_06062428, 0x06099D4Au, st012::FLAG_ROLE1_P1);
    if (c->r[0] != 0) {
        if (c->r[12] == 1) {
            if ((int32_t)rd32(c->r[13] + FRAMES) < 0x30) goto drop_in;
            wr8(c->r[13] + CUES + c->r[12], 6);
        }
        if (c->r[12] == 2) {
            wr8(c->r[14] + act::FACING, 1);
            wr8(c->r[13] + CUES + c->r[12], 6);
        }
        wr32(rd32(c->r[15]), 1);
    }
    GCALL_ARGS(c, game::F_06062428, 0x06099D9Au, st012::FLAG_ROLE1_P2);
    if (c->r[0] != 0) {
        if (c->r[12] == 2) {
            if ((int32_t)rd32(c->r[13] + FRAMES) < 0x30) goto drop_in;
            wr8(c->r[13] + CUES + c->r[12], 6);
        }
        if (c->r[12] == 1) {
            wr8(c->r[14] + act::FACING, 1);
            wr8(c->r[13] + CUES + c->r[12], 6);
        }
        wr32(rd32(c->r[15]), 1);
    }
role1_late:
    if (c->r[8] == 1 && (int32_t)rd32(c->r[13] + FRAMES) >= 0x60) {
        wr8(c->r[13] + CUES + c->r[12], 6);
        wr32(rd32(c->r[15]), 0);
    }
drop_in:
    if (rds8(c->r[13] + CUES + c->r[12]) != 6) goto result;
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099E0Au, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, 0x06099E12u, c->r[14]);
    wr32(c->r[14] + act::X, START_X);
    wr32(c->r[14] + act::HEIGHT, DROP_HEIGHT);
    wr32(c->r[14] + act::DEPTH, DROP_DEPTH);
    wr32(c->r[14] + act::AHEIGHT, rd32(rd32(c->r[14] + act::PARAMS) + 20));
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::DEPTH));
    wr8(c->r[14] + act::MOTION, 0x12);
    wr8(c->r[14] + act::ACTION, 0x1B);
    wr8(c->r[14] + act::FRAME, 1);
    if (c->r[8] == 3) companion_follows(c->r[14]);
    goto result;

    // Cue 8: a member without a player leaves to the right.
leave:
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[12]) >= 0) goto cue_one;
    wr8(c->r[14] + act::FACING, 0);
    wr8(c->r[14] + act::BOUNDS_OFF, 1);
    switch (c->r[8]) {
    case 1:
    case 2:
    case 4:
        GCALL_ARGS(c, game::F_06062876, 0x06099E7Au, c->r[14], rd32(game::RIGHT_EDGE) + 0x00C00000u,
                   rd32(c->r[14] + act::DEPTH), 0u);
        if (c->r[8] == 4) {
            wr32(c->r[14] + act::AHEIGHT, 0);
            wr32(c->r[14] + act::AX, 0x00010000u);
        }
        break;
    case 3:
    case 5:
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099E98u, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x06099EA0u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 0x17);
        wr8(c->r[14] + act::MOTION, 0);
        wr32(c->r[14] + act::VX, c->r[8] == 3 ? 0x00050000u : 0x00040000u);
        break;
    default: break;
    }
    wr8(c->r[13] + CUES + c->r[12], 9);
    goto result;

cue_one:
    c->r[3] = c->r[13] + CUES + c->r[12];
cue_store:
    wr8(c->r[3], 1);
result:
    c->r[0] = rds8(c->r[13] + CUES + c->r[12]);
epilogue:
    c->r[15] += 8;
    pop_saves(c, st012::SAVES_06099AD4);
    RTS(c);
}
