// The stage's frame hook 060994D4: GAME.BIN's stage-event task calls it once per frame with R4 = its
// record. A four-value stage state (record byte +10) starts the three scenes: the opening on the first
// frame, the second scene once actor-table slots 8 to 31 are empty, the third once slot 7's actor is down
// to a quarter of its points. The kernel's scene byte holds the running scene; each frame of a scene
// steps its cast through the scripted actor step 06099D80, then one step (record byte +11) of the
// scene's script.
//
// Registers for the whole routine: R14 the record, R13 0, R12 GAME.BIN's spawn service, R11 0xFF, R10
// the spawn request, R9 96.0, R8 1. The routine pushes R8 to R14 and PR and has one exit.
//
// The spawns, the slot-7 and slot-9 actors and the status panels are used only when they exist: a
// missing one leaves its set-up out, and a condition on an empty slot waits.
#include <iterator>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the stage_event_record.
constexpr uint32_t STATE = 10;         // u8 stage state 0..3
constexpr uint32_t STEP = 11;          // u8 script step of the running scene
constexpr uint32_t ROLE = 12;          // u8 x 24: role of each actor-table slot
constexpr uint32_t TIMER = 52;         // s32 countdown and fade level, frames
constexpr uint32_t TARGET = 56;        // s32 16.16 camera target X
constexpr uint32_t CENTRE = 68;        // s32 16.16 current camera centre X
constexpr uint32_t HALF_TARGET = 76;   // s32 16.16 target half-width
constexpr uint32_t WORD = 80;          // s32 x 24: slot word of each actor-table slot
constexpr uint32_t KEPT_TARGET = 152;  // slot word 18: the camera target kept by the opening

constexpr uint32_t SCENE = k0::STORY_EVENT;  // u8 running scene, 0 = none
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L;
constexpr uint32_t LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t STANDING = 16;  // action of an actor that stands

enum entry_point : uint32_t {
    E_START = 0x060994D4u,
    E_STATES = 0x060994FEu,
    E_QUARTER = 0x06099594u,
    E_S3_END0 = 0x06099770u,
    E_S3_END2 = 0x060997F2u,
    E_S2_SLOT7 = 0x06099866u,
    E_S2_STEP1 = 0x0609996Cu,
    E_S1_CAST2 = 0x06099A48u,
    E_S1_SET15 = 0x06099B48u,
    E_S1_SPAWN = 0x06099BCAu,
};

// The opening's spawns: kind, slot, X offset from the camera target, depth, and for the kind-22 actors
// their starting height (0: none set), with the return points of the spawn and of the status panel.
struct spawn {
    uint32_t kind, slot, dx, z, height, ret, panel;
};
constexpr spawn OPENING[] = {
    {22, 14, 0x00800000u, 0, 0xFF800000u, 0x06099B10u, 0x06099B24u},
    {22, 15, 0xFFE00000u, 0x00600000u, 0xFFC00000u, 0x06099B3Au, 0x06099B56u},
    {22, 16, 0x01000000u, 0x00C00000u, 0xFF700000u, 0x06099B6Au, 0x06099B7Au},
    {22, 17, 0x01800000u, 0x00600000u, 0xFFB00000u, 0x06099B8Eu, 0x06099B9Eu},
    {15, 9, 0xFED00000u, 0, 0, 0x06099BAEu, 0x06099BB4u},
    {15, 10, 0xFF000000u, 0x00600000u, 0, 0x06099BC0u, 0x06099BC6u},
    {15, 11, 0xFED00000u, 0x00C00000u, 0, 0x06099BD4u, 0x06099BDAu},
    {15, 12, 0xFE800000u, 0, 0, 0x06099BE6u, 0x06099BECu},
    {15, 13, 0xFE800000u, 0x00C00000u, 0, 0x06099BF8u, 0x06099BFEu},
};
constexpr uint32_t FIRST_KIND15 = 4, SLOT15 = 1, SLOT11 = 6;

// The third scene's kind-29 formation: slots 9 to 13, each spawn's return point.
constexpr uint32_t FORMATION_RET[] = {0x060996A0u, 0x060996A8u, 0x060996B0u, 0x060996B8u, 0x060996C0u};

