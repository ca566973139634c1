// Kind B's computer control: the task's states and the attack chooser.
#include <gtest/gtest.h>

#include <vector>

#include "kinds_bc_rig.h"

namespace {

// Guest addresses used as handles throughout: A is the computer's own fighter, B its opponent, and
// C the control task's block, of which the tests clear 36 bytes before filling in the fields they
// need.
constexpr uint32_t A = BC_ACTOR, B = BC_OTHER, C = BC_TASK;
// Camera limits that control_run writes into guest memory. Positions in the walk-in and flight
// rows are derived from them: EDGE_L - 0x800000 still counts as inside, and one unit further out
// makes the fighter leave.
constexpr uint32_t EDGE_L = 0x01000000, EDGE_R = 0x03000000;

// Prepares a single run of the task: a fighter present and linked to it, the opponent at the same
// spot, both story actor slots empty, and the called services replaced by stubs. A test changes
// only the fields its row is about and then calls run() once, so each row builds a fresh object.
struct control_run {
    bc_rig g;
    // The stubs read these two when they are called, not when they are installed, so a test may
    // still change them after construction. WalkIn sets nearest to 0 to stand for a missing
    // opponent.
    uint32_t nearest = B, random_opponent = B;
    control_run() {
        g.f.fill(C, C + 36, 0);
        g.f.put16(C + 0, 1);
        g.f.put32(C + ctl::ACTOR, A);
        // SceneHoldsTheTask writes 0 here for a fighter that is gone, which ends the task; the
        // state tests need a nonzero value.
        g.f.put16(A + act::RUN, 4);
        g.f.put16(A + act::STATE, 1);
        g.f.put32(game::CAMERA + cam::EDGE_L, EDGE_L);
        g.f.put32(game::CAMERA + cam::EDGE_R, EDGE_R);
        g.f.put32(A + act::X, 0x02000000);
        g.f.put32(A + act::DEPTH, 0);
        g.f.put32(B + act::X, 0x02000000);
        g.f.put32(B + act::DEPTH, 0);
        g.f.put32(k0::STORY_ACTORS + 4, 0);
        g.f.put32(k0::STORY_ACTORS + 8, 0);
        g.stubs({game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4, game::F_0606CBF8,
                 st071::F_0609CA30, k0::F_060093FA, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                 game::F_0606CD5C});
        // The lambda captures this object's address, so a control_run must stay where it was
        // built. A copied or moved object would leave the stubs reading the old one.
        g.f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        g.f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = random_opponent; });
        g.f.stub_ret(k0::F_060094F4, 2);
        // By default the allocation yields 0, and the task is expected to engage without a marker
        // in that case. WalkIn overrides this with a real block.
        g.f.stub_ret(k0::F_06009478, 0);
    }
    void run() { g.run(0x0609C512, C); }
};

