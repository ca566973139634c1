// A status panel's numbers: the gauge numbers and the value box.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Checks which glyphs and boxes a panel's number routines draw, and where. The drawing routines
// are stubbed to record what they are given, and the arithmetic helpers are replaced by host
// arithmetic, so the results depend only on the routine under test. The text block at P + 68 is
// reused for each glyph, so its fields are copied out at the moment of the call.
constexpr uint32_t P = GT_SCRATCH, ACTOR = GT_SCRATCH + 0x400, TEXT = P + 68;

struct glyph {
    int x, y;
    uint32_t addr, scale;
    bool operator==(const glyph &) const = default;
};
std::ostream &operator<<(std::ostream &o, const glyph &g) {
    return o << "{" << g.x << ", " << g.y << ", " << gt_hex(g.addr) << ", scale " << gt_hex(g.scale) << "}";
}
struct quad {
    uint32_t colour;
    int x0, y0, x1, y1;  // top-left and bottom-right, checked to be a rectangle
    bool operator==(const quad &) const = default;
};
std::ostream &operator<<(std::ostream &o, const quad &q) {
    return o << "{" << gt_hex(q.colour) << " (" << q.x0 << ", " << q.y0 << ")-(" << q.x1 << ", " << q.y1
             << ")}";
}

// Must stay in place, since the drawing stubs capture this. The scale at P + 140 is 16.16 and
// reaches the glyphs as 8.8: 0x10000 becomes 0x100.
struct panel {
    guest_fixture f{&game_module};
    std::vector<glyph> glyphs;
    std::vector<quad> quads;
    panel(uint32_t scale = 0x10000) {
        f.put32(P + 140, scale);
        f.put32(P + 168, ACTOR);
        // Multiplies two 16.16 values through 64 bits, so the product keeps its high part before
        // the shift.
        f.stub(game::F_06091CF0,
               [](sh2_ctx &c) { c.r[0] = (uint32_t)(((int64_t)(int32_t)c.r[4] * (int32_t)c.r[5]) >> 16); });
        // The divisor is in r0 and the dividend in r1. The quotient goes back in both registers;
        // the remainder helper below answers in r0 alone.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[1] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // Negates as unsigned, which stays defined even for the lowest 32-bit value.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06010E68, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(TEXT));
            // The two scale words must agree, so one of them is enough in the record.
            EXPECT_EQ(f.get16(TEXT + 16), f.get16(TEXT + 18));
            glyphs.push_back({(int16_t)f.get16(TEXT + 12), (int16_t)f.get16(TEXT + 14), f.get32(TEXT + 36),
                              f.get16(TEXT + 16)});
        });
        f.stub(k0::F_0600AB18, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 495u);
            EXPECT_EQ(c.r[5], 0xC0u);
            EXPECT_EQ(f.get32(c.r[15]), 0xFFFFu) << "the gouraud word on the stack";
            // r7 points to four corner words, x in the upper half and y in the lower, both signed.
            // They run clockwise from the top left, so after the four edge checks corners 0 and 2
            // describe the whole rectangle.
            auto at = [&](int k, bool y) { return (int)(int16_t)(f.get32(c.r[7] + 4 * k) >> (y ? 0 : 16)); };
            EXPECT_EQ(at(0, true), at(1, true));
            EXPECT_EQ(at(1, false), at(2, false));
            EXPECT_EQ(at(2, true), at(3, true));
            EXPECT_EQ(at(3, false), at(0, false));
            quads.push_back({c.r[6], at(0, false), at(0, true), at(2, false), at(2, true)});
            c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD;  // the routine may change its scratch registers
        });
    }
};