uint32_t field(const sh2_ctx *c, uint32_t off) {
    return rd32(c->r[14] + off);
}
void set_field(const sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[14] + off, v);
}
void set_role(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(c->r[14] + ROLE + slot, v);
}
void set_word(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(c->r[14] + WORD + 4 * slot, v);
}
void set_step(const sh2_ctx *c, uint32_t v) {
    wr8(c->r[14] + STEP, v);
}
uint32_t actor_in(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}
// The actor slot of fixed character n (1..5).
uint32_t fixed_slot(uint32_t n) {
    return rd32(game::FIXED_SLOTS + 4 * (n - 1));
}
// A quarter of a signed halfword, rounded toward zero.
uint32_t quarter(uint32_t v) {
    return (uint32_t)((int32_t)sx16(v) / 4);
}
// The spawn request's flags, level and sub-task selector.
void request(const sh2_ctx *c, uint32_t level, uint32_t subtask) {
    wr8(c->r[10] + 1, c->r[13]);
    wr8(c->r[10] + 6, level);
    wr16(c->r[10] + 8, subtask);
}

// Spawn kind `k` in slot `s` at X, depth through R12; R0 = the new actor.
#define EV_SPAWN(c, k, s, x, z, ret) GCALL_ARGS((c), (c)->r[12], (ret), (k), (s), (x), (z))

}  // namespace

// 060994D4: the frame hook, R4 = the stage_event_record: pushes R8 to R14 and PR, sets the routine's
// registers, runs the stage state, then the running scene's frame.
// 060994FE: the stage state R0 past states 0 and 1: state 2's point test, nothing in any other.
// 06099594: state 2's point test, R4 = slot 7's actor, R0 = the offset of its maximum points.
// 06099770: the end of the third scene's step 0, R4 = the record's role bytes, R3 = the message queue
// service: roles 6, message 8, the half-width target 0, step 1.
// 060997F2: the end of the third scene's step 2, R4 = the record's role bytes, R0 = the role (6), R3 =
// the count (96).
// 06099866: the second scene past the fixed characters' steps, R5 = the record, R6 = 0xFF: slot 7's
// step, then the script.
// 0609996C: the second scene's step 1: waits for the camera, then the cast's walk in.
// 06099A48: the opening from the second fixed character's step on, R3 = its slot word, R5 = the
// record, R6 = 2.
// 06099B48: the opening's step 0 at the slot-15 actor's set-up, R4 = the actor, R0 = the offset of its
// motion mode, R3 = its height.
// 06099BCA: the opening's step 0 from the slot-11 spawn on, R3 = its X offset, R5 = the slot, R7 = its
// depth.
SH2_INNER(st091_hook, 0x060994D4u, 0x060994FEu, 0x06099594u, 0x06099770u, 0x060997F2u, 0x06099866u,
          0x0609996Cu, 0x06099A48u, 0x06099B48u, 0x06099BCAu)
