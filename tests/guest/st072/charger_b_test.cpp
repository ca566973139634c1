// The charger kind: its per-frame hooks and its movement, command and special-command checks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "charger_b_rig.h"

namespace {

using namespace charger;

// ---- Per-frame hooks.

TEST(St072ChargerB, MotionStepPicksTheModeRoutine) {
    struct row {
        uint8_t mode;
        uint32_t routine;
    };
    // Modes 16 and 26 to 33 each have a routine of their own. The other rows sit just outside
    // those values, 15 and 17, 25 and 34, plus the extremes 0 and 255, and they must fall through
    // to F_0606943C.
    const row rows[] = {
        {16, st072::F_0609DA1C}, {26, st072::F_0609D6C4}, {27, st072::F_0609D85A}, {28, st072::F_0609DCAA},
        {29, st072::F_0609DF3E}, {30, st072::F_0609E214}, {31, st072::F_0609E534}, {32, st072::F_0609E6BA},
        {33, st072::F_0609E904}, {0, game::F_0606943C},   {15, game::F_0606943C},  {17, game::F_0606943C},
        {25, game::F_0606943C},  {34, game::F_0606943C},  {255, game::F_0606943C},
    };
    for (const row &r : rows) {
        SCOPED_TRACE("mode " + std::to_string(r.mode));
        charger_rig g(
            {st072::F_0609E214, st072::F_0609E534, st072::F_0609E6BA, st072::F_0609E904, st072::F_0609EE48});
        g.f.put8(A + act::MOTION, r.mode);
        // The value 2 tells a test for exactly 1 apart from a test for non-zero. With 2 the mode
        // routine is the single call and the byte must come back as 2.
        g.f.put8(A + act::RERUN, 2);
        g.run(st072::F_0609EEA0);
        ASSERT_EQ(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, r.routine);
        EXPECT_EQ(g.f.calls[0].r[4], A);
        EXPECT_EQ(g.f.get8(A + act::RERUN), 2u);  // not 1: no re-run, the flag kept
    }
}

// With the flag at 1 the step makes two calls in a fixed order, the mode routine and then the
// check sequence F_0609EE48, and leaves the flag at 0 so that the re-run happens once.
TEST(St072ChargerB, MotionStepReRunsTheChecksOnFlagOne) {
    charger_rig g({st072::F_0609EE48});
    g.f.put8(A + act::MOTION, 30);
    g.f.put8(A + act::RERUN, 1);
    // The routine returns with R4 wiped. The second call must still get A in R4, so the step has
    // to load it again from a register or stack slot that survives the call.
    g.f.stub(st072::F_0609E214, [](sh2_ctx &c) { c.r[4] = 0; });
    g.run(st072::F_0609EEA0);
    // Each pair is the called address and the return address the callee saw in PR, so a row fixes
    // the call site as well as the callee.
    EXPECT_EQ(g.called(), (calls{{st072::F_0609E214, 0x0609EEFA}, {st072::F_0609EE48, 0x0609EF4A}}));
    EXPECT_EQ(g.f.calls[1].r[4], A);
    EXPECT_EQ(g.f.get8(A + act::RERUN), 0u);
}

// Enters the step at its tail, with the stack laid out as the routine's own pushes would leave it.
// R14 goes down first and PR on top, so the tail must pop PR before R14 and finish with the stack
// pointer at its starting value.
TEST(St072ChargerB, ReRunTailStoresR3AndPops) {
    charger_rig g;
    g.f.put8(A + act::RERUN, 7);
    const uint32_t top = g.f.c.r[15];
    g.f.c.r[14] = A;
    g.f.push_arg(0x11111111u);  // R14
    g.f.push_arg(0x0609AAAAu);  // PR
    // Only the low byte of R3 may reach the flag. 0x1234500 ends in 00, so the 7 stored above has
    // to become 0.
    g.f.c.r[3] = 0x1234500u;
    g.f.run_raw(0x0609EF50);
    EXPECT_EQ(g.f.get8(A + act::RERUN), 0u);
    EXPECT_EQ(g.f.c.r[14], 0x11111111u);
    EXPECT_EQ(g.f.c.pr, 0x0609AAAAu);
    EXPECT_EQ(g.f.c.r[15], top);
}

TEST(St072ChargerB, CheckSequence) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t special_r0, command_r0;
        bool movement_clears;  // the movement check clears the check byte
        std::vector<uint32_t> made;
    };
    const uint32_t MV = st072::F_0609EABE, SP = st072::F_0609ED9E, CM = st072::F_0609EC12;
    // The calls come in the order movement, special, command, and a call that is not due is
    // skipped without disturbing the rest. A pending reaction suppresses all three, bits 3 and 4
    // select none of them, and 0x02 alone selects the command check. A special that starts also
    // ends the sequence, so the command check is not reached.
    const row rows[] = {
        {"reaction pending", 5, 0x1F, 0, 0, false, {}},
        {"bits 3 and 4 only", 0, 0x18, 0, 0, false, {}},
        {"all, special starts", 0, 0x1F, 1, 0, false, {MV, SP}},
        {"all, special not", 0, 0x1F, 0, 1, false, {MV, SP, CM}},
        {"special's high byte only", 0, 0x07, 0x100, 0, false, {MV, SP, CM}},
        {"command only", 0, 0x02, 0, 1, false, {CM}},
        {"read again after movement", 0, 0x07, 0, 0, true, {MV}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        charger_rig g;
        // Clearing the check byte from inside the movement check shows that the byte is loaded
        // again afterwards. With 0x07 on entry, a copy kept from the start would still call the
        // special and command checks, but the row expects movement alone.
        g.f.stub(MV, [&](sh2_ctx &c) {
            if (r.movement_clears) g.f.put8(A + act::CHECKS, 0);
            clobber_r4(c);
        });
        // The special check's answer is judged by its low byte. 0x100 has a low byte of 0, so it
        // counts as not started and the command check still runs, while 1 stops the sequence.
        g.f.stub(SP, [&](sh2_ctx &c) {
            c.r[0] = r.special_r0;
            clobber_r4(c);
        });
        g.f.stub(CM, [&](sh2_ctx &c) { c.r[0] = r.command_r0; });
        g.f.put8(A + act::REACTION, r.reaction);
        g.f.put8(A + act::CHECKS, r.checks);
        g.run(st072::F_0609EE48);
        EXPECT_EQ(g.callees(), r.made);
        for (const call_rec &c : g.f.calls) EXPECT_EQ(c.r[4], A);
    }
}

