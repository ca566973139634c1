// Response scaling of damage and healing, run from GAME.BIN's table.
#include <gtest/gtest.h>

#include <string>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Checks how a two-bit code, picked from a packed word by class, scales an amount. The scale
// helper runs the damage or healing entry in a fresh fixture with the word at T + 256, and the
// last test enters the shared body directly with its own offset, limit and default code.
constexpr uint32_t T = GT_SCRATCH;

uint32_t scale(uint32_t entry, uint32_t cls, uint16_t word, uint32_t amount) {
    guest_fixture f(&game_module);
    f.put16(T + 256, word);
    f.c.r[4] = cls;
    f.c.r[5] = T;
    f.c.r[6] = amount;
    f.run(entry);
    EXPECT_EQ(f.c.r[6], f.c.r[0]) << "R6 holds the result too";
    return f.c.r[0];
}

// Classes 0 and 1 use bits 0-1, and classes 8 to 12 use the pair at bit 2 * (class - 7), so class
// 9 reads bits 4-5. Others get code 0. Class 0x101 acts as 1 because only its low byte counts.
TEST(ResponseScaling, CodesByClass) {
    // Word with codes: bits 0-1 = 1, 2-3 = 2, 4-5 = 3, 6-7 = 0, 8-9 = 1, 10-11 = 2, 12-15 set (never read).
    const uint16_t word = 0xF000 | (2 << 10) | (1 << 8) | (0 << 6) | (3 << 4) | (2 << 2) | 1;
    struct {
        uint32_t cls;
        int code;
    } rows[] = {{0, 1}, {1, 1},  {0x101, 1}, {2, 0},  {7, 0},  {8, 2},
                {9, 3}, {10, 0}, {11, 1},    {12, 2}, {13, 0}, {255, 0}};
    const int32_t damage[4] = {100, 200, 50, 0}, healing[4] = {50, -100, 100, 0};
    for (auto &r : rows) {
        SCOPED_TRACE("class " + std::to_string(r.cls));
        EXPECT_EQ((int32_t)scale(0x0606FEE2, r.cls, word, 100), damage[r.code]);
        EXPECT_EQ((int32_t)scale(0x0606FFA0, r.cls, word, 100), healing[r.code]);
    }
}

TEST(ResponseScaling, HalvingAndTheBodyEntry) {
    EXPECT_EQ(scale(0x0606FEE2, 0, 2, 7), 3u);
    // Halving rounds toward zero, so -7 gives -3, where an arithmetic shift would give -4.
    EXPECT_EQ((int32_t)scale(0x0606FEE2, 0, 2, (uint32_t)-7), -3);
    EXPECT_EQ(gt_hex(scale(0x0606FEE2, 0, 2, 0x12345)), gt_hex(0x11A2u)) << "only the low 16 bits are halved";
    EXPECT_EQ(gt_hex(scale(0x0606FEE2, 0, 1, 0x40000001)), gt_hex(0x80000002u))
        << "doubling the whole amount";
    EXPECT_EQ((int32_t)scale(0x0606FFA0, 11, 1 << 8, 10), -10);
    EXPECT_EQ((int32_t)scale(0x0606FFA0, 3, 0, 0x8003), (int16_t)0x8003 / 2)
        << "healing halves the signed low half";
    // The body with another word offset, limit and default code.
    guest_fixture f(&game_module);
    f.put16(T + 100, 3 << 2);
    f.c.r[0] = 100;
    f.c.r[3] = 5;
    f.c.r[7] = 2;
    f.c.r[4] = 5;  // at the limit: bits 0-1, code 0
    f.c.r[5] = T;
    f.c.r[6] = 40;
    f.run(0x0606FEE8);
    EXPECT_EQ(f.c.r[0], 40u);
    // R0 and R6 hold the previous result and must be reloaded; R3, R5 and R7 are reused as they
    // stand.
    f.c.r[0] = 100;
    f.c.r[4] = 7;  // above the limit, not 8 to 12: the default 2
    f.c.r[6] = 40;
    f.run(0x0606FEE8);
    EXPECT_EQ(f.c.r[0], 20u);
    f.c.r[0] = 100;
    f.c.r[4] = 8;  // bits 2-3: code 3
    f.c.r[6] = 40;
    f.run(0x0606FEE8);
    EXPECT_EQ(f.c.r[0], 0u);
}

}  // namespace
