// ST091.BIN's phased computer-control task and its close-range decision, written once against
// ST091.BIN's addresses for the stages that hold them at a shift (ST152.BIN's character A, 0x24A4 lower,
// ST151.BIN's character 2, 0xE9C lower).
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
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

void st091_0609C624(sh2_ctx *c);     // the notice's set-up end (guest/common/stage_st091.cpp)
void st091_notice_last(sh2_ctx *c);  // its last fields (R0 = 164, R2 = the scale), the exit

namespace {

const sh2_saves &S = st091::SAVES_0609C322;

constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t WAITS = 285;               // u8 1 while the actor waits
constexpr uint32_t OFF_SCREEN = 0x00800000u;  // 128.0 beyond a screen edge
constexpr int32_t OPEN_X = 0x00A00000;        // a waiting actor opens on an opponent this near in X
constexpr int32_t NEAR_Z = 0x00300000;        // and in depth; a running actor turns from one this near
constexpr int32_t NEAR_X = 0x00800000;
constexpr uint32_t WAITING = 64;
constexpr uint32_t RUNNING = 65;
constexpr uint32_t RUN_SPEED = 0x00030000u;  // 3.0
constexpr uint32_t CREDIT = 8;               // added to the score of the actor-table entries 1 and 2
constexpr uint32_t NOTICE_BYTES = 212;
constexpr uint32_t NOTICE_FIRST = 0xB0u, NOTICE_END = 0x210u;
constexpr uint32_t NOTICE_UP = 0xFFB80000u;  // the notice 72.0 higher than the actor

// The return points of one fighting state: the draw of a target, the random timer, the steering, the
// nearest-opponent search and the close-range decision. Each lies past its call's slot and before the
// state's next entry: state 16's search returns at 0609C45C, 17's steering follows the countdown's end
// at 0609C4A0, and 19's calls lie between its life test at 0609C6AA, its search's return at 0609C6F0 and
// the shared tail at 0609C702.
struct fight_rets {
    uint32_t target, random, steer, nearest, close;
};
constexpr fight_rets FIGHT_16{0x0609C43Au, 0x0609C442u, 0x0609C456u, 0x0609C45Cu, 0x0609C46Au};
constexpr fight_rets FIGHT_17{0x0609C488u, 0x0609C490u, 0x0609C4AAu, 0x0609C4AEu, 0x0609C4BAu};
constexpr fight_rets FIGHT_19{0x0609C6CEu, 0x0609C6D6u, 0x0609C6ECu, 0x0609C6F0u, 0x0609C6FCu};

void done(sh2_ctx *c, const sh2_reloc *) {
    pop_saves(c, S);
    RTS(c);
}

// 0609C766: the credits of the leaving (R1 = the actor-table entry 1): the score of entries 1 and 2
// raised, each where it is not empty.
void credit(sh2_ctx *c, const sh2_reloc *m) {
    if (c->r[1] != 0) wr16(c->r[1] + act::SCORE, rd16(c->r[1] + act::SCORE) + CREDIT);
    c->r[1] = rd32(c->r[10] + 8);
    if (c->r[1] != 0) wr16(c->r[1] + act::SCORE, rd16(c->r[1] + act::SCORE) + CREDIT);
    done(c, m);
}

// Leaving: state 48, the actor's task state 2, then the credits.
void finish(sh2_ctx *c, const sh2_reloc *m) {
    wr16(c->r[13] + ctl::STATE, c->r[8]);
    wr16(c->r[14] + act::STATE, 2);
    c->r[1] = rd32(c->r[10] + 4);
    credit(c, m);
}

// The fighting step's tail past the nearest opponent's store into +16 (R0 = the opponent): the
// close-range decision and GAME.BIN's guard step; none when there is no opponent.
void fight_close_stored(sh2_ctx *c, const sh2_reloc *m, const fight_rets &r) {
    if (c->r[0] == 0) return done(c, m);
    c->r[4] = c->r[13];
    GCALL(c, img(m, st091::F_0609C840), img(m, r.close));
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

// The same from the search's return (R0 = the opponent), the store first.
void fight_close(sh2_ctx *c, const sh2_reloc *m, const fight_rets &r) {
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    fight_close_stored(c, m, r);
}

// The fighting step past the countdown: the steering `steer` toward a target, then the search.
void fight_steer(sh2_ctx *c, const sh2_reloc *m, uint32_t steer, const fight_rets &r) {
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, steer, img(m, r.steer));
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], img(m, r.nearest));
    fight_close(c, m, r);
}

