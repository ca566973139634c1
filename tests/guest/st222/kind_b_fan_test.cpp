// Kind B's motion mode 26, the stage's own routine of the model's steps 0x50 below its addresses: the
// shared cases, step 1's fourth object from the head, and the entry at that object.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "stage/kind2_volley_cases.h"

namespace {

TEST(St222KindBFan, Rows) {
    stage_kind2_volley_cases::rows(stage_held_at{&st222_module, (uint32_t)-0x50});
}

// From the head, step 1's fourth object is placed from R2 = W x dir and R3 = X, the registers of the
// point 0609C624, and its spawn returns where that entry's does.
TEST(St222KindBFan, HeadFourthObjectRegisters) {
    constexpr uint32_t D = game::SPAWN_REQUEST, A = 0x060C1000u, X = 0x01000000u;
    struct side {
        uint8_t facing;
        uint32_t w_dir;
    };
    for (const side &k : {side{0, (uint32_t)-32}, side{1, 32u}}) {
        SCOPED_TRACE(k.facing);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        f.fill(D, D + 56, 0xEE);
        f.put32(A + act::X, X);
        f.put16(A + act::SCALE_X, 32);
        f.put8(A + act::FRAME, 1);
        f.put8(A + act::FACING, k.facing);
        int n = 0;
        f.stub(st222::F_0609DD18, [&](sh2_ctx &c) {
            if (++n != 4) return;
            EXPECT_EQ(c.r[2], k.w_dir);
            EXPECT_EQ(c.r[3], X);
            EXPECT_EQ(c.pr, 0x0609C632u);
            EXPECT_EQ(f.get32(D + 4), X - 16384u * k.w_dir);
        });
        f.c.r[4] = A;
        f.run(0x0609C4F0u);
        EXPECT_EQ(n, 4);
    }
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
