// The attribute rows of the experience page with the points-left count, the attribute gauge and the
// attribute cap.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exp_kernel.h"

namespace {

// Runs the guest code behind the experience page's attribute rows and checks its arithmetic and
// drawing calls. A character record has three groups of six bytes: base values at +15, assigned
// points at +21 and further addends at +27. The row handler changes an assigned byte on pad input
// and then draws the value, the cursor bar and the gauge; the cap, the gauge and the points-left
// task are also entered directly. The tests share the two addresses below, and each case gets a
// new fixture.
constexpr uint16_t LEFT = 0x0040, RIGHT = 0x0080;
constexpr uint32_t REC = k0::CHARS + 36;  // slot 1's character record
constexpr uint32_t ROW = GT_SCRATCH;      // the row task record

// Frames of one row task (row 2 of slot 1's page) with the page pad's newly pressed word scripted per
// frame; the row's first frame is its set-up.
TEST(ExpRows, AssignAndTakeBack) {
    // The value of the row is base + assigned + further. The points left are the level minus the
    // assigned bytes of all attributes, so other_assigned, put on attribute 4, uses up points
    // without changing this row's value.
    struct row {
        const char *name;
        uint8_t level, base, assigned, further, other_assigned;
        uint16_t cursor, phase;
        std::vector<uint16_t> frames;  // newly pressed per frame
        uint8_t want_assigned;
        int sounds, bars;
    };
    // RIGHT needs a point left and a value below 32. At level 2 with 2 assigned elsewhere nothing
    // is left; at 20 + 0 + 11 = 31 one more point is taken and the second RIGHT is refused. LEFT
    // stops at the count the row started with, 3 in the LEFT rows, so points from earlier pages
    // cannot be taken back. In the negative case 0 - 5 = -5 must not pass as a large unsigned
    // number.
    const row rows[] = {
        {"RIGHT with points left assigns one", 5, 4, 0, 2, 0, 2, 1, {RIGHT}, 1, 1, 1},
        {"RIGHT at 0 points left does nothing", 2, 4, 0, 2, 2, 2, 1, {RIGHT}, 0, 0, 1},
        {"RIGHT at the value 32 does nothing", 9, 20, 0, 12, 0, 2, 1, {RIGHT}, 0, 0, 1},
        {"RIGHT at the value 31 assigns the last one", 9, 20, 0, 11, 0, 2, 1, {RIGHT, RIGHT}, 1, 1, 2},
        {"LEFT never below the page's start", 9, 4, 3, 2, 0, 2, 1, {LEFT, LEFT}, 3, 0, 2},
        {"RIGHT, then LEFT twice: back to the start only", 9, 4, 3, 2, 0, 2, 1, {RIGHT, LEFT, LEFT}, 3, 2, 3},
        {"RIGHT and LEFT in one frame: assigned and taken back, two sounds",
         9,
         4,
         3,
         2,
         0,
         2,
         1,
         {RIGHT | LEFT},
         3,
         2,
         1},
        {"not the cursor row: no input, no bar", 9, 4, 0, 2, 0, 1, 1, {RIGHT}, 0, 0, 0},
        {"page being built: no input, the bar shows", 9, 4, 0, 2, 0, 2, 0, {RIGHT}, 0, 0, 1},
        {"confirmation: no input, no bar", 9, 4, 0, 2, 0, 2, 2, {RIGHT}, 0, 0, 0},
        {"points left is the low 16 bits, signed: a negative count takes nothing",
         0,
         4,
         0,
         2,
         5,
         2,
         1,
         {RIGHT},
         0,
         0,
         1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        quiet_kernel(f);
        size_t frame = 0;
        // The pad number is the slot minus 1, so slot 1 reads pad 0. The row's pad copy is on the
        // guest stack; its address is the word at R15, and the newly pressed word is at +4.
        f.stub(k0::F_06007EAC, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0u);
            f.put16(f.get32(c.r[15]) + 4, r.frames.at(frame));
        });
        int bars = 0;
        // R4 points to the corners of the bar. From the row's position (16, 134) they are (16,
        // 134) and (16 + 80, 134 + 16) = (96, 150).
        f.stub(k0::F_06005E26, [&](sh2_ctx &c) {
            ++bars;
            EXPECT_EQ(f.get16(c.r[4]), 16u);
            EXPECT_EQ(f.get16(c.r[4] + 2), 134u);
            EXPECT_EQ(f.get16(c.r[4] + 4), 96u);
            EXPECT_EQ(f.get16(c.r[4] + 6), 150u);
            EXPECT_EQ(c.r[5], 64u);
            EXPECT_EQ(c.r[6], 19u);
        });
        f.put32(xp::RECORD, REC);
        f.put16(xp::SLOT, 1);
        // Input and bar both depend on this matching the row index at +14, which is 2. The row
        // with cursor 1 therefore gets neither.
        f.put16(xp::CURSOR, r.cursor);
        // Phase 1 takes input and shows the bar, phase 0 shows the bar alone, and phase 2 does
        // neither.
        f.put16(xp::PAGE_PHASE, r.phase);
        f.put8(REC + 14, r.level);
        f.put8(REC + 15 + 2, r.base);
        f.put8(REC + 21 + 2, r.assigned);
        f.put8(REC + 27 + 2, r.further);
        f.put8(REC + 21 + 4, r.other_assigned);
        f.put16(ROW + 8, 16);
        f.put16(ROW + 10, 134);
        f.put16(ROW + 14, 2);
        f.put32(ROW + 28, 0x15800);
        std::vector<uint32_t> sounds;  // over all frames (each run starts a new call log)
        // The row's record is not reset between frames. The first run does the set-up and also
        // takes the first scripted press, and later runs go on from the state it left.
        for (frame = 0; frame < r.frames.size(); ++frame) {
            f.c.r[4] = ROW;
            f.run(0x06060FD6);
            for (uint32_t s : args_of(f, k0::F_060084E4)) sounds.push_back(s);
        }
        EXPECT_EQ(f.get8(REC + 21 + 2), r.want_assigned);
        // Both directions use sound 0, so a count is enough to describe the expected list.
        EXPECT_EQ(sounds, std::vector<uint32_t>(r.sounds, 0));
        EXPECT_EQ(bars, r.bars);
        // This copy is the lower limit for LEFT, so it has to keep its first value when the
        // assigned byte changes.
        EXPECT_EQ(f.get16(ROW + 12), r.assigned) << "the byte as the row first saw it";
    }
}

