// The shelf packer, residency with its budgets and palettes, the load ring, and the HD frame.
#include "tex_fixture.h"

using namespace tt;

namespace {

// Drives the texture atlas from shelf packing to the record a frame hands over. Entries are made
// already loaded, gfx_tex_begin opens a frame with fresh budgets, resident() gives an entry its
// slot and upload, and gfx_tex_end reports the ranges that changed. Everything works on the shared
// state tx, which is prepared here by hand after the base SetUp. The order of calls within a test
// therefore matters: slots, shelves and palette words are handed out in sequence until atlas_reset
// starts them again.
struct TexAtlas : TexTest {
    void SetUp() override {
        TexTest::SetUp();
        tx.atlas_layers = 2;
        tx.palette = (uint32_t *)calloc(TEX_PALETTE_WORDS, 4);
        // -1 equals neither value hd_now takes, 0 or 1, so the first frame counts as a change.
        tx.hd_prev = -1;
        tx.textures_on = tx.text_on = 1;
    }
    // A loaded file entry of w x h (pixels zero).
    int32_t ready(int w, int h, uint64_t key = 0) {
        int32_t i = entry_append();
        gfx_tex_entry *e = tex_entry(i);
        // The default key follows the index, so entries made without a key never share one by
        // accident.
        e->key = e->base_key = key ? key : 0x1000 + (uint64_t)i;
        e->width = w;
        e->height = h;
        // The extra byte keeps the request above zero bytes even for an empty image.
        e->pixels = (uint8_t *)calloc((size_t)w * h * 4 + 1, 1);
        // With the state already TEX_READY, resident() can place the entry without a loader or a
        // decode.
        e->state = TEX_READY;
        char p[64];
        // The index in the path is what log checks look for: the third entry reports as t/2.png.
        snprintf(p, sizeof p, "t/%d.png", i);
        e->path = strdup(p);
        return i;
    }
    void frame() { gfx_tex_begin(1); }
};

// The rows share one atlas, so each result depends on the rows before it. Heights round up to a
// multiple of 8: 30 becomes 32 and may use a shelf of up to 56, while 16 may use one of up to 32
// and so refuses the 48-pixel shelf.
TEST_F(TexAtlas, ShelvesShareByHeight) {
    struct row {
        const char *name;
        int w, h, layer, x, y;
    } rows[] = {
        {"20 x 48 opens a 48-pixel shelf", 20, 48, 0, 0, 0},
        {"10 x 30 shares it (32 <= 48 <= 56)", 10, 30, 0, 20, 0},
        {"10 x 16 opens its own (48 > 32)", 10, 16, 0, 0, 48},
        {"10 x 13 shares the 16-pixel shelf", 10, 13, 0, 10, 48},
        {"2048 x 2048: layer 0 is taken, layer 1 whole", 2048, 2048, 1, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // Starting at -1 makes an output that was never written fail the comparisons.
        int l = -1, x = -1, y = -1;
        ASSERT_EQ(atlas_alloc(r.w, r.h, &l, &x, &y), 0);
        EXPECT_EQ(l, r.layer);
        EXPECT_EQ(x, r.x);
        EXPECT_EQ(y, r.y);
    }
    EXPECT_EQ(tx.shelves[0][2], 48);
    EXPECT_EQ(tx.shelves[1][2], 16);
    int l, x, y;
    // The shelves of 48 and 16 leave 2048 - 64 = 1984 rows on layer 0, too few for 2000, and layer
    // 1 is taken whole.
    EXPECT_EQ(atlas_alloc(8, 2000, &l, &x, &y), -1) << "both layers hold shelves";
    {
        atlas_reset();
        // 2040 rows leave 8 on layer 0, so the next image of height 100 has to move on.
        ASSERT_EQ(atlas_alloc(2048, 2040, &l, &x, &y), 0);
        ASSERT_EQ(atlas_alloc(10, 100, &l, &x, &y), 0);
        EXPECT_EQ(l, 1) << "no room below the first shelf: the next layer";
        ASSERT_EQ(atlas_alloc(10, 100, &l, &x, &y), 0);
        // Layer, x and y are folded into one number: layer 1, x 10, y 0 gives 10000 + 1000 + 0.
        EXPECT_EQ(l * 10000 + x * 100 + y, 10000 + 1000) << "shares the layer-1 shelf";
        // Rebuilds the atlas of the table above, which the checks after this block build on.
        atlas_reset();
        ASSERT_EQ(atlas_alloc(20, 48, &l, &x, &y), 0);
        ASSERT_EQ(atlas_alloc(10, 30, &l, &x, &y), 0);
        ASSERT_EQ(atlas_alloc(10, 16, &l, &x, &y), 0);
        ASSERT_EQ(atlas_alloc(10, 13, &l, &x, &y), 0);
        ASSERT_EQ(atlas_alloc(2048, 2048, &l, &x, &y), 0);
    }
    EXPECT_EQ(atlas_alloc(2049, 8, &l, &x, &y), -1);
    // Two images of width 10 leave 2028 pixels on the 16-pixel shelf, two short of 2030. The new
    // shelf starts below both others, at y = 48 + 16 = 64.
    ASSERT_EQ(atlas_alloc(2030, 16, &l, &x, &y), 0) << "the 16-pixel shelf has no room across: a new one";
    EXPECT_EQ(l * 10000 + x * 100 + y, 64);
    // Height 14 rounds to 16, and 20 + 2028 = 2048 reaches the right edge without crossing it.
    ASSERT_EQ(atlas_alloc(2028, 14, &l, &x, &y), 0) << "fills the first 16-pixel shelf exactly";
    EXPECT_EQ(l * 10000 + x * 100 + y, 20 * 100 + 48);
}

TEST_F(TexAtlas, ResidencyPlacesWithinTheFrameBudgets) {
    testing::internal::CaptureStderr();
    // The order of creation fixes the indices: wide is entry 2, which the log check relies on.
    int32_t whole = ready(2048, 2048), small = ready(16, 16), wide = ready(2049, 16),
            huge = ready(4096, 1100);
    frame();
    EXPECT_EQ(resident(small), 0);
    // 2048 * 2048 * 4 is exactly 16 MiB, so even the 1,024 bytes of the small image push the frame
    // over its budget.
    EXPECT_EQ(resident(whole), -1) << "16 MiB do not fit beside another upload";
    // Running out of budget is temporary. Setting no_fit here would keep the image from being
    // tried again in the next frame.
    EXPECT_EQ(tex_entry(whole)->no_fit, 0);
    EXPECT_EQ(resident(small), 0) << "already resident";
    frame();
    EXPECT_EQ(resident(whole), 1) << "exactly 16 MiB in a frame of its own";
    EXPECT_EQ(tx.upload_count, 1);
    // Asking in three successive frames shows that the message is tied to the entry and not
    // repeated per frame.
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(resident(wide), -1);
        frame();
    }
    EXPECT_EQ(tex_entry(wide)->no_fit, 1);
    // 4096 * 1100 * 4 = 18,022,400 bytes, against a budget of 16,777,216, so waiting for an empty
    // frame cannot help.
    EXPECT_EQ(resident(huge), -1);
    EXPECT_EQ(tex_entry(huge)->no_fit, 1) << "above 16 MiB: never fits";
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(log, "gfx: HD texture t/2.png: too big"), 1) << log;
    EXPECT_EQ(count_of(log, "too big"), 1) << "4096 x 1100 is dropped silently";
    EXPECT_EQ(tx.full, 0);
    // Layer 0 holds a shelf and layer 1 the whole image: another 2048 x 2048 finds no layer.
    int32_t second = ready(2048, 2048);
    EXPECT_EQ(resident(second), -1);
    // Lack of room marks the atlas as full and leaves no_fit alone, since the image can be placed
    // after a reset.
    EXPECT_EQ(tx.full, 1);
    EXPECT_EQ(tex_entry(second)->no_fit, 0);
    EXPECT_EQ(resident(ready(1, 1)), -1) << "a full atlas places nothing until its reset";
    // The five are whole, small, wide, huge and second; the 1 x 1 image came when the atlas was
    // already full.
    EXPECT_EQ(tx.loads, 5) << "every image seen loaded is counted once, placed or not; none while full";
}

