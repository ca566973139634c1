// The profile screen's drawing tasks: frame, player rows, profile cells and the bottom-line panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t T = GT_SCRATCH;               // the drawing task
// Placed 0x800 bytes on so that the drawing task's own fields, checked here as far as T + 136, do
// not overlap it.
constexpr uint32_t CURSOR = GT_SCRATCH + 0x800;  // the cursor task
constexpr uint32_t PLAYER = 1;

uint32_t link_of(uint32_t p) {
    return k0::PROFILE_LINKS + 4 * p;
}
uint32_t profile(uint32_t n) {
    return k0::PROFILES + 18 * n;
}

// Replaces the kernel's drawing calls with log entries, so the tests compare which shapes and
// texts are drawn and in what order. The order matters because later drawing may cover earlier
// drawing.
struct drawing : guest_fixture {
    std::vector<std::string> log;
    uint32_t width = 3;  // codes in a first line
    drawing() : guest_fixture(&option_module) {
        // The drawing tasks find the cursor task through this pointer; its mode, cell, choice,
        // position and answer decide what they show.
        put32(opt::PROFILE_CURSOR_TASK, CURSOR);
        put16(opt::PROFILE_PLAYER, PLAYER);
        // Builds a stub for calls that take a rectangle in r4, as signed left, top, right and
        // bottom halfwords, with two further arguments in r5 and r6. The name is kept as a
        // pointer, so it must outlive the fixture, as the literals do.
        auto box = [this](const char *what) {
            return [this, what](sh2_ctx &c) {
                log.push_back(std::string(what) + " " + std::to_string((int16_t)get16(c.r[4])) + "," +
                              std::to_string((int16_t)get16(c.r[4] + 2)) + "," +
                              std::to_string((int16_t)get16(c.r[4] + 4)) + "," +
                              std::to_string((int16_t)get16(c.r[4] + 6)) + " p" + std::to_string(c.r[5]) +
                              " c" + std::to_string(c.r[6]));
            };
        };
        stub(k0::F_06005E26, box("fill"));
        stub(k0::F_06005DC6, box("outline"));
        stub(k0::F_06005D4C, box("boxed"));
        stub(k0::F_06005E98, [this](sh2_ctx &c) {
            log.push_back("panel " + std::to_string((int16_t)get16(c.r[4])) + "," +
                          std::to_string((int16_t)get16(c.r[4] + 4)));
        });
        // Text records are logged by their offset from the task, which ties each entry to the
        // fields checked afterwards. Within a record, x is at +0, the colour at +6, the glyph
        // address at +8 and the text pointer at +12.
        stub(k0::F_0600A076, [this](sh2_ctx &c) { log.push_back("text +" + std::to_string(c.r[4] - T)); });
        // Stands in for measuring a text. Each code is 8 wide, so the default of 3 gives 24, and
        // centred text starts 12 to the left of its middle.
        stub(k0::F_0600A19A, [this](sh2_ctx &c) { c.r[0] = width; });
    }
    void mode(uint32_t m) { put16(CURSOR + 8, m); }
    void run_task(uint32_t addr) {
        c.r[4] = T;
        run(addr);
    }
};

TEST(OptionProfileDraw, Frame) {
    drawing f;
    // Labels are a table of pointers indexed by player; the second text record must pick up this
    // one at T + 28 + 12.
    f.put32(opt::PLAYER_LABELS + 4 * PLAYER, 0x06090000);
    f.run_task(0x06063A40);
    EXPECT_EQ(f.log, (std::vector<std::string>{"fill 64,12,256,36 p0 c20", "outline 64,12,256,36 p256 c2",
                                               "boxed 12,52,308,108 p0 c2", "boxed 12,112,308,184 p0 c2",
                                               "text +8", "text +28"}));
    EXPECT_EQ(f.get32(T + 8 + 12), opt::PROFILE_TITLE);
    EXPECT_EQ(f.get32(T + 28 + 12), 0x06090000u);
    EXPECT_EQ(f.get16(T + 28), 232u);
    EXPECT_EQ(f.get16(T + 2), 1u);
}

