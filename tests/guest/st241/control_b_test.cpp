// Control task B: the three start states and their running states (active, reacting, waiting off the
// screen's left edge until hurt), the end and the free; and the close-range choice: the flights' up or
// down, the presses and the command slots with their selectors.
#include <gtest/gtest.h>

#include <vector>

#include "control_rig.h"

namespace {

// Checks the task and its close-range choice first through their normal entries, then from
// addresses in the middle of their code. The task rows let the rig log the choice; the choice rows
// pass 0 and run it, feeding the random draws in the order it takes them. For the inner entries
// the test sets up the registers and stack frame that the skipped code would have left, so those
// rows also depend on the frame layout. Untouched fields are told by their 0xEE fill.
constexpr uint32_t T = CONTROL_TASK, O = CONTROL_ACTOR, P = CONTROL_FOE;
constexpr int32_t F = 0x10000;  // 1.0

TEST(St241ControlB, TaskStates) {
    const uint32_t STAND = game::F_0606C5F0, PICK = game::F_0606ECF2, STEER = game::F_0606C70E,
                   NEAR = game::F_0606EA28, CHOOSE = st241::F_0609B186, FREE = k0::F_060093FA;
    // The edge is at 128.0. State 18 tolerates an actor up to 256.0 left of it, so X = -128.0
    // still passes and one unit of 1/65536 less releases the actor. The comparison therefore has
    // to be signed.
    const int32_t EDGE = 0x00800000;
    // In state 18, points below points_max mean hurt: the task goes to 16, clears bounds_off and
    // sets panel, even with no opponent found. Being too far left wins over being hurt: that row
    // has 4 of 5 points, yet ends in 48 with both bytes kept.
    struct row {
        const char *name;
        uint16_t state, actor_state, retarget;
        uint32_t nearest;
        int32_t x;  // the actor's X
        int16_t points, points_max;
        std::vector<uint32_t> calls;
        uint16_t state_after, actor_state_after;
        uint8_t bounds_off, panel;  // 0xEE: kept
    };
    // clang-format off
    const row rows[] = {
        {"state 0: to 16", 0, 1, 0, P, EDGE, 5, 5, {STAND}, 16, 1, 0xEE, 0xEE},
        {"state 1: to 17", 1, 1, 0, P, EDGE, 5, 5, {STAND}, 17, 1, 0xEE, 0xEE},
        {"state 2: to 18, kept in no bounds", 2, 1, 0, P, EDGE, 5, 5, {STAND}, 18, 1, 1, 0xEE},
        {"state 2, first frame: wait", 2, 0, 0, P, EDGE, 5, 5, {}, 2, 0, 0xEE, 0xEE},
        {"state 16: target, steer, choice", 16, 1, 0, P, EDGE, 5, 5, {PICK, STEER, NEAR, CHOOSE}, 16, 1, 0xEE, 0xEE},
        {"state 16, no opponent", 16, 1, 3, 0, EDGE, 5, 5, {NEAR}, 16, 1, 0xEE, 0xEE},
        {"state 17: the choice alone", 17, 1, 0, P, EDGE, 5, 5, {NEAR, CHOOSE}, 17, 1, 0xEE, 0xEE},
        {"state 17, no opponent", 17, 1, 0, 0, EDGE, 5, 5, {NEAR}, 17, 1, 0xEE, 0xEE},
        {"state 18, unhurt: waits", 18, 1, 0, P, EDGE, 5, 5, {NEAR, CHOOSE}, 18, 1, 0xEE, 0xEE},
        {"state 18, hurt: joins", 18, 1, 0, 0, EDGE, 4, 5, {NEAR}, 16, 1, 0, 1},
        {"state 18, 256 left of the edge: stays", 18, 1, 0, P, EDGE - 0x1000000, 4, 5, {NEAR, CHOOSE}, 16, 1, 0, 1},
        {"state 18, past 256 left: released after the choice", 18, 1, 0, P, EDGE - 0x1000001, 4, 5, {NEAR, CHOOSE}, 48, 2, 0xEE, 0xEE},
        {"released actor: freed at once", 17, 2, 0, P, EDGE, 5, 5, {FREE}, 49, 2, 0xEE, 0xEE},
        {"state 48: 49 and freed", 48, 1, 0, P, EDGE, 5, 5, {FREE}, 49, 1, 0xEE, 0xEE},
        {"state 49: freed", 49, 1, 0, P, EDGE, 5, 5, {FREE}, 49, 1, 0xEE, 0xEE},
        {"state 19: nothing", 19, 1, 0, P, EDGE, 5, 5, {}, 19, 1, 0xEE, 0xEE},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        st241_control_rig r(CHOOSE);
        r.nearest = w.nearest;
        // The result matches a mask of 0x4FF: 0x0723 & 0x4FF = 0x0423. Just the state 16 row whose
        // countdown is 0 needs this draw.
        r.draws = {0x0723};  // reloads 0x0423
        r.f.put32(game::CAMERA + cam::EDGE_L, (uint32_t)EDGE);
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put16(T + ctl::RETARGET, w.retarget);
        r.f.put16(O + act::STATE, w.actor_state);
        r.f.put32(O + act::X, (uint32_t)w.x);
        r.f.put16(O + act::POINTS, (uint16_t)w.points);
        r.f.put16(O + act::POINTS_MAX, (uint16_t)w.points_max);
        // A value no search returns here, so a stored 0 for "no opponent" can be told from a field
        // left alone.
        r.f.put32(T + ctl::OPPONENT, 0x11111111u);
        r.f.run(st241::F_0609AFA8);
        if (!calls_to(r.f, NEAR).empty()) {
            EXPECT_EQ(gt_hex(r.f.get32(T + ctl::OPPONENT)), gt_hex(w.nearest));
        }
        EXPECT_EQ(r.order(), w.calls);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ(r.f.get16(O + act::STATE), w.actor_state_after);
        EXPECT_EQ(r.f.get8(O + act::BOUNDS_OFF), w.bounds_off);
        EXPECT_EQ(r.f.get8(O + act::PANEL), w.panel);
        for (const call_rec &c : r.f.calls) {
            const bool on_task = c.addr == CHOOSE || c.addr == FREE || c.addr == STEER;
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_task ? T : O));
            }
        }
        if (w.calls == std::vector<uint32_t>{STAND}) {
            EXPECT_EQ(r.f.get8(O + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(O + act::MOTION), 2u);
            EXPECT_EQ(r.f.get32(O + act::VX) | r.f.get32(O + act::VHEIGHT), 0u);
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0u);
        }
        // The row without an opponent is left out because its countdown starts at 3 and is not
        // reloaded.
        if (w.state == 16 && w.nearest) {
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0x0423u);
        }
    }
}

