// The stage kind's burst move, jump attack and strike move: the burst's point and the pair's order, the
// jump attack's flight, further jump and landings, and the strike object's placement and fields.
#include <gtest/gtest.h>

#include <vector>

#include "move_rig.h"

namespace {

using namespace st301_moves;

// Checks three moves of the stage kind on the shared rig: where the burst appears, how the jump
// attack flies and lands, and how the strike's object is placed and filled. Each row sets the
// actor's animation and motion fields, runs the move's entry once, and compares the logged calls
// before looking at memory. The end of the animation is tested against a tick that would otherwise
// act, to show that it wins. Distances ahead change sign with the facing, while heights do not.
const uint32_t STAND = game::F_0606AA00, ACT18 = game::F_0606AA36, JUMP = game::F_0606ABD6,
               LAND = game::F_0606ACC0;

TEST(St301Burst, PairInFrontOnFrameOne) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, end;
        uint16_t timer;
        addrs calls;
        int32_t dx, dy;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"burst: 72.0 ahead, 48.0 up", st301::F_0609B0DE, 1, 0, 0, 0, {EFFECT, PARTICLE}, 0x480000, -0x300000},
        {"burst at facing 1", st301::F_0609B0DE, 1, 1, 0, 0, {EFFECT, PARTICLE}, -0x480000, -0x300000},
        {"burst: a later tick", st301::F_0609B0DE, 1, 0, 0, 1, {}, 0, 0},
        {"burst: the end wins over the burst tick", st301::F_0609B0DE, 1, 0, 1, 0, {ACT18}, 0, 0},
        {"jump attack: 48.0 ahead, 60.0 up", st301::F_0609B1E0, 1, 0, 0, 0, {EFFECT, PARTICLE}, 0x300000, -0x3C0000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        // The pattern shows which request bytes the move leaves alone, checked below at +0 and
        // +53.
        r.f.fill(REQ, REQ + 56, 0x66);
        r.run(w.entry);
        EXPECT_EQ(r.addrs(), w.calls);
        for (const shot &s : r.log) {
            // Other logged calls, such as the ending's ACT18, carry no burst position to compare.
            if (s.addr != EFFECT && s.addr != PARTICLE) continue;
            EXPECT_EQ((int32_t)(s.x - 0x01000000u), w.dx);
            EXPECT_EQ((int32_t)(s.y - 0x00800000u), w.dy);
            EXPECT_EQ(s.vx, 0u);
        }
        if (w.calls.size() == 2) {
            EXPECT_EQ(r.f.get8(REQ + 52), 5u);
            EXPECT_EQ(r.f.get16(REQ + 46), 20u);
            EXPECT_EQ(r.f.get8(REQ + 53), 0x66u) << "+53 not written";
            EXPECT_EQ(r.f.get32(REQ + 0), 0x66666666u);
        }
    }
}

