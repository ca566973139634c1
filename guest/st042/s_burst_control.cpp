// The close-range computer-control task: each frame it clears its actor's pad words, re-picks a random
// target now and then for GAME.BIN's steering, and, after a success roll, presses buttons and
// directions against the nearest opponent by distance and relative height, then faces it.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &T = st042::SAVES_0609C252;
const sh2_saves &D = st042::SAVES_0609C352;
constexpr uint32_t DONE8 = act::COMMANDS + 4 * 8 + 2, DONE9 = act::COMMANDS + 4 * 9 + 2;

// Pops the task's frame and tail-calls `to` with R4 = the record (R13).
void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[13];
    pop_saves(c, T);
    GJUMP(c, to);
}

enum decide_from : uint32_t {
    // 0609C352: the close-range decision for the record in R4.
    D_TOP = 0x0609C352u,
    // 0609C3CC: the decision with the distances in registers.
    D_CASES = 0x0609C3CCu,
    // 0609C624: the last pair of tests (both in the air, the actor lower down): nothing held, button 4.
    D_LAST = 0x0609C624u,
};

}  // namespace

// The decision. From D_CASES on: R14 = the actor, R13 = the opponent, R12 = |dx|, R9 = |dy|, R8 =
// 0x00600000, R10 = 1, R11 = GAME.BIN's turn, the locals [R15] = toward+, [R15 + 4] = toward.
SH2_INNER(st042_decide, 0x0609C352u, 0x0609C3CCu, 0x0609C624u)
void st042_decide(sh2_ctx *c, uint32_t e) {
    uint32_t h = 0, p = 0;
    bool write_p = true;
    switch (e) {
    case D_TOP: break;
    case D_CASES: goto cases;
    case D_LAST: goto last;
    }
    push_saves(c, D);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609C366u);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609C378u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609C386u);
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609C394u);
    if ((int32_t)c->r[0] > 0x00100000) goto leave;
    {
        const uint32_t toward =
            (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
        wr32(c->r[15], toward | 0x20u);
        wr32(c->r[15] + 4, toward);
    }
    c->r[8] = 0x00600000u;
    c->r[10] = 1;
    c->r[11] = game::F_0606EEFE;
    c->r[0] = act::FLOOR;

cases:
    if (stage_on_floor(c->r[14]) && stage_on_floor(c->r[13])) {
        if ((int32_t)c->r[12] > 0x00800000 && c->r[12] < 0x00A00000u) {
            GRANDOM(c, 0x0609C3EEu);
            if ((c->r[0] & 0xFu) == 0) {
                wr16(c->r[14] + act::HELD,
                     (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90u : 0x50u);
                goto leave;
            }
        }
        GRANDOM(c, 0x0609C41Au);
        const uint32_t dx = c->r[12];
        if (c->r[0] & 1u) {
            if (stage_below(dx, 0x00400000u)) {
                h = 0, p = 1;
                goto out;
            }
            if (stage_below(dx, c->r[8])) {
                h = 4, write_p = false;
                goto out;
            }
            if (dx < 0x00800000u) {
                h = rd32(c->r[15] + 4) | 4u, write_p = false;
                goto out;
            }
            if (dx < 0x00C00000u) {
                wr8(c->r[14] + DONE8, c->r[10]);
                h = 0, write_p = false;
                goto out;
            }
            if (dx > 0x01200000u && dx < 0x01600000u) {
                wr8(c->r[14] + DONE9, c->r[10]);
                wr16(c->r[14] + act::CHANGED, 2);
                goto turn;
            }
        } else {
            if (stage_below(dx, 0x00400000u)) {
                h = rd32(c->r[15]), p = 1;
                goto out;
            }
            if (stage_below(dx, c->r[8])) {
                h = rd32(c->r[15]), p = 4;
                goto out;
            }
            if (dx < 0x00C00000u) {
                wr8(c->r[14] + DONE9, c->r[10]);
                wr16(c->r[14] + act::CHANGED, 1);
                goto turn;
            }
        }
    }
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        const uint32_t dx = c->r[12], dy = c->r[9];
        if (stage_below(dx, 0x00200000u)) {
            if (stage_below(dy, c->r[8])) {
                h = rd32(c->r[15]), p = 1;
                goto out;
            }
            if (stage_below(dy, 0x00800000u)) {
                h = 0, p = 4;
                goto out;
            }
        } else if (dx < 0x00400000u) {
            if (stage_below(dy, 0x00800000u)) {
                h = 0, p = 4;
                goto out;
            }
        }
        if (stage_below(dx, c->r[8]) && (int32_t)dy > (int32_t)c->r[8]) {
            h = 0x20, p = 4;
            goto out;
        }
    }
    if (stage_close_heights(c->r[14], c->r[13], c->r[12], c->r[9], &h, &p)) goto out;
    goto leave;

last:
    if (stage_below(c->r[12], c->r[8]) && stage_below(c->r[9], c->r[8])) {
        h = 0, p = 4;
        goto out;
    }
    goto leave;

out:
    wr16(c->r[14] + act::HELD, h);
    if (write_p) wr16(c->r[14] + act::PRESSED, p);
turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x0609C646u);
leave:
    c->r[15] += 8;
    pop_saves(c, D);
    RTS(c);
}

// 0609C252: the task's frame: ends with its actor; clears the actor's pads, then by the state waits
// for the actor, controls it, or frees itself.
SH2_ENTRY void st042_0609C252(sh2_ctx *c) {
    push_saves(c, T);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    if (rd16(c->r[13] + ctl::STATE) < 48 &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, 48);
    } else {
        if (rds8(k0::STORY_EVENT) != 0) goto done;
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 0);
        wr16(c->r[14] + act::CHANGED, 0);
    }
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) goto done;
        wr16(c->r[13] + ctl::RETARGET, 0);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609C2A6u);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::VX, 0);
        wr32(c->r[14] + act::VHEIGHT, 0);
        wr16(c->r[13] + ctl::STATE, 16);
        goto done;
    case 16: break;
    case 48: wr16(c->r[13] + ctl::STATE, 49); return task_tail(c, k0::F_060093FA);
    case 49: return task_tail(c, k0::F_060093FA);
    default: goto done;
    }
    if ((int32_t)rds16(c->r[13] + ctl::RETARGET) <= 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, 0x0609C2EEu);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609C2F6u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C8B4, 0x0609C318u);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x0609C322u);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    return task_tail(c, st042::F_0609C352);
done:
    pop_saves(c, T);
    RTS(c);
}
