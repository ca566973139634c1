// The stage fighter under computer control: the control task's states, target draws and services, and the
// decision tree's presses and completion flags by the distances and the draws.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime.h"

namespace {

constexpr uint32_t T = 0x060C3000u, A = 0x060C1000u, O = 0x060C1400u, TARGET = 0x060C1800u;

// Harness for one run of the control task: its services are stubbed or scripted, so what remains
// visible is the state logic, its field writes and the order of its calls.
struct control_rig {
    guest_fixture f{&st292_module};
    control_rig() {
        // These stubs spoil r4 on return, as a real callee may. Task code that relied on r4 after
        // a call would hand 0xDEAD0004 to the guard, where the test expects T.
        for (uint32_t s :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, st292::F_0609B878})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.stub_ret(game::F_0606ECF2, TARGET);
        f.stub_ret(game::F_0606EA28, O);
        f.fill(T, T + 128, 0);
        f.fill(A, A + 440, 0);
        f.put32(T + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put16(A + act::HELD, 0x11);
        f.put16(A + act::PRESSED, 0x22);
        f.put16(A + act::CHANGED, 0x33);
        f.put8(k0::STORY_EVENT, 0);
    }
    void run() {
        f.c.r[4] = T;
        f.run(0x0609B76C);
    }
    std::vector<uint32_t> routines() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// Each row gets a new rig and one run of the task, then compares the calls, the next state and the
// pads. The rows with the event set fix a priority: a leaving fighter frees the task even there,
// while a present one makes it return with the pads untouched.
TEST(St292FighterControl, TaskStates) {
    struct row {
        const char *name;
        uint16_t state, fighter_state, run_len;
        uint8_t event;
        // A countdown used in state 16: 0 makes the task choose a target and draw a new count,
        // while 5 drops to 4 without a draw.
        int16_t retarget;
        uint32_t nearest;
        uint16_t state_after;
        // True when the task wipes the pad words. State 49 wipes them and frees the task as well,
        // but a free caused by the fighter's own fields leaves them alone.
        bool cleared;
        std::vector<uint32_t> calls;
    };
    const uint32_t ECF2 = game::F_0606ECF2, RND = k0::F_06012336, C70E = game::F_0606C70E,
                   EA28 = game::F_0606EA28, TREE = st292::F_0609B878, GUARD = game::F_0606CBF8,
                   FREE = k0::F_060093FA;
    // clang-format off
    const row rows[] = {
        {"0, the fighter not up yet", 0, 0, 4, 0, 0, O, 0, true, {}},
        {"0, the fighter up: stood up, active", 0, 1, 4, 0, 0, O, 16, true, {game::F_0606C5F0}},
        {"16, a new target, the tree and the guard", 16, 1, 4, 0, 0, O, 16, true, {ECF2, RND, C70E, EA28, TREE, GUARD}},
        {"16, counting down: no draw", 16, 1, 4, 0, 5, O, 16, true, {C70E, EA28, TREE, GUARD}},
        {"16, no opponent: no tree, no guard", 16, 1, 4, 0, 5, 0, 16, true, {C70E, EA28}},
        {"16 in the event mode: nothing, the pads kept", 16, 1, 4, 1, 0, O, 16, false, {}},
        {"16, the fighter leaving, even in the event mode: freed", 16, 2, 4, 1, 0, O, 49, false, {FREE}},
        {"0, the fighter freed: freed", 0, 0, 0, 0, 0, O, 49, false, {FREE}},
        {"5: only the pads cleared", 5, 1, 4, 0, 0, O, 5, true, {}},
        {"49: the pads cleared, freed", 49, 1, 4, 0, 0, O, 49, true, {FREE}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r;
        r.f.random_script({0x12345});
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put16(A + act::STATE, w.fighter_state);
        r.f.put16(A + act::RUN, w.run_len);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put16(T + ctl::RETARGET, (uint16_t)w.retarget);
        r.f.put32(T + ctl::TARGET, TARGET);
        r.f.stub_ret(game::F_0606EA28, w.nearest);
        r.f.put32(A + act::VX, 0x5555);
        r.run();
        EXPECT_EQ(r.routines(), w.calls);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.cleared ? 0u : 0x11u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.cleared ? 0u : 0x33u);
        if (w.state == 0 && w.state_after == 16) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(r.f.get32(A + act::VX), 0u);
        }
        if (!w.calls.empty() && w.calls[0] == ECF2) {
            // 0x12345 & 0x4FF: the low twelve bits, 0x345, lose 0x300 because the mask has bit 10
            // but not bits 8 and 9, which leaves 0x45.
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0x45u) << "the draw's low bits & 0x4FF";
            EXPECT_EQ(gt_hex(r.f.get32(T + ctl::TARGET)), gt_hex(TARGET));
        }
        if (w.retarget == 5 && w.state == 16 && w.event == 0) {
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 4u);
        }
        // PR holds the SH-2 return address, and a subroutine call overwrites it. Finding the
        // sentinel there means the task had its caller's PR back in place and jumped, so the
        // callee returns straight to that caller. For the guard, T in r4 also shows that the
        // argument was reloaded after the stubs spoiled it.
        for (const call_rec &k : r.f.calls)
            if (k.addr == GUARD || k.addr == FREE) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(T));
                EXPECT_EQ(gt_hex(k.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            }
    }
}

