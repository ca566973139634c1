// Jump transitions and the landing, run from GAME.BIN's table with the action leaves live.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the end of the take-off, the jump in the air and the landing on an actor record at A whose
// parameters lie at P. jumper prepares both and leaves the actor in R4; each test then overrides
// the fields it is about. Both jump routines pick action 27, 28 or 29 from the X speed, which
// counts along the facing side. The landing drops the speed, corrects the height and, by weight,
// requests dust, a sound and a shake.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t P = GT_SCRATCH + 0x200;
constexpr uint32_t REQUEST = 0x060978D0, SHAKE = 0x060978B0;

// Call it before setting test fields, as its fill covers the whole record. The 0x33 bytes make a
// field the routine clears or sets differ from one it leaves.
void jumper(guest_fixture &f) {
    f.fill(A, A + 440, 0x33);
    f.put32(A + 208, P);
    f.put32(P + 8, 0x00030000);   // toward the facing side
    f.put32(P + 12, 0xFFFE0000);  // away from it
    f.put32(P + 16, 0xFFF80000);
    f.put32(P + 20, 0x00006000);
    f.c.r[4] = A;
}

// The sign of the full 32-bit speed decides: zero gives 27, positive 28, negative 29. The rows 1
// and 0xFFFFFFFF are the smallest speeds on each side, so looking at the upper half alone would
// fail.
TEST(JumpTransitions, EndOfTheTakeOff) {
    struct {
        uint32_t speed;
        uint8_t action;
    } rows[] = {{0, 27}, {1, 28}, {0x80000000u, 29}, {0xFFFFFFFFu, 29}};
    for (auto &r : rows) {
        SCOPED_TRACE("X speed " + gt_hex(r.speed));
        guest_fixture f(&game_module);
        jumper(f);
        f.put32(A + 136, r.speed);
        f.put32(A + 140, 0xFFF00000);
        f.run(0x0606AB8A);
        EXPECT_EQ(f.get8(A + 86), r.action);
        EXPECT_EQ(f.get8(A + 263), 5u);
        EXPECT_EQ(f.get8(A + 272), 0u);
        // One jump in the air is granted here; the air jump counts this byte down.
        EXPECT_EQ(f.get8(A + 278), 1u);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.speed)) << "the speeds carry the actor";
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0xFFF00000u));
        EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
    }
}

// The Y speed is the take-off speed divided by 8 toward zero, then times 7: -8.0 gives -7.0, and
// raw -12 gives -1 and then -7, not the -10 of multiplying first. Pad bit 0x80 points to larger X
// and 0x40 to smaller X, and facing turns them into toward or away. With both held, 0x40
// overrides. The jump count stops at 0 and does not wrap.
TEST(JumpTransitions, JumpInTheAir) {
    struct {
        const char *name;
        uint16_t pad;
        uint8_t facing, jumps;
        uint32_t takeoff, want_x, want_y;
        uint8_t action, jumps_after;
    } rows[] = {
        {"no direction", 0x0010, 0, 2, 0xFFF80000, 0, 0xFFF90000, 27, 1},
        {"0x80 facing larger X: toward", 0x0080, 0, 1, 0xFFF80000, 0x00030000, 0xFFF90000, 28, 0},
        {"0x80 facing smaller X: away", 0x0080, 1, 1, 0xFFF80000, 0xFFFE0000, 0xFFF90000, 29, 0},
        {"0x40 facing larger X: away", 0x0040, 0, 1, 0xFFF80000, 0xFFFE0000, 0xFFF90000, 29, 0},
        {"both: the second test wins", 0x00C0, 1, 1, 0xFFF80000, 0x00030000, 0xFFF90000, 28, 0},
        {"take-off -12 raw gives -7", 0, 0, 0, 0xFFFFFFF4, 0, 0xFFFFFFF9, 27, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        jumper(f);
        f.put16(A + 418, r.pad);
        f.put8(A + 187, r.facing);
        f.put8(A + 278, r.jumps);
        f.put32(P + 16, r.takeoff);
        f.run(0x0606ABD6);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(r.want_y));
        EXPECT_EQ(f.get32(A + 152), 0x6000u);
        EXPECT_EQ(f.get32(A + 148), 0u);
        EXPECT_EQ(f.get8(A + 86), r.action);
        EXPECT_EQ(f.get8(A + 263), 5u);
        EXPECT_EQ(f.get8(A + 272), 0u);
        EXPECT_EQ(f.get8(A + 278), r.jumps_after);
    }
}