// The row's set-up and its texts: the byte addresses of row i, the label, the value as two codes.
TEST(ExpRows, SetUpAndValueText) {
    const uint32_t labels[6] = {xp::ROW_LABEL_0, xp::ROW_LABEL_1, xp::ROW_LABEL_2,
                                xp::ROW_LABEL_3, xp::ROW_LABEL_4, xp::ROW_LABEL_5};
    // The seventh pass uses index 6, one past the last attribute, to show that the set-up then
    // stores no byte addresses and no label.
    for (uint32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        guest_fixture f(&exp_module);
        quiet_kernel(f);
        f.put32(xp::RECORD, REC);
        // No row has this index, so the pass draws its texts without reading the pad or showing
        // the bar.
        f.put16(xp::CURSOR, 0xFFFF);
        f.put8(REC + 15 + i, 7);
        f.put8(REC + 21 + i, 2);
        f.put8(REC + 27 + i, 3);
        f.put16(ROW + 8, 16);
        f.put16(ROW + 10, 102 + 16 * i);
        f.put16(ROW + 14, i);
        f.put32(ROW + 28, 0x14800 + 0x800 * i);
        f.c.r[4] = ROW;
        f.run(0x06060FD6);
        EXPECT_EQ(f.get16(ROW + 2), 1u);
        if (i < 6) {
            EXPECT_EQ(f.get32(ROW + 16), REC + 15 + i);
            EXPECT_EQ(f.get32(ROW + 20), REC + 21 + i);
            EXPECT_EQ(f.get32(ROW + 24), REC + 27 + i);
            EXPECT_EQ(f.get32(ROW + 44), labels[i]);
            EXPECT_EQ(f.get16(ROW + 12), 2u);
            // R4 of the number routine is the value to print. The three bytes differ, so leaving
            // one out or adding one twice would give something other than 12.
            EXPECT_EQ(args_of(f, k0::F_0600A1EE), std::vector<uint32_t>{12}) << "the value 7 + 2 + 3";
        } else {
            EXPECT_EQ(f.get32(ROW + 16), 0u) << "an index outside 0..5 leaves the addresses unset";
            EXPECT_EQ(f.get32(ROW + 44), 0u);
        }
        EXPECT_EQ(args_of(f, k0::F_0600A1EE, 5), std::vector<uint32_t>{ROW + 72});
        EXPECT_EQ(args_of(f, k0::F_0600A1EE, 6), std::vector<uint32_t>{2});
        // Two codes of 2 bytes each start at +72, so the end mark belongs at 72 + 4 = 76.
        EXPECT_EQ(f.get16(ROW + 76), 0xFFFFu);
        EXPECT_EQ(f.get16(ROW + 32), 16u);
        EXPECT_EQ(f.get16(ROW + 34), 102 + 16 * i);
        // The value text starts 64 pixels right of the label, on the same line.
        EXPECT_EQ(f.get16(ROW + 52), 16u + 64);
        EXPECT_EQ(f.get16(ROW + 54), 102 + 16 * i);
        EXPECT_EQ(f.get32(ROW + 40), 0x14800 + 0x800 * i);
        EXPECT_EQ(f.get32(ROW + 60), 0x14800 + 0x800 * i + 0x400);
        EXPECT_EQ(f.get32(ROW + 64), ROW + 72);
        EXPECT_EQ(f.get16(ROW + 48), 1u);
        EXPECT_EQ(f.get16(ROW + 68), 1u);
        EXPECT_EQ(args_of(f, k0::F_060080C4), std::vector<uint32_t>{ROW + 88});
        EXPECT_EQ(args_of(f, k0::F_060080C4, 5), std::vector<uint32_t>{32});
        EXPECT_EQ(args_of(f, k0::F_060080C4, 6), std::vector<uint32_t>{2});
        EXPECT_EQ(args_of(f, k0::F_060080C4, 7), std::vector<uint32_t>{0xC0});
        // The two text records are 20 bytes each, the label at +32 and the value at +52, and are
        // drawn in that order.
        EXPECT_EQ(args_of(f, k0::F_0600A076), (std::vector<uint32_t>{ROW + 32, ROW + 52}));
        // Every frame, every phase: the gauge last.
        EXPECT_EQ(args_of(f, k0::F_0600AB18).size() + args_of(f, k0::F_0600AA64).size(), 32u);
        // The halfword at +2 is the row's own phase. Setting it to 2 checks that the gauge is
        // drawn apart from the texts.
        f.put16(ROW + 2, 2);
        f.calls.clear();
        f.c.r[4] = ROW;
        f.run(0x06060FD6);
        EXPECT_TRUE(args_of(f, k0::F_0600A076).empty()) << "phase 2 draws no text";
        EXPECT_FALSE(args_of(f, k0::F_0600AA64).empty() && args_of(f, k0::F_0600AB18).empty())
            << "but the gauge";
    }
}

