// The blaster fighter's action setters: each one's action, motion mode, stance and speeds, which carry
// the speed and end on the facing, the own reaction on its floor, and the paid setter's refusal.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"

namespace {

// Calls each action setter by its address on a record filled with 0x5A and compares the fields
// afterwards, so a value that is still 0x5A was not written. The helpers are stubs that note their
// order, since the setters share one sequence with an optional first and last step. The paid
// setter has its own test, because its cost check can end it before it changes anything.
constexpr uint32_t A = 0x060C1000u;

// What one setter must leave behind. The flag carry expects F_0606C62E before the common pair of
// helpers, and facing expects F_0606C66E after it. Negative speeds are in two's complement:
// 0xFFFA0000 is -0x60000.
struct setter_row {
    uint32_t entry;
    uint8_t action, mode;
    bool carry, facing;
    uint32_t vx, vh, ax, ah;
};

TEST(St093BlasterSetters, Fields) {
    const setter_row rows[] = {
        {0x0609D0AE, 23, 19, false, false, 0x00060000u, 0, 0, 0},
        {0x0609D0E0, 24, 21, false, false, 0xFFFA0000u, 0xFFFB8000u, 0, 0x00006000u},
        {0x0609D11A, 161, 21, true, true, 0x00030000u, 0xFFFE0000u, 0, 0x00001400u},
        {0x0609D162, 184, 2, false, false, 0, 0, 0, 0},
        {0x0609D196, 216, 26, true, true, 0x00040000u, 0xFFFB0000u, 0xFFFFC000u, 0x00004000u},
        {0x0609D228, 217, 26, true, true, 0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x00003800u},
        {0x0609D272, 218, 27, false, false, 0x000C0000u, 0, 0xFFFFC000u, 0},
        {0x0609D2A6, 219, 27, false, false, 0x000C0000u, 0, 0xFFFFC000u, 0},
        {0x0609D2DA, 222, 28, false, false, 0x00030000u, 0, 0, 0},
        {0x0609D308, 222, 28, false, false, 0x00060000u, 0, 0, 0},
    };
    for (const setter_row &k : rows) {
        SCOPED_TRACE(gt_hex(k.entry));
        guest_fixture f{&st093_module};
        std::vector<uint32_t> order;
        f.fill(A, A + 440, 0x5A);
        for (uint32_t a : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C66E})
            f.stub(a, [&order, a](sh2_ctx &) { order.push_back(a); });
        // This stub really clears bytes 136 to 159, as the setters count on it for the values they
        // do not store themselves. A setter that wrote into that range before the call would lose
        // the value.
        f.stub(game::F_0606C612, [&](sh2_ctx &c) {
            order.push_back(game::F_0606C612);
            f.fill(c.r[4] + 136, c.r[4] + 160, 0);
        });
        f.put32(A + act::FLOOR, 0x00123456u);
        f.c.r[4] = A;
        f.run(k.entry);
        // Builds the exact sequence, so a helper called twice, left out or out of place fails as
        // well.
        std::vector<uint32_t> want;
        if (k.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (k.facing) want.push_back(game::F_0606C66E);
        EXPECT_EQ(order, want);
        EXPECT_EQ(f.get8(A + act::ACTION), k.action);
        EXPECT_EQ(f.get8(A + act::MOTION), k.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(k.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(k.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(k.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(k.ah));
        // Three side effects belong to single entries: two setters clear the carry, 0x0609D162
        // puts the actor on its floor by copying FLOOR to HEIGHT, and 0x0609D11A resets the air
        // jumps. Elsewhere the fill pattern must survive.
        const bool carry_cleared = k.entry == 0x0609D0AE || k.entry == 0x0609D162;
        EXPECT_EQ(f.get32(A + act::CARRY), carry_cleared ? 0u : 0x5A5A5A5Au);
        EXPECT_EQ(f.get32(A + act::HEIGHT), k.entry == 0x0609D162 ? 0x00123456u : 0x5A5A5A5Au);
        EXPECT_EQ(f.get8(A + act::AIR_JUMPS), k.entry == 0x0609D11A ? 0u : 0x5Au);
    }
}

TEST(St093BlasterSetters, ChargedBlastPaysItsCost) {
    for (uint32_t refused : {0u, 1u}) {
        SCOPED_TRACE(refused);
        guest_fixture f{&st093_module};
        f.fill(A, A + 440, 0x5A);
        // The answer keeps bit 8 set in both cases, so the setter must judge the low byte: 0x100
        // lets the move through and 0x101 refuses it.
        f.stub_ret(game::F_0606D428, 0x100 | refused);
        f.stub(game::F_0606C5F0);
        f.stub(game::F_0606C612);
        f.c.r[4] = A;
        f.run(0x0609D36C);
        // Stops here if nothing was called, since the next line reads the first record.
        ASSERT_GE(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[5], 64u);
        // A refusal ends after the cost check alone; otherwise the two common helpers follow,
        // which makes three calls.
        EXPECT_EQ(f.calls.size(), refused ? 1u : 3u);
        EXPECT_EQ(f.get8(A + act::ACTION), refused ? 0x5Au : 221u);
        EXPECT_EQ(f.get8(A + act::MOTION), refused ? 0x5Au : 29u);
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), refused ? 0x5A5A5A5Au : 64u);
        EXPECT_EQ(f.get8(A + act::CROUCH), refused ? 0x5Au : 0u);
    }
}

}  // namespace
