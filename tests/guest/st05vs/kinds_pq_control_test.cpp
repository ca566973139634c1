// The control tasks of fighter kinds P and Q: the end test, the scripted-scene pause, the starts, the
// fight with its retarget countdown, and kind Q's walk-in with its notice, its watch on the points and
// its flight.
#include <gtest/gtest.h>

#include <vector>

#include "kinds_pq_rig.h"

namespace {

using namespace pq;

constexpr uint32_t TARGET = 0x060C6C00u;  // the random target the search returns
constexpr uint32_t NOTICE = 0x060C7000u;  // the record the allocator returns
// Addresses of the two longwords that hold the left and right edges. The task setup puts 0 and
// 0x01400000 there, and the rows that walk off the stage are worked out from those values.
constexpr uint32_t EDGE_L = 0x06097894u, EDGE_R = 0x06097898u;

// A control task in `state` for a running fighter at X 100.0 on its floor and its opponent; the
// searches answer TARGET and O (or what the test sets), the absolute value and the allocator are the
// kernel's.
guest_fixture &task(guest_fixture &f, uint32_t state) {
    // The actor goes first, then the opponent and task records are cleared. The zeroed task leaves
    // its target at 0, so a test that sets none sees no input step.
    actor(f);
    f.fill(O, O + 440, 0);
    f.fill(T, T + 32, 0);
    f.put16(T + ctl::RUN, 1);
    f.put16(T + ctl::STATE, state);
    f.put32(T + ctl::ACTOR, A);
    f.put16(T + ctl::RETARGET, 5);
    // RUN 4 with STATE 1 is a fighter that passes the end test. Tests that want the task to end
    // change one of the two, to RUN 0 or to STATE 2 or more.
    f.put16(A + act::RUN, 4);
    f.put16(A + act::STATE, 1);
    f.put32(A + act::X, 0x00640000);
    f.put32(O + act::X, 0x00C80000);
    f.put32(EDGE_L, 0);
    f.put32(EDGE_R, 0x01400000);
    // Three different values that are not zero, so a test can tell pad words that were cleared
    // from pad words that were kept.
    f.put16(A + act::HELD, 0x1111);
    f.put16(A + act::PRESSED, 0x2222);
    f.put16(A + act::CHANGED, 0x3333);
    f.stub_ret(game::F_0606ECF2, TARGET);
    f.stub_ret(game::F_0606EA28, O);
    // The subtraction from 0u is unsigned, so even 0x80000000 has a defined result: it stays as it
    // is.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, NOTICE);
    f.stub(k0::F_060093FA, [](sh2_ctx &) {});
    // The attack choices are stubbed out, as they have tests of their own. Spoiling R4 makes the
    // control task prove that it holds its task pointer somewhere else, since kind Q calls another
    // routine with it afterwards.
    for (const kind *k : KINDS) f.stub(k->choice, [](sh2_ctx &c) { c.r[4] = BAD; });
    f.c.r[4] = T;
    return f;
}

// The end test, the pause and the starts, over both kinds.
TEST(St05vsKindsPQ, ControlEndPauseStart) {
    // The lists p and q are the exact calls of each kind in order, and an empty list means that
    // the pass calls nothing.
    struct row {
        const char *name;
        uint32_t state, a_run, a_state, event;
        std::vector<uint32_t> p, q;  // the calls
        uint32_t p_state, q_state;   // the task's state after
        bool pads_cleared;
    };
    // The two call lists that recur. RESET is also compared with the wanted list further down to
    // recognise the rows that start a fighter, so a start with other calls would miss those
    // checks.
    const std::vector<uint32_t> FREE{k0::F_060093FA}, RESET{game::F_0606C5F0, game::F_0606C612};
    // The rows fix the order of the steps. The end test comes before the scene test, since a freed
    // fighter ends the task even with the event set; the scene test comes before the pads are
    // cleared. State 0 with a waiting fighter shows that the pads are cleared before the state is
    // acted on.
    const row rows[] = {
        {"a fighter in state 2 ends the task at once", 16, 4, 2, 0, FREE, FREE, 49, 49, false},
        {"a freed fighter ends it below state 2", 0, 0, 1, 0, FREE, FREE, 49, 49, false},
        {"the end test runs in a scene", 16, 0, 0, 1, FREE, FREE, 49, 49, false},
        {"a scene: nothing, the pads kept", 16, 4, 1, 1, {}, {}, 16, 16, false},
        {"state 0 waits for the fighter", 0, 4, 0, 0, {}, {}, 0, 0, true},
        {"state 0 starts it", 0, 4, 1, 0, RESET, RESET, 16, 16, true},
        {"state 1: kind Q's walk-in start", 1, 4, 1, 0, {}, RESET, 1, 18, true},
        {"state 48 frees", 48, 4, 1, 0, FREE, FREE, 49, 49, true},
        {"state 49 frees", 49, 4, 1, 0, FREE, FREE, 49, 49, true},
        {"state 50: nothing", 50, 4, 1, 0, {}, {}, 50, 50, true},
    };
    for (const kind *k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(k->name) + ": " + w.name);
            guest_fixture f(&st05vs_module);
            task(f, w.state);
            f.put16(A + act::RUN, w.a_run);
            f.put16(A + act::STATE, w.a_state);
            f.put8(k0::STORY_EVENT, w.event);
            // Not zero beforehand, so the zero expected after a start can come from the start
            // alone.
            f.put16(T + ctl::RETARGET, 9);
            f.run(k->control);
            const std::vector<uint32_t> &want = k->q ? w.q : w.p;
            ASSERT_EQ(order(f), want);
            if (!want.empty() && want[0] == k0::F_060093FA) {
                EXPECT_EQ(f.calls[0].r[4], T);
                EXPECT_EQ(f.calls[0].pr, PR);  // a tail call
            }
            EXPECT_EQ(f.get16(T + ctl::STATE), k->q ? w.q_state : w.p_state);
            EXPECT_EQ(f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x1111u);
            EXPECT_EQ(f.get16(A + act::PRESSED), w.pads_cleared ? 0u : 0x2222u);
            EXPECT_EQ(f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x3333u);
            if (want == RESET) {
                for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
                EXPECT_EQ(f.get16(T + ctl::RETARGET), 0u);
                // Just kind Q reaches this with state 1, because kind P's list is empty there.
                // That is why the action test below asks for 64 under kind Q alone, and why phase
                // and bounds flag are 1 for the walk-in but 0 for an ordinary start.
                const bool walk_in = w.state == 1;
                EXPECT_EQ(f.get8(A + act::ACTION), k->q ? (walk_in ? 64u : 16u) : 12u);
                EXPECT_EQ(f.get8(A + act::MOTION), k->q ? 1u : 2u);
                EXPECT_EQ(f.get8(A + act::CPU_PHASE), walk_in ? 1u : 0u);
                EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), walk_in ? 1u : 0u);
            }
        }
}

// The fight: the countdown (signed) run down or a new target and countdown, the input step toward the
// target, the nearest opponent, the attack choice, and kind Q's guard reaction.
TEST(St05vsKindsPQ, ControlFight) {
    // The countdown is a signed halfword: above zero it drops by one, at zero or below it is drawn
    // anew. The row with -3 would fail if it were read as unsigned, since 0xFFFD would simply
    // count down.
    struct row {
        const char *name;
        int16_t countdown;
        uint32_t target, opponent;
        bool draws;
        uint32_t countdown_after;
        bool steers, attacks;
    };
    // The new countdown is the random number masked with 0x04FF, so 0x1234 gives 0x0034, or 52.
    // The two retarget rows start with no target and still steer, because the target found is
    // stored before the input step reads it.
    const row rows[] = {
        {"running countdown", 5, 0x060C7400u, O, false, 4, true, true},
        {"countdown 0 retargets", 0, 0, O, true, 0x04FF & 0x1234, true, true},
        {"a negative countdown retargets", -3, 0, O, true, 0x04FF & 0x1234, true, true},
        {"no target: no input step", 5, 0, O, false, 4, false, true},
        {"no opponent: no attack", 5, 0x060C7400u, 0, false, 4, true, false},
    };
    for (const kind *k : KINDS)
        for (uint32_t state : {16u, 17u, 19u}) {
            if (!k->q && state != 16) continue;
            for (const row &w : rows) {
                SCOPED_TRACE(std::string(k->name) + ", state " + std::to_string(state) + ": " + w.name);
                guest_fixture f(&st05vs_module);
                task(f, state);
                f.put16(T + ctl::RETARGET, (uint16_t)w.countdown);
                f.put32(T + ctl::TARGET, w.target);
                f.stub_ret(game::F_0606EA28, w.opponent);
                f.random_script({0x1234});
                f.run(k->control);
                const uint32_t steer = state == 17 ? game::F_0606C8B4 : game::F_0606C70E;
                std::vector<uint32_t> want;
                // A retarget searches first and draws the new countdown second. Both must come
                // before the input step in the expected list.
                if (w.draws) want = {game::F_0606ECF2, k0::F_06012336};
                if (w.steers || w.draws) want.push_back(steer);
                want.push_back(game::F_0606EA28);
                // Without an opponent both the attack choice and kind Q's guard reaction are left
                // out.
                if (w.attacks) {
                    want.push_back(k->choice);
                    if (k->q) want.push_back(game::F_0606CBF8);
                }
                ASSERT_EQ(order(f), want);
                for (const call_rec &c : f.calls) {
                    if (c.addr == game::F_0606ECF2 || c.addr == game::F_0606EA28) {
                        EXPECT_EQ(c.r[4], A);
                    }
                    if (c.addr == steer || c.addr == k->choice || c.addr == game::F_0606CBF8) {
                        EXPECT_EQ(c.r[4], T);
                    }
                }
                // The return address is tested in the rows that attack; in the others the value is
                // compared with itself and the line has no effect.
                EXPECT_EQ(f.calls.back().pr,
                          w.attacks ? PR : f.calls.back().pr);  // the last call a tail call
                EXPECT_EQ(f.get16(T + ctl::RETARGET), w.countdown_after);
                if (w.draws) {
                    EXPECT_EQ(f.get32(T + ctl::TARGET), TARGET);
                }
                // The result of the search is stored even when it is 0, so an opponent from an
                // earlier pass does not linger in the task.
                EXPECT_EQ(f.get32(T + ctl::OPPONENT), w.opponent);
                EXPECT_EQ(f.get16(T + ctl::STATE), state);
            }
        }
}

