// The text page: the screen's phases with its fades and closing press, the button combination, and the
// text task's scroll range, scrolling and box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"
#include "screen_rigs.h"

namespace {

using namespace screen_rigs;

constexpr uint32_t TEXT = 0x06050000u, TASK = 0x06034000u;

// The whole screen, frame by frame: the combination test answers 1 in pass `combo_at` (0: never) and
// the pads are newly pressed in the passes listed.
struct page_run {
    std::vector<int32_t> offsets;  // the colour offsets set, in order
    std::vector<uint32_t> sounds;
    int frames = 0, displays_off = 0, pad_reads = 0;
    std::vector<std::pair<uint32_t, int>> task_phases;  // the phase each task run sees, run-length
    uint32_t r0 = 0;
};
page_run run_page(int combo_at, std::vector<int> press_at) {
    guest_fixture f(&vstart_module);
    page_run out;
    for (uint32_t a : {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06006314, k0::F_0600626A,
                       k0::F_060071D4, k0::F_0600413A})
        f.stub(a);
    f.stub(k0::F_0600D730, [&](sh2_ctx &) {
        const uint32_t p = f.get16(vst::PAGE_PHASE);
        if (out.task_phases.empty() || out.task_phases.back().first != p) out.task_phases.push_back({p, 0});
        ++out.task_phases.back().second;
    });
    f.stub(k0::F_060043DC, [&](sh2_ctx &) { ++out.frames; });
    f.stub(k0::F_06006276, [&](sh2_ctx &) { ++out.displays_off; });
    f.stub(k0::F_06007FF4, [&](sh2_ctx &c) { c.r[0] = out.frames == combo_at ? 1 : 0; });
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[6], 9u);
        EXPECT_EQ(c.r[7], vst::F_06069250);
        c.r[0] = TASK;
    });
    f.stub(k0::F_060071E4, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 99u);
        EXPECT_EQ(c.r[5], 0u);
        out.offsets.push_back((int32_t)c.r[6]);
    });
    f.stub(k0::F_06007F68, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], k0::PAD_ALL);
        ++out.pad_reads;
        c.r[0] = 0;
        for (int p : press_at)
            if (p == out.frames) c.r[0] = 0x0001;  // B closes the page
    });
    f.stub(k0::F_060084E4, [&](sh2_ctx &c) { out.sounds.push_back(c.r[4]); });
    f.put16(vst::PAGE_PHASE, 7);
    f.fill(GT_STACK_TOP - 64, GT_STACK_TOP, 0xEE);  // the result word starts at 0
    f.c.r[4] = TEXT;
    f.run(vst::F_06069090);
    // the screen's opening and closing
    std::vector<uint32_t> first, last;
    for (size_t i = 0; i < f.calls.size() && i < 5; ++i) first.push_back(f.calls[i].addr);
    EXPECT_EQ(first, (std::vector<uint32_t>{k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06006314,
                                            k0::F_060043DC}));
    EXPECT_EQ(f.calls.back().addr, k0::F_0600413A);
    out.r0 = f.c.r[0];
    if (combo_at != 1) {
        EXPECT_EQ(f.get32(TASK + 8), TEXT);
    }
    return out;
}

std::vector<int32_t> ramp(int32_t from, int32_t to, int32_t step) {
    std::vector<int32_t> v;
    for (int32_t x = from; step > 0 ? x <= to : x >= to; x += step) v.push_back(x);
    return v;
}

TEST(VstartTextPage, Phases) {
    // frames counted by the frame ends: the set-up's, the task's, black, 17 of the fade-in, 5 with the
    // pads read (the press of the fifth closes), 17 of the fade-out; a press during the fade is not
    // even read
    page_run r = run_page(0, {10, 24, 30});
    std::vector<int32_t> want = {-256};
    for (int32_t v : ramp(-256, 0, 16)) want.push_back(v);
    for (int32_t v : ramp(0, -240, -16)) want.push_back(v);
    want.push_back(-256);
    EXPECT_EQ(r.offsets, want);
    // the task sees phase 4, in which the text scrolls, only while the page waits for the press
    EXPECT_EQ(r.task_phases, (std::vector<std::pair<uint32_t, int>>{
                                 {1, 1}, {2, 17}, {3, 1}, {4, 4}, {5, 1}, {6, 16}, {7, 1}}));
    EXPECT_EQ(r.sounds, (std::vector<uint32_t>{1}));
    EXPECT_EQ(r.pad_reads, 5);
    EXPECT_EQ(r.displays_off, 1);
    EXPECT_EQ(r.frames, 3 + 17 + 5 + 17);
    EXPECT_EQ(r.r0, 0u);
}

