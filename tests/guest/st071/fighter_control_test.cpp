// The fighter's computer control: the control task and the attack choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter_rig.h"

namespace {

// ECF2 looks up the target and EA28 the opponent. C70E is the input step, CHOICE the attack choice
// and GUARD the guard reaction. FREE releases the task record, and C5 and C6 are the calls seen
// when an action is reset.
constexpr uint32_t ECF2 = game::F_0606ECF2, C70E = game::F_0606C70E, EA28 = game::F_0606EA28,
                   CHOICE = st071::F_0609F768, GUARD = game::F_0606CBF8, FREE = k0::F_060093FA,
                   C5 = game::F_0606C5F0, C6 = game::F_0606C612;

// Runs one tick of the control task with its helpers stubbed, so the tests see which steps it
// takes and in which order. The task has its own record, FT_TASK, which points to the fighter it
// drives. Its state is a different field from the fighter's state.
struct task_rig : fighter_rig {
    uint32_t opponent = FT_O, target = FT_O;
    // A fighter state of 1 is the normal one here: 0 makes a starting task wait, and 2 or 3 means
    // the fighter is leaving play.
    task_rig(uint16_t state, uint16_t fighter_state = 1) {
        f.put16(FT_TASK + ctl::STATE, state);
        f.put32(FT_TASK + ctl::ACTOR, FT);
        // RUN must not be 0, since a fighter with 0 counts as freed and ends the task.
        f.put16(FT + act::RUN, 4);
        f.put16(FT + act::STATE, fighter_state);
        // Three different nonzero words, so pads_clear can only become true if the task itself
        // writes zeros.
        f.put16(FT + act::HELD, 0x1111);
        f.put16(FT + act::PRESSED, 0x2222);
        f.put16(FT + act::CHANGED, 0x3333);
        // Both stubs read the members when called, so a test may change target and opponent after
        // the rig is built.
        f.stub(ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(EA28, [this](sh2_ctx &c) { c.r[0] = opponent; });
        stubs({C70E, CHOICE, GUARD, FREE});
        // With the left edge at 256.0, a passive fighter leaves once its X is below 128.0.
        f.put32(game::CAMERA + cam::EDGE_L, 0x01000000);
    }
    void run_task() { run(st071::F_0609F598, FT_TASK); }
    uint16_t state() const { return (uint16_t)f.get16(FT_TASK + ctl::STATE); }
    // All three words have to be 0. The attack choice writes only the words its move needs, so
    // anything not cleared beforehand would carry the last tick's buttons into this one.
    bool pads_clear() const {
        return f.get16(FT + act::HELD) == 0 && f.get16(FT + act::PRESSED) == 0 &&
               f.get16(FT + act::CHANGED) == 0;
    }
};

// The start of control: waiting while the fighter's state is 0, then standing it up (action 16, mode
// 2, speeds 0) and fighting (from 0) or passive (from 1).
TEST(St071FighterControl, Start) {
    // The task's start state picks the path, 0 to fighting in 16 and 1 to passive in 17; the
    // fighter's state only decides when. The pads are cleared on waiting ticks too, so the fighter
    // gets no input before control begins.
    struct {
        const char *name;
        uint16_t state, fighter_state, after;
        bool resets;
    } rows[] = {
        {"0 waits", 0, 0, 0, false},
        {"1 waits", 1, 0, 1, false},
        {"0 starts fighting", 0, 1, 16, true},
        {"1 starts passive", 1, 1, 17, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g(r.state, r.fighter_state);
        // Two nonzero speeds show how far the reset goes: VX has to become 0 while VDEPTH keeps
        // its 6.
        g.f.put32(FT + act::VX, 5);
        g.f.put32(FT + act::VDEPTH, 6);
        g.run_task();
        EXPECT_EQ(g.state(), r.after);
        EXPECT_TRUE(g.pads_clear());
        // The reset is the only call, so the new state does its first work on the next tick.
        EXPECT_EQ(bc_names(g.called()),
                  bc_names(r.resets ? std::vector<uint32_t>{C5} : std::vector<uint32_t>{}));
        if (r.resets) {
            EXPECT_EQ(g.f.get8(FT + act::ACTION), 16u);
            EXPECT_EQ(g.f.get8(FT + act::MOTION), 2u);
            EXPECT_EQ(g.f.get32(FT + act::VX), 0u);
            EXPECT_EQ(g.f.get32(FT + act::VHEIGHT), 0u);
            EXPECT_EQ(g.f.get32(FT + act::VDEPTH), 6u);
            // A timer of 0 makes the first fighting tick draw a target at once instead of counting
            // down first.
            EXPECT_EQ(g.f.get16(FT_TASK + ctl::RETARGET), 0u);
        }
    }
}

// Fighting: the re-target timer counts down or draws a new target and timer (random AND 0x4FF); the
// input step only with a target; the attack choice and the guard reaction only with an opponent.
TEST(St071FighterControl, Fighting) {
    // A timer above 0 is lowered and keeps the target, so 1 becomes 0 without a search; 0 or a
    // negative value searches. The mask 0x4FF drops bits 8 and 9: 0x7FF gives 0x4FF = 1279, but
    // 0x300 gives 0, which means another search on the next tick. A new timer therefore falls in 0
    // to 255 or 1024 to 1279.
    struct {
        const char *name;
        int16_t timer;
        uint32_t random, target, opponent;
        std::vector<uint32_t> calls;
        uint16_t timer_after;
    } rows[] = {
        {"counting", 5, 0, FT_O, FT_O, {C70E, EA28, CHOICE, GUARD}, 4},
        {"timer 1 keeps the target", 1, 0, FT_O, FT_O, {C70E, EA28, CHOICE, GUARD}, 0},
        {"re-target 0x7FF", 0, 0x12347FF, FT_O, FT_O, {ECF2, C70E, EA28, CHOICE, GUARD}, 1279},
        {"re-target 0x300", -3, 0x300, FT_O, FT_O, {ECF2, C70E, EA28, CHOICE, GUARD}, 0},
        {"no target", 0, 0x0FF, 0, FT_O, {ECF2, EA28, CHOICE, GUARD}, 255},
        {"no opponent", 5, 0, FT_O, 0, {C70E, EA28}, 4},
        {"old target gone", 5, 0, FT_O, FT_O, {EA28, CHOICE, GUARD}, 4},
    };
    // The expected lists fix the order as well: target, input step, opponent, attack choice,
    // guard. The opponent has to be looked up before the two steps that depend on it.
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g(16);
        g.target = r.target;
        g.opponent = r.opponent;
        // The row name selects the case of a stored target of 0 with time left on the timer. No
        // search is due then, so the input step is skipped and the old timer goes on counting.
        g.f.put32(FT_TASK + ctl::TARGET, std::string(r.name) == "old target gone" ? 0 : FT_O);
        g.f.put16(FT_TASK + ctl::RETARGET, (uint16_t)r.timer);
        g.f.random_script({r.random});
        g.run_task();
        EXPECT_EQ(bc_names(g.called()), bc_names(r.calls));
        EXPECT_EQ(g.f.get16(FT_TASK + ctl::RETARGET), r.timer_after);
        // The result is stored even when it is 0, so an opponent from an earlier tick does not
        // linger in the record.
        EXPECT_EQ(g.f.get32(FT_TASK + ctl::OPPONENT), r.opponent);
        EXPECT_EQ(g.state(), 16u);
        // The stubbed input step and attack choice press nothing, so what remains is the task's
        // own clearing.
        EXPECT_TRUE(g.pads_clear());
        // The steps that belong to the control code take the task record in R4, while the two
        // lookups take the fighter. Swapping the two addresses would make a helper read fields
        // from the wrong record.
        for (auto &k : g.logged()) {
            const bool on_record = k.addr == C70E || k.addr == CHOICE || k.addr == GUARD;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_record ? FT_TASK : FT)) << gt_hex(k.addr);
        }
    }
}

