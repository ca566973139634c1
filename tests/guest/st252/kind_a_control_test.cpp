// Fighter kind A's computer control: ST013.BIN's first character kind's control task and move choice,
// 0x338 lower (the shared cases at this shift), and the entries inside them that this stage has.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/module.h"
#include "harness/guest_fixture.h"
#include "stage/char_control_cases.h"

namespace {

using stage_char_control_cases::A;
using stage_char_control_cases::C;
using stage_char_control_cases::O;

// The shift applies only to the shared cases that take K. The tests further down hand run_raw
// absolute entry addresses, so changing it here would not move them.
const stage_char_control K{&st252_module, -0x338};

TEST(St252KindAControl, Task) {
    stage_char_control_cases::Task(K);
}
TEST(St252KindAControl, MoveChoice) {
    stage_char_control_cases::PadInput(K);
}

// CALLER is the return address placed in each frame, so finding it in the next address or in PR
// shows the frame was unwound correctly. DIR is the direction word on top of the move choice's
// frame; rows that expect HELD 0x0080 or 0x0090 contain its bit.
constexpr uint32_t CALLER = 0x06010000u, DIR = 0x80;
// The values are all different, so a register popped from the wrong slot fails its check. They
// stand in push order: SAVED[k] belongs to R14 - k, and the task's shorter frames use just the
// first three.
constexpr uint32_t SAVED[7] = {0x5A5A0014u, 0x5A5A0013u, 0x5A5A0012u, 0x5A5A0011u,
                               0x5A5A0010u, 0x5A5A0009u, 0x5A5A0008u};  // R14 down to R8

// Both fighters on their floors at depth 0x200000, the fighter at X 0x1000000 facing 0, the opponent at
// +0x100000 in X (the working registers carry the distances each row gives).
void place(guest_fixture &f) {
    // The fill has to come before the stores below, which it would overwrite. A field the code
    // leaves alone then reads 0xEE per byte, which is how the rows tell a kept halfword, 0xEEEE,
    // from one written as 0.
    f.fill(A, A + 440, 0xEE);
    f.fill(O, O + 440, 0xEE);
    for (uint32_t a : {A, O}) {
        f.put32(a + act::FLOOR, 0x500000);
        f.put32(a + act::HEIGHT, 0x500000);
        f.put32(a + act::DEPTH, 0x200000);
    }
    f.put32(A + act::X, 0x1000000);
    f.put32(O + act::X, 0x1100000);
    f.put8(A + act::ACTION, 16);
    f.put8(A + act::FACING, 0);
}

// The move choice's entries with its frame pushed (R14 to R8, PR, the word toward the opponent) and the
// working registers: R14 = the fighter, R13 = the opponent, R9 = 4, R10 = the turn, R11 = 1.
TEST(St252KindAControl, MoveChoiceInnerEntries) {
    // Each row enters the routine partway, so r0 to r12 and t supply what the skipped instructions
    // would have left in the registers. The remaining members are the memory setup and the
    // expected results.
    struct {
        const char *name;
        uint32_t entry;
        uint32_t r0, r1, r2, r3, r8, r12;
        bool t;
        // Added to the fighter's depth of 0x200000. Only the first row uses it: 0x100001 puts the
        // opponent at 0x300001, and the routine is then expected to return with no draw, no pad
        // change and no turn.
        uint32_t odepth;  // the opponent's depth less the fighter's
        // The list is both the script and the expected number of draws, so an empty list also
        // asserts that the path takes no random number.
        std::vector<uint32_t> randoms;
        uint16_t held, pressed, changed;  // 0xEEEE: kept
        // This is an offset into the fighter: the byte there must become 1 while the others
        // checked keep 0xEE. With 0, all four must keep the fill.
        uint32_t flag;                    // the completed byte set, 0: none
        bool turns;
    } rows[] = {
        {"dy's return, the opponent on another line",
         0x0609BA80,
         0x100,
         0,
         0,
         0,
         0,
         0x100000,
         false,
         0x100001,
         {},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         0,
         false},
        {"dy's return, close and odd",
         0x0609BA80,
         0,
         0,
         0,
         0,
         0,
         0x100000,
         false,
         0,
         {1, 1},
         0x0080,
         0x0004,
         0xEEEE,
         0,
         true},
        {"ground rules in the window",
         0x0609BADC,
         0,
         0,
         0,
         0x800000,
         0,
         0x900000,
         true,
         0,
         {0},
         0x0090,
         0xEEEE,
         0xEEEE,
         0,
         false},
        {"ground rules past the window test",
         0x0609BADC,
         0,
         0,
         0,
         0x800000,
         0,
         0x100000,
         false,
         0,
         {1, 1},
         0x0080,
         0x0004,
         0xEEEE,
         0,
         true},
        {"+420 = 0x1000", 0x0609BB5A, 0, 0, 0, 0, 0, 0, false, 0, {}, 0xEEEE, 0x1000, 0xEEEE, 0, false},
        {"+422 = R3", 0x0609BB8A, 0, 0, 0, 4, 0, 0, false, 0, {}, 0xEEEE, 0xEEEE, 0x0004, 0, false},
        {"+420 = 1 and the turn",
         0x0609BBBA,
         418,
         0,
         0,
         0,
         0,
         0,
         false,
         0,
         {},
         0xEEEE,
         0x0001,
         0xEEEE,
         0,
         true},
        {"the turn", 0x0609BBE6, 0, 0, 0, 0, 0, 0, false, 0, {}, 0xEEEE, 0xEEEE, 0xEEEE, 0, true},
        {"the draw below 256.0",
         0x0609BC2C,
         0,
         0,
         0,
         0,
         0,
         0x900000,
         false,
         0,
         {0x10},
         0xEEEE,
         0xEEEE,
         0x0001,
         346,
         false},
        {"256.0: the draw below 512.0",
         0x0609BC2C,
         0,
         0,
         0,
         0,
         0,
         0x1000000,
         false,
         0,
         {0},
         0xEEEE,
         0xEEEE,
         0x0004,
         346,
         false},
        {"the draw below 512.0",
         0x0609BC5C,
         0,
         0,
         0,
         0,
         0,
         0x1800000,
         false,
         0,
         {0x20},
         0xEEEE,
         0xEEEE,
         0x0004,
         346,
         false},
        {"512.0: on to the rules in the air",
         0x0609BC5C,
         0,
         0,
         0,
         0,
         0,
         0x2000000,
         false,
         0,
         {},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         0,
         false},
        {"even ladder: 0x20 and 1",
         0x0609BC8E,
         0,
         0,
         0x300000,
         0,
         0,
         0x200000,
         false,
         0,
         {},
         0x0020,
         0x0001,
         0xEEEE,
         0,
         true},
        {"even ladder: slot 10",
         0x0609BC8E,
         0,
         0,
         0x300000,
         0,
         0,
         0x600000,
         false,
         0,
         {},
         0xEEEE,
         0xEEEE,
         0x0001,
         330,
         false},
        {"the halfword R11 at R0",
         0x0609BCC0,
         422,
         0,
         0,
         0,
         0,
         0,
         false,
         0,
         {},
         0xEEEE,
         0xEEEE,
         0x0001,
         0,
         false},
        {"the opponent in the air by R1 and R3",
         0x0609BD24,
         0,
         0x400000,
         0,
         0x500000,
         0x100000,
         0x500000,
         false,
         0,
         {},
         0xEEEE,
         0xEEEE,
         0x0001,
         322,
         false},
        {"R1 and R3: the opponent on its floor",
         0x0609BD24,
         0,
         0x500000,
         0,
         0x500000,
         0x100000,
         0x500000,
         false,
         0,
         {},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         0,
         false},
        {"above, the second rule",
         0x0609BD7C,
         0,
         0,
         0,
         0x800000,
         0x500000,
         0x700000,
         false,
         0,
         {},
         0x0020,
         0x0004,
         0xEEEE,
         0,
         true},
        {"above, too far",
         0x0609BD7C,
         0,
         0,
         0,
         0x800000,
         0x500000,
         0x900000,
         false,
         0,
         {},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         0,
         false},
        {"below, near",
         0x0609BDB4,
         0,
         0x500000,
         0,
         0,
         0x400000,
         0,
         false,
         0,
         {},
         0x0000,
         0x0001,
         0xEEEE,
         0,
         true},
        {"below, farther",
         0x0609BDB4,
         0,
         0x500000,
         0,
         0,
         0x580000,
         0,
         false,
         0,
         {},
         0x0000,
         0x0004,
         0xEEEE,
         0,
         true},
        {"below, too far",
         0x0609BDB4,
         0,
         0x500000,
         0,
         0,
         0x600000,
         0,
         false,
         0,
         {},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         0,
         false},
        {"the press of 4", 0x0609BDEA, 0, 0, 0, 0, 0, 0, false, 0, {}, 0x0000, 0x0004, 0xEEEE, 0, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st252_module);
        stage_char_control_cases::runtime(f);
        f.stub(game::F_0606EEFE);
        place(f);
        // Replaces the depth that place stored, so it has to follow that call.
        f.put32(O + act::DEPTH, 0x200000 + r.odepth);
        // Only lists of one or two values are scripted. A row with a longer list would run without
        // any script, so adding one needs another branch here.
        if (r.randoms.size() == 1) f.random_script({r.randoms[0]});
        if (r.randoms.size() == 2) f.random_script({r.randoms[0], r.randoms[1]});
        // R14 goes in first and the direction word last, which leaves that word on top of the
        // stack with PR just under it. The pops in the routine depend on this order.
        for (uint32_t v : SAVED) f.push_arg(v);
        f.push_arg(CALLER);
        f.push_arg(DIR);
        const uint32_t top = f.c.r[15];
        // R10 holds the address of the stubbed turn, so a call made through that register is
        // recorded in f.calls.
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[9] = 4, f.c.r[10] = game::F_0606EEFE, f.c.r[11] = 1;
        // R12 drives the distance ladders, in 16.16 fixed point. At 0x0609BC2C, 0x900000 (144.0)
        // leads to CHANGED 1, but exactly 0x1000000 (256.0) already falls to the next rung and
        // gives 4, so the limit is exclusive. In the "below" rows R8 alone varies: 0x400000
        // presses 1, 0x580000 presses 4, and 0x600000 presses nothing.
        f.c.r[0] = r.r0, f.c.r[1] = r.r1, f.c.r[2] = r.r2, f.c.r[3] = r.r3, f.c.r[8] = r.r8,
        f.c.r[12] = r.r12;
        // Just one row starts with T set. The same entry with T clear and a smaller R12 takes two
        // draws instead of one and ends in the turn.
        f.c.t = r.t;
        f.run_raw(r.entry);
        EXPECT_EQ(f.draws(), (int)r.randoms.size());
        EXPECT_EQ(f.get16(A + act::HELD), r.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), r.pressed);
        EXPECT_EQ(f.get16(A + act::CHANGED), r.changed);
        for (uint32_t off : {322u, 330u, 346u, 350u})
            EXPECT_EQ(f.get8(A + off), off == r.flag ? 1u : 0xEEu) << off;
        // Calls to other addresses are passed over here; each recorded turn must receive the
        // fighter in R4 and the opponent in R5.
        bool turned = false;
        for (auto &c : f.calls)
            if (c.addr == game::F_0606EEFE) {
                turned = true;
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(O));
            }
        EXPECT_EQ(turned, r.turns);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(CALLER));
        for (int k = 0; k < 7; ++k) EXPECT_EQ(gt_hex(f.c.r[14 - k]), gt_hex(SAVED[k])) << "R" << 14 - k;
        // Seven registers, PR and the direction word make nine longwords, so a balanced exit
        // raises R15 by 36.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 36));
    }
}

