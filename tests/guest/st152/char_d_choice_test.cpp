// Character D's computer move choice: the cases of the special fighter's choice over this stage's head.
#include <gtest/gtest.h>

#include "guest/st152/module.h"
#include "guest/st152/st152.h"
#include "stage/special_choice_cases.h"

namespace {

using namespace special_choice_cases;
const special_choice C{&st152_module, st152::F_0609E8D8, true};

TEST(St152CharDChoice, FailedSuccessRoll) {
    failed_success_roll(C);
}
TEST(St152CharDChoice, OtherLane) {
    other_lane(C);
}
TEST(St152CharDChoice, BothStanding) {
    both_standing(C);
}
TEST(St152CharDChoice, Heights) {
    heights(C);
}

// Past the slot-10 roll (the frame, its two words and the registers in place: the fighter R14, the opponent
// R11, the turn R10, R13 = 1, [R15] = the direction toward the opponent plus 0x20): T set gives slot 10's
// flag with 0x01 changed and the turn; T clear presses that direction with 0x04, then the turn.
TEST(St152CharDChoice, PastTheSlotTenRoll) {
    constexpr uint32_t OWN_PR = 0x06004440u;
    for (const bool t : {true, false}) {
        SCOPED_TRACE(t ? "T set" : "T clear");
        guest_fixture f(&st152_module);
        f.fill(A, A + 440, 0);
        f.fill(N, N + 440, 0);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + o, UNTOUCHED);
        f.stub(game::F_0606EEFE);
        for (int k = 0; k < 7; ++k) f.push_arg(0x0E000000u + (uint32_t)k);
        f.push_arg(OWN_PR);
        f.push_arg(0);
        f.push_arg(0xA0);
        f.c.r[14] = A, f.c.r[11] = N, f.c.r[10] = game::F_0606EEFE, f.c.r[13] = 1;
        f.c.t = t;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609EBF0)), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606EEFE));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(N));
        EXPECT_EQ(f.get8(A + done_of(10)), t ? 1u : 0u);
        EXPECT_EQ(f.get16(A + act::CHANGED), t ? 1u : UNTOUCHED);
        EXPECT_EQ(f.get16(A + act::HELD), t ? UNTOUCHED : 0xA0u);
        EXPECT_EQ(f.get16(A + act::PRESSED), t ? UNTOUCHED : 4u);
    }
}

}  // namespace
