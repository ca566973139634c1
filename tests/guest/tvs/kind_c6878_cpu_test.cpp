// Fighter kind 060C6878 played by the computer, at TVS.BIN's addresses: the controller task's states and
// the input routine's outcomes (searches, shared input routines, chance test and turn check stubbed).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs two guest routines over hand-built records and compares calls, pad words, flags and states
// with tables of cases. The controller tests enter CONTROLLER with its helpers stubbed, so they
// prove which helpers run, in what order and with which record in R4. The later test enters
// CHOOSER itself and scripts its random draws, so each outcome depends on position, gauge, state
// and draws alone. The two halves meet in the controller record C: its state and actor fields
// drive both routines, and the resulting input lands in the pad words and command slots of the
// fighter O. T stands for whatever a search finds, and for the opponent.
constexpr uint32_t C = GT_SCRATCH, O = GT_SCRATCH + 0x200, T = GT_SCRATCH + 0x600;
// CHOOSER is a stub in the controller tests and the routine under test in InputRoutine, so a
// failure in one group does not implicate the other.
constexpr uint32_t CONTROLLER = 0x060C6194, CHOOSER = 0x060C64AC;
// NP, NO and RO are the searches, whose R0 is the record found or 0. The state decides which
// shared input routine follows: IN2 for 16 and 19, IN3 for 17, IN1 for 18. RESTART and CLEAR run,
// in that order, when the fighter is posed.
constexpr uint32_t NP = 0x060700CC, NO = 0x0606FEF8, RO = 0x060701C2, IN1 = 0x0606DBDE, IN2 = 0x0606DD84,
                   IN3 = 0x0606DF38, RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, CHANCE = 0x06070428,
                   TURN = 0x060703CE;
