// The sound test's rows 2 to 5: set-up, stepping (row 2 over available entries only), the C load in
// the row's sound mode, the highlight bar and the texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t R = GT_SCRATCH;  // the row's task record

// A row record in state 1 at entry `entry`, the row selected, input on, and this frame's newly
// pressed buttons as the pad copy gives them.
struct row_fixture : guest_fixture {
    uint32_t pressed = 0;
    std::vector<std::string> log;
    row_fixture(uint32_t row, uint32_t entry) : guest_fixture(&option_module) {
        put16(R + 2, 1);
        put16(R + 8, entry);
        put16(R + 10, 160);
        put16(R + 12, 100);
        put32(R + 16, 0x4000);
        put16(opt::SND_CURSOR, row);
        put16(opt::SND_INPUT, 1);
        // The pad read takes its destination from the top of the guest stack, and the newly
        // pressed buttons are the halfword at +4 of that copy. The key repeat is stubbed to do
        // nothing, so `pressed` reaches the row unchanged.
        stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            log.push_back("pad " + std::to_string(c.r[4]));
            put16(get32(c.r[15]) + 4, pressed);
        });
        stub(k0::F_060080D8);
        stub(k0::F_060080C4, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], R + 28) << "the row's key-repeat record";
            log.push_back("repeat " + std::to_string(c.r[5]) + " " + std::to_string(c.r[6]) + " " +
                          gt_hex(c.r[7]));
        });
        stub(k0::F_060084E4, [this](sh2_ctx &c) { log.push_back("sound " + std::to_string(c.r[4])); });
        stub(k0::F_06008A0C, [this](sh2_ctx &c) { log.push_back("mode " + std::to_string(c.r[4])); });
        // The three load routines share one stub and are told apart by the last four hex digits of
        // their address: 06008CE4 is logged as "8CE4", followed by the entry in r5.
        for (uint32_t a : {k0::F_06008E34, k0::F_06008CE4, k0::F_06008D80})
            stub(a, [this, a](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], opt::LOAD_BUFFER);
                log.push_back("load " + gt_hex(a).substr(4) + " " + std::to_string(c.r[5]));
            });
        stub(k0::F_06005E26, [this](sh2_ctx &c) {
            log.push_back("bar " + std::to_string((int16_t)get16(c.r[4])) + "," +
                          std::to_string((int16_t)get16(c.r[4] + 2)) + "," +
                          std::to_string((int16_t)get16(c.r[4] + 4)) + "," +
                          std::to_string((int16_t)get16(c.r[4] + 6)) + " " + std::to_string(c.r[5]) + " " +
                          std::to_string(c.r[6]));
        });
        // The offset from R shows which of the row's own text records is drawn: the label at +40
        // or the value 20 bytes later at +60.
        stub(k0::F_0600A076, [this](sh2_ctx &c) { log.push_back("text +" + std::to_string(c.r[4] - R)); });
    }
    uint32_t entry() const { return get16(R + 8); }
};

// Meant for rows 3 and 4 only: any other number falls through to row 4's routine. Rows 2 and 5 are
// run by address in their own tests.
uint32_t routine_of(uint32_t row) {
    return row == 3 ? 0x06062C4A : 0x06062A82;
}

TEST(OptionSoundSetRows, StepsWrap) {
    struct row {
        const char *name;
        uint32_t row, from, pressed, to;
    };
    // Row 3 has entries 0 to 14 and row 4 has 0 to 63. 0x80 is RIGHT and 0x40 is LEFT; 0xC0
    // applies both in one frame, so the two steps cancel and 7 stays 7.
    const row rows[] = {
        {"row 3 RIGHT at 14", 3, 14, 0x80, 0},
        {"row 3 LEFT at 0", 3, 0, 0x40, 14},
        {"row 4 LEFT at 0", 4, 0, 0x40, 63},
        {"row 4 RIGHT at 63", 4, 63, 0x80, 0},
        {"row 4 RIGHT and LEFT: back where it was", 4, 7, 0xC0, 7},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        row_fixture f(r.row, r.from);
        f.pressed = r.pressed;
        f.c.r[4] = R;
        f.run(routine_of(r.row));
        EXPECT_EQ(f.entry(), r.to);
    }
}

