// Fighter kind 060B49D4's second and third checks at TVS.BIN's addresses: which starter each pad state
// and completed sequence calls, at which return point, the facing written before it, the done flags
// cleared or left, the attack box of action 161 and R0. Callees are recorders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs two guest routines on a scratch fighter and checks which starter each one picks. Tables of
// rows give the action, the pad words and the completed slots. run_rows loads a row into a fresh
// fixture, runs the routine against recording stubs, then compares the first call, the facing seen
// at that call, R0 and the done flags. Two cases need more than a row can hold and stand alone:
// one reads back the box bytes, the other lets the gauge starter itself run.
constexpr uint32_t F = GT_SCRATCH, BOX = 0x060E2390;
constexpr uint32_t SECOND = 0x060B5600, THIRD = 0x060B53E2;

// The flags lie four bytes apart: slot 1 is at +294, slot 10 at +330. No row uses slot 0, which
// leaves 0 free to mean "none" in cleared.
constexpr uint32_t done_of(uint32_t slot) {
    return 290 + 4 * slot;
}

// held, pressed and third_pad go to the words at +418, +420 and +422. The third check's rows drive
// the first two, the second check's rows only the last.
struct row {
    const char *name;
    uint32_t action, held, pressed, third_pad;
    std::vector<uint32_t> slots;  // completed sequences
    uint32_t to, ret;             // to 0: nothing starts
    int facing;                   // written before the start; -1 kept (the fighter faces 1 before)
    uint32_t cleared;             // the slot whose flag is cleared (0 none)
};

void run_rows(uint32_t entry, const std::vector<row> &rows, const std::vector<uint32_t> &callees) {
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // 99 is no facing a row can expect, so a starter that was never reached cannot pass for
        // one that saw 0 or 1.
        uint32_t facing_seen = 99;
        // The stub reads the facing while the call is being made. If the routine turned the
        // fighter only after the start, a row expecting 0 would still see the 1 set below and
        // fail.
        for (uint32_t a : callees)
            f.stub(a, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                facing_seen = f.get8(F + 187);
            });
        f.put8(F + 86, r.action);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.put16(F + 422, r.third_pad);
        f.put8(F + 187, 1);
        for (uint32_t s : r.slots) f.put8(F + done_of(s), 1);
        f.c.r[4] = F;
        f.run(entry);
        if (r.to == 0) {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.c.r[0], 0u);
        } else {
            // A failed ASSERT leaves run_rows, so the rows after it are not run. It must come
            // before calls[0] is read.
            ASSERT_GE(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, r.to);
            // The return point separates branches that share a starter: 0606C528 is called with PR
            // 060B550C for held 0x0020 but 060B5558 for held 0x00A0.
            EXPECT_EQ(f.calls[0].pr, r.ret);
            EXPECT_EQ(facing_seen, r.facing < 0 ? 1u : (uint32_t)r.facing);
            EXPECT_EQ(f.c.r[0], 1u);
        }
        // Every listed flag started at 1, so this also catches a flag cleared by mistake: with
        // slots 2, 3 and 4 done and 2 taken, 3 and 4 must still read 1.
        for (uint32_t s : r.slots)
            EXPECT_EQ(f.get8(F + done_of(s)), s == r.cleared ? 0u : 1u) << "slot " << s;
    }
}

