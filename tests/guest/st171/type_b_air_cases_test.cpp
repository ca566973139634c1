// The stage's own actors' throws from the ground and the air through the shared type B cases: the model is
// ST043.BIN's type B, 0x5D5C higher (held bodies).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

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

// The standing throw entered at its other labels, in the same frame (R13 the thrower): each runs the
// routine's code from its point on and nothing before it.
TEST(St171TypeBAir, StandingThrowFromItsLabels) {
    constexpr uint32_t T = 0x060C1000u, P = 0x060C4000u, Q = game::SPAWN_REQUEST;
    constexpr uint32_t RANDOM = k0::F_06012336, SINE = k0::F_06009764, COSINE = k0::F_06009772,
                       COUNT = k0::F_060094F4, ALLOC = k0::F_06009478, STATS = game::F_0606F434,
                       SOUND = k0::F_060082B4, SPARK = game::F_06077FFC;
    const std::vector<uint32_t> clears = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                          game::F_0606CD5C, game::F_0606CDB8};
    auto cat = [](std::vector<uint32_t> a, const std::vector<uint32_t> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r14;
        std::vector<uint32_t> calls;
        std::vector<std::pair<uint32_t, uint32_t>> bytes;  // address, byte after the run
    };
    const row rows[] = {
        {"B9DC: the draw, the angle, the allocation and the rest",
         0x0609B9DCu,
         0,
         cat(cat({RANDOM, SINE, COSINE, COUNT, ALLOC}, clears), {STATS, SOUND, SPARK}),
         {{P + act::ACTION, 7}, {P + 183, 64}}},
        {"BA12: no object: the frame popped", 0x0609BA12u, 0, {}, {{P + act::ACTION, 0}}},
        {"BA12: the object's clears and set-up",
         0x0609BA12u,
         P,
         cat(clears, {STATS, SOUND, SPARK}),
         {{P + act::ACTION, 7}, {P + act::BIT, 0x33}}},
        {"BADC: from the copy of +259: +182 not written",
         0x0609BADCu,
         P,
         {STATS, SOUND, SPARK},
         {{P + 183, 0}, {P + act::BIT, 0x33}, {P + act::SAVED_SIDE, 0x44}, {Q + 42, 0}}},
        {"BB1C: the request from +52: +42 not written",
         0x0609BB1Cu,
         P,
         {SPARK},
         {{Q + 42, 0x44}, {Q + 52, 16}, {Q + 54, 0}, {Q + 55, 1}, {Q + 47, 7}}},
        {"BB8A: the request's +46 alone", 0x0609BB8Au, P, {SPARK}, {{Q + 52, 0x44}, {Q + 47, 7}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st171_module);
        f.fill(T, T + 440, 0);
        f.fill(P, P + 320, 0);
        f.fill(Q, Q + 56, 0x44);
        f.put8(T + act::FRAME, 2);
        f.put8(T + act::BIT, 0x33);
        f.put8(T + act::SAVED_SIDE, 0x44);
        f.put8(P + act::FACING, 1);
        f.put16(P + act::DEPTH_BIAS, 7);
        f.stub_ret(RANDOM, 0x45);
        f.stub_ret(COUNT, 3);
        f.stub_ret(ALLOC, P);
        for (uint32_t a : cat(clears, {SINE, COSINE, STATS, SOUND, SPARK})) f.stub(a);
        f.c.macl = 0x4D41434Cu;
        for (int n = 14; n >= 12; --n) f.push_arg(f.c.r[n]);
        f.push_arg(f.c.pr);
        f.push_arg(f.c.macl);
        f.c.r[15] -= 8;
        f.c.r[13] = T, f.c.r[14] = w.r14, f.c.r[12] = 0, f.c.r[4] = Q, f.c.r[2] = 16, f.c.r[0] = 0x45;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        for (auto &[a, v] : w.bytes) EXPECT_EQ(gt_hex(f.get8(a)), gt_hex(v)) << gt_hex(a);
        if (w.entry == 0x0609B9DCu) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), "0609B9E2") << "the draw returns past the entry";
            EXPECT_EQ(f.calls[1].r[4], 320u + 5u) << "the angle from the draw";
        }
        if (!got.empty() && got.back() == SPARK) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(Q));
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        } else {
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        }
        for (int n = 12; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
    }
}

}  // namespace
