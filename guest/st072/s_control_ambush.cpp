// The computer-control task with the ambush and the flight: plays its actor through the pad words. It
// waits for its actor, starts it standing (state 0) or lying in wait (state 1, the ambush of state 18),
// chases a random target and attacks the nearest opponent, flees once below half its points (state 19),
// ends its actor once it has run far beyond a screen edge, and ends itself once its actor is gone.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t WAITS = 285;               // u8 1 while the actor lies in wait
constexpr uint32_t OFF_SCREEN = 0x01000000u;  // 256.0 beyond either edge
constexpr uint32_t AMBUSH_X = 0x00A00000u;    // a waiting actor notices an opponent this near in X
constexpr uint32_t NEAR_Z = 0x00300000u;      // and in depth; the fleeing actor turns from one this near
constexpr uint32_t NEAR_X = 0x00800000u;
constexpr uint32_t WAITING = 64;  // the action of an actor lying in wait
constexpr uint32_t FLEEING = 65;
constexpr uint32_t NOTICE_BYTES = 212;
constexpr uint32_t NOTICE_FIRST = 0xB0u, NOTICE_END = 0x210u;  // the work-block slots it may take
constexpr uint32_t NOTICE_TIME = 60;

// The return points of one chase state: the draw of a target, the random timer, the input step, the
// nearest-opponent search and the attack input.
struct chase_rets {
    uint32_t target, random, input, nearest, attack;
};
constexpr chase_rets CHASE_16{0x0609CD3Eu, 0x0609CD44u, 0x0609CD56u, 0x0609CD5Au, 0x0609CD6Au};
constexpr chase_rets CHASE_17{0x0609CDDAu, 0x0609CDE0u, 0x0609CDF2u, 0x0609CDF6u, 0x0609CE06u};
constexpr chase_rets CHASE_19{0x0609CFD2u, 0x0609CFD8u, 0x0609CFEAu, 0x0609CFEEu, 0x0609CFFEu};

enum entry : uint32_t {
    // 0609CC6E: the control task with the ambush and the flight, R4 = its record.
    E_START = 0x0609CC6Eu,
    // 0609CCB0: the pad words cleared below state 48, then the state switch (R13, R14, R9 = 48, R12 = 0, the
    // frame pushed).
    E_CLEAR = 0x0609CCB0u,
};

void done(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609CC6E);
    RTS(c);
}

// The control ends: state 48, the actor's state 2.
void finish(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, 48);
    wr16(c->r[14] + act::STATE, 2);
    done(c);
}

// The chase step: a new random target and timer once the timer has run out (entered there from
// `expired`, R2 = the random-opponent search), the state's input step toward the target, the nearest
// opponent, then the attack input and GAME.BIN's guard reaction.
void chase(sh2_ctx *c, uint32_t input, const chase_rets &r, bool expired = false) {
    if (expired) goto pick;
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET);
    if ((int32_t)c->r[5] <= 0) {
        c->r[2] = game::F_0606ECF2;
    pick:
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], r.target);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, r.random);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, input, r.input);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, r.nearest);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    c->r[4] = c->r[13];
    GCALL(c, st072::F_0609D114, r.attack);
    c->r[4] = c->r[13];
    pop_saves(c, st072::SAVES_0609CC6E);
    GJUMP(c, game::F_0606CBF8);
}

// The notice step (R10 = the opponent): the actor turns to it and starts action 3 in motion mode 2, no
// longer waiting; the task goes to state 17 and puts up GAME.BIN's notice over the actor's head (none when
// no record is free).
void notice(sh2_ctx *c) {
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[10] + act::X) < (int32_t)rd32(c->r[14] + act::X) ? 1 : 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609CEB2u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609CEB8u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + WAITS, 0);
    wr16(c->r[13] + ctl::STATE, 17);
    c->r[4] = NOTICE_BYTES;
    GCALL(c, k0::F_060094F4, 0x0609CECEu);
    c->r[6] = c->r[0];
    c->r[4] = NOTICE_FIRST;
    c->r[5] = NOTICE_END;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, 0x0609CEDEu);
    if (c->r[0] == 0) return done(c);
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x0609CEE8u);
    c->r[4] = c->r[13] + act::ANIM;
    GCALL(c, game::F_0606CD04, 0x0609CEF0u);
    c->r[4] = c->r[13] + act::BOXES;
    GCALL(c, game::F_0606CD3A, 0x0609CEF8u);
    c->r[4] = c->r[13] + act::POS;
    GCALL(c, game::F_0606CD5C, 0x0609CF00u);
    stage_notice_fields(c->r[13], c->r[14], NOTICE_TIME);
    stage_notice_end(c->r[13]);
    done(c);
}

