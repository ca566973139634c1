// The computer control tasks A and B and their close-range decisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guest/game/game.h"
#include "type_364c_rig.h"

namespace {

// R is the task's record: its state at +2, A at +8, the target at +12, the opponent found by EA28
// at +16 and the timer at +24. A's pad words, held, pressed and changed, are at +418, +420 and
// +422.
constexpr uint32_t A = TC_A, O = TC_O, R = TC_R;
constexpr uint32_t TASK_A = 0x0609CACC, TASK_B = 0x0609E1EE, DECIDE_A = 0x0609CCAA, DECIDE_B = 0x0609E2F8;
constexpr uint32_t TARGET = 0x060C5000;  // the random opponent
constexpr uint32_t EDGE = 0x06097894;    // the camera's left screen edge
constexpr uint32_t C5F0 = game::F_0606C5F0, ECF2 = game::F_0606ECF2, C70E = game::F_0606C70E,
                   EA28 = game::F_0606EA28, CBF8 = game::F_0606CBF8, FREE = k0::F_060093FA,
                   RND = k0::F_06012336;

// The rows fix the order of a task's tests. An actor with arun 0 or astate 2 frees the task, even
// in a scene. Otherwise a nonzero story byte stops the frame and leaves the pads as they are. Only
// past both tests are the pads cleared and the task's own state acted on.
struct task_row {
    const char *name;
    uint32_t task;
    uint16_t state, arun, astate;
    uint8_t story;
    // Signed: 0 and -1 both call for a new target in state 16, while 1 does not and just counts
    // down to 0.
    int16_t timer;
    uint32_t target, nearest;
    int32_t x;  // the actor's X, the edge being 0x00800000
    // State 18 goes back to 16 only when the points are below the maximum: 0 of 1 does, 1 of 1 and
    // 2 of 1 do not.
    int16_t points, points_max;
    std::vector<uint32_t> calls;
    uint16_t state_after;
    bool pads_cleared;
    // State 18 has no tail call on its decision because the edge and points tests still follow it.
    // Task B ends state 16 with CBF8, so there the decision is an ordinary call too.
    int tail;  // index of the call that is a tail call, -1: none
};

// Task A starts from states 0, 1 and 2 into 16, 17 and 18; task B only from 0 into 16. In state 18
// the leaving line is 256 left of the edge, in 16.16 0x00800000 - 0x01000000 = -0x00800000: an X
// exactly there stays, and one less goes to state 48. States 48 and 49 both free the task.
TEST(St03vsControlAB, Tasks) {
    const task_row rows[] = {
        {"A 0 waits", TASK_A, 0, 1, 0, 0, 5, 0, 0, 0x900000, 1, 1, {}, 0, true, -1},
        {"A 0 starts into 16", TASK_A, 0, 1, 1, 0, 5, 0, 0, 0x900000, 1, 1, {C5F0}, 16, true, -1},
        {"A 1 starts into 17", TASK_A, 1, 1, 1, 0, 5, 0, 0, 0x900000, 1, 1, {C5F0}, 17, true, -1},
        {"A 2 starts into 18", TASK_A, 2, 1, 1, 0, 5, 0, 0, 0x900000, 1, 1, {C5F0}, 18, true, -1},
        {"B 0 starts into 16", TASK_B, 0, 1, 1, 0, 5, 0, 0, 0x900000, 1, 1, {C5F0}, 16, true, -1},
        {"B 1 stays", TASK_B, 1, 1, 1, 0, 5, 0, 0, 0x900000, 1, 1, {}, 1, true, -1},
        {"B 2 stays", TASK_B, 2, 1, 1, 0, 5, 0, 0, 0x900000, 1, 1, {}, 2, true, -1},
        {"A freed actor", TASK_A, 16, 0, 1, 0, 5, 0, 0, 0x900000, 1, 1, {FREE}, 49, false, 0},
        {"B leaving actor", TASK_B, 0, 1, 2, 0, 5, 0, 0, 0x900000, 1, 1, {FREE}, 49, false, 0},
        {"A freed actor in a scene", TASK_A, 17, 0, 1, 1, 5, 0, 0, 0x900000, 1, 1, {FREE}, 49, false, 0},
        {"A in a scene", TASK_A, 16, 1, 1, 1, 0, TARGET, O, 0x900000, 1, 1, {}, 16, false, -1},
        {"B in a scene", TASK_B, 16, 1, 1, 0x80, 0, TARGET, O, 0x900000, 1, 1, {}, 16, false, -1},
        {"A 16 retargets",
         TASK_A,
         16,
         1,
         1,
         0,
         0,
         0,
         O,
         0x900000,
         1,
         1,
         {ECF2, RND, C70E, EA28, DECIDE_A},
         16,
         true,
         4},
        {"B 16 retargets",
         TASK_B,
         16,
         1,
         1,
         0,
         -1,
         0,
         O,
         0x900000,
         1,
         1,
         {ECF2, RND, C70E, EA28, DECIDE_B, CBF8},
         16,
         true,
         5},
        {"A 16 counts down",
         TASK_A,
         16,
         1,
         1,
         0,
         5,
         TARGET,
         O,
         0x900000,
         1,
         1,
         {C70E, EA28, DECIDE_A},
         16,
         true,
         2},
        {"A 16 without a target",
         TASK_A,
         16,
         1,
         1,
         0,
         5,
         0,
         O,
         0x900000,
         1,
         1,
         {EA28, DECIDE_A},
         16,
         true,
         1},
        {"B 16 without an opponent",
         TASK_B,
         16,
         1,
         1,
         0,
         1,
         TARGET,
         0,
         0x900000,
         1,
         1,
         {C70E, EA28},
         16,
         true,
         -1},
        {"A 17", TASK_A, 17, 1, 1, 0, 5, TARGET, O, 0x900000, 1, 1, {EA28, DECIDE_A}, 17, true, 1},
        {"A 17 without an opponent", TASK_A, 17, 1, 1, 0, 5, TARGET, 0, 0x900000, 1, 1, {EA28}, 17, true, -1},
        {"B 17 does nothing", TASK_B, 17, 1, 1, 0, 5, TARGET, O, 0x900000, 1, 1, {}, 17, true, -1},
        {"A 18 stays", TASK_A, 18, 1, 1, 0, 5, TARGET, O, 0x900000, 1, 1, {EA28, DECIDE_A}, 18, true, -1},
        {"A 18 at the edge minus 256 stays",
         TASK_A,
         18,
         1,
         1,
         0,
         5,
         TARGET,
         0,
         -0x00800000,
         1,
         1,
         {EA28},
         18,
         true,
         -1},
        {"A 18 leaves past it",
         TASK_A,
         18,
         1,
         1,
         0,
         5,
         TARGET,
         O,
         -0x00800001,
         1,
         1,
         {EA28, DECIDE_A},
         48,
         true,
         -1},
        {"A 18 back to 16 once hurt",
         TASK_A,
         18,
         1,
         1,
         0,
         5,
         TARGET,
         0,
         0x900000,
         0,
         1,
         {EA28},
         16,
         true,
         -1},
        {"A 18 with more points than the maximum",
         TASK_A,
         18,
         1,
         1,
         0,
         5,
         TARGET,
         0,
         0x900000,
         2,
         1,
         {EA28},
         18,
         true,
         -1},
        {"A 48", TASK_A, 48, 1, 1, 0, 5, 0, 0, 0x900000, 1, 1, {FREE}, 49, true, 0},
        {"B 49", TASK_B, 49, 1, 1, 0, 5, 0, 0, 0x900000, 1, 1, {FREE}, 49, true, 0},
        {"A 20 does nothing", TASK_A, 20, 1, 1, 0, 5, 0, 0, 0x900000, 1, 1, {}, 20, true, -1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        tc_rig g;
        // The 0x99 fill marks fields the task did not write: R + 16 must still read 0x99999999 in
        // each row that does not call EA28.
        g.f.fill(R, R + 128, 0x99);
        g.f.put16(R, 1), g.f.put16(R + 2, r.state), g.f.put32(R + 8, A), g.f.put32(R + 12, r.target);
        g.f.put16(R + 24, (uint16_t)r.timer);
        g.f.put16(A, r.arun), g.f.put16(A + 2, r.astate);
        // Nonzero to begin with, so that cleared pads and pads left alone, in a scene or with a
        // freed actor, look different.
        for (uint32_t off : {418, 420, 422}) g.f.put16(A + off, 0x1234);
        g.f.put32(A + 124, (uint32_t)r.x);
        g.f.put16(A + 242, (uint16_t)r.points), g.f.put16(A + 244, (uint16_t)r.points_max);
        g.f.put8(k0::STORY_EVENT, r.story);
        g.f.put32(EDGE, 0x00800000);
        g.f.stub_ret(ECF2, TARGET);
        g.f.stub_ret(EA28, r.nearest);
        g.stubs({C5F0, C70E, CBF8, FREE, DECIDE_A, DECIDE_B});
        g.f.random_script({0xFFFF});
        g.f.c.r[4] = R;
        g.f.run(r.task);
        EXPECT_EQ(g.called(), r.calls);
        for (size_t i = 0; i < g.f.calls.size(); ++i) {
            const call_rec &k = g.f.calls[i];
            const bool on_actor = k.addr == C5F0 || k.addr == ECF2 || k.addr == EA28;
            if (k.addr != RND) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_actor ? A : R)) << gt_hex(k.addr);
            }
            // Compared both ways: the call at the tail index must carry the caller's own PR, and
            // no other call may. With -1 no index matches, so a jump out of the task fails the
            // row.
            EXPECT_EQ((int)i == r.tail, k.pr == g.f.entry.pr) << gt_hex(k.addr) << " tail";
        }
        EXPECT_EQ(g.f.get16(R + 2), r.state_after);
        for (uint32_t off : {418, 420, 422})
            EXPECT_EQ(g.f.get16(A + off), r.pads_cleared ? 0u : 0x1234u) << off;
        const bool started = !r.calls.empty() && r.calls[0] == C5F0;
        if (started) {
            // A timer of 0 already counts as run out, so a task started into 16 chooses its target
            // on its first frame there.
            EXPECT_EQ(g.f.get16(R + 24), 0u);
            EXPECT_EQ(g.f.get8(A + 86), 16u);
            EXPECT_EQ(g.f.get8(A + 263), 2u);
            EXPECT_EQ(g.f.get32(A + 136), 0u);
            EXPECT_EQ(g.f.get32(A + 140), 0u);
        }
        // Byte 280 becomes 1 when task A starts into 18 and 0 when it falls back from 18 to 16. In
        // the other rows it must keep the 0xEE it had.
        EXPECT_EQ(g.f.get8(A + 280), r.state == 2 && started                ? 1u
                                     : r.state_after == 16 && r.state == 18 ? 0u
                                                                            : 0xEEu);
        EXPECT_EQ(g.f.get8(A + 286), r.state == 18 && r.state_after == 16 ? 1u : 0xEEu);
        // Leaving past the edge also puts the actor in state 2, the one in which the tasks free
        // themselves.
        EXPECT_EQ(g.f.get16(A + 2), r.state == 18 && r.state_after == 48 ? 2u : r.astate);
        const bool retargets = !r.calls.empty() && r.calls[0] == ECF2;
        EXPECT_EQ(gt_hex(g.f.get32(R + 12)), gt_hex(retargets ? TARGET : r.target));
        if (retargets) {
            EXPECT_EQ(g.f.get16(R + 24), 0x04FFu);  // 0xFFFF & 0x4FF
        }
        if (r.state == 16 && !retargets && r.pads_cleared) {
            EXPECT_EQ(g.f.get16(R + 24), (uint16_t)(r.timer - 1));
        }
        const bool looked = std::find(r.calls.begin(), r.calls.end(), EA28) != r.calls.end();
        EXPECT_EQ(gt_hex(g.f.get32(R + 16)), gt_hex(looked ? r.nearest : 0x99999999u));
    }
}

