// Kind A's computer control: the task's states, the pause, the end of the actor, the start-up and the
// fight frame; the attack decisions by the roll, the depth gate, the floors, the distances and the draws,
// with the turn toward the opponent after a press and none after a command.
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

// Tests the control task that plays for an actor by writing its pad words. The task takes its
// record REC, follows the actor A stored there, picks a target, asks for an opponent O and then
// runs the decisions, which either press buttons in A's HELD and PRESSED or complete a command
// slot and write CHANGED. Frames covers the task and the decisions apart, stubbing the decisions
// while the task runs. The later tests cover the start-up values, two sibling tasks and entries in
// the middle of the routines.
constexpr uint32_t REC = 0x060C3000u, A = 0x060C1000u, O = 0x060C2000u;
constexpr uint32_t TASK = st222::F_0609BC18, DECIDE = st222::F_0609BD24;
// The byte lies within the 0x200 bytes cleared for O, so the roll succeeds unless a case sets it.
constexpr uint32_t ROLL_FAILS = O + 0x1F0;  // a test byte past O's record: the roll returns low byte 0
// The slots are 4 bytes apart from offset 290: slot 8 is 290 + 32 = 322 and slot 15 is 290 + 60 =
// 350.
constexpr uint32_t SLOT8 = A + 322, SLOT10 = A + 330, SLOT14 = A + 346, SLOT15 = A + 350;

using setup_fn = std::function<void(guest_fixture &)>;

struct control_case {
    const char *name;
    uint32_t entry;
    std::vector<uint32_t> draws;  // the random numbers in order; 1 after them
    // Runs after the defaults and the stubs are in place, so it can override any default field.
    setup_fn setup;
    std::vector<uint32_t> want;  // the calls but the random and absolute-value helpers
    // The state is compared only in task cases; the decision cases leave it at 0 and check the
    // number of draws instead.
    uint32_t held, pressed, changed, state;
    uint32_t flag;  // the command slot's completed flag that must be 1, 0 = none
};

// A and O both on their floors at height 8.0, O dx ahead of A (behind when dx is negative); the roll
// succeeds.
setup_fn apart(int32_t dx) {
    // A stands at X 1024.0, far enough in for O to be placed on either side; a negative dx wraps
    // in the unsigned sum and lands to the left.
    return [=](guest_fixture &f) {
        f.put32(A + act::X, 0x04000000u);
        f.put32(O + act::X, 0x04000000u + (uint32_t)dx);
        for (uint32_t x : {A, O}) {
            // Height equal to the floor means standing. Heights grow downward, so a case lifts a
            // fighter into the air by storing a smaller value.
            f.put32(x + act::HEIGHT, 0x00800000u);
            f.put32(x + act::FLOOR, 0x00800000u);
        }
    };
}
// The second set-up runs last and wins where both write the same field. The captures are copies,
// so the result stays valid after the arguments are gone.
setup_fn then(setup_fn a, setup_fn b) {
    return [=](guest_fixture &f) {
        a(f);
        b(f);
    };
}
setup_fn put32(uint32_t a, uint32_t v) {
    return [=](guest_fixture &f) { f.put32(a, v); };
}
setup_fn put16(uint32_t a, uint32_t v) {
    return [=](guest_fixture &f) { f.put16(a, v); };
}
setup_fn put8(uint32_t a, uint32_t v) {
    return [=](guest_fixture &f) { f.put8(a, v); };
}
// An ordinary fight frame: state 16 with the actor alive. RETARGET is not 0, so no new target is
// drawn unless a case changes it.
void running(guest_fixture &f) {
    f.put16(REC + ctl::STATE, 16);
    f.put16(REC + ctl::RETARGET, 5);
    f.put16(A + act::STATE, 1);
    f.put16(A + act::RUN, 4);
}
setup_fn running_with(setup_fn b) {
    return then(running, b);
}
// The pause is set after the inner set-up, together with a held button: a paused frame must leave
// that button, where an unpaused one clears the pads.
setup_fn paused(setup_fn b) {
    return then(b, [](guest_fixture &f) {
        f.put8(k0::STORY_EVENT, 1);
        f.put16(A + act::HELD, 0x80);
    });
}
// The three pad words of A non-zero, for the cases that clear them.
void pads_set(guest_fixture &f) {
    f.put16(A + act::HELD, 0x0080);
    f.put16(A + act::PRESSED, 0x0004);
    f.put16(A + act::CHANGED, 0x1000);
}
setup_fn state(uint32_t s) {
    return [=](guest_fixture &f) { f.put16(REC + ctl::STATE, s); };
}

