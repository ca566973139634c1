// Fighters B and C's leaping specials: ST091.BIN's kind B's, held 0x241C lower and 0x38 higher (the
// shared cases), and fighter B's entry at mode 28's frame-0 window test.
#include <gtest/gtest.h>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/kind_b_leap_cases.h"

namespace {

constexpr uint32_t B_SHIFT = 0u - 0x241Cu, C_SHIFT = 0x38u;

TEST(St092Leaps, ModeTwentyEight) {
    for (uint32_t shift : {B_SHIFT, C_SHIFT}) {
        SCOPED_TRACE(gt_hex(shift));
        kind_b_leap_cases::mode_28(&st092_module, shift);
    }
}

TEST(St092Leaps, ModeThirtyOne) {
    for (uint32_t shift : {B_SHIFT, C_SHIFT}) {
        SCOPED_TRACE(gt_hex(shift));
        kind_b_leap_cases::mode_31(&st092_module, shift);
    }
}

// 0609C430: frame 0 of action 218 with T = (the timer above 0): the button latches the follow-up only
// with T set; then the rest of the routine (frame 0 does not fly), R14 = the actor and its frame pushed.
TEST(St092Leaps, FighterBWindowEntry) {
    using namespace kind_b_leap_cases;
    for (bool t : {false, true}) {
        SCOPED_TRACE(t);
        leap_rig r(&st092_module, 0, 218, 0, 0);
        r.f.put16(A + act::PRESSED, 4);
        r.f.push_arg(0x5EED0014u);
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.c.r[14] = A;
        r.f.c.t = t;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609C430)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "5EED0014");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(r.f.get16(A + 180), t ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01000000") << "the wind-up frame";
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// The hop's landing dust (R4 = the actor, R5 = the description, its position written): fighter C's
// 0609E818 from the facing byte, fighter B's 0609C3CC from word +46 (the facing already there); each
// jumps to the landing effect with R4 = the description.
TEST(St092Leaps, LandingDustTails) {
    constexpr uint32_t A = 0x060C1000u, Q = game::SPAWN_REQUEST;
    struct row {
        uint32_t at;
        uint32_t facing;  // the description's facing byte afterwards
    };
    for (const row &w : {row{0x0609E818u, 1u}, row{0x0609C3CCu, 0xEEu}}) {
        SCOPED_TRACE(gt_hex(w.at));
        guest_fixture f{&st092_module};
        f.stub(game::F_0607862C);
        f.fill(A, A + 440, 0);
        f.fill(Q, Q + 56, 0xEE);
        f.put8(A + act::FACING, 1);
        f.put16(A + act::DEPTH_BIAS, 0x0123);
        f.c.r[4] = A, f.c.r[5] = Q;
        f.run(w.at);
        EXPECT_EQ(f.get8(Q + 55), w.facing);
        EXPECT_EQ(f.get16(Q + 46), 0x0123u);
        EXPECT_EQ(gt_hex(f.get32(Q + 4)), "EEEEEEEE") << "the position is the caller's";
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0607862C));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(Q));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
    }
}

}  // namespace
