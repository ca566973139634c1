// Computer control of character kinds D and E: the sub-task that clears the actor's pad words each
// frame, keeps a random target for GAME.BIN's movement input, finds the nearest opponent and runs the
// kind's decision and GAME.BIN's guard reaction; and kind D's decision, which by the distances, the
// heights and random draws presses buttons or completes the kind's commands directly.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &H = st061::SAVES_0609DDA8;

// One kind's control task: its head (the return points count from it) and its decision.
struct control_kind {
    // Both kinds run the same routine at different addresses, so a return point is the head plus a
    // fixed offset: kind E's first call returns at 0x060A1610 + 0x66 = 0x060A1676.
    uint32_t head, decision;
};
const control_kind KIND_D{0x060A0140u, st061::F_060A0254};
const control_kind KIND_E{0x060A1610u, st061::F_060A1724};

// Where the task is entered. A later entry relies on the caller having made the pushes and set the
// registers that the skipped steps would have.
enum from : int { T_HEAD, T_CHAIN, T_PADS, T_COUNT, T_DECIDE };

void handler_leave(sh2_ctx *c) {
    pop_saves(c, H);
    RTS(c);
}

// The task from its entries (R14 = the record, R13 = the actor, R12 = 0 inside).
void handler(sh2_ctx *c, const control_kind &k, int from) {
    switch (from) {
    case T_CHAIN: goto chain;
    case T_PADS: goto pads;
    case T_COUNT: goto count;
    case T_DECIDE: goto decide;
    default: break;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[14] = c->r[4];
chain:
    // The head has pushed R14 and R13 by hand, so only the rest of the frame is pushed here. The
    // chain entry must arrive with those two already on the stack, since each exit pops the whole
    // frame.
    push_saves(c, H, 2);
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    // A state below 48 moves to 48 once the actor's state reaches 2 or its run word is 0. The jump
    // passes over the story test, so a running story event cannot hold this back.
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
        goto dispatch;
    }
    // Leaving here skips the clearing below, so the pad words keep their last values during a
    // story event.
    if (rd8(k0::STORY_EVENT) != 0) {
        handler_leave(c);
        return;
    }
pads:
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    // A state other than 0, 16, 48 and 49 does nothing this frame.
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) break;
        // A zero timer makes the first frame in state 16 draw a target at once.
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, k.head + 0x66u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        break;
    case 16:
        // The timer is read as signed: above 0 it is counted down and the target kept, at 0 or
        // below a new target is drawn.
        c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + ctl::RETARGET);
        if ((int32_t)c->r[0] > 0) goto count;
        GCALL_ARGS(c, game::F_0606ECF2, k.head + 0xA6u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, k.head + 0xB0u);
        // The mask keeps bits 0 to 7 and bit 10, so the timer becomes 0 to 255 or 1024 to 1279,
        // with nothing between. A fresh value is not counted down in the same frame, and a 0 draws
        // again on the next one.
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        goto target;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, H);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    handler_leave(c);
    return;
count:
    wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
target:
    // The movement input runs only with a target other than 0, and before the decision, which may
    // overwrite the pad words it leaves.
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, k.head + 0xC4u, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, k.head + 0xCEu, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    // The result is stored even when it is 0, but the decision reads through the pointer and so
    // must not run without an opponent.
    if (c->r[0] == 0) {
        handler_leave(c);
        return;
    }
decide:
    GCALL_ARGS(c, k.decision, k.head + 0xC2u + 0x10u, c->r[14]);
    // The frame is popped before the jump, so the guard reaction returns straight to this task's
    // caller.
    c->r[4] = c->r[14];
    pop_saves(c, H);
    GJUMP(c, game::F_0606CBF8);
}

}  // namespace

// 060A0140: kind D's control task (R4 = its record).
SH2_ENTRY void st061_060A0140(sh2_ctx *c) {
    handler(c, KIND_D, T_HEAD);
}

// 060A1610: kind E's control task (R4 = its record); 060A1616 past the first two pushes (R14 = the
// record), 060A1646 at the clearing of the pad words, 060A169C at the timer's count-down (R0 = the
// timer), 060A16CC at the decision.
SH2_ENTRY void st061_060A1610(sh2_ctx *c) {
    handler(c, KIND_E, T_HEAD);
}
SH2_ENTRY void st061_060A1616(sh2_ctx *c) {
    handler(c, KIND_E, T_CHAIN);
}
SH2_ENTRY void st061_060A1646(sh2_ctx *c) {
    handler(c, KIND_E, T_PADS);
}
SH2_ENTRY void st061_060A169C(sh2_ctx *c) {
    handler(c, KIND_E, T_COUNT);
}
SH2_ENTRY void st061_060A16CC(sh2_ctx *c) {
    handler(c, KIND_E, T_DECIDE);
}