TEST(OptionSoundSetRows, RowTwoStepsOverUnavailableEntries) {
    struct row {
        const char *name;
        bool all;
        uint32_t available[2];
        uint32_t pressed, to;
    };
    // With only 3 and 10 of the 45 entries available, LEFT from 3 passes 2, 1 and 0, then goes
    // from 44 down to 10. With nothing available, not even the starting entry, the search still
    // has to end, back at 3.
    const row rows[] = {
        {"RIGHT from 3", false, {3, 10}, 0x80, 10},
        {"LEFT from 3 wraps through 0 and 44", false, {3, 10}, 0x40, 10},
        {"all entries: RIGHT", true, {3, 10}, 0x80, 4},
        {"all entries: LEFT", true, {3, 10}, 0x40, 2},
        {"none available: stays", false, {99, 99}, 0x80, 3},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        row_fixture f(2, 3);
        // Entry i has id 100 + i; names by id.
        for (uint32_t i = 0; i < 45; ++i) f.put16(k0::SOUND_SET_INDEX + 2 * i, 100 + i);
        // 99 means no entry: it lies outside the 45 and is skipped here, so {99, 99} marks nothing
        // as available.
        for (uint32_t a : r.available)
            if (a < 45) f.put8(k0::AVAILABLE + 100 + a, 1);
        f.put8(k0::FREE_SELECT, r.all);
        // Ids differ from entry numbers so that a mix-up shows: entry 10 has id 110, and its name
        // pointer is 0x0609006E.
        for (uint32_t id = 0; id < 160; ++id) f.put32(opt::CATALOGUE_NAMES + 4 * id, 0x06090000 + id);
        f.pressed = r.pressed;
        f.c.r[15] -= 6 * 4 + 8;  // the frame the first half has built
        // The run starts in the middle of the routine, so the registers its earlier part would
        // have loaded are given by hand: the record, the sound call, the address of FREE_SELECT
        // and the constants 1 and 0.
        f.c.r[14] = R;
        f.c.r[10] = k0::F_060084E4;
        f.c.r[11] = k0::FREE_SELECT;
        f.c.r[12] = 1;
        f.c.r[13] = 0;
        f.put16(R + 24, r.pressed);
        f.run_raw(0x06062970);
        EXPECT_EQ(f.entry(), r.to);
        EXPECT_EQ(f.get32(R + 72), 0x06090000 + 100 + r.to) << "the value text by the entry's id";
        EXPECT_EQ(f.get16(R + 76), 1u);
    }
}

