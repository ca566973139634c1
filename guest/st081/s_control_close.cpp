// The close-range decisions of two of the four control tasks (kinds C and D run ST021.BIN's fighter kinds
// A and B's decisions, held: guest/common/stage_held_st021_fighter_a_control.cpp and
// stage_held_st021_fighter_b_control.cpp): after the actor's success roll, the
// distances to the nearest opponent and the ground or air state of both choose at most one move, written as
// simulated pad words (most followed by GAME.BIN's turn toward the opponent) or as a special-move request
// byte (a command slot's completed byte) with the changed pad word that the kind's own checks read.
//
// Frame: R14 to R8 and PR pushed. R14 = the actor, R13 = the opponent, R12 = |dX|, R11 = |dH|, R10 =
// |dZ|, R9 = the direction toward the opponent (0x80 toward greater X, else 0x40), R8 = the record.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed byte of command slot n: the request bytes the kinds' checks read.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}
constexpr uint32_t REQ_322 = done_of(8), REQ_330 = done_of(10), REQ_338 = done_of(12), REQ_346 = done_of(14);

void leave(sh2_ctx *c) {
    pop_saves(c, st081::SAVES_0609C3D8);
    RTS(c);
}

bool on_ground(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
// a higher on screen than b (a smaller height).
bool higher(uint32_t a, uint32_t b) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(b + act::HEIGHT);
}
// The request byte of a pair chosen by the facing: the first for facing 0.
uint32_t by_facing(uint32_t a, uint32_t first) {
    return rd8(a + act::FACING) == 0 ? first : first + 4;
}
void request(sh2_ctx *c, uint32_t field) {
    wr8(c->r[14] + field, 1);
}
void changed(sh2_ctx *c, uint32_t v) {
    wr16(c->r[14] + act::CHANGED, v);
}

// The common start: the success roll, then |dX|, |dH|, |dZ| (R12, R11, R10). `roll` and the next three
// return points are the routine's.
struct close_rets {
    uint32_t roll, dx, dy, dz;
};
#define CLOSE_HEAD(c, rt)                                                                                    \
    do {                                                                                                     \
        (c)->r[8] = (c)->r[4];                                                                               \
        (c)->r[14] = rd32((c)->r[8] + ctl::ACTOR);                                                           \
        (c)->r[13] = rd32((c)->r[8] + ctl::OPPONENT);                                                        \
        GCALL_ARGS((c), game::F_0606EF58, (rt).roll, (c)->r[14]);                                            \
    } while (0)
#define CLOSE_DISTANCES(c, rt)                                                                               \
    do {                                                                                                     \
        GABS((c), rd32((c)->r[14] + act::X) - rd32((c)->r[13] + act::X), (rt).dx);                           \
        (c)->r[12] = (c)->r[0];                                                                              \
        GABS((c), rd32((c)->r[14] + act::HEIGHT) - rd32((c)->r[13] + act::HEIGHT), (rt).dy);                 \
        (c)->r[11] = (c)->r[0];                                                                              \
        GABS((c), rd32((c)->r[14] + act::DEPTH) - rd32((c)->r[13] + act::DEPTH), (rt).dz);                   \
        (c)->r[10] = (c)->r[0];                                                                              \
    } while (0)
// The direction toward the opponent into R9.
#define CLOSE_DIR(c)                                                                                         \
    ((c)->r[9] = (int32_t)rd32((c)->r[14] + act::X) < (int32_t)rd32((c)->r[13] + act::X) ? 0x80u : 0x40u)

// A move h/p: the two pad words, then the turn toward the opponent as the routine's tail.
#define PAD_WORDS(c)                                                                                         \
    wr16((c)->r[14] + act::HELD, (c)->r[5]);                                                                 \
    wr16((c)->r[14] + act::PRESSED, (c)->r[6])
#define TURN_TAIL(c)                                                                                         \
    (c)->r[4] = (c)->r[14];                                                                                  \
    (c)->r[5] = (c)->r[13];                                                                                  \
    pop_saves((c), st081::SAVES_0609C3D8);                                                                   \
    GJUMP((c), game::F_0606EEFE)

