// The stage's event routine: the first call's opening set-up, the stage-clear trigger, the opening
// event (the actors' scripted steps, the music's fade-in, the hold, the hand-over to play) and the
// closing event (the scripted steps, then its sequence of spawns, camera moves, messages, the choice and
// the colour ramps that end the stage with its exit code). One guest routine with several entries: one
// body, entered at a label.
//
// Registers: R14 = the system task record, R8 = 2, R9 = 4, R11 = 0, R12 = 1, R13 = the event-mode byte's
// address (255 from the closing event's slot steps on). In the closing sequence R4 = 16 (its last
// sub-state), R5 = the exit code's address and R10 = GAME.BIN's message-queue test. The stack word below
// the saves holds the last stored scripted-step result (slot 0's in the opening, slot 10's in the
// closing event). The calls' return points lie inside the routine in its order of calls.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st141/st141.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the system task record.
constexpr uint32_t PHASE = 10;       // u8: 0 before the first call, 1 opening or play, 3 closing
constexpr uint32_t SUB = 11;         // s8: the event's sub-state
constexpr uint32_t SLOT_STATE = 12;  // u8 x 24: the actors' script states by slot
constexpr uint32_t COUNTER = 52;     // s32: the fade level, then the frame countdowns
constexpr uint32_t CENTRE_X = 56;    // s32: the event centre
constexpr uint32_t CENTRE_STEP = 60;
constexpr uint32_t CAMERA_X = 68;    // s32: the camera centre following CENTRE_X
constexpr uint32_t HALF_WIDTH = 76;  // s32: the target half-width
constexpr uint32_t SLOT_WORD = 80;   // s32 x 24: the slots' words

constexpr uint32_t FLAGS =
    k0::AVAILABLE;  // its bytes 39..43 are set when the opening starts above difficulty 0
constexpr uint32_t CLEARED_FLAG = k0::STORY_MARK_800;
constexpr uint32_t ANSWER = k0::STORY_NEXT;  // s8: the answer code of the last choice
constexpr int32_t FADE_END = 112, HOLD = 80, COUNTDOWN = 64;
constexpr uint32_t SUB_END = 16;
constexpr uint32_t FILL = 0x5210;  // the colour the closing fills the colour table with

void slot_states(uint32_t rec, std::initializer_list<uint32_t> slots, uint8_t v) {
    for (uint32_t s : slots) wr8(rec + SLOT_STATE + s, v);
}
// The display effect's colour ramp has ended.
bool ramp_done() {
    return rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) == 0;
}
// The counter counted down and stored; true once it reaches 0.
bool count_down(uint32_t rec) {
    const uint32_t n = rd32(rec + COUNTER) - 1;
    wr32(rec + COUNTER, n);
    return n == 0;
}
// The release of slots 8 to 10: their words, then their script states.
void release_8_10(uint32_t rec) {
    wr32(rec + SLOT_WORD + 4 * 8, 24);
    wr32(rec + SLOT_WORD + 4 * 9, 8);
    wr32(rec + SLOT_WORD + 4 * 10, 48);
    slot_states(rec, {10, 9, 8}, 10);
}

enum entry_point : uint32_t {
    E_START = 0x06099534u,
    E_FLAGS = 0x0609956Cu,
    E_FRAMING = 0x06099594u,
    E_FADE_DONE = 0x06099670u,
    E_DISPATCH = 0x06099770u,
    E_SPAWNS = 0x060997F2u,
    E_SPAWNED = 0x06099866u,
    E_RELEASED = 0x0609996Cu,
    E_RAMPS = 0x06099A48u,
    E_FILL = 0x06099AF0u,
};

}  // namespace

// 06099534: the event routine, R4 = the system task record: pushes R14 to R8 and PR and a local word,
// sets the routine's registers, then the phase step, the opening block and the closing block.
// 0609956C: the first call's five flags at R4 + 39 .. 43 (R12 = 1), then the rest of its set-up.
// 06099594: the first call's set-up past the slot tables' reset: the camera framing, then the opening.
// 06099670: the fade's sub-state with the counter at its end: the ramp and slot 0's result tested.
// 06099770: the closing sequence's dispatch on the sub-state through the stage's table.
// 06099A48: the closing handler that counts down and starts the colour ramps.
// 06099866: the spawning handler's tail past the six spawns and the centre's move: the script states,
// the camera's steps, sub-state 1.
SH2_INNER(st141_event, 0x06099534u, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x06099770u, 0x06099866u,
          0x06099A48u)
