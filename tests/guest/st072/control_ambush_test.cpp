// The control task with the ambush and the flight: its start tests and pad clearing, the set-up states,
// the chase steps, the ambush with its notice step, the flight, the end; and its attack input.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace {

// Runs the guest routine at 0609CC6E one call at a time on hand-made records, then compares the
// words it wrote and the calls it made. The state word links the tests: 0 leads to 16, 1 to 18, 18
// to 17 or 48, 19 to 32, 32 to 48, and 48 to 49. Callees are stubbed and recorded, so a test sees
// their order, arguments and return points, not their effects. The attack input at F_0609D114 is
// stubbed in the task's tests and runs for real in its own. Each test row builds a fresh rig, so
// no state carries over between rows.
constexpr uint32_t R = 0x060C2000u, A = 0x060C1000u, OPP = 0x060C1400u, TGT = 0x060C1800u;
constexpr uint32_t NOTE = 0x060C3000u;  // the notice's record
// Both are 16.16 fixed point like the X words. The rig puts 256.0 on the left and 576.0 on the
// right, and the limits in the ambush and flight rows are worked out from these two values.
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t P = SH2_SENTINEL_PR;
// Differs from P on purpose: a final call or return that carries this value shows that PR was
// popped from the pushed frame and not left over from the run.
constexpr uint32_t FRAME_PR = 0x0609ABCDu;  // the PR word of a frame the test pushes

