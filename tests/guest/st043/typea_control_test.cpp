// Type A under the computer's control: the control task's states and running step, and the decisions'
// rules by the distances to the nearest opponent.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

// Tests the task that plays a type A actor for the computer. The handler takes the control record
// in R4, checks that the actor is still there, clears its pad words and acts on the record's
// state; in the running state it renews the target, looks up the nearest opponent and hands over
// to the decisions. The decisions answer through the pad words and completed command slots, the
// same fields the input checks read. Some tests stub the decisions to watch the handler, others
// run them for real on set distances.
constexpr uint32_t R = 0x060C5000u;  // the control record
constexpr uint32_t A = 0x060C6000u;  // its actor
constexpr uint32_t O = 0x060C6400u;  // the opponent
constexpr uint32_t FLOOR = 0x01000000u;

// Starts out as a live actor standing on the floor with a running record, so a test changes only
// the fields its row is about.
struct control_run {
    guest_fixture f{&st043_module};
    // The decision tests pass false to run the real routine; the others keep it stubbed so its
    // writes do not mix with the handler's.
    explicit control_run(bool stub_decisions = true) {
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put16(R + tsk::RUN, 1);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        // 0x5555 marks a pad word that was not written, as distinct from one cleared to zero.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x5555);
        // HEIGHT equal to FLOOR means standing; a smaller HEIGHT is higher up, so 64.0 up is
        // 0x01000000 - 0x00400000 = 0x00C00000.
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::HEIGHT, FLOOR);
        f.put32(O + act::FLOOR, FLOOR);
        f.put32(O + act::HEIGHT, FLOOR);
        for (uint32_t fn :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, game::F_0606EEFE})
            f.stub(fn);
        // Spoiling R4 forces the handler to load the record again before its next call, which
        // RunningStep checks on F_0606CBF8.
        if (stub_decisions) f.stub(st043::F_0609DDA0, [](sh2_ctx &c) { c.r[4] = 0xBAD0u; });
        // Gives back the absolute value: -48.0 is 0xFFD00000 and returns as 0x00300000.
        // Subtracting in unsigned arithmetic avoids signed overflow for 0x80000000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(game::F_0606EA28, O);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St043TypeaControl, TaskStates) {
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t event;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool cleared;  // the pad words
    };
    const uint32_t FREE = k0::F_060093FA;
    // The rows show the order of the tests: state 49 is singled out before the liveness test,
    // liveness comes before the event byte, and the event byte before the pad words are cleared.
    // That is why a gone actor or an event leaves 0x5555 in place, while state 50 does nothing but
    // clear. Starting only moves the state to 16; the running steps wait for a later call.
    const row rows[] = {
        {"state 0, actor not in play", 0, 0, 4, 0, {}, 0, true},
        {"state 0, actor in play: started", 0, 1, 4, 0, {game::F_0606C5F0}, 16, true},
        {"state 0, actor gone: freed at once", 0, 2, 4, 0, {FREE}, 49, false},
        {"actor run 0", 16, 1, 0, 0, {FREE}, 49, false},
        {"event byte: nothing", 16, 1, 4, 1, {}, 16, false},
        {"event byte on a gone actor still ends", 16, 3, 4, 1, {FREE}, 49, false},
        {"state 48", 48, 1, 4, 0, {FREE}, 49, true},
        {"state 49 skips the liveness test", 49, 5, 0, 0, {FREE}, 49, true},
        {"state 50: nothing", 50, 1, 4, 0, {}, 50, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_run r;
        r.f.put16(R + ctl::STATE, w.state);
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put16(A + act::RUN, w.actor_run);
        r.f.put8(k0::STORY_EVENT, w.event);
        // Non-zero presets for the timer and both speeds let the start row prove that the handler
        // itself writes the zeros, since F_0606C5F0 is a stub here.
        r.f.put16(R + ctl::RETARGET, 9);
        r.f.put32(A + act::VX, 0x11111111u);
        r.f.put32(A + act::VHEIGHT, 0x22222222u);
        r.f.c.r[4] = R;
        r.f.run(0x0609DC8E);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get16(R + ctl::STATE), w.state_after);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(r.f.get16(A + p), w.cleared ? 0u : 0x5555u) << p;
        if (!w.calls.empty()) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(w.calls[0] == FREE ? R : A));
        }
        if (w.state_after == 16 && w.state == 0) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(r.f.get16(R + ctl::RETARGET), 0u);
            EXPECT_EQ(r.f.get32(A + act::VX), 0u);
            EXPECT_EQ(r.f.get32(A + act::VHEIGHT), 0u);
        }
    }
}

