// Character A's close-range decision: ST091.BIN's phased control task's decision held 0x24A4 lower,
// the shared cases (stage/phased_close_cases.h), then the entry at its second draw.
#include <gtest/gtest.h>

#include "guest/st152/module.h"
#include "guest/st152/st152.h"
#include "st152_rig.h"
#include "stage/phased_close_cases.h"

namespace {

using namespace stage_phased_close_cases;
const stage_held_at ST152{&st152_module, 0u - 0x24A4u};

STAGE_PHASED_CLOSE_TESTS(St152CharAClose, ST152)

// 0609A488: the decision from its second draw, with its registers, frame and locals: an odd draw at
// dx below 32.0 presses button 1 with nothing held, then the turn.
TEST(St152CharAClose, SecondDrawEntry) {
    rig g(ST152);
    for (uint32_t code : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) g.f.push_arg(0xA0000000u + code);
    g.f.push_arg(SH2_SENTINEL_PR);
    g.f.push_arg(0x80);  // T
    g.f.push_arg(0xA0);  // TD
    g.f.random_script({3});
    g.f.c.r[14] = A;
    g.f.c.r[13] = OPP;
    g.f.c.r[12] = 0x00180000;
    g.f.c.r[10] = 0;
    g.f.c.r[8] = 1;
    g.f.c.r[9] = 4;
    g.f.c.r[11] = game::F_0606EEFE;
    g.f.run_raw(0x0609A488);
    EXPECT_EQ(g.f.draws(), 1);
    EXPECT_EQ(g.f.get16(A + act::HELD), 0u);
    EXPECT_EQ(g.f.get16(A + act::PRESSED), 1u);
    ASSERT_EQ(calls_to(g.f, game::F_0606EEFE).size(), 1u);
    EXPECT_EQ(g.f.c.r[8], 0xA0000008u);
    EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
    EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
}

}  // namespace
