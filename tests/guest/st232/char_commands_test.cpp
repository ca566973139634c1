// The stage character's command checks: the full set's rules in order, the button groups, the flags used
// and kept, the facings of the mirrored pairs, the paid moves; the subset; and the inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st232/module.h"
#include "harness/guest_fixture.h"

namespace {

// Sets completed command flags and the changed-buttons word in an actor record, runs a command
// check and looks at the move routine it reached. FullSet and Subset share run_rows, which enters
// at the start of a check, while InnerEntries builds the frame and registers for points inside it.
// A rule that fires clears its own flag, may set the facing and returns 1 in R0; the other flags
// have to survive.
constexpr uint32_t A = 0x060C1000;
constexpr uint32_t NONE = 0;

// Facing starts at 7, which no rule writes, so a row expecting 7 states that the move leaves the
// facing alone.
struct command_run {
    guest_fixture f{&st232_module};
    command_run() {
        for (uint32_t a :
             {game::F_0606C55E, st232::F_06099BEC, st232::F_06099C36, st232::F_06099C80, st232::F_06099CB8,
              st232::F_06099CF0, st232::F_06099D4C, st232::F_06099D82, st232::F_06099DC4, st232::F_06099DFE})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 7);
        f.c.r[4] = A;
    }
    uint32_t target() const { return f.calls.empty() ? NONE : f.calls.back().addr; }
};

// Flags are byte offsets into the record: slot n is at 290 + 4 * n, so 294 is slot 1 and 330 is
// slot 10. The used field is the offset of the one flag that is cleared, or 0 when nothing fires.
struct row {
    const char *name;
    std::vector<uint32_t> flags;  // completed flags set to 1
    uint16_t changed;
    uint32_t to, used;
    uint8_t facing;
};

// A new command_run for each row keeps flags and calls apart. Rows name just the flags they set;
// the rest of the record is zero.
void run_rows(uint32_t entry, const std::vector<row> &rows) {
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_run t;
        for (uint32_t f : w.flags) t.f.put8(A + f, 1);
        t.f.put16(A + act::CHANGED, w.changed);
        t.f.run(entry);
        EXPECT_EQ(gt_hex(t.target()), gt_hex(w.to));
        EXPECT_EQ(t.f.c.r[0], w.to == NONE ? 0u : 1u);
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing);
        // With used at 0 no offset matches, so each flag must still be 1. Otherwise exactly the
        // flag of the winning rule drops to 0, which is how the rows with two flags prove the
        // order of the rules.
        for (uint32_t f : w.flags) EXPECT_EQ(t.f.get8(A + f), f == w.used ? 0u : 1u) << f;
        if (w.to != NONE) {
            EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(A));
        }
    }
}

// Slots 1, 10 and 11 need no button and come first, then the 0x0001 group, then the 0x0004 group.
// A group with no match falls through: slot 20 with 0x0005 finds nothing under 0x0001 and fires as
// 225 under 0x0004. In the pairs 10 and 11, 12 and 13, 14 and 15, 20 and 21, the even slot gives
// facing 0 and the odd one facing 1.
TEST(St232CharCommands, FullSet) {
    // clang-format off
    run_rows(0x0609B5B0, {
        {"slot 1 first: 46", {294, 330}, 0, game::F_0606C55E, 294, 7},
        {"slot 10 without a button: 221 facing 0", {330, 334}, 0, st232::F_06099D4C, 330, 0},
        {"slot 11: 221 facing 1", {334}, 0, st232::F_06099D4C, 334, 1},
        {"slots 14 and 15 on 0x0001: slot 14 wins", {346, 350}, 0x0001, st232::F_06099C80, 346, 0},
        {"slot 15 on 0x0001: 218 facing 1", {350}, 0x0001, st232::F_06099C80, 350, 1},
        {"slot 8 on 0x0001: 216", {322}, 0x0001, st232::F_06099BEC, 322, 7},
        {"slot 20 on 0x0001 alone: nothing", {370}, 0x0001, NONE, 0, 7},
        {"slot 20 on 0x0005: the 0x0004 group, 225", {370}, 0x0005, st232::F_06099D82, 370, 0},
        {"slot 21 on 0x0004: 225 facing 1", {374}, 0x0004, st232::F_06099D82, 374, 1},
        {"slot 14 on 0x0004: 219", {346}, 0x0004, st232::F_06099CB8, 346, 0},
        {"slot 13 on 0x0004: 220 facing 1", {342}, 0x0004, st232::F_06099CF0, 342, 1},
        {"slot 8 and 12 on 0x0004: 220 first", {322, 338}, 0x0004, st232::F_06099CF0, 338, 0},
        {"slot 8 on 0x0004: 217", {322}, 0x0004, st232::F_06099C36, 322, 7},
        {"slots 8 and 9 on 0x1000: 222", {322, 326}, 0x1000, st232::F_06099DC4, 326, 7},
        {"slot 8 on 0x1000: 223", {322}, 0x1000, st232::F_06099DFE, 322, 7},
        {"slot 9 without 0x1000: nothing", {326}, 0x0005, NONE, 0, 7},
    });
    // clang-format on
    // A flag of 2 is neither used nor cleared.
    command_run t;
    // Slot 10 would fire without a button if its flag were 1, so the silence here comes from the
    // value 2 alone: the test is for equality with 1, not for non-zero.
    t.f.put8(A + 330, 2);
    t.f.run(0x0609B5B0);
    EXPECT_TRUE(t.f.calls.empty());
    EXPECT_EQ(t.f.get8(A + 330), 2u);
}

