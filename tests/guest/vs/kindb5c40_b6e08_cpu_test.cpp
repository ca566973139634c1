// VS.BIN's fighter types B5C40 and B6E08 played by the computer: the controller task's states (the
// waits, the running states and their input routines, the points watch, the end test before the hold
// byte), the entrance with its burst, the retreat and the exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the controller routines of two fighter types one frame at a time and checks the state they
// move to, the fighter fields they write and the calls they make. The rig lays out a controller
// record at CTL that points to the fighter ME, with OP as the opponent and recorders in place of
// the callees. A test picks a state, adjusts the fields, calls run and compares the results. The
// states form a path: 0 leads to 16, 1 to 18 and then 17, 19 to 32 when points run low, and 32 to
// 48 and 49, where the record is freed. Both types run the same tables, with their differences
// held as data.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x600,
                   OBJ = GT_SCRATCH + 0x1000, P1 = GT_SCRATCH + 0x2000, P2 = GT_SCRATCH + 0x2400;
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, PICK = vs::F_0606FDEA, INPUT = vs::F_0606D806,
               INPUT2 = vs::F_0606D9AC, NEAR = vs::F_0606FB20, GUARD = vs::F_0606DCF0, FREE = k0::F_060093FA,
               ABS = k0::F_0601BBBC, COUNT = k0::F_060094F4, ALLOC = k0::F_06009478;
// The order matters: the entrance is expected to call the first four in this order, each on the
// object part with the same index. The fifth is stubbed but is not in the expected list.
const uint32_t RESETS[] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0};
// These are markers and not usable records. Finding one after a run shows that the pointer was not
// rewritten.
constexpr uint32_t T0 = 0x11111111u, N0 = 0x22222222u;  // the target and nearest opponent before the run
constexpr uint16_t PADS = 0x0F0F;                       // the pad words before the run
// The view runs from 64.0 to 384.0 in 16.16 fixed point.
constexpr uint32_t EDGE_L = 0x00400000u, EDGE_R = 0x01800000u;

// What sets the two types apart. With aims, the end of the entrance searches again, stores the
// target with a timer of 256 and clears BOUNDS_OFF. With scores, leaving adds 8 to the SCORE of
// the actors in the story slots.
struct cpu_type {
    const char *name;
    uint32_t entry, move, margin;
    bool aims, scores;
};
// The margins are 128.0 and 256.0 outside the view. B5C40 may therefore stand between -64.0 and
// 512.0 and B6E08 between -192.0 and 640.0, with the bounds themselves still inside.
const cpu_type TYPES[] = {
    {"B5C40", vs::F_060B65B2, vs::F_060B6AD0, 0x800000u, true, true},
    {"B6E08", vs::F_060B76B2, vs::F_060B7B58, 0x1000000u, false, false},
};

