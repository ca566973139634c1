// The third actor kind's action setters (another module's kind held 0xC64 lower): each setter's calls
// into GAME.BIN, the action, motion mode, stance and own fields; a refused payment; the two setters that
// go on into another in action 225; the depth-line targets; the entries inside two setters.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st112/module.h"
#include "harness/guest_fixture.h"

namespace {

// Each test fills an actor record at A with known values, enters one setter with R4 at that
// record, and then compares the recorded calls and the stored fields with a table row. The three
// GAME.BIN routines are stubbed, so payment results are scripted and only the field clearing is
// imitated. A setter that costs something calls PAY first and goes on to RESET, and for some
// entries CLEAR, only when the payment is accepted. The stubs belong to a rig, so each table row
// builds a fresh one and no state passes between rows.
constexpr uint32_t A = 0x060C1004u;
// The two old values differ from each other and from zero, so a field left alone can be told from
// one cleared, and a carry left alone from a speed copied into it.
constexpr uint32_t OLD = 0x11111111u, OLD_CARRY = 0x22222222u;
constexpr uint32_t PAY = game::F_0606D428, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612;
// These are the fields the CLEAR stub zeroes. CARRY is not among them, so a zero carry after a run
// was stored by the setter itself.
constexpr uint32_t SPEEDS[6] = {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD};

// The stubs capture this and write through f and costs, so a rig has to stay where it was built;
// copying or moving one would leave the stubs pointing at the old object.
struct rig {
    guest_fixture f{&st112_module};
    std::vector<uint32_t> costs;
    // Answers are used up in order, one for each PAY call, and a call past the end of the list is
    // refused. The default of two covers a setter that goes on into another paying one.
    explicit rig(std::vector<bool> paid = {true, true}) {
        // The 0x5C fill makes the starting action 92, which is not 225, so a setter takes its
        // ordinary path unless the test writes the action first.
        f.fill(A, A + 440, 0x5C);
        for (uint32_t off : SPEEDS) f.put32(A + off, OLD);
        f.put32(A + act::CARRY, OLD_CARRY);
        f.put32(A + act::FLOOR, 0x00A00000u);
        f.put32(A + act::HEIGHT, 0x00500000u);
        f.stub(RESET);
        // The stub has to zero the speeds as a side effect, because the tests expect 0 in setters
        // that clear and a speed stored after the clearing in others.
        f.stub(CLEAR, [this](sh2_ctx &c) {
            for (uint32_t off : SPEEDS) f.put32(c.r[4] + off, 0);
        });
        f.stub(PAY, [this, paid](sh2_ctx &c) {
            // Only the low byte of R0 decides: 0x100 has a low byte of 0 and counts as paid
            // although the whole register is not zero, while 1 is a refusal.
            c.r[0] = costs.size() < paid.size() && paid[costs.size()] ? 0x100u : 1u;  // low byte 0: paid
            costs.push_back(c.r[5]);
        });
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        // The record must still be in R4 at each call, also after an earlier call has returned.
        for (auto &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
};

TEST(St112ThirdKindSetters, StoresByEntry) {
    // KEEP is a marker for the carry column, not a stored value; the comparison below replaces it
    // with OLD_CARRY. A carry column of 0 means that the setter clears the field.
    constexpr uint32_t KEEP = 0xEEEEEEEEu;
    struct {
        uint32_t entry, cost;
        uint8_t action, mode;
        bool clears;
        uint32_t vx, carry;
    } rows[] = {
        {0x060A07CE, 0, 23, 19, true, 0x00060000u, 0}, {0x060A0800, 0, 24, 19, true, 0xFFFA0000u, 0},
        {0x060A0832, 0, 184, 27, true, 0, 0},          {0x060A0866, 0, 192, 28, true, 0, 0},
        {0x060A0892, 0, 52, 30, true, 0, 0},           {0x060A08BE, 0, 64, 29, true, 0, 0},
        {0x060A0C10, 0, 53, 41, true, 0, 0},           {0x060A0C3C, 0, 216, 42, true, 0, KEEP},
        {0x060A0C64, 0, 219, 43, true, 0, KEEP},       {0x060A09B2, 16, 160, 31, false, OLD, KEEP},
        {0x060A09E2, 16, 161, 32, false, OLD, KEEP},   {0x060A0A38, 4, 162, 33, false, OLD, KEEP},
        {0x060A0A68, 8, 163, 34, false, OLD, KEEP},    {0x060A0A98, 16, 168, 35, false, OLD, KEEP},
        {0x060A0AC8, 16, 169, 36, false, OLD, KEEP},   {0x060A0AF8, 16, 224, 39, true, 0, 0},
        {0x060A0B32, 4, 225, 40, true, 0, 0},          {0x060A0B88, 16, 176, 37, false, OLD, KEEP},
        {0x060A0BCC, 4, 178, 38, false, OLD, KEEP},    {0x060A0CA4, 32, 220, 44, true, 0, KEEP},
        {0x060A0CDA, 32, 221, 45, true, 0, KEEP},      {0x060A0D10, 32, 221, 46, true, 0, KEEP},
        {0x060A0D46, 64, 226, 47, true, 0, KEEP},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        rig k;
        k.run(r.entry);
        std::vector<uint32_t> want;
        // A cost of 0 stands for a setter without a payment, so PAY must then be missing from the
        // calls altogether.
        if (r.cost) want.push_back(PAY);
        want.push_back(RESET);
        if (r.clears) want.push_back(CLEAR);
        EXPECT_EQ(k.called(), want);
        if (r.cost) {
            EXPECT_EQ(k.costs, std::vector<uint32_t>{r.cost});
        }
        EXPECT_EQ(k.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(k.f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
        // Entries 060A07CE and 060A0800 store opposite speeds, 0x00060000 and its negative
        // 0xFFFA0000. They must do so after CLEAR, which would otherwise wipe them to 0.
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::CARRY)), gt_hex(r.carry == KEEP ? OLD_CARRY : r.carry));
        // Entry 060A0832 alone moves the actor to the floor: HEIGHT starts at 00500000 and takes
        // the FLOOR value 00A00000.
        EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), r.entry == 0x060A0832 ? "00A00000" : "00500000");
        // MOTION_WORD is one of the cleared fields, so it ends as 0 after CLEAR and as OLD without
        // it. Entry 060A0D46 stores its own 00300000 afterwards.
        const uint32_t target = r.entry == 0x060A0D46 ? 0x00300000u : r.clears ? 0u : OLD;
        EXPECT_EQ(gt_hex(k.f.get32(A + act::MOTION_WORD)), gt_hex(target));
    }
}

