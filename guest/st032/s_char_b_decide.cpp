// The second character's decision routine for its computer control: from the distances to the
// nearest opponent, the pad words and the completed sequences of one frame, which its input routines
// then read like a player's. It starts nothing itself.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

// Measures the gaps to the opponent once, then walks a ladder of range tests in which the first
// one that acts ends the routine. A random draw that misses falls through to the next test, so the
// order of the tests sets their priority. A large depth gap has its own short ladder; otherwise
// the case is chosen by whether the two stand or are in the air and by who is higher. Results go
// into the actor's record, either as pad words or as a completed byte with its changed word. Paths
// past the stack set-up must end at the shared exit, which undoes it.
constexpr uint32_t GAUGE = 246;  // s16 the points the special moves spend
// The offsets follow 290 + 4 * slot: slot 8 gives 322 and slot 21 gives 374.
constexpr uint32_t DONE_4 = 306, DONE_8 = 322, DONE_10 = 330, DONE_12 = 338, DONE_14 = 346, DONE_15 = 350,
                   DONE_16 = 354, DONE_17 = 358, DONE_18 = 362, DONE_19 = 366, DONE_20 = 370, DONE_21 = 374;

// The first of a pair of completed bytes for facing 0, the second for any other facing.
uint32_t by_facing(uint32_t o, uint32_t first, uint32_t second) {
    // With DONE_14 and DONE_15, facing 0 gives o + 346 and facing 1 gives o + 350.
    return o + (rd8(o + act::FACING) == 0 ? first : second);
}

// Guest registers are held unsigned, so the casts restore a signed compare: 0xFFFFFFFF counts as
// -1 and is below a bound of 16.
bool lt(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}

}  // namespace

// The pad words, then the turn toward the opponent, then the exit.
#define PRESS_STEER(c, held, pressed, ret)                                                                   \
    do {                                                                                                     \
        GPAD_PRESS((c), (held), (pressed));                                                                  \
        GCALL_ARGS((c), game::F_0606EEFE, (ret), (c)->r[14], (c)->r[13]);                                    \
        goto leave;                                                                                          \
    } while (0)
// The jump needs a `leave` label in the calling function. The do/while makes the macro one
// statement, so it can follow an `if` without braces.
#define COMPLETE_ONE(c, byte, changed)                                                                       \
    do {                                                                                                     \
        wr8((byte), 1);                                                                                      \
        wr16((c)->r[14] + act::CHANGED, (changed));                                                          \
        goto leave;                                                                                          \
    } while (0)
// Used for the sequences whose byte does not depend on the facing; the turn call comes after both
// writes.
#define COMPLETE_TURN(c, byte, changed, ret)                                                                 \
    do {                                                                                                     \
        wr8((byte), 1);                                                                                      \
        wr16((c)->r[14] + act::CHANGED, (changed));                                                          \
        GCALL_ARGS((c), game::F_0606EEFE, (ret), (c)->r[14], (c)->r[13]);                                    \
        goto leave;                                                                                          \
    } while (0)

