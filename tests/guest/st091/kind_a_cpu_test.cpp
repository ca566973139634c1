// Kind A's computer control: the control step by state, and the attack decisions by distance,
// difficulty and draws (the random numbers scripted).
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"

namespace {

// Tests how a control record C drives an actor A against an opponent O by writing A's pad words,
// the same fields the movement and attack choices read. The first test runs the control step with
// the decision routine stubbed, so it sees only the state changes, the retargeting and the jump to
// the decision. The second runs the decision routine itself, with every random number taken from a
// script. Pad words are filled with a marker beforehand, so that a word left alone can be told
// from one written as 0.
constexpr uint32_t C = 0x060C3000u, A = 0x060C1000u, O = 0x060C1400u;

// Sets up a running pair that would reach a decision: C points at both actors, A is in run state 4
// and state 1, and no event is on. Tests then change what they need and may stub a routine again
// with another result.
struct cpu_rig {
    guest_fixture f{&st091_module};
    cpu_rig() {
        st091_runtime(f);
        // Works as an absolute value on the 32-bit register. Subtracting from an unsigned 0 avoids
        // signed overflow: 0xFFFF0000 becomes 0x00010000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(C, C + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put16(C + ctl::RUN, 1);
        f.put32(C + ctl::ACTOR, A);
        f.put32(C + ctl::OPPONENT, O);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, k0::F_060093FA, game::F_0606EEFE})
            f.stub(a);
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(game::F_0606EA28, O);
        // Lets the success roll pass by default; without it the decision would stop before any
        // distance is looked at.
        f.stub_ret(game::F_0606EF58, 1);
    }
    // Drops the absolute-value helper from the list, so that the expected calls name only the
    // steps of control and not its arithmetic.
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
};

TEST(St091KindACpu, ControlStepByState) {
    // One step can pass through two states: 48 becomes 49 and frees the record at once, as does 16
    // when the actor's state is 2. An event holds back the freeing in state 49, but not when the
    // actor's run word is already 0.
    struct row {
        const char *name;
        uint16_t state, actor_run, actor_state;
        uint8_t event;
        int16_t retarget;
        uint16_t after;
        bool cleared;
        std::vector<uint32_t> calls;
    };
    const uint32_t RS = game::F_0606C5F0, CL = game::F_0606C612, RT = game::F_0606ECF2, DR = k0::F_06012336,
                   ST = game::F_0606C70E, NE = game::F_0606EA28, DE = st091::F_0609DF14, FR = k0::F_060093FA;
    const row rows[] = {
        {"0: the actor not set up", 0, 4, 0, 0, 0, 0, true, {}},
        {"0: set up: action 12, running", 0, 4, 1, 0, 5, 16, true, {RS, CL}},
        {"16: retarget", 16, 4, 1, 0, 0, 16, true, {RT, DR, ST, NE, DE}},
        {"16: counting down", 16, 4, 1, 0, 3, 16, true, {ST, NE, DE}},
        {"16: an event: nothing", 16, 4, 1, 1, 3, 16, false, {}},
        {"16: the actor removed: ending, freed at once", 16, 4, 2, 0, 3, 49, false, {FR}},
        {"0: the actor freed, in an event too", 0, 0, 1, 1, 3, 49, false, {FR}},
        {"48: cleared, then freed", 48, 4, 1, 0, 3, 49, true, {FR}},
        {"49 in an event: kept", 49, 4, 3, 1, 3, 49, false, {}},
        {"49: freed", 49, 4, 3, 0, 3, 49, true, {FR}},
        {"20: nothing", 20, 4, 1, 0, 3, 20, true, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_rig r;
        r.f.put16(C + ctl::STATE, w.state);
        r.f.put16(A + act::RUN, w.actor_run);
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put16(C + ctl::RETARGET, (uint16_t)w.retarget);
        r.f.put32(C + ctl::TARGET, O);
        // A marker other than 0 makes the clearing visible. Rows that end early or stop for an
        // event must leave it in place.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(A + p, 0x1111);
        r.f.stub_ret(k0::F_06012336, 0x1234);
        r.f.stub(st091::F_0609DF14);
        r.f.c.r[4] = C;
        r.f.run(0x0609DE12u);
        EXPECT_EQ(r.f.get16(C + ctl::STATE), w.after);
        EXPECT_EQ(r.calls(), w.calls);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.cleared ? 0u : 0x1111u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.cleared ? 0u : 0x1111u);
        // The count starts at 5 and must be 0 after the set-up, so that the first running step
        // picks a target at once.
        if (w.state == 0 && w.after == 16) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 12u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(r.f.get16(C + ctl::RETARGET), 0u);
        }
        // Only the low bits of the draw are kept for the new count: 0x1234 gives 0x34. The step
        // that sets it does not count it down.
        if (w.retarget == 0 && w.after == 16) {
            EXPECT_EQ(r.f.get16(C + ctl::RETARGET), 0x0034u);
        }
        for (const call_rec &c : r.f.calls)
            if (c.addr == st091::F_0609DF14 || c.addr == k0::F_060093FA) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(C));
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
                // After a jump nothing is left to run in this routine, so R8 to R14 and the stack
                // pointer R15 must already hold their entry values.
                for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(c.r[n]), gt_hex(r.f.entry.r[n])) << n;
            }
    }
    // No opponent: no decision.
    cpu_rig n;
    n.f.put16(C + ctl::STATE, 16);
    // A count above 0 keeps the retargeting out of this case.
    n.f.put16(C + ctl::RETARGET, 5);
    // The search result is stored even when it is 0, and the decision is then skipped.
    n.f.stub_ret(game::F_0606EA28, 0);
    n.f.stub(st091::F_0609DF14);
    n.f.c.r[4] = C;
    n.f.run(0x0609DE12u);
    EXPECT_EQ(n.f.get32(C + ctl::OPPONENT), 0u);
    EXPECT_TRUE(calls_to(n.f, st091::F_0609DF14).empty());
    // The push chain's later entries with their registers.
    for (const uint32_t entry : {0x0609DE14u, 0x0609DE18u, 0x0609DE1Au}) {
        SCOPED_TRACE(gt_hex(entry));
        cpu_rig e;
        // State 20 makes no calls, which leaves the stack frame as the point of interest.
        e.f.put16(C + ctl::STATE, 20);
        // Each later entry skips more pushes, so the words those pushes would have stored are
        // placed on the stack here: none, one or two.
        if (entry != 0x0609DE14u) e.f.push_arg(0xA5A5000Eu);
        if (entry == 0x0609DE1Au) e.f.push_arg(0xA5A5000Du);
        const uint32_t sp = e.f.c.r[15];
        e.f.c.r[4] = C;
        e.f.c.r[14] = C;
        e.f.run_raw(entry);
        EXPECT_EQ(e.f.get16(A + act::HELD), 0u);
        // The exit pops what was placed above, four bytes a word, so R15 ends 0, 4 or 8 higher
        // than at entry.
        EXPECT_EQ(gt_hex(e.f.c.r[15]), gt_hex(sp + (entry == 0x0609DE14u   ? 0
                                                    : entry == 0x0609DE18u ? 4
                                                                           : 8)));
    }
}