// Kind P's inner entries: from 0609A7F0 on with R5 the end state, and 0609A860 the fight with R14 the
// task and R13 its fighter.
TEST(St05vsKindsPQ, ControlPEntries) {
    {
        SCOPED_TRACE("0609A7F0 with R5 = 48");
        guest_fixture f(&st05vs_module);
        task(f, 16);
        // STATE 2 makes the end test succeed. This entry takes its end state from R5, so the
        // caller has to load 48 before coming in here.
        f.put16(A + act::STATE, 2);
        f.c.r[5] = 48;
        f.run(st05vs::F_0609A7F0);
        EXPECT_EQ(order(f), std::vector<uint32_t>{k0::F_060093FA});
    }
    {
        SCOPED_TRACE("0609A860");
        guest_fixture f(&st05vs_module);
        task(f, 16);
        f.push_arg(0x0000C0DEu);  // R14, R13, PR as the task pushed them
        f.push_arg(0x0000BEEFu);
        f.push_arg(PR);
        f.c.r[14] = T;
        f.c.r[13] = A;
        EXPECT_EQ(f.run_raw(st05vs::F_0609A860), PR);
        // There is no input step in the list because the task's target is still 0. The countdown
        // goes from 5 to 4, and kind P's attack choice comes last, as a tail call made after R13
        // and R14 have been popped.
        EXPECT_EQ(order(f), (std::vector<uint32_t>{game::F_0606EA28, st05vs::F_0609A8F0}));
        EXPECT_EQ(f.calls[1].r[4], T);
        EXPECT_EQ(f.calls[1].r[14], 0x0000C0DEu);
        EXPECT_EQ(f.calls[1].r[13], 0x0000BEEFu);
        EXPECT_EQ(f.get16(T + ctl::RETARGET), 4u);
    }
}

