// Kind B's motion mode 26, held 0x50 below the model's addresses: the shared cases, and the stage's own
// entry at step 1's fourth object.
#include <gtest/gtest.h>

#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "stage/kind2_volley_cases.h"

namespace {

TEST(St222KindBFan, Rows) {
    stage_kind2_volley_cases::rows(stage_held_at{&st222_module, (uint32_t)-0x50});
}

// 0609C624: X from R3 - 16384 x R2, the object, the frame popped; nothing else of the description.
TEST(St222KindBFan, FourthObjectEntry) {
    constexpr uint32_t D = game::SPAWN_REQUEST;
    guest_fixture f(&st222_module);
    f.fill(D, D + 56, 0xEE);
    std::vector<uint32_t> xs;
    f.stub(st222::F_0609DD18, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], D);
        xs.push_back(f.get32(D + 4));
    });
    for (uint32_t v : {14u, 13u, 12u, 11u, 0x06001234u, 0u}) f.push_arg(v);
    f.c.pr = 0;
    f.c.r[14] = 0x060C1000u, f.c.r[13] = D;
    f.c.r[2] = 2;
    f.c.r[3] = 0x00300000u;
    f.run_raw(0x0609C624u);
    EXPECT_EQ(f.c.pr, 0x06001234u);
    EXPECT_EQ(xs, std::vector<uint32_t>{0x00300000u - 16384 * 2});
    EXPECT_EQ(f.get32(D + 8), 0xEEEEEEEEu);
    EXPECT_EQ(f.get16(D + 44), 0xEEEEu);
}

}  // namespace
