// Type A's motion step: the burst of action 3 with the escorts of kind 57, the floor effect, the mode
// dispatch through the overlay's table and the second run of the checks.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

// Runs one step routine on a prepared actor and checks what it does in turn: a burst with a spawn
// request and up to four escorts, an effect near the floor, a jump through a mode table to a
// motion routine, and an optional second run of the checks. Each case builds a step_run, sets the
// fields that open one of these parts and keeps the others shut, and then calls run. The motion
// routines are stubs, so only the choice between them is tested here. Most checks filter the call
// list, since the arithmetic services are recorded in it as well.
constexpr uint32_t A = 0x060C6000u;
constexpr uint32_t ESC = 0x060C7000u;  // the escorts' runs, 0x200 apart
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u, D0 = 0x00200000u, FLOOR = 0x01000000u;

// Sine and cosine of the services, by a small table of the angles used: s16, 1.0 = 0x4000.
int16_t sine(uint32_t a) {
    // A full turn is 1024 and the mask wraps larger angles, so 1152 reads as 128. An angle missing
    // from the table returns itself as a marker and not a true sine: 512 gives 512, which keeps
    // the depth offset of the floor effect from being zero.
    switch (a & 1023) {
    case 128: return 0x2D41;
    case 384: return 0x2D41;
    case 640: return -0x2D41;
    case 896: return -0x2D41;
    case 0: return 0;
    case 256: return 0x4000;
    default: return (int16_t)(a & 1023);
    }
}

// The defaults keep the burst and the floor effect off: action and frame are 0 and the actor is
// high up. Mode 0 lies outside the table, so a plain run ends in the common step. Stubs capture
// this, so the object must not be copied or moved.
struct step_run {
    guest_fixture f{&st043_module};
    // allocs counts attempts, including those that fail, and fail_from is the index of the first
    // attempt that returns 0. The default 99 lets the four escorts all succeed.
    int allocs = 0, fail_from = 99;
    step_run() {
        f.fill(A, A + 440, 0);
        f.fill(ESC, ESC + 0x800, 0xEE);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
        // 74 bytes are 37 halfword entries, one for each mode from 5 to 41.
        f.fill(st043::TYPEA_MODES, st043::TYPEA_MODES + 74, 0);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);  // 128.0 above the floor: no floor effect
        f.put32(A + act::DEPTH, D0);
        f.put32(A + act::FLOOR, FLOOR);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x80);
        f.put16(A + act::COLOUR, 0x40);
        f.put16(A + act::DEPTH_BIAS, 6);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::SLOT, 5);
        f.put8(A + act::BIT, 6);
        f.put8(A + act::SAVED_SIDE, 7);
        st043_runtime(f);
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)sine(c.r[4]); });
        // The cosine is the sine a quarter turn (256) further on, so both share one table.
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)sine(c.r[4] + 256); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The divisor comes in R0 and the dividend in R1. A zero divisor gives 0, because the
        // host's % would be undefined.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            const int k = allocs++;
            // Attempt k gets the run at ESC + 0x200 * k, so the place of an escort in memory tells
            // which attempt made it.
            c.r[0] = k >= fail_from ? 0 : ESC + 0x200u * (uint32_t)k;
        });
        for (uint32_t fn : {st043::F_0609E416, game::F_06077FFC, game::F_0606943C, st043::F_0609D27C,
                            game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                            game::F_0606CDB8, st043::F_0609B148, st043::F_0609C408, st043::F_0609C73C})
            f.stub(fn);
    }
    // Keeps call order but drops everything not listed, which leaves the sine, remainder and
    // similar services out of the comparisons.
    std::vector<uint32_t> called(std::initializer_list<uint32_t> only) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : only)
                if (r.addr == a) v.push_back(a);
        return v;
    }
    void run() {
        f.c.r[4] = A;
        f.run(0x0609D2E6);
    }
    // Sets action and frame only; the burst also needs frame timer 0, which the zero fill of the
    // actor already provides.
    void burst_tick(uint8_t kind) {
        f.put8(A + act::ACTION, 3);
        f.put8(A + act::FRAME, 3);
        f.put8(A + act::KIND, kind);
    }
};

