// The scene director, the stage's frame hook, run by GAME.BIN's system task once a frame with R4 = its
// record: the director state (the stage cleared, event mode 8 reached, the fight with the role-1 actor
// going down and the slot-8 actor reaching action 114), then, in event mode 8, one command step of each
// of the scene's role actors and of slot 7 before event block 8; in any other event mode the blocks of
// the other modes. Those blocks run on in the same frame and return through the routine's epilogue.
//
// Frame: R10, R9, R8 and PR pushed, 156 bytes of locals below them: +152 the record, +148 the actor
// under test, +120 down to +100 the step results of roles 0 to 5 (state 1 parks three record words at
// +120, +92 and +96 while it resets the record).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the scene record.
constexpr uint32_t STATE = 10, FRAMED = 36, PICTURE = 44, TIMER = 52, WIDTH_TARGET = 76;
// The frame's words.
constexpr uint32_t F_RECORD = 152, F_ACTOR = 148, F_RESULTS = 120;
constexpr uint32_t SLOT8 = k0::STORY_ACTORS + 4 * 8;

uint32_t record(sh2_ctx *c) {
    return rd32(c->r[15] + F_RECORD);
}

enum entry : uint32_t {
    E_START = 0x060994F0u,
    E_STATES = 0x060994FEu,
    E_STATE_1 = 0x0609956Cu,
    E_RESET_1 = 0x06099594u,
    E_DOWN_2 = 0x06099670u,
    E_DOWN_3 = 0x060997F2u,
    E_SLOT8_3 = 0x06099866u,
    E_DOWN_4 = 0x0609996Cu,
    E_MODE15_TAIL = 0x06099A48u,
};

// The per-frame steps' return points, one copy of the calls per state's path: the call of role k
// returns to base + 8k.
constexpr uint32_t STEPS_IDLE = 0x06099530u, STEPS_1 = 0x06099620u, STEPS_2 = 0x06099790u,
                   STEPS_3 = 0x06099910u, STEPS_4 = 0x06099AF0u;

}  // namespace

// 060994F0: the hook, R4 = the scene record: pushes R10, R9, R8 and PR, opens the frame, R3 = 152.
// 060994FE: the record stored at frame +152 (R3 = 152), then the state switch.
// 0609956C: state 1's test of T (event mode 8): the reset with the kept words, then the steps.
// 06099594: state 1's reset through R3 (the words kept in the frame), the words back, state 5, the steps.
// 06099670: state 2's player-down handling from +250's store (R0 = 252, R1 = +252, R2 = the actor).
// 060997F2: state 3's player-down handling (frame +148 = the actor), then its slot-8 check.
// 06099866: state 3's slot-8 check (R3 = the slot-8 entry's address).
// 0609996C: state 4's pair copies and player-down handling (R0 = 148, R2 = the actor), its slot-8 check.
// 06099A48: the tail of state 4's start of event mode 15, the slot-8 actor and the mode written (R0 = 152,
// the record's place in the frame): the reset and framing of the record, state 5, the steps.
SH2_INNER(st122_director, 0x060994F0u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x060997F2u,
          0x06099866u, 0x0609996Cu, 0x06099A48u)