constexpr uint32_t PAUSE = 0x0601DD73, VIEW_LEFT = 0x060E22E8;
// A command slot takes four bytes and its done flag is byte 2 of them, so slot 14 gives COMMANDS +
// 58.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// Keeps call order but drops the absolute-value helper and the random draw, so expected lists name
// just the routines that matter. A stray draw does not show up here; InputRoutine counts its draws
// separately.
std::vector<uint32_t> routines(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_0601BBBC && c.addr != k0::F_06012336) v.push_back(c.addr);
    return v;
}
// The negation is done on unsigned values, so 0x80000000 comes back unchanged instead of
// overflowing a signed integer.
void abs_stub(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

// The default fighter is alive, standing in action 16 and at full vitality, so no end, pause or
// fall-back fires unless a case changes a field. Cases overwrite fields after construction and
// before run().
struct ctl_rig {
    guest_fixture f{&tvs_module};
    explicit ctl_rig(uint16_t state, uint32_t found = T) {
        // All three searches share one answer; passing 0 for found makes the fighter alone.
        for (uint32_t a : {NP, NO, RO}) f.stub_ret(a, found);
        for (uint32_t a : {IN1, IN2, IN3, CHOOSER, RESTART, CLEAR, k0::F_060093FA}) f.stub(a);
        abs_stub(f);
        f.put16(C + ctl::STATE, state);
        f.put32(C + ctl::ACTOR, O);
        f.put16(O + act::RUN, 4);
        f.put16(O + act::STATE, 1);
        f.put8(O + act::ACTION, 16);
        f.put16(O + act::POINTS, 100);
        f.put16(O + act::POINTS_MAX, 100);
        // A nonzero pattern lets a case tell pad words that were cleared (0) from pad words that
        // were left alone (0x1234).
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(O + p, 0x1234);
        f.c.r[4] = C;
    }
    void run() { f.run(CONTROLLER); }
};

// The end and the pause: an ending or freed fighter takes the controller to 48, 49 and its own free by
// a tail jump in one call (the pad words left); the pause byte holds every other state; state 0 goes to
// 18 without posing the fighter; states 4 and 5 pose it only standing on the ground.
TEST(TvsKindC6878Cpu, EndPauseAndStart) {
    // The fields up to above are inputs and the rest are expectations; pads is the value wanted in
    // all three pad words.
    struct row {
        const char *name;
        uint16_t state, obj_state, run;
        uint8_t pause, action;
        int32_t above;
        std::vector<uint32_t> calls;
        uint16_t state_after, pads;
        uint8_t action_after;
    };
    // The order of the tests shows in the mixed rows: a freed fighter (run 0) ends the controller
    // even under pause, while state 49 under pause makes no call. State 48 also frees the
    // controller but clears the pads first, unlike the ending rows, which keep 0x1234.
    const row rows[] = {
        {"ending in 18", 18, 2, 4, 0, 16, 0, {k0::F_060093FA}, 49, 0x1234, 16},
        {"freed record while paused", 17, 1, 0, 1, 16, 0, {k0::F_060093FA}, 49, 0x1234, 16},
        {"49 paused: nothing", 49, 1, 4, 1, 16, 0, {}, 49, 0x1234, 16},
        {"48", 48, 1, 4, 0, 16, 0, {k0::F_060093FA}, 49, 0, 16},
        {"paused in 18", 18, 1, 4, 1, 16, 0, {}, 18, 0x1234, 16},
        {"unknown state: pads cleared", 7, 1, 4, 0, 16, 0, {}, 7, 0, 16},
        {"0 waits", 0, 0, 4, 0, 16, 0, {}, 0, 0, 16},
        {"0 to 18, no pose", 0, 1, 4, 0, 16, 0, {}, 18, 0, 16},
        {"1 to 20 posed", 1, 1, 4, 0, 16, 0, {RESTART, CLEAR}, 20, 0, 66},
        {"4 to 18 posed", 4, 1, 4, 0, 16, 0, {RESTART, CLEAR}, 18, 0, 66},
        {"5 to 19 with 11", 5, 1, 4, 0, 16, 0, {RESTART, CLEAR}, 19, 0, 11},
        {"4 in the air waits", 4, 1, 4, 0, 16, 1, {}, 4, 0, 16},
        {"4 not standing waits", 4, 1, 4, 0, 22, 0, {}, 4, 0, 22},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ctl_rig g(r.state);
        g.f.put16(O + act::STATE, r.obj_state);
        g.f.put16(O + act::RUN, r.run);
        g.f.put8(PAUSE, r.pause);
        g.f.put8(O + act::ACTION, r.action);
        g.f.put32(O + act::FLOOR, 0x00800000);
        // Heights shrink upwards, so above is subtracted: 1 gives 0x007FFFFF, the smallest step
        // off a floor at 0x00800000, and that already makes state 4 wait.
        g.f.put32(O + act::HEIGHT, 0x00800000u - (uint32_t)r.above);
        // Both speeds start nonzero so that the zeros checked after a pose must have been written
        // by it.
        g.f.put32(O + act::VX, 0x5555);
        g.f.put32(O + act::VHEIGHT, 0x6666);
        g.run();
        EXPECT_EQ(routines(g.f), r.calls);
        EXPECT_EQ(g.f.get16(C + ctl::STATE), r.state_after);
        EXPECT_EQ(g.f.get8(O + act::ACTION), r.action_after);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) EXPECT_EQ(g.f.get16(O + p), r.pads) << p;
        for (const call_rec &c : g.f.calls) {
            if (c.addr == k0::F_060093FA) {
                // The free receives the controller, not the fighter. The caller's return address
                // and an unwound stack at that moment prove a jump rather than a call.
                EXPECT_EQ(c.r[4], C);
                EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
                EXPECT_EQ(c.r[15], GT_STACK_TOP);
            }
            if (c.addr == RESTART || c.addr == CLEAR) {
                EXPECT_EQ(c.r[4], O);
            }
        }
        // A changed action marks the posed rows; a pose must also set motion 2 and stop both
        // speeds.
        if (r.action_after != r.action) {
            EXPECT_EQ(g.f.get8(O + act::MOTION), 2u);
            EXPECT_EQ(g.f.get32(O + act::VX), 0u);
            EXPECT_EQ(g.f.get32(O + act::VHEIGHT), 0u);
        }
    }
}

