// Control task A: the end when the actor goes, the event mode, the stand-up, the target countdown, the
// nearest opponent, the choice and the guard reaction, the free; and the close-range choice's rules by
// floor, height and distances, with the draws they take.
#include <gtest/gtest.h>

#include <vector>

#include "control_rig.h"

namespace {

// Runs guest code once per row and compares what it called and wrote with a table. TaskStates
// hands the rig the address of the choice and expects it only as a logged call; CloseRangeChoice
// passes 0 and runs the choice itself, driven by positions, a stubbed roll and a queue of random
// draws. Each row builds its own rig, so no state passes from one row to the next. A field that
// must stay untouched is recognised by the 0xEEEE still standing in it.
constexpr uint32_t T = CONTROL_TASK, O = CONTROL_ACTOR, P = CONTROL_FOE;
using control_rig = st241_control_rig;

TEST(St241ControlA, TaskStates) {
    const uint32_t STAND = game::F_0606C5F0, PICK = game::F_0606ECF2, STEER = game::F_0606C70E,
                   NEAR = game::F_0606EA28, CHOOSE = st241::F_0609A04E, GUARD = game::F_0606CBF8,
                   FREE = k0::F_060093FA;
    // An actor_run of 0 or an actor_state of 2 means the actor is gone: a task in state 0 or 16 is
    // then freed in the same call and left in state 49, even in the event mode. State 48 does not
    // take that path and waits for the event to end. An actor_state of 0 is the first frame, which
    // holds state 0 back.
    struct row {
        const char *name;
        uint16_t state, actor_run, actor_state, retarget;
        uint8_t event;
        uint32_t target, nearest;
        std::vector<uint32_t> random, calls;
        uint16_t state_after, retarget_after;
        bool cleared;
    };
    // clang-format off
    const row rows[] = {
        {"state 0: stand up", 0, 4, 1, 9, 0, P, P, {}, {STAND}, 16, 0, true},
        {"state 0, first frame: wait", 0, 4, 0, 9, 0, P, P, {}, {}, 0, 9, true},
        {"state 16, countdown out", 16, 4, 1, 0, 0, P, P, {0xFFFF}, {PICK, STEER, NEAR, CHOOSE, GUARD}, 16, 0x4FF, true},
        {"state 16, negative countdown, reload 0", 16, 4, 1, 0xFFFF, 0, P, P, {0xFB00}, {PICK, STEER, NEAR, CHOOSE, GUARD}, 16, 0, true},
        {"state 16, counting, no target, no opponent", 16, 4, 1, 5, 0, 0, 0, {}, {NEAR}, 16, 4, true},
        {"state 16, countdown 1, no target picked", 16, 4, 1, 1, 0, 0, P, {}, {NEAR, CHOOSE, GUARD}, 16, 0, true},
        {"event mode: nothing written", 16, 4, 1, 5, 1, P, P, {}, {}, 16, 5, false},
        {"actor released: freed at once, pad kept", 16, 4, 2, 5, 0, P, P, {}, {FREE}, 49, 5, false},
        {"actor freed in the event mode: freed", 0, 0, 1, 5, 1, P, P, {}, {FREE}, 49, 5, false},
        {"state 48 in the event mode: waits", 48, 4, 2, 5, 1, P, P, {}, {}, 48, 5, false},
        {"state 48: 49 and freed", 48, 4, 1, 5, 0, P, P, {}, {FREE}, 49, 5, true},
        {"state 49: freed", 49, 4, 1, 5, 0, P, P, {}, {FREE}, 49, 5, true},
        {"state 17: nothing but the clear", 17, 4, 1, 5, 0, P, P, {}, {}, 17, 5, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(st241::F_0609A04E);
        r.target = w.target;
        r.nearest = w.nearest;
        r.f.put16(T + ctl::STATE, w.state);
        // The countdown is signed: 0 and 0xFFFF (-1) both lead to a new pick, while 5 becomes 4
        // and 1 becomes 0 without one. The reload agrees with the draw masked by 0x4FF: 0xFFFF
        // gives 0x4FF and 0xFB00 gives 0.
        r.f.put16(T + ctl::RETARGET, w.retarget);
        r.f.put16(O + act::RUN, w.actor_run);
        r.f.put16(O + act::STATE, w.actor_state);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.draws = w.random;
        r.f.run(st241::F_06099F3A);
        EXPECT_EQ(r.order(), w.calls);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ(r.f.get16(T + ctl::RETARGET), w.retarget_after);
        // ORing the three pad words lets one comparison cover them: the result is 0 only when all
        // three were cleared.
        const uint32_t pad =
            r.f.get16(O + act::HELD) | r.f.get16(O + act::PRESSED) | r.f.get16(O + act::CHANGED);
        EXPECT_EQ(pad, w.cleared ? 0u : 0xEEEEu);
        for (const call_rec &c : r.f.calls) {
            // The callee decides what R4 must hold: the task for these four, the actor for the
            // rest. Random draws are exempt, and they do not appear in order() either.
            const bool on_task = c.addr == CHOOSE || c.addr == GUARD || c.addr == FREE || c.addr == STEER;
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_task ? T : O));
            }
        }
        if (w.state == 0 && w.state_after == 16) {
            EXPECT_EQ(r.f.get8(O + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(O + act::MOTION), 2u);
            EXPECT_EQ(r.f.get32(O + act::VX) | r.f.get32(O + act::VHEIGHT), 0u);
        }
        // The opponent is stored on every such frame, whether or not the countdown ran out.
        if (w.nearest != 0 && w.state == 16 && !w.event && w.actor_state < 2) {
            EXPECT_EQ(gt_hex(r.f.get32(T + ctl::OPPONENT)), gt_hex(w.nearest));
        }
        EXPECT_EQ(r.drawn, w.random.size());
    }
}