TEST_F(TexAtlas, TheThousandAndTwentyFifthUploadWaits) {
    std::vector<int32_t> e;
    // 1,025 images of 64 bytes come to 65,600 bytes, far below 16 MiB, so the count of uploads is
    // the limit that applies.
    for (int i = 0; i < 1025; i++) e.push_back(ready(4, 4));
    frame();
    for (int i = 0; i < 1024; i++) ASSERT_EQ(resident(e[i]), i);
    EXPECT_EQ(resident(e[1024]), -1);
    EXPECT_EQ(tex_entry(e[1024])->no_fit, 0);
    gfx_hd_frame f;
    gfx_tex_end(&f);
    EXPECT_EQ(f.upload_count, 1024);
    EXPECT_EQ(f.ent_lo, 0);
    // The slot range is half open: 0 to 1024 covers slots 0 to 1023.
    EXPECT_EQ(f.ent_hi, 1024);
    frame();
    EXPECT_EQ(resident(e[1024]), 1024) << "placed the next frame";
    gfx_tex_end(&f);
    EXPECT_EQ(f.upload_count, 1);
    EXPECT_EQ(f.ent_lo, 1024);
    EXPECT_EQ(f.ent_hi, 1025);
    const gfx_tex_upload *u = (const gfx_tex_upload *)f.uploads;
    EXPECT_EQ(u[0].w, 4);
    // The upload carries the entry's own pixel pointer and no copy, so the pixels must stay valid
    // while the upload is in use.
    EXPECT_EQ(u[0].pixels, tex_entry(e[1024])->pixels);
}

