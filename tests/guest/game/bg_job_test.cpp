// The background layer job's queueing and the cell writer of its map streaming.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// Checks the background layer job from its queue entry down to single map cells. The routines form
// a chain: the queued job builds the scroll registers and a table of 224 lines, sends the table by
// DMA and runs the streaming driver; the driver calls the strip routine, which calls the cell
// writer. Each link is run alone with the next one stubbed, so the stub's log is the result. The
// link from driver to cell writer is the word at CURRENT, which names the layer and must be set
// before each strip.
constexpr uint32_t QUEUE = 0x06091754, CELL = 0x06091B38, CURRENT = 0x06095360, DRIVER = 0x06091A04,
                   STRIP = 0x06091A54;
constexpr uint32_t LAYER_A = 0x06095300, LAYER_B = 0x06095330;

TEST(BgJob, QueueingWritesTheRoutineOnlyAndAdvances) {
    guest_fixture f(&game_module);
    // A slot past the start of the queue, so a routine that ignored the write pointer would store
    // elsewhere and fail.
    const uint32_t entry = 0x0601DFE8;  // one entry queued already
    // The fill reaches 4 bytes past the 16-byte entry on both sides, so a stray write to a
    // neighbour would show.
    f.fill(entry - 4, entry + 20, 0x5A);
    f.put32(k0::SLAVE_WP, entry);
    f.run(QUEUE);
    EXPECT_EQ(gt_hex(f.get32(entry)), "06091774");
    for (uint32_t o : {4u, 8u, 12u}) EXPECT_EQ(gt_hex(f.get32(entry + o)), "5A5A5A5A") << "+" << o << " kept";
    EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_WP)), gt_hex(entry + 16));
    // Range ends are exclusive: only the routine word and the write pointer may differ.
    f.expect_ram_only({{entry, entry + 4}, {k0::SLAVE_WP, k0::SLAVE_WP + 4}});
}

