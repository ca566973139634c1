// The per-line tables, the layout task and the two small services under VS.BIN's addresses.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Checks how panels are placed on screen, then a few small services: clearing pad words, drawing a
// bounded random number and setting up the two projection records with their line tables. The
// place tables come first, since the layout task reads them to choose targets; the task then
// starts a move, steps one under way or skips the object. Objects and their owners are laid out in
// two separate areas, indexed by the same slot number.
constexpr uint32_t OBJECTS = 0x060C0000, OWNERS = 0x060C8000;  // by slot

TEST(VsLayout, Places) {
    for (uint8_t taller : {0, 1}) {
        SCOPED_TRACE(taller ? "taller rows" : "normal rows");
        guest_fixture f(&vs_module);
        f.put8(k0::OPT_PANEL_LAYOUT, taller);
        f.run(vs::F_060645EA);
        // Nine places, stored as a table of x halfwords followed directly by one of y halfwords,
        // 18 bytes each. The taller setting changes a single entry, y 2, from 52 to 60.
        const uint32_t xs[9] = {96, 224, 56, 80, 160, 240, 80, 160, 240};
        const uint32_t ys[9] = {24, 24, taller ? 60u : 52u, 32, 32, 32, 72, 72, 72};
        for (uint32_t k = 0; k < 9; ++k) {
            EXPECT_EQ(f.get16(0x060E0210 + 2 * k), xs[k]) << "x " << k;
            EXPECT_EQ(f.get16(0x060E0222 + 2 * k), ys[k]) << "y " << k;
        }
        f.expect_ram_only({{0x060E0210, 0x060E0234}});
    }
}

// Where the task sends each live object: the targets of the move starts, by layout.
TEST(VsLayout, Targets) {
    // In the fixed layout slot s takes place s + 3, so slot 0 goes to (80, 32). In the flowing
    // layout slots 1 to 3 take places 0 to 2, and later slots continue from the one before.
    struct {
        const char *name;
        uint8_t fixed;
        std::vector<uint32_t> slots;
        uint16_t flags;
        std::vector<std::pair<uint32_t, uint32_t>> targets;
    } rows[] = {
        {"fixed places",
         1,
         {0, 1, 2, 3, 4, 5},
         0,
         {{80, 32}, {160, 32}, {240, 32}, {80, 72}, {160, 72}, {240, 72}}},
        {"flowing: slots 1-3 fixed, 4 on",
         0,
         {1, 2, 3, 4, 5},
         3,
         {{96, 24}, {224, 24}, {56, 52}, {112, 52}, {168, 52}}},
        {"flowing, wide spacing wraps at 288",
         0,
         {3, 4, 5, 6},
         0,
         {{56, 52}, {144, 52}, {232, 52}, {56, 84}}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // Has to run before the task, which takes its coordinates from the tables filled here.
        f.run(vs::F_060645EA);
        f.calls.clear();
        f.put8(k0::STORY_PANELS, r.fixed);
        for (uint32_t s : r.slots) {
            // Owners are spaced 0x200 apart because the byte at +286 would fall inside the next
            // owner at the objects' spacing of 0x100.
            const uint32_t o = OBJECTS + 0x100 * s, w = OWNERS + 0x200 * s;
            f.put32(k0::STORY_PANEL_TABLE + 4 * s, o);
            f.put32(o + 168, w);
            // The flags set the step between flowing panels: 3 gives 56 (56, 112, 168) and 0 gives
            // 88 (56, 144, 232). With the wide step the next x would be 320, past 288, so the
            // panel returns to x 56 one row down, at 52 + 32 = 84.
            f.put16(o + 128, r.flags);
            f.put16(w, 4);
            f.put8(w + 286, 1);
        }
        std::vector<std::pair<uint32_t, uint32_t>> got;
        // Records the target instead of starting the move. The order of the list matters too,
        // since it is compared with the row's slots in ascending order.
        f.stub(vs::F_0606456C, [&](sh2_ctx &c) {
            got.push_back({c.r[5], c.r[6]});
            EXPECT_EQ(c.r[7], 0x10000u);
        });
        f.run(vs::F_06064636);
        EXPECT_EQ(got, r.targets);
    }
}

// An object whose owner's number is clear and whose scale is already 0 is skipped; one mid-move
// steps on.
TEST(VsLayout, SkipsAndSteps) {
    guest_fixture f(&vs_module);
    f.run(vs::F_060645EA);
    for (uint32_t s : {1u, 2u}) {
        const uint32_t o = OBJECTS + 0x100 * s, w = OWNERS + 0x200 * s;
        f.put32(k0::STORY_PANEL_TABLE + 4 * s, o);
        f.put32(o + 168, w);
        f.put16(w, 4);
    }
    // A non-zero halfword at +132 marks a move in progress, and the value at +140 keeps the scale
    // away from 0. Slot 1 gets neither, so the one call expected is the step for slot 2.
    f.put16(OBJECTS + 0x200 + 132, 5);  // slot 2 moving
    f.put32(OBJECTS + 0x200 + 140, 0x8000);
    f.stub(vs::F_0606456C);
    f.stub(vs::F_060645B4);
    f.run(vs::F_06064636);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, vs::F_060645B4);
    EXPECT_EQ(f.calls[0].r[4], OBJECTS + 0x200);
}

