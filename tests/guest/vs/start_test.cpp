// The versus module's entry: whole runs from the mode manager's call with every callee recorded, the
// match played by a task-runner recorder that writes the end byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t EFFECT = 0x060E3000;  // the display_effect_record of the runs

// A run: the kernel's reset test answers 1 at test `reset_at`; the task run `end_frame` writes
// `end_code` to the end byte.
struct match {
    guest_fixture f{&vs_module};
    int frame_ends = 0, task_runs = 0, reset_tests = 0;
    int reset_at = 0, end_frame = 0;
    uint8_t end_code = 0x80;
    int end_seen_at = 0;           // frame-end count of the frame in which the task run wrote the end byte
    std::vector<uint32_t> levels;  // CD-DA levels, in call order
    int paused_at = 0;             // frame-end count when the CD-DA pause was called

    match() {
        for (uint32_t a : {k0::F_06004270, k0::F_06009930, k0::F_060060E8, k0::F_0600938C, k0::F_06008A0C,
                           k0::F_06006276, k0::F_0600626A, k0::F_060071D4, k0::F_06008604, k0::F_0600413A,
                           vs::F_06060524, vs::F_06064424, vs::F_060641CC, vs::F_06064544, vs::F_060D1B74})
            f.stub(a);
        f.stub(vs::F_060607CC, [this](sh2_ctx &) { f.put32(vs::DISPLAY_EFFECT, EFFECT); });
        f.stub(k0::F_06007FF4, [this](sh2_ctx &c) { c.r[0] = ++reset_tests == reset_at ? 1 : 0; });
        f.stub(k0::F_0600D730, [this](sh2_ctx &) {
            if (++task_runs == end_frame) {
                f.put8(k0::STORY_END, end_code);
                end_seen_at = frame_ends + 1;
            }
        });
        f.stub(k0::F_060086D4, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], c.r[5]);
            levels.push_back(c.r[4]);
        });
        f.stub(k0::F_060089BA, [this](sh2_ctx &) { paused_at = frame_ends + 1; });
        f.stub(k0::F_060043DC, [this](sh2_ctx &) { ++frame_ends; });
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    }
    uint32_t run() {
        f.run(0x06060000);
        return f.c.r[0];
    }
    int count(uint32_t addr) const {
        return (int)std::count_if(f.calls.begin(), f.calls.end(),
                                  [&](const call_rec &r) { return r.addr == addr; });
    }
    const call_rec *first(uint32_t addr) const {
        for (auto &r : f.calls)
            if (r.addr == addr) return &r;
        return nullptr;
    }
};

TEST(VsEntry, ResultByWayOut) {
    struct {
        const char *name;
        int reset_at, end_frame;
        uint8_t end_code;
        uint32_t result;
        int set_ups, frames;
    } rows[] = {
        {"reset in step 0: no set-up", 1, 0, 0, 0xFFFFFFFFu, 0, 1},
        {"reset while running", 3, 0, 0, 0xFFFFFFFFu, 1, 3},
        {"end 0xFE", 0, 1, 0xFE, 1, 1, 62},
        {"end 0x80", 0, 1, 0x80, 0, 1, 62},
        {"end 0xFF", 0, 4, 0xFF, 0, 1, 65},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        match m;
        m.reset_at = r.reset_at;
        m.end_frame = r.end_frame;
        m.end_code = r.end_code;
        EXPECT_EQ(m.run(), r.result);
        EXPECT_EQ(m.count(vs::F_060607CC), r.set_ups);
        EXPECT_EQ(m.frame_ends, r.frames);
        // the way out: sound mode 0, then the display set-up that waits
        EXPECT_EQ(m.f.calls.back().addr, k0::F_0600413A);
        EXPECT_EQ(m.f.calls[m.f.calls.size() - 3].addr, k0::F_060043DC);
        EXPECT_EQ(m.f.calls[m.f.calls.size() - 2].addr, k0::F_06008A0C);
        EXPECT_EQ(m.f.calls[m.f.calls.size() - 2].r[4], 0u);
        // a reset skips the closing's CD-DA pause, sound reset and task clear
        EXPECT_EQ(m.count(k0::F_060089BA), r.reset_at ? 0 : 1);
        EXPECT_EQ(m.count(k0::F_06008604), r.reset_at ? 0 : 1);
        EXPECT_EQ(m.count(vs::F_06064544), r.reset_at ? 0 : 1);
    }
}

