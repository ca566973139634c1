// The flyer kind's framework: the motion step's modes and re-run, the check sequence, the reaction step,
// the ground check, the command and attack check, and the two setter tails of its own.
#include <gtest/gtest.h>

#include <string>

#include "flyer_rig.h"

namespace {

using flyer::A;
using flyer::rig;

// The byte the command check tests in three command slots. The slots are four bytes apart, so slot
// n's byte is at COMMANDS + 2 + 4n.
constexpr uint32_t SLOT2 = act::COMMANDS + 10, SLOT3 = act::COMMANDS + 14, SLOT4 = act::COMMANDS + 18;

// Modes with a routine of their own go to it; the rest of the table falls to the shared 06943C.
// The check sequence 0A0D68 follows when RERUN is exactly 1.
TEST(St072Flyer, MotionStepPicksTheModeAndRerunsTheChecksOnlyForOne) {
    struct row {
        uint8_t mode, rerun;
        std::string calls;
        uint8_t rerun_after;
    };
    // 25, 33, 41 and 255 lie between or beyond the listed modes and must take the shared routine.
    // The last two rows fix the re-run rule: 1 adds the call to 0A0D68 and ends as 0, while 2 adds
    // nothing and stays 2.
    const row rows[] = {
        {17, 0, "09F668", 0},        {28, 0, "09F96C", 0}, {32, 0, "09FE1C", 0}, {34, 0, "0A012E", 0},
        {35, 0, "0A029C", 0},        {37, 0, "09FB78", 0}, {40, 0, "0A059C", 0}, {0, 0, "06943C", 0},
        {25, 0, "06943C", 0},        {33, 0, "06943C", 0}, {41, 0, "06943C", 0}, {255, 0, "06943C", 0},
        {37, 1, "09FB78 0A0D68", 0}, {0, 2, "06943C", 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE("mode " + std::to_string(w.mode) + " re-run " + std::to_string(w.rerun));
        // These stand in for the mode routines and the check sequence, so a row records which one
        // was chosen without running it. With 0A0D68 stubbed, the 0 left in RERUN has to be
        // written by the motion step itself.
        rig r({st072::F_0609F668, st072::F_0609F96C, st072::F_0609FE1C, st072::F_060A012E, st072::F_060A029C,
               st072::F_0609FB78, st072::F_060A059C, st072::F_060A0D68});
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.run(st072::F_060A0DDC);
        EXPECT_EQ(r.names(), w.calls);
        // The stubs overwrite R4, so in the re-run row this holds for the second call only if the
        // step loads the actor again.
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
}

// A non-zero REACTION skips the whole sequence. Otherwise the CHECKS bits select the calls, in an
// order that isn't the bit order: bit 1's 0A0C08 comes fourth, and a result from it suppresses bit
// 3's 0A0D52 after it.
TEST(St072Flyer, CheckSequenceRunsTheFlaggedChecksInItsOrder) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t bit1_result;
        std::string calls;
    };
    // 0x0A sets bits 1 and 3, giving 0A0C08 then 0A0D52. Its result of 0x100 is non-zero as a word
    // but 0 in the low byte, so it counts as nothing started and bit 3's check still runs.
    const row rows[] = {
        {"reaction pending", 3, 0x1F, 0, ""},
        {"all, bit 1 starts nothing", 0, 0x1F, 0, "0A0AFA 0A0D56 0A0D64 0A0C08 0A0D52"},
        {"all, bit 1 starts an action", 0, 0x1F, 1, "0A0AFA 0A0D56 0A0D64 0A0C08"},
        {"bit 1's low byte 0", 0, 0x0A, 0x100, "0A0C08 0A0D52"},
        {"bit 3 alone", 0, 0x08, 0, "0A0D52"},
        {"bit 0 alone", 0, 0x01, 1, "0A0AFA"},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r({st072::F_060A0AFA, st072::F_060A0D56, st072::F_060A0D64, st072::F_060A0D52});
        const uint32_t res = w.bit1_result;
        // The rig's own stub spoils R4 and gives no result, while the sequence branches on this
        // routine's R0, so the row's value is returned here.
        r.f.stub(st072::F_060A0C08, [res](sh2_ctx &c) { c.r[0] = res; });
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.checks);
        r.run(st072::F_060A0D68);
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// 09F3E6 is called first when three things hold together: the action is 96 to 98, AX is negative
// as a signed word, and button 0x04 is among those pressed. 069540 ends the step either way.
TEST(St072Flyer, ReactionStepTakesAction192OnlyInActions96To98) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        std::string calls;
    };
    // 95 and 99 are the neighbours just outside the action range. The AX values run from the
    // lowest negative, 0x80000000, to -1, with 0 already failing. Pressed 0x0005 passes because it
    // contains 0x04.
    const row rows[] = {
        {"97, falling back, 0x04", 97, 0xFFFF0000u, 0x0004, "09F3E6 069540"},
        {"96", 96, 0x80000000u, 0x0005, "09F3E6 069540"},
        {"98", 98, 0xFFFFFFFFu, 0x0004, "09F3E6 069540"},
        {"99", 99, 0xFFFF0000u, 0x0004, "069540"},
        {"95", 95, 0xFFFF0000u, 0x0004, "069540"},
        {"+148 is 0", 97, 0, 0x0004, "069540"},
        {"button 0x01 only", 97, 0xFFFF0000u, 0x0001, "069540"},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r({st072::F_0609F3E6});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::REACTION, 7);
        r.run(st072::F_060A0E66);
        EXPECT_EQ(r.names(), w.calls);
        // The last call is 069540, reached as a tail call: PR is already the outer return address,
        // R4 is the actor again even after 09F3E6 spoiled it, and R0 carries the REACTION value 7.
        const call_rec last = r.made().back();
        EXPECT_EQ(gt_hex(last.r[4]), gt_hex(A));
        EXPECT_EQ(last.r[0], 7u);
        EXPECT_EQ(last.pr, SH2_SENTINEL_PR);
        // The rig clears the actor record, so both 9999s are written by the step, in the rows
        // without 09F3E6 as well.
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(A + act::STUN_MAX), 9999u);
    }
}

