// The background layer job's queueing and the cell writer of its map streaming.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

constexpr uint32_t QUEUE = 0x06091754, CELL = 0x06091B38, CURRENT = 0x06095360, DRIVER = 0x06091A04, STRIP = 0x06091A54;
constexpr uint32_t LAYER_A = 0x06095300, LAYER_B = 0x06095330;

TEST(BgJob, QueueingWritesTheRoutineOnlyAndAdvances) {
    guest_fixture f(&game_module);
    const uint32_t entry = 0x0601DFE8;  // one entry queued already
    f.fill(entry - 4, entry + 20, 0x5A);
    f.put32(k0::SLAVE_WP, entry);
    f.run(QUEUE);
    EXPECT_EQ(gt_hex(f.get32(entry)), "06091774");
    for (uint32_t o : {4u, 8u, 12u}) EXPECT_EQ(gt_hex(f.get32(entry + o)), "5A5A5A5A") << "+" << o << " kept";
    EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_WP)), gt_hex(entry + 16));
    f.expect_ram_only({{entry, entry + 4}, {k0::SLAVE_WP, k0::SLAVE_WP + 4}});
}

TEST(BgJob, CellWriterAddresses) {
    constexpr uint32_t LAYER = GT_SCRATCH, TABLE = GT_SCRATCH + 0x1000;
    struct cell_case {
        const char *name;
        uint32_t column, row, offset;
    } cases[] = {
        {"origin", 0, 0, 0},
        {"column 31", 31, 0, 124},
        {"column 32: second page", 32, 0, 4096},
        {"column 63, row 31", 63, 31, 4096 + 31 * 128 + 124},
        {"column 64 wraps to 0", 64, 0, 0},
        {"row 32 wraps to 0", 5, 32, 20},
        {"column -1: 63", 0xFFFFFFFFu, 1, 4096 + 128 + 124},
        {"row -1: 31", 2, 0xFFFFFFFFu, 31 * 128 + 8},
    };
    for (const cell_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&game_module);
        f.put32(CURRENT, LAYER);
        f.put32(LAYER, TABLE);
        f.fill(TABLE, TABLE + 8192, 0x11);
        f.c.r[4] = k.column;
        f.c.r[5] = k.row;
        f.c.r[6] = 0xCAFEBABE;
        f.run(CELL);
        EXPECT_EQ(gt_hex(f.get32(TABLE + k.offset)), "CAFEBABE");
        f.expect_ram_only({{TABLE + k.offset, TABLE + k.offset + 4}});
    }
}

TEST(BgJob, StreamingDriverOrder) {
    for (uint8_t select : {0, 2, 3}) {
        SCOPED_TRACE(select);
        guest_fixture f(&game_module);
        f.put8(LAYER_A + 5, select);
        f.put16(LAYER_A + 18, 3);
        f.put16(LAYER_B + 18, 5);
        std::vector<uint32_t> layers;
        f.stub(STRIP, [&layers](sh2_ctx &) { layers.push_back(sh2_bus_rd32(CURRENT)); });
        f.may_change = 0x7F00;
        f.run(DRIVER);
        ASSERT_EQ(f.calls.size(), 3u);
        const uint32_t third = (select & 2) ? LAYER_A : LAYER_B;
        const uint32_t want_strip[] = {LAYER_A + 8, LAYER_B + 8, third + 28};
        const uint32_t want_row[] = {0, 0, (select & 2) ? 3u : 5u};
        const uint32_t want_layer[] = {LAYER_A, LAYER_B, third};
        for (size_t n = 0; n < 3; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(gt_hex(f.calls[n].r[4]), gt_hex(want_strip[n]));
            EXPECT_EQ(f.calls[n].r[5], want_row[n]);
            EXPECT_EQ(gt_hex(layers[n]), gt_hex(want_layer[n]));
        }
    }
}

struct cell {
    uint32_t column, row, value;
    bool operator==(const cell &o) const { return column == o.column && row == o.row && value == o.value; }
};
std::ostream &operator<<(std::ostream &os, const cell &k) { return os << k.column << "," << k.row << "=" << gt_hex(k.value); }