// Passive: action 107 put into 101 (mode 1, speeds cleared), 101 kept in mode 1, standing held on its
// frame; off the left edge by more than 128.0 the task ends and the fighter is removed.
TEST(St071FighterControl, Passive) {
    // 0xEE means the mode was left untouched. The limit is 256.0 - 128.0 = 0x00800000: a fighter
    // exactly there stays, and one at 0x007FFFFF, the smallest step further, leaves.
    struct {
        const char *name;
        uint8_t action;
        int32_t x;
        uint8_t action_after, mode_after;
        bool resets, leaves;
    } rows[] = {
        {"107", 107, 0x01000000, 101, 1, true, false},
        {"101", 101, 0x01000000, 101, 1, false, false},
        {"standing", 16, 0x01000000, 16, 0xEE, false, false},
        {"at the edge - 128.0", 16, 0x00800000, 16, 0xEE, false, false},
        {"one further", 16, 0x007FFFFF, 16, 0xEE, false, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g(17);
        g.f.put8(FT + act::ACTION, r.action);
        g.f.put32(FT + act::X, (uint32_t)r.x);
        g.run_task();
        EXPECT_EQ(g.f.get8(FT + act::ACTION), r.action_after);
        EXPECT_EQ(g.f.get8(FT + act::MOTION), r.mode_after);
        // Only action 107 needs the two reset calls. A fighter already in 101 just has its mode
        // set to 1, so its action is not restarted on every tick.
        EXPECT_EQ(bc_names(g.called()),
                  bc_names(r.resets ? std::vector<uint32_t>{C5, C6} : std::vector<uint32_t>{}));
        // Standing is held by putting the frame timer back to 0 each tick, so the frame never runs
        // out.
        if (r.action == 16) {
            EXPECT_EQ(g.f.get16(FT + act::FRAME_TIMER), 0u);
        }
        // Leaving takes two ticks: this one sets the task to 48 and the fighter's state to 2, and
        // the record is freed when the task next runs in 48.
        EXPECT_EQ(g.state(), r.leaves ? 48u : 17u);
        EXPECT_EQ(g.f.get16(FT + act::STATE), r.leaves ? 2u : 1u);
        EXPECT_TRUE(g.pads_clear());
    }
}

// The ending: a fighter leaving play sets state 48 even in an event (then nothing more); states 48
// and 49 free the record; a state outside the table only clears the pads.
TEST(St071FighterControl, Ending) {
    // The test for a leaving fighter comes before the test for an event, and the state's own work
    // after both. That is why a removed fighter reaches 48 and 49 in a single tick, but stops at
    // 48 during an event and is freed later. Event rows keep their pads, because the clearing also
    // comes after the event test.
    struct {
        const char *name;
        uint16_t state, fighter_state, run;
        uint8_t event;
        uint16_t after;
        bool freed, cleared;
    } rows[] = {
        {"removed fighter", 16, 2, 4, 0, 49, true, true},
        {"freed fighter", 0, 1, 0, 0, 49, true, true},
        {"removed in an event", 16, 3, 4, 1, 48, false, false},
        {"event", 16, 1, 4, 1, 16, false, false},
        {"48", 48, 1, 4, 0, 49, true, true},
        {"49", 49, 1, 4, 0, 49, true, true},
        {"outside the table", 5, 1, 4, 0, 5, false, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g(r.state, r.fighter_state);
        // The rig set RUN to 4, so the freed row has to replace it with 0 here.
        g.f.put16(FT + act::RUN, r.run);
        g.f.put8(k0::STORY_EVENT, r.event);
        g.run_task();
        EXPECT_EQ(g.state(), r.after);
        auto frees = calls_to(g.f, FREE);
        ASSERT_EQ(frees.size(), r.freed ? 1u : 0u);
        if (r.freed) {
            // What is freed is the task record, not the fighter it controls.
            EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(FT_TASK));
        }
        EXPECT_EQ(g.pads_clear(), r.cleared);
    }
}

// The attack choice: by the distances, the floors, the gauge and the draws, a held and a pressed
// word (then the turn toward the opponent), or the completed special slot by the facing.
TEST(St071FighterChoice, Bands) {
    // Both floors are at 160.0. A fighter is up when its height is less than its floor, so F -
    // 0x500000 is 80.0 above the ground.
    constexpr int32_t F = 0x00A00000;
    // With both on the ground, bit 0 of the first draw picks the group of moves and the distance
    // picks the move: odd at 32.0 holds 0x80 and presses 4, even just under 64.0 holds 0xA0 and
    // presses 1. With either one up no draw is taken: 16.0 presses 1, 176.0 presses 4 and 192.0
    // does nothing. Held 0x80 goes with an opponent to the right and 0x40 with one to the left.
    // 0xEEEE and 0xEE mark fields left alone.
    struct {
        const char *name;
        int32_t dx;  // opponent X - self X
        int32_t hs, ho, dz;
        int16_t gauge;
        uint8_t facing;
        std::initializer_list<uint32_t> draws;
        uint16_t held, pressed, changed;
        bool turns;
        uint8_t done16, done17;
    } rows[] = {
        {"roll failed", 0x100000, F, F, 0, 100, 0, {}, 0xEEEE, 0xEEEE, 0xEEEE, false, 0xEE, 0xEE},
        {"too deep", 0x100000, F, F, 0x100001, 100, 0, {}, 0xEEEE, 0xEEEE, 0xEEEE, false, 0xEE, 0xEE},
        {"approach right", 0x900000, F, F, 0, 100, 0, {0x10}, 0x0090, 0xEEEE, 0xEEEE, false, 0xEE, 0xEE},
        {"approach left",
         -0x900000,
         F,
         F,
         -0x100000,
         100,
         0,
         {0x20},
         0x0050,
         0xEEEE,
         0xEEEE,
         false,
         0xEE,
         0xEE},
        {"odd, close", 0x200000, F, F, 0, 100, 0, {1}, 0x0080, 4, 0xEEEE, true, 0xEE, 0xEE},
        {"odd, near", -0x500000, F, F, 0, 100, 0, {3}, 0, 1, 0xEEEE, true, 0xEE, 0xEE},
        {"odd, special facing 0",
         0x700000,
         F,
         F,
         0,
         65,
         0,
         {1, 0x30},
         0xEEEE,
         0xEEEE,
         0x1000,
         false,
         1,
         0xEE},
        {"odd, special facing 1",
         0x700000,
         F,
         F,
         0,
         65,
         1,
         {1, 0x30},
         0xEEEE,
         0xEEEE,
         0x1000,
         false,
         0xEE,
         1},
        {"odd, special roll fails",
         0x700000,
         F,
         F,
         0,
         65,
         0,
         {1, 0x31},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         false,
         0xEE,
         0xEE},
        {"odd, gauge exactly 64", 0x700000, F, F, 0, 64, 0, {1}, 0xEEEE, 0xEEEE, 0xEEEE, false, 0xEE, 0xEE},
        {"odd, far", 0x2000000, F, F, 0, 100, 0, {1}, 0xEEEE, 0xEEEE, 0xEEEE, false, 0xEE, 0xEE},
        {"even, close", -0x27FFFF, F, F, 0, 100, 0, {2}, 0, 4, 0xEEEE, true, 0xEE, 0xEE},
        {"even, crouch", 0x3FFFFF, F, F, 0, 100, 0, {2}, 0x00A0, 1, 0xEEEE, true, 0xEE, 0xEE},
        {"even, mid", -0x800000, F, F, 0, 100, 0, {0}, 0x0040, 4, 0xEEEE, true, 0xEE, 0xEE},
        {"band edge 0xA00000", 0xA00000, F, F, 0, 100, 0, {0}, 0x0080, 4, 0xEEEE, true, 0xEE, 0xEE},
        {"even, far", 0xC00000, F, F, 0, 100, 0, {0}, 0xEEEE, 0xEEEE, 0xEEEE, false, 0xEE, 0xEE},
        {"opponent up, near", 0x100000, F, F - 0x500000, 0, 100, 0, {}, 0, 1, 0xEEEE, true, 0xEE, 0xEE},
        {"opponent up, mid", 0xB00000, F, F - 0x700000, 0, 100, 0, {}, 0, 4, 0xEEEE, true, 0xEE, 0xEE},
        {"self up", 0x100000, F - 0x100000, F, 0, 100, 0, {}, 0, 1, 0xEEEE, true, 0xEE, 0xEE},
        {"both up, self lower",
         0xB00000,
         F - 0x100000,
         F - 0x700000,
         0,
         100,
         0,
         {},
         0,
         4,
         0xEEEE,
         true,
         0xEE,
         0xEE},
        {"both up, too far",
         0xC00000,
         F - 0x100000,
         F - 0x200000,
         0,
         100,
         0,
         {},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         false,
         0xEE,
         0xEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Uses the plain fighter rig, because task_rig stubs the very function that is tested
        // here.
        fighter_rig g;
        g.f.put32(FT_TASK + ctl::ACTOR, FT);
        g.f.put32(FT_TASK + ctl::OPPONENT, FT_O);
        // Self stands at 256.0, far enough from 0 that the negative distances still give a
        // positive opponent X.
        g.f.put32(FT + act::X, 0x01000000);
        g.f.put32(FT_O + act::X, (uint32_t)(0x01000000 + r.dx));
        g.f.put32(FT + act::DEPTH, 0);
        g.f.put32(FT_O + act::DEPTH, (uint32_t)r.dz);
        g.f.put32(FT + act::FLOOR, F);
        g.f.put32(FT_O + act::FLOOR, F);
        g.f.put32(FT + act::HEIGHT, (uint32_t)r.hs);
        g.f.put32(FT_O + act::HEIGHT, (uint32_t)r.ho);
        g.f.put16(FT + act::GAUGE, (uint16_t)r.gauge);
        g.f.put8(FT + act::FACING, r.facing);
        // A result of 0x100 makes the choice give up before it takes any random draw; the other
        // rows return 1 and go on.
        g.f.stub_ret(game::F_0606EF58, std::string(r.name) == "roll failed" ? 0x100 : 1);
        g.f.stub(game::F_0606EEFE);
        g.f.random_script(r.draws);
        g.run(st071::F_0609F768, FT_TASK);
        // The number of draws matters as much as the result. At a gauge of exactly 64 just one is
        // taken, so the gauge is tested before the special's own roll; an extra draw would shift
        // each later random result.
        EXPECT_EQ(g.f.draws(), (int)r.draws.size());
        EXPECT_EQ(g.f.get16(FT + act::HELD), r.held);
        EXPECT_EQ(g.f.get16(FT + act::PRESSED), r.pressed);
        EXPECT_EQ(g.f.get16(FT + act::CHANGED), r.changed);
        // The special is not pressed through the pads. Its slot is marked complete with a 1, at
        // +354 for facing 0 or +358 for facing 1, and 0x1000 goes into the changed word.
        EXPECT_EQ(g.f.get8(FT + 354), r.done16);
        EXPECT_EQ(g.f.get8(FT + 358), r.done17);
        auto turns = calls_to(g.f, game::F_0606EEFE);
        // The turn belongs to the ordinary attacks. Walking closer and the special both leave the
        // facing as it is.
        ASSERT_EQ(turns.size(), r.turns ? 1u : 0u);
        if (r.turns) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(FT));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(FT_O));
        }
    }
}

}  // namespace
