// VS.BIN's fighter kind 9B480: the special-move choosers A and B (slot and button order, the facing of a
// pair, the flag cleared after the starter, the result whatever the starter did).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Checks the two special-move choosers by the starter called, the slot flags cleared and the
// facing written. Both tables share the row type and check(), which sets the chosen flags, runs
// one chooser and compares the record afterwards. The last test enters each chooser just behind
// its starter call, with a stack frame built by hand, because the two frames differ.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t B80E = 0x0609B80E, B94C = 0x0609B94C, B854 = 0x0609B854, B884 = 0x0609B884,
                   B8E8 = 0x0609B8E8, B8B6 = 0x0609B8B6, B91A = 0x0609B91A, B9A4 = 0x0609B9A4,
                   B9DC = 0x0609B9DC;

// Slots are four bytes apart with the flag in the third byte, so the flag of slot 8 is 4 * 8 + 2 =
// 34 bytes past COMMANDS.
constexpr uint32_t flag(int slot) {
    return A + act::COMMANDS + 4 * slot + 2;
}

struct row {
    const char *name;
    uint16_t changed;
    std::vector<int> done;  // slots whose flag is 1
    std::vector<uint32_t> calls;
    // Slots expected to be used up. Any slot in done but not here must still have its flag at 1
    // afterwards.
    std::vector<int> cleared;
    int facing;  // -1: kept (7)
};

void check(uint32_t entry, const row &w) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&vs_module);
    // -2 cannot be read from the facing byte, so it shows that no stub has run.
    int facing_at_call = -2;
    for (uint32_t a : {B80E, B94C, B854, B884, B8E8, B8B6, B91A, B9A4, B9DC}) {
        f.stub(a, [&f, &facing_at_call](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            facing_at_call = f.get8(A + act::FACING);
            // A result of 0 from the starter must not matter: the flag is still cleared and the
            // chooser still gives 1.
            c.r[0] = 0;
        });
    }
    // Slots 8 to 16 start cleared, so a starter can only come from the flags set below.
    for (int s = 8; s <= 16; ++s) f.put8(flag(s), 0);
    f.put8(flag(14), 1);  // slots no chooser looks at
    f.put8(flag(15), 1);
    for (int s : w.done) f.put8(flag(s), 1);
    f.put8(A + act::FACING, 7);
    f.put16(A + act::CHANGED, w.changed);
    f.c.r[4] = A;
    f.run(entry);
    std::vector<uint32_t> calls;
    for (const call_rec &cr : f.calls) calls.push_back(cr.addr);
    EXPECT_EQ(calls, w.calls);
    EXPECT_EQ(f.c.r[0], w.calls.empty() ? 0u : 1u);
    // With 0x03 and slots 10 and 12 done, slot 10 must read 0 and slot 12 must still read 1: one
    // run uses up one slot.
    for (int s : w.done) {
        bool cl = false;
        for (int x : w.cleared) cl |= x == s;
        EXPECT_EQ(f.get8(flag(s)), cl ? 0u : 1u) << "slot " << s;
    }
    EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
    // The facing must be right when the starter begins, not just at the end. Without a call there
    // is no such moment to compare.
    if (!w.calls.empty()) {
        EXPECT_EQ(facing_at_call, w.facing < 0 ? 7 : w.facing);
    }
}

}  // namespace

// Slot 8 needs 0x04, while slot 9 needs no button and comes before all button tests. After that
// 0x02 is tried before 0x01, and 0x01 before 0x04. Within a pair the lower slot wins and sets
// facing 0, the upper one sets 1: slots 10 and 11 together with 0x02 clear slot 10 and leave
// facing 0.
TEST(VsKind9B480, SpecialChooserA) {
    const row rows[] = {
        {"slot 8 with 0x04", 0x04, {8}, {B80E}, {8}, -1},
        {"slot 8 before slot 12", 0x04, {8, 12}, {B80E}, {8}, -1},
        {"slot 8 without 0x04 falls to slot 9", 0x01, {8, 9}, {B94C}, {9}, -1},
        {"slot 9 with no button", 0x00, {9}, {B94C}, {9}, -1},
        {"slot 9 before the buttons", 0x02, {9, 10}, {B94C}, {9}, -1},
        {"0x02 slot 10", 0x02, {10}, {B854}, {10}, 0},
        {"0x02 slot 11", 0x02, {11}, {B854}, {11}, 1},
        {"0x02 both: slot 10", 0x02, {10, 11}, {B854}, {10}, 0},
        {"0x03 slots 10 and 12: 0x02 first", 0x03, {10, 12}, {B854}, {10}, 0},
        {"0x02 slot 12 only: nothing", 0x02, {12}, {}, {}, -1},
        {"0x01 slot 10", 0x01, {10}, {B884}, {10}, 0},
        {"0x01 slot 11", 0x01, {11}, {B884}, {11}, 1},
        {"0x01 slots 11 and 12: the pair 10/11 first", 0x01, {11, 12}, {B884}, {11}, 1},
        {"0x01 slot 12", 0x01, {12}, {B8E8}, {12}, 0},
        {"0x01 slots 12 and 13: slot 12", 0x01, {12, 13}, {B8E8}, {12}, 0},
        {"0x01 slot 13", 0x01, {13}, {B8E8}, {13}, 1},
        {"0x05 slot 10: 0x01 before 0x04", 0x05, {10}, {B884}, {10}, 0},
        {"0x04 slot 10", 0x04, {10}, {B8B6}, {10}, 0},
        {"0x04 slot 11", 0x04, {11}, {B8B6}, {11}, 1},
        {"0x04 slot 12", 0x04, {12}, {B91A}, {12}, 0},
        {"0x04 slot 13", 0x04, {13}, {B91A}, {13}, 1},
        {"slot 16 is not chooser A's", 0x05, {16}, {}, {}, -1},
        {"a done flag must be 1", 0x07, {}, {}, {}, -1},
        {"buttons above 0x04 ignored", 0xFFF8, {10, 12}, {}, {}, -1},
    };
    for (const row &w : rows) check(vs::F_0609EC74, w);
}

