// The striking fighter's computer-control task (its states, the pads, the ending) and its attack and
// engage decisions by the distances to the nearest opponent.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// Covers the computer control at two levels. The first test runs the task for one frame in each
// state with its decision routines stubbed, and checks which of them it calls, the next state and
// the pads. The others run the two decision routines themselves, placing the actor and its
// opponent, scripting the roll and the random draws, and reading the pad words and command slots
// that result. The last test enters the decisions' tails on a hand-built stack to check the
// register and return handling.
constexpr uint32_t CTL = 0x060C0000u, A = 0x060C1000u, FOE = 0x060C2000u, TARGET = 0x060C3000u;

TEST(St193StrikerControl, States) {
    struct row {
        const char *name;
        // state is the task's own, while actor_state and run belong to the actor. An actor state
        // of 2 or a run of 0 ends the task whatever its own state is.
        uint16_t state, actor_state, run;
        // hold goes to STORY_EVENT. When set it suspends the task with the pads untouched, but the
        // check for an ending actor still comes first, as the held row that expects FREE shows.
        uint8_t hold, action;
        int16_t countdown;
        uint32_t nearest;
        uint16_t state_after;
        bool pads_cleared;
        std::vector<uint32_t> calls;
    };
    // The action rows sit at range edges: state 16 moves to 17 for actions 52 and 55 but not 56,
    // and state 17 goes back to 16 for 39, 96 and 159 but not for 50 or 160.
    const uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612, PICK = game::F_0606ECF2,
                   RND = k0::F_06012336, STEP = game::F_0606C70E, NEAR = game::F_0606EA28,
                   ATTACK = st193::F_0609FC10, ENGAGE = st193::F_0609FF0E, GUARD = game::F_0606CBF8,
                   FREE = k0::F_060093FA;
    // clang-format off
    const row rows[] = {
        {"0 waits for the actor", 0, 0, 4, 0, 9, 5, 0, 0, true, {}},
        {"0: standing, then approach", 0, 1, 4, 0, 9, 5, 0, 16, true, {RESET}},
        {"1 waits for the actor", 1, 0, 4, 0, 9, 5, 0, 1, true, {}},
        {"1: the drop, then engage", 1, 1, 4, 0, 9, 5, 0, 17, true, {RESET, CLEAR}},
        {"16: a new target, the attack and the guard", 16, 1, 4, 0, 9, 0, FOE, 16, true,
         {PICK, RND, STEP, NEAR, ATTACK, GUARD}},
        {"16 counting without an opponent", 16, 1, 4, 0, 9, 1, 0, 16, true, {NEAR}},
        {"16 in action 52: engage", 16, 1, 4, 0, 52, 1, 0, 17, true, {NEAR}},
        {"16 in action 55: engage", 16, 1, 4, 0, 55, 1, 0, 17, true, {NEAR}},
        {"16 in action 56 stays", 16, 1, 4, 0, 56, 1, 0, 16, true, {NEAR}},
        {"17: the engage decision", 17, 1, 4, 0, 50, 1, FOE, 17, true, {NEAR, ENGAGE}},
        {"17 in action 39: approach", 17, 1, 4, 0, 39, 1, 0, 16, true, {NEAR}},
        {"17 in action 96: approach", 17, 1, 4, 0, 96, 1, 0, 16, true, {NEAR}},
        {"17 in action 159: approach", 17, 1, 4, 0, 159, 1, 0, 16, true, {NEAR}},
        {"17 in action 160 stays", 17, 1, 4, 0, 160, 1, 0, 17, true, {NEAR}},
        {"input held: nothing", 16, 1, 4, 1, 9, 1, 0, 16, false, {}},
        {"the actor ending: freed at once, even held", 17, 2, 4, 1, 9, 1, 0, 49, false, {FREE}},
        {"the actor gone", 0, 1, 0, 0, 9, 1, 0, 49, false, {FREE}},
        {"48: freed", 48, 1, 4, 0, 9, 1, 0, 49, true, {FREE}},
        {"another state: the pads only", 20, 1, 4, 0, 9, 1, 0, 20, true, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st193_module);
        f.fill(CTL, CTL + 36, 0);
        // Non-zero filling, so that pads left alone read 0x1111 and cleared ones read 0.
        f.fill(A, A + 440, 0x11);
        f.put16(CTL + ctl::STATE, w.state);
        f.put32(CTL + ctl::ACTOR, A);
        f.put16(CTL + ctl::RETARGET, (uint16_t)w.countdown);
        f.put16(A + act::STATE, w.actor_state);
        f.put16(A + act::RUN, w.run);
        f.put8(A + act::ACTION, w.action);
        f.put8(k0::STORY_EVENT, w.hold);
        f.stub_ret(game::F_0606ECF2, TARGET);
        f.stub_ret(game::F_0606EA28, w.nearest);
        // Scripted draw for the countdown: 0x12345 & 0x4FF is 0x045, the value checked at the end
        // of the loop.
        f.stub_ret(k0::F_06012336, 0x12345);
        for (uint32_t a : {RESET, CLEAR, STEP, ATTACK, ENGAGE, GUARD, FREE}) f.stub(a);
        f.c.r[4] = CTL;
        f.run(0x0609FA42);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get16(CTL + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x1111u);
        // The rows start with a countdown of 5, so 0 here is a real store. With 0 the approach
        // state picks a target on its next frame instead of waiting.
        if (w.state <= 1 && (w.state_after == 16 || w.state_after == 17)) {
            EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 0u) << "the countdown cleared at the start";
        }
        // The search result is stored even when it is 0, so an opponent from an earlier frame
        // cannot linger.
        for (uint32_t c : got) {
            if (c == NEAR) {
                EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(w.nearest));
            }
        }
        // The start in state 1 puts the actor at -128.0 in action 52, one of the actions that
        // belong to the engage state, which is why it goes to 17 and not 16.
        if (w.state == 1 && w.state_after == 17) {
            EXPECT_EQ(f.get8(A + 272), 0u);
            EXPECT_EQ(f.get8(A + act::ACTION), 0x34u);
            EXPECT_EQ(f.get8(A + act::MOTION), 0x1Cu);
            EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "FF800000");
            EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        }
        if (w.state == 0 && w.state_after == 16) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        }
        if (!got.empty() && got[0] == PICK) {
            EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 0x045u) << "the draw's bits of 0x4FF";
        }
    }
}

