// Kind B's computer attack choice: the ground bands, the air steering bits, the air attacks, and the
// entry chain and inner entries of the air routine.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Each case places the actor and its opponent, scripts the chance results, runs the choice routine
// on the control record and reads back the input words it wrote for the actor. An attack shows as
// bits in HELD and PRESSED, the paid command as a command slot plus a bit in CHANGED, and no
// decision as words left at their preset value. Chance enters through a roll stub and a queue of
// random numbers that must be used up exactly, so the number of draws on a path is tested along
// with its outcome.
constexpr uint32_t C = 0x060C3800u, A = 0x060C1000u, O = 0x060C1400u;
// Preset for the input words. Finding it afterwards means the routine did not write, which a
// preset of 0 could not show because 0 is itself an expected HELD value.
constexpr uint16_t NO = 0xEEEE;

struct rig {
    guest_fixture f{&st251_module};
    // Used front first. A draw from an empty queue fails the test, and so does a number left over
    // after run().
    std::deque<uint32_t> randoms;
    // Result of the roll stub. The value 1 passes; 0 and 0x100 count as failed, so the low byte
    // decides.
    uint32_t roll = 1;
    // Number of calls to F_0606EEFE, whose stub also checks that it gets the actor in R4 and the
    // opponent in R5.
    size_t turns = 0;
    rig() {
        f.fill(C, C + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(C + ctl::ACTOR, A);
        f.put32(C + ctl::OPPONENT, O);
        for (uint32_t a : {A, O}) {
            // Height equal to floor means standing. Both start at the same X, so place() can work
            // in offsets from the actor.
            f.put32(a + act::FLOOR, 0x00800000);
            f.put32(a + act::HEIGHT, 0x00800000);
            f.put32(a + act::X, 0x02000000);
        }
        f.put16(A + act::HELD, NO);
        f.put16(A + act::PRESSED, NO);
        f.put16(A + act::CHANGED, NO);
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        f.stub(game::F_0606EEFE, [this](sh2_ctx &c) {
            ++turns;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(O));
        });
        // Absolute value in unsigned arithmetic, which stays defined even for 0x80000000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            EXPECT_FALSE(randoms.empty()) << "a random number not scripted";
            // After reporting an unscripted draw it still answers 0, so the routine can finish and
            // the other checks run.
            c.r[0] = randoms.empty() ? 0 : randoms.front();
            if (!randoms.empty()) randoms.pop_front();
        });
    }
    // Puts the opponent at an offset from the actor. Positive dy means the opponent is higher,
    // since height falls going up, and it is applied just when o_air is set. dz is stored directly
    // because the actor's depth is 0.
    void place(int32_t dx, int32_t dy, int32_t dz, bool a_air, bool o_air) {
        f.put32(O + act::X, (uint32_t)(0x02000000 + dx));
        f.put32(O + act::DEPTH, (uint32_t)dz);
        if (a_air) f.put32(A + act::HEIGHT, 0x00400000);
        // With the actor on the ground and dy 0x900000 this gives 0x800000 - 0x900000 =
        // 0xFFF00000, a negative height that is still valid.
        if (o_air) f.put32(O + act::HEIGHT, (uint32_t)((a_air ? 0x00400000 : 0x00800000) - dy));
    }
    void run(uint32_t e) {
        f.c.r[4] = C;
        f.run(e);
        EXPECT_TRUE(randoms.empty()) << "every scripted random number drawn";
    }
};

