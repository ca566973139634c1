// The story-mode camera task: framing, easing, limits, edges and the screen shake.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t TASK = 0x06045B6C, CAM = game::CAMERA, SHAKE = game::SHAKE;
// Converts to 16.16. The step through int32_t matters for negative values, which a double cannot
// portably convert to unsigned: X(-96) is 0xFFA00000.
constexpr uint32_t X(double v) {
    return (uint32_t)(int32_t)(v * 65536.0);
}

// Holds a camera task that is already running, with its helpers stubbed. A test places points,
// calls frame() once per game frame and reads the results from CAM.
struct camera {
    guest_fixture f{&game_module};
    // Returned by the stubbed scale query. 0x100 gives a view reaching 160.0 to each side of the
    // camera.
    uint32_t scale = 0x100;
    std::vector<uint32_t> sounds;
    camera() {
        // State 1 is the running state; state 0 would throw away the points a test has just
        // placed.
        f.put16(TASK + 2, 1);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
            // The quotient is left in R1 as well as R0.
            c.r[1] = c.r[0];
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_06091BE8, [this](sh2_ctx &c) { c.r[0] = scale; });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(k0::F_060093FA);
        // The right limit is put far away so that it does not interfere; tests of the limits set
        // their own.
        f.put32(CAM + 404, X(10000));
        // The largest zoom, which the "spread beyond the maximum" row runs into.
        f.put16(CAM + 418, 150);
    }
    // Writes the first value of each pair to the list at CAM + 4 and the second to the list at CAM
    // + 132, then sets the count byte. The lists lie 128 bytes apart, so at most 32 points fit.
    void points(std::initializer_list<std::pair<double, double>> p) {
        uint32_t n = 0;
        for (auto [x, z] : p) {
            f.put32(CAM + 4 + 4 * n, X(x));
            f.put32(CAM + 132 + 4 * n, X(z));
            ++n;
        }
        f.put8(CAM, n);
    }
    void frame() {
        f.c.r[4] = TASK;
        f.run(game::F_06068F20);
    }
    int32_t x() const { return (int32_t)f.get32(CAM + 388); }
};

// A step is a quarter of the remaining distance, capped at 16.0. From 500 the quarters 25, 21 and
// 17 are all capped; then 52 / 4 = 13 and 39 / 4 = 9.75.
TEST(CameraTask, EasesSixteenThenQuarters) {
    camera c;
    c.f.put32(CAM + 388, X(500));
    std::vector<int32_t> want = {X(516), X(532), X(548), X(561), X(570.75)};
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        // Placed again for each frame, because the task empties the list every time.
        c.points({{600, 0}, {600, 0}});
        c.frame();
        EXPECT_EQ(gt_hex((uint32_t)c.x()), gt_hex((uint32_t)want[i]));
        EXPECT_EQ(c.f.get8(CAM), 0u) << "the points are consumed";
    }
}

// To the right of the target the plain quarter step applies: 0.5 / 4 = 0.125, so 600.5 becomes
// 600.375.
TEST(CameraTask, SnapsFromTheLeftOnly) {
    struct {
        const char *name;
        double from;
        uint32_t after;
    } rows[] = {{"0.5 left of the target snaps", 599.5, X(600)},
                {"0.5 right moves by an eighth", 600.5, X(600.375)}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        camera c;
        c.f.put32(CAM + 388, X(r.from));
        c.points({{600, 0}});
        c.frame();
        EXPECT_EQ(gt_hex(c.f.get32(CAM + 388)), gt_hex(r.after));
    }
}

