// The fifth character kind's motion routines: the hover of mode 26 and the homing flight of mode 27,
// run from GAME.BIN's table with the spawn services, the opponent search and the kernel's arithmetic
// stubbed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// The opponent and its parameter block lie 0x200 and 0x400 behind the actor, clear of the actor's
// 440 bytes.
constexpr uint32_t A = GT_SCRATCH, O = GT_SCRATCH + 0x200, PARAMS = GT_SCRATCH + 0x400;
// The names are local to this file: SPAWN and TRAIL are the addresses kind4_motion_test.cpp calls
// FLASH and FLASH_1, and HOVER is the routine kind5_control_test.cpp calls MODE26, not its HOVER.
constexpr uint32_t HOVER = 0x060899DE, FLIGHT = 0x06089AAE, TAKE_OFF = 0x06089998, SPAWN = 0x06077FFC,
                   TRAIL = 0x060780CA, NEAREST = 0x0606EA28, LANDING = 0x0606ACC0, ABS = 0x0601BBBC,
                   LENGTH = 0x060115A6;
constexpr uint32_t REQUEST = 0x060978D0, CAMERA_X = 0x06097880, SUPPRESS = 0x0601DD73;

// Fills the request with 0x66, so a field the routine does not write can be told from one it sets
// to 0.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.fill(REQUEST, REQUEST + 56, 0x66);
    f.c.r[4] = A;
}

// The length stub is a plain sum and not a true length, so the expected distances can be added up
// by hand. The extra amount per call makes the number and the nesting of the calls visible in the
// result.
void arithmetic(guest_fixture &f, uint32_t length_extra = 0) {
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(LENGTH, [length_extra](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5] + length_extra; });
    f.stub(0x0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
}

// The count at +156 is tested before it is lowered. A negative count takes off at once, without a
// remainder and without counting, so -20 does not spawn although it is a multiple of 20. From 0
// upwards 60, 20 and 0 spawn, and 0 becomes -1, which takes off on the next frame.
TEST(Kind5Motion, HoverCountdown) {
    struct {
        int32_t count;
        bool spawns;
    } rows[] = {{64, false}, {60, true}, {41, false}, {20, true},
                {1, false},  {0, true},  {-1, false}, {-20, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.count);
        guest_fixture f(&game_module);
        actor(f);
        arithmetic(f);
        f.stub(SPAWN);
        f.stub(TAKE_OFF);
        f.put32(A + 156, (uint32_t)r.count);
        f.put32(A + 128, 0x00300000);
        f.run(HOVER);
        std::vector<uint32_t> want;
        if (r.count < 0)
            want = {TAKE_OFF};
        else if (r.spawns)
            want = {0x0601B7A4, SPAWN};
        else
            want = {0x0601B7A4};
        std::vector<uint32_t> got;
        for (auto &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, want);
        if (r.count < 0) {
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR) << "a tail jump";
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(0x00200000u)) << "16.0 up";
            EXPECT_EQ((int32_t)f.get32(A + 156), r.count);
            f.expect_ram_only({{A + 128, A + 132}});
        } else {
            EXPECT_EQ((int32_t)f.get32(A + 156), r.count - 1);
            EXPECT_EQ(f.get32(A + 128), 0x00300000u);
            std::vector<ram_range> allowed{{A + 156, A + 160}};
            if (r.spawns) allowed.push_back({REQUEST + 4, REQUEST + 56});
            f.expect_ram_only(allowed);
        }
    }
}

