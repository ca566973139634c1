// The flying fighter kind's action setters and its vanish request.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/module.h"
#include "guest/st101/st101.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the flyer's guest routines at their fixed addresses and checks what they leave in the actor
// record at A. The setter table fills the record with 0xEE, runs a whole setter and reads the
// fields back; the second test enters setters part way through, on a frame it has pushed by hand.
// The last test runs the vanish request and checks both the spawn request block and the call that
// receives it. The callees are stubbed, so a changed field was written by the entry under test.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t E = 0xEEEEEEEEu;  // not written

TEST(St101Flyer, Setters) {
    const uint32_t CA = game::F_0606C62E, R1 = game::F_0606C5F0, R2 = game::F_0606C612, F = game::F_0606C66E;
    // Expected calls are in call order and the remaining members are field values after the run.
    // Speeds and accelerations are 16.16 fixed point: 0x40000 is 4.0 and 0xFFFFC000 is -0.25. E in
    // a column means the field must still hold its fill.
    struct row {
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, motion;
        uint32_t vx, vh, ax, ah, carry;
    };
    const row rows[] = {
        {0x0609D28E, {R1, R2}, 23, 19, 0x40000, E, E, E, 0},
        {0x0609D2C0, {R1, R2}, 24, 2, E, E, E, E, 0},
        {0x0609D2EC, {R1, R2}, 184, 2, E, E, E, E, 0},
        {0x0609D320, {CA, R1, R2, F}, 161, 25, 0x60000, E, 0xFFFFC000, E, E},
        {0x0609D364, {R1, R2}, 176, 26, 0x40000, 0x40000, E, E, 0},
        {0x0609D39A, {R1, R2}, 177, 26, E, 0x60000, E, E, 0},
        {0x0609D400, {R1, k0::F_0601B6A0, k0::F_0601B6A0}, 178, 5, 0x10000, 0xFFFF0000, E, 0x400, E},
        {0x0609D44A, {CA, R1, R2}, 216, 27, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, E},
        {0x0609D490, {CA, R1, R2}, 216, 27, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, E},
        {0x0609D4D6, {R1, R2}, 223, 28, 0x40000, E, E, E, 0},
        {0x0609D508, {R1, R2}, 224, 28, 0x80000, E, E, E, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f{&st101_module};
        for (uint32_t a : {CA, R1, R2, F}) f.stub(a);
        // Signed quotient R1 / R0. Action 178 uses it on both speeds: 0x40000 becomes 0x10000 and
        // 0xFFFC0000 (-4.0) becomes 0xFFFF0000 (-1.0). An unsigned division would turn the second
        // into a large positive speed.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.fill(A, A + 440, 0xEE);
        f.put32(A + act::VX, 0x40000);
        f.put32(A + act::VHEIGHT, 0xFFFC0000);
        // Only the setter at 0609D400 derives its speeds from the old ones. For the other rows the
        // two words just written go back to the fill, so that E can show an unwritten speed.
        if (w.entry != 0x0609D400) f.fill(A + act::VX, A + act::VX + 8, 0xEE);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        // The fill was 0xEE, so a zero here was stored by the setter.
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
    }
}

// Action 184 puts the actor on its floor; its stores entered past the resets; 216's accelerations
// entered with R0 and R3.
TEST(St101Flyer, InnerEntries) {
    guest_fixture f{&st101_module};
    f.fill(A, A + 440, 0);
    f.put32(A + act::FLOOR, 0x00300000);
    // The frame the skipped entry code would have pushed: R14 first, then PR. The marker in PR
    // turns up in next once the routine has popped the frame and returned.
    f.push_arg(14), f.push_arg(0xA5A50001);
    f.c.r[14] = A;
    f.run_raw(0x0609D2FA);
    EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.get8(A + act::ACTION), 184u);
    EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "00300000");

    guest_fixture g{&st101_module};
    g.fill(A, A + 440, 0);
    g.push_arg(14), g.push_arg(0xA5A50001);
    // This entry stores R3 at R14 + R0, so the marker value lands in AX, while AHEIGHT gets 0x3800
    // from the routine itself, as in the second setter of action 216.
    g.c.r[14] = A, g.c.r[0] = act::AX, g.c.r[3] = 0x12345678;
    g.run_raw(0x0609D4C8);
    EXPECT_EQ(gt_hex(g.c.next), "A5A50001");
    EXPECT_EQ(gt_hex(g.get32(A + act::AX)), "12345678");
    EXPECT_EQ(gt_hex(g.get32(A + act::AHEIGHT)), "00003800");
}

TEST(St101Flyer, VanishRequest) {
    guest_fixture f{&st101_module};
    f.stub(st101::F_0609E6BE);
    f.fill(A, A + 440, 0);
    // Filled with 0xEE so that the zeros expected at +16 and +44 can only come from a store.
    f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
    f.put32(A + act::X, 0x01000000);
    f.put16(A + act::SCALE, 0x120);
    f.put16(A + 162, 0x33);
    f.put8(A + act::FACING, 1);
    f.put16(A + act::DEPTH_BIAS, 10);
    f.c.r[4] = A;
    f.run(0x0609D574);
    const uint32_t q = game::SPAWN_REQUEST;
    EXPECT_EQ(gt_hex(f.get32(q + 4)), "01000000");
    EXPECT_EQ(f.get32(q + 16), 0u);
    EXPECT_EQ(f.get16(q + 42), 0x120u);
    EXPECT_EQ(f.get8(q + 52), 218u);
    EXPECT_EQ(f.get16(q + 50), 0x33u);
    EXPECT_EQ(f.get8(q + 55), 1u);
    EXPECT_EQ(f.get16(q + 44), 0u);
    EXPECT_EQ(f.get16(q + 46), 9u) << "+174 - 1, stored at 0609D5C0";
    // The block is handed over by address, in R4, in a single call.
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(q));
}

}  // namespace
