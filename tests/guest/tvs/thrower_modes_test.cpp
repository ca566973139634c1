// The thrower kind's special motion modes at TVS.BIN's addresses: mode 26's pulse phases and its spread
// of projectiles, mode 27's forward projectile, mode 28's steered charge and brake, mode 29's particle
// request (TVS.BIN's display word 0x1880) and its pull.
#include "thrower_rig.h"

namespace {

constexpr uint32_t MODE26 = 0x060CB964, MODE27 = 0x060CBC78, MODE28 = 0x060CBEE0, MODE29 = 0x060CC05C;
// PROJECTILE is the handler handed to the allocation, REQUEST the fixed record filled for the
// effect spawner, and TABLE an array of 4-byte object pointers that mode 29 scans.
constexpr uint32_t PROJECTILE = 0x0607CABA, REQUEST = 0x060E2324, TABLE = 0x0601DE48;
// Listed in call order; the Projectiles test pairs each entry with its own sub-block of the new
// object.
const uint32_t SETUP[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

// With T_PULSE stubbed, mode 28's pulse is visible only as call arguments. Modes 26, 27 and 29
// work out the stretch themselves, so their tests can read the finished values from the object.
void mode_rig(thrower_rig &g) {
    for (uint32_t s : SETUP) g.f.stub(s);
    for (uint32_t s : {T_STAND, T_RESET, T_PULSE, T_COPY, k0::F_060082B4, T_EFFECT}) g.f.stub(s);
}

// A failed ASSERT in a helper leaves the helper only, so the calling test goes on with its
// remaining checks. When standing is expected it must be the final jump, with the run's own return
// address still in PR.
void expect_stood(const thrower_rig &g, bool stand) {
    const auto s = g.calls_to(T_STAND);
    ASSERT_EQ(s.size(), stand ? 1u : 0u);
    for (const call_rec &c : s) {
        EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
    }
}

// Mode 26 by the frame timer: the pulse's divisor and step, angle 768 at timer 24, a projectile every
// fourth tick from 24, back to standing from 64; the movement follows the facing.
TEST(TvsThrowerModes, Mode26Phases) {
    // The phase starts at 0x10. It gains 0x10 before timer 16, 0x26 from 16 and 0x40 from 24,
    // giving 0x20, 0x36 and 0x50; at 24 it is first set to 0x300 and ends at 0x340. A negative
    // timer counts as the first stretch of the mode. Timer 64 both spawns and stands.
    struct row {
        int16_t timer;
        int d;
        uint32_t phase_after;
        bool spawn, stand;
    } rows[] = {
        {-1, 128, 0x20, false, false}, {15, 128, 0x20, false, false}, {16, 128, 0x36, false, false},
        {23, 128, 0x36, false, false}, {24, 512, 0x340, true, false}, {27, 512, 0x50, false, false},
        {60, 512, 0x50, true, false},  {63, 512, 0x50, false, false}, {64, 512, 0x50, true, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "timer " << r.timer);
        thrower_rig g;
        mode_rig(g);
        g.f.random_script({0x12345, 0x67, 0x89});
        g.f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        g.f.put32(A + act::MOTION_WORD, 0x10);
        g.f.put8(A + act::FACING, 1);
        g.f.put32(A + act::VX, 0x20000);
        g.f.put32(A + act::VHEIGHT, 0xFFFF0000u);
        g.f.put32(A + act::X, 0x100000);
        g.f.put32(A + act::HEIGHT, 0x200000);
        g.f.run(MODE26);
        // At timer 24 the restart comes before the sine is taken, so the new angle already shapes
        // that tick's stretch.
        const uint32_t a = r.timer == 24 ? 0x300 : 0x10;
        EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_X), (int16_t)(256 + thrower_sine(a) / r.d));
        EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_Y), (int16_t)(256 + thrower_sine(a + 512) / r.d));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::MOTION_WORD)), gt_hex(r.phase_after));
        EXPECT_EQ(g.calls_to(k0::F_060082B4).size(), r.spawn ? 1u : 0u);
        expect_stood(g, r.stand);
        // The same move is expected in the standing row. Since standing is a final jump, the
        // position has to be updated before it: x goes from 0x100000 to 0xE0000 and y from
        // 0x200000 to 0x1F0000.
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(0xE0000u));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(0x1F0000u));
    }
}

