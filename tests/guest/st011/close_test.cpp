// The watch-and-engage task's close-range input choice.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/module.h"
#include "harness/guest_fixture.h"

namespace {

// Checks which held and pressed inputs the routine at 0x0609BB84 writes for an actor, given both
// positions, the difficulty, a success roll and scripted random draws. Each test is a table of
// choice rows; run_choice builds a fresh guest for a row, runs the routine once and compares the
// two input halfwords, the number of draws and the turn call. Rows share no guest state, so their
// order does not matter.
constexpr uint32_t TASK = 0x060C0000u;
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OPP = 0x060C2000u;
constexpr uint32_t FLOOR = 0x00A00000u;

struct pose {
    uint32_t x;
    int32_t above_floor;  // 0: on the floor; > 0 in the air; < 0 below the floor
};

// The randoms must be exactly the draws the routine makes, since their count is compared too; an
// empty list means it decides without drawing. For held and pressed, -1 differs from 0, which is a
// value the routine writes (as in "odd, dx < 2.0").
struct choice {
    const char *name;
    pose actor, opp;
    uint32_t dz;
    int8_t difficulty;
    std::vector<uint32_t> randoms;
    int held, pressed;  // -1: not written
    bool turn;          // game_0606EEFE called
};

void run_choice(const choice &r, uint32_t roll = 1) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&st011_module);
    // Gives both records a pattern that no row expects as an input, so a halfword the routine
    // leaves alone reads back as 0xEEEE and can be told from a written 0.
    f.fill(A, A + 440, 0xEE);
    f.fill(OPP, OPP + 440, 0xEE);
    f.put32(TASK + 8, A);
    f.put32(TASK + 16, OPP);
    for (auto [a, ps] : {std::pair{A, r.actor}, std::pair{OPP, r.opp}}) {
        f.put32(a + 124, ps.x);
        f.put32(a + 120, FLOOR);
        // Heights grow downward: an actor 0x00500000 above the floor is stored as 0x00A00000 -
        // 0x00500000 = 0x00500000, and one below its floor gets a value larger than FLOOR.
        f.put32(a + 128, FLOOR - (uint32_t)ps.above_floor);
        f.put32(a + 132, 0x00400000);
    }
    f.put32(OPP + 132, 0x00400000 + r.dz);
    f.put8(k0::DIFFICULTY, (uint8_t)r.difficulty);
    f.stub_ret(game::F_0606EF58, roll);
    f.stub(game::F_0606EEFE);
    // Returns the absolute value of r4, because a constant answer would make all distances alike.
    // An opponent 0x00900000 to the left gives r4 = 0xFF700000, and the stub returns 0x00900000.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // The script is given as a braced list, whose length is fixed when compiling, so each vector
    // size needs its own case. The default case passes four values; a row with five draws would
    // need another case.
    switch (r.randoms.size()) {
    case 0: break;
    case 1: f.random_script({r.randoms[0]}); break;
    case 2: f.random_script({r.randoms[0], r.randoms[1]}); break;
    case 3: f.random_script({r.randoms[0], r.randoms[1], r.randoms[2]}); break;
    default: f.random_script({r.randoms[0], r.randoms[1], r.randoms[2], r.randoms[3]}); break;
    }
    f.c.r[4] = TASK;
    f.run(0x0609BB84);
    EXPECT_EQ(f.draws(), (int)r.randoms.size());
    EXPECT_EQ(f.get16(A + 418), r.held < 0 ? 0xEEEEu : (uint32_t)r.held);
    EXPECT_EQ(f.get16(A + 420), r.pressed < 0 ? 0xEEEEu : (uint32_t)r.pressed);
    const call_rec *turn = nullptr;
    for (auto &k : f.calls)
        if (k.addr == game::F_0606EEFE) turn = &k;
    EXPECT_EQ(turn != nullptr, r.turn);
    if (turn) {
        EXPECT_EQ(gt_hex(turn->r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(turn->r[5]), gt_hex(OPP));
    }
}

constexpr uint32_t X = 0x01000000u;
// The parity draw looks at odd or even, while the window and difficulty 1 draws look for a hit.
// HIT is even and MISS is odd, so a value placed at the wrong draw can also change the parity
// branch.
constexpr uint32_t ODD = 1, EVEN = 2, HIT = 0x10, MISS = 0x11;

// The depth limit is inclusive: 0x00100001 ends the choice before any draw, while the last row's
// 0x00100000 still reaches the parity draw. The roll counts by its low byte, so 0x100 fails
// although it is not zero.
TEST(St011CloseRange, NothingWritten) {
    const choice rows[] = {
        {"depth just over 16.0", {X, 0}, {X + 0x100000, 0}, 0x00100001, 0, {}, -1, -1, false},
        {"even roll, difficulty 0, dx 2.0 on: nothing",
         {X, 0},
         {X + 0x00200000, 0},
         0,
         0,
         {EVEN},
         -1,
         -1,
         false},
        {"odd roll, dx 5.0 on, both on the floor",
         {X, 0},
         {X + 0x00500000, 0},
         0x00100000,
         0,
         {ODD},
         -1,
         -1,
         false},
    };
    for (auto &r : rows) run_choice(r);
    SCOPED_TRACE("success roll 0x100: low byte 0");
    run_choice({"roll", {X, 0}, {X, 0}, 0, 0, {}, -1, -1, false}, 0x100);
}

