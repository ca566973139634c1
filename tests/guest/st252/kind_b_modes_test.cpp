// Fighter kind B's airborne motion modes 28 (the descent) and 30 (the rise), and mode 31 (the teleport)
// with its inner entry.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st252/module.h"
#include "guest/st252/st252.h"
#include "harness/guest_fixture.h"

namespace {

// Runs single ticks of motion modes 28, 30 and 31 on an actor record and compares the routines
// reached and the fields left behind. Each table row gives an entry address and the starting
// fields, and gets a fresh fixture with the next routines stubbed, so position and speed show what
// the mode alone did. The actor goes in R4, and the recorded calls are then compared as an exact
// list. A routine that ends the mode is expected as a tail jump, with PR still the caller's.
constexpr uint32_t A = 0x060C1004u;  // the actor, over a background of 0xEE

// Keeps the call order and repeats, so one comparison checks which routines ran, how often and in
// what sequence. An empty vector means no recorded call.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls) v.push_back(k.addr);
    return v;
}

// Mode 28: the cancel past timer 4 by pad bits 0x0007 only, the move, the landing at or below the floor.
// Mode 30: the descent's setter at a downward speed only, the X speed tested before its acceleration.
TEST(St252KindB, AirborneModes) {
    // Height grows downward, so a positive VHEIGHT falls and a height at or above FLOOR in value
    // is on or under the floor. Mode 28 adds the acceleration to the speed before moving: 0x1000 +
    // 0x100 = 0x1100 takes 0x400000 to 0x401100. When the fall reaches 0x4A0000 + 0x88000 =
    // 0x528000, the height is set back to the floor's 0x500000. The cancel row keeps its X despite
    // a speed of 0x10000, so the cancel comes before the move.
    struct {
        const char *name;
        uint32_t entry;
        int16_t timer;
        uint16_t pressed;
        uint8_t facing;
        // Speeds and accelerations are signed values held as two's complement, so 0xFFFF8000 is
        // -0x8000. Facing 0 adds the X speed to X and facing 1 subtracts it.
        uint32_t vx, ax, vh, ah, height;
        std::vector<uint32_t> calls;
        // Mode 30 tests the X speed's sign before accelerating. A speed of 0x4000 with -0x8000
        // added becomes -0x4000, and X still moves back by that much to 0x0FFC000; a speed already
        // negative is replaced by 0 and X stays.
        uint32_t x_after, vx_after, height_after;
    } rows[] = {
        {"28: the cancel",
         0x0609C57C,
         5,
         0x0004,
         0,
         0x10000,
         0,
         0,
         0,
         0x400000,
         {game::F_0606AD8C},
         0x1000000,
         0x10000,
         0x400000},
        {"28: timer 4, no cancel",
         0x0609C57C,
         4,
         0x0007,
         0,
         0x10000,
         0,
         0x1000,
         0x100,
         0x400000,
         {},
         0x1010000,
         0x10000,
         0x401100},
        {"28: bit 0x08 does not cancel, facing 1",
         0x0609C57C,
         9,
         0x0008,
         1,
         0x10000,
         0,
         0,
         0,
         0x400000,
         {},
         0x0FF0000,
         0x10000,
         0x400000},
        {"28: on the floor: the landing",
         0x0609C57C,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0x500000,
         {game::F_0606ACC0},
         0x1000000,
         0,
         0x500000},
        {"28: below the floor: the landing",
         0x0609C57C,
         0,
         0,
         0,
         0,
         0,
         0x80000,
         0x8000,
         0x4A0000,
         {game::F_0606ACC0},
         0x1000000,
         0,
         0x500000},
        {"30: a downward speed: the descent",
         0x0609C93C,
         0,
         0,
         0,
         0x10000,
         0,
         1,
         0,
         0x400000,
         {st252::F_0609BEBA},
         0x1000000,
         0x10000,
         0x400000},
        {"30: speed 0 rises on",
         0x0609C93C,
         0,
         0,
         0,
         0x10000,
         0xFFFF8000,
         0,
         0xFFFF0000,
         0x400000,
         {},
         0x1008000,
         0x8000,
         0x3F0000},
        {"30: the acceleration past 0 moves back once",
         0x0609C93C,
         0,
         0,
         0,
         0x4000,
         0xFFFF8000,
         0xFFFF0000,
         0,
         0x400000,
         {},
         0x0FFC000,
         0xFFFFC000,
         0x3F0000},
        {"30: a negative speed is set to 0",
         0x0609C93C,
         0,
         0,
         1,
         0xFFFFC000,
         0xFFFF8000,
         0xFFFF0000,
         0,
         0x400000,
         {},
         0x1000000,
         0,
         0x3F0000},
        {"30: the landing",
         0x0609C93C,
         0,
         0,
         0,
         0,
         0,
         0xFFFF0000,
         0,
         0x510000,
         {game::F_0606ACC0},
         0x1000000,
         0,
         0x500000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st252_module);
        f.fill(A, A + 440, 0xEE);
        // With the setters stubbed, a landing or descent row still shows the fields as the mode
        // left them, including the height set to the floor.
        for (uint32_t s : {game::F_0606AD8C, game::F_0606ACC0, st252::F_0609BEBA}) f.stub(s);
        f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + act::FACING, r.facing);
        f.put32(A + act::X, 0x1000000);
        f.put32(A + act::FLOOR, 0x500000);
        f.put32(A + act::HEIGHT, r.height);
        f.put32(A + act::VX, r.vx);
        f.put32(A + act::AX, r.ax);
        f.put32(A + act::VHEIGHT, r.vh);
        f.put32(A + act::AHEIGHT, r.ah);
        f.c.r[4] = A;
        f.run(r.entry);
        // Comparing the whole list also proves that the rows with no expected call reach none of
        // the stubbed routines.
        EXPECT_EQ(called(f), r.calls);
        // R4 must still hold the actor at the jump, since the next routine takes it from there.
        // Rows without a call pass through this loop unchecked.
        for (auto &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(c.pr), gt_hex(f.entry.pr)) << "a tail jump";
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.height_after));
    }
}

