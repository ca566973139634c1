// Character kind C's once-a-frame routines (recognisers, reaction step, one kind's set-up) and its
// computer control: the task's states and the decision's choices.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "b_rig.h"

namespace {

// Each case builds a fresh rig, runs a guest routine at its address and compares the recorded
// calls, their registers and the memory left behind. A is the actor, O the opponent and R the
// control record. R points to A at +8 and to O at +16, so the control tests have to set the
// pointers they rely on before the run, while the frame tests need only A.
constexpr uint32_t A = B_ACTOR, O = 0x060C2000u, R = 0x060C3000u;

TEST(St061KindCFrame, Recognisers) {
    b_rig g;
    g.f.stub(game::F_0606CE6E);
    g.f.stub(game::F_0606925C);
    g.run(0x0609D4AA);
    // The r5 and r6 arguments in call order; the second number climbs from 8 to 21 with 19 left
    // out. The order itself is checked, because call 1 + i is compared with entry i.
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x06092CBC, 8},  {0x06092CD4, 9},  {0x06092EC6, 10}, {0x06092ED8, 11}, {0x06092E1E, 12},
        {0x06092E42, 13}, {0x06092E66, 14}, {0x06092E7E, 15}, {0x06092BA8, 16}, {0x06092BC0, 17},
        {0x06092CEC, 18}, {0x06092F4A, 20}, {0x06092F68, 21}};
    // One more than the table, for the leading F_0606CE6E call. This has to be an ASSERT, since
    // the indexing below would run past the end of a shorter call list.
    ASSERT_EQ(g.f.calls.size(), want.size() + 1);
    EXPECT_EQ(g.f.calls[0].addr, game::F_0606CE6E);
    EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].second);
        EXPECT_EQ(g.f.calls[1 + i].addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(g.f.calls[1 + i].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls[1 + i].r[5]), gt_hex(want[i].first));
        EXPECT_EQ(g.f.calls[1 + i].r[6], want[i].second);
    }
    g.f.expect_ram_only({});
}

TEST(St061KindCFrame, ReactionStep) {
    // The press counts in actions 96 and 97 with +148 negative and bit 0x0004 pressed; 0x0005
    // passes too, so the bit is tested and not the whole word. The reaction byte picks the tail
    // separately: 184 leads to F_0609C04E, 186 to F_0609C0C4, and 0 and 185 to F_06069540.
    struct {
        const char *name;
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        bool air_press;
        uint32_t tail;
    } rows[] = {
        {"air press", 97, -1, 0x0004, 0, true, game::F_06069540},
        {"air press in 96", 96, -0x10000, 0x0005, 184, true, st061::F_0609C04E},
        {"action 99", 99, -1, 0x0004, 186, false, st061::F_0609C0C4},
        {"+148 not negative", 98, 0, 0x0004, 185, false, game::F_06069540},
        {"no press", 98, -1, 0x0001, 0, false, game::F_06069540},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        for (uint32_t s : {game::F_0606B144, game::F_06069540, st061::F_0609C04E, st061::F_0609C0C4})
            g.f.stub(s);
        g.f.put8(A + 86, r.action);
        g.f.put32(A + 148, (uint32_t)r.ax);
        g.f.put16(A + 420, r.pressed);
        g.f.put8(A + 275, r.reaction);
        g.run(0x0609DD44);
        std::vector<uint32_t> want;
        // The air press does not replace the tail: its call comes first and the reaction's routine
        // still follows.
        if (r.air_press) want.push_back(game::F_0606B144);
        want.push_back(r.tail);
        EXPECT_EQ(g.called(), want);
        // On the SH-2 a call overwrites PR with its return address, while a plain jump leaves it
        // alone. PR still at its entry value therefore shows a tail jump, whose target returns
        // straight to the original caller.
        EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));
        EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(A));
    }
}

