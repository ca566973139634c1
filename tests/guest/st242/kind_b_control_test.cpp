// Kind B's computer control: the task's states (the end when the actor goes, the event mode, the
// stand-up, the ground mode with its target, choice and guard, the flight mode and its way back, the
// free), the flight's action test entered on its own, and the ground choice's rules up to the hand-over
// to the rest of the choice.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

// The tests drive the control task from three entries: its start, its flight test and the ground
// choice. R is the task's record, A the actor it commands and O the opponent. For the task itself
// both choices are stubbed, so States sees which one is called and in what order, and GroundChoice
// then runs the real one with its continuation stubbed. State passes between ticks through the
// record's state and timer words, which each row sets beforehand and reads back afterwards.
constexpr uint32_t R = 0x060C5000u, A = 0x060C6000u, O = 0x060C7000u;
// These three routines belong to the module under test, and a stub on one of them cuts the code
// there so that the part before it can be tested alone.
constexpr uint32_t GROUND = st242::F_060A0B68, AIR = st242::F_060A104E, REST = st242::F_060A0C7E;

// Reduces the call log to its addresses in order, so that one comparison checks which calls were
// made, how often and in what sequence.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// A rig for one tick of the task, with an actor that is present and started; the rows then
// overwrite the words they are about.
struct task_rig {
    guest_fixture f{&st242_module};
    task_rig(uint32_t opponent) {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, GROUND, AIR})
            f.stub(a);
        // Two searches with separate results: this one supplies the target when the timer runs
        // out, and the next supplies the nearest opponent, which may be 0 for none.
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(game::F_0606EA28, opponent);
        // With this draw the timer is refilled to 0x4FF in the row where it runs out, so the draw
        // is reduced to a bounded range and not stored as it comes.
        f.stub_ret(k0::F_06012336, 0xFFFF);
        f.fill(R, R + 128, 0);
        f.fill(A, A + 440, 0);
        f.put16(R + ctl::RUN, 1);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        // A nonzero start value makes the task's clearing of the command words visible.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
    }
};

