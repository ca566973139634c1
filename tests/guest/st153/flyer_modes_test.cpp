// The flyer's air modes at this module's addresses: the rise, the dive and the flight's steering,
// braking, bounds, animation choice, dives and shots.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t RISE = 0x0609C954u, DIVE = 0x0609CF3Cu, FLIGHT = 0x0609CFE8u;
// Where the modes hand over. These are stubbed, so a row ends with the state the mode itself left.
constexpr uint32_t TO_FLIGHT = 0x0609C704u, DIVE1 = 0x0609C894u, DIVE2 = 0x0609C8DCu, SHOT = 0x0609C7CCu,
                   STREAM = 0x0609C7F8u, LAND = game::F_0606ACC0;
// Converts to signed 16.16 fixed point: FX(0.25) is 0x4000 and FX(-0.25) is 0xFFFFC000. The cast
// truncates, but the rows use multiples of 1/8, which convert exactly.
constexpr int32_t FX(double v) {
    return (int32_t)(v * 65536.0);
}
// Height grows downward: a negative vertical speed climbs, the ceiling is at -384 and the floor at
// +200. Rows that start at height 0 are therefore well clear of landing.
constexpr int32_t FLOOR_Y = FX(200.0);

// Position, then speed, per axis. The order must match the offset list in the loop below. An empty
// {} in a row is an actor at rest at the origin.
struct state {
    int32_t x, y, z, vx, vy, vz;
};

