// glyph_rgba: coverage in red, the shadow moved 5 pixels and blurred twice in green, alpha the larger.
#include <algorithm>

#include "tex_fixture.h"

namespace {

TEST(TexRgba, TheShadowIsMovedBlurredTwiceAndDoubled) {
    const int W = 12, H = 12;
    uint8_t cov[W * H] = {};
    cov[0] = 255;
    uint8_t *px = glyph_rgba(cov, W, H, 1);
    ASSERT_NE(px, nullptr);
    auto at = [&](int x, int y, int c) { return (int)px[4 * (y * W + x) + c]; };
    struct row {
        const char *name;
        int x, y, green;
    } rows[] = {
        {"the moved pixel's centre: 255 / 5 / 5 = 10, then 10, doubled", 5, 5, 20},
        {"one row up", 5, 4, 16},
        {"four rows down", 5, 9, 4},
        {"five rows down: beyond both blurs", 5, 10, 0},
        {"the far corner of the blur", 9, 9, 0},
        {"nothing is left where the glyph was", 0, 0, 0},
        {"two across, two down", 7, 7, 6},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(at(r.x, r.y, 1), r.green);
        EXPECT_EQ(at(r.x, r.y, 3), std::max(r.green, at(r.x, r.y, 0)));
    }
    EXPECT_EQ(at(0, 0, 0), 255);
    EXPECT_EQ(at(0, 0, 3), 255);
    EXPECT_EQ(at(5, 5, 2), 0);
    free(px);
    // A dark enough shadow (128 and up) is full.
    const int B = 30;
    std::vector<uint8_t> solid(B * B, 0);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++) solid[y * B + x] = 255;
    px = glyph_rgba(solid.data(), B, B, 1);
    EXPECT_EQ((int)px[4 * (15 * B + 15) + 1], 255);
    EXPECT_EQ((int)px[4 * (15 * B + 15) + 3], 255);
    free(px);
    // Without a shadow, or on a canvas of 5 pixels or less, green stays 0.
    px = glyph_rgba(cov, W, H, 0);
    EXPECT_EQ((int)px[4 * (5 * W + 5) + 1], 0);
    EXPECT_EQ((int)px[3], 255);
    free(px);
    uint8_t small[25] = {255};
    px = glyph_rgba(small, 5, 5, 1);
    for (int i = 0; i < 25; i++) EXPECT_EQ((int)px[4 * i + 1], 0);
    free(px);
}

}  // namespace