namespace {

const sh2_saves &D = st061::SAVES_0609DEBC;

constexpr uint32_t done_of(uint32_t slot) {
    // Command slots are four bytes apart with the completed flag at byte 2, so slot 8's flag lies
    // at COMMANDS + 34.
    return act::COMMANDS + 4 * slot + 2;
}
bool grounded(uint32_t x) {
    return rd32(x + act::HEIGHT) == rd32(x + act::FLOOR);
}
bool airborne(uint32_t x) {
    // Heights shrink going up, so a smaller signed value than the floor means in the air.
    return (int32_t)rd32(x + act::HEIGHT) < (int32_t)rd32(x + act::FLOOR);
}

}  // namespace

// The decision's registers: R14 = A, R13 = O, R12 = |dx|, R8 = |dy|; [R15] the direction toward O,
// [R15 + 4] the same plus the down bit.
#define DA  (c->r[14])
#define DO  (c->r[13])
#define DDX (c->r[12])
#define DDY (c->r[8])
#define DLEAVE()                                                                                             \
    do {                                                                                                     \
        c->r[15] += 8;                                                                                       \
        pop_saves(c, D);                                                                                     \
        RTS(c);                                                                                              \
        return;                                                                                              \
    } while (0)
// A draw whose low `mask` bits are all 0 (R0 = the draw).
#define DDRAW(mask, ret)                                                                                     \
    do {                                                                                                     \
        GRANDOM(c, (ret));                                                                                   \
        c->t = (c->r[0] & (mask)) == 0;                                                                      \
    } while (0)
// Writes both words and ends the decision through the turn toward the opponent, so nothing after a
// use is reached.
#define DPRESS(held, pressed)                                                                                \
    do {                                                                                                     \
        wr16(DA + act::HELD, (held));                                                                        \
        wr16(DA + act::PRESSED, (pressed));                                                                  \
        goto face;                                                                                           \
    } while (0)
// The facing is read at each use: facing 0 picks slot 12, any other value slot 13.
#define DSIDE_FLAG() (DA + done_of(rd8(DA + act::FACING) == 0 ? 12u : 13u))

