// The sprite pass: which draws are keyed, which replacement each kind of draw gets, the HD words, the
// proportional text layout and the quad widening.
#include <math.h>

#include <memory>

#include "tex_fixture.h"

using namespace tt;

namespace {

float F(const gfx_sprite_record &r, int w) {
    float f;
    memcpy(&f, &r.w[w], 4);
    return f;
}
void setF(gfx_sprite_record &r, int w, float f) {
    memcpy(&r.w[w], &f, 4);
}

// A textured draw of w x h texels at (x, y), drawn one pixel per texel (V1 = V0 + w, as a scaled
// rectangle gives it), clip 0..703 x 0..511.
gfx_sprite_record draw(uint32_t addr, uint32_t w, uint32_t h, uint32_t mode, uint32_t colr, float x, float y,
                       uint32_t flips = 0) {
    gfx_sprite_record r = {};
    float vx[4] = {x, x + (float)w, x + (float)w, x}, vy[4] = {y, y, y + (float)h, y + (float)h};
    for (int k = 0; k < 4; k++) setF(r, 2 * k, vx[k]), setF(r, 2 * k + 1, vy[k]);
    r.w[8] = flips;
    r.w[9] = mode << 3;
    r.w[10] = colr;
    r.w[11] = addr;
    r.w[12] = w;
    r.w[13] = h;
    r.w[16] = 0, r.w[17] = 0, r.w[18] = 703, r.w[19] = 511;
    return r;
}

// Builds the loaded state of the texture code by hand: model() and entry() register replacements
// without reading image files, pass() runs the sprite pass, and shown() tells which entry a record
// got.
struct TexSprites : TexTest {
    std::unique_ptr<gfx_snapshot> snap{new gfx_snapshot()};
    void SetUp() override {
        TexTest::SetUp();
        start();
    }
    // Also called inside tests, between table rows or cases. Model and entry indexes from before
    // it must not be used afterwards, and switches such as text_on or menu_font have to be set
    // again.
    void start() {
        gfx_tex_reset_for_tests();
        tx.atlas_layers = 2;
        tx.palette = (uint32_t *)calloc(TEX_PALETTE_WORDS, 4);
        tx.textures_on = tx.text_on = 1;
        tx.art_model = tx.menu_font = -1;
        for (int k = 0; k < 4; k++) tx.chosen_model[k] = -1;
        tx.hd_now = 1;
        memset(snap.get(), 0, sizeof *snap);
        for (uint32_t i = 0; i < GFX_ZFX1_VRAM_SIZE; i++) snap->zfx1_vram[i] = (uint8_t)(i * 13 + (i >> 9));
    }
    // The first model of a kind becomes the chosen one, and later ones are only registered.
    // Redrawn art has a negative kind and so no place in chosen_model; art_model names it, and
    // there the last one counts.
    int model(int kind, const char *name) {
        int m = tx.model_count++;
        gfx_tex_model *md = &tx.models[m];
        memset(md, 0, sizeof *md);
        md->kind = kind;
        snprintf(md->name, sizeof md->name, "%s", name);
        md->font = -1;
        if (kind >= 0 && tx.chosen_model[kind] < 0) tx.chosen_model[kind] = m;
        if (kind == TEX_KIND_REDRAWN) tx.art_model = m;
        return m;
    }
    // A loaded file entry under key in model m (4 x 4 pixels).
    int32_t entry(int m, uint64_t key, int widen = 0) {
        int32_t i = entry_append();
        gfx_tex_entry *e = tex_entry(i);
        e->key = e->base_key = key;
        e->width = e->height = 4;
        e->pixels = (uint8_t *)calloc(64, 1);
        e->state = TEX_READY;
        e->redrawn = tx.models[m].kind < 0;
        e->widen_by = (uint8_t)widen;
        map_put(&tx.models[m].map, key, i);
        return i;
    }
    // A font model of DejaVu Sans.
    int font_model(int kind = TEX_KIND_GLYPHS, const char *name = "dv") {
        // Each name gets a folder of its own, since load_font is given a folder. Overwriting lets
        // a test load the same font again after start().
        fs::path f = dir / "fonts" / name;
        fs::create_directories(f);
        fs::copy_file(kDejaVu, f / "f.ttf", fs::copy_options::overwrite_existing);
        int m = model(kind, name);
        EXPECT_TRUE(load_font(f.c_str(), m));
        return m;
    }
    // 16 x 8 texels are 64 bytes in mode 0, 128 in mode 4 and 256 in mode 5. The colour word takes
    // no part; a redrawn file for one bank is stored under this key XORed with gfx_tex_bank_mix.
    uint64_t key(const gfx_sprite_record &r) {
        uint32_t m = (r.w[9] >> 3) & 7, w = r.w[12], h = r.w[13];
        uint32_t size = m <= 1 ? w * h / 2 : m <= 4 ? w * h : 2 * w * h;
        return gfx_tex_hash(snap->zfx1_vram + r.w[11], size, (uint64_t)m << 24 | w << 12 | h);
    }
    // The entry whose atlas slot a record's word 28 names, or -1.
    int32_t shown(const gfx_sprite_record &r) {
        // Word 28 holds the slot plus one, so that zero can mean no HD picture.
        if (!r.w[28]) return -1;
        // An entry owns its slot only while slot_gen matches the current generation; a stale one
        // with the same number is passed over. The -2 below marks a slot that no entry owns and
        // cannot be confused with -1.
        for (int32_t i = 0; i < tx.entry_count; i++)
            if (tex_entry(i)->slot == (int32_t)r.w[28] - 1 && tex_entry(i)->slot_gen == tx.generation)
                return i;
        return -2;
    }
    void pass(gfx_sprite_record *r, int n) { gfx_tex_sprites(snap.get(), r, n, nullptr); }
};

// 16 x 8 at 4 bits is 64 bytes: from 0x80000 - 64 the last byte is 0x7FFFF, and a start one byte
// later runs outside. In direct colour it is 256 bytes, so a start at 0x80000 - 255 passes the end
// by one.
TEST_F(TexSprites, KeyedOnlyWhollyInsideVram) {
    struct row {
        const char *name;
        uint32_t addr, w, h, mode;
        bool keyed;
    } rows[] = {
        {"16 x 8 at 4 bits ends exactly at 0x80000", 0x80000 - 64, 16, 8, 0, true},
        {"one byte more passes the end", 0x80000 - 63, 16, 8, 0, false},
        {"16 x 8 at 8 bits ends exactly at 0x80000", 0x80000 - 128, 16, 8, 4, true},
        {"direct colour one byte past", 0x80000 - 255, 16, 8, 5, false},
        {"a texture of no texels", 0x100, 0, 8, 0, false},
    };
    for (const row &c : rows) {
        SCOPED_TRACE(c.name);
        start();
        int s = model(TEX_KIND_SPRITES, "s");
        int a = model(TEX_KIND_REDRAWN, "redibujado");
        gfx_sprite_record r = draw(c.addr, c.w, c.h, c.mode, 0, 10, 10);
        // The key a walk past the end would compute (the snapshot's next bytes), in both models.
        entry(s, key(r));
        entry(a, key(r));
        pass(&r, 1);
        // Both models hold the key, so word 28 stays zero only if the pass refused to key the
        // draw.
        EXPECT_EQ(r.w[28] != 0, c.keyed);
    }
}

// The order the rows pin down: an ordinary draw tries redrawn art for its bank, plain redrawn art,
// portraits, then sprites. Mode 5 takes plain redrawn art or nothing. Glyph-shaped draws in mode 0
// try the glyphs model, then sprites, and get nothing while HD text is off.
TEST_F(TexSprites, TheEntryEachKindOfDrawGets) {
    // The values index ids below. NONE keeps its -1 there, which is also what shown() returns for
    // a record without an HD picture.
    enum { NONE, SPRITE, PORTRAIT, GLYPHS, ART, ART_BANKED };
    struct row {
        const char *name;
        uint32_t w, h, mode, colr;
        int text_off;
        int in_sprites, in_portraits, in_glyphs, in_art, in_art_banked;
        int want;
    } rows[] = {
        {"8 x 16 glyph-shaped with HD text off stays console art", 8, 16, 0, 0, 1, 1, 0, 0, 0, 0, NONE},
        {"untagged 8 x 8 glyph: the glyphs model first", 8, 8, 0, 0, 0, 1, 0, 1, 0, 0, GLYPHS},
        {"untagged 8 x 8 glyph: then the sprites model", 8, 8, 0, 0, 0, 1, 0, 0, 0, 0, SPRITE},
        {"glyph-shaped draws never take redrawn art", 8, 8, 0, 0, 0, 0, 0, 0, 1, 0, NONE},
        {"8 x 16 in mode 1 is an ordinary draw", 8, 16, 1, 0, 1, 1, 0, 0, 0, 0, SPRITE},
        {"mode 5: redrawn art by its plain key", 16, 8, 5, 0x7F0, 0, 1, 1, 0, 1, 0, ART},
        {"mode 5: never sprites or portraits", 16, 8, 5, 0, 0, 1, 1, 0, 0, 0, NONE},
        {"mode 5: a banked redrawn file is not looked at", 16, 8, 5, 0x100, 0, 0, 0, 0, 0, 1, NONE},
        {"redrawn art over portraits and sprites", 16, 8, 0, 0x120, 0, 1, 1, 0, 1, 0, ART},
        {"a banked redrawn file over the plain one", 16, 8, 0, 0x120, 0, 1, 0, 0, 1, 1, ART_BANKED},
        {"portraits over sprites", 32, 8, 4, 0x300, 0, 1, 1, 0, 0, 0, PORTRAIT},
        {"sprites last", 32, 8, 2, 0, 0, 1, 0, 0, 0, 0, SPRITE},
    };
    for (const row &c : rows) {
        SCOPED_TRACE(c.name);
        start();
        tx.text_on = !c.text_off;
        int s = model(TEX_KIND_SPRITES, "s"), p = model(TEX_KIND_PORTRAITS, "p"),
            g = model(TEX_KIND_GLYPHS, "g"), a = model(TEX_KIND_REDRAWN, "redibujado");
        gfx_sprite_record r = draw(0x2000, c.w, c.h, c.mode, c.colr, 20, 30);
        uint64_t k = key(r);
        // The bank is bits 4 to 10 of the colour word in mode 0 and bits 8 to 10 in the others:
        // 0x120 gives 0x120 in mode 0 but would give 0x100 in mode 4.
        uint32_t bank = c.mode == 0 ? c.colr & 0x7F0 : c.colr & 0x700;
        int32_t ids[6] = {-1, -1, -1, -1, -1, -1};
        if (c.in_sprites) ids[SPRITE] = entry(s, k);
        if (c.in_portraits) ids[PORTRAIT] = entry(p, k);
        if (c.in_glyphs) ids[GLYPHS] = entry(g, k);
        if (!c.in_art) entry(a, 0x5555);  // the art model exists, but without this key
        if (c.in_art) ids[ART] = entry(a, k);
        if (c.in_art_banked) ids[ART_BANKED] = entry(a, k ^ gfx_tex_bank_mix(bank));
        pass(&r, 1);
        EXPECT_EQ(shown(r), ids[c.want]);
    }
}

TEST_F(TexSprites, MissesKeepTheConsoleTexture) {
    // An image that failed to load: no HD words at all, no margin, not counted.
    int a = model(TEX_KIND_REDRAWN, "redibujado");
    gfx_sprite_record r = draw(0x2000, 32, 16, 0, 0, 10, 20);
    int32_t e = entry(a, key(r), 2);
    // The entry is found but its image is unusable. Its margin of 2 would move x from 10 to 8, so
    // x still at 10 shows that the quad was not widened.
    tex_entry(e)->state = TEX_FAILED;
    tx.st_sprites = 0;
    pass(&r, 1);
    EXPECT_EQ(r.w[28], 0u);
    EXPECT_EQ(r.w[29], 0u);
    EXPECT_FLOAT_EQ(F(r, 0), 10);
    EXPECT_EQ(tx.st_sprites, 0u);
    // A text-line slot while the glyph model has no font: no line entry, the ordinary lookups.
    start();
    int g = model(TEX_KIND_GLYPHS, "images");
    int s = model(TEX_KIND_SPRITES, "s");
    entry(g, 0x77);
    // Leaves free entries, so a lack of room cannot be the reason why the count below stays the
    // same.
    entry_reserve(tx.entry_count + 16);
    int32_t codes[2] = {'o', 'k'};
    gfx_hd_text_tag(0x4000, codes, 2, 0, 64);
    gfx_sprite_record t = draw(0x4000, 64, 16, 0, 0, 30, 40);
    int32_t sp = entry(s, key(t));
    int32_t before = tx.entry_count;
    pass(&t, 1);
    EXPECT_EQ(shown(t), sp);
    EXPECT_EQ(tx.entry_count, before);
}

TEST_F(TexSprites, RedrawnArtSwitchedOffOrEmptyIsSkipped) {
    int s = model(TEX_KIND_SPRITES, "s"), a = model(TEX_KIND_REDRAWN, "redibujado");
    gfx_sprite_record r = draw(0x2000, 16, 8, 0, 0, 0, 0);
    int32_t sp = entry(s, key(r));
    entry(a, key(r));
    // Both models hold the key, and with art switched on the redrawn entry would win.
    gfx_hd_set_art(0);
    pass(&r, 1);
    EXPECT_EQ(shown(r), sp);
}

TEST_F(TexSprites, WordsOfAWidenedRedrawnDrawAndTheStatistic) {
    int a = model(TEX_KIND_REDRAWN, "redibujado");
    gfx_sprite_record r[2] = {draw(0x2000, 32, 16, 0, 0, 10, 20), {}};
    r[1] = r[0];
    // The kind sits above the flip bits in word 8. The record keeps the texture words of r[0], so
    // a pass that ignored the kind would find the entry.
    r[1].w[8] = GFX_KIND_POLYGON << 4;  // untextured: never keyed
    entry(a, key(r[0]), 2);
    tx.st_sprites = 0;
    pass(r, 2);
    EXPECT_NE(r[0].w[28], 0u);
    EXPECT_EQ(r[0].w[29], 2u);
    EXPECT_FLOAT_EQ(F(r[0], 0), 8);
    EXPECT_EQ(r[1].w[28], 0u);
    EXPECT_EQ(tx.st_sprites, 1u);
    // Without HD this frame the records stay as the walk wrote them.
    gfx_sprite_record q = draw(0x2000, 32, 16, 0, 0, 10, 20);
    tx.hd_now = 0;
    pass(&q, 1);
    EXPECT_EQ(q.w[28], 0u);
}

TEST_F(TexSprites, TaggedGlyphsGetFontEntries) {
    ASSERT_TRUE(fs::exists(kDejaVu)) << "fonts-dejavu-core is missing: scripts/setup.sh installs it";
    int g = font_model();
    int s = model(TEX_KIND_SPRITES, "s");
    // The pass makes glyph entries only where there is free room, so this has to come first;
    // without room the draw falls back to its texture key.
    entry_reserve(tx.entry_count + 16);
    gfx_hd_glyph_tag(0x3000, 'A', 16);
    gfx_sprite_record r[3] = {draw(0x3000, 8, 16, 0, 0, 100, 50), draw(0x3000, 8, 16, 0, 0, 140, 80, 1),
                              draw(0x3000, 8, 16, 0, 0, 100, 120)};
    entry(s, key(r[0]));
    pass(r, 3);
    int32_t plain = shown(r[0]), mirrored = shown(r[1]);
    ASSERT_GE(plain, 0);
    ASSERT_GE(mirrored, 0);
    EXPECT_NE(plain, mirrored) << "mirrored and plain are two glyph entries";
    EXPECT_EQ(tex_entry(plain)->glyph_code, 'A');
    EXPECT_EQ(tex_entry(plain)->proportional, 1);
    EXPECT_EQ(tex_entry(mirrored)->proportional, 0);
    EXPECT_EQ(shown(r[2]), plain) << "the same glyph again is the same entry";
    EXPECT_EQ(r[0].w[29], 3u) << "proportional glyphs carry their margin";
    EXPECT_EQ(r[1].w[29], 0u) << "a mirrored glyph is neither moved nor enlarged";
    EXPECT_FLOAT_EQ(F(r[1], 0), 140);
    int32_t v;
    EXPECT_TRUE(map_get(&tx.models[g].map, gfx_tex_glyph_key('A', 16, 1), &v));
    // With the glyph code set mono, no entry is proportional.
    start();
    font_model();
    entry_reserve(tx.entry_count + 16);
    tx.text_mono = 1;
    gfx_hd_glyph_tag(0x3000, 'A', 16);
    gfx_sprite_record m = draw(0x3000, 8, 16, 0, 0, 100, 50);
    pass(&m, 1);
    ASSERT_GE(shown(m), 0);
    EXPECT_EQ(tex_entry(shown(m))->proportional, 0);
}

TEST_F(TexSprites, GlyphFontChoiceAndFallbacks) {
    ASSERT_TRUE(fs::exists(kDejaVu)) << "fonts-dejavu-core is missing: scripts/setup.sh installs it";
    struct row {
        const char *name;
        int size;       // tag height
        int menu;       // a menu font exists
        int spare;      // free entries
        int want_menu;  // the entry is made in the menu font
        int want_key;   // falls back to the texture key (glyphs model)
    } rows[] = {
        {"an 8-high tag takes the menu font", 8, 1, 1, 1, 0},
        {"a 16-high tag keeps the dialogue font", 16, 1, 1, 0, 0},
        {"no free entry: the texture key", 16, 0, 0, 0, 1},
    };
    for (const row &c : rows) {
        SCOPED_TRACE(c.name);
        start();
        int g = font_model();
        int mf = c.menu ? font_model(TEX_KIND_MENU_FONT, "menu") : -1;
        tx.menu_font = mf;
        gfx_hd_glyph_tag(0x3000, 'B', c.size);
        gfx_sprite_record r = draw(0x3000, 8, (uint32_t)c.size, 0, 0, 10, 10);
        int32_t by_key = entry(g, key(r));
        // Either leaves room or uses up the entries to the exact capacity, so that the pass cannot
        // add a glyph.
        if (c.spare)
            entry_reserve(tx.entry_count + 8);
        else
            while (tx.entry_count < tx.entry_cap) entry_append();
        pass(&r, 1);
        int32_t e = shown(r);
        if (c.want_key) {
            EXPECT_EQ(e, by_key);
            continue;
        }
        ASSERT_GE(e, 0);
        EXPECT_EQ(tex_entry(e)->glyph_code, 'B');
        EXPECT_EQ(tex_entry(e)->font, (uint8_t)tx.models[c.want_menu ? mf : g].font);
    }
}

TEST_F(TexSprites, TextLineSlotsGiveRasterisedLines) {
    ASSERT_TRUE(fs::exists(kDejaVu)) << "fonts-dejavu-core is missing: scripts/setup.sh installs it";
    int g = font_model();
    entry_reserve(tx.entry_count + 16);
    int32_t codes[3] = {'H', 'i', '!'};
    // Ties the address to a line of three codes, 64 texels wide. The width is part of the match,
    // so the 32-wide draw at the same address gets nothing.
    gfx_hd_text_tag(0x4000, codes, 3, 2, 64);
    gfx_sprite_record r[2] = {draw(0x4000, 64, 16, 0, 0, 30, 40), draw(0x4000, 32, 16, 0, 0, 30, 60)};
    setenv("BV_TEXT_TRACE", "1", 1);
    testing::internal::CaptureStderr();
    pass(r, 2);
    std::string log = testing::internal::GetCapturedStderr();
    int32_t line = shown(r[0]);
    ASSERT_GE(line, 0);
    ASSERT_NE(tex_entry(line)->text_words, nullptr);
    EXPECT_EQ(tex_entry(line)->text_words[3], (uint32_t)'!');
    // Lines are drawn at 8 pixels a texel, so 64 texels give 512.
    EXPECT_EQ(tex_entry(line)->width, 8 * 64);
    EXPECT_EQ(shown(r[1]), -1) << "another width is not that line";
    EXPECT_EQ(count_of(log, "text line 04000 64x16: entry"), 1) << log;
    EXPECT_EQ(count_of(log, "text line"), 1) << "the trace runs once: " << log;
    // Another text in the slot: a new entry for the new key.
    codes[2] = '?';
    // Tagging the address again replaces its text. The key depends on the text, so the pass makes
    // a second entry and leaves the first as it is.
    gfx_hd_text_tag(0x4000, codes, 3, 2, 64);
    gfx_sprite_record q = draw(0x4000, 64, 16, 0, 0, 30, 40);
    pass(&q, 1);
    ASSERT_GE(shown(q), 0);
    EXPECT_NE(shown(q), line);
    int32_t v;
    EXPECT_TRUE(map_get(&tx.models[g].map, tex_entry(shown(q))->key, &v));
    // HD text off: the line is an ordinary draw.
    tx.text_on = 0;
    gfx_sprite_record o = draw(0x4000, 64, 16, 0, 0, 30, 40);
    pass(&o, 1);
    EXPECT_EQ(o.w[28], 0u);
    // The variable belongs to the process and would otherwise stay set for later tests.
    unsetenv("BV_TEXT_TRACE");
}

// ---- Quad widening and the layout ------------------------------------------------------------------

TEST_F(TexSprites, WidenQuad) {
    gfx_sprite_record r = draw(0, 32, 16, 0, 0, 10, 20);
    // At one pixel a texel, x from 10 to 42 becomes 8 to 44 and y from 20 to 36 becomes 18 to 38.
    // Words 24 to 27 take the bounding box as left, top, right, bottom.
    widen_quad(&r, 2);
    const float want[8] = {8, 18, 44, 18, 44, 38, 8, 38};
    for (int k = 0; k < 8; k++) EXPECT_FLOAT_EQ(F(r, k), want[k]) << "coordinate " << k;
    EXPECT_EQ(r.w[29], 2u);
    EXPECT_FLOAT_EQ(F(r, 24), 8);
    EXPECT_FLOAT_EQ(F(r, 27), 38);
    // The bounding box stays inside the system clip.
    gfx_sprite_record c = draw(0, 32, 16, 0, 0, 0, 0);
    // Widened by 3 the quad spans -3 to 35 by -3 to 19, so all four sides of the box are cut to
    // the clip.
    c.w[16] = 2, c.w[17] = 1, c.w[18] = 20, c.w[19] = 10;
    widen_quad(&c, 3);
    EXPECT_FLOAT_EQ(F(c, 24), 2);
    EXPECT_FLOAT_EQ(F(c, 25), 1);
    EXPECT_FLOAT_EQ(F(c, 26), 20);
    EXPECT_FLOAT_EQ(F(c, 27), 10);
    // A rotated quad grows along its own axes.
    gfx_sprite_record q = {};
    // From corner 0 to corner 1, the texture's width, runs down the screen, and its height runs
    // left. One texel outwards thus moves corner 0 to (1, -1) and corner 2 from (-16, 8) to (-17,
    // 9).
    const float v[8] = {0, 0, 0, 8, -16, 8, -16, 0};  // 8 x 16 turned a quarter
    for (int k = 0; k < 8; k++) setF(q, k, v[k]);
    q.w[12] = 8, q.w[13] = 16, q.w[16] = (uint32_t)-100, q.w[17] = (uint32_t)-100, q.w[18] = 100,
    q.w[19] = 100;
    widen_quad(&q, 1);
    EXPECT_FLOAT_EQ(F(q, 0), 1);
    EXPECT_FLOAT_EQ(F(q, 1), -1);
    EXPECT_FLOAT_EQ(F(q, 4), -17);
    EXPECT_FLOAT_EQ(F(q, 5), 9);
}

TEST_F(TexSprites, PropCmpOrder) {
    // Has to match the layout prop_cmp reads through its pointers. Sorting by y, h, font and then
    // x puts the glyphs of one line next to each other, from left to right.
    struct rec {
        float y, h, font, x, k;
    };
    rec a = {10, 16, 0, 50, 0}, b = a;
    EXPECT_EQ(prop_cmp(&a, &b), 0);
    b.x = 60;
    EXPECT_EQ(prop_cmp(&a, &b), -1);
    b.font = -1;
    EXPECT_EQ(prop_cmp(&a, &b), 1) << "font before x";
    b = a, b.h = 8;
    EXPECT_EQ(prop_cmp(&a, &b), 1) << "h before font";
    b = a, b.y = 9, b.h = 99;
    EXPECT_EQ(prop_cmp(&a, &b), 1) << "y first";
}

struct TexLayout : TexSprites {
    int g = -1;
    float scale = 0, A = 0;
    void SetUp() override {
        TexSprites::SetUp();
        ASSERT_TRUE(fs::exists(kDejaVu)) << "fonts-dejavu-core is missing: scripts/setup.sh installs it";
        g = font_model();
        entry_reserve(tx.entry_count + 64);
        // Capitals are scaled to 88 pixels, which at 8 pixels a texel is 11 texels. A is the width
        // of an empty cell: the font's own space, but at least 3 texels.
        scale = 88.0f / tx.fonts[0].cap_height;
        A = fmaxf(3.0f, adv(' '));
    }
    // The advance in font units times scale is in pixels, and 0.125 turns it into texels. Expected
    // positions are built from this, not from fixed numbers, so they follow the installed font.
    float adv(int code) {
        int a = 0, l = 0;
        stbtt_GetGlyphHMetrics(&tx.fonts[0].info, stbtt_FindGlyphIndex(&tx.fonts[0].info, code), &a, &l);
        return (float)a * scale * 0.125f;
    }
    // 8 x 16 glyph draws of text at the given x positions (one VRAM glyph per character).
    std::vector<gfx_sprite_record> line(const char *text, const std::vector<float> &xs, float y = 50) {
        std::vector<gfx_sprite_record> r;
        for (size_t i = 0; i < xs.size(); i++) {
            // One address for each character code: 'W' is 0x57 and gets 0x15700. A glyph takes 64
            // bytes, so steps of 0x100 never overlap, and a repeated letter shares its texture and
            // tag.
            uint32_t addr = 0x10000 + 0x100 * (uint32_t)(unsigned char)text[i];
            gfx_hd_glyph_tag(addr, (unsigned char)text[i], 16);
            r.push_back(draw(addr, 8, 16, 0, 0, xs[i], y));
        }
        return r;
    }
    // x0 of each record after the layout, before the 3-texel margin.
    float x0(const gfx_sprite_record &r) { return F(r, 0) + 3.0f * (F(r, 2) - F(r, 0)) / (8 + 6); }
};

TEST_F(TexLayout, ALineIsSetWithTheFontsAdvances) {
    auto r = line("Wil!", {100, 108, 116, 132});
    pass(r.data(), (int)r.size());
    // Each glyph starts where the one before ends, its advance plus 0.35 texels of spacing. The
    // step from 116 to 132 is two cells, so one empty cell adds A.
    float W0 = adv('W') + 0.35f, p1 = W0, W1 = p1 + adv('i') + 0.35f, p2 = W1, W2 = p2 + adv('l') + 0.35f;
    float p3 = W2 + A;  // one empty cell before the fourth glyph
    const float want[4] = {100, 100 + p1, 100 + p2, 100 + p3};
    for (int k = 0; k < 4; k++) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(x0(r[k]), want[k], 1e-3);
        EXPECT_EQ(r[k].w[29], 3u);
        EXPECT_NEAR(F(r[k], 2) - F(r[k], 0), 14, 1e-4) << "8 texels and 3 on each side";
    }
}

