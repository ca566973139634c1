// Kind A's action setters: the calls with their return points, the fields each writes (and leaves),
// the spending setters at the points bound, and the shared end of action 225 entered with the frame in
// place.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/module.h"
#include "harness/guest_fixture.h"
#include "stage/setter_calls.h"

namespace {

constexpr uint32_t A = 0x060C1004u;
constexpr uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, C62E = game::F_0606C62E,
                   C66E = game::F_0606C66E, D428 = game::F_0606D428;

size_t count(const guest_fixture &f, uint32_t addr) {
    size_t n = 0;
    for (const call_rec &r : f.calls) n += r.addr == addr;
    return n;
}

TEST(St242KindASetters, CallsAndReturnPoints) {
    expect_setter_calls(
        &st242_module, 0,
        {
            {0x0609A556, {{C5F0, 0x0609A560}, {C612, 0x0609A566}}},
            {0x0609A622, {{C62E, 0x0609A62C}, {C5F0, 0x0609A632}, {C612, 0x0609A638}, {C66E, 0}}},
            {0x0609A6EE, {{C62E, 0x0609A6F8}, {C5F0, 0x0609A6FE}, {C612, 0x0609A704}}},
            {0x0609A83A, {{C5F0, 0x0609A848}, {C612, 0x0609A84E}}},
            {0x0609A8B6, {{D428, 0x0609A8C2}, {C5F0, 0x0609A8CE}, {C612, 0x0609A8D4}}},
        });
}

// The action, the mode, the low-posture flag and the fields each writes; what it does not write keeps
// the fill (0xEE bytes).
TEST(St242KindASetters, Fields) {
    constexpr uint32_t K = 0xEEEEEEEEu;
    struct row {
        uint32_t entry;
        uint8_t action, mode;
        uint32_t vx, vh, ax, ah, limit, carry, height;
        uint16_t counter;
        uint8_t air;
    };
    const row rows[] = {
        {0x0609A556, 64, 26, K, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609A582, 23, 19, 0x00050000, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609A5B4, 24, 21, 0xFFFB0000, 0xFFFD0000, K, 0x4000, K, K, K, 0xEEEE, 0xEE},
        {0x0609A5EE, 184, 2, K, K, K, K, K, 0, 0x00123456, 0xEEEE, 0xEE},
        {0x0609A622, 161, 21, 0x00028000, 0xFFFE0000, K, 0x1400, K, K, K, 0xEEEE, 0},
        {0x0609A6A4, 216, 27, 0x00050000, 0xFFFA0000, 0xFFFFC000, 0x4000, K, K, K, 0, 0xEE},
        {0x0609A6EE, 217, 27, 0x00080000, 0xFFF60000, 0xFFFFC000, 0x3800, K, K, K, 0, 0xEE},
        {0x0609A738, 218, 28, 0x00080000, K, K, K, 10, 0, K, 0xEEEE, 0xEE},
        {0x0609A770, 219, 28, 0x00080000, K, K, K, 18, 0, K, 0xEEEE, 0xEE},
        {0x0609A7A8, 220, 2, K, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609A804, 221, 30, 0x00080000, K, K, K, K, 0, K, 0, 0xEE},
        {0x0609A83A, 225, 31, 0x00010000, 0xFFFA0000, K, 0x4000, K, 0, K, 0xEEEE, 0xEE},
        {0x0609A87C, 222, 32, K, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609A8B6, 223, 33, K, K, K, K, 0x00900000, 0, K, 0xEEEE, 0xEE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st242_module);
        for (uint32_t s : {C62E, C5F0, C612, C66E}) f.stub(s);
        f.stub_ret(D428, 0x100);  // spent: the low byte 0
        f.fill(A, A + 440, 0xEE);
        f.put32(A + act::FLOOR, 0x00123456);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.limit));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.counter);
        EXPECT_EQ(f.get8(A + act::AIR_JUMPS), w.air);
    }
}

// The spending setters at the points bound: 20 of 32 is above half the cost and leaves -12, 10 changes
// nothing at all; the refusal's low byte is the result.
TEST(St242KindASetters, SpendingAtTheBound) {
    struct row {
        uint32_t entry;
        int16_t points, left;
        uint8_t action;
    };
    const row rows[] = {
        {0x0609A87C, 20, -12, 222},
        {0x0609A87C, 10, 10, 0x5A},
        {0x0609A8B6, 33, -31, 223},
        {0x0609A8B6, 32, 32, 0x5A},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(::testing::Message() << gt_hex(w.entry) << " with " << w.points);
        guest_fixture f(&st242_module);
        // GAME.BIN's rule: the cost R5 is spent when the points are above half of it; R0 = 0 then.
        f.stub(D428, [&f](sh2_ctx &c) {
            const int16_t p = (int16_t)f.get16(c.r[4] + act::GAUGE);
            const bool spent = p > (int32_t)c.r[5] / 2;
            if (spent) f.put16(c.r[4] + act::GAUGE, (uint16_t)(p - (int32_t)c.r[5]));
            c.r[0] = spent ? 0x100u : 0x101u;
        });
        f.stub(C5F0);
        f.stub(C612);
        f.fill(A, A + 440, 0x5A);
        f.put16(A + act::GAUGE, (uint16_t)w.points);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), w.left);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(count(f, C5F0), w.action == 0x5A ? 0u : 1u);
        if (w.action == 0x5A) {
            EXPECT_EQ(f.c.r[0], 1u) << "the refusal's low byte";
            EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), "5A5A5A5A");
        }
    }
}

// 0609A860, the end of action 225 with the frame in place: +272 from R3, the leap's speeds.
TEST(St242KindASetters, EndOfAction225) {
    guest_fixture f(&st242_module);
    f.fill(A, A + 440, 0xEE);
    f.c.r[0] = act::MOTION;
    f.c.r[3] = 0;
    run_setter_piece(f, 0x0609A860, A);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00010000");
    EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "FFFA0000");
    EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), "00004000");
    EXPECT_EQ(f.get8(A + act::ACTION), 0xEEu);
}

}  // namespace