// The fighting states: searches, the shared input routine of each state and the input routine in order;
// 16 ends in its input routine without the kind's; the fall-backs of 18 (vitality below half, halved
// toward zero, after the input routine) and 19.
TEST(TvsKindC6878Cpu, FightingStates) {
    // found is the answer of every search in the case, and timer is the retarget count before the
    // run, used by state 19.
    struct row {
        const char *name;
        uint16_t state;
        uint32_t found;
        int16_t points, points_max, timer;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    };
    // Rounding decides the vitality rows. Half of 99 is 49, and 49 is not below it, so 18 stays;
    // half of 100 is 50, so 49 falls back to 5. Half of -5 toward zero is -2, and -3 is below
    // that; an arithmetic shift would give -3 and miss the change. The fall-back shows after the
    // full call list, so the frame's input is still chosen first.
    const row rows[] = {
        {"16", 16, T, 0, 0, 0, {NP, IN2}, 16},
        {"16 alone", 16, 0, 0, 0, 0, {NP}, 16},
        {"17", 17, T, 0, 0, 0, {NP, IN3, NO, CHOOSER}, 17},
        {"17 alone", 17, 0, 0, 0, 0, {NP, NO}, 17},
        {"18", 18, T, 100, 100, 0, {NO, IN1, NO, CHOOSER}, 18},
        {"18 alone: 17", 18, 0, 100, 100, 0, {NO, NO}, 17},
        {"18 with 49 of 100: 5", 18, T, 49, 100, 0, {NO, IN1, NO, CHOOSER}, 5},
        {"18 with 49 of 99 stays", 18, T, 49, 99, 0, {NO, IN1, NO, CHOOSER}, 18},
        {"18 with 4 of 9 stays", 18, T, 4, 9, 0, {NO, IN1, NO, CHOOSER}, 18},
        {"18 with -3 of -5: 5", 18, T, -3, -5, 0, {NO, IN1, NO, CHOOSER}, 5},
        {"19 timer runs", 19, T, 0, 0, 5, {IN2, NO, CHOOSER}, 19},
        {"19 re-draws below 0", 19, T, 0, 0, 0, {RO, IN2, NO, CHOOSER}, 19},
        {"19 alone: 17", 19, 0, 0, 0, 0, {RO, NO}, 17},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ctl_rig g(r.state, r.found);
        g.f.put16(O + act::POINTS, (uint16_t)r.points);
        g.f.put16(O + act::POINTS_MAX, (uint16_t)r.points_max);
        g.f.put16(C + ctl::RETARGET, (uint16_t)r.timer);
        // With its timer still running, state 19 makes no RO search, so the target must already be
        // in the record.
        g.f.put32(C + ctl::TARGET, T);
        // The draw has its high bits set so that the timer check can show that just the low byte
        // is kept.
        if (r.state == 19) g.f.random_script({0xFFFFFF81u});
        g.run();
        EXPECT_EQ(routines(g.f), r.calls);
        for (const call_rec &c : g.f.calls) {
            // Searches are asked about the fighter, while the input routines work from the
            // controller; mixing up the two records would fail here.
            if (c.addr == NP || c.addr == NO || c.addr == RO) {
                EXPECT_EQ(c.r[4], O);
            }
            if (c.addr == IN1 || c.addr == IN2 || c.addr == IN3 || c.addr == CHOOSER) {
                EXPECT_EQ(c.r[4], C);
            }
        }
        EXPECT_EQ(g.f.get16(C + ctl::STATE), r.state_after);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) EXPECT_EQ(g.f.get16(O + p), 0u) << p;
        // With nobody found, state 16 makes no input call, so there is no tail jump to check.
        if (r.state == 16 && r.found) {
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
            EXPECT_EQ(g.f.calls.back().r[15], GT_STACK_TOP);
        }
        if (r.state == 19) {
            // A count of 5 becomes 4 with no search. A count of 0 would drop below zero, so it is
            // replaced by the draw's low byte: 0xFFFFFF81 gives 0x81, not a negative count.
            EXPECT_EQ(g.f.get16(C + ctl::RETARGET), r.timer ? (uint32_t)r.timer - 1 : 0x81u);
        }
    }
}

