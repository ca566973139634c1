// The fourth kind's pulsing shot attacks (motion modes 26 and 27): the pulse by timer band, the
// shots' timing, their fields, a failed allocation, the move and the end of the attack.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "kind_d_kernel.h"
#include "runtime/sh2_mem.h"

namespace {

// SHOT is the block the stubbed allocator hands out, kept apart from the actor so that stray
// writes to either can be seen.
constexpr uint32_t A = 0x060C5000u, SHOT = 0x060C8000u;
constexpr uint32_t MODE26 = 0x060A33B4u, MODE27 = 0x060A36C8u;
const uint32_t ALLOC = k0::F_06009478, STAND = game::F_0606AA00, SOUND = k0::F_060082B4;

// An actor at X 0x1000000, height 0x800000, moving by (0x20000, -0x10000); the random stub counts up.
void prepare(guest_fixture &f, int16_t timer, uint32_t frame, uint32_t facing, bool room = true) {
    // The shot block starts as 0x55 bytes, so a field expected to be 0 must really have been
    // written.
    f.fill(A, A + 440, 0), f.fill(SHOT, SHOT + 320, 0x55);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put8(A + act::FRAME, frame);
    f.put8(A + act::FACING, facing);
    f.put32(A + act::X, 0x1000000), f.put32(A + act::HEIGHT, 0x800000), f.put32(A + act::DEPTH, 0x300000);
    // The height speed is -0x10000, which is upwards, so one frame takes the height from 0x800000
    // to 0x7F0000.
    f.put32(A + act::VX, 0x20000), f.put32(A + act::VHEIGHT, 0xFFFF0000u);
    // SCALE is -255 as a signed halfword, a value that four does not divide evenly, so the
    // rounding of the shot's +164 field becomes visible.
    f.put16(A + act::SCALE, 0xFF01), f.put16(A + act::SCALE_X, 0x0120), f.put16(A + act::SCALE_Y, 0x0110);
    f.put16(A + act::DEPTH_BIAS, 0x0700), f.put8(A + act::BIT, 5), f.put8(A + act::SAVED_SIDE, 2);
    kind_d_kernel(f);
    // The 3 returned here must turn up again as R6 of the allocation.
    f.stub_ret(k0::F_060094F4, 3);
    // A result of 0 stands for a failed allocation.
    f.stub_ret(ALLOC, room ? SHOT : 0);
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, SOUND, STAND})
        f.stub(a);
    // The stub outlives this function, so it holds the counter through a shared pointer; a
    // captured reference to a local would dangle by the time the routine runs.
    auto n = std::make_shared<uint32_t>(0);
    // Draw n returns n times 0x12345678, so an expected field also shows which draw it was made
    // from.
    f.stub(k0::F_06012336, [n](sh2_ctx &c) { c.r[0] = 0x12345678u * ++*n; });
    f.c.r[4] = A;
}

int count(const guest_fixture &f, uint32_t addr) {
    int n = 0;
    for (const call_rec &k : f.calls) n += k.addr == addr;
    return n;
}

// The stretch the pulse should give: base plus sine over d, kept to 16 bits. The division
// truncates towards zero like the stubbed run-time one. For base 0x100, angle 0x10 and d 128 the
// sine is 592 - 12000 = -11408, the quotient -89, and the result 0xA7.
uint32_t factor(uint32_t base, uint32_t angle, int32_t d) {
    return (base + (uint32_t)(kind_d_sine(angle & 0x3FF) / d)) & 0xFFFF;
}

// Mode 26 with the timer counting from -1: shots at 24, 28, ..., 64, the last in the frame that stands.
TEST(St032KindDShots, Mode26Timeline) {
    std::vector<int> shots, stands;
    for (int t = -1; t <= 64; ++t) {
        // A new fixture for each timer value, so the counts below belong to that one frame.
        guest_fixture f(&st032_module);
        prepare(f, (int16_t)t, 0, 0);
        f.run(MODE26);
        if (count(f, ALLOC)) shots.push_back(t);
        if (count(f, STAND)) stands.push_back(t);
        for (const call_rec &k : f.calls)
            if (k.addr == STAND) {
                // PR still holds the caller's sentinel, so STAND is entered by a jump after the
                // frame is popped, not by a call that returns into the attack.
                EXPECT_EQ(gt_hex(k.pr), gt_hex(SH2_SENTINEL_PR));
            }
    }
    EXPECT_EQ(shots, (std::vector<int>{24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64}));
    EXPECT_EQ(stands, std::vector<int>{64});
}