// Kind Q's walk-in (state 18): ended 256.0 behind the left edge; engaged near an opponent or out of
// action 64: the turn, action 3, state 17 and the notice (or none when no record is free).
TEST(St05vsKindsPQ, ControlWalkInQ) {
    // A row ends in one of three ways: ended, engaged, or neither, when the walk simply goes on.
    // The loop leaves early for the first and the last, so the long checks below apply to engaged
    // rows.
    struct row {
        const char *name;
        int32_t x, ox, dz;
        uint32_t action, notice;
        bool ended, engaged;
        uint32_t facing;
    };
    // The row names use two scales. Distances to the opponent count 0x00100000 as 1.0, so dx 10.0
    // is 0x00A00000; the edge distance counts 0x00010000, so 256.0 is 0x01000000. The limits are
    // strict: 0x009FFFFF and 0x002FFFFF are near, one more is far. An action other than 64 engages
    // at any distance.
    const row rows[] = {
        {"far: nothing", 0x00640000, 0x02000000, 0, 64, NOTICE, false, false, 0},
        {"dx 10.0 is far", 0x00640000, 0x00640000 + 0x00A00000, 0, 64, NOTICE, false, false, 0},
        {"dz 3.0 is far", 0x00640000, 0x00640000, 0x00300000, 64, NOTICE, false, false, 0},
        {"near, left of it: facing 0", 0x00640000, 0x00640000 + 0x009FFFFF, 0x002FFFFF, 64, NOTICE, false,
         true, 0},
        {"near, right of it: facing 1", 0x00700000, 0x00640000, 0, 64, NOTICE, false, true, 1},
        {"knocked out of 64: engages far away", 0x00640000, 0x04000000, 0x00800000, 96, NOTICE, false, true,
         0},
        {"no record free: engages all the same", 0x00700000, 0x00640000, 0, 64, 0, false, true, 1},
        {"256.0 behind the left edge", -0x01000001, 0, 0, 64, NOTICE, true, false, 0},
        {"exactly 256.0 behind it: not yet", -0x01000000, 0x04000000, 0, 64, NOTICE, false, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st05vs_module);
        task(f, 18);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CPU_PHASE, 1);
        f.put32(A + act::X, (uint32_t)w.x);
        f.put32(A + act::HEIGHT, 0x00200000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put32(O + act::X, (uint32_t)w.ox);
        f.put32(O + act::DEPTH, 0x00100000 + (uint32_t)w.dz);
        f.stub_ret(k0::F_06009478, w.notice);
        // A pattern over the whole notice record, so that fields written as zero show up, and so
        // that an untouched byte proves nothing was written when the allocator returns 0.
        f.fill(NOTICE, NOTICE + 212, 0x77);
        f.run(st05vs::F_0609CB1E);
        // Ending only marks both records: the task goes to 48 and the fighter to state 2. The task
        // is not freed in this pass, hence no calls at all; a later pass does it.
        if (w.ended) {
            EXPECT_EQ(f.get16(T + ctl::STATE), 48u);
            EXPECT_EQ(f.get16(A + act::STATE), 2u);
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        if (!w.engaged) {
            EXPECT_EQ(f.get16(T + ctl::STATE), 18u);
            EXPECT_EQ(f.get8(A + act::ACTION), w.action);
            continue;
        }
        EXPECT_EQ(f.get16(T + ctl::STATE), 17u);
        EXPECT_EQ(f.get8(A + act::ACTION), 3u);
        EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(f.get8(A + act::CPU_PHASE), 0u);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        // Picks out the allocator calls, since the list also holds calls whose number is of no
        // interest here, such as the absolute value.
        const std::vector<call_rec> alloc = [&] {
            std::vector<call_rec> v;
            for (const call_rec &c : f.calls)
                if (c.addr == k0::F_06009478) v.push_back(c);
            return v;
        }();
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[6], 2u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_060776F8));
        // With no record free the allocator must be the last call. The fighter has already turned
        // and engaged by then, so the checks above hold for this row as well.
        if (w.notice == 0) {
            EXPECT_EQ(order(f).back(), k0::F_06009478);
            EXPECT_EQ(f.get8(NOTICE + 91), 0x77u);
            continue;
        }
        const std::vector<uint32_t> all = order(f);
        // Guards the line below, which steps back four entries from the end of the list.
        ASSERT_GE(all.size(), 4u);
        const std::vector<uint32_t> tail(all.end() - 4, all.end());
        EXPECT_EQ(tail, (std::vector<uint32_t>{game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                               game::F_0606CD5C}));
        const uint32_t n = NOTICE;
        EXPECT_EQ(f.get8(n + 186), 0u);
        EXPECT_EQ(f.get8(n + 91), 60u);
        EXPECT_EQ(f.get16(n + 180), 16u);
        EXPECT_EQ(f.get16(n + 160), 144u);
        EXPECT_EQ(f.get32(n + 124), (uint32_t)w.x);
        // The notice takes the fighter's X and depth but sits 0x00480000 less in height. With
        // 0x00200000 the result goes below zero and wraps to 0xFFD80000, which is -40.0 in 16.16.
        EXPECT_EQ(gt_hex(f.get32(n + 128)), gt_hex(0x00200000u - 0x00480000u));
        EXPECT_EQ(f.get32(n + 132), 0x00100000u);
        for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(f.get32(n + off), 0u) << off;
        EXPECT_EQ(f.get16(n + 164), 0x0100u);
        EXPECT_EQ(f.get8(n + 187), 0u);
        EXPECT_EQ(f.get16(n + 174), 4u);
    }
}