// The projectile of modes 26 and 27: the allocation with TVS.BIN's handler, the set-up calls, its fields,
// the attribute copy and sound 29, in that order.
TEST(TvsThrowerModes, Projectiles) {
    // The randoms are listed in the order they are drawn: mode 26 uses them for the x, y and z
    // speeds, mode 27 draws once, for y. The remainder is unsigned: 0xFFFFFFFF % 0x30000 is
    // 0xFFFF, where a signed one would give -1. The start point is scaled: in mode 26, 0x640000 -
    // 0x30 * 0x400 is 0x634000.
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> randoms;
        uint32_t x, y, vx, vy, vz;
    } rows[] = {
        {"mode 26: the spread",
         MODE26,
         {0xFFFFFFFFu, 0x3FFFF, 0x12345},
         0x640000u - 0x30 * 0x400u,
         0x320000u - 0x20 * 0x4800u,
         0xFFFFFFFFu % 0x30000u,
         0u - 0x40000u - 0x1FFFFu,
         0x2345u - 0x4000u},
        {"mode 27: forward",
         MODE27,
         {0x1FFFF},
         0x640000u - 0x30 * 0x1C00u,
         0x320000u - 0x20 * 0x3200u,
         0x80000u,
         0u - 0xFFFFu,
         0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        thrower_rig g;
        mode_rig(g);
        if (r.randoms.size() == 3) {
            g.f.random_script({r.randoms[0], r.randoms[1], r.randoms[2]});
            // A multiple of four after 24, so a projectile is due without the angle restart of
            // timer 24.
            g.f.put16(A + act::FRAME_TIMER, 28);
        } else {
            g.f.random_script({r.randoms[0]});
            g.f.put8(A + act::FRAME, 1);
            // Any value but 0 will do: timer 0 would restart the counter, which would then reach
            // 64 instead of 256 and spawn nothing.
            g.f.put16(A + act::FRAME_TIMER, 3);
            g.f.put32(A + act::MOTION_WORD, 0xC0);  // + 64 = 256
        }
        g.f.put32(A + act::X, 0x640000);
        g.f.put32(A + act::HEIGHT, 0x320000);
        g.f.put32(A + act::DEPTH, 0x600000);
        g.f.put16(A + act::SCALE_X, 0x30);
        g.f.put16(A + act::SCALE_Y, 0x20);
        g.f.put16(A + act::SCALE, 0xFFF5);  // -11: a quarter toward zero is -2, times 3
        g.f.put16(A + act::DEPTH_BIAS, 0x41);
        g.f.put8(A + act::FACING, 1);
        g.f.put8(A + act::BIT, 5);
        g.f.put8(A + act::SAVED_SIDE, 2);
        // Fields that must end up 0, such as +148 and +156, would read 0x77 bytes if the spawn
        // forgot them. The size is the 320 bytes asked of the kernel below.
        g.f.fill(CHILD, CHILD + 320, 0x77);
        g.f.run(r.entry);
        // The whole sequence is compared, so the copy must follow the five set-up calls and the
        // sound must come last. The random draws do not appear in this list.
        ASSERT_EQ(g.services(),
                  (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, SETUP[0], SETUP[1], SETUP[2],
                                         SETUP[3], SETUP[4], T_COPY, k0::F_060082B4}));
        const auto alloc = g.calls_to(k0::F_06009478)[0];
        EXPECT_EQ(g.calls_to(k0::F_060094F4)[0].r[4], 320u);
        EXPECT_EQ(alloc.r[4], 176u);
        EXPECT_EQ(alloc.r[5], 528u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(PROJECTILE));
        const uint32_t offs[5] = {0, 76, 100, 120, 196};
        // Each set-up routine gets a different part of the new object, from its start up to +196,
        // so swapping two of them fails here.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(g.calls_to(SETUP[i])[0].r[4]), gt_hex(CHILD + offs[i]));
        EXPECT_EQ(g.calls_to(T_COPY)[0].r[4], A);
        EXPECT_EQ(g.calls_to(T_COPY)[0].r[5], CHILD);
        EXPECT_EQ(g.calls_to(k0::F_060082B4)[0].r[4], 29u);
        EXPECT_EQ(g.f.get8(CHILD + 186), 1u);
        EXPECT_EQ(g.f.get8(CHILD + 86), 7u);
        EXPECT_EQ(g.f.get8(CHILD + 263), 4u);
        EXPECT_EQ(g.f.get16(CHILD + 160), 64u);
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + 124)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + 128)), gt_hex(r.y));
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + 132)), gt_hex(0x600000u));
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + 136)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + 140)), gt_hex(r.vy));
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + 144)), gt_hex(r.vz));
        EXPECT_EQ(g.f.get32(CHILD + 148), 0u);
        EXPECT_EQ(g.f.get32(CHILD + 152), 0x1000u);
        EXPECT_EQ(g.f.get32(CHILD + 156), 0u);
        EXPECT_EQ(g.f.get8(CHILD + 187), 1u);
        // The thrower's depth bias plus one: 0x41 becomes 0x42.
        EXPECT_EQ(g.f.get16(CHILD + 174), 0x42u);
        // Division rounds -11 / 4 to -2, and times 3 that is -6. An arithmetic shift would round
        // to -3 and give -9.
        EXPECT_EQ((int16_t)g.f.get16(CHILD + 164), -6);
        EXPECT_EQ(g.f.get16(CHILD + 182), 0x3FFFu);
        EXPECT_EQ(g.f.get8(CHILD + 259), 5u);
        EXPECT_EQ(g.f.get8(CHILD + 261), 2u);
        // The child keeps a pointer back to the thrower that made it.
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + 8)), gt_hex(A));
    }
}

