// VS.BIN's eight character types of blocks 060AB856..060B76B2: the set-up routines, the entries that only
// return, and each type's reaction step, move-input check, flag group and motion-step dispatcher. The
// checks, starters and motion-mode routines the frame reaches are stubbed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The actor under test, passed in R4 to the routines run here. The partner record begins 0x400
// bytes later, out of reach of the actor's fields.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t B = GT_SCRATCH + 0x400;  // a partner record
// The block that type AB36C's dispatcher fills in before it asks for an after-image.
constexpr uint32_t REQ = vs::SPAWN_REQUEST;

// The callees logged, the kernel's random draws left out.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    // Keeps the order of calls. Tests that care about the number of random draws read it from the
    // fixture's own counter.
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_06012336) v.push_back(c.addr);
    return v;
}

// A callee that spends R4, so each call's own R4 is checked.
void spend(sh2_ctx &c) {
    // After this, a routine that did not reload R4 from a saved register would hand 0x0600DEAD to
    // its next callee and fail the argument checks.
    c.r[4] = 0x0600DEADu;
}

// One character type's entry points, so that a single test body can run over all types and differ
// only in the addresses it expects.
struct type_row {
    const char *name;
    uint32_t setup, params;  // setup 0: type AB36C (its set-up is landed elsewhere)
    // The four routines the tests enter directly; the group is also stubbed where the dispatcher
    // is under test.
    uint32_t reaction, input, group, dispatch;
    uint32_t bit0, bit2, bit4, bit1, bit3;  // the flag group's checks (bit4 0: none)
};
// Only AF978 and B299C have a check for bit 4. The 0 in the other rows tells the tests to expect
// no call for that bit.
const type_row TYPES[] = {
    {"AB36C", 0, 0, vs::F_060ACE44, vs::F_060AC5FC, vs::F_060ACC84, vs::F_060ACCE6, vs::F_060AC690,
     vs::F_060ACA3A, 0, vs::F_060AC806, vs::F_060AC9B4},
    {"AD404", vs::F_060AD404, 0x060D8A60, vs::F_060ADD08, vs::F_060AD96C, vs::F_060ADC64, vs::F_060ADCC2,
     vs::F_060AD9B2, vs::F_060ADC0C, 0, vs::F_060ADAAE, vs::F_060ADB9A},
    {"AE278", vs::F_060AE278, 0x060D82A0, vs::F_060AF440, vs::F_060AEDFC, vs::F_060AF37C, vs::F_060AF3D6,
     vs::F_060AEE4A, vs::F_060AF21A, 0, vs::F_060AEFFA, vs::F_060AF170},
    {"AF978", vs::F_060AF978, 0x060D8320, vs::F_060B21D0, vs::F_060B1820, vs::F_060B208A, vs::F_060B2100,
     vs::F_060B189E, vs::F_060B1C8E, vs::F_060B1FB4, vs::F_060B1A5E, vs::F_060B1C08},
    {"B299C", vs::F_060B299C, 0x060D8CA0, vs::F_060B3E16, vs::F_060B36E8, vs::F_060B3D16, vs::F_060B3D7C,
     vs::F_060B372E, vs::F_060B3AFE, vs::F_060B3C8A, vs::F_060B38DC, vs::F_060B3A4E},
    {"B45FC", vs::F_060B45FC, 0x060D8AE0, vs::F_060B54A4, vs::F_060B4DFC, vs::F_060B53D8, vs::F_060B5446,
     vs::F_060B4E4A, vs::F_060B5228, 0, vs::F_060B500A, vs::F_060B51A2},
    {"B5C40", vs::F_060B5C40, 0x060D8120, vs::F_060B6512, vs::F_060B5FD6, vs::F_060B63E8, vs::F_060B64B4,
     vs::F_060B5FF8, vs::F_060B6382, 0, vs::F_060B6184, vs::F_060B6310},
    {"B6E08", vs::F_060B6E08, 0x060D84E0, vs::F_060B7660, vs::F_060B7150, vs::F_060B7548, vs::F_060B75F8,
     vs::F_060B7172, vs::F_060B74FE, 0, vs::F_060B7308, vs::F_060B748C},
};
// Finds a row by its exact name. An unknown name falls back to the first row, AB36C, without an
// error, so the type names in the case lists must match the table.
const type_row &type(const char *name) {
    for (const type_row &t : TYPES)
        if (std::string(t.name) == name) return t;
    return TYPES[0];
}

// ---- Set-up and the return-only entries.

// A used record keeps every field but +208 and +164; the registers the routine leaves.
TEST(VsKindsAB856Frame, SetUpWritesOnlyRecordAndScale) {
    for (const type_row &t : TYPES) {
        // AB36C has no set-up address here, and running address 0 would be meaningless.
        if (!t.setup) continue;
        SCOPED_TRACE(t.name);
        guest_fixture f(&vs_module);
        // Filling the whole record with 0xA5 imitates one that was used before; any extra field
        // the routine cleared would then show up as a change.
        f.fill(A, A + act::SIZE, 0xA5);
        f.c.r[4] = A;
        f.run(t.setup);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get32(A + act::PARAMS), t.params);
        EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
        // The registers left behind are part of the contract too: R0 holds the offset of the scale
        // field, R2 the scale and R3 the parameter address.
        EXPECT_EQ(f.c.r[0], 164u);
        EXPECT_EQ(f.c.r[2], 0x100u);
        EXPECT_EQ(f.c.r[3], t.params);
        // Only the two-byte scale and the four-byte parameter pointer may differ from the fill.
        f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
    }
}

