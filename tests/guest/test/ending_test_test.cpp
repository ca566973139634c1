// The ending test screen: its register contracts, whole runs against recorded kernel services (the
// choice, leaving, the wrap-around, the reset), and its two drawing tasks.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/test/module.h"
#include "harness/guest_contract.h"

// Checks test_module at three levels: register contracts for its entries, whole sessions of the
// screen, and single calls of its state step and drawing tasks. In a session test_run stands in
// for the kernel: one stub counts frames, the pad stub answers from the pressed and held scripts,
// and the task-run stub logs the cursor and completes the fades. The repeat logic stays real,
// through the two kernel functions declared here. Tasks created in a session are never executed,
// so their handlers are called directly with a record in R4.
void m_0krnl_060080C4(sh2_ctx *c);
void m_0krnl_060080D8(sh2_ctx *c);

namespace {

constexpr uint32_t FADE_IN = 0x060C6000u, FADE_OUT = 0x060C6100u, REC = 0x060C4000u;

// Without the reset reported in the first frame, an entry that contains the frame loop would not
// come back to the contract check.
void reset_pressed(guest_fixture &f) {
    contract_live(0x06060004);
    f.stub_ret(k0::F_06007FF4, 1);
}
// Starts in state 5 with a closing fade whose completion byte at +8 is already set, so a single
// call of the step can go through its leaving path.
void closing(guest_fixture &f) {
    f.put16(tst::STATE, 5);
    f.stub_ret(k0::F_06009B70, GT_SCRATCH);
    f.put8(GT_SCRATCH + 8, 1);
}
// The drawing handlers take their record in R4, and scratch memory serves as that record.
void first_run(guest_fixture &f) {
    f.c.r[4] = GT_SCRATCH;
}

TEST(TestContract, EveryTableEntry) {
    // Each row names the registers an entry saves, the state to prepare and the kernel calls it
    // may make. A new call in the guest code has to be added to the allow list of every row that
    // reaches it; the two entries at 06060000 and 06060004 carry the same list.
    const sh2_contract rows[] = {
        {.addr = 0x06060000,
         .saves = tst::SAVES_06060000,
         .setup = reset_pressed,
         .allow = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_0600A3E0, k0::F_0600A048,
                   k0::F_06007128, k0::F_06006314, k0::F_060043DC, k0::F_06006276, k0::F_0600D730,
                   k0::F_060071D4, k0::F_0600413A}},
        {.addr = 0x06060004,
         .shape = C_CHAIN,
         .saves = tst::SAVES_06060000,
         .pre = 2,
         .setup = reset_pressed,
         .allow = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_0600A3E0, k0::F_0600A048,
                   k0::F_06007128, k0::F_06006314, k0::F_060043DC, k0::F_06006276, k0::F_0600D730,
                   k0::F_060071D4, k0::F_0600413A}},
        {.addr = 0x0606015C, .saves = tst::SAVES_0606015C, .setup = closing, .allow = {k0::F_06006276}},
        {.addr = 0x0606039C,
         .saves = tst::SAVES_0606039C,
         .setup = first_run,
         .allow = {k0::F_0600A19A, k0::F_0600A49C, k0::F_06005E26, k0::F_06005DC6, k0::F_06005D4C,
                   k0::F_06005E98, k0::F_0600A076, k0::F_0600A422}},
        {.addr = 0x0606048E,
         .saves = tst::SAVES_0606039C,
         .setup = first_run,
         .allow = {k0::F_0600A49C, k0::F_06005E26, k0::F_0600A422}},
    };
    // The row count is passed next to the module's function count, so the table and the module
    // have to be kept in step.
    contract_check(&test_module, rows, std::size(rows), test_func_count);
}

