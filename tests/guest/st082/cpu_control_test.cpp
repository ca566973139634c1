// The fighter's computer control: the task's states and timers, the decision against the nearest
// opponent, and the decision during action 216.
#include <gtest/gtest.h>

#include <vector>

#include "cpu_effect_rig.h"

namespace {

using namespace cpufx;

// The value is neither 0 nor any pad word a row expects, so a word still holding it was not
// written. That separates "left alone" from "cleared to 0", which is the difference pads(KEPT) and
// pads(0) test.
constexpr uint16_t KEPT = 0x5555;  // what the tests leave in the pad words
// Distances in steps of 0x00100000 (16.0), the unit of the thresholds.
constexpr int32_t M(double v) {
    // M(1) is 0x00100000, so M(13) is 0x00D00000. The rows use whole numbers, for which the cast
    // is exact. Heights grow downward: M(-3) as a height means three units up, which is why the
    // rows with someone in the air carry negative values.
    return (int32_t)(v * 0x00100000);
}
// The second number of an expected call is its return address. P there means the routine had
// already restored its caller's PR and left by a jump, so the callee returns straight to the
// harness. An address such as 0x060A2C4A instead marks an ordinary call from inside the routine.
const uint32_t P = SH2_SENTINEL_PR;

// ---- The task.

struct task_rig : rig {
    // The baseline is a living actor outside a scene: run 4 and state 1 pass the alive test, and a
    // zero STORY_EVENT lets the task act. A test then changes just the fields its row is about.
    // The pad words start as KEPT so that clearing them leaves a trace.
    task_rig() {
        f.put32(REC + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, KEPT);
        f.put8(k0::STORY_EVENT, 0);
    }
    // The three words must agree, so a task that cleared just one or two of them fails for either
    // value of v.
    bool pads(uint16_t v) const {
        return f.get16(A + act::HELD) == v && f.get16(A + act::PRESSED) == v &&
               f.get16(A + act::CHANGED) == v;
    }
};

// One pass of the task per row, with its helpers stubbed. Together the rows fix the order of the
// tests: the alive test comes first and frees the task even during a scene, a scene then stops the
// pass before the pad words are cleared, and the dispatch on the state comes last. States 48 and
// 49 skip the alive test, which is why 48 with an ending actor is held during a scene instead of
// being freed.
TEST(St082CpuControl, TaskStates) {
    // nearest is what the stubbed search F_0606EA28 returns, with 0 for no opponent. made lists
    // the calls in order with their return addresses. cleared tells whether the pad words end as 0
    // or still as KEPT, which shows whether the pass got beyond the alive and scene tests.
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t scene, action;
        uint32_t nearest;
        calls made;
        uint16_t state_after;
        bool cleared;
    };
    // Freeing leaves 49 in the state word whatever it held before. The last rows walk the edges of
    // the action ranges in state 17: 39 goes back to 16, 40 and 95 stay, 96 and 159 go back, 160
    // and 216 stay. Both ends of a range are there so that a bound moved by one shows.
    const row rows[] = {
        {"waits for the actor", 0, 0, 4, 0, 0, 0, {}, 0, true},
        {"starts the actor", 0, 1, 4, 0, 0, 0, {{game::F_0606C5F0, 0x060A2C4A}}, 16, true},
        {"actor ending: freed at once", 16, 2, 4, 0, 0, 0, {{k0::F_060093FA, P}}, 49, false},
        {"actor freed", 0, 0, 0, 0, 0, 0, {{k0::F_060093FA, P}}, 49, false},
        {"actor gone during a scene", 17, 3, 4, 1, 0, 0, {{k0::F_060093FA, P}}, 49, false},
        {"scene: nothing", 16, 1, 4, 1, 216, 0, {}, 16, false},
        {"scene holds state 48", 48, 2, 4, 1, 0, 0, {}, 48, false},
        {"state 48 frees", 48, 1, 4, 0, 0, 0, {{k0::F_060093FA, P}}, 49, true},
        {"state 49 frees", 49, 2, 0, 0, 0, 0, {{k0::F_060093FA, P}}, 49, true},
        {"unnamed state", 18, 1, 4, 0, 0, 0, {}, 18, true},
        {"state 16 into 17 in action 216",
         16,
         1,
         4,
         0,
         216,
         O,
         {{game::F_0606C70E, 0x060A2C9A},
          {game::F_0606EA28, 0x060A2CA4},
          {st082::F_060A2D46, 0x060A2CB0},
          {game::F_0606CBF8, 0x060A2CB8}},
         17,
         true},
        {"state 16 without an opponent",
         16,
         1,
         4,
         0,
         215,
         0,
         {{game::F_0606C70E, 0x060A2C9A}, {game::F_0606EA28, 0x060A2CA4}},
         16,
         true},
        {"state 17: 216 goes on",
         17,
         1,
         4,
         0,
         216,
         O,
         {{game::F_0606EA28, 0x060A2CDA}, {st082::F_060A316C, 0x060A2CE6}},
         17,
         true},
        {"state 17: action 39 ends it", 17, 1, 4, 0, 39, 0, {{game::F_0606EA28, 0x060A2CDA}}, 16, true},
        {"state 17: action 40 keeps it", 17, 1, 4, 0, 40, 0, {{game::F_0606EA28, 0x060A2CDA}}, 17, true},
        {"state 17: action 95 keeps it", 17, 1, 4, 0, 95, 0, {{game::F_0606EA28, 0x060A2CDA}}, 17, true},
        {"state 17: action 96 ends it", 17, 1, 4, 0, 96, 0, {{game::F_0606EA28, 0x060A2CDA}}, 16, true},
        {"state 17: action 159 ends it", 17, 1, 4, 0, 159, 0, {{game::F_0606EA28, 0x060A2CDA}}, 16, true},
        {"state 17: action 160 keeps it", 17, 1, 4, 0, 160, 0, {{game::F_0606EA28, 0x060A2CDA}}, 17, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g;
        g.f.put16(REC + ctl::STATE, r.state);
        g.f.put16(A + act::STATE, r.actor_state);
        g.f.put16(A + act::RUN, r.run);
        g.f.put8(k0::STORY_EVENT, r.scene);
        g.f.put8(A + act::ACTION, r.action);
        // These are markers for what the pass may touch. A timer of 7 is still running, so state
        // 16 counts it to 6 and picks no new target, and the nonzero TARGET is what makes state 16
        // call F_0606C70E. The speeds of 9 show whether the start of the actor zeroed them.
        g.f.put16(REC + ctl::RETARGET, 7);
        g.f.put32(REC + ctl::TARGET, 0x060C3000u);
        g.f.put32(A + act::VX, 9);
        g.f.put32(A + act::VHEIGHT, 9);
        g.f.stub(game::F_0606EA28, [&](sh2_ctx &c) { c.r[0] = r.nearest; });
        g.run(0x060A2BCA, REC);
        EXPECT_EQ(g.called(), r.made);
        for (const call_rec &c : g.f.calls) {
            // Two of the helpers work on the actor and take A as their first argument in r4; the
            // others called here take the task's own record. Mixing the two would hand a helper
            // the wrong kind of record.
            const bool on_actor = c.addr == game::F_0606C5F0 || c.addr == game::F_0606EA28;
            EXPECT_EQ(c.r[4], on_actor ? A : REC) << std::hex << c.addr;
        }
        EXPECT_EQ(g.f.get16(REC + ctl::STATE), r.state_after);
        EXPECT_TRUE(g.pads(r.cleared ? 0 : KEPT));
        // Starting is the one step from 0 to 16. It sets action 16 and motion 2, stops both speeds
        // and zeroes the retarget timer, so the next pass in state 16 finds the timer run out and
        // picks a target at once.
        const bool started = r.state == 0 && r.state_after == 16;
        // The timer runs in state 16 alone. A scene, a freed task and state 17 leave the 7 as it
        // was, including the pass in which state 17 goes back to 16. The step from 16 to 17 still
        // counts, since the timer is handled before the action is looked at.
        EXPECT_EQ(g.f.get16(REC + ctl::RETARGET),
                  started                                                                     ? 0u
                  : r.state == 16 && !r.scene && (r.state_after == 16 || r.state_after == 17) ? 6u
                                                                                              : 7u);
        EXPECT_EQ(g.f.get8(A + act::ACTION), started ? 16u : r.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), started ? 2u : 0u);
        EXPECT_EQ(g.f.get32(A + act::VX), started ? 0u : 9u);
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), started ? 0u : 9u);
        if (r.nearest != 0) {
            EXPECT_EQ(g.f.get32(REC + ctl::OPPONENT), r.nearest);
        }
    }
}