TEST(VsKindsAB856Frame, ReturnOnlyEntries) {
    // The last address behaves differently: it leaves R0 alone, while the others return 0. R0 is
    // seeded with 77 to tell the two apart.
    for (uint32_t a :
         {0x060ACC60u, 0x060ADC48u, 0x060AF36Eu, 0x060B53D4u, 0x060B63C8u, 0x060B7544u, 0x060ABD98u}) {
        SCOPED_TRACE(gt_hex(a));
        guest_fixture f(&vs_module);
        f.c.r[0] = 77;
        f.run(a);
        EXPECT_EQ(f.c.r[0], a == 0x060ABD98u ? 77u : 0u);
        EXPECT_TRUE(f.calls.empty());
        f.expect_ram_only({});
    }
}

// ---- Reaction step.

void stub_reaction(guest_fixture &f) {
    // The reaction routines of all types are stubbed, not just those of the type under test, so a
    // step that picked another type's routine would appear in the log instead of running.
    for (uint32_t a :
         {vs::F_0606C23C, vs::F_0606A638, vs::F_060AB3DE, vs::F_060AE33A, vs::F_060AFF26, vs::F_060AFA72,
          vs::F_060B2A7E, vs::F_060B2A16, vs::F_060B2B6C, vs::F_060B466E, vs::F_060B5D48, vs::F_060B6EB8})
        f.stub(a, spend);
}

