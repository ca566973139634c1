// Kind C's two shot moves: the fan's launch ticks, angles, shot fields, flash and index, with and
// without a block; the straight shot on step 4's first tick and its part after the block clears.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t ACTOR = 0x060C1000u, SHOT = 0x060C2000u, D = game::SPAWN_REQUEST;
// LINE_PART lies 0x56 bytes inside LINE, just before its last block clear, so it needs a frame and
// registers made by hand.
constexpr uint32_t FAN = 0x0609EA90u, LINE = 0x0609EF64u, LINE_PART = 0x0609EFBAu;

// The loop writes step, end, facing, timer and index into the actor's FRAME, ANIM_END, FACING,
// FRAME_TIMER and MODE_TIMER.
struct shot_case {
    const char *name;
    uint32_t entry;
    uint8_t step, end, facing;
    uint16_t timer, index;
    // With 0 the shot is not made, but the index still advances and the end of the animation is
    // still handled.
    uint32_t block;                // the allocator's result
    std::vector<uint32_t> want;    // the calls but the arithmetic helpers
    // The expected angles fit 416 - 64 * index, taken from 1024 for facing 1. Index 4 gives 160
    // and so 864 when mirrored; index 5 gives 96 and index -1 gives 480.
    std::vector<uint32_t> angles;  // R4 of the sine and cosine calls
    // A launch leaves (index + 1) % 5: 4 wraps to 0, 5 becomes 1, and 0xFFFF, read as -1, becomes
    // 0. Without a launch it stays put.
    uint16_t index_after;
    std::function<void(guest_fixture &)> check;
};

// Without a block the two calls after the copy, F_060082B4 and the flash spawn, are dropped along
// with the clears.
std::vector<uint32_t> fan_calls(bool block) {
    using namespace game;
    if (!block) return {k0::F_060094F4, k0::F_06009478};
    return {k0::F_060094F4, k0::F_06009478, F_0606CCFC, F_0606CD04,     F_0606CD3A,
            F_0606CD5C,     F_0606CDB8,     F_0606F434, k0::F_060082B4, F_06077FFC};
}

