// The options module's main loop, top menu and options screen: whole runs of the screens with every
// kernel callee recorded (the pad words scripted per frame, fades that finish at once), the set-up
// layouts, and the leave entry's task.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_fixture.h"

namespace {

// Both fade stubs use this block: one returns FADE_REC, the other FADE_REC + 32. Each sets the
// byte at offset 8 of the record it returns, which is why the second writes at + 40.
constexpr uint32_t FADE_REC = 0x060C1000u;
constexpr uint32_t RECS = 0x060C2000u;  // the allocator hands out records from here, 64 bytes apart
constexpr uint16_t B_A = 0x0004, B_START = 0x0008, B_UP = 0x0010, B_DOWN = 0x0020, B_R = 0x8000;

// One scripted run of the module. The stubs capture this, so the object must not be copied or
// moved once built. A test fills in the script fields before it calls go.
struct run {
    guest_fixture f{&option_module};
    std::vector<uint16_t> pads;  // newly pressed words, one per pad copy (then 0)
    size_t pad_at = 0;
    uint16_t pressed = 0;     // this frame's word
    // No pad number equals -1, so by default the confirm is seen on pad 12 alone and is credited
    // to no player.
    int confirm_player = -1;  // the player whose own pad has the confirm
    uint32_t held_player = 99, held_word = 0;
    // The stub counts a check before comparing, so combo_at 1 reports the combination on the first
    // check and the default 0 reports it on none.
    int combo_at = 0, heads = 0;
    std::vector<uint32_t> handlers;  // task handlers in allocation order
    std::vector<int> cursors;        // the options cursor at each task pass
    uint32_t next_rec = RECS;

    run() {
        // These callees need no answer for the screens to proceed, so a plain stub is enough.
        for (uint32_t a :
             {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06006314, k0::F_060043DC, k0::F_06006276,
              k0::F_0600626A, k0::F_060071D4, k0::F_060084E4, k0::F_0600413A, k0::F_060080C4, k0::F_060080D8})
            f.stub(a);
        // The cursor is sampled at the task pass, after that frame's input has acted on it, so an
        // entry is the position the row tasks would see.
        f.stub(k0::F_0600D730, [this](sh2_ctx &) { cursors.push_back((int16_t)f.get16(opt::CURSOR)); });
        f.stub(k0::F_06007FF4, [this](sh2_ctx &c) { c.r[0] = ++heads == combo_at ? 1 : 0; });
        // The length in R4 is rounded up to units of 128: 1 to 128 gives 1, and 129 gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // Records are handed out in call order, so the handler at index k owns the record at RECS
        // + 64 * k. The layout tests rely on that to find a task's record.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            handlers.push_back(c.r[7]);
            c.r[0] = next_rec;
            next_rec += 64;
        });
        f.stub(k0::F_06009AE2, [this](sh2_ctx &c) {
            f.put8(FADE_REC + 8, 1);
            c.r[0] = FADE_REC;
        });
        f.stub(k0::F_06009B70, [this](sh2_ctx &c) {
            f.put8(FADE_REC + 40, 1);
            c.r[0] = FADE_REC + 32;
        });
        // The pad copy starts the frame's input: it takes the next scripted word, or 0 once the
        // script has run out, and stores it at offset 4 of the structure whose address is on top
        // of the stack. It also sets pressed, which the pad read below answers with, so that read
        // repeats the word of the latest copy.
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            pressed = pad_at < pads.size() ? pads[pad_at] : 0;
            ++pad_at;
            f.put16(f.get32(c.r[15]) + 4, pressed);
        });
        f.stub(k0::F_06007F68,
               [this](sh2_ctx &c) { c.r[0] = c.r[4] == 12 || (int)c.r[4] == confirm_player ? pressed : 0; });
        // Held buttons are scripted apart from presses. With the defaults the answer is 0 for any
        // pad, as held_word is 0.
        f.stub(k0::F_06007F2C, [this](sh2_ctx &c) { c.r[0] = c.r[4] == held_player ? held_word : 0; });
    }
    uint32_t go(uint32_t addr) {
        f.run(addr);
        return f.c.r[0];
    }
};

