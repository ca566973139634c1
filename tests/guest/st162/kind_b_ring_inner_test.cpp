// Kind B's ring volley (mode 47) entered inside its unrolled loops: each entry finishes the body it lies
// in from the registers it is handed, runs the bodies the counter local leaves and removes the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/st162/module.h"
#include "stage/type_b_ring_inner.h"

namespace {

using namespace stage_type_b_ring_inner;

// Enters the charge part of the volley in the middle of a body or at the loop head, and checks the
// calls made and the fields left behind. A row hands over just the registers its entry point still
// needs, so a value worked out earlier in the body has to come from there. The counter decides how
// much follows: from 0 all six bodies run, from 4 two are left, and from 6 only the closing calls
// remain.
TEST(St162KindBRingInner, ChargeBodies) {
    // In the first row the upper halves 0x1234 and 0xFFFF must not reach the result: the height is
    // 0x00500000 - 0x18000 = 0x004E8000. In the third, R2 = 0xFFE00000 acts as -0x200000 through
    // 32-bit wraparound.
    const row rows[] = {
        {"0609DAD0 body 1's height from the base in R1: R4 and R5 taken as halfwords",
         0x0609DAD0u,
         0,
         2,
         1,
         {{1, 0x00500000u}, {4, 0x12340080u}, {5, 0xFFFF0200u}},
         6,
         {DIV, DIV, DIV, RING},
         {{HEIGHT, 0x00500000u - 0x100u * 384u}, {X, 0x44444444u}, {SIZE, 0x30}}},
        {"0609DAF0 body 1's height store of R2, the size from the long at R1",
         0x0609DAF0u,
         0,
         2,
         1,
         {{1, act::MOTION_WORD}, {2, 0x00500000u}},
         6,
         {DIV, DIV, RING},
         {{HEIGHT, 0x00500000u}, {SIZE, 0x30}}},
        {"0609DD10 body 2's spark X from R0 + R2 and the long at R3",
         0x0609DD10u,
         1,
         2,
         0,
         {{0, 0x1000}, {2, 0xFFE00000u}, {3, act::X}},
         4,
         {RANDOM, ABS, SPARK},
         {{X, X0 + 0x1000u - 0x200000u}, {HEIGHT, H0 - 0x100u * 0x3000u + 0x100u - 0x200000u}}},
        {"0609DEA8 body 3's spark from its +36: the request's depth copied, then its draws",
         0x0609DEA8u,
         2,
         2,
         0,
         {},
         3,
         {RANDOM, ABS, RANDOM, ABS, SPARK},
         {{W36, 0x0ABCD000u}, {X, X0 + 0x100u - 0x200000u}}},
        {"0609DFD6 body 4's height from the base in R1",
         0x0609DFD6u,
         3,
         2,
         1,
         {{1, 0x00500000u}, {4, 0x80}, {5, 0x100}},
         3,
         {DIV, DIV, DIV, RING},
         {{HEIGHT, 0x00500000u - Q384}}},
        {"0609E0E8 the loop head with the counter at 0: all six bodies",
         0x0609E0E8u,
         0,
         2,
         1,
         {},
         6,
         {SINE, COSINE},
         {{HEIGHT, BASE - Q384}}},
        {"0609E0E8 the loop head with the counter at 4: the further body twice",
         0x0609E0E8u,
         4,
         2,
         1,
         {},
         2,
         {SINE, COSINE},
         {{HEIGHT, BASE - Q384}}},
        {"0609E0E8 the loop head with the counter at 6: the sound, the gauge point and the charge",
         0x0609E0E8u,
         6,
         2,
         1,
         {},
         0,
         {SOUND, PAY},
         {}},
    };
    for (const row &w : rows) run_row(&st162_module, w);
    // The further body's angles from the loop head: 680 and 850.
    const run_result r = run_row(&st162_module, rows[6]);
    // The callees and their R4 values share an index, so this picks the angle handed to each sine
    // call. The row is taken by position: rows[6] has to stay the one with the counter at 4.
    std::vector<uint32_t> angles;
    for (size_t k = 0; k < r.callees.size(); ++k)
        if (r.callees[k] == SINE) angles.push_back(r.r4s[k]);
    // 680 is 4 x 170 and 850 is 5 x 170, so the angle follows the counter and does not start again
    // from 0.
    EXPECT_EQ(angles, (std::vector<uint32_t>{680, 850}));
}

// Both entries lie in the set-up of a shot at P and must finish that shot before the loop goes on.
TEST(St162KindBRingInner, VolleyBodies) {
    // Bodies 1 and 4 expect the same height, and 0x100 x 0x3000 = 0x300000 of the drop comes from
    // the first product.
    const uint32_t height = H0 - 0x100u * 0x3000u - Q384;
    const row rows[] = {
        {"0609E3AE body 1 after its second block set-up: the shot's fields, stats and sound",
         0x0609E3AEu,
         0,
         3,
         0,
         {{14, P}},
         5,
         {game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, DIV, DIV, DIV, DIV, game::F_0606F434, SOUND,
          SINE},
         {},
         {{186, 1},
          {86, 11},
          {263, 7},
          {160, 64},
          {124, X0 + 0x40u * 384u},
          {128, height},
          {132, D0},
          {164, 0x30},
          {174, 41},
          {182, 64},
          {8, A}}},
        {"0609E818 body 4's last block set-up at R4 + R14",
         0x0609E818u,
         3,
         3,
         0,
         {{4, 196}, {14, P}},
         2,
         {game::F_0606CDB8, DIV, DIV, DIV, DIV, game::F_0606F434, SOUND, SINE},
         {},
         {{186, 1}, {263, 7}, {124, X0 + 0x40u * 384u}, {128, height}, {164, 0x30}, {8, A}}},
    };
    for (const row &w : rows) run_row(&st162_module, w);
    // Run again for its recorded R4 values; rows[1] is the entry with 196 in R4 and P in R14.
    const run_result r = run_row(&st162_module, rows[1]);
    // The first call has to receive the sum P + 196, so the entry adds the two registers itself.
    EXPECT_EQ(gt_hex(r.r4s.at(0)), gt_hex(P + 196)) << "the block at R4 + R14";
}

}  // namespace