TEST(Kind5Motion, HoverEffectFields) {
    // 0xFFFD is -3 and its half is expected as -1 (0xFFFF); an arithmetic shift would give -2.
    for (uint16_t scale : {0x0100, 0xFFFD}) {
        SCOPED_TRACE(scale);
        guest_fixture f(&game_module);
        actor(f);
        arithmetic(f);
        f.stub(SPAWN);
        f.put32(A + 124, 0x11);
        f.put32(A + 128, 0x22);
        f.put32(A + 132, 0x33);
        f.put16(A + 164, scale);
        f.put8(A + 187, 1);
        f.put16(A + 174, 0x0207);
        // A multiple of 20, so this frame spawns: the remainder is call 0 and the spawn call 1.
        f.put32(A + 156, 40);
        f.run(HOVER);
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[1].r[4], REQUEST);
        EXPECT_EQ(f.get32(REQUEST + 0), 0x66666666u) << "the owner is left";
        EXPECT_EQ(f.get32(REQUEST + 4), 0x11u);
        EXPECT_EQ(f.get32(REQUEST + 8), 0x22u);
        EXPECT_EQ(f.get32(REQUEST + 12), 0x33u);
        for (uint32_t k = 16; k <= 36; k += 4) EXPECT_EQ(f.get32(REQUEST + k), 0u) << "+" << k;
        EXPECT_EQ(f.get16(REQUEST + 42), scale == 0x0100 ? 0x80u : 0xFFFFu) << "half, towards 0";
        EXPECT_EQ(f.get16(REQUEST + 46), 0x0207u);
        EXPECT_EQ(f.get16(REQUEST + 50), 0x1840u);
        EXPECT_EQ(f.get8(REQUEST + 52), 65u);
        EXPECT_EQ(f.get8(REQUEST + 54), 0u);
        EXPECT_EQ(f.get8(REQUEST + 55), 1u);
        for (uint32_t k : {40u, 44u, 48u, 53u}) EXPECT_EQ(f.get8(REQUEST + k), 0x66u) << "+" << k;
    }
}

// The take-off through the live setter of action 217: mode 27, rising 6.0, sound effect 119.
TEST(Kind5Motion, HoverTakesOff) {
    guest_fixture f(&game_module);
    actor(f);
    // The setter at 0x06089998 runs live, so only these three inner calls are recorded; the third
    // carries the sound number in R4.
    for (uint32_t a : {0x0606C5F0u, 0x0606C612u, 0x060082B4u}) f.stub(a);
    f.put32(A + 156, 0xFFFFFFFF);
    f.run(HOVER);
    EXPECT_EQ(f.get8(A + 86), 217u);
    EXPECT_EQ(f.get8(A + 263), 27u);
    EXPECT_EQ(f.get16(A + 182), 64u);
    EXPECT_EQ(f.get32(A + 140), 0xFFFA0000u);
    // The height starts at 0, so 16.0 up wraps to 0xFFF00000, which is -16.0.
    EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(0xFFF00000u));
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(f.calls[2].r[4], 119u);
}