TEST(St301JumpAttack, FlightAndLanding) {
    struct row {
        const char *name;
        uint8_t action, facing;
        uint16_t pressed;
        uint8_t jumps;
        uint32_t y, vy;
        addrs calls;
        uint32_t y_after, ah_after;
        bool rerun;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"rising keeps its gravity", 27, 0, 0, 0, 0x00800000, 0xFFFE0000, {}, 0x007E1000, 0x1000, false},
        {"falling: 0x4000 from now", 27, 1, 0, 0, 0x00800000, 0x00000000, {}, 0x00801000, 0x4000, false},
        {"a jump with jumps left", 27, 0, 0x10, 1, 0x00800000, 0xFFFE0000, {JUMP}, 0x007E1000, 0x1000, false},
        {"no jump with none left", 27, 0, 0x10, 0, 0x00800000, 0xFFFE0000, {}, 0x007E1000, 0x1000, false},
        {"landing", 27, 0, 0, 0, 0x00BFF000, 0, {LAND}, 0x00C00000, 0x4000, false},
        {"landing from 60 stands", 60, 0, 0, 0, 0x00BFF000, 0, {STAND}, 0x00C00000, 0x4000, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        // Frame 2 keeps the frame 1 burst out of the log, so that the flight's calls stand alone.
        r.f.put8(A + act::FRAME, 2);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::AIR_JUMPS, w.jumps);
        r.f.put32(A + act::HEIGHT, w.y);
        r.f.put32(A + act::VHEIGHT, w.vy);
        r.f.put32(A + act::AHEIGHT, 0x1000);
        r.f.put32(A + act::VX, 0x18000);
        r.run(st301::F_0609B1E0);
        EXPECT_EQ(r.addrs(), w.calls);
        // A speed of 1.5 is applied towards the facing: 256.0 becomes 254.5 at facing 1 and 257.5
        // at facing 0.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.facing ? "00FE8000" : "01018000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.y_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah_after));
        // Landing in action 60 stands the actor up and also asks for a rerun with checks 7; the
        // landing from 27 leaves both at 0.
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.rerun ? 7u : 0u);
    }
}

TEST(St301Strike, ObjectByPlacement) {
    struct row {
        const char *name;
        uint32_t placement;
        uint8_t facing, frame, end;
        uint32_t alloc;
        addrs calls;
        uint32_t x;  // the object's X (0x5A5A5A5A: not written)
    };
    // clang-format off
    const std::vector<row> rows = {
        {"placement 0: 64.0 ahead", 0, 0, 4, 0, P, {ALLOC, ATTRS}, 0x01400000},
        {"placement 1 at facing 1", 1, 1, 4, 0, P, {ALLOC, ATTRS}, 0x01000000 - 0xC00000},
        {"placement 2: 320.0 ahead", 2, 0, 4, 0, P, {ALLOC, ATTRS}, 0x02400000},
        {"placement 3: X left as it was", 3, 0, 4, 0, P, {ALLOC, ATTRS}, 0x5A5A5A5A},
        {"no record: nothing", 0, 0, 4, 0, 0, {ALLOC}, 0},
        {"frame 3: nothing", 0, 0, 3, 0, P, {}, 0},
        {"the end stands", 0, 0, 4, 1, P, {STAND}, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.alloc = w.alloc;
        // The strike move takes its placement number from AX, as a plain integer and not a
        // fixed-point value.
        r.f.put32(A + act::AX, w.placement);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        // Distinct values in the actor, so that their copies in the new record can be recognised.
        r.f.put16(A + 162, 0x1234);
        r.f.put8(A + act::BIT, 7);
        r.f.put8(A + 261, 8);
        r.run(st301::F_0609B94A);
        EXPECT_EQ(r.addrs(), w.calls);
        // Just the rows with both the allocator and the attribute call have a filled record to
        // inspect.
        if (w.calls.size() != 2) continue;
        EXPECT_EQ(gt_hex(r.handler), "0607B5EA");
        EXPECT_EQ(r.log[1].x, A);
        EXPECT_EQ(r.log[1].y, P);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(w.x));
        EXPECT_EQ(r.f.get8(P + act::KIND), 3u);
        EXPECT_EQ(r.f.get8(P + act::ACTION), 253u);
        EXPECT_EQ(r.f.get8(P + act::MOTION), 0u);
        EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x1234u);
        // Six longs, +136 to +156, must be cleared, so the object starts with none of the record's
        // former contents there.
        for (uint32_t o = 136; o <= 156; o += 4) EXPECT_EQ(r.f.get32(P + o), 0u) << o;
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 21u);
        EXPECT_EQ(r.f.get8(P + act::BIT), 7u);
        EXPECT_EQ(r.f.get8(P + 261), 8u);
        EXPECT_EQ(r.f.get32(P + 8), A);
        // The height is the actor's own 128.0; the placement changes X alone.
        EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), "00800000");
    }
}

}  // namespace
