// VS.BIN's fighter kind of 060A1424: free flight steered by the pad (mode 41): the steps of 0.375 with
// the limit tested before the step, the drag of a released axis, the ceiling and depth bounds, the
// landing, the actions 53/54 and the attacks from the air.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kind9b480_cases.h"

namespace {

using k9b480::A;
using k9b480::count;
using k9b480::first;
constexpr uint32_t L = 0x10000u;
constexpr uint32_t FLY = 0x060A2F40;
constexpr uint32_t DONE12 = act::COMMANDS + 4 * 12 + 2, DONE13 = act::COMMANDS + 4 * 13 + 2;

// A fighter high above its ground line at x 100.0, depth 100.0; the absolute value computed; the
// landing, the animation restart and the attack starters recorded.
void flying(guest_fixture &f) {
    f.put32(A + act::FLOOR, 0x01000000u);
    f.put32(A + act::X, 100 * L);
    f.put32(A + act::DEPTH, 100 * L);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    for (uint32_t a : {vs::F_0606BDB8, vs::F_0606D6E8, vs::F_060A19AA, vs::F_060A1796, vs::F_060A175C})
        f.stub(a);
    f.c.r[4] = A;
}
std::vector<uint32_t> ends(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_0601BBBC) v.push_back(c.addr);
    return v;
}

// The held keys against the speeds: a step only while the speed is inside the limit (so it may pass
// it by less than a step), the facing only with a step, 0x80 after 0x40; a released axis drags one
// step toward 0 and is cleared when no whole part is left (a negative remainder stays); with the event
// byte set only the descent key counts.
TEST(VsKind1424Flight, SteeringAndDrag) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t event;
        uint32_t vx, vy, vz;
        uint8_t facing;
        uint32_t vx_after, vy_after, vz_after;
        uint8_t facing_after;
    } rows[] = {
        {"0x40 at -0x5E000: past the limit", 0x0070, 0, 0xFFFA2000u, 0, 0, 0, 0xFFF9C000u, 0, 0, 1},
        {"0x40 at -0x60000: nothing", 0x0070, 0, 0xFFFA0000u, 0, 0, 0, 0xFFFA0000u, 0, 0, 0},
        {"0x80 at 0x5E000: past the limit, facing 0", 0x00B0, 0, 0x5E000, 0, 0, 1, 0x64000, 0, 0, 0},
        {"0x80 at 0x60000: no step, facing kept", 0x00B0, 0, 0x60000, 0, 0, 1, 0x60000, 0, 0, 1},
        {"0x40 and 0x80: no net step, facing 0", 0x00F0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {"0x10 steps up", 0x0010, 0, 0, 0, 0, 0, 0, 0xFFFFA000u, 0, 0},
        {"0x20 at 0x5E000 passes", 0x0020, 0, 0, 0x5E000, 0, 0, 0, 0x64000, 0, 0},
        {"0x8000 at -0x5E000", 0x8000, 0, 0, 0, 0xFFFA2000u, 0, 0, 0, 0xFFF9C000u, 0},
        {"0x8000 with 0x40: both step", 0x8040, 0, 0, 0, 0, 0, 0xFFFFA000u, 0, 0xFFFFA000u, 1},
        {"0x0800 at 0x60000 holds", 0x0800, 0, 0, 0, 0x60000, 0, 0, 0, 0x60000, 0},
        {"drag of 0x3000 overshoots to -0x3000", 0, 0, 0x3000, 0x3000, 0x3000, 0, 0xFFFFD000u, 0xFFFFD000u,
         0xFFFFD000u, 0},
        {"drag of -0x3000 stops at 0", 0, 0, 0xFFFFD000u, 0xFFFFD000u, 0xFFFFD000u, 0, 0, 0, 0, 0},
        {"drag of 0x10000 clears at once", 0, 0, 0x10000, 0x10000, 0x10000, 0, 0, 0, 0, 0},
        {"drag of 2.0 to 1.625", 0, 0, 2 * L, 0u - 2 * L, 2 * L, 0, 2 * L - 0x6000, 0u - 2 * L + 0x6000,
         2 * L - 0x6000, 0},
        {"0 stays 0", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"a held x key keeps only x's drag off", 0x0040, 0, 0, 2 * L, 0, 0, 0xFFFFA000u, 2 * L - 0x6000, 0,
         1},
        {"event byte: the descent key alone", 0x00C0, 1, 0, 0, 0, 1, 0, 0x6000, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        flying(f);
        f.put8(k0::STORY_EVENT, r.event);
        f.put16(A + act::HELD, r.held);
        f.put32(A + act::VX, r.vx);
        f.put32(A + act::VHEIGHT, r.vy);
        f.put32(A + act::VDEPTH, r.vz);
        f.put8(A + act::FACING, r.facing);
        f.put8(A + act::ACTION, r.vx_after ? 54 : 53);
        f.run(FLY);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.vy_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(r.vz_after));
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(100 * L + r.vx_after));  // world x
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.vy_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), gt_hex(100 * L + r.vz_after));
        if (r.event) {
            EXPECT_EQ(f.get16(A + act::HELD), 0x0020u);
        }
        EXPECT_TRUE(ends(f).empty());
    }
}

