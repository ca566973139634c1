// The computer control: the control task (the cases every such task runs) and its input step, a table
// over the distance classes, the floors and the random draws.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"
#include "stage/control_cases.h"
#include "stage/leaper_frame_cases.h"

namespace {

// Runs guest code of the st112 module in a fixture that sets registers and memory, puts stubs in
// place of called routines and records the calls made to them. Some tests pass the module and its
// entries to cases shared between stages. The Choices table runs the input step itself, one
// situation per row, and compares A's pad words, slot bytes, random draws and turn calls with the
// row. Two tests enter in the middle of a routine, so they first build on the stack the frame that
// the code from there on pops.
const stage_control K{&st112_module, st112::F_0609FA18, st112::F_0609FB24};

TEST(St112ControlTask, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St112ControlTask, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St112ControlTask, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}

// 0609FAF8, past the input step: the frame popped and the guard reaction by a tail jump with R4 = the
// record.
TEST(St112ControlTask, PastTheInputStep) {
    guest_fixture f(&st112_module);
    f.stub(game::F_0606CBF8);
    // The frame is popped from its lowest address up, so PR, pushed last, comes off first and R12,
    // R13 and R14 follow. Each saved word ends in its register's number, so the check on R14 can
    // tell its own word, C0DE000E, from its neighbours.
    for (uint32_t r : {14u, 13u, 12u}) f.push_arg(0xC0DE0000u + r);
    f.push_arg(0x0C0FFEE0u);
    // R14 holds the record here and is also restored from the frame, so its value has to reach R4
    // before the pop overwrites it.
    f.c.r[14] = 0x060C5000u;
    f.run_raw(0x0609FAF8);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CBF8));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), "060C5000");
    // PR is already the outer caller's at the call, so the guard reaction returns straight there.
    // An ordinary call would have left an address inside this routine.
    EXPECT_EQ(gt_hex(f.calls[0].pr), "0C0FFEE0");
    EXPECT_EQ(gt_hex(f.c.r[14]), "C0DE000E");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
}

constexpr uint32_t R = 0x060C5000u, A = 0x060C6000u, O = 0x060C7000u;
constexpr uint32_t X = 0x01000000u, FLOOR = 0x00500000u;
// Byte offsets into an actor, four bytes per slot counted from 290: slot 8 is at 290 + 32 = 322,
// slot 15 at 290 + 60 = 350.
constexpr uint32_t SLOT8 = 322, SLOT10 = 330, SLOT14 = 346, SLOT15 = 350;