// Mode 31: the standing action at the end; at frame 4's first tick the move to the target point and a
// trail object there; at frame 2's first tick a trail object where the actor stands; otherwise nothing.
// Its inner entry past the X copy.
TEST(St252KindB, Teleport) {
    // The end row has frame 4 and timer 0 as well, which would otherwise move the actor, so it
    // shows that ANIM_END is tested first.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame, end;
        uint16_t timer;
        bool moves, trail;
    } rows[] = {
        {"the end", 0x0609C9D4, 4, 1, 0, false, false},
        {"frame 2: the departure trail", 0x0609C9D4, 2, 0, 0, false, true},
        {"frame 4: the move and the arrival trail", 0x0609C9D4, 4, 0, 0, true, true},
        {"frame 4, a later tick: nothing", 0x0609C9D4, 4, 0, 1, false, false},
        {"frame 3: nothing", 0x0609C9D4, 3, 0, 0, false, false},
        {"past the X copy", 0x0609C9FE, 4, 0, 0, true, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st252_module);
        const uint32_t Q = game::SPAWN_REQUEST;
        f.fill(A, A + 440, 0xEE);
        // The background in the request record tells a field the mode wrote from one it left
        // alone.
        f.fill(Q, Q + 56, 0xEE);
        for (uint32_t s : {game::F_0606AA00, game::F_060781D0}) f.stub(s);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::ANIM_END, r.end);
        f.put16(A + act::FRAME_TIMER, r.timer);
        f.put32(A + act::X, 0x1000000), f.put32(A + act::HEIGHT, 0x500000), f.put32(A + act::DEPTH, 0x100000);
        // In this mode the three speed fields hold the target point and not speeds: the move
        // copies them to X, HEIGHT and DEPTH.
        f.put32(A + act::VX, 0x2000000), f.put32(A + act::VHEIGHT, 0x480000),
            f.put32(A + act::VDEPTH, 0x300000);
        f.put16(A + act::SCALE, 0x100), f.put16(A + act::COLOUR, 0x2222), f.put16(A + act::DEPTH_BIAS, 3);
        f.put8(A + act::FACING, 1);
        // This entry lies after the X copy, so X is set to the target beforehand and R0 gets the
        // VHEIGHT offset that the skipped code would have left for the next load.
        if (r.entry == 0x0609C9FE) {
            f.put32(A + act::X, 0x2000000);
            f.c.r[0] = act::VHEIGHT;
        }
        f.c.r[4] = A;
        f.run(r.entry);
        // No row sets both flags: the end leads to the standing action and a trail to the spawn
        // routine, so at most one call is expected.
        std::vector<uint32_t> want;
        if (r.end) want.push_back(game::F_0606AA00);
        if (r.trail) want.push_back(game::F_060781D0);
        EXPECT_EQ(called(f), want);
        if (!f.calls.empty()) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.entry.pr));
            // The standing action takes the actor in R4, the trail's spawn routine the request
            // record.
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(r.end ? A : Q));
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), r.moves ? "02000000" : "01000000");
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), r.moves ? "00480000" : "00500000");
        EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), r.moves ? "00300000" : "00100000");
        // With no trail the request must stay untouched, and the field checks below would have
        // nothing to compare.
        if (!r.trail) {
            EXPECT_EQ(f.get32(Q + 4), 0xEEEEEEEEu);
            continue;
        }
        EXPECT_EQ(gt_hex(f.get32(Q + 0)), gt_hex(A));
        // The request is filled after the move, so at frame 4 the trail has the target point
        // 0x2000000, 0x480000, 0x300000. At frame 2 nothing has moved and it has the actor's
        // starting point.
        EXPECT_EQ(gt_hex(f.get32(Q + 4)), r.moves ? "02000000" : "01000000");
        EXPECT_EQ(gt_hex(f.get32(Q + 8)), r.moves ? "00480000" : "00500000");
        EXPECT_EQ(gt_hex(f.get32(Q + 12)), r.moves ? "00300000" : "00100000");
        EXPECT_EQ(f.get16(Q + 42), 0x100u);
        EXPECT_EQ(f.get8(Q + 52), 0xFFu);
        EXPECT_EQ(f.get8(Q + 54), 0u);
        EXPECT_EQ(f.get16(Q + 50), 0x2222u);
        EXPECT_EQ(f.get8(Q + 55), 1u);
        // The actor's depth bias of 3 plus 1.
        EXPECT_EQ(f.get16(Q + 46), 4u);
        // The mode leaves this longword unwritten, so it keeps whatever the request record held
        // before.
        EXPECT_EQ(f.get32(Q + 16), 0xEEEEEEEEu);
    }
}

}  // namespace
