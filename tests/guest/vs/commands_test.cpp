// VS.BIN's scripted actor commands: the turn toward a point, the jump onto another depth line (its frame
// count and speeds), the walk or run toward a point and the line burst over an actor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The parameter block sits 0x400 beyond the actor, so the two do not overlap.
constexpr uint32_t A = GT_SCRATCH, PARAMS = GT_SCRATCH + 0x400;

// Collects R4 of each call to one routine, in call order, so a comparison checks both the number
// of calls and the object passed.
std::vector<uint32_t> calls_of(const guest_fixture &f, uint32_t a) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls)
        if (r.addr == a) v.push_back(r.r[4]);
    return v;
}

// Facing becomes 1 when the target is at a smaller X and 0 otherwise, equality included. The
// callee runs only if the byte changes, so 0xFF counts as a turn to 1. The compare is signed:
// 0xFFF00000 is -16.0, left of 16.0, though unsigned it would be far to the right.
TEST(VsCommands, TurnTowardAPoint) {
    struct row {
        const char *name;
        uint32_t x, target;
        uint8_t facing;
        uint8_t facing_after;
        bool turns;
    };
    const row rows[] = {
        {"target to the left, facing right", 0x00500000, 0x00100000, 0, 1, true},
        {"target to the left, facing left", 0x00500000, 0x00100000, 1, 1, false},
        {"at the actor's own X: to its right", 0x00500000, 0x00500000, 1, 0, true},
        {"signed compare", 0xFFF00000u, 0x00100000, 1, 0, true},
        {"a facing byte of 0xFF is not 1", 0x00500000, 0x00100000, 0xFF, 1, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BBA4);
        f.put32(A + act::X, r.x);
        f.put8(A + act::FACING, r.facing);
        f.c.r[4] = A;
        f.c.r[5] = r.target;
        f.run(vs::F_06062084);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        EXPECT_EQ(calls_of(f, vs::F_0606BBA4), r.turns ? std::vector<uint32_t>{A} : std::vector<uint32_t>{});
    }
}

// The rows fix how the frame count follows from the distance in steps of 8.0. 0x00F80000 is 31
// steps and gives 31 + 16 = 47 on the same line and 31 + 32 = 63 across lines, while 32 steps give
// just 32. 0x04080000 is 129 steps and is held to 128.
TEST(VsCommands, JumpFramesAndSpeeds) {
    struct row {
        const char *name;
        uint32_t x, target_x, depth, target_depth, frames_given;
        // vx is a magnitude: the jump towards smaller X still expects +0x00080000, and facing 1
        // carries the direction. vz is signed. The action follows the depth step after division:
        // 28 if it is 0, otherwise 50, or 51 when X does not change. So 0x1F / 32 = 0 gives 28,
        // although the lines differ.
        uint32_t frames, vx, vz, action, facing;
    };
    const row rows[] = {
        {"31 x 8.0 on the line: 47", 0, 0x00F80000, 0, 0, 0, 47, 0x00F80000 / 47, 0, 28, 0},
        {"31 x 8.0 across lines: 63", 0, 0x00F80000, 0, 0x003F0000, 0, 63, 0x00F80000 / 63, 0x10000, 50, 0},
        {"32 x 8.0: 32", 0x01000000, 0, 0, 0, 0, 32, 0x00080000, 0, 28, 1},
        {"0x04080000 on: 128", 0, 0x04080000, 0, 0, 0, 128, 0x04080000 / 128, 0, 28, 0},
        {"the same X across lines: 32, action 51", 0x00100000, 0x00100000, 0x00200000, 0, 0, 32, 0,
         0xFFFF0000u, 51, 0},
        {"frames given, same line: 28", 0, 0x00100000, 0, 0, 8, 8, 0x00020000, 0, 28, 0},
        {"a small depth step truncates to 0: 28", 0, 0, 0, 0x1F, 0, 32, 0, 0, 28, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606D6E8);
        // Signed division of R4 by R5, truncating towards zero as the expected speeds assume.
        f.stub(vs::F_060D2126, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[4] / (int32_t)c.r[5]); });
        f.put32(A + act::X, r.x);
        f.put32(A + act::DEPTH, r.depth);
        f.put32(A + act::FLOOR, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00500000);  // below the floor: lifted onto it
        // 7 is neither of the two facings, so the check below proves that the byte is written even
        // for facing 0.
        f.put8(A + act::FACING, 7);
        f.c.r[4] = A;
        f.c.r[5] = r.target_x;
        f.c.r[6] = r.target_depth;
        f.c.r[7] = r.frames_given;
        f.run(vs::F_060620EA);
        // The routine returns one less than the number of frames used for the speeds.
        EXPECT_EQ(f.c.r[0], r.frames - 1);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.vx));
        // The starting speed and the acceleration of 0x2000 belong together. For 32 frames the
        // speed is -0x20000, which reaches 0 after 16 frames, so the arc takes half the count to
        // rise and half to fall.
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(0u - (r.frames << 12)));
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(r.vz));
        EXPECT_EQ(f.get32(A + act::AHEIGHT), 0x2000u);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(f.get8(A + act::MOTION), 18u);
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(r.target_depth));
        EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00400000u);
        EXPECT_EQ(calls_of(f, vs::F_0606D6E8), (std::vector<uint32_t>{A}));
    }
}