TEST(St061KindCFrame, SetUpOfCase728) {
    b_rig g;
    g.run(0x0609E3A8);
    EXPECT_EQ(gt_hex(g.f.get32(A + 208)), gt_hex(0x0609414C));
    EXPECT_EQ(g.f.get16(A + 164), 0x100u);
    // The ranges exclude their end address, so the set-up may change two bytes at +164 and four at
    // +208, and nothing else.
    g.f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

// The control record R over the actor A.
void control(b_rig &g, uint16_t state, uint16_t actor_state) {
    // A filler of 0x99 keeps a record field that nobody set from passing as a zero or a valid
    // pointer.
    g.f.fill(R, R + 36, 0x99);
    g.f.put16(R + 2, state);
    g.f.put32(R + 8, A);
    // Defaults for a running actor with no event. A test that wants another value at +0 or another
    // event must write it after this call, as States does.
    g.f.put16(A + 0, 4);
    g.f.put16(A + 2, actor_state);
    g.f.put8(k0::STORY_EVENT, 0);
}

TEST(St061KindCControl, States) {
    // The rows pin down the order of the checks. The actor's end comes first, since actor state 3
    // still gives 49 and the free while an event is on. The event comes next and returns with the
    // pads untouched. Then the pads are cleared and the state is dispatched, which is why even
    // state 7, which does nothing else, clears them.
    struct {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event;
        uint16_t state_after;
        std::vector<uint32_t> calls;
        bool pads_cleared;
    } rows[] = {
        {"waits for the set-up", 0, 0, 4, 0, 0, {}, true},
        {"starts", 0, 1, 4, 0, 16, {game::F_0606C5F0}, true},
        {"the actor ends", 16, 2, 4, 0, 49, {k0::F_060093FA}, false},
        {"the actor is freed", 0, 1, 0, 0, 49, {k0::F_060093FA}, false},
        {"the actor ends during an event", 16, 3, 4, 1, 49, {k0::F_060093FA}, false},
        {"an event pauses", 16, 1, 4, 1, 16, {}, false},
        {"49 frees", 49, 1, 4, 0, 49, {k0::F_060093FA}, true},
        {"other states", 7, 1, 4, 0, 7, {}, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        g.f.stub(game::F_0606C5F0);
        g.f.stub(k0::F_060093FA);
        control(g, r.state, r.actor_state);
        g.f.put16(A + 0, r.run);
        g.f.put8(k0::STORY_EVENT, r.event);
        // Non-zero values beforehand, so the 16 and the zeros expected after a start must have
        // been written by the routine.
        g.f.put8(A + 86, 0x33);
        g.f.put32(A + 136, 0x12345);
        g.f.c.r[4] = R;
        g.f.run(0x0609DDA8);
        EXPECT_EQ(g.f.get16(R + 2), r.state_after);
        EXPECT_EQ(g.called(), r.calls);
        for (auto &k : g.f.calls) {
            if (k.addr == k0::F_060093FA) {
                // The free gets the control record and not the actor, and it is reached by a tail
                // jump.
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(R));
                EXPECT_EQ(gt_hex(k.pr), gt_hex(g.f.entry.pr));
            }
        }
        EXPECT_EQ(g.f.get16(A + 418), r.pads_cleared ? 0u : 0xEEEEu);
        EXPECT_EQ(g.f.get16(A + 422), r.pads_cleared ? 0u : 0xEEEEu);
        // Only the "starts" row goes from 0 to 16. Its timer begins at 0, so the first active
        // frame looks for a target at once, as the "re-targets" row of ActiveState shows.
        if (r.state_after == 16 && r.state == 0) {
            EXPECT_EQ(g.f.get8(A + 86), 16u);
            EXPECT_EQ(g.f.get8(A + 263), 2u);
            EXPECT_EQ(g.f.get32(A + 136), 0u);
            EXPECT_EQ(g.f.get32(A + 140), 0u);
            EXPECT_EQ(g.f.get16(R + 24), 0u);
        }
    }
}

TEST(St061KindCControl, ActiveState) {
    // The timer is tested before it is counted: 0 searches for a target and draws a new time,
    // while 1 just drops to 0 and leaves the search to a later frame. F_0606C70E is skipped when
    // there is no target, and the decision with its follow-up is skipped when F_0606EA28 finds no
    // opponent.
    struct {
        const char *name;
        int16_t timer;
        uint32_t target_before, target, opponent;
        std::vector<uint32_t> calls;
        uint16_t timer_after;
    } rows[] = {
        {"re-targets",
         0,
         0,
         O,
         O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, st061::F_0609DEBC,
          game::F_0606CBF8},
         0x0434},
        {"counts down", 5, O, 0, 0, {game::F_0606C70E, game::F_0606EA28}, 4},
        {"no target, no opponent", 1, 0, 0, 0, {game::F_0606EA28}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        control(g, 16, 1);
        g.f.put16(R + 24, (uint16_t)r.timer);
        g.f.put32(R + 12, r.target_before);
        g.f.stub_ret(game::F_0606ECF2, r.target);
        g.f.stub_ret(game::F_0606EA28, r.opponent);
        g.f.stub(game::F_0606C70E);
        g.f.stub(st061::F_0609DEBC);
        g.f.stub(game::F_0606CBF8);
        // The draw has all its upper bits set, yet the timer ends at 0x0434, so the draw is not
        // stored unmasked. The rows that do not re-target list no F_06012336 call and so use up no
        // draw.
        g.f.random_script({0xFFFFFE34});
        g.f.c.r[4] = R;
        g.f.run(0x0609DDA8);
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(g.f.get16(R + 24), r.timer_after);
        EXPECT_EQ(gt_hex(g.f.get32(R + 16)), gt_hex(r.opponent));
        for (auto &k : g.f.calls) {
            const bool on_actor = k.addr == game::F_0606ECF2 || k.addr == game::F_0606EA28;
            if (k.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_actor ? A : R));
            }
        }
        if (r.calls.back() == game::F_0606CBF8) {
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));
        }
    }
}