TEST_F(TexLayout, GapsLimitsCentringAndCompression) {
    // A glyph 17 pixels on starts a new line; the first line's limit is its x - 4 = 113, which the
    // wide "WWWW" (far more than 16 pixels) must be compressed into.
    auto r = line("WWWWx", {80, 88, 96, 104, 129});
    pass(r.data(), (int)r.size());
    // Four advances with three spacings between them, hence the 0.35 taken off. The line has room
    // from 80 to 129 - 4 = 125, that is 45 pixels, and f shrinks its steps to fit.
    float W = 4 * (adv('W') + 0.35f) - 0.35f, f = (129 - 4 - 80) / W;
    // Guards the case itself: at 1 or more nothing would be compressed, and the positions below
    // would not test it.
    ASSERT_LT(f, 1.0f);
    EXPECT_NEAR(x0(r[0]), 80, 1e-3);
    EXPECT_NEAR(x0(r[3]), 80 + 3 * (adv('W') + 0.35f) * f, 1e-3);
    EXPECT_NEAR(x0(r[4]), 129, 1e-3) << "the new line starts where it was";
    // A centred line (its console centre at 160) stays centred and is not stretched.
    auto c = line("il", {152, 160});
    pass(c.data(), (int)c.size());
    // The console cells run from 152 to 168. The text is narrower than these 16 pixels, and the
    // slack is split evenly between both sides.
    float Wc = adv('i') + 0.35f + adv('l');
    float start = 152 + (16 - Wc) / 2;
    EXPECT_NEAR(x0(c[0]), start, 1e-3);
    EXPECT_NEAR(x0(c[1]), start + adv('i') + 0.35f, 1e-3);
    // A narrow left-aligned line keeps its own widths (f = 1).
    auto n = line("ii", {20, 28});
    // The cells span 20 to 36, far from the screen's centre, so the step between the letters is
    // the font's and not the console's 8 pixels.
    pass(n.data(), (int)n.size());
    EXPECT_NEAR(x0(n[1]) - x0(n[0]), adv('i') + 0.35f, 1e-3);
}