// The fighting step with the steering `steer`.
void fight(sh2_ctx *c, const sh2_reloc *m, uint32_t steer, const fight_rets &r) {
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET);
    if ((int32_t)c->r[5] <= 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, img(m, r.target));
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, img(m, r.random));
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, c->r[5] - 1);
    }
    fight_steer(c, m, steer, r);
}

// 0609C64E: the notice's last fields (R0 = 164, R2 = the scale 1.0), then the exit.
void notice_last(sh2_ctx *c, const sh2_reloc *) {
    st091_notice_last(c);
}

// 0609C61E: the notice's position (R13 = the notice, R3 = its height above the actor): its X, then the
// rest at 0609C624 (R0 = the X's offset).
void notice_position(sh2_ctx *c, const sh2_reloc *) {
    c->r[0] = act::X;
    wr32(c->r[13] + c->r[0], rd32(c->r[14] + c->r[0]));
    st091_0609C624(c);
}

// 0609C5E0: the notice's set-up (R13 = the allocated notice): its blocks cleared by GAME.BIN, its
// picture, time and frame word, then the position 72.0 above the actor.
void notice_setup(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, img(m, 0x0609C5E6u));
    c->r[4] = c->r[13] + act::ANIM;
    GCALL(c, game::F_0606CD04, img(m, 0x0609C5EEu));
    c->r[4] = c->r[13] + act::BOXES;
    GCALL(c, game::F_0606CD3A, img(m, 0x0609C5F6u));
    c->r[4] = c->r[13] + act::POS;
    GCALL(c, game::F_0606CD5C, img(m, 0x0609C5FEu));
    wr8(c->r[13] + 186, c->r[12]);
    wr8(c->r[13] + 91, 60);
    wr16(c->r[13] + 180, 16);
    wr16(c->r[13] + 160, 144);
    c->r[3] = NOTICE_UP;
    notice_position(c, m);
}

// 0609C5A0: the opening (R3 = GAME.BIN's action reset): the actor turns to the opponent and starts
// action 3 in motion mode 2, no longer waiting; state 17 with the nearest opponent as target for 256
// frames, and GAME.BIN's notice over the actor's head (none when no record is free).
void open(sh2_ctx *c, const sh2_reloc *m) {
    wr8(c->r[14] + act::FACING,
        (int32_t)rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X) < (int32_t)rd32(c->r[14] + act::X) ? 1 : 0);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609C5B2u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609C5B8u));
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + WAITS, c->r[12]);
    wr16(c->r[13] + ctl::STATE, 17);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], img(m, 0x0609C5C8u));
    wr32(c->r[13] + ctl::TARGET, c->r[0]);
    wr16(c->r[13] + ctl::RETARGET, 256);
    c->r[4] = NOTICE_BYTES;
    GCALL(c, k0::F_060094F4, img(m, 0x0609C5CEu));
    c->r[6] = c->r[0];
    c->r[4] = NOTICE_FIRST;
    c->r[5] = NOTICE_END;
    c->r[7] = game::F_060776F8;
    GCALL(c, k0::F_06009478, img(m, 0x0609C5DAu));
    if (c->r[0] == 0) return done(c, m);
    c->r[13] = c->r[0];
    notice_setup(c, m);
}

// 0609C544: the waiting past its nearest-opponent search (R0 = the opponent): an opponent nearer than
// 160.0 in X and 48.0 in depth opens it, and so does any opponent once the actor is out of action 64.
void wait_near(sh2_ctx *c, const sh2_reloc *m) {
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c, m);
    GABS(c, rd32(c->r[14] + act::X) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::X), img(m, 0x0609C556u));
    if ((int32_t)c->r[0] < OPEN_X) {
        GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(rd32(c->r[13] + ctl::OPPONENT) + act::DEPTH),
             img(m, 0x0609C56Cu));
        if ((int32_t)c->r[0] < NEAR_Z) {
            c->r[3] = game::F_0606C5F0;
            return open(c, m);
        }
    }
    if (rd8(c->r[14] + act::ACTION) == WAITING) return done(c, m);
    c->r[3] = game::F_0606C5F0;
    open(c, m);
}

