// The computer-control task with walk-in and retreat and its attack choice: the cases their rules share
// with the first areas' watch-and-engage tasks (stage/watch_cases.h), then the retreat's turn entry and
// the record of a gone actor left alone.
#include "guest/st101/module.h"
#include "guest/st101/st101.h"
#include "stage/watch_cases.h"

namespace {

const stage_watch K{&st101_module, 0x06099FBE, 0x0609A4DC};

TEST(St101Control, StartingStates) {
    stage_watch_cases::stage_watch_StartingStates(K);
}
TEST(St101Control, EngagedSteps) {
    stage_watch_cases::stage_watch_EngagedSteps(K);
}
TEST(St101Control, FleeTest) {
    stage_watch_cases::stage_watch_FleeTest(K);
}
TEST(St101Control, WaitingRemovalAndNotice) {
    stage_watch_cases::stage_watch_WaitingRemovalAndNotice(K);
}
TEST(St101Control, NoticeTask) {
    stage_watch_cases::stage_watch_NoticeTask(K);
}
TEST(St101Control, Fleeing) {
    stage_watch_cases::stage_watch_Fleeing(K);
}
TEST(St101AttackChoice, NothingWritten) {
    stage_watch_cases::stage_close_NothingWritten(K);
}
TEST(St101AttackChoice, BothOnTheFloor) {
    stage_watch_cases::stage_close_BothOnTheFloor(K);
}
TEST(St101AttackChoice, HeightCases) {
    stage_watch_cases::stage_close_HeightCases(K);
}

using stage_watch_cases::A;
using stage_watch_cases::OPP;
using stage_watch_cases::TASK;

// The retreat's turn test entered on its own (R0 = 124, R3 = the opponent's X): the actor turns away
// only from an opponent closer than 128.0.
TEST(St101Control, RetreatTurnEntry) {
    struct row {
        const char *name;
        uint32_t opp_x;
        uint8_t facing;
    };
    const row rows[] = {
        {"opponent to the left, near: face right", 0x00F00000, 0},
        {"opponent to the right, near: face left", 0x01400000, 1},
        {"opponent 128.0 away: no turn", 0x01800000, 0xEE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        stage_watch_cases::watch t(K, 32);
        for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0xA5A50001u}) t.f.push_arg(r);
        t.f.put32(OPP + 124, w.opp_x);
        t.f.c.r[14] = A, t.f.c.r[13] = OPP, t.f.c.r[0] = 124, t.f.c.r[3] = w.opp_x;
        t.f.run_raw(0x0609A488);
        EXPECT_EQ(gt_hex(t.f.c.next), "A5A50001");
        EXPECT_EQ(t.f.get8(A + 187), w.facing);
    }
}

TEST(St101Control, GoneActorScenesAndFreeing) {
    stage_watch_cases::stage_watch_GoneActorPadsKept(K);
}

}  // namespace
