// Fighter B's recognisers, move selection and motion dispatch: the slots stepped in order, the input
// groups chosen by their flags and ended by their results, the motion routine of each mode and the
// second selection the re-run byte asks for.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/kind_a_control_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// The tables and slot numbers are compared in call order, so adding, dropping or moving a
// recogniser must be matched in the list below.
TEST(St092FighterBSteps, RecognisersStepTheFightersSlots) {
    guest_fixture f(&st092_module);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.c.r[4] = A;
    // Markers in R13 and R14 show that the routine gives both registers back after using the stack
    // or the registers for its own work.
    f.c.r[13] = 0x13131313u;
    f.c.r[14] = 0x14141414u;
    f.run(0x0609D38Eu);
    // The table address travels in R5 and the slot number in R6 of each call.
    struct slot {
        uint32_t table, n;
    };
    // The numbers run from 8 to 18 and then go on with 20 and 21; slot 19 is not stepped here.
    const slot want[] = {{0x06092CBC, 8},  {0x06092CD4, 9},  {0x06092EC6, 10}, {0x06092ED8, 11},
                         {0x06092E1E, 12}, {0x06092E42, 13}, {0x06092E66, 14}, {0x06092E7E, 15},
                         {0x06092BA8, 16}, {0x06092BC0, 17}, {0x06092CEC, 18}, {0x06092F4A, 20},
                         {0x06092F68, 21}};
    // One call for the standard slots and thirteen for the list make 14. The assertion stops the
    // test before the loop would index past the recorded calls.
    ASSERT_EQ(f.calls.size(), 14u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E)) << "the standard slots first";
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    for (size_t k = 0; k < 13; ++k) {
        // Call 0 is the standard one, so entry k of the list belongs to call k + 1.
        const call_rec &r = f.calls[k + 1];
        SCOPED_TRACE(k);
        EXPECT_EQ(gt_hex(r.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.r[5]), gt_hex(want[k].table));
        EXPECT_EQ(r.r[6], want[k].n);
    }
    EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(0x13131313u));
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
}

// The flags are 0x01 for the basic moves, 0x04 for the command moves, 0x02 for the standard
// commands and 0x08 for the air moves, and the groups run in that order, not in the order of their
// bits. With 0x0E the command moves are tried first, then the standard commands, whose result
// 0x201 ends the pass before the air moves.
TEST(St092FighterBSteps, MoveSelectionByGroupFlags) {
    // CMDS, STD and AIR are the entries that the groups test runs as COMMANDS, STANDARD and
    // HELD_BUTTONS.
    constexpr uint32_t BASIC = st092::F_0609D40C, CMDS = st092::F_0609D802, STD = st092::F_0609D5D2,
                       AIR = st092::F_0609D77C;
    struct row {
        const char *name;
        uint8_t reaction, checks;
        // The low byte of a result decides: 0x100 lets the next group run, while 0x201 ends the
        // selection.
        uint32_t cmds_r0, std_r0;  // results of the command moves and the standard commands
        std::vector<uint32_t> want;
    };
    // clang-format off
    const row rows[] = {
        {"a pending reaction: nothing", 1, 0x0F, 0, 0, {}},
        {"no flags: nothing", 0, 0x00, 0, 0, {}},
        {"bit 0x10 alone: nothing", 0, 0x10, 1, 1, {}},
        {"every group, none ends it", 0, 0x1F, 0x100, 0, {BASIC, CMDS, STD, AIR}},
        {"the command moves end it", 0, 0x0F, 1, 1, {BASIC, CMDS}},
        {"the standard commands end it", 0, 0x0E, 0, 0x201, {CMDS, STD}},
        {"the basic moves never end it", 0, 0x09, 1, 1, {BASIC, AIR}},
        {"the air moves alone", 0, 0x08, 1, 1, {AIR}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::CHECKS, w.checks);
        // The basic moves return 1 in each row, so the rows where later groups still run show that
        // this result is ignored.
        f.stub_ret(BASIC, 1);
        f.stub_ret(CMDS, w.cmds_r0);
        f.stub_ret(STD, w.std_r0);
        f.stub_ret(AIR, 1);
        f.c.r[4] = A;
        f.c.r[14] = 0x14141414u;
        f.run(0x0609DAF8u);
        // The count is asserted first because the loop indexes the recorded calls by the wanted
        // list.
        ASSERT_EQ(f.calls.size(), w.want.size());
        for (size_t k = 0; k < w.want.size(); ++k) {
            EXPECT_EQ(gt_hex(f.calls[k].addr), gt_hex(w.want[k])) << k;
            EXPECT_EQ(gt_hex(f.calls[k].r[4]), gt_hex(A)) << k;
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
    }
}

// Bit 0x10 runs no group but reloads R4 with the actor after the command moves spent it.
TEST(St092FighterBSteps, MoveSelectionBit10ReloadsR4) {
    // The value 0x14 is the command flag plus 0x10 and 0x04 is the command flag alone, so the pair
    // differs in the tested bit and nothing else.
    for (uint8_t checks : {0x14, 0x04}) {
        SCOPED_TRACE(checks);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, checks);
        // The result 0 lets the selection go on past the command moves; a nonzero low byte would
        // end it before bit 0x10 is looked at.
        f.stub(st092::F_0609D802, [](sh2_ctx &c) { c.r[0] = 0, c.r[4] = 0xDEADBEEFu; });
        f.c.r[4] = A;
        f.run(0x0609DAF8u);
        // Without the bit the spoilt R4 is expected to come out as it is, so a caller cannot count
        // on R4 after the selection.
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(checks & 0x10 ? A : 0xDEADBEEFu));
    }
}

