// The computer-control task: its states (the end when the actor goes, the event mode, the start in action
// 12, the running frames with their target and the hand-over to the rules, the free) and its push chain;
// the rules by the depth line, the floors, the heights, the distances, the draws and the difficulty.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Runs two pieces of emulated guest code, the per-frame control task and the rules it hands over
// to, against hand-built control and actor records with the routines they call stubbed. The first
// test steps the task through its states and compares the ordered call list, registers and fields.
// The second enters its prologue part way and checks that the stack balances. The third runs the
// rules themselves, feeding scripted draws and reading the button words they leave. R is the
// control record, A the controlled actor and O the opponent, all plain guest addresses.
constexpr uint32_t R = 0x060C5000u, A = 0x060C6000u, O = 0x060C7000u, RULES = st251::F_06099E7C;

// Each case builds a fresh rig, so no call or memory carries over from the row before. The rules
// are stubbed here as well, so the task tests see only that the hand-over happens; the Rules test
// builds its own fixture and runs them for real.
struct task_rig {
    guest_fixture f{&st251_module};
    explicit task_rig(uint32_t opponent) {
        // With the freeing routine stubbed too, the record stays readable after the task ends,
        // which lets the tests find state 49 in it.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, k0::F_060093FA, RULES})
            f.stub(a);
        f.stub_ret(game::F_0606ECF2, O);
        // The answer to the nearest-opponent lookup varies by row: with 0 the running frame stops
        // there, with O it goes on to the rules.
        f.stub_ret(game::F_0606EA28, opponent);
        f.stub_ret(k0::F_06012336, 0xFFFF);
        f.fill(R, R + 128, 0);
        f.fill(A, A + 440, 0);
        f.put16(R + ctl::RUN, 1);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        // A nonzero pattern in the button words makes clearing visible: a path that leaves them
        // alone still shows 0x7777 afterwards.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
    }
};

TEST(St251Control, TaskStates) {
    struct row {
        const char *name;
        // The actor's state is 0 before it has started, 1 while it is active and 2 when it is
        // leaving; a run of 0 also counts as gone.
        uint16_t state, actor_state, run;
        uint8_t event;
        int16_t timer;
        uint32_t target, opponent;
        // Expected calls in order, so a swapped or extra call fails the row as surely as a missing
        // one.
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
        bool cleared;
    };
    const std::vector<uint32_t> none;
    // The rows also pin the order of the checks. A departed actor ends the task even in the event
    // mode, and the event mode comes before the button clearing, so neither path clears. Past
    // those two, the buttons are cleared whatever the state, even the unhandled 17. Starting
    // action 12 leaves the timer at 0, and a running frame that finds 0 picks a new target, so the
    // first running frame does so.
    const row rows[] = {
        {"state 0, the actor not started: waits", 0, 0, 4, 0, 9, 0, O, none, 0, 9, true},
        {"state 0: action 12", 0, 1, 4, 0, 9, 0, O, {game::F_0606C5F0, game::F_0606C612}, 16, 0, true},
        {"the event mode: nothing", 16, 1, 4, 1, 9, O, O, none, 16, 9, false},
        {"the event mode, the actor freed: ended and freed",
         16,
         1,
         0,
         1,
         9,
         O,
         O,
         {k0::F_060093FA},
         49,
         9,
         false},
        {"the event mode in state 48: nothing", 48, 1, 4, 1, 9, O, O, none, 48, 9, false},
        {"the timer out: target, draw, steer, nearest, the rules",
         16,
         1,
         4,
         0,
         0,
         0,
         O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, RULES},
         16,
         0x4FF,
         true},
        {"the timer running, no target, no opponent", 16, 1, 4, 0, 5, 0, 0, {game::F_0606EA28}, 16, 4, true},
        {"the target kept", 16, 1, 4, 0, 5, O, 0, {game::F_0606C70E, game::F_0606EA28}, 16, 4, true},
        {"state 48: 49 and freed", 48, 1, 4, 0, 5, 0, O, {k0::F_060093FA}, 49, 5, true},
        {"state 49: freed", 49, 1, 4, 0, 5, 0, O, {k0::F_060093FA}, 49, 5, true},
        {"the actor leaving: ended at once", 16, 2, 4, 0, 5, 0, O, {k0::F_060093FA}, 49, 5, false},
        {"another state: nothing", 17, 1, 4, 0, 5, 0, O, none, 17, 5, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig t(w.opponent);
        t.f.put16(R + ctl::STATE, w.state);
        t.f.put16(A + act::STATE, w.actor_state);
        t.f.put16(A + act::RUN, w.run);
        t.f.put8(k0::STORY_EVENT, w.event);
        t.f.put16(R + ctl::RETARGET, (uint16_t)w.timer);
        t.f.put32(R + ctl::TARGET, w.target);
        // R4 carries the first argument in the SH-2 calling convention, here the control record.
        t.f.c.r[4] = R;
        t.f.run(st251::F_06099D7A);
        std::vector<uint32_t> calls;
        for (const call_rec &c : t.f.calls) {
            calls.push_back(c.addr);
            // These two are reached by a jump after the registers are restored, so PR still holds
            // the sentinel the run began with. Every other routine must be called normally, with a
            // return address inside the task.
            const bool tail = c.addr == k0::F_060093FA || c.addr == RULES;
            EXPECT_EQ(c.pr == SH2_SENTINEL_PR, tail) << gt_hex(c.addr);
            const bool record = tail || c.addr == game::F_0606C70E;
            // The draw is left out because its R4 is not checked; the others take the control
            // record or the actor.
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(record ? R : A)) << gt_hex(c.addr);
            }
        }
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(t.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ((int16_t)t.f.get16(R + ctl::RETARGET), w.timer_after);
        // The flag is compared both ways: rows expecting false fail if both words were cleared.
        EXPECT_EQ(t.f.get16(A + act::HELD) == 0 && t.f.get16(A + act::CHANGED) == 0, w.cleared);
        if (w.state == 0 && w.actor_state) {
            EXPECT_EQ(t.f.get8(A + act::ACTION), 12u);
            EXPECT_EQ(t.f.get8(A + act::MOTION), 2u);
        }
    }
}

