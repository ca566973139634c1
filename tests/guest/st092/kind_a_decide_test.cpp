// Fighter A's attack chooser (a held body, the model in place): the shared cases.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/st092/module.h"
#include "harness/guest_fixture.h"
#include "stage/kind_a_decide_cases.h"

namespace {

TEST(St092KindADecide, Decisions) {
    kind_a_decide_cases::decisions(&st092_module, 0);
}

// 0609BB1C: the jump toward greater X inside the chooser (R14 = the actor, the frame and its word
// pushed): held word 0x0090, the other pad words untouched, the frame dropped and popped.
TEST(St092KindADecide, JumpTail) {
    constexpr uint32_t A = 0x060C1000u;
    guest_fixture f{&st092_module};
    f.fill(A, A + 440, 0);
    f.put16(A + act::PRESSED, 0x7777);
    const uint32_t sp = f.c.r[15];
    for (uint32_t r = 14; r >= 8; --r) f.push_arg(0x11110000u + r);
    f.push_arg(SH2_SENTINEL_PR);
    f.push_arg(0x0080);  // the direction word
    f.c.r[14] = A;
    f.run_raw(0x0609BB1Cu);
    EXPECT_EQ(f.get16(A + act::HELD), 0x0090u);
    EXPECT_EQ(f.get16(A + act::PRESSED), 0x7777u);
    EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.c.r[14]), "1111000E");
    EXPECT_EQ(gt_hex(f.c.r[8]), "11110008");
    EXPECT_TRUE(f.calls.empty());
}

}  // namespace
