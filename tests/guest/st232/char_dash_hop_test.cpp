// The stage character's dash (mode 30) with its after-images and the hop (mode 31) with its landing.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000;

// A fresh machine for each case: services stubbed, the actor zeroed and placed above its floor,
// and its address in R4 as the handlers expect.
struct mode_run {
    guest_fixture f{&st232_module};
    mode_run() {
        // The signed remainder of R1 by R0, truncating as C++ does, so -3 by 3 gives 0. A zero
        // divisor answers 0 instead of faulting on the host.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        for (uint32_t a : {game::F_060782CC, game::F_0606AD8C, game::F_0606AA00}) f.stub(a);
        f.fill(A, A + 440, 0);
        // The 0xEE filler tells request fields that the dash zeroes from fields it never writes.
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        f.put32(A + act::X, 0x01000000);
        // Heights grow downward: 0x00100000 is above the floor at 0x00200000, so a positive height
        // speed is a fall.
        f.put32(A + act::HEIGHT, 0x00100000);
        f.put32(A + act::FLOOR, 0x00200000);
        f.c.r[4] = A;
    }
    bool called(uint32_t a) const {
        for (const call_rec &r : f.calls)
            if (r.addr == a) return true;
        return false;
    }
};

TEST(St232CharDashHop, Dash) {
    struct row {
        int16_t counter;
        uint8_t facing;
        bool image;
        int32_t dx;
    };
    // The image comes at counters 0, 3 and -3 but not at 1, so negative counters must work too.
    // Facing 1 turns the same speed into a step toward smaller X.
    const row rows[] = {
        {0, 0, true, 0x80000}, {1, 0, false, 0x80000}, {3, 1, true, -0x80000}, {-3, 0, true, 0x80000}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.counter);
        mode_run t;
        t.f.put16(A + act::MODE_TIMER, (uint16_t)w.counter);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put32(A + act::VX, 0x80000);
        t.f.put32(A + act::VHEIGHT, 0x1000);
        t.f.put8(A + act::ACTION, 221), t.f.put8(A + act::FRAME, 3);
        t.f.put16(A + act::SCALE, 0x0100), t.f.put16(A + act::COLOUR, 0x0234),
            t.f.put16(A + act::DEPTH_BIAS, 5);
        t.f.run(0x0609A348);
        EXPECT_EQ(t.called(game::F_060782CC), w.image);
        if (w.image) {
            const uint32_t R = game::SPAWN_REQUEST;
            EXPECT_EQ(gt_hex(t.f.get32(R + 0)), gt_hex(A));
            EXPECT_EQ(gt_hex(t.f.get32(R + 4)), "01000000");
            EXPECT_EQ(gt_hex(t.f.get32(R + 8)), "00100000");
            for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(t.f.get32(R + o), 0u) << o;
            EXPECT_EQ(t.f.get16(R + 42), 0x0100u);
            // One less than the actor's depth bias of 5.
            EXPECT_EQ(t.f.get16(R + 46), 4u);
            EXPECT_EQ(t.f.get16(R + 48), 8u);
            // The actor's colour 0x0234 with 0x1800 added, so its low bits carry over into the
            // image.
            EXPECT_EQ(t.f.get16(R + 50), 0x1A34u);
            EXPECT_EQ(t.f.get8(R + 52), 221u);
            EXPECT_EQ(t.f.get8(R + 53), 3u);
            EXPECT_EQ(t.f.get8(R + 54), 59u);
            EXPECT_EQ(t.f.get8(R + 55), w.facing);
        }
        EXPECT_EQ((int16_t)t.f.get16(A + act::MODE_TIMER), w.counter + 1);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::X)), gt_hex(0x01000000u + (uint32_t)w.dx));
        // 0x00100000 plus the height speed 0x1000.
        EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), "00101000");
    }
    // The end: falling above the floor, standing on it.
    for (const bool above : {true, false}) {
        // The counter is still 0, a tick that would otherwise ask for an image, so the single call
        // expected below also shows that an ended dash spawns none.
        mode_run t;
        t.f.put8(A + act::ANIM_END, 1);
        if (!above) t.f.put32(A + act::HEIGHT, 0x00200000);
        t.f.run(0x0609A348);
        ASSERT_EQ(t.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(above ? game::F_0606AD8C : game::F_0606AA00));
        EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(A));
    }
}

