// A whole timed match through TVS.BIN's match task: two fighters in test memory, the task handler run
// once per frame as the kernel does, the frame counter raised between frames. The opening places the
// fighters and shows the banner, the clock runs out, time over ranks the slots, the line-up and the
// result music follow, and the end of the mode is requested only in the last frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = GT_SCRATCH;
constexpr uint32_t FIGHTER = GT_SCRATCH + 0x400;  // fighter i at +0x200 i
constexpr uint32_t PARAMS = GT_SCRATCH + 0x1000;
constexpr uint32_t PANELS = GT_SCRATCH + 0x1200;
constexpr uint32_t EFFECT = GT_SCRATCH + 0x1800;
constexpr uint32_t TICKS = 60;  // frame-counter ticks per frame of the test

TEST(TvsEndToEnd, TimedMatchFromOpeningToLineUp) {
    guest_fixture f(&tvs_module);
    for (uint32_t a :
         {k0::F_06005C82, k0::F_0600FC9C, k0::F_060082B4, k0::F_060086D4, k0::F_060089BA, k0::F_06009764,
          k0::F_06008058, tvs::F_0606426E, tvs::F_0606DAC0, tvs::F_06062084, tvs::F_06065880, tvs::F_060658A6,
          tvs::F_06061944, k0::F_060059CE, k0::F_060059EC, k0::F_06005A02, k0::F_06005A2E, tvs::F_0606D62E})
        f.stub(a);
    std::vector<uint32_t> tracks;
    f.stub(k0::F_06008714, [&](sh2_ctx &c) { tracks.push_back(c.r[4]); });
    f.stub_ret(tvs::F_060621E4, 0);  // every walk arrives at once
    f.stub_ret(tvs::F_06070488, 1);  // every pose has run out
    f.stub_ret(tvs::F_06065930, 0);  // no message is shown
    f.stub(k0::F_0601BBBC,
           [](sh2_ctx &c) { c.r[0] = static_cast<int32_t>(c.r[4]) < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = static_cast<int32_t>(c.r[1]) / static_cast<int32_t>(c.r[0]); });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = static_cast<int32_t>(c.r[1]) % static_cast<int32_t>(c.r[0]); });
    // The module image's command and line-up tables.
    const uint16_t commands[10] = {48, 76, 102, 298, 416, 546, 652, 906, 1174, 1200};
    const uint16_t targets[11] = {24, 30, 36, 46, 52, 62, 66, 74, 82, 90, 98};
    for (int k = 0; k < 10; ++k) f.put16(0x060631F0 + 2 * k, commands[k]);
    for (int k = 0; k < 11; ++k) f.put16(0x060634C4 + 2 * k, targets[k]);
    // The mode: the match routine, one minute of fight, the display effect's first ramp finished, the
    // stage between 0 and 400.0, no slot but 0 and 1 in play.
    f.put32(tvs::MATCH_ROUTINE, tvs::F_06062528);
    f.put16(k0::OPT_TIME_LIMIT, 1);
    f.put32(tvs::DISPLAY_EFFECT, EFFECT);
    f.put32(tvs::LIMIT_L, 0);
    f.put32(tvs::LIMIT_R, 0x01900000);
    for (int i = 0; i < 6; ++i) f.put8(k0::MATCH_ID + i, 0xFF);
    for (int i = 0; i < 2; ++i) {
        const uint32_t a = FIGHTER + 0x200 * i;
        f.put8(k0::MATCH_ID + i, 1 + i);
        f.put32(k0::STORY_ACTORS + 4 * i, a);
        f.put32(k0::STORY_PANEL_TABLE + 4 * i, PANELS + 0x100 * i);
        f.put32(a + act::PARAMS, PARAMS);
        f.put8(a + act::SLOT, i);
        f.put8(a + act::SIDE, i);
        f.put8(a + act::ACTION, 16);
        f.put8(a + act::PAD, 0xFF);
        f.put16(a + act::POINTS, 100);
        f.put16(a + act::POINTS_MAX, 100);
    }

    std::vector<uint32_t> phases;
    uint32_t frame = 0, over_at = 0, hit_at = 0;
    for (; frame < 2000 && f.get8(k0::STORY_END) == 0; ++frame) {
        SCOPED_TRACE(frame);
        if (phases.empty() || phases.back() != f.get8(k0::STORY_EVENT))
            phases.push_back(f.get8(k0::STORY_EVENT));
        // In the fight, fighter 0 hits fighter 1 once for 30.
        if (f.get8(k0::STORY_EVENT) == 0 && f.get8(REC + 10) == 1 && hit_at == 0 && f.get32(REC + 84) != 0) {
            const uint32_t b = FIGHTER + 0x200;
            f.put16(b + act::POINTS, 70);
            f.put32(b + act::HITTER, FIGHTER);
            f.put8(b + act::REACTION, 1);
            hit_at = frame;
        }
        f.put32(k0::FRAME_COUNT, f.get32(k0::FRAME_COUNT) + TICKS);
        f.put32(k0::STORY_FRAMES, f.get32(k0::STORY_FRAMES) + 1);
        f.c.r[4] = REC;
        f.run(0x06061AAC);
        if (over_at == 0 && f.get8(k0::STORY_EVENT) == 2) over_at = frame;
        EXPECT_EQ(f.get16(REC + 2), 1u) << "the task runs";
    }
    EXPECT_EQ(f.get8(k0::STORY_END), 0xFFu) << "the end of the mode requested";
    EXPECT_EQ(phases, (std::vector<uint32_t>{0, 1, 0, 2}));
    ASSERT_NE(hit_at, 0u);
    EXPECT_GE(over_at - hit_at, 3600 / TICKS - 2) << "the clock ran its minute";
    EXPECT_EQ(f.get32(tvs::TIME_LEFT), 0u);
    EXPECT_EQ(static_cast<int32_t>(f.get32(tvs::POINTS)), 30);
    EXPECT_EQ(static_cast<int32_t>(f.get32(tvs::POINTS + 4)), -30);
    EXPECT_EQ(f.get32(REC + 80), 0u) << "slot 0 won";
    EXPECT_EQ(f.get32(REC + 84), 6u);
    EXPECT_EQ(f.get32(REC + 48), 1u);
    EXPECT_EQ(f.get16(tvs::PLACE_DIGIT + 0), 32u) << "place 1";
    EXPECT_EQ(f.get16(tvs::PLACE_DIGIT + 2), 64u) << "place 2";
    EXPECT_EQ(tracks, (std::vector<uint32_t>{17}));
    EXPECT_EQ(f.get8(FIGHTER + act::ACTION), 88u) << "the winner's pose";
    EXPECT_EQ(f.get8(REC + 11), 3u);
    EXPECT_EQ(f.get32(tvs::LIMIT_R), 0x70000000u) << "the stage opened for the line-up";
}

}  // namespace