TEST(St112ThirdKindSetters, RefusedPaymentChangesNothing) {
    for (uint32_t e : {0x060A09B2u, 0x060A0A68u, 0x060A0B32u, 0x060A0B88u, 0x060A0D46u}) {
        SCOPED_TRACE(gt_hex(e));
        rig k({false});
        k.run(e);
        // The refusal has to come before RESET, and the 1 from the payment is still in R0 on
        // return.
        EXPECT_EQ(k.called(), std::vector<uint32_t>{PAY});
        EXPECT_EQ(k.f.c.r[0], 1u);
        k.f.expect_ram_only({});
    }
}

// In action 225 the two setters pay and then go on into another, which pays again.
TEST(St112ThirdKindSetters, FollowUpsInAction225) {
    struct {
        const char *name;
        uint32_t entry;
        std::vector<bool> paid;
        // Costs are logged for refused payments too, so the second row lists 16 twice: the first
        // payment was accepted, the second was not, and the action stays 225.
        std::vector<uint32_t> costs, calls;
        uint8_t action;
    } rows[] = {
        {"176 into 224", 0x060A0B88, {true, true}, {16, 16}, {PAY, PAY, RESET, CLEAR}, 224},
        {"176 into 224 refused", 0x060A0B88, {true, false}, {16, 16}, {PAY, PAY}, 225},
        {"178 into 225", 0x060A0BCC, {true, true}, {4, 4}, {PAY, PAY, RESET, CLEAR}, 225},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(r.paid);
        // The third row starts and ends in 225, so the action alone proves nothing there. CLEAR
        // does, since the setter for 178 on its own path does not call it.
        k.f.put8(A + act::ACTION, 225);
        k.run(r.entry);
        EXPECT_EQ(k.costs, r.costs);
        EXPECT_EQ(k.called(), r.calls);
        EXPECT_EQ(k.f.get8(A + act::ACTION), r.action);
    }
}

TEST(St112ThirdKindSetters, DepthLineTargets) {
    // The lines are 0, 0x600000 and 0xC00000. With nothing held the target is the next line up,
    // wrapping from 0xC00000 to 0; with 0x0020 or 0x8000 held it is the next one down, wrapping
    // from 0 to 0xC00000. A depth between lines, such as 0x300000, gives 0 either way.
    struct {
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    } rows[] = {
        {0, 0, 0x600000u}, {0, 0x0020, 0xC00000u},         {0x600000u, 0, 0xC00000u}, {0x600000u, 0x8000, 0},
        {0xC00000u, 0, 0}, {0xC00000u, 0x8020, 0x600000u}, {0x300000u, 0x0020, 0},    {0x300000u, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.depth) + " held " + gt_hex(r.held));
        rig k;
        k.f.put32(A + act::DEPTH, r.depth);
        k.f.put16(A + act::HELD, r.held);
        k.run(0x060A090C);
        EXPECT_EQ(k.f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(k.f.get8(A + act::MOTION), 26u);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::MOTION_WORD)), gt_hex(r.target));
    }
}

// 060A0C18 (in the reset's slot: the reset not made) and 060A0D16 (past the push of R14, R3 = the
// payment), each with R14 already pushed as the setter pushes it.
TEST(St112ThirdKindSetters, EntriesInsideSetters) {
    struct {
        const char *name;
        uint32_t entry;
        bool pr_pushed;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
    } rows[] = {
        {"053 at the reset's slot", 0x060A0C18, true, {CLEAR}, 53, 41},
        {"221/46 past R14", 0x060A0D16, false, {PAY, RESET, CLEAR}, 221, 46},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        const uint32_t own_r14 = 0x0600E000u, own_pr = 0x06004440u;
        // The stack is built as the setter would have left it at that point: R14 first, then PR if
        // the entry lies past that push. A wrong number of words would make the return pop the
        // wrong values.
        k.f.push_arg(own_r14);
        if (r.pr_pushed) k.f.push_arg(own_pr);
        k.f.c.r[4] = A;
        k.f.c.r[14] = A;
        k.f.c.r[3] = PAY;
        // When PR is already on the stack the register holds a different address, so a return to
        // own_pr proves that the stacked copy was used. Otherwise the setter still has to push the
        // register itself.
        k.f.c.pr = r.pr_pushed ? 0x06001230u : own_pr;
        EXPECT_EQ(gt_hex(k.f.run_raw(r.entry)), gt_hex(own_pr));
        EXPECT_EQ(gt_hex(k.f.c.r[14]), gt_hex(own_r14));
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(k.called(), r.calls);
        EXPECT_EQ(k.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(k.f.get8(A + act::MOTION), r.mode);
    }
}

}  // namespace
