// Kind B's parameter-block setter and its run action.
#include <gtest/gtest.h>

#include "script_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

TEST(St05vsKindBParams, ParameterBlock) {
    guest_fixture f(&st05vs_module);
    f.fill(A, A + 440, 0x5A);
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        f.c.r[4] = A;
        f.run(0x0609E7E4);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "0609404C");
        EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
        f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
    }
    EXPECT_EQ(f.get8(A + act::LEVEL), 0x5Au) << "the stats are left";
}

// The run: the resets, action 23 in mode 19, stance 0, then the shared tail with +136 = 5.0 and +212 = 0
// whatever the facing.
TEST(St05vsKindBParams, RunAction) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&st05vs_module);
        f.fill(A, A + 440, 0x5A);
        f.put8(A + act::FACING, facing);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = 0xDEAD0000u; });
        // The tail 0609E818: +R0 = R3, +R0+76 = R4 at R14, then PR and R14 popped.
        f.stub(st05vs::F_0609E818, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[14]), gt_hex(A));
            EXPECT_EQ(f.get8(A + act::ACTION), 23u);
            EXPECT_EQ(f.get8(A + act::MOTION), 19u);
            EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
            f.put32(c.r[14] + c.r[0], c.r[3]);
            f.put32(c.r[14] + c.r[0] + 76, c.r[4]);
            c.next = f.get32(c.r[15]);
            c.r[14] = f.get32(c.r[15] + 4);
            c.r[15] += 8;
        });
        f.c.r[4] = A;
        f.run(0x0609E7F2);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            if (c.addr != st05vs::F_0609E818) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        EXPECT_EQ(got, (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612, st05vs::F_0609E818}));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00050000");
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(f.get8(A + act::FACING), facing);
    }
}

}  // namespace
