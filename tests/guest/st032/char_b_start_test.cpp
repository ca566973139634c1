// Character B: the action starters and the inner entries of two of them.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t B = 0x060C1000u;
const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
               FACE = game::F_0606C66E, SPEND = game::F_0606D428;

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The actor filled with 0x11 except its floor and height; the callees are stubs, so every long a
// starter does not write keeps 0x11111111.
void actor(guest_fixture &f) {
    // SPEND is not stubbed here because each test that needs it chooses whether the points
    // suffice.
    for (uint32_t a : {CARRY, RESET, CLEAR, FACE}) f.stub(a);
    f.fill(B, B + 440, 0x11);
    // Floor and height differ so that a starter that snaps to the floor, such as 0609D80A, can be
    // told from one that saves the current height, such as 0609DA0C.
    f.put32(B + act::FLOOR, 0x00500000);
    f.put32(B + act::HEIGHT, 0x00200000);
    f.c.r[4] = B;
}

// Runs each starter on a freshly filled actor and compares its calls, its action, mode and stance
// bytes, and chosen longs. A long listed with K must stay untouched, and longs left out of a row
// are not checked.
TEST(St032CharB, Starters) {
    constexpr uint32_t K = 0x11111111u;  // left as it was
    struct field {
        uint32_t at, v;
    };
    struct row {
        uint32_t entry;
        uint32_t cost;
        uint8_t action, mode, stance;
        std::vector<uint32_t> calls;
        // Speeds are 16.16 in two's complement: 0xFFFB0000 is -5.0, which is upward for
        // act::VHEIGHT, and 0xFFFFC000 is -0.25.
        std::vector<field> longs;
    };
    const uint32_t VX = act::VX, VH = act::VHEIGHT, AX = act::AX, AH = act::AHEIGHT, MW = act::MOTION_WORD,
                   CA = act::CARRY, H = act::HEIGHT;
    // clang-format off
    const row rows[] = {
        {0x0609D71E, 0, 23, 19, 0, {RESET, CLEAR}, {{VX, 0x50000}, {CA, 0}, {VH, K}}},
        {0x0609D750, 0, 24, 21, 0, {RESET, CLEAR}, {{VX, 0xFFFC0000}, {VH, 0xFFFD0000}, {AH, 0x4000}, {CA, K}}},
        {0x0609D78A, 0, 161, 21, 0, {CARRY, RESET, CLEAR, FACE}, {{VX, 0x28000}, {VH, 0xFFFE0000}, {AH, 0x1400}, {CA, K}}},
        {0x0609D7D2, 0, 169, 20, 1, {CARRY, RESET, CLEAR, FACE}, {{VX, 0x40000}, {VH, K}, {CA, K}}},
        {0x0609D80A, 0, 184, 2, 0, {RESET, CLEAR}, {{H, 0x00500000}, {CA, 0}, {VX, K}}},
        {0x0609D880, 0, 216, 2, 0, {CARRY, RESET, CLEAR, FACE}, {{VX, K}, {CA, K}}},
        {0x0609D8B2, 0, 217, 26, 0, {CARRY, RESET, CLEAR, FACE}, {{VX, K}}},
        {0x0609D8E4, 0, 218, 27, 0, {CARRY, RESET, CLEAR}, {{VX, K}, {CA, K}}},
        {0x0609D912, 0, 226, 28, 0, {CARRY, RESET, CLEAR}, {{VX, 0x50000}, {VH, 0xFFFB0000}, {AX, 0xFFFFC000}, {AH, 0x4000}}},
        {0x0609D958, 0, 227, 28, 0, {CARRY, RESET, CLEAR}, {{VX, 0x80000}, {VH, 0xFFF80000}, {AX, 0xFFFFC000}, {AH, 0x3800}}},
        {0x0609D9D4, 0, 220, 29, 0, {RESET, CLEAR}, {{VX, 0x30000}, {VH, 0x60000}, {CA, 0}, {AX, K}}},
        {0x0609DA0C, 0, 222, 29, 0, {RESET, CLEAR}, {{VX, 0x60000}, {VH, 0x60000}, {AX, 1}, {AH, 0x00200000}, {CA, K}}},
        {0x0609DA50, 0, 224, 5, 0, {RESET}, {{VX, K}, {VH, K}, {AX, K}, {AH, K}, {MW, K}}},
        {0x0609DA72, 0, 225, 5, 0, {RESET}, {{VX, K}, {VH, K}, {AX, K}, {AH, K}, {MW, K}}},
        {0x0609DA94, 0, 234, 30, 0, {RESET, CLEAR}, {{VX, 0x28000}, {CA, 0}}},
        {0x0609DACA, 0, 234, 30, 0, {RESET, CLEAR}, {{VX, 0x48000}, {CA, 0}}},
        {0x0609DB28, 0, 237, 31, 0, {RESET, CLEAR}, {{VX, 0x10000}, {VH, 0xFFFA0000}, {AH, 0x4000}, {CA, 0}}},
        {0x0609DB6A, 256, 232, 32, 0, {SPEND, RESET, CLEAR}, {{MW, 0x800000}, {CA, 0}, {VX, K}}},
        {0x0609DBAA, 96, 228, 33, 0, {SPEND, RESET, CLEAR}, {{CA, 0}, {VX, K}}},
        {0x0609DBE4, 32, 228, 34, 0, {SPEND, RESET, CLEAR}, {{CA, 0}}},
        {0x0609DC1E, 64, 229, 35, 0, {SPEND, RESET, CLEAR}, {{CA, 0}}},
        {0x0609DC84, 192, 230, 36, 0, {SPEND, RESET, CLEAR}, {{CA, 0}}},
        {0x0609DCBE, 0, 54, 38, 0, {RESET, CLEAR}, {{CA, 0}, {MW, K}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st032_module);
        actor(f);
        f.stub_ret(SPEND, 0x100);  // spent: only the low byte counts
        f.run(w.entry);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
        // A starter with a cost calls SPEND before anything else and passes the price in R5. A
        // refusal can then leave the actor alone, since nothing has been reset yet.
        if (w.cost != 0) {
            EXPECT_EQ(f.calls[0].r[5], w.cost);
        }
        EXPECT_EQ(f.get8(B + act::ACTION), w.action);
        EXPECT_EQ(f.get8(B + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(B + act::CROUCH), w.stance);
        for (const field &l : w.longs) EXPECT_EQ(gt_hex(f.get32(B + l.at)), gt_hex(l.v)) << l.at;
        // Action 161 is the one starter in the table that clears the air jump count.
        EXPECT_EQ(f.get8(B + act::AIR_JUMPS), w.action == 161 ? 0u : 0x11u);
    }
}

// Too few points: the five spending starters leave the actor as it was.
TEST(St032CharB, StartersWithTooFewPoints) {
    for (uint32_t entry : {0x0609DB6Au, 0x0609DBAAu, 0x0609DBE4u, 0x0609DC1Eu, 0x0609DC84u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st032_module);
        actor(f);
        // A nonzero low byte means refusal, the opposite of the 0x100 used above, whose low byte
        // is 0.
        f.stub_ret(SPEND, 1);
        f.run(entry);
        EXPECT_EQ(order(f), std::vector<uint32_t>{SPEND});
        // The empty list allows no change in RAM, so every write of these starters has to wait for
        // the result of SPEND.
        f.expect_ram_only({});
    }
}

// The carry step sees the speed before the reset: a stubbed carry that copies +136 into +212 keeps
// the old speed, while the starters that clear +212 drop it.
TEST(St032CharB, CarryBeforeTheReset) {
    struct row {
        uint32_t entry, carry;
    };
    // Only 0609D912 calls CARRY. The other two write 0 to the carry themselves, so the old speed
    // is lost.
    for (const row &w : {row{0x0609D912u, 0x30000u}, row{0x0609DA94u, 0u}, row{0x0609D71Eu, 0u}}) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st032_module);
        actor(f);
        f.stub(CARRY, [](sh2_ctx &c) { sh2_bus_wr32(c.r[4] + act::CARRY, sh2_bus_rd32(c.r[4] + act::VX)); });
        // Clearing the speed here makes the order visible. If CARRY ran after CLEAR it would store
        // 0, and if it ran after the starter's own speed was written it would store 0x50000
        // instead of 0x30000.
        f.stub(CLEAR, [](sh2_ctx &c) { sh2_bus_wr32(c.r[4] + act::VX, 0); });
        f.put32(B + act::VX, 0x30000);
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(B + act::CARRY)), gt_hex(w.carry));
    }
}

