// The second character kind's per-frame step (the squash only on action 178's first step, the mode's
// routine, the re-run), its leap (braked, the peak's switch to action 178) and its glide (the steering
// limits, the contact, the floor and the end).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"

namespace {

// Steps one actor record through the character's movement routines and checks speed, position,
// step number and the routines handed control. The per-frame step is tested as a chooser, by the
// calls it makes, while the leap and the glide are entered directly and judged by the numbers they
// leave. Heights grow downward, so a negative VHEIGHT rises and a height above the FLOOR value
// lies under the floor.
constexpr uint32_t A = 0x060C1000u;

struct motion_run {
    guest_fixture f{&st241_module};
    motion_run() {
        // These stubs write nothing, so any change in the record comes from the routine under
        // test. The leap is not among them: mode 27 runs the real routine, which on step 0 makes
        // no call.
        for (uint32_t a : {game::F_0606EFDA, game::F_0606943C, game::F_0606C5F0, game::F_0606C612,
                           game::F_0606ACC0, game::F_0606AD8C, st241::F_0609AE5E, st241::F_0609A678})
            f.stub(a);
        f.fill(A, A + 440, 0);
        // The actor starts 64.0 above the floor: 0x00C00000 - 0x00800000 = 0x00400000 in 16.16.
        f.put32(A + act::FLOOR, 0x00C00000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::X, 0x01000000);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St241CharBMotion, PerFrameStep) {
    // The mode picks the routine: 5 goes to the game's common step, 26 to the dive and 27 to the
    // leap. A set re-run flag adds the decision routine after it, once.
    struct row {
        const char *name;
        uint8_t action, frame, mode, rerun;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"178 step 1: the squash, GAME's step", 178, 1, 5, 0, {game::F_0606EFDA, game::F_0606943C}},
        {"178 step 2: unit factors", 178, 2, 5, 0, {game::F_0606943C}},
        {"the dive", 176, 0, 26, 0, {st241::F_0609A678}},
        {"the leap, then the re-run", 216, 0, 27, 1, {st241::F_0609AE5E}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_run t;
        t.f.put8(A + act::ACTION, w.action);
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::MOTION, w.mode);
        t.f.put8(A + act::RERUN, w.rerun);
        // 7 survives only when the squash routine is called, since its stub writes nothing. In the
        // other rows the step itself stores 0x100, a factor of 1.0.
        t.f.put16(A + act::STRETCH_X, 7);
        t.f.run(st241::F_0609AEC4);
        EXPECT_EQ(t.called(), w.calls);
        EXPECT_EQ(t.f.get16(A + act::STRETCH_X), w.calls[0] == game::F_0606EFDA ? 7u : 0x100u);
        EXPECT_EQ(t.f.get8(A + act::RERUN), 0u);
    }
}

TEST(St241CharBMotion, Leap) {
    // The brake adds AX before the move: 0x40000 - 0x4000 = 0x3C000, and X advances by that. The
    // check for a negative speed looks at the value from before the brake. So 0x2000 still becomes
    // -0x2000 and moves X back once, and only the following step, which starts at -0x2000, is held
    // at 0.
    struct row {
        const char *name;
        uint8_t frame;
        int32_t vx, vh;
        uint32_t vx_after, x_after;
        uint8_t action_after;
    };
    // clang-format off
    const row rows[] = {
        {"step 2: nothing", 2, 0x40000, -0x50000, 0x40000, 0x01000000, 216},
        {"rising: braked and moved", 3, 0x40000, -0x50000, 0x3C000, 0x0103C000, 216},
        {"braked below zero: moved back this once", 3, 0x2000, -0x50000, 0xFFFFE000, 0x00FFE000, 216},
        {"below zero: held at 0", 3, -0x2000, -0x50000, 0, 0x01000000, 216},
        {"the peak: action 178", 4, 0x40000, 0, 0x40000, 0x01000000, 178},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_run t;
        t.f.put8(A + act::ACTION, 216);
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put32(A + act::VX, (uint32_t)w.vx);
        t.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        // 0xFFFFC000 is -0.25 in 16.16, the brake applied per step.
        t.f.put32(A + act::AX, 0xFFFFC000);
        t.f.run(st241::F_0609A6F8);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(t.f.get8(A + act::ACTION), w.action_after);
        // The switch writes the mode and the height acceleration directly. VX stays at 0x40000 in
        // this row, so the quartering done by action 178's own setter does not happen here.
        if (w.action_after == 178) {
            EXPECT_EQ(t.f.get8(A + act::MOTION), 5u);
            EXPECT_EQ(t.f.get32(A + act::AHEIGHT), 0x400u);
        }
    }
}

TEST(St241CharBMotion, Glide) {
    // Steering works on step 5 only, with 0x10 for up and 0x20 for down, and a speed already at
    // 0x40000 either way is left alone. With both held the two changes cancel, so 0x3C000 comes
    // back unchanged. The tail is the routine that takes over when the animation ends.
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t held;
        int32_t vh;
        uint8_t contacts, end;
        int32_t height;
        uint32_t vh_after;
        uint8_t frame_after;
        uint32_t tail;  // 0: returns
    };
    // clang-format off
    const row rows[] = {
        {"both held: up then down", 5, 0x30, 0x3C000, 0, 0, 0x800000, 0x3C000, 5, 0},
        {"up at the limit: no change", 5, 0x10, -0x40000, 0, 0, 0x800000, 0xFFFC0000, 5, 0},
        {"down at the limit: no change", 5, 0x20, 0x40000, 0, 0, 0x800000, 0x40000, 5, 0},
        {"a contact: step 6", 5, 0, 0, 2, 0, 0x800000, 0, 6, 0},
        {"other steps: no move", 4, 0x10, 0, 0, 0, 0x800000, 0, 4, 0},
        {"the end in the air: the fall", 6, 0, 0, 0, 1, 0x800000, 0, 6, game::F_0606AD8C},
        {"the end on the floor: the landing", 6, 0, 0, 0, 1, 0xD00000, 0, 6, game::F_0606ACC0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_run t;
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put16(A + act::HELD, w.held);
        t.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        t.f.put8(A + act::CONTACTS, w.contacts);
        t.f.put8(A + act::ANIM_END, w.end);
        t.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        // Any non-zero value will do: it lets the contact row show that the timer was reset.
        t.f.put16(A + act::FRAME_TIMER, 9);
        t.f.run(st241::F_0609A7AC);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(t.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(t.called(), w.tail ? std::vector<uint32_t>{w.tail} : std::vector<uint32_t>{});
        // The landing row starts at 0xD00000, which is 16.0 under the floor, so it passes only if
        // the height was pulled back to 0xC00000.
        EXPECT_LE((int32_t)t.f.get32(A + act::HEIGHT), 0x00C00000) << "never below the floor";
        // Holds for the contact row alone. The rows that start on step 6 never enter the step, so
        // their timer is not checked.
        if (w.frame_after == 6 && w.frame == 5) {
            EXPECT_EQ(t.f.get16(A + act::FRAME_TIMER), 0u);
        }
    }
}

}  // namespace
