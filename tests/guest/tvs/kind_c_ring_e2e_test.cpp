// Kind C's rising jump with its ring of children, frame by frame as the dispatcher runs it: the command
// check completes the sequence of slot 8 from the pad words, the input step's command chooser starts
// action 216 (motion mode 29), the action runner runs the mode every frame: three frames of wind-up, the
// jump with a child every second tick of the timed frame and the sound on its first, the fall onto the
// held frame, the landing with its effect, and standing at the end of the animation. The animation is
// stepped by the test as the dispatcher's animation step would; the engine's services are recorders.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "tvs/kernel_arith.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, KIDS = GT_SCRATCH + 0x1000, REQUEST = 0x060E2324u;
constexpr uint32_t SETUP = 0x06092C24u, COMMANDS = 0x06093CA6u, INPUT = 0x060943B6u, RUNNER = 0x0609442Cu;
constexpr uint32_t COMMON_CHECK = 0x0606E33Eu, MATCHER = 0x06069430u, MOTION_STEP = 0x0606A90Cu,
                   MOMENTUM = 0x0606DAFEu, STAND = 0x0606BED0u, LAND_FX = 0x06079AFCu, COPY = 0x06070904u,
                   HANDLER = 0x0607CABAu;
constexpr uint32_t OBJ_SETUP[5] = {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u};
constexpr uint32_t GROUND = 0x00C00000u, X0 = 0x00640000u, Z0 = 0x00280000u;
// Action 216's animation: three wind-up frames, the timed frame of the ring, the held frame of the fall,
// the landing frame, then the end.
constexpr uint8_t LENGTHS[] = {2, 2, 2, 16, 0xFF, 3};

struct frame_rec {
    uint8_t frame;
    uint32_t y, vy;
    uint16_t ticks;
    size_t kids;
};