void st141_event(sh2_ctx *c, uint32_t e) {
    int16_t d = 0;
    uint32_t k = 0;
    switch ((entry_point)e) {
    case E_START: break;
    case E_FLAGS: goto flags;
    case E_FRAMING: goto framing;
    case E_FADE_DONE: goto fade_done;
    case E_DISPATCH: goto dispatch;
    case E_SPAWNS: goto spawns;
    case E_SPAWNED: goto spawned;
    case E_RELEASED: d = 442; goto released;
    case E_RAMPS: goto ramps;
    case E_FILL: goto fill;
    }
    push_saves(c, st141::SAVES_06099534);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[8] = 2;
    c->r[9] = 4;
    c->r[11] = 0;
    c->r[12] = 1;
    c->r[13] = k0::STORY_EVENT;
    c->r[4] = FLAGS;

    // The phase step: the first call's set-up; the stage-clear trigger during play.
    c->r[0] = rd8(c->r[14] + PHASE);
    if (c->r[0] == 0) {
        if (rd8(k0::DIFFICULTY) != 0) {
        flags:
            for (uint32_t n = 39; n <= 43; ++n) wr8(c->r[4] + n, c->r[12]);
        }
        wr8(c->r[13], c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060621BC, 0x06099590u);
    framing:
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606261A, 0x06099598u);
        wr32(c->r[14] + HALF_WIDTH, c->r[11]);
        wr8(c->r[14] + PHASE, c->r[12]);
    } else if (c->r[0] == c->r[12]) {
        GCALL(c, game::F_06062568, 0x060995A4u);
        if (c->r[0] == 0 && (int32_t)rds8(k0::STORY_WAVES) >= (int32_t)c->r[9]) {
            GCALL_ARGS(c, game::F_0606352A, 0x060995B4u, 8u, 31u);
            if (c->r[0] == 0) {
                if (rd8(k0::DIFFICULTY) != 0) wr8(CLEARED_FLAG, c->r[12]);
                wr8(c->r[13], c->r[8]);
                c->r[4] = c->r[14];
                GCALL(c, game::F_060621BC, 0x060995CCu);
                c->r[4] = c->r[14];
                GCALL(c, game::F_0606261A, 0x060995D2u);
                wr8(c->r[14] + PHASE, 3);
            }
        }
    }

    // The opening block: the scripted steps of slot 0 and the five characters, then the sub-state.
    if (rd8(c->r[13]) != c->r[12]) goto closing;
    GCALL_ARGS(c, st141::F_06099B26, 0x060995E6u, 0u, c->r[14], 0u);
    wr32(c->r[15], c->r[0]);
    for (k = 1; k <= 5; ++k)
        GCALL_ARGS(c, st141::F_06099B26, 0x060995F0u + 10 * k, rd32(game::FIXED_SLOTS + 4 * (k - 1)),
                   c->r[14], k);
    switch (rds8(c->r[14] + SUB)) {
    case 0:
        slot_states(c->r[14], {2, 1, 0}, 5);
        wr32(c->r[14] + COUNTER, c->r[11]);
        wr8(c->r[14] + SUB, c->r[12]);
        break;
    case 1:
        if ((int32_t)rd32(c->r[14] + COUNTER) < FADE_END) {
            c->r[0] = rd32(c->r[14] + COUNTER) + 1;
            wr32(c->r[14] + COUNTER, c->r[0]);
            c->r[4] = shar(c->r[0], 4);
            c->r[5] = c->r[4];
            GCALL(c, k0::F_060086D4, 0x06099668u);
            break;
        }
    fade_done:
        if (ramp_done() && rd32(c->r[15]) == c->r[12]) {
            wr32(c->r[14] + COUNTER, HOLD);
            wr8(c->r[14] + SUB, c->r[8]);
        }
        break;
    case 2:
        if (count_down(c->r[14])) {
            slot_states(c->r[14], {2, 1}, 3);
            wr8(c->r[14] + SUB, 3);
        }
        break;
    case 3:
        c->r[4] = c->r[14];
        GCALL(c, game::F_060625CC, 0x060996B0u);
        wr8(c->r[13], c->r[11]);
        wr8(k0::STORY_WAVES, 0xFFu);
        wr8(c->r[14] + SUB, c->r[9]);
        break;
    default: break;
    }

    // The closing block: the scripted steps of slot 0, the five characters and slots 8 to 13, then the
    // closing sequence.
