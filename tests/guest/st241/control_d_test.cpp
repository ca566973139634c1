// Control task D: control task A's states with its own choice; the choice's slot 8 before the depth
// gate, the finer presses, and the rare slot completions of 9 to 13 by their distance bands.
#include <gtest/gtest.h>

#include <vector>

#include "control_rig.h"

namespace {

// Drives control task D through its states with the choice stubbed, then runs the choice itself
// over a table of distances, heights and scripted draws, and finally enters both routines part-way
// with hand-built registers and stack frames. The rig supplies one task, actor and foe and records
// the calls in order. Results are read from the input words, the command slots and the turning
// call. Since the actor begins as 0xEE filler, N and 0xEE in the expectations mean that nothing
// was stored there.
constexpr uint32_t T = CONTROL_TASK, O = CONTROL_ACTOR, P = CONTROL_FOE;
constexpr int32_t F = 0x10000;  // 1.0
constexpr uint16_t N = 0xEEEE;  // not written

// The target pick and the steering run only when the retarget timer has reached zero: the row
// starting at 0 calls both and reloads to 0x423, while the row starting at 5 drops to 4 and goes
// straight to the nearest-opponent search. State 0 clears the timer from 9, and states 17 and 48
// leave it at 5.
TEST(St241ControlD, TaskStates) {
    const uint32_t NEAR = game::F_0606EA28, CHOOSE = st241::F_0609E140, GUARD = game::F_0606CBF8;
    struct row {
        const char *name;
        uint16_t state, retarget;
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after, retarget_after;
    };
    // clang-format off
    const row rows[] = {
        {"state 0: stand up", 0, 9, P, {game::F_0606C5F0}, 16, 0},
        {"state 16: target, steer, choice, guard", 16, 0, P, {game::F_0606ECF2, game::F_0606C70E, NEAR, CHOOSE, GUARD}, 16, 0x423},
        {"state 16, counting, no opponent", 16, 5, 0, {NEAR}, 16, 4},
        {"state 48: 49 and freed", 48, 5, P, {k0::F_060093FA}, 49, 5},
        {"state 17: nothing", 17, 5, P, {}, 17, 5},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The choice is stubbed and its stub wipes R4, so the guard call after it passes the R4
        // check only if the task restores its own pointer.
        st241_control_rig r(CHOOSE);
        r.nearest = w.nearest;
        r.draws = {0x0723};
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put16(T + ctl::RETARGET, w.retarget);
        // A value that matches no record, so the later check proves the field was rewritten.
        r.f.put32(T + ctl::OPPONENT, 0x11111111u);
        r.f.run(st241::F_0609E036);
        EXPECT_EQ(r.order(), w.calls);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ(r.f.get16(T + ctl::RETARGET), w.retarget_after);
        for (const call_rec &c : r.f.calls) {
            const bool on_task =
                c.addr == CHOOSE || c.addr == GUARD || c.addr == game::F_0606C70E || c.addr == k0::F_060093FA;
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_task ? T : O));
            }
        }
        if (w.state == 16) {
            // The search result is stored even when it is 0, so the task does not go on holding an
            // opponent that is gone.
            EXPECT_EQ(gt_hex(r.f.get32(T + ctl::OPPONENT)), gt_hex(w.nearest));
        }
        if (w.state == 0) {
            EXPECT_EQ(r.f.get8(O + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(O + act::MOTION), 2u);
            EXPECT_EQ(r.f.get32(O + act::VX) | r.f.get32(O + act::VHEIGHT), 0u);
        }
    }
}

