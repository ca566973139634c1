// Fighter kind A's motion mode 30: the shared cases at this stage's address, and the entry past the
// afterimage's first fields.
#include <gtest/gtest.h>

#include "st183_rig.h"
#include "stage/fighter_trail_cases.h"

namespace {

using fighter_trail::A;
using fighter_trail::Q;
using fighter_trail::trail_rig;

TEST(St183KindATrail, EndAndAfterimages) {
    fighter_trail::fighter_trail_cases(&st183_module, 0x0609C96C);
    // Past the first fields: R1 the facing, R4 the record.
    trail_rig e(&st183_module);
    e.f.push_arg(0x0A00000E);
    e.f.push_arg(0x0A000010);
    e.f.c.r[14] = A;
    e.f.c.r[4] = Q;
    e.f.c.r[1] = 1;
    e.f.run_raw(0x0609C9FE);
    EXPECT_EQ(e.f.get8(Q + 55), 1u);
    EXPECT_EQ(gt_hex(e.f.get32(Q + 0)), gt_hex(A));
    EXPECT_EQ(calls_to(e.f, game::F_060782CC).size(), 1u);
    EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), "01020000");
    EXPECT_EQ(gt_hex(e.f.c.r[14]), "0A00000E");
}

}  // namespace
