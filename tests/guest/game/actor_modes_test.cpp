// Motion modes 18 and 22 to 25, run from GAME.BIN's table; the setters they end in are stubbed.
#include <gtest/gtest.h>

#include <string>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
// The setters that end a mode. They are stubbed without a body, so the tests see that one was
// called but none of its effects.
constexpr uint32_t STANDING = 0x0606AA00, CROUCHED = 0x0606AA36, LANDING = 0x0606ACC0;
// Placed well past the actor fields used here, so a write to the block cannot pass for a write to
// the actor.
constexpr uint32_t BLOCK = GT_SCRATCH + 0x400;  // the slot-0 sub-task's work block

// The acceleration is added to the vertical speed first, and the new speed moves the height. In
// the second row 0x9F0000 + 0x8000 + 0x8000 is exactly the floor of 0xA00000 and already lands;
// with the old speed it would stop at 0x9F8000. Larger heights are lower down.
TEST(MotionModes, FlightToATargetDepth) {
    struct {
        const char *name;
        uint32_t height, speed;
        bool lands;
    } rows[] = {{"still above", 0x00900000, 0xFFFF0000, false},
                {"reaches the floor", 0x009F0000, 0x8000, true},
                {"passes it", 0x009F0000, 0x00100000, true}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.stub(LANDING);
        f.put32(A + 120, 0x00A00000);
        f.put32(A + 128, r.height);
        f.put32(A + 140, r.speed);
        f.put32(A + 152, 0x8000);
        f.put32(A + 132, 0x300000);
        f.put32(A + 144, 0x20000);
        f.put32(A + 124, 0x100000);
        f.put32(A + 136, 0x10000);
        // An X acceleration that must have no effect: the X speed at +136 is expected back
        // unchanged.
        f.put32(A + 148, 0x7777);
        f.put8(A + 187, 1);
        f.put32(A + 156, 0x600000);
        f.c.r[4] = A;
        f.run(0x0606A7C4);
        EXPECT_EQ(f.get32(A + 124), 0xF0000u) << "facing smaller X; no X acceleration";
        EXPECT_EQ(f.get32(A + 140), r.speed + 0x8000);
        EXPECT_EQ(f.get32(A + 136), 0x10000u);
        if (r.lands) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(LANDING));
            // The setter sees the return address of the mode's own caller, so it is entered by a
            // jump as the last act and returns straight past the mode.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
            // A fall beyond the floor, such as 0x9F0000 + 0x108000 = 0xAF8000 in the third row, is
            // set back to the floor.
            EXPECT_EQ(f.get32(A + 128), 0x00A00000u);
            EXPECT_EQ(f.get32(A + 132), 0x600000u) << "the target depth, not the depth reached";
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.get32(A + 128), r.height + r.speed + 0x8000);
            EXPECT_EQ(f.get32(A + 132), 0x320000u);
        }
    }
}