// The camera phase with a zero distance: the target is the camera's X, height 0 and depth 96.0. Each
// axis accelerates towards it only while its speed lies inside -6.0 to 6.0.
TEST(Kind5Motion, FlightSteering) {
    constexpr uint32_t CX = 0x00100000, ACC = 0x8000;
    // The limit is tested before the acceleration is added, so 0x0005FFFF still becomes
    // 0x00067FFF. Each direction has its own limit only: a speed of -16.0 does not stop an axis
    // below its target from accelerating upwards in value, to 0xFFF08000.
    struct {
        const char *name;
        int delta;  // the position after the move, against the target
        uint32_t speed, after;
    } rows[] = {
        {"below: accelerated", -1, 0x0005FFFF, 0x00067FFF},
        {"below at 6.0: capped", -1, 0x00060000, 0x00060000},
        {"below, fast the other way", -1, 0xFFF00000, 0xFFF08000},
        {"equal counts as above", 0, 0, 0xFFFF8000},
        {"above at -6.0: capped", 1, 0xFFFA0000, 0xFFFA0000},
        {"above just inside -6.0", 1, 0xFFFA0001, 0xFFF98001},
        {"above, fast the other way", 1, 0x00100000, 0x000F8000},
    };
    const uint32_t target[3] = {CX, 0, 0x600000};
    for (auto &r : rows) {
        for (uint32_t axis = 0; axis < 3; ++axis) {
            SCOPED_TRACE(std::string(r.name) + " axis " + std::to_string(axis));
            guest_fixture f(&game_module);
            actor(f);
            // With both stubs at 0 the distance is 0, so the height target is not raised and stays
            // 0.
            f.stub(ABS, [](sh2_ctx &c) { c.r[0] = 0; });
            f.stub_ret(LENGTH, 0);
            f.stub(TRAIL);
            f.put32(CAMERA_X, CX);
            // A negative counter selects the camera phase, so no opponent is looked for; it goes
            // on counting down, from -16 to -17.
            f.put16(A + 182, 0xFFF0);
            f.put32(A + 120, 0x7F000000);  // far below: no landing
            f.put16(A + 84, 1);
            for (uint32_t k = 0; k < 3; ++k) {  // the other axes sit on their targets at rest
                f.put32(A + 124 + 4 * k, target[k]);
                // The accelerations lie at +148, +152 and +156. The last is the word that the
                // hover uses as its countdown, so its meaning depends on the mode.
                f.put32(A + 148 + 4 * k, ACC);
            }
            // Starts the axis one move before the wanted place. For the first row on X, 0x100000 -
            // 0x5FFFF - 1 = 0xA0000, and the move ends at 0xFFFFF, one below the target.
            f.put32(A + 124 + 4 * axis, target[axis] - r.speed + (uint32_t)r.delta);
            f.put32(A + 136 + 4 * axis, r.speed);
            f.run(FLIGHT);
            EXPECT_EQ(gt_hex(f.get32(A + 124 + 4 * axis)), gt_hex(target[axis] + (uint32_t)r.delta))
                << "moved first";
            EXPECT_EQ(gt_hex(f.get32(A + 136 + 4 * axis)), gt_hex(r.after));
            for (uint32_t k = 0; k < 3; ++k)
                if (k != axis) {
                    EXPECT_EQ(f.get32(A + 136 + 4 * k), 0xFFFF8000u) << "axis " << k << " at its target";
                }
            EXPECT_EQ(f.get16(A + 160), 192u);
            EXPECT_EQ(f.get16(A + 182), 0xFFEFu);
            uint32_t x_speed = f.get32(A + 136);
            // The facing follows the X speed after the acceleration; a speed of 0 would give 1, as
            // only a positive one gives 0.
            EXPECT_EQ(f.get8(A + 187), (int32_t)x_speed > 0 ? 0u : 1u);
            EXPECT_TRUE(f.calls.size() == 7u) << "the distance calls only, no trail";
        }
    }
}

// The homing target: above the nearest opponent by a quarter of the distance and half its height
// value; the suppression byte or a missing opponent ends the homing phase.
TEST(Kind5Motion, FlightHoming) {
    // The counter at +182 is homing from 0 upwards. Suppression or a missing opponent sets it to
    // -1 before the usual count, so both 5 and 64 end at -2.
    struct {
        const char *name;
        bool opponent, suppressed;
        int16_t counter, counter_after;
    } rows[] = {
        {"homing", true, false, 0, -1},
        {"suppressed: this frame still homes, then the camera", true, true, 5, -2},
        {"no opponent: the speeds stay", false, false, 64, -2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        arithmetic(f, 0x100);
        f.stub_ret(NEAREST, r.opponent ? O : 0);
        f.stub(TRAIL);
        f.put8(SUPPRESS, r.suppressed ? 1 : 0);
        f.put16(A + 182, (uint16_t)r.counter);
        f.put32(A + 120, 0x7F000000);
        f.put16(A + 84, 1);
        // The actor at (0x120000, 0x200000, 0x350000): above the opponent's X and depth, below its height.
        f.put32(A + 124, 0x120000);
        f.put32(A + 128, 0x200000);
        f.put32(A + 132, 0x350000);
        f.put32(O + 124, 0x110000);
        f.put32(O + 128, 0x220000);
        f.put32(O + 132, 0x330000);
        f.put32(O + 208, PARAMS);
        f.put32(PARAMS + 28, 0xFFFFFFFD);  // -3: half is -1
        for (uint32_t k = 0; k < 3; ++k) f.put32(A + 148 + 4 * k, 0x1000);
        // Moves X by one to 0x11FFFF, which is still beyond the opponent's, and gives the row
        // without an opponent a negative speed to keep.
        f.put32(A + 136, 0xFFFFFFFF);
        f.run(FLIGHT);
        EXPECT_EQ((int16_t)f.get16(A + 182), r.counter_after);
        // Without an opponent the search is the only call. The speeds keep their values, while the
        // facing is still set from the X speed.
        if (!r.opponent) {
            EXPECT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.get32(A + 136), 0xFFFFFFFFu);
            EXPECT_EQ(f.get32(A + 140), 0u);
            EXPECT_EQ(f.get8(A + 187), 1u);
            continue;
        }
        // Before the move: L = 0x10000 + 0x20000 + 0x100, s = L + 0x20000 + 0x100 = 0x50200.
        ASSERT_EQ(f.calls.size(), 8u);
        // Entry 0 is a filler, since call 0 is the search and the loop starts at 1.
        const uint32_t args[][2] = {
            {0, 0},       {0x10000, 0},       {0xFFFE0000, 0}, {0x20000, 0}, {0x10000, 0x20000},
            {0x30100, 0}, {0x30100, 0x20000}, {0x50200, 0}};
        for (int k = 1; k < 8; ++k) {
            EXPECT_EQ(gt_hex(f.calls[k].r[4]), gt_hex(args[k][0])) << "call " << k;
            if (f.calls[k].addr == LENGTH) {
                EXPECT_EQ(gt_hex(f.calls[k].r[5]), gt_hex(args[k][1])) << "call " << k;
            }
        }
        // Height target: 0x220000 - (s / 4 + (-3) / 2) = 0x220000 - 0x1407F; the actor at 0x200000 lies
        // below it and accelerates down; X (0x120000 - 1) and depth lie above the opponent's.
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(0xFFFFEFFFu));
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0x1000u));
        EXPECT_EQ(gt_hex(f.get32(A + 144)), gt_hex(0xFFFFF000u));
        EXPECT_EQ(f.get8(A + 187), 1u);
    }
}