// An opponent R10 nearer than 160.0 in X (R0 = the offset of depth): one nearer than 48.0 in depth is
// noticed; a farther one only by an actor no longer waiting.
void near_x(sh2_ctx *c) {
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[10] + c->r[0]);
    GCALL(c, k0::F_0601BBBC, 0x0609CE7Eu);
    if ((int32_t)c->r[0] >= (int32_t)NEAR_Z && rd8(c->r[14] + act::ACTION) == WAITING) return done(c);
    notice(c);
}

// The ambush of state 18: it ends off the left edge by more than 256.0; then the nearest opponent.
void ambush(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN)) return finish(c);
    c->r[4] = c->r[14];
    GCALL(c, c->r[10], 0x0609CE3Cu);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609CE52u);
    if ((int32_t)c->r[0] < (int32_t)AMBUSH_X) {
        c->r[0] = act::DEPTH;
        return near_x(c);
    }
    if (rd8(c->r[14] + act::ACTION) == WAITING) return done(c);
    notice(c);
}

// The flight of state 32: a standing actor starts fleeing (action 65 at 3.0, unclamped); beyond either
// screen edge by more than 256.0 the control ends; an opponent near in depth and X turns it away.
void flight(sh2_ctx *c) {
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609D022u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609D028u);
        wr8(c->r[14] + act::ACTION, FLEEING);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::BOUNDS_OFF, 1);
        wr32(c->r[14] + act::VX, 0x00030000u);
    }
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(rd32(EDGE_R) + OFF_SCREEN) || x < (int32_t)(rd32(EDGE_L) - OFF_SCREEN))
        return finish(c);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x0609D06Cu);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0 || rd8(c->r[14] + act::ACTION) != FLEEING) return done(c);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609D08Eu);
    if ((int32_t)c->r[0] >= (int32_t)NEAR_Z) return done(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609D0A2u);
    if ((int32_t)c->r[0] >= (int32_t)NEAR_X) return done(c);
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[10] + act::X) < (int32_t)rd32(c->r[14] + act::X) ? 0 : 1);
    done(c);
}

}  // namespace

// R13 = the record, R14 = its actor, R9 = 48, R12 = 0; for the states R10 = the nearest-opponent search.
SH2_INNER(st072_control, 0x0609CC6Eu, 0x0609CCB0u)
void st072_control(sh2_ctx *c, uint32_t e) {
    if (e == E_CLEAR) goto clear;
    push_saves(c, st072::SAVES_0609CC6E);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[9] = 48;
    if (rd16(c->r[13] + ctl::STATE) < c->r[9]) {
        if (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0) {
            wr16(c->r[13] + ctl::STATE, c->r[9]);
            goto dispatch;
        }
    }
    if (rd8(k0::STORY_EVENT) != 0) return done(c);
clear:
    if (rd16(c->r[13] + ctl::STATE) < c->r[9]) {
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
dispatch:
    c->r[10] = game::F_0606EA28;
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) return done(c);
        wr16(c->r[13] + ctl::RETARGET, 0);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609CD0Cu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609CD12u);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, 1);
        wr16(c->r[13] + ctl::STATE, 16);
        return done(c);
    case 1:
        if (rd16(c->r[14] + act::STATE) == 0) return done(c);
        wr16(c->r[13] + ctl::RETARGET, 0);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609CD2Au);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609CD30u);
        wr8(c->r[14] + act::ACTION, WAITING);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + WAITS, 1);
        wr8(c->r[14] + act::BOUNDS_OFF, 1);
        wr16(c->r[13] + ctl::STATE, 18);
        return done(c);
    case 16: return chase(c, game::F_0606C70E, CHASE_16);
    case 17: return chase(c, game::F_0606C8B4, CHASE_17);
    case 18: return ambush(c);
    case 19:
        if (rd16(c->r[14] + act::STATE) == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, 32);
            return done(c);
        }
        return chase(c, game::F_0606C70E, CHASE_19);
    case 32: return flight(c);
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[13];
        pop_saves(c, st072::SAVES_0609CC6E);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return done(c);
    }
}

// 0609CDD6: state 17 with its timer run out (R2 = the random-opponent search): a new target and timer,
// then the rest of the chase step.
SH2_ENTRY void st072_0609CDD6(sh2_ctx *c) {
    chase(c, game::F_0606C8B4, CHASE_17, true);
}
// 0609CE74: state 18 with the opponent R10 nearer than 160.0 in X (R0 = the offset of depth).
SH2_ENTRY void st072_0609CE74(sh2_ctx *c) {
    near_x(c);
}