// The dash: the direction with up held, no turn.
#define DASH(c)                                                                                              \
    do {                                                                                                     \
        wr16((c)->r[14] + act::HELD, (c)->r[9] + 0x10u);                                                     \
        return leave(c);                                                                                     \
    } while (0)

#define DIRX (c->r[9] + 0x20u)

// ---- rules A: control_task_a (kind 20) -------------------------------------------------------------

constexpr close_rets RETS_A{0x0609C3EAu, 0x0609C3FAu, 0x0609C408u, 0x0609C416u};

enum rules_a_entry : uint32_t {
    // 0609C3D8: rules A, R4 = control_task_a's record (+8 the actor, +16 its nearest opponent, +2 the state).
    A_HEAD = 0x0609C3D8u,
    // 0609C430: rules A past the depth test (frame and R8 to R14 in place): the ground rules, then the air.
    A_RULES = 0x0609C430u,
    // 0609C624: rules A's air rules (frame and R8 to R14 in place).
    A_AIR = 0x0609C624u,
};

}  // namespace

SH2_INNER(st081_rules_a, 0x0609C3D8u, 0x0609C430u, 0x0609C624u)
void st081_rules_a(sh2_ctx *c, uint32_t e) {
    if (e == A_RULES) goto rules;
    if (e == A_AIR) goto air;
    push_saves(c, st081::SAVES_0609C3D8);
    CLOSE_HEAD(c, RETS_A);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    CLOSE_DISTANCES(c, RETS_A);
    // A0: with the gauge above half its maximum, far off and in state 19, one in four frames the
    // special request 5, on any depth line.
    if ((int32_t)rds16(c->r[14] + act::GAUGE) > (int32_t)rds16(c->r[14] + act::GAUGE_MAX) / 2 &&
        PAD_DX_R12 > 0x00800000 && rd16(c->r[8] + ctl::STATE) == 19) {
        GRANDOM(c, 0x0609C41Eu);
        if ((c->r[0] & 3u) == 0) {
            request(c, by_facing(c->r[14], REQ_346));
            changed(c, 5);
            return leave(c);
        }
    }
    if ((int32_t)c->r[10] > 0x00100000) return leave(c);
    CLOSE_DIR(c);
rules:
    if (!on_ground(c->r[14]) || !on_ground(c->r[13])) goto air;
    if (PAD_DX_R12 > 0x00A00000 && PAD_DX_R12 < 0x00C00000) {
        GRANDOM(c, 0x0609C45Au);
        if ((c->r[0] & 0xFu) == 0) DASH(c);
    }
    GRANDOM(c, 0x0609C474u);
    if ((c->r[0] & 1u) == 0) goto air;
    if ((int32_t)rds16(c->r[14] + act::GAUGE) > 16) {
        if (PAD_DX_R12 >= 0x02000000) goto air;
        if (rd16(c->r[8] + ctl::STATE) == 19) {
            GRANDOM(c, 0x0609C4A4u);
            if ((c->r[0] & 3u) == 0) {
                request(c, by_facing(c->r[14], REQ_338));
                GRANDOM(c, 0x0609C4C6u);
                changed(c, (c->r[0] & 1u) ? 1u : 4u);
                return leave(c);
            }
        }
        if (PAD_DX_R12 < 0x00500000) {
            GRANDOM(c, 0x0609C4EAu);
            if ((c->r[0] & 7u) == 0 && rd16(c->r[8] + ctl::STATE) == 19) {
                request(c, REQ_322);
                changed(c, 4);
                goto turn;
            }
        }
        if (PAD_DX_R12 < 0x00400000) GPAD_PRESS_R5R6(c, 0u, 1u, move);
        if (PAD_DX_R12 < 0x00800000) GPAD_PRESS_R5R6(c, PAD_DIR_R9, 1u, move);
        if (PAD_DX_R12 < 0x00A00000) GPAD_PRESS_R5R6(c, PAD_DIR_R9, 4u, move);
        goto air;
    }
    if (PAD_DX_R12 < 0x00400000) GPAD_PRESS_R5R6(c, 0x20u, 1u, move);
    if (PAD_DX_R12 < 0x00500000) GPAD_PRESS_R5R6(c, 0u, 4u, move);
    if (PAD_DX_R12 < 0x00600000) GPAD_PRESS_R5R6(c, DIRX, 1u, move);
    if (PAD_DX_R12 < 0x00800000) GPAD_PRESS_R5R6(c, 0x20u, 4u, move);
    if (PAD_DX_R12 < 0x00A00000) GPAD_PRESS_R5R6(c, DIRX, 4u, move);

air:
    if (on_ground(c->r[14]) && airborne(c->r[13])) {
        if (PAD_DX_R12 < 0x00400000) {
            request(c, PAD_DY_R11 < 0x00800000 ? REQ_322 : by_facing(c->r[14], REQ_330));
            if (PAD_DY_R11 < 0x00800000) changed(c, 4);
            goto turn;
        }
        if (PAD_DX_R12 < 0x00800000) {
            if (PAD_DY_R11 < 0x00800000) GPAD_PRESS_R5R6(c, 0x20u, 4u, move);
            request(c, by_facing(c->r[14], REQ_330));
            goto turn;
        }
        return leave(c);
    }
    if (higher(c->r[14], c->r[13])) {
        if (PAD_DY_R11 < 0x00500000) {
            if (PAD_DX_R12 < 0x00400000) GPAD_PRESS_R5R6(c, 0u, 1u, move);
            if (PAD_DX_R12 < 0x00800000) GPAD_PRESS_R5R6(c, 0x20u, 4u, move);
        }
        return leave(c);
    }
    if (airborne(c->r[14]) && airborne(c->r[13]) && higher(c->r[13], c->r[14])) {
        if (PAD_DX_R12 < 0x00400000 && PAD_DY_R11 < 0x00500000) GPAD_PRESS_R5R6(c, 0u, 1u, move);
        if (PAD_DX_R12 < 0x00800000 && PAD_DY_R11 < 0x00600000) GPAD_PRESS_R5R6(c, 0u, 4u, move);
    }
    return leave(c);
move:
    PAD_WORDS(c);
turn:
    TURN_TAIL(c);
}

