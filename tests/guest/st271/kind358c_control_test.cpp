// Kind 358C's computer control: ST101.BIN's walk-in control task and its close-range choice 0xF0 higher
// (the watch-and-engage cases of stage/watch_cases.h), then the two entries this stage names inside them:
// the fight's ending of the weakened-fight state and the height cases of the choice.
#include "guest/st271/module.h"
#include "stage/watch_cases.h"

namespace {

const stage_watch K{&st271_module, 0x0609A0AE, 0x0609A5CC};

TEST(St271Kind358cControl, StartingStates) {
    stage_watch_cases::stage_watch_StartingStates(K);
}
TEST(St271Kind358cControl, EngagedSteps) {
    stage_watch_cases::stage_watch_EngagedSteps(K);
}
TEST(St271Kind358cControl, FleeTest) {
    stage_watch_cases::stage_watch_FleeTest(K);
}
TEST(St271Kind358cControl, WaitingRemovalAndNotice) {
    stage_watch_cases::stage_watch_WaitingRemovalAndNotice(K);
}
TEST(St271Kind358cControl, NoticeTask) {
    stage_watch_cases::stage_watch_NoticeTask(K);
}
TEST(St271Kind358cControl, Fleeing) {
    stage_watch_cases::stage_watch_Fleeing(K);
}
// A gone actor's record, in the frame after its removal, may be another task's: its pad words are kept.
TEST(St271Kind358cControl, GoneActorScenesAndFreeing) {
    stage_watch_cases::stage_watch_GoneActorPadsKept(K);
}
TEST(St271Kind358cCloseChoice, NothingWritten) {
    stage_watch_cases::stage_close_NothingWritten(K);
}
TEST(St271Kind358cCloseChoice, BothOnTheFloor) {
    stage_watch_cases::stage_close_BothOnTheFloor(K);
}
TEST(St271Kind358cCloseChoice, HeightCases) {
    stage_watch_cases::stage_close_HeightCases(K);
}

using stage_watch_cases::A;
using stage_watch_cases::OPP;
using stage_watch_cases::TASK;
constexpr uint32_t OWN_PR = 0xA5A50001u;

// 0609A488, with the task's frame on (R14 down to R8, PR) and R13 = the record: the close-range choice
// on the record, then the frame popped and the guard reaction by a tail jump.
TEST(St271Kind358cControl, FightEnding) {
    stage_watch_cases::watch t(K, 19);
    for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u, OWN_PR}) t.f.push_arg(r);
    const uint32_t sp = t.f.c.r[15] + 32;
    t.f.c.r[13] = TASK, t.f.c.r[14] = A;
    t.f.run_raw(0x0609A488u);
    EXPECT_EQ(t.called(), (std::vector<uint32_t>{K.close, game::F_0606CBF8}));
    EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(TASK));
    EXPECT_EQ(gt_hex(t.f.calls[1].r[4]), gt_hex(TASK));
    EXPECT_EQ(gt_hex(t.f.calls[1].pr), gt_hex(OWN_PR)) << "a tail jump";
    EXPECT_EQ(t.f.c.r[14], 14u);
    EXPECT_EQ(t.f.c.r[8], 8u);
    EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(t.state(), 19u);
}

// 0609A860: the height cases with the choice's frame and locals on, R12 = dx, R10 = dh, R4 = 0x00600000,
// R5 = the opponent's height and T = 1 when the actor is not the higher: the actor higher holds 0x20
// (pressed 1 close, 4 farther); otherwise only both in the air with the opponent higher writes, nothing
// held; every write ends with the turn.
TEST(St271Kind358cCloseChoice, HeightCasesEntry) {
    constexpr uint32_t FLOOR = 0x00800000u;
    struct {
        const char *name;
        bool t;
        uint32_t a_up, o_up, dx, dh;
        int held, pressed;  // -1: not written
    } rows[] = {
        {"higher, close", false, 0x00400000, 0, 0x002FFFFF, 0x004FFFFF, 0x20, 1},
        {"higher, farther", false, 0x00400000, 0, 0x00300000, 0x00500000, 0x20, 4},
        {"higher, too far", false, 0x00400000, 0, 0x00600000, 0, -1, -1},
        {"both up, opponent higher, close", true, 0x00100000, 0x00400000, 0x00100000, 0x00300000, 0, 1},
        {"both up, opponent higher, farther", true, 0x00100000, 0x00400000, 0x00500000, 0x00300000, 0, 4},
        {"actor on its floor", true, 0, 0x00400000, 0x00100000, 0x00100000, -1, -1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0xEE);
        f.fill(OPP, OPP + 440, 0xEE);
        for (auto [a, up] : {std::pair{A, r.a_up}, std::pair{OPP, r.o_up}}) {
            f.put32(a + 120, FLOOR);
            f.put32(a + 128, FLOOR - up);
        }
        f.stub(game::F_0606EEFE);
        for (uint32_t w : {14u, 13u, 12u, 11u, 10u, 9u, 8u, OWN_PR, 0x80u, 0xA0u}) f.push_arg(w);
        const uint32_t sp = f.c.r[15] + 40;
        f.c.r[14] = A, f.c.r[13] = OPP, f.c.r[12] = r.dx, f.c.r[10] = r.dh;
        f.c.r[8] = 1, f.c.r[9] = 4, f.c.r[11] = game::F_0606EEFE;
        f.c.r[4] = 0x00600000, f.c.r[5] = FLOOR - r.o_up;
        f.c.t = r.t;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609A860u)), gt_hex(OWN_PR));
        EXPECT_EQ(f.get16(A + 418), r.held < 0 ? 0xEEEEu : (uint32_t)r.held);
        EXPECT_EQ(f.get16(A + 420), r.pressed < 0 ? 0xEEEEu : (uint32_t)r.pressed);
        ASSERT_EQ(f.calls.size(), r.held < 0 ? 0u : 1u);
        if (r.held >= 0) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(OPP));
        }
        EXPECT_EQ(f.c.r[14], 14u);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
}

}  // namespace
