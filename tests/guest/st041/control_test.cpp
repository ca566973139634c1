// The computer-control task: the end test and the scene pause, activation, the fight (retarget, steering,
// nearest opponent, attack decision, guard), the flee threshold, the ambush and its alert mark, the
// flight and the escape reward, and the freeing of the record.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st041/st041.h"

namespace {

constexpr uint32_t R = 0x060C5000u;  // the control record
constexpr uint32_t A = 0x060C1000u;  // its actor
constexpr uint32_t O = 0x060C2000u;  // the nearest opponent
constexpr uint32_t T = 0x060C3000u;  // a random target
constexpr uint32_t MARK = 0x060C6000u;
constexpr uint32_t P1 = 0x060C7000u, P2 = 0x060C7400u;

// Sets up an active actor and an opponent at the same X, between the camera edges, with no story
// players. The search and allocation stubs read the members at call time, so tests adjust nearest,
// target and mark after construction.
struct control_rig {
    guest_fixture f{&st041_module};
    uint32_t nearest = O, target = T, mark = MARK;
    control_rig(uint16_t state, uint16_t actor_state = 1) {
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        // This answer must travel on: the alert test passes 212 bytes in and expects the 2
        // returned here as R6 of the allocation.
        f.stub_ret(k0::F_060094F4, 2);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = mark; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // These callees return with R4 spoiled, so the task cannot lean on it from one call to the
        // next.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4,
                           st041::F_0609A4D8, game::F_0606CBF8, k0::F_060093FA, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.fill(R, R + 128, 0);
        f.put16(R + ctl::STATE, state);
        f.put32(R + ctl::ACTOR, A);
        f.fill(A, A + 440, 0);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, actor_state);
        // Three different nonzero values, so a pad field that was skipped by the clearing or
        // written by mistake can be told apart.
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        f.fill(O, O + 440, 0);
        // Empty player entries mean that no one is rewarded unless a test installs a pointer.
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put8(k0::STORY_EVENT, 0);
        // The escape limits lie 0x800000 outside these edges, at 0x00800000 on the left and
        // 0x02C00000 on the right.
        f.put32(game::CAMERA + cam::EDGE_L, 0x01000000);
        f.put32(game::CAMERA + cam::EDGE_R, 0x02400000);
        f.put32(A + act::X, 0x01800000);
        f.put32(O + act::X, 0x01800000);
    }
    void run() {
        f.calls.clear();
        // R4 is set again for each run because the guest code and the stubs overwrite it.
        f.c.r[4] = R;
        f.run(0x06099FBA);
    }
    uint16_t state() const { return f.get16(R + ctl::STATE); }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// The rows show the order of the checks. A removed or freed actor ends the task before the pads
// are cleared and before the scene pause, so 0x1111 survives. States 48 and 49 are reached after
// the clearing, so they free the record with empty pads. State 50 skips the end test: its actor is
// in state 2, yet nothing is freed.
TEST(St041Control, EndTestPauseAndFreeing) {
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t scene;
        bool cleared, freed;
        uint16_t after;
    };
    const row rows[] = {
        {"actor removed: freed the same frame, pads kept", 16, 2, 4, 0, false, true, 49},
        {"actor freed", 18, 1, 0, 0, false, true, 49},
        {"and so in a scene too", 16, 3, 4, 1, false, true, 49},
        {"a scene otherwise: nothing", 16, 1, 4, 1, false, false, 16},
        {"state 48 frees", 48, 1, 4, 0, true, true, 49},
        {"state 49 frees", 49, 1, 4, 0, true, true, 49},
        {"state 50: nothing but the pads", 50, 2, 4, 0, true, false, 50},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(w.state, w.actor_state);
        r.f.put16(A + act::RUN, w.run);
        r.f.put8(k0::STORY_EVENT, w.scene);
        r.nearest = 0;
        r.run();
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.cleared ? 0u : 0x1111u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.cleared ? 0u : 0x3333u);
        const auto freed = calls_to(r.f, k0::F_060093FA);
        ASSERT_EQ(freed.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(R));
            // PR still holds the outermost return address, so the task has already unwound its
            // frame and the freeing routine returns straight to the task's caller. Nothing in the
            // task runs after the record is gone.
            EXPECT_EQ(gt_hex(freed[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
    }
}

TEST(St041Control, ActivationAndFight) {
    struct row {
        const char *name;
        uint16_t state, actor_state;
        uint8_t action_after, motion_after;
        uint16_t after;
    };
    const row rows[] = {
        {"0 waits for the actor", 0, 0, 0, 0, 0},
        {"0 activates into 16", 0, 1, 16, 1, 16},
        {"1 waits", 1, 0, 0, 0, 1},
        {"1 activates into the ambush", 1, 1, 64, 1, 18},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(w.state, w.actor_state);
        // A nonzero timer shows that activation resets it to 0, which makes the first fight frame
        // pick a target, while a waiting task leaves the 9 alone.
        r.f.put16(R + ctl::RETARGET, 9);
        r.run();
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion_after);
        EXPECT_EQ(r.f.get16(R + ctl::RETARGET), w.actor_state ? 0u : 9u);
        // The byte at 285 and BOUNDS_OFF are set together on entering the ambush, and the alert
        // later drops both. Activation into the fight leaves them at 0.
        EXPECT_EQ(r.f.get8(A + 285), w.after == 18 ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::BOUNDS_OFF), w.after == 18 ? 1u : 0u);
    }
    // The fight: the order of the writers, retargeting at 0, the steering by state.
    struct fight {
        const char *name;
        uint16_t state;
        int16_t timer;
        uint32_t target, nearest;
        std::vector<uint32_t> calls;
        int16_t timer_after;
    };
    const uint32_t NEAR = game::F_0606EA28, PICK = game::F_0606ECF2, RND = k0::F_06012336;
    // clang-format off
    const fight fights[] = {
        {"16, timer running", 16, 5, 0, O, {game::F_0606C70E, NEAR, st041::F_0609A4D8, game::F_0606CBF8}, 4},
        {"17 steers the other way", 17, 5, 0, O, {game::F_0606C8B4, NEAR, st041::F_0609A4D8, game::F_0606CBF8}, 4},
        {"19 like 16", 19, 5, 0, O, {game::F_0606C70E, NEAR, st041::F_0609A4D8, game::F_0606CBF8}, 4},
        {"timer 0: a new target and timer", 16, 0, T, O, {PICK, RND, game::F_0606C70E, NEAR, st041::F_0609A4D8, game::F_0606CBF8}, 0x403},
        {"a target of 0 skips the steering", 16, -1, 0, O, {PICK, RND, NEAR, st041::F_0609A4D8, game::F_0606CBF8}, 0x403},
        {"no opponent: no decision, no guard", 16, 5, 0, 0, {game::F_0606C70E, NEAR}, 4},
    };
    // clang-format on
    for (const fight &w : fights) {
        SCOPED_TRACE(w.name);
        control_rig r(w.state);
        // The draw 0xF403 must become 0x403: kept whole, it would be a negative timer and force a
        // new target on the next frame.
        r.f.random_script({0xF403});
        r.f.put16(R + ctl::RETARGET, (uint16_t)w.timer);
        // A stored target lets the rows with a running timer steer although their search stub
        // would answer 0. In the row with timer -1 the new 0 must replace it, or the steering
        // would still be called.
        r.f.put32(R + ctl::TARGET, 0x060C3000);
        r.target = w.target;
        r.nearest = w.nearest;
        r.run();
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ((int16_t)r.f.get16(R + ctl::RETARGET), w.timer_after);
        EXPECT_EQ(r.f.get32(R + ctl::OPPONENT), w.nearest);
        EXPECT_EQ(r.f.get16(A + act::HELD), 0u) << "cleared first";
        for (const call_rec &c : r.f.calls) {
            // The two searches take the actor, the steering, decision and guard routines take the
            // record.
            const bool on_record = c.addr != PICK && c.addr != NEAR && c.addr != RND;
            if (c.addr != RND) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_record ? R : A)) << gt_hex(c.addr);
            }
        }
        // Without an opponent the last call is the search itself, which has to return into the
        // task, so the tail-call check would not hold.
        if (w.nearest) {
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the guard is a tail call";
        }
    }
}