// Kinds 55 and 56 get the spawn request and the common step but no allocation.
TEST(St043TypeaStep, BurstWithoutEscorts) {
    for (uint8_t kind : {55, 56}) {
        SCOPED_TRACE(kind);
        step_run r;
        r.burst_tick(kind);
        r.run();
        EXPECT_EQ(r.called({st043::F_0609E416, k0::F_06009478, game::F_0606943C}),
                  (std::vector<uint32_t>{st043::F_0609E416, game::F_0606943C}));
        const uint32_t s = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(s));
        EXPECT_EQ(gt_hex(r.f.get32(s + 0)), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.get32(s + 4)), gt_hex(X0));
        EXPECT_EQ(gt_hex(r.f.get32(s + 8)), gt_hex(H0));
        EXPECT_EQ(gt_hex(r.f.get32(s + 12)), gt_hex(D0));
        // These two are -2.0 and -1.0 in 16.16.
        EXPECT_EQ(r.f.get32(s + 16), 0xFFFE0000u);
        EXPECT_EQ(r.f.get32(s + 20), 0xFFFF0000u);
        for (uint32_t off : {24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(s + off), 0u);
        EXPECT_EQ(r.f.get16(s + 42), 0x100u);
        EXPECT_EQ(r.f.get8(s + 52), 255u);
        EXPECT_EQ(r.f.get16(s + 50), 0x40u);
        EXPECT_EQ(r.f.get8(s + 55), 1u);
        EXPECT_EQ(r.f.get16(s + 46), 6u);
        EXPECT_EQ(r.f.get16(s + 44), 0u);
        // The fill left at +40, +48 and +54 shows which fields this request does not set.
        EXPECT_EQ(r.f.get16(s + 40), 0xCCCCu);
        EXPECT_EQ(r.f.get16(s + 48), 0xCCCCu);
        EXPECT_EQ(r.f.get8(s + 54), 0xCCu);
    }
}

// Uses kind 57, so a burst that starts wrongly would show both its request and its allocations.
TEST(St043TypeaStep, NoBurstOffItsTick) {
    struct row {
        const char *name;
        uint8_t action, frame;
        uint16_t timer;
    };
    // The timer has to be exactly 0: the -1 row would pass a test for zero or less.
    const row rows[] = {
        {"action 4", 4, 3, 0}, {"frame 2", 3, 2, 0}, {"timer 1", 3, 3, 1}, {"timer -1", 3, 3, 0xFFFF}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_run r;
        r.f.put8(A + act::KIND, 57);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.run();
        EXPECT_TRUE(r.called({st043::F_0609E416, k0::F_06009478}).empty());
    }
}

