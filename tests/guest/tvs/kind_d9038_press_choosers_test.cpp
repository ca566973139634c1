// Fighter kind D9038's press chooser and sequence-move choosers at TVS.BIN's addresses: guard first,
// down picks the row, button 0x0001 before 0x0004; the sequence rows in order, facings, the used flag
// cleared (a flag of 2 is not done), the result 1 whatever the starter did; and the exits.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t PRESS = 0x0609EFA0, SEQ_A = 0x0609F04C, SEQ_B = 0x0609F228;
constexpr uint32_t GUARD = 0x0606C3A8, S178 = 0x0609BB8A, S176 = 0x0606C58C, S179 = 0x0606C5F2,
                   S177 = 0x0609BB5A;
constexpr uint32_t S56 = 0x0609BBE6, S220 = 0x0609BD24, S216_0 = 0x0609BC2C, S216_1 = 0x0609BC5C,
                   S216_2 = 0x0609BC8E, S218_8 = 0x0609BCC0, S218_16 = 0x0609BCF2, S224_A = 0x0609BD7C,
                   S224_B = 0x0609BDB4;

// Call order and repeats are kept, so comparing this list with an expected one catches an extra,
// missing or swapped call.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}
// Flags sit four bytes apart, so slot 8 is at F + 322 and slot 16 at F + 354; the tests touch just
// the first byte of each.
uint32_t flag(int slot) {
    return F + 290 + 4 * slot;
}

}  // namespace

TEST(TvsKindD9038Choosers, PressChooser) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        // 0 stands for two expectations at once: an empty call list and R0 = 0.
        uint32_t starter;  // 0: none
    };
    // Down is held bit 0x0020; the 0x0080 row shows that another held bit does not change the
    // choice. In the guard row the press alone would give S178, so held 0x0002 has to win over it.
    const row rows[] = {
        {"guard held wins over a press", 0x0002, 0x0001, GUARD},
        {"nothing: result 0", 0, 0, 0},
        {"0x0001 without down", 0x0080, 0x0001, S178},
        {"both buttons: 0x0001 first", 0, 0x0005, S178},
        {"0x0004 without down", 0, 0x0004, S176},
        {"0x0001 with down", 0x0020, 0x0001, S179},
        {"0x0004 with down", 0x0020, 0x0004, S177},
        {"down held, no press", 0x0020, 0, 0},
        {"a button only held is no press", 0x0005, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {GUARD, S178, S176, S179, S177})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        // Held and pressed are separate halfwords. The last row sets 0x0005 in the held one only
        // and expects no call, so a press has to come from +420.
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(PRESS);
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
    }
}

struct seq_row {
    const char *name;
    std::vector<int> done;  // slots whose flag is 1
    uint16_t changed;
    uint32_t starter;  // 0: none
    // Expected in the byte at F + 187: 0 for the even slots 10 and 12, 1 for the odd slots 11 and
    // 13. Slots 8, 9 and 16 leave it alone.
    int facing;        // -1: unchanged
    int cleared;       // the slot cleared, -1: none
};

// Each row gets a fresh fixture, so flags and recorded calls cannot carry over from the row
// before.
void run_sequence(uint32_t entry, const std::vector<seq_row> &rows) {
    for (const seq_row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // All nine starters are stubbed for both choosers, so a call to one that belongs to the
        // other chooser is recorded and fails the comparison.
        for (uint32_t a : {S56, S220, S216_0, S216_1, S216_2, S218_8, S218_16, S224_A, S224_B})
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = 0;  // a refused gauge changes nothing
            });
        // This has to run before the loop over r.done, which overwrites 2 with 1. Slots 14 and 15
        // are neither seeded nor checked.
        for (int s : {8, 9, 10, 11, 12, 13, 16}) f.put8(flag(s), 2);  // 2 is not done
        for (int s : r.done) f.put8(flag(s), 1);
        // 7 is neither of the facings the rows expect, so an unwanted store of 0 or 1 shows.
        f.put8(F + 187, 7);
        f.put16(F + 422, r.changed);
        f.c.r[4] = F;
        f.run(entry);
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        // The stubs return 0, so a 1 here has to be set by the chooser after the call.
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(f.get8(F + 187), r.facing < 0 ? 7u : (uint32_t)r.facing);
        // With slots 8 and 12 done and slot 8 used, slot 8 must read 0, slot 12 still 1 and the
        // other five 2. A chooser that clears more than the slot it used fails here.
        for (int s : {8, 9, 10, 11, 12, 13, 16}) {
            bool was = false;
            for (int d : r.done) was |= d == s;
            EXPECT_EQ(f.get8(flag(s)), s == r.cleared ? 0u : was ? 1u : 2u) << "slot " << s;
        }
    }
}

