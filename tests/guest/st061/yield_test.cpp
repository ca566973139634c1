// The yielding-opponent control task: its checks, the fight until an eighth of the points, the
// yield (no side, the jump to the back, one of the actions 64 to 66) and the stand-up at an event.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st061/st061.h"
#include "st061_rig.h"

namespace {

// Runs the control task at 0609A41A one call at a time on a task record and an actor record built
// in guest memory. The rig's constructor sets up an ordinary fight and stubs the routines the task
// calls. A test then changes the few fields its case is about, runs the task, and compares the
// state halfword, the actor's fields and the ordered call log.
constexpr uint32_t CTL = 0x060C5800u, A = 0x060C5000u, FOE = 0x060C5A00u;

struct yield_rig {
    guest_fixture f{&st061_module};
    explicit yield_rig(uint16_t state) {
        st061_runtime(f);
        f.fill(CTL, CTL + 40, 0);
        f.fill(A, A + 440, 0);
        f.put16(CTL + 2, state);
        f.put32(CTL + 8, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        // An eighth of 80 is 10, so the 50 points set next keep the fight going, while the rows
        // with 10 and 4 points sit at and below the limit.
        f.put16(A + act::POINTS_MAX, 80);
        f.put16(A + act::POINTS, 50);
        f.put8(A + act::SIDE, 1);
        // A non-zero mark, so that a run which clears these halfwords can be told from one that
        // returns before reaching them.
        for (uint32_t o : {418u, 420u, 422u}) f.put16(A + o, 0x1111);
        f.put8(k0::STORY_EVENT, 0);
        f.put8(k0::STORY_PAUSE, 0);
        for (uint32_t a : {game::F_0606C5F0, game::F_060627F0, game::F_0606C70E, game::F_0606CBF8,
                           game::F_06062876, st061::F_060A1724, k0::F_060093FA})
            f.stub(a);
        f.stub_ret(game::F_0606ECF2, 0);
        f.stub_ret(game::F_0606EA28, FOE);
        f.stub_ret(game::F_06063504, 0xFFFFFFFEu);  // -2: action 66
        f.stub_ret(k0::F_06012336, 0x123);
    }
    void run() {
        f.calls.clear();
        f.c.r[4] = CTL;
        f.run(0x0609A41A);
    }
    // Drops two kernel helpers from the log, so a row lists the remaining calls without depending
    // on the task's arithmetic.
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336 && c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
};

TEST(St061Yield, StatesOfTheYield) {
    struct row {
        const char *name;
        uint16_t state;
        int16_t points;
        uint8_t action, event;
        uint16_t state_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t ATT = st061::F_060A1724;
    const row rows[] = {
        {"fighting", 1, 50, 0, 0, 1, {game::F_0606ECF2, game::F_0606EA28, ATT, game::F_0606CBF8}},
        {"at an eighth: yields", 1, 10, 0, 0, 2, {game::F_0606ECF2, game::F_0606EA28, ATT, game::F_0606CBF8}},
        {"yielded, knocked down", 2, 4, 3, 0, 2, {}},
        {"yielded, standing: the jump",
         2,
         4,
         16,
         0,
         4,
         {game::F_06062876, game::F_0606C5F0, game::F_060627F0, game::F_06063504}},
        {"landed: action 66", 3, 10, 16, 0, 4, {game::F_0606C5F0, game::F_060627F0, game::F_06063504}},
        {"holding until an event", 4, 10, 66, 0, 4, {}},
        {"an event stands it up", 4, 10, 66, 1, 0, {game::F_0606C5F0}},
        {"an event pauses the fight", 1, 50, 0, 1, 1, {}},
        {"state 5", 5, 50, 0, 0, 5, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        yield_rig r(w.state);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(k0::STORY_EVENT, w.event);
        // A count of 0 lets the retarget come due in this run, which is why the fighting rows
        // expect F_0606EA28.
        r.f.put16(CTL + 24, 0);
        r.run();
        EXPECT_EQ(r.f.get16(CTL + 2), w.state_after);
        EXPECT_EQ(r.calls(), w.calls);
        // An event holds the task back only below state 3. In state 4 it acts on the event, and
        // the halfwords are cleared as usual.
        const bool paused = w.event && w.state < 3;
        EXPECT_EQ(r.f.get16(A + 418), paused ? 0x1111u : 0u);
        if (w.state == 1 && w.state_after == 2) {
            EXPECT_EQ(r.f.get8(A + act::SIDE), 0xFFu);
            EXPECT_EQ(r.f.get8(A + act::SAVED_SIDE), 0xFFu);
        }
        if (w.state == 2) {
            EXPECT_EQ(r.f.get16(A + act::POINTS), 10u) << "held at the eighth";
        }
        if (w.state_after == 4 && w.state != 4) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 66u) << "0x40 + |-2|";
        }
    }
}

TEST(St061Yield, RetargetDelayAndTheEnd) {
    yield_rig r(1);
    r.f.stub_ret(k0::F_06012336, 0xFFFF);
    r.run();
    EXPECT_EQ(r.f.get16(CTL + 24), 0x4FFu) << "1279 frames";
    // The second run counts down by one; a fresh draw would have left 0x4FF again.
    r.run();
    EXPECT_EQ(r.f.get16(CTL + 24), 0x4FEu);
    // These are values of the actor's own state, not the task's: either one makes the task give up
    // its record.
    for (uint16_t s : {2, 3}) {
        yield_rig g(1);
        g.f.put16(A + act::STATE, s);
        g.run();
        const auto freed = calls_to(g.f, k0::F_060093FA);
        ASSERT_EQ(freed.size(), 1u);
        EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(CTL));
    }
    yield_rig h(1);
    h.f.put8(k0::STORY_PAUSE, 1);
    h.run();
    EXPECT_TRUE(h.f.calls.empty());
}

}  // namespace
