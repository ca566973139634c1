// Pad readers, the pads-in-use scan, the button tests, key repeat and the key maps.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Distinct words per table and player: raw 0x1000 + 0x10 p + k, remapped 0x2000 + 0x10 p + k (k = +0..+6).
void fill_pads(guest_fixture &f, uint32_t players) {
    // All twelve records are filled, whatever the player count, so the records past the count hold
    // non-zero words too. Player 3's raw record, for example, reads 0x1030, 0x1032, 0x1034,
    // 0x1036.
    for (uint32_t p = 0; p < 12; ++p)
        for (uint32_t k = 0; k < 8; k += 2) {
            f.put16(k0::PAD_RAW_TABLE + 8 * p + k, 0x1000 + 0x10 * p + k);
            f.put16(k0::PAD_MAPPED_TABLE + 8 * p + k, 0x2000 + 0x10 * p + k);
        }
    // The count is set apart from the tables because the OR over all players takes its range from
    // this byte, not from what the records hold.
    f.put8(k0::PAD_PLAYERS_BYTE, players);
}

// Each entry takes a player number in R4 and returns one word of that player's 8-byte record in
// R0: held is the word at +2, pressed the word at +4. Only the low byte of R4 counts, so 0x102
// means player 2 and 0x20C means 12. A number such as 12 or 40 selects no record but ORs the word
// over the players in use, giving 0x1002 | 0x1012 | 0x1022 = 0x1032 for raw held.
TEST(PadWords, RawAndRemappedReaders) {
    struct row {
        const char *name;
        uint32_t entry, r4, want;
    } rows[] = {
        {"remapped held, player 3", 0x06007DF8, 3, 0x2032},
        {"remapped pressed, player 3", 0x06007E34, 3, 0x2034},
        {"raw held, player 3", 0x06007F2C, 3, 0x1032},
        {"raw pressed, player 11", 0x06007F68, 11, 0x10B4},
        {"raw held, 12 = OR over the three in use", 0x06007F2C, 12, 0x1002 | 0x1012 | 0x1022},
        {"remapped pressed, 0x20C = 12", 0x06007E34, 0x20C, 0x2004 | 0x2014 | 0x2024},
        {"raw held, 40 = OR", 0x06007F2C, 40, 0x1002 | 0x1012 | 0x1022},
        {"raw pressed, 0x102: the low byte, player 2", 0x06007F68, 0x102, 0x1024},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        fill_pads(f, 3);
        f.c.r[4] = t.r4;
        f.run(t.entry);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.want));
        // The readers must leave RAM alone: an empty list allows no changed range.
        f.expect_ram_only({});
    }
    // The word is signed.
    guest_fixture f(&m_0krnl_module);
    // With bit 15 set the reader sign-extends the word, so 0x8001 comes back as 0xFFFF8001. The
    // rows above all use words below 0x8000 and could not show this.
    f.put16(k0::PAD_RAW_TABLE + 2, 0x8001);
    f.c.r[4] = 0;
    f.run(0x06007F2C);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0xFFFF8001u));
}

// These entries copy a whole record of four words to a buffer whose address the caller passes on
// the stack. For 12 they OR the words at +2, +4 and +6 over the players in use and store 0 at +0,
// so the first word of the combined record says nothing about any pad.
TEST(PadCopy, StackBufferGetsTheRecordOrTheOr) {
    struct row {
        const char *name;
        uint32_t entry, r4;
        uint16_t want[4];
    } rows[] = {
        {"remapped, player 2", 0x06007D22, 2, {0x2020, 0x2022, 0x2024, 0x2026}},
        {"raw, player 2", 0x06007EAC, 2, {0x1020, 0x1022, 0x1024, 0x1026}},
        {"remapped, 0x101: the low byte, player 1", 0x06007D22, 0x101, {0x2010, 0x2012, 0x2014, 0x2016}},
        {"raw, 12: OR of the three in use",
         0x06007EAC,
         12,
         {0, 0x1002 | 0x1012 | 0x1022, 0x1004 | 0x1014 | 0x1024, 0x1006 | 0x1016 | 0x1026}},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        fill_pads(f, 3);
        constexpr uint32_t BUF = 0x060B0000u;
        // Eight guard bytes on each side of the 8-byte record show a store that runs past either
        // end.
        f.fill(BUF - 8, BUF + 16, 0xEE);
        f.push_arg(BUF);
        // Taken after the push: the routine must return with R15 still pointing at the argument,
        // since removing it is the caller's job.
        uint32_t sp = f.c.r[15];
        f.c.r[4] = t.r4;
        f.run(t.entry);
        EXPECT_EQ(f.c.r[15], sp);
        for (uint32_t k = 0; k < 4; ++k)
            EXPECT_EQ(gt_hex(f.get16(BUF + 2 * k)), gt_hex(t.want[k])) << "+" << 2 * k;
        EXPECT_EQ(f.get32(sp), BUF) << "the caller's stack word stays";
        f.expect_ram_only({{BUF, BUF + 8}});
    }
}

