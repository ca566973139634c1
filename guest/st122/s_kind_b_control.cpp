// Kind B's computer control: the control task (the actor's pad words cleared every frame; state 0 waits
// for the actor, 16 roams toward a random target, decides its attacks against the nearest opponent and
// guards, 17 follows up while the actor's action 216 lasts, 48 and 49 free the record) and the attack
// decision, which writes simulated pad words or completes one of the kind's command slots. The follow-up
// control is ST043.BIN's type B's, held (guest/common/stage_held_st043_type_b_control.cpp).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT8 = 322, SLOT9 = 326, SLOT10 = 330, SLOT11 = 334, SLOT12 = 338, SLOT13 = 342,
                   SLOT14 = 346;

const sh2_saves &SH = st122::SAVES_060A3566;
const sh2_saves &SD = st122::SAVES_060A36E2;

void task_end(sh2_ctx *c) {
    pop_saves(c, SH);
    RTS(c);
}

// State 0's writes after the reset (R13 = the actor, R12 = 0, R11 = 16).
void started(sh2_ctx *c) {
    wr8(c->r[13] + act::ACTION, 16);
    wr8(c->r[13] + act::MOTION, 2);
    wr32(c->r[13] + act::VX, c->r[12]);
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    wr16(c->r[14] + ctl::STATE, c->r[11]);
    task_end(c);
}

// State 17's return test on the action R4: back to 16 below 40 or within 96 to 159.
void follow_up_test(sh2_ctx *c) {
    const uint32_t a = c->r[4] & 0xFFu;
    if (a < 40 || (a >= 96 && a <= 159)) wr16(c->r[14] + ctl::STATE, c->r[11]);
    task_end(c);
}

// State 17 after the nearest-opponent search (R0 = the opponent or 0).
void follow_up(sh2_ctx *c) {
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, st122::F_060A3B08, 0x060A36A2u, c->r[14]);
    c->r[4] = rd8(c->r[13] + act::ACTION);
    c->t = c->r[4] >= 96;
    follow_up_test(c);
}

}  // namespace

// 060A3566: the control task of record R4 (R14 = the record, R13 = its actor, R12 = 0, R11 = 16). An
// actor gone or ending sends a record below 48 to 48 at once; the kernel's event byte holds a live one.
SH2_ENTRY void st122_060A3566(sh2_ctx *c) {
    push_saves(c, SH);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = 16;
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rds16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return task_end(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rds16(c->r[13] + act::STATE) == 0) return task_end(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A35FEu, c->r[13]);
        return started(c);
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, 0x060A3636u, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x060A363Eu);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x060A3650u, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x060A365Au, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) {
            GCALL_ARGS(c, st122::F_060A36E2, 0x060A3666u, c->r[14]);
            GCALL_ARGS(c, game::F_0606CBF8, 0x060A366Eu, c->r[14]);
        }
        if (rd8(c->r[13] + act::ACTION) == 216) wr16(c->r[14] + ctl::STATE, 17);
        return task_end(c);
    case 17: GCALL_ARGS(c, game::F_0606EA28, 0x060A3696u, c->r[13]); return follow_up(c);
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, SH);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return task_end(c);
    }
}
// 060A35FC: the delay slot of state 0's reset (R4 = R13), then the state's writes without the call.
SH2_ENTRY void st122_060A35FC(sh2_ctx *c) {
    c->r[4] = c->r[13];
    started(c);
}
// 060A3696: state 17 after the nearest-opponent search, R0 = the opponent.
SH2_ENTRY void st122_060A3696(sh2_ctx *c) {
    follow_up(c);
}
// 060A36AC: state 17's return test, R4 = the actor's action (T = it is 96 or more).
SH2_ENTRY void st122_060A36AC(sh2_ctx *c) {
    follow_up_test(c);
}

