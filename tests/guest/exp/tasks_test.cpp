// The display tasks of the experience page and of the joining screen: their set-up in the first run,
// what they draw in each phase, and where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exp_kernel.h"

namespace {

// Slot 1's character record; records are 36 bytes apart.
constexpr uint32_t REC = k0::CHARS + 36;
constexpr uint32_t T = GT_SCRATCH;  // the task record

// The checked part of a 20-byte text record: x and y as halfwords at +0 and +2, the glyph address
// at +8 and the code list at +12. The flag at +16 is left to the callers, because a test may clear
// it on purpose.
struct text_want {
    uint32_t at, x, y, glyphs, codes;
};
void expect_text(const guest_fixture &f, const text_want &w) {
    SCOPED_TRACE("text record at +" + std::to_string(w.at - T));
    EXPECT_EQ(f.get16(w.at), w.x);
    EXPECT_EQ(f.get16(w.at + 2), w.y);
    EXPECT_EQ(f.get16(w.at + 4), 256u);
    EXPECT_EQ(f.get16(w.at + 6), 0u);
    EXPECT_EQ(f.get32(w.at + 8), w.glyphs);
    EXPECT_EQ(f.get32(w.at + 12), w.codes);
}

// The rectangles given to a drawing routine: {x0, y0, x1, y1, priority, colour} per call.
std::vector<std::vector<uint32_t>> rects_of(guest_fixture &f, uint32_t addr,
                                            std::vector<std::vector<uint32_t>> &out) {
    // The rectangle is read while the call is running, so it does not matter if the guest reuses
    // the buffer afterwards. Calls are appended to out, which the stub holds by reference: it must
    // outlive the runs, and several routines sharing one vector keep their common order.
    f.stub(addr, [&f, &out](sh2_ctx &c) {
        std::vector<uint32_t> v;
        for (int k = 0; k < 4; ++k) v.push_back(f.get16(c.r[4] + 2 * k));
        v.push_back(c.r[5]);
        v.push_back(c.r[6]);
        out.push_back(v);
    });
    return out;
}

// The four label-and-number tasks: the number written once, in the set-up, n codes and an end mark.
TEST(ExpPageTasks, LabelAndNumber) {
    struct row {
        const char *name;
        uint32_t entry, label, digits, value;
    };
    // The values expose the width and sign of each load. The byte 200 read as signed would become
    // 0xFFFFFFC8, while the halfword 0xFFFB must be extended to 0xFFFFFFFB, which is -5.
    const row rows[] = {
        {"level: the byte unsigned, 3 codes", 0x06060AD0, xp::LEVEL_LABEL, 3, 200},
        {"experience: the longword, 7 codes", 0x06060B70, xp::EXP_LABEL, 7, 1234567},
        {"value at +6: signed halfword, 5 codes", 0x06060C28, xp::VALUE6_LABEL, 5, 0xFFFFFFFBu},
        {"value at +10: 5 codes", 0x06060CC8, xp::VALUE10_LABEL, 5, 300},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        quiet_kernel(f);
        f.put32(xp::RECORD, REC);
        f.put8(REC + 14, 200);
        f.put32(REC, 1234567);
        f.put16(REC + 6, 0xFFFB);
        f.put16(REC + 10, 300);
        f.put16(T + 8, 88);
        f.put16(T + 10, 26);
        f.put32(T + 12, 0x12000);
        // Covers the space for the codes, so the 0xFFFF end mark found later must have been
        // written by the task. Seven codes and the mark take 16 bytes, exactly T + 56 to T + 72.
        f.fill(T + 56, T + 72, 0x55);
        f.c.r[4] = T;
        f.run(r.entry);
        expect_text(f, {T + 16, 88, 26, 0x12000, r.label});
        // The number is a second text record, 48 to the right of the label and 0x400 into the
        // task's glyph area, with its codes kept inside the task record itself.
        expect_text(f, {T + 36, 88 + 48, 26, 0x12000 + 0x400, T + 56});
        EXPECT_EQ(f.get16(T + 32), 1u);
        EXPECT_EQ(f.get16(T + 52), 1u);
        EXPECT_EQ(args_of(f, k0::F_0600A1EE), std::vector<uint32_t>{r.value});
        EXPECT_EQ(args_of(f, k0::F_0600A1EE, 5), std::vector<uint32_t>{T + 56});
        // The digit count is passed negated: 3 digits arrive as 0xFFFFFFFD, which the unsigned
        // subtraction 0u - 3 reproduces.
        EXPECT_EQ(args_of(f, k0::F_0600A1EE, 6), std::vector<uint32_t>{0u - r.digits});
        EXPECT_EQ(f.get16(T + 56 + 2 * r.digits), 0xFFFFu);
        EXPECT_EQ(f.get16(T + 2), 1u);
        EXPECT_EQ(args_of(f, k0::F_0600A076), (std::vector<uint32_t>{T + 16, T + 36}));
        // Bounds the writes to the phase, the two text records, and the codes with their end mark.
        // For 3 digits the last permitted byte is T + 63.
        f.expect_ram_only({{T + 2, T + 4}, {T + 16, T + 56 + 2 * r.digits + 2}});
        // Later frames draw the same texts; the number is not taken again.
        f.put32(REC, 0);
        // r4 is set before every run, since a called routine need not preserve its argument
        // registers.
        f.c.r[4] = T;
        f.run(r.entry);
        // The call log covers the latest run only, so an empty list here means this frame did not
        // convert the number again.
        EXPECT_TRUE(args_of(f, k0::F_0600A1EE).empty());
        EXPECT_EQ(args_of(f, k0::F_0600A076), (std::vector<uint32_t>{T + 16, T + 36}));
        f.put16(T + 2, 2);
        f.c.r[4] = T;
        f.run(r.entry);
        EXPECT_TRUE(f.calls.empty()) << "a phase above 1 does nothing";
    }
}

// Slot label and name: their codes once, at set-up; the draw is the last thing the task does.
TEST(ExpPageTasks, SlotLabelAndName) {
    struct row {
        const char *name;
        uint32_t entry, glyphs, want_codes;
    };
    const row rows[] = {
        {"slot label of slot 2", 0x06060A06, 0x10800, 0x06062200},
        {"name of slot 2's character 3", 0x06060A56, 0x11000, 0x06062400},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        quiet_kernel(f);
        f.put16(xp::SLOT, 2);
        f.put8(k0::STORY_PARTY + 2, 3);
        // Slot labels are indexed from slot 1, so slot 2 uses entry 1 at +4. Names are indexed by
        // character, so character 3 uses +12.
        f.put32(xp::SLOT_LABELS + 4, 0x06062200);
        f.put32(xp::NAMES + 4 * 3, 0x06062400);
        // A second name for character 1, needed when the party byte is changed later: a task that
        // looked the name up again would pick this address.
        f.put32(xp::NAMES + 4 * 1, 0x06062500);
        f.put16(T + 8, 120);
        f.put16(T + 10, 10);
        f.put32(T + 12, r.glyphs);
        f.c.r[4] = T;
        f.run(r.entry);
        expect_text(f, {T + 16, 120, 10, r.glyphs, r.want_codes});
        EXPECT_EQ(f.get16(T + 32), 1u);
        EXPECT_EQ(f.get16(T + 2), 1u);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, k0::F_0600A076);
        EXPECT_EQ(f.calls[0].r[4], T + 16);
        // Changes the character and clears the flag behind the task's back. With the phase already
        // 1, neither may be refreshed, so the old codes and the cleared flag must both survive.
        f.put8(k0::STORY_PARTY + 2, 1);
        f.put16(T + 32, 0);
        f.c.r[4] = T;
        f.run(r.entry);
        EXPECT_EQ(f.get32(T + 28), r.want_codes) << "set up once per page";
        EXPECT_EQ(f.get16(T + 32), 0u) << "the reload flag is set once";
    }
}

