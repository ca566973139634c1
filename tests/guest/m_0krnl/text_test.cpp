// Text: the plain and clipped 16-bit-code routines (glyph objects as the draws see them, slots,
// clipping, the bit table), the measures, number to codes, and ASCII text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// The record, its string and the glyph table sit 0x1000 bytes apart so that they cannot run into
// each other. The longest part is the clipped routine's bit table, 128 longs from REC + 16, which
// ends at REC + 0x210.
constexpr uint32_t REC = 0x06070000u, STR = 0x06071000u, GLYPHS = 0x06072000u;
// Addresses of the two draws. Both are stubbed alike, so the address kept in glyph::draw is what
// tells a test which one ran: K2 on a first, loading draw and K3 for glyphs already in VRAM.
constexpr uint32_t K2 = 0x06010690u, K3 = 0x06010E68u;

// A copy of the object's fields taken at the moment of the draw. x and y are sign-extended from 16
// bits, so a glyph partly off the left or top edge compares as -8 and not 0xFFF8.
struct glyph {
    uint32_t draw;
    int x, y;
    uint32_t frame, vram, flags, kind, table, size;
};

// The draws as recorders of the glyph object they are handed.
std::vector<glyph> *g_seen;
// Replaces both draws and the arithmetic helpers. The draw stubs reach the vector through g_seen,
// so `seen` has to outlive the runs, and a second call redirects all the recorders to its own
// vector.
void recorders(guest_fixture &f, std::vector<glyph> &seen) {
    g_seen = &seen;
    for (uint32_t a : {K2, K3})
        f.stub(a, [a](sh2_ctx &x) {
            // R4 holds the object's address. The fields are copied here because the object lives
            // in the routine's stack frame and is gone once the routine returns.
            uint32_t o = x.r[4];
            g_seen->push_back({a, (int16_t)sh2_bus_rd16(o + 12), (int16_t)sh2_bus_rd16(o + 14),
                               sh2_bus_rd16(o + 8), sh2_bus_rd32(o + 36), sh2_bus_rd16(o + 6),
                               sh2_bus_rd16(o), sh2_bus_rd32(o + 40), sh2_bus_rd16(o + 26)});
        });
    // The run-time division, remainder and shift.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &x) { x.r[0] = (uint32_t)((int32_t)x.r[1] / (int32_t)x.r[0]); });
    // The dividend comes in R1 and the divisor in R0, the reverse of the usual argument order. The
    // casts make the operation signed.
    f.stub(k0::F_0601B7A4, [](sh2_ctx &x) { x.r[0] = (uint32_t)((int32_t)x.r[1] % (int32_t)x.r[0]); });
    // Shift counts of 32 and more are answered with 0 explicitly, since shifting a 32-bit value
    // that far is undefined in C++.
    f.stub(k0::F_0601B944, [](sh2_ctx &x) { x.r[0] = x.r[1] >= 32 ? 0 : x.r[0] << x.r[1]; });
}

// Lays out a text record and leaves its address in R4. No end code is added, so `codes` must bring
// its own 0xFFFF. The word at +16 is left to the caller, because it is the loading flag for plain
// text but the first long of the bit table for clipped text.
void record(guest_fixture &f, int x, int y, const std::vector<uint16_t> &codes) {
    f.put16(REC + 0, (uint16_t)x);
    f.put16(REC + 2, (uint16_t)y);
    f.put16(REC + 4, 7);
    f.put16(REC + 6, 0x1234);
    f.put32(REC + 8, 0x4000);
    f.put32(REC + 12, STR);
    for (size_t i = 0; i < codes.size(); ++i) f.put16(STR + 2 * (uint32_t)i, codes[i]);
    // The routines find the glyph table through this pointer, so GLYPHS has to turn up at +40 of
    // each object drawn.
    f.put32(k0::GLYPH_TABLE, GLYPHS);
    f.c.r[4] = REC;
}

