// The computer fighter sets' routines, ST071.BIN's walkers and control tasks held 0x1514 lower: tables of the
// five sets at this module's addresses, run where the map matters (the return points of their calls, the
// set's own routines they call, the leaps of sets B and D, the reaction table and its offsets' base).
#include <gtest/gtest.h>

#include "st101_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, P = 0x060C2000u;  // fighter, hitter, parameters
constexpr uint32_t AF0C = game::F_0606AF0C, C5F0 = game::F_0606C5F0, C612 = game::F_0606C612;

struct set {
    const char *name;
    uint32_t starter, walk, check, input, motion, reaction;
    uint32_t speed, penalty, table, base;
    uint32_t attack, attack_b, leap;  // attack_b: the 0x0001 attack (0: none); leap: mode 26 (0: GAME.BIN's)
};

const set SETS[] = {
    {"A", 0x0609E7CE, 0x0609E824, 0x0609E960, 0x0609E9C8, 0x0609E9FE, 0x0609EA44, 0x30000, 8, 0x0609EA8C,
     0x0609EA80, AF0C, 0, 0},
    {"B", 0x0609EEEE, 0x0609F034, 0x0609F170, 0x0609F1E8, 0x0609F21E, 0x0609F26C, 0x20000, 16, 0x0609F2B4,
     0x0609F2A8, 0x0609EF64, 0x0609EF20, 0x0609EFA8},
    {"C", 0x0609F716, 0x0609F76C, 0x0609F8A8, 0x0609F910, 0x0609F946, 0x0609F98C, 0x20000, 12, 0x0609F9D4,
     0x0609F9C8, AF0C, 0, 0},
    {"D", 0x0609FE36, 0x0609FF38, 0x060A0074, 0x060A00DA, 0x060A0110, 0x060A0160, 0x40000, 1, 0x060A01A8,
     0x060A019C, 0x0609FE68, 0, 0x0609FEAC},
    {"E", 0x060A060A, 0x060A0660, 0x060A079C, 0x060A0804, 0x060A083A, 0x060A0880, 0x28000, 4, 0x060A08C8,
     0x060A08BC, AF0C, 0, 0},
};

struct set_rig {
    guest_fixture f{&st101_module};
    set_rig() {
        f.fill(A, A + 440, 0);
        f.put32(A + act::PARAMS, P);
        f.put32(P + 4, 0x18000);
        f.c.r[4] = A;
    }
};

// The run starter returns from its resets inside itself, and starts the set's run.
TEST(St101FighterSetRoutines, RunStarter) {
    for (const set &s : SETS) {
        SCOPED_TRACE(s.name);
        set_rig g;
        g.f.stub(C5F0);
        g.f.stub(C612);
        g.f.run(s.starter);
        const auto a = calls_to(g.f, C5F0), b = calls_to(g.f, C612);
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(gt_hex(a[0].pr), gt_hex(s.starter + 0x0A));
        EXPECT_EQ(gt_hex(b[0].pr), gt_hex(s.starter + 0x10));
        EXPECT_EQ(g.f.get8(A + act::ACTION), 23u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 19u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(s.speed));
    }
}

// The check step calls the set's own walk control and run-and-attack step; the motion step its own
// leap in mode 26 (sets B and D) and its own check step on a request.
TEST(St101FighterSetRoutines, StepsCallTheirOwnSet) {
    for (const set &s : SETS) {
        SCOPED_TRACE(s.name);
        set_rig g;
        g.f.stub(s.walk);
        g.f.stub_ret(s.check, 0);
        g.f.put8(A + act::CHECKS, 3);
        g.f.run(s.input);
        ASSERT_EQ(calls_to(g.f, s.walk).size(), 1u);
        ASSERT_EQ(calls_to(g.f, s.check).size(), 1u);
        EXPECT_EQ(gt_hex(calls_to(g.f, s.walk)[0].pr), gt_hex(s.input + 0x1A));

        set_rig h;
        h.f.stub(game::F_0606943C);
        h.f.stub(s.input);
        if (s.leap) h.f.stub(s.leap);
        h.f.put8(A + act::MOTION, 26);
        h.f.put8(A + act::RERUN, 1);
        h.f.run(s.motion);
        EXPECT_EQ(calls_to(h.f, s.leap ? s.leap : game::F_0606943C).size(), 1u);
        ASSERT_EQ(calls_to(h.f, s.input).size(), 1u);
        EXPECT_EQ(h.f.get8(A + act::RERUN), 0u);
    }
}

