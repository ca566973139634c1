// Fighter kind A's computer control: the decision's pad words by distance, heights, draws and
// difficulty, and the task's states (opening, fighting, waiting and turning to fight with its effect
// object, fleeing, leaving, ending).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor_rig.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "kind_rig.h"

namespace {

// The tests lay out guest records by hand, stub the routines that the code under test calls, run
// one guest routine, and then compare memory and the recorded calls. Decision and DifficultyGates
// run DECIDE itself, while the other tests stub it and run the whole task for one frame through
// task_rig. Coordinates are 16.16 fixed point, so 0x100000 is 16.0, and a smaller height value
// lies higher up. A field expected to read 0xEE bytes is one the code must leave as the fill
// pattern put it.
constexpr uint32_t A = KIND_ACTOR, C = KIND_CONTROL, O = KIND_OPPONENT, E = 0x060C5000u;
constexpr uint32_t DECIDE = st021::F_0609FD54;
// In a row's held and pressed columns K means the word must keep its old value, which is how a row
// says the decision wrote nothing.
constexpr uint16_t K = KIND_KEEP;
// Scripted draws, used up from the front. 0x10 has its low four bits clear, so it passes the 1 in
// 16 jump draw. In MISS_ODD the first 1 fails that draw and the second serves as the odd/even
// draw.
const std::vector<uint32_t> NONE{}, ODD{1}, EVEN{2}, JUMP{0x10}, MISS_ODD{1, 1};

TEST(St021FighterAControl, Decision) {
    struct named {
        const char *name;
        choice_case c;
    };
    // The rows sit on both sides of each limit. Depth allows 16.0 exactly but not 0x100001, and
    // the jump draw needs a distance above 128.0, not equal to it. With both on the ground an odd
    // draw answers below 80.0 in bands: 0x1FFFFF presses 1, 0x200000 presses 4, and from 48.0 a
    // direction is held too, 0x80 for an O at greater X and 0x40 at smaller X. Rows with somebody
    // in the air use NONE, since those branches decide without drawing.
    const named rows[] = {
        // roll, ox, oh, odepth, ah, action, facing, gauge, randoms, held, pressed, changed, flag, turns
        {"the roll fails", {0, 0x100000, 0, 0, 0, 16, 0, 0, NONE, K, K, K, 0, false}},
        {"dz 16.0 decides", {1, 0x100000, 0, -0x100000, 0, 16, 0, 0, ODD, 0, 1, K, 0, true}},
        {"dz past 16.0", {1, 0x100000, 0, 0x100001, 0, 16, 0, 0, NONE, K, K, K, 0, false}},
        {"1 in 16 jumps toward", {1, 0x900000, 0, 0, 0, 16, 0, 0, JUMP, 0x90, K, K, 0, false}},
        {"the other way", {1, -0x900000, 0, 0, 0, 16, 0, 0, JUMP, 0x50, K, K, 0, false}},
        {"128.0 makes no jump draw", {1, 0x800000, 0, 0, 0, 16, 0, 0, ODD, K, K, K, 0, false}},
        {"a missed jump goes on", {1, 0x900000, 0, 0, 0, 16, 0, 0, MISS_ODD, K, K, K, 0, false}},
        {"odd, 31.9", {1, 0x1FFFFF, 0, 0, 0, 16, 0, 0, ODD, 0, 1, K, 0, true}},
        {"odd, 32.0", {1, 0x200000, 0, 0, 0, 16, 0, 0, ODD, 0, 4, K, 0, true}},
        {"odd, 48.0", {1, 0x300000, 0, 0, 0, 16, 0, 0, ODD, 0x80, 1, K, 0, true}},
        {"odd, 64.0 the other way", {1, -0x400000, 0, 0, 0, 16, 0, 0, ODD, 0x40, 4, K, 0, true}},
        {"odd, 80.0", {1, 0x500000, 0, 0, 0, 16, 0, 0, ODD, K, K, K, 0, false}},
        {"even, close", {1, 0x100000, 0, 0, 0, 16, 0, 0, EVEN, 0x20, 1, K, 0, true}},
        {"even, 32.0 on difficulty 0", {1, 0x200000, 0, 0, 0, 16, 0, 0, EVEN, K, K, K, 0, false}},
        {"O up close", {1, 0x100000, -0x5FFFFF, 0, 0, 16, 0, 0, NONE, 0xA0, 1, K, 0, true}},
        {"O up close, higher", {1, 0x100000, -0x700000, 0, 0, 16, 0, 0, NONE, 0, 4, K, 0, true}},
        {"O high above", {1, 0x100000, -0x900000, 0, 0, 16, 0, 0, NONE, 0x20, 4, K, 0, true}},
        {"O up, 32.0", {1, 0x300000, -0x700000, 0, 0, 16, 0, 0, NONE, 0, 4, K, 0, true}},
        {"O up, 80.0", {1, 0x500000, -0x700000, 0, 0, 16, 0, 0, NONE, 0x20, 4, K, 0, true}},
        {"O up, 80.0 and 80.0", {1, 0x500000, -0x500000, 0, 0, 16, 0, 0, NONE, K, K, K, 0, false}},
        {"A above", {1, 0x200000, 0, 0, -0x4FFFFF, 16, 0, 0, NONE, 0x20, 1, K, 0, true}},
        {"A above, further", {1, 0x5FFFFF, 0, 0, -0x400000, 16, 0, 0, NONE, 0x20, 4, K, 0, true}},
        {"A above, 96.0", {1, 0x600000, 0, 0, -0x400000, 16, 0, 0, NONE, K, K, K, 0, false}},
        {"both up, O higher", {1, 0x200000, -0x500000, 0, -0x100000, 16, 0, 0, NONE, 0, 1, K, 0, true}},
        {"both up, further", {1, 0x500000, -0x500000, 0, -0x100000, 16, 0, 0, NONE, 0, 4, K, 0, true}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        run_choice(DECIDE, r.c, {});
    }
}

// The even answers past 32.0 by difficulty: A and O on their floors, O ahead at dx.
TEST(St021FighterAControl, DifficultyGates) {
    // The bands nest, so a failed gate falls through to the next one instead of ending the
    // decision. On difficulty 1 at 32.0 the draws {2, 1, 0x20} mean: 2 is even, 1 fails the first
    // gate, 0x20 passes the second, giving 0x20/4. Difficulty 2 passes with no gate draw, and 3
    // and -1 fail with none.
    struct {
        const char *name;
        int8_t difficulty;
        int32_t dx;
        std::vector<uint32_t> randoms;  // the odd/even draw first
        uint16_t held, pressed;
    } rows[] = {
        {"2 always passes", 2, 0x200000, {2}, 0xA0, 1},
        {"2, the 64.0 band", 2, 0x300000, {2}, 0x20, 4},
        {"2, the 80.0 band", 2, 0x400000, {2}, 0xA0, 4},
        {"1, a hit", 1, 0x200000, {2, 0x30}, 0xA0, 1},
        {"1, the second band", 1, 0x200000, {2, 1, 0x20}, 0x20, 4},
        {"1, the third band", 1, 0x200000, {2, 1, 1, 0}, 0xA0, 4},
        {"1, every gate fails", 1, 0x200000, {2, 1, 1, 1}, K, K},
        {"3 fails without a draw", 3, 0x200000, {2}, K, K},
        {"-1 too", -1, 0x400000, {2}, K, K},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        // Stands in for the absolute value. Negating as unsigned keeps 0x80000000 well defined,
        // where a signed negation would overflow.
        g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        g.f.stub_ret(game::F_0606EF58, 1);
        g.f.stub(game::F_0606EEFE);
        g.f.put8(k0::DIFFICULTY, (uint8_t)r.difficulty);
        g.f.put32(C + 8, A), g.f.put32(C + 16, O);
        g.f.fill(O, O + 440, 0xEE);
        // Equal values at +120 and +128 put both actors exactly on their floors, which keeps the
        // height branches out and leaves distance and difficulty to decide.
        for (uint32_t a : {A, O}) g.f.put32(a + 120, 0x500000), g.f.put32(a + 128, 0x500000);
        g.f.put32(A + 124, 0x1000000), g.f.put32(O + 124, 0x1000000 + r.dx);
        g.f.put32(A + 132, 0), g.f.put32(O + 132, 0);
        kind_script(g.f, r.randoms);
        g.f.c.r[4] = C;
        g.f.run(DECIDE);
        // The count has to match exactly, because one needless draw would shift every later answer
        // in the script.
        EXPECT_EQ(g.f.draws(), (int)r.randoms.size());
        EXPECT_EQ(gt_hex(g.f.get16(A + 418)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(g.f.get16(A + 420)), gt_hex(r.pressed));
        // This call goes with the pad words: it is made once when the decision writes them and not
        // at all when they are kept.
        EXPECT_EQ(calls_to(g.f, game::F_0606EEFE).size(), r.held == K ? 0u : 1u);
    }
}

// The task over one frame: the record at C, its actor A at X 16.0 inside edges 0 and 512.0.
struct task_rig {
    kind_rig g;
    std::vector<uint32_t> opponents;  // the answers of the nearest-opponent search, in turn
    task_rig(uint16_t state, uint16_t astate) {
        g.f.fill(C, C + 32, 0);
        g.f.put16(C + 2, state);
        g.f.put32(C + 8, A);
        g.f.put16(A + 0, 4);
        g.f.put16(A + 2, astate);
        g.f.put32(A + 124, 0x1000000);
        g.f.put32(A + 132, 0);
        // The two camera longs are the left and right edges. The waiting and fleeing tests measure
        // leaving from them, with a margin of 128.0 on the outside.
        g.f.put32(game::CAMERA + 408, 0);
        g.f.put32(game::CAMERA + 412, 0x2000000);
        g.f.fill(O, O + 440, 0);
        g.f.put32(O + 124, 0x1000000 + 0x400000);
        g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        g.f.stub(game::F_0606EA28, [this](sh2_ctx &c) {
            // An exhausted list answers 0, meaning nobody was found. A row therefore lists O once
            // for each search it expects to succeed.
            c.r[0] = opponents.empty() ? 0 : opponents.front();
            if (!opponents.empty()) opponents.erase(opponents.begin());
        });
        g.f.stub_ret(game::F_0606ECF2, 0);
        g.f.stub_ret(k0::F_06012336, 0x1634);
        g.f.stub_ret(k0::F_060094F4, 2);
        g.f.stub_ret(k0::F_06009478, E);
        g.stubs({game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4, game::F_0606CBF8,
                 k0::F_060093FA, DECIDE, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                 game::F_0606CD5C});
    }
    void run() {
        // The first argument travels in R4 under the SH-2 calling convention, so the task receives
        // its own record here and reaches the actor through C + 8.
        g.f.c.r[4] = C;
        g.f.run(0x0609F836);
    }
};

constexpr uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, EA28 = game::F_0606EA28,
                   ABS = k0::F_0601BBBC, FREE = k0::F_060093FA, CBF8 = game::F_0606CBF8;

TEST(St021FighterAControl, TaskStates) {
    // The rows pin the order of the checks made before the state is looked at. A gone or ending
    // actor is tested first and frees the task even while the event byte is set. The event byte
    // comes next and returns with the pad words untouched. Only after both are the pads cleared
    // and the state acted on, which is why even state 48 and the idle state 20 report cleared. The
    // row for -101 fixes the rounding of half: toward zero gives -50, so -51 is below it and
    // flees, while an arithmetic shift would give -51 and keep fighting.
    struct {
        const char *name;
        uint16_t state, astate, arun;
        uint8_t event;
        int16_t timer, points, points_max;
        uint32_t target;
        std::vector<uint32_t> opponents, calls;
        uint16_t state_after;
        // True when the held word was set to 0 during the frame, false when it still holds the
        // fill pattern.
        bool cleared;
    } rows[] = {
        {"0 waits for the actor", 0, 0, 4, 0, 5, 0, 0, 0, {}, {}, 0, true},
        {"0 stands it", 0, 1, 4, 0, 5, 0, 0, 0, {}, {C5F0, C612}, 16, true},
        {"1 sets it waiting", 1, 1, 4, 0, 5, 0, 0, 0, {}, {C5F0, C612}, 18, true},
        {"a gone actor ends it whatever the event byte", 16, 1, 0, 1, 5, 0, 0, 0, {}, {FREE}, 49, false},
        {"an ending actor too", 18, 2, 4, 0, 5, 0, 0, 0, {}, {FREE}, 49, false},
        {"the event byte stops a living one", 16, 1, 4, 1, 5, 0, 0, O, {O}, {}, 16, false},
        {"16 fights, common steering",
         16,
         1,
         4,
         0,
         3,
         0,
         0,
         O,
         {O},
         {game::F_0606C70E, EA28, DECIDE, CBF8},
         16,
         true},
        {"17 steers with the second form",
         17,
         1,
         4,
         0,
         3,
         0,
         0,
         O,
         {O},
         {game::F_0606C8B4, EA28, DECIDE, CBF8},
         17,
         true},
        {"re-pick finding none",
         16,
         1,
         4,
         0,
         0,
         0,
         0,
         O,
         {},
         {game::F_0606ECF2, k0::F_06012336, EA28},
         16,
         true},
        {"19 flees below half", 19, 1, 4, 0, 3, 49, 100, O, {O}, {}, 32, true},
        {"19 at half fights",
         19,
         1,
         4,
         0,
         3,
         50,
         100,
         O,
         {O},
         {game::F_0606C70E, EA28, DECIDE, CBF8},
         19,
         true},
        {"half of -101 is -50", 19, 1, 4, 0, 3, -51, -101, O, {O}, {}, 32, true},
        {"19 in task state 3 is gone", 19, 3, 4, 0, 3, 0, 100, O, {O}, {FREE}, 49, false},
        {"48 frees it", 48, 1, 4, 0, 3, 0, 0, O, {O}, {FREE}, 49, true},
        {"other states do nothing", 20, 1, 4, 0, 3, 0, 0, O, {O}, {}, 20, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig t(r.state, r.astate);
        t.opponents = r.opponents;
        // Replaces the live value 4 written by the constructor, so that a row can present an actor
        // whose first word is 0.
        t.g.f.put16(A + 0, r.arun);
        t.g.f.put8(k0::STORY_EVENT, r.event);
        t.g.f.put16(C + 24, (uint16_t)r.timer);
        t.g.f.put32(C + 12, r.target);
        t.g.f.put16(A + 242, (uint16_t)r.points);
        t.g.f.put16(A + 244, (uint16_t)r.points_max);
        t.run();
        EXPECT_EQ(t.g.called(), r.calls);
        EXPECT_EQ(t.g.f.get16(C + 2), r.state_after);
        EXPECT_EQ(t.g.f.get16(A + 418), r.cleared ? 0u : 0xEEEEu);
        // The control routines must be handed the task record, not the actor, so R4 is checked for
        // those and left alone for the helpers.
        for (const call_rec &k : t.g.f.calls) {
            if (k.addr == DECIDE || k.addr == CBF8 || k.addr == FREE || k.addr == game::F_0606C70E) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(C));
            }
            if (k.addr == CBF8 || k.addr == FREE) {
                // A return address equal to the one at entry shows a tail call: the callee returns
                // straight to the task's caller.
                EXPECT_EQ(gt_hex(k.pr), gt_hex(t.g.f.entry.pr));
            }
        }
        // Only the rows that really set the actor up get here. The timer started at 5, so reading
        // 0 shows that it was reset. State 0 must leave +285 and +280 alone, while state 1 sets
        // both to 1.
        if (r.state <= 1 && r.astate == 1) {
            EXPECT_EQ(t.g.f.get8(A + 86), r.state == 0 ? 16u : 64u);
            EXPECT_EQ(t.g.f.get8(A + 263), 1u);
            EXPECT_EQ(t.g.f.get16(C + 24), 0u);
            EXPECT_EQ(t.g.f.get8(A + 285), r.state == 0 ? 0xEEu : 1u);
            EXPECT_EQ(t.g.f.get8(A + 280), r.state == 0 ? 0xEEu : 1u);
        }
        // Four calls single out the rows that fight; the fleeing rows also start with timer 3 but
        // make no calls.
        if (r.timer == 3 && r.calls.size() == 4) {
            EXPECT_EQ(t.g.f.get16(C + 24), 2u);
        }
        // A timer of 0 makes the task look for a new target. The old target O must be dropped even
        // when the search finds nobody, and the timer is reloaded all the same. The stubbed draw
        // is 0x1634 and the reload 0x0434, so the draw is not stored whole.
        if (r.timer == 0 && r.state == 16) {
            EXPECT_EQ(t.g.f.get32(C + 12), 0u);
            EXPECT_EQ(t.g.f.get16(C + 24), 0x0434u);
        }
    }
}

TEST(St021FighterAControl, WaitingAndTurningToFight) {
    // The calls that create the effect object, in order. The first two happen even when the
    // allocation fails; the last four set up the object and need one to exist.
    const std::vector<uint32_t> SPAWN{k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                      game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C};
    // Waiting ends in one of two ways. Past the left edge by more than 128.0 the actor leaves, so
    // -0x800001 goes and -0x800000 stays. Otherwise, with an opponent found, it turns to fight if
    // O is under 160.0 in X and under 48.0 in depth, or if the actor is no longer in action 64,
    // whatever the distance.
    struct {
        const char *name;
        int32_t ax, ox, odepth;
        uint8_t action;
        uint32_t object;
        std::vector<uint32_t> opponents;
        bool turns, leaves;
    } rows[] = {
        {"beyond the left edge it leaves", -0x800001, 0, 0, 64, E, {O}, false, true},
        {"at 128.0 past it, not yet", -0x800000, 0x400000, 0x300000, 64, E, {O, O}, false, false},
        {"no opponent", 0x1000000, 0x400000, 0, 64, E, {}, false, false},
        {"near: turns to fight", 0x1000000, 0x9FFFFF, -0x2FFFFF, 64, E, {O, O}, true, false},
        {"near in X, far in depth", 0x1000000, 0x400000, 0x300000, 64, E, {O, O}, false, false},
        {"160.0 away", 0x1000000, -0xA00000, 0, 64, E, {O, O}, false, false},
        {"far but no longer in action 64", 0x1000000, -0xA00000, 0, 16, E, {O, O}, true, false},
        {"the task table full", 0x1000000, 0x400000, 0, 64, 0, {O, O}, true, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig t(18, 1);
        t.opponents = r.opponents;
        t.g.f.stub_ret(k0::F_06009478, r.object);
        t.g.f.fill(E, E + 212, 0xEE);
        t.g.f.put32(A + 124, (uint32_t)r.ax);
        t.g.f.put32(A + 128, 0x500000);
        t.g.f.put8(A + 86, r.action);
        // The offset is added as unsigned, so positions left of zero wrap as they would in a guest
        // register.
        t.g.f.put32(O + 124, (uint32_t)r.ax + (uint32_t)r.ox);
        t.g.f.put32(O + 132, (uint32_t)r.odepth);
        // Two other story actors show that leaving adds 8 to the word at +254 of each, in 16 bits:
        // 7 becomes 15, and 0xFFFF wraps to 7.
        const uint32_t e1 = 0x060C6000u, e2 = 0x060C6100u;
        t.g.f.put32(k0::STORY_ACTORS + 4, e1), t.g.f.put16(e1 + 254, 7);
        t.g.f.put32(k0::STORY_ACTORS + 8, e2), t.g.f.put16(e2 + 254, 0xFFFF);
        t.run();
        EXPECT_EQ(t.g.f.get16(C + 2), r.leaves ? 48u : r.turns ? 17u : 18u);
        EXPECT_EQ(t.g.f.get16(A + 2), r.leaves ? 2u : 1u);
        EXPECT_EQ(t.g.f.get16(e1 + 254), r.leaves ? 15u : 7u);
        EXPECT_EQ(t.g.f.get16(e2 + 254), r.leaves ? 7u : 0xFFFFu);
        if (r.leaves) {
            EXPECT_TRUE(t.g.called().empty());
            continue;
        }
        if (!r.turns) {
            EXPECT_EQ(t.g.f.get8(A + 86), r.action);
            continue;
        }
        std::vector<uint32_t> want{EA28, ABS};
        // Depth is measured only once X has proved near, so a distance of 160.0 or more costs a
        // single absolute value.
        if (r.ox > -0xA00000 && r.ox < 0xA00000) want.push_back(ABS);
        // The opponent is searched for a second time after the actor is set up, which is why the
        // turning rows supply O twice.
        want.insert(want.end(), {C5F0, C612, EA28});
        want.insert(want.end(), SPAWN.begin(), SPAWN.begin() + (r.object ? 6 : 2));
        EXPECT_EQ(t.g.called(), want);
        EXPECT_EQ(t.g.f.get8(A + 187), r.ox < 0 ? 1u : 0u);  // faces O
        EXPECT_EQ(t.g.f.get8(A + 86), 3u);
        EXPECT_EQ(t.g.f.get8(A + 263), 2u);
        EXPECT_EQ(t.g.f.get8(A + 285), 0u);
        EXPECT_EQ(t.g.f.get8(A + 280), 0u);
        EXPECT_EQ(gt_hex(t.g.f.get32(C + 12)), gt_hex(O));
        EXPECT_EQ(t.g.f.get16(C + 24), 256u);
        const call_rec &alloc = calls_to(t.g.f, k0::F_06009478)[0];
        EXPECT_EQ(alloc.r[4], 176u);
        EXPECT_EQ(alloc.r[5], 528u);
        // The same 2 that the F_060094F4 stub answers when asked with 212.
        EXPECT_EQ(alloc.r[6], 2u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_060776F8));
        EXPECT_EQ(calls_to(t.g.f, k0::F_060094F4)[0].r[4], 212u);
        if (r.object == 0) {
            // With no object returned, the block at E must stay as filled; the turn to fight has
            // still gone through in full.
            EXPECT_EQ(t.g.f.get8(E + 186), 0xEEu);
            continue;
        }
        EXPECT_EQ(t.g.f.get8(E + 186), 0u);
        EXPECT_EQ(t.g.f.get8(E + 91), 60u);
        EXPECT_EQ(t.g.f.get16(E + 180), 16u);
        EXPECT_EQ(t.g.f.get16(E + 160), 144u);
        EXPECT_EQ(t.g.f.get32(E + 124), (uint32_t)r.ax);
        // The effect starts 72.0 above the actor: 0x500000 less 0x480000 leaves 0x080000.
        EXPECT_EQ(gt_hex(t.g.f.get32(E + 128)), gt_hex(0x500000u - 0x480000u));
        EXPECT_EQ(t.g.f.get32(E + 132), 0u);
        for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(t.g.f.get32(E + off), 0u) << off;
        EXPECT_EQ(t.g.f.get16(E + 164), 0x0100u);
        EXPECT_EQ(t.g.f.get8(E + 187), 0u);
        EXPECT_EQ(t.g.f.get16(E + 174), 4u);
    }
}

TEST(St021FighterAControl, Fleeing) {
    // A runner turns away from an O that is under 48.0 in depth and under 128.0 in X. Facing 1
    // points to smaller X, so O at +64.0 gives facing 1 and O at -64.0 gives 0. Leaving is tested
    // before anything else and makes no calls: the right limit is 512.0 plus 128.0, so 0x2800000
    // still runs and 0x2800001 leaves.
    struct {
        const char *name;
        int32_t ax, ox, odepth;
        uint8_t action, facing;
        std::vector<uint32_t> opponents, calls;
        bool leaves;
        uint8_t facing_after;
    } rows[] = {
        {"standing: it starts running, then turns away",
         0x1000000,
         0x400000,
         0,
         16,
         0,
         {O},
         {C5F0, C612, EA28, ABS, ABS},
         false,
         1},
        {"running, O near ahead: turns away", 0x1000000, 0x400000, 0, 65, 0, {O}, {EA28, ABS, ABS}, false, 1},
        {"running, O near behind", 0x1000000, -0x400000, 0x2FFFFF, 65, 1, {O}, {EA28, ABS, ABS}, false, 0},
        {"O 128.0 away: kept", 0x1000000, 0x800000, 0, 65, 0, {O}, {EA28, ABS, ABS}, false, 0},
        {"O 48.0 deep: kept", 0x1000000, 0x400000, 0x300000, 65, 0, {O}, {EA28, ABS}, false, 0},
        {"no opponent", 0x1000000, 0x400000, 0, 65, 0, {}, {EA28}, false, 0},
        {"beyond the right edge", 0x2800001, 0, 0, 65, 0, {O}, {}, true, 0},
        {"beyond the left edge", -0x800001, 0, 0, 65, 0, {O}, {}, true, 0},
        {"at the right edge's 128.0", 0x2800000, 0x400000, 0, 65, 0, {O}, {EA28, ABS, ABS}, false, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig t(32, 1);
        t.opponents = r.opponents;
        t.g.f.put32(A + 124, (uint32_t)r.ax);
        t.g.f.put8(A + 86, r.action);
        t.g.f.put8(A + 187, r.facing);
        t.g.f.put32(O + 124, (uint32_t)r.ax + (uint32_t)r.ox);
        t.g.f.put32(O + 132, (uint32_t)r.odepth);
        t.run();
        // The call list also fixes the order of the distance tests. Here depth comes first, the
        // reverse of the waiting state, so an O that is 48.0 deep takes one absolute value and an
        // O that is 128.0 away takes two.
        EXPECT_EQ(t.g.called(), r.calls);
        EXPECT_EQ(t.g.f.get16(C + 2), r.leaves ? 48u : 32u);
        EXPECT_EQ(t.g.f.get8(A + 187), r.facing_after);
        // A standing actor is put into the run, at speed 3.0, and turned within the same frame.
        if (r.action == 16) {
            EXPECT_EQ(t.g.f.get8(A + 86), 65u);
            EXPECT_EQ(t.g.f.get8(A + 263), 1u);
            EXPECT_EQ(t.g.f.get8(A + 280), 1u);
            EXPECT_EQ(t.g.f.get32(A + 136), 0x00030000u);
        } else {
            // An actor already running must not have its speed written again.
            EXPECT_EQ(t.g.f.get32(A + 136), 0xEEEEEEEEu);
        }
    }
}

}  // namespace
