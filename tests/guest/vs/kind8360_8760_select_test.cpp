// VS.BIN's character types 8360 and 8760: the move-selection routines of bits 0 to 3 (which move starts
// for the pad words, the action, the facing, byte +272 and the done flags; what is written after the
// start), and the entries of their stretch that run code of elsewhere.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Checks which move the selection routines of 8360 and 8760 start for a given fighter, by stubbing
// the possible targets and looking at the calls, the result in R0 and the bytes changed. Two
// runners carry the tables: run_sel for bits 1 to 3, whose routines call a move and come back, and
// run_b0 for bit 0, whose routines jump away for good. Both build the fighter at A from a table
// row and end by limiting which memory may have changed. Type8760Box looks inside the request at
// the moment of the box call, and ZeroLeaves covers entries that only return 0.
constexpr uint32_t A = GT_SCRATCH;

// Address of a slot's done flag: entries are four bytes apart and the flag is the third byte, so
// slot 2 gives COMMANDS + 10.
constexpr uint32_t done(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// Every routine the selection routines may start or jump to, stubbed (each writes nothing).
const uint32_t TARGETS[] = {vs::F_060BAA56, vs::F_0606BC46, vs::F_0606BBA4, vs::F_0606BBEC, vs::F_0606BB54,
                            vs::F_0606BB7C, vs::F_0606BC14, vs::F_0606BAF8, vs::F_060BA9FA, vs::F_060BAA28,
                            vs::F_0606C068, vs::F_060BAB28, vs::F_0606C150, vs::F_060BAB94, vs::F_060BABBC,
                            vs::F_060BAC80, vs::F_060BAC2C, vs::F_060BABF2, vs::F_0606C004, vs::F_060BC9AE,
                            vs::F_0606F1D8, vs::F_0606BFD0, vs::F_0606C1F8, vs::F_060BC9E0, vs::F_060BCA02,
                            vs::F_0606D354, vs::F_0606BF18, vs::F_0606BF74, vs::F_0606BEBC};

// Inputs and expected outcome of one selection. Slot 0 is free to mean none in consumed because
// the runner sets and checks flags from slot 1 up, and long_off 0 likewise means that no long is
// expected.
struct sel_case {
    const char *name;
    std::vector<uint32_t> slots;  // done flags set
    uint16_t held, pressed, changed;
    uint8_t action;
    std::vector<uint32_t> calls;  // the start (and the box call); empty: nothing started
    int facing;                   // -1: not written (stays 0x5A)
    uint32_t consumed;            // the slot whose flag was cleared, 0 for none
    uint32_t long_off = 0;        // a long written after the start (0: none)
    uint32_t long_value = 0;
};

// Runs one row and checks the whole outcome. The fighter is filled with 0x5A first, so the flags
// of slots 1 to 21 must be zeroed afterwards or each would read as done.
void run_sel(uint32_t entry, const sel_case &k) {
    guest_fixture f(&vs_module);
    for (uint32_t s : TARGETS) f.stub(s);
    f.fill(A, A + 0x1C0, 0x5A);
    for (uint32_t s = 1; s < 22; ++s) f.put8(A + done(s), 0);
    for (uint32_t s : k.slots) f.put8(A + done(s), 1);
    f.put16(A + act::HELD, k.held);
    f.put16(A + act::PRESSED, k.pressed);
    f.put16(A + act::CHANGED, k.changed);
    f.put8(A + act::ACTION, k.action);
    f.c.r[4] = A;
    f.run(entry);
    // R0 tells the caller whether a move was started, so it has to agree with the call list: 1
    // with a call, 0 without.
    EXPECT_EQ(f.c.r[0], k.calls.empty() ? 0u : 1u);
    std::vector<uint32_t> got;
    uint32_t last = entry;
    for (const call_rec &c : f.calls) {
        got.push_back(c.addr);
        EXPECT_EQ(c.r[4], A);
        // Starting from the entry address, each return point must lie beyond the previous one.
        // This shows real calls that come back, not tail jumps, and so leaves the routine able to
        // write its long or request a box after the start.
        EXPECT_GT(c.pr, last);  // return points inside the routine, in code order
        EXPECT_LT(c.pr, entry + 0x200u);
        last = c.pr;
    }
    EXPECT_EQ(got, k.calls);
    EXPECT_EQ(f.get8(A + act::FACING), k.facing < 0 ? 0x5Au : (uint32_t)k.facing);
    for (uint32_t s = 1; s < 22; ++s) {
        bool set = false;
        for (uint32_t t : k.slots) set |= t == s;
        // Only the slot that was used loses its flag. With slots 2, 3 and 4 set and 2 consumed, 3
        // and 4 must still read 1 for a later selection.
        EXPECT_EQ(f.get8(A + done(s)), set && s != k.consumed ? 1u : 0u) << "slot " << s;
    }
    std::vector<ram_range> ok{{A + act::FACING, A + act::FACING + 1},
                              {A + done(k.consumed), A + done(k.consumed) + 1}};
    if (k.long_off) {
        EXPECT_EQ(f.get32(A + k.long_off), k.long_value);
        ok.push_back({A + k.long_off, A + k.long_off + 4});
    }
    // The box request lies outside the fighter, so its 24 bytes may change only when the row ends
    // with the box call.
    if (!k.calls.empty() && k.calls.back() == vs::F_0606F1D8)
        ok.push_back({vs::BOX_REQUEST, vs::BOX_REQUEST + 24});
    f.expect_ram_only(ok);
}

TEST(VsKind8360Select, Type8360Bit1) {
    const uint32_t P152 = act::AHEIGHT, P148 = act::AX;
    // In the row names H and D both describe held, N is pressed and C is changed: "D 0x80, H 0x04"
    // is held 0x84. Done flags are tried before the pad. Action 23 passes over slot 2 but accepts
    // slot 4, and action 24 passes over slot 4 as well. Directions match as a whole value first;
    // 0xA0 and 0x60 match none and fall back to the 0x20 moves, while 0xC0 has no 0x20 bit and
    // starts nothing. The long written afterwards is 0 or 1 depending on whether 0x40 or 0x80 was
    // held.
    const sel_case rows[] = {
        {"slot 2 facing 0", {2, 3, 4}, 0, 0, 0, 16, {vs::F_060BA9FA}, 0, 2},
        {"slot 3 facing 1", {3}, 0, 0, 0, 16, {vs::F_060BA9FA}, 1, 3},
        {"action 23: slot 2 kept, slot 4 taken", {2, 4}, 0, 0, 0, 23, {vs::F_060BAA28}, -1, 4},
        {"action 24: slot 4 kept, pad tested", {4}, 0, 0x01, 0, 24, {vs::F_0606C068}, -1, 0},
        {"action 24, slot 4, nothing pressed", {4}, 0, 0, 0, 24, {}, -1, 0},
        {"D 0, N 0x01", {}, 0, 0x01, 0, 16, {vs::F_0606C068}, -1, 0},
        {"D 0, H 0x04 from earlier", {}, 0x04, 0, 0, 16, {vs::F_060BAB28}, -1, 0, P152, 0},
        {"D 0, N 0x04 alone starts nothing", {}, 0, 0x04, 0, 16, {}, -1, 0},
        {"D 0x80, N 0x01 before H 0x04", {}, 0x84, 0x01, 0, 16, {vs::F_0606C068}, -1, 0},
        {"D 0x40, H 0x04", {}, 0x44, 0, 0, 16, {vs::F_060BAB28}, -1, 0, P152, 1},
        {"D 0x80, H 0x04", {}, 0x84, 0x04, 0, 16, {vs::F_060BAB28}, -1, 0, P152, 1},
        {"D 0x20, N 0x05: the 0x01 move", {}, 0x20, 0x05, 0, 16, {vs::F_0606C150}, -1, 0},
        {"D 0x20, N 0x04", {}, 0x24, 0x04, 0, 16, {vs::F_060BAB94}, -1, 0, P148, 0},
        {"D 0x20, H 0x04 only", {}, 0x24, 0, 0, 16, {}, -1, 0},
        {"H 0x60, N 0x04: step 3", {}, 0x60, 0x04, 0, 16, {vs::F_060BAB94}, -1, 0, P148, 1},
        {"H 0xA0, N 0x01: step 3", {}, 0xA0, 0x01, 0, 16, {vs::F_0606C150}, -1, 0},
        {"H 0xC0, N 0x01: no row, no 0x20", {}, 0xC0, 0x01, 0, 16, {}, -1, 0},
        {"H 0x10 jump bit: no row", {}, 0x10, 0x01, 0, 16, {}, -1, 0},
    };
    for (const sel_case &k : rows) {
        SCOPED_TRACE(k.name);
        run_sel(vs::F_060BC20A, k);
    }
}

TEST(VsKind8360Select, Type8360Bit2) {
    // Slot 8 counts only with no direction held; otherwise its flag stays and slot 9 is tried.
    // Slot 9 then needs a changed bit, tested in the order 0x04, 0x01, 0x02, so 0x07 picks the
    // 0x04 move and 0x03 the 0x01 move. Without such a bit the flag is kept.
    const sel_case rows[] = {
        {"slot 8, D 0", {8, 9}, 0, 0, 0x07, 16, {vs::F_060BABBC}, -1, 8},
        {"slot 8 and 9, D 0x80, C 0x02", {8, 9}, 0x80, 0, 0x02, 16, {vs::F_060BABF2}, -1, 9},
        {"slot 9, C 0x07: 0x04 first", {9}, 0, 0, 0x07, 16, {vs::F_060BAC80}, -1, 9},
        {"slot 9, C 0x03: 0x01", {9}, 0, 0, 0x03, 16, {vs::F_060BAC2C}, -1, 9},
        {"slot 9, C 0", {9}, 0, 0, 0, 16, {}, -1, 0},
        {"slot 9, C 0x1000", {9}, 0, 0, 0x1000, 16, {}, -1, 0},
        {"slot 8, D 0x20 kept", {8}, 0x20, 0, 0x07, 16, {}, -1, 0},
        {"changed bits, no slot", {}, 0, 0, 0x07, 16, {}, -1, 0},
    };
    for (const sel_case &k : rows) {
        SCOPED_TRACE(k.name);
        run_sel(vs::F_060BC396, k);
    }
}

TEST(VsKind8360Select, Type8760) {
    // Unlike 8360, this type ignores slots 2 to 4 here, so their flags survive in actions 23 and
    // 24, and a 0x04 that is merely held starts nothing. 0x01 is tested before 0x04: pressed 0x05
    // gives the 0x01 move. The box follows only the exact direction match; held 0x60 reaches the
    // same move through the fallback and requests none.
    const sel_case bit1[] = {
        {"D 0, N 0x01", {}, 0, 0x01, 0, 16, {vs::F_0606C068}, -1, 0},
        {"D 0, N 0x04", {}, 0, 0x04, 0, 16, {vs::F_0606C004}, -1, 0},
        {"D 0, H 0x04 only", {}, 0x04, 0, 0, 16, {}, -1, 0},
        {"D 0x40, N 0x01", {}, 0x40, 0x05, 0, 16, {vs::F_0606C068}, -1, 0},
        {"D 0x80, N 0x04: the box", {}, 0x80, 0x04, 0, 16, {vs::F_060BC9AE, vs::F_0606F1D8}, -1, 0},
        {"D 0x20, N 0x01", {}, 0x20, 0x01, 0, 16, {vs::F_0606C150}, -1, 0},
        {"D 0x20, N 0x04", {}, 0x20, 0x04, 0, 16, {vs::F_0606C004}, -1, 0},
        {"H 0xA0, N 0x01: step 3", {}, 0xA0, 0x01, 0, 16, {vs::F_0606C150}, -1, 0},
        {"H 0x60, N 0x04: step 3, no box", {}, 0x60, 0x04, 0, 16, {vs::F_060BC9AE}, -1, 0},
        {"actions 23 and 24 like any other", {2, 3, 4}, 0, 0x01, 0, 23, {vs::F_0606C068}, -1, 0},
        {"action 24, slot 4", {4}, 0, 0x04, 0, 24, {vs::F_0606C004}, -1, 0},
        {"nothing pressed", {2}, 0x80, 0, 0, 16, {}, -1, 0},
    };
    for (const sel_case &k : bit1) {
        SCOPED_TRACE(k.name);
        run_sel(vs::F_060BDBBA, k);
    }
    // The changed bit 0x1000 gates the flags, so 0x0FFF leaves both slots set. Slot 16 is looked
    // at before 17, and the slot used decides the facing: 0 for 16, 1 for 17.
    const sel_case bit2[] = {
        {"slot 16 wins", {16, 17}, 0, 0, 0x1000, 16, {vs::F_060BCA02}, 0, 16},
        {"slot 17 facing 1", {17}, 0, 0, 0x1005, 16, {vs::F_060BCA02}, 1, 17},
        {"no 0x1000: flags not looked at", {16, 17}, 0, 0, 0x0FFF, 16, {}, -1, 0},
        {"0x1000, no slot", {}, 0, 0, 0x1000, 16, {}, -1, 0},
    };
    for (const sel_case &k : bit2) {
        SCOPED_TRACE(k.name);
        run_sel(vs::F_060BDD82, k);
    }
    // Held 0x02 is tested first, then pressed 0x01, then pressed 0x04. The last row swaps the
    // words, held 0x04 with pressed 0x02, to show that neither bit counts in the other word.
    const sel_case bit3[] = {
        {"H 0x02 before N 0x01", {}, 0x02, 0x01, 0, 16, {vs::F_0606BFD0}, -1, 0},
        {"N 0x01", {}, 0x20, 0x05, 0, 16, {vs::F_0606C1F8}, -1, 0},
        {"N 0x04, H 0x20 no matter", {}, 0x20, 0x04, 0, 16, {vs::F_060BC9E0}, -1, 0},
        {"N 0x04", {}, 0, 0x04, 0, 16, {vs::F_060BC9E0}, -1, 0},
        {"nothing", {}, 0x04, 0x02, 0, 16, {}, -1, 0},
    };
    for (const sel_case &k : bit3) {
        SCOPED_TRACE(k.name);
        run_sel(vs::F_060BDCD6, k);
    }
}

// The box of type 8760's forward 161: request bytes and words as registered.
TEST(VsKind8360Select, Type8760Box) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_060BC9AE);
    std::vector<uint8_t> seen;
    // The request is copied while the call is being made, which is when its reader would see it.
    // If the call never came, seen would stay empty and the comparison would fail.
    f.stub(vs::F_0606F1D8, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[5], vs::BOX_REQUEST);
        for (uint32_t i = 0; i < 24; ++i) seen.push_back((uint8_t)sh2_bus_rd8(vs::BOX_REQUEST + i));
    });
    f.fill(vs::BOX_REQUEST, vs::BOX_REQUEST + 24, 0xEE);
    f.put16(A + act::HELD, 0x40);
    f.put16(A + act::PRESSED, 0x04);
    f.c.r[4] = A;
    f.run(vs::F_060BDBBA);
    // The first four bytes keep the 0xEE filler: the routine leaves them alone, and the other
    // twenty are all written before the call.
    const std::vector<uint8_t> want{0xEE, 0xEE, 0xEE, 0xEE, 184, 26, 0, 8,  0xFF, 0xE0, 0, 0,
                                    0,    32,   0,    8,    0,   8,  0, 32, 0,    0,    0, 0};
    EXPECT_EQ(seen, want);
}

