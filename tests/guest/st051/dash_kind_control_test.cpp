// The dash-charge kind's control routine: its states, the fights, the rest with its wake-up and alert
// marker, the flight and the end of the actor.
#include <gtest/gtest.h>

#include <vector>

#include "dash_kind_rig.h"

namespace {

using V = std::vector<uint32_t>;
// Calls the control routine once per case and checks the state it leaves in the control record,
// the actor's fields and the exact order of its calls. States 0 and 1 set up and lead to the fight
// (16) or the rest (18); the rest wakes into 17, state 19 gives way to the flight (32) when points
// run low, and rest and flight both end in 48 past the screen edge, after which 49 frees the
// record. Each test prepares a ctl_rig, whose stubs answer the searches for opponents and the
// marker's allocation.
constexpr uint32_t A = dashk_rig::A, B = dashk_rig::B, R = dashk_rig::R, M = dashk_rig::M;
constexpr uint32_t T1 = 0x060C7000u, T2 = 0x060C7400u;  // the player actors 1 and 2
// 512.0, halfway between the rig's camera edges at 256.0 and 768.0, so the actor does not count as
// off the screen unless a row moves it.
constexpr uint32_t X0 = 0x02000000u;

// Starts from a live actor tied to the record. The stubs capture this and read the fields when
// they are called, so tests can set them after construction, but the rig must not be copied or
// moved.
struct ctl_rig : dashk_rig {
    // The answers of the random target search, the nearest opponent search and the marker's
    // allocation; 0 stands for none found or no room.
    uint32_t target = 0, nearest = 0, marker = M;
    int nearest_calls = 0;
    ctl_rig(uint16_t state) {
        f.put32(R + ctl::ACTOR, A);
        f.put16(R + ctl::STATE, state);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put32(A + act::X, X0);
        // Three different nonzero words, so that pads_cleared can only hold if the routine wrote
        // all three.
        f.put16(A + act::HELD, 0x1234);
        f.put16(A + act::PRESSED, 0x5678);
        f.put16(A + act::CHANGED, 0x9ABC);
        // With no player listed, a test that wants a score to change must enter the player actors
        // itself.
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(game::CAMERA + cam::EDGE_L, 0x01000000u);
        f.put32(game::CAMERA + cam::EDGE_R, 0x03000000u);
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) {
            ++nearest_calls;
            c.r[0] = nearest;
        });
        // This result has to come back as R6 of the allocation, which WakeUpMarker checks.
        f.stub_ret(k0::F_060094F4, 2);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = marker; });
        stubs({game::F_0606C70E, game::F_0606C8B4, game::F_0606CBF8, game::F_0606C5F0, game::F_0606C612,
               k0::F_060093FA, st051::F_0609BB8C, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C});
    }
    void run() {
        f.c.r[4] = R;
        f.run(0x0609B66E);
    }
    bool pads_cleared() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
};

// A running scene stops the routine before it clears the pads, yet an actor that has ended (state
// 2) or been freed (run 0) still takes the record to 49 and frees it. State 48 is the exception
// and waits for the scene to finish. Without a scene the pads are cleared even in the states that
// do nothing else.
TEST(St051DashKindControl, SceneByteAndEndedActors) {
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t scene;
        bool cleared;
        uint16_t state_after;
        V want;
    };
    const row rows[] = {
        {"a scene runs: nothing", 16, 1, 4, 1, false, 16, {}},
        {"a scene runs, the actor ended: freed", 16, 2, 4, 1, false, 49, {k0::F_060093FA}},
        {"a scene runs, the actor freed: freed", 17, 1, 0, 1, false, 49, {k0::F_060093FA}},
        {"a scene runs, state 48 waits", 48, 2, 4, 1, false, 48, {}},
        {"state 48 freed once the scene ends", 48, 2, 4, 0, true, 49, {k0::F_060093FA}},
        {"state 49 freed", 49, 1, 4, 0, true, 49, {k0::F_060093FA}},
        {"state 0 waits for the actor", 0, 0, 4, 0, true, 0, {}},
        {"state 1 waits for the actor", 1, 0, 4, 0, true, 1, {}},
        {"state 2 does nothing", 2, 1, 4, 0, true, 2, {}},
        {"state 20 does nothing", 20, 1, 4, 0, true, 20, {}},
        {"state 33 does nothing", 33, 1, 4, 0, true, 33, {}},
        {"state 50 does nothing", 50, 1, 4, 0, true, 50, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r(w.state);
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put16(A + act::RUN, w.run);
        r.f.put8(k0::STORY_EVENT, w.scene);
        r.run();
        EXPECT_EQ(r.pads_cleared(), w.cleared);
        // pads_cleared is already false when one word survives, so the held word is checked for
        // its original value as well.
        if (!w.cleared) {
            EXPECT_EQ(r.f.get16(A + act::HELD), 0x1234u);
        }
        EXPECT_EQ(r.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ(r.called(), w.want);
        if (!w.want.empty()) {
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(R));
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the free is a tail jump";
        }
    }
}

