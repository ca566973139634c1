// The first kind's motion mode 26 (the jump of actions 216 and 217, GAME.BIN's routine held here 0x15518
// higher): its landing dust and its standing setter are reached at GAME.BIN's own addresses, the spawn
// request is GAME.BIN's.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st111/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t REQ = 0x060978D0, STAND = 0x0606AA00, DUST = 0x0607862C;

TEST(St111KindAJump, LandsWithDustAndStandsAtTheEnd) {
    struct row {
        const char *name;
        uint8_t step, anim_end;
        uint32_t height, want_target;
    };
    const row rows[] = {
        {"landing on step 8: the dust at the spawn request", 8, 0, 0x01000000, DUST},
        {"in the air at the animation's end: standing", 8, 1, 0x00100000, STAND},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st111_module);
        f.fill(A, A + 440, 0);
        f.put32(A + 120, 0x00800000);  // the floor
        f.put32(A + 128, r.height);
        f.put32(A + 140, 0x10000);
        f.put8(A + 87, r.step);
        f.put8(A + 88, r.anim_end);
        f.put8(A + 92, 255);
        f.stub(DUST);
        f.stub(STAND);
        f.c.r[4] = A;
        f.run(0x0609AA40);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r.want_target));
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR) << "a tail jump";
        if (r.want_target == DUST) {
            EXPECT_EQ(f.calls[0].r[4], REQ);
            EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(0x00800000));
            EXPECT_EQ(f.get8(A + 282), 1u);
        }
    }
}

}  // namespace