// The phase advances by 0x10 below timer 16, by 0x26 from 16 to 23 and by 0x40 from 24 on. The
// stored phase is not wrapped here: 0x3F0 + 0x26 stays 0x416. At 24 it is first set to 0x300,
// hence 0x340 afterwards whatever it was before.
TEST(St032KindDShots, Mode26Pulse) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t phase, angle;  // +156 before, the angle of the first sine
        // Divisor of the sine; 512 from timer 24 on makes the pulse a quarter as deep as 128 does.
        int32_t d;
        uint32_t phase_after;
    };
    const row rows[] = {
        {"first frame after the starter", -1, 0x0010, 0x010, 128, 0x0020},
        {"below 16", 15, 0x0150, 0x150, 128, 0x0160},
        {"16 to 23", 16, 0x0150, 0x150, 128, 0x0176},
        {"23", 23, 0x03F0, 0x3F0, 128, 0x0416},
        {"24 sets the phase first", 24, 0x0150, 0x300, 512, 0x0340},
        {"25: no shot", 25, 0x0150, 0x150, 512, 0x0190},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f, w.timer, 0, 0);
        f.put32(A + act::MOTION_WORD, w.phase);
        f.run(MODE26);
        EXPECT_EQ(gt_hex(f.get16(A + act::STRETCH_X)), gt_hex(factor(0x100, w.angle, w.d)));
        // The height factor runs half a turn (0x200 of 0x400) away from the width factor.
        EXPECT_EQ(gt_hex(f.get16(A + act::STRETCH_Y)), gt_hex(factor(0x100, w.angle + 0x200, w.d)));
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.phase_after));
        EXPECT_EQ(count(f, k0::F_0601B6A0), 2);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), "01020000");
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "007F0000");
    }
}