TEST(OptionMenu, ResultsAndCursor) {
    struct row {
        const char *name;
        int extras, cursor;
        std::vector<uint16_t> pads;
        uint32_t r0;
        int cursor_after;
    };
    // The result is the item number plus 1, except that item 5 gives 0, and START moves the cursor
    // to item 5 first. With extras 0 a move steps over item 4: DOWN from 3 lands on 5, UP from 5
    // lands on 3. UP with DOWN from 5 ends on 5 whichever is taken first, by way of 3 or of 0.
    const row rows[] = {
        {"START leaves with 0 from any item", 1, 2, {B_START}, 0, 5},
        {"A on item 0 gives 1", 1, 0, {B_A}, 1, 0},
        {"A on item 4 gives 5 with the extras", 1, 4, {B_A}, 5, 4},
        {"extras 0: DOWN from 3 skips item 4", 0, 3, {B_DOWN, B_A}, 0, 5},
        {"extras 1: DOWN from 3 reaches item 4", 1, 3, {B_DOWN, B_A}, 5, 4},
        {"extras 0: UP from 5 skips item 4", 0, 5, {B_UP, B_A}, 4, 3},
        {"UP from 0 wraps to 5", 1, 0, {B_UP, B_A}, 0, 5},
        {"DOWN from 5 wraps to 0", 0, 5, {B_DOWN, B_A}, 1, 0},
        {"UP and DOWN in one frame: back where it was", 1, 2, {B_UP | B_DOWN, B_A}, 3, 2},
        {"UP and DOWN from 5 with extras 0", 0, 5, {B_UP | B_DOWN, B_A}, 0, 5},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        run t;
        t.pads = r.pads;
        t.f.put8(k0::FREE_SELECT, r.extras);
        t.f.put16(k0::MENU_CURSOR, r.cursor);
        EXPECT_EQ(t.go(opt::F_060600F0), r.r0);
        EXPECT_EQ((int16_t)t.f.get16(k0::MENU_CURSOR), r.cursor_after);
        // Whatever the result, the run has to end in state 7.
        EXPECT_EQ(t.f.get16(opt::MENU_STATE), 7u);
    }
}

