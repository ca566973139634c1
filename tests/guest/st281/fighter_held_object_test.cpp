// The fighter kind's motion mode 30: the stand at the animation's end, the child made on frame 2's first
// tick (its fields and set-up calls), held ahead and above while frame 2 runs, its word lowered after tick
// 7, dropped once it has ended, and no child without a free task.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, CH = 0x060C4000u;

struct mode_rig {
    guest_fixture f{&st281_module};
    explicit mode_rig(uint32_t child) {
        f.fill(A, A + 440, 0);
        f.fill(CH, CH + 320, 0xEE);
        f.put16(CH + tsk::STATE, 1);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, child);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_0606AA00})
            f.stub(a);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00200000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::SCALE, 0xFF01);  // -255: half rounds toward zero
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put8(A + 259, 3);
        f.put8(A + 261, 4);
        f.put8(A + act::FRAME, 2);
    }
    void run(int16_t tick) {
        f.put16(A + act::FRAME_TIMER, (uint16_t)tick);
        f.calls.clear();
        f.c.r[4] = A;
        f.run(st281::F_060A0EF4);
    }
};

TEST(St281FighterHeldObject, MadeOnFrameTwoAndHeld) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t x;
    };
    const row rows[] = {{"facing 0: 8.0 ahead", 0, 0x01080000},
                        {"facing 1: 8.0 ahead the other way", 1, 0x00F80000}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r(CH);
        r.f.put8(A + act::FACING, w.facing);
        r.run(0);
        EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(CH));
        const auto &k = r.f.calls;
        ASSERT_EQ(k.size(), 8u);
        EXPECT_EQ(k[1].r[4], 176u);
        EXPECT_EQ(k[1].r[5], 528u);
        EXPECT_EQ(gt_hex(k[1].r[7]), gt_hex(game::F_0607E040));
        const uint32_t blocks[] = {CH, CH + 76, CH + 100, CH + 120, CH + 196};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(k[2 + i].r[4]), gt_hex(blocks[i]));
        EXPECT_EQ(gt_hex(k[7].addr), gt_hex(game::F_0606F434));
        EXPECT_EQ(gt_hex(k[7].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k[7].r[5]), gt_hex(CH));
        EXPECT_EQ(r.f.get16(CH + act::COLOUR), 0x1870u);
        EXPECT_EQ(r.f.get8(CH + act::FACING), w.facing);
        EXPECT_EQ(r.f.get16(CH + act::DEPTH_BIAS), 6u);
        EXPECT_EQ(r.f.get16(CH + act::SCALE), 0xFF81u);
        EXPECT_EQ(r.f.get16(CH + act::MODE_TIMER), 64u);
        EXPECT_EQ(r.f.get8(CH + 259), 3u);
        EXPECT_EQ(r.f.get8(CH + 261), 4u);
        EXPECT_EQ(gt_hex(r.f.get32(CH + 8)), gt_hex(A));
        // Held on the tick it is made.
        EXPECT_EQ(gt_hex(r.f.get32(CH + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(CH + act::HEIGHT)), gt_hex(0x00200000u - 0x00500000u));
        EXPECT_EQ(gt_hex(r.f.get32(CH + act::DEPTH)), gt_hex(0x00300000u));
        // Ticks 1 to 7 keep its word at 384; 8 to 11 take it to 376.
        for (int16_t t = 1; t <= 11; ++t) r.run(t);
        EXPECT_EQ(r.f.get16(CH + 176), 376u);
    }
}

TEST(St281FighterHeldObject, EndsDropsAndNoRoom) {
    // A child that has ended: dropped from +12 and not moved.
    mode_rig r(CH);
    r.run(0);
    r.f.put16(CH + tsk::STATE, 2);
    r.f.put32(A + act::X, 0x02000000);
    const uint32_t x = r.f.get32(CH + act::X);
    r.run(3);
    EXPECT_EQ(r.f.get32(A + 12), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(CH + act::X)), gt_hex(x));
    // No free task: +12 = 0, nothing set up or held.
    mode_rig n(0);
    n.f.put32(A + 12, 0x12345678);
    n.run(0);
    EXPECT_EQ(n.f.get32(A + 12), 0u);
    EXPECT_EQ(n.f.calls.size(), 2u);
    // The animation's end: the stand by a tail call, nothing else.
    mode_rig e(CH);
    e.f.put8(A + act::ANIM_END, 1);
    e.run(0);
    ASSERT_EQ(e.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(game::F_0606AA00));
    EXPECT_EQ(gt_hex(e.f.calls[0].pr), gt_hex(e.f.entry.pr));
}

// 060A0FF0: the child's place from R3 (the facing) and R4 (the child), not from the actor's facing byte.
TEST(St281FighterHeldObject, PlaceFromItsEntry) {
    mode_rig r(CH);
    r.f.put8(A + act::FACING, 1);
    r.f.put16(A + act::FRAME_TIMER, 8);
    r.f.put16(CH + 176, 384);
    const uint32_t saved[4] = {r.f.c.r[14], r.f.c.r[13], SH2_SENTINEL_PR, 0};
    for (uint32_t v : saved) r.f.push_arg(v);
    const uint32_t sp = r.f.c.r[15];
    r.f.c.r[14] = A, r.f.c.r[0] = act::FACING, r.f.c.r[3] = 0, r.f.c.r[4] = CH;
    EXPECT_EQ(gt_hex(r.f.run_raw(0x060A0FF0u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(r.f.c.r[15], sp + 16);
    EXPECT_EQ(gt_hex(r.f.get32(CH + act::X)), gt_hex(0x01080000u));
    EXPECT_EQ(r.f.get16(CH + 176), 382u);
    EXPECT_TRUE(r.f.calls.empty());
}

}  // namespace