// Modes 26 to 33 have routines of their own in this stage. The rows at 25 and 34 check both edges
// of that range, and 0 and 255 the ends of the byte, all of which go to the common routine.
TEST(St092FighterBSteps, MotionDispatchByMode) {
    struct row {
        uint8_t mode;
        uint32_t to;
    };
    const row rows[] = {{0, game::F_0606943C},   {25, game::F_0606943C},  {26, st092::F_0609C288},
                        {27, st092::F_0609C2F4}, {28, st092::F_0609C404}, {29, st092::F_0609C59A},
                        {30, st092::F_0609C5D2}, {31, st092::F_0609C624}, {32, st092::F_0609C6FC},
                        {33, st092::F_0609CDBA}, {34, game::F_0606943C},  {255, game::F_0606943C}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.mode);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        // The value 2 is nonzero but not 1, so it tells a test for exactly 1 from a test for
        // anything set.
        f.put8(A + act::RERUN, 2);
        f.stub(w.to);
        // The selection is stubbed so that an unwanted second pass would be recorded as an extra
        // call and fail the count.
        f.stub(st092::F_0609DAF8);
        f.c.r[4] = A;
        f.run(0x0609DB68u);
        ASSERT_EQ(f.calls.size(), 1u) << "a re-run byte other than 1 asks for nothing";
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        // The byte is cleared just when it is acted on, so the 2 must survive.
        EXPECT_EQ(f.get8(A + act::RERUN), 2u);
    }
}

// The re-run byte set by the motion routine itself still runs the selection a second time, then is 0.
TEST(St092FighterBSteps, MotionDispatchRerunsTheSelection) {
    guest_fixture f(&st092_module);
    f.fill(A, A + 440, 0);
    f.put8(A + act::MOTION, 27);
    // The byte is 0 until the motion routine runs, so a dispatcher that read it beforehand would
    // miss the request.
    f.stub(st092::F_0609C2F4, [&](sh2_ctx &) { f.put8(A + act::RERUN, 1); });
    f.stub(st092::F_0609DAF8);
    f.c.r[4] = A;
    f.c.r[14] = 0x14141414u;
    f.run(0x0609DB68u);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(st092::F_0609DAF8));
    EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
    // Clearing the byte keeps the request from being repeated on the next dispatch.
    EXPECT_EQ(f.get8(A + act::RERUN), 0u);
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
}