// Level with the homing target's height: 0x500000 - (0x100000 / 4 + 0x180000 / 2) = 0x400000, which
// counts as above it, so the height speed drops.
TEST(Kind5Motion, FlightHomingHeightExact) {
    // The counter is 0 from actor(), so this run homes. X and depth are 0 on both sides, which
    // leaves the height difference of 0x100000 as the whole distance.
    guest_fixture f(&game_module);
    actor(f);
    arithmetic(f);
    f.stub_ret(NEAREST, O);
    f.put16(A + 84, 1);
    f.put32(A + 120, 0x7F000000);
    f.put32(A + 128, 0x00400000);
    f.put32(O + 128, 0x00500000);
    f.put32(O + 208, PARAMS);
    f.put32(PARAMS + 28, 0x00180000);
    f.put32(A + 152, 0x2000);
    f.run(FLIGHT);
    EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0xFFFFE000u));
}

// The camera phase: the distance from the camera's X, height 0 and depth 96.0; level with the target
// height -(s / 4): with the length stub adding 0x10000 per call, s = 0x10000 + 0x20000 + 0x30000 + 0x20000.
TEST(Kind5Motion, FlightCameraTarget) {
    // X and height are combined first, 0x10000 + 0x20000 + 0x10000 = 0x40000, then the depth is
    // added: 0x40000 + 0x30000 + 0x10000 = 0x80000. A quarter is 0x20000, so the target height is
    // 0xFFFE0000, just where the actor is.
    guest_fixture f(&game_module);
    actor(f);
    arithmetic(f, 0x10000);
    f.put32(CAMERA_X, 0x00700000);
    f.put16(A + 182, 0xFFFF);
    f.put16(A + 84, 1);
    f.put32(A + 120, 0x7F000000);
    f.put32(A + 124, 0x00710000);
    f.put32(A + 128, 0xFFFE0000);
    f.put32(A + 132, 0x00630000);
    for (uint32_t k = 0; k < 3; ++k) f.put32(A + 148 + 4 * k, 0x1000);
    f.run(FLIGHT);
    ASSERT_EQ(f.calls.size(), 7u);
    const uint32_t args[][2] = {{0x10000, 0}, {0xFFFE0000, 0},    {0x30000, 0}, {0x10000, 0x20000},
                                {0x40000, 0}, {0x40000, 0x30000}, {0x80000, 0}};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(gt_hex(f.calls[k].r[4]), gt_hex(args[k][0])) << "call " << k;
        if (f.calls[k].addr == LENGTH) {
            EXPECT_EQ(gt_hex(f.calls[k].r[5]), gt_hex(args[k][1])) << "call " << k;
        }
    }
    EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(0xFFFFF000u)) << "beyond the camera's X";
    EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0xFFFFF000u)) << "level counts as above";
    EXPECT_EQ(gt_hex(f.get32(A + 144)), gt_hex(0xFFFFF000u)) << "beyond 96.0";
}

