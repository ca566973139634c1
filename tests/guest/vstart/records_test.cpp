// The records screens: their per-frame routine frame by frame, the page task's set-up, scrolling and
// frame, the statistics' percentages and ranking, the page text, and the tally menu's clears and
// dialog tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// The two screens: their routines and variables.
struct screen {
    const char *name;
    // The value in bytes goes to F_060094F4 before the page task is created. It covers 1060 bytes
    // of task data and the text buffer behind them: 4820 - 1060 = 3760 for the entries, 2500 -
    // 1060 = 1440 for the profiles.
    uint32_t step, page, composer, state, input_on, page_var, fade_in, fade_out, bytes;
    uint32_t other_input_on;  // the other screen's input word, set against this one
};
const screen screens[] = {
    {"entry records", vst::F_06065C6C, vst::F_06065D90, vst::F_06065F20, vst::ENTRY_REC_STATE,
     vst::ENTRY_REC_INPUT_ON, vst::ENTRY_PAGE_TASK, vst::ENTRY_REC_FADE_IN, vst::ENTRY_REC_FADE_OUT, 4820,
     vst::PROFILE_REC_INPUT_ON},
    {"profile records", vst::F_060664AC, vst::F_060665D0, vst::F_06066760, vst::PROFILE_REC_STATE,
     vst::PROFILE_REC_INPUT_ON, vst::PROFILE_PAGE_TASK, vst::PROFILE_REC_FADE_IN, vst::PROFILE_REC_FADE_OUT,
     2500, vst::ENTRY_REC_INPUT_ON},
};

// Addresses that the stubs hand back as the created tasks. The fades need room for the done flag
// at +8, which the test writes itself.
constexpr uint32_t PAGE = 0x060B0000u, FADE_IN = 0x060B8000u, FADE_OUT = 0x060B8100u;

std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> got;
    for (const call_rec &r : f.calls) got.push_back(r.addr);
    return got;
}

// ---- Per-frame routine

struct step_frame {
    const char *name;
    // Done flags of the two fade tasks, written before the frame is run. The remaining numbers in
    // a row are what must hold after it.
    bool in_done, out_done;
    uint32_t pressed;  // buttons newly pressed by any player
    uint32_t state, r0, input_on;
    std::vector<uint32_t> calls;
};

TEST(VstartRecords, StepFrameByFrame) {
    // One fixture runs all the rows in order, so each row starts from the state the previous one
    // left. State 3 does not show up after a frame: once the fade-in is done, the same call goes
    // from 2 to 4 and reads the buttons. 0xFFF0 has none of the low four bits set and leaves the
    // screen open, while 0x04 closes it.
    const std::vector<step_frame> frames = {
        {"the page task", false, false, 0, 1, 0, 0, {k0::F_060094F4, k0::F_06009478}},
        {"music, fade-in, display on",
         false,
         false,
         0,
         2,
         0,
         0,
         {k0::F_06008714, k0::F_06009AE2, k0::F_0600626A}},
        {"buttons during the fade-in are ignored", false, false, 0x0F, 2, 0, 0, {}},
        {"fade-in done: input on and buttons read at once", true, false, 0xFFF0, 4, 0, 1, {k0::F_06007F68}},
        {"A ends", true, false, 0x04, 5, 0, 1, {k0::F_06007F68, k0::F_060084E4}},
        {"fade-out started, not done in its own frame", true, true, 0, 6, 0, 0, {k0::F_06009B70}},
        {"fade-out done: display off, R0 = 1", true, true, 0, 7, 1, 0, {k0::F_06006276}},
        {"over", true, true, 0x0F, 7, 0, 0, {}},
    };
    for (const screen &s : screens) {
        guest_fixture f(&vstart_module);
        bool in_done = false, out_done = false, created = false;
        uint32_t pressed = 0;
        f.stub(k0::F_060094F4, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], s.bytes);
            c.r[0] = 0x26;
        });
        // R6 must be the 0x26 that the F_060094F4 stub returned, which ties the two calls
        // together, and R7 must be this screen's own page routine.
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0u);
            EXPECT_EQ(c.r[5], 640u);
            EXPECT_EQ(c.r[6], 0x26u);
            EXPECT_EQ(c.r[7], s.page);
            c.r[0] = PAGE;
        });
        f.stub(k0::F_06008714, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 17u);
            EXPECT_EQ(c.r[5], 15u);
        });
        f.stub(k0::F_06009AE2, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 16u);
            EXPECT_EQ(c.r[5], 99u);
            EXPECT_EQ(c.r[6], 0u);
            c.r[0] = FADE_IN;
        });
        f.stub(k0::F_06009B70, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 16u);
            EXPECT_EQ(c.r[5], 99u);
            EXPECT_EQ(c.r[6], 0u);
            created = true;
            c.r[0] = FADE_OUT;
        });
        f.stub(k0::F_06007F68, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);
            c.r[0] = pressed;
        });
        f.stub(k0::F_060084E4, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], 1u); });
        f.stub(k0::F_0600626A);
        f.stub(k0::F_06006276);
        // A nonzero start value shows that the first frame clears the input word itself; the page
        // task would otherwise scroll during the fade-in.
        f.put16(s.input_on, 0x5555);
        for (const step_frame &fr : frames) {
            SCOPED_TRACE(std::string(s.name) + ": " + fr.name);
            f.calls.clear();
            in_done = fr.in_done;
            // The fade-out flag can be set only after the F_06009B70 stub has run. In the frame
            // that starts the fade, created is still false here, so the flag is written as 0 and
            // the routine has to wait one more frame.
            out_done = fr.out_done && created;
            pressed = fr.pressed;
            f.put8(FADE_IN + 8, in_done);
            f.put8(FADE_OUT + 8, out_done);
            f.run(s.step);
            EXPECT_EQ(f.c.r[0], fr.r0);
            EXPECT_EQ(f.get16(s.state), fr.state);
            EXPECT_EQ(f.get16(s.input_on), fr.input_on);
            EXPECT_EQ(callees(f), fr.calls);
        }
        // The three task pointers must survive to the end of the sequence, since later frames poll
        // the fades through them.
        EXPECT_EQ(f.get32(s.page_var), PAGE);
        EXPECT_EQ(f.get32(s.fade_in), FADE_IN);
        EXPECT_EQ(f.get32(s.fade_out), FADE_OUT);
    }
}

