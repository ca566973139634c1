// The sound test's tasks: the frame task, the sound-effect row, the CD-DA row and the sound-set row,
// each run as the task pass runs it (R4 = its record) with the kernel's services recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = GT_SCRATCH;
constexpr uint16_t B_B = 0x0001, B_C = 0x0002, B_A = 0x0004, B_LEFT = 0x0040, B_RIGHT = 0x0080;

// A row record placed by the screen (centre 160, the row's y, its glyph area), in state 1 unless set
// up anew, with the cursor, the input flag and this frame's newly pressed word.
struct row_run {
    // The stubs below, and those a test adds, refer to this object, so it must stay in place for
    // the whole run.
    guest_fixture f{&option_module};
    uint16_t pressed = 0, repeat_word = 0;
    // Input, sounds and text draws go into one log, so a test can check their order as well as
    // their number.
    std::vector<std::string> log;
    std::vector<uint32_t> bar;
    // 0xDEAD is no number a row shows, so it reveals a run that converted none. A count_buffer of
    // 0 means that no count was drawn.
    uint32_t number = 0xDEAD, digits = 0, buffer = 0, count_buffer = 0;
    row_run(uint32_t y, int cursor, int input, bool set_up = true) {
        // State 1 skips the task's set-up, so a test can choose the number and the remembered
        // positions itself. State 0 would overwrite them.
        f.put16(REC + 2, set_up ? 1 : 0);
        f.put16(REC + 10, 160);
        f.put16(REC + 12, y);
        // The row's texts share this glyph area: the label starts at 0x11000, the number at
        // 0x11400 and the CD-DA count at 0x11600.
        f.put32(REC + 16, 0x11000);
        f.put16(opt::SND_CURSOR, cursor);
        f.put16(opt::SND_INPUT, input);
        // The structure's address is a stack argument and must be REC + 20. The copy puts the
        // pressed word at its offset 4, which is REC + 24. The key repeat then works on that same
        // word, so it has to run after this.
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 12u);
            EXPECT_EQ(f.get32(c.r[15]), REC + 20);
            log.push_back("pad");
            f.put16(REC + 24, pressed);
        });
        // The key repeat adds `repeat_word` (a held button's repeat step) to the copy.
        f.stub(k0::F_060080D8, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REC + 28);
            EXPECT_EQ(c.r[5], REC + 20);
            f.put16(REC + 24, f.get16(REC + 24) | repeat_word);
        });
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { log.push_back("sound " + std::to_string(c.r[4])); });
        f.stub(k0::F_06005E26, [this](sh2_ctx &c) {
            for (int k = 0; k < 4; ++k) bar.push_back(f.get16(c.r[4] + 2 * k));
            bar.push_back(c.r[5]);
            bar.push_back(c.r[6]);
        });
        // Two conversions share this routine, and R6 tells them apart: 0xFFFFFFFC is -4, the CD-DA
        // count with four codes, and any other value is the row's own number, which is kept for
        // the checks.
        f.stub(k0::F_0600A1EE, [this](sh2_ctx &c) {
            if (c.r[6] == 0xFFFFFFFCu) {
                log.push_back("count " + std::to_string(c.r[4]));
                count_buffer = c.r[5];
                return;
            }
            number = c.r[4];
            digits = c.r[6];
            buffer = c.r[5];
        });
        // Draws are logged by their offset in the record: + 40 is the label, + 60 the number or
        // name and + 80 the CD-DA count.
        f.stub(k0::F_0600A076,
               [this](sh2_ctx &c) { log.push_back("draw +" + std::to_string(c.r[4] - REC)); });
    }
    void go(uint32_t addr) {
        f.c.r[4] = REC;
        f.run(addr);
    }
    // Unlike the bar on the options rows, this one starts at the row's y itself and is 16 high: y
    // 80 gives 80 to 96.
    std::vector<uint32_t> bar_at(uint32_t y) const { return {16, y, 304, y + 16, 64, 19}; }
};

TEST(OptionSoundRows, FrameTask) {
    guest_fixture f(&option_module);
    // The lengths are given only for the expected strings. A wrong pointer measures 0 and leaves
    // the text at x = 160, so the centring checks also prove which string was measured.
    f.stub(k0::F_0600A19A, [](sh2_ctx &c) { c.r[0] = c.r[4] == opt::SND_TITLE ? 5 : 0; });
    f.stub(k0::F_0600A49C, [](sh2_ctx &c) { c.r[0] = c.r[4] == opt::SND_FOOTER ? 6 : 0; });
    std::vector<std::vector<uint32_t>> draws;
    // The four shape calls go into one list with their address, so the comparison below also fixes
    // their order. The first two must use the same rectangle.
    for (uint32_t a : {k0::F_06005E26, k0::F_06005DC6, k0::F_06005D4C, k0::F_06005E98})
        f.stub(a, [&, a](sh2_ctx &c) {
            draws.push_back(
                {a, f.get16(c.r[4]), f.get16(c.r[4] + 2), f.get16(c.r[4] + 4), f.get16(c.r[4] + 6), c.r[5]});
        });
    std::vector<uint32_t> texts;
    // The title and the footer use different text routines. One shared list shows that the title
    // block at REC + 8 is drawn before the footer block at REC + 28.
    f.stub(k0::F_0600A076, [&](sh2_ctx &c) { texts.push_back(c.r[4]); });
    f.stub(k0::F_0600A422, [&](sh2_ctx &c) { texts.push_back(c.r[4]); });
    f.c.r[4] = REC;
    f.run(opt::F_0606228A);
    EXPECT_EQ(f.get16(REC + 2), 1u);
    EXPECT_EQ(f.get16(REC + 8), 120u);  // 160 - 8 x 5: the title's codes are 16 pixels wide
    EXPECT_EQ(f.get16(REC + 10), 16u);
    EXPECT_EQ(f.get16(REC + 12), 256u);
    EXPECT_EQ(f.get32(REC + 16), 0x10000u);
    EXPECT_EQ(f.get32(REC + 20), opt::SND_TITLE);
    EXPECT_EQ(f.get16(REC + 24), 1u);
    EXPECT_EQ(f.get16(REC + 28), 136u);  // 160 - 4 x 6
    EXPECT_EQ(f.get16(REC + 30), 208u);
    EXPECT_EQ(f.get32(REC + 36), opt::SND_FOOTER);
    const std::vector<std::vector<uint32_t>> want = {
        {k0::F_06005E26, 64, 12, 256, 36, 0},
        {k0::F_06005DC6, 64, 12, 256, 36, 256},
        {k0::F_06005D4C, 16, 60, 304, 172, 0},
        {k0::F_06005E98, 80, 206, 240, 218, 0},
    };
    EXPECT_EQ(draws, want);
    EXPECT_EQ(texts, (std::vector<uint32_t>{REC + 8, REC + 28}));
    f.expect_ram_only({{REC, REC + 44}});
}

