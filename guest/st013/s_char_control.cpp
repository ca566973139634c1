// The first character kind's computer control: the control task (it clears the character's pad words
// every frame, keeps a random target for a random time, lets GAME.BIN's input step move toward it, runs
// the pad input below against the nearest opponent and ends with GAME.BIN's guard reaction) and the pad
// input itself: from the distances to the opponent and random draws, simulated pad words or a completed
// command slot.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// An offset from the actor, not an address: slots are 4 bytes apart and the byte used is the
// third, so slot 10 gives act::COMMANDS + 42.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
// Heights grow downward, so a smaller value is higher up. An actor past its floor value is neither
// grounded nor airborne.
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// One pad outcome: held and newly pressed words, then (with `turn`) the turn toward the opponent.
struct pads {
    uint16_t held, pressed;  // TOWARD: the local toward bit
};
// A marker that must not reach the pad word: the turn step replaces it with the 0x80 or 0x40 kept
// on the stack.
constexpr uint16_t TOWARD = 0xFFFF;

}  // namespace

// The pad input from its entries: R14 = A, R13 = O, R12 = dx, R8 = dy, R9 = 4, R10 = the turn routine,
// R11 = 1, the toward bit in the local word.
SH2_INNER(st013_pad_input, st013::F_0609BD74, 0x0609BD7Cu, 0x0609BDB4u, 0x0609BDEAu, 0x0609BFF4u, 0x0609C058u)
void st013_pad_input(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609BD74;
    // These stand before the switch because C++ forbids jumping over an initialised declaration
    // into its scope; the braces round the later locals serve the same purpose.
    pads out{0, 0};
    uint32_t slot = 0, changed = 0;
    switch (entry) {
    case 0x0609BD7Cu: push_saves(c, S, 4); goto frame_rest;
    case 0x0609BDB4u: goto dy;
    case 0x0609BDEAu: goto toward;
    case 0x0609BFF4u: goto flag_r0;
    case 0x0609C058u: goto step6;
    default: break;
    }
    push_saves(c, S);
frame_rest:
    // Reserves the local word for the toward bit. Every exit goes through leave, which releases
    // it, so the later entries must arrive with it already reserved.
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609BD8Cu, c->r[14]);
    if (c->r[0] == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609BD9Cu);
    c->r[12] = c->r[0];
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
dy:
    GCALL(c, c->r[3], 0x0609BDB8u);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609BDC6u);
    // Distances are 16.16 fixed point: more than 16 units apart in depth, no input is made.
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    c->r[1] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80 : 0x40;
    c->r[9] = 4;
toward:
    // The turn step reads this word back, and R10 and R11 below serve the outcomes at the end, so
    // an entry at step6 must bring all three already set.
    wr32(c->r[15], c->r[1]);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    if (!grounded(c->r[14]) || !grounded(c->r[13])) goto step6;
    {
        const int32_t dx = (int32_t)c->r[12];
        // Strictly between 128 and 160 units, one draw value in 16 holds the toward bit plus 0x10
        // and skips the turn; otherwise the choices below still apply.
        if (dx > 0x800000 && dx < 0xA00000) {
            GRANDOM(c, 0x0609BE12u);
            if ((c->r[0] & 0x0Fu) == 0) {
                wr16(c->r[14] + act::HELD,
                     (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90 : 0x50);
                goto leave;
            }
        }
    }
    // During action 221 no other choice is made: 0x1000 is pressed within 128 units, and farther
    // away the pad words stay as they are.
    if (rd8(c->r[14] + act::ACTION) == 0xDD) {
        if ((int32_t)c->r[12] < 0x800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto leave;
    }
    GRANDOM(c, 0x0609BE4Eu);
    if ((c->r[0] & 0x3Fu) == 0) {
        slot = rd8(c->r[14] + act::FACING) == 0 ? 14 : 15, changed = 0x1000;
        goto flag;
    }
    GRANDOM(c, 0x0609BE7Cu);
    if ((c->r[0] & 1u) != 0) {
        struct row {
            int32_t below;
            pads p;
        };
        static const row ODD[] = {{0x300000, {TOWARD, 4}},
                                  {0x400000, {0, 1}},
                                  {0x500000, {0, 4}},
                                  {0x600000, {TOWARD, 1}},
                                  {0x800000, {TOWARD, 4}}};
        // The first limit above the distance wins, so the rows must stay ascending: 0x480000 fails
        // the first two and takes {0, 4} from the 0x500000 row.
        for (const row &r : ODD)
            if ((int32_t)c->r[12] < r.below) {
                out = r.p;
                goto turn;
            }
        // From 0x800000 up to here there are two chances: a failed draw falls through to the next
        // test, which makes a draw of its own with 4 instead of 1.
        if ((int32_t)c->r[12] < 0x1000000) {
            GRANDOM(c, 0x0609BF3Au);
            if ((c->r[0] & 0x0Fu) == 0) {
                slot = rd8(c->r[14] + act::FACING) == 0 ? 14 : 15, changed = 1;
                goto flag;
            }
        }
        if ((int32_t)c->r[12] < 0x2000000) {
            GRANDOM(c, 0x0609BF7Au);
            if ((c->r[0] & 0x0Fu) == 0) {
                slot = rd8(c->r[14] + act::FACING) == 0 ? 14 : 15, changed = 4;
                goto flag;
            }
        }
        goto step6;
    }
    if ((int32_t)c->r[12] < 0x300000) {
        out = {0x20, 1};
        goto turn;
    }
    if ((int32_t)c->r[12] < 0x500000) {
        out = {0x20, 4};
        goto turn;
    }
    if ((int32_t)c->r[12] < 0x800000) {
        // Reached from 0x500000 up to 0x800000 without a further draw; flag_r0 takes the slot's
        // offset in R0 and writes 1 as the changed word.
        c->r[0] = done_of(10);
        goto flag_r0;
    }
    if ((int32_t)c->r[12] < 0x1000000) {
        GRANDOM(c, 0x0609C01Au);
        if ((c->r[0] & 0x0Fu) == 0) {
            slot = 10, changed = 4;
            goto flag;
        }
    }
step6:
    // Both distances must fit the same box: 0x500000 across and 0x700000 in height misses the
    // closer one and gets 4 from the wider one.
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[8] < 0x600000) {
            slot = 8, changed = 1;
            goto flag;
        }
        if ((int32_t)c->r[12] < 0x800000 && (int32_t)c->r[8] < 0x800000) {
            slot = 8, changed = 4;
            goto flag;
        }
    }
    {
        const int32_t dx = (int32_t)c->r[12], dyv = (int32_t)c->r[8];
        const int32_t ha = (int32_t)rd32(c->r[14] + act::HEIGHT), ho = (int32_t)rd32(c->r[13] + act::HEIGHT);
        // The actor is the higher of the two here. The closer box is tested first, since the wider
        // one contains it.
        if (ha < ho) {
            if ((dx < 0x400000 && dyv < 0x500000)) {
                out = {0x20, 1};
                goto turn;
            }
            if ((dx < 0x400000 && dyv < 0x600000) || (dx < 0x800000 && dyv < 0x600000)) {
                out = {0x20, 4};
                goto turn;
            }
        }
        if (airborne(c->r[14]) && airborne(c->r[13]) && ho < ha) {
            if (dx < 0x400000 && dyv < 0x500000) {
                out = {0, 1};
                goto turn;
            }
            if (dx < 0x600000 && dyv < 0x600000) {
                out = {0, 4};
                goto turn;
            }
        }
    }
    goto leave;