namespace {

// The decision's frame: R14 = the actor, R13 = the opponent, R12 = dx, R6 = dz, R8 = 0x800000, R9 = 1,
// R10 = 4, R11 = the turn; the words dy, toward, toward | 0x20 at R15, R15 + 4, R15 + 8.
void decide_end(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, SD);
    RTS(c);
}
uint32_t dy_of(sh2_ctx *c) {
    return rd32(c->r[15]);
}
uint32_t toward_of(sh2_ctx *c) {
    return rd32(c->r[15] + 4);
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool lt(uint32_t d, uint32_t bound) {
    return (int32_t)d < (int32_t)bound;
}
bool gt(uint32_t d, uint32_t bound) {
    return (int32_t)d > (int32_t)bound;
}
// Byte `p` of the actor when it lies at smaller X than the opponent, else byte `q`, set to 1.
void mark(sh2_ctx *c, uint32_t p, uint32_t q) {
    const bool left = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
    wr8(c->r[14] + (left ? p : q), c->r[9]);
}
void pads(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
}

enum decide_from : uint32_t {
    // 060A36E2: the attack decision of record R4: nothing on a failed chance roll; the gauge charge held far
    // away; far in depth the moves of slots 10 to 13; both on their floors the jump, slots 8, 14 and 9 at
    // chances of 1 in 16, then the pad words by dx and a draw's bit 0; otherwise the anti-air and air rows.
    D_HEAD = 0x060A36E2u,
    // 060A37A6: the decision after the distances (the frame and its words filled; T = dz > 16.0, R4 = the
    // actor's height).
    D_NEAR = 0x060A37A6u,
    // 060A3904: the pad words by dx for an odd draw.
    D_ODD = 0x060A3904u,
    // 060A3A6E: the air rows, R4 = the opponent's height, R3 = the actor's.
    D_AIR = 0x060A3A6Eu,
};

// The turn toward the opponent (R11), then the epilogue.
#define DECIDE_TURN(c, ret)                                                                                  \
    do {                                                                                                     \
        GCALL_ARGS((c), (c)->r[11], (ret), (c)->r[14], (c)->r[13]);                                          \
        return decide_end(c);                                                                                \
    } while (0)

}  // namespace

SH2_INNER(st122_decide, 0x060A36E2u, 0x060A37A6u, 0x060A3904u, 0x060A3A6Eu)
void st122_decide(sh2_ctx *c, uint32_t from) {
    uint32_t dx = 0;
    switch (from) {
    case D_NEAR: goto after_distances;
    case D_ODD: goto odd;
    case D_AIR: goto air;
    default: break;
    }
    push_saves(c, SD);
    c->r[15] -= 12;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 0x00800000u;
    c->r[9] = 1;
    c->r[10] = 4;
    c->r[11] = game::F_0606EEFE;
    GCALL_ARGS(c, game::F_0606EF58, 0x060A36FEu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decide_end(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A370Eu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A371Cu);
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A372Au);
    c->r[6] = c->r[0];
    wr32(c->r[15] + 4, (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x40u : 0x80u);
    wr32(c->r[15] + 8, rd32(c->r[15] + 4) | 0x20u);
    c->t = gt(c->r[6], 0x00100000u);
    c->r[4] = rd32(c->r[14] + act::HEIGHT);
after_distances:
    // The gauge charge held when far away on the floor below the maximum.
    if (gt(c->r[12], 0x00C00000u) && on_floor(c->r[14]) &&
        (int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)rds16(c->r[14] + act::GAUGE_MAX)) {
        wr16(c->r[14] + act::HELD, c->r[10]);
        return decide_end(c);
    }
    if (gt(c->r[6], 0x00100000u)) {
        // Far in depth: the moves of slots 10/11 near, 12/13 farther, on the floor only.
        if (!on_floor(c->r[14])) return decide_end(c);
        if (lt(c->r[12], 0x00800000u)) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060A37D8u, 0x060A37E0u);
            if (c->r[0] == 0) {
                mark(c, SLOT10, SLOT11);
                wr16(c->r[14] + act::CHANGED, 0x1000);
                DECIDE_TURN(c, 0x060A3806u);
            }
        }
        if (!lt(c->r[12], 0x01000000u)) return decide_end(c);
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060A3818u, 0x060A3820u);
        if (c->r[0] != 0) return decide_end(c);
        mark(c, SLOT12, SLOT13);
        wr16(c->r[14] + act::CHANGED, 0x1000);
        DECIDE_TURN(c, 0x060A3846u);
    }
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto anti_air;
    if (gt(c->r[12], c->r[8]) && lt(c->r[12], 0x01000000u)) {
        GRANDOM(c, 0x060A3862u);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD,
                 (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x50u : 0x90u);
            return decide_end(c);
        }
    }
    if (gt(c->r[12], c->r[8])) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060A387Eu, 0x060A3886u);
        if (c->r[0] == 0) {
            wr8(c->r[14] + SLOT8, c->r[9]);
            wr16(c->r[14] + act::CHANGED, c->r[10]);
            DECIDE_TURN(c, 0x060A389Cu);
        }
    }
    if (lt(c->r[12], 0x00400000u)) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060A38AEu, 0x060A38B6u);
        if (c->r[0] == 0) {
            wr8(c->r[14] + SLOT14, c->r[9]);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            DECIDE_TURN(c, 0x060A38CCu);
        }
    }
    if (lt(c->r[12], c->r[8])) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060A38DEu, 0x060A38E6u);
        if (c->r[0] == 0) {
            wr8(c->r[14] + SLOT9, c->r[9]);
            DECIDE_TURN(c, 0x060A38F6u);
        }
    }
    GRANDOM(c, 0x060A3900u);
    if (c->r[0] & 1u) goto odd;
    dx = c->r[12];
    if (lt(dx, 0x00200000u))
        pads(c, toward_of(c), c->r[10]);
    else if (dx < 0x00400000u)
        pads(c, 0, c->r[10]);
    else if (lt(dx, c->r[8]))
        pads(c, 0x0020, c->r[10]);
    else if (dx < 0x01000000u)
        pads(c, toward_of(c), c->r[9]);
    else if (dx < 0x02000000u)
        pads(c, rd32(c->r[15] + 8), c->r[10]);
    else
        goto air_rows;
    DECIDE_TURN(c, 0x060A3A58u);
