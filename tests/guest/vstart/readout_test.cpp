// The selection screen's file-size readout and the attribute allocation screen's runner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// Drives two guest routines with the calls they make replaced by stubs: the readout's task handler
// and the allocation screen's runner. The readout test picks the total that the stubbed F_06061810
// returns and turns the drawn records back into text. The runner tests share runner_rig, whose
// stubs log the call order and decide in which frame the loop ends. TASK is the address of the
// readout's task record, handed over in R4.
constexpr uint32_t TASK = 0x06034000u;

TEST(VstartReadout, Totals) {
    struct total_case {
        const char *name;
        uint32_t total;
        const char *shown;
        uint32_t bank;
    } cases[] = {
        {"zero", 0, "000000H", 0},
        {"just under the budget", 0xFFFFF, "0FFFFFH", 0},
        {"the budget", 0x100000, "100000H", 16},
        {"past 24 bits", 0x1234567, "234567H", 16},
        {"letters and digits", 0xA9B8C7, "A9B8C7H", 16},
        {"a negative total", 0xFFFFFFF7u, "FFFFF7H", 0},
    };
    // The digits are the low 24 bits in hex, so 0x1234567 shows as 234567H. The bank turns to 16
    // from 0x100000 on by a signed comparison: 0xFFFFFFF7 is -9 there and keeps bank 0.
    for (const total_case &tc : cases) {
        SCOPED_TRACE(tc.name);
        guest_fixture f(&vstart_module);
        std::vector<std::string> drawn;
        f.stub_ret(vst::F_06061810, tc.total);
        // Decodes the record in R4 while the call is running: x, y, the p and b words, then the
        // string pointer at +8. The cap of 16 characters ends the loop if the string has no
        // terminator.
        f.stub(k0::F_0600A422, [&](sh2_ctx &c) {
            std::string s;
            for (uint32_t a = f.get32(c.r[4] + 8); f.get8(a) != 0 && s.size() < 16; ++a) s += (char)f.get8(a);
            drawn.push_back(std::to_string(f.get16(c.r[4])) + "," + std::to_string(f.get16(c.r[4] + 2)) +
                            " p" + std::to_string(f.get16(c.r[4] + 4)) + " b" +
                            std::to_string(f.get16(c.r[4] + 6)) + " " +
                            (f.get32(c.r[4] + 8) == vst::READOUT_LABEL ? std::string("label") : s));
        });
        f.put16(TASK + 2, 0);
        f.c.r[4] = TASK;
        f.run(vst::F_060624B8);  // the first call draws already
        std::string b = std::to_string(tc.bank);
        EXPECT_EQ(drawn, (std::vector<std::string>{"24,24 p256 b" + b + " label",
                                                   "16,32 p256 b" + b + " " + tc.shown}));
        EXPECT_EQ(f.get16(TASK + 2), 1u);
        EXPECT_EQ(f.get32(TASK + 36), TASK + 44);
        f.expect_ram_only({{TASK + 2, TASK + 4}, {TASK + 12, TASK + 52}});
    }
    // In state 2 the handler returns without fetching the total or drawing.
    guest_fixture f(&vstart_module);
    f.put16(TASK + 2, 2);
    f.c.r[4] = TASK;
    f.run(vst::F_060624B8);
    EXPECT_TRUE(f.calls.empty());
}

struct runner_rig {
    guest_fixture f{&vstart_module};
    // exit_at and end_at count calls from 1, so 0 means that the event does not happen. One of the
    // two must be set, or the runner's loop has no end.
    int exit_at = 0, end_at = 1, frames = 0, tests = 0;
    uint32_t end_value = 1;
    std::vector<uint32_t> order;
    runner_rig() {
        // The address is captured by value because the loop variable is gone when the stubs run.
        // They also hold this, so a rig must stay where it was built.
        for (uint32_t a : {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06005BE0, k0::F_06006314,
                           k0::F_060043DC, k0::F_06006276, k0::F_0600D730, k0::F_060071D4, k0::F_0600413A})
            f.stub(a, [this, a](sh2_ctx &) { order.push_back(a); });
        f.stub(k0::F_06007FF4, [this](sh2_ctx &c) {
            order.push_back(k0::F_06007FF4);
            c.r[0] = ++tests == exit_at;
        });
        f.stub(vst::F_06064600, [this](sh2_ctx &c) {
            order.push_back(vst::F_06064600);
            EXPECT_EQ(c.r[4], 5u);
            EXPECT_EQ(f.get16(vst::ALLOC_STATE), 0u);
            EXPECT_EQ(f.get16(vst::ALLOC_CURSOR), 0u);
        });
        f.stub(vst::F_0606339C, [this](sh2_ctx &c) {
            order.push_back(vst::F_0606339C);
            // Frames before end_at return 0x10000, which is nonzero only in its upper half. The
            // runner has to go on after it, so its end test looks at the low 16 bits.
            c.r[0] = ++frames == end_at ? end_value : 0x10000u;
        });
        f.put16(vst::ALLOC_RESULT, 0x5555);
        f.put16(vst::ALLOC_STATE, 0x5555);
    }
    int count(uint32_t a) const {
        int n = 0;
        for (uint32_t x : order) n += x == a;
        return n;
    }
};

TEST(VstartAllocRunner, NormalEnd) {
    runner_rig k;
    k.end_at = 2;
    k.end_value = 0x10007;  // another nonzero value still returns 0
    k.f.c.r[4] = 0x105;     // slot 5
    k.f.run(vst::F_06063268);
    EXPECT_EQ(k.f.c.r[0], 0u);
    EXPECT_EQ(k.f.get8(vst::ALLOC_SLOT), 5u);
    // The set-up calls come first and in this order; the slice needs at least seven logged calls.
    std::vector<uint32_t> start(k.order.begin(), k.order.begin() + 7);
    EXPECT_EQ(start, (std::vector<uint32_t>{k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06005BE0,
                                            k0::F_06006314, k0::F_060043DC, vst::F_06064600}));
    EXPECT_EQ(k.f.calls[1].r[4], 3u);
    EXPECT_EQ(k.f.calls[3].r[4], 0x70000u);
    EXPECT_EQ(k.f.calls[3].r[5], 0x80000u);
    EXPECT_EQ(k.f.get_bytes(0x06028C3Cu + 0x862, 8),
              (std::vector<uint8_t>{0x83, 0xE0, 0x80, 0x1F, 0xFC, 0x00, 0xC1, 0xCE}));
    // the last frame runs neither the tasks nor the frame end
    EXPECT_EQ(k.count(k0::F_0600D730), 1);
    EXPECT_EQ(k.count(k0::F_060043DC), 2);
    EXPECT_EQ(k.order.back(), k0::F_0600413A);
    EXPECT_EQ(k.order[k.order.size() - 2], vst::F_0606339C);
}

TEST(VstartAllocRunner, ExitCombination) {
    runner_rig k;
    k.exit_at = 1;
    k.end_at = 0;
    k.f.c.r[4] = 5;
    k.f.run(vst::F_06063268);
    // The exit combination returns -1, which tells it apart from the 0 of a normal end.
    EXPECT_EQ(k.f.c.r[0], 0xFFFFFFFFu);
    EXPECT_EQ(k.tests, 1);
    EXPECT_EQ(k.frames, 1);  // that frame still ran the per-frame routine, the tasks and the frame end
    EXPECT_EQ(k.count(k0::F_06006276), 1);
    EXPECT_EQ(k.count(k0::F_0600D730), 1);
    EXPECT_EQ(k.count(k0::F_060043DC), 2);
}

}  // namespace