namespace {

// ---- rules B: control_task_b (kind 11) -------------------------------------------------------------

constexpr close_rets RETS_B{0x0609DAEEu, 0x0609DB00u, 0x0609DB0Eu, 0x0609DB1Cu};

enum rules_b_entry : uint32_t {
    // 0609DACC: rules B, R4 = control_task_b's record: pushes R14 and R13, then as 0609DAD0.
    B_HEAD = 0x0609DACCu,
    // 0609DAD0: rules B with R14 and R13 pushed: the other saves, the roll and the rules.
    B_PUSHED = 0x0609DAD0u,
    // 0609DAF0: rules B at the success roll's return (R0 = its result; frame, R8, R13 and R14 in place).
    B_ROLLED = 0x0609DAF0u,
};

}  // namespace

SH2_INNER(st081_rules_b, 0x0609DACCu, 0x0609DAD0u, 0x0609DAF0u)
void st081_rules_b(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case B_HEAD: push_saves(c, st081::SAVES_0609C3D8); break;
    case B_PUSHED: push_saves(c, st081::SAVES_0609C3D8, 2); break;
    case B_ROLLED: goto rolled;
    default: break;
    }
    CLOSE_HEAD(c, RETS_B);
rolled:
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    CLOSE_DISTANCES(c, RETS_B);
    if ((int32_t)c->r[10] > 0x00100000) return leave(c);
    CLOSE_DIR(c);
    if (!on_ground(c->r[14]) || !on_ground(c->r[13])) goto air;
    if (PAD_DX_R12 > 0x00800000 && PAD_DX_R12 < 0x00A00000) {
        GRANDOM(c, 0x0609DB5Au);
        if ((c->r[0] & 0xFu) == 0) DASH(c);
    }
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if (PAD_DX_R12 < 0x00800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        return leave(c);
    }
    GRANDOM(c, 0x0609DB86u);
    c->r[5] = 0x1000;
    if ((c->r[0] & 0x3Fu) == 0) goto pair346;
    GRANDOM(c, 0x0609DB98u);
    if (c->r[0] & 1u) {
        if (PAD_DX_R12 < 0x00300000) GPAD_PRESS_R5R6(c, PAD_DIR_R9, 4u, move);
        if (PAD_DX_R12 < 0x00400000) GPAD_PRESS_R5R6(c, 0u, 1u, move);
        if (PAD_DX_R12 < 0x00500000) GPAD_PRESS_R5R6(c, 0u, 4u, move);
        if (PAD_DX_R12 < 0x00600000) GPAD_PRESS_R5R6(c, PAD_DIR_R9, 1u, move);
        if (PAD_DX_R12 < 0x00800000) GPAD_PRESS_R5R6(c, PAD_DIR_R9, 4u, move);
        if (PAD_DX_R12 < 0x01000000) {
            GRANDOM(c, 0x0609DBF2u);
            c->r[5] = 1;
            if ((c->r[0] & 0xFu) == 0) goto pair346;
        }
        if (PAD_DX_R12 < 0x02000000) {
            GRANDOM(c, 0x0609DC0Eu);
            c->r[5] = 4;
            if ((c->r[0] & 0xFu) == 0) goto pair346;
        }
        goto air;
    }
    if (PAD_DX_R12 < 0x00300000) GPAD_PRESS_R5R6(c, 0x20u, 1u, move);
    if (PAD_DX_R12 < 0x00500000) GPAD_PRESS_R5R6(c, 0x20u, 4u, move);
    if (PAD_DX_R12 < 0x00800000) {
        request(c, REQ_330);
        changed(c, 1);
        return leave(c);
    }
    if (PAD_DX_R12 <= 0x00FFFFFF) {
        GRANDOM(c, 0x0609DC4Eu);
        if ((c->r[0] & 0xFu) == 0) {
            request(c, REQ_330);
            changed(c, 4);
            return leave(c);
        }
    }