// ---- Page task

struct page_fixture {
    guest_fixture f{&vstart_module};
    const screen &s;
    // Set height and held before run(): the stubs read them at call time, height as the text's
    // height in pixels and held as the buttons held down.
    uint32_t height = 0, held = 0;
    // Counts the calls for held buttons. The page routine asks again for each direction until one
    // matches, so the count shows how far down the order it got.
    int reads = 0;
    std::vector<int32_t> frame;  // the frame rectangle of the last draw
    // Keeps a reference to the screen, which must outlive the fixture; the entries of screens do.
    // The stubs also check the page's layout: the text record at PAGE + 20 and the composed text
    // at PAGE + 1060.
    explicit page_fixture(const screen &sc) : s(sc) {
        f.stub(s.composer, [this](sh2_ctx &c) { EXPECT_EQ(c.r[4], PAGE + 1060); });
        f.stub(k0::F_0600A24C, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], PAGE + 20); });
        f.stub(k0::F_0600A1D4, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], PAGE + 1060);
            c.r[0] = height;
        });
        f.stub(k0::F_06007F2C, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);
            ++reads;
            c.r[0] = held;
        });
        f.stub(k0::F_06005D4C, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 0u);
            EXPECT_EQ(c.r[6], 2u);
            frame.clear();
            for (uint32_t i = 0; i < 4; ++i) frame.push_back((int16_t)f.get16(c.r[4] + 2 * i));
        });
        f.stub(k0::F_0600A274, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], PAGE + 20); });
    }
    // Resets the call log and the read count but not the frame rectangle, which keeps its last
    // value if a run draws nothing.
    void run() {
        f.calls.clear();
        reads = 0;
        f.c.r[4] = PAGE;
        f.run(s.page);
    }
};

TEST(VstartRecords, PageSetUp) {
    struct setup_case {
        const char *name;
        uint32_t height;
        int32_t low;
    };
    // The window is 192 pixels high, from y 16 to 208, or 12 lines of 16. A taller page may rise
    // until its last line ends at 208, so the low limit is 208 - height: 208 gives 0 and 320 gives
    // -112. Up to 192 the limit stays at 16, equal to the upper one, and the page cannot move.
    const setup_case cases[] = {
        {"12 lines cannot scroll", 192, 16},
        {"an empty page", 0, 16},
        {"13 lines: one line of scroll", 208, 0},
        {"20 lines", 320, -112},
    };
    for (const screen &s : screens) {
        for (const setup_case &sc : cases) {
            SCOPED_TRACE(std::string(s.name) + ": " + sc.name);
            page_fixture p(s);
            p.height = sc.height;
            // The fill ends where the text begins. It makes the zero half of a field as visible as
            // the rest, since a word left unwritten would read 0x5555.
            p.f.fill(PAGE, PAGE + 1060, 0x55);
            p.f.put16(PAGE + 2, 0);
            p.f.put16(s.input_on, 0);
            p.run();
            EXPECT_EQ(p.f.get16(PAGE + 2), 1u);
            EXPECT_EQ(p.f.get16(PAGE + 8), 16u);
            EXPECT_EQ(p.f.get16(PAGE + 10), 16u);
            // The limits at +16 and +18 bound the page's y at +10. The text record from +20 has
            // its own copy of x and y, so scrolling has to update both places.
            EXPECT_EQ((int16_t)p.f.get16(PAGE + 16), sc.low);
            EXPECT_EQ(p.f.get16(PAGE + 18), 16u);
            EXPECT_EQ(p.f.get16(PAGE + 20), 16u);
            EXPECT_EQ(p.f.get16(PAGE + 22), 16u);
            EXPECT_EQ(p.f.get16(PAGE + 24), 256u);
            EXPECT_EQ(p.f.get32(PAGE + 28), 0x00010000u);
            EXPECT_EQ(p.f.get32(PAGE + 32), PAGE + 1060);
            // The height is asked for twice, once for the scroll limit and once for the bottom
            // edge of the frame. The set-up call already draws, so the page has no empty first
            // frame.
            EXPECT_EQ(callees(p.f), (std::vector<uint32_t>{s.composer, k0::F_0600A24C, k0::F_0600A1D4,
                                                           k0::F_0600A1D4, k0::F_06005D4C, k0::F_0600A274}));
            // The frame's top, left and bottom edges lie 4 pixels outside the text. An empty page
            // still gets one, from y 12 to 20.
            EXPECT_EQ(p.frame, (std::vector<int32_t>{12, 12, 308, (int32_t)(16 + sc.height + 4)}));
            p.f.expect_ram_only({{PAGE + 2, PAGE + 4}, {PAGE + 8, PAGE + 12}, {PAGE + 16, PAGE + 36}});
        }
    }
}

