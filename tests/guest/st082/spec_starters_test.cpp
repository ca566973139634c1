// The special actor kind's action starters and their shared ending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spec_rig.h"

namespace {

// Checks the routines that put the actor into a new action: an optional payment, a reset call, for
// some a second call that clears the speeds, and then the new action, mode and a few fields. The
// reset and payment services are stubs that leave the actor's fields alone, so any change seen
// comes from the starter itself. Tests call actor first and then override single fields or stubs.
// Refusals, the two starters that chain from action 225, the choice of depth lane and the entries
// part-way through a routine have their own tests.
constexpr uint32_t A = SP_A;
constexpr uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, PAY = game::F_0606D428;
constexpr uint32_t V = 0x11111111u, CA = 0x22222222u, H = 0x00100000u, FL = 0x00200000u, T = 0x33333333u;

// An actor in action 9, crouched, moving (speeds V), with a carried speed, a target and a height off
// its floor; the resets stubbed (they leave the fields), the payment answering `paid` (0 = paid).
void actor(guest_fixture &f, uint32_t paid = 0x100) {
    // Fields not set below keep 0x5A, which is why an untouched mode reads as 0x5A in the tests.
    f.fill(A, A + 440, 0x5A);
    for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT}) f.put32(A + off, V);
    f.put32(A + act::MOTION_WORD, T);
    f.put32(A + act::CARRY, CA);
    f.put32(A + act::HEIGHT, H);
    f.put32(A + act::FLOOR, FL);
    f.put32(A + act::DEPTH, 0x00123456u);
    f.put8(A + act::CROUCH, 7);
    f.put8(A + act::ACTION, 9);
    // Spoiling R4 forces a starter to load the actor again before its next call; one that relied
    // on the register surviving would pass 0xDEAD0000 and fail the argument check.
    f.stub(C5, [](sh2_ctx &c) { c.r[4] = 0xDEAD0000u; });  // the argument register spent
    f.stub(C6, [](sh2_ctx &c) { c.r[4] = 0xDEAD0000u; });
    f.stub(PAY, [paid](sh2_ctx &c) {  // only the low byte tells
        // The default 0x100 has a low byte of 0 and so counts as paid, although the whole word is
        // not zero; a starter testing all of R0 would wrongly refuse.
        c.r[0] = paid;
        c.r[4] = 0xDEAD0000u;
    });
    f.c.r[4] = A;
}

// GAME.BIN's payment as the points rule has it: paid when the points exceed half the price.
void gauge_payment(guest_fixture &f) {
    // Call this after actor, which installs its own payment stub at the same address.
    f.stub(PAY, [&f](sh2_ctx &c) {
        // Points are read as signed 16-bit, since a payment can leave them below zero.
        const int32_t pts = (int16_t)f.get16(A + act::GAUGE), price = (int32_t)c.r[5];
        c.r[0] = 1;
        // Price 16 needs more than 8 points: 9 pays and leaves 9 - 16 = -7, 8 is refused. On
        // refusal R0 stays 1 and the points are not touched.
        if (pts > price / 2) {
            f.put16(A + act::GAUGE, (uint16_t)(pts - price));
            c.r[0] = 0;
        }
    });
}

