// VS.BIN's fighter types B45FC, B5C40 and B6E08: the checks on bit 2 (the own button sequences into the
// type's moves) and on bit 1 (the dash and back-step sequences, the button moves by the held direction).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The fighter's record, which the checks receive in R4 and must pass on in R4 to what they start.
constexpr uint32_t A = GT_SCRATCH;

// Address of a slot's done flag, the third byte of its four: slot 8 has it at COMMANDS + 34.
constexpr uint32_t done(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// Every callee the checks may start, stubbed (each writes nothing).
const uint32_t STARTERS[] = {vs::F_0606D656, vs::F_060B46A2, vs::F_060B46E8, vs::F_060B476C, vs::F_060B479E,
                             vs::F_060B47D0, vs::F_060B47FC, vs::F_060B5E56, vs::F_060B6FD2, vs::F_060B460A,
                             vs::F_060B463C, vs::F_060B5C4E, vs::F_060B5C84, vs::F_060B6E16, vs::F_060B6E4C,
                             vs::F_0606C004, vs::F_0606C036, vs::F_0606C068, vs::F_0606C09A, vs::F_0606C0CC,
                             vs::F_0606C150, vs::F_060B5DA8, vs::F_060B5DE0, vs::F_060B5E18, vs::F_060B6EEC,
                             vs::F_060B6F5C, vs::F_060B6F94, vs::F_0606F1D8};

// One row: the flags and pad words before the check, then the one start expected and its side
// effects.
struct check_case {
    const char *name;
    std::vector<uint32_t> slots;  // done flags set
    uint16_t held, pressed, changed;
    uint8_t action;
    uint32_t starter;   // 0: nothing started
    int facing;         // -1: not written (stays 0x5A)
    // 0 can stand for none because slot 0 is never used in the rows, and the loops over slots
    // begin at 1.
    uint32_t consumed;  // the slot whose flag was cleared, 0 for none
};

// Runs one check on a fresh fixture and compares the return value, the calls, the facing and all
// fifteen flags. It expects one call at most, so the move that also requests a box has its own
// test in Bit1.
void run_check(uint32_t entry, const check_case &k) {
    guest_fixture f(&vs_module);
    for (uint32_t s : STARTERS) f.stub(s);
    // The order matters: the fill marks the whole record, then the flags of slots 1 to 15 are
    // cleared, as a leftover 0x5A would not be a clean "not done". The row's own flags and words
    // go in last.
    f.fill(A, A + 0x200, 0x5A);
    for (uint32_t s = 1; s < 16; ++s) f.put8(A + done(s), 0);
    for (uint32_t s : k.slots) f.put8(A + done(s), 1);
    f.put16(A + act::HELD, k.held);
    f.put16(A + act::PRESSED, k.pressed);
    f.put16(A + act::CHANGED, k.changed);
    f.put8(A + act::ACTION, k.action);
    f.c.r[4] = A;
    f.run(entry);
    EXPECT_EQ(f.c.r[0], k.starter ? 1u : 0u);
    std::vector<uint32_t> want;
    if (k.starter) want.push_back(k.starter);
    std::vector<uint32_t> got;
    for (const call_rec &c : f.calls) {
        got.push_back(c.addr);
        EXPECT_EQ(c.r[4], A);
    }
    EXPECT_EQ(got, want);
    // Reading the facing after the run is enough here, because the stubs write nothing and so
    // cannot hide what the check wrote.
    EXPECT_EQ(f.get8(A + act::FACING), k.facing < 0 ? 0x5Au : (uint32_t)k.facing);
    for (uint32_t s = 1; s < 16; ++s) {
        bool set = false;
        for (uint32_t t : k.slots) set |= t == s;
        // A flag must still be 1 if the row set it and the check did not consume it, and 0
        // otherwise. This also catches a second slot being cleared, or a flag being set that was
        // not.
        EXPECT_EQ(f.get8(A + done(s)), set && s != k.consumed ? 1u : 0u) << "slot " << s;
    }
}

// Slot 1 is taken before any button. The 0x0001 group then tries 8, 9, 12 and 13, and the 0x0004
// group puts 14 and 15 ahead of those. A group without a match falls through to the next: 0x0005
// with just slot 14 starts the 0x0004 move. In each pair the even slot sets facing 0 and the odd
// one facing 1.
TEST(VsKindB45FCChecks, B45fcBit2) {
    const check_case rows[] = {
        {"slot 1 before everything", {1, 8, 14}, 0, 0, 0x1005, 16, vs::F_0606D656, -1, 1},
        {"0x0001: slot 8 before 12", {8, 12}, 0, 0, 0x0001, 16, vs::F_060B46A2, 0, 8},
        {"0x0001: slot 9 facing 1", {9}, 0, 0, 0x0001, 16, vs::F_060B46A2, 1, 9},
        {"0x0001: slot 12", {12}, 0, 0, 0x0001, 16, vs::F_060B476C, 0, 12},
        {"0x0001: slot 13", {13}, 0, 0, 0x0001, 16, vs::F_060B476C, 1, 13},
        {"0x0001 and 0x0004, only slot 14", {14}, 0, 0, 0x0005, 16, vs::F_060B47D0, 0, 14},
        {"0x0004: slot 14 before 8", {8, 14}, 0, 0, 0x0004, 16, vs::F_060B47D0, 0, 14},
        {"0x0004: slot 15", {15}, 0, 0, 0x0004, 16, vs::F_060B47D0, 1, 15},
        {"0x0004: slot 8 the long leap", {8}, 0, 0, 0x0004, 16, vs::F_060B46E8, 0, 8},
        {"0x0004: slot 9 the long leap", {9}, 0, 0, 0x0004, 16, vs::F_060B46E8, 1, 9},
        {"0x0004: slot 12 the long run", {12}, 0, 0, 0x0004, 16, vs::F_060B479E, 0, 12},
        {"0x0004: slot 13 the long run", {13}, 0, 0, 0x0004, 16, vs::F_060B479E, 1, 13},
        {"both buttons: the 0x0001 group takes slot 8", {8}, 0, 0, 0x0005, 16, vs::F_060B46A2, 0, 8},
        {"0x1000: slot 10, facing kept", {10}, 0, 0, 0x1000, 16, vs::F_060B47FC, -1, 10},
        {"0x1000 without slot 10", {8, 12}, 0, 0, 0x1000, 16, 0, -1, 0},
        {"slot 10 without 0x1000", {10}, 0, 0, 0x0005, 16, 0, -1, 0},
        {"slots done, no button", {8, 9, 12, 13, 14, 15}, 0, 0x0005, 0, 16, 0, -1, 0},
    };
    for (const check_case &k : rows) {
        SCOPED_TRACE(k.name);
        run_check(vs::F_060B5228, k);
    }
}

TEST(VsKindB45FCChecks, B5c40AndB6e08Bit2) {
    // Two types with the same rule and different moves: slot 8 before slot 9, with no button
    // needed. The row with all pad words at 0xFFFF must give the same result as the one with
    // zeros.
    struct {
        uint32_t entry, starter;
    } types[] = {{vs::F_060B6382, vs::F_060B5E56}, {vs::F_060B74FE, vs::F_060B6FD2}};
    for (auto t : types) {
        const check_case rows[] = {
            {"slots 8 and 9: slot 8, facing 0", {8, 9}, 0, 0, 0, 16, t.starter, 0, 8},
            {"slot 9: facing 1", {9}, 0, 0, 0, 16, t.starter, 1, 9},
            {"no pad word is read", {9}, 0xFFFF, 0xFFFF, 0xFFFF, 16, t.starter, 1, 9},
            {"other slots only", {1, 10, 12}, 0, 0, 0xFFFF, 16, 0, -1, 0},
        };
        for (const check_case &k : rows) {
            SCOPED_TRACE(testing::Message() << gt_hex(t.entry) << " " << k.name);
            run_check(t.entry, k);
        }
    }
}

// What differs between the types in the check on bit 1. d20_4 is the start for held 0x20 with
// button 4, low_1 and low_4 those for held 0xA0. The other button moves are shared and stand
// directly in the rows.
struct special_type {
    uint32_t entry, dash, back, d20_4, low_1, low_4;
    // Nine signed halfwords, expected from offset 6 of the box request.
    std::vector<int16_t> box;
};

TEST(VsKindB45FCChecks, Bit1) {
    // In the first type, holding 0xA0 gives the same two starts as holding 0x20. The other two
    // types have separate moves for it.
    const special_type types[] = {
        {vs::F_060B500A,
         vs::F_060B460A,
         vs::F_060B463C,
         vs::F_0606C0CC,
         vs::F_0606C150,
         vs::F_0606C0CC,
         {8, -8, 0, 24, 8, 24, 32, 0, 0}},
        {vs::F_060B6184,
         vs::F_060B5C4E,
         vs::F_060B5C84,
         vs::F_060B5DA8,
         vs::F_060B5DE0,
         vs::F_060B5E18,
         {8, -30, 0, 32, 4, 8, 0, 0, 0}},
        {vs::F_060B7308,
         vs::F_060B6E16,
         vs::F_060B6E4C,
         vs::F_060B6EEC,
         vs::F_060B6F5C,
         vs::F_060B6F94,
         {8, -30, 0, 32, 4, 8, 0, 0, 0}},
    };
    for (const special_type &t : types) {
        // Slots are tried before buttons, and a slot that the current action rules out keeps its
        // flag. Of the held word only bits 0xF0 choose a move: 0x0F counts as no direction. When
        // both buttons are new, 1 is taken before 4.
        const check_case rows[] = {
            {"slot 2: the dash facing 0", {2, 4}, 0, 0, 0, 16, t.dash, 0, 2},
            {"slot 3: the dash facing 1", {3}, 0, 0, 0, 16, t.dash, 1, 3},
            {"slot 4: the back step", {4}, 0, 0, 0, 16, t.back, -1, 4},
            {"dashing: slots 2 and 3 left, slot 4 taken", {2, 3, 4}, 0, 0, 0, 23, t.back, -1, 4},
            {"backing: slot 2 starts the dash", {2}, 0, 0, 0, 24, t.dash, 0, 2},
            {"backing: slot 4 left, buttons reached", {4}, 0, 1, 0, 24, vs::F_0606C068, -1, 0},
            {"dashing: buttons reached", {2}, 0, 4, 0, 23, vs::F_0606C004, -1, 0},
            {"d 0, both new bits: 162", {}, 0, 5, 0, 16, vs::F_0606C068, -1, 0},
            {"d 0x80, 1: 163", {}, 0x80, 1, 0, 16, vs::F_0606C09A, -1, 0},
            {"d 0x40, 1: 163", {}, 0x40, 1, 0, 16, vs::F_0606C09A, -1, 0},
            {"d 0x20, 1: 170", {}, 0x20, 1, 0, 16, vs::F_0606C150, -1, 0},
            {"d 0x20, 4: the type's", {}, 0x20, 4, 0, 16, t.d20_4, -1, 0},
            {"d 0xA0, 1: the crouch bit's", {}, 0xA0, 1, 0, 16, t.low_1, -1, 0},
            {"d 0xA0, 4: the crouch bit's", {}, 0xA0, 4, 0, 16, t.low_4, -1, 0},
            {"d 0x10, any button: nothing", {}, 0x10, 5, 0, 16, 0, -1, 0},
            {"d 0x90: nothing", {}, 0x90, 5, 0, 16, 0, -1, 0},
            {"d 0xC0: nothing", {}, 0xC0, 5, 0, 16, 0, -1, 0},
            {"d 0, no button: nothing", {}, 0x0F, 0x0A, 0, 16, 0, -1, 0},
        };
        for (const check_case &k : rows) {
            SCOPED_TRACE(testing::Message() << gt_hex(t.entry) << " " << k.name);
            run_check(t.entry, k);
        }
        SCOPED_TRACE(testing::Message() << gt_hex(t.entry) << " d 0x80, 4: 161 and its box");
        guest_fixture f(&vs_module);
        for (uint32_t s : STARTERS) f.stub(s);
        // Just the request is filled, so its first four bytes can be shown to stay as they were.
        f.fill(vs::BOX_REQUEST, vs::BOX_REQUEST + 24, 0x5A);
        f.put16(A + act::HELD, 0x80);
        f.put16(A + act::PRESSED, 4);
        f.put8(A + act::ACTION, 16);
        f.c.r[4] = A;
        f.run(t.entry);
        EXPECT_EQ(f.c.r[0], 1u);
        // Stops here when a call is missing, as both entries are indexed below.
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[0].addr, vs::F_0606C036);
        EXPECT_EQ(f.calls[1].addr, vs::F_0606F1D8);
        EXPECT_EQ(f.calls[1].r[4], A);
        EXPECT_EQ(f.calls[1].r[5], vs::BOX_REQUEST);
        EXPECT_EQ(f.get8(vs::BOX_REQUEST + 4), 184u);
        EXPECT_EQ(f.get8(vs::BOX_REQUEST + 5), 26u);
        for (int i = 0; i < 9; ++i) EXPECT_EQ((int16_t)f.get16(vs::BOX_REQUEST + 6 + 2 * i), t.box[i]) << i;
        EXPECT_EQ(f.get32(vs::BOX_REQUEST), 0x5A5A5A5Au);
        // The allowed range is 20 bytes: the two single bytes at 4 and 5 and the nine halfwords up
        // to 24. A write to the facing or to a slot's flag would therefore fail.
        f.expect_ram_only({{vs::BOX_REQUEST + 4, vs::BOX_REQUEST + 24}});
    }
}

