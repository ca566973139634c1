// The profile screen's drawing tasks: the frame, the player rows, the profile cells with the cursor
// and the name entry, and the menu, erase-confirmation and statistics panels, each by its draw calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"
#include "screen_rigs.h"

namespace {

using namespace screen_rigs;

// The control task and the drawing task are separate blocks, since the drawing routines find the
// first through a global pointer and get the second as their argument.
constexpr uint32_t CTL = 0x06035000u, TASK = 0x06034000u, LABELS = 0x06050000u;
constexpr uint32_t OUT = 0x06071FB4u;  // the string of a player or cell without a profile

// The expected string addresses come from this stride: the name starts 2 bytes into the record, so
// profile 5 gives 0601DA68 and profile 7, two records of 18 bytes further, gives 0601DA8C.
uint32_t profile(uint32_t n) {
    return k0::PROFILES + k0::PROFILE_SIZE * n;
}

// Sets up the state that the drawing tasks share: the control task with its mode, the screen's
// player, the label strings and the profile records. The tests fill in the task's own fields and
// then compare the log of one run.
struct profile_rig : draw_rig {
    profile_rig(uint32_t mode = 1, uint32_t player = 0) {
        // The mode is reached through this pointer, so it has to be set before a task runs.
        f.put32(vst::PROFILE_CONTROL, CTL);
        f.put16(CTL + vst::PC_MODE, mode);
        f.put16(vst::PROFILE_PLAYER, player);
        for (uint32_t i = 0; i < 6; ++i) {
            // The labels are 0x20 apart, so a wrong player shows in the address: player 1 has
            // 06050020 and player 3 has 06050060.
            f.put32(vst::KEYS_PLAYER_NAMES + 4 * i, LABELS + 0x20 * i);
            codes(LABELS + 0x20 * i, 2);
        }
        // This string is longer than a three-character name, so the two centre differently: around
        // x 120 it starts at 100, a name at 108.
        codes(OUT, 5);
        codes(vst::PROFILE_TITLE, 4);
    }
    // profile n with the name codes a, b, c, in use or not
    void name(uint32_t n, bool in_use, uint16_t a, uint16_t b, uint16_t c) {
        f.put16(profile(n), in_use);
        f.put16(profile(n) + 2, a);
        f.put16(profile(n) + 4, b);
        f.put16(profile(n) + 6, c);
        f.put16(profile(n) + 8, 0xFFFF);
    }
    // A player's link is 4 bytes: the in-use word and then the profile number. The number can stay
    // behind when the link is not in use, so the first word has to be tested before it.
    void slot(uint32_t player, bool in_use, uint32_t n) {
        f.put16(k0::PROFILE_LINKS + 4 * player, in_use);
        f.put16(k0::PROFILE_LINKS + 4 * player + 2, n);
    }
};

TEST(VstartProfileDraw, Frame) {
    // Player 3 is the screen's player in the first frame, which selects the label at 06050060.
    profile_rig k(1, 3);
    k.run(vst::F_06067798, TASK);
    const std::vector<std::string> want = {
        "fill 64,12,256,36 p0 c20",
        "line 64,12,256,36 p256 c2",
        "boxed 12,52,308,108 p0 c2",
        "boxed 12,112,308,184 p0 c2",
        "text 72,16 p256 h0 00010000 06069C50 r1",
        "text 232,16 p256 h0 00010500 06050060 r1",
    };
    EXPECT_EQ(k.log, want);
    // later frames draw the same without filling the records again
    k.f.put16(TASK + 8 + 16, 0);
    // The label still belongs to player 3 afterwards, because its address was stored in the record
    // by the first frame.
    k.f.put16(vst::PROFILE_PLAYER, 0);
    k.run(vst::F_06067798, TASK);
    EXPECT_EQ(k.log[4], "text 72,16 p256 h0 00010000 06069C50 r0");
    EXPECT_EQ(k.log[5], "text 232,16 p256 h0 00010500 06050060 r1");
    // A task state past 1 draws nothing. The empty log also shows that run starts a new log,
    // unlike a log that collects over several frames.
    k.f.put16(TASK + 2, 2);
    k.run(vst::F_06067798, TASK);
    EXPECT_TRUE(k.log.empty());
}

// A name is shown only if the player's slot is in use and the profile it names is in use as well;
// otherwise the fixed string takes its place. The h16 appears on both texts when the row belongs
// to the screen's player.
TEST(VstartProfileDraw, PlayerRows) {
    struct row_case {
        const char *name;
        bool slot_used, profile_used;
        uint32_t player;
        std::string label, name_text;
    } cases[] = {
        {"the screen's player with a profile", true, true, 1, "text 56,72 p256 h16 00010C00 06050020 r1",
         "text 108,72 p256 h16 00010E00 0601DA68 r1"},
        {"another player with a profile", true, true, 4, "text 56,72 p256 h0 00010C00 06050020 r1",
         "text 108,72 p256 h0 00010E00 0601DA68 r1"},
        {"a slot naming an empty profile", true, false, 1, "text 56,72 p256 h16 00010C00 06050020 r1",
         "text 100,72 p256 h16 00010E00 06071FB4 r1"},
        {"a slot not in use", false, true, 1, "text 56,72 p256 h16 00010C00 06050020 r1",
         "text 100,72 p256 h16 00010E00 06071FB4 r1"},
    };
    for (const row_case &rc : cases) {
        SCOPED_TRACE(rc.name);
        // The row is that of player 1 in all cases, so only the screen's player changes between
        // the first two.
        profile_rig k(1, rc.player);
        k.name(5, rc.profile_used, 'A', 'B', 'C');
        k.slot(1, rc.slot_used, 5);
        k.f.put16(TASK + 8, 1);
        // The label uses this glyph address and the name the one 0x200 further, 00010E00.
        k.f.put32(TASK + 12, 0x00010C00u);
        // The label starts at this x. The name is centred 64 to the right of it, at 120: three
        // characters of 8 start at 120 - 12 = 108.
        k.f.put16(TASK + 16, 56);
        k.f.put16(TASK + 18, 72);
        k.run(vst::F_0606789C, TASK);
        EXPECT_EQ(k.log, (std::vector<std::string>{rc.label, rc.name_text}));
        // the name's glyphs are loaded again every frame, the label's once
        k.f.put16(TASK + 20 + 16, 0);
        k.f.put16(TASK + 40 + 16, 0);
        k.run(vst::F_0606789C, TASK);
        // The last character of an entry is the reload digit, so this compares the flags alone.
        EXPECT_EQ(k.log.at(0).back(), '0');
        EXPECT_EQ(k.log.at(1).back(), '1');
    }
}

// Cell 5 is at column 1, row 1 of a grid four wide, so the cursor is on it when both are 1. Modes
// 0 and 1 show the cursor as a bar, modes 2 and 4 as a framed box one pixel larger on each side.
TEST(VstartProfileDraw, ProfileCells) {
    // cell 5 at x 128, y 132
    struct cell_case {
        const char *name;
        uint32_t mode, column, row;
        // The cell's text depends on the profile's own in-use word. The slot varies along with it
        // to show that it makes no difference here: the bar case draws the name though the slot is
        // free.
        bool in_use, slot_used;
        std::vector<std::string> log;
    } cases[] = {
        {"not the cursor's", 2, 0, 0, true, true, {"text 116,132 p256 h5 00014800 0601DA68 r1"}},
        {"not in use", 1, 0, 0, false, false, {"text 108,132 p256 h5 00014800 06071FB4 r1"}},
        {"the cursor in the grid: a bar",
         1,
         1,
         1,
         true,
         false,
         {"text 116,132 p256 h0 00014800 0601DA68 r1", "fill 96,132,160,148 p0 c19"}},
        {"the cursor before the first choice",
         0,
         1,
         1,
         false,
         false,
         {"text 108,132 p256 h0 00014800 06071FB4 r1", "fill 96,132,160,148 p0 c19"}},
        {"the cursor in the menu: framed",
         2,
         1,
         1,
         true,
         true,
         {"text 116,132 p256 h0 00014800 0601DA68 r1", "line 95,131,161,149 p320 c2",
          "fill 95,131,161,149 p64 c19"}},
        {"the cursor in the confirmation",
         4,
         1,
         1,
         false,
         true,
         {"text 108,132 p256 h0 00014800 06071FB4 r1", "line 95,131,161,149 p320 c2",
          "fill 95,131,161,149 p64 c19"}},
    };
    for (const cell_case &cc : cases) {
        SCOPED_TRACE(cc.name);
        profile_rig k(cc.mode, 2);
        k.name(5, cc.in_use, 'A', 'B', 'C');
        if (!cc.in_use) k.f.put16(profile(5) + 2, 0xFFFF);  // erased: the name is empty
        k.slot(2, cc.slot_used, 5);
        k.f.put16(CTL + vst::PC_COLUMN, cc.column);
        k.f.put16(CTL + vst::PC_ROW, cc.row);
        k.f.put16(TASK + 8, 5);
        // This x is the centre of the cell: the bar reaches 32 to either side, from 96 to 160, and
        // a name of three characters starts at 116.
        k.f.put16(TASK + 10, 128);
        k.f.put16(TASK + 12, 132);
        k.f.put32(TASK + 16, 0x00014800u);
        k.f.put16(TASK + 24 + 6, 5);  // the cursor's cell sets the name's +6 to 0, the others keep it
        k.run(vst::F_060679AC, TASK);
        EXPECT_EQ(k.log, cc.log);
    }
}

// In mode 3 the cursor's cell splits the name into three strings of one character inside the task,
// so that the box can follow the character being edited. A character's box comes right after its
// text and before the next character.
TEST(VstartProfileDraw, NameEntry) {
    for (uint32_t position : {0u, 1u, 2u}) {
        SCOPED_TRACE(position);
        profile_rig k(3, 2);
        // The middle character is the blank, code 0, which must be kept as a character and not
        // taken as the end of the name.
        k.name(5, true, 'Z', 0, '.');
        k.slot(2, true, 5);
        k.f.put16(CTL + vst::PC_COLUMN, 1);
        k.f.put16(CTL + vst::PC_ROW, 1);
        k.f.put16(CTL + vst::PC_POSITION, position);
        k.f.put16(TASK + 8, 5);
        k.f.put16(TASK + 10, 128);
        k.f.put16(TASK + 12, 132);
        k.f.put32(TASK + 16, 0x00014800u);
        k.run(vst::F_060679AC, TASK);
        std::vector<std::string> want;
        for (uint32_t c = 0; c < 3; ++c) {
            // The characters start at 116 and are 8 apart. Their glyphs lie 0x400 past the cell's
            // base, 128 bytes apart, and their strings take 4 bytes each from task +104.
            want.push_back("text " + std::to_string(116 + 8 * c) + ",132 p256 h0 " +
                           gt_hex(0x00014C00u + 128 * c) + " " + gt_hex(TASK + 104 + 4 * c) + " r1");
            if (c == position) {
                // The box reaches from 2 left of the character to 9 right of its start: position 1
                // has its text at 124 and its box from 122 to 133.
                const std::string r =
                    std::to_string(114 + 8 * c) + ",130," + std::to_string(125 + 8 * c) + ",146";
                want.push_back("line " + r + " p320 c2");
                want.push_back("fill " + r + " p64 c19");
            }
        }
        EXPECT_EQ(k.log, want);  // the blank character is boxed too; the name record is not drawn
        // Each code is followed by its own end code, which makes the three halfword pairs separate
        // strings.
        const uint32_t strings[6] = {'Z', 0xFFFF, 0, 0xFFFF, '.', 0xFFFF};
        for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(k.f.get16(TASK + 104 + 2 * i), strings[i]) << i;
    }
}

// The menu and the confirmation work alike: one bar behind the chosen item, then the texts, then
// the strip. The bar is picked by comparing the index with the earlier items, so an index outside
// the range lands on the last one.
TEST(VstartProfileDraw, MenuAndConfirmation) {
    struct panel_case {
        const char *name;
        uint32_t entry, x, glyph, mode, index_field;
        // Signed so that a case can give -1, which is stored as 0xFFFF.
        int index;
        std::vector<std::string> log;
    } cases[] = {
        {"menu, item 1",
         vst::F_06067CB2,
         32,
         0x0001A000u,
         2,
         vst::PC_ITEM,
         1,
         {"fill 102,192,154,208 p128 c19", "text 48,192 p256 h0 0001A000 06069C78 r1",
          "text 112,192 p256 h0 0001A200 06069C80 r1", "text 168,192 p256 h0 0001A400 06069C8A r1",
          "text 232,192 p256 h0 0001A600 06069C98 r1", "strip 38,190,282,210 p0"}},
        {"menu, item 0",
         vst::F_06067CB2,
         32,
         0x0001A000u,
         2,
         vst::PC_ITEM,
         0,
         {"fill 38,192,90,208 p128 c19"}},
        {"menu, item 2",
         vst::F_06067CB2,
         32,
         0x0001A000u,
         2,
         vst::PC_ITEM,
         2,
         {"fill 166,192,218,208 p128 c19"}},
        {"menu, item 3",
         vst::F_06067CB2,
         32,
         0x0001A000u,
         2,
         vst::PC_ITEM,
         3,
         {"fill 230,192,282,208 p128 c19"}},
        {"menu, item 9 bars the last",
         vst::F_06067CB2,
         32,
         0x0001A000u,
         2,
         vst::PC_ITEM,
         9,
         {"fill 230,192,282,208 p128 c19"}},
        {"menu, item -1 bars the last",
         vst::F_06067CB2,
         32,
         0x0001A000u,
         2,
         vst::PC_ITEM,
         -1,
         {"fill 230,192,282,208 p128 c19"}},
        {"menu in mode 4", vst::F_06067CB2, 32, 0x0001A000u, 4, vst::PC_ITEM, 1, {}},
        {"menu in mode 3", vst::F_06067CB2, 32, 0x0001A000u, 3, vst::PC_ITEM, 1, {}},
        {"confirmation, erase",
         vst::F_06067E70,
         48,
         0x0001A800u,
         4,
         vst::PC_ERASE,
         0,
         {"fill 166,192,218,208 p128 c19", "text 48,192 p256 h0 0001A800 06069CA6 r1",
          "text 176,192 p256 h0 0001AC00 06069CB6 r1", "text 240,192 p256 h0 0001AE00 06069CBE r1",
          "strip 46,190,274,210 p0"}},
        {"confirmation, keep",
         vst::F_06067E70,
         48,
         0x0001A800u,
         4,
         vst::PC_ERASE,
         1,
         {"fill 222,192,274,208 p128 c19"}},
        {"confirmation, choice 5 bars the last",
         vst::F_06067E70,
         48,
         0x0001A800u,
         4,
         vst::PC_ERASE,
         5,
         {"fill 222,192,274,208 p128 c19"}},
        {"confirmation in mode 2", vst::F_06067E70, 48, 0x0001A800u, 2, vst::PC_ERASE, 0, {}},
        {"confirmation in mode 5", vst::F_06067E70, 48, 0x0001A800u, 5, vst::PC_ERASE, 0, {}},
    };
    for (const panel_case &pc : cases) {
        SCOPED_TRACE(pc.name);
        profile_rig k(pc.mode);
        k.f.put16(CTL + pc.index_field, pc.index);
        k.f.put16(TASK + 8, pc.x);
        k.f.put16(TASK + 10, 192);
        k.f.put32(TASK + 12, pc.glyph);
        k.run(pc.entry, TASK);
        // A case that lists a single draw call checks only the bar, which is drawn first; the
        // texts are covered by the full lists. A case with an empty list takes the other branch
        // and demands that nothing is drawn.
        if (pc.log.size() == 1) {
            ASSERT_FALSE(k.log.empty());
            EXPECT_EQ(k.log[0], pc.log[0]);
        } else {
            EXPECT_EQ(k.log, pc.log);
        }
        EXPECT_EQ(k.f.get16(TASK + 2), 1u);  // the records are filled in any mode
        // The first text record is at task +16 and its string address at +12 in it. It tells the
        // two panels apart even in the modes that draw nothing.
        EXPECT_EQ(k.f.get32(TASK + 16 + 12), pc.entry == vst::F_06067CB2 ? 0x06069C78u : 0x06069CA6u);
    }
}

// The panel is drawn in modes 0 and 1, and only while the player's slot is in use. It shows the
// profile's name and its two 16-bit counts.
TEST(VstartProfileDraw, Statistics) {
    struct stats_case {
        const char *name;
        uint32_t mode;
        bool slot_used;
        uint16_t wins, matches;
        bool drawn;
    } cases[] = {
        {"first frame, mode 0", 0, true, 12, 345, true},
        {"the grid, slot in use", 1, true, 12, 345, true},
        {"counts are signed", 0, true, 0xFFFF, 0x8000, true},
        {"slot not in use", 0, false, 12, 345, false},
        {"menu", 2, true, 12, 345, false},
        {"name entry", 3, true, 12, 345, false},
        {"confirmation", 4, true, 12, 345, false},
        {"finished", 5, true, 12, 345, false},
    };
    for (const stats_case &sc : cases) {
        SCOPED_TRACE(sc.name);
        profile_rig k(sc.mode, 4);
        k.slot(4, sc.slot_used, 7);
        k.name(7, false, 'Q', 'R', 'S');  // the in-use word is not looked at
        // A profile's statistics take 8 bytes: two halfwords and a 32-bit value. The third value
        // is set to 99 here, and no expected call contains it.
        k.f.put16(k0::PROFILE_STATS + 8 * 7, sc.wins);
        k.f.put16(k0::PROFILE_STATS + 8 * 7 + 2, sc.matches);
        k.f.put32(k0::PROFILE_STATS + 8 * 7 + 4, 99);
        std::vector<std::string> numbers;
        // Records the value, the buffer and the number of digits, then writes four characters as
        // the conversion would. It writes no end code, so the ones checked below have to come from
        // the routine itself.
        k.f.stub(k0::F_0600A1EE, [&](sh2_ctx &c) {
            numbers.push_back(std::to_string((int32_t)c.r[4]) + " " + gt_hex(c.r[5]) + " " +
                              std::to_string(c.r[6]));
            for (uint32_t i = 0; i < 4; ++i) k.f.put16(c.r[5] + 2 * i, '0' + i);
        });
        k.f.put16(TASK + 8, 32);
        k.f.put16(TASK + 10, 192);
        k.f.put32(TASK + 12, 0x0001B000u);
        k.run(vst::F_06067FBE, TASK);
        EXPECT_EQ(k.f.get16(TASK + 2), 1u);
        if (!sc.drawn) {
            EXPECT_TRUE(k.log.empty());
            EXPECT_TRUE(numbers.empty());
            // The name's record starts at task +16 and the next one at +36. The second already has
            // its flag from the set-up, while the name's is set only when it is drawn.
            EXPECT_EQ(k.f.get16(TASK + 16 + 16), 0u);  // no reload flag on the name before it is drawn
            EXPECT_EQ(k.f.get16(TASK + 36 + 16), 1u);
            continue;
        }
        // The second count is converted first. Both are sign-extended before the call, so 0xFFFF
        // arrives as -1 and 0x8000 as -32768.
        EXPECT_EQ(numbers, (std::vector<std::string>{std::to_string((int16_t)sc.matches) + " 06034074 4",
                                                     std::to_string((int16_t)sc.wins) + " 06034080 4"}));
        // The buffers start at task +116 and +128; four characters take 8 bytes, so the end codes
        // are at +124 and +136.
        EXPECT_EQ(k.f.get16(TASK + 124), 0xFFFFu);
        EXPECT_EQ(k.f.get16(TASK + 136), 0xFFFFu);
        const std::vector<std::string> want = {
            "text 32,192 p256 h0 0001B000 0601DA8C r1",  "text 112,192 p256 h0 0001B200 06034074 r1",
            "text 152,192 p256 h0 0001B600 06069CCC r1", "text 224,192 p256 h0 0001B800 06034080 r1",
            "text 264,192 p256 h0 0001BC00 06069CC4 r1", "strip 30,190,290,210 p0"};
        EXPECT_EQ(k.log, want);
    }
}

}  // namespace