TEST(TvsKindB49d4Checks, ThirdCheck) {
    const std::vector<row> rows = {
        {"slot 2: the dash facing 0", 16, 0, 0, 0, {2, 3, 4}, 0x060B49E2, 0x060B541A, 0, 2},
        {"slot 3: the dash facing 1", 16, 0, 0, 0, {3}, 0x060B49E2, 0x060B5432, 1, 3},
        {"slot 4: the back step", 16, 0, 0, 0, {4}, 0x060B4A14, 0x060B5466, -1, 4},
        {"23 skips slots 2 and 3", 23, 0, 0, 0, {2, 3, 4}, 0x060B4A14, 0x060B5466, -1, 4},
        {"24 skips slot 4, not the dash", 24, 0, 0, 0, {2, 4}, 0x060B49E2, 0x060B541A, 0, 2},
        {"24 with slot 4 only: a button move", 24, 0, 0x0001, 0, {4}, 0x0606C440, 0x060B548E, -1, 0},
        {"no direction, 0x0001 and 0x0004: 162", 16, 0, 0x0005, 0, {}, 0x0606C440, 0x060B548E, -1, 0},
        {"no direction, 0x0004: 160", 16, 0, 0x0004, 0, {}, 0x0606C3DC, 0x060B549C, -1, 0},
        {"one direction, 0x0001: 163", 16, 0x0040, 0x0001, 0, {}, 0x0606C472, 0x060B54B6, -1, 0},
        {"0x0020, 0x0001: 170", 16, 0x0020, 0x0001, 0, {}, 0x0606C528, 0x060B550C, -1, 0},
        {"0x0020, 0x0004: 168", 16, 0x0020, 0x0004, 0, {}, 0x0606C4A4, 0x060B551A, -1, 0},
        {"0x00A0, 0x0001: 170 by the held bit", 16, 0x00A0, 0x0001, 0, {}, 0x0606C528, 0x060B5558, -1, 0},
        {"0x00A0, 0x0004: 168 by the held bit", 16, 0x00A0, 0x0004, 0, {}, 0x0606C4A4, 0x060B5566, -1, 0},
        {"0x0010 with a button", 16, 0x0010, 0x0005, 0, {}, 0, 0, -1, 0},
        {"one direction, nothing pressed", 16, 0x0080, 0, 0, {}, 0, 0, -1, 0},
    };
    run_rows(THIRD, rows,
             {0x060B49E2, 0x060B4A14, 0x0606C440, 0x0606C3DC, 0x0606C472, 0x0606C40E, 0x0606C528, 0x0606C4A4,
              0x0606F5B0});
}

// One direction with 0x0004: action 161, then its box entered for the fighter.
TEST(TvsKindB49d4Checks, ThirdCheckBox) {
    guest_fixture f(&tvs_module);
    // The stub destroys R4, which a callee may do under the SH-2 calling convention. The next stub
    // still expects the fighter there, so the routine has to load R4 again between the calls.
    f.stub(0x0606C40E, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], F);
        c.r[4] = 0;  // scratch at a call
    });
    f.stub(0x0606F5B0, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], F);
        EXPECT_EQ(c.r[5], BOX);
    });
    f.put16(F + 418, 0x0080);
    f.put16(F + 420, 0x0004);
    // The fill makes untouched bytes visible. The first four must stay 0xEE, while the zeros
    // expected further on can only come from a write.
    for (uint32_t a = BOX; a < BOX + 24; ++a) f.put8(a, 0xEE);
    f.c.r[4] = F;
    f.run(THIRD);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].addr, 0x0606C40Eu);
    EXPECT_EQ(f.calls[0].pr, 0x060B54C4u);
    EXPECT_EQ(f.calls[1].addr, 0x0606F5B0u);
    EXPECT_EQ(f.calls[1].pr, 0x060B54F8u);
    EXPECT_EQ(f.get32(BOX), 0xEEEEEEEEu);
    EXPECT_EQ(f.get8(BOX + 4), 184u);
    EXPECT_EQ(f.get8(BOX + 5), 26u);
    // The words cover +6 to +23, the rest of the 24 bytes. 0xFFF8 at +8 is -8 as a signed word.
    const uint16_t words[9] = {8, 0xFFF8, 0, 24, 8, 8, 32, 0, 0};
    for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(f.get16(BOX + 6 + 2 * i), words[i]) << "+" << 6 + 2 * i;
    EXPECT_EQ(f.c.r[0], 1u);
}