TEST(PlainText, LoadingPassThenDrawingPass) {
    guest_fixture f(&m_0krnl_module);
    std::vector<glyph> seen;
    recorders(f, seen);
    // Each code advances x by 8, blanks included: 0x41 lands at 100, the blank takes 108 and 0xC2
    // lands at 116. Its frame is expected as 0x42, without bit 0x80. The negative code 0x8001
    // returns x to 100 and adds 16 to y, so 0x43 is at (100, 66).
    record(f, 100, 50, {0x0041, 0x0000, 0x00C2, 0x8001, 0x0043, 0xFFFF});
    // A nonzero flag selects the loading pass, which uses K2 with kind 2 and both low flag bits
    // set. The pass clears the flag itself, so the next run on the same record takes the K3 path.
    f.put16(REC + 16, 1);
    f.run(0x0600A076);
    // Stops the test here on a wrong count, since the loop below indexes three entries.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(f.get16(REC + 16), 0u) << "the loading pass clears the flag";
    EXPECT_EQ(f.c.r[0], 0u);
    struct {
        int x, y;
        uint32_t frame;
    } want[] = {{100, 50, 0x41}, {116, 50, 0x42}, {100, 66, 0x43}};  // 0x8001: a new line, no glyph
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].draw, K2);
        EXPECT_EQ(seen[i].x, want[i].x);
        EXPECT_EQ(seen[i].y, want[i].y);
        EXPECT_EQ(seen[i].frame, want[i].frame);
        EXPECT_EQ(seen[i].kind, 2u);
        EXPECT_EQ(seen[i].flags & 3, 3u);
        EXPECT_EQ(gt_hex(seen[i].table), gt_hex(GLYPHS));
        EXPECT_EQ(gt_hex(seen[i].vram), "00004000") << "the draw itself advances +36";
        EXPECT_EQ(gt_hex(seen[i].size), "00000110") << "8 x 16";
    }
    seen.clear();
    // The flag is now 0 and nothing else in the record was changed, so this run shows the second
    // pass. R4 is set again because the first run may have used it up.
    f.c.r[4] = REC;
    f.run(0x0600A076);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].draw, K3);
    EXPECT_EQ(seen[0].kind, 3u);
    EXPECT_EQ(seen[0].flags & 3, 2u);
    EXPECT_EQ(f.get16(REC + 16), 0u);
    // The return value tells the passes apart: 0 after the loading pass, -1 after a drawing pass.
    EXPECT_EQ(f.c.r[0], 0xFFFFFFFFu);
    // Only the object in the routine's frame and nothing of the record but the flag change.
    f.expect_ram_only({});
}

// The flag has to be cleared even when no glyph is drawn, or an empty text would stay in its
// loading pass. Starting from 5 shows that the flag is set to zero and not counted down.
TEST(PlainText, EmptyStringStillClearsTheFlag) {
    guest_fixture f(&m_0krnl_module);
    std::vector<glyph> seen;
    recorders(f, seen);
    record(f, 0, 0, {0xFFFF});
    f.put16(REC + 16, 5);
    f.run(0x0600A076);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(f.get16(REC + 16), 0u);
}