// The timer is tested as a signed number before it is counted: 1 becomes 0 without a new target,
// and the pass that finds 0 or less picks one and draws the next wait. The wait is the draw masked
// with 0x4FF: 0x123450FF gives 0xFF, 0xFFFFFFFF gives 0x4FF (1,279) and 0x0400 gives 1,024. Bits 8
// and 9 are dropped, so waits from 256 to 1,023 cannot occur.
TEST(St082CpuControl, TargetTimer) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t target;
        uint32_t draw;
        calls made;
        uint16_t timer_after;
    };
    const row rows[] = {
        {"one frame left: counted down, no new target", 1, 0, 0, {{game::F_0606EA28, 0x060A2CA4}}, 0},
        {"run out: a random opponent, 0 to 255",
         0,
         O,
         0x123450FF,
         {{game::F_0606ECF2, 0x060A2C78}, {game::F_0606C70E, 0x060A2C9A}, {game::F_0606EA28, 0x060A2CA4}},
         0xFF},
        {"run out: 1,024 to 1,279",
         0,
         O,
         0xFFFFFFFF,
         {{game::F_0606ECF2, 0x060A2C78}, {game::F_0606C70E, 0x060A2C9A}, {game::F_0606EA28, 0x060A2CA4}},
         0x4FF},
        {"negative, no opponent to target",
         -2,
         0,
         0x0400,
         {{game::F_0606ECF2, 0x060A2C78}, {game::F_0606EA28, 0x060A2CA4}},
         0x400},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g;
        g.f.put16(REC + ctl::STATE, 16);
        g.f.put16(REC + ctl::RETARGET, (uint16_t)r.timer);
        g.f.stub(game::F_0606ECF2, [&](sh2_ctx &c) { c.r[0] = r.target; });
        // With no nearest opponent the decision routine is not entered, so the call log and the
        // draw count hold just the work on the target.
        g.f.stub_ret(game::F_0606EA28, 0);
        g.f.random_script({r.draw});
        g.run(0x060A2BCA, REC);
        EXPECT_EQ(g.called(), r.made);
        EXPECT_EQ(g.f.get16(REC + ctl::RETARGET), r.timer_after);
        // A target of 0 is stored too, and then F_0606C70E is not called, as the last row shows.
        // In the first row the field stays at the 0 of the fresh record.
        EXPECT_EQ(g.f.get32(REC + ctl::TARGET), r.timer > 0 ? 0u : r.target);
        EXPECT_EQ(g.f.draws(), r.timer > 0 ? 0 : 1);
    }
}

