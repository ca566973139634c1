// TVS.BIN's background job: the queueing, the cell writer, the streaming of a frame and of one band, and
// the job (screen registers, backdrop and floor lines) with stand-in perspective routines.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "machine/hle.h"
#include "runtime/sh2_link.h"

namespace {

// Checks a chain of guest routines level by level: the job is queued, builds a table of 224 lines,
// has it transferred, then calls the frame driver, which streams three bands, each writing cells
// into a map. Each test runs one routine on a fresh fixture and replaces the routines below it
// with stubs that record their arguments. The levels share two screen records, a current-screen
// pointer and a select byte. The job stores a 16.16 position at +12 of a band, the same word from
// which the band routine derives the columns to stream.
constexpr uint32_t QUEUE = 0x060D1F4C, JOB = 0x060D1F6C, DRIVER = 0x060D21FC, BAND = 0x060D224C,
                   CELL = 0x060D2330;
// The two screen records are 48 bytes apart, with the current-screen pointer right after the
// second. The select byte lies inside screen 0's record, at +5, so code that clears or copies that
// record also touches the selection for both screens.
constexpr uint32_t SCREEN_0 = 0x060DFD34, SCREEN_1 = 0x060DFD64, CURRENT = 0x060DFD94, SELECT = 0x060DFD39;
constexpr uint32_t PROJ = 0x060DF124, TABLE = 0x060DF134;
constexpr uint32_t SCALE = 0x060D246A, PROJECT = 0x060D23E0, INVERSE = 0x060D2418, DIV16 = 0x060D2514,
                   DIV = 0x060D24FE;

TEST(TvsBgJob, QueueingLeavesJobMinusOneAndTrigger) {
    guest_fixture f(&tvs_module);
    const uint32_t slot = 0x0601DFE8;
    f.fill(slot - 4, slot + 20, 0x5A);
    f.put32(k0::SLAVE_WP, slot);
    f.c.r[3] = 0x33333333;
    f.run(QUEUE);
    EXPECT_EQ(gt_hex(f.get32(slot)), "060D1F6C");
    // The write pointer advances by 16 although one word is stored, so the other three words of
    // the entry must keep their old contents.
    for (uint32_t o : {4u, 8u, 12u}) EXPECT_EQ(gt_hex(f.get32(slot + o)), "5A5A5A5A") << "+" << o;
    EXPECT_EQ(gt_hex(f.get32(k0::SLAVE_WP)), gt_hex(slot + 16));
    EXPECT_EQ(gt_hex(f.c.r[0]), "060D1F6C");
    EXPECT_EQ(gt_hex(f.c.r[1]), "FFFFFFFF");
    EXPECT_EQ(gt_hex(f.c.r[2]), "21000000");
    EXPECT_EQ(gt_hex(f.c.r[3]), "33333333");
    f.expect_ram_only({{slot, slot + 4}, {k0::SLAVE_WP, k0::SLAVE_WP + 4}});
}

TEST(TvsBgJob, CellWriterAddressesAndRegisters) {
    constexpr uint32_t REC = GT_SCRATCH, MAP = GT_SCRATCH + 0x1000;
    struct cell_case {
        const char *name;
        // The offset is in bytes from the map's start. For column -1, row 33: the column wraps to
        // 63, giving the second page (4096) plus 31 x 4 = 124, and the row wraps to 1, giving 128,
        // in total 4348.
        uint32_t column, row, offset;
    } cases[] = {
        {"origin", 0, 0, 0},
        {"column 31", 31, 0, 124},
        {"column 32: second page", 32, 0, 4096},
        {"column 63, row 31", 63, 31, 4096 + 31 * 128 + 124},
        {"column 64 wraps to 0", 64, 2, 256},
        {"column -1: 63, row 32 wraps", 0xFFFFFFFFu, 33, 4096 + 128 + 124},
    };
    for (const cell_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        // The writer finds the map through two loads: the current-screen pointer gives the record,
        // and the record's first word gives the map.
        f.put32(CURRENT, REC);
        f.put32(REC, MAP);
        f.fill(MAP, MAP + 8192, 0x11);
        f.c.r[2] = 0x22222222;
        f.c.r[4] = k.column;
        f.c.r[5] = k.row;
        f.c.r[6] = 0xCAFEBABE;
        f.run(CELL);
        EXPECT_EQ(gt_hex(f.get32(MAP + k.offset)), "CAFEBABE");
        f.expect_ram_only({{MAP + k.offset, MAP + k.offset + 4}});
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(k.offset));
        EXPECT_EQ(f.c.r[1], 31u);
        // R4 ends as the offset inside a page, without the 4096 of the second page, while R0 holds
        // the full offset.
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(k.offset & ~4096u));
        EXPECT_EQ(gt_hex(f.c.r[5]), gt_hex((k.row & 31) << 7));
        EXPECT_EQ(gt_hex(f.c.r[7]), gt_hex(MAP));
        EXPECT_EQ(gt_hex(f.c.r[2]), "22222222");
    }
}