// A full kernel table: no set-up, no draws, no sound; the pulse and the movement still happen.
TEST(TvsThrowerModes, FullTable) {
    for (uint32_t entry : {MODE26, MODE27}) {
        SCOPED_TRACE(gt_hex(entry));
        thrower_rig g;
        mode_rig(g);
        // Makes the allocation fail. Both modes must check its result before they touch the child,
        // so the calls end right after it.
        g.room = false;
        g.f.random_script({});
        // Timer, frame and phase are set so that a spawn is due in either mode (for mode 27, 0xC0
        // + 64 reaches 256). Otherwise the missing spawn would prove nothing.
        g.f.put16(A + act::FRAME_TIMER, entry == MODE26 ? 24 : 3);
        g.f.put8(A + act::FRAME, entry == MODE26 ? 0 : 1);
        g.f.put32(A + act::MOTION_WORD, 0xC0);
        g.f.put32(A + act::VX, 0x10000);
        g.f.run(entry);
        EXPECT_EQ(g.services(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
        EXPECT_EQ(g.f.draws(), 0);
        EXPECT_EQ(g.f.get32(A + act::X), 0x10000u);
        EXPECT_NE(g.f.get16(A + act::STRETCH_X), 0u);
    }
}

// Modes 26 and 27 move x against the speed for any facing but 0; y by its speed, z not at all.
TEST(TvsThrowerModes, MovementByFacing) {
    for (uint32_t entry : {MODE26, MODE27}) {
        for (uint8_t facing : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << gt_hex(entry) << " facing " << (int)facing);
            thrower_rig g;
            mode_rig(g);
            // Frame 2 keeps mode 27 to movement alone, and timer 27 is no multiple of four for
            // mode 26, so neither mode spawns or needs a random draw.
            g.f.put8(A + act::FRAME, 2);
            g.f.put16(A + act::FRAME_TIMER, 27);
            g.f.put8(A + act::FACING, facing);
            g.f.put32(A + act::X, 0x100000);
            g.f.put32(A + act::VX, 0x18000);
            g.f.put32(A + act::VHEIGHT, 0x8000);
            // A depth speed is set on purpose: the depth must still read 0 afterwards, since these
            // modes leave it out.
            g.f.put32(A + act::VDEPTH, 0x8000);
            g.f.run(entry);
            // Facing 2 goes the same way as facing 1, so the test is for zero, not for one:
            // 0x100000 becomes 0x118000 for 0 and 0xE8000 for the others.
            EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(facing == 0 ? 0x118000u : 0xE8000u));
            EXPECT_EQ(g.f.get32(A + act::HEIGHT), 0x8000u);
            EXPECT_EQ(g.f.get32(A + act::DEPTH), 0u);
        }
    }
}