TEST(VsKindsAB856Frame, ReactionStep) {
    // A reaction number selects either the type's own routine or the shared F_0606A638. Which
    // numbers are special varies: 184 is shared for AD404, 54 has its own routine in AF978 and
    // B299C, and 220 only in B299C.
    struct Case {
        const char *name, *type;
        uint8_t action;
        // Read as signed: the recovery call needs a negative value, so 0xFFFF0000 and 0x80000000
        // qualify and 0 does not.
        uint32_t ax;
        // Recovery wants bit 0x04; the row with 0x03 has lower bits set and must not trigger it.
        uint16_t pressed;
        uint8_t reaction;
        // With actions 96 to 98, a negative acceleration and the button, F_0606C23C comes first
        // and the reaction routine still follows. Actions 95 and 99 mark the outside of that
        // range.
        std::vector<uint32_t> calls;
    } cases[] = {
        {"AB36C 184", "AB36C", 16, 0, 0, 184, {vs::F_060AB3DE}},
        {"AB36C 54 is shared", "AB36C", 16, 0, 0, 54, {vs::F_0606A638}},
        {"AB36C none", "AB36C", 16, 0, 0, 0, {vs::F_0606A638}},
        {"AB36C recovery 96", "AB36C", 96, 0xFFFF0000u, 0x04, 0, {vs::F_0606C23C, vs::F_0606A638}},
        {"AB36C recovery 98 then 184", "AB36C", 98, 0x80000000u, 0x04, 184, {vs::F_0606C23C, vs::F_060AB3DE}},
        {"AB36C action 95", "AB36C", 95, 0xFFFF0000u, 0x04, 0, {vs::F_0606A638}},
        {"AB36C action 99", "AB36C", 99, 0xFFFF0000u, 0x04, 0, {vs::F_0606A638}},
        {"AB36C x acceleration 0", "AB36C", 97, 0, 0x04, 0, {vs::F_0606A638}},
        {"AB36C button 0x01", "AB36C", 97, 0xFFFF0000u, 0x03, 0, {vs::F_0606A638}},
        {"AD404 184 is shared", "AD404", 16, 0, 0, 184, {vs::F_0606A638}},
        {"AD404 no recovery", "AD404", 96, 0xFFFF0000u, 0x04, 0, {vs::F_0606A638}},
        {"AE278 184", "AE278", 16, 0, 0, 184, {vs::F_060AE33A}},
        {"AE278 recovery", "AE278", 97, 0xFFFF0000u, 0x04, 0, {vs::F_0606C23C, vs::F_0606A638}},
        {"AF978 54", "AF978", 16, 0, 0, 54, {vs::F_060AFF26}},
        {"AF978 184", "AF978", 16, 0, 0, 184, {vs::F_060AFA72}},
        {"AF978 220 is shared", "AF978", 16, 0, 0, 220, {vs::F_0606A638}},
        {"AF978 recovery", "AF978", 96, 0xFFFF0000u, 0x04, 54, {vs::F_0606C23C, vs::F_060AFF26}},
        {"B299C 54", "B299C", 16, 0, 0, 54, {vs::F_060B2A7E}},
        {"B299C 184", "B299C", 16, 0, 0, 184, {vs::F_060B2A16}},
        {"B299C 220", "B299C", 16, 0, 0, 220, {vs::F_060B2B6C}},
        {"B299C 255", "B299C", 16, 0, 0, 255, {vs::F_0606A638}},
        {"B299C recovery", "B299C", 98, 0xFFFF0000u, 0x04, 0, {vs::F_0606C23C, vs::F_0606A638}},
        {"B45FC 184", "B45FC", 16, 0, 0, 184, {vs::F_060B466E}},
        {"B45FC 54 is shared", "B45FC", 16, 0, 0, 54, {vs::F_0606A638}},
        {"B45FC recovery", "B45FC", 96, 0xFFFF0000u, 0x04, 0, {vs::F_0606C23C, vs::F_0606A638}},
        {"B5C40 184", "B5C40", 16, 0, 0, 184, {vs::F_060B5D48}},
        {"B5C40 recovery", "B5C40", 96, 0xFFFF0000u, 0x04, 0, {vs::F_0606C23C, vs::F_0606A638}},
        {"B6E08 184", "B6E08", 16, 0, 0, 184, {vs::F_060B6EB8}},
        {"B6E08 recovery", "B6E08", 96, 0xFFFF0000u, 0x04, 0, {vs::F_0606C23C, vs::F_0606A638}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_reaction(f);
        f.put8(A + act::ACTION, k.action);
        f.put32(A + act::AX, k.ax);
        f.put16(A + act::PRESSED, k.pressed);
        f.put8(A + act::REACTION, k.reaction);
        f.c.r[4] = A;
        f.run(type(k.type).reaction);
        EXPECT_EQ(addrs(f), k.calls);
        // Also covers the second call after a recovery, where R4 has just been destroyed by the
        // first stub.
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        // The last call is the tail: it returns straight to the caller.
        ASSERT_FALSE(f.calls.empty());
        // A return address equal to the sentinel means the routine was jumped to, with no return
        // into the reaction step.
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        // The recovery routine, by contrast, is an ordinary call: it must come back so that the
        // reaction can be handled.
        if (k.calls.size() == 2) {
            EXPECT_NE(f.calls[0].pr, SH2_SENTINEL_PR);
        }
        f.expect_ram_only({});
    }
}

// Type B5C40's partner step: with a reaction pending in actions 64..66 the record at +204 loses 4 of its
// word +254 (wrapping).
TEST(VsKindsAB856Frame, ReactionPartnerStep) {
    // The subtraction is plain 16-bit arithmetic with no floor at zero: 2 becomes 0xFFFE, and
    // 0x8000 becomes 0x7FFC, crossing from negative to positive.
    struct Case {
        const char *name;
        uint8_t action, reaction;
        // Stored in the actor's HITTER field; 0 means no partner, and the record at B must then
        // stay as it was.
        uint32_t partner;
        uint16_t before, after;
    } cases[] = {
        {"action 64", 64, 184, B, 10, 6},
        {"action 66 wraps", 66, 1, B, 2, 0xFFFE},
        {"action 65 from -32768", 65, 1, B, 0x8000, 0x7FFC},
        {"no reaction", 64, 0, B, 10, 10},
        {"action 63", 63, 184, B, 10, 10},
        {"action 67", 67, 184, B, 10, 10},
        {"no partner", 64, 184, 0, 10, 10},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_reaction(f);
        f.put8(A + act::ACTION, k.action);
        f.put8(A + act::REACTION, k.reaction);
        f.put32(A + act::HITTER, k.partner);
        // The starting score is put in B even for the row without a partner, so a stray write
        // there would be seen.
        f.put16(B + act::SCORE, k.before);
        f.c.r[4] = A;
        f.run(vs::F_060B6512);
        EXPECT_EQ(f.get16(B + act::SCORE), k.after);
        // Rows that expect no change also demand that nothing else in memory was touched.
        if (k.before == k.after) f.expect_ram_only({});
    }
}

// ---- Move-input check.

TEST(VsKindsAB856Frame, MoveInputSlots) {
    // The table addresses are shared between types, but the slot numbers are not fixed to them:
    // 0x060D7A2A serves slot 14 in four types and slot 12 in B45FC. The lists also have gaps, such
    // as slot 13 missing in B299C, so slots cannot be assumed to be consecutive.
    struct Case {
        const char *type;
        std::vector<std::pair<uint32_t, uint32_t>> slots;  // (slot, table)
    } cases[] = {
        {"AB36C",
         {{8, 0x060D7850},
          {9, 0x060D7868},
          {10, 0x060D7880},
          {11, 0x060D7892},
          {14, 0x060D7A2A},
          {15, 0x060D7A42},
          {16, 0x060D7ADE},
          {17, 0x060D7AFC}}},
        {"AD404",
         {{8, 0x060D7850},
          {9, 0x060D7868},
          {10, 0x060D7880},
          {11, 0x060D7892},
          {16, 0x060D7ADE},
          {17, 0x060D7AFC}}},
        {"AE278",
         {{8, 0x060D77E4},
          {10, 0x060D7880},
          {11, 0x060D7892},
          {12, 0x060D78E6},
          {13, 0x060D7916},
          {14, 0x060D7A2A},
          {15, 0x060D7A42}}},
        {"AF978",
         {{8, 0x060D77E4},
          {10, 0x060D7880},
          {11, 0x060D7892},
          {12, 0x060D78E6},
          {13, 0x060D7916},
          {14, 0x060D7A2A},
          {15, 0x060D7A42},
          {16, 0x060D7ADE},
          {17, 0x060D7AFC},
          {18, 0x060D7B56},
          {19, 0x060D7B74},
          {20, 0x060D78CE},
          {21, 0x060D78C2}}},
        {"B299C",
         {{8, 0x060D77E4},
          {10, 0x060D7880},
          {11, 0x060D7892},
          {12, 0x060D792E},
          {14, 0x060D7A2A},
          {15, 0x060D7A42}}},
        {"B45FC",
         {{8, 0x060D7850},
          {9, 0x060D7868},
          {10, 0x060D7880},
          {12, 0x060D7A2A},
          {13, 0x060D7A42},
          {14, 0x060D78CE},
          {15, 0x060D78C2}}},
        {"B5C40", {{8, 0x060D79B2}, {9, 0x060D79D6}}},
        {"B6E08", {{8, 0x060D79B2}, {9, 0x060D79D6}}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.type);
        guest_fixture f(&vs_module);
        // The preparatory call and the matcher both spend R4, which forces the routine to set it
        // again before each slot.
        f.stub(vs::F_0606DF66, spend);
        f.stub(vs::F_06069058, spend);
        f.c.r[4] = A;
        f.run(type(k.type).input);
        // One call to F_0606DF66 and then one matcher call per slot. A fatal check is used because
        // the loop below indexes the log by slot.
        ASSERT_EQ(f.calls.size(), k.slots.size() + 1);
        EXPECT_EQ(f.calls[0].addr, vs::F_0606DF66);
        EXPECT_EQ(f.calls[0].r[4], A);
        for (size_t i = 0; i < k.slots.size(); ++i) {
            SCOPED_TRACE(i);
            const call_rec &c = f.calls[i + 1];
            EXPECT_EQ(c.addr, vs::F_06069058);
            EXPECT_EQ(c.r[4], A);
            // R6 carries the slot number and R5 the input table. Both are compared by position, so
            // the order of the slots is checked as well.
            EXPECT_EQ(c.r[6], k.slots[i].first);
            EXPECT_EQ(c.r[5], k.slots[i].second);
        }
        // Types B5C40 and B6E08 jump to the matcher for their last slot.
        const bool tail = k.slots.size() == 2;
        EXPECT_EQ(f.calls.back().pr == SH2_SENTINEL_PR, tail);
        f.expect_ram_only({});
    }
}

// ---- Flag group.

void stub_group(guest_fixture &f, const type_row &t, uint32_t starts) {
    // The positions follow the order in which the group runs its checks, not the bit numbers. In
    // the starts argument the value 8 therefore selects the fourth entry, the check for bit 1.
    const uint32_t checks[5] = {t.bit0, t.bit2, t.bit4, t.bit1, t.bit3};
    for (uint32_t i = 0; i < 5; ++i)
        if (checks[i]) f.stub_ret(checks[i], (starts >> i) & 1 ? 1u : 0x100u);  // 0x100: low byte 0
    // The random moves of B5C40 and B6E08 report a started move by returning 1; in the other types
    // these stubs are simply not reached.
    for (uint32_t a : {vs::F_060B5CBE, vs::F_060B5CF0, vs::F_060B5D1C, vs::F_060B6E86}) f.stub_ret(a, 1);
}

// +273 = 0x1F: the checks in the order 0, 2, 4, 1, 3; a started move (low byte of R0) ends the group after
// the checks on bits 2, 4 and 1, not after bit 0.
TEST(VsKindsAB856Frame, FlagGroupOrderAndStops) {
    // A start from bit 0 does not stop the group, so that row still runs all five positions. A
    // start from bit 2 stops after two, and one from bit 3 has nothing left to stop.
    struct Case {
        const char *name;
        uint32_t starts;  // which checks start a move, in order 0, 2, 4, 1, 3
        int ran;          // checks run, counted in that order (absent bit-4 checks counted too)
    } cases[] = {
        {"none starts", 0, 5},  {"bit 0 starts", 1, 5}, {"bit 2 starts", 2, 2},
        {"bit 4 starts", 4, 3}, {"bit 1 starts", 8, 4}, {"bit 3 starts", 16, 5},
    };
    for (const type_row &t : TYPES)
        for (const Case &k : cases) {
            SCOPED_TRACE(std::string(t.name) + " " + k.name);
            // A type without a bit 4 check cannot start a move from it, so the expected stop after
            // position three would not happen.
            if (!t.bit4 && k.starts == 4) continue;
            guest_fixture f(&vs_module);
            stub_group(f, t, k.starts);
            f.put8(A + act::CHECKS, 0x1F);
            // A standing action keeps B5C40 and B6E08 from drawing for their random moves, which
            // would otherwise disturb the expected list.
            f.put8(A + act::ACTION, 16);
            f.c.r[4] = A;
            f.run(t.group);
            std::vector<uint32_t> want;
            const uint32_t checks[5] = {t.bit0, t.bit2, t.bit4, t.bit1, t.bit3};
            // Absent checks use up a position without adding a call. When bit 1 starts a move for
            // AD404, four positions yield three calls: bits 0, 2 and 1.
            for (int i = 0; i < k.ran; ++i)
                if (checks[i]) want.push_back(checks[i]);
            EXPECT_EQ(addrs(f), want);
            for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
            f.expect_ram_only({});
        }
}

// Each bit alone runs its own check only; the byte is read afresh before each test, so a check that
// clears later bits stops them; a pending reaction runs nothing and draws nothing.
TEST(VsKindsAB856Frame, FlagGroupBits) {
    for (const type_row &t : TYPES) {
        SCOPED_TRACE(t.name);
        const uint32_t checks[5] = {t.bit0, t.bit2, t.bit4, t.bit1, t.bit3};
        // The masks are listed in running order to line up with the checks, which is why 0x10
        // stands before 0x02.
        const uint8_t bits[5] = {0x01, 0x04, 0x10, 0x02, 0x08};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            guest_fixture f(&vs_module);
            stub_group(f, t, 0);
            f.put8(A + act::CHECKS, bits[i]);
            f.c.r[4] = A;
            f.run(t.group);
            // For a type without a bit 4 check, that bit alone must lead to no call at all.
            EXPECT_EQ(addrs(f), checks[i] ? std::vector<uint32_t>{checks[i]} : std::vector<uint32_t>{});
        }
        {
            guest_fixture f(&vs_module);
            stub_group(f, t, 0);
            // Replaces the plain stub for bit 0 with one that rewrites the flags while the group
            // is running. From 0x1F only 0x08 remains, so the checks for bits 2, 4 and 1 must be
            // skipped and bit 3 must still run.
            f.stub(t.bit0, [](sh2_ctx &c) {
                (void)c;
                sh2_bus_wr8(A + act::CHECKS, 0x08);
            });
            f.put8(A + act::CHECKS, 0x1F);
            f.c.r[4] = A;
            f.run(t.group);
            EXPECT_EQ(addrs(f), (std::vector<uint32_t>{t.bit0, t.bit3}));
        }
        {
            guest_fixture f(&vs_module);
            stub_group(f, t, 0);
            f.random_script({});
            f.put8(A + act::CHECKS, 0x1F);
            f.put8(A + act::REACTION, 1);
            // Walking is chosen on purpose: it is the action in which two of the types would draw,
            // so zero draws shows that the reaction test comes before the random move.
            f.put8(A + act::ACTION, 22);
            f.c.r[4] = A;
            f.run(t.group);
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.draws(), 0);
        }
    }
}