// The scan runs from the stored index up to the player count and, for each connected record i,
// sets the index to i + 1. With start 0, count 4 and records 0 and 2 connected it ends at 3; with
// nothing connected in that range the index keeps its start value.
TEST(PadScan, ConnectedRecordsMoveTheIndex) {
    struct row {
        const char *name;
        uint32_t start, players;
        std::vector<uint32_t> connected;
        uint32_t want;
    } rows[] = {
        {"the last connected record below the count", 0, 4, {0, 2}, 3},
        {"none connected: unchanged", 1, 4, {}, 1},
        {"records below the start are not looked at", 2, 4, {0, 1}, 2},
        {"records at the count and above are not looked at", 0, 2, {1, 5}, 2},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.put8(k0::PAD_SCAN_INDEX, t.start);
        f.put8(k0::PAD_PLAYERS_BYTE, t.players);
        for (uint32_t i = 0; i < 12; ++i)
            f.put8(k0::PAD_RAW_TABLE + 8 * i, 2);  // bit 1 alone is not "connected"
        // The value 3 differs from the background value 2 in bit 0 only, so bit 0 is what decides.
        for (uint32_t i : t.connected) f.put8(k0::PAD_RAW_TABLE + 8 * i, 3);
        f.run(0x06007DBA);
        EXPECT_EQ(f.get8(k0::PAD_SCAN_INDEX), t.want);
        f.expect_ram_only({{k0::PAD_SCAN_INDEX, k0::PAD_SCAN_INDEX + 1}});
    }
}

// Two entries share the table. The first picks a 16-bit mask by the setting and returns 1 only if
// every mask bit is held and START (0x0008) is newly pressed. The second takes its mask in R4 and
// returns 1 if held & mask equals mask: 0x80F4 passes for 0x8004, 0x8000 does not, and an empty
// mask is met by any pad state.
TEST(PadTests, ResetCombinationAndHeldMask) {
    struct row {
        const char *name;
        uint32_t entry, setting, r4;
        uint32_t held1, pressed1;  // player 1 of two in use
        uint32_t want;
    } rows[] = {
        {"combination held and START pressed", 0x06007FF4, 1, 0, 0x0C00 | 0x0008, 0x0008, 1},
        {"combination held, START only held", 0x06007FF4, 1, 0, 0x0C08, 0x0000, 0},
        {"one mask bit missing", 0x06007FF4, 1, 0, 0x0408, 0x0008, 0},
        {"setting 3 tests nothing", 0x06007FF4, 3, 0, 0xFFFF, 0xFFFF, 0},
        {"setting 0 uses its own mask", 0x06007FF4, 0, 0, 0x0007 | 0x0008, 0x0008, 1},
        {"mask held", 0x06008058, 0, 0x8004, 0x80F4, 0, 1},
        {"mask partly held", 0x06008058, 0, 0x8004, 0x8000, 0, 0},
        {"mask 0 always held", 0x06008058, 0, 0, 0, 0, 1},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.put16(k0::RESET_MASKS, 0x0007);
        f.put16(k0::RESET_MASKS + 2, 0x0C00);
        // With mask 0 every pad state meets the held condition, so the 0 wanted for setting 3 can
        // come only from the setting itself being turned down.
        f.put16(k0::RESET_MASKS + 6, 0x0000);  // setting 3 would match anything
        f.put16(k0::RESET_COMBO, t.setting);
        f.put8(k0::PAD_PLAYERS_BYTE, 2);
        // Players count from 0, so with two in use the records at +0 and +8 are live and the one
        // at +16 is not.
        f.put16(k0::PAD_RAW_TABLE + 8 + 2, t.held1);
        f.put16(k0::PAD_RAW_TABLE + 8 + 4, t.pressed1);
        // Every button of the unused record is down. If it were counted, rows that expect 0, such
        // as the one with START only held, would turn to 1.
        f.put16(k0::PAD_RAW_TABLE + 16 + 2, 0xFFFF);  // player 2 is not in use
        f.put16(k0::PAD_RAW_TABLE + 16 + 4, 0xFFFF);
        f.c.r[4] = t.r4;
        f.run(t.entry);
        EXPECT_EQ(f.c.r[0], t.want);
        f.expect_ram_only({});
    }
}