TEST(St242KindBControl, States) {
    // cleared tells whether the held and changed words are 0 after the tick. It is true even in
    // states that otherwise do nothing, and false in the event mode and when the actor retires
    // during it.
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event, action;
        int16_t timer;
        uint32_t target, opponent;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
        bool cleared;
    };
    const std::vector<uint32_t> none;
    // The flight rows bracket the action ranges: 40 to 95 and 160 upward stay in state 17, while
    // 39, 96 and 159 go back to 16. The ground rows show that action 56 leads to the flight with
    // or without an opponent. A retiring or freed actor takes the task through 48 to 49 within the
    // same tick, so the state read back is 49.
    const row rows[] = {
        {"state 0, the actor not started: waits", 0, 0, 4, 0, 0, 9, 0, O, none, 0, 9, true},
        {"state 0: the actor stands up", 0, 1, 4, 0, 0, 9, 0, O, {game::F_0606C5F0}, 16, 0, true},
        {"the event mode: nothing", 16, 1, 4, 1, 0, 9, O, O, none, 16, 9, false},
        {"the event mode, the actor retiring: the end still", 16, 2, 4, 1, 0, 9, O, O, none, 48, 9, false},
        {"ground, the timer out: target, draw, steer, nearest, choice, guard",
         16,
         1,
         4,
         0,
         0,
         0,
         0,
         O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, GROUND, game::F_0606CBF8},
         16,
         0x4FF,
         true},
        {"ground, the timer running, no target, no opponent",
         16,
         1,
         4,
         0,
         0,
         5,
         0,
         0,
         {game::F_0606EA28},
         16,
         4,
         true},
        {"ground, the last target kept without an opponent",
         16,
         1,
         4,
         0,
         0,
         5,
         O,
         0,
         {game::F_0606C70E, game::F_0606EA28},
         16,
         4,
         true},
        {"ground, the hop back: the flight",
         16,
         1,
         4,
         0,
         56,
         5,
         0,
         O,
         {game::F_0606EA28, GROUND, game::F_0606CBF8},
         17,
         4,
         true},
        {"ground, the hop back without an opponent: the flight too",
         16,
         1,
         4,
         0,
         56,
         5,
         0,
         0,
         {game::F_0606EA28},
         17,
         4,
         true},
        {"flight, action 54: stays", 17, 1, 4, 0, 54, 5, 0, O, {game::F_0606EA28, AIR}, 17, 5, true},
        {"flight, no opponent: no choice", 17, 1, 4, 0, 54, 5, 0, 0, {game::F_0606EA28}, 17, 5, true},
        {"flight, action 39: back to the ground",
         17,
         1,
         4,
         0,
         39,
         5,
         0,
         O,
         {game::F_0606EA28, AIR},
         16,
         5,
         true},
        {"flight, action 40: stays", 17, 1, 4, 0, 40, 5, 0, O, {game::F_0606EA28, AIR}, 17, 5, true},
        {"flight, a hit (96): back", 17, 1, 4, 0, 96, 5, 0, O, {game::F_0606EA28, AIR}, 16, 5, true},
        {"flight, action 159: back", 17, 1, 4, 0, 159, 5, 0, O, {game::F_0606EA28, AIR}, 16, 5, true},
        {"flight, action 160: stays", 17, 1, 4, 0, 160, 5, 0, O, {game::F_0606EA28, AIR}, 17, 5, true},
        {"flight, action 95: stays", 17, 1, 4, 0, 95, 5, 0, O, {game::F_0606EA28, AIR}, 17, 5, true},
        {"state 48: 49 and freed", 48, 1, 4, 0, 0, 5, 0, O, {k0::F_060093FA}, 49, 5, true},
        {"state 49: freed", 49, 1, 4, 0, 0, 5, 0, O, {k0::F_060093FA}, 49, 5, true},
        {"the actor retiring: ended and freed at once",
         16,
         2,
         4,
         0,
         0,
         5,
         0,
         O,
         {k0::F_060093FA},
         49,
         5,
         true},
        {"the actor freed: the same", 17, 1, 0, 0, 0, 5, 0, O, {k0::F_060093FA}, 49, 5, true},
        {"another state: nothing", 20, 1, 4, 0, 0, 5, 0, O, none, 20, 5, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig t(w.opponent);
        t.f.put16(R + ctl::STATE, w.state);
        t.f.put16(A + act::STATE, w.actor_state);
        t.f.put16(A + act::RUN, w.run);
        t.f.put8(k0::STORY_EVENT, w.event);
        t.f.put8(A + act::ACTION, w.action);
        t.f.put16(R + ctl::RETARGET, (uint16_t)w.timer);
        t.f.put32(R + ctl::TARGET, w.target);
        t.f.c.r[4] = R;
        t.f.run(st242::F_060A0A12);
        // The order is part of the rule: a new target is found before the steering uses it, and
        // the choice runs before the guard.
        EXPECT_EQ(called(t.f), w.calls);
        EXPECT_EQ(t.f.get16(R + ctl::STATE), w.state_after);
        // The timer loses 1 on each ground tick that does not refill it, as from 5 to 4, and stays
        // at 5 in the flight. Starting the task sets it to 0, so the first ground tick looks for a
        // target at once.
        EXPECT_EQ((int16_t)t.f.get16(R + ctl::RETARGET), w.timer_after);
        EXPECT_EQ(t.f.get16(A + act::HELD) == 0 && t.f.get16(A + act::CHANGED) == 0, w.cleared);
        for (const call_rec &c : t.f.calls) {
            // Three of the routines take the actor and the others the task's record. The random
            // number routine is left out of the check because its R4 carries no meaning here.
            const bool actor_arg =
                c.addr == game::F_0606C5F0 || c.addr == game::F_0606ECF2 || c.addr == game::F_0606EA28;
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(actor_arg ? A : R)) << gt_hex(c.addr);
            }
            // Freeing the task has to be the last thing it does, so it is reached by a tail jump
            // with PR still at the harness's sentinel. The other calls must come back into the
            // task and so carry a different PR.
            const bool tail = c.addr == k0::F_060093FA;
            EXPECT_EQ(c.pr == SH2_SENTINEL_PR, tail) << gt_hex(c.addr);
        }
        // Standing up also sets the actor's action and motion and stops it; the two speeds are
        // joined by OR so that one check covers both.
        if (w.state == 0 && w.actor_state != 0) {
            EXPECT_EQ(t.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(t.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(t.f.get32(A + act::VX) | t.f.get32(A + act::VHEIGHT), 0u);
        }
        // The target must be the result of the target search, although the row started with 0 in
        // the record.
        if (w.timer == 0 && w.state == 16 && !w.event) {
            EXPECT_EQ(gt_hex(t.f.get32(R + ctl::TARGET)), gt_hex(O));
        }
        // The search result is stored even when it is 0, so an old opponent cannot linger. The
        // event row expects the 0 from the initial fill, since the event mode leaves before the
        // search.
        if ((w.state == 16 || w.state == 17) && w.state_after < 48) {
            EXPECT_EQ(gt_hex(t.f.get32(R + ctl::OPPONENT)), gt_hex(w.event ? 0u : w.opponent));
        }
    }
}