struct test_run {
    guest_fixture f{&test_module};
    // Frames count from 1, which leaves a reset_at of 0 without effect.
    int frame = 0, reset_at = 0, in_runs = 0, out_runs = 0;
    bool in_started = false, out_started = false;
    // New presses and continued holds are scripted apart, so a test can hold a button without
    // pressing it again.
    std::function<uint16_t(int)> pressed = [](int) { return (uint16_t)0; };
    std::function<uint16_t(int)> held = [](int) { return (uint16_t)0; };
    std::vector<uint32_t> sounds;
    std::vector<int> cursor;  // after each frame's step
    test_run() {
        for (uint32_t a : {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_0600A3E0, k0::F_0600A048,
                           k0::F_06007128, k0::F_06006314, k0::F_060043DC, k0::F_0600626A, k0::F_06006276,
                           k0::F_060071D4, k0::F_0600413A, k0::F_060094F4})
            f.stub(a);
        // Every created task gets the same record. That does no harm here because no handler runs
        // during a session; RowPlaces hands out separate ones.
        f.stub_ret(k0::F_06009478, REC);
        // Called once at the start of each frame, which makes it the clock for the pad scripts.
        f.stub(k0::F_06007FF4, [this](sh2_ctx &c) { c.r[0] = ++frame == reset_at; });
        f.stub(k0::F_06009AE2, [this](sh2_ctx &c) {
            in_started = true;
            c.r[0] = FADE_IN;
        });
        f.stub(k0::F_06009B70, [this](sh2_ctx &c) {
            out_started = true;
            c.r[0] = FADE_OUT;
        });
        f.stub(k0::F_0600D730, [this](sh2_ctx &) {
            // Entry n of the log belongs to frame n + 1.
            cursor.push_back((int16_t)f.get16(tst::CURSOR));
            // Counting begins when the fade is created and sets its completion byte on the
            // sixteenth run. The closing fade below works alike.
            if (in_started && ++in_runs >= 16) f.put8(FADE_IN + 8, 1);
            if (out_started && ++out_runs >= 16) f.put8(FADE_OUT + 8, 1);
        });
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);
            // A newly pressed button is also down, so it is merged into the held halfword at +2.
            // The halfword at +4 carries the new presses alone.
            f.put16(f.get32(c.r[15]) + 2, held(frame) | pressed(frame));
            f.put16(f.get32(c.r[15]) + 4, pressed(frame));
        });
        f.stub(k0::F_060080C4, [](sh2_ctx &c) { m_0krnl_060080C4(&c); });
        f.stub(k0::F_060080D8, [](sh2_ctx &c) { m_0krnl_060080D8(&c); });
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        // A value no row can produce, so an ending that was not written can be told from a chosen
        // one.
        f.put8(k0::ENDING, 0x55);
    }
};

