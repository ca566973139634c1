// The pause status sheet and its number drawing; the collision box display.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Three records in scratch memory, spaced so that the offsets used here do not overlap.
constexpr uint32_t REC = GT_SCRATCH, PANEL = GT_SCRATCH + 0x200, ACTOR = GT_SCRATCH + 0x400;

// Digits are drawn from the right, each 8 pixels further left. A zero with nothing left above it
// uses bank 0x10, but the rightmost digit stays in bank 0, so the value 0 still shows one normal
// digit. Digits beyond the count are cut off: 1234 in two digits shows 34.
TEST(StatusSheet, NumberDigits) {
    struct {
        const char *name;
        uint32_t value, digits;
        std::vector<std::pair<uint32_t, uint32_t>> want;  // digit, bank, right to left
    } rows[] = {
        {"0 in 4 digits: leading zeros in bank 0x10", 0, 4, {{0, 0}, {0, 0x10}, {0, 0x10}, {0, 0x10}}},
        {"1234 in 2 digits shows 34", 1234, 2, {{4, 0}, {3, 0}}},
        {"7 in 3 digits", 7, 3, {{7, 0}, {0, 0x10}, {0, 0x10}}},
        {"4000000000 unsigned", 4000000000u, 2, {{0, 0}, {0, 0}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        std::vector<std::pair<uint32_t, uint32_t>> seen;
        std::vector<uint32_t> xs;
        f.stub(k0::F_06010E68, [&](sh2_ctx &c) {
            // Undoes the routine's pattern arithmetic: digit d is drawn from 0x1AA80 + 32 * d.
            seen.push_back({(f.get32(c.r[4] + 36) - 0x1AA80) / 32, f.get16(c.r[4] + 34)});
            xs.push_back(f.get16(c.r[4] + 12));
        });
        f.put16(REC + 12, 100);
        // A leftover bank value; the routine has to overwrite it even for the first digit.
        f.put16(REC + 34, 0x55);
        f.c.r[4] = REC;
        f.c.r[5] = r.value;
        f.c.r[6] = r.digits;
        f.run(game::F_0606616C);
        EXPECT_EQ(seen, r.want);
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(xs[i], 100 - 8 * i);
    }
}

// R4 = 2 selects the longword at +8 in both pointer tables, and R5 is the X that everything is
// placed from: the picture at 232 + 32 = 264, the first number at 232 - 16 = 216. The Y positions
// are fixed.
TEST(StatusSheet, PictureAndNumbers) {
    guest_fixture f(&game_module);
    f.put32(k0::STORY_PANEL_TABLE + 8, PANEL);
    f.put32(k0::STORY_ACTORS + 8, ACTOR);
    f.put8(ACTOR + 265, 5);
    // This is -5 as a signed halfword, and the sheet must show it as 0.
    f.put16(ACTOR + 242, 0xFFFB);
    f.put16(ACTOR + 244, 300);
    f.put16(ACTOR + 246, 20);
    f.put16(ACTOR + 248, 40);
    for (uint32_t k = 0; k < 6; ++k) f.put8(ACTOR + 266 + k, 10 + k);
    f.put32(ACTOR + 232, 350);
    struct number {
        int x, y;
        uint32_t value, digits;
        bool operator==(const number &) const = default;
    };
    std::vector<number> seen;
    f.stub(k0::F_06005CB2, [&](sh2_ctx &c) {
        // Fills the number record with junk, so that a field the routine does not set itself after
        // this call fails the checks in the number stub.
        for (uint32_t o = 0; o < 60; o += 2) f.put16(c.r[4] + o, 0xEEEE);
    });
    f.stub(k0::F_0600F0A8);
    f.stub(game::F_0606616C, [&](sh2_ctx &c) {
        EXPECT_EQ(f.get16(c.r[4] + 2), 1u);
        EXPECT_EQ(f.get16(c.r[4] + 26), 0x108u);
        EXPECT_EQ(f.get16(c.r[4] + 16), 0x100u);
        EXPECT_EQ(f.get16(c.r[4] + 18), 0x100u);
        EXPECT_EQ(f.get16(c.r[4] + 28), 511u);
        EXPECT_EQ(f.get16(c.r[4] + 20), 0u);
        EXPECT_EQ(f.get16(c.r[4] + 6), 0u);
        seen.push_back({(int16_t)f.get16(c.r[4] + 12), (int16_t)f.get16(c.r[4] + 14), c.r[5], c.r[6]});
    });
    f.c.r[4] = 2;
    f.c.r[5] = 232;
    f.run(game::F_06065F90);
    ASSERT_GE(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].addr, k0::F_0600F0A8);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(PANEL + 8));
    EXPECT_EQ(f.get16(PANEL + 8 + 12), 264u);
    EXPECT_EQ(f.get16(PANEL + 8 + 14), 88u);
    EXPECT_EQ(f.get16(PANEL + 8 + 16), 0x100u);
    EXPECT_EQ(f.get16(PANEL + 8 + 18), 0x100u);
    EXPECT_EQ(f.get16(PANEL + 8 + 28), 511u);
    EXPECT_EQ(f.calls[1].addr, k0::F_06005CB2);
    EXPECT_LT(f.calls[1].r[4], GT_STACK_TOP) << "the number record lies in the routine's frame";
    // The order matters, as the vectors are compared element by element. The six bytes from +266
    // go in pairs, left then right, and the last number is what 350 leaves of 400.
    const std::vector<number> want = {
        {216, 72, 5, 3},   {232, 96, 0, 4},    {272, 96, 300, 4},       {232, 104, 20, 4}, {272, 104, 40, 4},
        {216, 120, 10, 2}, {280, 120, 11, 2},  {216, 128, 12, 2},       {280, 128, 13, 2}, {216, 136, 14, 2},
        {280, 136, 15, 2}, {264, 152, 350, 6}, {264, 160, 400 - 350, 6}};
    EXPECT_EQ(seen, want);
}

