// The texture dump: whether a key is written (again), the indexed PNG (read back by Python's zlib),
// meta.jsonl lines, and reading meta.jsonl in both modes.
#include <stdio.h>

#include "tex_fixture.h"

using namespace tt;

namespace {

using TexDump = TexTest;

// Returns what a shell command prints. A non-zero exit adds "[failed]", so a crashed helper cannot
// pass as a matching result; if the pipe cannot be opened, the result is empty. The shell parses
// the text, so paths are passed unquoted at the caller's risk of spaces.
std::string run(const std::string &cmd) {
    FILE *p = popen(cmd.c_str(), "r");
    std::string out;
    if (!p) return out;
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) out += buf;
    if (pclose(p) != 0) out += "[failed]";
    return out;
}

// A key is written at first sight and again only for more distinct colours than its best so far.
// The rows build on each other with counts of 2, 2, 3, 2 and 1, so only the first and third are
// wanted.
TEST_F(TexDump, WantedForNewKeysAndRicherPalettes) {
    uint32_t blacks[16] = {0x123456};
    uint32_t two[3] = {0, 0xFF, 0xFF00}, three[4] = {0xABCDEF, 0xFF, 0xFF00, 0xFF0000},
             two_other[3] = {0, 0x11, 0x22};
    EXPECT_EQ(palette_distinct(blacks, 16), 1) << "15 black colours count as 1";
    EXPECT_EQ(palette_distinct(three, 4), 3) << "colour 0 is not counted";
    // With colour 0 alone there is nothing to count, but the result does not go below 1.
    EXPECT_EQ(palette_distinct(three, 1), 1);
    struct row {
        const char *name;
        const uint32_t *pal;
        int count;
        int want;
        uint32_t prev_nonzero;
    } rows[] = {
        {"first sight", two, 3, 1, 0},
        {"the same palette", two, 3, 0, 1},
        {"a richer palette", three, 4, 1, 1},
        {"a poorer one", two_other, 3, 0, 1},
        {"15 blacks: poorer still", blacks, 16, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // 77 is a value the call has to overwrite, so the 0 expected at first sight is a real
        // answer.
        uint32_t prev = 77;
        EXPECT_EQ(dump_wanted(0x55, r.pal, r.count, -1, nullptr, &prev), r.want);
        EXPECT_EQ(prev != 0, r.prev_nonzero == 1);
    }
    int32_t v;
    ASSERT_TRUE(map_get(&tx.dump_map, 0x55, &v));
    // The count sits above the low byte of the map value, and the poorer palettes that came later
    // did not lower it.
    EXPECT_EQ(v >> 8, 3) << "the best palette written had 3 colours";
    // -1 means not counted yet; the call works the number out and stores it for the caller.
    int cache = -1;
    EXPECT_EQ(dump_wanted(0x66, three, 4, 9, &cache, nullptr), 1);
    EXPECT_EQ(cache, 3);
    // The palette really has 3 distinct colours. That it is wanted again shows that 200 was
    // believed and compared with the stored 3.
    cache = 200;
    EXPECT_EQ(dump_wanted(0x66, three, 4, 8, &cache, nullptr), 1) << "the cached count is taken as it stands";
    EXPECT_EQ(dump_wanted(0x66, three, 4, 8, &cache, nullptr), 0) << "the identity byte was decided before";
}

TEST_F(TexDump, AnIndexedPngReadBackByZlib) {
    const int w = 7, h = 3;
    uint8_t px[w * h];
    // The indices cycle through 0 to 3, and as the width of 7 is no multiple of 4, each row starts
    // at a different one.
    for (int i = 0; i < w * h; i++) px[i] = (uint8_t)(i % 4);
    uint32_t pal[4] = {0x000000, 0x0000FF, 0x00FF00, 0x563412};
    std::string path = (dir / "x.png").string();
    ASSERT_EQ(write_png_indexed(path.c_str(), px, w, h, pal, 4), 0);
    // A separate decoder reads the file back, so a mistake in the writer cannot cancel itself out.
    std::string out = run(std::string("python3 ") + BV_TEX_TEST_DIR + "/png_check.py " + path);
    std::string want = "7 3 000000ff000000ff00123456\n";  // RRGGBB of 0x00BBGGRR words
    for (int y = 0; y < h; y++) {
        char line[32] = "";
        // Each call overwrites the terminator of the one before; seven pixels need 14 digits and a
        // terminator, well inside 32 bytes.
        for (int x = 0; x < w; x++) snprintf(line + 2 * x, 3, "%02x", px[y * w + x]);
        want += std::string(line) + "\n";
    }
    EXPECT_EQ(out, want);
    // The writer does not create missing folders; it fails.
    EXPECT_EQ(write_png_indexed((dir / "no" / "such" / "x.png").c_str(), px, w, h, pal, 4), -1);
    EXPECT_EQ(write_png_indexed(path.c_str(), px, w, h, pal, 0), -1) << "a palette PNG needs a colour";
}

TEST_F(TexDump, MetaLinesAndASecondRun) {
    fs::path d = dir / "dump";
    testing::internal::CaptureStderr();
    dump_start(d.c_str());
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("gfx: texture dump into " + d.string() + " (0 already there)\n"), std::string::npos)
        << log;
    for (const char *t : {"sprites", "glyphs", "tiles", "portraits", "bitmaps"}) {
        EXPECT_TRUE(fs::is_directory(d / t)) << t;
        EXPECT_TRUE(fs::is_directory(d / "ctx" / t)) << t;
    }
    uint32_t pal[3] = {0, 0x0000FF, 0x563412};
    // The frame number is copied into each metadata line, so it is fixed before they are written.
    tx.frame = 42;
    ASSERT_EQ(dump_wanted(0xABC, pal, 3, -1, nullptr, nullptr), 1);
    dump_meta_line(0xABC, 2, 8, 8, 4, 0x1F, 0x12345, "tiles/0000000000000abc_8x8_c4.png", pal, 3);
    // The same palette with a count of 2 writes its first two colours only. Type 0 also names its
    // fifth value "mode", where type 2 says "chcn".
    dump_meta_line(0xDEF, 0, 16, 8, 1, 0, 0x40, "sprites/0000000000000def_16x8_m1.png", pal, 2);
    EXPECT_EQ(slurp((d / "meta.jsonl").string()),
              "{\"key\":\"0000000000000abc\",\"type\":\"tile\",\"w\":8,\"h\":8,\"chcn\":4,\"bank\":\"01f\","
              "\"vram\":\"12345\","
              "\"frame\":42,\"file\":\"tiles/0000000000000abc_8x8_c4.png\",\"pal\":\"000000ff0000123456\"}\n"
              "{\"key\":\"0000000000000def\",\"type\":\"sprite\",\"w\":16,\"h\":8,\"mode\":1,\"bank\":"
              "\"000\",\"vram\":\"00040\","
              "\"frame\":42,\"file\":\"sprites/0000000000000def_16x8_m1.png\",\"pal\":\"000000ff0000\"}\n");
    // The next run reads what the first wrote and writes it only for a richer palette.
    gfx_tex_reset_for_tests();
    testing::internal::CaptureStderr();
    dump_start(d.c_str());
    log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("(2 already there)"), std::string::npos) << log;
    int32_t type = -1;
    // The type word in the file is turned back into its number: tile gives 2 and sprite gives 0.
    ASSERT_TRUE(map_get(&tx.class_map, 0xABC, &type));
    EXPECT_EQ(type, 2);
    ASSERT_TRUE(map_get(&tx.class_map, 0xDEF, &type));
    EXPECT_EQ(type, 0);
    EXPECT_EQ(dump_wanted(0xABC, pal, 3, -1, nullptr, nullptr), 0) << "already written";
    // Three colours beside colour 0 beat the two recorded in the file for this key.
    uint32_t richer[4] = {0, 1, 2, 3};
    EXPECT_EQ(dump_wanted(0xABC, richer, 4, -1, nullptr, nullptr), 1);
    EXPECT_EQ(dump_wanted(0x999, pal, 3, -1, nullptr, nullptr), 1) << "a new key";
}

