// The selection rows and the character grid: every kernel draw call with its arguments, for rows with
// and without a cursor, each editing form, and the grid's lines, banks and names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the row drawing routine with the kernel's draw calls stubbed and compares the calls it
// makes, as lines of text in order, with the expected lists. The rig lays out one row record for
// slot 2, six cursor records, strings and a small file in guest memory; a test then sets the
// selection, may place a cursor, and runs the routine. One entry point draws the normal columns,
// the editing forms and, while column 1 is edited, the character grid, so the row and grid tests
// share the rig. Each case builds a fresh rig, because the log is not cleared between runs.
constexpr uint32_t CURSORS = 0x06033000u;
constexpr uint32_t ROW = 0x06034000u;      // the row record of slot 2
constexpr uint32_t STRINGS = 0x06040000u;  // the strings of the test, 0x40 apart
// Palette offsets count from this base, and the part at +0x100 is the last address in the expected
// object lines.
constexpr uint32_t FILE = 0x00200000u;

// Corners are read as signed 16-bit values, so one left of or above the origin prints as a
// negative number. The form is x1,y1-x2,y2, such as 14,92-72,116.
std::string rect_at(const guest_fixture &f, uint32_t r) {
    auto s = [&](uint32_t o) { return std::to_string((int16_t)f.get16(r + o)); };
    return s(0) + "," + s(2) + "-" + s(4) + "," + s(6);
}