// The new speed is what moves the actor: in the rising row 0xFFFA0000 + 0x4000 = 0xFFFA4000, and
// the height goes from 0x00100000 to 0x000A4000. Landing needs a downward speed as well as a
// height past the floor, so the second row, whose speed reaches exactly 0, stays below the floor
// without landing.
TEST(St232CharDashHop, Hop) {
    struct row {
        const char *name;
        uint8_t frame, contacts, end;
        uint32_t vh, height;
        uint32_t vx2, vh2, height2;
        uint8_t frame2;
        uint16_t timer2;
        int32_t dx;
    };
    // clang-format off
    const row rows[] = {
        {"rising", 2, 0, 0, 0xFFFA0000, 0x00100000, 0x10000, 0xFFFA4000, 0x000A4000, 2, 3, 0x10000},
        {"rising below the floor: no landing", 2, 0, 0, 0xFFFFC000, 0x00300000, 0x10000, 0, 0x00300000, 2, 3, 0x10000},
        {"falling onto the floor: frame 8", 2, 0, 0, 0x40000, 0x001E0000, 0x10000, 0x44000, 0x00200000, 8, 0xFFFF, 0x10000},
        {"a contact: -1.0", 2, 0x04, 0, 0, 0x00100000, 0xFFFF0000, 0x4000, 0x00104000, 2, 3, 0x10000},
        {"frame 8 holds", 8, 0, 0, 0x40000, 0x00200000, 0x10000, 0x40000, 0x00200000, 8, 3, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_run t;
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put16(A + act::FRAME_TIMER, 3);
        t.f.put8(A + act::CONTACTS, w.contacts);
        t.f.put32(A + act::VX, 0x10000);
        t.f.put32(A + act::VHEIGHT, w.vh);
        t.f.put32(A + act::AHEIGHT, 0x4000);
        t.f.put32(A + act::HEIGHT, w.height);
        t.f.run(0x0609A448);
        EXPECT_TRUE(t.f.calls.empty());
        // A contact replaces the X speed with -1.0 for later ticks, yet this tick still advances
        // by the old 0x10000, as the row's dx shows.
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), gt_hex(w.vx2));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VHEIGHT)), gt_hex(w.vh2));
        // In the landing row 0x001E0000 + 0x44000 = 0x00224000 passes the floor, so the height is
        // set back to 0x00200000. Frame 8 then starts with its timer at 0xFFFF.
        EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), gt_hex(w.height2));
        EXPECT_EQ(t.f.get8(A + act::FRAME), w.frame2);
        EXPECT_EQ(t.f.get16(A + act::FRAME_TIMER), w.timer2);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::X)), gt_hex(0x01000000u + (uint32_t)w.dx));
    }
    // The height step: R0 = 140, R3 = the new height speed.
    mode_run t;
    // 0x001F0000 + 0x20000 = 0x00210000 would pass the floor, so this entry must clamp the height
    // and switch the frame just as the whole routine does.
    t.f.put32(A + act::HEIGHT, 0x001F0000);
    t.f.c.r[0] = act::VHEIGHT;
    t.f.c.r[3] = 0x20000;
    t.f.run(0x0609A488);
    EXPECT_EQ(t.f.get8(A + act::FRAME), 8u);
    EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), "00200000");
    // The end: standing.
    mode_run u;
    // The actor is still above the floor here, and unlike the dash the hop goes to standing
    // anyway.
    u.f.put8(A + act::ANIM_END, 1);
    u.f.run(0x0609A448);
    ASSERT_EQ(u.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.calls[0].addr), gt_hex(game::F_0606AA00));
}

}  // namespace
