// The action setters of the fighter kind with the two gauge moves and the change of type (its set-up
// the parameter block 0609408C), which ST171.BIN (the model's addresses below) and ST212.BIN (0x5514
// lower) state as rows of the shared setter rules: each setter's calls with their return points, the
// fields each writes (and leaves), and the spending setters at the points bound (GAME.BIN's spending
// rule run as built). Each module's test names its module and shift.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/setter_calls.h"

namespace change_kind_setters {

constexpr uint32_t A = 0x060C1004u;
constexpr uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, C62E = game::F_0606C62E,
                   C66E = game::F_0606C66E, D428 = game::F_0606D428;

inline size_t count_calls(const guest_fixture &f, uint32_t addr) {
    size_t n = 0;
    for (const call_rec &r : f.calls) n += r.addr == addr;
    return n;
}

inline void calls_and_return_points(const sh2_module *m, uint32_t shift) {
    expect_setter_calls(
        m, shift,
        {
            {0x0609F44A, {{C5F0, 0x0609F454}, {C612, 0x0609F45A}}},
            {0x0609F4EA, {{C62E, 0x0609F4F4}, {C5F0, 0x0609F4FA}, {C612, 0x0609F500}, {C66E, 0}}},
            {0x0609F5B6, {{C62E, 0x0609F5C0}, {C5F0, 0x0609F5C6}, {C612, 0x0609F5CC}}},
            {0x0609F702, {{C5F0, 0x0609F710}, {C612, 0x0609F716}}},
            {0x0609F77E, {{D428, 0x0609F78A}, {C5F0, 0x0609F796}, {C612, 0x0609F79C}}},
        });
}

// The action, the mode, the low-posture flag and the fields each writes; what it does not write keeps
// the fill (0xEE bytes).
inline void fields(const sh2_module *m, uint32_t shift) {
    constexpr uint32_t K = 0xEEEEEEEEu;
    struct row {
        uint32_t entry;
        uint8_t action, mode;
        uint32_t vx, vh, ax, ah, limit, carry, height;
        uint16_t counter;
        uint8_t air;
    };
    const row rows[] = {
        {0x0609F41E, 64, 26, K, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609F44A, 23, 19, 0x00050000, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609F47C, 24, 21, 0xFFFB0000, 0xFFFD0000, K, 0x4000, K, K, K, 0xEEEE, 0xEE},
        {0x0609F4B6, 184, 2, K, K, K, K, K, 0, 0x00123456, 0xEEEE, 0xEE},
        {0x0609F4EA, 161, 21, 0x00028000, 0xFFFE0000, K, 0x1400, K, K, K, 0xEEEE, 0},
        {0x0609F56C, 216, 27, 0x00050000, 0xFFFA0000, 0xFFFFC000, 0x4000, K, K, K, 0, 0xEE},
        {0x0609F5B6, 217, 27, 0x00080000, 0xFFF60000, 0xFFFFC000, 0x3800, K, K, K, 0, 0xEE},
        {0x0609F600, 218, 28, 0x00080000, K, K, K, 10, 0, K, 0xEEEE, 0xEE},
        {0x0609F638, 219, 28, 0x00080000, K, K, K, 18, 0, K, 0xEEEE, 0xEE},
        {0x0609F670, 220, 2, K, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609F6CC, 221, 30, 0x00080000, K, K, K, K, 0, K, 0, 0xEE},
        {0x0609F702, 225, 31, 0x00010000, 0xFFFA0000, K, 0x4000, K, 0, K, 0xEEEE, 0xEE},
        {0x0609F744, 222, 32, K, K, K, K, K, 0, K, 0xEEEE, 0xEE},
        {0x0609F77E, 223, 33, K, K, K, K, 0x00900000, 0, K, 0xEEEE, 0xEE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry + shift));
        guest_fixture f(m);
        for (uint32_t s : {C62E, C5F0, C612, C66E}) f.stub(s);
        f.stub_ret(D428, 0x100);  // spent: the low byte 0
        f.fill(A, A + 440, 0xEE);
        f.put32(A + act::FLOOR, 0x00123456);
        f.c.r[4] = A;
        f.run(w.entry + shift);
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
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(f.entry.r[14]));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(f.entry.r[15]));
    }
}

// The spending setters at the points bound: one point above half the cost spends it (17 of 32 leaves
// -15), half the cost changes nothing at all (only the low byte of the answer counts).
inline void spending_at_the_bound(const sh2_module *m, uint32_t shift) {
    struct row {
        uint32_t entry;
        int16_t points, left;
        uint8_t action;
    };
    const row rows[] = {
        {0x0609F744, 17, -15, 222},
        {0x0609F744, 16, 16, 0x5A},
        {0x0609F77E, 33, -31, 223},
        {0x0609F77E, 32, 32, 0x5A},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(::testing::Message() << gt_hex(w.entry + shift) << " with " << w.points);
        guest_fixture f(m);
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
        f.run(w.entry + shift);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), w.left);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(count_calls(f, C5F0), w.action == 0x5A ? 0u : 1u);
        if (w.action == 0x5A) {
            EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), "5A5A5A5A");
        }
    }
}

}  // namespace change_kind_setters
