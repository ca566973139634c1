// VS.BIN's fighter kind of 0609FAB8: the climb (y by the speed from frame 2 on, the flight at the
// animation's end), the descent (the landing at the ground line) and the swoop (speeds before
// positions, x along the facing, the landing before the return to flight).
#include <gtest/gtest.h>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t L = 0x10000u;
constexpr uint32_t CLIMB = 0x0609FDAC, DESCENT = 0x0609FDD4, SWOOP = 0x060A0394;

enum outcome { RET, FLIGHT, LAND };

// The flight starter and the landing recorded; the outcome from the one the routine jumped to (it
// must leave PR as its caller's, so that the setter returns in its place).
void stub_ends(guest_fixture &f) {
    f.stub(vs::F_0609FB5C);
    f.stub(vs::F_0606BDB8);
}
outcome ended(const guest_fixture &f) {
    if (f.calls.empty()) return RET;
    EXPECT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
    EXPECT_EQ(f.calls[0].r[4], A);
    return f.calls[0].addr == vs::F_0609FB5C ? FLIGHT : LAND;
}

// Frames 0 and 1 hold y; from 2 on (0x83 read unsigned) y moves by the speed; the end test runs on
// every frame, only the value 1 ends.
TEST(VsKind9FAB8Moves, ClimbFramesAndEnd) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint32_t y;
        outcome out;
    } rows[] = {
        {"frame 0 holds", 0, 0, 0x00400000u, RET},
        {"frame 1 holds, the end on it", 1, 1, 0x00400000u, FLIGHT},
        {"frame 2 moves", 2, 0, 0x00380000u, RET},
        {"frame 0x83 moves", 0x83, 0, 0x00380000u, RET},
        {"frame 5 at the end: moves, then flight", 5, 1, 0x00380000u, FLIGHT},
        {"end flag 2 is not the end", 5, 2, 0x00380000u, RET},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stub_ends(f);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::ANIM_END, r.end);
        f.put32(A + act::HEIGHT, 0x00400000u);
        f.put32(A + act::VHEIGHT, 0xFFF80000u);
        f.put32(A + act::FLOOR, 0x00400000u);  // no ground test in the climb
        f.c.r[4] = A;
        f.run(CLIMB);
        f.expect_ram_only({{A + act::HEIGHT, A + act::HEIGHT + 4}});
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.y);
        EXPECT_EQ(ended(f), r.out);
    }
}

// The descent moves first, then lands at or below the ground line (signed).
TEST(VsKind9FAB8Moves, DescentLandsAtTheGroundLine) {
    struct row {
        const char *name;
        uint32_t y, vy, ground, y_after;
        outcome out;
    } rows[] = {
        {"above after the move", 0xFF9C0000u, 8 * L, 0, 0xFFA40000u, RET},
        {"exactly on the line", 0xFFF80000u, 8 * L, 0, 0, LAND},
        {"already below: one move, then the landing", 10 * L, 8 * L, 0, 18 * L, LAND},
        {"signed: a negative y stays above a positive line", 0x80000000u, 0, 0x00100000u, 0x80000000u, RET},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stub_ends(f);
        f.put32(A + act::HEIGHT, r.y);
        f.put32(A + act::VHEIGHT, r.vy);
        f.put32(A + act::FLOOR, r.ground);
        f.put8(A + act::ANIM_END, 1);  // not consulted
        f.c.r[4] = A;
        f.run(DESCENT);
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.y_after);
        EXPECT_EQ(ended(f), r.out);
    }
}

// The word past the descent's return goes on into the single shot.
TEST(VsKind9FAB8Moves, DescentTailRunsOnIntoTheSingleShot) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_0609FDF6);
    f.c.r[4] = A;
    f.run(0x0609FDF4);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, vs::F_0609FDF6);
    EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
}