// Mode 27: frame 0 squashes (224 base), frame 1 restarts the counter at timer 0 and masks it, a spawn at
// exactly 256 only.
TEST(TvsThrowerModes, Mode27Frames) {
    // Frame 0 adds 0x20 without a mask, so 0x3F0 becomes 0x410. Frame 1 adds 0x40 and keeps ten
    // bits: 0x3F0 gives 0x430, stored as 0x30, and 0x4C0 gives 0x500, stored as 0x100, the value
    // that spawns. The comparison with 256 is thus made after the mask.
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint32_t phase, phase_after;
        bool spawn;
    } rows[] = {
        {"frame 0", 0, 5, 0x3F0, 0x410, false},
        {"frame 1, timer 0 restarts", 1, 0, 0x3F0, 0x40, false},
        {"frame 1 masks", 1, 7, 0x3F0, 0x30, false},
        {"frame 1 reaches 256", 1, 7, 0x4C0, 0x100, true},
        {"frame 2 only moves", 2, 7, 0xC0, 0xC0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        thrower_rig g;
        mode_rig(g);
        g.f.random_script({0});
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        g.f.put32(A + act::MOTION_WORD, r.phase);
        g.f.run(MODE27);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::MOTION_WORD)), gt_hex(r.phase_after));
        if (r.frame == 0) {
            // The half-turn offset is on x here, not on y as in mode 26, and both sines use the
            // phase from before the step.
            EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_X),
                      (int16_t)(256 + thrower_sine(0x3F0 + 512) / 256));
            EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_Y), (int16_t)(224 + thrower_sine(0x3F0) / 256));
        }
        EXPECT_EQ(g.calls_to(k0::F_060082B4).size(), r.spawn ? 1u : 0u);
    }
}