// Type 8360's bit 0 (the basic-move template with its own depth change) and type 8760's bit 0 (type
// B45FC's ground-move check at another address): each outcome a tail jump with R4 = the actor.
struct b0_case {
    // One row of the bit 0 checks. b272 goes into the CROUCH byte, and facing_after is given in
    // every row, because a turn is stored before the jump.
    const char *name;
    uint16_t held;
    uint8_t action, facing, b272;
    uint32_t target;  // 0: none
    int facing_after;
};

// Runs a routine that either returns without a call or leaves by a single jump.
void run_b0(uint32_t entry, const b0_case &k) {
    guest_fixture f(&vs_module);
    for (uint32_t s : TARGETS) f.stub(s);
    f.put16(A + act::HELD, k.held);
    f.put8(A + act::ACTION, k.action);
    f.put8(A + act::FACING, k.facing);
    f.put8(A + act::CROUCH, k.b272);
    f.c.r[4] = A;
    f.run(entry);
    if (k.target == 0) {
        EXPECT_TRUE(f.calls.empty());
    } else {
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(k.target));
        EXPECT_EQ(f.calls[0].r[4], A);
        // An untouched PR and a stack pointer back at the top mean the target returns straight to
        // the routine's own caller; a normal call would show another PR.
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
    }
    EXPECT_EQ(f.get8(A + act::FACING), (uint32_t)k.facing_after);
    f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
}

