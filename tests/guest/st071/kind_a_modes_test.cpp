// Kind A's action starters and motion modes 26 to 28: the cases the stages holding this fighter share.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/module.h"
#include "stage/leaper_cases.h"

namespace {

const stage_leaper K{&st071_module,
                     {0x0609A4AE, 0x0609A4E0, 0x0609A51A, 0x0609A562, 0x0609A596, 0x0609A628, 0x0609A672,
                      0x0609A6A6, 0x0609A6DA, 0x0609A708},
                     0x0609A76C,
                     0x0609A7A8,
                     0x0609A924};

TEST(St071KindA, Starters) {
    stage_leaper_cases::stage_leaper_Setters(K);
}
TEST(St071KindA, ChargedShotPaysOrChangesNothing) {
    stage_leaper_cases::stage_leaper_ChargedSetter(K);
}

TEST(St071KindA, LeapingArc) {
    stage_leaper_cases::stage_leaper_ArcTicks(K);
}
TEST(St071KindA, ThrowsAtStepsFourAndSix) {
    stage_leaper_cases::stage_leaper_Throws(K);
}

// The landing's tail from its own entry: the request's depth from R2, then the spawner with R4 = the
// request.
TEST(St071KindA, LandingTail) {
    guest_fixture f(&st071_module);
    const uint32_t a = stage_leaper_cases::A, q = game::SPAWN_REQUEST;
    f.fill(a, a + 440, 0);
    f.fill(q, q + 56, 0xEE);
    f.stub(game::F_0607862C);
    f.put16(a + act::SCALE, 0x0180);
    f.put8(a + act::FACING, 1);
    f.put16(a + act::DEPTH_BIAS, 0x0123);
    f.c.r[0] = act::DEPTH, f.c.r[2] = 0x00345678u, f.c.r[4] = a, f.c.r[5] = q;
    f.run(0x0609A860);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, game::F_0607862C);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(q));
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.get32(q + 12)), "00345678");
    EXPECT_EQ(f.get16(q + 42), 0x0180u);
    EXPECT_EQ(f.get8(q + 55), 1u);
    EXPECT_EQ(f.get16(q + 46), 0x0123u);
    EXPECT_EQ(gt_hex(f.get32(q + 4)), "EEEEEEEE");  // X and height come before this entry
}

}  // namespace
