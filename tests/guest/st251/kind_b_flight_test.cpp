// Kind B's free flight (motion mode 37): acceleration and braking per axis, the limits, the landing and
// the starts in the air.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Calls the guest routine F_0609E64C on one actor record at A and compares the fields it leaves
// with tables of expected values. Each row builds a fresh rig, which zeroes the record, puts the
// actor above the floor and swaps five action starters for stubs that log their address. Movement
// is read from the speed, position and facing fields, and the decision taken from the log. The
// closing block enters the routine midway, with registers and stack laid by hand.
constexpr uint32_t A = 0x060C1000u;
// Height grows downward: the actor is in the air below this number and lands on reaching it.
constexpr uint32_t FLOOR = 0x00800000u;

struct rig {
    guest_fixture f{&st251_module};
    std::vector<uint32_t> order;
    rig() {
        f.fill(A, A + 440, 0);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::HEIGHT, 0x00200000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put8(k0::STORY_EVENT, 0);
        // Each stub spoils R4, as a callee may, so code that counted on R4 outliving the call
        // would go wrong.
        for (uint32_t a :
             {st251::F_0609E100, st251::F_0609E004, st251::F_0609E054, st251::F_0609E0A4, game::F_0606AA00})
            f.stub(a, [this, a](sh2_ctx &c) { order.push_back(a), c.r[4] = 0xDEAD; });
    }
    void run() {
        f.c.r[4] = A;
        f.run(st251::F_0609E64C);
    }
};

TEST(St251KindBFlight, AccelerationAndBraking) {
    // The expected values fit a step of 0x2000 per call, toward a held direction or, with none
    // held on that axis, toward zero. After braking, a speed whose upper 16 bits are 0 becomes 0:
    // 0x11000 drops to 0xF000 and so to 0, while 0x1000 drops to -0x1000, whose upper half is
    // 0xFFFF, and stays.
    struct row {
        const char *name;
        uint16_t held;
        uint8_t event;
        int32_t vx, vy, vz;     // before
        int32_t vx2, vy2, vz2;  // after
        // The routine writes 0 for +X and 1 for -X, so a 5 afterwards shows that it left the
        // facing alone.
        uint8_t facing_after;   // from 5
    };
    // clang-format off
    const row rows[] = {
        {"toward -X", 0x0040, 0, 0, 0, 0, -0x2000, 0, 0, 1},
        {"toward +X at the limit: nothing", 0x0080, 0, 0x40000, 0, 0, 0x40000, 0, 0, 5},
        {"toward -X at the limit: nothing", 0x0040, 0, -0x40000, 0, 0, -0x40000, 0, 0, 5},
        {"both X bits cancel, facing +X", 0x00C0, 0, 0x1000, 0, 0, 0x1000, 0, 0, 0},
        {"up and deeper", 0x8010, 0, 0, 0, 0, 0, -0x2000, -0x2000, 5},
        {"down and nearer", 0x0820, 0, 0, 0, 0, 0, 0x2000, 0x2000, 5},
        {"braking 0x11000", 0, 0, 0x11000, 0, 0, 0, 0, 0, 5},
        {"braking 0x1000: past zero, kept", 0, 0, 0x1000, 0, 0, -0x1000, 0, 0, 5},
        {"braking -0x2000", 0, 0, -0x2000, 0, 0, 0, 0, 0, 5},
        {"braking -0x4000", 0, 0, -0x4000, 0, 0, -0x2000, 0, 0, 5},
        {"braking 0x30000", 0, 0, 0x30000, 0x30000, -0x30000, 0x2E000, 0x2E000, -0x2E000, 5},
        {"an event: downward only", 0x0050, 1, 0, 0, 0, 0, 0x2000, 0, 5},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::FACING, 5);
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put32(A + act::VX, (uint32_t)w.vx);
        r.f.put32(A + act::VHEIGHT, (uint32_t)w.vy);
        r.f.put32(A + act::VDEPTH, (uint32_t)w.vz);
        r.f.put32(A + act::X, 0x01000000);
        r.run();
        EXPECT_EQ((int32_t)r.f.get32(A + act::VX), w.vx2);
        EXPECT_EQ((int32_t)r.f.get32(A + act::VHEIGHT), w.vy2);
        EXPECT_EQ((int32_t)r.f.get32(A + act::VDEPTH), w.vz2);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        // The speed changes before it is added: from rest toward -X, X ends at 0x01000000 - 0x2000
        // = 0x00FFE000 in the same call.
        EXPECT_EQ(r.f.get32(A + act::X), 0x01000000u + (uint32_t)w.vx2) << "the position follows";
        EXPECT_EQ(r.f.get32(A + act::HEIGHT), 0x00200000u + (uint32_t)w.vy2);
        // The event overwrites the held word in the record, which is why 0x0050 gives neither a
        // turn to -X nor a climb.
        if (w.event) {
            EXPECT_EQ(r.f.get16(A + act::HELD), 0x0020u);
        }
    }
}

