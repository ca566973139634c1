// A fighter of kind 060C8CA0 at TVS.BIN's addresses, end to end: the set-up, a held 0x0020 with a new
// 0x0001 that the check runner turns into the hand beam, its motion making the beam and holding it at
// the hand, the end of the animation handing the fighter back to standing, then the computer control
// standing it up and pressing the same move against a close opponent.
#include <gtest/gtest.h>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

void eng_060C656A(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060C725A(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

constexpr uint32_t A = GT_SCRATCH + 0x200, E = GT_SCRATCH + 0x600, CTL = GT_SCRATCH,
                   BEAM = GT_SCRATCH + 0x900;
constexpr uint32_t SETUP = 0x060C8CA0, CHECKS = 0x060C826C, ACTIONS = 0x060C82E0, TASK = 0x060C83DE;
constexpr uint32_t HAND_START = 0x060C6942, HAND_MODE = 0x060C7632;

TEST(TvsKindC8ca0EndToEnd, HandBeamThenComputerPlay) {
    guest_fixture f(&tvs_module);
    tvs_stub_arith(f);
    // The hand beam's starter and motion belong to the kind's starters and motions: the shared code
    // under the module's map stands in for them.
    f.stub(HAND_START, [](sh2_ctx &c) { eng_060C656A(&c, &tvs_reloc, vs::F_060C656A); });
    f.stub(HAND_MODE, [](sh2_ctx &c) { eng_060C725A(&c, &tvs_reloc, vs::F_060C725A); });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, BEAM);

    f.c.r[4] = A;
    f.run(SETUP);
    ASSERT_EQ(f.get32(A + 208), 0x060D85B8u);
    ASSERT_EQ(f.get16(A + 164), 0x0180u);

    // The player holds 0x0020 and presses 0x0001: the bit-1 check starts action 170, mode 34.
    f.put16(A + 0, 4);
    f.put16(A + 2, 1);
    f.put8(A + 86, 16);
    f.put8(A + 263, 1);
    f.put32(A + 124, 0x01000000);
    f.put16(A + 166, 0x0180);
    f.put16(A + 168, 0x0180);
    f.put32(A + 136, 0x00020000);
    f.put16(A + 418, 0x0020);
    f.put16(A + 420, 0x0001);
    f.put8(A + 273, 0x02);
    f.c.r[4] = A;
    f.run(CHECKS);
    EXPECT_EQ(f.c.r[0], 1u);
    ASSERT_EQ(f.get8(A + 86), 170u);
    ASSERT_EQ(f.get8(A + 263), 34u);
    EXPECT_EQ(f.get32(A + 136), 0x00020000u);  // the speeds are kept

    // Frame 1, timer 0: the action runner's mode 34 makes the beam and holds it 28.0 in front (scale 1.5).
    f.put8(A + 87, 1);
    f.put16(A + 84, 0);
    f.c.r[4] = A;
    f.run(ACTIONS);
    ASSERT_EQ(f.get32(A + 12), BEAM);
    EXPECT_EQ(f.get32(BEAM + 8), A);
    EXPECT_EQ(f.get16(BEAM + 160), 0x1870u);
    EXPECT_EQ(f.get16(BEAM + 164), 0x0180u / 4);
    EXPECT_EQ(f.get32(BEAM + 124), 0x01000000u + 0x180u * 0x1C00u);
    EXPECT_EQ(f.get32(BEAM + 128), 0u - 0x180u * 0x6200u);

    // The animation ends: back to standing, action 16 in mode 1.
    f.put8(A + 88, 1);
    f.c.r[4] = A;
    f.run(ACTIONS);
    EXPECT_EQ(f.get8(A + 86), 16u);
    EXPECT_EQ(f.get8(A + 263), 1u);

    // The computer takes the fighter: state 0 stands it up; state 16 finds an opponent 50.0 ahead on the
    // ground and presses 0x0020 with 0x0001, which the check runner starts as for a player.
    f.stub_ret(0x060701C2, E);
    f.stub_ret(0x0606FEF8, E);
    f.stub(0x0606DBDE);
    f.stub(0x0606E0C8);
    f.stub_ret(0x06070428, 1);
    f.stub(0x060703CE);
    f.put16(CTL + 2, 0);
    f.put32(CTL + 8, A);
    f.c.r[4] = CTL;
    f.run(TASK);
    ASSERT_EQ(f.get16(CTL + 2), 16u);
    EXPECT_EQ(f.get8(A + 86), 16u);
    EXPECT_EQ(f.get8(A + 263), 2u);

    f.put32(E + 124, 0x01000000 + 50 * 0x10000);
    f.random_script({0x100, 0x5});
    f.c.r[4] = CTL;
    f.run(TASK);
    EXPECT_EQ(f.get16(CTL + 2), 16u);
    EXPECT_EQ(f.get16(A + 418), 0x0020u);
    EXPECT_EQ(f.get16(A + 420), 0x0001u);

    f.put8(A + 273, 0x03);
    f.c.r[4] = A;
    f.run(CHECKS);
    EXPECT_EQ(f.get8(A + 86), 170u);
    EXPECT_EQ(f.get8(A + 263), 34u);
}

}  // namespace
