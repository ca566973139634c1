// The flying character's fight decisions.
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

// Guest addresses of the control block, the deciding actor and its opponent. They have to stay far
// enough apart for the fills below: A + 440 ends at 0x060C51B8, short of N, so clearing one block
// leaves the others alone.
constexpr uint32_t B = 0x060C4F00u, A = 0x060C5000u, N = 0x060C5400u;
constexpr int32_t FLOOR = 0x01000000;
constexpr uint32_t KEPT = 0x7777;  // the pads as the earlier steps left them

// A held or pressed value equal to KEPT means that the routine must leave that pad alone. The
// length of draws is checked as well as its effect, so an empty list means that no random draw is
// allowed.
struct row {
    const char *name;
    uint32_t roll;
    int32_t a_up, n_up;  // heights above the floor
    int32_t dx, dz;      // N - A
    std::initializer_list<uint32_t> draws;
    uint32_t held, pressed;
    bool corrected;
};

void run_row(const row &w) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st032_module);
    f.fill(B, B + 36, 0);
    f.fill(A, A + 440, 0);
    f.fill(N, N + 440, 0);
    f.put32(B + ctl::ACTOR, A);
    f.put32(B + ctl::OPPONENT, N);
    f.put32(A + act::FLOOR, FLOOR), f.put32(N + act::FLOOR, FLOOR);
    // Height values shrink going up, so the height above the floor is subtracted: 0x5FFFFF up is
    // stored as 0x00A00001.
    f.put32(A + act::HEIGHT, (uint32_t)(FLOOR - w.a_up)),
        f.put32(N + act::HEIGHT, (uint32_t)(FLOOR - w.n_up));
    f.put32(A + act::X, 0x01000000u), f.put32(N + act::X, (uint32_t)(0x01000000 + w.dx));
    f.put32(A + act::DEPTH, 0x00400000u), f.put32(N + act::DEPTH, (uint32_t)(0x00400000 + w.dz));
    f.put16(A + act::HELD, KEPT), f.put16(A + act::PRESSED, KEPT), f.put16(A + act::CHANGED, KEPT);
    f.stub_ret(game::F_0606EF58, w.roll);
    // Absolute value from R4 into R0. The negation is unsigned, so 0x80000000 wraps to itself
    // where a signed one would overflow.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(game::F_0606EEFE);
    f.random_script(w.draws);
    f.c.r[4] = B;
    f.run(st032::F_060A61E0);
    EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
    EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
    EXPECT_EQ(f.get16(A + act::CHANGED), KEPT);
    EXPECT_EQ(f.draws(), (int)w.draws.size());
    int corrections = 0;
    // The list also holds the calls of the absolute value stub, so the correction has to be picked
    // out by its address.
    for (const call_rec &c : f.calls) {
        if (c.addr != game::F_0606EEFE) continue;
        ++corrections;
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(N));
    }
    EXPECT_EQ(corrections, w.corrected ? 1 : 0);
    // The end of a range is exclusive: the second byte of PRESSED is the last one that may change.
    f.expect_ram_only({{A + act::HELD, A + act::PRESSED + 2}});
}

TEST(St032FlyerDecide, RollAndDepth) {
    // The depth limit is inclusive on both sides. The two refused rows script no draws, so the
    // routine has to give up before it asks for a random number.
    const row rows[] = {
        {"failed roll", 0x100, 0, 0, 0x100000, 0, {}, KEPT, KEPT, false},
        {"depth 0x100000 still acts", 1, 0, 0, 0x100000, 0x100000, {1}, 0, 1, true},
        {"depth -0x100000 still acts", 1, 0, 0, 0x100000, -0x100000, {1}, 0, 1, true},
        {"depth 0x100001 does not", 1, 0, 0, 0x100000, 0x100001, {}, KEPT, KEPT, false},
    };
    for (const row &w : rows) run_row(w);
}

