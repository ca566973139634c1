// Fighter C's action setters: ST091.BIN's kind B's again, held 0x38 higher (the shared cases), and the
// two entries this stage names inside the setters of actions 169 and 184.
#include <gtest/gtest.h>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/kind_b_setter_cases.h"

namespace {

constexpr uint32_t SHIFT = 0x38u;

TEST(St092FighterCSetters, FieldsByRow) {
    kind_b_setter_cases::fields_by_row(&st092_module, SHIFT);
}

TEST(St092FighterCSetters, CallsAndReturnPoints) {
    kind_b_setter_cases::calls_and_return_points(&st092_module, SHIFT);
}

// 0609E36E: inside action 169's setter, the mode R3 at R14 + R0, the stance flag and the X speed, then
// the facing by a tail jump; 0609E3AE: inside reaction 184's, the byte at R14 + R0 and the long 60 lower
// from R4, the height left alone. Both return through the setter's frame.
TEST(St092FighterCSetters, EntriesInsideTheSetters) {
    constexpr uint32_t A = 0x060C1000u;
    {
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0xEE);
        f.stub(game::F_0606C66E);
        f.c.r[0] = act::MOTION;
        f.c.r[3] = 20;
        run_setter_piece(f, 0x0609E36E, A);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606C66E));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::ACTION), 0xEEu) << "the action was written before";
        EXPECT_EQ(f.get8(A + act::MOTION), 20u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00060000");
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "EEEEEEEE");
    }
    {
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0xEE);
        f.c.r[0] = act::CROUCH;
        f.c.r[4] = 0;
        run_setter_piece(f, 0x0609E3AE, A);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), "00000000");
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "EEEEEEEE") << "the floor copy lies before";
        EXPECT_EQ(f.get8(A + act::ACTION), 0xEEu);
    }
}

}  // namespace