// Bit 1 of the select byte chooses the screen that owns the floor band. The value 3 is run beside
// 2 to show that bit 0 has no effect here.
TEST(TvsBgJob, StreamingOfAFrame) {
    for (uint8_t select : {0, 2, 3}) {
        SCOPED_TRACE(select);
        guest_fixture f(&tvs_module);
        f.put8(SELECT, select);
        // Offset 18 is the row count of the band at +8 (8 + 10). The floor band starts at that
        // row, directly under the upper band of the same screen, so the two counts differ to show
        // which one was read.
        f.put16(SCREEN_0 + 18, 3);
        f.put16(SCREEN_1 + 18, 5);
        std::vector<uint32_t> screens;
        // The current-screen pointer is rewritten between the calls, so it has to be sampled
        // inside the stub; after the run only its last value would be left.
        f.stub(BAND, [&screens](sh2_ctx &) { screens.push_back(sh2_bus_rd32(CURRENT)); });
        f.may_change = 0x7F00;
        f.run(DRIVER);
        ASSERT_EQ(f.calls.size(), 3u);
        const uint32_t floor = (select & 2) ? SCREEN_0 : SCREEN_1;
        const uint32_t want_band[] = {SCREEN_0 + 8, SCREEN_1 + 8, floor + 28};
        const uint32_t want_row[] = {0, 0, (select & 2) ? 3u : 5u};
        const uint32_t want_screen[] = {SCREEN_0, SCREEN_1, floor};
        // The return addresses tell the three call sites apart, which fixes the order even where
        // two calls are for the same screen.
        const uint32_t want_return[] = {0x060D220E, 0x060D221E, 0x060D223C};
        for (size_t n = 0; n < 3; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(gt_hex(f.calls[n].r[4]), gt_hex(want_band[n]));
            EXPECT_EQ(f.calls[n].r[5], want_row[n]);
            EXPECT_EQ(gt_hex(screens[n]), gt_hex(want_screen[n]));
            EXPECT_EQ(gt_hex(f.calls[n].pr), gt_hex(want_return[n]));
        }
    }
}

struct cell {
    uint32_t column, row, value;
    bool operator==(const cell &o) const { return column == o.column && row == o.row && value == o.value; }
};
// Lets a failed comparison of cell lists print readable cells, as GoogleTest uses a stream
// operator found in the type's namespace.
std::ostream &operator<<(std::ostream &os, const cell &k) {
    return os << k.column << "," << k.row << "=" << gt_hex(k.value);
}