// The decision tree against the nearest opponent.
struct tree_rig {
    guest_fixture f{&st292_module};
    tree_rig() {
        // Returns the absolute value of r4, so a distance counts the same to either side. The
        // negation is unsigned, so 0x80000000 wraps to itself instead of overflowing.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        f.fill(T, T + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(T + ctl::ACTOR, A);
        f.put32(T + ctl::OPPONENT, O);
        // Both fighters start at the same X, so a row's dx is the whole gap and O stands at A's
        // place or at a larger X. The direction bit held is therefore 0x80 for a positive gap and
        // 0x40 for a zero one.
        f.put32(A + act::X, 0x01000000);
        f.put32(O + act::X, 0x01000000);
    }
};

struct tree_row {
    const char *name;
    uint32_t dx;          // O's X minus A's
    uint32_t a_up, o_up;  // heights above the floor 0x00800000 (0: on the ground)
    uint32_t dz;
    uint8_t action, facing;
    // Results of the random routine in the order the tree takes them. On the ground the first is
    // tested for the jump and special bits, the second picks the odd or even table by its low bit,
    // and later ones gate the longer-range presses. For example, {1, 1, 1, 0x20} at 0xC00000 picks
    // odd, misses once and then hits, giving changed 4.
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    uint32_t flag;  // the completion flag written (0: none)
    // Whether F_0606EEFE is called. Each row that turns also writes PRESSED, but the release of
    // action 221 presses 0x1000 without turning, and the rows that set a flag do not turn.
    bool turn;
    // Checked on its own, since a branch could give the right presses yet take one draw too many
    // and shift the random sequence for whatever runs next.
    size_t n_draws;
};

