// The entry grid: its step (set-up, the cursor over 48 cells wrapping as one line, the choice of an
// available entry), the icon task with its palettes, the cursor task with the entry's name, and the
// frame task.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"
#include "screen_rigs.h"

namespace {

using namespace screen_rigs;

// Entry i holds id 50 - i; the ids of the entries in `open` are available.
void entries(guest_fixture &f, std::vector<int> open) {
    // Ids fall from 50 for entry 0 to 6 for entry 44, so code that takes the entry number for the
    // id reads the wrong flag or name.
    for (uint32_t i = 0; i < 45; ++i) f.put16(k0::SOUND_SET_INDEX + 2 * i, 50 - i);
    // Flags are set and never cleared here, so a second call adds to the entries already open.
    for (int i : open) f.put8(k0::AVAILABLE + 50 - i, 1);
}

struct grid_rig : step_rig {
    grid_rig() : step_rig(vst::F_06068918, vst::GRID_PHASE) {}
};

TEST(VstartEntryGrid, SetUpFrame) {
    // The stored selection is limited as a signed number, not by a remainder: below 0 gives 47 and
    // above 47 gives 0. So 300 ends at 0, where 300 mod 48 would be 12.
    struct clamp_case {
        int before, after;
    } cases[] = {{0, 0}, {47, 47}, {-1, 47}, {-300, 47}, {48, 0}, {300, 0}};
    for (const clamp_case &cc : cases) {
        SCOPED_TRACE(cc.before);
        grid_rig k;
        k.f.put16(vst::REF_SELECTION, cc.before);
        EXPECT_EQ(k.frame(), 0u);
        EXPECT_EQ(k.f.get16(vst::REF_SELECTION), (uint32_t)cc.after);
        EXPECT_EQ(k.handlers, (std::vector<uint32_t>{vst::F_06068B4E, vst::F_06068D9A, vst::F_06068F60}));
        std::vector<uint32_t> sizes;
        for (const call_rec &r : k.f.calls)
            if (r.addr == k0::F_060094F4) sizes.push_back(r.r[4]);
        // The sizes follow the order of the handlers; 2708 is the icon task's 8-byte head and 45
        // objects of 60 bytes.
        EXPECT_EQ(sizes, (std::vector<uint32_t>{44, 2708, 28}));
        // unlike the menu, the fade-in starts in the set-up frame
        EXPECT_EQ(k.phase(), 2u);
        EXPECT_EQ(k.f.get32(vst::GRID_FADE_IN), FADE);
        EXPECT_EQ(k.f.calls.back().addr, k0::F_0600626A);
    }
    // the fade-in done: the repeat for the four directions and input in the same frame
    grid_rig k;
    // Starting at phase 2 skips the set-up frame, so the fade block's address is planted by hand;
    // a non-zero byte at +8 of the block means the fade has ended.
    k.f.put16(vst::GRID_PHASE, 2);
    k.f.put32(vst::GRID_FADE_IN, FADE);
    k.f.put8(FADE + 8, 1);
    EXPECT_EQ(k.frame(), 0u);
    EXPECT_EQ(k.phase(), 4u);
    ASSERT_GE(k.f.calls.size(), 2u);
    EXPECT_EQ(k.f.calls[0].addr, k0::F_060080C4);
    EXPECT_EQ(k.f.calls[0].r[4], vst::GRID_REPEAT);
    EXPECT_EQ(k.f.calls[0].r[5], 32u);
    EXPECT_EQ(k.f.calls[0].r[6], 4u);
    EXPECT_EQ(k.f.calls[0].r[7], 0xF0u);
    EXPECT_EQ(k.f.calls[1].addr, k0::F_06007EAC);
}

TEST(VstartEntryGrid, Input) {
    // LEFT and RIGHT move by 1, UP and DOWN by 8, wrapping over 48: UP on 3 gives 3 - 8 + 48 = 43.
    // Each direction starts from the cell the frame began with, so LEFT with DOWN on 10 gives 18
    // and not 17, though both play a sound. Cells 45 to 47 hold no entry, so A and C cannot choose
    // them even with every entry open.
    struct input_case {
        const char *name;
        int cell;
        uint16_t pad;
        bool all;
        uint32_t cell_after, result, phase;
        std::vector<uint32_t> sounds;
    } cases[] = {
        {"LEFT on 0 gives 47", 0, LEFT, false, 47, 0x7777, 4, {0}},
        {"RIGHT on 47 gives 0", 47, RIGHT, false, 0, 0x7777, 4, {0}},
        {"UP on 3 gives 43", 3, UP, false, 43, 0x7777, 4, {0}},
        {"DOWN on 44 gives 4", 44, DOWN, false, 4, 0x7777, 4, {0}},
        {"DOWN on 40 gives 0", 40, DOWN, false, 0, 0x7777, 4, {0}},
        {"LEFT and DOWN: the later test wins", 10, LEFT | DOWN, false, 18, 0x7777, 4, {0, 0}},
        {"all four: DOWN wins", 20, LEFT | RIGHT | UP | DOWN, false, 28, 0x7777, 4, {0, 0, 0, 0}},
        {"A on an available entry", 5, A, false, 5, 1, 5, {1}},
        {"C on an available entry beats a move", 5, C | RIGHT, false, 5, 1, 5, {1}},
        {"A on an unavailable entry", 6, A, false, 6, 0x7777, 4, {}},
        {"A on an unavailable entry moves", 6, A | RIGHT, false, 7, 0x7777, 4, {0}},
        {"A on cell 45 moves only", 45, A | RIGHT, false, 46, 0x7777, 4, {0}},
        {"every entry open", 6, A, true, 6, 1, 5, {1}},
        {"every entry open, cell 46", 46, C, true, 46, 0x7777, 4, {}},
        {"START on cell 46", 46, START, false, 46, 0, 5, {1}},
        {"START beats A", 5, START | A, false, 5, 0, 5, {1}},
        {"B does nothing", 5, B, false, 5, 0x7777, 4, {}},
    };
    for (const input_case &ic : cases) {
        SCOPED_TRACE(ic.name);
        grid_rig k;
        entries(k.f, {0, 5, 44});
        k.f.put8(k0::FREE_SELECT, ic.all);
        k.f.put16(vst::GRID_PHASE, 4);
        k.f.put16(vst::REF_SELECTION, ic.cell);
        // The step's own results here are 0 and 1, so a 0x7777 found afterwards shows that the
        // word was left alone.
        k.f.put16(vst::GRID_RESULT, 0x7777);
        k.pad_new = ic.pad;
        EXPECT_EQ(k.frame(), 0u);
        EXPECT_EQ(k.f.get16(vst::REF_SELECTION), ic.cell_after);
        EXPECT_EQ(k.f.get16(vst::GRID_RESULT), ic.result);
        EXPECT_EQ(k.phase(), ic.phase);
        EXPECT_EQ(k.sounds, ic.sounds);
    }
}

TEST(VstartEntryGrid, FadeOut) {
    grid_rig k;
    k.f.put16(vst::GRID_PHASE, 5);
    EXPECT_EQ(k.frame(), 0u);
    EXPECT_EQ(k.phase(), 6u);
    ASSERT_EQ(k.f.calls.size(), 1u);
    EXPECT_EQ(k.f.calls[0].addr, k0::F_06009B70);
    EXPECT_EQ(k.f.calls[0].r[4], 16u);
    EXPECT_EQ(k.f.calls[0].r[5], 99u);
    EXPECT_EQ(k.f.get32(vst::GRID_FADE_OUT), FADE);
    // The block's byte at +8 is still 0, so this frame waits. The 1 comes only in the frame that
    // sees the fade end; phase 7 then returns 0 and calls nothing.
    EXPECT_EQ(k.frame(), 0u);
    k.f.put8(FADE + 8, 1);
    EXPECT_EQ(k.frame(), 1u);
    EXPECT_EQ(k.phase(), 7u);
    EXPECT_EQ(k.f.calls.back().addr, k0::F_06006276);
    EXPECT_EQ(k.frame(), 0u);
    EXPECT_TRUE(k.f.calls.empty());
}

constexpr uint32_t TASK = 0x06034000u, FILE = 0x00200000u;

TEST(VstartEntryGrid, IconTask) {
    guest_fixture f(&vstart_module);
    entries(f, {0, 44});
    f.put32(vst::GRID_FILE, FILE);
    f.put32(vst::GRID_PATTERNS, FILE + 0x100);
    f.put32(vst::GRID_VRAM, 0x25C60000u);
    f.put32(vst::GRID_PALETTES, FILE + 0x300);
    // The table holds offsets into the file, not addresses: entry 44 has 0x1000 + 0x20 * 44 =
    // 0x1580, which must reach the copy as 00201580.
    for (uint32_t i = 0; i < 45; ++i) f.put32(FILE + 0x300 + 4 * i, 0x1000 + 0x20 * i);
    // The fill starts behind the state word at +2, which stays 0 so that the set-up runs.
    f.fill(TASK + 8, TASK + 8 + 45 * 60, 0xEE);
    std::vector<uint32_t> inits, draws;
    std::vector<std::string> copies;
    f.stub(k0::F_06005C82, [&](sh2_ctx &c) {
        inits.push_back(c.r[4]);
        // The whole object is cleared, so a field the task wrote before this call would be lost.
        for (uint32_t b = 0; b < 60; b += 4) f.put32(c.r[4] + b, 0);  // the kernel's defaults
    });
    f.stub(k0::F_06009908, [&](sh2_ctx &c) {
        copies.push_back(gt_hex(c.r[4]) + " " + gt_hex(c.r[5]) + " " + std::to_string(c.r[6]));
    });
    f.stub(k0::F_0600FC9C, [&](sh2_ctx &c) { draws.push_back(c.r[4]); });
    f.c.r[4] = TASK;
    f.run(vst::F_06068D9A);
    ASSERT_EQ(inits.size(), 45u);
    ASSERT_EQ(copies.size(), 45u);
    // Eight columns, 24 pixels apart: entry 44 is column 4 of row 5, so x is 28 + 96 = 124 and y
    // is 72 + 120 = 192. An available entry copies its own palette from the file, an unavailable
    // one the shared palette at 06069DBC; the destination moves on by 0x20 per entry either way.
    struct object_case {
        uint32_t i, x, y;
        std::string copy;
    } objects[] = {
        {0, 28, 72, "0602963C 00201000 16"},    {1, 52, 72, "0602965C 06069DBC 16"},
        {7, 196, 72, "0602971C 06069DBC 16"},   {8, 28, 96, "0602973C 06069DBC 16"},
        {44, 124, 192, "06029BBC 00201580 16"},
    };
    for (const object_case &oc : objects) {
        SCOPED_TRACE(oc.i);
        const uint32_t o = TASK + 8 + 60 * oc.i;
        EXPECT_EQ(inits[oc.i], o);
        EXPECT_EQ(f.get16(o + 8), oc.i + 1);
        EXPECT_EQ(f.get16(o + 12), oc.x);
        EXPECT_EQ(f.get16(o + 14), oc.y);
        EXPECT_EQ(f.get16(o + 28), 128u);
        EXPECT_EQ(f.get16(o + 34), 256 + 16 * oc.i);
        EXPECT_EQ(f.get32(o + 36), 0x25C60000u);
        EXPECT_EQ(f.get32(o + 40), FILE + 0x100);
        EXPECT_EQ(copies[oc.i], oc.copy);
    }
    std::vector<uint32_t> all;
    for (uint32_t i = 0; i < 45; ++i) all.push_back(TASK + 8 + 60 * i);
    EXPECT_EQ(draws, all);
    EXPECT_EQ(f.get16(TASK + 2), 1u);
    f.expect_ram_only({{TASK + 2, TASK + 4}, {TASK + 8, TASK + 8 + 45 * 60}});
    // later frames draw only; the availability is not looked at again
    entries(f, {1});
    inits.clear();
    copies.clear();
    draws.clear();
    f.c.r[4] = TASK;
    f.run(vst::F_06068D9A);
    EXPECT_TRUE(inits.empty());
    EXPECT_TRUE(copies.empty());
    EXPECT_EQ(draws, all);
}

TEST(VstartEntryGrid, CursorTask) {
    // Boxes start at 16,48 and lie 24 apart but are 25 wide, so neighbours share an edge. The name
    // is centred on x 258 with 8 pixels a code: 6 codes start at 258 - 24 = 234. Without an
    // available entry only the box is drawn.
    struct cursor_case {
        const char *name;
        int cell;
        bool all;
        std::vector<std::string> log;
    } cases[] = {
        {"entry 44, available",
         44,
         false,
         {"line 112,168,137,193 p272 c18", "fill 112,168,137,193 p64 c2",
          "text 234,112 p256 h0 00010800 06050180 r1"}},
        {"entry 0, available",
         0,
         false,
         {"line 16,48,41,73 p272 c18", "fill 16,48,41,73 p64 c2",
          "text 250,112 p256 h0 00010800 06050C80 r1"}},
        {"entry 9, not available", 9, false, {"line 40,72,65,97 p272 c18", "fill 40,72,65,97 p64 c2"}},
        {"entry 9, every entry open",
         9,
         true,
         {"line 40,72,65,97 p272 c18", "fill 40,72,65,97 p64 c2",
          "text 254,112 p256 h0 00010800 06050A40 r1"}},
        {"cell 47 has no name", 47, true, {"line 184,168,209,193 p272 c18", "fill 184,168,209,193 p64 c2"}},
    };
    for (const cursor_case &cc : cases) {
        SCOPED_TRACE(cc.name);
        draw_rig k;
        entries(k.f, {0, 44});
        k.f.put8(k0::FREE_SELECT, cc.all);
        for (uint32_t id = 0; id < 64; ++id) {
            // Each id gets its own address, so the log proves the lookup: entry 9 has id 41 and
            // must show 06050A40.
            k.f.put32(vst::CHAR_NAMES + 4 * id, 0x06050000u + 0x40 * id);
            k.codes(0x06050000u + 0x40 * id, id % 8);  // id 6 (entry 44): 6 codes; id 50: 2; id 41: 1
        }
        // Signed remainder with the dividend in R1 and the divisor in R0; the result replaces the
        // divisor.
        k.f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        k.f.put16(vst::REF_SELECTION, cc.cell);
        k.run(vst::F_06068F60, TASK);
        EXPECT_EQ(k.log, cc.log);
        EXPECT_EQ(k.f.get16(TASK + 2), 1u);
        // the name's glyphs are loaded again every frame
        k.f.put16(TASK + 24, 0);
        // The state is 1 by now and the flag behind the log's r was cleared above, so an r1 here
        // must have been written anew.
        k.run(vst::F_06068F60, TASK);
        EXPECT_EQ(k.log, cc.log);
    }
}

TEST(VstartEntryGrid, FrameTask) {
    draw_rig k;
    k.f.fill(TASK, TASK + 44, 0xEE);
    k.f.put16(TASK + 2, 0);
    k.codes(vst::GRID_TITLE, 6);
    for (uint32_t i = 0; i < 20; ++i) k.f.put8(vst::GRID_FOOT + i, 'x');
    k.run(vst::F_06068B4E, TASK);
    // Four column boxes and three row boxes are enough for the whole grid of 8 by 6 cells: each
    // takes every second column or row, and its edges close the ones between. The outer box spans
    // 8 * 24 + 1 = 193 by 6 * 24 + 1 = 145 pixels.
    const std::vector<std::string> want = {
        "fill 64,12,256,36 p0 c20",      "line 64,12,256,36 p256 c2",
        "boxed 12,44,308,196 p0 c2",     "line 16,48,209,193 p256 c2",
        "fill 16,48,209,193 p64 c19",    "line 16,48,41,193 p256 c2",
        "line 64,48,89,193 p256 c2",     "line 112,48,137,193 p256 c2",
        "line 160,48,185,193 p256 c2",   "line 16,48,209,73 p256 c2",
        "line 16,96,209,121 p256 c2",    "line 16,144,209,169 p256 c2",
        "strip 80,206,240,218 p0",       "text 136,16 p256 h0 00010000 06069D82 r1",
        "ascii 80,208 p256 h0 06069DA8",
    };
    EXPECT_EQ(k.log, want);
    k.f.put16(TASK + 2, 5);
    k.run(vst::F_06068B4E, TASK);
    EXPECT_TRUE(k.log.empty());
}

}  // namespace