TEST(TvsKindB49d4Checks, SecondCheck) {
    // Rows with several slots fix the priority. With 0x0005, slot 8 wins over 14 through the
    // 0x0001 branch; with slot 14 alone that branch finds nothing and the 0x0004 branch starts
    // 220. Under 0x0004, slot 15 goes before 8.
    const std::vector<row> rows = {
        {"slot 1 first, whatever the pad", 16, 0, 0, 0x1005, {1, 8, 10}, 0x0606DA2E, 0x060B561C, -1, 1},
        {"0x0005 with slots 8 and 14: 216", 16, 0, 0, 0x0005, {8, 14}, 0x060B4A7A, 0x060B569A, 0, 8},
        {"0x0001, slot 9: 216 facing 1", 16, 0, 0, 0x0001, {9}, 0x060B4A7A, 0x060B56B0, 1, 9},
        {"0x0001, slots 12 and 13: 218", 16, 0, 0, 0x0001, {12, 13}, 0x060B4B44, 0x060B56C6, 0, 12},
        {"0x0001, slot 13: 218 facing 1", 16, 0, 0, 0x0001, {13}, 0x060B4B44, 0x060B56DC, 1, 13},
        {"0x0005 with slot 14 only: 220", 16, 0, 0, 0x0005, {14}, 0x060B4BA8, 0x060B56FA, 0, 14},
        {"0x0004, slots 15 and 8: 220 facing 1", 16, 0, 0, 0x0004, {15, 8}, 0x060B4BA8, 0x060B5712, 1, 15},
        {"0x0004, slot 8: 217", 16, 0, 0, 0x0004, {8}, 0x060B4AC0, 0x060B5728, 0, 8},
        {"0x0004, slot 9: 217 facing 1", 16, 0, 0, 0x0004, {9}, 0x060B4AC0, 0x060B5750, 1, 9},
        {"0x0004, slot 12: 219", 16, 0, 0, 0x0004, {12}, 0x060B4B76, 0x060B5766, 0, 12},
        {"0x0004, slot 13: 219 facing 1", 16, 0, 0, 0x0004, {13}, 0x060B4B76, 0x060B577C, 1, 13},
        {"0x1000, slot 10: 221", 16, 0, 0, 0x1000, {10, 8}, 0x060B4BD4, 0x060B5796, -1, 10},
        {"0x0001 with slots 14 and 10 only", 16, 0, 0, 0x0001, {14, 10}, 0, 0, -1, 0},
        {"0x1000 with slot 8 only", 16, 0, 0, 0x1000, {8}, 0, 0, -1, 0},
    };
    run_rows(SECOND, rows,
             {0x0606DA2E, 0x060B4A7A, 0x060B4AC0, 0x060B4B44, 0x060B4B76, 0x060B4BA8, 0x060B4BD4});
}

// The gauge move through the starter: a gauge of 100 pays (36 left) and starts 221; a gauge of 32 is
// refused, the fighter keeps its action, and the flag is cleared all the same with R0 = 1.
TEST(TvsKindB49d4Checks, SecondCheckGaugeMove) {
    struct gauge_row {
        uint32_t gauge, refusal, action_after, gauge_after;
    };
    for (const gauge_row &g : {gauge_row{100, 0, 221, 36}, gauge_row{32, 1, 16, 32}}) {
        SCOPED_TRACE(g.gauge);
        guest_fixture f(&tvs_module);
        // The stub does the payment itself, taking R5 from the gauge at +246: 100 - 64 leaves 36.
        // R0 = 0 reports it paid, 1 refused.
        f.stub(0x0606E8F8, [&](sh2_ctx &c) {
            if (!g.refusal) f.put16(c.r[4] + 246, f.get16(c.r[4] + 246) - c.r[5]);
            c.r[0] = g.refusal;
        });
        f.stub(0x0606DAC0);
        f.stub(0x0606DAE2);
        f.put8(F + 86, 16);
        f.put16(F + 246, g.gauge);
        f.put16(F + 422, 0x1000);
        f.put8(F + done_of(10), 1);
        f.c.r[4] = F;
        f.run(SECOND);
        EXPECT_EQ(f.get8(F + 86), g.action_after);
        EXPECT_EQ(f.get16(F + 246), g.gauge_after);
        EXPECT_EQ(f.get8(F + done_of(10)), 0u);
        EXPECT_EQ(f.c.r[0], 1u);
    }
}

}  // namespace
