// The second computer-control handler and its attack choice, ST101.BIN's walk-in task 0x940 higher: the
// cases its rules share with the other stages' watch-and-engage tasks (stage/watch_cases.h), then the
// entries this stage has inside them: the retreat past its resets, and the choice's difficulty 1 draw,
// its floor case of the opponent and its case of both in the air.
#include <vector>

#include "guest/st141/module.h"
#include "st141_rig.h"
#include "stage/watch_cases.h"

namespace {

const stage_watch K{&st141_module, 0x0609A8FE, 0x0609AE1C};

TEST(St141SecondControl, SharedRules) {
    stage_watch_cases::stage_watch_StartingStates(K);
    stage_watch_cases::stage_watch_EngagedSteps(K);
    stage_watch_cases::stage_watch_FleeTest(K);
    stage_watch_cases::stage_watch_WaitingRemovalAndNotice(K);
    stage_watch_cases::stage_watch_NoticeTask(K);
    stage_watch_cases::stage_watch_Fleeing(K);
    stage_watch_cases::stage_watch_GoneActorPadsKept(K);
}
TEST(St141SecondControl, SharedChoiceRules) {
    stage_watch_cases::stage_close_NothingWritten(K);
    stage_watch_cases::stage_close_BothOnTheFloor(K);
    stage_watch_cases::stage_close_HeightCases(K);
}

using stage_watch_cases::A;
using stage_watch_cases::OPP;
using stage_watch_cases::P1;
using stage_watch_cases::TASK;

constexpr uint32_t RET = 0xA5A50001u;

// The handler's frame as its head pushed it (PR = RET) and its registers inside.
void push_frame(guest_fixture &f) {
    for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u, RET}) f.push_arg(r);
}