// The task rows show that an actor's end is acted on even in the pause, passing from 48 to 49 and
// freeing the record within one frame, while a 48 stored from outside waits for the pause to end.
// The decision rows sit on the edges of the bands: a depth of 0x100001 is refused, the release
// button needs dx below 0x800000, and the close attacks change between 0x2FFFFF and 0x300000.
// Plain attacks end in the turn; command slots, the jump and the release button do not.
TEST(St222KindAControl, Frames) {
    using namespace game;
    const uint32_t T = F_0606EEFE, FREE = k0::F_060093FA;
    // clang-format off
    const control_case cases[] = {
        {"the pause: the pads kept, nothing else", TASK, {}, paused(running), {}, 0x80, 0, 0, 16, 0},
        {"the actor ending during the pause: state 48, then 49 and freed at once, the pads kept", TASK, {},
         paused(running_with([](guest_fixture &f) { f.put16(A + act::STATE, 2); })), {FREE}, 0x80, 0, 0, 49, 0},
        {"the actor freed: the record freed by a jump", TASK, {},
         running_with([](guest_fixture &f) { f.put16(A + act::RUN, 0); }), {FREE}, 0, 0, 0, 49, 0},
        {"state 48 set from outside during the pause: nothing yet", TASK, {}, paused(running_with(state(48))), {}, 0x80, 0, 0, 48, 0},
        {"state 49 set from outside: the pads cleared, freed", TASK, {}, running_with(then(state(49), pads_set)),
         {FREE}, 0, 0, 0, 49, 0},
        {"another state: the pads cleared, nothing else", TASK, {}, running_with(then(state(7), pads_set)),
         {}, 0, 0, 0, 7, 0},
        {"state 0 waiting for the actor: the pads cleared", TASK, {},
         [](guest_fixture &f) { f.put16(A + act::RUN, 4); f.put16(A + act::CHANGED, 0x1000); }, {}, 0, 0, 0, 0, 0},
        {"state 0, the actor running: standing still in action 16, state 16", TASK, {},
         [](guest_fixture &f) {
             f.put16(A + act::STATE, 1); f.put16(A + act::RUN, 4); f.put16(REC + ctl::RETARGET, 9);
             f.put32(A + act::VX, 5); f.put32(A + act::VHEIGHT, 6);
         },
         {F_0606C5F0}, 0, 0, 0, 16, 0},
        {"retarget due and no opponent left: a new draw, no approach, nothing more", TASK, {0x1634},
         running_with([](guest_fixture &f) { f.put16(REC + ctl::RETARGET, 0); f.put32(REC + ctl::OPPONENT, 0); }),
         {F_0606ECF2, F_0606EA28}, 0, 0, 0, 16, 0},
        {"an opponent: approach, decisions, the guard reaction by a jump", TASK, {},
         running_with([](guest_fixture &f) { f.put32(REC + ctl::TARGET, O); f.put32(REC + ctl::OPPONENT, O); }),
         {F_0606C70E, F_0606EA28, DECIDE, F_0606CBF8}, 0, 0, 0, 16, 0},

        {"the roll failing: nothing", DECIDE, {}, then(apart(0x200000), put8(ROLL_FAILS, 1)), {F_0606EF58}, 0, 0, 0, 0, 0},
        {"dz 0x100001: nothing", DECIDE, {}, then(apart(0x200000), put32(O + act::DEPTH, 0x00100001u)), {F_0606EF58}, 0, 0, 0, 0, 0},
        {"dx 0x900000, the jump draw passing, A not left of O: 0x0050, no turn", DECIDE, {0x30}, apart(-0x900000),
         {F_0606EF58}, 0x50, 0, 0, 0, 0},
        {"action 221, dx 0x800000: nothing written", DECIDE, {}, then(apart(0x800000), put8(A + act::ACTION, 221)),
         {F_0606EF58}, 0, 0, 0, 0, 0},
        {"action 221, dx 0x7FFFFF: the release button", DECIDE, {}, then(apart(0x7FFFFF), put8(A + act::ACTION, 221)),
         {F_0606EF58}, 0, 0x1000, 0, 0, 0},
        {"the special draw passing, facing 0: slot 14 with 0x1000", DECIDE, {0x40}, apart(0x200000),
         {F_0606EF58}, 0, 0, 0x1000, 0, SLOT14},
        {"the special draw passing, facing 1: slot 15", DECIDE, {0}, then(apart(0x200000), put8(A + act::FACING, 1)),
         {F_0606EF58}, 0, 0, 0x1000, 0, SLOT15},
        {"dx 0x2FFFFF, odd column: toward with 0x0004, the turn", DECIDE, {1, 1}, apart(0x2FFFFF),
         {F_0606EF58, T}, 0x80, 4, 0, 0, 0},
        {"dx 0x200000, even column: low with 0x0001", DECIDE, {1, 2}, apart(0x200000), {F_0606EF58, T}, 0x20, 1, 0, 0, 0},
        {"dx 0x300000, odd column: 0x0001 alone", DECIDE, {1, 3}, apart(-0x300000), {F_0606EF58, T}, 0, 1, 0, 0, 0},
        {"dx 0x480000, even column: low with 0x0004", DECIDE, {1, 0}, apart(0x480000), {F_0606EF58, T}, 0x20, 4, 0, 0, 0},
        {"dx 0x480000, odd column: 0x0004 alone", DECIDE, {1, 1}, apart(0x480000), {F_0606EF58, T}, 0, 4, 0, 0, 0},
        {"dx 0x580000, odd column: toward with 0x0001", DECIDE, {1, 1}, apart(-0x580000), {F_0606EF58, T}, 0x40, 1, 0, 0, 0},
        {"dx 0x580000, even column: slot 10 with 0x0001", DECIDE, {1, 0}, apart(0x580000), {F_0606EF58}, 0, 0, 1, 0, SLOT10},
        {"dx 0xC00000, odd column, the first row draw passing: slot 14 with 0x0001", DECIDE, {1, 1, 0x10},
         apart(0xC00000), {F_0606EF58}, 0, 0, 1, 0, SLOT14},
        {"dx 0xC00000, odd column, the second row draw passing: slot 15 with 0x0004", DECIDE, {1, 1, 1, 0},
         then(apart(0xC00000), put8(A + act::FACING, 1)), {F_0606EF58}, 0, 0, 4, 0, SLOT15},
        {"dx 0xC00000, even column, the draw passing: slot 10 with 0x0004", DECIDE, {1, 0, 0}, apart(0xC00000),
         {F_0606EF58}, 0, 0, 4, 0, SLOT10},
        {"dx 0x1800000, even column: the air rules write nothing", DECIDE, {1, 0}, apart(0x1800000), {F_0606EF58}, 0, 0, 0, 0, 0},
        {"A on its floor, O in the air, dx and dy 0x500000: slot 8 with 0x0001", DECIDE, {},
         then(apart(0x500000), put32(O + act::HEIGHT, 0x00300000u)), {F_0606EF58}, 0, 0, 1, 0, SLOT8},
        {"A on its floor, O in the air, dx 0x700000, dy 0x700000: slot 8 with 0x0004", DECIDE, {},
         then(apart(0x700000), put32(O + act::HEIGHT, 0x00100000u)), {F_0606EF58}, 0, 0, 4, 0, SLOT8},
        {"A in the air above O, dx 0x300000, dy 0x400000: low with 0x0001", DECIDE, {},
         then(apart(0x300000), put32(A + act::HEIGHT, 0x00400000u)), {F_0606EF58, T}, 0x20, 1, 0, 0, 0},
        {"A in the air above O, dx 0x700000, dy 0x580000: low with 0x0004", DECIDE, {},
         then(apart(0x700000), put32(A + act::HEIGHT, 0x00280000u)), {F_0606EF58, T}, 0x20, 4, 0, 0, 0},
        {"both in the air, O higher, dx and dy 0x500000: 0x0004", DECIDE, {},
         then(apart(0x500000), then(put32(A + act::HEIGHT, 0x00700000u), put32(O + act::HEIGHT, 0x00200000u))),
         {F_0606EF58, T}, 0, 4, 0, 0, 0},
        {"both in the air, O higher, dx 0x200000, dy 0x200000: 0x0001", DECIDE, {},
         then(apart(0x200000), then(put32(A + act::HEIGHT, 0x00700000u), put32(O + act::HEIGHT, 0x00500000u))),
         {F_0606EF58, T}, 0, 1, 0, 0, 0},
    };
    // clang-format on
    for (const control_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        for (uint32_t x : {A, O}) f.fill(x, x + 0x200, 0);
        f.fill(REC, REC + 128, 0);
        // The defaults point the record at both fighters, since the task rows need A to be found
        // through it. Cases without an opponent store 0 over this.
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        f.put8(k0::STORY_EVENT, 0);
        // Counts every draw, also those past the script, so an extra draw in a decision case fails
        // the comparison at the end.
        size_t next = 0;
        // On the floor, a first draw of 1 turns down the chance move, the next one picks the
        // column by being odd or even, and later draws decide the far commands. At dx 0xC00000 the
        // draws 1, 1, 1, 0 mean no jump, odd column, first row refused and second row taken, which
        // completes slot 15 for facing 1.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            c.r[0] = next < k.draws.size() ? k.draws[next] : 1;
            ++next;
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // A failed roll returns 0x100, not 0, so the decisions must test the low byte alone; a
        // test of the whole register would take it as success.
        f.stub(F_0606EF58, [&](sh2_ctx &c) { c.r[0] = f.get8(ROLL_FAILS) ? 0x100u : 1u; });
        f.stub(F_0606EEFE, [](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5]}), (std::vector<uint32_t>{A, O}));
        });
        // Returns the record's own opponent, so a case chooses the outcome through that field; 0
        // ends the frame before the decisions.
        f.stub(F_0606EA28, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            c.r[0] = f.get32(REC + ctl::OPPONENT);
        });
        // No new target is found, so the retarget row expects the approach to be skipped.
        f.stub(F_0606ECF2, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            c.r[0] = 0;
        });
        // Only the task rows replace the decisions; the others run the real routine. The stub
        // clears R4, so the task must load the record again before the guard reaction, whose stub
        // checks it.
        if (k.entry == TASK)
            f.stub(DECIDE, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], REC);
                c.r[4] = 0;
            });
        for (uint32_t a : {F_0606C70E, F_0606CBF8, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], REC); });
        f.stub(F_0606C5F0, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        k.setup(f);
        f.c.r[4] = REC;
        f.run(k.entry);
        std::vector<uint32_t> calls;
        // The two helpers are left out because their number changes with the path taken; the draws
        // are checked by count further down.
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_06012336 && r.addr != k0::F_0601BBBC) calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(k.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(k.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(k.changed));
        // All four slots are read each time, so completing the wrong one, or a second one, fails
        // as well. With flag 0 none may be set.
        for (uint32_t s : {SLOT8, SLOT10, SLOT14, SLOT15})
            EXPECT_EQ(f.get8(s), s == k.flag ? 1u : 0u) << gt_hex(s);
        if (k.entry == TASK) {
            EXPECT_EQ(f.get16(REC + ctl::STATE), k.state);
        } else {
            EXPECT_EQ(next, k.draws.size()) << "the draws made";
        }
    }
}