// Runs a palette from a metadata line through to the atlas record. The fill goes 0, 0, 64, 80, 336
// over the rows, because a palette that is not attached takes no words.
TEST_F(TexAtlas, ReferencePalettesOf16To256ColoursAttach) {
    struct row {
        const char *name;
        int colours;
        uint32_t attached;
    } rows[] = {{"32 colours: not attached", 32, 0},
                {"64 colours", 64, 64},
                {"16 colours", 16, 16},
                {"256", 256, 256}};
    frame();
    uint32_t fill = 0;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        std::string pal;
        for (int i = 0; i < r.colours; i++) {
            char c[16];
            // The index goes into the red digits, which land in the low byte of a 0x00BBGGRR word,
            // so colour 5 reads back as 5.
            snprintf(c, sizeof c, "%02x0000", i & 0xFF);
            pal += c;
        }
        uint64_t key = 0x77000 + (uint64_t)r.colours;
        char head[64];
        snprintf(head, sizeof head, "{\"key\":\"%016llx\",\"pal\":\"", (unsigned long long)key);
        std::string text = head + pal + "\"}\n";
        // The palette has to be known under its key before resident() places the entry, as it is
        // attached at that moment.
        read_meta_text(text.data(), text.size(), 1);
        int32_t i = ready(8, 8, key);
        int32_t a = resident(i);
        ASSERT_GE(a, 0);
        // The colour count sits in nine bits from bit 8 of the first word; eight bits could not
        // hold 256.
        EXPECT_EQ((tx.atlas[4 * a] >> 8) & 0x1FF, r.attached);
        // The fourth word of a slot is the offset of its palette in the shared palette array.
        EXPECT_EQ(tx.atlas[4 * a + 3], fill);
        if (r.attached) {
            EXPECT_EQ(tx.palette[fill + 5], 5u) << "colour 5 of the palette";
        }
        fill += r.attached;
        EXPECT_EQ(tx.pal_fill, fill);
    }
    gfx_hd_frame f;
    gfx_tex_end(&f);
    EXPECT_EQ(f.pal_lo, 0);
    EXPECT_EQ(f.pal_hi, (int32_t)fill);
    // The next frame's range starts at the fill it found.
    frame();
    // This key already has its palette in the array, yet a new entry gets its own 16 words, 336 to
    // 351.
    int32_t again = ready(8, 8, 0x77000 + 16);
    ASSERT_GE(resident(again), 0);
    gfx_tex_end(&f);
    EXPECT_EQ(f.pal_lo, (int32_t)fill);
    EXPECT_EQ(f.pal_hi, (int32_t)fill + 16);
}

