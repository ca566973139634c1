// The fighter kind of case 626: its check step, motion step and reaction step.
#include <gtest/gtest.h>

#include "kind626_rig.h"

namespace {

using list = std::vector<uint32_t>;

// Runs the kind's check, motion and reaction steps on a zeroed actor and compares the routines
// they call, in order, with the list each case expects. A case sets the actor's fields, runs a
// step, then checks the calls, R0 or the bytes written. The motion step can lead back into the
// check step through the re-run byte, so the motion tests stub the check step to see that call, or
// leave it live to see its effect. Tests that enter a step part-way push the saved R14 and PR
// themselves. The rig does not stub the four handlers named here, so a test that wants them
// recorded must do so.
constexpr uint32_t PAD = st082::F_060A2420, COMMANDS = st082::F_060A280E, MOVES = st082::F_060A25CE,
                   BUTTONS = st082::F_060A279C;

// Bit 0 is the pad movement, bit 2 the commands, bit 1 the button moves and bit 3 the buttons,
// tried in that order. A nonzero low byte from the commands or the moves ends the step; the pad
// movement's answer is ignored.
TEST(St082Kind626Checks, HandlersByFlags) {
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t commands_r0, moves_r0;  // the handlers' answers (the others answer 0xFF)
        list called;
        uint32_t r0;
    };
    // When no handler's answer is left in R0, it holds the last byte the step loaded: the reaction
    // 5, or the flags. For 0x06 the commands answer 0x100, whose low byte is 0, so the moves run
    // too; they answer 0, and the flags loaded for the bit 3 test leave 6.
    const row rows[] = {
        {"a pending reaction: nothing", 5, 0x0F, 0, 0, {}, 5},
        {"flag 0x10 alone: nothing", 0, 0x10, 0, 0, {}, 0x10},
        {"pad movement only, its answer ignored", 0, 0x01, 0, 0, {PAD}, 1},
        {"order 0, 2, 1, 3", 0, 0x0F, 0, 0, {PAD, COMMANDS, MOVES, BUTTONS}, 0xFF},
        {"a started command ends the step", 0, 0x0F, 1, 0, {PAD, COMMANDS}, 1},
        {"only the answer's low byte counts", 0, 0x06, 0x100, 0, {COMMANDS, MOVES}, 0x06},
        {"a started move ends the step", 0, 0x0A, 0, 1, {MOVES}, 1},
        {"no move: the button handler", 0, 0x0A, 0, 0, {MOVES, BUTTONS}, 0xFF},
        {"no handler: R0 = the flags, sign-extended", 0, 0x80, 0, 0, {}, 0xFFFFFF80u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        k626_rig r;
        // The pad movement answers 0xFF so that a step which wrongly took this for a started move
        // would stop before the commands.
        for (uint32_t a : {PAD, BUTTONS}) r.answer(a, 0xFF);
        r.answer(COMMANDS, w.commands_r0);
        r.answer(MOVES, w.moves_r0);
        r.put8(act::REACTION, w.reaction);
        r.put8(act::CHECKS, w.flags);
        EXPECT_EQ(gt_hex(r.run(st082::F_060A294C)), gt_hex(w.r0));
        EXPECT_EQ(r.callees(), w.called);
        EXPECT_TRUE(r.all_given_actor());
        // The step itself writes nothing; changes to the actor are left to the handlers.
        r.f.expect_ram_only({});
    }
}

// The flags are read again before each test: a handler that changes them changes what follows.
TEST(St082Kind626Checks, FlagsReadAfresh) {
    k626_rig r;
    r.f.stub(PAD, [&r](sh2_ctx &c) {
        // Replaces 0x07 by 0x08 in mid-step: the commands and moves drop out and the buttons come
        // in. Flags kept from the start would never reach the buttons, as bit 3 was clear.
        r.put8(act::CHECKS, 0x08);
        c.r[0] = 0;
    });
    r.answer(BUTTONS, 0);
    r.put8(act::CHECKS, 0x07);
    r.run(st082::F_060A294C);
    EXPECT_EQ(r.callees(), (list{PAD, BUTTONS}));
}

// 060A298E: after the button moves, with their answer in R0.
TEST(St082Kind626Checks, AfterTheMoves) {
    // 0x200 has a zero low byte and so counts as no move, like 0; only 1 skips the buttons and
    // stays in R0 as the answer.
    for (uint32_t r0 : {0u, 0x200u, 1u}) {
        SCOPED_TRACE(r0);
        k626_rig r;
        r.answer(BUTTONS, 0x33);
        r.put8(act::CHECKS, 0x08);
        r.f.push_arg(0x11111111u);  // the caller's R14 and PR as the frame holds them
        r.f.push_arg(0x22222222u);
        // At this point the step keeps the actor in R14, since the handlers may change R4.
        r.f.c.r[14] = K626;
        r.f.c.r[0] = r0;
        r.f.calls.clear();
        r.f.run_raw(0x060A298Eu);
        EXPECT_EQ(r.callees(), (r0 & 0xFF) ? list{} : list{BUTTONS});
        EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex((r0 & 0xFF) ? r0 : 0x33u));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x11111111u));
        // Execution goes on at the popped PR, so the last word pushed was taken as the return
        // address.
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(0x22222222u));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