closing:
    if (rd8(c->r[13]) != c->r[8]) goto exit;
    GCALL_ARGS(c, st141::F_06099B26, 0x060996D0u, 0u, c->r[14], 0u);
    for (k = 1; k <= 5; ++k)
        GCALL_ARGS(c, st141::F_06099B26, 0x060996D0u + 10 * k, rd32(game::FIXED_SLOTS + 4 * (k - 1)),
                   c->r[14], k);
    c->r[13] = 255;
    for (k = 8; k <= 13; ++k) {
        GCALL_ARGS(c, st141::F_06099B26, 0x06099710u + 8 * k, k, c->r[14], c->r[13]);
        if (k == 10) wr32(c->r[15], c->r[0]);
    }
    c->r[4] = SUB_END;
    c->r[5] = k0::STORY_END;
    c->r[10] = game::F_06064C34;

    // The dispatch: sub-states 0 to 15 through the stage's table, anything else returns.
dispatch:
    c->r[0] = (uint32_t)rds8(c->r[14] + SUB);
    if (c->r[0] >= 16) goto exit;
    d = (int16_t)rds16(st141::CLOSING_CASES + 2 * c->r[0]);
    switch (d) {
    case 72:  // GAME.BIN's actors settled: the six spawns beyond the right edge, the camera's move
        GCALL(c, game::F_060624B0, 0x060997D4u);
        if (c->r[0] != 0) break;
    spawns:
        wr32(game::CAMERA + cam::LIMIT_R, 0x70000000u);
        wr8(game::SPAWN + 1, c->r[11]);
        wr8(game::SPAWN + 6, 15);
        wr16(game::SPAWN + 8, c->r[11]);
        for (k = 8; k <= 13; ++k)
            GCALL_ARGS(c, game::F_060620F6, 0x06099802u + 0x0Eu * (k - 8), k <= 10 ? 19u : 15u, k,
                       rd32(game::CAMERA + cam::EDGE_R) + 0x02000000u, 0u);
        c->r[0] = rd32(c->r[14] + CENTRE_X) + 0x01800000u;
        wr32(c->r[14] + CENTRE_X, c->r[0]);
        for (k = 0; k <= 2; ++k) wr32(c->r[14] + SLOT_WORD + 4 * k, c->r[0]);
    spawned:
        slot_states(c->r[14], {2, 1, 0}, 2);
        slot_states(c->r[14], {13, 12, 11, 10, 9, 8}, 5);
        wr32(c->r[14] + HALF_WIDTH, c->r[11]);
        wr32(c->r[14] + CENTRE_STEP, 0x20000u);
        wr8(c->r[14] + SUB, c->r[12]);
        break;
    case 260:  // the camera at the event centre: the three walk on
        if (rd32(c->r[14] + CENTRE_X) != rd32(c->r[14] + CAMERA_X)) break;
        slot_states(c->r[14], {2, 1, 0}, 7);
        wr8(c->r[14] + SUB, c->r[8]);
        break;
    case 290:  // GAME.BIN's actors settled: message 1 queued
        GCALL(c, game::F_060624B0, 0x060998AEu);
        if (c->r[0] != 0) break;
        c->r[4] = 1;
        GCALL(c, game::F_06064B84, 0x060998BAu);
        wr8(c->r[14] + SUB, 3);
        break;
    case 314:  // the queue empty: message 9 current
        GCALL(c, c->r[10], 0x060998C6u);
        if (sx16(c->r[0]) != 0) break;
        GCALL_ARGS(c, game::F_06064BD6, 0x060998D4u, 9u, 0x18u);
        wr8(c->r[14] + SUB, c->r[9]);
        break;
    case 384:  // the current message done: slot 1's state, then the branch by the choice's answer
        GCALL(c, game::F_06064C3E, 0x0609990Cu);
        if (sx16(c->r[0]) != 0) break;
        wr8(c->r[14] + SLOT_STATE + 1, 9);
        switch (rds8(ANSWER)) {
        case 0x26: wr8(c->r[14] + SUB, 5); break;
        case 0x29: wr8(c->r[14] + SUB, 8); break;
        case 0x2C: wr8(c->r[14] + SUB, 10); break;
        default: break;
        }
        break;
    case 442:  // the queue empty: slots 8 to 10 released
    case 544:
    case 622:
        GCALL(c, c->r[10], 0x06099946u);
        if (sx16(c->r[0]) != 0) break;
    released:
        release_8_10(c->r[14]);
        wr8(c->r[14] + SUB, d == 442 ? 6 : d == 544 ? 9 : 11);
        break;
    case 490:  // slot 10 gone: message 7 queued
        if ((int32_t)rd32(c->r[15]) >= 0) break;
        c->r[4] = 7;
        GCALL(c, game::F_06064B84, 0x0609997Eu);
        wr8(c->r[14] + SUB, 7);
        break;
    case 510:  // the queue empty (or slot 10 gone): the three leave, the countdown
    case 592:
        if (d == 510) {
            GCALL(c, c->r[10], 0x0609998Au);
            if (sx16(c->r[0]) != 0) break;
        } else if ((int32_t)rd32(c->r[15]) >= 0) {
            break;
        }
        slot_states(c->r[14], {2, 1, 0}, 11);
        wr32(c->r[14] + COUNTER, COUNTDOWN);
        wr8(c->r[14] + SUB, 15);
        break;
    case 670:  // slot 10 gone: message 8 queued, the countdown
        if ((int32_t)rd32(c->r[15]) >= 0) break;
        c->r[4] = 8;
        GCALL(c, game::F_06064B84, 0x06099A32u);
        wr32(c->r[14] + COUNTER, COUNTDOWN);
        wr8(c->r[14] + SUB, 12);
        break;
    case 704:  // the queue empty: the countdown, then the colour ramps
    ramps:
        GCALL(c, c->r[10], 0x06099A4Cu);
        if (sx16(c->r[0]) != 0) break;
        if (!count_down(c->r[14])) break;
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063u);
        GCALL_ARGS(c, game::F_06063760, 0x06099A66u, 110u, 110u, 130u);
        GCALL_ARGS(c, game::F_06063796, 0x06099A72u, 0u, 60u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        GCALL_ARGS(c, game::F_060635E0, 0x06099A7Cu, 0u, k0::COLOUR_OFFSET_BASE, k0::COLOUR_OFFSET_BASE);
        GCALL_ARGS(c, game::F_06062452, 0x06099A84u, 0x00030000u);
        wr8(c->r[14] + SUB, 13);
        break;
    case 774:  // the ramp ended: the next ramp
        if (!ramp_done()) break;
        GCALL_ARGS(c, game::F_06063760, 0x06099A9Au, 255u, 255u, 230u);
        GCALL_ARGS(c, game::F_06063796, 0x06099AA6u, 0u, 15u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        wr8(c->r[14] + SUB, 14);
        break;
    case 810:  // the ramp ended: two script states, the colour table filled, exit code 0xFE
        if (!ramp_done()) break;
        slot_states(c->r[14], {2, 1}, 4);
    fill:
        c->r[12] = FILL;
        c->r[13] = 0x800;
        for (uint32_t i = 0; i < c->r[13]; i += 4)
            for (uint32_t j = 0; j < 4; ++j) wr16(k0::COLOURS + 2 * (i + j), c->r[12]);
        wr8(c->r[5], 0xFEu);
        wr8(c->r[14] + SUB, c->r[4]);
        break;
    case 888:  // the countdown, then exit code 0xFF
        if (!count_down(c->r[14])) break;
        wr8(c->r[5], c->r[13]);
        wr8(c->r[14] + SUB, c->r[4]);
        break;
    default: GJUMP(c, st141::CLOSING_BASE + (uint32_t)(int32_t)d); return;
    }

exit:
    c->r[15] += 4;
    pop_saves(c, st141::SAVES_06099534);
    RTS(c);
}

// Entries inside the closing handlers' stores, each run from its step's start: before each in the step
// lie only stores of constants (or of R11 = 0) and no call, so the rows store the same values again.
// 060997F2: the spawning handler's six spawns and the centre's move, inside the spawn request's fields
// past the settled test (its call's result no longer needed): from the right limit's store.
SH2_ENTRY void st141_060997F2(sh2_ctx *c) {
    st141_event(c, E_SPAWNS);
}
// 0609996C: handler 442's tail (slot 8's script state, sub-state 6), inside the release of slots 8 to 10
// past the queue test: from the slots' words.
SH2_ENTRY void st141_0609996C(sh2_ctx *c) {
    st141_event(c, E_RELEASED);
}
// 06099AF0: handler 810's colour-table fill loop and the exit code 0xFE: the loop stores 0x5210 into
// every entry of the table from the first, so whatever entry it has reached, the row runs it from its
// start (R12 = 0x5210, R13 = 0x800, the index from 0), then the exit code through R5 and sub-state R4.
SH2_ENTRY void st141_06099AF0(sh2_ctx *c) {
    st141_event(c, E_FILL);
}
