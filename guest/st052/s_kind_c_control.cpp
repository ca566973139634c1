// Kind C's computer control: a state machine on the control record that prepares the actor (standing, or
// waiting off-guard until an opponent comes near), fights (a random target steered toward, the nearest
// opponent attacked and guarded against), retreats once its points are below half, takes the actor off
// the stage past a screen edge and frees the task once the actor has gone.
//
// Registers: R8 = 48, R9 = GAME.BIN's nearest-opponent search, R10 = the actor table, R11 = 1, R12 = 0,
// R13 = the control record, R14 = the actor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/kind_records.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

// 0609FB2A: the task's end, PR already popped: ST032.BIN's third kind holds it with the same code.
SH2_SAME(0x0609FB2A, st032_060A2BE2)

namespace {

const sh2_saves &S = st052::SAVES_0609F632;
constexpr uint32_t PAST = 0x00800000u;  // 128.0 beyond a screen edge: off the stage
constexpr uint32_t WAITING = 285;       // u8 1 while the actor waits, 0 once engaged

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The actor off the stage: the task ends, the actor is removed, and the counters of the actors of
// table entries 1 and 2 go up by 8.
void off_stage(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    for (uint32_t e = 1; e <= 2; e++) {
        const uint32_t other = rd32(c->r[10] + 4 * e);
        if (other != 0) wr16(other + act::SCORE, rd16(other + act::SCORE) + 8u);
    }
    leave(c);
}

// The actor and its opponent are level enough: R0 = |the actor's minus the opponent's field f|.
#define KC_DISTANCE(c, f, o, ret)                                                                            \
    GCALL_ARGS((c), k0::F_0601BBBC, (ret), rd32((c)->r[14] + (f)) - rd32((o) + (f)))

// State 18 once the nearest opponent R0 is found: engage it when near, or when the actor has left its
// waiting action.
void wait_near(sh2_ctx *c) {
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    KC_DISTANCE(c, act::X, rd32(c->r[13] + ctl::OPPONENT), 0x0609F8A6u);
    if ((int32_t)c->r[0] < 0x00A00000) {
        KC_DISTANCE(c, act::DEPTH, rd32(c->r[13] + ctl::OPPONENT), 0x0609F8B8u);
        if ((int32_t)c->r[0] < 0x00300000) goto engage;
    }
    if (rd8(c->r[14] + act::ACTION) == 64) return leave(c);
engage : {
    const uint32_t o = rd32(c->r[13] + ctl::OPPONENT);
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(o + act::X) ? 1 : 0);
}
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609F8E2u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609F8EAu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + WAITING, 0);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + act::BOUNDS_OFF, 0);
    GCALL_ARGS(c, c->r[9], 0x0609F904u, c->r[14]);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + ctl::RETARGET, 256);
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x0609F916u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609F922u, 176u, 528u, c->r[0], game::F_060776F8);
    if (c->r[0] == 0) return leave(c);
    const uint32_t e = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609F932u, e);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609F93Au, e + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609F942u, e + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609F94Au, e + 120);
    st052_notice_fields(e, c->r[14]);
    leave(c);
}

// The fight states 16, 17 and 19 past the points test: the target, the input step, the nearest
// opponent, the attack decisions and the guard reaction.
void fight(sh2_ctx *c, uint32_t input) {
    const int32_t p = rds16(c->r[13] + ctl::RETARGET);
    if (p <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609F7A2u, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x0609F7AAu);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x04FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, (uint32_t)(p - 1));
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, input, 0x0609F7C2u, c->r[13]);
    GCALL_ARGS(c, c->r[9], 0x0609F7CAu, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, st052::F_0609FB50, 0x0609F7D8u, c->r[13]);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

