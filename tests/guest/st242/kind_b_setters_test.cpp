// Kind B's action setters: the calls with their return points, the fields each writes (and leaves),
// the spending setters at the points bound, the point of action 163, and the entries inside a setter.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/module.h"
#include "harness/guest_fixture.h"
#include "stage/setter_calls.h"

namespace {

// Enters each action setter on a filled actor and compares the fields and calls afterwards. The
// fill marks what a setter left alone, and stubs take the place of the shared routines, of which
// F_0606D428 decides whether the points suffice and F_0606C612 clears the speeds. The return
// points listed in the first test are also where the last test enters two setters halfway.
constexpr uint32_t A = 0x060C1004u;
constexpr uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, C62E = game::F_0606C62E,
                   C66E = game::F_0606C66E, D428 = game::F_0606D428;

// Adds the comparison itself, 1 for a record of this address and 0 otherwise.
size_t count(const guest_fixture &f, uint32_t addr) {
    size_t n = 0;
    for (const call_rec &r : f.calls) n += r.addr == addr;
    return n;
}

// Each line holds a setter's entry and its calls in order, as the routine called and the address
// it comes back to. In the spending setters F_0606D428 must stay first: a refusal may then leave
// the actor untouched, since neither the reset nor the clearing has run.
TEST(St242KindBSetters, CallsAndReturnPoints) {
    expect_setter_calls(
        &st242_module, 0,
        {
            {0x0609CC1E, {{C5F0, 0x0609CC28}, {C612, 0x0609CC2E}}},
            {0x0609CCE2, {{D428, 0x0609CCEE}, {C5F0, 0x0609CCFA}, {C612, 0x0609CD00}, {C66E, 0}}},
            {0x0609CD94, {{C62E, 0x0609CD9E}, {C5F0, 0x0609CDA4}, {C612, 0x0609CDAA}, {C66E, 0}}},
            {0x0609CDCA, {{D428, 0x0609CDD6}, {C5F0, 0x0609CDE2}, {C612, 0x0609CDE8}, {C66E, 0}}},
            {0x0609CF12, {{D428, 0x0609CF1E}, {C5F0, 0x0609CF2A}}},
            {0x0609CF42, {{D428, 0x0609CF4E}, {C5F0, 0x0609CF5A}}},
            {0x0609D078, {{C5F0, 0x0609D082}, {C612, 0x0609D088}}},
        });
}

// The action, the mode, the low-posture flag and the fields each writes; what it does not write keeps
// the fill (0xEE bytes), the speeds too where the setter keeps them.
TEST(St242KindBSetters, Fields) {
    // Stands for a longword still holding the fill. The 16-bit timer column writes the same state
    // as 0xEEEE.
    constexpr uint32_t K = 0xEEEEEEEEu;
    // The columns from vx to word are fields of the block the clearing routine handles; carry,
    // height and timer lie outside it.
    struct row {
        uint32_t entry;
        uint8_t action, mode;
        uint32_t vx, vh, vd, ax, word, carry, height;
        uint16_t timer;
    };
    // Action 163 keeps a target point in the speed fields instead of speeds: X plus 32.0, the
    // floor and the depth. Actions 177 and 178 show the six patterns set up below because they
    // skip the clearing. Action 216 has three setters that differ only in the 0, 1 or 2 they store
    // in AX, the value the distant strike reads as its variant.
    const row rows[] = {
        {0x0609CC1E, 23, 19, 0x00080000, K, K, K, K, 0, K, 0xEEEE},
        {0x0609CC50, 24, 19, 0xFFF80000, K, K, K, K, 0, K, 0xEEEE},
        {0x0609CC82, 184, 2, K, K, K, K, K, 0, 0x00123456, 0xEEEE},
        {0x0609CCB6, 57, 27, K, K, K, K, K, 0, K, 0xEEEE},
        {0x0609CCE2, 160, 28, K, K, K, K, K, 0, K, 0xEEEE},
        {0x0609CD50, 161, 29, K, K, K, K, K, 0, K, 0xEEEE},
        {0x0609CD94, 162, 30, K, K, K, K, K, K, K, 0},
        {0x0609CDCA, 163, 31, 0x00840000, 0x00123456, 0x00330000, K, K, 0, K, 0xEEEE},
        {0x0609CE38, 168, 32, K, K, K, K, K, K, K, 0xEEEE},
        {0x0609CE94, 222, 35, K, K, K, K, 0x00800000, 0, K, 0xEEEE},
        {0x0609CED4, 223, 36, K, K, K, K, K, 0, K, 0},
        {0x0609CF12, 177, 33, 0x11111111, 0x22222222, 0x33333333, 0x44444444, 0x66666666, K, K, 0xEEEE},
        {0x0609CF42, 178, 34, 0x11111111, 0x22222222, 0x33333333, 0x44444444, 0x66666666, K, K, 0xEEEE},
        {0x0609CF72, 52, 37, K, K, K, K, K, 0, K, 0xEEEE},
        {0x0609CF9E, 56, 38, K, K, K, K, K, 0, K, 0xEEEE},
        {0x0609CFE4, 216, 39, K, K, K, 0, K, 0, K, 0xEEEE},
        {0x0609D014, 216, 39, K, K, K, 1, K, 0, K, 0xEEEE},
        {0x0609D046, 216, 39, K, K, K, 2, K, 0, K, 0xEEEE},
        {0x0609D078, 218, 40, 0x00080000, K, K, K, K, 0, K, 0xEEEE},
        {0x0609D0AA, 218, 40, 0x00100000, K, K, K, K, 0, K, 0xEEEE},
        {0x0609D0DC, 220, 41, K, K, K, K, K, K, K, 0},
        {0x0609D134, 224, 42, 0x00020000, 0x000C0000, K, K, K, 0, K, 0xEEEE},
        {0x0609D16C, 224, 42, 0x00080000, 0x00080000, K, K, K, 0, K, 0xEEEE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st242_module);
        for (uint32_t s : {C62E, C5F0, C66E}) f.stub(s);
        // The speeds' clearing stands for GAME.BIN's: the six longwords from +136 at 0xEE.
        f.stub(C612, [&f](sh2_ctx &c) {
            // Writes 0xEE where the real routine clears, inclusive of the motion word. A zero
            // found later, such as AX for the first setter of action 216, must then come from the
            // setter itself.
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(c.r[4] + o, 0xEEEEEEEEu);
        });
        // The nonzero upper byte makes a setter that tests the whole of R0 take the wrong branch.
        f.stub_ret(D428, 0x100);  // spent: the low byte 0
        f.fill(A, A + 440, 0xEE);
        // The floor, X and depth get different values so that a field copied from the wrong source
        // shows up.
        f.put32(A + act::FLOOR, 0x00123456);
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::DEPTH, 0x00330000);
        f.put8(A + act::FACING, 0);
        // Six different longwords laid over the speed block, so a speed that is kept can be told
        // from one that is moved or cleared. The fifth, 0x55555555, has no column in the table.
        const uint32_t moving[6] = {0x11111111, 0x22222222, 0x33333333, 0x44444444, 0x55555555, 0x66666666};
        for (int k = 0; k < 6; ++k) f.put32(A + act::VX + 4 * k, moving[k]);
        f.c.r[4] = A;
        f.run(w.entry);
        // These two setters let the actor carry on with the motion it had, so the clearing routine
        // must not be called at all.
        const bool kept = w.entry == 0x0609CF12 || w.entry == 0x0609CF42;
        EXPECT_EQ(count(f, C612), kept ? 0u : 1u);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(w.vd));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.word));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.timer);
    }
}

