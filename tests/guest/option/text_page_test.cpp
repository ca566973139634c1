// The archive's text page: its fades and result, and the text task's scrolling and box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the page from set-up to exit twice and follows it through its stubs: the scroll offsets,
// the frame ends and the order of the kernel calls. The stale state word 5 must not survive the
// start, as the input stub insists on state 4.
TEST(OptionTextPage, FadesAndResult) {
    for (bool combination : {false, true}) {
        SCOPED_TRACE(combination ? "the button combination while fading in" : "closed with B");
        guest_fixture f(&option_module);
        std::vector<int32_t> offsets;
        int frames = 0, display_off = 0;
        f.stub(k0::F_060071E4, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 99u);
            offsets.push_back((int32_t)c.r[6]);
        });
        f.stub(k0::F_060043DC, [&](sh2_ctx &) { ++frames; });
        f.stub(k0::F_06006276, [&](sh2_ctx &) { ++display_off; });
        int tests = 0;
        // Calls are counted only in the combination case. The fifth answers 1, after a pass that
        // creates the task, one that sets the offset and two fade-in steps, so three offsets are
        // recorded.
        f.stub(k0::F_06007FF4, [&](sh2_ctx &c) { c.r[0] = combination && ++tests == 5 ? 1 : 0; });
        f.stub(k0::F_06007F68, [&](sh2_ctx &c) {
            EXPECT_EQ(f.get16(opt::TEXT_PAGE_STATE), 4u) << "input read in the reading state";
            c.r[0] = 0x0001;  // B
        });
        std::vector<std::string> calls;
        // Builds a stub that logs a name and the first `args` register arguments as signed
        // decimals, so 0x05E0FFFE appears as 98631678. `what` and `args` are captured by value
        // because the stub runs after this call has returned.
        auto rec = [&](const char *what, int args) {
            return [&calls, what, args](sh2_ctx &c) {
                std::string line = what;
                for (int k = 0; k < args; ++k) {
                    line.push_back(' ');
                    line.append(std::to_string((int32_t)c.r[4 + k]));
                }
                calls.push_back(line);
            };
        };
        f.stub(k0::F_06004270, rec("system", 0));
        f.stub(k0::F_060060E8, rec("zfx2", 1));
        f.stub(k0::F_0600938C, rec("clear", 0));
        f.stub(k0::F_06006314, rec("back", 3));
        f.stub(k0::F_0600D730, rec("tasks", 0));
        f.stub(k0::F_060071D4, rec("colours", 1));
        f.stub(k0::F_0600413A, rec("system A", 0));
        f.stub(k0::F_0600626A);
        f.stub(k0::F_060084E4);
        // 1064 bytes are 8.3 units of 128, rounded up to 9; the task creation below must be given
        // that 9.
        f.stub(k0::F_060094F4, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 1064u);
            c.r[0] = 9;
        });
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0u);
            EXPECT_EQ(c.r[5], 640u);
            EXPECT_EQ(c.r[6], 9u);
            EXPECT_EQ(c.r[7], opt::F_060654F8);
            c.r[0] = 0x06080000;
        });
        f.put32(k0::BACK_TABLE_PTR, 0x05E0FFFE);
        f.put16(opt::TEXT_PAGE_STATE, 5);
        f.fill(GT_STACK_TOP - 64, GT_STACK_TOP, 0xEE);  // the screen's result word starts at 0 itself
        f.c.r[4] = 0x06091000;
        f.run(0x06065338);
        // Stops the test if calls are missing, since taking the first six below would run past the
        // end of a shorter list.
        ASSERT_GE(calls.size(), 8u);
        EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 6),
                  (std::vector<std::string>{"system", "zfx2 3", "clear", "back 98631678 0 0", "tasks",
                                            "colours 100830268"}));
        EXPECT_EQ(calls.back(), "system A");
        EXPECT_EQ(f.get16(k0::LAYER_ENABLE), 1u);
        EXPECT_EQ(f.get32(opt::TEXT_PAGE_TASK), 0x06080000u);
        EXPECT_EQ(f.get32(0x06080000 + 8), 0x06091000u);
        // Each fade gives 17 offsets, 16 apart, from -256 to 0 or back. The first -256 comes from
        // the separate offset pass, and 0 appears twice because the fade-out starts where the
        // fade-in stopped: 1 + 17 + 17 = 35 in all.
        std::vector<int32_t> want = {-256};
        if (combination) {
            want.insert(want.end(), {-256, -240});  // the fifth frame ends the page
        } else {
            for (int32_t v = -256; v < 0; v += 16) want.push_back(v);
            want.push_back(0);
            for (int32_t v = 0; v > -256; v -= 16) want.push_back(v);
            want.push_back(-256);
        }
        EXPECT_EQ(offsets, want);
        EXPECT_EQ(f.c.r[0], combination ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ(display_off, 1);
        // The set-up's frame end, then one per loop pass: create, offset, 17 fade-in steps, input
        // and the fade-out's 17 steps; or five passes up to the combination.
        EXPECT_EQ(frames, combination ? 1 + 5 : 1 + 1 + 1 + 17 + 1 + 17);
    }
}