// The random moves of types B5C40 and B6E08 while walking.
TEST(VsKindsAB856Frame, FlagGroupRandomMove) {
    // B5C40 tries a move when the low nine bits of the first draw are zero: 0, 0x200 and 0xFE00
    // pass, 1 and 0x100 fail. The second draw modulo 3 picks one of three moves. 4 leaves 1, and
    // 0x80000000 taken as unsigned leaves 2, hence the third move. B6E08 makes a single draw,
    // which 0 and 0x800 pass and 0x400 fails.
    struct Case {
        const char *name, *type;
        // The walking actions are 22 and 23; 16 and 24 make no draw. A non-zero event byte also
        // suppresses the draw while walking.
        uint8_t action, event;
        std::vector<uint32_t> randoms;
        std::vector<uint32_t> calls;  // after the draws
        // True where the routine ends by jumping to the move, false where the move is called and
        // returns to the group.
        bool tail;                    // the move is a jump
    } cases[] = {
        {"B5C40 draw 0, 0", "B5C40", 22, 0, {0, 0}, {vs::F_060B5CBE}, false},
        {"B5C40 0x200, 4", "B5C40", 23, 0, {0x200, 4}, {vs::F_060B5CF0}, false},
        {"B5C40 0xFE00, 0x80000000 unsigned", "B5C40", 22, 0, {0xFE00, 0x80000000u}, {vs::F_060B5D1C}, true},
        {"B5C40 low bits 0x100", "B5C40", 22, 0, {0x100}, {vs::F_060B5FF8}, false},
        {"B5C40 low bit 1", "B5C40", 22, 0, {1}, {vs::F_060B5FF8}, false},
        {"B5C40 standing", "B5C40", 16, 0, {}, {vs::F_060B5FF8}, false},
        {"B5C40 action 24", "B5C40", 24, 0, {}, {vs::F_060B5FF8}, false},
        {"B5C40 event byte", "B5C40", 22, 1, {}, {vs::F_060B5FF8}, false},
        {"B6E08 0x800", "B6E08", 22, 0, {0x800}, {vs::F_060B6E86}, true},
        {"B6E08 0", "B6E08", 23, 0, {0}, {vs::F_060B6E86}, true},
        {"B6E08 0x400", "B6E08", 22, 0, {0x400}, {vs::F_060B7172}, false},
        {"B6E08 standing", "B6E08", 16, 0, {}, {vs::F_060B7172}, false},
        {"B6E08 event byte", "B6E08", 23, 0x80, {}, {vs::F_060B7172}, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        // The remainder used to choose among the moves is not stubbed, so the kernel module has to
        // be present for it to run.
        sh2_test_install(&m_0krnl_module);  // the kernel's remainder
        stub_group(f, type(k.type), 0);
        if (k.randoms.size() == 2)
            f.random_script({k.randoms[0], k.randoms[1]});
        else if (k.randoms.size() == 1)
            f.random_script({k.randoms[0]});
        else
            f.random_script({});
        f.put8(k0::STORY_EVENT, k.event);
        f.put8(A + act::ACTION, k.action);
        // Only bit 0 is set, so a run without a random move shows exactly one call, the bit 0
        // check. When a random move does start, that check must be missing from the log.
        f.put8(A + act::CHECKS, 0x01);
        f.c.r[4] = A;
        f.run(type(k.type).group);
        // Rejects a surplus draw in the rows that expect none, for example when the event byte is
        // set.
        EXPECT_EQ(f.draws(), (int)k.randoms.size());
        EXPECT_EQ(addrs(f), k.calls);
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.calls.back().pr == SH2_SENTINEL_PR, k.tail);
    }
}