// A slot is a glyph's fixed 64-byte place in VRAM, counted over the nonblank codes whether they
// are drawn or not. Scrolling therefore does not move a glyph's data, and the bit table remembers
// which slots are already loaded.
TEST(ClippedText, SlotsClippingAndTheBitTable) {
    guest_fixture f(&m_0krnl_module);
    std::vector<glyph> seen;
    recorders(f, seen);
    // Two lines above the top take slots 0..2 undrawn; the line at y = -8 has glyphs at x = -16 (not
    // drawn, slot 3), -8 (slot 4), a blank (no slot) and 8 (slot 5); the next line's glyph at x = -16
    // is not drawn.
    record(f, -16, -40,
           {0x0001, 0xFFFE, 0x0002, 0x0003, 0xFFFE,  // y -40, -24: slots 0, 1, 2 skipped
            0x0004, 0x0005, 0x0000, 0x8006, 0xFFFE,  // y -8: x -16 (not drawn), -8, (blank), 8
            0x0007, 0xFFFF});                        // y 8: x -16 not drawn
    // Clearing comes first, since a stale bit would make the draw treat an unloaded slot as
    // loaded. R4 is not set again before the draw, so this pair also relies on the clear leaving
    // the record address there.
    f.run(0x0600A24C);
    f.run(0x0600A274);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].draw, K2);
    EXPECT_EQ(seen[0].x, -8);
    EXPECT_EQ(seen[0].y, -8);
    EXPECT_EQ(seen[0].frame, 5u);
    EXPECT_EQ(gt_hex(seen[0].vram), gt_hex(0x4000u + 64 * 4)) << "slot 4";
    EXPECT_EQ(seen[0].kind, 2u);
    EXPECT_EQ(seen[0].flags & 1, 1u);
    EXPECT_EQ(gt_hex(seen[0].size), "00000110");
    EXPECT_EQ(seen[1].x, 8);
    EXPECT_EQ(seen[1].frame, 6u) << "a negative code other than 0xFFFE is a glyph";
    EXPECT_EQ(gt_hex(seen[1].vram), gt_hex(0x4000u + 64 * 5));
    // Slot n maps to bit 31 - n of the first long, so slots 4 and 5 give 0x08000000 + 0x04000000 =
    // 0x0C000000. Slots 0 to 3 were clipped and keep a 0 bit, as their data was not loaded.
    EXPECT_EQ(gt_hex(f.get32(REC + 16)), gt_hex((1u << (31 - 4)) | (1u << (31 - 5))));
    // Again: both drawn from VRAM with the kind-3 draw, the object still of kind 2.
    seen.clear();
    f.c.r[4] = REC;
    f.run(0x0600A274);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].draw, K3);
    EXPECT_EQ(seen[1].draw, K3);
    // Unlike plain text, which changes the object to kind 3 for K3, the clipped routine hands K3
    // an object of kind 2.
    EXPECT_EQ(seen[0].kind, 2u);
    // The table cleared: R0 = 128, R6 = 0, R7 = 128.
    f.c.r[4] = REC;
    f.run(0x0600A24C);
    for (uint32_t k = 0; k < 128; ++k) ASSERT_EQ(f.get32(REC + 16 + 4 * k), 0u) << k;
    EXPECT_EQ(f.c.r[0], 128u);
    EXPECT_EQ(f.c.r[6], 0u);
    EXPECT_EQ(f.c.r[7], 128u);
}

// The tests are on a glyph's top left corner. In the second case the first glyph is at 319 and the
// next would be at 327, so one is drawn. In the third, lines start at 208, 224 and 240, and the
// last one ends the text.
TEST(ClippedText, EdgesOfTheScreen) {
    struct {
        const char *name;
        int x, y;
        std::vector<uint16_t> codes;
        std::vector<std::pair<int, int>> drawn;  // (x, y)
    } cases[] = {
        {"x = -15 and 319 are drawn, 320 is not", -15, 0, {1, 0xFFFF}, {{-15, 0}}},
        {"x = 319 drawn", 319, 0, {1, 1, 0xFFFF}, {{319, 0}}},
        {"a new line to y = 224 is drawn, to 240 ends",
         0,
         208,
         {1, 0xFFFE, 2, 0xFFFE, 3, 0xFFFF},
         {{0, 208}, {0, 224}}},
        {"starting at y = 230 draws its first line", 0, 230, {1, 0xFFFE, 2, 0xFFFF}, {{0, 230}}},
        {"only an end code", 0, 0, {0xFFFF}, {}},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        std::vector<glyph> seen;
        recorders(f, seen);
        record(f, t.x, t.y, t.codes);
        // The bit table is not cleared first because only positions are compared; a glyph counts
        // whichever of the two draws receives it.
        f.run(0x0600A274);
        std::vector<std::pair<int, int>> got;
        for (const glyph &g : seen) got.push_back({g.x, g.y});
        EXPECT_EQ(got, t.drawn);
    }
}

