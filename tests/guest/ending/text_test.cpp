// The text tasks: the rising texts (the staff roll and the closing text) with and without the
// free-select keys, and the epilogue's text page.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/ending/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Tests the tasks that show text, by calling them with r4 at one task block while stubs stand in
// for the kernel's text and key routines. rise_run plays a rising text until its done byte is set,
// feeding it chosen keys and recording the height of each draw. The position is a 16.16 value at
// +12, and its integer part is copied to +18 in the text record at +16. The page test drives the
// other task by writing a string pointer at +8 before each call.
constexpr uint32_t TASK = 0x060C4000u;

struct rise_run {
    guest_fixture f{&ending_module};
    // Gives the held keys for run n, so a case can release them part way. The key stub passes in
    // the current `n`.
    std::function<uint32_t(int)> held = [](int) { return 0u; };
    int n = 0;
    std::vector<int16_t> drawn_y;
    rise_run(uint32_t height) {
        f.stub(k0::F_0600A24C, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], TASK + 16); });
        f.stub(k0::F_0600A1D4, [height](sh2_ctx &c) {
            // Ties the measuring call's argument to r13, the register in which the task keeps that
            // pointer.
            EXPECT_EQ(c.r[4], c.r[13]);
            c.r[0] = height;
        });
        f.stub(k0::F_06007F2C, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);
            c.r[0] = held(n);
        });
        f.stub(k0::F_0600A274, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], TASK + 16);
            // Read at the moment of the draw, so a position updated only afterwards would show as
            // the old value.
            drawn_y.push_back((int16_t)f.get16(TASK + 18));
        });
    }
    // Runs until the done byte is set or `limit` runs; R = the run that set it.
    int run(uint32_t entry, int limit) {
        for (n = 1; n <= limit; ++n) {
            f.c.r[4] = TASK;
            f.run(entry);
            if (f.get8(TASK + 8)) return n;
        }
        return 0;
    }
};

TEST(EndingText, Rising) {
    // A text starts at 224 and is done once the integer part reaches 224 minus its height. For
    // height 16 that is 208: 20 runs of 0.75 leave 209, the 21st gives 208.25. Holding UP for 10
    // runs first pushes it down to 304, from where 127 runs reach 208.75. LEFT gives back 2 a run:
    // 232 after 4 runs, then 31 more. The first case holds every key without free select, and they
    // must be ignored. A y of 0 is not checked.
    struct rise_case {
        const char *name;
        uint32_t entry;
        uint8_t free_select;
        uint32_t height;
        std::function<uint32_t(int)> held;
        int done_at;
        uint32_t y;  // 16.16 when done
    } cases[] = {
        {"one line rises 0.75 a run: done on the 21st at 208.25", ending::F_06060FA4, 0, 16,
         [](int) { return 0xFFFFu; }, 21, 0x00D04000u},
        {"the closing text likewise", ending::F_060616BC, 0, 16, [](int) { return 0u; }, 21, 0x00D04000u},
        {"three lines: 224 - 48", ending::F_06060FA4, 0, 48, [](int) { return 0u; }, 63, 0x00B0C000u},
        {"DOWN with free select: 8 a run", ending::F_06060FA4, 1, 16, [](int) { return 0x0020u; }, 2,
         0x00D00000u},
        {"RIGHT: 2 a run", ending::F_06060FA4, 1, 16, [](int) { return 0x0080u; }, 8, 0x00D00000u},
        {"UP first wins over DOWN: the text goes back down", ending::F_06060FA4, 1, 16,
         [](int n) { return n <= 10 ? 0x0030u : 0u; }, 10 + 127, 0x01300000u - 127 * 0xC000u},
        {"LEFT then nothing", ending::F_06060FA4, 1, 16, [](int n) { return n <= 4 ? 0x0040u : 0u; }, 4 + 31,
         0},
    };
    for (const rise_case &rc : cases) {
        SCOPED_TRACE(rc.name);
        rise_run r(rc.height);
        r.held = rc.held;
        r.f.put8(k0::FREE_SELECT, rc.free_select);
        EXPECT_EQ(r.run(rc.entry, 400), rc.done_at);
        if (rc.y) {
            EXPECT_EQ(gt_hex(r.f.get32(TASK + 12)), gt_hex(rc.y));
        }
        EXPECT_EQ(r.f.get16(TASK + 2), 2u);
        EXPECT_EQ(r.f.get16(TASK + 16), 16u);
        EXPECT_EQ(r.f.get16(TASK + 20), 256u);
        EXPECT_EQ(r.f.get32(TASK + 24), rc.entry == ending::F_06060FA4 ? 0x00010000u : 0x00020000u);
        EXPECT_EQ(r.f.get32(TASK + 28),
                  rc.entry == ending::F_06060FA4 ? ending::ROLL_TEXT : ending::CLOSING_TEXT);
        // One draw per run, the set-up run and the run of arrival included.
        EXPECT_EQ((int)r.drawn_y.size(), rc.done_at);
        EXPECT_EQ(r.drawn_y.back(), (int16_t)(r.f.get32(TASK + 12) >> 16));
        // Once done the keys move nothing and the text stays drawn.
        const uint32_t y = r.f.get32(TASK + 12);
        // UP would push the text back down by 8 if the task still read the keys.
        r.held = [](int) { return 0x0010u; };
        r.f.c.r[4] = TASK;
        r.f.run(rc.entry);
        EXPECT_EQ(r.f.get32(TASK + 12), y);
        EXPECT_EQ((int)r.drawn_y.size(), rc.done_at + 1);
    }
}

TEST(EndingText, Page) {
    guest_fixture f(&ending_module);
    std::vector<uint32_t> drawn;
    f.stub(k0::F_0600A076, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], TASK + 12);
        // Packs the reload flag into bit 31, which is clear in these string addresses, so one
        // value shows both what was drawn and whether it was to be loaded anew.
        drawn.push_back(f.get32(TASK + 24) | (f.get16(TASK + 28) ? 0x80000000u : 0));
        f.put16(TASK + 28, 0);  // the kernel clears the reload flag as it loads
    });
    // Filled so that fields the set-up must write are not already right; the state then goes back
    // to 0 to make the set-up run.
    f.fill(TASK, TASK + 32, 0x55);
    f.put16(TASK + 2, 0);
    auto frame = [&](uint32_t page) {
        f.put32(TASK + 8, page);
        f.c.r[4] = TASK;
        f.run(ending::F_060617BA);
    };
    // With no page the first call only sets up: the state becomes 1 and nothing is drawn.
    frame(0);
    EXPECT_EQ(f.get16(TASK + 2), 1u);
    EXPECT_EQ(f.get16(TASK + 12), 16u);
    EXPECT_EQ(f.get32(TASK + 20), 0x00010000u);
    frame(0x06066A58u);
    frame(0x06066A58u);
    // An empty page is not drawn, but the task still remembers the last string: showing it again
    // afterwards needs no reload, while the different string after that does.
    frame(0);
    frame(0x06066A58u);
    frame(0x06066A98u);
    EXPECT_EQ(f.get16(TASK + 18), 0u);
    EXPECT_EQ(drawn, (std::vector<uint32_t>{0x86066A58u, 0x06066A58u, 0x06066A58u, 0x86066A98u}));
    // In state 2 the task draws nothing, even with a page set, so the count stays at 4.
    f.put16(TASK + 2, 2);
    frame(0x06066A58u);
    EXPECT_EQ(drawn.size(), 4u);
}

}  // namespace