// This entry knows slots 10, 11, 14 and 15. The last row sets seven other flags and changed
// 0x1005, which has the bits 0x0001, 0x0004 and 0x1000 together, so a missing button cannot be why
// nothing fires.
TEST(St232CharCommands, Subset) {
    // clang-format off
    run_rows(0x0609B7C2, {
        {"slot 10: 221 facing 0", {330}, 0, st232::F_06099D4C, 330, 0},
        {"slot 11: 221 facing 1", {334}, 0, st232::F_06099D4C, 334, 1},
        {"slots 14 and 15 on 0x0001: 218 facing 0", {346, 350}, 0x0001, st232::F_06099C80, 346, 0},
        {"slot 15 on 0x0001: 218 facing 1", {350}, 0x0001, st232::F_06099C80, 350, 1},
        {"slot 14 on 0x0004: 219", {346}, 0x0004, st232::F_06099CB8, 346, 0},
        {"slot 15 on 0x0004: 219 facing 1", {350}, 0x0004, st232::F_06099CB8, 350, 1},
        {"slots 1, 8, 9, 12, 13, 20 and 21 have no effect", {294, 322, 326, 338, 342, 370, 374}, 0x1005, NONE, 0, 7},
    });
    // clang-format on
}

// The inner entries, each with the routine's frame (4 saves and its locals) and its registers.
TEST(St232CharCommands, InnerEntries) {
    // The locals field is the size in bytes of the local area, 12 in the full set and 4 in the
    // subset. Most rows leave changed at 0 and pass the button through a register, as with R5 =
    // 0x1000; the first two set it because their entries read the word from the record.
    struct inner {
        const char *name;
        uint32_t entry, locals, r0, r3, r4, r5, r6;
        std::vector<uint32_t> flags;
        uint32_t to, used;
        uint8_t facing;
        uint16_t changed = 0;
    };
    // clang-format off
    const inner rows[] = {
        {"the button tests read the changed word and the flags again; slot 10 not looked at", 0x0609B63A, 12, 0, 288, 0, 0x0001, 0, {330, 346}, st232::F_06099C80, 346, 0, 0x0001},
        {"the subset's 0x0001 tests read the flags again: slot 15; slot 10 not looked at", 0x0609B854, 4, 0, 0, 0, 0, 0, {330, 350}, st232::F_06099C80, 350, 1, 0x0001},
        {"the slot 1 test, R0 = 1", 0x0609B5C0, 12, 1, 0, 0, 0, 0, {294}, game::F_0606C55E, 294, 7},
        {"the slot 12 action", 0x0609B744, 12, 0, 0, 0, 0, 0, {338}, st232::F_06099CF0, 338, 0},
        {"the 0x1000 tests, slot 8 in R4", 0x0609B782, 12, 0, 0, 1, 0x1000, 0, {322}, st232::F_06099DFE, 322, 7},
        {"the 0x1000 tests, no button", 0x0609B782, 12, 0, 0, 1, 0x0001, 0, {322}, NONE, 0, 7},
        {"the subset's slot 10 end", 0x0609B7E2, 4, 0, 0, 0, 0, 0, {330}, NONE, 330, 7},
        {"the subset's slot 14 action on 0x0001", 0x0609B858, 4, 1, 0, 0, 0, 0, {346}, st232::F_06099C80, 346, 0},
        {"the subset's 0x0004 tests, slot 15", 0x0609B884, 4, 0, 4, 4, 0, 1, {350}, st232::F_06099CB8, 350, 1},
        {"the subset's slot 14 end", 0x0609B898, 4, 0, 0, 0, 0, 0, {346}, NONE, 346, 7},
    };
    // clang-format on
    for (const inner &w : rows) {
        SCOPED_TRACE(w.name);
        command_run t;
        const uint32_t r14 = t.f.c.r[14];
        // The saves go on before the working registers are loaded, so that the exit restores the
        // caller's values and returns through PR.
        for (uint32_t v : {r14, t.f.c.r[13], t.f.c.r[12], t.f.c.pr}) t.f.push_arg(v);
        // One zero word for every 4 bytes: 12 gives three pushes, 4 gives one.
        for (uint32_t k = 0; k < w.locals; k += 4) t.f.push_arg(0);
        for (uint32_t f : w.flags) t.f.put8(A + f, 1);
        t.f.put16(A + act::CHANGED, w.changed);
        // The code after these entries expects the record in R14 and the constants 0 and 1 in R13
        // and R12, which the skipped start of the routine would have loaded.
        t.f.c.r[14] = A, t.f.c.r[13] = 0, t.f.c.r[12] = 1;
        t.f.c.r[0] = w.r0, t.f.c.r[3] = w.r3, t.f.c.r[4] = w.r4, t.f.c.r[5] = w.r5, t.f.c.r[6] = w.r6;
        t.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(t.target()), gt_hex(w.to));
        // Tests used and not to, because the two rows that enter at a slot's end make no call and
        // still clear the flag and return 1.
        EXPECT_EQ(t.f.c.r[0], w.used ? 1u : 0u);
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing);
        // In the first row slot 10 is set but must stay 1, as the entry lies beyond its test and
        // slot 14 is the one taken.
        for (uint32_t f : w.flags) EXPECT_EQ(t.f.get8(A + f), f == w.used ? 0u : 1u) << f;
        EXPECT_EQ(gt_hex(t.f.c.r[14]), gt_hex(r14));
        // A wrong locals size in a row would show up here, or in the restored R14.
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