// The stubs capture this rig's address, so it must not be copied or moved after construction. They
// append to one log in call order, which lets a test check the order of fills, texts and objects
// as well as their arguments.
struct draw_rig {
    guest_fixture f{&vstart_module};
    std::vector<std::string> log;
    draw_rig() {
        // Cursor i starts on row i, so cursor 2 already points at the tested row. It does not
        // count there until cursor() gives it phase 1 or 2.
        for (uint32_t i = 0; i < 6; ++i) {
            f.put32(vst::SELECT_SLOTS + 4 * i, CURSORS + 128 * i);
            f.put16(CURSORS + 128 * i + vst::CUR_ROW, i);
        }
        // State 1 is the drawing state; StateWord overwrites this word to try the others.
        f.put16(ROW + 2, 1);
        f.put16(ROW + vst::ROW_SLOT, 2);
        f.put16(ROW + vst::ROW_X, 16);
        f.put16(ROW + vst::ROW_Y, 96);
        f.put32(ROW + vst::ROW_GLYPH, 0x15000);
        // strings: a label per mode, kind labels, names; each of (id % 4) + 1 codes
        auto str = [&](uint32_t a, uint32_t n) {
            // Codes count up from 'a', so the logged text shows the length at once: 'abcd' is a
            // four-code string.
            for (uint32_t k = 0; k < n; ++k) f.put16(a + 2 * k, 'a' + k);
            f.put16(a + 2 * n, 0xFFFF);
        };
        // The lengths tell the strings apart in the log: short kind label 2, out 3, slot label 4,
        // other 5, random name 6, long kind label 7.
        str(vst::ROW_LABEL_OUT, 3);
        str(vst::ROW_LABEL_OTHER, 5);
        str(vst::RANDOM_NAME, 6);
        for (uint32_t i = 0; i < 6; ++i) f.put32(vst::ROW_LABELS + 4 * i, STRINGS + 0x40 * i);
        for (uint32_t i = 0; i < 6; ++i) str(STRINGS + 0x40 * i, 4);
        for (uint32_t k = 0; k < 3; ++k) {
            f.put32(vst::KIND_SHORT + 4 * k, STRINGS + 0x200 + 0x40 * k);
            f.put32(vst::KIND_LONG + 4 * k, STRINGS + 0x400 + 0x40 * k);
            str(STRINGS + 0x200 + 0x40 * k, 2);
            str(STRINGS + 0x400 + 0x40 * k, 7);
        }
        // Cell and id differ, so mixing them up changes the name: cell 3 is id 60 - 3 = 57, whose
        // name has 57 % 4 + 1 = 2 codes, 'ab'.
        for (uint32_t g = 0; g < 45; ++g) f.put16(k0::SOUND_SET_INDEX + 2 * g, 60 - g);
        for (uint32_t id = 0; id < 64; ++id) f.put32(vst::CHAR_NAMES + 4 * id, STRINGS + 0x800 + 0x40 * id);
        for (uint32_t id = 0; id < 64; ++id) str(STRINGS + 0x800 + 0x40 * id, id % 4 + 1);
        f.put32(vst::SELECT_FILE, FILE);
        f.put32(vst::SELECT_FILE_PART0, FILE + 0x100);
        f.put32(vst::SELECT_VRAM, 0x25C60000u);
        f.put32(vst::SELECT_FILE_PALETTES, FILE + 0x40);
        // One offset per cell, 0x100 apart, with 32 bytes per variant inside it. Cell 3 in variant
        // 2 gives 0x1000 + 0x300 + 0x40 = 0x1340, hence the copy source 00201340.
        for (uint32_t k = 0; k < 45; ++k) f.put32(FILE + 0x40 + 4 * k, 0x1000 + 0x100 * k);

        // Counts the codes below 0x8000, so the 0xFFFF end code stops it. Centred positions in the
        // expected lines depend on this length, at 8 pixels a code.
        f.stub(k0::F_0600A19A, [this](sh2_ctx &c) {
            uint32_t n = 0;
            while (f.get16(c.r[4] + 2 * n) < 0x8000) ++n;
            c.r[0] = n;
        });
        // The record and its string are read during the call, so text in a temporary buffer, such
        // as the level's digits, is logged before it can change.
        f.stub(k0::F_0600A076, [this](sh2_ctx &c) {
            uint32_t r = c.r[4];
            std::string s = "text " + std::to_string((int16_t)f.get16(r)) + "," +
                            std::to_string((int16_t)f.get16(r + 2)) + " p" + std::to_string(f.get16(r + 4)) +
                            " b" + std::to_string(f.get16(r + 6)) + " g" + gt_hex(f.get32(r + 8)) + " r" +
                            std::to_string(f.get16(r + 16)) + " '";
            for (uint32_t a = f.get32(r + 12); f.get16(a) != 0xFFFF; a += 2) s += (char)f.get16(a);
            log.push_back(s + "'");
        });
        f.stub(k0::F_06005E26, [this](sh2_ctx &c) {
            log.push_back("fill " + rect_at(f, c.r[4]) + " p" + std::to_string(c.r[5]) + " c" +
                          std::to_string(c.r[6]));
        });
        f.stub(k0::F_06005DC6, [this](sh2_ctx &c) {
            log.push_back("line " + rect_at(f, c.r[4]) + " p" + std::to_string(c.r[5]) + " c" +
                          std::to_string(c.r[6]));
        });
        // Writes no end code and returns the digit count. The caller has to put 0xFFFF after the
        // digits, or the text stub would read on past them.
        f.stub(k0::F_0600A1EE, [this](sh2_ctx &c) {  // left-aligned digits
            std::string d = std::to_string(c.r[4]);
            for (size_t k = 0; k < d.size(); ++k) f.put16(c.r[5] + 2 * k, d[k]);
            c.r[0] = d.size();
        });
        // Clears the 60-byte object record, so a field the drawing code leaves unset afterwards is
        // logged as 0.
        f.stub(k0::F_06005C82, [this](sh2_ctx &c) { f.fill(c.r[4], c.r[4] + 60, 0); });
        // The last two values are the pointers at +36 and +40; the tests expect SELECT_VRAM and
        // the file part there.
        f.stub(k0::F_06005CCA, [this](sh2_ctx &c) {
            uint32_t o = c.r[4];
            log.push_back("obj f" + std::to_string(f.get16(o + 8)) + " " +
                          std::to_string((int16_t)f.get16(o + 12)) + "," +
                          std::to_string((int16_t)f.get16(o + 14)) + " p" + std::to_string(f.get16(o + 28)) +
                          " b" + std::to_string(f.get16(o + 34)) + " " + gt_hex(f.get32(o + 36)) + " " +
                          gt_hex(f.get32(o + 40)));
        });
        f.stub(k0::F_06009908, [this](sh2_ctx &c) {
            log.push_back("copy " + gt_hex(c.r[4]) + " " + gt_hex(c.r[5]) + " " + std::to_string(c.r[6]));
        });
        // A signed remainder with its own register use: the divisor comes in R0, the dividend in
        // R1, and the result replaces R0.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // With this flag set, cells 0 to 44 can be chosen whatever AVAILABLE holds; the grid tests
        // overwrite it to try the other case.
        f.put8(k0::FREE_SELECT, 1);
    }
    // Fills the entry of slot 2, at 2 x 12 = 24 bytes into the table, which must match the slot
    // number stored in the row record. The kind is a byte, the other fields are 16-bit.
    void slot(uint16_t mode, int grid, int variant, int letter, int kind, int level) {
        uint32_t e = k0::SLOT_SELECTION + 24;
        f.put16(e + vst::SEL_MODE, mode);
        f.put16(e + vst::SEL_GRID, grid);
        f.put16(e + vst::SEL_VARIANT, variant);
        f.put16(e + vst::SEL_LETTER, letter);
        f.put8(e + vst::SEL_KIND, kind);
        f.put16(e + vst::SEL_LEVEL, level);
    }
    // The column places the box in phase 1, the edit column in phase 2. They are separate fields,
    // so a test can set them apart and see which one is used.
    void cursor(uint32_t i, int phase, int row, int column, int edit_column = 0) {
        uint32_t r = CURSORS + 128 * i;
        f.put16(r + vst::CUR_PHASE, phase);
        f.put16(r + vst::CUR_ROW, row);
        f.put16(r + vst::CUR_COLUMN, column);
        f.put16(r + vst::CUR_EDIT_COLUMN, edit_column);
    }
    void run() {
        f.c.r[4] = ROW;
        f.run(vst::F_06062630);
    }
};