// Checks the full set of escorts, placed at 45, 135, 225 and 315 degrees around a point 32.0 above
// the actor and moving outward.
TEST(St043TypeaStep, FourEscortsOnACircle) {
    step_run r;
    r.burst_tick(57);
    r.f.put8(A + act::LEVEL, 255);
    r.run();
    EXPECT_EQ(r.allocs, 4);
    const uint32_t kinds[4] = {0xFC, 0xFD, 0xFE, 0xFF};
    // Sine and cosine for the angles 128, 384, 640 and 896; 0x2D41 is about 0.707 of 0x4000.
    const int32_t s[4] = {0x2D41, 0x2D41, -0x2D41, -0x2D41};
    const int32_t cs[4] = {0x2D41, -0x2D41, -0x2D41, 0x2D41};
    for (uint32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const uint32_t e = ESC + 0x200u * k;
        EXPECT_EQ(gt_hex(r.f.get32(e + act::PARAMS)), gt_hex(0x06093D4Cu + 64 * k));
        EXPECT_EQ(r.f.get8(e + act::ACTION), kinds[k]);
        EXPECT_EQ(r.f.get8(e + act::MOTION), 0u);
        EXPECT_EQ(r.f.get16(e + act::COLOUR), 0x50u);
        // At horizontal scale 0x100 the radius is 16.0: 0x2D41 * 64 is 0xB5040, about 11.3 to the
        // side.
        EXPECT_EQ(gt_hex(r.f.get32(e + act::X)), gt_hex(X0 + (uint32_t)((s[k] * 0x100 / 256) * 64)));
        // The vertical scale is half the horizontal one, so the circle is flattened. The division
        // drops the fraction towards zero: -0x2D41 * 0x80 / 256 is -5792.5 and must become -5792,
        // where a plain arithmetic shift would give -5793.
        EXPECT_EQ(gt_hex(r.f.get32(e + act::HEIGHT)),
                  gt_hex(H0 - 0x80u * 0x4000u - (uint32_t)((cs[k] * 0x80 / 256) * 64)));
        EXPECT_EQ(gt_hex(r.f.get32(e + act::DEPTH)), gt_hex(D0));
        // The speed along the angle is 2.0 and ignores both scales. A positive cosine gives a
        // negative vertical speed, so the upper escorts rise.
        EXPECT_EQ(gt_hex(r.f.get32(e + act::VX)), gt_hex((uint32_t)(s[k] * 8)));
        EXPECT_EQ(gt_hex(r.f.get32(e + act::VHEIGHT)), gt_hex((uint32_t)(-cs[k] * 8)));
        EXPECT_EQ(r.f.get32(e + act::VDEPTH), 0u);
        for (uint32_t off : {act::AX, act::AHEIGHT, act::MOTION_WORD}) EXPECT_EQ(r.f.get32(e + off), 0x2000u);
        // The escorts face 0 even though the actor faces 1, while bias, scale, slot, bit and side
        // are copied from it.
        EXPECT_EQ(r.f.get8(e + act::FACING), 0u);
        EXPECT_EQ(r.f.get16(e + act::DEPTH_BIAS), 6u);
        EXPECT_EQ(r.f.get16(e + act::SCALE), 0x100u);
        EXPECT_EQ(r.f.get8(e + act::SLOT), 5u);
        EXPECT_EQ(r.f.get8(e + act::BIT), 6u);
        EXPECT_EQ(r.f.get8(e + act::SAVED_SIDE), 7u);
        // The rows tried fit level / 4 + 1: 255 gives 64 here, and 0 and 7 give 1 and 2 in the
        // next test. The level has to be read as unsigned, or 255 would count as -1.
        EXPECT_EQ(r.f.get8(e + act::LEVEL), 64u);
        EXPECT_EQ(gt_hex(r.f.get32(e + 8)), gt_hex(A));
    }
    // The allocations ask for the escort handler; the block resets come in their order.
    for (const call_rec &k : r.f.calls)
        if (k.addr == k0::F_06009478) {
            EXPECT_EQ(gt_hex(k.r[7]), gt_hex(st043::F_0609F820));
            EXPECT_EQ(k.r[4], 0xB0u);
            EXPECT_EQ(k.r[5], 0x210u);
            EXPECT_EQ(k.r[6], 3u);
        }
    // Each escort's five block resets, in order, on its own blocks.
    const uint32_t blocks[5][2] = {{game::F_0606CCFC, 0},
                                   {game::F_0606CD04, 76},
                                   {game::F_0606CD3A, 100},
                                   {game::F_0606CD5C, 120},
                                   {game::F_0606CDB8, 196}};
    std::vector<uint32_t> got, want;
    // The routine address and its argument are folded into one word by XOR, so a single vector
    // comparison covers which reset ran, on which block and in what order.
    for (const call_rec &k : r.f.calls)
        for (const auto &b : blocks)
            if (k.addr == b[0]) got.push_back(k.addr ^ k.r[4]);
    for (uint32_t k = 0; k < 4; ++k)
        for (const auto &b : blocks) want.push_back(b[0] ^ (ESC + 0x200u * k + b[1]));
    EXPECT_EQ(got, want);
}

