// ST091.BIN's phased computer-control task and its close-range decision, written once against
// ST091.BIN's addresses for the stages that hold them at a shift (ST152.BIN's character A, 0x24A4 lower).
// The task plays its actor through the pad words: it waits for its actor, starts it standing (state 0,
// then fighting in state 16) or idle in action 64 (state 1, then the waiting of state 18), opens on a
// near opponent with a notice over the actor's head and fights (state 17), runs away once below half its
// life (state 19, then 32), retires its actor once it is far beyond a screen edge (crediting the
// actor-table entries 1 and 2), and ends itself once its actor is gone. R13 = the record, R14 = its
// actor, R12 = 0, R11 = 1, R8 = 48, R9 = the nearest-opponent search, R10 = the actor table; the frame
// R14 to R8, PR. The decision: a success roll, then from the distances, the difficulty and random draws
// the actor's held and newly pressed pad words, and a turn toward the opponent; inside it R14 = the
// actor, R13 = the opponent, R12 = dx, R10 = dy, R8 = 1, R9 = 4, R11 = the turn, and two stack words:
// [R15] = the side toward the opponent with 0x20, [R15 + 4] = that side (0x80 or 0x40).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/common/stage_control.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

void st091_0609C624(sh2_ctx *c);  // the notice's set-up end (guest/common/stage_st091.cpp)

namespace {

const sh2_saves &S = stg91::SAVES_0609C322;

constexpr uint32_t EDGE_L = stg::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = stg::CAMERA + cam::EDGE_R;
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
constexpr fight_rets FIGHT_16{0x0609C43Au, 0x0609C442u, 0x0609C456u, 0x0609C45Eu, 0x0609C46Au};
constexpr fight_rets FIGHT_17{0x0609C488u, 0x0609C490u, 0x0609C4A4u, 0x0609C4ACu, 0x0609C4B8u};
constexpr fight_rets FIGHT_19{0x0609C690u, 0x0609C698u, 0x0609C6ACu, 0x0609C6B4u, 0x0609C6C0u};

void done(sh2_ctx *c, const sh2_reloc *) {
    pop_saves(c, S);
    RTS(c);
}

// Leaving: state 48, the actor's task state 2, and the actor-table entries 1 and 2 credited.
void finish(sh2_ctx *c, const sh2_reloc *m) {
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    for (uint32_t slot = 1; slot <= 2; ++slot) {
        const uint32_t a = rd32(c->r[10] + 4 * slot);
        if (a != 0) wr16(a + act::SCORE, rd16(a + act::SCORE) + CREDIT);
    }
    done(c, m);
}

// The fighting step with the steering `steer`.
void fight(sh2_ctx *c, const sh2_reloc *m, uint32_t steer, const fight_rets &r) {
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET);
    if ((int32_t)c->r[5] <= 0) {
        c->r[4] = c->r[14];
        GCALL(c, stg::F_0606ECF2, img(m, r.target));
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, img(m, r.random));
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, steer, img(m, r.steer));
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], img(m, r.nearest));
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c, m);
    c->r[4] = c->r[13];
    GCALL(c, img(m, stg91::F_0609C840), img(m, r.close));
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, stg::F_0606CBF8);
}

// The notice's fields from +124 on (R13 = the notice, R3 = its height above the actor): its X, then the
// rest at 0609C624.
void notice_end(sh2_ctx *c, const sh2_reloc *) {
    wr32(c->r[13] + 124, rd32(c->r[14] + act::X));
    st091_0609C624(c);
}

