// The phased sub-task's close-range decision, held at its own addresses: the shared cases
// (stage/phased_close_cases.h), then the entry at difficulty 1's draws.
#include <gtest/gtest.h>

#include "act_rig.h"
#include "guest/st091/module.h"
#include "stage/phased_close_cases.h"

namespace {

using namespace stage_phased_close_cases;
const stage_held_at ST091{&st091_module, 0};

STAGE_PHASED_CLOSE_TESTS(St091PhasedClose, ST091)

// 0609C9FE: difficulty 1's draws from the call through R1, the second in the next row's gate.
TEST(St091PhasedClose, DrawsEntry) {
    rig g(ST091);
    for (uint32_t code : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) g.f.push_arg(0xA0000000u + code);
    g.f.push_arg(SH2_SENTINEL_PR);
    g.f.push_arg(0x80);  // T
    g.f.push_arg(0xA0);  // TD
    g.f.random_script({3, 0x10});
    g.f.put8(k0::DIFFICULTY, 1);  // the branch's difficulty: the next row's gate draws again
    g.f.c.r[14] = A;
    g.f.c.r[13] = OPP;
    g.f.c.r[12] = 0x00380000;
    g.f.c.r[10] = 0;
    g.f.c.r[8] = 1;
    g.f.c.r[9] = 4;
    g.f.c.r[11] = game::F_0606EEFE;
    g.f.c.r[1] = k0::F_06012336;
    g.f.run_raw(0x0609C9FE);
    EXPECT_EQ(g.f.draws(), 2);
    EXPECT_EQ(g.f.get16(A + act::HELD), 0xA0u);
    EXPECT_EQ(g.f.get16(A + act::PRESSED), 4u);
    ASSERT_EQ(calls_to(g.f, game::F_0606EEFE).size(), 1u);
    EXPECT_EQ(g.f.c.r[8], 0xA0000008u);
    EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
    EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
}

}  // namespace
