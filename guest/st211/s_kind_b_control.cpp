// Kind B's computer control: the task (a control record, R4 = it) that each frame clears its actor's pad
// words (not while a scripted scene holds the updates), starts the actor in action 16 or in its entrance
// action 12, then fights: a random target for GAME.BIN's movement input now and then, the nearest opponent
// every frame, the attack decision against it and GAME.BIN's guard reaction; the task frees itself once its
// actor is gone, also while the updates are held. The decision writes one move's pad words into the actor by
// the distances to the opponent, the floor and random draws. The return points of the calls are chosen
// inside each routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves S = st211::SAVES_0609EEFC;
constexpr uint32_t FIGHTING = 16, ENDING = 48, FREEING = 49;

void task_done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// State 1 past the resets (R11 = 16): the entrance action, then fighting.
void entrance(sh2_ctx *c) {
    wr8(c->r[13] + act::ACTION, 12);
    wr8(c->r[13] + act::MOTION, 2);
    wr16(c->r[14] + ctl::STATE, c->r[11]);
    task_done(c);
}

// The state dispatch (R14 = the record, R13 = the actor, R12 = 0, R11 = 16).
void dispatch(sh2_ctx *c) {
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return task_done(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609EF8Cu, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, c->r[11]);
        return task_done(c);
    case 1:
        if (rd16(c->r[13] + act::STATE) == 0) return task_done(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609EFB2u, c->r[13]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609EFBAu, c->r[13]);
        return entrance(c);
    case FIGHTING:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609EFDAu, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609EFE2u);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609F000u, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609F008u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return task_done(c);
        GCALL_ARGS(c, st211::F_0609F060, 0x0609F016u, c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: return task_done(c);
    }
}

// ---- The attack decision: R14 = A, R13 = O, R12 = dx, R10 = dy, R8 = 1, R9 = 4, R11 = the turn fix; the
// locals dir OR 0x20 (at R15) and dir.

constexpr sh2_saves DS = st211::SAVES_0609A5C6;

void decide_done(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, DS);
    RTS(c);
}
uint32_t dir(sh2_ctx *c) {
    return rd32(c->r[15] + 4);
}
bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// (H, N): the held and pressed words, the turn fix (R4 = A, R5 = O), the end.
void press(sh2_ctx *c, uint32_t held, uint32_t pressed, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[11], ret, c->r[14], c->r[13]);
    decide_done(c);
}

// Blocks 2 to 4.
void air_blocks(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (grounded(a) && airborne(o)) {
        if (dx < 0x200000 && dy < 0x600000) return press(c, dir(c) | 0x20u, 1, 0x0609F1D2u);
        if (dx < 0x400000 && dy < 0x800000) return press(c, 0, 4, 0x0609F1F6u);
        if (dx < 0x600000 && dy > 0x600000) return press(c, 0x20, 4, 0x0609F21Eu);
    }
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(o + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) return press(c, 0x20, 1, 0x0609F27Cu);
        if (dx < 0x600000 && dy < 0x600000) return press(c, 0x20, 4, 0x0609F29Cu);
    }
    if (airborne(a) && airborne(o) && (int32_t)rd32(o + act::HEIGHT) < (int32_t)rd32(a + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) return press(c, 0, 1, 0x0609F2DAu);
        if (dx < 0x600000 && dy < 0x600000) return press(c, 0, 4, 0x0609F2F2u);
    }
    decide_done(c);
}

// Block 1 from its coin on.
void ground_coin(sh2_ctx *c) {
    GRANDOM(c, 0x0609F0FCu);
    const int32_t dx = (int32_t)c->r[12];
    const uint32_t d = dir(c);
    if (c->r[0] & 1) {
        if (dx < 0x200000) return press(c, 0, 1, 0x0609F112u);
        if (dx < 0x300000) return press(c, 0, 4, 0x0609F124u);
        if (dx < 0x400000) return press(c, d, 1, 0x0609F136u);
        if (dx < 0x500000) return press(c, d, 4, 0x0609F148u);
    } else {
        if (dx < 0x200000) return press(c, 0x20, 1, 0x0609F15Eu);
        if (dx < 0x300000) return press(c, d | 0x20u, 1, 0x0609F170u);
        if (dx < 0x400000) return press(c, 0x20, 4, 0x0609F182u);
        if (dx < 0x500000) return press(c, d | 0x20u, 4, 0x0609F194u);
    }
    air_blocks(c);
}

}  // namespace

// 0609EEFC: the task. 0609EF50: past the hold test (R12 = 0): the clears, then the states. 0609EFBA:
// state 1 past the resets (R11 = 16). Inside, R14 = the record, R13 = its actor.
SH2_INNER(st211_kind_b_control, 0x0609EEFCu, 0x0609EF50u, 0x0609EFBAu)
void st211_kind_b_control(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609EFBAu) return entrance(c);
    if (e != 0x0609EF50u) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        c->r[13] = rd32(c->r[14] + ctl::ACTOR);
        c->r[11] = FIGHTING;
        c->r[12] = 0;
        if (rd16(c->r[14] + ctl::STATE) < ENDING &&
            (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
            wr16(c->r[14] + ctl::STATE, ENDING);
            return dispatch(c);
        }
        if (rd8(k0::STORY_EVENT) != 0) return task_done(c);
    }
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
    c->r[11] = FIGHTING;
    dispatch(c);
}

// 0609F224 and 0609F282: points of the decision's rule blocks 2 and 3 (R14 = A, R13 = O, R12 = dx, R10 =
// dy, R8 = 1, R9 = 4, R11 = the turn fix, R4 = 0x600000; the locals dir OR 0x20 and dir): they run the
// blocks from block 2's first test on. Blocks 2 to 4 only test the distances and the heights until a
// rule presses (no call, no draw before), so the tests the guest made before either point are made
// again with the same outcome.
SH2_ENTRY void st211_0609F224(sh2_ctx *c) {
    air_blocks(c);
}
SH2_ENTRY void st211_0609F282(sh2_ctx *c) {
    air_blocks(c);
}

// 0609F060: the attack decision, R4 = the control record.
SH2_ENTRY void st211_0609F060(sh2_ctx *c) {
    push_saves(c, DS);
    c->r[15] -= 8;
    const uint32_t rec = c->r[4];
    c->r[14] = rd32(rec + ctl::ACTOR);
    c->r[13] = rd32(rec + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609F07Au, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decide_done(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609F08Au);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609F098u);
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609F0A6u);
    if ((int32_t)c->r[0] > 0x100000) return decide_done(c);
    const uint32_t d = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, d);
    wr32(c->r[15], d | 0x20u);
    c->r[4] = 0x600000;
    if (!(grounded(c->r[14]) && grounded(c->r[13]))) return air_blocks(c);
    const int32_t dx = (int32_t)c->r[12];
    if (dx > 0x800000 && dx < 0xA00000) {
        GRANDOM(c, 0x0609F0EAu);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, dir(c) | 0x10u);
            return decide_done(c);
        }
    }
    ground_coin(c);
}
