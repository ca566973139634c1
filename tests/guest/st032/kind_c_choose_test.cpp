// The third kind's attack chooser under computer control.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Runs the routine at CHOOSE on scripted positions, difficulty and random draws, and checks the
// held and pressed words it writes for the actor. The tables feed run_row, which builds the
// control record, actor and opponent in a fresh fixture, stubs the helpers, runs the routine once
// and compares pads, draws, turn call and written RAM. They cover the early refusals, then both
// fighters on the floor, then fighters in the air. The last test enters the exit code directly on
// a hand-built stack.
constexpr uint32_t K = 0x060C6000u, A = 0x060C6100u, P = 0x060C6300u;
constexpr uint32_t CHOOSE = 0x060A2C08u;
constexpr uint32_t KEPT = 0xFFFFFFFFu;  // the pad word keeps what the control task's steps wrote

struct row {
    const char *name;
    bool roll;
    int32_t ax, ah, az, px, ph, pz;  // floors at 0: a negative height is in the air
    int difficulty;
    // The list views an array that lives as long as the row table, so a row copied out of its test
    // would point at dead storage.
    std::initializer_list<uint32_t> draws;
    uint32_t held, pressed;  // KEPT: not written
    bool turn;               // the turn toward the opponent called
};

void run_row(const row &w) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st032_module);
    f.fill(K, K + 36, 0);
    f.fill(A, A + 440, 0);
    f.fill(P, P + 440, 0);
    f.put32(K + ctl::ACTOR, A);
    f.put32(K + ctl::OPPONENT, P);
    f.put32(A + act::X, (uint32_t)w.ax), f.put32(A + act::HEIGHT, (uint32_t)w.ah);
    f.put32(A + act::DEPTH, (uint32_t)w.az);
    f.put32(P + act::X, (uint32_t)w.px), f.put32(P + act::HEIGHT, (uint32_t)w.ph);
    f.put32(P + act::DEPTH, (uint32_t)w.pz);
    // Distinct non-zero marks tell a pad word that was left alone from one written as 0.
    f.put16(A + act::HELD, 0x1111), f.put16(A + act::PRESSED, 0x2222);
    f.put8(k0::DIFFICULTY, (uint32_t)w.difficulty);
    // The roll's answer is in the low byte: 0x0100 means failure although the whole register is
    // non-zero.
    f.stub_ret(game::F_0606EF58, w.roll ? 0x0101u : 0x0100u);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(game::F_0606EEFE);
    f.random_script(w.draws);
    f.c.r[4] = K;
    f.run(CHOOSE);
    // A row fixes the number of draws too, so a branch that takes one more or one fewer fails even
    // when the pads come out right.
    EXPECT_EQ(f.draws(), (int)w.draws.size());
    EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held == KEPT ? 0x1111 : w.held));
    EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed == KEPT ? 0x2222 : w.pressed));
    int turns = 0;
    for (const call_rec &c : f.calls) {
        if (c.addr != game::F_0606EEFE) continue;
        ++turns;
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(P));
    }
    EXPECT_EQ(turns, w.turn ? 1 : 0);
    f.expect_ram_only({{A + act::HELD, A + act::HELD + 4}});
}

constexpr int32_t M = 0x10000;  // 1.0

// The depth gate is inclusive: a difference of 0x100000 still reaches the choice and takes a draw,
// while 0x100001 stops before drawing, as a failed roll does.
TEST(St032KindCChoose, Gates) {
    // clang-format off
    const row rows[] = {
        {"failed roll", false, 0, 0, 0, 0x10 * M, 0, 0, 0, {}, KEPT, KEPT, false},
        {"too far in depth", true, 0, 0, 0x100001, 0x10 * M, 0, 0, 0, {}, KEPT, KEPT, false},
        {"depth 0x100000 goes on", true, 0, 0, 0x100000, 0x10 * M, 0, 0, 0, {1}, 0, 1, true},
    };
    // clang-format on
    for (const row &w : rows) run_row(w);
}

