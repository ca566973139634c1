// Character A's computer control task: plays its actor through the pad words. It waits for its actor,
// starts it standing (state 0, then fighting in state 16) or lying in wait in action 64 (state 1, then
// the waiting of state 18), wakes on a near opponent with a notice over the actor's head and fights
// (state 17), runs away once below half its points (state 19, then 32), retires its actor once it is
// beyond a screen edge by 128.0 (crediting the actor-table entries 1 and 2), and ends itself once its
// actor is gone. The same rules as ST091.BIN's phased sub-task at other addresses.
// R13 = the record, R14 = its actor, R12 = 0, R11 = 1, R8 = 48, R9 = the nearest-opponent search,
// R10 = the actor table; the frame R14 to R8, PR.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st152/st152.h"
#include "runtime/sh2_unit.h"

void st091_0609C624(sh2_ctx *c);  // the notice's fields past its X (guest/common/stage_st091.cpp)

namespace {

const sh2_saves &S = st152::SAVES_06099E7E;

constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t WAITS = 285;               // u8 1 while the actor waits
constexpr uint32_t OFF_SCREEN = 0x00800000u;  // 128.0 beyond a screen edge
constexpr int32_t OPEN_X = 0x00A00000;        // a waiting actor opens on an opponent this near in X
constexpr int32_t NEAR_Z = 0x00300000;        // and in depth; a running actor turns from one this near
constexpr int32_t NEAR_X = 0x00800000;
constexpr uint32_t WAITING = 64;
constexpr uint32_t RUNNING = 65;
constexpr uint32_t CREDIT = 8;  // added to the score of the actor-table entries 1 and 2
constexpr uint32_t NOTICE_BYTES = 212;
constexpr uint32_t NOTICE_FIRST = 0xB0u, NOTICE_END = 0x210u;
constexpr uint32_t NOTICE_UP = 0xFFB80000u;  // the notice 72.0 higher than the actor

// The return points of one fighting state: the draw of a target, the random timer, the steering, the
// nearest-opponent search and the close-range decision.
struct fight_rets {
    uint32_t target, random, steer, nearest, close;
};
constexpr fight_rets FIGHT_16{0x06099F96u, 0x06099F9Eu, 0x06099FB2u, 0x06099FBAu, 0x06099FC6u};
constexpr fight_rets FIGHT_17{0x06099FE4u, 0x06099FECu, 0x0609A000u, 0x0609A008u, 0x0609A014u};
constexpr fight_rets FIGHT_19{0x0609A1ECu, 0x0609A1F4u, 0x0609A208u, 0x0609A210u, 0x0609A21Cu};

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// Leaving: state 48, the actor's task state 2, and the actor-table entries 1 and 2 credited.
void finish(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    for (uint32_t slot = 1; slot <= 2; ++slot) {
        const uint32_t a = rd32(c->r[10] + 4 * slot);
        if (a != 0) wr16(a + act::SCORE, rd16(a + act::SCORE) + CREDIT);
    }
    done(c);
}

// The fighting step with the steering `steer`.
void fight(sh2_ctx *c, uint32_t steer, const fight_rets &r) {
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET);
    if ((int32_t)c->r[5] <= 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, r.target);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, r.random);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, steer, r.steer);
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], r.nearest);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    c->r[4] = c->r[13];
    GCALL(c, st152::F_0609A39C, r.close);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

// The notice's fields from +124 on (R13 = the notice, R3 = its height above the actor): its X, then the
// rest at 0609C624.
void notice_end(sh2_ctx *c) {
    wr32(c->r[13] + 124, rd32(c->r[14] + act::X));
    st091_0609C624(c);
}

// The opening: the actor turns to the opponent and starts action 3 in motion mode 2, no longer waiting;
// state 17 with the nearest opponent as target for 256 frames, and GAME.BIN's notice over the actor's
// head (none when no record is free).
void open(sh2_ctx *c) {
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X) < (int32_t)rd32(c->r[14] + act::X) ? 1 : 0);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609A09Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609A0A4u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + WAITS, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609A0C2u);
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + ctl::RETARGET, 256);
    c->r[4] = NOTICE_BYTES;
    GCALL(c, k0::F_060094F4, 0x0609A0D4u);
    c->r[6] = c->r[0];
    c->r[4] = NOTICE_FIRST;
    c->r[5] = NOTICE_END;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, 0x0609A0E4u);
    if (c->r[0] == 0) return done(c);
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x0609A0F0u);
    c->r[4] = c->r[13] + act::ANIM;
    GCALL(c, game::F_0606CD04, 0x0609A0F8u);
    c->r[4] = c->r[13] + act::BOXES;
    GCALL(c, game::F_0606CD3A, 0x0609A100u);
    c->r[4] = c->r[13] + act::POS;
    GCALL(c, game::F_0606CD5C, 0x0609A108u);
    wr8(c->r[13] + 186, c->r[12]);
    wr8(c->r[13] + 91, 60);
    wr16(c->r[13] + 180, 16);
    wr16(c->r[13] + 160, 144);
    c->r[0] = 124;
    c->r[3] = NOTICE_UP;
    notice_end(c);
}