// 060A0B34 with the task's frame: the flight's test on R4 = the action, R11 = 16, R14 = the record.
TEST(St242KindBControl, FlightTestEntry) {
    // One action from each side of both ranges: 26 is below 40 and 100 lies between 96 and 159, so
    // both return to state 16, while 54 and 222 keep 17.
    for (uint32_t action : {26u, 54u, 100u, 222u}) {
        SCOPED_TRACE(action);
        task_rig t(O);
        t.f.put16(R + ctl::STATE, 17);
        // The task's frame is four saved registers with the return address on top. R14 was pushed
        // first, so it must come back as 0x0A000000.
        for (int i = 0; i < 4; ++i) t.f.push_arg(0x0A000000u + (uint32_t)i);
        t.f.push_arg(0x06001230u);
        t.f.c.r[4] = action, t.f.c.r[11] = 16, t.f.c.r[14] = R;
        EXPECT_EQ(gt_hex(t.f.run_raw(0x060A0B34u)), "06001230");
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(t.f.c.r[14]), "0A000000");
        // Entering at the test skips the opponent search and the air choice, so no call may be
        // logged.
        EXPECT_TRUE(t.f.calls.empty());
        EXPECT_EQ(t.f.get16(R + ctl::STATE), action == 54 || action == 222 ? 17u : 16u);
    }
}