TEST(OptionSoundRows, EffectRow) {
    struct row {
        const char *name;
        int cursor, input;
        uint16_t pressed;
        int16_t before, after;
        std::vector<std::string> log;
        bool bar;
    };
    // The number runs from 0 to 255 and wraps at both ends. A and C are tested one after the
    // other, so both in one frame play the effect twice, and the reset on B comes after the
    // effect. Without input, or with the cursor elsewhere, the pad is not even copied.
    const row rows[] = {
        {"RIGHT on 255 shows 0", 1, 1, B_RIGHT, 255, 0, {"pad", "sound 0"}, true},
        {"LEFT on 0 shows 255", 1, 1, B_LEFT, 0, 255, {"pad", "sound 0"}, true},
        {"A and C both play it", 1, 1, B_A | B_C, 17, 17, {"pad", "effect 17", "effect 17"}, true},
        {"C then the reset", 1, 1, B_B | B_C, 9, 9, {"pad", "effect 9", "reset"}, true},
        {"no input: bar and number only", 1, 0, B_A, 9, 9, {}, true},
        {"cursor elsewhere: no bar, no pad", 2, 1, B_A, 9, 9, {}, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        row_run t(80, r.cursor, r.input);
        t.pressed = r.pressed;
        t.f.put16(REC + 8, (uint16_t)r.before);
        // These two services matter to this row alone, so they are added here. They capture t,
        // which outlives the run.
        t.f.stub(k0::F_060082B4, [&](sh2_ctx &c) { t.log.push_back("effect " + std::to_string(c.r[4])); });
        t.f.stub(k0::F_06008604, [&](sh2_ctx &) { t.log.push_back("reset"); });
        t.go(opt::F_060623A2);
        std::vector<std::string> want = r.log;
        // The label and the number are drawn in every case, after whatever the input did.
        want.push_back("draw +40");
        want.push_back("draw +60");
        EXPECT_EQ(t.log, want);
        EXPECT_EQ((int16_t)t.f.get16(REC + 8), r.after);
        EXPECT_EQ(t.bar, r.bar ? t.bar_at(80) : std::vector<uint32_t>{});
        // The converted number is the value after the input, so a change is visible in the same
        // frame.
        EXPECT_EQ((int)t.number, r.after);
        EXPECT_EQ(t.digits, 0xFFFFFFFDu);
        // The text block at REC + 60 keeps its string pointer at offset 12, hence REC + 72. It
        // must point to the buffer the conversion filled.
        EXPECT_EQ(t.f.get32(REC + 72), t.buffer);
        // R6 was -3, so three 2-byte codes fill offsets 0 to 5 and the end code belongs at offset
        // 6.
        EXPECT_EQ(t.f.get16(t.buffer + 6), 0xFFFFu);
        EXPECT_EQ(t.f.get16(REC + 76), 1u);
    }
}

TEST(OptionSoundRows, EffectRowSetUp) {
    // Cursor 3 is another row, so what the checks see comes from the set-up and the drawing, not
    // from input.
    row_run t(80, 3, 1, false);
    std::vector<uint32_t> repeat;
    t.f.stub(k0::F_060080C4, [&](sh2_ctx &c) { repeat = {c.r[4], c.r[5], c.r[6], c.r[7]}; });
    // A number left over from earlier use shows that the set-up really clears it to 0.
    t.f.put16(REC + 8, 77);
    t.go(opt::F_060623A2);
    // The last argument, 0xC0, is LEFT and RIGHT together (0x40 | 0x80), the two buttons that
    // repeat.
    EXPECT_EQ(repeat, (std::vector<uint32_t>{REC + 28, 32, 2, 0xC0}));
    EXPECT_EQ(t.f.get16(REC + 2), 1u);
    EXPECT_EQ(t.f.get16(REC + 8), 0u);
    // Two text blocks share the row's y, the label at x 64 and the number at x 192. They start 20
    // bytes apart, at REC + 40 and REC + 60.
    const uint32_t a[] = {64, 80, 256, 0}, b[] = {192, 80, 256, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(t.f.get16(REC + 40 + 2 * k), a[k]) << k;
        EXPECT_EQ(t.f.get16(REC + 60 + 2 * k), b[k]) << k;
    }
    EXPECT_EQ(t.f.get32(REC + 48), 0x11000u);
    EXPECT_EQ(t.f.get32(REC + 52), opt::SND_EFFECT_LABEL);
    EXPECT_EQ(t.f.get16(REC + 56), 1u);
    EXPECT_EQ(t.f.get32(REC + 68), 0x11400u);
    EXPECT_EQ(t.number, 0u);  // drawn in the same call
}

// The CD-DA row with a scripted CD: the status reads answer in turn, then the last one again.
struct cd_run : row_run {
    struct status {
        uint8_t track, index;
        uint32_t position;
    };
    std::vector<status> statuses;
    size_t status_at = 0;
    uint32_t pause_position = 0;
    cd_run(int cursor, int input) : row_run(64, cursor, input) {
        // The seek request is read from guest memory: a long word, then the track and the index as
        // bytes. "seek 2 7 1" is therefore track 7, index 1.
        f.stub(k0::F_06013F06, [this](sh2_ctx &c) {
            log.push_back("seek " + std::to_string(f.get32(c.r[4])) + " " +
                          std::to_string(f.get8(c.r[4] + 4)) + " " + std::to_string(f.get8(c.r[4] + 5)));
            c.r[0] = 0;
        });
        f.stub(k0::F_06013ADA, [this](sh2_ctx &c) {
            // A run that reads the status needs at least one entry, since size() - 1 would wrap on
            // an empty list. The set-up test can leave it empty because its cursor is elsewhere
            // and the row does not ask.
            const status &s = statuses[status_at < statuses.size() ? status_at : statuses.size() - 1];
            ++status_at;
            f.put8(c.r[4] + 6, s.track);
            f.put8(c.r[4] + 7, s.index);
            f.put32(c.r[4] + 8, s.position);
            c.r[0] = 0;
        });
        f.stub(k0::F_06008714, [this](sh2_ctx &c) {
            log.push_back("play " + std::to_string(c.r[4]) + " " + std::to_string(c.r[5]));
        });
        // The returned position is what the row should remember for a later resume. It comes from
        // the case, not from the status list, so the two can be told apart.
        f.stub(k0::F_060089BA, [this](sh2_ctx &c) {
            log.push_back("pause");
            c.r[0] = pause_position;
        });
        f.stub(k0::F_0600891C, [this](sh2_ctx &c) {
            log.push_back("resume " + std::to_string(c.r[4]) + " " + std::to_string(c.r[5]));
        });
        f.stub(k0::F_060086D4, [this](sh2_ctx &c) {
            log.push_back("level " + std::to_string(c.r[4]) + " " + std::to_string(c.r[5]));
        });
        // This divide helper does not use the usual argument registers: the dividend is in R1, the
        // divisor in R0, and the quotient returns in R0. Both are signed and the quotient is cut
        // towards zero, so 255 / 10 gives 25.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    }
};

TEST(OptionSoundRows, CddaRow) {
    struct row {
        const char *name;
        int cursor, input;
        uint16_t pressed;
        int16_t track_before, track_after;
        uint32_t start_before, resume_before;  // 0x0606F77C, 0x0606F780 before
        std::vector<cd_run::status> statuses;
        uint32_t pause_position;
        std::vector<std::string> log;  // before the track's two draws
        uint32_t start_after, resume_after;
        bool bar;
    };
    const uint32_t NONE = 0xFFFFFFFFu;
    // In the first case C seeks track 7, index 1, then reads the status until it matches: track 3
    // and index 0 are passed over, and 1500 becomes both start and resume position. The count
    // reads the status again and shows (1500 - 1500) / 10 = 0. The pause case remembers 1530 but
    // still counts 0, as the status stays at 1500. A count needs a remembered resume position and
    // a status not before the start, so 999 against 1000 draws none.
    const row rows[] = {
        {"C plays from the track's start once the status reports it",
         0,
         1,
         B_C,
         7,
         7,
         NONE,
         NONE,
         {{3, 1, 900}, {7, 0, 1000}, {7, 1, 1500}},
         0,
         {"pad", "seek 2 7 1", "play 7 15", "count 0", "draw +80"},
         1500,
         1500,
         true},
        {"C and B in one frame: started and paused at once",
         0,
         1,
         B_C | B_B,
         7,
         7,
         NONE,
         NONE,
         {{7, 1, 1500}},
         1530,
         {"pad", "seek 2 7 1", "play 7 15", "pause", "count 0", "draw +80"},
         1500,
         1530,
         true},
        {"B with nothing remembered pauses and remembers nothing",
         0,
         1,
         B_B,
         7,
         7,
         NONE,
         NONE,
         {{7, 1, 1500}},
         1530,
         {"pad", "pause"},
         NONE,
         NONE,
         true},
        {"A resumes where it paused, at level 6",
         0,
         1,
         B_A,
         7,
         7,
         1500,
         1530,
         {{7, 1, 1530}},
         0,
         {"pad", "resume 1530 15", "level 6 6", "count 3", "draw +80"},
         1500,
         1530,
         true},
        {"A with nothing remembered does nothing",
         0,
         1,
         B_A,
         7,
         7,
         NONE,
         NONE,
         {{7, 1, 1530}},
         0,
         {"pad"},
         NONE,
         NONE,
         true},
        {"RIGHT on 24 shows 2 and hides the count",
         0,
         1,
         B_RIGHT,
         24,
         2,
         1500,
         1530,
         {{7, 1, 1530}},
         0,
         {"pad", "sound 0"},
         1500,
         NONE,
         true},
        {"LEFT on 2 shows 24",
         0,
         1,
         B_LEFT,
         2,
         24,
         NONE,
         NONE,
         {{7, 1, 1530}},
         0,
         {"pad", "sound 0"},
         NONE,
         NONE,
         true},
        {"the count: ten disc frames a step",
         0,
         0,
         0,
         7,
         7,
         1000,
         1000,
         {{7, 1, 1255}},
         0,
         {"count 25", "draw +80"},
         1000,
         1000,
         true},
        {"a position before the start: no count",
         0,
         0,
         0,
         7,
         7,
         1000,
         1000,
         {{7, 1, 999}},
         0,
         {},
         1000,
         1000,
         true},
        {"cursor elsewhere: the remembered position is cleared",
         3,
         1,
         B_C,
         7,
         7,
         1000,
         1000,
         {{7, 1, 1255}},
         0,
         {},
         1000,
         NONE,
         false},
        {"a track the status never reports: the play is given up",
         0,
         1,
         B_C,
         30,
         30,
         NONE,
         NONE,
         {{7, 1, 1500}},
         0,
         {"pad", "seek 2 30 1"},
         NONE,
         NONE,
         true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        cd_run t(r.cursor, r.input);
        t.pressed = r.pressed;
        t.statuses = r.statuses;
        t.pause_position = r.pause_position;
        t.f.put16(REC + 8, (uint16_t)r.track_before);
        // Both words are set in every case, because the row's choice between pausing, resuming and
        // counting depends on them.
        t.f.put32(opt::CDDA_START, r.start_before);
        t.f.put32(opt::CDDA_RESUME, r.resume_before);
        t.go(opt::F_06062598);
        // The label and number draws come last in every case, after the count if there is one.
        std::vector<std::string> want = r.log;
        want.push_back("draw +40");
        want.push_back("draw +60");
        EXPECT_EQ(t.log, want);
        EXPECT_EQ((int16_t)t.f.get16(REC + 8), r.track_after);
        EXPECT_EQ(t.f.get32(opt::CDDA_START), r.start_after);
        EXPECT_EQ(t.f.get32(opt::CDDA_RESUME), r.resume_after);
        EXPECT_EQ(t.bar, r.bar ? t.bar_at(64) : std::vector<uint32_t>{});
        EXPECT_EQ((int)t.number, r.track_after);
        EXPECT_EQ(t.f.get32(REC + 72), t.buffer);
        EXPECT_EQ(t.f.get16(t.buffer + 6), 0xFFFFu);
        // Cases without a count leave the third text block alone, so it is checked only when a
        // conversion took place. Its string pointer is again at offset 12: REC + 80 + 12 = REC +
        // 92.
        if (t.count_buffer != 0) {
            EXPECT_EQ(t.f.get32(REC + 92), t.count_buffer);
            EXPECT_EQ(t.f.get16(t.count_buffer + 8), 0xFFFFu);  // four codes, then the end code
            EXPECT_EQ(t.f.get16(REC + 96), 1u);
        }
    }
}

// A held LEFT or RIGHT acts through the key repeat's step as a fresh press does.
TEST(OptionSoundRows, HeldButtonsRepeat) {
    {
        SCOPED_TRACE("CD-DA row, RIGHT held");
        cd_run t(0, 1);
        // The pressed word stays 0, so RIGHT can reach the row only through the key repeat. A row
        // that looked at the word before the repeat ran would leave the number at 7.
        t.repeat_word = B_RIGHT;
        t.statuses = {{7, 1, 0}};
        t.f.put16(REC + 8, 7);
        // With no resume position remembered there is no count to draw.
        t.f.put32(opt::CDDA_RESUME, 0xFFFFFFFFu);
        t.go(opt::F_06062598);
        EXPECT_EQ(t.f.get16(REC + 8), 8u);
    }
    {
        SCOPED_TRACE("sound-effect row, LEFT held");
        row_run t(80, 1, 1);
        t.repeat_word = B_LEFT;
        t.f.put16(REC + 8, 7);
        t.go(opt::F_060623A2);
        // One repeat step moves the number by exactly one, from 7 to 6, as a single press would.
        EXPECT_EQ(t.f.get16(REC + 8), 6u);
    }
}

TEST(OptionSoundRows, CddaRowSetUp) {
    cd_run t(2, 1);
    // The base constructor left the record in state 1, so state 0 is put back to make the set-up
    // run.
    t.f.put16(REC + 2, 0);
    // Both positions start at 5, a plausible value, so the 0xFFFFFFFF found afterwards must come
    // from the set-up.
    t.f.put32(opt::CDDA_START, 5);
    t.f.put32(opt::CDDA_RESUME, 5);
    std::vector<uint32_t> repeat;
    t.f.stub(k0::F_060080C4, [&](sh2_ctx &c) { repeat = {c.r[4], c.r[5], c.r[6], c.r[7]}; });
    t.go(opt::F_06062598);
    // The arguments match the effect row's except for the third, which is 6 here and 2 there.
    EXPECT_EQ(repeat, (std::vector<uint32_t>{REC + 28, 32, 6, 0xC0}));
    EXPECT_EQ(t.f.get16(REC + 2), 1u);
    // The first track offered is 2, the same lower end to which RIGHT on 24 wraps.
    EXPECT_EQ(t.f.get16(REC + 8), 2u);
    EXPECT_EQ(t.f.get32(opt::CDDA_START), 0xFFFFFFFFu);
    EXPECT_EQ(t.f.get32(opt::CDDA_RESUME), 0xFFFFFFFFu);
    // This row has a third text block for the count, at x 240 and REC + 80, on the same y as the
    // other two.
    const uint32_t a[] = {64, 64, 256, 0}, b[] = {192, 64, 256, 0}, cc[] = {240, 64, 256, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(t.f.get16(REC + 40 + 2 * k), a[k]) << k;
        EXPECT_EQ(t.f.get16(REC + 60 + 2 * k), b[k]) << k;
        EXPECT_EQ(t.f.get16(REC + 80 + 2 * k), cc[k]) << k;
    }
    EXPECT_EQ(t.f.get32(REC + 52), opt::SND_CDDA_LABEL);
    EXPECT_EQ(t.f.get32(REC + 68), 0x11400u);
    EXPECT_EQ(t.f.get32(REC + 88), 0x11600u);
}

TEST(OptionSoundRows, SetRow) {
    struct row {
        const char *name;
        int cursor, input;
        uint16_t pressed;
        uint16_t flag_before;
        std::vector<std::string> log;
        bool bar, continued;
    };
    // With input on its row the task may load a set, then hands over to the continuation before it
    // draws anything, so those cases log no draw and expect no bar. The mode switch comes before
    // the load and is skipped when the flag is already set. Without input the task draws the name
    // itself and does not continue.
    const row rows[] = {
        {"C with the flag 0: mode 1, the load, sound 1",
         2,
         1,
         B_C,
         0,
         {"pad", "mode 1", "load 2097152 5 -1 -1", "sound 1", "continue"},
         false,
         true},
        {"C with the flag set: no mode switch",
         2,
         1,
         B_C,
         1,
         {"pad", "load 2097152 5 -1 -1", "sound 1", "continue"},
         false,
         true},
        {"no C: the continuation only", 2, 1, B_RIGHT, 0, {"pad", "continue"}, false, true},
        {"no input: bar and name", 2, 0, B_C, 0, {"draw +40", "draw +60"}, true, false},
        {"cursor elsewhere: the name only", 1, 1, B_C, 0, {"draw +40", "draw +60"}, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        row_run t(96, r.cursor, r.input);
        t.pressed = r.pressed;
        t.f.put16(REC + 8, 5);
        t.f.put16(opt::SND_MODE_FLAG, r.flag_before);
        // The name is found in two steps. Set number 5 selects the u16 at offset 2 * 5 = 10, which
        // holds 7, and 7 selects the pointer at offset 4 * 7 = 28.
        t.f.put16(k0::SOUND_SET_INDEX + 10, 7);
        t.f.put32(opt::SND_SET_NAMES + 28, 0x06067700u);
        t.f.stub(k0::F_06008A0C, [&](sh2_ctx &c) { t.log.push_back("mode " + std::to_string(c.r[4])); });
        t.f.stub(k0::F_06008E34, [&](sh2_ctx &c) {
            t.log.push_back("load " + std::to_string(c.r[4]) + " " + std::to_string(c.r[5]) + " " +
                            std::to_string((int)c.r[6]) + " " + std::to_string((int)c.r[7]));
        });
        // The continuation: it gets the row's registers and returns from the task.
        t.f.stub(opt::F_06062970, [&](sh2_ctx &c) {
            t.log.push_back("continue");
            // The continuation relies on these registers as the task left them: a routine address,
            // a flag address, the constants 1 and 0, and the record.
            EXPECT_EQ(c.r[10], k0::F_060084E4);
            EXPECT_EQ(c.r[11], k0::FREE_SELECT);
            EXPECT_EQ(c.r[12], 1u);
            EXPECT_EQ(c.r[13], 0u);
            EXPECT_EQ(c.r[14], REC);
            // The stub has to unwind the task's stack frame: 8 bytes of locals, then PR and R10 to
            // R14 in ascending addresses. If the task saved its registers differently, this order
            // would have to follow, or the return address would be read from the wrong slot.
            c.r[15] += 8;
            for (uint32_t *reg : {&c.pr, &c.r[10], &c.r[11], &c.r[12], &c.r[13], &c.r[14]}) {
                *reg = t.f.get32(c.r[15]);
                c.r[15] += 4;
            }
            // Execution goes on at the restored return address, which ends the task as its own
            // return would.
            c.next = c.pr;
        });
        t.go(opt::F_0606288C);
        EXPECT_EQ(t.log, r.log);
        EXPECT_EQ(t.bar, r.bar ? t.bar_at(96) : std::vector<uint32_t>{});
        // The conditional operator binds more loosely than ||, so the whole expression is its
        // condition. The flag ends as 1 if it was set before or if C was acted on. The case with C
        // but no input expects 0, because its press is not read.
        EXPECT_EQ(t.f.get16(opt::SND_MODE_FLAG),
                  r.flag_before || (r.continued && (r.pressed & B_C)) ? 1u : 0u);
        // The name block is checked only where the task drew it itself. In the continued cases the
        // stub returns without filling it.
        if (!r.continued) {
            EXPECT_EQ(t.f.get32(REC + 72), 0x06067700u);
            EXPECT_EQ(t.f.get16(REC + 76), 1u);
        }
    }
}

}  // namespace