TEST(TvsKindD9038Choosers, SequenceChooserA) {
    // Several rows set two done slots to fix the priority: in the first, slot 12 with 0x0004 would
    // give S218_16, but slot 8 comes first. With 0x0005 and slots 10 and 13, slot 10 is used and
    // 13 keeps its flag.
    run_sequence(SEQ_A, {
                            {"slot 8 with 0x0004", {8, 12}, 0x0004, S56, -1, 8},
                            {"slot 8 without 0x0004 stays; row 7", {8, 12}, 0x0001, S218_8, 0, 12},
                            {"slot 9 needs no button", {9}, 0, S220, -1, 9},
                            {"0x0002 with slot 11", {11, 12}, 0x0002, S216_0, 1, 11},
                            {"0x0001 before 0x0004, slot 10 before 13", {10, 13}, 0x0005, S216_1, 0, 10},
                            {"0x0001 with slot 13", {13}, 0x0001, S218_8, 1, 13},
                            {"0x0004 with slot 10", {10}, 0x0004, S216_2, 0, 10},
                            {"0x0004 with slot 11", {11}, 0x0004, S216_2, 1, 11},
                            {"0x0004 with slots 12 and 13: the even one", {12, 13}, 0x0004, S218_16, 0, 12},
                            {"0x0002 serves only slots 10 and 11", {12, 16}, 0x0002, 0, -1, -1},
                            {"slot 16 is not chooser A's", {16}, 0x0005, 0, -1, -1},
                            {"nothing done", {}, 0x0007, 0, -1, -1},
                        });
}

TEST(TvsKindD9038Choosers, SequenceChooserB) {
    // Slot 16 comes after slot 12 for both buttons, and the button picks its starter: S224_A for
    // 0x0001, S224_B for 0x0004.
    run_sequence(SEQ_B, {
                            {"0x0001 with slot 12", {12, 16}, 0x0001, S218_8, 0, 12},
                            {"0x0001 with slot 13", {13}, 0x0001, S218_8, 1, 13},
                            {"0x0001 with slot 16, facing kept", {16}, 0x0001, S224_A, -1, 16},
                            {"0x0004 with slots 12 and 16: slot 12", {12, 16}, 0x0004, S218_16, 0, 12},
                            {"0x0004 with slot 13", {13}, 0x0004, S218_16, 1, 13},
                            {"0x0004 with slot 16", {16}, 0x0004, S224_B, -1, 16},
                            {"0x0002 starts nothing", {12, 13, 16}, 0x0002, 0, -1, -1},
                            {"slots 8 to 11 are not chooser B's", {8, 9, 10, 11}, 0x0005, 0, -1, -1},
                        });
}

// The exits and resumed entries, each entered with the frame it expects.
TEST(TvsKindD9038Choosers, Exits) {
    struct row {
        const char *name;
        uint32_t entry;
        // A saved register is written as 0x1000 plus its number, so 0x100E is R14; the zeros are
        // locals.
        std::vector<uint32_t> frame;  // pushed in order (the last on top)
        uint32_t r0;
    };
    const uint32_t PR = SH2_SENTINEL_PR;
    const row rows[] = {
        {"0609EFB4: local dropped, R0 = 1", 0x0609EFB4, {PR, 0}, 1},
        {"0609F03A: the same", 0x0609F03A, {PR, 0}, 1},
        {"0609F040: R0 = 0", 0x0609F040, {PR, 0}, 0},
        {"0609F008: R0 = 1", 0x0609F008, {}, 1},
        {"0609F02C: R0 = 1", 0x0609F02C, {}, 1},
        {"0609F21E: R10, R12, R13, R14 popped", 0x0609F21E, {0x100E, 0x100D, 0x100C, 0x100A}, 0x77},
        {"0609F148: result 1, locals dropped, the common exit",
         0x0609F148,
         {0x100E, 0x100D, 0x100C, 0x100A, PR, 0, 0},
         1},
        {"0609F178: the same code", 0x0609F178, {0x100E, 0x100D, 0x100C, 0x100A, PR, 0, 0}, 1},
        {"0609F2FC: locals dropped, PR, R12, R13, R14",
         0x0609F2FC,
         {0x100E, 0x100D, 0x100C, PR, 0, 0, 0},
         0x77},
        {"0609F304: R14 popped", 0x0609F304, {0x100E}, 0x77},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t v : r.frame) f.push_arg(v);
        // A marker: rows expecting 0x77 show that the exit leaves R0 alone, the others that it
        // sets 0 or 1.
        f.c.r[0] = 0x77;
        // Differs from 0x100C, so a frame holding R12 passes only if the exit really pops it.
        f.c.r[12] = 1;
        const uint32_t next = f.run_raw(r.entry);
        EXPECT_EQ(next, SH2_SENTINEL_PR);
        // Each pushed word must be gone, locals included; 0609F148 has seven to drop.
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[0], r.r0);
        // The range test skips the zero locals; 0x100A, for example, is looked up as R10.
        for (uint32_t v : r.frame)
            if (v >= 0x1000 && v < 0x1010) {
                EXPECT_EQ(f.c.r[v - 0x1000], v);
            }
    }
}