// The opening: the actor turns to the opponent and starts action 3 in motion mode 2, no longer waiting;
// state 17 with the nearest opponent as target for 256 frames, and GAME.BIN's notice over the actor's
// head (none when no record is free).
void open(sh2_ctx *c, const sh2_reloc *m) {
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X) < (int32_t)rd32(c->r[14] + act::X) ? 1 : 0);
    c->r[4] = c->r[14];
    GCALL(c, stg::F_0606C5F0, img(m, 0x0609C542u));
    c->r[4] = c->r[14];
    GCALL(c, stg::F_0606C612, img(m, 0x0609C548u));
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + WAITS, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], img(m, 0x0609C566u));
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + ctl::RETARGET, 256);
    c->r[4] = NOTICE_BYTES;
    GCALL(c, k0::F_060094F4, img(m, 0x0609C578u));
    c->r[6] = c->r[0];
    c->r[4] = NOTICE_FIRST;
    c->r[5] = NOTICE_END;
    c->r[7] = stg91::F_060776F8;
    GCALL(c, k0::F_06009478, img(m, 0x0609C588u));
    if (c->r[0] == 0) return done(c, m);
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
    GCALL(c, stg::F_0606CCFC, img(m, 0x0609C594u));
    c->r[4] = c->r[13] + act::ANIM;
    GCALL(c, stg::F_0606CD04, img(m, 0x0609C59Cu));
    c->r[4] = c->r[13] + act::BOXES;
    GCALL(c, stg::F_0606CD3A, img(m, 0x0609C5A4u));
    c->r[4] = c->r[13] + act::POS;
    GCALL(c, stg::F_0606CD5C, img(m, 0x0609C5ACu));
    wr8(c->r[13] + 186, c->r[12]);
    wr8(c->r[13] + 91, 60);
    wr16(c->r[13] + 180, 16);
    wr16(c->r[13] + 160, 144);
    c->r[0] = 124;
    c->r[3] = NOTICE_UP;
    notice_end(c, m);
}

// The waiting of state 18: it ends off the left edge by more than 128.0; an opponent nearer than 160.0
// in X and 48.0 in depth opens it, and so does any opponent once the actor is out of action 64.
void wait(sh2_ctx *c, const sh2_reloc *m) {
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN)) return finish(c, m);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], img(m, 0x0609C4DCu));
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c, m);
    GABS(c, rd32(c->r[14] + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X), img(m, 0x0609C4F2u));
    if ((int32_t)c->r[0] < OPEN_X) {
        GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH),
             img(m, 0x0609C506u));
        if ((int32_t)c->r[0] < NEAR_Z) return open(c, m);
    }
    if (rd8(c->r[14] + act::ACTION) == WAITING) return done(c, m);
    open(c, m);
}

// The running away of state 32: a standing actor starts running (action 65 at 3.0); beyond either screen
// edge by more than 128.0 it leaves; an opponent near in depth and X turns it away.
void run_away(sh2_ctx *c, const sh2_reloc *m) {
    if (rd8(c->r[14] + act::ACTION) == 16) {
        c->r[4] = c->r[14];
        GCALL(c, stg::F_0606C5F0, img(m, 0x0609C6F0u));
        c->r[4] = c->r[14];
        GCALL(c, stg::F_0606C612, img(m, 0x0609C6F8u));
        wr8(c->r[14] + act::ACTION, RUNNING);
        wr8(c->r[14] + act::MOTION, c->r[11]);
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr32(c->r[14] + act::VX, 0x00030000u);
    }
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(rd32(EDGE_R) + OFF_SCREEN) || x < (int32_t)(rd32(EDGE_L) - OFF_SCREEN))
        return finish(c, m);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], img(m, 0x0609C720u));
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0 || rd8(c->r[14] + act::ACTION) != RUNNING) return done(c, m);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH),
         img(m, 0x0609C740u));
    if ((int32_t)c->r[0] >= NEAR_Z) return done(c, m);
    GABS(c, rd32(c->r[14] + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X), img(m, 0x0609C754u));
    if ((int32_t)c->r[0] >= NEAR_X) return done(c, m);
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X) < (int32_t)rd32(c->r[14] + act::X) ? 0 : 1);
    done(c, m);
}

// State 0's tail (R3 = the action restart): standing in motion mode 1, then fighting in state 16.
void start_standing(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609C3D2u));
    c->r[4] = c->r[14];
    GCALL(c, stg::F_0606C612, img(m, 0x0609C3DAu));
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr16(c->r[13] + ctl::STATE, 16);
    done(c, m);
}

