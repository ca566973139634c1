// The attribute allocation screen's tasks: the information panel (label, letter, picture, name, level,
// remaining points), the attribute rows with their bar and the confirm dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the screen's task handlers one at a time on a single task record and compares what they
// draw. The rig turns each text, rectangle and bar segment call into a line of a log, so one
// comparison covers position, colour, content and order. Handlers keep their state at +2 of the
// record: 0 does the set-up and draws in the same frame, 1 only draws. They also read the screen's
// shared words: the slot, the record being edited, the cursor and the phase, which decides whether
// rows take input and whether the dialog shows.
constexpr uint32_t TASK = 0x06034000u;
// Working records are 36 bytes each. The level is at +14, followed by three groups of six bytes,
// one byte per attribute: base at +15, bonus at +21 and extra at +27.
constexpr uint32_t RECORD = 0x0601D6E4u + 36 * 3;  // slot 3's working record

struct tasks_rig {
    guest_fixture f{&vstart_module};
    std::vector<std::string> log;
    std::vector<uint32_t> sounds;
    uint16_t pad_new = 0;
    // Slot 3 with character 9 sets the offsets used by the tests: byte tables are read at +3,
    // halfword tables at +6, and pointer tables at +12 by slot or +36 by character.
    tasks_rig() {
        f.put8(vst::ALLOC_SLOT, 3);
        f.put32(vst::ALLOC_RECORD, RECORD);
        f.put8(k0::MATCH_ID + 3, 9);
        f.put16(TASK + 8, 100);
        f.put16(TASK + 10, 50);
        f.put32(TASK + 12, 0x12000);
        f.stub(k0::F_0600A076, [this](sh2_ctx &c) {
            uint32_t r = c.r[4];
            std::string s = "text " + std::to_string((int16_t)f.get16(r)) + "," +
                            std::to_string(f.get16(r + 2)) + " " + gt_hex(f.get32(r + 8)) + " r" +
                            std::to_string(f.get16(r + 16)) + " ";
            // Text built by a task lies inside its own record and is logged as character codes up
            // to 0xFFFF, so "65." is the letter A. Text from elsewhere is logged by address only.
            uint32_t a = f.get32(r + 12);
            if (a >= TASK && a < TASK + 128)
                for (; f.get16(a) != 0xFFFF && a < TASK + 128; a += 2) s += std::to_string(f.get16(a)) + ".";
            else
                s += gt_hex(a);
            log.push_back(s);
        });
        f.stub(k0::F_0600A1EE, [this](sh2_ctx &c) {
            std::string d = std::to_string(c.r[4]);
            if (c.r[6] == 2 && d.size() < 2) d = " " + d;
            for (size_t k = 0; k < d.size(); ++k) f.put16(c.r[5] + 2 * k, d[k] == ' ' ? 0 : d[k]);
            c.r[0] = std::to_string(c.r[4]).size();
        });
        // Rectangles are four halfwords, left, top, right and bottom, logged as "x0,y0-x1,y1".
        auto rect = [this](uint32_t r) {
            return std::to_string((int16_t)f.get16(r)) + "," + std::to_string(f.get16(r + 2)) + "-" +
                   std::to_string(f.get16(r + 4)) + "," + std::to_string(f.get16(r + 6));
        };
        f.stub(k0::F_06005E26, [this, rect](sh2_ctx &c) {
            log.push_back("fill " + rect(c.r[4]) + " p" + std::to_string(c.r[5]) + " c" +
                          std::to_string(c.r[6]));
        });
        f.stub(k0::F_06005E98, [this, rect](sh2_ctx &c) {
            log.push_back("back " + rect(c.r[4]) + " p" + std::to_string(c.r[5]));
        });
        f.stub(k0::F_06005D4C, [this, rect](sh2_ctx &c) {
            log.push_back("boxed " + rect(c.r[4]) + " p" + std::to_string(c.r[5]) + " c" +
                          std::to_string(c.r[6]));
        });
        // Checks the shape here, so that the log needs only the top left corner and the colour: a
        // segment is 4 wide and 12 high, with x in the high half of each corner word.
        auto quad = [this](const char *what, sh2_ctx &c) {
            uint32_t v = c.r[7];
            EXPECT_EQ(c.r[4], 256u);
            EXPECT_EQ(c.r[5], 0xC0u);
            EXPECT_EQ(f.get32(c.r[15]), 0u);  // the gouraud word
            uint32_t x = f.get32(v) >> 16, y0 = f.get32(v) & 0xFFFF;
            EXPECT_EQ(f.get32(v + 4), ((x + 4) << 16) | y0);
            EXPECT_EQ(f.get32(v + 8), ((x + 4) << 16) | (y0 + 12));
            EXPECT_EQ(f.get32(v + 12), (x << 16) | (y0 + 12));
            log.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y0) + " c" +
                          std::to_string(c.r[6]));
        };
        // Filled segments are logged as "seg" and outlined ones as "out".
        f.stub(k0::F_0600AB18, [quad](sh2_ctx &c) { quad("seg", c); });
        f.stub(k0::F_0600AA64, [quad](sh2_ctx &c) { quad("out", c); });
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) { f.put16(f.get32(c.r[15]) + 4, pad_new); });
        f.stub(k0::F_060080C4);
        f.stub(k0::F_060080D8);
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    }
    // State 0 makes the handler set itself up first; state 1 continues with what an earlier run
    // left in the record.
    void run(uint32_t entry, uint32_t state = 0) {
        f.put16(TASK + 2, state);
        f.c.r[4] = TASK;
        f.run(entry);
    }
};