TEST(OptionProfileDraw, PlayerRows) {
    struct row {
        const char *name;
        uint32_t player, linked, used;
        bool own_name;
        uint32_t colour;
    };
    const row rows[] = {
        {"unlinked", 3, 0, 1, false, 0},
        {"linked to an empty profile", 3, 1, 0, false, 0},
        {"linked to a profile in use", 3, 1, 1, true, 0},
        {"the screen's player, unlinked", PLAYER, 0, 1, false, 16},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        drawing f;
        f.put16(T + 8, r.player);
        f.put32(T + 12, 0x11000);
        f.put16(T + 16, 56);
        f.put16(T + 18, 72);
        f.put16(link_of(r.player), r.linked);
        f.put16(link_of(r.player) + 2, 7);
        f.put16(profile(7), r.used);
        f.width = 3;
        f.run_task(0x06063B44);
        // The profile's own name is shown only if the player is linked and the profile is in use.
        // Otherwise the row points at the shared no-profile text, even though the link still holds
        // number 7.
        EXPECT_EQ(f.get32(T + 52), r.own_name ? profile(7) + 2 : opt::NO_PROFILE_TEXT);
        // The name is centred 64 to the right of the row's x: 56 + 64 - 12 = 108.
        EXPECT_EQ(f.get16(T + 40), 56u + 64 - 12);
        EXPECT_EQ(f.get16(T + 26), r.colour);
        EXPECT_EQ(f.get16(T + 46), r.colour);
        // The second text gets its own glyph area, 0x200 past the row's base of 0x11000, so it
        // does not overwrite the first text's glyphs.
        EXPECT_EQ(f.get32(T + 48), 0x11200u);
        EXPECT_EQ(f.log, (std::vector<std::string>{"text +20", "text +40"}));
    }
}