// Three calls in a row, the last made as a jump: its PR is the sentinel, so F_0606925C returns
// straight to this routine's caller. The two F_0606925C calls differ in the address in R5 and in
// R6, 8 and then 9, and these pairs must stay together.
TEST(St072ChargerB, Recognisers) {
    charger_rig g;
    g.run(st072::F_0609EA9C);
    ASSERT_EQ(g.called(), (calls{{game::F_0606CE6E, 0x0609EAA6},
                                 {game::F_0606925C, 0x0609EAB0},
                                 {game::F_0606925C, SH2_SENTINEL_PR}}));
    EXPECT_EQ(g.f.calls[0].r[4], A);
    EXPECT_EQ(g.f.calls[1].r[4], A);
    EXPECT_EQ(g.f.calls[1].r[5], 0x06092D9Au);
    EXPECT_EQ(g.f.calls[1].r[6], 8u);
    EXPECT_EQ(g.f.calls[2].r[4], A);
    EXPECT_EQ(g.f.calls[2].r[5], 0x06092CECu);
    EXPECT_EQ(g.f.calls[2].r[6], 9u);
}

// ---- Movement check.

TEST(St072ChargerB, MovementRules) {
    struct row {
        const char *name;
        uint8_t action, facing, posture;
        uint16_t held;
        uint32_t setter;  // 0: none
        uint8_t facing_after;
    };
    const uint32_t PL = st072::F_0609D45E, JU = game::F_0606AB4E, TU = game::F_0606AAAC,
                   LT = game::F_0606AAF4, LO = game::F_0606AA5C, RA = game::F_0606AA84, WA = game::F_0606AB1C,
                   ST = game::F_0606AA00;
    // Rows that hold several bits settle which check comes first. 0x0810 has both 0x0800 and
    // 0x0010 and goes to the plane setter, 0x0090 has 0x0010 and 0x0080 and jumps. 0x00A0 with
    // facing 0 and posture 0 lowers, because walking needs the side bit without 0x0020. In action
    // 22, 0x0100 does not prevent the stop but 0x0080 does.
    const row rows[] = {
        {"plane wins over jump", 16, 0, 0, 0x0810, PL, 0},
        {"plane bit 0x8000", 25, 0, 0, 0x8000, PL, 0},
        {"plane bit 0x2000", 16, 0, 0, 0x2000, PL, 0},
        {"jump", 16, 0, 0, 0x0010, JU, 0},
        {"jump ignored in 25, walks on", 25, 0, 1, 0x0010, RA, 0},
        {"turn to 0", 16, 1, 0, 0x0080, TU, 0},
        {"turn to 1", 16, 0, 0, 0x0040, TU, 1},
        {"no turn in 17", 17, 1, 0, 0x0080, 0, 1},
        {"low turn to 0", 21, 1, 1, 0x00A0, LT, 0},
        {"low turn to 1", 16, 0, 1, 0x0060, LT, 1},
        {"no low turn in 19, raise", 19, 1, 1, 0x0080, RA, 1},
        {"lower", 16, 0, 0, 0x0020, LO, 0},
        {"no lower in 20, raise", 20, 0, 1, 0x0000, RA, 0},
        {"lowered in 20 stays", 20, 0, 0, 0x0020, 0, 0},
        {"21 skips raise and walk", 21, 0, 1, 0x0000, 0, 0},
        {"walk facing 0", 16, 0, 0, 0x0080, WA, 0},
        {"walk facing 1", 1, 1, 0, 0x0040, WA, 1},
        {"diagonal does not walk", 16, 0, 0, 0x00A0, LO, 0},
        {"0x90 jumps first", 16, 0, 0, 0x0090, JU, 0},
        {"walk needs 16 or 1", 22, 0, 0, 0x0080, 0, 0},
        {"stop", 22, 0, 0, 0x0100, ST, 0},
        {"facing 2 never turns or walks", 16, 2, 0, 0x00C0, 0, 2},
        {"facing 2 still stops", 22, 2, 0, 0x0000, ST, 2},
        {"posture 2 only plane, jump, stop", 22, 0, 2, 0x0000, ST, 0},
        {"posture 2 no lower", 16, 0, 2, 0x0020, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        charger_rig g;
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put8(A + act::CROUCH, r.posture);
        g.f.put16(A + act::HELD, r.held);
        g.run(st072::F_0609EABE);
        if (r.setter == 0) {
            EXPECT_TRUE(g.f.calls.empty());
        } else {
            // The setter is reached by a jump, so it sees the sentinel PR. The check must
            // therefore have popped its own frame first, or the setter would return with the stack
            // and R14 still wrong.
            ASSERT_EQ(g.called(), (calls{{r.setter, SH2_SENTINEL_PR}}));
            EXPECT_EQ(g.f.calls[0].r[4], A);
            EXPECT_EQ(g.f.calls[0].r[14], GT_CANARY + 14);  // R14 restored before the setter
        }
        // A turn writes the facing byte as well as choosing a setter: 0x0080 takes it from 1 to 0
        // and 0x0040 from 0 to 1. Where the turn is refused, as in action 17, the old value has to
        // stay.
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing_after);
    }
}

