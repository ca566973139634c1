// The last quarter of the dash-charge control's attack decision, entered at its four continuation
// points with the decision's registers and frame.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/module.h"
#include "guest/st051/st051.h"
#include "harness/guest_fixture.h"

namespace {

// Checks which direction and button the decision presses for a given distance, height and
// difficulty. Each test feeds a table of rows to run_row, which builds a fresh guest, lays out the
// registers and stack frame the decision has at the chosen entry point, and runs from there to the
// return. A stub in place of the turn routine notes the pad words at the moment of the call, while
// a row without a press must leave both words alone. Rows share no state, so their order is free.
constexpr uint32_t A = 0x060C6000u, N = 0x060C6400u;
constexpr uint32_t FLOOR = 0x00800000u;
// Nonzero, so that a row which presses a button with no direction (held 0) differs from one that
// leaves the word alone.
constexpr uint16_t KEEP = 0x7777;         // the pad words as the control routine left them
constexpr uint32_t TD = 0xA0, TW = 0x80;  // toward the opponent (at larger X) and down; toward

struct row {
    const char *name;
    uint32_t entry;
    int level;
    // 16.16 distances that go straight into R12 and R10. Nothing derives them from the heights, so
    // a new row must itself keep dy equal to the difference of ha and hn.
    uint32_t dx, dy;
    uint32_t ha, hn;  // heights above the floor (larger = higher up)
    int t;            // T on entry (0609BDB4)
    uint32_t r0;      // R0 on entry (0609BD7C: the draw)
    int draws;
    uint32_t d1, d2;    // the scripted draws
    int held, pressed;  // -1: no press (no turn call either)
};

void run_row(const row &w) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st051_module);
    f.fill(A, A + 440, 0);
    f.fill(N, N + 440, 0);
    if (w.draws == 2)
        f.random_script({w.d1, w.d2});
    else if (w.draws == 1)
        f.random_script({w.d1});
    else
        f.random_script({});
    uint16_t at_turn_held = 0, at_turn_pressed = 0;
    f.stub(game::F_0606EEFE, [&](sh2_ctx &) {
        at_turn_held = (uint16_t)f.get16(A + act::HELD);
        at_turn_pressed = (uint16_t)f.get16(A + act::PRESSED);
    });
    for (uint32_t p : {A, N}) f.put32(p + act::FLOOR, FLOOR);
    // The stored height shrinks as the actor rises: 16.0 above the floor is 0x00800000 -
    // 0x00100000 = 0x00700000.
    f.put32(A + act::HEIGHT, FLOOR - w.ha);
    f.put32(N + act::HEIGHT, FLOOR - w.hn);
    f.put16(A + act::HELD, KEEP);
    f.put16(A + act::PRESSED, KEEP);
    f.put8(k0::DIFFICULTY, (uint8_t)w.level);
    // The decision's frame: PR and R8..R14 saved, then its two longwords.
    const uint32_t saved[] = {0x1414, 0x1313, 0x1212, 0x1111, 0x1010, 0x0909, 0x0808, SH2_SENTINEL_PR};
    // The first value pushed ends up highest, so the return takes PR first, then R8 up to R14.
    // With the two longwords pushed next, forty bytes must be gone when R15 is checked.
    for (uint32_t v : saved) f.push_arg(v);
    f.push_arg(TW);
    f.push_arg(TD);
    f.c.r[14] = A;
    f.c.r[13] = N;
    f.c.r[12] = w.dx;
    f.c.r[10] = w.dy;
    f.c.r[8] = 1;
    f.c.r[9] = 4;
    f.c.r[11] = game::F_0606EEFE;
    f.c.r[0] = w.r0;
    f.c.t = (uint32_t)w.t;
    EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(f.c.r[14], 0x1414u);
    EXPECT_EQ(f.c.r[8], 0x0808u);
    EXPECT_EQ(f.draws(), w.draws);
    int turns = 0;
    for (const call_rec &c : f.calls) {
        if (c.addr != game::F_0606EEFE) continue;
        ++turns;
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(N));
    }
    EXPECT_EQ(turns, w.held < 0 ? 0 : 1);
    if (w.held < 0) {
        EXPECT_EQ(f.get16(A + act::HELD), KEEP);
        EXPECT_EQ(f.get16(A + act::PRESSED), KEEP);
    } else {
        EXPECT_EQ(gt_hex(at_turn_held), gt_hex((uint32_t)w.held));
        EXPECT_EQ(gt_hex(at_turn_pressed), gt_hex((uint32_t)w.pressed));
    }
}

constexpr uint32_t U = 0x10000;  // 1.0
constexpr uint32_t BD24 = 0x0609BD24, BD7C = 0x0609BD7C, BDB4 = 0x0609BDB4, BDEA = 0x0609BDEA;