TEST(VsEntry, ClosingCountdown) {
    match m;
    m.end_frame = 5;
    m.end_code = 0xFE;
    m.f.put8(k0::STORY_PAUSE, 1);
    EXPECT_EQ(m.run(), 1u);
    EXPECT_EQ(m.f.get8(k0::STORY_PAUSE), 0u);
    // levels 7 (from 60 down to 56) to 0, one per frame from the frame of the signal
    ASSERT_EQ(m.levels.size(), 60u);
    for (size_t i = 0; i < 60; ++i) EXPECT_EQ(m.levels[i], (60u - i) >> 3) << i;
    EXPECT_EQ(m.paused_at - m.end_seen_at + 1, 60);  // 0 in the 60th frame counting that frame
    EXPECT_EQ(m.frame_ends, m.paused_at + 1);        // step 3 in the next frame, then the return
    // the closing fade requested once, after the opening one
    std::vector<uint32_t> modes;
    for (auto &r : m.f.calls)
        if (r.addr == vs::F_060641CC) modes.push_back(r.r[4]);
    EXPECT_EQ(modes, (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(m.count(k0::F_0600938C), 2);  // start-up and the end of the countdown
}

TEST(VsEntry, StartUpAndFirstFrames) {
    match m;
    m.reset_at = 3;
    m.f.put32(vs::STARTUP_FILE, 0x060F9000);
    m.f.put32(vs::CAMERA_X, 0x00058000);      // 5.5 -> 5
    m.f.put32(vs::CAMERA_X + 4, 0x00020000);  // -(2 + 1) -> -3
    m.f.put32(vs::SHAKE, 0x00010000);
    m.f.put32(vs::CAMERA_X + 8, 0x00018000);  // -1.5 -> -1
    m.run();
    const call_rec *fill = m.first(k0::F_06009930), *colours = m.first(vs::F_06064424);
    ASSERT_TRUE(fill && colours);
    EXPECT_EQ(fill->r[4], 0x25E00000u);
    EXPECT_EQ(fill->r[5], 0u);
    EXPECT_EQ(fill->r[6], 0x20000u);
    EXPECT_EQ(colours->r[4], 0x060F9000u);
    EXPECT_EQ(colours->r[5], 0x400u);
    EXPECT_EQ(colours->r[6], 0x1Fu);
    EXPECT_EQ(m.f.get16(EFFECT + 54), 0x400u);
    EXPECT_EQ(m.f.get16(EFFECT + 68), 0x400u);
    EXPECT_EQ(m.f.get16(vs::VIEWPOINT), 5u);
    EXPECT_EQ(m.f.get16(vs::VIEWPOINT + 2), 0xFFFDu);
    EXPECT_EQ(m.f.get16(vs::VIEWPOINT + 4), 0xFFFFu);
    EXPECT_EQ(m.task_runs, 1);                   // step 2 starts in the second frame
    EXPECT_EQ(m.f.get32(k0::STORY_FRAMES), 1u);  // counted only in running frames
    EXPECT_EQ(m.count(k0::F_0600626A), 1);
    EXPECT_EQ(m.count(vs::F_060D1B74), 2);  // once in step 0, once in the running frame
}

// The calls of a run in order: the start-up, the set-up frame, a running frame, a reset frame.
TEST(VsEntry, CallSequence) {
    match m;
    m.reset_at = 3;
    m.run();
    std::vector<std::pair<uint32_t, uint32_t>> got;  // callee, R4
    for (auto &r : m.f.calls)
        if (r.addr != k0::F_0601B6A0) got.push_back({r.addr, r.r[4]});
    const uint32_t X = 0xFFFFFFFFu;  // R4 not checked
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {k0::F_06004270, X},
        {k0::F_06009930, 0x25E00000},
        {k0::F_060060E8, 1},
        {k0::F_0600938C, X},
        {k0::F_06008A0C, 1},
        {vs::F_06060524, X},
        {vs::F_06064424, X},
        // frame 1: set-up
        {k0::F_06007FF4, X},
        {k0::F_06006276, X},
        {vs::F_060607CC, X},
        {vs::F_060D1B74, X},
        {vs::F_060641CC, 2},
        {k0::F_060071D4, k0::COLOURS},
        {k0::F_060043DC, X},
        // frame 2: display on, then running
        {k0::F_06007FF4, X},
        {k0::F_0600626A, X},
        {vs::F_060D1B74, X},
        {k0::F_0600D730, X},
        {k0::F_060071D4, k0::COLOURS},
        {k0::F_060043DC, X},
        // frame 3: reset
        {k0::F_06007FF4, X},
        {k0::F_06006276, X},
        {k0::F_060043DC, X},
        {k0::F_06008A0C, 0},
        {k0::F_0600413A, X},
    };
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].first, want[i].first) << i;
        if (want[i].second != X) {
            EXPECT_EQ(got[i].second, want[i].second) << i;
        }
    }
}

// In the closing: step 3 turns the display off and clears the shadows in the frame after the
// countdown, then the routine leaves.
TEST(VsEntry, ClosingFrames) {
    match m;
    m.end_frame = 1;
    m.run();
    std::vector<uint32_t> tail;
    for (auto it = m.f.calls.end() - 10; it != m.f.calls.end(); ++it) tail.push_back(it->addr);
    EXPECT_EQ(tail, (std::vector<uint32_t>{k0::F_060089BA, k0::F_06008604, k0::F_0600938C, k0::F_060043DC,
                                           k0::F_06007FF4, k0::F_06006276, vs::F_06064544, k0::F_060043DC,
                                           k0::F_06008A0C, k0::F_0600413A}));
}

// Entered at 06060004 the exit pops the two words the stub would have pushed: R15 rises by 8.
TEST(VsEntry, EnteredAfterTheStub) {
    match m;
    m.reset_at = 1;
    m.f.c.r[15] -= 8;
    m.f.put32(m.f.c.r[15], 0x11111111);
    m.f.put32(m.f.c.r[15] + 4, 0x22222222);
    const uint32_t sp = m.f.c.r[15];
    m.f.may_change = 0xE000;  // R13, R14 and R15 come from the caller's words
    m.f.run_raw(0x06060004);
    EXPECT_EQ(m.f.c.r[15], sp + 8);
    EXPECT_EQ(m.f.c.r[13], 0x11111111u);
    EXPECT_EQ(m.f.c.r[14], 0x22222222u);
    EXPECT_EQ(m.f.c.r[0], 0xFFFFFFFFu);
}

}  // namespace
