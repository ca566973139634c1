// VS.BIN's eight character types of blocks 060B7B58..060C3E48: the set-up routines, the entries that only
// return, and each type's reaction step, move-input check, move-selection dispatcher and motion-step
// dispatcher, with type 82E0's action-12 child. The move-selection, start and motion routines the frame
// reaches are stubbed.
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

// A test here puts one actor record at the scratch address, hands that address over in R4, runs
// one guest entry on a fresh fixture, and compares the logged calls, the fields and the RAM ranges
// written. One table of routine addresses lets most tests loop over the same eight types. Stubs
// must be installed before the run, because only stubbed callees show up in the log; a routine
// left unstubbed runs for real. Inputs flow from the reaction byte, the check bits and the motion
// mode into the dispatchers. The last tests add the kernel module, so that a child record is
// really allocated.
constexpr uint32_t A = GT_SCRATCH;
// Record n lies at TASKS + n * 128, so record 176 is at 0x06032B6C + 0x5800 = 0x0603836C. The
// first 16-bit word of a block holds how many records it covers, 0 meaning free, and the handler
// address is at +4.
constexpr uint32_t TASKS = 0x06032B6Cu;  // the kernel's work-block table, 128-byte records

// The callees logged, the kernel's random draws left out.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    // Draws are counted through f.draws() instead, so an expected call list stays the same whether
    // or not the routine drew a number. Tests that must see no call whatsoever look at f.calls
    // directly.
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_06012336) v.push_back(c.addr);
    return v;
}

// A callee that spends R4, so each call's own R4 is checked.
void spend(sh2_ctx &c) {
    // A dispatcher that forgot to reload R4 after its first call would hand 0x0600DEAD to the
    // second one, and the R4 checks would show it.
    c.r[4] = 0x0600DEADu;
}

// The scale is fixed point with 0x100 as 1.0, so 0x180 for type 8760 is 1.5. The address columns
// share one integer type and the rows are filled by position, so two swapped columns would still
// compile.
struct type_row {
    const char *name;
    uint32_t setup, params, scale;
    uint32_t reaction, input, select, motion;
    // These stand in the order the dispatcher tries them, 0, 2, 4, 1, 3, and not in bit order. The
    // routines[5] arrays below and the `starts` masks count positions in this order.
    uint32_t bit0, bit2, bit4, bit1, bit3;  // the move-selection routines (0: none)
};
const type_row TYPES[] = {
    {"82E0", vs::F_060B7E38, 0x060D82E0, 0x100, vs::F_060B8708, vs::F_060B8180, vs::F_060B854A,
     vs::F_060B85F8, vs::F_060B81A2, vs::F_060B8500, 0, vs::F_060B830E, vs::F_060B848E},
    {"84A0", vs::F_060B8B90, 0x060D84A0, 0x100, vs::F_060B9306, vs::F_060B8EA6, vs::F_060B9210,
     vs::F_060B9298, vs::F_060B8EC8, vs::F_060B91AA, 0, vs::F_060B9040, vs::F_060B9138},
    {"89E0", vs::F_060B978C, 0x060D89E0, 0x100, vs::F_060BA528, vs::F_060B9FB6, vs::F_060BA45E,
     vs::F_060BA4CA, vs::F_060BA040, vs::F_060BA35A, 0, vs::F_060BA1B6, vs::F_060BA2FC},
    {"8360", vs::F_060BA9EC, 0x060D8360, 0x100, vs::F_060BC552, vs::F_060BC094, vs::F_060BC440,
     vs::F_060BC498, vs::F_060BC0B6, vs::F_060BC396, 0, vs::F_060BC20A, 0},
    {"8760", vs::F_060BC96C, 0x060D8760, 0x180, vs::F_060BDEB6, vs::F_060BD9FC, vs::F_060BDDDC,
     vs::F_060BDE54, vs::F_060BDA1E, vs::F_060BDD82, 0, vs::F_060BDBBA, vs::F_060BDCD6},
    {"8460", vs::F_060BE678, 0x060D8460, 0x100, vs::F_060C0468, vs::F_060BFBCE, vs::F_060C0338,
     vs::F_060C03A8, vs::F_060BFC4C, vs::F_060C0042, 0, vs::F_060BFE12, vs::F_060BFFBC},
    {"8CE0", vs::F_060C0ACC, 0x060D8CE0, 0x100, vs::F_060C2800, vs::F_060C2022, vs::F_060C26C4,
     vs::F_060C2740, vs::F_060C2060, vs::F_060C2442, 0, vs::F_060C220E, vs::F_060C2392},
    {"8BE0", vs::F_060C2E34, 0x060D8BE0, 0x100, vs::F_060C3CCA, vs::F_060C363C, vs::F_060C3BE0,
     vs::F_060C3C54, vs::F_060C366A, vs::F_060C3A3A, vs::F_060C3B86, vs::F_060C3822, vs::F_060C39B4},
};
// The name must match a row of TYPES exactly: an unknown name yields the first row, 82E0, and not
// an error.
const type_row &type(const char *name) {
    for (const type_row &t : TYPES)
        if (std::string(t.name) == name) return t;
    return TYPES[0];
}

