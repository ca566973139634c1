// The message window: its set-up and requests, a whole caption over frames (glyph loads, reveal, hold,
// blend-out, the next page, the end), and the caption's drawing.
#include <gtest/gtest.h>

#include <vector>

#include "guest/ending/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the module's window routines against guest RAM: each case puts its arguments in guest
// registers, runs one entry address and reads the result back from r0, RAM or the stubbed calls.
// REC is where the window record sits; TABLE and CAPTION hold the pointer table and code list that
// a caption is read from. A request word carries the number with bit 15 set, the frame routine
// takes it up, and the word returns to zero when the caption is over. The record keeps state
// between frames, so a multi-frame test must stay on one fixture, while table-driven cases build a
// fresh one each.
constexpr uint32_t REC = 0x060C4000u, TABLE = 0x060C6000u, CAPTION = 0x060C6100u;

TEST(EndingWindow, Requests) {
    guest_fixture f(&ending_module);
    f.c.r[4] = 5;
    f.run(ending::F_060604B4);
    // The setter adds bit 15 to the number, so 5 is stored as 0x8005 and even number 0 leaves a
    // nonzero word, 0x8000.
    EXPECT_EQ(f.get16(ending::CAPTION_REQUEST), 0x8005u);
    f.run(ending::F_06060514);
    // The getter sign-extends the 16-bit word into r0, so a request with bit 15 set reads back as
    // a negative value. The menu getter further down gives plain 3 because that word is stored
    // without the bit.
    EXPECT_EQ(f.c.r[0], 0xFFFF8005u);
    f.c.r[4] = 3;
    f.c.r[5] = 0x0006;
    f.run(0x060604A6u);
    EXPECT_EQ(f.get16(ending::MENU_REQUEST), 0x8003u);
    EXPECT_EQ(f.get16(ending::MENU_MASK), 6u);
    f.put16(ending::MENU_REQUEST, 3);
    f.run(0x0606050Eu);
    EXPECT_EQ(f.c.r[0], 3u);
    f.expect_ram_only({{ending::MENU_REQUEST, ending::MENU_REQUEST + 2}});

    // A queue slot counts as free when its low 15 bits are zero, so 0x8000 is overwritten just
    // like 0. In the second case slot 0 holds 1, slot 1 holds 0x8000, and 9 therefore lands in
    // slot 1 as 0x8009, leaving the later zeros alone. A full queue drops the request without
    // touching a word.
    struct queue_case {
        const char *name;
        std::vector<uint16_t> before, after;
    } cases[] = {
        {"four in use: the fifth", {1, 0x8002, 3, 4, 0}, {1, 0x8002, 3, 4, 0x8009}},
        {"a gap: the first free", {1, 0x8000, 3, 0, 0}, {1, 0x8009, 3, 0, 0}},
        {"five in use: nothing", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
    };
    for (const queue_case &qc : cases) {
        SCOPED_TRACE(qc.name);
        guest_fixture g(&ending_module);
        for (uint32_t k = 0; k < 5; ++k) g.put16(ending::DIALOGUE_QUEUE + 2 * k, qc.before[k]);
        g.c.r[4] = 9;
        g.run(0x06060454u);
        for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(g.get16(ending::DIALOGUE_QUEUE + 2 * k), qc.after[k]) << k;
    }
    guest_fixture h(&ending_module);
    // Filling all five slots first shows that this entry replaces the queue instead of appending:
    // slot 0 becomes 0x8002 and the other four become 0.
    for (uint32_t k = 0; k < 5; ++k) h.put16(ending::DIALOGUE_QUEUE + 2 * k, 7);
    h.c.r[4] = 2;
    h.run(0x0606047Au);
    for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(h.get16(ending::DIALOGUE_QUEUE + 2 * k), k ? 0u : 0x8002u);
}

TEST(EndingWindow, Tables) {
    for (uint32_t entry : {0x060603A2u, ending::F_060603A8, ending::F_060603AE}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&ending_module);
        f.c.r[4] = 0x06071234u;
        f.run(entry);
        // Each of the three entries stores r4 in its own table pointer, and the RAM check then
        // limits the write to those four bytes.
        const uint32_t var = entry == 0x060603A2u          ? ending::MENU_TABLE
                             : entry == ending::F_060603A8 ? ending::CAPTION_TABLE
                                                           : ending::GLYPH_TABLE;
        EXPECT_EQ(f.get32(var), 0x06071234u);
        f.expect_ram_only({{var, var + 4}});
    }
}

