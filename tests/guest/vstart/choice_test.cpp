// The stage choice screen: its tasks, the stepping over the stages that may be chosen, the
// confirmation and the name task.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the stage choice screen one frame at a time on a guest memory fixture whose kernel calls
// are replaced by stubs. choice_rig installs the stubs, and its frame() stores a state number,
// runs the screen's entry once and hands back R0. The tests then compare guest memory, and what
// the stubs recorded, with the expected values. The addresses here are plain guest RAM that the
// stubs hand out or a test passes in, so a test can set a task's or fade's fields directly.
constexpr uint32_t TASKS = 0x06033000u, FADE = 0x06034800u, TASK = 0x06034000u;

// The stubs capture this, so a rig has to stay where it was built. The recorded lists start empty
// with each new rig.
struct choice_rig {
    guest_fixture f{&vstart_module};
    int allocs = 0;
    uint16_t pad_new = 0;
    std::vector<uint32_t> sounds, handlers;
    choice_rig() {
        // Rounds a byte size up to 128-byte blocks: 128 gives 1, 129 gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // Each call hands out the next 128-byte block, so the second task created sits at TASKS +
        // 128. R7 is kept because it carries the handler, which shows the order of creation.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            handlers.push_back(c.r[7]);
            c.r[0] = TASKS + 128 * allocs++;
        });
        // Both fade calls return the same record, so setting the byte at FADE + 8 ends whichever
        // fade a state waits for.
        f.stub_ret(k0::F_06009AE2, FADE);
        f.stub_ret(k0::F_06009B70, FADE);
        for (uint32_t a : {k0::F_0600626A, k0::F_06006276, k0::F_060080C4}) f.stub(a);
        f.stub(k0::F_060080D8, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], vst::CHOICE_REPEAT);
            EXPECT_EQ(c.r[5], vst::CHOICE_PAD);
        });
        // R4 to R7 carry the first four arguments, so the next one is on the stack. It is a
        // pointer, and the new presses go 4 bytes past it.
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) { f.put16(f.get32(c.r[15]) + 4, pad_new); });
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    }
    uint32_t frame(uint32_t state) {
        f.put16(vst::CHOICE_STATE, state);
        f.run(vst::F_060647DC);
        return f.c.r[0];
    }
};

TEST(VstartChoice, FirstFrame) {
    choice_rig k;
    EXPECT_EQ(k.frame(0), 0u);
    EXPECT_EQ(k.f.get16(vst::CHOICE_STATE), 2u);
    EXPECT_EQ(k.handlers, (std::vector<uint32_t>{vst::F_06064A10, vst::F_06064ABC}));
    EXPECT_EQ(k.f.get32(vst::CHOICE_NAME_TASK), TASKS + 128);
    EXPECT_EQ(k.f.get16(TASKS + 128 + 8), 160u);
    EXPECT_EQ(k.f.get16(TASKS + 128 + 10), 108u);
    EXPECT_EQ(k.f.get32(TASKS + 128 + 12), 0x10800u);
    // Without this byte set, state 2 would keep waiting. With it, one call goes from 2 to 4.
    k.f.put8(FADE + 8, 1);
    EXPECT_EQ(k.frame(2), 0u);
    EXPECT_EQ(k.f.get16(vst::CHOICE_STATE), 4u);
    EXPECT_EQ(k.f.calls[0].r[7], 0xF0u);
}

TEST(VstartChoice, Stepping) {
    struct step_case {
        const char *name;
        std::vector<int> available;
        // Sets FREE_SELECT, which opens every stage whatever the availability bytes say.
        bool all;
        int cursor;
        uint16_t pad;
        uint32_t after, state;
        // Sounds in order: 0 for each direction handled, even when the cursor finds nowhere to go,
        // and 1 for a confirmation.
        std::vector<uint32_t> sounds;
    } cases[] = {
        {"UP from 0 to 5", {0, 5}, false, 0, 0x0010, 5, 4, {0}},
        {"DOWN from 5 to 0", {0, 5}, false, 5, 0x0020, 0, 4, {0}},
        {"LEFT with RIGHT comes back", {0, 3, 5}, false, 3, 0x00C0, 3, 4, {0, 0}},
        {"RIGHT from 8 wraps", {0}, false, 8, 0x0080, 0, 4, {0}},
        {"every stage open: one step", {}, true, 4, 0x0040, 3, 4, {0}},
        {"the start is never tested", {2}, false, 7, 0x0080, 2, 4, {0}},
        {"no stage open: the cursor stays", {}, false, 4, 0x0080, 4, 4, {0}},
        {"confirm beats a direction", {0, 5}, false, 5, 0x0024, 5, 5, {1}},
    };
    // RIGHT from 7 with only stage 2 open passes 8, 0 and 1 and stops at 2, which shows the wrap
    // after the ninth stage. In the last case 0x0024 is DOWN plus a confirm button: the cursor
    // stays at 5 instead of moving to 0.
    for (const step_case &sc : cases) {
        SCOPED_TRACE(sc.name);
        choice_rig k;
        for (int i : sc.available) k.f.put8(k0::STAGE_AVAILABLE + i, 1);
        k.f.put8(k0::FREE_SELECT, sc.all);
        k.f.put16(vst::CHOICE_CURSOR, sc.cursor);
        k.pad_new = sc.pad;
        EXPECT_EQ(k.frame(4), 0u);
        EXPECT_EQ(k.f.get16(vst::CHOICE_CURSOR), sc.after);
        EXPECT_EQ(k.f.get16(vst::CHOICE_STATE), sc.state);
        EXPECT_EQ(k.sounds, sc.sounds);
    }
}