TEST(VstartTextPage, ButtonCombination) {
    struct combo_case {
        const char *name;
        int at;
        size_t offsets;
    } cases[] = {
        {"before the task", 1, 0},
        {"during the fade-in", 8, 1 + 5},
        {"while waiting", 25, 1 + 17},
    };
    for (const combo_case &cc : cases) {
        SCOPED_TRACE(cc.name);
        page_run r = run_page(cc.at, {});
        EXPECT_EQ(r.r0, 0xFFFFFFFFu);
        EXPECT_EQ(r.offsets.size(), cc.offsets);
        EXPECT_EQ(r.displays_off, 1);
        EXPECT_TRUE(r.sounds.empty());
        EXPECT_EQ(r.frames, cc.at + 1);  // the frame of the combination still ends
    }
}

// The task: its text's height from the kernel, the held buttons scripted per test.
struct text_rig : draw_rig {
    uint32_t height = 16;
    uint16_t held = 0;
    int held_reads = 0;
    text_rig() {
        f.stub(k0::F_0600A24C, [this](sh2_ctx &c) { log.push_back("clear " + gt_hex(c.r[4])); });
        f.stub(k0::F_0600A1D4, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], TEXT);
            c.r[0] = height;
        });
        f.stub(k0::F_06007F2C, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], k0::PAD_ALL);
            ++held_reads;
            c.r[0] = held;
        });
        f.stub(k0::F_0600A274, [this](sh2_ctx &c) {
            log.push_back("text " + gt_hex(c.r[4]) + " y" + std::to_string((int16_t)f.get16(c.r[4] + 2)));
        });
        f.put32(TASK + 8, TEXT);
    }
    int16_t y() { return (int16_t)f.get16(TASK + 14); }
};

TEST(VstartTextPage, ScrollRange) {
    struct range_case {
        const char *name;
        uint32_t height;
        int16_t lowest;
        std::string box;
    } cases[] = {
        {"one line", 16, 16, "boxed 12,12,308,36 p0 c2"},
        {"12 lines cannot scroll", 192, 16, "boxed 12,12,308,212 p0 c2"},
        {"13 lines scroll by one", 208, 0, "boxed 12,12,308,225 p0 c2"},
        {"400 pixels", 400, -192, "boxed 12,12,308,225 p0 c2"},
    };
    for (const range_case &rc : cases) {
        SCOPED_TRACE(rc.name);
        text_rig k;
        k.height = rc.height;
        k.f.put16(vst::PAGE_PHASE, 4);
        k.run(vst::F_06069250, TASK);
        EXPECT_EQ((int16_t)k.f.get16(TASK + 20), rc.lowest);
        EXPECT_EQ((int16_t)k.f.get16(TASK + 22), 16);
        EXPECT_EQ(k.y(), 16);
        EXPECT_EQ(k.f.get16(TASK + 12), 16u);
        EXPECT_EQ(k.f.get16(TASK + 24), 16u);
        EXPECT_EQ(k.f.get16(TASK + 28), 256u);
        EXPECT_EQ(k.f.get32(TASK + 32), 0x00010000u);
        EXPECT_EQ(k.f.get32(TASK + 36), TEXT);
        EXPECT_EQ(k.f.get16(TASK + 2), 1u);
        EXPECT_EQ(k.log, (std::vector<std::string>{"clear 06034018", rc.box, "text 06034018 y16"}));
        // held DOWN to the end of the range and beyond
        k.held = 0x0020;
        for (int i = 0; i < 30; ++i) k.run(vst::F_06069250, TASK);
        EXPECT_EQ(k.y(), rc.lowest);
    }
}

