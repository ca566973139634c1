// Character D's control task: the cases of the special fighter's control over this stage's handler, and
// its entry past the state tests.
#include <gtest/gtest.h>

#include "guest/st152/module.h"
#include "guest/st152/st152.h"
#include "stage/special_ctl_cases.h"

namespace {

using namespace special_ctl_cases;
const special_ctl K{&st152_module, st152::F_0609E7AE, st152::F_0609E8D8};

TEST(St152CharDControl, Ending) {
    ending(K);
}
TEST(St152CharDControl, IdleStates) {
    idle_states(K);
}
TEST(St152CharDControl, TakeOver) {
    take_over(K);
}
TEST(St152CharDControl, Running) {
    running(K);
}

// Past the state tests (R0 = the state, the frame pushed): 49 frees the task by a tail jump, any other
// state returns with nothing written.
TEST(St152CharDControl, PastTheStateTests) {
    constexpr uint32_t OWN_PR = 0x06004440u;
    for (const uint32_t state : {49u, 17u, 1u}) {
        SCOPED_TRACE(state);
        guest_fixture f(&st152_module);
        f.fill(T, T + 128, 0);
        f.stub(k0::F_060093FA);
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, OWN_PR}) f.push_arg(v);
        f.c.r[14] = T;
        f.c.r[0] = state;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609E818)), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0E0E0E0E");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        ASSERT_EQ(f.calls.size(), state == 49 ? 1u : 0u);
        if (state == 49) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(k0::F_060093FA));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(T));
        }
        f.expect_ram_only({});
    }
}

}  // namespace
