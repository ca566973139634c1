// The action starters of the kind at 060A0742 and the inner entry of its action-23 starter.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t B = 0x060C1400u;
const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
               SPEND = game::F_0606D428;

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The actor filled with 0x11 except its floor and height, facing 1; the callees are stubs, so every
// field a starter does not write keeps 0x11.
void actor(guest_fixture &f) {
    for (uint32_t a : {CARRY, RESET, CLEAR}) f.stub(a);
    f.fill(B, B + 440, 0x11);
    f.put8(B + act::FACING, 1);
    f.put32(B + act::FLOOR, 0x00500000);
    f.put32(B + act::HEIGHT, 0x00200000);
    f.c.r[4] = B;
}

TEST(St032KindA0742Start, Starters) {
    constexpr uint32_t K = 0x11111111u;  // left as it was
    struct field {
        uint32_t at, v;
    };
    struct row {
        uint32_t entry;
        uint8_t action, mode;
        std::vector<uint32_t> calls;
        std::vector<field> longs;
    };
    const uint32_t VX = act::VX, VH = act::VHEIGHT, AX = act::AX, AH = act::AHEIGHT, CA = act::CARRY,
                   H = act::HEIGHT;
    // clang-format off
    const row rows[] = {
        {0x060A0742, 23, 19, {RESET, CLEAR}, {{VX, 0x40000}, {CA, 0}, {VH, K}, {H, 0x00200000}}},
        {0x060A0774, 24, 19, {RESET, CLEAR}, {{VX, 0xFFFE0000}, {CA, 0}, {VH, K}}},
        {0x060A07A6, 184, 2, {RESET, CLEAR}, {{H, 0x00500000}, {CA, 0}, {VX, K}}},
        {0x060A07DA, 216, 26, {CARRY, RESET, CLEAR}, {{VX, 0x50000}, {VH, 0xFFFB0000}, {AX, 0xFFFFC000}, {AH, 0x4000}, {CA, K}}},
        {0x060A0820, 217, 26, {CARRY, RESET, CLEAR}, {{VX, 0x80000}, {VH, 0xFFF80000}, {AX, 0xFFFFC000}, {AH, 0x3800}, {CA, K}}},
        {0x060A08A4, 218, 27, {RESET, CLEAR}, {{VX, 0x40000}, {CA, 0}}},
        {0x060A08D6, 219, 28, {RESET, CLEAR}, {{VX, 0x40000}, {CA, 0}}},
        {0x060A0908, 220, 2, {RESET, CLEAR}, {{CA, 0}, {VX, K}}},
        {0x060A0934, 221, 29, {SPEND, RESET, CLEAR}, {{CA, K}, {VX, K}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st032_module);
        actor(f);
        f.stub_ret(SPEND, 0x100);  // spent: only the low byte counts
        f.run(w.entry);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
        if (w.calls[0] == SPEND) {
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        EXPECT_EQ(f.get8(B + act::ACTION), w.action);
        EXPECT_EQ(f.get8(B + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(B + act::CROUCH), 0u);
        EXPECT_EQ(f.get8(B + act::FACING), 1u);
        for (const field &l : w.longs) EXPECT_EQ(gt_hex(f.get32(B + l.at)), gt_hex(l.v)) << l.at;
        EXPECT_EQ(f.get8(B + 278), 0x11u);
    }
}

// Too few points: the action-221 starter leaves the actor as it was.
TEST(St032KindA0742Start, MissilesWithTooFewPoints) {
    guest_fixture f(&st032_module);
    actor(f);
    f.stub_ret(SPEND, 1);
    f.run(0x060A0934);
    EXPECT_EQ(order(f), std::vector<uint32_t>{SPEND});
    f.expect_ram_only({});
}

// 060A075C: the mode from R2, the stance and the carried speed from R4, the speed 4.0; no call.
TEST(St032KindA0742Start, SecondHalfOfAction23) {
    constexpr uint32_t RET = 0x06004440u;  // the pushed PR
    guest_fixture f(&st032_module);
    actor(f);
    f.c.r[14] = B, f.c.r[2] = 0x113, f.c.r[4] = 0x00000102u;
    f.push_arg(0x0600AAA0u), f.push_arg(RET);
    EXPECT_EQ(gt_hex(f.run_raw(0x060A075C)), gt_hex(RET));
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600AAA0");
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.get8(B + act::MOTION), 0x13u);
    EXPECT_EQ(f.get8(B + act::CROUCH), 2u);
    EXPECT_EQ(gt_hex(f.get32(B + act::VX)), "00040000");
    EXPECT_EQ(gt_hex(f.get32(B + act::CARRY)), "00000102");
    EXPECT_EQ(f.get8(B + act::ACTION), 0x11u);
}

}  // namespace