TEST(OptionProfileDraw, Cells) {
    struct row {
        const char *name;
        uint32_t cursor_cell, mode, linked;
        std::vector<std::string> log;
    };
    // Cell 5 at x 128, y 132; three codes wide.
    const row rows[] = {
        {"not the cursor's cell", 6, 1, 0, {"text +24"}},
        {"the grid's cursor bar", 5, 1, 0, {"text +24", "fill 96,132,160,148 p0 c19"}},
        {"the choice menu's box",
         5,
         2,
         1,
         {"text +24", "outline 95,131,161,149 p320 c2", "fill 95,131,161,149 p64 c19"}},
        {"naming, position 1",
         5,
         3,
         1,
         {"text +44", "text +64", "outline 122,130,133,146 p320 c2", "fill 122,130,133,146 p64 c19",
          "text +84"}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        drawing f;
        f.put16(T + 8, 5);
        f.put16(T + 10, 128);
        f.put16(T + 12, 132);
        f.put16(profile(5), 1);
        f.put16(profile(5) + 2, 66);
        f.put16(profile(5) + 4, 0);
        f.put16(profile(5) + 6, 90);
        // Cell 5 becomes column 1, row 1. The bar appears only when the cursor's column and row
        // combine to the number in T + 8.
        f.put16(CURSOR + 16, r.cursor_cell % 4);
        f.put16(CURSOR + 18, r.cursor_cell / 4);
        f.put16(CURSOR + 12, 1);
        f.mode(r.mode);
        // The flag follows what the cursor task does: entering the grid (mode 1) unlinks the
        // player, and selecting a cell (mode 2) links it.
        f.put16(link_of(PLAYER), r.linked);
        f.run_task(0x06063C54);
        EXPECT_EQ(f.log, r.log);
        EXPECT_EQ(f.get16(T + 24), 128u - 12);
        // Naming draws each character as a text of its own, from two-word strings at +104, +108
        // and +112, each a code followed by 0xFFFF. Position 1 starts at 128 - 12 + 8 = 124,
        // inside its marker from 122 to 133.
        if (r.mode == 3) {
            EXPECT_EQ(f.get16(T + 104), 66u);
            EXPECT_EQ(f.get16(T + 108), 0u) << "a blank character";
            EXPECT_EQ(f.get16(T + 112), 90u);
            EXPECT_EQ(f.get16(T + 114), 0xFFFFu);
            EXPECT_EQ(f.get16(T + 64), 128u - 12 + 8);
        }
    }
}

TEST(OptionProfileDraw, ChoiceAndErasePanels) {
    struct row {
        const char *name;
        uint32_t routine, mode, cursor_field, value;
        std::vector<std::string> log;
    };
    // The choice bar moves 64 per choice, so 1 gives x 102 and 3 gives 230; a choice of 7 also
    // gives 230. The erase bar moves 56, from 166 for erase to 222 for keep.
    const row rows[] = {
        {"choice 1",
         0x06063F5A,
         2,
         10,
         1,
         {"fill 102,192,154,208 p128 c19", "text +16", "text +36", "text +56", "text +76", "panel 38,282"}},
        {"choice out of range: under the last",
         0x06063F5A,
         2,
         10,
         7,
         {"fill 230,192,282,208 p128 c19", "text +16", "text +36", "text +56", "text +76", "panel 38,282"}},
        {"choice panel outside the menu", 0x06063F5A, 1, 10, 1, {}},
        {"erase on keep",
         0x06064118,
         4,
         14,
         1,
         {"fill 222,192,274,208 p128 c19", "text +16", "text +36", "text +56", "panel 46,274"}},
        {"erase on erase",
         0x06064118,
         4,
         14,
         0,
         {"fill 166,192,218,208 p128 c19", "text +16", "text +36", "text +56", "panel 46,274"}},
        {"erase panel outside the question", 0x06064118, 2, 14, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        drawing f;
        f.put16(T + 8, r.routine == 0x06064118 ? 48 : 32);
        f.put16(T + 10, 192);
        f.put32(T + 12, 0x1A000);
        f.mode(r.mode);
        // The panels read different cursor words: the choice at +10 and the erase answer at +14.
        f.put16(CURSOR + r.cursor_field, r.value);
        f.run_task(r.routine);
        EXPECT_EQ(f.log, r.log);
        // Holds for the hidden panels too: the task fills in its records on its first run, whether
        // or not the mode lets it draw.
        EXPECT_EQ(f.get16(T + 2), 1u) << "filled";
    }
}

TEST(OptionProfileDraw, TallyPanel) {
    struct row {
        const char *name;
        uint32_t mode, linked;
        bool drawn;
    };
    // The panel needs a linked player and mode 0 or 1; either condition failing leaves the log
    // empty.
    for (row r :
         {row{"mode 0, linked", 0, 1, true}, row{"mode 1, linked", 1, 1, true}, row{"unlinked", 0, 0, false},
          row{"choice menu", 2, 1, false}, row{"finished", 5, 1, false}}) {
        SCOPED_TRACE(r.name);
        drawing f;
        // The stub holds this by reference, so it has to stay in scope until the task has run.
        std::vector<int32_t> numbers;
        f.stub(k0::F_0600A1EE, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[6], 4u);
            numbers.push_back((int32_t)c.r[4]);
        });
        f.put16(T + 8, 32);
        f.put16(T + 10, 192);
        f.mode(r.mode);
        f.put16(link_of(PLAYER), r.linked);
        f.put16(link_of(PLAYER) + 2, 9);
        f.put16(k0::PROFILE_STATS + 8 * 9, 12);
        f.put16(k0::PROFILE_STATS + 8 * 9 + 2, 40000);  // read as s16: negative
        f.run_task(0x06064266);
        if (!r.drawn) {
            EXPECT_TRUE(f.log.empty());
            continue;
        }
        // The halfword at +2 is converted first, then the one at +0. Sign extension turns 40000
        // into -25536.
        EXPECT_EQ(numbers, (std::vector<int32_t>{40000 - 65536, 12}));
        EXPECT_EQ(f.get32(T + 28), profile(9) + 2);
        EXPECT_EQ(f.get16(T + 124), 0xFFFFu);
        // This word is beyond the first 128 bytes of the task, which is why the set-up requests
        // two 128-byte records for this handler.
        EXPECT_EQ(f.get16(T + 136), 0xFFFFu);
        EXPECT_EQ(f.log, (std::vector<std::string>{"text +16", "text +36", "text +56", "text +76", "text +96",
                                                   "panel 30,290"}));
    }
}

}  // namespace