TEST(St251KindBChoice, Ground) {
    // The distances in the row names count 0x100000 as 1.0, so "7.0" is dx 0x700000. HELD bit
    // 0x0080 points toward +X and 0x0040 toward -X.
    struct row {
        const char *name;
        int32_t dx, dy, dz;
        bool o_air;
        // The first number decides the jump: 0x10 is a multiple of 16 and gives up, 1 does not. On
        // the ground at 7.0 a second number picks between two attacks by being odd or even.
        std::deque<uint32_t> randoms;
        uint16_t held, pressed;
        bool turns;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"1 in 16: up", 0x100000, 0, 0, false, {0x10}, 0x0010, NO, false},
        {"too deep", 0x100000, 0, 0x200001, false, {1}, NO, NO, false},
        {"same X: 170", 0, 0, 0x200000, false, {1}, 0x0020, 0x0001, true},
        {"7.0, odd: 161 toward", 0x700000, 0, 0, false, {1, 1}, 0x0080, 0x0004, true},
        {"7.0, even: 160", 0x700000, 0, 0, false, {1, 2}, 0, 0x0004, true},
        {"10.0: the 8.0 beam", 0xA00000, 0, 0, false, {1}, 0, 0x0001, true},
        {"-20.0: the 16.0 beam toward -X", -0x1400000, 0, 0, false, {1}, 0x0040, 0x0001, true},
        {"22.0: nothing", 0x1600000, 0, 0, false, {1}, NO, NO, false},
        {"the opponent up, 7.0: 160", 0x700000, 0x900000, 0, true, {1}, 0, 0x0004, true},
        {"the opponent up, 15.0: 162", 0xF00000, 0x900000, 0, true, {1}, 0, 0x0001, true},
        {"the opponent too high", 0x700000, 0xA00000, 0, true, {1}, NO, NO, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig for each row, because the turn count, the queue and the input words would
        // carry over.
        rig r;
        r.randoms = w.randoms;
        // The depth limit is inclusive: a dz of 0x200000 still attacks and 0x200001 does not.
        r.place(w.dx, w.dy, w.dz, false, w.o_air);
        r.run(0x0609FBEE);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.turns, w.turns ? 1u : 0u);
    }
    rig failed;
    // The low byte is zero although the word is not. No random number is scripted either, so a
    // failed roll must also return before the first draw.
    failed.roll = 0x100;
    failed.run(0x0609FBEE);
    EXPECT_EQ(failed.f.get16(A + act::HELD), NO) << "a failed roll writes nothing";
}

TEST(St251KindBChoice, AirSteeringAndAttacks) {
    struct row {
        const char *name;
        int32_t dx, dy, dz;
        // The actor's motion on entry. Mode 40 takes the charging path, which presses 0x1000 at
        // 7.0, does nothing at 8.0 and draws no random number in either row.
        uint8_t mode;
        uint32_t roll;
        std::deque<uint32_t> randoms;
        uint16_t held_bits;  // the held word after (0 before)
        uint16_t pressed, changed;
        // The command slots are four bytes apart: slot 8 is at +34 and slot 9 at +38.
        uint8_t s8, s9;
        bool turns;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"close, level: the bits, then 176", 0x100000, 0, 0, 37, 1, {1}, 0, 0x0004, NO, 0, 0, false},
        {"6.0 to 12.0: no X bit, a failed roll", 0x600000, 0x700000, 0x200000, 37, 0, {}, 0x0800, NO, NO, 0, 0, false},
        {"far and deep: toward and depth", 0xD00000, 0x900000, 0x300000, 37, 0, {}, 0x0080 | 0x0010 | 0x0800, NO, NO, 0, 0, false},
        {"charging, close: the release", 0x700000, 0, 0, 40, 1, {}, 0x0010, 0x1000, NO, 0, 0, false},
        {"charging, 8.0: nothing", 0x800000, 0, 0, 40, 1, {}, 0x0010, NO, NO, 0, 0, false},
        {"the paid command toward +X", 0x900000, 0x700000, 0, 37, 1, {0x20}, 0, NO, 0x1000, 1, 0, false},
        {"the paid command toward -X", -0x900000, 0x700000, 0, 37, 1, {0x20}, 0, NO, 0x1000, 0, 1, false},
        {"10.0: nothing", 0xA00000, 0x700000, 0, 37, 1, {1}, 0, NO, NO, 0, 0, false},
        {"12.0: the 10.0 beam", 0xC00000, 0x700000, 0, 37, 1, {1}, 0, 0x0001, NO, 0, 0, true},
        {"22.0: nothing", 0x1600000, 0x700000, 0, 37, 1, {1}, 0x0080, NO, NO, 0, 0, false},
        {"24.0: the 24.0 beam toward", 0x1800000, 0x700000, 0, 37, 1, {1}, 0x0080, 0x0001, NO, 0, 0, true},
        {"26.0: nothing", 0x1A00000, 0x700000, 0, 37, 1, {1}, 0x0080, NO, NO, 0, 0, false},
        {"depth 12.0: nothing", 0xC00000, 0x700000, 0xC00000, 37, 1, {}, 0x0800, NO, NO, 0, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        // Cleared rather than preset to NO, so the steering bits can be compared as a whole word.
        // They remain when no attack follows, as in the rows whose roll fails.
        r.f.put16(A + act::HELD, 0);
        // A draw of 0x20 at 9.0 gives the paid command where 1 leads on to the distance bands. The
        // row at depth 12.0 ends before drawing anything.
        r.randoms = w.randoms;
        r.roll = w.roll;
        r.f.put8(A + act::MOTION, w.mode);
        // Both are in the air, so dy is the true height difference. The X bit needs more than
        // 12.0: the row at 0xC00000 has none and the one at 0xD00000 has 0x0080.
        r.place(w.dx, w.dy, w.dz, true, true);
        r.run(0x0609FD6A);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held_bits);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        // The slot depends on the side: an opponent toward +X sets slot 8, one toward -X slot 9,
        // and the other must stay 0.
        EXPECT_EQ(r.f.get8(A + act::COMMANDS + 34), w.s8);
        EXPECT_EQ(r.f.get8(A + act::COMMANDS + 38), w.s9);
        EXPECT_EQ(r.turns, w.turns ? 1u : 0u);
    }
}