// ---- Set-up and the return-only entries.

// A used record keeps every field but +208 and +164.
TEST(VsKindsB7B58Frame, SetUpWritesOnlyRecordAndScale) {
    for (const type_row &t : TYPES) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&vs_module);
        // The non-zero fill makes a stray clear of another field visible. It is done before the
        // run, so it does not count as a write in the range check below.
        f.fill(A, A + act::SIZE, 0xA5);
        f.c.r[4] = A;
        f.run(t.setup);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get32(A + act::PARAMS), t.params);
        EXPECT_EQ(f.get16(A + act::SCALE), t.scale);
        f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
    }
}

TEST(VsKindsB7B58Frame, ReturnZeroEntries) {
    for (uint32_t a : {0x060B8546u, 0x060B91F0u, 0x060BA45Au, 0x060BC392u, 0x060BC418u, 0x060BDDD8u,
                       0x060C0334u, 0x060C26C0u}) {
        SCOPED_TRACE(gt_hex(a));
        guest_fixture f(&vs_module);
        // R0 starts at 77 so that an entry which returns without setting it fails the test.
        f.c.r[0] = 77;
        f.run(a);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_TRUE(f.calls.empty());
        f.expect_ram_only({});
    }
}

// ---- Reaction step.

void stub_reaction(guest_fixture &f) {
    // F_0606C23C is the recovery call and F_0606A638 the shared reaction dispatch. The last two
    // are the restart and clear that type 89E0 calls itself, and the rest are the types' own
    // starts for reactions 184 and 186.
    for (uint32_t a :
         {vs::F_0606C23C, vs::F_0606A638, vs::F_060B7EE8, vs::F_060BC97A, vs::F_060BE772, vs::F_060BE7E8,
          vs::F_060C0BC6, vs::F_060C0C3C, vs::F_060C2EAE, vs::F_0606D6E8, vs::F_0606D70A})
        f.stub(a, spend);
}

