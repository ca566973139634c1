// The whole module from its entry with its own tasks running: a native task pass, allocator and
// table clear stand in for the kernel's, fades finish two frames after they start, and the pads
// answer by what is asking (the page's state machine, an attribute row, a joining cursor task).
// Slot 1 (character 2, level 6) assigns a point; pad 1 joins during that page and picks the character
// at position 2; the experience screen runs again for both slots, each assigning a point and leaving
// with A, A.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "exp_kernel.h"
#include "runtime/sh2.h"

namespace {

constexpr uint16_t A = 0x0004, START = 0x0008, RIGHT = 0x0080;
constexpr uint32_t FADES = 0x060C1000u;  // fade records, 32 bytes each
constexpr uint32_t BLOCK = 0x060C2000u;  // character 4's parameter block

uint32_t rec(uint32_t i) {
    return k0::TASKS + k0::TASK_SIZE * i;
}

TEST(ExpModule, PassJoinAndPassAgain) {
    guest_fixture f(&exp_module);
    quiet_kernel(f);
    put_state_table(f);
    int screens = 0, frame = 0;
    std::vector<std::pair<uint32_t, int>> fades;  // record, frame started
    std::vector<uint32_t> handlers_run;           // handlers of the first frame of each screen
    f.stub(k0::F_06004270, [&](sh2_ctx &) { ++screens; });
    f.stub(k0::F_060043DC, [&](sh2_ctx &) {
        ++frame;
        for (auto &fd : fades)
            if (frame - fd.second >= 2) f.put8(fd.first + 8, 1);
    });
    auto fade = [&](sh2_ctx &c) {
        uint32_t r = FADES + 32 * (uint32_t)fades.size();
        fades.push_back({r, frame});
        c.r[0] = r;
    };
    f.stub(k0::F_06009AE2, fade);
    f.stub(k0::F_06009B70, fade);
    f.stub(k0::F_0600938C, [&](sh2_ctx &) {
        for (uint32_t i = 0; i < k0::TASK_COUNT; ++i) f.put32(rec(i), 0);
    });
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        c.r[0] = 0;
        for (uint32_t i = c.r[4]; i + c.r[6] <= c.r[5]; ++i) {
            bool free = true;
            for (uint32_t k = 0; k < c.r[6]; ++k) free = free && f.get16(rec(i + k)) == 0;
            if (!free) continue;
            f.put16(rec(i), c.r[6]);
            f.put16(rec(i) + 2, 0);
            f.put32(rec(i) + 4, c.r[7]);
            c.r[0] = rec(i);
            return;
        }
    });
    int pass_frames = 0;
    f.stub(k0::F_0600D730, [&](sh2_ctx &c) {
        sh2_ctx keep = c;
        ++pass_frames;
        for (uint32_t i = 0; i < k0::TASK_COUNT;) {
            uint32_t r = rec(i), len = f.get16(r), h = f.get32(r + 4);
            if (len && h) {
                if (pass_frames == 1 || frame == 0) handlers_run.push_back(h);
                c.r[4] = r;
                sh2_run_guest(&c, h);
            }
            i += len ? len : 1;
        }
        for (int k = 8; k < 16; ++k) c.r[k] = keep.r[k];
        c.pr = keep.pr;
        c.next = keep.pr;
    });
    // The pads, by who asks: the page's state machine, an attribute row (a copy on the stack) or a
    // joining cursor task (a copy in its record). Each page's cursor row takes one RIGHT first.
    std::set<std::pair<int, uint32_t>> right_taken;  // (screen, slot)
    int cursor_calls = 0;
    f.stub(k0::F_06007EAC, [&](sh2_ctx &c) {
        const uint32_t buf = f.get32(c.r[15]);
        const std::pair<int, uint32_t> page{screens, f.get16(xp::SLOT)};
        uint16_t pressed = 0;
        if (buf == xp::PAD) {
            EXPECT_EQ(c.r[4], f.get16(xp::SLOT) - 1);
            pressed = screens == 3 && right_taken.count(page) ? A : 0;
        } else if (buf >= k0::TASKS && buf < rec(k0::TASK_COUNT)) {
            EXPECT_EQ(screens, 2);
            if (c.r[4] == 1) pressed = ++cursor_calls == 1 ? RIGHT : A;  // the other pad presses nothing
        } else if (!right_taken.count(page)) {
            right_taken.insert(page);
            pressed = RIGHT;
        }
        f.put16(buf + 4, pressed);
    });
    f.stub(k0::F_06007F68, [&](sh2_ctx &c) {
        c.r[0] = screens == 1 && c.r[4] == 1 && right_taken.count({1, 1}) ? START : 0;
    });

    f.put8(k0::STORY_PARTY + 1, 2);
    f.put8(k0::STORY_PARTY + 2, 0xFF);
    f.put8(k0::CHARS + 36 + 14, 6);
    f.fill(k0::CHARS + 72, k0::CHARS + 108, 0x77);
    const uint16_t chars[5] = {2, 3, 4, 5, 1};
    for (uint32_t k = 0; k < 5; ++k) {
        f.put16(xp::POSITION_CHARS + 2 * k, chars[k]);
        f.put16(xp::CHAR_POSITIONS + 2 * chars[k], k);
        f.put8(k0::AVAILABLE + chars[k], 1);
    }
    f.put32(xp::PARAMS + 4 * 4, BLOCK);
    for (uint32_t i = 0; i < 6; ++i) f.put32(BLOCK + 36 + 4 * i, 3 + i);

    f.run(0x06060000);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(screens, 3) << "experience, joining, experience";
    EXPECT_EQ(f.get16(xp::JOINING_PAD), 1u);
    EXPECT_EQ(f.get8(k0::STORY_PARTY + 2), 4u) << "pad 1 took the character at position 2";
    EXPECT_EQ(f.get8(k0::CHARS + 36 + 21), 2u) << "slot 1: a point on each of its two pages";
    EXPECT_EQ(f.get8(k0::CHARS + 72 + 14), 3u);
    EXPECT_EQ(f.get32(k0::CHARS + 72), 144u);
    EXPECT_EQ(f.get8(k0::CHARS + 72 + 15), 3u);
    EXPECT_EQ(f.get8(k0::CHARS + 72 + 21), 1u) << "slot 2: its fresh record and one point";
    for (uint32_t i = 1; i < 6; ++i) EXPECT_EQ(f.get8(k0::CHARS + 72 + 21 + i), 0u) << i;
    EXPECT_EQ(right_taken.size(), 3u);
    // RIGHT, A (the confirmation), and one more frame in which the task fixes its choice before the
    // state machine, which runs first in the frame, sees no task choosing and closes the input.
    EXPECT_EQ(cursor_calls, 3);
    EXPECT_EQ(f.get16(xp::STATE), 11u);
    EXPECT_EQ(f.get16(xp::JOIN_STATE), 8u);
    const std::vector<uint32_t> page_tasks = {xp::F_06060918, xp::F_060609A8, xp::F_06060A06, xp::F_06060A56,
                                              xp::F_06060AD0, xp::F_06060B70, xp::F_06060C28, xp::F_06060CC8,
                                              xp::F_06060DC6, xp::F_06060EAE, xp::F_06060FD6, xp::F_06060FD6,
                                              xp::F_06060FD6, xp::F_06060FD6, xp::F_06060FD6, xp::F_06060FD6};
    EXPECT_EQ(handlers_run, page_tasks) << "the first task pass: the page's sixteen tasks in record order";
}

}  // namespace
