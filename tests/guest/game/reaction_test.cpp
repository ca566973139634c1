// The reaction dispatcher, run from GAME.BIN's table under GAME.BIN's map.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// The record handed to the dispatcher in R4. Its byte at +275 is the reaction code.
constexpr uint32_t A = GT_SCRATCH;

TEST(ReactionDispatcher, CodesToGamesRoutines) {
    // Several neighbouring codes share a routine, such as 16 and 17, which both lead to
    // 0x0606BE0A. The code must therefore still be in R0 on arrival, as that register is how the
    // routine can distinguish them.
    struct {
        uint8_t code;
        uint32_t routine;
    } rows[] = {{2, 0x0606B16C},  {3, 0x0606B296},  {4, 0x0606B24E},  {5, 0x0606B1DC},  {6, 0x0606B320},
                {7, 0x0606B36A},  {8, 0x0606B5B4},  {9, 0x0606B69C},  {10, 0x0606B786}, {11, 0x0606B7E8},
                {12, 0x0606B826}, {13, 0x0606B908}, {14, 0x0606BCC8}, {15, 0x0606BD60}, {16, 0x0606BE0A},
                {17, 0x0606BE0A}, {18, 0x0606BE90}, {19, 0x0606BE90}, {20, 0x0606B9F0}, {21, 0x0606BA8C},
                {22, 0x0606BB44}, {23, 0x0606BBE0}, {24, 0x0606BC82}, {25, 0x0606BC82}, {26, 0x0606BF28},
                {27, 0x0606BF28}, {28, 0x0606BF5A}, {29, 0x0606BF5A}, {34, 0x0606B222}, {35, 0x0606B222},
                {36, 0x0606B2DC}, {37, 0x0606B2DC}, {53, 0x0606C5CC}, {64, 0x0606B3B2}, {65, 0x0606B400},
                {66, 0x0606B464}, {67, 0x0606B4E6}, {255, 0x0606AA00}};
    for (auto &r : rows) {
        SCOPED_TRACE("code " + std::to_string(r.code));
        guest_fixture f(&game_module);
        f.stub(r.routine);
        f.put8(A + 275, r.code);
        f.c.r[4] = A;
        f.run(0x06069540);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r.routine));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(f.calls[0].r[0], r.code) << "the routine can tell a pair apart";
        // An unchanged return address means the dispatcher jumped, so the routine returns straight
        // to the dispatcher's caller.
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
        EXPECT_EQ(f.get8(A + 275), r.code) << "not cleared";
    }
}

TEST(ReactionDispatcher, CodesWithoutARoutine) {
    // Most of these lie right beside a mapped code, such as 33 before 34 or 254 before 255, to
    // catch a range that is one too wide.
    for (uint8_t code : {0, 1, 30, 31, 33, 38, 52, 54, 63, 68, 254}) {
        SCOPED_TRACE("code " + std::to_string(code));
        guest_fixture f(&game_module);
        f.fill(A, A + 440, 0x11);
        f.put8(A + 275, code);
        f.c.r[4] = A;
        f.run(0x06069540);
        EXPECT_TRUE(f.calls.empty());
        f.expect_ram_only({});
        // The register results are part of the check too: R1 ends as 255 and T is clear when no
        // code matched.
        EXPECT_EQ(f.c.r[1], 255u);
        EXPECT_EQ(f.c.t, 0u);
    }
}

}  // namespace