// Both on the floor: the jump chance between 0x800000 and 0xA00000, then the table by bit 0.
TEST(St032FlyerDecide, BothOnTheFloor) {
    // Bit 0x80 points toward greater X and 0x40 toward smaller X; a jump adds 0x10 and a crouch
    // adds 0x20. At -0x2FFFFF with an even draw the held pad is therefore 0x40 + 0x20 = 0x60.
    // Distances come in pairs around each band's edge, such as 0x1FFFFF and 0x200000, because the
    // edge itself belongs to the farther band. A jump writes only the held pad and needs no
    // correction.
    const row rows[] = {
        {"jump toward greater X", 1, 0, 0, 0x900000, 0, {0x30}, 0x0090, KEPT, false},
        {"jump toward smaller X", 1, 0, 0, -0x900000, 0, {0x10}, 0x0050, KEPT, false},
        {"no jump: the second draw, nothing far", 1, 0, 0, 0x900000, 0, {1, 0}, KEPT, KEPT, false},
        {"0x800000 draws once", 1, 0, 0, 0x800000, 0, {0}, KEPT, KEPT, false},
        {"below 0x200000 odd", 1, 0, 0, 0x1FFFFF, 0, {1}, 0, 1, true},
        {"below 0x200000 even", 1, 0, 0, -0x1FFFFF, 0, {2}, 0x20, 1, true},
        {"0x200000 odd", 1, 0, 0, 0x200000, 0, {3}, 0, 4, true},
        {"0x2FFFFF even, crouch-toward", 1, 0, 0, -0x2FFFFF, 0, {0}, 0x60, 1, true},
        {"0x300000 odd, toward", 1, 0, 0, 0x300000, 0, {1}, 0x80, 1, true},
        {"0x3FFFFF even", 1, 0, 0, 0x3FFFFF, 0, {0}, 0x20, 4, true},
        {"0x400000 odd, toward", 1, 0, 0, -0x400000, 0, {1}, 0x40, 4, true},
        {"0x4FFFFF even, crouch-toward", 1, 0, 0, 0x4FFFFF, 0, {0}, 0xA0, 4, true},
        {"0x500000 odd: nothing", 1, 0, 0, 0x500000, 0, {1}, KEPT, KEPT, false},
        {"0x500000 even: nothing", 1, 0, 0, 0x500000, 0, {0}, KEPT, KEPT, false},
    };
    for (const row &w : rows) run_row(w);
}

TEST(St032FlyerDecide, OffTheGround) {
    // No row scripts a draw: distance and height difference alone decide here. In the first higher
    // row A is 0x5FFFFF up and N 0x100000 up, which gives a difference of 0x4FFFFF, one short of
    // the band that starts at 0x500000.
    const row rows[] = {
        // A stands, N jumps (dH = N's height above the floor).
        {"close and low: crouch-toward", 1, 0, 0x5FFFFF, 0x1FFFFF, 0, {}, 0xA0, 1, true},
        {"close, dH 0x700000", 1, 0, 0x700000, 0x100000, 0, {}, 0, 4, true},
        {"near, dH 0x800000", 1, 0, 0x800000, -0x3FFFFF, 0, {}, 0x20, 4, true},
        {"farther, dH above 0x600000", 1, 0, 0x600001, 0x500000, 0, {}, 0x20, 4, true},
        {"farther, dH 0x600000: nothing", 1, 0, 0x600000, 0x500000, 0, {}, KEPT, KEPT, false},
        {"0x600000 away: nothing", 1, 0, 0x700000, 0x600000, 0, {}, KEPT, KEPT, false},
        // A higher than N, both in the air (N 0x100000 up).
        {"higher, close", 1, 0x4FFFFF + 0x100000, 0x100000, 0x2FFFFF, 0, {}, 0x20, 1, true},
        {"higher, dH 0x500000", 1, 0x600000, 0x100000, 0x100000, 0, {}, 0x20, 4, true},
        {"higher, dH 0x600000: nothing", 1, 0x700000, 0x100000, 0x100000, 0, {}, KEPT, KEPT, false},
        {"higher, farther", 1, 0x600000, 0x100000, 0x5FFFFF, 0, {}, 0x20, 4, true},
        // A higher than N on its floor.
        {"higher than a grounded opponent", 1, 0x200000, 0, 0x100000, 0, {}, 0x20, 1, true},
        // Both in the air, N higher (A 0x100000 up).
        {"N higher, close", 1, 0x100000, 0x5FFFFF, 0x2FFFFF, 0, {}, 0, 1, true},
        {"N higher, dX 0x300000", 1, 0x100000, 0x200000, 0x300000, 0, {}, 0, 4, true},
        {"N higher, dH 0x500000", 1, 0x100000, 0x600000, 0x100000, 0, {}, 0, 4, true},
        {"N higher, too far", 1, 0x100000, 0x200000, 0x600000, 0, {}, KEPT, KEPT, false},
        {"N higher, too high", 1, 0x100000, 0x700000, 0x100000, 0, {}, KEPT, KEPT, false},
        {"level in the air: nothing", 1, 0x100000, 0x100000, 0x100000, 0, {}, KEPT, KEPT, false},
        {"N higher, A on its floor: the jumping rows", 1, 0, 0x200000, 0x100000, 0, {}, 0xA0, 1, true},
    };
    for (const row &w : rows) run_row(w);
}

}  // namespace
