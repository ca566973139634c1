// Character C's computer control: the task that clears the actor's pad words each frame, starts it
// standing, steers it toward a random target with GAME.BIN's second input step and hands the nearest
// opponent to the decision; and the decision, which from the distances, random draws and the heights
// writes simulated pad words or completes the command slots 8 and 9, then turns the actor toward the
// opponent.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st152/st152.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ENDING = 48, FREEING = 49, RUNNING = 16;
constexpr uint32_t DONE_8 = 322, DONE_9 = 326;  // completed bytes of the command slots 8 and 9

void task_done(sh2_ctx *c) {
    pop_saves(c, st152::SAVES_0609D4AA);
    RTS(c);
}
void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st152::SAVES_0609D4AA);
    GJUMP(c, to);
}

}  // namespace

// 0609D4AA: the control task, R4 = its record: R14 = the record, R13 = its actor, R12 = 0. 0609D4C8 is the
// branch of the states below 48 (R0 = the actor's task state, R3 = 2, R4 = 48, the frame pushed).
SH2_INNER(st152_char_c_task, st152::F_0609D4AA, 0x0609D4C8u)
void st152_char_c_task(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609D4C8u) goto below_48;
    push_saves(c, st152::SAVES_0609D4AA);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[4] = ENDING;
    if (rd16(c->r[14] + ctl::STATE) < c->r[4]) {
        c->r[0] = rd16(c->r[13] + act::STATE);
        c->r[3] = 2;
    below_48:
        if (c->r[0] >= c->r[3] || rd16(c->r[13] + act::RUN) == 0) {
            wr16(c->r[14] + ctl::STATE, c->r[4]);
            goto states;
        }
    }
    if (rd8(k0::STORY_EVENT) != 0) return task_done(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
states:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return task_done(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x0609D4F6u);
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
            GCALL(c, game::F_0606ECF2, 0x0609D53Au);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609D542u);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C8B4, 0x0609D556u);
        }
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606EA28, 0x0609D55Eu);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return task_done(c);
        return task_tail(c, st152::F_0609D5AA);
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); return task_tail(c, k0::F_060093FA);
    case FREEING: return task_tail(c, k0::F_060093FA);
    default: return task_done(c);
    }
}

namespace {

// The decision's registers: R14 = A, R13 = O, R12 = dx, R9 = dy, R8 = 0x00600000, R10 = 1, R11 = the turn;
// [R15] = the toward-down bits, [R15 + 4] = the toward bit.
constexpr int32_t X32 = 0x00200000, X48 = 0x00300000, X64 = 0x00400000, X80 = 0x00500000, X96 = 0x00600000;
constexpr int32_t X128 = 0x00800000, X160 = 0x00A00000, X192 = 0x00C00000, X288 = 0x01200000;
constexpr int32_t X352 = 0x01600000;
constexpr uint32_t KEEP = 0xFFFFFFFFu;

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st152::SAVES_0609D5AA);
    RTS(c);
}
// 0609D718: the turn toward the opponent, then the exit.
void turn(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x0609D71Eu);
    leave(c);
}
// The pad words (KEEP: not written), then the turn.
void answer(sh2_ctx *c, uint32_t held, uint32_t pressed, uint32_t changed = KEEP) {
    if (held != KEEP) wr16(c->r[14] + act::HELD, held);
    if (pressed != KEEP) wr16(c->r[14] + act::PRESSED, pressed);
    if (changed != KEEP) wr16(c->r[14] + act::CHANGED, changed);
    turn(c);
}

// The general decision by the heights.
void general(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (on_floor(a) && airborne(o)) {
        if (dx < X32) {
            if (dy < X96) return answer(c, rd32(c->r[15]), 1);
            if (dy < X128) return answer(c, 0, 4);
        } else if (dx < X64) {
            if (dy < X128) return answer(c, 0, 4);
        }
        if (dx < X96 && dy > X96) return answer(c, 0x20, 4);
    }
    if (ah < oh) {
        if (dx < X48 && dy < X80) return answer(c, 0x20, 1);
        if (dx < X96 && dy < X96) return answer(c, 0x20, 4);
    }
    if (airborne(a) && airborne(o) && ah > oh) {
        if (dx < X48 && dy < X80) return answer(c, 0, 1);
        if (dx < X96 && dy < X96) return answer(c, 0, 4);
    }
    leave(c);
}

// 0609D6D2: the odd draw from 64.0 on (T = dx is 96.0 or more).
void odd_from_64(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12];
    if (!c->t) return answer(c, 4, KEEP);
    if (dx < X128) return answer(c, rd32(c->r[15] + 4) | 4u, KEEP);
    if (dx < X192) {
        wr8(c->r[14] + DONE_8, c->r[10]);
        return answer(c, 0, KEEP);
    }
    if (dx <= X288) return general(c);
    if (dx < X352) {
        wr8(c->r[14] + DONE_9, c->r[10]);
        return answer(c, KEEP, KEEP, 2);
    }
    general(c);
}

// 0609D5C0: the body, R4 = the record, R14 = its actor, the frame and the locals pushed.
void body(sh2_ctx *c) {
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609D5CAu);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609D5D8u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609D5E6u);
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609D5F4u);
    if ((int32_t)c->r[0] > 0x00100000) return leave(c);
    {
        const uint32_t toward =
            (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
        wr32(c->r[15], toward | 0x20u);
        wr32(c->r[15] + 4, toward);
    }
    c->r[8] = 0x00600000;
    c->r[10] = 1;
    c->r[11] = game::F_0606EEFE;
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) return general(c);
    if ((int32_t)c->r[12] > X128 && (int32_t)c->r[12] < X160) {
        GRANDOM(c, 0x0609D63Cu);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) == 0x80u ? 0x0090u : 0x0050u);
            return leave(c);
        }
    }
    GRANDOM(c, 0x0609D668u);
    const int32_t dx = (int32_t)c->r[12];
    if (c->r[0] & 1u) {
        if (dx < X64) return answer(c, 0, 1);
        c->t = dx >= X96;
        return odd_from_64(c);
    }
    if (dx < X64) return answer(c, rd32(c->r[15]), 1);
    if (dx < X96) return answer(c, rd32(c->r[15] + 4), 4);
    if (dx < X192) {
        wr8(c->r[14] + DONE_9, c->r[10]);
        return answer(c, KEEP, KEEP, 1);
    }
    general(c);
}

}  // namespace

// 0609D5AA: the decision of the control record R4 against its nearest opponent. 0609D5C0: the body (the
// frame and the locals pushed, R14 = the actor); 0609D6D2: the odd draw from 64.0 on (T = dx is 96.0 or
// more, the body's registers); 0609D718: the turn toward the opponent and the exit.
SH2_INNER(st152_char_c_decision, st152::F_0609D5AA, 0x0609D5C0u, 0x0609D6D2u, 0x0609D718u)
void st152_char_c_decision(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609D5C0u: return body(c);
    case 0x0609D6D2u: return odd_from_64(c);
    case 0x0609D718u: return turn(c);
    default: break;
    }
    push_saves(c, st152::SAVES_0609D5AA);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    body(c);
}
