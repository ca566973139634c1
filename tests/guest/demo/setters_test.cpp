// The player's parameter setters and the handle-slot queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/demo/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the player's parameter setters and slot queries on a hand-built record and compares the
// words they leave behind. A handle is the address of a slot-table word that holds the record's
// address, so the setter tests store S at H first. Two of the setters also call on while the movie
// plays, and the queries answer from the in-use mask.
constexpr uint32_t H = demo::SLOT_TABLE + 8;
constexpr uint32_t S = 0x060A0000u;

TEST(DemoSetters, Fields) {
    struct row {
        uint32_t entry, off, value, stored;
    };
    // The first entry keeps 1 but turns 2 into 0, so it needs two rows to tell it from a plain
    // store.
    const row rows[] = {
        {0x0606249C, 116, 1, 1},          {0x0606249C, 116, 2, 0}, {0x060624D0, 108, 15, 15},
        {0x06062514, 124, 9, 9},          {0x0606251E, 132, 4, 4}, {0x06062528, 120, 1, 1},
        {0x06062532, 12, 0xF000, 0xF000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " " + std::to_string(r.value));
        guest_fixture f(&demo_module);
        f.put32(H, S);
        f.c.r[4] = H;
        f.c.r[5] = r.value;
        f.run(r.entry);
        EXPECT_EQ(f.get32(S + r.off), r.stored);
        f.expect_ram_only({{S + r.off, S + r.off + 4}});
    }
}

TEST(DemoSetters, PcmParametersSentWhilePlaying) {
    for (uint32_t state : {3u, 4u}) {
        for (uint32_t entry : {0x060624D8u, 0x060624F4u}) {
            SCOPED_TRACE(gt_hex(entry) + " state " + std::to_string(state));
            guest_fixture f(&demo_module);
            f.put32(H, S);
            f.put32(S + 56 + 4, state);
            std::vector<uint32_t> sent;
            f.stub(demo::F_06063EDE, [&](sh2_ctx &c) { sent = {c.r[4], c.r[5], c.r[6]}; });
            f.c.r[4] = H;
            f.c.r[5] = 6;
            f.run(entry);
            EXPECT_EQ(f.get32(S + (entry == 0x060624D8u ? 44 : 48)), 6u);
            // State 4 sends -1 in R5 and R6, not the new value 6; in state 3 the stub never runs
            // and sent stays empty.
            const std::vector<uint32_t> want =
                state == 4 ? std::vector<uint32_t>{H, 0xFFFFFFFFu, 0xFFFFFFFFu} : std::vector<uint32_t>{};
            EXPECT_EQ(sent, want);
        }
    }
}

TEST(DemoSetters, SlotQueries) {
    guest_fixture f(&demo_module);
    for (uint32_t i = 0; i < 32; ++i) f.put32(demo::SLOT_BITS + 4 * i, 1u << i);
    f.put32(demo::SLOT_MASK, 1u << 5);
    // All slots point at a record, so slots 6 and 0 can read as free only through the mask.
    for (uint32_t i = 0; i < 32; ++i) f.put32(demo::SLOT_TABLE + 4 * i, S);
    struct row {
        uint32_t slot, handle, in_use;
    };
    for (row r : {row{5, demo::SLOT_TABLE + 20, 1}, row{6, 0, 0}, row{0, 0, 0}}) {
        SCOPED_TRACE(r.slot);
        f.c.r[4] = r.slot;
        f.run(0x06062794);
        EXPECT_EQ(f.c.r[0], r.handle);
        f.c.r[4] = demo::SLOT_TABLE + 4 * r.slot;
        f.run(0x060627B8);
        EXPECT_EQ(f.c.r[0], r.in_use);
    }
    f.run(0x060627D0);
    EXPECT_EQ(f.c.r[0], 1u);
    f.run(0x060627D6);
    EXPECT_EQ(f.c.r[0], 0u);
}

}  // namespace