// A failed allocation skips only that escort. The other attempts and the common step still follow.
TEST(St043TypeaStep, EscortsWithoutRoom) {
    struct row {
        const char *name;
        int fail_from;
        uint8_t level, level_want;
    };
    // With fail_from 2 the first two escorts are set up and the last two get no memory, so
    // fail_from is also the number of escorts expected.
    const row rows[] = {{"none fits", 0, 0, 1}, {"the last two fail", 2, 7, 2}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_run r;
        r.fail_from = w.fail_from;
        r.burst_tick(57);
        r.f.put8(A + act::LEVEL, w.level);
        r.run();
        // Four attempts are made even when the first one fails.
        EXPECT_EQ(r.allocs, 4);
        EXPECT_EQ(r.called({game::F_0606CCFC}).size(), (size_t)w.fail_from);
        for (int k = 0; k < 2; ++k) {
            const uint32_t e = ESC + 0x200u * (uint32_t)k;
            EXPECT_EQ(r.f.get8(e + act::LEVEL), k < w.fail_from ? w.level_want : 0xEEu) << k;
        }
        EXPECT_EQ(r.called({game::F_0606943C}).size(), 1u);
    }
}

TEST(St043TypeaStep, EscortEntriesFinishTheSetUp) {
    // The inner entries of escorts 2 and 4 with the vertical scale partly shifted give the same height.
    struct row {
        const char *name;
        uint32_t entry;
        int shifted, escort;
    };
    // The shift counts say how far the vertical scale has already been moved towards its full 14
    // bits. Entered at 10 the code has 4 bits left to do, entered at 8 it has 6.
    const row rows[] = {{"escort 2 at the height", 0x0609D5C0, 10, 1},
                        {"escort 4 at the height", 0x0609D8A0, 8, 3}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_run r;
        const int32_t c = w.escort == 1 ? -0x2D41 : 0x2D41;
        const uint32_t e = ESC + 0x200u * (uint32_t)w.escort;
        // This escort and the ones before it count as allocated, so the next attempt hands out the
        // run right after this one.
        r.allocs = w.escort + 1;
        // The frame as pushed: R14 to R8, PR, MACL, then 8 bytes of locals (the sine at +4).
        for (int n = 14; n >= 8; --n) {
            r.f.c.r[15] -= 4;
            r.f.put32(r.f.c.r[15], r.f.c.r[n]);
        }
        // Taken after the seven registers are pushed, so the stack pointer expected at the end is
        // 28 bytes above sp.
        const uint32_t pr = r.f.c.pr, sp = r.f.c.r[15];
        r.f.c.r[15] -= 4;
        r.f.put32(r.f.c.r[15], pr);
        r.f.c.r[15] -= 4;
        r.f.put32(r.f.c.r[15], 0);
        r.f.c.r[15] -= 8;
        r.f.put16(r.f.c.r[15] + 4, (uint16_t)0x2D41);
        // The registers stand in for the work done before the entry: R1 holds cosine times
        // vertical scale, R2 the actor's height, R3 the partly shifted scale, R11 the escort and
        // R14 the actor.
        r.f.c.r[1] = (uint32_t)(c * 0x80);
        r.f.c.r[2] = H0;
        r.f.c.r[3] = 0x80u << w.shifted;
        r.f.c.r[4] = (uint32_t)c;
        r.f.c.r[8] = k0::F_06009764;
        r.f.c.r[9] = k0::F_06009772;
        r.f.c.r[10] = 256;
        r.f.c.r[11] = e;
        r.f.c.r[12] = 0;
        r.f.c.r[13] = game::SPAWN_REQUEST;
        r.f.c.r[14] = A;
        // run_raw starts at the inner entry with the hand-built frame. Coming back to the saved PR
        // shows that the frame was unwound in the layout pushed above.
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(pr));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 28));
        EXPECT_EQ(gt_hex(r.f.get32(e + act::HEIGHT)),
                  gt_hex(H0 - 0x80u * 0x4000u - (uint32_t)((c * 0x80 / 256) * 64)));
        EXPECT_EQ(gt_hex(r.f.get32(e + act::VHEIGHT)), gt_hex((uint32_t)(-c * 8)));
        EXPECT_EQ(gt_hex(r.f.get32(e + 8)), gt_hex(A));
        EXPECT_EQ(r.allocs, 4);  // the later escorts follow, with the vertical scale shifted in full
        if (w.escort < 3) {
            EXPECT_EQ(gt_hex(r.f.get32(e + 0x200 + act::HEIGHT)),
                      gt_hex(H0 - 0x80u * 0x4000u - (uint32_t)((-0x2D41 * 0x80 / 256) * 64)));
        }
    }
}