TEST(OptionMenu, ConfirmRecordsThePlayer) {
    struct row {
        const char *name;
        int cursor, player;
        uint32_t mapping, extra;  // the two player bytes after the run (both 0xEE before)
    };
    // Item 1 writes one player byte and item 2 the other; item 0 writes neither. Player 5 is
    // recorded but player 6 is not, which pins the upper end of the player range.
    const row rows[] = {
        {"item 1 by player 3", 1, 3, 3, 0xEE},
        {"item 2 by player 5", 2, 5, 0xEE, 5},
        {"item 2 by player 6: unchanged", 2, 6, 0xEE, 0xEE},
        {"item 0: neither", 0, 2, 0xEE, 0xEE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        run t;
        t.pads = {B_A};
        t.confirm_player = r.player;
        // 0xEE is no player number, so a byte that still holds it afterwards was not written.
        t.f.put8(k0::MAPPING_PLAYER, 0xEE);
        t.f.put8(opt::EXTRA_PLAYER, 0xEE);
        t.f.put16(k0::MENU_CURSOR, r.cursor);
        // The result depends on the item alone: player 6 is not recorded, yet item 2 still gives
        // 3.
        EXPECT_EQ(t.go(opt::F_060600F0), (uint32_t)r.cursor + 1);
        EXPECT_EQ(t.f.get8(k0::MAPPING_PLAYER), r.mapping);
        EXPECT_EQ(t.f.get8(opt::EXTRA_PLAYER), r.extra);
    }
}

TEST(OptionMenu, ButtonCombinationGivesMinusOne) {
    run t;
    // The combination is reported at the first check with no pad word scripted, so the menu must
    // give -1 by itself. The count of 1 shows that it left at once and did not check again.
    t.combo_at = 1;
    EXPECT_EQ(t.go(opt::F_060600F0), 0xFFFFFFFFu);
    EXPECT_EQ(t.heads, 1);
}

// The set-up: the title task, the items at their y and glyph areas (item 4 only with the extras).
TEST(OptionMenu, ItemLayout) {
    for (int extras : {0, 1}) {
        SCOPED_TRACE(extras ? "extras" : "no extras");
        run t;
        t.f.put8(k0::FREE_SELECT, extras);
        // State 0 makes this call perform the set-up. The step function is called directly,
        // without the loop around it.
        t.f.put16(opt::MENU_STATE, 0);
        t.go(opt::F_06060188);
        std::vector<uint32_t> want = {opt::F_060604B0};
        const int n = extras ? 6 : 5;
        for (int k = 0; k < n; ++k) want.push_back(opt::F_060605BA);
        // This has to be an ASSERT: the checks below read one record per expected handler, and
        // they mean nothing if the tasks were not created in this order.
        ASSERT_EQ(t.handlers, want);
        // Without the extras, item 4 is left out and item 5 takes the fifth task. The -1 only pads
        // the array and is not read, as n is 5 there.
        const int items[2][6] = {{0, 1, 2, 3, 5, -1}, {0, 1, 2, 3, 4, 5}};
        const int ys[2][6] = {{64, 82, 100, 118, 144, 0}, {64, 82, 100, 118, 136, 160}};
        for (int k = 0; k < n; ++k) {
            // The title task took the first record, so item task k has record k + 1.
            uint32_t rec = RECS + 64 * (k + 1);
            EXPECT_EQ((int)t.f.get16(rec + 8), items[extras][k]) << k;
            EXPECT_EQ(t.f.get16(rec + 10), 160u);
            EXPECT_EQ((int)t.f.get16(rec + 12), ys[extras][k]) << k;
            // The glyph area goes by the position in the list, not by the item number. Item 5 gets
            // 0x00012800 without the extras (k = 4) and 0x00013000 with them (k = 5).
            EXPECT_EQ(t.f.get32(rec + 16), 0x00010800u + 0x800u * k) << k;
        }
        EXPECT_EQ(t.f.get16(opt::MENU_STATE), 4u);  // the fade-in (done at once) and the input follow
    }
}

TEST(OptionScreen, CursorPathsOfTheRowSets) {
    struct row {
        const char *name;
        int unlock, extras;
        uint16_t dir;
        std::vector<int> path;  // the cursor after each move
    };
    // A path shows which rows a set leaves out: set 0 goes from 6 straight to the leave entry 10,
    // set 1 from 8, and set 2 includes row 9. The last case has both flags set and still follows
    // set 2, so the extras flag outweighs the unlock flag.
    const row rows[] = {
        {"set 0 down", 0, 0, B_DOWN, {1, 2, 3, 4, 5, 6, 10, 0}},
        {"set 0 up", 0, 0, B_UP, {10, 6, 5, 4, 3, 2, 1, 0}},
        {"set 1 down", 1, 0, B_DOWN, {1, 2, 3, 4, 5, 6, 7, 8, 10, 0}},
        {"set 1 up", 1, 0, B_UP, {10, 8, 7, 6}},
        {"set 2 down", 0, 1, B_DOWN, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}},
        {"set 2 up", 1, 1, B_UP, {10, 9, 8}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        run t;
        t.f.put8(k0::OPT_UNLOCK, r.unlock);
        t.f.put8(k0::FREE_SELECT, r.extras);
        // Frame 1 set-up, frame 2 the fade-in and the first input, then one move a frame.
        for (size_t k = 0; k < r.path.size(); ++k) t.pads.push_back(r.dir);
        t.pads.push_back(B_START);
        EXPECT_EQ(t.go(opt::F_060606B0), 0u);
        // The first sample comes from the set-up frame, before any move, so the comparison starts
        // at the second. The START frame's sample lies beyond the slice.
        std::vector<int> got(t.cursors.begin() + 1, t.cursors.begin() + 1 + (long)r.path.size());
        EXPECT_EQ(got, r.path);
        EXPECT_EQ(t.f.get16(opt::CURSOR), 10u);  // START moved it to the leave entry
    }
}

TEST(OptionScreen, RowSetsAndTheirTasks) {
    struct row {
        const char *name;
        int unlock, extras;
        uint32_t held;
        int set;
        uint32_t leave_y;
    };
    // The held code must match as a whole word: 0x4634 selects set 2, while 0x4635, with one more
    // bit, leaves set 0. The leave entry's y grows with the set, from 140 to 164 and 176, to make
    // room for the added rows.
    const row rows[] = {
        {"basic", 0, 0, 0, 0, 140},
        {"unlocked", 1, 0, 0, 1, 164},
        {"extras", 0, 1, 0, 2, 176},
        {"code 0x4634 held", 0, 0, 0x4634, 2, 176},
        {"the code and one more button", 0, 0, 0x4635, 0, 140},
    };
    // This is the order of creation, which is not the order of the addresses. Sets 0 and 1 drop
    // entries from it but keep the rest in sequence.
    const uint32_t all[] = {opt::F_06060C48, opt::F_06060DA4, opt::F_06061236, opt::F_06061328,
                            opt::F_06060E8E, opt::F_06060F6C, opt::F_06061048, opt::F_06061124,
                            opt::F_06061400, opt::F_060614DC, opt::F_060615B8, opt::F_06061698};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        run t;
        t.f.put8(k0::OPT_UNLOCK, r.unlock);
        t.f.put8(k0::FREE_SELECT, r.extras);
        // The code is held on pad 4 alone, so the screen has to look at the single pads to find
        // it.
        t.held_player = 4;
        t.held_word = r.held;
        t.f.put16(opt::SCREEN_STATE, 0);
        EXPECT_EQ(t.go(opt::F_0606074E), 0u);
        EXPECT_EQ((int)t.f.get8(opt::ROW_SET), r.set);
        std::vector<uint32_t> want;
        for (uint32_t h : all) {
            if (r.set == 0 && (h == opt::F_06061400 || h == opt::F_060614DC || h == opt::F_060615B8))
                continue;
            if (r.set == 1 && h == opt::F_060615B8) continue;
            want.push_back(h);
        }
        EXPECT_EQ(t.handlers, want);
        uint32_t leave = t.f.get32(opt::ROW_TASK_LEAVE);
        // The leave entry must be the last task created, so its record is the one just below the
        // allocator's next address.
        EXPECT_EQ(leave, t.next_rec - 64);
        EXPECT_EQ(t.f.get16(leave + 8), 160u);
        EXPECT_EQ(t.f.get16(leave + 10), r.leave_y);
        // Row 1 at y 68 and row 6 at y 128 are five rows apart, 12 pixels a row. In set 0 the
        // leave entry follows row 6 directly, at 128 + 12 = 140.
        EXPECT_EQ(t.f.get16(t.f.get32(0x0606F6A4) + 10), 128u);  // row 6
        EXPECT_EQ(t.f.get16(t.f.get32(0x0606F6AC) + 10), 68u);   // row 1
        EXPECT_EQ(t.f.get16(opt::SCREEN_STATE), 1u);
    }
}