// The fixture: every callee a recorder (each spends R4, so each call's own R4 is checked), the
// absolute value computed, the view's edges and a fighter with both flags and fields marked.
struct rig {
    guest_fixture f{&vs_module};
    const cpu_type &t;
    // The search stub reads this member when it is called, through the captured this pointer, so a
    // test can change it after construction. For the same reason a rig must stay where it was
    // built.
    uint32_t nearest = OP;
    // Sets up a fighter that is running and not ending, with the opponent at the same place and
    // points at exactly half, so a test only has to change what its case is about.
    explicit rig(const cpu_type &type) : t(type) {
        for (uint32_t a : {RESET, CLEAR, INPUT, INPUT2, GUARD, FREE, t.move})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x0600DEADu; });
        for (uint32_t a : RESETS) f.stub(a);
        // Subtracting from unsigned zero gives the absolute value without signed overflow; the
        // most negative input would come back unchanged.
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(NEAR, [this](sh2_ctx &c) {
            c.r[0] = nearest;
            c.r[4] = 0x0600DEADu;
        });
        f.stub_ret(PICK, OP);
        // The fixed count of 2 is the value the allocator must later receive in R6.
        f.stub_ret(COUNT, 2);
        f.stub_ret(ALLOC, OBJ);
        // Fields still holding 0x5A after a run were not written by the routine.
        f.fill(ME, ME + 0x1C0, 0x5A);
        f.fill(OBJ, OBJ + 0x100, 0x5A);
        f.put32(vs::CAMERA + cam::EDGE_L, EDGE_L);
        f.put32(vs::CAMERA + cam::EDGE_R, EDGE_R);
        f.put16(CTL + ctl::RUN, 1);
        f.put32(CTL + ctl::ACTOR, ME);
        f.put32(CTL + ctl::TARGET, T0);
        f.put32(CTL + ctl::OPPONENT, N0);
        f.put16(ME + act::RUN, 4);
        f.put16(ME + act::STATE, 1);
        // Action 30 and motion 7 are values that none of the tested transitions writes, so finding
        // them again means the fighter's move was left alone.
        f.put8(ME + act::ACTION, 30);
        f.put8(ME + act::MOTION, 7);
        f.put32(ME + act::X, 0x01000000);
        f.put32(ME + act::HEIGHT, 0x02000000);
        f.put32(ME + act::DEPTH, 0x00600000);
        f.put32(OP + act::X, 0x01000000);
        f.put32(OP + act::DEPTH, 0x00600000);
        f.put16(ME + act::POINTS, 50);
        f.put16(ME + act::POINTS_MAX, 100);
        // The pad words start non-zero so that clearing them can be told from leaving them.
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(ME + off, PADS);
    }
    // Chooses the state and the timer to the next choice of target. The timer is signed, since
    // values below zero are tested too.
    void state(uint16_t s, int16_t timer = 5) {
        f.put16(CTL + ctl::STATE, s);
        f.put16(CTL + ctl::RETARGET, (uint16_t)timer);
    }
    // Runs one frame of the controller. Memory and the call list carry over, so calling it again
    // continues from where the last frame ended.
    void run() {
        f.c.r[4] = CTL;
        f.run(t.entry);
    }
    // Lists the calls in order without the absolute value and F_06012336, which the expected lists
    // do not mention.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336 && c.addr != ABS) v.push_back(c.addr);
        return v;
    }
    // Each callee's R4: the fighter, or the record for the input, move, guard and free routines.
    void expect_arguments() const {
        // The count and the allocator take sizes and the reset routines take parts of the object,
        // so they are passed over here and the entrance test checks them. All remaining callees
        // must get the fighter or the controller record even though earlier stubs overwrote R4.
        for (const call_rec &c : f.calls) {
            if (c.addr == k0::F_06012336 || c.addr == ABS || c.addr == COUNT || c.addr == ALLOC) continue;
            bool by_record =
                c.addr == INPUT || c.addr == INPUT2 || c.addr == GUARD || c.addr == FREE || c.addr == t.move;
            bool reset = false;
            for (uint32_t a : RESETS) reset |= c.addr == a;
            if (reset) continue;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(by_record ? CTL : ME)) << gt_hex(c.addr);
        }
    }
    // True only when all three words are zero.
    bool pads_cleared() const {
        return f.get16(ME + act::HELD) == 0 && f.get16(ME + act::PRESSED) == 0 &&
               f.get16(ME + act::CHANGED) == 0;
    }
};

// ---- The states

struct state_case {
    // One frame of the controller from a given state, with the state, timer, pads and calls
    // expected after it.
    const char *name;
    uint16_t state;
    int16_t timer;
    uint16_t me_state, me_run;
    // Written to STORY_EVENT. A non-zero value stops the frame before the pads are cleared, unless
    // the fighter has ended.
    uint8_t hold;
    int16_t points, points_max;
    // A false value puts 0 in place of the opponent that the search returns, or of the target in
    // the record.
    bool nearest, target;
    uint32_t draw;
    uint16_t state_after;
    int16_t timer_after;
    bool pads_cleared;
    std::vector<uint32_t> called;  // MOVE: the type's move routine
};
// A placeholder in the expected calls, replaced by the type's own routine before comparing, so
// that one table serves both types.
constexpr uint32_t MOVE = 1;