// State 20: nothing at the view's left edge, 0x80 held left of it, slot 2 done only beyond 256.0.
TEST(TvsKindC6878Cpu, WalkIn) {
    // Offsets are 16.16 fixed point, so -0x1000000 is exactly 256.0 left of the edge and one unit
    // more sets the done flag of slot 2.
    struct row {
        int32_t off;  // x - the edge
        uint16_t held;
        uint8_t dash;
    };
    for (const row &r :
         {row{0, 0, 0}, row{-1, 0x80, 0}, row{-0x1000000, 0x80, 0}, row{-0x1000001, 0x80, 1}, row{5, 0, 0}}) {
        SCOPED_TRACE(r.off);
        ctl_rig g(20);
        g.f.put32(VIEW_LEFT, 0x02000000);
        g.f.put32(O + act::X, 0x02000000u + (uint32_t)r.off);
        g.run();
        EXPECT_EQ(g.f.get16(O + act::HELD), r.held);
        EXPECT_EQ(g.f.get8(O + done_of(2)), r.dash);
        // State 20 holds at every offset tried, even at and past the edge; the walk only stops
        // holding the pad.
        EXPECT_EQ(g.f.get16(C + ctl::STATE), 20u);
    }
}

// ---- The input routine.

constexpr uint32_t G = 0x04000000u;  // both grounds
constexpr uint16_t K = 0x0F0F;       // the pad words before the run: not written

// Distances are 16.16 fixed point: 0x300000 is 48.0. A negative dx puts the opponent on the left
// and makes the test set facing 1.
struct place {
    int32_t dx;              // E.x - O.x
    int32_t dz;              // E.z - O.z
    int32_t oy = 0, ey = 0;  // heights above the ground
};
// The draws must be used up exactly, in order. K in held, pressed or changed means that word stays
// unwritten, and turned tells whether the turn check is called.
struct pick {
    const char *name;
    place at;
    uint16_t state;
    int16_t gauge, gauge_max;
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    std::vector<uint32_t> flags;  // done flags set
    bool turned;
};