// The alive test entered past the state test: a gone actor ends the task whatever its state.
TEST(St082CpuControl, AliveTestEntry) {
    task_rig g;
    g.f.put16(REC + ctl::STATE, 49);
    g.f.put16(A + act::STATE, 2);
    // Entering in the middle skips the code that saves registers, so the test builds that frame by
    // hand: r14 to r11, then PR on top, where the exit code pops it first. The saved values are
    // canaries, and finding them back in the registers shows the exit restored the frame.
    for (uint32_t v : {GT_CANARY + 14, GT_CANARY + 13, GT_CANARY + 12, GT_CANARY + 11, SH2_SENTINEL_PR})
        g.f.push_arg(v);
    g.f.c.r[14] = REC;
    g.f.c.r[13] = A;
    g.f.c.r[12] = 0;
    // r12 and r11 hold the 0 and 48 that the skipped instructions would have loaded. From the
    // normal entry, state 49 passes by the alive test and the pad words get cleared; here they
    // stay KEPT, which shows that the alive test did the freeing.
    g.f.c.r[11] = 48;
    g.f.calls.clear();
    g.f.run_raw(0x060A2BE2);
    EXPECT_EQ(g.callees(), std::vector<uint32_t>{k0::F_060093FA});
    EXPECT_EQ(g.f.get16(REC + ctl::STATE), 49u);
    EXPECT_TRUE(g.pads(KEPT));
    EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(g.f.c.r[11], GT_CANARY + 11);
}

// ---- The decision against the nearest opponent.

struct pos {
    // h is compared with floor, not with 0, to tell whether someone is in the air. Height -5 on a
    // floor of -5 is standing, while -5 over a floor of 0 is in the air.
    int32_t x = 0, h = 0, floor = 0, z = 0;
};
// A pad word left at KEPT expects no write at all, which is not the same as an expected 0. draws
// holds exactly the random numbers the routine may use, so a roll too many or too few fails.
// points and limit are equal by default, meaning full, which keeps the case for gaining points out
// of the other rows.
struct decide_case {
    const char *name;
    pos a, o;
    std::vector<uint32_t> draws = {};
    uint16_t held = KEPT, pressed = KEPT, changed = KEPT;
    int slot = 0;  // the command slot completed, 0 = none
    bool turn = false;
    int16_t points = 10, limit = 10;
    bool success = true;
};