// The attack decisions: the pad words written and the turn, by the distances, the difficulty and the
// draws.
TEST(St091KindACpu, AttackDecisions) {
    // Draws are used in order. Near enough, the lowest bit of the first picks the odd or the even
    // rules. In the even rules from 32 up, difficulty 2 acts at once, 1 draws again for each
    // option, and 0 does nothing. At 40.0 with difficulty 1, the draws 2, 1, 0 mean even, first
    // option missed, second taken: held 0x20, pressed 4.
    struct row {
        const char *name;
        int32_t dx, dh;
        uint32_t dz;
        bool a_ground, o_ground;
        int8_t difficulty;
        std::vector<uint32_t> draws;
        int32_t held, pressed;  // -1: not written
        bool turn;
    };
    // One whole unit in 16.16 fixed point. The depth limit is 16.0, or 0x00100000, and one step
    // more is already too far.
    const int32_t F = 0x10000;
    // A at X = 0x01000000 facing O at greater X: dir = 0x80, dirS = 0xA0.
    // clang-format off
    const row rows[] = {
        {"too far in depth", 10 * F, 0, 0x00100001, true, true, 2, {}, -1, -1, false},
        {"16.0 in depth still counts", 10 * F, 0, 0x00100000, true, true, 2, {1}, 0, 1, true},
        {"the jump at 140.0", 140 * F, 0, 0, true, true, 2, {0x10}, 0x90, -1, false},
        {"the jump's draw missed, far: nothing", 140 * F, 0, 0, true, true, 2, {0x11, 1}, -1, -1, false},
        {"odd draw, below 32", 31 * F, 0, 0, true, true, 0, {1}, 0, 1, true},
        {"odd draw, below 48", 40 * F, 0, 0, true, true, 0, {1}, 0, 4, true},
        {"odd draw, below 64", 50 * F, 0, 0, true, true, 0, {1}, 0x80, 1, true},
        {"odd draw, below 80", 70 * F, 0, 0, true, true, 0, {1}, 0x80, 4, true},
        {"odd draw, 80: the height rules, nothing", 80 * F, 0, 0, true, true, 0, {1}, -1, -1, false},
        {"even, below 32", 10 * F, 0, 0, true, true, 0, {2}, 0x20, 1, true},
        {"even, 40, d 2", 40 * F, 0, 0, true, true, 2, {2}, 0xA0, 1, true},
        {"even, 40, d 0: nothing", 40 * F, 0, 0, true, true, 0, {2}, -1, -1, false},
        {"even, 40, d 1, first draw", 40 * F, 0, 0, true, true, 1, {2, 0x10}, 0xA0, 1, true},
        {"even, 40, d 1, second draw", 40 * F, 0, 0, true, true, 1, {2, 1, 0}, 0x20, 4, true},
        {"even, 40, d 1, third draw", 40 * F, 0, 0, true, true, 1, {2, 1, 1, 0x20}, 0xA0, 4, true},
        {"even, 40, d 1, no draw", 40 * F, 0, 0, true, true, 1, {2, 1, 1, 1}, -1, -1, false},
        {"even, 50, d 2", 50 * F, 0, 0, true, true, 2, {2}, 0x20, 4, true},
        {"even, 50, d 1, second draw", 50 * F, 0, 0, true, true, 1, {2, 3, 0}, 0xA0, 4, true},
        {"even, 70, d 2", 70 * F, 0, 0, true, true, 2, {2}, 0xA0, 4, true},
        {"even, 70, d 1, missed", 70 * F, 0, 0, true, true, 1, {2, 3}, -1, -1, false},
        {"difficulty 3 acts as 0", 70 * F, 0, 0, true, true, 3, {2}, -1, -1, false},
        {"O in the air, near", 20 * F, 50 * F, 0, true, false, 2, {}, 0xA0, 1, true},
        {"O in the air, 60 and 100 high", 60 * F, 100 * F, 0, true, false, 2, {}, 0, 4, true},
        {"O in the air, 90 and 130 high", 90 * F, 130 * F, 0, true, false, 2, {}, 0x20, 4, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_rig r;
        r.f.stub(game::F_0606EEFE);
        r.f.put8(k0::DIFFICULTY, (uint8_t)w.difficulty);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(O + act::X, 0x01000000 + w.dx);
        r.f.put32(A + act::DEPTH, 0x00200000);
        r.f.put32(O + act::DEPTH, 0x00200000 + w.dz);
        // O above A by dh when O is off its ground, else both on their grounds (A may be in the air).
        r.f.put32(A + act::FLOOR, 0x00800000);
        r.f.put32(A + act::HEIGHT, w.a_ground ? 0x00800000 : 0x00700000);
        r.f.put32(O + act::FLOOR, 0x00800000);
        // Height falls as an actor rises, and equal to the floor means on the ground. For 50 units
        // up this is 0x00800000 - 0x00320000 = 0x004E0000.
        r.f.put32(O + act::HEIGHT, w.o_ground ? 0x00800000 : 0x00800000 - w.dh);
        for (uint32_t p : {act::HELD, act::PRESSED}) r.f.put16(A + p, 0x7777);
        size_t next = 0;
        // The lambda holds next and the row by reference, so the count can be read after the run.
        // A failed ASSERT_LT returns from the lambda alone and leaves R0 as it was.
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            ASSERT_LT(next, w.draws.size()) << "a draw beyond the script";
            c.r[0] = w.draws[next++];
        });
        r.f.c.r[4] = C;
        r.f.run(st091::F_0609DF14);
        // The lambda catches a draw too many; this catches one too few.
        EXPECT_EQ(next, w.draws.size()) << "every scripted draw made";
        // In the jump row held becomes 0x90, the direction 0x80 with the jump bit 0x10, while the
        // pressed word keeps its marker.
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held < 0 ? 0x7777u : (uint32_t)w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed < 0 ? 0x7777u : (uint32_t)w.pressed);
        const auto turns = calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(turns.size(), w.turn ? 1u : 0u);
        if (w.turn) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
        }
    }
    // A failed success roll decides nothing.
    cpu_rig n;
    // 0x100 has a low byte of 0 and counts as a failed roll, although the whole register is not 0.
    n.f.stub_ret(game::F_0606EF58, 0x100);
    n.f.c.r[4] = C;
    n.f.run(st091::F_0609DF14);
    EXPECT_EQ(n.calls(), (std::vector<uint32_t>{game::F_0606EF58}));
}

}  // namespace