// ---- Motion-step dispatcher.

struct mode_row {
    uint8_t mode;
    uint32_t routine;
};

void stub_dispatch(guest_fixture &f, const type_row &t, const std::vector<mode_row> &modes) {
    // Each routine is replaced by a stub that spends R4, so the dispatcher's choice can be read
    // from the log without running a motion step.
    for (const mode_row &r : modes) f.stub(r.routine, spend);
    // The step that modes without a routine of their own fall back to.
    f.stub(vs::F_0606A534, spend);
    // The group is stubbed here so that a re-run appears as one call rather than as the checks
    // inside it.
    f.stub(t.group, spend);
    f.stub(vs::F_060793C4, spend);
}

const std::vector<mode_row> &modes_of(const char *name) {
    // Both the empty list and the table are static because the function returns a reference, which
    // must outlive the call.
    static const std::vector<mode_row> none;
    // Modes that are not listed are expected to reach the shared step. The lists have holes: AF978
    // lacks 37, B299C lacks 28, 31 and 32, and AB36C alone takes over mode 17.
    static const struct {
        const char *type;
        std::vector<mode_row> modes;
    } table[] = {
        {"AB36C",
         {{17, vs::F_060AB7D6},
          {26, vs::F_060ABB70},
          {27, vs::F_060ABD44},
          {28, vs::F_060ABAD4},
          {29, vs::F_060ABD9E},
          {30, vs::F_060ABE94},
          {31, vs::F_060ABF2C},
          {32, vs::F_060ABFD0}}},
        {"AD404", {{26, vs::F_060AD4C4}, {27, vs::F_060AD78E}}},
        {"AE278", {{26, vs::F_060AE580}, {27, vs::F_060AE698}, {28, vs::F_060AE6FC}, {29, vs::F_060AE984}}},
        {"AF978",
         {{26, vs::F_060AFFD8},
          {27, vs::F_060B01D4},
          {28, vs::F_060B0220},
          {29, vs::F_060B032C},
          {30, vs::F_060B04C4},
          {31, vs::F_060B0634},
          {32, vs::F_060B06B6},
          {33, vs::F_060B0CBC},
          {34, vs::F_060B0FC0},
          {35, vs::F_060B12C0},
          {36, vs::F_060B15BE},
          {38, vs::F_060AFF52}}},
        {"B299C",
         {{26, vs::F_060B2D90},
          {27, vs::F_060B2E7A},
          {29, vs::F_060B2FCC},
          {30, vs::F_060B30A8},
          {33, vs::F_060B33EC},
          {39, vs::F_060B2CFA},
          {40, vs::F_060B2D44}}},
        {"B45FC", {{26, vs::F_060B4832}, {27, vs::F_060B4940}, {28, vs::F_060B4A24}, {29, vs::F_060B4B0C}}},
        {"B5C40", {{26, vs::F_060B5E8C}, {27, vs::F_060B5F00}, {28, vs::F_060B5F36}, {29, vs::F_060B5F98}}},
        {"B6E08", {{26, vs::F_060B7008}, {27, vs::F_060B7046}, {28, vs::F_060B70B0}, {29, vs::F_060B7112}}},
    };
    for (const auto &r : table)
        if (std::string(r.type) == name) return r.modes;
    return none;
}

