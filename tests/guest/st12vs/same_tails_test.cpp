// The tails that are other modules' code: R14 popped and the return; R14 popped and action 44 or 40 by
// the held 0x0020 bit in R7.
#include <gtest/gtest.h>

#include "guest/game/game.h"
#include "guest/st12vs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

TEST(St12vsSameTails, PopR14ThenReturnOrAction) {
    struct row {
        const char *name;
        uint32_t entry, r7, to;
    } rows[] = {
        {"the return", 0x0609FAF8, 0x20, 0},
        {"0x0020 held: action 44", 0x060A0B34, 0x20, game::F_0606AE7C},
        {"0x0020 not held: action 40", 0x060A0B34, 0, game::F_0606ADC4},
    };
    for (const row &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f{&st12vs_module};
        f.stub(game::F_0606AE7C);
        f.stub(game::F_0606ADC4);
        f.push_arg(0x060CAA00u);
        const uint32_t sp = f.c.r[15];
        f.c.r[4] = A, f.c.r[7] = k.r7;
        f.run_raw(k.entry);
        EXPECT_EQ(gt_hex(f.c.r[14]), "060CAA00");
        if (k.to == 0) {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 4));
            continue;
        }
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(k.to));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    }
}

}  // namespace
