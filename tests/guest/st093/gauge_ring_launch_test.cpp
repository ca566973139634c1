// The orb ring's release (the launch of the charged ring, frame 3) entered at the points of its copies
// that a call or a stated register set fixes, or that run their step again from its start: the first
// orb's X and its scale (each division made again), the first orb's height division's return, the first
// copy's loop step, the second orb's height from its load, the fourth copy's sine return and the
// remainder loop past its second block service. Each run goes on through the copies that follow (every
// later allocation finds no room) and removes the frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st093/module.h"
#include "stage/type_b_ring_inner.h"

namespace {

using namespace stage_type_b_ring_inner;

TEST(St093GaugeRingLaunch, ReleaseAtItsPoints) {
    constexpr uint32_t BLOCK3 = game::F_0606CD3A, BLOCK4 = game::F_0606CD5C, BLOCK5 = game::F_0606CDB8,
                       STATS = game::F_0606F434;
    const row rows[] = {
        {"060A18FA the first orb's height from the division's return (R0 = 0x10, R2 = the centre)",
         0x060A18FAu,
         0,
         3,
         0,
         {{0, 0x10}, {2, 0x00500000u}},
         5,
         {DIV, DIV, STATS, SOUND, SINE, COSINE, COUNT, ALLOC},
         {},
         {{act::HEIGHT, 0x00500000u - 0x10u * 384u}, {act::DEPTH, D0}, {act::SCALE, 0x30}, {8, A}}},
        {"060A18CE the first orb's X from its step's start (R0 past the division, made again)",
         0x060A18CEu,
         0,
         3,
         0,
         {{0, 0x0BADu}, {2, DIV}, {3, X0}, {4, 0x0100}},
         5,
         {DIV, DIV, DIV, DIV, STATS, SOUND, SINE, COSINE, COUNT, ALLOC},
         {},
         {{act::X, X0 + 0x40u * 384u},
          {act::HEIGHT, BASE - Q384},
          {act::DEPTH, D0},
          {act::SCALE, 0x30},
          {8, A}}},
        {"060A1948 the first orb's scale from its step's start (R0 = a stale quotient, both divisions made)",
         0x060A1948u,
         0,
         3,
         0,
         {{0, 0x1234u}, {1, 0x0BADu}},
         5,
         {DIV, DIV, STATS, SOUND, SINE, COSINE, COUNT, ALLOC},
         {},
         {{act::X, 0}, {act::HEIGHT, 0}, {act::SCALE, 0x30}, {182, 64}, {8, A}}},
        {"060A1974 the first copy's loop step: the second position next",
         0x060A1974u,
         0,
         3,
         0,
         {},
         5,
         {SINE, COSINE, COUNT, ALLOC},
         {},
         {{act::HEIGHT, 0}}},
        {"060A1A74 the second orb's height from its load (R0 = 128, R3 = +168 x 0x3000, R4 = +168)",
         0x060A1A74u,
         1,
         3,
         0,
         {{0, act::HEIGHT}, {3, 0x0100u * 0x3000u}, {4, 0x0100}},
         4,
         {DIV, DIV, DIV, STATS, SOUND, SINE},
         {},
         {{act::HEIGHT, BASE - Q384}, {act::DEPTH, D0}, {8, A}}},
        {"060A1CA0 the fourth copy from its sine's return (R0 = the sine, R14 = the angle)",
         0x060A1CA0u,
         3,
         3,
         0,
         {{0, 0x1234}, {14, 510}},
         3,
         {COSINE, COUNT, ALLOC, SINE},
         {},
         {}},
        {"060A1E7A the remainder loop past its second block service (R14 the orb)",
         0x060A1E7Au,
         4,
         3,
         0,
         {},
         1,
         {BLOCK3, BLOCK4, BLOCK5, DIV, DIV},
         {},
         {{186, 1},
          {act::ACTION, 11},
          {act::MOTION, 7},
          {act::COLOUR, 64},
          {act::HEIGHT, BASE - Q384},
          {act::SCALE, 0x30},
          {8, A}}},
    };
    for (const row &w : rows) {
        const run_result r = run_row(&st093_module, w);
        if (w.entry == 0x060A1CA0u) {
            ASSERT_FALSE(r.r4s.empty());
            EXPECT_EQ(r.r4s[0], 510u) << "the cosine of the angle in R14";
        }
        if (w.entry == 0x060A1974u) {
            ASSERT_FALSE(r.r4s.empty());
            EXPECT_EQ(r.r4s[0], 170u) << "the angle one step on";
        }
        if (w.entry == 0x060A1E7Au) {
            ASSERT_FALSE(r.r4s.empty());
            EXPECT_EQ(gt_hex(r.r4s[0]), gt_hex(P + 100)) << "the third block of the orb";
        }
    }
}

}  // namespace