// The cases pin two independent stages. The recovery call comes first and needs an action of 96 to
// 98, a non-zero x acceleration and bit 0x04 of the pressed word; 0x03 does not count. After it
// the reaction byte picks the type's own start or the shared dispatch. Type 8360 has no recovery
// stage: its case meets the three conditions and still makes one call.
TEST(VsKindsB7B58Frame, ReactionStep) {
    struct Case {
        const char *name, *type;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    } cases[] = {
        {"82E0 184", "82E0", 16, 0, 0, 184, {vs::F_060B7EE8}},
        {"82E0 186 is shared", "82E0", 16, 0, 0, 186, {vs::F_0606A638}},
        {"82E0 none", "82E0", 16, 0, 0, 0, {vs::F_0606A638}},
        {"82E0 recovery 96", "82E0", 96, 0xFFFF0000u, 0x04, 0, {vs::F_0606C23C, vs::F_0606A638}},
        {"82E0 recovery 98 then 184", "82E0", 98, 0x80000000u, 0x04, 184, {vs::F_0606C23C, vs::F_060B7EE8}},
        {"82E0 action 95", "82E0", 95, 0xFFFF0000u, 0x04, 0, {vs::F_0606A638}},
        {"82E0 action 99", "82E0", 99, 0xFFFF0000u, 0x04, 0, {vs::F_0606A638}},
        {"82E0 x acceleration 0", "82E0", 97, 0, 0x04, 0, {vs::F_0606A638}},
        {"82E0 button 0x01", "82E0", 97, 0xFFFF0000u, 0x03, 0, {vs::F_0606A638}},
        {"84A0 184 is shared", "84A0", 16, 0, 0, 184, {vs::F_0606A638}},
        {"84A0 recovery", "84A0", 97, 0xFFFF0000u, 0x04, 0, {vs::F_0606C23C, vs::F_0606A638}},
        {"89E0 186 is shared", "89E0", 16, 0, 0, 186, {vs::F_0606A638}},
        {"89E0 recovery", "89E0", 96, 0xFFFF0000u, 0x04, 5, {vs::F_0606C23C, vs::F_0606A638}},
        {"8360 184 is shared", "8360", 96, 0xFFFF0000u, 0x04, 184, {vs::F_0606A638}},
        {"8760 184", "8760", 16, 0, 0, 184, {vs::F_060BC97A}},
        {"8760 recovery", "8760", 98, 0xFFFF0000u, 0x04, 0, {vs::F_0606C23C, vs::F_0606A638}},
        {"8460 184", "8460", 16, 0, 0, 184, {vs::F_060BE772}},
        {"8460 186", "8460", 16, 0, 0, 186, {vs::F_060BE7E8}},
        {"8460 185 is shared", "8460", 16, 0, 0, 185, {vs::F_0606A638}},
        {"8460 recovery then 186", "8460", 96, 0xFFFF0000u, 0x04, 186, {vs::F_0606C23C, vs::F_060BE7E8}},
        {"8CE0 184", "8CE0", 16, 0, 0, 184, {vs::F_060C0BC6}},
        {"8CE0 186", "8CE0", 16, 0, 0, 186, {vs::F_060C0C3C}},
        {"8CE0 recovery", "8CE0", 97, 0xFFFF0000u, 0x04, 0, {vs::F_0606C23C, vs::F_0606A638}},
        {"8BE0 184", "8BE0", 16, 0, 0, 184, {vs::F_060C2EAE}},
        {"8BE0 186 is shared", "8BE0", 16, 0, 0, 186, {vs::F_0606A638}},
        {"8BE0 recovery", "8BE0", 96, 0xFFFF0000u, 0x04, 0, {vs::F_0606C23C, vs::F_0606A638}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_reaction(f);
        const std::string ty = k.type;
        // These three types set both stun words to 9999 in every case here, whatever the action or
        // reaction. The others must leave the two different seeds 0x1234 and 0x2345 alone.
        const bool pin = ty == "82E0" || ty == "84A0" || ty == "8760";
        f.put16(A + act::STUN, 0x1234);
        f.put16(A + act::STUN_MAX, 0x2345);
        f.put8(A + act::ACTION, k.action);
        f.put32(A + act::AX, k.ax);
        f.put16(A + act::PRESSED, k.pressed);
        f.put8(A + act::REACTION, k.reaction);
        f.c.r[4] = A;
        f.run(type(k.type).reaction);
        EXPECT_EQ(addrs(f), k.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        // The last call is the tail: it returns straight to the caller.
        ASSERT_FALSE(f.calls.empty());
        // A return address equal to the sentinel shows that the routine had restored its caller's
        // PR and jumped, so nothing of the step runs after this callee.
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        // With two calls the first is the recovery. It has to return into the step, since the
        // reaction is still to be dispatched after it.
        if (k.calls.size() == 2) {
            EXPECT_NE(f.calls[0].pr, SH2_SENTINEL_PR);
        }
        EXPECT_EQ(f.get16(A + act::STUN), pin ? 9999u : 0x1234u);
        EXPECT_EQ(f.get16(A + act::STUN_MAX), pin ? 9999u : 0x2345u);
        if (pin)
            f.expect_ram_only({{A + act::STUN, A + act::STUN + 4}});
        else
            f.expect_ram_only({});
    }
}

// Type 89E0 enters action 184 itself: restart, clear, action 184 in mode 2 on the floor, stance and
// momentum 0; the shared dispatch is not called.
TEST(VsKindsB7B58Frame, Reaction89E0EntersAction184) {
    for (bool recovery : {false, true}) {
        SCOPED_TRACE(recovery);
        guest_fixture f(&vs_module);
        stub_reaction(f);
        // With 0x5A everywhere, the stance byte and the momentum start non-zero, so the zeros
        // expected below can only come from the step's own stores. The stubbed restart and clear
        // write nothing.
        f.fill(A, A + act::SIZE, 0x5A);
        f.put8(A + act::ACTION, recovery ? 97 : 30);
        f.put32(A + act::AX, 0xFFFF0000u);
        f.put16(A + act::PRESSED, 0x04);
        f.put8(A + act::REACTION, 184);
        f.put32(A + act::FLOOR, 0x00500000);
        f.c.r[4] = A;
        f.run(vs::F_060BA528);
        std::vector<uint32_t> want{vs::F_0606D6E8, vs::F_0606D70A};
        // The recovery goes in front because it runs before the reaction is looked at. Action 97
        // lies in the 96 to 98 range, action 30 does not.
        if (recovery) want.insert(want.begin(), vs::F_0606C23C);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(c.r[4], A);
            // Unlike the other types' steps this one ends in its own field writes, so even the
            // last call must come back and none may be a jump.
            EXPECT_NE(c.pr, SH2_SENTINEL_PR);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), 184u);
        EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00500000u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(f.get8(A + act::REACTION), 184u);
        f.expect_ram_only({{A + act::ACTION, A + act::ACTION + 1},
                           {A + act::MOTION, A + act::MOTION + 1},
                           {A + act::HEIGHT, A + act::HEIGHT + 4},
                           {A + act::CROUCH, A + act::CROUCH + 1},
                           {A + act::CARRY, A + act::CARRY + 4}});
    }
}

// ---- Move-input check.

TEST(VsKindsB7B58Frame, MoveInputSlots) {
    // `slots` is in call order, and `tail` tells whether the last slot is reached by a jump. Slot
    // numbers are given outright because they have gaps: type 8460 goes from 18 to 20 and type
    // 8CE0 from 10 to 12.
    struct Case {
        const char *type;
        bool tail;
        std::vector<std::pair<uint32_t, uint32_t>> slots;  // (slot, table)
    } cases[] = {
        {"82E0", true, {{8, 0x060D79B2}, {9, 0x060D79D6}}},
        {"84A0", true, {{8, 0x060D79B2}, {9, 0x060D79D6}}},
        {"89E0", false, {{8, 0x060D77E4}, {9, 0x060D7880}, {10, 0x060D7A2A}, {11, 0x060D7A42}}},
        {"8360", true, {{8, 0x060D792E}, {9, 0x060D7880}}},
        {"8760", true, {{16, 0x060D7ADE}, {17, 0x060D7AFC}}},
        {"8460",
         false,
         {{8, 0x060D7850},
          {9, 0x060D7868},
          {10, 0x060D7A5A},
          {11, 0x060D7A6C},
          {12, 0x060D79B2},
          {13, 0x060D79D6},
          {14, 0x060D79FA},
          {15, 0x060D7A12},
          {16, 0x060D773C},
          {17, 0x060D7754},
          {18, 0x060D7880},
          {20, 0x060D7ADE},
          {21, 0x060D7AFC}}},
        {"8CE0",
         false,
         {{8, 0x060D77E4}, {9, 0x060D7880}, {10, 0x060D7892}, {12, 0x060D7A2A}, {13, 0x060D7A42}}},
        {"8BE0", false, {{8, 0x060D77E4}, {14, 0x060D7A2A}, {15, 0x060D7A42}}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.type);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606DF66, spend);
        f.stub(vs::F_06069058, spend);
        f.c.r[4] = A;
        f.run(type(k.type).input);
        // One call more than there are slots, for F_0606DF66, which must come first. The assertion
        // stops the test on a wrong count, so the loop below cannot index past the log.
        ASSERT_EQ(f.calls.size(), k.slots.size() + 1);
        EXPECT_EQ(f.calls[0].addr, vs::F_0606DF66);
        EXPECT_EQ(f.calls[0].r[4], A);
        for (size_t i = 0; i < k.slots.size(); ++i) {
            SCOPED_TRACE(i);
            const call_rec &c = f.calls[i + 1];
            EXPECT_EQ(c.addr, vs::F_06069058);
            EXPECT_EQ(c.r[4], A);
            // The slot number travels in R6 and its table address in R5, the reverse of the order
            // in the pair.
            EXPECT_EQ(c.r[6], k.slots[i].first);
            EXPECT_EQ(c.r[5], k.slots[i].second);
        }
        EXPECT_EQ(f.calls.back().pr == SH2_SENTINEL_PR, k.tail);
        f.expect_ram_only({});
    }
}

// ---- Move-selection dispatcher.

void stub_select(guest_fixture &f, const type_row &t, uint32_t starts) {
    const uint32_t routines[5] = {t.bit0, t.bit2, t.bit4, t.bit1, t.bit3};
    // Bit i of `starts` is a position in the run order: starts = 2 makes position 1, the routine
    // of bit 2, return 1. The others return 0x100 rather than 0, so a dispatcher that tested the
    // whole of R0 would stop too early.
    for (uint32_t i = 0; i < 5; ++i)
        if (routines[i]) f.stub_ret(routines[i], (starts >> i) & 1 ? 1u : 0x100u);  // 0x100: low byte 0
    for (uint32_t a : {vs::F_060B7EB6, vs::F_060B8C0E}) f.stub(a, spend);
}

// +273 = 0x1F: the routines in the order 0, 2, 4, 1, 3; a started move (low byte of R0) ends the
// sequence after bits 2, 4 and 1, never after bit 0.
TEST(VsKindsB7B58Frame, SelectOrderAndStops) {
    // For starts = 8 the fourth position, bit 1, starts a move and ran is 4. Type 82E0 has no bit
    // 4 routine, so its expected list is bits 0, 2 and 1: three calls although four positions are
    // counted.
    struct Case {
        const char *name;
        uint32_t starts;  // which routines start a move, in order 0, 2, 4, 1, 3
        int ran;          // routines run, counted in that order (absent ones counted too)
    } cases[] = {
        {"none starts", 0, 5},  {"bit 0 starts", 1, 5}, {"bit 2 starts", 2, 2},
        {"bit 4 starts", 4, 3}, {"bit 1 starts", 8, 4}, {"bit 3 starts", 16, 5},
    };
    for (const type_row &t : TYPES)
        for (const Case &k : cases) {
            SCOPED_TRACE(std::string(t.name) + " " + k.name);
            // Without a bit 4 routine nothing can stop the sequence at that position, so the case
            // has no meaning for such a type.
            if (!t.bit4 && k.starts == 4) continue;
            guest_fixture f(&vs_module);
            stub_select(f, t, k.starts);
            f.put8(A + act::CHECKS, 0x1F);
            // Action 16 is outside the walking actions 22 and 23, which keeps types 82E0 and 84A0
            // from drawing a random number; no draws are scripted here.
            f.put8(A + act::ACTION, 16);
            f.c.r[4] = A;
            f.run(t.select);
            std::vector<uint32_t> want;
            const uint32_t routines[5] = {t.bit0, t.bit2, t.bit4, t.bit1, t.bit3};
            for (int i = 0; i < k.ran; ++i)
                if (routines[i]) want.push_back(routines[i]);
            EXPECT_EQ(addrs(f), want);
            for (const call_rec &c : f.calls) {
                EXPECT_EQ(c.r[4], A);
                EXPECT_NE(c.pr, SH2_SENTINEL_PR);
            }
            f.expect_ram_only({});
        }
}