// Enters the movement check halfway, at the walk test for facing 1, so the registers that the
// earlier part would have filled are set by hand.
TEST(St072ChargerB, MovementWalkContinuation) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t r5, action;
        uint32_t setter;
    };
    const row rows[] = {
        {"facing 1 walks", 1, 0x0040, 16, game::F_0606AB1C},
        {"facing 0 does not", 0, 0x0040, 16, 0},
        {"then the stop", 1, 0x0000, 22, game::F_0606AA00},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        charger_rig g;
        g.f.put8(A + act::FACING, r.facing);
        g.f.c.r[0] = 0xF0;
        g.f.c.r[5] = r.r5;
        // The caller's R14 must be on the stack before R14 is reused for the action, since the
        // code from here on pops it. The canary and the stack top checked at the end would both be
        // off without this push.
        g.f.push_arg(g.f.c.r[14]);
        g.f.c.r[14] = r.action;
        g.f.c.r[4] = A;
        g.f.calls.clear();
        g.f.run_raw(0x0609EBF0);
        if (r.setter == 0) {
            EXPECT_TRUE(g.f.calls.empty());
        } else {
            ASSERT_EQ(g.callees(), (std::vector<uint32_t>{r.setter}));
        }
        EXPECT_EQ(g.f.c.r[14], GT_CANARY + 14);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
}

// ---- Command and attack check, special-command check.

