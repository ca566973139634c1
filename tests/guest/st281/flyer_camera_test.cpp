// The last pieces of the flyer's mode 40: the focus point appended to the camera record (its clamps and
// the full list), the step countdown, and the exit into another routine; each inside the mode's frame.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000, C = game::CAMERA, LEFT = 0x01000000, PR = 0x06004440;
constexpr uint32_t F16 = 0x00100000;  // 16.0

struct camera_rig {
    guest_fixture f{&st281_module};
    explicit camera_rig(uint8_t count, int16_t countdown = 20) {
        f.fill(A, A + 440, 0x11);
        f.fill(C, C + 420, 0x22);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put32(A + act::MOTION_WORD, 0x00030000);
        f.put32(A + act::AHEIGHT, 0x00010000);
        f.put16(A + act::MODE_TIMER, (uint16_t)countdown);
        f.put8(A + act::FRAME, 3);
        f.put16(A + act::FRAME_TIMER, 5);
        f.put8(C + cam::COUNT, count);
        f.put32(C + cam::EDGE_L, LEFT);
        // The frame: R14, R13, R12, R11, PR, MACL, the local word.
        for (uint32_t v : {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, 0x0600E00Bu, PR, 0x12345678u, 0u})
            f.push_arg(v);
        f.c.r[14] = A, f.c.r[12] = 8;
    }
    // The registers of the append, the new point's X stored at index count.
    void append(uint32_t x, uint32_t right) {
        const uint32_t k = f.get8(C + cam::COUNT);
        f.put32(C + cam::EDGE_R, right);
        f.put32(C + cam::POINT_X + 4 * k, x);
        f.c.r[4] = C, f.c.r[1] = C + cam::POINT_X, f.c.r[2] = k;
        f.c.r[3] = 0xFFF00000u, f.c.r[5] = F16, f.c.r[6] = right;
    }
    void expect_popped() {
        EXPECT_EQ(f.c.r[14], 0x0600E00Eu);
        EXPECT_EQ(f.c.r[11], 0x0600E00Bu);
        EXPECT_EQ(f.c.macl, 0x12345678u);
    }
};

TEST(St281FlyerCamera, PointClampedAndAppended) {
    struct row {
        const char *name;
        uint32_t x, right, stored;
    } rows[] = {
        {"inside the window", LEFT + 0x00400000, LEFT + 0x01400000, LEFT + 0x00400000},
        {"beyond the right edge", LEFT + 0x02000000, LEFT + 0x01400000, LEFT + 0x01400000 - F16},
        {"at right edge - 16", LEFT + 0x01300000, LEFT + 0x01400000, LEFT + 0x01300000},
        {"left of the left edge", LEFT - 0x00200000, LEFT + 0x01400000, LEFT + F16},
        {"at left edge + 16", LEFT + F16, LEFT + 0x01400000, LEFT + F16},
        {"narrow window: the lower clamp last", LEFT + 0x00080000, LEFT + 0x00180000, LEFT + F16},
        {"narrow window, beyond the right edge", LEFT + 0x02000000, LEFT + 0x00180000, LEFT + F16},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        camera_rig r(3);
        r.append(w.x, w.right);
        EXPECT_EQ(r.f.run_raw(0x0609FAB8), PR);
        EXPECT_EQ(r.f.get32(C + cam::POINT_X + 12), w.stored);
        EXPECT_EQ(r.f.get32(C + cam::POINT_H + 12), 0x00500000u);
        EXPECT_EQ(r.f.get32(C + cam::POINT_Z + 12), 0x00600000u);
        EXPECT_EQ(r.f.get8(C + cam::COUNT), 4u);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 19u);
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 0x00030000u) << "countdown 20 is not below 8";
        r.expect_popped();
    }
    // From the lower clamp's store on: R6 stored at R2's address, the point completed.
    camera_rig r(5);
    r.append(0, LEFT + 0x01400000);
    r.f.c.r[2] = C + cam::POINT_X + 20, r.f.c.r[6] = 0x01234567;
    EXPECT_EQ(r.f.run_raw(0x0609FAF8), PR);
    EXPECT_EQ(r.f.get32(C + cam::POINT_X + 20), 0x01234567u);
    EXPECT_EQ(r.f.get32(C + cam::POINT_Z + 20), 0x00600000u);
    EXPECT_EQ(r.f.get8(C + cam::COUNT), 6u);
}

// A list already holding its 32 points is left as it is, from either entry.
TEST(St281FlyerCamera, FullListUntouched) {
    for (uint32_t entry : {0x0609FAB8u, 0x0609FAF8u}) {
        SCOPED_TRACE(entry);
        camera_rig r(32);
        r.append(LEFT - 0x00200000, LEFT + 0x01400000);
        if (entry == 0x0609FAF8u) r.f.c.r[2] = C + cam::POINT_X + 128, r.f.c.r[6] = LEFT + F16;
        const uint32_t h0 = r.f.get32(C + cam::POINT_H);
        EXPECT_EQ(r.f.run_raw(entry), PR);
        EXPECT_EQ(r.f.get8(C + cam::COUNT), 32u);
        EXPECT_EQ(r.f.get32(C + cam::POINT_H), h0) << "past the X list";
        EXPECT_EQ(r.f.get32(C + cam::POINT_Z + 124), 0x22222222u);
        EXPECT_EQ(r.f.get32(C + cam::X), 0x22222222u) << "past the depth list";
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 19u);
    }
}

// The common end: +156 less +152 below 8 (T clear), the countdown down, the next frame once negative.
TEST(St281FlyerCamera, StepCountdown) {
    struct row {
        const char *name;
        int16_t countdown;
        uint32_t motion;
        uint8_t frame;
        uint16_t tick;
    } rows[] = {
        {"countdown 8", 8, 0x00030000, 3, 5},
        {"countdown 7", 7, 0x00020000, 3, 5},
        {"countdown 0", 0, 0x00020000, 4, 0xFFFF},
        {"countdown -5", -5, 0x00020000, 4, 0xFFFF},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        camera_rig r(3, w.countdown);
        r.f.c.t = w.countdown >= 8;
        EXPECT_EQ(r.f.run_raw(0x0609FB2A), PR);
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), w.motion);
        EXPECT_EQ((int16_t)r.f.get16(A + act::MODE_TIMER), w.countdown - 1);
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.tick);
        EXPECT_EQ(r.f.get8(C + cam::COUNT), 3u) << "the camera record untouched";
        r.expect_popped();
    }
}

// The exit: the frame popped and a jump to R2 with R4 as it was, nothing else written.
TEST(St281FlyerCamera, ExitJumpsToR2) {
    camera_rig r(3);
    r.f.stub(st281::F_0609E49E);
    r.f.c.r[2] = st281::F_0609E49E, r.f.c.r[4] = A;
    r.f.run_raw(0x0609F65A);
    ASSERT_EQ(r.f.calls.size(), 1u);
    EXPECT_EQ(r.f.calls[0].addr, st281::F_0609E49E);
    EXPECT_EQ(r.f.calls[0].r[4], A);
    EXPECT_EQ(r.f.calls[0].r[14], 0x0600E00Eu);
    EXPECT_EQ(r.f.calls[0].pr, PR);
    EXPECT_TRUE(r.f.changes().empty());
}

}  // namespace