// The cap: for each attribute the signed sum of its three bytes; above 32 (as an unsigned low byte)
// the assigned byte is lowered (or raised) so that the low byte of the sum is 32.
TEST(ExpCap, SignedSumsAndTheCap) {
    struct row {
        const char *name;
        uint8_t base, assigned, further, want;
    };
    // The correction makes the low byte of the sum 32. For 35 it takes 3 off: 20 becomes 17. For
    // -1 the low byte is 255, above 32, so 33 is added: 0 becomes 32. For -200 the low byte is 56,
    // so 24 comes off: 0x9C = 156 becomes 132 = 0x84. A negative sum can thus raise the assigned
    // byte.
    const row rows[] = {
        {"10 + 20 + 5 = 35: the page byte becomes 17", 10, 20, 5, 17},
        {"sum exactly 32: unchanged", 10, 10, 12, 10},
        {"all 0: unchanged", 0, 0, 0, 0},
        {"sum -1 (low byte 255): the page byte raised by 33", 0, 0xFF, 0, 32},
        {"sum -1 from signed bytes: 16 raised by 33", 0xF0, 16, 0xFF, 49},
        {"sum 33 from a negative base: lowered by one", 0xFE, 30, 5, 29},
        {"sum -200 (low byte 56): lowered to make the low byte 32", 0x9C, 0x9C, 0, 0x84},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        const uint32_t rec = GT_SCRATCH;
        f.fill(rec, rec + 36, 0);
        // The other five attributes sum to 10 + 11 + 11 = 32, exactly the limit, so they also show
        // that 32 itself is not corrected.
        for (uint32_t i = 0; i < 6; ++i) {
            // Attribute i holds the row's bytes; the others sum to 32 or less and stay.
            f.put8(rec + 15 + i, i == 3 ? r.base : 10);
            f.put8(rec + 21 + i, i == 3 ? r.assigned : 11);
            f.put8(rec + 27 + i, i == 3 ? r.further : 11);
        }
        f.c.r[4] = rec;
        f.run(0x06061424);
        EXPECT_EQ(f.get8(rec + 21 + 3), r.want);
        // C++ adds the bytes as ints, so the mask is needed to compare the low byte, which is what
        // the guest code tests and corrects.
        EXPECT_EQ((f.get8(rec + 15 + 3) + f.get8(rec + 21 + 3) + f.get8(rec + 27 + 3)) & 0xFF,
                  ((r.base + r.assigned + r.further) & 0xFF) > 32
                      ? 32u
                      : (unsigned)((r.base + r.assigned + r.further) & 0xFF));
        for (uint32_t i = 0; i < 6; ++i) {
            if (i != 3) {
                EXPECT_EQ(f.get8(rec + 21 + i), 11u) << i;
            }
        }
        // The assigned byte of attribute 3 is the one address that may change; base and further
        // bytes are read and left alone.
        f.expect_ram_only({{rec + 21 + 3, rec + 21 + 4}});
    }
}

