// The close-range computer-control task: its states and lifetime, the retargeting and steering, and
// the close-range decision's pad words by distance, height and the random draws.
#include <gtest/gtest.h>

#include "burst_rig.h"

namespace {

// Tests the control task in two layers: task() runs its state machine on the block at R, and
// decide() calls the close-range decision directly with an opponent already stored. Both work on
// the controlled actor at A, and the outcome is read from its three pad words, its command slots
// and the recorded calls. Random draws are scripted, so each expected result depends on the number
// and order of draws as well as on the positions.
constexpr uint32_t R = 0x060C7000u;  // the task's block
constexpr uint32_t A = BURST_ACTOR;  // the controlled actor
constexpr uint32_t O = 0x060C6400u;  // the nearest opponent
// Command slots are four bytes apart and the flag is at byte 2 of a slot, so DONE9 lies four bytes
// after DONE8.
constexpr uint32_t DONE8 = act::COMMANDS + 4 * 8 + 2, DONE9 = act::COMMANDS + 4 * 9 + 2;
// Neither 0 nor a value that the task writes here, so a cleared pad word and an untouched one can
// be told apart.
constexpr uint32_t PAD = 0x5555u;  // the pad words before a run

// The defaults describe a live actor, no event, a passing roll and no opponent; a test changes
// just what its case needs.
struct control_run : burst_run {
    control_run() {
        f.fill(R, R + 128, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + off, PAD);
        // Absolute value, with the sign read from the 32-bit pattern; 0u - r4 negates without
        // signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // 1 lets the decision go ahead. DecisionGates returns 0x100 instead to make this roll
        // fail.
        f.stub_ret(game::F_0606EF58, 1);
        for (uint32_t a :
             {game::F_0606ECF2, game::F_0606C8B4, game::F_0606EEFE, game::F_0606C5F0, k0::F_060093FA})
            f.stub(a);
        f.stub_ret(game::F_0606EA28, 0);
    }
    void task() {
        f.c.r[4] = R;
        f.run(0x0609C252u);
    }
    // Skips the state machine, so the opponent that the task would have stored has to be written
    // here first.
    void decide() {
        f.put32(R + ctl::OPPONENT, O);
        f.c.r[4] = R;
        f.run(st042::F_0609C352);
    }
    // Both on the ground at height `floor`, dx apart (the opponent to the right of the actor).
    void place(uint32_t dx, int32_t ha = 0, int32_t ho = 0, int32_t floor = 0) {
        f.put32(A + act::X, 0x01000000u);
        f.put32(O + act::X, 0x01000000u + dx);
        f.put32(A + act::FLOOR, floor);
        f.put32(O + act::FLOOR, floor);
        f.put32(A + act::HEIGHT, ha);
        f.put32(O + act::HEIGHT, ho);
    }
    uint32_t pad(uint32_t off) const { return f.get16(A + off); }
};

TEST(St042BurstControl, States) {
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t event;
        uint16_t state_after;
        bool freed, pads_cleared, started;
    };
    // The rows fix the order of the checks. An ended or freed actor ends the task even during an
    // event; an event then stops the tick before the pads are cleared; states 48 and 49 free the
    // block after the clearing, which is why their pads are 0 while the other freed rows keep
    // 0x5555.
    const row rows[] = {
        {"waits for the actor", 0, 0, 4, 0, 0, false, true, false},
        {"starts controlling", 0, 1, 4, 0, 16, false, true, true},
        {"ends with the actor", 16, 2, 4, 0, 49, true, false, false},
        {"ends when the actor is freed", 0, 1, 0, 0, 49, true, false, false},
        {"an ending actor even during an event", 16, 3, 4, 1, 49, true, false, false},
        {"an event freezes everything", 16, 1, 4, 1, 16, false, false, false},
        {"state 48 frees itself", 48, 1, 4, 0, 49, true, true, false},
        {"state 49 frees itself", 49, 1, 4, 0, 49, true, true, false},
        {"other states do nothing", 17, 1, 4, 0, 17, false, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_run r;
        r.f.put16(R + ctl::STATE, w.state);
        // This timer and the speed below start nonzero, so the zeros expected after a start prove
        // that the task resets them.
        r.f.put16(R + ctl::RETARGET, 7);
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put16(A + act::RUN, w.actor_run);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put32(A + act::VX, 0x1234);
        r.task();
        EXPECT_EQ(r.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ(r.called().find(gt_hex(k0::F_060093FA)) != std::string::npos, w.freed);
        if (w.freed) {
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(R));
            // The return address is still the outer caller's, so the freeing routine was jumped to
            // and the task does not touch its block afterwards.
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(r.pad(off), w.pads_cleared ? 0u : PAD) << off;
        if (w.started) {
            // The exact list also shows that the starting tick neither picks a target nor decides;
            // that begins with a later tick in state 16.
            EXPECT_EQ(r.called(), burst_names({game::F_0606C5F0}));
            EXPECT_EQ(r.get8(act::ACTION), 16u);
            EXPECT_EQ(r.get8(act::MOTION), 2u);
            EXPECT_EQ(r.get32(act::VX), 0u);
            EXPECT_EQ(r.f.get16(R + ctl::RETARGET), 0u);
        }
    }
}

TEST(St042BurstControl, RetargetSteerAndHandOver) {
    // Timer out: a new random target and a new timer; a target steers; no opponent: no decision.
    control_run r;
    r.f.put16(R + ctl::STATE, 16);
    r.f.put16(R + ctl::RETARGET, 0);
    r.f.stub_ret(game::F_0606ECF2, O);
    // The all-ones draw must end up as a timer of 0x4FF and not be stored whole.
    r.f.random_script({0xFFFFFFFFu});
    r.task();
    EXPECT_EQ(r.called(),
              burst_names({game::F_0606ECF2, k0::F_06012336, game::F_0606C8B4, game::F_0606EA28}));
    EXPECT_EQ(gt_hex(r.f.get32(R + ctl::TARGET)), gt_hex(O));
    EXPECT_EQ(r.f.get16(R + ctl::RETARGET), 0x4FFu);
    EXPECT_EQ(gt_hex(r.f.calls[2].r[4]), gt_hex(R)) << "the steering gets the record";
    EXPECT_EQ(r.pad(act::HELD), 0u);

    // Timer running, no target: counted down, no steering; an opponent: the decision follows.
    control_run s;
    s.f.put16(R + ctl::STATE, 16);
    s.f.put16(R + ctl::RETARGET, 5);
    s.f.stub_ret(game::F_0606EA28, O);
    // Stubbed so that this half tests the hand-over alone, without pad writes from the decision.
    s.f.stub(st042::F_0609C352);
    s.task();
    EXPECT_EQ(s.called(), burst_names({game::F_0606EA28, st042::F_0609C352}));
    EXPECT_EQ(s.f.get16(R + ctl::RETARGET), 4u);
    EXPECT_EQ(gt_hex(s.f.get32(R + ctl::OPPONENT)), gt_hex(O));
    EXPECT_EQ(gt_hex(s.f.calls[1].r[4]), gt_hex(R));
    EXPECT_EQ(gt_hex(s.f.calls[1].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
}

// Row names give distances in steps of 0x00100000, so 0x00900000 is 9.0. held, pressed and third
// are the expected HELD, PRESSED and CHANGED words, and done8 and done9 are the flags of the two
// command slots.
struct decide_row {
    const char *name;
    uint32_t dx;
    int32_t ha, ho;  // heights (floor 0; negative = in the air)
    std::initializer_list<uint32_t> randoms;
    uint32_t held, pressed, third;
    uint8_t done8, done9;
    bool turn;
};

TEST(St042BurstControl, Decision) {
    // In the rows P means that the pad word keeps its old value, which is different from an
    // expected 0.
    const uint32_t P = PAD;
    // On the ground, an extra roll comes first in a band above 8.0: the rows at 9.0 and at
    // 0x009FFFFF draw it, those at 8.0 and 12.0 do not. 0x10 hits and ends the decision after one
    // draw; 0x12 misses, so a second draw picks odd or even. With either fighter in the air
    // nothing is drawn.
    const decide_row rows[] = {
        {"1 in 16 above 8.0: walk in", 0x00900000, 0, 0, {0x10}, 0x90, P, P, 0, 0, false},
        {"exactly 8.0: no roll, odd: slot 8", 0x00800000, 0, 0, {1}, 0, P, P, 1, 0, true},
        {"odd below 4.0", 0x003FFFFF, 0, 0, {1}, 0, 1, P, 0, 0, true},
        {"odd below 6.0", 0x00500000, 0, 0, {1}, 4, P, P, 0, 0, true},
        {"odd below 8.0", 0x00700000, 0, 0, {1}, 0x84, P, P, 0, 0, true},
        {"odd exactly 18.0: to the air cases", 0x01200000, 0, 0, {1}, P, P, P, 0, 0, false},
        {"odd just above 18.0: slot 9 variant 2", 0x01200001, 0, 0, {1}, P, P, 2, 0, 1, true},
        {"even below 4.0", 0x00100000, 0, 0, {2}, 0xA0, 1, P, 0, 0, true},
        {"even below 6.0", 0x00500000, 0, 0, {2}, 0xA0, 4, P, 0, 0, true},
        {"even below 12.0, roll missed: slot 9 variant 1", 0x009FFFFF, 0, 0, {0x12, 2}, P, P, 1, 0, 1, true},
        {"even at 12.0: nothing", 0x00C00000, 0, 0, {2}, P, P, P, 0, 0, false},
        {"opponent in the air, close and low", 0x00100000, 0, -0x00500000, {}, 0xA0, 1, P, 0, 0, true},
        {"opponent in the air, close, higher", 0x00100000, 0, -0x00700000, {}, 0, 4, P, 0, 0, true},
        {"opponent in the air, 3.0 away", 0x00300000, 0, -0x00700000, {}, 0, 4, P, 0, 0, true},
        {"opponent high above, 5.0 away", 0x00500000, 0, -0x00900000, {}, 0x20, 4, P, 0, 0, true},
        {"actor above, close", 0x00200000, -0x00400000, 0, {}, 0x20, 1, P, 0, 0, true},
        {"actor above, farther", 0x00400000, -0x00400000, 0, {}, 0x20, 4, P, 0, 0, true},
        {"both in the air, actor lower, close",
         0x00200000,
         -0x00100000,
         -0x00400000,
         {},
         0,
         1,
         P,
         0,
         0,
         true},
        {"both in the air, actor lower", 0x00500000, -0x00100000, -0x00500000, {}, 0, 4, P, 0, 0, true},
        {"both in the air, too far", 0x00600000, -0x00100000, -0x00500000, {}, P, P, P, 0, 0, false},
    };
    for (const decide_row &w : rows) {
        SCOPED_TRACE(w.name);
        control_run r;
        r.place(w.dx, w.ha, w.ho);
        r.f.random_script(w.randoms);
        r.decide();
        // Checks that an air case draws nothing and that the extra roll happens just where the row
        // expects it.
        EXPECT_EQ(r.f.draws(), (int)w.randoms.size());
        EXPECT_EQ(gt_hex(r.pad(act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.pad(act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(r.pad(act::CHANGED)), gt_hex(w.third));
        EXPECT_EQ(r.get8(DONE8), w.done8);
        EXPECT_EQ(r.get8(DONE9), w.done9);
        const bool turned = r.called().find(gt_hex(game::F_0606EEFE)) != std::string::npos;
        EXPECT_EQ(turned, w.turn);
        if (turned) {
            // The turn is the last call and gets the actor first and the opponent second; swapped
            // arguments would turn the wrong one.
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls.back().r[5]), gt_hex(O));
        }
    }
}

TEST(St042BurstControl, DecisionGates) {
    // A failed roll or an opponent more than 16.0 away in depth: nothing written.
    for (bool far : {false, true}) {
        SCOPED_TRACE(far ? "depth" : "roll");
        control_run r;
        r.place(0x00100000);
        if (far) {
            // One step past the limit: 16.0 in 16.16 is 0x00100000.
            r.f.put32(O + act::DEPTH, 0x00100001u);
        } else {
            r.f.stub_ret(game::F_0606EF58, 0x100);
        }
        // A value is on offer, yet the draw count must stay 0, so both gates come before the odd
        // or even draw.
        r.f.random_script({1});
        r.decide();
        EXPECT_EQ(r.f.draws(), 0);
        EXPECT_EQ(r.pad(act::HELD), PAD);
        EXPECT_EQ(r.pad(act::PRESSED), PAD);
    }
    // The opponent to the left: toward is 0x40.
    control_run r;
    r.place(0);
    // 0x00100000 to the left of the actor, the same distance as the even row below 4.0. That row
    // holds 0xA0 = 0x80 + 0x20; here the direction bit changes and 0x40 + 0x20 = 0x60 is expected.
    r.f.put32(O + act::X, 0x00F00000u);
    r.f.random_script({2});
    r.decide();
    EXPECT_EQ(gt_hex(r.pad(act::HELD)), "00000060");
}

}  // namespace
