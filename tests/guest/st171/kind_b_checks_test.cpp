// Kind B's attack, air-attack and command-sequence checks: the shared cases at this stage's shift, and
// the entries inside the checks (the attack check's push chain and its direction-0x0020 rules, the
// command check's moves at their facing stores and its slot-8 test).
#include <gtest/gtest.h>

#include "guest/st171/module.h"
#include "guest/st183/st183.h"
#include "stage/fighter_checks_cases.h"

namespace {

using namespace fighter_checks;
// Checks which setter the attack, air-attack and command checks call and what they return in R0.
// The shared case lists get the shift D to find the checks in this module. The other tests start
// part-way through a check: they push the words its opening would have saved, load the registers
// it would have set, and then require the right setter, the result and a stack back at its top.
constexpr uint32_t D = 0x335C;

TEST(St171KindBChecks, Shared) {
    attack_cases(&st171_module, D);
    air_cases(&st171_module, D);
    command_cases(&st171_module, D);
}

TEST(St171KindBChecks, AttackEntriesInside) {
    struct entry_row {
        const char *name;
        uint32_t entry;
        // Decides how much the test must supply: after 2 the check still makes its other pushes, 5
        // is past the saved registers and PR, and 6 adds the longword.
        int pushed;  // words already on the stack
        uint16_t held, pressed;
        uint32_t r0, setter, result;
    };
    const entry_row rows[] = {
        {"past R14 and R13", 0x060A0D06, 2, 0, 4, 0, game::F_0606AF0C, 1},
        {"past every push", 0x060A0D16, 5, 0x40, 1, 0, game::F_0606AFA2, 1},
        {"past every push, nothing", 0x060A0D16, 5, 0, 0, 0, NONE, 0},
        {"the down group: 0x0001", 0x060A0E2C, 6, 0x20, 1, 0x20, game::F_0606B058, 1},
        {"down with forward: 0x0004", 0x060A0E2C, 6, 0xA0, 4, 0xA0, game::F_0606AFD4, 1},
        {"not down: nothing", 0x060A0E2C, 6, 0xC0, 4, 0xC0, NONE, 0},
    };
    for (const entry_row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig r(&st171_module, D);
        // R14, R13, R12, R11, PR (then the longword) as the chain pushes them.
        const uint32_t words[] = {0x0A00000E, 0x0A00000D, 0x0A00000C, 0x0A00000B, 0x0A000010, 0};
        for (int k = 0; k < w.pushed; ++k) r.f.push_arg(words[k]);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        // Past all the pushes the set-up is skipped too, so the actor, the constants 0 and 1 and
        // the offset of the held bits must already be in their registers.
        if (w.pushed > 2) r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[11] = 1, r.f.c.r[0] = act::HELD;
        if (w.pushed == 6) {
            r.f.c.r[0] = w.r0, r.f.c.r[6] = w.held;
            // This entry takes the buttons already masked: pressed 4 gives R5 = 0 and R4 = 4,
            // which with held 0xA0 leads to F_0606AFD4.
            r.f.c.r[5] = w.pressed & 1u, r.f.c.r[4] = w.pressed & 4u;
        }
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[0], w.result);
        EXPECT_EQ(gt_hex(r.first()), gt_hex(w.setter));
        // Holds for every count of pushed words: what the test pushed and what the check added
        // must both be gone.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        if (w.pushed >= 2) {
            EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A00000E");
            EXPECT_EQ(gt_hex(r.f.c.r[13]), "0A00000D");
        }
        if (w.pushed == 6) {
            EXPECT_EQ(gt_hex(r.f.c.pr), "0A000010");
        }
    }
}

TEST(St171KindBChecks, CommandEntriesInside) {
    struct entry_row {
        const char *name;
        // At 0x060A10EE these are conditions worked out earlier: R4 other than 0 admits slot 8,
        // and bit 0x1000 of R5 admits slot 9.
        uint32_t entry, r4, r5;
        std::vector<uint32_t> slots;
        uint32_t setter, result;
        uint8_t facing;
        // Slots whose pending value must be 0 afterwards, since a move uses up its sequence.
        std::vector<uint32_t> used;
    };
    const entry_row rows[] = {
        {"slot 14's move of 0x0001", 0x060A0FF0, 0, 0, {14}, st183::F_0609C2A4, 1, 0, {14}},
        {"slot 21's move of 0x0004", 0x060A1056, 0, 0, {21}, st183::F_0609C3A6, 1, 1, {21}},
        {"slot 13's move of 0x0004", 0x060A10DE, 0, 0, {13}, st183::F_0609C314, 1, 1, {13}},
        {"the slot-8 test by R4", 0x060A10EE, 1, 0, {8}, st183::F_0609C25A, 1, 9, {8}},
        {"then slot 9 by R5's 0x1000", 0x060A10EE, 0, 0x1000, {9}, st183::F_0609C3E8, 1, 9, {9}},
        {"slot 8 completed but R4 = 0: the kept byte rules", 0x060A10EE, 0, 0x1000, {8}, NONE, 0, 9, {}},
        {"no 0x1000: nothing", 0x060A10EE, 0, 0x0004, {9}, NONE, 0, 9, {}},
    };
    for (const entry_row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig r(&st171_module, D);
        // R14, R13, R12 and PR as saved, then three more longwords; leaving one out would shift
        // the pops and spoil the return address.
        for (uint32_t v : {0x0A00000Eu, 0x0A00000Du, 0x0A00000Cu, 0x0A000010u, 0u, 0u, 0u}) r.f.push_arg(v);
        // The rows' moves store 0 or 1 or leave the byte alone, so a 9 afterwards means no store.
        r.f.put8(A + act::FACING, 9);
        for (uint32_t s : w.slots) r.done(s);
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 1, r.f.c.r[0] = act::FACING;
        r.f.c.r[4] = w.r4, r.f.c.r[5] = w.r5;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), "0A000010") << "back to the popped PR";
        EXPECT_EQ(r.f.c.r[0], w.result);
        EXPECT_EQ(gt_hex(r.first()), gt_hex(w.setter));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        for (uint32_t s : w.used) EXPECT_EQ(r.pending(s), 0u) << s;
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A00000E");
        EXPECT_EQ(gt_hex(r.f.c.pr), "0A000010");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
