// HD stage layers: layers.txt, the request per stage and model, the job (synchronous and on its own
// thread), the hand-over, the grace frames, refusals, and the compose words.
#include <memory>

#include "platform/sdlx/sdlx.h"
#include "tex_fixture.h"

// Follows a stage's layers from layers.txt to the compose words. layer() collects lines and writes
// images, start_scan() reads them, stage() puts a stage into the snapshot, prepare() plays one
// frame and reports a hand-over, and params() fills the words that w() and wf() read. The
// functions before the fixture write the 16-bit grey PNGs used as index maps. The order matters:
// layers have to be scanned, and a stage handed over, before its words are set. The snapshot and
// tx carry over between frames, which the grace and refusal checks rely on.
extern "C" unsigned char *stbi_zlib_compress(unsigned char *data, int data_len, int *out_len, int quality);

using namespace tt;

namespace {

// CRC-32 taken bit by bit. The result lacks the closing inversion, which chunk() adds with its
// XOR.
uint32_t crc(const uint8_t *p, size_t n, uint32_t c = 0xFFFFFFFFu) {
    for (size_t i = 0; i < n; i++) {
        c ^= p[i];
        for (int k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c;
}

void be32(std::string &s, uint32_t v) {
    // PNG stores its numbers with the high byte first: 0x01020304 is written as 01 02 03 04.
    for (int k = 3; k >= 0; k--) s.push_back((char)(v >> (8 * k)));
}

void chunk(std::string &out, const char *type, const std::string &data) {
    // The length counts the data alone while the CRC covers type and data, so the empty IEND has
    // length 0 but still a CRC over its four letters.
    be32(out, (uint32_t)data.size());
    std::string td = std::string(type, 4) + data;
    out += td;
    be32(out, crc((const uint8_t *)td.data(), td.size()) ^ 0xFFFFFFFFu);
}

// A 16-bit grey PNG of w x h whose value at (x, y) is f(x, y).
std::string png16(int w, int h, uint16_t (*f)(int, int)) {
    std::string raw;
    for (int y = 0; y < h; y++) {
        // A PNG row starts with a filter byte, and 0 means unfiltered. A 64 x 32 map therefore has
        // 32 * (1 + 128) = 4128 raw bytes.
        raw.push_back(0);
        for (int x = 0; x < w; x++) {
            uint16_t v = f(x, y);
            raw.push_back((char)(v >> 8));
            raw.push_back((char)v);
        }
    }
    int zlen = 0;
    unsigned char *z = stbi_zlib_compress((unsigned char *)raw.data(), (int)raw.size(), &zlen, 8);
    std::string out = "\x89PNG\r\n\x1a\n", ihdr;
    be32(ihdr, (uint32_t)w);
    be32(ihdr, (uint32_t)h);
    // The length 5 is needed because the string contains zero bytes and would otherwise end after
    // the first. The bytes say 16 bits per sample, grey, and 0 for compression, filter and
    // interlace.
    ihdr += std::string("\x10\x00\x00\x00\x00", 5);
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", std::string((char *)z, (size_t)zlen));
    chunk(out, "IEND", "");
    free(z);
    return out;
}

uint16_t index_of(int x, int y) {
    // No two pixels of a map share a value as long as it is at most 100 wide, so a wrong row or
    // column shows. (7, 5) gives 507, which also needs more than 8 bits.
    return (uint16_t)(x + 100 * y);
}

struct TexLayers : TexTest {
    std::unique_ptr<gfx_snapshot> snap{new gfx_snapshot()};
    gfx_zfx2_params p = {};
    fs::path root() { return dir / "tp"; }
    void SetUp() override {
        TexTest::SetUp();
        memset(snap.get(), 0, sizeof *snap);
    }
    // One line of layers.txt with its images: the HD image at the given size in model m (when
    // hd_w > 0) and the index map of w x h (when idx).
    void layer(const std::string &line, const char *name, const char *m, int hd_w, int hd_h, int w, int h,
               bool idx = true) {
        // Lines pile up until start_scan() writes them, so a later call has no effect on a scan
        // already made.
        lines += line + "\n";
        // The HD image belongs to a model's folder, while the index map lies beside layers.txt and
        // serves the models together.
        if (hd_w > 0) put(root() / "layers" / m / (std::string(name) + ".png"), png(hd_w, hd_h, 0xFF00FF00));
        if (idx) put(root() / "layers" / (std::string(name) + ".idx.png"), png16(w, h, index_of));
    }
    std::string lines;
    std::string start_scan() {
        put(root() / "layers" / "layers.txt", lines);
        fs::create_directories(root() / "tiles");
        gfx_tex_layers = gfx_tex_stage_layers;
        std::string log = scan();
        // params() leaves the words at 0 unless HD is on for the frame, so it is switched on by
        // hand.
        tx.hd_now = 1;
        return log;
    }
    void stage(const char *name, int16_t w16, int16_t h16, int16_t zl, int32_t value = 0x18000) {
        snap->bg.valid = 1;
        snprintf(snap->bg.stage, sizeof snap->bg.stage, "%s", name);
        // Sizes are in units of 16 pixels, so 4 and 2 match a 64 x 32 line of layers.txt. zl
        // selects the line's layer number, and the default value 0x18000 is 1.5 in 16.16 fixed
        // point.
        snap->bg.plane[0][0] = {1, w16, h16, value, {0, 0}, zl, 0};
    }
    // One frame's preparation; *log gets its gfx: lines.
    int prepare(gfx_hd_layers *out, std::string *log = nullptr, int taken = 1) {
        testing::internal::CaptureStderr();
        // Filled with a pattern so that a field the call fails to write does not pass for a zero.
        memset(out, 0x55, sizeof *out);
        int r = gfx_tex_bg_prepare(snap.get(), 1, out);
        // gfx_tex_bg_done() answers a hand-over, so it is called only after one. A taken of 0
        // plays a backend that refuses the layers.
        if (r) gfx_tex_bg_done(taken);
        std::string l = testing::internal::GetCapturedStderr();
        if (log) *log += l;
        return r;
    }
    // A hand-over with sizes and pointers all zero tells the backend to drop what it holds.
    static bool zero(const gfx_hd_layers &l) {
        return !l.rgba_w && !l.rgba_h && !l.rgba && !l.index_w && !l.index_h && !l.index;
    }
    uint32_t w(int L, int word) { return p.prm[GFX_LAYER_BASE + 64 * L + word]; }
    // Some words hold the bits of a float. Copying the bytes reads them without converting the
    // number.
    float wf(int L, int word) {
        float f;
        uint32_t v = w(L, word);
        memcpy(&f, &v, 4);
        return f;
    }
    void params() {
        // Cleared first, so words that gfx_tex_bg_params() does not write read as 0 and not as the
        // previous call's.
        memset(&p, 0, sizeof p);
        gfx_tex_bg_params(snap.get(), &p);
    }
};

TEST_F(TexLayers, LayersTxtLines) {
    // None of these lines has an image behind it, so the count below comes from parsing the text
    // alone.
    layer("# a comment line", "", "m", 0, 0, 0, 0, false);
    layer("good st1 1 0 64 32 7 ff000000ff00", "good", "m", 0, 0, 0, 0, false);
    layer("nopal st1 1 0 64 32 7", "nopal", "m", 0, 0, 0, 0, false);
    layer("wide0 st1 1 0 0 32 7 ff0000", "wide0", "m", 0, 0, 0, 0, false);
    layer("high0 st1 1 0 64 -2 7 ff0000", "high0", "m", 0, 0, 0, 0, false);
    layer("../up st1 1 0 64 32 7 ff0000", "x", "m", 0, 0, 0, 0, false);
    layer("a/b st1 1 0 64 32 7 ff0000", "x", "m", 0, 0, 0, 0, false);
    layer("a\\b st1 1 0 64 32 7 ff0000", "x", "m", 0, 0, 0, 0, false);
    layer("short st1 1 0 64 32 7 f", "short", "m", 0, 0, 0, 0, false);
    fs::create_directories(root() / "layers" / "m");
    fs::create_directories(root() / "layers" / "n");
    put(root() / "tiles" / "n" / "x.png", "");  // a tiles model of that name: it only gets the flag
    std::string log = start_scan();
    EXPECT_EQ(gfx_tex_stage_layers.count(), 2) << log;
    EXPECT_EQ(count_of(log, "HD layers: 2 stage layer(s) in layers.txt"), 1) << log;
    int m = model_of(TEX_KIND_TILES, "m"), n = model_of(TEX_KIND_TILES, "n");
    ASSERT_GE(m, 0);
    ASSERT_GE(n, 0);
    EXPECT_EQ(tx.models[m].layers, 1);
    EXPECT_EQ(tx.models[n].layers, 1);
    EXPECT_EQ(gfx_tex_layers_wanted(), 8u) << "stage layers alone make the atlas wanted";
}

// The scale is HD width over layer width, and the height may differ by half a pixel from what it
// predicts. 97 / 64 asks for 48.5 rows out of 32, so 48 and 49 both pass.
TEST_F(TexLayers, AStageIsLoadedHandedOverAndDescribed) {
    struct row {
        const char *name;
        int hd_w, hd_h;
        uint32_t mode;
        float scale;
    } rows[] = {
        {"four times the console layer: scale 4, mode 1", 256, 128, 1, 4.0f},
        {"the console layer's own size: scale 1, mode 3", 64, 32, 3, 1.0f},
        {"4.5 times: scale 4.5, mode 1", 288, 144, 1, 4.5f},
        {"a height half a pixel from width x scale is taken", 97, 48, 1, 97.0f / 64},
        {"and so on the other side", 97, 49, 1, 97.0f / 64},
    };
    for (const row &c : rows) {
        SCOPED_TRACE(c.name);
        gfx_tex_reset_for_tests();
        // The fixture outlives a row, so the previous row's line would otherwise be written again.
        lines.clear();
        layer("bgA st1 1 0 64 32 -5 ff000000ff000000ff", "bgA", "m", c.hd_w, c.hd_h, 64, 32);
        start_scan();
        stage("st1", 4, 2, 1);
        gfx_hd_layers out;
        std::string log;
        ASSERT_EQ(prepare(&out, &log), 1) << log;
        EXPECT_EQ(out.rgba_w, c.hd_w);
        EXPECT_EQ(out.rgba_h, c.hd_h);
        EXPECT_EQ(out.index_w, 64);
        EXPECT_EQ(out.index_h, 32);
        EXPECT_EQ(count_of(log, "HD layers st1 (m): 1 layer(s), "), 1) << log;
        EXPECT_EQ(prepare(&out, &log), 0) << "handed over once";
        params();
        EXPECT_EQ(w(0, 32), 1u);
        EXPECT_EQ(w(0, 33), 0xFFFFu) << "no part B";
        EXPECT_EQ(w(0, 34), 1u) << "BV_BG_CHECK unset";
        EXPECT_EQ(w(0, 36), c.mode);
        EXPECT_EQ(w(0, 37), 0u);
        // Sizes are packed as height << 16 | width, so 256 x 128 becomes 0x800100.
        EXPECT_EQ(w(0, 38), (uint32_t)c.hd_h << 16 | (uint32_t)c.hd_w);
        EXPECT_FLOAT_EQ(wf(0, 39), c.scale);
        EXPECT_EQ(w(0, 40), 32u << 16 | 64u);
        EXPECT_EQ(w(0, 41), 0u);
        // The plane's 0x18000 divided by 65536.
        EXPECT_FLOAT_EQ(wf(0, 42), 1.5f);
        EXPECT_EQ(w(0, 43), (uint32_t)-5);
        // The stage palettes start 1024 entries before the end at 0x80000, room for four layers of
        // 256 colours.
        EXPECT_EQ(w(0, 44), 0x7FC00u);
        EXPECT_EQ(w(0, 45), 0u);
        EXPECT_EQ(w(1, 32), 0u) << "plane 1 has no part";
        // The frame copies the stage palette once.
        gfx_hd_frame f;
        gfx_tex_end(&f);
        EXPECT_EQ(f.pal_lo, 0x7FC00);
        EXPECT_EQ(f.pal_hi, 0x80000);
        // layers.txt writes colours as RRGGBB, while the palette keeps red in the low byte, so
        // ff0000 becomes 0x0000FF.
        EXPECT_EQ(tx.palette[0x7FC00], 0x0000FFu);
        EXPECT_EQ(tx.palette[0x7FC01], 0x00FF00u);
        EXPECT_EQ(tx.palette[0x7FC02], 0xFF0000u);
        gfx_tex_end(&f);
        EXPECT_EQ(f.pal_hi, 0) << "no new palettes";
    }
}

TEST_F(TexLayers, LinesThatCannotLoad) {
    layer("ok st1 1 0 64 32 0 00", "ok", "m", 64, 32, 64, 32);
    // The width doubles, so 64 rows are due. 65 is a whole pixel off, beyond the half that is
    // allowed.
    layer("tall st1 2 0 64 32 0 00", "tall", "m", 128, 65, 64, 32);
    layer("noidx st1 3 0 64 32 0 00", "noidx", "m", 64, 32, 64, 32, false);
    layer("smallidx st1 4 0 64 32 0 00", "smallidx", "m", 64, 32, 64, 31);
    layer("nohd st1 1 0 64 32 0 00", "nohd", "m", 0, 0, 64, 32);
    start_scan();
    stage("st1", 4, 2, 1);
    gfx_hd_layers out;
    std::string log;
    ASSERT_EQ(prepare(&out, &log), 1) << log;
    EXPECT_EQ(out.rgba_h, 32) << "only the first line loaded";
    EXPECT_EQ(count_of(log, "HD layer tall (m): size does not match layers.txt"), 1) << log;
    EXPECT_EQ(count_of(log, "HD layer smallidx (m): size does not match layers.txt"), 1) << log;
    EXPECT_EQ(count_of(log, "HD layer noidx (m): no index map (layers/noidx.idx.png)"), 1) << log;
    EXPECT_EQ(count_of(log, "nohd"), 0) << "a missing HD image is skipped silently";
}

// The heights are 32, 48, 64, 80 and 96. The first four add up to 224 index rows and 448 HD rows,
// and the fifth would show at once as a larger total.
TEST_F(TexLayers, FiveLinesUseTheFirstFourAndPartsAAndB) {
    for (int i = 0; i < 5; i++) {
        char name[16], line[128];
        snprintf(name, sizeof name, "l%d", i);
        snprintf(line, sizeof line, "%s st2 %d %d 64 %d %d 00", name, 1 + i % 2, 0, 32 + 16 * i, 10 + i);
        layer(line, name, "m", 128, 2 * (32 + 16 * i), 64, 32 + 16 * i);
    }
    start_scan();
    snap->bg.valid = 1;
    snprintf(snap->bg.stage, sizeof snap->bg.stage, "st2");
    snap->bg.plane[0][0] = {1, 4, 2, 0x10000, {0, 0}, 1, 0};  // l0: layer 1, 64 x 32
    snap->bg.plane[0][1] = {1, 4, 3, 0x8000, {0, 0}, 2, 2};   // l1: layer 2, 64 x 48
    gfx_hd_layers out;
    testing::internal::CaptureStderr();
    // Called directly because the pixels are read before gfx_tex_bg_done(), while prepare() calls
    // that straight after a hand-over.
    ASSERT_EQ(gfx_tex_bg_prepare(snap.get(), 1, &out), 1);
    EXPECT_EQ(out.rgba_h, 2 * (32 + 48 + 64 + 80));
    EXPECT_EQ(out.index_h, 32 + 48 + 64 + 80);
    // The pixels as stacked: every index map from its row on, the RGBA images as decoded.
    EXPECT_EQ(out.index[64 * (32 + 5) + 7], index_of(7, 5));
    EXPECT_EQ(out.index[64 * (32 + 48 + 64 + 79) + 63], index_of(63, 79));
    // The last pixel of the stack, row 447 and column 127. The HD images are plain green, so byte
    // 1 is full and byte 0 empty.
    EXPECT_EQ(out.rgba[4 * (128 * 447 + 127) + 1], 0xFF);
    EXPECT_EQ(out.rgba[4 * (128 * 447 + 127) + 0], 0x00);
    gfx_tex_bg_done(1);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        count_of(log, "HD layers st2 (m): 4 layer(s), 128 x 448 RGBA8 (0 MB) + 64 x 224 index, decoded in "),
        1)
        << log;
    params();
    EXPECT_EQ(w(0, 33), 32u) << "part B's last halfword x 16";
    EXPECT_EQ(w(0, 36), 1u);
    EXPECT_EQ(w(0, 44), 0x7FC00u);
    // Part B's words repeat part A's ten places further on: 46 answers to 36, 47 to 37, and so on
    // up to 55.
    EXPECT_EQ(w(0, 46), 1u);
    EXPECT_EQ(w(0, 47), 64u << 16) << "the second image lies below the first";
    // A start position is packed like a size, with y in the upper half. The first HD image is 2 *
    // 32 = 64 rows high, its index map 32, hence 64 here and 32 in word 51.
    EXPECT_EQ(w(0, 50), 48u << 16 | 64u);
    EXPECT_EQ(w(0, 51), 32u << 16);
    EXPECT_FLOAT_EQ(wf(0, 52), 0.5f);
    EXPECT_EQ(w(0, 53), 11u);
    // Each loaded layer has a block of 256 colours, and l1 is the second of them.
    EXPECT_EQ(w(0, 54), 0x7FC00u + 256);
    EXPECT_EQ(w(0, 55), 32u);
    // A part whose size no layer has leaves its words alone.
    snap->bg.plane[0][1].height = 9;
    // 9 * 16 = 144 rows fit no line of layer 2, so part B is dropped while part A keeps its words.
    params();
    EXPECT_EQ(w(0, 46), 0u);
    EXPECT_EQ(w(0, 32), 1u);
    // The compose words need HD this frame and this stage.
    tx.hd_now = 0;
    params();
    EXPECT_EQ(w(0, 32), 0u);
    tx.hd_now = 1;
    snprintf(snap->bg.stage, sizeof snap->bg.stage, "other");
    params();
    EXPECT_EQ(w(0, 32), 0u);
}

TEST_F(TexLayers, GraceSwitchOffRefusalAndBackendLoss) {
    layer("a st1 1 0 64 32 0 00", "a", "m", 64, 32, 64, 32);
    fs::create_directories(root() / "layers" / "m2");
    // m2 has just an HD image. It shares the index map a.idx.png, and its different size tells the
    // two models apart below.
    put(root() / "layers" / "m2" / "a.png", png(128, 64, 0xFF0000FF));
    start_scan();
    stage("st1", 4, 2, 1);
    gfx_hd_layers out;
    ASSERT_EQ(prepare(&out), 1);
    // The stage left: its layers stay 120 frames and go on the 121st.
    snap->bg.valid = 0;
    // A hand-over during these frames would make the backend drop the layers too early, so each of
    // the 120 calls has to return 0.
    for (int f = 1; f <= 120; f++) ASSERT_EQ(prepare(&out), 0) << "frame " << f;
    ASSERT_EQ(prepare(&out), 1);
    EXPECT_TRUE(zero(out));
    EXPECT_EQ(prepare(&out), 0);
    // Back on the stage: offered again.
    snap->bg.valid = 1;
    ASSERT_EQ(prepare(&out), 1);
    EXPECT_FALSE(zero(out));
    // HD textures off: dropped, and the words stop.
    gfx_tex_set(0, 1);
    // Switching HD off takes effect on the next frame, without the grace a departed stage gets.
    ASSERT_EQ(prepare(&out), 1);
    EXPECT_TRUE(zero(out));
    params();
    EXPECT_EQ(w(0, 32), 0u);
    gfx_tex_set(1, 1);
    // A refusing backend: logged once, not offered again until the model changes.
    std::string log;
    ASSERT_EQ(prepare(&out, &log, 0), 1);
    // A second offer would return 1 here. Repeating the call also shows that the log line is not
    // printed once per frame.
    for (int f = 0; f < 5; f++) EXPECT_EQ(prepare(&out, &log, 0), 0);
    EXPECT_EQ(count_of(log, "HD layers st1 (m): the backend could not take them; drawn per character"), 1)
        << log;
    params();
    EXPECT_EQ(w(0, 32), 0u);
    // Another model means other images, so the earlier refusal no longer applies and the layers
    // are offered again.
    gfx_hd_set_model(1, "m2");
    ASSERT_EQ(prepare(&out, &log), 1);
    EXPECT_EQ(out.rgba_w, 128);
    EXPECT_EQ(prepare(&out), 0);
    // A new backend: the layers are prepared again.
    gfx_tex_backend_lost();
    // A new backend holds no layers, so the same stage has to be handed over although nothing
    // about it changed.
    ASSERT_EQ(prepare(&out), 1);
    EXPECT_EQ(out.rgba_w, 128);
}

TEST_F(TexLayers, TheJobRunsOnItsOwnThread) {
    layer("a st1 1 0 64 32 0 00", "a", "m", 256, 128, 64, 32);
    // Has to be set before the scan. The load_mode check below makes sure that the job is not run
    // in the calling thread.
    setenv("BV_TEX_SYNC", "0", 1);
    start_scan();
    ASSERT_EQ(tx.load_mode, 0);
    stage("st1", 4, 2, 1);
    gfx_hd_layers out;
    int frames = 0, r = 0;
    // prepare() returns 0 while the job is still running. The loop sleeps a millisecond between
    // tries and gives up after 5000, so a job that never ends fails the test instead of hanging
    // it.
    while ((r = prepare(&out)) == 0 && frames < 5000) {
        sdlx_DelayNS(1000000);
        frames++;
    }
    ASSERT_EQ(r, 1);
    EXPECT_EQ(out.rgba_w, 256);
    EXPECT_EQ(out.index_w, 64);
}

}  // namespace
