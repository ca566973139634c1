// The characters' dash and trail moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

// Runs the dash and trail moves one tick at a time and checks the memory they leave behind. A
// dash_run fills the actor and the spawn request and stubs the routines a move hands over to; tick
// then sets the frame and its timer and runs the move at a given address. Speeds and counters stay
// in guest memory between ticks, so a test sets them once and steps on. Positions and speeds are
// fixed point with 0x10000 as 1.0, and a greater height lies lower, so a landing is a height at or
// past the floor's value.
constexpr uint32_t A = 0x060C6000u;  // the character
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u, D0 = 0x00100000u;

// Has to stay where it was built: the image stub captures this, so a copied or moved run would
// still fill the first object's list.
struct dash_run {
    guest_fixture f{&st043_module};
    std::vector<uint32_t> images;  // the counter at each trail image
    explicit dash_run(uint8_t facing = 0) {
        f.fill(A, A + 440, 0);
        // The 0xCC filler marks request bytes that nothing wrote, which the checks at +40 and +44
        // depend on.
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        f.put32(A + act::FLOOR, 0x01000000u);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::COLOUR, 0x0042);
        f.put16(A + act::DEPTH_BIAS, 5);
        f.put8(A + act::ACTION, 222);
        st043_runtime(f);
        // The counter is read during the call because the move raises it before the tick is over.
        f.stub(game::F_060782CC, [this](sh2_ctx &) { images.push_back(f.get16(A + act::MODE_TIMER)); });
        for (uint32_t fn : {game::F_0606AA00, game::F_0606ACC0}) f.stub(fn);
    }
    // The call log starts empty on each tick, so checks see the latest tick alone, while images
    // keeps growing over the whole run.
    void tick(uint32_t addr, uint8_t frame, int16_t timer = 0) {
        f.calls.clear();
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.c.r[4] = A;
        f.run(addr);
    }
};

// The stop test comes after braking. 0x14000 - 0x4000 is exactly 0x10000 and carries on, while
// 0x13FFF - 0x4000 is 0xFFFF, below 1.0, so speed and acceleration both become 0.
TEST(St043Dash, SpeedByFrameAndBraking) {
    struct row {
        const char *name;
        uint8_t frame, flags;
        int16_t timer;
        uint32_t vx, ax;  // before
        uint32_t moved, vx_after, ax_after;
        uint8_t frame_after;
    };
    // X moves by the speed held before the acceleration is added: the row cut short goes to frame
    // 10, sets 8.0, moves 0x80000 and then brakes by 0x4000 to 0x7C000.
    const row rows[] = {
        {"frame 3: 4.0", 3, 0, 2, 0, 0x1234, 0x40000, 0x40000, 0, 3},
        {"frame 9: 16.0", 9, 0, 1, 0, 0, 0x100000, 0x100000, 0, 9},
        {"frame 9 cut short: brakes at once", 9, 0x08, 3, 0, 0, 0x80000, 0x7C000, 0xFFFFC000u, 10},
        {"frame 10 tick 1: braking goes on", 10, 0, 1, 0x20000, 0xFFFFC000u, 0x20000, 0x1C000, 0xFFFFC000u,
         10},
        {"frame 11: 1.0 still moves", 11, 0, 0, 0x14000, 0xFFFFC000u, 0x14000, 0x10000, 0xFFFFC000u, 11},
        {"frame 11: below 1.0 stops", 11, 0, 0, 0x13FFF, 0xFFFFC000u, 0x13FFF, 0, 0, 11},
        {"negative speed never stops", 12, 0, 0, 0xFFFF0000u, 0, 0xFFFF0000u, 0xFFFF0000u, 0, 12},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dash_run r;
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::AX, w.ax);
        r.f.put32(A + act::VHEIGHT, 0x100);
        r.f.put8(A + act::CONTACTS, w.flags);
        r.tick(0x0609C0CC, w.frame, w.timer);
        // The sum wraps at 32 bits, so a move of 0xFFFF0000 expects X0 - 0x10000.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(X0 + w.moved));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(H0 + 0x100));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax_after));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_TRUE(r.f.calls.empty());
    }
    // Facing 1 turns the 4.0 of frame 4 into a step toward smaller X, and an ended animation does
    // not hold that step back.
    dash_run r(1);
    r.f.put8(A + act::ANIM_END, 1);
    r.tick(0x0609C0CC, 4);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(X0 - 0x40000)) << "moves, then stands";
    ASSERT_EQ(r.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606AA00));
}