constexpr uint32_t T = 0x06080000u;

// Drives the text task one frame at a time. The record at T lives on between frames, so the first
// call does the set-up and later ones carry on from its position; the log holds the latest frame
// only.
struct page_task : guest_fixture {
    uint32_t held = 0, height = 0;
    std::vector<std::string> log;
    page_task() : guest_fixture(&option_module) {
        put32(T + 8, 0x06091000);
        stub(k0::F_0600A24C);
        stub(k0::F_0600A1D4, [this](sh2_ctx &c) { c.r[0] = height; });
        stub(k0::F_06007F2C, [this](sh2_ctx &c) { c.r[0] = held; });
        stub(k0::F_06005D4C, [this](sh2_ctx &c) {
            log.push_back("box " + std::to_string((int16_t)get16(c.r[4] + 2)) + "," +
                          std::to_string((int16_t)get16(c.r[4] + 6)));
        });
        stub(k0::F_0600A274,
             [this](sh2_ctx &c) { log.push_back("text y " + std::to_string((int16_t)get16(c.r[4] + 2))); });
    }
    int16_t y() const { return (int16_t)get16(T + 14); }
    void frame() {
        log.clear();
        c.r[4] = T;
        run(0x060654F8);
    }
};

TEST(OptionTextPage, Scrolling) {
    struct row {
        const char *name;
        uint32_t lines, held;
        int frames;
        int16_t y;
    };
    // DOWN moves 8 a frame and RIGHT 2, and the set-up frame already moves, so three frames of
    // DOWN give 16 - 24 = -8. The limit is 208 minus the height: 20 lines stop at -112 after 16 of
    // the 30 frames, while 12 lines give 16, the starting y.
    const row rows[] = {
        {"12 lines cannot scroll", 12, 0x20, 5, 16}, {"20 lines: DOWN to the end", 20, 0x20, 30, 208 - 320},
        {"DOWN three frames", 20, 0x20, 3, 16 - 24}, {"RIGHT three frames", 20, 0x80, 3, 16 - 6},
        {"UP and DOWN: UP first", 20, 0x30, 1, 16},  {"LEFT and DOWN: DOWN first", 20, 0x60, 3, 16 - 24},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        page_task f;
        f.height = 16 * r.lines;
        f.put16(opt::TEXT_PAGE_STATE, 4);
        f.held = r.held;
        for (int k = 0; k < r.frames; ++k) f.frame();
        EXPECT_EQ(f.y(), r.y);
        EXPECT_EQ((int16_t)f.get16(T + 26), r.y);
        EXPECT_EQ(f.get16(T + 12), 16u);
        EXPECT_EQ(f.get16(T + 24), 16u);
        EXPECT_EQ((int16_t)f.get16(T + 20), (int16_t)std::min(208 - 16 * (int)r.lines, 16));
    }
    // Only in the reading state.
    page_task f;
    f.height = 320;
    f.put16(opt::TEXT_PAGE_STATE, 2);
    f.held = 0x20;
    f.frame();
    EXPECT_EQ(f.y(), 16);
}

TEST(OptionTextPage, TheBoxFollowsTheText) {
    struct row {
        const char *name;
        uint32_t height;
        int16_t y;
        std::string box;
    };
    // The box reaches 4 beyond the text above and below, cut to -1 and 225. Height 48 at y 16
    // gives 12 and 68; height 400 at -40 would give -44 and 364, so both ends are cut; at -192 the
    // bottom is -192 + 400 + 4 = 212.
    const row rows[] = {
        {"short text", 48, 16, "box 12,68"},
        {"scrolled above the screen", 400, -40, "box -1,225"},
        {"at its end", 400, 208 - 400, "box -1,212"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        page_task f;
        f.height = r.height;
        f.frame();  // the set-up
        // This has to follow the set-up frame, which writes the starting y; both copies of y are
        // moved together, as the task keeps them equal.
        f.put16(T + 14, (uint16_t)r.y);
        f.put16(T + 26, (uint16_t)r.y);
        f.frame();
        EXPECT_EQ(f.log, (std::vector<std::string>{r.box, "text y " + std::to_string(r.y)}));
    }
}

}  // namespace
