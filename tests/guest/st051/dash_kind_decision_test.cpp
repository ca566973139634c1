// The dash-charge control's attack decision: the distances, the stances, the difficulty and the
// random draws that choose the attack input.
#include <gtest/gtest.h>

#include <vector>

#include "dash_kind_rig.h"

namespace {

using V = std::vector<uint32_t>;
constexpr uint32_t A = dashk_rig::A, B = dashk_rig::B, R = dashk_rig::R;
// Heights in guest memory grow downward from the floor value, so a figure higher up holds a
// smaller number than FLOOR.
constexpr uint32_t X0 = 0x02000000u, FLOOR = 0x00800000u;
constexpr uint16_t KEEP = 0x7777;  // the pad words as the movement input left them

// One row is a complete situation and its expected outcome. The randoms list is both script and
// expectation: its length is the exact number of draws the decision must make, so an empty list
// means that it must decide without drawing.
struct dec_case {
    const char *name;
    int32_t dx;      // opponent X - actor X
    int32_t ha, hb;  // heights above the floor (positive = higher up)
    int32_t dz;
    int level;
    V randoms;
    int held, pressed;  // -1 = untouched
    bool faces;         // the facing service called
};

void run_case(const dec_case &w) {
    SCOPED_TRACE(w.name);
    dashk_rig r;
    r.randoms = w.randoms;
    // The success roll must come back with a nonzero low byte, or the decision returns before it
    // looks at any distance.
    r.f.stub_ret(game::F_0606EF58, 1);
    r.stubs({game::F_0606EEFE});
    r.f.put32(R + ctl::ACTOR, A);
    r.f.put32(R + ctl::OPPONENT, B);
    for (uint32_t p : {A, B}) r.f.put32(p + act::FLOOR, FLOOR);
    r.f.put32(A + act::X, X0);
    // The unsigned sum wraps, so a negative dx puts the opponent to the left: -56.0 is added as
    // 0xFFC80000 and gives 0x01C80000.
    r.f.put32(B + act::X, X0 + (uint32_t)w.dx);
    // Subtracting turns the row's "higher is positive" into guest heights: 60.0 up is 0x00800000 -
    // 0x003C0000 = 0x00440000.
    r.f.put32(A + act::HEIGHT, FLOOR - (uint32_t)w.ha);
    r.f.put32(B + act::HEIGHT, FLOOR - (uint32_t)w.hb);
    r.f.put32(B + act::DEPTH, (uint32_t)w.dz);
    r.f.put16(A + act::HELD, KEEP);
    r.f.put16(A + act::PRESSED, KEEP);
    r.f.put8(k0::DIFFICULTY, (uint8_t)w.level);
    r.f.c.r[4] = R;
    r.f.run(0x0609BB8C);
    // The rig reports draws beyond the script by itself; this comparison also catches a decision
    // that stops too early.
    EXPECT_EQ(r.drawn, w.randoms.size()) << "random draws";
    EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held < 0 ? KEEP : (uint32_t)w.held));
    EXPECT_EQ(gt_hex(r.f.get16(A + act::PRESSED)), gt_hex(w.pressed < 0 ? KEEP : (uint32_t)w.pressed));
    // A null record means that the facing service was not called. When it was, it must have
    // received the actor in R4 and the opponent in R5.
    const call_rec *face = r.last_call(game::F_0606EEFE);
    EXPECT_EQ(face != nullptr, w.faces);
    if (face) {
        EXPECT_EQ(gt_hex(face->r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(face->r[5]), gt_hex(B));
    }
}

// Positions are 16.16 fixed point, so adding a plain 1 to a row's value moves it by 1/65536, the
// smallest step past a limit.
constexpr int32_t U = 0x10000;  // 1.0

// The depth limit includes 16.0 on the far side, and one unit more on either side ends the
// decision before its first draw.
TEST(St051DashKindDecision, RollAndDepth) {
    const dec_case rows[] = {
        {"dz 16.0 still decides", 10 * U, 0, 0, 16 * U, 0, {0}, 0x20, 1, true},
        {"dz 16.0 and a unit returns", 10 * U, 0, 0, 16 * U + 1, 0, {}, -1, -1, false},
        {"dz -16.0 and a unit returns", 10 * U, 0, 0, -16 * U - 1, 0, {}, -1, -1, false},
    };
    for (const dec_case &w : rows) run_case(w);
    // A failed success roll (its low byte 0) returns at once.
    dashk_rig r;
    r.f.stub_ret(game::F_0606EF58, 0x100);
    r.f.put32(R + ctl::ACTOR, A);
    r.f.put32(R + ctl::OPPONENT, B);
    r.f.c.r[4] = R;
    r.f.run(0x0609BB8C);
    EXPECT_EQ(r.called(), V{game::F_0606EF58});
}

