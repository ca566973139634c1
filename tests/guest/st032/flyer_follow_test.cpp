// The flying character's leader following.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Control block, follower and leader; L also serves as the target whose position is followed.
constexpr uint32_t B = 0x060C4F00u, A = 0x060C5000u, L = 0x060C5400u;
constexpr uint32_t KEPT = 0x7777;

// dx is relative, while both depths are absolute, because the button for a depth move depends on
// where the leader stands and not only on the difference. done2 and done3 are the bytes expected
// at offsets 298 and 302 of the follower.
struct row {
    const char *name;
    int32_t dx, a_z, l_z;  // dx = L - A
    std::initializer_list<uint32_t> draws;
    uint32_t held, done2, done3;
};

void world(guest_fixture &f, int32_t dx, int32_t a_z, int32_t l_z, uint32_t leader) {
    f.fill(B, B + 36, 0);
    f.fill(A, A + 440, 0);
    f.fill(L, L + 440, 0);
    f.put32(B + ctl::ACTOR, A);
    f.put32(B + ctl::TARGET, L);
    // The leader is set apart from the target, so a test can take the leader away with 0 and still
    // leave a position to follow.
    f.put32(B + 20, leader);
    f.put32(A + act::X, 0x01000000u), f.put32(L + act::X, (uint32_t)(0x01000000 + dx));
    f.put32(A + act::DEPTH, (uint32_t)a_z), f.put32(L + act::DEPTH, (uint32_t)l_z);
    f.put16(A + act::HELD, KEPT);
    f.put8(A + act::ACTION, 16);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(game::F_0606C5F0);
    f.stub(game::F_0606C612);
    f.c.r[4] = B;
}

TEST(St032FlyerFollow, Moves) {
    // 0x0800 and 0x8000 are the depth buttons, 0x0080 and 0x0040 the X ones. With 0xC3500 or more
    // in X and the depth far, a draw chooses: 0x40 has its low six bits clear and gives the depth
    // move, while 0x41 and 0x3F give the walk. A run also sets one byte, at 298 toward greater X
    // or at 302 toward smaller X. The last three rows show that a smaller leader depth presses
    // 0x8000 only while it is neither negative nor above 0xC00000.
    const row rows[] = {
        {"close in both: nothing", 0x2FFFFF, 0x400000, 0x6FFFFF, {}, KEPT, 0, 0},
        {"close in X, far in depth: the depth move", -0xC0000, 0x400000, 0x800000, {}, 0x0800, 0, 0},
        {"depth move toward smaller depths", 0xC0000, 0x800000, 0x400000, {}, 0x8000, 0, 0},
        {"0xC3500 in X draws: one in 64", 0xC3500, 0x800000, 0x400000, {0x40}, 0x8000, 0, 0},
        {"0xC34FF in X draws nothing", 0xC34FF, 0x800000, 0x400000, {}, 0x8000, 0, 0},
        {"0x200000: otherwise a walk", 0x200000, 0x400000, 0x800000, {0x41}, 0x0080, 0, 0},
        {"0x200000 the other way", -0x200000, 0x400000, 0x800000, {0x3F}, 0x0040, 0, 0},
        {"far in X, near in depth: a run toward greater X", 0x900000, 0x400000, 0x500000, {}, 0x0080, 1, 0},
        {"a run toward smaller X", -0x900000, 0x400000, 0x300000, {}, 0x0040, 0, 1},
        {"0x800000 walks without the run", 0x800000, 0x400000, 0x400000, {}, 0x0080, 0, 0},
        {"far in both draws: the depth move", 0x300000, 0x400000, 0x580001, {0}, 0x0800, 0, 0},
        {"far in both draws: the walk", 0x300000, 0x400000, 0x580001, {1}, 0x0080, 0, 0},
        {"depth 0x180000 away: the walk, no draw", 0x300000, 0x400000, 0x580000, {}, 0x0080, 0, 0},
        {"a negative smaller depth presses 0x0800", 0, 0x100000, -0x300000, {}, 0x0800, 0, 0},
        {"beyond 0xC00000 presses 0x0800", 0, 0x1000000, 0xC00001, {}, 0x0800, 0, 0},
        {"0xC00000 presses 0x8000", 0, 0x1000000, 0xC00000, {}, 0x8000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        world(f, w.dx, w.a_z, w.l_z, L);
        f.random_script(w.draws);
        f.run(st032::F_060A64A8);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(f.get8(A + 298), w.done2);
        EXPECT_EQ(f.get8(A + 302), w.done3);
        EXPECT_EQ(f.draws(), (int)w.draws.size());
        // A walk or a depth move writes only the held pad, and a run adds one of the two single
        // bytes.
        f.expect_ram_only({{A + act::HELD, A + act::HELD + 2}, {A + 298, A + 299}, {A + 302, A + 303}});
    }
}

TEST(St032FlyerFollow, CopiesTheLeadersAction1) {
    struct row {
        const char *name;
        uint32_t leader, l_action, a_action;
        bool copies;
    };
    const row rows[] = {
        {"leader in 1, follower standing", L, 1, 16, true},
        {"follower in another action", L, 1, 22, false},
        {"leader in another action", L, 2, 16, false},
        {"no leader", 0, 1, 16, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        // 0x100000 in X and no depth difference count as close, so no movement can mix with the
        // copied action.
        world(f, 0x100000, 0x400000, 0x400000, w.leader);
        f.put8(L + act::ACTION, w.l_action);
        f.put8(A + act::ACTION, w.a_action);
        // Motion 9 and crouch 1 are values that the copy has to replace, so a skipped copy leaves
        // them visible.
        f.put8(A + act::MOTION, 9);
        f.put8(A + act::CROUCH, 1);
        f.run(st032::F_060A64A8);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            // Measuring the distance calls the absolute value too; only the calls that start an
            // action matter here.
            if (c.addr == k0::F_0601BBBC) continue;
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        const std::vector<uint32_t> want = {game::F_0606C5F0, game::F_0606C612};
        EXPECT_EQ(got, w.copies ? want : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + act::ACTION), w.copies ? 1u : w.a_action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.copies ? 1u : 9u);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.copies ? 0u : 1u);
        EXPECT_EQ(f.get16(A + act::HELD), KEPT);  // close: nothing else written
    }
}

// The inner entries: with R14 pushed, and at the depth button's write with the whole frame.
TEST(St032FlyerFollow, InnerEntries) {
    {
        guest_fixture f(&st032_module);
        world(f, 0x900000, 0x400000, 0x400000, L);
        // The entry lies just behind the instruction that saves R14, so the test pushes that value
        // itself.
        f.push_arg(0x0600E000u);
        // A useless R14 proves that the routine takes its block from R4 and sets R14 on its own.
        f.c.r[14] = 0x12345678u;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A64AA)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(f.get16(A + act::HELD), 0x0080u);
        EXPECT_EQ(f.get8(A + 298), 1u);
    }
    {
        guest_fixture f(&st032_module);
        world(f, 0, 0x400000, 0x400000, L);
        // The frame from the first value saved to the last: R14 goes in first, the return address
        // next to last, and L ends up on top of the stack.
        for (uint32_t v :
             {0x0600E000u, 0x0600D000u, 1u, 0x0601BBBCu, 0x0600A000u, 0x06009000u, 0x06004440u, L})
            f.push_arg(v);
        // R1 already holds the button, so this entry only has to store it and unwind the frame.
        f.c.r[14] = A, f.c.r[1] = 0x8000;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A6550)), "06004440");
        EXPECT_EQ(f.get16(A + act::HELD), 0x8000u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        // All eight longwords have been popped again.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