TEST(EndingWindow, SetUp) {
    guest_fixture f(&ending_module);
    // The two fill patterns make writes visible: a zero read later must have been stored by the
    // set-up, while 0x4444 in DIALOGUE_TABLE or MENU_MASK shows that the set-up leaves those
    // variables alone.
    f.fill(REC, REC + 476, 0x33);
    f.fill(0x0606B0B0u, 0x0606B0D0u, 0x44);
    // Three distinct words show which offset feeds which pointer: +4 the glyph table, +12 the menu
    // table, +16 the caption table.
    f.put32(ending::MESSAGE_DATA + 4, 0x11111111u);
    f.put32(ending::MESSAGE_DATA + 12, 0x22222222u);
    f.put32(ending::MESSAGE_DATA + 16, 0x33333333u);
    f.stub(k0::F_06005C04);
    f.stub(k0::F_06005CB2);
    f.c.r[4] = REC;
    f.run(ending::F_060603B4);
    EXPECT_EQ(f.c.r[0], REC);
    EXPECT_EQ(f.get32(ending::GLYPH_TABLE), 0x11111111u);
    EXPECT_EQ(f.get32(ending::MENU_TABLE), 0x22222222u);
    EXPECT_EQ(f.get32(ending::CAPTION_TABLE), 0x33333333u);
    EXPECT_EQ(f.get32(ending::DIALOGUE_TABLE), 0x44444444u);
    EXPECT_EQ(f.get16(ending::MENU_MASK), 0x4444u);
    for (uint32_t a :
         {ending::CAPTION_REQUEST, ending::MENU_REQUEST, ending::DIALOGUE_QUEUE, ending::DIALOGUE_QUEUE + 8})
        EXPECT_EQ(f.get16(a), 0u);
    // The record embeds two sub-records, at +8 and +68, and each is handed to one kernel call in
    // that order. The field list below adds its offsets to these same two bases.
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].r[4], REC + 8);
    EXPECT_EQ(f.calls[1].r[4], REC + 68);
    // 0xFFFF here means no portrait; the dialogue page test passes -1 in this word and expects no
    // portrait call, whereas portrait 0 is drawn.
    EXPECT_EQ(f.get16(REC + 132), 0xFFFFu);
    EXPECT_EQ(f.get16(REC + 148), 0u);
    EXPECT_EQ(f.get16(REC + 156), 0u);
    EXPECT_EQ(f.get8(REC + 136), 0u);
    EXPECT_EQ(f.get8(REC + 138), 0u);
    EXPECT_EQ(f.get8(REC + 139), 4u);
    struct field {
        uint32_t at, value;
    } fields[] = {{8 + 2, 1},        {8 + 24, 10},   {8 + 28, 0x01FF}, {68 + 24, 5},
                  {68 + 28, 0x01FF}, {68 + 32, 128}, {68 + 18, 256},   {68 + 16, 256},
                  {68 + 20, 0},      {68 + 6, 0},    {68 + 26, 0x0110}};
    for (const field &fd : fields) EXPECT_EQ(f.get16(REC + fd.at), fd.value) << "record +" << fd.at;
}

