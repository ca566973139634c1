// Kind B's computer control: the task's start states, the pause, the end of the actor, the fight frame
// and the leaving frame; the attack decisions by the distances, floors, draws and gauge, with the
// turn toward the opponent after a press; the inner entries with the frame in place.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the control task with a control record REC, its actor A and an opponent O, and checks the
// calls, pad words and state that come out. Rows entering at TASK keep the decision routine
// stubbed and follow the state flow; rows entering at DECIDE run that routine for real and look at
// what it presses. The loop at the end of the test clears the records, installs the stubs, applies
// the row's setup and runs the entry, so a setup overrides the defaults.
constexpr uint32_t REC = 0x060C3000u, A = 0x060C1000u, O = 0x060C2000u;
constexpr uint32_t TASK = 0x0609D6CCu, DECIDE = 0x0609D89Cu;
constexpr uint32_t ROLL_FAILS = O + 0x1F0;  // a test byte past O's record: the roll returns low byte 0

// The four numbers are expected after the run: A's held, pressed and changed pad words, and the
// control record's state, which is compared for the TASK rows alone. A null check means nothing
// more is read back.
struct control_case {
    const char *name;
    uint32_t entry;
    std::vector<uint32_t> draws;  // the random numbers in order; 1 after them
    std::function<void(guest_fixture &)> setup;
    std::vector<uint32_t> want;  // the calls but the random and absolute-value helpers
    uint32_t held, pressed, changed, state;
    std::function<void(guest_fixture &)> check;
};

// A and O both on their floors, A at X 16.0 facing 0, O dx ahead; the roll succeeds.
std::function<void(guest_fixture &)> apart(uint32_t dx) {
    // Heights grow downward: a height equal to the floor is standing, a smaller one is in the air.
    // dx is captured by value because the lambda runs long after apart() has returned.
    return [=](guest_fixture &f) {
        f.put32(A + act::X, 0x01000000u);
        f.put32(O + act::X, 0x01000000u + dx);
        for (uint32_t x : {A, O}) {
            f.put32(x + act::HEIGHT, 0x00800000u);
            f.put32(x + act::FLOOR, 0x00800000u);
        }
        f.put16(A + act::GAUGE, 100);
    };
}
std::function<void(guest_fixture &)> then(std::function<void(guest_fixture &)> a,
                                          std::function<void(guest_fixture &)> b) {
    // b runs second, so its writes replace what a stored; a row can take apart() and then change
    // one field. Both functions are copied into the closure, since the arguments are gone by the
    // time the row runs.
    return [=](guest_fixture &f) {
        a(f);
        b(f);
    };
}
void running(guest_fixture &f) {
    // The common starting point: the record in fight state 16, with the retarget counter not yet
    // due. Rows that need another state overwrite it after this call.
    f.put16(REC + ctl::STATE, 16);
    f.put16(REC + ctl::RETARGET, 5);
    f.put16(A + act::STATE, 1);
    f.put16(A + act::RUN, 4);
}