TEST(St242KindBControl, GroundChoice) {
    // X0 is large enough that an actor 192.0 to its left still has a positive X.
    constexpr uint32_t NONE = 0xEEEE, X0 = 0x02000000u;
    // dx is A's X minus O's, and opponent_height is added to the height A has, so -1 puts the
    // opponent the smallest step higher. handed_on says whether the run reaches the continuation.
    struct row {
        const char *name;
        uint8_t action;
        int32_t dx, opponent_height, depth_speed;
        bool standing;
        int16_t points;
        uint32_t roll;
        uint32_t held;  // NONE: on to the rest of the choice, or nothing after a failed roll
        bool rolled, handed_on;
    };
    // The pairs of rows pin each limit from both sides. The distance must be greater than 192.0,
    // so 0xC00001 recharges and 0xC00000 goes on, and 63 points recharge where 64 do not. The roll
    // 0x100 is nonzero as a word but zero in its low byte, so a test of the whole register would
    // let that row through wrongly.
    const row rows[] = {
        {"recharging and far: 4 held, no roll", 57, 0xC00001, 0, 0, true, 0, 1, 4, false, false},
        {"recharging at 192.0: the roll, then on", 57, -0xC00000, 0, 0, true, 0, 1, NONE, true, true},
        {"the stream, the opponent level: down", 218, 0, 0, 0, true, 0, 1, 0x20, false, false},
        {"the stream, the opponent higher: up", 218, 0, -1, 0, true, 0, 1, 0x10, false, false},
        {"action 168 at the opponent's depth: down", 168, 0, 0, 0x100000, true, 0, 1, 0x20, false, false},
        {"action 168 short of it: up", 168, 0, 0, 0xFFFFF, true, 0, 1, 0x10, false, false},
        {"a failed roll: nothing", 16, 0, 0, 0, true, 0, 0x100, NONE, true, false},
        {"far, standing, 63 points: the recharge", 16, 0xC00001, 0, 0, true, 63, 1, 4, true, false},
        {"far, standing, 64 points: on", 16, 0xC00001, 0, 0, true, 64, 1, NONE, true, true},
        {"far, in the air, few points: on", 16, 0xC00001, 0, 0, false, 0, 1, NONE, true, true},
        {"near, few points: on", 16, 0xC00000, 0, 0, true, 0, 1, NONE, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st242_module};
        f.fill(R, R + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::X, X0 + (uint32_t)w.dx);
        f.put32(O + act::X, X0);
        f.put32(A + act::HEIGHT, 0x00500000u);
        // Standing means height and floor are equal; otherwise the floor lies 16.0 below the
        // actor.
        f.put32(A + act::FLOOR, w.standing ? 0x00500000u : 0x00600000u);
        f.put32(O + act::HEIGHT, 0x00500000u + (uint32_t)w.opponent_height);
        f.put32(A + act::DEPTH, 0x00080000u);
        // The opponent's depth is 16.0 and A's 8.0, which gives the difference 0x00080000 handed
        // on below. The two rows for action 168 set the depth speed word to exactly 0x100000, the
        // opponent's depth, and to one less: the first holds 0x20 and the second 0x10.
        f.put32(O + act::DEPTH, 0x00100000u);
        f.put32(A + act::VDEPTH, (uint32_t)w.depth_speed);
        f.put16(A + act::GAUGE, (uint16_t)w.points);
        f.put16(A + act::HELD, NONE);
        f.stub_ret(game::F_0606EF58, w.roll);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(k0::F_06012336, 0x1234);
        std::vector<uint32_t> rest;  // the registers and locals handed on
        // Takes the registers and the two locals at the moment of the hand-over, while the
        // choice's frame is still on the stack.
        f.stub(REST, [&](sh2_ctx &c) {
            for (int k : {0, 2, 5, 8, 9, 10, 11, 12, 13, 14}) rest.push_back(c.r[k]);
            rest.push_back(f.get32(c.r[15]));
            rest.push_back(f.get32(c.r[15] + 4));
        });
        f.c.r[4] = R;
        if (w.handed_on) {
            // The raw run is needed because the stubbed continuation does not close the frame, so
            // the stack pointer cannot be back at its start.
            f.run_raw(st242::F_060A0B68);
            const uint32_t adx = (uint32_t)(w.dx < 0 ? -w.dx : w.dx);
            // The order follows the capture: R0 with the draw, R2, R5, then R8 to R14, and the two
            // locals. For dx -192.0 the distance in R12 becomes 0xC00000 and the direction 0x80;
            // for a positive dx it is 0x40.
            const std::vector<uint32_t> want = {
                0x1234, k0::F_0601BBBC,           16,         0, 4, game::F_0606EEFE, 1, adx, O,
                A,      w.dx < 0 ? 0x80u : 0x40u, 0x00080000u};
            EXPECT_EQ(rest, want);
            // Eight saved words and two locals make 40 bytes. GroundRest in the choices test
            // pushes this same layout by hand, so a change to the frame has to be made in both
            // places.
            EXPECT_EQ(f.c.r[15], GT_STACK_TOP - 4 * 8 - 8) << "the frame and the locals left to the rest";
        } else {
            f.run(st242::F_060A0B68);
            EXPECT_TRUE(rest.empty());
        }
        // A row that is handed on keeps 0xEEEE, because the head writes no held word before it
        // passes control.
        EXPECT_EQ(f.get16(A + act::HELD), w.held);
        bool rolled = false;
        for (const call_rec &c : f.calls) rolled |= c.addr == game::F_0606EF58;
        EXPECT_EQ(rolled, w.rolled);
    }
}

}  // namespace