// The portrait: a kind-1 object at +12 with pattern 203 at the task's position, drawn every frame.
TEST(ExpPageTasks, Portrait) {
    guest_fixture f(&exp_module);
    quiet_kernel(f);
    // The pattern address is only a recognisable value here; the task copies it into the object at
    // +40 and the stubs never follow it.
    f.put32(xp::PORTRAIT_PATTERNS, 0x00280040);
    f.put16(T + 8, 48);
    f.put16(T + 10, 74);
    f.c.r[4] = T;
    f.run(0x060609A8);
    // The object is initialised in the first frame only, while the drawing routine is called in
    // that same frame and in the following one.
    EXPECT_EQ(args_of(f, k0::F_06005C04), std::vector<uint32_t>{T + 12});
    EXPECT_EQ(args_of(f, k0::F_06005CCA), std::vector<uint32_t>{T + 12});
    EXPECT_EQ(f.calls.back().addr, k0::F_06005CCA);
    EXPECT_EQ(f.get16(T + 12 + 8), 203u);
    EXPECT_EQ(f.get16(T + 12 + 12), 48u);
    EXPECT_EQ(f.get16(T + 12 + 14), 74u);
    EXPECT_EQ(f.get16(T + 12 + 28), 256u);
    EXPECT_EQ(f.get16(T + 12 + 34), 32u);
    EXPECT_EQ(f.get32(T + 12 + 40), 0x00280040u);
    EXPECT_EQ(f.get16(T + 2), 1u);
    // The object spans 60 bytes from T + 12, which ends at T + 72, the size the page build
    // reserves for this task.
    f.expect_ram_only({{T + 2, T + 4}, {T + 12, T + 72}});
    f.c.r[4] = T;
    f.run(0x060609A8);
    EXPECT_EQ(args_of(f, k0::F_06005C04).size(), 0u);
    EXPECT_EQ(args_of(f, k0::F_06005CCA), std::vector<uint32_t>{T + 12});
    f.put16(T + 2, 2);
    f.c.r[4] = T;
    f.run(0x060609A8);
    EXPECT_TRUE(f.calls.empty());
}

