// The control tasks of fighter kinds P and Q. Every frame a task clears its fighter's pad words and, by
// its state, starts the fighter (kind P in action 12, kind Q standing, or kind Q resting in action 64
// for a walk-in), steers it toward a random opponent with one of GAME.BIN's computer-input services and
// lets the kind's attack choice press buttons against the nearest one (kind Q then adds GAME.BIN's
// guard reaction). Kind Q also walks in until an opponent comes near (then it turns to it, plays action
// 3 and shows a short-lived notice above its head), fights until its points fall below half and then
// walks away; the fighter ends once it is 256.0 beyond a screen edge. States 48 and 49 free the task;
// a fighter gone by itself sends any state below 48 to 48 at once.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FIGHT = 16, FIGHT_2 = 17, WALK_IN = 18, WATCH = 19, FLIGHT = 32, ENDING = 48, FREEING = 49;
constexpr uint32_t BEHIND = 0xFF000000u;  // 256.0 to the left of the left screen edge
constexpr uint32_t BEYOND = 0x01000000u;  // 256.0 to the right of the right screen edge
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;

// ---- Kind P. Registers: R14 = the task, R13 = its fighter, R5 = the end state (48); the frame R14,
// R13, PR.

const sh2_saves &SP = st05vs::SAVES_0609A7F0;

void p_done(sh2_ctx *c) {
    pop_saves(c, SP);
    RTS(c);
}

// State 16: the retarget countdown run down, or a new random target and countdown (0 to 1,279 frames);
// the input step toward the target; then the attack choice against the nearest opponent (a tail call).
void p_fight(sh2_ctx *c) {
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609A872u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609A87Cu);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609A892u, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609A89Au, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return p_done(c);
    c->r[4] = c->r[14];
    pop_saves(c, SP);
    GJUMP(c, st05vs::F_0609A8F0);
}

enum p_at : uint32_t {
    // 0609A7EE: kind P's control task R4, with R5 = 48 (the end state); 0609A7F0 (R14 saved, R14 = the
    // task), 0609A7F4 (R13 saved) and 0609A7F6 (PR saved) are the same routine entered further on.
    P_HEAD = 0x0609A7EEu,
    P_R14 = 0x0609A7F0u,
    P_R13 = 0x0609A7F4u,
    P_BODY = 0x0609A7F6u,
    // 0609A860: kind P's state 16 (R14 = the task, R13 = its fighter, the frame built).
    P_FIGHT = 0x0609A860u,
};

}  // namespace

SH2_INNER(st05vs_p_control, 0x0609A7EEu, 0x0609A7F0u, 0x0609A7F4u, 0x0609A7F6u, 0x0609A860u)
void st05vs_p_control(sh2_ctx *c, uint32_t at) {
    switch (at) {
    case P_HEAD: c->r[5] = ENDING; [[fallthrough]];
    case P_R14:
        push(c, c->r[14]);
        c->r[14] = c->r[4];
        [[fallthrough]];
    case P_R13: push(c, c->r[13]); [[fallthrough]];
    case P_BODY: push(c, c->pr); break;
    case P_FIGHT: return p_fight(c);
    }
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (rd16(c->r[14] + ctl::STATE) < c->r[5] &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, c->r[5]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return p_done(c);
        wr16(c->r[13] + act::HELD, 0);
        wr16(c->r[13] + act::PRESSED, 0);
        wr16(c->r[13] + act::CHANGED, 0);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return p_done(c);
        wr16(c->r[14] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A83Au, c->r[13]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609A842u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 12);
        wr8(c->r[13] + act::MOTION, 2);
        wr16(c->r[14] + ctl::STATE, FIGHT);
        return p_done(c);
    case FIGHT: return p_fight(c);
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, SP);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return p_done(c);
    }
}

namespace {

// ---- Kind Q. Registers: R13 = the task (the notice while it is filled), R14 = its fighter, R9 = 48,
// R12 = 0, and from the state dispatch on R8 = the speed clear, R10 = the nearest-opponent search (both
// called through the register), R11 = 1, R5 = the retarget countdown; the frame R14 to R8, PR.

const sh2_saves &SQ = st05vs::SAVES_0609CB1E;

void q_done(sh2_ctx *c) {
    pop_saves(c, SQ);
    RTS(c);
}

// The fighter ended by the task: state 48, the fighter's task state 2.
void q_end(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[9]);
    wr16(c->r[14] + act::STATE, 2);
    q_done(c);
}

// The reset of the fighter to `action` in motion mode `mode`, its speeds cleared (through R8).
#define Q_RESET(c, action, mode, ret)                                                                        \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606C5F0, (ret), (c)->r[14]);                                                \
        GCALL_ARGS((c), (c)->r[8], (ret) + 6u, (c)->r[14]);                                                  \
        wr8((c)->r[14] + act::ACTION, (action));                                                             \
        wr8((c)->r[14] + act::MOTION, (mode));                                                               \
    } while (0)

// 0609CCB0: the attack choice against the nearest opponent, then the guard reaction (a tail call).
void q_attack(sh2_ctx *c) {
    GCALL_ARGS(c, st05vs::F_0609CFC4, 0x0609CCBAu, c->r[13]);
    c->r[4] = c->r[13];
    pop_saves(c, SQ);
    GJUMP(c, game::F_0606CBF8);
}