TEST(St072ChargerB, CommandAndAttack) {
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        uint32_t r0, setter, ret;
        uint8_t facing, s2_after, s3_after, s4_after;
        uint32_t sel152, sel148;  // 0xEE: untouched
    };
    constexpr uint32_t U = 0xEE;
    // The slot flags are tried before the buttons, in the order 2, 3, 4, and a row clears just the
    // flag it uses. Slot 2 sets facing 0, slot 3 sets facing 1 and slot 4 leaves it. Action 23
    // passes over 2 and 3, and action 24 passes over 4. Among the buttons, 4 counts when held
    // without 0x0020, but has to be newly pressed with it: held 0x0024 and nothing pressed starts
    // nothing.
    const row rows[] = {
        {"slot 2", 16, 1, 1, 1, 0, 0, 1, st072::F_0609D402, 0x0609EC4A, 0, 0, 1, 1, U, U},
        {"slot 3", 16, 0, 1, 1, 0, 0, 1, st072::F_0609D402, 0x0609EC62, 1, 0, 0, 1, U, U},
        {"slot 4", 16, 0, 0, 1, 0, 0, 1, st072::F_0609D430, 0x0609EC7E, 9, 0, 0, 0, U, U},
        {"23 keeps 2 and 3, takes 4", 23, 1, 1, 1, 0, 0, 1, st072::F_0609D430, 0x0609EC7E, 9, 1, 1, 0, U, U},
        {"24 keeps 4", 24, 0, 0, 1, 0, 0, 0, 0, 0, 9, 0, 0, 1, U, U},
        {"24 takes 3", 24, 0, 1, 1, 0, 0, 1, st072::F_0609D402, 0x0609EC62, 1, 0, 0, 1, U, U},
        {"no dir, press 1", 16, 0, 0, 0, 0x0004, 0x0001, 1, game::F_0606AF70, 0x0609ECB4, 9, 0, 0, 0, U, U},
        {"no dir, hold 4", 16, 0, 0, 0, 0x0004, 0, 1, st072::F_0609D530, 0x0609ECCA, 9, 0, 0, 0, 0, U},
        {"side, hold 4", 16, 0, 0, 0, 0x0044, 0, 1, st072::F_0609D530, 0x0609ECCA, 9, 0, 0, 0, 1, U},
        {"other side, press 1", 16, 0, 0, 0, 0x0080, 0x0001, 1, game::F_0606AF70, 0x0609ECB4, 9, 0, 0, 0, U,
         U},
        {"no dir, press 4 only", 16, 0, 0, 0, 0, 0x0004, 0, 0, 0, 9, 0, 0, 0, U, U},
        {"low, press 1", 16, 0, 0, 0, 0x0020, 0x0001, 1, game::F_0606B058, 0x0609ED2C, 9, 0, 0, 0, U, U},
        {"low, press 4", 16, 0, 0, 0, 0x0020, 0x0004, 1, st072::F_0609D59C, 0x0609ED42, 9, 0, 0, 0, U, 0},
        {"low, hold 4 only", 16, 0, 0, 0, 0x0024, 0, 0, 0, 0, 9, 0, 0, 0, U, U},
        {"low diagonal, press 4", 16, 0, 0, 0, 0x00A0, 0x0004, 1, st072::F_0609D59C, 0x0609ED42, 9, 0, 0, 0,
         U, 1},
        {"low 0x60, press 1", 16, 0, 0, 0, 0x0060, 0x0001, 1, game::F_0606B058, 0x0609ED2C, 9, 0, 0, 0, U, U},
        {"0x90 matches no row", 16, 0, 0, 0, 0x0094, 0x0005, 0, 0, 0, 9, 0, 0, 0, U, U},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        charger_rig g;
        g.f.put8(A + act::ACTION, r.action);
        // 9 is neither of the two facings the check writes, so a row that expects 9 proves the
        // byte was not written.
        g.f.put8(A + act::FACING, 9);
        g.f.put8(A + done_of(2), r.s2);
        g.f.put8(A + done_of(3), r.s3);
        g.f.put8(A + done_of(4), r.s4);
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put32(A + act::AHEIGHT, U);
        g.f.put32(A + act::AX, U);
        // The setter resets the motion fields: the selectors are written after it.
        for (uint32_t s : {st072::F_0609D530, st072::F_0609D59C})
            g.f.stub(s, [&](sh2_ctx &c) {
                // Both fields are overwritten as the setter runs, so a selector stored too early
                // would be lost as 0x77. Wiping R4 also means the later store needs its own copy
                // of the address A.
                g.f.put32(A + act::AHEIGHT, 0x77);
                g.f.put32(A + act::AX, 0x77);
                c.r[4] = 0;
            });
        EXPECT_EQ(g.run(st072::F_0609EC12), r.r0);
        if (r.setter == 0) {
            EXPECT_TRUE(g.f.calls.empty());
        } else {
            ASSERT_EQ(g.called(), (calls{{r.setter, r.ret}}));
            EXPECT_EQ(g.f.calls[0].r[4], A);
        }
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(g.f.get8(A + done_of(2)), r.s2_after);
        EXPECT_EQ(g.f.get8(A + done_of(3)), r.s3_after);
        EXPECT_EQ(g.f.get8(A + done_of(4)), r.s4_after);
        const bool reset = r.setter == st072::F_0609D530 || r.setter == st072::F_0609D59C;
        // Three outcomes are told apart here. For the side row with 4 held, the setter leaves 0x77
        // in both fields and the check then puts 1 in AHEIGHT, so AX stays 0x77. In a row with
        // another setter or none, both keep 0xEE.
        EXPECT_EQ(g.f.get32(A + act::AHEIGHT), r.sel152 != U ? r.sel152 : reset ? 0x77u : U);
        EXPECT_EQ(g.f.get32(A + act::AX), r.sel148 != U ? r.sel148 : reset ? 0x77u : U);
    }
}

