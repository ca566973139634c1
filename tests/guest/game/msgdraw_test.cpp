// The message window's drawing: glyph uploads, message cells with the end mark and the portrait,
// choice lists and captions.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// The tests write fields into guest memory, run one guest drawing routine at a time and compare
// what the stubbed sprite and upload routines saw. The window record W holds a portrait record at
// W + 8 and a single text-cell record at W + 68. That one is rewritten from glyph to glyph, so a
// stub has to copy its fields at call time. Cell slots are 0x40 bytes from VRAM 0x18000: slot 3 is
// 0x180C0.
constexpr uint32_t W = k0::TASKS + 0x265 * k0::TASK_SIZE;
constexpr uint32_t CELL = W + 68, PORTRAIT = W + 8;

// The text-cell record as each sprite draw saw it.
struct sprite {
    uint32_t x, y, vram, bank, hs, vs, variant, mode;
    bool operator==(const sprite &) const = default;
};
std::ostream &operator<<(std::ostream &o, const sprite &s) {
    return o << "{x " << s.x << ", y " << s.y << ", vram " << gt_hex(s.vram) << ", bank " << gt_hex(s.bank)
             << ", scale " << gt_hex(s.hs) << "/" << gt_hex(s.vs) << ", variant " << s.variant << ", mode "
             << s.mode << "}";
}

struct drawing {
    guest_fixture f{&game_module};
    std::vector<sprite> sprites;
    std::vector<sprite> portraits;
    drawing() {
        f.stub(k0::F_06010E68, [this](sh2_ctx &c) {
            uint32_t r = c.r[4];
            sprites.push_back({f.get16(r + 12), f.get16(r + 14), f.get32(r + 36), f.get16(r + 34),
                               f.get16(r + 16), f.get16(r + 18), f.get16(r + 2), f.get16(r + 24)});
        });
        // Portraits reuse the sprite type with other sources: vram holds the halfword at +20,
        // where the mirror bit appears, and variant the refresh flag at +6.
        f.stub(k0::F_0600F0A8, [this](sh2_ctx &c) {
            uint32_t r = c.r[4];
            portraits.push_back({f.get16(r + 12), f.get16(r + 14), f.get16(r + 20), f.get16(r + 34),
                                 f.get16(r + 16), f.get16(r + 18), f.get16(r + 6), 0});
        });
        f.stub(game::F_06063B00);
        // 0xFFFF means no speaker, so no portrait is drawn unless a test writes a speaker number.
        f.put16(W + 132, 0xFFFF);
    }
    void cells(std::vector<uint16_t> v) {
        for (size_t i = 0; i < v.size(); ++i) f.put16(W + 156 + 2 * i, v[i]);
    }
    void run(uint32_t entry) {
        f.c.r[4] = W;
        f.run(entry);
    }
};

TEST(MessageDrawing, GlyphUploads) {
    guest_fixture f(&game_module);
    std::vector<std::pair<uint32_t, uint32_t>> seen;  // glyph, VRAM at each upload
    f.stub(k0::F_06010690, [&](sh2_ctx &c) {
        EXPECT_EQ(f.get16(c.r[4] + 6), 5u);
        EXPECT_EQ(gt_hex(f.get32(c.r[4] + 40)), gt_hex(0x060F9000));
        seen.push_back({f.get16(c.r[4] + 8), f.get32(c.r[4] + 36)});
    });
    f.put32(game::GLYPH_TABLE, 0x060F9000);
    f.c.r[4] = 3;
    f.c.r[5] = 0x41;
    f.c.r[6] = CELL;
    f.run(game::F_0606538C);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(CELL));
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
    // This routine takes only a slot and the record, and loads glyphs 14 and 15 into slots 5 and
    // 6.
    f.c.r[4] = 5;
    f.c.r[5] = CELL;
    f.run(game::F_060653B4);
    const std::vector<std::pair<uint32_t, uint32_t>> want = {{0x41, 0x180C0}, {14, 0x18140}, {15, 0x18180}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the second upload is a tail call";
    // A tail call never returns here, so r14 must hold its caller's value again before the jump.
    EXPECT_EQ(gt_hex(f.calls.back().r[14]), gt_hex(GT_CANARY + 14));
}