// The push chain: each entry pushes the saves from its own on; 0609FE90 and 0609FF02 with the registers.
TEST(St251KindBChoice, AirEntries) {
    for (int k = 0; k <= 7; ++k) {
        // SH-2 instructions are two bytes long, so each entry skips one more push than the one
        // before it.
        const uint32_t e = 0x0609FD6Cu + 2 * (uint32_t)k;
        SCOPED_TRACE(gt_hex(e));
        rig r;
        // A failed roll ends the routine without an attack, so no random number is needed and just
        // the stack balance is under test.
        r.roll = 0;
        for (int p = 0; p < k; ++p) r.f.push_arg(0xA5A50000u + p);
        // Taken after the k words are pushed. The exit pops all the saves, so the stack ends 4 * k
        // bytes higher: with k = 3, 12 bytes above this.
        const uint32_t sp = r.f.c.r[15];
        // These entries lie past the routine's start at 0609FD6A, so R0 is loaded here with the
        // offset of X.
        r.f.c.r[0] = act::X;
        r.f.c.r[4] = C;
        r.f.run_raw(e);
        EXPECT_EQ(r.f.c.r[15], sp + 4 * (uint32_t)k) << "its own pushes popped with the others";
    }
    for (const uint32_t e : {0x0609FE90u, 0x0609FF02u}) {
        SCOPED_TRACE(gt_hex(e));
        rig r;
        for (int p = 0; p < 8; ++p) r.f.push_arg(0xA5A50000u + p);
        // 0609FE90 still makes the draw, and 0 selects the paid command; 0609FF02 lies beyond it
        // and must draw nothing.
        r.randoms = e == 0x0609FE90u ? std::deque<uint32_t>{0} : std::deque<uint32_t>{};
        r.place(-0x900000, 0x700000, 0, true, true);
        // These agree with place(): R12 is the X distance without its sign, R10 the height
        // difference, R9 the depth difference and R8, set next, the HELD bit toward -X.
        r.f.c.r[14] = A, r.f.c.r[13] = O, r.f.c.r[12] = 0x900000, r.f.c.r[10] = 0x700000, r.f.c.r[9] = 0;
        r.f.c.r[8] = 0x40;
        r.f.run_raw(e);
        // The return goes through the last of the eight words pushed, so PR is the first save
        // popped.
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50007");
        EXPECT_EQ(r.f.get8(A + act::COMMANDS + 38), 1u) << "slot 9";
        EXPECT_EQ(r.f.get16(A + act::CHANGED), 0x1000u);
    }
}

}  // namespace
