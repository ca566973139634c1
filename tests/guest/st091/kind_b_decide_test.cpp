// Kind B's computer decisions (a held body): the shared cases in place, and the entry past the first two
// pushes.
#include <gtest/gtest.h>

#include "act_rig.h"
#include "guest/st091/st091.h"
#include "stage/kind_b_decide_cases.h"

namespace {

using namespace kind_b_decide_cases;

TEST(St091KindBDecide, Decisions) {
    decisions(&st091_module, 0);
}

TEST(St091KindBDecide, RollAndFrame) {
    failed_roll(&st091_module, 0);
    // The entry past the first two pushes builds the same frame.
    decide_rig e(&st091_module);
    e.f.put32(O + act::DEPTH, 0x00400000);
    e.f.push_arg(0xA5A5000Eu);
    e.f.push_arg(0xA5A5000Du);
    const uint32_t sp = e.f.c.r[15];
    e.f.c.r[4] = C;
    e.f.c.r[14] = 0xA5A5000Eu, e.f.c.r[13] = 0xA5A5000Du;
    e.f.run_raw(0x060A0104u);
    EXPECT_EQ(gt_hex(e.f.c.r[15]), gt_hex(sp + 8));
    EXPECT_EQ(gt_hex(e.f.c.r[14]), "A5A5000E");
    EXPECT_EQ(gt_hex(e.f.c.r[13]), "A5A5000D");
}

}  // namespace