// Only level 1 draws here: once at 64.0, up to twice below it, not at 80.0. The draws that hit
// (0x10, 0x20, 0x30, 0x40) have their low four bits clear; 1 and 2 miss. A miss at level 1 falls
// through to the height cases, while level 2 still presses.
TEST(St051DashChoiceEnd, DifficultyAndDraws) {
    // clang-format off
    const row rows[] = {
        {"level 2: toward and down, 1, no draw", BD24, 2, 70 * U, 0, 0, 0, 0, 0, 0, 0, 0, TD, 1},
        {"level 0: no draw, both standing: nothing", BD24, 0, 40 * U, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1},
        {"level 1 below 64.0, the first draw hits", BD24, 1, 63 * U, 0, 0, 0, 0, 0, 1, 0x10, 0, 0x20, 4},
        {"level 1 below 64.0, both draws miss", BD24, 1, 40 * U, 0, 0, 0, 0, 0, 2, 1, 2, -1, -1},
        {"level 1 below 64.0, the second draw hits", BD24, 1, 40 * U, 0, 0, 0, 0, 0, 2, 1, 0x20, TD, 4},
        {"level 1 at 64.0: one draw", BD24, 1, 64 * U, 0, 0, 0, 0, 0, 1, 0x40, 0, TD, 4},
        {"level 1 at 80.0: no draw", BD24, 1, 80 * U, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1},
        {"draw with low bits 0", BD7C, 0, 70 * U, 0, 0, 0, 0, 0x30, 0, 0, 0, TD, 4},
        {"draw missed at level 2", BD7C, 2, 70 * U, 0, 0, 0, 0, 1, 0, 0, 0, TD, 4},
        {"draw missed at level 1: the heights", BD7C, 1, 32 * U, 16 * U, 32 * U, 16 * U, 0, 1, 0, 0, 0, 0x20, 1},
    };
    // clang-format on
    for (const row &w : rows) run_row(w);
}

// The close block needs dx below 32.0 and dy below 96.0, so 0x1FFFFF with 0x5FFFFF gives TD and 1.
// Past it, dx below 64.0 with dy below 128.0 gives 4 without a direction. At 80.0 a dy of 0x600000
// presses nothing, but 0x600001 gives down and 4.
TEST(St051DashChoiceEnd, OpponentInTheAirAbove) {
    // clang-format off
    const row rows[] = {
        {"via the height decision: close", BD24, 0, 0x1FFFFF, 0x5FFFFF, 0, 0x5FFFFF, 0, 0, 0, 0, 0, TD, 1},
        {"via the height decision: dx 32.0", BD24, 0, 0x200000, 0x100000, 0, 0x100000, 0, 0, 0, 0, 0, 0, 4},
        {"T = 0, dy just below 96.0", BDB4, 0, 0x100000, 0x5FFFFF, 0, 0x5FFFFF, 0, 0, 0, 0, 0, TD, 1},
        {"T = 1 skips the close block", BDB4, 0, 0x100000, 0x100000, 0, 0x100000, 1, 0, 0, 0, 0, 0, 4},
        {"T = 0, dy of 96.0", BDB4, 0, 0x100000, 0x600000, 0, 0x600000, 0, 0, 0, 0, 0, 0, 4},
        {"below 64.0 and 128.0", BDEA, 0, 0x3FFFFF, 0x7FFFFF, 0, 0x7FFFFF, 0, 0, 0, 0, 0, 0, 4},
        {"dy of 128.0 at 32.0", BDEA, 0, 0x200000, 0x800000, 0, 0x800000, 0, 0, 0, 0, 0, 0x20, 4},
        {"dy of exactly 96.0 at 80.0: nothing", BDEA, 0, 0x500000, 0x600000, 0, 0x600000, 0, 0, 0, 0, 0, -1, -1},
        {"dy above 96.0 at 80.0", BDEA, 0, 0x500000, 0x600001, 0, 0x600001, 0, 0, 0, 0, 0, 0x20, 4},
        {"dx of 96.0: nothing", BDEA, 0, 0x600000, 0x700000, 0, 0x700000, 0, 0, 0, 0, 0, -1, -1},
    };
    // clang-format on
    for (const row &w : rows) run_row(w);
}

// Level 0 keeps draws out, so the heights alone decide. With the actor above, 1 needs dx below
// 48.0 and dy below 80.0; reaching either limit turns it into 4. Equal heights press nothing,
// however close the two are.
TEST(St051DashChoiceEnd, HeightCases) {
    // clang-format off
    const row rows[] = {
        {"above, close", BD24, 0, 0x2FFFFF, 0x4FFFFF, 0x4FFFFF, 0, 0, 0, 0, 0, 0, 0x20, 1},
        {"above at dx 48.0", BD24, 0, 0x300000, 0x100000, 0x100000, 0, 0, 0, 0, 0, 0, 0x20, 4},
        {"above at dy 80.0", BD24, 0, 0x100000, 0x500000, 0x500000, 0, 0, 0, 0, 0, 0, 0x20, 4},
        {"above, too far", BD24, 0, 0x600000, 0x100000, 0x100000, 0, 0, 0, 0, 0, 0, -1, -1},
        {"both in the air, opponent above, close", BD24, 0, 0x100000, 0x200000, 0x100000, 0x300000, 0, 0, 0, 0, 0, 0, 1},
        {"both in the air, opponent above, far", BD24, 0, 0x500000, 0x5FFFFF, 0x100000, 0x6FFFFF, 0, 0, 0, 0, 0, 0, 4},
        {"both in the air at one height", BD24, 0, 0x100000, 0, 0x100000, 0x100000, 0, 0, 0, 0, 0, -1, -1},
        {"both standing", BD24, 0, 0x100000, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1},
    };
    // clang-format on
    for (const row &w : rows) run_row(w);
}

}  // namespace