TEST(St051DashKindControl, SetUpStates) {
    for (uint16_t state : {0, 1}) {
        SCOPED_TRACE(state);
        ctl_rig r(state);
        // Set-up must bring the timer to 0, because a timer that has run out makes the first
        // fighting frame draw a target.
        r.f.put16(R + ctl::RETARGET, 77);
        r.run();
        EXPECT_EQ(r.called(), (V{game::F_0606C5F0, game::F_0606C612}));
        EXPECT_EQ(r.f.get16(R + ctl::RETARGET), 0u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), state ? 64u : 16u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(r.f.get8(A + 285), state ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::BOUNDS_OFF), state ? 1u : 0u);
        EXPECT_EQ(r.f.get16(R + ctl::STATE), state ? 18u : 16u);
    }
}

// A positive timer counts down by one; at 0 or below, a new target is fetched and the timer
// becomes the draw masked with 0x4FF. The mask drops bits 8 and 9, so 0x3FF gives 0xFF, 0x1234
// gives 0x34, and no wait falls in 256..1023. Without a target the movement call is left out;
// without an opponent the frame ends after the search.
TEST(St051DashKindControl, Fights) {
    struct row {
        const char *name;
        uint16_t state;
        int16_t timer;
        uint32_t target, nearest;
        V randoms;
        uint16_t timer_after;
        V want;
    };
    const uint32_t ECF2 = game::F_0606ECF2, EA28 = game::F_0606EA28, A70E = game::F_0606C70E,
                   B8B4 = game::F_0606C8B4, DEC = st051::F_0609BB8C, GRD = game::F_0606CBF8;
    const row rows[] = {
        {"16: timer runs", 16, 5, T1, B, {}, 4, {A70E, EA28, DEC, GRD}},
        {"16: a new target, 0x4FF", 16, 0, T1, B, {0xFFFF}, 0x4FF, {ECF2, A70E, EA28, DEC, GRD}},
        {"16: never 256..1023", 16, 0, T1, B, {0x3FF}, 0xFF, {ECF2, A70E, EA28, DEC, GRD}},
        {"16: negative timer draws", 16, -1, T1, B, {0x300}, 0, {ECF2, A70E, EA28, DEC, GRD}},
        {"16: no target, no input", 16, 0, 0, B, {0x400}, 0x400, {ECF2, EA28, DEC, GRD}},
        {"16: no opponent ends the frame", 16, 3, T1, 0, {}, 2, {A70E, EA28}},
        {"17: timer runs", 17, 1, T1, B, {}, 0, {B8B4, EA28, DEC, GRD}},
        {"17: a new target", 17, 0, T1, B, {0x1234}, 0x34, {ECF2, B8B4, EA28, DEC, GRD}},
        {"17: no opponent", 17, 2, T1, 0, {}, 1, {B8B4, EA28}},
        {"19: fights as 16", 19, 0, T1, B, {0x500}, 0x400, {ECF2, A70E, EA28, DEC, GRD}},
        {"19: timer runs", 19, 9, 0, B, {}, 8, {EA28, DEC, GRD}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r(w.state);
        r.randoms = w.randoms;
        r.target = w.target;
        r.nearest = w.nearest;
        r.f.put16(R + ctl::RETARGET, (uint16_t)w.timer);
        // While the timer runs no search is made, so the target must already be in the record.
        // Rows that draw leave it unset, which makes the later check prove that the routine stored
        // it.
        if (w.timer > 0) r.f.put32(R + ctl::TARGET, w.target);
        // Full points keep state 19 from turning to flight.
        r.f.put16(A + act::POINTS, 10);
        r.f.put16(A + act::POINTS_MAX, 10);
        r.run();
        EXPECT_EQ(r.drawn, w.randoms.size());
        EXPECT_EQ(r.f.get16(R + ctl::RETARGET), w.timer_after);
        EXPECT_EQ(r.called(), w.want);
        EXPECT_EQ(gt_hex(r.f.get32(R + ctl::TARGET)), gt_hex(w.target));
        EXPECT_EQ(gt_hex(r.f.get32(R + ctl::OPPONENT)), gt_hex(w.nearest));
        EXPECT_TRUE(r.pads_cleared());
        for (const call_rec &k : r.f.calls) {
            // The two searches take the actor in R4, the other calls the control record.
            const bool on_record = k.addr == A70E || k.addr == B8B4 || k.addr == DEC || k.addr == GRD;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_record ? R : A)) << gt_hex(k.addr);
        }
        if (r.called().back() == GRD) {
            const call_rec &g = r.f.calls.back();
            EXPECT_EQ(gt_hex(g.pr), gt_hex(SH2_SENTINEL_PR)) << "the guard reaction is a tail jump";
            EXPECT_EQ(gt_hex(g.r[15]), gt_hex(GT_STACK_TOP));
            // The saved registers must hold the caller's values again before the jump, since
            // control does not come back to restore them. Each canary includes its register
            // number, so swapped registers are noticed.
            for (int k = 8; k <= 14; ++k) EXPECT_EQ(gt_hex(g.r[k]), gt_hex(GT_CANARY + (uint32_t)k));
        }
    }
}

