// The module's main loop and the experience screen's frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exp_kernel.h"

namespace {

// The main loop with the experience screen and the joining screen replaced by scripts.
TEST(ExpMain, ScreensAndResults) {
    struct row {
        const char *name;
        std::vector<uint32_t> screens;  // R0 of each experience screen
        std::vector<uint32_t> joins;    // R0 of each joining screen
        uint32_t r0;
        std::vector<uint32_t> join_pads;  // R4 of each joining screen
    };
    const row rows[] = {
        {"no join: the screen's 0", {0}, {}, 0, {}},
        {"button combination: -1, no joining screen", {0xFFFFFFFFu}, {}, 0xFFFFFFFFu, {}},
        {"a join runs the joining screen for the pad, then the screen again", {1, 0}, {0}, 0, {0xFFFFFFFFu}},
        {"two joins", {1, 1, 0}, {0, 0}, 0, {0xFFFFFFFFu, 0xFFFFFFFFu}},
        {"joining screen -1 ends the module with -1", {1}, {0xFFFFu}, 0xFFFFFFFFu, {0xFFFFFFFFu}},
        {"the low 16 bits decide: 0x10000 ends, R0 as the screen gave it", {0x10000u}, {}, 0x10000u, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        size_t s = 0, j = 0;
        f.put8(xp::JOIN_PAD, 0xFF);
        f.stub(xp::F_06060040, [&](sh2_ctx &c) { c.r[0] = r.screens.at(s++); });
        f.stub(xp::F_060614F0, [&](sh2_ctx &c) { c.r[0] = r.joins.at(j++); });
        f.c.r[14] = 0x12345678u;
        f.run(0x06060000);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
        EXPECT_EQ(s, r.screens.size());
        EXPECT_EQ(args_of(f, xp::F_060614F0), r.join_pads);
        f.expect_ram_only({});
    }
}

// The frame loop over a pass with both slots empty: state 0 and 1, 10, 1, 10 in four calls, no fade,
// no sound, no page; the colours once; R0 = 0.
TEST(ExpScreen, BothSlotsEmptyEndAfterFourCalls) {
    guest_fixture f(&exp_module);
    quiet_kernel(f);
    put_state_table(f);
    int heads = 0;
    f.stub(k0::F_06007FF4, [&](sh2_ctx &c) {
        ++heads;
        c.r[0] = 0;
    });
    f.put8(k0::STORY_PARTY + 1, 0xFF);
    f.put8(k0::STORY_PARTY + 2, 0xFF);
    f.fill(0x060637D4, 0x06063890, 0xAA);
    f.run(0x06060040);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(heads, 4);
    EXPECT_EQ(args_of(f, k0::F_0600D730).size(), 3u)
        << "the tasks run in the frames that did not end the loop";
    for (uint32_t a : {k0::F_06009AE2, k0::F_06009B70, k0::F_060084E4, k0::F_06007128, k0::F_06009478})
        EXPECT_TRUE(args_of(f, a).empty()) << gt_hex(a);
    EXPECT_EQ(args_of(f, k0::F_0600938C).size(), 1u);
    EXPECT_EQ(f.get16(xp::STATE), 11u);
    EXPECT_EQ(f.get16(xp::SLOT), 3u);
    EXPECT_EQ(f.get16(k0::LAYER_ENABLE), 1u);
    EXPECT_EQ(args_of(f, k0::F_06005BE0), std::vector<uint32_t>{0x00070000u});
    EXPECT_EQ(args_of(f, k0::F_06005BE0, 5), std::vector<uint32_t>{0x00080000u});
    const uint16_t colours[4] = {0x83E0, 0x801F, 0xFC00, 0xC1CE};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(f.get16(k0::COLOURS + 2 * (1073 + k)), colours[k]) << k;
    f.expect_ram_only({{0x06063814, 0x06063818},
                       {xp::SLOT, xp::SLOT + 2},
                       {k0::LAYER_ENABLE, k0::LAYER_ENABLE + 2},
                       {k0::COLOURS + 2 * 1073, k0::COLOURS + 2 * 1077}});
}

// The button combination: display off, -1, and the state machine and the tasks still run once.
TEST(ExpScreen, ButtonCombinationGivesMinusOne) {
    guest_fixture f(&exp_module);
    quiet_kernel(f);
    put_state_table(f);
    f.stub_ret(k0::F_06007FF4, 1);
    f.put8(k0::STORY_PARTY + 1, 0xFF);
    f.put8(k0::STORY_PARTY + 2, 0xFF);
    f.run(0x06060040);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0xFFFFFFFFu));
    EXPECT_EQ(args_of(f, k0::F_06006276).size(), 1u);
    EXPECT_EQ(args_of(f, k0::F_0600D730).size(), 1u);
    EXPECT_EQ(args_of(f, k0::F_06007FF4).size(), 1u);
    EXPECT_EQ(f.get16(xp::STATE), 10u) << "state 0 and 1 ran once: slot 1 empty, on to state 10";
}

}  // namespace