TEST(St043Trail, ImagesEveryThirdTickOfTheFirstFrames) {
    for (uint32_t addr : {0x0609BF98u, 0x0609C1B4u}) {
        SCOPED_TRACE(gt_hex(addr));
        dash_run r;
        r.f.put16(A + act::MODE_TIMER, 1);  // not a multiple of 3: the first image two ticks later
        r.f.put32(A + act::HEIGHT, 0);
        // The nine ticks see counters 1 to 9. 3 and 6 fall on frame 2 and give images; 9 falls on
        // frame 3 and gives none, yet the counter still goes on to 10.
        for (int k = 0; k < 9; ++k) r.tick(addr, k < 7 ? 2 : 3);
        EXPECT_EQ(r.images, (std::vector<uint32_t>{3, 6}));
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 10u);
        const uint32_t s = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(r.f.get32(s + 0)), gt_hex(A));
        EXPECT_EQ(r.f.get32(s + 12), D0);
        for (uint32_t off : {16u, 20u, 24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(s + off), 0u);
        EXPECT_EQ(r.f.get16(s + 42), 0x100);
        EXPECT_EQ(r.f.get16(s + 48), 8);
        EXPECT_EQ(r.f.get8(s + 52), 222);
        // Still the frame of the last image: the two ticks on frame 3 did not rewrite the request.
        EXPECT_EQ(r.f.get8(s + 53), 2);
        EXPECT_EQ(r.f.get8(s + 54), 59);
        EXPECT_EQ(r.f.get16(s + 50), 0x1842);
        // One less than the actor's depth bias of 5.
        EXPECT_EQ(r.f.get16(s + 46), 4);
        EXPECT_EQ(r.f.get16(s + 40), 0xCCCC);
        EXPECT_EQ(r.f.get16(s + 44), 0xCCCC);
    }
}

TEST(St043Trail, SlideAndFlight) {
    {
        SCOPED_TRACE("sliding: speeds without gravity, stop below 1.0, standing at the end");
        dash_run r(1);
        r.f.put16(A + act::MODE_TIMER, 1);
        r.f.put32(A + act::VX, 0x10000);
        r.f.put32(A + act::AX, 0xFFFFF000u);
        r.f.put32(A + act::VHEIGHT, 0x200);
        // Non-zero so that a slide which applied it would show: VHEIGHT has to stay at 0x200.
        r.f.put32(A + act::AHEIGHT, 0x7777);
        r.tick(0x0609BF98, 5);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(X0 - 0x10000));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(H0 + 0x200));
        EXPECT_EQ(r.f.get32(A + act::VX), 0u);
        EXPECT_EQ(r.f.get32(A + act::AX), 0u);
        EXPECT_EQ(r.f.get32(A + act::VHEIGHT), 0x200u);
        r.f.put8(A + act::ANIM_END, 1);
        r.tick(0x0609BF98, 5);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606AA00));
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 2u) << "nothing else in the ending tick";
    }
    struct row {
        const char *name;
        uint32_t height, vh;
        bool lands;
    };
    // The height speed takes its acceleration before the height moves, so 0x00FFE000 + 0x1000 +
    // 0x1000 meets the floor exactly and lands. A height past the floor is set back to it.
    for (const row &w :
         {row{"flying", 0x00F00000u, 0x1000, false}, row{"floor reached exactly", 0x00FFE000u, 0x1000, true},
          row{"below the floor", 0x01100000u, 0, true}}) {
        SCOPED_TRACE(w.name);
        dash_run r;
        r.f.put16(A + act::MODE_TIMER, 1);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::VX, 0x8000);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put32(A + act::AHEIGHT, 0x1000);
        r.f.put8(A + act::ANIM_END, 1);  // not consulted
        r.tick(0x0609C1B4, 4);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(X0 + 0x8000));
        EXPECT_EQ(r.f.get32(A + act::VHEIGHT), w.vh + 0x1000);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)),
                  gt_hex(w.lands ? 0x01000000u : w.height + w.vh + 0x1000));
        EXPECT_EQ(calls_to(r.f, game::F_0606ACC0).size(), w.lands ? 1u : 0u);
    }
}

}  // namespace
