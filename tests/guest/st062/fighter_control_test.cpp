// The fighter kind's computer-control task and its close-range input choice: the cases they share with
// the other areas' watch-and-engage task, then the choice's inner entry.
#include "guest/st062/module.h"
#include "guest/st062/st062.h"
#include "stage/watch_cases.h"

namespace {

// Checks the computer-control task and the close-range choice through the two entry addresses held
// in K. Most tests pass K to the shared watch cases, so a change there reaches these tests as
// well. Two tables are local: one sets a task state, fighter state and scene flag, runs the task
// once and compares calls, pads and the state left behind; the other enters the close-range choice
// partway, so it must build the stack and registers itself. Random draws are scripted, which makes
// each row's outcome fixed.
const stage_watch K{&st062_module, st062::F_0609BB9E, st062::F_0609C0BC};

// The fighter's task state is compared signed here: 0xFFFF does not count as leaving (the other areas'
// task compares it unsigned).
TEST(St062FighterControl, GoneFighterScenesAndFreeing) {
    using namespace stage_watch_cases;
    // The run word goes to A + 0 and the scene byte to STORY_EVENT. Rows that differ in one input
    // show the order of the tests: state 48 with scene 1 does nothing and stays 48, while with
    // scene 0 it clears the pads, frees the task and ends at 49. A run word of 0 frees the task
    // even with scene 1.
    struct {
        const char *name;
        uint16_t state, run, fighter_state;
        uint8_t scene;
        bool freed, pads;
        uint16_t state_after;
    } rows[] = {
        {"fighter freed: freed at once, even in a scene", 16, 0, 1, 1, true, false, 49},
        {"fighter leaving", 18, 4, 2, 0, true, false, 49},
        {"fighter state 0xFFFF is below 2: it starts", 0, 4, 0xFFFF, 0, false, true, 16},
        {"scene: nothing", 16, 4, 1, 1, false, false, 16},
        {"state 48 waits in a scene", 48, 4, 2, 1, false, false, 48},
        {"state 48 after the scene: pads, then freed", 48, 4, 2, 0, true, true, 49},
        {"state 49: freed", 49, 4, 1, 0, true, true, 49},
        {"state 0, fighter not active: waits", 0, 4, 0, 0, false, true, 0},
        {"state 1, fighter not active: waits", 1, 4, 0, 0, false, true, 1},
        {"unknown state", 20, 4, 1, 0, false, true, 20},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        watch w(K, r.state, r.fighter_state);
        w.f.put16(A + 0, r.run);
        w.f.put8(k0::STORY_EVENT, r.scene);
        w.run();
        std::vector<uint32_t> calls = w.called();
        // This is the one row that starts the fighter, so it expects the two start calls instead
        // of the freeing call or an empty list.
        if (r.state == 0 && r.fighter_state == 0xFFFF) {
            EXPECT_EQ(calls, (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
        } else {
            EXPECT_EQ(calls, r.freed ? std::vector<uint32_t>{k0::F_060093FA} : std::vector<uint32_t>{});
        }
        if (r.freed) {
            EXPECT_EQ(gt_hex(w.f.calls[0].r[4]), gt_hex(TASK));
            // An unchanged PR shows that the freeing routine is reached by a tail jump: it returns
            // straight to the task's caller.
            EXPECT_EQ(gt_hex(w.f.calls[0].pr), gt_hex(w.f.entry.pr));
        }
        EXPECT_EQ(w.pads_cleared(), r.pads);
        EXPECT_EQ(w.state(), r.state_after);
    }
}
TEST(St062FighterControl, StartingStates) {
    stage_watch_cases::stage_watch_StartingStates(K);
}
TEST(St062FighterControl, FightingSteps) {
    stage_watch_cases::stage_watch_EngagedSteps(K);
}
TEST(St062FighterControl, FleeTest) {
    stage_watch_cases::stage_watch_FleeTest(K);
}
TEST(St062FighterControl, WaitingRemovalAndNotice) {
    stage_watch_cases::stage_watch_WaitingRemovalAndNotice(K);
}
TEST(St062FighterControl, NoticeTask) {
    stage_watch_cases::stage_watch_NoticeTask(K);
}
TEST(St062FighterControl, Fleeing) {
    stage_watch_cases::stage_watch_Fleeing(K);
}

TEST(St062FighterClose, NothingWritten) {
    stage_watch_cases::stage_close_NothingWritten(K);
}
TEST(St062FighterClose, BothOnTheFloor) {
    stage_watch_cases::stage_close_BothOnTheFloor(K);
}
TEST(St062FighterClose, HeightCases) {
    stage_watch_cases::stage_close_HeightCases(K);
}

// Entered at the nearest band's chance draw at difficulty 1: a hit moves toward the opponent low with
// button 1; a miss tries the next band's rule with a draw of its own.
TEST(St062FighterClose, BandDrawEntry) {
    using namespace stage_watch_cases;
    // The draws bracket each limit. In the nearest band 0x10 hits and 0x11 misses; in the next,
    // 0x20 gives held 0x20 at once, while 0x21 costs a third draw, whose 0 gives held 0x60. Both
    // outcomes of the next band press 4.
    struct {
        const char *name;
        std::vector<uint32_t> randoms;
        uint16_t held, pressed;
    } rows[] = {
        {"hit", {0x10}, 0x60, 1},
        {"miss, the next band hits", {0x11, 0x20}, 0x20, 4},
        {"miss, the next band's hit", {0x11, 0x21, 0}, 0x60, 4},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st062_module);
        // The 0xEE fill covers the fields at 418 and 420, so an input that is never written reads
        // 0xEEEE and fails the comparison.
        f.fill(A, A + 440, 0xEE);
        f.fill(OPP, OPP + 440, 0xEE);
        f.put8(k0::DIFFICULTY, 1);
        f.stub(game::F_0606EEFE);
        if (r.randoms.size() == 1)
            f.random_script({r.randoms[0]});
        else if (r.randoms.size() == 2)
            f.random_script({r.randoms[0], r.randoms[1]});
        else
            f.random_script({r.randoms[0], r.randoms[1], r.randoms[2]});
        // Eight words stand for the saved frame, all with the same value, so whichever is popped
        // as PR returns to 0609C000. The two words pushed after top are locals; the exit must drop
        // them and the frame, which leaves R15 at top + 32.
        for (int i = 0; i < 8; ++i) f.push_arg(0x0609C000u);
        const uint32_t top = f.c.r[15];
        f.push_arg(0x40);
        f.push_arg(0x60);
        f.c.r[1] = k0::F_06012336;
        f.c.r[8] = 1;
        f.c.r[9] = 4;
        f.c.r[10] = 0;
        f.c.r[11] = game::F_0606EEFE;
        f.c.r[12] = 0x00280000;
        f.c.r[13] = OPP;
        f.c.r[14] = A;
        const uint32_t next = f.run_raw(st062::F_0609C24C);
        // The count must match exactly: a rule that draws once too often or stops early fails even
        // if the buttons come out right.
        EXPECT_EQ(f.draws(), (int)r.randoms.size());
        EXPECT_EQ(f.get16(A + 418), r.held);
        EXPECT_EQ(f.get16(A + 420), r.pressed);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(game::F_0606EEFE));
        EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(OPP));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 32));
        EXPECT_EQ(gt_hex(next), "0609C000");
    }
}

}  // namespace