TEST_F(TexAtlas, AFullRingDropsTheRequest) {
    int32_t first = ready(1, 1);
    for (int i = 0; i < 8192; i++) {
        int32_t e = entry_append();
        request_load(e);
    }
    // One place in the ring stays empty so that a full ring differs from an empty one, where head
    // equals tail. That leaves 8,191 usable places of 8,192.
    EXPECT_EQ((tx.tail + 1) % TEX_RING, tx.head);
    EXPECT_EQ(tex_entry(8191)->state, TEX_QUEUED) << "the 8,191st request waits";
    EXPECT_EQ(tex_entry(8192)->state, TEX_IDLE) << "the 8,192nd is dropped, left idle";
    EXPECT_EQ(tex_entry(first)->state, TEX_READY);
    // Nothing is decoding these: put them back so the clean-up does not wait for them.
    for (int32_t i = 0; i < tx.entry_count; i++)
        if (tex_entry(i)->state == TEX_QUEUED) tex_entry(i)->state = TEX_IDLE;
}

TEST_F(TexAtlas, GlyphsRasteriseOnTheMainThreadInEveryMode) {
    tx.load_mode = 0;
    tx.model_count = 1;
    tx.models[0].font = 0;
    int32_t g = add_glyph_entry(0, 0x5, 'A', 8);  // no font slot loaded: a blank glyph
    int32_t f = entry_append();
    tex_entry(f)->path = strdup((dir / "0000000000000001.png").c_str());
    // The file is real, so the refusals below come from the load mode, the state or the time
    // budget and not from a failed read.
    put(dir / "0000000000000001.png", png(2, 2, 0xFFFFFFFF));
    frame();
    EXPECT_EQ(resident(g), 0);
    EXPECT_EQ(tx.atlas[0] & 0x100000, 0x100000u) << "marked as a rasterised glyph";
    EXPECT_EQ(resident(f), -1);
    EXPECT_EQ(tex_entry(f)->state, TEX_QUEUED) << "a file waits for a loader in mode 0";
    tex_entry(f)->state = TEX_IDLE;
    // Moving head up to tail discards the request just queued; the state was put back by hand, so
    // both sides agree again.
    tx.head = tx.tail;
    tx.load_mode = 2;
    tex_entry(f)->state = TEX_QUEUED;
    EXPECT_EQ(resident(f), -1) << "an entry a loader holds is not decoded again here";
    EXPECT_EQ(tx.decodes, 0u);
    tex_entry(f)->state = TEX_IDLE;
    tx.load_mode = 1;
    // One nanosecond past the budget is enough to refuse. The next frame() clears the time, which
    // lets the same entry decode.
    tx.sync_ns = TEX_SYNC_BUDGET_NS + 1;
    EXPECT_EQ(resident(f), -1) << "mode 1 past its 4 ms";
    // The entry stays idle instead of queued, so a later frame is free to try it again.
    EXPECT_EQ(tex_entry(f)->state, TEX_IDLE);
    frame();
    EXPECT_EQ(resident(f), 1) << "decoded at once in a new frame";
    EXPECT_GT(tx.sync_ns, 0u);
}

// ---- The HD frame -------------------------------------------------------------------------------------