void st091_hook(sh2_ctx *c, uint32_t e) {
    uint32_t i = 0;  // the opening spawn being made
    switch (e) {
    case E_START: break;
    case E_STATES: goto states;
    case E_QUARTER: goto quarter_test;
    case E_S3_END0: goto s3_end0;
    case E_S3_END2: goto s3_end2;
    case E_S2_SLOT7: goto s2_slot7;
    case E_S2_STEP1: goto s2_step1;
    case E_S1_CAST2: goto s1_cast2;
    case E_S1_SET15: i = SLOT15; goto s1_setup;
    case E_S1_SPAWN: i = SLOT11; goto s1_spawn;
    }
    push_saves(c, st091::SAVES_060994D4);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = game::F_060620F6;
    c->r[11] = 0xFFu;
    c->r[10] = game::SPAWN;
    c->r[9] = 0x00600000u;
    c->r[8] = 1;
    c->r[0] = rd8(c->r[14] + STATE);
    if (c->r[0] == 0) {
        // The opening at once, the camera at X 1280.0 with half-width 0.
        wr8(SCENE, c->r[8]);
        GCALL_ARGS(c, game::F_060621BC, 0x0609950Cu, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x06099514u, c->r[14]);
        set_field(c, TARGET, 0x05000000u);
        set_field(c, HALF_TARGET, c->r[13]);
        GCALL_ARGS(c, game::F_060626F0, 0x06099526u, c->r[14]);
        wr8(c->r[14] + STATE, c->r[8]);
        goto scenes;
    }
    if (c->r[0] == 1) {
        // No scene running and slots 8 to 31 empty: the second scene, its fade from 112.
        GCALL(c, game::F_06062568, 0x06099542u);
        if (c->r[0] != 0) goto scenes;
        GCALL_ARGS(c, game::F_0606352A, 0x06099550u, 8u, 31u);
        if (c->r[0] != 0) goto scenes;
        wr8(SCENE, 2);
        GCALL_ARGS(c, game::F_060621BC, 0x0609955Eu, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x06099566u, c->r[14]);
        set_field(c, TIMER, 112);
        wr8(c->r[14] + STATE, 2);
        goto scenes;
    }
states:
    if (c->r[0] != 2) goto scenes;  // state 3 is final
    // No scene running and slot 7's actor at or below a quarter of its maximum points: its points set
    // to that quarter, the third scene, its fade from 112.
    GCALL(c, game::F_06062568, 0x06099582u);
    if (c->r[0] != 0) goto scenes;
    c->r[4] = actor_in(7);
    if (c->r[4] == 0) goto scenes;
    c->r[0] = act::POINTS_MAX;
quarter_test:
    c->r[2] = quarter(rd16(c->r[4] + c->r[0]));
    if ((int32_t)sx16(rd16(c->r[4] + act::POINTS)) > (int32_t)c->r[2]) goto scenes;
    wr16(c->r[4] + act::POINTS, c->r[2]);
    wr8(SCENE, 3);
    GCALL_ARGS(c, game::F_060621BC, 0x060995AAu, c->r[14]);
    GCALL_ARGS(c, game::F_0606261A, 0x060995B2u, c->r[14]);
    set_field(c, TIMER, 112);
    wr8(c->r[14] + STATE, 3);

scenes:
    // The third scene: the cast, slots 7 to 13, then its script.
    if (rd8(SCENE) != 3) goto scene2;
    GSLOT_STEP(c, st091::F_06099D80, 0u, (c)->r[14], 0u, 0x060995CAu);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(1), (c)->r[14], 1u, 0x060995D2u);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(2), (c)->r[14], 2u, 0x060995DAu);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(3), (c)->r[14], 3u, 0x060995E2u);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(4), (c)->r[14], 4u, 0x060995EAu);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(5), (c)->r[14], 5u, 0x060995F2u);
    GSLOT_STEP(c, st091::F_06099D80, 7u, (c)->r[14], c->r[11], 0x060995FAu);
    GSLOT_STEP(c, st091::F_06099D80, 8u, (c)->r[14], c->r[11], 0x06099602u);
    GSLOT_STEP(c, st091::F_06099D80, 9u, (c)->r[14], c->r[11], 0x0609960Au);
    GSLOT_STEP(c, st091::F_06099D80, 10u, (c)->r[14], c->r[11], 0x06099612u);
    GSLOT_STEP(c, st091::F_06099D80, 11u, (c)->r[14], c->r[11], 0x0609961Au);
    GSLOT_STEP(c, st091::F_06099D80, 12u, (c)->r[14], c->r[11], 0x06099622u);
    GSLOT_STEP(c, st091::F_06099D80, 13u, (c)->r[14], c->r[11], 0x0609962Au);
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        if ((int32_t)field(c, TIMER) > 0) {
            c->r[4] = c->r[5] = shar(field(c, TIMER), 4);
            GCALL(c, k0::F_060086D4, 0x06099640u);
            set_field(c, TIMER, field(c, TIMER) - 1);
            if (field(c, TIMER) != 0) goto scene2;
            GCALL(c, k0::F_060089BA, 0x0609964Eu);
        }
        // Each frame the cast stands idle, track 23 (again), until slot 7's actor stands.
        GCALL(c, game::F_060624B0, 0x0609965Au);
        if (c->r[0] != 0) goto scene2;
        GCALL_ARGS(c, k0::F_06008714, 0x06099666u, 23u, 15u);
        c->r[3] = actor_in(7);
        if (c->r[3] == 0 || rd8(c->r[3] + act::ACTION) != STANDING) goto scene2;
        wr32(LIMIT_L, c->r[13]);
        wr32(LIMIT_R, 0x70000000u);
        request(c, 1, 0);
        EV_SPAWN(c, 28u, 8u, field(c, TARGET) + 0x02000000u, c->r[9], 0x06099690u);
        for (uint32_t s = 9; s <= 13; ++s)
            EV_SPAWN(c, 29u, s, field(c, TARGET) + 0x01800000u, c->r[9], FORMATION_RET[s - 9]);
        for (uint32_t s : {10u, 9u, 8u}) set_word(c, s, c->r[13]);
        for (uint32_t s : {10u, 9u, 8u}) set_role(c, s, 7);
        c->r[4] = c->r[14] + ROLE;
        c->r[3] = game::F_06064B84;
    s3_end0:
        for (uint32_t s : {7u, 2u, 1u, 0u}) wr8(c->r[4] + s, 6);
        GCALL_ARGS(c, c->r[3], 0x0609977Au, 8u);
        set_field(c, HALF_TARGET, c->r[13]);
        set_step(c, 1);
        goto scene2;
    case 1:
        GCALL(c, game::F_06064C34, 0x06099784u);
        if ((c->r[0] & 0xFFFFu) != 0) goto scene2;
        GCALL(c, game::F_060624B0, 0x0609978Eu);
        if (c->r[0] != 0) goto scene2;
        GMESSAGE(c, 9u, 0x0609979Au);
        GCALL_ARGS(c, game::F_06062428, 0x060997A6u, 0x00040003u);
        GMESSAGE(c, c->r[0] != 0 ? 11u : 10u, 0x060997B6u);
        set_word(c, 8, 32);
        set_role(c, 8, 13);
        set_field(c, TIMER, 64);
        set_step(c, 2);
        goto scene2;
    case 2:
        // The count runs out first, then the queue empties.
        if (field(c, TIMER) != 0) {
            set_field(c, TIMER, field(c, TIMER) - 1);
            goto scene2;
        }
        GCALL(c, game::F_06064C34, 0x060997E0u);
        if ((c->r[0] & 0xFFFFu) != 0) goto scene2;
        c->r[4] = c->r[14] + ROLE;
        c->r[0] = 6;
        c->r[3] = 96;
    s3_end2:
        for (uint32_t s : {13u, 12u, 11u}) wr8(c->r[4] + s, c->r[0]);
        set_field(c, TIMER, c->r[3]);
        set_step(c, 3);
        goto scene2;
    case 3:
        set_field(c, TIMER, field(c, TIMER) - 1);
        if (field(c, TIMER) != 0) goto scene2;
        if (rd8(k0::DIFFICULTY) != 0) wr8(k0::CLOSING_MARK, c->r[8]);
        wr8(k0::STORY_END, c->r[11]);
        set_step(c, 4);
        goto scene2;
    default: goto scene2;
    }

