// VS.BIN's character kind 060C64A0: motion mode 37, the free flight (steering, decay, bounds, landing
// and the air moves).
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "kindaf978_rig.h"

namespace {

// One done byte every 4 bytes from +290, so slot 8 lies at 290 + 4 x 8 = 322 and slot 9 at 326.
constexpr uint32_t DONE_8 = 290 + 32, DONE_9 = 290 + 36;
constexpr uint32_t AIR = 0x00200000u;  // a height well above FLOOR0

// The four air moves are stubbed, so a test sees which one was chosen and not its effects. The
// height starts at AIR so that landing does not cut in unless a case lowers it.
struct flight_rig : af_rig {
    flight_rig() {
        for (uint32_t a : {vs::F_060C6758, vs::F_060C665C, vs::F_060C66AC, vs::F_060C66FC}) f.stub(a);
        f.put32(A + act::HEIGHT, AIR);
    }
};

// One call's speeds, facing and position from the held word.
TEST(VsKindC64A0Flight, Steering) {
    // Speeds are 16.16 and one steering or decay step is 0x2000 (0.125). Steering stops at 4.0
    // either way, and a side already at its limit does not turn the fighter either. With 0x40 and
    // 0x80 both held the steps cancel, but 0x80 has the last word on the facing. Decay is
    // lopsided: a positive speed that falls below 1.0 is cleared (0x11000 - 0x2000 = 0xF000, so
    // 0), while a negative one climbs step by step to 0.
    struct steer_case {
        const char *name;
        uint16_t held;
        uint8_t facing;
        uint32_t vx, vy, vz;     // before
        uint32_t vx1, vy1, vz1;  // after
        uint8_t facing1;
    } cases[] = {
        {"0x40 speeds up to -x and turns", 0x0040, 0, 0, 0, 0, 0xFFFFE000u, 0, 0, 1},
        {"0x40 at -4.0: no change", 0x0040, 0, 0xFFFC0000u, 0, 0, 0xFFFC0000u, 0, 0, 0},
        {"0x80 at 4.0: no change", 0x0080, 1, 0x00040000u, 0, 0, 0x00040000u, 0, 0, 1},
        {"0x40 and 0x80: net 0, facing 0", 0x00C0, 1, 0x00010000u, 0, 0, 0x00010000u, 0, 0, 0},
        {"0x10 rises", 0x0010, 0, 0, 0x00030000u, 0, 0, 0x0002E000u, 0, 0},
        {"0x20 at 4.0", 0x0020, 0, 0, 0x00040000u, 0, 0, 0x00040000u, 0, 0},
        {"0x8000 toward -4.0", 0x8000, 0, 0, 0, 0xFFFC2000u, 0, 0, 0xFFFC0000u, 0},
        {"0x0800 at 4.0", 0x0800, 0, 0, 0, 0x00040000u, 0, 0, 0x00040000u, 0},
        {"decay: 0.5 cleared at once", 0x0000, 0, 0x00008000u, 0x00008000u, 0x00008000u, 0, 0, 0, 0},
        {"decay: -0.5 one step", 0x0000, 0, 0xFFFF8000u, 0xFFFF8000u, 0xFFFF8000u, 0xFFFFA000u, 0xFFFFA000u,
         0xFFFFA000u, 0},
        {"decay: 2.0 one step", 0x0000, 0, 0x00020000u, 0x00020000u, 0x00020000u, 0x0001E000u, 0x0001E000u,
         0x0001E000u, 0},
        {"decay: 1.0625 falls below 1.0 and rests", 0x0000, 0, 0x00011000u, 0, 0, 0, 0, 0, 0},
        {"decay: 1.125 stops at 1.0", 0x0000, 0, 0x00012000u, 0, 0, 0x00010000u, 0, 0, 0},
        {"a held axis does not decay", 0x8030, 0, 0x00020000u, 0x00020000u, 0x00020000u, 0x0001E000u,
         0x00020000u, 0x0001E000u, 0},
    };
    for (const steer_case &k : cases) {
        SCOPED_TRACE(k.name);
        flight_rig g;
        g.f.put16(A + act::HELD, k.held);
        g.f.put8(A + act::FACING, k.facing);
        g.f.put32(A + act::VX, k.vx);
        g.f.put32(A + act::VHEIGHT, k.vy);
        g.f.put32(A + act::VDEPTH, k.vz);
        g.f.run(vs::F_060C6CA4);
        EXPECT_EQ(g.f.get32(A + act::VX), k.vx1);
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), k.vy1);
        EXPECT_EQ(g.f.get32(A + act::VDEPTH), k.vz1);
        EXPECT_EQ(g.f.get8(A + act::FACING), k.facing1);
        // The position moves by the speed after steering or decay, not by the one the call started
        // with.
        EXPECT_EQ(g.f.get32(A + act::X), X0 + k.vx1);
        EXPECT_EQ(g.f.get32(A + act::HEIGHT), AIR + k.vy1);
        EXPECT_EQ(g.f.get32(A + act::DEPTH), Z0 + k.vz1);
        // Held directions alone start no move and, at this height, no landing.
        EXPECT_TRUE(g.f.calls.empty());
    }
}