// The run-and-attack step: a run request runs the set's own starter; the pressed 0x0004 its attack
// (GAME.BIN's or its own leap), set B's 0x0001 its second leap.
TEST(St101FighterSetRoutines, RunAndAttack) {
    struct {
        const char *name;
        uint8_t plus;
        uint16_t pressed;
        int what;  // 0 nothing, 1 the run, 2 the 0x0004 attack, 3 the 0x0001 attack
    } rows[] = {
        {"run request", 1, 0x0004, 1},
        {"attack", 0, 0x0004, 2},
        {"second attack", 0, 0x0001, 3},
    };
    for (const set &s : SETS)
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << s.name << ": " << r.name);
            set_rig g;
            g.f.stub(s.starter);
            g.f.stub(s.attack);
            if (s.attack_b) g.f.stub(s.attack_b);
            g.f.put8(A + act::ACTION, 16);
            g.f.put8(A + 298, r.plus);
            g.f.put16(A + act::PRESSED, r.pressed);
            g.f.run(s.check);
            const int what = r.what == 3 && !s.attack_b ? 0 : r.what;
            EXPECT_EQ(g.f.c.r[0], what ? 1u : 0u);
            EXPECT_EQ(calls_to(g.f, s.starter).size(), what == 1 ? 1u : 0u);
            EXPECT_EQ(calls_to(g.f, s.attack).size(), what == 2 ? 1u : 0u);
            if (s.attack_b) {
                EXPECT_EQ(calls_to(g.f, s.attack_b).size(), what == 3 ? 1u : 0u);
            }
        }
}

// The reaction step reads the set's table in this image and goes on at its base + the entry; a
// pending reaction costs the hitter the set's penalty.
TEST(St101FighterSetRoutines, ReactionTable) {
    for (const set &s : SETS) {
        SCOPED_TRACE(s.name);
        set_rig g;
        g.f.put8(A + act::REACTION, 3);
        g.f.put32(A + act::HITTER, O);
        g.f.put16(O + act::SCORE, 100);
        g.f.put16(s.table + 2, 0x40);
        g.f.stub(s.base + 0x40);
        g.f.run(s.reaction);
        ASSERT_EQ(calls_to(g.f, s.base + 0x40).size(), 1u);
        EXPECT_EQ((int16_t)g.f.get16(O + act::SCORE), (int16_t)(100 - s.penalty));
        EXPECT_EQ(g.f.get16(A + act::STUN), 9999u);
    }
}

