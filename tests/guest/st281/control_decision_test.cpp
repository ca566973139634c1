// The computer control's decision: the outcome (pad words and the facing correction, or a completed
// command slot) of each distance band, coin and roll, the depth gate and the height blocks.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "st281_rig.h"

namespace {

// The control record links the two actors: its word at +8 is the acting one (A), its word at +16
// the opponent (O).
constexpr uint32_t A = 0x060C1000, O = 0x060C3000, CONTROL = 0x060C4000;
// Positions are 16.16 fixed point: X0 is 256.0 and FLOOR 128.0. Height falls as an actor rises, so
// one that is 80.0 above its floor is put at 48.0.
constexpr int32_t X0 = 0x01000000, FLOOR = 0x00800000;

struct case_row {
    const char *name;
    uint8_t success;
    int32_t dx, dz;
    int32_t a_up, o_up;  // how far above its floor each actor is
    uint8_t facing;
    // The random numbers in the order the routine asks for them. The first is slot 8's roll, where
    // 0 and 64 hit and 1 misses; the second is the coin, 1 for odd and 2 for even; later ones are
    // the rolls of the chosen distance band. Rows with an actor in the air expect no draw at all.
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;  // after the call (the pads start 0x1111, 0x2222, 0x3333)
    // The byte checked for slot k is at actor + 288 + 4k + 2, so slot 10 is at +330. The row's
    // `changed` value then holds the 1 or 4 named with the slot, except for slot 9, which leaves
    // that word alone.
    uint32_t slot;                    // the completed slot, 0 = none
    bool turned;                      // the facing correction ran
};

TEST(St281ControlDecision, Outcomes) {
    constexpr uint16_t H = 0x1111, N = 0x2222, C = 0x3333;
    // clang-format off
    const case_row rows[] = {
        {"the success roll fails", 0, 0x100000, 0, 0, 0, 0, {}, H, N, C, 0, false},
        {"dz exactly 16.0 passes: odd, below 48.0", 1, 0x2FFFFF, 0x100000, 0, 0, 0, {1, 1}, 0x40, 4, C, 0, true},
        {"dz above 16.0: nothing", 1, 0x2FFFFF, 0x100001, 0, 0, 0, {1}, H, N, C, 0, false},
        {"odd, 48.0", 1, 0x300000, 0, 0, 0, 0, {1, 1}, 0, 1, C, 0, true},
        {"odd, 64.0 toward the opponent", 1, 0x400000, 0, 0, 0, 0, {1, 1}, 0x40, 1, C, 0, true},
        {"odd, 80.0", 1, 0x500000, 0, 0, 0, 0, {1, 1}, 0x40, 4, C, 0, true},
        {"odd, 112.0, facing 0: slot 10", 1, 0x700000, 0, 0, 0, 0, {1, 1}, H, N, 1, 10, false},
        {"odd, 112.0, facing 1: slot 11", 1, 0x700000, 0, 0, 0, 1, {1, 1}, H, N, 1, 11, false},
        {"odd, 128.0, first roll: slot 10 with 1", 1, 0x800000, 0, 0, 0, 0, {1, 1, 0}, H, N, 1, 10, false},
        {"odd, 128.0, second roll: slot 11 with 4", 1, 0x800000, 0, 0, 0, 1, {1, 1, 1, 64}, H, N, 4, 11, false},
        {"odd, 160.0, slot 9's roll: the turn only", 1, 0xA00000, 0, 0, 0, 0, {1, 1, 1, 0}, H, N, C, 9, true},
        {"odd, 320.0, no roll hits: nothing", 1, 0x1400000, 0, 0, 0, 0, {1, 1, 1}, H, N, C, 0, false},
        {"even, below 48.0", 1, 0x100000, 0, 0, 0, 0, {1, 2}, 0x20, 1, C, 0, true},
        {"even, 48.0", 1, 0x300000, 0, 0, 0, 0, {1, 2}, 0x20, 4, C, 0, true},
        {"even, 64.0, first roll: slot 12 with 1", 1, 0x400000, 0, 0, 0, 0, {1, 2, 0}, H, N, 1, 12, false},
        {"even, 64.0, second roll: slot 13 with 4", 1, 0x400000, 0, 0, 0, 1, {1, 2, 1, 0}, H, N, 4, 13, false},
        {"even, 160.0, one roll: slot 12 with 4", 1, 0xA00000, 0, 0, 0, 0, {1, 2, 0}, H, N, 4, 12, false},
        {"even, 320.0: no roll, nothing", 1, 0x1400000, 0, 0, 0, 0, {1, 2}, H, N, C, 0, false},
        {"slot 8's roll, near: with 1", 1, 0xFFFFFF, 0x200000, 0, 0, 0, {0}, H, N, 1, 8, true},
        {"slot 8's roll, 384.0, before the depth gate: with 4", 1, 0x1800000, 0x200000, 0, 0, 0, {64}, H, N, 4, 8, true},
        {"slot 8's roll past 512.0: on to the chains", 1, 0x2000000, 0, 0, 0, 0, {0, 2}, H, N, C, 0, false},
        {"the opponent in the air, near", 1, 0x200000, 0, 0, 0x500000, 0, {}, 0, 4, C, 0, true},
        {"above the opponent, dh 112.0", 1, 0x200000, 0, 0x700000, 0, 0, {}, 0x20, 4, C, 0, true},
        {"above the opponent, dh 80.0", 1, 0x200000, 0, 0x500000, 0, 0, {}, 0, 1, C, 0, true},
        {"above the opponent, dh 128.0: nothing", 1, 0x200000, 0, 0x800000, 0, 0, {}, H, N, C, 0, false},
        {"above, farther: dx 96.0", 1, 0x600000, 0, 0x700000, 0, 0, {}, 0x20, 4, C, 0, true},
        {"above, dx 112.0: nothing", 1, 0x700000, 0, 0x700000, 0, 0, {}, H, N, C, 0, false},
        {"both in the air, lower, dh 64.0", 1, 0x100000, 0, 0x100000, 0x500000, 0, {}, 0x20, 1, C, 0, true},
        {"both in the air, lower, dh 80.0: nothing", 1, 0x100000, 0, 0x100000, 0x600000, 0, {}, H, N, C, 0, false},
    };
    // clang-format on
    for (const case_row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new fixture for each row keeps one row's pads, slots and call log out of the next.
        guest_fixture f{&st281_module};
        st281_runtime(f);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(CONTROL + 8, A);
        f.put32(CONTROL + 16, O);
        // Bit 0x100 is set in both answers, so a routine that tested the whole word would take the
        // failing roll 0x100 for a success. Only the low byte tells the two apart.
        f.stub_ret(game::F_0606EF58, w.success ? 0x101u : 0x100u);
        f.stub(game::F_0606EEFE);
        std::vector<uint32_t> draws = w.draws;
        size_t drawn = 0;
        // A draw past the end of the list answers 1 and is still counted, so a routine that asks
        // too often finishes its run and then fails the count check.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            c.r[0] = drawn < draws.size() ? draws[drawn] : 1;
            ++drawn;
        });
        // Answers the magnitude of R4, which the distance bands are measured with.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t r : {A, O}) f.put32(r + act::FLOOR, (uint32_t)FLOOR);
        // Subtracting puts the actor above its floor: `a_up` 0x700000 gives 128.0 - 112.0 = 16.0.
        f.put32(A + act::HEIGHT, (uint32_t)(FLOOR - w.a_up));
        f.put32(O + act::HEIGHT, (uint32_t)(FLOOR - w.o_up));
        // Each row's dx is positive, so the actor stands on the larger-X side and "toward" is 0x40
        // throughout this table; the 0x80 side has its own test below.
        f.put32(A + act::X, (uint32_t)(X0 + w.dx));
        f.put32(O + act::X, (uint32_t)X0);
        // The opponent's depth stays 0 from the fill, so this value is the whole depth difference.
        f.put32(A + act::DEPTH, (uint32_t)w.dz);
        f.put8(A + act::FACING, w.facing);
        // Three different nonzero patterns tell a word left alone from one written as 0, as the
        // row "odd, 48.0" expects of the held word.
        f.put16(A + act::HELD, H);
        f.put16(A + act::PRESSED, N);
        f.put16(A + act::CHANGED, C);
        f.c.r[4] = CONTROL;
        f.run(0x060A183Cu);
        // Checks the number of draws as well as the outcome: a roll made in the wrong band shows
        // here even when its value misses and changes nothing else.
        EXPECT_EQ(drawn, w.draws.size()) << "draws";
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(w.changed));
        // All six slots are read, so completing a second slot beside the expected one fails too.
        for (uint32_t k = 8; k <= 13; ++k) EXPECT_EQ(f.get8(A + 288 + 4 * k + 2), k == w.slot ? 1u : 0u) << k;
        const auto turn = calls_to(f, game::F_0606EEFE);
        // The assertion stops the test before `turn[0]` is read from an empty list.
        ASSERT_EQ(turn.size(), w.turned ? 1u : 0u);
        if (w.turned) {
            EXPECT_EQ(gt_hex(turn[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turn[0].r[5]), gt_hex(O));
        }
    }
}

// The direction word points from the actor toward the opponent: 0x40 when the actor's X is the larger or
// equal, 0x80 when it is the smaller.
TEST(St281ControlDecision, DirectionTowardTheOpponent) {
    // One sign puts the actor 16.0 to the right of the opponent, the other 16.0 to the left.
    for (int32_t side : {1, -1}) {
        SCOPED_TRACE(side);
        guest_fixture f{&st281_module};
        st281_runtime(f);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(CONTROL + 8, A);
        f.put32(CONTROL + 16, O);
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        // With 1 for every draw slot 8's roll misses and the coin is odd. At 16.0, below the 48.0
        // band, that gives the direction toward the opponent with 4 pressed, so only the direction
        // word differs between the sides.
        f.stub_ret(k0::F_06012336, 1);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put32(A + act::X, (uint32_t)(X0 + side * 0x100000));
        f.put32(O + act::X, (uint32_t)X0);
        f.c.r[4] = CONTROL;
        f.run(0x060A183Cu);
        EXPECT_EQ(f.get16(A + act::HELD), side > 0 ? 0x40u : 0x80u);
        EXPECT_EQ(f.get16(A + act::PRESSED), 4u);
    }
}

}  // namespace