scene2:
    // The second scene: the cast and slot 7, then its script.
    if (rd8(SCENE) != 2) goto scene1;
    GSLOT_STEP(c, st091::F_06099D80, 0u, (c)->r[14], 0u, 0x0609980Au);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(1), (c)->r[14], 1u, 0x06099812u);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(2), (c)->r[14], 2u, 0x0609981Au);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(3), (c)->r[14], 3u, 0x06099822u);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(4), (c)->r[14], 4u, 0x0609982Au);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(5), (c)->r[14], 5u, 0x06099832u);
    c->r[5] = c->r[14];
    c->r[6] = c->r[11];
s2_slot7:
    GCALL_ARGS(c, st091::F_06099D80, 0x06099872u, 7u, c->r[5], c->r[6]);
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        if ((int32_t)field(c, TIMER) > 0) {
            c->r[4] = c->r[5] = shar(field(c, TIMER), 4);
            GCALL(c, k0::F_060086D4, 0x06099880u);
            set_field(c, TIMER, field(c, TIMER) - 1);
            if (field(c, TIMER) != 0) goto scene1;
            GCALL(c, k0::F_060089BA, 0x0609988Eu);
        }
        GCALL(c, game::F_060624B0, 0x0609989Au);
        if (c->r[0] != 0) goto scene1;
        // Slot 7's actor (level 45, sub-task 14) past the cast, the camera's left limit at the screen,
        // track 19.
        set_field(c, TARGET, field(c, TARGET) + 0x01800000u);
        set_field(c, HALF_TARGET, c->r[13]);
        request(c, 45, 14);
        EV_SPAWN(c, 10u, 7u, field(c, TARGET) + 0x00400000u, c->r[13], 0x060998C6u);
        set_role(c, 7, 4);
        wr32(LIMIT_L, rd32(EDGE_L));
        wr32(LIMIT_R, 0x12500000u);
        GCALL_ARGS(c, k0::F_06008714, 0x060998E6u, 19u, 15u);
        set_step(c, 1);
        goto scene1;
    case 1:
    s2_step1:
        if (field(c, CENTRE) != field(c, TARGET)) goto scene1;
        for (uint32_t s : {2u, 1u, 0u}) set_role(c, s, 5);
        set_step(c, 2);
        goto scene1;
    case 2:
        GCALL(c, game::F_060624B0, 0x06099976u);
        if (c->r[0] != 0) goto scene1;
        for (uint32_t s : {2u, 1u}) set_role(c, s, 12);
        set_step(c, 3);
        goto scene1;
    case 3:
        GCALL(c, game::F_06064C34, 0x06099984u);
        if ((c->r[0] & 0xFFFFu) != 0) goto scene1;
        set_role(c, 7, 3);
        set_step(c, 4);
        goto scene1;
    case 4:
        // Slot 7's actor standing: the scene ends, the actor framed and in play, its panel shown.
        c->r[4] = actor_in(7);
        if (c->r[4] == 0 || rd8(c->r[4] + act::ACTION) != STANDING) goto scene1;
        wr8(SCENE, c->r[13]);
        GCALL_ARGS(c, game::F_060625CC, 0x060999A0u, c->r[14]);
        c->r[4] = actor_in(7);
        if (c->r[4] != 0) {
            wr8(c->r[4] + act::CAMERA_MARK, c->r[8]);
            wr8(c->r[4] + act::LIMITS, c->r[13]);
            GCALL(c, game::F_06061B94, 0x060999B4u);
            if (c->r[0] != 0) wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFDu);
        }
        set_step(c, 5);
        goto scene1;
    default: goto scene1;
    }