TEST(VstartRecords, PageScroll) {
    constexpr uint32_t UP = 0x10, DOWN = 0x20, LEFT = 0x40, RIGHT = 0x80;
    struct scroll_case {
        const char *name;
        uint32_t height;
        int32_t y;
        bool input;
        uint32_t held;
        int32_t want_y;
        int reads;
    };
    // UP and DOWN move the page by 8 pixels, LEFT and RIGHT by 2. They are tested in the order UP,
    // DOWN, LEFT, RIGHT and the first match wins, so LEFT with RIGHT gives -40 + 2 = -38 after
    // three reads. The clamp comes after the move: -110 - 8 = -118 becomes -112. It also works
    // with no direction held, which pulls -200 back to -112.
    const scroll_case cases[] = {
        {"12 lines: DOWN clamped back to 16", 192, 16, true, DOWN, 16, 2},
        {"12 lines: UP clamped back to 16", 192, 16, true, UP, 16, 1},
        {"DOWN moves the page up", 320, 16, true, DOWN, 8, 2},
        {"UP held with DOWN adds 8", 320, -40, true, UP | DOWN, -32, 1},
        {"DOWN over LEFT", 320, -40, true, DOWN | LEFT, -48, 2},
        {"LEFT over RIGHT", 320, -40, true, LEFT | RIGHT, -38, 3},
        {"RIGHT", 320, -40, true, RIGHT | 0x0F, -42, 4},
        {"the last line stops at 208", 320, -110, true, DOWN, -112, 2},
        {"nothing held: still clamped", 320, -200, true, 0x0F, -112, 4},
        {"input off: the page stands", 320, -40, false, DOWN, -40, 0},
    };
    for (const screen &s : screens) {
        for (const scroll_case &sc : cases) {
            SCOPED_TRACE(std::string(s.name) + ": " + sc.name);
            page_fixture p(s);
            p.height = sc.height;
            p.held = sc.held;
            const int32_t low = sc.height <= 192 ? 16 : 208 - (int32_t)sc.height;
            p.f.put16(PAGE + 2, 1);
            p.f.put16(PAGE + 10, (uint32_t)sc.y);
            p.f.put16(PAGE + 16, (uint32_t)low);
            p.f.put16(PAGE + 18, 16);
            // A marker in the text record's y. It must be replaced when input is on and must still
            // be there when input is off.
            p.f.put16(PAGE + 22, 0x7777);
            p.f.put16(s.input_on, sc.input);
            // The other screen's word is set to the opposite value, so a routine that reads the
            // wrong one moves when it should stand, or the reverse.
            p.f.put16(s.other_input_on, !sc.input);
            p.run();
            EXPECT_EQ((int16_t)p.f.get16(PAGE + 10), sc.want_y);
            // get16 returns the word unsigned, so a negative y has to be narrowed first: -32 is
            // compared as 0xFFE0.
            EXPECT_EQ(p.f.get16(PAGE + 22), sc.input ? (uint32_t)(uint16_t)sc.want_y : 0x7777u);
            EXPECT_EQ(p.reads, sc.reads);
            // The frame follows the y at +10 and not the text record's copy, which still holds the
            // marker when input is off.
            EXPECT_EQ(p.frame,
                      (std::vector<int32_t>{12, sc.want_y - 4, 308, sc.want_y + (int32_t)sc.height + 4}));
            p.f.expect_ram_only({{PAGE + 10, PAGE + 12}, {PAGE + 22, PAGE + 24}});
        }
    }
}

TEST(VstartRecords, PageStateAboveOneOnlyDraws) {
    for (const screen &s : screens) {
        SCOPED_TRACE(s.name);
        page_fixture p(s);
        p.height = 320;
        p.held = 0x20;
        // State 2 with input on and DOWN held would scroll if it were treated like state 1. Here y
        // stays at 0xFFC0, which is -64, and the frame runs from -64 - 4 = -68 to -64 + 320 + 4 =
        // 260.
        p.f.put16(PAGE + 2, 2);
        p.f.put16(PAGE + 10, 0xFFC0);
        p.f.put16(PAGE + 16, 0xFF90);
        p.f.put16(PAGE + 18, 16);
        p.f.put16(s.input_on, 1);
        p.run();
        EXPECT_EQ(callees(p.f), (std::vector<uint32_t>{k0::F_0600A1D4, k0::F_06005D4C, k0::F_0600A274}));
        EXPECT_EQ(p.frame, (std::vector<int32_t>{12, -68, 308, 260}));
        p.f.expect_ram_only({});
    }
}