TEST(VsKindB5C40CpuControl, States) {
    // State 19 retreats when points are below half the maximum, with the half rounded toward zero.
    // For 7 the half is 3, so 3 runs on and 2 retreats. For -5 it is -2, so -2 runs on and -3
    // retreats; an arithmetic shift would give -3 and keep the latter running. The retreating
    // frame only changes the state: the timer stays 5 and nothing is called. A timer of 0 or less
    // picks a target, and the new timer depends on the draw: 1279 for 0xFFFF and 255 for 0x3FF.
    const state_case rows[] = {
        {"0 waits for the fighter", 0, 5, 0, 4, 0, 50, 100, true, true, 0, 0, 5, true, {}},
        {"0 stands it", 0, 5, 1, 4, 0, 50, 100, true, true, 0, 16, 0, true, {RESET, CLEAR}},
        {"1 waits for the fighter", 1, 5, 0, 4, 0, 50, 100, true, true, 0, 1, 5, true, {}},
        {"1 starts the entrance", 1, 5, 1, 4, 0, 50, 100, true, true, 0, 18, 0, true, {RESET, CLEAR}},
        {"16 counts down", 16, 5, 1, 4, 0, 50, 100, true, true, 0, 16, 4, true, {INPUT, NEAR, MOVE, GUARD}},
        {"16 picks at 0",
         16,
         0,
         1,
         4,
         0,
         50,
         100,
         true,
         true,
         0xFFFF,
         16,
         1279,
         true,
         {PICK, INPUT, NEAR, MOVE, GUARD}},
        {"16 picks below 0",
         16,
         -3,
         1,
         4,
         0,
         50,
         100,
         true,
         true,
         0x3FF,
         16,
         255,
         true,
         {PICK, INPUT, NEAR, MOVE, GUARD}},
        {"16 without a target: no input",
         16,
         5,
         1,
         4,
         0,
         50,
         100,
         true,
         false,
         0,
         16,
         4,
         true,
         {NEAR, MOVE, GUARD}},
        {"16 without a nearest: no move, no guard",
         16,
         5,
         1,
         4,
         0,
         50,
         100,
         false,
         true,
         0,
         16,
         4,
         true,
         {INPUT, NEAR}},
        {"17 the nearer input",
         17,
         5,
         1,
         4,
         0,
         50,
         100,
         true,
         true,
         0,
         17,
         4,
         true,
         {INPUT2, NEAR, MOVE, GUARD}},
        {"19 at exactly half runs",
         19,
         5,
         1,
         4,
         0,
         50,
         100,
         true,
         true,
         0,
         19,
         4,
         true,
         {INPUT, NEAR, MOVE, GUARD}},
        {"19 one below half retreats", 19, 5, 1, 4, 0, 49, 100, true, true, 0, 32, 5, true, {}},
        {"19 odd maximum halves down",
         19,
         5,
         1,
         4,
         0,
         3,
         7,
         true,
         true,
         0,
         19,
         4,
         true,
         {INPUT, NEAR, MOVE, GUARD}},
        {"19 odd maximum, one below", 19, 5, 1, 4, 0, 2, 7, true, true, 0, 32, 5, true, {}},
        {"19 negative maximum halves toward zero",
         19,
         5,
         1,
         4,
         0,
         -2,
         -5,
         true,
         true,
         0,
         19,
         4,
         true,
         {INPUT, NEAR, MOVE, GUARD}},
        {"19 negative maximum, one below", 19, 5, 1, 4, 0, -3, -5, true, true, 0, 32, 5, true, {}},
        {"19 before the start only runs",
         19,
         5,
         0,
         4,
         0,
         0,
         100,
         true,
         true,
         0,
         19,
         4,
         true,
         {INPUT, NEAR, MOVE, GUARD}},
        {"20 only clears", 20, 5, 1, 4, 0, 50, 100, true, true, 0, 20, 5, true, {}},
        {"2 only clears", 2, 5, 1, 4, 0, 50, 100, true, true, 0, 2, 5, true, {}},
        {"48 frees", 48, 5, 1, 4, 0, 50, 100, true, true, 0, 49, 5, true, {FREE}},
        {"49 frees", 49, 5, 2, 4, 0, 50, 100, true, true, 0, 49, 5, true, {FREE}},
        {"hold byte: nothing", 16, 5, 1, 4, 1, 50, 100, true, true, 0, 16, 5, false, {}},
        {"hold byte: 48 waits", 48, 5, 1, 4, 1, 50, 100, true, true, 0, 48, 5, false, {}},
        {"fighter ended, hold set", 16, 5, 2, 4, 1, 50, 100, true, true, 0, 49, 5, false, {FREE}},
        {"fighter freed", 18, 5, 1, 0, 0, 50, 100, true, true, 0, 49, 5, false, {FREE}},
        {"fighter ending at 47", 47, 5, 3, 4, 0, 50, 100, true, true, 0, 49, 5, false, {FREE}},
    };
    for (const cpu_type &t : TYPES) {
        for (const state_case &r : rows) {
            SCOPED_TRACE(std::string(t.name) + ": " + r.name);
            rig g(t);
            g.nearest = r.nearest ? OP : 0;
            g.f.random_script({r.draw});
            g.state(r.state, r.timer);
            if (!r.target) g.f.put32(CTL + ctl::TARGET, 0);
            g.f.put16(ME + act::STATE, r.me_state);
            g.f.put16(ME + act::RUN, r.me_run);
            g.f.put16(ME + act::POINTS, (uint16_t)r.points);
            g.f.put16(ME + act::POINTS_MAX, (uint16_t)r.points_max);
            g.f.put8(k0::STORY_EVENT, r.hold);
            g.run();
            // Works on a copy, because the table is used again for the next type.
            std::vector<uint32_t> want = r.called;
            for (uint32_t &a : want)
                if (a == MOVE) a = t.move;
            EXPECT_EQ(g.called(), want);
            g.expect_arguments();
            EXPECT_EQ(g.f.get16(CTL + ctl::STATE), r.state_after);
            EXPECT_EQ((int16_t)g.f.get16(CTL + ctl::RETARGET), r.timer_after);
            EXPECT_EQ(g.pads_cleared(), r.pads_cleared);
            if (!want.empty() && (want.back() == GUARD || want.back() == FREE)) {
                // The last step is a jump with the frame popped: it returns to the task runner.
                EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
                EXPECT_EQ(g.f.calls.back().r[15], GT_STACK_TOP);
            }
            // The starting state is part of the test because the rows that begin in 16 also end
            // there without standing the fighter.
            const bool stood = r.state_after == 16 && r.state == 0;
            const bool entered = r.state_after == 18;
            EXPECT_EQ(g.f.get8(ME + act::ACTION), stood ? 16u : entered ? 64u : 30u);
            EXPECT_EQ(g.f.get8(ME + act::MOTION), stood || entered ? 1u : 7u);
            // Only the start of the entrance sets these two; in every other row the marker must
            // survive.
            EXPECT_EQ(g.f.get8(ME + act::CPU_PHASE), entered ? 1u : 0x5Au);
            EXPECT_EQ(g.f.get8(ME + act::BOUNDS_OFF), entered ? 1u : 0x5Au);
            // The nearest opponent found is kept in the record for the move routine and the guard.
            bool searched = false;
            for (uint32_t a : want) searched |= a == NEAR;
            EXPECT_EQ(gt_hex(g.f.get32(CTL + ctl::OPPONENT)), gt_hex(searched ? g.nearest : N0));
            // The cases are checked in order: a cleared target stays 0, a timer at or below zero
            // takes OP from the pick stub, and otherwise the old marker stays.
            EXPECT_EQ(gt_hex(g.f.get32(CTL + ctl::TARGET)), gt_hex(!r.target ? 0 : r.timer <= 0 ? OP : T0));
        }
    }
}

