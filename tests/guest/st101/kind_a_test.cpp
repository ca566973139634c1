// Fighter kind A: the cases its rules share with the stage characters of the first areas
// (stage/char_cases.h), then its inner entries and the rules its own entries add.
#include <gtest/gtest.h>

#include "guest/st101/st101.h"
#include "st101_rig.h"
#include "stage/char_cases.h"

namespace {

// Runs fighter kind A's routines through the shared stage-character cases, then tests entry points
// inside those routines. K hands the shared cases the module and the routine addresses; they are
// matched by position, so swapping two would run a case against the wrong routine. The later tests
// imitate a jump into the middle of a routine: they push the frame its skipped head would have
// pushed, load the registers it would have left, and run raw. They then check the fields, the
// calls, and that the frame came off the stack.
const stage_char K{&st101_module, 0x0609964C, 0x06099898, 0x0609990C, 0x06099942, 0x060999A4,
                   0x06099EC0,    0x06099DF4, 0x060996CA, 0x060996FC, 0x06099728, 0x06099754,
                   0x06099F1E,    0x060999E2, 0x06099A04, 0x06099D8E, 0x06099B90, 0x06099D1C,
                   0x0609965A,    0x06099690, 0x060997B4, 0x060997EC, 0x06099824, 0x06099862};

// This and the wrappers below hold no checks of their own. The shared case does the checking and
// gets its addresses from K, so a change to a case affects the other characters that use it too.
TEST(St101KindA, SetUpHook) {
    stage_char_cases::stage_char_SetUpHook(K);
}
TEST(St101KindA, MotionModes) {
    stage_char_cases::stage_char_MotionModes(K);
}
TEST(St101KindA, MotionStepDispatchAndExtraChecks) {
    stage_char_cases::stage_char_MotionStepDispatchAndExtraChecks(K);
}
TEST(St101KindA, InputChecks) {
    stage_char_cases::stage_char_InputChecks(K);
}
TEST(St101KindA, IdleActionsAndReaction184) {
    stage_char_cases::stage_char_IdleActionsAndReaction184(K);
}
TEST(St101KindA, ReactionStep) {
    stage_char_cases::stage_char_ReactionStep(K);
}
TEST(St101KindA, CommandRecognisers) {
    stage_char_cases::stage_char_CommandRecognisers(K);
}
TEST(St101KindA, StarterByRule) {
    stage_char_cases::stage_char_StarterByRule(K);
}
TEST(St101KindA, CommandMovesAndAttacks) {
    stage_char_cases::stage_char_CommandMovesAndAttacks(K);
}
TEST(St101KindA, Action161MakesItsBox) {
    stage_char_cases::stage_char_Action161MakesItsBox(K);
}
TEST(St101KindA, Slot8And9AndVelocityKeepingAttacks) {
    stage_char_cases::stage_char_Slot8And9AndVelocityKeepingAttacks(K);
}
TEST(St101KindA, ActionStarters) {
    stage_char_cases::stage_char_ActionStarters(K);
}

constexpr uint32_t A = 0x060C1000u;

// The starters' second entries, each with its frame pushed (R14 and PR) and the registers it finds.
TEST(St101KindA, StarterInnerEntries) {
    // The register columns are what the skipped code would have left behind. The expected values
    // show where they go: in the first row R3 = 23 becomes the action and R2 = 19 the motion mode.
    // 0xEE or 0xEEEEEEEE means the entry lies past that field's store, as with the action in the
    // row for reaction 184.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r2, r3, r4;
        uint8_t action, motion;
        uint32_t vx, carry;
        bool floor;           // the height put on the floor
        uint32_t first_call;  // the first call made (0: none)
    };
    const row rows[] = {
        {"the run's stores", 0x06099670, 86, 19, 23, A, 23, 19, 0x40000, 0, false, 0},
        {"reaction 184's stores", 0x06099770, 263, 2, 0, 0, 0xEE, 2, 0xEEEEEEEE, 0, true, 0},
        {"action 171's call of R3", 0x060997F2, 0, 0, game::F_0606C62E, A, 171, 27, 0x30000, 0xEEEEEEEE,
         false, game::F_0606C62E},
        {"the dash move's store", 0x06099866, 212, 0, 0, A, 216, 29, 0x80000, 0, false, game::F_0606C5F0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        // Stubbed for the two rows that do reach a call; in the other two the call list must stay
        // empty.
        for (uint32_t a : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}) f.stub(a);
        f.fill(A, A + 440, 0xEE);
        f.put32(A + act::FLOOR, 0x00300000);
        f.push_arg(0x0E0E0E0E);  // R14 pushed
        f.push_arg(0xA5A50001);  // PR pushed
        // Taken after both pushes, so popping R14 and PR must leave R15 exactly 8 bytes higher.
        const uint32_t sp = f.c.r[15];
        // R14 holds the actor in these routines. The reaction 184 row passes 0 in R4, so its
        // stores can only reach the record through R14.
        f.c.r[14] = A;
        f.c.r[0] = w.r0, f.c.r[2] = w.r2, f.c.r[3] = w.r3, f.c.r[4] = w.r4;
        f.run_raw(w.entry);
        EXPECT_EQ(f.c.r[15], sp + 8) << "the frame popped";
        EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        if (w.floor) {
            EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "00300000");
        }
        if (w.first_call) {
            ASSERT_FALSE(f.calls.empty());
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.first_call));
        } else {
            // The resets are calls made near the head of a starter. An entry behind them must not
            // make them again.
            EXPECT_TRUE(f.calls.empty()) << "entered past the resets";
        }
    }
}

