// Kind B20A's computer-control task: the end tests, the event phase, the start states, the fight step
// with its re-target timer, the switch to fleeing below half the points, the flight and its end.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace {

// The records lie 0x400 bytes apart, so the 440-byte fills of A and OPP cannot run into the next
// one. The rig clears R, A and OPP but not P1 or P2, so a test that credits a score first sets
// that word itself.
constexpr uint32_t R = 0x060C2000u, A = 0x060C1000u, OPP = 0x060C1400u, P1 = 0x060C1800u, P2 = 0x060C1C00u;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;

using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// The callees stubbed leave R4 changed, as real ones may: every call must set its own.
void clobber_r4(sh2_ctx &c) {
    c.r[4] = 0xDEADBEEFu;
}

// Runs single frames of the task from its entry with its callees stubbed. The defaults are state
// 0, an actor in play (RUN 4, STATE 1) and empty story slots; a test changes memory, calls run(),
// then reads memory and the call log. Several stubs capture the rig's address, so it must not be
// copied or moved.
struct control_rig {
    guest_fixture f{&st072_module};
    // Results of the two searches: F_0606EA28 returns opponent and F_0606ECF2 returns target. The
    // stubs read them when called, so a test can set them after construction; 0 means nobody was
    // found.
    uint32_t opponent = OPP, target = OPP;
    control_rig() {
        st072_runtime(f);
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(OPP, OPP + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4,
                           game::F_0606CBF8, k0::F_060093FA, st072::F_0609C08C})
            f.stub(a, clobber_r4);
        // The continuations finish the routine: they pop its frame (PR, R8 to R14) and return.
        for (uint32_t a : {st072::F_0609BC5C, st072::F_0609BD24, st072::F_0609C058})
            f.stub(a, [this](sh2_ctx &c) {
                // PR lies at the stack top with R8 to R14 above it: R8 is read at 4 * (8 - 7) = 4
                // and R14 at 28. The eight words make up the 32 bytes dropped afterwards.
                c.pr = f.get32(c.r[15]);
                for (int r = 8; r <= 14; ++r) c.r[r] = f.get32(c.r[15] + 4 * (r - 7));
                c.r[15] += 32;
                c.next = c.pr;
            });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = opponent; });
        // Absolute value, negated as unsigned so that 0x80000000 causes no signed overflow in the
        // host.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put32(k0::STORY_ACTORS + 4, 0);
        f.put32(k0::STORY_ACTORS + 8, 0);
        // With these edges the flight's limits, 128.0 outside the screen, are 0x01000000 -
        // 0x00800000 = 0x00800000 on the left and 0x02400000 + 0x00800000 = 0x02C00000 on the
        // right.
        f.put32(EDGE_L, 0x01000000);
        f.put32(EDGE_R, 0x02400000);
    }
    void state(uint16_t s) { f.put16(R + ctl::STATE, s); }
    void pads(uint16_t v) {
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + off, v);
    }
    // Clears the call log but leaves memory alone, so repeated calls step the task through
    // successive frames and called() reports the latest one.
    void run() {
        f.calls.clear();
        f.c.r[4] = R;
        f.run(0x0609BB6E);
    }
    // Pairs each callee with the PR it was entered with, leaving out F_06012336. A PR inside the
    // routine shows a subroutine call; SH2_SENTINEL_PR shows a jump, since a jump leaves the
    // caller's PR in place.
    calls called() const {
        calls v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336) v.push_back({c.addr, c.pr});
        return v;
    }
};