TEST(TvsKindCRingEndToEnd, PadToRingToStanding) {
    guest_fixture f(&tvs_module);
    tvs_stub_arith(f);
    f.stub(COMMON_CHECK);
    f.stub(MOTION_STEP);
    f.stub(MOMENTUM);
    std::vector<uint32_t> sounds, angles, kids, landings;
    f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    f.stub(k0::F_06009764, [&](sh2_ctx &c) {
        angles.push_back(c.r[4]);
        c.r[0] = c.r[4] == 0 ? 0u : 0x4000u;  // synthetic: 0 at angle 0, 1.0 elsewhere
    });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0 ? 0x4000u : 0u; });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[7], HANDLER);
        c.r[0] = KIDS + 0x140u * (uint32_t)kids.size();
        kids.push_back(c.r[0]);
    });
    for (uint32_t s : OBJ_SETUP) f.stub(s);
    f.stub(COPY);
    f.stub(LAND_FX, [&](sh2_ctx &c) { landings.push_back(c.r[4]); });
    int frame = 0, stood_at = -1;
    f.stub(STAND, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], F);
        stood_at = frame;
        f.put8(F + 86, 16);
        f.put8(F + 263, 1);
    });
    // The matcher completes slot 8's sequence on the frame whose pad words carry its last step.
    f.stub(MATCHER, [&](sh2_ctx &c) {
        if (c.r[6] == 8 && (f.get16(F + 422) & 0x0001)) f.put8(F + 288 + 4 * 8 + 2, 1);
    });

    // A kind-C fighter standing on the ground at x = 100.0, scale 1.0, facing forward.
    f.fill(F, F + 440, 0);
    f.put32(F + 120, GROUND);
    f.put32(F + 124, X0);
    f.put32(F + 128, GROUND);
    f.put32(F + 132, Z0);
    f.put16(F + 166, 0x0100);
    f.put16(F + 168, 0x0100);
    f.put16(F + 174, 0x0040);
    f.put8(F + 86, 16);
    f.put8(F + 263, 1);
    f.put8(F + 259, 12);
    f.c.r[4] = F;
    f.run(SETUP);
    ASSERT_EQ(f.get32(F + 208), 0x060D8F78u);

    std::vector<frame_rec> recs;
    for (frame = 0; frame < 120 && stood_at < 0; ++frame) {
        // The pad: the command's last button changes on frame 1 only.
        f.put16(F + 418, 0);
        f.put16(F + 420, frame == 1 ? 0x0001 : 0);
        f.put16(F + 422, frame == 1 ? 0x0001 : 0);
        // The dispatcher's animation step for action 216 (the landing advances the held frame).
        if (f.get8(F + 86) == 216) {
            const uint8_t k = (uint8_t)f.get8(F + 87);
            f.put16(F + 84, f.get16(F + 84) + 1);
            if (k < sizeof LENGTHS && LENGTHS[k] != 0xFF && (int16_t)f.get16(F + 84) >= LENGTHS[k]) {
                f.put8(F + 87, k + 1);
                f.put16(F + 84, 0);
            }
            const uint8_t now = (uint8_t)f.get8(F + 87);
            f.put8(F + 92, now < sizeof LENGTHS ? LENGTHS[now] : 1);
            if (now >= sizeof LENGTHS) f.put8(F + 88, 1);
        }
        f.put8(F + 273, frame == 1 ? 0x04 : 0x00);
        f.c.r[4] = F;
        f.run(COMMANDS);
        f.c.r[4] = F;
        f.run(INPUT);
        f.c.r[4] = F;
        f.run(RUNNER);
        recs.push_back({(uint8_t)f.get8(F + 87), f.get32(F + 128), f.get32(F + 140),
                        (uint16_t)f.get16(F + 180), kids.size()});
        if (frame == 1) {
            SCOPED_TRACE("the start");
            EXPECT_EQ(f.get8(F + 86), 216u);
            EXPECT_EQ(f.get8(F + 263), 29u);
            EXPECT_EQ(f.get32(F + 156), 0x180u);
            EXPECT_EQ(f.get8(F + 322), 0u);  // the chooser used slot 8
        }
    }

    // Wind-up: frames 0 to 2 of the move leave the fighter where it is.
    size_t first_move = 0;
    while (first_move < recs.size() && recs[first_move].y == GROUND) ++first_move;
    ASSERT_LT(first_move, recs.size());
    EXPECT_EQ(recs[first_move].frame, 3u);
    // The ring: the 16 ticks of frame 3 make 8 children at angles 0, 64, ..., 448, the sound once.
    EXPECT_EQ(sounds, std::vector<uint32_t>{0x22});
    ASSERT_EQ(kids.size(), 8u);
    EXPECT_EQ(angles, (std::vector<uint32_t>{0, 64, 128, 192, 256, 320, 384, 448}));
    EXPECT_EQ(f.get32(kids[0] + 124), X0);                  // angle 0: on the depth line
    EXPECT_EQ(f.get32(kids[0] + 132), Z0 - 48u * 0x4000u);  // 12.0 nearer
    EXPECT_EQ(f.get32(kids[1] + 124), X0 + 48u * 0x4000u);
    for (uint32_t k : kids) {
        EXPECT_EQ(f.get32(k + 128), GROUND);
        EXPECT_EQ(f.get32(k + 140), 0xFFFA0000u);
        EXPECT_EQ(f.get8(k + 263), 35u);
        EXPECT_EQ(f.get8(k + 259), 8u);
    }
    // The jump: the height rises while the speed is below 0 and falls back; no child after frame 3.
    size_t top = first_move;
    for (size_t i = first_move; i < recs.size(); ++i)
        if ((int32_t)recs[i].y < (int32_t)recs[top].y) top = i;
    EXPECT_LT((int32_t)recs[top].y, (int32_t)GROUND);
    for (size_t i = first_move + 1; i <= top; ++i) EXPECT_LE((int32_t)recs[i].y, (int32_t)recs[i - 1].y) << i;
    for (const frame_rec &r : recs)
        if (r.frame > 3) {
            EXPECT_EQ(r.kids, 8u);
        }
    // The landing: once, onto the ground, on the held frame, advancing to frame 5.
    ASSERT_EQ(landings, std::vector<uint32_t>{REQUEST});
    size_t landed = first_move;
    while (landed < recs.size() && recs[landed].frame != 5) ++landed;
    ASSERT_LT(landed, recs.size());
    EXPECT_EQ(recs[landed].y, GROUND);
    EXPECT_EQ(recs[landed - 1].frame, 4u);
    EXPECT_LT((int32_t)recs[landed - 1].y, (int32_t)GROUND);
    EXPECT_EQ(f.get32(REQUEST + 8), GROUND);
    EXPECT_EQ(f.get32(REQUEST + 4), X0);
    EXPECT_EQ(f.get16(REQUEST + 46), 0x0040u);
    // Standing after the landing frame's three ticks and the end flag.
    EXPECT_GT(stood_at, (int)landed);
    EXPECT_EQ(f.get8(F + 86), 16u);
    EXPECT_EQ(f.get8(F + 263), 1u);
}

}  // namespace