// Both records get the same four fields, so the routine can work out distances from them. The pad
// words are set to KEPT last; a test that needs them zero has to clear them after this call.
void place(rig &g, const pos &a, const pos &o) {
    g.f.put32(REC + ctl::ACTOR, A);
    g.f.put32(REC + ctl::OPPONENT, O);
    for (auto [r, p] : {std::pair{A, a}, std::pair{O, o}}) {
        g.f.put32(r + act::X, (uint32_t)p.x);
        g.f.put32(r + act::HEIGHT, (uint32_t)p.h);
        g.f.put32(r + act::FLOOR, (uint32_t)p.floor);
        g.f.put32(r + act::DEPTH, (uint32_t)p.z);
    }
    for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) g.f.put16(A + w, KEPT);
}

// All seven slots from 8 to 14 are read, so completing the wrong one fails as well as completing
// none. turn_ret is the return address expected for the turn toward O, which the routine makes
// together with a button press or a completed slot.
void check(const rig &g, const decide_case &r, uint32_t turn_ret) {
    EXPECT_EQ(g.f.get16(A + act::HELD), r.held);
    EXPECT_EQ(g.f.get16(A + act::PRESSED), r.pressed);
    EXPECT_EQ(g.f.get16(A + act::CHANGED), r.changed);
    for (int s = 8; s <= 14; ++s) EXPECT_EQ(g.f.get8(A + done_of(s)), s == r.slot ? 1u : 0u) << "slot " << s;
    if (r.turn) {
        ASSERT_EQ(g.called(), (calls{{game::F_0606EEFE, turn_ret}}));
        EXPECT_EQ(g.f.calls.back().r[4], A);
        EXPECT_EQ(g.f.calls.back().r[5], O);
    } else {
        EXPECT_TRUE(g.called().empty());
    }
    EXPECT_EQ(g.f.draws(), (int)r.draws.size());
}

constexpr pos AT0{};
pos at(double x, double h = 0, double floor = 0, double z = 0) {
    return {M(x), M(h), M(floor), M(z)};
}

