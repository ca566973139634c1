// Sprite placement, run from GAME.BIN's table with the perspective routines stubbed by simple
// distinct formulas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t O = GT_SCRATCH;
// Three parts of one object, passed separately in R4, R5 and R6. The fields used in each do not
// overlap.
constexpr uint32_t DRAW = O + 16, POS = O + 120, ANIM = O + 76;
constexpr uint32_t CAMERA = 0x060976FC, SHAKE = 0x060978B0;
constexpr uint32_t PERSPECTIVE = 0x06091C34, SCALE = 0x06091BE8;

// Sets the object exactly at the camera: X and Y are equal and the two Z values cancel to depth 0,
// so a test changes one input and sees only its effect. The stubs capture `this`, so the object
// must stay where it was built.
struct placement {
    guest_fixture f{&game_module};
    std::vector<std::pair<uint32_t, uint32_t>> distances, scales;  // (R4, R5) of each call
    placement() {
        // Pixels: the whole part of the distance plus the depth; scales: twice the value plus the depth.
        f.stub(PERSPECTIVE, [this](sh2_ctx &c) {
            distances.push_back({c.r[4], c.r[5]});
            c.r[0] = (uint32_t)(((int32_t)c.r[4] >> 16) + (int32_t)c.r[5]);
        });
        f.stub(SCALE, [this](sh2_ctx &c) {
            scales.push_back({c.r[4], c.r[5]});
            c.r[0] = 2 * c.r[4] + c.r[5];
        });
        f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put32(CAMERA + 388, 0x00400000);
        f.put32(CAMERA + 392, 0x00100000);
        f.put32(CAMERA + 396, 0xFFE00000);
        f.put32(SHAKE, 0x00030000);
        f.put32(POS + 4, 0x00400000);
        f.put32(POS + 8, 0x00100000);
        f.put32(POS + 12, 0x00200000);
        f.put16(POS + 46, 0x100);
        f.put16(POS + 48, 0x100);
        f.c.r[4] = DRAW;
        f.c.r[5] = POS;
        f.c.r[6] = ANIM;
    }
    // Clears the logs and loads the three arguments again, since a called routine may change R4 to
    // R6. A second run therefore differs only in what the first left in memory.
    void run() {
        distances.clear();
        scales.clear();
        f.c.r[4] = DRAW;
        f.c.r[5] = POS;
        f.c.r[6] = ANIM;
        f.run(0x0606D2BC);
    }
};

TEST(SpritePlacement, AtTheCameraIsTheScreenCentre) {
    placement p;
    p.run();
    // Three perspective calls: X, Y, and the one for the sort key.
    ASSERT_EQ(p.distances.size(), 3u);
    EXPECT_EQ(gt_hex(p.distances[0].first), gt_hex(0u));
    EXPECT_EQ(gt_hex(p.distances[1].first), gt_hex(0xFFFD0000u)) << "the shake lowers the camera";
    EXPECT_EQ(p.distances[0].second, 0u);
    EXPECT_EQ((int16_t)p.f.get16(DRAW + 12), 160);
    EXPECT_EQ((int16_t)p.f.get16(DRAW + 14), 112 - 3);
    // The scale stub doubles 0x100 and adds the depth of 0.
    EXPECT_EQ(p.f.get16(DRAW + 16), 0x200u);
    EXPECT_EQ(p.f.get16(DRAW + 18), 0x200u);
    // The key is projected from a fixed distance of 512 at the depth plus 400, which the stub
    // turns into 512 + 400 = 912.
    EXPECT_EQ(p.distances[2], (std::pair<uint32_t, uint32_t>{0x2000000, 400}));
    EXPECT_EQ((int16_t)p.f.get16(DRAW + 28), 0x200 + 400);
    // Position and scales, the key, and the two offset bytes that are cleared after use are the
    // only places that may change.
    p.f.expect_ram_only({{DRAW + 12, DRAW + 20}, {DRAW + 28, DRAW + 30}, {POS + 68, POS + 70}});
}