// Starts from action 9, so the two starters that chain from 225 take their plain path here and pay
// once.
TEST(St082SpecStarters, ActionModeAndFields) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t cost;  // 0 = free
        // When set, a call to the speed clear must follow the reset. As that service is stubbed,
        // VX still reads V afterwards unless the starter stores its own speed.
        bool speeds;   // the speeds cleared too
        uint8_t action, mode;
        uint32_t vx, carry, target, height;
    };
    // V, CA, T and H in a row mean that the field is left as actor set it. The dash stores 6.0
    // (0x00060000) and the back step -6.0 (0xFFFA0000), after the clear. The starter of 184 copies
    // the floor value into the height. A carry of 0 is stored by the starter itself, since no stub
    // writes that field.
    const row rows[] = {
        {"0609EB96 dash", 0x0609EB96, 0, true, 23, 19, 0x00060000, 0, T, H},
        {"0609EBC8 back step", 0x0609EBC8, 0, true, 24, 19, 0xFFFA0000, 0, T, H},
        {"0609EBFA 184, onto the floor", 0x0609EBFA, 0, true, 184, 27, V, 0, T, FL},
        {"0609EC2E 192", 0x0609EC2E, 0, true, 192, 28, V, 0, T, H},
        {"0609EC5A 52, the charge", 0x0609EC5A, 0, true, 52, 30, V, 0, T, H},
        {"0609EC86 64", 0x0609EC86, 0, true, 64, 29, V, 0, T, H},
        {"0609ED7A 160", 0x0609ED7A, 16, false, 160, 31, V, CA, T, H},
        {"0609EDAA 161", 0x0609EDAA, 16, false, 161, 32, V, CA, T, H},
        {"0609EE00 162", 0x0609EE00, 4, false, 162, 33, V, CA, T, H},
        {"0609EE30 163", 0x0609EE30, 8, false, 163, 34, V, CA, T, H},
        {"0609EE60 168", 0x0609EE60, 16, false, 168, 35, V, CA, T, H},
        {"0609EE90 169", 0x0609EE90, 16, false, 169, 36, V, CA, T, H},
        {"0609EEC0 224", 0x0609EEC0, 16, true, 224, 39, V, 0, T, H},
        {"0609EEFA 225", 0x0609EEFA, 4, true, 225, 40, V, 0, T, H},
        {"0609EF50 176", 0x0609EF50, 16, false, 176, 37, V, CA, T, H},
        {"0609EF94 178", 0x0609EF94, 4, false, 178, 38, V, CA, T, H},
        {"0609EFD8 53", 0x0609EFD8, 0, true, 53, 41, V, 0, T, H},
        {"0609F004 216", 0x0609F004, 0, true, 216, 42, V, CA, T, H},
        {"0609F02C 219", 0x0609F02C, 0, true, 219, 43, V, CA, T, H},
        {"0609F06C 220", 0x0609F06C, 32, true, 220, 44, V, CA, T, H},
        {"0609F0A2 221 in mode 45", 0x0609F0A2, 32, true, 221, 45, V, CA, T, H},
        {"0609F0D8 221 in mode 46", 0x0609F0D8, 32, true, 221, 46, V, CA, T, H},
        {"0609F10E 226, target 48.0", 0x0609F10E, 64, true, 226, 47, V, CA, 0x00300000, H},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        actor(f);
        f.run(w.addr);
        std::vector<uint32_t> want;
        // The payment has to come before the resets, so that a refusal can leave the actor as it
        // was.
        if (w.cost) want.push_back(PAY);
        want.push_back(C5);
        if (w.speeds) want.push_back(C6);
        EXPECT_EQ(sp_names(f.calls), sp_names(want));
        // Holds for every call in the list, even though each stub overwrites R4 on its way out.
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (w.cost) {
            EXPECT_EQ(f.calls[0].r[5], w.cost);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.target));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        // These are all the fields a starter may change. The other speeds are not listed, so a
        // starter that wrote them directly instead of leaving that to the clear would fail.
        f.expect_ram_only({{A + act::ACTION, A + act::ACTION + 1},
                           {A + act::HEIGHT, A + act::HEIGHT + 4},
                           {A + act::VX, A + act::VX + 4},
                           {A + act::MOTION_WORD, A + act::MOTION_WORD + 4},
                           {A + act::CARRY, A + act::CARRY + 4},
                           {A + act::MOTION, A + act::MOTION + 1},
                           {A + act::CROUCH, A + act::CROUCH + 1}});
    }
}

// A refused payment (low byte not 0, whatever the rest): only the payment is made, nothing changes.
TEST(St082SpecStarters, FailedPaymentChangesNothing) {
    const uint32_t paid[] = {0x0609ED7A, 0x0609EDAA, 0x0609EE00, 0x0609EE30, 0x0609EE60,
                             0x0609EE90, 0x0609EEC0, 0x0609EEFA, 0x0609EF50, 0x0609EF94,
                             0x0609F06C, 0x0609F0A2, 0x0609F0D8, 0x0609F10E};
    for (uint32_t addr : paid) {
        SCOPED_TRACE(gt_hex(addr));
        guest_fixture f(&st082_module);
        // 0xFF01 has the low byte 1, which means refused.
        actor(f, 0xFF01);
        f.put8(A + act::ACTION, 225);  // the chaining starters would go on from 225
        f.run(addr);
        EXPECT_EQ(sp_names(f.calls), sp_names(std::vector<uint32_t>{PAY}));
        f.expect_ram_only({});
    }
}