// Chooser B tries 0x01 before 0x04 and, for 0x01, the pair 12 and 13 before slot 16. Slot 16 keeps
// the facing, as it is not part of a pair.
TEST(VsKind9B480, SpecialChooserB) {
    const row rows[] = {
        {"0x01 slot 12", 0x01, {12}, {B8E8}, {12}, 0},
        {"0x01 slot 13", 0x01, {13}, {B8E8}, {13}, 1},
        {"0x01 slots 12 and 13", 0x01, {12, 13}, {B8E8}, {12}, 0},
        {"0x01 slot 16", 0x01, {16}, {B9A4}, {16}, -1},
        {"0x01 slot 13 before 16", 0x01, {13, 16}, {B8E8}, {13}, 1},
        {"0x04 slot 12", 0x04, {12}, {B91A}, {12}, 0},
        {"0x04 slot 13", 0x04, {13}, {B91A}, {13}, 1},
        {"0x04 slots 8 and 16: slot 16, slot 8 left", 0x04, {8, 16}, {B9DC}, {16}, -1},
        {"0x05 slot 16: 0x01 first", 0x05, {16}, {B9A4}, {16}, -1},
        {"0x02 slot 16: nothing", 0x02, {16}, {}, {}, -1},
        {"slots 9 to 11 are not chooser B's", 0x07, {9, 10, 11}, {}, {}, -1},
    };
    for (const row &w : rows) check(vs::F_0609EE50, w);
}

// Inner entries: the starters' return points clear the slot in the first stack long and give 1; the
// shared epilogues pop R12 to R14.
TEST(VsKind9B480, SpecialChooserEntries) {
    struct erow {
        const char *name;
        uint32_t entry;
        // Selects the frame: chooser A saves R10 as well, while chooser B does not but keeps one
        // more long below PR.
        bool b;
    };
    const erow rows[] = {
        {"chooser A's return point", vs::F_0609EE00, false},
        {"chooser B's return point", vs::F_0609EF12, true},
    };
    for (const erow &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&vs_module);
        // Pushed in the reverse of the pop order, with R14 deepest; a long too many or too few for
        // the chosen frame would shift every register popped.
        for (uint32_t v : {0x14u, 0x13u, 0x12u}) f.push_arg(v);
        if (!w.b) f.push_arg(0x10u);  // R10
        f.push_arg(SH2_SENTINEL_PR);
        if (w.b) f.push_arg(0);
        f.push_arg(flag(11));
        // Pushed last, so this is the long at the stack pointer. Both flags are set to 1 below;
        // slot 13 cleared and slot 11 kept shows that the top address was used and not the next.
        f.push_arg(flag(13));
        f.put8(flag(13), 1);
        f.put8(flag(11), 1);
        // Stands for what the skipped opening would have loaded: the fighter, the constant 0 and
        // the constant 1.
        f.c.r[14] = A;
        f.c.r[13] = 0;
        f.c.r[12] = 1;
        f.run_raw(w.entry);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.get8(flag(13)), 0u);
        EXPECT_EQ(f.get8(flag(11)), 1u);
        EXPECT_EQ(f.c.r[14], 0x14u);
        EXPECT_EQ(f.c.r[13], 0x13u);
        EXPECT_EQ(f.c.r[12], 0x12u);
        // R10 is checked for chooser A alone, since B's frame holds no copy of it.
        if (!w.b) {
            EXPECT_EQ(f.c.r[10], 0x10u);
        }
    }
}