// The push chain: each entry pushes from its own register on (R5 = 48 already, R14 = the record past
// the first push).
TEST(St251Control, TaskChain) {
    for (uint32_t entry : {0x06099D7Cu, 0x06099D80u, 0x06099D82u}) {
        SCOPED_TRACE(gt_hex(entry));
        task_rig t(O);
        t.f.put16(R + ctl::STATE, 49);
        // The three entries skip 0, 1 or 2 pushes, and the loop below makes up for them. Entering
        // at 0x06099D82, for example, needs 0x0A000000 and then 0x0A000001 on the stack before the
        // run.
        const int pushed = entry == 0x06099D7Cu ? 0 : entry == 0x06099D80u ? 1 : 2;
        for (int i = 0; i < pushed; ++i) t.f.push_arg(0x0A000000u + (uint32_t)i);
        // R5 and R14 are loaded by hand because the later entries lie past the instructions that
        // would set them. State 49 gives the shortest path, a single jump to the free.
        t.f.c.r[4] = R, t.f.c.r[5] = 48, t.f.c.r[14] = R;
        t.f.run_raw(entry);
        // This must stop the test on failure, since the next lines index the first call.
        ASSERT_EQ(t.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(R));
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
        if (pushed) {
            EXPECT_EQ(gt_hex(t.f.calls[0].r[14]), "0A000000") << "the first push popped into R14";
        }
    }
}

// NONE is preloaded into the button words, so finding it afterwards means the rules never wrote
// them; a plain 0 would not do, as several rules write 0 on purpose.
constexpr uint32_t X0 = 0x02000000u, NONE = 0xEEEEu;
// One unit in 16.16 fixed point, so 144 * M is 144.0, or 0x00900000.
constexpr int32_t M = 0x10000;