TEST(VstartTextPage, Scrolling) {
    struct scroll_case {
        const char *name;
        int16_t y;
        uint16_t held;
        uint32_t phase;
        int16_t y_after;
        int reads;
        std::string box;
    } cases[] = {
        {"DOWN", 16, 0x0020, 4, 8, 2, "boxed 12,4,308,225 p0 c2"},
        {"UP at the top stays", 16, 0x0010, 4, 16, 1, "boxed 12,12,308,225 p0 c2"},
        {"UP and DOWN: UP first", -40, 0x0030, 4, -32, 1, "boxed 12,-1,308,225 p0 c2"},
        {"LEFT", -40, 0x0040, 4, -38, 3, "boxed 12,-1,308,225 p0 c2"},
        {"RIGHT", -40, 0x0080, 4, -42, 4, "boxed 12,-1,308,225 p0 c2"},
        {"DOWN at the bottom stays", -192, 0x0020, 4, -192, 2, "boxed 12,-1,308,212 p0 c2"},
        {"RIGHT below the bottom", -191, 0x0080, 4, -192, 4, "boxed 12,-1,308,212 p0 c2"},
        {"nothing held", 2, 0, 4, 2, 4, "boxed 12,-1,308,225 p0 c2"},
        {"box top at y - 4 = 0", 4, 0, 4, 4, 4, "boxed 12,0,308,225 p0 c2"},
        {"not while fading", -40, 0x0020, 2, -40, 0, "boxed 12,-1,308,225 p0 c2"},
        {"not after the close", -40, 0x0020, 5, -40, 0, "boxed 12,-1,308,225 p0 c2"},
    };
    for (const scroll_case &sc : cases) {
        SCOPED_TRACE(sc.name);
        text_rig k;
        k.height = 400;
        k.f.put16(vst::PAGE_PHASE, 3);
        k.run(vst::F_06069250, TASK);  // set up, no scrolling outside phase 4
        k.f.put16(TASK + 14, sc.y);
        k.f.put16(TASK + 26, sc.y);
        k.f.put16(vst::PAGE_PHASE, sc.phase);
        k.held = sc.held;
        k.held_reads = 0;
        k.run(vst::F_06069250, TASK);
        EXPECT_EQ(k.y(), sc.y_after);
        EXPECT_EQ(k.held_reads, sc.reads);
        EXPECT_EQ(k.log, (std::vector<std::string>{sc.box, "text 06034018 y" + std::to_string(sc.y_after)}));
    }
    // the body entry: R14 = the task, the frame already made
    text_rig k;
    k.f.put16(TASK + 2, 1);
    k.f.put16(TASK + 14, 16);
    k.f.put16(TASK + 22, 16);
    k.f.put16(TASK + 26, 16);
    k.f.c.r[15] -= 4 * 4 + 8;
    // the saves in push order R14, R13, R12, PR: PR lowest
    const uint32_t saved[4] = {SH2_SENTINEL_PR, 0x12121212u, 0x13131313u, 0x14141414u};
    for (uint32_t i = 0; i < 4; ++i) k.f.put32(k.f.c.r[15] + 8 + 4 * i, saved[i]);
    k.f.c.r[14] = TASK;
    k.log.clear();
    k.f.run_raw(vst::F_0606925C);
    EXPECT_EQ(k.log, (std::vector<std::string>{"boxed 12,12,308,36 p0 c2", "text 06034018 y16"}));
    EXPECT_EQ(k.f.c.r[14], 0x14141414u);
    EXPECT_EQ(k.f.c.r[12], 0x12121212u);
    EXPECT_EQ(k.f.c.pr, SH2_SENTINEL_PR);
    EXPECT_EQ(k.f.c.r[15], GT_STACK_TOP);
    // another phase: nothing at all
    k.f.put16(TASK + 2, 2);
    k.run(vst::F_06069250, TASK);
    EXPECT_TRUE(k.log.empty());
}

}  // namespace
