// The tile pass: pattern names of every kind, the keys of characters and bitmaps, the 0x80000 bound,
// the seen set, and the tile map handed over only when it changed.
#include <memory>

#include "tex_fixture.h"

using namespace tt;

namespace {

// Drives gfx_tex_tiles on hand-built state instead of a scanned texpack tree. start() resets tx,
// allocates its tables, fills the video memory with a known pattern and makes one tile model. A
// test then sets up a layer, writes pattern names into its plane, registers an entry under the
// hash of the bytes those names should lead to, and runs pass(). If the pass finds the same bytes,
// the character's word in tx.tile_map holds the entry's slot plus one. Tests that loop call
// start() for each case, because slots, words and flags would otherwise carry over from the case
// before.
struct TexTiles : TexTest {
    std::unique_ptr<gfx_snapshot> snap{new gfx_snapshot()};
    gfx_zfx2_params p = {};
    int tm = -1;
    void SetUp() override {
        TexTest::SetUp();
        start();
    }
    void start() {
        gfx_tex_reset_for_tests();
        tx.atlas_layers = 2;
        tx.palette = (uint32_t *)calloc(TEX_PALETTE_WORDS, 4);
        tx.tile_map = (uint32_t *)calloc(TEX_TILE_WORDS, 4);
        tx.tile_prev = (uint32_t *)calloc(TEX_TILE_WORDS, 4);
        tx.textures_on = tx.text_on = 1;
        for (int k = 0; k < 4; k++) tx.chosen_model[k] = -1;
        tx.hd_now = 1;
        memset(snap.get(), 0, sizeof *snap);
        // 29 * i alone repeats every 256 bytes, so characters 0 and 8 would be equal and share a
        // key; with i >> 7 added, character 8 starts with 2 where character 0 starts with 0.
        for (uint32_t i = 0; i < GFX_ZFX2_VRAM_SIZE; i++) snap->zfx2_vram[i] = (uint8_t)(i * 29 + (i >> 7));
        memset(&p, 0, sizeof p);
        p.prm[0] = 320;
        p.prm[1] = 224;
        tm = tx.model_count++;
        gfx_tex_model *m = &tx.models[tm];
        memset(m, 0, sizeof *m);
        m->kind = TEX_KIND_TILES;
        snprintf(m->name, sizeof m->name, "t");
        m->font = -1;
        tx.chosen_model[1] = tm;
    }
    uint32_t *layer(int L) { return &p.prm[GFX_LAYER_BASE + 64 * L]; }
    // A character layer whose plane (one page) at plane_addr is cleared to names of character zero.
    uint32_t *chars(int L, uint32_t c, uint32_t cc, uint32_t pns, uint32_t sup, uint32_t plane_addr) {
        uint32_t *l = layer(L);
        l[0] = 1, l[1] = 0, l[2] = c, l[3] = cc, l[4] = pns, l[5] = sup, l[6] = 1, l[7] = 1;
        // All four plane addresses name the one page cleared below, so no names are read from the
        // fill pattern.
        l[8] = l[9] = l[10] = l[11] = plane_addr;
        l[19] = 1;
        // A page is 64 x 64 cells: 4,096 names of 1-cell characters, or 1,024 of 2 x 2 ones.
        uint32_t entries = (64 / c) * (64 / c);
        memset(snap->zfx2_vram + plane_addr, 0, entries * 2 * pns);
        return l;
    }
    void name_at(uint32_t addr, uint32_t w0, int32_t w1 = -1) {
        // Names are stored high byte first: 0x0123 becomes 01 23. A negative w1 leaves the name at
        // one word.
        snap->zfx2_vram[addr] = (uint8_t)(w0 >> 8), snap->zfx2_vram[addr + 1] = (uint8_t)w0;
        if (w1 >= 0) snap->zfx2_vram[addr + 2] = (uint8_t)(w1 >> 8), snap->zfx2_vram[addr + 3] = (uint8_t)w1;
    }
    uint64_t char_key(uint32_t n, uint32_t c, uint32_t cc) {
        // Character numbers count in 32-byte steps whatever the colours. A 2 x 2 character of 256
        // colours is thus 64 * 4 = 256 bytes from n * 32, with the seed 0x8102.
        return gfx_tex_hash(snap->zfx2_vram + n * 32, (cc ? 64u : 32u) * c * c, 0x8000 | cc << 8 | c);
    }
    int32_t entry(uint64_t key) {
        int32_t i = entry_append();
        gfx_tex_entry *e = tex_entry(i);
        e->key = e->base_key = key;
        e->width = e->height = 8;
        // 8 x 8 pixels of 4 bytes. With the pixels there and the state ready, the entry can be
        // placed without a decode.
        e->pixels = (uint8_t *)calloc(256, 1);
        e->state = TEX_READY;
        map_put(&tx.models[tm].map, key, i);
        return i;
    }
    // The character number takes the low 14 bits and the layer sits above them: layer 1, character
    // 9 is word 0x4009.
    uint32_t word(int L, uint32_t n) { return tx.tile_map[(uint32_t)L << 14 | n]; }
    void pass() { gfx_tex_tiles(snap.get(), &p); }
};

// How the expected numbers come about: supplement 0x1F goes above the low 10 bits of 0x5405,
// giving 0x7C05, cut to 14 bits as 0x3C05. With bit 14 set, 0x4007 adds only its bits 2-4, at bit
// 12: 0x1ABC. A 2 x 2 name is shifted left by two and takes supplement bits 0-1 below: 0x10 with 2
// gives 0x42.
TEST_F(TexTiles, PatternNamesAndKeys) {
    struct row {
        const char *name;
        uint32_t c, cc, pns, sup, w0;
        int32_t w1;
        uint32_t n;  // the character number the name gives
    } rows[] = {
        {"one word, 1 cell, 16 colours", 1, 0, 1, 0x0000, 0x0123, -1, 0x123},
        {"one word: supplement bits 0-4 above bit 10", 1, 0, 1, 0x001F, 0x5405, -1, 0x3C05 & 0x3FFF},
        {"one word, supplement bit 14: 12 bits of name", 1, 0, 1, 0x4007, 0x0ABC, -1, 0x1ABC},
        {"one word, 2 x 2: four cells a name", 2, 0, 1, 0x0002, 0x0010, -1, 0x42},
        {"one word, 2 x 2, supplement bit 14", 2, 1, 1, 0x4001, 0x0100, -1, 0x401},
        {"one word, 1 cell, 256 colours", 1, 1, 1, 0x0000, 0x0200, -1, 0x200},
        {"two words: the second holds the number", 1, 0, 2, 0xFFFF, 0xC07F, 0x1234, 0x1234},
        {"two words, 15 bits masked to 14", 2, 1, 2, 0, 0, 0x7FF0, 0x3FF0},
    };
    for (const row &c : rows) {
        SCOPED_TRACE(c.name);
        start();
        chars(0, c.c, c.cc, c.pns, c.sup, 0x40000);
        name_at(0x40000 + 2 * c.pns * 5, c.w0, c.w1);  // entry 5 of the page
        int32_t e = entry(char_key(c.n, c.c, c.cc));
        pass();
        EXPECT_NE(word(0, c.n), 0u);
        // The slot is read after the pass, which hands it out. Storing slot + 1 keeps 0 free for
        // "no replacement".
        EXPECT_EQ(word(0, c.n), (uint32_t)tex_entry(e)->slot + 1);
        EXPECT_EQ(tx.tile_changed, 1);
    }
}

TEST_F(TexTiles, SeedsSizesBoundsAndLayers) {
    // The same character on two layers: a word each, looked up once per layer.
    chars(0, 1, 0, 2, 0, 0x40000);
    chars(1, 1, 0, 2, 0, 0x40000);
    name_at(0x40000 + 4 * 7, 0, 9);
    name_at(0x40000 + 4 * 8, 0, 9);
    entry(char_key(9, 1, 0));
    tx.st_tiles = 0;
    pass();
    EXPECT_NE(word(0, 9), 0u);
    EXPECT_NE(word(1, 9), 0u);
    EXPECT_EQ(tx.st_tiles, 2u) << "once per layer, though two names show it on each";
    // Seeds and sizes: a 2 x 2 256-colour character over 256 bytes with 0x8102.
    start();
    chars(0, 2, 1, 2, 0, 0x40000);
    name_at(0x40000 + 4 * 3, 0, 0x100);
    // The size and seed are written out here rather than taken from char_key, so a mistake in that
    // helper cannot hide.
    entry(gfx_tex_hash(snap->zfx2_vram + 0x100 * 32, 256, 0x8102));
    pass();
    EXPECT_NE(word(0, 0x100), 0u);
    // A 64-byte pattern: 16,382 still ends at 0x80000, 16,383 would pass it.
    for (uint32_t n : {16382u, 16383u}) {
        SCOPED_TRACE(n);
        start();
        chars(0, 1, 1, 2, 0, 0x40000);
        name_at(0x40000 + 4 * 3, 0, n);
        entry(gfx_tex_hash(snap->zfx2_vram + n * 32, 64, 0x8101));  // past the end: the colour RAM
        pass();
        EXPECT_EQ(word(0, n) != 0, n == 16382u);
    }
    // Layers off, without priority, or of 2,048 colours are not looked at.
    for (int variant = 0; variant < 3; variant++) {
        SCOPED_TRACE(variant);
        start();
        uint32_t *l = chars(0, 1, 0, 2, 0, 0x40000);
        name_at(0x40000 + 4 * 3, 0, 12);
        entry(char_key(12, 1, 0));
        if (variant == 0) l[0] = 0;
        if (variant == 1) l[19] = 0;
        if (variant == 2) l[3] = 2;
        pass();
        EXPECT_EQ(word(0, 12), 0u);
    }
}

TEST_F(TexTiles, TheMapIsHandedOverOnlyWhenItChanged) {
    chars(0, 1, 0, 2, 0, 0x40000);
    name_at(0x40000 + 4 * 3, 0, 12);
    entry(char_key(12, 1, 0));
    tx.tiles_dirty = 1;
    pass();
    EXPECT_EQ(tx.tile_changed, 1);
    EXPECT_EQ(tx.tiles_dirty, 0);
    // Cleared by hand, so a 1 after the next pass can only come from that pass.
    tx.tile_changed = 0;
    pass();
    EXPECT_EQ(tx.tile_changed, 0) << "an unchanged frame sends no map";
    // The character no longer shown loses its word.
    name_at(0x40000 + 4 * 3, 0, 0);
    pass();
    EXPECT_EQ(word(0, 12), 0u);
    EXPECT_EQ(tx.tile_changed, 1);
    name_at(0x40000 + 4 * 3, 0, 12);
    pass();
    tx.tile_changed = 0;
    tx.tiles_dirty = 1;
    pass();
    EXPECT_EQ(tx.tile_changed, 1) << "a dirty map is sent though equal";
    tx.tile_changed = 0;
    // HD off: cleared and sent once.
    tx.hd_now = 0;
    tx.tiles_dirty = 1;
    pass();
    EXPECT_EQ(tx.tile_changed, 1);
    EXPECT_EQ(word(0, 12), 0u);
    tx.tile_changed = 0;
    pass();
    EXPECT_EQ(tx.tile_changed, 0);
}

TEST_F(TexTiles, Bitmaps) {
    struct row {
        const char *name;
        uint32_t cc, w, h;
        bool replaced;
    } rows[] = {
        {"512 x 256 RGB under 320 x 224: its top-left window", 3, 512, 256, true},
        {"exactly the display", 3, 320, 224, true},
        {"256 colours are never replaced", 1, 512, 256, false},
        {"one row short of the display", 3, 512, 223, false},
        {"one column short", 3, 319, 256, false},
    };
    for (const row &c : rows) {
        SCOPED_TRACE(c.name);
        start();
        uint32_t *l = layer(2);
        l[0] = 1, l[1] = 1, l[3] = c.cc, l[12] = 0x20000, l[13] = c.w, l[14] = c.h, l[19] = 3;
        std::vector<uint8_t> win;
        for (uint32_t y = 0; y < 224; y++)
            for (uint32_t b = 0; b < 640; b++)
                win.push_back(snap->zfx2_vram[(0x20000 + y * c.w * 2 + b) % 0x80000]);
        int32_t e = entry(gfx_tex_hash(win.data(), win.size(), 0x424D0003ull << 32 | 320u << 16 | 224u));
        pass();
        EXPECT_EQ(tx.bm_pair[2][0] != 0, c.replaced);
        if (!c.replaced) continue;
        EXPECT_EQ(tx.bm_pair[2][0], (uint32_t)tex_entry(e)->slot + 1);
        // Width in the low half, height in the high half.
        EXPECT_EQ(tx.bm_pair[2][1], 320u | 224u << 16);
        // The stage-layer words pass the pair on to the compose parameters.
        gfx_tex_bg_params(snap.get(), &p);
        EXPECT_EQ(layer(2)[30], tx.bm_pair[2][0]);
        EXPECT_EQ(layer(2)[31], tx.bm_pair[2][1]);
        EXPECT_EQ(layer(1)[30], 0u);
    }
}

}  // namespace