// Only the frame in which the fade ends returns 1. State 7 returns 0 again, so the caller gets the
// end signal once.
TEST(VstartChoice, FadeOutEnds) {
    choice_rig k;
    EXPECT_EQ(k.frame(5), 0u);
    EXPECT_EQ(k.f.get16(vst::CHOICE_STATE), 6u);
    k.f.put8(FADE + 8, 1);
    EXPECT_EQ(k.frame(6), 1u);
    EXPECT_EQ(k.f.get16(vst::CHOICE_STATE), 7u);
    EXPECT_EQ(k.f.calls.back().addr, k0::F_06006276);  // display off
    EXPECT_EQ(k.frame(7), 0u);
}

TEST(VstartChoice, NameTask) {
    choice_rig k;
    std::vector<std::string> drawn;
    // Measures a string as the number of 16-bit words before the first one of 0x8000 or more.
    k.f.stub(k0::F_0600A19A, [&k](sh2_ctx &c) {
        uint32_t n = 0;
        while (k.f.get16(c.r[4] + 2 * n) < 0x8000) ++n;
        c.r[0] = n;
    });
    // Turns the draw record into text during the call, so the comparison does not depend on the
    // record keeping its contents afterwards.
    k.f.stub(k0::F_0600A076, [&](sh2_ctx &c) {
        uint32_t r = c.r[4];
        drawn.push_back(std::to_string(k.f.get16(r)) + "," + std::to_string(k.f.get16(r + 2)) + " p" +
                        std::to_string(k.f.get16(r + 4)) + " " + gt_hex(k.f.get32(r + 8)) + " " +
                        gt_hex(k.f.get32(r + 12)) + " r" + std::to_string(k.f.get16(r + 16)));
    });
    // Stage i gets a name of i + 1 letters, so each has its own length and address. The handler
    // moves x left by 4 per letter: cursor 3 gives 160 - 4 * 4 = 144, cursor 8 gives 160 - 4 * 9 =
    // 124.
    for (uint32_t i = 0; i < 9; ++i) {
        uint32_t s = 0x06040000u + 0x20 * i;
        k.f.put32(vst::STAGE_NAMES + 4 * i, s);
        for (uint32_t j = 0; j <= i; ++j) k.f.put16(s + 2 * j, 'a');
        k.f.put16(s + 2 * (i + 1), 0xFFFF);
    }
    k.f.put16(TASK + 8, 160);
    k.f.put16(TASK + 10, 108);
    k.f.put32(TASK + 12, 0x10800);
    k.f.put16(vst::CHOICE_CURSOR, 3);
    k.f.c.r[4] = TASK;
    k.f.run(vst::F_06064ABC);
    k.f.put16(vst::CHOICE_CURSOR, 8);
    // Cleared so that the second run does not start from a value the first one left here.
    k.f.put16(TASK + 32, 0);
    k.f.c.r[4] = TASK;
    k.f.run(vst::F_06064ABC);
    EXPECT_EQ(drawn, (std::vector<std::string>{"144,108 p256 00010800 06040060 r1",
                                               "124,108 p256 00010800 06040100 r1"}));
    // With 2 in this word the handler draws nothing, so the list keeps its two entries.
    k.f.put16(TASK + 2, 2);
    k.f.c.r[4] = TASK;
    k.f.run(vst::F_06064ABC);
    EXPECT_EQ(drawn.size(), 2u);
}

}  // namespace