// The map is two pages of 32 x 32 words. The offset is (row & 31) x 128 + (column & 31) x 4, plus
// 4096 when bit 5 of the column is set. Column 63 of row 31 gives 4096 + 3968 + 124 = 8188, the
// last word, and -1 wraps to the last column or row.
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
        // Two steps of indirection: the current layer's address, then the table address in that
        // layer's first word.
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
    // Only bit 1 chooses the layer of the third strip. The value 3 is here to show that bit 0
    // makes no difference.
    for (uint8_t select : {0, 2, 3}) {
        SCOPED_TRACE(select);
        guest_fixture f(&game_module);
        f.put8(LAYER_A + 5, select);
        f.put16(LAYER_A + 18, 3);
        f.put16(LAYER_B + 18, 5);
        std::vector<uint32_t> layers;
        // CURRENT is overwritten before the next strip, so it has to be read during the call;
        // after the run only the last layer would be left.
        f.stub(STRIP, [&layers](sh2_ctx &) { layers.push_back(sh2_bus_rd32(CURRENT)); });
        f.may_change = 0x7F00;
        f.run(DRIVER);
        ASSERT_EQ(f.calls.size(), 3u);
        const uint32_t third = (select & 2) ? LAYER_A : LAYER_B;
        // Both layers stream their first strip from row 0. The third call takes the second strip
        // of the chosen layer and starts at the row in that layer's word at offset 18.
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
// Lets a failed comparison print cells as column,row=value instead of raw bytes.
std::ostream &operator<<(std::ostream &os, const cell &k) {
    return os << k.column << "," << k.row << "=" << gt_hex(k.value);
}

TEST(BgJob, StreamOneStrip) {
    constexpr uint32_t P = GT_SCRATCH, SRC = GT_SCRATCH + 0x200, LAYER = GT_SCRATCH + 0x100;
    struct strip_case {
        const char *name;
        // The right end is the next column to write, and the left end trails it by 64, the map's
        // width: 40 and -24 become 42 and -22 after two columns.
        int16_t right, left, width, rows;
        int32_t column;  // the position's column
        // The right end wanted is this column plus 20, or plus 28 when wide: 22 gives 42 or 50.
        // Nothing is written rightward once the right end is there, as with 60 at column 40.
        uint16_t flags;
        bool wide;
        uint32_t first_row;
        // The source repeats by the strip's width: with width 8, column 40 reads index 0 and
        // column 63 reads index 7. With width 16, column 40 reads 8 and column 48 is back at 0.
        std::vector<cell> want;  // column, row, source index in its row (value = row << 8 | index)
        int16_t right_after, left_after;
        bool stopped;
    } cases[] = {
        {"width 0: nothing", 40, -24, 0, 2, 30, 0, false, 0, {}, 40, -24, false},
        {"width -1: nothing", 40, -24, -1, 2, 30, 0, false, 0, {}, 40, -24, false},
        {"rightward by 2 over 2 rows",
         40,
         -24,
         8,
         2,
         22,
         0,
         false,
         4,
         {{40, 4, 0x000}, {41, 4, 0x001}, {40, 5, 0x100}, {41, 5, 0x101}},
         42,
         -22,
         false},
        {"rightward, wide: 8 more",
         40,
         -24,
         16,
         1,
         22,
         0,
         true,
         0,
         {{40, 0, 8},
          {41, 0, 9},
          {42, 0, 10},
          {43, 0, 11},
          {44, 0, 12},
          {45, 0, 13},
          {46, 0, 14},
          {47, 0, 15},
          {48, 0, 0},
          {49, 0, 1}},
         50,
         -14,
         false},
        {"rows 0: the first row is done", 40, -24, 8, 0, 21, 0, false, 0, {{40, 0, 0}}, 41, -23, false},
        {"at 64 with flag 0x40: stops", 64, 0, 8, 1, 45, 0x40, false, 0, {{64, 0, 0}}, 65, 1, true},
        {"at 63 with flag 0x40 goes on", 63, -1, 8, 1, 44, 0x40, false, 0, {{63, 0, 7}}, 64, 0, false},
        {"at 64 without the flag goes on", 64, 0, 8, 1, 45, 0, false, 0, {{64, 0, 0}}, 65, 1, false},
        {"leftward from the old left end",
         70,
         6,
         8,
         1,
         20,
         0,
         false,
         0,
         {{6, 0, 6}, {7, 0, 7}, {8, 0, 0}, {9, 0, 1}, {10, 0, 2}, {11, 0, 3}},
         64,
         0,
         false},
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
        // Seven pixels into the cell with a full fraction. Both must be dropped: column 22 becomes
        // pixel 359, and 359 / 16 is 22 again.
        f.put32(P + 12, (uint32_t)(k.column * 16 + 7) << 16 | 0xFFFF);
        f.put32(P + 16, SRC);
        // Every source word holds its own row and index, so the logged value tells where it was
        // read. The second row starts one width later.
        for (uint32_t r = 0; r < 2; ++r)
            for (int32_t i = 0; i < (k.width > 0 ? k.width : 0); ++i)
                f.put32(SRC + 4 * (r * k.width + i), r << 8 | i);
        std::vector<cell> got;
        f.stub(CELL, [&got](sh2_ctx &c) { got.push_back({c.r[4], c.r[5], c.r[6]}); });
        sh2_wide_x = k.wide ? 64 : 0;
        f.c.r[4] = P;
        f.c.r[5] = k.first_row;
        f.may_change = 0x7F00;
        f.run(STRIP);
        // This setting lives outside the fixture, so it is put back here, or later cases would run
        // wide.
        sh2_wide_x = 0;
        std::vector<cell> want;
        for (const cell &w : k.want) want.push_back({w.column, w.row, w.value});
        EXPECT_EQ(got, want);
        EXPECT_EQ((int16_t)f.get16(P + 4), k.right_after);
        EXPECT_EQ((int16_t)f.get16(P + 6), k.left_after);
        // A stop clears width and rows together, and a width of 0 then makes later runs do
        // nothing. The cases that start with width 0 or less have 2 rows, so that this word is not
        // 0 for them from the start.
        EXPECT_EQ(f.get32(P + 8) == 0, k.stopped);
    }
}

// The job with stand-in perspective routines: scale(v, d) = v + 0x100 x d, proj(v, d) = v + d,
// depth(v, k) = (v + k) << 16, div16 and the division real.
struct job_world {
    int16_t p[7];  // F, P2, P4, P6, P8, PA, PC
    // Bit 0 chooses the layer for the register pass, bit 1 the layer for the line table and the
    // floor. The two can differ: 2 takes layer B for the first and A for the second.
    uint8_t select;
    int16_t d_a, d_b, y_a, y_b;
};

int32_t scale(int32_t v, int32_t d) {
    return v + 0x100 * d;
}
// Quotient of two 16.16 numbers, rounded toward zero: 0x10000 by 0x20000 gives 0x8000. The shift
// is done in 64 bits because a value of 1.0 would already overflow 32. The divisor must not be 0.
int32_t div16(int32_t a, int32_t b) {
    return (int32_t)(((int64_t)a << 16) / b);
}

void job_fixture(guest_fixture &f, const job_world &w) {
    for (int i = 0; i < 7; ++i) f.put16(0x060946F0 + 2 * i, (uint16_t)w.p[i]);
    f.put8(LAYER_A + 5, w.select);
    f.put16(LAYER_A + 8, (uint16_t)w.d_a);
    f.put16(LAYER_B + 8, (uint16_t)w.d_b);
    f.put16(LAYER_A + 28, (uint16_t)w.y_a);
    f.put16(LAYER_B + 28, (uint16_t)w.y_b);
    // 224 lines of 12 bytes. The junk shows up in any line the job fails to write.
    f.fill(0x06094700, 0x06094700 + 2688, 0x77);
    f.stub(0x06091C72, [](sh2_ctx &c) { c.r[0] = (uint32_t)scale((int32_t)c.r[4], (int32_t)c.r[5]); });
    f.stub(0x06091BE8, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });
    f.stub(0x06091C20, [](sh2_ctx &c) { c.r[0] = (c.r[4] + c.r[5]) << 16; });
    f.stub(0x06091D1C, [](sh2_ctx &c) { c.r[0] = (uint32_t)div16((int32_t)c.r[4], (int32_t)c.r[5]); });
    f.stub(0x06091D06, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[4] / (int32_t)c.r[5]); });
    f.stub(0x06009586);
    f.stub(DRIVER);
}

