// The status panel layout: the place tables, the glides and the per-frame layout of both layouts.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Checks how status panels are placed: one routine fills the X and Y tables, one starts a glide,
// one advances it, and the per-frame layout picks a target for each slot and calls the glide
// routines. The first two tests run the real table and glide code. The others use the layout
// struct, which fills the tables for real and then stubs both glide routines, so the targets are
// recorded and no panel moves.
constexpr uint32_t PANELS = 0x060C0000, ACTORS = 0x060C8000;  // 0x100 bytes each, by slot
uint32_t panel_of(uint32_t slot) {
    return PANELS + 0x100 * slot;
}
// Actors are 0x200 apart, since their fields reach +286, beyond a 0x100 stride.
uint32_t actor_of(uint32_t slot) {
    return ACTORS + 0x200 * slot;
}

// The nine places serve both layouts: entries 0 and 1 are the fixed top places of slots 1 and 2,
// entry 2 is where the rows begin, and entries 3 to 8 are the grid of slots 0 to 5. The option
// changes only the Y of the row start, 52 or 60.
TEST(PanelLayout, PlaceTables) {
    for (uint8_t taller : {0, 1}) {
        SCOPED_TRACE(taller ? "taller rows" : "normal rows");
        guest_fixture f(&game_module);
        f.put8(k0::OPT_PANEL_LAYOUT, taller);
        f.run(game::F_06063CC6);
        const uint32_t xs[9] = {96, 224, 56, 80, 160, 240, 80, 160, 240};
        const uint32_t ys[9] = {24, 24, taller ? 60u : 52u, 32, 32, 32, 72, 72, 72};
        for (uint32_t k = 0; k < 9; ++k) {
            EXPECT_EQ(f.get16(game::PANEL_X + 2 * k), xs[k]) << "X " << k;
            EXPECT_EQ(f.get16(game::PANEL_Y + 2 * k), ys[k]) << "Y " << k;
        }
    }
}

// Positions and scale are 16.16 fixed point, while the target x and y are whole pixels. Each step
// is the distance over 16: x (96 - 160) / 16 = -4, or 0xFFFC0000; y 24 / 16 = 1.5, or 0x18000. All
// three divide exactly, so 16 advances land on the target with no remainder.
TEST(PanelLayout, GlideOf16Frames) {
    guest_fixture f(&game_module);
    const uint32_t P = panel_of(0);
    f.put32(P + 148, 160 << 16);
    f.put32(P + 152, 0);
    f.put32(P + 140, 0);
    f.c.r[4] = P;
    f.c.r[5] = 96;
    f.c.r[6] = 24;
    f.c.r[7] = 0x10000;
    f.run(game::F_06063C48);
    EXPECT_EQ(gt_hex(f.get32(P + 156)), gt_hex(0xFFFC0000));
    EXPECT_EQ(gt_hex(f.get32(P + 160)), gt_hex(0x18000));
    EXPECT_EQ(gt_hex(f.get32(P + 144)), gt_hex(0x1000));
    EXPECT_EQ(f.get16(P + 132), 16u);
    for (int i = 0; i < 16; ++i) {
        f.c.r[4] = P;
        f.run(game::F_06063C90);
    }
    EXPECT_EQ(gt_hex(f.get32(P + 148)), gt_hex(96 << 16));
    EXPECT_EQ(gt_hex(f.get32(P + 152)), gt_hex(24 << 16));
    EXPECT_EQ(gt_hex(f.get32(P + 140)), gt_hex(0x10000));
    EXPECT_EQ(f.get16(P + 132), 0u);
    // There already: nothing changes. A shrink steps down arithmetically.
    f.put32(P + 156, 0x1234);
    // Only r4 is set again; r5 to r7 still hold the target just reached. The marker 0x1234 in the
    // x step shows that no new glide was started.
    f.c.r[4] = P;
    f.run(game::F_06063C48);
    EXPECT_EQ(f.get32(P + 156), 0x1234u);
    EXPECT_EQ(f.get16(P + 132), 0u);
    f.c.r[4] = P;
    f.c.r[5] = 96;
    f.c.r[6] = 24;
    f.c.r[7] = 0;
    f.run(game::F_06063C48);
    EXPECT_EQ(gt_hex(f.get32(P + 144)), gt_hex(0xFFFFF000));
    // The new glide overwrites the marker: x is already 96, so its step is 0 and only the scale
    // moves.
    EXPECT_EQ(f.get32(P + 156), 0u);
    EXPECT_EQ(f.get16(P + 132), 16u);
}