// The limit is the maximum halved towards zero, and only points below it flee: 7 gives 3, so 3
// stays and 2 flees. The negative rows tell this from a plain arithmetic shift: -7 gives -3, so -4
// flees, whereas a shift would give -4 and let it stay.
TEST(St051DashKindControl, FleesBelowHalfItsPoints) {
    struct row {
        const char *name;
        int16_t points, max;
        uint16_t actor_state;
        bool flees;
    };
    const row rows[] = {
        {"3 of 7 stays", 3, 7, 1, false},     {"2 of 7 flees", 2, 7, 1, true},
        {"-3 of -7 stays", -3, -7, 1, false}, {"-4 of -7 flees", -4, -7, 1, true},
        {"5 of 10 stays", 5, 10, 1, false},   {"4 of 10 flees", 4, 10, 1, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r(19);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put16(A + act::POINTS_MAX, (uint16_t)w.max);
        r.f.put16(R + ctl::RETARGET, 50);
        r.run();
        EXPECT_EQ(r.f.get16(R + ctl::STATE), w.flees ? 32u : 19u);
        // The frame that switches to 32 makes none of the stubbed calls; the run itself starts on
        // a later one.
        EXPECT_EQ(r.called().empty(), w.flees);
    }
}

struct rest_case {
    const char *name;
    uint8_t action;
    int32_t dx, dz;
    bool wakes;
    uint8_t facing;
};

// Waking needs both distances strictly inside their limits, 160.0 in X and 48.0 in depth:
// 0x009FFFFF wakes, 0x00A00000 does not. A hit (action 100) wakes at any distance as long as there
// is an opponent. The actor then faces the opponent, right when dx is 0.
TEST(St051DashKindControl, RestUntilAnOpponentComesNear) {
    const rest_case rows[] = {
        {"exactly 160.0 away: rests", 64, 0x00A00000, 0, false, 9},
        {"160.0 to the left: rests", 64, -0x00A00000, 0, false, 9},
        {"48.0 deep: rests", 64, 0x00640000, 0x00300000, false, 9},
        {"just within the depth: wakes", 64, 0x00640000, 0x002FFFFF, true, 0},
        {"just within in X, behind in depth: wakes", 64, 0x009FFFFF, -0x002FFFFF, true, 0},
        {"left of it: faces left", 64, -0x00100000, 0, true, 1},
        {"at its X: faces right", 64, 0, 0, true, 0},
        {"hit far away: wakes", 100, 0x01000000, 0x01000000, true, 0},
    };
    for (const rest_case &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r(18);
        r.nearest = B;
        r.f.put8(A + act::ACTION, w.action);
        // No row sets 9 on waking, so a resting frame that touched the facing would show.
        r.f.put8(A + act::FACING, 9);
        r.f.put8(A + 285, 1);
        r.f.put8(A + act::BOUNDS_OFF, 1);
        r.f.put32(A + act::DEPTH, 0x00400000u);
        // The unsigned sum wraps, so a negative offset works: -0x00100000 gives 0x01F00000, left
        // of the actor.
        r.f.put32(B + act::X, X0 + (uint32_t)w.dx);
        r.f.put32(B + act::DEPTH, 0x00400000u + (uint32_t)w.dz);
        r.run();
        EXPECT_EQ(r.f.get16(R + ctl::STATE), w.wakes ? 17u : 18u);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(gt_hex(r.f.get32(R + ctl::OPPONENT)), gt_hex(B));
        if (!w.wakes) {
            EXPECT_EQ(r.called(), V{game::F_0606EA28});
            continue;
        }
        // The opponent search runs twice, once for the distance check and once more after the two
        // setters; the marker's calls come last.
        EXPECT_EQ(r.called(), (V{game::F_0606EA28, game::F_0606C5F0, game::F_0606C612, game::F_0606EA28,
                                 k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04,
                                 game::F_0606CD3A, game::F_0606CD5C}));
        EXPECT_EQ(r.f.get8(A + act::ACTION), 3u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(r.f.get8(A + 285), 0u);
        EXPECT_EQ(r.f.get8(A + act::BOUNDS_OFF), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(R + ctl::TARGET)), gt_hex(B)) << "the nearest opponent, not a random one";
        // Postpones the first random target: the fight counts these 256 down before it draws.
        EXPECT_EQ(r.f.get16(R + ctl::RETARGET), 256u);
    }
}

TEST(St051DashKindControl, WakeUpMarker) {
    ctl_rig r(18);
    r.nearest = B;
    // Fills all 212 bytes, the size asked for below, so that fields left alone can be told from
    // fields set to 0.
    r.f.fill(M, M + 212, 0xDD);
    r.f.put32(A + act::HEIGHT, 0x00800000u);
    r.f.put32(A + act::DEPTH, 0x00400000u);
    r.f.put32(B + act::X, X0);
    r.f.put32(B + act::DEPTH, 0x00400000u);
    r.run();
    const call_rec *count = r.last_call(k0::F_060094F4), *alloc = r.last_call(k0::F_06009478);
    ASSERT_TRUE(count && alloc);
    EXPECT_EQ(count->r[4], 212u);
    EXPECT_EQ(alloc->r[4], 0xB0u);
    EXPECT_EQ(alloc->r[5], 0x210u);
    EXPECT_EQ(alloc->r[6], 2u);
    EXPECT_EQ(gt_hex(alloc->r[7]), gt_hex(game::F_060776F8));
    // Each of the four set-up routines gets its own part of the marker, given here as the offset
    // from its start.
    const uint32_t blocks[4][2] = {
        {game::F_0606CCFC, 0}, {game::F_0606CD04, 76}, {game::F_0606CD3A, 100}, {game::F_0606CD5C, 120}};
    for (const auto &b : blocks) EXPECT_EQ(gt_hex(r.last_call(b[0])->r[4]), gt_hex(M + b[1]));
    EXPECT_EQ(r.f.get8(M + 186), 0u);
    EXPECT_EQ(r.f.get8(M + 91), 60u);
    EXPECT_EQ(r.f.get16(M + 180), 16u);
    EXPECT_EQ(r.f.get16(M + 160), 144u);
    EXPECT_EQ(gt_hex(r.f.get32(M + 124)), gt_hex(X0));
    // Smaller values are higher up, so the marker sits 72.0 above the actor, at 0x00380000.
    EXPECT_EQ(gt_hex(r.f.get32(M + 128)), gt_hex(0x00800000u - 0x00480000u));
    EXPECT_EQ(gt_hex(r.f.get32(M + 132)), gt_hex(0x00400000u));
    for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(r.f.get32(M + off), 0u) << off;
    EXPECT_EQ(r.f.get16(M + 164), 256u);
    EXPECT_EQ(r.f.get8(M + 187), 0u);
    EXPECT_EQ(r.f.get16(M + 174), 4u);
    // These neighbours must keep the fill, which shows that the fields at 91 and 174 are written
    // in their own width.
    EXPECT_EQ(r.f.get8(M + 90), 0xDDu);
    EXPECT_EQ(r.f.get16(M + 176), 0xDDDDu);
}

// A failed allocation must not hold up the wake-up: state and action change as usual, and no
// set-up routine is called on the null marker.
TEST(St051DashKindControl, WakeUpWithoutRoomForTheMarker) {
    ctl_rig r(18);
    r.nearest = B;
    r.marker = 0;
    r.f.put32(B + act::X, X0);
    r.run();
    EXPECT_EQ(r.f.get16(R + ctl::STATE), 17u);
    EXPECT_EQ(r.f.get8(A + act::ACTION), 3u);
    EXPECT_EQ(r.called().back(), k0::F_06009478);
}

// Action 100 would wake the actor in the test above, but with no opponent found it stays at rest.
TEST(St051DashKindControl, RestNoOpponent) {
    ctl_rig r(18);
    r.f.put8(A + act::ACTION, 100);
    r.run();
    EXPECT_EQ(r.f.get16(R + ctl::STATE), 18u);
    EXPECT_EQ(r.called(), V{game::F_0606EA28});
}

// The actor ends once it is more than 128.0 past an edge: 0x01000000 - 0x00800001 = 0x007FFFFF on
// the left, 0x03800001 on the right. Every player present gets 8 points, and the record waits in
// 48 for the actor to go.
TEST(St051DashKindControl, EndingTheActor) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t action;
        int32_t x;
        bool p1, p2;
    };
    const row rows[] = {
        {"rest, left of the screen", 18, 64, 0x01000000 - 0x00800001, true, true},
        {"rest, only player 2", 18, 64, 0x00700000, false, true},
        {"rest, only player 1", 18, 64, 0x00700000, true, false},
        {"flee, right of the screen", 32, 65, 0x03800001, true, true},
        {"flee, left of the screen", 32, 16, 0x00000000, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r(w.state);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.f.fill(T1, T1 + 440, 0);
        r.f.fill(T2, T2 + 440, 0);
        // Different starting scores expose a mix-up of the players: 10 becomes 18 and 20 becomes
        // 28.
        r.f.put16(T1 + act::SCORE, 10);
        r.f.put16(T2 + act::SCORE, 20);
        // An absent player's record still exists but is not listed, so an unchanged score shows
        // that the routine goes by the list.
        if (w.p1) r.f.put32(k0::STORY_ACTORS + 4, T1);
        if (w.p2) r.f.put32(k0::STORY_ACTORS + 8, T2);
        r.run();
        EXPECT_EQ(r.f.get16(R + ctl::STATE), 48u);
        EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
        EXPECT_EQ(r.f.get16(T1 + act::SCORE), w.p1 ? 18u : 10u);
        EXPECT_EQ(r.f.get16(T2 + act::SCORE), w.p2 ? 28u : 20u);
        // The edge check comes first, so an actor that is leaving looks for no opponent.
        EXPECT_EQ(r.nearest_calls, 0);
    }
}