// The points under the payment rule: 9 points pay 16 (leaving -7), 8 do not; from action 225 the two
// chaining starters pay twice, and a second payment that fails leaves the first one spent.
TEST(St082SpecStarters, PointsAndTheChainFromAction225) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t action_in;
        int16_t points, after;
        uint8_t action, mode;
        size_t pays;
    };
    // From action 225, 0609EF50 pays 16 and then the 16 of action 224: 40 goes to 24 and then 8,
    // while 20 stops at 4 because 4 is not above 8. 0609EF94 pays 4 twice: 10 goes to 6 and then
    // 2, while 5 stops at 1 because 1 is not above 2. A mode of 0x5A shows that no new action was
    // started.
    const row rows[] = {
        {"160 with 9 points", 0x0609ED7A, 9, 9, -7, 160, 31, 1},
        {"160 with 8 points", 0x0609ED7A, 9, 8, 8, 9, 0x5A, 1},
        {"0609EF50 from 225, 20 points: second short", 0x0609EF50, 225, 20, 4, 225, 0x5A, 2},
        {"0609EF50 from 225, 40 points", 0x0609EF50, 225, 40, 8, 224, 39, 2},
        {"0609EF50 from 9, 20 points", 0x0609EF50, 9, 20, 4, 176, 37, 1},
        {"0609EF94 from 225, 10 points", 0x0609EF94, 225, 10, 2, 225, 40, 2},
        {"0609EF94 from 225, 5 points: second short", 0x0609EF94, 225, 5, 1, 225, 0x5A, 2},
        {"0609EF94 from 9, 3 points", 0x0609EF94, 9, 3, -1, 178, 38, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        actor(f);
        // Must follow actor, so that this payment rule replaces the fixed answer.
        gauge_payment(f);
        f.put8(A + act::ACTION, w.action_in);
        f.put16(A + act::GAUGE, (uint16_t)w.points);
        f.run(w.addr);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), w.after);
        EXPECT_EQ(calls_to(f, PAY).size(), w.pays);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        for (const call_rec &c : calls_to(f, PAY)) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// The lanes lie at depths 0, 96.0 (0x00600000) and 192.0 (0x00C00000) and wrap round. Forward goes
// to the next lane and back to the previous one, so front and back gives 192.0, and far and
// forward gives 0.
TEST(St082SpecStarters, LaneChoice) {
    struct row {
        const char *name;
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    };
    // Either 0x8000 or 0x0020 in the held word selects back; without them the choice is forward,
    // even with nothing held. The depth must match a lane exactly: 0x00600001 is one unit off and
    // leaves the target at 0.
    const row rows[] = {
        {"front, forward", 0, 0x0800, 0x00600000},
        {"front, back (0x8000)", 0, 0x8000, 0x00C00000},
        {"middle, forward", 0x00600000, 0x2000, 0x00C00000},
        {"middle, back (0x0020)", 0x00600000, 0x0020, 0},
        {"far, forward", 0x00C00000, 0x0800, 0},
        {"far, back", 0x00C00000, 0x8020, 0x00600000},
        {"off the lanes", 0x00300000, 0x8000, 0},
        {"off the lanes, forward", 0x00600001, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        actor(f);
        // Unlike actor's stub, this one really clears the target, so a starter that stored its
        // lane before the clear would lose it and fail the rows with a target other than 0.
        f.stub(C6, [&f](sh2_ctx &c) {  // the speed clear empties the target
            f.put32(A + act::MOTION_WORD, 0);
            c.r[4] = 0xDEAD0000u;
        });
        f.put32(A + act::DEPTH, w.depth);
        f.put16(A + act::HELD, w.held);
        f.run(0x0609ECD4);
        EXPECT_EQ(sp_names(f.calls), sp_names(std::vector<uint32_t>{C5, C6}));
        EXPECT_EQ(f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(f.get8(A + act::MOTION), 26u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.target));
        // The starter only picks the target; the depth itself has not moved yet.
        EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), gt_hex(w.depth));
    }
}

// The inner entries: the shared ending stores R4 at R14 + R0 + 76; 0609EFBA starts action 178.
TEST(St082SpecStarters, InnerEntries) {
    {
        SCOPED_TRACE("0609EBF0");
        guest_fixture f(&st082_module);
        actor(f);
        f.c.r[14] = A;
        f.c.r[0] = act::VX;
        f.c.r[4] = 0x12345678u;
        // Two words are on the stack, with the saved PR at R15 itself.
        sp_run_inner(f, 0x0609EBF0, 2, 0);
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), "12345678");
        // R0 comes back 76 higher than it went in, now holding the offset that was stored to.
        EXPECT_EQ(f.c.r[0], act::CARRY);
        EXPECT_TRUE(f.calls.empty());
        f.expect_ram_only({{A + act::CARRY, A + act::CARRY + 4}});
    }
    {
        SCOPED_TRACE("0609EBF0 at another offset");
        guest_fixture f(&st082_module);
        actor(f);
        f.c.r[14] = A;
        // 100 + 76 = 176, so the store follows R0 instead of being tied to the carry field, which
        // must keep its value.
        f.c.r[0] = 100;
        f.c.r[4] = 0;
        sp_run_inner(f, 0x0609EBF0, 2, 0);
        EXPECT_EQ(f.get32(A + 176), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(CA));
    }
    {
        SCOPED_TRACE("0609EFBA");
        guest_fixture f(&st082_module);
        actor(f);
        f.c.r[14] = A;
        // With R4 at 0, the entry has to take the actor from R14 for its reset call.
        f.c.r[4] = 0;
        sp_run_inner(f, 0x0609EFBA, 2, 0);
        // There is no payment in the list: this entry lies after it.
        EXPECT_EQ(sp_names(f.calls), sp_names(std::vector<uint32_t>{C5}));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::ACTION), 178u);
        EXPECT_EQ(f.get8(A + act::MOTION), 38u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(V));
    }
}

}  // namespace