TEST(St082CpuControl, Decision) {
    // In held, 0x80 is toward greater X, 0x40 toward smaller X, 0x20 down and 0x10 up, so 0x90 is
    // a jump toward greater X. A draw of 1 misses a roll while 0x10 to 0x40 hit. At 9.0, {1, 0x20}
    // misses the jump and hits slot 8. When the rolls miss, the last draw picks from the table by
    // odd or even: at 20.0 a 3 gives 0x80 and a 2 gives 0xA0, both with button 4.
    const decide_case rows[] = {
        {.name = "no success: nothing", .a = AT0, .o = at(1), .success = false},
        {.name = "far, standing, points to gain", .a = AT0, .o = at(13), .held = 4, .points = 3},
        {.name = "exactly 12 units: not far",
         .a = AT0,
         .o = at(12),
         .draws = {1, 1, 1},
         .held = 0,
         .pressed = 1,
         .turn = true,
         .points = 3},
        {.name = "far, points full: the table",
         .a = AT0,
         .o = at(13),
         .draws = {1, 1, 1},
         .held = 0,
         .pressed = 1,
         .turn = true},
        {.name = "far, in the air: the case of A higher",
         .a = at(0, -1),
         .o = at(13),
         .held = 0,
         .pressed = 4,
         .turn = true,
         .points = 3},
        {.name = "9.0: the jump toward", .a = AT0, .o = at(9), .draws = {0x10}, .held = 0x90},
        {.name = "9.0: slot 8",
         .a = AT0,
         .o = at(9),
         .draws = {1, 0x20},
         .changed = 4,
         .slot = 8,
         .turn = true},
        {.name = "exactly 8.0: only the table",
         .a = AT0,
         .o = at(8),
         .draws = {2},
         .held = 0x80,
         .pressed = 1,
         .turn = true},
        {.name = "3.0: slot 14",
         .a = AT0,
         .o = at(3),
         .draws = {0x30},
         .changed = 0x1000,
         .slot = 14,
         .turn = true},
        {.name = "3.0: slot 9", .a = AT0, .o = at(3), .draws = {1, 0x40}, .slot = 9, .turn = true},
        {.name = "1.0: toward and 4",
         .a = AT0,
         .o = at(1),
         .draws = {1, 1, 3},
         .held = 0x80,
         .pressed = 4,
         .turn = true},
        {.name = "1.0 toward smaller X",
         .a = AT0,
         .o = at(-1),
         .draws = {1, 1, 2},
         .held = 0x40,
         .pressed = 4,
         .turn = true},
        {.name = "3.0: 4 alone",
         .a = AT0,
         .o = at(3),
         .draws = {1, 1, 3},
         .held = 0,
         .pressed = 4,
         .turn = true},
        {.name = "5.0: down and 4",
         .a = AT0,
         .o = at(5),
         .draws = {1, 2},
         .held = 0x20,
         .pressed = 4,
         .turn = true},
        {.name = "12.0 odd: 1 alone",
         .a = AT0,
         .o = at(12),
         .draws = {1, 1, 3},
         .held = 0,
         .pressed = 1,
         .turn = true},
        {.name = "20.0 odd: toward and 4",
         .a = AT0,
         .o = at(20),
         .draws = {1, 3},
         .held = 0x80,
         .pressed = 4,
         .turn = true},
        {.name = "20.0 even: toward, down and 4",
         .a = AT0,
         .o = at(20),
         .draws = {1, 2},
         .held = 0xA0,
         .pressed = 4,
         .turn = true},
        {.name = "32.0: nothing", .a = AT0, .o = at(32), .draws = {1, 2}},
        {.name = "depth exactly 1.0 is the same line",
         .a = AT0,
         .o = at(1, 0, 0, 1),
         .draws = {1, 1, 3},
         .held = 0x80,
         .pressed = 4,
         .turn = true},
        // Off the floor.
        {.name = "O in the air, near", .a = AT0, .o = at(3, -3), .held = 0, .pressed = 4, .turn = true},
        {.name = "O in the air, 6.0", .a = AT0, .o = at(6, -3), .held = 0, .pressed = 1, .turn = true},
        {.name = "O in the air, high, 12.0",
         .a = AT0,
         .o = at(12, -5),
         .held = 0x80,
         .pressed = 4,
         .turn = true},
        {.name = "O in the air, low, 12.0: nothing", .a = AT0, .o = at(12, -3)},
        {.name = "only the first case that holds is tried", .a = at(0, -5, -5), .o = at(12, -2)},
        {.name = "A higher, 6.0", .a = at(0, -5), .o = at(6), .held = 0, .pressed = 1, .turn = true},
        {.name = "A higher, 12.0", .a = at(0, -5), .o = at(12), .held = 0, .pressed = 4, .turn = true},
        {.name = "A higher, 8.0 up: nothing", .a = at(0, -8), .o = at(6)},
        {.name = "A higher, 16.0: nothing", .a = at(0, -5), .o = at(16)},
        {.name = "both in the air, O higher",
         .a = at(0, -2),
         .o = at(6, -6),
         .held = 0,
         .pressed = 1,
         .turn = true},
        {.name = "A in the air below O on a raised floor", .a = at(0, -1), .o = at(6, -5, -5)},
        // Another depth line.
        {.name = "other line, near: slot 10",
         .a = AT0,
         .o = at(3, 0, 0, 2),
         .draws = {0},
         .changed = 0x1000,
         .slot = 10,
         .turn = true},
        {.name = "other line, near: slot 11",
         .a = AT0,
         .o = at(-3, 0, 0, 2),
         .draws = {0x10},
         .changed = 0x1000,
         .slot = 11,
         .turn = true},
        {.name = "other line, near, second roll: slot 12",
         .a = AT0,
         .o = at(3, 0, 0, -2),
         .draws = {1, 0},
         .changed = 0x1000,
         .slot = 12,
         .turn = true},
        {.name = "other line, 10.0: slot 13",
         .a = AT0,
         .o = at(-10, 0, 0, 2),
         .draws = {0},
         .changed = 0x1000,
         .slot = 13,
         .turn = true},
        {.name = "other line, both rolls miss", .a = AT0, .o = at(3, 0, 0, 2), .draws = {1, 1}},
        {.name = "other line, 16.0: nothing", .a = AT0, .o = at(16, 0, 0, 2)},
        {.name = "other line, A in the air: nothing", .a = at(0, -1), .o = at(3, 0, 0, 2)},
    };
    for (const decide_case &r : rows) {
        SCOPED_TRACE(r.name);
        rig g({st082::F_060A2D46});
        place(g, r.a, r.o);
        g.f.put16(A + act::GAUGE, (uint16_t)r.points);
        g.f.put16(A + act::GAUGE_MAX, (uint16_t)r.limit);
        // F_0606EF58 decides whether the routine acts at all: when it returns 0 the row expects no
        // draw, no call and no pad word written.
        g.f.stub_ret(game::F_0606EF58, r.success ? 1 : 0);
        std::vector<uint32_t> d = r.draws;
        // The extra number has all its bits set, so a roll beyond the row's own draws would miss
        // instead of completing a slot, and the draw count then reports it.
        d.push_back(0xFFFFFFFF);
        // Each length needs its own braced list. The longest row has three draws, which with the
        // extra number makes four; a row with more draws needs another branch here, or its tail is
        // cut off.
        if (d.size() == 1)
            g.f.random_script({0xFFFFFFFF});
        else if (d.size() == 2)
            g.f.random_script({d[0], d[1]});
        else if (d.size() == 3)
            g.f.random_script({d[0], d[1], d[2]});
        else
            g.f.random_script({d[0], d[1], d[2], d[3]});
        g.run(0x060A2D46, REC);
        check(g, r, 0x060A3136);
        // The list that check compares is expected to hold nothing but the turn, so the argument
        // of the success roll is looked up in the raw call log instead.
        for (const call_rec &c : g.f.calls) {
            if (c.addr == game::F_0606EF58) {
                EXPECT_EQ(c.r[4], A);
            }
        }
    }
}