// The rows pin the order of the checks. An actor with STATE 2 ends state 16 even during an event;
// otherwise a nonzero event returns before the pads are cleared; only after that does the task's
// state decide. States without a step of their own just leave the pads at 0.
TEST(St072ControlB20A, EndsAndEvents) {
    struct row {
        const char *name;
        // life goes to the actor's STATE and run to its RUN, while state is the task's own. With
        // RUN 4, life 0 only makes states 0 and 1 wait; with run 0 as well, the record is freed.
        uint16_t state, life, run;
        uint8_t event;
        uint16_t state_after;
        bool freed, pads_cleared;
    };
    const row rows[] = {
        {"actor leaving ends at once, during an event too", 16, 2, 4, 1, 49, true, false},
        {"actor freed", 0, 0, 0, 0, 49, true, false},
        {"state 48 waits for free play", 48, 1, 4, 3, 48, false, false},
        {"state 48 frees", 48, 1, 4, 0, 49, true, true},
        {"state 49 frees", 49, 5, 0, 0, 49, true, true},
        {"event: nothing", 16, 1, 4, 2, 16, false, false},
        {"state 0 waiting for the actor", 0, 0, 4, 0, 0, false, true},
        {"state 1 waiting for the actor", 1, 0, 4, 0, 1, false, true},
        {"unnamed state below 48", 20, 1, 4, 0, 20, false, true},
        {"unnamed state above 49", 50, 3, 4, 0, 50, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        control_rig g;
        g.state(r.state);
        g.f.put16(A + act::STATE, r.life);
        g.f.put16(A + act::RUN, r.run);
        g.f.put8(k0::STORY_EVENT, r.event);
        // A nonzero pattern, so that pads left alone can be told from pads cleared.
        g.pads(0x1234);
        g.run();
        EXPECT_EQ(g.f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ(g.called(), (r.freed ? calls{{k0::F_060093FA, SH2_SENTINEL_PR}} : calls{}));
        if (r.freed) {
            // What is freed is the control record, not the actor it drives.
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(R));
        }
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(g.f.get16(A + off), r.pads_cleared ? 0u : 0x1234u) << off;
    }
}

TEST(St072ControlB20A, StartStates) {
    // State 0: standing, motion mode 1, timer 0, state 16.
    control_rig g;
    // The rig zeroes the record, so the reset of the timer shows only if it starts from another
    // value.
    g.f.put16(R + ctl::RETARGET, 77);
    g.run();
    EXPECT_EQ(g.called(), (calls{{game::F_0606C5F0, 0x0609BC1C}, {game::F_0606C612, 0x0609BC22}}));
    EXPECT_EQ(g.f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(g.f.get8(A + act::MOTION), 1u);
    EXPECT_EQ(g.f.get16(R + ctl::RETARGET), 0u);
    EXPECT_EQ(g.f.get16(R + ctl::STATE), 16u);
    // State 1 hands over to its continuation with R0 = 0, R3 = the reset, R11 = 1; state 18 with R0 = 124.
    for (uint16_t s : {1, 18}) {
        SCOPED_TRACE(s);
        control_rig h;
        h.state(s);
        h.run();
        const uint32_t to = s == 1 ? st072::F_0609BC5C : st072::F_0609BD24;
        // The list must match before back() is read, hence the ASSERT. The sentinel PR shows that
        // the continuation is jumped to with the routine's frame still on the stack, which is why
        // its stub pops that frame.
        ASSERT_EQ(h.called(), (calls{{to, SH2_SENTINEL_PR}}));
        const call_rec &c = h.f.calls.back();
        EXPECT_EQ(c.r[0], s == 1 ? 0u : 124u);
        if (s == 1) {
            EXPECT_EQ(gt_hex(c.r[3]), gt_hex(game::F_0606C5F0));
        }
        // R8 to R14 belong to the hand-over: the dispatch has loaded them before it jumps, so a
        // change to its register use has to keep these values.
        EXPECT_EQ(c.r[13], R);
        EXPECT_EQ(c.r[14], A);
        EXPECT_EQ(c.r[8], 48u);
        EXPECT_EQ(c.r[9], game::F_0606EA28);
        EXPECT_EQ(c.r[10], k0::STORY_ACTORS);
        EXPECT_EQ(c.r[11], 1u);
        EXPECT_EQ(c.r[12], 0u);
    }
}

// States 16 and 19 make the same calls from different places; 17 has F_0606C8B4 as its input step
// instead of F_0606C70E. A timer of 0 or less draws a new target, and a positive one only counts
// down: 1 becomes 0 without a draw, and the draw comes a frame later.
TEST(St072ControlB20A, FightStep) {
    struct row {
        const char *name;
        uint16_t state;
        int16_t timer;
        bool target, opponent;
        calls made;
        int16_t timer_after;
    };
    const uint32_t E = game::F_0606ECF2, N = game::F_0606EA28, CH = st072::F_0609C08C, G = game::F_0606CBF8,
                   P = SH2_SENTINEL_PR;
    // The two searches gate different calls. Without a target the input step is skipped but the
    // attack choice still runs; without an opponent F_0609C08C and F_0606CBF8 are both skipped.
    const row rows[] = {
        {"16 re-targets at 0",
         16,
         0,
         true,
         true,
         {{E, 0x0609BC8E}, {game::F_0606C70E, 0x0609BCA6}, {N, 0x0609BCAA}, {CH, 0x0609BCBA}, {G, P}},
         0x4FF},
        {"16 counts down",
         16,
         5,
         true,
         true,
         {{game::F_0606C70E, 0x0609BCA6}, {N, 0x0609BCAA}, {CH, 0x0609BCBA}, {G, P}},
         4},
        {"16 negative timer re-targets",
         16,
         -3,
         false,
         true,
         {{E, 0x0609BC8E}, {N, 0x0609BCAA}, {CH, 0x0609BCBA}, {G, P}},
         0x4FF},
        {"17 with no opponent", 17, 1, true, false, {{game::F_0606C8B4, 0x0609BCF8}, {N, 0x0609BCFC}}, 0},
        {"17 re-targets",
         17,
         0,
         true,
         true,
         {{E, 0x0609BCE0}, {game::F_0606C8B4, 0x0609BCF8}, {N, 0x0609BCFC}, {CH, 0x0609BD0C}, {G, P}},
         0x4FF},
        {"19 fights",
         19,
         0,
         true,
         true,
         {{E, 0x0609BF20}, {game::F_0606C70E, 0x0609BF38}, {N, 0x0609BF3C}, {CH, 0x0609BF4C}, {G, P}},
         0x4FF},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        control_rig g;
        g.state(r.state);
        g.f.put16(R + ctl::RETARGET, (uint16_t)r.timer);
        // Nonzero on purpose: a frame that only counts down keeps this old target and so still
        // takes the input step.
        g.f.put32(R + ctl::TARGET, 0x0BADF00Du);
        g.target = r.target ? OPP : 0;
        g.opponent = r.opponent ? OPP : 0;
        g.f.random_script({0xFFFFFFFFu});
        g.f.put32(R + ctl::OPPONENT, 0x0BADF00Du);
        g.run();
        EXPECT_EQ(g.called(), r.made);
        EXPECT_EQ((int16_t)g.f.get16(R + ctl::RETARGET), r.timer_after);
        EXPECT_EQ(g.f.get32(R + ctl::OPPONENT), r.opponent ? OPP : 0u);
        // F_0606C70E and F_0609C08C leave 0xDEADBEEF in R4, so the calls after them pass only if
        // the routine loads R4 again.
        for (const call_rec &c : g.f.calls) {
            const bool on_record =
                c.addr == game::F_0606C70E || c.addr == game::F_0606C8B4 || c.addr == CH || c.addr == G;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_record ? R : A)) << gt_hex(c.addr);
        }
        // Only a frame that re-targets draws a random number, and it stores the search's result
        // even when that is 0.
        if (r.made.size() > 0 && r.made[0].first == E) {
            EXPECT_EQ(g.f.draws(), 1);
            EXPECT_EQ(g.f.get32(R + ctl::TARGET), r.target ? OPP : 0u);
        }
    }
    // The new timer is the random number's bits 0x4FF.
    control_rig g;
    g.state(16);
    // The draw has bits 0x300 set and the mask drops them: 0xA7FF & 0x4FF is 0x4FF, not 0x7FF.
    g.f.random_script({0x1234A7FFu});
    g.run();
    EXPECT_EQ(g.f.get16(R + ctl::RETARGET), 0x4FFu & 0xA7FFu);
}