// The sub-task gets a new state only when the actor is on frame 0 with frame timer 0 and mode
// timer 0 to 4. The timer in the row names is the mode timer at +180, not the frame timer at +84.
TEST(MotionModes, WaitDrivesTheSlotZeroSubTask) {
    struct {
        const char *name;
        uint8_t end, frame;
        uint16_t timer, mode_timer;
        bool subtask;
        // The first row would also meet the conditions for state 3, so it shows that the animation
        // end is handled first and leaves the sub-task alone.
        int state;  // -1: nothing written
        bool stands;
    } rows[] = {
        {"animation end", 1, 0, 0, 0, true, -1, true},
        {"timer 0 -> 3", 0, 0, 0, 0, true, 3, false},
        {"timer 1 -> 4", 0, 0, 0, 1, true, 4, false},
        {"timer 2 -> 2", 0, 0, 0, 2, true, 2, false},
        {"timer 3 -> 1", 0, 0, 0, 3, true, 1, false},
        {"timer 4 -> 5", 0, 0, 0, 4, true, 5, false},
        {"timer 5: nothing", 0, 0, 0, 5, true, -1, false},
        {"negative timer: nothing", 0, 0, 0, 0xFFFF, true, -1, false},
        {"no sub-task", 0, 0, 0, 0, false, -1, false},
        {"frame 1", 0, 1, 0, 0, true, -1, false},
        {"frame timer 2", 0, 0, 2, 0, true, -1, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.stub(STANDING);
        f.put8(A + 88, r.end);
        f.put8(A + 87, r.frame);
        f.put16(A + 84, r.timer);
        f.put16(A + 180, r.mode_timer);
        // This cell holds the address of the work block; 0 stands for no sub-task, and then the
        // block must stay untouched.
        f.put32(0x0601DEC8, r.subtask ? BLOCK : 0);
        // A value that no state uses, so an unwritten halfword can be told from a written one.
        f.put16(BLOCK + 2, 0x99);
        f.c.r[4] = A;
        f.run(0x0606A832);
        EXPECT_EQ(f.calls.size(), r.stands ? 1u : 0u);
        EXPECT_EQ(f.get16(BLOCK + 2), r.state < 0 ? 0x99u : (uint32_t)r.state);
    }
}

// Both modes take one from the timer each frame and end when it falls below 0. A press takes three
// more and adds the same three to the frame timer: 5 becomes 1 and 10 becomes 13. With 3 left, a
// press gives -1 and ends the mode in that frame.
TEST(MotionModes, TimedStates) {
    struct {
        const char *name;
        uint32_t entry;
        uint16_t timer, pressed;
        uint8_t suspended;
        uint16_t want_timer, want_frame_timer;
        bool stands;
    } rows[] = {
        {"23: counts down", 0x0606A8A4, 5, 0, 0, 4, 10, false},
        {"23: a press takes four", 0x0606A8A4, 5, 0x0001, 0, 1, 13, false},
        {"23: timer 0 ends on the first frame", 0x0606A8A4, 0, 0, 0, 0xFFFF, 10, true},
        {"23: suspended pad commands end it", 0x0606A8A4, 50, 0, 1, 49, 10, true},
        {"24: counts down", 0x0606A8DC, 5, 0, 0, 4, 10, false},
        {"24: a press takes four", 0x0606A8DC, 3, 0x8000, 0, 0xFFFF, 13, true},
        {"24: timer 0 ends on the first frame", 0x0606A8DC, 0, 0, 0, 0xFFFF, 10, true},
        {"24: suspended", 0x0606A8DC, 50, 0, 1, 49, 10, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.stub(STANDING);
        f.stub(0x0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.put16(A + 180, r.timer);
        f.put16(A + 420, r.pressed);
        f.put16(A + 84, 10);
        // Nonzero ends either mode whatever the timer holds, but the countdown still runs first:
        // 50 is left at 49.
        f.put8(0x0601DD73, r.suspended);
        f.put16(A + 250, 3);
        f.put16(A + 252, 40);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(gt_hex(f.get16(A + 180)), gt_hex(r.want_timer));
        EXPECT_EQ(f.get16(A + 84), r.want_frame_timer);
        size_t setter_calls = 0;
        // Counted by address because the remainder helper may be in the call list too.
        for (auto &call : f.calls) setter_calls += call.addr == STANDING;
        EXPECT_EQ(setter_calls, r.stands ? 1u : 0u);
        if (r.entry == 0x0606A8DC) {
            EXPECT_EQ(f.get16(A + 250), r.stands ? 40u : 3u) << "points C refilled at the end";
        }
    }
}

// The word at +156 is raised first and then tested for a multiple of four: 3 becomes 4 and refills
// a point, while 4 becomes 5 and does not. 0xFFFFFFFF wraps to 0, which counts as a multiple.
// Points above the maximum are brought down to it, as 30 to 20.
TEST(MotionModes, TimedRefillEveryFourthFrame) {
    struct {
        uint32_t word;
        uint16_t points, max, want;
    } rows[] = {{3, 10, 20, 11}, {4, 10, 20, 10}, {7, 20, 20, 20}, {11, 30, 20, 20}, {0xFFFFFFFF, 5, 20, 6}};
    for (auto &r : rows) {
        SCOPED_TRACE("word " + gt_hex(r.word) + " points " + std::to_string(r.points));
        guest_fixture f(&game_module);
        f.stub(0x0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.put32(A + 156, r.word);
        f.put16(A + 242, r.points);
        f.put16(A + 244, r.max);
        // A long timer keeps the mode from ending in the tested frame.
        f.put16(A + 180, 100);
        f.c.r[4] = A;
        f.run(0x0606A8DC);
        EXPECT_EQ(f.get32(A + 156), r.word + 1);
        EXPECT_EQ(f.get16(A + 242), r.want);
    }
}

// X moves by the old speed, and only then is the acceleration added. The slide stops when the new
// speed is at least 0 but below 0x10000, and the acceleration is cleared with it: 0x10000 - 0x8000
// = 0x8000 stops, 0x18000 - 0x8000 = 0x10000 does not. A speed of -0x4000 goes on although it is
// small.
TEST(MotionModes, DelayedSlide) {
    struct {
        const char *name;
        // Only a positive delay holds the slide back. 0xFFFF is -1 and slides at once, without
        // being counted down.
        uint16_t delay;
        uint32_t speed, accel;
        uint8_t end, crouch;
        uint16_t want_delay;
        uint32_t want_x, want_speed, want_accel;
        // The setter expected at the animation end, or 0 for none. The movement of that frame is
        // still carried out before the change of mode.
        uint32_t idle;
    } rows[] = {
        {"start delay", 2, 0x30000, 0xFFFF8000, 0, 0, 1, 0x1000000, 0x30000, 0xFFFF8000, 0},
        {"slides, speed before the braking", 0, 0x30000, 0xFFFF8000, 0, 0, 0, 0x1030000, 0x28000, 0xFFFF8000,
         0},
        {"stops below one unit", 0, 0x10000, 0xFFFF8000, 0, 0, 0, 0x1010000, 0, 0, 0},
        {"one unit left keeps going", 0, 0x18000, 0xFFFF8000, 0, 0, 0, 0x1018000, 0x10000, 0xFFFF8000, 0},
        {"a negative speed is never stopped", 0, 0xFFFF8000, 0x4000, 0, 0, 0, 0x0FF8000, 0xFFFFC000, 0x4000,
         0},
        {"negative speed reaching 0 stops", 0, 0xFFFFC000, 0x4000, 0, 0, 0, 0x0FFC000, 0, 0, 0},
        {"animation end: standing", 0, 0x30000, 0xFFFF8000, 1, 0, 0, 0x1030000, 0x28000, 0xFFFF8000,
         STANDING},
        {"animation end crouched", 0, 0x30000, 0xFFFF8000, 1, 1, 0, 0x1030000, 0x28000, 0xFFFF8000, CROUCHED},
        {"negative delay slides", 0xFFFF, 0x30000, 0, 0, 0, 0xFFFF, 0x1030000, 0x30000, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.stub(STANDING);
        f.stub(CROUCHED);
        f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put16(A + 180, r.delay);
        f.put32(A + 124, 0x1000000);
        f.put32(A + 136, r.speed);
        f.put32(A + 148, r.accel);
        f.put8(A + 88, r.end);
        f.put8(A + 272, r.crouch);
        f.c.r[4] = A;
        f.run(0x0606A94E);
        EXPECT_EQ(gt_hex(f.get16(A + 180)), gt_hex(r.want_delay));
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.want_speed));
        EXPECT_EQ(gt_hex(f.get32(A + 148)), gt_hex(r.want_accel));
        size_t idles = 0;
        for (auto &call : f.calls)
            if (call.addr == STANDING || call.addr == CROUCHED) {
                ++idles;
                EXPECT_EQ(gt_hex(call.addr), gt_hex(r.idle));
            }
        EXPECT_EQ(idles, r.idle ? 1u : 0u);
        // These two bytes are written only together with the change to standing or crouched.
        EXPECT_EQ(f.get8(A + 274), r.idle ? 1u : 0u);
        EXPECT_EQ(f.get8(A + 273), r.idle ? 7u : 0u);
    }
}

}  // namespace
