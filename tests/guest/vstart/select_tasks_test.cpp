// The selection screen's task set-up: the 22 tasks in order, their handlers, sizes and fields.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// The allocation stub hands out 128-byte records from here one after another, so the address of a
// record tells when it was made.
constexpr uint32_t TASKS = 0x06033000u;

TEST(VstartSelectTasks, TwentyTwoTasksInOrder) {
    guest_fixture f(&vstart_module);
    // Fields the set-up does not touch keep 0xEE, which the checks below use to tell them from
    // fields set to 0.
    f.fill(TASKS, TASKS + 22 * 128, 0xEE);
    f.fill(GT_STACK_TOP - 64, GT_STACK_TOP, 0xEE);  // the locals start as garbage
    int n = 0;
    std::vector<uint32_t> sizes;
    // The sizes are kept in call order, so entry n belongs to the nth task made.
    f.stub(k0::F_060094F4, [&](sh2_ctx &c) {
        sizes.push_back(c.r[4]);
        c.r[0] = 1;
    });
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 0u);
        EXPECT_EQ(c.r[5], 640u);
        EXPECT_EQ(c.r[6], 1u);
        c.r[0] = TASKS + 128 * n++;
    });
    f.run(0x06061450);
    std::vector<uint32_t> handlers, want_handlers = {vst::F_060623B2, vst::F_060624B8};
    std::vector<uint32_t> want_sizes = {68, 52};
    // Each player's two tasks are made as a pair, and the six rows follow as a group of their own:
    // 2 + 6 * 2 + 6 + 2 = 22.
    for (int i = 0; i < 6; ++i) {
        want_handlers.insert(want_handlers.end(), {vst::F_060618D8, vst::F_060620D8});
        want_sizes.insert(want_sizes.end(), {44, 28});
    }
    for (int i = 0; i < 6; ++i) {
        want_handlers.push_back(vst::F_06062630);
        want_sizes.push_back(24);
    }
    want_handlers.insert(want_handlers.end(), {vst::F_0606218A, vst::F_06062284});
    want_sizes.insert(want_sizes.end(), {40, 76});
    for (const call_rec &r : f.calls)
        if (r.addr == k0::F_06009478) handlers.push_back(r.r[7]);
    EXPECT_EQ(handlers, want_handlers);
    EXPECT_EQ(sizes, want_sizes);
    auto rec = [](int k) { return TASKS + 128u * k; };
    EXPECT_EQ(f.get32(vst::SELECT_PANEL), rec(0));
    EXPECT_EQ(f.get32(vst::SELECT_READOUT), rec(1));
    // One range covers the whole block of task pointers, from the first slot pointer to the end of
    // the prompt's.
    std::vector<ram_range> allowed = {{vst::SELECT_SLOTS, vst::SELECT_PROMPT + 4}};
    for (uint32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("player " + std::to_string(i));
        // The indices follow the order of creation, so player 3 owns records 8, 9 and 17.
        uint32_t cur = rec(2 + 2 * i), mark = rec(3 + 2 * i), row = rec(14 + i);
        EXPECT_EQ(f.get32(vst::SELECT_SLOTS + 4 * i), cur);
        EXPECT_EQ(f.get16(cur + 8), i);
        EXPECT_EQ(f.get16(cur + 12), 0u);
        EXPECT_EQ(f.get16(cur + 10), 0xEEEEu);  // the handler's set-up fills the rest
        EXPECT_EQ(f.get32(vst::SELECT_MARKERS + 4 * i), mark);
        EXPECT_EQ(f.get16(mark + 8), i);
        EXPECT_EQ(f.get32(vst::SELECT_ROWS + 4 * i), row);
        EXPECT_EQ(f.get16(row + 8), i);
        EXPECT_EQ(f.get16(row + 16), 16u);
        // Rows are 24 apart and step by 0x2000 in the long at offset 20: player 3 gets 48 + 72 =
        // 120 and 0x17000.
        EXPECT_EQ(f.get16(row + 18), 48u + 24u * i);
        EXPECT_EQ(f.get32(row + 20), 0x11000u + 0x2000u * i);
        allowed.push_back({cur + 8, cur + 10});
        allowed.push_back({cur + 12, cur + 14});
        allowed.push_back({mark + 8, mark + 10});
        allowed.push_back({row + 8, row + 10});
        allowed.push_back({row + 16, row + 24});
    }
    // The message's 0x1D000 is one row step past player 5's 0x1B000, and the prompt follows 0x800
    // later.
    uint32_t msg = rec(20), prompt = rec(21);
    EXPECT_EQ(f.get32(vst::SELECT_MESSAGE), msg);
    EXPECT_EQ(f.get16(msg + 10), 160u);
    EXPECT_EQ(f.get16(msg + 12), 200u);
    EXPECT_EQ(f.get32(msg + 16), 0x1D000u);
    EXPECT_EQ(f.get32(vst::SELECT_PROMPT), prompt);
    EXPECT_EQ(f.get16(prompt + 8), 160u);
    EXPECT_EQ(f.get16(prompt + 10), 200u);
    EXPECT_EQ(f.get32(prompt + 12), 0x1D800u);
    allowed.push_back({msg + 10, msg + 14});
    allowed.push_back({msg + 16, msg + 20});
    allowed.push_back({prompt + 8, prompt + 16});
    f.expect_ram_only(allowed);
}

}  // namespace