// The waiting of state 18: it ends off the left edge by more than 128.0, else looks for an opponent.
void wait(sh2_ctx *c, const sh2_reloc *m) {
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - OFF_SCREEN)) return finish(c, m);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], img(m, st091::F_0609C544));
    wait_near(c, m);
}

// 0609C7E8: the turn away from the opponent R13.
void turn_away(sh2_ctx *c, const sh2_reloc *m) {
    wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[13] + act::X) < (int32_t)rd32(c->r[14] + act::X) ? 0 : 1);
    done(c, m);
}

// 0609C7C6: the running past its nearest-opponent search (R0 = the opponent): a running actor turns
// away from an opponent near in depth and X (R13 = the opponent from then on).
void run_near(sh2_ctx *c, const sh2_reloc *m) {
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0 || rd8(c->r[14] + act::ACTION) != RUNNING) return done(c, m);
    c->r[13] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x0609C7D4u));
    if ((int32_t)c->r[0] >= NEAR_Z) return done(c, m);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x0609C7E2u));
    if ((int32_t)c->r[0] >= NEAR_X) return done(c, m);
    turn_away(c, m);
}

// 0609C752: the left edge (R2 = -128.0, R4 = the actor's X): beyond it the actor leaves; else the search.
void run_left(sh2_ctx *c, const sh2_reloc *m) {
    if ((int32_t)c->r[4] < (int32_t)(rd32(EDGE_L) + c->r[2])) return finish(c, m);
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], img(m, st091::F_0609C7C6));
    run_near(c, m);
}

// Beyond the right edge by more than 128.0 the actor leaves; then the left edge.
void run_edges(sh2_ctx *c, const sh2_reloc *m) {
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(EDGE_R) + OFF_SCREEN)) return finish(c, m);
    c->r[2] = 0u - OFF_SCREEN;
    c->r[4] = rd32(c->r[14] + act::X);
    run_left(c, m);
}

// 0609C734: the run's fields (R3 = its speed, R11 = 1): action 65 in motion mode 1, unbounded, then the
// edges.
void run_fields(sh2_ctx *c, const sh2_reloc *m) {
    wr8(c->r[14] + act::ACTION, RUNNING);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
    wr32(c->r[14] + act::VX, c->r[3]);
    run_edges(c, m);
}

// 0609C720: the running away of state 32: a standing actor starts running (action 65 at 3.0); beyond
// either screen edge by more than 128.0 it leaves; an opponent near in depth and X turns it away.
void run_away(sh2_ctx *c, const sh2_reloc *m) {
    if (rd8(c->r[14] + act::ACTION) != 16) return run_edges(c, m);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609C72Cu));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609C732u));
    c->r[3] = RUN_SPEED;
    run_fields(c, m);
}

// 0609C6AA: state 19: fighting until the actor, active, is below half its life; then state 32.
void life_test(sh2_ctx *c, const sh2_reloc *m) {
    if (rd16(c->r[14] + act::STATE) == 1 &&
        (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2) {
        wr16(c->r[13] + ctl::STATE, 32);
        return done(c, m);
    }
    fight(c, m, game::F_0606C70E, FIGHT_19);
}

// State 0's tail (R3 = the action restart): standing in motion mode 1, then fighting in state 16.
void start_standing(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609C3D2u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609C3DAu));
    wr8(c->r[14] + act::ACTION, 16);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    wr16(c->r[13] + ctl::STATE, 16);
    done(c, m);
}

// State 1 once the actor is active: idle in action 64, waiting, then the waiting of state 18.
void start_waiting(sh2_ctx *c, const sh2_reloc *m) {
    wr16(c->r[13] + ctl::RETARGET, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609C3F8u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609C400u));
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
    c->r[9] = game::F_0606EA28;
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
    c->r[9] = game::F_0606EA28;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    wr16(c->r[14] + c->r[0] + 2, c->r[12]);
    dispatch(c, m);
}