TEST(St222KindCShots, Frames) {
    using namespace game;
    // The same eight calls as the fan up to the copy, but nothing after it: the straight shot
    // spawns no flash.
    const std::vector<uint32_t> line = {k0::F_060094F4, k0::F_06009478, F_0606CCFC, F_0606CD04,
                                        F_0606CD3A,     F_0606CD5C,     F_0606CDB8, F_0606F434};
    const shot_case cases[] = {
        {"the fan's first shot, facing 0",
         FAN,
         2,
         0,
         0,
         0,
         0,
         SHOT,
         fan_calls(true),
         {416, 416},
         1,
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(SHOT + act::KIND), 1u);
             EXPECT_EQ(f.get8(SHOT + act::ACTION), 11u);
             EXPECT_EQ(f.get8(SHOT + act::MOTION), 4u);
             // The shot starts 44.0 up X from the actor's 64.0, at 108.0, and 8.25 above its 32.0,
             // at 23.75.
             EXPECT_EQ(gt_hex(f.get32(SHOT + act::X)), "006C0000");
             EXPECT_EQ(gt_hex(f.get32(SHOT + act::HEIGHT)), "0017C000");
             EXPECT_EQ(f.get32(SHOT + act::DEPTH), 0x00030000u);
             // The speeds of 2.0 and 1.0 keep the 2 to 1 ratio of the stubbed sine and cosine
             // results, 0x1000 and -0x800; the vertical one changes sign.
             EXPECT_EQ(gt_hex(f.get32(SHOT + act::VX)), "00020000");
             EXPECT_EQ(gt_hex(f.get32(SHOT + act::VHEIGHT)), "00010000");
             // The odd scale of 0x101 is chosen by the row's data so that the half must drop its
             // remainder.
             EXPECT_EQ(f.get16(SHOT + act::SCALE), 0x80u) << "0x101 / 2";
             EXPECT_EQ(f.get16(SHOT + 182), 16u);
             EXPECT_EQ(f.get16(SHOT + act::DEPTH_BIAS), 6u);
             EXPECT_EQ(f.get8(SHOT + act::BIT), 3u);
             EXPECT_EQ(f.get32(SHOT + 8), ACTOR);
             // The flash takes the shot's starting point and scale rather than the actor's, and
             // below it the same order of 6, one above the actor's 5.
             EXPECT_EQ(gt_hex(f.get32(D + 4)), "006C0000");
             EXPECT_EQ(f.get32(D + 8), 0x0017C000u);
             EXPECT_EQ(f.get16(D + 42), 0x80u);
             EXPECT_EQ(f.get8(D + 52), 16u);
             EXPECT_EQ(gt_hex(f.get16(D + 50)), "00001840");
             EXPECT_EQ(f.get16(D + 46), 6u);
             EXPECT_EQ(f.get8(D + 55), 0u);
             EXPECT_EQ(f.get32(D + 16), 0u);
         }},
        {"the fifth direction, facing 1, no block: the index still wraps",
         FAN,
         2,
         0,
         1,
         18,
         4,
         0,
         fan_calls(false),
         {864, 864},
         0,
         nullptr},
        {"an index of 5 lies outside the fan", FAN, 2, 0, 0, 2, 5, 0, fan_calls(false), {96, 96}, 1, nullptr},
        {"a negative index climbs", FAN, 2, 0, 0, 0, 0xFFFF, 0, fan_calls(false), {480, 480}, 0, nullptr},
        {"timer 20", FAN, 2, 0, 0, 20, 0, SHOT, {}, {}, 0, nullptr},
        {"an odd tick", FAN, 2, 0, 0, 3, 0, SHOT, {}, {}, 0, nullptr},
        {"another step", FAN, 1, 0, 0, 0, 0, SHOT, {}, {}, 0, nullptr},
        {"the fan at the end, launching first",
         FAN,
         2,
         1,
         0,
         0,
         0,
         0,
         {k0::F_060094F4, k0::F_06009478, F_0606AA00},
         {416, 416},
         1,
         nullptr},
        {"the straight shot, facing 0",
         LINE,
         4,
         0,
         0,
         0,
         0,
         SHOT,
         line,
         {},
         0,
         [](guest_fixture &f) {
             // The distance follows SCALE, not SCALE_X: 56.0 * 0x101 / 0x100 = 56.21875, added to
             // 64.0 gives 120.21875, or 0x00783800.
             EXPECT_EQ(gt_hex(f.get32(SHOT + act::X)), "00783800") << "56.2 in front";
             EXPECT_EQ(f.get32(SHOT + act::HEIGHT), 0x00200000u);
             EXPECT_EQ(f.get32(SHOT + act::DEPTH), 0x00030000u);
             EXPECT_EQ(gt_hex(f.get32(SHOT + act::VX)), "00080000");
             EXPECT_EQ(f.get8(SHOT + act::ACTION), 66u);
             EXPECT_EQ(f.get8(SHOT + act::FRAME_LEN), 3u);
             EXPECT_EQ(f.get16(SHOT + act::COLOUR), 0x1850u);
             EXPECT_EQ(f.get16(SHOT + 182), 64u);
             // Twice the actor's 0x101, where the fan's shot gets half of it.
             EXPECT_EQ(f.get16(SHOT + act::SCALE), 0x202u);
             // Unlike the fan's shot, this one keeps the actor's bias without adding 1.
             EXPECT_EQ(f.get16(SHOT + act::DEPTH_BIAS), 5u);
             EXPECT_EQ(f.get8(SHOT + act::SAVED_SIDE), 7u);
             EXPECT_EQ(f.get32(SHOT + 8), 0u) << "no owner";
             EXPECT_EQ(f.get32(SHOT + act::VHEIGHT), 0u);
         }},
        {"the straight shot's second tick", LINE, 4, 0, 0, 1, 0, SHOT, {}, {}, 0, nullptr},
        {"the straight shot at the end",
         LINE,
         4,
         1,
         1,
         0,
         0,
         0,
         {k0::F_060094F4, k0::F_06009478, F_0606AA36},
         {},
         0,
         nullptr},
        {"the straight shot from its last block clear",
         LINE_PART,
         4,
         0,
         1,
         0,
         0,
         SHOT,
         {F_0606CDB8, F_0606F434},
         {},
         0,
         [](guest_fixture &f) {
             // 64.0 - 56.21875 = 7.78125, the same scaled distance mirrored by the facing.
             EXPECT_EQ(gt_hex(f.get32(SHOT + act::X)), "0007C800") << "56.2 towards smaller X";
         }},
    };
    for (const shot_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        // Zero-filled here, so a field expected to be 0 shows only that nothing else was stored in
        // it.
        f.fill(SHOT, SHOT + 320, 0);
        f.fill(D, D + 56, 0xEE);
        f.put32(ACTOR + act::X, 0x00400000u);
        f.put32(ACTOR + act::HEIGHT, 0x00200000u);
        f.put32(ACTOR + act::DEPTH, 0x00030000u);
        f.put16(ACTOR + act::SCALE, 0x101);
        f.put16(ACTOR + act::SCALE_X, 0x100);
        f.put16(ACTOR + act::SCALE_Y, 0x20);
        f.put16(ACTOR + act::DEPTH_BIAS, 5);
        f.put8(ACTOR + act::BIT, 3);
        f.put8(ACTOR + act::SAVED_SIDE, 7);
        f.put8(ACTOR + act::FRAME, k.step);
        f.put8(ACTOR + act::ANIM_END, k.end);
        f.put8(ACTOR + act::FACING, k.facing);
        f.put16(ACTOR + act::FRAME_TIMER, k.timer);
        f.put16(ACTOR + act::MODE_TIMER, k.index);
        std::vector<uint32_t> angles;
        // Both stubs record the angle and return a fixed value, so the angle is checked through
        // the list and the speeds do not depend on it.
        f.stub(k0::F_06009764, [&](sh2_ctx &c) { angles.push_back(c.r[4]), c.r[0] = 0x1000; });
        f.stub(k0::F_06009772, [&](sh2_ctx &c) { angles.push_back(c.r[4]), c.r[0] = 0xFFFFF800u; });
        // The divisor is in R0 and the dividend in R1, both signed. The guard keeps a zero divisor
        // from stopping the host program.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // Negating as unsigned keeps 0x80000000 well defined, where a signed negation would
        // overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // The first call's result of 3 must arrive in R6, and R7 must differ between the two kinds
        // of shot.
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6], c.r[7]}),
                      (std::vector<uint32_t>{0xB0, 0x210, 3, k.entry == FAN ? F_0607B5EA : 0x0607BC38u}));
            c.r[0] = k.block;
        });
        f.stub(F_0606CDB8, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], SHOT + 196); });
        f.stub(F_0606F434, [](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5]}), (std::vector<uint32_t>{ACTOR, SHOT}));
        });
        f.stub(k0::F_060082B4, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], 22u); });
        for (uint32_t a : {F_0606AA00, F_0606AA36}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], ACTOR); });
        for (uint32_t a : {F_0606CCFC, F_0606CD04, F_0606CD3A, F_0606CD5C, F_06077FFC}) f.stub(a);
        f.c.r[4] = ACTOR;
        if (k.entry == LINE_PART) {
            for (uint32_t v : {14u, 13u, 0x06001234u, 0u}) f.push_arg(v);
            f.c.r[13] = ACTOR;
            f.c.r[14] = SHOT;
            // Only the offset is loaded; the code adds SHOT itself, as the stub for this clear
            // expects SHOT + 196.
            f.c.r[4] = 196;
            f.c.pr = 0;
            f.run_raw(k.entry);
        } else {
            f.run(k.entry);
        }
        std::vector<uint32_t> calls;
        // Helper calls are left out so that the expected lists hold only calls with a visible
        // effect; the angles are compared separately.
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601B7A4 && r.addr != k0::F_0601B6A0 && r.addr != k0::F_0601BBBC &&
                r.addr != k0::F_06009764 && r.addr != k0::F_06009772)
                calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        EXPECT_EQ(angles, k.angles);
        // For the straight shot the field must keep the value it was given, since only the fan
        // advances it.
        EXPECT_EQ(f.get16(ACTOR + act::MODE_TIMER), k.entry == FAN ? k.index_after : k.index);
        if (k.check) k.check(f);
    }
}

}  // namespace