// ---- The entrance

struct entrance_case {
    // One frame of state 18, with the opponent given relative to the fighter so that a row reads
    // as a distance.
    const char *name;
    int32_t x;  // the fighter's x; the opponent at x + dx
    int32_t dx, dz;
    uint8_t action;
    bool nearest;
    uint32_t alloc;  // the burst's run, 0 for none
    // The three outcomes leave the controller in state 18, 17 or 48 in this order.
    enum { STAYS, ENDS, LEAVES } result;
};

// The entrance goes on until an opponent is near or the action is no longer 64, and it is cut
// short when the fighter is past the left bound.
TEST(VsKindB5C40CpuControl, Entrance) {
    for (const cpu_type &t : TYPES) {
        // The left bound depends on the type: 64.0 - 128.0 = -64.0 for B5C40 and 64.0 - 256.0 =
        // -192.0 for B6E08.
        const int32_t left = (int32_t)(EDGE_L - t.margin);
        // Near means less than 160.0 across and less than 48.0 in depth, both strictly: 0xA00000
        // stays while 0x9FFFFF ends. The negative distances check that the size of the difference
        // counts and not its sign. In the last row the opponent is near as well, yet the fighter
        // leaves, so the bound is tested before the distance.
        const entrance_case rows[] = {
            {"no nearest: stays", 0x01000000, 0x100000, 0, 64, false, OBJ, entrance_case::STAYS},
            {"160.0 across: stays", 0x01000000, 0xA00000, 0, 64, true, OBJ, entrance_case::STAYS},
            {"48.0 in depth: stays", 0x01000000, 0x100000, 0x300000, 64, true, OBJ, entrance_case::STAYS},
            {"close: ends facing 0", 0x01000000, 0x9FFFFF, 0x2FFFFF, 64, true, OBJ, entrance_case::ENDS},
            {"close on the left: ends facing 1", 0x01000000, -0x9FFFFF, -0x2FFFFF, 64, true, OBJ,
             entrance_case::ENDS},
            {"equal x: facing 0", 0x01000000, 0, 0, 64, true, OBJ, entrance_case::ENDS},
            {"far but no longer 64: ends", 0x01000000, 0x2000000, 0x600000, 65, true, OBJ,
             entrance_case::ENDS},
            {"no free records: ends without the burst", 0x01000000, 0, 0, 64, true, 0, entrance_case::ENDS},
            {"at the left margin: inside", left, 0x2000000, 0, 64, true, OBJ, entrance_case::STAYS},
            {"past the left margin: leaves", left - 1, 0x100000, 0, 64, true, OBJ, entrance_case::LEAVES},
        };
        for (const entrance_case &r : rows) {
            SCOPED_TRACE(std::string(t.name) + ": " + r.name);
            rig g(t);
            g.nearest = r.nearest ? OP : 0;
            g.state(18, 0);
            g.f.stub_ret(ALLOC, r.alloc);
            g.f.put8(ME + act::ACTION, r.action);
            g.f.put8(ME + act::CPU_PHASE, 1);
            g.f.put8(ME + act::BOUNDS_OFF, 1);
            g.f.put32(ME + act::X, (uint32_t)r.x);
            g.f.put32(OP + act::X, (uint32_t)(r.x + r.dx));
            g.f.put32(OP + act::DEPTH, 0x00600000u + (uint32_t)r.dz);
            g.f.put32(k0::STORY_ACTORS + 4, P1);
            // The score is chosen to wrap: 0xFFFE + 8 = 0x10006, of which the 16-bit field keeps
            // 6.
            g.f.put16(P1 + act::SCORE, 0xFFFE);
            g.run();
            g.expect_arguments();
            const bool ends = r.result == entrance_case::ENDS;
            const bool burst = ends && r.alloc != 0;
            std::vector<uint32_t> want;
            // A fighter that leaves does not search, which is why OPPONENT must keep its old
            // marker in that case.
            if (r.result != entrance_case::LEAVES) want.push_back(NEAR);
            if (ends) {
                want.insert(want.end(), {RESET, CLEAR});
                // The second search belongs to the type that aims, and it comes after the reset
                // and clear but before the burst's records are requested.
                if (t.aims) want.push_back(NEAR);
                want.insert(want.end(), {COUNT, ALLOC});
                // With no free records the sequence stops at the allocator, while the entrance
                // still ends as usual.
                if (burst) want.insert(want.end(), RESETS, RESETS + 4);
            }
            EXPECT_EQ(g.called(), want);
            EXPECT_EQ(g.f.get16(CTL + ctl::STATE), ends                                ? 17u
                                                   : r.result == entrance_case::LEAVES ? 48u
                                                                                       : 18u);
            EXPECT_EQ(g.f.get16(ME + act::STATE), r.result == entrance_case::LEAVES ? 2u : 1u);
            EXPECT_EQ(g.f.get16(P1 + act::SCORE),
                      r.result == entrance_case::LEAVES && t.scores ? 6u : 0xFFFEu);
            EXPECT_EQ(g.f.get8(ME + act::ACTION), ends ? 3u : r.action);
            EXPECT_EQ(g.f.get8(ME + act::MOTION), ends ? 2u : 7u);
            // The fighter turns towards the opponent: 1 when it is on the left, 0 when it is on
            // the right or at the same x.
            EXPECT_EQ(g.f.get8(ME + act::FACING), !ends ? 0x5Au : r.dx < 0 ? 1u : 0u);
            EXPECT_EQ(g.f.get8(ME + act::CPU_PHASE), ends ? 0u : 1u);
            EXPECT_EQ(g.f.get8(ME + act::BOUNDS_OFF), ends && t.aims ? 0u : 1u);
            EXPECT_EQ(gt_hex(g.f.get32(CTL + ctl::TARGET)), gt_hex(ends && t.aims ? OP : T0));
            EXPECT_EQ(g.f.get16(CTL + ctl::RETARGET), ends && t.aims ? 256u : 0u);
            EXPECT_EQ(g.f.get32(CTL + ctl::OPPONENT), r.result == entrance_case::LEAVES ? N0 : g.nearest);
            if (ends) {
                for (const call_rec &c : g.f.calls) {
                    if (c.addr == COUNT) {
                        EXPECT_EQ(c.r[4], 212u);
                    }
                    if (c.addr == ALLOC) {
                        EXPECT_EQ(c.r[4], 176u);
                        EXPECT_EQ(c.r[5], 528u);
                        EXPECT_EQ(c.r[6], 2u);
                        EXPECT_EQ(gt_hex(c.r[7]), gt_hex(vs::F_060787F0));
                    }
                    // The offsets run parallel to RESETS, so each routine must receive its own
                    // part of the new object.
                    const uint32_t offs[] = {0, obj::ANIM, obj::BOXES, obj::POS};
                    for (int i = 0; i < 4; ++i)
                        if (c.addr == RESETS[i]) {
                            EXPECT_EQ(c.r[4], OBJ + offs[i]);
                        }
                }
            }
            // The burst appears at the fighter's x and depth, 72.0 above it: 512.0 - 72.0 = 440.0.
            // The object was filled with a marker, so each zero expected here must have been
            // written.
            if (burst) {
                EXPECT_EQ(g.f.get8(OBJ + obj::KIND), 0u);
                EXPECT_EQ(g.f.get8(OBJ + obj::FRAME_PATTERN), 60u);
                EXPECT_EQ(g.f.get16(OBJ + obj::COUNTER), 16u);
                EXPECT_EQ(g.f.get16(OBJ + obj::COLOUR), 144u);
                EXPECT_EQ(g.f.get32(OBJ + obj::X), (uint32_t)r.x);
                EXPECT_EQ(gt_hex(g.f.get32(OBJ + obj::HEIGHT)), gt_hex(0x02000000u - 0x480000u));
                EXPECT_EQ(g.f.get32(OBJ + obj::DEPTH), 0x00600000u);
                // Steps through the words from VX to ADEPTH inclusive, so the burst starts with no
                // speed and no acceleration.
                for (uint32_t off = obj::VX; off <= obj::ADEPTH; off += 4)
                    EXPECT_EQ(g.f.get32(OBJ + off), 0u);
                EXPECT_EQ(g.f.get16(OBJ + obj::SCALE), 256u);
                EXPECT_EQ(g.f.get8(OBJ + obj::FACING), 0u);
                EXPECT_EQ(g.f.get16(OBJ + obj::DEPTH_BIAS), 4u);
            } else {
                // The marker shows that the object was not touched, including in the row where the
                // entrance ends but the allocation fails.
                EXPECT_EQ(g.f.get32(OBJ + obj::X), 0x5A5A5A5Au);
            }
        }
    }
}

