// The command shadow: reset, reservation with the link format, and the frame-end walker.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Command slots are 32 bytes apart, so slot(767) lies 0x5FE0 past CMD_SHADOW, the address the
// reset stores as the limit.
uint32_t slot(uint32_t i) {
    return k0::CMD_SHADOW + 32 * i;
}

// Copying f.entry back over the registers keeps what this routine leaves in them from reaching the
// next run. Guest RAM keeps the reset state.
void reset(guest_fixture &f) {
    f.run(0x0600600E);
    f.c = f.entry;
}
// The priority goes in R4. R0 is lost when the registers are restored, so a test that needs the
// result runs 0x0600A7BC itself.
void reserve(guest_fixture &f, uint32_t prio) {
    f.c.r[4] = prio;
    f.run(0x0600A7BC);
    f.c = f.entry;
}

TEST(CommandShadow, ResetSetsHeadsAndPointersOnly) {
    guest_fixture f(&m_0krnl_module);
    // Each entry is a head at +0 and a tail at +2. Different non-empty values (4 and 8) show which
    // half the reset writes.
    for (uint32_t p = 0; p < 512; ++p) f.put32(k0::PRIO_TABLE + 4 * p, 0x00040008);
    f.run(0x0600600E);
    for (uint32_t p = 0; p < 512; ++p) {
        ASSERT_EQ(f.get16(k0::PRIO_TABLE + 4 * p), 0xFFFFu) << p;
        ASSERT_EQ(f.get16(k0::PRIO_TABLE + 4 * p + 2), 8u) << "tails untouched";
    }
    EXPECT_EQ(f.get32(k0::CMD_WP), k0::CMD_SHADOW);
    EXPECT_EQ(gt_hex(f.get32(k0::CMD_LIMIT)), gt_hex(0x060273C4));  // slot 767
    EXPECT_EQ(f.get32(k0::LINK_WP), k0::LINKS);
    f.expect_ram_only({{k0::PRIO_TABLE, k0::PRIO_TABLE + 2048}, {k0::CMD_WP, k0::LINK_WP + 4}});
}

TEST(CommandShadow, SevenHundredSixtySevenReservationsThenNone) {
    guest_fixture f(&m_0krnl_module);
    reset(f);
    for (uint32_t i = 0; i < 767; ++i) {
        // The modulo keeps the priority within the table's 512 entries. Priorities 0 to 254 get a
        // second reservation, the rest one.
        reserve(f, i % 512);
        ASSERT_EQ(f.get32(k0::CMD_WP), slot(i + 1)) << "reservation " << i;
    }
    EXPECT_EQ(f.get32(k0::CMD_WP), f.get32(k0::CMD_LIMIT)) << "the pointer reached the last slot";
    EXPECT_EQ(f.get32(k0::LINK_WP), k0::LINKS + 4 * 767);
    f.c.r[4] = 7;
    f.run(0x0600A7BC);
    EXPECT_EQ(f.c.r[0], 0u);
    f.expect_ram_only({});  // the 768th reserves nothing
}

// A link is a longword with the next id in the high half and the slot reference in the low half.
// Ids count in bytes, 4 per link. References count in units of 4 bytes, so slot 1 is 32 / 4 = 8.
// Priority 5 has its head at 5 * 4 = 20 and its tail at 22.
TEST(CommandShadow, LinksKeepTheirOrderWithinAPriority) {
    guest_fixture f(&m_0krnl_module);
    reset(f);
    reserve(f, 5);  // id 0, slot 0
    EXPECT_EQ(f.get32(k0::PRIO_TABLE + 20), 0x00000000u) << "head = tail = id 0";
    reserve(f, 5);  // id 4, slot 1
    EXPECT_EQ(f.get16(k0::PRIO_TABLE + 20), 0u);
    EXPECT_EQ(f.get16(k0::PRIO_TABLE + 22), 4u) << "tail = the second entry";
    EXPECT_EQ(f.get32(k0::LINKS + 0), 0x00040000u) << "first entry: next = 4, reference 0";
    EXPECT_EQ(f.get32(k0::LINKS + 4), 0x00000008u) << "second entry: next = 0, reference 8 x slot 1";
}

TEST(CommandShadow, WalkerEmitsListBInPriorityThenLinkOrder) {
    guest_fixture f(&m_0krnl_module);
    f.put32(k0::LIST_B_WP, k0::LIST_B);
    reset(f);
    for (uint32_t p : {5u, 0u, 5u, 511u}) reserve(f, p);  // slots 0..3
    // A value other than 0x8000 in the next free slot proves that the walker itself writes the end
    // command.
    f.put16(slot(4), 0x1234);
    f.run(0x0600A74C);
    EXPECT_EQ(f.get16(slot(4)), 0x8000u) << "the end command, reserved at 511";
    // Priority 0 holds slot 1, priority 5 holds slots 0 and 2, and 511 holds slot 3. The end
    // command takes slot 4 and joins 511 behind slot 3, so it comes out last.
    struct {
        uint32_t slot;
    } order[] = {{1}, {0}, {2}, {3}, {4}};  // 0, 5, 5, 511, end
    ASSERT_EQ(f.get32(k0::LIST_B_WP), k0::LIST_B + 12 * 5);
    for (uint32_t k = 0; k < 5; ++k) {
        // A list entry is three longwords: byte count, VRAM destination, source. Destinations are
        // packed in output order, while sources still point at the scattered slots.
        uint32_t e = k0::LIST_B + 12 * k;
        EXPECT_EQ(f.get32(e), 32u) << k;
        EXPECT_EQ(gt_hex(f.get32(e + 4)), gt_hex(k0::ZFX1_VRAM + 32 * k)) << k;
        EXPECT_EQ(gt_hex(f.get32(e + 8)), gt_hex(slot(order[k].slot))) << k;
    }
}

TEST(CommandShadow, WalkerWithNothingLinkedEmitsTheEndCommandOnly) {
    guest_fixture f(&m_0krnl_module);
    f.put32(k0::LIST_B_WP, k0::LIST_B);
    reset(f);
    f.run(0x0600A74C);
    EXPECT_EQ(f.get32(k0::LIST_B_WP), k0::LIST_B + 12);
    EXPECT_EQ(f.get32(k0::LIST_B + 8), slot(0));
    EXPECT_EQ(f.get16(slot(0)), 0x8000u);
}

}  // namespace
