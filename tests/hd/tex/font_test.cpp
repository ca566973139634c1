// HD fonts (DejaVu from fonts-dejavu-core), the glyph code table, rasterising, image loading
// failures, glyph tags and text-line slots.
#include <algorithm>

#include "common/in_time.h"
#include "tex_fixture.h"

using namespace tt;

namespace {

// Builds small texpack trees under dir / "tp", runs scan() on them and then reads the tables in
// the shared tx state or the pixels of a loaded entry. one_font() sets up a single font, glyph()
// rasterises characters from it, and channel_extent() measures the ink left in a channel. Text
// lines take another route: the test fills an entry's text_words itself and passes the entry to
// load_entry(). Files have to be in place before scan(), and tests that scan in a loop reset the
// state before each round.
struct TexFont : TexTest {
    // Links a font file into a folder under the texpack (the font is read through the link).
    void font(const fs::path &folder, const char *file = kDejaVu, const char *name = "font.ttf") {
        // An existing folder is fine here, but create_symlink throws if the link is already there,
        // so a folder takes one call per file name. The link target is not checked, which is why
        // the tests first assert that kDejaVu exists.
        fs::create_directories(folder);
        fs::create_symlink(file, folder / name);
    }
    // A glyph entry of the first font, rasterised at once.
    gfx_tex_entry *glyph(int32_t code, int size, int proportional) {
        // Kind 3 stands for the glyphs folder. The model "f" is the one one_font() makes, so that
        // has to run first.
        int32_t m = model_of(3, "f");
        int32_t idx =
            add_glyph_entry(m, gfx_tex_glyph_key((uint32_t)code, (uint32_t)size, proportional), code, size);
        gfx_tex_entry *e = tex_entry(idx);
        // add_glyph_entry() takes no such argument, so the flag is set by hand. It must be in
        // place before load_entry() draws, since a proportional glyph gets a canvas 112 wide
        // instead of 64.
        e->proportional = (uint8_t)proportional;
        load_entry(e);
        return e;
    }
    // Returns void because the ASSERT macros need that. A failed ASSERT leaves this helper, not
    // the test that called it.
    void one_font() {
        ASSERT_TRUE(fs::exists(kDejaVu)) << "fonts-dejavu-core is missing: scripts/setup.sh installs it";
        font(dir / "tp" / "glyphs" / "f");
        scan();
        ASSERT_EQ(tx.font_count, 1);
    }
};

// Extent of the non-zero values of one channel: columns and rows.
struct extent {
    // Starts inside out: the first hit pulls both ends onto itself, and without a hit x1 stays
    // below x0, which w() and h() report as 0.
    int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
    // Both ends are inclusive, hence the + 1: columns 3 to 5 give 3.
    int w() const { return x1 < x0 ? 0 : x1 - x0 + 1; }
    int h() const { return y1 < y0 ? 0 : y1 - y0 + 1; }
};
extent channel_extent(const gfx_tex_entry *e, int c) {
    extent x;
    // Pixels are four interleaved bytes. With a width of 64, channel 3 at column 2 of row 1 is
    // byte 4 * (64 + 2) + 3 = 267. The entry must be loaded, as pixels is read without a null
    // check.
    for (int y = 0; y < e->height; y++)
        for (int i = 0; i < e->width; i++)
            if (e->pixels[4 * ((size_t)y * e->width + i) + c]) {
                x.x0 = std::min(x.x0, i), x.x1 = std::max(x.x1, i);
                x.y0 = std::min(x.y0, y), x.y1 = std::max(x.y1, y);
            }
    return x;
}

// One scan covers a code table, a sound font, a damaged font, a folder of plain images and a menu
// font, so the checks also show that one folder's failure leaves its neighbours alone.
TEST_F(TexFont, FontFoldersCodeLinesAndGlyphEntries) {
    ASSERT_TRUE(fs::exists(kDejaVu)) << "fonts-dejavu-core is missing: scripts/setup.sh installs it";
    fs::path g = dir / "tp" / "glyphs";
    put(g / "codes.txt", "# key code height\n41 0 8\n42 43\n1f 45 12\n2f 47 8\n  3f 49 16\nzz 1 8\n");
    font(g / "a_font");
    put(g / "a_font" / "0000000000000044.png", png(1, 1, 0));
    // The upper-case extension still marks this as a font, so the folder counts as a font folder
    // that failed to load and not as an image folder.
    put(g / "bad" / "broken.TTF", std::string(4000, 'x'));
    put(g / "bad" / "0000000000000045.png", png(1, 1, 0));
    put(g / "images" / "0000000000000046.png", png(1, 1, 0));
    // A different file name and the extension .otf, to show that neither "font.ttf" nor .ttf is
    // required.
    font(dir / "tp" / "glyphs_menu" / "menu1", kDejaVuMono, "m.otf");
    std::string log = scan();
    ASSERT_EQ(tx.code_count, 3) << "comment, code 0, two fields and bad hex are skipped";
    EXPECT_EQ(tx.code_key[0], 0x1fu);
    EXPECT_EQ(tx.code_code[0], 0x45);
    EXPECT_EQ(tx.code_size[0], 16) << "12 is stored as 16";
    EXPECT_EQ(tx.code_size[1], 8);
    EXPECT_EQ(tx.code_size[2], 16);
    // model_of() takes the kind first: 3 for glyphs and -2 for glyphs_menu. The damaged folder
    // still becomes a model, so its index is valid although its font is -1.
    int a = model_of(3, "a_font"), bad = model_of(3, "bad"), img = model_of(3, "images"),
        menu = model_of(-2, "menu1");
    ASSERT_TRUE(a >= 0 && bad >= 0 && img >= 0 && menu >= 0);
    EXPECT_EQ(tx.models[a].font, 0);
    EXPECT_EQ(tx.models[a].map.used, 3u)
        << "one entry per code line; the image beside the font is not registered";
    // The map holds indices into the entry table, so a value found here goes through tex_entry()
    // before its fields can be read.
    int32_t v;
    EXPECT_FALSE(map_get(&tx.models[a].map, 0x44, &v));
    ASSERT_TRUE(map_get(&tx.models[a].map, 0x2f, &v));
    EXPECT_EQ(tex_entry(v)->glyph_code, 0x47);
    EXPECT_EQ(tex_entry(v)->glyph_size, 8);
    EXPECT_EQ(tex_entry(v)->cls, 1);
    EXPECT_EQ(tx.models[bad].font, -1);
    EXPECT_EQ(tx.models[bad].map.used, 0u) << "a damaged font folder is not scanned for images";
    EXPECT_EQ(count_of(log, "gfx: HD font " + (g / "bad" / "broken.TTF").string() + ": cannot load"), 1)
        << log;
    EXPECT_EQ(tx.models[img].map.used, 1u);
    // Slot 1 follows a_font's slot 0 directly: the damaged font between them used up none.
    EXPECT_EQ(tx.models[menu].font, 1);
    EXPECT_EQ(tx.models[menu].map.used, 3u) << "menu fonts get the glyph entries too";
    ASSERT_TRUE(map_get(&tx.models[menu].map, 0x2f, &v));
    EXPECT_EQ(tex_entry(v)->font, 1) << "each font model's entries name its own slot";
    EXPECT_EQ(tx.menu_font, menu);
    EXPECT_NE(log.find("gfx: HD menu font: 1 font(s), showing menu1"), std::string::npos) << log;
    EXPECT_EQ(tx.chosen_model[3], a);
    EXPECT_GE(tx.entry_cap, tx.entry_count + 4096) << "spare entries for glyphs made during play";
    EXPECT_FLOAT_EQ(tx.fonts[0].cap_height, 1493.0f) << "the top of DejaVu Sans' H";
}

// Folders f00 to f15 fill the 16 font slots. f16 finds none left, so it is treated as an image
// folder and its PNG becomes an entry, while the PNG beside the font in f15 stays out.
TEST_F(TexFont, TheSeventeenthFontFolderIsScannedForImages) {
    ASSERT_TRUE(fs::exists(kDejaVu)) << "fonts-dejavu-core is missing: scripts/setup.sh installs it";
    for (int i = 0; i < 17; i++) {
        char name[16];
        // The number is padded to two digits so that name order equals counting order. Without it
        // "f10" would sort before "f2" and f16 would not come last.
        snprintf(name, sizeof name, "f%02d", i);
        font(dir / "tp" / "glyphs" / name);
        put(dir / "tp" / "glyphs" / name / "0000000000000001.png", png(1, 1, 0));
    }
    scan();
    EXPECT_EQ(tx.font_count, 16);
    EXPECT_EQ(tx.models[model_of(3, "f15")].map.used, 0u);
    EXPECT_EQ(tx.models[model_of(3, "f16")].font, -1);
    EXPECT_EQ(tx.models[model_of(3, "f16")].map.used, 1u);
}

// The rasteriser divides by the cap height: a font whose "H" has no box, or one that does not rise
// above the baseline, takes 700 units.
TEST_F(TexFont, ACapHeightOfZeroOrNoHTakes700) {
    ASSERT_TRUE(fs::exists(kDejaVu)) << "fonts-dejavu-core is missing: scripts/setup.sh installs it";
    std::string ttf = slurp(kDejaVu);
    // Font files are big-endian. The cast to uint8_t comes first because char may be signed, and a
    // byte of 0x80 or more would otherwise spread its sign over the upper bits. The bytes 05 D5
    // read as 0x5D5 = 1493.
    auto u16 = [&](size_t at) { return (uint32_t)(uint8_t)ttf[at] << 8 | (uint8_t)ttf[at + 1]; };
    auto u32 = [&](size_t at) { return u16(at) << 16 | u16(at + 2); };
    // The table directory follows a 12-byte header in records of 16 bytes, with the tag at 0 and
    // the file offset at 8. The result 0 means not found, as no table can start inside the header.
    auto table = [&](const char *tag) -> size_t {
        for (uint32_t i = 0, n = u16(4); i < n; i++)
            if (!memcmp(&ttf[12 + 16 * i], tag, 4)) return u32(12 + 16 * i + 8);
        return 0;
    };
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, (const unsigned char *)ttf.data(), 0));
    int g = stbtt_FindGlyphIndex(&info, 'H');
    size_t head = table("head"), loca = table("loca"), glyf = table("glyf");
    ASSERT_TRUE(g > 0 && head && loca && glyf);
    // This field of the head table picks the loca format: 32-bit byte offsets, or 16-bit values
    // holding half the offset. In the short form a stored 100 means byte 200.
    bool long_loca = u16(head + 50) != 0;
    size_t off = long_loca ? u32(loca + 4 * g) : 2 * u16(loca + 2 * g);
    std::string flat = ttf, none = ttf;
    // A glyph starts with its contour count, xMin, yMin, xMax and yMax, two bytes each, so yMax
    // sits at byte 8. 0xFFFB read as a signed 16-bit number is -5.
    flat[glyf + off + 8] = (char)0xFF;  // yMax = -5
    flat[glyf + off + 9] = (char)0xFB;
    // A glyph's length is the next loca entry minus its own. Copying H's offset over its successor
    // makes that length 0, which the format reads as a glyph without an outline.
    if (long_loca)
        memcpy(&none[loca + 4 * (g + 1)], &none[loca + 4 * g], 4);  // an empty outline
    else
        memcpy(&none[loca + 2 * (g + 1)], &none[loca + 2 * g], 2);
    put(dir / "fonts" / "flat.ttf", flat);
    put(dir / "fonts" / "none.ttf", none);
    // The folder names a, b and c fix the font slots 0, 1 and 2 checked below. The temporary path
    // behind c_str() lives until the call returns, long enough for the link to be made.
    font(dir / "tp" / "glyphs" / "a", (dir / "fonts" / "flat.ttf").c_str());
    font(dir / "tp" / "glyphs" / "b", (dir / "fonts" / "none.ttf").c_str());
    font(dir / "tp" / "glyphs" / "c");
    scan();
    ASSERT_EQ(tx.font_count, 3);
    EXPECT_FLOAT_EQ(tx.fonts[0].cap_height, 700.0f) << "H with a top below the baseline";
    EXPECT_FLOAT_EQ(tx.fonts[1].cap_height, 700.0f) << "H without a box";
    EXPECT_FLOAT_EQ(tx.fonts[2].cap_height, 1493.0f);
}

