// VS.BIN's fighter kind of 0609FAB8: the flight control (mode 28): steering in 0.25 steps up to 4.0,
// the drag of a released axis, the move, the ceiling and depth bounds, the landing, the flight action,
// the swoops on slots 2 and 3 and the shots on a newly pressed button.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t L = 0x10000u, Q = 0x4000u;  // 1.0 and 0.25
constexpr uint32_t FLY = 0x060A0440;
constexpr uint16_t ALL_KEYS = 0x88F0;  // every direction held: no drag, and the pairs cancel
constexpr uint32_t DONE2 = act::COMMANDS + 4 * 2 + 2, DONE3 = act::COMMANDS + 4 * 3 + 2;

// A fighter high above its ground line at the centre; the absolute value computed; the starters the
// routine may end in, and the landing, recorded.
void flying(guest_fixture &f) {
    f.put32(A + act::FLOOR, 0x01000000u);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    for (uint32_t a : {vs::F_0609FCEC, vs::F_0609FD34, vs::F_0609FC50, vs::F_0606BDB8}) f.stub(a);
    f.c.r[4] = A;
}
std::vector<uint32_t> ends(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_0601BBBC) v.push_back(c.addr);
    return v;
}

// The held keys against the speeds: a step toward the limit only inside it, the facing only with a
// step, the second key winning; a released axis drags toward 0 and stops in [0, 1.0); with the event
// byte set only the descent key counts.
TEST(VsKind9FAB8Flight, SteeringAndDrag) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t event;
        uint32_t vx, vy, vz;
        uint8_t facing;
        uint32_t vx_after, vy_after, vz_after;
        uint8_t facing_after;
    } rows[] = {
        {"0x40: down 0.25, facing 1", 0x0070, 0, 0, 0, 0, 0, 0u - Q, 0, 0, 1},
        {"0x40 at -4.0: no step, no facing", 0x0070, 0, 0xFFFC0000u, 0, 0, 0, 0xFFFC0000u, 0, 0, 0},
        {"0x80 to 4.0, facing 0", 0x00B0, 0, 4 * L - Q, 0, 0, 1, 4 * L, 0, 0, 0},
        {"0x80 at 4.0: no step, facing kept", 0x00B0, 0, 4 * L, 0, 0, 1, 4 * L, 0, 0, 1},
        {"both x keys: the second wins the facing", 0x00F0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {"0x10 and 0x20 steps", 0x0010, 0, 0, 0, 0, 0, 0, 0u - Q, 0, 0},
        {"0x20 at 4.0 holds", 0x0020, 0, 0, 4 * L, 0, 0, 0, 4 * L, 0, 0},
        {"0x8000 down to -4.0", 0x8000, 0, 0, 0, 0xFFFC0000u + Q, 0, 0, 0, 0xFFFC0000u, 0},
        {"0x0800 up", 0x0800, 0, 0, 0, 2 * L, 0, 0, 0, 2 * L + Q, 0},
        {"drag: 2.0 to 1.75, -1.0 to -0.75, 1.0 to rest", 0, 0, 2 * L, 0u - L, L, 0, 2 * L - Q, 0u - L + Q, 0,
         0},
        {"drag of 0.2 overshoots to -0.05", 0, 0, 0x3333, 0x3333, 0x3333, 0, 0xFFFFF333u, 0xFFFFF333u,
         0xFFFFF333u, 0},
        {"drag of -0.05 stops at 0", 0, 0, 0xFFFFF333u, 0xFFFFF333u, 0xFFFFF333u, 0, 0, 0, 0, 0},
        {"drag of 0 stays 0", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"a held x key keeps only x's drag off", 0x0040, 0, 0, 2 * L, 0u - L, 0, 0u - Q, 2 * L - Q,
         0u - L + Q, 1},
        {"event byte: only the descent key", 0x00C0, 1, 0, 0, 0, 1, 0, Q, 0, 1},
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
        f.put32(A + act::X, 100 * L);
        f.put32(A + act::DEPTH, 100 * L);
        f.run(FLY);
        EXPECT_EQ(f.get32(A + act::VX), r.vx_after);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), r.vy_after);
        EXPECT_EQ(f.get32(A + act::VDEPTH), r.vz_after);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        EXPECT_EQ(f.get32(A + act::X), 100 * L + r.vx_after);  // world x: the facing does not enter
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.vy_after);
        EXPECT_EQ(f.get32(A + act::DEPTH), 100 * L + r.vz_after);
        if (r.event) {
            EXPECT_EQ(f.get16(A + act::HELD), 0x0020u);
        }
        EXPECT_TRUE(ends(f).empty());
    }
}

