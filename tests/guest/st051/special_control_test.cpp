// The special fighter's control task: the shared cases, then its entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st051/module.h"
#include "guest/st051/st051.h"
#include "stage/special_ctl_cases.h"

namespace {

using namespace special_ctl_cases;
// The second address is the attack choice, which special_choice_test.cpp runs on its own.
const special_ctl K{&st051_module, st051::F_0609CDBE, st051::F_0609CEE8};

TEST(St051SpecialControl, Ending) {
    ending(K);
}
TEST(St051SpecialControl, IdleStates) {
    idle_states(K);
}
TEST(St051SpecialControl, TakeOver) {
    take_over(K);
}
TEST(St051SpecialControl, Running) {
    running(K);
}

// The frame as 0609CDBE pushes it, then the working registers.
void inside(rig &r) {
    // Copied first, so the words pushed are the registers at entry, whatever push_arg changes in
    // the context.
    const sh2_ctx caller = r.f.c;
    for (int k = 0; k < st051::SAVES_0609CDBE.n; ++k) {
        const uint8_t code = st051::SAVES_0609CDBE.code[k];
        // SH2_PR marks the return address; other codes index a register. The order must match what
        // the routine's exit pops.
        r.f.push_arg(code == SH2_PR ? caller.pr : caller.r[code]);
    }
    // Differs from the pushed return address, so reaching the sentinel proves the return went
    // through the frame.
    r.f.c.pr = 0x0609FFF0u;
    r.f.c.r[14] = T;
    r.f.c.r[13] = A;
    r.f.c.r[12] = 0;
}

TEST(St051SpecialControl, InnerEntries) {
    {
        SCOPED_TRACE("0609CDD6: the end test stores R4 as the state");
        rig r(K, 16);
        r.f.put16(A + act::STATE, 2);
        inside(r);
        // The state ends at 49, one above this 48.
        r.f.c.r[4] = 48;
        EXPECT_EQ(gt_hex(r.f.run_raw(st051::F_0609CDD6)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.called(), V{k0::F_060093FA});
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 49u);
    }
    {
        SCOPED_TRACE("0609CE74: the countdown R0 & R2, then the steering");
        rig r(K, 16, TARGET, 0);
        r.f.put32(T + ctl::TARGET, TARGET);
        inside(r);
        // 0x1757 & 0x4FF keeps 0x400 and 0x57, so 0x0457 is stored, with nothing counted off in
        // this call.
        r.f.c.r[0] = 0x1757;
        r.f.c.r[2] = 0x4FF;
        EXPECT_EQ(gt_hex(r.f.run_raw(st051::F_0609CE74)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0x0457u);
        EXPECT_EQ(r.called(), (V{game::F_0606C70E, game::F_0606EA28}));
        EXPECT_TRUE(r.pads_kept());
    }
}

}  // namespace