// One decision case: A on its floor at X 0x1000000 (or dh above it), O at dx (and oh above its floor).
struct decision_case {
    const char *name;
    // Offsets from the common starting place. Negative heights are up: -0x500000 lifts a body off
    // its floor and 0 leaves it standing.
    int32_t dx, ah, oh, dz;
    uint8_t facing;
    int16_t gauge;
    std::vector<uint32_t> draws;  // after the roll's
    // Toward follows the sign of dx: 0x80 for an opponent at a larger X, 0x40 for a smaller one.
    // The jump adds 0x10, so 0x900000 holds 0x90 and -0x900000 holds 0x50; low presses add 0x20.
    uint16_t held, pressed;       // 0xEEEE: not written
    uint32_t slot;                // the completed slot, 0 = none
    uint16_t changed;             // +422, 0xEEEE: not written
    bool turn;
};

TEST(St061KindCControl, Decision) {
    constexpr uint16_t K = 0xEEEE;
    // Chance draws hit in these rows when their low four bits are clear (0x10, 0x20) and miss on 1
    // or 0x11; the parity draw chooses between the even and odd sets. At 0x600000, {1, 1, 0x20} is
    // odd, misses once, then hits and completes slot 18. At 0x9C0000 the jump draw comes before
    // parity, so {1, 0} is a missed jump and then an even press. Rows with a body in the air draw
    // nothing.
    const decision_case rows[] = {
        {"far with the gauge", 0x1900000, 0, 0, 0x400000, 0, 65, {0x10}, K, K, 18, 0x1000, true},
        {"far, the draw fails, depth blocks", 0x1900000, 0, 0, 0x400000, 0, 65, {0x11}, K, K, 0, K, false},
        {"far without the gauge", 0x1900000, 0, 0, 0x200000, 0, 64, {}, K, K, 0, K, false},
        {"jump toward", 0x900000, 0, 0, 0, 0, 0, {0x20}, 0x90, K, 0, K, false},
        {"jump toward, from the right", -0x900000, 0, 0, 0, 0, 0, {0x20}, 0x50, K, 0, K, false},
        {"close: command 16", 0x100000, 0, 0, 0, 0, 0, {0, 0x30}, K, K, 16, 4, false},
        {"close: command 17", 0x100000, 0, 0, 0, 1, 0, {0, 0x30}, K, K, 17, 4, false},
        {"very close press", 0x100000, 0, 0, 0, 0, 0, {0, 1}, 0, 4, 0, K, true},
        {"close press toward", 0x280000, 0, 0, 0, 0, 0, {0, 1}, 0xA0, 1, 0, K, true},
        {"close press toward the left", -0x280000, 0, 0, 0, 0, 0, {0, 1}, 0x60, 1, 0, K, true},
        {"middle low press", 0x400000, 0, 0, 0, 0, 0, {0}, 0x20, 4, 0, K, true},
        {"command 10", 0x600000, 0, 0, 0, 0, 0, {0}, K, K, 10, 1, false},
        {"command 11", 0x600000, 0, 0, 0, 1, 0, {0}, K, K, 11, 1, false},
        {"far press", 0x9C0000, 0, 0, 0, 0, 0, {1, 0}, 0xA0, 4, 0, K, true},
        {"beyond, nothing", 0xA00000, 0, 0, 0, 0, 0, {0}, K, K, 0, K, false},
        {"odd: command 14", 0x100000, 0, 0, 0, 0, 0, {1, 0x20}, K, K, 14, K, false},
        {"odd: command 12", 0x100000, 0, 0, 0, 1, 0, {1, 1, 0x20}, K, K, 13, K, false},
        {"odd: close press toward", 0x100000, 0, 0, 0, 0, 0, {1, 1, 1}, 0x80, 4, 0, K, true},
        {"odd: press 1", 0x280000, 0, 0, 0, 0, 0, {1, 1, 1}, 0, 1, 0, K, true},
        {"odd: press toward 1", 0x380000, 0, 0, 0, 0, 0, {1, 1}, 0x80, 1, 0, K, true},
        {"odd: press toward 4", 0x480000, 0, 0, 0, 0, 0, {1, 1}, 0x80, 4, 0, K, true},
        {"odd: command 18 by its tail", 0x600000, 0, 0, 0, 0, 0, {1, 1, 0x20}, K, K, 18, 1, false},
        {"odd: command 18 with 4", 0x600000, 0, 0, 0, 0, 0, {1, 1, 1, 0x20}, K, K, 18, 4, false},
        {"odd: command 20", 0xC00000, 0, 0, 0, 0, 65, {1, 1, 0x10}, K, K, 20, 0x1000, false},
        {"odd: command 21 far", 0x1200000, 0, 0, 0, 1, 65, {1, 0x10}, K, K, 21, 0x1000, false},
        {"odd: nothing", 0x1200000, 0, 0, 0, 1, 64, {1}, K, K, 0, K, false},
        {"O in the air: press", 0x100000, 0, -0x500000, 0, 0, 0, {}, 0, 4, 0, K, true},
        {"O in the air: command 8", 0x300000, 0, -0x500000, 0, 0, 0, {}, K, K, 8, 1, false},
        {"O high in the air: command 9", 0x500000, 0, -0x700000, 0, 1, 0, {}, K, K, 9, 4, false},
        {"O high and far", 0x700000, 0, -0x700000, 0, 1, 0, {}, K, K, 0, K, false},
        {"A higher: press 1", 0x200000, -0x400000, 0, 0, 0, 0, {}, 0, 1, 0, K, true},
        {"A higher: low press", 0x400000, -0x580000, 0, 0, 0, 0, {}, 0x20, 4, 0, K, true},
        {"both in the air, A lower: press 1", 0x200000, -0x100000, -0x500000, 0, 0, 0, {}, 0, 1, 0, K, true},
        {"both in the air, A lower: press 4", 0x400000, -0x100000, -0x600000, 0, 0, 0, {}, 0, 4, 0, K, true},
        {"both in the air, too far up", 0x400000, -0x100000, -0x800000, 0, 0, 0, {}, K, K, 0, K, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        g.abs_stub();
        g.f.stub_ret(game::F_0606EF58, 0x101);
        g.f.stub(game::F_0606EEFE);
        g.f.fill(O, O + 440, 0xEE);
        g.f.fill(R, R + 36, 0x99);
        g.f.put32(R + 8, A);
        g.f.put32(R + 16, O);
        g.f.put32(A + 120, 0x500000);
        g.f.put32(A + 128, 0x500000 + r.ah);
        g.f.put32(A + 124, 0x1000000);
        g.f.put32(A + 132, 0x200000);
        g.f.put8(A + 187, r.facing);
        g.f.put16(A + 246, (uint16_t)r.gauge);
        g.f.put32(O + 120, 0x500000);
        g.f.put32(O + 128, 0x500000 + r.oh);
        g.f.put32(O + 124, 0x1000000 + r.dx);
        g.f.put32(O + 132, 0x200000 + r.dz);
        // Slot n has its byte at +290 + 4n, so 8 to 21 cover +322 to +374. They are cleared first
        // because the check below expects 0 in each slot that was not completed.
        for (uint32_t n = 8; n <= 21; ++n) g.f.put8(A + 290 + 4 * n, 0);
        // The script is passed by count, up to four values. A fifth draw in a row would be dropped
        // here, so a longer row needs another case.
        switch (r.draws.size()) {
        case 0: break;
        case 1: g.f.random_script({r.draws[0]}); break;
        case 2: g.f.random_script({r.draws[0], r.draws[1]}); break;
        case 3: g.f.random_script({r.draws[0], r.draws[1], r.draws[2]}); break;
        default: g.f.random_script({r.draws[0], r.draws[1], r.draws[2], r.draws[3]}); break;
        }
        g.f.c.r[4] = R;
        g.f.run(0x0609DEBC);
        // The exact count catches a draw that is added or skipped even when the chosen input stays
        // the same.
        EXPECT_EQ(g.f.draws(), (int)r.draws.size());
        EXPECT_EQ(gt_hex(g.f.get16(A + 418)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(g.f.get16(A + 420)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(g.f.get16(A + 422)), gt_hex(r.changed));
        // A slot of 0 matches no n, so such a row demands that all the bytes stay clear.
        for (uint32_t n = 8; n <= 21; ++n) EXPECT_EQ(g.f.get8(A + 290 + 4 * n), n == r.slot ? 1u : 0u) << n;
        bool turned = false;
        for (auto &k : g.f.calls)
            if (k.addr == game::F_0606EEFE) {
                turned = true;
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
            }
        // Each row with a press also turns. Jumps and the other commands do not, except the
        // command from far away with the gauge.
        EXPECT_EQ(turned, r.turn);
    }
}

// A failed roll ends the decision before any distance.
TEST(St061KindCControl, DecisionRollFails) {
    b_rig g;
    // 0x100 is non-zero as a whole but still counts as a failure, while the 0x101 used in Decision
    // passes, so the upper bits do not decide the roll.
    g.f.stub_ret(game::F_0606EF58, 0x100);
    g.f.fill(R, R + 36, 0x99);
    g.f.put32(R + 8, A);
    g.f.put32(R + 16, O);
    g.f.c.r[4] = R;
    g.f.run(0x0609DEBC);
    EXPECT_EQ(g.called(), std::vector<uint32_t>{game::F_0606EF58});
    g.f.expect_ram_only({});
}

}  // namespace
