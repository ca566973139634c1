// Kind C's computer control: the task's states (start, wait and engage, fight, retreat, off the stage,
// end) and the attack decisions' answers.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// The records lie 0x400 bytes apart and the rig clears 440 bytes of each actor-sized one, so they
// do not overlap.
constexpr uint32_t C = 0x060C0800u, A = 0x060C1000u, O = 0x060C1400u, E1 = 0x060C1800u, E2 = 0x060C1C00u;
constexpr uint32_t NOTICE = 0x060C2000u;
// In 16.16 fixed point the stage edges are at 256.0 and 512.0, and the rig puts the actor midway
// at 384.0.
constexpr uint32_t LEFT = 0x01000000u, RIGHT = 0x02000000u;

// The default set-up is an actor that is alive and on the stage, with no event running, so that no
// ending rule fires unless a row asks for it. A test changes the fields it is about after
// construction.
struct control_rig {
    guest_fixture f{&st052_module};
    control_rig() {
        f.fill(C, C + 36, 0);
        for (uint32_t r : {A, O, E1, E2, NOTICE}) f.fill(r, r + 440, 0);
        f.put16(C + ctl::RUN, 1);
        f.put32(C + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put32(A + act::X, 0x01800000u);
        f.put32(game::CAMERA + cam::EDGE_L, LEFT);
        f.put32(game::CAMERA + cam::EDGE_R, RIGHT);
        // The two other actors sit in entries 1 and 2 of the pointer list. Their scores differ, 10
        // and 20, so a mix-up between them would show.
        f.put32(k0::STORY_ACTORS + 4, E1);
        f.put32(k0::STORY_ACTORS + 8, E2);
        f.put16(E1 + act::SCORE, 10);
        f.put16(E2 + act::SCORE, 20);
        f.put8(k0::STORY_EVENT, 0);
        // This callee has to work, not just be logged, because the distances are computed through
        // it. The negation is done on the unsigned value, so even 0x80000000 does not overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t s : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4,
                           game::F_0606CBF8, k0::F_060093FA, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, k0::F_060094F4})
            f.stub(s);
        f.stub_ret(k0::F_06009478, NOTICE);
    }
    // The absolute-value helper is left out, so the expected lists show the decisions and not the
    // arithmetic.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
    void run() {
        // The decision is stubbed here and not in the constructor, because AttackDecisions uses
        // the same rig and runs that routine for real.
        f.stub(st052::F_0609FB50);
        f.c.r[4] = C;
        f.run(0x0609F632u);
    }
};