// Slot and character choose the texts: the label comes from the slot's entry unless its
// per-character byte is set, and the name from entry 9. A letter is 64 plus its number, so 1 is
// code 65 and 6 is code 70. Second parts use patterns 0x400 further on.
TEST(VstartAllocPanel, Texts) {
    struct text_case {
        const char *name;
        uint32_t entry;
        uint32_t cpu, letter;
        std::vector<std::string> log;
    } cases[] = {
        {"label of a plain slot", vst::F_06063B1C, 0, 1, {"text 100,50 00012000 r1 06060000"}},
        {"label with a per-character byte", vst::F_06063B1C, 5, 1, {"text 100,50 00012000 r1 06071FBE"}},
        {"letter 1",
         vst::F_06063BB4,
         0,
         1,
         {"text 100,50 00012000 r1 65.", "text 116,50 00012400 r1 060696C2"}},
        {"letter 6",
         vst::F_06063BB4,
         0,
         6,
         {"text 100,50 00012000 r1 70.", "text 116,50 00012400 r1 060696C2"}},
        {"name", vst::F_06063C4E, 0, 1, {"text 100,50 00012000 r1 06041234"}},
        {"level",
         vst::F_06063CD0,
         0,
         1,
         {"text 100,50 00012000 r1 060696CC", "text 148,50 00012400 r1 49.50.51."}},
    };
    for (const text_case &tc : cases) {
        SCOPED_TRACE(tc.name);
        tasks_rig k;
        k.f.put32(vst::ROW_LABELS + 12, 0x06060000u);
        k.f.put32(vst::CHAR_NAMES + 4 * 9, 0x06041234u);
        k.f.put8(k0::MATCH_CPU + 3, tc.cpu);
        k.f.put8(k0::MATCH_LETTER + 3, tc.letter);
        k.f.put8(RECORD + 14, 123);
        k.run(tc.entry, 0);
        EXPECT_EQ(k.log, tc.log);
        EXPECT_EQ(k.f.get16(TASK + 2), 1u);
        // later frames draw the same without a new set-up
        k.log.clear();
        // Level and letter change after the set-up, yet the log must stay the same: the text is
        // built once and kept in the task record.
        k.f.put8(RECORD + 14, 7);
        k.f.put8(k0::MATCH_LETTER + 3, 2);
        k.run(tc.entry, 1);
        EXPECT_EQ(k.log, tc.log);
    }
}