// A caption of two pages: (5, -1, 0, 6) with delay 1 and hold 2, then (7) with hold 0 (256 frames).
struct caption_run {
    guest_fixture f{&ending_module};
    std::vector<uint32_t> loads;  // slot << 16 | code, from the glyph routine
    int draws = 0;
    // The stubs capture this, so the object must stay where it was constructed: a copy or move
    // would leave them writing to the old one. Only entry 3 of the caption table is filled, so a
    // test using another number has to set its own entry.
    caption_run(std::vector<uint16_t> codes) {
        f.put32(ending::CAPTION_TABLE, TABLE);
        f.put32(TABLE + 4 * 3, CAPTION);
        for (size_t k = 0; k < codes.size(); ++k) f.put16(CAPTION + 2 * k, codes[k]);
        f.put32(ending::GLYPH_TABLE, 0x06050000u);
        f.put16(k0::ZFX2_BLEND, 0xAB55);
        f.stub_ret(k0::F_06007F2C, 0xFFFF);
        f.stub_ret(k0::F_06007F68, 0xFFFF);
        f.stub(k0::F_06010690, [this](sh2_ctx &c) {
            EXPECT_EQ(f.get32(c.r[4] + 40), 0x06050000u);
            // The slot is recovered from the glyph address, 64 bytes per slot from 0x18000:
            // 0x18040 gives slot 1, which with code 6 is logged as 0x10006.
            EXPECT_EQ(f.get16(c.r[4] + 6), 5u);
            loads.push_back(((f.get32(c.r[4] + 36) - 0x18000) / 64) << 16 | f.get16(c.r[4] + 8));
        });
        f.stub(ending::F_06060EF2, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REC);
            ++draws;
        });
    }
    void frame() {
        f.c.r[4] = REC;
        f.run(ending::F_06060528);
    }
};

TEST(EndingWindow, Caption) {
    // The list opens with x, y and a word whose low byte is the delay (1), which serves both
    // pages. Each page is codes up to 0xFF00, followed by a word whose low byte is the hold:
    // 0x0102 holds 2 frames and 0x0500 holds 256, as 0 counts as 256. A second 0xFF00 in place of
    // a page ends the caption.
    caption_run r({40, 100, 0x0301, 5, 0xFFFF, 0, 6, 0xFF00, 0x0102, 7, 0xFF00, 0x0500, 0xFF00});
    r.f.put16(ending::CAPTION_REQUEST, 0x8003);
    r.f.put8(REC + 138, 9);
    // Preset to 1 so that the zero expected after frame 1 proves the page's start clears it.
    r.f.put8(REC + 141, 1);
    std::vector<int> state_at(400), revealed_at(400), fade_at(400);
    std::vector<uint16_t> blend;
    int over = 0;
    // Frames count from 1, so index n - 1 is valid on the first pass and reads the untouched 0.
    // The bound matches the vectors' size and ends the loop if the request word is not cleared.
    for (int n = 1; n < 400 && !over; ++n) {
        r.frame();
        state_at[n] = r.f.get16(REC + 2);
        revealed_at[n] = r.f.get16(REC + 148);
        fade_at[n] = r.f.get8(REC + 141);
        // Also samples the frame that leaves state 19, so one blend-out gives 33 values: frame 12,
        // which enters the state, and the 32 steps on frames 13 to 44.
        if (state_at[n] == 19 || (state_at[n - 1] == 19))
            blend.push_back((uint16_t)r.f.get16(k0::ZFX2_BLEND));
        if (r.f.get16(ending::CAPTION_REQUEST) == 0) over = n;
    }
    EXPECT_EQ(r.f.get16(REC + 142), 40u);
    EXPECT_EQ(r.f.get16(REC + 144), 100u);
    EXPECT_EQ(r.f.get8(REC + 139), 1u);
    // Page 1: 1 + 4 x 2 + 1 + 2 + 32 = 44 frames; page 2: 1 + 2 + 1 + 256 + 32 = 292.
    EXPECT_EQ(over, 336);
    EXPECT_EQ(state_at[1], 17);
    EXPECT_EQ(fade_at[1], 0);
    EXPECT_EQ(fade_at[44], 1);
    EXPECT_EQ(fade_at[45], 0);
    // With delay 1 each code takes two frames, the first of them revealing it: frames 2, 4, 6 and
    // 8 bring the count to 1, 2, 3 and 4. The new line and the blank cost the same time as a
    // glyph.
    EXPECT_EQ(revealed_at[2], 1);
    EXPECT_EQ(revealed_at[8], 4);
    EXPECT_EQ(state_at[10], 18);
    EXPECT_EQ(state_at[12], 19);
    EXPECT_EQ(state_at[44], 16);
    EXPECT_EQ(state_at[45], 17);
    // Page 2 starts on frame 45, reveals its one code over 46 and 47, enters state 18 on 48 and
    // holds 256 frames to 304.
    EXPECT_EQ(state_at[303], 18);
    EXPECT_EQ(state_at[304], 19);
    EXPECT_EQ(state_at[336], 20);
    // The new line and the blank take no glyph slot, so code 6 goes to slot 1, and page 2 begins
    // again at slot 0.
    EXPECT_EQ(r.loads, (std::vector<uint32_t>{0x00005, 0x10006, 0x00007}));
    EXPECT_EQ(r.draws, 335);
    ASSERT_GE(blend.size(), 33u);
    EXPECT_EQ(blend[0], 0xAB00u);  // state 18's last frame clears the low byte
    EXPECT_EQ(blend[1], 0xAB00u);
    // The low byte steps from 0 on frame 13 to 31 (0x1F) on frame 44, while the high byte 0xAB is
    // preserved.
    EXPECT_EQ(blend[32], 0xAB1Fu);
    EXPECT_EQ(r.f.get8(REC + 141), 1u);
    EXPECT_EQ(r.f.get16(k0::ZFX2_BLEND), 0xAB1Fu);
}