// ---- Statistics: percentages, ranking

struct table {
    const char *name;
    // Both tables use 8-byte records: wins and matches as 16-bit words, then a 32-bit percentage.
    // The ranking is a separate list of 16-bit record numbers, so sorting leaves the records in
    // place.
    uint32_t stats, count, percent, rank, ranking;
};
const table tables[] = {
    {"entries", k0::ENTRY_STATS, 45, vst::F_06066120, vst::F_06066328, vst::ENTRY_RANKING},
    {"profiles", k0::PROFILE_STATS, 16, vst::F_06066988, vst::F_06066B28, vst::PROFILE_RANKING},
};

void real_divide(guest_fixture &f) {
    // The guest helper takes the divisor in R0 and the dividend in R1 and truncates toward zero. A
    // zero divisor would crash the test itself, so the percentage code must settle a record
    // without matches before it divides.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
}

TEST(VstartRecords, Percentages) {
    struct pct_case {
        const char *name;
        uint16_t wins, matches, want_wins, want_matches;
        uint32_t want;
    };
    // The percentage is wins * 100 / matches, truncated: 200 / 7 gives 28. Both counts are first
    // capped at 9999 in the record, so 5000 of 10000 becomes 500000 / 9999 = 50. The comparisons
    // are signed: 0xFFFF is -1, escapes the cap and gives -100 / 7 = -14, while 0x8000 counts as
    // fewer than 5 matches.
    const pct_case cases[] = {
        {"< 5 matches 0 %", 3, 4, 3, 4, 0},
        {"no matches", 0, 0, 0, 0, 0},
        {"5 matches", 1, 5, 1, 5, 20},
        {"truncated", 2, 7, 2, 7, 28},
        {"all won", 9, 9, 9, 9, 100},
        {"both capped in the save data", 12000, 30000, 9999, 9999, 100},
        {"matches capped", 5000, 10000, 5000, 9999, 50},
        {"negative wins divide toward zero", 0xFFFF, 7, 0xFFFF, 7, 0xFFFFFFF2u},
        {"negative matches count as few", 1, 0x8000, 1, 0x8000, 0},
    };
    constexpr size_t n = std::size(cases);
    for (const table &t : tables) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&vstart_module);
        real_divide(f);
        for (uint32_t i = 0; i < t.count; ++i) {
            // The cases repeat through the table, so the last record is covered for both sizes.
            // The 16 profiles take the nine cases once and then the first seven again.
            const pct_case &pc = cases[i % n];
            f.put16(t.stats + 8 * i, pc.wins);
            f.put16(t.stats + 8 * i + 2, pc.matches);
            f.put32(t.stats + 8 * i + 4, 0x55555555u);
        }
        // A guard record behind the table. Its words are 0x5555, which is 21845, so a loop running
        // one record too far would cap them to 9999 and fail the RAM check.
        f.fill(t.stats + 8 * t.count, t.stats + 8 * t.count + 8, 0x55);
        f.run(t.percent);
        for (uint32_t i = 0; i < t.count; ++i) {
            const pct_case &pc = cases[i % n];
            SCOPED_TRACE(std::string("record ") + std::to_string(i) + ": " + pc.name);
            EXPECT_EQ(f.get16(t.stats + 8 * i), pc.want_wins);
            EXPECT_EQ(f.get16(t.stats + 8 * i + 2), pc.want_matches);
            EXPECT_EQ(f.get32(t.stats + 8 * i + 4), pc.want);
        }
        f.expect_ram_only({{t.stats, t.stats + 8 * t.count}});
    }
}

TEST(VstartRecords, Ranking) {
    struct rank_case {
        const char *name;
        std::vector<std::vector<int32_t>> records;  // {record, percentage, wins}
        std::vector<uint32_t> want_head;            // the list's first entries; the rest in table order
    };
    // The sort starts from table order and exchanges two entries as soon as a later one is better.
    // In the second case position 0 takes 3, then 7, then 10. These swaps move 0 to position 3,
    // and later ones leave 1 at position 7 and 2 at position 10. Choosing the best entry first and
    // swapping once would give another order among the ties.
    const rank_case cases[] = {
        {"all 0: table order", {}, {}},
        {"percentage, then wins", {{3, 50, 1}, {7, 50, 4}, {10, 80, 2}}, {10, 7, 3, 0, 4, 5, 6, 1, 8, 9, 2}},
        {"full ties follow the exchanges",
         {{5, 0, 3}, {12, 0, 3}, {14, 10, 0}},
         {14, 12, 5, 3, 4, 0, 6, 7, 8, 9, 10, 11, 1, 13, 2}},
    };
    for (const table &t : tables) {
        for (const rank_case &rc : cases) {
            SCOPED_TRACE(std::string(t.name) + ": " + rc.name);
            guest_fixture f(&vstart_module);
            f.fill(t.ranking, t.ranking + 2 * t.count, 0x55);
            // Wins go to +0 and the percentage to +4. The matches stay 0, so the expected order
            // rests on these two values alone.
            for (const auto &r : rc.records) {
                f.put16(t.stats + 8 * r[0], (uint32_t)r[2]);
                f.put32(t.stats + 8 * r[0] + 4, (uint32_t)r[1]);
            }
            f.run(t.rank);
            std::vector<uint32_t> got, want = rc.want_head;
            // Fills the list up to the table's size, so one case serves both tables. For that the
            // record numbers in a case must stay below 16, and the entries after want_head must be
            // ones the sort leaves in place.
            for (uint32_t i = (uint32_t)want.size(); i < t.count; ++i) want.push_back(i);
            for (uint32_t i = 0; i < t.count; ++i) got.push_back(f.get16(t.ranking + 2 * i));
            EXPECT_EQ(got, want);
            f.expect_ram_only({{t.ranking, t.ranking + 2 * t.count}});
        }
        SCOPED_TRACE(std::string(t.name) + ": a negative percentage ranks last");
        guest_fixture f(&vstart_module);
        f.put16(t.stats, 9);
        // This is -10 as a signed number. An unsigned comparison would put record 0 first, and its
        // 9 wins must not lift it either, because wins count only between equal percentages.
        f.put32(t.stats + 4, 0xFFFFFFF6u);
        f.run(t.rank);
        for (uint32_t i = 0; i + 1 < t.count; ++i) EXPECT_EQ(f.get16(t.ranking + 2 * i), i + 1);
        EXPECT_EQ(f.get16(t.ranking + 2 * (t.count - 1)), 0u);
    }
}