TEST(VsCommands, WalkTowardAPoint) {
    struct row {
        const char *name;
        uint32_t x, target, depth, target_depth;
        uint8_t mode, action;
        // r0 is 0 for standing or jumping, 1 for walking, 2 for a run from 32.0 away and 3 for a
        // run from further off. held is set only while walking: 0x0040 towards smaller X, 0x0080
        // towards larger.
        uint32_t r0, x_after, action_after, vx, held;
        uint8_t facing;
        std::vector<uint32_t> callees;
    };
    const uint32_t STAND = vs::F_0606BAF8, RESET = vs::F_0606D6E8, STOP = vs::F_06062064,
                   JUMP = vs::F_060620EA;
    const row rows[] = {
        {"0x3FFFF away: stands", 0x0003FFFF, 0, 0, 0, 0, 22, 0, 0x0003FFFF, 22, 0, 0, 9, {STAND}},
        {"0x40000 away: walks",
         0x00040000,
         0,
         0,
         0,
         1,
         16,
         1,
         0x00040000,
         22,
         0x18000,
         0x0040,
         1,
         {RESET, STOP}},
        {"already walking: the facing and the pad only",
         0,
         0x00040000,
         0,
         0,
         0,
         22,
         1,
         0,
         22,
         0,
         0x0080,
         0,
         {}},
        {"32.0 away: runs", 0x00200000, 0, 0, 0, 0, 16, 2, 0x00200000, 23, 0x40000, 0, 1, {RESET, STOP}},
        {"already running: nothing", 0x00700000, 0, 0, 0, 0, 23, 3, 0x00700000, 23, 0, 0, 9, {}},
        {"1000.0 to the right: placed at 768.0, runs",
         0x03E80000,
         0,
         0,
         0,
         0,
         16,
         3,
         0x03000000,
         23,
         0x40000,
         0,
         1,
         {RESET, STOP}},
        {"1000.0 to the left", 0xFC180000u, 0, 0, 0, 0, 16, 3, 0xFD000000u, 23, 0x40000, 0, 0, {RESET, STOP}},
        {"near on another line: jumps",
         0x00200000,
         0,
         0,
         0x00100000,
         0,
         16,
         0,
         0x00200000,
         16,
         0,
         0,
         9,
         {JUMP}},
        {"far on another line: runs there",
         0x00700000,
         0,
         0,
         0x00100000,
         0,
         16,
         3,
         0x00700000,
         23,
         0x40000,
         0,
         1,
         {RESET, STOP}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {STAND, RESET, STOP, JUMP}) f.stub(a);
        // Stands in for the kernel's absolute value, which the routine uses for its distances.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put32(A + act::X, r.x);
        f.put32(A + act::DEPTH, r.depth);
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + act::ACTION, r.action);
        // 9 is no real facing, so a row that still expects 9 shows that the branch left the byte
        // alone.
        f.put8(A + act::FACING, 9);
        f.c.r[4] = A;
        f.c.r[5] = r.target;
        f.c.r[6] = r.target_depth;
        f.run(vs::F_060621E4);
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x_after));
        EXPECT_EQ(f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(f.get16(A + act::HELD), r.held);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing);
        // The distance helper is left out here, so the list holds only the routines that act on
        // the actor.
        std::vector<uint32_t> seen;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC) seen.push_back(c.addr);
        EXPECT_EQ(seen, r.callees);
        EXPECT_EQ(calls_of(f, k0::F_0601BBBC).size(), 4u) << "the distance taken afresh for each test";
        if (r.callees == std::vector<uint32_t>{JUMP}) {
            const call_rec &c = f.calls.back();
            EXPECT_EQ(c.r[5], r.target);
            EXPECT_EQ(c.r[6], r.target_depth);
            // R7 = 0 gives no frame count, so the jump works out its own from the distance.
            EXPECT_EQ(c.r[7], 0u);
        }
    }
}