TEST(St072ControlB20A, BelowHalfFlees) {
    struct row {
        const char *name;
        uint16_t life;
        int16_t points, max;
        bool flees;
    };
    // Half of -5 is -2 when rounded toward zero, so -3 is below it and flees while -2 is not. An
    // arithmetic shift would give -3, and the -3 row would then keep fighting.
    const row rows[] = {
        {"exactly half keeps fighting", 1, 50, 100, false},
        {"one below half flees", 1, 49, 100, true},
        {"odd negative maximum halves toward zero", 1, -2, -5, false},
        {"odd negative maximum, below", 1, -3, -5, true},
        {"life state 0 fights on", 0, 0, 100, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        control_rig g;
        g.state(19);
        g.f.put16(R + ctl::RETARGET, 10);
        g.f.put16(A + act::STATE, r.life);
        g.f.put16(A + act::RUN, 4);
        g.f.put16(A + act::POINTS, (uint16_t)r.points);
        g.f.put16(A + act::POINTS_MAX, (uint16_t)r.max);
        g.run();
        // The switch takes the whole frame and calls nothing. A's X is 0, past the left limit, so
        // a flight step in the same frame would already have gone on to state 48.
        EXPECT_EQ(g.f.get16(R + ctl::STATE), r.flees ? 32u : 19u);
        EXPECT_EQ(g.f.calls.empty(), r.flees);
    }
}

// Leaving the limits sets state 48 and the actor's STATE 2 and credits 8 points. Inside them, a
// running actor (action 65) turns away from a close opponent: facing 1 if it is to the right or at
// the same X, facing 0 if it is to the left.
TEST(St072ControlB20A, Flight) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t x, opp_x, opp_z;
        bool opponent;
        uint16_t state_after, life_after;
        uint32_t facing_jump;  // 0: none
        // 5 is the value put in beforehand, so it means not written. The facing 1 rows also keep
        // it, because that store lies beyond the jump to F_0609C058, which is stubbed here.
        uint8_t facing_after;
    };
    // The limits themselves still count as inside: 0x02C00000 stays and one unit more runs off.
    // Depth works the other way: 0x2FFFFF is close but exactly 0x300000 is not.
    const row rows[] = {
        {"at the right edge + 128 stays", 65, 0x02C00000, 0, 0x01000000, false, 32, 1, 0, 5},
        {"past the right edge + 128 runs off", 65, 0x02C00001, 0, 0, false, 48, 2, 0, 5},
        {"past the left edge - 128 runs off", 65, 0x007FFFFF, 0, 0, false, 48, 2, 0, 5},
        {"close opponent in front: faces away (1)", 65, 0x01800000, 0x01A00000, 0x2FFFFF, true, 32, 1,
         st072::F_0609C058, 5},
        {"same X: facing 1", 65, 0x01800000, 0x01800000, 0, true, 32, 1, st072::F_0609C058, 5},
        {"close opponent behind: facing 0", 65, 0x01800000, 0x01200001, 0, true, 32, 1, 0, 0},
        {"too far in depth", 65, 0x01800000, 0x01A00000, 0x300000, true, 32, 1, 0, 5},
        {"too far in X", 65, 0x01800000, 0x02000000, 0, true, 32, 1, 0, 5},
        {"not running", 66, 0x01800000, 0x01A00000, 0, true, 32, 1, 0, 5},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        control_rig g;
        g.state(32);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FACING, 5);
        g.f.put32(A + act::X, (uint32_t)r.x);
        g.f.put32(A + act::DEPTH, 0);
        g.f.put32(OPP + act::X, (uint32_t)r.opp_x);
        g.f.put32(OPP + act::DEPTH, (uint32_t)r.opp_z);
        g.opponent = r.opponent ? OPP : 0;
        g.f.put32(k0::STORY_ACTORS + 4, P1);
        g.f.put16(P1 + act::SCORE, 10);
        g.f.put16(P2 + act::SCORE, 20);
        g.run();
        EXPECT_EQ(g.f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ(g.f.get16(A + act::STATE), r.life_after);
        EXPECT_EQ(g.f.get16(P1 + act::SCORE), r.state_after == 48 ? 18u : 10u);
        EXPECT_EQ(g.f.get16(P2 + act::SCORE), 20u);  // slot 2 empty
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing_after);
        const bool jumped = !g.f.calls.empty() && g.f.calls.back().addr == st072::F_0609C058;
        EXPECT_EQ(jumped, r.facing_jump != 0);
        if (jumped) {
            EXPECT_EQ(g.f.calls.back().r[11], 1u);
        }
    }
}

// A standing actor in flight is restarted as the run, action 65 at 3.0, every frame it stands.
TEST(St072ControlB20A, FlightRestartsTheRun) {
    control_rig g;
    g.state(32);
    g.opponent = 0;
    g.f.put8(A + act::ACTION, 16);
    g.f.put32(A + act::X, 0x01800000);
    g.f.put32(k0::STORY_ACTORS + 8, P2);
    g.run();
    EXPECT_EQ(g.called(), (calls{{game::F_0606C5F0, 0x0609BF72},
                                 {game::F_0606C612, 0x0609BF78},
                                 {game::F_0606EA28, 0x0609C00C}}));
    for (const call_rec &c : g.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
    EXPECT_EQ(g.f.get8(A + act::ACTION), 65u);
    EXPECT_EQ(g.f.get8(A + act::MOTION), 1u);
    EXPECT_EQ(g.f.get8(A + 280), 1u);
    EXPECT_EQ(g.f.get32(A + act::VX), 0x30000u);
    // Running off with only slot 2 filled credits it alone; the next free-play frame frees the record.
    g.f.put32(A + act::X, 0x00000000);
    // The score is a 16-bit word that wraps: 0xFFFE + 8 = 0x10006, stored as 6.
    g.f.put16(P2 + act::SCORE, 0xFFFE);
    g.run();
    EXPECT_EQ(g.f.get16(P2 + act::SCORE), 6u);
    EXPECT_EQ(g.f.get16(R + ctl::STATE), 48u);
    // Running off left the actor's STATE at 2, yet state 48 still waits for the event to finish,
    // unlike state 16 in EndsAndEvents.
    g.f.put8(k0::STORY_EVENT, 1);
    g.run();
    EXPECT_EQ(g.f.get16(R + ctl::STATE), 48u);
    g.f.put8(k0::STORY_EVENT, 0);
    g.f.put16(A + act::STATE, 1);  // the actor kept in play, as a later state change would find it
    g.run();
    EXPECT_EQ(g.f.get16(R + ctl::STATE), 49u);
    EXPECT_EQ(g.called(), (calls{{k0::F_060093FA, SH2_SENTINEL_PR}}));
}

}  // namespace
