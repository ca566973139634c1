// The message queue and the message-table variables.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t Q = game::MESSAGE_QUEUE;

TEST(MessageQueue, QueueingFillsTheFirstFreeEntry) {
    struct {
        const char *name;
        std::vector<uint16_t> before, after;
    } rows[] = {{"empty queue", {0, 0, 0, 0, 0}, {0x8007, 0, 0, 0, 0}},
                {"behind two", {0x0003, 0x8004, 0, 0, 0}, {0x0003, 0x8004, 0x8007, 0, 0}},
                {"bit 15 alone is free", {0x0003, 0x8000, 0, 0, 0}, {0x0003, 0x8007, 0, 0, 0}},
                {"a sixth is lost", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        // The 0xEE border of two bytes on either side of the ten queue bytes makes a write beyond
        // an entry show in the range check at the end of the round.
        f.fill(Q - 2, Q + 12, 0xEE);
        for (uint32_t i = 0; i < 5; ++i) f.put16(Q + 2 * i, r.before[i]);
        // Only the low half may reach the queue, with bit 15 set on the way: 0x12340007 is stored
        // as 0x8007.
        f.c.r[4] = 0x12340007;  // the low 16 bits
        f.run(0x06064B84);
        for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(f.get16(Q + 2 * i), r.after[i]) << i;
        f.expect_ram_only({{Q, Q + 10}});
    }
}

TEST(MessageQueue, ReplaceRequestsAndReports) {
    guest_fixture f(&game_module);
    // All five entries start occupied, 0x8001 to 0x8005, so the run has to overwrite the first and
    // clear the other four rather than look for a free one.
    for (uint32_t i = 0; i < 5; ++i) f.put16(Q + 2 * i, 0x8001 + i);
    f.c.r[4] = 0;
    f.run(0x06064BAA);
    EXPECT_EQ(f.get16(Q), 0x8000u);
    for (uint32_t i = 1; i < 5; ++i) EXPECT_EQ(f.get16(Q + 2 * i), 0u);
    f.run(0x06064C34);
    EXPECT_EQ(f.c.r[0], 0u) << "0x8000 alone is no message";
    f.c.r[4] = 0x0042;
    f.run(0x06064BAA);
    f.run(0x06064C34);
    EXPECT_EQ(f.c.r[0], 0x42u);

    f.c.r[4] = 5;
    // The second argument is cut to its low half too, but without bit 15: 0xFFFF0006 is stored as
    // 0x0006.
    f.c.r[5] = 0xFFFF0006;
    f.run(0x06064BD6);
    EXPECT_EQ(f.get16(game::CHOICE_REQUEST), 0x8005u);
    EXPECT_EQ(f.get16(game::CHOICE_HIDDEN), 0x0006u);
    f.run(0x06064C3E);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0xFFFF8005)) << "negative until the window takes it";
    f.put16(game::CHOICE_REQUEST, 5);
    f.run(0x06064C3E);
    EXPECT_EQ(f.c.r[0], 5u);

    f.c.r[4] = 9;
    f.run(0x06064BE4);
    EXPECT_EQ(f.get16(game::CAPTION_REQUEST), 0x8009u);
    f.run(0x06064C44);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0xFFFF8009));

    struct {
        uint32_t entry, var;
    } tables[] = {{0x06064ACC, game::MESSAGE_TABLE},
                  {0x06064AD2, game::CHOICE_TABLE},
                  {0x06064AD8, game::CAPTION_TABLE},
                  {0x06064ADE, game::GLYPH_TABLE}};
    for (auto &t : tables) {
        SCOPED_TRACE(gt_hex(t.entry));
        guest_fixture g(&game_module);
        // Adding the entry address gives each setter a different value, so one that wrote to
        // another's variable would fail both checks.
        g.c.r[4] = 0x060A1230 + t.entry;
        g.run(t.entry);
        EXPECT_EQ(g.get32(t.var), 0x060A1230 + t.entry);
        g.expect_ram_only({{t.var, t.var + 4}});
    }
}

}  // namespace
