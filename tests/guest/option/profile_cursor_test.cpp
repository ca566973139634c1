// The profile screen's cursor task: start, grid, choice menu, naming, erase, finish, taken test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_fixture.h"

namespace {

// Fields the tests reach in this task: phase at +2, mode at +8, menu choice at +10, name position
// at +12, erase answer at +14, grid column and row at +16 and +18, pad words from +22 and the
// key-repeat record at +28.
constexpr uint32_t T = GT_SCRATCH;  // the cursor task
constexpr uint32_t PLAYER = 2;
// One signed 16-bit entry for each phase from 0 to 10, written into PHASE_TABLE by the fixture
// before the routine runs. Phase 11 has no entry, which is what the phases-past-10 test relies on.
constexpr int16_t kOffsets[11] = {38, 132, 158, 412, 472, 626, 790, 1108, 1122, 1338, 1376};

// A link is four bytes per player: a linked flag, then the profile number at +2. The number may be
// stale while the flag is 0.
uint32_t link_of(uint32_t p) {
    return k0::PROFILE_LINKS + 4 * p;
}
// A profile is 18 bytes: the in-use word, three name codes at +2, +4 and +6, the 0xFFFF end of the
// name at +8, and eight key-map bytes from +10 to +17.
uint32_t profile(uint32_t n) {
    return k0::PROFILES + 18 * n;
}

// Runs the cursor routine against stubbed kernel calls. Key-repeat and sound calls go to one
// shared log, so a test can check their order as well as their arguments.
struct cursor : guest_fixture {
    uint32_t pad = 0;
    std::vector<std::string> log;
    cursor() : guest_fixture(&option_module) {
        for (uint32_t k = 0; k < 11; ++k) put16(opt::PHASE_TABLE + 2 * k, (uint16_t)kOffsets[k]);
        put16(opt::PROFILE_PLAYER, PLAYER);
        put16(opt::PROFILE_INPUT, 1);
        // The pad reader receives its output pointer as a stack argument, so the stub takes it
        // from the word at r15 and stores the buttons four bytes into that record.
        stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], PLAYER);
            put16(get32(c.r[15]) + 4, pad);
        });
        stub(k0::F_060080D8);
        // Only the last two hex digits of r7 are kept, so a mask of 0xF0 is logged as "repeat 32 4
        // F0".
        stub(k0::F_060080C4, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], T + 28);
            log.push_back("repeat " + std::to_string(c.r[5]) + " " + std::to_string(c.r[6]) + " " +
                          gt_hex(c.r[7]).substr(6));
        });
        stub(k0::F_060084E4, [this](sh2_ctx &c) { log.push_back("sound " + std::to_string(c.r[4])); });
        // Signed remainder with the operands reversed from the usual order: r1 is divided by r0
        // and the result replaces r0.
        stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    }
    // Sets only the phase and the cell. A test that depends on mode, choice, position or answer
    // has to write those words itself.
    void at(uint32_t phase, uint32_t column = 0, uint32_t row = 0) {
        put16(T + 2, phase);
        put16(T + 16, column);
        put16(T + 18, row);
    }
    // One call is one frame. The task keeps its state in guest memory, so consecutive calls on the
    // same fixture continue from each other.
    void frame(uint32_t buttons) {
        pad = buttons;
        c.r[4] = T;
        run(0x060633F6);
    }
    uint32_t phase() const { return get16(T + 2); }
    uint32_t mode() const { return get16(T + 8); }
    void link(uint32_t p, uint32_t linked, uint32_t n) {
        put16(link_of(p), linked);
        put16(link_of(p) + 2, n);
    }
};

TEST(OptionProfileCursor, Start) {
    {
        SCOPED_TRACE("linked to profile 6: its cell, then the choice menu");
        cursor f;
        // The grid is four columns wide, so profile 6 is column 6 % 4 = 2 and row 6 / 4 = 1.
        f.link(PLAYER, 1, 6);
        f.at(0);
        f.frame(0);
        EXPECT_EQ(f.get16(T + 16), 2u);
        EXPECT_EQ(f.get16(T + 18), 1u);
        EXPECT_EQ(f.phase(), 3u);
    }
    {
        SCOPED_TRACE("not linked: the first profile no other player holds");
        cursor f;
        f.link(0, 1, 0);
        f.link(4, 1, 1);
        f.link(5, 0, 2);  // not linked: does not take 2
        f.at(0);
        f.frame(0);
        EXPECT_EQ(f.get16(T + 16), 2u);
        EXPECT_EQ(f.get16(T + 18), 0u);
        EXPECT_EQ(f.phase(), 1u);
    }
}