// The gauge: the filled segments of the base, the further addend and the assigned points (each an
// unsigned byte) in their colours, then outlines up to 32; 6 pixels a segment from the row's x + 88.
TEST(ExpGauge, SegmentsAndOutlines) {
    struct row {
        const char *name;
        uint8_t base, further, assigned;
        std::vector<std::pair<uint32_t, int>> runs;  // (colour, count) in drawing order
    };
    // The outlines fill what is missing up to 32: 3 + 0 + 2 = 5 filled leaves 27. At 32 or above
    // there are none, and the filled run is not cut off, so 35 gives 35 segments.
    const row rows[] = {
        {"10, 5 and 17 after the cap: 32 filled", 10, 5, 17, {{0x31, 10}, {0x33, 5}, {0x32, 17}}},
        {"all 0: 32 outlines", 0, 0, 0, {{0x34, 32}}},
        {"a sum of 35: the filled run on past 32, no outline",
         10,
         5,
         20,
         {{0x31, 10}, {0x33, 5}, {0x32, 20}}},
        {"some of each", 3, 0, 2, {{0x31, 3}, {0x32, 2}, {0x34, 27}}},
        {"bytes above 127 count unsigned", 200, 0, 0, {{0x31, 200}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        const uint32_t rec = GT_SCRATCH, bytes = GT_SCRATCH + 0x100;
        std::vector<std::pair<uint32_t, int>> runs;
        int segment = 0;
        // Both drawing stubs share this check. The segment counter runs on across colours, so it
        // proves that no gap or overlap arises where one colour ends: the first x is 40 + 88 =
        // 128, the next 134. A segment spans 4 pixels of its 6, and each corner is packed with x
        // in the high half and y in the low half.
        auto seg = [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 256u);
            EXPECT_EQ(c.r[5], 0xC0u);
            EXPECT_EQ(f.get32(c.r[15]), 0u) << "gouraud word";
            const uint32_t x = 40 + 88 + 6 * segment++, y = 70;
            const uint32_t want[4] = {x << 16 | (y + 2), (x + 4) << 16 | (y + 2), (x + 4) << 16 | (y + 14),
                                      x << 16 | (y + 14)};
            for (int k = 0; k < 4; ++k) EXPECT_EQ(gt_hex(f.get32(c.r[7] + 4 * k)), gt_hex(want[k])) << k;
            // Neighbouring segments of one colour are merged into a run, which keeps both the
            // counts and the drawing order.
            if (!runs.empty() && runs.back().first == c.r[6])
                ++runs.back().second;
            else
                runs.push_back({c.r[6], 1});
        };
        f.stub(k0::F_0600AB18, [&](sh2_ctx &c) {
            EXPECT_NE(c.r[6], 0x34u);
            seg(c);
        });
        f.stub(k0::F_0600AA64, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[6], 0x34u);
            seg(c);
        });
        f.put16(rec + 8, 40);
        f.put16(rec + 10, 70);
        // The pointers are in the order base, assigned, further, while the gauge draws base,
        // further, assigned. Swapping the last two would change the expected runs.
        f.put32(rec + 16, bytes);
        f.put32(rec + 20, bytes + 1);
        f.put32(rec + 24, bytes + 2);
        f.put8(bytes, r.base);
        f.put8(bytes + 1, r.assigned);
        f.put8(bytes + 2, r.further);
        f.c.r[4] = rec;
        f.run(0x0606129E);
        EXPECT_EQ(runs, r.runs);
        f.expect_ram_only({});
    }
}

