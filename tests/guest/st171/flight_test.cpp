// Motion mode 41, the pad-steered flight: steering and braking, the movement and its limits, the
// landing, the flight action by the X speed, the strike requests and the attack buttons.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st171/st171.h"
#include "st171_rig.h"

namespace {

// Runs the routine at 0x0609BBB4 on one actor record in guest memory and compares the record's
// fields and the recorded calls with rows worked out by hand. Each row builds its own rig, writes
// the fields that matter, runs one frame and reads the results back, so nothing carries over
// between rows. The callees named in the rig are stubs, and their call counts show which step was
// reached. The last test starts at points within the routine, so it has to supply the registers
// and stack words that the skipped code would have left.
constexpr uint32_t A = 0x060C1000u;

struct flight_rig {
    guest_fixture f{&st171_module};
    flight_rig() {
        // The stub with a result: it returns the absolute value of R4 in R0. The unsigned
        // subtraction keeps 0x80000000 defined, where a signed negation would overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606ACC0, st171::F_0609A61E, st171::F_0609A40A, st171::F_0609A3D0})
            f.stub(a);
        // With the record zeroed, a test sets only what its row is about; speeds, positions,
        // buttons and side flags start at 0.
        f.fill(A, A + 440, 0);
        // Heights grow downward: the floor is 128.0 in 16.16 fixed point, so an actor left at
        // height 0 is in the air and does not land.
        f.put32(A + act::FLOOR, 0x00800000);
        // 53 is the flight action that goes with an X speed of 0, so a frame without X movement
        // makes no action switch.
        f.put8(A + act::ACTION, 53);
        f.put8(k0::STORY_EVENT, 0);
    }
    void run() {
        // Drops what earlier runs recorded, so the counts belong to this frame alone.
        f.calls.clear();
        f.c.r[4] = A;
        f.run(0x0609BBB4);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

// One frame's speeds by the held bits (the facing with the X speed's change).
TEST(St171Flight, SteeringAndBraking) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t event;
        // Speeds are 16.16 and change by 0x6000 a frame: 0x20000 brakes to 0x1A000, while 0x10000
        // would reach 0xA000, under 1.0, and becomes 0.
        int32_t vx, vh, vd;  // before
        int32_t vx2, vh2, vd2;
        uint8_t facing;  // after (starting at 5)
    };
    // clang-format off
    const row rows[] = {
        {"no input: a small height speed overshoots", 0, 0, 0, 0x3000, 0, 0, -0x3000, 0, 5},
        {"no input: -0x5000 snaps to 0", 0, 0, 0, -0x5000, 0, 0, 0, 0, 5},
        {"no input: 0x20000 brakes to 0x1A000", 0, 0, 0x20000, 0, 0, 0x1A000, 0, 0, 5},
        {"no input: 0x10000 brakes below 1.0 and snaps to 0", 0, 0, 0x10000, 0, 0, 0, 0, 0, 5},
        {"both X bits at 0: down then up, facing 0", 0x00C0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"-0x60000 is not lowered, the facing stays", 0x0040, 0, -0x60000, 0, 0, -0x60000, 0, 0, 5},
        {"0x5F000 is raised past the bound", 0x0080, 0, 0x5F000, 0, 0, 0x65000, 0, 0, 0},
        {"the climb and the far side", 0x0810, 0, 0, 0, 0, 0, -0x6000, 0x6000, 5},
        {"toward the near side", 0x8000, 0, 0, 0, 0x1000, 0, 0, -0x5000, 5},
        {"in a scene: held replaced by 0x0020", 0x0040, 1, 0x20000, 0, 0, 0x1A000, 0x6000, 0, 5},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r;
        r.f.put8(k0::STORY_EVENT, w.event);
        // The bound is tested before the step, not after: 0x5F000 is still under 0x60000, so
        // 0x0080 takes it to 0x65000, but -0x60000 with 0x0040 stays.
        r.f.put16(A + act::HELD, w.held);
        // The X steps store facing 0 (bit 0x0080) or 1 (bit 0x0040), so a 5 left over proves that
        // no steering step was made on X.
        r.f.put8(A + act::FACING, 5);
        r.f.put32(A + act::VX, (uint32_t)w.vx);
        r.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        r.f.put32(A + act::VDEPTH, (uint32_t)w.vd);
        // -256.0 lies between the top at -384.0 and the floor at 128.0, so neither the limit nor
        // the landing comes into play.
        r.f.put32(A + act::HEIGHT, 0xFF000000u);  // high in the air
        r.run();
        EXPECT_EQ((int32_t)r.f.get32(A + act::VX), w.vx2);
        EXPECT_EQ((int32_t)r.f.get32(A + act::VHEIGHT), w.vh2);
        EXPECT_EQ((int32_t)r.f.get32(A + act::VDEPTH), w.vd2);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        // X started at 0, so it equals the new speed only if the move comes after the change:
        // 0x20000 must give 0x1A000 here.
        EXPECT_EQ((int32_t)r.f.get32(A + act::X), w.vx2) << "moved by the new speed";
        if (w.event) {
            // The replacement is written to the record itself. With 0x0040 gone the X speed
            // brakes, and 0x0020 adds 0x6000 to the height speed.
            EXPECT_EQ(r.f.get16(A + act::HELD), 0x20u);
        }
    }
}

TEST(St171Flight, LimitsAndLanding) {
    struct row {
        const char *name;
        int32_t height, depth;
        // Height may not go below -0x01800000, and depth stays within -0x01000000 to 0x04000000; a
        // value outside becomes the bound itself.
        int32_t height2, depth2;
        // Equality with the floor is enough to land; one unit less, 0x007FFFFF, is still flight.
        bool lands;
    };
    const row rows[] = {
        {"above the top: set back", -0x01900000, 0, -0x01800000, 0, false},
        {"nearer than the least depth", 0, -0x01100000, 0, -0x01000000, false},
        {"farther than the greatest depth", 0, 0x04100000, 0, 0x04000000, false},
        {"at the floor: lands", 0x00800000, 0, 0x00800000, 0, true},
        {"just above the floor", 0x007FFFFF, 0, 0x007FFFFF, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r;
        r.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        r.f.put32(A + act::DEPTH, (uint32_t)w.depth);
        // Braked to 0x1A000 this speed is still not 0, so a frame that does not land must switch
        // from 53 to 54 and call F_0606C5F0.
        r.f.put32(A + act::VX, 0x20000);
        // Bit 0x0001 makes the button step call F_0609A40A, so no call to it means that the frame
        // ended before the buttons.
        r.f.put16(A + act::PRESSED, 0x0001);
        r.run();
        EXPECT_EQ((int32_t)r.f.get32(A + act::HEIGHT), w.height2);
        EXPECT_EQ((int32_t)r.f.get32(A + act::DEPTH), w.depth2);
        EXPECT_EQ(r.count(game::F_0606ACC0), w.lands ? 1u : 0u);
        EXPECT_EQ(r.count(st171::F_0609A40A), w.lands ? 0u : 1u) << "landing before the buttons";
        EXPECT_EQ(r.count(game::F_0606C5F0), w.lands ? 0u : 1u) << "landing before the action switch";
        if (w.lands) {
            const auto land = calls_to(r.f, game::F_0606ACC0).at(0);
            EXPECT_EQ(land.r[4], A);
            // PR is still the one the test entered with, so the callee returns straight to the
            // test and the routine does nothing after it.
            EXPECT_EQ(gt_hex(land.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
    }
}

// The flight action follows the X speed; other actions stay.
TEST(St171Flight, FlightAction) {
    struct row {
        uint8_t action;
        int32_t vx;  // after the frame's braking
        uint8_t after;
        // F_0606C5F0 is called just on a switch. 54 with -0x20000 stays without a call: the test
        // is for a speed other than 0, not for its sign.
        bool reset;
    };
    const row rows[] = {{53, 0x20000, 54, true},
                        {54, 0, 53, true},
                        {53, 0, 53, false},
                        {54, -0x20000, 54, false},
                        {60, 0x20000, 60, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.action);
        flight_rig r;
        r.f.put8(A + act::ACTION, w.action);
        // The two steps cancel: 0x20000 goes down to 0x1A000 and back up to 0x20000.
        r.f.put16(A + act::HELD, 0x00C0);  // no braking on X, the speed unchanged
        r.f.put32(A + act::VX, (uint32_t)w.vx);
        r.f.put32(A + act::HEIGHT, 0xFF000000u);
        r.run();
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.after);
        EXPECT_EQ(r.count(game::F_0606C5F0), w.reset ? 1u : 0u);
    }
}

// The strike request by the side flags, then the attack buttons.
TEST(St171Flight, StrikesAndButtons) {
    struct row {
        const char *name;
        // 0x1000 in changed is the strike request. In pressed, 0x0001 leads to F_0609A40A and
        // 0x0004 to F_0609A3D0.
        uint16_t changed, pressed;
        // A strike clears the flag it serves and leaves the other: 1, 1 becomes 0, 1, and the
        // second request is still waiting.
        uint8_t plus, minus;
        uint32_t called;  // the one starter (0: none)
        // False only leaves PR unchecked; it does not demand a call that returns into the routine.
        bool tail;
        uint8_t plus2, minus2, facing;
    };
    const row rows[] = {
        {"strike toward +X served first", 0x1000, 0x0001, 1, 1, st171::F_0609A61E, false, 0, 1, 0},
        {"strike toward -X", 0x1000, 0, 0, 1, st171::F_0609A61E, false, 0, 0, 1},
        {"a request without a flag: the buttons", 0x1000, 0x0004, 0, 0, st171::F_0609A3D0, true, 0, 0, 7},
        {"a flag without the request", 0x0000, 0, 1, 0, 0, false, 1, 0, 7},
        {"the throw before the attack", 0, 0x0005, 0, 0, st171::F_0609A40A, true, 0, 0, 7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r;
        r.f.put32(A + act::HEIGHT, 0xFF000000u);
        r.f.put8(A + act::FACING, 7);
        r.f.put16(A + act::CHANGED, w.changed);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + 338, w.plus);
        r.f.put8(A + 342, w.minus);
        r.run();
        // Adds up the calls to all three starters, so a second starter in the same frame fails the
        // row even when the expected one was called once.
        size_t n = 0;
        for (uint32_t a : {st171::F_0609A61E, st171::F_0609A40A, st171::F_0609A3D0}) {
            const auto got = calls_to(r.f, a);
            n += got.size();
            if (a == w.called) {
                // This has to stop the test on failure, since got[0] is read next.
                ASSERT_EQ(got.size(), 1u);
                EXPECT_EQ(got[0].r[4], A);
                if (w.tail) {
                    EXPECT_EQ(gt_hex(got[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
                }
            }
        }
        EXPECT_EQ(n, w.called ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + 338), w.plus2);
        EXPECT_EQ(r.f.get8(A + 342), w.minus2);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
    }
}

// Entered inside the routine (the frame pushed, R14 the actor, R4/R5 the steps, R12 = 1, R13 = 0, R6 =
// 0x20 or 0xFFFF0000): each entry makes its step without the tests before its point.
TEST(St171Flight, EntriesInsideTheFlight) {
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;  // saves on the stack: 2 (R14, R13) or all 4
        uint32_t r6, r0, r1;
        uint16_t held;
        int32_t vx, vh, vd, depth;  // before
        int32_t vx2, vh2, vd2, depth2;
        uint8_t facing;  // after (starting at 5)
    };
    // clang-format off
    const row rows[] = {
        {"BBBA: the rest of the frame, then the left step", 0x0609BBBAu, 2, 0, 0, 0, 0x0040,
         0, 0, 0, 0, -0x6000, 0, 0, 0, 1},
        {"BBE6: the left step past its bound test", 0x0609BBE6u, 4, 0x20, act::VX, 0, 0x0040,
         -0x60000, 0, 0, 0, -0x66000, 0, 0, 0, 1},
        {"BC2C: the up step past its bound test", 0x0609BC2Cu, 4, 0x20, 0, 0, 0x0010,
         0, -0x60000, 0, 0, 0, -0x66000, 0, 0, 5},
        {"BC5C: the depth test with bit 0x8000 held: at the bound, no step", 0x0609BC5Cu, 4, 0x20, 0, 0, 0x8000,
         0, 0, -0x60000, 0x100000, 0, 0, -0x60000, 0x100000 - 0x60000, 5},
        {"BC5C: above the bound, the step", 0x0609BC5Cu, 4, 0x20, 0, 0, 0x8000,
         0, 0, 0x1000, 0, 0, 0, -0x5000, -0x5000, 5},
        {"BC8E: the braking on every axis", 0x0609BC8Eu, 4, 0xFFFF0000u, 0, 0, 0,
         0x20000, -0x20000, 0x30000, 0, 0x1A000, -0x1A000, 0x2A000, 0x2A000, 5},
        {"BCF2: the height speed in R1 braked by R4", 0x0609BCF2u, 4, 0xFFFF0000u, act::VHEIGHT, 0x20000, 0,
         0, 0, 0, 0, 0, 0x1A000, 0, 0, 5},
        {"BD24: the depth speed braked by R4 whatever its sign", 0x0609BD24u, 4, 0xFFFF0000u, 0, 0, 0,
         0, 0, -0x3000, 0, 0, 0, -0x9000, -0x9000, 5},
        {"BD24: below 1.0 after the step: snapped to R13", 0x0609BD24u, 4, 0xFFFF0000u, 0, 0, 0,
         0, 0, 0x8000, 0, 0, 0, 0, 0, 5},
        {"BD7C: the depth set to R4 past its test", 0x0609BD7Cu, 4, 0xFFFF0000u, 0, 0, 0,
         0, 0, 0, 0x100000, 0, 0, 0, (int32_t)0xFF000000u, 5},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + act::VX, (uint32_t)w.vx);
        r.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        r.f.put32(A + act::VDEPTH, (uint32_t)w.vd);
        r.f.put32(A + act::DEPTH, (uint32_t)w.depth);
        r.f.put8(A + act::FACING, 5);
        // Markers in push order: R14, R13, R12, PR. They differ from the working values, so
        // finding them in the registers afterwards proves the pops match the pushes.
        const uint32_t words[4] = {0x0600B014u, 0x0600B013u, 0x0600B012u, 0x06004440u};
        for (int k = 0; k < w.pushed; ++k) r.f.push_arg(words[k]);
        // Each push lowers R15 by 4, so this is the stack pointer from before the pushes, which
        // the routine must give back.
        const uint32_t sp = r.f.c.r[15] + 4 * w.pushed;
        // 0xFFFFA000 is -0x6000 as a 32-bit word: added to 0x20000 it gives the 0x1A000 of the
        // braking rows.
        r.f.c.r[14] = A, r.f.c.r[4] = 0xFFFFA000u, r.f.c.r[5] = 0x6000, r.f.c.r[6] = w.r6;
        r.f.c.r[12] = 1, r.f.c.r[13] = 0, r.f.c.r[0] = w.r0, r.f.c.r[1] = (uint32_t)w.r1;
        // Here R4 is no step but the depth to store: the least depth replaces 0x100000, although
        // that is within the limits.
        if (w.entry == 0x0609BD7Cu) r.f.c.r[4] = 0xFF000000u;
        // With two words pushed the routine saves PR itself and returns to the context's PR; with
        // four it pops the marker.
        const uint32_t pr = w.pushed == 4 ? words[3] : r.f.c.pr;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(pr));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0600B014");
        EXPECT_EQ(gt_hex(r.f.c.r[13]), "0600B013");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex((uint32_t)w.vx2));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex((uint32_t)w.vh2));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), gt_hex((uint32_t)w.vd2));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex((uint32_t)w.depth2));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
    }
}

}  // namespace