// The motion table as the stage image holds it: mode 26 + i at offset 46 + 10 i, with a few rows moved
// to show that the table is read at run time.
void motion_table(k626_rig &r) {
    // The last entry, i = 21, is 46 + 210 = 256 and belongs to mode 47.
    for (uint32_t i = 0; i < 22; ++i) r.f.put16(st082::MOTION_SITES + 2 * i, 46 + 10 * i);
}

// Modes 26 to 47 go through the table and the others to GAME.BIN's routine. Both paths then meet
// at the same re-run test, which accepts the value 1 alone.
TEST(St082Kind626Motion, ModesAndRerun) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        list called;
        uint8_t rerun_after;
    };
    const std::vector<uint32_t> &M = k626_motion_routines();
    const uint32_t G = game::F_0606943C, C = st082::F_060A294C;
    // Mode 36 is entry 10, offset 146, the eleventh routine. Mode 200 would be entry 174, far past
    // the last one, 21.
    const row rows[] = {
        {"mode 0: GAME.BIN's", 0, 0, {G}, 0},
        {"mode 25: GAME.BIN's", 25, 0, {G}, 0},
        {"mode 26: the first site", 26, 0, {M[0]}, 0},
        {"mode 36: the eleventh site", 36, 0, {M[10]}, 0},
        {"mode 47: the last site", 47, 0, {M[21]}, 0},
        {"mode 48: GAME.BIN's", 48, 0, {G}, 0},
        {"mode 200: GAME.BIN's (unsigned)", 200, 0, {G}, 0},
        {"re-run 1: the checks, the flag cleared", 30, 1, {M[4], C}, 0},
        {"re-run 1 after GAME.BIN's", 3, 1, {G, C}, 0},
        {"re-run 2: no checks, left", 30, 2, {M[4]}, 2},
        {"re-run 0xFF: no checks, left", 30, 0xFF, {M[4]}, 0xFF},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        k626_rig r;
        // The check step must be stubbed to show up among the callees; run live, it would leave
        // only its handlers' calls there.
        r.answer(C, 0);
        motion_table(r);
        r.put8(act::MOTION, w.mode);
        r.put8(act::RERUN, w.rerun);
        r.run(st082::F_060A29AE);
        EXPECT_EQ(r.callees(), w.called);
        // The motion stubs leave a junk value in R4, so the check step gets the actor only if the
        // motion step loads R4 again after the routine.
        EXPECT_TRUE(r.all_given_actor());
        EXPECT_EQ(r.get8(act::RERUN), w.rerun_after);
        r.f.expect_ram_only({{K626 + act::RERUN, K626 + act::RERUN + 1}});
    }
}

// The site is the table's: a moved entry calls the routine of its offset.
TEST(St082Kind626Motion, TableReadAtRunTime) {
    const std::vector<uint32_t> &M = k626_motion_routines();
    struct row {
        uint8_t mode;
        uint16_t offset;
        uint32_t routine;
    };
    // Offsets turn back into sites by (offset - 46) / 10: 256 gives site 21, 46 site 0 and 76 site
    // 3, whatever mode the entry belongs to.
    for (const row &w : {row{26, 256, M[21]}, row{47, 46, M[0]}, row{40, 76, M[3]}}) {
        SCOPED_TRACE(w.mode);
        k626_rig r;
        motion_table(r);
        r.f.put16(st082::MOTION_SITES + 2 * (w.mode - 26), w.offset);
        r.put8(act::MOTION, w.mode);
        r.run(st082::F_060A29AE);
        EXPECT_EQ(r.callees(), list{w.routine});
    }
}