// Each bit alone runs its own routine only (bit 4: type 8BE0 alone; bit 3: none for 8360); the byte is
// read afresh before each test; a pending reaction runs nothing and draws nothing.
TEST(VsKindsB7B58Frame, SelectBits) {
    for (const type_row &t : TYPES) {
        SCOPED_TRACE(t.name);
        const uint32_t routines[5] = {t.bit0, t.bit2, t.bit4, t.bit1, t.bit3};
        // Position by position these masks match `routines`, hence 0x10 before 0x02.
        const uint8_t bits[5] = {0x01, 0x04, 0x10, 0x02, 0x08};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            guest_fixture f(&vs_module);
            stub_select(f, t, 0);
            f.put8(A + act::CHECKS, bits[i]);
            f.c.r[4] = A;
            f.run(t.select);
            EXPECT_EQ(addrs(f), routines[i] ? std::vector<uint32_t>{routines[i]} : std::vector<uint32_t>{});
        }
        {
            guest_fixture f(&vs_module);
            stub_select(f, t, 0);
            // This replaces the bit 0 stub and changes the byte in the middle of the run. 0x0A
            // leaves only bits 1 and 3, so the routines of bits 2 and 4 must be skipped; a copy of
            // the byte taken at entry would still run them.
            f.stub(t.bit0, [](sh2_ctx &c) {
                c.r[0] = 0;
                sh2_bus_wr8(A + act::CHECKS, 0x0A);
            });
            f.put8(A + act::CHECKS, 0x1F);
            f.c.r[4] = A;
            f.run(t.select);
            std::vector<uint32_t> want{t.bit0, t.bit1};
            if (t.bit3) want.push_back(t.bit3);
            EXPECT_EQ(addrs(f), want);
        }
        // The values 0x80 and 0xFF make sure that a reaction byte which is negative as a signed
        // number also counts as pending.
        for (uint8_t reaction : {1, 0x80, 0xFF}) {
            SCOPED_TRACE(reaction);
            guest_fixture f(&vs_module);
            stub_select(f, t, 0);
            f.random_script({});
            f.put8(A + act::CHECKS, 0x1F);
            f.put8(A + act::REACTION, reaction);
            // Action 22 would make types 82E0 and 84A0 draw, so zero draws proves that the
            // reaction is tested before the random start.
            f.put8(A + act::ACTION, 22);
            f.c.r[4] = A;
            f.run(t.select);
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.draws(), 0);
        }
    }
}

// The random action 32 of types 82E0 (1 in 1024) and 84A0 (1 in 512) while walking: one draw per call;
// the start is a jump and no bit of +273 is looked at; any other draw goes on with the bits.
TEST(VsKindsB7B58Frame, SelectRandomAction32) {
    // Type 82E0 tests the low 10 bits and type 84A0 the low 9. 0xFFFFFC00 & 0x3FF is 0 and starts
    // the move, while 0x200 & 0x3FF is not 0; for 84A0, 0x200 & 0x1FF is 0 and starts it. An empty
    // `randoms` means that no number may be drawn, as with a non-zero event byte or an action
    // other than 22 and 23.
    struct Case {
        const char *name, *type;
        uint8_t action, event;
        std::vector<uint32_t> randoms;
        bool start;
    } cases[] = {
        {"82E0 walking, 0", "82E0", 22, 0, {0}, true},
        {"82E0 action 23, 0x400", "82E0", 23, 0, {0xFFFFFC00u}, true},
        {"82E0 low bit 0x200", "82E0", 22, 0, {0x200}, false},
        {"82E0 low bit 1", "82E0", 22, 0, {1}, false},
        {"82E0 standing", "82E0", 16, 0, {}, false},
        {"82E0 action 24", "82E0", 24, 0, {}, false},
        {"82E0 action 21", "82E0", 21, 0, {}, false},
        {"82E0 event byte", "82E0", 22, 1, {}, false},
        {"84A0 0x200", "84A0", 22, 0, {0x200}, true},
        {"84A0 0x100", "84A0", 23, 0, {0x100}, false},
        {"84A0 event byte", "84A0", 23, 0x80, {}, false},
        {"89E0 never draws", "89E0", 22, 0, {}, false},
        {"8BE0 never draws", "8BE0", 23, 0, {}, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        const type_row &t = type(k.type);
        stub_select(f, t, 0);
        if (k.randoms.size() == 1)
            f.random_script({k.randoms[0]});
        else
            f.random_script({});
        f.put8(k0::STORY_EVENT, k.event);
        f.put8(A + act::ACTION, k.action);
        // With only bit 0 set, a draw that fails leads to exactly one routine, so the single
        // logged call tells which way the dispatcher went.
        f.put8(A + act::CHECKS, 0x01);
        f.c.r[4] = A;
        f.run(t.select);
        EXPECT_EQ(f.draws(), (int)k.randoms.size());
        const uint32_t move = std::string(k.type) == "84A0" ? vs::F_060B8C0E : vs::F_060B7EB6;
        EXPECT_EQ(addrs(f), std::vector<uint32_t>{k.start ? move : t.bit0});
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.calls.back().pr == SH2_SENTINEL_PR, k.start);
    }
}