TEST(ClippedText, ChainEntriesPushTheRest) {
    // Entered at 0600A27E: R14 .. R11 are on the stack already, R14 holds the record.
    guest_fixture f(&m_0krnl_module);
    std::vector<glyph> seen;
    recorders(f, seen);
    record(f, 0, 0, {1, 0xFFFF});
    // Pushes R14 first and R11 last, as a caller entering past the first saves would have done.
    // The canary values let the end of the test see that each register gets its own word back.
    for (int r : {14, 13, 12, 11}) f.push_arg(GT_CANARY + r);
    // Keeps the fixture's entry state in step with the four words just pushed.
    f.entry.r[15] = f.c.r[15];
    f.c.r[14] = REC;
    // With R4 at 0 a glyph can be drawn only if this entry takes the record from R14.
    f.c.r[4] = 0;
    uint32_t top = f.c.r[15];
    uint32_t next = f.run_raw(0x0600A27E);
    EXPECT_EQ(next, SH2_SENTINEL_PR);
    EXPECT_EQ(seen.size(), 1u);
    // The routine pops the four words that its caller pushed, so R15 ends 16 bytes above its value
    // at entry.
    EXPECT_EQ(f.c.r[15], top + 16);
    for (int r = 11; r <= 14; ++r) EXPECT_EQ(f.c.r[r], GT_CANARY + r) << "R" << r;
}

// Width is 8 times the longest line and height is 16 times the number of lines. For lines of 3 and
// 5 codes the width is 5 * 8 = 40; two new lines make three lines, hence 3 * 16 = 48, even though
// the middle one is empty.
TEST(TextMeasures, Strings) {
    struct {
        const char *name;
        uint32_t addr;
        std::vector<uint16_t> codes;
        uint32_t r0, end;  // result, codes consumed
    } cases[] = {
        {"first line of an end code", 0x0600A19A, {0xFFFF}, 0, 1},
        {"first line, blanks counted", 0x0600A19A, {0x41, 0, 0xFFFE, 0x42, 0xFFFF}, 2, 3},
        {"width of lines of 3 and 5", 0x0600A1AA, {1, 2, 3, 0xFFFE, 1, 2, 3, 4, 5, 0xFFFF}, 40, 10},
        {"width of an end code", 0x0600A1AA, {0xFFFF}, 0, 1},
        {"width: another negative code ends a line only", 0x0600A1AA, {1, 0x8000, 1, 2, 0xFFFF}, 16, 5},
        {"height of three lines", 0x0600A1D4, {1, 0xFFFE, 0xFFFE, 2, 0xFFFF}, 48, 5},
        {"height of one line", 0x0600A1D4, {1, 2, 0xFFFF}, 16, 3},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        for (size_t i = 0; i < t.codes.size(); ++i) f.put16(STR + 2 * (uint32_t)i, t.codes[i]);
        f.c.r[4] = STR;
        f.run(t.addr);
        EXPECT_EQ(f.c.r[0], t.r0);
        // R4 is left just past the last code read, the terminator included. The first-line count
        // stops after 0xFFFE, so 3 codes consumed leave STR + 6, the start of the next line.
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(STR + 2 * t.end));
        f.expect_ram_only({});
    }
    guest_fixture f(&m_0krnl_module);
    f.put_bytes(STR, {'a', 'b', 'c', 0});
    f.c.r[4] = STR;
    f.run(0x0600A49C);
    EXPECT_EQ(f.c.r[0], 3u);
    EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(STR + 4));
}