// The inner entries: the off-floor cases and their shared tests, with the routine's registers and locals.
TEST(St082CpuControl, DecisionInnerEntries) {
    // dx and dy go straight into a register and a local. In the rows for the shared tests both
    // fighters stand at the same place, so the result can come from nothing but these two values.
    struct row {
        const char *name;
        uint32_t entry;
        pos a, o;
        int32_t dx, dy;
        uint16_t held, pressed;
        bool turn;
    };
    const row rows[] = {
        {"off floor: O in the air", 0x060A2F40, AT0, at(3, -3), M(3), M(3), 0, 4, true},
        {"off floor: nothing", 0x060A2F40, AT0, at(3), M(3), 0, KEPT, KEPT, false},
        {"shared tests: near", 0x060A2FBA, AT0, AT0, M(6), M(7), 0, 1, true},
        {"shared tests: far", 0x060A2FBA, AT0, AT0, M(12), M(7), 0, 4, true},
        {"shared tests: too high", 0x060A2FBA, AT0, AT0, M(6), M(8), KEPT, KEPT, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        place(g, r.a, r.o);
        // This is the frame of the whole routine: r14 to r8 and PR, then three locals below them.
        // dy is pushed last and so lies at the stack pointer, where the inner code reads it. The
        // order has to match the routine's own, or its exit would pop a local as a return address.
        for (uint32_t v : {GT_CANARY + 14, GT_CANARY + 13, GT_CANARY + 12, GT_CANARY + 11, GT_CANARY + 10,
                           GT_CANARY + 9, GT_CANARY + 8, SH2_SENTINEL_PR})
            g.f.push_arg(v);
        for (uint32_t v : {0xA0u, 0x80u, (uint32_t)r.dy}) g.f.push_arg(v);
        g.f.c.r[14] = A;
        g.f.c.r[13] = O;
        g.f.c.r[12] = (uint32_t)r.dx;
        // r8 is 8.0, the bound of the shared tests: a height difference of 8.0 or more does
        // nothing, and across it parts button 1 (6.0) from button 4 (12.0). r9 and r10 hold those
        // two button values, and r11 the address of the turn.
        g.f.c.r[8] = 0x00800000;
        g.f.c.r[9] = 1;
        g.f.c.r[10] = 4;
        g.f.c.r[11] = game::F_0606EEFE;
        g.f.calls.clear();
        g.f.run_raw(r.entry);
        EXPECT_EQ(g.f.get16(A + act::HELD), r.held);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), r.pressed);
        EXPECT_EQ(g.callees(), r.turn ? std::vector<uint32_t>{game::F_0606EEFE} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.r[8], GT_CANARY + 8);
    }
}

// ---- The decision during action 216.

struct d216_case {
    const char *name;
    pos o;
    uint16_t held = 0, pressed = 0;
    int slot = 0;  // 12 or 13
    uint16_t changed = 0;
    bool turn = false;
    std::vector<uint32_t> draws = {};
    int16_t points = 10, limit = 10;
    uint8_t mode = 42;
    bool success = true;
};

