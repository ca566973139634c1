// Kind E's computer control: the task's states and its gate, and the attack choice's answers.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Runs the control task of Kind E against guest memory laid out by hand, with the routines it
// calls replaced by recorded stubs. The task record C points to actor A, and the opponent and
// target are bare addresses in the same region. One test enters the task itself and follows its
// state, retarget countdown and pad words through one call. The other two enter the attack choice
// directly, which answers by writing A's pad words or its finished-command flags. Those flags are
// the same bytes that the gauge-move tests feed in by hand.
constexpr uint32_t C = 0x060C0800u, A = 0x060C1000u, O = 0x060C1400u, TARGET = 0x060C1800u;

// Starts from the case where nothing holds the task back: it is running, its actor is set up and
// the story event byte is 0. A test row then changes only what it needs, so the zero fill matters:
// any field a row leaves alone reads as 0.
struct control_rig {
    guest_fixture f{&st052_module};
    control_rig() {
        f.fill(C, C + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put16(C + ctl::RUN, 1);
        f.put32(C + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
    }
    // Keeps the addresses in call order. Comparing the whole list makes a missing, extra or
    // swapped call fail, not just a wrong one.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St052KindEControl, TaskStates) {
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t event;
        int16_t timer;
        uint32_t target_found, nearest;
        std::vector<uint32_t> want;
        uint16_t state_after;
        int16_t timer_after;
        bool pads_cleared;
    };
    // In state 16, outside an event, the expected order is fixed. PICK and RND come first when the
    // countdown has run out, STEER follows only if PICK found a target, NEAR runs either way, and
    // CHOICE follows only if NEAR returned an opponent.
    const uint32_t RESET = game::F_0606C5F0, PICK = game::F_0606ECF2, STEER = game::F_0606C8B4,
                   NEAR = game::F_0606EA28, RND = k0::F_06012336, FREE = k0::F_060093FA,
                   CHOICE = st052::F_060A3F26;
    // clang-format off
    const row rows[] = {
        {"state 0, actor not set up: waits", 0, 0, 4, 0, 5, 0, 0, {}, 0, 5, true},
        {"state 0: placed standing", 0, 1, 4, 0, 5, 0, 0, {RESET}, 16, 0, true},
        {"state 16, counting down, no target", 16, 1, 4, 0, 5, 0, 0, {NEAR}, 16, 4, true},
        {"state 16, re-pick, steer, choice", 16, 1, 4, 0, 0, TARGET, O, {PICK, RND, STEER, NEAR, CHOICE}, 16, 0x0401, true},
        {"state 16, a negative countdown re-picks", 16, 1, 4, 0, -3, 0, 0, {PICK, RND, NEAR}, 16, 0x0401, true},
        {"state 16, a re-pick finding nobody", 16, 1, 4, 0, 0, 0, 0, {PICK, RND, NEAR}, 16, 0x0401, true},
        {"the event byte: nothing", 16, 1, 4, 1, 5, 0, 0, {}, 16, 5, false},
        {"the actor removed: freed at once, even in an event", 16, 2, 4, 1, 5, 0, 0, {FREE}, 49, 5, false},
        {"the actor's record freed", 0, 1, 0, 0, 5, 0, 0, {FREE}, 49, 5, false},
        {"state 49: freed", 49, 1, 4, 0, 5, 0, 0, {FREE}, 49, 5, true},
        {"state 50: nothing but the pads", 50, 1, 4, 0, 5, 0, 0, {}, 50, 5, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r;
        guest_fixture &f = r.f;
        f.put16(C + ctl::STATE, w.state);
        f.put16(A + act::STATE, w.actor_state);
        f.put16(A + act::RUN, w.actor_run);
        f.put8(k0::STORY_EVENT, w.event);
        // The countdown is signed. -3 is stored as 0xFFFD and must count as run out, where an
        // unsigned reading would see a long wait.
        f.put16(C + ctl::RETARGET, (uint16_t)w.timer);
        // The speeds start nonzero so that a zero found later proves a write.
        f.put32(A + act::VX, 0x1234);
        f.put32(A + act::VHEIGHT, 0x5678);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + o, 0x0F0F);
        // In the re-pick rows this draw becomes the new countdown with its upper bits dropped: the
        // low half 0x5401 ends as 0x0401.
        f.random_script({0x12345401});
        f.stub(RESET);
        f.stub_ret(PICK, w.target_found);
        f.stub(STEER);
        f.stub_ret(NEAR, w.nearest);
        f.stub(FREE);
        f.stub(CHOICE);
        // The SH-2 calling convention passes the first argument in r4, here the task record and
        // not the actor.
        f.c.r[4] = C;
        f.run(0x060A3E26u);
        EXPECT_EQ(r.called(), w.want);
        EXPECT_EQ(f.get16(C + ctl::STATE), w.state_after);
        EXPECT_EQ((int16_t)f.get16(C + ctl::RETARGET), w.timer_after);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) {
            // The seed 0x0F0F separates cleared pads from untouched ones. An event or a lost actor
            // leaves the pads as they were, while states 49 and 50 still clear them.
            EXPECT_EQ(f.get16(A + o), w.pads_cleared ? 0u : 0x0F0Fu) << o;
        }
        for (const call_rec &c : f.calls) {
            // Steering, freeing and the attack choice work on the task record, and the remaining
            // calls on the actor. The random draw is left out of the check, whatever r4 holds at
            // that moment.
            if (c.addr == STEER || c.addr == FREE || c.addr == CHOICE) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(C)) << gt_hex(c.addr);
            } else if (c.addr != RND) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            }
        }
        // RESET is a stub here, so the action, the motion and the zeroed speeds have to come from
        // the task's own code when it moves from state 0 to 16.
        if (w.state_after == 16 && w.state == 0) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(f.get32(A + act::VX), 0u);
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
        }
        // Checked only for a found target; a row whose PICK returns 0 makes no claim about the
        // stored target.
        if (w.target_found) {
            EXPECT_EQ(gt_hex(f.get32(C + ctl::TARGET)), gt_hex(w.target_found));
        }
    }
}