// Type 82E0 walking: the move selection and its re-run from the motion-step dispatcher draw one number
// each; the second draw's low 10 bits 0 start action 32 in the re-run.
TEST(VsKindsB7B58Frame, SelectRandomRerunDrawsAgain) {
    guest_fixture f(&vs_module);
    const type_row &t = type("82E0");
    stub_select(f, t, 0);
    f.stub(vs::F_0606A534, spend);
    // The first draw, 1, fails the low 10 bits test and lets bit 0 run. The second, 0x400, has
    // those bits 0.
    f.random_script({1, 0x400});
    f.put8(A + act::ACTION, 22);
    f.put8(A + act::CHECKS, 0x01);
    f.c.r[4] = A;
    f.run(t.select);
    EXPECT_EQ(addrs(f), std::vector<uint32_t>{t.bit0});
    // The stubs do not raise the flag, so the test sets it by hand. The check bits and action 22
    // stay in the record from the first run.
    f.put8(A + act::RERUN, 1);
    f.c.r[4] = A;
    f.run(t.motion);
    // The draw count adds up over both runs, whereas the call log holds the second run only.
    EXPECT_EQ(f.draws(), 2);
    EXPECT_EQ(addrs(f), (std::vector<uint32_t>{vs::F_0606A534, vs::F_060B7EB6}));
    EXPECT_EQ(f.get8(A + act::RERUN), 0u);
}

// ---- Motion-step dispatcher.

struct mode_row {
    uint8_t mode;
    uint32_t routine;
};

// A mode missing from a type's list belongs to the shared step F_0606A534. The table is static, so
// the returned reference stays valid after the call.
const std::vector<mode_row> &modes_of(const char *name) {
    static const std::vector<mode_row> none;
    static const struct {
        const char *type;
        std::vector<mode_row> modes;
    } table[] = {
        {"82E0", {{26, 0x060B8038}, {27, 0x060B8076}, {28, 0x060B80E0}, {29, 0x060B8142}}},
        {"84A0", {{26, 0x060B8D60}, {27, 0x060B8D9E}, {28, 0x060B8DD4}, {29, 0x060B8E68}}},
        {"89E0", {{26, 0x060B9992}, {27, 0x060B9B10}, {28, 0x060B9C08}, {29, 0x060B9E56}}},
        {"8360",
         {{16, 0x060BB014},
          {26, 0x060BACBC},
          {27, 0x060BAE52},
          {28, 0x060BB2A2},
          {29, 0x060BB536},
          {30, 0x060BB80C},
          {31, 0x060BBB2C},
          {32, 0x060BBCB2},
          {33, 0x060BBEFC}}},
        {"8760", {{17, 0x060BCA44}, {26, 0x060BCD60}, {27, 0x060BD2EE}, {28, 0x060BD3F8}}},
        {"8460",
         {{26, 0x060BEAC8},
          {27, 0x060BEB34},
          {28, 0x060BEC44},
          {29, 0x060BEDDA},
          {30, 0x060BEE12},
          {31, 0x060BEE64},
          {32, 0x060BEF3C},
          {33, 0x060BF5FA}}},
        {"8CE0",
         {{26, 0x060C0F1C},
          {27, 0x060C0F88},
          {28, 0x060C1098},
          {29, 0x060C122E},
          {30, 0x060C1266},
          {31, 0x060C12B8},
          {32, 0x060C1390},
          {33, 0x060C1A4E}}},
        {"8BE0",
         {{26, 0x060C3120},
          {27, 0x060C3156},
          {28, 0x060C31BC},
          {29, 0x060C31EA},
          {30, 0x060C33FC},
          {34, 0x060C34E4}}},
    };
    for (const auto &r : table)
        if (std::string(r.type) == name) return r.modes;
    return none;
}