// ---- The retreat and the exit

struct retreat_case {
    // One frame of state 32, with x measured from the bound that the row is about, so that 0 is
    // exactly on it for both types.
    const char *name;
    int32_t x_from_left;  // the fighter's x from the left edge minus the margin (or from the right edge
    bool right;           // plus the margin when `right`)
    int32_t dx, dz;       // the opponent at the fighter + (dx, dz)
    uint8_t action;
    bool nearest;
    int facing;  // -1: not written (0x5A)
    bool leaves;
};

// A retreating fighter walks off, turning away from an opponent that is near, until it passes
// either bound.
TEST(VsKindB5C40CpuControl, Retreat) {
    // Facing is the reverse of the entrance: an opponent on the right gives 1, one on the left
    // gives 0, and equal x gives 1. The limits are again strict, at 128.0 across and 48.0 in
    // depth. Only action 16 starts the walk; action 20 keeps its action and speed but still turns.
    // The last row starts the walk and leaves in the same frame, so the bound is tested after the
    // walk is set up.
    const retreat_case rows[] = {
        {"standing: starts the walk, away from the right", 0x1000000, false, 0x100000, 0, 16, true, 1, false},
        {"walking: away from the left", 0x1000000, false, -0x7FFFFF, 0x2FFFFF, 65, true, 0, false},
        {"walking, equal x: faces 1", 0x1000000, false, 0, 0, 65, true, 1, false},
        {"another action keeps action and speed", 0x1000000, false, 0x100000, 0, 20, true, -1, false},
        {"128.0 across: not turned", 0x1000000, false, 0x800000, 0, 65, true, -1, false},
        {"48.0 in depth: not turned", 0x1000000, false, 0x100000, -0x300000, 65, true, -1, false},
        {"no nearest: not turned", 0x1000000, false, 0x100000, 0, 65, false, -1, false},
        {"at the left bound: inside", 0, false, 0x100000, 0, 65, true, 1, false},
        {"past the left bound: leaves", -1, false, 0x100000, 0, 65, true, -1, true},
        {"at the right bound: inside", 0, true, 0x100000, 0, 65, true, 1, false},
        {"past the right bound: leaves", 1, true, 0x100000, 0, 65, true, -1, true},
        {"standing, past the bound: walks, then leaves", -1, false, 0x100000, 0, 16, true, -1, true},
    };
    for (const cpu_type &t : TYPES) {
        for (const retreat_case &r : rows) {
            SCOPED_TRACE(std::string(t.name) + ": " + r.name);
            rig g(t);
            g.nearest = r.nearest ? OP : 0;
            g.state(32, 5);
            // For B5C40 the right bound is 384.0 + 128.0 = 512.0. At exactly that x the fighter is
            // inside, and one unit of the fraction further it leaves.
            const int32_t x = r.right ? (int32_t)(EDGE_R + t.margin) + r.x_from_left
                                      : (int32_t)(EDGE_L - t.margin) + r.x_from_left;
            g.f.put8(ME + act::ACTION, r.action);
            // An odd speed that no move sets, so that a kept speed can be told from the walk's
            // 3.0.
            g.f.put32(ME + act::VX, 0x12345);
            g.f.put32(ME + act::X, (uint32_t)x);
            g.f.put32(OP + act::X, (uint32_t)(x + r.dx));
            g.f.put32(OP + act::DEPTH, 0x00600000u + (uint32_t)r.dz);
            g.f.put32(k0::STORY_ACTORS + 4, P1);
            g.f.put32(k0::STORY_ACTORS + 8, P2);
            g.f.put16(P1 + act::SCORE, 10);
            // The two actors show both an ordinary sum and a wrap: 10 + 8 = 18, and 0xFFFC + 8 =
            // 0x10004, which is stored as 4.
            g.f.put16(P2 + act::SCORE, 0xFFFC);
            g.run();
            g.expect_arguments();
            const bool walks = r.action == 16;
            std::vector<uint32_t> want;
            if (walks) want.insert(want.end(), {RESET, CLEAR});
            // As in the entrance, the frame that leaves returns before the search, so the facing
            // is not written either.
            if (!r.leaves) want.push_back(NEAR);
            EXPECT_EQ(g.called(), want);
            EXPECT_EQ(g.f.get8(ME + act::ACTION), walks ? 65u : r.action);
            EXPECT_EQ(g.f.get8(ME + act::MOTION), walks ? 1u : 7u);
            EXPECT_EQ(g.f.get8(ME + act::BOUNDS_OFF), walks ? 1u : 0x5Au);
            EXPECT_EQ(gt_hex(g.f.get32(ME + act::VX)), gt_hex(walks ? 0x30000u : 0x12345u));
            EXPECT_EQ(g.f.get8(ME + act::FACING), r.facing < 0 ? 0x5Au : (uint32_t)r.facing);
            // Leaving sets the controller to 48 and the fighter to state 2 in the same frame;
            // freeing the record is left to the next frame.
            EXPECT_EQ(g.f.get16(CTL + ctl::STATE), r.leaves ? 48u : 32u);
            EXPECT_EQ(g.f.get16(ME + act::STATE), r.leaves ? 2u : 1u);
            EXPECT_EQ(g.f.get16(P1 + act::SCORE), r.leaves && t.scores ? 18u : 10u);
            EXPECT_EQ(g.f.get16(P2 + act::SCORE), r.leaves && t.scores ? 4u : 0xFFFCu);
            EXPECT_TRUE(g.pads_cleared());
        }
    }
}

