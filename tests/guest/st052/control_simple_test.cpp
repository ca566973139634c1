// The two simple computer-control routines: the end of the task, the hold, the start state, the
// neutral actor of routine A and the vitality floor of routine B.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Runs the two simple control routines on a control record and an actor laid out in guest RAM,
// with the calls that leave them stubbed and logged. A test builds a rig, overwrites the fields
// its case needs, calls run, then reads the fields and the call log back. Each case takes a fresh
// rig, because a run leaves its changes in the record, the actor and the log.
constexpr uint32_t CTL = 0x060C3000u, A = 0x060C3400u;
constexpr uint32_t ROUTINE_A = 0x0609B5B8u, ROUTINE_B = 0x0609B6B2u;

struct simple_rig {
    guest_fixture f{&st052_module};
    // Some fields start non-zero so that a change shows: HELD 0x40 shows a clear, RETARGET 5 shows
    // one count down to 4. The search F_0606EA28 answers 0, so no opponent is found unless a test
    // stubs it again.
    simple_rig(uint16_t state, uint16_t actor_state = 1) {
        f.fill(CTL, CTL + 36, 0);
        f.fill(A, A + 440, 0);
        f.put16(CTL + ctl::STATE, state);
        f.put16(CTL + ctl::RETARGET, 5);
        f.put32(CTL + ctl::ACTOR, A);
        f.put16(A + 0, 4);
        f.put16(A + act::STATE, actor_state);
        f.put8(k0::STORY_EVENT, 0);
        f.put8(k0::STORY_PAUSE, 0);
        f.put16(A + act::HELD, 0x40);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, st052::F_0609C528, k0::F_060093FA})
            f.stub(a);
        f.stub_ret(game::F_0606EA28, 0);
    }
    void run(uint32_t entry) {
        f.c.r[4] = CTL;
        f.run(entry);
    }
};

TEST(St052ControlSimple, EndHoldAndStart) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t state, actor_state, run_length;
        uint8_t pause, scene;
        bool freed, cleared;
        uint16_t after;
    };
    // The first row also has the pause byte at 1 and the second the scene byte at 1, yet both free
    // the task: the end is tested before the hold.
    const row rows[] = {
        {"A: the actor freed", ROUTINE_A, 1, 1, 0, 1, 0, true, false, 1},
        {"B: the actor in removal", ROUTINE_B, 1, 3, 4, 0, 1, true, false, 1},
        {"A: held", ROUTINE_A, 1, 1, 4, 1, 0, false, false, 1},
        {"B: in a scene", ROUTINE_B, 1, 1, 4, 0, 2, false, false, 1},
        {"A: state 0 before the set-up", ROUTINE_A, 0, 0, 4, 0, 0, false, true, 0},
        {"B: state 0 after the set-up", ROUTINE_B, 0, 1, 4, 0, 0, false, true, 1},
        {"A: state 2 only clears", ROUTINE_A, 2, 1, 4, 0, 0, false, true, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        simple_rig r(w.state, w.actor_state);
        r.f.put16(A + 0, w.run_length);
        r.f.put8(k0::STORY_PAUSE, w.pause);
        r.f.put8(k0::STORY_EVENT, w.scene);
        r.run(w.entry);
        const auto freed = calls_to(r.f, k0::F_060093FA);
        ASSERT_EQ(freed.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(CTL));
            // The free call carries the PR the routine was entered with, so it is a tail call and
            // nothing of the routine runs after its record is freed.
            EXPECT_EQ(gt_hex(freed[0].pr), gt_hex(SH2_SENTINEL_PR));
        }
        EXPECT_EQ(r.f.get16(A + act::HELD), w.cleared ? 0u : 0x40u);
        EXPECT_EQ(r.f.get16(CTL + ctl::STATE), w.after);
        // State 0 with the actor set up goes on as state 1 in the same run, so the timer has
        // already counted from 5 to 4. State 2 and a waiting state 0 leave it at 5.
        EXPECT_EQ(r.f.get16(CTL + ctl::RETARGET), w.after == 1 && w.cleared ? 4u : 5u)
            << "no reset of the timer";
    }
}

TEST(St052ControlSimple, NeutralActorAndVitalityFloor) {
    // Routine A: action 114 makes the actor neutral.
    simple_rig a(1);
    a.f.put8(A + act::ACTION, 114);
    a.f.put16(A + act::POINTS, 50);
    a.f.put8(A + 116, 0xFF);
    a.run(ROUTINE_A);
    EXPECT_EQ(a.f.get16(A + act::POINTS), 0u);
    EXPECT_EQ(a.f.get8(A + act::ACTION), 101u);
    EXPECT_EQ(a.f.get8(A + act::MOTION), 1u);
    EXPECT_EQ(a.f.get8(A + 116), 0u);
    EXPECT_EQ(a.f.get8(A + 261), 255u);
    EXPECT_EQ(a.f.get8(A + 262), 255u);
    EXPECT_EQ(a.f.get16(CTL + ctl::STATE), 2u);
    EXPECT_EQ(gt_hex(calls_to(a.f, game::F_0606C5F0).at(0).pr), "0609B688");
    // Routine B: the vitality floor of a sixteenth, rounded toward zero.
    struct row {
        int16_t v, m, after;
    };
    // Points below a sixteenth of POINTS_MAX are raised to it, both signed. For -33 the floor is
    // -2, where an arithmetic shift would give -3: -5 rises to -2 and -1 stays.
    const row rows[] = {{5, 160, 10}, {10, 160, 10}, {11, 160, 11},
                        {-3, 15, 0},  {-5, -33, -2}, {-1, -33, -1}};
    for (const row &w : rows) {
        SCOPED_TRACE(std::to_string(w.v) + " of " + std::to_string(w.m));
        simple_rig b(1);
        b.f.put16(A + act::POINTS, (uint16_t)w.v);
        b.f.put16(A + act::POINTS_MAX, (uint16_t)w.m);
        b.run(ROUTINE_B);
        EXPECT_EQ((int16_t)b.f.get16(A + act::POINTS), w.after);
    }
    // With an opponent the attack decision and the guard reaction run before the floor.
    simple_rig g(1);
    // POINTS is still 0 from the rig's fill, so the floor of 160 / 16 = 10 shows at the end.
    g.f.stub_ret(game::F_0606EA28, 0x060C3800);
    g.f.put16(A + act::POINTS_MAX, 160);
    g.run(ROUTINE_B);
    std::vector<std::pair<uint32_t, uint32_t>> got;
    for (const call_rec &c : g.f.calls) got.push_back({c.addr, c.pr});
    // The whole log is compared, so an extra call, a swapped pair or a different call site (the
    // PR) fails.
    EXPECT_EQ(got, (std::vector<std::pair<uint32_t, uint32_t>>{{game::F_0606EA28, 0x0609B774},
                                                               {st052::F_0609C528, 0x0609B782},
                                                               {game::F_0606CBF8, 0x0609B788}}));
    EXPECT_EQ(g.f.get16(A + act::POINTS), 10u);
}

}  // namespace