// After the move: the ceiling, the depth bounds, the landing (before the action and the attacks), and
// the action by the speeds at their exact thresholds.
TEST(VsKind9FAB8Flight, BoundsLandingAndAction) {
    struct row {
        const char *name;
        uint32_t vx, y, z, vz, ground;
        uint32_t y_after, z_after;
        uint8_t action;
        bool lands;
    } rows[] = {
        {"above the ceiling", 0, 0xFE700000u, 0, 0, 0x01000000u, 0xFE800000u, 0, 52, false},
        {"the ceiling itself stays", 0, 0xFE800000u, 0, 0, 0x01000000u, 0xFE800000u, 0, 52, false},
        {"depth below -256.0", 0, 0, 0xFEF00000u, 0, 0x01000000u, 0, 0xFF000000u, 52, false},
        {"depth above 1024.0", 0, 0, 0x04100000u, 0, 0x01000000u, 0, 0x04000000u, 52, false},
        {"on the ground line: the landing, no action", 0, 0x00200000u, 0, 0, 0x00200000u, 0x00200000u, 0,
         0x77, true},
        {"|x speed| 2.0: action 53", 2 * L, 0, 0, 3 * L, 0x01000000u, 0, 3 * L, 53, false},
        {"x speed -2.0: action 53", 0u - 2 * L, 0, 0, 0, 0x01000000u, 0, 0, 53, false},
        {"x speed 1.75, depth speed 2.0: action 52", 2 * L - Q, 0, 0, 2 * L, 0x01000000u, 0, 2 * L, 52,
         false},
        {"depth speed above 2.0: action 54", 0, 0, 0, 2 * L + Q, 0x01000000u, 0, 2 * L + Q, 54, false},
        {"depth speed -2.0: action 52", 0, 0, 0, 0u - 2 * L, 0x01000000u, 0, 0u - 2 * L, 52, false},
        {"depth speed below -2.0: action 55", 0, 0, 0, 0u - 2 * L - Q, 0x01000000u, 0, 0u - 2 * L - Q, 55,
         false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        flying(f);
        f.put16(A + act::HELD, ALL_KEYS);
        f.put32(A + act::VX, r.vx);
        f.put32(A + act::HEIGHT, r.y);
        f.put32(A + act::DEPTH, r.z);
        f.put32(A + act::VDEPTH, r.vz);
        f.put32(A + act::FLOOR, r.ground);
        f.put8(A + act::ACTION, 0x77);
        f.put16(A + act::CHANGED, 0x0001);
        f.put8(A + DONE2, 1);
        f.run(FLY);
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.y_after);
        EXPECT_EQ(f.get32(A + act::DEPTH), r.z_after);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        const std::vector<uint32_t> e = ends(f);
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0], r.lands ? vs::F_0606BDB8 : vs::F_0609FCEC);
        if (r.lands) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls.back().r[4], A);
            EXPECT_EQ(f.get8(A + DONE2), 1u);
        }
    }
}