TEST(OptionScreen, LeavingKeys) {
    struct row {
        const char *name;
        std::vector<uint16_t> pads;
        size_t frames;  // task passes until the screen ends (none in the frame of the fade-out's end)
    };
    // START on row 0 takes two passes: the set-up frame and the frame that reads START. A key that
    // does not leave adds one more. A on row 0 is such a key, so A leaves the screen only from
    // another position, if at all.
    const row rows[] = {
        {"START on row 0", {B_START}, 2},
        {"A on row 0 stays, START then leaves", {B_A, B_START}, 3},
        {"UP to the leave entry, R leaves", {B_UP, B_R}, 3},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        run t;
        t.pads = r.pads;
        EXPECT_EQ(t.go(opt::F_060606B0), 0u);
        EXPECT_EQ(t.cursors.size(), r.frames);
    }
}

TEST(OptionMain, ResultsOfTheMenu) {
    struct row {
        const char *name;
        std::vector<uint32_t> menu;  // the menu's successive results
        uint32_t screen_r0;
        uint32_t r0;
        std::vector<uint32_t> screens;
    };
    // Results 1 to 4 open a screen and return to the menu, 0 and 5 end the module with 0 and 1,
    // and 7 just shows the menu again. A 0xFFFF from the menu or a screen ends it with 0xFFFFFFFF,
    // so the result is taken as a signed 16-bit value.
    const row rows[] = {
        {"last item", {0}, 0, 0, {}},
        {"fifth item", {5}, 0, 1, {}},
        {"combination in the menu", {0xFFFF}, 0, 0xFFFFFFFFu, {}},
        {"out of range, then options, then last", {7, 1, 0}, 1, 0, {opt::F_060606B0}},
        {"every screen once",
         {1, 2, 3, 4, 0},
         0,
         0,
         {opt::F_060606B0, opt::F_06061754, opt::F_06062EB4, opt::F_060644B8}},
        {"a screen's -1 ends the module", {2}, 0xFFFF, 0xFFFFFFFFu, {opt::F_06061754}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&option_module);
        for (uint32_t a : {k0::F_0600A3E0, k0::F_0600A048, k0::F_06007128}) f.stub(a);
        size_t n = 0;
        // An exhausted script answers 0, the last item, so the module's loop ends even if it asks
        // for the menu more often than a case foresees.
        f.stub(opt::F_060600F0, [&](sh2_ctx &c) { c.r[0] = n < r.menu.size() ? r.menu[n++] : 0; });
        std::vector<uint32_t> got;
        for (uint32_t s : {opt::F_060606B0, opt::F_06061754, opt::F_06062EB4, opt::F_060644B8})
            f.stub(s, [&, s](sh2_ctx &c) {
                got.push_back(s);
                if (s == opt::F_06062EB4) {
                    // This screen receives the EXTRA_PLAYER byte as its argument. SH-2 byte loads
                    // extend the sign, so the 0xFE stored below arrives as 0xFFFFFFFE.
                    EXPECT_EQ(c.r[4], 0xFFFFFFFEu);
                }
                c.r[0] = r.screen_r0;
            });
        f.put8(opt::EXTRA_PLAYER, 0xFE);
        f.run(0x06060000);
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ(got, r.screens);
    }
}