TEST(TestFlow, Runs) {
    // Builds a pad script from pairs of frame and buttons. The list is captured by copy because
    // the returned function outlives the parameter. A frame that is not listed has no press.
    auto at = [](std::vector<std::pair<int, uint16_t>> p) {
        return [p](int n) {
            for (auto &e : p)
                if (e.first == n) return e.second;
            return (uint16_t)0;
        };
    };
    // Rows 0 to 6 are choices and row 7 leaves. UP is 0010, DOWN 0020, START 0008, and A and C are
    // 0004 and 0002. The mask F8C1 contains none of these five, so it must neither move the cursor
    // nor confirm.
    struct run_case {
        const char *name;
        std::function<uint16_t(int)> pressed;
        int reset_at;
        // 1 after a choice, 0 after leaving and -1 after the reset, except that START in the
        // reset's own frame gives 0.
        int16_t r0;
        // The row confirmed, 7 when leaving, or the seeded 55 when the reset comes first.
        uint32_t variant;
        std::vector<uint32_t> sounds;
    } cases[] = {
        {"START leaves with 7 wherever the cursor was", at({{20, 0x0020}, {21, 0x0008}}), 0, 0, 7, {0, 1}},
        {"A on row 2 chooses it", at({{20, 0x0020}, {21, 0x0020}, {22, 0x0004}}), 0, 1, 2, {0, 0, 1}},
        {"UP from row 0 wraps to 7; C there leaves", at({{20, 0x0010}, {21, 0x0002}}), 0, 0, 7, {0, 1}},
        {"DOWN from 7 wraps to 0; A chooses 0",
         at({{20, 0x0010}, {21, 0x0020}, {22, 0x0004}}),
         0,
         1,
         0,
         {0, 0, 1}},
        {"other buttons do nothing", at({{20, 0xF8C1}, {21, 0x0004}}), 0, 1, 0, {1}},
        {"the reset: -1, the variant unchanged", at({}), 30, -1, 0x55, {}},
        {"the reset with START in the frame: 0, no fade-out, unchanged",
         at({{30, 0x0008}}),
         30,
         0,
         0x55,
         {1}},
    };
    for (const run_case &rc : cases) {
        SCOPED_TRACE(rc.name);
        test_run t;
        t.pressed = rc.pressed;
        t.reset_at = rc.reset_at;
        t.f.run(0x06060000u);
        EXPECT_EQ((int16_t)t.f.c.r[0], rc.r0);
        EXPECT_EQ(t.f.get8(k0::ENDING), rc.variant);
        EXPECT_EQ(t.sounds, rc.sounds);
        // A reset ends the loop directly, so the closing fade must not have been created, not even
        // when START arrives in the same frame.
        if (rc.reset_at) {
            EXPECT_FALSE(t.out_started);
        }
    }
}

// The set-up: its calls with their arguments, the loads with interrupts masked only when the reset
// combination is off and the fast title is on, and the state reset on entry.
TEST(TestFlow, SetUp) {
    struct setup_case {
        const char *name;
        // 3 stands for the combination being off and 2 for on. The first case meets both
        // conditions for masking, and each of the others breaks just one.
        uint16_t combo;
        uint8_t fast;
        uint32_t mask;  // during the loads
    } cases[] = {
        {"combination off, fast title", 3, 1, 15}, {"combination on", 2, 1, 0}, {"fast title off", 3, 2, 0}};
    for (const setup_case &sc : cases) {
        SCOPED_TRACE(sc.name);
        test_run t;
        t.f.put16(k0::RESET_COMBO, sc.combo);
        t.f.put8(k0::FAST_TITLE, sc.fast);
        // A leftover state that would skip the task creation if the entry did not clear it.
        t.f.put16(tst::STATE, 9);
        // The pointer is expected unchanged in R4 of the seventh call, checked below.
        t.f.put32(k0::BACK_TABLE_PTR, 0x25E7FFFEu);
        // One frame is enough, since the set-up and the task creation are both over by then.
        t.reset_at = 1;
        std::vector<uint32_t> masks;
        for (uint32_t a : {k0::F_0600A3E0, k0::F_0600A048, k0::F_06007128, k0::F_06006314})
            t.f.stub(a, [&](sh2_ctx &c) { masks.push_back(c.i); });
        std::vector<uint32_t> handlers;
        t.f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            // R7 carries the handler of the task being created.
            handlers.push_back(c.r[7]);
            c.r[0] = REC;
        });
        t.f.run(0x06060000u);
        std::vector<uint32_t> calls;
        for (const call_rec &r : t.f.calls) calls.push_back(r.addr);
        // A fatal check, because the range of nine and the indexed records below would otherwise
        // reach past the end of a short list.
        ASSERT_GE(calls.size(), 9u);
        const std::vector<uint32_t> want{k0::F_06004270, k0::F_060060E8, k0::F_0600938C,
                                         k0::F_0600A3E0, k0::F_0600A048, k0::F_06007128,
                                         k0::F_06006314, k0::F_060043DC, k0::F_06007FF4};
        // Only the beginning of the list is fixed. It ends with the frame loop's first reset
        // query, and what the frame itself calls is left open.
        EXPECT_EQ(std::vector<uint32_t>(calls.begin(), calls.begin() + 9), want);
        const call_rec *c = t.f.calls.data();
        EXPECT_EQ(c[1].r[4], 3u);
        EXPECT_EQ(c[3].r[4], 0x25C08000u);
        EXPECT_EQ(c[4].r[4], 0x060E4000u);
        EXPECT_EQ(c[5].r[4], tst::BACKGROUND_NAME);
        EXPECT_EQ(c[5].r[5], 320u);
        EXPECT_EQ(c[5].r[6], 224u);
        EXPECT_EQ(c[6].r[4], 0x25E7FFFEu);
        EXPECT_EQ(c[6].r[5], 0u);
        EXPECT_EQ(c[6].r[6], 0u);
        // Three loads share the case's mask, while the fourth call already runs with interrupts
        // open: 15, 15, 15, 0 in the first case.
        EXPECT_EQ(masks, (std::vector<uint32_t>{sc.mask, sc.mask, sc.mask, 0}));
        EXPECT_EQ(t.f.get16(k0::ZFX2_MODE_COPY), 1u);
        // The state starts at 0: the first frame creates the tasks.
        EXPECT_EQ(handlers.size(), 9u);
        EXPECT_EQ(handlers.front(), tst::F_0606039C);
        EXPECT_EQ(handlers.back(), tst::F_0606048E);
        EXPECT_EQ((int16_t)t.f.c.r[0], -1);
    }
}