// One case of a close-range decision: me on its floor 0x500000 at X 0x1000000 (or above it by ah), the
// opponent placed relative to it; the pad words expected (KEEP: not written) and the completed flag set
// (its offset, 0 = none).
constexpr uint16_t KEEP = 0xEEEE;
struct decide_row {
    const char *name;
    // Only the low byte counts: 0x100 has a zero low byte and must fail as 0 does, before any
    // random draw.
    uint32_t roll;
    // The first three are added to the opponent's place and ah to my height. Heights grow
    // downward, so -0x100000 is above the floor and 0 is on it.
    int32_t ox, oh, odepth, ah;
    // The action goes to A + 86, where 224 is a limit in decision A: 224 gives held 0x20, while
    // 223 with the opponent higher gives 0x10. The facing goes to A + 187 and picks one flag of a
    // pair, 330 or 334, 338 or 342.
    uint8_t action, facing;
    // The exact draws in order. Their number is checked too, so a branch that draws once too often
    // or leaves one over fails the row.
    std::vector<uint32_t> randoms;
    uint16_t held, pressed, changed;
    uint32_t flag;
    bool turns;
};

// A decision sets at most one of these. The row's flag must read 1 and the others must keep their
// 0xEE.
const uint32_t FLAGS[] = {322, 326, 330, 334, 338, 342};