// The points left are the level minus the sum of the six bonus bytes: 20 - (1 + 2 + 5) = 12. The
// closing text moves with the digit count, 8 per digit: x is 172 + 8 * 1 = 180 for "0" and 172 + 8
// * 3 = 196 for "150".
TEST(VstartAllocPanel, RemainingPoints) {
    struct remain_case {
        const char *name;
        uint32_t level;
        std::vector<uint8_t> bonus;
        std::string digits;
        int tail_x;
    } cases[] = {
        {"none left", 6, {1, 1, 1, 1, 1, 1}, "48.", 180},
        {"twelve", 20, {1, 2, 0, 0, 5, 0}, "49.50.", 188},
        {"all", 150, {0, 0, 0, 0, 0, 0}, "49.53.48.", 196},
    };
    for (const remain_case &rc : cases) {
        SCOPED_TRACE(rc.name);
        tasks_rig k;
        k.f.put8(RECORD + 14, rc.level);
        k.f.put_bytes(RECORD + 21, rc.bonus);
        k.run(vst::F_06063DB6, 0);
        ASSERT_EQ(k.log.size(), 3u);
        EXPECT_EQ(k.log[0], "text 100,50 00012000 r1 060696D8");
        EXPECT_EQ(k.log[1], "text 164,50 00012400 r1 " + rc.digits);
        EXPECT_EQ(k.log[2], "text " + std::to_string(rc.tail_x) + ",50 00012600 r1 060696E4");
    }
    tasks_rig k;  // the subroutine: signed, R0 to R4 only
    // More points spent than the level gives: 2 - (3 + 1) = -2. The result is not clamped at 0.
    k.f.put8(RECORD + 14, 2);
    k.f.put_bytes(RECORD + 21, {3, 0, 0, 0, 0, 1});
    k.f.run(vst::F_06063D70);
    EXPECT_EQ(k.f.c.r[0], 0xFFFFFFFEu);
}

TEST(VstartAllocPanel, PanelsAndPicture) {
    tasks_rig k;
    k.run(vst::F_0606389A, 0);
    EXPECT_EQ(k.log, (std::vector<std::string>{"boxed 12,6-308,78 p0 c2", "boxed 12,82-308,218 p0 c2"}));
    tasks_rig p;
    std::vector<call_rec> calls;
    p.f.put32(vst::ID_FILE_NAMES + 4 * 9, 0x06041000u);
    // Palette numbers count 2-byte entries, so 48 becomes the 96 bytes added to the copy's source
    // below.
    p.f.put16(k0::MATCH_PALETTE + 6, 48);
    p.f.stub(k0::F_06009124, [&p](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 0x06041000u);
        EXPECT_EQ(c.r[5], 0x00280000u);
        // The stub plays the loaded file. Word 0 is the offset of the picture data and word 3 that
        // of the palettes, both from the start of the file: 0x400 leads to 0x00280400 and 0x2000
        // to 0x00282000.
        p.f.put32(0x00280000u, 0x400);
        p.f.put32(0x0028000Cu, 0x2000);
    });
    p.f.stub(k0::F_06009908, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 0x0602947Cu);
        EXPECT_EQ(c.r[5], 0x00282000u + 96);
        EXPECT_EQ(c.r[6], 16u);
    });
    p.f.stub(k0::F_06005C04, [&p](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], TASK + 12);
        // The initialiser clears the object, so fields written before it would be lost; the draw
        // stub checks that they were filled in afterwards.
        p.f.fill(c.r[4], c.r[4] + 60, 0);
    });
    int draws = 0;
    p.f.stub(k0::F_06005CCA, [&](sh2_ctx &c) {
        ++draws;
        uint32_t o = c.r[4];
        EXPECT_EQ(o, TASK + 12);
        EXPECT_EQ(p.f.get32(o + 40), 0x00280400u);
        EXPECT_EQ(p.f.get16(o + 12), 100u);
        EXPECT_EQ(p.f.get16(o + 14), 50u);
        EXPECT_EQ(p.f.get16(o + 8), 203u);
        EXPECT_EQ(p.f.get16(o + 28), 256u);
        EXPECT_EQ(p.f.get16(o + 34), 32u);
    });
    p.run(vst::F_06063A7E, 0);
    EXPECT_EQ(p.f.get16(TASK + 2), 1u);
    EXPECT_EQ(p.f.calls.size(), 4u);  // load, copy, init, draw
    p.run(vst::F_06063A7E, 1);
    EXPECT_EQ(draws, 2);
    // The file, the palette and the object are prepared in the first frame only.
    EXPECT_EQ(p.f.calls.size(), 1u);  // the draw only
}

