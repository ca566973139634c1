// A fighter of the kind of 060B6018 at TVS.BIN's addresses, end to end on the module's own routines: the
// set-up, a completed slot-8 sequence that the input dispatcher turns into action 216, motion mode 29
// stepping it and handing it back to standing, then the computer control starting it and pressing an
// attack that the dispatcher starts as for a player.
#include <gtest/gtest.h>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"

namespace {

constexpr uint32_t A = GT_SCRATCH + 0x200, E = GT_SCRATCH + 0x600, CTL = GT_SCRATCH;

TEST(TvsKindB6018EndToEnd, SequenceMoveThenComputerPlay) {
    guest_fixture f(&tvs_module);
    tvs_stub_arith(f);
    f.c.r[4] = A;
    f.run(0x060B6018);
    ASSERT_EQ(f.get32(A + 208), 0x060D84F8u);

    // The command routine: the matcher completes slot 8.
    f.stub(0x0606E33E);
    f.stub(0x06069430, [&](sh2_ctx &c) {
        if (c.r[6] == 8) f.put8(A + 290 + 4 * 8, 1);
    });
    f.put8(A + 86, 16);
    f.put8(A + 263, 1);
    f.put8(A + 187, 1);
    f.put32(A + 124, 0x01000000);
    f.c.r[4] = A;
    f.run(0x060B63AE);
    ASSERT_EQ(f.get8(A + 322), 1u);

    // The dispatcher: ground movement finds nothing, the sequence chooser starts action 216 facing 0.
    f.random_script({});
    f.put8(A + 273, 0x05);
    f.c.r[4] = A;
    f.run(0x060B67C0);
    EXPECT_EQ(f.get8(A + 86), 216u);
    EXPECT_EQ(f.get8(A + 263), 29u);
    EXPECT_EQ(f.get8(A + 187), 0u);
    EXPECT_EQ(f.get8(A + 322), 0u);
    EXPECT_EQ(f.get32(A + 136), 0x80000u);

    // Mode 29: one sub-step on each of frames 0 to 3, the advance on frames 1 and 2, the end on frame 3.
    for (uint8_t frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        f.put8(A + 87, frame);
        f.put8(A + 88, frame == 3 ? 1 : 0);
        f.c.r[4] = A;
        f.run(0x060B688C);
    }
    EXPECT_EQ(f.get32(A + 124), 0x01100000u);
    EXPECT_EQ(f.get8(A + 86), 16u);
    EXPECT_EQ(f.get8(A + 263), 1u);

    // The computer takes the fighter: state 0 starts it, state 16 presses 0x0001 against an opponent 20.0
    // ahead (the odd draw), and the ground-attack chooser starts action 162 from it.
    f.put32(CTL + 8, A);
    f.put16(CTL + 2, 0);
    f.put16(A + 0, 4);
    f.put16(A + 2, 1);
    f.put32(A + 120, 0x02000000);
    f.put32(A + 128, 0x02000000);
    f.put32(E + 120, 0x02000000);
    f.put32(E + 128, 0x02000000);
    f.put32(E + 124, 0x01140000);
    f.c.r[4] = CTL;
    f.run(0x060B698A);
    EXPECT_EQ(f.get16(CTL + 2), 16u);
    EXPECT_EQ(f.get8(A + 86), 16u);
    f.stub_ret(0x060701C2, E);
    f.stub_ret(0x0606FEF8, E);
    f.stub_ret(0x06070428, 1);
    f.stub(0x0606DBDE);
    f.stub(0x0606E0C8);
    f.random_script({0xF523, 1});
    f.c.r[4] = CTL;
    f.run(0x060B698A);
    EXPECT_EQ(f.get32(CTL + 12), E);
    EXPECT_EQ(f.get32(CTL + 16), E);
    EXPECT_EQ(f.get16(CTL + 24), 0x423u);
    EXPECT_EQ(f.get16(A + 418), 0u);
    EXPECT_EQ(f.get16(A + 420), 1u);
    f.random_script({});
    f.put8(A + 273, 0x02);
    f.c.r[4] = A;
    f.run(0x060B67C0);
    EXPECT_EQ(f.get8(A + 86), 162u);
}

}  // namespace