TEST(VsServices, PadWordsOfEveryObject) {
    guest_fixture f(&vs_module);
    f.fill(OBJECTS, OBJECTS + 0x1000, 0x77);
    f.put32(k0::STORY_ACTORS + 4 * 0, OBJECTS);
    // Slots 0 and 31 are the two ends of the table, so a loop that starts late or stops early
    // leaves the 0x77 filling in one of the objects.
    f.put32(k0::STORY_ACTORS + 4 * 31, OBJECTS + 0x800);
    f.run(vs::F_06063E6E);
    for (uint32_t o : {OBJECTS, OBJECTS + 0x800u})
        for (uint32_t off : {418u, 420u, 422u}) EXPECT_EQ(f.get16(o + off), 0u);
    f.expect_ram_only({{OBJECTS + 418, OBJECTS + 424}, {OBJECTS + 0x800 + 418, OBJECTS + 0x800 + 424}});
    EXPECT_EQ(f.c.r[6], 0u);
    EXPECT_EQ(f.c.r[7], 0x0601DEC8u);
}

// The remainder takes the sign of the random number, so a bound of 7 yields -6 to 6: 20 gives 6,
// and 0xFFFFFFEC, which is -20, gives -6. A bound of 0 returns the number unchanged and must
// bypass the remainder, whose divisor it would be.
TEST(VsServices, BoundedRandom) {
    struct {
        const char *name;
        uint32_t bound, random, result;
    } rows[] = {
        {"no bound", 0, 0x87654321, 0x87654321},
        {"bound 7, positive", 7, 20, 6},
        {"bound 7, bit 31 set", 7, 0xFFFFFFEC, (uint32_t)-6},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub_ret(k0::F_06012336, r.random);
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.c.r[4] = r.bound;
        f.run(vs::F_06063E28);
        EXPECT_EQ(f.c.r[0], r.result);
    }
}

TEST(VsPlanes, ViewsAndLineTables) {
    guest_fixture f(&vs_module);
    constexpr uint32_t D = 0x060C0000;  // four view descriptions, 0x40 apart
    for (uint32_t k = 0; k < 4; ++k)
        for (uint32_t off = 0; off < 12; off += 2) f.put16(D + 0x40 * k + off, 0x100 * (k + 1) + off);
    f.c.r[4] = D;
    f.c.r[5] = D + 0x40;
    f.c.r[6] = D + 0x80;
    f.c.r[7] = D + 0xC0;
    f.run(vs::F_06064488);
    EXPECT_EQ(f.get16(vs::PROJECTION_A + 4), 0x104u) << "+4 of the first description only";
    EXPECT_EQ(f.get16(vs::PROJECTION_B + 4), 0x304u);
    EXPECT_EQ(f.get16(vs::PROJECTION_A + 28 + 0), 0x206u);
    EXPECT_EQ(f.get32(vs::PROJECTION_B + 28 + 16), 0x04000402u);
    f.put32(k0::ZFX2_SHADOW + 0x13C, 0x060D0000);
    f.put32(k0::ZFX2_SHADOW + 0x14C, 0x060D2000);
    // Filled with a non-zero pattern so the clearing is visible. The two tables are adjacent,
    // 0x2000 bytes each, and the loop below covers both.
    f.fill(0x060D0000, 0x060D4000, 0x33);
    f.c.r[4] = 0x0E00;
    f.run(vs::F_060644D0);
    EXPECT_EQ(f.get32(vs::PROJECTION_A), 0x060D0000u);
    EXPECT_EQ(f.get32(vs::PROJECTION_B), 0x060D2000u);
    for (uint32_t a = 0x060D0000; a < 0x060D4000; a += 4) ASSERT_EQ(f.get32(a), 0u) << std::hex << a;
    EXPECT_EQ(f.get16(k0::ZFX2_SHADOW + 0x9A), 0x0E00u);
    // Switching off clears the two control halfwords but leaves the table addresses in the
    // records.
    f.run(vs::F_06064544);
    EXPECT_EQ(f.get16(k0::ZFX2_SHADOW + 0x98), 0u);
    EXPECT_EQ(f.get16(k0::ZFX2_SHADOW + 0x9A), 0u);
    EXPECT_EQ(f.get32(vs::PROJECTION_A), 0x060D0000u) << "the records stay";
}

}  // namespace
