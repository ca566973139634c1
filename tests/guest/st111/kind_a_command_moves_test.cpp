// The first stage kind's command moves: its exit with a move started.
#include <gtest/gtest.h>

#include "guest/st111/module.h"
#include "harness/guest_fixture.h"

namespace {

// The command moves' exit with a move started: R0 = 1, the three locals dropped, the four saves popped.
TEST(St111KindACommandMoves, ExitWithAMove) {
    guest_fixture f{&st111_module};
    for (uint32_t k = 0; k < 4; ++k) f.push_arg(0xA5A50000u + k);
    const uint32_t top = f.c.r[15] + 16;
    for (uint32_t k = 0; k < 3; ++k) f.push_arg(0x77u);
    f.c.r[0] = 0;
    f.run_raw(0x0609B8CA);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000");
    EXPECT_EQ(gt_hex(f.c.r[12]), "A5A50002");
}

}  // namespace