// Caption 0: taken, never drawn, over at once; a page of only -1 and 0 loads nothing.
TEST(EndingWindow, CaptionEdges) {
    caption_run r({0, 0, 0, 0xFFFF, 0, 0xFF00, 1, 0xFF00});
    r.f.put32(TABLE, CAPTION);
    r.f.put16(ending::CAPTION_REQUEST, 0x8000);
    r.frame();
    EXPECT_EQ(r.f.get16(ending::CAPTION_REQUEST), 0u);
    // Forty frames outlast the page, which takes 1 + 2 + 1 + 1 + 32 = 37 at delay 0 and hold 1, so
    // the record has come to rest in state 20.
    for (int n = 0; n < 40; ++n) r.frame();
    EXPECT_EQ(r.draws, 0);
    EXPECT_TRUE(r.loads.empty());
    EXPECT_EQ(r.f.get16(REC + 2), 20u);
    // A new caption restarts at state 16 from any state.
    r.f.put16(ending::CAPTION_REQUEST, 0x8000);
    r.f.put16(REC + 2, 19);
    r.frame();
    EXPECT_EQ(r.f.get16(REC + 2), 17u);
}

TEST(EndingWindow, CaptionDrawing) {
    struct draw_case {
        const char *name;
        std::vector<uint16_t> codes;
        uint16_t revealed;
        uint8_t fade;
        std::vector<uint32_t> draws;  // x << 16 | y, then the glyph address, per draw
    } cases[] = {
        {"a blank and a new line",
         {5, 0xFFFF, 0, 6},
         4,
         1,
         {48 << 16 | 100, 0x18000, 56 << 16 | 116, 0x18040}},
        {"a first -1 starts one line lower", {0xFFFF, 5}, 2, 0, {48 << 16 | 116, 0x18000}},
        {"only the revealed codes", {5, 6, 7}, 2, 0, {48 << 16 | 100, 0x18000, 56 << 16 | 100, 0x18040}},
        {"nothing revealed", {5}, 0, 0, {}},
    };
    for (const draw_case &dc : cases) {
        SCOPED_TRACE(dc.name);
        guest_fixture f(&ending_module);
        f.put16(REC + 142, 40);
        f.put16(REC + 144, 100);
        f.put8(REC + 141, dc.fade);
        f.put16(REC + 148, dc.revealed);
        for (size_t k = 0; k < dc.codes.size(); ++k) f.put16(REC + 156 + 2 * k, dc.codes[k]);
        std::vector<uint32_t> draws;
        f.stub(k0::F_06010E68, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REC + 68);
            draws.push_back(f.get16(c.r[4] + 12) << 16 | f.get16(c.r[4] + 14));
            draws.push_back(f.get32(c.r[4] + 36));
            // A nonzero fade byte at +141 switches the draw attribute to 0x1000, the setting in
            // force during the blend-out.
            EXPECT_EQ(f.get16(c.r[4] + 34), dc.fade ? 0x1000u : 0u);
        });
        f.c.r[4] = REC;
        f.run(ending::F_06060EF2);
        EXPECT_EQ(draws, dc.draws);
    }
}