TEST_F(TexDump, AnUnwritableDumpFolderSaysSo) {
    // A plain file stands where the folder should be, so nothing can be created below it.
    put(dir / "file", "x");
    testing::internal::CaptureStderr();
    dump_start((dir / "file").c_str());
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(": cannot write"), std::string::npos) << log;
    EXPECT_EQ(tx.dump_on, 0);
    // With the dump off, the call has to return before it touches the null palette.
    dump_meta_line(1, 0, 1, 1, 0, 0, 0, "x", nullptr, 0);
}

TEST_F(TexDump, ReferencePalettesFromATexpackMeta) {
    std::string long_pal;
    for (int i = 0; i < 300; i++) {
        char c[8];
        snprintf(c, sizeof c, "%02x%02x%02x", i & 0xFF, 0x10, 0x20);
        long_pal += c;
    }
    // 1,600 digits make 266 whole colours and 4 digits over, so both the cap of 256 and the broken
    // tail are exercised.
    long_pal.resize(1600);
    // The last line has no line break and must still be read. The line without a key has nothing
    // to be stored under.
    std::string text = "{\"key\":\"00000000000000a1\",\"pal\":\"" + long_pal + "\"}\n" +
                       "{\"key\":\"00000000000000a2\",\"pal\":\"12345\"}\n" +
                       "{\"type\":\"sprite\",\"pal\":\"ffffff\"}\n" +
                       "{\"key\":\"00000000000000a3\",\"w\":1}\n" +
                       "{\"key\":\"00000000000000a4\",\"pal\":\"0a0b0c0d0e0f\"}\n" +
                       "{\"key\":\"00000000000000a4\",\"pal\":\"ff0000\"}";
    put(dir / "meta.jsonl", text);
    read_meta((dir / "meta.jsonl").c_str(), 1);
    read_meta((dir / "missing.jsonl").c_str(), 1);
    // One for a1 and two for a4: the later a4 line adds a palette and points the key at it, and
    // the earlier one stays in the list.
    ASSERT_EQ(tx.ref_count, 3);
    int32_t i = -1;
    ASSERT_TRUE(map_get(&tx.pal_map, 0xa1, &i));
    EXPECT_EQ(tx.ref[i].count, 256) << "1,600 digits give 256 colours";
    EXPECT_EQ(tx.ref[i].colours[1], 0x201001u) << "RRGGBB read as 0x00BBGGRR";
    EXPECT_FALSE(map_get(&tx.pal_map, 0xa2, &i)) << "5 digits give none";
    EXPECT_FALSE(map_get(&tx.pal_map, 0xa3, &i));
    ASSERT_TRUE(map_get(&tx.pal_map, 0xa4, &i));
    EXPECT_EQ(tx.ref[i].count, 1) << "a later line takes the key over";
    EXPECT_EQ(tx.ref[i].colours[0], 0x0000FFu);
}

}  // namespace

