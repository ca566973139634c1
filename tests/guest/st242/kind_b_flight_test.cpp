// Kind B's flight: steering and braking per axis, the limits, the landing, hovering against fast flight,
// the shots; the hop back.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

TEST(St242KindBFlight, Ticks) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint8_t event, action, facing;
        uint32_t vx, vh, vd, height, depth;
        uint32_t last;  // the last call (0: the return)
        uint32_t want_vx, want_vh, want_vd, want_height, want_depth;
        uint8_t want_facing, want_action;
    };
    constexpr uint32_t H = 0xFF000000u, F = 0, L = game::F_0606ACC0, R = game::F_0606C5F0;
    const row rows[] = {
        {"both X bits: down then up, facing 0", 0x00C0, 0, 0, 52, 1, 0x10000, 0, 0, H, F, 0, 0x10000, 0, 0, H,
         0, 0, 52},
        {"right from the top overshoots once", 0x0080, 0, 0, 54, 1, 0x7E000, 0, 0, H, F, 0, 0x84000, 0, 0, H,
         0, 0, 54},
        {"right at the top: no step, no turn", 0x0080, 0, 0, 54, 1, 0x84000, 0, 0, H, F, 0, 0x84000, 0, 0, H,
         0, 1, 54},
        {"left turns to facing 1", 0x0040, 0, 0, 52, 0, 0, 0, 0, H, F, 0, 0xFFFFA000, 0, 0, H, 0, 1, 52},
        {"small speed brakes below zero", 0, 0, 0, 52, 0, 0x3000, 0, 0, H, F, 0, 0xFFFFD000, 0, 0, H, 0, 0,
         52},
        {"below zero by less than a step stops", 0, 0, 0, 52, 0, 0xFFFFD000, 0, 0, H, F, 0, 0, 0, 0, H, 0, 0,
         52},
        {"up and far", 0x0810, 0, 0, 52, 0, 0, 0x2000, 0, H, F, 0, 0, 0xFFFFC000, 0x6000, 0xFEFFC000, 0x6000,
         0, 52},
        {"near and braking height", 0x8000, 0, 0, 52, 0, 0, 0x20000, 0x10000, H, F, 0, 0, 0x1A000, 0xA000,
         0xFF01A000, 0xA000, 0, 52},
        {"the highest point", 0x0010, 0, 0, 52, 0, 0, 0xFFFA0000, 0, 0xFE810000, F, 0, 0, 0xFFFA0000, 0,
         0xFE800000, 0, 0, 52},
        {"the depth range: nearest", 0, 0, 0, 52, 0, 0, 0, 0xFFFA0000, H, 0xFF020000, 0, 0, 0, 0xFFFA6000, H,
         0xFF000000, 0, 52},
        {"the depth range: farthest", 0, 0, 0, 52, 0, 0, 0, 0x60000, H, 0x03FF0000, 0, 0, 0, 0x5A000, H,
         0x04000000, 0, 52},
        {"a suppressed frame sinks to the floor", 0x0010, 0, 1, 52, 0, 0, 0x60000, 0, 0xFFFC0000, F, L, 0,
         0x60000, 0, 0x00020000, 0, 0, 52},
        {"fast flight: 54", 0x0080, 0, 0, 52, 0, 0x3A000, 0, 0, H, F, R, 0x40000, 0, 0, H, 0, 0, 54},
        {"slow again: 52", 0, 0, 0, 54, 0, 0x45000, 0, 0, H, F, R, 0x3F000, 0, 0, H, 0, 0, 52},
        {"button 1: the spray shot", 0, 0x0005, 0, 52, 0, 0, 0, 0, H, F, st242::F_0609CED4, 0, 0, 0, H, 0, 0,
         52},
        {"button 4: the charged shot", 0, 0x0004, 0, 52, 0, 0, 0, 0, H, F, st242::F_0609CE94, 0, 0, 0, H, 0,
         0, 52},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        for (uint32_t s : {game::F_0606ACC0, game::F_0606C5F0, st242::F_0609CED4, st242::F_0609CE94})
            f.stub(s);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(A, A + 440, 0);
        f.put8(k0::STORY_EVENT, w.event);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put32(A + act::VX, w.vx);
        f.put32(A + act::VHEIGHT, w.vh);
        f.put32(A + act::VDEPTH, w.vd);
        f.put32(A + act::HEIGHT, w.height);
        f.put32(A + act::DEPTH, w.depth);
        f.put32(A + act::X, 0x00400000);
        f.c.r[4] = A;
        f.run(0x0609F4A0);
        uint32_t last = 0;
        for (const auto &k : f.calls)
            if (k.addr != k0::F_0601BBBC) last = k.addr;
        EXPECT_EQ(gt_hex(last), gt_hex(w.last));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.want_vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.want_vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(w.want_vd));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(0x00400000u + w.want_vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.want_height));
        EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), gt_hex(w.want_depth));
        EXPECT_EQ(f.get8(A + act::FACING), w.want_facing);
        EXPECT_EQ(f.get8(A + act::ACTION), w.want_action);
        if (w.event) {
            EXPECT_EQ(f.get16(A + act::HELD), 0x0020u);
        }
    }
}

TEST(St242KindBFlight, HopBack) {
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        uint32_t x, height;
        bool flies;
    };
    const row rows[] = {
        {"frame 2, facing 1: +X and up", 2, 1, 0, 0x00440000, 0x00F00000, false},
        {"frame 2, facing 0: -X", 2, 0, 0, 0x003C0000, 0x00F00000, false},
        {"frame 3: still", 3, 0, 0, 0x00400000, 0x00F60000, false},
        {"the end: back to flight", 3, 0, 1, 0x00400000, 0x00F60000, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        f.stub(st242::F_0609CF72);
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00F60000);
        f.put32(A + act::FLOOR, 0x00100000);  // above the floor: not looked at
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.end);
        f.c.r[4] = A;
        f.run(0x0609F726);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(f.calls.size(), w.flies ? 1u : 0u);
    }
}

}  // namespace
