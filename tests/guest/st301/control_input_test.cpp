// The stage's computer-control input: the gate, the depth bound, the ground rolls by distance, the
// diagonal hold, the odd and even tables on the floor and the air section's outcomes (pad words with the
// turn toward the opponent, or a completed input sequence without it).
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace {

// Heights grow downward: a value below FLOOR is in the air, and a positive vertical speed is a
// fall.
constexpr uint32_t R = 0x060C2000u, A = 0x060C1000u, O = 0x060C3000u, FLOOR = 0x00C00000u;
// Offset in the actor of the byte that marks input sequence n as completed, 4 bytes apart: slot 8
// is at 322 and slot 14 at 346.
constexpr uint32_t done(uint32_t n) {
    return 290 + 4 * n;
}

// Each row sets the distance, the heights and the scripted random numbers for one call, then
// checks which of two results came out: pad words, or a marked sequence slot with its CHANGED
// word. For "the second roll hits" the draw 1 misses and 0x10 hits, so byte 346 becomes 1, CHANGED
// becomes 2, and HELD and PRESSED keep 0xEEEE.
TEST(St301ControlInput, Outcomes) {
    struct row {
        const char *name;
        bool allowed;
        uint32_t dx, dz;
        uint32_t ay, oy;  // heights (the floors at FLOOR)
        uint8_t action, facing;
        int32_t vy;
        // The draws in order. The routine must use exactly this many, so a roll added or dropped
        // fails the row even if the outcome is the same: 0x300000 takes one ground roll before the
        // table's draw, 0x300001 takes two.
        std::vector<uint32_t> randoms;
        uint16_t held, pressed;  // 0xEEEE: left as the GAME input step wrote it
        int slot;                // the slot marked, -1 none
        uint16_t changed;
        bool turned;
    };
    const uint16_t K = 0xEEEE;
    // clang-format off
    const std::vector<row> rows = {
        {"the roll of GAME.BIN fails", false, 0x100000, 0, FLOOR, FLOOR, 16, 0, 0, {}, K, K, -1, K, false},
        {"too far in depth", true, 0x100000, 0x100001, FLOOR, FLOOR, 16, 0, 0, {}, K, K, -1, K, false},
        {"depth 0x100000: the floor tables only", true, 0x100000, 0x100000, FLOOR, FLOOR, 16, 0, 0, {1}, 0x80, 4, -1, K, true},
        {"0x300000: one ground roll, then even", true, 0x300000, 0, FLOOR, FLOOR, 16, 0, 0, {1, 2}, 0x20, 1, -1, K, true},
        {"0x300001: two ground rolls", true, 0x300001, 0, FLOOR, FLOOR, 16, 0, 0, {1, 1, 2}, 0x20, 1, -1, K, true},
        {"0x500000: one roll, odd", true, 0x500000, 0, FLOOR, FLOOR, 16, 0, 0, {1, 1}, 0x80, 1, -1, K, true},
        {"a ground roll hits: slot 14", true, 0x200000, 0, FLOOR, FLOOR, 16, 0, 0, {0x10}, K, K, 14, 0x1000, true},
        {"the second roll hits: slot 14 with 2", true, 0x400000, 0, FLOOR, FLOOR, 16, 0, 0, {1, 0x10}, K, K, 14, 2, true},
        {"0x600000 even: toward it and low", true, 0x600000, 0, FLOOR, FLOOR, 16, 0, 0, {1, 2}, 0xA0, 4, -1, K, true},
        {"0x800000 odd: slot 10", true, 0x800000, 0, FLOOR, FLOOR, 16, 0, 0, {1}, K, K, 10, 1, false},
        {"0x800000 odd facing -X: slot 11", true, 0x800000, 0, FLOOR, FLOOR, 16, 1, 0, {1}, K, K, 11, 1, false},
        {"the diagonal hold", true, 0x900000, 0, FLOOR, FLOOR, 16, 0, 0, {0x10}, 0x90, K, -1, K, false},
        {"0xC00000 even: slot 8 with 4", true, 0xC00000, 0, FLOOR, FLOOR, 16, 0, 0, {1, 2}, K, K, 8, 4, false},
        {"action 221 in the air below the opponent", true, 0, 0, 0x00A00000, 0x00900000, 221, 0, 0, {}, 0x10, K, -1, K, false},
        {"on the floor, the opponent high: slot 9", true, 0x200000, 0, FLOOR, 0x00500000, 16, 1, 0, {2}, K, K, 9, 1, false},
        {"above and near", true, 0x200000, 0, 0x00800000, FLOOR, 16, 0, 0, {}, 0x20, 1, -1, K, true},
        {"above, near in X, DY 0x600000", true, 0x200000, 0, 0x00600000, FLOOR, 16, 0, 0, {}, 0x20, 4, -1, K, true},
        {"above, near in X, falling: slot 12", true, 0x200000, 0, 0x00200000, FLOOR, 16, 0, 1, {}, K, K, 12, 1, false},
        {"above, far, falling: slot 12 with 4", true, 0x1100000, 0, 0x00800000, FLOOR, 16, 0, 1, {}, K, K, 12, 4, false},
        {"above, far, rising: nothing", true, 0x1100000, 0, 0x00800000, FLOOR, 16, 0, -1, {}, K, K, -1, K, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st301_module};
        f.fill(R, R + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        // The record holds the controlled actor at +8 and the opponent at +16.
        f.put32(R + 8, A);
        f.put32(R + 16, O);
        for (uint32_t a : {A, O}) f.put32(a + act::FLOOR, FLOOR);
        // The opponent stands dx further along +X, and as the controlled actor's depth stays 0, dz
        // is the whole depth difference.
        f.put32(A + act::X, 0x01000000);
        f.put32(O + act::X, 0x01000000 + w.dx);
        f.put32(O + act::DEPTH, w.dz);
        f.put32(A + act::HEIGHT, w.ay);
        f.put32(O + act::HEIGHT, w.oy);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put32(A + act::VHEIGHT, (uint32_t)w.vy);
        // Marks the pad words, so that one the routine did not write reads back as K.
        for (uint32_t o : {418u, 420u, 422u}) f.put16(A + o, 0xEEEE);
        // The answer is in the low byte; both values are nonzero, so a test of the whole register
        // would let the refused row through.
        f.stub_ret(game::F_0606EF58, w.allowed ? 0x101 : 0x100);
        // Stands in for the absolute value: R4 = 0xFFFFFFFF gives 1.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        size_t drawn = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            // Leaves just this stub when the script runs out, so the vector is not read past its
            // end; the failure is still recorded.
            ASSERT_LT(drawn, w.randoms.size());
            c.r[0] = w.randoms[drawn++];
        });
        int turned = 0;
        // Counts the turns toward the opponent and checks that they are asked for with the
        // controlled actor first.
        f.stub(game::F_0606EEFE, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[5], O);
            ++turned;
        });
        f.c.r[4] = R;
        f.run(st301::F_0609D154);
        EXPECT_EQ(drawn, w.randoms.size());
        EXPECT_EQ(turned, w.turned ? 1 : 0);
        EXPECT_EQ(f.get16(A + act::HELD), w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(f.get16(A + act::CHANGED), w.changed);
        // All seven marks are read, so a sequence completed in the wrong slot or in addition to
        // the right one fails; with -1 they must all stay 0.
        for (uint32_t n = 8; n <= 14; ++n) EXPECT_EQ(f.get8(A + done(n)), (int)n == w.slot ? 1u : 0u) << n;
    }
}

}  // namespace
