// The computer-control sub-task: its liveness test and pad clearing, state 0's set-up, the control of
// state 16 (timer, target, steering, nearest opponent, close-range decision, guard reaction) and the end.
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"

namespace {

// The blocks lie 0x400 apart, so the 440-byte fills of the actor, the opponent and the target
// cannot run into one another.
constexpr uint32_t R = 0x060C2000u, A = 0x060C1000u, OPP = 0x060C1400u, TGT = 0x060C1800u;
constexpr uint32_t P = SH2_SENTINEL_PR;
constexpr uint32_t TASK = 0x0609B4CCu;  // the sub-task handler

// Holds one task record R whose actor is A, in the running condition that the tests then vary. The
// stubs for the nearest opponent and the drawn target read the members when called, so a test may
// change both after construction but before run. Those stubs capture this, so a rig must stay
// where it was built.
struct rig {
    guest_fixture f{&st091_module};
    uint32_t nearest = OPP, target = TGT;
    rig() {
        f.fill(R, R + 36, 0);
        for (uint32_t a : {A, OPP, TGT}) f.fill(a, a + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        // Each of these stubs wrecks R4 on return. A task that counted on R4 surviving a call
        // would hand 0xDEADBEEF to the next one, and the R4 checks below would fail.
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, st091::F_0609B5D8})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.put8(k0::STORY_EVENT, 0);
        // Non-zero marks: a cleared pad word, a changed action or a zeroed speed shows up only
        // against a value that was not already the expected one.
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        f.put8(A + act::ACTION, 7);
        f.put8(A + act::MOTION, 7);
        f.put32(A + act::VX, 0x55);
        f.put32(A + act::VHEIGHT, 0x66);
    }
    // Empties the call log first, so the tests see only what the task itself called.
    void run(uint16_t state) {
        f.put16(R + ctl::STATE, state);
        f.calls.clear();
        f.c.r[4] = R;
        f.run(TASK);
    }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    // True only when all three words are zero; a single word left over gives false.
    bool pads_cleared() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
};

TEST(St091Control, LivenessAndStates) {
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event;
        uint16_t state_after;
        bool cleared, freed, set_up;
    };
    // The rows fix the order of the tests. An actor in state 2 or 3, or with RUN 0, ends the task
    // even during a scene and with the pads untouched; a scene then stops everything else, the pad
    // clearing included. Only after that are the pads cleared and the state looked at, which is
    // why state 49 with a retired actor still clears them while state 16 does not.
    const row rows[] = {
        {"actor state 2 ends at once", 16, 2, 4, 0, 49, false, true, false},
        {"actor freed ends at once", 0, 1, 0, 0, 49, false, true, false},
        {"the end also during a scene", 16, 3, 4, 1, 49, false, true, false},
        {"a scene stops everything else", 16, 1, 4, 1, 16, false, false, false},
        {"state 48 clears the pads and frees", 48, 1, 4, 0, 49, true, true, false},
        {"state 49 of a retired actor", 49, 2, 4, 0, 49, true, true, false},
        {"state 48 waits for the scene", 48, 1, 4, 1, 48, false, false, false},
        {"state 0 waits for its actor", 0, 0, 4, 0, 0, true, false, false},
        {"state 0 starts standing", 0, 1, 4, 0, 16, true, false, true},
        {"an unnamed state: pads only", 17, 1, 4, 0, 17, true, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.f.put16(A + act::STATE, w.actor_state);
        g.f.put16(A + act::RUN, w.run);
        g.f.put8(k0::STORY_EVENT, w.event);
        // Starts at 9 so that the zero written by the set-up can be told from a timer nobody
        // touched.
        g.f.put16(R + ctl::RETARGET, 9);
        g.run(w.state);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ(g.pads_cleared(), w.cleared);
        // The task reads the actor's state but must leave it alone, also when it ends.
        EXPECT_EQ(g.f.get16(A + act::STATE), w.actor_state);
        if (w.freed) {
            ASSERT_EQ(g.callees(), std::vector<uint32_t>{k0::F_060093FA});
            EXPECT_EQ(g.f.calls.back().r[4], R);
            // The return address is still the caller's, so the record is freed by a tail jump and
            // control does not come back into the task.
            EXPECT_EQ(g.f.calls.back().pr, P);
        } else if (w.set_up) {
            ASSERT_EQ(g.callees(), std::vector<uint32_t>{game::F_0606C5F0});
            EXPECT_EQ(g.f.calls[0].r[4], A);
        } else {
            EXPECT_TRUE(g.f.calls.empty());
        }
        EXPECT_EQ(g.f.get8(A + act::ACTION), w.set_up ? 16u : 7u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), w.set_up ? 2u : 7u);
        EXPECT_EQ(g.f.get32(A + act::VX), w.set_up ? 0u : 0x55u);
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), w.set_up ? 0u : 0x66u);
        EXPECT_EQ(g.f.get16(R + ctl::RETARGET), w.set_up ? 0u : 9u);
    }
}