TEST_F(TexAtlas, TheFrameAnswersRebuildOncePerChange) {
    // At least one entry is needed, as a frame with nothing to show answers 0.
    ready(4, 4);
    EXPECT_EQ(gfx_tex_begin(1), 1) << "the first HD frame rebuilds";
    EXPECT_EQ(gfx_tex_begin(1), 0);
    gfx_tex_set(1, 1);
    gfx_tex_set(1, 1);
    EXPECT_EQ(gfx_tex_begin(1), 0) << "set(1, 1) twice changes nothing";
    gfx_tex_set(1, 0);
    EXPECT_EQ(tx.text_on, 0);
    EXPECT_EQ(gfx_tex_begin(1), 1);
    EXPECT_EQ(gfx_tex_begin(1), 0);
    // Cleared by hand so that the 1 checked below must come from the switch away from HD.
    tx.tiles_dirty = 0;
    EXPECT_EQ(gfx_tex_begin(0), 1) << "a backend without HD";
    EXPECT_EQ(tx.hd_now, 0);
    EXPECT_EQ(tx.tiles_dirty, 1);
    EXPECT_EQ(gfx_tex_begin(0), 0);
    // The answer is the state 1 and not the 7 passed in.
    EXPECT_EQ(gfx_tex_set(7, 1), 1);
    EXPECT_EQ(gfx_tex_begin(1), 1);
    EXPECT_EQ(tx.hd_now, 1);
    gfx_tex_backend_lost();
    EXPECT_EQ(gfx_tex_begin(1), 1) << "an atlas reset rebuilds";
}

TEST_F(TexAtlas, AFullAtlasIsResetThirtyFramesAfterTheLastReset) {
    ready(4, 4);
    // gfx_tex_begin counts the frame up first, so 79 makes the next one frame 80.
    tx.frame = 79;
    gfx_tex_begin(1);
    atlas_reset();  // at frame 80
    EXPECT_EQ(tx.reset_frame, 80u);
    int gen = tx.generation;
    while (tx.frame < 99) gfx_tex_begin(1);
    // Becoming full does not start the wait. The 30 frames run from the reset at frame 80, so
    // frame 109 still keeps the atlas and frame 110 resets it.
    tx.full = 1;  // at frame 100
    testing::internal::CaptureStderr();
    while (tx.frame < 109) gfx_tex_begin(1);
    EXPECT_EQ(tx.generation, gen);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "");
    testing::internal::CaptureStderr();
    gfx_tex_begin(1);
    log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tx.frame, 110u);
    EXPECT_EQ(tx.generation, gen + 1);
    EXPECT_EQ(tx.full, 0);
    EXPECT_NE(log.find("gfx: HD texture atlas full: reset"), std::string::npos) << log;
}

TEST_F(TexAtlas, TheStatisticsLineEveryThreeHundredFrames) {
    tx.stats_on = 1;
    std::vector<int32_t> e;
    for (int i = 0; i < 700; i++) e.push_back(ready(2, 2));
    testing::internal::CaptureStderr();
    for (int f = 0; f < 600; f++) {
        gfx_tex_begin(1);
        resident(e[f]);
        // The extra entries make the two windows differ: 300 + 100 = 400 loads in the first and
        // 300 in the second.
        if (f < 100) resident(e[600 + f]);
        gfx_hd_frame r;
        gfx_tex_end(&r);
    }
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(log, "gfx: HD textures: "), 2) << log;
    EXPECT_NE(log.find(" ms/frame CPU, 400 loads, 400 uploads, 0.0 HD sprites + 0.0 HD tiles per frame, 400 "
                       "slots, 0 dumped"),
              std::string::npos)
        << log;
    // Uploads are counted per window and start again at 300, while loads and slots are running
    // totals: 400 + 300 = 700.
    EXPECT_NE(
        log.find(" ms/frame CPU, 700 loads, 300 uploads, 0.0 HD sprites + 0.0 HD tiles per frame, 700 slots"),
        std::string::npos)
        << "loads never fall: " << log;
}

