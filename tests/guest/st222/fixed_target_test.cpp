// The fixed target and the collapsing body: the two starters, the motion step by the mode, the reaction
// step holding the target on its start until its points run out and a hit below 0 destroying it, the
// set-up with its start position, and the reaction step that only returns.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// Runs single guest routines on one 440-byte actor record at A and checks the record and the
// logged calls afterwards. The starters write the mode byte at 263, which the motion step reads to
// choose its target. The set-up saves the position from 124 and 128 into 216 and 224, and the
// reaction step copies it back while points remain. Each case builds its own fixture, so no state
// passes from one to the next.
constexpr uint32_t A = 0x060C1000u;

TEST(St222FixedTarget, Starters) {
    for (uint32_t entry : {st222::F_060A5980, st222::F_060A5CC6}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st222_module);
        // The 0xEE pattern makes stores visible: the zeros expected at 212 and 272 can only come
        // from the routine.
        f.fill(A, A + 440, 0xEE);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> calls;
        for (const call_rec &k : f.calls) calls.push_back(k.addr);
        EXPECT_EQ(calls, (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
        const bool collapse = entry == st222::F_060A5980;
        EXPECT_EQ(f.get8(A + 86), collapse ? 68u : 114u);
        EXPECT_EQ(f.get8(A + 263), collapse ? 26u : 17u);
        EXPECT_EQ(f.get8(A + 272), 0u);
        EXPECT_EQ(f.get32(A + 212), 0u);
        // The byte after 272 keeps its pattern, so the clear there must stay one byte wide.
        EXPECT_EQ(f.get8(A + 273), 0xEEu);
    }
}

TEST(St222FixedTarget, MotionStepByMode) {
    struct row {
        uint8_t mode;
        uint32_t to;
    } rows[] = {{25, game::F_0606943C}, {26, st222::F_060A59AC}, {27, game::F_0606943C}};
    // Modes 25 and 27 sit on both sides of 26, so a range test in place of an equality test would
    // fail.
    for (const row &w : rows) {
        SCOPED_TRACE(w.mode);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        f.put8(A + 263, w.mode);
        for (uint32_t a : {game::F_0606943C, st222::F_060A59AC})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.c.r[4] = A;
        f.run(0x060A5C9Cu);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, w.to);
        // A jump leaves PR alone, so the target returns straight to the step's caller.
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
    }
}

TEST(St222FixedTarget, ReactionStep) {
    struct row {
        const char *name;
        uint32_t entry;
        int16_t points;
        uint8_t reaction;
        uint32_t r2;  // 060A61E0: the points as the test finds them
        // The two results are independent: with R2 = 3 and -1 in memory the target is put back and
        // destroyed as well, since the put-back goes by R2 and the destruction by the stored
        // points.
        bool put_back, destroyed;
    } rows[] = {
        {"points 0: put back, a hit starts nothing", 0x060A61C8u, 0, 5, 0, true, false},
        {"points -1 with a hit: destroyed, not put back", 0x060A61C8u, -1, 5, 0, false, true},
        {"points -1 without a hit: nothing", 0x060A61C8u, -1, 0, 0, false, false},
        {"from the test, R2 = 3", 0x060A61E0u, -1, 5, 3, true, true},
        {"from the test, R2 = -1", 0x060A61E0u, 4, 5, 0xFFFFFFFFu, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        f.put16(A + 250, 1), f.put16(A + 252, 2);
        f.put8(A + 262, 6);
        f.put16(A + 242, (uint16_t)w.points);
        f.put8(A + 275, w.reaction);
        f.put32(A + 124, 0x10000), f.put32(A + 128, 0x20000);
        f.put32(A + 216, 0x50000), f.put32(A + 224, 0x60000);
        f.stub(st222::F_060A5CC6, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.c.r[4] = A;
        // The inner entry needs the -1 that R2 is compared with already in R3. The full entry gets
        // a large R3 instead, so it has to load its own.
        f.c.r[2] = w.r2, f.c.r[3] = w.entry == 0x060A61E0u ? 0xFFFFFFFFu : 0x7FFFFFFFu;
        f.run(w.entry);
        EXPECT_EQ(f.get32(A + 124), w.put_back ? 0x50000u : 0x10000u);
        EXPECT_EQ(f.get32(A + 128), w.put_back ? 0x60000u : 0x20000u);
        EXPECT_EQ(f.calls.size(), w.destroyed ? 1u : 0u);
        EXPECT_EQ(f.get8(A + 275), w.reaction) << "not cleared here";
        // Checked only for the full entry, as the inner one starts 24 bytes further on. Byte 261
        // must end up equal to the 6 placed in 262.
        if (w.entry == 0x060A61C8u) {
            EXPECT_EQ(f.get16(A + 250), 9999u);
            EXPECT_EQ(f.get16(A + 252), 9999u);
            EXPECT_EQ(f.get8(A + 261), 6u);
        }
    }
}

TEST(St222FixedTarget, SetUpAndTheEmptyReaction) {
    for (bool popped : {false, true}) {
        SCOPED_TRACE(popped ? "060A5F6C" : "060A5F6E");
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        f.put32(A + 124, 0x70000), f.put32(A + 128, 0x80000);
        // Taken before the push, so one comparison covers both entries: 060A5F6C must pop the
        // longword into R14, and 060A5F6E must leave the stack level.
        const uint32_t top = f.c.r[15];
        if (popped) f.push_arg(0x0E0Eu);
        f.c.r[4] = A;
        f.run_raw(popped ? 0x060A5F6Cu : 0x060A5F6Eu);
        EXPECT_EQ(f.c.r[15], top);
        if (popped) {
            EXPECT_EQ(f.c.r[14], 0x0E0Eu);
        }
        EXPECT_EQ(gt_hex(f.get32(A + 208)), "0609424C");
        EXPECT_EQ(f.get16(A + 164), 0x100u);
        EXPECT_EQ(f.get32(A + 216), 0x70000u);
        EXPECT_EQ(f.get32(A + 224), 0x80000u);
    }
    guest_fixture g(&st222_module);
    g.fill(A, A + 440, 0xEE);
    g.c.r[4] = A;
    g.run(0x060A5CB4u);
    g.expect_ram_only({});
}

}  // namespace