// Runs state 16 once per row and compares the whole call sequence, so a changed order fails as
// well as a lost call.
TEST(St091Control, Control) {
    struct row {
        const char *name;
        uint16_t actor_state;
        int16_t timer;
        uint32_t target, nearest, draw;
        int16_t timer_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t T = game::F_0606ECF2, RND = k0::F_06012336, N = game::F_0606EA28, C = st091::F_0609B5D8,
                   G = game::F_0606CBF8, S = game::F_0606C70E;
    // A timer at 0 or below draws a new target and is reloaded with the draw masked by 0x4FF:
    // 0x1F05 gives 0x405. The reloaded value is not counted down in the same call. A positive
    // timer only drops by one, so 1 becomes 0 and the new target is drawn on the next call.
    const row rows[] = {
        {"the timer runs out", 1, 0, TGT, OPP, 0xFFFF, 0x4FF, {T, RND, S, N, C, G}},
        {"a negative timer, the mask", 1, -3, TGT, OPP, 0x1F05, 0x405, {T, RND, S, N, C, G}},
        {"counting down", 1, 5, TGT, OPP, 0, 4, {S, N, C, G}},
        {"timer 1 counts to 0", 1, 1, TGT, OPP, 0, 0, {S, N, C, G}},
        {"no target drawn: no steering", 1, 0, 0, OPP, 0x12, 0x12, {T, RND, N, C, G}},
        {"no opponent: no decision, no guard", 1, 5, TGT, 0, 0, 4, {S, N}},
        {"an inactive actor is controlled in state 16", 0, 5, TGT, OPP, 0, 4, {S, N, C, G}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.target = w.target;
        g.nearest = w.nearest;
        g.f.random_script({w.draw});
        g.f.put16(A + act::STATE, w.actor_state);
        g.f.put16(R + ctl::RETARGET, (uint16_t)w.timer);
        // The counting rows draw no target, so steering runs there only because the record already
        // holds one.
        g.f.put32(R + ctl::TARGET, TGT);
        g.run(16);
        EXPECT_EQ(g.f.get16(R + ctl::STATE), 16u);
        EXPECT_EQ(g.f.get16(R + ctl::RETARGET), (uint16_t)w.timer_after);
        EXPECT_TRUE(g.pads_cleared());
        ASSERT_EQ(g.callees(), w.calls);
        for (const call_rec &c : g.f.calls)
            if (c.addr != RND) {
                // The target draw and the opponent search take the actor, the other steps the
                // record; the random call is left out of this check.
                EXPECT_EQ(c.r[4], (c.addr == T || c.addr == N) ? A : R) << std::hex << c.addr;
            }
        // The guard reaction comes last and is entered by a tail jump, so it carries the caller's
        // return address.
        if (w.calls.back() == G) {
            EXPECT_EQ(g.f.calls.back().pr, P);
        }
        if (w.calls.front() == T) {
            // A draw that finds nothing must overwrite the old target with 0, and that zero is
            // what skips the steering.
            EXPECT_EQ(g.f.get32(R + ctl::TARGET), w.target);
        }
        // The search result is stored even when it is 0, so no opponent from an earlier call stays
        // in the record.
        EXPECT_EQ(g.f.get32(R + ctl::OPPONENT), w.nearest);
    }
}

// The end entry inside the task (R14 = the record, its frame pushed): the frame popped, then the
// record freed with R4 = the record.
TEST(St091Control, EndEntryFreesTheRecord) {
    rig g;
    const uint32_t top = g.f.c.r[15];
    // Pushes R14, R13, R12 and then PR, the layout that the end entry pops. Each mark contains its
    // register number, so a swapped restore is seen.
    for (uint32_t r = 14; r >= 12; --r) g.f.push_arg(0x0A000000u + r);
    g.f.push_arg(SH2_SENTINEL_PR);
    g.f.c.r[14] = R;
    g.f.c.r[13] = A;
    g.f.c.r[12] = 0;
    // A wrong R4 on purpose: the record passed to the free must come from R14.
    g.f.c.r[4] = 0x1234;
    EXPECT_EQ(g.f.run_raw(0x0609B5C0u), SH2_SENTINEL_PR);
    ASSERT_EQ(g.callees(), std::vector<uint32_t>{k0::F_060093FA});
    EXPECT_EQ(g.f.calls[0].r[4], R);
    EXPECT_EQ(g.f.calls[0].pr, P);
    EXPECT_EQ(g.f.c.r[15], top);
    for (uint32_t r = 12; r <= 14; ++r) EXPECT_EQ(g.f.c.r[r], 0x0A000000u + r) << r;
}

}  // namespace
