// Actor steering toward a point.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Checks three steering routines on one actor in scratch memory: turning toward an X, starting a
// jump to a point, and choosing between standing, walking, running and jumping. The steer fixture
// puts the actor at X 100 and depth 50 and stubs division, absolute value and the action routines.
// Each row sets the actor's bytes, passes the target in R5 and, where needed, R6, and reads back
// the fields.
constexpr uint32_t A = GT_SCRATCH;
// Pixels to 16.16 fixed point; a negative v becomes its two's complement word.
constexpr uint32_t PX(int v) {
    return (uint32_t)(v * 0x10000);
}

struct steer {
    guest_fixture f{&game_module};
    steer() {
        f.stub(game::F_06091D06,
               [](sh2_ctx &c) { c.r[0] = c.r[5] ? (uint32_t)((int32_t)c.r[4] / (int32_t)c.r[5]) : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {game::F_0606AAAC, game::F_0606AA00, game::F_0606C5F0}) f.stub(a);
        f.put32(A + 124, PX(100));
        f.put32(A + 132, PX(50));
    }
    size_t count(uint32_t a) const {
        size_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == a;
        return n;
    }
};

TEST(Steering, Turn) {
    struct {
        const char *name;
        uint32_t x;
        uint8_t facing;
        bool turns;
        uint8_t after;
    } rows[] = {{"point to the left", PX(50), 0, true, 1},
                {"at the actor's X: facing 0", PX(100), 1, true, 0},
                {"already facing it", PX(50), 1, false, 1}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        steer s;
        s.f.put8(A + 187, r.facing);
        s.f.c.r[4] = A;
        s.f.c.r[5] = r.x;
        s.f.run(0x06062810);
        EXPECT_EQ(s.count(game::F_0606AAAC), r.turns ? 1u : 0u);
        // The turn routine is stubbed, so a changed facing byte was written by the steering code
        // itself.
        EXPECT_EQ(s.f.get8(A + 187), r.after);
    }
}

TEST(Steering, JumpDurations) {
    struct {
        const char *name;
        int dx;
        int dz;
        // With frames_arg 0 the length follows the distance. The rows fit 8 pixels a frame, with
        // at least 28 frames, or 44 across depth, and at most 128: 300 / 8 gives 37, and 2000 / 8
        // = 250 is cut to 128. A given length is used as it stands.
        uint32_t frames_arg, frames;
        uint8_t action;
    } rows[] = {{"100 pixels", 100, 0, 0, 28, 28},
                {"100 pixels across depth", 100, 16, 0, 44, 50},
                {"300 pixels", 300, 0, 0, 37, 28},
                {"2000 pixels", 2000, 0, 0, 128, 28},
                {"to the left, depth back", -100, -16, 0, 44, 51},
                {"given 32 frames", 10, 16, 32, 32, 50}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        steer s;
        s.f.put32(A + 128, PX(10));
        s.f.put32(A + 120, PX(5));  // below the floor: clamped
        s.f.c.r[4] = A;
        s.f.c.r[5] = PX(100 + r.dx);
        s.f.c.r[6] = PX(50 + r.dz);
        s.f.c.r[7] = r.frames_arg;
        s.f.run(0x06062876);
        EXPECT_EQ(s.f.c.r[0], r.frames - 1);
        EXPECT_EQ(s.f.get8(A + 263), 18u);
        EXPECT_EQ(s.f.get32(A + 156), PX(50 + r.dz));
        EXPECT_EQ(s.f.get8(A + 187), r.dx < 0 ? 1u : 0u);
        // The X speed is a magnitude; its direction lies in the facing byte. The depth speed below
        // keeps its sign.
        EXPECT_EQ(s.f.get32(A + 136), (uint32_t)(PX(r.dx < 0 ? -r.dx : r.dx) / r.frames));
        // Upward speed and the 0x2000 at offset 152 belong together: for 28 frames, 0x1C000 /
        // 0x2000 is 14, half the jump. Changing one alone would make the arc miss its length.
        EXPECT_EQ(gt_hex(s.f.get32(A + 140)), gt_hex(0u - (r.frames << 12)));
        EXPECT_EQ(gt_hex(s.f.get32(A + 144)), gt_hex((uint32_t)((int32_t)PX(r.dz) / (int32_t)r.frames)));
        EXPECT_EQ(s.f.get32(A + 152), 0x2000u);
        EXPECT_EQ(s.f.get32(A + 128), PX(5));
        EXPECT_EQ(s.f.get8(A + 86), r.action);
    }
}

TEST(Steering, Walk) {
    // The result is a distance class: 0 below 4 pixels, 1 for 4 and 10, 2 for 40, 3 for 200 and
    // 1000. A target at another depth turns class 2 into a jump, which returns 0. At 1000 pixels
    // the actor is also moved to 768 from the point, from 100 to -132.
    struct {
        const char *name;
        uint32_t target_x, target_z;
        uint8_t mode, action;
        uint32_t result;
        uint8_t action_after;
        uint16_t held;
        uint32_t x_after;
    } rows[] = {{"3.9 pixels: standing", PX(100) + 0x3E666, PX(50), 1, 16, 0, 16, 0, PX(100)},
                {"4 pixels: walks right", PX(104), PX(50), 1, 16, 1, 22, 0x0080, PX(100)},
                {"already walking: not restarted", PX(90), PX(50), 0, 22, 1, 22, 0x0040, PX(100)},
                {"40 pixels: runs", PX(140), PX(50), 1, 16, 2, 23, 0, PX(100)},
                {"1000 pixels to the right of the point", PX(-900), PX(50), 1, 16, 3, 23, 0, PX(-900 + 768)},
                {"other depth, class 2: jumps", PX(140), PX(80), 1, 16, 0, 50, 0, PX(100)},
                {"other depth, class 3: runs", PX(300), PX(80), 1, 16, 3, 23, 0, PX(100)}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        steer s;
        s.f.put8(A + 263, r.mode);
        s.f.put8(A + 86, r.action);
        s.f.c.r[4] = A;
        s.f.c.r[5] = r.target_x;
        s.f.c.r[6] = r.target_z;
        s.f.run(0x06062970);
        EXPECT_EQ(s.f.c.r[0], r.result);
        // The standing row starts at action 16 and the stub changes nothing, so the byte would
        // prove nothing; the call is counted instead.
        if (r.action_after != 16) {
            EXPECT_EQ(s.f.get8(A + 86), r.action_after);
        } else {
            EXPECT_EQ(s.count(game::F_0606AA00), 1u);
        }
        EXPECT_EQ(s.f.get16(A + 418), r.held);
        EXPECT_EQ(gt_hex(s.f.get32(A + 124)), gt_hex(r.x_after));
    }
}

}  // namespace