TEST_F(TexLayout, RowsHeightsAndTheRightEdge) {
    // Two rows are two lines; the right edge (312) limits a line that runs off the screen.
    std::vector<float> xs;
    // The last cell ends at 306 + 8 = 314, past the edge at 312, which leaves 62 pixels for the
    // line.
    for (int i = 0; i < 8; i++) xs.push_back(250 + 8 * (float)i);
    auto r = line("MMMMMMMM", xs);
    auto below = line("M", {250}, 70);
    r.push_back(below[0]);
    pass(r.data(), (int)r.size());
    float W = 8 * (adv('M') + 0.35f) - 0.35f;
    float f = (312 - 250) / W;
    ASSERT_LT(f, 1.0f);
    EXPECT_NEAR(x0(r[7]), 250 + 7 * (adv('M') + 0.35f) * f, 1e-3);
    EXPECT_NEAR(x0(r[8]), 250, 1e-3);
    // Widened columns move both edges.
    start();
    // The font model has to be loaded again after start(); scale and W stay valid because it is
    // the same font.
    g = font_model();
    entry_reserve(tx.entry_count + 64);
    // Moves the right limit from 312 to 344. A line from 282 then has the same 62 pixels as
    // before, so it is compressed by the same factor.
    snap->wide_x = 32;
    snap->scene_wide = 1;
    xs.clear();
    for (int i = 0; i < 8; i++) xs.push_back(282 + 8 * (float)i);
    auto w = line("MMMMMMMM", xs);
    pass(w.data(), (int)w.size());
    EXPECT_NEAR(x0(w[7]), 282 + 7 * (adv('M') + 0.35f) * ((344 - 282) / W), 1e-3);
}

}  // namespace