TEST(BgJob, JobRegistersLineTableAndFloor) {
    struct job_case {
        const char *name;
        job_world w;
        uint32_t shadow;  // the shadow words written
        uint32_t upper;   // lines written by the upper part (the floor's start when earlier)
    } cases[] = {
        {"bits 0 and 1 set: layer A for both", {{0, 4, 0, 0, 60, 0, 3}, 3, 2, 7, 9, 11}, 0x06028878, 0},
        {"bits clear: layer B for both", {{0, 4, 0, 0, 60, 0, 3}, 0, 2, 7, 9, 11}, 0x06028888, 0},
        {"bit 1 only", {{0, 4, 0, 2, 60, 5, 3}, 2, -3, 5, 9, 11}, 0x06028888, 0},
        {"floor from line h + 112 over the upper lines",
         {{0, 4, 0, 0, 60, 0, 3}, 2, 2, 7, -50, 11},
         0x06028888,
         0},
        {"h + 112 negative: compared unsigned, the floor after the upper lines",
         {{0, 4, 0, 0, 60, 0, 3}, 2, 2, 7, -200, 11},
         0x06028888,
         0},
    };
    for (const job_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&game_module);
        job_fixture(f, k.w);
        f.run(0x06091774);
        const int32_t P2 = k.w.p[1], P4 = k.w.p[2], P6 = k.w.p[3], P8 = k.w.p[4], PA = k.w.p[5],
                      PC = k.w.p[6];
        // Register pass.
        const int32_t d1 = (k.w.select & 1) ? k.w.d_a : k.w.d_b;
        // With P6 at 0 both scales are equal, so the zoom is exactly 0x10000. Only the case with
        // P6 at 2 tests the divisions with unequal values; their order matters there because each
        // one rounds.
        const int32_t Z1 = div16(0x10000, div16(scale(0x10000, d1 - P6), scale(0x10000, d1)));
        const int32_t X1 = ((P2 + d1) << 16) + 0x00A00000;
        // 0x00A00000 is 160 in 16.16 form, the half width of the screen that is taken off again
        // after zooming. In the first case this leaves (4 + 2) << 16 as the start.
        EXPECT_EQ(gt_hex(f.get32(k.shadow + 12)), gt_hex(Z1));
        EXPECT_EQ(gt_hex(f.get32(k.shadow + 8)), gt_hex(Z1));
        EXPECT_EQ(gt_hex(f.get32(k.shadow + 4)), gt_hex(((P8 - (P4 + d1)) << 16) - 112 * Z1));
        EXPECT_EQ(gt_hex(f.get32(k.shadow + 0)), gt_hex(X1 - 160 * Z1));
        // Upper lines.
        const uint32_t V = (k.w.select & 2) ? LAYER_A : LAYER_B;
        const int32_t d = (k.w.select & 2) ? k.w.d_a : k.w.d_b;
        const int32_t Q = div16(scale(0x10000, d - P6), scale(0x10000, d)), Z = div16(0x10000, Q);
        const int32_t X = ((P2 + d) << 16) + 0x00A00000;
        EXPECT_EQ(gt_hex(f.get32(V + 20)), gt_hex(X));
        // The line step is kept as a remainder: each line takes 0x10000 from it, and each source
        // line adds Q. If Q is slightly below 0x10000, now and then two source lines are passed
        // for one screen line.
        int32_t y = ((P8 - (P4 + d)) << 16) - 112 * Z, a = 0x10000;
        int line = 0;
        std::vector<std::array<int32_t, 3>> upper;
        for (; line < 224;) {
            upper.push_back({X - 160 * Z, y, Z});
            ++line;
            a -= 0x10000;
            if (a <= 0) {
                do {
                    a += Q;
                    y += 0x10000;
                } while (a <= 0);
                // The upper part ends once the source passes P8. In the first case y starts at 58
                // - 112 = -54 and gains 1 a line, so it reaches 61 after 115 lines.
                if (y > (P8 << 16)) break;
            }
        }
        // Floor.
        const int32_t Y = (k.w.select & 2) ? k.w.y_a : k.w.y_b;
        const int32_t R = ((Y + PA) << 16) / (512 - P8), XF = ((P2 + Y) << 16) + 0x00A00000,
                      S = scale(0x10000, Y);
        const int32_t h = P4 + Y - P6;
        EXPECT_EQ(gt_hex(f.get32(V + 40)), gt_hex(XF));
        const int start = (uint32_t)(h + 112) * 12u < (uint32_t)line * 12u ? h + 112 : line;
        for (int l = start; l < 224; ++l) {
            SCOPED_TRACE("floor line " + std::to_string(l));
            const int32_t z = (P4 + l - 112) << 16;
            const int32_t Zl = div16(0x10000, div16(scale(0x10000, z >> 16), S));
            // The divisor must not be 0, so a case needs Y + PA large enough to survive the
            // division by 512 - P8. Height 9 gives 589824 / 452 = 1304.
            const int32_t q = (((Y - P6) << 16) - z) / R;
            EXPECT_EQ(gt_hex(f.get32(0x06094700 + 12 * l)), gt_hex(XF - 160 * Zl));
            EXPECT_EQ(gt_hex(f.get32(0x06094700 + 12 * l + 4)), gt_hex((P8 << 16) + ((q + PC) << 16)));
            EXPECT_EQ(gt_hex(f.get32(0x06094700 + 12 * l + 8)), gt_hex(Zl));
        }
        // Only the lines before the floor's start still hold upper values; the floor has
        // overwritten the rest.
        for (int l = 0; l < start && l < line; ++l) {
            SCOPED_TRACE("upper line " + std::to_string(l));
            for (int w = 0; w < 3; ++w)
                EXPECT_EQ(gt_hex(f.get32(0x06094700 + 12 * l + 4 * w)), gt_hex(upper[l][w]));
        }
        // Makes sure that the floor loop above compared at least one line.
        EXPECT_LT(start, 224);
        // The DMA of the whole table, then the streaming.
        ASSERT_GE(f.calls.size(), 2u);
        // The table goes out next to last, after all its lines are written, and the streaming
        // driver runs last.
        const call_rec &dma = f.calls[f.calls.size() - 2];
        EXPECT_EQ(gt_hex(dma.addr), "06009586");
        EXPECT_EQ(gt_hex(dma.r[4]), "25E7B000");
        EXPECT_EQ(gt_hex(dma.r[5]), "06094700");
        EXPECT_EQ(dma.r[6], 2688u);
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(DRIVER));
    }
}

}  // namespace
