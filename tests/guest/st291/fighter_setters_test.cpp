// The fighter kind's action setters: the calls with their return points, the fields each writes (and
// leaves), the circling move's centre by the facing and the flip kick's turn.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"
#include "stage/setter_calls.h"

namespace {

// Checks the fighter kind's action setters in two ways: the reset routines they call with the
// return points, and the actor fields they store. The resets are stubbed, so in the field tests a
// changed field is the setter's own work, and a known fill shows which fields it leaves alone. Two
// further tests cover a result that depends on the facing and a setter that ends by handing the
// actor on.
constexpr uint32_t A = 0x060C1004u;
constexpr uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, C62E = game::F_0606C62E,
                   C66E = game::F_0606C66E;

TEST(St291FighterSetters, CallsAndReturnPoints) {
    std::vector<setter_calls_row> rows;
    for (uint32_t e : {0x0609A0C2u, 0x0609A0EEu, 0x0609A120u, 0x0609A152u, 0x0609A184u, 0x0609A298u,
                       0x0609A2D0u, 0x0609A308u, 0x0609A3AEu, 0x0609A3E0u, 0x0609A41Cu})
        rows.push_back({e, {{C5F0, e + 0x0A}, {C612, e + 0x10}}});
    rows.push_back({0x0609A1B8, {{C5F0, 0x0609A1C2}, {C612, 0x0609A1C8}, {C66E, 0}}});
    // The extra call at the front moves the other two return points on by 6 bytes, from e + 0x0A
    // and e + 0x10 to e + 0x10 and e + 0x16.
    for (uint32_t e : {0x0609A210u, 0x0609A254u})
        rows.push_back({e, {{C62E, e + 0x0A}, {C5F0, e + 0x10}, {C612, e + 0x16}}});
    expect_setter_calls(&st291_module, 0, rows);
}

// What a setter does not write keeps the fill (0xEE bytes): the resets are stubbed.
TEST(St291FighterSetters, Fields) {
    // Marks a word the setter must not touch; a table entry of K expects the fill to survive.
    constexpr uint32_t K = 0xEEEEEEEEu;
    struct row {
        uint32_t entry;
        uint8_t action, mode;
        uint32_t vx, vh, vdepth, ah, word, carry, height;
        uint16_t timer;
    };
    // Speeds and positions are 16.16 fixed point with negative heights upwards, so FFFA0000 is 6.0
    // up. Action 184 copies the floor into the height. Action 220 uses the speed fields for its
    // circle: its centre is X + 80.0 = 0x01500000, with the depth stored twice.
    const row rows[] = {
        {0x0609A0C2, 64, 26, K, K, K, K, K, 0, K, 0xEEEE},
        {0x0609A0EE, 23, 19, 0x00060000, K, K, K, K, 0, K, 0xEEEE},
        {0x0609A120, 52, 27, 0x00060000, K, K, K, K, 0, K, 0xEEEE},
        {0x0609A152, 24, 19, 0xFFFA0000, K, K, K, K, 0, K, 0xEEEE},
        {0x0609A184, 184, 2, K, K, K, K, K, 0, 0x00123456, 0xEEEE},
        {0x0609A1B8, 161, 28, K, K, K, K, K, 0, K, 0xEEEE},
        {0x0609A210, 216, 29, K, 0xFFFA0000, K, 0x4000, 384, K, K, 0},
        {0x0609A254, 217, 29, K, 0xFFF60000, K, 0x3800, 512, K, K, 0},
        {0x0609A298, 218, 30, 0x00080000, K, K, K, 9, 0, K, 0xEEEE},
        {0x0609A2D0, 219, 30, 0x00080000, K, K, K, 17, 0, K, 0xEEEE},
        {0x0609A308, 220, 31, 0x01500000, K, 0x00345678, 16, 0x00345678, 0, K, 0xFF00},
        {0x0609A3AE, 221, 32, 0x00010000, K, K, K, K, 0, K, 0xEEEE},
        {0x0609A3E0, 224, 33, 0, 0xFFF80000, K, 0x3000, K, 0, K, 0xEEEE},
        {0x0609A41C, 225, 34, 0x00040000, 0x00080000, K, K, K, 0, K, 0xEEEE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st291_module);
        for (uint32_t s : {C62E, C5F0, C612, C66E}) f.stub(s);
        f.fill(A, A + 440, 0xEE);
        f.put32(A + act::FLOOR, 0x00123456);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::DEPTH, 0x00345678);
        // Needed because the fill would leave 0xEE as the facing, while the table's row for action
        // 220 expects the centre on the side for facing 0.
        f.put8(A + act::FACING, 0);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(w.vdepth));
        // No setter in the table writes the X acceleration, so it is compared with the fill in
        // every row.
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(K));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.word));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.timer);
    }
}

// The circling move facing the other way: the centre 80.0 behind, angle 0x0100, step -16.
TEST(St291FighterSetters, CircleFacingLeft) {
    guest_fixture f(&st291_module);
    for (uint32_t s : {C5F0, C612}) f.stub(s);
    f.fill(A, A + 440, 0xEE);
    f.put32(A + act::X, 0x01000000);
    f.put8(A + act::FACING, 1);
    f.c.r[4] = A;
    f.run(0x0609A308);
    // 0x01000000 less 0x00500000. The angle and step are the negatives of those for facing 0,
    // where they are 0xFF00 and 16.
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00B00000");
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0x0100u);
    EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), "FFFFFFF0");
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(f.entry.r[14]));
}

// The flip kick hands the actor to the facing routine, which returns to the kick's caller.
TEST(St291FighterSetters, FlipKickTurnsAfterItsStores) {
    guest_fixture f(&st291_module);
    for (uint32_t s : {C5F0, C612}) f.stub(s);
    // These checks run at the moment of the hand-over, so they see whether the stores and the pop
    // of R14 came before it.
    f.stub(C66E, [&](sh2_ctx &c) {
        EXPECT_EQ(f.get8(A + act::ACTION), 161u);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[14]), gt_hex(f.entry.r[14])) << "the frame popped first";
    });
    f.fill(A, A + 440, 0xEE);
    f.c.r[4] = A;
    f.run(0x0609A1B8);
    // Without a call the checks inside the stub would never run, and the test would pass without
    // having tested anything.
    ASSERT_EQ(calls_to(f, C66E).size(), 1u);
}

}  // namespace