// The control tasks: state 0 returns from its resets at this image's addresses; a hurt fighter that
// flees out of the view pays the set's credit to the actor that hurt it.
TEST(St101FighterSetRoutines, ControlTasks) {
    constexpr uint32_t TASK = 0x060C3000u;
    struct {
        const char *set;
        uint32_t task, reset_ret;
        uint16_t credit;
    } rows[] = {
        {"A", 0x0609EAC2, 0x0609EB7E, 4}, {"B", 0x0609F2EA, 0x0609F3A6, 8}, {"C", 0x0609FA0A, 0x0609FAC6, 6},
        {"D", 0x060A01DE, 0x060A029A, 1}, {"E", 0x060A08FE, 0x060A09BA, 2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.set);
        set_rig g;
        g.f.fill(TASK, TASK + 128, 0);
        g.f.put32(TASK + 8, A);
        g.f.put16(A + 0, 1);
        g.f.put16(A + 2, 1);
        g.f.stub(C5F0);
        g.f.stub(C612);
        g.f.c.r[4] = TASK;
        g.f.run(r.task);
        EXPECT_EQ(g.f.get16(TASK + 2), 16u);
        const auto resets = calls_to(g.f, C5F0);
        ASSERT_EQ(resets.size(), 1u);
        EXPECT_EQ(gt_hex(resets[0].pr), gt_hex(r.reset_ret));

        set_rig h;
        h.f.fill(TASK, TASK + 128, 0);
        h.f.put32(TASK + 8, A);
        h.f.put16(TASK + 2, 34);
        h.f.put16(A + 0, 1);
        h.f.put16(A + 2, 1);
        h.f.put32(A + act::X, 0x01000000);
        h.f.put32(A + act::HITTER, O);
        h.f.put16(O + act::SCORE, 100);
        h.f.stub_ret(game::F_0606EA28, 0);
        h.f.c.r[4] = TASK;
        h.f.run(r.task);
        EXPECT_EQ(h.f.get16(TASK + 2), 48u);
        EXPECT_EQ(h.f.get16(A + 2), 2u);
        EXPECT_EQ(h.f.get16(O + act::SCORE), 100u + r.credit);
    }
}

// The entries inside the sets' routines: the leaps' second halves (set B's toward +X from R5 + R6, set
// D's from the height on), set B's penalty store and set C's end of state 1.
TEST(St101FighterSetRoutines, InnerEntries) {
    for (uint32_t entry : {0x0609EFBAu, 0x0609FED0u}) {
        SCOPED_TRACE(gt_hex(entry));
        set_rig g;
        g.f.put32(A + act::X, 0x01000000);
        g.f.put32(A + act::HEIGHT, 0x00800000);
        g.f.put32(A + act::FLOOR, 0x00A00000);
        g.f.put32(A + act::VHEIGHT, 0xFFFE0000);
        g.f.put32(A + act::AHEIGHT, 0x1400);
        g.f.c.r[5] = 0x00100000;
        g.f.c.r[6] = 0x30000;
        g.f.run(entry);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(entry == 0x0609EFBAu ? 0x00130000 : 0x01000000));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(0xFFFE1400));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(0x007E1400));
    }
    {
        set_rig g;
        g.f.stub(game::F_06069540);
        g.f.c.r[0] = 254;
        g.f.c.r[2] = O;
        g.f.c.r[3] = 92;
        g.f.run(0x0609F282);
        EXPECT_EQ(g.f.get16(O + act::SCORE), 92u);
        EXPECT_EQ(g.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(calls_to(g.f, game::F_06069540).size(), 1u);
    }
    for (int32_t x : {0x100, 0xFF}) {
        SCOPED_TRACE(x);
        constexpr uint32_t TASK = 0x060C3000u, CAM = 0x060C3400u;
        set_rig g;
        g.f.put16(TASK + 2, 1);
        g.f.put32(A + act::X, (uint32_t)x);
        g.f.put32(CAM + cam::X, 0x100);
        for (int k = 7; k >= 0; --k) g.f.push_arg(0xA5A50000u + k);  // PR, R8 .. R14
        g.f.push_arg(0);                                             // the local word
        g.f.c.r[0] = act::MOTION;
        g.f.c.r[11] = CAM;
        g.f.c.r[12] = 1;
        g.f.c.r[13] = TASK;
        g.f.c.r[14] = A;
        g.f.run_raw(0x0609FB2A);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(g.f.get8(A + 280), 1u);
        EXPECT_EQ(g.f.get16(TASK + 2), x >= 0x100 ? 18u : 17u);
        EXPECT_EQ(gt_hex(g.f.c.next), "A5A50000");
    }
}