// The five normal columns of slot 2 (X 16, Y 96, G 0x15000): mode 1, cell 3 (id 57, 2 codes),
// variant 2, letter 1, kind 1, level 7.
const std::vector<std::string> NORMAL = {
    "text 24,96 p256 b0 g00015000 r1 'abcd'",
    "text 96,96 p256 b0 g00015800 r1 'ab'",
    "copy 0602957C 00201340 16",
    "obj f4 82,116 p128 b160 25C60000 00200100",
    "line 70,92-94,117 p192 c2",
    "text 216,96 p256 b0 g00016800 r1 'ab'",
    "text 232,96 p256 b0 g00016880 r1 '7'",
    "text 276,96 p256 b0 g00016000 r1 'B'",
};

// A column's box is filled just before the first call of that column, so the fill moves through
// the list while the other calls keep their order. Column 1 owns four calls (name, palette copy,
// object, line) and its fill precedes them all. With no cursor found, the record gets index
// 0xFFFF, mode 0 and column 5, one past the last column, so no column matches.
TEST(VstartRows, ColumnsAndTheirBoxes) {
    struct row_case {
        const char *name;
        std::vector<int> cursor;  // index, phase, row, column (empty: none)
        std::vector<std::string> log;
        uint32_t found, column, mode;
    } cases[] = {
        {"no cursor", {}, NORMAL, 0xFFFF, 5, 0},
        {"a ready cursor on the row is ignored", {1, 3, 2, 0}, NORMAL, 0xFFFF, 5, 0},
        {"a cursor out of the match is ignored", {1, 0, 2, 0}, NORMAL, 0xFFFF, 5, 0},
        {"column 0",
         {4, 1, 2, 0},
         {"fill 14,92-72,116 p64 c19", NORMAL[0], NORMAL[1], NORMAL[2], NORMAL[3], NORMAL[4], NORMAL[5],
          NORMAL[6], NORMAL[7]},
         4,
         0,
         1},
        {"column 1",
         {4, 1, 2, 1},
         {NORMAL[0], "fill 72,92-192,116 p64 c19", NORMAL[1], NORMAL[2], NORMAL[3], NORMAL[4], NORMAL[5],
          NORMAL[6], NORMAL[7]},
         4,
         1,
         1},
        {"column 2",
         {4, 1, 2, 2},
         {NORMAL[0], NORMAL[1], NORMAL[2], NORMAL[3], NORMAL[4], "fill 192,92-228,116 p64 c19", NORMAL[5],
          NORMAL[6], NORMAL[7]},
         4,
         2,
         1},
        {"column 3",
         {4, 1, 2, 3},
         {NORMAL[0], NORMAL[1], NORMAL[2], NORMAL[3], NORMAL[4], NORMAL[5], "fill 228,92-256,116 p64 c19",
          NORMAL[6], NORMAL[7]},
         4,
         3,
         1},
        {"column 4",
         {4, 1, 2, 4},
         {NORMAL[0], NORMAL[1], NORMAL[2], NORMAL[3], NORMAL[4], NORMAL[5], NORMAL[6],
          "fill 256,92-306,116 p64 c19", NORMAL[7]},
         4,
         4,
         1},
    };
    for (const row_case &rc : cases) {
        SCOPED_TRACE(rc.name);
        draw_rig k;
        k.slot(1, 3, 2, 1, 1, 7);
        if (!rc.cursor.empty()) k.cursor(rc.cursor[0], rc.cursor[1], rc.cursor[2], rc.cursor[3]);
        k.run();
        EXPECT_EQ(k.log, rc.log);
        EXPECT_EQ(k.f.get16(ROW + vst::ROW_CURSOR), rc.found);
        EXPECT_EQ(k.f.get16(ROW + vst::ROW_COLUMN), rc.column);
        EXPECT_EQ(k.f.get16(ROW + vst::ROW_MODE), rc.mode);
        // The allowed range is six bytes, room for the three 16-bit results read above; any other
        // write to RAM fails the case.
        k.f.expect_ram_only({{ROW + 10, ROW + 16}});
    }
}