// The inner entries: 0609D8A0 writes the mode from R3, 0609DAD0 the long at R14 + R0 from R3 after
// pushing PR, 0609DAF0 the stance and the speed only.
TEST(St032CharB, StarterInnerEntries) {
    constexpr uint32_t RET = 0x06004440u;  // the pushed PR
    {
        guest_fixture f(&st032_module);
        actor(f);
        // R14 and R3 hold what the skipped first part of the starter would have put there: the
        // actor's address and the mode to store.
        f.c.r[14] = B, f.c.r[3] = 2;
        // The old R14 goes on the stack first and the return address on top, because the exit pops
        // them in the opposite order. The checks below confirm that both come back.
        f.push_arg(0x0600AAA0u), f.push_arg(RET);
        EXPECT_EQ(gt_hex(f.run_raw(0x0609D8A0)), gt_hex(RET));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600AAA0");
        EXPECT_EQ(order(f), std::vector<uint32_t>{FACE});
        EXPECT_EQ(f.get8(B + act::MOTION), 2u);
        EXPECT_EQ(f.get8(B + act::CROUCH), 0u);
        // The action is written ahead of this entry, so it keeps the fill.
        EXPECT_EQ(f.get8(B + act::ACTION), 0x11u);
    }
    {
        guest_fixture f(&st032_module);
        actor(f);
        f.c.r[14] = B, f.c.r[0] = act::CARRY, f.c.r[3] = 0;
        // This entry saves PR itself, so the return address goes in the register and only the old
        // R14 is pushed. Pushing both would leave the stack one long out of step.
        f.push_arg(0x0600AAA0u), f.c.pr = RET;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609DAD0)), gt_hex(RET));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600AAA0");
        EXPECT_EQ(order(f), (std::vector<uint32_t>{RESET, CLEAR}));
        EXPECT_EQ(f.get32(B + act::CARRY), 0u);
        EXPECT_EQ(f.get8(B + act::ACTION), 234u);
        // This is the speed of the starter at 0609DACA. The one at 0609DA94 sets the same action
        // with 0x28000.
        EXPECT_EQ(gt_hex(f.get32(B + act::VX)), "00048000");
    }
    {
        guest_fixture f(&st032_module);
        actor(f);
        f.c.r[14] = B, f.c.r[0] = act::MOTION, f.c.r[3] = 0;
        f.push_arg(0x0600AAA0u), f.push_arg(RET);
        EXPECT_EQ(gt_hex(f.run_raw(0x0609DAF0)), gt_hex(RET));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600AAA0");
        // This entry lies beyond both calls and the write of the action, hence the empty log and
        // the action byte that keeps its fill.
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get8(B + act::CROUCH), 0u);
        EXPECT_EQ(f.get8(B + act::ACTION), 0x11u);
        EXPECT_EQ(gt_hex(f.get32(B + act::VX)), "00048000");
    }
}

}  // namespace