// A and O at X and X + dx on their floors, the pads at 0x7777, the roll passing.
struct input_rig {
    guest_fixture f{&st112_module};
    input_rig() {
        f.fill(R, R + 64, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        for (uint32_t a : {A, O}) {
            f.put32(a + act::X, X);
            f.put32(a + act::FLOOR, FLOOR);
            // Height equal to floor means standing; a row lifts an actor by overwriting the height
            // alone.
            f.put32(a + act::HEIGHT, FLOOR);
        }
        // A word the step leaves alone still reads 0x7777, which keeps "not written" apart from
        // "written as 0", the value that "odd, 3.5" expects in HELD.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
        f.stub_ret(game::F_0606EF58, 0x101);
        // Stands in for the absolute value, R4 in and R0 out: 0xFF700000 is negative as a signed
        // word and comes back as 0x00900000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
    }
};

TEST(St112ControlInput, Choices) {
    constexpr uint32_t K7 = 0x7777;
    struct row {
        const char *name;
        uint32_t dx, dz;
        uint32_t a_height, o_height;  // 0: on the floor
        uint8_t action, facing, roll;
        // Values for successive draws. In {1, 2, 0x10} the 1 is no multiple of 64 and so misses
        // the one-in-64 case, the even 2 picks the even branch, and 0x10 is the hit that at 15.0
        // sets slot 10 to 4.
        std::vector<uint32_t> random;
        uint32_t held, pressed, changed, flag;  // flag: the offset set to 1, 0 none
        bool turn;
        // Equals the length of the script in each row. An extra or dropped draw would shift the
        // later values, so the count is checked as well as the outcome.
        int draws;
    };
    // A failed roll or too much depth ends the step before any draw. Action 221 and the airborne
    // rows draw nothing either: there distance and height decide.
    const row rows[] = {
        {"the roll fails", 0x200000, 0, 0, 0, 0, 0, 0, {}, K7, K7, K7, 0, false, 0},
        {"depth above 16.0", 0x200000, 0x100001, 0, 0, 0, 0, 1, {}, K7, K7, K7, 0, false, 0},
        {"floors, 8.0 to 10.0: the step toward",
         0x900000,
         0,
         0,
         0,
         0,
         0,
         1,
         {0x30},
         0x90,
         K7,
         K7,
         0,
         false,
         1},
        {"floors, exactly 8.0: no step; odd, one draw",
         0x800000,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 1, 0},
         K7,
         K7,
         1,
         SLOT14,
         false,
         3},
        {"action 221 close: 0x1000 pressed", 0x100000, 0, 0, 0, 221, 0, 1, {}, K7, 0x1000, K7, 0, false, 0},
        {"action 221 at 10.0: nothing", 0xA00000, 0, 0, 0, 221, 0, 1, {}, K7, K7, K7, 0, false, 0},
        {"one in 64: the facing's slot, 0x1000 changed",
         0x200000,
         0,
         0,
         0,
         0,
         1,
         1,
         {0x40},
         K7,
         K7,
         0x1000,
         SLOT15,
         false,
         1},
        {"even, close", 0x200000, 0, 0, 0, 0, 0, 1, {1, 2}, 0x20, 1, K7, 0, true, 2},
        {"even, 4.0", 0x400000, 0, 0, 0, 0, 0, 1, {1, 2}, 0x20, 4, K7, 0, true, 2},
        {"even, 7.0: slot 10", 0x700000, 0, 0, 0, 0, 0, 1, {1, 2}, K7, K7, 1, SLOT10, false, 2},
        {"even, 15.0, hit: slot 10 by 4",
         0xF00000,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 2, 0x10},
         K7,
         K7,
         4,
         SLOT10,
         false,
         3},
        {"even, 15.0, missed: nothing", 0xF00000, 0, 0, 0, 0, 0, 1, {1, 2, 1}, K7, K7, K7, 0, false, 3},
        {"odd, close: toward and 4", 0x200000, 0, 0, 0, 0, 0, 1, {1, 1}, 0x80, 4, K7, 0, true, 2},
        {"odd, 3.5", 0x350000, 0, 0, 0, 0, 0, 1, {1, 1}, 0, 1, K7, 0, true, 2},
        {"odd, 4.5", 0x450000, 0, 0, 0, 0, 0, 1, {1, 1}, 0, 4, K7, 0, true, 2},
        {"odd, 5.5", 0x550000, 0, 0, 0, 0, 0, 1, {1, 1}, 0x80, 1, K7, 0, true, 2},
        {"odd, 7.0", 0x700000, 0, 0, 0, 0, 0, 1, {1, 1}, 0x80, 4, K7, 0, true, 2},
        {"odd, 15.0: the second draw", 0xF00000, 0, 0, 0, 0, 0, 1, {1, 1, 1, 0}, K7, K7, 4, SLOT14, false, 4},
        {"odd, 24.0: one draw", 0x1800000, 0, 0, 0, 0, 0, 1, {1, 1, 0}, K7, K7, 4, SLOT14, false, 3},
        {"odd, 32.0: nothing", 0x2000000, 0, 0, 0, 0, 0, 1, {1, 1}, K7, K7, K7, 0, false, 2},
        {"O in the air close: slot 8", 0x500000, 0, 0, 0x300000, 0, 0, 1, {}, K7, K7, 1, SLOT8, false, 0},
        {"O in the air farther: slot 8 by 4",
         0x700000,
         0,
         0,
         0x300000,
         0,
         0,
         1,
         {},
         K7,
         K7,
         4,
         SLOT8,
         false,
         0},
        {"A above O, close", 0x300000, 0, 0x300000, 0, 0, 0, 1, {}, 0x20, 1, K7, 0, true, 0},
        {"A above O, farther", 0x700000, 0, 0x300000, 0, 0, 0, 1, {}, 0x20, 4, K7, 0, true, 0},
        {"both in the air, O above, close",
         0x300000,
         0,
         0x400000,
         0x200000,
         0,
         0,
         1,
         {},
         0,
         1,
         K7,
         0,
         true,
         0},
        {"both in the air, O above, farther",
         0x500000,
         0,
         0x400000,
         0x200000,
         0,
         0,
         1,
         {},
         0,
         4,
         K7,
         0,
         true,
         0},
        {"both in the air, O above, far",
         0x700000,
         0,
         0x400000,
         0x200000,
         0,
         0,
         1,
         {},
         K7,
         K7,
         K7,
         0,
         false,
         0},
        {"both in the air, 6.0 apart in height",
         0x500000,
         0,
         0x400000,
         0xFFE00000,
         0,
         0,
         1,
         {},
         K7,
         K7,
         K7,
         0,
         false,
         0},
        {"both in the air at one height",
         0x300000,
         0,
         0x400000,
         0x400000,
         0,
         0,
         1,
         {},
         K7,
         K7,
         K7,
         0,
         false,
         0},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        // A new rig per row, so pads, slots, recorded calls and the draw count start afresh.
        input_rig k;
        k.f.put32(O + act::X, X + x.dx);
        k.f.put32(O + act::DEPTH, x.dz);
        // Zero keeps the height at the floor set by the rig, so a row cannot ask for a height of
        // exactly 0.
        if (x.a_height) k.f.put32(A + act::HEIGHT, x.a_height);
        if (x.o_height) k.f.put32(O + act::HEIGHT, x.o_height);
        k.f.put8(A + act::ACTION, x.action);
        k.f.put8(A + act::FACING, x.facing);
        // The failing result 0x100 is nonzero as a whole, so this also holds the step to testing
        // the low part of R0.
        k.f.stub_ret(game::F_0606EF58, x.roll ? 0x101u : 0x100u);
        if (!x.random.empty()) {
            // The script is passed as a braced list, hence one line per length. A row with five or
            // more values would match none of them and run unscripted; add a line for it.
            if (x.random.size() == 1) k.f.random_script({x.random[0]});
            if (x.random.size() == 2) k.f.random_script({x.random[0], x.random[1]});
            if (x.random.size() == 3) k.f.random_script({x.random[0], x.random[1], x.random[2]});
            if (x.random.size() == 4) k.f.random_script({x.random[0], x.random[1], x.random[2], x.random[3]});
        }
        k.f.c.r[4] = R;
        k.f.run(st112::F_0609FB24);
        EXPECT_EQ(gt_hex(k.f.get16(A + act::HELD)), gt_hex(x.held));
        EXPECT_EQ(gt_hex(k.f.get16(A + act::PRESSED)), gt_hex(x.pressed));
        EXPECT_EQ(gt_hex(k.f.get16(A + act::CHANGED)), gt_hex(x.changed));
        // All four slots are read, so a flag set in the wrong one fails as well as one left out.
        for (uint32_t s : {SLOT8, SLOT10, SLOT14, SLOT15})
            EXPECT_EQ(k.f.get8(A + s), s == x.flag ? 1u : 0u) << s;
        EXPECT_EQ(k.f.draws(), x.draws);
        auto turns = stage_control_cases::calls_to(k.f, game::F_0606EEFE);
        // An ASSERT, because the lines below index the first turn call.
        ASSERT_EQ(turns.size(), x.turn ? 1u : 0u);
        if (x.turn) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
        }
    }
}