TEST(St251Control, Rules) {
    struct row {
        const char *name;
        // The actor's offset from the opponent in X and depth, then height and floor for the actor
        // and for the opponent. Heights grow downward, so -80 * M is 80.0 up, and a fighter stands
        // when its height equals its floor.
        int32_t dx, dz, sh, sf, oh, of;
        uint8_t difficulty;
        std::vector<uint32_t> draws;
        // In the held word 0x10 is the jump, 0x20 down, 0x40 toward smaller X and 0x80 toward
        // larger X. An actor at +144.0 jumping at its opponent therefore holds 0x50, and one at
        // -144.0 holds 0x90.
        uint32_t held, pressed;
        bool turned;
    };
    // After an even first draw, difficulty 1 lets each gate draw again, 0 opening it and 1 keeping
    // it shut. At 40.0 the script 2, 1, 1, 0 fails two gates and opens the third, giving 0x60 with
    // 4. At 56.0 the first gate is out of range, so 2, 0 opens the second.
    const row rows[] = {
        {"another depth line: nothing", 16 * M, 16 * M + 1, 0, 0, 0, 0, 2, {}, NONE, NONE, false},
        {"the jump, toward smaller X", 144 * M, 16 * M, 0, 0, 0, 0, 2, {0x20}, 0x50, NONE, false},
        {"the jump toward larger X", -144 * M, 0, 0, 0, 0, 0, 2, {0x30}, 0x90, NONE, false},
        {"128.0: no jump draw; odd, too far", 128 * M, 0, 0, 0, 0, 0, 2, {1}, NONE, NONE, false},
        {"odd below 32.0: 0 with 1", 16 * M, 0, 0, 0, 0, 0, 2, {1}, 0, 1, true},
        {"odd below 48.0: 0 with 4", 40 * M, 0, 0, 0, 0, 0, 2, {1}, 0, 4, true},
        {"odd below 64.0: toward with 1", 56 * M, 0, 0, 0, 0, 0, 2, {1}, 0x40, 1, true},
        {"odd below 80.0: toward with 4", -72 * M, 0, 0, 0, 0, 0, 2, {1}, 0x80, 4, true},
        {"even below 32.0: down with 1", 16 * M, 0, 0, 0, 0, 0, 0, {2}, 0x20, 1, true},
        {"even below 48.0 at difficulty 2: toward and down with 1",
         40 * M,
         0,
         0,
         0,
         0,
         0,
         2,
         {2},
         0x60,
         1,
         true},
        {"even below 48.0 at difficulty 0: every gate shut",
         40 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {2},
         NONE,
         NONE,
         false},
        {"even below 48.0 at difficulty 1: the third gate",
         40 * M,
         0,
         0,
         0,
         0,
         0,
         1,
         {2, 1, 1, 0},
         0x60,
         4,
         true},
        {"even below 64.0 at difficulty 1: the second gate", 56 * M, 0, 0, 0, 0, 0, 1, {2, 0}, 0x20, 4, true},
        {"standing under the airborne opponent, close: toward and down with 1",
         16 * M,
         0,
         0,
         0,
         -80 * M,
         0,
         0,
         {},
         0x60,
         1,
         true},
        {"under it, 96.0 up: 0 with 4", 16 * M, 0, 0, 0, -100 * M, 0, 0, {}, 0, 4, true},
        {"under it, 32.0 to 64.0 away: 0 with 4", 48 * M, 0, 0, 0, -120 * M, 0, 0, {}, 0, 4, true},
        {"under it, far up: down with 4", 80 * M, 0, 0, 0, -140 * M, 0, 0, {}, 0x20, 4, true},
        {"higher, close: down with 1", 32 * M, 0, -64 * M, 0, 0, 0, 0, {}, 0x20, 1, true},
        {"higher, 48.0 to 96.0: down with 4", 64 * M, 0, -64 * M, 0, 0, 0, 0, {}, 0x20, 4, true},
        {"both in the air, lower: 0 with 1", 32 * M, 0, -10 * M, 0, -74 * M, 0, 0, {}, 0, 1, true},
        {"both in the air, lower, 80.0 apart: 0 with 4",
         32 * M,
         0,
         -10 * M,
         0,
         -94 * M,
         0,
         0,
         {},
         0,
         4,
         true},
        {"lower, the opponent standing: nothing",
         32 * M,
         0,
         0,
         10 * M,
         -64 * M,
         -64 * M,
         0,
         {},
         NONE,
         NONE,
         false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.fill(R, R + 32, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        // The unsigned addition wraps, so a negative offset works: -144.0 puts the actor at
        // 0x01700000, still a positive coordinate.
        f.put32(A + act::X, X0 + (uint32_t)w.dx);
        f.put32(O + act::X, X0);
        f.put32(A + act::DEPTH, (uint32_t)w.dz);
        f.put32(A + act::HEIGHT, (uint32_t)w.sh);
        f.put32(A + act::FLOOR, (uint32_t)w.sf);
        f.put32(O + act::HEIGHT, (uint32_t)w.oh);
        f.put32(O + act::FLOOR, (uint32_t)w.of);
        f.put8(k0::DIFFICULTY, w.difficulty);
        for (uint32_t p : {act::HELD, act::PRESSED}) f.put16(A + p, NONE);
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        // Stands in for the absolute value: -72.0 arrives as 0xFFB80000 and returns as 0x00480000.
        // Negating in unsigned arithmetic avoids signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        size_t drawn = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            // Together with the count after the run, this demands exactly the scripted number of
            // draws, which shows which gates were consulted and not just the result.
            ASSERT_LT(drawn, w.draws.size()) << "a draw beyond the script";
            c.r[0] = w.draws[drawn++];
        });
        f.c.r[4] = R;
        f.run(RULES);
        EXPECT_EQ(drawn, w.draws.size());
        EXPECT_EQ(f.get16(A + act::HELD), w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed);
        size_t turns = 0;
        for (const call_rec &c : f.calls)
            if (c.addr == game::F_0606EEFE) {
                ++turns;
                EXPECT_EQ(c.r[4], A);
                EXPECT_EQ(c.r[5], O);
            }
        // Turning to face the opponent goes with an attack: the rows that expect a pressed button
        // expect one turn, while jumps and idle rows expect none.
        EXPECT_EQ(turns, w.turned ? 1u : 0u);
    }
}

}  // namespace