// 0609C38E: the states other than 0, 1 and 16, by R0 (the state).
void other_states(sh2_ctx *c, const sh2_reloc *m) {
    switch (c->r[0]) {
    case 17: return fight(c, m, game::F_0606C8B4, FIGHT_17);
    case 18: return wait(c, m);
    case 19: return life_test(c, m);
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

// The handler of the record's state: R4 = the actor's task state, R5 = the countdown, R0 = the state.
void dispatch(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = rd16(c->r[14] + act::STATE);
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET);
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    switch (c->r[0]) {
    case 0:
        if (c->r[4] == 0) return done(c, m);
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        c->r[3] = game::F_0606C5F0;
        return start_standing(c, m);
    case 1:
        if (c->r[4] == 0) return done(c, m);
        return start_waiting(c, m);
    case 16: c->r[0] = 18; return fight(c, m, game::F_0606C70E, FIGHT_16);
    default: return other_states(c, m);
    }
}

// The close-range decision.
namespace decision {

const sh2_saves &S = st091::SAVES_0609C840;

constexpr int32_t NEAR_Z = 0x00100000;  // nothing decided beyond 16.0 in depth
constexpr int32_t JUMP_LO = 0x00800000, JUMP_HI = 0x00A00000;
constexpr int32_t X32 = 0x00200000, X48 = 0x00300000, X64 = 0x00400000, X80 = 0x00500000;
constexpr uint32_t X96 = 0x00600000u;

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

// 0609CA56: the choices by height (T = the actor on its floor, R4 = 96.0), when either actor is off its
// floor or the ground choices gave nothing.
void by_height_from(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (c->t && stage_in_air(o)) {
        if (dx < X32 && dy < (int32_t)c->r[4]) return press(c, m, toward_down(c), c->r[8]);
        if (dx < X64 && dy < 0x800000) return press(c, m, 0, c->r[9]);
        if (dx < (int32_t)c->r[4] && dy > (int32_t)c->r[4]) return press(c, m, 0x20, c->r[9]);
    }
    uint32_t held = 0, pressed = 0;
    if (stage_close_heights(a, o, c->r[12], c->r[10], &held, &pressed)) return press(c, m, held, pressed);
    leave(c);
}

void by_height(sh2_ctx *c, const sh2_reloc *m) {
    c->t = stage_on_floor(c->r[14]);
    c->r[4] = X96;
    by_height_from(c, m);
}

// 0609CA26: the gate of the even row below 80.0 (R0 = the difficulty): difficulty 2, or 1 and a draw's
// low four bits 0, give the crouch toward the opponent with button 4; else the choices by height.
void gate_80(sh2_ctx *c, const sh2_reloc *m) {
    if (c->r[0] == 2) return press(c, m, toward_down(c), c->r[9]);
    if (c->r[0] == 1) {
        GCALL(c, k0::F_06012336, img(m, 0x0609CA3Eu));
        if ((c->r[0] & 0x0Fu) == 0) return press(c, m, toward_down(c), c->r[9]);
    }
    by_height(c, m);
}

// 0609C9FE: difficulty 1's draw of the row below 64.0 (R1 = the random routine): 1 in 16 a crouch with
// button 4, else the next row's gate.
void middle_draws(sh2_ctx *c, const sh2_reloc *m) {
    GCALL(c, c->r[1], img(m, 0x0609CA02u));
    if ((c->r[0] & 0x0Fu) == 0) return press(c, m, 0x20, c->r[9]);
    c->r[0] = rd8(k0::DIFFICULTY);
    gate_80(c, m);
}

// 0609C9F6: the gate of the even row below 64.0: difficulty 2 gives the crouch with button 4, 1 its draw;
// else the next row's gate.
void gate_64(sh2_ctx *c, const sh2_reloc *m) {
    const uint8_t level = rd8(k0::DIFFICULTY);
    if (level == 2) return press(c, m, 0x20, c->r[9]);
    if (level == 1) {
        c->r[1] = k0::F_06012336;
        return middle_draws(c, m);
    }
    c->r[0] = level;
    gate_80(c, m);
}

// The ground choices with bit 0 of the draw clear, the rows from the top: below 32.0 the crouch with
// button 1; a row whose gate fails falls to the next, whatever dx is.
void even_choice(sh2_ctx *c, const sh2_reloc *m) {
    const int32_t dx = (int32_t)c->r[12];
    if (dx < X32) return press(c, m, 0x20, c->r[8]);
    if (dx < X48) {
        const uint8_t level = rd8(k0::DIFFICULTY);
        if (level == 2) return press(c, m, toward_down(c), c->r[8]);
        if (level == 1) {
            GCALL(c, k0::F_06012336, img(m, 0x0609C9EAu));
            if ((c->r[0] & 0x0Fu) == 0) return press(c, m, toward_down(c), c->r[8]);
        }
        return gate_64(c, m);
    }
    if (dx < X64) return gate_64(c, m);
    if (dx < X80) {
        c->r[0] = rd8(k0::DIFFICULTY);
        return gate_80(c, m);
    }
    by_height(c, m);
}

void second_draw(sh2_ctx *c, const sh2_reloc *m);
void odd_from_64(sh2_ctx *c, const sh2_reloc *m);

// 0609C878: past dx (R0 = the height's offset, R3 = the opponent's height): dy and dz, then the rules.
void after_dx(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = rd32(c->r[14] + c->r[0]) - c->r[3];
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609C880u));
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609C88Cu));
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

