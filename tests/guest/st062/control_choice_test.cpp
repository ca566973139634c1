// The second control task's close-range move choice: the pad words or the command slot it writes by the
// distances, the heights and the draws, and whether the facing check follows.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/module.h"
#include "guest/st062/st062.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the move choice at F_0609ADF0 once for each table row and compares what it leaves in the
// acting record with what the row expects. run_choice builds a control task at TASK that points to
// the actor A and its opponent O, scripts the success roll and the random draws, then reads back
// the pad words, the command-slot bytes and the recorded calls. A row gets a fresh fixture, so no
// row depends on the one before it. The tables split the cases by whether the two stand on the
// ground or one or both are up.
constexpr uint32_t TASK = 0x060C0000u, A = 0x060C1000u, O = 0x060C2000u;
// Positions are 16.16 fixed point: X is 256 and FLOOR is 128.
constexpr uint32_t X = 0x01000000u, FLOOR = 0x00800000u;

struct choice_case {
    const char *name;
    uint32_t dx;  // O's X minus A's (so toward = 0x80 for positive)
    // Heights are distances above FLOOR, and dz is how far O's depth lies beyond A's.
    uint32_t a_up, o_up, dz;
    uint8_t facing;
    int16_t points;
    // Listed in the order the choice draws them. The count matters too: a row fails if a draw is
    // left over.
    std::vector<uint32_t> randoms;
    uint32_t roll;
    int held, pressed, changed;  // -1: untouched
    // An offset within A's record, not a slot number: slot 17 gives 288 + 4 * 17 + 2 = 358.
    uint32_t flag;               // the slot byte set, 0: none
    bool turn;
};

void run_choice(const choice_case &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&st062_module);
    // The 0xEE fill is what makes "untouched" testable: a pad word nobody wrote reads 0xEEEE,
    // which differs from a written 0.
    f.fill(A, A + 440, 0xEE);
    f.fill(O, O + 440, 0xEE);
    f.put32(TASK + 8, A);
    f.put32(TASK + 16, O);
    f.put32(A + 124, X);
    f.put32(O + 124, X + r.dx);
    // Height grows as the value at +128 falls: a record 0x100000 up holds 0x00700000 against the
    // floor value 0x00800000 at +120.
    for (auto [a, up] : {std::pair{A, r.a_up}, std::pair{O, r.o_up}}) {
        f.put32(a + 120, FLOOR);
        f.put32(a + 128, FLOOR - up);
        f.put32(a + 132, 0x00400000);
    }
    // Has to follow the loop, which gives both records the same depth.
    f.put32(O + 132, 0x00400000 + r.dz);
    f.put8(A + 187, r.facing);
    f.put16(A + 246, (uint16_t)r.points);
    f.stub_ret(game::F_0606EF58, r.roll);
    f.stub(game::F_0606EEFE);
    // Stands in as an absolute value, R4 in and R0 out, so that an opponent on the lower-X side
    // gives a usable distance.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Rows hold at most four draws. The last arm passes exactly four, so a longer script needs an
    // arm of its own.
    switch (r.randoms.size()) {
    case 0: break;
    case 1: f.random_script({r.randoms[0]}); break;
    case 2: f.random_script({r.randoms[0], r.randoms[1]}); break;
    case 3: f.random_script({r.randoms[0], r.randoms[1], r.randoms[2]}); break;
    default: f.random_script({r.randoms[0], r.randoms[1], r.randoms[2], r.randoms[3]}); break;
    }
    f.c.r[4] = TASK;
    f.run(st062::F_0609ADF0);
    EXPECT_EQ(f.draws(), (int)r.randoms.size());
    EXPECT_EQ(f.get16(A + 418), r.held < 0 ? 0xEEEEu : (uint32_t)r.held);
    EXPECT_EQ(f.get16(A + 420), r.pressed < 0 ? 0xEEEEu : (uint32_t)r.pressed);
    EXPECT_EQ(f.get16(A + 422), r.changed < 0 ? 0xEEEEu : (uint32_t)r.changed);
    // All eight slot bytes are read, so a row also fails when a slot other than the expected one
    // is set.
    for (uint32_t slot : {8u, 9u, 10u, 11u, 14u, 15u, 16u, 17u}) {
        const uint32_t off = 288 + 4 * slot + 2;
        EXPECT_EQ(f.get8(A + off), off == r.flag ? 1u : 0xEEu) << "slot " << slot;
    }
    bool turned = false;
    // The facing check is stubbed and changes nothing, so its recorded call is the only sign that
    // it ran.
    for (auto &k : f.calls)
        if (k.addr == game::F_0606EEFE) {
            turned = true;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
        }
    EXPECT_EQ(turned, r.turn);
}

// What a draw decides depends on its place in the script. On the ground at 0x900000 the first draw
// is the leap and the odd-or-even draw is second; at 0x700000 odd or even comes first and the slot
// rolls follow.
constexpr uint32_t ODD = 1, EVEN = 2, HIT = 0x10, MISS = 0x11;

