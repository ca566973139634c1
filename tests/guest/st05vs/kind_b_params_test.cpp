// Kind B's parameter-block setter and its run action.
#include <gtest/gtest.h>

#include "script_rig.h"
#include "stage/st05vs_kind_b_setter_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

TEST(St05vsKindBParams, ParameterBlock) {
    guest_fixture f(&st05vs_module);
    f.fill(A, A + 440, 0x5A);
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        f.c.r[4] = A;
        f.run(0x0609E7E4);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "0609404C");
        EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
        f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
    }
    EXPECT_EQ(f.get8(A + act::LEVEL), 0x5Au) << "the stats are left";
}

// The run (a held body): the resets, action 23 in mode 19, stance 0, then the shared tail.
TEST(St05vsKindBParams, RunAction) {
    st05vs_kind_b_setter_cases::run_action(&st05vs_module, 0);
}

}  // namespace