// After the move: the ceiling keeps the speed, the depth is clamped low before the upper bound is
// tested, and the landing ends the call before the action and the attacks.
TEST(VsKind1424Flight, BoundsAndLanding) {
    struct row {
        const char *name;
        uint32_t y, vy, z, ground;
        uint16_t pressed;
        uint32_t y_after, vy_after, z_after;
        bool lands;
    } rows[] = {
        {"above the ceiling, the speed kept", 0xFE800000u, 0xFFFA0000u, 0, 0x01000000u, 0, 0xFE800000u,
         0xFFFA0000u, 0, false},
        {"depth below -256.0", 0, 0, 0xFEF00000u, 0x01000000u, 0, 0, 0, 0xFF000000u, false},
        {"depth 0x4000001 to 0x4000000", 0, 0, 0x04000001u, 0x01000000u, 0, 0, 0, 0x04000000u, false},
        {"on the ground line: the landing wins over a press", 0x00200000u, 0, 0, 0x00200000u, 0x0001,
         0x00200000u, 0, 0, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        flying(f);
        f.put32(A + act::HEIGHT, r.y);
        f.put32(A + act::VHEIGHT, r.vy);
        f.put32(A + act::DEPTH, r.z);
        f.put32(A + act::FLOOR, r.ground);
        f.put16(A + act::HELD, r.vy ? 0x0010 : 0);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + act::ACTION, 53);
        f.run(FLY);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.y_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.vy_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), gt_hex(r.z_after));
        const std::vector<uint32_t> want =
            r.lands ? std::vector<uint32_t>{vs::F_0606BDB8} : std::vector<uint32_t>{};
        EXPECT_EQ(ends(f), want);
        if (r.lands) {
            EXPECT_EQ(first(f, vs::F_0606BDB8)->r[4], A);
        }
    }
}

// The action follows the x speed (each switch restarts the animation); then a changed 0x1000 with slot
// 12 done (first) or 13 done starts the gauge attack with its facing and clears only that flag; else a
// newly pressed 0x0001, then 0x0004, starts its attack by a jump.
TEST(VsKind1424Flight, ActionAndAttacks) {
    struct row {
        const char *name;
        uint32_t vx;
        uint8_t action;
        uint16_t changed, pressed;
        uint8_t done12, done13;
        std::vector<uint32_t> calls;
        uint8_t action_after, facing_after, done12_after, done13_after;
    } rows[] = {
        {"moving from 53: restart, 54", 0x8000, 53, 0, 0, 0, 0, {vs::F_0606D6E8}, 54, 0, 0, 0},
        {"moving in 54: nothing", 0x8000, 54, 0, 0, 0, 0, {}, 54, 0, 0, 0},
        {"still from 54: restart, 53", 0, 54, 0, 0, 0, 0, {vs::F_0606D6E8}, 53, 2, 0, 0},
        {"both done: slot 12 only", 0, 53, 0x1000, 0x0001, 1, 1, {vs::F_060A19AA}, 53, 0, 0, 1},
        {"slot 13: facing 1", 0, 53, 0x1000, 0, 0, 1, {vs::F_060A19AA}, 53, 1, 0, 0},
        {"done flag 2 is not done", 0, 53, 0x1000, 0, 2, 2, {}, 53, 2, 2, 2},
        {"0x1000 with no slot: the press still counts",
         0,
         53,
         0x1000,
         0x0001,
         0,
         0,
         {vs::F_060A1796},
         53,
         2,
         0,
         0},
        {"0x0001 over 0x0004", 0, 53, 0, 0x0005, 0, 0, {vs::F_060A1796}, 53, 2, 0, 0},
        {"0x0004", 0, 53, 0, 0x0004, 0, 0, {vs::F_060A175C}, 53, 2, 0, 0},
        {"done but 0x1000 not changed", 0, 53, 0x0800, 0, 1, 1, {}, 53, 2, 1, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        flying(f);
        f.put32(A + act::VX, r.vx);
        f.put16(A + act::HELD, r.vx ? 0x0080 : 0);
        f.put8(A + act::FACING, 2);
        f.put8(A + act::ACTION, r.action);
        f.put16(A + act::CHANGED, r.changed);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + DONE12, r.done12);
        f.put8(A + DONE13, r.done13);
        f.run(FLY);
        EXPECT_EQ(ends(f), r.calls);
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC) {
                EXPECT_EQ(c.r[4], A);
            }
        EXPECT_EQ(f.get8(A + act::ACTION), r.action_after);
        if (!r.vx) {
            EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        }
        EXPECT_EQ(f.get8(A + DONE12), r.done12_after);
        EXPECT_EQ(f.get8(A + DONE13), r.done13_after);
    }
}

}  // namespace