TEST(St052KindCControl, FightStates) {
    struct row {
        const char *name;
        uint16_t state;
        int16_t points, max, timer;
        uint16_t actor_state;
        uint32_t nearest;
        std::vector<uint32_t> want;
        uint16_t state_after;
        int16_t timer_after;
    };
    // The names follow the order of a full step: pick a target, draw the new count, steer, look
    // for the nearest opponent, decide, guard. States 16 and 17 differ in the steering routine,
    // IN1 or IN2. The control record starts without a target, so steering appears only in rows
    // where the pick supplies one.
    const uint32_t PICK = game::F_0606ECF2, NEAR = game::F_0606EA28, RND = k0::F_06012336,
                   DEC = st052::F_0609FB50, GUARD = game::F_0606CBF8, IN1 = game::F_0606C70E,
                   IN2 = game::F_0606C8B4;
    // clang-format off
    const row rows[] = {
        {"19: 5 of 11 is not below half", 19, 5, 11, 3, 1, O, {NEAR, DEC, GUARD}, 19, 2},
        {"19: 4 of 11 retreats", 19, 4, 11, 3, 1, O, {}, 32, 3},
        {"19: half of -3 is -1: -2 retreats", 19, -2, -3, 3, 1, O, {}, 32, 3},
        {"19: half of -3 is -1: -1 fights", 19, -1, -3, 3, 1, O, {NEAR, DEC, GUARD}, 19, 2},
        {"19: not yet active, no points test", 19, 0, 11, 3, 0, O, {NEAR, DEC, GUARD}, 19, 2},
        {"16: timer 1 runs out without a re-pick", 16, 9, 9, 1, 1, 0, {NEAR}, 16, 0},
        {"16: the re-pick and the steering", 16, 9, 9, 0, 1, O, {PICK, RND, IN1, NEAR, DEC, GUARD}, 16, 0x401},
        {"17: the second input step", 17, 9, 9, 0, 1, O, {PICK, RND, IN2, NEAR, DEC, GUARD}, 17, 0x401},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r;
        r.f.put16(C + ctl::STATE, w.state);
        r.f.put16(C + ctl::RETARGET, (uint16_t)w.timer);
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put16(A + act::POINTS_MAX, (uint16_t)w.max);
        r.f.stub_ret(PICK, O);
        r.f.stub_ret(NEAR, w.nearest);
        // The new timer keeps 0x0401 of 0x0501, in line with the counts that the tasks of kinds A
        // and B draw.
        r.f.random_script({0x0501});
        r.run();
        EXPECT_EQ(r.called(), w.want);
        EXPECT_EQ(r.f.get16(C + ctl::STATE), w.state_after);
        EXPECT_EQ((int16_t)r.f.get16(C + ctl::RETARGET), w.timer_after);
        if (!r.f.calls.empty() && r.f.calls.back().addr == GUARD) {
            EXPECT_EQ(r.f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(C));
        }
    }
}

