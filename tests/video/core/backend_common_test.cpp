// The pieces both backends share: sprite-buffer decode, pre-pass layer choice, picture fit and the
// driver-message queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "video/video_fixture.h"

TEST(VideoBackendCommon, SpriteWordsDecodeInPlace) {
    uint8_t cram[GFX_ZFX2_CRAM_SIZE] = {};
    vt::put16(cram, 2 * 3, 31 << 10);  // entry 3: blue
    vt::put16(cram, 2 * 0x7FF, 31);    // entry 0x7FF: red
    // Empty, an RGB word, a bank value whose offset wraps past entry 0x7FF, a bank value reaching it.
    uint32_t words[4] = {0x0000801F, 0x10000 | 0x83E0, 0x10000 | 0x0005, 0x10000 | 0x0001};
    gfx_sprite_words_rgba(words, 4, cram, 0x7FE, (uint8_t *)words);
    const uint8_t *px = (const uint8_t *)words;
    const uint8_t want[16] = {0, 0, 0, 0, 0, 248, 0, 255, 0, 0, 248, 255, 248, 0, 0, 255};
    for (int i = 0; i < 16; i++) EXPECT_EQ(px[i], want[i]) << "byte " << i;
}

TEST(VideoBackendCommon, WholePixelLayersLeaveOutFractionsZoomAndLineTables) {
    gfx_zfx2_params p = {};
    auto layer = [&](int l) { return p.prm + GFX_LAYER_BASE + 64 * l; };
    for (int l = 0; l < 4; l++) {
        uint32_t *b = layer(l);
        b[0] = 1, b[19] = 3, b[20] = b[21] = 0x10000, b[16] = 7u << 16;
    }
    EXPECT_EQ(gfx_whole_pixel_layers(&p), 0xF);
    layer(0)[17] = 0x8000;  // half a pixel of vertical scroll
    layer(1)[22] = 0x2;     // a line table
    layer(2)[22] = 0x2;     // no line table on layers 2 and 3: the bits mean nothing there
    layer(3)[21] = 0x8000;  // a zoomed layer
    EXPECT_EQ(gfx_whole_pixel_layers(&p), 0x4);
    layer(2)[19] = 0;  // priority 0: not drawn at all
    EXPECT_EQ(gfx_whole_pixel_layers(&p), 0);
}

TEST(VideoBackendCommon, LayersAreRankedInThePrePassOnlyWhenEveryShownLayerIsThere) {
    gfx_zfx2_params p = {};
    auto layer = [&](int l) { return p.prm + GFX_LAYER_BASE + 64 * l; };
    for (int l = 0; l < 3; l++) {  // layer 3 stays off
        uint32_t *b = layer(l);
        b[0] = 1, b[19] = 3, b[20] = b[21] = 0x10000;
    }
    const int R = GFX_CONSOLE_COMPOSE;
    struct prepass_case {
        const char *name;
        int scale, excluded, frac_layer, sprite_window, want;
    };
    const prepass_case cases[] = {
        {"whole-pixel layers at scale 4", 4, 0, -1, 0, 0x7 | R},
        {"every shown layer at scale 1", 1, 0, -1, 0, 0x7 | R},
        {"a layer with half a pixel of scroll at scale 2", 2, 0, 1, 0, 0x5},
        {"that layer at scale 1 (no fractions there)", 1, 0, 1, 0, 0x7 | R},
        {"an HD layer at scale 3", 3, 0x2, -1, 0, 0x5},
        {"an HD layer at scale 1", 1, 0x2, -1, 0, 0},
        {"an excluded layer that is not shown", 4, 0x8, -1, 0, 0x7 | R},
        {"the sprite window at scale 4", 4, 0, -1, 1, 0x7},
        {"the sprite window at scale 1", 1, 0, -1, 1, 0},
    };
    for (const prepass_case &c : cases) {
        SCOPED_TRACE(c.name);
        layer(1)[17] = c.frac_layer == 1 ? 0x8000 : 0;
        p.prm[47] = (uint32_t)c.sprite_window;
        EXPECT_EQ(gfx_layer_prepass(&p, c.scale, c.excluded), c.want);
    }
}

TEST(VideoBackendCommon, PictureFitsCentredAtItsShape) {
    gfx_view v = {384, 224, 320, 32, 2};
    EXPECT_DOUBLE_EQ(gfx_view_aspect(&v), 1.6);
    v.console_width = 0;
    EXPECT_EQ(gfx_view_aspect(&v), 0.0);
    struct fit_case {
        double aspect;
        int dw, dh, x, y, w, h;
    };
    const fit_case cases[] = {
        {4.0 / 3.0, 640, 360, 80, 0, 480, 360},   // wider: bars left and right
        {4.0 / 3.0, 320, 480, 0, 120, 320, 240},  // taller: bars above and below
        {16.0 / 9.0, 320, 240, 0, 30, 320, 180},
        {4.0 / 3.0, 320, 240, 0, 0, 320, 240},
    };
    for (const fit_case &c : cases) {
        int x, y, w, h;
        gfx_fit(c.aspect, c.dw, c.dh, &x, &y, &w, &h);
        EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{c.x, c.y, c.w, c.h}))
            << c.dw << "x" << c.dh;
    }
}

TEST(VideoBackendCommon, MessageQueueKeepsSixteenCountsTheRestAndEmpties) {
    static gfx_msg_queue q;
    std::string longest(600, 'x');
    gfx_msgs_add(&q, longest.c_str());
    gfx_msgs_add(&q, nullptr);
    for (int i = 2; i < 18; i++) gfx_msgs_add(&q, "later");
    EXPECT_EQ(q.count, GFX_MSG_KEPT);
    EXPECT_EQ(q.lost, 2);
    EXPECT_EQ(strlen(q.text[0]), sizeof q.text[0] - 1) << "a long message is cut, not overrun";
    EXPECT_STREQ(q.text[1], "?");
    testing::internal::CaptureStderr();
    EXPECT_EQ(gfx_msgs_flush(&q, "Test", "debug"), 18);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("gfx: Test: later"), std::string::npos) << err;
    EXPECT_NE(err.find("gfx: Test: 2 more debug messages"), std::string::npos) << err;
    EXPECT_EQ(q.count, 0);
    EXPECT_EQ(q.lost, 0);
    EXPECT_EQ(gfx_msgs_flush(&q, "Test", "debug"), 0);
}

namespace {

// The video lines name files of the HD pack and the texture folder and repeat what drivers say: their
// control bytes (a line break too) reach the terminal and the log escaped, and each message stays one
// line.
TEST(VideoBackendCommon, LogLinesEscapeControlBytes) {
    testing::internal::CaptureStderr();
    gfx_log("HD texture %s: too big", "\x1b]0;owned\x07\n\xff.png");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("gfx: HD texture \\x1B]0;owned\\x07\\x0A\\xFF.png: too big\n"), std::string::npos)
        << err;
    EXPECT_EQ(err.find_first_of("\x1b\x07\xff"), std::string::npos) << err;
}

}  // namespace
