// The transforming kind's action starters (the shared cases of the kind's setters at this stage's
// addresses) and its dash (the afterimage trail's shared cases, and the entry at the counter's store).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/st212/module.h"
#include "harness/guest_fixture.h"
#include "stage/change_kind_setters_cases.h"
#include "stage/fighter_trail_cases.h"

namespace {

constexpr uint32_t SHIFT = 0x06099F0Au - 0x0609F41Eu;
constexpr uint32_t A = 0x060C1000u;

TEST(St212TransformerStarters, CallsAndReturnPoints) {
    change_kind_setters::calls_and_return_points(&st212_module, SHIFT);
}

TEST(St212TransformerStarters, Fields) {
    change_kind_setters::fields(&st212_module, SHIFT);
}

TEST(St212TransformerStarters, SpendingAtTheBound) {
    change_kind_setters::spending_at_the_bound(&st212_module, SHIFT);
}

TEST(St212TransformerDash, EndAndAfterimages) {
    fighter_trail::fighter_trail_cases(&st212_module, 0x0609A7B4);
}

// 0609A860: the counter's store from R3 (the frame in place), then the move by the facing; a counter
// past 0x7FFF stays a halfword.
TEST(St212TransformerDash, FromTheCounterStore) {
    guest_fixture f(&st212_module);
    f.fill(A, A + 440, 0);
    f.put32(A + act::X, 0x01000000);
    f.put32(A + act::VX, 0x00020000);
    f.put32(A + act::HEIGHT, 0x00400000);
    f.put32(A + act::VHEIGHT, 0xFFFF0000u);
    f.put8(A + act::FACING, 1);
    f.push_arg(0x0600E000u);  // R14
    f.push_arg(0x06004440u);  // PR
    f.c.r[14] = A, f.c.r[0] = act::MODE_TIMER, f.c.r[3] = 0x8000;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609A860)), "06004440");
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0x8000u);
    EXPECT_EQ(gt_hex(f.get32(A + act::X)), "00FE0000") << "facing 1 moves toward smaller X";
    EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "003F0000");
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    EXPECT_TRUE(f.calls.empty());
}

}  // namespace