// Not to be copied, since both stubs capture this. A stub turns the panel address in r4 back into
// a slot number, so add() must place panels through panel_of().
struct layout {
    guest_fixture f{&game_module};
    struct glide {
        uint32_t slot;
        int x, y;
        uint32_t scale;
        bool operator==(const glide &) const = default;
    };
    std::vector<glide> glides;
    std::vector<uint32_t> advanced;
    layout(bool grid) {
        f.put8(k0::STORY_PANELS, grid);
        // Must run before the layout does, which takes its places from these tables.
        f.run(game::F_06063CC6);
        f.stub(game::F_06063C48, [this](sh2_ctx &c) {
            glides.push_back({(c.r[4] - PANELS) / 0x100, (int)c.r[5], (int)c.r[6], c.r[7]});
        });
        f.stub(game::F_06063C90, [this](sh2_ctx &c) { advanced.push_back((c.r[4] - PANELS) / 0x100); });
    }
    // Registers a panel with a live actor in state 1. The defaults give a large panel at full
    // scale with a nonzero number, so a test names only what differs.
    void add(uint32_t slot, uint16_t flags = 0, uint8_t number = 1, uint32_t scale = 0x10000) {
        const uint32_t p = panel_of(slot), a = actor_of(slot);
        f.put32(k0::STORY_PANEL_TABLE + 4 * slot, p);
        f.put32(p + 168, a);
        f.put16(p + 128, flags);
        f.put32(p + 140, scale);
        f.put16(a, 4);
        f.put16(a + 2, 1);
        f.put8(a + 286, number);
    }
    void run() {
        glides.clear();
        advanced.clear();
        f.run(game::F_06063D12);
    }
};
std::ostream &operator<<(std::ostream &o, const layout::glide &g) {
    return o << "{slot " << g.slot << " (" << g.x << ", " << g.y << ") " << gt_hex(g.scale) << "}";
}

// From x 56, a large panel takes 88 pixels and a small one 56. Slot 9 at 232 puts the next place
// at 288, which wraps, while 280 still fits for slot 14. Row 52 holds large panels, so the next is
// at 52 + 20 + 12 = 84; row 116 holds only small ones, so the next is at 136.
TEST(PanelLayout, NormalLayoutRows) {
    layout t(false);
    for (uint32_t s = 1; s <= 7; ++s) t.add(s);
    t.add(9, 3);  // small one-gauge panels
    t.add(10, 3);
    t.add(11, 3);
    t.add(12, 3);
    t.add(13, 3);
    t.add(14, 3);
    t.add(15, 3);
    t.add(8, 0, 0, 0);  // panel number cleared and shrunk: no room
    t.run();
    const std::vector<layout::glide> want = {
        {1, 96, 24, 0x10000},    {2, 224, 24, 0x10000},   {3, 56, 52, 0x10000},    {4, 144, 52, 0x10000},
        {5, 232, 52, 0x10000},   {6, 56, 84, 0x10000},    {7, 144, 84, 0x10000},   {9, 232, 84, 0x10000},
        {10, 56, 116, 0x10000},  {11, 112, 116, 0x10000}, {12, 168, 116, 0x10000}, {13, 224, 116, 0x10000},
        {14, 280, 116, 0x10000}, {15, 56, 136, 0x10000}};
    EXPECT_EQ(t.glides, want) << "rows of 20 pixels, 12 more for a row with a large panel";
}

// A shrinking panel keeps its place and gets target scale 0. It is still called here because its
// scale is 0x10000; slot 8 in the test above was already at 0 and got no call.
TEST(PanelLayout, TargetsByState) {
    struct {
        const char *name;
        bool grid;
        uint8_t number, action, event;
        uint16_t glide;
        uint32_t actor_state, scale_want;
        bool called;
    } rows[] = {
        {"shown", false, 1, 0, 0, 0, 1, 0x10000, true},
        {"number cleared: shrinks in place", false, 0, 0, 0, 0, 1, 0, true},
        {"defeated (114): shrinks", false, 1, 114, 0, 0, 1, 0, true},
        {"event scene: shrinks", false, 1, 0, 1, 0, 1, 0, true},
        {"event scene in the grid: stays", true, 1, 0, 1, 0, 1, 0x10000, true},
        {"defeated in the grid: stays", true, 1, 114, 0, 0, 1, 0x10000, true},
        {"an ending actor: skipped", false, 1, 0, 0, 0, 2, 0, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        layout t(r.grid);
        t.add(2, 0, r.number);
        t.f.put8(actor_of(2) + 86, r.action);
        t.f.put16(actor_of(2) + 2, r.actor_state);
        t.f.put8(k0::STORY_EVENT, r.event);
        t.run();
        ASSERT_EQ(t.glides.size(), r.called ? 1u : 0u);
        if (r.called) {
            EXPECT_EQ(t.glides[0].scale, r.scale_want);
            EXPECT_EQ(t.glides[0].x, r.grid ? 240 : 224);
            EXPECT_EQ(t.glides[0].y, r.grid ? 32 : 24);
        }
    }
    // Mid-glide the panel keeps gliding, whatever its number.
    layout g(false);
    g.add(1, 0, 0);
    // A nonzero frame count means a glide is under way: the panel is only advanced, and its
    // cleared number is not acted on until the glide ends.
    g.f.put16(panel_of(1) + 132, 5);
    g.run();
    EXPECT_TRUE(g.glides.empty());
    EXPECT_EQ(g.advanced, std::vector<uint32_t>{1});
    // The grid gives slots 0..5 their places.
    layout grid(true);
    for (uint32_t s = 0; s < 6; ++s) grid.add(s);
    grid.run();
    const std::vector<layout::glide> want = {{0, 80, 32, 0x10000},  {1, 160, 32, 0x10000},
                                             {2, 240, 32, 0x10000}, {3, 80, 72, 0x10000},
                                             {4, 160, 72, 0x10000}, {5, 240, 72, 0x10000}};
    EXPECT_EQ(grid.glides, want);
}

}  // namespace