// The both-in-the-air case's second row from its own entry: T clear stores 0 / 4 and turns, T set ends.
TEST(St112ControlInput, BothAirborneSecondRowEntry) {
    for (bool t : {false, true}) {
        SCOPED_TRACE(t ? "T set" : "T clear");
        input_rig k;
        for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) k.f.push_arg(0xC0DE0000u + r);
        k.f.push_arg(0x0C0FFEE0u);
        // The frame's one local word lies below the saved PR, so it goes on last. The code has to
        // drop it before popping PR, or the return address would be 0x80.
        k.f.push_arg(0x80);
        // Registers the routine's earlier part would have loaded: both actors, the turn routine in
        // R10, and the constants 1 and 4 that the rows store.
        k.f.c.r[14] = A, k.f.c.r[13] = O, k.f.c.r[10] = game::F_0606EEFE, k.f.c.r[11] = 1, k.f.c.r[9] = 4;
        k.f.c.t = t;
        EXPECT_EQ(gt_hex(k.f.run_raw(0x0609FED0)), "0C0FFEE0");
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(k.f.c.r[8]), "C0DE0008");
        // With T set the pads keep the rig's 0x7777 and nothing is called, yet the frame checks
        // above hold for both paths.
        EXPECT_EQ(k.f.get16(A + act::HELD), t ? 0x7777u : 0u);
        EXPECT_EQ(k.f.get16(A + act::PRESSED), t ? 0x7777u : 4u);
        EXPECT_EQ(k.f.calls.size(), t ? 0u : 1u);
    }
}

// ST021.BIN's kind A control task at this stage's shift: the cases every holder runs.
TEST(St112ControlTask, HeldTaskCases) {
    stage_leaper_frame_cases::control_task({&st112_module, 0x1EACu});
}

}  // namespace
