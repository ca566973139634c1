// The stage kind's slide, dash and airborne after-image moves: the after-images by frame and tick
// counter, the dash's speeds and its cut to frame 10, the stop rule and the ends.
#include <gtest/gtest.h>

#include <vector>

#include "move_rig.h"

namespace {

using namespace st301_moves;

const uint32_t IMAGE = game::F_060782CC, STAND = game::F_0606AA00, LAND = game::F_0606ACC0;

// An image is due in frames 0 to 2 when the tick counter is a multiple of 3. It is requested
// before the move, which then applies the old speed, adds the acceleration and tests for a stop.
// The end comes before all of this and leaves position, speed and counter alone.
TEST(St301Slide, ImagesStepsAndStop) {
    struct row {
        const char *name;
        uint8_t frame, end;
        // The counter is taken as signed. 0xFFFD is -3, a multiple of 3, so an image is due; read
        // as unsigned it would be 65533, which leaves remainder 1.
        uint16_t ticks;
        uint32_t vx, ax;
        addrs calls;
        // In the stop row the last 0.75 is still travelled, giving 0x0100C000, and then speed and
        // acceleration are both cleared. A small negative speed is not caught by the rule: -0.5
        // moves X back and stays.
        uint32_t x_after, vx_after, ax_after;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"counter 0 in frame 0: an image", 0, 0, 0, 0x30000, 0xFFFF0000, {IMAGE}, 0x01030000, 0x20000, 0xFFFF0000},
        {"counter -3 in frame 2: an image", 2, 0, 0xFFFD, 0x30000, 0xFFFF0000, {IMAGE}, 0x01030000, 0x20000, 0xFFFF0000},
        {"counter 4: none", 1, 0, 4, 0x30000, 0xFFFF0000, {}, 0x01030000, 0x20000, 0xFFFF0000},
        {"frame 3: none", 3, 0, 3, 0x30000, 0xFFFF0000, {}, 0x01030000, 0x20000, 0xFFFF0000},
        {"0.75 stops", 3, 0, 1, 0xC000, 0, {}, 0x0100C000, 0, 0},
        {"-0.5 does not stop", 3, 0, 1, 0xFFFF8000, 0, {}, 0x00FF8000, 0xFFFF8000, 0},
        {"the end: standing, no move", 0, 1, 0, 0x30000, 0xFFFF0000, {STAND}, 0x01000000, 0x30000, 0xFFFF0000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::ACTION, 178);
        r.f.put16(A + act::MODE_TIMER, w.ticks);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::AX, w.ax);
        r.f.put32(A + act::VHEIGHT, 0x8000);
        r.f.put16(A + act::COLOUR, 0x41);
        r.run(st301::F_0609B34C);
        EXPECT_EQ(r.addrs(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax_after));
        // The cast keeps the sum at 16 bits, as in the stored halfword, so a counter of 0xFFFF
        // would be expected to wrap to 0.
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.end ? w.ticks : (uint16_t)(w.ticks + 1));
        // The vertical speed of 0.5 is applied as well, on each tick but the one that ends the
        // move.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.end ? "00800000" : "00808000");
        if (w.calls == addrs{IMAGE}) {
            EXPECT_EQ(r.log[0].x, 0x01000000u) << "at the actor's place before the move";
            EXPECT_EQ(r.f.get8(REQ + 52), 178u);
            EXPECT_EQ(r.f.get8(REQ + 53), w.frame);
            EXPECT_EQ(r.f.get8(REQ + 54), 59u);
            EXPECT_EQ(r.f.get16(REQ + 48), 8u);
            // The actor's own colour 0x41 with 0x1800 set.
            EXPECT_EQ(r.f.get16(REQ + 50), 0x1841u);
            EXPECT_EQ(r.f.get16(REQ + 46), 19u);
            EXPECT_EQ(r.f.get32(REQ + 0), A);
        }
    }
}

// The speed is set by frame: 4.0 in frames 4 and 5, 16.0 in frame 9, and 8.0 with an acceleration
// of -0.25 on tick 0 of frame 10. Later ticks of frame 10 just slow down. Unlike the slide, the
// tick that ends the dash still moves before it stands.
TEST(St301Dash, SpeedsByFrameAndTheCut) {
    struct row {
        const char *name;
        // Bit 0x08 cuts frame 9 to frame 10 in the same tick, so X moves by 8.0 and not 16.0. Bit
        // 0x04 does not cut, nor does 0x08 in frame 4.
        uint8_t frame, contact, end, facing;
        uint16_t timer;
        uint32_t vx, ax;
        uint8_t frame_after;
        // X moves before the acceleration counts. On entering frame 10 X gains 8.0 and the speed
        // is then 0x80000 - 0x4000 = 0x7C000. In frame 5 the acceleration of 0x1000 put in
        // beforehand leaves no trace in the speed.
        uint32_t x_after, vx_after;
        addrs calls;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"frame 5: 4.0", 5, 0, 0, 0, 3, 0, 0x1000, 5, 0x01040000, 0x40000, {}},
        {"frame 5 at facing 1", 5, 0, 0, 1, 3, 0, 0x1000, 5, 0x00FC0000, 0x40000, {}},
        {"frame 4 with a contact: no cut", 4, 8, 0, 0, 3, 0, 0, 4, 0x01040000, 0x40000, {}},
        {"frame 9: 16.0", 9, 0, 0, 0, 3, 0, 0, 9, 0x01100000, 0x100000, {}},
        {"frame 9 with a contact: cut to 10 at 8.0", 9, 8, 0, 0, 3, 0, 0, 10, 0x01080000, 0x7C000, {}},
        {"frame 9 with contact bit 0x04: no cut", 9, 4, 0, 0, 3, 0, 0, 9, 0x01100000, 0x100000, {}},
        {"frame 10 by itself", 10, 0, 0, 0, 0, 0, 0, 10, 0x01080000, 0x7C000, {}},
        {"frame 10 later: no speed set", 10, 0, 0, 0, 4, 0x20000, 0xFFFFC000, 10, 0x01020000, 0x1C000, {}},
        {"0.75 stops", 11, 0, 0, 0, 4, 0xC000, 0, 11, 0x0100C000, 0, {}},
        {"the end still moves", 11, 0, 1, 0, 4, 0x20000, 0, 11, 0x01020000, 0x20000, {STAND}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::CONTACTS, w.contact);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::AX, w.ax);
        r.run(st301::F_0609B480);
        EXPECT_EQ(r.addrs(), w.calls);
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        if (w.frame_after == 10 && r.f.get16(A + act::FRAME_TIMER) == 0) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), "FFFFC000");
        }
        if (w.vx_after == 0) {
            EXPECT_EQ(r.f.get32(A + act::AX), 0u);
        }
    }
}

// The airborne move shares the image request of the slide but has no end by animation: it finishes
// at the floor. The tick counter advances on each row, with or without an image.
TEST(St301AirImages, ImagesFlightAndLanding) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint16_t ticks;
        uint32_t y;
        addrs calls;
        // Here the vertical acceleration is added before the move: 0x10000 + 0x1000 = 0x11000, and
        // the height gains that whole amount. From 0x00BF0000 this gives 0x00C01000, past the
        // floor at 0x00C00000, so the height is set back to the floor and LAND is called.
        uint32_t y_after;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"an image on counter 6", 1, 0, 6, 0x00800000, {IMAGE}, 0x00811000},
        {"no image on counter 7", 1, 1, 7, 0x00800000, {}, 0x00811000},
        {"frame 3: none", 3, 0, 6, 0x00800000, {}, 0x00811000},
        {"the floor: landing", 3, 0, 6, 0x00BF0000, {LAND}, 0x00C00000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::MODE_TIMER, w.ticks);
        r.f.put32(A + act::HEIGHT, w.y);
        r.f.put32(A + act::VX, 0x20000);
        r.f.put32(A + act::VHEIGHT, 0x10000);
        r.f.put32(A + act::AHEIGHT, 0x1000);
        r.run(st301::F_0609B568);
        EXPECT_EQ(r.addrs(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.facing ? "00FE0000" : "01020000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.y_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "00011000");
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.ticks + 1u);
        if (w.calls == addrs{IMAGE}) {
            EXPECT_EQ(r.f.get8(REQ + 54), 59u);
            EXPECT_EQ(r.f.get32(REQ + 0), A);
        }
    }
}

}  // namespace