// The shot's fields for both facings and both modes; the random values drawn in order.
TEST(St032KindDShots, ShotFields) {
    struct row {
        const char *name;
        uint32_t entry;
        int16_t timer;
        uint32_t frame, facing, phase;
        uint32_t x, height, vx, vheight, vdepth, actor_x;
    };
    // The first three values of the random stub, in draw order. Mode 26 uses them for X speed,
    // height speed and depth speed; mode 27 needs only the first, for the height speed.
    const uint32_t r1 = 0x12345678u, r2 = r1 * 2, r3 = r1 * 3;
    // clang-format off
    const row rows[] = {
        {"26 facing 0", MODE26, 28, 0, 0, 0, 0x1000000 + 0x120 * 0x400, 0x800000 - 0x110 * 0x4800, r1 % 0x30000,
         0u - 0x40000 - (r2 & 0x1FFFF), (r3 & 0x7FFF) - 0x4000, 0x1020000},
        {"26 facing 1", MODE26, 28, 0, 1, 0, 0x1000000 - 0x120 * 0x400, 0x800000 - 0x110 * 0x4800, r1 % 0x30000,
         0u - 0x40000 - (r2 & 0x1FFFF), (r3 & 0x7FFF) - 0x4000, 0xFE0000},
        {"26 facing 2 still uses 2F - 1", MODE26, 28, 0, 2, 0, 0x1000000 - 3 * 0x120 * 0x400, 0x800000 - 0x110 * 0x4800,
         r1 % 0x30000, 0u - 0x40000 - (r2 & 0x1FFFF), (r3 & 0x7FFF) - 0x4000, 0xFE0000},
        {"27 facing 1: +8.0 whatever the facing", MODE27, 7, 1, 1, 0xC0, 0x1000000 - 0x120 * 0x1C00,
         0x800000 - 0x110 * 0x3200, 0x80000, 0u - (r1 & 0xFFFF), 0, 0xFE0000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f, w.timer, w.frame, w.facing);
        // Mode 27 fires because 0xC0 + 0x40 reaches 0x100 in this frame. It must be set after
        // prepare(), which clears the record.
        f.put32(A + act::MOTION_WORD, w.phase);
        f.run(w.entry);
        // The loop below only checks calls it finds, so this makes sure that an allocation took
        // place.
        ASSERT_EQ(count(f, ALLOC), 1);
        for (const call_rec &k : f.calls) {
            if (k.addr == k0::F_060094F4) {
                EXPECT_EQ(k.r[4], 320u);
            }
            if (k.addr == ALLOC) {
                EXPECT_EQ(k.r[4], 0xB0u);
                EXPECT_EQ(k.r[5], 0x210u);
                EXPECT_EQ(k.r[6], 3u);
                EXPECT_EQ(gt_hex(k.r[7]), gt_hex(game::F_0607B5EA));
            }
            if (k.addr == game::F_0606F434) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(k.r[5]), gt_hex(SHOT));
            }
            if (k.addr == SOUND) {
                EXPECT_EQ(k.r[4], 29u);
            }
        }
        std::vector<uint32_t> clears;
        // The clearing routines are picked out by address range, and R4 is turned into an offset
        // within the shot. The list therefore checks both the order of the clears and the part
        // each one gets.
        for (const call_rec &k : f.calls)
            if (k.addr >= game::F_0606CCFC && k.addr <= game::F_0606CDB8) clears.push_back(k.r[4] - SHOT);
        EXPECT_EQ(clears, (std::vector<uint32_t>{0, 76, 100, 120, 196}));
        EXPECT_EQ(f.get8(SHOT + 186), 1u);
        EXPECT_EQ(f.get8(SHOT + 86), 7u);
        EXPECT_EQ(f.get8(SHOT + 263), 4u);
        EXPECT_EQ(f.get16(SHOT + 160), 0x40u);
        // The shot is placed from the actor's position before this frame's move. For mode 26 with
        // facing 0 that is 0x1000000 + 0x120 * 0x400 = 0x1048000, while the actor itself ends at
        // 0x1020000.
        EXPECT_EQ(gt_hex(f.get32(SHOT + 124)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(SHOT + 128)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(f.get32(SHOT + 132)), "00300000");
        EXPECT_EQ(gt_hex(f.get32(SHOT + 136)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(SHOT + 140)), gt_hex(w.vheight));
        EXPECT_EQ(gt_hex(f.get32(SHOT + 144)), gt_hex(w.vdepth));
        EXPECT_EQ(f.get32(SHOT + 148), 0u);
        EXPECT_EQ(f.get32(SHOT + 152), 0x1000u);
        EXPECT_EQ(f.get32(SHOT + 156), 0u);
        EXPECT_EQ(f.get8(SHOT + 187), w.facing);
        EXPECT_EQ(f.get16(SHOT + 174), 0x701u);
        // The division comes first and truncates towards zero: -255 / 4 is -63, times 3 is -189,
        // stored as 0xFF43. An arithmetic shift would give -64 and then 0xFF40.
        EXPECT_EQ(gt_hex(f.get16(SHOT + 164)), gt_hex((uint32_t)(3 * (-255 / 4)) & 0xFFFF));
        EXPECT_EQ(f.get16(SHOT + 182), 0x3FFFu);
        EXPECT_EQ(f.get8(SHOT + 259), 5u);
        EXPECT_EQ(f.get8(SHOT + 261), 2u);
        // The shot keeps a pointer back to the actor that fired it.
        EXPECT_EQ(gt_hex(f.get32(SHOT + 8)), gt_hex(A));
        // The move takes any nonzero facing as leftwards, so facing 2 moves by -0x20000 like
        // facing 1, although its shot offset is three times as large.
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.actor_x));
    }
}

// No free run of records: no shot, no sound; the pulse and the move go on.
TEST(St032KindDShots, NoRoom) {
    for (uint32_t entry : {MODE26, MODE27}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st032_module);
        // Timer, step and phase are chosen so that a shot is due in either mode: 28 is a firing
        // time for mode 26, and step 1 with phase 0xC0 reaches 0x100 for mode 27.
        prepare(f, entry == MODE26 ? 28 : 7, entry == MODE26 ? 0 : 1, 0, false);
        f.put32(A + act::MOTION_WORD, 0xC0);
        f.run(entry);
        EXPECT_EQ(count(f, ALLOC), 1);
        EXPECT_EQ(count(f, SOUND), 0);
        EXPECT_EQ(count(f, game::F_0606CCFC), 0);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), "01020000");
        // Only the actor's record may change; the block at SHOT must keep its fill.
        f.expect_ram_only({{A, A + 440}});
    }
}

