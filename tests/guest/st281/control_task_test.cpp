// The computer-control task: the actor's end noticed first, the event byte's pause, the set-up of
// state 0, the running frame's re-pick timer and callees, the ending states.
#include <gtest/gtest.h>

#include "st281_rig.h"

namespace {

constexpr uint32_t REC = 0x060C4000, A = 0x060C1000, TARGET = 0x060C2000, NEAR = 0x060C3000;

TEST(St281ControlTask, OneFrame) {
    struct row {
        const char *name;
        // The rows fix the order of the tests. An actor in state 2 or with run length 0 ends the
        // task even while the event byte is set; the event byte then stops the frame before the
        // pads are cleared; the task's own state is looked at last.
        uint16_t state, actor_state, actor_run;
        uint8_t event;
        int16_t timer;
        uint32_t target, nearest;
        uint16_t state_after;
        int16_t timer_after;
        // `walked` follows a nonzero target and `decided` a nonzero nearest opponent,
        // independently of the pick.
        bool cleared, freed, picked, walked, decided;
    };
    // clang-format off
    const row rows[] = {
        {"state 0, actor not set up: waits", 0, 0, 4, 0, 9, 0, 0, 0, 9, true, false, false, false, false},
        {"state 0, actor started: set-up", 0, 1, 4, 0, 9, 0, 0, 16, 0, true, false, false, false, false},
        {"running, timer 0: pick at once", 16, 1, 4, 0, 0, TARGET, NEAR, 16, 0x405, true, false, true, true, true},
        {"running, timer 5: counts down", 16, 1, 4, 0, 5, TARGET, NEAR, 16, 4, true, false, false, true, true},
        {"running, no target, no opponent", 16, 1, 4, 0, 0, 0, 0, 16, 0x405, true, false, true, false, false},
        {"actor ended (state 2) under the event byte: freed", 16, 2, 4, 1, 5, 0, 0, 49, 5, false, true, false, false, false},
        {"actor freed (run 0) in state 0", 0, 1, 0, 0, 5, 0, 0, 49, 5, false, true, false, false, false},
        {"event byte set: nothing", 16, 1, 4, 1, 5, 0, 0, 16, 5, false, false, false, false, false},
        {"state 48: cleared and freed", 48, 1, 4, 0, 5, 0, 0, 49, 5, true, true, false, false, false},
        {"state 49: freed", 49, 1, 4, 0, 5, 0, 0, 49, 5, true, true, false, false, false},
        {"another state: cleared only", 20, 1, 4, 0, 5, 0, 0, 20, 5, true, false, false, false, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        st281_runtime(f);
        f.fill(A, A + 440, 0);
        f.fill(REC, REC + 36, 0);
        // The decision routine is stubbed with the others, so this test sees whether it is called
        // and not what it chooses.
        for (uint32_t s : {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, 0x060A183Cu})
            f.stub(s);
        f.stub_ret(game::F_0606ECF2, w.target);
        f.stub_ret(game::F_0606EA28, w.nearest);
        // The expected timer 0x405 is 0x400 plus this draw's low byte, 5. The set upper bits would
        // show if more of the draw reached the timer.
        f.stub_ret(k0::F_06012336, 0xFFFFFD05u);
        f.put16(REC + ctl::STATE, w.state);
        f.put32(REC + ctl::ACTOR, A);
        f.put16(REC + ctl::RETARGET, (uint16_t)w.timer);
        // When the timer is 0 the record starts with a stale nonzero target. If the pick's result
        // 0 were not stored, the row without a target would still make the walk call.
        f.put32(REC + ctl::TARGET, w.timer > 0 ? w.target : 0xEEEEEEEEu);
        f.put16(A + act::RUN, w.actor_run);
        f.put16(A + act::STATE, w.actor_state);
        // Action 3 and speed 7 are marks: the set-up replaces them with 16 and 0, and they must
        // survive in the other rows.
        f.put8(A + act::ACTION, 3);
        f.put32(A + act::VX, 7);
        f.put8(k0::STORY_EVENT, w.event);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x1234);
        f.c.r[4] = REC;
        f.run(0x060A1732u);
        EXPECT_EQ(f.get16(REC + ctl::STATE), w.state_after);
        // The set-up turns the 9 into 0, so the first running frame picks a target at once instead
        // of counting down.
        EXPECT_EQ((int16_t)f.get16(REC + ctl::RETARGET), w.timer_after);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(f.get16(A + p), w.cleared ? 0u : 0x1234u) << p;
        EXPECT_EQ(calls_to(f, k0::F_060093FA).size(), w.freed ? 1u : 0u);
        EXPECT_EQ(calls_to(f, game::F_0606ECF2).size(), w.picked ? 1u : 0u);
        EXPECT_EQ(calls_to(f, game::F_0606C70E).size(), w.walked ? 1u : 0u);
        EXPECT_EQ(calls_to(f, 0x060A183Cu).size(), w.decided ? 1u : 0u);
        EXPECT_EQ(calls_to(f, game::F_0606CBF8).size(), w.decided ? 1u : 0u);
        // State 0 alone does not mean a set-up, since the row whose actor has not started stays in
        // state 0 with its marks unchanged.
        const bool set_up = w.state == 0 && w.state_after == 16;
        EXPECT_EQ(f.get8(A + act::ACTION), set_up ? 16u : 3u);
        EXPECT_EQ(f.get32(A + act::VX), set_up ? 0u : 7u);
        if (set_up) {
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        }
        // Selects the running frames that reach the opponent search. The result is stored even
        // when it is 0, which the row without an opponent covers.
        if (w.state == 16 && w.state_after == 16 && w.cleared && !w.event) {
            EXPECT_EQ(gt_hex(f.get32(REC + ctl::OPPONENT)), gt_hex(w.nearest));
        }
    }
}

}  // namespace