// Speeds before positions; x against the facing with the stored speed's sign kept; the landing before
// the climb-out test; -4.0 exactly goes on, below it the flight.
TEST(VsKind9FAB8Moves, SwoopStep) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t vx, vy, ay, y, ground;
        uint32_t x_after, vx_after, vy_after, y_after;
        outcome out;
    } rows[] = {
        {"facing 0: x grows by the new speed", 0, 2 * L, 6 * L, 0xFFFFC000u, 0, 100 * L, 0x00662000u,
         0x00022000u, 0x0005C000u, 0x0005C000u, RET},
        {"facing 1: x shrinks, the speed stays positive", 1, 2 * L, 6 * L, 0xFFFFC000u, 0, 100 * L,
         0x0061E000u, 0x00022000u, 0x0005C000u, 0x0005C000u, RET},
        {"y speed exactly -4.0 goes on", 0, 0, 0xFFFC2000u, 0xFFFFE000u, 0, 100 * L, 0x00642000u, 0x2000,
         0xFFFC0000u, 0xFFFC0000u, RET},
        {"below -4.0: the flight", 0, 0, 0xFFFC2000u, 0xFFFFC000u, 0, 100 * L, 0x00642000u, 0x2000,
         0xFFFBE000u, 0xFFFBE000u, FLIGHT},
        {"landing first, the climb-out speed too", 0, 0, 0xFFFC2000u, 0xFFFFC000u, 10 * L, 0, 0x00642000u,
         0x2000, 0xFFFBE000u, 0x0005E000u, LAND},
        {"reaching the line exactly lands", 0, 0, 4 * L, 0, 0, 4 * L, 0x00642000u, 0x2000, 4 * L, 4 * L,
         LAND},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stub_ends(f);
        f.put8(A + act::FACING, r.facing);
        f.put32(A + act::X, 100 * L);
        f.put32(A + act::VX, r.vx);
        f.put32(A + act::AX, 0x2000);
        f.put32(A + act::VHEIGHT, r.vy);
        f.put32(A + act::AHEIGHT, r.ay);
        f.put32(A + act::HEIGHT, r.y);
        f.put32(A + act::FLOOR, r.ground);
        f.c.r[4] = A;
        f.run(SWOOP);
        EXPECT_EQ(f.get32(A + act::X), r.x_after);
        EXPECT_EQ(f.get32(A + act::VX), r.vx_after);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), r.vy_after);
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.y_after);
        EXPECT_EQ(ended(f), r.out);
    }
}

// Inner entries of the swoop: x from R5 (with the speed read at +R0, or R2), and the tests alone.
TEST(VsKind9FAB8Moves, SwoopInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r0, r2, r3, r5;
        uint32_t x_after;
        outcome out;
    } rows[] = {
        {"facing 0's move reads the speed at +R0", 0x060A03AE, act::VX, 0, 0, 50 * L, 53 * L, FLIGHT},
        {"facing 1's move takes R2", 0x060A03F4, 0, 7 * L, 0, 50 * L, 43 * L, FLIGHT},
        {"the landing test on R3 and R2", 0x060A0418, 0, 5 * L, 5 * L, 0, 0, LAND},
        {"the climb-out test alone", 0x060A0420, 0, 0, 0, 0, 0, FLIGHT},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stub_ends(f);
        f.put32(A + act::VX, 3 * L);
        f.put32(A + act::VHEIGHT, 0xFFF00000u);
        f.put32(A + act::HEIGHT, 0xFF000000u);
        f.put32(A + act::FLOOR, 0);
        f.c.r[4] = A;
        f.c.r[0] = r.r0;
        f.c.r[2] = r.r2;
        f.c.r[3] = r.r3;
        f.c.r[5] = r.r5;
        f.run(r.entry);
        if (r.x_after) {
            EXPECT_EQ(f.get32(A + act::X), r.x_after);
        }
        EXPECT_EQ(ended(f), r.out);
    }
}

}  // namespace