// The exit passes over empty actor slots; the next frame 48 becomes 49 and the record frees itself.
TEST(VsKindB5C40CpuControl, ExitThenFree) {
    for (const cpu_type &t : TYPES) {
        SCOPED_TRACE(t.name);
        rig g(t);
        g.state(32, 5);
        g.f.put8(ME + act::ACTION, 65);
        // One unit past the right bound is enough to leave on the first run.
        g.f.put32(ME + act::X, EDGE_R + t.margin + 1);
        // An empty first slot must not stop the walk through the slots: the actor in the second
        // still gets its points, 1 + 8 = 9.
        g.f.put32(k0::STORY_ACTORS + 4, 0);
        g.f.put32(k0::STORY_ACTORS + 8, P2);
        g.f.put16(P2 + act::SCORE, 1);
        g.run();
        EXPECT_EQ(g.f.get16(CTL + ctl::STATE), 48u);
        EXPECT_EQ(g.f.get16(P2 + act::SCORE), t.scores ? 9u : 1u);
        EXPECT_TRUE(g.called().empty());
        // The call list grows over runs, so it is emptied to let the second frame be checked
        // alone.
        g.f.calls.clear();
        // Nothing is set up again here: the second frame works on the state 48 that the first one
        // left in the record.
        g.run();
        EXPECT_EQ(g.f.get16(CTL + ctl::STATE), 49u);
        EXPECT_EQ(g.called(), std::vector<uint32_t>{FREE});
    }
}

}  // namespace