// The box display: the camera at X 100.0, height 50.0, depth 3; the projection stub returns the
// offset's whole part plus the depth, so every coordinate shows the depth it was projected at.
struct boxes {
    guest_fixture f{&game_module};
    struct rect {
        uint32_t sort;
        int x[4], y[4];
        bool operator==(const rect &) const = default;
    };
    std::vector<rect> rects;
    boxes() {
        f.put32(game::CAMERA + 388, 100 << 16);
        f.put32(game::CAMERA + 392, 50 << 16);
        // This is 3.5 in 16.16 form; the expected coordinates count on the whole part, 3, being
        // used.
        f.put32(game::CAMERA + 396, 0x00038000);
        f.stub(game::F_06091C34, [](sh2_ctx &c) {
            // The input 0x02000000 belongs to the sort value, not to a coordinate, so it gets a
            // base of 0x1000 to stand out. A box at depth 10 asks for it with 410, which gives
            // 0x1000 + 410.
            c.r[0] = c.r[4] == 0x02000000u ? 0x1000 + c.r[5] : (uint32_t)((int32_t)c.r[4] >> 16) + c.r[5];
            c.r[6] = c.r[7] = 0xDEAD;  // the routine may change its scratch registers
        });
        f.stub(k0::F_0600AA64, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 192u);
            EXPECT_EQ(c.r[6], 72u);
            // The fifth argument is passed on the stack, at the address in R15; the first four are
            // in R4 to R7.
            EXPECT_EQ(f.get32(c.r[15]), 0u) << "no extra table";
            rect r{c.r[4], {}, {}};
            for (int k = 0; k < 4; ++k) {
                // R7 points to four corners, each an X halfword followed by a Y halfword, both
                // signed.
                r.x[k] = (int16_t)f.get16(c.r[7] + 4 * k);
                r.y[k] = (int16_t)f.get16(c.r[7] + 4 * k + 2);
            }
            rects.push_back(r);
        });
    }
    // Writes entry n of the 20-byte box list: centre and half sizes as six halfwords from +6.
    // Other bytes of the entry are left alone.
    void box(uint32_t n, int x, int y, int z, int w, int h, int d) {
        const uint32_t e = GT_SCRATCH + 20 * n;
        const int v[6] = {x, y, z, w, h, d};
        for (int k = 0; k < 6; ++k) f.put16(e + 6 + 2 * k, (uint16_t)v[k]);
    }
    void run(uint32_t entry, uint32_t count) {
        f.c.r[4] = GT_SCRATCH;
        f.c.r[5] = count;
        f.c.r[6] = 72;
        f.run(entry);
    }
};
// Lets gtest print a rectangle readably when a comparison fails. It must stay in the same
// namespace as boxes to be found.
std::ostream &operator<<(std::ostream &o, const boxes::rect &r) {
    o << "{sort " << gt_hex(r.sort);
    for (int k = 0; k < 4; ++k) o << " (" << r.x[k] << ", " << r.y[k] << ")";
    return o << "}";
}

