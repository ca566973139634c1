// Composed letters against a synthetic font bank (the kernel's glyph decoder stood in by one that knows
// the 0xAF runs and the closing 0xFF), the 8x8 N with tilde, the glyph tags and the stage titles.
#include <string.h>

#include "ft_fixture.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t BANK = 0x06050000;

// Pixel grids as text: '#' ink (2), '+' shadow (1), '.' empty.
typedef std::vector<std::string> pic;

void put_glyph(ft_env &f, uint32_t at, const pic &rows) {
    uint32_t a = at;
    for (int run = 0; run < 4; ++run) {
        f.put8(a++, 0xAF);
        for (int r = 0; r < 4; ++r)
            for (int b = 0; b < 4; ++b) {
                const std::string &row = rows[(size_t)(4 * run + r)];
                auto v = [&](int x) { return row[(size_t)x] == '#' ? 2 : row[(size_t)x] == '+' ? 1 : 0; };
                f.put8(a++, (uint32_t)(v(2 * b) << 4 | v(2 * b + 1)));
            }
    }
    f.put8(a, 0xFF);
}

pic read_glyph_record(ft_env &f, uint32_t at) {
    pic out(16, std::string(8, '.'));
    for (int run = 0; run < 4; ++run) {
        EXPECT_EQ(f.rd(at + 17u * (uint32_t)run, 1), 0xAFu);
        for (int r = 0; r < 4; ++r)
            for (int x = 0; x < 8; ++x) {
                uint32_t byte = f.rd(at + 17u * (uint32_t)run + 1 + 4u * (uint32_t)r + (uint32_t)x / 2, 1);
                uint32_t v = x & 1 ? byte & 15 : byte >> 4;
                out[(size_t)(4 * run + r)][(size_t)x] = v == 2 ? '#' : v == 1 ? '+' : v ? '?' : '.';
            }
    }
    EXPECT_EQ(f.rd(at + 68, 1), 0xFFu);
    return out;
}

const pic kO = {"........", "..####..", ".#....#.", ".#....#.", ".#....#.", ".#....#.",
                ".#....#.", ".#....#.", ".#....#.", "..####..", "........", "........",
                "........", "........", "........", "........"};
const pic kQ = {"........", "..###...", ".#...#..", ".....#..", "....#...", "...#....",
                "...#....", "........", "...#....", "........", "........", "........",
                "........", "........", "........", "........"};

// The decoder stand-in: R4 = destination, R5 = glyph data.
void decoder(sh2_ctx &c) {
    uint32_t d = c.r[4], s = c.r[5];
    while (sh2_bus_rd8(s) == 0xAF) {
        for (int i = 0; i < 16; ++i) sh2_bus_wr8(d++, sh2_bus_rd8(s + 1 + (uint32_t)i));
        s += 17;
    }
    for (int r = 0; r < 8; ++r)
        c.r[r] = 0xDEAD0000u + (uint32_t)r;  // the decoder leaves its registers changed
}

// A bank: 128 entries with format bits 0x12300000, glyphs for 'O' and '?' and a blank one for the rest.
void make_bank(ft_env &f, uint32_t bank) {
    for (uint32_t c = 0; c < 128; ++c) f.put32(bank + 4 * c, 0x12300000u | 512u);
    put_glyph(f, bank + 512, pic(16, std::string(8, '.')));
    f.put32(bank + 4 * 'O', 0x12300000u | 600u);
    put_glyph(f, bank + 600, kO);
    f.put32(bank + 4 * '?', 0x12300000u | 700u);
    put_glyph(f, bank + 700, kQ);
}

struct glyph_env : ft_env {
    glyph_env() {
        EXPECT_EQ(lang(1, R"({"A:1": "x"})"), 1);
        EXPECT_EQ(lang(2, R"({"A:1": "x"})"), 1);
        EXPECT_EQ(lang(3, R"({"A:1": "x"})"), 1);
        EXPECT_EQ(lang(4, R"({"A:1": "x"})"), 1);
        rom();
        stub(FT_GLYPH_DECODER, decoder);
        make_bank(*this, BANK);
        ft_bank_hash = ft_fnv32_guest(BANK, 512);
    }
};

void expect_pic(const pic &got, const pic &want) {
    for (size_t y = 0; y < 16; ++y) EXPECT_EQ(got[y], want[y]) << "row " << y;
}