air:
    if (on_ground(c->r[14]) && airborne(c->r[13])) {
        if (PAD_DX_R12 < 0x00600000 && PAD_DY_R11 < 0x00600000) {
            request(c, REQ_322);
            changed(c, 1);
            return leave(c);
        }
        if (PAD_DX_R12 < 0x00800000 && PAD_DY_R11 < 0x00800000) {
            request(c, REQ_322);
            changed(c, 4);
        }
        return leave(c);
    }
    if (higher(c->r[14], c->r[13])) {
        if (PAD_DX_R12 < 0x00400000 && PAD_DY_R11 < 0x00500000) GPAD_PRESS_R5R6(c, 0x20u, 1u, move);
        if (PAD_DX_R12 < 0x00800000 && PAD_DY_R11 < 0x00600000) GPAD_PRESS_R5R6(c, 0x20u, 4u, move);
        return leave(c);
    }
    if (airborne(c->r[14]) && airborne(c->r[13]) && higher(c->r[13], c->r[14])) {
        if (PAD_DX_R12 < 0x00400000 && PAD_DY_R11 < 0x00500000) GPAD_PRESS_R5R6(c, 0u, 1u, move);
        if (PAD_DX_R12 < 0x00600000 && PAD_DY_R11 < 0x00600000) GPAD_PRESS_R5R6(c, 0u, 4u, move);
    }
    return leave(c);

    // The request of the pair +346/+350 by the facing, the changed word R5.
pair346:
    if (rd8(c->r[14] + act::FACING) != 0) {
        request(c, REQ_346 + 4);
        changed(c, c->r[5]);
        return leave(c);
    }
    request(c, REQ_346);
    changed(c, c->r[5]);
    return leave(c);
move:
    PAD_WORDS(c);
    TURN_TAIL(c);
}

// 0609DD10: rules B's request tail: +346 = the low byte of R11, the changed word = R9, the direction word
// dropped and the frame popped (guest/common/stage_st081.cpp).
SH2_SAME(0x0609DD10, st081_0609DD10)

#undef CLOSE_HEAD
#undef CLOSE_DISTANCES
#undef CLOSE_DIR
#undef PAD_WORDS
#undef TURN_TAIL
#undef DASH
#undef DIRX