TEST(St292FighterControl, DecisionTree) {
    const uint32_t FL = 0x00800000;
    (void)FL;
    // clang-format off
    const std::vector<tree_row> rows = {
        {"depth 16.0 goes on", 0x200000, 0, 0, 0x100000, 16, 0, {1, 1}, 0x80, 4, 0, 0, true, 2},
        {"depth beyond 16.0: nothing", 0x200000, 0, 0, 0x100001, 16, 0, {}, 0, 0, 0, 0, false, 0},
        {"the same X: toward bit 0x40", 0, 0, 0, 0, 16, 0, {1, 1}, 0x40, 4, 0, 0, true, 2},
        {"action 221 near: the release", 0x7FFFFF, 0, 0, 0, 221, 0, {}, 0, 0x1000, 0, 0, false, 0},
        {"action 221 at 0x800000: nothing", 0x800000, 0, 0, 0, 221, 0, {}, 0, 0, 0, 0, false, 0},
        {"far, the jump draw hits", 0x900000, 0, 0, 0, 16, 0, {0x10}, 0x90, 0, 0, 0, false, 1},
        {"far in 221, the jump draw misses: nothing", 0x900000, 0, 0, 0, 221, 0, {1}, 0, 0, 0, 0, false, 1},
        {"the special draw: the flag of the facing side", 0x200000, 0, 0, 0, 16, 1, {0x40}, 0, 0, 0x1000, 350, false, 1},
        {"odd, below 0x300000", 0x2FFFFF, 0, 0, 0, 16, 0, {1, 1}, 0x80, 4, 0, 0, true, 2},
        {"odd, below 0x400000", 0x350000, 0, 0, 0, 16, 0, {1, 1}, 0, 1, 0, 0, true, 2},
        {"odd, below 0x500000", 0x450000, 0, 0, 0, 16, 0, {1, 1}, 0, 4, 0, 0, true, 2},
        {"odd, below 0x600000", 0x550000, 0, 0, 0, 16, 0, {1, 1}, 0x80, 1, 0, 0, true, 2},
        {"odd, below 0x800000", 0x700000, 0, 0, 0, 16, 0, {1, 1}, 0x80, 4, 0, 0, true, 2},
        {"odd, below 0x1000000, the draw hits", 0xC00000, 0, 0, 0, 16, 0, {1, 1, 0}, 0, 0, 1, 346, false, 3},
        {"odd, below 0x1000000, both draws miss", 0xC00000, 0, 0, 0, 16, 0, {1, 1, 1, 1}, 0, 0, 0, 0, false, 4},
        {"odd, below 0x1000000, the second hits", 0xC00000, 0, 0, 0, 16, 0, {1, 1, 1, 0x20}, 0, 0, 4, 346, false, 4},
        {"odd, below 0x2000000, the draw hits", 0x1800000, 0, 0, 0, 16, 0, {1, 1, 0}, 0, 0, 4, 346, false, 3},
        {"odd, far: the heights, nothing", 0x3000000, 0, 0, 0, 16, 0, {1, 1}, 0, 0, 0, 0, false, 2},
        {"even, below 0x300000", 0x100000, 0, 0, 0, 16, 0, {1, 0}, 0x20, 1, 0, 0, true, 2},
        {"even, below 0x500000", 0x400000, 0, 0, 0, 16, 0, {1, 2}, 0x20, 4, 0, 0, true, 2},
        {"even, below 0x800000: slot 10", 0x600000, 0, 0, 0, 16, 0, {1, 0}, 0, 0, 1, 330, false, 2},
        {"even, below 0x1000000, the draw hits", 0xC00000, 0, 0, 0, 16, 0, {1, 0, 0}, 0, 0, 4, 330, false, 3},
        {"O in the air, close: slot 8 with 0x01", 0x500000, 0, 0x500000, 0, 16, 0, {}, 0, 0, 1, 322, false, 0},
        {"O in the air, dy 0x700000: slot 8 with 0x04", 0x500000, 0, 0x700000, 0, 16, 0, {}, 0, 0, 4, 322, false, 0},
        {"A above O, close: down and 0x01", 0x300000, 0x400000, 0, 0, 16, 0, {}, 0x20, 1, 0, 0, true, 0},
        {"A above O, farther: down and 0x04", 0x700000, 0x500000, 0, 0, 16, 0, {}, 0x20, 4, 0, 0, true, 0},
        {"A above O, too far: nothing", 0x800000, 0x500000, 0, 0, 16, 0, {}, 0, 0, 0, 0, false, 0},
        {"both up, O above A, close: 0x01", 0x300000, 0x100000, 0x500000, 0, 16, 0, {}, 0, 1, 0, 0, true, 0},
        {"both up, O above A, dx 0x500000, dy 0x580000: 0x04", 0x500000, 0x100000, 0x680000, 0, 16, 0, {}, 0, 4, 0, 0, true, 0},
        {"both up at the same height: nothing", 0x300000, 0x100000, 0x100000, 0, 16, 0, {}, 0, 0, 0, 0, false, 0},
    };
    // clang-format on
    for (const tree_row &w : rows) {
        SCOPED_TRACE(w.name);
        tree_rig r;
        const uint32_t floor = 0x00800000;
        r.f.put32(A + act::FLOOR, floor);
        r.f.put32(O + act::FLOOR, floor);
        // HEIGHT grows downward, so a raised fighter has a smaller value than its floor: a_up
        // 0x400000 gives 0x00400000, and 0 gives HEIGHT equal to FLOOR, the grounded case. With
        // a_up 0x100000 and o_up 0x680000 the vertical gap is 0x580000.
        r.f.put32(A + act::HEIGHT, floor - w.a_up);
        r.f.put32(O + act::HEIGHT, floor - w.o_up);
        r.f.put32(O + act::X, 0x01000000 + w.dx);
        r.f.put32(O + act::DEPTH, w.dz);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        if (!w.draws.empty()) {
            if (w.draws.size() == 1) r.f.random_script({w.draws[0]});
            if (w.draws.size() == 2) r.f.random_script({w.draws[0], w.draws[1]});
            if (w.draws.size() == 3) r.f.random_script({w.draws[0], w.draws[1], w.draws[2]});
            if (w.draws.size() == 4) r.f.random_script({w.draws[0], w.draws[1], w.draws[2], w.draws[3]});
        }
        r.f.c.r[4] = T;
        r.f.run(st292::F_0609B878);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        for (uint32_t at : {322u, 330u, 346u, 350u})
            EXPECT_EQ(r.f.get8(A + at), at == w.flag ? 1u : 0u) << at;
        const auto turns = calls_to(r.f, game::F_0606EEFE);
        EXPECT_EQ(turns.size(), w.turn ? 1u : 0u);
        if (w.turn) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
        }
        EXPECT_EQ(calls_to(r.f, k0::F_06012336).size(), w.n_draws) << "the draws";
    }
    // The roll failing: nothing, no draw.
    tree_rig q;
    // The rig's roll of 1 lets the tree proceed, while 0x100 ends it at once: the single recorded
    // call is the roll itself, so no distance was measured and no random number drawn.
    q.f.stub_ret(game::F_0606EF58, 0x100);
    q.f.c.r[4] = T;
    q.f.run(st292::F_0609B878);
    EXPECT_EQ(q.f.calls.size(), 1u);
    EXPECT_EQ(q.f.get16(A + act::PRESSED), 0u);
}

}  // namespace