// The spending setters at the points bound: one point above half the cost spends it, half the cost
// changes nothing at all (not the facing either) and answers R0 = 1.
TEST(St242KindBSetters, SpendingAtTheBound) {
    // The points are signed because a spend may take them below zero; an action of 0x5A is the
    // fill and marks a refused case.
    struct row {
        uint32_t entry;
        int16_t points, left;
        uint8_t action;
    };
    // The costs follow from the differences: 32, 16, 4 and 64. With a cost of 32, 17 points are
    // above half and leave -15, while 16 are not and stay 16.
    const row rows[] = {
        {0x0609CD50, 17, -15, 161}, {0x0609CD50, 16, 16, 0x5A}, {0x0609CDCA, 9, -7, 163},
        {0x0609CDCA, 8, 8, 0x5A},   {0x0609CF42, 3, -1, 178},   {0x0609CF42, 2, 2, 0x5A},
        {0x0609D0DC, 33, -31, 220}, {0x0609D0DC, 32, 32, 0x5A},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(::testing::Message() << gt_hex(w.entry) << " with " << w.points);
        guest_fixture f(&st242_module);
        // Models the spending routine, with the actor in R4 and the cost in R5, so the table tests
        // the cost each setter passes as well as its reaction to the answer.
        f.stub(D428, [&f](sh2_ctx &c) {
            const int16_t p = (int16_t)f.get16(c.r[4] + act::GAUGE);
            // The comparison is strict, so exactly half the cost is refused.
            const bool spent = p > (int32_t)c.r[5] / 2;
            if (spent) f.put16(c.r[4] + act::GAUGE, (uint16_t)(p - (int32_t)c.r[5]));
            // Only the low byte carries the answer, 0 for spent and 1 for refused. The setter has
            // to reduce 0x101 to the plain 1 expected in R0 below.
            c.r[0] = spent ? 0x100u : 0x101u;
        });
        for (uint32_t s : {C5F0, C612, C66E}) f.stub(s);
        f.fill(A, A + 440, 0x5A);
        f.put16(A + act::GAUGE, (uint16_t)w.points);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), w.left);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        const bool refused = w.action == 0x5A;
        EXPECT_EQ(count(f, C5F0), refused ? 0u : 1u);
        if (refused) {
            EXPECT_EQ(f.c.r[0], 1u);
            EXPECT_EQ(count(f, C66E), 0u) << "the facing stays";
        }
    }
}