// At X distance 0x90 a first draw with low nibble 0 jumps: held is 0x10 plus 0x40 or 0x80 for the
// opponent's side. Otherwise a draw's parity picks the branch. On even at difficulty 1 the rows in
// reach draw in turn until one hits: {2, 1, 0} is even, first row missed, second row taken.
TEST(St032KindCChoose, BothOnTheFloor) {
    // clang-format off
    const row rows[] = {
        {"jump window, nibble 0, at the greater X", true, 0x90 * M, 0, 0, 0, 0, 0, 0, {0x10}, 0x50, KEPT, false},
        {"jump window, nibble 0, at the smaller X", true, 0, 0, 0, 0x90 * M, 0, 0, 0, {0x20}, 0x90, KEPT, false},
        {"jump window missed, odd, too far", true, 0, 0, 0, 0x90 * M, 0, 0, 2, {1, 1}, KEPT, KEPT, false},
        {"0x80 is outside the jump window", true, 0x80 * M, 0, 0, 0, 0, 0, 2, {2}, KEPT, KEPT, false},
        {"odd, close: button 1", true, 0x1F * M, 0, 0, 0, 0, 0, 0, {1}, 0, 1, true},
        {"odd: button 4", true, 0x2F * M, 0, 0, 0, 0, 0, 0, {3}, 0, 4, true},
        {"odd: toward and button 1", true, 0, 0, 0, 0x35 * M, 0, 0, 0, {1}, 0x80, 1, true},
        {"odd: toward and button 4", true, 0x45 * M, 0, 0, 0, 0, 0, 0, {5}, 0x40, 4, true},
        {"even, close: down and button 1", true, 0x10 * M, 0, 0, 0, 0, 0, 0, {2}, 0x20, 1, true},
        {"even, difficulty 0: nothing", true, 0x25 * M, 0, 0, 0, 0, 0, 0, {2}, KEPT, KEPT, false},
        {"even, difficulty 2: first row", true, 0x25 * M, 0, 0, 0, 0, 0, 2, {2}, 0x60, 1, true},
        {"even, difficulty 1: third row", true, 0x25 * M, 0, 0, 0, 0, 0, 1, {2, 1, 1, 0x30}, 0x60, 4, true},
        {"even, difficulty 1: second row", true, 0, 0, 0, 0x25 * M, 0, 0, 1, {2, 1, 0}, 0x20, 4, true},
        {"even, difficulty 1, no row", true, 0x25 * M, 0, 0, 0, 0, 0, 1, {2, 1, 1, 1}, KEPT, KEPT, false},
        {"even, only the last row applies", true, 0x45 * M, 0, 0, 0, 0, 0, 1, {2, 0}, 0x60, 4, true},
        {"even, difficulty 3 counts as none", true, 0x25 * M, 0, 0, 0, 0, 0, 3, {2}, KEPT, KEPT, false},
    };
    // clang-format on
    for (const row &w : rows) run_row(w);
}

// The scripts here are empty: heights and X distance settle the choice without a draw. With the
// actor up, being above the opponent adds 0x20 to held, and the distance picks button 1 at 0x10 or
// button 4 at 0x50.
TEST(St032KindCChoose, InTheAir) {
    // clang-format off
    const row rows[] = {
        {"opponent 0x70 up, close: button 4", true, 0, 0, 0, 0x10 * M, -0x70 * M, 0, 0, {}, 0, 4, true},
        {"opponent 0x50 up, close: toward, down, button 1", true, 0x10 * M, 0, 0, 0, -0x50 * M, 0, 0, {}, 0x60, 1, true},
        {"opponent 0x70 up at 0x30: button 4", true, 0, 0, 0, 0x30 * M, -0x70 * M, 0, 0, {}, 0, 4, true},
        {"opponent 0x70 up at 0x50: down, button 4", true, 0, 0, 0, 0x50 * M, -0x70 * M, 0, 0, {}, 0x20, 4, true},
        {"opponent 0x90 up, close: down, button 4", true, 0, 0, 0, 0x10 * M, -0x90 * M, 0, 0, {}, 0x20, 4, true},
        {"opponent 0x60 up at 0x50: nothing", true, 0, 0, 0, 0x50 * M, -0x60 * M, 0, 0, {}, KEPT, KEPT, false},
        {"both up, the actor lower", true, 0, -0x10 * M, 0, 0x10 * M, -0x20 * M, 0, 0, {}, 0, 1, true},
        {"both up, the actor higher", true, 0, -0x30 * M, 0, 0x10 * M, -0x20 * M, 0, 0, {}, 0x20, 1, true},
        {"the actor higher, farther: button 4", true, 0, -0x30 * M, 0, 0x50 * M, 0, 0, 0, {}, 0x20, 4, true},
        {"both up, the actor lower, farther: button 4", true, 0, -0x10 * M, 0, 0x50 * M, -0x20 * M, 0, 0, {}, 0, 4, true},
        {"the actor up, the opponent on the floor below", true, 0, -0x10 * M, 0, 0x10 * M, 0, 0, 0, {}, 0x20, 1, true},
    };
    // clang-format on
    for (const row &w : rows) run_row(w);
}

// The exit that stores R1 at R14 + R0: the 8-byte local area dropped, PR and R8 to R14 popped.
TEST(St032KindCChoose, StoringExit) {
    guest_fixture f(&st032_module);
    f.fill(A, A + 440, 0);
    // R14 goes in first and R8 last, then PR and the 8 local bytes, because the exit unwinds them
    // from the top.
    for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(0x06000000u + v);
    f.push_arg(0x06004440u);
    f.c.r[15] -= 8;
    // The upper half 0x1234 must not show up in the result: the 16-bit store keeps 0x0050.
    f.c.r[14] = A, f.c.r[0] = act::HELD, f.c.r[1] = 0x12340050u;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A2CF0)), "06004440");
    EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), "00000050");
    for (int r = 8; r <= 14; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(0x06000000u + (uint32_t)r));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace
