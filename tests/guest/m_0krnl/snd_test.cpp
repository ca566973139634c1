// Sound requests from the second sound table.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the request routine at 0x060084E4 over a filled second table and records what it hands on.
// The slot byte becomes R4 of the start, bytes 1 to 3 of the chosen entry become R5 to R7, and the
// slot then moves on by one, from 4 back to 0. The start is repeated while the low byte of its
// answer is not zero. F_0600862A is expected to run just when SND_FIRST_USE is 0 on entry, and
// that flag ends as 1.
struct start {
    uint32_t seq, bank, song, prio;
    bool operator==(const start &) const = default;
};

// Entry i of the second table: {0xEE, 0x10 + i, 0x20 + i, 0x30 + i}.
void put_table(guest_fixture &f) {
    for (uint32_t i = 0; i < 28; ++i) {
        // No expected start contains 0xEE, so using byte 0 as a parameter would show up as a
        // mismatch.
        f.put8(k0::SND_TABLE_2 + 4 * i, 0xEE);
        f.put8(k0::SND_TABLE_2 + 4 * i + 1, 0x10 + i);
        f.put8(k0::SND_TABLE_2 + 4 * i + 2, 0x20 + i);
        f.put8(k0::SND_TABLE_2 + 4 * i + 3, 0x30 + i);
    }
}

TEST(SecondTable, EntrySlotFirstUseAndRetries) {
    struct row {
        const char *name;
        // r4 may exceed the table: 260 + 0xFF00 is 0x10004 and must still select entry 4.
        uint32_t r4, slot, first_use;
        std::vector<uint32_t> busy;  // R0 of the successive starts
        uint32_t want_slot_after;
        start want;
        int setups;
    } rows[] = {
        {"entry 4 on slot 0, first use", 4, 0, 0, {0}, 1, {0, 0x14, 0x24, 0x34}, 1},
        {"id 260 handed on as 260 + 0xFF00: entry 4", 260 + 0xFF00, 2, 1, {0}, 3, {2, 0x14, 0x24, 0x34}, 0},
        {"slot 4 wraps to 0", 1, 4, 1, {0}, 0, {4, 0x11, 0x21, 0x31}, 0},
        {"busy twice: three identical starts", 0, 1, 1, {1, 1, 0}, 2, {1, 0x10, 0x20, 0x30}, 0},
        {"a busy answer counts by its low byte", 0, 1, 1, {0x100}, 2, {1, 0x10, 0x20, 0x30}, 0},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        put_table(f);
        f.put8(k0::SND_SLOT_2, t.slot);
        f.put8(k0::SND_FIRST_USE, t.first_use);
        std::vector<start> starts;
        size_t k = 0;
        int setups = 0;
        f.stub(k0::F_0600862A, [&setups](sh2_ctx &) { ++setups; });
        f.stub(k0::F_0601493A, [&](sh2_ctx &x) {
            starts.push_back({x.r[4], x.r[5], x.r[6], x.r[7]});
            // Once the list is used up the answer is 0, so too many retries still end and are
            // caught by the count.
            x.r[0] = k < t.busy.size() ? t.busy[k++] : 0;
        });
        f.c.r[4] = t.r4;
        f.run(0x060084E4);
        ASSERT_EQ(starts.size(), t.busy.size());
        for (const start &s : starts) EXPECT_EQ(s, t.want);
        EXPECT_EQ(setups, t.setups);
        EXPECT_EQ(f.get8(k0::SND_FIRST_USE), 1u);
        EXPECT_EQ(f.get8(k0::SND_SLOT_2), t.want_slot_after);
        std::vector<ram_range> ok = {{k0::SND_SLOT_2, k0::SND_SLOT_2 + 1}};
        // The flag's byte is listed as changeable only if it began as 0.
        if (!t.first_use) ok.push_back({k0::SND_FIRST_USE, k0::SND_FIRST_USE + 1});
        f.expect_ram_only(ok);
    }
}

// Two requests in one run: the set-up once; six requests: the slots 3, 4, 0, 1, 2, 3.
TEST(SecondTable, SetUpOnceAndSlotsRotate) {
    guest_fixture f(&m_0krnl_module);
    put_table(f);
    f.put8(k0::SND_SLOT_2, 3);
    int setups = 0;
    std::vector<uint32_t> seqs;
    f.stub(k0::F_0600862A, [&setups](sh2_ctx &) { ++setups; });
    f.stub(k0::F_0601493A, [&seqs](sh2_ctx &x) {
        seqs.push_back(x.r[4]);
        x.r[0] = 0;
    });
    for (int n = 0; n < 6; ++n) {
        f.c.r[4] = 1;
        f.run(0x060084E4);
    }
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(seqs, (std::vector<uint32_t>{3, 4, 0, 1, 2, 3}));
}

}  // namespace