TEST(ComposedGlyphs, PixelGrids) {
    struct row {
        const char *name;
        int slot, letter;
        pic want;
    } rows[] = {
        // Rows 5 and 3 (the lowest scores, never neighbours) go; the letter moves to rows 2-10; the
        // circumflex lands one pixel right of its listed columns.
        {"French O circumflex from O",
         2,
         18,
         {"....#+..", "...#+#+.", "...++++.", "..####+.", ".#++++#+", ".#+...#+", ".#+...#+", ".#+...#+",
          ".#+...#+", ".+####++", "..+++++.", "........", "........", "........", "........", "........"}},
        // The question mark turned by 180 degrees inside its ink box, one row lower, fresh shadows.
        {"Spanish inverted question from ?",
         1,
         14,
         {"........", "........", "...#+...", "...++...", "...#+...", "...#+...", "..#++...", ".#++....",
          ".#+..#+.", ".+###++.", "..++++..", "........", "........", "........", "........", "........"}},
        {"German sharp s from its points",
         3,
         3,
         {".###+...", "#+++#+..", "#+..#+..", "#+.#++..", "#+#++...", "#++#+...", "#+.+#+..", "#+..#+..",
          "#+..#+..", "#+.#++..", "#+#++...", "++++....", "........", "........", "........", "........"}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        glyph_env f;
        err_capture e;
        for (int k = 0; k < 8; ++k) f.c.r[k] = 0x100u + (uint32_t)k;
        uint32_t fb = fake_bank(&f.c, BANK, r.slot);
        e.take();
        ASSERT_NE(fb, 0u);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(f.c.r[k], 0x100u + (uint32_t)k) << "R" << k << " comes back";
        uint32_t entry = f.rd(fb + 4u * slot_pool[r.letter], 4);
        EXPECT_EQ(entry, 0x12300000u | (512u + 72u * (uint32_t)r.letter));
        EXPECT_EQ(f.rd(fb + 4u * 'A', 4), 0x12300000u | 512u);
        expect_pic(read_glyph_record(f, fb + 512u + 72u * (uint32_t)r.letter), r.want);
    }
}

TEST(ComposedGlyphs, CacheAndItsLimit) {
    glyph_env f;
    err_capture e;
    uint32_t first = fake_bank(&f.c, BANK, 1);
    EXPECT_EQ(fake_bank(&f.c, BANK, 1), first);
    for (uint32_t b = 1; b < 4; ++b) make_bank(f, BANK + 0x1000 * b);
    int made = 1;
    for (uint32_t b = 0; b < 4; ++b)
        for (int s = 1; s <= 4; ++s)
            if (!(b == 0 && s == 1)) made += fake_bank(&f.c, BANK + 0x1000 * b, s) ? 1 : 0;
    EXPECT_EQ(made, 16);
    make_bank(f, BANK + 0x8000);
    EXPECT_EQ(fake_bank(&f.c, BANK + 0x8000, 1), 0u) << "the 17th pair gets no composed bank";
    std::string err = e.take();
    EXPECT_NE(err.find("[text] es letters composed for the font bank at 06050000"), std::string::npos);
}

uint32_t g_bank_seen;
void fake_glyph_routine(sh2_ctx *c) {
    g_bank_seen = sh2_bus_rd32(c->r[4] + 40);
    c->next = c->pr;
}
const sh2_func_entry kGlyphKernel[] = {{0x06010690, 0, fake_glyph_routine}, {0, 0, nullptr}};

TEST(ComposedGlyphs, GlyphHookTagsAndLendsTheBank) {
    struct row {
        const char *name;
        int language;
        uint32_t code;
        bool known_bank;
        int32_t tag;
        bool composed;
    } rows[] = {
        {"French slot code [ shows O circumflex", 2, '[', true, 0xD4, true},
        {"French plain letter", 2, 'A', true, 'A', false},
        {"code 0x10 in English", 0, 0x10, true, 0, false},
        {"unrecognised bank", 2, '[', false, 0, false},
        {"Japanese composes nothing", 5, 0x10, true, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        glyph_env f;
        f.kernel(kGlyphKernel);
        if (!r.known_bank) ft_bank_hash ^= 1;
        bv_port.language = r.language;
        const uint32_t req = 0x06040000;
        f.put16(req + 8, r.code);
        f.put32(req + 36, 0x25C10000);
        f.put32(req + 40, BANK);
        sh2_override(0x06010690, k_glyph);
        err_capture e;
        f.c.r[4] = req;
        f.run(0x06010690);
        e.take();
        ASSERT_EQ(g_glyph_tags.size(), 1u);
        EXPECT_EQ(g_glyph_tags[0].addr, 0x25C10000u);
        EXPECT_EQ(g_glyph_tags[0].code, r.tag);
        EXPECT_EQ(g_glyph_tags[0].size, 16);
        EXPECT_EQ((g_bank_seen & 0xFF000000u) == FT_ROM_BASE, r.composed);
        EXPECT_EQ(f.get32(req + 40), BANK) << "the request gets its bank back";
    }
}

void fake_asc_load(sh2_ctx *c) {
    // The 8x8 'N' (code 78): ink colour 3 from row 1 on.
    uint32_t n = c->r[4] + 32 * (78 - 32);
    const char *rows[8] = {"........", "#.....#.", "##....#.", "#.#...#.",
                           "#..#..#.", "#...#.#.", "#....##.", "........"};
    for (int y = 0; y < 8; ++y)
        for (int b = 0; b < 4; ++b)
            sh2_bus_wr8(n + 4u * (uint32_t)y + (uint32_t)b, (uint32_t)((rows[y][2 * b] == '#' ? 3 : 0) << 4 |
                                                                       (rows[y][2 * b + 1] == '#' ? 3 : 0)));
    c->r[0] = 0x1234;
    c->next = c->pr;
}
const sh2_func_entry kAscKernel[] = {{0x0600A3E0, 0, fake_asc_load}, {0, 0, nullptr}};

std::vector<std::string> font8(ft_env &f, uint32_t glyph) {
    std::vector<std::string> rows;
    for (int y = 0; y < 8; ++y) {
        std::string s;
        for (int x = 0; x < 8; ++x) {
            uint32_t b = f.rd(glyph + 4u * (uint32_t)y + (uint32_t)x / 2, 1);
            s += (x & 1 ? b & 15 : b >> 4) ? '#' : '.';
        }
        rows.push_back(s);
    }
    return rows;
}

TEST(ComposedGlyphs, EightByEightNTildeAndTags) {
    for (bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "translation loaded" : "no translation");
        ft_env f;
        if (loaded) {
            ASSERT_EQ(f.lang(1, R"({"A:1": "x"})"), 1);
            f.rom();
        }
        f.kernel(kAscKernel);
        sh2_override(0x0600A3E0, k_asc_load);
        const uint32_t dest = 0x25C08000;
        f.c.r[4] = dest;
        f.run(0x0600A3E0);
        EXPECT_EQ(f.c.r[0], 0x1234u);
        ASSERT_EQ(g_glyph_tags.size(), 63u);
        for (auto &t : g_glyph_tags) {
            int code = (int)((t.addr - dest) / 32) + 32;
            int want = code == 92 ? (loaded ? 209 : 0) : code == 94 ? 169 : code;
            EXPECT_EQ(t.code, want) << code;
            EXPECT_EQ(t.size, 8);
        }
        auto n = font8(f, dest + 32 * (92 - 32));
        if (loaded) {
            EXPECT_EQ(n, (std::vector<std::string>{"..##..#.", ".#..##..", "#.....#.", "##....#.", "#..#..#.",
                                                   "#...#.#.", "#....##.", "........"}));
            EXPECT_EQ(f.rd(dest + 32 * (92 - 32) + 1, 1), 0x33u) << "in the ink colour of the N";
        } else {
            EXPECT_EQ(n, std::vector<std::string>(8, "........")) << "the backslash keeps its disc shape";
        }
    }
}

// --- Stage titles ---------------------------------------------------------------------------------------

uint32_t g_stit_calls;
void fake_stit(sh2_ctx *c) {
    ++g_stit_calls;
    uint8_t *p = hle_mem_ptr(0x25C1B800, 3584);
    memset(p, 0x77, 3584);  // the English picture
    c->r[0] = 0x55;
    c->next = c->pr;
}
const sh2_func_entry kStitKernel[] = {{0x06005AA0, 0, fake_stit}, {0, 0, nullptr}};

struct stit_env : glyph_env {
    explicit stit_env(const char *json) {
        ft_lang_reset();
        ft_rom_reset();
        EXPECT_EQ(lang(2, json), 1);
        rom();
        make_bank(*this, BANK);
        kernel(kStitKernel);
        put32(0x060473E8, BANK);
        bv_port.language = 2;
        sh2_override(0x06005AA0, k_stit);
    }
    void title(int index, int number) {
        put8(0x0601C135 + (uint32_t)index, (uint32_t)number);
        c.r[4] = (uint32_t)index;
        err_capture e;
        run(0x06005AA0);
        e.take();
    }
};

std::vector<int32_t> cps(const std::string &ascii) {
    return std::vector<int32_t>(ascii.begin(), ascii.end());
}

TEST(StageTitles, LinesTagsAndRedraw) {
    struct row {
        const char *name;
        const char *label, *title;
        int number;
        std::vector<int32_t> line0, line1;
        uint32_t x0, x1;
    } rows[] = {
        {"number 7 in the label", "STAGE {n}", "ROUGE", 7, cps("STAGE 7"), cps("ROUGE"), 84, 92},
        {"number 12", "{n}{x}", "ABC", 12, cps("12{x}"), cps("ABC"), 92, 100},
        {"28 characters start at 0, more are cut", "L", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 1, cps("L"),
         cps("ABCDEFGHIJKLMNOPQRSTUVWXYZ01"), 108, 0},
        {"O circumflex", "L", "\xC3\x94", 1, cps("L"), {0xD4}, 108, 108},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        char json[256];
        snprintf(json, sizeof json, R"({"STIT:LABEL": "%s", "STIT:%02d": "%s"})", r.label, r.number, r.title);
        stit_env f(json);
        f.title(3, r.number);
        EXPECT_EQ(f.c.r[0], 0x55u);
        ASSERT_EQ(g_text_tags.size(), 2u);
        EXPECT_EQ(g_text_tags[0].tag, 0x25C1B800u);
        EXPECT_EQ(g_text_tags[0].codes, r.line0);
        EXPECT_EQ(g_text_tags[0].x, r.x0);
        EXPECT_EQ(g_text_tags[0].width, 224u);
        EXPECT_EQ(g_text_tags[1].tag, 0x25C1BF00u);
        EXPECT_EQ(g_text_tags[1].codes, r.line1);
        EXPECT_EQ(g_text_tags[1].x, r.x1);
        const uint8_t *px = hle_mem_ptr(0x25C1B800, 3584);
        EXPECT_NE(px[0], 0x77) << "the English lettering is cleared";
    }
}

TEST(StageTitles, ComposedLetterDrawnAndMissingEntriesRelease) {
    stit_env f(R"({"STIT:LABEL": "L", "STIT:01": "O \u00d4"})");
    f.title(0, 1);
    // Line 1 holds "O Ô" from x 100: the composed Ô has its circumflex on row 0 at x 100 + 16 + 4.
    const uint8_t *line = hle_mem_ptr(0x25C1BF00, 1792);
    auto pixel = [&](int x, int y) { return (line[112 * y + x / 2] >> (x & 1 ? 0 : 4)) & 15; };
    EXPECT_EQ(pixel(100 + 16 + 4, 0), 2);
    EXPECT_EQ(pixel(100 + 4, 0), 0) << "the plain O has nothing on row 0";
    EXPECT_EQ(pixel(100 + 2, 1), 2) << "the plain O from the disc bank";
    for (int x = 108; x < 116; ++x)
        for (int y = 0; y < 16; ++y)
            EXPECT_EQ(pixel(x, y), 0) << "a space takes its 8 pixels but is not drawn";
    EXPECT_EQ(pixel(0, 5), 0) << "transparent where nothing is drawn";

    g_text_tags.clear();
    f.title(0, 2);  // no STIT:02
    ASSERT_EQ(g_text_tags.size(), 2u);
    EXPECT_TRUE(g_text_tags[0].codes.empty());
    EXPECT_EQ(g_text_tags[0].width, 0u);
    EXPECT_EQ(hle_mem_ptr(0x25C1B800, 1)[0], 0x77) << "the picture stays as the kernel placed it";
}

}  // namespace