// Type AF978's block table as the module has it: modes 26..38 to the blocks in starter order, 37 shared.
void put_af978_table(guest_fixture &f) {
    // Entry i belongs to mode 26 + i. Mode 26 reads 30 and goes to F_060AFFD8; mode 37 reads 146,
    // the shared step; mode 38 reads 136, which leads to F_060AFF52. The last two words are
    // therefore not in rising order.
    const uint16_t words[13] = {30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 128, 146, 136};
    for (uint32_t i = 0; i < 13; ++i) f.put16(vs::TYPE_AF978_MODES + 2 * i, words[i]);
}

// Every mode 0..60 of every type reaches its own routine or the shared step, with R4 = the actor.
TEST(VsKindsAB856Frame, DispatcherModes) {
    for (const type_row &t : TYPES) {
        SCOPED_TRACE(t.name);
        const std::vector<mode_row> &modes = modes_of(t.name);
        // Goes well past the highest listed mode, 40, so that the range checks of the dispatchers
        // are tested on both sides.
        for (uint32_t mode = 0; mode <= 60; mode += 1) {
            SCOPED_TRACE(mode);
            guest_fixture f(&vs_module);
            stub_dispatch(f, t, modes);
            // Written for every type to keep the loop simple, though only AF978's dispatcher is
            // expected to use it.
            put_af978_table(f);
            f.put16(A + act::POINTS, 0xFFFF);  // type AB36C: no after-image
            f.put8(A + act::MOTION, mode);
            f.c.r[4] = A;
            f.run(t.dispatch);
            // The shared step is the default and is replaced only if the type's list names this
            // mode.
            uint32_t want = vs::F_0606A534;
            for (const mode_row &r : modes)
                if (r.mode == mode) want = r.routine;
            EXPECT_EQ(addrs(f), std::vector<uint32_t>{want});
            EXPECT_EQ(f.calls[0].r[4], A);
            // Choosing a routine must not write to memory; with the re-run flag clear there is
            // nothing to reset either.
            f.expect_ram_only({});
        }
    }
}