// The sign of the width picks the side and its size the field: 123 in -5 gives the three digits
// and then two blank codes. R0 counts the digits written, so 345 in a field of 2 answers 2.
TEST(NumberToCodes, Fields) {
    struct {
        const char *name;
        uint32_t number;
        int16_t width;
        std::vector<uint16_t> codes;
        uint32_t r0;
    } cases[] = {
        {"123 right-aligned in 5", 123, 5, {0, 0, 49, 50, 51}, 3},
        {"123 left-aligned in 5", 123, -5, {49, 50, 51, 0, 0}, 3},
        {"width 0 writes nothing", 7, 0, {}, 0},
        {"0 in 1", 0, 1, {48}, 1},
        {"345 in 2 keeps the low digits", 345, 2, {52, 53}, 2},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);  // the kernel's own digit routine, native
        // The 0xEE filling makes a position that the routine skips differ from a blank code, which
        // is 0.
        f.fill(STR, STR + 16, 0xEE);
        f.c.r[4] = t.number;
        f.c.r[5] = STR;
        f.c.r[6] = (uint32_t)(int32_t)t.width;
        f.run(0x0600A1EE);
        std::vector<uint16_t> got;
        for (size_t i = 0; i < t.codes.size(); ++i) got.push_back((uint16_t)f.get16(STR + 2 * (uint32_t)i));
        EXPECT_EQ(got, t.codes);
        EXPECT_EQ(f.c.r[0], t.r0);
        f.expect_ram_only({{STR, STR + 2 * (uint32_t)t.codes.size()}});
    }
}

// A glyph's address is the font's low part plus 32 * (code - 0x20): for 0x41 that is 0x8000 + 32 *
// 33 = 0x8420. The space draws nothing but still advances x by 8, so 0x42 lands at 26. Code 0x0A
// is no line break here; it stays on the line at x = 34.
TEST(AsciiText, GlyphsFromTheFont) {
    guest_fixture f(&m_0krnl_module);
    std::vector<glyph> seen;
    recorders(f, seen);
    f.put32(k0::ASCII_FONT, 0x25C08000u);
    f.put16(REC + 0, 10);
    f.put16(REC + 2, 20);
    f.put16(REC + 4, 3);
    f.put16(REC + 6, 0x5555);
    f.put32(REC + 8, STR);
    f.put_bytes(STR, {0x41, 0x20, 0x42, 0x0A, 0x00});
    f.c.r[4] = REC;
    f.run(0x0600A422);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].x, 10);
    EXPECT_EQ(gt_hex(seen[0].vram), "00008420");
    EXPECT_EQ(seen[1].x, 26);
    EXPECT_EQ(gt_hex(seen[1].vram), "00008440");
    EXPECT_EQ(seen[2].x, 34);
    EXPECT_EQ(gt_hex(seen[2].vram), gt_hex(0x8000u + 32 * ((0x0A + 0xFFE0) & 0xFFFF)))
        << "no bound on the glyph";
    EXPECT_EQ(seen[0].kind, 3u);
    EXPECT_EQ(seen[0].draw, K3);
    EXPECT_EQ(gt_hex(seen[0].size), "00000108") << "8 x 8";
    // Empty string: nothing.
    seen.clear();
    f.put8(STR, 0);
    f.c.r[4] = REC;
    f.run(0x0600A422);
    EXPECT_TRUE(seen.empty());
}

TEST(AsciiText, FontLoadAndZeroWords) {
    guest_fixture f(&m_0krnl_module);
    f.stub_ret(k0::F_06009124, 4096);
    f.c.r[4] = 0x25C08000u;
    // A return address other than the sentinel, so that the loader's recorded PR shows whose
    // address it was given.
    f.c.pr = 0x06071234u;
    f.run(0x0600A3E0);
    EXPECT_EQ(gt_hex(f.get32(k0::ASCII_FONT)), "25C08000");
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(k0::ASCII_FONT_NAME));
    EXPECT_EQ(gt_hex(f.calls[0].r[5]), "25C08000");
    EXPECT_EQ(gt_hex(f.calls[0].pr), "06071234") << "a jump: the loader returns to the caller";
    EXPECT_EQ(f.c.r[0], 4096u);

    f.put32(REC + 8, STR);
    f.put32(REC + 12, STR + 0x100);
    f.put_bytes(STR, {1, 2, 3, 0});
    f.fill(STR + 0x100, STR + 0x110, 0xEE);
    f.c.r[4] = REC;
    // The string at +8 is 3 characters long, so three 16-bit words are zeroed at the address from
    // +12. That is 6 bytes, and the next two must still hold 0xEE.
    f.run(0x0600A40C);
    EXPECT_EQ(f.get_bytes(STR + 0x100, 8), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0xEE, 0xEE}));
}

}  // namespace