TEST(CameraTask, ZoomHeightAndEdges) {
    struct {
        const char *name;
        std::vector<std::pair<double, double>> pts;
        int16_t zoom_min;
        uint32_t scale;
        // The height follows from the zoom as -(96 + zoom / 4): zoom 20 gives -101 and zoom 150
        // gives -133.5.
        uint32_t target_z, target_y;
        // Half the view width, 160 x 0x100 / scale. Scale 0x80 gives 320, and for scale 0 the
        // division stub returns 0.
        double half;
    } rows[] = {
        {"two points 192.0 apart: depth 0", {{400, 0}, {592, 0}}, 0, 0x100, 0, X(-96), 160},
        {"no point: stale X, zoom raised to the minimum", {}, 20, 0x100, X(20), X(-101), 160},
        {"spread in depth", {{400, 0}, {400, 100}}, 0, 0x100, X(72), X(-114), 160},
        {"spread beyond the maximum", {{0, 0}, {2000, 0}}, 0, 0x100, X(150), X(-133.5), 160},
        {"half scale: twice the view", {{400, 0}}, 0, 0x80, 0, X(-96), 320},
        {"scale 0: edges at the camera", {{400, 0}}, 0, 0, 0, X(-96), 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        camera c;
        c.scale = r.scale;
        c.f.put16(CAM + 416, (uint16_t)r.zoom_min);
        c.f.put32(CAM + 4, X(496));  // point 0's X as an earlier frame left it
        c.f.put8(CAM, 0);
        uint32_t n = 0;
        for (auto [x, z] : r.pts) {
            c.f.put32(CAM + 4 + 4 * n, X(x));
            c.f.put32(CAM + 132 + 4 * n, X(z));
            ++n;
        }
        c.f.put8(CAM, n);
        // Start at the targets so the frame lands on them exactly.
        c.f.put32(CAM + 396, r.target_z);
        c.f.put32(CAM + 392, r.target_y);
        c.frame();
        EXPECT_EQ(gt_hex(c.f.get32(CAM + 396)), gt_hex(r.target_z));
        EXPECT_EQ(gt_hex(c.f.get32(CAM + 392)), gt_hex(r.target_y));
        // X is still easing towards its target, so the edges are compared with the X this frame
        // ended on.
        int32_t x = c.x();
        EXPECT_EQ(gt_hex(c.f.get32(CAM + 412)), gt_hex((uint32_t)x + X(r.half)));
        EXPECT_EQ(gt_hex(c.f.get32(CAM + 408)), gt_hex((uint32_t)x - X(r.half)));
    }
}

TEST(CameraTask, LimitsPauseAndStates) {
    {
        SCOPED_TRACE("a stage as wide as the screen holds the camera at 160.0");
        camera c;
        c.f.put32(CAM + 400, 0);
        // The limits are 0 and 320 and half the view is 160, so 160 is the only X allowed. Points
        // far to either side must not move it.
        c.f.put32(CAM + 404, X(320));
        c.f.put32(CAM + 388, X(160));
        c.points({{900, 0}});
        c.frame();
        EXPECT_EQ(c.f.get32(CAM + 388), X(160));
        c.points({{-900, 0}});
        c.frame();
        EXPECT_EQ(c.f.get32(CAM + 388), X(160));
    }
    {
        SCOPED_TRACE("paused: nothing changes");
        camera c;
        c.f.put8(k0::STORY_PAUSE, 1);
        c.points({{900, 0}});
        // A pending shake is set as well, so the pause has to hold back both the framing and the
        // shake.
        c.f.put16(SHAKE + 12, 3);
        c.frame();
        EXPECT_EQ(c.f.get8(CAM), 1u);
        EXPECT_TRUE(c.f.calls.empty());
        c.f.expect_ram_only({});
    }
    {
        SCOPED_TRACE("state 0 empties the points, state 2 frees the task");
        camera c;
        c.f.put16(TASK + 2, 0);
        c.points({{900, 0}});
        c.frame();
        EXPECT_EQ(c.f.get8(CAM), 0u);
        EXPECT_EQ(c.f.get16(TASK + 2), 1u);
        // The state is set by hand here; the run in state 0 only moved it on to 1.
        c.f.put16(TASK + 2, 2);
        c.frame();
        ASSERT_EQ(c.f.calls.back().addr, k0::F_060093FA);
        EXPECT_EQ(gt_hex(c.f.calls.back().r[4]), gt_hex(TASK));
    }
}

// The strength starts at 4.0 and loses 1.0 per frame while the sign alternates, giving 3.0, -2.0,
// 1.0 and 0 as the count falls from 4 to 0.
TEST(CameraTask, Shake) {
    camera c;
    const uint32_t a = 0x00040000;
    c.f.put32(SHAKE + 4, a);
    c.f.put32(SHAKE + 8, a / 4);
    c.f.put16(SHAKE + 12, 4);
    uint32_t want[] = {a - a / 4, 0u - (a - 2 * a / 4), a - 3 * a / 4, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        c.frame();
        EXPECT_EQ(gt_hex(c.f.get32(SHAKE)), gt_hex(want[i]));
        EXPECT_EQ(c.f.get16(SHAKE + 12), 3u - i);
    }
    EXPECT_EQ(c.sounds, (std::vector<uint32_t>{43, 44, 45}));
    // With the count at 0, a leftover offset must be reset to 0 and not kept.
    c.f.put32(SHAKE, 0x1234);
    c.frame();
    EXPECT_EQ(c.f.get32(SHAKE), 0u);
    EXPECT_EQ(c.sounds.size(), 3u) << "requested once";

    camera e;                       // a count below 0 shakes without end
    e.f.put16(SHAKE + 12, 0xFF00);  // -256
    e.frame();
    // An endless count circles between -1 and -256. Wrapping at -257 keeps it from running down
    // past the 16-bit minimum and turning positive, which would make it a finite shake.
    EXPECT_EQ(e.f.get16(SHAKE + 12), 0xFFFFu) << "-257 becomes -1";
    e.frame();
    EXPECT_EQ(e.f.get16(SHAKE + 12), 0xFFFEu);
    EXPECT_TRUE(e.sounds.empty());
}

}  // namespace