// Draws are taken in a fixed order: the first is for slot 8, the second picks odd or even, and
// later ones belong to the slots of that branch. For example, {1, 1, 0} at 128 is a slot 8 miss,
// odd, then a hit for slot 10. If the foe or the actor is off the floor, the rows script no draws
// at all and the outcome depends on distance alone.
TEST(St241ControlD, CloseRangeChoice) {
    struct row {
        const char *name;
        int32_t dx, o_height, o_floor, p_height, dz;
        std::vector<uint32_t> random;
        uint16_t held, pressed, changed;
        int slot;  // -1 none
        // Whether the turning routine must be called. It goes with slots 8 and 9 and with each
        // press, but not with slots 10 and 12.
        bool turn;
    };
    // clang-format off
    const row rows[] = {
        {"slot 8 at any depth", 100 * F, 0, 0, 0, 50 * F, {0x40}, 0, N, 1, 8, true},
        {"slot 8, 300 wide: 0x0004", -300 * F, 0, 0, 0, 0, {0}, 0, N, 4, 8, true},
        {"512 wide: the hit does nothing", 512 * F, 0, 0, 0, 0, {0, 1, 1}, 0, N, N, -1, false},
        {"depth past 16 after the miss", 10 * F, 0, 0, 0, 16 * F + 1, {1}, 0, N, N, -1, false},
        {"odd, 47: toward 0x0004", 47 * F, 0, 0, 0, 0, {1, 1}, 0x80, 4, N, -1, true},
        {"odd, 48: 0x0001", -48 * F, 0, 0, 0, 0, {1, 1}, 0, 1, N, -1, true},
        {"odd, 64: toward 0x0001", -64 * F, 0, 0, 0, 0, {1, 1}, 0x40, 1, N, -1, true},
        {"odd, 80: toward 0x0004", 80 * F, 0, 0, 0, 0, {1, 1}, 0x80, 4, N, -1, true},
        {"odd, 96: slot 10 without a draw", 96 * F, 0, 0, 0, 0, {1, 1}, 0, N, 1, 10, false},
        {"odd, 128: slot 10 by a draw", 128 * F, 0, 0, 0, 0, {1, 1, 0}, 0, N, 1, 10, false},
        {"odd, 160: slot 10 with 0x0004", 160 * F, 0, 0, 0, 0, {1, 1, 0}, 0, N, 4, 10, false},
        {"odd, 128, misses: slot 9 and the turn", 128 * F, 0, 0, 0, 0, {1, 1, 1, 1, 0}, 0, N, N, 9, true},
        {"odd, 320: the slot-9 draw alone", 320 * F, 0, 0, 0, 0, {1, 1, 1}, 0, N, N, -1, false},
        {"even, 47: down 0x0001", 47 * F, 0, 0, 0, 0, {1, 0}, 0x20, 1, N, -1, true},
        {"even, 48: down 0x0004", 48 * F, 0, 0, 0, 0, {1, 0}, 0x20, 4, N, -1, true},
        {"even, 100: slot 12", 100 * F, 0, 0, 0, 0, {1, 0, 0}, 0, N, 1, 12, false},
        {"even, 200: slot 12 with 0x0004", 200 * F, 0, 0, 0, 0, {1, 0, 0}, 0, N, 4, 12, false},
        {"even, 320: nothing", 320 * F, 0, 0, 0, 0, {1, 0}, 0, N, N, -1, false},
        {"foe up, close: 0x0004", 40 * F, 0, 0, -8 * F, 0, {}, 0, 4, N, -1, true},
        {"foe up, 48: nothing", 48 * F, 0, 0, -8 * F, 0, {}, 0, N, N, -1, false},
        {"above, close: 0x0001", 40 * F, -20 * F, 0, 0, 0, {}, 0, 1, N, -1, true},
        {"above, 100 wide, 100 high: down 0x0004", 100 * F, -100 * F, 0, 0, 0, {}, 0x20, 4, N, -1, true},
        {"above, 100 wide, 128 high: nothing", 100 * F, -128 * F, 0, 0, 0, {}, 0, N, N, -1, false},
        {"above, 112 wide: nothing", 112 * F, -100 * F, 0, 0, 0, {}, 0, N, N, -1, false},
        {"both up, foe above, close: down 0x0001", 40 * F, -20 * F, 0, -40 * F, 0, {}, 0x20, 1, N, -1, true},
        {"both up, foe above, 48: nothing", 48 * F, -20 * F, 0, -40 * F, 0, {}, 0, N, N, -1, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        st241_control_rig r(0);
        r.f.stub_ret(game::F_0606EF58, 1);
        // Facing is 0 for the whole table, which gives slot 10 in the odd branch; the inner-entry
        // test sets 1 and expects slot 11.
        r.f.put8(O + act::FACING, 0);
        // Zeroed so that a row expecting no held bits can compare with 0 and not with the filler.
        r.f.put16(O + act::HELD, 0);
        r.f.put32(O + act::X, 0x01000000);
        r.f.put32(P + act::X, 0x01000000 + (uint32_t)w.dx);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.o_height);
        r.f.put32(O + act::FLOOR, (uint32_t)w.o_floor);
        r.f.put32(P + act::HEIGHT, (uint32_t)w.p_height);
        r.f.put32(O + act::DEPTH, 0);
        r.f.put32(P + act::DEPTH, (uint32_t)w.dz);
        r.draws = w.random;
        r.f.run(st241::F_0609E140);
        // Guards the order of the gates: past depth 16, for instance, only the slot 8 draw may
        // have been taken.
        EXPECT_EQ(r.drawn, w.random.size());
        EXPECT_EQ(gt_hex(r.f.get16(O + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(r.f.get16(O + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(O + act::CHANGED), w.changed);
        for (int n = 0; n < 32; ++n) {
            EXPECT_EQ(r.f.get8(O + act::COMMANDS + 4 * (uint32_t)n + 2), n == w.slot ? 1u : 0xEEu) << n;
        }
        const auto turn = calls_to(r.f, game::F_0606EEFE);
        // Has to be an assert, because the lines below index the first recorded call.
        ASSERT_EQ(turn.size(), w.turn ? 1u : 0u);
        if (w.turn) {
            EXPECT_EQ(gt_hex(turn[0].r[4]), gt_hex(O));
            EXPECT_EQ(gt_hex(turn[0].r[5]), gt_hex(P));
        }
    }
}

// Entered inside the task past the random opponent's call (frame R14, R13, R12, PR; R0 = the opponent)
// and inside the choice (frame R14 to R10, PR; R14 = the actor, R13 = the foe, R12/R11 the distances).
TEST(St241ControlD, InnerEntries) {
    {
        SCOPED_TRACE("0609E0E8: the target stored, the timer reloaded, the rest of state 16");
        st241_control_rig r(st241::F_0609E140);
        r.draws = {0x0723};
        r.f.put16(T + ctl::STATE, 16);
        // Registers as they stand just after the pick returns: R14 the task, R13 the actor and R0
        // the chosen opponent, which the code then stores as the target.
        r.f.c.r[14] = T, r.f.c.r[13] = O, r.f.c.r[12] = 0, r.f.c.r[0] = P;
        // The frame is listed in push order and must match what the routine's own exit pops, or
        // the saved registers and the return address would come from the wrong words.
        st241_enter_inside(r.f, 0x0609E0E8u, {W14, W13, W12, WPR});
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::TARGET)), gt_hex(P));
        EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0x0723u & 0x4FFu);
        // The pick itself is missing from this list because the entry point lies after its call.
        const std::vector<uint32_t> want{game::F_0606C70E, game::F_0606EA28, st241::F_0609E140,
                                         game::F_0606CBF8};
        EXPECT_EQ(r.order(), want);
    }
    struct row {
        const char *name;
        uint32_t entry, r0, r4;
        std::vector<uint32_t> random;
        uint8_t facing;
        uint16_t held, pressed, changed;
        int slot;
    };
    // HELD is not zeroed in this block, so N applies to it as well. The 0609E3AE row must
    // therefore store 0x20 outright; ORing it into the filler would leave 0xEEEE.
    const uint16_t N = 0xEEEE;
    // clang-format off
    const row rows[] = {
        {"0609E36E: R0 & R4 zero: slot 11 by facing, 0x0004", 0x0609E36Eu, 0x40, 0x3F, {}, 1, N, N, 4, 11},
        {"0609E36E: a miss, the slot-9 draw hits", 0x0609E36Eu, 1, 0x3F, {0x40}, 0, N, N, N, 9},
        {"0609E36E: both miss: the other heights (level: nothing)", 0x0609E36Eu, 1, 0x3F, {1}, 0, N, N, N, -1},
        {"0609E3AE: down with 0x0001", 0x0609E3AEu, act::HELD, 0, {}, 0, 0x20, 1, N, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        st241_control_rig r(0);
        r.draws = w.random;
        r.f.put8(O + act::FACING, w.facing);
        r.f.put32(O + act::HEIGHT, 0), r.f.put32(O + act::FLOOR, 0);
        r.f.put32(P + act::HEIGHT, 0), r.f.put32(P + act::FLOOR, 0);
        // R12 is 0x00C00000, or 192.0, the width that gives 0x0004 with slot 11 in the first row.
        r.f.c.r[14] = O, r.f.c.r[13] = P, r.f.c.r[12] = 0x00C00000, r.f.c.r[11] = 0, r.f.c.r[10] = 0;
        // At 0609E36E the test is R0 & R4: 0x40 & 0x3F is 0 and hits, while 1 & 0x3F is 1 and
        // misses. A miss leads to one more draw, for slot 9, which the row must script.
        r.f.c.r[0] = w.r0, r.f.c.r[4] = w.r4;
        st241_enter_inside(r.f, w.entry, {W14, W13, W12, W11, 0x0600E00Au, WPR});
        EXPECT_EQ(r.drawn, w.random.size());
        EXPECT_EQ(r.f.get16(O + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(O + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(O + act::CHANGED), w.changed);
        for (int s : {9, 10, 11}) {
            EXPECT_EQ(r.f.get8(O + act::COMMANDS + 4 * s + 2), s == w.slot ? 1u : 0xEEu) << s;
        }
        // Slot 11 completes without the turning call; slot 9 and a press each make it once.
        const bool turned = w.slot == 9 || w.pressed != N;
        EXPECT_EQ(r.order(), turned ? std::vector<uint32_t>{game::F_0606EEFE} : std::vector<uint32_t>{});
    }
}

}  // namespace
