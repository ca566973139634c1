// The stage's own actors' throws from the ground and the air through the shared type B cases: the model is
// ST043.BIN's type B, 0x5D5C higher (held bodies).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st171/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "stage/type_b_air_cases.h"

namespace {

const stage_held_at KIND{&st171_module, (uint32_t)-0x5D5C};

TEST(St171TypeBAir, AirborneThrow) {
    stage_type_b_air_cases::airborne_throw(KIND);
}
TEST(St171TypeBAir, AngleSector) {
    stage_type_b_air_cases::angle_sector(KIND);
}
TEST(St171TypeBAir, StandingThrow) {
    stage_type_b_air_cases::standing_throw(KIND);
}

// 0609BA80: the standing throw from its projectile's height on, inside the routine's frame (five saves
// and two local words; R13 the thrower, R14 = R5 the projectile, R0 = 168, R3 = the height scale << 10,
// R4 = 64, R12 = 0): the height from R3, the depth and the rest, the frame popped.
TEST(St171TypeBAir, StandingThrowFromTheProjectilesHeight) {
    constexpr uint32_t T = 0x060C1000u, P = 0x060C4000u;
    guest_fixture f(&st171_module);
    f.fill(T, T + 440, 0);
    f.fill(P, P + 320, 0);
    f.put32(T + act::HEIGHT, 0x00800000u);
    f.put32(T + act::DEPTH, 0x00200000u);
    f.put8(T + act::FRAME, 2);
    for (uint32_t a : {game::F_0606F434, k0::F_060082B4, game::F_06077FFC}) f.stub(a);
    f.c.macl = 0x4D41434Cu;
    for (int n = 14; n >= 12; --n) f.push_arg(f.c.r[n]);
    f.push_arg(f.c.pr);
    f.push_arg(f.c.macl);
    f.c.r[15] -= 8;
    f.c.r[13] = T, f.c.r[14] = f.c.r[5] = P, f.c.r[12] = 0, f.c.r[1] = act::VX;
    f.c.r[0] = act::SCALE_Y, f.c.r[3] = 0x00040000u, f.c.r[4] = 64;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609BA80)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.get32(P + act::HEIGHT)), gt_hex(0x00700000u));
    EXPECT_EQ(gt_hex(f.get32(P + act::DEPTH)), gt_hex(0x00200000u));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    for (int n = 12; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
}

}  // namespace