// Motion mode 28's store of the slowed speed (R2 at R4 + R0), then the move and the end test.
TEST(St101KindA, Mode28SpeedStore) {
    guest_fixture f{&st101_module};
    f.stub(game::F_0606AA36);
    f.fill(A, A + 440, 0);
    f.put32(A + act::X, 0x01000000);
    // Marks the animation as ended, which makes the end test call the stubbed routine after the
    // move.
    f.put8(A + act::ANIM_END, 1);
    // R4 + R0 is the address of VX and R2 the new speed. The move then uses the stored value:
    // 0x01000000 plus -0x8000 gives 0x00FF8000.
    f.c.r[4] = A, f.c.r[0] = act::VX, f.c.r[2] = 0xFFFF8000u;
    f.run(0x0609996C);
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "FFFF8000");
    EXPECT_EQ(gt_hex(f.get32(A + act::X)), "00FF8000") << "a negative speed moves back once";
    EXPECT_EQ(calls_to(f, game::F_0606AA36).size(), 1u);
}

// The movement check's two continuations: the attack rule from the registers the head leaves, and the
// walk rule on T.
TEST(St101KindA, MovementCheckContinuations) {
    // R5 holds the direction and button bits, R6 the current action, and R7 and R14 values left
    // over from the head; posture goes into CROUCH. The attack rows share bit 0x02 in R5: 0x12
    // adds the jump bit 0x10 and 0x22 adds the lower bit 0x20, and each combination leads to a
    // different starter. The walk rows use 0x80 for the direction, and 0xA0, the same with 0x20,
    // starts nothing.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r5, r6, r7, r14;
        bool t;
        uint8_t posture;
        uint32_t starter;  // 0: none
    };
    const row rows[] = {
        {"attack with the jump bit", 0x06099A48, 0x12, 0, 0x10, 32, false, 0, game::F_0606AE20},
        {"attack with lower held", 0x06099A48, 0x22, 0, 0, 32, false, 0, game::F_0606AE7C},
        {"a plain attack", 0x06099A48, 0x02, 0, 0, 32, false, 0, game::F_0606ADC4},
        {"walk toward facing 0", 0x06099B48, 0x80, 16, 0, 0, true, 0, game::F_0606AB1C},
        {"no walk with T clear", 0x06099B48, 0x80, 17, 0, 0, false, 0, 0},
        {"walk: down with right does not walk", 0x06099B48, 0xA0, 16, 0, 0, true, 0, 0},
        {"no walk lowered", 0x06099B48, 0x80, 16, 0, 0, true, 1, 0},
        {"a walk stops with no direction", 0x06099B48, 0x00, 22, 0, 0, false, 0, game::F_0606AA00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        for (uint32_t a : {game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4, game::F_0606AB1C,
                           game::F_0606AA00, game::F_0606AB4E, game::F_0606AAAC})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CROUCH, w.posture);
        // The action is in the record as well as in R6, so the two agree whichever one the code
        // reads.
        f.put8(A + act::ACTION, (uint8_t)w.r6);
        // Only R14 is pushed here, without PR, because that is all these continuations pop.
        f.push_arg(0x0E0E0E0E);
        f.c.r[4] = A, f.c.r[5] = w.r5, f.c.r[6] = w.r6, f.c.r[7] = w.r7, f.c.r[14] = w.r14;
        f.c.r[2] = 2;
        f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu) << "R14 popped";
        // Stops the row before calls[0] is read when the count is wrong. A starter of 0 asks for
        // no call at all.
        ASSERT_EQ(f.calls.size(), w.starter ? 1u : 0u);
        if (w.starter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.starter));
        }
    }
}

// The ground moves from the slot 3 test, and the motion step from its mode's read.
TEST(St101KindA, GroundMovesAndMotionStepContinuations) {
    for (uint8_t done : {0, 1}) {
        SCOPED_TRACE(done);
        guest_fixture f{&st101_module};
        f.stub(0x0609965A);
        f.fill(A, A + 440, 0);
        // The completion byte of command slot 3: slot s sits at A + 290 + 4 * s, and 290 + 12 is
        // 302.
        f.put8(A + 302, done);
        // Pushed in the order R14, R13, R12, R11, PR. The pops run the other way, so the marker
        // must come last.
        for (uint32_t r : {14u, 13u, 12u, 11u, 0xA5A50001u}) f.push_arg(r);
        f.c.r[14] = A, f.c.r[11] = 1, f.c.r[13] = 0, f.c.r[4] = 22, f.c.r[6] = 0, f.c.r[7] = 0;
        f.run_raw(0x06099BCA);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        // A completed slot makes the routine report a move with R0 = 1 and changes the facing from
        // 0 to 1. The slot byte reads 0 afterwards in both passes, so one completed command cannot
        // start the move twice.
        EXPECT_EQ(f.c.r[0], done ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::FACING), done ? 1u : 0u);
        EXPECT_EQ(f.get8(A + 302), 0u);
    }
    guest_fixture f{&st101_module};
    f.stub(0x06099942);
    f.fill(A, A + 440, 0);
    f.put8(A + act::MOTION, 28);
    // With 2 the step must neither clear the byte nor run the checks again, so the mode's routine
    // is the single call.
    f.put8(A + act::RERUN, 2);
    f.push_arg(14);
    f.push_arg(0xA5A50001);
    // The entry reads the mode from the record at R14 + R0, so R0 must hold the offset of MOTION.
    // Mode 28 leads to 06099942.
    f.c.r[14] = A, f.c.r[0] = act::MOTION;
    f.run_raw(0x06099EC8);
    EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), "06099942");
    EXPECT_EQ(f.get8(A + act::RERUN), 2u) << "cleared only when exactly 1";
}

}  // namespace