// The attacks: bit 0x0001 of the changed word before 0x0004, slot 2 before slot 3, each swoop with
// its facing and only its own flag cleared; otherwise the newly pressed word: 0x0001 the single shot
// (entered with R14 and PR pushed again), 0x0004 the burst, else nothing.
TEST(VsKind9FAB8Flight, SwoopsAndShots) {
    struct row {
        const char *name;
        uint16_t changed, pressed;
        uint8_t done2, done3;
        uint32_t starter;  // 0: none
        uint32_t ret;
        uint8_t facing, done2_after, done3_after;
    } rows[] = {
        {"bit 1, slot 2: swoop K facing 0", 0x0001, 0, 1, 1, vs::F_0609FCEC, 0x060A06CC, 0, 0, 1},
        {"bit 1, slot 3: swoop K facing 1", 0x0001, 0, 0, 1, vs::F_0609FCEC, 0x060A06DE, 1, 0, 0},
        {"bits 1 and 4, slot 2: K", 0x0005, 0, 1, 0, vs::F_0609FCEC, 0x060A06CC, 0, 0, 0},
        {"bit 4, slot 3: swoop L facing 1", 0x0004, 0, 0, 1, vs::F_0609FD34, 0x060A0704, 1, 0, 0},
        {"bit 4, slot 2: swoop L facing 0", 0x0004, 0, 1, 1, vs::F_0609FD34, 0x060A06F0, 0, 0, 1},
        {"flag 2 is not done", 0x0001, 0, 2, 2, 0, 0, 0x55, 2, 2},
        {"other changed bits", 0x00FA, 0, 1, 1, 0, 0, 0x55, 1, 1},
        {"pressed 0x0001: the single shot", 0x0001, 0x0001, 0, 0, vs::F_0609FC24, 0, 0x55, 0, 0},
        {"pressed 0x0005: the single shot", 0, 0x0005, 0, 0, vs::F_0609FC24, 0, 0x55, 0, 0},
        {"pressed 0x0004: the burst", 0, 0x0004, 1, 0, vs::F_0609FC50, SH2_SENTINEL_PR, 0x55, 1, 0},
        {"pressed 0x00FA: nothing", 0, 0x00FA, 0, 0, 0, 0, 0x55, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        flying(f);
        uint32_t pushed_pr = 0, pushed_r14 = 0;
        f.stub(vs::F_0609FC24, [&](sh2_ctx &c) {
            pushed_pr = sh2_bus_rd32(c.r[15]);
            pushed_r14 = sh2_bus_rd32(c.r[15] + 4);
            c.r[15] += 8;
            c.pr = pushed_pr;
            c.r[14] = pushed_r14;
        });
        f.put16(A + act::HELD, 0x8830);  // no x key: the facing is left to the attacks
        f.put8(A + act::FACING, 0x55);
        f.put16(A + act::CHANGED, r.changed);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + DONE2, r.done2);
        f.put8(A + DONE3, r.done3);
        const uint32_t r14 = f.c.r[14];
        f.run(FLY);
        const std::vector<uint32_t> e = ends(f);
        if (r.starter == 0) {
            EXPECT_TRUE(e.empty());
        } else {
            ASSERT_EQ(e.size(), 1u);
            EXPECT_EQ(e[0], r.starter);
            EXPECT_EQ(f.calls.back().r[4], A);
            if (r.starter == vs::F_0609FC24) {
                EXPECT_EQ(pushed_pr, SH2_SENTINEL_PR);
                EXPECT_EQ(pushed_r14, r14);
            } else {
                EXPECT_EQ(f.calls.back().pr, r.ret);
            }
        }
        EXPECT_EQ(f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(f.get8(A + DONE2), r.done2_after);
        EXPECT_EQ(f.get8(A + DONE3), r.done3_after);
    }
}

// The delay slot of swoop L's call: no call, slot 2's flag cleared, the frame popped.
TEST(VsKind9FAB8Flight, SwoopCallSlotAlone) {
    guest_fixture f(&vs_module);
    flying(f);
    const uint32_t r12 = f.c.r[12], r13 = f.c.r[13], r14 = f.c.r[14], pr = f.c.pr;
    f.push_arg(r14);
    f.push_arg(r13);
    f.push_arg(r12);
    f.push_arg(pr);
    f.push_arg(A + 300);
    f.c.r[14] = A;
    f.c.r[13] = 0;
    f.put8(A + DONE2, 1);
    EXPECT_EQ(f.run_raw(0x060A06EE), pr);
    EXPECT_EQ(f.c.r[4], A);
    EXPECT_EQ(f.c.r[14], r14);
    EXPECT_EQ(f.c.r[13], r13);
    EXPECT_EQ(f.c.r[12], r12);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(f.get8(A + DONE2), 0u);
    EXPECT_TRUE(ends(f).empty());
}

}  // namespace
