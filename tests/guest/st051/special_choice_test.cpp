// The special fighter's attack choice: the shared cases, then its entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st051/module.h"
#include "guest/st051/st051.h"
#include "stage/special_choice_cases.h"

namespace {

using namespace special_choice_cases;
const special_choice C{&st051_module, st051::F_0609CEE8, true};

TEST(St051SpecialChoice, FailedSuccessRoll) {
    failed_success_roll(C);
}
TEST(St051SpecialChoice, OtherLane) {
    other_lane(C);
}
TEST(St051SpecialChoice, BothStanding) {
    both_standing(C);
}
TEST(St051SpecialChoice, Heights) {
    heights(C);
}

// The entries inside the routine, with its frame and registers (the opponent in R11, dx in R12).
TEST(St051SpecialChoice, InnerEntries) {
    {
        SCOPED_TRACE("0609D088: nothing held, R13 pressed, the turn");
        rig r(C);
        enter_inside(r, st051::SAVES_0609CEE8, 11, 12, 0, 0);
        run_inside(r, st051::F_0609D088);
        EXPECT_EQ(r.f.get16(A + act::HELD), 0u);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), 1u);
        EXPECT_EQ(r.turns(), std::vector<uint32_t>{N});
    }
    {
        SCOPED_TRACE("0609D24C: the changed word R13, no turn");
        rig r(C);
        enter_inside(r, st051::SAVES_0609CEE8, 11, 12, 0, 0);
        run_inside(r, st051::F_0609D24C);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), 1u);
        EXPECT_EQ(r.f.get16(A + act::HELD), UNTOUCHED);
        EXPECT_TRUE(r.turns().empty());
    }
    struct floor_row {
        const char *name;
        int32_t n_h, a_h;
        uint32_t dx, dy;
        int slot;
        uint32_t held;
    };
    // 0609D2FA: R0 = 128 and R3 = the opponent's floor; the opponent airborne when its height is below R3.
    const floor_row floors[] = {
        {"the opponent airborne: slot 8 or 9", -0x200000, 0, 0x300000, 0x200000, 8, UNTOUCHED},
        {"the opponent standing: the height cases", 0, 0, 0x300000, 0, -1, UNTOUCHED},
    };
    for (const floor_row &w : floors) {
        SCOPED_TRACE(w.name);
        rig r(C);
        r.place((int32_t)w.dx, w.a_h, w.n_h);
        enter_inside(r, st051::SAVES_0609CEE8, 11, 12, w.dx, w.dy);
        r.f.c.r[0] = act::HEIGHT;
        r.f.c.r[3] = 0;
        run_inside(r, st051::F_0609D2FA);
        for (uint32_t s = 0; s < 32; ++s) EXPECT_EQ(r.f.get8(A + done_of(s)), (int)s == w.slot ? 1u : 0u);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
    }
    // 0609D4C8: the second arm of the both-airborne case, by dy only.
    for (uint32_t dy : {0x5FFFFFu, 0x600000u}) {
        SCOPED_TRACE(dy);
        rig r(C);
        enter_inside(r, st051::SAVES_0609CEE8, 11, 12, 0x400000, dy);
        run_inside(r, st051::F_0609D4C8);
        EXPECT_EQ(r.f.get16(A + act::HELD), dy < 0x600000 ? 0u : UNTOUCHED);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), dy < 0x600000 ? 4u : UNTOUCHED);
        EXPECT_EQ(r.turns().size(), dy < 0x600000 ? 1u : 0u);
    }
}

}  // namespace
