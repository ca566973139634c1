/*
 * Checks two guest routines of the control task, the state step at 0609DB56 and the chooser at
 * 0609DC80, by running them on a rig with their callees stubbed. Each table row seeds task, actor
 * and opponent memory, runs one routine once, then compares the calls made and the memory left
 * behind. Rows are independent, since each one builds a fresh rig. In the state cases the chooser
 * is itself a stub, so the two routines are tested apart. The macro at the end turns the helpers
 * into tests for the module passed as k.
 */
#pragma once
// Kind C's computer control: the task's states and the attack chooser.
#include <gtest/gtest.h>

#include <vector>

#include "stage/slide_fighter_rig.h"

namespace slide_fighter_control {

constexpr uint32_t A = SF_ACTOR, O = SF_OTHER, C = SF_TASK;

struct control_run {
    slide_rig g;
    // The stubs read these two when they are called, so a row may set them after construction. 0
    // stands for no opponent found.
    uint32_t nearest = O, random_opponent = O;
    control_run(const stage_held_at &k) : g(k) {
        g.f.fill(C, C + 36, 0);
        g.f.put16(C + 0, 1);
        g.f.put32(C + ctl::ACTOR, A);
        g.f.put16(A + act::RUN, 4);
        g.f.put16(A + act::STATE, 1);
        g.stubs({game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k.at(0x0609DC80u), k0::F_060093FA});
        // The lambdas capture this, so a control_run must stay where it was built; a copy or move
        // would leave them reading the old object.
        g.f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        g.f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = random_opponent; });
    }
    void run() { g.run(0x0609DB56, C); }
};