TEST(St071KindBControl, States) {
    const uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, STEER = game::F_0606C70E,
                   STEER17 = game::F_0606C8B4, GUARD = game::F_0606CBF8, PICK = st071::F_0609CA30,
                   NEAR = game::F_0606EA28, RAND = game::F_0606ECF2, FREE = k0::F_060093FA;
    // Each row holds the fields before one run, the services expected to be called, and the fields
    // after it. The states that fight call the steering only when a target is set, but look for
    // the nearest opponent, choose an attack and guard either way.
    struct {
        const char *name;
        uint16_t state, actor_state;
        uint8_t action;
        // State 19 compares the points with half of full, rounded toward zero. For 7 the half is
        // 3, so 3 fights on and 2 flees. For -3 the half is -1 and -2 lies below it; an arithmetic
        // shift would give -2 instead and keep the fighter in place, which the negative row would
        // catch.
        int16_t points, full;
        // The countdown to the next choice of target. A nonzero value drops by one per run, 5 to
        // 4, even without a target. At 0 a random opponent is asked for and the timer is reloaded
        // from a masked draw, which is not decremented in the same run.
        int16_t timer;
        uint32_t target;  // +12 before
        std::vector<uint32_t> calls;
        // Turning to flight changes nothing but the state, 19 to 32: the action stays 16, the
        // timer stays 3 and no service is called. The flight action itself begins on the next run,
        // as Flight shows.
        uint16_t state_after;
        uint8_t action_after;
        int16_t timer_after;
    } rows[] = {
        {"0 waits", 0, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0},
        {"0 stands", 0, 1, 5, 0, 0, 7, 0, {C5, C6}, 16, 16, 0},
        {"1 walks in", 1, 1, 5, 0, 0, 7, 0, {C5, C6}, 18, 64, 0},
        {"16 counts down", 16, 1, 16, 0, 0, 5, B, {STEER, NEAR, PICK, GUARD}, 16, 16, 4},
        {"16 draws a target", 16, 1, 16, 0, 0, 0, 0, {RAND, STEER, NEAR, PICK, GUARD}, 16, 16, 0x423},
        {"17 steers its way", 17, 1, 16, 0, 0, 3, B, {STEER17, NEAR, PICK, GUARD}, 17, 16, 2},
        {"16 without a target", 16, 1, 16, 0, 0, 3, 0, {NEAR, PICK, GUARD}, 16, 16, 2},
        {"19 at half fights", 19, 1, 16, 3, 7, 3, B, {STEER, NEAR, PICK, GUARD}, 19, 16, 2},
        {"19 below half flees", 19, 1, 16, 2, 7, 3, B, {}, 32, 16, 3},
        {"19 negative full", 19, 1, 16, -2, -3, 3, B, {}, 32, 16, 3},
        {"48 ends", 48, 1, 16, 0, 0, 0, 0, {FREE}, 49, 16, 0},
        {"49 frees", 49, 1, 16, 0, 0, 0, 0, {FREE}, 49, 16, 0},
        {"other states wait", 20, 1, 16, 0, 0, 0, 0, {}, 20, 16, 0},
        {"a leaving fighter ends the task", 16, 2, 16, 0, 0, 0, 0, {FREE}, 49, 16, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control_run s;
        s.g.f.random_script({0x7C23});  // & 0x4FF = 0x423
        s.g.f.put16(C + ctl::STATE, r.state);
        s.g.f.put16(A + act::STATE, r.actor_state);
        s.g.f.put8(A + act::ACTION, r.action);
        s.g.f.put16(A + act::POINTS, (uint16_t)r.points);
        s.g.f.put16(A + act::POINTS_MAX, (uint16_t)r.full);
        s.g.f.put16(C + ctl::RETARGET, (uint16_t)r.timer);
        s.g.f.put32(C + ctl::TARGET, r.target);
        // A nonzero marker, because the task has to drop the inputs held since the last run before
        // new ones are chosen. The steering and the chooser are stubs here and press nothing, so
        // the cleared value stays visible.
        s.g.f.put16(A + act::HELD, 0x1234);
        s.run();
        EXPECT_EQ(bc_names(s.g.called()), bc_names(r.calls));
        EXPECT_EQ(s.g.f.get16(C + ctl::STATE), r.state_after);
        EXPECT_EQ(s.g.f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ((int16_t)s.g.f.get16(C + ctl::RETARGET), r.timer_after);
        // The inputs are cleared even in the row that merely waits with the fighter in state 0.
        // For a fighter in state 2 the field is left unchecked.
        if (r.actor_state < 2) {
            EXPECT_EQ(s.g.f.get16(A + act::HELD), 0u);
        }
        for (auto &k : s.g.logged()) {
            // R4 carries the first argument on the SH-2. Steering, guard, chooser and free are
            // handed the task, while the reset, the clear and the two opponent searches are handed
            // the fighter; mixing them up would make a service work on the wrong block.
            const bool on_task =
                k.addr == STEER || k.addr == STEER17 || k.addr == GUARD || k.addr == PICK || k.addr == FREE;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_task ? C : A)) << gt_hex(k.addr);
        }
        // Starting the walk-in sets these bytes. WalkIn checks the other end: engaging clears +285
        // and BOUNDS_OFF and changes MOTION from 1 to 2.
        if (r.state == 1 && r.actor_state == 1) {
            EXPECT_EQ(s.g.f.get8(A + 285), 1u);
            EXPECT_EQ(s.g.f.get8(A + act::BOUNDS_OFF), 1u);
            EXPECT_EQ(s.g.f.get8(A + act::MOTION), 1u);
        }
    }
}

// A scene stops everything but the ending of a task whose fighter is gone.
TEST(St071KindBControl, SceneHoldsTheTask) {
    for (bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "fighter gone" : "fighter present");
        control_run s;
        s.g.f.put8(k0::STORY_EVENT, 1);
        s.g.f.put16(C + ctl::STATE, 16);
        s.g.f.put16(A + act::RUN, gone ? 0 : 4);
        s.g.f.put16(A + act::HELD, 0x1234);
        s.run();
        // The marker survives in both cases, so the task has to test for the scene before it
        // reaches the clearing of inputs that States expects.
        EXPECT_EQ(s.g.f.get16(A + act::HELD), 0x1234u);
        EXPECT_EQ(s.g.f.get16(C + ctl::STATE), gone ? 49u : 16u);
        EXPECT_EQ(s.g.called().size(), gone ? 1u : 0u);
    }
}

// The walk-in: off the left edge it leaves (the two players' scores +8); near an opponent, or once the
// walk-in action has ended, it engages with the marker above the fighter.
TEST(St071KindBControl, WalkIn) {
    constexpr uint32_t P1 = 0x060C2000, M = 0x060C3000;
    // Near means both distances are small. The row at the left edge is exactly 0x800000 away and
    // engages, while 0xA00000 does not; a depth difference of 0x2FFFFF engages and 0x300000 does
    // not. Once the action is no longer 64 the distance stops mattering, but an opponent must
    // still be found.
    struct {
        const char *name;
        uint32_t ax, bx, bz;
        uint8_t action;
        bool opponent, marker;
        uint16_t state_after;
        // Facing 1 looks toward smaller X and 0 toward larger X: B at 0x01F00000 with A at
        // 0x02000000 gives 1. The value 0xEE means the byte was never written.
        uint8_t facing_after;
    } rows[] = {
        {"off the left edge", EDGE_L - 0x800001, 0x02000000, 0, 64, true, true, 48, 0xEE},
        {"at the left edge", EDGE_L - 0x800000, EDGE_L, 0, 64, true, true, 17, 0},
        {"far in the walk-in", 0x02000000, 0x02A00000, 0, 64, true, true, 18, 0xEE},
        {"other depth in the walk-in", 0x02000000, 0x02000000, 0x300000, 64, true, true, 18, 0xEE},
        {"near engages, facing 1", 0x02000000, 0x01F00000, 0x2FFFFF, 64, true, true, 17, 1},
        {"walk-in ended engages", 0x02000000, 0x04000000, 0x400000, 16, true, false, 17, 0},
        {"no opponent", 0x02000000, 0, 0, 16, false, true, 18, 0xEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control_run s;
        s.g.f.put16(C + ctl::STATE, 18);
        s.g.f.put32(A + act::X, r.ax);
        s.g.f.put32(A + act::HEIGHT, 0x00500000);
        s.g.f.put32(B + act::X, r.bx);
        s.g.f.put32(B + act::DEPTH, r.bz);
        s.g.f.put8(A + act::ACTION, r.action);
        s.g.f.put8(A + act::FACING, 0xEE);
        // These two bytes are set as the start of the walk-in leaves them, so that engaging has
        // something to clear.
        s.g.f.put8(A + 285, 1);
        s.g.f.put8(A + act::BOUNDS_OFF, 1);
        // Just one of the two player slots is filled and the other stays 0 from the constructor,
        // so the row that leaves also runs the scoring with an empty slot.
        s.g.f.put32(k0::STORY_ACTORS + 4, P1);
        s.g.f.put16(P1 + act::SCORE, 10);
        s.nearest = r.opponent ? B : 0;
        if (r.marker) {
            s.g.f.stub_ret(k0::F_06009478, M);
            // Nonzero filler shows that the zeros expected below are really written when the
            // marker is set up, rather than assumed from a cleared block.
            s.g.f.fill(M, M + 212, 0xEE);
        }
        s.run();
        EXPECT_EQ(s.g.f.get16(C + ctl::STATE), r.state_after);
        EXPECT_EQ(s.g.f.get8(A + act::FACING), r.facing_after);
        // Leaving is the one outcome that raises the score, from 10 to 18, and that moves the
        // fighter to state 2, the value on which States sees the task end.
        EXPECT_EQ(s.g.f.get16(P1 + act::SCORE), r.state_after == 48 ? 18u : 10u);
        EXPECT_EQ(s.g.f.get16(A + act::STATE), r.state_after == 48 ? 2u : 1u);
        if (r.state_after != 17) continue;
        EXPECT_EQ(s.g.f.get8(A + act::ACTION), 3u);
        EXPECT_EQ(s.g.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(s.g.f.get8(A + 285), 0u);
        EXPECT_EQ(s.g.f.get8(A + act::BOUNDS_OFF), 0u);
        EXPECT_EQ(gt_hex(s.g.f.get32(C + ctl::TARGET)), gt_hex(B));
        EXPECT_EQ(s.g.f.get16(C + ctl::RETARGET), 256u);
        // The allocation is requested in every row that engages, including the one where it yields
        // 0; only the writes into the block depend on its result.
        bool allocated = false;
        for (auto &k : s.g.logged())
            if (k.addr == k0::F_06009478) {
                allocated = true;
                EXPECT_EQ(k.r[4], 0xB0u);
                EXPECT_EQ(k.r[5], 0x210u);
                EXPECT_EQ(k.r[6], 2u);
                EXPECT_EQ(gt_hex(k.r[7]), gt_hex(game::F_060776F8));
            }
        EXPECT_TRUE(allocated);
        if (!r.marker) continue;
        EXPECT_EQ(s.g.f.get8(M + 186), 0u);
        EXPECT_EQ(s.g.f.get8(M + 91), 60u);
        EXPECT_EQ(s.g.f.get16(M + 180), 16u);
        EXPECT_EQ(s.g.f.get16(M + 160), 144u);
        EXPECT_EQ(gt_hex(s.g.f.get32(M + 124)), gt_hex(r.ax));
        // Heights grow downward, so placing the marker above the fighter takes a subtraction:
        // 0x00500000 - 0x00480000 = 0x00080000.
        EXPECT_EQ(gt_hex(s.g.f.get32(M + 128)), gt_hex(0x00500000 - 0x480000));
        for (uint32_t o = 136; o <= 156; o += 4) EXPECT_EQ(s.g.f.get32(M + o), 0u) << o;
        EXPECT_EQ(s.g.f.get16(M + 164), 0x100u);
        EXPECT_EQ(s.g.f.get8(M + 187), 0u);
        EXPECT_EQ(s.g.f.get16(M + 174), 4u);
    }
}

// The flight: started from standing, it leaves past either edge; near the opponent it faces away.
TEST(St071KindBControl, Flight) {
    // Action 16 starts the flight, 65 is the flight under way, and 40 shows that another action is
    // left alone. A difference of 0x100000 in X is near and 0x800000 is already far, although the
    // walk-in still engages at 0x800000, so the two limits must stay separate.
    struct {
        const char *name;
        uint8_t action;
        uint32_t ax, bx, bz;
        uint16_t state_after;
        // The facing is the reverse of the walk-in's: an opponent at a smaller X gives 0 and one
        // at a larger X gives 1. Far off or at another depth, the marker 0xEE must remain.
        uint8_t action_after, facing_after;
    } rows[] = {
        {"starts from standing", 16, 0x02000000, 0x02000000, 0, 32, 65, 1},
        {"away from a smaller X", 65, 0x02000000, 0x01F00000, 0, 32, 65, 0},
        {"away from a larger X", 65, 0x02000000, 0x02100000, 0, 32, 65, 1},
        {"far keeps the facing", 65, 0x02000000, 0x02800000, 0, 32, 65, 0xEE},
        {"other depth", 65, 0x02000000, 0x02000000, 0x300000, 32, 65, 0xEE},
        {"not in the flight", 40, 0x02000000, 0x02000000, 0, 32, 40, 0xEE},
        {"past the right edge", 65, EDGE_R + 0x800001, 0, 0, 48, 65, 0xEE},
        {"past the left edge", 65, EDGE_L - 0x800001, 0, 0, 48, 65, 0xEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control_run s;
        s.g.f.put16(C + ctl::STATE, 32);
        s.g.f.put8(A + act::ACTION, r.action);
        s.g.f.put8(A + act::FACING, 0xEE);
        s.g.f.put32(A + act::X, r.ax);
        s.g.f.put32(B + act::X, r.bx);
        s.g.f.put32(B + act::DEPTH, r.bz);
        s.run();
        EXPECT_EQ(s.g.f.get16(C + ctl::STATE), r.state_after);
        EXPECT_EQ(s.g.f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ(s.g.f.get8(A + act::FACING), r.facing_after);
        if (r.action == 16) {
            EXPECT_EQ(gt_hex(s.g.f.get32(A + act::VX)), gt_hex(0x30000));
            EXPECT_EQ(s.g.f.get8(A + act::BOUNDS_OFF), 1u);
        }
    }
}

// The attack chooser's presses by distance, heights, difficulty and draws.
TEST(St071KindBControl, AttackChooser) {
    // A height equal to the floor means standing, and a smaller one means in the air: FL -
    // 0x500000 is 0x500000 above the floor.
    constexpr uint32_t FL = 0x00800000;  // both floors
    // The chooser is a stub in control_run, so it is run here by itself. With both fighters
    // standing, the parity of the first draw picks a set of presses and the distance picks within
    // it. For an odd draw that is 1 at 0x1FFFFF, 4 at 0x200000, 0x80 held with 1 at 0x300000, 0x80
    // held with 4 at 0x400000, and nothing at 0x500000.
    struct {
        const char *name;
        // Only the low byte of the roll decides: 0x100 has a low byte of 0 and leaves the inputs
        // untouched, while 1 lets the chooser go on.
        uint32_t roll;            // the success roll's R0
        // B is at the larger X in each row, so the 0x80 bit in held is the direction toward it.
        uint32_t dx, ah, bh, dz;  // B at A.X + dx (A.X = 0x02000000), heights, B's depth
        uint8_t difficulty;
        // After an even draw at 0x200000, difficulty 0 does nothing and 2 attacks at once.
        // Difficulty 1 draws again: 0x10 gives the same attack as 2, whereas 1 declines it and the
        // third draw, 0, ends in 0x20 held and 4 pressed.
        std::vector<uint32_t> random;
        int32_t held, pressed;  // -1 = untouched
        bool faces;             // the facing check ran
    } rows[] = {
        {"no roll", 0x100, 0x100000, FL, FL, 0, 2, {}, -1, -1, false},
        {"other depth", 1, 0x100000, FL, FL, 0x100001, 2, {}, -1, -1, false},
        {"jump toward", 1, 0x900000, FL, FL, 0, 2, {0x10}, 0x90, -1, false},
        {"jump band edge", 1, 0x9FFFFF, FL, FL, 0, 2, {0x20}, 0x90, -1, false},
        {"odd close", 1, 0x1FFFFF, FL, FL, 0, 0, {1}, 0, 1, true},
        {"odd 0x200000", 1, 0x200000, FL, FL, 0, 0, {1}, 0, 4, true},
        {"odd toward 1", 1, 0x300000, FL, FL, 0, 0, {1}, 0x80, 1, true},
        {"odd toward 4", 1, 0x400000, FL, FL, 0, 0, {1}, 0x80, 4, true},
        {"odd far", 1, 0x500000, FL, FL, 0, 0, {1}, -1, -1, false},
        {"even close", 1, 0x100000, FL, FL, 0, 0, {2}, 0x20, 1, true},
        {"even difficulty 0", 1, 0x200000, FL, FL, 0, 0, {2}, -1, -1, false},
        {"even difficulty 2", 1, 0x200000, FL, FL, 0, 2, {2}, 0xA0, 1, true},
        {"even difficulty 1 drawn", 1, 0x200000, FL, FL, 0, 1, {2, 0x10}, 0xA0, 1, true},
        {"even difficulty 1 falls to the next band", 1, 0x200000, FL, FL, 0, 1, {2, 1, 0}, 0x20, 4, true},
        {"even 0x400000 difficulty 2", 1, 0x400000, FL, FL, 0, 2, {2}, 0xA0, 4, true},
        {"B above, close", 1, 0x100000, FL, FL - 0x500000, 0, 2, {}, 0xA0, 1, true},
        {"B above, higher", 1, 0x100000, FL, FL - 0x700000, 0, 2, {}, 0, 4, true},
        {"B above, mid", 1, 0x300000, FL, FL - 0x700000, 0, 2, {}, 0, 4, true},
        {"B far above", 1, 0x500000, FL, FL - 0x700000 - 0x100000, 0, 2, {}, 0x20, 4, true},
        {"A above B", 1, 0x200000, FL - 0x400000, FL, 0, 2, {}, 0x20, 1, true},
        {"A above B, further", 1, 0x500000, FL - 0x400000, FL, 0, 2, {}, 0x20, 4, true},
        {"both in the air, B higher", 1, 0x200000, FL - 0x100000, FL - 0x300000, 0, 2, {}, 0, 1, true},
        {"both in the air, B higher, further",
         1,
         0x500000,
         FL - 0x100000,
         FL - 0x300000,
         0,
         2,
         {},
         0,
         4,
         true},
        {"both in the air, level", 1, 0x200000, FL - 0x100000, FL - 0x100000, 0, 2, {}, -1, -1, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        bc_rig g;
        g.f.fill(BC_TASK, BC_TASK + 36, 0);
        g.f.put32(BC_TASK + ctl::ACTOR, A);
        g.f.put32(BC_TASK + ctl::OPPONENT, B);
        g.f.stub_ret(game::F_0606EF58, r.roll);
        g.f.stub(game::F_0606EEFE);
        g.f.put8(k0::DIFFICULTY, r.difficulty);
        // The script is given as a braced list, so each length is written out. A row with four
        // draws would fall to the default and run unscripted unless a case is added.
        switch (r.random.size()) {
        case 1: g.f.random_script({r.random[0]}); break;
        case 2: g.f.random_script({r.random[0], r.random[1]}); break;
        case 3: g.f.random_script({r.random[0], r.random[1], r.random[2]}); break;
        default: break;
        }
        g.f.put32(A + act::X, 0x02000000);
        g.f.put32(B + act::X, 0x02000000 + r.dx);
        g.f.put32(A + act::FLOOR, FL);
        g.f.put32(B + act::FLOOR, FL);
        g.f.put32(A + act::HEIGHT, r.ah);
        g.f.put32(B + act::HEIGHT, r.bh);
        g.f.put32(A + act::DEPTH, 0);
        g.f.put32(B + act::DEPTH, r.dz);
        // The marker lets a row tell an untouched field from one written as 0, as in the close odd
        // row, where held must become 0.
        g.f.put16(A + act::HELD, 0xEEEE);
        g.f.put16(A + act::PRESSED, 0xEEEE);
        g.run(0x0609CA30, BC_TASK);
        EXPECT_EQ(g.f.get16(A + act::HELD), r.held < 0 ? 0xEEEEu : (uint32_t)r.held);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), r.pressed < 0 ? 0xEEEEu : (uint32_t)r.pressed);
        const auto v = g.called();
        // The facing check counts only as the last call, so a chooser that called anything after
        // it would fail the rows that expect it.
        const bool faced = !v.empty() && v.back() == game::F_0606EEFE;
        EXPECT_EQ(faced, r.faces);
        if (faced) {
            EXPECT_EQ(gt_hex(g.logged().back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(g.logged().back().r[5]), gt_hex(B));
        }
    }
}

}  // namespace