// The outcomes by state, gauge, distances and draws: the state-19 outcomes (the beam, 219 with two
// draws, 217) never fire in 17 or 18; the jump window 160.0 to 192.0; the depth gate; the height checks.
TEST(TvsKindC6878Cpu, InputRoutine) {
    // Most rows sit on either side of a limit. Gauge 11 of 20 is above half and allows the beam,
    // 10 does not; 219 needs a gauge above 16. In the 219 rows the first draw, 1, picks the odd
    // branch, the second, 4 or 0, lets 219 through, and the third sets the changed bit: odd gives
    // 1, even gives 4. A fighter off the ground takes the height checks without any draw, and an
    // opponent at 128.0 or more gets 218 instead of 217.
    const pick rows[] = {
        {"beam: dx past 128.0 in 19", {0x800001, 0}, 19, 11, 20, {4}, K, K, 5, {done_of(14)}, false},
        {"beam facing 1: slot 15", {-0x900000, 0}, 19, 11, 20, {0}, K, K, 5, {done_of(15)}, false},
        {"beam: dx 128.0 is not enough", {0x800000, 0}, 19, 11, 20, {1}, 0x80, 4, K, {}, true},
        {"beam: gauge at half", {0x900000, 0}, 19, 10, 20, {1}, 0x80, 4, K, {}, true},
        {"beam: never in 18", {0x900000, 0}, 18, 11, 20, {1}, 0x80, 4, K, {}, true},
        {"dz 16.0 acts", {0x300000, 0x100000}, 18, 0, 0, {0}, 0x20, 1, K, {}, true},
        {"dz 16.0 + 1: nothing", {0x300000, 0x100001}, 18, 0, 0, {}, K, K, K, {}, false},
        {"jump window", {0xB00000, 0}, 18, 0, 0, {0x10}, 0x90, K, K, {}, false},
        {"jump window to the left", {-0xB00000, 0}, 18, 0, 0, {0}, 0x50, K, K, {}, false},
        {"160.0 is below the window: even, beyond 160.0", {0xA00000, 0}, 18, 0, 0, {2}, K, K, K, {}, false},
        {"even below 64.0", {0x3FFFFF, 0}, 18, 0, 0, {2}, 0x20, 1, K, {}, true},
        {"even 64.0", {0x400000, 0}, 18, 0, 0, {2}, 0, 4, K, {}, true},
        {"even 80.0: TOWARD2", {0x500000, 0}, 18, 0, 0, {2}, 0xA0, 1, K, {}, true},
        {"even 96.0", {0x600000, 0}, 18, 0, 0, {2}, 0x20, 4, K, {}, true},
        {"even 128.0 to the left: TOWARD2", {-0x800000, 0}, 18, 0, 0, {2}, 0x60, 4, K, {}, true},
        {"odd, 219 in 19: two draws, odd",
         {0x300000, 0},
         19,
         17,
         0,
         {1, 4, 1},
         K,
         K,
         1,
         {done_of(12)},
         false},
        {"odd, 219 in 19: even", {0x300000, 0}, 19, 17, 0, {1, 4, 2}, K, K, 4, {done_of(12)}, false},
        {"odd, 219 facing 1: slot 13", {-0x300000, 0}, 19, 17, 0, {1, 0, 2}, K, K, 4, {done_of(13)}, false},
        {"odd, gauge 16: no 219, 217 in 19", {0x300000, 0}, 19, 16, 0, {1, 8}, K, K, 4, {done_of(8)}, true},
        {"odd, 17: no 219, no 217", {0x300000, 0}, 17, 40, 0, {1, 0}, 0, 1, K, {}, true},
        {"odd, 18 near: Press(0, 1)", {0x3FFFFF, 0}, 18, 0, 0, {1, 0}, 0, 1, K, {}, true},
        {"odd, 80.0: TOWARD", {0x500000, 0}, 18, 17, 0, {1}, 0x80, 1, K, {}, true},
        {"odd 144.0: TOWARD, 4", {0x900000, 0}, 18, 17, 0, {1}, 0x80, 4, K, {}, true},
        {"odd, gauge, beyond 512.0: the height checks", {0x2000000, 0}, 19, 17, 40, {1}, K, K, K, {}, false},
        {"E in the air, near and low: 217",
         {0x300000, 0, 0, 0x7FFFFF},
         18,
         0,
         0,
         {},
         K,
         K,
         4,
         {done_of(8)},
         true},
        {"E high above: 218", {0x300000, 0, 0, 0x800000}, 18, 0, 0, {}, K, K, K, {done_of(10)}, true},
        {"E high above, facing 1: slot 11",
         {-0x300000, 0, 0, 0x800000},
         18,
         0,
         0,
         {},
         K,
         K,
         K,
         {done_of(11)},
         true},
        {"E in the air, middle", {0x500000, 0, 0, 0x100000}, 18, 0, 0, {}, 0x20, 4, K, {}, true},
        {"O above E, near", {0x300000, 0, 0x100000, 0}, 18, 0, 0, {}, 0, 1, K, {}, true},
        {"O above E, middle", {0x500000, 0, 0x100000, 0}, 18, 0, 0, {}, 0x20, 4, K, {}, true},
        {"O above E, far: nothing", {0x800000, 0, 0x100000, 0}, 18, 0, 0, {}, K, K, K, {}, false},
        {"both in the air, O below", {0x500000, 0, 0x100000, 0x600000}, 18, 0, 0, {}, 0, 4, K, {}, true},
        {"both in the air, O below, near",
         {0x100000, 0, 0x100000, 0x500000},
         18,
         0,
         0,
         {},
         0,
         1,
         K,
         {},
         true},
    };
    for (const pick &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        abs_stub(f);
        // The low byte is what counts as a pass, so 0x101 lets the routine go on.
        f.stub_ret(CHANCE, 0x101);
        // The three stack longs at the turn check: the controller, then TOWARD and TOWARD2.
        std::vector<uint32_t> locals;
        f.stub(TURN, [&](sh2_ctx &c) {
            // The locals must be copied inside the stub, because the stack frame they live in is
            // gone once the routine returns.
            locals = {f.get32(c.r[15]), f.get32(c.r[15] + 4), f.get32(c.r[15] + 8)};
        });
        std::vector<uint32_t> script = r.draws;
        size_t at = 0;
        // A draw too many fails here, and one too few fails at the count after the run, so a
        // changed order of branches cannot pass unnoticed.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            ASSERT_LT(at, script.size()) << "a draw beyond the case";
            c.r[0] = script[at++];
        });
        f.put16(C + ctl::STATE, r.state);
        f.put32(C + ctl::ACTOR, O);
        f.put32(C + ctl::OPPONENT, T);
        f.put32(O + act::FLOOR, G);
        f.put32(T + act::FLOOR, G);
        // A positive height is subtracted from the ground value, as a smaller number is higher up.
        f.put32(O + act::HEIGHT, G - (uint32_t)r.at.oy);
        f.put32(T + act::HEIGHT, G - (uint32_t)r.at.ey);
        f.put32(O + act::X, 0x02000000);
        f.put32(T + act::X, 0x02000000 + (uint32_t)r.at.dx);
        f.put32(O + act::DEPTH, 0x00600000);
        f.put32(T + act::DEPTH, 0x00600000 + (uint32_t)r.at.dz);
        // Facing follows the side the opponent is on, which selects the odd slot of a pair: 15 for
        // 14, 13 for 12, 11 for 10.
        f.put8(O + act::FACING, r.at.dx < 0 ? 1 : 0);
        f.put16(O + act::GAUGE, (uint16_t)r.gauge);
        f.put16(O + act::GAUGE_MAX, (uint16_t)r.gauge_max);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(O + p, K);
        f.c.r[4] = C;
        f.run(CHOOSER);
        EXPECT_EQ(at, script.size()) << "draws";
        EXPECT_EQ(gt_hex(f.get16(O + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(O + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(f.get16(O + act::CHANGED)), gt_hex(r.changed));
        // Slots outside the expected list are checked for 0 too, so an extra command fails the
        // case as much as a missing one.
        for (uint32_t s : {8u, 10u, 11u, 12u, 13u, 14u, 15u}) {
            bool want = false;
            for (uint32_t d : r.flags) want |= d == done_of(s);
            EXPECT_EQ(f.get8(O + done_of(s)), want ? 1u : 0u) << "slot " << s;
        }
        bool turned = false;
        for (const call_rec &c : f.calls)
            if (c.addr == TURN) {
                turned = true;
                EXPECT_EQ(c.r[4], O);
                EXPECT_EQ(c.r[5], T);
            }
        EXPECT_EQ(turned, r.turned);
        if (turned) {
            const bool left = r.at.dx < 0;
            // TOWARD is the direction bit of the opponent's side, 0x40 left or 0x80 right, and
            // TOWARD2 adds 0x20 to it. These are the values seen in held, such as 0xA0 at 80.0 to
            // the right.
            EXPECT_EQ(locals, (std::vector<uint32_t>{C, left ? 0x40u : 0x80u, left ? 0x60u : 0xA0u}));
        }
    }
    // A failed chance test (low byte 0) does nothing.
    guest_fixture f(&tvs_module);
    // The value is nonzero as a whole, so a test of the full register instead of the low byte
    // would wrongly go on.
    f.stub_ret(CHANCE, 0x100);
    f.put32(C + ctl::ACTOR, O);
    f.put32(C + ctl::OPPONENT, T);
    f.c.r[4] = C;
    f.run(CHOOSER);
    EXPECT_EQ(routines(f), std::vector<uint32_t>{CHANCE});
    // The routine is entered with the controller, but the chance test gets the fighter.
    EXPECT_EQ(f.calls[0].r[4], O);
    f.expect_ram_only({});
}

}  // namespace
