// The fighter kind of runner 060A1056 at TVS.BIN's addresses: motion mode 28, the free flight, on
// VS.BIN's flight control under the map: steering and friction, the clamps, the landing, the flight
// action, the airborne attacks through the kind's starters, and a resumed entry and the slot 2 tail.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t L = 0x10000u, Q = 0x4000u;  // 1.0 and 0.25
constexpr uint32_t FLY = 0x060A0818;
constexpr uint32_t LAND = 0x0606C190, SWOOP_K = 0x060A00C4, SWOOP_L = 0x060A010C;
constexpr uint32_t SHOT_BODY = 0x0609FFFC, BURST = 0x060A0028;  // the action 216 starter past its saves
constexpr uint32_t DONE2 = act::COMMANDS + 4 * 2 + 2, DONE3 = act::COMMANDS + 4 * 3 + 2;

// A fighter high above its ground line; the absolute value computed; the landing and the starters
// recorded.
void flying(guest_fixture &f) {
    f.put32(A + act::FLOOR, 0x01000000u);
    f.put32(A + act::X, 100 * L);
    f.put32(A + act::DEPTH, 100 * L);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    for (uint32_t a : {LAND, SWOOP_K, SWOOP_L, BURST}) f.stub(a);
    f.stub(SHOT_BODY, [](sh2_ctx &c) {  // the starter's body pops the two saves its head pushed
        c.pr = sh2_bus_rd32(c.r[15]);
        c.r[14] = sh2_bus_rd32(c.r[15] + 4);
        c.r[15] += 8;
    });
    f.c.r[4] = A;
}
std::vector<uint32_t> ends(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_0601BBBC) v.push_back(c.addr);
    return v;
}

// Held keys against the speeds and the friction of a released axis; the suppression byte holds only
// down; the move and the clamps (speeds kept).
TEST(TvsKindA1056Flight, SteeringFrictionAndClamps) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t suppress, facing;
        uint32_t vx, vy, y, z;
        uint32_t vx_after, vy_after, y_after, z_after;
        uint8_t facing_after;
        uint32_t vz = 0, vz_after = 0;
    } rows[] = {
        {"left at -4.0: no step, facing kept", 0x0040, 0, 0, 0xFFFC0000u, 0, 0, 0, 0xFFFC0000u, 0, 0,
         0xFFFC0000u, 0},
        {"left and right cancel, right's facing", 0x00C0, 0, 1, L, 0, 0, 0, L, 0, 0, L, 0},
        {"0.75 released: 0.5 snaps to 0", 0, 0, 0, 3 * Q, 0, 0, 0, 0, 0, 0, 0, 0},
        {"-0.75 released: -0.5", 0, 0, 0, 0u - 3 * Q, 0, 0, 0, 0u - 2 * Q, 0, 0, 0u - 2 * Q, 0},
        {"0 released stays 0", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"suppressed while rising at -4.0: up is dropped", 0x0010, 1, 0, 0, 0xFFFC0000u, 0, 0, 0,
         0xFFFC0000u + Q, 0xFFFC0000u + Q, 0, 0},
        {"the ceiling holds y, the speed stays", 0x0010, 0, 0, 0, 0xFFFC0000u, 0xFE820000u, 0, 0, 0xFFFC0000u,
         0xFE800000u, 0, 0},
        {"y and depth released: 2.0 to 1.75, -0.75 to -0.5", 0x00C0, 0, 0, 0, 2 * L, 0, 0, 0, 2 * L - Q,
         2 * L - Q, 0, 0, 0u - 3 * Q, 0u - 2 * Q},
        {"the depth key held, x released: x drags", 0x0800, 0, 0, 3 * Q, 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFC0000u,
         0xFFFC4000u},
        {"depth below -256.0", 0x0800, 0, 0, 0, 0, 0, 0xFEF00000u, 0, 0, 0, 0xFF000000u, 0, 0, Q},
        {"depth above 1024.0", 0x8000, 0, 0, 0, 0, 0, 0x04100000u, 0, 0, 0, 0x04000000u, 0, 0, 0u - Q},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        flying(f);
        f.put8(k0::STORY_EVENT, r.suppress);
        f.put16(A + act::HELD, r.held);
        f.put8(A + act::FACING, r.facing);
        f.put32(A + act::VX, r.vx);
        f.put32(A + act::VHEIGHT, r.vy);
        f.put32(A + act::HEIGHT, r.y);
        if (r.z) f.put32(A + act::DEPTH, r.z);
        f.put32(A + act::VDEPTH, r.vz);
        f.run(FLY);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.vy_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.y_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(100 * L + r.vx_after));
        if (r.z) {
            EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), gt_hex(r.z_after));
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(r.vz_after));
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        if (r.suppress) {
            EXPECT_EQ(f.get16(A + act::HELD), 0x0020u);
        }
        EXPECT_TRUE(ends(f).empty());
    }
}

