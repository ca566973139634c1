// Kind B20A's computer-control task: plays the actor through its pad words. It waits for its actor,
// starts it standing (or lying in wait, state 1), fights with a random target and the nearest opponent,
// flees below half its points, and ends itself once its actor is gone or has run off the screen.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t NO_CLAMP = 280;  // u8 1: the screen-edge clamp leaves the actor alone
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t OFF_SCREEN = 0x00800000u;  // 128.0 beyond either edge
constexpr uint32_t NEAR_Z = 0x00300000u;      // the fleeing actor turns from an opponent this near
constexpr uint32_t NEAR_X = 0x00800000u;
constexpr uint32_t AMBUSH_X = 0x00A00000u;  // a waiting actor notices an opponent this near in X
constexpr uint32_t AMBUSH_Z = 0x00300000u;  // and in depth
constexpr uint32_t WAITING = 64;            // the action of an actor lying in wait
constexpr uint32_t CREDIT = 8;  // added to the +254 of the actors of slots 1 and 2 when it runs off

// The return points of one fight state: the draw of a target, the random timer, the input step, the
// nearest-opponent search and the attack choice.
struct fight_rets {
    uint32_t target, random, input, nearest, choice;
};
constexpr fight_rets FIGHT_16{0x0609BC8Eu, 0x0609BC94u, 0x0609BCA6u, 0x0609BCAAu, 0x0609BCBAu};
constexpr fight_rets FIGHT_17{0x0609BCE0u, 0x0609BCE6u, 0x0609BCF8u, 0x0609BCFCu, 0x0609BD0Cu};
constexpr fight_rets FIGHT_19{0x0609BF20u, 0x0609BF26u, 0x0609BF38u, 0x0609BF3Cu, 0x0609BF4Cu};

enum entry : uint32_t {
    // 0609BB6E: the control task of kind B20A, R4 = its record.
    E_START = 0x0609BB6Eu,
    // 0609BB8A: past the state comparison (T = state 48 or more; R13, R14, R8 set, the frame pushed).
    E_TESTED = 0x0609BB8Au,
    // 0609BBBA: the clearing of the third pad word (R0 = its offset, R12 = 0), then the dispatch.
    E_CLEAR_422 = 0x0609BBBAu,
    // 0609BBE6: the states past 0, 1, 16, 17 and 18 (R0 = the state).
    E_CHAIN = 0x0609BBE6u,
    // 0609BC2C: the state stored from R3, then the return.
    E_STORE = 0x0609BC2Cu,
};

void done(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609BB6E);
    RTS(c);
}

enum fight_from { F_TOP, F_TARGET, F_INPUT };

// The fight step: the target drawn when the timer has run out, the state's input step toward it, the
// nearest opponent, then the attack choice and GAME.BIN's guard reaction. Entered past the draw of the
// target (R0 = it) or at the input step.
void fight(sh2_ctx *c, uint32_t input, const fight_rets &r, fight_from from = F_TOP) {
    switch (from) {
    case F_TOP: break;
    case F_TARGET: goto target;
    case F_INPUT: goto step;
    }
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET);
    if ((int32_t)c->r[5] < 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, r.target);
    target:
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, r.random);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
    step:
        c->r[4] = c->r[13];
        GCALL(c, input, r.input);
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], r.nearest);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    c->r[4] = c->r[13];
    GCALL(c, st072::F_0609C08C, r.choice);
    c->r[4] = c->r[13];
    pop_saves(c, st072::SAVES_0609BB6E);
    GJUMP(c, game::F_0606CBF8);
}

// The actor turned toward the opponent R10, then the notice step.
void face_and_notice(sh2_ctx *c) {
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? 1 : 0);
    c->r[4] = c->r[14];
    GJUMP(c, st072::F_0609BDEA);
}

// Off either screen edge by more than 128.0: the task ends, the actor leaves, slots 1 and 2 are credited.
void run_off(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    for (uint32_t slot = 1; slot <= 2; ++slot) {
        c->r[4] = rd32(c->r[10] + 4 * slot);
        if (c->r[4] != 0) wr16(c->r[4] + act::SCORE, rd16(c->r[4] + act::SCORE) + CREDIT);
    }
    done(c);
}

// The ambush of state 18 (R0 = the offset of X): it ends off the left edge by more than 128.0; an
// opponent nearer than 160.0 in X is tested in depth; a waiting actor (action 64) ignores the others.
void ambush(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + c->r[0]) < (int32_t)(rd32(EDGE_L) + 0xFF800000u)) return run_off(c);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609BD6Cu);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609BD82u);
    if ((int32_t)c->r[0] < (int32_t)AMBUSH_X) {
        c->r[0] = act::DEPTH;
        GJUMP(c, st072::F_0609BDB4);
        return;
    }
    if (rd8(c->r[14] + act::ACTION) == WAITING) return done(c);
    face_and_notice(c);
}

void flee(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (rd8(a + act::ACTION) == 16) {
        c->r[4] = a;
        GCALL(c, game::F_0606C5F0, 0x0609BF72u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609BF78u);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, c->r[11]);
        wr8(c->r[14] + NO_CLAMP, c->r[11]);
        wr32(c->r[14] + act::VX, 0x00030000u);
    }
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(rd32(EDGE_R) + OFF_SCREEN) || x < (int32_t)(rd32(EDGE_L) - OFF_SCREEN))
        return run_off(c);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609C00Cu);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0 || rd8(c->r[14] + act::ACTION) != 65) return done(c);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609C02Eu);
    if ((int32_t)c->r[0] >= (int32_t)NEAR_Z) return done(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609C042u);
    if ((int32_t)c->r[0] >= (int32_t)NEAR_X) return done(c);
    if ((int32_t)rd32(c->r[10] + act::X) >= (int32_t)rd32(c->r[14] + act::X)) {
        GJUMP(c, st072::F_0609C058);
        return;
    }
    wr8(c->r[14] + act::FACING, 0);
    done(c);
}

}  // namespace

// R13 = the record, R14 = its actor, R8 = 48, R12 = 0; from the dispatch on R9 = the nearest-opponent
// search, R10 = the actor table, R11 = 1, R4 = the actor's life state, R5 = the re-target timer.
SH2_INNER(st072_control_b20a_control, 0x0609BB6Eu, 0x0609BB8Au, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC2Cu)
void st072_control_b20a_control(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_TESTED: goto tested;
    case E_CLEAR_422: goto clear_422;
    case E_CHAIN: goto chain;
    case E_STORE: goto store;
    }
    push_saves(c, st072::SAVES_0609BB6E);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[8] = 48;
    c->r[12] = 0;
    c->t = rd16(c->r[13] + ctl::STATE) >= c->r[8];
tested:
    if (!c->t && (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        goto dispatch;
    }
    if (rd8(k0::STORY_EVENT) != 0) return done(c);
    c->r[12] = 0;
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    c->r[0] = act::CHANGED;
clear_422:
    wr16(c->r[14] + c->r[0], c->r[12]);
dispatch:
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    c->r[4] = rd16(c->r[14] + act::STATE);
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET);
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    switch (c->r[0]) {
    case 0:
        if (c->r[4] == 0) return done(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609BC1Cu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609BC22u);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, c->r[11]);
        c->r[3] = 16;
        goto store;
    case 1:
        if (c->r[4] == 0) return done(c);
        c->r[0] = 0;
        c->r[3] = game::F_0606C5F0;
        GJUMP(c, st072::F_0609BC5C);
        return;
    case 16: return fight(c, game::F_0606C70E, FIGHT_16);
    case 17: return fight(c, game::F_0606C8B4, FIGHT_17);
    case 18:
        c->r[0] = act::X;
        GJUMP(c, st072::F_0609BD24);
        return;
    default: break;
    }
chain:
    switch (c->r[0]) {
    case 19:
        if (c->r[4] == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            c->r[3] = 32;
            goto store;
        }
        return fight(c, game::F_0606C70E, FIGHT_19);
    case 32: return flee(c);
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[13];
        pop_saves(c, st072::SAVES_0609BB6E);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return done(c);
    }
store:
    wr16(c->r[13] + ctl::STATE, c->r[3]);
    done(c);
}

// 0609BC8E: state 16 past the draw of a random target (R0 = it, or 0).
SH2_ENTRY void st072_0609BC8E(sh2_ctx *c) {
    fight(c, game::F_0606C70E, FIGHT_16, F_TARGET);
}
// 0609BCC0: the guard reaction of the record R4 once PR and R8 are popped (R9 to R14 on the stack).
SH2_ENTRY void st072_0609BCC0(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609BCC0);
    GJUMP(c, game::F_0606CBF8);
}
// 0609BCF2: state 17's input step toward its target, then the rest of the fight step.
SH2_ENTRY void st072_0609BCF2(sh2_ctx *c) {
    fight(c, game::F_0606C8B4, FIGHT_17, F_INPUT);
}
// 0609BD24: state 18, the ambush (R0 = the offset of X).
SH2_ENTRY void st072_0609BD24(sh2_ctx *c) {
    ambush(c);
}
// 0609BDB4: an opponent R10 near in X (R0 = the offset of depth): too far in depth, a waiting actor
// keeps waiting; otherwise it turns toward it and notices it.
SH2_ENTRY void st072_0609BDB4(sh2_ctx *c) {
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[10] + c->r[0]);
    GCALL(c, k0::F_0601BBBC, 0x0609BDBEu);
    if ((int32_t)c->r[0] >= (int32_t)AMBUSH_Z && rd8(c->r[14] + act::ACTION) == WAITING) return done(c);
    face_and_notice(c);
}
// 0609C058: the fleeing actor turns from an opponent at its right (facing 1), then the return.
SH2_ENTRY void st072_0609C058(sh2_ctx *c) {
    wr8(c->r[14] + act::FACING, 1);
    done(c);
}
