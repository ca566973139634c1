// The stage's second computer-control task (its states, the gone test before the hold, the fight) and
// its attack decision, and the first task's state store and target pick.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the stage's computer-control code at fixed guest addresses and compares the fields it
// leaves in guest RAM, and the calls it makes, with tables of expected results. C is a 36-byte
// control record that names the actor A and, for a decision, the opponent O. Tests of the tasks
// stub the attack decision where they reach it and count the calls, while the decision tests run
// the real routine with scripted random draws. A case that enters in the middle of a routine must
// first build the registers and stack frame that its head would have left, because the exit pops
// them.
constexpr uint32_t C = 0x060C3800u, A = 0x060C1000u, O = 0x060C1400u;
constexpr uint32_t TASK = 0x0609C57Eu, DECIDE = st211::F_0609C692;

size_t count(const guest_fixture &f, uint32_t addr) {
    size_t n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}

// Prepares the control record and its actor for one run of the task. The actor is filled with
// 0x55, so a field the task zeroes or sets can be told from one it leaves, which still reads 0x55
// in every byte. The fills cover both blocks whole, so field writes, here and in the callers, have
// to come after them.
void task_fixture(guest_fixture &f, uint16_t state, uint16_t actor_state, uint16_t run) {
    for (uint32_t a : {game::F_0606C5F0, k0::F_060093FA, game::F_0606C70E, game::F_0606CBF8, DECIDE})
        f.stub(a);
    f.fill(C, C + 36, 0);
    f.fill(A, A + 440, 0x55);
    f.put32(C + ctl::ACTOR, A);
    f.put16(C + ctl::STATE, state);
    f.put16(A + act::STATE, actor_state);
    f.put16(A + act::RUN, run);
    f.c.r[4] = C;
}

TEST(St211ControlTaskB, States) {
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t hold;
        uint16_t state_after;
        bool cleared, started, freed;
    };
    // The held rows fix the order of the tests. With the hold byte at 1, an actor in state 1
    // leaves the record as it was, but an actor in state 2 still moves the task from 16 to 49 and
    // frees it, so a hold can't keep a task whose actor is gone. From 0 the task goes to 16 only
    // when the actor's state is 1; with 0 it clears the pad and waits.
    const row rows[] = {
        {"0, not started: waits", 0, 0, 4, 0, 0, true, false, false},
        {"0: standing, running", 0, 1, 4, 0, 16, true, true, false},
        {"held: nothing", 0, 1, 4, 1, 0, false, false, false},
        {"held, in 48: not freed", 48, 1, 4, 1, 48, false, false, false},
        {"the actor removed while held: freed", 16, 2, 4, 1, 49, false, false, true},
        {"the actor freed: freed, its pad left", 0, 1, 0, 0, 49, false, false, true},
        {"state 17: the clears only", 17, 1, 4, 0, 17, true, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        task_fixture(f, w.state, w.actor_state, w.run);
        f.put8(k0::STORY_EVENT, w.hold);
        f.run(TASK);
        EXPECT_EQ(f.get16(C + ctl::STATE), w.state_after);
        // Both rows with a gone actor expect 0x5555, so the gone test has to come ahead of the pad
        // clear as well as ahead of the hold.
        EXPECT_EQ(f.get16(A + act::PRESSED), w.cleared ? 0u : 0x5555u);
        EXPECT_EQ(f.get8(A + act::ACTION), w.started ? 16u : 0x55u);
        EXPECT_EQ(f.get8(A + act::MOTION), w.started ? 2u : 0x55u);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), w.started ? 0u : 0x55555555u);
        EXPECT_EQ(count(f, k0::F_060093FA), w.freed ? 1u : 0u);
    }
}

