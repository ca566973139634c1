// The stage kind's particle move and steered flight: the particles' description and draws, the flight
// and landing, the steering by the held bits within +-4.0, the contact's step to frame 4 and the ends.
#include <gtest/gtest.h>

#include <vector>

#include "move_rig.h"

namespace {

using namespace st301_moves;

// Each row puts one actor into a given frame, runs a single tick of a move routine through
// move_rig and compares position, speed and the ordered list of calls. Positions and speeds are
// 16.16 fixed point, so 0x10000 is 1.0, and height grows downwards: rising means a negative speed,
// and 0x00C00000 is the floor on which these rows land. Random draws come from the row, and the
// records in r.log keep the call arguments that are checked afterwards.
const uint32_t FRONT = game::F_060787A4, LAND = game::F_0606ACC0, FALL = game::F_0606AD8C;

// Acceleration already counts in the tick that adds it: height 128.0 + 1.0 + 0.0625 is 0x00811000.
// The landing row passes the floor, 0x00BFF000 + 0x11000 = 0x00C10000, and is set back to
// 0x00C00000. Facing 1 turns the 2.0 of VX into a decrease of X.
TEST(St301Particles, ParticleOnEvenTicksThenTheFlight) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        uint32_t y;
        std::vector<uint32_t> randoms;
        addrs calls;
        uint32_t x_after, y_after;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"frame 0 tick 2: a particle", 0, 1, 2, 0x00800000, {0x7FFF, 0x0800}, {SOUND, EFFECT}, 0x01000000, 0x00800000},
        {"frame 0 odd tick: nothing", 0, 0, 3, 0x00800000, {}, {}, 0x01000000, 0x00800000},
        {"frame 0 timer -1: nothing", 0, 0, 0xFFFF, 0x00800000, {}, {}, 0x01000000, 0x00800000},
        {"frame 1: the flight", 1, 0, 0, 0x00800000, {}, {}, 0x01020000, 0x00811000},
        {"frame 1 at facing 1", 1, 1, 0, 0x00800000, {}, {}, 0x00FE0000, 0x00811000},
        {"frame 2: the landing", 2, 0, 0, 0x00BFF000, {}, {LAND}, 0x01020000, 0x00C00000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.randoms = w.randoms;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put32(A + act::HEIGHT, w.y);
        r.f.put32(A + act::VX, 0x20000);
        r.f.put32(A + act::VHEIGHT, 0x10000);
        r.f.put32(A + act::AHEIGHT, 0x1000);
        r.f.put16(A + act::SCALE_X, 0x80);
        // The pattern marks fields the routine leaves alone, as the check of +0 needs.
        r.f.fill(REQ, REQ + 56, 0x44);
        r.run(st301::F_0609B66C);
        EXPECT_EQ(r.addrs(), w.calls);
        EXPECT_EQ(r.drawn, w.randoms.size());
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.y_after));
        if (w.calls == addrs{SOUND, EFFECT}) {
            EXPECT_EQ(r.log[0].x, 54u);
            EXPECT_EQ(gt_hex(r.log[1].y), "00500000");
            // The draw 0x7FFF counts as 0x3FF, scaled by the SCALE_X of 0x80 and negated, which
            // makes -0x1FF80.
            EXPECT_EQ(gt_hex(r.log[1].vx), gt_hex(0u - 0x3FFu * 0x80)) << "never positive";
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 20)), "FFFC0000") << "-4.0 at the lowest draw";
            EXPECT_EQ(r.f.get32(REQ + 24), 0u);
            EXPECT_EQ(r.f.get16(REQ + 42), 0x200u);
            EXPECT_EQ(r.f.get8(REQ + 52), 66u);
            EXPECT_EQ(r.f.get8(REQ + 54), 1u);
            EXPECT_EQ(r.f.get8(REQ + 55), 1u);
            EXPECT_EQ(r.f.get32(REQ + 0), 0x44444444u) << "+0 not written";
        }
    }
}

// Steering changes the speed by 0.5 before the move, so 0x10 takes 128.0 to 127.5 (0x007F8000) in
// the same tick; a speed already at a limit still moves the actor. In frame 4 held bits are
// ignored, and the end flag picks FALL or LAND by whether the height is past the floor.
TEST(St301Steered, SteeringContactAndEnds) {
    struct row {
        const char *name;
        uint8_t frame, end, contact;
        uint16_t held;
        uint32_t y, vy;
        addrs calls;
        uint32_t vy_after, y_after;
        uint8_t frame_after;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"0x10 steers up", 3, 0, 0, 0x10, 0x00800000, 0, {SOUND, FRONT}, 0xFFFF8000, 0x007F8000, 3},
        {"0x10 at -4.0: no change", 3, 0, 0, 0x10, 0x00800000, 0xFFFC0000, {SOUND, FRONT}, 0xFFFC0000, 0x007C0000, 3},
        {"0x20 steers down", 3, 0, 0, 0x20, 0x00800000, 0, {SOUND, FRONT}, 0x8000, 0x00808000, 3},
        {"0x20 at 4.0: no change", 3, 0, 0, 0x20, 0x00800000, 0x40000, {SOUND, FRONT}, 0x40000, 0x00840000, 3},
        {"both: unchanged", 3, 0, 0, 0x30, 0x00800000, 0x10000, {SOUND, FRONT}, 0x10000, 0x00810000, 3},
        {"a contact: frame 4", 3, 0, 0x04, 0, 0x00800000, 0, {SOUND, FRONT}, 0, 0x00800000, 4},
        {"frame 4: still, clamped only", 4, 0, 0, 0x10, 0x00C80000, 0x10000, {}, 0x10000, 0x00C00000, 4},
        {"the end in the air: the fall", 4, 1, 0, 0, 0x00800000, 0, {FALL}, 0, 0x00800000, 4},
        {"the end below the floor: the landing", 4, 1, 0, 0, 0x00C80000, 0, {LAND}, 0, 0x00C00000, 4},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::CONTACTS, w.contact);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::FRAME_TIMER, 5);
        r.f.put32(A + act::HEIGHT, w.y);
        r.f.put32(A + act::VHEIGHT, w.vy);
        r.f.put32(A + act::VX, 0x20000);
        r.run(st301::F_0609B7BC);
        EXPECT_EQ(r.addrs(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vy_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.y_after));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.frame == 3 ? "01020000" : "01000000");
        // The step to frame 4 restarts the timer at 0; in the other rows the seeded 5 has to
        // survive.
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.contact ? 0u : 5u);
        if (w.frame == 3) {
            EXPECT_EQ(r.log[0].x, 54u);
            // Measured from X before this tick's move: 0x01000000 + 0x80000; after the move it
            // would be 0x010A0000.
            EXPECT_EQ(gt_hex(r.log[1].x), "01080000") << "8.0 in front";
            EXPECT_EQ(gt_hex(r.log[1].y), gt_hex(w.y - 0x300000u));
            EXPECT_EQ(r.log[1].vx, 0x10000u);
        }
    }
}

}  // namespace