// The start-up's fields and the retarget draw: the action reset, action 16 in motion mode 2 with the
// speeds cleared and the timer 0; a new target's countdown from the draw's low bits 0x4FF.
TEST(St222KindAControl, StartUpAndRetarget) {
    guest_fixture f(&st222_module);
    // Filled with 0xEE so that the zero speeds expected below prove real stores; in a cleared
    // record they would pass without any.
    f.fill(A, A + 0x200, 0xEE);
    f.fill(REC, REC + 128, 0);
    f.put32(REC + ctl::ACTOR, A);
    f.put16(A + act::STATE, 1);
    f.put16(A + act::RUN, 4);
    f.put8(k0::STORY_EVENT, 0);
    // A countdown left from before must be dropped, so that the next fight frame draws a target at
    // once.
    f.put16(REC + ctl::RETARGET, 9);
    f.stub(game::F_0606C5F0, nullptr);
    f.c.r[4] = REC;
    f.run(TASK);
    EXPECT_EQ(f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(f.get32(A + act::VX), 0u);
    EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
    EXPECT_EQ(f.get16(REC + ctl::RETARGET), 0u);
    EXPECT_EQ(f.get16(REC + ctl::STATE), 16u);

    guest_fixture g(&st222_module);
    g.fill(A, A + 0x200, 0);
    g.fill(REC, REC + 128, 0);
    g.put32(REC + ctl::ACTOR, A);
    g.put16(REC + ctl::STATE, 16);
    g.put16(A + act::STATE, 1);
    g.put16(A + act::RUN, 4);
    g.put8(k0::STORY_EVENT, 0);
    // The countdown is 0x1634 & 0x4FF = 0x0434 and the upper half is ignored. The mask leaves out
    // bits 8 and 9, so the results fall in 0 to 255 or 1024 to 1279.
    g.random_script({0xFFFF1634u});
    // A target is found here, unlike in the retarget row of Frames, so the approach runs and needs
    // its stub.
    g.stub_ret(game::F_0606ECF2, O);
    g.stub(game::F_0606C70E, nullptr);
    // With no opponent the frame stops after storing 0, which is why neither the decisions nor the
    // guard reaction is stubbed.
    g.stub_ret(game::F_0606EA28, 0);
    g.c.r[4] = REC;
    g.run(TASK);
    EXPECT_EQ(gt_hex(g.get32(REC + ctl::TARGET)), gt_hex(O));
    EXPECT_EQ(gt_hex(g.get16(REC + ctl::RETARGET)), gt_hex(0x0434u));
    EXPECT_EQ(gt_hex(g.get32(REC + ctl::OPPONENT)), "00000000");
}

// The aura fighter's control task is the same task with its own decisions; it tests the state for the
// end unsigned, kind A's signed (a state of 0x8000 is below 48 only for kind A).
TEST(St222KindAControl, AuraTaskAndTheStateTest) {
    using namespace game;
    const uint32_t AURA = st222::F_060A1136, AURA_DECIDE = st222::F_060A1248;
    // CMD_PUSHED is 6 bytes into the command fighter's task, where R14 and R13 are already on the
    // stack.
    const uint32_t CMD = 0x060A5244u, CMD_PUSHED = 0x060A524Au, CMD_DECIDE = st222::F_060A537C;
    struct row {
        const char *name;
        uint32_t entry;
        // 0x8000 is the value that separates the two comparisons: signed it is -32768 and below
        // 48, so the ending actor is noticed; unsigned it is 32768, and the end test is passed
        // over.
        uint16_t state;
        uint16_t actor_state;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    } rows[] = {
        {"kind A, state 0x8000, the actor ending: freed", TASK, 0x8000, 2, {k0::F_060093FA}, 49},
        {"aura, state 0x8000, the actor ending: not looked at", AURA, 0x8000, 2, {}, 0x8000},
        {"aura, the actor ending: freed", AURA, 16, 2, {k0::F_060093FA}, 49},
        {"aura, a fight frame: its own decisions, the guard by a jump",
         AURA,
         16,
         1,
         {F_0606C70E, F_0606EA28, AURA_DECIDE, F_0606CBF8},
         16},
        {"command fighter, state 0x8000, the actor ending: not looked at", CMD, 0x8000, 2, {}, 0x8000},
        {"command fighter, the actor ending: freed", CMD, 16, 2, {k0::F_060093FA}, 49},
        {"command fighter, a fight frame: its own decisions",
         CMD,
         16,
         1,
         {F_0606C70E, F_0606EA28, CMD_DECIDE, F_0606CBF8},
         16},
        {"command fighter past its first pushes, a fight frame",
         CMD_PUSHED,
         16,
         1,
         {F_0606C70E, F_0606EA28, CMD_DECIDE, F_0606CBF8},
         16},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        for (uint32_t x : {A, O}) f.fill(x, x + 0x200, 0);
        f.fill(REC, REC + 128, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::TARGET, O);
        f.put32(REC + ctl::OPPONENT, O);
        f.put16(REC + ctl::RETARGET, 5);
        f.put16(REC + ctl::STATE, w.state);
        f.put16(A + act::STATE, w.actor_state);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::HELD, 0x80);
        f.put8(k0::STORY_EVENT, 0);
        // All three decision routines are stubbed for every task, so a task that called another's
        // decisions would show up in the call list instead of running them.
        for (uint32_t a : {F_0606C70E, F_0606CBF8, k0::F_060093FA, AURA_DECIDE, DECIDE, CMD_DECIDE})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], REC); });
        f.stub(F_0606EA28, [&f](sh2_ctx &c) { c.r[0] = f.get32(REC + ctl::OPPONENT); });
        f.c.r[4] = REC;
        // A marker for the entry past the first pushes: the task still saves R12 itself there and
        // must give it back.
        f.c.r[12] = 0x0C0Cu;
        const uint32_t top = f.c.r[15];
        // The test does by hand what the skipped instructions would have done: two registers
        // pushed, the record in R14 and 48 in R4. PR is set too, as the task has yet to save it.
        if (w.entry == CMD_PUSHED) {
            f.push_arg(0x0E0Eu);
            f.push_arg(0x0D0Du);
            f.c.r[14] = REC, f.c.r[4] = 48;
            f.c.pr = 0x06001234u;
            f.run_raw(w.entry);
            EXPECT_EQ(f.c.r[15], top);
            EXPECT_EQ(f.c.r[14], 0x0E0Eu);
            EXPECT_EQ(f.c.r[13], 0x0D0Du);
            EXPECT_EQ(f.c.r[12], 0x0C0Cu);
            // The guard reaction is the last call and must still get the record, though the task
            // has restored its registers by then.
            EXPECT_EQ(f.calls.back().r[4], REC);
            EXPECT_EQ(gt_hex(f.calls.back().pr), "06001234") << "the guard step returns to the caller";
        } else {
            f.run(w.entry);
        }
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(f.get16(REC + ctl::STATE), w.state_after);
        // One fight frame takes one off the countdown, 5 to 4.
        if (w.entry == AURA && w.actor_state == 1) {
            EXPECT_EQ(f.get16(REC + ctl::RETARGET), 4u);
            // The return address lies inside the aura task, so its decisions are called and come
            // back, unlike the guard reaction, which is reached by a jump.
            EXPECT_EQ(gt_hex(f.calls[2].pr), "060A121E");
        }
    }
}

