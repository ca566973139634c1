// Kind B's attack choice: the shared cases, then its entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st05vs/module.h"
#include "guest/st05vs/st05vs.h"
#include "stage/special_choice_cases.h"

namespace {

using namespace special_choice_cases;
// Runs the shared attack-choice cases on the routine at 0609F7F8, then enters it at inner
// addresses with its frame already pushed. Each inner case sets the registers that the skipped
// code would have left, and checks the button words written and whether the actor turns to the
// opponent.
const special_choice C{&st05vs_module, st05vs::F_0609F7F8, false};

TEST(St05vsKindBChoice, FailedSuccessRoll) {
    failed_success_roll(C);
}
TEST(St05vsKindBChoice, OtherLane) {
    other_lane(C);
}
TEST(St05vsKindBChoice, BothStanding) {
    both_standing(C);
}
TEST(St05vsKindBChoice, Heights) {
    heights(C);
}

// The entries inside the routine, with its frame and registers (the opponent in R12, dx in R11).
TEST(St05vsKindBChoice, InnerEntries) {
    {
        SCOPED_TRACE("0609FAB8: down held, 0x04 pressed, the turn");
        rig r(C);
        enter_inside(r, st05vs::SAVES_0609F7F8, 12, 11, 0, 0);
        run_inside(r, st05vs::F_0609FAB8);
        // The entry supplies both words itself, so no register has to be set for them.
        EXPECT_EQ(r.f.get16(A + act::HELD), 0x20u);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), 4u);
        EXPECT_EQ(r.turns(), std::vector<uint32_t>{N});
    }
    {
        SCOPED_TRACE("0609FB2A: R3 pressed under the held word written, the turn");
        rig r(C);
        enter_inside(r, st05vs::SAVES_0609F7F8, 12, 11, 0, 0);
        // The held word is planted first because this entry must leave it alone and write only the
        // pressed word.
        r.f.put16(A + act::HELD, 0x60);
        r.f.c.r[3] = 4;
        run_inside(r, st05vs::F_0609FB2A);
        EXPECT_EQ(r.f.get16(A + act::HELD), 0x60u);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), 4u);
        EXPECT_EQ(r.turns(), std::vector<uint32_t>{N});
    }
    {
        SCOPED_TRACE("0609BFF4: the changed word R3 of the fighter in R14, no turn");
        rig r(C);
        enter_inside(r, st05vs::SAVES_0609F7F8, 12, 11, 0, 0);
        r.f.c.r[3] = 0x1000;
        run_inside(r, st05vs::F_0609BFF4);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), 0x1000u);
        // The held word keeps the rig's initial marker, so only the changed word was written.
        EXPECT_EQ(r.f.get16(A + act::HELD), UNTOUCHED);
        EXPECT_TRUE(r.f.calls.empty());
    }
}

}  // namespace