// A and O placed by {X, height, floor} of each; the roll and the random words scripted.
struct decision_row {
    const char *name;
    // Whole units, shifted to 16.16 when stored. Heights grow downwards: with the floor at 120, an
    // actor at 40 is in the air above one at 100.
    int32_t ax, ah, af, ox, oh, of;
    // Unlike the positions, this is already 16.16 and is stored as given, so 0x100001 is the
    // smallest step beyond 16.0.
    int32_t dz;
    // 0 is a failed roll, after which the attack decision does nothing and the engage decision
    // presses no button.
    uint32_t roll;
    // Handed out one per draw, in order, so the list must follow the order in which the routine
    // draws.
    std::vector<uint32_t> randoms;
    // In held, 0x80 points to larger X, 0x40 to smaller X, 0x20 is up and 0x10 down. With the
    // opponent to the right, 0x90 is toward and down, and 0x50 is away and down.
    uint16_t held, pressed, changed;
    uint32_t slot;  // the command slot byte set (0: none)
    bool turn;      // the turn toward O called
};

// Builds both fighters from the row, runs the decision at entry once and checks the pads, the
// command slots and the turn. The gauge defaults to full, so only a case about a low gauge has to
// pass one.
void run_decision(uint32_t entry, const decision_row &w, int16_t gauge = 100, int16_t gauge_max = 100) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st193_module);
    f.fill(CTL, CTL + 36, 0);
    f.fill(A, A + 440, 0);
    f.fill(FOE, FOE + 440, 0);
    f.put32(CTL + ctl::ACTOR, A);
    f.put32(CTL + ctl::OPPONENT, FOE);
    // The cast comes before the shift, so a negative coordinate would shift as plain bits; 120
    // becomes 0x00780000.
    f.put32(A + act::X, (uint32_t)w.ax << 16);
    f.put32(A + act::HEIGHT, (uint32_t)w.ah << 16);
    f.put32(A + act::FLOOR, (uint32_t)w.af << 16);
    f.put32(FOE + act::X, (uint32_t)w.ox << 16);
    f.put32(FOE + act::HEIGHT, (uint32_t)w.oh << 16);
    f.put32(FOE + act::FLOOR, (uint32_t)w.of << 16);
    f.put32(FOE + act::DEPTH, (uint32_t)w.dz);
    f.put16(A + act::GAUGE, (uint16_t)gauge);
    f.put16(A + act::GAUGE_MAX, (uint16_t)gauge_max);
    f.stub_ret(game::F_0606EF58, w.roll);
    f.stub(game::F_0606EEFE);
    // Returns the absolute value of R4. Subtracting from an unsigned 0 avoids the signed overflow
    // that negating 0x80000000 would cause.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Signed division of R1 by R0, truncating toward zero, with the quotient left in R0. The
    // divisor arrives in R0 and must not be 0.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    size_t next = 0;
    // Once the list is used up each draw gives 0x7777, which is odd and has no zero nibble, so a
    // draw the row did not plan for does not pass as a 0 draw.
    f.stub(k0::F_06012336,
           [&](sh2_ctx &c) { c.r[0] = next < w.randoms.size() ? w.randoms[next++] : 0x7777; });
    f.c.r[4] = CTL;
    f.run(entry);
    EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
    EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed);
    EXPECT_EQ(f.get16(A + act::CHANGED), w.changed);
    // The slot bytes are 4 apart from offset 290, so slot 10 is at 330. All 32 are checked, which
    // also catches a second slot being set; slot 0 stands for none and cannot be expected here.
    for (uint32_t k = 0; k < 32; ++k)
        EXPECT_EQ(f.get8(A + 290 + 4 * k), k == w.slot && w.slot != 0 ? 1u : 0u) << "slot " << k;
    // The turn may come anywhere among the calls, so the log is searched, and each turn found must
    // have the actor in R4 and the opponent in R5.
    bool turned = false;
    for (const call_rec &c : f.calls)
        if (c.addr == game::F_0606EEFE) {
            turned = true;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(FOE));
        }
    EXPECT_EQ(turned, w.turn);
}