void run_decide(uint32_t entry, const decide_row &r) {
    tc_rig g;
    // This stub has to compute a real absolute value, because the decision compares the distances
    // that come back; returning R4 unchanged would break the rows with a negative offset.
    // Subtracting from 0u stays defined even for 0x80000000.
    g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    g.f.stub_ret(game::F_0606EF58, r.roll);
    g.f.stub(game::F_0606EEFE);
    g.f.fill(R, R + 36, 0x99);
    g.f.put32(R + 8, A);
    // The same field that a task fills from EA28, so the decision works against the nearest
    // opponent and not against the target at +12.
    g.f.put32(R + 16, O);
    g.f.fill(O, O + 440, 0xEE);
    g.f.put32(A + 120, 0x500000);
    g.f.put32(A + 128, 0x500000 + r.ah);
    g.f.put32(A + 124, 0x1000000);
    g.f.put32(A + 132, 0x200000);
    g.f.put8(A + 86, r.action);
    g.f.put8(A + 187, r.facing);
    g.f.put32(O + 120, 0x500000);
    g.f.put32(O + 128, 0x500000 + r.oh);
    g.f.put32(O + 124, 0x1000000 + r.ox);
    g.f.put32(O + 132, 0x200000 + r.odepth);
    tc_script(g.f, r.randoms);
    g.f.c.r[4] = R;
    g.f.run(entry);
    EXPECT_EQ(g.f.draws(), (int)r.randoms.size());
    EXPECT_EQ(gt_hex(g.f.get16(A + 418)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(g.f.get16(A + 420)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(g.f.get16(A + 422)), gt_hex(r.changed));
    // The final check allows RAM writes only in these ranges, so the flags have to be listed with
    // the pad words. A changed byte in the opponent or in the task's record fails the row.
    std::vector<ram_range> written{{A + 418, A + 424}};
    for (uint32_t off : FLAGS) {
        EXPECT_EQ(g.f.get8(A + off), off == r.flag ? 1u : 0xEEu) << off;
        written.push_back({A + off, A + off + 1});
    }
    int turned = 0;
    for (auto &k : g.f.calls)
        if (k.addr == game::F_0606EEFE) {
            ++turned;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
        }
    EXPECT_EQ(turned, r.turns ? 1 : 0);
    g.f.expect_ram_only(written);
}

constexpr uint16_t K = KEEP;

// The depth passes up to 0x100000 on either side and stops the decision at 0x100001. A 1 in 16
// draw hits when its low four bits are 0: 0x10 and 0x30 hit, 0x31 misses. At 0x900000 with draws
// 1, 1, 0x30, the first misses the 1 in 16, the second is odd and picks the odd moves, and 0x30
// hits, giving changed 4 and flag 338. At 0x800000 and 0xA00000 the first test is not made, so the
// first draw already picks odd or even.
TEST(St03vsControlAB, DecisionA) {
    const decide_row rows[] = {
        {"a failed roll", 0, 0x100000, 0, 0, 0, 16, 0, {}, K, K, K, 0, false},
        {"only the low byte of the roll", 0x100, 0x100000, 0, 0, 0, 16, 0, {}, K, K, K, 0, false},
        {"depth 0x100001", 1, 0x100000, 0, 0x100001, 0, 16, 0, {}, K, K, K, 0, false},
        {"depth 0x100000 decides", 1, 0x100000, 0, -0x100000, 0, 16, 0, {1}, 0x80, 4, K, 0, true},
        {"toward -X", 1, -0x100000, 0, 0, 0, 16, 0, {1}, 0x40, 4, K, 0, true},
        {"the same X counts as toward -X", 1, 0, 0, 0, 0, 16, 0, {1}, 0x40, 4, K, 0, true},
        {"223 below the opponent", 1, 0x900000, -0x100000, 0, 0, 223, 0, {}, 0x10, K, K, 0, false},
        {"224 above it", 1, 0x900000, 0, 0, -0x100000, 224, 0, {}, 0x20, K, K, 0, false},
        {"224 level with it", 1, 0x900000, 0, 0, 0, 224, 0, {}, 0x20, K, K, 0, false},
        {"1 in 16 at 0x900000", 1, 0x900000, 0, 0, 0, 16, 0, {0x10}, 0x90, K, K, 0, false},
        {"1 in 16 toward -X", 1, -0x900000, 0, 0, 0, 16, 0, {0x20}, 0x50, K, K, 0, false},
        {"1 in 16 missed, odd, slot 12", 1, 0x900000, 0, 0, 0, 16, 0, {1, 1, 0x30}, K, K, 4, 338, false},
        {"the odd slot 12 by facing", 1, 0x900000, 0, 0, 0, 16, 1, {1, 1, 0x30}, K, K, 4, 342, false},
        {"the odd slot 12 missed", 1, 0x900000, 0, 0, 0, 16, 0, {1, 1, 0x31}, K, K, K, 0, false},
        {"0x800000 skips the 1 in 16", 1, 0x800000, 0, 0, 0, 16, 0, {0}, K, K, K, 0, false},
        {"0xA00000 skips it too", 1, 0xA00000, 0, 0, 0, 16, 0, {1, 0x10}, K, K, 4, 338, false},
        {"odd below 0x200000", 1, 0x1FFFFF, 0, 0, 0, 16, 0, {1}, 0x80, 4, K, 0, true},
        {"odd 0x200000", 1, 0x200000, 0, 0, 0, 16, 0, {1}, 0, 1, K, 0, true},
        {"odd 0x300000", 1, 0x300000, 0, 0, 0, 16, 0, {1}, 0x80, 1, K, 0, true},
        {"odd 0x400000", 1, 0x400000, 0, 0, 0, 16, 0, {1}, 0x80, 4, K, 0, true},
        {"odd 0x600000", 1, 0x600000, 0, 0, 0, 16, 0, {1, 0}, K, K, 4, 338, false},
        {"odd 0xC00000", 1, 0xC00000, 0, 0, 0, 16, 0, {1}, K, K, K, 0, false},
        {"even below 0x300000", 1, 0x2FFFFF, 0, 0, 0, 16, 0, {2}, 0x20, 1, K, 0, true},
        {"even 0x300000", 1, 0x300000, 0, 0, 0, 16, 0, {2}, 0, 4, K, 0, true},
        {"even 0x400000", 1, 0x400000, 0, 0, 0, 16, 0, {2}, 0x20, 4, K, 0, true},
        {"even 0x600000", 1, 0x600000, 0, 0, 0, 16, 0, {2}, K, K, K, 0, false},
        {"opponent in the air, odd", 1, 0x300000, -0x100000, 0, 0, 16, 0, {1}, K, K, 1, 330, false},
        {"odd by facing", 1, 0x300000, -0x100000, 0, 0, 16, 1, {1}, K, K, 1, 334, false},
        {"even, facing +X", 1, 0x300000, -0x100000, 0, 0, 16, 0, {0}, K, K, 2, 322, false},
        {"even, facing -X", 1, 0x300000, -0x100000, 0, 0, 16, 1, {0}, K, K, 4, 322, false},
        {"in the air at height 0x600000", 1, 0x300000, -0x600000, 0, 0, 16, 0, {}, K, K, K, 0, false},
        {"in the air above 0x600000", 1, 0x500000, -0x600001, 0, 0, 16, 0, {}, K, K, 4, 330, false},
        {"in the air above it at 0x600000", 1, 0x600000, -0x700000, 0, 0, 16, 1, {}, K, K, K, 0, false},
        {"me higher, close", 1, 0x100000, 0, 0, -0x200000, 16, 0, {}, 0x20, 4, K, 0, true},
        {"me higher, farther", 1, 0x500000, 0, 0, -0x200000, 16, 0, {}, 0, 4, K, 0, true},
        {"me higher, far", 1, 0x600000, 0, 0, -0x200000, 16, 0, {}, K, K, K, 0, false},
        {"both in the air, me lower, close",
         1,
         0x300000,
         -0x400000,
         0,
         -0x100000,
         16,
         0,
         {},
         K,
         K,
         1,
         338,
         false},
        {"both in the air, me lower, farther",
         1,
         0x700000,
         -0x400000,
         0,
         -0x100000,
         16,
         1,
         {},
         K,
         K,
         4,
         342,
         false},
        {"both in the air, me lower, far",
         1,
         0x800000,
         -0x400000,
         0,
         -0x100000,
         16,
         0,
         {},
         K,
         K,
         K,
         0,
         false},
    };
    // A distance limit belongs to the farther band: odd 0x1FFFFF gives held 0x80 with pressed 4,
    // odd 0x200000 gives held 0 with pressed 1. Held 0x80 is toward +X and 0x40 toward -X, where
    // equal X belongs.
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        run_decide(DECIDE_A, r);
    }
}

// With both on the floor, decision B draws for a rare move before it tests the depth: 0x40 hits
// although the depth is 0x200000. The distance then gives changed 1 at 0x800000 and 4 at
// 0x1800000, while at 0x2000000 the decision goes on to the next draw. At 0x800000 with draws 1,
// 1, 1, 0, the first misses, the second picks the odd moves, the third misses again and 0 hits,
// giving changed 4 and flag 330. The rows with someone in the air draw nothing.
TEST(St03vsControlAB, DecisionB) {
    const decide_row rows[] = {
        {"a failed roll", 0, 0x100000, 0, 0, 0, 16, 0, {}, K, K, K, 0, false},
        {"rare close, past the depth", 1, 0x800000, 0, 0x200000, 0, 16, 0, {0x40}, K, K, 1, 322, true},
        {"rare farther", 1, 0x1800000, 0, 0, 0, 16, 0, {0xC0}, K, K, 4, 322, true},
        {"rare at 0x2000000 goes on", 1, 0x2000000, 0, 0, 0, 16, 0, {0x40, 0}, K, K, K, 0, false},
        {"depth 0x100001", 1, 0x100000, 0, 0x100001, 0, 16, 0, {1}, K, K, K, 0, false},
        {"depth 0x100000 decides", 1, 0x100000, 0, 0x100000, 0, 16, 0, {1, 1}, 0x80, 4, K, 0, true},
        {"odd toward -X", 1, -0x100000, 0, 0, 0, 16, 0, {1, 1}, 0x40, 4, K, 0, true},
        {"odd 0x300000", 1, 0x300000, 0, 0, 0, 16, 0, {1, 1}, 0, 1, K, 0, true},
        {"odd 0x400000", 1, 0x400000, 0, 0, 0, 16, 0, {1, 1}, 0x80, 1, K, 0, true},
        {"odd 0x500000", 1, 0x500000, 0, 0, 0, 16, 0, {1, 1}, 0x80, 4, K, 0, true},
        {"odd 0x600000, no roll, no turn", 1, 0x600000, 0, 0, 0, 16, 1, {1, 1}, K, K, 1, 334, false},
        {"odd 0x800000, first rare", 1, 0x800000, 0, 0, 0, 16, 0, {1, 1, 0}, K, K, 1, 330, false},
        {"odd 0x800000, second rare", 1, 0x800000, 0, 0, 0, 16, 0, {1, 1, 1, 0}, K, K, 4, 330, false},
        {"odd 0x800000, third rare", 1, 0x800000, 0, 0, 0, 16, 0, {1, 1, 1, 1, 0}, K, K, K, 326, true},
        {"odd 0x800000, all missed", 1, 0x800000, 0, 0, 0, 16, 0, {1, 1, 1, 1, 1}, K, K, K, 0, false},
        {"odd 0xA00000", 1, 0xA00000, 0, 0, 0, 16, 1, {1, 1, 0}, K, K, 4, 334, false},
        {"odd 0x1400000", 1, 0x1400000, 0, 0, 0, 16, 0, {1, 1, 0}, K, K, K, 326, true},
        {"even 0x200000", 1, 0x200000, 0, 0, 0, 16, 0, {1, 0}, 0x20, 1, K, 0, true},
        {"even 0x300000", 1, 0x300000, 0, 0, 0, 16, 0, {1, 0}, 0x20, 4, K, 0, true},
        {"even 0x400000, first rare", 1, 0x400000, 0, 0, 0, 16, 0, {1, 0, 0}, K, K, 1, 338, false},
        {"even 0x400000, second rare", 1, 0x400000, 0, 0, 0, 16, 1, {1, 0, 1, 0}, K, K, 4, 342, false},
        {"even 0x400000, both missed", 1, 0x400000, 0, 0, 0, 16, 0, {1, 0, 1, 1}, K, K, K, 0, false},
        {"even 0xA00000", 1, 0xA00000, 0, 0, 0, 16, 0, {1, 0, 0}, K, K, 4, 338, false},
        {"even 0x1400000", 1, 0x1400000, 0, 0, 0, 16, 0, {1, 0}, K, K, K, 0, false},
        {"opponent in the air", 1, 0x200000, -0x100000, 0, 0, 16, 0, {}, 0, 4, K, 0, true},
        {"opponent in the air at 0x300000", 1, 0x300000, -0x100000, 0, 0, 16, 0, {}, K, K, K, 0, false},
        {"me higher, close", 1, 0x200000, 0, 0, -0x200000, 16, 0, {}, 0, 1, K, 0, true},
        {"me higher, farther", 1, 0x600000, 0, 0, -0x200000, 16, 0, {}, 0x20, 4, K, 0, true},
        {"me higher, far", 1, 0x700000, 0, 0, -0x200000, 16, 0, {}, K, K, K, 0, false},
        {"both in the air, me lower", 1, 0x200000, -0x300000, 0, -0x100000, 16, 0, {}, 0x20, 1, K, 0, true},
        {"both in the air, me lower, dy 0x500000",
         1,
         0x200000,
         -0x600000,
         0,
         -0x100000,
         16,
         0,
         {},
         K,
         K,
         K,
         0,
         false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        run_decide(DECIDE_B, r);
    }
}

TEST(St03vsControlAB, DecisionsFromInside) {
    // Each joined with its frame built: R14 = me, R13 = the opponent, dx in R12 (task A) or R11 (task
    // B), R8 = dy (task A) or the stack words (task B).
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> locals;  // pushed in order (the last at the top)
        // B's rows enter just after the draw, so r0 is its result: 0 hits the rare move and 5
        // misses it, after which the depth on top of the stack, 0x100001, ends the decision. A's
        // table rows enter with the limit 0x300000 already in R3, which parts dx 0x250000 from
        // 0x350000.
        uint32_t r0, r3, dx;
        uint16_t held, pressed;
        uint32_t flag;
        bool turns;
    } rows[] = {
        {"A's odd table at 0x250000", 0x0609CDD6, {0x80}, 0, 0x300000, 0x250000, 0, 1, 0, true},
        {"A's odd table at 0x350000", 0x0609CDD6, {0x40}, 0, 0x300000, 0x350000, 0x40, 1, 0, true},
        {"A's turn", 0x0609CE74, {0x80}, 0, 0, 0, KEEP, KEEP, 0, true},
        {"B after a rare roll", 0x0609E36E, {0x100000, 0x100000}, 0, 0, 0x800000, KEEP, KEEP, 322, true},
        {"B after a missed roll, too deep",
         0x0609E36E,
         {0x100000, 0x100001},
         5,
         0,
         0x800000,
         KEEP,
         KEEP,
         0,
         false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        tc_rig g;
        g.f.stub(game::F_0606EEFE);
        g.f.fill(O, O + 440, 0xEE);
        for (uint32_t a : {A, O}) g.f.put32(a + 120, 0x500000), g.f.put32(a + 128, 0x500000);
        g.f.put32(A + 124, 0x1000000), g.f.put32(O + 124, 0x1000000 + r.dx);
        g.f.put8(A + 187, 0);
        const sh2_ctx caller = g.f.c;
        // The entries lie past the code that saves the registers, so the test builds the frame by
        // hand: R14 down to R8, then PR, then the locals on top. Another order would give the
        // caller the wrong registers back.
        for (int n : {14, 13, 12, 11, 10, 9, 8}) g.f.push_arg(caller.r[n]);
        g.f.push_arg(caller.pr);
        for (uint32_t v : r.locals) g.f.push_arg(v);
        g.f.c.r[14] = A, g.f.c.r[13] = O, g.f.c.r[12] = g.f.c.r[11] = r.dx, g.f.c.r[8] = 0;
        g.f.c.r[0] = r.r0, g.f.c.r[3] = r.r3;
        EXPECT_EQ(gt_hex(g.f.run_raw(r.entry)), gt_hex(caller.pr));
        // R8 to R14 are the registers a callee must preserve and R15 is the stack pointer, so
        // equality here shows that the locals and the whole frame were popped.
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(g.f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
        // One row expects 0x40, toward -X, although the opponent lies toward +X: the direction is
        // read from the pushed local and not worked out again from the positions.
        EXPECT_EQ(gt_hex(g.f.get16(A + 418)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(g.f.get16(A + 420)), gt_hex(r.pressed));
        for (uint32_t off : FLAGS) EXPECT_EQ(g.f.get8(A + off), off == r.flag ? 1u : 0xEEu) << off;
        EXPECT_EQ(g.f.calls.size(), r.turns ? 1u : 0u);
    }
}

}  // namespace
