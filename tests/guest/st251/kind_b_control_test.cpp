// Kind B's computer-control task: the openings, the ground and air fights, the leaving, the end, and the
// push chain and inner entries.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Each test puts the control record in one state, runs a single step of the task and checks the
// state that follows, the callees in order and the actor's fields. States 0 to 2 are openings that
// lead to 16 (ground), 17 (air) and 18 (leaving); 48 and 49 are the ends. The fights and the
// movement are stubs that log their own address, so what is tested is the dispatching between
// them. The actor's own RUN and STATE can end the task from a running state.
constexpr uint32_t C = 0x060C3800u, A = 0x060C1000u, O = 0x060C1400u, T = 0x060C1800u;

struct rig {
    guest_fixture f{&st251_module};
    // What the stubs answer: the nearest opponent, where 0 means none, and the random number,
    // which becomes the new retarget count.
    uint32_t nearest = O, random = 0x405;
    // Addresses of the logged stubs in call order, so comparing it checks the sequence as well as
    // the set.
    std::vector<uint32_t> order;
    rig() {
        f.fill(C, C + 128, 0);
        f.fill(A, A + 440, 0);
        // A live, started actor: RUN not 0 and STATE 1. STATE 0 means not started yet, while STATE
        // 2 or RUN 0 makes the task end.
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put32(A + act::FLOOR, 0x00800000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(C + ctl::ACTOR, A);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606CBF8,
                           st251::F_0609FBEE, st251::F_0609FD6A, k0::F_060093FA})
            f.stub(a, [this, a](sh2_ctx &) { order.push_back(a); });
        // Supplies a new target but is not logged, so the expected call lists leave it out.
        f.stub(game::F_0606ECF2, [](sh2_ctx &c) { c.r[0] = T; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = random; });
    }
    // Runs one step from the given state. The state is written first because the routine
    // dispatches on it.
    void step(uint16_t state) {
        f.put16(C + ctl::STATE, state);
        f.c.r[4] = C;
        f.run(0x0609F9AE);
    }
};

TEST(St251KindBControl, States) {
    const uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612, FREE = k0::F_060093FA;
    struct row {
        const char *name;
        // The state on entry, then the actor's STATE and RUN.
        uint16_t state, actor_state, run;
        uint8_t event;
        uint16_t after;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"0, the actor not started", 0, 0, 4, 0, 0, {}, 9, 9},
        {"0: standing", 0, 1, 4, 0, 16, {RESET}, 16, 2},
        {"1: in the air", 1, 1, 4, 0, 17, {RESET, CLEAR}, 52, 37},
        {"2: leaving", 2, 1, 4, 0, 18, {RESET, CLEAR}, 101, 1},
        {"the actor at state 2: freed", 16, 2, 4, 0, 49, {FREE}, 9, 9},
        {"the actor's run gone: freed", 18, 1, 0, 0, 49, {FREE}, 9, 9},
        {"gone during an event: 48, not freed", 17, 1, 0, 1, 48, {}, 9, 9},
        {"state 3: nothing", 3, 1, 4, 0, 3, {}, 9, 9},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put16(A + act::RUN, w.run);
        r.f.put8(k0::STORY_EVENT, w.event);
        // 9 is a marker no opening writes, so a row that expects 9 says that action and motion
        // were left alone.
        r.f.put8(A + act::ACTION, 9);
        r.f.put8(A + act::MOTION, 9);
        // The step clears this even when the actor has not started or the task is being freed. The
        // row with a story event keeps 0x1234, so that path leaves before the clearing.
        r.f.put16(A + act::HELD, 0x1234);
        r.step(w.state);
        // A freed task ends at 49. During a story event it stops at 48 without the free call.
        EXPECT_EQ(r.f.get16(C + ctl::STATE), w.after);
        EXPECT_EQ(r.order, w.calls);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.event ? 0x1234u : 0u);
        if (w.state == 1 && w.after == 17) {
            // 0x00800000 - 0x01000000 = FF800000: the air opening starts the actor 256.0 above its
            // floor.
            EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "FF800000");
        }
    }
}