TEST(VsKind8360Select, Type8360Bit0) {
    // The rows fix the priority: the 0xA800 bits, the jump, the turn, then crouching, rising and
    // walking. Held 0x8010 has 0x8000 in common with 0xA800 and so never reaches the jump. Facing
    // 0 turns on 0x40 and facing 1 on 0x80, which is why 0xC0 turns from either side. With the
    // crouch byte set, action 20 turns on 0x40 even though 0x20 is up, while action 19 with the
    // same pad may not turn and rises.
    const b0_case rows[] = {
        {"0xA800 wins over the jump", 0x8010, 25, 0, 0, vs::F_060BAA56, 0},
        {"0x0800", 0x0800, 16, 0, 0, vs::F_060BAA56, 0},
        {"guard bit ignored", 0x0002, 16, 0, 0, 0, 0},
        {"jump", 0x10, 16, 0, 0, vs::F_0606BC46, 0},
        {"no jump in 25", 0x10, 25, 0, 0, 0, 0},
        {"walking facing 0, 0x40 turns first", 0x40, 22, 0, 0, vs::F_0606BBA4, 1},
        {"facing 1, 0x80 turns", 0x80, 16, 1, 0, vs::F_0606BBA4, 0},
        {"walking facing 0, 0x80 keeps walking", 0x80, 22, 0, 0, 0, 0},
        {"no turn in 17", 0x40, 17, 0, 0, 0, 0},
        {"crouched turn", 0x40, 20, 0, 1, vs::F_0606BBEC, 1},
        {"no crouched turn in 19", 0x40, 19, 0, 1, vs::F_0606BB7C, 0},
        {"crouch", 0x20, 16, 0, 0, vs::F_0606BB54, 0},
        {"action 20, 0x20 released rises", 0, 20, 0, 1, vs::F_0606BB7C, 0},
        {"action 20, 0x20 held", 0x20, 20, 0, 1, 0, 0},
        {"action 21 skips the rise", 0, 21, 0, 1, 0, 0},
        {"walk from 16", 0x80, 16, 0, 0, vs::F_0606BC14, 0},
        {"walk from 1", 0x40, 1, 1, 0, vs::F_0606BC14, 1},
        {"0x80 with 0x20: the crouch, no walk", 0xA0, 16, 0, 0, vs::F_0606BB54, 0},
        {"0xC0 facing 0 turns", 0xC0, 16, 0, 0, vs::F_0606BBA4, 1},
        {"stop walking", 0, 22, 0, 0, vs::F_0606BAF8, 0},
        {"stop with a button held", 0x01, 22, 1, 0, vs::F_0606BAF8, 1},
        {"standing, nothing", 0, 16, 0, 0, 0, 0},
    };
    for (const b0_case &k : rows) {
        SCOPED_TRACE(k.name);
        run_b0(vs::F_060BC0B6, k);
    }
    // Here 0x02 does matter, and it is tested between the 0xA800 bits and the jump: 0x2002 takes
    // the depth change, and 0x12 a guard move where 0x10 alone would jump. 0x10 and 0x20 choose
    // among the three guard moves.
    const b0_case guard[] = {
        {"0xA800 the engine's depth change", 0x2002, 16, 0, 0, vs::F_0606D354, 0},
        {"guard with 0x10", 0x12, 16, 0, 0, vs::F_0606BF18, 0},
        {"guard with 0x20", 0x22, 16, 0, 0, vs::F_0606BF74, 0},
        {"guard", 0x02, 16, 0, 0, vs::F_0606BEBC, 0},
        {"jump", 0x10, 16, 0, 0, vs::F_0606BC46, 0},
    };
    for (const b0_case &k : guard) {
        SCOPED_TRACE(k.name);
        run_b0(0x060BDA1Eu, k);
    }
}

// The R0 = 0 entries of the stretch.
TEST(VsKind8360Select, ZeroLeaves) {
    // These entries give the same answer run_sel expects when no move starts: R0 = 0 and no calls.
    for (uint32_t a : {0x060BC392u, 0x060BC418u, 0x060BDDD8u}) {
        SCOPED_TRACE(gt_hex(a));
        guest_fixture f(&vs_module);
        f.run(a);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_TRUE(f.calls.empty());
    }
}

}  // namespace