// Row 2 of the screen: x 16, y 134; the record's attribute 2.
struct row_rig : tasks_rig {
    // The values match what the screen's first frame gives row 2: y is 102 + 2 * 16 and the
    // pattern 0x14000 + 2 * 0x800. The cursor is on this row and the phase is 1, so input is
    // accepted unless a test changes them.
    row_rig(uint32_t base, uint32_t bonus, uint32_t extra, uint32_t level) {
        f.put16(TASK + 8, 16);
        f.put16(TASK + 10, 134);
        f.put16(TASK + 12, 2);
        f.put32(TASK + 28, 0x15000);
        f.put8(RECORD + 14, level);
        f.put8(RECORD + 15 + 2, base);
        f.put8(RECORD + 21 + 2, bonus);
        f.put8(RECORD + 27 + 2, extra);
        f.put16(vst::ALLOC_CURSOR, 2);
        f.put16(vst::ALLOC_PHASE, 1);
    }
    uint32_t bonus() const { return f.get8(RECORD + 21 + 2); }
};

// RIGHT needs both a point left (level minus all bonuses) and a total below 32; 20 + 2 + 10 is
// already 32. LEFT stops at 0. With both keys RIGHT is applied first, 3 to 4 and back to 3, with
// two sounds. Refused keys are silent. Phase 0 shows the cursor bar but takes no keys.
TEST(VstartAllocRows, Editing) {
    struct edit_case {
        const char *name;
        uint32_t base, bonus, extra, level;
        uint16_t pad;
        int phase, cursor;
        uint32_t bonus_after;
        std::vector<uint32_t> sounds;
        bool cursor_bar;
    } cases[] = {
        {"RIGHT adds a point", 10, 3, 0, 10, 0x0080, 1, 2, 4, {0}, true},
        {"RIGHT with no points left", 10, 3, 0, 3, 0x0080, 1, 2, 3, {}, true},
        {"RIGHT at 32", 20, 2, 10, 30, 0x0080, 1, 2, 2, {}, true},
        {"LEFT takes one back", 10, 3, 0, 10, 0x0040, 1, 2, 2, {0}, true},
        {"LEFT at 0", 10, 0, 0, 10, 0x0040, 1, 2, 0, {}, true},
        {"RIGHT then LEFT", 10, 3, 0, 10, 0x00C0, 1, 2, 3, {0, 0}, true},
        {"opening: the bar but no input", 10, 3, 0, 10, 0x0080, 0, 2, 3, {}, true},
        {"dialog: no bar, no input", 10, 3, 0, 10, 0x0080, 2, 2, 3, {}, false},
        {"another row's cursor", 10, 3, 0, 10, 0x0080, 1, 1, 3, {}, false},
    };
    for (const edit_case &ec : cases) {
        SCOPED_TRACE(ec.name);
        row_rig k(ec.base, ec.bonus, ec.extra, ec.level);
        k.f.put16(vst::ALLOC_PHASE, ec.phase);
        k.f.put16(vst::ALLOC_CURSOR, ec.cursor);
        k.pad_new = ec.pad;
        k.run(vst::F_06063EB2, 0);  // the set-up, then the frame
        EXPECT_EQ(k.bonus(), ec.bonus_after);
        EXPECT_EQ(k.sounds, ec.sounds);
        // The cursor bar, when there is one, is the first thing drawn.
        EXPECT_EQ(!k.log.empty() && k.log[0] == "fill 16,134-96,150 p64 c19", ec.cursor_bar);
    }
}

TEST(VstartAllocRows, SetUpAndBar) {
    row_rig k(10, 3, 0, 13);
    // In phase 3 the cursor bar is absent, so the log starts with the row's texts.
    k.f.put16(vst::ALLOC_PHASE, 3);
    k.run(vst::F_06063EB2, 0);
    // The set-up stores the addresses of the attribute's own bytes, offset by row 2: 15 + 2, 21 +
    // 2 and 27 + 2.
    EXPECT_EQ(k.f.get32(TASK + 16), RECORD + 17);
    EXPECT_EQ(k.f.get32(TASK + 20), RECORD + 23);
    EXPECT_EQ(k.f.get32(TASK + 24), RECORD + 29);
    const call_rec &rep = k.f.calls[0];
    EXPECT_EQ(rep.addr, k0::F_060080C4);
    EXPECT_EQ(rep.r[4], TASK + 88);
    EXPECT_EQ(rep.r[5], 32u);
    EXPECT_EQ(rep.r[6], 2u);
    // The repeat mask 0xC0 is LEFT and RIGHT together.
    EXPECT_EQ(rep.r[7], 0xC0u);
    ASSERT_EQ(k.log.size(), 2u + 32u);
    EXPECT_EQ(k.log[0], "text 16,134 00015000 r1 06069706");
    EXPECT_EQ(k.log[1], "text 80,134 00015400 r1 49.51.");
    // One segment per point, 6 apart from x 104. With base 10 and bonus 3, segments 0 to 9 have
    // colour 49, 10 to 12 have colour 50, and the other 19 are outlines that bring the bar to 32.
    for (int s = 0; s < 32; ++s) {
        SCOPED_TRACE("segment " + std::to_string(s));
        const char *what = s < 13 ? "seg" : "out";
        int colour = s < 10 ? 49 : s < 13 ? 50 : 52;
        EXPECT_EQ(k.log[2 + s],
                  std::string(what) + " " + std::to_string(104 + 6 * s) + ",136 c" + std::to_string(colour));
    }
    // a value past 32: more filled segments and no outline
    row_rig o(30, 2, 3, 13);
    o.f.put16(vst::ALLOC_PHASE, 3);
    o.run(vst::F_06063EB2, 0);
    ASSERT_EQ(o.log.size(), 2u + 35u);
    EXPECT_EQ(o.log[2 + 30], "seg 284,136 c51");
    EXPECT_EQ(o.log.back(), "seg 308,136 c50");
}

// The dialog's task runs from the start but draws only in phase 2. The highlight lies behind the
// text at x 192 for choice 0 and behind the one at 240 for choice 1. It is submitted first and the
// background last, an order the log comparison also fixes.
TEST(VstartAllocRows, Dialog) {
    for (uint32_t no : {0u, 1u}) {
        SCOPED_TRACE("choice " + std::to_string(no));
        tasks_rig k;
        k.f.put16(TASK + 8, 160);
        k.f.put16(TASK + 10, 200);
        k.f.put32(TASK + 12, 0x17000);
        k.f.put16(vst::ALLOC_PHASE, 1);
        k.run(vst::F_0606392E, 0);
        // The set-up was done in phase 1, so the next run can start at state 1.
        EXPECT_TRUE(k.log.empty());
        k.f.put16(vst::ALLOC_PHASE, 2);
        k.f.put16(vst::ALLOC_CONFIRM_NO, no);
        k.run(vst::F_0606392E, 1);
        EXPECT_EQ(k.log, (std::vector<std::string>{
                             no ? "fill 230,200-266,216 p64 c19" : "fill 186,200-222,216 p64 c19",
                             "text 48,200 00017000 r1 06069698", "text 192,200 00017500 r1 060696B4",
                             "text 240,200 00017600 r1 060696BC", "back 32,200-288,216 p0"}));
    }
}

}  // namespace