TEST(St062ControlChoice, NothingWritten) {
    // The depth limit is inclusive, and the last row's empty script shows that the choice gives up
    // before drawing.
    const choice_case rows[] = {
        {"failed success roll", 0x100000, 0, 0, 0, 0, 0, {}, 0, -1, -1, -1, 0, false},
        {"16.0 in depth still acts", 0x100000, 0, 0, 0x100000, 0, 0, {ODD}, 1, 0x80, 4, -1, 0, true},
        {"16.0 and a unit in depth: nothing", 0x100000, 0, 0, 0x100001, 0, 0, {}, 1, -1, -1, -1, 0, false},
    };
    for (auto &r : rows) run_choice(r);
}

TEST(St062ControlChoice, BothOnTheGround) {
    // Slot 17's rule needs more than 64 points: at 65 a second draw follows the odd one, while at
    // 64 the choice stops after the first.
    const choice_case rows[] = {
        {"leap toward the opponent", 0x900000, 0, 0, 0, 0, 0, {HIT}, 1, 0x90, -1, -1, 0, false},
        {"leap missed, odd: no slot 10 nor 16",
         0x900000,
         0,
         0,
         0,
         0,
         65,
         {MISS, ODD, MISS, 1},
         1,
         -1,
         -1,
         -1,
         0,
         false},
        {"odd, close: toward and 4", (uint32_t)-0x300000, 0, 0, 0, 0, 0, {ODD}, 1, 0x40, 4, -1, 0, true},
        {"odd, 0x400000: 1", 0x400000, 0, 0, 0, 0, 0, {ODD}, 1, 0, 1, -1, 0, true},
        {"odd, 0x580000: toward and 4", 0x580000, 0, 0, 0, 0, 0, {ODD}, 1, 0x80, 4, -1, 0, true},
        {"odd, 0x700000: slot 10 toward growing X",
         0x700000,
         0,
         0,
         0,
         0,
         0,
         {ODD, HIT},
         1,
         -1,
         -1,
         2,
         302 + 28,
         true},
        {"odd, far, points 65, facing 1: slot 17",
         0x1800000,
         0,
         0,
         0,
         1,
         65,
         {ODD, 8},
         1,
         -1,
         -1,
         0x1000,
         358,
         false},
        {"odd, far, points 64: no rule", 0x1800000, 0, 0, 0, 0, 64, {ODD}, 1, -1, -1, -1, 0, false},
        {"even, close, slot 11", 0x100000, 0, 0, 0, 0, 0, {EVEN, HIT}, 1, -1, -1, 0, 334, true},
        {"even, close, slot missed: 4", 0x100000, 0, 0, 0, 0, 0, {EVEN, MISS}, 1, 0, 4, -1, 0, true},
        {"even, 0x380000: down and 1", 0x380000, 0, 0, 0, 0, 0, {EVEN}, 1, 0x20, 1, -1, 0, true},
        {"even, 0x480000: down and 4", 0x480000, 0, 0, 0, 0, 0, {EVEN}, 1, 0x20, 4, -1, 0, true},
        {"even, 0x500000, facing 0: slot 14", 0x500000, 0, 0, 0, 0, 0, {EVEN, HIT}, 1, -1, -1, 1, 346, false},
        {"even, 0x700000: both rolls missed, toward and 1",
         0x700000,
         0,
         0,
         0,
         0,
         0,
         {EVEN, MISS, MISS},
         1,
         0x80,
         1,
         -1,
         0,
         true},
        {"even, 0x900000: only the second roll, facing 1: slot 15",
         0x900000,
         0,
         0,
         0,
         1,
         0,
         {MISS, EVEN, HIT},
         1,
         -1,
         -1,
         4,
         350,
         false},
        {"even, 0xC00000, missed: no rule", 0xC00000, 0, 0, 0, 0, 0, {EVEN, MISS}, 1, -1, -1, -1, 0, false},
    };
    for (auto &r : rows) run_choice(r);
}

TEST(St062ControlChoice, HeightCases) {
    // Only the first row draws at all; the others are settled by heights, distance and facing
    // alone.
    const choice_case rows[] = {
        {"opponent up, close: slot 10", 0x100000, 0, 0x100000, 0, 0, 0, {HIT}, 1, -1, -1, 1, 330, true},
        {"opponent up, facing 1: slot 9", 0x300000, 0, 0x100000, 0, 1, 0, {}, 1, -1, -1, 1, 326, false},
        {"opponent up, facing 0, farther: slot 8",
         0x600000,
         0,
         0x700000,
         0,
         0,
         0,
         {},
         1,
         -1,
         -1,
         4,
         322,
         false},
        {"opponent up, out of reach: no rule", 0x900000, 0, 0x100000, 0, 0, 0, {}, 1, -1, -1, -1, 0, false},
        {"actor higher: down and 1", 0x200000, 0x100000, 0, 0, 0, 0, {}, 1, 0x20, 1, -1, 0, true},
        {"actor higher, farther: down and 4", 0x400000, 0x100000, 0, 0, 0, 0, {}, 1, 0x20, 4, -1, 0, true},
        {"both up, opponent higher: 1", 0x300000, 0x100000, 0x200000, 0, 0, 0, {}, 1, 0, 1, -1, 0, true},
        {"both up, opponent higher, farther: 4",
         0x600000,
         0x100000,
         0x200000,
         0,
         0,
         0,
         {},
         1,
         0,
         4,
         -1,
         0,
         true},
        {"both up, too far: nothing", 0x700000, 0x100000, 0x200000, 0, 0, 0, {}, 1, -1, -1, -1, 0, false},
    };
    for (auto &r : rows) run_choice(r);
}

}  // namespace