// The first rule that matches wins, in the order of the test's name, and at most one routine is
// called. With facing 0, held 0x40 turns and 0x80 walks; with facing 1 it is the other way round.
TEST(St072Flyer, GroundCheckPlaneFlightTurnWalkStand) {
    struct row {
        const char *name;
        uint8_t action, facing, crouch;
        uint16_t held;
        std::string calls;
        uint8_t facing_after;
    };
    // Held 0x8010 satisfies flight too, yet the plane change takes it. 0x0050 in action 25 passes
    // over flight and turns on its 0x40 bit. 0x00C0 at facing 0 could turn or walk, and turning
    // comes first. 0x00A0 adds 0x20 to the walking direction, which stops the walk.
    const row rows[] = {
        {"plane change before flight", 16, 0, 0, 0x8010, "06C25C", 0},
        {"flight", 16, 0, 0, 0x0010, "09F412", 0},
        {"walking into flight", 22, 0, 0, 0x0010, "09F412", 0},
        {"no flight in 25: it turns", 25, 0, 0, 0x0050, "06AAAC", 1},
        {"turn from facing 0", 16, 0, 0, 0x0040, "06AAAC", 1},
        {"both directions turn", 16, 0, 0, 0x00C0, "06AAAC", 1},
        {"turn from facing 1", 16, 1, 0, 0x0080, "06AAAC", 0},
        {"no turn while crouched", 16, 0, 1, 0x0040, "", 0},
        {"no turn in 17", 17, 0, 0, 0x0040, "", 0},
        {"facing 2 never turns", 16, 2, 0, 0x0040, "", 2},
        {"facing 2 never walks", 16, 2, 0, 0x0080, "", 2},
        {"walk", 16, 0, 0, 0x0080, "06AB1C", 0},
        {"walk from 1", 1, 1, 0, 0x0040, "06AB1C", 1},
        {"no walk on a diagonal", 16, 0, 0, 0x00A0, "", 0},
        {"no walk in 2", 2, 0, 0, 0x0080, "", 0},
        {"stand from walking", 22, 0, 0, 0x0000, "06AA00", 0},
        {"walking on", 22, 0, 0, 0x0080, "", 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r({st072::F_0609F412});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.crouch);
        r.f.put16(A + act::HELD, w.held);
        r.run(st072::F_060A0AFA);
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);  // every rule is a tail call
        }
        // 06AAAC is a stub here, so the flip of FACING between 0 and 1 is made by the ground check
        // itself.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// Slots 2, 3 and 4 are tried in turn before the attack buttons. A slot fires when its byte is
