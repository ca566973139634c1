// Fighter kind D's action starters: the calls, the action, mode, posture and motion values of each.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Runs each starter of kind D once and compares the actor record with the values listed for it.
// The shared services are stubs with side effects, so the test pins the order of work as well as
// the final fields. Rows with momentum expect two more calls, one before and one after the common
// pair.
constexpr uint32_t A = 0x060C1000u;

TEST(St12vsKindDStarters, EachStarter) {
    // Speeds are 16.16. The second row rises at -3.0 with 0.25 added each step, so its vertical
    // speed reaches 0 after 12 steps.
    struct row {
        uint32_t entry;
        uint8_t action, mode, crouch;
        uint32_t vx, vh, ax, ah, carry, height;
        bool momentum;
    };
    const uint32_t K = 0x55, F = 0x00700000, H = 0x00300000;
    // clang-format off
    const row rows[] = {
        {0x0609A046, 23, 19, 0, 0x00040000, 0, 0, 0, 0, H, false},
        {0x0609A07C, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0, 0x00004000, 9, H, false},
        {0x0609A0B6, 32, 26, 0, 0x00028000, 0, 0, 0, 0, H, false},
        {0x0609A0E8, 11, 2, 0, 0, 0, 0, 0, 0, H, false},
        {0x0609A114, 64, 2, 0, 0, 0, 0, 0, 0, H, false},
        {0x0609A140, 184, 2, 0, 0, 0, 0, 0, 0, F, false},
        {0x0609A1A0, 168, 27, 1, 0x00038000, 0, 0, 0, K, H, true},
        {0x0609A1D8, 171, 27, 1, 0x00030000, 0, 0, 0, K, H, true},
        {0x0609A210, 169, 28, 0, 0x00040000, 0, 0xFFFFC000, 0, K, H, true},
        {0x0609A24E, 216, 29, 0, 0x00080000, 0, 0, 0, 0, H, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st12vs_module);
        f.stub(game::F_0606C62E, [&](sh2_ctx &) { f.put32(A + act::CARRY, K); });
        f.stub(game::F_0606C5F0);
        // Clears bytes from +136 up to +160, so a value that a starter put there before this call
        // would be lost.
        f.stub(game::F_0606C612, [&](sh2_ctx &) { f.fill(A + 136, A + 160, 0); });
        f.stub(game::F_0606C66E);
        f.fill(A, A + 440, 0);
        f.put32(A + act::FLOOR, F);
        f.put32(A + act::HEIGHT, H);
        // The 9 shows who touched the carry: 0 means the starter cleared it, 9 that it was left
        // alone, and K that the momentum stub's value was kept.
        f.put32(A + act::CARRY, 9);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> want;
        if (w.momentum) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (w.momentum) want.push_back(game::F_0606C66E);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, want);
        if (w.momentum) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the facing is the tail call";
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.crouch);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(f.get32(A + act::CARRY), w.carry);
        // Height starts at H, away from the floor F; the row for action 184 is the one that must
        // end at F.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
    }
}

}  // namespace
