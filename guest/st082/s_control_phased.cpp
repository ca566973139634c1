// The phased computer-control sub-task: plays its actor through the pad words. It waits for its actor,
// starts it standing (state 0) or idle in action 64 (state 1, the waiting of state 18), fights with one
// of GAME.BIN's steering steps plus its own close-range decision, runs away once below half its life
// (state 19), ends its actor once it has run far beyond a screen edge, and ends itself once its actor is
// gone. R13 = the record, R14 = its actor, R12 = 0, R11 = 1, R9 = 48, R8 = the speed clear, R10 = the
// nearest-opponent search (in the waiting, then the opponent).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t WAITS = 285;               // u8 1 while the actor waits
constexpr uint32_t OFF_SCREEN = 0x01000000u;  // 256.0 beyond a screen edge
constexpr uint32_t OPEN_X = 0x00A00000u;      // a waiting actor opens on an opponent this near in X
constexpr uint32_t NEAR_Z = 0x00300000u;      // and in depth; a running actor turns from one this near
constexpr uint32_t NEAR_X = 0x00800000u;
constexpr uint32_t WAITING = 64;
constexpr uint32_t RUNNING = 65;
constexpr uint32_t NOTICE_BYTES = 212;
constexpr uint32_t NOTICE_FIRST = 0xB0u, NOTICE_END = 0x210u;
constexpr uint32_t NOTICE_TIME = 60;

const sh2_saves &S = st082::SAVES_060A47AA;

// The return points of one fighting state: the draw of a target, the random timer, the steering, the
// nearest-opponent search and the close-range decision.
struct fight_rets {
    uint32_t target, random, steer, nearest, close;
};
constexpr fight_rets FIGHT_16{0x060A4866u, 0x060A486Cu, 0x060A4880u, 0x060A4888u, 0x060A4896u};
constexpr fight_rets FIGHT_17{0x060A48B6u, 0x060A48BCu, 0x060A48D0u, 0x060A48D8u, 0x060A48E6u};
constexpr fight_rets FIGHT_19{0x060A4A2Au, 0x060A4A30u, 0x060A4A44u, 0x060A4A4Cu, 0x060A4A5Au};

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// Leaving: state 48 and the actor's task state 2.
void finish(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[9]);
    wr16(c->r[14] + act::STATE, 2);
    done(c);
}

// The fighting step with the steering `steer`.
void fight(sh2_ctx *c, uint32_t steer, const fight_rets &r) {
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET);
    if ((int32_t)c->r[5] <= 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, r.target);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, r.random);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, steer, r.steer);
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[10], r.nearest);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    c->r[4] = c->r[13];
    GCALL(c, st082::F_060A4C50, r.close);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

// The opening (R10 = the opponent): the actor turns to it and starts action 3 in motion mode 2, no longer
// waiting; state 17, and GAME.BIN's notice over the actor's head (none when no record is free).
void open(sh2_ctx *c) {
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[10] + act::X) < (int32_t)rd32(c->r[14] + act::X) ? 1 : 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A4962u);
    c->r[4] = c->r[14];
    GCALL(c, c->r[8], 0x060A4968u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + WAITS, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    c->r[4] = NOTICE_BYTES;
    GCALL(c, k0::F_060094F4, 0x060A497Eu);
    c->r[6] = c->r[0];
    c->r[4] = NOTICE_FIRST;
    c->r[5] = NOTICE_END;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, 0x060A498Eu);
    if (c->r[0] == 0) return done(c);
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x060A4998u);
    c->r[4] = c->r[13] + act::ANIM;
    GCALL(c, game::F_0606CD04, 0x060A49A0u);
    c->r[4] = c->r[13] + act::BOXES;
    GCALL(c, game::F_0606CD3A, 0x060A49A8u);
    c->r[4] = c->r[13] + act::POS;
    GCALL(c, game::F_0606CD5C, 0x060A49B0u);
    stage_notice_fields(c->r[13], c->r[14], NOTICE_TIME);
    stage_notice_end(c->r[13]);
    done(c);
}

// The waiting of state 18: it ends off the left edge by more than 256.0; an opponent nearer than 160.0
// in X and 48.0 in depth opens it, and so does any opponent once the actor is out of action 64.
void wait(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN)) return finish(c);
    c->r[4] = c->r[14];
    GCALL(c, c->r[10], 0x060A48FCu);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x060A4912u);
    if ((int32_t)c->r[0] < (int32_t)OPEN_X) {
        c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
        GCALL(c, k0::F_0601BBBC, 0x060A4926u);
        if ((int32_t)c->r[0] < (int32_t)NEAR_Z) return open(c);
    }
    if (rd8(c->r[14] + act::ACTION) == WAITING) return done(c);
    open(c);
}

// The running away of state 32: a standing actor starts running (action 65 at 3.0); beyond either screen
// edge by more than 256.0 it leaves; an opponent near in depth and X turns it away.
void run_away(sh2_ctx *c) {
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x060A4A7Au);
        c->r[4] = c->r[14];
        GCALL(c, c->r[8], 0x060A4A80u);
        wr8(c->r[14] + act::ACTION, RUNNING);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr32(c->r[14] + act::VX, 0x00030000u);
    }
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(rd32(EDGE_R) + OFF_SCREEN) || x < (int32_t)(rd32(EDGE_L) - OFF_SCREEN))
        return finish(c);
    c->r[4] = c->r[14];
    GCALL(c, c->r[10], 0x060A4AC4u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0 || rd8(c->r[14] + act::ACTION) != RUNNING) return done(c);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[10] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x060A4AE6u);
    if ((int32_t)c->r[0] >= (int32_t)NEAR_Z) return done(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[10] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x060A4AFAu);
    if ((int32_t)c->r[0] >= (int32_t)NEAR_X) return done(c);
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[10] + act::X) < (int32_t)rd32(c->r[14] + act::X) ? 0 : 1);
    done(c);
}

// States 0 and 1 once the actor is active: the timer 0, the actor restarted in `action`, motion mode 1.
void start(sh2_ctx *c, uint32_t action, uint32_t ret) {
    wr16(c->r[13] + ctl::RETARGET, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL(c, c->r[8], ret + 6u);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    if (action == WAITING) {
        wr8(c->r[14] + WAITS, c->r[11]);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr16(c->r[13] + ctl::STATE, 18);
    } else {
        wr16(c->r[13] + ctl::STATE, 16);
    }
    done(c);
}

}  // namespace

// 060A47AA: the phased sub-task, R4 = its record.
SH2_ENTRY void st082_060A47AA(sh2_ctx *c) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = 1;
    c->r[9] = 48;
    c->r[8] = game::F_0606C612;
    c->r[10] = game::F_0606EA28;
    if (rd16(c->r[13] + ctl::STATE) < c->r[9] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[9]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return done(c);
        wr16(c->r[14] + act::HELD, c->r[12]);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) return done(c);
        return start(c, 16, 0x060A4814u);
    case 1:
        if (rd16(c->r[14] + act::STATE) == 0) return done(c);
        return start(c, WAITING, 0x060A4836u);
    case 16: return fight(c, game::F_0606C70E, FIGHT_16);
    case 17: return fight(c, game::F_0606C8B4, FIGHT_17);
    case 18: return wait(c);
    case 19:
        if (rd16(c->r[14] + act::STATE) == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, 32);
            return done(c);
        }
        return fight(c, game::F_0606C70E, FIGHT_19);
    case 32: return run_away(c);
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return done(c);
    }
}