TEST(St082CpuControl, DecisionDuring216) {
    // The quarter of the limit is rounded toward zero: -3 gives 0, so -1 point is below it, while
    // a plain shift would give -1 and let the row go on. Across, under 6.0 steps away, 6.0 to 12.0
    // sets no bit and over 12.0 goes toward. Pressing a button on the line resets held to 0. A
    // depth of exactly 1.0 already counts as off the line here, while the other decision still
    // takes it as the same line.
    const d216_case rows[] = {
        {.name = "points below a quarter: down only",
         .o = at(30, 0, 0, 5),
         .held = 0x20,
         .points = 1,
         .limit = 8},
        {.name = "points exactly a quarter go on",
         .o = at(30),
         .held = 0x90,
         .draws = {1},
         .points = 2,
         .limit = 8},
        {.name = "limit -3: the quarter is 0", .o = at(30), .held = 0x20, .points = -1, .limit = -3},
        {.name = "near across: away", .o = at(5), .held = 0, .pressed = 1, .turn = true, .draws = {1}},
        {.name = "near across from the other side", .o = at(-5, 0, 0, 2), .held = 0x0890, .draws = {1}},
        {.name = "6.0 across: no bit", .o = at(6, 0, 0, 2), .held = 0x0810, .draws = {1}},
        {.name = "12.0 across: no bit", .o = at(12, 0, 0, 2), .held = 0x0810, .draws = {1}},
        {.name = "13.0 across: toward", .o = at(-13, 0, 0, 2), .held = 0x0850, .draws = {1}},
        {.name = "O a little higher: down", .o = at(8, -3, 0, 2), .held = 0x0820, .draws = {1}},
        {.name = "O a little lower: up", .o = at(8, 3, 0, 2), .held = 0x0810, .draws = {1}},
        {.name = "6.0 up: no bit, no line move", .o = at(8, -6, 0, 2), .held = 0x0800, .draws = {0}},
        {.name = "9.0 up: toward",
         .o = at(8, -9, 0, 2),
         .held = 0x0810,
         .slot = 12,
         .changed = 0x1000,
         .draws = {0}},
        {.name = "9.0 down: toward",
         .o = at(-8, 9, 0, 2),
         .held = 0x0820,
         .slot = 13,
         .changed = 0x1000,
         .draws = {0}},
        {.name = "7.0 up, roll: line move", .o = at(8, -7), .slot = 12, .changed = 0x1000, .draws = {0x30}},
        {.name = "7.0 up, roll bits set: on", .o = at(8, -7), .pressed = 1, .turn = true, .draws = {0x31}},
        {.name = "depth exactly 1 unit: no bit, yet off the line",
         .o = at(3, 0, 0, 1),
         .held = 0x50,
         .draws = {1}},
        {.name = "depth: toward greater", .o = at(8, 0, 0, -2), .held = 0x8010, .draws = {1}},
        {.name = "no success", .o = at(3), .held = 0x50, .success = false},
        {.name = "mode 47 near: its button", .o = at(7), .held = 0x10, .pressed = 0x1000, .mode = 47},
        {.name = "mode 47 at 8.0: nothing", .o = at(8), .held = 0x10, .mode = 47},
        {.name = "on the line, near: 4", .o = at(3, -2), .pressed = 4, .turn = true, .draws = {1}},
        {.name = "on the line, 15.0: 1", .o = at(15), .pressed = 1, .turn = true, .draws = {1}},
        {.name = "on the line, 16.0: nothing", .o = at(16), .held = 0x90, .draws = {1}},
        {.name = "on the line, 12.0 up: nothing", .o = at(10, -12), .held = 0x10, .draws = {1}},
    };
    for (const d216_case &r : rows) {
        SCOPED_TRACE(r.name);
        rig g({st082::F_060A316C});
        place(g, AT0, r.o);
        // place has just written KEPT. The task clears these words before state 17 calls this
        // routine, so zero is what the routine meets in use, and the direction bits can be read
        // from the result directly.
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) g.f.put16(A + w, 0);
        g.f.put16(A + act::GAUGE, (uint16_t)r.points);
        g.f.put16(A + act::GAUGE_MAX, (uint16_t)r.limit);
        g.f.put8(A + act::MOTION, r.mode);
        g.f.stub_ret(game::F_0606EF58, r.success ? 1 : 0);
        // No row uses more than one draw. The second number has all bits set so that an unexpected
        // extra roll misses and shows up in the count.
        g.f.random_script({r.draws.empty() ? 0xFFFFFFFFu : r.draws[0], 0xFFFFFFFFu});
        g.run(0x060A316C, REC);
        EXPECT_EQ(g.f.get16(A + act::HELD), r.held);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), r.pressed);
        EXPECT_EQ(g.f.get16(A + act::CHANGED), r.changed);
        EXPECT_EQ(g.f.get8(A + done_of(12)), r.slot == 12 ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + done_of(13)), r.slot == 13 ? 1u : 0u);
        if (r.turn) {
            // The turn is the last thing this routine does and is reached by a jump, hence P,
            // where the other decision calls it and returns to 0x060A3136.
            ASSERT_EQ(g.called(), (calls{{game::F_0606EEFE, P}}));
            EXPECT_EQ(g.f.calls.back().r[4], A);
            EXPECT_EQ(g.f.calls.back().r[5], O);
        } else {
            EXPECT_TRUE(g.called().empty());
        }
        EXPECT_EQ(g.f.draws(), (int)r.draws.size());
        for (const call_rec &c : g.f.calls) {
            if (c.addr == game::F_0606EF58) {
                EXPECT_EQ(c.r[4], A);
            }
        }
    }
}