TEST(St211ControlTaskB, Fight) {
    // A timer of 3 counts down to 2 and keeps the target set below, so the movement call is made.
    // A timer of 0 takes its target from F_0606ECF2, here 0, which skips the movement, and reloads
    // from the draw: 0xFFFF gives 0x4FF.
    for (int16_t timer : {0, 3})
        for (uint32_t nearest : {0u, O}) {
            SCOPED_TRACE(testing::Message() << timer << " " << nearest);
            guest_fixture f{&st211_module};
            task_fixture(f, 16, 1, 4);
            f.stub_ret(game::F_0606ECF2, 0);
            f.stub_ret(game::F_0606EA28, nearest);
            f.stub_ret(k0::F_06012336, 0xFFFF);
            f.put16(C + ctl::RETARGET, (uint16_t)timer);
            f.put32(C + ctl::TARGET, 0x060C2000);
            f.put8(k0::STORY_EVENT, 0);
            f.run(TASK);
            EXPECT_EQ(f.get16(C + ctl::RETARGET), timer ? 2u : 0x4FFu);
            EXPECT_EQ(count(f, game::F_0606C70E), timer ? 1u : 0u) << "no movement toward a target of 0";
            // The attack side depends on the nearest actor alone, so it runs even in the frame
            // where the new target is 0 and nothing moves.
            EXPECT_EQ(count(f, DECIDE), nearest ? 1u : 0u);
            EXPECT_EQ(count(f, game::F_0606CBF8), nearest ? 1u : 0u);
        }
    // Past the retarget with T as found.
    for (bool t : {false, true}) {
        // The fixture leaves TARGET at 0, yet with T clear the movement call is still made. From
        // this entry the branch therefore goes by T and does not look at the record's target
        // again.
        guest_fixture f{&st211_module};
        task_fixture(f, 16, 1, 4);
        f.stub_ret(game::F_0606EA28, O);
        // Stands in for the pushes of the routine's head: the caller's R14 first and the return
        // address last. The exit pops in reverse, so it must come out at 06001230 with R14 back at
        // 0600E000.
        for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x0600C000u, 0x06001230u}) f.push_arg(v);
        f.c.r[14] = C, f.c.r[13] = A, f.c.t = t;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609C624)), "06001230");
        EXPECT_EQ(count(f, game::F_0606C70E), t ? 0u : 1u);
        EXPECT_EQ(count(f, DECIDE), 1u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    }
}