// The dialogue page: characters from x 32, y 112, 8 apart, -1 back to x 32 one line lower, each code
// its own glyph slot; in state 2 the end-of-page marker at x 156 one line lower, its cell by bit 0x20
// of the frame counter; then the portrait when there is one, at scale 256 - the step.
TEST(EndingWindow, DialoguePage) {
    struct page_case {
        const char *name;
        uint16_t state;
        uint32_t frame_count;
        int16_t portrait;
        std::vector<uint32_t> draws;  // x << 16 | y, glyph address
        int portraits;
    } cases[] = {
        {"typing", 1, 0, -1, {32 << 16 | 112, 0x18000, 40 << 16 | 112, 0x18040, 32 << 16 | 128, 0x180C0}, 0},
        {"the page's end, first cell",
         2,
         0x1F,
         2,
         {32 << 16 | 112, 0x18000, 40 << 16 | 112, 0x18040, 32 << 16 | 128, 0x180C0, 156 << 16 | 144,
          0x18100},
         1},
        {"the page's end, second cell",
         2,
         0x20,
         0,
         {32 << 16 | 112, 0x18000, 40 << 16 | 112, 0x18040, 32 << 16 | 128, 0x180C0, 156 << 16 | 144,
          0x18140},
         1},
    };
    for (const page_case &pc : cases) {
        SCOPED_TRACE(pc.name);
        guest_fixture f(&ending_module);
        // Unlike in a caption, code 0 is drawn here, and the -1 uses up a slot: 7 is the fourth
        // code and so takes its glyph from 0x18000 + 3 x 64 = 0x180C0.
        const uint16_t codes[] = {4, 0, 0xFFFF, 7};
        for (uint32_t k = 0; k < 4; ++k) f.put16(REC + 156 + 2 * k, codes[k]);
        f.put16(REC + 148, 4);
        f.put16(REC + 2, pc.state);
        f.put16(REC + 132, (uint16_t)pc.portrait);
        f.put16(REC + 134, 0x40);
        f.put32(k0::FRAME_COUNT, pc.frame_count);
        std::vector<uint32_t> draws;
        f.stub(k0::F_06010E68, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REC + 68);
            draws.push_back(f.get16(c.r[4] + 12) << 16 | f.get16(c.r[4] + 14));
            draws.push_back(f.get32(c.r[4] + 36));
        });
        int portraits = 0;
        f.stub(k0::F_0600F0A8, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REC + 8);
            // Step 0x40 from +134 gives 256 - 64 = 0xC0, written to both scale words before the
            // portrait call.
            EXPECT_EQ(f.get16(c.r[4] + 16), 0xC0u);
            EXPECT_EQ(f.get16(c.r[4] + 18), 0xC0u);
            ++portraits;
        });
        f.stub(ending::F_06060000);
        f.c.r[4] = REC;
        f.run(ending::F_06060CC0);
        EXPECT_EQ(draws, pc.draws);
        EXPECT_EQ(portraits, pc.portraits);
    }
}

}  // namespace