// The points-left task: the count in every frame, its digits, the end mark right behind them and the
// trailing text 8 pixels per digit further.
TEST(ExpPoints, CountDigitsAndTrailingText) {
    struct row {
        const char *name;
        uint8_t level;
        uint8_t assigned[6];
        uint32_t digits;  // what the kernel reports for the count
        uint32_t want_count;
    };
    // The counts are 3 - 3 = 0, 20 - 8 = 12 and 250 - 240 = 10. As a signed byte 250 would be -6,
    // so the last case shows that the level is read unsigned.
    const row rows[] = {
        {"0 points left: one digit, the text at x + 80", 3, {1, 1, 1, 0, 0, 0}, 1, 0},
        {"12 left: two digits", 20, {2, 0, 0, 0, 3, 3}, 2, 12},
        {"bytes unsigned: 250 - 200 - 40", 250, {100, 100, 0, 20, 20, 0}, 2, 10},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        quiet_kernel(f);
        // The stub reports a digit count but writes no digits. The task must place the end mark
        // and the trailing text from this return value.
        f.stub_ret(k0::F_0600A1EE, r.digits);
        f.put32(xp::RECORD, REC);
        f.put8(REC + 14, r.level);
        for (int i = 0; i < 6; ++i) f.put8(REC + 21 + i, r.assigned[i]);
        f.put16(ROW + 8, 104);
        f.put16(ROW + 10, 86);
        f.put32(ROW + 12, 0x13800);
        // The pattern covers four codes, so an end mark at the wrong index would leave 0x55 bytes
        // where 0xFFFF is expected.
        f.fill(ROW + 76, ROW + 84, 0x55);
        // The second pass finds the set-up already done and must still count, print and place
        // everything again.
        for (int frame = 0; frame < 2; ++frame) {
            f.calls.clear();
            // These two words are cleared before each pass because the task has to set them to 1
            // in every frame, not just during the set-up.
            f.put16(ROW + 52, 0);
            f.put16(ROW + 72, 0);
            f.c.r[4] = ROW;
            f.run(0x06060DC6);
            EXPECT_EQ(args_of(f, k0::F_0600A1EE), std::vector<uint32_t>{r.want_count});
            EXPECT_EQ(args_of(f, k0::F_0600A1EE, 5), std::vector<uint32_t>{ROW + 76});
            EXPECT_EQ(args_of(f, k0::F_0600A1EE, 6), std::vector<uint32_t>{0xFFFFFFFDu});
            EXPECT_EQ(f.get16(ROW + 76 + 2 * r.digits), 0xFFFFu);
            // One digit puts the trailing text at 104 + 72 + 8 = 184, two digits at 192, so it
            // moves with the width of the number.
            EXPECT_EQ(f.get16(ROW + 56), 104 + 72 + 8 * r.digits);
            EXPECT_EQ(f.get16(ROW + 52), 1u);
            EXPECT_EQ(f.get16(ROW + 72), 1u);
            EXPECT_EQ(args_of(f, k0::F_0600A076), (std::vector<uint32_t>{ROW + 16, ROW + 36, ROW + 56}));
        }
        EXPECT_EQ(f.get16(ROW + 36), 104u + 64);
        EXPECT_EQ(f.get32(ROW + 28), xp::POINTS_LABEL);
        EXPECT_EQ(f.get32(ROW + 48), ROW + 76);
        EXPECT_EQ(f.get32(ROW + 44), 0x13800u + 0x400);
        EXPECT_EQ(f.get32(ROW + 64), 0x13800u + 0x600);
        EXPECT_EQ(f.get32(ROW + 68), xp::POINTS_TAIL);
        EXPECT_EQ(f.get16(ROW + 2), 1u);
    }
}

}  // namespace