// Mode 28: the wind-up, the steering strictly inside +-6.0, the countdown, the brake, the stand.
TEST(TvsThrowerModes, Mode28) {
    // A tick of 217 changes the speed by 0x4000 per held direction, each tested against its own
    // limit. At -6.0 with both held the step down is refused and the step up is taken, giving
    // 0xFFFA4000. Countdown 0 still runs and leaves -1; the tick that starts at -1 moves on to 218
    // and does not count further.
    struct row {
        const char *name;
        uint8_t action, end;
        uint16_t held;
        int16_t timer;
        uint32_t vx, vx_after;
        uint8_t action_after;
        int16_t timer_after;
        bool reset, stand;
        uint32_t amplitude;
    } rows[] = {
        {"216 ends: 217", 216, 1, 0, 5, 0, 0, 217, 5, true, false, 16},
        {"217 both cancel", 217, 0, 0xC0, 5, 0x10000u, 0x10000u, 217, 4, false, false, 32},
        {"217 at -6.0 stays", 217, 0, 0x40, 5, 0xFFFA0000u, 0xFFFA0000u, 217, 4, false, false, 32},
        {"217 at -6.0, both: up", 217, 0, 0xC0, 5, 0xFFFA0000u, 0xFFFA4000u, 217, 4, false, false, 32},
        {"217 below 6.0 steps up", 217, 0, 0x80, 5, 0x5C000u, 0x60000u, 217, 4, false, false, 32},
        {"217 countdown 0 goes on", 217, 0, 0, 0, 0, 0, 217, -1, false, false, 32},
        {"217 countdown out: 218", 217, 0, 0, -1, 0x8000, 0x8000, 218, -1, true, false, 32},
        {"218 1.0 stops", 218, 0, 0, 0, 0x10000u, 0, 218, 0, false, false, 16},
        {"218 negative stops", 218, 0, 0, 0, 0xFFFFC000u, 0, 218, 0, false, false, 16},
        {"218 0.5 brakes", 218, 0, 0, 0, 0x8000u, 0x4000u, 218, 0, false, false, 16},
        {"218 below 0.25 kept", 218, 0, 0, 0, 0x2000u, 0x2000u, 218, 0, false, false, 16},
        {"218 ends", 218, 1, 0, 0, 0, 0, 218, 0, false, true, 16},
        {"other action", 219, 1, 0xC0, 0, 0x8000u, 0x8000u, 219, 0, false, false, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        thrower_rig g;
        mode_rig(g);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::MODE_TIMER, (uint16_t)r.timer);
        g.f.put32(A + act::VX, r.vx);
        g.f.put32(A + act::X, 0x1000000);
        g.f.put8(A + act::FACING, 1);  // the charge moves in world x
        g.f.run(MODE28);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.vx_after));
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ((int16_t)g.f.get16(A + act::MODE_TIMER), r.timer_after);
        EXPECT_EQ(g.calls_to(T_RESET).size(), r.reset ? 1u : 0u);
        expect_stood(g, r.stand);
        const auto pulses = g.calls_to(T_PULSE);
        // Amplitude 0 in a row means that no pulse call is expected; the step is 64 whenever there
        // is one.
        ASSERT_EQ(pulses.size(), r.amplitude ? 1u : 0u);
        if (r.amplitude) {
            EXPECT_EQ(pulses[0].r[4], A + 120);
            EXPECT_EQ(pulses[0].r[5], r.amplitude);
            EXPECT_EQ(pulses[0].r[6], 64u);
        }
        // Action 217 moves by the speed after steering, 218 by the speed before braking: with
        // 0x8000 it still travels 0x8000 although 0x4000 is stored. The other actions do not move.
        // The choice follows the action at the start of the tick, so the change from 217 to 218
        // still moves.
        const uint32_t moved = r.action == 217 ? r.vx_after : r.action == 218 ? r.vx : 0;
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(0x1000000u + moved));
    }
}

// Mode 29's wind-up and the end of the drawing-in.
TEST(TvsThrowerModes, Mode29Actions) {
    // The countdown starts with action 221; the tick that ends 220 leaves it at 3. In 221 a count
    // that is already negative stands the object and is not lowered again. None of the timers is a
    // multiple of four, so no particle request mixes in.
    struct row {
        const char *name;
        uint8_t action, end;
        int16_t timer;
        uint8_t action_after;
        int16_t timer_after;
        bool reset, stand;
    } rows[] = {
        {"220 held", 220, 0, 3, 220, 3, false, false},
        {"220 ends", 220, 1, 3, 221, 3, true, false},
        {"221 counts", 221, 0, 3, 221, 2, false, false},
        {"221 at 0 goes on", 221, 0, 1, 221, 0, false, false},
        {"221 out", 221, 0, -1, 221, -1, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        thrower_rig g;
        mode_rig(g);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put16(A + act::MODE_TIMER, (uint16_t)r.timer);
        g.f.put32(A + act::MOTION_WORD, 0x100);
        g.f.run(MODE29);
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ((int16_t)g.f.get16(A + act::MODE_TIMER), r.timer_after);
        EXPECT_EQ(g.calls_to(T_RESET).size(), r.reset ? 1u : 0u);
        expect_stood(g, r.stand);
        // Divisor and step belong to the action the tick began with: the row that changes 220 to
        // 221 still uses 256 and a step of 0x20.
        const int d = r.action == 220 ? 256 : 512;
        EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_X), (int16_t)(256 + thrower_sine(0x100) / d));
        EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_Y), (int16_t)(256 + thrower_sine(0x300) / d));
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), r.action == 220 ? 0x120u : 0x140u);
    }
}

