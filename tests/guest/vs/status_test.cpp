// VS.BIN's fighter status display: the shown values' easing, the bars of the example layout and the
// label box with its corner at the box's right end.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the status routines on a hand-built task record and fighter record and checks what they
// would have drawn. The rig replaces the multiply, divide and draw routines with small models, so
// a run leaves its polygons in one list and its digit patterns in another. A test fills in the
// fields and registers it needs, runs one entry point, then compares those lists or the fields
// written back. The routines call one another, so inner ones are stubbed where only their
// arguments matter. D lies inside the task record, where the digit draw must find its own record.
constexpr uint32_t T = GT_SCRATCH, F = GT_SCRATCH + 0x400, PARAMS = GT_SCRATCH + 0x600, D = T + 68;

using corners = std::array<std::pair<int, int>, 4>;
// One polygon call: the draw routine reached, its colour word and its corners in vertex order. The
// order counts, so the same rectangle listed from another corner compares unequal.
struct quad {
    uint32_t routine, colour;
    corners q;
    bool operator==(const quad &) const = default;
};
// GoogleTest finds this by argument-dependent lookup and uses it to print a failed list with
// readable corners.
std::ostream &operator<<(std::ostream &o, const quad &q) {
    o << "{" << gt_hex(q.routine) << " " << gt_hex(q.colour);
    for (auto [x, y] : q.q) o << " (" << x << ", " << y << ")";
    return o << "}";
}

struct status {
    guest_fixture f{&vs_module};
    std::vector<quad> quads;
    std::vector<std::pair<int, int>> glyphs;  // x and pattern address of every digit-record draw
    status() {
        // The task reaches the fighter's values through this pointer, so the two records must be
        // linked before a run.
        f.put32(T + 168, F);
        f.put16(T + 2, 1);
        f.put16(F, 4);
        f.put16(F + 2, 1);
        // Scale and position are 16.16 fixed point: 0x10000 is 1.0. The expected corners are
        // measured from the point (100, 50); the bars' left edge is 100 - 16 = 84.
        f.put32(T + 140, 0x10000);
        f.put32(T + 148, 100 << 16);
        f.put32(T + 152, 50 << 16);
        f.put32(F + 208, PARAMS);
        // This multiply and the next differ in their shift only, and both need the 64-bit product.
        // 48.0 times 0.5 is 0x300000 * 0x8000: shifted by 32 it gives the whole number 24, shifted
        // by 16 it gives 24.0 (0x180000).
        f.stub(vs::F_060D211A,
               [](sh2_ctx &c) { c.r[0] = (uint32_t)(((int64_t)(int32_t)c.r[4] * (int32_t)c.r[5]) >> 32); });
        f.stub(vs::F_060D2110,
               [](sh2_ctx &c) { c.r[0] = (uint32_t)(((int64_t)(int32_t)c.r[4] * (int32_t)c.r[5]) >> 16); });
        f.stub(vs::F_060D2126, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[4] / (int32_t)c.r[5]); });
        // The divisor comes in R0 and the dividend in R1, unlike the R4 by R5 of the divide above.
        // Division truncates toward zero, so -45 by 10 gives -4, and the remainder stub gives -5.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[1] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The same record at D serves each glyph, so its x and pattern address must be copied at
        // the call; the next glyph overwrites them.
        f.stub(k0::F_06010E68, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(D));
            glyphs.push_back({(int16_t)f.get16(D + 12), (int)f.get32(D + 36)});
        });
        for (uint32_t r : {k0::F_0600AB18, k0::F_0600AA64})
            f.stub(r, [this, r](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], 495u);
                EXPECT_EQ(c.r[5], 0xC0u);
                // The fifth argument lies on the guest stack, where R15 points at the call.
                EXPECT_EQ(f.get32(c.r[15]), 0xFFFFu);
                corners q;
                for (int k = 0; k < 4; ++k) {
                    // A corner is packed in one word, x in the high half and y in the low half.
                    // The casts keep negative coordinates negative.
                    const uint32_t w = f.get32(c.r[7] + 4 * k);
                    q[k] = {(int16_t)(w >> 16), (int16_t)w};
                }
                quads.push_back({r, c.r[6], q});
            });
        for (uint32_t a : {k0::F_06005D28, k0::F_060093FA, k0::F_0600F0A8}) f.stub(a);
    }
    // Sets R4 only: an entry that takes R5 and R6 needs them written beforehand. Both lists are
    // cleared first, so after several runs they describe the last frame.
    void run(uint32_t entry) {
        quads.clear();
        glyphs.clear();
        f.c.r[4] = T;
        f.run(entry);
    }
};

