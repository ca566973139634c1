// The options rows: the LEFT / RIGHT changes of every row's setting, the texts they show, the
// highlight bar only on the cursor's row, and row 6's mirror in the sound driver's output byte.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = GT_SCRATCH;
constexpr uint32_t SOUND_AREA = 0x060C3000u;  // the driver's host area in this fixture
constexpr uint16_t L = 0x0040, R = 0x0080;

// One instance is one isolated run, with its own guest memory, scripted press and counters. The
// stubs capture this, so an instance must stay where it was built: in a copy they would still
// write to the first object's counters.
struct row_run {
    guest_fixture f{&option_module};
    uint16_t pressed = 0;
    int sounds = 0, bars = 0, presses = 0;
    row_run() {
        // The task must ask for pad 12. The answer is the scripted word in R0, and the count lets
        // a test prove that a row off the cursor reads no input.
        f.stub(k0::F_06007F68, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);
            ++presses;
            c.r[0] = pressed;
        });
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0u);
            ++sounds;
        });
        // The rectangle follows the y of 100 that is stored at REC + 10 below: top 100 - 2 = 98,
        // bottom 100 + 10 = 110. A change of that y changes these numbers too.
        f.stub(k0::F_06005E26, [this](sh2_ctx &c) {
            ++bars;
            EXPECT_EQ(f.get16(c.r[4]), 16u);
            EXPECT_EQ(f.get16(c.r[4] + 2), 98u);
            EXPECT_EQ(f.get16(c.r[4] + 4), 304u);
            EXPECT_EQ(f.get16(c.r[4] + 6), 110u);
            EXPECT_EQ(c.r[5], 64u);
            EXPECT_EQ(c.r[6], 19u);
        });
        // A text length of 6 puts the centred text at x = 160 - 4 * 6 = 136, the value
        // LeftAndRight expects at REC + 12.
        f.stub_ret(k0::F_0600A49C, 6);
        f.stub(k0::F_0600A422);
        // Row 6 finds its byte through this pointer, at SOUND_AREA + 3, so the pointer has to be
        // in place before that row runs.
        f.put32(0x0604742Cu, SOUND_AREA);
        f.put16(REC + 8, 160);
        f.put16(REC + 10, 100);
    }
    void frame(uint32_t addr) {
        f.c.r[4] = REC;
        f.run(addr);
    }
};

struct row_case {
    const char *name;
    uint32_t addr, row, setting;
    bool wide;  // a u16 setting
    uint32_t before;
    uint16_t pressed;
    uint32_t after;
    int sounds;
};

TEST(OptionRows, LeftAndRight) {
    // With both buttons down, rows 0 and 1 take a step each way: the value ends where it began and
    // two sounds play. Row 3 treats LEFT or RIGHT as one condition, so both together flip it once
    // with one sound. The last case presses 0x0004, which is neither button.
    const row_case rows[] = {
        {"row 0 LEFT from 0 wraps to 2", 0x06060DA4, 0, 0x0601D7C4, false, 0, L, 2, 1},
        {"row 0 RIGHT from 2 wraps to 0", 0x06060DA4, 0, 0x0601D7C4, false, 2, R, 0, 1},
        {"row 0 both: unchanged, two sounds", 0x06060DA4, 0, 0x0601D7C4, false, 1, L | R, 1, 2},
        {"row 1 RIGHT from 3 wraps to 0", 0x06061236, 1, 0x0601D7C6, true, 3, R, 0, 1},
        {"row 1 LEFT from 0 wraps to 3", 0x06061236, 1, 0x0601D7C6, true, 0, L, 3, 1},
        {"row 1 both: unchanged", 0x06061236, 1, 0x0601D7C6, true, 2, L | R, 2, 2},
        {"row 2 toggles", 0x06061328, 2, 0x0601D7C8, false, 0, L, 1, 1},
        {"row 3 both flips once", 0x06060E8E, 3, 0x0601D7C9, false, 1, L | R, 0, 1},
        {"row 4 toggles", 0x06060F6C, 4, 0x0601D7CA, false, 1, R, 0, 1},
        {"row 5 toggles", 0x06061048, 5, 0x0601D7CB, false, 0, R, 1, 1},
        {"row 7 toggles", 0x06061400, 7, 0x0601D7CC, false, 0, L, 1, 1},
        {"row 8 toggles", 0x060614DC, 8, 0x0601D7CD, false, 1, L, 0, 1},
        {"row 9 flips the extras flag", 0x060615B8, 9, 0x0601D6C0, false, 0, R, 1, 1},
        {"row 3 without a press", 0x06060E8E, 3, 0x0601D7C9, false, 1, 0x0004, 1, 0},
    };
    for (const row_case &r : rows) {
        SCOPED_TRACE(r.name);
        row_run t;
        // No case expects 0x55, so a row that reads a neighbour's setting gives itself away. Row
        // 9's setting at 0x0601D6C0 lies outside this range.
        t.f.fill(0x0601D7C4, 0x0601D7D0, 0x55);
        // The width has to match the row's own access. Guest memory is big-endian, so a byte 3
        // written at a u16 setting would land in the high half and read back as 0x03xx.
        if (r.wide) {
            t.f.put16(r.setting, r.before);
        } else {
            t.f.put8(r.setting, r.before);
        }
        t.f.put16(opt::CURSOR, r.row);
        t.pressed = r.pressed;
        t.frame(r.addr);
        EXPECT_EQ(r.wide ? t.f.get16(r.setting) : t.f.get8(r.setting), r.after);
        EXPECT_EQ(t.sounds, r.sounds);
        EXPECT_EQ(t.bars, 1);
        EXPECT_EQ(t.f.get16(REC + 2), 1u);
        EXPECT_EQ(t.f.get16(REC + 14), 100u);
        EXPECT_EQ(t.f.get16(REC + 16), 0x0100u);
        EXPECT_EQ(t.f.get16(REC + 12), 160u - 24u);
        t.f.expect_ram_only({{REC, REC + 32}, {r.setting, r.setting + (r.wide ? 2u : 1u)}});
        // Off the cursor's row: no input, no bar, the text all the same.
        t.f.put16(opt::CURSOR, (r.row + 1) % 10);
        // Starting again from zero makes the two counts below cover the second frame alone. The
        // cursor has just moved to another row, with row 9 going round to row 0.
        t.bars = t.presses = 0;
        t.frame(r.addr);
        EXPECT_EQ(t.bars, 0);
        EXPECT_EQ(t.presses, 0);
        EXPECT_EQ(t.f.calls.back().addr, k0::F_0600A422);
        EXPECT_EQ(t.f.calls.back().r[4], REC + 12);
    }
}