TEST(BgJob, StreamOneStrip) {
    constexpr uint32_t P = GT_SCRATCH, SRC = GT_SCRATCH + 0x200, LAYER = GT_SCRATCH + 0x100;
    struct strip_case {
        const char *name;
        int16_t right, left, width, rows;
        int32_t column;  // the position's column
        uint16_t flags;
        bool wide;
        uint32_t first_row;
        std::vector<cell> want;  // column, row, source index in its row (value = row << 8 | index)
        int16_t right_after, left_after;
        bool stopped;
    } cases[] = {
        {"width 0: nothing", 40, -24, 0, 2, 30, 0, false, 0, {}, 40, -24, false},
        {"width -1: nothing", 40, -24, -1, 2, 30, 0, false, 0, {}, 40, -24, false},
        {"rightward by 2 over 2 rows", 40, -24, 8, 2, 22, 0, false, 4,
         {{40, 4, 0x000}, {41, 4, 0x001}, {40, 5, 0x100}, {41, 5, 0x101}}, 42, -22, false},
        {"rightward, wide: 8 more", 40, -24, 16, 1, 22, 0, true, 0,
         {{40, 0, 8}, {41, 0, 9}, {42, 0, 10}, {43, 0, 11}, {44, 0, 12}, {45, 0, 13}, {46, 0, 14}, {47, 0, 15}, {48, 0, 0}, {49, 0, 1}},
         50, -14, false},
        {"rows 0: the first row is done", 40, -24, 8, 0, 21, 0, false, 0, {{40, 0, 0}}, 41, -23, false},
        {"at 64 with flag 0x40: stops", 64, 0, 8, 1, 45, 0x40, false, 0, {{64, 0, 0}}, 65, 1, true},
        {"at 63 with flag 0x40 goes on", 63, -1, 8, 1, 44, 0x40, false, 0, {{63, 0, 7}}, 64, 0, false},
        {"at 64 without the flag goes on", 64, 0, 8, 1, 45, 0, false, 0, {{64, 0, 0}}, 65, 1, false},
        {"leftward from the old left end", 70, 6, 8, 1, 20, 0, false, 0,
         {{6, 0, 6}, {7, 0, 7}, {8, 0, 0}, {9, 0, 1}, {10, 0, 2}, {11, 0, 3}}, 64, 0, false},
        {"still: nothing", 60, -4, 8, 1, 40, 0, false, 0, {}, 60, -4, false},
        {"negative left end: no leftward", 30, -34, 8, 1, 0, 0, false, 0, {}, 30, -34, false},
    };
    for (const strip_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&game_module);
        f.put32(CURRENT, LAYER);
        f.put16(LAYER + 4, k.flags);
        f.put16(P + 4, (uint16_t)k.right);
        f.put16(P + 6, (uint16_t)k.left);
        f.put16(P + 8, (uint16_t)k.width);
        f.put16(P + 10, (uint16_t)k.rows);
        f.put32(P + 12, (uint32_t)(k.column * 16 + 7) << 16 | 0xFFFF);
        f.put32(P + 16, SRC);
        for (uint32_t r = 0; r < 2; ++r)
            for (int32_t i = 0; i < (k.width > 0 ? k.width : 0); ++i) f.put32(SRC + 4 * (r * k.width + i), r << 8 | i);
        std::vector<cell> got;
        f.stub(CELL, [&got](sh2_ctx &c) { got.push_back({c.r[4], c.r[5], c.r[6]}); });
        sh2_wide_x = k.wide ? 64 : 0;
        f.c.r[4] = P;
        f.c.r[5] = k.first_row;
        f.may_change = 0x7F00;
        f.run(STRIP);
        sh2_wide_x = 0;
        std::vector<cell> want;
        for (const cell &w : k.want) want.push_back({w.column, w.row, w.value});
        EXPECT_EQ(got, want);
        EXPECT_EQ((int16_t)f.get16(P + 4), k.right_after);
        EXPECT_EQ((int16_t)f.get16(P + 6), k.left_after);
        EXPECT_EQ(f.get32(P + 8) == 0, k.stopped);
    }
}

}  // namespace