// Past the success roll (R0 = its low byte, sign-extended): dx, then the rest.
void decide(sh2_ctx *c, const sh2_reloc *m) {
    if (c->r[0] == 0) return leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609C866u));
    c->r[12] = c->r[0];
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(c->r[13] + c->r[0]);
    after_dx(c, m);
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

// 0609C322 (canonical): the control task, R4 = its record. Inside it (the task's registers set, the frame
// pushed): 0609C32A past the first three pushes (R13 = the record); 0609C35C the suppression test on R1;
// 0609C36C past the first two pad words (R0 = the second's offset); 0609C38E the states other than 0, 1
// and 16 (R0 = the state, R4 = the actor's task state, R5 = the countdown); 0609C3C2 the exit; 0609C3CC
// state 0's tail (R3 = GAME.BIN's action reset); 0609C430 state 16; 0609C45C, 0609C544 and 0609C7C6
// states 16, 18 and 32 at their nearest-opponent search's return (R0 = its result); 0609C4A0 state 17
// past its countdown; 0609C4D6 state 18; 0609C5A0 the opening (R3 = the action reset); 0609C5E0 the
// notice's set-up (R13 = the notice); 0609C61E its position (R3 = 72.0 up); 0609C64E its last fields (R0
// = 164, R2 = 0x0100); 0609C6AA state 19's life test; 0609C720 state 32; 0609C734 the run's fields (R3 =
// 3.0); 0609C752 the left edge (R2 = -128.0, R4 = the actor's X); 0609C766 the leaving's credits (R1 =
// actor-table entry 1); 0609C7E8 the turn away (R13 = the opponent). The search of state 19 returns at
// 0609C6F0 (R0 = its result); 0609C6F4, four bytes on, is taken past the result's store into +16 (R0
// still the result): the native body holds exactly that there, and no interpreted path reaches either
// point, the task's head and every other entry being rows.
SH2_BODY(stg_0609C322, st091::F_0609C322, st091::F_0609C32A, st091::F_0609C35C, st091::F_0609C36C,
         st091::F_0609C38E, st091::F_0609C3C2, st091::F_0609C3CC, st091::F_0609C430, st091::F_0609C45C,
         st091::F_0609C4A0, st091::F_0609C4D6, st091::F_0609C544, st091::F_0609C5A0, st091::F_0609C5E0,
         st091::F_0609C61E, st091::F_0609C64E, st091::F_0609C6AA, st091::F_0609C6F0, st091::F_0609C6F4,
         st091::F_0609C720, st091::F_0609C734, st091::F_0609C752, st091::F_0609C766, st091::F_0609C7C6,
         st091::F_0609C7E8)