// The search must settle on index 3 although cursor 5 is on the row as well. Cursor 5 is in phase
// 1 and would give mode 1 and a fill without an outline, so both the mode and the last log line
// tell which one won.
TEST(VstartRows, TwoCursorsOnTheRowTheLowerIndexCounts) {
    draw_rig k;
    k.slot(1, 3, 2, 1, 1, 7);
    k.cursor(5, 1, 2, 4);
    // Column and edit column differ on purpose: the box at 256 can come only from edit column 4,
    // since column 0 would put it at 14.
    k.cursor(3, 2, 2, 0, 4);
    k.run();
    EXPECT_EQ(k.f.get16(ROW + vst::ROW_CURSOR), 3u);
    EXPECT_EQ(k.f.get16(ROW + vst::ROW_MODE), 2u);
    EXPECT_EQ(k.log.back(), "line 256,92-306,116 p256 c2");  // column 4 editing
}

// The short kind label and the level are centred as one text on X 228. 'ab' and '7' take 3 x 8 =
// 24 pixels and start at 228 - 12 = 216; with '123' they take 40 and start at 208. The level
// follows two codes later, at +16. Level 199 and letter 6 are drawn as '?', while level 0 is drawn
// as '0' and letter 0 as 'A'.
TEST(VstartRows, FieldForms) {
    struct field_case {
        const char *name;
        uint16_t mode;
        int letter, level;
        std::vector<std::string> tail;  // from the kind label on
    } cases[] = {
        {"level 199",
         1,
         1,
         199,
         {"text 216,96 p256 b0 g00016800 r1 'ab'", "text 232,96 p256 b0 g00016880 r1 '?'",
          "text 276,96 p256 b0 g00016000 r1 'B'"}},
        {"level 0",
         1,
         1,
         0,
         {"text 216,96 p256 b0 g00016800 r1 'ab'", "text 232,96 p256 b0 g00016880 r1 '0'",
          "text 276,96 p256 b0 g00016000 r1 'B'"}},
        {"three digits",
         1,
         1,
         123,
         {"text 208,96 p256 b0 g00016800 r1 'ab'", "text 224,96 p256 b0 g00016880 r1 '123'",
          "text 276,96 p256 b0 g00016000 r1 'B'"}},
        {"letter 6",
         1,
         6,
         7,
         {"text 216,96 p256 b0 g00016800 r1 'ab'", "text 232,96 p256 b0 g00016880 r1 '7'",
          "text 276,96 p256 b0 g00016000 r1 '?'"}},
        {"letter 0",
         1,
         0,
         7,
         {"text 216,96 p256 b0 g00016800 r1 'ab'", "text 232,96 p256 b0 g00016880 r1 '7'",
          "text 276,96 p256 b0 g00016000 r1 'A'"}},
    };
    for (const field_case &fc : cases) {
        SCOPED_TRACE(fc.name);
        draw_rig k;
        k.slot(fc.mode, 3, 2, fc.letter, 1, fc.level);
        k.run();
        // Stops the test on a short log, since the iterator begin() + 5 below would otherwise run
        // past its end.
        ASSERT_EQ(k.log.size(), 8u);
        EXPECT_EQ(std::vector<std::string>(k.log.begin() + 5, k.log.end()), fc.tail);
    }
    // the label by mode: out, in use (the slot's own label), other
    const char *labels[3] = {"text 28,96 p256 b0 g00015000 r1 'abc'",
                             "text 24,96 p256 b0 g00015000 r1 'abcd'",
                             "text 20,96 p256 b0 g00015000 r1 'abcde'"};
    // The three labels are centred on X 40: 3 codes start at 40 - 12 = 28, 4 at 24 and 5 at 20.
    for (uint16_t mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        draw_rig k;
        k.slot(mode, 3, 2, 1, 1, 7);
        k.run();
        EXPECT_EQ(k.log[0], labels[mode]);
    }
}