// The move-selection dispatcher is itself a stub here, so a re-run appears as one logged call and
// none of its own routines are reached.
void stub_motion(guest_fixture &f, const type_row &t) {
    for (const mode_row &r : modes_of(t.name)) f.stub(r.routine, spend);
    f.stub(vs::F_0606A534, spend);
    f.stub(t.select, spend);
}

// Every mode 0..60 of every type reaches its own routine or the shared step, with R4 = the actor.
TEST(VsKindsB7B58Frame, MotionModes) {
    for (const type_row &t : TYPES) {
        SCOPED_TRACE(t.name);
        const std::vector<mode_row> &modes = modes_of(t.name);
        // The sweep goes well past 34, the highest mode with a routine of its own, so a dispatcher
        // that indexed beyond its table would show up. It also covers the low special modes, 16 of
        // type 8360 and 17 of type 8760.
        for (uint32_t mode = 0; mode <= 60; mode += 1) {
            SCOPED_TRACE(mode);
            guest_fixture f(&vs_module);
            stub_motion(f, t);
            f.put8(A + act::MOTION, mode);
            f.c.r[4] = A;
            f.run(t.motion);
            uint32_t want = vs::F_0606A534;
            for (const mode_row &r : modes)
                if (r.mode == mode) want = r.routine;
            EXPECT_EQ(addrs(f), std::vector<uint32_t>{want});
            EXPECT_EQ(f.calls[0].r[4], A);
            // The motion routine must return to the dispatcher, because the re-check flag is
            // looked at only after it.
            EXPECT_NE(f.calls[0].pr, SH2_SENTINEL_PR);
            f.expect_ram_only({});
        }
    }
}