void stg_0609C322(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st091::F_0609C32A) return phased(c, m, 3);  // the selector is compared unmapped
    if (entry == st091::F_0609C35C) return suppressed(c, m);
    if (entry == st091::F_0609C36C) return third_pad(c, m);
    if (entry == st091::F_0609C38E) return other_states(c, m);
    if (entry == st091::F_0609C3C2) return done(c, m);
    if (entry == st091::F_0609C3CC) return start_standing(c, m);
    if (entry == st091::F_0609C430) {
        c->r[0] = 18;
        return fight(c, m, game::F_0606C70E, FIGHT_16);
    }
    if (entry == st091::F_0609C45C) return fight_close(c, m, FIGHT_16);
    if (entry == st091::F_0609C4A0) return fight_steer(c, m, game::F_0606C8B4, FIGHT_17);
    if (entry == st091::F_0609C4D6) return wait(c, m);
    if (entry == st091::F_0609C544) return wait_near(c, m);
    if (entry == st091::F_0609C5A0) return open(c, m);
    if (entry == st091::F_0609C5E0) return notice_setup(c, m);
    if (entry == st091::F_0609C61E) return notice_position(c, m);
    if (entry == st091::F_0609C64E) return notice_last(c, m);
    if (entry == st091::F_0609C6AA) return life_test(c, m);
    if (entry == st091::F_0609C6F0) return fight_close(c, m, FIGHT_19);
    if (entry == st091::F_0609C6F4) return fight_close_stored(c, m, FIGHT_19);
    if (entry == st091::F_0609C720) return run_away(c, m);
    if (entry == st091::F_0609C734) return run_fields(c, m);
    if (entry == st091::F_0609C752) return run_left(c, m);
    if (entry == st091::F_0609C766) return credit(c, m);
    if (entry == st091::F_0609C7C6) return run_near(c, m);
    if (entry == st091::F_0609C7E8) return turn_away(c, m);
    phased(c, m);
}

// 0609C840 (canonical): the close-range decision of the control record R4. Inside it (R8 = 1, R9 = 4,
// R10 = dy, R12 = dx, R11 = the turn, R13 = the opponent, R14 = the actor, the frame and locals pushed):
// 0609C878 past dx (R0 = 128, R3 = the opponent's height; dy not yet made); 0609C91C the jump toward +X;
// 0609C92C the second draw; 0609C978 the odd draw from 64.0 (T = dx from 80.0); 0609C9F6 and 0609CA26
// the gates of the even rows below 64.0 and below 80.0 (R0 = the difficulty); 0609C9FE difficulty 1's
// draw of the first through R1; 0609CA56 the choices by height (T = the actor on its floor, R4 = 96.0);
// 0609CAC8 the turn and the exit; 0609CAF8 and 0609CB2A two outcomes.
SH2_BODY(stg_0609C840, st091::F_0609C840, st091::F_0609C878, st091::F_0609C91C, st091::F_0609C92C,
         st091::F_0609C978, st091::F_0609C9F6, st091::F_0609C9FE, st091::F_0609CA26, st091::F_0609CA56,
         st091::F_0609CAC8, st091::F_0609CAF8, st091::F_0609CB2A)
void stg_0609C840(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st091::F_0609C878) return decision::after_dx(c, m);
    if (entry == st091::F_0609C91C) return decision::jump_up(c);
    if (entry == st091::F_0609C92C) return decision::second_draw(c, m);
    if (entry == st091::F_0609C978) return decision::odd_from_64(c, m);
    if (entry == st091::F_0609C9F6) return decision::gate_64(c, m);
    if (entry == st091::F_0609C9FE) return decision::middle_draws(c, m);
    if (entry == st091::F_0609CA26) return decision::gate_80(c, m);
    if (entry == st091::F_0609CA56) return decision::by_height_from(c, m);
    if (entry == st091::F_0609CAC8) return decision::turn_exit(c, m);
    if (entry == st091::F_0609CAF8) return decision::press(c, m, 0x20, c->r[9]);
    if (entry == st091::F_0609CB2A) return decision::press(c, m, 0, c->r[8]);
    push_saves(c, st091::SAVES_0609C840);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, img(m, 0x0609C85Au));
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    decision::decide(c, m);
}