// The particle request of mode 29 on every fourth count, in full, at TVS.BIN's request record.
TEST(TvsThrowerModes, Mode29Request) {
    // The test is on the count before it is lowered, and a negative multiple counts as well: 8 and
    // -4 make a request, 6 does not.
    for (int16_t timer : {8, -4, 6}) {
        SCOPED_TRACE(timer);
        thrower_rig g;
        mode_rig(g);
        // The first draw is just past the range of 0xC00000 and must reduce to 5; the last reduces
        // to 0x3FFFFF only if the remainder is unsigned.
        g.f.random_script({0xC00005u, 0x17u, 0xFFFFFFFFu});
        g.f.put8(A + act::ACTION, 221);
        g.f.put16(A + act::MODE_TIMER, (uint16_t)timer);
        g.f.put32(A + act::X, 0x1000000);
        g.f.put32(A + act::HEIGHT, 0x800000);
        g.f.put32(A + act::DEPTH, 0x600000);
        g.f.put16(A + act::SCALE, 0x100);
        g.f.put16(A + act::SCALE_X, 0x20);
        g.f.put16(A + act::SCALE_Y, 0x10);
        g.f.put16(A + act::DEPTH_BIAS, 0x33);
        g.f.put16(REQUEST + 48, 0xBEEF);  // not written
        g.f.run(MODE29);
        const auto spawns = g.calls_to(T_EFFECT);
        // Without a request the record holds nothing to compare, so the pass ends here, after
        // checking that no random number was used up.
        if (timer == 6) {
            EXPECT_TRUE(spawns.empty());
            EXPECT_EQ(g.f.draws(), 0);
            continue;
        }
        ASSERT_EQ(spawns.size(), 1u);
        EXPECT_EQ(spawns[0].r[4], REQUEST);
        // The draw is reduced below 192.0 and then 96.0 is taken off, which centres the spread.
        // The same holds for y and z; x is also shifted by the horizontal scale and y raised by
        // the object's scale.
        EXPECT_EQ(gt_hex(g.f.get32(REQUEST + 4)), gt_hex(0x1000000u + 0x20 * 0x10000u + 5u - 0x600000u));
        EXPECT_EQ(gt_hex(g.f.get32(REQUEST + 8)), gt_hex(0x800000u - 0x100 * 0x3000u + 0x17u - 0x600000u));
        EXPECT_EQ(gt_hex(g.f.get32(REQUEST + 12)), gt_hex(0x600000u + 0xFFFFFFFFu % 0xC00000u - 0x600000u));
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(g.f.get32(REQUEST + o), 0u);
        EXPECT_EQ(g.f.get32(REQUEST + 28), 0x1000000u);
        // The second point is the object's own position, raised by its vertical scale: 0x800000 -
        // 0x44000 is 0x7BC000.
        EXPECT_EQ(gt_hex(g.f.get32(REQUEST + 32)), gt_hex(0x800000u - 0x10 * 0x4400u));
        EXPECT_EQ(g.f.get32(REQUEST + 36), 0x600000u);
        EXPECT_EQ(g.f.get16(REQUEST + 40), 128u);
        EXPECT_EQ(g.f.get16(REQUEST + 42), 0x100u);
        EXPECT_EQ(g.f.get16(REQUEST + 46), 0x33u);
        EXPECT_EQ(g.f.get16(REQUEST + 48), 0xBEEFu);
        EXPECT_EQ(gt_hex(g.f.get16(REQUEST + 50)), gt_hex(0x1880u));
        EXPECT_EQ(g.f.get8(REQUEST + 52), 75u);
        EXPECT_EQ(g.f.get8(REQUEST + 54), 20u);
        EXPECT_EQ(g.f.get8(REQUEST + 55), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(REQUEST)), gt_hex(A));
    }
}