scene1:
    // The opening: the cast and slots 9 to 13, then its script.
    if (rd8(SCENE) != 1) goto done;
    GSLOT_STEP(c, st091::F_06099D80, 0u, (c)->r[14], 0u, 0x060999DAu);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(1), (c)->r[14], 1u, 0x060999E6u);
    c->r[3] = game::FIXED_SLOTS + 4;
    c->r[5] = c->r[14];
    c->r[6] = 2;
s1_cast2:
    GCALL_ARGS(c, st091::F_06099D80, 0x06099A56u, rd32(c->r[3]), c->r[5], c->r[6]);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(3), (c)->r[14], 3u, 0x06099A62u);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(4), (c)->r[14], 4u, 0x06099A6Eu);
    GSLOT_STEP(c, st091::F_06099D80, fixed_slot(5), (c)->r[14], 5u, 0x06099A7Au);
    GSLOT_STEP(c, st091::F_06099D80, 9u, (c)->r[14], c->r[11], 0x06099A86u);
    GSLOT_STEP(c, st091::F_06099D80, 10u, (c)->r[14], c->r[11], 0x06099A8Eu);
    GSLOT_STEP(c, st091::F_06099D80, 11u, (c)->r[14], c->r[11], 0x06099A96u);
    GSLOT_STEP(c, st091::F_06099D80, 12u, (c)->r[14], c->r[11], 0x06099A9Eu);
    GSLOT_STEP(c, st091::F_06099D80, 13u, (c)->r[14], c->r[11], 0x06099AA6u);
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        // Four kind-22 actors (level 5, sub-task 21) high above the floor, five of kind 15 (level 25,
        // sub-task 8) to the left, each with its status panel; the cast's walk.
        request(c, 5, 21);
        for (i = 0; i < std::size(OPENING); ++i) {
            if (i == FIRST_KIND15) {
                wr8(c->r[10] + 6, 25);
                wr16(c->r[10] + 8, 8);
            }
            c->r[3] = OPENING[i].dx;
            c->r[5] = OPENING[i].slot;
            c->r[7] = OPENING[i].z;
        s1_spawn:
            EV_SPAWN(c, OPENING[i].kind, c->r[5], field(c, TARGET) + c->r[3], c->r[7], OPENING[i].ret);
            c->r[4] = c->r[0];
            if (c->r[4] == 0) continue;
            if (OPENING[i].height != 0) {
                c->r[0] = act::MOTION;
                c->r[3] = OPENING[i].height;
            s1_setup:
                wr8(c->r[4] + c->r[0], c->r[13]);
                wr32(c->r[4] + act::HEIGHT, c->r[3]);
            }
            GCALL(c, game::F_06061B94, OPENING[i].panel);
        }
        for (uint32_t s : {2u, 1u, 0u}) set_role(c, s, 8);
        set_step(c, 1);
        goto done;
    case 1:
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto done;
        set_word(c, 10, 64);
        set_word(c, 11, 144);
        for (uint32_t s : {11u, 10u}) set_role(c, s, 9);
        set_field(c, TIMER, 128);
        set_step(c, 2);
        goto done;
    case 2:
        set_field(c, TIMER, field(c, TIMER) - 1);
        if (field(c, TIMER) != 0) goto done;
        for (uint32_t s : {2u, 1u, 0u}) set_role(c, s, 3);
        set_field(c, TIMER, 32);
        set_step(c, 3);
        goto done;
    case 3:
        set_field(c, TIMER, field(c, TIMER) - 1);
        if (field(c, TIMER) != 0) goto done;
        for (uint32_t s : {0u, 1u, 2u}) set_word(c, s, rd32(LIMIT_L));
        for (uint32_t s : {2u, 1u, 0u}) set_role(c, s, 2);
        set_word(c, 9, 16);
        set_word(c, 12, 48);
        set_word(c, 13, 32);
        for (uint32_t s : {13u, 12u, 9u}) set_role(c, s, 9);
        set_field(c, TIMER, 32);
        set_step(c, 4);
        goto done;
    case 4:
        set_field(c, TIMER, field(c, TIMER) - 1);
        if (field(c, TIMER) != 0) goto done;
        for (uint32_t s : {2u, 1u, 0u}) set_role(c, s, 10);
        set_field(c, TIMER, 96);
        set_step(c, 5);
        goto done;
    case 5:
        // The camera over to slot 9's actor, its old target kept.
        set_field(c, TIMER, field(c, TIMER) - 1);
        if (field(c, TIMER) != 0) goto done;
        c->r[3] = actor_in(9);
        if (c->r[3] == 0) {
            set_field(c, TIMER, c->r[8]);  // waits for the actor, acting on the next frame it exists
            goto done;
        }
        set_field(c, KEPT_TARGET, field(c, TARGET));
        set_field(c, TARGET, rd32(c->r[3] + act::X) + 0x00400000u);
        set_step(c, 6);
        goto done;
    case 6:
        if (field(c, CENTRE) != field(c, TARGET)) goto done;
        set_role(c, 10, 11);
        set_field(c, TIMER, 64);
        set_step(c, 7);
        goto done;
    case 7:
        set_field(c, TIMER, field(c, TIMER) - 1);
        if (field(c, TIMER) != 0) goto done;
        set_field(c, TARGET, field(c, KEPT_TARGET));
        set_step(c, 8);
        goto done;
    case 8:
        if (field(c, CENTRE) != field(c, TARGET)) goto done;
        wr8(SCENE, c->r[13]);
        GCALL_ARGS(c, game::F_060625CC, 0x06099D5Cu, c->r[14]);
        set_step(c, 9);
        goto done;
    default: goto done;
    }

done:
    pop_saves(c, st091::SAVES_060994D4);
    RTS(c);
}

#undef EV_SPAWN