TEST(St222KindBControl, Frames) {
    using namespace game;
    const uint32_t T = F_0606EEFE;
    const control_case cases[] = {
        {"the pause: the pads kept, the state not looked at",
         TASK,
         {},
         [](guest_fixture &f) {
             running(f);
             f.put8(k0::STORY_EVENT, 1);
             // The pause leaves the pad word alone, so 0x80 is still expected; the row waiting in
             // start state 0 expects the same 0x80 cleared.
             f.put16(A + act::HELD, 0x80);
         },
         {},
         0x80,
         0,
         0,
         16,
         nullptr},
        {"the ending actor during the pause: state 48, freed only later",
         TASK,
         {},
         [](guest_fixture &f) {
             running(f);
             f.put8(k0::STORY_EVENT, 1);
             // Actor state 2 moves the record to 48 even in the pause, and the empty call list
             // shows that the record is not freed in that frame.
             f.put16(A + act::STATE, 2);
         },
         {},
         0,
         0,
         0,
         48,
         nullptr},
        {"the actor freed: state 49 and the record freed by a jump",
         TASK,
         {},
         [](guest_fixture &f) {
             running(f);
             // A run word of 0 is enough to free the record, although its state is still 16 and
             // the actor's state still 1.
             f.put16(A + act::RUN, 0);
         },
         {k0::F_060093FA},
         0,
         0,
         0,
         49,
         nullptr},
        {"start state 1: action 16 standing still, then state 17",
         TASK,
         {},
         [](guest_fixture &f) {
             f.put16(A + act::STATE, 1);
             f.put16(A + act::RUN, 4);
             f.put16(REC + ctl::STATE, 1);
             // A leftover speed, so that the 0 read back shows the start clearing it.
             f.put32(A + act::VX, 5);
         },
         {F_0606C5F0},
         0,
         0,
         0,
         17,
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(A + act::ACTION), 16u);
             EXPECT_EQ(f.get8(A + act::MOTION), 2u);
             EXPECT_EQ(f.get32(A + act::VX), 0u);
         }},
        {"leaving in action 107: action 101, mode 1; off the left edge: the actor ended",
         TASK,
         {},
         [](guest_fixture &f) {
             running(f);
             f.put16(REC + ctl::STATE, 17);
             f.put8(A + act::ACTION, 107);
             f.put32(game::CAMERA + cam::EDGE_L, 0x01000000u);
             // X lies 0x800001 below the left edge (0x01000000 - 0x007FFFFF), far enough for the
             // actor to be ended.
             f.put32(A + act::X, 0x007FFFFFu);
         },
         {F_0606C5F0, F_0606C612},
         0,
         0,
         0,
         48,
         [](guest_fixture &f) {
             // The stubs for F_0606C5F0 and F_0606C612 write nothing, so action 101, mode 1 and
             // actor state 2 come from the task itself.
             EXPECT_EQ(f.get8(A + act::ACTION), 101u);
             EXPECT_EQ(f.get8(A + act::MOTION), 1u);
             EXPECT_EQ(f.get16(A + act::STATE), 2u);
         }},
        {"waiting in start state 0 for the actor: nothing, the pads cleared",
         TASK,
         {},
         [](guest_fixture &f) {
             f.put16(A + act::RUN, 4);
             f.put16(A + act::HELD, 0x80);
             f.put16(A + act::CHANGED, 0x1000);
         },
         {},
         0,
         0,
         0,
         0,
         [](guest_fixture &f) { EXPECT_EQ(f.get8(A + act::ACTION), 0u); }},
        {"leaving in action 101 at mode 5: mode 1; in action 16: the timer held at 0",
         TASK,
         {},
         [](guest_fixture &f) {
             running(f);
             f.put16(REC + ctl::STATE, 17);
             f.put8(A + act::ACTION, 101);
             f.put8(A + act::MOTION, 5);
             f.put32(A + act::X, 0x01000000u);
         },
         {},
         0,
         0,
         0,
         17,
         [](guest_fixture &f) { EXPECT_EQ(f.get8(A + act::MOTION), 1u); }},
        {"leaving in action 16: the timer held at 0",
         TASK,
         {},
         [](guest_fixture &f) {
             running(f);
             f.put16(REC + ctl::STATE, 17);
             f.put8(A + act::ACTION, 16);
             f.put16(A + act::FRAME_TIMER, 9);
             f.put32(A + act::X, 0x01000000u);
         },
         {},
         0,
         0,
         0,
         17,
         [](guest_fixture &f) { EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u); }},
        {"the fight frame, retarget due, no opponent left: a new draw, no approach, nothing more",
         TASK,
         {0x1634},
         [](guest_fixture &f) {
             running(f);
             // At 0 the retarget is due and takes a draw; 0x1634 must be stored as 0x0434, not
             // whole. With OPPONENT 0 the stubbed F_0606EA28 returns 0, and the frame stops before
             // the decisions.
             f.put16(REC + ctl::RETARGET, 0);
             f.put32(REC + ctl::OPPONENT, 0);
         },
         {F_0606ECF2, F_0606EA28},
         0,
         0,
         0,
         16,
         [](guest_fixture &f) { EXPECT_EQ(f.get16(REC + ctl::RETARGET), 0x0434u); }},
        {"the fight frame with an opponent: approach, decisions, the guard reaction by a jump",
         TASK,
         {},
         [](guest_fixture &f) {
             running(f);
             // The row before leaves TARGET at 0 and has no F_0606C70E in its list. Here the
             // counter is not due, so it just drops from 5 to 4.
             f.put32(REC + ctl::TARGET, O);
             f.put32(REC + ctl::OPPONENT, O);
             f.put16(A + act::HELD, 0x80);
         },
         {F_0606C70E, F_0606EA28, DECIDE, F_0606CBF8},
         0,
         0,
         0,
         16,
         [](guest_fixture &f) { EXPECT_EQ(f.get16(REC + ctl::RETARGET), 4u); }},
        {"dz 0x100001: no input",
         DECIDE,
         {},
         then(apart(0x300000), [](guest_fixture &f) { f.put32(O + act::DEPTH, 0x00100001u); }),
         {F_0606EF58},
         0,
         0,
         0,
         0,
         nullptr},
        {"dx 0x900000, the jump draw passing, A behind: +418 = 0x90, no turn",
         DECIDE,
         {0x10},
         apart(0x900000),
         {F_0606EF58},
         0x90,
         0,
         0,
         0,
         nullptr},
        {"dx 0x300000, even column: toward-low with 0x0001, then the turn",
         DECIDE,
         {2},
         apart(0x300000),
         {F_0606EF58, T},
         0xA0,
         1,
         0,
         0,
         nullptr},
        {"dx 0x200000, odd column: toward with 0x0004",
         DECIDE,
         {1},
         apart(0x200000),
         {F_0606EF58, T},
         0x80,
         4,
         0,
         0,
         nullptr},
        {"dx 0x800000, odd column, gauge 64: no command, nothing written",
         DECIDE,
         {1, 0},
         then(apart(0x800000), [](guest_fixture &f) { f.put16(A + act::GAUGE, 64); }),
         {F_0606EF58},
         0,
         0,
         0,
         0,
         nullptr},
        {"dx 0x800000, odd column, gauge 65, the draw passing: the command of slot 16",
         DECIDE,
         {1, 0x20},
         then(apart(0x800000), [](guest_fixture &f) { f.put16(A + act::GAUGE, 65); }),
         {F_0606EF58},
         0,
         0,
         0x1000,
         0,
         [](guest_fixture &f) {
             // Draw 1 picks the odd column and draw 0x20 lets the command through at gauge 65.
             // Held and pressed stay 0: the command shows as 0x1000 in the changed word and 1 at A
             // + 354.
             EXPECT_EQ(f.get8(A + 354), 1u);
             EXPECT_EQ(f.get8(A + 358), 0u);
         }},
        {"O in the air above A, dx and dy 0x500000: 0x0001",
         DECIDE,
         {},
         then(apart(0x500000), [](guest_fixture &f) { f.put32(O + act::HEIGHT, 0x00300000u); }),
         {F_0606EF58, T},
         0,
         1,
         0,
         0,
         nullptr},
        {"O in the air above A, dx 0x500000 and dy 0x700000: 0x0004",
         DECIDE,
         {},
         then(apart(0x500000), [](guest_fixture &f) { f.put32(O + act::HEIGHT, 0x00100000u); }),
         {F_0606EF58, T},
         0,
         4,
         0,
         0,
         nullptr},
        {"both in the air, O higher, dy 0x700000: 0x0004",
         DECIDE,
         {},
         then(apart(0x700000),
              [](guest_fixture &f) {
                  // Both heights are off the 0x800000 floor, and O's smaller value puts it higher:
                  // dy is 0x700000 - 0.
                  f.put32(A + act::HEIGHT, 0x00700000u);
                  f.put32(O + act::HEIGHT, 0x00000000u);
              }),
         {F_0606EF58, T},
         0,
         4,
         0,
         0,
         nullptr},
        {"the roll failing: nothing",
         DECIDE,
         {},
         then(apart(0x200000), [](guest_fixture &f) { f.put8(ROLL_FAILS, 1); }),
         {F_0606EF58},
         0,
         0,
         0,
         0,
         nullptr},
    };
    for (const control_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        // The range reaches past ROLL_FAILS at O + 0x1F0, so the roll succeeds unless the row sets
        // that byte.
        for (uint32_t x : {A, O}) f.fill(x, x + 0x200, 0);
        f.fill(REC, REC + 128, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        // Lies outside the cleared records, so it needs its own default.
        f.put8(k0::STORY_EVENT, 0);
        size_t next = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            // Past the end of the list the draw is a fixed odd number, so rows without draws still
            // give the same result on each run.
            c.r[0] = next < k.draws.size() ? k.draws[next] : 1;
            ++next;
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // 0x100 is nonzero as a word but its low byte is 0, so a test of the whole word would take
        // the failed roll for a success.
        f.stub(F_0606EF58, [&](sh2_ctx &c) { c.r[0] = f.get8(ROLL_FAILS) ? 0x100u : 1u; });
        f.stub(F_0606EEFE, [](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5]}), (std::vector<uint32_t>{A, O}));
        });
        // Answers from the record at the time of the call, so a row picks the outcome through
        // OPPONENT.
        f.stub(F_0606EA28, [&](sh2_ctx &c) { c.r[0] = f.get32(REC + ctl::OPPONENT); });
        f.stub(F_0606ECF2, [](sh2_ctx &c) { c.r[0] = 0; });
        // DECIDE rows must reach the real routine, so it is stubbed for TASK rows only. The stub
        // zeroes R4, which forces the task to load REC again for the F_0606CBF8 call that follows.
        if (k.entry == TASK)
            f.stub(DECIDE, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], REC);
                c.r[4] = 0;
            });
        for (uint32_t a : {F_0606C70E, F_0606CBF8, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], REC); });
        for (uint32_t a : {F_0606C5F0, F_0606C612}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        k.setup(f);
        f.c.r[4] = REC;
        f.run(k.entry);
        std::vector<uint32_t> calls;
        // The want lists omit the two helpers, so their calls are dropped before comparing; the
        // order of the rest still counts.
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_06012336 && r.addr != k0::F_0601BBBC) calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        EXPECT_EQ(f.get16(A + act::HELD), k.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), k.pressed);
        EXPECT_EQ(f.get16(A + act::CHANGED), k.changed);
        if (k.entry == TASK) {
            EXPECT_EQ(f.get16(REC + ctl::STATE), k.state);
        }
        if (k.check) k.check(f);
    }
}

}  // namespace
