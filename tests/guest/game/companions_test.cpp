// Actor companion tasks: colour-offset tasks, status panels and stage sub-tasks.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// The fixture forwards the kernel's record search to this function, so the record addresses
// expected below come from its real search order.
void m_0krnl_06009478(sh2_ctx *);

namespace {

// The first halfword of a record is 0 when it is free, otherwise the number of consecutive records
// its task occupies.
uint32_t rec(uint32_t i) {
    return k0::TASKS + k0::TASK_SIZE * i;
}
constexpr uint32_t A = 0x060C1000;

struct tasks {
    guest_fixture f{&game_module};
    tasks() {
        f.stub(k0::F_06009478, [](sh2_ctx &c) { m_0krnl_06009478(&c); });
        // Rounds a byte size up to 128-byte units: 128 gives 1 and 129 gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06005C04);
        f.stub(k0::F_06005CB2);
        // This byte selects the actor's entry in the pointer tables, which is why the tests look
        // at offset 36, 4 * 9.
        f.put8(A + 258, 9);
    }
    uint32_t run(uint32_t entry, uint32_t r4, uint32_t r5 = 0) {
        f.c.r[4] = r4;
        f.c.r[5] = r5;
        f.run(entry);
        return f.c.r[0];
    }
};

TEST(CompanionTasks, ColourOffsetTasksBothCopies) {
    for (uint32_t entry : {0x06061B2Cu, 0x06061B58u}) {
        SCOPED_TRACE(gt_hex(entry));
        tasks t;
        // With the first record of the range taken, the search has to move on to 0x211.
        t.f.put16(rec(0x210), 1);
        uint32_t r = t.run(entry, A);
        EXPECT_EQ(gt_hex(r), gt_hex(rec(0x211)));
        EXPECT_EQ(gt_hex(t.f.get32(r + 4)), gt_hex(game::F_06075F6C));
        EXPECT_EQ(gt_hex(t.f.get32(r + 8)), gt_hex(A));
        // The range is the 48 records 0x210 to 0x23F; filling it makes the search fail, and the
        // call must then return 0 and write nothing.
        for (uint32_t i = 0x210; i < 0x240; ++i) t.f.put16(rec(i), 1);
        t.f.fill(A, A + 440, 0xEE);
        EXPECT_EQ(t.run(entry, A), 0u) << "the range is full";
        t.f.expect_ram_only({});
    }
}

TEST(CompanionTasks, StatusPanel) {
    struct {
        const char *name;
        uint8_t grid, layout;
        uint16_t flags, mode;
    } rows[] = {
        {"flowing layout", 0, 0, 3, 0}, {"flowing, value box layout", 0, 1, 3, 16}, {"grid", 1, 1, 1, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        tasks t;
        t.f.put8(k0::STORY_PANELS, r.grid);
        t.f.put8(k0::OPT_PANEL_LAYOUT, r.layout);
        // Old contents of 0xEE make a field that is not initialised show up. Only the leading
        // halfwords are then zeroed, so that both records count as free.
        t.f.fill(rec(0x240), rec(0x242), 0xEE);
        t.f.put16(rec(0x240), 0);
        t.f.put16(rec(0x241), 0);
        uint32_t p = t.run(0x06061B94, A);
        ASSERT_EQ(gt_hex(p), gt_hex(rec(0x240)));
        // The panel's fields reach beyond 128 bytes, so it takes two records.
        EXPECT_EQ(t.f.get16(p), 2u);
        EXPECT_EQ(gt_hex(t.f.get32(p + 4)), gt_hex(game::F_06063E60));
        ASSERT_EQ(t.f.calls.size(), 4u);
        EXPECT_EQ(gt_hex(t.f.calls[2].r[4]), gt_hex(p + 8));
        // The panel embeds two display records 60 bytes apart, so +10 and +70 in the list below
        // are the same field, offset 2, of each.
        EXPECT_EQ(gt_hex(t.f.calls[3].r[4]), gt_hex(p + 68));
        struct {
            uint32_t off, width, value;
        } want[] = {{70, 2, 1},  {10, 2, 1},        {96, 2, 495},     {36, 2, 495}, {92, 2, 1},
                    {88, 2, 0},  {74, 2, 0},        {94, 2, 264},     {102, 2, 0},  {148, 4, 0x00A00000},
                    {140, 4, 0}, {132, 2, 0},       {136, 2, 0},      {134, 2, 0},  {152, 4, 0},
                    {164, 4, 0}, {128, 2, r.flags}, {130, 2, r.mode}, {168, 4, A}};
        for (auto &w : want) {
            SCOPED_TRACE(testing::Message() << "+" << w.off);
            EXPECT_EQ(gt_hex(w.width == 2 ? t.f.get16(p + w.off) : t.f.get32(p + w.off)), gt_hex(w.value));
        }
        EXPECT_EQ(t.f.get8(A + 286), 10u);
        EXPECT_EQ(gt_hex(t.f.get32(k0::STORY_PANEL_TABLE + 36)), gt_hex(p));
    }
    tasks full;
    for (uint32_t i = 0x240; i < 0x260; ++i) full.f.put16(rec(i), 1);
    // A stale pointer, so that the 0 expected below must have been written by the failed call.
    full.f.put32(k0::STORY_PANEL_TABLE + 36, 0x12345678);
    EXPECT_EQ(full.run(0x06061B94, A), 0u);
    EXPECT_EQ(full.f.get8(A + 286), 10u) << "the panel number is set all the same";
    EXPECT_EQ(full.f.get32(k0::STORY_PANEL_TABLE + 36), 0u);
}

TEST(CompanionTasks, StageSubTask) {
    tasks t;
    t.f.put32(game::STAGE_SUBTASK_TABLE, 0x060A0000);
    // The low byte of 0x0305 picks the handler: entry 5 lies at 4 * 5 = 20.
    t.f.put32(0x060A0000 + 20, 0x060A5555);
    // A count of 3 covers records 0 to 2, so the search must skip to record 3 although the next
    // two look free.
    t.f.put16(rec(0), 3);
    uint32_t s = t.run(0x06061C5E, A, 0x0305);
    ASSERT_EQ(gt_hex(s), gt_hex(rec(3)));
    EXPECT_EQ(gt_hex(t.f.get32(s + 4)), gt_hex(0x060A5555));
    EXPECT_EQ(t.f.get16(s + 2), 3u) << "the initial state from the high byte";
    EXPECT_EQ(gt_hex(t.f.get32(s + 8)), gt_hex(A));
    EXPECT_EQ(gt_hex(t.f.get32(k0::STORY_SUBTASKS + 36)), gt_hex(s));

    tasks none;  // no handler: nothing at all
    none.f.put32(game::STAGE_SUBTASK_TABLE, 0x060A0000);
    // Unlike the case without room, a missing handler must leave this old pointer alone.
    none.f.put32(k0::STORY_SUBTASKS + 36, 0x12345678);
    EXPECT_EQ(none.run(0x06061C5E, A, 0x0107), 0u);
    EXPECT_TRUE(none.f.calls.empty());
    none.f.expect_ram_only({});

    tasks full;  // a handler but no room: the table entry becomes 0
    full.f.put32(game::STAGE_SUBTASK_TABLE, 0x060A0000);
    full.f.put32(0x060A0000, 0x060A5555);
    for (uint32_t i = 0; i < 32; ++i) full.f.put16(rec(i), 1);
    full.f.put32(k0::STORY_SUBTASKS + 36, 0x12345678);
    EXPECT_EQ(full.run(0x06061C5E, A, 0), 0u);
    EXPECT_EQ(full.f.get32(k0::STORY_SUBTASKS + 36), 0u);
}

}  // namespace