TEST(St211ControlTaskB, Decision) {
    constexpr uint32_t NONE = 0xFFFF;
    // Heights grow downward: a value below the floor F is up in the air, and of two actors the one
    // with the smaller height is the higher.
    const int32_t F = 0x800000;
    struct row {
        const char *name;
        int32_t dx, a_h, o_h, dz;  // A at 0x1000000 + dx, O at 0x1000000; floors F
        // The exact random values the path may use. A value left over fails as much as an extra
        // draw, so each row also fixes how many draws its path takes.
        std::vector<uint32_t> draws;
        uint32_t held, pressed;
        bool fix;
    };
    // The pairs in the names are (HELD, PRESSED). A jump holds 0x10 plus a direction, 0x80 when A
    // has the smaller X and 0x40 when it has the larger, which gives 0x90 and 0x50. Nearer, the
    // single draw is the coin: 1 holds 0, 0 holds 0x20, and the distance gives PRESSED 1 at
    // 0x200000 or 4 at 0x500000. With O in the air the distances work the other way round, 4 near
    // and 1 farther, and no draw is taken.
    const row rows[] = {
        {"middle range: the jump toward O", -0x900000, F, F, 0, {0x20}, 0x0090, NONE, false},
        {"the jump away from A's right", 0x900000, F, F, 0, {0x10}, 0x0050, NONE, false},
        {"no jump, far: nothing from the coin", 0x900000, F, F, 0, {1, 1}, NONE, NONE, false},
        {"coin 1, near: (0, 1)", 0x200000, F, F, 0, {1}, 0, 1, true},
        {"coin 1: (0, 4)", 0x500000, F, F, 0, {1}, 0, 4, true},
        {"coin 0, near: (0x20, 1)", 0x200000, F, F, 0, {0}, 0x20, 1, true},
        {"coin 0: (0x20, 4)", 0x500000, F, F, 0, {0}, 0x20, 4, true},
        {"O in the air, near: (0, 4)", 0x200000, F, F - 0x100000, 0, {}, 0, 4, true},
        {"O in the air: (0, 1)", 0x500000, F, F - 0x100000, 0, {}, 0, 1, true},
        {"A higher, 3.0 to 4.0: (0, 4)", 0x300000, F - 0x400000, F - 0x200000, 0, {}, 0, 4, true},
        {"A higher, farther: (0x20, 4)", 0x500000, F - 0x400000, F - 0x200000, 0, {}, 0x20, 4, true},
        {"both up, A lower: (0x20, 4)", 0x500000, F - 0x100000, F - 0x500000, 0, {}, 0x20, 4, true},
        {"too deep", 0x200000, F, F, 0x100001, {}, NONE, NONE, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        std::deque<uint32_t> draws(w.draws.begin(), w.draws.end());
        f.stub(k0::F_06012336, [&draws](sh2_ctx &c) {
            EXPECT_FALSE(draws.empty()) << "a draw not scripted";
            c.r[0] = draws.empty() ? 0 : draws.front();
            if (!draws.empty()) draws.pop_front();
        });
        // Absolute value. The unsigned negation stays defined for 0x80000000, where negating the
        // signed value would overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        f.fill(C, C + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(C + ctl::ACTOR, A);
        f.put32(C + ctl::OPPONENT, O);
        f.put32(A + act::X, (uint32_t)(0x1000000 + w.dx));
        f.put32(O + act::X, 0x1000000);
        f.put32(A + act::FLOOR, F);
        f.put32(O + act::FLOOR, F);
        f.put32(A + act::HEIGHT, (uint32_t)w.a_h);
        f.put32(O + act::HEIGHT, (uint32_t)w.o_h);
        f.put32(A + act::DEPTH, (uint32_t)w.dz);
        f.put16(A + act::HELD, NONE);
        f.put16(A + act::PRESSED, NONE);
        f.c.r[4] = C;
        f.run(DECIDE);
        EXPECT_TRUE(draws.empty());
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        // The jump rows write HELD and still expect no call of F_0606EEFE, so this count does not
        // follow from the pad having been written.
        EXPECT_EQ(count(f, game::F_0606EEFE), w.fix ? 1u : 0u);
    }
}

TEST(St211CharAControl, StateStoreAndTargetPick) {
    const uint32_t FRAME[4] = {0x0600E000u, 0x0600D000u, 0x0600C000u, 0x06001230u};
    {
        guest_fixture f{&st211_module};
        f.fill(C, C + 36, 0);
        for (uint32_t v : FRAME) f.push_arg(v);
        f.c.r[14] = C, f.c.r[0] = 16;
        EXPECT_EQ(gt_hex(f.run_raw(st211::F_0609BB8A)), "06001230");
        EXPECT_EQ(f.get16(C + ctl::STATE), 16u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    }
    for (uint32_t nearest : {0u, O}) {
        guest_fixture f{&st211_module};
        for (uint32_t a : {game::F_0606C70E, game::F_0606CBF8, st211::F_0609BC14}) f.stub(a);
        f.stub_ret(game::F_0606ECF2, 0x060C2000);
        f.stub_ret(game::F_0606EA28, nearest);
        f.stub_ret(k0::F_06012336, 0x1234);
        f.fill(C, C + 36, 0);
        for (uint32_t v : FRAME) f.push_arg(v);
        f.c.r[14] = C, f.c.r[13] = A, f.c.r[2] = game::F_0606ECF2;
        EXPECT_EQ(gt_hex(f.run_raw(st211::F_0609BBBA)), "06001230");
        EXPECT_EQ(gt_hex(f.get32(C + ctl::TARGET)), "060C2000");
        // The draw of 0x1234 leaves only its low byte as the new time: 0x1234 & 0xFF = 0x34.
        EXPECT_EQ(f.get16(C + ctl::RETARGET), 0x0034u);
        EXPECT_EQ(count(f, game::F_0606C70E), 1u);
        EXPECT_EQ(count(f, st211::F_0609BC14), nearest ? 1u : 0u);
        EXPECT_EQ(count(f, game::F_0606CBF8), nearest ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.c.r[13]), "0600D000");
    }
    // The decision call's delay slot: R4 = the record, then the guard reaction by a jump.
    guest_fixture f{&st211_module};
    f.stub(game::F_0606CBF8);
    for (uint32_t v : FRAME) f.push_arg(v);
    // Only R14 is given the record. The call checked below must show C in R4, so the code after
    // this entry has to copy it there itself.
    f.c.r[14] = C;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609BBE6)), "06001230");
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(C));
}