// Kind Q's watch (state 19): the flight starts when the fighter's +2 is exactly 1 and its points fall
// below half its full points (the half truncated toward zero).
TEST(St05vsKindsPQ, ControlWatchQ) {
    struct row {
        const char *name;
        int16_t points, full;
        uint32_t a_state;
        bool flees;
    };
    // Half of 11 is 5, so 4 flees and 5 does not. For -11 the half is -5 and -6 lies below it; an
    // arithmetic shift would give -6 instead and the fighter would stay. Half of 1 is 0, which 0
    // points are not below.
    const row rows[] = {
        {"10 of 10", 10, 10, 1, false}, {"5 of 10", 5, 10, 1, false},    {"4 of 10", 4, 10, 1, true},
        {"0 of 1", 0, 1, 1, false},     {"-1 of 1", -1, 1, 1, true},     {"4 of 11", 4, 11, 1, true},
        {"5 of 11", 5, 11, 1, false},   {"-6 of -11", -6, -11, 1, true}, {"task state 3", 0, 10, 3, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st05vs_module);
        task(f, 19);
        f.put16(A + act::POINTS, (uint16_t)w.points);
        f.put16(A + act::POINTS_MAX, (uint16_t)w.full);
        f.put16(A + act::STATE, w.a_state);
        // Holds RUN at its running value, so that the fighter's state alone ends the task in this
        // row.
        if (w.a_state >= 2) f.put16(A + act::RUN, 4);
        f.run(st05vs::F_0609CB1E);
        if (w.a_state >= 2) {
            EXPECT_EQ(f.get16(T + ctl::STATE), 49u);
            continue;
        }
        EXPECT_EQ(f.get16(T + ctl::STATE), w.flees ? 32u : 19u);
        // The pass that starts the flight makes no calls: the watch changes the state and returns
        // without fighting. Otherwise the fight goes on and calls at least the opponent search.
        EXPECT_EQ(f.calls.empty(), w.flees);
    }
}

// Kind Q's 0609CE74: state 19's fight with the countdown R5 still running.
TEST(St05vsKindsPQ, ControlWatchCountdownEntryQ) {
    guest_fixture f(&st05vs_module);
    task(f, 19);
    // The frame that the entry pops on its way out: R8 is pushed first and lies deepest, PR last
    // and on top. Another order would hand back the wrong registers and return address.
    for (uint32_t r = 8; r <= 14; ++r) f.push_arg(0xC0DE0000u + r);
    f.push_arg(PR);
    // Here R13 is the task and R14 the fighter, the reverse of kind P's inner entry. R10 must
    // already hold the address of the opponent search.
    f.c.r[13] = T;
    f.c.r[14] = A;
    f.c.r[10] = game::F_0606EA28;
    // The countdown comes from R5 and not from the record: 7 is stored back as 6, whereas the
    // record's own 5 would have given 4.
    f.c.r[5] = 7;
    EXPECT_EQ(f.run_raw(st05vs::F_0609CE74), PR);
    EXPECT_EQ(order(f), (std::vector<uint32_t>{game::F_0606EA28, st05vs::F_0609CFC4, game::F_0606CBF8}));
    EXPECT_EQ(f.get16(T + ctl::RETARGET), 6u);
}

// Kind Q's flight (state 32): the walk away restarted when the fighter stands, the end 256.0 beyond
// either edge, the turn away from a near opponent.
TEST(St05vsKindsPQ, ControlFlightQ) {
    // The expected facing is away from the opponent, the opposite of the walk-in, where the
    // fighter turns toward it.
    struct row {
        const char *name;
        uint32_t action;
        int32_t x, ox, dz;
        bool restarts, ended;
        uint32_t facing;  // 7: unchanged
    };
    // Near means less than 0x00800000 in X and less than 0x00300000 in depth, both strict. The
    // right end lies past 0x01400000 + 0x01000000 = 0x02400000, so 0x02400001 is the first X that
    // ends the flight. Action 96 blocks both the restart and the turn, even with the opponent at
    // the same X.
    const row rows[] = {
        {"standing: the walk away restarts", 16, 0x00640000, 0x04000000, 0, true, false, 7},
        {"hit: no restart, no turn", 96, 0x00640000, 0x00640000, 0, false, false, 7},
        {"near on its left: facing 1 (away)", 65, 0x00640000, 0x00640000 + 0x007FFFFF, 0, false, false, 1},
        {"near on its right: facing 0", 65, 0x00700000, 0x00640000, 0x002FFFFF, false, false, 0},
        {"dx 8.0: no turn", 65, 0x00640000, 0x00E40000, 0, false, false, 7},
        {"dz 3.0: no turn", 65, 0x00640000, 0x00640000, 0x00300000, false, false, 7},
        {"beyond the right edge", 65, 0x02400001, 0, 0, false, true, 7},
        {"beyond the left edge", 65, -0x01000001, 0, 0, false, true, 7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st05vs_module);
        task(f, 32);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, 7);
        f.put32(A + act::X, (uint32_t)w.x);
        f.put32(O + act::X, (uint32_t)w.ox);
        f.put32(O + act::DEPTH, (uint32_t)w.dz);
        f.run(st05vs::F_0609CB1E);
        EXPECT_EQ(f.get16(T + ctl::STATE), w.ended ? 48u : 32u);
        EXPECT_EQ(f.get16(A + act::STATE), w.ended ? 2u : 1u);
        // A restart sets the whole walk again: action 65, the bounds flag and a speed of
        // 0x00030000, 3.0 in 16.16. The facing is left at 7, as the opponent in that row is too
        // far away to cause a turn.
        if (w.restarts) {
            EXPECT_EQ(f.get8(A + act::ACTION), 65u);
            EXPECT_EQ(f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 1u);
            EXPECT_EQ(f.get32(A + act::VX), 0x00030000u);
        } else {
            EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
    }
}

}  // namespace