TEST_F(TexAtlas, NoEntriesLeaveTheRecordZero) {
    gfx_hd_frame f;
    // The pattern makes every byte that gfx_tex_end leaves unwritten show up in the memcmp,
    // padding included.
    memset(&f, 0x5A, sizeof f);
    tx.stats_on = 1;
    EXPECT_EQ(gfx_tex_begin(1), 0);
    gfx_tex_end(&f);
    gfx_hd_frame zero;
    memset(&zero, 0, sizeof zero);
    EXPECT_EQ(memcmp(&f, &zero, sizeof f), 0);
    EXPECT_EQ(tx.st_frames, 0) << "no statistics counted";
    EXPECT_EQ(gfx_tex_layers_wanted(), 0u);
    // A dump running with textures off still counts the frame.
    tx.dump_on = 1;
    gfx_tex_set(0, 0);
    gfx_tex_begin(1);
    EXPECT_EQ(tx.hd_now, 0);
    gfx_tex_end(&f);
    EXPECT_EQ(memcmp(&f, &zero, sizeof f), 0);
    EXPECT_EQ(tx.st_frames, 1);
    tx.dump_on = 0;
}

// The seam to the HD stage layers: their count, the backend loss and the palettes of the frame.
int g_lost, g_new_palettes;
int seam_count(void) {
    return 2;
}
void seam_lost(void) {
    g_lost++;
}
// Hands the palettes out once per request: the flag is cleared on delivery, and without it the
// output stays untouched and the answer is 0.
int seam_palettes(uint32_t *out) {
    if (!g_new_palettes) return 0;
    g_new_palettes = 0;
    for (int i = 0; i < 512; i++) out[i] = 0xC0000000u | (uint32_t)i;
    return 1;
}

TEST_F(TexAtlas, StageLayersReachTheFrameThroughTheSeam) {
    gfx_tex_layers = {nullptr, seam_count, seam_lost, seam_palettes};
    EXPECT_EQ(gfx_tex_layers_wanted(), 2u) << "stage layers alone want the atlas";
    int gen = tx.generation;
    gfx_tex_backend_lost();
    EXPECT_EQ(tx.generation, gen + 1);
    EXPECT_EQ(g_lost, 1);
    EXPECT_EQ(gfx_tex_begin(1), 1);
    EXPECT_EQ(tx.hd_now, 1);
    g_new_palettes = 1;
    gfx_hd_frame f;
    gfx_tex_end(&f);
    // The stage palettes occupy the last 0x400 words of the range that ends at 0x80000, away from
    // the reference palettes, which fill from 0.
    EXPECT_EQ(f.pal_lo, 0x7FC00);
    EXPECT_EQ(f.pal_hi, 0x80000);
    EXPECT_EQ(f.palette[0x7FC00 + 511], 0xC00001FFu);
    EXPECT_EQ(f.tile_changed, 0);
    uint32_t tiles[4] = {};
    tx.tile_map = tiles;
    tx.tile_changed = 1;
    gfx_tex_end(&f);
    EXPECT_EQ(f.tile_map, tiles);
    EXPECT_EQ(f.tile_changed, 1);
    EXPECT_EQ(tx.tile_changed, 0) << "handed over once";
    // The map is an array on this test's stack, so tx must not keep the pointer.
    tx.tile_map = nullptr;
    gfx_tex_begin(1);
    gfx_tex_end(&f);
    EXPECT_EQ(f.pal_lo, f.pal_hi) << "nothing new";
    // Beside reference palettes placed this frame the range starts at theirs.
    g_new_palettes = 1;
    // The frame has one palette range, so it stretches from the lower start, 16, to the higher
    // end, 0x80000, gap included.
    tx.pal_lo = 16;
    tx.pal_hi = 80;
    gfx_tex_end(&f);
    EXPECT_EQ(f.pal_lo, 16);
    EXPECT_EQ(f.pal_hi, 0x80000);
}

}  // namespace

