// Character 1's computer control task: its ends (the record freed at once when the actor is gone or
// finishing, whatever the suppression byte), the pad clearing, the start in state 0, and state 16's
// target, steering, decision and guard reaction with their return points.
#include <gtest/gtest.h>

#include "st151_rig.h"

namespace {

// Runs the guest routine at 0x0609A3CA on a hand-built control record and actor, with the routines
// it calls stubbed, then reads guest memory and the recorded calls. The rig links the two blocks
// and passes the record in R4; each test adds the fields its path reads. The checks cover the
// calls made, their order and the return address in PR, so they pin the control flow as well as
// the stored results.
constexpr uint32_t A = 0x060C1000u, REC = 0x060C2000u, OPP = 0x060C2400u, TARGET = 0x060C2800u;

// Both blocks start zeroed, so a field that a test does not set reads as 0. HELD starts at 0x1234
// so that a cleared pad word can be told from an untouched one.
struct rig {
    guest_fixture f{&st151_module};
    rig(uint16_t state, uint16_t run, uint16_t actor_state) {
        f.fill(A, A + 440, 0);
        f.fill(REC, REC + 36, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put16(REC + ctl::STATE, state);
        f.put16(A + act::RUN, run);
        f.put16(A + act::STATE, actor_state);
        f.put16(A + act::HELD, 0x1234);
        f.c.r[4] = REC;
    }
};

TEST(St151Char1Control, Ends) {
    // held_after shows how far the pass got: 0x1234 means it ended without clearing the pads.
    // State 48 gives both 0 and a freed record, so a single pass clears the pads and goes on to
    // the free.
    struct row {
        const char *name;
        uint16_t state, run, actor_state;
        uint8_t suppress;
        bool freed;
        uint16_t held_after;
    } rows[] = {
        {"actor gone, suppressed", 16, 0, 1, 1, true, 0x1234},
        {"actor finishing", 16, 4, 2, 0, true, 0x1234},
        {"state 48", 48, 4, 1, 0, true, 0},
        {"state 49 held by the suppression", 49, 4, 1, 1, false, 0x1234},
        {"state 5: pads cleared only", 5, 4, 1, 0, false, 0},
        {"state 0 before the actor starts", 0, 4, 0, 0, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g(w.state, w.run, w.actor_state);
        g.f.put8(k0::STORY_EVENT, w.suppress);
        g.f.stub(k0::F_060093FA);
        g.f.run(0x0609A3CA);
        const auto frees = calls_to(g.f, k0::F_060093FA);
        ASSERT_EQ(frees.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(REC));
            EXPECT_EQ(g.f.get16(REC + ctl::STATE), 49u);
        } else {
            EXPECT_EQ(g.f.get16(REC + ctl::STATE), w.state);
        }
        EXPECT_EQ(gt_hex(g.f.get16(A + act::HELD)), gt_hex(w.held_after));
        EXPECT_EQ(g.f.calls.size(), w.freed ? 1u : 0u);
    }
}

// Actor state 1 lets state 0 go on, where actor state 0 in Ends stays put. RETARGET and VX start
// nonzero to be seen cleared.
TEST(St151Char1Control, StartStanding) {
    rig g(0, 4, 1);
    g.f.put16(REC + ctl::RETARGET, 7);
    g.f.put32(A + act::VX, 0x1111);
    g.f.stub(game::F_0606C5F0);
    g.f.run(0x0609A3CA);
    ASSERT_EQ(g.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(g.f.calls[0].pr), "0609A44C");
    EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(g.f.get16(REC + ctl::STATE), 16u);
    EXPECT_EQ(g.f.get16(REC + ctl::RETARGET), 0u);
    EXPECT_EQ(g.f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(g.f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(g.f.get32(A + act::VX), 0u);
}

// State 16: the timer, the target drawn when it has run out, the steering only with a target, and the
// decision and guard reaction only with a nearest opponent.
TEST(St151Char1Control, Running) {
    // The timer is tested before it is counted down: 1 becomes 0 without drawing a target in that
    // pass, while 0 or below draws one at once. The new timer is the draw masked with 0x4FF, here
    // 0x1ABC & 0x4FF = 0xBC, or 188, and it is not counted down in the same pass.
    struct row {
        const char *name;
        int16_t timer;
        uint32_t target, nearest;
        std::vector<uint32_t> calls, rets;
        uint16_t timer_after;
        uint32_t target_after;
    } rows[] = {
        {"timer running, target kept, no opponent",
         5,
         TARGET,
         0,
         {game::F_0606C70E, game::F_0606EA28},
         {0x0609A490, 0x0609A496},
         4,
         TARGET},
        {"timer 1: down to 0, no steering without a target", 1, 0, 0, {game::F_0606EA28}, {0x0609A496}, 0, 0},
        {"timer out: a new target, the random timer",
         0,
         0,
         OPP,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, st151::F_0609A4F4,
          game::F_0606CBF8},
         {0x0609A478, 0x0609A47E, 0x0609A490, 0x0609A496, 0x0609A4A2, 0xA5A5A5A4},
         0x4FF & 0x1ABC,
         TARGET},
        {"negative timer acts as 0",
         -3,
         0,
         0,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28},
         {0x0609A478, 0x0609A47E, 0x0609A490, 0x0609A496},
         0x4FF & 0x1ABC,
         TARGET},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g(16, 4, 1);
        g.f.put16(REC + ctl::RETARGET, (uint16_t)w.timer);
        g.f.put32(REC + ctl::TARGET, w.target);
        g.f.stub_ret(game::F_0606ECF2, TARGET);
        g.f.random_script({0x1ABC});
        g.f.stub(game::F_0606C70E);
        g.f.stub_ret(game::F_0606EA28, w.nearest);
        g.f.stub(st151::F_0609A4F4);
        g.f.stub(game::F_0606CBF8);
        // A marker for the caller's return address: finding it in PR at the last call shows that
        // the routine ends there by a jump, with nothing left to run afterwards.
        g.f.c.pr = 0xA5A5A5A4u;
        g.f.run(0x0609A3CA);
        std::vector<uint32_t> got, rets;
        for (const call_rec &r : g.f.calls) got.push_back(r.addr), rets.push_back(r.pr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(rets, w.rets);
        EXPECT_EQ(g.f.get16(REC + ctl::RETARGET), w.timer_after);
        EXPECT_EQ(gt_hex(g.f.get32(REC + ctl::TARGET)), gt_hex(w.target_after));
        EXPECT_EQ(gt_hex(g.f.get32(REC + ctl::OPPONENT)), gt_hex(w.nearest));
        // The stubs write no pad words, so this 0 comes from the routine's own clearing.
        EXPECT_EQ(g.f.get16(A + act::HELD), 0u);
    }
}

}  // namespace