TEST(MessageDrawing, CellsAndEndMark) {
    struct {
        const char *name;
        std::vector<uint16_t> cells;
        uint32_t state, frame_counter;
        std::vector<sprite> want;
    } rows[] = {
        {"a line break moves down and keeps its slot",
         {1, 2, 0xFFFF, 3},
         1,
         0,
         {{32, 112, 0x18000, 0, 0x100, 0x100, 0, 7},
          {40, 112, 0x18040, 0, 0x100, 0x100, 0, 7},
          {32, 128, 0x180C0, 0, 0x100, 0x100, 0, 7}}},
        {"an empty page: only the end mark, glyph 15",
         {},
         2,
         0x1F,
         {{156, 128, 0x18040, 0, 0x100, 0x100, 0, 7}}},
        {"frame counter bit 5: glyph 14", {}, 2, 0x20, {{156, 128, 0x18000, 0, 0x100, 0x100, 0, 7}}},
        {"the mark one line below the text",
         {1, 2},
         2,
         0,
         {{32, 112, 0x18000, 0, 0x100, 0x100, 0, 7},
          {40, 112, 0x18040, 0, 0x100, 0x100, 0, 7},
          {156, 128, 0x180C0, 0, 0x100, 0x100, 0, 7}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        drawing d;
        d.cells(r.cells);
        d.f.put16(W + 148, r.cells.size());
        d.f.put16(W + 2, r.state);
        d.f.put32(k0::FRAME_COUNT, r.frame_counter);
        // Mode 7 must come through untouched, while the bank and variant seeded below must both be
        // 0 at the draw.
        d.f.put16(CELL + 24, 7);
        d.f.put16(CELL + 34, 0x55);
        d.f.put16(CELL + 2, 9);
        d.run(game::F_060653F0);
        EXPECT_EQ(d.sprites, r.want);
        EXPECT_TRUE(d.portraits.empty()) << "no speaker";
    }
}

TEST(MessageDrawing, PortraitMirrorAndGrowth) {
    // A draw with growth left takes 16 off the counter at W + 134 and scales by 0x100 minus the
    // rest: 0x100 becomes 0xF0 and gives scale 0x10. The last step still uses bank 0x20; a counter
    // already at 0 uses 0x30.
    struct {
        const char *name;
        uint16_t x, grow;
        uint32_t mirror, bank, scale, grow_after;
        bool palette;
    } rows[] = {
        {"X 160 is not mirrored", 160, 0, 0, 0x30, 0x100, 0, false},
        {"X 161 is mirrored", 161, 0, 0x10, 0x30, 0x100, 0, false},
        {"growing from a new speaker", 100, 0x100, 0, 0x20, 0x10, 0xF0, false},
        {"the last growth step switches the palette", 100, 16, 0, 0x20, 0x100, 0, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        drawing d;
        d.f.put16(W + 132, 4);
        d.f.put16(PORTRAIT + 12, r.x);
        d.f.put16(PORTRAIT + 14, 96);
        d.f.put16(PORTRAIT + 20, 0x77);
        d.f.put16(PORTRAIT + 6, 1);
        d.f.put16(W + 134, r.grow);
        d.run(game::F_060653F0);
        ASSERT_EQ(d.portraits.size(), 1u);
        // Variant 1 is the refresh flag as the draw saw it; clearing it any earlier would hide it
        // from the draw.
        const sprite want{r.x, 96, r.mirror, r.bank, r.scale, r.scale, 1, 0};
        EXPECT_EQ(d.portraits[0], want);
        EXPECT_EQ(d.f.get16(PORTRAIT + 6), 0u) << "the refresh flag cleared after the draw";
        EXPECT_EQ(d.f.get16(W + 134), r.grow_after);
        bool pal = false;
        for (const call_rec &c : d.f.calls)
            if (c.addr == game::F_06063B00) {
                pal = true;
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(0x0602A47C));
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(0x430));
                EXPECT_EQ(c.r[6], 15u);
            }
        EXPECT_EQ(pal, r.palette);
    }
}

TEST(MessageDrawing, ChoiceLayoutAndCursor) {
    struct {
        const char *name;
        int8_t last;
        uint32_t first_y, spacing;
    } rows[] = {{"two options", 1, 96, 80}, {"three", 2, 96, 48}, {"four", 3, 64, 40}, {"five", 4, 64, 32}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        drawing d;
        // Option 0: glyph 5 and glyph 6 on a new line; the others one glyph each.
        std::vector<uint16_t> cells = {5, 0x8006, 0};
        for (int i = 1; i <= r.last; ++i) cells.insert(cells.end(), {uint16_t(7 + i), 0});
        d.cells(cells);
        // The cell count at W + 148 is not set: the layout rests on this last index and on the 0
        // that ends each option.
        d.f.put8(W + 140, (uint8_t)r.last);
        d.f.put8(W + 141, 1);
        d.f.put16(CELL + 24, 5);
        d.run(game::F_06065510);
        ASSERT_EQ(d.sprites.size(), 2u + r.last);
        EXPECT_EQ(d.sprites[0], (sprite{48, r.first_y, 0x18000, 0x10, 0x100, 0x100, 1, 10}));
        EXPECT_EQ(d.sprites[1], (sprite{48, r.first_y + 16, 0x18040, 0x10, 0x100, 0x100, 1, 10}))
            << "a cell with bit 15 starts a new line of its option";
        EXPECT_EQ(d.sprites[2], (sprite{48, r.first_y + r.spacing, 0x180C0, 0, 0x120, 0x120, 1, 10}))
            << "the option under the cursor, larger; the option end's slot skipped";
        if (r.last >= 2) {
            // Option 0 fills slots 0 to 2 and option 1 slots 3 and 4, so option 2 starts at slot
            // 5.
            EXPECT_EQ(d.sprites[3].y, r.first_y + 2 * r.spacing);
            EXPECT_EQ(d.sprites[3].bank, 0x10u);
            EXPECT_EQ(gt_hex(d.sprites[3].vram), gt_hex(0x18140));
        }
        EXPECT_EQ(d.f.get16(CELL + 24), 5u) << "back to the normal mode";
    }
    drawing d;
    // Read as signed this is -1, a last index below the first option.
    d.f.put8(W + 140, 0xFF);
    d.run(game::F_06065510);
    EXPECT_TRUE(d.sprites.empty()) << "nothing offered";
}

TEST(MessageDrawing, CaptionGapsAndLines) {
    struct {
        const char *name;
        uint8_t fading;
        uint32_t bank;
    } rows[] = {{"shown", 0, 0}, {"fading", 1, 0x1000}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        drawing d;
        d.cells({0, 9, 0xFFFF, 10, 0xFF00});
        // The count leaves out the closing 0xFF00. Only drawn glyphs take slots here, so 9 and 10
        // use slots 0 and 1, unlike in a message, where a break uses one up.
        d.f.put16(W + 148, 4);
        d.f.put16(W + 142, 40);
        d.f.put16(W + 144, 50);
        // The byte that holds the cursor in a choice list is the fade flag in a caption.
        d.f.put8(W + 141, r.fading);
        d.f.put16(CELL + 24, 5);
        d.run(game::F_06065622);
        const std::vector<sprite> want = {{56, 50, 0x18000, r.bank, 0x100, 0x100, 1, 5},
                                          {48, 66, 0x18040, r.bank, 0x100, 0x100, 1, 5}};
        EXPECT_EQ(d.sprites, want) << "a leading 0 is an 8-pixel gap; a line's first cell 8 right of X";
    }
}

}  // namespace