// An actor that is gone ends the task before the event byte is read, but state 48 waits while that
// byte is set. With the byte clear the pads are cleared in whatever state the task is, even in 50,
// which does nothing more.
TEST(St052KindCControl, WaitRetreatAndEnd) {
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t action, event;
        uint32_t x, ox, oz;
        uint32_t nearest;
        uint16_t state_after, actor_state_after;
        uint8_t action_after, facing_after;
        bool notice, off, freed, pads_cleared;
    };
    // clang-format off
    const row rows[] = {
        {"1: waiting once set up", 1, 1, 4, 0, 0, 0x01800000, 0, 0, 0, 18, 1, 64, 9, false, false, false, true},
        {"0: standing once set up", 0, 1, 4, 0, 0, 0x01800000, 0, 0, 0, 16, 1, 16, 9, false, false, false, true},
        {"0: not yet set up", 0, 0, 4, 0, 0, 0x01800000, 0, 0, 0, 0, 0, 0, 9, false, false, false, true},
        {"18: near in X, not in depth: keeps waiting", 18, 1, 4, 64, 0, 0x01800000, 0x01800000 + 0x9FFFFF, 0x300000, O, 18, 1, 64, 9, false, false, false, true},
        {"18: near: engages and faces", 18, 1, 4, 64, 0, 0x01800000, 0x01700000, 0x2FFFFF, O, 17, 1, 3, 1, true, false, false, true},
        {"18: equal X faces 0", 18, 1, 4, 64, 0, 0x01800000, 0x01800000, 0, O, 17, 1, 3, 0, true, false, false, true},
        {"18: out of the waiting action: engages far away", 18, 1, 4, 16, 0, 0x01800000, 0x03000000, 0x800000, O, 17, 1, 3, 0, true, false, false, true},
        {"18: at the left edge less 128 exactly: stays", 18, 1, 4, 64, 0, LEFT - 0x800000, 0, 0, 0, 18, 1, 64, 9, false, false, false, true},
        {"18: past it: off the stage", 18, 1, 4, 64, 0, LEFT - 0x800001, 0, 0, 0, 48, 2, 64, 9, false, true, false, true},
        {"32: standing past the right edge: runs, then off", 32, 1, 4, 16, 0, RIGHT + 0x800001, 0, 0, 0, 48, 2, 65, 9, false, true, false, true},
        {"32: running near: turns away", 32, 1, 4, 65, 0, 0x01800000, 0x01800000, 0, O, 32, 1, 65, 1, false, false, false, true},
        {"32: running, the opponent 128 away: no turn", 32, 1, 4, 65, 0, 0x01800000, 0x01000000, 0, O, 32, 1, 65, 9, false, false, false, true},
        {"the event byte: nothing at all", 16, 1, 4, 16, 1, 0x01800000, 0, 0, 0, 16, 1, 16, 9, false, false, false, false},
        {"the actor removed: the end at once", 16, 2, 4, 16, 1, 0x01800000, 0, 0, 0, 49, 2, 16, 9, false, false, true, false},
        {"48 waits for the event byte", 48, 2, 4, 16, 1, 0x01800000, 0, 0, 0, 48, 2, 16, 9, false, false, false, false},
        {"49: freed", 49, 2, 4, 16, 0, 0x01800000, 0, 0, 0, 49, 2, 16, 9, false, false, true, true},
        {"50: the pads, nothing else", 50, 1, 4, 16, 0, 0x01800000, 0, 0, 0, 50, 1, 16, 9, false, false, false, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r;
        guest_fixture &f = r.f;
        f.put16(C + ctl::STATE, w.state);
        f.put16(A + act::STATE, w.actor_state);
        f.put16(A + act::RUN, w.actor_run);
        f.put8(A + act::ACTION, w.action);
        // 9 is not a facing the task writes, so a row that expects 9 shows the byte was left
        // alone.
        f.put8(A + act::FACING, 9);
        f.put8(k0::STORY_EVENT, w.event);
        f.put32(A + act::X, w.x);
        f.put32(O + act::X, w.ox);
        f.put32(O + act::DEPTH, w.oz);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + o, 0x0F0F);
        f.stub_ret(game::F_0606EA28, w.nearest);
        r.run();
        EXPECT_EQ(f.get16(C + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get16(A + act::STATE), w.actor_state_after);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(calls_to(f, k0::F_06009478).size(), w.notice ? 1u : 0u);
        EXPECT_EQ(calls_to(f, k0::F_060093FA).size(), w.freed ? 1u : 0u);
        // Leaving the stage adds 8 to the score of both other actors: 10 becomes 18 and 20 becomes
        // 28.
        EXPECT_EQ(f.get16(E1 + act::SCORE), w.off ? 18u : 10u);
        EXPECT_EQ(f.get16(E2 + act::SCORE), w.off ? 28u : 20u);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) {
            EXPECT_EQ(f.get16(A + o), w.pads_cleared ? 0u : 0x0F0Fu) << o;
        }
        // Engaging stores the opponent as the target with a countdown of 256, so the first re-pick
        // comes only after that has run out. The notice object is placed at height -72.0, and
        // smaller heights are higher up.
        if (w.notice) {
            EXPECT_EQ(gt_hex(f.get32(C + ctl::TARGET)), gt_hex(O));
            EXPECT_EQ(f.get16(C + ctl::RETARGET), 256u);
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 0u);
            EXPECT_EQ(gt_hex(f.get32(NOTICE + act::HEIGHT)), gt_hex(0u - 0x00480000u));
            const auto alloc = calls_to(f, k0::F_06009478);
            EXPECT_EQ(alloc[0].r[4], 176u);
            EXPECT_EQ(alloc[0].r[5], 528u);
            EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_060776F8));
        }
        // This picks out the row that starts the retreat from standing: the run begins at 3.0 in
        // the same step that finds the actor past the edge.
        if (w.action == 16 && w.state == 32) {
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(0x00030000u));
        }
    }
}