// 060A0254: kind D's decision (R4 = the control record; its opponent is never 0 here).
SH2_ENTRY void st061_060A0254(sh2_ctx *c) {
    push_saves(c, D);
    c->r[15] -= 8;
    DA = rd32(c->r[4] + ctl::ACTOR);
    DO = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A026Cu, DA);
    if ((c->r[0] & 0xFFu) == 0) DLEAVE();
    GABS(c, rd32(DA + act::X) - rd32(DO + act::X), 0x060A027Cu);
    DDX = c->r[0];
    GABS(c, rd32(DA + act::HEIGHT) - rd32(DO + act::HEIGHT), 0x060A028Au);
    DDY = c->r[0];
    GABS(c, rd32(DA + act::DEPTH) - rd32(DO + act::DEPTH), 0x060A0298u);
    c->r[11] = c->r[0];
    // This comes before the depth test, so it can fire at any depth distance. It needs a gauge
    // above 64 and a draw whose low four bits are 0, one value in 16.
    if (DDX > 0x01800000u && (int32_t)rds16(DA + act::GAUGE) > 64) {
        DDRAW(15u, 0x060A02AAu);
        if (c->t) {
            wr8(DSIDE_FLAG(), 1);
            wr16(DA + act::CHANGED, 0x1000);
            DLEAVE();
        }
    }
    if (c->r[11] > 0x00100000u) DLEAVE();
    // Equal X positions count as the opponent being on the 0x40 side.
    c->r[3] = (int32_t)rd32(DA + act::X) >= (int32_t)rd32(DO + act::X) ? 0x40u : 0x80u;
    wr32(c->r[15], c->r[3]);
    wr32(c->r[15] + 4, c->r[3] + 0x20u);
    if (!grounded(DA) || !grounded(DO)) goto heights;
    if (DDX > 0x00800000u && DDX < 0x00A00000u) {
        DDRAW(15u, 0x060A0300u);
        if (c->t) {
            // Only the held word is written, for example 0x80 + 0x10 = 0x90, and the actor is not
            // turned.
            wr16(DA + act::HELD, rd32(c->r[15]) + 0x10u);
            DLEAVE();
        }
    }
    GRANDOM(c, 0x060A0310u);
    // An odd draw tries nested ranges, and a failed draw falls on to the next. At 0x00600000 the
    // tests are slot 10, slot 9 with 1, slot 9 with 4, then slot 8 if the gauge allows, and last
    // the heights.
    if (c->r[0] & 1u) {
        if (DDX < 0x00300000u) {
            DDRAW(15u, 0x060A0324u);
            if (c->t) {
                // The held direction follows the actor's facing, not the opponent's side, and the
                // exit skips the turn so that the facing stays as read.
                wr16(DA + act::HELD, rd8(DA + act::FACING) == 0 ? 0x80u : 0x40u);
                wr8(DA + done_of(10), 1);
                DLEAVE();
            }
        }
        if (DDX < 0x00800000u) {
            DDRAW(31u, 0x060A0346u);
            if (c->t) {
                wr8(DA + done_of(10), 1);
                goto face;
            }
            // The first bound that fits wins: 0x00280000 fails the first test and gives (0, 1).
            // Below 0x00500000 one of these four always ends the decision, so the next draw serves
            // only 0x00500000 up to 0x00800000.
            if (DDX < 0x00200000u) DPRESS(rd32(c->r[15]), 4);
            if (DDX < 0x00300000u) DPRESS(0, 1);
            if (DDX < 0x00400000u) DPRESS(rd32(c->r[15]), 1);
            if (DDX < 0x00500000u) DPRESS(rd32(c->r[15]), 4);
            DDRAW(31u, 0x060A03A0u);
            if (c->t) {
                wr8(DA + done_of(9), 1);
                wr16(DA + act::CHANGED, 1);
                DLEAVE();
            }
        }
        if (DDX < 0x01000000u) {
            DDRAW(31u, 0x060A03C0u);
            if (c->t) {
                wr8(DA + done_of(9), 1);
                wr16(DA + act::CHANGED, 4);
                DLEAVE();
            }
        }
        if (DDX < 0x02000000u && (int32_t)rds16(DA + act::GAUGE) > 64) {
            DDRAW(15u, 0x060A03E2u);
            if (c->t) {
                wr8(DA + done_of(8), 1);
                wr16(DA + act::CHANGED, 0x1000);
                goto face;
            }
        }
    } else {
        // An even draw always acts below 0x00A00000; from there on it falls through to the
        // heights.
        if (DDX < 0x00300000u) {
            DDRAW(15u, 0x060A0404u);
            if (c->t) {
                wr8(DSIDE_FLAG(), 1);
                wr16(DA + act::CHANGED, 4);
                DLEAVE();
            }
            if (DDX < 0x00200000u) DPRESS(0, 4);
            DPRESS(rd32(c->r[15] + 4), 1);
        }
        if (DDX < 0x00500000u) DPRESS(0x20, 4);
        if (DDX < 0x00800000u) {
            // No draw guards this range: at 0x00600000 with facing 0, slot 12 is completed every
            // time.
            wr8(DSIDE_FLAG(), 1);
            wr16(DA + act::CHANGED, 1);
            DLEAVE();
        }
        if (DDX < 0x00A00000u) DPRESS(rd32(c->r[15] + 4), 4);
    }
heights:
    // The bounds on the height distance are strict, so exactly 0x00600000 matches none of the
    // three rules. With X distance 0x00300000 and height distance 0x00700000 the first two fail
    // and the third completes slot 8 with 4.
    if (grounded(DA) && airborne(DO)) {
        if (DDX < 0x00200000u && DDY < 0x00600000u) DPRESS(0, 4);
        if (DDX < 0x00400000u && DDY < 0x00600000u) {
            wr8(DA + done_of(8), 1);
            wr16(DA + act::CHANGED, 1);
            goto face;
        }
        if (DDX < 0x00600000u && DDY > 0x00600000u) {
            wr8(DA + done_of(8), 1);
            wr16(DA + act::CHANGED, 4);
            goto face;
        }
    }
    // The actor is above the opponent here, whether or not either stands on a floor. This branch
    // always leaves, so the last rule sees only an actor level with or below the opponent.
    if ((int32_t)rd32(DA + act::HEIGHT) < (int32_t)rd32(DO + act::HEIGHT)) {
        if (DDX < 0x00300000u && DDY < 0x00500000u) DPRESS(0, 1);
        if (DDX < 0x00500000u && DDY < 0x00600000u) DPRESS(0x20, 4);
        DLEAVE();
    }
    if (airborne(DA) && airborne(DO) && (int32_t)rd32(DA + act::HEIGHT) > (int32_t)rd32(DO + act::HEIGHT)) {
        if (DDX < 0x00300000u && DDY < 0x00500000u) DPRESS(0, 1);
        if (DDX < 0x00500000u && DDY < 0x00600000u) DPRESS(0, 4);
    }
    DLEAVE();
face:
    // The turn comes after the pad words and flags are written, and the locals are freed only once
    // it returns.
    GCALL_ARGS(c, game::F_0606EEFE, 0x060A0500u, DA, DO);
    DLEAVE();
}

#undef DA
#undef DO
#undef DDX
#undef DDY
#undef DLEAVE
#undef DDRAW
#undef DPRESS
#undef DSIDE_FLAG