// With both on the floor, the first draw's parity chooses the distance table below 80.0. At level
// 1 the even table draws again for each block whose range fits: at 40.0 the script {2, 1, 0x20} is
// even, misses the first block and hits the second, giving 0x20 with 4. The hitting values 0, 0x10
// and 0x20 have their low four bits clear. Held words combine bits: 0x80 is toward the right, 0x40
// toward the left, so 0xA0 is 0x20 with 0x80.
TEST(St051DashKindDecision, BothStanding) {
    const dec_case rows[] = {
        {"odd, below 32.0", 31 * U, 0, 0, 0, 0, {1}, 0, 1, true},
        {"odd, below 48.0", 40 * U, 0, 0, 0, 0, {3}, 0, 4, true},
        {"odd, below 64.0, toward the right", 56 * U, 0, 0, 0, 0, {1}, 0x80, 1, true},
        {"odd, below 64.0, toward the left", -56 * U, 0, 0, 0, 0, {1}, 0x40, 1, true},
        {"odd, below 80.0", 72 * U, 0, 0, 0, 0, {1}, 0x80, 4, true},
        {"odd, 80.0: nothing", 80 * U, 0, 0, 0, 0, {1}, -1, -1, false},
        {"even, below 32.0", -20 * U, 0, 0, 0, 0, {2}, 0x20, 1, true},
        {"even, level 0, 40.0: nothing", 40 * U, 0, 0, 0, 0, {2}, -1, -1, false},
        {"even, level 1, 40.0: four draws", 40 * U, 0, 0, 0, 1, {2, 1, 1, 1}, -1, -1, false},
        {"even, level 1, 40.0, first block", 40 * U, 0, 0, 0, 1, {2, 0x10}, 0xA0, 1, true},
        {"even, level 1, 40.0, second block", -40 * U, 0, 0, 0, 1, {2, 1, 0x20}, 0x20, 4, true},
        {"even, level 1, 40.0, third block", -40 * U, 0, 0, 0, 1, {2, 1, 1, 0}, 0x60, 4, true},
        {"even, level 1, 56.0: three draws", 56 * U, 0, 0, 0, 1, {2, 1, 1}, -1, -1, false},
        {"even, level 2, 40.0", 40 * U, 0, 0, 0, 2, {2}, 0xA0, 1, true},
        {"even, level 2, 56.0", 56 * U, 0, 0, 0, 2, {2}, 0x20, 4, true},
        {"even, level 2, 72.0", -72 * U, 0, 0, 0, 2, {2}, 0x60, 4, true},
        {"even, level 2, 80.0: nothing", 80 * U, 0, 0, 0, 2, {2}, -1, -1, false},
        {"even, level 3 acts as 0", 40 * U, 0, 0, 0, 3, {2}, -1, -1, false},
        {"128.0: one draw", 128 * U, 0, 0, 0, 0, {0}, -1, -1, false},
        {"160.0: one draw", 160 * U, 0, 0, 0, 0, {0}, -1, -1, false},
        {"140.0: the jump", 140 * U, 0, 0, 0, 0, {0x10}, 0x90, -1, false},
        {"140.0 to the left: the jump", -140 * U, 0, 0, 0, 0, {0x30}, 0x50, -1, false},
        {"140.0: no jump, two draws", 140 * U, 0, 0, 0, 0, {1, 1}, -1, -1, false},
    };
    for (const dec_case &w : rows) run_case(w);
}

// Once one of the two is off the floor, the choice rests on distance and height difference alone,
// and the empty scripts make any draw a failure. In "below, farther" the difference is 100.0 -
// 10.0 = 90.0 and still attacks, while 110.0 - 10.0 = 100.0 does not.
TEST(St051DashKindDecision, Heights) {
    const dec_case rows[] = {
        // The actor on its floor, the opponent in the air.
        {"air, close and low", 20 * U, 0, 50 * U, 0, 0, {}, 0xA0, 1, true},
        {"air, close, 96.0 up", 20 * U, 0, 96 * U, 0, 0, {}, 0, 4, true},
        {"air, 50.0 and 100.0 up", -50 * U, 0, 100 * U, 0, 0, {}, 0, 4, true},
        {"air, 90.0 and 200.0 up", 90 * U, 0, 200 * U, 0, 0, {}, 0x20, 4, true},
        {"air, 90.0 and 96.0 up: nothing", 90 * U, 0, 96 * U, 0, 0, {}, -1, -1, false},
        {"air, 96.0 away: nothing", 96 * U, 0, 200 * U, 0, 0, {}, -1, -1, false},
        // The actor higher up than the opponent.
        {"above, close", 40 * U, 60 * U, 0, 0, 0, {}, 0x20, 1, true},
        {"above, farther", 80 * U, 90 * U, 0, 0, 0, {}, 0x20, 4, true},
        {"above, too far", 96 * U, 60 * U, 0, 0, 0, {}, -1, -1, false},
        // Both in the air, the actor lower down.
        {"below, close", 40 * U, 10 * U, 70 * U, 0, 0, {}, 0, 1, true},
        {"below, farther", -80 * U, 10 * U, 100 * U, 0, 0, {}, 0, 4, true},
        {"below, too high", 40 * U, 10 * U, 110 * U, 0, 0, {}, -1, -1, false},
        {"both at one height in the air", 10 * U, 20 * U, 20 * U, 0, 0, {}, -1, -1, false},
    };
    for (const dec_case &w : rows) run_case(w);
}

}  // namespace
