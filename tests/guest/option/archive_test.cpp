// The archive section: the driver's road between menu, catalogue and text page, and the archive
// menu's input and tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_fixture.h"

namespace {

// Stubs stand in for the menu, the catalogue and the text page, so the test sees only how the
// driver at 0x060644B8 routes between them. Each stub logs its visit and hands back a scripted
// result in R0. Menu result 1 opens the section's text, 2 opens the catalogue, 0 leaves, and
// 0xFFFF ends the section from whichever screen returned it.
TEST(OptionArchive, DriverRoad) {
    struct row {
        const char *name;
        std::vector<uint32_t> menu, catalogue, page;  // successive results
        std::vector<std::string> road;
        uint32_t result;
    };
    // In the catalogue row, result 1 opens the page of the entry under the cursor, the page's 0
    // goes back to the catalogue rather than the menu, and the catalogue's 0 goes back to the
    // menu. The 16-bit 0xFFFF leaves the driver sign-extended as 0xFFFFFFFF.
    const row rows[] = {
        {"leave at once", {0}, {}, {}, {"menu"}, 0},
        {"combination in the menu", {0xFFFF}, {}, {}, {"menu"}, 0xFFFFFFFFu},
        {"the section's text, then leave", {1, 0}, {}, {0}, {"menu", "page 06065DE4", "menu"}, 0},
        {"combination on the text page", {1}, {}, {0xFFFF}, {"menu", "page 06065DE4"}, 0xFFFFFFFFu},
        {"catalogue: an entry, back, leave",
         {2, 0},
         {1, 0},
         {0},
         {"menu", "catalogue 0", "page 06090003", "catalogue 3", "menu"},
         0},
        {"combination in the catalogue", {2}, {0xFFFF}, {}, {"menu", "catalogue 0"}, 0xFFFFFFFFu},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&option_module);
        std::vector<std::string> road;
        size_t m = 0, k = 0, p = 0;
        // Each entry gets its own text pointer, so "page 06090003" in the road proves that entry 3
        // was looked up.
        for (uint32_t e = 0; e < 45; ++e) f.put32(opt::CATALOGUE_TEXTS + 4 * e, 0x06090000 + e);
        // A stale row makes the last check meaningful: no stub writes this cursor, so the driver
        // itself has to reset it.
        f.put16(opt::ARCHIVE_CURSOR, 2);
        f.stub(opt::F_0606453A, [&](sh2_ctx &c) {
            road.push_back("menu");
            // A list that runs out yields 0, so a driver that loops too often still leaves, and
            // the longer road then fails the comparison.
            c.r[0] = m < r.menu.size() ? r.menu[m++] : 0;
        });
        f.stub(opt::F_06064A7C, [&](sh2_ctx &c) {
            road.push_back("catalogue " + std::to_string(f.get16(opt::CATALOGUE_CURSOR)));
            f.put16(opt::CATALOGUE_CURSOR, 3);  // the player moves to entry 3
            c.r[0] = k < r.catalogue.size() ? r.catalogue[k++] : 0;
        });
        f.stub(opt::F_06065338, [&](sh2_ctx &c) {
            road.push_back("page " + gt_hex(c.r[4]));
            c.r[0] = p < r.page.size() ? r.page[p++] : 0;
        });
        f.run(0x060644B8);
        EXPECT_EQ(road, r.road);
        EXPECT_EQ(f.c.r[0], r.result);
        EXPECT_EQ(f.get16(opt::ARCHIVE_CURSOR), 0u) << "the menu starts on row 0";
    }
}

// The menu's input state.
struct menu : guest_fixture {
    std::vector<std::string> log;
    uint32_t pressed = 0;
    menu() : guest_fixture(&option_module) {
        // State 4 is the input state; starting there skips the set-up and the fade-in.
        put16(opt::ARCHIVE_STATE, 4);
        stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);
            // The fifth argument lies on the stack and is the address of the pad copy, whose newly
            // pressed word is at offset 4.
            put16(get32(c.r[15]) + 4, pressed);
        });
        stub(k0::F_060080D8);
        stub(k0::F_060084E4, [this](sh2_ctx &c) { log.push_back("sound " + std::to_string(c.r[4])); });
    }
};

