// The satellite's free fall: the X acceleration cleared under 1.0, the X move before its speed changes,
// gravity while not rising at 1.0 or faster, the height by the new speed, the landing that ends the mode
// by a tail call, and the second entry with R14 pushed by its caller.
#include <gtest/gtest.h>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t S = 0x060C1000u;

TEST(St271SatelliteFall, SpeedsGravityAndLanding) {
    struct row {
        const char *name;
        uint32_t vx, ax, vh, ah, height;
        uint32_t x_after, vx_after, ax_after, vh_after, ah_after, h_after;
        bool lands;
    };
    const row rows[] = {
        {"X speed 1.0 keeps its acceleration", 0x00010000, 0xFFFFC000, 0, 0, 0x00500000, 0x01010000,
         0x0000C000, 0xFFFFC000, 0x00003000, 0x00003000, 0x00503000, false},
        {"X speed 0xFFFF: the acceleration cleared", 0x0000FFFF, 0xFFFFC000, 0, 0, 0x00500000, 0x0100FFFF,
         0x0000FFFF, 0, 0x00003000, 0x00003000, 0x00503000, false},
        {"-1.0 X speed keeps changing", 0xFFFF0000, 0x00004000, 0, 0, 0x00500000, 0x00FF0000, 0xFFFF4000,
         0x00004000, 0x00003000, 0x00003000, 0x00503000, false},
        {"rising at exactly 1.0: no gravity", 0, 0, 0xFFFF0000, 0x00001000, 0x00500000, 0x01000000, 0, 0,
         0xFFFF1000, 0x00001000, 0x004F1000, false},
        {"rising at 0xFFFF less: gravity", 0, 0, 0xFFFF0001, 0x00001000, 0x00500000, 0x01000000, 0, 0,
         0xFFFF3001, 0x00003000, 0x004F3001, false},
        {"on the floor already: moved, then set down, the mode ends", 0x00020000, 0, 0, 0, 0x01000000,
         0x01020000, 0x00020000, 0, 0x00003000, 0x00003000, 0x01000000, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        f.fill(S, S + 320, 0);
        f.put32(S + act::FLOOR, 0x01000000);
        f.put32(S + act::X, 0x01000000);
        f.put32(S + act::HEIGHT, w.height);
        f.put32(S + act::VX, w.vx);
        f.put32(S + act::AX, w.ax);
        f.put32(S + act::VHEIGHT, w.vh);
        f.put32(S + act::AHEIGHT, w.ah);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(st271::F_060A5B9E);
        f.c.r[4] = S;
        f.run(0x060A6E40);
        EXPECT_EQ(gt_hex(f.get32(S + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(f.get32(S + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(f.get32(S + act::AX)), gt_hex(w.ax_after));
        EXPECT_EQ(gt_hex(f.get32(S + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(f.get32(S + act::AHEIGHT)), gt_hex(w.ah_after));
        EXPECT_EQ(gt_hex(f.get32(S + act::HEIGHT)), gt_hex(w.h_after));
        const auto ends = calls_to(f, st271::F_060A5B9E);
        ASSERT_EQ(ends.size(), w.lands ? 1u : 0u);
        if (w.lands) {
            EXPECT_EQ(gt_hex(ends[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            EXPECT_EQ(gt_hex(ends[0].r[4]), gt_hex(S));
        }
    }
    // 060A6E42 with R14 pushed by its caller: that word is popped back into R14.
    guest_fixture f(&st271_module);
    f.fill(S, S + 320, 0);
    f.put32(S + act::FLOOR, 0x01000000);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
    f.push_arg(0x12345678);
    const uint32_t sp = f.c.r[15];
    f.c.r[4] = S;
    f.run_raw(0x060A6E42);
    EXPECT_EQ(gt_hex(f.c.r[14]), "12345678");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 4));
    EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
}

}  // namespace