// Kind A's inner entries, each on its routine's frame: the task from its end test (R14 = the record, R13 =
// A, R12 = 0), its dispatch (R0 = the state, the pads not cleared), state 0's start-up past its reset,
// its opponent's store (R0 = O); the decisions from the depth gate (R0 = dz), the floor rules and the press's
// two words (R0 = 418, R1 and R11 the words), with R12 = dx and R11 = dy and the toward word below the frame.
TEST(St222KindAControl, InnerEntries) {
    using namespace game;
    // Pushed from left to right: R14, R13, R12 and then PR. The marker values name their
    // registers, so a mix-up while popping shows in the failure text.
    const std::vector<uint32_t> TASK_FRAME{0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, 0x06001230u};
    // R14 down to R8 and PR come first. The toward word 0x80 is pushed last, so it lies on top,
    // where the decisions read it and must drop it before popping the rest.
    const std::vector<uint32_t> DECIDE_FRAME{0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, 0x0600E00Bu, 0x0600E00Au,
                                             0x0600E009u, 0x0600E008u, 0x06001230u, 0x80u};
    struct row {
        const char *name;
        uint32_t entry;
        bool decide;
        // What each register means depends on the entry. At 0609C058 R0 is the offset of HELD and
        // R1 and R11 are the two words to store; at the depth gate R0 is dz, R11 dy and R12 dx.
        uint32_t r0, r1, r11, r12;
        setup_fn setup;
        std::vector<uint32_t> want;
        uint32_t held, pressed, state;
    };
    // clang-format off
    const row rows[] = {
        {"0609BC2C: another state, the pads cleared", 0x0609BC2Cu, false, 0, 0, 0, 0, running_with(then(state(7), put16(A + act::HELD, 0x80))), {}, 0, 0, 7},
        {"0609BC2C: the actor ending: 48, 49 and freed", 0x0609BC2Cu, false, 0, 0, 0, 0, running_with([](guest_fixture &f) { f.put16(A + act::STATE, 2); }), {k0::F_060093FA}, 0, 0, 49},
        {"0609BC5C: R0 = 7, the pads kept", 0x0609BC5Cu, false, 7, 0, 0, 0, running_with(put16(A + act::HELD, 0x80)), {}, 0x80, 0, 16},
        {"0609BC5C: R0 = 48: 49 and freed", 0x0609BC5Cu, false, 48, 0, 0, 0, running, {k0::F_060093FA}, 0, 0, 49},
        {"0609BCF2: the opponent stored, the decisions, the guard", 0x0609BCF2u, false, O, 0, 0, 0, running, {DECIDE, F_0606CBF8}, 0, 0, 16},
        {"0609BC8E: the start-up's stores past the reset, no call", 0x0609BC8Eu, false, 0, 0, 0, 0, then(state(0), then(put32(A + act::VX, 5), then(put32(A + act::VHEIGHT, 6), put8(A + act::ACTION, 3)))), {}, 0, 0, 16},
        {"0609BD7C: dz 0x100001: nothing", 0x0609BD7Cu, true, 0x00100001, 0, 0, 0x200000, apart(0x200000), {}, 0, 0, 0},
        {"0609BD7C: dz 0, both on the floor, dx 0x2FFFFF odd: toward 0x0004", 0x0609BD7Cu, true, 0, 0, 0, 0x2FFFFF, apart(0x2FFFFF), {F_0606EEFE}, 0x80, 4, 0},
        {"0609BDB4: action 221 below 0x800000: the release button", 0x0609BDB4u, true, 0, 0, 0, 0x7FFFFF, then(apart(0x7FFFFF), put8(A + act::ACTION, 221)), {}, 0, 0x1000, 0},
        {"0609C058: the two words from R1 and R11, the turn", 0x0609C058u, true, act::HELD, 0x20, 4, 0, apart(0x200000), {F_0606EEFE}, 0x20, 4, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(A, A + 0x200, 0);
        f.fill(O, O + 0x200, 0);
        f.fill(REC, REC + 128, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put8(k0::STORY_EVENT, 0);
        // Here the stubs only log. Stubbing the decisions does not disturb the decision rows,
        // because they enter past that routine's first address.
        for (uint32_t s : {F_0606EEFE, F_0606CBF8, k0::F_060093FA, DECIDE}) f.stub(s, nullptr);
        // Ones refuse the chance draw and then pick the odd column, so dx 0x2FFFFF leads to the
        // toward press with 0x0004.
        f.random_script({1, 1, 1, 1});
        // The set-up for 0609BC5C leaves state 16 in the record while R0 holds 7 or 48: the
        // dispatch goes by the register, and with 7 the stored state must stay 16.
        w.setup(f);
        for (uint32_t v : w.decide ? DECIDE_FRAME : TASK_FRAME) f.push_arg(v);
        if (w.decide) {
            // The decisions hold A in R14 and O in R13, whereas the task holds the record in R14
            // and A in R13; the wrong set would make the code write into another record.
            f.c.r[14] = A, f.c.r[13] = O, f.c.r[12] = w.r12, f.c.r[11] = w.r11;
        } else {
            f.c.r[14] = REC, f.c.r[13] = A, f.c.r[12] = 0;
        }
        f.c.r[0] = w.r0, f.c.r[1] = w.r1;
        const uint32_t next = f.run_raw(w.entry);
        std::vector<uint32_t> seen;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_06012336 && r.addr != k0::F_0601BBBC) seen.push_back(r.addr);
        EXPECT_EQ(seen, w.want);
        // Rows that end in the free or the guard reaction leave by a jump into a stub, so the
        // address where the run stops is compared only for the others, which must return to the
        // pushed PR.
        const bool tail = !w.want.empty() && (w.want.back() == k0::F_060093FA || w.want.back() == F_0606CBF8);
        if (!tail) {
            EXPECT_EQ(gt_hex(next), "06001230");
        }
        // Holds for the jumping rows too: the whole frame has to be popped before leaving by a
        // jump.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E00E");
        EXPECT_EQ(f.get16(A + act::HELD), w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed);
        if (!w.decide) {
            EXPECT_EQ(f.get16(REC + ctl::STATE), w.state);
        }
        // This entry gets O in R0, just as the opponent search would return it, and must store it
        // in the record before the decisions run.
        if (w.entry == 0x0609BCF2u) {
            EXPECT_EQ(gt_hex(f.get32(REC + ctl::OPPONENT)), gt_hex(O));
        }
        // Entered past the reset call, so the fields must come from the start-up's own stores. The
        // set-up gave the speeds and the action other values to make them visible.
        if (w.entry == 0x0609BC8Eu) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(f.get32(A + act::VX), 0u);
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
        }
    }
}

}  // namespace