TEST(St043TypeaControl, RunningStep) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t random;
        uint32_t target_found, nearest;
        std::vector<uint32_t> calls;
        uint16_t timer_after;
    };
    const uint32_t PICK = game::F_0606ECF2, STEP = game::F_0606C70E, NEAR = game::F_0606EA28,
                   DEC = st043::F_0609DDA0, GUARD = game::F_0606CBF8;
    // A timer above 0 is only counted down, 3 to 2. At 0 or below a new target is picked and the
    // timer becomes the random draw masked with 0x4FF: 0x0B00 gives 0 and 0x0123 gives 0x0023,
    // because the mask lacks bits 8 and 9. A missing target skips F_0606C70E alone, and a missing
    // opponent skips both the decisions and F_0606CBF8.
    const row rows[] = {
        {"timer running, target kept", 3, 0, 0, O, {STEP, NEAR, DEC, GUARD}, 2},
        {"timer out: new target and timer", 0, 0xFFFF, O, O, {PICK, STEP, NEAR, DEC, GUARD}, 0x4FF},
        {"negative timer, random & 0x4FF = 0", -2, 0x0B00, O, O, {PICK, STEP, NEAR, DEC, GUARD}, 0},
        {"no target: no control step", 0, 0x0123, 0, O, {PICK, NEAR, DEC, GUARD}, 0x0023},
        {"no opponent: no decisions", 0, 0x0123, 0, 0, {PICK, NEAR}, 0x0023},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_run r;
        r.f.stub_ret(PICK, w.target_found);
        r.f.stub_ret(NEAR, w.nearest);
        r.f.random_script({w.random});
        r.f.put16(R + ctl::STATE, 16);
        r.f.put16(R + ctl::RETARGET, (uint16_t)w.timer);
        // The 0xDEAD0000 target must be replaced once the timer has run out, even by zero when
        // nothing is found.
        r.f.put32(R + ctl::TARGET, w.timer > 0 ? O : 0xDEAD0000u);
        r.f.c.r[4] = R;
        r.f.run(0x0609DC8E);
        std::vector<uint32_t> calls;
        for (uint32_t a : r.called())
            if (a != k0::F_06012336) calls.push_back(a);
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(r.f.get16(R + ctl::RETARGET), w.timer_after);
        if (w.timer <= 0) {
            EXPECT_EQ(gt_hex(r.f.get32(R + ctl::TARGET)), gt_hex(w.target_found));
        }
        // The result is stored even when it is zero, so a lost opponent does not linger in the
        // record.
        EXPECT_EQ(gt_hex(r.f.get32(R + ctl::OPPONENT)), gt_hex(w.nearest));
        for (const call_rec &k : r.f.calls) {
            if (k.addr == STEP || k.addr == DEC || k.addr == GUARD) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(R));
            }
            if (k.addr == PICK || k.addr == NEAR) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            }
        }
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) EXPECT_EQ(r.f.get16(A + p), 0u);
    }
}