TEST(OptionArchive, MenuInput) {
    struct row {
        const char *name;
        uint32_t cursor, pressed;
        uint32_t cursor_after, state_after, result;
        std::vector<std::string> log;
    };
    // A or C on rows 0 and 1 gives the row number plus one, while row 2 gives 0, the same as
    // START, which also moves the cursor to row 2. UP and DOWN together are both handled: the
    // cursor ends on row 1 again, with two sounds.
    const row rows[] = {
        {"START from row 0", 0, 0x08, 2, 5, 0, {"sound 1"}},
        {"A on row 0", 0, 0x04, 0, 5, 1, {"sound 1"}},
        {"C on row 1", 1, 0x02, 1, 5, 2, {"sound 1"}},
        {"A on row 2 leaves", 2, 0x04, 2, 5, 0, {"sound 1"}},
        {"UP at 0 wraps", 0, 0x10, 2, 4, 9, {"sound 0"}},
        {"DOWN at 2 wraps", 2, 0x20, 0, 4, 9, {"sound 0"}},
        {"UP and DOWN", 1, 0x30, 1, 4, 9, {"sound 0", "sound 0"}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        menu f;
        // 9 is no real result here, so finding it afterwards shows that the step left the result
        // alone.
        f.put16(opt::ARCHIVE_RESULT, 9);
        f.put16(opt::ARCHIVE_CURSOR, r.cursor);
        f.pressed = r.pressed;
        f.run(0x060645D2);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(f.get16(opt::ARCHIVE_CURSOR), r.cursor_after);
        EXPECT_EQ(f.get16(opt::ARCHIVE_STATE), r.state_after);
        EXPECT_EQ(f.get16(opt::ARCHIVE_RESULT), r.result);
        EXPECT_EQ(f.log, r.log);
    }
}

TEST(OptionArchive, MenuTasksAndFades) {
    guest_fixture f(&option_module);
    std::vector<uint32_t> handlers;
    uint32_t next = 0x06080000;
    // Turns a byte size into 128-byte blocks, rounded up: 128 gives 1 and 129 gives 2.
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        handlers.push_back(c.r[7]);
        c.r[0] = next;
        next += 128;
    });
    f.run(0x060645D2);
    EXPECT_EQ(handlers, (std::vector<uint32_t>{0x06064888, 0x0606498E, 0x0606498E, 0x0606498E}));
    for (uint32_t row = 0; row < 3; ++row) {
        // The first record went to the task allocated before the rows, so row 0 has the second
        // one, at 0x06080080.
        const uint32_t t = 0x06080000 + 128 * (row + 1);
        EXPECT_EQ(f.get16(t + 8), row);
        EXPECT_EQ(f.get16(t + 10), 160u);
        EXPECT_EQ(f.get16(t + 12), row == 0 ? 64u : row == 1 ? 82u : 112u);
        EXPECT_EQ(f.get32(t + 16), 0x10800u + 0x800 * row);
    }
    EXPECT_EQ(f.get16(opt::ARCHIVE_STATE), 1u);
    // Fade in, wait, key repeat, input in one call once the fade is done.
    constexpr uint32_t FADE = 0x06071000u;
    // The fade's done byte, at offset 8 of its record, is still 0, so the next call starts the
    // fade and stays waiting in state 2.
    f.stub_ret(k0::F_06009AE2, FADE);
    f.stub(k0::F_06009B70, [&](sh2_ctx &c) { c.r[0] = FADE + 0x100; });
    f.stub(k0::F_06007EAC);
    f.stub(k0::F_060080D8);
    f.allow_miss(k0::F_0600626A);
    f.allow_miss(k0::F_060080C4);
    f.allow_miss(k0::F_06006276);
    f.run(0x060645D2);
    EXPECT_EQ(f.get16(opt::ARCHIVE_STATE), 2u);
    f.put8(FADE + 8, 1);
    f.run(0x060645D2);
    EXPECT_EQ(f.get16(opt::ARCHIVE_STATE), 4u);
    // State 5 starts the fade-out. It has its own record 0x100 further on, because the fade-in's
    // done byte is already set and would end the wait at once.
    f.put16(opt::ARCHIVE_STATE, 5);
    f.run(0x060645D2);
    EXPECT_EQ(f.get16(opt::ARCHIVE_STATE), 6u);
    EXPECT_EQ(f.c.r[0], 0u);
    f.put8(FADE + 0x108, 1);
    f.run(0x060645D2);
    EXPECT_EQ(f.get16(opt::ARCHIVE_STATE), 7u);
    EXPECT_EQ(f.c.r[0], 1u);
}

TEST(OptionArchive, RowTask) {
    // The task drawn is row 1, so cursor 1 gives bar and text, and cursor 2 the text alone.
    for (uint32_t cursor : {1u, 2u}) {
        SCOPED_TRACE(cursor);
        guest_fixture f(&option_module);
        std::vector<std::string> log;
        // The measured length 5 centres the text: 160 - 4 * 5 = 140, the x expected at offset 20.
        f.stub_ret(k0::F_0600A19A, 5);
        f.stub(k0::F_06005E26, [&](sh2_ctx &c) {
            log.push_back("bar " + std::to_string(f.get16(c.r[4])) + "," +
                          std::to_string(f.get16(c.r[4] + 2)) + "," + std::to_string(f.get16(c.r[4] + 4)) +
                          " p" + std::to_string(c.r[5]) + " c" + std::to_string(c.r[6]));
        });
        f.stub(k0::F_0600A076, [&](sh2_ctx &) { log.push_back("text"); });
        constexpr uint32_t T = GT_SCRATCH;
        f.put16(T + 8, 1);
        f.put16(T + 10, 160);
        f.put16(T + 12, 82);
        f.put32(T + 16, 0x11000);
        f.put32(opt::ARCHIVE_ROW_TEXTS + 4, 0x06091234);
        f.put16(opt::ARCHIVE_CURSOR, cursor);
        f.c.r[4] = T;
        f.run(0x0606498E);
        EXPECT_EQ(f.get16(T + 20), 140u);
        EXPECT_EQ(f.get32(T + 32), 0x06091234u);
        EXPECT_EQ(f.get32(T + 28), 0x11000u);
        const std::vector<std::string> want = cursor == 1
                                                  ? std::vector<std::string>{"bar 16,82,304 p64 c19", "text"}
                                                  : std::vector<std::string>{"text"};
        EXPECT_EQ(log, want);
    }
}

}  // namespace