// The turn is the reverse of the one on waking: an opponent ahead or at the same X gives 1, one to
// the left gives 0. It needs less than 128.0 in X and 48.0 in depth, and a hit reaction blocks it.
// From action 16 the run starts first and the turn follows in the same frame.
TEST(St051DashKindControl, FleeRunAndTurnAway) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t dx, dz;
        uint8_t facing;
    };
    const row rows[] = {
        {"starts the run and turns away at once", 16, 0x00100000, 0, 1},
        {"ahead: faces away", 65, 0x00100000, 0, 1},
        {"at its X: faces away left", 65, 0, 0, 1},
        {"behind: faces away right", 65, -0x00100000, 0, 0},
        {"128.0 away: no turn", 65, 0x00800000, 0, 9},
        {"48.0 deep: no turn", 65, 0x00100000, 0x00300000, 9},
        {"just within: turns", 65, -0x007FFFFF, -0x002FFFFF, 0},
        {"in a hit reaction: no turn", 100, 0x00100000, 0, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ctl_rig r(32);
        r.nearest = B;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, 9);
        r.f.put32(B + act::X, X0 + (uint32_t)w.dx);
        // The offset is stored as B's depth itself, so the 48.0 rows hold only while A's depth is
        // 0.
        r.f.put32(B + act::DEPTH, (uint32_t)w.dz);
        r.run();
        EXPECT_EQ(r.f.get16(R + ctl::STATE), 32u);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        if (w.action == 16) {
            EXPECT_EQ(r.called(), (V{game::F_0606C5F0, game::F_0606C612, game::F_0606EA28}));
            EXPECT_EQ(r.f.get8(A + act::ACTION), 65u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(r.f.get8(A + act::BOUNDS_OFF), 1u);
            // 3.0 in 16.16.
            EXPECT_EQ(r.f.get32(A + act::VX), 0x00030000u);
        } else {
            EXPECT_EQ(r.called(), V{game::F_0606EA28});
        }
    }
}

}  // namespace