// State 1 once the actor is active: idle in action 64, waiting, then the waiting of state 18.
void start_waiting(sh2_ctx *c, const sh2_reloc *m) {
    wr16(c->r[13] + ctl::RETARGET, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, stg::F_0606C5F0, img(m, 0x0609C3F8u));
    c->r[4] = c->r[14];
    GCALL(c, stg::F_0606C612, img(m, 0x0609C400u));
    wr8(c->r[14] + act::ACTION, WAITING);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr8(c->r[14] + WAITS, c->r[11]);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
    wr16(c->r[13] + ctl::STATE, 18);
    done(c, m);
}

void dispatch(sh2_ctx *c, const sh2_reloc *m);
void third_pad(sh2_ctx *c, const sh2_reloc *m);
void suppressed(sh2_ctx *c, const sh2_reloc *m);

// The task from its head, or (`pushed` = 3) past its first three pushes with R13 = the record.
void phased(sh2_ctx *c, const sh2_reloc *m, int pushed = 0) {
    push_saves(c, S, pushed);
    if (pushed == 0) c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = 1;
    c->r[8] = 48;
    c->r[9] = stg::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    if (rd16(c->r[13] + ctl::STATE) < c->r[8] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, c->r[8]);
        return dispatch(c, m);
    }
    c->r[1] = (uint32_t)rds8(k0::STORY_EVENT);
    suppressed(c, m);
}

// 0609C35C: the suppression test on R1 (the kernel's byte), the first two pad words cleared, the third
// and the state's handler.
void suppressed(sh2_ctx *c, const sh2_reloc *m) {
    if (c->r[1] != 0) return done(c, m);
    wr16(c->r[14] + act::HELD, c->r[12]);
    c->r[0] = act::PRESSED;
    wr16(c->r[14] + c->r[0], c->r[12]);
    third_pad(c, m);
}

// The third pad word cleared (R0 = the second's offset, R8 = 48, R12 = 0, R13 = the record, R14 = its
// actor, the frame pushed), then the state's handler.
void third_pad(sh2_ctx *c, const sh2_reloc *m) {
    c->r[9] = stg::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    wr16(c->r[14] + c->r[0] + 2, c->r[12]);
    dispatch(c, m);
}

// The handler of the record's state.
void dispatch(sh2_ctx *c, const sh2_reloc *m) {
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) return done(c, m);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        c->r[3] = stg::F_0606C5F0;
        return start_standing(c, m);
    case 1:
        if (rd16(c->r[14] + act::STATE) == 0) return done(c, m);
        return start_waiting(c, m);
    case 16: c->r[0] = 18; return fight(c, m, stg::F_0606C70E, FIGHT_16);
    case 17: return fight(c, m, stg91::F_0606C8B4, FIGHT_17);
    case 18: return wait(c, m);
    case 19:
        if (rd16(c->r[14] + act::STATE) == 1 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
            wr16(c->r[13] + ctl::STATE, 32);
            return done(c, m);
        }
        return fight(c, m, stg::F_0606C70E, FIGHT_19);
    case 32: return run_away(c, m);
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return done(c, m);
    }
}

// The close-range decision.
namespace decision {

const sh2_saves &S = stg91::SAVES_0609C840;

constexpr int32_t NEAR_Z = 0x00100000;  // nothing decided beyond 16.0 in depth
constexpr int32_t JUMP_LO = 0x00800000, JUMP_HI = 0x00A00000;
constexpr int32_t X32 = 0x00200000, X48 = 0x00300000, X64 = 0x00400000, X80 = 0x00500000;

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

uint32_t toward_down(const sh2_ctx *c) {
    return rd32(c->r[15]);
}
uint32_t toward(const sh2_ctx *c) {
    return rd32(c->r[15] + 4);
}

// 0609CAC8: GAME.BIN's turn toward the opponent, then the exit.
void turn_exit(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], img(m, 0x0609CB52u));
    leave(c);
}

// The pad words, then the turn.
void press(sh2_ctx *c, const sh2_reloc *m, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    turn_exit(c, m);
}