// The re-check flag: exactly 1 runs the move-selection dispatcher once more and clears the flag; 2 (or
// any other value) leads to none and stays.
TEST(VsKindsB7B58Frame, MotionRerun) {
    for (const type_row &t : TYPES) {
        for (uint8_t rerun : {0, 1, 2, 255}) {
            SCOPED_TRACE(std::string(t.name) + " " + std::to_string(rerun));
            guest_fixture f(&vs_module);
            stub_motion(f, t);
            f.put8(A + act::RERUN, rerun);
            f.c.r[4] = A;
            f.run(t.motion);
            // The step comes first and the selection second: the flag is read after the motion
            // routine has run.
            std::vector<uint32_t> want{vs::F_0606A534};
            if (rerun == 1) want.push_back(t.select);
            EXPECT_EQ(addrs(f), want);
            EXPECT_EQ(f.calls.back().r[4], A);
            EXPECT_EQ(f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
}

// A pending reaction: the motion step still runs, the re-run of the move selection reads nothing, and
// the flag is cleared all the same.
TEST(VsKindsB7B58Frame, MotionRerunWithReaction) {
    for (const type_row &t : TYPES) {
        SCOPED_TRACE(t.name);
        guest_fixture g(&vs_module);
        // stub_motion is not used, since it would replace the selection dispatcher. Here that
        // dispatcher runs for real and only the routines below it are stubbed, so its own early
        // return on a pending reaction is what gets tested.
        for (const mode_row &r : modes_of(t.name)) g.stub(r.routine, spend);
        g.stub(vs::F_0606A534, spend);
        for (uint32_t a : {t.bit0, t.bit2, t.bit4, t.bit1, t.bit3})
            if (a) g.stub(a);
        g.random_script({});
        g.put8(A + act::RERUN, 1);
        g.put8(A + act::REACTION, 5);
        g.put8(A + act::CHECKS, 0x1F);
        g.put8(A + act::ACTION, 22);
        // Each type has its own routine for mode 26, so the one logged call is that routine and
        // not the shared step.
        g.put8(A + act::MOTION, 26);
        g.c.r[4] = A;
        g.run(t.motion);
        ASSERT_EQ(g.calls.size(), 1u);
        EXPECT_EQ(g.get8(A + act::RERUN), 0u);
        EXPECT_EQ(g.draws(), 0);
    }
}

// ---- Type 82E0's action-12 child.

struct spawn_rig {
    // The rig sets the exact state that makes a child: action 12, frame 0, frame timer 1. A test
    // then spoils one value or fills the record table before calling run().
    guest_fixture f{&vs_module};
    spawn_rig() {
        // The search for free records has to run for real, because the tests check which record
        // the child lands in. The four routines that prepare the child's blocks stay stubbed, so
        // every value found in it was stored by the dispatcher or the allocator.
        sh2_test_install(&m_0krnl_module);  // the kernel's record count and allocator
        for (uint32_t a :
             {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606A534, vs::F_060B8038})
            f.stub(a, spend);
        f.fill(A, A + act::SIZE, 0);
        f.put8(A + act::ACTION, 12);
        f.put8(A + act::FRAME, 0);
        f.put16(A + act::FRAME_TIMER, 1);
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::HEIGHT, 0xFFE00000u);
        f.put32(A + act::DEPTH, 0x00140000);
        f.put16(A + act::DEPTH_BIAS, 0);
        // The actor faces 1 so that the child's 0 cannot be a copy of it.
        f.put8(A + act::FACING, 1);
    }
    void run() {
        f.c.r[4] = A;
        f.run(vs::F_060B85F8);
    }
};

TEST(VsKindsB7B58Frame, Child82E0Conditions) {
    struct Case {
        const char *name;
        uint8_t action, frame;
        uint16_t timer;
        bool spawn;
    } cases[] = {
        {"action 12 frame 0 timer 1", 12, 0, 1, true},
        {"timer 0", 12, 0, 0, false},
        {"timer 2", 12, 0, 2, false},
        {"timer -1", 12, 0, 0xFFFF, false},
        {"frame 1", 12, 1, 1, false},
        {"action 11", 11, 0, 1, false},
        {"action 13", 13, 0, 1, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        spawn_rig r;
        r.f.put8(A + act::ACTION, k.action);
        r.f.put8(A + act::FRAME, k.frame);
        r.f.put16(A + act::FRAME_TIMER, k.timer);
        r.run();
        const uint32_t o = TASKS + 176 * 128;
        // The count word tells whether a child was made: 212 bytes need two records of 128, so it
        // reads 2, or stays 0 if nothing was allocated.
        EXPECT_EQ(r.f.get16(o), k.spawn ? 2u : 0u);
        std::vector<uint32_t> want{vs::F_0606A534};
        // The child is complete before the actor's own motion step runs, so the shared step stays
        // last and is called whether or not a child is made.
        if (k.spawn) want = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606A534};
        EXPECT_EQ(addrs(r.f), want);
    }
}

// The child: 212 bytes (two records) from record 176 with the handler 06078DFE, its blocks prepared in
// order, the actor's position, display word 0x1850, scale 2.0, facing 0, depth bias - 1, timer 64; the
// actor itself unchanged.
TEST(VsKindsB7B58Frame, Child82E0Fields) {
    spawn_rig r;
    guest_fixture &f = r.f;
    // The allocator steps over a used block by its count, 176 + 3 = 179. The child therefore lies
    // at 0x06032B6C + 179 * 128 = 0x060384EC.
    f.put16(TASKS + 176 * 128, 3);  // records 176..178 in use: the child goes to 179
    f.put16(A + act::DEPTH_BIAS, 0);
    f.put8(A + act::MOTION, 26);
    r.run();
    const uint32_t o = TASKS + 179 * 128;
    EXPECT_EQ(f.get16(o), 2u);
    EXPECT_EQ(f.get32(o + 4), 0x06078DFEu);
    EXPECT_EQ(addrs(f), (std::vector<uint32_t>{vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                                               vs::F_060B8038}));
    // The preparing routines take the child's base and then its blocks at +76, +100 and +120. The
    // fifth call is the actor's mode 26 routine, and R4 must be the actor again by then.
    EXPECT_EQ(f.calls[0].r[4], o);
    EXPECT_EQ(f.calls[1].r[4], o + 76);
    EXPECT_EQ(f.calls[2].r[4], o + 100);
    EXPECT_EQ(f.calls[3].r[4], o + 120);
    EXPECT_EQ(f.calls[4].r[4], A);
    EXPECT_EQ(f.get32(o + act::X), 0x00640000u);
    EXPECT_EQ(f.get32(o + act::HEIGHT), 0xFFE00000u);
    EXPECT_EQ(f.get32(o + act::DEPTH), 0x00140000u);
    EXPECT_EQ(f.get16(o + 160), 0x1850u);
    EXPECT_EQ(f.get16(o + act::SCALE), 0x200u);
    EXPECT_EQ(f.get8(o + act::FACING), 0u);
    // The actor's bias is 0, so one less wraps to 0xFFFF in the 16-bit field, which is -1.
    EXPECT_EQ(f.get16(o + act::DEPTH_BIAS), 0xFFFFu);
    EXPECT_EQ(f.get16(o + act::MODE_TIMER), 64u);
    // Two records make 256 bytes. The actor's record lies outside this range, so the check also
    // proves that the actor is not written.
    f.expect_ram_only({{o, o + 256}});
}

// No free run of two records between 176 and 527: nothing is made and nothing written.
TEST(VsKindsB7B58Frame, Child82E0FullRange) {
    spawn_rig r;
    guest_fixture &f = r.f;
    // 176 + 351 = 527, so only the last record of the range is free and a block of two does not
    // fit. The actor's motion step must still run after the failed allocation.
    f.put16(TASKS + 176 * 128, 351);  // records 176..526 used: one free record left
    r.run();
    EXPECT_EQ(addrs(f), std::vector<uint32_t>{vs::F_0606A534});
    EXPECT_EQ(f.get16(TASKS + 527 * 128), 0u);
    f.expect_ram_only({});
}

}  // namespace
