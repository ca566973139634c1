// The record clearers of the object blocks and the placement clear, run from GAME.BIN's table: every
// byte of a filled block either cleared, set as stated, or left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs routines that reset parts of object blocks and compares the memory around them byte by
// byte. Each clearer gets a block filled with 0xAB, so cleared, set and untouched bytes can be
// told apart. The placement clear instead follows two pointers to a table entry.
constexpr uint32_t B = GT_SCRATCH;

TEST(RecordClearers, EveryByteClearedOrLeft) {
    struct {
        uint32_t entry;
        const char *name;
        uint32_t size;
        std::vector<std::pair<uint32_t, uint32_t>> left;  // [from, to) kept
        std::vector<std::pair<uint32_t, uint8_t>> set;    // byte value other than 0
    } rows[] = {
        {0x0606CCFC, "two longwords", 20, {{0, 8}, {16, 20}}, {}},
        {0x0606CD04, "animation block", 24, {{10, 11}, {23, 24}}, {}},
        {0x0606CD3A, "17 bytes", 18, {{17, 18}}, {}},
        {0x0606CD5C,
         "position block",
         72,
         {{4, 16}, {70, 72}},
         {{50, 0x01}, {51, 0x00}, {52, 0x01}, {53, 0x00}}},
        {0x0606CDB8, "90-byte state block: +58 kept", 92, {{58, 60}, {90, 92}}, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " " + r.name);
        guest_fixture f(&game_module);
        // The size of a row may reach past what the routine clears, so the bytes behind it catch
        // an overrun: the 17-byte clearer must leave +17.
        f.fill(B, B + r.size, 0xAB);
        f.c.r[4] = B;
        f.run(r.entry);
        for (uint32_t k = 0; k < r.size; ++k) {
            uint32_t want = 0;
            for (auto &l : r.left)
                if (k >= l.first && k < l.second) want = 0xAB;
            // Set bytes are applied last and override the default of 0; the position block gets
            // the halfword 0x0100 at +50 and +52.
            for (auto &s : r.set)
                if (k == s.first) want = s.second;
            EXPECT_EQ(gt_hex(f.get8(B + k)), gt_hex(want)) << "+" << k;
        }
    }
}

// The block's +8 leads to the task and the task's +8 to a table of 16-byte entries. Index 2 from
// +84 selects offset 32, where the halfword at +6 is cleared.
TEST(PlacementClear, KindOfTheEntry) {
    guest_fixture f(&game_module);
    constexpr uint32_t TASK = GT_SCRATCH + 0x100, TABLE = GT_SCRATCH + 0x200;
    f.fill(TABLE, TABLE + 64, 0x5E);
    f.put32(B + 8, TASK);
    f.put32(TASK + 8, TABLE);
    f.put16(B + 84, 2);
    f.c.r[4] = B;
    f.run(0x06070058);
    EXPECT_EQ(f.get16(TABLE + 32 + 6), 0u);
    f.expect_ram_only({{TABLE + 38, TABLE + 40}});

    guest_fixture g(&game_module);
    // A null task pointer ends the routine without a write.
    g.put32(B + 8, 0);
    g.c.r[4] = B;
    g.run(0x06070058);
    g.expect_ram_only({});
}

}  // namespace