// Proportional glyphs get 48 more pixels each way, 64 to 112 and 128 to 176, while the 16-pixel
// size doubles the height of the plain 8-pixel canvas.
TEST_F(TexFont, CanvasSizesShadowsAndTheSqueeze) {
    one_font();
    struct row {
        const char *name;
        int size, proportional, w, h, shadow;
    } rows[] = {
        {"8-pixel glyph", 8, 0, 64, 64, 0},
        {"16-pixel glyph", 16, 0, 64, 128, 1},
        {"proportional 8-pixel glyph", 8, 1, 112, 112, 0},
        {"proportional 16-pixel glyph", 16, 1, 112, 176, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        gfx_tex_entry *e = glyph('A', r.size, r.proportional);
        ASSERT_EQ(e->state, TEX_READY);
        EXPECT_EQ(e->width, r.w);
        EXPECT_EQ(e->height, r.h);
        // Red holds the glyph's coverage and green its shadow. They are measured apart so that the
        // shadow's offset can be compared with the glyph itself.
        extent cov = channel_extent(e, 0), sh = channel_extent(e, 1);
        EXPECT_GT(cov.w(), 10);
        EXPECT_EQ(sh.w() > 0, r.shadow == 1) << "a shadow at 16 pixels only";
        if (r.shadow) {
            EXPECT_GT(sh.x1, cov.x1) << "the shadow lies right of and below the glyph";
            EXPECT_GT(sh.y1, cov.y1);
        }
        extent al = channel_extent(e, 3);
        // Alpha has to cover glyph and shadow together: with coverage in columns 10 to 40 and a
        // shadow in 14 to 44 its width is 44 - 10 + 1 = 35. Without a shadow sh.x1 is -1, so the
        // maximum falls back to the glyph's own right edge.
        EXPECT_EQ(al.w(), std::max(cov.x1, sh.x1) - std::min(cov.x0, sh.w() ? sh.x0 : cov.x0) + 1);
        EXPECT_EQ(channel_extent(e, 2).w(), 0) << "blue stays 0";
    }
    // At the 16-pixel metrics a W is wider than its 48-pixel cell: squeezed to it, at full height.
    gfx_tex_entry *w = glyph('W', 16, 0), *h = glyph('H', 16, 0);
    extent ew = channel_extent(w, 0), eh = channel_extent(h, 0);
    // channel_extent() counts faint edge pixels too, so one column over the 48 of the cell is
    // allowed. The lower bound catches a W squeezed more than needed.
    EXPECT_LE(ew.w(), 49);
    EXPECT_GE(ew.w(), 46);
    EXPECT_NEAR(ew.h(), eh.h(), 1) << "W keeps the height of H";
    EXPECT_NEAR(eh.h(), 88, 1) << "the cap height is 88 pixels at 16-pixel metrics";
    EXPECT_GE(ew.x0, 0);
}

TEST_F(TexFont, TextLinesRasteriseGlyphByGlyph) {
    one_font();
    struct row {
        const char *name;
        uint32_t count, x, width;
        uint32_t code;
        int w;
        bool ink;
    } rows[] = {
        {"38 characters over 240 pixels", 38, 4, 240, 'M', 1920, true},
        {"all spaces: transparent, not failed", 5, 0, 40, ' ', 320, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // A bare entry without model or key is enough here, because the text words alone carry
        // what load_entry() needs for a line.
        int32_t idx = entry_append();
        gfx_tex_entry *e = tex_entry(idx);
        // One word more than the characters: word 0 is the header and the codes follow from word
        // 1.
        std::vector<uint32_t> words(r.count + 1, r.code);
        // The header packs the count in bits 0 to 7, the start x in bits 8 to 15 and the width
        // from bit 16. The first row gives 38 | 4 << 8 | 240 << 16 = 0xF00426.
        words[0] = r.count | r.x << 8 | r.width << 16;
        // The entry gets a heap copy, since words is gone at the end of this round.
        e->text_words = (uint32_t *)malloc(words.size() * 4);
        memcpy(e->text_words, words.data(), words.size() * 4);
        load_entry(e);
        ASSERT_EQ(e->state, TEX_READY);
        // The canvas is 8 times the line's width, so 240 gives 1920 and 40 gives 320. The height
        // is 128 in both rows.
        EXPECT_EQ(e->width, r.w);
        EXPECT_EQ(e->height, 128);
        extent a = channel_extent(e, 3);
        EXPECT_EQ(a.w() > 0, r.ink);
        if (r.ink) {
            EXPECT_GE(a.x0, 8 * 4) << "the line starts at 8 x its start x";
            EXPECT_EQ(a.x1, r.w - 1) << "glyphs past the right edge are cut there";
            extent sh = channel_extent(e, 1);
            EXPECT_GT(sh.w(), 0) << "text lines have a shadow";
        }
    }
}

TEST_F(TexFont, UnreadableAndForeignFilesFailOnceAndForAll) {
    // The file is named .png but its bytes open with BM, so the load has to judge the content and
    // not the extension.
    static const uint8_t bmp[58] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0,   0, 1, 0,
                                    0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,  0, 0,   0, 0, 0,
                                    0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 255, 0};
    put(dir / "tp" / "sprites" / "m" / "0000000000000002.png", std::string((const char *)bmp, sizeof bmp));
    put(dir / "tp" / "sprites" / "m" / "0000000000000003.png", png(5, 4, 0xFF0000FF));
    // Written last but expected as entry 0: the indices used below follow the file names and not
    // the order of writing.
    put(dir / "tp" / "sprites" / "m" / "0000000000000001.png", "");
    scan();
    ASSERT_EQ(tx.entry_count, 3);
    // Removed after the scan, so the entry exists and the failure shows up at its first load.
    fs::remove(dir / "tp" / "sprites" / "m" / "0000000000000001.png");
    tx.atlas_layers = 2;
    testing::internal::CaptureStderr();
    // Nine requests for three entries. A failed state that did not stick would show up as repeated
    // log lines and as a higher decode count.
    for (int frame = 0; frame < 3; frame++)
        for (int32_t i = 0; i < 3; i++) resident(i);
    std::string log = testing::internal::GetCapturedStderr();
    std::string m = (dir / "tp" / "sprites" / "m").string();
    EXPECT_EQ(count_of(log, "gfx: HD texture " + m + "/0000000000000001.png: cannot read"), 1) << log;
    EXPECT_EQ(count_of(log, "gfx: HD texture " + m + "/0000000000000002.png: not a PNG"), 1) << log;
    EXPECT_EQ(tex_entry(0)->state, TEX_FAILED);
    EXPECT_EQ(tex_entry(1)->state, TEX_FAILED);
    EXPECT_EQ(tex_entry(2)->state, TEX_READY);
    EXPECT_EQ(tx.decodes, 2u) << "the failed files were not tried again";
}

// FIFOs without a writer as codes.txt, a font and a replacement image, and a link to /dev/zero as
// another image: none is waited on or read (the scan and the loads run in a child stopped after five
// seconds); the images fail as unreadable and the sound one loads.
TEST_F(TexFont, FifosAndDevicesAreNotReadAsTexpackFiles) {
    fs::path g = dir / "tp" / "glyphs", m = dir / "tp" / "sprites" / "m";
    fs::create_directories(g / "f");
    fs::create_directories(m);
    // Opening a FIFO for reading blocks until a writer appears, so a plain open during the scan
    // would hang here.
    ASSERT_EQ(mkfifo((g / "codes.txt").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((g / "f" / "font.ttf").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((m / "0000000000000001.png").c_str(), 0644), 0);
    // Reading /dev/zero never reaches an end, so a loader that reads until the end of the file
    // would not return.
    fs::create_symlink("/dev/zero", m / "0000000000000002.png");
    put(m / "0000000000000003.png", png(2, 2, 0xFF0000FF));
    // The lambda runs in a child process, where a failed gtest check would not reach the parent.
    // Each outcome is therefore returned as its own exit code.
    int code = exit_code_in_time(5, [this] {
        scan();
        if (tx.code_count != 0 || tx.font_count != 0) return 1;
        if (tx.entry_count != 3) return 2;
        testing::internal::CaptureStderr();
        for (int32_t i = 0; i < 3; i++) resident(i);
        std::string log = testing::internal::GetCapturedStderr();
        std::string dir_m = (dir / "tp" / "sprites" / "m").string();
        if (count_of(log, "gfx: HD texture " + dir_m + "/0000000000000001.png: cannot read") != 1 ||
            count_of(log, "gfx: HD texture " + dir_m + "/0000000000000002.png: cannot read") != 1)
            return 3;
        return tex_entry(0)->state == TEX_FAILED && tex_entry(1)->state == TEX_FAILED &&
                       tex_entry(2)->state == TEX_READY
                   ? 0
                   : 4;
    });
    EXPECT_EQ(code, 0) << "-1: waited or read for ever; 1: codes or font read; 2: entries; 3: log; 4: states";
}

// The rows build on each other through the same address. The stored value is size << 24 | code, so
// size 8 with code 0x41 gives 0x8000041. Address 0x80010 is found under 0x10 because the key keeps
// 19 bits.
TEST_F(TexFont, GlyphTags) {
    struct row {
        const char *name;
        uint32_t addr;
        int32_t code, size;
        uint32_t key;
        int32_t want;
    } rows[] = {
        {"8-pixel glyph", 0x1234, 0x41, 8, 0x1234, 0x8000041},
        {"a later tag replaces", 0x1234, 0x42, 16, 0x1234, 0x10000042},
        {"any other size is 16", 0x80010, 0xE9, 12, 0x10, 0x100000E9},
        {"code 0 clears", 0x1234, 0, 16, 0x1234, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        gfx_hd_glyph_tag(r.addr, r.code, r.size);
        int32_t v = -1;
        // A cleared tag stays in the map with the value 0, so the lookup still succeeds in the
        // last row and 0 has to be read as "no glyph".
        ASSERT_TRUE(map_get(&tx.glyph_tags, r.key, &v));
        EXPECT_EQ(v, r.want);
    }
}

TEST_F(TexFont, TextTagsUseFourSlots) {
    // Forty codes, so that the request for 39 characters further down still points at enough
    // memory.
    int32_t codes[40];
    for (int i = 0; i < 40; i++) codes[i] = 'a' + i % 26;
    // A slot whose header is 0 is free, so its leftover tag must not count as a match.
    auto slot_of = [](uint32_t tag) {
        for (int i = 3; i >= 0; i--)
            if (tx.text[i].header && (uint32_t)tx.text[i].tag == tag) return i;
        return -1;
    };
    for (uint32_t t = 1; t <= 4; t++) EXPECT_EQ(gfx_hd_text_tag(0x100 * t, codes, 3, 2, 30), 3u);
    // Slot 1 holds tag 0x200, the second line registered. Its header is 3 | 2 << 8 | 30 << 16 =
    // 0x1E0203, the same packing as word 0 of a text line.
    EXPECT_EQ(tx.text[1].header, (int32_t)(3 | 2 << 8 | 30 << 16));
    EXPECT_EQ(tx.text[1].codes[2], 'c');
    EXPECT_EQ(gfx_hd_text_tag(0x500, codes, 4, 0, 40), 4u);
    EXPECT_EQ(slot_of(0x500), 0) << "a fifth line replaces slot 0";
    EXPECT_EQ(slot_of(0x100), -1);
    EXPECT_EQ(gfx_hd_text_tag(0x80300, codes, 5, 0, 50), 5u) << "the tag is 19 bits";
    // 0x80300 cut to 19 bits is 0x300, already in slot 2. That slot is reused instead of the next
    // one in turn, so a tag does not end up in two slots.
    EXPECT_EQ(slot_of(0x300), 2) << "the slot holding the tag takes the new line";
    EXPECT_EQ(tx.text[2].header & 0xFF, 5);
    struct row {
        const char *name;
        // At this point the slots hold 0x500, 0x200, 0x300 and 0x400. Each row releases one of
        // them for a different reason.
        uint32_t tag, count, width;
    } rel[] = {{"39 characters release", 0x200, 39, 100},
               {"2,041 pixels release", 0x300, 3, 2041},
               {"count 0 releases", 0x400, 0, 10},
               {"width 0 releases", 0x500, 3, 0}};
    for (const row &r : rel) {
        SCOPED_TRACE(r.name);
        // Makes sure that the tag is held beforehand. Otherwise the -1 after the call would prove
        // nothing.
        EXPECT_NE(slot_of(r.tag), -1);
        EXPECT_EQ(gfx_hd_text_tag(r.tag, codes, r.count, 0, r.width), 0u);
        EXPECT_EQ(slot_of(r.tag), -1);
    }
    EXPECT_EQ(gfx_hd_text_tag(0x600, codes, 38, 0, 2040), 38u)
        << "38 characters and 2,040 pixels still register";
    setenv("BV_TEXT_TRACE", "", 1);
    testing::internal::CaptureStderr();
    gfx_hd_text_tag(0x7ABCD, codes, 2, 9, 16);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("gfx: text tag 7ABCD: 2 chars from x 9, width 16"), std::string::npos) << log;
}

}  // namespace

namespace {

TEST_F(TexFont, MenuFontChoices) {
    ASSERT_TRUE(fs::exists(kDejaVu)) << "fonts-dejavu-core is missing: scripts/setup.sh installs it";
    // The log lines below count 4 fonts for these folders, d included, although d has no font file
    // and asking for it falls back to a.
    fs::path m = dir / "tp" / "glyphs_menu";
    font(m / "a");
    // In ASCII order B comes before a, so expecting "a" as the first folder also checks that the
    // order ignores case.
    font(m / "B");
    put(m / "c" / "broken.otf", "no font");
    fs::create_directories(m / "d");
    struct row {
        const char *name, *env, *before;
        const char *shown;
    } rows[] = {
        {"the first font folder", nullptr, nullptr, "a"},
        {"BV_TEX_MENU_FONT, any case", "b", nullptr, "B"},
        {"a damaged font folder still counts", "C", nullptr, "c"},
        {"chosen before the scan", nullptr, "b", "B"},
        {"original: the dialogue's", "ORIGINAL", nullptr, nullptr},
        {"a folder without a font is no menu font", "d", nullptr, "a"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // The choice is settled during a scan, so each row starts from a cleared state and scans
        // the same folders again.
        gfx_tex_reset_for_tests();
        if (r.env)
            setenv("BV_TEX_MENU_FONT", r.env, 1);
        else
            unsetenv("BV_TEX_MENU_FONT");
        // No models exist yet at this point, so the name has to be remembered until the scan can
        // match it to a folder.
        if (r.before) gfx_hd_set_menu_font(r.before);
        std::string log = scan();
        if (!r.shown) {
            EXPECT_EQ(tx.menu_font, -1);
            EXPECT_NE(log.find("gfx: HD menu font: 4 font(s), showing the dialogue's"), std::string::npos)
                << log;
        } else {
            ASSERT_GE(tx.menu_font, 0);
            EXPECT_STREQ(tx.models[tx.menu_font].name, r.shown);
            EXPECT_NE(log.find(std::string("gfx: HD menu font: 4 font(s), showing ") + r.shown),
                      std::string::npos)
                << log;
        }
    }
    unsetenv("BV_TEX_MENU_FONT");
    // The last row left "a" showing, so "original" is a real change and sets the flag. The unknown
    // and the empty name afterwards leave it at 0.
    tx.hd_changed = 0;
    gfx_hd_set_menu_font("original");
    EXPECT_EQ(tx.menu_font, -1);
    EXPECT_EQ(tx.hd_changed, 1);
    tx.hd_changed = 0;
    gfx_hd_set_menu_font("unknown");
    gfx_hd_set_menu_font("");
    EXPECT_EQ(tx.hd_changed, 0);
    gfx_hd_set_menu_font("A");
    EXPECT_STREQ(tx.models[tx.menu_font].name, "a");
    EXPECT_EQ(tx.hd_changed, 1);
}

// stb_truetype reads table offsets without bounds: a font cut short is refused before it sees it.
TEST_F(TexFont, AFontCutShortIsRefused) {
    ASSERT_TRUE(fs::exists(kDejaVu)) << "fonts-dejavu-core is missing: scripts/setup.sh installs it";
    std::string ttf = slurp(kDejaVu);
    struct row {
        const char *name;
        // Bytes kept from the start of the file. 12 + 16 * 4 = 76 leaves the header and four
        // directory records, fewer than the header announces.
        size_t keep;
    } rows[] = {{"the header only", 12},
                {"half the table directory", 12 + 16 * 4},
                {"half the file", ttf.size() / 2},
                {"all but one byte", ttf.size() - 1}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        gfx_tex_reset_for_tests();
        // The previous round's cut file goes too, as put() and the scan use the same folder again.
        fs::remove_all(dir / "tp");
        put(dir / "tp" / "glyphs" / "f" / "cut.ttf", ttf.substr(0, r.keep));
        std::string log = scan();
        EXPECT_EQ(tx.font_count, 0);
        EXPECT_NE(log.find("cut.ttf: cannot load"), std::string::npos) << log;
    }
}

}  // namespace