// The entries inside the leaps' starters, set D's check step and set E's walk control, entered with the
// frame their routine has pushed there (R14 and PR; the walk control also R13): the leaps' speeds from
// there on, the check's end on R0's low byte (the call's delay slot: R4 = R14, no call), the stand.
TEST(St101FighterSetRoutines, TailEntries) {
    constexpr uint32_t RET = 0x06031234u, OLD13 = 0x1313u, OLD14 = 0x1414u;
    struct store {
        uint32_t off, size, value;
    };
    struct {
        const char *name;
        uint32_t entry, r0, r2, target;  // target 0: the entry returns
        bool r13_pushed;
        store stores[4];  // size 0 ends the list
        uint32_t r0_after, t_after;
    } rows[] = {
        {"set B's leap past its X speed",
         0x0609EF50,
         136,
         0x77,
         game::F_0606C66E,
         false,
         {{act::VX, 4, 0x1234},
          {act::VHEIGHT, 4, 0xFFFE0000},
          {act::AHEIGHT, 4, 0x1400},
          {act::CROUCH, 1, 0xEE}},
         136,
         2},
        {"set D's leap at its crouch store",
         0x0609FE90,
         272,
         0,
         game::F_0606C66E,
         false,
         {{act::CROUCH, 1, 0},
          {act::VX, 4, 0x40000},
          {act::VHEIGHT, 4, 0xFFFD8000},
          {act::AHEIGHT, 4, 0x2000}},
         136,
         2},
        {"set D's check end, zero byte", 0x060A0104, 0x1200, 0x77, 0, false, {{act::VX, 4, 0x1234}}, 0, 1},
        {"set D's check end, negative byte", 0x060A0104, 0x12FF, 0x77, 0, false, {}, 0xFFFFFFFFu, 0},
        {"set E's stand", 0x060A075C, 0x55, 0x77, game::F_0606AA00, true, {{act::VX, 4, 0x1234}}, 0x55, 2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        set_rig g;
        g.f.fill(A, A + 440, 0xEE);
        g.f.put32(A + act::VX, 0x1234);
        if (r.target) g.f.stub(r.target);
        const uint32_t sp = g.f.c.r[15];
        g.f.push_arg(OLD14);
        if (r.r13_pushed) g.f.push_arg(OLD13);
        g.f.push_arg(RET);
        g.f.c.r[0] = r.r0;
        g.f.c.r[2] = r.r2;
        g.f.c.r[4] = r.target ? A : 0;  // the check's end takes R4 from R14
        g.f.c.r[13] = 0;
        g.f.c.r[14] = A;
        g.f.c.t = 2;
        EXPECT_EQ(gt_hex(g.f.run_raw(r.entry)), gt_hex(RET));
        EXPECT_EQ(g.f.c.r[15], sp);
        EXPECT_EQ(g.f.c.r[14], OLD14);
        EXPECT_EQ(g.f.c.r[13], r.r13_pushed ? OLD13 : 0u);
        if (r.target) {
            const auto calls = calls_to(g.f, r.target);
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(gt_hex(calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(calls[0].pr), gt_hex(RET));
        } else {
            EXPECT_TRUE(g.f.calls.empty());
            EXPECT_EQ(gt_hex(g.f.c.r[0]), gt_hex(r.r0_after));
            EXPECT_EQ(g.f.c.t, r.t_after);
        }
        EXPECT_EQ(gt_hex(g.f.c.r[4]), gt_hex(A));
        for (const store &w : r.stores) {
            if (!w.size) break;
            SCOPED_TRACE(w.off);
            EXPECT_EQ(gt_hex(w.size == 1 ? g.f.get8(A + w.off) : g.f.get32(A + w.off)), gt_hex(w.value));
        }
        EXPECT_EQ(g.f.get8(A + act::ACTION), 0xEEu);  // no step before the entry runs
    }
}

}  // namespace