// ---- Page text

constexpr uint32_t BUF = 0x060B0000u, STRINGS = 0x060BC000u;
// LE and END both have bit 15 set, so the length service stops at either one. GAP is what the 0x55
// fill leaves in places that the composer skips.
constexpr uint16_t LE = 0xFFFE, END = 0xFFFF, GAP = 0x5555;

// The kernel's string length (codes before the first negative one) and its right-aligned 4-digit
// numbers (leading places blank).
void text_services(guest_fixture &f) {
    // Needs a code with bit 15 set somewhere after R4, or the loop runs on through memory.
    f.stub(k0::F_0600A19A, [&f](sh2_ctx &c) {
        uint32_t n = 0;
        while (!(f.get16(c.r[4] + 2 * n) & 0x8000)) ++n;
        c.r[0] = n;
    });
    f.stub(k0::F_0600A1EE, [&f](sh2_ctx &c) {
        EXPECT_EQ(c.r[6], 4u);
        uint32_t v = c.r[4];
        for (int i = 3; i >= 0; --i) {
            // Writes from the last place backwards and turns to blanks once the value is used up,
            // but the last place gets a digit in any case. So 100 gives {0, 49, 48, 48} and 0
            // gives {0, 0, 0, 48}.
            f.put16(c.r[5] + 2 * i, (v != 0 || i == 3) ? 48 + v % 10 : 0);
            v /= 10;
        }
    });
    real_divide(f);
}
uint32_t put_codes(guest_fixture &f, uint32_t at, const std::vector<uint16_t> &codes) {
    for (size_t i = 0; i < codes.size(); ++i) f.put16(at + 2 * (uint32_t)i, codes[i]);
    return at;
}
std::vector<uint16_t> page_text(const guest_fixture &f) {
    std::vector<uint16_t> got;
    // The bound ends the loop if no END was written. It lies above the 1880 codes that the larger
    // page has room for.
    for (uint32_t i = 0; i < 2000; ++i) {
        got.push_back((uint16_t)f.get16(BUF + 2 * i));
        if (got.back() == END) break;
    }
    return got;
}
// One listed line: the name column, then wins, matches and percentage in 4 places, 4 untouched codes
// after each.
std::vector<uint16_t> line(std::vector<uint16_t> name, std::vector<uint16_t> w, std::vector<uint16_t> m,
                           std::vector<uint16_t> p) {
    // A line has 12 name codes, three groups of 4 digits and 4 gap codes, and the line end: 12 +
    // 24 + 1 = 37 codes. The all-entries check relies on that number.
    std::vector<uint16_t> out = name;
    for (const auto *num : {&w, &m, &p}) {
        out.insert(out.end(), num->begin(), num->end());
        out.insert(out.end(), 4, GAP);
    }
    out.push_back(LE);
    return out;
}
std::vector<uint16_t> frame_of(std::vector<std::vector<uint16_t>> lines, uint16_t head0, uint16_t foot) {
    // A page opens with the two header codes and an empty line and closes with an empty line
    // before the footer. The 66 is fixed because every header used here has it as its second code.
    std::vector<uint16_t> out = {head0, 66, LE, LE};
    for (const auto &l : lines) out.insert(out.end(), l.begin(), l.end());
    out.insert(out.end(), {LE, foot, END});
    return out;
}