// 0609C91C: the jump toward +X (held 0x0090), then the exit without the turn.
void jump_up(sh2_ctx *c) {
    wr16(c->r[14] + act::HELD, 0x0090);
    leave(c);
}

// The choices by height, when either actor is off its floor or the ground choices gave nothing.
void by_height(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (stage_on_floor(a) && stage_in_air(o)) {
        if (dx < X32 && dy < 0x600000) return press(c, m, toward_down(c), c->r[8]);
        if (dx < X64 && dy < 0x800000) return press(c, m, 0, c->r[9]);
        if (dx < 0x600000 && dy > 0x600000) return press(c, m, 0x20, c->r[9]);
    }
    uint32_t held = 0, pressed = 0;
    if (stage_close_heights(a, o, c->r[12], c->r[10], &held, &pressed)) return press(c, m, held, pressed);
    leave(c);
}

// Difficulty 1, dx from 48.0 (or from 32.0 after a failed draw) to below 64.0, at the first draw (R1 =
// the random routine): 1 in 16 a crouch, else 1 in 16 a crouch toward the opponent, else by height.
void middle_draws(sh2_ctx *c, const sh2_reloc *m) {
    GCALL(c, c->r[1], img(m, 0x0609CA02u));
    if ((c->r[0] & 0x0Fu) == 0) return press(c, m, 0x20, c->r[9]);
    GCALL(c, k0::F_06012336, img(m, 0x0609CA1Au));
    if ((c->r[0] & 0x0Fu) == 0) return press(c, m, toward_down(c), c->r[9]);
    by_height(c, m);
}

// The ground choices with bit 0 of the draw clear, by dx and the difficulty.
void even_choice(sh2_ctx *c, const sh2_reloc *m) {
    const int32_t dx = (int32_t)c->r[12];
    if (dx < X32) return press(c, m, 0x20, c->r[8]);
    if (dx >= X80) return by_height(c, m);
    const uint8_t level = rd8(k0::DIFFICULTY);
    if (level == 2) {
        if (dx < X48) return press(c, m, toward_down(c), c->r[8]);
        if (dx < X64) return press(c, m, 0x20, c->r[9]);
        return press(c, m, toward_down(c), c->r[9]);
    }
    if (level != 1) return by_height(c, m);
    if (dx < X48) {
        GCALL(c, k0::F_06012336, img(m, 0x0609C9EAu));
        if ((c->r[0] & 0x0Fu) == 0) return press(c, m, toward_down(c), c->r[8]);
    }
    if (dx < X64) {
        c->r[1] = k0::F_06012336;
        return middle_draws(c, m);
    }
    GCALL(c, k0::F_06012336, img(m, 0x0609CA3Eu));
    if ((c->r[0] & 0x0Fu) == 0) return press(c, m, toward_down(c), c->r[9]);
    by_height(c, m);
}

void second_draw(sh2_ctx *c, const sh2_reloc *m);
void odd_from_64(sh2_ctx *c, const sh2_reloc *m);

// Past the success roll (R0 = its low byte, sign-extended).
void decide(sh2_ctx *c, const sh2_reloc *m) {
    if (c->r[0] == 0) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609C866u));
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609C874u));
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609C882u));
    if ((int32_t)c->r[0] > NEAR_Z) return leave(c);
    c->r[1] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, c->r[1]);
    wr32(c->r[15], c->r[1] | 0x20u);
    if (!stage_on_floor(c->r[14]) || !stage_on_floor(c->r[13])) return by_height(c, m);
    if ((int32_t)c->r[12] > JUMP_LO && (int32_t)c->r[12] < JUMP_HI) {
        GCALL(c, k0::F_06012336, img(m, 0x0609C8CAu));
        if ((c->r[0] & 0x0Fu) == 0) {
            if (toward(c) == 0x80u) return jump_up(c);
            wr16(c->r[14] + act::HELD, toward(c) | 0x10u);
            return leave(c);
        }
    }
    second_draw(c, m);
}