inline void States(const stage_held_at &k) {
    const uint32_t C5 = game::F_0606C5F0, STEER = game::F_0606C70E, GUARD = game::F_0606CBF8,
                   PICK = k.at(0x0609DC80u), NEAR = game::F_0606EA28, RAND = game::F_0606ECF2,
                   FREE = k0::F_060093FA;
    // Rows fill these fields by position, so a new field or a changed order has to be carried
    // through the whole table.
    struct {
        const char *name;
        uint16_t state, actor_state, run;
        // A nonzero scene stops the step before it touches the timer or the pads, but with run at
        // 0 the task is still freed.
        uint8_t scene;
        // In state 16 this drops by one per step, so 5 becomes 4. At 0 the step asks RAND for a
        // new opponent and reloads the timer from the random word.
        int16_t timer;
        // STEER is skipped when the target is 0 after any draw, PICK and GUARD when the nearest is
        // 0. In "16 draws nobody" RAND answers 0 in place of O, so only NEAR follows.
        uint32_t target, random_opponent, nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
        // False where the step leaves early: a scene is on, or the actor is removed. States 48 and
        // 49 also free the task, yet they clear the pads first or on the way.
        bool pads_cleared;
    } rows[] = {
        {"0 waits", 0, 0, 4, 0, 9, 0, O, O, {}, 0, 9, true},
        {"0 stands", 0, 1, 4, 0, 9, 0, O, O, {C5}, 16, 0, true},
        {"16 counts down", 16, 1, 4, 0, 5, O, O, O, {STEER, NEAR, PICK, GUARD}, 16, 4, true},
        {"16 draws", 16, 1, 4, 0, 0, 0, O, O, {RAND, STEER, NEAR, PICK, GUARD}, 16, 0x423, true},
        {"16 draws nobody", 16, 1, 4, 0, 0, O, 0, 0, {RAND, NEAR}, 16, 0x423, true},
        {"16 without a nearest", 16, 1, 4, 0, 3, O, O, 0, {STEER, NEAR}, 16, 2, true},
        {"48 ends", 48, 1, 4, 0, 0, 0, O, O, {FREE}, 49, 0, true},
        {"49 frees", 49, 1, 4, 0, 0, 0, O, O, {FREE}, 49, 0, true},
        {"other states", 17, 1, 4, 0, 0, 0, O, O, {}, 17, 0, true},
        {"a scene holds", 16, 1, 4, 1, 5, O, O, O, {}, 16, 5, false},
        {"gone in a scene", 16, 1, 0, 1, 5, O, O, O, {FREE}, 49, 5, false},
        {"removed", 16, 2, 4, 0, 5, O, O, O, {FREE}, 49, 5, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        control_run s(k);
        // Only the rows in state 16 with the timer at 0 use the draw. The value has bits outside
        // the mask, so storing it unmasked would fail.
        s.g.f.random_script({0x7C23});  // & 0x4FF = 0x423
        s.nearest = r.nearest;
        s.random_opponent = r.random_opponent;
        s.g.f.put16(C + ctl::STATE, r.state);
        s.g.f.put16(A + act::STATE, r.actor_state);
        s.g.f.put16(A + act::RUN, r.run);
        s.g.f.put8(k0::STORY_EVENT, r.scene);
        s.g.f.put16(C + ctl::RETARGET, (uint16_t)r.timer);
        s.g.f.put32(C + ctl::TARGET, r.target);
        // A nonzero pattern lets a cleared word (0) be told from an untouched one (0x1234).
        s.g.f.put16(A + act::HELD, 0x1234);
        s.g.f.put16(A + act::PRESSED, 0x1234);
        s.g.f.put16(A + act::CHANGED, 0x1234);
        s.run();
        EXPECT_EQ(sf_names(s.g.called()), sf_names(r.calls));
        EXPECT_EQ(s.g.f.get16(C + ctl::STATE), r.state_after);
        EXPECT_EQ((int16_t)s.g.f.get16(C + ctl::RETARGET), r.timer_after);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(s.g.f.get16(A + w), r.pads_cleared ? 0u : 0x1234u) << w;
        for (auto &cl : s.g.logged()) {
            // These callees get the task in R4; the others, C5, NEAR and RAND, get the actor.
            const bool on_task = cl.addr == STEER || cl.addr == GUARD || cl.addr == PICK || cl.addr == FREE;
            EXPECT_EQ(gt_hex(cl.r[4]), gt_hex(on_task ? C : A)) << gt_hex(cl.addr);
        }
        // Only "0 stands" meets this condition. Moving to state 16 also puts the actor into action
        // 16 with motion 2 and no speed.
        if (r.state == 0 && r.actor_state == 1) {
            EXPECT_EQ(s.g.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(s.g.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(s.g.f.get32(A + act::VX), 0u);
            EXPECT_EQ(s.g.f.get32(A + act::VHEIGHT), 0u);
        }
    }
}

// The attack chooser: what it writes into the pad words and the completed bytes.
inline void AttackChooser(const stage_held_at &k) {
    // Both floors sit at this value, and a smaller height is higher up: FL means standing, FL -
    // 0x400000 means in the air.
    constexpr uint32_t FL = 0x00800000;
    // Marks a pad word that must keep its seeded 0xEEEE. It has to differ from 0, which is a real
    // expected value for held.
    constexpr int KEEP = -1;
    struct {
        const char *name;
        // Answer of the stubbed F_0606EF58. With 0 the chooser ends before any draw or pad write.
        uint32_t roll;
        uint8_t action, facing;
        // Here dx is O's X minus A's and dz is O's depth minus A's. Distance selects the attack:
        // in the odd rows 0x3FFFFF presses 4 with nothing held, 0x700000 also holds 0x80, and
        // 0xB00000 takes a second draw.
        uint32_t dx, ah, oh, dz;
        // Values handed out in order. With {2, 1, 1} at 0x500000 the 2 takes the even branch, both
        // 1s refuse a command, and held 0x20 with pressed 4 is what remains.
        std::vector<uint32_t> random;
        int held, pressed, changed;
        // The far slide picks its slot from the facing: 0 completes slot 10 and 1 completes slot
        // 11.
        int slot;  // completed, -1 none
        bool faces;
    } rows[] = {
        {"no roll", 0, 16, 0, 0x100000, FL, FL, 0, {}, KEEP, KEEP, KEEP, -1, false},
        {"220 follows up", 1, 220, 0, 0x100000, FL, FL, 0x800000, {4}, KEEP, KEEP, 0x1000, 8, true},
        {"220 without the draw", 1, 220, 0, 0x100000, FL, FL, 0x800000, {1, 3}, KEEP, KEEP, KEEP, -1, false},
        {"other line: 220 command",
         1,
         16,
         0,
         0x100000,
         FL,
         FL,
         0x100001,
         {0x10},
         KEEP,
         KEEP,
         0x1000,
         9,
         true},
        {"other line: nothing", 1, 16, 0, 0x100000, FL, FL, 0x100001, {1}, KEEP, KEEP, KEEP, -1, false},
        {"jump", 1, 16, 0, 0x900000, FL, FL, 0, {0}, 0x90, KEEP, KEEP, -1, false},
        {"odd close", 1, 16, 0, 0x3FFFFF, FL, FL, 0, {1}, 0, 4, KEEP, -1, true},
        {"odd mid, no facing check", 1, 16, 0, 0x700000, FL, FL, 0, {1}, 0x80, 4, KEEP, -1, false},
        {"odd far slide facing 0", 1, 16, 0, 0xB00000, FL, FL, 0, {1, 0}, KEEP, KEEP, 4, 10, false},
        {"odd far slide facing 1", 1, 16, 1, 0xB00000, FL, FL, 0, {1, 0}, KEEP, KEEP, 4, 11, false},
        {"odd far no draw", 1, 16, 0, 0xB00000, FL, FL, 0, {1, 1}, KEEP, KEEP, KEEP, -1, false},
        {"even past 0x400000: 220", 1, 16, 0, 0x500000, FL, FL, 0, {2, 0}, KEEP, KEEP, 0x1000, 9, true},
        {"even close: 219", 1, 16, 0, 0x300000, FL, FL, 0, {2, 0}, KEEP, KEEP, 0x1000, 8, true},
        {"even close: 168", 1, 16, 0, 0x300000, FL, FL, 0, {2, 1}, 0x20, 4, KEEP, -1, true},
        {"even mid: both draws fail, 168", 1, 16, 0, 0x500000, FL, FL, 0, {2, 1, 1}, 0x20, 4, KEEP, -1, true},
        {"even far: 216", 1, 16, 0, 0x700000, FL, FL, 0, {2, 1, 0}, KEEP, KEEP, 1, 10, false},
        {"even farther: nothing", 1, 16, 0, 0x800000, FL, FL, 0, {2, 1}, KEEP, KEEP, KEEP, -1, false},
        {"O up: 219", 1, 16, 0, 0x500000, FL, FL - 0x700000, 0, {}, KEEP, KEEP, 0x1000, 8, true},
        {"A higher close", 1, 16, 0, 0x200000, FL - 0x400000, FL, 0, {}, 0x20, 1, KEEP, -1, true},
        {"A higher further", 1, 16, 0, 0x500000, FL - 0x400000, FL, 0, {}, 0x20, 4, KEEP, -1, true},
        {"both up, O higher", 1, 16, 0, 0x200000, FL - 0x100000, FL - 0x300000, 0, {}, 0, 1, KEEP, -1, true},
        {"both up, O higher further",
         1,
         16,
         0,
         0x500000,
         FL - 0x100000,
         FL - 0x300000,
         0,
         {},
         0,
         4,
         KEEP,
         -1,
         true},
        {"both up, level",
         1,
         16,
         0,
         0x200000,
         FL - 0x100000,
         FL - 0x100000,
         0,
         {},
         KEEP,
         KEEP,
         KEEP,
         -1,
         false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slide_rig g(k);
        g.f.fill(SF_TASK, SF_TASK + 36, 0);
        g.f.put32(SF_TASK + ctl::ACTOR, A);
        g.f.put32(SF_TASK + ctl::OPPONENT, O);
        g.f.stub_ret(game::F_0606EF58, r.roll);
        g.f.stub(game::F_0606EEFE);
        // The script is given as a braced list, so each length needs its own case. A row with more
        // than three values would run with no script at all.
        switch (r.random.size()) {
        case 1: g.f.random_script({r.random[0]}); break;
        case 2: g.f.random_script({r.random[0], r.random[1]}); break;
        case 3: g.f.random_script({r.random[0], r.random[1], r.random[2]}); break;
        default: break;
        }
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put32(A + act::X, 0x02000000);
        g.f.put32(O + act::X, 0x02000000 + r.dx);
        g.f.put32(A + act::FLOOR, FL);
        g.f.put32(O + act::FLOOR, FL);
        g.f.put32(A + act::HEIGHT, r.ah);
        g.f.put32(O + act::HEIGHT, r.oh);
        g.f.put32(A + act::DEPTH, 0);
        g.f.put32(O + act::DEPTH, r.dz);
        // The completed bytes lie four apart, slot 8 at +322 and slot 11 at +334. They are cleared
        // first so that a 1 found later comes from this run.
        for (int n : {8, 9, 10, 11}) g.f.put8(A + 290 + 4 * n, 0);
        g.f.put16(A + act::HELD, 0xEEEE);
        g.f.put16(A + act::PRESSED, 0xEEEE);
        g.f.put16(A + act::CHANGED, 0xEEEE);
        g.run(0x0609DC80, SF_TASK);
        EXPECT_EQ(g.f.get16(A + act::HELD), r.held == KEEP ? 0xEEEEu : (uint32_t)r.held);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), r.pressed == KEEP ? 0xEEEEu : (uint32_t)r.pressed);
        EXPECT_EQ(g.f.get16(A + act::CHANGED), r.changed == KEEP ? 0xEEEEu : (uint32_t)r.changed);
        for (int n : {8, 9, 10, 11})
            EXPECT_EQ(g.f.get8(A + 290 + 4 * n), n == r.slot ? 1u : 0u) << "slot " << n;
        const auto v = g.called();
        // Only the last call is looked at, so the facing call has to come after the others to
        // count.
        const bool faced = !v.empty() && v.back() == game::F_0606EEFE;
        EXPECT_EQ(faced, r.faces);
        // Catches a branch that draws once too often or too seldom while the pad words still come
        // out right.
        EXPECT_EQ(g.f.draws(), (int)r.random.size());
    }
}

// Equal X gives D = 0x40 (the jump away from growing X).
inline void EqualXJumpsTowardFallingX(const stage_held_at &k) {
    slide_rig g(k);
    g.f.fill(SF_TASK, SF_TASK + 36, 0);
    g.f.put32(SF_TASK + ctl::ACTOR, A);
    g.f.put32(SF_TASK + ctl::OPPONENT, O);
    g.f.stub_ret(game::F_0606EF58, 1);
    g.f.put8(A + act::ACTION, 16);
    // A stands 0x900000 beyond O, the distance of the table's jump row but on the other side. The
    // direction bit therefore changes from 0x80 to 0x40, and held is 0x50 instead of 0x90.
    g.f.put32(A + act::X, 0x02900000);
    g.f.put32(O + act::X, 0x02000000);
    // Both actors stand on the floor at equal depth, so the height and other-line branches are
    // passed over and the draw of 0 decides on the jump.
    for (uint32_t a : {A, O}) {
        g.f.put32(a + act::FLOOR, 0);
        g.f.put32(a + act::HEIGHT, 0);
        g.f.put32(a + act::DEPTH, 0);
    }
    g.f.random_script({0});
    g.run(0x0609DC80, SF_TASK);
    EXPECT_EQ(g.f.get16(A + act::HELD), 0x50u);
}

}  // namespace slide_fighter_control

// The cases as tests of one suite for module k.
#define STAGE_SLIDE_FIGHTER_CONTROL_TESTS(suite, k)                                                          \
    TEST(suite, States) {                                                                                    \
        slide_fighter_control::States(k);                                                                    \
    }                                                                                                        \
    TEST(suite, AttackChooser) {                                                                             \
        slide_fighter_control::AttackChooser(k);                                                             \
    }                                                                                                        \
    TEST(suite, EqualXJumpsTowardFallingX) {                                                                 \
        slide_fighter_control::EqualXJumpsTowardFallingX(k);                                                 \
    }
