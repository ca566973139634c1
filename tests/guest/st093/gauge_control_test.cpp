// The gauge fighter's computer control: the cases its state machine shares with the other stages'
// control tasks (stage/control_cases.h), the keep-away state, the keep-away choice and the attack choice.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "stage/control_cases.h"

namespace {

namespace cases = stage_control_cases;
const stage_control K{&st093_module, 0x060A27E2u, 0x060A295Eu};
using cases::A;
using cases::O;
using cases::R;

TEST(St093GaugeControl, StartStep) {
    cases::stage_control_StartStep(K);
}

// The fight: a new target when the countdown has run out, the movement, the attack choice and the guard
// (a call: the fight step goes on to its action 216 test), in this order.
TEST(St093GaugeControl, FightStep) {
    for (int16_t timer : {0, 5}) {
        SCOPED_TRACE(timer);
        cases::task_rig t(K);
        t.f.random_script({0x1234});
        t.f.put16(R + 24, (uint16_t)timer);
        t.f.put32(R + ctl::TARGET, O);
        t.task(16);
        std::vector<uint32_t> got;
        for (const call_rec &k : t.f.calls) got.push_back(k.addr);
        std::vector<uint32_t> want;
        if (timer == 0) want = {game::F_0606ECF2, k0::F_06012336};
        for (uint32_t a : {game::F_0606C70E, game::F_0606EA28, K.choice, game::F_0606CBF8}) want.push_back(a);
        EXPECT_EQ(got, want);
        EXPECT_EQ(t.f.get16(R + 24), timer == 0 ? 0x1234u & 0x4FFu : 4u);
        EXPECT_EQ(gt_hex(cases::calls_to(t.f, game::F_0606CBF8).at(0).pr), "060A28CC") << "a call";
        EXPECT_EQ(t.f.get16(R + ctl::STATE), 16u);
    }
}

// Action 216 turns the fight into keeping away; keeping away ends with the action below 40 or in 96 to
// 159, and calls the keep-away choice only with an opponent.
TEST(St093GaugeControl, KeepAwayState) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t action;
        uint32_t opponent;
        uint16_t after;
        bool keep_away_choice;
    };
    const row rows[] = {
        {"fighting in action 216: keep away", 16, 216, O, 17, false},
        {"keeping away in action 216", 17, 216, O, 17, true},
        {"keeping away, no opponent", 17, 216, 0, 17, false},
        {"keeping away, action 39: fight", 17, 39, O, 16, true},
        {"keeping away, action 159: fight", 17, 159, O, 16, true},
        {"keeping away, action 160", 17, 160, O, 17, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::task_rig t(K);
        t.f.stub(0x060A2D84);
        t.f.stub_ret(game::F_0606EA28, w.opponent);
        t.f.put8(A + act::ACTION, w.action);
        t.f.put16(R + 24, 5);
        t.task(w.state);
        EXPECT_EQ(t.f.get16(R + ctl::STATE), w.after);
        EXPECT_EQ(cases::calls_to(t.f, 0x060A2D84).size(), w.keep_away_choice ? 1u : 0u);
    }
}