TEST(Kind5Motion, FlightLandingAndTrail) {
    // The speeds are 0, so the height given is the height tested. A gap of 0x7FFFF to the floor
    // lands and 0x80000 does not. While homing, even a height past the floor flies on; once the
    // search fails, the landing test applies in the same frame.
    struct {
        const char *name;
        int16_t counter;
        uint32_t height;  // the floor at 0x400000
        uint16_t timer;
        bool lands, trail;
    } rows[] = {
        {"within 8.0, camera phase: lands", -1, 0x00380001, 0, true, false},
        {"exactly 8.0 above: flies on, trail", -1, 0x00380000, 0, false, true},
        {"below the floor while homing: no landing", 3, 0x00500000, 1, false, false},
        {"no opponent ends the homing: lands in the same frame", 3, 0x00500000, 1, true, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        arithmetic(f);
        // The row's name decides: only the one beginning with "below" has an opponent, so renaming
        // that row would change what it tests.
        f.stub_ret(NEAREST, std::string(r.name).rfind("below", 0) == 0 ? O : 0);
        f.put32(O + 208, PARAMS);
        f.stub(TRAIL);
        f.stub(LANDING);
        f.put16(A + 182, (uint16_t)r.counter);
        f.put32(A + 120, 0x00400000);
        f.put32(A + 128, r.height);
        f.put16(A + 84, r.timer);
        // Landing copies this value to +160 in place of the 192 that flight keeps there, and sets
        // the depth to 96.0.
        f.put16(A + 162, 0x0321);
        f.put16(A + 164, 0xFFFD);
        // The trail's +46 is one less as a whole halfword, 0x0100 to 0x00FF, so the borrow has to
        // reach the upper byte.
        f.put16(A + 174, 0x0100);
        f.put8(A + 187, 0);
        f.put32(A + 124, 0x00123456);
        f.put32(A + 132, 0x00654321);
        f.run(FLIGHT);
        bool landed = !f.calls.empty() && f.calls.back().addr == LANDING;
        EXPECT_EQ(landed, r.lands);
        bool trailed = !f.calls.empty() && f.calls.back().addr == TRAIL;
        EXPECT_EQ(trailed, r.trail);
        if (r.lands) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
            EXPECT_EQ(f.calls.back().r[4], A);
            EXPECT_EQ(f.get16(A + 160), 0x0321u);
            EXPECT_EQ(f.get32(A + 132), 0x600000u);
            EXPECT_EQ((int16_t)f.get16(A + 182), r.counter < 0 ? r.counter : -1)
                << "no count on the landing frame";
        } else {
            EXPECT_EQ(f.get16(A + 160), 192u);
            EXPECT_EQ((int16_t)f.get16(A + 182), r.counter - 1);
        }
        if (r.trail) {
            EXPECT_EQ(f.calls.back().r[4], REQUEST);
            EXPECT_EQ(f.get16(REQUEST + 42), 0xFFFCu) << "-3 + -1";
            EXPECT_EQ(f.get8(REQUEST + 52), 8u);
            EXPECT_EQ(f.get8(REQUEST + 54), 0u);
            EXPECT_EQ(f.get16(REQUEST + 50), 0x1840u);
            EXPECT_EQ(f.get8(REQUEST + 55), 1u) << "the facing after the zero speed";
            EXPECT_EQ(f.get16(REQUEST + 46), 0x00FFu);
            EXPECT_EQ(f.get32(REQUEST + 4), 0x00123456u);
            EXPECT_EQ(f.get32(REQUEST + 8), r.height);
            EXPECT_EQ(f.get32(REQUEST + 12), 0x00654321u);
            // Unlike the hover's effect, the trail does not clear these words, so the fill is
            // still there.
            for (uint32_t k = 16; k <= 36; k += 4) EXPECT_EQ(f.get32(REQUEST + k), 0x66666666u) << "+" << k;
        }
    }
}

}  // namespace
