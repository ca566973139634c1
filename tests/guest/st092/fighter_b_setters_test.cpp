// Fighter B's action setters: ST091.BIN's kind B's, held 0x241C lower (the shared cases), and the two
// entries this stage names inside the hop attacks' setters.
#include <gtest/gtest.h>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/kind_b_setter_cases.h"

namespace {

constexpr uint32_t SHIFT = 0u - 0x241Cu;

TEST(St092FighterBSetters, FieldsByRow) {
    kind_b_setter_cases::fields_by_row(&st092_module, SHIFT);
}

TEST(St092FighterBSetters, CallsAndReturnPoints) {
    kind_b_setter_cases::calls_and_return_points(&st092_module, SHIFT);
}

// 0609BFF4: inside action 216's setter, its speeds' clearing call through R3, then the action's fields;
// 0609C058: inside action 217's, the vertical speed R2 at R14 + R0 + 4 (R0 = the X speed's offset) and
// the accelerations. Both return through the setter's frame.
TEST(St092FighterBSetters, EntriesInsideTheHopAttacks) {
    constexpr uint32_t A = 0x060C1000u;
    {
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0xEE);
        f.stub(game::F_0606C612);
        f.c.r[3] = game::F_0606C612;
        run_setter_piece(f, 0x0609BFF4, A);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].pr), "0609BFFC");
        EXPECT_EQ(f.get8(A + act::ACTION), 216u);
        EXPECT_EQ(f.get8(A + act::MOTION), 27u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00040000");
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "FFFB0000");
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), "FFFFC000");
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), "00004000");
    }
    {
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0xEE);
        f.c.r[0] = act::VX;
        f.c.r[2] = 0xFFF80000u;
        run_setter_piece(f, 0x0609C058, A);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "EEEEEEEE") << "the X speed was written before";
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "FFF80000");
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), "FFFFC000");
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), "00003800");
    }
}

}  // namespace