// Runs one step of a mode per row and compares the full motion state. Speed is changed first and
// then added to position, so a key held from rest already moves the actor: held 0x0040 gives a
// speed of -0.25 and an X of -0.25 in the same step.
TEST(St153FlyerModes, AirSteps) {
    struct row {
        const char *name;
        uint32_t entry;
        // The rise reads these two: it moves on frame 2 but not on frame 1, and with the end flag
        // set it goes to the flight without moving.
        uint8_t frame, end, facing;
        uint16_t held, pressed, changed;
        uint8_t slot2, slot3;
        // Accelerations, used by the dive rows. With facing 1, a speed of 2 plus 0.125 gives
        // 2.125, yet X moves by -2.125: the dive keeps its X speed relative to the facing, whereas
        // the flight's is signed along the axis.
        int32_t ax, ay;
        // Bounds clamp the position and leave the speed alone: height -383 with speed -4 would
        // reach -387 and is held at -384, still at -4. The flight's landing isn't clamped: 199
        // plus 1.25 stays at 200.25 when LAND is called.
        state in, out;
        // In flight the action follows the speeds: 53 for fast X, which wins over depth, 54 for a
        // depth speed of 2.75, 55 for -2.25, otherwise 52. Zero means the mode wrote no action.
        uint8_t facing_after, action_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"rise, frame 1",
         RISE,
         1,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, 0, 0, 0, FX(-8), 0},
         {0, 0, 0, 0, FX(-8), 0},
         0,
         0,
         {}},
        {"rise, frame 2",
         RISE,
         2,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, 0, 0, 0, FX(-8), 0},
         {0, FX(-8), 0, 0, FX(-8), 0},
         0,
         0,
         {}},
        {"rise ends",
         RISE,
         1,
         1,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, 0, 0, 0, FX(-8), 0},
         {0, 0, 0, 0, FX(-8), 0},
         0,
         0,
         {TO_FLIGHT}},
        {"dive, facing 1",
         DIVE,
         0,
         0,
         1,
         0,
         0,
         0,
         0,
         0,
         FX(0.125),
         FX(-0.25),
         {0, 0, 0, FX(2), FX(6), 0},
         {-FX(2.125), FX(5.75), 0, FX(2.125), FX(5.75), 0},
         1,
         0,
         {}},
        {"dive lands",
         DIVE,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, FLOOR_Y - FX(1), 0, 0, FX(1), 0},
         {0, FLOOR_Y, 0, 0, FX(1), 0},
         0,
         0,
         {LAND}},
        {"dive climbs back",
         DIVE,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         FX(-0.25),
         {0, 0, 0, 0, FX(-4), 0},
         {0, FX(-4.25), 0, 0, FX(-4.25), 0},
         0,
         0,
         {TO_FLIGHT}},
        {"flight, back key",
         FLIGHT,
         0,
         0,
         0,
         0x0040,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, 0, 0, 0, 0, 0},
         {FX(-0.25), 0, 0, FX(-0.25), 0, 0},
         1,
         52,
         {}},
        {"flight, at the limit",
         FLIGHT,
         0,
         0,
         0,
         0x0040,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, 0, 0, FX(-4), 0, 0},
         {FX(-4), 0, 0, FX(-4), 0, 0},
         0,
         53,
         {}},
        {"flight, both keys",
         FLIGHT,
         0,
         0,
         1,
         0x00C0,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, 0, 0, FX(1), 0, 0},
         {FX(1), 0, 0, FX(1), 0, 0},
         0,
         52,
         {}},
        {"flight, brakes past 0",
         FLIGHT,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, 0, 0, FX(0.125), FX(-0.125), FX(3)},
         {FX(-0.125), 0, FX(2.75), FX(-0.125), 0, FX(2.75)},
         0,
         54,
         {}},
        {"flight, up and deep keys",
         FLIGHT,
         0,
         0,
         0,
         0x8010,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, 0, 0, 0, 0, FX(-2)},
         {0, FX(-0.25), FX(-2.25), 0, FX(-0.25), FX(-2.25)},
         0,
         55,
         {}},
        {"flight, fast wins",
         FLIGHT,
         0,
         0,
         0,
         0x0880,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, 0, 0, FX(2), 0, FX(3)},
         {FX(2.25), 0, FX(3.25), FX(2.25), 0, FX(3.25)},
         0,
         53,
         {}},
        {"flight, ceiling and depth",
         FLIGHT,
         0,
         0,
         0,
         0x0810,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, FX(-383), FX(1023), 0, FX(-4), FX(4)},
         {0, FX(-384), FX(1024), 0, FX(-4), FX(4)},
         0,
         54,
         {}},
        {"flight, near depth",
         FLIGHT,
         0,
         0,
         0,
         0x8000,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, 0, FX(-255), 0, 0, FX(-4)},
         {0, 0, FX(-256), 0, 0, FX(-4)},
         0,
         55,
         {}},
        {"flight lands",
         FLIGHT,
         0,
         0,
         0,
         0x0020,
         0,
         0,
         0,
         0,
         0,
         0,
         {0, FLOOR_Y - FX(1), 0, 0, FX(1), 0},
         {0, FLOOR_Y + FX(0.25), 0, 0, FX(1.25), 0},
         0,
         0,
         {LAND}},
        {"flight, slot 3 dive", FLIGHT, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, {}, {}, 1, 52, {DIVE1}},
        {"flight, slot 2 dive by bit 4", FLIGHT, 0, 0, 1, 0, 0, 4, 1, 1, 0, 0, {}, {}, 0, 52, {DIVE2}},
        {"flight, no slot: the shot", FLIGHT, 0, 0, 0, 0, 5, 1, 0, 0, 0, 0, {}, {}, 0, 52, {SHOT}},
        {"flight, the stream", FLIGHT, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, {}, {}, 0, 52, {STREAM}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::CHANGED, w.changed);
        // Completed flags of slots 2 and 3, at COMMANDS + 10 and COMMANDS + 14. With either one
        // set, a changed button starts a dive; with neither, the pressed buttons choose a shot.
        f.put8(A + act::COMMANDS + 4 * 2 + 2, w.slot2);
        f.put8(A + act::COMMANDS + 4 * 3 + 2, w.slot3);
        f.put32(A + act::FLOOR, (uint32_t)FLOOR_Y);
        f.put32(A + act::AX, (uint32_t)w.ax);
        f.put32(A + act::AHEIGHT, (uint32_t)w.ay);
        // These three arrays run in parallel, so an entry moved in one must move in all.
        const uint32_t offs[] = {act::X, act::HEIGHT, act::DEPTH, act::VX, act::VHEIGHT, act::VDEPTH};
        const int32_t in[] = {w.in.x, w.in.y, w.in.z, w.in.vx, w.in.vy, w.in.vz};
        const int32_t out[] = {w.out.x, w.out.y, w.out.z, w.out.vx, w.out.vy, w.out.vz};
        for (int i = 0; i < 6; ++i) f.put32(A + offs[i], (uint32_t)in[i]);
        for (uint32_t t : {TO_FLIGHT, DIVE1, DIVE2, STREAM, LAND}) f.stub(t);
        // The stub has no epilogue to take those two longwords off the stack, so it adds their 8
        // bytes to R15 itself; otherwise the stack would end unbalanced.
        f.stub(SHOT, [](sh2_ctx &c) { c.r[15] += 8; });  // entered past the single shot's R14, PR pushes
        // Stands in for the kernel helper by returning the absolute value of R4: -4.0, 0xFFFC0000,
        // becomes 0x00040000. Subtracting from 0u keeps the negation unsigned, without signed
        // overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> got;
        // The absolute-value helper is arithmetic, not a choice the mode makes, so its calls are
        // dropped before the comparison.
        for (const call_rec &k : f.calls)
            if (k.addr != k0::F_0601BBBC) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        for (int i = 0; i < 6; ++i) {
            // Names the failing field by its offset, since all six share one assertion.
            SCOPED_TRACE(offs[i]);
            EXPECT_EQ(gt_hex(f.get32(A + offs[i])), gt_hex((uint32_t)out[i]));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        // Rows ending in a dive or a shot still expect 52. The starters are stubs, so the flight
        // itself has written that action.
        EXPECT_EQ(f.get8(A + act::ACTION), w.action_after);
    }
}

}  // namespace
