// Character 3's computer control: the task that clears the actor's pad words each frame, starts it
// standing, steers it toward a random target, hands the nearest opponent to the decision and ends with
// GAME.BIN's guard reaction; and the decision, which from random draws, the distances and the heights
// writes simulated pad words (then the turn toward the opponent) or completes a command slot.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ENDING = 48, FREEING = 49, RUNNING = 16;

void task_done(sh2_ctx *c) {
    pop_saves(c, st151::SAVES_0609CBE6);
    RTS(c);
}
void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st151::SAVES_0609CBE6);
    GJUMP(c, to);
}

// From the nearest-opponent search on (R13 = the actor, R14 = the record, the frame pushed).
void nearest(sh2_ctx *c) {
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, 0x0609CCB8u);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return task_done(c);
    c->r[4] = c->r[14];
    GCALL(c, st151::F_0609CCF0, 0x0609CCC4u);
    task_tail(c, game::F_0606CBF8);
}

}  // namespace

// 0609CBE6: the control task, R4 = its record: R14 = the record, R13 = its actor, R12 = 0. 0609CCB0: from
// the nearest-opponent search on.
SH2_INNER(st151_char3_task, 0x0609CBE6u, 0x0609CCB0u)
void st151_char3_task(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609CCB0u) return nearest(c);
    push_saves(c, st151::SAVES_0609CBE6);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < ENDING &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, ENDING);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return task_done(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return task_done(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x0609CC44u);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        return task_done(c);
    case RUNNING:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606ECF2, 0x0609CC7Au);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609CC82u);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C70E, 0x0609CC96u);
        }
        return nearest(c);
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); return task_tail(c, k0::F_060093FA);
    case FREEING: return task_tail(c, k0::F_060093FA);
    default: return task_done(c);
    }
}

namespace {

// The decision's registers: R14 = A, R13 = O, R11 = dx, R12 = 1, R8 = the absolute value, R9 = 4,
// R10 = the turn; [R15] = dz, then the toward bit T; [R15 + 4] = dy.
constexpr int32_t X48 = 0x00300000, X64 = 0x00400000, X80 = 0x00500000, X96 = 0x00600000;
constexpr int32_t X112 = 0x00700000, X128 = 0x00800000, X160 = 0x00A00000, X320 = 0x01400000;

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st151::SAVES_0609CCF0);
    RTS(c);
}
void turn(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], 0x0609D0F4u);
    leave(c);
}
// Hold H, press P, then the turn.
void press(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    turn(c);
}
// Command slot n completed with the changed word w, then the return.
void command(sh2_ctx *c, uint32_t n, uint32_t w) {
    wr8(c->r[14] + done_of(n), c->r[12]);
    wr16(c->r[14] + act::CHANGED, w);
    leave(c);
}
// The slot of facing 0 or 1 of a pair starting at slot n.
uint32_t by_facing(const sh2_ctx *c, uint32_t n) {
    return rd8(c->r[14] + act::FACING) == 0 ? n : n + 1;
}

// 0609D088 from its R4 (O's height): the rest of the height checks past the close test of A above O.
void above_far(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[11], dy = (int32_t)rd32(c->r[15] + 4);
    if (dx < X112 && dy < X128) return press(c, 0x20, 4);
    const uint32_t a = c->r[14], o = c->r[13];
    if (airborne(a) && airborne(o) && (int32_t)c->r[4] < (int32_t)rd32(a + act::HEIGHT) && dx < X48 &&
        dy < X80)
        return press(c, 0x20, 1);
    leave(c);
}

// The height checks.
void heights(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[11], dy = (int32_t)rd32(c->r[15] + 4);
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (on_floor(a) && airborne(o) && dx < X48 && dy < X96) return press(c, 0, 4);
    if (ah < oh) {
        if (dx < X48 && dy < X96) return press(c, 0, 1);
        c->r[4] = (uint32_t)oh;
        return above_far(c);
    }
    if (airborne(a) && airborne(o) && oh < ah && dx < X48 && dy < X80) return press(c, 0x20, 1);
    leave(c);
}

}  // namespace

// 0609CE74: the odd draw from 64.0 on (the decision's registers).
static void odd_from_64(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[11];
    const uint32_t t = rd32(c->r[15]);
    if (dx < X80) return press(c, t, 1);
    if (dx < X96) return press(c, t, 4);
    if (dx < X128) return command(c, by_facing(c, 10), 1);
    if (dx < X160) {
        GRANDOM(c, 0x0609CEC0u);
        if ((c->r[0] & 0x3Fu) == 0) return command(c, by_facing(c, 10), 1);
    }
    if (dx < X320) {
        GRANDOM(c, 0x0609CEE6u);
        if ((c->r[0] & 0x3Fu) == 0) return command(c, by_facing(c, 10), 4);
    }
    GRANDOM(c, 0x0609CF08u);
    if ((c->r[0] & 0x3Fu) == 0) {
        wr8(c->r[14] + done_of(9), c->r[12]);
        return turn(c);
    }
    heights(c);
}

// 0609CDD6: past the depth test: the toward bit, then the draws on the floor or the height checks.
static void past_depth(sh2_ctx *c) {
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) return heights(c);
    GRANDOM(c, 0x0609CE00u);
    const int32_t dx = (int32_t)c->r[11];
    if (c->r[0] & 1u) {
        if (dx < X48) return press(c, rd32(c->r[15]), 4);
        if (dx < X64) return press(c, 0, 1);
        return odd_from_64(c);
    }
    if (dx < X48) return press(c, 0x20, 1);
    if (dx < X64) return press(c, 0x20, 4);
    if (dx < X160) {
        GRANDOM(c, 0x0609CF5Au);
        if ((c->r[0] & 0x3Fu) == 0) return command(c, by_facing(c, 12), 1);
    }
    if (dx < X320) {
        GRANDOM(c, 0x0609CF80u);
        if ((c->r[0] & 0x3Fu) == 0) return command(c, by_facing(c, 12), 4);
    }
    heights(c);
}

// 0609CCF0: the decision of the control record R4 against its nearest opponent. 0609CDD6: past the depth
// test; 0609CE74: the odd draw from 64.0 on; 0609D088: the height checks past the close test of an actor
// above its opponent (R4 = the opponent's height). Each inner entry with the decision's registers.
SH2_INNER(st151_char3_decision, st151::F_0609CCF0, 0x0609CDD6u, 0x0609CE74u, 0x0609D088u)
void st151_char3_decision(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609CDD6u: return past_depth(c);
    case 0x0609CE74u: return odd_from_64(c);
    case 0x0609D088u: return above_far(c);
    default: break;
    }
    push_saves(c, st151::SAVES_0609CCF0);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = k0::F_0601BBBC;
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[12] = 1;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609CD10u);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    GCALL_ARGS(c, c->r[8], 0x0609CD1Eu, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[11] = c->r[0];
    GCALL_ARGS(c, c->r[8], 0x0609CD2Cu, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, c->r[8], 0x0609CD3Au, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    wr32(c->r[15], c->r[0]);
    if (on_floor(c->r[14]) && on_floor(c->r[13])) {
        GRANDOM(c, 0x0609CD58u);
        if ((c->r[0] & 0x3Fu) == 0) {
            const int32_t dx = (int32_t)c->r[11];
            if (dx < 0x02000000) {
                wr8(c->r[14] + done_of(8), c->r[12]);
                wr16(c->r[14] + act::CHANGED, dx < 0x01000000 ? 1u : 4u);
                return turn(c);
            }
        }
    }
    if ((int32_t)rd32(c->r[15]) > 0x00100000) return leave(c);
    past_depth(c);
}