// The decision is run directly with scripted random draws, and the number of draws is checked too,
// so a row also shows how many chances were consulted before the answer. When nothing is chosen
// the pad words stay at 0xFFFF.
TEST(St052KindCControl, AttackDecisions) {
    struct row {
        const char *name;
        uint32_t dx, dy_o, dz;  // dy_o: the opponent's height above the floor
        int32_t a_up;
        int8_t difficulty;
        std::vector<uint32_t> draws;
        uint32_t held, pressed;  // 0xFFFF: kept
        bool turns;
    };
    constexpr uint32_t K = 0xFFFF;
    // clang-format off
    const row rows[] = {
        {"out of reach in depth", 0x100000, 0, 0x100001, 0, 0, {}, K, K, false},
        {"128.0 exactly: no jump draw", 0x800000, 0, 0x100000, 0, 0, {1}, K, K, false},
        {"past 128: the jump", 0x800001, 0, 0, 0, 0, {0x10}, 0x90, K, false},
        {"past 128: no jump, the parity draw", 0x800001, 0, 0, 0, 0, {0x11, 1}, K, K, false},
        {"odd, 79.99: toward and 4", 0x4FFFFF, 0, 0, 0, 0, {1}, 0x80, 4, true},
        {"odd, 20: 1", 0x140000, 0, 0, 0, 0, {1}, 0, 1, true},
        {"even, 20: down and 1", 0x140000, 0, 0, 0, 0, {0}, 0x20, 1, true},
        {"even, difficulty 2, 40", 0x280000, 0, 0, 0, 2, {0}, 0xA0, 1, true},
        {"even, difficulty 2, 50", 0x320000, 0, 0, 0, 2, {0}, 0x20, 4, true},
        {"even, difficulty 2, 70", 0x460000, 0, 0, 0, 2, {0}, 0xA0, 4, true},
        {"even, difficulty 0, 40: nothing", 0x280000, 0, 0, 0, 0, {0}, K, K, false},
        {"even, difficulty 1, 40: three gates", 0x280000, 0, 0, 0, 1, {0, 1, 1, 0x10}, 0xA0, 4, true},
        {"opponent right above", 0xA0000, 0x640000, 0, 0, 0, {}, 0, 4, true},
        {"opponent high above", 0xA0000, 0xC80000, 0, 0, 0, {}, 0x20, 4, true},
        {"the actor above", 0x280000, 0, 0, 0x460000, 0, {}, 0x20, 1, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r;
        guest_fixture &f = r.f;
        constexpr uint32_t FLOOR = 0x00800000u, X = 0x01000000u;
        f.put32(C + ctl::OPPONENT, O);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(O + act::FLOOR, FLOOR);
        // Height is subtracted from the floor because it grows downwards. With the floor at 128.0,
        // an opponent 200.0 up is stored as -72.0, which wraps to 0xFFB80000.
        f.put32(A + act::HEIGHT, FLOOR - (uint32_t)w.a_up);
        f.put32(O + act::HEIGHT, FLOOR - w.dy_o);
        f.put32(A + act::X, X);
        f.put32(O + act::X, X + w.dx);
        f.put32(O + act::DEPTH, w.dz);
        f.put8(k0::DIFFICULTY, (uint8_t)w.difficulty);
        f.put16(A + act::HELD, K);
        f.put16(A + act::PRESSED, K);
        // Scripts are set for one, two and four draws. A row with another number of draws needs
        // its own line here.
        if (w.draws.size() == 1) f.random_script({w.draws[0]});
        if (w.draws.size() == 2) f.random_script({w.draws[0], w.draws[1]});
        if (w.draws.size() == 4) f.random_script({w.draws[0], w.draws[1], w.draws[2], w.draws[3]});
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        f.c.r[4] = C;
        f.run(st052::F_0609FB50);
        EXPECT_EQ(f.get16(A + act::HELD), w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(f.draws(), (int)w.draws.size());
        EXPECT_EQ(calls_to(f, game::F_0606EEFE).size(), w.turns ? 1u : 0u);
    }
}

}  // namespace