// Holds the guest memory, the stubs and the three answers a test may change. The stubs capture
// this and read nearest, target and note when called, so a test can set them after construction;
// for the same reason a rig must not be copied or moved.
struct rig {
    guest_fixture f{&st072_module};
    uint32_t nearest = OPP, target = TGT, note = NOTE;
    // input: the attack input stubbed (for the task's own tests).
    explicit rig(bool input = true) {
        st072_runtime(f);
        f.fill(R, R + 36, 0);
        // 440 bytes for each actor, and the three bases lie 1024 bytes apart, so the records don't
        // overlap. The zero fill also gives all of them equal depth, height and floor until a test
        // says otherwise.
        for (uint32_t a : {A, OPP, TGT}) f.fill(a, a + 440, 0);
        // Filled with 0xEE and not with zero, so that a field the notice step sets to 0 can be
        // told from one it never wrote.
        f.fill(NOTE, NOTE + 212, 0xEE);
        f.put32(R + ctl::ACTOR, A);
        // The baseline is a live actor: RUN 0, or actor state 2 or 3, would make the routine end
        // the task before it reached the state under test.
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        // These stubs do nothing but spoil R4. It is a scratch register in the SH-2 calling
        // convention, so code that counts on its argument surviving a call passes the garbage on,
        // and the R4 checks in the tests catch it.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4,
                           game::F_0606CBF8, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606EEFE, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        if (input) f.stub(st072::F_0609D114, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        // Rounds a byte count up to 128-byte units: 212 gives (212 + 127) / 128 = 2, which is the
        // R6 that the notice test expects in the allocation call.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = note; });
        // An absolute value, negated in unsigned arithmetic so that 0x80000000 gives itself back
        // without signed overflow. The distance tests depend on a real result here, so this stub
        // can't be a dummy.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put32(EDGE_L, 0x01000000);
        f.put32(EDGE_R, 0x02400000);
        f.put8(k0::STORY_EVENT, 0);
        // Three different nonzero words, so that pads_cleared and pads_kept can both be false: a
        // routine that clears only some of the words matches neither.
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
    }
    // The state is written here, so a test sets all other fields before the call. The call log is
    // emptied first, which makes positions such as calls.back() and callees().at(1) count from
    // this run alone.
    void run(uint16_t state) {
        f.put16(R + ctl::STATE, state);
        f.calls.clear();
        f.c.r[4] = R;
        f.run(0x0609CC6E);
    }
    // The frame of the routine start, as it pushed it, for the inner entries.
    void push_frame() {
        // R14 goes first and PR last, so PR is on top and the epilogue pops it first, then R8 up
        // to R14. Each saved register holds 0x51000000 plus its number; R14, for instance, must
        // come back as 0x5100000E, which shows a wrong pop order or a missed word.
        for (int reg = 14; reg >= 8; --reg) f.push_arg(0x51000000u + reg);
        f.push_arg(FRAME_PR);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // Leaves out the absolute-value helper, so the positions and exact lists in the tests depend
    // only on the calls that have an effect, not on how many distances were measured.
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
    bool pads_cleared() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
    bool pads_kept() const {
        return f.get16(A + act::HELD) == 0x1111 && f.get16(A + act::PRESSED) == 0x2222 &&
               f.get16(A + act::CHANGED) == 0x3333;
    }
};

// ---- The start: the actor's end, the event byte, the pad words, the set-up states and the end states.

TEST(St072ControlAmbush, StartAndSetUpStates) {
    // freed means that F_060093FA was called. action doubles as the sign that a set-up ran: it is
    // 0 in the rows without one, and set_up below is derived from it. waits is the byte at 285 of
    // the actor.
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event;
        uint16_t state_after;
        bool cleared, freed;
        uint8_t action, motion, waits, unclamped;
    };
    // The rows pin the order of the start tests. An ended actor (state 2 or 3, or RUN 0) ends the
    // task even while the event byte is set; next the event byte stops everything, with the pads
    // still untouched; after that the pads are cleared for states below 48, even when the state
    // then does nothing, as in state 20.
    const row rows[] = {
        {"actor state 2 ends at once", 16, 2, 4, 0, 49, false, true, 0, 0, 0, 0},
        {"actor freed ends at once", 0, 1, 0, 0, 49, false, true, 0, 0, 0, 0},
        {"the end also during an event", 18, 3, 4, 1, 49, false, true, 0, 0, 0, 0},
        {"an event stops everything else", 0, 1, 4, 1, 0, false, false, 0, 0, 0, 0},
        {"state 48 frees, the pads untouched", 48, 2, 4, 0, 49, false, true, 0, 0, 0, 0},
        {"state 49 frees", 49, 1, 4, 0, 49, false, true, 0, 0, 0, 0},
        {"state 48 waits for the event", 48, 1, 4, 1, 48, false, false, 0, 0, 0, 0},
        {"state 0 waits for its actor", 0, 0, 4, 0, 0, true, false, 0, 0, 0, 0},
        {"state 0 starts the chase", 0, 1, 4, 0, 16, true, false, 16, 1, 0, 0},
        {"state 1 waits for its actor", 1, 0, 4, 0, 1, true, false, 0, 0, 0, 0},
        {"state 1 lies in wait", 1, 1, 4, 0, 18, true, false, 64, 1, 1, 1},
        {"an unnamed state", 20, 1, 4, 0, 20, true, false, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.f.put16(A + act::STATE, w.actor_state);
        g.f.put16(A + act::RUN, w.run);
        g.f.put8(k0::STORY_EVENT, w.event);
        // A nonzero start value, so that the set-up's reset of the timer to 0 shows, and so does
        // any write by the other paths.
        g.f.put16(R + ctl::RETARGET, 9);
        g.run(w.state);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ(g.pads_cleared(), w.cleared);
        if (!w.cleared) {
            EXPECT_TRUE(g.pads_kept());
        }
        EXPECT_EQ(g.count(k0::F_060093FA), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(g.f.calls.back().addr, k0::F_060093FA);
            EXPECT_EQ(g.f.calls.back().r[4], R);
            // PR still holds the caller's return address, so the free is a tail jump: the routine
            // has popped its frame and doesn't touch the record after it is freed.
            EXPECT_EQ(g.f.calls.back().pr, P);
            EXPECT_EQ(g.f.get16(A + act::STATE), w.actor_state);
        }
        EXPECT_EQ(g.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(g.f.get8(A + 285), w.waits);
        EXPECT_EQ(g.f.get8(A + act::BOUNDS_OFF), w.unclamped);
        const bool set_up = w.action != 0;
        EXPECT_EQ(g.f.get16(R + ctl::RETARGET), set_up ? 0u : 9u);
        if (set_up) {
            // The list is exact: a set-up state makes these two calls and no chase call, so the
            // chase or the wait begins only with the next run.
            EXPECT_EQ(g.callees(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
            for (const call_rec &c : g.f.calls) EXPECT_EQ(c.r[4], A);
        }
    }
}

// ---- State 19: below half its points (the actor in state 1) it flees, else it chases.

TEST(St072ControlAmbush, StateNineteenFleesBelowHalf) {
    struct row {
        const char *name;
        uint16_t actor_state;
        int16_t points, max;
        bool flees;
    };
    // The test is points < max / 2 with a division that truncates toward zero. 7 / 2 is 3, so 3
    // stays and 2 flees. -7 / 2 is -3, so -4 flees; an arithmetic shift would give -4 and fail
    // that row. The last row is far below half but still chases, because the actor isn't in state
    // 1.
    const row rows[] = {
        {"49 of 100", 1, 49, 100, true},
        {"50 of 100", 1, 50, 100, false},
        {"3 of 7: half is 3", 1, 3, 7, false},
        {"2 of 7", 1, 2, 7, true},
        {"-4 of -7: half is -3", 1, -4, -7, true},
        {"-3 of -7", 1, -3, -7, false},
        {"actor state 0 chases", 0, 1, 100, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.f.put16(A + act::STATE, w.actor_state);
        g.f.put16(A + act::POINTS, (uint16_t)w.points);
        g.f.put16(A + act::POINTS_MAX, (uint16_t)w.max);
        // A running timer and a target already set keep the search and the random draw out of this
        // test, while the input step still has a target to be called for.
        g.f.put16(R + ctl::RETARGET, 5);
        g.f.put32(R + ctl::TARGET, TGT);
        g.run(19);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), w.flees ? 32u : 19u);
        // Fleeing only changes the state word. Neither the input step nor the opponent search runs
        // in that call, so the flight itself starts on the next one.
        EXPECT_EQ(g.count(game::F_0606C70E), w.flees ? 0u : 1u);
        EXPECT_EQ(g.count(game::F_0606EA28), w.flees ? 0u : 1u);
    }
}

// ---- The chase steps of states 16, 17 and 19: the target and timer, the input step, the nearest
// opponent, the attack input and the guard reaction, with their return points.

TEST(St072ControlAmbush, ChaseSteps) {
    // made lists each callee with the PR it was entered with. A return point inside the routine
    // marks an ordinary call; P marks a tail jump, as for the guard reaction that closes a full
    // chase step.
    struct row {
        const char *name;
        uint16_t state;
        int16_t timer;
        uint32_t old_target, drawn_target, random, nearest;
        std::vector<std::pair<uint32_t, uint32_t>> made;
        uint16_t timer_after;
        uint32_t target_after;
    };
    const uint32_t ECF2 = game::F_0606ECF2, RND = k0::F_06012336, C70E = game::F_0606C70E,
                   C8B4 = game::F_0606C8B4, EA28 = game::F_0606EA28, D114 = st072::F_0609D114,
                   CBF8 = game::F_0606CBF8;
    // The timer is tested before it is decremented: 1 becomes 0 without a draw, while 0 or a
    // negative value draws. The new timer is the random word masked with 0x04FF: 0xFF01 gives
    // 0x0401, and 0x0B00 gives 0. A target of 0 skips the input step, and no nearest opponent
    // skips both the attack input and the guard reaction. The calls otherwise keep one order in
    // the three states.
    const row rows[] = {
        {"16, timer runs down",
         16,
         5,
         TGT,
         0,
         0,
         OPP,
         {{C70E, 0x0609CD56}, {EA28, 0x0609CD5A}, {D114, 0x0609CD6A}, {CBF8, P}},
         4,
         TGT},
        {"16, timer 0: a new target and timer",
         16,
         0,
         0,
         TGT,
         0xFF01,
         OPP,
         {{ECF2, 0x0609CD3E},
          {RND, 0x0609CD44},
          {C70E, 0x0609CD56},
          {EA28, 0x0609CD5A},
          {D114, 0x0609CD6A},
          {CBF8, P}},
         0x0401,
         TGT},
        {"16, negative timer, no target found",
         16,
         -3,
         TGT,
         0,
         0x0B00,
         OPP,
         {{ECF2, 0x0609CD3E}, {RND, 0x0609CD44}, {EA28, 0x0609CD5A}, {D114, 0x0609CD6A}, {CBF8, P}},
         0,
         0},
        {"16, no nearest opponent", 16, 1, 0, 0, 0, 0, {{EA28, 0x0609CD5A}}, 0, 0},
        {"17, the second input step",
         17,
         0,
         0,
         TGT,
         0x00FF,
         OPP,
         {{ECF2, 0x0609CDDA},
          {RND, 0x0609CDE0},
          {C8B4, 0x0609CDF2},
          {EA28, 0x0609CDF6},
          {D114, 0x0609CE06},
          {CBF8, P}},
         0xFF,
         TGT},
        {"19, chasing",
         19,
         2,
         TGT,
         0,
         0,
         OPP,
         {{C70E, 0x0609CFEA}, {EA28, 0x0609CFEE}, {D114, 0x0609CFFE}, {CBF8, P}},
         1,
         TGT},
        {"19, timer 0",
         19,
         0,
         TGT,
         TGT,
         7,
         0,
         {{ECF2, 0x0609CFD2}, {RND, 0x0609CFD8}, {C70E, 0x0609CFEA}, {EA28, 0x0609CFEE}},
         7,
         TGT},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.target = w.drawn_target;
        g.nearest = w.nearest;
        g.f.random_script({w.random});
        // Full points keep state 19 out of its flight branch, so its rows can follow the same
        // steps as states 16 and 17.
        g.f.put16(A + act::POINTS, 100);
        g.f.put16(A + act::POINTS_MAX, 100);
        g.f.put16(R + ctl::RETARGET, (uint16_t)w.timer);
        g.f.put32(R + ctl::TARGET, w.old_target);
        // A marker that is neither 0 nor an actor, so that the rows without a nearest opponent
        // prove that 0 was really stored.
        g.f.put32(R + ctl::OPPONENT, 0xEEEEEEEEu);
        g.run(w.state);
        std::vector<std::pair<uint32_t, uint32_t>> made;
        for (const call_rec &c : g.f.calls) made.push_back({c.addr, c.pr});
        EXPECT_EQ(made, w.made);
        for (const call_rec &c : g.f.calls) {
            if (c.addr == ECF2 || c.addr == EA28) {
                EXPECT_EQ(c.r[4], A);
            }
            if (c.addr == C70E || c.addr == C8B4 || c.addr == D114 || c.addr == CBF8) {
                EXPECT_EQ(c.r[4], R);
            }
        }
        EXPECT_EQ(g.f.get16(R + ctl::RETARGET), w.timer_after);
        EXPECT_EQ(g.f.get32(R + ctl::TARGET), w.target_after);
        EXPECT_EQ(g.f.get32(R + ctl::OPPONENT), w.nearest);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), w.state);
    }
}

// ---- The ambush of state 18 and its notice step.

TEST(St072ControlAmbush, AmbushAndNotice) {
    struct row {
        const char *name;
        int32_t x, ox;
        int32_t dz;
        uint8_t action;
        bool has_opp;
        int outcome;  // 0 keeps waiting, 1 notices, 2 ends
        uint8_t facing;
    };
    // With the left edge at 256.0, X = 0 is exactly 256.0 off and stays, and one unit less ends.
    // Near means under 160.0 (0xA00000) in X and under 48.0 (0x300000) in depth; equality is too
    // far. Any action other than the waiting one, 64, counts as a hit and notices at any distance,
    // but never without an opponent. Facing is 1 with the opponent on the left and 0 otherwise.
    const row rows[] = {
        {"off the left edge", -0x00000001, 0x01400000, 0, 64, true, 2, 0},
        {"exactly 256.0 off stays", 0, 0x00A00000, 0, 64, true, 0, 0},
        {"no opponent", 0x01400000, 0, 0, 64, false, 0, 0},
        {"no opponent, hit", 0x01400000, 0, 0, 16, false, 0, 0},
        {"near in X and depth", 0x01400000, 0x014A0000, 0x2FFFFF, 64, true, 1, 0},
        {"near, opponent on the left", 0x01400000, 0x01360001, -0x2FFFFF, 64, true, 1, 1},
        {"near in X, far in depth, waiting", 0x01400000, 0x01400000, 0x300000, 64, true, 0, 0},
        {"near in X, far in depth, hit", 0x01400000, 0x01300000, 0x300000, 3, true, 1, 1},
        {"exactly 160.0 away, waiting", 0x01400000, 0x01E00000, 0, 64, true, 0, 0},
        {"exactly 160.0 away, hit", 0x01400000, 0x01E00000, 0, 16, true, 1, 0},
        {"far, hit, opponent on the left", 0x01400000, 0x00400000, 0x500000, 16, true, 1, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.nearest = w.has_opp ? OPP : 0;
        g.f.put32(A + act::X, (uint32_t)w.x);
        g.f.put32(OPP + act::X, (uint32_t)w.ox);
        g.f.put32(A + act::DEPTH, 0x00400000);
        g.f.put32(OPP + act::DEPTH, 0x00400000 + w.dz);
        g.f.put8(A + act::ACTION, w.action);
        // Set to 1 as state 1 leaves it, so that the notice step can be seen clearing it.
        g.f.put8(A + 285, 1);
        g.f.put32(A + act::HEIGHT, 0x00200000);
        g.run(18);
        const uint16_t state = w.outcome == 0 ? 18 : w.outcome == 1 ? 17 : 48;
        EXPECT_EQ(g.f.get16(R + ctl::STATE), state);
        EXPECT_EQ(g.f.get16(A + act::STATE), w.outcome == 2 ? 2u : 1u);
        if (w.outcome != 2) {
            EXPECT_EQ(g.f.get32(R + ctl::OPPONENT), g.nearest);
        }
        if (w.outcome != 2 && w.has_opp) {
            EXPECT_EQ(calls_to(g.f, game::F_0606EA28).at(0).r[4], A);
        }
        if (w.outcome == 1) {
            // Position 0 is the search for the nearest opponent, so the two actor calls of the
            // notice step start at position 1.
            EXPECT_EQ(g.callees().at(1), game::F_0606C5F0);
            EXPECT_EQ(g.callees().at(2), game::F_0606C612);
            EXPECT_EQ(calls_to(g.f, game::F_0606C5F0).at(0).r[4], A);
            EXPECT_EQ(calls_to(g.f, game::F_0606C612).at(0).r[4], A);
            EXPECT_EQ(g.f.get8(A + act::FACING), w.facing);
            EXPECT_EQ(g.f.get8(A + act::ACTION), 3u);
            EXPECT_EQ(g.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(g.f.get8(A + 285), 0u);
            const call_rec al = calls_to(g.f, k0::F_06009478).at(0);
            EXPECT_EQ(al.r[4], 0xB0u);
            EXPECT_EQ(al.r[5], 0x210u);
            EXPECT_EQ(al.r[6], 2u);
            EXPECT_EQ(al.r[7], game::F_060776F8);
            EXPECT_EQ(calls_to(g.f, k0::F_060094F4).at(0).r[4], 212u);
            EXPECT_EQ(calls_to(g.f, game::F_0606CCFC).at(0).r[4], NOTE);
            EXPECT_EQ(calls_to(g.f, game::F_0606CD04).at(0).r[4], NOTE + 76);
            EXPECT_EQ(calls_to(g.f, game::F_0606CD3A).at(0).r[4], NOTE + 100);
            EXPECT_EQ(calls_to(g.f, game::F_0606CD5C).at(0).r[4], NOTE + 120);
            EXPECT_EQ(g.f.get8(NOTE + 186), 0u);
            EXPECT_EQ(g.f.get8(NOTE + 91), 60u);
            EXPECT_EQ(g.f.get16(NOTE + 180), 16u);
            EXPECT_EQ(g.f.get16(NOTE + 160), 144u);
            EXPECT_EQ(g.f.get32(NOTE + 124), (uint32_t)w.x);
            // Adding 0xFFB80000 wraps in 32 bits and equals subtracting 72.0. From the actor's
            // height of 32.0 the notice lands at -40.0, or 0xFFD80000; X and depth are copied
            // unchanged.
            EXPECT_EQ(g.f.get32(NOTE + 128), 0x00200000u + 0xFFB80000u);
            EXPECT_EQ(g.f.get32(NOTE + 132), 0x00400000u);
            for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(g.f.get32(NOTE + off), 0u) << off;
            EXPECT_EQ(g.f.get16(NOTE + 164), 256u);
            EXPECT_EQ(g.f.get8(NOTE + 187), 0u);
            EXPECT_EQ(g.f.get16(NOTE + 174), 4u);
            // The target stub would return TGT, and the timer is 0, so a zero here shows that no
            // chase step of state 17 ran in the same call as the notice.
            EXPECT_EQ(g.f.get32(R + ctl::TARGET), 0u);
        } else {
            EXPECT_EQ(g.count(game::F_0606C5F0), 0u);
            EXPECT_EQ(g.f.get8(A + act::ACTION), w.action);
        }
        if (w.outcome == 2) {
            // The edge test comes before the search, so an actor that left the screen ends without
            // looking for an opponent.
            EXPECT_EQ(g.count(game::F_0606EA28), 0u);
        }
    }
}

TEST(St072ControlAmbush, NoticeWithoutAFreeRecord) {
    rig g;
    // When the allocation returns 0, the notice must be skipped but the change of state and action
    // must still happen. Both actors share X and depth, so the distance test passes; the byte at
    // 91 keeps its 0xEE because no field was filled in.
    g.note = 0;
    g.f.put32(A + act::X, 0x01400000);
    g.f.put32(OPP + act::X, 0x01400000);
    g.f.put8(A + act::ACTION, 64);
    g.run(18);
    EXPECT_EQ(g.f.get16(R + ctl::STATE), 17u);
    EXPECT_EQ(g.f.get8(A + act::ACTION), 3u);
    EXPECT_EQ(g.count(game::F_0606CCFC), 0u);
    EXPECT_EQ(g.f.get8(NOTE + 91), 0xEEu);
}

// ---- The flight of state 32.

TEST(St072ControlAmbush, Flight) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t x, ox, dz;
        bool has_opp;
        bool restarts, ends;
        uint8_t facing;  // 7: not written
    };
    const int32_t L = 0x01000000, RT = 0x02400000;
    // The flight ends only when the actor is more than 256.0 beyond an edge, whatever its action.
    // It turns when the opponent is under 128.0 away in X and under 48.0 in depth, and only in
    // action 65. Facing is the reverse of the ambush: an opponent on the left gives 0, so the
    // actor turns away. The last row needs the restart to come first, since its action becomes 65
    // in time for the turn test.
    const row rows[] = {
        {"a standing actor starts fleeing", 16, 0x01800000, 0x03000000, 0, true, true, false, 7},
        {"another action is not restarted", 3, 0x01800000, 0x03000000, 0, true, false, false, 7},
        {"beyond the right edge", 65, RT + 0x01000001, 0, 0, true, false, true, 7},
        {"exactly 256.0 beyond the right", 65, RT + 0x01000000, 0, 0x400000, true, false, false, 7},
        {"beyond the left edge, not fleeing", 3, L - 0x01000001, 0, 0, true, false, true, 7},
        {"exactly 256.0 beyond the left", 65, L - 0x01000000, 0, 0x400000, true, false, false, 7},
        {"no opponent", 65, 0x01800000, 0x01800000, 0, false, false, false, 7},
        {"close on the left: faces right", 65, 0x01800000, 0x01000001, 0x2FFFFF, true, false, false, 0},
        {"close on the right: faces left", 65, 0x01800000, 0x01F00000, -0x2FFFFF, true, false, false, 1},
        {"depth exactly 48.0", 65, 0x01800000, 0x01800000, 0x300000, true, false, false, 7},
        {"X exactly 128.0", 65, 0x01800000, 0x01000000, 0, true, false, false, 7},
        {"close but not fleeing", 3, 0x01800000, 0x01800000, 0, true, false, false, 7},
        {"restarted and close in the same frame", 16, 0x01800000, 0x01000000 + 1, 0, true, true, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.nearest = w.has_opp ? OPP : 0;
        g.f.put8(A + act::ACTION, w.action);
        // Neither of the two facings, so a row that expects 7 proves that the byte was left alone,
        // not just set to the same side.
        g.f.put8(A + act::FACING, 7);
        g.f.put32(A + act::X, (uint32_t)w.x);
        g.f.put32(OPP + act::X, (uint32_t)w.ox);
        g.f.put32(OPP + act::DEPTH, (uint32_t)w.dz);
        g.run(32);
        EXPECT_EQ(g.count(game::F_0606C5F0), w.restarts ? 1u : 0u);
        EXPECT_EQ(g.count(game::F_0606C612), w.restarts ? 1u : 0u);
        for (const call_rec &c : g.f.calls) {
            if (c.addr != k0::F_0601BBBC) {
                EXPECT_EQ(c.r[4], A) << gt_hex(c.addr);
            }
        }
        if (!w.ends) {
            EXPECT_EQ(g.f.get32(R + ctl::OPPONENT), g.nearest);
        }
        EXPECT_EQ(g.f.get8(A + act::ACTION), w.restarts ? 65u : w.action);
        if (w.restarts) {
            EXPECT_EQ(g.f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(g.f.get8(A + act::BOUNDS_OFF), 1u);
            EXPECT_EQ(g.f.get32(A + act::VX), 0x30000u);
        }
        EXPECT_EQ(g.f.get16(R + ctl::STATE), w.ends ? 48u : 32u);
        EXPECT_EQ(g.f.get16(A + act::STATE), w.ends ? 2u : 1u);
        EXPECT_EQ(g.count(game::F_0606EA28), w.ends ? 0u : 1u);
        EXPECT_EQ(g.f.get8(A + act::FACING), w.facing);
    }
}

// ---- The inner entries.

TEST(St072ControlAmbush, InnerEntries) {
    // 0609CCB0: the pads cleared below state 48 only, then the switch.
    for (uint16_t state : {20, 48}) {
        SCOPED_TRACE(state);
        rig g;
        g.f.put16(R + ctl::STATE, state);
        g.push_frame();
        // An inner entry skips the code that loads these registers, so the test must supply them:
        // the record, the actor, and the constants 48 and 0. The frame has to be pushed as well,
        // because the exit pops it.
        g.f.c.r[13] = R;
        g.f.c.r[14] = A;
        g.f.c.r[9] = 48;
        g.f.c.r[12] = 0;
        EXPECT_EQ(g.f.run_raw(0x0609CCB0), FRAME_PR);
        EXPECT_EQ(g.pads_cleared(), state != 48);
        EXPECT_EQ(g.count(k0::F_060093FA), state == 48 ? 1u : 0u);
        if (state == 48) {
            EXPECT_EQ(g.f.calls.back().pr, FRAME_PR);
            EXPECT_EQ(g.f.calls.back().r[4], R);
        }
        // The stack pointer must be back at the top on both paths, the plain return and the tail
        // jump into the free.
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.r[14], 0x5100000Eu);
    }
    // 0609CDD6: state 17 past the timer test (R2 = the random-opponent search).
    {
        rig g;
        g.f.random_script({0x1234});
        g.push_frame();
        g.f.c.r[13] = R;
        g.f.c.r[14] = A;
        g.f.c.r[2] = game::F_0606ECF2;
        g.f.c.r[10] = game::F_0606EA28;
        EXPECT_EQ(g.f.run_raw(0x0609CDD6), FRAME_PR);
        EXPECT_EQ(g.f.get32(R + ctl::TARGET), TGT);
        // The mask again: 0x1234 & 0x04FF is 0x0034.
        EXPECT_EQ(g.f.get16(R + ctl::RETARGET), 0x0034u);
        EXPECT_EQ(g.count(game::F_0606C8B4), 1u);
        EXPECT_EQ(g.f.calls.back().addr, game::F_0606CBF8);
        EXPECT_EQ(g.f.calls.back().pr, FRAME_PR);
        // R13 already holds its saved value when the guard reaction is entered, so the whole frame
        // is popped before the jump and not after it.
        EXPECT_EQ(g.f.calls.back().r[13], 0x5100000Du);
    }
    // 0609CE74: the opponent R10 near in X (R0 = the offset of depth).
    for (int32_t dz : {0x2FFFFF, 0x300000}) {
        SCOPED_TRACE(dz);
        rig g;
        g.f.put8(A + act::ACTION, 64);
        g.f.put32(OPP + act::DEPTH, (uint32_t)dz);
        g.push_frame();
        g.f.c.r[13] = R;
        g.f.c.r[14] = A;
        g.f.c.r[10] = OPP;
        g.f.c.r[0] = act::DEPTH;
        g.f.c.r[8] = game::F_0606C612;
        g.f.c.r[11] = 1;
        g.f.c.r[12] = 0;
        EXPECT_EQ(g.f.run_raw(0x0609CE74), FRAME_PR);
        // The state word was never set here and is 0 from the rig's fill, so 0 means the entry
        // left it alone. The entry lies past the X test, which leaves depth alone to decide.
        EXPECT_EQ(g.f.get16(R + ctl::STATE), dz < 0x300000 ? 17u : 0u);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
}

// ---- The attack input: A on the left of O unless a row says otherwise; both on floors at height 0
// unless heights are given. held/pressed 0xFFFF: not written.

TEST(St072ControlAmbush, AttackInput) {
    // draws only refers to an array that lives as long as rows, so a copy of a row must not
    // outlive the table. n_draws counts the random words really taken.
    struct row {
        const char *name;
        int32_t dx, dz;
        int32_t a_h, a_floor, o_h, o_floor;
        std::initializer_list<uint32_t> draws;
        bool roll;
        uint16_t held, pressed;
        int n_draws;
    };
    constexpr uint16_t NONE = 0xFFFF;
    // Toward is 0x80 here. Depth up to 0x100000 answers. Strictly between 0x800000 and 0xA00000, a
    // draw with its low four bits zero jumps: 0x30 holds 0x80 | 0x10 = 0x90, while 0x31 misses and
    // a second draw follows. On equal floors, that draw's low bit picks one of two distance
    // tables, both ending below 0x500000. The boundary rows draw 0x10, which would jump if the
    // band included them. With either actor off its floor nothing is drawn, and smaller heights
    // are higher up.
    const row rows[] = {
        {"failed roll", 0x100000, 0, 0, 0, 0, 0, {1}, false, NONE, NONE, 0},
        {"depth exactly 16.0 still answers", 0x100000, 0x100000, 0, 0, 0, 0, {1}, true, 0, 1, 1},
        {"depth past 16.0", 0x100000, 0x100001, 0, 0, 0, 0, {1}, true, NONE, NONE, 0},
        {"jump band: 1 in 16", 0x900000, 0, 0, 0, 0, 0, {0x30}, true, 0x90, NONE, 1},
        {"jump band: missed, then odd and too far", 0x900000, 0, 0, 0, 0, 0, {0x31, 1}, true, NONE, NONE, 2},
        {"exactly 0x800000 draws no jump", 0x800000, 0, 0, 0, 0, 0, {0x10}, true, NONE, NONE, 1},
        {"exactly 0xA00000 draws no jump", 0xA00000, 0, 0, 0, 0, 0, {0x10}, true, NONE, NONE, 1},
        {"odd, below 0x200000", 0x1FFFFF, 0, 0, 0, 0, 0, {1}, true, 0, 1, 1},
        {"odd, exactly 0x200000", 0x200000, 0, 0, 0, 0, 0, {1}, true, 0, 4, 1},
        {"odd, below 0x400000", 0x3FFFFF, 0, 0, 0, 0, 0, {1}, true, 0x80, 1, 1},
        {"odd, below 0x500000", 0x4FFFFF, 0, 0, 0, 0, 0, {1}, true, 0x80, 4, 1},
        {"odd, exactly 0x500000", 0x500000, 0, 0, 0, 0, 0, {3}, true, NONE, NONE, 1},
        {"even, below 0x200000", 0x100000, 0, 0, 0, 0, 0, {0}, true, 0x20, 1, 1},
        {"even, below 0x300000", 0x200000, 0, 0, 0, 0, 0, {0}, true, 0xA0, 1, 1},
        {"even, below 0x400000", 0x300000, 0, 0, 0, 0, 0, {2}, true, 0x20, 4, 1},
        {"even, below 0x500000", 0x4FFFFF, 0, 0, 0, 0, 0, {0}, true, 0xA0, 4, 1},
        {"even, exactly 0x500000", 0x500000, 0, 0, 0, 0, 0, {0}, true, NONE, NONE, 1},
        {"far on floors: A on a higher floor",
         0x500000,
         0,
         -0x100000,
         -0x100000,
         0,
         0,
         {1},
         true,
         0x20,
         4,
         1},
        {"O jumping near", 0x100000, 0, 0, 0, -0x500000, 0, {}, true, 0xA0, 1, 0},
        {"O jumping, middle band", 0x300000, 0, 0, 0, -0x700000, 0, {}, true, 0, 4, 0},
        {"O jumping high above", 0x500000, 0, 0, 0, -0x700000, 0, {}, true, 0x20, 4, 0},
        {"A in the air above O", 0x200000, 0, -0x400000, 0, 0, 0, {}, true, 0x20, 1, 0},
        {"both in the air, O above", 0x200000, 0, -0x100000, 0, -0x400000, 0, {}, true, 0, 1, 0},
        {"both in the air, O above and far", 0x500000, 0, -0x100000, 0, -0x400000, 0, {}, true, 0, 4, 0},
        {"both in the air, too far", 0x600000, 0, -0x100000, 0, -0x400000, 0, {}, true, NONE, NONE, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(false);
        // The failed roll returns 0x100, not 0, so the routine passes only if it looks at the low
        // part of the result and not at the whole word.
        g.f.stub_ret(game::F_0606EF58, r.roll ? 0x101u : 0x100u);
        g.f.random_script(r.draws);
        g.f.put8(k0::DIFFICULTY, 0);
        g.f.put32(R + ctl::OPPONENT, OPP);
        g.f.put32(A + act::X, 0x01000000);
        g.f.put32(OPP + act::X, 0x01000000 + r.dx);
        g.f.put32(OPP + act::DEPTH, r.dz);
        g.f.put32(A + act::HEIGHT, r.a_h);
        g.f.put32(A + act::FLOOR, r.a_floor);
        g.f.put32(OPP + act::HEIGHT, r.o_h);
        g.f.put32(OPP + act::FLOOR, r.o_floor);
        g.f.put16(A + act::HELD, NONE);
        g.f.put16(A + act::PRESSED, NONE);
        g.f.calls.clear();
        g.f.c.r[4] = R;
        g.f.run(st072::F_0609D114);
        EXPECT_EQ(gt_hex(g.f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(g.f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(g.f.draws(), r.n_draws);
        EXPECT_EQ(calls_to(g.f, game::F_0606EF58).at(0).r[4], A);
        // The turn toward the opponent goes with a press. The jump row holds 0x90 but presses
        // nothing, so it must not turn either.
        const bool turned = r.pressed != NONE;
        ASSERT_EQ(g.count(game::F_0606EEFE), turned ? 1u : 0u);
        if (turned) {
            const call_rec t = calls_to(g.f, game::F_0606EEFE)[0];
            EXPECT_EQ(t.r[4], A);
            EXPECT_EQ(t.r[5], OPP);
            // One return point for all rows: every branch that presses a button ends at the same
            // call.
            EXPECT_EQ(t.pr, 0x0609D30Au);
        }
    }
}

TEST(St072ControlAmbush, AttackInputTowardLeftAndInnerEntries) {
    // O on the left: the toward word is 0x40.
    {
        rig g(false);
        g.f.stub_ret(game::F_0606EF58, 1);
        // The gap is 0x400000 and the draw is odd, so this is the mirror of the row just below
        // 0x500000: toward alone is held and 4 is pressed.
        g.f.random_script({1});
        g.f.put32(R + ctl::OPPONENT, OPP);
        g.f.put32(A + act::X, 0x01400000);
        g.f.put32(OPP + act::X, 0x01000000);
        g.f.c.r[4] = R;
        g.f.run(st072::F_0609D114);
        EXPECT_EQ(g.f.get16(A + act::HELD), 0x40u);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), 4u);
    }
    // The continuations, with the frame and the two local words pushed.
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        uint32_t r3;
        uint16_t held, pressed;
        bool turned;
    };
    // T carries a comparison with 0x500000 made before 0609D24C: clear means nearer, set means
    // that distance or more. With T set and both heights 0 nothing is written. The last entry
    // takes the held word ready-made in R3.
    const row rows[] = {
        {"0609D1E8: toward with 0x10", 0x0609D1E8, false, 0, 0x50, 0xFFFF, false},
        {"0609D24C: below 0x500000", 0x0609D24C, false, 0, 0x40, 4, true},
        {"0609D24C: 0x500000 or more, equal heights", 0x0609D24C, true, 0, 0xFFFF, 0xFFFF, false},
        {"0609D2FA: R3 with 1", 0x0609D2FA, false, 0x60, 0x60, 1, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g(false);
        g.f.put16(A + act::HELD, 0xFFFF);
        g.f.put16(A + act::PRESSED, 0xFFFF);
        g.push_frame();
        // The two locals lie above the saved frame: toward (0x40) first, then toward with 0x20
        // (0x60) on top. The order matters, since the entries read them by position, and the exit
        // must drop both before it pops the frame.
        g.f.push_arg(0x40);
        g.f.push_arg(0x60);
        // The values the skipped code would have loaded: both actors, the 0x500000 limit, the
        // press values 1 and 4, the turn routine and the offset of the held word.
        g.f.c.r[14] = A;
        g.f.c.r[13] = OPP;
        g.f.c.r[12] = 0x500000;
        g.f.c.r[10] = 0;
        g.f.c.r[8] = 1;
        g.f.c.r[9] = 4;
        g.f.c.r[11] = game::F_0606EEFE;
        g.f.c.r[3] = w.r3;
        g.f.c.r[0] = act::HELD;
        g.f.c.t = w.t;
        EXPECT_EQ(gt_hex(g.f.run_raw(w.entry)), gt_hex(FRAME_PR));
        EXPECT_EQ(gt_hex(g.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(g.f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(g.count(game::F_0606EEFE), w.turned ? 1u : 0u);
        EXPECT_EQ(g.f.c.r[14], 0x5100000Eu);
        EXPECT_EQ(g.f.c.r[8], 0x51000008u);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
}

}  // namespace