TEST(St043TypeaControl, RunningStateEntry) {
    // 0609DD10 stores R0 as the state, then runs the running steps inside the handler's frame.
    control_run r;
    r.f.put16(R + ctl::STATE, 0);
    r.f.put16(R + ctl::RETARGET, 4);
    r.f.put32(R + ctl::TARGET, O);
    // Rebuilds the frame the entry expects: R14, R13, R12 and then PR, 16 bytes that the exit has
    // to pop.
    for (int n : {14, 13, 12}) {
        r.f.c.r[15] -= 4;
        r.f.put32(r.f.c.r[15], r.f.c.r[n]);
    }
    const uint32_t pr = r.f.c.pr, sp = r.f.c.r[15] + 12;
    r.f.c.r[15] -= 4;
    r.f.put32(r.f.c.r[15], pr);
    r.f.c.r[0] = 16;
    r.f.c.r[12] = 0;
    r.f.c.r[13] = A;
    r.f.c.r[14] = R;
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609DD10)), gt_hex(pr));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(r.f.get16(R + ctl::STATE), 16u);
    EXPECT_EQ(r.f.get16(R + ctl::RETARGET), 3u);
    // With 4 in the timer no target is picked, and the steps run in this same call, unlike the
    // start row of TaskStates.
    EXPECT_EQ(r.called(), (std::vector<uint32_t>{game::F_0606C70E, game::F_0606EA28, st043::F_0609DDA0,
                                                 game::F_0606CBF8}));
}

// The decisions' outputs: the pad words, the completed slots and whether the facing call ran.
struct decision {
    // 0x5555 in a word means the decision left it alone, whereas 0 is a written value, as in
    // press(0, 1).
    uint16_t held, pressed, third;
    int slot;  // completed slot (-1: none)
    bool faced;
    bool operator==(const decision &) const = default;
};
// GoogleTest prints a failed comparison through this operator; without it a mismatch would show as
// raw bytes.
std::ostream &operator<<(std::ostream &o, const decision &d) {
    return o << "{held " << gt_hex(d.held) << " pressed " << gt_hex(d.pressed) << " third " << gt_hex(d.third)
             << " slot " << d.slot << " faced " << d.faced << "}";
}