// The landing ends the call before the action and the attacks; the action by the speeds; the attacks:
// the changed word with the done flags through the swoop starters (called, their return points TVS.BIN's),
// then the newly pressed word through the shots (a branch into the action 216 starter with its two
// saves pushed, a jump to the burst).
TEST(TvsKindA1056Flight, LandingActionAndAttacks) {
    struct row {
        const char *name;
        uint32_t y, vx, vz;
        uint16_t changed, pressed;
        uint8_t done2, done3;
        uint32_t end, ret;  // ret: the return point a call leaves, 0 for a tail
        uint8_t action, facing, done2_after, done3_after;
    } rows[] = {
        {"on the ground line: the landing only", 0x01000000u, 0, 0, 1, 1, 1, 1, LAND, 0, 0x77, 0x55, 1, 1},
        {"slot 2 with bit 1: swoop K facing right", 0, 0, 0, 1, 1, 1, 1, SWOOP_K, 0x060A0AA4, 52, 0, 0, 1},
        {"slot 3 with bit 1: swoop K facing left", 0, 2 * L + Q, 0, 1, 0, 0, 1, SWOOP_K, 0x060A0AB6, 53, 1, 0,
         0},
        {"slot 3 with bit 4: swoop L facing left", 0, 0, 0u - 2 * L - 1, 4, 0, 0, 1, SWOOP_L, 0x060A0ADC, 55,
         1, 0, 0},
        {"bit 1 in both words, no slot done: the shot", 0, 0, 0u - 2 * L, 1, 1, 0, 0, SHOT_BODY, 0, 52, 0x55,
         0, 0},
        {"pressed 4: the burst", 0, 0, 0, 0, 4, 0, 0, BURST, 0, 52, 0x55, 0, 0},
        {"nothing pressed", 0, 0, 0, 0, 0x00FA, 1, 1, 0, 0, 52, 0x55, 1, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        flying(f);
        f.put16(A + act::HELD, 0x8830);  // no x key; the y and depth pairs cancel, no friction there
        f.put8(A + act::FACING, 0x55);
        f.put8(A + act::ACTION, 0x77);
        f.put32(A + act::HEIGHT, r.y);
        f.put32(A + act::VX, r.vx);
        f.put32(A + act::VDEPTH, r.vz);
        f.put16(A + act::CHANGED, r.changed);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + DONE2, r.done2);
        f.put8(A + DONE3, r.done3);
        f.run(FLY);
        const std::vector<uint32_t> e = ends(f);
        ASSERT_EQ(e.size(), r.end ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(f.get8(A + DONE2), r.done2_after);
        EXPECT_EQ(f.get8(A + DONE3), r.done3_after);
        if (!r.end) continue;
        EXPECT_EQ(gt_hex(e[0]), gt_hex(r.end));
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        if (r.end == SHOT_BODY) {
            // The flight's frame gone, the starter's head saves R14 and PR in its place.
            EXPECT_EQ(gt_hex(f.calls.back().r[15]), gt_hex(GT_STACK_TOP - 8));
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        } else {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(r.ret ? r.ret : SH2_SENTINEL_PR));
        }
    }
}

// Entered inside the routine with its frame pushed: 060A0A98 clears the slot 2 flag and pops the
// frame; 060A0B32 resumes the shot's last test on T (set: return; clear: the burst); 060A08B8 resumes
// the y step down.
TEST(TvsKindA1056Flight, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        uint32_t end;
        uint8_t done2_after;
        uint32_t vy_after;
    } rows[] = {};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        flying(f);
        f.put8(A + DONE2, 1);
        f.put16(A + act::HELD, 0x0020);
        for (uint32_t v : {0x14141414u, 0x13131313u, 0x12121212u, SH2_SENTINEL_PR, A + 300}) f.push_arg(v);
        f.c.r[14] = A;
        f.c.r[12] = 1;
        f.c.r[13] = 0;
        f.c.r[4] = Q;
        f.c.r[5] = 0u - Q;
        f.c.r[6] = 0x20;
        f.c.t = r.t;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
        EXPECT_EQ(gt_hex(f.c.r[12]), gt_hex(0x12121212u));
        EXPECT_EQ(f.get8(A + DONE2), r.done2_after);
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.vy_after));
        const std::vector<uint32_t> e = ends(f);
        ASSERT_EQ(e.size(), r.end ? 1u : 0u);
        if (r.end) {
            EXPECT_EQ(gt_hex(e[0]), gt_hex(r.end));
        }
    }
}

// The listed entries between the routines' points have no row: they run interpreted.
TEST(TvsKindA1056Flight, InterpretedBetweenPoints) {
    expect_interpreted({0x060A08B8, 0x060A0A98, 0x060A0AC8, 0x060A0B32});
}

}  // namespace