// Mode 27: step 0 pulses with swapped angles; step 1 fires when the masked phase is 0x100 exactly.
TEST(St032KindDShots, Mode27Timeline) {
    struct row {
        const char *name;
        uint32_t phase;
        int first;
        std::vector<int> shots;
    };
    // Timer 0 resets the phase, which then reads 0x40, 0x80, 0xC0 and 0x100 after t = 0 to 3, so
    // the first shot falls at 3. A full turn of 0x400 takes 16 frames, giving 19 and 35. The
    // second row starts at 5 to miss the reset, and from 0x20 the phase goes 0x60, 0xA0, 0xE0,
    // 0x120, past the exact match.
    const row rows[] = {
        {"step 1 from t = 0: the phase reset", 0x0123, 0, {3, 19, 35}},
        {"a phase not a multiple of 0x40: never", 0x0020, 5, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        uint32_t phase = w.phase;
        std::vector<int> shots;
        for (int t = w.first; t <= 40; ++t) {
            guest_fixture f(&st032_module);
            prepare(f, (int16_t)t, 1, 0);
            f.put32(A + act::MOTION_WORD, phase);
            f.run(MODE27);
            if (count(f, ALLOC)) shots.push_back(t);
            // The phase is the one value carried into the next frame's fresh record; the rest of
            // the actor is rebuilt.
            phase = f.get32(A + act::MOTION_WORD);
            EXPECT_LT(phase, 0x400u);
        }
        EXPECT_EQ(shots, w.shots);
    }
}

// Step 0 adds 0x20 to the phase and puts the half-turn offset on the width instead of the height.
// Step 1 adds 0x40 and wraps, so 0x3F0 becomes 0x030. The last row ends the attack in step 2,
// which shows that the end test does not depend on a pulse.
TEST(St032KindDShots, Mode27Pulse) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t frame, phase;
        uint32_t x, y, phase_after;
        bool stands;
    };
    const row rows[] = {
        {"step 0: swapped angles, base 0xE0", 10, 0, 0x0150, factor(0x100, 0x350, 256),
         factor(0xE0, 0x150, 256), 0x0170, false},
        {"step 1, masked phase", 10, 1, 0x03F0, factor(0x100, 0x3F0, 256), factor(0x100, 0x1F0, 256), 0x0030,
         false},
        {"another step: no pulse", 10, 2, 0x03F0, 0x4444, 0x4444, 0x03F0, false},
        {"64 stands", 64, 2, 0x0000, 0x4444, 0x4444, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f, w.timer, w.frame, 1);
        f.put32(A + act::MOTION_WORD, w.phase);
        // Marker values that a step without a pulse must leave in place.
        f.put16(A + act::STRETCH_X, 0x4444), f.put16(A + act::STRETCH_Y, 0x4444);
        f.run(MODE27);
        EXPECT_EQ(gt_hex(f.get16(A + act::STRETCH_X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get16(A + act::STRETCH_Y)), gt_hex(w.y));
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.phase_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), "00FE0000");  // facing 1 moves by -(+136)
        EXPECT_EQ(count(f, STAND), w.stands ? 1 : 0);
    }
}

// The continuations: the end of a mode-26 shot, a mode-27 shot filled, the mode-27 end test.
TEST(St032KindDShots, Continuations) {
    struct row {
        const char *name;
        uint32_t entry;
        // Number of longwords on the stack at this entry point, PR and MACL included.
        int pushed;
        int16_t timer;
        bool shot, sound, stands;
    };
    const row rows[] = {
        {"26: the shot's end", 0x060A35FC, 8, 10, true, true, false},
        {"27: a new shot", 0x060A37A6, 7, 10, true, true, false},
        {"27: the end test", 0x060A3904, 7, 64, false, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f, w.timer, 1, 0);
        // These entries lie inside the routines, after the registers were saved, so the test
        // builds that frame itself. With pushed = 8 the loop stores six register values, from
        // 0x0600E000 up to 0x0600E014.
        for (int k = 0; k < w.pushed - 2; ++k) f.push_arg(0x0600E000u + 4u * k);
        f.push_arg(0x06004440u), f.push_arg(0);  // PR, then MACL at the lowest address
        // Registers the code at these entries expects to be loaded already: the actor in R14, the
        // shot in R13, and values in R0 and R10 that the skipped part would have left.
        f.c.r[14] = A, f.c.r[13] = SHOT, f.c.r[0] = w.entry == 0x060A3904 ? 84 : 164, f.c.r[10] = 0;
        f.run_raw(w.entry);
        EXPECT_EQ(count(f, SOUND), w.sound ? 1 : 0);
        EXPECT_EQ(count(f, STAND), w.stands ? 1 : 0);
        if (w.shot) {
            EXPECT_EQ(gt_hex(f.get32(SHOT + 8)), gt_hex(A));
            EXPECT_EQ(f.get16(SHOT + 182), 0x3FFFu);
        }
        // The first value pushed is the last one popped, into R14. Finding it there shows that the
        // exit removed exactly as many longwords as were pushed.
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    }
}

}  // namespace