// The right edge moves to the position's column + 20 and the left edge to column - 20, or 28
// either way when wide. Column 22 with a right edge of 40 writes columns 40 and 41 and ends at 42;
// column 23 with a left edge of 6 writes 3, 4 and 5. Both edges shift together and stay 64 apart
// in all cases. The source index is the column's remainder by the band's width, and a width of 0
// or less writes nothing.
TEST(TvsBgJob, StreamOneBand) {
    constexpr uint32_t B = GT_SCRATCH, SRC = GT_SCRATCH + 0x200, REC = GT_SCRATCH + 0x100;
    struct band_case {
        const char *name;
        int16_t right, left, width, rows;
        int32_t column;  // the column under the band's position
        uint16_t flags;
        bool wide;
        uint32_t first_row;
        std::vector<cell> want;  // column, row, source value (row << 8 | index)
        int16_t right_after, left_after;
        bool stopped;
    } cases[] = {
        {"width 0: nothing", 40, -24, 0, 2, 30, 0, false, 0, {}, 40, -24, false},
        {"width -1: nothing", 40, -24, -1, 2, 30, 0, false, 0, {}, 40, -24, false},
        {"right by 2 over 2 rows",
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
        {"right, wide: 8 more", 40, -24, 16, 1, 14, 0, true, 0, {{40, 0, 8}, {41, 0, 9}}, 42, -22, false},
        {"rows 0: the first row is done", 40, -24, 8, 0, 21, 0, false, 0, {{40, 0, 0}}, 41, -23, false},
        {"from 64 with flag 0x40: stops", 64, 0, 8, 1, 45, 0x40, false, 0, {{64, 0, 0}}, 65, 1, true},
        {"from 63 with flag 0x40 goes on", 63, -1, 8, 1, 44, 0x40, false, 0, {{63, 0, 7}}, 64, 0, false},
        {"from 64 without the flag goes on", 64, 0, 8, 1, 45, 0, false, 0, {{64, 0, 0}}, 65, 1, false},
        {"left by 3: the entering columns",
         70,
         6,
         8,
         1,
         23,
         0,
         false,
         0,
         {{3, 0, 3}, {4, 0, 4}, {5, 0, 5}},
         67,
         3,
         false},
        {"left, wide: 8 earlier",
         70,
         6,
         8,
         1,
         31,
         0,
         true,
         0,
         {{3, 0, 3}, {4, 0, 4}, {5, 0, 5}},
         67,
         3,
         false},
        {"left to a negative column: remainder signed",
         64,
         0,
         8,
         1,
         19,
         0,
         false,
         0,
         {{-1u, 0, 0xFFFFFFFFu}},
         63,
         -1,
         false},
        {"still: nothing", 60, -4, 8, 1, 40, 0, false, 0, {}, 60, -4, false},
        {"negative left edge: no left fill", 30, -34, 8, 1, 0, 0, false, 0, {}, 30, -34, false},
    };
    for (const band_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        hle_machine_reset();  // the remainders come from the machine's divider
        f.put32(CURRENT, REC);
        f.put16(REC + 4, k.flags);
        f.put16(B + 4, (uint16_t)k.right);
        f.put16(B + 6, (uint16_t)k.left);
        f.put16(B + 8, (uint16_t)k.width);
        f.put16(B + 10, (uint16_t)k.rows);
        // The position is 16.16 with 16 units to a column. The 7 and the full fraction put it
        // inside the column, so the result must be cut down: 22 x 16 + 7 = 359 still gives column
        // 22.
        f.put32(B + 12, (uint32_t)(k.column * 16 + 7) << 16 | 0xFFFF);
        f.put32(B + 16, SRC);
        // The signed remainder of column -1 by 8 is -1, so that case reads the word just before
        // the source; the fill gives this word a known value.
        f.fill(SRC - 4, SRC, 0xFF);  // source index -1
        // Source rows are packed, one width after another, so the second row starts at index
        // width. A negative width is taken as 0 here and stores nothing.
        for (uint32_t r = 0; r < 2; ++r)
            for (int32_t i = 0; i < (k.width > 0 ? k.width : 0); ++i)
                f.put32(SRC + 4 * (r * k.width + i), r << 8 | i);
        std::vector<cell> got;
        std::vector<uint32_t> kept;
        f.stub(CELL, [&](sh2_ctx &c) {
            got.push_back({c.r[4], c.r[5], c.r[6]});
            kept.push_back(sh2_bus_rd32(c.r[15]));  // the row kept below the pushed PR
        });
        // This is a global outside the fixture, so it is put back to 0 after the run to keep the
        // wide setting out of later tests.
        sh2_wide_x = k.wide ? 64 : 0;
        f.c.r[4] = B;
        f.c.r[5] = k.first_row;
        f.may_change = 0x7F00;
        f.run(BAND);
        sh2_wide_x = 0;
        EXPECT_EQ(got, k.want);
        // The starting row must still be at the top of the stack at each cell call, also in a
        // band's second row, where R5 has already moved on.
        for (uint32_t r : kept) EXPECT_EQ(r, k.first_row);
        EXPECT_EQ((int16_t)f.get16(B + 4), k.right_after);
        EXPECT_EQ((int16_t)f.get16(B + 6), k.left_after);
        // A stop clears width and row count together, as one 32-bit word. The case with width 0
        // has 2 rows, so its word is not zero and does not count as stopped.
        EXPECT_EQ(f.get32(B + 8) == 0, k.stopped);
    }
}

// The job with stand-in perspective routines: scale(v, d) = v + 0x100 x d, proj(v, d) = v + d,
// inverse(v, e) = (v + e) << 16, the 16.16 division and the division real.
struct job_world {
    // The seven values are stored as consecutive 16-bit words from the projection block's start,
    // so their order here is their layout in memory.
    int16_t p[7];  // F, W, V, H, G0, G1, G2
    uint8_t select;
    int16_t d_0, d_1, f_0, f_1;  // band depths of screens 0 and 1, floor depths
};

// Serves both the stub and the expected values, so the two agree to the last bit. A depth of 2
// turns 0x10000 into 0x10200.
int32_t scale(int32_t v, int32_t d) {
    return v + 0x100 * d;
}
// The dividend is widened to 64 bits because 0x10000 << 16 does not fit in 32. The quotient is cut
// toward zero: 0x10000 by 0x10200 gives 0xFE03. The divisor must not be 0.
int32_t div16(int32_t a, int32_t b) {
    return (int32_t)(((int64_t)a << 16) / b);
}

void job_fixture(guest_fixture &f, const job_world &w) {
    for (int i = 0; i < 7; ++i) f.put16(PROJ + 2 * i, (uint16_t)w.p[i]);
    f.put8(SELECT, w.select);
    f.put16(SCREEN_0 + 8, (uint16_t)w.d_0);
    f.put16(SCREEN_1 + 8, (uint16_t)w.d_1);
    f.put16(SCREEN_0 + 28, (uint16_t)w.f_0);
    f.put16(SCREEN_1 + 28, (uint16_t)w.f_1);
    // The table is 224 lines of 12 bytes, 2688 in all; the pattern makes a line that was not
    // written recognisable.
    f.fill(TABLE, TABLE + 2688, 0x77);
    f.stub(SCALE, [](sh2_ctx &c) { c.r[0] = (uint32_t)scale((int32_t)c.r[4], (int32_t)c.r[5]); });
    f.stub(PROJECT, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });
    f.stub(INVERSE, [](sh2_ctx &c) { c.r[0] = (c.r[4] + c.r[5]) << 16; });
    f.stub(DIV16, [](sh2_ctx &c) { c.r[0] = (uint32_t)div16((int32_t)c.r[4], (int32_t)c.r[5]); });
    f.stub(DIV, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[4] / (int32_t)c.r[5]); });
    f.stub(0x06009586);
    f.stub(DRIVER);
}