TEST(St052KindEControl, AttackChoice) {
    struct row {
        const char *name;
        uint32_t dx, dz;
        int32_t a_up, o_up;  // height above the floor (positive: in the air)
        int32_t o_left;      // the opponent on the actor's left
        std::vector<uint32_t> draws;
        uint32_t held, pressed, changed;  // 0xFFFF: kept
        uint8_t done8, done9;
        bool turns;
    };
    // The pads are filled with this value before the run, and no row expects it as an answer, so
    // reading it back means the choice did not write that word.
    constexpr uint32_t K = 0xFFFF;
    // clang-format off
    const row rows[] = {
        {"out of reach in depth", 0x100000, 0x100001, 0, 0, 0, {}, K, K, K, 0, 0, false},
        {"depth 16.0 exactly still counts: close, odd", 0x100000, 0x100000, 0, 0, 0, {1}, 0, 1, K, 0, 0, true},
        {"the jump toward the right", 0x900000, 0, 0, 0, 0, {0x10}, 0x90, K, K, 0, 0, false},
        {"the jump toward the left", 0x900000, 0, 0, 0, 1, {0x20}, 0x50, K, K, 0, 0, false},
        {"no jump, then odd, 0x900000: slot 8", 0x900000, 0, 0, 0, 0, {0x11, 1}, 0, K, K, 1, 0, true},
        {"odd, 0x500000: held 4", 0x500000, 0, 0, 0, 0, {1}, 4, K, K, 0, 0, true},
        {"odd, 0x700000: toward and 4", 0x700000, 0, 0, 0, 0, {1}, 0x84, K, K, 0, 0, true},
        {"odd, 0x1000000: nothing", 0x1000000, 0, 0, 0, 0, {1}, K, K, K, 0, 0, false},
        {"odd, 0x1300000: slot 9, changed 2", 0x1300000, 0, 0, 0, 0, {1}, K, K, 2, 0, 1, true},
        {"even, 0x300000: toward-down and 1", 0x300000, 0, 0, 0, 0, {0}, 0xA0, 1, K, 0, 0, true},
        {"even, 0x700000: slot 9, changed 1", 0x700000, 0, 0, 0, 0, {0}, K, K, 1, 0, 1, true},
        {"opponent in the air above", 0x100000, 0, 0, 0x500000, 0, {}, 0xA0, 1, K, 0, 0, true},
        {"opponent high above: down and 4", 0x500000, 0, 0, 0x700000, 0, {}, 0x20, 4, K, 0, 0, true},
        {"both in the air, the actor below", 0x100000, 0, 0x100000, 0x500000, 0, {}, 0, 1, K, 0, 0, true},
        {"the actor above", 0x100000, 0, 0x400000, 0, 0, {}, 0x20, 1, K, 0, 0, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r;
        guest_fixture &f = r.f;
        // Both actors share one floor, so the difference in their heights comes from a_up and o_up
        // alone.
        constexpr uint32_t FLOOR = 0x00800000u, X = 0x01000000u;
        f.put32(C + ctl::OPPONENT, O);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(O + act::FLOOR, FLOOR);
        // Height values grow downward, so being in the air means a value below the floor's: an
        // a_up of 0x100000 gives 0x00700000.
        f.put32(A + act::HEIGHT, FLOOR - (uint32_t)w.a_up);
        f.put32(O + act::HEIGHT, FLOOR - (uint32_t)w.o_up);
        f.put32(A + act::X, X);
        // The side decides which direction bit counts as toward. An opponent on the right makes
        // the jump 0x90 (0x80 with up, 0x10), one on the left makes it 0x50.
        f.put32(O + act::X, w.o_left ? X - w.dx : X + w.dx);
        // The actor's own depth stays 0 from the rig, so dz is the whole distance. 0x100000 is
        // still in reach and 0x100001 is not.
        f.put32(O + act::DEPTH, w.dz);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + o, K);
        // At 0x900000 the first draw decides the jump: 0x10 and 0x20 give one, 0x11 does not and
        // costs a second draw for odd or even. The rows with someone in the air script no draw.
        if (w.draws.size() == 1) f.random_script({w.draws[0]});
        if (w.draws.size() == 2) f.random_script({w.draws[0], w.draws[1]});
        f.stub_ret(game::F_0606EF58, 1);
        // Stands in for the absolute value. Negating as unsigned keeps the most negative input
        // from overflowing.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        f.c.r[4] = C;
        f.run(st052::F_060A3F26);
        EXPECT_EQ(f.get16(A + act::HELD), w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(f.get16(A + act::CHANGED), w.changed);
        // Slot 8 is answered together with empty held directions, which is the condition the gauge
        // moves set for taking it. Slot 9 comes with a changed button, which picks its variant
        // there.
        EXPECT_EQ(f.get8(A + 322), w.done8);
        EXPECT_EQ(f.get8(A + 326), w.done9);
        EXPECT_EQ(f.draws(), (int)w.draws.size());
        const auto turns = calls_to(f, game::F_0606EEFE);
        // The count is asserted first because turns[0] is read below. Jumps and the rows without
        // an answer must not turn the actor.
        ASSERT_EQ(turns.size(), w.turns ? 1u : 0u);
        if (w.turns) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
        }
    }
}

TEST(St052KindEControl, FailedRollWritesNothing) {
    control_rig r;
    r.f.put32(C + ctl::OPPONENT, O);
    r.f.put16(A + act::HELD, 0x1234);
    // 0x100 is nonzero as a longword but has a zero low byte, and the roll must count as failed.
    // The pads then stay as they were, and the roll is the only call made.
    r.f.stub_ret(game::F_0606EF58, 0x100);
    r.f.c.r[4] = C;
    r.f.run(st052::F_060A3F26);
    EXPECT_EQ(r.f.get16(A + act::HELD), 0x1234u);
    EXPECT_EQ(r.f.calls.size(), 1u);
}

}  // namespace