TEST(St241ControlB, CloseRangeChoice) {
    const uint16_t N = 0xEEEE;
    // held and pressed describe a plain press, changed and slot a completed command; no row
    // expects both a press and a slot. Distances are foe minus actor, and a smaller height is
    // higher up, so p_height = -8.0 puts the foe above an actor at 0.
    struct row {
        const char *name;
        uint8_t action, facing;
        int32_t dx, o_height, o_floor, p_height;  // the opponent stands on floor 0
        std::vector<uint32_t> random;
        uint16_t held, pressed, changed;  // N: not written
        int slot;                         // the completed slot, -1 none
    };
    // clang-format off
    const row rows[] = {
        {"flight 223, foe above: up", 223, 0, 10 * F, 0, 0, -8 * F, {}, 0x10, N, N, -1},
        {"flight 224, level: down", 224, 0, 10 * F, 0, 0, 0, {}, 0x20, N, N, -1},
        {"odd, 31: toward 0x0004", 16, 0, 31 * F, 0, 0, 0, {1}, 0x80, 4, N, -1},
        {"odd, 32: 0x0001", 16, 0, -32 * F, 0, 0, 0, {1}, 0, 1, N, -1},
        {"odd, 48 toward smaller X: 0x0001", 16, 0, -48 * F, 0, 0, 0, {1}, 0x40, 1, N, -1},
        {"odd, 64: toward 0x0004", 16, 0, 64 * F, 0, 0, 0, {1}, 0x80, 4, N, -1},
        {"odd, 96, hit: slot 13 by facing", 16, 1, 96 * F, 0, 0, 0, {1, 0x30}, N, N, 4, 13},
        {"odd, 96, miss: nothing", 16, 0, 96 * F, 0, 0, 0, {1, 1}, N, N, N, -1},
        {"odd, 192: nothing", 16, 0, 192 * F, 0, 0, 0, {1}, N, N, N, -1},
        {"even, 47: down 0x0001", 16, 0, 47 * F, 0, 0, 0, {0}, 0x20, 1, N, -1},
        {"even, 48: 0x0004", 16, 0, 48 * F, 0, 0, 0, {0}, 0, 4, N, -1},
        {"even, 64: down 0x0004", 16, 0, 64 * F, 0, 0, 0, {0}, 0x20, 4, N, -1},
        {"jump range, hit", 16, 0, -140 * F, 0, 0, 0, {0x10}, 0x50, N, N, -1},
        {"jump range, miss, odd, miss", 16, 0, 140 * F, 0, 0, 0, {1, 1, 1}, N, N, N, -1},
        {"foe up, close, odd: slot 10", 16, 0, 40 * F, 0, 0, -8 * F, {1}, N, N, 1, 10},
        {"foe up, close, even, facing 0: slot 8, 0x0002", 16, 0, 40 * F, 0, 0, -8 * F, {0}, N, N, 2, 8},
        {"foe up, close, even, facing 1: slot 8, 0x0004", 16, 1, 40 * F, 0, 0, -8 * F, {0}, N, N, 4, 8},
        {"foe up 97, 64: slot 11", 16, 1, 64 * F, 0, 0, -97 * F, {}, N, N, 4, 11},
        {"foe up 96, 64: nothing", 16, 1, 64 * F, 0, 0, -96 * F, {}, N, N, N, -1},
        {"above, 31: down 0x0004", 16, 0, 31 * F, -20 * F, 0, 0, {}, 0x20, 4, N, -1},
        {"above, 90: 0x0004", 16, 0, 90 * F, -20 * F, 0, 0, {}, 0, 4, N, -1},
        {"above, 96: nothing", 16, 0, 96 * F, -20 * F, 0, 0, {}, N, N, N, -1},
        {"both up, foe above, close: slot 12, 0x0001", 16, 0, 60 * F, -20 * F, 0, -40 * F, {}, N, N, 1, 12},
        {"both up, foe above, 80 high: slot 13, 0x0004", 16, 1, 60 * F, -20 * F, 0, -100 * F, {}, N, N, 4, 13},
        {"both up, foe above, 128: nothing", 16, 1, 128 * F, -20 * F, 0, -40 * F, {}, N, N, N, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        st241_control_rig r(0);
        r.f.stub_ret(game::F_0606EF58, 1);
        // Actions 223 and 224 bypass the range rules and take no draw: they hold up (0x10) when
        // the foe is higher and down (0x20) when it is level.
        r.f.put8(O + act::ACTION, w.action);
        r.f.put8(O + act::FACING, w.facing);
        r.f.put32(O + act::X, 0x01000000);
        r.f.put32(P + act::X, 0x01000000 + (uint32_t)w.dx);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.o_height);
        r.f.put32(O + act::FLOOR, (uint32_t)w.o_floor);
        r.f.put32(P + act::HEIGHT, (uint32_t)w.p_height);
        r.f.put32(O + act::DEPTH, 0);
        r.f.put32(P + act::DEPTH, 0);
        // Draws are used in a fixed order: the jump draw if the distance is in the jump range,
        // then odd or even, then the slot draw. At 140.0 the draws {1, 1, 1} miss the jump, come
        // out odd and miss the slot; at 96.0 there is no jump draw, so {1, 0x30} reaches slot 13
        // with the second.
        r.draws = w.random;
        r.f.run(st241::F_0609B186);
        EXPECT_EQ(r.drawn, w.random.size());
        EXPECT_EQ(r.f.get16(O + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(O + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(O + act::CHANGED), w.changed);
        for (int n = 0; n < 32; ++n) {
            // Slots are 4 bytes apart and byte 2 of a slot marks it complete: slot 13 is at
            // COMMANDS + 54. All 32 are checked so that a write to a wrong slot shows; -1 matches
            // none.
            EXPECT_EQ(r.f.get8(O + act::COMMANDS + 4 * (uint32_t)n + 2), n == w.slot ? 1u : 0xEEu) << n;
        }
        // The turn toward the foe goes with a press alone; flights, jumps and command slots do
        // without it.
        EXPECT_EQ(calls_to(r.f, game::F_0606EEFE).size(), w.pressed != N ? 1u : 0u);
    }
    {
        SCOPED_TRACE("depth past 16 or a failed roll: nothing");
        for (const auto &[roll, dz] : {std::pair{1u, 16 * F + 1}, {0x100u, 0}}) {
            st241_control_rig r(0);
            r.f.stub_ret(game::F_0606EF58, roll);
            // A flight would hold up or down at any distance, so an unwritten HELD shows that the
            // depth and the roll are tested ahead of the flight rule.
            r.f.put8(O + act::ACTION, 223);
            r.f.put32(P + act::DEPTH, (uint32_t)dz);
            r.f.put32(O + act::DEPTH, 0);
            r.f.run(st241::F_0609B186);
            EXPECT_EQ(r.f.get16(O + act::HELD), N);
        }
    }
}

// Entered inside the task (frame R14, R13, R12, PR; R14 = the task, R13 = the actor, R12 = 0) and inside
// the choice (frame R14 to R11, PR; R14 = the actor, R13 = the foe, R12/R11 the X and height distances),
// and the choice's last pops.
TEST(St241ControlB, InnerEntries) {
    const std::vector<uint32_t> TASK{W14, W13, W12, WPR}, CHOICE{W14, W13, W12, W11, WPR};
    // r0 is the state about to be stored at 0609AFD8, and the task then acts on it in the same
    // call: 17 over a stored 0 runs the choice, and 48 over 16 goes on to 49 and the free. At
    // 0609B138 the 48 is only stored, so no free is called yet.
    struct task_row {
        const char *name;
        uint32_t entry, r0;
        uint16_t state;
        std::vector<uint32_t> calls;
        uint16_t state_after, actor_state_after;
    };
    // clang-format off
    const task_row tasks[] = {
        {"0609AFD8: R0 = 48 stored, then 49 and freed", 0x0609AFD8u, 48, 16, {k0::F_060093FA}, 49, 1},
        {"0609AFD8: R0 = 17 stored, the choice", 0x0609AFD8u, 17, 0, {game::F_0606EA28, st241::F_0609B186}, 17, 1},
        {"0609B03E: the start code in state 2", 0x0609B03Eu, 0, 2, {game::F_0606C5F0}, 18, 1},
        {"0609B138: the state = R0, the actor released", 0x0609B138u, 48, 18, {}, 48, 2},
    };
    // clang-format on
    for (const task_row &w : tasks) {
        SCOPED_TRACE(w.name);
        st241_control_rig r(st241::F_0609B186);
        r.f.put16(T + ctl::STATE, w.state);
        // The entries lie past the code that loads these registers, so the test has to supply them
        // before entering.
        r.f.c.r[14] = T, r.f.c.r[13] = O, r.f.c.r[12] = 0, r.f.c.r[0] = w.r0;
        st241_enter_inside(r.f, w.entry, TASK);
        EXPECT_EQ(r.order(), w.calls);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ(r.f.get16(O + act::STATE), w.actor_state_after);
        EXPECT_EQ(r.f.get16(O + act::HELD), 0xEEEEu) << "no frame step";
    }
    struct choice_row {
        // The slot and the changed bit are chosen separately. The slot is 12 plus the facing,
        // while a height distance below 80.0 gives 0x0001 and 80.0 or more gives 0x0004.
        const char *name;
        uint32_t entry, r0;
        int32_t dx, dh;
        uint8_t facing;
        int slot;
        uint16_t changed;
    };
    // clang-format off
    const choice_row choices[] = {
        {"0609B480: close: slot 12 by facing 0, 0x0001", 0x0609B480u, 0, 63 * F, 79 * F, 0, 12, 1},
        {"0609B480: 80 high: slot 13, 0x0004", 0x0609B480u, 0, 63 * F, 80 * F, 1, 13, 4},
        {"0609B480: 128 wide: nothing", 0x0609B480u, 0, 128 * F, 0, 0, -1, 0xEEEE},
        {"0609B48E: R0 = 1: slot 13, 0x0001", 0x0609B48Eu, 1, 0, 0, 0, 13, 1},
        {"0609B48E: R0 = 0: slot 12", 0x0609B48Eu, 0, 0, 0, 1, 12, 1},
    };
    // clang-format on
    for (const choice_row &w : choices) {
        SCOPED_TRACE(w.name);
        st241_control_rig r(0);
        // The two 0609B48E rows set this byte to the opposite of R0, which proves that the slot
        // follows R0 there and the facing is not read again.
        r.f.put8(O + act::FACING, w.facing);
        // The distances come in registers alone; this test writes no positions, so the 63.0, 79.0
        // and 128.0 limits rest on R12 and R11.
        r.f.c.r[14] = O, r.f.c.r[13] = P, r.f.c.r[12] = (uint32_t)w.dx, r.f.c.r[11] = (uint32_t)w.dh;
        r.f.c.r[0] = w.r0;
        st241_enter_inside(r.f, w.entry, CHOICE);
        // R11 held the height distance during the run, so finding W11 in it shows that the saved
        // value was popped.
        EXPECT_EQ(gt_hex(r.f.c.r[11]), gt_hex(W11));
        EXPECT_TRUE(r.order().empty());
        EXPECT_EQ(gt_hex(r.f.get16(O + act::CHANGED)), gt_hex(w.changed));
        for (int s : {12, 13}) {
            EXPECT_EQ(r.f.get8(O + act::COMMANDS + 4 * s + 2), s == w.slot ? 1u : 0xEEu) << s;
        }
    }
    {
        SCOPED_TRACE("0609B4F2: R11 to R14 popped, return to PR");
        st241_control_rig r(0);
        // Pushed in the reverse of the pop order: R11 goes last, so it lies on top and comes off
        // first.
        for (uint32_t v : {W14, W13, W12, W11}) r.f.push_arg(v);
        // PR is set directly and not pushed, since at this address its own pop is already past. A
        // fifth value on the stack would leave R15 short of GT_STACK_TOP.
        r.f.c.pr = WPR;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609B4F2u)), gt_hex(WPR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(W14));
        EXPECT_EQ(gt_hex(r.f.c.r[11]), gt_hex(W11));
    }
}

}  // namespace