// exactly 1 and is then cleared, leaving later slots armed. Slot 2 also sets FACING to 0 and slot
// 3 sets it to 1. R0 is 1 when something was started and 0 otherwise.
TEST(St072Flyer, CommandCheckSlotsThenAttacks) {
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        std::string calls;
        uint32_t r0;
        uint8_t s2_after, s3_after, s4_after, facing_after;
    };
    // Action 23 passes over slots 2 and 3, and action 24 over slot 4, without clearing them. In
    // the attack rows d is the held direction bits: with d 0 and both buttons pressed (0x0005),
    // 0x01 wins and 09F460 runs, while d 0x20 with both has its own routine, 09F43E. d 0x10 and
    // 0x90 start nothing with 0x01, but 0x30 does.
    const row rows[] = {
        {"slot 2", 16, 1, 1, 1, 0, 1, "09F382", 1, 0, 1, 1, 0},
        {"slot 3", 16, 0, 1, 1, 0, 1, "09F382", 1, 0, 0, 1, 1},
        {"slot 2 needs exactly 1", 16, 2, 0, 0, 0, 0, "", 0, 2, 0, 0, 5},
        {"in 23 slots 2, 3 stay, slot 4", 23, 1, 1, 1, 0, 0, "09F3B4", 1, 1, 1, 0, 5},
        {"in 24 slot 4 stays, slot 2", 24, 1, 0, 1, 0, 0, "09F382", 1, 0, 0, 1, 0},
        {"in 24 slot 4 stays, attack", 24, 0, 0, 1, 0, 1, "09F460", 1, 0, 0, 1, 5},
        {"d 0, 0x01", 16, 0, 0, 0, 0x0000, 0x0005, "09F460", 1, 0, 0, 0, 5},
        {"d 0, 0x04", 16, 0, 0, 0, 0x0000, 0x0004, "06AF0C", 1, 0, 0, 0, 5},
        {"d 0x80, 0x01", 16, 0, 0, 0, 0x0080, 0x0001, "09F4E0", 1, 0, 0, 0, 5},
        {"d 0x40, 0x04", 16, 0, 0, 0, 0x0040, 0x0004, "06AF3E", 1, 0, 0, 0, 5},
        {"d 0x20, both", 16, 0, 0, 0, 0x0020, 0x0005, "09F43E", 1, 0, 0, 0, 5},
        {"d 0x20, 0x04", 16, 0, 0, 0, 0x0020, 0x0004, "06AF0C", 1, 0, 0, 0, 5},
        {"d 0x20, none", 16, 0, 0, 0, 0x0020, 0x0002, "", 0, 0, 0, 0, 5},
        {"d 0x10, 0x01", 16, 0, 0, 0, 0x0010, 0x0001, "", 0, 0, 0, 0, 5},
        {"d 0x90, 0x01", 16, 0, 0, 0, 0x0090, 0x0001, "", 0, 0, 0, 0, 5},
        {"d 0x60, 0x04", 16, 0, 0, 0, 0x0060, 0x0004, "06AF3E", 1, 0, 0, 0, 5},
        {"d 0x30, 0x01", 16, 0, 0, 0, 0x0030, 0x0001, "09F4E0", 1, 0, 0, 0, 5},
        {"d 0xA0, none", 16, 0, 0, 0, 0x80A0, 0x0000, "", 0, 0, 0, 0, 5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(
            {st072::F_0609F382, st072::F_0609F3B4, st072::F_0609F460, st072::F_0609F4E0, st072::F_0609F43E});
        r.f.put8(A + act::ACTION, w.action);
        // 5 is a value neither slot writes, so a 5 afterwards shows that FACING was left alone.
        r.f.put8(A + act::FACING, 5);
        r.f.put8(A + SLOT2, w.s2);
        r.f.put8(A + SLOT3, w.s3);
        r.f.put8(A + SLOT4, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        // The stubs don't set R0, so the 1 or 0 comes from the command check and not from the
        // routine it called.
        EXPECT_EQ(r.run(st072::F_060A0C08), w.r0);
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + SLOT2), w.s2_after);
        EXPECT_EQ(r.f.get8(A + SLOT3), w.s3_after);
        EXPECT_EQ(r.f.get8(A + SLOT4), w.s4_after);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// The inner entries for d = 0x20 take the buttons from R4 and R5 (and T) as found, not from the pad.
TEST(St072Flyer, CommandCheckInnerEntriesTakeTheButtonsAsFound) {
    struct row {
        const char *name;
        uint32_t entry, r4, r5;
        bool t;
        std::string calls;
        uint32_t r0;
    };
    // At 0D06 a non-zero R4 selects 09F43E, and otherwise R5 is tested. At 0D16 that test is
    // already done and T holds its outcome: set means the button is absent, so nothing is called.
    // PRESSED has both buttons, which would give 09F43E in the second row if it were read.
    const row rows[] = {
        {"0D06 button 1", 0x060A0D06, 1, 0, false, "09F43E", 1},
        {"0D06 button 4", 0x060A0D06, 0, 4, false, "06AF0C", 1},
        {"0D16 T clear", 0x060A0D16, 0, 4, false, "06AF0C", 1},
        {"0D16 T set", 0x060A0D16, 0, 0, true, "", 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r({st072::F_0609F43E});
        r.f.put16(A + act::PRESSED, 0x0005);  // not read by these entries
        // The frame as the routine builds it: R14, R13, R12, PR, then d.
        for (uint32_t v : {0x14u, 0x13u, 0x12u}) {
            r.f.c.r[15] -= 4;
            r.f.put32(r.f.c.r[15], v);
        }
        r.f.c.r[15] -= 4;
        r.f.put32(r.f.c.r[15], SH2_SENTINEL_PR);
        r.f.c.r[15] -= 4;
        r.f.put16(r.f.c.r[15], 0x20);
        // Five pushes of four bytes make 20, so this is the stack pointer from before the frame,
        // which the exit must restore.
        const uint32_t sp = r.f.c.r[15] + 20;
        r.f.c.r[14] = A, r.f.c.r[12] = 1, r.f.c.r[13] = 0, r.f.c.r[7] = 0x20;
        r.f.c.r[4] = w.r4, r.f.c.r[5] = w.r5, r.f.c.t = w.t;
        r.f.calls.clear();
        // The entry is run raw because the rig's run() would put the actor in R4, where these
        // entries expect a button. Coming back to the sentinel shows PR was popped from the frame
        // built above.
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(r.f.c.r[15], sp);
        EXPECT_EQ(r.f.c.r[14], 0x14u);
    }
}

// Each tail is entered midway through its setter, so the test supplies the saved R14 and PR that
// the tail pops, and the registers it expects.
TEST(St072Flyer, SetterTailsStoreTheirLastFields) {
    struct row {
        const char *name;
        uint32_t entry, r0, r3;
    };
    const row rows[] = {{"action 23", 0x0609F392, 0, 0}, {"action 217", 0x0609F65A, 156, 0x00812345u}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        // Non-zero markers, since the rig clears the record: a field that is cleared can then be
        // told from one that is left alone. Both tails clear CROUCH.
        r.f.put8(A + act::CROUCH, 1);
        r.f.put32(A + act::CARRY, 0x1234);
        r.f.put32(A + act::VX, 0x4321);
        r.f.c.r[15] -= 4;
        r.f.put32(r.f.c.r[15], 0x14u);
        r.f.c.r[15] -= 4;
        r.f.put32(r.f.c.r[15], SH2_SENTINEL_PR);
        r.f.c.r[14] = A, r.f.c.r[0] = w.r0, r.f.c.r[3] = w.r3;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[14], 0x14u);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        // Action 23's tail writes the action, the mode and a fixed VX, and clears CARRY. Action
        // 217's stores the R3 it was given in MOTION_WORD and must leave CARRY and VX at their
        // markers.
        if (w.entry == 0x0609F392) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 23u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 19u);
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00080000");
            EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
        } else {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), "00812345");
            EXPECT_EQ(r.f.get32(A + act::CARRY), 0x1234u);
            EXPECT_EQ(r.f.get32(A + act::VX), 0x4321u);
        }
    }
}

}  // namespace