TEST(VstartRecords, EntryPage) {
    struct entry_case {
        const char *name;
        bool all_option;
        std::vector<uint16_t> want;
    };
    // Entries 2 (id 42, "ABCDEFGHIJKLMN"), 5 (id 39, "XY"), 9 (id 35, "Q" ended by a line end) and 11
    // (id 33) have matches; ids 42, 39 and 35 are available.
    const std::vector<uint16_t> abc = {65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
    const std::vector<uint16_t> xy = {88, 89, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<uint16_t> q = {81, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Entry 9 leads with 100 %, then entry 2 with 7 of 10. Entry 5 has 3 of 4 but stays at 0 %
    // below five matches, and is listed all the same. Entry 11 also has 100 % but is left out,
    // since its id is not available. The 14-code name is cut to 12, and the one with a line end
    // stops there.
    const entry_case cases[] = {
        {"available entries, ranked", false,
         frame_of({line(q, {0, 0, 0, 57}, {0, 0, 0, 57}, {0, 49, 48, 48}),
                   line(abc, {0, 0, 0, 55}, {0, 0, 49, 48}, {0, 0, 55, 48}),
                   line(xy, {0, 0, 0, 51}, {0, 0, 0, 52}, {0, 0, 0, 48})},
                  65, 90)},
    };
    for (const entry_case &ec : cases) {
        SCOPED_TRACE(ec.name);
        guest_fixture f(&vstart_module);
        text_services(f);
        // The header has a second line that must not reach the page: the text is copied up to the
        // first negative code, here the LE before 67.
        put_codes(f, vst::ENTRY_REC_HEADER, {65, 66, LE, 67, END});
        put_codes(f, vst::ENTRY_REC_FOOTER, {90, END});
        for (uint32_t n = 0; n < 45; ++n) {
            // Entry n maps to id 44 - n, and names and availability are looked up by id. With the
            // order reversed, a mix-up of entry number and id shows up as a wrong name or a wrong
            // choice of lines.
            f.put16(k0::SOUND_SET_INDEX + 2 * n, 44 - n);
            f.put32(vst::CHAR_NAMES + 4 * (44 - n), STRINGS + 0x40 * n);
            put_codes(f, STRINGS + 0x40 * n, {(uint16_t)(100 + n), END});
        }
        put_codes(f, STRINGS + 0x40 * 2, {65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, END});
        put_codes(f, STRINGS + 0x40 * 5, {88, 89, END});
        put_codes(f, STRINGS + 0x40 * 9, {81, LE, 82, END});
        f.put8(k0::AVAILABLE + 42, 1);
        f.put8(k0::AVAILABLE + 39, 1);
        f.put8(k0::AVAILABLE + 35, 1);
        f.put16(k0::ENTRY_STATS + 8 * 11, 5);
        f.put16(k0::ENTRY_STATS + 8 * 11 + 2, 5);
        f.put16(k0::ENTRY_STATS + 8 * 2, 7);
        f.put16(k0::ENTRY_STATS + 8 * 2 + 2, 10);
        f.put16(k0::ENTRY_STATS + 8 * 5, 3);
        f.put16(k0::ENTRY_STATS + 8 * 5 + 2, 4);
        f.put16(k0::ENTRY_STATS + 8 * 9, 9);
        f.put16(k0::ENTRY_STATS + 8 * 9 + 2, 9);
        f.fill(BUF, BUF + 3760, 0x55);
        f.fill(f.c.r[15] - 0x100, f.c.r[15], 0x55);  // the locals start as garbage
        f.c.r[4] = BUF;
        f.run(vst::F_06065F20);
        EXPECT_EQ(page_text(f), ec.want);
    }
    {
        SCOPED_TRACE("nothing available: header, two empty lines, footer");
        guest_fixture f(&vstart_module);
        text_services(f);
        put_codes(f, vst::ENTRY_REC_HEADER, {65, 66, END});
        put_codes(f, vst::ENTRY_REC_FOOTER, {90, END});
        f.fill(BUF, BUF + 3760, 0x55);
        f.c.r[4] = BUF;
        f.run(vst::F_06065F20);
        // With no lines listed, the two line ends after the header and the one before the footer
        // follow each other directly.
        EXPECT_EQ(page_text(f), (std::vector<uint16_t>{65, 66, LE, LE, LE, 90, END}));
    }
    {
        SCOPED_TRACE("the all-entries option lists all 45 in the room of the page");
        guest_fixture f(&vstart_module);
        text_services(f);
        put_codes(f, vst::ENTRY_REC_HEADER, {65, 66, END});
        put_codes(f, vst::ENTRY_REC_FOOTER, {90, END});
        put_codes(f, STRINGS, {81, END});
        for (uint32_t n = 0; n < 45; ++n) {
            f.put16(k0::SOUND_SET_INDEX + 2 * n, n);
            f.put32(vst::CHAR_NAMES + 4 * n, STRINGS);
        }
        // No id is marked available in this case, so the 45 lines appear through this option
        // alone.
        f.put8(k0::FREE_SELECT, 1);
        f.c.r[4] = BUF;
        f.run(vst::F_06065F20);
        std::vector<uint16_t> got = page_text(f);
        // Four header codes, 45 lines of 37 and three closing codes make 1672, which fits in the
        // 1880 codes of the 3760-byte buffer.
        EXPECT_EQ(got.size(), 4u + 45 * 37 + 3);
        EXPECT_LE(got.size(), 1880u);
        // Composing a page also caps the counts, writes the percentages and rebuilds the ranking,
        // so the statistics and the list change together with the text.
        f.expect_ram_only({{BUF, BUF + 2 * 1880},
                           {k0::ENTRY_STATS, k0::ENTRY_STATS + 45 * 8},
                           {vst::ENTRY_RANKING, vst::ENTRY_RANKING + 90}});
    }
}

TEST(VstartRecords, ProfilePage) {
    guest_fixture f(&vstart_module);
    text_services(f);
    put_codes(f, vst::PROFILE_REC_HEADER, {65, 66, END});
    put_codes(f, vst::PROFILE_REC_FOOTER, {90, END});
    // Profiles 1 ("ABC") and 6 ("HI") in use, 6 ahead by percentage; 4 has
    // statistics but is not in use.
    auto prof = [&](uint32_t n) { return k0::PROFILES + 18 * n; };
    f.put16(prof(1), 1);
    put_codes(f, prof(1) + 2, {65, 66, 67, END});
    f.put16(prof(6), 1);
    put_codes(f, prof(6) + 2, {72, 73, END});
    // Profile 1 has no wins in 5 matches and so 0 %, and profile 6 has 1 in 5, or 20 %. Profile 4
    // would lead with 12 of 12 if the in-use word did not keep it off the page.
    f.put16(k0::PROFILE_STATS + 8 * 1 + 2, 5);
    f.put16(k0::PROFILE_STATS + 8 * 6, 1);
    f.put16(k0::PROFILE_STATS + 8 * 6 + 2, 5);
    f.put16(k0::PROFILE_STATS + 8 * 4, 12);
    f.put16(k0::PROFILE_STATS + 8 * 4 + 2, 12);
    f.fill(BUF, BUF + 1440, 0x55);
    f.fill(f.c.r[15] - 0x100, f.c.r[15], 0x55);
    f.c.r[4] = BUF;
    f.run(vst::F_06066760);
    // Profile names start with a blank inside the same 12-code column, which leaves 11 places for
    // the name itself.
    const std::vector<uint16_t> abc = {0, 65, 66, 67, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<uint16_t> hi = {0, 72, 73, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(page_text(f), frame_of({line(hi, {0, 0, 0, 49}, {0, 0, 0, 53}, {0, 0, 50, 48}),
                                      line(abc, {0, 0, 0, 48}, {0, 0, 0, 53}, {0, 0, 0, 48})},
                                     65, 90));
    // a long name: the blank, then 11 of its codes
    guest_fixture g(&vstart_module);
    text_services(g);
    put_codes(g, vst::PROFILE_REC_HEADER, {65, 66, END});
    put_codes(g, vst::PROFILE_REC_FOOTER, {90, END});
    g.put16(k0::PROFILES, 1);
    put_codes(g, k0::PROFILES + 2, {65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, END});
    g.c.r[4] = BUF;
    g.run(vst::F_06066760);
    // The first line starts after the four header codes, at byte 8. Code 11 of the line is the
    // last name place and holds the 11th code of the name, 75; the wins begin at code 12.
    EXPECT_EQ(g.get16(BUF + 8), 0u);
    EXPECT_EQ(g.get16(BUF + 8 + 2 * 11), 75u);
    EXPECT_EQ(g.get16(BUF + 8 + 2 * 12), 0u);  // wins 0: blank places before its single 0
    EXPECT_EQ(g.get16(BUF + 8 + 2 * 15), 48u);
}

// ---- Clears and the dialog tasks

TEST(VstartRecords, ClearsTouchOneTable) {
    struct clear_case {
        const char *name;
        uint32_t addr, lo, hi;
    };
    const clear_case cases[] = {
        {"entry statistics", vst::F_0606595C, k0::ENTRY_STATS, k0::ENTRY_STATS + 45 * 8},
        {"profile statistics", vst::F_06065990, k0::PROFILE_STATS, k0::PROFILE_STATS + 16 * 8},
    };
    for (const clear_case &cc : cases) {
        SCOPED_TRACE(cc.name);
        guest_fixture f(&vstart_module);
        // Fills both statistics tables, the profiles and 16 bytes on either side, so a clear that
        // starts early, runs too long or hits the neighbouring table changes a filled byte.
        f.fill(k0::ENTRY_STATS - 16, k0::PROFILES + 16 * 18 + 16, 0x55);
        f.run(cc.addr);
        EXPECT_EQ(f.c.r[0], 0u);
        for (uint32_t a = cc.lo; a < cc.hi; ++a) EXPECT_EQ(f.get8(a), 0u) << gt_hex(a);
        f.expect_ram_only({{cc.lo, cc.hi}});
    }
}

TEST(VstartRecords, DialogTasks) {
    constexpr uint32_t TASK = 0x060B0000u;
    struct dialog_case {
        const char *name;
        uint32_t handler, menu_state, choice;
        std::vector<uint32_t> calls;
        std::vector<int32_t> highlight, band;
    };
    constexpr uint32_t HL = k0::F_06005E26, TXT = k0::F_0600A076, BAND = k0::F_06005E98;
    // The question appears in menu state 6 and the note in state 8. The choice is tested as a
    // whole word: 0 highlights the first answer and any other value, even 0x8000, the second. The
    // band starts 10 pixels left of the text, as in 72 - 10 = 62 and 144 - 10 = 134, and 2 above
    // it.
    const dialog_case cases[] = {
        {"question, first choice",
         vst::F_060659BA,
         6,
         0,
         {HL, TXT, TXT, TXT, BAND},
         {180, 176, 212, 192},
         {62, 174, 258, 194}},
        {"question, second choice",
         vst::F_060659BA,
         6,
         1,
         {HL, TXT, TXT, TXT, BAND},
         {224, 176, 256, 192},
         {62, 174, 258, 194}},
        {"question, any other choice",
         vst::F_060659BA,
         6,
         0x8000,
         {HL, TXT, TXT, TXT, BAND},
         {224, 176, 256, 192},
         {62, 174, 258, 194}},
        {"question hidden in state 8", vst::F_060659BA, 8, 0, {}, {}, {}},
        {"question hidden in state 7", vst::F_060659BA, 7, 0, {}, {}, {}},
        {"note", vst::F_06065B10, 8, 0, {TXT, BAND}, {}, {134, 174, 186, 194}},
        {"note hidden in state 6", vst::F_06065B10, 6, 0, {}, {}, {}},
    };
    for (const dialog_case &dc : cases) {
        SCOPED_TRACE(dc.name);
        guest_fixture f(&vstart_module);
        const bool question = dc.handler == vst::F_060659BA;
        std::vector<int32_t> highlight, band;
        std::vector<uint32_t> texts;
        auto rect = [&f](uint32_t at) {
            std::vector<int32_t> r;
            for (uint32_t i = 0; i < 4; ++i) r.push_back((int16_t)f.get16(at + 2 * i));
            return r;
        };
        f.stub(HL, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 128u);
            EXPECT_EQ(c.r[6], 19u);
            highlight = rect(c.r[4]);
        });
        f.stub(TXT, [&](sh2_ctx &c) { texts.push_back(c.r[4]); });
        f.stub(BAND, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 0u);
            band = rect(c.r[4]);
        });
        f.fill(TASK, TASK + 128, 0x55);
        // From task state 0 a single call sets up the text records, moves to state 1 and, if the
        // menu state fits, draws at once. The position at +8 and +10 and the glyph word at +12 are
        // inputs that the handler must leave alone.
        f.put16(TASK + 2, 0);
        f.put16(TASK + 8, question ? 72 : 144);
        f.put16(TASK + 10, 176);
        f.put32(TASK + 12, 0x13000);
        f.put16(vst::TALLY_STATE, dc.menu_state);
        f.put16(vst::TALLY_CONFIRM_NO, dc.choice);
        f.c.r[4] = TASK;
        f.run(dc.handler);
        EXPECT_EQ(callees(f), dc.calls);
        EXPECT_EQ(highlight, dc.highlight);
        EXPECT_EQ(band, dc.band);
        EXPECT_EQ(f.get16(TASK + 2), 1u);
        // the text records: x, y, 256, 0, glyph word, string, reload flag
        struct text_want {
            uint32_t at, x, glyph, str;
        };
        // The records are 20 bytes each, at +16, +36 and +56. The answers are placed relative to
        // the question: 72 + 112 = 184 and 72 + 160 = 232, with glyph words 0x400 and 0x600 above
        // the first.
        const std::vector<text_want> want =
            question ? std::vector<text_want>{{16, 72, 0x13000, vst::CLEAR_QUESTION},
                                              {36, 184, 0x13400, vst::CLEAR_YES},
                                              {56, 232, 0x13600, vst::CLEAR_NO}}
                     : std::vector<text_want>{{16, 144, 0x13000, vst::CLEAR_DONE}};
        std::vector<uint32_t> want_texts;
        // The records are checked in the hidden cases too: set-up does not depend on the menu
        // state, only the drawing does.
        for (const text_want &t : want) {
            EXPECT_EQ(f.get16(TASK + t.at), t.x);
            EXPECT_EQ(f.get16(TASK + t.at + 2), 176u);
            EXPECT_EQ(f.get16(TASK + t.at + 4), 256u);
            EXPECT_EQ(f.get16(TASK + t.at + 6), 0u);
            EXPECT_EQ(f.get32(TASK + t.at + 8), t.glyph);
            EXPECT_EQ(f.get32(TASK + t.at + 12), t.str);
            EXPECT_EQ(f.get16(TASK + t.at + 16), 1u);
            want_texts.push_back(TASK + t.at);
        }
        EXPECT_EQ(texts, dc.calls.empty() ? std::vector<uint32_t>{} : want_texts);
        f.expect_ram_only({{TASK + 2, TASK + 4}, {TASK + 16, TASK + 76}});
    }
}

TEST(VstartRecords, DialogTasksAboveStateOneDoNothing) {
    constexpr uint32_t TASK = 0x060B0000u;
    for (uint32_t handler : {vst::F_060659BA, vst::F_06065B10}) {
        SCOPED_TRACE(gt_hex(handler));
        guest_fixture f(&vstart_module);
        f.put16(TASK + 2, 2);
        // Each handler gets the menu state in which it would draw, so the task state of 2 is the
        // one thing that holds it back.
        f.put16(vst::TALLY_STATE, handler == vst::F_060659BA ? 6 : 8);
        f.c.r[4] = TASK;
        f.run(handler);
        EXPECT_TRUE(f.calls.empty());
        f.expect_ram_only({});
    }
}

}  // namespace