// The control task's entries with its frame pushed (R14, R13, R12, PR): R14 = the record, R13 = the
// fighter, R12 = 0.
TEST(St252KindAControl, TaskInnerEntries) {
    // calls is the full expected list of recorded calls in order; an empty list means the task
    // returns to its caller by itself. In the liveness rows R0 equal to R3 (2 and 2) takes the
    // ending, while 1 against 2 leaves state 7 in place.
    struct {
        const char *name;
        uint32_t entry;
        uint32_t r0, r3;
        uint16_t state;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    } rows[] = {
        {"liveness: the fighter ending", 0x0609B94C, 2, 2, 16, {k0::F_060093FA}, 49},
        {"liveness: alive, state 7", 0x0609B94C, 1, 2, 7, {}, 7},
        {"state 0 past the reset", 0x0609B998, 0, 0, 0, {}, 16},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st252_module);
        f.stub(k0::F_060093FA);
        f.fill(A, A + 440, 0xEE);
        f.fill(C, C + 36, 0x99);
        // The halfword at +2 is the task's state and the longword at +8 points to its fighter.
        // Both go in after the fill, which would otherwise replace them with 0x99 bytes.
        f.put16(C + 2, r.state);
        f.put32(C + 8, A);
        f.put16(A + act::RUN, 4);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t v : {SAVED[0], SAVED[1], SAVED[2]}) f.push_arg(v);
        f.push_arg(CALLER);
        const uint32_t top = f.c.r[15];
        f.c.r[14] = C, f.c.r[13] = A, f.c.r[12] = 0, f.c.r[0] = r.r0, f.c.r[3] = r.r3;
        f.run_raw(r.entry);
        std::vector<uint32_t> called;
        for (auto &c : f.calls) called.push_back(c.addr);
        EXPECT_EQ(called, r.calls);
        EXPECT_EQ(f.get16(C + 2), r.state_after);
        // Both speeds start as 0xEEEEEEEE from the fill, so reading 0 proves they were stored.
        if (r.entry == 0x0609B998) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(f.get32(A + act::VX), 0u);
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
        } else {
            EXPECT_EQ(f.get16(A + act::HELD), r.calls.empty() ? 0u : 0xEEEEu)
                << "the pads cleared unless it ends";
        }
        // The ending leaves by a jump after its frame is popped: the stub sees CALLER in PR and
        // the record in R4, so it returns straight to the task's caller. The other rows return
        // there directly.
        if (r.calls.empty()) {
            EXPECT_EQ(gt_hex(f.c.next), gt_hex(CALLER));
        } else {
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(CALLER));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(C));
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SAVED[0]));
        EXPECT_EQ(gt_hex(f.c.r[12]), gt_hex(SAVED[2]));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 16));
    }
    SCOPED_TRACE("the way out to the guard reaction, PR popped");
    guest_fixture f(&st252_module);
    f.stub(game::F_0606CBF8);
    for (uint32_t v : {SAVED[0], SAVED[1], SAVED[2]}) f.push_arg(v);
    const uint32_t top = f.c.r[15];
    f.c.r[14] = C;
    // This entry lies after the pop of PR, so the return address goes in the register and only
    // three longwords remain on the stack, hence the 12 below.
    f.c.pr = CALLER;
    f.run_raw(0x0609BA12);
    // An assertion that stops the test, because the lines below index the first call.
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606CBF8);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(C));
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(CALLER));
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SAVED[0]));
    EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(SAVED[1]));
    EXPECT_EQ(gt_hex(f.c.r[12]), gt_hex(SAVED[2]));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 12));
}

// 0609B9A4, the end of the state-0 start (the frame R14, R13, R12 and PR pushed; R13 the actor, R14 the
// record, R12 = 0, R0 = 263, R3 = 2, R4 = 16): the motion mode, both speeds cleared, the state, R0 left at
// the height speed's offset, the frame popped.
TEST(St252KindAControl, StateZeroEnd) {
    guest_fixture f(&st252_module);
    f.fill(A, A + 440, 0xEE);
    // A zeroed record makes the final state of 16 evidence of a store from R4.
    f.fill(C, C + 36, 0);
    for (uint32_t v : {SAVED[0], SAVED[1], SAVED[2], CALLER}) f.push_arg(v);
    const uint32_t top = f.c.r[15];
    f.c.r[13] = A, f.c.r[14] = C, f.c.r[12] = 0, f.c.r[0] = act::MOTION, f.c.r[3] = 2, f.c.r[4] = 16;
    // A value unlike CALLER, so the later PR check passes only if the return address came off the
    // stack.
    f.c.pr = 0x0D0D0D0Du;
    f.run_raw(0x0609B9A4);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(0u));
    EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(0u));
    // The depth speed keeps its fill, which shows that only the X and height speeds are cleared.
    EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(0xEEEEEEEEu));
    EXPECT_EQ(f.get16(C + ctl::STATE), 16u);
    // R0 enters holding the motion mode's offset and must leave holding the height speed's, the
    // last offset it was used for.
    EXPECT_EQ(f.c.r[0], (uint32_t)act::VHEIGHT);
    EXPECT_EQ(gt_hex(f.c.pr), gt_hex(CALLER));
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SAVED[0]));
    EXPECT_EQ(gt_hex(f.c.r[12]), gt_hex(SAVED[2]));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 16));
}

}  // namespace
