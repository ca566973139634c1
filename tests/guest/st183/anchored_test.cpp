// The anchored kind: its reaction and motion steps with the destruction held from the body written once
// for ST032.BIN's fixed object (the shared cases at this stage's shift, with the inner entries this
// stage has), and its own rows: the death action, its delay-slot entry and the epilogue after it.
#include <gtest/gtest.h>

#include "stage/destructible_cases.h"
#include "st183_rig.h"

namespace {

const stage_held_at K{&st183_module, 0u - 0x8E1Cu};

TEST(St183Anchored, SharedCases) {
    stage_destructible_cases::crackle(K);
    stage_destructible_cases::defeat(K);
    stage_destructible_cases::defeat_shot(K);
    stage_destructible_cases::per_frame(K);
}
TEST(St183Anchored, InnerEntries) {
    stage_destructible_cases::more_inner_entries(K);
}

// The death action from its head and from its first call's delay slot (R14 = R4 there), and the
// epilogue of the 28-byte frame.
TEST(St183Anchored, OwnRows) {
    constexpr uint32_t A = 0x060C1000u;
    for (const uint32_t entry : {0x0609BB52u, 0x0609BB5Au}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f{&st183_module};
        f.stub(game::F_0606C5F0);
        f.stub(game::F_0606C612);
        f.fill(A, A + 440, 0xEE);
        if (entry == 0x0609BB5Au) f.push_arg(0x0600E000u), f.push_arg(0x06004440u);
        f.c.r[4] = A;
        const uint32_t next = f.run_raw(entry);
        const std::vector<call_rec> first = calls_to(f, game::F_0606C5F0),
                                    second = calls_to(f, game::F_0606C612);
        EXPECT_EQ(first.size(), entry == 0x0609BB52u ? 1u : 0u);
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(gt_hex(second[0].pr), "0609BB62");
        EXPECT_EQ(gt_hex(second[0].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::ACTION), 114u);
        EXPECT_EQ(f.get8(A + act::MOTION), 17u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        if (entry == 0x0609BB5Au) {
            EXPECT_EQ(gt_hex(next), "06004440");
            EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        }
    }
    guest_fixture f{&st183_module};
    for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, 0x06004440u, 0x4D4D4D4Du, 1u, 2u, 0x0E000000u})
        f.push_arg(v);
    f.c.r[14] = 0;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609BDEA)), "06004440");
    EXPECT_EQ(gt_hex(f.c.r[14]), "0E0E0E0E");
    EXPECT_EQ(gt_hex(f.c.r[13]), "0D0D0D0D");
    EXPECT_EQ(gt_hex(f.c.r[12]), "0C0C0C0C");
    EXPECT_EQ(gt_hex(f.c.macl), "4D4D4D4D");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace
