// The control task's attack decision: the roll, the depth limit, the ground cases by distance, draw and
// difficulty, the height cases, and the facing check after every written pair.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st041/st041.h"

namespace {

constexpr uint32_t R = 0x060C5000u;
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t O = 0x060C2000u;
constexpr uint32_t FLOOR = 0x00C00000u;
// Marks a pad field the routine must leave alone. Expected pads stay below 0x100 in these tables,
// so a real write cannot be mistaken for it.
constexpr uint32_t UNSET = 0xEEEE;

struct choice_case {
    const char *name;
    int32_t dx;      // X(A) - X(O)
    int32_t ha, ho;  // heights above the floor (negative = higher up)
    int32_t dz;      // depth apart
    uint8_t difficulty;
    std::vector<uint32_t> draws;
    uint32_t held, pressed;  // UNSET: not written
    bool turned;             // the facing check ran
};

// Runs one decision on fresh memory. The roll is passed apart from the draws because it comes from
// another routine and gates the whole decision; the default of 1 lets it through.
void run_case(const choice_case &w, uint32_t roll = 1) {
    SCOPED_TRACE(w.name);
    guest_fixture f{&st041_module};
    f.stub_ret(game::F_0606EF58, roll);
    // Stands in for the absolute value: a set sign bit negates the word, so 0xFFC00000 (-0x400000)
    // comes back as 0x400000 and both sides measure alike.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Argument registers are spoiled because a callee may change them; a routine that counted on
    // R4 or R5 surviving the call would then go wrong visibly.
    f.stub(game::F_0606EEFE, [](sh2_ctx &c) { c.r[4] = c.r[5] = 0xDEAD; });
    std::vector<uint32_t> draws = w.draws;
    size_t next = 0;
    f.stub(k0::F_06012336, [&](sh2_ctx &c) {
        // The assertion leaves just this stub, with R0 as it was, and the guest routine runs on.
        // It keeps an extra draw from reading past the vector and still fails the test.
        ASSERT_LT(next, draws.size()) << "a draw beyond the script";
        c.r[0] = draws[next++];
    });
    f.fill(R, R + 128, 0);
    f.put32(R + ctl::ACTOR, A);
    f.put32(R + ctl::OPPONENT, O);
    for (uint32_t a : {A, O}) {
        f.fill(a, a + 440, 0);
        f.put32(a + act::FLOOR, FLOOR);
        f.put16(a + act::HELD, UNSET);
        f.put16(a + act::PRESSED, UNSET);
    }
    // Unsigned addition wraps, so a negative dx works too: -0x400000 puts the actor at 0x00C00000,
    // left of the opponent at 0x01000000.
    f.put32(A + act::X, 0x01000000u + (uint32_t)w.dx);
    f.put32(O + act::X, 0x01000000u);
    // Both fighters share one floor value, so ha and ho compare directly. A smaller stored height
    // is higher up: -0x500000 gives 0x00700000.
    f.put32(A + act::HEIGHT, FLOOR + (uint32_t)w.ha);
    f.put32(O + act::HEIGHT, FLOOR + (uint32_t)w.ho);
    // The opponent's depth stays 0 from the fill, so this value is the whole depth gap.
    f.put32(A + act::DEPTH, (uint32_t)w.dz);
    f.put8(k0::DIFFICULTY, w.difficulty);
    f.c.r[4] = R;
    f.run(st041::F_0609A4D8);
    EXPECT_EQ(next, draws.size()) << "every scripted draw used";
    EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
    EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
    const auto turns = calls_to(f, game::F_0606EEFE);
    // Must stop the function on a wrong count, since turns[0] is read below.
    ASSERT_EQ(turns.size(), w.turned ? 1u : 0u);
    if (w.turned) {
        EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
    }
}

// Pairs of rows pin the limits from both sides. Draw 3 gives (0, 4) at 0x2FFFFF but (0x40, 1) at
// 0x300000, so the distance picks the pair. T is 0x40 with the actor on the right and 0x80 on the
// left; TL adds 0x20, hence 0x60, and the jump adds 0x10, hence 0x50. The jump band leaves out
// both of its ends, 0x800000 and 0xA00000.
TEST(St041Choice, GroundCases) {
    const int32_t M = 0x100000;  // 1.0 x 16
    // clang-format off
    const choice_case rows[] = {
        {"too deep: nothing", 0, 0, 0, 0x100001, 2, {}, UNSET, UNSET, false},
        {"depth exactly 0x100000 still decides", M, 0, 0, 0x100000, 0, {1}, 0, 1, true},
        {"close, odd: W(0, 1)", M, 0, 0, 0, 0, {1}, 0, 1, true},
        {"0x2FFFFF, odd: W(0, 4)", 0x2FFFFF, 0, 0, 0, 0, {3}, 0, 4, true},
        {"0x300000, odd: W(T, 1), T = 0x40 on the right", 0x300000, 0, 0, 0, 0, {3}, 0x40, 1, true},
        {"on the left, T = 0x80", -0x400000, 0, 0, 0, 0, {5}, 0x80, 4, true},
        {"close, even: W(0x20, 1)", M, 0, 0, 0, 0, {2}, 0x20, 1, true},
        {"0x200000, even, difficulty 2: W(TL, 1)", 0x200000, 0, 0, 0, 2, {2}, 0x60, 1, true},
        {"difficulty 1, a lucky draw: W(TL, 1)", 0x200000, 0, 0, 0, 1, {2, 0x10}, 0x60, 1, true},
        {"difficulty 1, three misses: nothing", 0x200000, 0, 0, 0, 1, {2, 1, 1, 1}, UNSET, UNSET, false},
        {"difficulty 1, the second lucky: W(0x20, 4)", 0x200000, 0, 0, 0, 1, {2, 1, 0x20}, 0x20, 4, true},
        {"0x400000, difficulty 2: W(TL, 4)", 0x400000, 0, 0, 0, 2, {2}, 0x60, 4, true},
        {"difficulty 0: only the first test", 0x200000, 0, 0, 0, 0, {2}, UNSET, UNSET, false},
        {"0x500000: nothing", 0x500000, 0, 0, 0, 2, {1}, UNSET, UNSET, false},
        {"the jump band, a hit: T | 0x10, no turn", 0x900000, 0, 0, 0, 0, {0x30}, 0x50, UNSET, false},
        {"the jump band, a miss: a second draw", -0x900000, 0, 0, 0, 0, {1, 1}, UNSET, UNSET, false},
        {"0x800000 skips the band", 0x800000, 0, 0, 0, 0, {1}, UNSET, UNSET, false},
        {"0xA00000 skips it too", 0xA00000, 0, 0, 0, 0, {1}, UNSET, UNSET, false},
    };
    // clang-format on
    for (const choice_case &w : rows) run_case(w);
    // A failed roll writes nothing and measures nothing.
    run_case({"a failed roll", M, 0, 0, 0, 2, {}, UNSET, UNSET, false}, 0);
    // 0x100 is nonzero as a word but its low byte is 0, so it must count as a failed roll. A test
    // of the full register would go on to decide and write the pads.
    run_case({"only the roll's low byte counts", M, 0, 0, 0, 2, {}, UNSET, UNSET, false}, 0x100);
}

// The scripts are empty, so a height case that asked for a draw would fail in the stub. In the
// last row the opponent is 0x10000 below the floor and the actor on it: the opponent does not
// count as airborne, yet the actor is still the higher one and gets (0x20, 1).
TEST(St041Choice, HeightCases) {
    // clang-format off
    const choice_case rows[] = {
        {"same X: T = 0x40", 0, 0, -0x500000, 0, 0, {}, 0x60, 1, true},
        {"opponent in the air, close: W(TL, 1)", 0x100000, 0, -0x500000, 0, 0, {}, 0x60, 1, true},
        {"opponent higher, 0x3FFFFF: W(0, 4)", 0x3FFFFF, 0, -0x700000, 0, 0, {}, 0, 4, true},
        {"opponent far above: W(0x20, 4)", 0x500000, 0, -0x900000, 0, 0, {}, 0x20, 4, true},
        {"the actor higher: W(0x20, 1)", 0x100000, -0x400000, 0, 0, 0, {}, 0x20, 1, true},
        {"the actor higher, farther: W(0x20, 4)", 0x500000, -0x500000, 0, 0, 0, {}, 0x20, 4, true},
        {"both in the air, the actor lower: W(0, 1)", 0x100000, -0x100000, -0x400000, 0, 0, {}, 0, 1, true},
        {"both in the air, farther: W(0, 4)", 0x500000, -0x100000, -0x600000, 0, 0, {}, 0, 4, true},
        {"both in the air, too far: nothing", 0x600000, -0x100000, -0x400000, 0, 0, {}, UNSET, UNSET, false},
        {"opponent below its floor: only the actor-higher case", 0x100000, 0, 0x10000, 0, 0, {}, 0x20, 1, true},
    };
    // clang-format on
    for (const choice_case &w : rows) run_case(w);
}

}  // namespace
