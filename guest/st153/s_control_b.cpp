// Control task B: every frame it clears its actor's pad words and, by its state, starts the actor
// fighting (0 -> 16) or waiting in action 64 (1 -> 18), lets it fight with either of GAME.BIN's
// computer-input services (16, 17), waits until an opponent comes near or the actor is disturbed (18:
// then it turns to the opponent, plays action 3 and throws a short-lived object from above its head,
// -> 17), fights until its life falls below half (19 -> 32), runs away (32), and removes the actor once
// it is 256.0 past a screen edge (-> 48). States 48 and 49 free the record; an actor gone by itself
// sends any state below 48 to 48 at once.
//
// Registers: R13 = the control record (the thrown object while it is set up), R14 = its actor, R9 = 48,
// R12 = 0, and from the state dispatch on R8 = the speed clear, R10 = the nearest-opponent search (both
// called through the register), R11 = 1; the frame R14, R13, R12, R11, R10, R9, R8, PR.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control_marker.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/st153.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr stage_marker THROWN{16, 60, 100};  // the object's frame pattern, count and colour
const sh2_saves &S = st153::SAVES_0609E876;
constexpr uint32_t FIGHT = 16, FIGHT_2 = 17, WAIT = 18, WATCH = 19, FLIGHT = 32, ENDING = 48, FREEING = 49;
constexpr uint32_t WAITING = 285;         // u8 of the actor: 1 while it waits, 0 once woken
constexpr uint32_t BEHIND = 0xFF000000u;  // 256.0 to the left of the left screen edge
constexpr uint32_t BEYOND = 0x01000000u;  // 256.0 to the right of the right screen edge
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The actor removed by this routine: state 48, the actor's task state 2.
void remove_actor(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[9]);
    wr16(c->r[14] + act::STATE, 2);
    done(c);
}

// The reset of the actor to `action` in motion mode `mode`, its speeds cleared (through R8).
#define RESET_ACTION_B(c, action, mode, ret)                                                                 \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606C5F0, (ret), (c)->r[14]);                                                \
        GCALL_ARGS((c), (c)->r[8], (ret) + 6u, (c)->r[14]);                                                  \
        wr8((c)->r[14] + act::ACTION, (action));                                                             \
        wr8((c)->r[14] + act::MOTION, (mode));                                                               \
    } while (0)

// Past the input step (R13 = the record, R14 = the actor, R10 = the search): the nearest opponent, the
// attack choice against it and the guard reaction by a tail jump.
void nearest(sh2_ctx *c) {
    GCALL_ARGS(c, c->r[10], 0x0609EBF8u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    GCALL_ARGS(c, st153::F_0609ED1C, 0x0609EC04u, c->r[13]);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

// The fighting states with R5 = the retarget timer: the timer run down or a new random target and
// period, the state's input service toward the target, then the nearest opponent.
void fight(sh2_ctx *c, uint32_t steer) {
    if ((int32_t)c->r[5] > 0) {
        wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609E9D2u, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609E9DCu);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x04FFu);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, steer, 0x0609E9F2u, c->r[13]);
    nearest(c);
}

// The wait: removed 256.0 behind the left edge; woken by an opponent within 160.0 in X and 48.0 in
// depth, or by any action other than 64; then the turn to the opponent and the thrown object.
void wait_step(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) + BEHIND)) return remove_actor(c);
    GCALL_ARGS(c, c->r[10], 0x0609EA46u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X), 0x0609EA5Cu);
    if ((int32_t)c->r[0] < 0x00A00000) {
        GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH), 0x0609EA70u);
        if ((int32_t)c->r[0] < 0x00300000) goto wake;
    }
    if (rd8(c->r[14] + act::ACTION) == 64) return done(c);
wake:
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X) ? 1u : 0u);
    RESET_ACTION_B(c, 3, 2, 0x0609EA9Eu);
    wr8(c->r[14] + WAITING, c->r[12]);
    wr16(c->r[13] + ctl::STATE, FIGHT_2);
    GNEW_TASK(c, 0xD4, 0xB0, 0x210, game::F_060776F8, 0x0609EAC0u, 0x0609EACAu);
    if (c->r[0] == 0) return done(c);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609EAD8u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609EAE0u, c->r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609EAE8u, c->r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609EAF0u, c->r[13] + obj::POS);
    stage_marker_fields(c->r[13], c->r[14], c->r[12], THROWN);
    done(c);
}

// The flight: the run away started again whenever the actor is back in action 16; removed 256.0
// beyond either screen edge; while running, turned away from an opponent within 48.0 in depth and
// 128.0 in X.
void flight(sh2_ctx *c) {
    if (rd8(c->r[14] + act::ACTION) == 16) {
        RESET_ACTION_B(c, 65, 1, 0x0609EB36u);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr32(c->r[14] + act::VX, 0x00030000);
    }
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(rd32(EDGE_R) + BEYOND) || x < (int32_t)(rd32(EDGE_L) + BEHIND)) return remove_actor(c);
    GCALL_ARGS(c, c->r[10], 0x0609EB78u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    if (rd8(c->r[14] + act::ACTION) != 65) return done(c);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH), 0x0609EB92u);
    if ((int32_t)c->r[0] >= 0x00300000) return done(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X), 0x0609EBA2u);
    if ((int32_t)c->r[0] >= 0x00800000) return done(c);
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X) ? 0u : 1u);
    done(c);
}

void control(sh2_ctx *c) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[9] = ENDING;
    c->r[12] = 0;
    if (rd16(c->r[13] + ctl::STATE) < c->r[9] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[9]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return done(c);
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    c->r[8] = game::F_0606C612;
    c->r[10] = game::F_0606EA28;
    c->r[11] = 1;
    c->r[4] = rd16(c->r[14] + act::STATE);
    c->r[5] = rds16(c->r[13] + ctl::RETARGET);
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (c->r[4] == 0) return done(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        RESET_ACTION_B(c, 16, 1, 0x0609E91Cu);
        wr16(c->r[13] + ctl::STATE, FIGHT);
        return done(c);
    case 1:
        if (c->r[4] == 0) return done(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        RESET_ACTION_B(c, 64, 1, 0x0609E94Eu);
        wr8(c->r[14] + WAITING, c->r[11]);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr16(c->r[13] + ctl::STATE, WAIT);
        return done(c);
    case FIGHT: return fight(c, game::F_0606C70E);
    case FIGHT_2: return fight(c, game::F_0606C8B4);
    case WAIT: return wait_step(c);
    case WATCH:
        if (c->r[4] == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, FLIGHT);
            return done(c);
        }
        return fight(c, game::F_0606C70E);
    case FLIGHT: return flight(c);
    case ENDING: wr16(c->r[13] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return done(c);
    }
}

#undef RESET_ACTION_B

}  // namespace

// 0609E876: control task B of record R4.
SH2_ENTRY void st153_0609E876(sh2_ctx *c) {
    control(c);
}
// 0609EBF0: past state 19's input step, inside the frame (R13 = the record, R14 = the actor, R10 = the
// nearest-opponent search).
SH2_ENTRY void st153_0609EBF0(sh2_ctx *c) {
    nearest(c);
}