constexpr int32_t F = 0x10000;  // 1.0

TEST(St241ControlA, CloseRangeChoice) {
    // dx and dz are foe minus actor. Only their size counts for the ranges; the sign of dx picks
    // the jump's direction. Heights grow downward, so -20.0 over a floor of 0 is airborne.
    struct row {
        const char *name;
        int32_t dx, o_height, o_floor, p_height, p_floor, dz;
        uint32_t roll;
        std::vector<uint32_t> random;
        uint16_t held, pressed;  // 0xEEEE: not written
        bool turn;
    };
    const uint16_t N = 0xEEEE;
    // clang-format off
    const row rows[] = {
        {"roll failed", 16 * F, 0, 0, 0, 0, 0, 0x100, {}, N, N, false},
        {"depth past 16", 16 * F, 0, 0, 0, 0, 16 * F + 1, 1, {}, N, N, false},
        {"depth of 16, odd, close: 0x0001", 47 * F, 0, 0, 0, 0, -16 * F, 1, {1}, 0, 1, true},
        {"grounded, even, close: down 0x0001", -47 * F, 0, 0, 0, 0, 0, 1, {2}, 0x20, 1, true},
        {"grounded, odd, 48: 0x0004", 48 * F, 0, 0, 0, 0, 0, 1, {3}, 0, 4, true},
        {"grounded, even, 95: down 0x0004", 95 * F, 0, 0, 0, 0, 0, 1, {0}, 0x20, 4, true},
        {"grounded, 96: nothing after one draw", 96 * F, 0, 0, 0, 0, 0, 1, {0}, N, N, false},
        {"grounded, 128: no jump draw", 128 * F, 0, 0, 0, 0, 0, 1, {0}, N, N, false},
        {"grounded, jump hit toward larger X", 129 * F, 0, 0, 0, 0, 0, 1, {0x10}, 0x90, N, false},
        {"grounded, jump hit toward smaller X", -129 * F, 0, 0, 0, 0, 0, 1, {0x20}, 0x50, N, false},
        {"grounded, jump missed, then the second draw", 150 * F, 0, 0, 0, 0, 0, 1, {1, 0}, N, N, false},
        {"grounded, 160: no jump draw", 160 * F, 0, 0, 0, 0, 0, 1, {0}, N, N, false},
        {"grounded above a lower foe, 96: nothing", 96 * F, 0, 0, 8 * F, 8 * F, 0, 1, {0}, N, N, false},
        {"foe airborne, close: 0x0004", 40 * F, 0, 0, -10 * F, 0, 0, 1, {}, 0, 4, true},
        {"foe airborne, 48: 0x0001", 48 * F, 0, 0, -10 * F, 0, 0, 1, {}, 0, 1, true},
        {"foe airborne, 96 high: nothing", 40 * F, 0, 0, -96 * F, 0, 0, 1, {}, N, N, false},
        {"above, close: 0x0001", 40 * F, -20 * F, 0, 0, 0, 0, 1, {}, 0, 1, true},
        {"above, 80 high: down 0x0004", 40 * F, -80 * F, 0, 0, 0, 0, 1, {}, 0x20, 4, true},
        {"above, 60 wide: 0x0004", 60 * F, -20 * F, 0, 0, 0, 0, 1, {}, 0, 4, true},
        {"above, 64 wide: down 0x0004", 64 * F, -20 * F, 0, 0, 0, 0, 1, {}, 0x20, 4, true},
        {"above, 96 wide: nothing", 96 * F, -20 * F, 0, 0, 0, 0, 1, {}, N, N, false},
        {"both airborne, foe above: down 0x0004", 90 * F, -20 * F, 0, -40 * F, 0, 0, 1, {}, 0x20, 4, true},
        {"both airborne, foe above, 96 high: nothing", 10 * F, -20 * F, 0, -116 * F, 0, 0, 1, {}, N, N, false},
        {"airborne over a grounded foe level: nothing", 10 * F, 0, 8 * F, 0, 0, 0, 1, {}, N, N, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(0);
        r.f.put32(O + act::X, 0x01000000);
        r.f.put32(P + act::X, 0x01000000 + (uint32_t)w.dx);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.o_height);
        r.f.put32(O + act::FLOOR, (uint32_t)w.o_floor);
        r.f.put32(P + act::HEIGHT, (uint32_t)w.p_height);
        r.f.put32(P + act::FLOOR, (uint32_t)w.p_floor);
        r.f.put32(O + act::DEPTH, 0x00400000);
        r.f.put32(P + act::DEPTH, 0x00400000 + (uint32_t)w.dz);
        // The roll is judged by its low byte: 0x100 counts as failed although the register is not
        // 0.
        r.f.stub_ret(game::F_0606EF58, w.roll);
        // On the ground the jump draw comes first, and only for a distance above 128.0 and below
        // 160.0; the odd or even draw follows. At 150.0 the draws {1, 0} miss the jump, then come
        // out even, but 96.0 or more gives no press.
        r.draws = w.random;
        r.f.run(st241::F_0609A04E);
        EXPECT_EQ(calls_to(r.f, k0::F_06012336).size(), w.random.size());
        // The held word combines directions: 0x90 is 0x80 toward larger X plus 0x10 for up, and
        // 0x50 has 0x40 toward smaller X instead.
        EXPECT_EQ(r.f.get16(O + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(O + act::PRESSED), w.pressed);
        const auto turn = calls_to(r.f, game::F_0606EEFE);
        // An ASSERT, because turn[0] is read below; a wrong count ends the whole test, so later
        // rows do not run.
        ASSERT_EQ(turn.size(), w.turn ? 1u : 0u);
        if (w.turn) {
            EXPECT_EQ(gt_hex(turn[0].r[4]), gt_hex(O));
            EXPECT_EQ(gt_hex(turn[0].r[5]), gt_hex(P));
        }
        // The roll is asked for in every row, even where the depth already rules the choice out;
        // at(0) throws if it was not.
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606EF58).at(0).r[4]), gt_hex(O));
    }
}

}  // namespace