TEST(St211CharAControl, AttackDecision) {
    constexpr uint32_t NONE = 0xFFFF;
    const int32_t F = 0x800000;
    // Slot n lies at COMMANDS + 2 + 4n: slot 8 at 2 + 32 = 34 and slot 13 at 2 + 52 = 54.
    constexpr uint32_t S8 = act::COMMANDS + 34, S9 = act::COMMANDS + 38, S10 = act::COMMANDS + 42,
                       S11 = act::COMMANDS + 46, S12 = act::COMMANDS + 50, S13 = act::COMMANDS + 54;
    struct row {
        const char *name;
        int32_t dx, a_h, o_h, dz;
        uint8_t facing;
        std::vector<uint32_t> draws;  // the raw values (the 1-in-64 draws pass when & 63 is 0)
        // changed is the value the row names call C, not the control record. slot is the one
        // command byte that must end as 1, and 0 means that none may be set.
        uint32_t held, pressed, changed, slot;
        bool fix;
    };
    // With both on the floor, the first draw tries for slot 8: 64 & 63 = 0 wins and 1 misses. The
    // depth limit applies only after a miss, so a depth of 0x200000 passes in the first row while
    // 0x100001 ends the third. The second draw picks ladder A on 1 and ladder B on 0, and a later
    // draw of 0 wins one of the far commands. Facing 0 goes with slots 10 and 12, facing 1 with 11
    // and 13. Rows with an actor in the air take no draw.
    const row rows[] = {
        {"slot 8 near, C = 1", 0x800000, F, F, 0x200000, 0, {64}, NONE, NONE, 1, S8, true},
        {"slot 8 far, C = 4", 0x1800000, F, F, 0, 0, {0}, NONE, NONE, 4, S8, true},
        {"too deep after a missed draw", 0x100000, F, F, 0x100001, 0, {1}, NONE, NONE, NONE, 0, false},
        {"ladder A: (dir, 4)", -0x200000, F, F, 0, 0, {1, 1}, 0x80, 4, NONE, 0, true},
        {"ladder A: (0, 1)", 0x380000, F, F, 0, 0, {1, 1}, 0, 1, NONE, 0, true},
        {"ladder A: (dir, 1), O to the left", 0x480000, F, F, 0, 0, {1, 1}, 0x40, 1, NONE, 0, true},
        {"ladder A: slot 10 facing 0", 0x700000, F, F, 0, 0, {1, 1}, NONE, NONE, 1, S10, false},
        {"ladder A: slot 11 facing 1 at the second draw",
         0x900000,
         F,
         F,
         0,
         1,
         {1, 1, 0},
         NONE,
         NONE,
         1,
         S11,
         false},
        {"ladder A: the slot-9 draw", 0x1500000, F, F, 0, 0, {1, 1, 0}, NONE, NONE, NONE, S9, true},
        {"ladder A: every draw missed", 0x900000, F, F, 0, 0, {1, 1, 1, 1, 1}, NONE, NONE, NONE, 0, false},
        {"ladder B: (0x20, 1)", 0x200000, F, F, 0, 0, {1, 0}, 0x20, 1, NONE, 0, true},
        {"ladder B: slot 13 facing 1, C = 4", 0x1000000, F, F, 0, 1, {1, 0, 0}, NONE, NONE, 4, S13, false},
        {"ladder B: slot 12, C = 1", 0x900000, F, F, 0, 0, {1, 0, 0}, NONE, NONE, 1, S12, false},
        {"O in the air: (0, 4)", 0x200000, F, F - 0x100000, 0, 0, {}, 0, 4, NONE, 0, true},
        {"S higher: (0x20, 4)", 0x600000, F - 0x400000, F - 0x100000, 0, 0, {}, 0x20, 4, NONE, 0, true},
        {"both up, S lower: (0x20, 1)",
         0x200000,
         F - 0x100000,
         F - 0x500000,
         0,
         0,
         {},
         0x20,
         1,
         NONE,
         0,
         true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        std::deque<uint32_t> draws(w.draws.begin(), w.draws.end());
        f.stub(k0::F_06012336, [&draws](sh2_ctx &c) {
            EXPECT_FALSE(draws.empty()) << "a draw not scripted";
            // An unscripted draw is reported and then gets 1, which misses a 1-in-64 test, so the
            // run can go on to its end.
            c.r[0] = draws.empty() ? 1 : draws.front();
            if (!draws.empty()) draws.pop_front();
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        f.fill(C, C + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(C + ctl::ACTOR, A);
        f.put32(C + ctl::OPPONENT, O);
        f.put32(A + act::X, (uint32_t)(0x2000000 + w.dx));
        f.put32(O + act::X, 0x2000000);
        f.put32(A + act::FLOOR, F);
        f.put32(O + act::FLOOR, F);
        f.put32(A + act::HEIGHT, (uint32_t)w.a_h);
        f.put32(O + act::HEIGHT, (uint32_t)w.o_h);
        f.put32(A + act::DEPTH, (uint32_t)w.dz);
        f.put8(A + act::FACING, w.facing);
        for (uint32_t k : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + k, NONE);
        f.c.r[4] = C;
        f.run(st211::F_0609BC14);
        EXPECT_TRUE(draws.empty());
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(w.changed));
        // Reads all six slots, so a command put in the neighbouring slot, such as 11 in place of
        // 10, fails just as a missing one does.
        for (uint32_t k : {S8, S9, S10, S11, S12, S13}) EXPECT_EQ(f.get8(A + k), k == w.slot ? 1u : 0u) << k;
        EXPECT_EQ(count(f, game::F_0606EEFE), w.fix ? 1u : 0u);
    }
}

// Entered inside the decision's frame past the distances (R14 = S, R13 = O, R12 = dx, R11 = dy, dz and the
// direction word in the frame's two words): step 3's won draw, step 4's depth limit, step 6's test of O's
// floor, the odd ladder's first and fourth rows. No skill roll and no distance is taken again; the words
// come from the frame.
TEST(St211CharAControl, AttackDecisionInsideItsSteps) {
    constexpr uint32_t NONE = 0xFFFF;
    const int32_t F = 0x800000;
    constexpr uint32_t S8 = act::COMMANDS + 34;
    struct row {
        const char *name;
        uint32_t entry;
        int32_t dx, o_h, dz;
        uint32_t dir;
        std::vector<uint32_t> draws;
        uint32_t held, pressed, changed;
        bool slot8, fix;
    };
    const row rows[] = {
        {"step 3 won, dx near: slot 8, C = 1", 0x0609BC8E, 0x800000, F, 0, 0, {}, NONE, NONE, 1, true, true},
        {"step 3 won, dx far: on to the depth limit",
         0x0609BC8E,
         0x3000000,
         F,
         0x200000,
         0,
         {},
         NONE,
         NONE,
         NONE,
         false,
         false},
        {"step 4, O in the air: (0, 4)",
         0x0609BCF2,
         0x200000,
         F - 0x100000,
         0,
         0,
         {},
         0,
         4,
         NONE,
         false,
         true},
        {"step 6, O down, odd draw: the direction from the frame",
         0x0609BD24,
         0x200000,
         F,
         0,
         0x40,
         {1},
         0x40,
         4,
         NONE,
         false,
         true},
        {"the odd ladder's first row", 0x0609BD7C, 0x500000, F, 0, 0x80, {}, 0x80, 4, NONE, false, true},
        {"the odd ladder's fourth row", 0x0609BDB4, 0x100000, F, 0, 0x40, {}, 0x40, 4, NONE, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        std::deque<uint32_t> draws(w.draws.begin(), w.draws.end());
        f.stub(k0::F_06012336, [&draws](sh2_ctx &c) {
            EXPECT_FALSE(draws.empty()) << "a draw not scripted";
            c.r[0] = draws.empty() ? 1 : draws.front();
            if (!draws.empty()) draws.pop_front();
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        // The positions lie 0x2000000 apart, which is no row's dx, and would give the direction
        // 0x40 where the odd ladder's first row expects 0x80 from the frame. Distances or
        // directions worked out afresh would therefore show in the results.
        f.put32(A + act::X, 0x4000000);
        f.put32(O + act::X, 0x2000000);
        f.put32(A + act::FLOOR, F);
        f.put32(O + act::FLOOR, F);
        f.put32(A + act::HEIGHT, (uint32_t)F);
        f.put32(O + act::HEIGHT, (uint32_t)w.o_h);
        for (uint32_t k : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + k, NONE);
        // Rebuilds the frame in push order: R14 down to R8, the return address, the direction
        // word, then dz on top. Register k is saved as 0x0A000000 + k, so a balanced exit brings
        // R14 back as 0A00000E.
        for (uint32_t k = 14; k >= 8; --k) f.push_arg(0x0A000000u + k);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(w.dir), f.push_arg((uint32_t)w.dz);
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[12] = (uint32_t)w.dx, f.c.r[11] = 0;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0A00000E");
        EXPECT_TRUE(draws.empty());
        EXPECT_EQ(count(f, game::F_0606EF58), 0u);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(w.changed));
        EXPECT_EQ(f.get8(A + S8), w.slot8 ? 1u : 0u);
        EXPECT_EQ(count(f, game::F_0606EEFE), w.fix ? 1u : 0u);
    }
}

}  // namespace