// In the first row the offsets 2 and 4 grow with the X scale of 0x180, one and a half: 6 becomes 9
// and X is 169. The shake is left out for a negative height, so there Y is -1 - 16 = -17 from the
// centre. In the third row the depth -512 - 32 is held at -255.
TEST(SpritePlacement, OffsetsShakeDepthAndKey) {
    struct {
        const char *name;
        int8_t px, py;
        int16_t fx, fy;
        uint16_t xs;
        uint32_t height, depth;
        int16_t bias;
        int8_t adjust;
        int16_t want_x, want_y;
        int32_t want_d;
        int16_t want_key;  // 0x7FFF: computed as bias + adjust + pixels
        // True when the key is worked out in the loop below, and then want_key is not read. A bias
        // from -255 to 255 is added to the projected key together with the adjustment, so 255 + 5
        // + 912 = 1172; from 256 or -256 outwards it replaces the key and the adjustment is
        // ignored.
        bool keyed;
    } rows[] = {
        {"offsets at scale 0x180", 2, -1, 4, 0, 0x180, 0x00100000, 0x00200000, 0, 0, 169, 111 - 3, 0, 0,
         true},
        {"negative height: no shake", 0, 0, 0, 0, 0x100, 0xFFFF0000, 0x00200000, 0, 0, 160, 112 - 0x11, 0, 0,
         true},
        {"depth clamped at -255", 0, 0, 0, 0, 0x100, 0x00100000, 0xFE000000, 0, 0, 160 - 255, 112 - 3 - 255,
         -255, 0, true},
        {"bias 300 is the key", 0, 0, 0, 0, 0x100, 0x00100000, 0x00200000, 300, 5, 160, 109, 0, 300, false},
        {"bias 255 is added", 0, 0, 0, 0, 0x100, 0x00100000, 0x00200000, 255, 5, 160, 109, 0, 0, true},
        {"bias -255 is added", 0, 0, 0, 0, 0x100, 0x00100000, 0x00200000, -255, -5, 160, 109, 0, 0, true},
        {"bias -256 is the key", 0, 0, 0, 0, 0x100, 0x00100000, 0x00200000, -256, 5, 160, 109, 0, -256,
         false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        placement p;
        p.f.put8(POS + 68, (uint8_t)r.px);
        p.f.put8(POS + 69, (uint8_t)r.py);
        p.f.put16(ANIM + 4, (uint16_t)r.fx);
        p.f.put16(ANIM + 6, (uint16_t)r.fy);
        p.f.put16(POS + 46, r.xs);
        p.f.put32(POS + 8, r.height);
        p.f.put32(POS + 12, r.depth);
        p.f.put16(POS + 54, (uint16_t)r.bias);
        p.f.put8(ANIM + 19, (uint8_t)r.adjust);
        p.run();
        EXPECT_EQ((int16_t)p.f.get16(DRAW + 12), r.want_x);
        EXPECT_EQ((int16_t)p.f.get16(DRAW + 14), r.want_y);
        ASSERT_GE(p.scales.size(), 2u);
        // The scale routine must get the depth after the clamp, not the raw one.
        EXPECT_EQ((int32_t)p.scales[0].second, r.want_d);
        EXPECT_EQ(p.scales[0].first, r.xs);
        if (r.keyed) {
            ASSERT_EQ(p.distances.size(), 3u);
            EXPECT_EQ((int32_t)p.distances[2].second, (int16_t)r.want_d + 400);
            EXPECT_EQ((int16_t)p.f.get16(DRAW + 28), (int16_t)(r.bias + r.adjust + 0x200 + r.want_d + 400));
        } else {
            // With a bias that is the key itself, the third perspective call is left out.
            EXPECT_EQ(p.distances.size(), 2u);
            EXPECT_EQ((int16_t)p.f.get16(DRAW + 28), r.want_key);
        }
        EXPECT_EQ(p.f.get8(POS + 68), 0u);
        EXPECT_EQ(p.f.get8(POS + 69), 0u);
    }
}

TEST(SpritePlacement, OneFrameOffsetsAndOverflowedScales) {
    placement p;
    p.f.put8(POS + 68, 5);
    // This run uses up the offset of 5 and clears it, so the next one returns to the centre
    // without any reset here.
    p.run();
    EXPECT_EQ((int16_t)p.f.get16(DRAW + 12), 165);
    p.run();
    EXPECT_EQ((int16_t)p.f.get16(DRAW + 12), 160) << "the offsets last one call";
    // A scale that reads back below -1024 becomes 0x7FFF; -1024 itself stays.
    p.f.put16(POS + 46, (uint16_t)-513);  // 2 x -513 + 0 = -1026
    p.f.put16(POS + 48, (uint16_t)-512);  // -1024
    p.run();
    EXPECT_EQ(p.f.get16(DRAW + 16), 0x7FFFu);
    EXPECT_EQ((int16_t)p.f.get16(DRAW + 18), -1024);
}

}  // namespace