// Moves wrap within four columns and four rows and step over cells linked to other players. Button
// bits are 0x10 UP, 0x20 DOWN, 0x40 LEFT, 0x80 RIGHT, 0x08 START, 0x04 A, 0x02 C and 0x01 B.
TEST(OptionProfileCursor, Grid) {
    struct row {
        const char *name;
        uint32_t buttons, column, row;
        std::vector<uint32_t> taken;
        uint32_t column_after, row_after, phase_after;
        std::vector<std::string> log;
    };
    // In the taken-cell row, column 1 of row 2 is cell 9; RIGHT meets cell 10, which is held, and
    // lands on 11, column 3. With 0xF0 the moves cancel in pairs, yet each still plays its sound.
    const row rows[] = {
        {"LEFT at 0 wraps", 0x40, 0, 0, {}, 3, 0, 2, {"sound 0"}},
        {"RIGHT over a taken cell", 0x80, 1, 2, {10}, 3, 2, 2, {"sound 0"}},
        {"UP at 0 wraps to 3", 0x10, 1, 0, {}, 1, 3, 2, {"sound 0"}},
        {"LEFT, RIGHT, UP, DOWN all act",
         0xF0,
         1,
         1,
         {},
         1,
         1,
         2,
         {"sound 0", "sound 0", "sound 0", "sound 0"}},
        {"the whole row taken: a lap back where it was", 0x80, 0, 0, {1, 2, 3}, 0, 0, 2, {"sound 0"}},
        {"START finishes", 0x08, 1, 1, {}, 1, 1, 9, {"sound 1"}},
        {"C selects", 0x02, 1, 1, {}, 1, 1, 3, {"sound 1"}},
        {"B does nothing", 0x01, 1, 1, {}, 1, 1, 2, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        cursor f;
        uint32_t other = 0;
        // Hands each taken cell to the next player but skips the screen's own player, whose link
        // does not make a cell taken. Cells 1, 2 and 3 therefore go to players 0, 1 and 3.
        for (uint32_t n : r.taken) f.link(other == PLAYER ? ++other : other, 1, n), ++other;
        f.at(2, r.column, r.row);
        f.frame(r.buttons);
        EXPECT_EQ(f.get16(T + 16), r.column_after);
        EXPECT_EQ(f.get16(T + 18), r.row_after);
        EXPECT_EQ(f.phase(), r.phase_after);
        EXPECT_EQ(f.log, r.log);
    }
}

TEST(OptionProfileCursor, EnterGridUnlinksAndRunsTheGrid) {
    cursor f;
    f.link(PLAYER, 1, 5);
    // Phase 1 drops the player's link, sets mode 1 and the key repeat, then goes straight on into
    // phase 2. That is why a RIGHT given in this frame already moves column 1 to 2.
    f.at(1, 1, 1);
    f.frame(0x80);
    EXPECT_EQ(f.get16(link_of(PLAYER)), 0u);
    EXPECT_EQ(f.mode(), 1u);
    EXPECT_EQ(f.phase(), 2u);
    EXPECT_EQ(f.log, (std::vector<std::string>{"repeat 32 4 F0", "sound 0"}));
    EXPECT_EQ(f.get16(T + 16), 2u) << "the grid input ran in the same frame";
}

TEST(OptionProfileCursor, ChoiceMenu) {
    struct row {
        const char *name;
        uint32_t buttons, choice;
        uint32_t phase_after, choice_after;
    };
    // Choices 0 to 3 lead to phases 9, 5, 7 and 1. B goes back to the grid and START finishes
    // whatever the choice is. LEFT at 0 wraps to 3, while LEFT with RIGHT goes 2, 1, 2 and sounds
    // like a move that changed nothing.
    const row rows[] = {
        {"A on finish", 0x04, 0, 9, 0},    {"C on name", 0x02, 1, 5, 1}, {"A on erase", 0x04, 2, 7, 2},
        {"A on back", 0x04, 3, 1, 3},      {"B", 0x01, 2, 1, 2},         {"LEFT at 0", 0x40, 0, 4, 3},
        {"LEFT and RIGHT", 0xC0, 2, 4, 2}, {"START", 0x08, 2, 9, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        cursor f;
        f.at(4, 1, 1);
        f.put16(T + 10, r.choice);
        f.frame(r.buttons);
        EXPECT_EQ(f.phase(), r.phase_after);
        EXPECT_EQ(f.get16(T + 10), r.choice_after);
    }
    // Selecting: the link and the cursor by whether the profile is in use.
    for (bool used : {true, false}) {
        SCOPED_TRACE(used ? "profile in use" : "empty cell");
        cursor f;
        f.put16(profile(9), used);
        // Column 1 of row 2 is profile 4 * 2 + 1 = 9. Phase 3 links the player to it and opens the
        // menu on choice 0 if the profile is in use, or on choice 1, naming, if it is empty.
        f.at(3, 1, 2);
        f.frame(0);
        EXPECT_EQ(f.get16(link_of(PLAYER)), 1u);
        EXPECT_EQ(f.get16(link_of(PLAYER) + 2), 9u);
        EXPECT_EQ(f.get16(T + 10), used ? 0u : 1u);
        EXPECT_EQ(f.mode(), 2u);
        EXPECT_EQ(f.phase(), 4u);
    }
}

TEST(OptionProfileCursor, Naming) {
    cursor f;
    for (uint32_t k = 0; k < 8; ++k) f.put8(k0::PAD_KEY_MAP + 8 * PLAYER + k, 0x10 + k);
    // Both tally words start as all ones so that clearing them is visible; the record is eight
    // bytes per profile.
    f.put32(k0::PROFILE_STATS + 8 * 5, 0xFFFFFFFF);
    f.put32(k0::PROFILE_STATS + 8 * 5 + 4, 0xFFFFFFFF);
    f.at(5, 1, 1);
    // A stale position of 2 shows that the set-up resets it. DOWN then changes the first code from
    // 65 to 66 and leaves the second at 65.
    f.put16(T + 12, 2);
    f.frame(0x20);  // the set-up, then DOWN on the first character (the position back to 0)
    EXPECT_EQ(f.mode(), 3u);
    EXPECT_EQ(f.phase(), 6u);
    EXPECT_EQ(f.get16(profile(5)), 1u);
    EXPECT_EQ(f.get16(profile(5) + 2), 66u);
    EXPECT_EQ(f.get16(profile(5) + 4), 65u);
    EXPECT_EQ(f.get16(profile(5) + 8), 0xFFFFu);
    for (uint32_t k = 0; k < 8; ++k) EXPECT_EQ(f.get8(profile(5) + 10 + k), 0x10 + k);
    EXPECT_EQ(f.get32(k0::PROFILE_STATS + 8 * 5), 0u);
    EXPECT_EQ(f.get32(k0::PROFILE_STATS + 8 * 5 + 4), 0u);
    EXPECT_EQ(f.log, (std::vector<std::string>{"repeat 32 6 30", "sound 0"}));
    // The character cycle both ways.
    struct step {
        uint32_t from, buttons, to;
    };
    // DOWN runs through the codes 65 to 90, then 0, then 46, and back to 65; UP is the same ring
    // reversed. Position 2 is the name word at 2 + 2 * 2 = +6, the one each step loads and checks.
    for (step s : {step{0, 0x20, 46}, step{46, 0x20, 65}, step{90, 0x20, 0}, step{70, 0x20, 71},
                   step{0, 0x10, 90}, step{46, 0x10, 0}, step{65, 0x10, 46}, step{70, 0x10, 69}}) {
        SCOPED_TRACE(std::to_string(s.from) + (s.buttons == 0x20 ? " down" : " up"));
        f.put16(T + 12, 2);
        f.put16(profile(5) + 6, s.from);
        f.frame(s.buttons);
        EXPECT_EQ(f.get16(profile(5) + 6), s.to);
    }
    f.put16(T + 12, 2);
    // The character steps above logged their own sounds, so the log is emptied before the three
    // frames whose sounds are compared.
    f.log.clear();
    f.frame(0x80);
    EXPECT_EQ(f.get16(T + 12), 0u) << "RIGHT past 2 wraps";
    f.frame(0x40);
    EXPECT_EQ(f.get16(T + 12), 2u) << "LEFT below 0 wraps";
    f.frame(0x04);
    EXPECT_EQ(f.phase(), 3u) << "A back to the choice menu";
    EXPECT_EQ(f.log, (std::vector<std::string>{"sound 0", "sound 0", "sound 1"}));
}

// 06063760, inside the naming set-up's copy of the key map into the new profile (the prologue's registers,
// the frame pushed): the profile's fields whatever part of them was written (here in use, the name and
// three of the map's bytes), the tally cleared, then the position, the key repeat and phase 6; the mode
// word, written before the point, is not written again.
TEST(OptionProfileCursor, NamingFromTheKeyMapCopy) {
    cursor f;
    for (uint32_t k = 0; k < 8; ++k) f.put8(k0::PAD_KEY_MAP + 8 * PLAYER + k, 0x10 + k);
    f.put32(k0::PROFILE_STATS + 8 * 5, 0xFFFFFFFF);
    f.put32(k0::PROFILE_STATS + 8 * 5 + 4, 0xFFFFFFFF);
    f.at(5, 1, 1);
    // A marker value that the routine has no reason to produce, so a second write of the mode word
    // would show.
    f.put16(T + 8, 0x77);
    f.put16(T + 12, 2);
    f.put16(profile(5), 1);
    for (uint32_t k = 0; k < 3; ++k) f.put16(profile(5) + 2 + 2 * k, 65);
    for (uint32_t k = 0; k < 3; ++k) f.put8(profile(5) + 10 + k, 0x10 + k);
    // The remaining five map bytes hold 0xEE, unlike the source's 0x13 to 0x17, so the check fails
    // if the copy does not complete them.
    for (uint32_t k = 3; k < 8; ++k) f.put8(profile(5) + 10 + k, 0xEE);
    // Rebuilds the frame the routine's exit will pop: r14 down to r8, then the return address. The
    // pushes must come before the registers are loaded with mid-routine values, or the canaries
    // checked at the end would be lost.
    for (int n = 14; n >= 8; --n) f.push_arg(f.c.r[n]);
    f.push_arg(SH2_SENTINEL_PR);
    f.c.r[14] = T, f.c.r[13] = 0, f.c.r[12] = k0::F_060084E4, f.c.r[11] = 3, f.c.r[10] = 8, f.c.r[9] = 1;
    f.c.r[8] = k0::PROFILES, f.c.r[7] = 0, f.c.r[6] = 0;
    EXPECT_EQ(gt_hex(f.run_raw(0x06063760u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(f.get16(profile(5)), 1u);
    for (uint32_t k = 0; k < 3; ++k) EXPECT_EQ(f.get16(profile(5) + 2 + 2 * k), 65u);
    EXPECT_EQ(f.get16(profile(5) + 8), 0xFFFFu);
    for (uint32_t k = 0; k < 8; ++k) EXPECT_EQ(f.get8(profile(5) + 10 + k), 0x10 + k) << k;
    EXPECT_EQ(f.get32(k0::PROFILE_STATS + 8 * 5), 0u);
    EXPECT_EQ(f.get32(k0::PROFILE_STATS + 8 * 5 + 4), 0u);
    EXPECT_EQ(f.get16(T + 12), 0u);
    EXPECT_EQ(f.phase(), 6u);
    EXPECT_EQ(f.mode(), 0x77u);
    EXPECT_EQ(f.log, (std::vector<std::string>{"repeat 32 6 30"}));
    // A balanced stack and restored canaries show that the exit popped exactly the frame pushed
    // above.
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
}

TEST(OptionProfileCursor, EraseAndFinish) {
    {
        SCOPED_TRACE("erase opens on keep; A on erase empties the profile");
        cursor f;
        f.put16(profile(5), 1);
        f.put16(profile(5) + 2, 70);
        f.put16(profile(5) + 4, 71);
        f.put8(profile(5) + 12, 9);
        f.put16(k0::PROFILE_STATS + 8 * 5, 3);
        // Phase 7 sets the answer to keep (1) and mode 4, then handles input in the same frame, so
        // LEFT is already acted on and leaves 0.
        f.at(7, 1, 1);
        f.frame(0x40);  // LEFT: the answer from keep (1) to erase (0)
        EXPECT_EQ(f.mode(), 4u);
        EXPECT_EQ(f.get16(T + 14), 0u);
        EXPECT_EQ(f.log, std::vector<std::string>{"sound 0"});
        f.frame(0x04);
        EXPECT_EQ(f.phase(), 3u);
        EXPECT_EQ(f.get16(profile(5)), 0u);
        EXPECT_EQ(f.get16(profile(5) + 2), 0xFFFFu);
        // Erasing ends the name at its first code instead of wiping all three, so readers must
        // stop at 0xFFFF.
        EXPECT_EQ(f.get16(profile(5) + 4), 71u) << "the rest of the old name stays";
        EXPECT_EQ(f.get8(profile(5) + 12), 0u);
        EXPECT_EQ(f.get16(k0::PROFILE_STATS + 8 * 5), 0u);
    }
    {
        SCOPED_TRACE("A on keep changes nothing");
        cursor f;
        f.put16(profile(5), 1);
        f.at(8, 1, 1);
        f.put16(T + 14, 1);
        f.frame(0x04);
        EXPECT_EQ(f.phase(), 3u);
        EXPECT_EQ(f.get16(profile(5)), 1u);
    }
    struct row {
        const char *name;
        uint32_t linked, used;
        uint32_t linked_after;
    };
    // Finishing unlinks the player only when the linked profile is not in use. The mode 5 it
    // leaves behind is the value the screen's phase sequence waits for before fading out.
    for (row r : {row{"linked to an empty profile: unlinked", 1, 0, 0},
                  row{"linked to a profile in use: kept", 1, 1, 1}, row{"not linked", 0, 1, 0}}) {
        SCOPED_TRACE(r.name);
        cursor f;
        f.link(PLAYER, r.linked, 7);
        f.put16(profile(7), r.used);
        f.at(9);
        f.frame(0);
        EXPECT_EQ(f.get16(link_of(PLAYER)), r.linked_after);
        EXPECT_EQ(f.mode(), 5u);
        EXPECT_EQ(f.phase(), 10u);
    }
}

TEST(OptionProfileCursor, BAndStartInTheConfirmationAndPhasesPast10) {
    for (auto [buttons, phase] : {std::pair<uint32_t, uint32_t>{0x01, 3}, {0x08, 9}}) {
        SCOPED_TRACE(buttons);
        cursor f;
        f.at(8, 1, 1);
        f.frame(buttons);
        EXPECT_EQ(f.phase(), phase);
        EXPECT_EQ(f.log, std::vector<std::string>{"sound 1"});
    }
    cursor f;
    f.at(11);
    // Phase 11 is beyond the table, so the routine must leave phase and mode alone and ignore
    // START; mode 3 is there to reveal a change.
    f.put16(T + 8, 3);
    f.frame(0x08);
    EXPECT_EQ(f.phase(), 11u);
    EXPECT_EQ(f.mode(), 3u);
    EXPECT_TRUE(f.log.empty());
}

TEST(OptionProfileCursor, InputOffClearsThePad) {
    cursor f;
    f.put16(opt::PROFILE_INPUT, 0);
    f.put16(T + 22, 0xFFFF);
    f.put16(T + 24, 0xFFFF);
    f.put16(T + 26, 0xFFFF);
    f.at(4, 1, 1);
    // With input on, START in phase 4 would move to phase 9. Staying in 4 shows that the pad word
    // was cleared before the phase code saw it.
    f.frame(0x08);
    EXPECT_EQ(f.get16(T + 24), 0u);
    EXPECT_EQ(f.phase(), 4u);
}

TEST(OptionProfileCursor, TakenTest) {
    struct row {
        const char *name;
        uint32_t profile, want;
    };
    // The routine takes a profile number in r4 and answers 1 or 0 in r0. The links stay the same
    // for all rows, so one fixture serves them.
    cursor f;
    f.link(0, 1, 4);
    f.link(PLAYER, 1, 5);
    f.link(3, 1, 5);  // a later player with the screen player's profile: the screen player decides first
    f.link(1, 0, 6);
    for (row r : {row{"another player's", 4, 1}, row{"the screen player's", 5, 0}, row{"unlinked", 6, 0},
                  row{"nobody's", 9, 0}}) {
        SCOPED_TRACE(r.name);
        f.c.r[4] = r.profile;
        f.run(0x060639F0);
        EXPECT_EQ(f.c.r[0], r.want);
    }
}

}  // namespace