// Digits come out from right to left, each glyph 0x20 after the one before: a large 7 is 0x1A800 +
// 7 * 0x20 = 0x1A8E0. The sixth digit is the last, so 1234567 loses its leading 1. The first digit
// stands one step left of x, 100 - 8 = 92 or 100 - 4 = 96 for small ones. Half scale halves the
// step but not the 2 pixels added to y.
TEST(PanelNumbers, GaugeDigits) {
    struct {
        const char *name;
        uint32_t entry, value, scale;
        std::vector<glyph> want;
    } rows[] = {
        {"zero: one digit", game::F_060646FA, 0, 0x10000, {{92, 52, 0x1A800, 0x100}}},
        {"1234567: six digits",
         game::F_060646FA,
         1234567,
         0x10000,
         {{92, 52, 0x1A8E0, 0x100},
          {84, 52, 0x1A8C0, 0x100},
          {76, 52, 0x1A8A0, 0x100},
          {68, 52, 0x1A880, 0x100},
          {60, 52, 0x1A860, 0x100},
          {52, 52, 0x1A840, 0x100}}},
        {"small digits",
         game::F_060647BC,
         305,
         0x10000,
         {{96, 52, 0x1A9E0, 0x100}, {92, 52, 0x1A940, 0x100}, {88, 52, 0x1A9A0, 0x100}}},
        {"half size", game::F_060646FA, 12, 0x8000, {{96, 52, 0x1A840, 0x80}, {92, 52, 0x1A820, 0x80}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        panel t(r.scale);
        t.f.c.r[4] = P;
        t.f.c.r[5] = r.value;
        t.f.c.r[6] = 100;
        t.f.c.r[7] = 50;
        t.f.run(r.entry);
        EXPECT_EQ(t.glyphs, r.want);
    }
}

// The mode picks the label, its colour and the source of the next value. A label is five glyphs of
// 0x20, so label n starts at 0x1AC00 + n * 0xA0: label 1 at 0x1ACA0, label 2 at 0x1AD40. The
// digits show the value stored before the call, so mode 16 draws 0 and leaves 3 behind.
TEST(PanelNumbers, ValueBox) {
    struct {
        const char *name;
        uint16_t mode;
        int32_t value;
        uint8_t debug;
        uint32_t scale;
        std::vector<uint32_t> digits;  // glyph addresses, right to left, the sign included
        uint32_t label_colour, label;
        int32_t value_after;
    } rows[] = {
        {"-42: digits then the minus sign",
         1,
         -42,
         0,
         0x10000,
         {0x1A980, 0x1A9C0, 0x1ABE0},
         0x404,
         0x1AC00,
         -42},
        {"mode 5: label 0, the value kept", 5, 7, 0, 0x10000, {0x1AA20}, 0x40C, 0x1AC00, 7},
        {"mode 16: label 1 with the level", 16, 0, 0, 0x10000, {0x1A940}, 0x41F, 0x1ACA0, 3},
        {"mode 33: the experience still needed",
         33,
         12,
         0,
         0x10000,
         {0x1A980, 0x1A960},
         0x404,
         0x1AD40,
         144 - 100},
        {"mode 33 with the debug switch: +254", 33, 12, 1, 0x10000, {0x1A980, 0x1A960}, 0x404, 0x1AC00, -2},
        {"half size", 0, 5, 0, 0x8000, {0x1A9E0}, 0x41F, 0x1AC00, 5},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        panel t(r.scale);
        t.f.put16(P + 130, r.mode);
        t.f.put32(P + 164, (uint32_t)r.value);
        // All three sources are filled in each row, so a mode that read the wrong one would leave
        // a different value: 3 at +265, 100 at +232 and -2 at +254.
        t.f.put8(ACTOR + 265, 3);
        t.f.put32(ACTOR + 232, 100);
        t.f.put16(ACTOR + 254, 0xFFFE);
        t.f.put8(k0::DEBUG_SWITCH, r.debug);
        t.f.c.r[4] = P;
        t.f.c.r[5] = 200;
        t.f.c.r[6] = 40;
        t.f.run(game::F_06064868);
        const bool half = r.scale == 0x8000;
        // Each length is scaled on its own and cut to whole pixels, so at half size the 1 pixel
        // above the text becomes 0.
        const int s28 = half ? 14 : 28, s1 = half ? 0 : 1, s6 = half ? 3 : 6, s22 = half ? 11 : 22,
                  s4 = half ? 2 : 4;
        // The label box ends where the value box begins. At full size they are (172, 39)-(200, 45)
        // and (150, 39)-(172, 45).
        const std::vector<quad> quads = {{0x41F, 200 - s28, 40 - s1, 200, 40 - s1 + s6},
                                         {r.label_colour, 200 - s28 - s22, 40 - s1, 200 - s28, 40 - s1 + s6}};
        EXPECT_EQ(t.quads, quads);
        // Fatal, because the loops below index the glyphs by position: first the digits with any
        // sign, then the five of the label.
        ASSERT_EQ(t.glyphs.size(), r.digits.size() + 5);
        for (size_t i = 0; i < r.digits.size(); ++i) {
            EXPECT_EQ(t.glyphs[i], (glyph{200 - s4 * (int)(i + 1), 40, r.digits[i], half ? 0x80u : 0x100u}))
                << "digit " << i;
        }
        for (int k = 0; k < 5; ++k) {
            // The label starts 2 pixels inside its box, and this inset is not scaled: 200 - 28 -
            // 22 + 2 = 152 at full size, 200 - 14 - 11 + 2 = 177 at half.
            EXPECT_EQ(t.glyphs[r.digits.size() + k],
                      (glyph{200 - s28 - s22 + 2 + s4 * k, 40, r.label + 32u * k, half ? 0x80u : 0x100u}))
                << "label glyph " << k;
        }
        EXPECT_EQ((int32_t)t.f.get32(P + 164), r.value_after) << "refreshed after the digits";
    }
}

}  // namespace