// The pull over the object table: the object at x 1000.0 facing +x reaches (1000.0, 1768.0) in x,
// under 128.0 in height and depth; every qualifying object moves 4.0 toward it.
TEST(TvsThrowerModes, Mode29Pull) {
    // All limits are exclusive: 1 and 767 in front are pulled, 0 and 768 are not, and a height or
    // depth gap of 127 passes where 128 fails. The other object needs a side different from the
    // puller's 0, and 255 is left out too. Facing -x mirrors the reach, so an object at -100 moves
    // by +4.0.
    struct row {
        const char *name;
        uint8_t facing, side;
        int32_t dx, dy, dz;  // from the object, whole units
        int32_t moved;       // x change, 16.16
    } rows[] = {
        {"in front", 0, 1, 100, 0, 0, -0x40000},
        {"just in front, edges", 0, 1, 1, 127, -127, -0x40000},
        {"same x: the edge of the reach", 0, 1, 0, 0, 0, 0},
        {"768.0 in front", 0, 1, 768, 0, 0, 0},
        {"767.0 in front", 0, 1, 767, 0, 0, -0x40000},
        {"too high", 0, 1, 100, -128, 0, 0},
        {"too deep", 0, 1, 100, 0, 128, 0},
        {"same side", 0, 0, 100, 0, 0, 0},
        {"no side", 0, 255, 100, 0, 0, 0},
        {"facing -x, behind it in x", 1, 1, -100, 0, 0, 0x40000},
    };
    constexpr uint32_t E = GT_SCRATCH + 0x400, E2 = GT_SCRATCH + 0x600;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        thrower_rig g;
        mode_rig(g);
        g.f.put8(A + act::ACTION, 221);
        // Not a multiple of four and not negative, so the tick makes no particle request, does not
        // stand, and only the pull can move anything.
        g.f.put16(A + act::MODE_TIMER, 5);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put32(A + act::X, 1000u << 16);
        g.f.put8(A + act::SAVED_SIDE, 0);
        // The puller is in the table itself, as entry 3; having its own side, it must skip itself.
        // Entries 7 and 31 show that the scan goes on past a hit and reaches at least that far.
        g.f.put32(TABLE + 4 * 3, A);
        g.f.put32(TABLE + 4 * 7, E2);  // a second qualifying object, always in reach
        g.f.put32(TABLE + 4 * 31, E);
        g.f.put8(E2 + act::SAVED_SIDE, 2);
        g.f.put32(E2 + act::X, (uint32_t)(1000 + (r.facing ? -50 : 50)) << 16);
        g.f.put8(E + act::SAVED_SIDE, r.side);
        g.f.put32(E + act::X, (uint32_t)(1000 + r.dx) << 16);
        g.f.put32(E + act::HEIGHT, (uint32_t)r.dy << 16);
        g.f.put32(E + act::DEPTH, (uint32_t)r.dz << 16);
        g.f.run(MODE29);
        // The pull is a fixed 0x40000 whatever the distance; rows out of reach expect an x that
        // has not changed at all.
        EXPECT_EQ(gt_hex(g.f.get32(E + act::X)), gt_hex(((uint32_t)(1000 + r.dx) << 16) + (uint32_t)r.moved));
        EXPECT_EQ(g.f.get32(E2 + act::X),
                  ((uint32_t)(1000 + (r.facing ? -50 : 50)) << 16) + (r.facing ? 0x40000u : 0u - 0x40000u));
        EXPECT_EQ(g.f.get32(A + act::X), 1000u << 16);
    }
}

}  // namespace
