// Kind B's action setters: the shared cases of the kind's setters at the model's addresses, and the entry
// inside a setter.
#include <gtest/gtest.h>

#include <vector>

#include "st171_rig.h"
#include "stage/change_kind_setters_cases.h"
#include "stage/setter_calls.h"

namespace {

constexpr uint32_t A = 0x060C1004u;

TEST(St171KindBSetters, CallsAndReturnPoints) {
    change_kind_setters::calls_and_return_points(&st171_module, 0);
}

TEST(St171KindBSetters, Fields) {
    change_kind_setters::fields(&st171_module, 0);
}

TEST(St171KindBSetters, SpendingAtTheBound) {
    change_kind_setters::spending_at_the_bound(&st171_module, 0);
}

// 0609F65A, the second half of action 219 with the frame in place: the X speed from R3.
TEST(St171KindBSetters, SecondHalfOfAction219) {
    guest_fixture f(&st171_module);
    f.fill(A, A + 440, 0xEE);
    f.c.r[0] = act::CROUCH;
    f.c.r[3] = 0x00080000u;
    f.c.r[4] = 0;
    run_setter_piece(f, 0x0609F65A, A);
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00080000");
    EXPECT_EQ(f.get32(A + act::MOTION_WORD), 18u);
    EXPECT_EQ(f.get32(A + act::CARRY), 0u);
    EXPECT_EQ(f.get8(A + act::ACTION), 0xEEu);
}

}  // namespace