// The leave entry: the bar only on cursor 10, before the text; the label centred every frame.
TEST(OptionLeaveEntry, BarAndLabel) {
    for (int cursor : {10, 3}) {
        SCOPED_TRACE(cursor);
        guest_fixture f(&option_module);
        const uint32_t rec = GT_SCRATCH;
        f.put16(rec + 8, 160);
        f.put16(rec + 10, 164);
        f.put16(opt::CURSOR, cursor);
        std::vector<uint32_t> bar;
        f.stub(k0::F_06005E26, [&](sh2_ctx &c) {
            for (int k = 0; k < 4; ++k) bar.push_back(f.get16(c.r[4] + 2 * k));
            bar.push_back(c.r[5]);
            bar.push_back(c.r[6]);
        });
        // A length of 5 centres the label at 160 - 4 * 5 = 140.
        f.stub_ret(k0::F_0600A49C, 5);
        f.stub(k0::F_0600A422);
        f.c.r[4] = rec;
        f.run(opt::F_06061698);
        EXPECT_EQ(f.get16(rec + 2), 1u);
        EXPECT_EQ(f.get16(rec + 12), 140u);
        EXPECT_EQ(f.get16(rec + 14), 164u);
        EXPECT_EQ(f.get16(rec + 16), 256u);
        EXPECT_EQ(f.get32(rec + 20), opt::LEAVE_LABEL);
        // The bar spans y - 2 to y + 10, so the record's y of 164 gives 162 and 174. The last two
        // numbers are the values passed in R5 and R6.
        const std::vector<uint32_t> want_bar = {16, 162, 304, 174, 64, 19};
        EXPECT_EQ(bar, cursor == 10 ? want_bar : std::vector<uint32_t>{});
        // The text draw has to be the last call, so that the label lies over the bar. It gets the
        // text block at rec + 12, not the record itself.
        EXPECT_EQ(f.calls.back().addr, k0::F_0600A422);
        EXPECT_EQ(f.calls.back().r[4], rec + 12);
        f.expect_ram_only({{rec, rec + 28}});
        // A longer label next frame moves the text.
        f.stub_ret(k0::F_0600A49C, 8);
        // R4 is an argument register that the called code may overwrite, so it is set again. The
        // record is now in state 1, which shows that the centring is not part of the set-up: a
        // length of 8 gives 160 - 32 = 128.
        f.c.r[4] = rec;
        f.run(opt::F_06061698);
        EXPECT_EQ(f.get16(rec + 12), 128u);
    }
}

}  // namespace