// The waiting of state 18: it ends off the left edge by more than 128.0; an opponent nearer than 160.0
// in X and 48.0 in depth opens it, and so does any opponent once the actor is out of action 64.
void wait(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN)) return finish(c);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609A038u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X), 0x0609A04Eu);
    if ((int32_t)c->r[0] < OPEN_X) {
        GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH), 0x0609A062u);
        if ((int32_t)c->r[0] < NEAR_Z) return open(c);
    }
    if (rd8(c->r[14] + act::ACTION) == WAITING) return done(c);
    open(c);
}

// The running away of state 32: a standing actor starts running (action 65 at 3.0); beyond either screen
// edge by more than 128.0 it leaves; an opponent near in depth and X turns it away.
void run_away(sh2_ctx *c) {
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609A24Cu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609A254u);
        wr8(c->r[14] + act::ACTION, RUNNING);
        wr8(c->r[14] + act::MOTION, c->r[11]);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr32(c->r[14] + act::VX, 0x00030000u);
    }
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(rd32(EDGE_R) + OFF_SCREEN) || x < (int32_t)(rd32(EDGE_L) - OFF_SCREEN))
        return finish(c);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x0609A27Cu);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0 || rd8(c->r[14] + act::ACTION) != RUNNING) return done(c);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH), 0x0609A29Cu);
    if ((int32_t)c->r[0] >= NEAR_Z) return done(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X), 0x0609A2B0u);
    if ((int32_t)c->r[0] >= NEAR_X) return done(c);
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X) < (int32_t)rd32(c->r[14] + act::X) ? 0 : 1);
    done(c);
}

// State 0's tail (R3 = the action restart): standing in motion mode 1, then fighting in state 16.
void start_standing(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06099F2Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x06099F36u);
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr16(c->r[13] + ctl::STATE, 16);
    done(c);
}

// State 1 once the actor is active: idle in action 64, waiting, then the waiting of state 18.
void start_waiting(sh2_ctx *c) {
    wr16(c->r[13] + ctl::RETARGET, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099F54u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x06099F5Cu);
    wr8(c->r[14] + act::ACTION, WAITING);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr8(c->r[14] + WAITS, c->r[11]);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
    wr16(c->r[13] + ctl::STATE, 18);
    done(c);
}

void dispatch(sh2_ctx *c);

void control(sh2_ctx *c) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = 1;
    c->r[8] = 48;
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    if (rd16(c->r[13] + ctl::STATE) < c->r[8] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return done(c);
        wr16(c->r[14] + act::HELD, c->r[12]);
        c->r[0] = act::PRESSED;
        wr16(c->r[14] + c->r[0], c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
    }
    dispatch(c);
}

// The third pad word cleared (R0 = the second's offset, the registers of the task set, the frame
// pushed), then the state's handler.
void third_pad(sh2_ctx *c) {
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    wr16(c->r[14] + c->r[0] + 2, c->r[12]);
    dispatch(c);
}

void dispatch(sh2_ctx *c) {
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) return done(c);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        c->r[3] = game::F_0606C5F0;
        return start_standing(c);
    case 1:
        if (rd16(c->r[14] + act::STATE) == 0) return done(c);
        return start_waiting(c);
    case 16: c->r[0] = 18; return fight(c, game::F_0606C70E, FIGHT_16);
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

}  // namespace

// 06099E7E: the control task, R4 = its record.
SH2_ENTRY void st152_06099E7E(sh2_ctx *c) {
    control(c);
}
// 06099EC8: the control task past its first two pad words (R0 = the second's offset, R12 = 0, R8 = 48,
// R13 = the record, R14 = its actor, the frame pushed): the third, then the state's handler.
SH2_ENTRY void st152_06099EC8(sh2_ctx *c) {
    third_pad(c);
}
