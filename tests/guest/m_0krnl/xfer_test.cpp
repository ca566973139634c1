// Work-buffer resets, transfer lists, the LZ batch queue and the slave job queue.
#include <gtest/gtest.h>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

TEST(WorkBuffers, ResetPointers) {
    guest_fixture f(&m_0krnl_module);
    f.run(0x06009540);
    EXPECT_EQ(f.get32(k0::LIST_A_WP), 0x0604C000u);
    EXPECT_EQ(f.get32(k0::PACKET_WP), 0x0604D800u);
    EXPECT_EQ(f.get32(k0::LIST_B_WP), 0x06048000u);
    EXPECT_EQ(f.get32(k0::LIST_B_END_WP), 0x0604B000u);
    EXPECT_EQ(f.get32(k0::PACKET_LIMIT), 0x06054000u);
    // Each range is start-inclusive and end-exclusive, so the + 4 takes in the whole last 32-bit
    // pointer. A write anywhere else in RAM fails the test.
    f.expect_ram_only({{k0::LIST_A_WP, k0::LIST_B_END_WP + 4}, {k0::PACKET_LIMIT, k0::PACKET_LIMIT + 4}});
    // Both entry points must give the same reset. Each gets its own fixture, so values left by the
    // first cannot satisfy the checks on the second.
    for (uint32_t e : {0x06009724u, 0x06009732u}) {
        guest_fixture g(&m_0krnl_module);
        g.run(e);
        // The decode pointer starts at the same address the first reset stores as PACKET_LIMIT.
        EXPECT_EQ(g.get32(k0::DECODE_WP), 0x06054000u) << gt_hex(e);
        EXPECT_EQ(g.get32(k0::LZ_BATCH_WP), 0x06046BD8u) << gt_hex(e);
        g.expect_ram_only({{k0::LZ_BATCH_WP, k0::DECODE_WP + 4}});
    }
}

TEST(TransferLists, EntryLayoutAndAdvance) {
    struct {
        uint32_t entry, wp, base;
    } cases[] = {{0x06009570, k0::LIST_A_WP, k0::LIST_A}, {0x06009586, k0::LIST_B_WP, k0::LIST_B}};
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.entry));
        guest_fixture f(&m_0krnl_module);
        // Starting two 12-byte entries in (24 bytes) shows that the write follows the pointer and
        // not the list's base.
        f.put32(t.wp, t.base + 24);
        f.c.r[4] = 0x25F00000;  // destination
        f.c.r[5] = 0x06028C3C;  // source
        f.c.r[6] = 4096;        // bytes
        f.run(t.entry);
        // The stored order is byte count, destination, source, which differs from the register
        // order r4 to r6.
        EXPECT_EQ(f.get32(t.base + 24), 4096u);
        EXPECT_EQ(f.get32(t.base + 28), 0x25F00000u);
        EXPECT_EQ(f.get32(t.base + 32), 0x06028C3Cu);
        EXPECT_EQ(f.get32(t.wp), t.base + 36);
        f.expect_ram_only({{t.base + 24, t.base + 36}, {t.wp, t.wp + 4}});
    }
}

TEST(LzBatchQueue, SourceThenDestinationAndNoLimit) {
    guest_fixture f(&m_0krnl_module);
    // A background that is not 0 around the entry, so that a stray write of 0 shows.
    f.fill(0x060473C0, 0x060473E0, 0xA5);
    // With the reset value 0x06046BD8 and 8-byte entries, this is entry 255: 0x06046BD8 + 255 * 8.
    // The pointer still advances past it, with no wrap.
    f.put32(k0::LZ_BATCH_WP, 0x060473D0);  // the last entry of the area: not tested
    f.c.r[4] = 0x06054000;
    f.c.r[5] = 0x06080000;
    f.run(0x06009740);
    EXPECT_EQ(f.get32(0x060473D0), 0x06080000u);
    EXPECT_EQ(f.get32(0x060473D4), 0x06054000u);
    EXPECT_EQ(f.get32(k0::LZ_BATCH_WP), 0x060473D8u);
    f.expect_ram_only({{0x060473D0, 0x060473D8}, {k0::LZ_BATCH_WP, k0::LZ_BATCH_WP + 4}});
}

// The slave's interrupt trigger, seen through a test bus.
uint32_t g_trigger_writes, g_trigger_value;
// Only a 16-bit write to the trigger is counted; one of another size leaves the count at 0 and
// fails the test.
void bus_wr(uint32_t a, uint32_t v, int size) {
    if (a == k0::SLAVE_TRIGGER && size == 2) {
        ++g_trigger_writes;
        g_trigger_value = v;
    }
}
uint32_t bus_rd(uint32_t, int) {
    return 0;
}

TEST(SlaveQueue, EnqueueAppendsTheEntryAndTriggers) {
    guest_fixture f(&m_0krnl_module);
    bus = {bus_rd, bus_wr};
    // The counter is global, so it starts from 0 here. The value needs no reset, since a count of
    // 1 proves that this run set it.
    g_trigger_writes = 0;
    f.put32(k0::SLAVE_WP, 0x2601DFE8);  // one entry queued already, cache-through view
    f.c.r[4] = 0x0600AB00;
    f.c.r[5] = 1;
    f.c.r[6] = 2;
    f.c.r[7] = 3;
    f.run(0x06005B54);
    EXPECT_EQ(f.get32(0x0601DFE8), 0x0600AB00u);
    EXPECT_EQ(f.get32(0x0601DFEC), 1u);
    EXPECT_EQ(f.get32(0x0601DFF0), 2u);
    EXPECT_EQ(f.get32(0x0601DFF4), 3u);
    // The pointer moves on by four words (16 bytes) and keeps its cache-through prefix, while the
    // entry is read back at the cached address 0x0601DFE8.
    EXPECT_EQ(f.get32(k0::SLAVE_WP), 0x2601DFF8u);
    EXPECT_EQ(g_trigger_writes, 1u);
    EXPECT_EQ(g_trigger_value, 0xFFFFu);
    f.expect_ram_only({{0x0601DFE8, 0x0601DFF8}, {k0::SLAVE_WP, k0::SLAVE_WP + 4}});
}

TEST(SlaveQueue, StartEmptiesTheQueueAndInstallsTheDrainEntry) {
    guest_fixture f(&m_0krnl_module);
    // The two pointers start unequal and away from the queue's start, so both must really be
    // rewritten. Equal pointers mean an empty queue.
    f.put32(k0::SLAVE_WP, 0x0601E008);
    f.put32(k0::SLAVE_RP, 0x0601DFF8);
    // The routine is reached through this pointer, so the word must hold the stub's address for
    // the call to be recorded.
    f.put32(k0::BIOS_SET_SH2_INT, 0x06000800);
    f.stub(0x06000800);
    f.run(0x06005AF0);
    EXPECT_EQ(f.get32(k0::SLAVE_WP), 0x2601DFD8u);
    EXPECT_EQ(f.get32(k0::SLAVE_RP), 0x2601DFD8u);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].r[4], 0x94u);
    EXPECT_EQ(f.calls[0].r[5], 0x0600A594u);
    f.expect_ram_only({{k0::SLAVE_WP, k0::SLAVE_RP + 4}});
}

}  // namespace