// Slot 8 needs bit 4 among the changed buttons and no direction held. With a direction it is
// passed over and keeps its flag, and slot 9 may still start on the same bit. Slot 9 tries bit 4,
// then 1, then 2, so 0x0003 takes the routine for 1. A flag is cleared only when its move starts.
TEST(St072ChargerB, SpecialCommands) {
    struct row {
        const char *name;
        uint8_t s8, s9;
        uint16_t held, changed;
        uint32_t r0, setter, ret;
        uint8_t s8_after, s9_after;
    };
    const row rows[] = {
        {"slot 8", 1, 1, 0x0004, 0x0004, 1, st072::F_0609D5C4, 0x0609EDBC, 0, 1},
        {"slot 8 with a direction: slot 9", 1, 1, 0x0010, 0x0004, 1, st072::F_0609D688, 0x0609EDE4, 1, 0},
        {"slot 9, 0x0005: bit 4 wins", 0, 1, 0, 0x0005, 1, st072::F_0609D688, 0x0609EDE4, 0, 0},
        {"slot 9, 0x0003: bit 1", 0, 1, 0, 0x0003, 1, st072::F_0609D634, 0x0609EDF2, 0, 0},
        {"slot 9, 0x0002", 0, 1, 0, 0x0002, 1, st072::F_0609D5FA, 0x0609EE00, 0, 0},
        {"slot 9 without the bits stays", 0, 1, 0, 0x0F08, 0, 0, 0, 0, 1},
        {"slot 8 with a direction alone", 1, 0, 0x0080, 0, 0, 0, 0, 1, 0},
        {"no flags", 2, 0, 0, 0x0007, 0, 0, 0, 2, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        charger_rig g;
        g.f.put8(A + done_of(8), r.s8);
        g.f.put8(A + done_of(9), r.s9);
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::CHANGED, r.changed);
        EXPECT_EQ(g.run(st072::F_0609ED9E), r.r0);
        if (r.setter == 0) {
            EXPECT_TRUE(g.f.calls.empty());
        } else {
            ASSERT_EQ(g.called(), (calls{{r.setter, r.ret}}));
            EXPECT_EQ(g.f.calls[0].r[4], A);
        }
        EXPECT_EQ(g.f.get8(A + done_of(8)), r.s8_after);
        EXPECT_EQ(g.f.get8(A + done_of(9)), r.s9_after);
    }
}

// Runs two short entry points by themselves. Their zero in R0 is the same answer that the checks
// above give when nothing starts.
TEST(St072ChargerB, ChecksThatReturnZero) {
    for (uint32_t e : {0x0609ED9Au, 0x0609EE20u}) {
        SCOPED_TRACE(gt_hex(e));
        charger_rig g;
        EXPECT_EQ(g.run(e), 0u);
    }
}

}  // namespace
