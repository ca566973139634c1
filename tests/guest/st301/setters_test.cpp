// The action setters of the stage's own kind: each member's calls in order, its action, motion mode,
// stance and speeds over an actor whose fields were all set before; the one that keeps the speeds, the
// one that spends points first, the split one and the floor snap.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OLD = 0x11111111u;  // every speed word before the setter
// C612 is in the expected calls of every row but 178, the setter that keeps the speeds.
constexpr uint32_t C62E = game::F_0606C62E, C5F0 = game::F_0606C5F0, C612 = game::F_0606C612,
                   C66E = game::F_0606C66E, D428 = game::F_0606D428;

// One setter per row: the entry to run, the fields it must leave behind and the callees it must
// reach, in order.
struct row {
    const char *name;
    uint32_t entry;
    // Two setters may share an action and differ in one word: both 221 rows differ in vx, 6.0
    // against 12.0, and the three 222 rows leave their placement number 0, 1 or 2 in ax.
    uint8_t action, motion, stance;
    uint32_t vx, vh, ax, ah, carry;  // OLD: kept (the speed clear is stubbed, so a kept word shows)
    bool ticks_cleared;
    std::vector<uint32_t> calls;
};

// Every byte of the actor starts at 0x11, so a field that a setter forgets to write, or writes
// without need, differs from its row.
TEST(St301Setters, EachMembersCallsAndFields) {
    const uint32_t O = OLD;
    // clang-format off
    const std::vector<row> rows = {
        {"23", st301::F_06099D44, 23, 26, 0, O, O, 0x6000, O, 0, false, {C5F0, C612}},
        {"220", st301::F_06099D76, 220, 27, 0, 0x80000, O, O, O, 0, false, {C5F0, C612}},
        {"24", st301::F_06099DA8, 24, 26, 0, O, O, 0xFFFFA000, O, 0, false, {C5F0, C612}},
        {"184 on the floor", st301::F_06099DDA, 184, 2, 0, O, O, O, O, 0, false, {C5F0, C612}},
        {"160", st301::F_06099E0E, 160, 28, 0, O, O, O, O, O, true, {C62E, C5F0, C612, C66E}},
        {"161", st301::F_06099E78, 161, 29, 0, O, O, O, O, O, false, {C62E, C5F0, C612, C66E}},
        {"162 through its second half", st301::F_06099EAA, 162, 30, 0, O, O, O, O, O, false, {C62E, C5F0, C612, C66E}},
        {"168", st301::F_06099EDC, 168, 31, 1, O, O, O, O, O, false, {C62E, C5F0, C612, C66E}},
        {"169", st301::F_06099F0E, 169, 32, 1, O, O, O, O, O, false, {C62E, C5F0, C612, C66E}},
        {"170", st301::F_06099F40, 170, 33, 1, O, O, O, O, O, false, {C62E, C5F0, C612, C66E}},
        {"178 keeps the speeds", st301::F_06099F72, 178, 34, 0, O, O, O, O, O, false, {C5F0}},
        {"216", st301::F_06099FB4, 216, 35, 0, 0x80000, O, 0xFFFFC000, O, 0, true, {C5F0, C612}},
        {"217", st301::F_06099FF0, 217, 36, 0, O, O, O, O, 0, false, {C5F0, C612}},
        {"218, the hop", st301::F_0609A01C, 218, 37, 0, 0x20000, 0xFFF80000, O, 0x4000, O, true, {C5F0, C612}},
        {"219", st301::F_0609A05A, 219, 38, 0, 0xC0000, 0xFFFD0000, O, 0x3000, O, false, {C5F0, C612}},
        {"221 at 6.0", st301::F_0609A094, 221, 39, 0, 0x60000, O, O, O, 0, false, {C5F0, C612}},
        {"221 at 12.0", st301::F_0609A0C6, 221, 39, 0, 0xC0000, O, O, O, 0, false, {C5F0, C612}},
        {"222, placement 0", st301::F_0609A12C, 222, 40, 0, O, O, 0, O, 0, false, {C5F0, C612}},
        {"222, placement 1", st301::F_0609A15C, 222, 40, 0, O, O, 1, O, 0, false, {C5F0, C612}},
        {"222, placement 2", st301::F_0609A18E, 222, 40, 0, O, O, 2, O, 0, false, {C5F0, C612}},
        {"223 with the points spent", st301::F_0609A1C0, 223, 41, 0, O, O, O, O, 0, false, {D428, C5F0, C612}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st301_module};
        f.fill(A, A + 440, 0x11);
        // The floor differs from the filled height of 0x11111111. Only the setter for 184 may copy
        // it into the height; the last check of the loop holds the others to the old value.
        f.put32(A + act::FLOOR, 0x00C00000);
        for (uint32_t a : {C62E, C5F0, C612, C66E}) f.stub(a);
        // The setter for 223 must look at the low byte alone: 0x100 is nonzero as a whole word but
        // still counts as paid.
        f.stub_ret(D428, 0x100);  // the low byte 0: spent
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> calls;
        // Each callee must receive the actor in r4, and the points routine also the price of 64 in
        // r5.
        for (const call_rec &c : f.calls) {
            calls.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            if (c.addr == D428) {
                EXPECT_EQ(c.r[5], 64u);
            }
        }
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        // The halfword at +180 reads 0x1111 unless the setter cleared it, which only 160, 216 and
        // 218 do.
        EXPECT_EQ(f.get16(A + 180), w.ticks_cleared ? 0u : 0x1111u);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), w.entry == st301::F_06099DDA ? "00C00000" : "11111111");
    }
}

// An answer of 1 has a nonzero low byte and means the points were refused. The setter must then
// return before C5F0 and C612, with the action still at its filled value.
TEST(St301Setters, TooFewPointsChangeNothing) {
    guest_fixture f{&st301_module};
    f.fill(A, A + 440, 0x11);
    f.stub_ret(game::F_0606D428, 1);
    f.c.r[4] = A;
    f.run(st301::F_0609A1C0);
    // The list of permitted changes is empty, so a single stray write would fail the test, even in
    // a field not checked by name.
    f.expect_ram_only({});
    ASSERT_EQ(f.calls.size(), 1u) << "only the points routine";
    EXPECT_EQ(f.get8(A + act::ACTION), 0x11u);
}

}  // namespace