// An offset the step has no site for sends it to that address of its code, the frame as it is.
TEST(St082Kind626Motion, OffsetWithoutSite) {
    k626_rig r;
    motion_table(r);
    r.put16(0, 0);
    // Entry 4 is that of mode 30. The offset is signed, so 0xFFF0 points 16 bytes before the base
    // and not far beyond it.
    r.f.put16(st082::MOTION_SITES + 2 * 4, 0xFFF0);  // -16
    r.put8(act::MOTION, 30);
    // The landing at this address is expected, and it appears in the call list like a stubbed
    // routine.
    r.f.allow_miss(st082::MOTION_SITE_BASE - 16);
    r.f.c.r[4] = K626;
    r.f.run_raw(st082::F_060A29AE);
    EXPECT_EQ(r.callees(), list{st082::MOTION_SITE_BASE - 16});
    EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), gt_hex(K626));
    // Two longwords, the saved R14 and PR, are still on the stack: the jump leaves without undoing
    // the frame.
    EXPECT_EQ(gt_hex(r.f.calls[0].r[15]), gt_hex(GT_STACK_TOP - 8));
}

// A pending reaction stops the checks, not the motion step: the re-run runs a check step that does
// nothing, and the flag is cleared all the same.
TEST(St082Kind626Motion, PendingReactionStillMoves) {
    k626_rig r;
    // The check step runs live here; its handlers are stubbed so that a call to one of them would
    // show in the list.
    for (uint32_t a : {PAD, COMMANDS, MOVES, BUTTONS}) r.answer(a, 0);
    motion_table(r);
    r.put8(act::MOTION, 27);
    r.put8(act::RERUN, 1);
    r.put8(act::REACTION, 9);
    // All four handler bits are set, so only the pending reaction can keep the handlers from
    // running.
    r.put8(act::CHECKS, 0x0F);
    r.run(st082::F_060A29AE);
    EXPECT_EQ(r.callees(), list{k626_motion_routines()[1]});
    EXPECT_EQ(r.get8(act::RERUN), 0u);
}

// 060A2A36: the tail alone.
TEST(St082Kind626Motion, CommonTail) {
    for (uint8_t rerun : {0, 1}) {
        SCOPED_TRACE(rerun);
        k626_rig r;
        r.answer(st082::F_060A294C, 0);
        r.put8(act::RERUN, rerun);
        r.f.push_arg(0x11111111u);
        r.f.push_arg(0x22222222u);
        r.f.c.r[14] = K626;
        r.f.calls.clear();
        r.f.run_raw(0x060A2A36u);
        EXPECT_EQ(r.callees(), rerun ? list{st082::F_060A294C} : list{});
        // Cleared after a re-run, and still 0 when there was none to do.
        EXPECT_EQ(r.get8(act::RERUN), 0u);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x11111111u));
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(0x22222222u));
    }
}