odd:
    dx = c->r[12];
    if (lt(dx, 0x00200000u))
        pads(c, toward_of(c), c->r[10]);
    else if (dx < 0x00400000u)
        pads(c, 0, c->r[10]);
    else if (lt(dx, c->r[8]))
        pads(c, 0x0020, c->r[10]);
    else if (dx < 0x01000000u)
        pads(c, 0, c->r[9]);
    else if (dx < 0x02000000u)
        pads(c, toward_of(c), c->r[10]);
    else
        goto air_rows;
    DECIDE_TURN(c, 0x060A3A58u);
anti_air:
    if (on_floor(c->r[14]) && in_air(c->r[13])) {
        const uint32_t dy = dy_of(c);
        dx = c->r[12];
        if (lt(dx, 0x00400000u) && lt(dy, c->r[8]))
            pads(c, 0, c->r[10]);
        else if (lt(dx, c->r[8]) && lt(dy, c->r[8]))
            pads(c, 0, c->r[9]);
        else if (lt(dx, c->r[8]))
            pads(c, toward_of(c), c->r[10]);
        else if (lt(dx, 0x01000000u) && gt(dy, 0x00400000u))
            pads(c, toward_of(c), c->r[10]);
        else
            goto air_rows;
        DECIDE_TURN(c, 0x060A3A58u);
    }
air_rows:
    c->r[4] = rd32(c->r[13] + act::HEIGHT);
    c->r[3] = rd32(c->r[14] + act::HEIGHT);
air : {
    // Higher than the opponent, or both airborne and lower.
    const int32_t ah = (int32_t)c->r[3], oh = (int32_t)c->r[4];
    const bool higher = ah < oh, lower_both = in_air(c->r[14]) && in_air(c->r[13]) && ah > oh;
    if (!higher && !lower_both) return decide_end(c);
    const uint32_t dy = dy_of(c);
    dx = c->r[12];
    if (lt(dx, c->r[8]) && lt(dy, c->r[8]))
        pads(c, 0, c->r[9]);
    else if (lt(dx, 0x01000000u) && lt(dy, c->r[8]))
        pads(c, 0, c->r[10]);
    else
        return decide_end(c);
}
    DECIDE_TURN(c, 0x060A3AFEu);
}

// 060A3B30: the follow-up control's low-gauge case (R13 = the actor under its frame): down held, then
// the epilogue.
SH2_ENTRY void st122_060A3B30(sh2_ctx *c) {
    wr16(c->r[13] + act::HELD, 0x0020);
    pop_saves(c, st043::SAVES_060A43D8);
    RTS(c);
}

#undef DECIDE_TURN