namespace {

TEST_F(TexDump, TheScanStartsTheDumpAndReadsUpperCaseHex) {
    put(dir / "d" / "meta.jsonl",
        "{\"key\":\"00000000000000AB\",\"type\":\"glyph\",\"pal\":\"000000FFEEDD\"}\n");
    // The variables are read by gfx_tex_init, so they must be set before it runs.
    setenv("BV_TEX_DUMP", (dir / "d").c_str(), 1);
    setenv("BV_TEX_DIR", (dir / "missing").c_str(), 1);
    testing::internal::CaptureStderr();
    gfx_tex_init();
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tx.dump_on, 1);
    EXPECT_NE(log.find("(1 already there)"), std::string::npos) << log;
    int32_t v = -1;
    ASSERT_TRUE(map_get(&tx.class_map, 0xAB, &v));
    EXPECT_EQ(v, 1);
    uint32_t pal[2] = {0, 0xDDEEFF};
    // The file records one colour beside colour 0 and so does this palette, so there is nothing
    // richer to write.
    EXPECT_EQ(dump_wanted(0xAB, pal, 2, 7, nullptr, nullptr), 0) << "as many colours as before";
    // The length of 40 ends at the closing quote, just before the brace, so the reader must go by
    // the length given and accept the palette without the brace.
    read_meta_text("{\"key\":\"00000000000000CD\",\"pal\":\"A0B0C0\"}", 40, 1);
    ASSERT_TRUE(map_get(&tx.pal_map, 0xCD, &v));
    EXPECT_EQ(tx.ref[v].colours[0], 0xC0B0A0u);
    // The environment outlives the test, and a later gfx_tex_init would start a dump again.
    unsetenv("BV_TEX_DUMP");
}

}  // namespace