// -0.5 needs four calls to rest.
TEST(VsKindC64A0Flight, NegativeDecayTakesFourCalls) {
    flight_rig g;
    g.f.put32(A + act::VX, 0xFFFF8000u);
    // -0x8000 is four steps of 0x2000 from 0, with no early clearing as on the positive side.
    for (uint32_t want : {0xFFFFA000u, 0xFFFFC000u, 0xFFFFE000u, 0u}) {
        g.f.c.r[4] = A;
        g.f.run(vs::F_060C6CA4);
        EXPECT_EQ(g.f.get32(A + act::VX), want);
    }
}

// The bounds, after the speed is added.
TEST(VsKindC64A0Flight, Bounds) {
    // The speeds are large enough to carry the position past the bound in one call: -368.0 - 32.0
    // would be -400.0 and is held at -384.0, 1016.0 + 16.0 would be 1032.0 and is held at 1024.0.
    // Negative heights are up.
    struct bound_case {
        const char *name;
        uint32_t y, vy, z, vz;
        uint32_t y1, z1;
    } cases[] = {
        {"height above -384.0", 0xFE900000u, 0xFFE00000u, Z0, 0, 0xFE800000u, Z0},
        {"depth below -256.0", AIR, 0, 0xFF080000u, 0xFFF00000u, AIR, 0xFF000000u},
        {"depth beyond 1024.0", AIR, 0, 0x03F80000u, 0x00100000u, AIR, 0x04000000u},
        {"depth at 1024.0 stays", AIR, 0, 0x04000000u, 0, AIR, 0x04000000u},
    };
    for (const bound_case &k : cases) {
        SCOPED_TRACE(k.name);
        flight_rig g;
        g.f.put16(A + act::HELD, 0x8830);  // both ways held: no decay
        g.f.put32(A + act::HEIGHT, k.y);
        g.f.put32(A + act::VHEIGHT, k.vy);
        g.f.put32(A + act::DEPTH, k.z);
        g.f.put32(A + act::VDEPTH, k.vz);
        g.f.stub(vs::F_0606BAF8);
        g.f.run(vs::F_060C6CA4);
        EXPECT_EQ(g.f.get32(A + act::HEIGHT), k.y1);
        EXPECT_EQ(g.f.get32(A + act::DEPTH), k.z1);
    }
}

