// Cases of the computer control of ST043.BIN's type B character, which ST043.BIN holds at the model's
// addresses and ST103.BIN (its type B) 0x42C higher (guest/common/stage_held_st043_type_b_control.cpp).
// Each module's test names its module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "stage/type_b_calls.h"

namespace stage_type_b_control_cases {

// Runs the computer-control routines on a fixture and compares the calls they make and the memory
// they leave with tables of rows. rig lays out the control record R pointing at actor A; a group
// then sets positions, gauges and service answers, enters a routine through kind.at, and reads
// back the pads, the state and the call log. handler covers the record's state machine with its
// two step routines stubbed, close_combat and chooser run those steps themselves, and
// inner_entries starts part-way into the same code behind a hand-built stack frame. Every row gets
// a new guest_fixture, so rows do not depend on their order.
constexpr uint32_t A = 0x060C6000u;  // the controlled actor
constexpr uint32_t O = 0x060C6400u;  // the nearest opponent
constexpr uint32_t T = 0x060C6800u;  // the random target
constexpr uint32_t R = 0x060C6C00u;  // the control record
constexpr uint32_t FLOOR = 0x00800000u;

// Turns a call log into one string of hex addresses, so a failed comparison prints both call
// orders in readable form.
inline std::string names(const std::vector<call_rec> &v) {
    std::string s;
    for (const call_rec &r : v) s += gt_hex(r.addr) + " ";
    return s;
}
// The same format for a plain address list, which lets a row's expected calls be compared directly
// with a log.
inline std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// The record in `state`, its actor in task state `actor_state`, the pads holding marks.
inline void rig(guest_fixture &f, uint16_t state, uint16_t actor_state) {
    // The blocks start 0x400 apart and 440 is 0x1B8, so clearing one does not reach the next.
    // Whatever a test needs other than zero, a mark or a state set here must be written after this
    // call.
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    f.fill(R, R + 36, 0);
    f.put16(R + tsk::RUN, 1);
    f.put16(R + ctl::STATE, state);
    f.put32(R + ctl::ACTOR, A);
    f.put16(A + tsk::RUN, 4);
    f.put16(A + tsk::STATE, actor_state);
    // Three different nonzero marks, so a check can tell a cleared pad word from an untouched one
    // and notice one word stored in another's place.
    f.put16(A + act::HELD, 0x1111);
    f.put16(A + act::PRESSED, 0x2222);
    f.put16(A + act::CHANGED, 0x3333);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = R;
}

// Calls the state machine at 060A3E36 once per row. With the services and both step routines
// stubbed, the outcome depends on the record's state, the actor's task and the stubbed answers,
// and the steps' own choices are left to close_combat and chooser.
inline void handler(const stage_held_at &kind) {
    struct row {
        const char *name;
        // state belongs to the control record, actor_state and actor_run to the actor's task. A
        // row can therefore free the actor (run 0) or end it (state 2) while the record is still
        // in state 16 or 17.
        uint16_t state, actor_state, actor_run;
        uint8_t scene;
        int16_t timer;
        uint32_t target;    // +12 before the call
        uint32_t opponent;  // what the nearest-opponent service returns
        uint8_t action;     // the actor's action, seen after the services
        uint32_t random;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
        // False for the rows that stop for a scene or a lost actor: there the marks from rig must
        // survive. The other rows clear the pads, even state 5, which does nothing else.
        bool pads_cleared;
    };
    // CH and CL are routines inside the module under test and move with it, so they go through
    // kind.at; the game:: and k0:: addresses are used as they are. With a shift of 0x42C, 060A3FB2
    // becomes 060A43DE.
    const uint32_t EA = game::F_0606EA28, EC = game::F_0606ECF2, AP = game::F_0606C70E, GU = game::F_0606CBF8,
                   CH = kind.at(st043::F_060A3FB2), CL = kind.at(st043::F_060A43D8), FR = k0::F_060093FA,
                   RS = game::F_0606C5F0;
    // A retarget masks its draw with 0x04FF: 0xFFFF gives 0x04FF, and 300 (0x012C) gives 0x002C,
    // which is 44. A timer of 5 just counts to 4, while 0 and -3 both retarget. State 17 leaves
    // the timer at 5 and decides on the actor's action: 50 and 160 stay, 39, 96 and 159 go back to
    // state 16. With an opponent of 0 neither step routine is called.
    const row rows[] = {
        {"scene: nothing written", 16, 1, 4, 1, 5, T, O, 16, 0, {}, 16, 5, false},
        {"scene, actor freed: freed all the same", 16, 1, 0, 1, 5, T, O, 16, 0, {FR}, 49, 5, false},
        {"actor's task ending: freed", 17, 2, 4, 0, 5, T, O, 16, 0, {FR}, 49, 5, false},
        {"state 0 waits for the actor", 0, 0, 4, 0, 5, 0, O, 16, 0, {}, 0, 5, true},
        {"state 0: the actor starts", 0, 1, 4, 0, 5, 0, O, 16, 0, {RS}, 16, 0, true},
        {"state 16: timer counted", 16, 1, 4, 0, 5, T, O, 16, 0, {AP, EA, CH, GU}, 16, 4, true},
        {"state 16: retarget, bits 0-7 and 10 kept",
         16,
         1,
         4,
         0,
         0,
         0,
         O,
         16,
         0xFFFF,
         {EC, AP, EA, CH, GU},
         16,
         0x04FF,
         true},
        {"state 16: a draw of 300 gives 44",
         16,
         1,
         4,
         0,
         -3,
         0,
         O,
         16,
         300,
         {EC, AP, EA, CH, GU},
         16,
         44,
         true},
        {"state 16: no target, no opponent", 16, 1, 4, 0, 5, 0, 0, 16, 0, {EA}, 16, 4, true},
        {"state 16: into close combat", 16, 1, 4, 0, 5, T, O, 216, 0, {AP, EA, CH, GU}, 17, 4, true},
        {"state 17: close combat, action 50 stays", 17, 1, 4, 0, 5, T, O, 50, 0, {EA, CL}, 17, 5, true},
        {"state 17: action 160 stays", 17, 1, 4, 0, 5, T, O, 160, 0, {EA, CL}, 17, 5, true},
        {"state 17: action 39 back to roaming", 17, 1, 4, 0, 5, T, O, 39, 0, {EA, CL}, 16, 5, true},
        {"state 17: action 159 back to roaming", 17, 1, 4, 0, 5, T, 0, 159, 0, {EA}, 16, 5, true},
        {"state 17: action 96 back to roaming", 17, 1, 4, 0, 5, T, O, 96, 0, {EA, CL}, 16, 5, true},
        {"state 48", 48, 1, 4, 0, 5, T, O, 16, 0, {FR}, 49, 5, true},
        {"state 5 does nothing more", 5, 1, 4, 0, 5, T, O, 16, 0, {}, 5, 5, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(kind.m);
        rig(f, r.state, r.actor_state);
        f.put16(A + tsk::RUN, r.actor_run);
        f.put8(k0::STORY_EVENT, r.scene);
        f.put16(R + ctl::RETARGET, (uint16_t)r.timer);
        f.put32(R + ctl::TARGET, r.target);
        // Starting values that the state 0 start has to replace. The action 3 also differs from
        // every action in the rows, so a handler that read it too early would decide on the wrong
        // number.
        f.put8(A + act::ACTION, 3);
        f.put8(A + act::MOTION, 9);
        f.put32(A + act::VX, 7);
        f.put32(A + act::VHEIGHT, 7);
        f.random_script({r.random});
        const uint8_t action = r.action;
        // Answers the opponent in R0 and changes the actor's action as a side effect. In the row
        // with action 216, state 17 is reached only if the handler reads the action after this
        // call, since it was 3 before.
        f.stub(game::F_0606EA28, [&f, r, action](sh2_ctx &c) {
            c.r[0] = r.opponent;
            f.put8(A + act::ACTION, action);
        });
        f.stub_ret(game::F_0606ECF2, T);
        for (uint32_t a : {game::F_0606C70E, game::F_0606CBF8, kind.at(st043::F_060A3FB2),
                           kind.at(st043::F_060A43D8), k0::F_060093FA, game::F_0606C5F0})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        f.run(kind.at(0x060A3E36));
        std::vector<call_rec> v;
        // Calls to F_06012336 are dropped before the comparison, so the rows do not list them.
        for (const call_rec &k : f.calls)
            if (k.addr != k0::F_06012336) v.push_back(k);
        EXPECT_EQ(names(v), names(r.calls));
        for (const call_rec &k : v) {
            // Three services take the actor in R4; the others, both step routines among them, take
            // the control record. F_060093FA is thus given R and not A, also in the row where the
            // actor is already gone. The stubs spoil R4, so the handler must load it again before
            // each call.
            const bool on_actor =
                k.addr == game::F_0606EA28 || k.addr == game::F_0606ECF2 || k.addr == game::F_0606C5F0;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_actor ? A : R)) << gt_hex(k.addr);
        }
        EXPECT_EQ(f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ((int16_t)f.get16(R + ctl::RETARGET), r.timer_after);
        EXPECT_EQ(f.get16(A + act::HELD), r.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(f.get16(A + act::PRESSED), r.pads_cleared ? 0u : 0x2222u);
        EXPECT_EQ(f.get16(A + act::CHANGED), r.pads_cleared ? 0u : 0x3333u);
        // A list that begins with EC is a retarget: the service's answer T must replace the 0 that
        // the row put in the record.
        if (r.state == 16 && !r.calls.empty() && r.calls[0] == EC) {
            EXPECT_EQ(f.get32(R + ctl::TARGET), T);
        }
        // The paths that ask for the nearest opponent store the answer in the record, an answer of
        // 0 included. Rows with no calls, and those that begin with FR or RS, do not ask, so the
        // field is not compared.
        if (!r.calls.empty() && r.calls[0] != FR && r.calls[0] != RS) {
            EXPECT_EQ(f.get32(R + ctl::OPPONENT), r.opponent);
        }
        // The state 0 start also resets the actor: the action goes from 3 to 16, the motion from 9
        // to 2, and both speeds from 7 to 0.
        if (r.calls == std::vector<uint32_t>{RS}) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(f.get32(A + act::VX), 0u);
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
        }
    }
}

// The two actors: A at (ax, ah, az) over floor af, O at (ox, oh, oz) over floor of.
struct placing {
    // Heights grow downward, and an actor stands on the ground when its height equals its own
    // floor. F - 100 * U over floor F is therefore 100.0 up in the air.
    int32_t ax, ah, az, af, ox, oh, oz, of;
};
void place(guest_fixture &f, const placing &p) {
    f.put32(A + act::X, (uint32_t)p.ax);
    f.put32(A + act::HEIGHT, (uint32_t)p.ah);
    f.put32(A + act::DEPTH, (uint32_t)p.az);
    f.put32(A + act::FLOOR, (uint32_t)p.af);
    f.put32(O + act::X, (uint32_t)p.ox);
    f.put32(O + act::HEIGHT, (uint32_t)p.oh);
    f.put32(O + act::DEPTH, (uint32_t)p.oz);
    f.put32(O + act::FLOOR, (uint32_t)p.of);
}
// Positions are 16.16 fixed point: 50 * U is 0x00320000. The largest distance in the rows, 600 *
// U, still fits in int32_t.
constexpr int32_t U = 0x00010000;  // 1.0
// FLOOR is 128.0 in this format. The signed copy lets a row place an actor above height zero: F -
// 200 * U is -72.0.
constexpr int32_t F = (int32_t)FLOOR;

void services(guest_fixture &f, uint32_t roll) {
    // Returns the absolute value of R4 in R0. Negating as unsigned avoids signed overflow: -50.0
    // (0xFFCE0000) gives 0x00320000, and 0x80000000 comes back unchanged.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(game::F_0606EF58, roll);
    // R4 is spoiled here too, so code that goes on after the turn cannot count on its argument
    // still being there.
    f.stub(game::F_0606EEFE, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
}
uint32_t slot(uint32_t k) {
    // Command slots are four bytes each, and the completion mark is byte 2 of its slot: for slot
    // 12 that is 50 bytes past COMMANDS.
    return A + act::COMMANDS + 4 * k + 2;
}

// Calls the close-combat step at 060A43D8 directly. Movement bits, a marked sequence and a button
// press are separate results, and the rows sit on both sides of the distances where one gives way
// to another.
inline void close_combat(const stage_held_at &kind) {
    struct row {
        const char *name;
        placing p;
        // The step goes on once gauge reaches max / 4 in whole numbers: 9 of 40 stops it, 10 of 40
        // passes, and 10 of 41 passes because 41 / 4 is 10. The rows with 0 of 0 pass as well.
        // When it stops, 0x0020 replaces whatever was held.
        int16_t gauge, max;
        uint8_t motion;
        // roll is the answer of F_0606EF58: 1 lets the step press, while 0x100 counts as a failure
        // although it is not zero. random is the scripted draw; 0x10 and 0 both let a sequence
        // through, since their low four bits are clear.
        uint32_t roll, random;
        uint16_t held, pressed, third;  // the pads after
        uint32_t marked;                // slot marked complete, 0 = none
        // Set for the rows that press button 4 or button 1. Movement, the 0x1000 press and the
        // marked sequences end without a turn here, unlike the chooser's sequences.
        bool turn;                      // ends in the tail call toward O
    };
    // With O to the right, 0x0040 is away and 0x0080 toward. Level at 50.0 the step holds away,
    // from 96.0 to 192.0 it holds neither, and at 256.0 toward. For buttons the edge is 64.0: 63.0
    // presses 4 and 64.0 presses 1. A sequence needs a height difference above 96.0, so 100.0
    // marks slot 12 or 13 and 96.0 falls through to button 4. Pressing a button clears the held
    // word, the earlier 0x0100 included.
    const row rows[] = {
        {"gauge below a quarter", {0, F, 0, F, 50 * U, F, 0, F}, 9, 40, 0, 1, 0, 0x0020, 0, 0, 0, false},
        {"gauge 10 of 40: on; near, away to the left",
         {0, F, 0, F, 50 * U, F, 0, F},
         10,
         40,
         0,
         0,
         0,
         0x0150,
         0,
         0,
         0,
         false},
        {"gauge 10 of 41: on", {0, F, 0, F, 50 * U, F, 0, F}, 10, 41, 0, 0, 0, 0x0150, 0, 0, 0, false},
        {"dX 96.0: no horizontal bit", {0, F, 0, F, 96 * U, F, 0, F}, 0, 0, 0, 0, 0, 0x0110, 0, 0, 0, false},
        {"dX 192.0: none either", {0, F, 0, F, 192 * U, F, 0, F}, 0, 0, 0, 0, 0, 0x0110, 0, 0, 0, false},
        {"far: toward; dH 128 below: none; deeper",
         {200 * U, F, 20 * U, F, 0, F - 110 * U, 0, F},
         0,
         0,
         0,
         0,
         0,
         0x8140,
         0,
         0,
         0,
         false},
        {"far above: toward, down",
         {0, F - 200 * U, 0, F, 300 * U, F, 20 * U, F},
         0,
         0,
         0,
         0,
         0,
         0x09A0,
         0,
         0,
         0,
         false},
        {"mode 47 near: 0x1000 pressed",
         {0, F, 0, F, 100 * U, F, 0, F},
         0,
         0,
         47,
         1,
         0,
         0x0110,
         0x1000,
         0,
         0,
         false},
        {"mode 47 at 128.0: not", {0, F, 0, F, 128 * U, F, 0, F}, 0, 0, 47, 1, 0, 0x0110, 0, 0, 0, false},
        {"sequence 12 from the left",
         {0, F, 0, F, 100 * U, F - 100 * U, 0, F},
         0,
         0,
         0,
         1,
         0x10,
         0x0100,
         0,
         0x1000,
         12,
         false},
        {"sequence 13 from the right",
         {100 * U, F, 0, F, 0, F - 100 * U, 0, F},
         0,
         0,
         0,
         1,
         0,
         0x0100,
         0,
         0x1000,
         13,
         false},
        {"dH 96.0: no sequence; near: button 4",
         {0, F, 0, F, 50 * U, F - 96 * U, 0, F},
         0,
         0,
         0,
         1,
         0,
         0,
         0x0004,
         0,
         0,
         true},
        {"depth 16.0 apart: nothing pressed",
         {0, F, 16 * U, F, 50 * U, F, 0, F},
         0,
         0,
         0,
         1,
         1,
         0x0150,
         0,
         0,
         0,
         false},
        {"near: button 4", {0, F, 0, F, 63 * U, F, 0, F}, 0, 0, 0, 1, 1, 0, 0x0004, 0, 0, true},
        {"mid: button 1", {0, F, 0, F, 64 * U, F, 0, F}, 0, 0, 0, 1, 1, 0, 0x0001, 0, 0, true},
        {"256.0: nothing", {0, F, 0, F, 256 * U, F, 0, F}, 0, 0, 0, 1, 1, 0x0190, 0, 0, 0, false},
        {"mid but dH 192.0: nothing",
         {0, F, 0, F, 100 * U, F - 192 * U, 0, F},
         0,
         0,
         0,
         1,
         1,
         0x0110,
         0,
         0,
         0,
         false},
        {"the roll fails", {0, F, 0, F, 50 * U, F, 0, F}, 0, 0, 0, 0x100, 0, 0x0150, 0, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(kind.m);
        rig(f, 17, 1);
        f.put16(A + act::HELD, 0x0100);  // a bit already held stays
        f.put16(A + act::PRESSED, 0);
        f.put16(A + act::CHANGED, 0);
        // The state machine normally stores the opponent before it calls this step. The step is
        // entered directly here, so the test has to supply it.
        f.put32(R + ctl::OPPONENT, O);
        place(f, r.p);
        f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        f.put16(A + act::GAUGE_MAX, (uint16_t)r.max);
        f.put8(A + act::MOTION, r.motion);
        services(f, r.roll);
        f.random_script({r.random});
        // Kept from before the run: if the turn is reached by a jump, it is entered with this same
        // PR rather than with a return address inside the step.
        const uint32_t pr = f.c.pr;
        f.run(kind.at(0x060A43D8));
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(r.third));
        // A marked value of 0 matches neither slot, so such a row demands that both stay clear.
        for (uint32_t k : {12u, 13u}) EXPECT_EQ(f.get8(slot(k)), k == r.marked ? 1u : 0u) << k;
        for (const call_rec &k : tb_calls_to(f, game::F_0606EF58)) EXPECT_EQ(k.r[4], A) << "the roll of A";
        const auto turns = tb_calls_to(f, game::F_0606EEFE);
        // ASSERT leaves the function when the count is wrong, which keeps turns[0] from being read
        // on an empty list.
        ASSERT_EQ(turns.size(), r.turn ? 1u : 0u);
        if (r.turn) {
            EXPECT_EQ(turns[0].r[4], A);
            EXPECT_EQ(turns[0].r[5], O);
            EXPECT_EQ(gt_hex(turns[0].pr), gt_hex(pr)) << "a tail call";
        }
    }
}

// The chooser's cases: the placing, the gauge, the draws, and what it writes.
inline void chooser(const stage_held_at &kind) {
    struct row {
        const char *name;
        placing p;
        int16_t gauge, max;
        // Answer of F_0606EF58, asked before any draw: with 0 the chooser returns with the pads,
        // the slots and the draw count untouched.
        uint32_t roll;
        std::vector<uint32_t> randoms;
        // The exact number of draws is part of the expected result. It shows which choices were
        // tried before the final one, and an extra or missing draw would shift every later random
        // result.
        int draws;
        uint16_t held, pressed, third;  // after; the pads start at 0x1111 / 0x2222 / 0x3333
        uint32_t marked;                // slot marked, 0 = none
        bool turn;
    };
    constexpr uint16_t H0 = 0x1111, P0 = 0x2222, C0 = 0x3333;
    const uint32_t N = 1;  // a draw that fails (r AND 15 = 1)
    // A choice succeeds when the draw's low four bits are zero, so 0, 0x10, 0x20 and 0x30 all
    // pass. At 200.0 the order is walk, slot 8, then a draw whose parity counts: {1, 1, 2} fails
    // twice, and the even 2 adds the toward bit to button 1. At 128.0 there is no walk or slot to
    // try, so the first draw is already the parity one. Depths more than 16.0 apart lead to slots
    // 10 to 13, and with equal X the right-hand slot is taken: 13.
    const row rows[] = {
        {"the roll fails: nothing drawn",
         {0, F, 0, F, 50 * U, F, 0, F},
         0,
         0,
         0,
         {},
         0,
         H0,
         P0,
         C0,
         0,
         false},
        {"far, gauge to fill: 0x0004 held",
         {0, F, 0, F, 193 * U, F, 0, F},
         5,
         6,
         1,
         {},
         0,
         0x0004,
         P0,
         C0,
         0,
         false},
        {"far, gauge full: on", {0, F, 0, F, 200 * U, F, 0, F}, 6, 6, 1, {0}, 1, 0x0090, P0, C0, 0, false},
        {"192.0 with gauge to fill: on",
         {0, F, 0, F, 192 * U, F, 0, F},
         5,
         6,
         1,
         {N, N, N},
         3,
         0x0000,
         0x0001,
         C0,
         0,
         true},
        {"far in the air with gauge to fill: on, A higher",
         {0, F - U, 0, F, 193 * U, F, 0, F},
         5,
         6,
         1,
         {},
         0,
         0,
         0x0004,
         C0,
         0,
         true},
        {"depth apart in the air: nothing",
         {0, F - U, 17 * U, F, 50 * U, F, 0, F},
         0,
         0,
         1,
         {},
         0,
         H0,
         P0,
         C0,
         0,
         false},
        {"depth apart, near: slot 10",
         {0, F, 17 * U, F, 50 * U, F, 0, F},
         0,
         0,
         1,
         {0x30},
         1,
         H0,
         P0,
         0x1000,
         10,
         true},
        {"depth apart, near, from the right: slot 11",
         {50 * U, F, 17 * U, F, 0, F, 0, F},
         0,
         0,
         1,
         {0},
         1,
         H0,
         P0,
         0x1000,
         11,
         true},
        {"depth apart, near: then slot 12",
         {0, F, 17 * U, F, 50 * U, F, 0, F},
         0,
         0,
         1,
         {N, 0},
         2,
         H0,
         P0,
         0x1000,
         12,
         true},
        {"depth apart at 256.0: nothing",
         {0, F, 17 * U, F, 256 * U, F, 0, F},
         0,
         0,
         1,
         {},
         0,
         H0,
         P0,
         C0,
         0,
         false},
        {"depth apart, both draws fail",
         {0, F, 17 * U, F, 50 * U, F, 0, F},
         0,
         0,
         1,
         {N, N},
         2,
         H0,
         P0,
         C0,
         0,
         false},
        {"equal X: slot 13", {0, F, 17 * U, F, 0, F, 0, F}, 0, 0, 1, {N, 0}, 2, H0, P0, 0x1000, 13, true},
        {"depth 16.0: the same depth",
         {0, F, 16 * U, F, 50 * U, F, 0, F},
         0,
         0,
         1,
         {0},
         1,
         H0,
         P0,
         0x1000,
         14,
         true},
        {"200.0: the plain draw walks",
         {0, F, 0, F, 200 * U, F, 0, F},
         0,
         0,
         1,
         {0x10},
         1,
         0x0090,
         P0,
         C0,
         0,
         false},
        {"200.0: then slot 8",
         {0, F, 0, F, 200 * U, F, 0, F},
         0,
         0,
         1,
         {N, 0x20},
         2,
         H0,
         P0,
         0x0004,
         8,
         true},
        {"200.0: button 1, r odd",
         {200 * U, F, 0, F, 0, F, 0, F},
         0,
         0,
         1,
         {N, N, N},
         3,
         0,
         0x0001,
         C0,
         0,
         true},
        {"200.0: button 1 and toward, r even",
         {200 * U, F, 0, F, 0, F, 0, F},
         0,
         0,
         1,
         {N, N, 2},
         3,
         0x0040,
         0x0001,
         C0,
         0,
         true},
        {"128.0: no walk, no slot 9",
         {0, F, 0, F, 128 * U, F, 0, F},
         0,
         0,
         1,
         {2},
         1,
         0x0080,
         0x0001,
         C0,
         0,
         true},
        {"near: slot 14", {0, F, 0, F, 63 * U, F, 0, F}, 0, 0, 1, {0}, 1, H0, P0, 0x1000, 14, true},
        {"near: slot 9", {0, F, 0, F, 63 * U, F, 0, F}, 0, 0, 1, {N, 0}, 2, H0, P0, C0, 9, true},
        {"below 32.0: toward and 4",
         {0, F, 0, F, 31 * U, F, 0, F},
         0,
         0,
         1,
         {N, N, 0},
         3,
         0x0080,
         0x0004,
         C0,
         0,
         true},
        {"32.0 to 64.0: 4", {0, F, 0, F, 32 * U, F, 0, F}, 0, 0, 1, {N, N, 0}, 3, 0, 0x0004, C0, 0, true},
        {"64.0 to 128.0: down and 4",
         {0, F, 0, F, 64 * U, F, 0, F},
         0,
         0,
         1,
         {N, 0},
         2,
         0x0020,
         0x0004,
         C0,
         0,
         true},
        {"256.0: toward, r odd",
         {0, F, 0, F, 256 * U, F, 0, F},
         0,
         0,
         1,
         {N, 1},
         2,
         0x0080,
         0x0004,
         C0,
         0,
         true},
        {"256.0: toward and down, r even",
         {0, F, 0, F, 256 * U, F, 0, F},
         0,
         0,
         1,
         {N, 2},
         2,
         0x00A0,
         0x0004,
         C0,
         0,
         true},
        {"600.0 level: two draws, nothing",
         {0, F, 0, F, 600 * U, F, 0, F},
         0,
         0,
         1,
         {N, 0},
         2,
         H0,
         P0,
         C0,
         0,
         false},
        {"600.0, O in the air: 6.1 toward",
         {0, F, 0, F, 200 * U, F - 100 * U, 0, F},
         0,
         0,
         1,
         {},
         0,
         0x0080,
         0x0004,
         C0,
         0,
         true},
        {"O in the air, near: 4",
         {0, F, 0, F, 60 * U, F - 100 * U, 0, F},
         0,
         0,
         1,
         {},
         0,
         0,
         0x0004,
         C0,
         0,
         true},
        {"O in the air, mid: 1",
         {0, F, 0, F, 100 * U, F - 100 * U, 0, F},
         0,
         0,
         1,
         {},
         0,
         0,
         0x0001,
         C0,
         0,
         true},
        {"O high above, far: 6.1 finds none, 6.2 none",
         {0, F, 0, F, 200 * U, F - 60 * U, 0, F},
         0,
         0,
         1,
         {},
         0,
         H0,
         P0,
         C0,
         0,
         false},
        {"A higher: 1",
         {0, F - 100 * U, 0, F, 100 * U, F - 50 * U, 0, F},
         0,
         0,
         1,
         {},
         0,
         0,
         0x0001,
         C0,
         0,
         true},
        {"A higher, far: 4",
         {0, F - 100 * U, 0, F, 200 * U, F, 0, F},
         0,
         0,
         1,
         {},
         0,
         0,
         0x0004,
         C0,
         0,
         true},
        {"both in the air, O higher: 1",
         {0, F - 50 * U, 0, F, 100 * U, F - 100 * U, 0, F},
         0,
         0,
         1,
         {},
         0,
         0,
         0x0001,
         C0,
         0,
         true},
        {"A in the air below a grounded O: nothing",
         {0, F - 10 * U, 0, F, 100 * U, F - 100 * U, 0, F - 100 * U},
         0,
         0,
         1,
         {},
         0,
         H0,
         P0,
         C0,
         0,
         false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(kind.m);
        rig(f, 16, 1);
        // As in close_combat, the opponent has to be supplied because the state machine does not
        // run.
        f.put32(R + ctl::OPPONENT, O);
        place(f, r.p);
        f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        // The chooser compares the gauge with its maximum: 5 of 6 still has to fill and 6 of 6 is
        // full. Rows that leave both at 0 count as full.
        f.put16(A + act::GAUGE_MAX, (uint16_t)r.max);
        services(f, r.roll);
        // The longest list in the rows has three draws. Padding to six allows one fixed braced
        // list below, and 0x5555 has low bits of 5, so a surplus draw fails its choice just as N
        // does.
        std::vector<uint32_t> script = r.randoms;
        script.resize(6, 0x5555);  // draws past the row's fail the test below
        f.random_script({script[0], script[1], script[2], script[3], script[4], script[5]});
        f.run(kind.at(0x060A3FB2));
        EXPECT_EQ(f.draws(), r.draws);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(r.third));
        // Checks all seven slots the chooser can mark, so marking a neighbour, or two at once,
        // fails the row.
        for (uint32_t k = 8; k <= 14; ++k) EXPECT_EQ(f.get8(slot(k)), k == r.marked ? 1u : 0u) << k;
        const auto turns = tb_calls_to(f, game::F_0606EEFE);
        ASSERT_EQ(turns.size(), r.turn ? 1u : 0u);
        if (r.turn) {
            EXPECT_EQ(turns[0].r[4], A);
            EXPECT_EQ(turns[0].r[5], O);
        }
    }
}

// The frame of `regs` (push order; -1 = PR) pushed with the fixture's canaries and PR, for an entry past
// the pushes; check_frame tests that the entry popped it.
struct pushed_frame {
    // The registers as they were before the push, which is what the routine must give back.
    uint32_t sp, pr, r[16];
};
inline pushed_frame push_frame(guest_fixture &f, std::initializer_list<int> regs) {
    pushed_frame k{f.c.r[15], f.c.pr, {}};
    for (int i = 0; i < 16; ++i) k.r[i] = f.c.r[i];
    for (int r : regs) {
        // The stack grows downward: each register is stored 4 bytes below the previous one, so the
        // last in the list is the first to be popped. The list must follow the routine's own push
        // order.
        f.c.r[15] -= 4;
        f.put32(f.c.r[15], r < 0 ? f.c.pr : f.c.r[r]);
    }
    // PR now differs from the saved one, so a routine that returned without popping it would not
    // end at the caller's address.
    f.c.pr = 0x0B0B0B0Bu;
    return k;
}
inline void check_frame(const guest_fixture &f, const pushed_frame &k) {
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(k.sp));
    // R8 to R14 are the registers an SH-2 routine must preserve. R0 to R7 may change and are not
    // compared; PR is checked by the callers through the result of run_raw.
    for (int i = 8; i <= 14; ++i) EXPECT_EQ(gt_hex(f.c.r[i]), gt_hex(k.r[i])) << "R" << i;
}

// Entries inside the control routines (the model's 060A3E44, 060A40CA, 060A410A and 060A4574) and the
// return points the routines' calls are known to have: the close-combat step's call in state 17, every
// turn of the chooser through one call.
inline void inner_entries(const stage_held_at &kind) {
    {
        SCOPED_TRACE("060A3E44: the states with the five words pushed");
        for (uint16_t state : {0, 17, 49}) {
            SCOPED_TRACE(state);
            guest_fixture f(kind.m);
            rig(f, state, 1);
            f.stub_ret(game::F_0606EA28, O);
            for (uint32_t a : {kind.at(st043::F_060A43D8), k0::F_060093FA, game::F_0606C5F0}) f.stub(a);
            const pushed_frame k = push_frame(f, {14, 13, 12, 11, -1});
            // Entering past the pushes also skips the instructions that load these registers, so
            // the test sets what the code at this entry expects: the record in R14 and 48 in R4.
            f.c.r[14] = R, f.c.r[4] = 48;
            EXPECT_EQ(gt_hex(f.run_raw(kind.at(0x060A3E44u))), gt_hex(k.pr));
            check_frame(f, k);
            const std::vector<uint32_t> want =
                state == 0    ? std::vector<uint32_t>{game::F_0606C5F0}
                : state == 17 ? std::vector<uint32_t>{game::F_0606EA28, kind.at(st043::F_060A43D8)}
                              : std::vector<uint32_t>{k0::F_060093FA};
            EXPECT_EQ(names(f.calls), names(want));
            if (state == 17) {
                // The call must return to 060A3F72, moved by the module's shift, as other code may
                // rely on that return point.
                EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(kind.at(0x060A3F72u)));
            }
            EXPECT_EQ(f.get16(A + act::HELD), 0u) << "the pads cleared";
        }
    }
    // The chooser's frame and locals: dH, the bit toward O (A at smaller X: 0x80) and that bit | 0x20.
    auto chooser_frame = [](guest_fixture &f, uint32_t dx) {
        // The order matters: the caller's registers are pushed first, then 12 bytes of locals are
        // reserved below them, and only then are the live registers loaded. Loading them earlier
        // would push working values, and check_frame would not notice.
        const pushed_frame k = push_frame(f, {14, 13, 12, 11, 10, 9, 8, -1});
        f.c.r[15] -= 12;
        f.put32(f.c.r[15], 0), f.put32(f.c.r[15] + 4, 0x80), f.put32(f.c.r[15] + 8, 0xA0);
        // R6 holds a depth difference of 17.0, just over the 16.0 that still counts as the same
        // depth.
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[12] = dx, f.c.r[6] = 17 * U;
        f.c.r[8] = 0x800000, f.c.r[9] = 1, f.c.r[10] = 4, f.c.r[11] = game::F_0606EEFE;
        return k;
    };
    struct row {
        const char *name;
        uint32_t entry, draw, dx;
        int draws;  // scripted: 0, 1 (r1) or 2 (r1, r2)
        uint32_t r1, r2;
        uint32_t marked;  // 0 = none
        uint16_t third;
    };
    // 0x10 AND 15 is 0 and marks slot 12; 0x31 AND 15 is 1 and ends with the pads unchanged. At
    // 129.0 the first scripted draw, 1, refuses the walk and the second, 0, marks slot 8.
    const row rows[] = {
        {"060A40CA: a draw of 0x10 marks slot 12", 0x060A40CAu, 0x10, 100 * U, 0, 0, 0, 12, 0x1000},
        {"060A40CA: a draw of 0x31 ends", 0x060A40CAu, 0x31, 100 * U, 0, 0, 0, 0, 0x3333},
        {"060A410A: near, slot 14", 0x060A410Au, 0, 48 * U, 1, 0, 0, 14, 0x1000},
        {"060A410A: 129.0, slot 8 on the second draw", 0x060A410Au, 0, 129 * U, 2, 1, 0, 8, 0x0004},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(kind.m);
        rig(f, 16, 1);
        place(f, {0, F, 0, F, (int32_t)r.dx, F, 0, F});
        services(f, 1);
        if (r.draws == 1) f.random_script({r.r1});
        if (r.draws == 2) f.random_script({r.r1, r.r2});
        const pushed_frame k = chooser_frame(f, r.dx);
        // This entry lies just after a draw, so the draw is passed in R0 with the mask 15 in R4,
        // and no random script is needed.
        if (r.entry == 0x060A40CAu) f.c.r[4] = 15, f.c.r[0] = r.draw, f.c.r[3] = k0::F_0601BBBC;
        EXPECT_EQ(gt_hex(f.run_raw(kind.at(r.entry))), gt_hex(k.pr));
        check_frame(f, k);
        for (uint32_t n : {8u, 9u, 10u, 11u, 12u, 13u, 14u})
            EXPECT_EQ(f.get8(slot(n)), n == r.marked ? 1u : 0u) << n;
        EXPECT_EQ(f.get16(A + act::CHANGED), r.third);
        std::vector<call_rec> turns;
        for (const call_rec &c : f.calls)
            if (c.addr == game::F_0606EEFE) turns.push_back(c);
        ASSERT_EQ(turns.size(), r.marked ? 1u : 0u);
        if (r.marked) {
            EXPECT_EQ(turns[0].r[4], A);
            EXPECT_EQ(turns[0].r[5], O);
            // Whichever slot was marked, the turn returns to the same point, 060A43C4: the chooser
            // calls it and then pops its frame, whereas the close-combat step jumps to it.
            EXPECT_EQ(gt_hex(turns[0].pr), gt_hex(kind.at(0x060A43C4u)));
        }
    }
    {
        SCOPED_TRACE("060A4574: the close-combat step's tail");
        guest_fixture f(kind.m);
        rig(f, 17, 1);
        f.stub(game::F_0606EEFE);
        const pushed_frame k = push_frame(f, {14, 13, 12, 11, 10, 9, -1});
        f.c.r[14] = A, f.c.r[13] = O;
        // The turn is entered by a jump, so its own return goes straight to the step's caller.
        // That is why the frame must already be popped by then, as the PR and R14 checks below
        // require.
        EXPECT_EQ(gt_hex(f.run_raw(kind.at(0x060A4574u))), gt_hex(k.pr));
        check_frame(f, k);
        ASSERT_EQ(names(f.calls), names(std::vector<uint32_t>{game::F_0606EEFE}));
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].r[5], O);
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(k.pr)) << "a tail jump";
        EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(k.r[14])) << "the frame popped before the jump";
    }
}

}  // namespace stage_type_b_control_cases