// Type B45FC's check on bit 1: each start returns at its own call site, and its callee finds R13 = 0,
// R11 = 1, d in the word below the frame and, from the button moves on, in R12 with the new presses in R7.
TEST(VsKindB45FCChecks, B45fcBit1CallSites) {
    // Rows that reach a different call site each. prs lists the return addresses in call order, so
    // the box move has two.
    const struct {
        const char *name;
        std::vector<uint32_t> slots;
        uint16_t held, pressed;
        uint8_t action;
        std::vector<uint32_t> prs;
    } rows[] = {
        {"slot 2", {2}, 0x80, 0, 16, {0x060B5042}},
        {"slot 3", {3}, 0x80, 0, 16, {0x060B505A}},
        {"slot 4", {4}, 0x80, 0, 16, {0x060B508E}},
        {"d 0, 1", {}, 0x00, 1, 16, {0x060B50B6}},
        {"d 0, 4", {}, 0x00, 4, 16, {0x060B50C4}},
        {"d 0x40, 1", {}, 0x40, 1, 16, {0x060B50DE}},
        {"d 0x80, 4 and the box", {}, 0x80, 4, 16, {0x060B50EC, 0x060B5120}},
        {"d 0x20, 1", {}, 0x20, 1, 16, {0x060B5134}},
        {"d 0x20, 4", {}, 0x20, 4, 16, {0x060B5142}},
        {"d 0xA0, 1", {}, 0xA0, 1, 16, {0x060B5180}},
        {"d 0xA0, 4", {}, 0xA0, 4, 16, {0x060B518E}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t s : STARTERS) f.stub(s);
        for (uint32_t s : r.slots) f.put8(A + done(s), 1);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + act::ACTION, r.action);
        f.c.r[4] = A;
        f.run(vs::F_060B500A);
        std::vector<uint32_t> prs;
        for (const call_rec &c : f.calls) {
            // PR as the callee finds it, which identifies the call site even where two sites start
            // the same routine.
            prs.push_back(c.pr);
            EXPECT_EQ(c.r[11], 1u);
            EXPECT_EQ(c.r[13], 0u);
            EXPECT_EQ(c.r[14], A);
            // The stack pointer is the same at every call, 24 bytes below the top, and the word it
            // points at holds the direction. For held 0x80 that is 0x80.
            EXPECT_EQ(c.r[15], GT_STACK_TOP - 24);
            EXPECT_EQ(f.get16(c.r[15]), r.held & 0xF0u);
            // A slot start happens before the button moves load these registers, so they are
            // checked just in the rows without slots.
            if (r.slots.empty()) {
                EXPECT_EQ(c.r[12], r.held & 0xF0u);
                EXPECT_EQ(c.r[7], r.pressed);
            }
        }
        EXPECT_EQ(prs, r.prs);
        EXPECT_EQ(f.c.r[0], 1u);
        // The frame is fully released on each way out, whichever call site was used.
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        for (uint32_t s : r.slots) EXPECT_EQ(f.get8(A + done(s)), 0u);
    }
}

}  // namespace