// The effect needs an action of at least 16, points that are not negative, ticks divisible by 4
// and a height less than 64.0 above the floor.
TEST(St043TypeaStep, FloorEffect) {
    struct row {
        const char *name;
        int32_t above;  // height above the floor (positive = up)
        uint8_t action;
        int16_t points, ticks;
        std::vector<uint32_t> random;
        bool spawned;
        uint32_t m;  // the remainder of 80
    };
    const int32_t F = 0x10000;
    // Action 200 also guards the unsigned compare, since as a signed byte it would be -56 and fall
    // under 16. Ticks -4 counts as a multiple of 4. The second draw is reduced by 80: 0x3F stays
    // 63, 81 becomes 1 and 160 becomes 0.
    const row rows[] = {
        {"on the floor", 0, 16, 0, 8, {0x100, 0x3F}, true, 63},
        {"exactly 64.0 up: none", 64 * F, 16, 0, 8, {}, false, 0},
        {"just under 64.0 up", 64 * F - 1, 16, 0, 8, {0x100, 0x3F}, true, 63},
        {"action 15: none", 0, 15, 0, 8, {}, false, 0},
        {"points -1: none", 0, 16, -1, 8, {}, false, 0},
        {"ticks -4: runs", 0, 16, 0, -4, {0x100, 81}, true, 1},
        {"ticks 6: none", 0, 16, 0, 6, {}, false, 0},
        {"a zero remainder: at the actor", 0, 200, 0, 0, {0x100, 160}, true, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_run r;
        std::vector<uint32_t> draws = w.random;
        // The script takes two values, so rows that draw nothing are padded with zeros.
        draws.resize(2, 0);
        r.f.random_script({draws[0], draws[1]});
        r.f.put32(A + act::HEIGHT, FLOOR - (uint32_t)w.above);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put16(A + act::TICKS, (uint16_t)w.ticks);
        // Half the default scale, so the offset is seen to follow the actor's scale while the 256
        // at +42 does not.
        r.f.put16(A + act::SCALE, 0x80);
        r.run();
        // A closed condition must not use up random numbers, so the count is checked for the rows
        // without an effect too.
        EXPECT_EQ(r.f.draws(), (int)w.random.size());
        EXPECT_EQ(r.called({game::F_06077FFC}).size(), w.spawned ? 1u : 0u);
        if (!w.spawned) continue;
        // The absolute values of the masked draw and of the remainder, as the routine takes them.
        std::vector<uint32_t> abs_args;
        for (const call_rec &k : r.f.calls)
            if (k.addr == k0::F_0601BBBC) abs_args.push_back(k.r[4]);
        EXPECT_EQ(abs_args, (std::vector<uint32_t>{draws[0] & 0x3FF, w.m}));
        const uint32_t s = game::SPAWN_REQUEST;
        // Follows the integer steps of the routine, where the order of the divisions matters. For
        // remainder 63, q is 0x4000 / 63 = 260, the sine 0x4000 / 260 gives 63, and 0x80 * 63 << 8
        // is 0x1F8000, or 31.5 sideways. A remainder of 0 would divide by zero, so the offset is 0
        // and the effect sits at the actor.
        const int32_t q = w.m ? 0x4000 / (int32_t)w.m : 0;
        // The first draw is the angle 0x100, so the cosine comes from 0x200, where the table
        // returns its marker 512.
        const int32_t sn = sine(0x100), cs = sine(0x200);
        const uint32_t dx = q ? (uint32_t)(0x80 * (sn / q)) << 8 : 0,
                       dz = q ? (uint32_t)(0x80 * (cs / q)) << 8 : 0;
        EXPECT_EQ(gt_hex(r.f.get32(s + 4)), gt_hex(X0 + dx));
        EXPECT_EQ(gt_hex(r.f.get32(s + 8)), gt_hex(FLOOR - (uint32_t)w.above));
        EXPECT_EQ(gt_hex(r.f.get32(s + 12)), gt_hex(D0 - dz));
        for (uint32_t off : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(r.f.get32(s + off), 0u);
        EXPECT_EQ(r.f.get32(s + 32), 0xFFFFF000u);
        EXPECT_EQ(r.f.get16(s + 40), 64u);
        EXPECT_EQ(r.f.get16(s + 42), 256u);
        EXPECT_EQ(r.f.get8(s + 52), 75u);
        EXPECT_EQ(r.f.get8(s + 54), 2u);
        EXPECT_EQ(r.f.get16(s + 50), 0x1850u);
        EXPECT_EQ(r.f.get8(s + 55), 1u);
        EXPECT_EQ(r.f.get16(s + 46), 0u);
        EXPECT_EQ(r.f.get32(s + 0), 0xCCCCCCCCu);
        EXPECT_EQ(r.f.get16(s + 44), 0xCCCCu);
    }
}

// Checks how the mode picks a stub, through the table for 5 to 41 and directly for the common step
// outside that range, and how the re-run flag is used up.
TEST(St043TypeaStep, ModeDispatchAndRerun) {
    struct row {
        const char *name;
        uint8_t mode;
        int16_t table;  // the table entry of the mode (when 5 to 41)
        int8_t rerun;
        std::vector<uint32_t> calls;
    };
    const uint32_t COMMON = game::F_0606943C, CHECKS = st043::F_0609D27C;
    const row rows[] = {
        {"mode 4: the common step", 4, 0, 0, {COMMON}},
        {"mode 42: the common step", 42, 0, 0, {COMMON}},
        {"mode 5 by the table: stub 124", 5, 124, 0, {st043::F_0609B148}},
        {"mode 41 by the table: stub 294", 41, 294, 0, {st043::F_0609C73C}},
        {"mode 20 by the table: stub 304", 20, 304, 0, {COMMON}},
        {"mode 30 by the table: stub 274, re-run", 30, 274, 1, {st043::F_0609C408, CHECKS}},
        {"re-run 2 is no re-run", 4, 0, 2, {COMMON}},
        {"re-run -1 is no re-run", 4, 0, -1, {COMMON}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_run r;
        // The other entries get 0xEEEE, so an index that is off by one would jump to a wrong
        // address and not pass by luck.
        for (uint32_t m = 5; m <= 41; ++m) r.f.put16(st043::TYPEA_MODES + 2 * (m - 5), 0xEEEE);
        if (w.mode >= 5 && w.mode <= 41) r.f.put16(st043::TYPEA_MODES + 2 * (w.mode - 5), (uint16_t)w.table);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, (uint8_t)w.rerun);
        r.run();
        EXPECT_EQ(r.called({COMMON, CHECKS, st043::F_0609B148, st043::F_0609C408, st043::F_0609C73C}),
                  w.calls);
        for (const call_rec &k : r.f.calls) {
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            if (k.addr != CHECKS) {
                // A table entry is a byte offset from TYPEA_STUBS, and modes outside the table
                // behave like offset 304. The return address 6 bytes into the stub proves which
                // stub made the call, which matters because several modes reach the same common
                // step.
                const int16_t off = w.mode >= 5 && w.mode <= 41 ? w.table : 304;
                EXPECT_EQ(gt_hex(k.pr), gt_hex(st043::TYPEA_STUBS + (uint32_t)off + 6));
            }
        }
        // Only the value 1 triggers the second run, and it is cleared then; 2 and -1 have to stay
        // as they were.
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun == 1 ? 0u : (uint8_t)w.rerun);
    }
}

}  // namespace
