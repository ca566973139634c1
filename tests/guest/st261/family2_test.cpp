// Family 2: ST03VS.BIN's flying fighter of parameter block 0x06093C4C held 0x1F90 lower (its roots reach
// the stage's own routines, its points of its own), and the family's own ground-movement check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st261/module.h"
#include "harness/guest_fixture.h"
#include "st261_rig.h"

namespace {

// The actor record's address in guest memory. Each case fills the 440 bytes from here first, so a
// field that the case does not set has a known value and a field found changed was written by the
// code under test.
constexpr uint32_t A = 0x060C1000u;
// The stage's own addresses, already shifted. An address can play two parts: CHECKS, MOVE and
// COMMANDS are run for real as entries in some tests and replaced by stubs in others, to see who
// calls them. FLIGHTS, GROUND and AIR are stubs throughout this file.
constexpr uint32_t MOVE = 0x0609A478u, COMMANDS = 0x0609A7ACu, FLIGHTS = 0x0609A948u, GROUND = 0x0609A5C0u,
                   AIR = 0x0609A756u, CHECKS = 0x0609A9F2u, MOTION = 0x0609AA58u, REACTION = 0x0609AAEAu;

// Gives the stubbed calls in the order they were made. Comparing the whole list therefore pins the
// order and the number of calls as well as the targets, but not the registers; tests that care
// about R4 or PR look at f.calls themselves.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

// The roots under the map: the check step calls the checks at the stage's own addresses in the order
// 0x01, 0x04, 0x10, 0x02, 0x08 (none stopping it here); the motion step calls the stage's modes 26 to 28
// and the check step again for the re-run flag 1; the reaction step goes to the family's reaction 184.
TEST(St261Family2, RootsReachTheStage) {
    // checks, reaction, motion and rerun are written into the actor before the run; calls is the
    // exact list expected, and rerun_after tells whether the re-run flag was consumed.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t checks, reaction, motion, rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    };
    // 0x1F sets the five bits 0x01, 0x02, 0x04, 0x08 and 0x10 at once, so the first row shows the
    // order in full. With the same bits and reaction 26 pending the list is empty: the reaction is
    // tested before any bit. Mode 5 and reaction 26 are outside the stage's own numbers and must
    // reach GAME.BIN's routines instead.
    const row rows[] = {
        {"every check, in order", CHECKS, 0x1F, 0, 0, 0, {MOVE, COMMANDS, FLIGHTS, GROUND, AIR}, 0},
        {"a pending reaction: none", CHECKS, 0x1F, 26, 0, 0, {}, 0},
        {"mode 26", MOTION, 0, 0, 26, 0, {0x0609A20Cu}, 0},
        {"mode 27", MOTION, 0, 0, 27, 0, {0x0609A28Cu}, 0},
        {"mode 28, re-run 1", MOTION, 0, 0, 28, 1, {0x0609A340u, CHECKS}, 0},
        {"mode 5, re-run 2 stays", MOTION, 0, 0, 5, 2, {game::F_0606943C}, 2},
        {"reaction 184: the family's own", REACTION, 0, 184, 0, 0, {0x06099E80u}, 0},
        {"reaction 26: GAME.BIN's", REACTION, 0, 26, 0, 0, {game::F_06069540}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::MOTION, w.motion);
        f.put8(A + act::RERUN, w.rerun);
        // Each possible target is stubbed in each row, so a wrong branch shows up as a wrong
        // address in the list. The stubs return 0 because a check that returns nonzero would end
        // the check step early.
        for (uint32_t a : {MOVE, COMMANDS, FLIGHTS, GROUND, AIR, 0x0609A20Cu, 0x0609A28Cu, 0x0609A340u,
                           game::F_0606943C, 0x06099E80u, game::F_06069540})
            f.stub_ret(a, 0);
        // CHECKS must stay real when it is itself the entry. In the motion rows it is a stub, so a
        // re-run adds the one address CHECKS to the list and not the checks below it.
        if (w.entry != CHECKS) f.stub_ret(CHECKS, 0);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(addrs(f), w.calls);
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
        // The record was zeroed and the row sets no stretch, so 0x100 here has to be written
        // during the motion step, whichever mode it went to.
        if (w.entry == MOTION) {
            EXPECT_EQ(f.get16(A + act::STRETCH_X), 0x100u);
        }
    }
}

// The family's own movement check: the first test that holds, by the held word, the action, the facing
// and the posture.
TEST(St261Family2, MovementCheck) {
    // held, action, facing and posture are the inputs of the decision. action is also the expected
    // R0 when setter is 0.
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, posture;
        uint32_t setter;  // 0: nothing started
        uint8_t facing_after;
    };
    // The held words combine keys to prove the order of the tests. 0x8010 is depth 0x8000 with
    // jump 0x0010, and depth wins. 0x0090 is jump with direction 0x80; action 25 bars the jump, so
    // the direction is looked at and facing 1 turns to 0. 0x00A0 is down 0x20 with 0x80, which
    // goes low. 0x00C0 holds both directions, yet facing 2 matches neither turn.
    const row rows[] = {
        {"depth beats the jump", 0x8010, 16, 0, 0, game::F_0606C25C, 0},
        {"the jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump in action 25: the turn instead", 0x0090, 25, 1, 0, game::F_0606AAAC, 0},
        {"upright turn toward smaller X", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"going low with a direction", 0x00A0, 16, 0, 0, game::F_0606AA5C, 0},
        {"low turn", 0x0080, 16, 1, 1, game::F_0606AAF4, 0},
        {"low turn toward smaller X", 0x0040, 16, 0, 1, game::F_0606AAF4, 1},
        {"rising when 0x20 is let go", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"walking from action 1", 0x0080, 1, 0, 0, game::F_0606AB1C, 0},
        {"walking on: nothing", 0x0080, 22, 0, 0, 0, 0},
        {"stopping", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"action 1 is not stopped", 0x0000, 1, 0, 0, 0, 0},
        {"facing 2 never turns", 0x00C0, 16, 2, 0, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.posture);
        for (uint32_t a : {game::F_0606C25C, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4,
                           game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(a);
        f.c.r[4] = A;
        f.run(MOVE);
        if (w.setter != 0) {
            // Exactly one call: the check stops at the first test that holds, even when the held
            // word would satisfy a later one too.
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        } else {
            EXPECT_TRUE(f.calls.empty());
            // With nothing started the check leaves the action in R0, so R0 is no yes or no answer
            // here: action 22 gives 22.
            EXPECT_EQ(f.c.r[0], w.action);
        }
        // The turn setters are stubbed, so a changed facing was written by the check itself before
        // its tail call.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

// The checks and starters at the stage's addresses: slot 8's teleports by the changed word, the group of
// slots 10 to 13 entered at 0609A860 with the registers set there, the running attack's delay-slot entry
// 06099EC8, the effect description's spawn at 0609B252 and the float's truncated quarters.
TEST(St261Family2, ChecksAndStartersAtTheShift) {
    {
        SCOPED_TRACE("slot 8 with 0x06: the teleport to the left");
        guest_fixture f(&st261_module);
        f.fill(A, A + 440, 0);
        // Slot n's completed byte is at 290 + 4 * n: 322 is slot 8 and 330 is slot 10. Both are
        // set here to show that slot 8 is served first and slot 10's byte is left for later.
        f.put8(A + 322, 1);
        f.put8(A + 330, 1);
        f.put16(A + act::CHANGED, 0x06);
        for (uint32_t a : {0x0609A15Cu, 0x0609A198u, 0x0609A1D0u, 0x06099FDEu}) f.stub(a);
        f.c.r[4] = A;
        f.run(COMMANDS);
        EXPECT_EQ(addrs(f), std::vector<uint32_t>{0x0609A15Cu});
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.get8(A + 322), 0u);
        EXPECT_EQ(f.get8(A + 330), 1u);
    }
    // r2, r9 and r5 are the completed bytes of slots 10, 11 and 12, which the routine has already
    // loaded when it reaches this point. Slot 13's byte is given in memory alone, as no register
    // holds it yet.
    struct group_row {
        const char *name;
        uint32_t r2, r9, r5, slot13, changed;
        uint32_t starter;
        uint8_t facing;
        uint32_t cleared;  // completed byte cleared, 0 = none
    };
    // Bit 0x01 chooses between slots 10 and 13, bit 0x04 between 11 and 12. In the first row the
    // changed word 0x05 has both bits and slots 10 and 12 are complete: 0x01 goes first, so slot
    // 10 starts its arc and byte 338 keeps its 1. In the last row all four slots are complete but
    // 0x08 is neither button, so nothing is consumed.
    const group_row groups[] = {
        {"0x01, slot 10: the short arc facing 0", 1, 0, 1, 0, 0x05, 0x06099FDEu, 0, 330},
        {"0x01, only slot 13: the slow flight facing 1", 0, 0, 0, 1, 0x01, 0x0609A06Au, 1, 342},
        {"0x04, slot 11: the long arc facing 1", 0, 1, 0, 0, 0x04, 0x0609A024u, 1, 334},
        {"0x04, slot 12: the fast flight facing 0", 0, 0, 1, 0, 0x04, 0x0609A09Cu, 0, 338},
        {"neither button: nothing", 1, 1, 1, 1, 0x08, 0, 7, 0},
    };
    for (const group_row &w : groups) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        f.fill(A, A + 440, 0);
        // 7 is no facing that a starter row expects, so a facing still at 7 proves that nothing
        // wrote it; a 0 or 1 must come from the chosen branch.
        f.put8(A + act::FACING, 7);
        f.put8(A + 330, (uint8_t)w.r2);
        f.put8(A + 334, (uint8_t)w.r9);
        f.put8(A + 338, (uint8_t)w.r5);
        f.put8(A + 342, (uint8_t)w.slot13);
        for (uint32_t a : {0x06099FDEu, 0x0609A024u, 0x0609A06Au, 0x0609A09Cu}) f.stub(a);
        const uint32_t pr = f.c.pr, sp = f.c.r[15];
        // Builds the frame the prologue would have left. The last digit of each marker names its
        // register, 0x0600E00E for R14 down to 0x0600E009 for R9, and PR goes last so that it is
        // popped first. A wrong pop order would show as the wrong marker in R14 or R9.
        for (uint32_t v : {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, 0x0600E00Bu, 0x0600E009u, pr})
            f.push_arg(v);
        f.c.r[15] -= 16;
        // The locals are addresses two bytes below a completed byte: A + 332 for slot 11's 334, A
        // + 336 for slot 12's 338 and A + 328 for slot 10's 330. The branch that starts a move
        // clears its byte through them, so a wrong local would clear the wrong slot.
        f.put32(f.c.r[15], A + 332);
        f.put32(f.c.r[15] + 4, A + 336);
        f.put32(f.c.r[15] + 12, A + 328);
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 1;
        f.c.r[2] = w.r2, f.c.r[9] = w.r9, f.c.r[5] = w.r5, f.c.r[4] = w.changed, f.c.r[6] = w.changed & 4u;
        // T is set as a test of bit 0x01 leaves it: 1 when the bit is clear. R4 keeps the whole
        // changed word, and R6 already has bit 0x04 masked out of it.
        f.c.t = (w.changed & 1u) ? 0 : 1;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609A860u)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E00E");
        EXPECT_EQ(gt_hex(f.c.r[9]), "0600E009");
        if (w.starter != 0) {
            EXPECT_EQ(addrs(f), std::vector<uint32_t>{w.starter});
            EXPECT_EQ(f.c.r[0], 1u);
            EXPECT_EQ(f.get8(A + w.cleared), 0u);
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.c.r[0], 0u);
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        // The bytes of slots that were not served must keep their value, so a move that was also
        // completed is not lost.
        for (uint32_t b : {330u, 334u, 338u, 342u}) {
            if (b != w.cleared) {
                EXPECT_EQ(f.get8(A + b), b == 330 ? w.r2 : b == 334 ? w.r9 : b == 338 ? w.r5 : w.slot13);
            }
        }
    }
    {
        SCOPED_TRACE("06099EC8: no calls, the stores, the facing by a tail call");
        guest_fixture f(&st261_module);
        // Filled with 0x11 rather than 0, so a field the routine fails to store reads 0x11 or
        // 0x1111 and cannot pass for a written one.
        f.fill(A, A + 440, 0x11);
        f.stub(game::F_0606C66E);
        const uint32_t pr = f.c.pr;
        f.push_arg(0x0600E00Eu);
        f.push_arg(pr);
        f.c.r[14] = A;
        // R4 enters as 0, yet the tail call must receive the actor in R4. It therefore has to be
        // copied from R14 before R14 is popped.
        f.c.r[4] = 0;
        f.run_raw(0x06099EC8u);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606C66E));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E00E");
        EXPECT_EQ(f.get8(A + act::ACTION), 161u);
        EXPECT_EQ(f.get8(A + act::MOTION), 25u);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 14u);
        // 16.16 fixed point: the speed starts at 6.0 and the acceleration 0xFFFFC000 is -0.25, so
        // the attack slows down as it goes.
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00060000");
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), "FFFFC000");
    }
    {
        SCOPED_TRACE("0609A108: the description, then the stage's spawner");
        guest_fixture f(&st261_module);
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, 0x00123456u);
        f.put8(A + act::FACING, 1);
        f.stub(0x0609B252u);
        f.c.r[4] = A;
        f.run(0x0609A108u);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), "0609B252");
        // The spawner gets the request block in R4, not the actor. The actor's X must therefore be
        // copied into the block before the call, at offset 4.
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(game::SPAWN_REQUEST));
        EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 4)), "00123456");
        EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 52), 218u);
        EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 55), 1u);
    }
    {
        SCOPED_TRACE("06099F94: the speeds quartered towards zero");
        guest_fixture f(&st261_module);
        st261_runtime(f);
        f.fill(A, A + 440, 0);
        // 0x00050001 is one unit more than a multiple of four, which makes the rounding visible.
        // Its quarter is 0x00014000 with 1 left over. The negative speed must give 0xFFFEC000; a
        // plain arithmetic shift would round down to 0xFFFEBFFF.
        f.put32(A + act::VX, 0x00050001u);
        f.put32(A + act::VHEIGHT, 0u - 0x00050001u);
        f.stub(game::F_0606C5F0);
        f.c.r[4] = A;
        f.run(0x06099F94u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00014000");
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "FFFEC000");
        EXPECT_EQ(f.get8(A + act::ACTION), 178u);
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), "00000400");
    }
}