TEST(St251KindBControl, FightsAndLeaving) {
    const uint32_t MOVE = game::F_0606C70E, GROUND = st251::F_0609FBEE, GUARD = game::F_0606CBF8,
                   AIR = st251::F_0609FD6A;
    struct row {
        const char *name;
        uint16_t state;
        // Signed count of steps to the next choice of target. The ground step takes 3 to 2; at 0
        // it chooses a target and reloads the count from the random number, 0x405. The air step
        // leaves it as it was.
        int16_t retarget;
        uint32_t target, nearest;
        bool airborne;
        // On the ground the movement needs a target and the attack an opponent. With neither
        // nothing is called, though the count still goes down.
        std::vector<uint32_t> calls;
        uint16_t after;
        int16_t retarget_after;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"ground: counting down", 16, 3, T, O, false, {MOVE, GROUND, GUARD}, 16, 2},
        {"ground: a new target", 16, 0, 0, O, false, {MOVE, GROUND, GUARD}, 16, 0x405},
        {"ground: no target, no opponent", 16, 2, 0, 0, false, {}, 16, 1},
        {"ground, airborne: to the air", 16, 2, T, 0, true, {MOVE}, 17, 1},
        {"air: the steering", 17, 0, 0, O, true, {AIR}, 17, 0},
        {"air, landed", 17, 0, 0, O, false, {AIR}, 16, 0},
        {"air, no opponent", 17, 0, 0, 0, true, {}, 17, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put16(C + ctl::RETARGET, (uint16_t)w.retarget);
        r.f.put32(C + ctl::TARGET, w.target);
        r.nearest = w.nearest;
        // Lower than the floor value, hence airborne. The other rows keep height equal to floor,
        // which sends an air step with an opponent back to state 16.
        if (w.airborne) r.f.put32(A + act::HEIGHT, 0x00400000);
        r.step(w.state);
        EXPECT_EQ(r.order, w.calls);
        EXPECT_EQ(r.f.get16(C + ctl::STATE), w.after);
        EXPECT_EQ((int16_t)r.f.get16(C + ctl::RETARGET), w.retarget_after);
        // The search result is stored even when it is 0, so an old opponent does not linger.
        EXPECT_EQ(gt_hex(r.f.get32(C + ctl::OPPONENT)), gt_hex(w.nearest));
    }
    struct leave_row {
        const char *name;
        uint8_t action;
        int32_t x;
        // resets: whether the two reset routines are called on the way back to action 101.
        // removed: whether the step ends the actor and the task.
        bool resets, removed;
    };
    // The left camera edge, 256.0 in 16.16 fixed point.
    const int32_t EDGE = 0x01000000;
    // The limit is exclusive: with the edge at 256.0, X = 128.0 (0x00800000) stays and 0x007FFFFF
    // is removed.
    const leave_row leaves[] = {
        {"101: mode 1", 101, EDGE, false, false},
        {"16: back to 101", 16, EDGE, true, false},
        {"107: back to 101", 107, EDGE, true, false},
        {"exactly 128.0 past: stays", 101, EDGE - 0x800000, false, false},
        {"one unit further: removed", 101, EDGE - 0x800001, false, true},
    };
    for (const leave_row &w : leaves) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put32(game::CAMERA + cam::EDGE_L, (uint32_t)EDGE);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.step(18);
        // Any action other than 101 costs two reset calls before it is replaced; an actor already
        // in 101 is not reset again.
        EXPECT_EQ(r.order.size(), w.resets ? 2u : 0u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 101u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        // Removal takes two writes, the task to 48 and the actor to STATE 2; the row at exactly
        // 128.0 must show neither.
        EXPECT_EQ(r.f.get16(C + ctl::STATE), w.removed ? 48u : 18u);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.removed ? 2u : 1u);
    }
}

// The push chain (each entry with the saves before it pushed, R13 = R4 up to 0609F9B4) and the inner
// entries with the body's registers.
TEST(St251KindBControl, Entries) {
    // The addresses step by two bytes, one SH-2 instruction, except for the gap after 0609F9B4,
    // where R4 is copied to R13.
    const uint32_t chain[] = {0x0609F9B0, 0x0609F9B2, 0x0609F9B4, 0x0609F9B8,
                              0x0609F9BA, 0x0609F9BC, 0x0609F9BE, 0x0609F9C0};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(gt_hex(chain[k]));
        rig r;
        // State 3 has no work of its own, so the step makes no fight or opening calls and the
        // stack balance can be checked alone.
        r.f.put16(C + ctl::STATE, 3);
        for (int p = 0; p < k; ++p) r.f.push_arg(0xA5A50000u + p);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[3] = 48;
        r.f.c.r[4] = C;
        // The later entries lie past the copy from R4, so R13 must already hold the control
        // record.
        if (k > 2) r.f.c.r[13] = C;
        r.f.run_raw(chain[k]);
        // Entering after k pushes still pops the full set, so the k words put here are taken off
        // too, 4 bytes each.
        EXPECT_EQ(r.f.c.r[15], sp + 4 * (uint32_t)k);
        EXPECT_EQ(r.f.get16(A + act::HELD), 0u) << "the body ran on the record";
    }
    struct row {
        const char *name;
        uint32_t entry;
        // The T flag on entry. 0609FAF8 branches on it: with T set the movement call is skipped
        // and the attack follows directly.
        bool t;
        std::vector<uint32_t> calls;
        uint16_t after;
    };
    const std::vector<row> rows = {
        {"0609FAB8: the leaving's start", 0x0609FAB8, false, {game::F_0606C5F0, game::F_0606C612}, 18},
        {"0609FAF8 with a target",
         0x0609FAF8,
         false,
         {game::F_0606C70E, st251::F_0609FBEE, game::F_0606CBF8},
         16},
        {"0609FAF8 without", 0x0609FAF8, true, {st251::F_0609FBEE, game::F_0606CBF8}, 16},
        {"0609FB2A: the air step", 0x0609FB2A, false, {st251::F_0609FD6A}, 16},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        // The state is preset to 16, so the 18 in the first row must have been written by the
        // entry. The air step also ends at 16, as the actor stands on its floor.
        r.f.put16(C + ctl::STATE, 16);
        for (int p = 0; p < 8; ++p) r.f.push_arg(0xA5A50000u + p);
        // The registers as the body keeps them: control record in R13, actor in R14, and the
        // addresses of the two reset routines in R10 and R11, the one in R11 being called first.
        r.f.c.r[13] = C, r.f.c.r[14] = A, r.f.c.r[8] = 16, r.f.c.r[9] = 1, r.f.c.r[12] = 0;
        r.f.c.r[10] = game::F_0606C612, r.f.c.r[11] = game::F_0606C5F0, r.f.c.t = w.t;
        r.f.run_raw(w.entry);
        // PR was the last save pushed, so the return takes the topmost marked word.
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50007");
        EXPECT_EQ(r.order, w.calls);
        EXPECT_EQ(r.f.get16(C + ctl::STATE), w.after);
    }
}

}  // namespace