TEST(BoxDisplay, FlatAndWireBoxes) {
    boxes t;
    t.box(0, 110, 60, 7, 4, 5, 2);
    t.run(game::F_0606860C, 1);
    // Depth 3 + 7 = 10 for every corner: x = 110 +- 4 - 100 + 10 + 160, y = 60 +- 5 - 50 + 10 + 112.
    const std::vector<boxes::rect> flat = {{0x1000 + 410, {176, 184, 184, 176}, {127, 127, 137, 137}}};
    EXPECT_EQ(t.rects, flat);
    // A second object keeps the flat box out of the list. For the wire box the half depth 2 splits
    // depth 10 into 8 and 12, so the front left corner is at 110 - 4 - 100 + 8 + 160 = 174 and the
    // back one at 178. Both side faces sort by the middle depth.
    boxes w;
    w.box(0, 110, 60, 7, 4, 5, 2);
    w.run(game::F_06068834, 1);
    // Front at depth 8, back at 12, the sides from 8 to 12.
    const std::vector<boxes::rect> wire = {
        {0x1000 + 408, {174, 182, 182, 174}, {125, 125, 135, 135}},
        {0x1000 + 412, {178, 186, 186, 178}, {129, 129, 139, 139}},
        {0x1000 + 410, {174, 178, 178, 174}, {125, 129, 139, 135}},
        {0x1000 + 410, {182, 186, 186, 182}, {125, 129, 139, 135}},
    };
    EXPECT_EQ(w.rects, wire);
}

// The count is taken from the low byte alone: 300 is 0x12C, which leaves 0x2C = 44, and 0x103
// leaves 3.
TEST(BoxDisplay, Counts) {
    struct {
        const char *name;
        uint32_t count;
        size_t rects;
    } rows[] = {{"0 draws nothing", 0, 0}, {"300 is taken as 44", 300, 44}, {"three", 0x103, 3}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        boxes t;
        // Fifty boxes are prepared, more than the largest count drawn, so every entry read holds
        // real data.
        for (uint32_t n = 0; n < 50; ++n) t.box(n, 100, 50, 0, 1, 1, 1);
        t.run(game::F_0606860C, r.count);
        EXPECT_EQ(t.rects.size(), r.rects);
    }
    boxes centred;
    centred.f.put32(game::CAMERA + 396, 0);
    // This replacement adds no depth, so a box of size zero at the camera's position has offset 0
    // and each corner falls on the screen centre, (160, 112).
    centred.f.stub(game::F_06091C34, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[4] >> 16); });
    centred.box(0, 100, 50, 0, 0, 0, 0);
    centred.run(game::F_0606860C, 1);
    ASSERT_EQ(centred.rects.size(), 1u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(centred.rects[0].x[k], 160);
        EXPECT_EQ(centred.rects[0].y[k], 112);
    }
}

}  // namespace