// The sprite effect at the stage's addresses: the screen window widened by sh2_wide_x on both lower
// bounds and the right one (not the bottom), the frame the animation ends draws nothing, the next one
// releases the draw record with pattern 0 and frees the object.
TEST(St261Family2, SpriteEffect) {
    constexpr uint32_t O = 0x060C3000u, HANDLER = 0x0609B090u;
    struct row {
        const char *name;
        int32_t wide, x, y;
        bool ends, drawn;
    };
    // The rows sit on both sides of each edge. X is drawn while -64 - w < X < 384 + w, so w 53
    // gives -116 to 436 as the outermost drawn values. Y has the same lower bound, but its upper
    // bound stays 480 for w 53.
    const row rows[] = {
        {"w 0: X -63 drawn", 0, -63, 100, false, true},
        {"w 0: X -64 not", 0, -64, 100, false, false},
        {"w 0: X 383 drawn", 0, 383, 100, false, true},
        {"w 0: X 384 not", 0, 384, 100, false, false},
        {"w 53: X -116 drawn", 53, -116, 100, false, true},
        {"w 53: X -117 not", 53, -117, 100, false, false},
        {"w 53: X 436 drawn", 53, 436, 100, false, true},
        {"w 53: X 437 not", 53, 437, 100, false, false},
        {"w 53: Y -116 drawn", 53, 100, -116, false, true},
        {"w 53: Y 480 not", 53, 100, 480, false, false},
        {"w 0: Y 479 drawn", 0, 100, 479, false, true},
        {"the end frame: nothing", 0, 100, 100, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        st261_runtime(f);
        f.fill(O, O + 212, 0);
        f.put16(O + obj::STATE, 1);
        f.put16(O + obj::SCALE, 0x100);
        f.put16(O + obj::STRETCH_X, 0x100);
        f.put16(O + obj::STRETCH_Y, 0x200);
        // A global of the host, not guest memory: a new fixture does not reset it. It is put back
        // to 0 after the run, or the width would leak into the tests that follow.
        sh2_wide_x = w.wide;
        const bool ends = w.ends;
        // The end flag is raised during the animation call, so the handler has to read it after
        // that call. Reading it earlier would draw the end frame.
        f.stub(game::F_0606D66E, [&f, ends](sh2_ctx &) {
            if (ends) f.put8(O + obj::ANIM_END, 1);
        });
        f.stub(game::F_0606D6DE);
        const int32_t x = w.x, y = w.y;
        // The screen position appears during this call too, as 16-bit values. X -63 is stored as
        // 0xFFC1, so the window test passes it only if it is read as signed.
        f.stub(game::F_0606D2BC, [&f, x, y](sh2_ctx &) {
            f.put16(O + obj::SCREEN_X, (uint16_t)x);
            f.put16(O + obj::SCREEN_Y, (uint16_t)y);
        });
        f.stub(k0::F_0600F0A8);
        f.c.r[4] = O;
        f.run(HANDLER);
        sh2_wide_x = 0;
        // At scale 0x100 the stretches come through unchanged. They differ, 0x100 and 0x200, so
        // exchanged axes would be noticed.
        EXPECT_EQ(f.get16(O + obj::SCALE_X), 0x100u);
        EXPECT_EQ(f.get16(O + obj::SCALE_Y), 0x200u);
        bool drawn = false;
        for (const call_rec &k : f.calls) drawn |= k.addr == k0::F_0600F0A8;
        EXPECT_EQ(drawn, w.drawn);
        // The end frame moves the object to state 3 and releases nothing yet; the block below runs
        // that state on its own.
        EXPECT_EQ(f.get16(O + obj::STATE), w.ends ? 3u : 1u);
    }
    {
        SCOPED_TRACE("state 3: the draw record with pattern 0, then the object freed");
        guest_fixture f(&st261_module);
        f.fill(O, O + 212, 0);
        f.put16(O + obj::STATE, 3);
        f.put16(O + obj::PATTERN, 7);
        f.stub(k0::F_0600F0A8);
        f.stub(k0::F_060093FA);
        f.c.r[4] = O;
        f.run(HANDLER);
        // The order matters: the draw record is released through the object's own fields, so it
        // must go before the object is freed.
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{k0::F_0600F0A8, k0::F_060093FA}));
        EXPECT_EQ(f.get16(O + obj::PATTERN), 0u);
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(O));
    }
}