// The rows vary one condition at a time around the same stance. With both grounded and a draw of
// 1, a distance of 32 presses 1, 80 moves toward the opponent with 4, and 112 sets slot 10 with 4
// in the changed word.
TEST(St193StrikerControl, AttackDecision) {
    // clang-format off
    const std::vector<decision_row> rows = {
        {"a failed roll: nothing", 0, 120, 120, 32, 120, 120, 0, 0, {}, 0, 0, 0, 0, false},
        {"too far in depth", 0, 120, 120, 32, 120, 120, 0x100001, 1, {}, 0, 0, 0, 0, false},
        {"grounded, far: the dash on a 1 in 16", 0, 120, 120, 200, 120, 120, 0, 1, {0x10}, 0x90, 0, 0, 0, false},
        {"grounded, far the other way", 200, 120, 120, 0, 120, 120, 0, 1, {0x20}, 0x50, 0, 0, 0, false},
        {"grounded, mid: slot 8 on a 0 draw", 0, 120, 120, 150, 120, 120, 0, 1, {0x30}, 0, 0, 0, 8, false},
        {"grounded, close, odd: the step", 0, 120, 120, 32, 120, 120, 0, 1, {1}, 0, 1, 0, 0, true},
        {"grounded, 80 away, odd: toward O with 4", 0, 120, 120, 80, 120, 120, 0, 1, {1}, 0x80, 4, 0, 0, true},
        {"grounded, close, even: toward O with 1", 100, 120, 120, 40, 120, 120, 0, 1, {2}, 0x40, 1, 0, 0, true},
        {"grounded, 112 away, odd: slot 10 and 4", 0, 120, 120, 112, 120, 120, 0, 1, {1, 0}, 0, 0, 4, 10, false},
        {"O in the air above, close: up-toward with 1", 0, 120, 120, 16, 40, 120, 0, 1, {1, 5}, 0xA0, 1, 0, 0, true},
        {"O in the air higher, close: 4", 0, 120, 120, 16, 10, 120, 0, 1, {}, 0, 4, 0, 0, true},
        {"grounded, very far, even: on to the air rules", 0, 120, 120, 300, 120, 120, 0, 1, {1, 2, 0}, 0, 0, 0, 0, false},
        {"A above O, close: up with 1", 0, 40, 120, 16, 100, 120, 0, 1, {}, 0x20, 1, 0, 0, true},
        {"both in the air, O above, close: 1", 0, 80, 120, 16, 20, 120, 0, 1, {}, 0, 1, 0, 0, true},
        {"both in the air, O above, apart: 4", 0, 80, 120, 64, 20, 120, 0, 1, {}, 0, 4, 0, 0, true},
        {"both in the air, O below: nothing", 0, 0, 120, 16, 110, 120, 0, 1, {}, 0, 0, 0, 0, false},
    };
    // clang-format on
    for (const decision_row &w : rows) run_decision(st193::F_0609FC10, w);
}