// The re-run flag: exactly 1 runs the flag group once more and clears the flag; 2 stays.
TEST(VsKindsAB856Frame, DispatcherRerun) {
    for (const type_row &t : TYPES) {
        // Only the exact value 1 counts. 2 and 255 would pass a plain non-zero test, so they show
        // that the byte is compared and then left as it is.
        for (uint8_t rerun : {0, 1, 2, 255}) {
            SCOPED_TRACE(std::string(t.name) + " " + std::to_string(rerun));
            guest_fixture f(&vs_module);
            stub_dispatch(f, t, {});
            put_af978_table(f);
            f.put16(A + act::POINTS, 0xFFFF);
            f.put8(A + act::RERUN, rerun);
            f.c.r[4] = A;
            f.run(t.dispatch);
            std::vector<uint32_t> want{vs::F_0606A534};
            // The group follows the motion step, so flags changed by that step are already in
            // place when the checks are repeated.
            if (rerun == 1) want.push_back(t.group);
            EXPECT_EQ(addrs(f), want);
            EXPECT_EQ(f.calls.back().r[4], A);
            // The flag is used once: after the re-run it reads 0, and the next pass does not
            // repeat the group.
            EXPECT_EQ(f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
}

// The flag group run again by the dispatcher with a reaction pending returns at once; the flag is still
// cleared.
TEST(VsKindsAB856Frame, DispatcherRerunWithReaction) {
    const type_row &t = type("AF978");
    guest_fixture g(&vs_module);
    g.stub(vs::F_0606A534, spend);
    // The group itself is left real here and only its checks are stubbed. Any of them appearing in
    // the log would mean that the pending reaction was ignored.
    for (uint32_t a : {t.bit0, t.bit2, t.bit4, t.bit1, t.bit3}) g.stub(a);
    put_af978_table(g);
    g.put8(A + act::RERUN, 1);
    g.put8(A + act::REACTION, 5);
    g.put8(A + act::CHECKS, 0x1F);
    g.c.r[4] = A;
    g.run(t.dispatch);
    EXPECT_EQ(addrs(g), std::vector<uint32_t>{vs::F_0606A534});
    // Clearing does not depend on the group having done anything; otherwise the re-run would be
    // carried into a later pass.
    EXPECT_EQ(g.get8(A + act::RERUN), 0u);
}

// Type AF978's table words: a word that is not a known block goes on at 060B2120 + word; modes outside
// 26..38 never read the table.
TEST(VsKindsAB856Frame, DispatcherAf978Table) {
    // The words are offsets from 060B2120, so 32 leads to 060B2140 and 0 to the base itself. Known
    // offsets map to a block whatever mode they stand under: 146 under mode 26 gives the shared
    // step and 136 under mode 30 gives F_060AFF52.
    struct Case {
        const char *name;
        uint8_t mode;
        uint16_t word;
        uint32_t to;
        bool jump;
    } cases[] = {
        {"mode 26 to block 146", 26, 146, vs::F_0606A534, false},
        {"mode 38 to block 30", 38, 30, vs::F_060AFFD8, false},
        {"mode 30 to block 136", 30, 136, vs::F_060AFF52, false},
        {"word 32", 27, 32, 0x060B2140, true},
        {"word 0", 28, 0, 0x060B2120, true},
        {"mode 25 ignores the table", 25, 30, vs::F_0606A534, false},
        {"mode 39 ignores the table", 39, 30, vs::F_0606A534, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        const type_row &t = type("AF978");
        stub_dispatch(f, t, modes_of("AF978"));
        // All entries start as 30, so a dispatcher that read a neighbouring entry would arrive at
        // F_060AFFD8 instead of the expected address.
        for (uint32_t i = 0; i < 13; ++i) f.put16(vs::TYPE_AF978_MODES + 2 * i, 30);
        // Modes 25 and 39 have no entry, and writing one for them would fall outside the table.
        // Their rows show that the filled table is not consulted.
        if (k.mode >= 26 && k.mode <= 38) f.put16(vs::TYPE_AF978_MODES + 2 * (k.mode - 26), k.word);
        // An unknown word leads to an address inside the dispatcher's own range, so a stub is
        // placed there to catch the arrival.
        if (k.jump) f.stub(k.to);
        f.put8(A + act::MOTION, k.mode);
        f.c.r[4] = A;
        if (k.jump)
            f.run_raw(t.dispatch);
        else
            f.run(t.dispatch);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, k.to);
        // The actor is held in R14 at this point, and code reached through an unknown word finds
        // it there. R4 is checked only in the rows that reach a normal motion routine.
        EXPECT_EQ(f.calls[0].r[14], A);
        if (!k.jump) {
            EXPECT_EQ(f.calls[0].r[4], A);
        }
    }
}

// Type AB36C's level and after-image before the motion step.
TEST(VsKindsAB856Frame, DispatcherAfterImage) {
    // The level rises by one on ticks divisible by 64 while it is below the maximum: 3 becomes 4
    // at tick 0, but 5 of 5 stays at tick 128. An image is requested on the even ticks shown and
    // not on 63 or 1023. A level of 0xFFFF, that is -1, turns both off.
    struct Case {
        const char *name;
        uint16_t level, max, tick;
        uint16_t level_after;
        bool spawn;
    } cases[] = {
        {"level -1: nothing", 0xFFFF, 5, 0, 0xFFFF, false},
        {"tick 0 rises", 3, 5, 0, 4, true},
        {"tick 64 rises", 0, 5, 64, 1, true},
        {"at the maximum stays", 5, 5, 128, 5, true},
        {"above the maximum stays", 6, 5, 0, 6, true},
        {"tick 2 no rise", 3, 5, 2, 3, true},
        {"odd tick no image", 3, 5, 63, 3, false},
        {"tick 1023 no image", 3, 5, 1023, 3, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        // The dispatcher needs the kernel's real remainder here, so that module is installed
        // beside VS.BIN.
        sh2_test_install(&m_0krnl_module);  // the kernel's remainder
        const type_row &t = type("AB36C");
        stub_dispatch(f, t, modes_of("AB36C"));
        // The 56 bytes of the request are filled first, so that words the dispatcher skips can be
        // recognised and a row without an image can prove the block untouched.
        f.fill(REQ, REQ + 56, 0xCC);
        f.put16(A + act::POINTS, k.level);
        f.put16(A + act::POINTS_MAX, k.max);
        f.put16(A + act::TICKS, k.tick);
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::HEIGHT, 0x00200000);
        f.put32(A + act::DEPTH, 0x00140000);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put16(A + act::COLOUR, 0x0045);
        f.put8(A + act::ACTION, 40);
        f.put8(A + act::FRAME, 3);
        f.put8(A + act::FACING, 1);
        // Mode 26 has its own routine in this type, F_060ABB70, which must run in every row
        // whether or not an image was requested.
        f.put8(A + act::MOTION, 26);
        f.c.r[4] = A;
        f.run(t.dispatch);
        EXPECT_EQ(f.get16(A + act::POINTS), k.level_after);
        std::vector<uint32_t> want;
        // The image is requested before the motion step runs, so it shows the position the actor
        // had before this step.
        if (k.spawn) want.push_back(vs::F_060793C4);
        want.push_back(vs::F_060ABB70);
        EXPECT_EQ(addrs(f), want);
        if (!k.spawn) {
            // The remaining checks describe a filled request and do not apply here.
            EXPECT_EQ(f.get32(REQ), 0xCCCCCCCCu);
            continue;
        }
        EXPECT_EQ(f.calls[0].r[4], REQ);
        EXPECT_EQ(f.get32(REQ + 0), A);
        EXPECT_EQ(f.get32(REQ + 4), 0x00640000u);
        EXPECT_EQ(f.get32(REQ + 8), 0x00200000u);
        EXPECT_EQ(f.get32(REQ + 12), 0x00140000u);
        // The six longwords from +16 to +36 are cleared explicitly; the fill would show through if
        // one were left out.
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(REQ + off), 0u) << off;
        // The words at +40 and +44 are not written, so a reader of the request must not expect
        // them to be initialised by this path.
        EXPECT_EQ(f.get16(REQ + 40), 0xCCCCu);
        EXPECT_EQ(f.get16(REQ + 42), 0x0120u);
        EXPECT_EQ(f.get16(REQ + 44), 0xCCCCu);
        // One less than the actor's depth bias of 7.
        EXPECT_EQ(f.get16(REQ + 46), 6u);
        // A constant, not the level: it stays 4 in all the rows with an image, although their
        // levels run from 1 to 6.
        EXPECT_EQ(f.get16(REQ + 48), 4u);
        // The actor's colour word 0x0045 with 0x1800 added in the upper byte.
        EXPECT_EQ(f.get16(REQ + 50), 0x1845u);
        // Action, frame and facing are copied from the actor, so the image has its current pose;
        // the byte 59 between them comes from none of the fields set above.
        EXPECT_EQ(f.get8(REQ + 52), 40u);
        EXPECT_EQ(f.get8(REQ + 53), 3u);
        EXPECT_EQ(f.get8(REQ + 54), 59u);
        EXPECT_EQ(f.get8(REQ + 55), 1u);
    }
}

}  // namespace