// State 48 set after the actor went (task state 2, or its record freed): its pad words are left alone,
// the record frees itself; a live actor's are cleared first.
TEST(St093GaugeControl, GoneActorKeepsItsPadWords) {
    struct row {
        const char *name;
        uint16_t run, state;
        bool cleared;
    };
    const row rows[] = {{"task state 2", 4, 2, false}, {"freed", 0, 1, false}, {"live", 4, 1, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::task_rig t(K);
        t.f.put16(A + act::RUN, w.run);
        t.f.put16(A + act::STATE, w.state);
        t.task(48);
        EXPECT_EQ(t.pads_cleared(), w.cleared);
        EXPECT_EQ(t.f.get16(R + ctl::STATE), 49u);
        EXPECT_EQ(cases::calls_to(t.f, k0::F_060093FA).size(), 1u);
    }
}

struct choice_rig {
    guest_fixture f{&st093_module};
    choice_rig(int32_t dx, int32_t dh, int32_t dz, uint8_t roll) {
        f.stub_ret(game::F_0606EF58, roll);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        f.fill(R, R + 64, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        f.put32(A + act::X, 0x01000000);
        f.put32(O + act::X, (uint32_t)(0x01000000 + dx));
        f.put32(O + act::HEIGHT, (uint32_t)dh);
        f.put32(O + act::DEPTH, (uint32_t)dz);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
    }
    void run(uint32_t entry) {
        f.c.r[4] = R;
        f.run(entry);
    }
};

// The keep-away choice's low-points hold, directions and closing choices.
TEST(St093GaugeControl, KeepAwayChoice) {
    struct row {
        const char *name;
        int16_t points, max;
        int32_t dx, dz;
        uint8_t roll;
        int draw;
        uint16_t held, pressed;
    };
    const row rows[] = {
        {"points below a quarter: hold 0x20 only", 9, 40, 0x100000, 0, 1, -1, 0x0020, 0x7777},
        {"near: away (0x40) and up, a failed roll", 40, 40, 0x100000, 0, 0, -1, 0x0050, 0x7777},
        {"near, a successful roll: hold 0, press 4", 40, 40, 0x100000, 0, 1, 1, 0, 4},
        {"far in depth: the depth bit, no attack", 40, 40, 0x100000, 0x200000, 1, 1, 0x0850, 0x7777},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig k(w.dx, 0, w.dz, w.roll);
        if (w.draw >= 0) k.f.random_script({(uint32_t)w.draw});
        k.f.put16(A + act::HELD, 0);
        k.f.put16(A + 246, (uint16_t)w.points);
        k.f.put16(A + 248, (uint16_t)w.max);
        k.run(0x060A2D84);
        EXPECT_EQ(gt_hex(k.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(k.f.get16(A + act::PRESSED)), gt_hex(w.pressed));
    }
}

// The attack choice: the roll, the gauge charge, the depth specials and the ground rules.
TEST(St093GaugeControl, AttackChoice) {
    struct row {
        const char *name;
        int32_t dx, dz;
        uint8_t roll;
        int16_t points;
        std::vector<uint32_t> draws;  // up to three
        uint16_t held, pressed, changed;
        int slot;
    };
    const row rows[] = {
        {"a failed roll", 0x100000, 0, 0, 0, {}, 0x7777, 0x7777, 0x7777, -1},
        {"far, the gauge not full: charge", 0xD00000, 0, 1, 0, {}, 0x0004, 0x7777, 0x7777, -1},
        {"far, the gauge full: the odd rule of 128-256",
         0xD00000,
         0,
         1,
         40,
         {1, 1, 1},
         0,
         0x0001,
         0x7777,
         -1},
        {"the same, even: hold D", 0xD00000, 0, 1, 40, {1, 1, 2}, 0x0080, 0x0001, 0x7777, -1},
        {"another depth, close, a hit: special 10",
         0x100000,
         0x200000,
         1,
         40,
         {0},
         0x7777,
         0x7777,
         0x1000,
         10},
        {"close, odd draw: hold D, press 4", 0x100000, 0, 1, 40, {1, 1, 1}, 0x0080, 0x0004, 0x7777, -1},
        {"close, the special 14 draw hits", 0x100000, 0, 1, 40, {0}, 0x7777, 0x7777, 0x1000, 14},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig k(w.dx, 0, w.dz, w.roll);
        if (w.draws.size() == 1) k.f.random_script({w.draws[0]});
        if (w.draws.size() == 3) k.f.random_script({w.draws[0], w.draws[1], w.draws[2]});
        k.f.put16(A + 246, (uint16_t)w.points);
        k.f.put16(A + 248, 40);
        k.run(K.choice);
        EXPECT_EQ(gt_hex(k.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(k.f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(k.f.get16(A + act::CHANGED)), gt_hex(w.changed));
        for (int s = 8; s <= 14; ++s) EXPECT_EQ(k.f.get8(A + 290 + 4 * s), s == w.slot ? 1u : 0u) << s;
    }
}

}  // namespace
