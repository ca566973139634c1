// Fighter kind D9038's motion modes 37 (the free flight) and 38 (the take-off) at TVS.BIN's addresses,
// on VS.BIN's flight and lift-off routines under the map: steering and its limits, braking, the box,
// the landing before the follow-up moves, the slow and fast flight actions, the lift of frame 2.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t FLIGHT = 0x0609E0E8, TAKEOFF = 0x0609E36E;
// The five routines a pass can hand over to or call on the way. They are stubbed, so the tests see
// only that they were reached and with what registers, not their effects.
constexpr uint32_t LAND = 0x0606C190, RESTART = 0x0606DAC0, STREAM = 0x0609BB1C, CHARGED = 0x0609BADC,
                   START_FLIGHT = 0x0609BBBA;
// With this byte at 1, holding up (0x0010) from rest still gives +0x6000, a downward speed, as the
// descend-only row shows.
constexpr uint32_t DESCEND_ONLY = 0x0601DD73;

// A fighter in mid-air with the outgoing routines stubbed. A row overrides just the fields it
// needs before running an entry.
struct rig {
    guest_fixture f{&tvs_module};
    rig() {
        for (uint32_t a : {LAND, RESTART, STREAM, CHARGED, START_FLIGHT}) f.stub(a);
        // Stands in for the kernel's absolute value, which the slow or fast choice by |x speed|
        // needs. Negating as unsigned keeps 0x80000000 free of signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put8(DESCEND_ONLY, 0);
        // Heights are 16.16 and grow downward: floor 256.0 and height 128.0 put the fighter 128.0
        // above the floor, so no landing happens unless a row moves it.
        f.put32(A + act::FLOOR, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put8(A + act::ACTION, 52);
        f.c.r[4] = A;
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (const auto &k : f.calls) n += k.addr == addr;
        return n;
    }
};

// One flight pass: the held word's steering with its limits, braking on released axes, the clamps,
// the landing, the action by |x speed| and the follow-up moves.
TEST(TvsD9038Flight, OnePass) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint8_t descend_only, action;
        // Speeds and places before the pass; the want_ fields are the same ones after it, all
        // 16.16 with negatives in two's complement.
        uint32_t vx, vy, vz, y, z;
        uint32_t want_vx, want_vy, want_vz, want_y, want_z;
        uint8_t want_facing, want_action;
        uint32_t ends_in;  // 0 = returns
    };
    // Steering adds 0x6000 per pass and tests the limit before adding, so 0x7F000 becomes 0x85000,
    // past 8.0, while -8.0 stays put. Braking also moves by 0x6000, but its two directions differ:
    // 0x7000 leaves 0x1000 and is zeroed, -0x2000 reaches 0x4000 and is zeroed, yet 0x2000 goes to
    // -0x4000 and stays. The box clamps the place and leaves the speed: z 0x03FF0000 + 6.0 would
    // be 0x04050000 and stops at 0x04000000. Pressed 0x0005 holds both buttons and the stream
    // wins.
    const row rows[] = {
        {"right from rest", 0x0080, 0, 0, 52, 0, 0, 0, 0x00800000, 0, 0x6000, 0, 0, 0x00800000, 0, 0, 52, 0},
        {"right just under the limit passes it", 0x0080, 0, 0, 54, 0x7F000, 0, 0, 0x00800000, 0, 0x85000, 0,
         0, 0x00800000, 0, 0, 54, 0},
        {"left at the limit: no change, facing kept", 0x0040, 0, 0, 54, 0xFFF80000, 0, 0, 0x00800000, 0,
         0xFFF80000, 0, 0, 0x00800000, 0, 0, 54, 0},
        {"left from rest turns", 0x0040, 0, 0, 52, 0, 0, 0, 0x00800000, 0, 0xFFFFA000, 0, 0, 0x00800000, 0, 1,
         52, 0},
        {"braking 0x7000 to 0", 0, 0, 0, 52, 0x7000, 0, 0, 0x00800000, 0, 0, 0, 0, 0x00800000, 0, 0, 52, 0},
        {"braking 0x2000 below 0 stays", 0, 0, 0, 52, 0x2000, 0, 0, 0x00800000, 0, 0xFFFFC000, 0, 0,
         0x00800000, 0, 0, 52, 0},
        {"braking -0x2000 to 0", 0, 0, 0, 52, 0xFFFFE000, 0, 0, 0x00800000, 0, 0, 0, 0, 0x00800000, 0, 0, 52,
         0},
        {"x 4.0 counts as fast", 0x0080, 0, 0, 52, 0x3A000, 0, 0, 0x00800000, 0, 0x40000, 0, 0, 0x00800000, 0,
         0, 54, 0},
        {"the ceiling clamps y, not its speed", 0x0010, 0, 0, 52, 0, 0xFFFA0000, 0, 0xFE800000, 0, 0,
         0xFFFA0000, 0, 0xFE800000, 0, 0, 52, 0},
        {"z clamped at 1024.0", 0x0800, 0, 0, 52, 0, 0, 0x60000, 0x00800000, 0x03FF0000, 0, 0, 0x60000,
         0x00800000, 0x04000000, 0, 52, 0},
        {"descend only: up ignored", 0x0010, 0, 1, 52, 0, 0, 0, 0x00800000, 0, 0, 0x6000, 0, 0x00806000, 0, 0,
         52, 0},
        {"button 0x0001: the stream", 0x0080, 0x0005, 0, 52, 0, 0, 0, 0x00800000, 0, 0x6000, 0, 0, 0x00800000,
         0, 0, 52, STREAM},
        {"button 0x0004: the charged shot", 0, 0x0004, 0, 52, 0, 0, 0, 0x00800000, 0, 0, 0, 0, 0x00800000, 0,
         0, 52, CHARGED},
        {"landing wins over a button", 0x0020, 0x0001, 0, 52, 0, 0x60000, 0, 0x00FC0000, 0, 0, 0x60000, 0,
         0x01020000, 0, 0, 52, LAND},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // A new rig for each row starts the call record empty, which the counts below depend on.
        // Facing is not set, so rows that leave it alone expect the fixture's starting 0.
        rig g;
        g.f.put8(DESCEND_ONLY, r.descend_only);
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put32(A + act::VX, r.vx);
        g.f.put32(A + act::VHEIGHT, r.vy);
        g.f.put32(A + act::VDEPTH, r.vz);
        g.f.put32(A + act::HEIGHT, r.y);
        g.f.put32(A + act::DEPTH, r.z);
        g.f.run(FLIGHT);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.want_vx));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(r.want_vy));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VDEPTH)), gt_hex(r.want_vz));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(r.want_y));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::DEPTH)), gt_hex(r.want_z));
        EXPECT_EQ(g.f.get8(A + act::FACING), r.want_facing);
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.want_action);
        // The animation restarts only when the action changes: 0x3A000 + 0x6000 reaches 4.0 and
        // turns 52 into 54, while a row already in 54 must not restart.
        EXPECT_EQ(g.count(RESTART), r.want_action != r.action ? 1 : 0);
        if (r.ends_in) {
            ASSERT_FALSE(g.f.calls.empty());
            EXPECT_EQ(gt_hex(g.f.calls.back().addr), gt_hex(r.ends_in));
            // The sentinel in PR shows the routine was entered as a tail jump, with the pass's own
            // return address already back in place.
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(A));
        }
        // The stubs simply return, so this also catches a pass that lands and then starts a
        // follow-up move as well.
        EXPECT_EQ(g.count(LAND) + g.count(STREAM) + g.count(CHARGED), r.ends_in ? 1 : 0);
    }
}

// The take-off: every pass of frame 2 moves 4.0 back and 6.0 up; the end flag, tested after, starts
// the flight.
TEST(TvsD9038Flight, TakeOff) {
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        uint32_t want_x, want_y;
        bool flies;
    };
    // From x 256.0 and height 128.0, facing 0 gives 252.0 and facing 1 gives 260.0; the rise takes
    // the height to 122.0, since up is smaller.
    const row rows[] = {
        {"frame 2, facing 0", 2, 0, 0, 0x00FC0000, 0x007A0000, false},
        {"frame 2, facing 1", 2, 1, 0, 0x01040000, 0x007A0000, false},
        {"frame 1: no move", 1, 0, 0, 0x01000000, 0x00800000, false},
        {"frame 2 at the end: moves, then flies", 2, 0, 1, 0x00FC0000, 0x007A0000, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put32(A + act::X, 0x01000000);
        g.f.run(TAKEOFF);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(r.want_y));
        // The last row needs both the move and this call, so testing the end flag before the move
        // would fail its x and height.
        EXPECT_EQ(g.count(START_FLIGHT), r.flies ? 1 : 0);
        if (r.flies) {
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

}  // namespace