// From the presence test on: T = (the actor's task state is 2 or more).
void control_rest(sh2_ctx *c, bool from_test) {
    const uint32_t k = c->r[13], a = c->r[14];
    if (from_test) {
        if (!c->t && rd16(a + act::RUN) != 0) {
            if (rd8(k0::STORY_EVENT) != 0) return leave(c);
            wr16(a + act::HELD, 0);
            wr16(a + act::PRESSED, 0);
            wr16(a + act::CHANGED, 0);
        } else {
            wr16(k + ctl::STATE, c->r[8]);
        }
    }
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    const uint32_t state = rd16(k + ctl::STATE), actor_state = rd16(a + act::STATE);
    switch (state) {
    case 0:
    case 1:
        if (actor_state == 0) return leave(c);
        wr16(k + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, state == 0 ? 0x0609F6B6u : 0x0609F6E6u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, state == 0 ? 0x0609F6BEu : 0x0609F6EEu, c->r[14]);
        if (rd16(c->r[13] + ctl::STATE) == 0) {
            wr8(c->r[14] + act::ACTION, 16);
            wr8(c->r[14] + act::MOTION, 1);
            wr16(c->r[13] + ctl::STATE, 16);
        } else {
            wr8(c->r[14] + act::ACTION, 64);
            wr8(c->r[14] + act::MOTION, 1);
            wr8(c->r[14] + WAITING, 1);
            wr8(c->r[14] + act::BOUNDS_OFF, 1);
            wr16(c->r[13] + ctl::STATE, 18);
        }
        return leave(c);
    case 19:
        if (actor_state == 1 && (int32_t)rds16(a + act::POINTS) < (int32_t)rds16(a + act::POINTS_MAX) / 2) {
            wr16(k + ctl::STATE, 32);
            return leave(c);
        }
        return fight(c, game::F_0606C70E);
    case 16: return fight(c, game::F_0606C70E);
    case 17: return fight(c, game::F_0606C8B4);
    case 18:
        if ((int32_t)rd32(a + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - PAST))
            return off_stage(c);
        GCALL_ARGS(c, c->r[9], 0x0609F89Au, c->r[14]);
        return wait_near(c);
    case 32: {
        if (rd8(a + act::ACTION) == 16) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x0609FA52u, c->r[14]);
            GCALL_ARGS(c, game::F_0606C612, 0x0609FA5Au, c->r[14]);
            wr8(c->r[14] + act::ACTION, 65);
            wr8(c->r[14] + act::MOTION, 1);
            wr8(c->r[14] + act::BOUNDS_OFF, 1);
            wr32(c->r[14] + act::VX, 0x00030000u);
        }
        const int32_t x = (int32_t)rd32(c->r[14] + act::X);
        if (x > (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + PAST) ||
            x < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - PAST))
            return off_stage(c);
        GCALL_ARGS(c, c->r[9], 0x0609FAB0u, c->r[14]);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave(c);
        if (rd8(c->r[14] + act::ACTION) != 65) return leave(c);
        KC_DISTANCE(c, act::DEPTH, rd32(c->r[13] + ctl::OPPONENT), 0x0609FAD6u);
        if ((int32_t)c->r[0] >= 0x00300000) return leave(c);
        c->r[13] = rd32(c->r[13] + ctl::OPPONENT);
        GJUMP(c, st052::F_0609FAF8);
    }
    case 48: wr16(k + ctl::STATE, 49); [[fallthrough]];
    case 49: c->pr = pop(c); GJUMP(c, st052::F_0609FB2A);
    default: return leave(c);
    }
}

}  // namespace

// 0609F632: the control task of record R4.
SH2_ENTRY void st052_0609F632(sh2_ctx *c) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[8] = 48;
    c->r[12] = 0;
    if (rd16(c->r[13] + ctl::STATE) >= 48) {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 0);
        wr16(c->r[14] + act::CHANGED, 0);
        return control_rest(c, false);
    }
    c->t = rd16(c->r[14] + act::STATE) >= 2;
    control_rest(c, true);
}
SH2_ENTRY void st052_0609F65A(sh2_ctx *c) {
    control_rest(c, true);
}

// 0609FAF8: the retreat's turn away from the opponent R13 when it is near in X; then the frame popped.
SH2_ENTRY void st052_0609FAF8(sh2_ctx *c) {
    KC_DISTANCE(c, act::X, c->r[13], 0x0609FB04u);
    if ((int32_t)c->r[0] < 0x00800000)
        wr8(c->r[14] + act::FACING,
            (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + act::X) ? 0 : 1);
    leave(c);
}

#undef KC_DISTANCE