void st122_director(sh2_ctx *c, uint32_t e) {
    uint32_t state = 0, steps = STEPS_IDLE, p = 0;
    switch (e) {
    case E_START: break;
    case E_STATES: goto states;
    case E_STATE_1:
        steps = STEPS_1;
        if (c->t) goto state_1;
        goto per_frame;
    case E_RESET_1: steps = STEPS_1; goto reset_1;
    case E_DOWN_2:
        state = 2, steps = STEPS_2, p = c->r[2];
        wr16(p + act::STUN, c->r[1]);
        goto down_rest;
    case E_DOWN_3: state = 3, steps = STEPS_3, p = rd32(c->r[15] + F_ACTOR); goto down;
    case E_SLOT8_3: state = 3, steps = STEPS_3; goto slot8;
    case E_DOWN_4: state = 4, steps = STEPS_4, p = c->r[2]; goto down;
    case E_MODE15_TAIL: state = 4, steps = STEPS_4; goto mode_tail;
    }
    push_saves(c, st122::SAVES_060994F0);
    c->r[15] -= 156;
    c->r[3] = F_RECORD;
states:
    wr32(c->r[15] + c->r[3], c->r[4]);
    state = rd8(c->r[4] + STATE);
    switch (state) {
    case 0: goto state_0;
    case 1: steps = STEPS_1; goto state_1_test;
    case 2: steps = STEPS_2; goto fight;
    case 3: steps = STEPS_3; goto fight;
    case 4: steps = STEPS_4; goto fight;
    default: goto per_frame;
    }

    // State 0: the stage cleared (past the second wave, slots 8 to 31 empty): event mode 1.
state_0:
    if ((int32_t)rds8(k0::STORY_WAVES) <= 2) goto per_frame;
    GCALL_ARGS(c, game::F_0606352A, 0x06099514u, 8u, 31u);
    if (c->r[0] != 0) goto per_frame;
    wr8(k0::STORY_EVENT, 1);
    GCALL_ARGS(c, game::F_060621BC, 0x0609951Eu, record(c));
    GCALL_ARGS(c, game::F_0606261A, 0x06099524u, record(c));
    wr8(record(c) + STATE, 1);
    goto per_frame;

    // State 1: event mode 8 reached: the record reset and framed again, its framed-actor list and
    // target half-width kept across, the picture flag cleared, the camera window applied; state 5.
state_1_test:
    c->r[3] = k0::STORY_EVENT;
    c->t = rds8(c->r[3]) == 8;
    if (!c->t) goto per_frame;
state_1:
    c->r[4] = record(c);
    wr32(c->r[15] + F_RESULTS, rd32(c->r[4] + WIDTH_TARGET));
    wr32(c->r[15] + 92, rd32(c->r[4] + FRAMED));
    wr32(c->r[15] + 96, rd32(c->r[4] + FRAMED + 4));
    c->r[3] = game::F_060621BC;
reset_1:
    c->r[4] = record(c);
    GCALL(c, c->r[3], 0x0609959Au);
    GCALL_ARGS(c, game::F_0606261A, 0x060995A0u, record(c));
    c->r[4] = record(c);
    wr32(c->r[4] + FRAMED, rd32(c->r[15] + 92));
    wr32(c->r[4] + FRAMED + 4, rd32(c->r[15] + 96));
    wr32(c->r[4] + WIDTH_TARGET, rd32(c->r[15] + F_RESULTS));
    wr32(c->r[4] + PICTURE, 0);
    GCALL_ARGS(c, game::F_060626F0, 0x060995BEu, c->r[4]);
    wr8(record(c) + STATE, 5);
    goto per_frame;

    // States 2 to 4, the fight: while the stage may run its checks, the role-1 actor's upkeep (its
    // sub-task keeps its points; down without one: the player-down handling), then the slot-8 actor's
    // action 114 starts the event mode of the state.
fight:
    GCALL(c, game::F_06062568, 0x0609960Au);
    if (c->r[0] != 0) goto per_frame;
    p = rd32(k0::STORY_ACTORS + 4 * rd32(game::FIXED_SLOTS));
    wr32(c->r[15] + F_ACTOR, p);
    if (rd32(k0::STORY_SUBTASKS + 4 * rd32(game::FIXED_SLOTS)) != 0) {
        wr16(p + act::POINTS, rd16(p + act::POINTS_MAX));
        goto slot8;
    }
    if ((int32_t)rds8(k0::STORY_PARTY + rd32(game::FIXED_SLOTS)) >= 0) goto slot8;
down:
    wr16(p + act::COLOUR, rd16(p + act::BASE_COLOUR));
    wr16(p + act::POINTS, rd16(p + act::POINTS_MAX));
    wr16(p + act::GAUGE, rd16(p + act::GAUGE_MAX));
    wr16(p + act::STUN, rd16(p + act::STUN_MAX));
down_rest:
    wr8(p + act::CAMERA_MARK, 0);
    wr8(p + act::BOUNDS_OFF, 1);
    wr8(p + act::BOX_MASK, 0xFF);
    wr8(p + act::PAD, 0xFF);
    GCALL_ARGS(c, game::F_0606C5F0, 0x060996A0u + 0x180u * (state - 2), p);
    p = rd32(c->r[15] + F_ACTOR);
    wr8(p + act::ACTION, 105);
    wr8(p + act::MOTION, 9);
    GCALL_ARGS(c, game::F_06061C5E, 0x060996B0u + 0x180u * (state - 2), p, 2u);
    wr16(rd32(k0::STORY_PANEL_TABLE + 4 * rd32(game::FIXED_SLOTS)) + 2, 2);

    // The slot-8 actor in action 114: the event mode of the state, the record reset and framed; the
    // frame timer 112 but in state 4; state 5.
slot8:
    p = rd32(SLOT8);
    wr32(c->r[15] + F_ACTOR, p);
    if (rd8(p + act::ACTION) != 114) goto per_frame;
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099740u + 0x180u * (state - 2), p);
    p = rd32(c->r[15] + F_ACTOR);
    wr8(p + act::ACTION, 101);
    wr16(p + act::POINTS, 0xFFFF);
    wr8(p + act::MOTION, 1);
    wr8(k0::STORY_EVENT, 11 + state);
    c->r[0] = F_RECORD;
mode_tail:
    GCALL_ARGS(c, game::F_060621BC, 0x06099760u + 0x180u * (state - 2), rd32(c->r[15] + c->r[0]));
    GCALL_ARGS(c, game::F_0606261A, 0x06099766u + 0x180u * (state - 2), record(c));
    if (state != 4) wr32(record(c) + TIMER, 112);
    wr8(record(c) + STATE, 5);

    // In event mode 8 the command step of each role's slot (the results kept in the frame) and of
    // slot 7, then event block 8 with slot 7's result; else the blocks of the other event modes.
per_frame:
    if (rds8(k0::STORY_EVENT) != 8) {
        c->r[2] = st122::F_0609AE40;
        GJUMP(c, c->r[2]);
    }
    GCALL_ARGS(c, st122::F_0609C3FC, steps, 0u, record(c), 0u);
    wr32(c->r[15] + F_RESULTS, c->r[0]);
    for (uint32_t role = 1; role <= 5; ++role) {
        GCALL_ARGS(c, st122::F_0609C3FC, steps + 8 * role, rd32(game::FIXED_SLOTS + 4 * (role - 1)),
                   record(c), role);
        wr32(c->r[15] + F_RESULTS - 4 * role, c->r[0]);
    }
    GCALL_ARGS(c, st122::F_0609C3FC, steps + 48, 7u, record(c), 255u);
    c->r[1] = c->r[15];
    c->r[6] = 255;
    c->r[3] = st122::F_06099B48;
    GJUMP(c, c->r[3]);
}