TEST(St043TypeaControl, Decisions) {
    // X0 is 1024.0, so an opponent 512.0 to either side still has a positive X.
    constexpr uint32_t X0 = 0x04000000u;
    constexpr decision NONE{0x5555, 0x5555, 0x5555, -1, false};
    struct row {
        const char *name;
        int32_t dx;      // opponent X - actor X
        int32_t dz;      // depth difference
        int32_t ha, ho;  // heights above the floor (negative = up)
        uint8_t action, facing;
        int32_t vh;
        std::vector<uint32_t> draws;
        // Compared with the real count, so a rule that draws too often or too seldom fails even if
        // its output matches.
        int n_draws;
        decision want;
    };
    // 1.0 in 16.16 fixed point; the depth 0x100001 in the first row is thus the smallest step
    // above 16.0.
    const int32_t F = 0x10000;
    // Direction bits follow the opponent's side: 0x80 for a larger X, 0x40 for a smaller one, with
    // 0x20 added for down and 0x10 for up. Command pairs follow the actor's own facing instead:
    // pair 10 with facing 1 completes slot 11 although the opponent is at +140.0. At 70.0 the
    // draws 1 and 1 refuse the specials and the third is the coin, 1 for press(0, 1) and 0 for
    // press(down, 1). The rows with either fighter off the floor use no draws.
    const row rows[] = {
        {"far in depth: nothing", 60 * F, 0x100001, 0, 0, 16, 0, 0, {}, 0, NONE},
        {"60.0: the first special", 60 * F, 0, 0, 0, 16, 0, 0, {0x10}, 1, {0x5555, 0x5555, 0x1000, 14, true}},
        {"60.0: the second draw gives special 2",
         60 * F,
         0,
         0,
         0,
         16,
         0,
         0,
         {1, 0x20},
         2,
         {0x5555, 0x5555, 0x0002, 14, true}},
        {"192.0 band: special 1", -192 * F, 0, 0, 0, 16, 0, 0, {0}, 1, {0x5555, 0x5555, 0x0001, 14, true}},
        {"320.0 band: special 4", 320 * F, 0, 0, 0, 16, 0, 0, {0}, 1, {0x5555, 0x5555, 0x0004, 14, true}},
        {"depth exactly 16.0: no special, ground rules",
         60 * F,
         0x100000,
         0,
         0,
         16,
         0,
         0,
         {1},
         1,
         {0x0080, 0x0004, 0x5555, -1, true}},
        {"48.0 exactly: no band, the coin: press(dir, 4)",
         48 * F,
         0,
         0,
         0,
         16,
         0,
         0,
         {1, 1},
         2,
         {0x0080, 0x0004, 0x5555, -1, true}},
        {"opponent behind at 48.0",
         -48 * F,
         0,
         0,
         0,
         16,
         0,
         0,
         {1, 1},
         2,
         {0x0040, 0x0004, 0x5555, -1, true}},
        {"70.0, odd coin: press(0, 1)",
         70 * F,
         0,
         0,
         0,
         16,
         0,
         0,
         {1, 1, 1},
         3,
         {0, 0x0001, 0x5555, -1, true}},
        {"100.0, odd coin: press(dir, 1)",
         100 * F,
         0,
         0,
         0,
         16,
         0,
         0,
         {1, 1},
         2,
         {0x0080, 0x0001, 0x5555, -1, true}},
        {"140.0: the jump toward",
         140 * F,
         0,
         0,
         0,
         16,
         0,
         0,
         {0x30},
         1,
         {0x0090, 0x5555, 0x5555, -1, false}},
        {"140.0, odd coin: pair 10 bit 1",
         140 * F,
         0,
         0,
         0,
         16,
         1,
         0,
         {1, 1},
         2,
         {0x5555, 0x5555, 0x0001, 11, false}},
        {"140.0, even coin: press(dir_down, 4)",
         -140 * F,
         0,
         0,
         0,
         16,
         0,
         0,
         {1, 0},
         2,
         {0x0060, 0x0004, 0x5555, -1, true}},
        {"200.0, odd coin: pair 10 bit 4",
         200 * F,
         0,
         0,
         0,
         16,
         0,
         0,
         {1, 1},
         2,
         {0x5555, 0x5555, 0x0004, 10, false}},
        {"70.0, even coin: press(down, 1)",
         70 * F,
         0,
         0,
         0,
         16,
         0,
         0,
         {1, 1, 0},
         3,
         {0x0020, 0x0001, 0x5555, -1, true}},
        {"200.0, even coin: pair 8 bit 4",
         200 * F,
         0,
         0,
         0,
         16,
         0,
         0,
         {1, 0},
         2,
         {0x5555, 0x5555, 0x0004, 8, false}},
        {"400.0, even coin: press(down, 4)",
         400 * F,
         0,
         0,
         0,
         16,
         0,
         0,
         {0},
         1,
         {0x0020, 0x0004, 0x5555, -1, true}},
        {"512.0, odd coin: nothing for two on the floor", 512 * F, 0, 0, 0, 16, 0, 0, {1}, 1, NONE},
        {"512.0, even coin: nothing", 512 * F, 0, 0, 0, 16, 0, 0, {0}, 1, NONE},
        {"in the air in action 221, opponent lower",
         10 * F,
         0,
         -64 * F,
         0,
         221,
         0,
         0,
         {},
         0,
         {0x0020, 0x5555, 0x5555, -1, false}},
        {"in the air in action 221, opponent higher",
         10 * F,
         0,
         -64 * F,
         -96 * F,
         221,
         0,
         0,
         {},
         0,
         {0x0010, 0x5555, 0x5555, -1, false}},
        {"opponent 100.0 up and near: pair 8 bit 1",
         60 * F,
         0x100000,
         0,
         -100 * F,
         16,
         0,
         0,
         {},
         0,
         {0x5555, 0x5555, 0x0001, 8, false}},
        {"opponent 96.0 up: not above 96.0, nothing", 60 * F, 0x100000, 0, -96 * F, 16, 0, 0, {}, 0, NONE},
        {"higher and close: press(down, 1)",
         60 * F,
         0,
         -70 * F,
         0,
         16,
         0,
         0,
         {},
         0,
         {0x0020, 0x0001, 0x5555, -1, true}},
        {"higher and nearer than 128: press(down, 4)",
         100 * F,
         0,
         -100 * F,
         0,
         16,
         0,
         0,
         {},
         0,
         {0x0020, 0x0004, 0x5555, -1, true}},
        {"higher, falling: pair 12 bit 1",
         150 * F,
         0,
         -100 * F,
         0,
         16,
         1,
         1,
         {},
         0,
         {0x5555, 0x5555, 0x0001, 13, false}},
        {"higher, rising: nothing", 150 * F, 0, -100 * F, 0, 16, 1, -1, {}, 0, NONE},
        {"higher, falling, far: pair 12 bit 4",
         300 * F,
         0,
         -100 * F,
         0,
         16,
         0,
         1,
         {},
         0,
         {0x5555, 0x5555, 0x0004, 12, false}},
        {"both up, opponent higher: press(0, 1)",
         40 * F,
         0,
         -40 * F,
         -100 * F,
         16,
         0,
         0,
         {},
         0,
         {0, 0x0001, 0x5555, -1, true}},
        {"both up, opponent higher, 100.0: press(0, 4)",
         100 * F,
         0,
         -40 * F,
         -140 * F,
         16,
         0,
         0,
         {},
         0,
         {0, 0x0004, 0x5555, -1, true}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_run r(false);
        // 0x101 has a non-zero low byte, so the roll succeeds and the decision goes on to the
        // distances.
        r.f.stub_ret(game::F_0606EF58, 0x100u | 1u);
        std::vector<uint32_t> draws = w.draws;
        // Pads the script to the four draws passed on; a draw beyond those the row expects gets
        // 0x5A5A and shows up in the count.
        draws.resize(4, 0x5A5A);
        r.f.random_script({draws[0], draws[1], draws[2], draws[3]});
        r.f.fill(A + act::COMMANDS, A + act::COMMANDS + 64, 0);
        // Set by hand, since the running step that stores it is not run here.
        r.f.put32(R + ctl::OPPONENT, O);
        r.f.put32(A + act::X, X0);
        r.f.put32(O + act::X, X0 + (uint32_t)w.dx);
        r.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        r.f.put32(A + act::HEIGHT, FLOOR + (uint32_t)w.ha);
        r.f.put32(O + act::HEIGHT, FLOOR + (uint32_t)w.ho);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        r.f.c.r[4] = R;
        r.f.run(0x0609DDA0);
        EXPECT_EQ(r.f.draws(), w.n_draws);
        decision got{(uint16_t)r.f.get16(A + act::HELD), (uint16_t)r.f.get16(A + act::PRESSED),
                     (uint16_t)r.f.get16(A + act::CHANGED), -1, false};
        for (int s = 8; s <= 14; ++s)
            if (r.f.get8(A + act::COMMANDS + 4 * s + 2) == 1) got.slot = s;
        for (const call_rec &k : r.f.calls)
            if (k.addr == game::F_0606EEFE) {
                got.faced = true;
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
            }
        EXPECT_EQ(got, w.want);
    }
}

TEST(St043TypeaControl, FailedRollDoesNothing) {
    control_run r(false);
    // The word is non-zero but its low byte counts as a failed roll, which ends the decision
    // before a random draw or another call.
    r.f.stub_ret(game::F_0606EF58, 0x100u);  // low byte 0
    r.f.put32(R + ctl::OPPONENT, O);
    r.f.c.r[4] = R;
    r.f.run(0x0609DDA0);
    EXPECT_EQ(r.f.draws(), 0);
    EXPECT_EQ(r.called(), std::vector<uint32_t>{game::F_0606EF58});
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(r.f.get16(A + act::HELD), 0x5555u);
}

}  // namespace