// A held DOWN: one move on the press, the next 36 frames later, then every 4 frames.
TEST(TestFlow, HeldDownRepeats) {
    test_run t;
    t.pressed = [](int n) { return (uint16_t)(n == 20 ? 0x0020 : n == 70 ? 0x0008 : 0); };
    // The hold starts in the frame after the press and includes 64, so the moves after frame 20
    // come from the repeat alone.
    t.held = [](int n) { return (uint16_t)(n > 20 && n <= 64 ? 0x0020 : 0); };
    t.f.run(0x06060000u);
    std::vector<int> moves;
    for (size_t n = 1; n < t.cursor.size(); ++n)
        if (t.cursor[n] != t.cursor[n - 1] && n + 1 < 70) moves.push_back((int)n + 1);
    EXPECT_EQ(moves, (std::vector<int>{20, 56, 60, 64}));
}

TEST(TestTasks, FrameAndRows) {
    {
        SCOPED_TRACE("frame task");
        guest_fixture f(&test_module);
        for (uint32_t a :
             {k0::F_06005E26, k0::F_06005DC6, k0::F_06005D4C, k0::F_06005E98, k0::F_0600A076, k0::F_0600A422})
            f.stub(a);
        // The returned lengths set the x positions. A length of 6 gives 160 - 6 * 4 = 136 for the
        // heading, and 20 gives 160 - 80 = 80 for the bottom line.
        f.stub_ret(k0::F_0600A19A, 6);
        f.stub_ret(k0::F_0600A49C, 20);
        f.c.r[4] = REC;
        f.run(0x0606039Cu);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        // The whole call list is compared, so an added, missing or reordered drawing call fails.
        EXPECT_EQ(calls,
                  (std::vector<uint32_t>{k0::F_0600A19A, k0::F_0600A49C, k0::F_06005E26, k0::F_06005DC6,
                                         k0::F_06005D4C, k0::F_06005E98, k0::F_0600A076, k0::F_0600A422}));
        EXPECT_EQ(f.get16(REC + 8), 136u);
        EXPECT_EQ(f.get16(REC + 10), 16u);
        EXPECT_EQ(f.get32(REC + 16), 0x10000u);
        EXPECT_EQ(f.get32(REC + 20), tst::HEADING);
        EXPECT_EQ(f.get16(REC + 24), 1u);
        EXPECT_EQ(f.get16(REC + 28), 80u);
        EXPECT_EQ(f.get16(REC + 30), 208u);
        EXPECT_EQ(f.get32(REC + 36), tst::BOTTOM_LINE);
        // The first run leaves the record in state 1.
        EXPECT_EQ(f.get16(REC + 2), 1u);
    }
    struct row_case {
        const char *name;
        uint16_t row, y, cursor;
        bool bar;
    } rows[] = {{"row 3 under the cursor", 3, 100, 3, true}, {"row 7 not under it", 7, 152, 2, false}};
    for (const row_case &rc : rows) {
        SCOPED_TRACE(rc.name);
        guest_fixture f(&test_module);
        f.put16(REC + 8, 160);
        f.put16(REC + 10, rc.y);
        f.put16(REC + 12, rc.row);
        f.put16(tst::CURSOR, rc.cursor);
        // The table holds one 32-bit text address per row, so row 3 is at +12. The row number
        // inside the address shows which entry was fetched.
        f.put32(tst::ROW_TEXTS + 4 * rc.row, 0x06061000u + rc.row);
        // Stays empty when the bar is not drawn, which is what row 7 with the cursor on 2 expects.
        std::vector<uint16_t> bar;
        f.stub(k0::F_06005E26, [&](sh2_ctx &c) {
            for (uint32_t o = 0; o < 8; o += 2) bar.push_back((uint16_t)f.get16(c.r[4] + o));
            EXPECT_EQ(c.r[5], 64u);
            EXPECT_EQ(c.r[6], 19u);
        });
        f.stub(k0::F_0600A422);
        // A text of 5 gives x 160 - 5 * 4 = 140, centred on the record's x.
        f.stub_ret(k0::F_0600A49C, 5);
        f.c.r[4] = REC;
        f.run(0x0606048Eu);
        const std::vector<uint16_t> want =
            rc.bar ? std::vector<uint16_t>{16, (uint16_t)(rc.y - 2), 304, (uint16_t)(rc.y + 10)}
                   : std::vector<uint16_t>{};
        EXPECT_EQ(bar, want);
        EXPECT_EQ(f.get16(REC + 16), 140u);
        EXPECT_EQ(f.get16(REC + 18), rc.y);
        EXPECT_EQ(f.get16(REC + 20), 256u);
        EXPECT_EQ(f.get32(REC + 24), 0x06061000u + rc.row);
        // The text object at +16 is passed to the last call, so the text comes after the bar.
        EXPECT_EQ(f.calls.back().r[4], REC + 16);
    }
}