// The limit is half the maximum, rounded toward zero, and points must be strictly below it. 9 / 2
// gives 4, so 4 fights and 3 flees. -3 / 2 gives -1, so -2 flees; a plain arithmetic shift would
// give -2 and keep that actor fighting.
TEST(St041Control, FleeThreshold) {
    struct row {
        const char *name;
        int16_t points, max;
        uint16_t actor_state;
        bool flees;
    };
    const row rows[] = {
        {"9: 4 still fights", 4, 9, 1, false},     {"9: 3 flees", 3, 9, 1, true},
        {"-3: -1 fights", -1, -3, 1, false},       {"-3: -2 flees", -2, -3, 1, true},
        {"not active: no test", 0, 100, 3, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(19, w.actor_state);
        r.f.put16(A + act::RUN, 4);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put16(A + act::POINTS_MAX, (uint16_t)w.max);
        r.f.put16(R + ctl::RETARGET, 5);
        r.run();
        // The end test comes first: 0 points of 100 would otherwise mean flight, but this actor's
        // state already closes the task.
        if (w.actor_state >= 2) {
            EXPECT_EQ(r.state(), 49u) << "a removed actor ends the task instead";
            continue;
        }
        EXPECT_EQ(r.state(), w.flees ? 32u : 19u);
        // The switch to 32 leaves the fight before the opponent search, so the flight begins on a
        // later frame.
        EXPECT_EQ(r.count(game::F_0606EA28), w.flees ? 0u : 1u);
    }
}

// Both distances must be strictly under their limits, on either side of the opponent. Action 64,
// the one set on entering the ambush, means undisturbed; the last row has action 40 and raises the
// alert from far outside the range.
TEST(St041Control, AmbushAndAlert) {
    struct row {
        const char *name;
        int32_t dx, dz;
        uint8_t action;
        bool alert;
    };
    const row rows[] = {
        {"near", 0x9FFFFF, 0x2FFFFF, 64, true},
        {"exactly 0xA00000 in X: no alert", 0xA00000, 0, 64, false},
        {"exactly 0x300000 in depth: no alert", 0, 0x300000, 64, false},
        {"behind, near", -0x9FFFFF, -0x100000, 64, true},
        {"far but disturbed", 0x1000000, 0, 40, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(18);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + 285, 1);
        r.f.put8(A + act::BOUNDS_OFF, 1);
        // The farthest row puts the actor at 0x02800000, still inside the right escape limit of
        // 0x02C00000, so the alert is tested and not the escape.
        r.f.put32(A + act::X, 0x01800000 + (uint32_t)w.dx);
        r.f.put32(A + act::HEIGHT, 0x00C00000);
        r.f.put32(A + act::DEPTH, 0x00600000 + (uint32_t)w.dz);
        r.f.put32(O + act::DEPTH, 0x00600000);
        // Fills the mark with a pattern over the 212 bytes the task asks for, so the checks below
        // can tell a field set to 0 from one left alone.
        r.f.fill(MARK, MARK + 212, 0xEE);
        r.run();
        EXPECT_EQ(r.state(), w.alert ? 17u : 18u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.alert ? 3u : w.action);
        if (!w.alert) {
            EXPECT_EQ(r.count(k0::F_06009478), 0u);
            continue;
        }
        // An actor right of the opponent gets 1, otherwise 0. The flight uses the opposite values,
        // because there it turns away.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.dx > 0 ? 1u : 0u) << "toward the opponent";
        EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(r.f.get8(A + 285), 0u);
        EXPECT_EQ(r.f.get8(A + act::BOUNDS_OFF), 0u);
        // The opponent that caused the alert becomes the steering target for 256 frames, so state
        // 17 needs no random pick at first.
        EXPECT_EQ(r.f.get32(R + ctl::TARGET), O);
        EXPECT_EQ(r.f.get16(R + ctl::RETARGET), 256u);
        // at(0) throws when the call is missing, which fails the test instead of reading an empty
        // vector.
        const call_rec alloc = calls_to(r.f, k0::F_06009478).at(0);
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        EXPECT_EQ(alloc.r[6], 2u) << "the record count";
        EXPECT_EQ(gt_hex(alloc.r[7]), "060776F8");
        EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 212u);
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CD04).at(0).r[4]), gt_hex(MARK + 76));
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CD5C).at(0).r[4]), gt_hex(MARK + 120));
        EXPECT_EQ(r.f.get8(MARK + 186), 0u);
        EXPECT_EQ(r.f.get8(MARK + 91), 60u);
        EXPECT_EQ(r.f.get16(MARK + 180), 16u);
        EXPECT_EQ(r.f.get16(MARK + 160), 144u);
        EXPECT_EQ(r.f.get32(MARK + 124), r.f.get32(A + act::X));
        // Smaller heights are higher up: 0x00C00000 less 72.0, or 0x00480000, is 0x00780000.
        EXPECT_EQ(gt_hex(r.f.get32(MARK + 128)), "00780000") << "72.0 above the actor";
        EXPECT_EQ(r.f.get32(MARK + 132), r.f.get32(A + act::DEPTH));
        for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(r.f.get32(MARK + off), 0u) << off;
        EXPECT_EQ(r.f.get16(MARK + 164), 256u);
        EXPECT_EQ(r.f.get8(MARK + 187), 0u);
        EXPECT_EQ(r.f.get16(MARK + 174), 4u);
        EXPECT_EQ(r.f.get8(MARK + 0), 0xEEu) << "other fields as they were";
    }
    // No room for the mark: the alert has happened all the same.
    control_rig n(18);
    // A null allocation must skip the set-up of the mark but not the change to state 17. The rig
    // leaves both fighters at the same spot and the action is not 64, so the alert is certain.
    n.mark = 0;
    n.f.put8(A + act::ACTION, 40);
    n.run();
    EXPECT_EQ(n.state(), 17u);
    EXPECT_EQ(n.count(game::F_0606CCFC), 0u);
}

// Both limits are exclusive: 0x02C00000 and 0x00800000 still count as inside, one unit beyond
// either escapes. The ambush shares this test with the flight.
TEST(St041Control, FlightAndEscape) {
    struct row {
        const char *name;
        uint16_t state;
        int32_t x;
        bool p1, p2;
        bool escapes;
    };
    const row rows[] = {
        {"fleeing at the right edge + 128: stays", 32, 0x02C00000, true, true, false},
        {"one unit further: escapes", 32, 0x02C00001, true, true, true},
        {"past the left edge", 32, 0x007FFFFF, false, true, true},
        {"ambush past the left edge", 18, 0x007FFFFF, true, false, true},
        {"ambush at the left edge - 128: stays", 18, 0x00800000, true, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(w.state);
        // No opponent, so no alert or turn can interfere. This is why the ambush row at the limit
        // stays in state 18 although its action, 65, is not the ambush's 64.
        r.nearest = 0;
        r.f.put8(A + act::ACTION, 65);
        r.f.put32(A + act::X, (uint32_t)w.x);
        // A player counts as present through this pointer alone. Both score fields are filled
        // regardless, so a reward paid to an absent player would show.
        if (w.p1) r.f.put32(k0::STORY_ACTORS + 4, P1);
        if (w.p2) r.f.put32(k0::STORY_ACTORS + 8, P2);
        r.f.put16(P1 + act::SCORE, 10);
        r.f.put16(P2 + act::SCORE, 20);
        r.run();
        EXPECT_EQ(r.state(), w.escapes ? 48u : w.state);
        // State 2 marks the actor as removed, and the end test then frees the record when the task
        // next runs.
        EXPECT_EQ(r.f.get16(A + act::STATE), w.escapes ? 2u : 1u);
        // Each present player gains 8, so 10 becomes 18; the reward is not split between two
        // players.
        EXPECT_EQ(r.f.get16(P1 + act::SCORE), w.escapes && w.p1 ? 18u : 10u);
        EXPECT_EQ(r.f.get16(P2 + act::SCORE), w.escapes && w.p2 ? 28u : 20u);
        EXPECT_EQ(r.count(k0::F_060093FA), 0u) << "freed on a later frame";
    }
    // Standing: into action 65 at 3.0, then away from a close opponent.
    struct turn {
        const char *name;
        int32_t dx, dz;
        uint8_t facing;
    };
    const turn turns[] = {
        {"opponent behind on the left: faces 0", 0x100000, 0, 0},
        {"opponent on the right: faces 1", -0x100000, 0, 1},
        {"same X: faces 1", 0, 0, 1},
        {"0x800000 away: no turn", 0x800000, 0, 7},
        {"too deep: no turn", 0x100000, 0x300000, 7},
    };
    for (const turn &w : turns) {
        SCOPED_TRACE(w.name);
        control_rig r(32);
        r.f.put8(A + act::ACTION, 16);
        // 7 is neither facing the turn writes, so it shows when no turn took place.
        r.f.put8(A + act::FACING, 7);
        // With dx 0x100000 the opponent is on the left and the actor must face 0 to run from it.
        // Equal X falls to 1. The turn needs less than 0x800000 in X and less than 0x300000 in
        // depth, so the exact limits leave the facing at 7.
        r.f.put32(A + act::X, 0x01800000 + (uint32_t)w.dx);
        r.f.put32(A + act::DEPTH, (uint32_t)w.dz);
        r.run();
        EXPECT_EQ(r.f.get8(A + act::ACTION), 65u);
        EXPECT_EQ(r.f.get8(A + act::BOUNDS_OFF), 1u);
        // 3.0 in 16.16 fixed point. It stays positive for both facings, so the direction is not
        // carried in its sign.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00030000");
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
    }
}

}  // namespace