namespace {

// R14 = O, R13 = P, R12 = dx, R11 = dy, R10 = dz, R9 = the gauge; [R15] toward, [R15 + 4] toward + 0x20.
void decide(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A0124);
    c->r[15] -= 8;
    // R4 is reused for call arguments, so the control record is kept in R8 before the first call.
    c->r[8] = c->r[4];
    c->r[14] = rd32(c->r[8] + ctl::ACTOR);
    c->r[13] = rd32(c->r[8] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A0140u, c->r[14]);
    // Only the low byte of the answer counts. Zero ends the frame's decision before any pad word
    // or completed byte is written here.
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GCALL_ARGS(c, k0::F_0601BBBC, 0x060A0150u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x060A015Eu, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[11] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x060A016Cu, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[10] = c->r[0];
    // This does not end the routine: the tests below still run and may add their own input.
    if (rd8(c->r[14] + act::ACTION) == 52) wr16(c->r[14] + act::PRESSED, 0x0002);
    c->r[9] = rds16(c->r[14] + GAUGE);
    // The bound is one past 0x100000, so a depth gap of exactly 0x100000 still counts as the same
    // line.
    if (!lt(c->r[10], 0x100001)) {
        // Another depth line.
        if (lt(c->r[12], 0x800000) && (int32_t)c->r[9] > 16) {
            GRANDOM_MASK_ABS(c, 15u, 0x060A0190u, 0x060A0198u);
            // A miss does not end the attempt: with dx 0x700000 and a gauge of 200, the test below
            // makes a second draw for the other pair.
            if (c->r[0] == 0) COMPLETE_ONE(c, by_facing(c->r[14], DONE_14, DONE_15), 0x1000);
        }
        // The gauge is only compared here, not reduced; exactly 128 is not enough.
        if (!lt(c->r[12], 0x1000000) || (int32_t)c->r[9] <= 128) goto leave;
        GRANDOM_MASK_ABS(c, 15u, 0x060A01C0u, 0x060A01C8u);
        if (c->r[0] == 0) COMPLETE_ONE(c, by_facing(c->r[14], DONE_18, DONE_19), 0x1000);
        goto leave;
    }
    // Equal X positions take the 0x40 side. These locals are set only on the same depth line, and
    // the branches above do not read them.
    wr32(c->r[15], lt(rd32(c->r[14] + act::X), rd32(c->r[13] + act::X)) ? 0x80u : 0x40u);
    // Gives 0xA0 or 0x60, the toward bit together with 0x20.
    wr32(c->r[15] + 4, rd32(c->r[15]) + 0x20u);
    // Both on their floors.
    if (rd32(c->r[14] + act::HEIGHT) != rd32(c->r[14] + act::FLOOR) ||
        rd32(c->r[13] + act::HEIGHT) != rd32(c->r[13] + act::FLOOR))
        goto one_up;
    // Both ends are open, so exactly 0x800000 is excluded. A hit writes only the held word, 0x90
    // or 0x50, with no button press.
    if ((int32_t)c->r[12] > 0x800000 && lt(c->r[12], 0xA00000)) {
        GRANDOM(c, 0x060A021Au);
        if ((c->r[0] & 15u) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) + 0x10u);
            goto leave;
        }
    }
    GRANDOM(c, 0x060A022Au);
    // The low bit picks one of two ladders for the same distances, so equal positions do not
    // always give the same input.
    if (c->r[0] & 1u) {
        if (lt(c->r[12], 0x380000)) PRESS_STEER(c, rd32(c->r[15]), 4, 0x060A0242u);
        // The signed test above has already ruled out negative values, so this unsigned compare
        // gives the same answer. For example, dx 0x450000 fails here and takes the next rung,
        // toward with button word 1.
        if (c->r[12] < 0x400000u) PRESS_STEER(c, 0, 1, 0x060A0252u);
        if (c->r[12] < 0x500000u) PRESS_STEER(c, rd32(c->r[15]), 1, 0x060A0262u);
        if (c->r[12] < 0x600000u) PRESS_STEER(c, rd32(c->r[15]), 4, 0x060A0272u);
        if (lt(c->r[12], 0x800000)) PRESS_STEER(c, 0, 4, 0x060A0282u);
        // From 0x800000 on, nothing is certain: each remaining rung needs a lucky draw, and a miss
        // in all of them goes on to the height tests.
        if (c->r[12] < 0x1800000u) {
            GRANDOM_MASK_ABS(c, 15u, 0x060A0290u, 0x060A0298u);
            if (c->r[0] == 0) COMPLETE_ONE(c, by_facing(c->r[14], DONE_14, DONE_15), 4);
        }
        if (lt(c->r[12], 0x2000000) && (int32_t)c->r[9] > 64) {
            GRANDOM_MASK_ABS(c, 15u, 0x060A02B4u, 0x060A02BCu);
            if (c->r[0] == 0) COMPLETE_ONE(c, by_facing(c->r[14], DONE_16, DONE_17), 0x1000);
        }
        goto one_up;
    }
    // The closest rung of this ladder completes a sequence without a draw or a gauge test.
    if (lt(c->r[12], 0x380000)) COMPLETE_ONE(c, by_facing(c->r[14], DONE_20, DONE_21), 4);
    if (c->r[12] < 0x400000u) PRESS_STEER(c, 0x20, 1, 0x060A02F2u);
    if (c->r[12] < 0x600000u) PRESS_STEER(c, 0x20, 4, 0x060A0302u);
    if (lt(c->r[12], 0x800000)) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A0310u, 0x060A0318u);
        if (c->r[0] == 0) COMPLETE_TURN(c, c->r[14] + DONE_10, 1, 0x060A032Au);
        // Every dx below 0x800000 has ended by here, so the rungs below see only larger gaps. At
        // 0x900000 with a gauge of 65, up to three draws follow.
        PRESS_STEER(c, rd32(c->r[15] + 4), 4, 0x060A033Au);
    }
    if (lt(c->r[12], 0x1000000)) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A0348u, 0x060A0350u);
        if (c->r[0] == 0) COMPLETE_ONE(c, by_facing(c->r[14], DONE_14, DONE_15), 1);
    }
    if (lt(c->r[12], 0x1800000) && (int32_t)c->r[9] > 64) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A0374u, 0x060A037Cu);
        if (c->r[0] == 0) COMPLETE_TURN(c, c->r[14] + DONE_8, 0x1000, 0x060A038Eu);
    }
    if (lt(c->r[12], 0x2000000) && (int32_t)c->r[9] > 64) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A03A4u, 0x060A03ACu);
        if (c->r[0] == 0) COMPLETE_TURN(c, c->r[14] + DONE_10, 0x1000, 0x060A03BEu);
    }