// Corners run from the top left by way of the top right, the order the bar rectangles are expected
// in.
corners rect(int x0, int y0, int x1, int y1) {
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

// The step is the maximum / 128, but at least 1. 1000 / 128 gives 7: 57 steps lead from 1000 to
// 601 and the 58th stops at 600. 100 / 128 gives 0, raised to 1. Rising to 20 passes 7 and 14.
TEST(VsStatus, ShownValuesEase) {
    struct {
        const char *name;
        int16_t shown, target, max;
        int frames;  // frames until the shown value reaches the target
        int16_t after_one;
    } rows[] = {{"1000 to 600 of 1000: 7 a frame, the last step clamped", 1000, 600, 1000, 58, 993},
                {"a maximum below 128 steps by 1", 50, 40, 100, 10, 49},
                {"rising to the value", 0, 20, 1000, 3, 7}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        status s;
        s.f.put32(T + 140, 0);  // not drawn: the values still ease
        s.f.stub(vs::F_06064B98);
        s.f.put16(T + 134, (uint16_t)r.shown);
        s.f.put16(F + 242, (uint16_t)r.target);
        s.f.put16(F + 244, (uint16_t)r.max);
        s.f.put16(F + 248, 1);
        int frames = 0;
        // The limit of 300 ends the loop if the value never settles; the frame count below then
        // fails.
        while ((int16_t)s.f.get16(T + 134) != r.target && frames < 300) {
            s.run(vs::F_06064784);
            if (++frames == 1) {
                EXPECT_EQ((int16_t)s.f.get16(T + 134), r.after_one);
            }
        }
        EXPECT_EQ(frames, r.frames);
        EXPECT_TRUE(s.quads.empty());
        for (const call_rec &c : s.f.calls) EXPECT_NE(c.addr, vs::F_06064B98) << "scale 0: no bars";
    }
}

// The bar is 48 wide from x 84. Life 500 of 1000 fills 24, up to 108; the shown 600 reaches 48 *
// 600 / 1000 = 28, up to 112, and the strip between has its own colour. The gauge's shown value
// equals its target, so it has no such strip.
TEST(VsStatus, BarsOfTheBigLayout) {
    status s;
    s.f.stub(vs::F_0606501E);
    s.f.stub(vs::F_0606518C);
    s.f.put16(T + 130, 17);
    s.f.put16(T + 134, 600);
    s.f.put16(F + 242, 500);
    s.f.put16(F + 244, 1000);
    s.f.put16(T + 136, 10);
    s.f.put16(F + 246, 10);
    s.f.put16(F + 248, 20);
    s.run(vs::F_06064B98);
    const uint32_t P = k0::F_0600AB18, O = k0::F_0600AA64;
    EXPECT_EQ(s.quads, (std::vector<quad>{{P, 0x41B, rect(84, 39, 108, 50)},
                                          {P, 0x41A, rect(108, 39, 112, 50)},
                                          {P, 0x419, rect(112, 39, 132, 50)},
                                          {O, 0x41F, rect(84, 39, 132, 50)},
                                          {P, 0x41E, rect(84, 52, 108, 63)},
                                          {P, 0x41C, rect(108, 52, 132, 63)},
                                          {O, 0x41F, rect(84, 52, 132, 63)}}));
    std::vector<std::array<uint32_t, 3>> numbers, labels;
    for (const call_rec &c : s.f.calls) {
        if (c.addr == vs::F_0606501E) numbers.push_back({c.r[5], c.r[6], c.r[7]});
        if (c.addr == vs::F_0606518C) labels.push_back({c.r[4], c.r[5], c.r[6]});
    }
    // The number drawn is the eased 600, not the target 500.
    EXPECT_EQ(numbers, (std::vector<std::array<uint32_t, 3>>{{600, 132, 39}, {10, 132, 52}}));
    EXPECT_EQ(labels, (std::vector<std::array<uint32_t, 3>>{{T, 132, 31}})) << "above the life bar only";
}

// The value drawn is the one already at T + 164; the level at F + 265 replaces it only for the
// next frame. Digits go from right to left in steps of 4, starting at 132 - 4 = 128, with the
// minus sign last.
TEST(VsStatus, LabelBox) {
    struct {
        const char *name;
        int16_t mode;
        int32_t value;
        uint32_t second_colour;
        std::vector<int> digit_x, digit_glyphs;
    } rows[] = {{"mode 17, value 0", 17, 0, 0x404, {128}, {0x1A940}},
                {"mode 16: low bits 0", 16, 7, 0x41F, {128}, {0x1A940 + 7 * 32}},
                {"value -45: 5, 4 and the minus",
                 17,
                 -45,
                 0x404,
                 {128, 124, 120},
                 {0x1A940 + 5 * 32, 0x1A940 + 4 * 32, 0x1ABE0}}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        status s;
        s.f.put16(T + 130, (uint16_t)r.mode);
        s.f.put32(T + 164, (uint32_t)r.value);
        s.f.put8(F + 265, 10);
        s.f.c.r[5] = 132;
        s.f.c.r[6] = 31;
        s.run(vs::F_0606518C);
        const uint32_t P = k0::F_0600AB18;
        // The second quad is no rectangle: its right side slants from (132, 30) to (104, 36),
        // across the first quad.
        EXPECT_EQ(s.quads,
                  (std::vector<quad>{{P, 0x41F, rect(104, 30, 132, 36)},
                                     {P, r.second_colour, {{{82, 30}, {132, 30}, {104, 36}, {82, 36}}}}}));
        ASSERT_EQ(s.glyphs.size(), r.digit_x.size() + 5);
        for (size_t i = 0; i < r.digit_x.size(); ++i) {
            EXPECT_EQ(s.glyphs[i].first, r.digit_x[i]) << "digit " << i;
            EXPECT_EQ(gt_hex(s.glyphs[i].second), gt_hex(r.digit_glyphs[i])) << "digit " << i;
        }
        const size_t w = r.digit_x.size();
        for (int k = 0; k < 5; ++k) {
            // A word is five patterns of 32 bytes, so words lie 160 bytes apart: 0x1AC00, 0x1ACA0,
            // 0x1AD40.
            EXPECT_EQ(s.glyphs[w + k].first, 84 + 4 * k) << "word glyph " << k;
            EXPECT_EQ(gt_hex(s.glyphs[w + k].second), gt_hex(0x1ACA0 + 32 * k)) << "word 1";
        }
        EXPECT_EQ(s.f.get32(T + 164), 10u) << "the level for the next frame";
    }
}

// In this mode the option byte selects both the value and the word. The value is read from T + 164
// after the run, since the digits of this frame still show the old one. With the option set, the
// halfword 0xFFF6 must be sign-extended to -10.
TEST(VsStatus, LabelValueOfModeThirtyTwo) {
    struct {
        const char *name;
        uint8_t option;
        uint32_t value, word;
    } rows[] = {{"option 0: experience still needed", 0, 100, 0x1AD40},
                {"option set: fighter +254", 1, 0xFFFFFFF6u, 0x1AC00}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        status s;
        s.f.put16(T + 130, 32);
        s.f.put8(F + 265, 10);
        s.f.put32(F + 232, 1500);
        s.f.put16(F + 254, 0xFFF6);
        s.f.put8(k0::DEBUG_SWITCH, r.option);
        s.f.c.r[5] = 132;
        s.f.c.r[6] = 31;
        s.run(vs::F_0606518C);
        EXPECT_EQ(gt_hex(s.f.get32(T + 164)), gt_hex(r.value));
        // The last glyph drawn is the word's fifth, 4 * 32 bytes past its first.
        EXPECT_EQ(gt_hex((uint32_t)s.glyphs.back().second), gt_hex(r.word + 4 * 32));
    }
}

TEST(VsStatus, LayoutsAndTheEntriesInside) {
    struct {
        const char *name;
        uint16_t flags;
        uint32_t entry;
        uint32_t r13;  // the top constant handed to 06064C34 / 06064C3E
        int top, bottom, right,
            gauge_top;  // the life bar's rows and right end; the gauge bar's top (0: none)
    } rows[] = {
        {"big, two bars", 0, vs::F_06064B98, 0, 39, 50, 132, 52},
        {"big, no gauge bar", 2, vs::F_06064B98, 0, 42, 53, 132, 0},
        {"small, two bars", 1, vs::F_06064B98, 0, 41, 49, 116, 51},
        {"small, no gauge bar: top -6, bottom +2", 3, vs::F_06064B98, 0, 44, 52, 116, 0},
        {"entered at the small top with -9.0, no gauge bar", 3, vs::F_06064C34, 0xFFF70000u, 44, 52, 116, 0},
        {"entered at the drawing with -9.0", 1, vs::F_06064C3E, 0xFFF70000u, 41, 49, 116, 51}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        status s;
        s.f.stub(vs::F_0606501E);
        s.f.stub(vs::F_060650E0);
        s.f.put16(T + 128, r.flags);
        s.f.put16(T + 134, 10);
        s.f.put16(F + 242, 10);
        s.f.put16(F + 244, 10);
        s.f.put16(T + 136, 5);
        s.f.put16(F + 246, 5);
        s.f.put16(F + 248, 5);
        if (r.entry != vs::F_06064B98) {
            // The frame as the routine's head leaves it: the saves, then the 72 bytes of locals.
            for (uint32_t k = 0; k < vs::SAVES_06064B98.n; ++k) s.f.push_arg(0x0A0A0000u + k);
            s.f.c.r[15] -= 72;
            const uint32_t l = s.f.c.r[15];
            // These locals describe the small layout: width 32.0 and height 8.0 in 16.16, the left
            // offset -16 as 0xFFF0, and the point (100, 50), to which R10 must point.
            s.f.put32(l + 12, F);
            s.f.put32(l + 16, 0x200000);
            s.f.put32(l + 20, 0x80000);
            s.f.put16(l + 36, 16);
            s.f.put16(l + 40, 16);
            s.f.put16(l + 44, 0xFFF0);
            s.f.put16(l + 48, 100);
            s.f.put16(l + 50, 50);
            s.f.c.r[8] = 0xC0;
            s.f.c.r[9] = vs::F_060D211A;
            s.f.c.r[10] = l + 48;
            s.f.c.r[11] = 0x10000;
            s.f.c.r[13] = r.r13;
            s.f.c.r[14] = T;
            s.f.c.r[4] = 0;
            // R15 must end above the locals and all saved words. The pushed values are numbered,
            // so the first must return in R14 and the eighth, 0x0A0A0007, must be the return
            // address.
            const uint32_t top = l + 72 + 4 * vs::SAVES_06064B98.n;
            EXPECT_EQ(gt_hex(s.f.run_raw(r.entry)), gt_hex(0x0A0A0007u)) << "back through the frame's PR";
            EXPECT_EQ(gt_hex(s.f.c.r[15]), gt_hex(top));
            EXPECT_EQ(gt_hex(s.f.c.r[14]), gt_hex(0x0A0A0000u)) << "R14 from the frame";
        } else {
            s.run(r.entry);
        }
        ASSERT_FALSE(s.quads.empty());
        // Shown value, target and maximum are equal, so the fill spans the whole bar.
        EXPECT_EQ(s.quads[0].q, rect(84, r.top, 84 + 16 * (r.right == 132 ? 3 : 2), r.bottom)) << "the fill";
        EXPECT_EQ(s.quads.back().colour, 0x41Fu);
        const bool gauge = r.gauge_top != 0;
        // With no strip for a changing value, a bar takes three quads, which puts the gauge's
        // first at index 3.
        EXPECT_EQ(s.quads.size(), gauge ? 6u : 3u);
        if (gauge) {
            EXPECT_EQ(s.quads[3].q[0].second, r.gauge_top);
        }
    }
}

}  // namespace