// The fighting states with R5 = the retarget countdown: the countdown run down (entered there at
// `counting`) or a new random target and countdown, the state's input step toward the target, the
// nearest opponent, the attack choice and the guard reaction.
void q_fight(sh2_ctx *c, uint32_t steer, bool counting = false) {
    if (counting || (int32_t)c->r[5] > 0) {
        wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609CC7Au, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609CC84u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x04FFu);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, steer, 0x0609CC9Au, c->r[13]);
    GCALL_ARGS(c, c->r[10], 0x0609CCA2u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return q_done(c);
    q_attack(c);
}

// 0609CDD6: the last writes to the notice R13 (its facing and drawing order), then the frame popped.
void q_notice_end(sh2_ctx *c) {
    stage_notice_end(c->r[13]);
    q_done(c);
}

// State 18, the walk-in: ended 256.0 behind the left edge; engaged by an opponent within 10.0 in X and
// 3.0 in depth, or by any action other than 64: then the turn to the opponent, action 3 and the
// notice.
void q_walk_in(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) + BEHIND)) return q_end(c);
    GCALL_ARGS(c, c->r[10], 0x0609CCEEu, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return q_done(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X), 0x0609CD04u);
    if ((int32_t)c->r[0] < 0x00A00000) {
        GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH), 0x0609CD18u);
        if ((int32_t)c->r[0] < 0x00300000) goto engage;
    }
    if (rd8(c->r[14] + act::ACTION) == 64) return q_done(c);
engage:
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X) ? 1u : 0u);
    Q_RESET(c, 3, 2, 0x0609CD46u);
    wr8(c->r[14] + act::CPU_PHASE, c->r[12]);
    wr16(c->r[13] + ctl::STATE, FIGHT_2);
    GNEW_TASK(c, 0xD4, 0xB0, 0x210, game::F_060776F8, 0x0609CD68u, 0x0609CD72u);
    if (c->r[0] == 0) return q_done(c);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609CD80u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609CD88u, c->r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609CD90u, c->r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609CD98u, c->r[13] + obj::POS);
    stage_notice_fields(c->r[13], c->r[14], 60);
    q_notice_end(c);
}

// State 32, the flight: the walk away started again whenever the fighter stands (action 16); ended
// 256.0 beyond either screen edge; while walking away, turned away from an opponent within 3.0 in
// depth and 8.0 in X.
void q_flight(sh2_ctx *c) {
    if (rd8(c->r[14] + act::ACTION) == 16) {
        Q_RESET(c, 65, 1, 0x0609CDDEu);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr32(c->r[14] + act::VX, 0x00030000);
    }
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(rd32(EDGE_R) + BEYOND) || x < (int32_t)(rd32(EDGE_L) + BEHIND)) return q_end(c);
    GCALL_ARGS(c, c->r[10], 0x0609CE20u, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return q_done(c);
    if (rd8(c->r[14] + act::ACTION) != 65) return q_done(c);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH), 0x0609CE3Au);
    if ((int32_t)c->r[0] >= 0x00300000) return q_done(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X), 0x0609CE4Au);
    if ((int32_t)c->r[0] >= 0x00800000) return q_done(c);
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X) ? 0u : 1u);
    q_done(c);
}

}  // namespace

// 0609CB1E: kind Q's control task R4.
SH2_ENTRY void st05vs_0609CB1E(sh2_ctx *c) {
    push_saves(c, SQ);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[9] = ENDING;
    c->r[12] = 0;
    if (rd16(c->r[13] + ctl::STATE) < c->r[9] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[9]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return q_done(c);
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    c->r[8] = game::F_0606C612;
    c->r[10] = game::F_0606EA28;
    c->r[11] = 1;
    c->r[4] = rd16(c->r[14] + act::STATE);
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET);
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (c->r[4] == 0) return q_done(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        Q_RESET(c, 16, 1, 0x0609CBC4u);
        wr16(c->r[13] + ctl::STATE, FIGHT);
        return q_done(c);
    case 1:
        if (c->r[4] == 0) return q_done(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        Q_RESET(c, 64, 1, 0x0609CBF6u);
        wr8(c->r[14] + act::CPU_PHASE, c->r[11]);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr16(c->r[13] + ctl::STATE, WALK_IN);
        return q_done(c);
    case FIGHT: return q_fight(c, game::F_0606C70E);
    case FIGHT_2: return q_fight(c, game::F_0606C8B4);
    case WALK_IN: return q_walk_in(c);
    case WATCH:
        if (c->r[4] == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, FLIGHT);
            return q_done(c);
        }
        return q_fight(c, game::F_0606C70E);
    case FLIGHT: return q_flight(c);
    case ENDING: wr16(c->r[13] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[13];
        pop_saves(c, SQ);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return q_done(c);
    }
}
// 0609CCB0: kind Q's attack choice and guard reaction (R13 = the task, the frame built).
SH2_ENTRY void st05vs_0609CCB0(sh2_ctx *c) {
    q_attack(c);
}
// 0609CDD6: the end of the notice R13 (the frame built).
SH2_ENTRY void st05vs_0609CDD6(sh2_ctx *c) {
    q_notice_end(c);
}
// 0609CE74: kind Q's state 19 with the countdown R5 still running (R13 = the task, R14 = its fighter,
// R10 = the nearest-opponent search, the frame built).
SH2_ENTRY void st05vs_0609CE74(sh2_ctx *c) {
    q_fight(c, game::F_0606C70E, true);
}

#undef Q_RESET