TEST(OptionRows, Texts) {
    struct row {
        const char *name;
        uint32_t addr, setting;
        bool wide;
        uint32_t value, text;
    };
    const row rows[] = {
        {"row 0 value 0", 0x06060DA4, 0x0601D7C4, false, 0, 0x060657AA},
        {"row 0 value 1", 0x06060DA4, 0x0601D7C4, false, 1, 0x060657B5},
        {"row 0 value 2", 0x06060DA4, 0x0601D7C4, false, 2, 0x060657C2},
        {"row 0 value 9 shows value 2's", 0x06060DA4, 0x0601D7C4, false, 9, 0x060657C2},
        {"row 1 value 2 from its table", 0x06061236, 0x0601D7C6, true, 2, 0x06066002},
        {"row 2 on", 0x06061328, 0x0601D7C8, false, 1, 0x060658C4},
        {"row 2 off", 0x06061328, 0x0601D7C8, false, 0, 0x060658D5},
        {"row 9 on", 0x060615B8, 0x0601D6C0, false, 1, 0x0606593D},
        {"row 9 off", 0x060615B8, 0x0601D6C0, false, 0, 0x06065933},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        row_run t;
        // Row 1 takes its text from a table of four pointers. Each entry gets a distinct address,
        // so value 2 must fetch 0x06066002 and a wrong index would show.
        for (uint32_t k = 0; k < 4; ++k) t.f.put32(0x060658B4 + 4 * k, 0x06066000 + k);
        if (r.wide) {
            t.f.put16(r.setting, r.value);
        } else {
            t.f.put8(r.setting, r.value);
        }
        // Cursor 10 matches none of the rows tested here, so no press can change the setting
        // before its text is chosen.
        t.f.put16(opt::CURSOR, 10);
        t.frame(r.addr);
        EXPECT_EQ(t.f.get32(REC + 20), r.text);
    }
}

TEST(OptionRows, Row6MirrorsTheOutputByte) {
    struct row {
        const char *name;
        uint32_t byte;
        uint16_t pressed;
        uint32_t shown, byte_after, text;
    };
    // The shown value is the inverse of "byte is non-zero", and a press flips it and writes the
    // byte back. Byte 0x41 shows 0, so a press gives 1 and stores 0x00; byte 0x00 shows 1, so a
    // press gives 0 and stores 0x80.
    const row rows[] = {
        {"byte 0 shows 1", 0x00, 0, 1, 0x00, 0x06065840},
        {"byte 0x80 shows 0", 0x80, 0, 0, 0x80, 0x0606584D},
        {"byte 0x01 shows 0 too", 0x01, 0, 0, 0x01, 0x0606584D},
        {"a press from 1: byte 0x80", 0x00, L, 0, 0x80, 0x0606584D},
        {"a press from 0: byte 0", 0x41, R, 1, 0x00, 0x06065840},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        row_run t;
        t.f.put8(SOUND_AREA + 3, r.byte);
        t.f.put16(opt::CURSOR, 6);
        t.pressed = r.pressed;
        t.frame(0x06061124);
        EXPECT_EQ(t.f.get8(REC + 28), r.shown);
        EXPECT_EQ(t.f.get8(SOUND_AREA + 3), r.byte_after);
        EXPECT_EQ(t.f.get32(REC + 20), r.text);
    }
}

TEST(OptionRows, OnlyStatesZeroAndOneDraw) {
    row_run t;
    // State 2 is outside the two drawing states, so the task must return without calling the
    // kernel and without changing RAM.
    t.f.put16(REC + 2, 2);
    t.frame(0x06060E8E);
    EXPECT_TRUE(t.f.calls.empty());
    t.f.expect_ram_only({});
}

}  // namespace