// The inner entries of the decision during action 216 with the routine's registers.
TEST(St082CpuControl, During216InnerEntries) {
    // r2 and r3 carry the raw heights at the first entry: O at 0 and A at 3.0 puts A lower and
    // expects down (0x20), A at -3.0 expects up (0x10). The 0x0800 beside them comes from the
    // depth difference of 2.0. The later entries do not depend on them, so those rows pass 0.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;  // O's and A's heights
        int32_t dx, dy, dz;
        uint16_t held, pressed, changed;
        int slot;
        bool turn;
    };
    const row rows[] = {
        {"close height, A lower", 0x060A3224, 0, (uint32_t)M(3), M(8), M(3), M(2), 0x0820, 0, 0, 0, false},
        {"close height, A higher", 0x060A3224, 0, (uint32_t)M(-3), M(8), M(3), M(2), 0x0810, 0, 0, 0, false},
        {"line move", 0x060A32D4, 0, 0, 0, 0, 0, 0, 0, 0x1000, 12, false},
        {"second button", 0x060A3318, 0, 0, M(10), M(11), 0, 0, 1, 0, 0, true},
        {"second button: too far", 0x060A3318, 0, 0, M(16), 0, 0, 0, 0, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        place(g, AT0, at(1, 0, 0, 2));
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) g.f.put16(A + w, 0);
        // One register fewer than in the other decision: this routine saves r14 to r9 and keeps no
        // locals below PR, so r9 is the last canary to come back.
        for (uint32_t v : {GT_CANARY + 14, GT_CANARY + 13, GT_CANARY + 12, GT_CANARY + 11, GT_CANARY + 10,
                           GT_CANARY + 9, SH2_SENTINEL_PR})
            g.f.push_arg(v);
        g.f.c.r[14] = A;
        g.f.c.r[13] = O;
        g.f.c.r[12] = (uint32_t)r.dx;
        g.f.c.r[11] = (uint32_t)r.dy;
        g.f.c.r[9] = (uint32_t)r.dz;
        // r10 changes its use along the routine. At the first entry it still holds the address of
        // F_0601BBBC; by the two later entries it holds the constant 1.
        g.f.c.r[10] = r.entry == 0x060A3224 ? k0::F_0601BBBC : 1;
        g.f.c.r[2] = r.r2;
        g.f.c.r[3] = r.r3;
        // With the success roll failing, the rows for the first entry end after the direction
        // bits, so no button or slot mixes into what they check.
        g.f.stub_ret(game::F_0606EF58, 0);
        g.f.calls.clear();
        g.f.run_raw(r.entry);
        EXPECT_EQ(g.f.get16(A + act::HELD), r.held);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), r.pressed);
        EXPECT_EQ(g.f.get16(A + act::CHANGED), r.changed);
        EXPECT_EQ(g.f.get8(A + done_of(12)), r.slot == 12 ? 1u : 0u);
        EXPECT_EQ(g.callees(), r.turn ? std::vector<uint32_t>{game::F_0606EEFE} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.r[9], GT_CANARY + 9);
    }
}

}  // namespace
