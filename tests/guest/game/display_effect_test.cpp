// The display-effect task.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the display-effect task on its record at R, with the message query and the ramp routines
// stubbed. effect_task writes a state and a command, run() makes one pass and collects the ramp
// calls, and the tests read back the record and the display shadow words. Repeated run() calls on
// one object continue from the state the previous pass left.
constexpr uint32_t R = 0x06033180;

struct effect_task {
    guest_fixture f{&game_module};
    uint32_t message = 0;
    std::vector<call_rec> ramps;
    effect_task(uint16_t state, uint16_t command) {
        f.put16(R + 2, state);
        f.put16(R + 8, command);
        f.put32(game::DISPLAY_EFFECT_PTR, R);
        f.put16(game::DIM_LEVEL, 0xFFC0);
        // Reads message at call time, so a test can change it between passes. The stub keeps this
        // pointer, so the object must not be copied or moved.
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = message; });
        f.stub_ret(game::F_06064C3E, 0);
        f.stub_ret(game::F_06064C44, 0);
        for (uint32_t a : {game::F_06063760, game::F_06063796, game::F_060635E0, game::F_060636B8}) f.stub(a);
    }
    void run() {
        f.c.r[4] = R;
        f.run(game::F_060638D4);
        // ramps describes the latest pass only. F_060636B8 is stubbed but not collected, so it
        // does not add to the expected counts.
        ramps.clear();
        for (const call_rec &c : f.calls)
            if (c.addr == game::F_06063760 || c.addr == game::F_06063796 || c.addr == game::F_060635E0)
                ramps.push_back(c);
    }
};

TEST(DisplayEffect, MessageDimming) {
    effect_task t(0, 0);
    t.message = 5;
    t.run();
    EXPECT_EQ(t.f.get16(R + 2), 1u);
    ASSERT_EQ(t.ramps.size(), 3u) << "command 8 at once";
    // The 16-bit level 0xFFC0 is -64 and has to arrive sign-extended in the 32-bit register.
    EXPECT_EQ(gt_hex(t.ramps[0].r[4]), gt_hex(0xFFFFFFC0)) << "publish the dimming amount";
    EXPECT_EQ(t.ramps[1].r[5], 30u);
    EXPECT_EQ(t.ramps[2].r[4], 30u);
    EXPECT_EQ(t.f.get16(k0::ZFX2_SHADOW + 0x110), 0x23u);
    EXPECT_EQ(t.f.get16(R + 8), 0u);
    t.run();
    EXPECT_EQ(t.f.get16(R + 10), 7u) << "while shown: the restore waits";
    EXPECT_TRUE(t.ramps.empty());
    t.message = 0;
    t.run();
    EXPECT_EQ(t.f.get16(R + 2), 0u);
    ASSERT_EQ(t.ramps.size(), 3u) << "command 7";
    EXPECT_EQ(t.ramps[1].r[5], 30u);
    EXPECT_EQ(t.ramps[2].r[4], 0u);
    EXPECT_EQ(t.f.get16(k0::ZFX2_SHADOW + 0x110), 0x63u);
}

TEST(DisplayEffect, CommandsPauseAndHold) {
    struct {
        const char *name;
        uint16_t command;
        size_t calls;
        // Compared only when F_06063796 was called, so the 0 in the row for command 9 is not
        // checked.
        uint32_t offset_frames;
        uint16_t enable;
    } rows[] = {{"2: fade in", 2, 2, 60, 0x23},
                {"3: to black", 3, 3, 50, 0x63},
                {"4: no tint ramp", 4, 2, 50, 0x63},
                {"5", 5, 3, 0, 0x63},
                {"6", 6, 3, 0, 0x23},
                {"9: nothing", 9, 0, 0, 0x7777}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        effect_task t(16, r.command);
        // A marker value: command 9 must leave it in place, while the other commands replace it.
        t.f.put16(k0::ZFX2_SHADOW + 0x110, 0x7777);
        t.run();
        EXPECT_EQ(t.ramps.size(), r.calls);
        for (const call_rec &c : t.ramps)
            if (c.addr == game::F_06063796) {
                EXPECT_EQ(c.r[5], r.offset_frames);
            }
        EXPECT_EQ(t.f.get16(k0::ZFX2_SHADOW + 0x110), r.enable);
        EXPECT_EQ(t.f.get16(R + 8), 0u);
        EXPECT_EQ(t.f.get16(R + 2), 16u) << "held: no message watch";
    }
    effect_task p(0, 3);
    p.f.put8(k0::STORY_PAUSE, 1);
    p.f.put16(R + 12, 5);
    p.run();
    EXPECT_TRUE(p.f.calls.empty());
    EXPECT_EQ(p.f.get16(R + 8), 3u) << "the command stays pending";
    EXPECT_EQ(p.f.get16(R + 12), 5u) << "the ramps stand still";
    effect_task e(0, 0);
    e.f.put8(k0::STORY_END, 0xFF);
    e.run();
    EXPECT_EQ(e.f.get16(R + 2), 16u);
}

TEST(DisplayEffect, ColourOffsetRampStep) {
    effect_task t(16, 0);
    // Two steps remain. The first adds 0x00800000 to 0xFF010000, giving 0xFF810000, whose high
    // half 0xFF81 is published. Another plain addition would give 0x00010000 and publish 1, so the
    // last step must take the target 0 from +20 instead.
    t.f.put16(R + 12, 2);
    t.f.put32(R + 28, 0xFF010000);
    t.f.put32(R + 40, 0x00800000);
    t.f.put16(R + 20, 0);
    t.run();
    EXPECT_EQ(t.f.get16(k0::ZFX2_SHADOW + 0x114), 0xFF81u);
    t.run();
    EXPECT_EQ(t.f.get16(k0::ZFX2_SHADOW + 0x114), 0u) << "the last step lands on the target";
    // With no steps left, a foreign value in the shadow word has to survive the pass.
    t.f.put16(k0::ZFX2_SHADOW + 0x114, 0x1234);
    t.run();
    EXPECT_EQ(t.f.get16(k0::ZFX2_SHADOW + 0x114), 0x1234u) << "idle: nothing published";
}

}  // namespace
