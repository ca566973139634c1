// The table's entry that no routine calls: R1 |= R6, MACL = the signed product of the low halfwords of
// R1 and R10, then a jump to R5.
#include <gtest/gtest.h>

#include "guest/game/game.h"
#include "guest/st161/module.h"
#include "harness/guest_fixture.h"

namespace {

TEST(St161ProductJump, SignedHalfwordsThenTheJump) {
    struct row {
        const char *name;
        uint32_t r1, r6, r10, macl;
    };
    const row rows[] = {
        {"small positives", 0x0003, 0x0004, 0x0005, 35},
        {"high halves ignored", 0x7FFF0002, 0, 0x12340003, 6},
        {"a negative halfword", 0x0000FFFF, 0, 0x00000002, 0xFFFFFFFEu},
        {"both negative after the OR", 0x8000, 0x0001, 0xFFFF, 0x7FFF},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st161_module};
        f.stub(game::F_0606AA00);
        f.c.r[1] = w.r1, f.c.r[6] = w.r6, f.c.r[10] = w.r10, f.c.r[5] = game::F_0606AA00;
        f.c.macl = 0xEEEEEEEE;
        f.run(0x0609DD10);
        EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(w.r1 | w.r6));
        EXPECT_EQ(gt_hex(f.c.macl), gt_hex(w.macl));
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606AA00));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
    }
}

}  // namespace
