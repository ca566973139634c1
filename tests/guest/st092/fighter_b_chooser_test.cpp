// Fighter B's attack chooser: the gauge moves, the depth cut, the ground choice by the draw's parity,
// the far choice and the air rows, from scripted draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st092/st092.h"
#include "runtime.h"

namespace {

// R is the record the chooser receives in R4, and it reaches the fighter F and the opponent O
// through the two pointers written into it below.
constexpr uint32_t R = 0x060C0800u, F = 0x060C1000u, O = 0x060C2000u;
// Positions are 16.16 fixed point: X is 256.0 and FLOOR is 128.0, and a row's dx of 0x900000 is
// 144.0.
constexpr uint32_t FLOOR = 0x00800000u, X = 0x01000000u;

// A slot takes 4 bytes and its completed byte is the third of them, so slot 18 has it at COMMANDS
// + 74.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The order of the draws is part of what a row checks. At 16.0 with {1, 1, 0x20} the first draw is
// odd, the second misses the 1 in 16 chance and the third hits the 1 in 32 chance, which completes
// slot 12. At 144.0 the step toward draws before the parity does: with {1, 2} the 1 misses the
// step and the 2 picks the even side.
TEST(St092FighterBChooser, PadWordsAndSlotsByDistanceAndDraws) {
    struct row {
        const char *name;
        // A roll of 0x100 has to count as no roll although it is not zero, which ties the chooser
        // to the low byte. The value of dy takes effect just where opp_air is set.
        uint32_t roll, dx, dy, dz;
        bool opp_air;
        // The values 64 and 65 sit on either side of the limit. The gauge is tested before its
        // chance is drawn: at 400.0 a gauge of 64 uses no draw, while 65 uses one.
        int16_t gauge;
        uint8_t facing;
        std::vector<uint32_t> draws;
        int slot;  // the completed byte set (-1: none)
        // K here means the word is left alone. Rows that complete a slot keep HELD and PRESSED and
        // put a button, where the move takes one, in CHANGED; the plain moves write HELD, and
        // PRESSED when a button goes with them.
        uint16_t want_held, want_pressed, want_changed;
        bool turn;
    };
    // With these bits set, a button merged into the old word would be caught: 0x1111 with 0x1000
    // added is still 0x1111, but the gauge rows want exactly 0x1000.
    const uint16_t K = 0x1111;  // a pad word the chooser keeps
    // clang-format off
    const row rows[] = {
        {"no roll: nothing", 0x100, 0x100000, 0, 0, false, 0, 0, {}, -1, K, K, K, false},
        {"gauge move beyond 384.0, even past the depth", 1, 0x01900000, 0, 0x200000, false, 65, 0, {0x10}, 18, K, K, 0x1000, true},
        {"gauge 64: no gauge move", 1, 0x01900000, 0, 0x200000, false, 64, 0, {}, -1, K, K, K, false},
        {"depth over 16.0: nothing", 1, 0x100000, 0, 0x110000, false, 0, 0, {}, -1, K, K, K, false},
        {"between 128.0 and 160.0: a step toward", 1, 0x900000, 0, 0, false, 0, 0, {0x20}, -1, 0x90, K, K, false},
        {"odd, close, 1 in 16: slot 14 only", 1, 0x100000, 0, 0, false, 0, 0, {1, 0x10}, 14, K, K, K, false},
        {"odd, close, 1 in 16, facing 1: slot 15", 1, 0x100000, 0, 0, false, 0, 1, {1, 0x10}, 15, K, K, K, false},
        {"odd, close, 1 in 32: slot 12", 1, 0x100000, 0, 0, false, 0, 0, {1, 1, 0x20}, 12, K, K, K, false},
        {"odd, below 32.0: (dir, 4)", 1, 0x100000, 0, 0, false, 0, 0, {1, 1, 1}, -1, 0x80, 4, K, true},
        {"odd, below 48.0: (0, 1)", 1, 0x280000, 0, 0, false, 0, 0, {1, 1, 1}, -1, 0, 1, K, true},
        {"odd, below 64.0: (dir, 1)", 1, 0x380000, 0, 0, false, 0, 0, {1, 1}, -1, 0x80, 1, K, true},
        {"odd, below 80.0: (dir, 4)", 1, 0x480000, 0, 0, false, 0, 0, {1, 1}, -1, 0x80, 4, K, true},
        {"odd, below 128.0, 1 in 32: slot 18, 1", 1, 0x600000, 0, 0, false, 0, 0, {1, 1, 0x40}, 18, K, K, 1, false},
        {"odd, far, 1 in 32: slot 18, 4", 1, 0xC00000, 0, 0, false, 0, 0, {1, 0x20}, 18, K, K, 4, false},
        {"odd, far, gauge: slot 21", 1, 0x01400000, 0, 0, false, 65, 1, {1, 0x10}, 21, K, K, 0x1000, false},
        {"odd, far, no gauge: nothing", 1, 0x01400000, 0, 0, false, 64, 0, {1}, -1, K, K, K, false},
        {"even, close, 1 in 16: slot 16, 4", 1, 0x100000, 0, 0, false, 0, 0, {2, 0x10}, 16, K, K, 4, false},
        {"even, below 32.0: (0, 4)", 1, 0x100000, 0, 0, false, 0, 0, {2, 1}, -1, 0, 4, K, true},
        {"even, below 48.0: (raised dir, 1)", 1, 0x280000, 0, 0, false, 0, 0, {2, 1}, -1, 0xA0, 1, K, true},
        {"even, below 80.0: (0x20, 4)", 1, 0x480000, 0, 0, false, 0, 0, {2}, -1, 0x20, 4, K, true},
        {"even, below 128.0: slot 10", 1, 0x600000, 0, 0, false, 0, 0, {2}, 10, K, K, 1, false},
        {"even, below 128.0, facing 1: slot 11", 1, 0x600000, 0, 0, false, 0, 1, {2}, 11, K, K, 1, false},
        {"even, below 160.0: (raised dir, 4)", 1, 0x900000, 0, 0, false, 0, 0, {1, 2}, -1, 0xA0, 4, K, true},
        {"anti-air below 32.0: (0, 4)", 1, 0x100000, 0x500000, 0, true, 0, 0, {}, -1, 0, 4, K, true},
        {"anti-air below 64.0: slot 8, 1", 1, 0x300000, 0x500000, 0, true, 0, 0, {}, 8, K, K, 1, false},
        {"anti-air high: slot 9, 4", 1, 0x500000, 0x700000, 0, true, 0, 1, {}, 9, K, K, 4, false},
        {"anti-air, dy 80.0 at 80.0: nothing", 1, 0x500000, 0x500000, 0, true, 0, 0, {}, -1, K, K, K, false},
        {"anti-air, dy exactly 96.0: nothing", 1, 0x500000, 0x600000, 0, true, 0, 0, {}, -1, K, K, K, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        size_t next = 0;
        const std::vector<uint32_t> draws = w.draws;
        // The lambda holds next by reference because the test reads it after the run. Past the end
        // of the script it returns 0 and leaves next as it is.
        f.stub(k0::F_06012336,
               [&next, draws](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 0; });
        // This gives the absolute value of R4, so a difference of 0xFFF00000 becomes 0x00100000.
        // Subtracting as unsigned keeps 0x80000000 free of signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        const uint32_t roll = w.roll;
        f.stub(game::F_0606EF58, [roll](sh2_ctx &c) { c.r[0] = roll; });
        f.stub(game::F_0606EEFE);
        // Zeroed records start the completed bytes at 0 and leave the fighter's own depth at 0, so
        // the opponent's dz is the whole gap in depth.
        f.fill(R, R + 36, 0);
        f.fill(F, F + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, F);
        f.put32(R + ctl::OPPONENT, O);
        f.put32(F + act::X, X);
        f.put32(O + act::X, X + w.dx);
        f.put32(F + act::FLOOR, FLOOR);
        f.put32(O + act::FLOOR, FLOOR);
        f.put32(F + act::HEIGHT, FLOOR);
        // Height values shrink going up: an opponent 80.0 above the floor is stored as 0x00300000.
        f.put32(O + act::HEIGHT, w.opp_air ? FLOOR - w.dy : FLOOR);
        f.put32(O + act::DEPTH, w.dz);
        f.put16(F + act::GAUGE, (uint16_t)w.gauge);
        f.put8(F + act::FACING, w.facing);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(F + p, K);
        f.c.r[4] = R;
        f.run(st092::F_0609DDA0);
        EXPECT_EQ(next, w.draws.size()) << "every scripted draw is made";
        // All 32 slots are looked at, so a row with slot -1 requires each completed byte to stay
        // 0.
        for (uint32_t s = 0; s < 32; ++s) EXPECT_EQ(f.get8(F + done_of(s)), (int)s == w.slot ? 1u : 0u) << s;
        EXPECT_EQ(f.get16(F + act::HELD), w.want_held);
        EXPECT_EQ(f.get16(F + act::PRESSED), w.want_pressed);
        EXPECT_EQ(f.get16(F + act::CHANGED), w.want_changed);
        const std::vector<call_rec> turns = calls_to(f, game::F_0606EEFE);
        EXPECT_EQ(turns.size(), w.turn ? 1u : 0u);
        for (const call_rec &t : turns) {
            EXPECT_EQ(gt_hex(t.r[4]), gt_hex(F));
            EXPECT_EQ(gt_hex(t.r[5]), gt_hex(O));
        }
        // The row without a roll also needs this first call, so the roll must come before any way
        // out, and it takes the fighter rather than R.
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(F)) << "the roll of the fighter first";
    }
}

// Inside the chooser with its frame (R8 to R14 and PR pushed, the two direction words below) and its
// registers: 0609DEA8 the odd draw's test of dx below 0x800000 by T (set: the far choice), 0609DFD6 the
// far choice.
TEST(St092FighterBChooser, EntriesInside) {
    struct row {
        const char *name;
        uint32_t entry;
        // The T flag is an input here, because 0609DEA8 starts after the comparison that would
        // have set it.
        bool t;
        uint32_t dx;
        int16_t gauge;
        uint8_t facing;
        std::vector<uint32_t> draws;
        int slot;
        uint16_t want_held, want_pressed, want_changed;
        bool turn;
    };
    const uint16_t K = 0x1111;
    // clang-format off
    const row rows[] = {
        {"0609DEA8, T clear: 1 in 32, slot 12", 0x0609DEA8, false, 0x600000, 0, 0, {0x20}, 12, K, K, K, false},
        {"0609DEA8, T clear, below 32.0: (dir, 4)", 0x0609DEA8, false, 0x100000, 0, 0, {1}, -1, 0x80, 4, K, true},
        {"0609DEA8, T set: the far choice", 0x0609DEA8, true, 0xC00000, 0, 0, {0x20}, 18, K, K, 4, false},
        {"0609DFD6: the gauge move, facing 1", 0x0609DFD6, false, 0x01400000, 65, 1, {0x10}, 21, K, K, 0x1000, false},
        {"0609DFD6: gauge 64, nothing", 0x0609DFD6, false, 0x01400000, 64, 0, {}, -1, K, K, K, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        size_t next = 0;
        const std::vector<uint32_t> draws = w.draws;
        f.stub(k0::F_06012336,
               [&next, draws](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        // R is not set up this time: the pointers it would supply are handed over in R14 and R13
        // instead.
        f.fill(F, F + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(F + act::X, X);
        f.put32(O + act::X, X + w.dx);
        for (uint32_t a : {F, O}) f.put32(a + act::FLOOR, FLOOR), f.put32(a + act::HEIGHT, FLOOR);
        f.put16(F + act::GAUGE, (uint16_t)w.gauge);
        f.put8(F + act::FACING, w.facing);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(F + p, K);
        // The frame is pushed in the order the chooser would have saved it, so the last value,
        // 0x80, is on top, then 0xA0, PR and R8 up to R14. The last digit of each marker is its
        // register's number. The row that wants 0x80 in HELD gets it from the direction word on
        // the stack.
        for (uint32_t v : {0x5EED000Eu, 0x5EED000Du, 0x5EED000Cu, 0x5EED000Bu, 0x5EED000Au, 0x5EED0009u,
                           0x5EED0008u, SH2_SENTINEL_PR, 0xA0u, 0x80u})
            f.push_arg(v);
        // These are the values the chooser holds by this point: the two fighters, the distance
        // already made positive, and the absolute value routine's address in R10 for calls through
        // the register.
        f.c.r[14] = F, f.c.r[13] = O, f.c.r[12] = w.dx, f.c.r[11] = 0, f.c.r[10] = k0::F_0601BBBC;
        f.c.r[8] = R;
        f.c.t = w.t;
        // Ending at the sentinel shows that the exit took PR from the pushed frame.
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        // All ten pushed longs must be gone, and the markers in R14 and R8 check both ends of the
        // restored registers: a pop that is off by one long would bring back a neighbour's marker.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.c.r[14]), "5EED000E");
        EXPECT_EQ(gt_hex(f.c.r[8]), "5EED0008");
        EXPECT_EQ(next, w.draws.size()) << "every scripted draw is made";
        for (uint32_t s = 0; s < 32; ++s) EXPECT_EQ(f.get8(F + done_of(s)), (int)s == w.slot ? 1u : 0u) << s;
        EXPECT_EQ(f.get16(F + act::HELD), w.want_held);
        EXPECT_EQ(f.get16(F + act::PRESSED), w.want_pressed);
        EXPECT_EQ(f.get16(F + act::CHANGED), w.want_changed);
        EXPECT_EQ(calls_to(f, game::F_0606EEFE).size(), w.turn ? 1u : 0u);
    }
}

}  // namespace
