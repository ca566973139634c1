// Kind B's computer control: the start it shares with the other stages' control tasks, its working,
// follow-up and end states, its attack decision as a table over the distances, floors, gauge and draws, and
// its inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/module.h"
#include "guest/st122/st122.h"
#include "harness/guest_fixture.h"
#include "stage/control_cases.h"

namespace {

// The first address is the task's step, entered with its record in R4. The second is the attack
// decision that the step calls in state 16.
const stage_control K{&st122_module, st122::F_060A3566, st122::F_060A36E2};

TEST(St122KindBControl, SharedTaskCases) {
    stage_control_cases::stage_control_StartStep(K);
}

using stage_control_cases::A;
using stage_control_cases::O;
using stage_control_cases::R;

TEST(St122KindBControl, FollowUpAndEnds) {
    // One task step for each row. The actor's own state is looked at before the task's: a leaving
    // actor frees the task and sets state 49 whatever the task was doing.
    struct row {
        const char *name;
        uint16_t actor_state, run, state;
        uint8_t scene, action;
        uint32_t nearest;
        uint16_t state_after;
        std::vector<uint32_t> calls;
    };
    // NEAR answers the nearest opponent's address or 0 for none. In state 17 it is asked first,
    // and an answer other than 0 leads on to the follow-up while action 216 lasts.
    const uint32_t NEAR = game::F_0606EA28, FOLLOW = st122::F_060A3B08, FREE = k0::F_060093FA;
    // clang-format off
    const row rows[] = {
        {"16 in action 216: to 17", 1, 4, 16, 0, 216, 0, 17, {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, NEAR}},
        {"16 with an opponent: the decision, then the guard", 1, 4, 16, 0, 16, O, 16, {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, NEAR, st122::F_060A36E2, game::F_0606CBF8}},
        {"17 with an opponent, action 216 lasts", 1, 4, 17, 0, 216, O, 17, {NEAR, FOLLOW}},
        {"17, no opponent, action 39: back to 16", 1, 4, 17, 0, 39, 0, 16, {NEAR}},
        {"17, action 40 stays", 1, 4, 17, 0, 40, 0, 17, {NEAR}},
        {"17, action 96: back to 16", 1, 4, 17, 0, 96, 0, 16, {NEAR}},
        {"17, action 159: back to 16", 1, 4, 17, 0, 159, 0, 16, {NEAR}},
        {"17, action 160 stays", 1, 4, 17, 0, 160, 0, 17, {NEAR}},
        {"actor leaving: freed at once", 2, 4, 17, 0, 16, 0, 49, {FREE}},
        {"ending during a scene: not yet", 1, 4, 48, 1, 16, 0, 48, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st122_module);
        for (uint32_t a :
             {game::F_0606C70E, game::F_0606CBF8, FOLLOW, FREE, k0::F_06012336, st122::F_060A36E2})
            f.stub(a);
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(NEAR, w.nearest);
        f.fill(R, R + 128, 0);
        f.fill(A, A + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put16(R + ctl::STATE, w.state);
        f.put16(A + act::RUN, w.run);
        f.put16(A + act::STATE, w.actor_state);
        f.put8(A + act::ACTION, w.action);
        // A scene in progress holds an ending task at 48, with no call made; the free has to wait
        // for it.
        f.put8(k0::STORY_EVENT, w.scene);
        f.c.r[4] = R;
        f.run(st122::F_060A3566);
        EXPECT_EQ(f.get16(R + ctl::STATE), w.state_after);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
    }
}

// Heights are 16.16 and grow downward, so a smaller value is higher up. The floor is at 128.0 and
// AIR is 32.0 above it.
constexpr uint32_t FLOOR = 0x00800000u, AIR = FLOOR - 0x00200000u;
// The same layout as kind A's slots, with slot n at 290 + 4n: slot 8 is at 322 and slot 14 at 346.
constexpr uint32_t SLOT8 = 322, SLOT9 = 326, SLOT10 = 330, SLOT11 = 334, SLOT12 = 338, SLOT13 = 342,
                   SLOT14 = 346;

TEST(St122KindBControl, AttackDecision) {
    // 144.0 above the floor, which comes to -16.0 and wraps in the unsigned constant. The code
    // under test has to read heights as signed for this case to count as high.
    constexpr uint32_t X = 0x02000000u, HIGH = FLOOR - 0x00900000u;
    struct row {
        const char *name;
        uint32_t ax, ah, ox, oh, oz;
        int16_t gauge, gauge_max;
        // The random numbers in the order they are taken. A 1 in 16 chance passes when the low
        // four bits are zero, so 0x10, 0x20 and 0x30 pass while 1 and 0x11 miss. The last draw of
        // a plain attack chooses by its parity.
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        // Offset of the one command flag the decision should set, or 0 for none. In HELD, toward
        // is 0x80 for an opponent at larger X and 0x40 at smaller X, and 0x20 is down.
        uint32_t slot;
        bool turned;
    };
    // clang-format off
    const row rows[] = {
        {"far on the floor below the maximum: the charge", X, FLOOR, X + 0xD00000, FLOOR, 0x300000, 1, 2, {}, 4, 0, 0, 0, false},
        {"far in depth, near, 1 in 16 at smaller X: slot 10", X, FLOOR, X + 0x100000, FLOOR, 0x100001, 2, 2, {0x10}, 0, 0, 0x1000, SLOT10, true},
        {"far in depth, near, missed, then 1 in 16 at larger X: slot 13", X, FLOOR, X - 0x100000, FLOOR, 0x200000, 2, 2, {1, 0x20}, 0, 0, 0x1000, SLOT13, true},
        {"far in depth in the air: nothing", X, AIR, X + 0x100000, FLOOR, 0x200000, 2, 2, {}, 0, 0, 0, 0, false},
        {"16.0 in depth is near: the jump at 160.0", X, FLOOR, X + 0xA00000, FLOOR, 0x100000, 2, 2, {0x30}, 0x90, 0, 0, 0, false},
        {"beyond 128.0, slot 8 with 0x0004", X, FLOOR, X - 0xA00000, FLOOR, 0, 2, 2, {1, 0}, 0, 0, 4, SLOT8, true},
        {"close, slot 14 with 0x1000", X, FLOOR, X + 0x300000, FLOOR, 0, 2, 2, {0}, 0, 0, 0x1000, SLOT14, true},
        {"96.0, slot 9 alone", X, FLOOR, X + 0x600000, FLOOR, 0, 2, 2, {0}, 0, 0, 0, SLOT9, true},
        {"close, even draw: toward and 0x0004", X, FLOOR, X + 0x100000, FLOOR, 0, 2, 2, {1, 1, 2}, 0x80, 4, 0, 0, true},
        {"48.0, odd draw: 0 and 0x0004", X, FLOOR, X + 0x300000, FLOOR, 0, 2, 2, {1, 1, 3}, 0, 4, 0, 0, true},
        {"80.0: down and 0x0004", X, FLOOR, X + 0x500000, FLOOR, 0, 2, 2, {1, 3}, 0x20, 4, 0, 0, true},
        {"192.0, even: toward and 0x0001", X, FLOOR, X + 0xC00000, FLOOR, 0, 2, 2, {0x11, 1, 2}, 0x80, 1, 0, 0, true},
        {"192.0, odd: 0 and 0x0001", X, FLOOR, X + 0xC00000, FLOOR, 0, 2, 2, {0x11, 1, 3}, 0, 1, 0, 0, true},
        {"384.0, even: toward and down, 0x0004", X, FLOOR, X - 0x1800000, FLOOR, 0, 2, 2, {1, 2}, 0x60, 4, 0, 0, true},
        {"384.0, odd: toward and 0x0004", X, FLOOR, X - 0x1800000, FLOOR, 0, 2, 2, {1, 3}, 0x40, 4, 0, 0, true},
        {"512.0: the air rows, nothing", X, FLOOR, X + 0x2000000, FLOOR, 0, 2, 2, {1, 2}, 0, 0, 0, 0, false},
        {"anti-air close", X, FLOOR, X + 0x300000, AIR, 0, 2, 2, {}, 0, 4, 0, 0, true},
        {"anti-air 80.0", X, FLOOR, X + 0x500000, AIR, 0, 2, 2, {}, 0, 1, 0, 0, true},
        {"anti-air high above", X, FLOOR, X + 0x300000, HIGH, 0, 2, 2, {}, 0x80, 4, 0, 0, true},
        {"anti-air 160.0 high", X, FLOOR, X + 0xA00000, HIGH, 0, 2, 2, {}, 0x80, 4, 0, 0, true},
        {"from above close", X, AIR, X + 0x300000, FLOOR, 0, 2, 2, {}, 0, 1, 0, 0, true},
        {"from above 160.0", X, AIR, X + 0xA00000, FLOOR, 0, 2, 2, {}, 0, 4, 0, 0, true},
        {"level in the air: nothing", X, AIR, X + 0x300000, AIR, 0, 2, 2, {}, 0, 0, 0, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st122_module);
        std::vector<uint32_t> draws = w.draws;
        size_t drawn = 0;
        f.stub_ret(game::F_0606EF58, 1);
        // at() throws if the decision draws more often than the row lists, and the count checked
        // after the run catches a decision that draws too few.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = draws.at(drawn++); });
        // The negation is done unsigned, so even 0x80000000 is well defined and comes back
        // unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Leaves a mark through R4 instead of recording a facing. The check on A + 428 then proves
        // both that the turn was called and that it was given the actor.
        f.stub(game::F_0606EEFE, [&](sh2_ctx &c) { f.put16(c.r[4] + 428, 0x7E7E); });
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        for (uint32_t a : {A, O}) f.put32(a + act::FLOOR, FLOOR);
        f.put32(A + act::X, w.ax), f.put32(A + act::HEIGHT, w.ah);
        f.put32(O + act::X, w.ox), f.put32(O + act::HEIGHT, w.oh), f.put32(O + act::DEPTH, w.oz);
        f.put16(A + act::GAUGE, (uint16_t)w.gauge), f.put16(A + act::GAUGE_MAX, (uint16_t)w.gauge_max);
        f.c.r[4] = R;
        f.run(st122::F_060A36E2);
        EXPECT_EQ(drawn, w.draws.size()) << "every draw taken";
        EXPECT_EQ(f.get16(A + act::HELD), w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(f.get16(A + act::CHANGED), w.changed);
        // Goes over all seven flags, so a stray second one fails as well. A slot of 0 matches none
        // of them, and all must then be clear.
        for (uint32_t s : {SLOT8, SLOT9, SLOT10, SLOT11, SLOT12, SLOT13, SLOT14})
            EXPECT_EQ(f.get8(A + s), s == w.slot ? 1 : 0) << s;
        EXPECT_EQ(f.get16(A + 428), w.turned ? 0x7E7Eu : 0u) << "the turn toward the opponent";
    }
}

// The inner entries under their frames: state 0's delay slot, state 17's points, the decision's odd table
// and air rows, and the follow-up's low-gauge case.
TEST(St122KindBControl, InnerEntries) {
    {
        guest_fixture f(&st122_module);
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        // Starts at a value other than 16, so the write from R11 can be seen.
        f.put8(A + act::ACTION, 9);
        // Pushed in the order the prologue saves them, R14 first and PR last, so that PR is on top
        // when the epilogue starts to pop.
        for (uint32_t v : {14u, 13u, 12u, 11u, 0x10u}) f.push_arg(0xA5A50000u + v);
        f.c.r[14] = R, f.c.r[13] = A, f.c.r[12] = 0, f.c.r[11] = 16;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A35FCu)), "A5A50010");
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(A)) << "the delay slot's R4 = R13";
        EXPECT_EQ(f.get8(A + act::ACTION), 16u);
        EXPECT_EQ(f.get16(R + ctl::STATE), 16u);
        EXPECT_TRUE(f.calls.empty()) << "the reset is not made again";
    }
    for (uint32_t action : {30u, 100u, 200u}) {
        SCOPED_TRACE(action);
        guest_fixture f(&st122_module);
        f.fill(R, R + 36, 0);
        f.put16(R + ctl::STATE, 17);
        for (uint32_t v : {14u, 13u, 12u, 11u, 0x10u}) f.push_arg(0xA5A50000u + v);
        // This entry lies past the point where the action is read, so it takes the action from R4,
        // and R11 holds the 16 that is stored as the new state. Actions 30 and 100 go back to 16
        // and 200 stays in 17, in line with the edges above.
        f.c.r[14] = R, f.c.r[11] = 16, f.c.r[4] = action;
        f.run_raw(0x060A36ACu);
        EXPECT_EQ(f.get16(R + ctl::STATE), action == 200 ? 17u : 16u);
    }
    struct inner {
        uint32_t entry, dx, ah, oh;
        uint16_t held, pressed;
    };
    // Distances are 16.16 too. The odd table gives 0x0001 with no direction at 144.0 and toward
    // with 0x0004 at 272.0. The second entry handles an actor above its opponent, so reversing the
    // heights gives nothing there, although the full decision has anti-air rows for that case.
    for (const inner &w :
         {inner{0x060A3904u, 0x0900000, FLOOR, FLOOR, 0, 1},
          inner{0x060A3904u, 0x1100000, FLOOR, FLOOR, 0x40, 4},
          inner{0x060A3A6Eu, 0x0300000, AIR, FLOOR, 0, 1}, inner{0x060A3A6Eu, 0x0300000, FLOOR, AIR, 0, 0}}) {
        SCOPED_TRACE(gt_hex(w.entry) + " dx " + gt_hex(w.dx));
        guest_fixture f(&st122_module);
        f.stub(game::F_0606EEFE);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        for (uint32_t a : {A, O}) f.put32(a + act::FLOOR, FLOOR);
        f.put32(A + act::HEIGHT, w.ah), f.put32(O + act::HEIGHT, w.oh);
        // The last three pushes just make room for the local words, which are then overwritten
        // with exact values, as the markers' high halves would spoil them.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x10u, 0x60u, 0x40u, 0u})
            f.push_arg(0xA5A50000u + v);
        // The three words: dy 0, toward 0x40, toward | 0x20.
        f.put32(f.c.r[15], 0), f.put32(f.c.r[15] + 4, 0x40), f.put32(f.c.r[15] + 8, 0x60);
        // The registers carry what the decision had already worked out by these points: both
        // actors, the distance in R12, the button bits in R9 and R10, and the turn routine in R11,
        // which is called through that register.
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[12] = w.dx, f.c.r[6] = 0;
        f.c.r[8] = 0x00800000, f.c.r[9] = 1, f.c.r[10] = 4, f.c.r[11] = game::F_0606EEFE;
        f.c.r[3] = w.ah, f.c.r[4] = w.oh;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "A5A50010");
        EXPECT_EQ(f.get16(A + act::HELD), w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed);
    }
    {
        guest_fixture f(&st122_module);
        f.fill(A, A + 440, 0);
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 0x10u}) f.push_arg(0xA5A50000u + v);
        // The actor is passed in R13 here, not in R14 as in the decision's entries. With its
        // fields all zero, the result is down held, 0x20.
        f.c.r[13] = A;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A3B30u)), "A5A50010");
        EXPECT_EQ(f.get16(A + act::HELD), 0x20u);
    }
}

}  // namespace