// The second draw (the odd or even ladder) and the ground choices by dx.
void second_draw(sh2_ctx *c, const sh2_reloc *m) {
    GCALL(c, k0::F_06012336, img(m, 0x0609C930u));
    if ((c->r[0] & 1u) == 0) return even_choice(c, m);
    const int32_t dx = (int32_t)c->r[12];
    if (dx < X32) return press(c, m, 0, c->r[8]);
    if (dx < X48) return press(c, m, 0, c->r[9]);
    if (dx < X64) return press(c, m, toward(c), c->r[8]);
    c->t = dx >= X80;
    odd_from_64(c, m);
}

// 0609C978: the odd draw from 64.0 on (T = dx is 80.0 or more): the toward bit with button 4, else the
// choices by height.
void odd_from_64(sh2_ctx *c, const sh2_reloc *m) {
    if (!c->t) return press(c, m, toward(c), c->r[9]);
    by_height(c, m);
}

}  // namespace decision
}  // namespace

// 0609C322 (canonical): the control task, R4 = its record. 0609C36C: past its first two pad words (R0 =
// the second's offset, R8 = 48, R12 = 0, R13 = the record, R14 = its actor, the frame pushed), the third
// and the state's handler. 0609C3CC: state 0's tail, R3 = GAME.BIN's action restart (the task's
// registers set, the frame pushed). 0609C430: state 16, the fighting step with GAME.BIN's first steering.
// 0609C32A: past the first three pushes (R13 = the record). 0609C35C: the suppression test on R1 (the
// task's registers set). 0609C3C2: the exit (the frame popped). 0609C4D6: state 18, the waiting step.
SH2_BODY(stg_0609C322, stg91::F_0609C322, stg91::F_0609C32A, stg91::F_0609C35C, stg91::F_0609C36C,
         stg91::F_0609C3C2, stg91::F_0609C3CC, stg91::F_0609C430, stg91::F_0609C4D6)
void stg_0609C322(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg91::F_0609C32A) return phased(c, m, 3);  // the selector is compared unmapped
    if (entry == stg91::F_0609C35C) return suppressed(c, m);
    if (entry == stg91::F_0609C36C) return third_pad(c, m);
    if (entry == stg91::F_0609C3C2) return done(c, m);
    if (entry == stg91::F_0609C4D6) return wait(c, m);
    if (entry == stg91::F_0609C3CC) return start_standing(c, m);
    if (entry == stg91::F_0609C430) {
        c->r[0] = 18;
        return fight(c, m, stg::F_0606C70E, FIGHT_16);
    }
    phased(c, m);
}

// 0609C840 (canonical): the close-range decision of the control record R4. 0609C92C: at its second
// draw (R8 = 1, R9 = 4, R10 = dy, R12 = dx, R11 = the turn, R13 = the opponent, R14 = the actor, the
// frame and locals pushed). 0609C9FE: difficulty 1's draws for dx below 64.0 (the frame, locals and
// registers as above, R1 = the random routine).
SH2_BODY(stg_0609C840, stg91::F_0609C840, stg91::F_0609C91C, stg91::F_0609C92C, stg91::F_0609C978,
         stg91::F_0609C9FE, stg91::F_0609CAC8, stg91::F_0609CAF8, stg91::F_0609CB2A)
void stg_0609C840(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg91::F_0609C91C) return decision::jump_up(c);
    if (entry == stg91::F_0609C92C) return decision::second_draw(c, m);
    if (entry == stg91::F_0609C978) return decision::odd_from_64(c, m);
    if (entry == stg91::F_0609C9FE) return decision::middle_draws(c, m);
    if (entry == stg91::F_0609CAC8) return decision::turn_exit(c, m);
    if (entry == stg91::F_0609CAF8) return decision::press(c, m, 0x20, c->r[9]);
    if (entry == stg91::F_0609CB2A) return decision::press(c, m, 0, c->r[8]);
    push_saves(c, stg91::SAVES_0609C840);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = stg::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, stg::F_0606EF58, img(m, 0x0609C85Au));
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    decision::decide(c, m);
}