// Action 163's point lies 0x00200000 ahead along the facing the actor has after the reset.
TEST(St242KindBSetters, Action163PointAhead) {
    // X is 100.0, so 32.0 ahead gives 132.0 (0x0084) at facing 0 and 68.0 (0x0044) at facing 1.
    const struct {
        uint8_t facing;
        const char *x;
    } rows[] = {{0, "00840000"}, {1, "00440000"}};
    for (const auto &w : rows) {
        SCOPED_TRACE(w.facing);
        guest_fixture f(&st242_module);
        // The empty stubs leave the facing as the case sets it, so the sign of the offset depends
        // on that byte alone.
        for (uint32_t s : {C5F0, C612, C66E}) f.stub(s);
        f.stub_ret(D428, 0);
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, 0x00640000);
        f.put8(A + act::FACING, w.facing);
        f.c.r[4] = A;
        f.run(0x0609CDCA);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), w.x);
    }
}

// The entries inside a setter with the frame in place: 0609CDD6 past the spending call (only R0's low
// byte counts), 0609D088 past the speeds' clearing.
TEST(St242KindBSetters, EntriesInsideTheSetters) {
    {
        // The refusal path from the return point of the spending call. No stub is needed for it,
        // as it leaves before the reset, the clearing and the facing.
        guest_fixture f(&st242_module);
        f.fill(A, A + 440, 0xEE);
        f.c.r[0] = 0x101;
        run_setter_piece(f, 0x0609CDD6, A);
        EXPECT_EQ(f.get8(A + act::ACTION), 0xEEu) << "refused";
        EXPECT_EQ(f.c.r[0], 1u);
    }
    {
        // The accepted path from the same entry, which runs through the three later calls; the
        // upper byte of R0 is set again and must be ignored.
        guest_fixture f(&st242_module);
        for (uint32_t s : {C5F0, C612, C66E}) f.stub(s);
        f.fill(A, A + 440, 0xEE);
        f.put32(A + act::X, 0x00640000);
        f.put8(A + act::FACING, 1);
        f.c.r[0] = 0x100;
        run_setter_piece(f, 0x0609CDD6, A);
        EXPECT_EQ(f.get8(A + act::ACTION), 163u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00440000");
        // Asserted before the last record is read, which must be the facing call with the actor
        // still in R4.
        ASSERT_EQ(count(f, C66E), 1u) << "on to the facing";
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
    }
    {
        // This entry lies behind both calls of its setter, so the fields are written without any
        // stub.
        guest_fixture f(&st242_module);
        f.fill(A, A + 440, 0xEE);
        run_setter_piece(f, 0x0609D088, A);
        EXPECT_EQ(f.get8(A + act::ACTION), 218u);
        EXPECT_EQ(f.get8(A + act::MOTION), 40u);
        // The facing byte holds 0xEE here and the speed is still plus 8.0, so the setter does not
        // mirror it.
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00080000");
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
    }
}

}  // namespace
