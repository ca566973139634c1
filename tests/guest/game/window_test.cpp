// The camera window of event scenes.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Tests the camera window that event scenes use: a centre and a half width in the record at R,
// from which the left and right edges at CAM + 4 and CAM + 8 are derived. One test frames the
// marked actors; the other moves the window step by step and then sets it to its targets at once.
constexpr uint32_t R = 0x06033000, CAM = game::CAMERA;
constexpr uint32_t X(int v) {
    return (uint32_t)(v * 0x10000);
}
uint32_t actor(uint32_t slot) {
    return 0x060C0000 + 0x200 * slot;
}

TEST(EventWindow, Framing) {
    struct {
        const char *name;
        std::vector<std::pair<uint32_t, int>> marked;  // slot, X
        // Half the spread of the marked actors: (300 - 100) / 2 = 100. The centre stays at the
        // camera's 160 and does not move to their midpoint, 200.
        uint32_t half;
        // Slots are stored plus one so that 0 can end the list: slots 2 and 5 give 3, 6, 0.
        std::vector<uint8_t> list;
    } rows[] = {{"nobody marked", {}, 0, {0}},
                {"actors at 100 and 300", {{2, 100}, {5, 300}}, X(100), {3, 6, 0}}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.put32(CAM + 388, X(160));
        for (auto [slot, x] : r.marked) {
            f.put32(k0::STORY_ACTORS + 4 * slot, actor(slot));
            f.put32(actor(slot) + 124, X(x));
            f.put8(actor(slot) + 260, 1);
        }
        f.put32(k0::STORY_ACTORS + 4 * 9, actor(9));  // present, not marked
        f.c.r[4] = R;
        f.run(0x0606261A);
        EXPECT_EQ(f.get32(R + 72), r.half);
        EXPECT_EQ(f.get32(R + 76), r.half);
        EXPECT_EQ(f.get32(R + 68), X(160));
        EXPECT_EQ(gt_hex(f.get32(CAM + 4)), gt_hex(X(160) - r.half));
        EXPECT_EQ(gt_hex(f.get32(CAM + 8)), gt_hex(X(160) + r.half));
        EXPECT_EQ(f.get8(CAM), 2u);
        for (size_t i = 0; i < r.list.size(); ++i) EXPECT_EQ(f.get8(R + 36 + (uint32_t)i), r.list[i]) << i;
        // Framing uses the marks up, so an actor has to be marked again for the next scene.
        for (auto [slot, x] : r.marked) EXPECT_EQ(f.get8(actor(slot) + 260), 0u);
    }
}

TEST(EventWindow, StepsAndReapply) {
    guest_fixture f(&game_module);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // The centre goes from + 68 to + 56 by + 60, and the half width from + 72 to + 76 by + 64.
    f.put32(R + 56, X(110));
    f.put32(R + 68, X(100));
    f.put32(R + 60, 0x80000);
    f.put32(R + 72, X(50));
    f.put32(R + 76, X(40));
    f.put32(R + 64, 0x20000);
    auto step = [&] {
        f.c.r[4] = R;
        f.run(0x0606272A);
    };
    step();
    EXPECT_EQ(f.get32(R + 68), X(108)) << "one step of 8";
    EXPECT_EQ(f.get32(R + 72), X(48)) << "toward the smaller target";
    // Only 2 units are left, less than the step of 8, so the centre takes the target instead of
    // overshooting to 116.
    step();
    EXPECT_EQ(f.get32(R + 68), X(110)) << "then the snap";
    EXPECT_EQ(f.get32(R + 60), 0x80000u);
    f.put32(R + 60, 0);
    f.put32(R + 56, X(200));
    step();
    EXPECT_EQ(f.get32(R + 68), X(110)) << "a step of 0 never moves";
    EXPECT_EQ(gt_hex(f.get32(CAM + 4)), gt_hex(f.get32(R + 68) - f.get32(R + 72)));

    // This routine ignores the steps: although the centre's step is still 0, it jumps to 300, and
    // the edges become 300 - 20 and 300 + 20.
    f.put32(R + 56, X(300));
    f.put32(R + 76, X(20));
    f.put32(CAM + 132, 5);
    f.c.r[4] = R;
    f.run(0x060626F0);
    EXPECT_EQ(f.get32(R + 68), X(300));
    EXPECT_EQ(f.get32(CAM + 388), X(300));
    EXPECT_EQ(f.get32(CAM + 4), X(280));
    EXPECT_EQ(f.get32(CAM + 8), X(320));
    EXPECT_EQ(f.get32(CAM + 132), 0u);
}

}  // namespace