turn:
    // A held word of TOWARD becomes the stored bit. The changed word is left alone on this path.
    wr16(c->r[14] + act::HELD, out.held == TOWARD ? rd32(c->r[15]) : out.held);
    wr16(c->r[14] + act::PRESSED, out.pressed);
    GCALL_ARGS(c, c->r[10], 0x0609C13Au, c->r[14], c->r[13]);
    goto leave;
flag:
    // Marks the command slot as completed without entering its sequence; held and pressed words
    // are not touched and no turn is made.
    wr8(c->r[14] + done_of(slot), c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
    goto leave;
flag_r0:
    wr8(c->r[14] + c->r[0], c->r[11]);
    wr16(c->r[14] + act::CHANGED, c->r[11]);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

namespace {

// Control task states.
constexpr uint32_t START = 0, RUNNING = 16, ENDING = 48, FREEING = 49;
// Keeps bits 0 to 7 and bit 10: a draw of 0x0756 becomes 0x0456, which is 1110 frames.
constexpr uint32_t RETARGET_MASK = 0x04FF;  // 0-255 or 1024-1279 frames

}  // namespace

// The control task from its entries: R14 = the control record C, R13 = its actor A, R12 = 0.
SH2_INNER(st013_control, st013::F_0609BC68, 0x0609BC8Eu, 0x0609BCC0u, 0x0609BCF2u, 0x0609BD24u)
void st013_control(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609BC68;
    switch (entry) {
    case 0x0609BC8Eu: goto live;
    case 0x0609BCC0u: goto start;
    case 0x0609BCF2u: goto count_down;
    case 0x0609BD24u: goto drawn;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[4] = ENDING;
    if (rd16(c->r[14] + ctl::STATE) < ENDING) {
        if (rd16(c->r[13] + act::STATE) >= 2) {
            wr16(c->r[14] + ctl::STATE, c->r[4]);
            // Skips the story event test and the pad clearing, so the ending state runs in this
            // same frame.
            goto states;
        }
        c->t = rd16(c->r[13] + act::RUN) == 0;
    live:
        if (c->t) {
            wr16(c->r[14] + ctl::STATE, c->r[4]);
            goto states;
        }
    }
    // While this is set the task does nothing, and the pad words are not cleared either.
    if (rd8(k0::STORY_EVENT) != 0) goto done;
    // Cleared before the states run, so that input chosen in the last frame does not carry over.
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
states:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case START:
    start:
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        // Zero makes the first running frame draw a target at once.
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BCD2u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        goto done;
    case RUNNING:
        // Read as signed, so zero or less draws again. A count of 3 is run down over three frames
        // and the fourth picks the next target.
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        count_down:
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609BD1Au, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609BD24u);
        drawn:
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & RETARGET_MASK);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609BD36u, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609BD40u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        // Without an opponent the task stops here, because the pad input reads positions through
        // this pointer; the guard reaction is skipped too.
        if (c->r[0] == 0) goto done;
        GCALL_ARGS(c, st013::F_0609BD74, 0x0609BD50u, c->r[14]);
        // R4 is loaded before the pop restores R14. With the frame gone, the jumped-to routine
        // returns straight to this task's caller.
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
done:
    pop_saves(c, S);
    RTS(c);
}