// Editing adds an outline to the fill and draws both after the column's own text. Columns 2 and 3
// share one wide box from 192 to 256, centred on 224: column 2 shows the long kind label alone (7
// codes, 224 - 28 = 196), column 3 the level alone (224 - 4 = 220). An edit column outside the
// known ones suppresses the whole row, not just the box. Column 1 opens the grid and has its own
// tests.
TEST(VstartRows, EditingForms) {
    struct edit_case {
        const char *name;
        int edit_column;
        std::vector<std::string> log;
    } cases[] = {
        {"column 0",
         0,
         {"text 24,96 p256 b0 g00015000 r1 'abcd'", "fill 14,92-72,116 p64 c19", "line 14,92-72,116 p256 c2",
          NORMAL[1], NORMAL[2], NORMAL[3], NORMAL[4], NORMAL[5], NORMAL[6], NORMAL[7]}},
        {"column 2",
         2,
         {NORMAL[0], NORMAL[1], NORMAL[2], NORMAL[3], NORMAL[4], "text 196,96 p256 b0 g00016800 r1 'abcdefg'",
          "fill 192,92-256,116 p64 c19", "line 192,92-256,116 p256 c2", NORMAL[7]}},
        {"column 3",
         3,
         {NORMAL[0], NORMAL[1], NORMAL[2], NORMAL[3], NORMAL[4], "text 220,96 p256 b0 g00016800 r1 '7'",
          "fill 192,92-256,116 p64 c19", "line 192,92-256,116 p256 c2", NORMAL[7]}},
        {"column 4",
         4,
         {NORMAL[0], NORMAL[1], NORMAL[2], NORMAL[3], NORMAL[4], NORMAL[5], NORMAL[6], NORMAL[7],
          "fill 256,92-306,116 p64 c19", "line 256,92-306,116 p256 c2"}},
        {"column 7 draws nothing", 7, {}},
        {"a negative column draws nothing", -1, {}},
    };
    for (const edit_case &ec : cases) {
        SCOPED_TRACE(ec.name);
        draw_rig k;
        k.slot(1, 3, 2, 1, 1, 7);
        // The plain column is kept at 0 for the negative case, so the edit column is the one field
        // out of range.
        k.cursor(0, 2, 2, ec.edit_column < 0 ? 0 : ec.edit_column, ec.edit_column);
        k.run();
        EXPECT_EQ(k.log, ec.log);
    }
}

// States 2 and 0x8000 must neither draw nor write; the second is negative when read as a signed
// word, so it also covers the low side of the range. State 0 moves on to 1 and draws in the same
// call, so the row is not blank for a frame.
TEST(VstartRows, StateWord) {
    for (uint32_t state : {2u, 0x8000u}) {
        SCOPED_TRACE(state);
        draw_rig k;
        k.f.put16(ROW + 2, state);
        k.run();
        EXPECT_TRUE(k.log.empty());
        k.f.expect_ram_only({});
    }
    draw_rig k;  // the first call draws already
    k.f.put16(ROW + 2, 0);
    k.run();
    EXPECT_EQ(k.f.get16(ROW + 2), 1u);
    // No selection was set here, so the check is on the number of calls and not on their text.
    EXPECT_EQ(k.log.size(), 8u);
}

// Cell 47 lies past the 45 entries of the id and palette tables, so it takes its own name, frame
// 46 and the first palette offset: 0x1000 + 3 x 32 = 0x1060 for variant 3.
TEST(VstartRows, RandomCellInColumnOne) {
    draw_rig k;
    k.slot(1, 47, 3, 1, 1, 7);
    k.run();
    EXPECT_EQ(k.log[1], "text 96,96 p256 b0 g00015800 r1 'abcdef'");
    EXPECT_EQ(k.log[2], "copy 0602957C 00201060 16");  // the first offset, variant 3
    EXPECT_EQ(k.log[3], "obj f46 82,116 p128 b160 25C60000 00200100");
}

