// Kind B's beam: the beam object on the even ticks of frame 3, the camera points with the reach of the
// new beam or of the actor, kept inside the screen edges, none off screen, none once the lists are full;
// the end standing.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs one tick of the beam routine per row and checks the points it appends to the camera's
// lists. The row gives the screen edges and the number of points already there; the new points
// must follow them, the right one before the left. The reach comes from the scale of the new beam
// if one was allocated, otherwise from the actor's. The finished animation is checked apart, after
// the loop.
constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, CAM = game::CAMERA;

TEST(St242KindBBeam, Ticks) {
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        uint32_t object;
        int32_t x, left, right;
        uint8_t count;
        uint8_t count_after;
        std::vector<uint32_t> xs;  // the points' X
    };
    // At scale 0x0180 (1.5) the actor's reach is 144.0, or 0x00900000, and a beam at six times the
    // scale reaches 0x03600000. Near the edges the right point would be 0x04900000, but the edge
    // at 0x04400000 holds it to 0x04300000. An actor exactly on an edge counts as off screen. From
    // 31 points the right one takes the last place and the left is dropped.
    const row rows[] = {
        {"an even tick: a beam, the reach six times",
         0,
         3,
         0,
         O,
         0x04000000,
         0,
         0x10000000,
         0,
         2,
         {0x04000000 + 0x03600000, 0x04000000 - 0x03600000}},
        {"an odd tick: the actor's reach",
         0,
         3,
         1,
         O,
         0x04000000,
         0,
         0x10000000,
         3,
         5,
         {0x04000000 + 0x00900000, 0x04000000 - 0x00900000}},
        {"no free block: the actor's reach",
         0,
         3,
         0,
         0,
         0x04000000,
         0,
         0x10000000,
         0,
         2,
         {0x04000000 + 0x00900000, 0x04000000 - 0x00900000}},
        {"near the edges: kept 16.0 inside",
         0,
         3,
         1,
         O,
         0x04000000,
         0x03A00000,
         0x04400000,
         0,
         2,
         {0x04400000 - 0x00100000, 0x03A00000 + 0x00100000}},
        {"on the left edge: no points", 0, 3, 1, O, 0x04000000, 0x04000000, 0x10000000, 0, 0, {}},
        {"31 points: one more, then full",
         0,
         3,
         1,
         O,
         0x04000000,
         0,
         0x10000000,
         31,
         32,
         {0x04000000 + 0x00900000}},
        {"frame 2: nothing", 0, 2, 0, O, 0x04000000, 0, 0x10000000, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        for (uint32_t s : {game::F_0606AA00, k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(s);
        // A signed remainder of R1 by R0, with 0 for a zero divisor.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub_ret(k0::F_06009478, w.object);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0);
        // Must come before the edges and the count are set, or it would wipe them. The fill also
        // exposes any stray write.
        f.fill(CAM, CAM + 420, 0xEE);
        f.put32(A + act::X, (uint32_t)w.x);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put32(CAM + cam::EDGE_L, (uint32_t)w.left);
        f.put32(CAM + cam::EDGE_R, (uint32_t)w.right);
        f.put8(CAM + cam::COUNT, w.count);
        f.c.r[4] = A;
        f.run(0x0609FB8C);
        EXPECT_EQ(f.get8(CAM + cam::COUNT), w.count_after);
        for (size_t i = 0; i < w.xs.size(); ++i) {
            // New points go after the existing ones, so with 3 in the lists they land at indexes 3
            // and 4.
            const uint32_t n = w.count + (uint32_t)i;
            EXPECT_EQ(gt_hex(f.get32(CAM + cam::POINT_X + 4 * n)), gt_hex((uint32_t)w.xs[i])) << i;
            EXPECT_EQ(gt_hex(f.get32(CAM + cam::POINT_H + 4 * n)), "00500000");
            EXPECT_EQ(gt_hex(f.get32(CAM + cam::POINT_Z + 4 * n)), "00100000");
        }
        if (w.count == 31) {
            // With 32 as the limit, a further point would be written beyond the lists; this field
            // keeping its fill shows that none was.
            EXPECT_EQ(gt_hex(f.get32(CAM + cam::X)), "EEEEEEEE") << "nothing past the lists";
        }
        if (w.timer == 0 && w.object && w.frame == 3) {
            // Six times the actor's 0x0180.
            EXPECT_EQ(f.get16(O + obj::SCALE), 0x0900u);
            EXPECT_EQ(f.get8(O + obj::KIND), 1u);
            EXPECT_EQ(f.get8(O + act::ACTION), 20u);
            EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1870u);
            // One less than the actor's bias of 9.
            EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 8u);
            EXPECT_EQ(f.get32(O + 8), A);
        }
    }
    // With the animation ended, the routine must make one call and nothing else. The exact count
    // matters here: it also rules out an allocation or a second call in the same tick.
    guest_fixture f(&st242_module);
    f.stub(game::F_0606AA00);
    f.fill(A, A + 440, 0);
    f.put8(A + act::ANIM_END, 1);
    f.c.r[4] = A;
    f.run(0x0609FB8C);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606AA00));
}

}  // namespace