TEST(St251KindBFlight, LimitsLandingAndStarts) {
    // The field "to" is the one starter expected, or 0 for none. Some rows show which input wins:
    // landing beats a pressed 0x01, slot 8 is taken before slot 9 and leaves it set, and 0x01
    // beats 0x04 when 0x05 is pressed.
    struct row {
        const char *name;
        int32_t y, z;
        uint16_t held, pressed, changed;
        uint8_t s8, s9;
        uint32_t to;
        int32_t y2, z2;
        uint8_t facing, s8_after, s9_after;
    };
    const int32_t F = (int32_t)FLOOR;
    const uint32_t PAID = st251::F_0609E100, LONG = st251::F_0609E054, SHORT = st251::F_0609E004,
                   A176 = st251::F_0609E0A4, STAND = game::F_0606AA00;
    // clang-format off
    const row rows[] = {
        {"the height limit", -0x2000000, 0, 0, 0, 0, 0, 0, 0, (int32_t)0xFE800000, 0, 5, 0, 0},
        {"the near limit", 0, -0x2000000, 0, 0, 0, 0, 0, 0, 0, (int32_t)0xFF000000, 5, 0, 0},
        {"the far limit", 0, 0x5000000, 0, 0, 0, 0, 0, 0, 0, 0x4000000, 5, 0, 0},
        {"one above the floor: in the air", F - 1, 0, 0, 0, 0, 0, 0, 0, F - 1, 0, 5, 0, 0},
        {"on the floor: lands", F, 0, 0, 0x01, 0, 0, 0, STAND, F, 0, 5, 0, 0},
        {"below: lands on it", F + 0x10000, 0, 0, 0, 0, 0, 0, STAND, F, 0, 5, 0, 0},
        {"slot 8 with 0x1000: toward +X", 0, 0, 0, 0x01, 0x1000, 1, 1, PAID, 0, 0, 0, 0, 1},
        {"slot 9 with 0x1000: toward -X", 0, 0, 0, 0, 0x1000, 0, 1, PAID, 0, 0, 1, 0, 0},
        {"no 0x1000: the flags kept", 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 5, 1, 1},
        {"0x01 toward one side: the long beam", 0, 0, 0x40, 0x01, 0, 0, 0, LONG, 0, 0, 1, 0, 0},
        {"0x01 with two bits: the short beam", 0, 0, 0x60, 0x01, 0, 0, 0, SHORT, 0, 0, 1, 0, 0},
        {"0x01, nothing held: the short beam", 0, 0, 0, 0x05, 0, 0, 0, SHORT, 0, 0, 5, 0, 0},
        {"0x04: 176", 0, 0, 0, 0x04, 0, 0, 0, A176, 0, 0, 5, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::FACING, 5);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.y);
        r.f.put32(A + act::DEPTH, (uint32_t)w.z);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::CHANGED, w.changed);
        // Command slots are four bytes apart with the flag in the third byte: 8*4+2 = 34 and 9*4+2
        // = 38.
        r.f.put8(A + act::COMMANDS + 34, w.s8);
        r.f.put8(A + act::COMMANDS + 38, w.s9);
        r.run();
        const std::vector<uint32_t> want = w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{};
        EXPECT_EQ(r.order, want);
        // Holding 0x20 also accelerates downward from rest, so the height moves by 0x2000 in the
        // same call.
        EXPECT_EQ((int32_t)r.f.get32(A + act::HEIGHT), w.y2 + ((w.held & 0x20) ? 0x2000 : 0));
        EXPECT_EQ((int32_t)r.f.get32(A + act::DEPTH), w.z2);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + act::COMMANDS + 34), w.s8_after);
        EXPECT_EQ(r.f.get8(A + act::COMMANDS + 38), w.s9_after);
    }
    // 0609E818: the depth limits from T and R5, then the decisions with R6 as the held directions.
    rig e;
    for (int k = 0; k < 4; ++k) e.f.push_arg(0xA5A50000u + k);
    e.f.put32(A + act::DEPTH, 0x80000000u);
    e.f.put16(A + act::PRESSED, 0x01);
    // With T clear, the limit in R5 replaces the depth. The record's held word is 0, which would
    // pick the short beam, so the long one shows that the directions come from R6.
    e.f.c.r[14] = A, e.f.c.t = 0, e.f.c.r[5] = 0xFF000000u, e.f.c.r[4] = 1, e.f.c.r[6] = 0x80,
    e.f.c.r[13] = 0;
    e.f.run_raw(0x0609E818);
    EXPECT_EQ(gt_hex(e.f.get32(A + act::DEPTH)), "FF000000");
    EXPECT_EQ(e.order, std::vector<uint32_t>{st251::F_0609E054});
}

}  // namespace