namespace {

TEST_F(TexAtlas, AnOverWideTextLineIsTooBigOnce) {
    int32_t i = entry_append();
    gfx_tex_entry *e = tex_entry(i);
    e->text_words = (uint32_t *)malloc(8);
    // The upper half holds 260 columns; at 8 pixels each the line is 2,080 wide, above the 2,048
    // of a layer.
    e->text_words[0] = 1 | 0 << 8 | 260u << 16;
    e->text_words[1] = 'A';
    frame();
    testing::internal::CaptureStderr();
    EXPECT_EQ(resident(i), -1);
    EXPECT_EQ(resident(i), -1);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(e->width, 2080);
    EXPECT_EQ(e->no_fit, 1);
    // The entry has no path, hence the (null), and the second request adds no second message.
    EXPECT_EQ(count_of(log, "gfx: HD texture (null): too big"), 1) << log;
    EXPECT_EQ(tx.upload_count, 0);
}

}  // namespace

namespace {

TEST_F(TexAtlas, AResetEmptiesTheAtlasAndItsRanges) {
    int32_t a = ready(8, 8), b = ready(8, 8);
    frame();
    EXPECT_EQ(resident(a), 0);
    int gen = tx.generation;
    // An invented range, so that the reset has something to close.
    tx.pal_lo = 3;
    tx.pal_hi = 9;
    atlas_reset();
    EXPECT_EQ(tx.generation, gen + 1);
    EXPECT_EQ(tx.ent_lo, tx.ent_hi);
    EXPECT_EQ(tx.pal_lo, tx.pal_hi);
    EXPECT_EQ(tx.tiles_dirty, 1);
    EXPECT_EQ(tx.pal_fill, 0u);
    frame();
    EXPECT_EQ(resident(b), 0) << "slots are given from 0 again";
    EXPECT_EQ(tx.atlas[1], 0u) << "at the top-left of layer 0 again";
    EXPECT_EQ(tx.atlas[2], 8u | 8u << 16);
    EXPECT_EQ(tx.shelf_count, 1);
    // Slot 0 now belongs to b. The slot a remembers carries the old generation, so a is placed
    // anew instead of drawing b's pixels.
    EXPECT_EQ(resident(a), 1) << "the old slot is void";
    EXPECT_EQ(tx.atlas[4 + 1], 8u) << "beside it on the same shelf";
    EXPECT_EQ(tex_entry(a)->slot_gen, gen + 1);
    gfx_hd_frame f;
    gfx_tex_end(&f);
    EXPECT_EQ(f.ent_lo, 0);
    EXPECT_EQ(f.ent_hi, 2);
    EXPECT_EQ(f.pal_lo, f.pal_hi);
    // Without BV_TEX_STATS nothing is counted.
    EXPECT_EQ(tx.st_frames, 0);
}

TEST_F(TexAtlas, TheHooksReachTheHdFrame) {
    // The hook table is global, so it starts from a known state here and is put back at the end
    // for the tests that follow.
    gfx_hd_hooks_neutral();
    gfx_tex_install_hooks();
    ready(2, 2);
    EXPECT_EQ(gfx_set_hd(0, 1), 0);
    EXPECT_EQ(tx.set_called, 1);
    EXPECT_EQ(tx.textures_on, 0);
    EXPECT_EQ(gfx_hd_hooks.tex_layers_wanted(), 2u);
    // Textures are off, but text alone is enough to keep the HD frame running.
    EXPECT_EQ(gfx_hd_hooks.tex_begin(1), 1);
    gfx_hd_frame f;
    gfx_hd_hooks.tex_end(&f);
    EXPECT_EQ(f.entries, tx.atlas);
    int gen = tx.generation;
    gfx_hd_hooks.tex_backend_lost();
    EXPECT_EQ(tx.generation, gen + 1);
    // With the scan marked as done, tex_init answers from the entry list, which holds the one
    // entry made above.
    tx.initialised = 1;
    EXPECT_EQ(gfx_hd_hooks.tex_init(), 1u) << "a scan that ran answers its entry count";
    gfx_hd_hooks_neutral();
}

}  // namespace