// The pad decision at the stage's addresses: the depth band from the head (16.0 still decides), and its
// points 0609AD60 (dz from R4 - R3), 0609AFD8 (the attack from above by T and R3) and 0609B03E (the attack
// from below's dy test against R1, the changed word from R10), each in the routine's frame.
TEST(St261Family2, PadDecision) {
    // R is the decision's own record, with S, the fighter it steers, at R + 8 and O, the opponent,
    // at R + 16.
    constexpr uint32_t R = 0x060C3800u, S = 0x060C1000u, O = 0x060C1400u;
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t dz;  // the depths' difference (head) or R4 - R3 (0609AD60)
        uint32_t t, r3, r1, dy;
        uint16_t held_after;
        uint8_t slot12_after;
        bool turns;
    };
    // The depth band includes its edge: 0x100000 is exactly 16.0 and decides, one unit more does
    // not. The dy tests exclude theirs: 0x5FFFFF is below R3 = 0x600000 and attacks, while dy
    // equal to R1 does nothing.
    const row rows[] = {
        {"dz 16.0 decides", 0x0609AD1Au, 0x100000, 0, 0, 0, 0, 0x0010, 0, false},
        {"dz past 16.0: nothing", 0x0609AD1Au, 0x100001, 0, 0, 0, 0, 0, 0, false},
        {"0609AD60: dz from the registers", 0x0609AD60u, 0x100000, 0, 0, 0, 0, 0x0010, 0, false},
        {"0609AD60: past 16.0", 0x0609AD60u, 0x100001, 0, 0, 0, 0, 0, 0, false},
        {"0609AFD8: near, dy below R3: held 0, pressed 4, the turn", 0x0609AFD8u, 0, 0, 0x600000, 0, 0x5FFFFF,
         0, 0, true},
        {"0609AFD8: T set: nothing", 0x0609AFD8u, 0, 1, 0x600000, 0, 0, 0, 0, false},
        {"0609B03E: dy below R1: slot 12", 0x0609B03Eu, 0, 0, 0, 0x600000, 0x100, 0, 1, false},
        {"0609B03E: dy at R1: nothing", 0x0609B03Eu, 0, 0, 0, 0x600000, 0x600000, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        f.fill(R, R + 32, 0);
        f.fill(S, S + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + 8, S);
        f.put32(R + 16, O);
        f.put8(S + act::ACTION, 223);
        f.put32(S + act::HEIGHT, 0x10000);  // below the opponent: the flight steers up
        f.put32(S + act::DEPTH, w.dz);
        f.put16(S + act::CHANGED, 0);
        f.stub_ret(game::F_0606EF58, 1);
        // Gives the absolute value of R4, so the distance tests work on real magnitudes. The
        // negation is unsigned: 0xFFFF8000 becomes 0x8000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        if (w.entry == 0x0609AD1Au) {
            f.c.r[4] = R;
            f.run(w.entry);
        } else {
            const uint32_t pr = f.c.pr, sp = f.c.r[15];
            // The markers cover R14 down to R8, with PR on top. R8 is compared after the return,
            // since it holds dy during the run and must come back from the stack.
            for (uint32_t v : {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, 0x0600E00Bu, 0x0600E00Au, 0x0600E009u,
                               0x0600E008u, pr})
                f.push_arg(v);
            f.c.r[15] -= 4;
            f.put32(f.c.r[15], 0x80);
            f.c.r[14] = S, f.c.r[13] = O, f.c.r[12] = 0, f.c.r[8] = w.dy, f.c.r[11] = k0::F_0601BBBC;
            // With R3 = 0 the difference R4 - R3 is the row's dz. The next line replaces R3 for
            // the other two points, where it is the row's own value. R10 = 4 is the word that
            // 0609B03E stores as the changed word.
            f.c.r[4] = w.dz, f.c.r[3] = 0, f.c.t = w.t, f.c.r[1] = w.r1, f.c.r[10] = 4;
            if (w.entry != 0x0609AD60u) f.c.r[3] = w.r3;
            EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(pr));
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
            EXPECT_EQ(gt_hex(f.c.r[8]), "0600E008");
        }
        EXPECT_EQ(f.get16(S + act::HELD), w.held_after);
        EXPECT_EQ(f.get8(S + 338), w.slot12_after);
        if (w.slot12_after) {
            EXPECT_EQ(f.get16(S + act::CHANGED), 4u);
        }
        bool turned = false;
        for (const call_rec &k : f.calls) turned |= k.addr == game::F_0606EEFE;
        EXPECT_EQ(turned, w.turns);
        // The attack from above presses its button in the same step as the turn: PRESSED must be 4
        // although HELD ends at 0.
        if (w.turns) {
            EXPECT_EQ(f.get16(S + act::PRESSED), 4u);
        }
    }
}

}  // namespace