// Landing, the air moves, the pause byte.
TEST(VsKindC64A0Flight, LandingAndMoves) {
    // The rows also fix the priority. Landing beats every move and leaves both done flags set;
    // with both flags set slot 8 goes first and slot 9 keeps its flag for later. Slot 8 leaves
    // facing 0, slot 9 facing 1.
    struct move_case {
        const char *name;
        uint32_t y;
        uint16_t held, pressed, changed;
        uint8_t d8, d9, pause;
        uint32_t to;  // the one call, 0 = none
        bool tail;
        uint8_t facing, d8_after, d9_after;
    } cases[] = {
        {"reaches the floor", FLOOR0, 0, 0x01, 0x1000, 1, 1, 0, vs::F_0606BAF8, true, 5, 1, 1},
        {"slot 8 gauge move", AIR, 0, 0x01, 0x1000, 1, 1, 0, vs::F_060C6758, false, 0, 0, 1},
        {"slot 9 gauge move", AIR, 0, 0x01, 0x1000, 0, 1, 0, vs::F_060C6758, false, 1, 0, 0},
        {"done flags need 0x1000", AIR, 0, 0x00, 0x0800, 1, 1, 0, 0, false, 5, 1, 1},
        {"0x01 with a side: reach 384", AIR, 0x0040, 0x01, 0, 0, 0, 0, vs::F_060C66AC, true, 1, 0, 0},
        {"0x01 otherwise: reach 160", AIR, 0x0020, 0x01, 0, 0, 0, 0, vs::F_060C665C, true, 5, 0, 0},
        {"0x04: the strikes", AIR, 0, 0x04, 0, 0, 0, 0, vs::F_060C66FC, true, 5, 0, 0},
        {"pause: 0x20 drift, the side kept for the reach", AIR, 0x0080, 0x01, 0, 0, 0, 1, vs::F_060C66AC,
         true, 5, 0, 0},
    };
    for (const move_case &k : cases) {
        SCOPED_TRACE(k.name);
        flight_rig g;
        g.f.put32(A + act::HEIGHT, k.y);
        g.f.put16(A + act::HELD, k.held);
        g.f.put16(A + act::PRESSED, k.pressed);
        g.f.put16(A + act::CHANGED, k.changed);
        g.f.put8(A + DONE_8, k.d8);
        g.f.put8(A + DONE_9, k.d9);
        // 5 is neither facing the flight writes, so a 5 afterwards proves the byte was not
        // touched.
        g.f.put8(A + act::FACING, 5);
        g.f.put8(k0::STORY_EVENT, k.pause);
        g.f.run(vs::F_060C6CA4);
        if (k.to == 0) {
            EXPECT_TRUE(g.f.calls.empty());
        } else {
            ASSERT_EQ(addrs(g.f), std::vector<uint32_t>{k.to});
            EXPECT_EQ(g.f.calls[0].r[4], A);
            // A move reached by a jump still has the caller's return address in PR. The gauge move
            // is an ordinary call that returns to the flight.
            EXPECT_EQ(g.f.calls[0].pr == SH2_SENTINEL_PR, k.tail);
        }
        EXPECT_EQ(g.f.get8(A + act::FACING), k.facing);
        EXPECT_EQ(g.f.get8(A + DONE_8), k.d8_after);
        EXPECT_EQ(g.f.get8(A + DONE_9), k.d9_after);
        if (k.to == vs::F_0606BAF8) {
            EXPECT_EQ(g.f.get32(A + act::HEIGHT), FLOOR0);
        }
        // The held word itself is overwritten with 0x20, so steering adds one step of 0x2000 to
        // the height speed and ignores the side. The reach is still chosen by the 0x0080 held
        // before, hence 060C66AC and not 060C665C.
        if (k.pause) {
            EXPECT_EQ(g.f.get16(A + act::HELD), 0x0020u);
            EXPECT_EQ(g.f.get32(A + act::VHEIGHT), 0x2000u);
            EXPECT_EQ(g.f.get32(A + act::VX), 0u);
        }
    }
}

// The gauge move's done flag is used up even when the gauge refuses.
TEST(VsKindC64A0Flight, RefusedGaugeMoveStillClearsTheFlag) {
    flight_rig g;
    // A result of 1 stands for the refusal.
    g.f.stub_ret(vs::F_060C6758, 1);
    g.f.put16(A + act::CHANGED, 0x1000);
    g.f.put8(A + DONE_8, 1);
    g.f.run(vs::F_060C6CA4);
    EXPECT_EQ(g.f.get8(A + DONE_8), 0u);
    // The refusal does not lead on to another move in the same call.
    EXPECT_EQ(g.f.calls.size(), 1u);
}

}  // namespace