TEST(VstartGrid, Lines) {
    struct grid_case {
        const char *name;
        int cell;
        bool all;
        std::vector<std::string> log;
    } cases[] = {
        {"line 5 with the random cell",
         47,
         true,
         {"text 232,96 p256 b0 g00015400 r1 'abcdef'", "fill 14,92-306,116 p64 c19",
          "line 14,92-306,116 p256 c2", "line 184,92-208,116 p272 c18", "fill 184,92-208,116 p64 c2",
          "obj f41 28,116 p128 b896 25C60000 00200100", "obj f42 52,116 p128 b912 25C60000 00200100",
          "obj f43 76,116 p128 b928 25C60000 00200100", "obj f44 100,116 p128 b944 25C60000 00200100",
          "obj f45 124,116 p128 b960 25C60000 00200100", "obj f46 196,116 p128 b1008 25C60000 00200100"}},
        {"a refused cell: no name, bank 976",
         45,
         false,
         {"fill 14,92-306,116 p64 c19", "line 14,92-306,116 p256 c2", "line 136,92-160,116 p272 c18",
          "fill 136,92-160,116 p64 c2", "obj f41 28,116 p128 b976 25C60000 00200100",
          "obj f42 52,116 p128 b976 25C60000 00200100", "obj f43 76,116 p128 b976 25C60000 00200100",
          "obj f44 100,116 p128 b976 25C60000 00200100", "obj f45 124,116 p128 b976 25C60000 00200100",
          "obj f46 196,116 p128 b1008 25C60000 00200100"}},
        // cell 9 holds id 51 (4 codes)
        {"line 1",
         9,
         true,
         {"text 240,96 p256 b0 g00015400 r1 'abcd'", "fill 14,92-306,116 p64 c19",
          "line 14,92-306,116 p256 c2", "line 40,92-64,116 p272 c18", "fill 40,92-64,116 p64 c2",
          "obj f9 28,116 p128 b384 25C60000 00200100", "obj f10 52,116 p128 b400 25C60000 00200100",
          "obj f11 76,116 p128 b416 25C60000 00200100", "obj f12 100,116 p128 b432 25C60000 00200100",
          "obj f13 124,116 p128 b448 25C60000 00200100", "obj f14 148,116 p128 b464 25C60000 00200100",
          "obj f15 172,116 p128 b480 25C60000 00200100", "obj f16 196,116 p128 b496 25C60000 00200100"}},
    };
    for (const grid_case &gc : cases) {
        SCOPED_TRACE(gc.name);
        draw_rig k;
        // With the flag clear and nothing marked available, cells 40 to 44 fall back to bank 976,
        // while the random cell keeps 1008.
        k.f.put8(k0::FREE_SELECT, gc.all);
        k.f.fill(GT_STACK_TOP - 512, GT_STACK_TOP, 0xEE);  // the locals start as garbage
        k.slot(1, gc.cell, 2, 1, 1, 7);
        // Phase 2 with edit column 1 makes the routine draw the grid in place of the row's
        // columns.
        k.cursor(1, 2, 2, 1, 1);
        k.run();
        EXPECT_EQ(k.log, gc.log);
    }
}

// Availability is looked up by id, not by cell: marking id 60 opens cell 0. The chosen cell 1
// holds id 59 and stays closed, so the name is missing and the log has four box calls and eight
// objects.
TEST(VstartGrid, UnavailableCellsUseTheCommonBank) {
    draw_rig k;
    k.f.put8(k0::FREE_SELECT, 0);
    k.f.put8(k0::AVAILABLE + 60, 1);  // cell 0 only
    k.slot(1, 1, 2, 1, 1, 7);
    k.cursor(0, 2, 2, 1, 1);
    k.run();
    ASSERT_EQ(k.log.size(), 12u);  // no name: cell 1 may not be chosen
    EXPECT_EQ(k.log[0], "fill 14,92-306,116 p64 c19");
    EXPECT_EQ(k.log[4], "obj f1 28,116 p128 b256 25C60000 00200100");
    // The spaces around the bank keep the search from matching part of another number.
    for (size_t i = 5; i < 12; ++i) EXPECT_NE(k.log[i].find(" b976 "), std::string::npos) << k.log[i];
}

}  // namespace