// 0609AD0C, entered with R2 = 65 and R3 = 3.0: the running action, motion mode 1, the clamp off and the
// speed; then the retreat's bounds (beyond either edge by 128.0 the removal, with the credit) and its
// turn away from a near opponent.
TEST(St141SecondControl, RetreatPastItsResets) {
    struct row {
        const char *name;
        uint32_t x, opp_x;
        uint16_t state_after;
        uint8_t facing;  // 0xEE: untouched
    };
    const row rows[] = {
        {"opponent near on the right: faces left", 0x01000000, 0x01100000, 32, 1},
        {"opponent near on the left: faces right", 0x01000000, 0x00F00000, 32, 0},
        {"opponent 128.0 away: no turn", 0x01000000, 0x01800000, 32, 0xEE},
        {"beyond the right edge: removed", 0x02800001, 0x01000000, 48, 0xEE},
        {"at the right edge plus 128.0: stays", 0x02800000, 0x04000000, 32, 0xEE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        stage_watch_cases::watch t(K, 32);
        t.f.put8(A + 86, 16);
        t.f.put8(A + 187, 0xEE);
        t.f.put32(A + 124, w.x);
        t.f.put32(OPP + 124, w.opp_x);
        push_frame(t.f);
        t.f.c.r[13] = TASK, t.f.c.r[14] = A, t.f.c.r[8] = 48, t.f.c.r[9] = game::F_0606EA28;
        t.f.c.r[10] = k0::STORY_ACTORS, t.f.c.r[11] = 1, t.f.c.r[12] = 0;
        t.f.c.r[2] = 65, t.f.c.r[3] = 0x00030000u;
        t.f.run_raw(0x0609AD0C);
        EXPECT_EQ(gt_hex(t.f.c.next), gt_hex(RET));
        EXPECT_EQ(t.f.get8(A + 86), 65u);
        EXPECT_EQ(t.f.get8(A + 263), 1u);
        EXPECT_EQ(t.f.get8(A + 280), 1u);
        EXPECT_EQ(gt_hex(t.f.get32(A + 136)), "00030000");
        EXPECT_EQ(t.state(), w.state_after);
        EXPECT_EQ(t.f.get16(P1 + 254), w.state_after == 48 ? 18u : 10u);
        EXPECT_EQ(t.f.get8(A + 187), w.facing);
        EXPECT_TRUE(calls_to(t.f, game::F_0606C5F0).empty()) << "the resets are behind the entry";
    }
}

// The choice's entries, inside its frame: R14 = the actor, R13 = the opponent, R12 = dx, R10 = dy,
// R8 = 1, R9 = 4, R11 = the turn, [R15] = the side toward the opponent with 0x20 (0xA0), [R15 + 4] =
// that side (0x80).
struct entry_case {
    const char *name;
    uint32_t entry;
    uint32_t dx, dy;
    int32_t a_up, o_up;  // height above the floor 0x00A00000
    bool t;
    uint32_t r5;  // 0: the opponent's height
    int8_t difficulty;
    std::vector<uint32_t> randoms;
    int held, pressed;  // -1: not written (and no turn)
};

TEST(St141SecondControl, ChoiceEntries) {
    constexpr uint32_t FLOOR = 0x00A00000u;
    const entry_case rows[] = {
        // Difficulty 1 in the band below 64.0: the middle draw, then the band below 80.0's draw.
        {"middle draw lucky: 0x20, 4", 0x0609AFD8, 0x00380000, 0, 0, 0, false, 0, 1, {0x10}, 0x20, 4},
        {"middle draw missed, then lucky: toward and 0x20, 4",
         0x0609AFD8,
         0x00380000,
         0,
         0,
         0,
         false,
         0,
         1,
         {0x11, 0x20},
         0xA0,
         4},
        {"both draws missed: nothing on the floor",
         0x0609AFD8,
         0x00380000,
         0,
         0,
         0,
         false,
         0,
         1,
         {0x11, 0x11},
         -1,
         -1},
        // The actor on its floor; T = the opponent not above its floor.
        {"opponent above, close: toward and 0x20, 1",
         0x0609B03E,
         0x00100000,
         0x00100000,
         0,
         0x00100000,
         false,
         0,
         0,
         {},
         0xA0,
         1},
        {"opponent above, far up: 0x20, 4",
         0x0609B03E,
         0x00500000,
         0x00700000,
         0,
         0x00700000,
         false,
         0,
         0,
         {},
         0x20,
         4},
        {"T set: the height cases, the opponent higher: nothing",
         0x0609B03E,
         0x00100000,
         0x00100000,
         0,
         0x00100000,
         true,
         0,
         0,
         {},
         -1,
         -1},
        // Both in the air, the actor lower than R5.
        {"lower, close: 0, 1",
         0x0609B0E4,
         0x00200000,
         0x00400000,
         0x00100000,
         0x00500000,
         false,
         0,
         0,
         {},
         0,
         1},
        {"lower, farther: 0, 4",
         0x0609B0E4,
         0x00500000,
         0x00500000,
         0x00100000,
         0x00600000,
         false,
         0,
         0,
         {},
         0,
         4},
        {"lower, too far: nothing",
         0x0609B0E4,
         0x00600000,
         0x00100000,
         0x00100000,
         0x00200000,
         false,
         0,
         0,
         {},
         -1,
         -1},
        {"R5 below the actor: nothing",
         0x0609B0E4,
         0x00100000,
         0x00100000,
         0x00100000,
         0x00200000,
         false,
         FLOOR,
         0,
         {},
         -1,
         -1},
    };
    for (const entry_case &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0xEE);
        f.fill(OPP, OPP + 440, 0xEE);
        for (auto [a, up] : {std::pair{A, w.a_up}, std::pair{OPP, w.o_up}}) {
            f.put32(a + 120, FLOOR);
            f.put32(a + 128, FLOOR - (uint32_t)up);
        }
        f.put8(k0::DIFFICULTY, (uint8_t)w.difficulty);
        f.stub(game::F_0606EEFE);
        if (w.randoms.size() == 1) f.random_script({w.randoms[0]});
        if (w.randoms.size() == 2) f.random_script({w.randoms[0], w.randoms[1]});
        push_frame(f);
        f.push_arg(0x80);
        f.push_arg(0xA0);
        f.c.r[14] = A, f.c.r[13] = OPP, f.c.r[12] = w.dx, f.c.r[10] = w.dy;
        f.c.r[8] = 1, f.c.r[9] = 4, f.c.r[11] = game::F_0606EEFE;
        f.c.r[4] = 0x00600000u, f.c.r[0] = 128, f.c.t = w.t;
        f.c.r[5] = w.r5 ? w.r5 : FLOOR - (uint32_t)w.o_up;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(RET));
        EXPECT_EQ(f.draws(), (int)w.randoms.size());
        EXPECT_EQ(f.get16(A + 418), w.held < 0 ? 0xEEEEu : (uint32_t)w.held);
        EXPECT_EQ(f.get16(A + 420), w.pressed < 0 ? 0xEEEEu : (uint32_t)w.pressed);
        EXPECT_EQ(calls_to(f, game::F_0606EEFE).size(), w.held < 0 ? 0u : 1u);
    }
}

}  // namespace
