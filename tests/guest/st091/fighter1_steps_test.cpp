// ST091's first fighter kind: its command recognisers, check step, motion step and reaction step.
#include <gtest/gtest.h>

#include "fighter1_rig.h"

namespace {

using list = std::vector<uint32_t>;

// CHECK calls up to four input steps, each behind its own bit of the flag byte: 0x01 for PAD, 0x04
// for DONE, 0x02 for MOVES, 0x08 for BUTTONS. The rig stubs none of these five, so a test that
// wants one recorded as a single call has to stub it itself.
constexpr uint32_t PAD = st091::F_0609AE82, DONE = st091::F_0609B252, MOVES = st091::F_0609B032,
                   BUTTONS = st091::F_0609B1A8, CHECK = st091::F_0609B3B4;

TEST(St091Fighter1Recognisers, StandardThenOwnSlots) {
    f1_rig r;
    r.run(st091::F_0609AE34);
    // The first call goes to 0606CE6E, and one call to 0606925C follows for each of the seven
    // slots listed below.
    const list want = {game::F_0606CE6E, game::F_0606925C, game::F_0606925C, game::F_0606925C,
                       game::F_0606925C, game::F_0606925C, game::F_0606925C, game::F_0606925C};
    ASSERT_EQ(r.callees(), want);
    EXPECT_TRUE(r.all_given_actor());
    struct slot {
        // A command table's address, passed in R5, and the slot number passed in R6.
        uint32_t table, n;
    };
    // The slots are not contiguous: 9 is left out, so the number can't be worked out from the
    // row's index.
    const slot slots[] = {{0x06092C50u, 8},  {0x06092CECu, 10}, {0x06092CFEu, 11}, {0x06092D52u, 12},
                          {0x06092D82u, 13}, {0x06092E96u, 14}, {0x06092EAEu, 15}};
    // Call 0 is the standard recogniser, so slot i is checked against call i + 1. The ASSERT above
    // has already made sure that eight calls exist, which keeps this indexing in range.
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(r.f.calls[i + 1].r[5]), gt_hex(slots[i].table));
        EXPECT_EQ(r.f.calls[i + 1].r[6], slots[i].n);
    }
    r.f.expect_ram_only({});
}

TEST(St091Fighter1Checks, InputStepsByFlags) {
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t done_r0, moves_r0;  // the steps' answers (the others answer 0xFF)
        list called;
    };
    // Bits are tested in the order 0, 2, 1, 3. With flags 0x06 and DONE answering 0x100, the
    // answer's low byte is 0, so the step goes on to MOVES; an answer of 1 would have ended it
    // there.
    const row rows[] = {
        {"a pending reaction: nothing", 5, 0x0F, 0, 0, {}},
        {"flag 0x10 alone: nothing", 0, 0x10, 0, 0, {}},
        {"pad movement only, its answer ignored", 0, 0x01, 0, 0, {PAD}},
        {"order 0, 2, 1, 3", 0, 0x0F, 0, 0, {PAD, DONE, MOVES, BUTTONS}},
        {"a started command ends the step", 0, 0x0F, 1, 0, {PAD, DONE}},
        {"only the answer's low byte counts", 0, 0x06, 0x100, 0, {DONE, MOVES}},
        {"a started move ends the step", 0, 0x0A, 0, 1, {MOVES}},
        {"no move: the button step", 0, 0x0A, 0, 0x200, {MOVES, BUTTONS}},
        {"the button step alone", 0, 0x08, 0, 0, {BUTTONS}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        f1_rig r;
        // PAD answers non-zero in each row, so the rows that go on past it prove its answer
        // doesn't end the step as one from DONE or MOVES does.
        for (uint32_t a : {PAD, BUTTONS}) r.answer(a, 0xFF);
        r.answer(DONE, w.done_r0);
        r.answer(MOVES, w.moves_r0);
        r.put8(act::REACTION, w.reaction);
        r.put8(act::CHECKS, w.flags);
        r.run(CHECK);
        EXPECT_EQ(r.callees(), w.called);
        EXPECT_TRUE(r.all_given_actor());
        r.f.expect_ram_only({});
    }
}

// The flags are read again before each test: a step that changes them changes what follows.
TEST(St091Fighter1Checks, FlagsReadAfresh) {
    f1_rig r;
    // The flags start as 0x07, which would lead from PAD to DONE and MOVES. The stub swaps in 0x08
    // while PAD runs, so those two must be skipped and BUTTONS, not asked for at first, must be
    // called.
    r.f.stub(PAD, [&r](sh2_ctx &c) {
        r.put8(act::CHECKS, 0x08);
        c.r[0] = 0;
    });
    r.answer(BUTTONS, 0);
    r.put8(act::CHECKS, 0x07);
    r.run(CHECK);
    // The parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(r.callees(), (list{PAD, BUTTONS}));
}

TEST(St091Fighter1Motion, ModesAndRerun) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        list called;
        uint8_t rerun_after;
    };
    const uint32_t G = game::F_0606943C;
    // Modes 26 to 29 go to the kind's own routines; 25 and 30 pin both edges of that range. The
    // re-run byte is compared as a whole: 0x81 has bit 0 set, yet it neither runs the checks nor
    // gets cleared.
    const row rows[] = {
        {"mode 0: GAME.BIN's", 0, 0, {G}, 0},
        {"mode 25: GAME.BIN's", 25, 0, {G}, 0},
        {"mode 26: the leap", 26, 0, {st091::F_0609A5B8}, 0},
        {"mode 27: the slide", 27, 0, {st091::F_0609A6D0}, 0},
        {"mode 28: the two objects", 28, 0, {st091::F_0609A734}, 0},
        {"mode 29: the charged shot", 29, 0, {st091::F_0609A9BC}, 0},
        {"mode 30: GAME.BIN's", 30, 0, {G}, 0},
        {"mode 200: GAME.BIN's", 200, 0, {G}, 0},
        {"re-run 1: the checks, the flag cleared", 28, 1, {st091::F_0609A734, CHECK}, 0},
        {"re-run 1 after GAME.BIN's", 3, 1, {G, CHECK}, 0},
        {"re-run 2: no checks, left", 26, 2, {st091::F_0609A5B8}, 2},
        {"re-run 0x81: no checks, left", 3, 0x81, {G}, 0x81},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        f1_rig r;
        // CHECK is stubbed here, so a re-run shows as one call whatever the actor's flags and
        // reaction are.
        r.answer(CHECK, 0);
        r.put8(act::MOTION, w.mode);
        r.put8(act::RERUN, w.rerun);
        r.run(st091::F_0609B40E);
        EXPECT_EQ(r.callees(), w.called);
        EXPECT_TRUE(r.all_given_actor());
        EXPECT_EQ(r.get8(act::RERUN), w.rerun_after);
        r.f.expect_ram_only({{K3 + act::RERUN, K3 + act::RERUN + 1}});
    }
}

// A pending reaction stops the checks of the re-run, not the motion; the flag is cleared all the same.
TEST(St091Fighter1Motion, PendingReactionStillMoves) {
    f1_rig r;
    // CHECK itself stays real in this test, and only its four steps are stubbed. Reaction 9 must
    // make it return before any of them, although flags 0x0F ask for all four.
    for (uint32_t a : {PAD, DONE, MOVES, BUTTONS}) r.answer(a, 0);
    r.put8(act::MOTION, 27);
    r.put8(act::RERUN, 1);
    r.put8(act::REACTION, 9);
    r.put8(act::CHECKS, 0x0F);
    r.run(st091::F_0609B40E);
    EXPECT_EQ(r.callees(), list{st091::F_0609A6D0});
    EXPECT_EQ(r.get8(act::RERUN), 0u);
}

TEST(St091Fighter1Reaction, FollowUpAndReactions) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        list called;
    };
    const uint32_t UP = game::F_0606B144, R184 = st091::F_0609A372, G = game::F_06069540;
    // The follow-up needs three things at once: an action from 96 to 98, a negative acceleration
    // (0x80000000 passes, 0 and 0x7FFFFFFF don't) and bit 0x0004 among the pressed buttons, where
    // 0x0005 passes too. It doesn't replace the dispatch, which still comes last.
    const row rows[] = {
        {"follow-up in action 97, then GAME.BIN's", 97, 0xFFFFFFFFu, 0x0004, 0, {UP, G}},
        {"follow-up in action 96", 96, 0x80000000u, 0x0005, 0, {UP, G}},
        {"follow-up in action 98", 98, 0xFFFF0000u, 0x0004, 0, {UP, G}},
        {"action 95: none", 95, 0xFFFFFFFFu, 0x0004, 0, {G}},
        {"action 99: none", 99, 0xFFFFFFFFu, 0x0004, 0, {G}},
        {"action 96, acceleration 0: none", 96, 0, 0x0004, 0, {G}},
        {"positive acceleration: none", 97, 0x7FFFFFFFu, 0x0004, 0, {G}},
        {"button 0x0001: none", 97, 0xFFFFFFFFu, 0x0001, 0, {G}},
        {"reaction 184: the kind's own", 16, 0, 0, 184, {R184}},
        {"reaction 183: GAME.BIN's", 16, 0, 0, 183, {G}},
        {"follow-up, then reaction 184", 97, 0xFFFFFFFFu, 0x0004, 184, {UP, R184}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        f1_rig r;
        r.put8(act::ACTION, w.action);
        r.put32(act::AX, w.ax);
        r.put16(act::PRESSED, w.pressed);
        r.put8(act::REACTION, w.reaction);
        r.run(st091::F_0609B478);
        EXPECT_EQ(r.callees(), w.called);
        EXPECT_TRUE(r.all_given_actor());
        // The last callee sees the PR of the step's own caller, so it returns straight there and
        // its R0 is what that caller gets.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        r.f.expect_ram_only({});
    }
}

// The reaction byte is read after the follow-up's starter: what the starter leaves counts.
TEST(St091Fighter1Reaction, ReadAfterTheFollowUp) {
    f1_rig r;
    // The reaction is 0 on entry, so a value read before the starter ran would send the step to
    // GAME.BIN's dispatch instead of 0609A372.
    r.f.stub(game::F_0606B144, [&r](sh2_ctx &) { r.put8(act::REACTION, 184); });
    r.put8(act::ACTION, 97);
    r.put32(act::AX, 0xFFFFFFFFu);
    r.put16(act::PRESSED, 0x0004);
    r.run(st091::F_0609B478);
    EXPECT_EQ(r.callees(), (list{game::F_0606B144, st091::F_0609A372}));
}

// The inner entries: 0609B480 reads the action at R0, 0609B48E skips the action test.
TEST(St091Fighter1Reaction, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r0;
        uint8_t action;
        list called;
    };
    const uint32_t UP = game::F_0606B144, G = game::F_06069540;
    // The second row points R0 at the facing byte, which holds 97, while the action is 50: the
    // follow-up runs only if the byte is fetched through R0. In the third row action 50 would fail
    // the range test, so the follow-up shows that the test was passed over.
    const row rows[] = {
        {"0609B480, action 97", 0x0609B480u, act::ACTION, 97, {UP, G}},
        {"0609B480, the byte at R0", 0x0609B480u, act::FACING, 50, {UP, G}},
        {"0609B48E, action 50", 0x0609B48Eu, 0, 50, {UP, G}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        f1_rig r;
        r.put8(act::ACTION, w.action);
        r.put8(act::FACING, 97);
        r.put32(act::AX, 0xFFFFFFFFu);
        r.put16(act::PRESSED, 0x0004);
        // These entries lie past the code that builds the frame, so the test builds it by hand:
        // R14 is pushed first and PR last, which leaves PR on top. R14 must already hold the
        // actor.
        r.f.push_arg(0x11111111u);  // the caller's R14 and PR as the frame holds them
        r.f.push_arg(0x22222222u);
        r.f.c.r[14] = K3;
        r.f.c.r[0] = w.r0;
        r.f.calls.clear();
        r.f.run_raw(w.entry);
        ASSERT_EQ(r.callees(), w.called);
        // Call 1 is the final dispatch. Both saved words must be back in their registers by then,
        // since it is reached by a jump and nothing is left to restore them afterwards.
        EXPECT_EQ(gt_hex(r.f.calls[1].r[14]), gt_hex(0x11111111u));
        EXPECT_EQ(gt_hex(r.f.calls[1].pr), gt_hex(0x22222222u));
    }
}

}  // namespace

namespace {

// The kind's entries that run other stages' code at its own addresses: the two fighter kinds' set-ups
// (their parameter blocks), modes 26 and 27 at the animation's end, the slide's move from frame 3, and
// the reaction step's exit that pops R14 once more before GAME.BIN's dispatch.
TEST(St091FighterShared, EntriesRunTheModelsCode) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end;
        uint32_t params, x;
        list called;
    };
    // Rows with a parameter block also expect a scale of 0x100, and the others expect both fields
    // still 0. With a speed of 0x10000, frame 3 of the slide moves X from 0x100000 to 0x110000,
    // while the rows at the animation's end leave X alone.
    const row rows[] = {
        {"0609A2B0: the first kind's set-up", 0x0609A2B0, 0, 0, 0x0609370C, 0x100000, {}},
        {"0609B9B0: the second kind's set-up", 0x0609B9B0, 0, 0, 0x0609358C, 0x100000, {}},
        {"0609A6D0: the slide from frame 3", 0x0609A6D0, 3, 0, 0, 0x110000, {}},
        {"0609A6D0: action 18 at the end", 0x0609A6D0, 1, 1, 0, 0x100000, {game::F_0606AA36}},
        {"0609A5B8: standing at the end", 0x0609A5B8, 0, 1, 0, 0x100000, {game::F_0606AA00}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The bare fixture is used because f1_rig would replace 0609A5B8 and 0609A6D0, the
        // routines under test here, with stubs.
        guest_fixture f{&st091_module};  // the kind's own motion modes run, not stubbed
        for (uint32_t a : {game::F_0606AA36, game::F_0606AA00}) f.stub(a);
        f.fill(K3, K3 + act::SIZE, 0);
        f.put8(K3 + act::FRAME, w.frame);
        f.put8(K3 + act::ANIM_END, w.end);
        f.put32(K3 + act::X, 0x100000);
        f.put32(K3 + act::VX, 0x10000);
        f.c.r[4] = K3;
        f.run(w.entry);
        list got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.called);
        EXPECT_EQ(gt_hex(f.get32(K3 + act::PARAMS)), gt_hex(w.params));
        EXPECT_EQ(f.get16(K3 + act::SCALE), w.params ? 0x100u : 0u);
        EXPECT_EQ(gt_hex(f.get32(K3 + act::X)), gt_hex(w.x));
    }
    {
        SCOPED_TRACE("0609B4C0: three words popped, the dispatch by a jump");
        f1_rig r;
        r.f.push_arg(0x11111111u);  // the caller's R14
        r.f.push_arg(0x22222222u);  // PR
        // The actor lies on top of PR and R14. The test never sets R4, so the K3 expected there at
        // the dispatch has to come from this word.
        r.f.push_arg(K3);           // the actor, pushed once more
        r.f.calls.clear();
        r.f.run_raw(0x0609B4C0);
        ASSERT_EQ(r.callees(), list{game::F_06069540});
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(K3));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), "22222222");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "11111111");
        // Three pushes lowered the stack by 12 bytes; being back at the top proves that all three
        // words were popped, no more and no fewer.
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
    }
}

}  // namespace