// In the row names "dx 2.0" means 0x00200000, but "128.0" means 0x00800000. A window hit writes
// held alone, without a turn. After an even draw from dx 2.0 on, difficulty 2 picks E2, E3 or E4
// with no further draw, and difficulty 1 draws for each in turn: at dx 2.0, two misses still leave
// E4 to be tried. Held carries 0x80 toward the right and 0x40 toward the left, so E4 gives 0xA0 or
// 0x60.
TEST(St011CloseRange, BothOnTheFloor) {
    const choice rows[] = {
        {"window 128-160, hit: held only toward the right",
         {X, 0},
         {X + 0x00900000, 0},
         0,
         0,
         {HIT},
         0x90,
         -1,
         false},
        {"window, opponent at the left", {X, 0}, {X - 0x00900000, 0}, 0, 0, {0x20}, 0x50, -1, false},
        {"dx exactly 128.0: no window draw", {X, 0}, {X + 0x00800000, 0}, 0, 0, {ODD}, -1, -1, false},
        {"window miss, then the parity draw", {X, 0}, {X + 0x00900000, 0}, 0, 2, {MISS, ODD}, -1, -1, false},
        {"odd, dx < 2.0", {X, 0}, {X + 0x001FFFFF, 0}, 0, 0, {ODD}, 0, 1, true},
        {"odd, dx < 3.0", {X, 0}, {X + 0x00200000, 0}, 0, 0, {ODD}, 0, 4, true},
        {"odd, dx < 4.0: toward the right", {X, 0}, {X + 0x00300000, 0}, 0, 0, {ODD}, 0x80, 1, true},
        {"odd, dx < 5.0: toward the left", {X, 0}, {X - 0x00400000, 0}, 0, 0, {ODD}, 0x40, 4, true},
        {"equal X counts as the left", {X, 0}, {X, 0}, 0, 0, {EVEN}, 0x20, 1, true},
        {"even, difficulty 2, E2", {X, 0}, {X + 0x00200000, 0}, 0, 2, {EVEN}, 0xA0, 1, true},
        {"even, difficulty 2, E3", {X, 0}, {X + 0x00300000, 0}, 0, 2, {EVEN}, 0x20, 4, true},
        {"even, difficulty 2, E4", {X, 0}, {X - 0x00400000, 0}, 0, 2, {EVEN}, 0x60, 4, true},
        {"even, difficulty 1, E2 hit", {X, 0}, {X + 0x00200000, 0}, 0, 1, {EVEN, HIT}, 0xA0, 1, true},
        {"even, difficulty 1, E2-E4 miss: three draws",
         {X, 0},
         {X + 0x00200000, 0},
         0,
         1,
         {EVEN, MISS, MISS, MISS},
         -1,
         -1,
         false},
        {"even, difficulty 1, E4 hit",
         {X, 0},
         {X + 0x00200000, 0},
         0,
         1,
         {EVEN, MISS, MISS, HIT},
         0xA0,
         4,
         true},
    };
    for (auto &r : rows) run_choice(r);
}

// The H cases use no random draw; only the last row draws, because both actors stand on the floor
// and parity is tried first. Height differences come from both poses: in the first H3 row
// 0x00400000 - 0x00100000 leaves 0x00300000.
TEST(St011CloseRange, HeightCases) {
    const choice rows[] = {
        {"H1: opponent in the air, close and low",
         {X, 0},
         {X + 0x00100000, 0x00500000},
         0,
         0,
         {},
         0xA0,
         1,
         true},
        {"H1b: dh 6.0", {X, 0}, {X + 0x00100000, 0x00600000}, 0, 0, {}, 0, 4, true},
        {"H1b: dx 3.0, dh just under 8.0", {X, 0}, {X + 0x00300000, 0x007FFFFF}, 0, 0, {}, 0, 4, true},
        {"H1c: dh 8.0 and over 6.0", {X, 0}, {X + 0x00300000, 0x00800000}, 0, 0, {}, 0x20, 4, true},
        {"H1c: dx 5.0, dh exactly 6.0: nothing",
         {X, 0},
         {X + 0x00500000, 0x00600000},
         0,
         0,
         {},
         -1,
         -1,
         false},
        {"H2: actor higher up, close", {X, 0x00400000}, {X + 0x00200000, 0}, 0, 0, {}, 0x20, 1, true},
        {"H2: actor higher up, farther", {X, 0x00500000}, {X + 0x00500000, 0}, 0, 0, {}, 0x20, 4, true},
        {"H2 only for an opponent below its floor",
         {X, 0},
         {X + 0x00100000, -0x00100000},
         0,
         0,
         {},
         0x20,
         1,
         true},
        {"H3: both in the air, actor lower",
         {X, 0x00100000},
         {X + 0x00200000, 0x00400000},
         0,
         0,
         {},
         0,
         1,
         true},
        {"H3: farther", {X, 0x00100000}, {X + 0x00500000, 0x00600000}, 0, 0, {}, 0, 4, true},
        {"H3: too far", {X, 0x00100000}, {X + 0x00600000, 0x00600000}, 0, 0, {}, -1, -1, false},
        {"floor case falls to H: odd, dx 5.0, opponent higher",
         {X, 0},
         {X + 0x00500000, 0},
         0,
         0,
         {ODD},
         -1,
         -1,
         false},
    };
    for (auto &r : rows) run_choice(r);
}

}  // namespace