one_up:
    // O on its floor, P in the air.
    if (rd32(c->r[14] + act::HEIGHT) == rd32(c->r[14] + act::FLOOR) &&
        lt(rd32(c->r[13] + act::HEIGHT), rd32(c->r[13] + act::FLOOR))) {
        if (lt(c->r[12], 0x200000) && (int32_t)c->r[9] > 64) {
            GRANDOM_MASK_ABS(c, 15u, 0x060A03E4u, 0x060A03ECu);
            if (c->r[0] == 0) COMPLETE_TURN(c, c->r[14] + DONE_10, 0x1000, 0x060A03FEu);
        }
        // No draw is made in this box or the wider one below, so an opponent in the air within
        // reach is answered whenever the test above did not act.
        if (lt(c->r[12], 0x400000) && lt(c->r[11], 0x600000))
            COMPLETE_TURN(c, c->r[14] + DONE_8, 1, 0x060A0416u);
        if (lt(c->r[12], 0x800000) && lt(c->r[11], 0x800000))
            COMPLETE_TURN(c, c->r[14] + DONE_10, 4, 0x060A042Eu);
    }
    // Equal heights also go to `lower`, where the last test sends them to the exit. Only heights
    // are compared here, so the block below does not require either one to be in the air.
    if (!lt(rd32(c->r[14] + act::HEIGHT), rd32(c->r[13] + act::HEIGHT))) goto lower;
    // O higher than P.
    if (lt(c->r[12], 0x300000)) {
        if (lt(c->r[11], 0x500000)) {
            GRANDOM_MASK_ABS(c, 15u, 0x060A0450u, 0x060A0458u);
            if (c->r[0] == 0) {
                // Unlike the completion macros, this clears the held word and leaves the changed
                // word alone.
                wr8(c->r[14] + DONE_12, 1);
                wr16(c->r[14] + act::HELD, 0);
                goto leave;
            }
        }
        // With dy 0x480000 a missed draw lands here and presses 1; with dy 0x580000 no draw is
        // made and the next line presses 4.
        if (lt(c->r[11], 0x500000)) PRESS_STEER(c, 0x20, 1, 0x060A047Au);
        if (lt(c->r[11], 0x600000)) PRESS_STEER(c, 0x20, 4, 0x060A048Au);
    } else if (c->r[12] < 0x600000u && lt(c->r[11], 0x600000)) {
        PRESS_STEER(c, 0x20, 4, 0x060A04A2u);
    }
    if (lt(c->r[12], 0x800000) && lt(c->r[11], 0x800000)) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A04B4u, 0x060A04BCu);
        if (c->r[0] == 0) COMPLETE_ONE(c, c->r[14] + DONE_4, 1);
    }
    // A gap of exactly 0x800000 fits neither this test nor the one above. If nothing acts, the
    // height compare under `lower` leads to the exit, since O is the higher.
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[11] > 0x800000) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A04E0u, 0x060A04E8u);
        if (c->r[0] == 0) COMPLETE_ONE(c, c->r[14] + DONE_4, 4);
    }
lower:
    // Both in the air, O the lower.
    if (!lt(rd32(c->r[14] + act::HEIGHT), rd32(c->r[14] + act::FLOOR)) ||
        !lt(rd32(c->r[13] + act::HEIGHT), rd32(c->r[13] + act::FLOOR)) ||
        (int32_t)rd32(c->r[14] + act::HEIGHT) <= (int32_t)rd32(c->r[13] + act::HEIGHT))
        goto leave;
    // The same ranges as for the higher character, but with nothing held instead of 0x20.
    if (lt(c->r[12], 0x300000)) {
        if (lt(c->r[11], 0x500000)) {
            GRANDOM_MASK_ABS(c, 15u, 0x060A0530u, 0x060A0538u);
            if (c->r[0] == 0) {
                wr8(c->r[14] + DONE_12, 1);
                wr16(c->r[14] + act::HELD, 0);
                goto leave;
            }
        }
        if (lt(c->r[11], 0x500000)) PRESS_STEER(c, 0, 1, 0x060A055Au);
        if (lt(c->r[11], 0x600000)) PRESS_STEER(c, 0, 4, 0x060A056Au);
        // Close in dx but too far in dy gives up here, without the wider draws the higher
        // character gets.
        goto leave;
    }
    if (c->r[12] >= 0x600000u) goto leave;
    if (lt(c->r[11], 0x600000)) PRESS_STEER(c, 0, 4, 0x060A0582u);
leave:
    // The two locals must be released before the pop, because the saved registers lie just above
    // them.
    c->r[15] += 8;
    pop_saves(c, st032::SAVES_060A0124);
    RTS(c);
}

}  // namespace

// 060A0124: the decision routine, R4 = the control record.
SH2_ENTRY void st032_060A0124(sh2_ctx *c) {
    decide(c);
}

#undef PRESS_STEER
#undef COMPLETE_ONE
#undef COMPLETE_TURN
