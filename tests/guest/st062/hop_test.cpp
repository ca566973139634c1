// The hop-away task: its end with its actor, the pad clear, the wait for the actor's set-up, the hops
// inside the right edge and the turn on each landing.
#include <gtest/gtest.h>

#include "guest/st062/st062.h"
#include "st062_rig.h"

namespace {

// Runs the guest routine at 0x0609A2CC on a task record and an actor laid out in guest memory,
// then checks the calls the fixture recorded and the words left behind. hop_rig builds a running
// case with pad input waiting and the actor level with the right edge. Each test row then
// overwrites the fields it is about before run() passes the task in R4. The routines that hop,
// turn and free are stubbed, so the tests judge their arguments and return addresses, not their
// effects.
constexpr uint32_t T = 0x060C3800u;  // the task record
constexpr uint32_t A = 0x060C1000u;  // its actor
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R, CAMERA_X = game::CAMERA + cam::X;

struct hop_rig {
    guest_fixture f{&st062_module};
    hop_rig(uint16_t state, uint16_t actor_state, uint16_t hopping = 0) {
        f.fill(T, T + 128, 0);
        f.fill(A, A + 440, 0);
        f.put16(T + tsk::STATE, state);
        f.put16(T + 24, hopping);
        f.put32(T + tsk::DATA, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, actor_state);
        // The three pad words start non-zero, so a clear by the routine can be told from a word
        // that was zero all along.
        f.put16(A + act::HELD, 0x40);
        f.put16(A + act::PRESSED, 0x08);
        f.put16(A + act::CHANGED, 0x48);
        f.put32(A + act::X, 0x01000000);
        f.put32(EDGE_R, 0x01000000);
        f.put32(CAMERA_X, 0x00C00000);
        f.put8(k0::STORY_PAUSE, 0);
        // Stubbed routines change nothing in the task or actor, so the state and hopping words
        // read afterwards come from the routine under test.
        for (uint32_t a : {game::F_06062876, game::F_06062810, k0::F_060093FA}) f.stub(a);
    }
    void run() {
        f.c.r[4] = T;
        f.run(0x0609A2CC);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St062Hop, EndsWithItsActor) {
    struct row {
        const char *name;
        uint16_t run, state;
        bool ends;
    };
    const row rows[] = {{"the actor freed", 0, 1, true},
                        {"the actor ending", 4, 2, true},
                        {"the actor released", 4, 3, true},
                        {"the actor running", 4, 1, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // State 1 with hopping set is the in-flight case, so a task is shown to end even in the
        // middle of a hop.
        hop_rig r(1, w.state, 1);
        r.f.put16(A + act::RUN, w.run);
        r.f.put8(A + act::ACTION, 5);
        r.run();
        const auto free = calls_to(r.f, k0::F_060093FA);
        ASSERT_EQ(free.size(), w.ends ? 1u : 0u);
        if (w.ends) {
            EXPECT_EQ(gt_hex(free[0].r[4]), gt_hex(T));
            EXPECT_EQ(gt_hex(free[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the free returns to the task pass";
            EXPECT_EQ(r.f.get16(A + act::HELD), 0x40u) << "the pad left";
        } else {
            EXPECT_EQ(r.f.get16(A + act::HELD), 0u);
        }
    }
}

TEST(St062Hop, HopsInsideTheEdgeAndTurnsOnLanding) {
    struct row {
        const char *name;
        uint16_t state, actor_state, hopping;
        uint8_t pause, action;
        int32_t x;
        bool hop, turn;
        // The first-hop row starts with hopping at 5 and must end at 0, so the word has to be
        // written there. The later hop from state 1 leaves 1 instead, and the landing brings it
        // back to 0.
        uint16_t after_state, after_hopping;
    };
    // clang-format off
    const row rows[] = {
        {"waiting for the actor's set-up", 0, 0, 0, 0, 16, 0, false, false, 0, 0},
        {"the actor set up: the first hop", 0, 1, 5, 0, 16, 0x00800000, true, true, 1, 0},
        {"at the edge exactly: a hop", 1, 1, 0, 0, 5, 0x01000000, true, false, 1, 1},
        {"past the edge: stays", 1, 1, 0, 0, 5, 0x01000001, false, false, 1, 0},
        {"in the air", 1, 1, 1, 0, 28, 0x00800000, false, false, 1, 1},
        {"landed: the turn", 1, 1, 1, 0, 16, 0x00800000, false, true, 1, 0},
        {"held: the pad only", 1, 1, 1, 1, 16, 0x00800000, false, false, 1, 1},
        {"an unknown state", 2, 1, 0, 0, 16, 0x00800000, false, false, 2, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hop_rig r(w.state, w.actor_state, w.hopping);
        r.f.put8(k0::STORY_PAUSE, w.pause);
        r.f.put8(A + act::ACTION, w.action);
        // The edge is inclusive: X equal to the rig's 0x01000000 still hops, while 0x01000001, one
        // 65536th of a unit further, stays.
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.run();
        // The pad is cleared in every row, including the waiting, held and unknown-state ones, so
        // the clear cannot depend on the state or the pause.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) EXPECT_EQ(r.f.get16(A + p), 0u);
        const auto hop = calls_to(r.f, game::F_06062876);
        ASSERT_EQ(hop.size(), w.hop ? 1u : 0u);
        if (w.hop) {
            EXPECT_EQ(gt_hex(hop[0].r[4]), gt_hex(A));
            // The target is relative to the actor: X 0x00800000 gives 0x01800000.
            EXPECT_EQ(gt_hex(hop[0].r[5]), gt_hex((uint32_t)w.x + 0x01000000));
            EXPECT_EQ(gt_hex(hop[0].r[6]), "00600000");
            EXPECT_EQ(hop[0].r[7], 0u);
            // This return address lies inside the routine, so the hop is an ordinary call and work
            // follows it. That is how the first-hop row can both hop and turn in one run.
            EXPECT_EQ(gt_hex(hop[0].pr), "0609A366");
        }
        const auto turn = calls_to(r.f, game::F_06062810);
        ASSERT_EQ(turn.size(), w.turn ? 1u : 0u);
        if (w.turn) {
            EXPECT_EQ(gt_hex(turn[0].r[4]), gt_hex(A));
            // The same value the rig stored at CAMERA_X.
            EXPECT_EQ(gt_hex(turn[0].r[5]), "00C00000");
            EXPECT_EQ(gt_hex(turn[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump: it returns to the task pass";
        }
        EXPECT_EQ(r.f.get16(T + tsk::STATE), w.after_state);
        EXPECT_EQ(r.f.get16(T + 24), w.after_hopping);
    }
}

}  // namespace
