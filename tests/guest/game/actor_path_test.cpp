// The ballistic path to a landing point, run from GAME.BIN's table.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// The block starts at +120 of the actor: position at +4 and +12, speeds from +16 to +27, vertical
// acceleration at +32.
constexpr uint32_t B = GT_SCRATCH + 120;  // the actor's position block

// X and Z speeds are distance over frames; the vertical speed is minus half of acceleration times
// frames. For 16 frames that is 0x100000 / 16 = 0x10000 and -(0x8000 x 16 / 2) = -0x40000. The
// halving drops the fraction: 0x7FFF gives -0x3FFF.
TEST(BallisticPath, SpeedsForTheFrames) {
    struct {
        const char *name;
        uint32_t x, z, tx, tz, frames, accel;
        uint32_t want_x, want_y, want_z;
    } rows[] = {
        {"16 frames, 0x100000 to the right", 0, 0x600000, 0x100000, 0, 16, 0x8000, 0x10000, 0xFFFC0000,
         0xFFFA0000},
        {"0 frames", 0, 0, 0x100000, 0x600000, 0, 0x8000, 0, 0, 0},
        {"odd product toward zero", 0, 0, 0x30000, 0, 1, 0x7FFF, 0x30000, 0xFFFFC001, 0},
        {"only the low 16 bits of the frames", 0, 0, 0x100000, 0, 0x10010, 0x8000, 0x10000, 0xFFFC0000, 0},
        {"frames 0xFFFF are -1", 0x50000, 0, 0x10000, 0, 0xFFFF, 0x1000, 0x40000, 0xFFFFF800u + 0x1000, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        // Signed division, needed for targets to the left and for negative frame counts. A divisor
        // of 0 gives 0, which is where the zero speeds of the second row come from.
        f.stub(0x0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.put32(B + 4, r.x);
        f.put32(B + 12, r.z);
        f.put32(B + 32, r.accel);
        f.c.r[4] = B;
        f.c.r[5] = r.tx;
        f.c.r[6] = r.tz;
        f.c.r[7] = r.frames;
        f.run(0x0606FEA0);
        EXPECT_EQ(gt_hex(f.get32(B + 16)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.get32(B + 20)), gt_hex(r.want_y));
        EXPECT_EQ(gt_hex(f.get32(B + 24)), gt_hex(r.want_z));
        f.expect_ram_only({{B + 16, B + 28}});
    }
}

}  // namespace
