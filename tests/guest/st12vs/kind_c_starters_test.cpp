// Fighter kind C's action starters: the action, mode, posture and motion values of each, the carried
// speed first for the arcs, and the gauge special's payment.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Runs each of kind C's action starters on a record at A whose fields are seeded with values that
// differ from the expected ones, then compares the fields and the order of the game calls. The
// game routines are stubs, two of which write to the record so that ordering mistakes show up. The
// last test covers the starter that must pay before it may begin.
constexpr uint32_t A = 0x060C1000u;

TEST(St12vsKindCStarters, EachStarter) {
    struct row {
        uint32_t entry;
        uint8_t action, mode;
        // Speeds and accelerations are two's complement: 0xFFFE0000 is -0x00020000. Both arcs have
        // accelerations that oppose their speeds; 216 has vx 0x00050000 against ax -0x00004000.
        uint32_t vx, vh, ax, ah, carry, height;
        // Set for the two arcs, 216 and 217, which call game::F_0606C62E before the two calls
        // common to every row.
        bool carries;
    };
    const uint32_t K = 0x55, F = 0x00700000;  // the carried speed left by game_0606C62E, the floor
    // clang-format off
    const row rows[] = {
        {0x0609B20E, 23, 19, 0x00040000, 0, 0, 0, 0, 0x00300000, false},
        {0x0609B240, 24, 19, 0xFFFE0000, 0, 0, 0, 0, 0x00300000, false},
        {0x0609B272, 184, 2, 0, 0, 0, 0, 0, F, false},
        {0x0609B2A6, 216, 26, 0x00050000, 0xFFFB0000, 0xFFFFC000, 0x00004000, K, 0x00300000, true},
        {0x0609B2EC, 217, 26, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x00003800, K, 0x00300000, true},
        {0x0609B370, 218, 27, 0x00040000, 0, 0, 0, 0, 0x00300000, false},
        {0x0609B3A2, 219, 28, 0x00040000, 0, 0, 0, 0, 0x00300000, false},
        {0x0609B3D4, 220, 2, 0, 0, 0, 0, 0, 0x00300000, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st12vs_module);
        f.stub(game::F_0606C62E, [&](sh2_ctx &) { f.put32(A + act::CARRY, K); });
        f.stub(game::F_0606C5F0);
        // Wipes the record from offset 136 up to 160, so anything a starter stored there before
        // this call is lost.
        f.stub(game::F_0606C612, [&](sh2_ctx &) { f.fill(A + 136, A + 160, 0); });
        f.fill(A, A + 440, 0);
        f.put32(A + act::FLOOR, F);
        // Floor and height differ so that a copy is visible: action 184 must end at the floor,
        // 0x00700000, and the others must keep 0x00300000.
        f.put32(A + act::HEIGHT, 0x00300000);
        // Neither expected result is 9. Ending at 0 shows the starter cleared the carry, and
        // ending at K shows the stub's value was still there after the later calls.
        f.put32(A + act::CARRY, 9);
        f.put8(A + act::CROUCH, 1);
        f.put8(A + act::FACING, 1);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> want;
        if (w.carries) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        // Comparing the whole list checks the order and also rejects extra or repeated calls.
        EXPECT_EQ(got, want);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(f.get32(A + act::CARRY), w.carry);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(f.get8(A + act::FACING), 1u) << "the facing untouched";
    }
}

TEST(St12vsKindCStarters, GaugeSpecial) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        guest_fixture f(&st12vs_module);
        // Both replies are non-zero and differ in the low byte alone, so the starter has to test
        // that byte: 0x100 is accepted and 0x101 is a refusal.
        f.stub(game::F_0606D428, [&](sh2_ctx &c) { c.r[0] = refused ? 0x101 : 0x100; });
        f.stub(game::F_0606C5F0);
        f.stub(game::F_0606C612);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 9);
        f.c.r[4] = A;
        f.run(0x0609B400);
        EXPECT_EQ(st12vs_calls_to(f, game::F_0606D428).at(0).r[5], 0x40u);
        // A refusal ends the starter after the payment call, leaving action 9 and motion 0 as they
        // were. Acceptance goes on to the two common calls and sets action 221 with motion 29.
        EXPECT_EQ(f.calls.size(), refused ? 1u : 3u);
        EXPECT_EQ(f.get8(A + act::ACTION), refused ? 9u : 221u);
        EXPECT_EQ(f.get8(A + act::MOTION), refused ? 0u : 29u);
    }
}

}  // namespace