// Dust and its sound come above weight 10, the shake above 150 with strength weight / 64, so 151
// gives 2. The row of -5 shows a signed comparison: unsigned, it would be a huge weight.
TEST(Landing, WeightsDustSoundAndShake) {
    struct {
        int32_t weight;
        bool dust, shake;
        uint32_t strength;
    } rows[] = {{10, false, false, 0},
                {11, true, false, 0},
                {150, true, false, 0},
                {151, true, true, 2},
                {-5, false, false, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE("weight " + std::to_string(r.weight));
        guest_fixture f(&game_module);
        jumper(f);
        std::vector<uint32_t> order;
        f.stub(0x0607862C, [&](sh2_ctx &c) { order.push_back(c.r[4]); });
        f.stub(0x060082B4, [&](sh2_ctx &c) { order.push_back(c.r[4]); });
        uint32_t strength = 0, frames = 0;
        f.stub(0x0606F06C, [&](sh2_ctx &c) {
            order.push_back(c.r[4]);
            strength = c.r[5];
            frames = c.r[6];
        });
        f.fill(REQUEST, REQUEST + 64, 0x44);
        f.put32(P + 32, (uint32_t)r.weight);
        f.put32(A + 120, 0x00A00000);
        // The actor starts 3.5 past the height at +120. The landing must copy +120 here before it
        // fills the dust request, or the dust would appear at the old height.
        f.put32(A + 128, 0x00A38000);
        f.put32(A + 124, 0x01230000);
        f.put32(A + 132, 0x00600000);
        f.put16(A + 164, 0x0120);
        f.put16(A + 174, 0xFFF0);
        f.put8(A + 187, 1);
        f.run(0x0606ACC0);
        // The order matters as well as the calls: dust request, sound 28, then the shake record.
        std::vector<uint32_t> want;
        if (r.dust) want = {REQUEST, 28};
        if (r.shake) want.push_back(SHAKE);
        EXPECT_EQ(order, want);
        if (r.shake) {
            EXPECT_EQ(strength, r.strength);
            EXPECT_EQ(frames, 16u);
        }
        if (r.dust) {
            EXPECT_EQ(gt_hex(f.get32(REQUEST + 4)), gt_hex(0x01230000u));
            EXPECT_EQ(gt_hex(f.get32(REQUEST + 8)), gt_hex(0x00A00000u)) << "the height after the landing";
            EXPECT_EQ(gt_hex(f.get32(REQUEST + 12)), gt_hex(0x00600000u));
            EXPECT_EQ(f.get16(REQUEST + 42), 0x0120u);
            EXPECT_EQ(f.get16(REQUEST + 46), 0xFFF0u);
            EXPECT_EQ(f.get8(REQUEST + 55), 1u);
            EXPECT_EQ(f.get32(REQUEST + 16), 0x44444444u) << "other fields kept";
        } else {
            // Without dust the request must not even be filled.
            EXPECT_EQ(f.get32(REQUEST + 4), 0x44444444u);
        }
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(0x00A00000u));
        EXPECT_EQ(f.get8(A + 86), 26u);
        EXPECT_EQ(f.get8(A + 263), 2u);
        EXPECT_EQ(f.get8(A + 272), 0u);
        EXPECT_EQ(f.get32(A + 136), 0u);
        EXPECT_EQ(f.get8(A + 187), 1u);
        f.expect_ram_only({{A, A + 440}, {REQUEST, REQUEST + 64}});
    }
}

// 191 / 64 gives 2, 192 gives 3 and 1000 gives 15, so the quotient is cut, not rounded, and not
// capped in this range.
TEST(Landing, HeavyWeightStrengthTruncates) {
    for (int32_t w : {191, 192, 1000}) {
        SCOPED_TRACE("weight " + std::to_string(w));
        guest_fixture f(&game_module);
        jumper(f);
        f.stub(0x0607862C);
        f.stub(0x060082B4);
        // Starts at 0, which is none of the wanted strengths, so a shake that is not started fails
        // the check.
        uint32_t strength = 0;
        f.stub(0x0606F06C, [&](sh2_ctx &c) { strength = c.r[5]; });
        f.put32(P + 32, (uint32_t)w);
        f.run(0x0606ACC0);
        EXPECT_EQ(strength, (uint32_t)(w / 64));
    }
}

}  // namespace
