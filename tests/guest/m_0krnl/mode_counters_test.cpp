// The versus slot arrays' reset and the win / match counters.
#include <gtest/gtest.h>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// The ids reset to 0xFF and the other three arrays to zero. The palette entries are halfwords, so
// 32 of them take 64 bytes.
TEST(SlotArrays, ThirtyTwoEntriesOfEachArray) {
    guest_fixture f(&m_0krnl_module);
    // The fill reaches four bytes past both ends, so that a loop running too far is noticed.
    f.fill(k0::MATCH_ID - 4, k0::MATCH_PALETTE + 64 + 4, 0x5A);
    f.run(0x06005154);
    for (uint32_t i = 0; i < 32; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(f.get8(k0::MATCH_ID + i), 0xFFu);
        EXPECT_EQ(f.get8(k0::MATCH_CPU + i), 0u);
        EXPECT_EQ(f.get8(k0::MATCH_LETTER + i), 0u);
        EXPECT_EQ(f.get16(k0::MATCH_PALETTE + 2 * i), 0u);
    }
    f.expect_ram_only({{k0::MATCH_ID, k0::MATCH_PALETTE + 64}});
    EXPECT_EQ(f.get8(k0::MATCH_PALETTE + 64), 0x5Au);
}

// A character number goes through a halfword table to an 8-byte record: 3 maps to 20, so the
// record is at offset 160. A profile slot uses a 4-byte link, an enable halfword followed by the
// record number: slot 2 is at offset 8 and leads to record 9.
TEST(Counters, CharacterAndProfileRecords) {
    struct row {
        const char *name;
        uint32_t entry, r4;
        bool enabled;
        uint32_t record;         // address of the record counted, 0 = none
        uint32_t wins, matches;  // increments
    } rows[] = {
        {"character: wins and matches", 0x060059CE, 3, true, k0::ENTRY_STATS + 8 * 20, 1, 1},
        {"character: matches only", 0x060059EC, 3, true, k0::ENTRY_STATS + 8 * 20, 0, 1},
        {"character: the low byte counts, signed", 0x060059CE, 0x1FF, true, k0::ENTRY_STATS + 8 * 7, 1, 1},
        {"profile: wins and matches", 0x06005A02, 2, true, k0::PROFILE_STATS + 8 * 9, 1, 1},
        {"profile: matches only", 0x06005A2E, 2, true, k0::PROFILE_STATS + 8 * 9, 0, 1},
        {"profile: a slot not enabled counts nothing", 0x06005A02, 2, false, 0, 0, 0},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        f.put16(k0::ENTRY_INVERSE + 2 * 3, 20);
        // R4 = 0x1FF has low byte 0xFF, read as -1, which selects the halfword just before the
        // table.
        f.put16(k0::ENTRY_INVERSE - 2, 7);  // character -1
        f.put16(k0::PROFILE_LINKS + 8, t.enabled ? 1 : 0);
        f.put16(k0::PROFILE_LINKS + 10, 9);
        // Counters start at 0x1111, so an increment gives 0x1112 and cannot be confused with
        // storing 1.
        f.fill(k0::ENTRY_STATS, k0::ENTRY_STATS + 45 * 8, 0x11);
        f.fill(k0::PROFILE_STATS, k0::PROFILE_STATS + 16 * 8, 0x11);
        f.c.r[4] = t.r4;
        f.run(t.entry);
        if (!t.record) {
            f.expect_ram_only({});
            continue;
        }
        EXPECT_EQ(f.get16(t.record), 0x1111u + t.wins);
        EXPECT_EQ(f.get16(t.record + 2), 0x1111u + t.matches);
        // The win and match halfwords may change; the record's other four bytes must not.
        f.expect_ram_only({{t.record, t.record + 4}});
    }
}

}  // namespace
