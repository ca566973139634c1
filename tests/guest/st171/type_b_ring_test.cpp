// The stage's own actors' charge ring and its second ring of children (motion mode 47): the model is
// ST043.BIN's type B, 0x5D5C higher (held bodies). The shared cases at the stage's shift, then the
// stage's entries inside the unrolled loops: each finishes the copy it lies in from the registers it is
// handed, runs the copies the counter local leaves and removes the frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st171/module.h"
#include "stage/type_b_ring_cases.h"
#include "stage/type_b_ring_inner.h"

namespace {

const stage_held_at KIND{&st171_module, (uint32_t)-0x5D5C};

TEST(St171TypeBRing, SharedCases) {
    stage_type_b_ring_cases::end_flag_hover(KIND);
    stage_type_b_ring_cases::charge_step(KIND);
    stage_type_b_ring_cases::release(KIND);
    stage_type_b_ring_cases::phases_by_frame(KIND);
    stage_type_b_ring_cases::ring_and_scatter_requests(KIND);
    stage_type_b_ring_cases::launch(KIND);
}

using namespace stage_type_b_ring_inner;

TEST(St171TypeBRing, ChargeCopies) {
    const row rows[] = {
        {"0609CDD6 the fourth copy's second size division: R1 / R11, the object, then the further copy "
         "twice",
         0x0609CDD6u,
         3,
         2,
         1,
         {{1, 0x3000}, {2, DIV}},
         3,
         {DIV, RING},
         {{SIZE, 0x30}, {X, 0x44444444u}}},
        {"0609CE74 the fourth copy's spark from its depth store: R4's +42 from R0, then the further copy "
         "twice with sparks",
         0x0609CE74u,
         3,
         2,
         0,
         {{3, 0x00777000u}, {0, 42}, {1, 19}, {4, DESC}},
         2,
         {SPARK},
         {{SIZE, 0x40}, {X, 0x44444444u}}},
    };
    for (const row &w : rows) {
        const run_result r = run_row(&st171_module, w);
        if (w.entry == 0x0609CE74u) {
            ASSERT_FALSE(r.spawns.empty());
            EXPECT_EQ(gt_hex(r.spawns[0].depth), gt_hex(0x00777000u)) << "the depth from R3";
        }
    }
}

TEST(St171TypeBRing, LaunchCopies) {
    const row rows[] = {
        {"0609D1E8 the first copy's height product: R0 x R4 / 256, then copies B to E find no room",
         0x0609D1E8u,
         0,
         3,
         0,
         {{0, 0x80}, {2, 0x00500000u}, {4, 0x100}, {14, P}},
         5,
         {DIV, DIV, DIV, game::F_0606F434, SOUND},
         {},
         {{128, 0x00500000u - Q384}, {132, D0}, {164, 0x30}, {174, 41}, {8, A}}},
        {"0609D24C the first copy's scale store through R1",
         0x0609D24Cu,
         0,
         3,
         0,
         {{0, 0x55}, {1, P + 164}, {5, P}, {14, P}},
         5,
         {game::F_0606F434, SOUND},
         {},
         {{164, 0x55}, {182, 64}, {8, A}}},
        {"0609D2FA the second copy past its first block service: the child's fields",
         0x0609D2FAu,
         1,
         3,
         0,
         {{14, P}},
         4,
         {game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8},
         {},
         {{186, 1}, {86, 11}, {263, 7}, {124, X0 + 0x40u * 384u}, {8, A}}},
        {"0609D4C8 the third copy's X division: R3 + 384 x (R0 x R4 / 256)",
         0x0609D4C8u,
         2,
         3,
         0,
         {{0, 0x40}, {4, 0x100}, {3, 0x00200000u}, {2, DIV}, {14, P}},
         3,
         {DIV, DIV},
         {},
         {{124, 0x00200000u + 0x40u * 384u}}},
        {"0609D5C0 the fourth copy's first block service on the child in R14",
         0x0609D5C0u,
         3,
         3,
         0,
         {{14, P}},
         2,
         {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8},
         {},
         {{186, 1}, {8, A}}},
        {"0609D6D2 the fourth copy's draw order store of R3 at R0",
         0x0609D6D2u,
         3,
         3,
         0,
         {{0, 174}, {3, 0x99}, {14, P}},
         2,
         {DIV, DIV, game::F_0606F434, SOUND},
         {},
         {{174, 0x99}, {164, 0x30}, {8, A}}},
        {"0609D718 the angle from R3 + 170, then the tested copy twice",
         0x0609D718u,
         4,
         3,
         0,
         {{3, 510}},
         2,
         {SINE, COSINE, COUNT, ALLOC},
         {}},
        {"0609D8A0 the tested copy's stat copy, then the epilogue",
         0x0609D8A0u,
         5,
         3,
         0,
         {{0, 259}, {5, P}, {14, P}},
         0,
         {game::F_0606F434, SOUND},
         {},
         {{8, A}}},
    };
    for (const row &w : rows) {
        const run_result r = run_row(&st171_module, w);
        if (w.entry == 0x0609D718u) {
            ASSERT_FALSE(r.r4s.empty());
            EXPECT_EQ(r.r4s[0], 680u) << "the angle updated from R3";
        }
    }
}

// 0609CCB0: the third copy's second absolute value's slot, the call not made: the scatter's height is the
// pushed centre plus R0 as it came, less 32.0; then its depth and the rest of the copy, the fourth copy
// and the further ones; the frame removed.
TEST(St171TypeBRing, ThirdCopyFromTheSecondAbsoluteValuesSlot) {
    guest_fixture f(&st171_module);
    f.fill(A, A + 440, 0);
    f.fill(DESC, DESC + 64, 0x44);
    f.put32(A + act::DEPTH, D0);
    f.put32(A + act::MOTION_WORD, 0x00300000u);
    for (uint32_t o : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(A + o, 0x0100);
    f.put8(A + act::FRAME, 2);
    f.put16(A + act::FRAME_TIMER, 8);
    f.stub(DIV, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(REM, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    std::vector<uint32_t> heights;  // the request's height at each scatter
    f.stub(SPARK, [&](sh2_ctx &) { heights.push_back(f.get32(DESC + 8)); });
    for (uint32_t a : {SINE, COSINE, ABS, RANDOM, RING, SOUND, PAY}) f.stub(a);
    for (uint32_t k = 0; k < 14; ++k) f.push_arg(0x06001000u + k);
    const uint32_t sp = f.c.r[15] + 56;
    f.put16(f.c.r[15] + 0, 170u * 2), f.put16(f.c.r[15] + 4, 2), f.put32(f.c.r[15] + 16, 0x1000u);
    f.push_arg(0x00400000u);  // the scatter's height centre
    f.c.r[8] = 11, f.c.r[9] = 170, f.c.r[10] = 64, f.c.r[11] = 256, f.c.r[12] = 0, f.c.r[13] = A;
    f.c.r[14] = DESC, f.c.r[0] = 0x00123000u, f.c.r[4] = 0x3FFFFFu;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609CCB0u)), "06001007") << "the saved PR";
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    ASSERT_FALSE(f.calls.empty());
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(SPARK)) << "no absolute value first";
    ASSERT_FALSE(heights.empty());
    EXPECT_EQ(gt_hex(heights[0]), gt_hex(0x00400000u + 0x00123000u - 0x00200000u));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(DESC));
}

}  // namespace
