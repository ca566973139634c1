// Control task B's attack choice: ST051.BIN's control routines' decision held 0x4300 higher, its shared
// cases at this stage's address, and its input from R0's offset.
#include <gtest/gtest.h>

#include "guest/st153/module.h"
#include "stage/attack_choice_cases.h"

namespace {

using namespace attack_choice_cases;

TEST(St153ControlBChoice, Decision) {
    decision({&st153_module, 0x0609ED1Cu});
}

// Entered at the input with R0 = the offset of the held word: R3 there, R8 in the next halfword, the
// turn through R11, the frame and the two local words released.
TEST(St153ControlBChoice, InputFromTheOffset) {
    guest_fixture f(&st153_module);
    rig(f, {20 * U, 0, 60 * U, 0}, 1);
    const uint32_t sp = f.c.r[15], pr = f.c.pr;
    f.c.r[15] -= 32 + 8;
    f.put32(f.c.r[15] + 8, pr);
    f.c.r[0] = act::HELD;
    f.c.r[3] = 0x0060;
    f.c.r[8] = 4;
    f.c.r[11] = game::F_0606EEFE;
    f.c.r[13] = O;
    f.c.r[14] = A;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609EFBA)), gt_hex(pr));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(f.get16(A + act::HELD), 0x0060u);
    EXPECT_EQ(f.get16(A + act::PRESSED), 4u);
    const auto t = hits(f, game::F_0606EEFE);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].r[4], A);
    EXPECT_EQ(t[0].r[5], O);
}

}  // namespace