// The first entry sets up a 10-byte record: delay at +0, interval at +2, a counter at +4 that
// starts at minus the delay (-32 = 0xFFE0), the mask of repeating buttons at +6 and the last held
// word at +8. The second entry runs once per frame and ORs held repeating buttons into the pad's
// words at +4 and +6 when a repeat is due.
TEST(KeyRepeat, DelayThirtyTwoIntervalFour) {
    guest_fixture f(&m_0krnl_module);
    constexpr uint32_t REC = 0x060B0100u, PAD = 0x060B0200u;
    // Twelve bytes are dirtied but only ten belong to the record: the set-up has to write all five
    // words itself and leave the last two bytes as they are.
    f.fill(REC, REC + 12, 0x77);
    f.c.r[4] = REC;
    f.c.r[5] = 32;
    f.c.r[6] = 4;
    f.c.r[7] = 0x00F0;
    f.run(0x060080C4);
    EXPECT_EQ(f.get16(REC), 32u);
    EXPECT_EQ(f.get16(REC + 2), 4u);
    EXPECT_EQ(f.get16(REC + 4), 0xFFE0u);
    EXPECT_EQ(f.get16(REC + 6), 0x00F0u);
    EXPECT_EQ(f.get16(REC + 8), 0u);
    f.expect_ram_only({{REC, REC + 10}});
    // Frames: DOWN held from frame 0 with A, released at frame 50, held again from 52.
    std::vector<int> repeats;
    for (int frame = 0; frame < 70; ++frame) {
        // 0x0024 holds one button inside the mask 0x00F0 (0x0020) and one outside it (0x0004), so
        // a repeat may add 0x0020 only.
        uint32_t held = frame < 50 ? 0x0024 : frame < 52 ? 0 : 0x0020;
        f.put16(PAD + 2, held);
        // Both words are renewed each frame because a repeat alters them in place. The marker bits
        // 0x0100 and 0x0200 also show that the repeat is ORed in and does not replace the word.
        f.put16(PAD + 4, 0x0100);
        f.put16(PAD + 6, 0x0200);
        f.c.r[4] = REC;
        f.c.r[5] = PAD;
        f.run(0x060080D8);
        EXPECT_EQ(f.get16(REC + 8), held);
        if (f.get16(PAD + 4) != 0x0100) {
            repeats.push_back(frame);
            EXPECT_EQ(f.get16(PAD + 4), 0x0100u | 0x0020u) << "only the repeating buttons held";
            EXPECT_EQ(f.get16(PAD + 6), 0x0200u | 0x0020u);
        }
    }
    // The release restarts the count: the second press would first repeat at frame 88.
    EXPECT_EQ(repeats, (std::vector<int>{36, 40, 44, 48}));
}

// A player's link is two words, an enabled flag and a profile number. Load copies the 8-byte key
// map from the profile to the player, store copies it back, and either one does nothing unless the
// link is enabled and the profile's first word is non-zero.
TEST(KeyMaps, LoadAndStoreUnderTheProfileConditions) {
    struct row {
        const char *name;
        uint32_t entry;
        bool enabled, in_use;
        bool copied;
    } rows[] = {
        {"load", 0x060081E0, true, true, true},
        {"store", 0x06008246, true, true, true},
        {"load, link not enabled", 0x060081E0, false, true, false},
        {"store, profile not in use", 0x06008246, true, false, false},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        // Profiles are 18 bytes each with the key map at +10, so profile 5 has its map at 18 * 5 +
        // 10 = 100 bytes into the table. Player maps are 8 bytes each.
        const uint32_t prof = k0::PROFILES + 18 * 5, map = k0::PAD_KEY_MAP + 8 * 2;
        // Links take 4 bytes per player: player 2 has its flag at +8 and its profile number at
        // +10.
        f.put16(k0::PROFILE_LINKS + 8, t.enabled ? 1 : 0);
        f.put16(k0::PROFILE_LINKS + 10, 5);
        f.put16(prof, t.in_use ? 3 : 0);
        for (uint32_t k = 0; k < 8; ++k) {
            f.put8(prof + 10 + k, 0xA0 + k);
            f.put8(map + k, 0xB0 + k);
        }
        f.c.r[4] = 0x102;  // player 2, the low byte
        f.run(t.entry);
        bool load = t.entry == 0x060081E0;
        for (uint32_t k = 0; k < 8; ++k) {
            // Both sides are checked in each row, so a copy in the wrong direction fails as well
            // as a missing one. The source must keep its own pattern, 0xA0 + k in the profile or
            // 0xB0 + k in the player map.
            EXPECT_EQ(f.get8(map + k), (t.copied && load ? 0xA0u : 0xB0u) + k);
            EXPECT_EQ(f.get8(prof + 10 + k), (t.copied && !load ? 0xB0u : 0xA0u) + k);
        }
        if (!t.copied) f.expect_ram_only({});
    }
}

}  // namespace