// The panels, and the confirmation's bar behind the chosen answer, only in the confirmation phase.
TEST(ExpPageTasks, PanelsAndConfirmation) {
    {
        SCOPED_TRACE("panels");
        guest_fixture f(&exp_module);
        quiet_kernel(f);
        std::vector<std::vector<uint32_t>> boxes;
        rects_of(f, k0::F_06005D4C, boxes);
        f.c.r[4] = T;
        f.run(0x06060918);
        // Two boxes with the same left and right edges, the upper ending at y 78 and the lower
        // starting at 82, so a gap of 4 separates them.
        EXPECT_EQ(boxes,
                  (std::vector<std::vector<uint32_t>>{{12, 6, 308, 78, 0, 2}, {12, 82, 308, 218, 0, 2}}));
        EXPECT_EQ(f.get16(T + 2), 1u);
    }
    struct row {
        const char *name;
        uint16_t page_phase, choice;
        std::vector<std::vector<uint32_t>> bars;
        size_t draws;
    };
    // Both bars are 36 wide and 16 high, and the second lies 44 further right. In the confirmation
    // phase three texts are drawn, the question and both answers; in the other two phases the
    // count is zero.
    const row rows[] = {
        {"first answer", 2, 0, {{186, 198, 222, 214, 64, 19}}, 3},
        {"second answer", 2, 1, {{230, 198, 266, 214, 64, 19}}, 3},
        {"menu: nothing drawn", 1, 0, {}, 0},
        {"leaving: nothing drawn", 3, 0, {}, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        quiet_kernel(f);
        std::vector<std::vector<uint32_t>> bars;
        rects_of(f, k0::F_06005E26, bars);
        f.put16(xp::PAGE_PHASE, r.page_phase);
        f.put16(xp::CHOICE, r.choice);
        f.put16(T + 8, 48);
        f.put16(T + 10, 198);
        f.put32(T + 12, 0x14000);
        f.c.r[4] = T;
        f.run(0x06060EAE);
        // The texts are checked in every row, also where nothing is drawn: the set-up does not
        // wait for the confirmation phase.
        expect_text(f, {T + 16, 48, 198, 0x14000, xp::QUESTION});
        // The answers share the question's glyph area, starting 0x500 and 0x600 into it, and so
        // stay within the 0x800 bytes before row 0's area at 0x14800.
        expect_text(f, {T + 36, 48 + 144, 198, 0x14500, xp::ANSWER_1});
        expect_text(f, {T + 56, 48 + 192, 198, 0x14600, xp::ANSWER_2});
        for (uint32_t flag : {32u, 52u, 72u}) EXPECT_EQ(f.get16(T + flag), 1u) << flag;
        EXPECT_EQ(bars, r.bars);
        EXPECT_EQ(args_of(f, k0::F_0600A076).size(), r.draws);
    }
}

// The joining screen's title task: the title centred, its bar and the two panel boxes every frame.
TEST(ExpJoinTasks, Title) {
    guest_fixture f(&exp_module);
    quiet_kernel(f);
    // A text length of 10 puts the title at x 120: half the width, at 4 per unit, is 40, taken
    // from the centre 160.
    f.stub_ret(k0::F_0600A19A, 10);
    std::vector<std::vector<uint32_t>> rects;
    // All three routines write into one vector, so the comparison below fixes the order across
    // them, not just within each.
    for (uint32_t a : {k0::F_06005E26, k0::F_06005DC6, k0::F_06005D4C}) rects_of(f, a, rects);
    f.put32(T + 8, 0x10000);
    f.c.r[4] = T;
    f.run(0x06061990);
    expect_text(f, {T + 12, 120, 16, 0x10000, xp::TITLE_TEXT});
    EXPECT_EQ(f.get16(T + 28), 1u);
    EXPECT_EQ(f.get16(T + 2), 1u);
    EXPECT_EQ(args_of(f, k0::F_0600A19A), std::vector<uint32_t>{xp::TITLE_TEXT});
    // The bar and its outline share the rectangle 64 to 256, centred on 160. The two panels leave
    // a gap of 8 around the same centre, and the right one, 164 to 300, has its own centre at 232.
    const std::vector<std::vector<uint32_t>> want = {{64, 12, 256, 36, 0, 0x14},
                                                     {64, 12, 256, 36, 256, 2},
                                                     {20, 44, 156, 204, 0, 2},
                                                     {164, 44, 300, 204, 0, 2}};
    EXPECT_EQ(rects, want);
    EXPECT_EQ(args_of(f, k0::F_0600A076), std::vector<uint32_t>{T + 12});
}

// The joining screen's panel task by its cursor task's choice state: blinking text (64 frames shown,
// 64 hidden), the name with the portrait and three outlines while choosing, one outline when fixed.
TEST(ExpJoinTasks, Panel) {
    // Expectations for the frame after the set-up. b_codes and b_y describe the second text record
    // at T + 40, which holds either the blinking text or the character's name; a b_codes of 0
    // skips those checks.
    struct row {
        const char *name;
        uint16_t choice, blink;
        std::vector<std::vector<uint32_t>> rects;
        std::vector<uint32_t> texts;  // text records drawn
        bool portrait;
        uint32_t b_codes, b_y;
    };
    const uint32_t X = 232, Y = 48;
    // The blink depends on bit 0x40 of the frame counter: 0x3F still shows the text, 0x40 hides
    // it. While hidden, the second record is still filled in, only its draw call is missing.
    const row rows[] = {
        {"waiting, blink shown", 0, 0x3F, {}, {T + 20, T + 40}, false, xp::BLINK_TEXT, Y + 60},
        {"waiting, blink hidden", 0, 0x40, {}, {T + 20}, false, xp::BLINK_TEXT, Y + 60},
        {"choosing",
         1,
         0,
         {{X - 56, Y + 20, X + 56, Y + 132, 257, 2},
          {X - 56, Y + 135, X + 56, Y + 153, 320, 2},
          {X - 56, Y + 135, X + 56, Y + 153, 64, 0x13}},
         {T + 20, T + 40},
         true,
         0x06062600,
         Y + 136},
        {"fixed",
         2,
         0,
         {{X - 56, Y + 20, X + 56, Y + 132, 257, 2}},
         {T + 20, T + 40},
         true,
         0x06062600,
         Y + 136},
        {"any other choice state: nothing", 3, 0, {}, {}, false, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&exp_module);
        quiet_kernel(f);
        // Two lengths tell the centring of the two texts apart: the label's 3 moves it 12 left of
        // X, any other text's 5 moves it 20 left.
        f.stub(k0::F_0600A19A, [&f](sh2_ctx &c) { c.r[0] = c.r[4] == 0x06062700u ? 3 : 5; });
        std::vector<std::vector<uint32_t>> rects;
        for (uint32_t a : {k0::F_06005E26, k0::F_06005DC6}) rects_of(f, a, rects);
        const uint32_t cursor = k0::TASKS + 128;
        // Panel 1 finds its cursor task through entry 1 of the table. The position 2 stored there
        // selects character 4, and the character selects the name at NAMES + 16. The portrait is
        // taken by position instead, at PORTRAITS + 8.
        f.put32(xp::CURSOR_TASKS + 4, cursor);
        f.put16(cursor + 10, r.choice);
        f.put16(cursor + 12, 2);
        f.put16(xp::POSITION_CHARS + 4, 4);
        f.put32(xp::NAMES + 16, 0x06062600);
        f.put32(xp::PORTRAITS + 8, 0x25C6C400);
        f.put32(xp::SLOT_LABELS + 4, 0x06062700);
        f.put16(T + 8, 1);
        f.put16(T + 10, X);
        f.put16(T + 12, Y);
        f.put32(T + 16, 0x11000);
        // Dirties the halfword at +6 of the second text record, so that the zero expected later
        // has to come from the task.
        f.put16(T + 46, 0xAAAA);
        f.c.r[4] = T;
        f.run(0x06061CA6);  // the set-up frame draws too
        expect_text(f, {T + 20, X - 12, Y, 0x11000, 0x06062700});
        EXPECT_EQ(f.get16(T + 44), 256u);
        EXPECT_EQ(f.get32(T + 48), 0x11200u);
        EXPECT_EQ(args_of(f, k0::F_06005CB2), std::vector<uint32_t>{T + 60});
        EXPECT_EQ(f.get16(T + 60 + 32), 0x28u);
        EXPECT_EQ(f.get16(T + 60 + 26), 0x0E70u);
        EXPECT_EQ(f.get16(T + 60 + 24), 10u);
        EXPECT_EQ(f.get16(T + 60 + 28), 256u);
        EXPECT_EQ(f.get16(T + 60 + 12), X);
        // The portrait's y is the middle of its outline, which runs from Y + 20 to Y + 132.
        EXPECT_EQ(f.get16(T + 60 + 14), Y + 76);
        EXPECT_EQ(f.get16(T + 2), 1u);
        // The frame under test.
        rects.clear();
        // Set after the set-up frame, which also draws and may already have advanced the counter.
        // The rectangles were emptied for the same reason: they are the test's own list and are
        // not reset by a run.
        f.put16(T + 14, r.blink);
        f.c.r[4] = T;
        f.run(0x06061CA6);
        EXPECT_EQ(rects, r.rects);
        EXPECT_EQ(args_of(f, k0::F_0600A076), r.texts);
        EXPECT_EQ(args_of(f, k0::F_06005CCA),
                  r.portrait ? std::vector<uint32_t>{T + 60} : std::vector<uint32_t>{});
        if (r.b_codes) {
            EXPECT_EQ(f.get32(T + 52), r.b_codes);
            EXPECT_EQ(f.get16(T + 40), X - 20);
            EXPECT_EQ(f.get16(T + 42), r.b_y);
            EXPECT_EQ(f.get16(T + 56), 1u);
        }
        if (r.choice < 3) {
            EXPECT_EQ(f.get16(T + 46), 0u);
        }
        if (r.portrait) {
            EXPECT_EQ(f.get32(T + 60 + 36), 0x25C6C400u);
        }
        // Only the waiting state is held to advancing the counter, by one per frame and after the
        // test of its bit, so 0x3F is shown and leaves 0x40 for the next frame.
        if (r.choice == 0) {
            EXPECT_EQ(f.get16(T + 14), r.blink + 1u);
        }
    }
}

}  // namespace