// Here the direction bits can be held without any button: a failed roll at 32 still gives 0x50,
// and a distance of 400 gives 0x90.
TEST(St193StrikerControl, EngageDecision) {
    // clang-format off
    const std::vector<decision_row> rows = {
        {"close, a failed roll: the away and down bits only", 0, 120, 120, 32, 120, 120, 0, 0, {}, 0x50, 0, 0, 0, false},
        {"far in depth: the bits, no button", 0, 120, 120, 300, 20, 120, 0x200000, 1, {}, 0x880, 0, 0, 0, false},
        {"close: slot 2 on a 0 draw", 0, 120, 120, 32, 120, 120, 0, 1, {0}, 0x50, 0, 1, 2, false},
        {"close, draws fail: the press of 4", 0, 120, 120, 32, 120, 120, 0, 1, {1, 1}, 0, 4, 0, 0, true},
        {"mid: slot 2 with 4 on the second draw", 0, 120, 120, 144, 120, 120, 0, 1, {0}, 0x10, 0, 4, 2, false},
        {"mid: the press of 1", 0, 120, 120, 120, 120, 120, 0, 1, {1, 1}, 0, 1, 0, 0, true},
        {"far: the bits only", 0, 120, 120, 400, 120, 120, 0, 1, {}, 0x90, 0, 0, 0, false},
    };
    // clang-format on
    for (const decision_row &w : rows) run_decision(st193::F_0609FF0E, w);
    // The low gauge: the guard bit alone.
    run_decision(st193::F_0609FF0E, {"low gauge", 0, 120, 120, 32, 120, 120, 0, 1, {}, 0x20, 0, 0, 0, false},
                 24, 100);
}

// The decisions' tails entered at their own addresses on the frame (R8-R14 pushed as 14..8, then PR
// 0xA5A50001 below them, then the attack decision's two longwords), R13 = A, R12 = R5 = O: the attack
// decision's tail for both in the air by T and R8 = dx, R9 = dh; the engage decision's tail, PR popped
// already, passes R4 = A to the turn by a jump.
TEST(St193StrikerControl, DecisionTails) {
    // K7 fills the pad words beforehand, so finding it afterwards means the tail did not write
    // them. PR is a return address that can be told from the fixture's own.
    constexpr uint32_t K7 = 0x7777, PR = 0xA5A50001u;
    struct row {
        const char *name;
        uint32_t entry;
        // The T flag on entry chooses the branch: with it clear, a dh of 127.0 still presses 1;
        // with it set, 80.0 presses 4 and 96.0 nothing.
        bool t;
        uint32_t dx, dh;
        uint32_t held, pressed;
    };
    const row rows[] = {
        {"air, dh below 80.0: held 0, pressed 1", 0x0609FED0u, false, 0x2F0000, 0x7F0000, 0, 1},
        {"air, dh 80.0: pressed 4", 0x0609FED0u, true, 0x2F0000, 0x500000, 0, 4},
        {"air, dh 96.0: nothing", 0x0609FED0u, true, 0x2F0000, 0x600000, K7, K7},
        {"air, dx 96.0: nothing", 0x0609FED0u, true, 0x600000, 0x500000, K7, K7},
        {"engage tail", 0x060A0104u, false, 0, 0, K7, K7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st193_module);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, K7);
        f.put16(A + act::PRESSED, K7);
        f.stub(game::F_0606EEFE);
        // The stack pointer before the frame is built; the tail must bring it back exactly here.
        const uint32_t top = f.c.r[15];
        const bool attack = w.entry == 0x0609FED0u;
        // Each register is saved as its own number, so a wrong pop order or a skipped one shows
        // which register is off. R14 goes deepest and R8 last.
        for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(r);
        if (attack) {
            // This tail still has to drop its 8 bytes of locals and pop PR before the registers.
            f.push_arg(PR);
            f.c.r[15] -= 8;
        } else {
            // Here PR has already left the stack, so it is given in the register and the frame
            // holds only R8 to R14.
            f.c.pr = PR;
        }
        // The live values are set after the pushes, so R8 holds dx while its saved copy is 8; only
        // a real pop gives the 8 expected below.
        f.c.r[13] = A, f.c.r[12] = FOE, f.c.r[5] = FOE, f.c.r[8] = w.dx, f.c.r[9] = w.dh, f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(PR));
        EXPECT_EQ(f.c.r[15], top);
        for (int r = 8; r <= 14; ++r) EXPECT_EQ(f.c.r[r], (uint32_t)r) << "R" << r;
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        // The engage tail turns unconditionally, the attack tail only on the paths that write the
        // pads.
        const bool turn = !attack || w.held != K7;
        std::vector<call_rec> turns;
        for (const call_rec &k : f.calls)
            if (k.addr == game::F_0606EEFE) turns.push_back(k);
        ASSERT_EQ(turns.size(), turn ? 1u : 0u);
        if (turn) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(FOE));
        }
        if (!attack) {  // the frame popped before the jump
            // The registers at the moment of the jump. The check after the run cannot tell when
            // they were restored, but these must already hold the saved values because nothing
            // runs after the callee returns.
            EXPECT_EQ(turns[0].r[8], 8u);
            EXPECT_EQ(gt_hex(turns[0].r[14]), "0000000E");
        }
    }
}

}  // namespace