TEST(OptionSoundSetRows, ConfirmLoadsInTheRowsSoundMode) {
    struct row {
        const char *name;
        uint32_t row, mode, pressed;
        std::vector<std::string> log;
        uint32_t to, mode_after;
    };
    // A load takes the entry as it was when the frame began: C with RIGHT at 5 loads 5, then steps
    // to 6. The mode call has to come before the load; row 3 finds the flag at 1, switches to mode
    // 0 and leaves the flag at 0.
    const row rows[] = {
        {"row 3 after row 2's mode 1",
         3,
         1,
         0x02,
         {"pad 12", "mode 0", "load 8CE4 5", "sound 1", "bar 16,100,304,116 64 19", "text +40", "text +60"},
         5,
         0},
        {"row 4 in mode 0: no mode change",
         4,
         0,
         0x02,
         {"pad 12", "load 8D80 5", "sound 1", "bar 16,100,304,116 64 19", "text +40", "text +60"},
         5,
         0},
        {"C and RIGHT: the entry before the step",
         4,
         0,
         0x82,
         {"pad 12", "load 8D80 5", "sound 1", "sound 0", "bar 16,100,304,116 64 19", "text +40", "text +60"},
         6,
         0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        row_fixture f(r.row, 5);
        f.put16(opt::SND_MODE_FLAG, r.mode);
        f.pressed = r.pressed;
        f.c.r[4] = R;
        f.run(routine_of(r.row));
        EXPECT_EQ(f.log, r.log);
        EXPECT_EQ(f.entry(), r.to);
        EXPECT_EQ(f.get16(opt::SND_MODE_FLAG), r.mode_after);
    }
}

TEST(OptionSoundSetRows, InputOffAndNotSelected) {
    {
        SCOPED_TRACE("input off: the bar, no pads");
        row_fixture f(3, 5);
        // Being selected is enough for the bar; with input off, the RIGHT set below must go unread
        // and the entry stay 5.
        f.put16(opt::SND_INPUT, 0);
        f.pressed = 0x80;
        f.c.r[4] = R;
        f.run(0x06062C4A);
        EXPECT_EQ(f.log, (std::vector<std::string>{"bar 16,100,304,116 64 19", "text +40", "text +60"}));
        EXPECT_EQ(f.entry(), 5u);
    }
    {
        SCOPED_TRACE("another row selected");
        row_fixture f(3, 5);
        f.put16(opt::SND_CURSOR, 4);
        f.c.r[4] = R;
        f.run(0x06062C4A);
        EXPECT_EQ(f.log, (std::vector<std::string>{"text +40", "text +60"}));
    }
    {
        SCOPED_TRACE("a state other than 0 and 1");
        row_fixture f(3, 5);
        f.put16(R + 2, 2);
        f.c.r[4] = R;
        f.run(0x06062C4A);
        EXPECT_TRUE(f.log.empty());
    }
}

TEST(OptionSoundSetRows, SetUpAndTexts) {
    struct row {
        const char *name;
        uint32_t row, label, interval, names;
    };
    const row rows[] = {{"row 3", 3, 0x06065B5A, 6, opt::ROW3_NAMES},
                        {"row 4", 4, 0x06065B4A, 4, k0::ROW4_NAMES}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        row_fixture f(r.row, 9);
        // The filler keeps the checks below from passing by chance: a field the set-up failed to
        // write would read 0xEEEE.
        f.fill(R + 40, R + 80, 0xEE);
        f.put16(R + 2, 0);
        f.put16(opt::SND_CURSOR, 0);
        // The set-up resets entry 9 to 0, so the value text must come from the first slot of the
        // names table.
        f.put32(r.names, 0x06091111);
        f.c.r[4] = R;
        f.run(routine_of(r.row));
        EXPECT_EQ(f.log, (std::vector<std::string>{"repeat 32 " + std::to_string(r.interval) + " 000000C0",
                                                   "text +40", "text +60"}));
        EXPECT_EQ(f.get16(R + 2), 1u);
        EXPECT_EQ(f.entry(), 0u);
        EXPECT_EQ(f.get16(R + 40), 64u);
        EXPECT_EQ(f.get16(R + 42), 100u);
        EXPECT_EQ(f.get16(R + 44), 256u);
        EXPECT_EQ(f.get16(R + 46), 0u);
        EXPECT_EQ(f.get16(R + 66), 0u);
        EXPECT_EQ(f.get32(R + 48), 0x4000u);
        EXPECT_EQ(f.get32(R + 52), r.label);
        EXPECT_EQ(f.get16(R + 56), 1u);
        EXPECT_EQ(f.get16(R + 60), 192u);
        EXPECT_EQ(f.get32(R + 68), 0x4400u);
        EXPECT_EQ(f.get32(R + 72), 0x06091111u);
    }
    // Row 5: the label ends at the row's x.
    row_fixture f(5, 0);
    f.fill(R + 40, R + 60, 0xEE);
    f.put16(R + 2, 0);
    // The returned length 6 counts 8 dots per character, 48 in all, so the label starts at 160 -
    // 48 = 112.
    f.stub_ret(k0::F_0600A19A, 6);
    f.c.r[4] = R;
    f.run(0x06062DFE);
    EXPECT_EQ(f.get16(R + 40), 160u - 48u);
    EXPECT_EQ(f.get32(R + 52), opt::ROW5_LABEL);
    EXPECT_EQ(f.get16(R + 56), 1u);
    EXPECT_EQ(f.get16(R + 46), 0u);
    EXPECT_EQ(f.log, (std::vector<std::string>{"bar 16,100,304,116 64 19", "text +40"}));
}

}  // namespace
