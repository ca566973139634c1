// The stage's copies of the kernel's one-instruction return routine, each run from its own address: R0 =
// 0 and straight back, every other register and the memory as they were.
#include <gtest/gtest.h>

#include "guest/st052/module.h"
#include "harness/guest_fixture.h"

namespace {

TEST(St052ZeroExits, EveryCopyReturnsZero) {
    const uint32_t copies[] = {0x0609D04C, 0x0609E454, 0x0609F448, 0x060A1866,
                               0x060A1874, 0x060A1878, 0x060A3C56, 0x060A3CDC};
    for (uint32_t entry : copies) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st052_module);
        for (int r = 0; r < 8; ++r) f.c.r[r] = 0xA5A50000u + (uint32_t)r;
        f.c.t = 1;
        f.run(entry);
        EXPECT_EQ(f.c.r[0], 0u);
        for (int r = 1; r < 8; ++r) EXPECT_EQ(f.c.r[r], 0xA5A50000u + (uint32_t)r) << "R" << r;
        EXPECT_EQ(f.c.t, 1u);
        f.expect_ram_only({});
    }
}

}  // namespace