// The rows pin the order of the tests. Held 0x0802 takes the 0x0800 move before the 0x0002 group;
// 0x0050 would jump, but in action 25 the jump is barred and the 0x0040 bit turns the fighter from
// facing 0 to 1.
TEST(St092FighterBSteps, BasicMovesFromTheHeldWord) {
    struct row {
        const char *name;
        uint16_t held;
        // Facing 0 walks with 0x0080 and turns on 0x0040; facing 1 is the reverse. Some actions
        // bar a single step, such as 17 for the turn and 19 for the low turn, and then nothing is
        // called unless a later test fits.
        uint8_t action, facing, stance;
        uint32_t to;     // 0: none
        int facing_out;  // -1: unchanged
    };
    // clang-format off
    const row rows[] = {
        {"depth plane before the 0x0002 group", 0x0802, 16, 0, 0, game::F_0606C25C, -1},
        {"0x0002 up", 0x0012, 16, 0, 0, game::F_0606AE20, -1},
        {"0x0002 down", 0x0022, 16, 0, 0, game::F_0606AE7C, -1},
        {"0x0002", 0x0002, 16, 0, 0, game::F_0606ADC4, -1},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, -1},
        {"no jump again in action 25: the turn", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn from facing 1", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn in action 17: the walk test fails, nothing", 0x0040, 17, 0, 0, 0, -1},
        {"low turn", 0x00C0, 20, 1, 1, game::F_0606AAF4, 0},
        {"no low turn in action 19: stance kept", 0x0060, 19, 0, 1, 0, -1},
        {"into the stance", 0x0020, 16, 0, 0, game::F_0606AA5C, -1},
        {"in action 20: out of the stance test still runs", 0x0000, 20, 0, 1, game::F_0606AA84, -1},
        {"in action 21: no stance exit, no walk", 0x0000, 21, 0, 1, 0, -1},
        {"walk facing 0 from action 1", 0x0080, 1, 0, 0, game::F_0606AB1C, -1},
        {"walk facing 1", 0x0040, 16, 1, 0, game::F_0606AB1C, -1},
        {"walk facing 0 toward 0x0040? a turn", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"walk, only its direction", 0x0080, 16, 0, 0, game::F_0606AB1C, -1},
        {"stop from the walk", 0x0100, 22, 0, 0, game::F_0606AA00, -1},
        {"a facing of 2 turns nowhere", 0x00C0, 16, 2, 0, 0, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        // The row's stance goes into the CROUCH byte, which separates the low turn from the
        // ordinary one.
        f.put8(A + act::CROUCH, w.stance);
        // Just the expected target is stubbed, as a row names at most one.
        if (w.to) f.stub(w.to);
        f.c.r[4] = A;
        f.c.r[14] = 0x14141414u;
        f.run(0x0609D40Cu);
        ASSERT_EQ(f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(0x14141414u)) << "R14 popped before the jump";
        }
        // The stub writes nothing, so a changed facing was stored by the basic moves themselves
        // before the jump to the turn.
        EXPECT_EQ((int)f.get8(A + act::FACING), w.facing_out < 0 ? w.facing : w.facing_out);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
    }
}

// 0609D4C8 takes the action, facing and held word from R14, R6 and R5, the stance bit from R7 and the
// action-17 test from T, not from the record.
TEST(St092FighterBSteps, BasicMovesFromTheTurnRegisters) {
    // R14 holds the action here, so its saved value sits on the stack and has to be popped before
    // the routine leaves.
    struct row {
        const char *name;
        uint32_t r14, r6, r5, r7;
        bool t;
        uint32_t to;
    };
    const row rows[] = {
        {"turn by R6 and R5", 16, 1, 0x0080, 0, false, game::F_0606AAAC},
        {"T skips the turn: the walk", 1, 0, 0x0080, 0, true, game::F_0606AB1C},
        {"R7 into the stance", 16, 0, 0, 0x20, false, game::F_0606AA5C},
        {"stop by R14 = 22", 22, 0, 0, 0, false, game::F_0606AA00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        // The record is filled with values that fit none of the rows, so reading it instead of the
        // registers would lead to another choice.
        f.put8(A + act::ACTION, 99);
        f.put8(A + act::FACING, 5);
        f.put16(A + act::HELD, 0x0F00);
        f.stub(w.to);
        // The entry lies after the push of R14, so the test supplies that one long itself.
        f.push_arg(0x14141414u);
        f.c.r[4] = A, f.c.r[14] = w.r14, f.c.r[6] = w.r6, f.c.r[5] = w.r5, f.c.r[7] = w.r7, f.c.t = w.t;
        f.run_raw(0x0609D4C8u);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
    }
}

// 0609D5C0, the basic moves' stop (R14 pushed, R5 = the held word, T = the action is 22): standing only
// with T and no direction held; R14 popped either way.
TEST(St092FighterBSteps, BasicMovesStop) {
    // Held 0x0002 is not a direction and lets the fighter stand, while 0x0010 or 0x0080 prevents
    // it. The last row has no direction held, so T alone is what stops it.
    struct row {
        bool t;
        uint32_t held;
        bool stands;
    };
    const row rows[] = {
        {true, 0x0002, true}, {true, 0x0010, false}, {true, 0x0080, false}, {false, 0, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.held);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        f.stub(game::F_0606AA00);
        f.push_arg(0x14141414u);
        // T is set by hand, because the comparison of the action with 22 comes before this entry;
        // R14 = 22 by itself does not make the fighter stand.
        f.c.r[4] = A, f.c.r[5] = w.held, f.c.r[14] = 22, f.c.t = w.t;
        f.run_raw(0x0609D5C0u);
        ASSERT_EQ(f.calls.size(), w.stands ? 1u : 0u);
        if (w.stands) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        // This is checked in the rows without a call too, since both ways out must pop the pushed
        // long.
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
    }
}

// Fighter B's control task is kind A's family member with fighter B's chooser.
TEST(St092FighterBSteps, ControlTaskStates) {
    // The shared cases get two addresses: the control task at 0609DC8C and the chooser at
    // 0609DDA0, the same entry that the chooser test runs directly.
    stage_kind_a_control_cases::states(stage_held_at{&st092_module, 0}, 0x0609DC8Cu, 0x0609DDA0u);
}

}  // namespace