// State 0's rows: y 64 + 12 n for rows 0 to 6, 152 for row 7.
TEST(TestTasks, RowPlaces) {
    guest_fixture f(&test_module);
    // Records lie 80 hex apart, so the fields written for one task cannot overwrite another's.
    uint32_t next = REC;
    std::vector<uint32_t> recs;
    f.stub(k0::F_060094F4);
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        c.r[0] = next;
        recs.push_back(next);
        next += 0x80;
    });
    f.stub_ret(k0::F_06009AE2, FADE_IN);
    f.stub(k0::F_0600626A);
    // A single step, without the frame loop, creates all the tasks.
    f.run(0x0606015Cu);
    // Must stop the test on a wrong count, since the loop below indexes up to recs[8].
    ASSERT_EQ(recs.size(), 9u);
    for (uint32_t n = 0; n < 8; ++n) {
        // recs[0] is the frame task, so row n is found at 1 + n.
        SCOPED_TRACE(n);
        EXPECT_EQ(f.get16(recs[1 + n] + 8), 160u);
        EXPECT_EQ(f.get16(recs[1 + n] + 12), n);
        // Row 6 is at 64 + 72 = 136. The same spacing would put row 7 at 148, but it stands apart
        // at 152.
        EXPECT_EQ(f.get16(recs[1 + n] + 10), n < 7 ? 64 + 12 * n : 152u);
    }
    EXPECT_EQ(f.get16(tst::STATE), 1u);
}

}  // namespace