// Two decisions in a row. In actions 96 to 98, with a negative acceleration and button 0x0004
// pressed, the follow-up starts. Then, whether or not it did, one reaction routine ends the step:
// a pending reaction with negative points on the floor goes down, otherwise 184 has its own
// routine and the rest goes to GAME.BIN's.
TEST(St082Kind626Reaction, FollowUpAndReactions) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        uint16_t points;
        bool airborne;
        list called;
    };
    // These UP and DOWN are stage routines, not the posture starters that the pad movement tests
    // give the same names.
    const uint32_t UP = st082::F_0609EC2E, DOWN = st082::F_0609EC86, R184 = st082::F_0609EBFA,
                   G = game::F_06069540;
    // The points are a signed 16-bit value: 0xFFFF is -1 and 0x8000 the lowest, while 0 is not
    // negative, so 184 with 0 points keeps its own routine even on the floor.
    const row rows[] = {
        {"follow-up in action 97, then GAME.BIN's", 97, 0xFFFFFFFFu, 0x0004, 0, 10, false, {UP, G}},
        {"follow-up in action 96", 96, 0x80000000u, 0x0005, 0, 10, false, {UP, G}},
        {"follow-up in action 98", 98, 0xFFFF0000u, 0x0004, 0, 10, false, {UP, G}},
        {"action 95: none", 95, 0xFFFFFFFFu, 0x0004, 0, 10, false, {G}},
        {"action 99: none", 99, 0xFFFFFFFFu, 0x0004, 0, 10, false, {G}},
        {"acceleration 0: none", 97, 0, 0x0004, 0, 10, false, {G}},
        {"button 0x0001: none", 97, 0xFFFFFFFFu, 0x0001, 0, 10, false, {G}},
        {"184 airborne, points negative", 16, 0, 0, 184, 0xFFFF, true, {R184}},
        {"184 on the floor, points negative", 16, 0, 0, 184, 0xFFFF, false, {DOWN}},
        {"another reaction on the floor, points negative", 16, 0, 0, 7, 0x8000, false, {DOWN}},
        {"another reaction airborne, points negative", 16, 0, 0, 7, 0xFFFF, true, {G}},
        {"184, points 0", 16, 0, 0, 184, 0, false, {R184}},
        {"reaction 7, points 10", 16, 0, 0, 7, 10, false, {G}},
        {"no reaction, points negative on the floor", 16, 0, 0, 0, 0xFFFF, false, {G}},
        {"follow-up, then reaction 184", 97, 0xFFFFFFFFu, 0x0004, 184, 5, false, {UP, R184}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        k626_rig r;
        r.put8(act::ACTION, w.action);
        r.put32(act::AX, w.ax);
        r.put16(act::PRESSED, w.pressed);
        r.put8(act::REACTION, w.reaction);
        r.put16(act::POINTS, w.points);
        r.put32(act::FLOOR, 0x00400000u);
        // A smaller height is higher up: 0x003F0000 against a floor of 0x00400000 is airborne, and
        // equal values mean standing on the floor.
        r.put32(act::HEIGHT, w.airborne ? 0x003F0000u : 0x00400000u);
        r.run(st082::F_060A2B52);
        EXPECT_EQ(r.callees(), w.called);
        // The follow-up's stub spoils R4, so the rows with two calls also show that the actor is
        // loaded again for the second.
        EXPECT_TRUE(r.all_given_actor());
        r.f.expect_ram_only({});
    }
}

// The reaction byte is read after the follow-up's starter: what the starter leaves counts.
TEST(St082Kind626Reaction, ReadAfterTheFollowUp) {
    k626_rig r;
    // The byte is 0 when the step begins, so a step that read it before the follow-up would end in
    // GAME.BIN's routine instead.
    r.f.stub(st082::F_0609EC2E, [&r](sh2_ctx &) { r.put8(act::REACTION, 184); });
    r.put8(act::ACTION, 97);
    r.put32(act::AX, 0xFFFFFFFFu);
    r.put16(act::PRESSED, 0x0004);
    r.run(st082::F_060A2B52);
    EXPECT_EQ(r.callees(), (list{st082::F_0609EC2E, st082::F_0609EBFA}));
}

// 060A2B88: the reaction in R4 decides, not the byte in the actor.
TEST(St082Kind626Reaction, FromTheLoadedByte) {
    struct row {
        uint32_t r4;
        uint32_t to;
    };
    for (const row &w : {row{184, st082::F_0609EBFA}, row{0, game::F_06069540}, row{3, game::F_06069540}}) {
        SCOPED_TRACE(w.r4);
        k626_rig r;
        // A decoy: with the field at 184, the rows with R4 at 0 and 3 reach GAME.BIN's routine
        // only if the field is not read again.
        r.put8(act::REACTION, 184);
        r.f.push_arg(0x11111111u);
        r.f.push_arg(0x22222222u);
        r.f.c.r[14] = K626;
        r.f.c.r[4] = w.r4;
        r.f.calls.clear();
        r.f.run_raw(0x060A2B88u);
        ASSERT_EQ(r.callees(), list{w.to});
        // R4 came in as the reaction number, so it has to be replaced by the actor from R14 before
        // R14 is restored.
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(K626));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), gt_hex(0x11111111u));
        // Both saved words are popped before the jump, so the reaction routine returns directly to
        // the step's caller.
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(0x22222222u));
    }
}

}  // namespace