TEST(TvsBgJob, RegistersLineTableAndFloor) {
    struct job_case {
        const char *name;
        job_world w;
        // Bit 0 of the select byte decides the register block: 0x06028878 when set, otherwise
        // 0x06028888.
        uint32_t shadow;
        int want_lines = 0;  // backdrop lines written, when the case is about them
    } cases[] = {
        {"bits 0 and 1 set: screen 0 for both", {{0, 4, 0, 0, 60, 0, 3}, 3, 2, 7, 9, 11}, 0x06028878},
        {"bits clear: screen 1 for both", {{0, 4, 0, 0, 60, 0, 3}, 0, 2, 7, 9, 11}, 0x06028888},
        {"bit 1 only", {{0, 4, 3, 2, 60, 5, 3}, 2, -3, 5, 9, 11}, 0x06028888},
        {"bit 0 only", {{0, 4, 3, 2, 60, 5, 3}, 1, -3, 5, 9, 11}, 0x06028878},
        {"floor from line v + 112 over the backdrop", {{0, 4, 0, 0, 60, 0, 3}, 2, 2, 7, -50, 11}, 0x06028888},
        {"v + 112 negative: compared unsigned, the floor where the backdrop stopped",
         {{0, 4, 0, 0, 60, 0, 3}, 2, 2, 7, -200, 11},
         0x06028888},
        {"backdrop to the horizon after line 0", {{0, 4, 0, 0, 60, 0, 3}, 2, -200, 7, 9, 11}, 0x06028888, 1},
        {"backdrop fills 224 lines: the floor from v + 112",
         {{0, 4, 0, 0, 60, 0, 3}, 0, 2, 200, 60, 60},
         0x06028888,
         224},
        {"backdrop fills 224 lines, v + 112 past 223: no floor",
         {{0, 4, 0, 0, 60, 0, 3}, 0, 2, 200, 150, 150},
         0x06028888,
         224},
        {"a source step of 0 or less: the backdrop stops after line 0",
         {{0, 4, 0, 300, 60, 0, 3}, 0, 2, 7, 9, 11},
         0x06028888,
         1},
    };
    for (const job_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        job_fixture(f, k.w);
        const uint32_t sp = f.c.r[15];
        f.run(JOB);
        const int32_t W = k.w.p[1], V = k.w.p[2], H = k.w.p[3], G0 = k.w.p[4], G1 = k.w.p[5], G2 = k.w.p[6];
        // The zoomed screen's registers.
        const int32_t d0 = (k.w.select & 1) ? k.w.d_0 : k.w.d_1;
        // The ratio is taken first and then inverted, with a cut at both divisions. Folding them
        // into one division could change the low bits and break the exact comparison.
        const int32_t z0 = div16(0x10000, div16(scale(0x10000, d0 - H), scale(0x10000, d0)));
        const int32_t x0 = ((W + d0) << 16) + 0x00A00000;
        EXPECT_EQ(gt_hex(f.get32(k.shadow + 12)), gt_hex(z0));
        EXPECT_EQ(gt_hex(f.get32(k.shadow + 8)), gt_hex(z0));
        EXPECT_EQ(gt_hex(f.get32(k.shadow + 4)), gt_hex(((G0 - (V + d0)) << 16) - 112 * z0));
        EXPECT_EQ(gt_hex(f.get32(k.shadow + 0)), gt_hex(x0 - 160 * z0));
        // Backdrop lines.
        const uint32_t Y = (k.w.select & 2) ? SCREEN_0 : SCREEN_1;
        const int32_t d1 = (k.w.select & 2) ? k.w.d_0 : k.w.d_1;
        const int32_t r1 = div16(scale(0x10000, d1 - H), scale(0x10000, d1)), z1 = div16(0x10000, r1);
        const int32_t x1 = ((W + d1) << 16) + 0x00A00000;
        EXPECT_EQ(gt_hex(f.get32(Y + 20)), gt_hex(x1));
        int32_t y = ((G0 - (V + d1)) << 16) - 112 * z1, a = 0x10000;
        int lines = 0;
        std::vector<std::array<int32_t, 3>> back;
        // Models the backdrop walk: each output line uses up 0x10000 of the counter, and source
        // lines, worth r1 each, are taken until it is positive again. In the first case r1 is
        // 0x10000 and y climbs from -54 by one per line; it passes the limit of 60 after 115
        // lines.
        while (lines < 224) {
            back.push_back({x1 - 160 * z1, y, z1});
            ++lines;
            a -= 0x10000;
            if (a <= 0) {
                // With a step of 0 or less the loop below could not bring the counter above zero,
                // so the walk ends here with the current line already stored.
                if (r1 <= 0) break;
                do {
                    a += r1;
                    y += 0x10000;
                } while (a <= 0);
                if (y > (G0 << 16)) break;
            }
        }
        if (k.want_lines) {
            EXPECT_EQ(lines, k.want_lines);
        }
        // Floor lines.
        const int32_t D2 = (k.w.select & 2) ? k.w.f_0 : k.w.f_1;
        // The slope divides the floor distances below, so a case needs a floor depth and G1 that
        // do not add up to 0.
        const int32_t kk = ((D2 + G1) << 16) / (512 - G0), x2 = ((W + D2) << 16) + 0x00A00000,
                      s4 = scale(0x10000, D2);
        const int32_t v = V + D2 - H;
        EXPECT_EQ(gt_hex(f.get32(Y + 40)), gt_hex(x2));
        const bool from_back = (uint32_t)lines * 12u < (uint32_t)(v + 112) * 12u;
        const int start = from_back ? lines : v + 112;
        for (int l = start; l < 224; ++l) {
            SCOPED_TRACE("floor line " + std::to_string(l));
            const int32_t dl = (V + l - 112) << 16;
            const int32_t zl = div16(0x10000, div16(scale(0x10000, dl >> 16), s4));
            const int32_t q = (((D2 - H) << 16) - dl) / kk;
            EXPECT_EQ(gt_hex(f.get32(TABLE + 12 * l)), gt_hex(x2 - 160 * zl));
            EXPECT_EQ(gt_hex(f.get32(TABLE + 12 * l + 4)), gt_hex((G0 << 16) + ((q + G2) << 16)));
            EXPECT_EQ(gt_hex(f.get32(TABLE + 12 * l + 8)), gt_hex(zl));
        }
        for (int l = 0; l < start && l < lines; ++l) {
            SCOPED_TRACE("backdrop line " + std::to_string(l));
            for (int w = 0; w < 3; ++w)
                EXPECT_EQ(gt_hex(f.get32(TABLE + 12 * l + 4 * w)), gt_hex(back[l][w]));
        }
        for (int l = lines; l < start && l < 224; ++l) EXPECT_EQ(gt_hex(f.get32(TABLE + 12 * l)), "77777777");
        // The order of the calls: the zoomed screen's depth scaled before the depth less H; the floor's
        // depth scaled before W is projected at it.
        ASSERT_GE(f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(SCALE));
        EXPECT_EQ((int32_t)f.calls[0].r[5], d0);
        EXPECT_EQ((int32_t)f.calls[1].r[5], d0 - H);
        // Zero means not found, which is unambiguous because the search starts at call 12. If
        // neither call is found, the comparison after the loop fails, as 0 is not 0 + 1.
        size_t floor_scale = 0, floor_proj = 0;
        for (size_t n = 12; n < f.calls.size(); ++n) {
            if (!floor_scale && f.calls[n].addr == SCALE && (int32_t)f.calls[n].r[5] == D2) floor_scale = n;
            if (!floor_proj && f.calls[n].addr == PROJECT && (int32_t)f.calls[n].r[5] == D2 &&
                (int32_t)f.calls[n].r[4] == W)
                floor_proj = n;
        }
        EXPECT_EQ(floor_proj, floor_scale + 1);
        // The first floor line by the division routine, only when it comes from the backdrop's end.
        int divisions = 0;
        // The divisor 12 singles out the division that turns a byte offset in the table into a
        // line number, such as 1380 / 12 = 115. When the floor starts at v + 112 the line is
        // already known and no such division is made.
        for (const call_rec &r : f.calls)
            if (r.addr == DIV && r.r[5] == 12) {
                ++divisions;
                EXPECT_EQ(r.r[4], (uint32_t)lines * 12u);
            }
        EXPECT_EQ(divisions, from_back ? 1 : 0);
        // Every call made below the saves and the 36 bytes of locals; the table's transfer, then the
        // streaming.
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[15]), gt_hex(sp - 32 - 36)) << gt_hex(r.addr);
        ASSERT_GE(f.calls.size(), 2u);
        // The transfer has to come directly before the streaming and take the whole table, so
        // these are checked as the last two calls.
        const call_rec &dma = f.calls[f.calls.size() - 2];
        EXPECT_EQ(gt_hex(dma.addr), "06009586");
        EXPECT_EQ(gt_hex(dma.r[4]), "25E7B000");
        EXPECT_EQ(gt_hex(dma.r[5]), gt_hex(TABLE));
        EXPECT_EQ(dma.r[6], 2688u);
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(DRIVER));
    }
}

}  // namespace