// The actor must lie within 64.0 of the camera's edges, limits included, before anything is
// written. After that the request record is filled once and sent once for each line with a new X.
TEST(VsCommands, LineBurst) {
    struct row {
        const char *name;
        // R6 holds the number of lines less one, so -1 is a valid request for no line.
        uint32_t x, lines_less_one;
        // -1 means that even the record stays untouched; 0 means that it is filled but not sent.
        int drawn;
    };
    const row rows[] = {
        {"three lines", 0x00800000, 2, 3},
        {"R6 = -1: the record filled, no line", 0x00800000, 0xFFFFFFFFu, 0},
        {"64.0 left of the edge: drawn", 0x00100000u - 0x00400000u, 0, 1},
        {"beyond that: nothing", 0x00100000u - 0x00400001u, 0, -1},
        {"64.0 right of the edge: drawn", 0x01000000 + 0x00400000, 0, 1},
        {"beyond that on the right", 0x01000000 + 0x00400001, 0, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        std::vector<std::vector<uint32_t>> lines;
        // A fixed result that depends on the range in R4, so the expected X also proves that the
        // full width 0x00050001 was passed. The sum wraps at 32 bits: for that width it is
        // 0xFFFB000F.
        f.stub(vs::F_06063E28, [](sh2_ctx &c) { c.r[0] = 0xFFFFFFFDu - c.r[4] + 0x13; });
        f.stub(vs::F_06070ABA, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], vs::LINE_REQUEST);
            // The fields are copied at the time of the call because the same record is used again
            // for the next line.
            lines.push_back({f.get32(c.r[4]), f.get32(c.r[4] + 12), f.get16(c.r[4] + 24)});
        });
        f.put32(vs::CAMERA + cam::EDGE_L, 0x00100000);
        f.put32(vs::CAMERA + cam::EDGE_R, 0x01000000);
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(PARAMS + 24, 0x00050001);  // width 5.0 and a bit: half truncates to 0x28000
        f.put32(PARAMS + 28, 0x00300000);
        f.put32(A + act::X, r.x);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::FLOOR, 0x00420000);
        f.put32(A + act::DEPTH, 0x00090000);
        f.c.r[4] = A;
        // Only the low half, 0x0010, should reach the record; the high half is there to show that
        // it is dropped.
        f.c.r[5] = 0x12340010;
        f.c.r[6] = r.lines_less_one;
        f.run(vs::F_0606235C);
        if (r.drawn < 0) {
            EXPECT_TRUE(lines.empty());
            // +16 receives the floor in a filled record, so 0 proves that the range test came
            // first.
            EXPECT_EQ(f.get32(vs::LINE_REQUEST + 16), 0u) << "the record untouched";
            continue;
        }
        // The actor's height 0x00400000 less the parameter 0x00300000.
        EXPECT_EQ(gt_hex(f.get32(vs::LINE_REQUEST + 4)), gt_hex(0x00100000));
        EXPECT_EQ(gt_hex(f.get32(vs::LINE_REQUEST + 16)), gt_hex(0x00420000));
        EXPECT_EQ(f.get32(vs::LINE_REQUEST + 8), 0x00090000u);
        EXPECT_EQ(f.get32(vs::LINE_REQUEST + 20), 0x00090000u);
        EXPECT_EQ(f.get16(vs::LINE_REQUEST + 26), 6u);
        ASSERT_EQ(lines.size(), (size_t)r.drawn);
        // For X 0x00800000 this is 0x00800000 - 0x28000 + 0xFFFB000F = 0x0078800F after the wrap.
        const uint32_t at = r.x - 0x28000 + (0xFFFFFFFDu - 0x00050001 + 0x13);
        for (const auto &l : lines) {
            EXPECT_EQ(gt_hex(l[0]), gt_hex(at));
            EXPECT_EQ(l[1], l[0]);
            // The same value for each line of a burst: with R6 = 2 it is 16 + 2 + 65 = 83. It does
            // not count down as the lines are drawn.
            EXPECT_EQ(l[2], (0x0010 + r.lines_less_one + 65) & 0xFFFFu);
        }
    }
}

}  // namespace
