// The computer control of a rider: a sub-task that waits for its rider to run, starts it standing, then
// every frame steers it toward a random point around its nearest opponent and presses the homing button
// when the rider's target search finds an actor in reach; it frees itself once the rider has ended.
// The handler keeps R13 = the record and R14 = the rider; the steering step R14 = the rider, R13 = the
// opponent, R12 = the random routine and R11 = the absolute value, with the target X at [R15] and the
// target height at [R15 + 4] (the target depth stays in R7).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEERING = 16;
constexpr uint32_t ENDING = 48, FREEING = 49;
constexpr uint32_t STANDING = 16;         // action byte
constexpr uint32_t STAND_MODE = 1;        // GAME.BIN's standing motion mode
constexpr uint32_t SPREAD = 0x007FFFFFu;  // the point's spread in X and depth around the opponent
constexpr uint32_t HALF = 0x00400000u;    // 64.0: the spread's middle
constexpr uint32_t RISE = 0x00C00000u;    // 192.0: the point's spread above the opponent
constexpr uint32_t HOMING = 0x0004;

const sh2_saves &H = st091::SAVES_0609D464;
const sh2_saves &S = st091::SAVES_0609D556;

void leave(sh2_ctx *c) {
    pop_saves(c, H);
    RTS(c);
}

// State 0 from the reset on (R3 = the reset routine): the rider restarted standing, state 16.
void start_standing(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609D4CCu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609D4D2u);
    wr8(c->r[14] + act::ACTION, STANDING);
    wr8(c->r[14] + act::MOTION, STAND_MODE);
    wr16(c->r[13] + ctl::STATE, STEERING);
    leave(c);
}

// The state switch (R13 = the record, R14 = the rider).
void by_state(sh2_ctx *c) {
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) return leave(c);
        wr16(c->r[13] + ctl::RETARGET, 0xFFFFu);
        c->r[3] = game::F_0606C5F0;
        return start_standing(c);
    case STEERING:
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606EA28, 0x0609D4F2u);
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave(c);
        c->r[4] = c->r[13];
        pop_saves(c, H);
        GJUMP(c, st091::F_0609D556);
        return;
    case ENDING: wr16(c->r[13] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[13];
        pop_saves(c, H);
        GJUMP(c, k0::F_060093FA);
        return;
    default: leave(c);
    }
}

void hold(uint32_t rider, uint32_t bits) {
    wr16(rider + act::HELD, rd16(rider + act::HELD) | bits);
}

// The pad bits from the rider's height on (the X bit held), then the homing button.
void steer_rest(sh2_ctx *c) {
    const uint32_t r = c->r[14];
    hold(r, (int32_t)rd32(r + act::HEIGHT) < (int32_t)rd32(c->r[15] + 4) ? 0x0020u : 0x0010u);
    hold(r, (int32_t)rd32(r + act::DEPTH) < (int32_t)c->r[7] ? 0x2000u : 0x0002u);
    c->r[4] = r;
    GCALL(c, st091::F_0609CE6A, 0x0609D5E8u);
    if (c->r[0] != 0) wr16(c->r[14] + act::PRESSED, HOMING);
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609D464: the handler of the sub-task record R4.
SH2_ENTRY void st091_0609D464(sh2_ctx *c) {
    push_saves(c, H);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    const uint32_t r = c->r[14];
    if (rd16(c->r[13] + ctl::STATE) < ENDING && (rd16(r + act::STATE) >= 2 || rd16(r + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, ENDING);
        return by_state(c);
    }
    if (rd8(k0::STORY_EVENT) != 0) return leave(c);
    wr16(r + act::HELD, 0);
    wr16(r + act::PRESSED, 0);
    wr16(r + act::CHANGED, 0);
    by_state(c);
}
// 0609D4C8: state 0's start of steering at the reset call (R3 = the reset, R13 = the record, R14 = the
// rider, the frame pushed).
SH2_ENTRY void st091_0609D4C8(sh2_ctx *c) {
    start_standing(c);
}

// 0609D556: the steering step of the record R4 (its opponent found).
SH2_ENTRY void st091_0609D556(sh2_ctx *c) {
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[12] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    GCALL(c, c->r[12], 0x0609D56Cu);
    c->r[4] = c->r[0] & SPREAD;
    GCALL(c, c->r[11], 0x0609D572u);
    wr32(c->r[15], rd32(c->r[13] + act::X) + c->r[0] - HALF);
    GCALL(c, c->r[12], 0x0609D57Cu);
    c->r[1] = c->r[0];
    c->r[0] = RISE;
    GCALL(c, k0::F_0601B86C, 0x0609D584u);
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], 0x0609D58Au);
    wr32(c->r[15] + 4, rd32(c->r[13] + act::HEIGHT) - c->r[0]);
    GCALL(c, c->r[12], 0x0609D594u);
    c->r[4] = c->r[0] & SPREAD;
    GCALL(c, c->r[11], 0x0609D59Au);
    c->r[7] = rd32(c->r[13] + act::DEPTH) + c->r[0] - HALF;
    hold(c->r[14], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[15]) ? 0x0080u : 0x0040u);
    steer_rest(c);
}
// 0609D5C0: the steering step where the point lies to the right (the frame and locals pushed, R14 = the
// rider, R7 = the target depth).
SH2_ENTRY void st091_0609D5C0(sh2_ctx *c) {
    hold(c->r[14], 0x0080u);
    steer_rest(c);
}
