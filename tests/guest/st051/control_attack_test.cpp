// The control routines' close-range attack decision: the shared cases at this stage's address, and the
// continuation of the held word R3.
#include <gtest/gtest.h>

#include <vector>

#include "stage/attack_choice_cases.h"
#include "st051_rig.h"

namespace {

using namespace attack_choice_cases;

TEST(St051ControlAttack, Decision) {
    decision({&st051_module, 0x0609AA1Cu});
}

// The continuation 0609AC00: the held word R3 with button 1, the turn, the frame released.
TEST(St051ControlAttack, ContinuationFires) {
    guest_fixture f(&st051_module);
    rig(f, {20 * U, 0, 60 * U, 0}, 1);
    const uint32_t sp = f.c.r[15], pr = f.c.pr;
    f.c.r[15] -= 32 + 8;
    f.put32(f.c.r[15] + 8, pr);
    f.c.r[3] = 0x0060;
    f.c.r[8] = 1;
    f.c.r[11] = game::F_0606EEFE;
    f.c.r[13] = O;
    f.c.r[14] = A;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609AC00)), gt_hex(pr));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(f.get16(A + act::HELD), 0x0060u);
    EXPECT_EQ(f.get16(A + act::PRESSED), 1u);
    EXPECT_EQ(calls_to(f, game::F_0606EEFE).size(), 1u);
}

}  // namespace
