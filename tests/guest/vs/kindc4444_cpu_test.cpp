// VS.BIN's character kind 060C4444 played by the computer: the controller task's states and the move
// chooser's tables (searches, input routines, chance test and turn stubbed).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Three records laid out in scratch memory: C is the controller task, O the object it plays and T
// the other object it finds and fights. The gaps of 0x200 and 0x400 bytes keep a write to one
// record out of the next.
constexpr uint32_t C = GT_SCRATCH, O = GT_SCRATCH + 0x200, T = GT_SCRATCH + 0x600;
// Offset of a slot's done flag inside an object, to be added to O. Entries are 4 bytes wide and
// the flag is byte 2, so slot 14 gives COMMANDS + 58.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// Reduces the call log to its addresses in call order, so that one vector comparison checks which
// stubs ran, how often and in what sequence.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

void abs_stub(guest_fixture &f) {
    // Argument in r4, result in r0. Subtracting from 0u keeps the negation unsigned, so 0x80000000
    // comes back unchanged instead of overflowing a signed value.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

// Sets up one controller step on a live, unpaused object. A test overrides fields after
// construction and then calls run() once, because the constructor has already put C in r4.
struct ctl_rig {
    guest_fixture f{&vs_module};
    explicit ctl_rig(uint16_t state, uint32_t found = T) {
        // All three searches give the same answer. Passing 0 for found plays the case where nobody
        // is there.
        for (uint32_t a : {vs::F_0606FCF4, vs::F_0606FB20, vs::F_0606FDEA}) f.stub_ret(a, found);
        for (uint32_t a : {vs::F_0606D806, vs::F_0606D9AC, vs::F_0606DB60, vs::F_060C60D4, vs::F_0606D6E8,
                           vs::F_0606D70A, k0::F_060093FA})
            f.stub(a);
        abs_stub(f);
        f.put16(C + ctl::STATE, state);
        f.put32(C + ctl::ACTOR, O);
        // RUN 4 with STATE 1 is the combination that neither ends the controller nor makes it
        // wait. The end rows change one of the two: RUN 0, or STATE 2 or 3.
        f.put16(O + act::RUN, 4);
        f.put16(O + act::STATE, 1);
        f.put8(O + act::ACTION, 16);
        // Full points keep state 18 from dropping to state 5, so only rows that set their own
        // points see that fall-back.
        f.put16(O + act::POINTS, 100);
        f.put16(O + act::POINTS_MAX, 100);
        // A non-zero pattern makes clearing visible: 0 afterwards means the step wiped the pads,
        // 0x1234 means it left before reaching them.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(O + p, 0x1234);
        f.c.r[4] = C;
    }
    void run() { f.run(vs::F_060C5DBC); }
};

// The end: a removed or freed object ends the controller within the call (48, 49, the free by a tail
// jump), the pad words as they were; the pause byte holds everything else.
TEST(VsKindC4444Cpu, EndAndPause) {
    struct row {
        const char *name;
        uint16_t state, obj_state, run;
        uint8_t pause;
        bool freed;
        // Expected value of all three pad words. It also shows how far the step got: an ended
        // object or a pause leaves 0x1234, while state 48 frees the controller only after the pads
        // are cleared.
        uint16_t pads;
    };
    // The order of the checks matters here. An object in state 3 frees the controller even with
    // the pause byte set, so the removal check comes before the pause check. State 49 under pause
    // makes no second call to the free routine.
    const row rows[] = {
        {"removed in 18", 18, 2, 4, 0, true, 0x1234},
        {"removed while paused", 18, 3, 4, 1, true, 0x1234},
        {"freed run", 0, 1, 0, 0, true, 0x1234},
        {"48", 48, 1, 4, 0, true, 0},
        {"49 paused: nothing", 49, 1, 4, 1, false, 0x1234},
        {"paused: nothing", 18, 1, 4, 1, false, 0x1234},
        {"running: pads cleared", 7, 1, 4, 0, false, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ctl_rig g(r.state);
        g.f.put16(O + act::STATE, r.obj_state);
        g.f.put16(O + act::RUN, r.run);
        g.f.put8(k0::STORY_EVENT, r.pause);
        g.run();
        // Freeing leaves 49 in the state word whatever the state was before; otherwise the word
        // must be unchanged, as no row here advances it.
        EXPECT_EQ(g.f.get16(C + ctl::STATE), r.freed ? 49u : r.state);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) EXPECT_EQ(g.f.get16(O + p), r.pads) << p;
        if (r.freed) {
            // An assertion rather than an expectation, since the lines below read calls[0] and
            // need it to exist.
            ASSERT_EQ(addrs(g.f), std::vector<uint32_t>{k0::F_060093FA});
            EXPECT_EQ(g.f.calls[0].r[4], C);
            // The return address and stack pointer at entry are those the test itself started
            // with. That holds only if the controller has unwound its own frame and jumped, so the
            // free routine returns straight to the caller.
            EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(g.f.calls[0].r[15], GT_STACK_TOP);
        } else {
            EXPECT_TRUE(g.f.calls.empty());
        }
    }
}

// States 0 to 5: the wait and the entrance actions.
TEST(VsKindC4444Cpu, EntranceStates) {
    struct row {
        const char *name;
        uint16_t state;
        uint16_t obj_state;
        uint8_t action;
        // Counted in 1/65536 units, so 1 is the smallest possible distance off the ground. That is
        // already enough to hold state 4 back.
        int32_t above;  // y above the ground
        uint16_t state_after;
        uint8_t action_after;
    };
    // The entrance action starts only when the object is in action 16 and at or below the ground.
    // Rows that miss either condition keep both state and action and try again on a later step.
    // State 0 advances to 18 without starting an action, so it makes no calls.
    const row rows[] = {
        {"0 waits", 0, 0, 16, 0, 0, 16},          {"0 to 18", 0, 1, 16, 0, 18, 16},
        {"1 to 20", 1, 1, 16, 0, 20, 66},         {"2 to 16", 2, 1, 16, 0, 16, 66},
        {"3 to 17", 3, 1, 16, 0, 17, 66},         {"4 to 18", 4, 1, 16, 0, 18, 66},
        {"5 to 19 with 11", 5, 1, 16, 0, 19, 11}, {"below the ground counts", 5, 1, 16, -1, 19, 11},
        {"4 in the air", 4, 1, 16, 1, 4, 16},     {"4 not standing", 4, 1, 22, 0, 4, 22},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ctl_rig g(r.state);
        g.f.put16(O + act::STATE, r.obj_state);
        g.f.put8(O + act::ACTION, r.action);
        g.f.put32(O + act::FLOOR, 0x00800000);
        // Height values shrink going up, hence the subtraction. With above = 1 the object is at
        // 0x007FFFFF against a floor of 0x00800000; with above = -1 it is at 0x00800001, under the
        // floor.
        g.f.put32(O + act::HEIGHT, 0x00800000u - (uint32_t)r.above);
        // Junk speeds, so that the zeroes expected after a started action prove that the step
        // cleared them.
        g.f.put32(O + act::VX, 0x5555);
        g.f.put32(O + act::VHEIGHT, 0x6666);
        g.f.put16(C + ctl::RETARGET, 77);
        g.run();
        EXPECT_EQ(g.f.get16(C + ctl::STATE), r.state_after);
        EXPECT_EQ(g.f.get8(O + act::ACTION), r.action_after);
        // The timer is cleared once the object's state is non-zero, even in the rows where the
        // controller's state does not move on. Only the waiting row keeps its 77.
        EXPECT_EQ(g.f.get16(C + ctl::RETARGET), r.obj_state ? 0u : 77u);
        // Derived from the table: a change of action, 16 to 66 or 16 to 11, is what marks a start.
        // Only then are the two routines expected, in this order and both with the object in r4.
        const bool started = r.action_after != r.action;
        const std::vector<uint32_t> want =
            started ? std::vector<uint32_t>{vs::F_0606D6E8, vs::F_0606D70A} : std::vector<uint32_t>{};
        EXPECT_EQ(addrs(g.f), want);
        if (started) {
            EXPECT_EQ(g.f.get8(O + act::MOTION), 2u);
            EXPECT_EQ(g.f.get32(O + act::VX), 0u);
            EXPECT_EQ(g.f.get32(O + act::VHEIGHT), 0u);
            for (const call_rec &c : g.f.calls) {
                EXPECT_EQ(c.r[4], O);
            }
        }
    }
}

// The fighting states: the searches, the input routines and the chooser in order; the fall-backs.
TEST(VsKindC4444Cpu, FightingStates) {
    const uint32_t NP = vs::F_0606FCF4, NO = vs::F_0606FB20, RO = vs::F_0606FDEA, IN1 = vs::F_0606D806,
                   IN2 = vs::F_0606D9AC, IN3 = vs::F_0606DB60, CH = vs::F_060C60D4;
    struct row {
        const char *name;
        uint16_t state;
        uint32_t found;
        // Signed on purpose: one row uses negative points to pin down how the half is rounded.
        int16_t points, points_max, timer;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    };
    // State 18 falls to 5 when points are below half the maximum, the half being cut toward zero.
    // For 9 the half is 4, so 4 stays and 3 drops. For -5 it is -2, so -3 drops; rounding down
    // would give -3 and keep state 18. The points check comes after the search result, so 5
    // overwrites 17 when both apply.
    const row rows[] = {
        {"16", 16, T, 0, 0, 0, {NP, IN2}, 16},
        {"16 alone", 16, 0, 0, 0, 0, {NP}, 16},
        {"17", 17, T, 0, 0, 0, {NP, IN3, NO, CH}, 17},
        {"17 alone", 17, 0, 0, 0, 0, {NP, NO}, 17},
        {"18", 18, T, 100, 100, 0, {NO, IN1, NO, CH}, 18},
        {"18 alone: 17", 18, 0, 100, 100, 0, {NO, NO}, 17},
        {"18 with 4 of 9 stays", 18, T, 4, 9, 0, {NO, IN1, NO, CH}, 18},
        {"18 with 3 of 9: 5", 18, T, 3, 9, 0, {NO, IN1, NO, CH}, 5},
        {"18 with -3 of -5: 5", 18, T, -3, -5, 0, {NO, IN1, NO, CH}, 5},
        {"18 alone and low: 5 last", 18, 0, 1, 9, 0, {NO, NO}, 5},
        {"19 timer runs", 19, T, 0, 0, 5, {IN2, NO, CH}, 19},
        {"19 re-chooses below 0", 19, T, 0, 0, 0, {RO, IN2, NO, CH}, 19},
        {"19 alone: 17", 19, 0, 0, 0, 0, {RO, NO}, 17},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ctl_rig g(r.state, r.found);
        g.f.put16(O + act::POINTS, (uint16_t)r.points);
        g.f.put16(O + act::POINTS_MAX, (uint16_t)r.points_max);
        g.f.put16(C + ctl::RETARGET, (uint16_t)r.timer);
        // With the timer still running, state 19 goes to its input routine without a search before
        // it, so the target must already be in the record.
        g.f.put32(C + ctl::TARGET, T);
        // Only state 19 gets a scripted draw. The high bits are set so that the timer check below
        // can tell whether the value was cut down before being stored.
        if (r.state == 19) g.f.random_script({0xFFFFFF81u});
        g.run();
        std::vector<uint32_t> got;
        // The absolute-value and random helpers are dropped from the log, leaving just the
        // searches, input routines and chooser to compare.
        for (const call_rec &c : g.f.calls)
            if (c.addr != k0::F_0601BBBC && c.addr != k0::F_06012336) got.push_back(c.addr);
        EXPECT_EQ(got, r.calls);
        for (const call_rec &c : g.f.calls) {
            if (c.addr == NP || c.addr == NO || c.addr == RO) {
                EXPECT_EQ(c.r[4], O);
            }
            if (c.addr == IN1 || c.addr == IN3 || c.addr == CH || c.addr == IN2) {
                EXPECT_EQ(c.r[4], C);
            }
        }
        EXPECT_EQ(g.f.get16(C + ctl::STATE), r.state_after);
        // Limited to the found case, where the input routine is the last call. With nobody found
        // the last call is the search, whose result the state still has to examine.
        if (r.state == 16 && r.found) {
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
            EXPECT_EQ(g.f.calls.back().r[15], GT_STACK_TOP);
        }
        if (r.state == 19) {
            // A running timer of 5 becomes 4. A timer of 0 is reloaded from the draw 0xFFFFFF81,
            // of which 0x81 is stored.
            EXPECT_EQ(g.f.get16(C + ctl::RETARGET), r.timer ? (uint32_t)r.timer - 1 : 0x81u);
        }
    }
}

// State 20: pad 0x0080 while left of the left screen edge, the dash flag from 256.0 + 1/65536 off.
TEST(VsKindC4444Cpu, WalkIn) {
    struct row {
        int32_t off;  // x - edge
        uint16_t held;
        uint8_t dash;
    };
    // Both limits are strict. Standing exactly on the edge presses nothing, and exactly 256.0
    // outside (-0x1000000) walks without the dash flag; one unit further sets it.
    for (const row &r :
         {row{0, 0, 0}, row{-1, 0x80, 0}, row{-0x1000000, 0x80, 0}, row{-0x1000001, 0x80, 1}, row{5, 0, 0}}) {
        SCOPED_TRACE(r.off);
        ctl_rig g(20);
        g.f.put32(vs::CAMERA + cam::EDGE_L, 0x02000000);
        g.f.put32(O + act::X, 0x02000000u + (uint32_t)r.off);
        g.run();
        EXPECT_EQ(g.f.get16(O + act::HELD), r.held);
        // The dash is requested through slot 2's done flag, as if the pad sequence for that slot
        // had been completed.
        EXPECT_EQ(g.f.get8(O + done_of(2)), r.dash);
    }
}

// ---- The chooser.

constexpr uint32_t G = 0x04000000u;  // both grounds
// As an expected value it means the chooser left that word alone, which differs from writing 0:
// several rows do expect 0 in the held word.
constexpr uint16_t K = 0x0F0F;       // the pad words before the run: not written

// Distances in 16.16 fixed point, so 0x300000 is 48.0. A negative dx puts T to the left of O.
struct place {
    int32_t dx;              // T.x - O.x
    int32_t dz;              // T.z - O.z
    int32_t oy = 0, ty = 0;  // heights above the ground
};
struct pick {
    const char *name;
    place at;
    uint16_t state;
    int16_t gauge, cost;
    // The exact random values handed out, in order. A row fails if the chooser draws more or
    // fewer, so the list also fixes which branches consult chance.
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    std::vector<uint32_t> flags;  // done flags set
    bool turned;
};

TEST(VsKindC4444Cpu, Chooser) {
    // Rows sit on both sides of each limit. Action 220 needs dx above 0x800000 and twice the gauge
    // above the cost: 11 of 20 passes, 10 does not. The first draw's low bit picks the ground
    // table, and at gauge 16 the odd side offers 217, at 17 it offers 219. Direction bits follow
    // T: 0x80 to the right, 0x40 to the left, so 0xA0 mirrors to 0x60. In the hop window 0x10
    // passes on one draw, while 1 fails and costs a second.
    const pick rows[] = {
        // The special 220.
        {"220: dx just past 128.0", {0x800001, 0}, 19, 11, 20, {4}, K, K, 5, {done_of(14)}, false},
        {"220: dx 128.0 exactly is not enough", {0x800000, 0}, 19, 11, 20, {1}, 0x80, 4, K, {}, true},
        {"220: gauge at half the cost", {0x900000, 0}, 19, 10, 20, {1}, 0x80, 4, K, {}, true},
        {"220 on the other side: slot 15 by facing 1",
         {-0x900000, 0, 0, 0},
         19,
         11,
         20,
         {0},
         K,
         K,
         5,
         {done_of(15)},
         false},
        // The depth gate.
        {"dz 16.0 acts", {0x300000, 0x100000}, 18, 0, 0, {0}, 0x20, 1, K, {}, true},
        {"dz 16.0 + 1: nothing", {0x300000, 0x100001}, 18, 0, 0, {}, K, K, K, {}, false},
        // The ground table, even draws.
        {"even below 64.0", {0x3FFFFF, 0}, 18, 0, 0, {2}, 0x20, 1, K, {}, true},
        {"even 64.0", {0x400000, 0}, 18, 0, 0, {2}, 0, 4, K, {}, true},
        {"even 80.0: B", {0x500000, 0}, 18, 0, 0, {2}, 0xA0, 1, K, {}, true},
        {"even 96.0", {0x600000, 0}, 18, 0, 0, {2}, 0x20, 4, K, {}, true},
        {"even 128.0: B", {0x800000, 0}, 18, 0, 0, {2}, 0xA0, 4, K, {}, true},
        {"even 128.0 to the left: B", {-0x800000, 0}, 18, 0, 0, {2}, 0x60, 4, K, {}, true},
        {"hop window", {0xB00000, 0}, 18, 0, 0, {0x10}, 0x90, K, K, {}, false},
        {"hop window to the left", {-0xB00000, 0}, 18, 0, 0, {0}, 0x50, K, K, {}, false},
        {"hop draw fails, even: the air table (nothing)",
         {0xB00000, 0},
         18,
         0,
         0,
         {1, 2},
         K,
         K,
         K,
         {},
         false},
        // Odd draws.
        {"odd, low gauge, near: d then e", {0x3FFFFF, 0}, 18, 16, 0, {1, 0}, 0, 1, K, {}, true},
        {"odd, 217 in 19", {0x300000, 0}, 19, 16, 0, {1, 8}, K, K, 4, {done_of(8)}, true},
        {"odd, 219 variant 0 in 19", {0x300000, 0}, 19, 17, 0, {1, 4, 1}, K, K, 1, {done_of(12)}, false},
        {"odd, 219 variant 1 in 19", {0x300000, 0}, 19, 17, 0, {1, 4, 2}, K, K, 4, {done_of(12)}, false},
        {"odd, far: e then f", {0x600000, 0}, 18, 17, 0, {1}, 0x80, 1, K, {}, true},
        {"odd 144.0: f's second window", {0x900000, 0}, 18, 17, 0, {1}, 0x80, 4, K, {}, true},
        {"odd, gauge, beyond 512.0: e, f, the air table",
         {0x2000000, 0},
         19,
         17,
         40,
         {1},
         K,
         K,
         K,
         {},
         false},
        // The air table.
        {"T in the air, near and low: 217",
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
        {"T high above: 218", {0x300000, 0, 0, 0x800000}, 18, 0, 0, {}, K, K, K, {done_of(10)}, true},
        {"T in the air, middle: 0x20/4", {0x500000, 0, 0, 0x100000}, 18, 0, 0, {}, 0x20, 4, K, {}, true},
        {"O above T, near", {0x300000, 0, 0x100000, 0}, 18, 0, 0, {}, 0, 1, K, {}, true},
        {"O above T, middle", {0x500000, 0, 0x100000, 0}, 18, 0, 0, {}, 0x20, 4, K, {}, true},
        {"O above T, far: nothing", {0x800000, 0, 0x100000, 0}, 18, 0, 0, {}, K, K, K, {}, false},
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
        guest_fixture f(&vs_module);
        abs_stub(f);
        // Only the low byte of the chance result counts, so 0x101 passes here and 0x100 fails in
        // the case after the loop.
        f.stub_ret(vs::F_06070050, 0x101);
        f.stub(vs::F_0606FFF6);
        std::vector<uint32_t> script = r.draws;
        size_t at = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            // On a surplus draw this leaves the lambda before the script is read past its end, and
            // the failure is recorded under the row's name.
            ASSERT_LT(at, script.size()) << "a draw beyond the case";
            c.r[0] = script[at++];
        });
        f.put16(C + ctl::STATE, r.state);
        f.put32(C + ctl::ACTOR, O);
        f.put32(C + ctl::OPPONENT, T);
        f.put32(O + act::FLOOR, G);
        f.put32(T + act::FLOOR, G);
        // Same upside-down heights as above: an object 0x100000 over the ground is stored as G
        // minus that amount.
        f.put32(O + act::HEIGHT, G - (uint32_t)r.at.oy);
        f.put32(T + act::HEIGHT, G - (uint32_t)r.at.ty);
        f.put32(O + act::X, 0x02000000);
        f.put32(T + act::X, 0x02000000 + (uint32_t)r.at.dx);
        f.put32(O + act::DEPTH, 0x00600000);
        f.put32(T + act::DEPTH, 0x00600000 + (uint32_t)r.at.dz);
        // O starts out facing T. This matters for action 220, which uses slot 14 with facing 0 and
        // slot 15 with facing 1.
        f.put8(O + act::FACING, r.at.dx < 0 ? 1 : 0);
        f.put16(O + act::GAUGE, (uint16_t)r.gauge);
        f.put16(O + act::GAUGE_MAX, (uint16_t)r.cost);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(O + p, K);
        f.c.r[4] = C;
        f.run(vs::F_060C60D4);
        // Catches draws left unused, the counterpart of the bound inside the stub.
        EXPECT_EQ(at, script.size()) << "draws";
        EXPECT_EQ(gt_hex(f.get16(O + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(O + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(f.get16(O + act::CHANGED)), gt_hex(r.changed));
        // Slots not named by the row must still be 0, so a move that raises a second flag by
        // mistake is caught as well.
        for (uint32_t s : {8u, 10u, 11u, 12u, 13u, 14u, 15u}) {
            bool want = false;
            for (uint32_t d : r.flags) want |= d == done_of(s);
            EXPECT_EQ(f.get8(O + done_of(s)), want ? 1u : 0u) << "slot " << s;
        }
        bool turned = false;
        // The turn is judged by whether its stub was called, with O as the one turning and T as
        // the one to face.
        for (const call_rec &c : f.calls)
            if (c.addr == vs::F_0606FFF6) {
                turned = true;
                EXPECT_EQ(c.r[4], O);
                EXPECT_EQ(c.r[5], T);
            }
        EXPECT_EQ(turned, r.turned);
    }
    // A failed chance test (low byte 0) does nothing.
    guest_fixture f(&vs_module);
    // The word is non-zero although its low byte is 0, so a test of the whole word would wrongly
    // go on.
    f.stub_ret(vs::F_06070050, 0x100);
    f.put32(C + ctl::ACTOR, O);
    f.put32(C + ctl::OPPONENT, T);
    f.c.r[4] = C;
    f.run(vs::F_060C60D4);
    // The chance test must be the only call: no distance is measured and no random number drawn
    // before it has passed.
    EXPECT_EQ(addrs(f), std::vector<uint32_t>{vs::F_06070050});
    f.expect_ram_only({});
}

}  // namespace
